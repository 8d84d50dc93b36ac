#pragma once

#include "platform/window.h"

class App;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The find-and-replace window of the memo windows or of the diary windows: a find page and a
// replace page whose buttons call the find operations of every open window of its kind, frontmost
// first. It holds no search of its own; the last texts and the whole-file choice live in App
// (etsiTata, korvaaTahan, EtsiKokoDokumentti), so that a later window and the editors' Find Next
// start from them. One at a time for each kind; the diary's checks all days instead of the file.
class FindWindow : public platform::Window
{
    Q_OBJECT

public:
    enum class Kohde { Muistiot, Paivakirjat };

    explicit FindWindow(App &app, Kohde kohde = Kohde::Muistiot);
    ~FindWindow() override;

    [[nodiscard]] Kohde kohde() const;
    // The frontmost open find window of the kind; none when none is open.
    [[nodiscard]] static FindWindow *avoin(Kohde kohde);

    // Shows the find page (0) or the replace page (1), carrying the find text across.
    void naytaSivu(int sivu);

protected:
    void activated() override;

private:
    void rakennaEtsinta(QWidget *sivu);
    void rakennaKorvaus(QWidget *sivu);
    void rakennaPiilotetut();
    void sivuVaihtui(int sivu);
    void asetaKokoDokumentti(bool arvo);
    // Calls the operation on each open window of the kind; false when there was none.
    template<class Toimi>
    bool jokaiseen(Toimi toimi);
    void etsi(const QString &haettava, bool kaikista);
    [[nodiscard]] QString kaikistaTeksti() const;
    bool _FileSulje_Action();

    App &m_app;
    const Kohde m_kohde;
    // The check boxes act only after the first activation, so that filling them does not echo.
    bool avattuKokonaan = false;
    QTabWidget *TabPanel1 = nullptr;
    QLineEdit *FindText = nullptr;
    QLineEdit *SearchText = nullptr;
    QLineEdit *ReplaceText = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QPushButton *FindButton = nullptr;
    QPushButton *PB_korvaaJaEtsiUudelleen = nullptr;
};

// The diary windows' find window: every button acts on the open diary windows.
class FindWindowPaivakirja : public FindWindow
{
    Q_OBJECT

public:
    explicit FindWindowPaivakirja(App &app);
};
