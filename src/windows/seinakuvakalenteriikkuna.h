#pragma once

#include "platform/window.h"


class App;
class kuukausikangas;
class valokuvakangas;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;
class QScrollBar;
class QSlider;
class QToolButton;

// The picture month calendar: a photo above one month page, printed together on one portrait
// sheet. The photo's scale is chosen as a print resolution; the photo is moved by dragging it.
// Dropped pictures, or a folder of them, open one window each for the months from this one on.
class seinakuvakalenteriIkkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit seinakuvakalenteriIkkuna(App &app);
    ~seinakuvakalenteriIkkuna() override;

    [[nodiscard]] kuukausikangas *kalenterikangas() const
    {
        return m_kalenterikangas;
    }
    [[nodiscard]] valokuvakangas *kuvakangas() const
    {
        return Canvas1;
    }

    // Shows the month of the year on the page, in the controls and in the title.
    void naytaKuukausi(int kuukausi, int vuosi);
    // Opens the picture file as the photo and shows its print resolution.
    void avaaKuvatiedosto(const QString &tiedosto);
    // Opens the dropped pictures or folder, one new window a month from this one on, and closes
    // this window when any was opened.
    void otaPudotetut(const QStringList &tiedostot);
    // The short form with a scroll bar for a screen lower than the page, or the full form.
    void pienennaIkkunaa(bool lyhyt);
    // The slider and the field from the photo's scale.
    void saadaSliderKuvanMukaan();

    // This window's page setup, from the program's at opening.
    QString kk_sivuasetukset;
    bool sivunasetustehty = false;
    // The press on the photo and the total of the finished drags.
    int alkux = 0;
    int alkuy = 0;
    int siirtoX = 0;
    int siirtoY = 0;

    // Menu commands.
    bool uusiIkkuna();
    bool avaaKuva();
    bool pagesetuppi();
    bool tulostaKokoSivu();
    bool tyopoytakuva();
    bool sulje();
    bool kuluvaKuukausi();
    bool edellinenVuosi();
    bool seuraavaVuosi();
    bool edellinenKuukausi();
    bool seuraavaKuukausi();
    bool vaihdaViivat();
    bool vaihdaVarit();
    bool vaihdaLauantait();
    bool vaihdaKeskitys();
    bool fontinKoko(int indeksi);
    bool fontti(int indeksi);
    // The arrows with a modifier in the year and resolution fields: up and down step the month,
    // left and right the year.
    void KaytaNuoliNappaimia(int nappain);

Q_SIGNALS:
    // A further window for the month after this one.
    void uusiIkkunaPyydetty(seinakuvakalenteriIkkuna *lahettaja);
    // A window for the month with the picture as its photo.
    void kuvaIkkunaPyydetty(const QString &tiedosto, int kuukausi, int vuosi);
    void ikkunaTilanneMuuttui();

protected:
    void activated() override;
    void closed() override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void rakennaYlapalkki();
    void rakennaResoluutio();
    void rakennaSivu();
    void avaa();
    void EnableMenuItems();
    // The year shown and the title; the field is rewritten with it unless the year came from the
    // field losing the focus, which keeps what was typed.
    void otaVuosi(int vuosi, bool kenttaan = true);
    // Moves a window whose top lies within 50 of the screen's top down to 50; a window that the
    // window manager places is checked once the manager has placed it.
    void pidaYlareunaAlhaalla();
    void asetaOtsikko();
    void asetaResoluutio(int r);
    void resoluutioKentasta();
    void muunnaResoTekstinVari(int r);
    void tulosta(QPainter &p, QPrinter &tulostin);
    bool muotoile(int muotoilu, int indeksi = 0);

    App &m_app;
    bool m_slideriaSaadetaan = false;
    bool m_ylareunaOdottaa = false; // the top is checked when the window manager reports the place
    QWidget *Canvas2 = nullptr;
    QToolButton *PopupArrow1 = nullptr;
    QLineEdit *TextField1 = nullptr;
    QToolButton *PopupArrow2 = nullptr;
    QComboBox *PopupMenu4 = nullptr;
    QLabel *StaticText2 = nullptr;
    QSlider *Slider1 = nullptr;
    QLineEdit *resonmaara = nullptr;
    QFrame *Separator1 = nullptr;
    valokuvakangas *Canvas1 = nullptr;
    kuukausikangas *m_kalenterikangas = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
};
