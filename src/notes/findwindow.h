#pragma once

#include "platform/window.h"

#include <functional>

class App;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class muistioikkuna;

// The memo windows' find-and-replace window: a find page and a replace page whose buttons call
// the find operations of every open memo window, frontmost first. It holds no search of its own;
// the last texts and the whole-file choice live in App (etsiTata, korvaaTahan,
// EtsiKokoDokumentti), so that a later window and the memo window's Find Next start from them.
// One at a time.
class FindWindow : public platform::Window
{
    Q_OBJECT

public:
    explicit FindWindow(App &app);
    ~FindWindow() override;

    // Shows the replace page (0) or the find page (1), carrying the find text across.
    void naytaSivu(int sivu);

protected:
    void activated() override;

private:
    void rakennaEtsinta(QWidget *sivu);
    void rakennaKorvaus(QWidget *sivu);
    void sivuVaihtui(int sivu);
    void asetaKokoDokumentti(bool arvo);
    // Calls the operation on each open memo window; false when there was none.
    bool jokaiseen(const std::function<void(muistioikkuna &)> &toimi);
    void etsi(const QString &haettava, bool kaikista);
    bool _FileSulje_Action();

    App &m_app;
    // The check boxes act only after the first activation, so that filling them does not echo.
    bool avattuKokonaan = false;
    QTabWidget *TabPanel1 = nullptr;
    QLineEdit *FindText = nullptr;
    QLineEdit *SearchText = nullptr;
    QLineEdit *ReplaceText = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *FindButton = nullptr;
    QPushButton *PB_korvaaJaEtsiUudelleen = nullptr;
};
