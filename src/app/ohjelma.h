#pragma once

#include "platform/activation.h"
#include "platform/dialogs.h"
#include "state/app.h"
#include "ui/ikkunalaji.h"
#include "ui/ikkunatila.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

class DockIkoniTimeri;
class EtsiNimiPaiva;
class aikalaskuriikkuna;
class IsoKalenteriIkkuna;
class juhlapaivalistaikkuna;
class merkkipaivat;
class EtsiPaivittaisTapahtumaIkkuna;
class PaivyriKalenteriIkkuna;
class seinakalenteriIkkuna;
class PaivastaPaivaanIkkuna;
class SSGikkuna;
class muistioikkuna;
class PaivakirjaIkkuna;
class asetukset;
class etsiIkkuna;
class seinakuvakalenteriIkkuna;
class TeeViivastettyTaustakuva;
class paivatapahtumaikkuna;
class tapahtumalisays;
class ToDoWindow;
class SarjaAjastinIkkuna;
class Vuosikalenteri2;
class KalenteriAlarmLuokka;
class Kalenterituonnit;
class MyApplicationDelegate;
class QWidget;

namespace ikkunakomennot
{
enum class Ikkuna;
}

namespace platform
{
class FileWatch;
class Notifier;
class Tray;
class Window;
namespace update
{
class Checker;
struct Result;
} // namespace update
} // namespace platform

// The running program: it owns the one App state object and adds what the program-wide state
// needs around it — the start-up and shut-down, the answers to the application's events, the
// application-wide menu commands, the tray icon and its menu, the reminders, the update check
// and the program-wide timers. Windows get the App they need when they are built.
//
// Windows of other parts of the program are known here by kind (Ikkunalaji): a window class
// registers how a new window of it is made (asetaIkkunatehdas), and the menu commands, the start
// windows and the tray menu open, find and bring forward windows of that kind. A window class
// registered here declares Q_OBJECT, so that its name is known at run time.
class Ohjelma : public QObject
{
    Q_OBJECT

public:
    // What the program takes from its surroundings; tests give their own.
    struct Palvelut {
        // The bus name of the desktop's notification server.
        QString ilmoituspalvelu;
        // The program's named pictures; a missing picture is a null image.
        std::function<QImage(QStringView nimi)> kuva;
    };
    [[nodiscard]] static Palvelut oletuspalvelut();
    // Qt's own dialogs and buttons (printing, page setup, colours, files, message boxes) speak
    // Finnish: Qt's Finnish translation is installed in the application object once. False when
    // the translation is not on the system.
    static bool asennaQtnSuomennos();
    // The dates whose records the start windows show, as date keys from and to: the planner's and
    // the week window's months around today, the year calendar's year, with some months to spare
    // on either side.
    [[nodiscard]] static std::pair<quint32, quint32> aloitusikkunoidenPaivat(const QDate &tanaan);

    // Makes a new window of a class, not yet shown.
    using Ikkunatehdas = std::function<platform::Window *()>;

    explicit Ohjelma(Palvelut palvelut = oletuspalvelut(), QObject *parent = nullptr);
    ~Ohjelma() override;

    [[nodiscard]] App &app()
    {
        return m_app;
    }

    // Start-up, once: defaults, almanac tables, stored data, timers, reminders, databases and
    // folders, then the start windows. A step that fails tells the user once and the rest runs,
    // so that a usable window always opens.
    void Event_Open();
    // The names of the start-up steps in the order they ran.
    [[nodiscard]] const QStringList &kaynnistysvaiheet() const
    {
        return m_vaiheet;
    }
    // Runs now the start-up steps that wait for the first paint, for what needs them at once.
    void ajaLykatytVaiheet();
    // Draws the clock faces and hands into App the first time a clock needs them.
    void kellonKuvat();
    // Opens the windows that the settings open at start, all of them now.
    void AvaaAlussaHalututIkkunat();
    // The support folder (norrvik/Orvelia) and the print work folder (norrvik/Tulosta
    // kuukausikalenteri/Muunnos) of the user's data folder, made when missing; empty when they
    // cannot be made.
    [[nodiscard]] static QString OrveliaAppSupportKansio();
    [[nodiscard]] static QString TeeTaiAvaaPDFtempKansio();
    // Makes the fonts that come with the program available to it alone.
    void AktivoiFontitPTSans();

    // The program became the active one, or another program did.
    void Event_Activate();
    void Event_Deactivate();
    // Quitting: stops the update check and saves the tracked moments, the scheduled launches and
    // the preferences; every save is tried, and the ones that fail are reported. True when all
    // were saved.
    bool Event_Close();
    // The program ends where nobody can answer and its windows do not close: the display went,
    // and the process ends by exit() from inside its event loop (Qt's X11 side ends it so). Every
    // open window stores what it holds unsaved (platform::Window::storeUnanswered), then the
    // quit's saves run, showing nothing: what was not saved goes to the log. Reads no display and
    // asks nothing of it.
    void tallennaVastaamatta();
    // The companion bookkeeping program's message: "kirjanpito" (letter case ignored) says that it
    // has written new due dates.
    void kirjanpitoViesti(const QString &parametri);
    // The user started or activated the running program: the frontmost window comes forward, or
    // with no window open, a calendar window opens; a start's token lets it take the focus.
    void uudelleenAvaus(const platform::activation::Token &token = {});
    // The last window closed. Where the tray holds the program it stays there; where the desktop
    // has no tray it stays running for its reminders while they are on, and says so once in a
    // notification (a new start brings the planner back). True when the program should quit: also
    // always while `lopettaen` runs a quit, and then nothing is told.
    bool viimeinenIkkunaSuljettu();
    // The desktop's word that the last window closed: the program ends where
    // viimeinenIkkunaSuljettu says so.
    void ikkunatSuljettu();
    // Runs `lopetus`, which closes the windows for a quit (the Quit command, a signal), so that
    // the last of them to close keeps nothing running and tells nothing of staying.
    void lopettaen(const std::function<void()> &lopetus);
    // Runs `vaihto`, a command that closes windows before it opens one in their place: the last
    // of them to close ends nothing and tells nothing of staying. Where no window stands once it
    // is done, the program goes on as after any last window.
    void vaihtaen(const std::function<void()> &vaihto);
    // Documents given to the program.
    void Event_OpenDocument(const QStringList &tiedostot);
    // Imports the events of one iCalendar file, after the files given before it, while the
    // program answers input; the import ends with a notice of what it did or why it did nothing.
    void tuoKalenteri(const QString &tiedosto);
    // The imports of iCalendar files, made when the first file comes.
    [[nodiscard]] Kalenterituonnit &kalenterituonnit();
    // The appearance turned dark or light: the open windows that build their toolbars or colours
    // from it refresh themselves.
    void Event_AppearanceChanged();

    // The menu items that the application answers, and their enabling.
    void Event_EnableMenuItems();
    bool ArkistoUusi_Action();
    bool IkkunatYksi_Action();
    bool IkkunatViikko_Action();
    bool IkkunatEtsiNimiPaiva_Action();
    bool IkkunaEtsiviikonpaiva_Action();
    bool AppleOhjelmasta_Action();
    bool OmppuTarkUudetVersiot_Action();
    bool OhjeetOrvelianohjeet_Action();
    bool OhjeetUutta_Action();
    bool OhjeetwebSivulle_Action();
    bool OhjeetPalautetta_Action();
    bool FileQuit_Action();
    // The transfer into the desktop's calendar: a new search window on its transfer page asking
    // `kysymys` for `kuukaudet` months (the Edit menu's five items), or the automatic transfer,
    // which runs at once unless the one before it is still writing.
    EtsiPaivittaisTapahtumaIkkuna *avaaSiirto(const QString &kysymys, qint64 kuukaudet, bool automaattinen);
    void SiirratapahtumatiCalohjelmaanAutomaattisesti();
    // The modifier that makes the planner and week commands close every window first.
    static constexpr Qt::KeyboardModifier kaikkiKiinniNappain = ::kaikkiKiinniNappain;
    // The keyboard's modifiers as the commands read them; tests set their own.
    std::function<Qt::KeyboardModifiers()> nappaimet;

    // Registers how a window of the class is made; from then on the menu commands, start windows
    // and tray menu that open it are in use.
    void asetaIkkunatehdas(Ikkunalaji laji, Ikkunatehdas tehdas);
    // Shows a window: visible, in front and active.
    static void nayta(QWidget *ikkuna);
    // Shows every open window of the kind; false when none is open.
    static bool naytaAvoimet(Ikkunalaji laji);

    // The memo window on the default memo file: the open memo windows come to the front, else one
    // opens on the file; a missing file is made by a new window.
    void AvaaMuistioIkkuna();
    // The diary window on the diary file: every open diary window comes to the front, else a new
    // one opens; a missing file is made by the new window.
    void AvaaPaivakirjaIkkuna();
    // Reads the calendar notes of the memo file (when it exists) into App::muistiomerkinnat and
    // the event store's look-up by date.
    void HaeMuistiomerkinnat();

    // Gives the reminder of a due alarm: a desktop notification, or the reminder window where no
    // notification server answers; a beep when the event asks for one.
    void TeeHalytys(const KalenteriAlarmLuokka &halytys);
    // The alarm timer's tick: while alarms are on, every alarm is asked whether its moment has come.
    void halytysTick();
    // The launch timer's tick: every scheduled launch that is due opens; a recorded opening is saved
    // at once.
    void ohjelmaAjastinTick();

    // The update check: automatic (once a day at the first activation, as often as the user's
    // update setting allows) or asked for by the user, who then also hears that there is nothing
    // new. It only tells: a newer version is shown in a window with a link to its page.
    void PaivitaOrvelia(bool pyydetty);

    // Services and timers, for the parts of the program that use them.
    [[nodiscard]] platform::Tray &tarjotin()
    {
        return *m_tarjotin;
    }
    [[nodiscard]] MyApplicationDelegate &m()
    {
        return *m_delegaatti;
    }
    DockIkoniTimeri *DockIkoniAjastin = nullptr;
    QTimer *HalytysAjastin = nullptr;
    QTimer *TyopoytaKuvanTekoAjastin = nullptr;
    // Sets the desktop picture again until the desktop shows it (started after each new picture).
    TeeViivastettyTaustakuva *TeeTaustakuvaViivastetysti = nullptr;
    // The automatic desktop picture: due by the schedule (or forced), made from a hidden new
    // window of the chosen calendar (window codes 1, 20, 21, 7; see tyopoytaaikataulu).
    void TarkistaAutomaattinenTyopoytaKalenteri(bool pakota);
    void AutomaattinenTyopoytakuva(int koodi);
    QTimer *OhjelmanKaynnistys = nullptr;
    platform::Notifier *NSUncm = nullptr;
    platform::update::Checker *UpdateInitiater = nullptr;

Q_SIGNALS:
    // A reminder window was opened (the desktop had no notification server).
    void muistutusIkkunaAvattu(QWidget *ikkuna);

private:
    // The saves of Event_Close, each tried whatever became of the ones before, and what failed
    // told in one message (only logged where nobody answers). True when all were saved.
    bool tallennaLopuksi();
    // A start-up step returns the message to show when it failed, empty when it went well or told
    // its failure itself.
    using Vaihe = QString (Ohjelma::*)();
    struct Kaynnistysvaihe {
        QStringView nimi;
        Vaihe aja = nullptr;
        // Work that the first window does not need waits until it has been painted, and then runs
        // a step per turn of the event loop, so that the window answers input in between.
        bool piirronJalkeen = false;
    };

    void rekisteroiValikot();
    // The menu commands of the windows that are part of the program, and the enabling pass.
    void rekisteroiIkkunaKomennot();
    void rekisteroiIlmoitusalueenIkkunat();
    void rekisteroiIkkunat();
    // Each window class's requests to other windows, connected when the registry makes a window.
    void yhdista(IsoKalenteriIkkuna *ikkuna);
    void yhdista(PaivyriKalenteriIkkuna *ikkuna);
    void yhdista(aikalaskuriikkuna *ikkuna);
    void yhdista(seinakalenteriIkkuna *ikkuna);
    void yhdista(seinakuvakalenteriIkkuna *ikkuna);
    void yhdista(Vuosikalenteri2 *ikkuna);
    bool ajaVaihe(const Kaynnistysvaihe &vaihe);
    // Tells the user once of a step's failure, unless `virhe` is empty.
    void kerroVaiheenVirhe(QStringView vaihe, const QString &virhe);
    // The same for a notice of its own: a step that read a store's file tells it so
    // (platform::dialogs::fileNotice, naming what stands at the file's name) and returns nothing.
    void kerroVaiheenVirhe(QStringView vaihe, const platform::dialogs::Notice &ilmoitus);
    // Reads the due dates again; a file there that cannot be read is told once, until one is read.
    void lueErapaivat();
    // The start windows in the order they open, each saying whether it opened a window.
    void jonoonAloitusikkunat();
    void avaaJonossaOlevatAloitusikkunat();
    QString vaiheMuutAloitusikkunat();
    void lykkaaPiirronJalkeen();
    void ajaSeuraavaLykatty();
    // What the start refused, told once the steps after the first paint have run, in one notice
    // over the first window; what the rest of the daily events tells joins it, and after that
    // the start-up is over (platform::dialogs::holdNotices).
    void kerroKaynnistyksenIlmoitukset();
    // The automatic update check, at the day's first activation.
    void tarkistaPaivitysTanaan();
    QString vaiheIkkunavalikko();
    QString vaiheValikot();
    QString vaihePaikkakunnat();
    QString vaiheOletusvarit();
    QString vaihePaivittaistenKuvat();
    QString vaiheMuutOletukset();
    QString vaiheNimipaivat();
    QString vaiheJuhlapaivat();
    QString vaiheVaalipaivat();
    QString vaiheAsetukset();
    QString vaiheAikaEro();
    QString vaihePaivittaisetTapahtumat();
    QString vaiheTapahtumienLoput();
    QString vaiheMerkkipaivat();
    QString vaiheErapaivat();
    QString vaiheErityispaivat();
    QString vaiheAikaseurannat();
    QString vaiheOhjelmaavaukset();
    QString vaiheKalenterienTehtavat();
    QString vaiheSiirtoExtra();
    QString vaiheOikoluku();
    QString vaiheDockajastin();
    QString vaiheHalytysajastin();
    QString vaiheIlmoituskeskus();
    QString vaiheHalytykset();
    QString vaiheMuistiomerkinnat();
    QString vaiheTyopoytaajastimet();
    QString vaiheTyopoytaajastimenTila();
    QString vaiheSarjaajastintietokanta();
    QString vaihePaivakuvatietokanta();
    QString vaihePaivakuvahakemisto();
    QString vaiheJarjestelmaversio();
    QString vaiheFontit();
    QString vaiheTulostuskansio();
    QString vaiheOhjelmaajastin();
    QString vaiheAloitusikkunat();
    void yhdista(tapahtumalisays *ikkuna);
    void yhdista(paivatapahtumaikkuna *ikkuna);
    void yhdista(PaivastaPaivaanIkkuna *ikkuna);
    void yhdista(SSGikkuna *ikkuna);
    void yhdista(muistioikkuna *ikkuna);
    void yhdista(PaivakirjaIkkuna *ikkuna);
    // Brings the open find window of the kind forward, or makes one; on its replace page with `korvaus`.
    // Shows the kind's find window, a new one centred on the window it serves.
    void naytaEtsintaIkkuna(Ikkunalaji laji, bool korvaus, const QWidget *palveltava);
    void yhdista(asetukset *ikkuna);
    void yhdista(etsiIkkuna *ikkuna);
    void yhdista(juhlapaivalistaikkuna *ikkuna);
    void yhdista(merkkipaivat *ikkuna);
    void yhdista(EtsiNimiPaiva *ikkuna);
    // A new name-day search window on its name page or its weekday page, shown.
    void avaaNimipaivahaku(bool viikonpaiva);
    void yhdista(ToDoWindow *ikkuna);
    void yhdista(EtsiPaivittaisTapahtumaIkkuna *ikkuna);
    void yhdista(SarjaAjastinIkkuna *ikkuna);
    // The one recurring-days window, at a clicked day (D.M.YYYY) when one is given.
    void avaaMerkkipaivat(const QString &paivaTeksti);
    tapahtumalisays *paivanMerkinnat();
    // What the calendars ask for: the day-entry window on a day (D.M.YYYY) at a page or to correct
    // the day, the day-events window showing a day, and every calendar window re-reading the store.
    void lisaaPaivaTapahtuma(const QString &paivaTeksti, int sivu);
    void korjaaPaivaTapahtuma(const QString &paivaTeksti);
    void naytaPaivaTapahtumat(const QString &paivaTeksti);
    void paivitaKalenteriIkkunat();
    // The same without remaking the desktop picture: the day-entry window asks for that only
    // when it closes, not at every store of a day.
    void paivitaKalenteriNakymat();
    // The planner and week windows draw the to-do list's tasks and the memo notes anew; the
    // day-events window and the desktop picture are left alone.
    void paivitaTehtavienKalenterit();
    void avaaPaivanIkkuna(ikkunakomennot::Ikkuna ikkuna, const QString &paivaTeksti);
    // The frontmost week window, or a new one made and shown; null when none can be made.
    IsoKalenteriIkkuna *viikkoIkkunaEdessa();
    // A month calendar's week number clicked: the week from the Monday on the week page of the
    // frontmost window when that is a week window, else of a new one; the window comes forward.
    void naytaKlikattuViikko(const platform::Date &maanantai);
    // The one duplication window for an event entry of a day (D.M.YYYY), shown.
    void monista(const QString &paivaTeksti, const QString &merkinta);
    [[nodiscard]] QImage kuva(QStringView nimi) const;
    [[nodiscard]] bool onkoTehdas(Ikkunalaji laji) const;
    platform::Window *uusiIkkuna(Ikkunalaji laji);
    platform::Window *avaaUusi(Ikkunalaji laji);
    platform::Window *kaytaTaiAvaa(Ikkunalaji laji);
    // The planner and week commands: with kaikkiKiinniNappain held every window closes first.
    void kaikkiKiinniJaAvaa(Ikkunalaji laji);
    bool avaaPaikalleen();
    void paivitysValmis(bool pyydetty, const platform::update::Result &tulos);
    bool ohjetiedosto(const QString &tiedostoAvain, const QString &viesti1, const QString &viesti2, const QString &viesti3);
    [[nodiscard]] Qt::KeyboardModifiers nykyisetNappaimet() const;

    App m_app;
    bool m_tallennusVaroitusAuki = false;
    bool m_taustallaKerrottu = false;
    // While a quit closes the windows.
    bool m_lopetetaan = false;
    // While a command closes windows to open another (vaihtaen): set when the last one closed.
    bool *m_vaihdetaan = nullptr;
    bool m_merkkipaivaVaroitusAuki = false;
    platform::dialogs::TellOnce m_erapaivatLukematta;
    Palvelut m_palvelut;
    std::unique_ptr<platform::Tray> m_tarjotin;
    MyApplicationDelegate *m_delegaatti;
    platform::FileWatch *m_eraPaivaVahti = nullptr;
    // Other programs may change the daily events and the recurring days while the program runs.
    platform::FileWatch *m_tapahtumaVahti = nullptr;
    platform::FileWatch *m_merkkipaivaVahti = nullptr;
    QMap<Ikkunalaji, Ikkunatehdas> m_tehtaat;
    QStringList m_vaiheet;
    QList<Kaynnistysvaihe> m_lykatyt;
    QList<std::function<bool()>> m_aloitusikkunat;
    bool m_lykatytAlkaneet = false;
    bool m_tarkistusOdottaa = false;
    // The start window that opened first, which the start's notice stands over.
    QPointer<QWidget> m_ensimmainenIkkuna;
    bool m_avattu = false;
    bool m_valikotRekisteroity = false;
    // The automatic transfer's window while it runs: a second one waits for the next interval.
    QPointer<EtsiPaivittaisTapahtumaIkkuna> m_automaattinenSiirto;
    Kalenterituonnit *m_kalenterituonnit = nullptr;
};
