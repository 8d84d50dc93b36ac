#pragma once

#include "canvases/kuukausisivu.h"
#include "platform/window.h"

#include <QDateTime>
#include <QImage>


class App;
class kuukausikangas;
class QComboBox;
class QFrame;
class QLineEdit;
class QScrollBar;
class QTimer;
class QToolButton;
class QPainter;
class QWidget;

// The wall calendar: one month as a printable page (kuukausikangas) under a top bar with the
// year field and its arrows, the month and the landscape paper size A2…A5. The window can print
// its page and become the desktop picture; several may be open, each with its own month.
class seinakalenteriIkkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit seinakalenteriIkkuna(App &app);
    ~seinakalenteriIkkuna() override;

    [[nodiscard]] kuukausikangas *sivu() const
    {
        return Canvas1;
    }
    // Shows the month of the year on the page, in the field and in the title.
    void naytaKuukausi(int kuukausi, int vuosi);
    // The band below the separator line that the desktop picture shows, in content coordinates.
    [[nodiscard]] QRect kuvanAlue() const;
    // The items of the shared menu bar that the wall calendars hide.
    [[nodiscard]] static const QStringList &piilotettavat();
    // What the month calendars share: the font list of the menu bar, built once a run; the
    // menu items shown, renamed and ticked for a page, its font and size among them; the format
    // commands on a page.
    static void rakennaFonttivalikko();
    static void valmisteleValikot(const kuukausisivu::Sivu &s);
    enum class Muotoilu { Viivat, Varit, Lauantait, Keskitys, FontinKoko, Fontti };
    static void muotoile(App &app, kuukausisivu::Sivu &s, Muotoilu muotoilu, int indeksi = 0);
    // The month step of the arrow keys in the year field (seinakalenteri::nuolenAskel): the
    // month list's change handling then shows the month and renews the title.
    static void askellaKuukausi(kuukausisivu::Sivu &s, QLineEdit *vuosikentta, QComboBox *kuukaudet, int suunta);

    void piirraUudelleen();
    void pienennaIkkunaa(int rivi);

    // The background picture: shown on screen and in the desktop picture, never printed.
    QImage taustakuva;
    int leveyssiirto = 0;
    int korkeussiirto = 0;
    // The warning that the background picture is not printed, shown for 30 seconds.
    bool VaroitusNakyy = false;
    QTimer *TimerVaroitusteksti = nullptr;

    // Fits the background picture to the window again, with its shift.
    void AsetaKuvaUudelleen();
    // Takes the file as the background picture; false when it is no picture.
    bool asetaTaustakuva(const QString &tiedosto);
    // The items of the canvases' context menu, by their texts.
    void KankaanKohdevalikkoAction(const QString &kohta);
    // Moves the background picture 5 pixels for Option and an arrow, or steps month and year.
    void KaytaNuoliNappaimia(int nappain, bool optio);

    // Menu commands.
    bool uusiIkkuna();
    bool tyopoytakuva();
    bool sivunAsetukset();
    bool tulosta();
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

Q_SIGNALS:
    // A further wall calendar is asked for; the program makes it and hands it back.
    void uusiIkkunaPyydetty(seinakalenteriIkkuna *lahettaja);
    void ikkunaTilanneMuuttui();

protected:
    void activated() override;
    void closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void rakennaYlapalkki();
    void rakennaSivu();
    void avaa();
    // The window's background in the printable calendars' colour, or none.
    void kaytaPohjavaria(bool kaytetaan);
    void EnableMenuItems();
    void otaVuosi(int vuosi, bool kenttaan);
    void asetaOtsikko();
    void muutaKokoa(const QSize &koko);
    void paperiVaihtui(int rivi);
    void kuukausiVaihtui(int rivi);
    void naytaKohdevalikko(QWidget *kangas, const QPoint &kohta);
    void aloitaVaroitus();
    void PiirraVaroitusTeksti(QPainter &p, int leveys, int korkeus);

    QImage m_taustakuvanTausta; // the fitted picture, drawn behind the controls
    QDateTime m_varoitusAlkaa;

    App &m_app;
    QWidget *Canvas2 = nullptr;
    QLineEdit *TextField1 = nullptr;
    QComboBox *PopupMenu4 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QFrame *Separator1 = nullptr;
    QToolButton *PopupArrow1 = nullptr;
    QToolButton *PopupArrow2 = nullptr;
    kuukausikangas *Canvas1 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    QScrollBar *ScrollBar2 = nullptr;
};
