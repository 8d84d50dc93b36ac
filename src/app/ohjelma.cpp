#include "ohjelma.h"

#include "almanac/auringonnousu.h"
#include "almanac/juhlapaivatiedot.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "app/aboutikkuna.h"
#include "app/dockikoni.h"
#include "app/dockikonitimeri.h"
#include "app/jarjestelmaversio.h"
#include "app/kalenterituonnit.h"
#include "app/muistutus.h"
#include "app/myapplicationdelegate.h"
#include "app/paivitysikkuna.h"
#include "app/runtimeexceptionextension.h"
#include "exchange/icalajat.h"
#include "exchange/siirtoextra.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/filetypes.h"
#include "platform/folders.h"
#include "platform/instance.h"
#include "platform/launch.h"
#include "platform/notify.h"
#include "platform/preload.h"
#include "platform/regularfile.h"
#include "platform/sound.h"
#include "platform/spelling.h"
#include "platform/textfile.h"
#include "platform/tray.h"
#include "platform/update.h"
#include "platform/wallpaper.h"
#include "platform/window.h"
#include "prefs/preferences.h"
#include "state/aikaseuranta.h"
#include "state/erityispaivat.h"
#include "state/nayttoteksti.h"
#include "state/tarvolakyselyt.h"
#include "store/kalenterialarmluokka.h"
#include "text/catalog.h"
#include "tools/kaynnistysavaaja.h"
#include "tools/ohjelmaavaukset.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"
#include "windows/tyopoytakuva.h"
#include "windows/viivastettytaustakuva.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimeZone>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcOhjelma, "orvelia.app")

using namespace Qt::StringLiterals;

namespace
{

// The folder under the user's data folder, made level by level; empty when a level cannot be made.
QString kansio(const QStringList &tasot)
{
    QString polku = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (polku.isEmpty()) {
        return {};
    }
    for (const QString &taso : tasot) {
        polku += u'/' + taso;
        if (!QFileInfo(polku).isDir() && !QDir().mkdir(polku)) {
            qCWarning(lcOhjelma) << "cannot make the folder" << polku;
            return {};
        }
    }
    return polku;
}

} // namespace

Ohjelma::Palvelut Ohjelma::oletuspalvelut()
{
    Palvelut palvelut;
    palvelut.ilmoituspalvelu = platform::Notifier::defaultService();
    palvelut.kuva = [](QStringView nimi) {
        return pictures::named(nimi).toImage();
    };
    return palvelut;
}

namespace
{

// The daily-event store that could not be read, at start-up or in the rest read after it.
platform::dialogs::Notice tapahtumiaEiLuettu()
{
    return platform::dialogs::fileNotice(u"Ohjelma.kTapahtumiaEiLuettu", store::Tapahtumavarasto::luettavaTiedosto());
}

} // namespace

Ohjelma::Ohjelma(Palvelut palvelut, QObject *parent)
    : QObject(parent)
    , m_palvelut(std::move(palvelut))
    , m_tarjotin(std::make_unique<platform::Tray>())
    , m_delegaatti(new MyApplicationDelegate(this))
{
    m_tarjotin->setMenuBuilder([this](QMenu &valikko) {
        m_delegaatti->Event_applicationDockMenu(valikko);
        // The desktop draws the tray's menu, with the letters it is built with.
        MenuBar12::shared().markMnemonics(&valikko);
    });
    connect(m_tarjotin.get(), &platform::Tray::activated, this, [this] {
        uudelleenAvaus();
    });
    // A change that did not reach the disk is said at once: it lives only until the program quits.
    connect(&m_app.tapahtumavarasto, &store::Tapahtumavarasto::tallennusEpaonnistui, this, [this](const QString &polku) {
        if (m_tallennusVaroitusAuki) {
            return;
        }
        m_tallennusVaroitusAuki = true;
        platform::dialogs::tell(platform::dialogs::fileNotice(u"Ohjelma.kTapahtumiaEiTallennettu", polku));
        m_tallennusVaroitusAuki = false;
    });
    // The rest of the store, read after the first paint, is told as the start-up step tells the whole.
    connect(&m_app.tapahtumavarasto, &store::Tapahtumavarasto::luettuKokonaan, this, [this](bool luettu) {
        if (!luettu) {
            kerroVaiheenVirhe(u"tapahtumien loput", tapahtumiaEiLuettu());
        }
        kerroKaynnistyksenIlmoitukset();
    });
    connect(&m_app.merkkipaivat, &store::Merkkipaivamoduli::muuttui, this, &Ohjelma::paivitaKalenteriIkkunat);
    connect(&m_app.merkkipaivat, &store::Merkkipaivamoduli::tallennusEpaonnistui, this, [this](const QString &polku) {
        if (m_merkkipaivaVaroitusAuki) {
            return;
        }
        m_merkkipaivaVaroitusAuki = true;
        platform::dialogs::tell(platform::dialogs::fileNotice(u"Ohjelma.kMerkkipaiviaEiTallennettu", polku));
        m_merkkipaivaVaroitusAuki = false;
    });
    asennaQtnSuomennos();
    rekisteroiIkkunat();
}

namespace
{
// Qt 6 asks for the file dialog's kinds of file ("Folder", "%1 File") under the icon provider's
// name, while Qt's Finnish translation still has them under the file dialog's.
class TiedostolajienSuomennos : public QTranslator
{
public:
    explicit TiedostolajienSuomennos(const QTranslator &qt, QObject *parent)
        : QTranslator(parent)
        , m_qt(qt)
    {
    }
    [[nodiscard]] QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        return m_qt.translate("QFileDialog", sourceText, disambiguation, n);
    }
    [[nodiscard]] bool isEmpty() const override
    {
        return false;
    }

private:
    const QTranslator &m_qt;
};
} // namespace

bool Ohjelma::asennaQtnSuomennos()
{
    static QPointer<QTranslator> asennettu;
    if (asennettu) {
        return true;
    }
    auto *kaannos = new QTranslator(QCoreApplication::instance());
    if (!kaannos->load(u"qtbase_fi"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qCWarning(lcOhjelma) << "Qt's Finnish translation was not found";
        delete kaannos;
        return false;
    }
    QCoreApplication::installTranslator(kaannos);
    // A child of the translation, it goes with it.
    QCoreApplication::installTranslator(new TiedostolajienSuomennos(*kaannos, kaannos));
    asennettu = kaannos;
    return true;
}

Ohjelma::~Ohjelma()
{
    // Windows and the imports hold the App by reference: they go first.
    const auto ikkunat = platform::Window::openWindows();
    qDeleteAll(ikkunat);
    delete m_kalenterituonnit;
    // A start-up ended before its first paint leaves no hold behind.
    platform::spelling::holdMarking(false);
    platform::dialogs::dropHeldNotices();
}

// Start-up --------------------------------------------------------------------------------------

bool Ohjelma::ajaVaihe(const Kaynnistysvaihe &vaihe)
{
    m_vaiheet << vaihe.nimi.toString();
    if (!vaihe.aja) {
        return true;
    }
    QString virhe;
    try {
        virhe = (this->*vaihe.aja)();
    } catch (...) {
        // The steps after it run all the same.
        const QString kuvaus = RuntimeExceptionExtension::kuvaus(std::current_exception(), text::t(u"Ohjelma.kKaynnistysvaiheenLahde", {vaihe.nimi.toString()}));
        qCWarning(lcOhjelma).noquote() << "start-up step" << vaihe.nimi << "failed:" << kuvaus;
        platform::dialogs::tell({.title = u"App.kMuuApop1", .text = u"dialogs.kTeksti", .arguments = {kuvaus}, .icon = platform::dialogs::Icon::Caution});
        return false;
    }
    kerroVaiheenVirhe(vaihe.nimi, virhe);
    return virhe.isEmpty();
}

void Ohjelma::kerroVaiheenVirhe(QStringView vaihe, const QString &virhe)
{
    if (virhe.isEmpty()) {
        return;
    }
    kerroVaiheenVirhe(vaihe, {.title = u"dialogs.kTeksti", .arguments = {virhe}, .icon = platform::dialogs::Icon::Caution});
}

void Ohjelma::kerroVaiheenVirhe(QStringView vaihe, const platform::dialogs::Notice &ilmoitus)
{
    qCWarning(lcOhjelma) << "start-up step" << vaihe << "failed:" << text::t(ilmoitus.title, ilmoitus.arguments);
    platform::dialogs::tell(ilmoitus);
}

QImage Ohjelma::kuva(QStringView nimi) const
{
    return m_palvelut.kuva ? m_palvelut.kuva(nimi) : QImage();
}

void Ohjelma::Event_Open()
{
    if (m_avattu) {
        return;
    }
    m_avattu = true;
    m_vaiheet.clear();
    // Nothing is told before the first window: what the steps refuse waits for it.
    platform::dialogs::holdNotices();

    // Each step runs whatever became of the steps before it: a step that fails tells the user
    // once and leaves its defaults in place. The steps without a function set only values that
    // App's initialisers already hold; they keep their places in the order.
    static constexpr Kaynnistysvaihe vaiheet[] = {
        {u"ikkunavalikko", &Ohjelma::vaiheIkkunavalikko},
        // The menus' items, first of all after the first paint: the first window's menu bar shows
        // only the menus' titles until then, and an item looked for or a menu opened sooner builds
        // them at once.
        {u"valikot", &Ohjelma::vaiheValikot, true},
        // The clock pictures (16 MiB) are drawn when the first clock window opens (kellonKuvat).
        {u"kellon ulkoasu", nullptr},
        {u"oletukset", nullptr},
        {u"paikkakunnat", &Ohjelma::vaihePaikkakunnat},
        {u"nayttooletukset", nullptr},
        {u"oletusvarit", &Ohjelma::vaiheOletusvarit},
        // The day-entry toolbar's pictures, first of all after the first paint: no start window
        // shows them.
        {u"paivittaisten kuvat", &Ohjelma::vaihePaivittaistenKuvat, true},
        {u"muut oletukset", &Ohjelma::vaiheMuutOletukset},
        // The almanac tables stay in memory for the whole run.
        {u"nimipaivat", &Ohjelma::vaiheNimipaivat},
        {u"juhlapaivat", &Ohjelma::vaiheJuhlapaivat},
        {u"vaalipaivat", &Ohjelma::vaiheVaalipaivat},
        // The flag frames of the week calendar and the planner are drawn when a flag is first shown.
        {u"liput", nullptr},
        {u"lisaoletukset", nullptr},
        // Stored data: every default is in place, so a stored setting always overrides its default.
        {u"asetukset", &Ohjelma::vaiheAsetukset},
        // The offset from UTC of now (App.maaritaAikaEro).
        {u"aikaero", &Ohjelma::vaiheAikaEro},
        // The dates the start windows show; the rest after the first paint, on a thread.
        {u"paivittaiset tapahtumat", &Ohjelma::vaihePaivittaisetTapahtumat},
        {u"tapahtumien loput", &Ohjelma::vaiheTapahtumienLoput, true},
        {u"merkkipaivat", &Ohjelma::vaiheMerkkipaivat},
        {u"erapaivat", &Ohjelma::vaiheErapaivat},
        {u"erityispaivat", &Ohjelma::vaiheErityispaivat},
        // The tracked moments, before the scheduled launches.
        {u"aikaseurannat", &Ohjelma::vaiheAikaseurannat},
        {u"ohjelmaavaukset", &Ohjelma::vaiheOhjelmaavaukset},
        // Read on a thread after the first paint; the calendars mark them when they are in.
        {u"kalenterien tehtavat", &Ohjelma::vaiheKalenterienTehtavat, true},
        // The extra calendar of the day-entry window (App.lueSiirtoExtra).
        {u"siirtoextra", &Ohjelma::vaiheSiirtoExtra},
        // The moon phases are worked out year by year as the calendars show them.
        {u"kuunvaiheet", nullptr},
        // Text areas are marked for spelling after the first paint, which then waits for no checker.
        {u"oikoluku", &Ohjelma::vaiheOikoluku, true},
        // The tray icon is drawn after the first window.
        {u"dockajastin", &Ohjelma::vaiheDockajastin, true},
        {u"halytysajastin", &Ohjelma::vaiheHalytysajastin},
        {u"ilmoituskeskus", &Ohjelma::vaiheIlmoituskeskus},
        // The alarm check rebuilds the list itself when it ticks first, a second from now.
        {u"halytykset", &Ohjelma::vaiheHalytykset, true},
        // The calendars mark the memo notes when they are read.
        {u"muistiomerkinnat", &Ohjelma::vaiheMuistiomerkinnat, true},
        {u"tyopoytaajastimet", &Ohjelma::vaiheTyopoytaajastimet},
        {u"tyopoytaajastimen tila", &Ohjelma::vaiheTyopoytaajastimenTila},
        // The series-timer database, made with its table when missing (AvaaSarjaAjastinTietokanta),
        // after the first paint: its users open it themselves when it is not open yet.
        {u"sarjaajastintietokanta", &Ohjelma::vaiheSarjaajastintietokanta, true},
        // The day-picture database, after the first paint: its users open it themselves when it
        // is not open yet.
        {u"paivakuvatietokanta", &Ohjelma::vaihePaivakuvatietokanta, true},
        {u"paivakuvahakemisto", &Ohjelma::vaihePaivakuvahakemisto, true},
        {u"jarjestelmaversio", &Ohjelma::vaiheJarjestelmaversio},
        {u"fontit", &Ohjelma::vaiheFontit},
        {u"tulostuskansio", &Ohjelma::vaiheTulostuskansio},
        {u"ohjelmaajastin", &Ohjelma::vaiheOhjelmaajastin},
        {u"aloitusikkunat", &Ohjelma::vaiheAloitusikkunat},
    };
    platform::spelling::holdMarking(true);
    for (const Kaynnistysvaihe &vaihe : vaiheet) {
        if (vaihe.piirronJalkeen) {
            m_lykatyt.append(vaihe);
        } else {
            ajaVaihe(vaihe);
        }
    }
    lykkaaPiirronJalkeen();
}

namespace
{

// Waits for the first paint of any window, once.
class EnsimmainenPiirto : public QObject
{
public:
    EnsimmainenPiirto(QObject *parent, std::function<void()> piirretty)
        : QObject(parent)
        , m_piirretty(std::move(piirretty))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *olio, QEvent *tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::Paint && m_piirretty) {
            qApp->removeEventFilter(this);
            // After the paint under way has ended.
            QTimer::singleShot(0, parent(), std::exchange(m_piirretty, {}));
            deleteLater();
        }
        return QObject::eventFilter(olio, tapahtuma);
    }

private:
    std::function<void()> m_piirretty;
};

} // namespace

void Ohjelma::lykkaaPiirronJalkeen()
{
    if (m_lykatyt.isEmpty()) {
        return;
    }
    const auto aloita = [this] {
        if (!m_lykatytAlkaneet) {
            m_lykatytAlkaneet = true;
            ajaSeuraavaLykatty();
        }
    };
    const auto ikkunat = platform::Window::openWindows();
    if (std::none_of(ikkunat.cbegin(), ikkunat.cend(), [](const platform::Window *ikkuna) {
            return ikkuna->isVisible();
        })) {
        QTimer::singleShot(0, this, aloita);
        return;
    }
    new EnsimmainenPiirto(this, aloita);
    // A window that never paints (on no screen) holds nothing back for long.
    QTimer::singleShot(1000, this, aloita);
}

void Ohjelma::ajaSeuraavaLykatty()
{
    if (m_lykatyt.isEmpty()) {
        return;
    }
    ajaVaihe(m_lykatyt.takeFirst());
    if (!m_lykatyt.isEmpty()) {
        QTimer::singleShot(0, this, &Ohjelma::ajaSeuraavaLykatty);
        return;
    }
    // The to-do file is small and its read began steps ago: what it tells is in the notice.
    m_app.odotaTehtavienLukua();
    kerroKaynnistyksenIlmoitukset();
    if (m_tarkistusOdottaa) {
        QTimer::singleShot(0, this, &Ohjelma::tarkistaPaivitysTanaan);
    }
}

void Ohjelma::kerroKaynnistyksenIlmoitukset()
{
    if (!m_lykatytAlkaneet || !m_lykatyt.isEmpty() || !platform::dialogs::holdingNotices()) {
        return;
    }
    QWidget *yli = m_ensimmainenIkkuna;
    if (!yli || !yli->isVisible()) {
        const auto ikkunat = platform::Window::openWindows();
        const auto nakyva = std::ranges::find_if(ikkunat, [](const platform::Window *ikkuna) {
            return ikkuna->isVisible();
        });
        yli = nakyva != ikkunat.cend() ? *nakyva : nullptr;
    }
    platform::dialogs::showHeldNotices(yli);
    if (m_app.tapahtumavarasto.onKokonainen()) {
        platform::dialogs::releaseHeldNotices();
    }
}

void Ohjelma::ajaLykatytVaiheet()
{
    m_lykatytAlkaneet = true;
    while (!m_lykatyt.isEmpty()) {
        ajaVaihe(m_lykatyt.takeFirst());
    }
    // And what they read on threads is in.
    m_app.tapahtumavarasto.lueLoput();
    m_app.odotaTehtavienLukua();
    kerroKaynnistyksenIlmoitukset();
    if (m_tarkistusOdottaa) {
        tarkistaPaivitysTanaan();
    }
}

QString Ohjelma::vaiheValikot()
{
    MenuBar12::shared().buildItems();
    return {};
}

QString Ohjelma::vaiheIkkunavalikko()
{
    MenuBar12::shared().setWindowsMenu(u"WindowMenu"_s);
    rekisteroiValikot();
    return {};
}

void Ohjelma::kellonKuvat()
{
    if (!m_app.KelloTaulut[0].isNull()) {
        return;
    }
    static constexpr std::array<QStringView, 15> taulut = {u"KellotauluAraBernard12",
        u"KellotauluAraBernard6",
        u"KellotauluAraBernard4",
        u"KellotauluRoomalaiset12",
        u"KellotauluRoomalaiset4",
        u"KellotauluAraBernard12m",
        u"KellotauluAraBernard6m",
        u"KellotauluAraBernard4m",
        u"KellotauluRoomalaiset12m",
        u"KellotauluRoomalaiset4m",
        u"KellotauluAraBernard12v",
        u"KellotauluAraBernard6v",
        u"KellotauluAraBernard4v",
        u"KellotauluRoomalaiset12v",
        u"KellotauluRoomalaiset4v"};
    App &a = m_app;
    for (std::size_t i = 0; i < taulut.size(); ++i) {
        a.KelloTaulut[i] = kuva(taulut[i]);
    }
    a.KelloMinViisari = {kuva(u"MinuuttiviisariMusta"), kuva(u"MinuuttiviisariHarmaa")};
    a.KelloTunViisari = {kuva(u"TuntiviisariMusta"), kuva(u"TuntiviisariHarmaa")};
    a.KelloSekViisari = {kuva(u"SekuntiviisariSininen"), kuva(u"SekuntiviisariPunainen")};
}

QString Ohjelma::vaihePaikkakunnat()
{
    auringonnousu::an_asetaPaikkakunnat();
    return {};
}

QString Ohjelma::vaiheOletusvarit()
{
    // The day-entry toolbar's pictures wait for the first paint (vaihePaivittaistenKuvat).
    prefs::laita_oletusvariasetukset(m_app.viikkokalenteri, {});
    return {};
}

QString Ohjelma::vaihePaivittaistenKuvat()
{
    // A missing toolbar picture leaves its button blank, and start-up says so once.
    if (!prefs::laita_paivittaistenKuvat(m_app.viikkokalenteri, [this](QStringView nimi) {
            return kuva(nimi);
        })) {
        return text::t(u"globaalitTermit.NOE_vk_lov");
    }
    return {};
}

QString Ohjelma::vaiheMuutOletukset()
{
    MenuBar12::shared().afterItems([] {
        MenuBar12::shared().setVisible({u"ArkistoLuePaiviTapahtumat"_s}, false);
    });
    return {};
}

QString Ohjelma::vaiheNimipaivat()
{
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    return {};
}

QString Ohjelma::vaiheJuhlapaivat()
{
    nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
    return {};
}

QString Ohjelma::vaiheVaalipaivat()
{
    vaalimoduli::vaalitiedotLuoVaalipaivat();
    return {};
}

QString Ohjelma::vaiheAsetukset()
{
    const prefs::Lukutulos tulos = prefs::luePreferenssit(m_app);
    if (tulos.tila == prefs::Lukutulos::Tila::Lukematon) {
        kerroVaiheenVirhe(u"asetukset", platform::dialogs::fileNotice(u"preferenssimoduli.asetustiedostoLukematon", tulos.tiedosto));
        return {};
    }
    return prefs::lukuilmoitus(tulos);
}

std::pair<quint32, quint32> Ohjelma::aloitusikkunoidenPaivat(const QDate &tanaan)
{
    const QDate kuukausi(tanaan.year(), tanaan.month(), 1);
    const QDate alku = std::min(QDate(tanaan.year(), 1, 1), kuukausi.addMonths(-4));
    const QDate loppu = std::max(QDate(tanaan.year(), 12, 31), kuukausi.addMonths(5).addDays(-1));
    const auto avain = [](const QDate &paiva) {
        return quint32(paiva.year() * 10000 + paiva.month() * 100 + paiva.day());
    };
    return {avain(alku), avain(loppu)};
}

QString Ohjelma::vaihePaivittaisetTapahtumat()
{
    const auto [alku, loppu] = aloitusikkunoidenPaivat(platform::clock::today());
    if (!m_app.tapahtumavarasto.lueAluksi(alku, loppu)) {
        kerroVaiheenVirhe(u"paivittaiset tapahtumat", tapahtumiaEiLuettu());
    }
    return {};
}

QString Ohjelma::vaiheTapahtumienLoput()
{
    // A file that cannot be read then is told when the read ends (luettuKokonaan).
    m_app.tapahtumavarasto.lueLoputTaustalla();
    m_tapahtumaVahti = new platform::FileWatch(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), this);
    connect(m_tapahtumaVahti, &platform::FileWatch::changed, this, [this] {
        // The store's own writes change nothing here. A file that cannot be read then is told by
        // the next change, which is not written over it.
        m_app.tapahtumavarasto.otaTiedostonMuutokset();
    });
    return {};
}

QString Ohjelma::vaiheMerkkipaivat()
{
    m_merkkipaivaVahti = new platform::FileWatch(platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()), this);
    connect(m_merkkipaivaVahti, &platform::FileWatch::changed, this, [this] {
        m_app.merkkipaivat.otaTiedostonMuutokset();
    });
    if (!m_app.merkkipaivat.mpLueMerkkiPaivaTiedosto()) {
        kerroVaiheenVirhe(u"merkkipaivat",
            platform::dialogs::fileNotice(u"Ohjelma.kMerkkipaiviaEiLuettu", platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi())));
    }
    return {};
}

QString Ohjelma::vaiheErapaivat()
{
    lueErapaivat();
    // The companion program may write the due dates at any time.
    m_eraPaivaVahti = new platform::FileWatch(platform::folders::preferencesFile(store::erapaivienTiedosto()), this);
    connect(m_eraPaivaVahti, &platform::FileWatch::changed, this, &Ohjelma::lueErapaivat);
    return {};
}

void Ohjelma::lueErapaivat()
{
    if (store::haeErapaivat(m_app)) {
        m_erapaivatLukematta.over();
        return;
    }
    // Read again at every activation: told at the first, not at each.
    m_erapaivatLukematta.tell(platform::dialogs::fileNotice(u"Ohjelma.kErapaiviaEiLuettu", platform::folders::preferencesFile(store::erapaivienTiedosto())));
}

QString Ohjelma::vaiheErityispaivat()
{
    if (!store::haeErityisPaivat(m_app)) {
        kerroVaiheenVirhe(u"erityispaivat",
            platform::dialogs::fileNotice(u"Ohjelma.kErityispaiviaEiLuettu", platform::folders::preferencesFile(store::erityisPaivienTiedosto())));
    }
    return {};
}

QString Ohjelma::vaiheAikaseurannat()
{
    if (!aikaseuranta::haeAikaseurannat(m_app)) {
        kerroVaiheenVirhe(u"aikaseurannat", platform::dialogs::fileNotice(u"Ohjelma.kAikaseurantojaEiLuettu", aikaseuranta::tiedostonPolku()));
    }
    return {};
}

QString Ohjelma::vaiheOhjelmaavaukset()
{
    if (!ohjelmaavaukset::haeOhjelmaavauksetTiedot(m_app)) {
        kerroVaiheenVirhe(u"ohjelmaavaukset", platform::dialogs::fileNotice(u"Ohjelma.kAjastuksiaEiLuettu", ohjelmaavaukset::tiedostonPolku()));
    }
    return {};
}

QString Ohjelma::vaiheKalenterienTehtavat()
{
    m_app.luePaivittaisiinTuotavatTehtavatTaustalla([this](const App::TehtavienLuku &luku) {
        // A damaged file is told once and start-up goes on; the window's first save keeps a copy of it.
        kerroVaiheenVirhe(u"kalenterien tehtavat", luku.virhe);
        // One that taking over an earlier version's list wrote over was kept: said as the window says it.
        if (!luku.vahingoittunutKopio.isEmpty()) {
            platform::dialogs::tell({.title = u"ToDoWindow.kVahingoittunutSailytetty", .arguments = {luku.vahingoittunutKopio}});
        }
        kerroVaiheenVirhe(u"kalenterien tehtavat", luku.aiempiJatetty);
        if (!m_app.naytaToDoItems.isEmpty()) {
            paivitaTehtavienKalenterit();
        }
    });
    return {};
}

QString Ohjelma::vaiheAikaEro()
{
    m_app.aikaEro = icalajat::maaritaAikaEro(platform::clock::now());
    return {};
}

// A missing or unreadable file leaves the extras empty, without a word.
QString Ohjelma::vaiheSiirtoExtra()
{
    const std::optional<QString> teksti = platform::textfile::read(platform::folders::preferencesFile(siirtoextra::tiedostonNimi()));
    if (!teksti) {
        return {};
    }
    QStringList rivit;
    for (const QStringView rivi : platform::textfile::lines(QStringView(*teksti))) {
        rivit.append(rivi.toString());
    }
    const siirtoextra::Extrat extrat = siirtoextra::lue(rivit);
    if (extrat.nimi) {
        m_app.extraKalenterinNimi = *extrat.nimi;
    }
    if (extrat.syyt) {
        m_app.extraKalenterinSyyt = *extrat.syyt;
    }
    return {};
}

QString Ohjelma::vaiheMuistiomerkinnat()
{
    HaeMuistiomerkinnat();
    if (!m_app.muistiomerkinnat.isEmpty()) {
        paivitaTehtavienKalenterit();
    }
    return {};
}

QString Ohjelma::vaiheOikoluku()
{
    platform::spelling::holdMarking(false);
    return {};
}

QString Ohjelma::vaiheDockajastin()
{
    App &a = m_app;
    DockIkoniTimeri::Lahteet lahteet;
    lahteet.onkoArkipyha = [](const platform::Date &paiva) {
        return nimipaivatiedot::OnkoArkipyha(paiva);
    };
    lahteet.onkoTapahtumia = [&a](const platform::Date &paiva) {
        return !store::palautaPaivaTapahtumat(a, paiva, false, false, false, false, false).isEmpty();
    };
    lahteet.siirraKalenteriin = [this] {
        SiirratapahtumatiCalohjelmaanAutomaattisesti();
    };
    lahteet.kuva = [this](QStringView nimi) {
        return kuva(nimi);
    };
    DockIkoniAjastin = new DockIkoniTimeri(a, *m_tarjotin, std::move(lahteet), this);
    DockIkoniAjastin->start();
    // The program's icon where no picture can be drawn; the first picture comes before the tray
    // shows, so that the icon's July page never stands for today.
    m_tarjotin->setOwnIcon(dockikoni::ohjelmanKuvake());
    DockIkoniAjastin->piirraAluksi();
    m_tarjotin->show();
    return {};
}

QString Ohjelma::vaiheHalytysajastin()
{
    // Before the first tick, which may come before the list is built.
    m_app.HalytysTapahtumat.muistaAnnetut(platform::folders::supportFile(store::Halytykset::muistinNimi()));
    HalytysAjastin = new QTimer(this);
    HalytysAjastin->setInterval(1000);
    connect(HalytysAjastin, &QTimer::timeout, this, &Ohjelma::halytysTick);
    HalytysAjastin->start();
    return {};
}

QString Ohjelma::vaiheIlmoituskeskus()
{
    if (viikkokalenteri::onkoVuoriLeijona()) {
        NSUncm = new platform::Notifier(m_palvelut.ilmoituspalvelu, this);
        // The reminders come from the installed program's entry, with its own icon.
        const QString nimi = dockikoni::kuvakkeenNimi.toString();
        NSUncm->setSender({.desktopEntry = nimi, .iconName = nimi, .icon = dockikoni::kuvake(64)});
    }
    return {};
}

QString Ohjelma::vaiheHalytykset()
{
    // A store still reading the rest builds them when it is in, through its change.
    if (m_app.tapahtumavarasto.onKokonainen()) {
        m_app.HalytysTapahtumat.TeeHalytysTapahtumat(m_app.tapahtumavarasto);
    }
    return {};
}

QString Ohjelma::vaiheTyopoytaajastimet()
{
    TyopoytaKuvanTekoAjastin = new QTimer(this);
    TyopoytaKuvanTekoAjastin->setInterval(1000);
    connect(TyopoytaKuvanTekoAjastin, &QTimer::timeout, this, [this] {
        // The request is cleared before the check, so a failing check is not repeated every second.
        if (m_app.PaivitaTyopoydanTaustakalenteriHeti) {
            m_app.PaivitaTyopoydanTaustakalenteriHeti = false;
            TarkistaAutomaattinenTyopoytaKalenteri(true);
        } else if (m_app.TyopoydanTaustaKalenteri >= 1 && m_app.TyopoydanTaustakalenteriTaajuus > 0) {
            TarkistaAutomaattinenTyopoytaKalenteri(false);
        }
    });
    // Idle until the desktop-picture writer starts it.
    TeeViivastettyTaustakuva::Palvelut palvelut;
    palvelut.nykyinenKuva = [] {
        return platform::wallpaper::currentDesktopPicture();
    };
    const App &app = m_app;
    palvelut.teeTaustakuva = [&app] {
        return tyopoytakuva::TeeTaustakuva(app).ok;
    };
    palvelut.ymparistonSaato = [&app] {
        tyopoytakuva::TeeTaustakuva(app);
    };
    palvelut.loki = &tyopoytakuva::kirjaa;
    TeeTaustakuvaViivastetysti = new TeeViivastettyTaustakuva(tyopoytakuva::tiedosto(), std::move(palvelut), this);
    return {};
}

QString Ohjelma::vaiheTyopoytaajastimenTila()
{
    App &a = m_app;
    if (!a.TyopoytakuvantekoajastimenModeAsetettu) {
        if (a.TeeTyopoydanTaustakuvaAutomaattisesti) {
            TyopoytaKuvanTekoAjastin->start();
        } else {
            TyopoytaKuvanTekoAjastin->stop();
        }
        a.TyopoytakuvantekoajastimenModeAsetettu = true;
    }
    return {};
}

QString Ohjelma::vaiheSarjaajastintietokanta()
{
    AvaaSarjaAjastinTietokanta(m_app);
    return {};
}

QString Ohjelma::vaihePaivakuvatietokanta()
{
    if (m_app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty()) {
        AvaaPaivaTapahtumaKuvaTietokanta(m_app);
    }
    return {};
}

QString Ohjelma::vaihePaivakuvahakemisto()
{
    luoPaivaKuvaHakemistot(m_app);
    return {};
}

QString Ohjelma::vaiheJarjestelmaversio()
{
    const Info::VersionInfo versio = Info::OSVersionInfo();
    m_app.VersioMajor = versio.Major();
    m_app.VersioMinor = versio.Minor();
    return {};
}

QString Ohjelma::vaiheFontit()
{
    AktivoiFontitPTSans();
    return {};
}

QString Ohjelma::vaiheTulostuskansio()
{
    m_app.Temppikansio = TeeTaiAvaaPDFtempKansio();
    return {};
}

QString Ohjelma::vaiheOhjelmaajastin()
{
    OhjelmanKaynnistys = new QTimer(this);
    OhjelmanKaynnistys->setInterval(60000);
    connect(OhjelmanKaynnistys, &QTimer::timeout, this, &Ohjelma::ohjelmaAjastinTick);
    OhjelmanKaynnistys->start();
    return {};
}

QString Ohjelma::vaiheAloitusikkunat()
{
    jonoonAloitusikkunat();
    // The first window paints sooner on its own: the others open after its first paint, first of
    // all that waits for it, in their order, so that the last of them is still in front.
    while (!m_aloitusikkunat.isEmpty()) {
        if (m_aloitusikkunat.takeFirst()()) {
            m_ensimmainenIkkuna = platform::Window::openWindows().value(0);
            break;
        }
    }
    m_lykatyt.prepend({u"muut aloitusikkunat", &Ohjelma::vaiheMuutAloitusikkunat, true});
    return {};
}

QString Ohjelma::vaiheMuutAloitusikkunat()
{
    avaaJonossaOlevatAloitusikkunat();
    return {};
}

void Ohjelma::AvaaAlussaHalututIkkunat()
{
    jonoonAloitusikkunat();
    avaaJonossaOlevatAloitusikkunat();
}

void Ohjelma::avaaJonossaOlevatAloitusikkunat()
{
    while (!m_aloitusikkunat.isEmpty()) {
        m_aloitusikkunat.takeFirst()();
    }
}

void Ohjelma::jonoonAloitusikkunat()
{
    const App &a = m_app;
    QList<std::function<bool()>> &jono = m_aloitusikkunat;
    jono.clear();
    // Whether either calendar window opened; the planner is the fallback when neither did.
    auto kalenteri = std::make_shared<bool>(false);
    const auto avaa = [this](Ikkunalaji laji) {
        return [this, laji] {
            return avaaUusi(laji) != nullptr;
        };
    };
    // The memo window and the diary open on their files, as their menu items open them.
    const auto avaaTiedostolla = [this](void (Ohjelma::*avaaja)()) {
        return [this, avaaja] {
            const qsizetype ennen = platform::Window::openWindows().size();
            (this->*avaaja)();
            return platform::Window::openWindows().size() > ennen;
        };
    };
    const auto avaaKalenteri = [this, kalenteri](Ikkunalaji laji) {
        return [this, kalenteri, laji] {
            const bool avattu = avaaUusi(laji) != nullptr;
            *kalenteri = *kalenteri || avattu;
            return avattu;
        };
    };
    if (a.AvaaKaynnistettaessaPaivyri) {
        jono << avaaKalenteri(Ikkunalaji::PaivyriKalenteriIkkuna);
    }
    if (a.avaaKaynnistettaessaViikkokalenteri) {
        jono << avaaKalenteri(Ikkunalaji::IsoKalenteriIkkuna);
    }
    if (a.AvaaKaynnistettaessaVuosikalenteri) {
        jono << avaa(Ikkunalaji::Vuosikalenteri2);
    }
    if (a.AvaaKaynnistettaessaTehtavalista) {
        jono << [this] {
            return kaytaTaiAvaa(Ikkunalaji::ToDoWindow) != nullptr;
        };
    }
    if (a.AvaaKaynnistettaessaMuistio) {
        jono << avaaTiedostolla(&Ohjelma::AvaaMuistioIkkuna);
    }
    if (a.AvaaKaynnistettaessaKello) {
        jono << avaa(Ikkunalaji::KelloWindow);
    }
    if (a.AvaaKaynnistettaessaPaivakirja) {
        jono << avaaTiedostolla(&Ohjelma::AvaaPaivakirjaIkkuna);
    }
    if (a.AvaaKaynnistettaessaKuluvanajanseuranta) {
        jono << avaa(Ikkunalaji::WindowAjanSeuranta);
    }
    jono << [this, kalenteri] {
        return !*kalenteri && avaaPaikalleen();
    };
}

bool Ohjelma::avaaPaikalleen()
{
    return avaaUusi(Ikkunalaji::PaivyriKalenteriIkkuna) != nullptr;
}

QString Ohjelma::OrveliaAppSupportKansio()
{
    return kansio({u"norrvik"_s, u"Orvelia"_s});
}

QString Ohjelma::TeeTaiAvaaPDFtempKansio()
{
    return kansio({u"norrvik"_s, u"Tulosta kuukausikalenteri"_s, u"Muunnos"_s});
}

void Ohjelma::AktivoiFontitPTSans()
{
    const QString resurssit = platform::launch::resourceFolder();
    if (resurssit.isEmpty()) {
        return;
    }
    const auto aktivoi = [&resurssit](const QString &nimi) {
        const QString polku = resurssit + u'/' + nimi;
        if (!QFileInfo::exists(polku)) {
            return false;
        }
        // For this program only; a font that will not load is passed over. Read as every file is:
        // the font database would wait for good at a FIFO.
        const std::optional<QByteArray> fontti = platform::textfile::readBytes(polku);
        if (!fontti || QFontDatabase::addApplicationFontFromData(*fontti) < 0) {
            qCWarning(lcOhjelma) << "cannot load the font" << polku;
        }
        return true;
    };
    aktivoi(u"PTSans.ttc"_s);
    // The last three are tried only when the second is there.
    if (!aktivoi(u"MarckScript-Regular.ttf"_s)) {
        return;
    }
    aktivoi(u"KuunVaiheet-Regular.otf"_s);
    aktivoi(u"wallington-pro.otf"_s);
    aktivoi(u"Garineldo.otf"_s);
}

// Events ----------------------------------------------------------------------------------------

void Ohjelma::Event_Activate()
{
    if (!m_app.naytaPaivaysDockIkonissa && DockIkoniAjastin) {
        DockIkoniAjastin->piirraDockIkoniSilmat(0);
    }
    if (m_app.eraPaivatOnHaettavissa) {
        lueErapaivat();
    }
    m_app.ohjelmaOnAktiivinen = true;
    // An activation during start-up checks once the start-up is over.
    if (!m_lykatyt.isEmpty()) {
        m_tarkistusOdottaa = true;
    } else {
        tarkistaPaivitysTanaan();
    }
}

void Ohjelma::tarkistaPaivitysTanaan()
{
    m_tarkistusOdottaa = false;
    if (platform::Date::now().sqlDate() != m_app.PaivitysTarkistus) {
        PaivitaOrvelia(false);
    }
}

void Ohjelma::Event_Deactivate()
{
    if (!m_app.naytaPaivaysDockIkonissa && DockIkoniAjastin) {
        DockIkoniAjastin->piirraDockIkoniSilmat(1);
    }
    m_app.ohjelmaOnAktiivinen = false;
}

void Ohjelma::tallennaVastaamatta()
{
    platform::dialogs::setUnanswered();
    const auto ikkunat = platform::Window::openWindows();
    // No view hears of a change: what it would show again could size, move or paint a window,
    // each an X call on the lost display. The stores write all the same.
    std::vector<QSignalBlocker> estot;
    estot.reserve(std::size_t(ikkunat.size()) + 3);
    for (QObject *lahettaja : std::initializer_list<QObject *> {&m_app, &m_app.tapahtumavarasto, &m_app.merkkipaivat}) {
        estot.emplace_back(lahettaja);
    }
    for (platform::Window *ikkuna : ikkunat) {
        estot.emplace_back(ikkuna);
    }
    for (platform::Window *ikkuna : ikkunat) {
        ikkuna->storeUnanswered();
    }
    tallennaLopuksi();
}

bool Ohjelma::Event_Close()
{
    // A quit during start-up tells what the start refused before what the quit cannot save.
    platform::dialogs::releaseHeldNotices();
    const bool tallessa = tallennaLopuksi();
    m_tarjotin->reset();
    return tallessa;
}

bool Ohjelma::tallennaLopuksi()
{
    delete UpdateInitiater;
    UpdateInitiater = nullptr;

    m_app.lopetuksenTallennus = true;
    // The quit ends the imports still running or waiting, before anything is saved, so that none
    // reaches the store after it; their files are named below, for the user to give them again.
    QStringList tuomatta;
    if (m_kalenterituonnit) {
        tuomatta = m_kalenterituonnit->tuomatta();
        delete m_kalenterituonnit;
        m_kalenterituonnit = nullptr;
    }
    // Every save is tried, whatever became of the ones before it. The last store change being
    // written reaches the disk before the program goes, and a change of it or of the recurring
    // days whose write failed is written again, for the disk may have room by now.
    QStringList epaonnistuneet;
    // What stands at a file's name where it is no file is said under the list, as every refusal is.
    QStringList syyt;
    const auto tallentamatta = [&epaonnistuneet, &syyt](QStringView mita, const QString &tiedosto) {
        epaonnistuneet << text::t(mita, {QDir::toNativeSeparators(tiedosto)});
        if (const std::optional<platform::regularfile::Refusal> paikalla = platform::regularfile::refusal(tiedosto)) {
            syyt << platform::regularfile::explanation(*paikalla);
        }
    };
    if (!m_app.tapahtumavarasto.tallennaLopuksi()) {
        tallentamatta(u"Ohjelma.kTallentamattaTapahtumat", platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()));
    }
    if (!m_app.merkkipaivat.tallennaLopuksi()) {
        tallentamatta(u"Ohjelma.kTallentamattaMerkkipaivat", platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()));
    }
    if (m_app.erityisPaivatKirjoittamatta && !store::tallennaErityisPaivat(m_app)) {
        tallentamatta(u"Ohjelma.kTallentamattaErityispaivat", platform::folders::preferencesFile(store::erityisPaivienTiedosto()));
    }
    if (!aikaseuranta::tallennaAikaseurannat(m_app)) {
        tallentamatta(u"Ohjelma.kTallentamattaAikaseurannat", aikaseuranta::tiedostonPolku());
    }
    if (!ohjelmaavaukset::tallennaOhjelmakaynnistykset(m_app)) {
        tallentamatta(u"Ohjelma.kTallentamattaAjastukset", ohjelmaavaukset::tiedostonPolku());
    }
    // Another program's text found in place of the settings is kept beside them, and told.
    QString asetusilmoitus;
    if (!prefs::talletapreferenssit(m_app, &asetusilmoitus)) {
        tallentamatta(u"Ohjelma.kTallentamattaAsetukset", platform::folders::preferencesFile(u"Orvelia7Pref"_s));
    }
    if (!asetusilmoitus.isEmpty()) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {asetusilmoitus}, .icon = platform::dialogs::Icon::Caution});
    }
    if (!tuomatta.isEmpty()) {
        for (QString &tiedosto : tuomatta) {
            tiedosto = QDir::toNativeSeparators(tiedosto);
        }
        epaonnistuneet << text::t(tuomatta.size() == 1 ? u"Ohjelma.kTallentamattaKalenteritiedosto" : u"Ohjelma.kTallentamattaKalenteritiedostot",
            {tuomatta.join(u", "_s)});
    }
    if (epaonnistuneet.isEmpty()) {
        return true;
    }
    QString jai = text::t(u"Ohjelma.kTallentamattaJai", {epaonnistuneet.join(u", "_s)});
    for (const QString &syy : std::as_const(syyt)) {
        jai += u"\n\n"_s + syy;
    }
    platform::dialogs::tell({.title = u"Ohjelma.kKaikkeaEiTallennettu", .text = u"dialogs.kTeksti", .arguments = {jai}, .icon = platform::dialogs::Icon::Stop});
    return false;
}

void Ohjelma::kirjanpitoViesti(const QString &parametri)
{
    if (parametri.compare(u"kirjanpito"_s, Qt::CaseInsensitive) == 0) {
        lueErapaivat();
    }
}

void Ohjelma::uudelleenAvaus(const platform::activation::Token &token)
{
    platform::Window *edessa = nullptr;
    const auto ikkunat = platform::Window::openWindows();
    for (platform::Window *ikkuna : ikkunat) {
        if (ikkuna->isVisible()) {
            edessa = ikkuna;
            break;
        }
    }
    if (!edessa && m_app.avaaKaynnistettaessaViikkokalenteri) {
        edessa = avaaUusi(Ikkunalaji::IsoKalenteriIkkuna);
    }
    if (!edessa) {
        edessa = avaaUusi(Ikkunalaji::PaivyriKalenteriIkkuna);
    }
    // The frontmost window comes forward with the launcher's token, which also ends its busy cursor.
    platform::activation::bringForward(edessa, token);
}

bool Ohjelma::viimeinenIkkunaSuljettu()
{
    if (m_lopetetaan) {
        return true;
    }
    if (m_vaihdetaan) {
        *m_vaihdetaan = true;
        return false;
    }
    if (m_tarjotin->inTray()) {
        return false;
    }
    if (!m_app.halytysOnPaalla) {
        return true;
    }
    if (!m_taustallaKerrottu && NSUncm) {
        m_taustallaKerrottu = true;
        NSUncm->notify({.title = text::t(u"Ohjelma.kKaynnissaMuistutuksille"), .text = text::t(u"Ohjelma.kKaynnissaMuistutuksilleSelitys")}, {});
    }
    return false;
}

void Ohjelma::ikkunatSuljettu()
{
    if (viimeinenIkkunaSuljettu()) {
        QCoreApplication::quit();
    }
}

void Ohjelma::lopettaen(const std::function<void()> &lopetus)
{
    const QScopedValueRollback lopetetaan(m_lopetetaan, true);
    lopetus();
}

void Ohjelma::vaihtaen(const std::function<void()> &vaihto)
{
    bool viimeinenSuljettiin = false;
    {
        const QScopedValueRollback vaihdetaan(m_vaihdetaan, &viimeinenSuljettiin);
        vaihto();
    }
    // The new window did not come (none could be made): the last close counts after all.
    const auto ikkunat = platform::Window::openWindows();
    if (viimeinenSuljettiin && std::ranges::none_of(ikkunat, &QWidget::isVisible)) {
        ikkunatSuljettu();
    }
}

void Ohjelma::Event_OpenDocument(const QStringList &tiedostot)
{
    // A document's window comes in front of the start windows, as when they all opened at once.
    avaaJonossaOlevatAloitusikkunat();
    for (const QString &tiedosto : tiedostot) {
        if (QFileInfo(tiedosto).isDir() || platform::filetypes::typeOf(tiedosto) != u"icaltiedosto"_s) {
            continue;
        }
        tuoKalenteri(tiedosto);
    }
}

void Ohjelma::tuoKalenteri(const QString &tiedosto)
{
    kalenterituonnit().tuo(tiedosto);
}

Kalenterituonnit &Ohjelma::kalenterituonnit()
{
    if (!m_kalenterituonnit) {
        m_kalenterituonnit = new Kalenterituonnit(m_app, this);
    }
    return *m_kalenterituonnit;
}

void Ohjelma::Event_AppearanceChanged()
{
    Q_EMIT m_app.ulkoasuMuuttui();
}

// Reminders -------------------------------------------------------------------------------------

void Ohjelma::TeeHalytys(const KalenteriAlarmLuokka &halytys)
{
    auto ikkuna = [this, aika = halytys.Aloitusaika, teksti = halytys.summarySyote, aani = halytys.AaniHalytysPaalla] {
        auto *w = new muistutus;
        w->kloaika->setText(aika);
        w->tapahtuma->setText(teksti);
        w->annaAani = aani;
        nayta(w);
        Q_EMIT muistutusIkkunaAvattu(w);
    };
    if (!viikkokalenteri::onkoVuoriLeijona() || !NSUncm) {
        ikkuna();
        return;
    }
    NSUncm->notify(Create(halytys), ikkuna, [aani = halytys.AaniHalytysPaalla](uint) {
        if (aani) {
            platform::sound::beep();
        }
    });
}

void Ohjelma::halytysTick()
{
    if (!m_app.halytysOnPaalla) {
        return;
    }
    m_app.HalytysTapahtumat.laskeHalytysHetki(m_app.tapahtumavarasto, [this](const KalenteriAlarmLuokka &halytys) {
        TeeHalytys(halytys);
    });
}

void Ohjelma::ohjelmaAjastinTick()
{
    // A failed write is told at quit, when the list is saved again.
    kerroEpaonnistuneet(ohjelmaavaukset::ajastinTick(m_app, jarjestelmanAvaaja()).epaonnistuneet);
}

// Update check ----------------------------------------------------------------------------------

void Ohjelma::PaivitaOrvelia(bool pyydetty)
{
    const platform::Date nyt = platform::Date::now();
    if (!pyydetty) {
        // Today's automatic check is decided now, whatever the settings say.
        m_app.PaivitysTarkistus = nyt.sqlDate();
        if (!m_app.tarkistaUusiVersio) {
            return;
        }
        static constexpr std::array<qint64, 3> valit = {7, 30, 91}; // days: weekly, monthly, every third month
        const qint64 valinta = m_app.tarkistauusiVersioi;
        const qint64 paivia = valinta >= 0 && valinta < qint64(valit.size()) ? valit[std::size_t(valinta)] : valit[1];
        if (m_app.tarkistaUusiVersiod > 0 && double(nyt.totalSeconds()) - m_app.tarkistaUusiVersiod < double(paivia * 86400)) {
            return;
        }
    }
    if (UpdateInitiater && UpdateInitiater->running()) {
        return;
    }
    m_app.PaivitysTarkistus = nyt.sqlDate();
    if (!UpdateInitiater) {
        UpdateInitiater = new platform::update::Checker(this);
    }
    disconnect(UpdateInitiater, nullptr, this, nullptr);
    connect(UpdateInitiater, &platform::update::Checker::finished, this, [this, pyydetty](const platform::update::Result &tulos) {
        paivitysValmis(pyydetty, tulos);
    });
    UpdateInitiater->check(m_app.paivitysOsoite, QByteArray::fromHex(m_app.ServerPublicRSAKey.toLatin1()), QStringLiteral(ORVELIA_VERSION));
}

void Ohjelma::paivitysValmis(bool pyydetty, const platform::update::Result &tulos)
{
    using platform::update::Outcome;
    if (tulos.outcome != Outcome::Failed) {
        m_app.tarkistaUusiVersiod = double(platform::Date::now().totalSeconds());
    }
    switch (tulos.outcome) {
    case Outcome::NewVersion: {
        vaihtaen([this, &tulos] {
            const auto vanhat = platform::Window::openWindowsOf<paivitysikkuna>();
            for (paivitysikkuna *vanha : vanhat) {
                vanha->close();
            }
            nayta(new paivitysikkuna(m_app, tulos.version, tulos.page, tulos.notes));
        });
        break;
    }
    case Outcome::UpToDate:
        if (pyydetty) {
            platform::dialogs::tell({.title = u"globaalitTermit.Paivityksia_ei_ole_saata",
                .text = u"globaalitTermit.Orveliasta_on_kaytossa_u",
                .icon = platform::dialogs::Icon::Caution});
        }
        break;
    case Outcome::Failed:
        if (pyydetty) {
            platform::dialogs::tell(
                {.title = u"Ohjelma.kPaivitystenTarkistusEpaonnistui", .text = u"Ohjelma.kPaivitystietojaEiSaatu", .icon = platform::dialogs::Icon::Caution});
        }
        break;
    }
}

#include "moc_ohjelma.cpp"
