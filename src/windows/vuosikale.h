#pragma once

#include "canvases/vuosisivu.h"
#include "platform/window.h"

#include <QDateTime>
#include <QImage>


class App;
class QCheckBox;
class QComboBox;
class QFrame;
class QPainter;
class QPushButton;
class QScrollBar;
class QTimer;
class vuosikangas;

// The one-page year calendar window: a header with year arrows and the border choice, and the
// year page below it on landscape A5…A2 paper. The desktop picture is made from it: the page from
// below the header's separator to the window's bottom edge. It reads its options from the
// settings when it opens; option controls that the user never sees (parked outside the window)
// carry them into the page and keep the paper choice.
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
    // The Go menu's texts of the year steps for the modifiers held (previous, next).
    [[nodiscard]] static std::pair<QString, QString> askelTekstit(Qt::KeyboardModifiers napit);
    // The items of the shared menu bar shown, renamed and ticked for a page with these settings.
    static void valmisteleValikot(const vuosisivu::Sivu &sivu, const App &app, Qt::KeyboardModifiers napit);

    void asetaVuosi(qint64 vuosi);
    void piirraUudelleen();
    // The activation step: font size and paper size reach the page. Runs at every activation, and
    // is run by hand before a capture of a window that is never shown on the screen.
    void Event_Activate();
    // The paper's size of the window and its scroll bars, and the page's spacing.
    void saadaKoko();
    // The stored font size and the paper's spacing reach the page.
    void saadaFontinkoko();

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
    // The context menu's items, in their order, and the action of one by its text.
    [[nodiscard]] QStringList kohdevalikonKohdat() const;
    void KankaanKohdevalikkoAction(const QString &kohta);
    void PiirraVaroitusTeksti(QPainter &p, int leveys, int korkeus);
    // The warning timer's tick: the first one after 30 seconds ends the warning.
    void varoitusAjastin();
    // An arrow key: the year without Option, the background picture by 5 with it.
    void KaytaNuoliNappaimia(int nappain, Qt::KeyboardModifiers napit);

    // Menu commands.
    bool sulje();
    bool tyopoytakuva();
    bool sivunAsetukset();
    bool tulosta();
    bool kuluvaVuosi();
    bool edellinenVuosi();
    bool seuraavaVuosi();
    bool fontti(int indeksi);
    bool fontinKoko(int indeksi);
    bool vaihdaLauantait();
    bool vaihdaVarit();

protected:
    void opened() override;
    void activated() override;
    void closed() override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keskitaEtuikkunanNaytolle();
    void rakennaOtsikko();
    void rakennaSivu();
    void rakennaValinnat();
    void avaaValinnat();
    void avaa();
    void reunatValittu(int rivi);
    void paperiValittu(int rivi);
    void naytaKohdevalikko(QWidget *kangas, const QPoint &kohta);
    void aloitaVaroitus();
    void kaytaPohjavaria(bool kaytetaan);
    void vierita();

    App &m_app;
    QWidget *Canvas2 = nullptr;
    QComboBox *PopupMenu4 = nullptr;
    QFrame *Separator1 = nullptr;
    QComboBox *KaantoPoppari = nullptr;
    vuosikangas *Canvas1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QComboBox *PopupMenu2 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    QScrollBar *ScrollBar2 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QComboBox *PopupMenu3 = nullptr;
    QImage m_taustakuvanTausta; // the fitted picture, drawn behind the controls
    QDateTime m_varoitusAlkaa;
    bool m_avattukokonaan = false;
    bool m_avattu = false;
};
