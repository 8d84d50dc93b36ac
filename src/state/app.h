#pragma once

#include "state/aikaseuranta.h"
#include "state/ajastuskaynnistysluokka.h"
#include "state/preferenssienpohja.h"
#include "state/tehtavalista.h"
#include "state/viikkokalenterimoduuli.h"
#include "store/halytykset.h"
#include "store/merkintavaritluokka.h"
#include "store/merkkipaivamoduli.h"
#include "store/tapahtumavarasto.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The program-wide state: the stores shared by several windows and the user's settings. Plain data
// without widgets, so that the preferences, stores and rules are tested without a window; the
// application object of the user interface owns the one instance and hands it on by reference.
//
// Members keep their names from the program's design. A member starts with the value that a new
// user's first run shows; the preferences (prefs::luePreferenssit) overwrite the persisted ones at
// start-up, and prefs::talletapreferenssit writes them back at quit. Files and folders are paths
// (empty for none). Arrays with a fixed number of elements are std::array.
class App : public QObject
{
    Q_OBJECT

public:
    explicit App(QObject *parent = nullptr);
    ~App() override;

    // The info-banner text as the user typed it (App::m_infoteksti).
    void infoteksti(const QString &text);
    [[nodiscard]] QString infoteksti() const;
    // Replaces paivantaphatumatieto with today's event summary of a day record
    // (store::pistaTamanPaivanTapahtumatiedot), also when it is empty.
    void pistaTamanPaivanTapahtumatiedot(QStringView tietue);

    // Stores and lists.
    store::Tapahtumavarasto tapahtumavarasto; // the daily event store; its text is tapahtumavarasto.teksti()
    store::Merkkipaivamoduli merkkipaivat; // the recurring days, read once at start-up
    store::Halytykset HalytysTapahtumat; // the alarms of today and tomorrow, rebuilt on every store change
    QString erityisPaivat; // the special days, one date per line
    // The special-day file as the program last read or wrote it, with its stamp then (none
    // before the start-up read): the base of the merge with another program's changes.
    QString erityisPaivienPohja;
    std::optional<platform::textfile::Stamp> erityisPaivienLeima;
    bool erityisPaivatKirjoittamatta = false; // the last write of the list failed: the file lacks it
    QString erapaivat; // the due dates of the bookkeeping program, one date per line
    QString muistiomerkinnat; // the memo entries of all dates, one per line
    QList<merkintaVaritLuokka> merkintaVarit; // the named marking colours offered for events
    QString extraKalenterinNimi; // the extra calendar of the transfer to the system calendar
    QStringList extraKalenterinSyyt;
    QString m_infoteksti; // read and written through infoteksti()
    QString paivantaphatumatieto; // today's event summary (pistaTamanPaivanTapahtumatiedot)
    QString etsiTata; // find text shared by the memo and diary find windows
    QString korvaaTahan; // their replacement text
    std::array<QString, 5> hakutxt; // the memo field search's five texts, kept for the run
    QList<AjastusKaynnistysLuokka> OhjelmaAjastukset; // the scheduled launches, in the order added or read
    QList<QByteArray> OhjelmaAjastusTietueetSivussa; // records of their file that held no launch, written back as they were
    bool OhjelmaAjastuksetLukematta = false; // their file could not be read, so it is never written
    std::optional<ohjelmaavaukset::Luku> OhjelmaAjastustenPohja; // their file as last read or written
    QList<AikaSeurantaLuokka> Seurannat; // the tracked moments, in the order added or read
    QList<QByteArray> SeurantaTietueetSivussa; // records of their file that held no moment, written back as they were
    bool SeurannatLukematta = false; // their file could not be read, so it is never written
    std::optional<aikaseuranta::Luku> SeurantojenPohja; // their file as last read or written
    bool lopetuksenTallennus = false; // the quit's saves have begun: they tell what fails from then on
    QStringList debugLokiTeksti; // the lines the launch log window shows

    // Files and folders.
    QString muistiotiedosto;
    // The user written into a new memo file, with the password in its stored form (a salted
    // hash); an empty stored form stands for the password "pilvo".
    QString muistionOletuskayttaja = QStringLiteral("pilvo");
    QString muistionOletussalasana;
    QString paivakirjatiedosto;
    QString SarjaAjastinTiedosto;
    QString PaivaTapahtumaKuvaTietokantaTiedosto;
    QString Temppikansio;

    // Clock pictures, filled at start-up.
    std::array<QImage, 15> KelloTaulut;
    std::array<QImage, 2> KelloTunViisari;
    std::array<QImage, 2> KelloMinViisari;
    std::array<QImage, 2> KelloSekViisari;

    // Run-time state.
    double aikaEro = 0; // seconds from UTC
    qint64 VersioMajor = 0; // version of the running system
    qint64 VersioMinor = 0;
    std::array<qint64, 4> versionumeroPreferensseista {}; // version of the program that wrote the preferences
    // A planner's and a week window's place stored during this run: from then on the stored place
    // is this program's own, whatever version wrote the preferences.
    bool paivyrinPaikkaTallessa = false;
    bool selaimenPaikkaTallessa = false;
    bool ohjelmaOnAktiivinen = false;
    bool eraPaivatOnHaettavissa = false;
    bool erityisPaivaTiedostoOnOlemassa = false;
    bool avaaPaivaTapahtumaIkkuna = false;
    bool TyopoytakuvantekoajastimenModeAsetettu = false;
    bool PaivitaTyopoydanTaustakalenteriHeti = false;
    bool KajuIkkunaOnAuki = false;
    qint64 suurinnumero = 0;
    // Whether a date text given to the week numbering could not be read (its flag, set once).
    [[nodiscard]] static bool gOmaParsiPaivaEpaonnistui();
    qint64 zivoziroSuurinID = 0;
    qint64 asetuksetSivu = 0; // page last shown in the settings window, 0 to 7
    QString PaivitysTarkistus; // SQL date of the last automatic update check
    double tarkistaUusiVersiod = 0; // moment of the last update check, seconds since 1904
    QString TyopoytaKalenteriTehtyViimeksi; // SQL date and time of the last desktop picture
    qint64 iCal_siirto_viimeksiSiirretty = 0; // moment of the last transfer, seconds since 1904
    QString iCal_kalenteri_IDnumero;
    bool preferenssejaEiTallenneta = false; // skip writing the preferences at quit
    // Records of the preferences file that are not UTF-8, by key: the record as the settings
    // wrote it right after reading, and the record's bytes, which quitting writes instead while
    // the setting still writes that record.
    QHash<QString, std::pair<QString, QByteArray>> preferenssienTavut;
    // The preferences file as start-up read it, for the quit's write; none before the read.
    std::optional<prefs::Pohja> preferenssienPohja;

    // The calendar views' colours and start-up lists (kept by the preferences).
    prefs::ViikkokalenteriModuuli viikkokalenteri;

    // Start windows.
    bool AvaaKaynnistettaessaPaivyri = false;
    bool avaaKaynnistettaessaViikkokalenteri = false;
    bool AvaaKaynnistettaessaVuosikalenteri = false;
    bool AvaaKaynnistettaessaTehtavalista = false;
    bool AvaaKaynnistettaessaMuistio = false;
    bool AvaaKaynnistettaessaKello = false;
    bool AvaaKaynnistettaessaPaivakirja = false;
    bool AvaaKaynnistettaessaKuluvanajanseuranta = false;

    // Window positions and sizes.
    qint64 yksileft = 0; // planner
    qint64 yksitop = 0;
    qint64 paivyriLeveys = 0;
    qint64 selainleft = 0; // week calendar
    qint64 selaintop = 0;
    qint64 selaimenLeveys = 0;
    qint64 selaimenKorkeus = 0;
    qint64 viikkojakaja = 108; // divider of the week calendar window
    qint64 vkalleft = 0; // year calendar
    qint64 vkaltop = 0;
    qint64 tapaikkuleft = 0; // day-events window
    qint64 tapaikkutop = 0;
    // Top and left edge of the day-entry window that closed last; not saved, so 0 and 0 each run.
    std::array<qint64, 2> tapahtumalisayksenPaikka {};
    // Top and left edge of the stopwatch window that closed last; not saved.
    std::array<qint64, 2> sekkarinpaikka {};
    // Top and left edge of the recurring-days window that closed last; not saved either.
    std::array<qint64, 2> merkkipaivaikkunanPaikka {};
    std::array<qint64, 2> juhlapaivaikkunanKoko {}; // holiday list: width, height
    std::array<qint64, 2> asetuksetIkkunanPaikka {}; // settings window: left, top
    qint64 MuistioLeft = 0;
    qint64 MuistioTop = 0;
    qint64 PaivakirjanLeft = 0;
    qint64 PaivakirjanTop = 0;
    qint64 KelloIkkunanLeft = 0;
    qint64 KelloIkkunanTop = 0;
    qint64 KelloIkkunanKoko = 0;
    qint64 IsonNumeroIkkunanToiveLeveys = 0;
    qint64 TehtavaListaIkkunanSplitterinPaikka = 0;
    qint64 ViikkokalenterinViikkoTekstiKentanTop = 0;

    // Calendar display shared by the planner and the week calendar. Name-day flags: Finnish,
    // Swedish, Orthodox.
    std::array<bool, 3> naytaNimiPaivatPaivyrissa {true, true, true};
    std::array<bool, 3> naytaNimiPaivatViikkoKalessa {true, true, true};
    bool paivittaisetPaivyriin = false;
    bool paivittaisetViikkoKaleen = false;
    bool naytaVanhatViesti = true;
    bool naytaVanhatPaivatapahtumat = true;
    bool naytaVanhatMerkinnatKKlistassa = true;
    bool naytaSelitysTapahtumakentalla = false;
    bool naytaKuunVaiheKalentereissa = true;
    bool HarmaaKuuntila = true;
    qint64 pre_an_rivi = 42; // row of the locality table (42 Helsinki)
    qint64 ylimaarainenRivivaliNimipaivaryhmienValissa = 0; // 0 none, 1 empty line, 2 dash, 3 dots
    bool tyokalupainikeohjetekstinakyy = true;
    double ikkunaAlpha = 0; // opacity of the calendar windows, 0 to 1
    bool ikkunaAlphaMini = false;

    // Planner window.
    bool PaivyriNaytaRuudukko = false;
    QString Paivyri_fontti_kkale_ots;
    QString Paivyri_fontti_kkale_vkp;
    QString Paivyri_fontti_tapaht_ots;
    QString Paivyri_fontti_tapaht_txt;
    bool paivyri_tyokalupalkkiNakyy = true;
    qint64 paivyri_tyokalupalkinKoko = 1;
    qint64 paivyri_tyokalupalkinMuoto = 1;
    std::array<qint64, 6> yksiPainikeJarjestys {};
    std::array<bool, 6> yksiPainikeNakyvyys {};
    bool ipnumeroNakyy = false;

    // Week calendar window.
    qint64 ViikkokalenterinPeruskirjasimenKoko = 12;
    QString Viikkokalenteri_fontti_isoKK_ots;
    QString Viikkokalenteri_fontti_isoKK_vpk;
    QString Viikkokalenteri_fontti_pikkukk_ots;
    QString Viikkokalenteri_fontti_pikkukk_vpk;
    QString Viikkokalenteri_fontti_tapahtumat_txt;
    QString Viikkokalenteri_fontti_viikkoNimet_ots;
    QString Viikkokalenteri_fontti_viikkoNimet_txt;
    qint64 Viikkokalenteri_paivittais_AikaAlkaa = 8;
    qint64 Viikkokalenteri_paivittais_tuntejaKerralla = 8;
    bool ViikkokalenterinTuntinayttoLyhyt = false;
    bool ViikkokalenteriNaytaIsonKuukausikalenterinViivat = false;
    bool ViikkokalenterinViikkoTekstiKenttaNakyy = false;
    bool naytaSelainKalenterit = true;
    bool Viikkokalenteri_tyokalupalkkiNakyy = true;
    qint64 Viikkokalenteri_tyokalupalkinKoko = 1;
    qint64 Viikkokalenteri_tyokalupalkinMuoto = 1;
    std::array<qint64, 10> selainPainikeJarjestys {};
    std::array<bool, 10> selainPainikeNakyvyys {};
    bool selainNykypaivaanEpaAktiivisena = false;
    qint64 selainNykypaivaanEpaAktiivisenaAika = 15; // minutes

    // Info banner of the week calendar.
    QString infotekstinfontti;
    qint64 infotekstinkoko = 0;
    bool infotekstinkeskitys = false;
    bool infotekstinrullaus = false;
    qint64 infotekstinrullausnopeus = 130;

    // Year, month and wall calendars.
    QString vuosikaleFontti = QStringLiteral("Helvetica");
    qint64 vuosikaleFonttiKoko = 10;
    qint64 vuosikaleIkkunankoko = 1; // paper 0 A5, 1 A4, 2 A3, 3 A2
    bool vuosikaleLauBold = false;
    bool vuosikalePaivaPohja = false;
    bool vuosikaleReunalinjat = false;
    bool vuosikaleVari = true;
    bool vuosikaleViikkoPohja = false;
    bool VuosikalellaOnPohjavari = false;
    QString kuukausikalenterinFontti = QStringLiteral("Helvetica");
    qint64 kuukausikalenterinFontinKoko = 10;
    qint64 kuukausikalenterinIkkunanKoko = 0; // paper 1 A2, 2 A3, 3 A4, 4 A5
    bool SeinaKalenterillaOnPohjavari = false;

    // Memo and diary.
    bool Muistio_tyokalupalkkiNakyy = true;
    qint64 Muistio_tyokalupalkinKoko = 1;
    qint64 Muistio_tyokalupalkinMuoto = 1;
    bool MuistionTekstikenttaLeveaksi = false;
    bool NaytaTekstikentallaRuleri = false;
    qint64 otsikkoFontinKoko = 0;
    bool tekstivariMusta = false;
    QColor pohjavari {0, 0, 0}; // memo heading band and splitter
    QColor NakymattomienVari {0x7E, 0x7E, 0x7E}; // invisible characters
    qint64 valittu_pistekoko = 0;
    qint64 PaivakirjanPagePanelArvo = 0; // 0 calendar page, 1 list page
    bool EtsiKokoDokumentti = false;

    // Task list. Extra columns: customer, category, creation time, completion time.
    std::array<bool, 4> naytaTehtavaListanKohteet {true, true, true, true};
    bool naytaTehtavalistanVanhat = false;
    qint64 tehtavaLajitteluSuunta = 0;
    qint64 tehtavaLajitteluValinta = 0; // sort column 0 to 6
    // Column widths as the list control takes them: pixels, a share ("3*") or "0" for hidden.
    // Always at least 14 entries.
    QStringList tehtavalistansarakeleveydet = oletusSarakeleveydet();
    qint64 deadlineetumatka = 0;
    QString TehtavalistaMerkki;
    // The open tasks that carry a daily-events date, copies of their own: what the calendars list.
    // Replaced whole through asetaNaytaToDoItems, which also rebuilds the index by date.
    QList<ToDoItem> naytaToDoItems;
    void asetaNaytaToDoItems(QList<ToDoItem> tehtavat);
    // The names of the listed tasks of a date, in list order.
    [[nodiscard]] QStringList tehtavatPaivalle(const platform::Date &paiva) const;
    struct TehtavienLuku {
        bool luettu = false; // the file existed and was read to its end
        QString virhe; // the reader's message for a damaged file, to be shown once
        // Where taking over an earlier version's list kept a damaged to-do file it wrote over
        // (tehtavalista::luettavaPolku), to be told once; empty when none was kept.
        QString vahingoittunutKopio;
        // What stands at the earlier version's name where it is no file, told by its kind and
        // path (tehtavalista::Luettava::aiempiJatetty); empty when nothing does.
        QString aiempiJatetty;
    };
    // Reads the calendars' tasks from the to-do file in the preferences folder. A missing file keeps
    // the list; a damaged one empties it.
    TehtavienLuku luePaivittaisiinTuotavatTehtavat();
    // The same with the file read on a thread of its own: in a later turn of the event loop the
    // tasks are taken as above and `valmis` hears of it. Tasks given meanwhile
    // (asetaNaytaToDoItems) are newer than the file read: they stay, and `valmis` hears only of
    // a damaged copy kept and of what was left at the earlier name, if any.
    void luePaivittaisiinTuotavatTehtavatTaustalla(std::function<void(const TehtavienLuku &)> valmis);
    // Takes now what a read on a thread gives, waiting for it.
    void odotaTehtavienLukua();
    // True from a read on a thread until its tasks are taken.
    bool tehtavienLukuKesken() const { return m_tehtavaluku != nullptr; }

    // Alarms, dock icon, stopwatch, egg timer, series timer and big-number displays.
    bool halytysOnPaalla = true;
    bool naytaPaivaysDockIkonissa = false;
    bool naytaTapahtumatDockIkonissa = false;
    bool sekkarillaOnPohjakuva = true;
    bool zivoziroKeltaMustaNumerot = false;
    qint64 munakellonAani = 12; // 0 the alert sound, 1 to 128 a General MIDI instrument
    qint64 munakellonAanenKesto = 3; // seconds
    QString a_varoitusAaniTiedosto; // the egg timer's sound file
    qint64 SarjaAjastimenViimeksiValittuAani = 0; // like munakellonAani
    QColor isoNumeroKangasTekstiVari {0x67, 0x67, 0x67};
    QColor isoNumeroKangasTaustaVari {0xC7, 0xC4, 0xBD};

    // Clock.
    qint64 KellotauluValinta = 0; // index into KelloTaulut
    qint64 KelloviisariValinta = 0; // index into KelloTunViisari and KelloMinViisari
    qint64 KelloSekViisariValinta = 0; // index into KelloSekViisari
    qint64 KellonPohjaTauluValinta = 0;
    QColor KellonPohjaVari {0xA4, 0x00, 0x00};
    bool NaytaNumerotKelloWindowssa = true;
    bool NaytaPaivaysKelloWindowssa = true;

    // Desktop picture.
    bool TeeTyopoydanTaustakuvaAutomaattisesti = false;
    bool TeeAutomaattisestiTyopopytakuvaViikkokalenterista = false;
    qint64 TyopoydanTaustaKalenteri = 0; // 1 planner, 2 week, 3 week by month, 4 year, 5 month calendar
    qint64 TyopoydanTaustakalenteriTaajuus = 0; // 1 daily, 2 weekly, 3 monthly, 4 hourly
    QColor TaustakuvanTaustaVari = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);

    // Transfer to the system calendar.
    bool iCal_siirra_paivittaistapahtumat = false;
    bool iCal_siirra_juhlapaivat = false;
    bool iCal_siirra_suomiNimi = false;
    bool iCal_siirra_ruotsiNimi = false;
    bool iCal_siirra_ortoNimi = false;
    bool iCal_siirra_viikkonumerot = false;
    bool iCal_viikkonumero_vainMaanantaina = false;
    bool iCal_siirto_tehdaanAutomaattisesti = false;
    qint64 iCal_siirto_siirtomaara = 1; // months
    qint64 iCal_siirto_siirtotaajuus = 7; // days

    // Printing. Page setups are the text form of a page layout.
    QString printteriAsetukset;
    QString printteriAsetuksetRVA;
    QString printteriAsetuksetRVA4;
    QString printteriAsetuksetRVAkvka;
    QString printteriAsetuksetRVAkvka4;
    bool PPA5tulostaKuvaus = false;
    bool PPA5naytaAjat = false;
    qint64 PPA5variValinta = 0; // 0 to 7
    qint64 PPA5TulostusValinta = 0; // 0 to 2
    bool PPA5KKharmaa = false;
    bool PPA5KKvuosiJaKuukausiMolemmille = false;
    bool PPA5KKviikkonumerotMolemmille = false;
    qint64 PPA5kkvavariValinta = 0; // 0 to 7
    bool PPA5kkvaTulostaTapahtumat = false;
    qint64 PPA5kkvaTulostusValinta = 0; // 0 to 2
    qint64 PPA5PienennysValinta = 0; // 0 to 3
    double PP5AYlaReunaMuutos = 0;
    double PPA5VasenreunaMuutos = 0;
    QString ts_sivunasetukset;

    // Updates, searches, holiday list and password generator.
    bool tarkistaUusiVersio = true;
    qint64 tarkistauusiVersioi = 1; // how often: 0 weekly, 1 monthly, 2 every third month
    bool HaunTulosAinaUuteenIkkunaan = false;
    qint64 juhlapaivaHakuavain = 0; // 0 all days, 1 holy days, 2 flag days
    qint64 SSG_merkkimaara = 0;
    bool SSG_CBmerkit0 = false;
    bool SSG_CBmerkit1 = false;
    qint64 SSG_RBerikoismerkit = 0; // 0 to 2

    // The maker's addresses: the web site (Help menu, About window), the feedback address, and the
    // update information with the RSA public key (DER, as hexadecimal digits) that must have
    // signed it; without a key no update information is believed.
    QUrl ohjelmanKotisivu {QStringLiteral("https://orvelia.norrvik.example/")};
    QUrl palauteOsoite {QStringLiteral("mailto:palaute@orvelia.norrvik.example")};
    QUrl paivitysOsoite {QStringLiteral("https://orvelia.norrvik.example/ovup/OrveliaUpdateInformation.html")};
    QString ServerPublicRSAKey;
    // The service that answers the planner's question for the address under which this machine is
    // seen from the internet, with that address as plain text.
    QUrl ulospainNakyvaIpOsoite {QStringLiteral("https://api.ipify.org/")};

    // Kept only so that the preferences file carries them across runs.
    std::array<qint64, 2> juhlapaivaikkunanPaikka {};
    qint64 muistionKorkeus = 0;
    qint64 muistionLeveys = 0;
    qint64 muistionSplitterinPaikka = 0;
    std::array<bool, 2> pre_an_nayta {}; // sunrise and sunset line: 0 planner, 1 week calendar
    bool selaimenLeveysPieni = false;
    bool selainpienikoko = false;
    std::array<qint64, 2> tehtavaIkkunaLeTo {};
    std::array<qint64, 2> tehtavaIkkunaWiHe {};
    bool toolbarpainikePieni = false;
    bool tyokalupalkkiikkunaNakyy = false;
    QString printteriAsetuksetRVAkk;

    // The task list's column widths of a new user.
    [[nodiscard]] static QStringList oletusSarakeleveydet();

    // The name of month n (1 January … 12 December) in the user's language; empty outside 1 to 12.
    [[nodiscard]] static QString kerrokuukausi(qint64 n);

Q_SIGNALS:
    // A setting changed while the program runs; open windows re-read what they show.
    void settingsChanged();
    // The appearance turned dark or light; windows that draw their toolbars or colours from it
    // rebuild them.
    void ulkoasuMuuttui();
    // The special days or due dates changed; the month calendars re-mark them.
    void erityisPaivatMuuttuivat();

private:
    struct Tehtavaluku;
    void otaTehtavat();

    QHash<qint64, QStringList> m_tehtavatPaivittain; // naytaToDoItems' names by YYYYMMDD
    // How many times naytaToDoItems was given, so that a read of the file knows what it would replace.
    quint64 m_tehtavatAnnettu = 0;
    std::unique_ptr<Tehtavaluku> m_tehtavaluku;
};
