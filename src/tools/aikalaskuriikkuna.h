#pragma once

#include "platform/window.h"
#include "tools/sekuntikello.h"

#include <QPixmap>
#include <QPointer>
#include <QString>

#include <array>

class App;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QTimer;
class QWidget;
class isotNumerotIkkuna;
class kaksoisnumerokangasPieni;
class moninumerokangasIso;
namespace platform::sound
{
class SoundFile;
}

// A stopwatch and egg timer ("Zozarid n"). It counts up from a start, or down from a set time to
// an end-of-time signal, on a large picture-digit display; six picture buttons reset, start,
// interrupt, stop, switch the mode, record laps and switch spoken time; every change goes to the
// window's log, which Show Log lists and Save Log writes to a file. Any number may be open, each
// with its own state; nothing of a window is saved.
//
// Times are counted on the steady clock (platform::clock::elapsedMs), never by ticks, so a late
// tick, a change of the wall clock or of daylight saving time never moves a reading. The wall
// clock gives only the log's moments.
class aikalaskuriikkuna : public platform::Window
{
    Q_OBJECT

public:
    // The state of button 1, which its face shows.
    enum class Tila { Aloita, Keskeyta, Jatka };

    explicit aikalaskuriikkuna(App &app);
    ~aikalaskuriikkuna() override;

    // Makes, numbers and names a new window ("Zozarid" and the next display number); the caller
    // shows it.
    static aikalaskuriikkuna *uusiZidoziv(App &app);

    [[nodiscard]] qint64 zivoziroID() const
    {
        return omaID;
    }

    // The all-watch operations: start (true: whatever the display shows; false: only at
    // 00:00:00) and interrupt (true) or stop (false).
    void kaynnistaKello(bool aina);
    void sammutaKello(bool keskeyta);

    // The display tick and the note-off, run by the window's timers.
    void Timer1_Action();
    void Timer2_Action();

    // The picture buttons 0 to 5: pointer over a button, press and release.
    void painikekangas_MouseEnter(int i);
    void painikekangas_MouseExit(int i);
    void painikekangas_MouseDown(int i);
    void painikekangas_MouseUp(int i);
    // The set-time arrows of a unit (0 seconds, 1 minutes, 2 hours).
    void LAaikaAsetus_Up(int i);
    void LAaikaAsetus_Down(int i);
    // The hidden command buttons 0 to 4 and the hidden mode button.
    void painike_Action(int i);
    void kellotyyppi_Action(bool munakello);
    // Editing the name: a click on the name starts it, Return or the loss of focus ends it.
    void nimiteksti_MouseUp();
    void kenttaValmis();

    // Backdrop and background colour by the mode and the settings.
    void pohjanVarjays();
    // Reloads the digit pictures after a change of the number style.
    void lataaNumerot();

    void lisaaTapahtuma(const QString &teksti);
    void lisaaSelite(const QString &teksti);

    // State that the menus, the big-number window and tests read.
    [[nodiscard]] const QList<sekuntikello::Lokimerkinta> &lokitiedot() const
    {
        return m_loki;
    }
    [[nodiscard]] Tila tila() const
    {
        return m_tila;
    }
    [[nodiscard]] bool kaynnissa() const;
    [[nodiscard]] bool onMunakello() const
    {
        return munakellonappiOn;
    }
    [[nodiscard]] bool aaniSoi() const
    {
        return m_aaniSoi;
    }
    [[nodiscard]] QString naytonLukema() const;
    [[nodiscard]] const std::array<QString, 3> &aikakentta() const
    {
        return m_aikakentta;
    }
    [[nodiscard]] isotNumerotIkkuna *isoNumeroIkkuna() const;
    // The big-number window closed by the user gives up its owner's reference.
    void unohdaIsoNumeroIkkuna();

Q_SIGNALS:
    // Another stopwatch window (New).
    void uusiIkkunaPyydetty();

protected:
    void activated() override;
    void closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Tausta;
    class Kuvapainike;

    void rakennaOhjaimet();
    void rakennaAsetus();
    void rakennaTekstit();
    void rakennaPainikkeet();
    void liitaValikot();
    void avaa();
    void sijoita();
    void valitseAani(const QString &tiedosto);
    void asetaKorkeus(int korkeus);

    void laskeAloitusaika();
    void naytaAika(qint64 sekunnit, bool laskeva);
    bool naytaLaskevaAika();
    void aikaLoppui();
    void aloita();
    void keskeyta();
    void lopeta();
    void nollaa();
    void vaihdaTila();
    void asetaTila(Tila tila);
    void puhu(const QString &teksti);
    [[nodiscard]] QPixmap kasvot(Tila tila) const;
    [[nodiscard]] QString vihje(int i) const;
    void soitaLoppumerkki();
    [[nodiscard]] bool aaniTiedostoSoi() const;
    void piirraPainike(int i, QPainter &p) const;

    // Menu commands.
    bool naytaLoki();
    bool tallennaLoki();
    bool isotNumerot();
    bool aanimerkki();
    void EnableMenuItems();

    App &m_app;

    // Times in milliseconds of the steady clock.
    qint64 aloitusaika = 0; // running: the moment counted from (stopwatch) or to (egg timer)
    qint64 valiaika = 0; // held: elapsed (stopwatch) or remaining (egg timer) at the interruption
    bool keskeytysnappiON = false;
    bool munakellonappiOn = false;
    bool AaniPaalla = false;
    bool m_aaniSoi = false;
    Tila m_tila = Tila::Aloita;
    QString JoSanottuAika;
    QString varoitusAanenNimi;
    platform::sound::SoundFile *varoitusAaniTiedosto = nullptr; // played once by the movie player's rule
    platform::sound::SoundFile *varoitusAani = nullptr; // the other kinds
    QList<sekuntikello::Lokimerkinta> m_loki;
    qint64 omaID = 0;
    QPointer<isotNumerotIkkuna> isoNumeroIkkunaViite;
    std::array<QPixmap, 6> painikekuvat;
    QPixmap taustakuva; // the backdrop; none leaves the background colour alone

    // Hidden controls kept as plain state: the command buttons' captions and enabled flags, the
    // mode button and the set time's fields (seconds, minutes, hours).
    struct Painike {
        QString teksti;
        bool kaytossa = true;
    };
    std::array<Painike, 5> painike;
    bool kellotyyppi = false;
    QString kellotyyppiTeksti;
    std::array<QString, 3> m_aikakentta {QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")};

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QWidget *tausta = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    std::array<kaksoisnumerokangasPieni *, 3> Kanvaspienitausta {};
    std::array<QWidget *, 3> LAaikaAsetus {};
    moninumerokangasIso *KanvasIsotausta = nullptr;
    std::array<QLabel *, 2> nimiteksti {};
    std::array<QLabel *, 2> alkuaikaotsikko {};
    std::array<QLabel *, 2> Seliteteksti {};
    QLabel *StaticText1 = nullptr;
    QLineEdit *nimikentta = nullptr;
    std::array<QWidget *, 6> painikekangas {};
};
