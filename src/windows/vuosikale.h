#pragma once

#include "platform/window.h"

class App;
class QComboBox;
class QFrame;
class vuosikangas;

// The one-page year calendar window: a header with year arrows and the border choice, and the
// year page below it. The desktop picture is made from it: the page from below the header's
// separator to the window's bottom edge. It reads its options from the settings when it opens.
class vuosikale : public platform::Window
{
    Q_OBJECT

public:
    explicit vuosikale(App &app);
    ~vuosikale() override;

    [[nodiscard]] vuosikangas *kangas() const
    {
        return Canvas1;
    }
    [[nodiscard]] bool avattukokonaan() const
    {
        return m_avattukokonaan;
    }
    // The page below the separator, in the content's coordinates: what the desktop picture shows.
    [[nodiscard]] QRect kuvanAlue() const;

    // The year step of the arrows and the Go menu: 4 with Shift, else 10 with Option (Alt), else 1.
    [[nodiscard]] static int vuosiaskel(Qt::KeyboardModifiers napit);

    void asetaVuosi(qint64 vuosi);
    void piirraUudelleen();
    // The activation step: font size and page size reach the canvas. Runs at every activation, and
    // is run by hand before a capture of a window that is never shown on the screen.
    void Event_Activate();

protected:
    void opened() override;
    void activated() override;

private:
    void rakennaOtsikko();
    void reunatValittu(int rivi);
    bool tulosta();
    bool sivunAsetukset();
    bool edellinenVuosi();
    bool seuraavaVuosi();

    App &m_app;
    QWidget *Canvas2 = nullptr;
    QComboBox *PopupMenu4 = nullptr;
    QFrame *Separator1 = nullptr;
    vuosikangas *Canvas1 = nullptr;
    bool m_avattukokonaan = false;
};
