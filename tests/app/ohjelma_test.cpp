#include "app/ohjelma.h"

#include "almanac/nimipaivatiedot.h"
#include "almanac/viikkokalenteri.h"
#include "app/aboutikkuna.h"
#include "app/dockikoni.h"
#include "app/dockikonitimeri.h"
#include "app/kalenterituonnit.h"
#include "app/muistutus.h"
#include "app/myapplicationdelegate.h"
#include "app/paivitysikkuna.h"
#include "canvases/kuukausikangas.h"
#include "canvases/paivatapahtumacanvas.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "canvases/syotauusiinfo.h"
#include "canvases/tekstikangas.h"
#include "canvases/valokuvakangas.h"
#include "common/fifo.h"
#include "common/foreignwords.h"
#include "common/menusinsight.h"
#include "common/otherprogram.h"
#include "common/pdftext.h"
#include "common/notificationimage.h"
#include "common/printers.h"
#include "common/refusal.h"
#include "common/screenarea.h"
#include "common/testhome.h"
#include "common/updateserver.h"
#include "common/wait.h"
#include "common/writegate.h"
#include "notes/muistiotietokanta.h"
#include "notes/paivakirjatietokanta.h"
#include "platform/calendarstore.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/launch.h"
#include "platform/regularfile.h"
#include "platform/rtf.h"
#include "platform/sound.h"
#include "platform/textfile.h"
#include "platform/tray.h"
#include "platform/wallpaper.h"
#include "prefs/preferences.h"
#include "settings/asetukset.h"
#include "state/aikaseuranta.h"
#include "state/ajastuskaynnistysluokka.h"
#include "state/erityispaivat.h"
#include "state/tarvolakyselyt.h"
#include "state/tehtavalista.h"
#include "store/halytykset.h"
#include "text/catalog.h"
#include "tools/isotnumerotikkunaaikaseurannalle.h"
#include "tools/ohjelmaavaukset.h"
#include "tools/tekstinayttokangas.h"
#include "tools/windowajanseuranta.h"
#include "ui/menubar12.h"
#include "windows/etsinimipaiva.h"
#include "windows/etsipaivittaistapahtumaikkuna.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/juhlapaivalistaikkuna.h"
#include "windows/merkkipaivat.h"
#include "windows/paivyrikalenteriikkuna.h"
#include "windows/seinakalenteriikkuna.h"
#include "windows/seinakuvakalenteriikkuna.h"
#include "windows/tapahtumalisays.h"
#include "windows/tyopoytakuva.h"
#include "windows/varoitus.h"
#include "windows/viivastettytaustakuva.h"
#include "windows/vuosikale.h"
#include "windows/vuosikalenteri2.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDBusConnection>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;
using testing_support::waitFor;

// Windows of other parts of the program, as the application core knows them: by class name.
namespace testi
{
class PaivyriKalenteriIkkuna : public platform::Window
{
    Q_OBJECT
public:
    PaivyriKalenteriIkkuna() = default;
    // Follows the appearance as the program's windows do.
    explicit PaivyriKalenteriIkkuna(App &app)
    {
        connect(&app, &App::ulkoasuMuuttui, this, &PaivyriKalenteriIkkuna::modePaivitys);
    }
    int paivitykset = 0;
    void modePaivitys()
    {
        ++paivitykset;
    }
};
class IsoKalenteriIkkuna : public platform::Window
{
    Q_OBJECT
public:
    int paivitykset = 0;
    Q_INVOKABLE void modePaivitys()
    {
        ++paivitykset;
    }
};
class muistioikkuna : public platform::Window
{
    Q_OBJECT
public:
    muistioikkuna() = default;
    explicit muistioikkuna(App &app)
    {
        connect(&app, &App::ulkoasuMuuttui, this, &muistioikkuna::ModePaivitys);
    }
    int paivitykset = 0;
    void ModePaivitys()
    {
        ++paivitykset;
    }
};
class EtsiNimiPaiva : public platform::Window
{
    Q_OBJECT
public:
    EtsiNimiPaiva()
    {
        setWindowTitle(u"Etsi nimipäivä"_s);
    }
};
class KelloWindow : public platform::Window
{
    Q_OBJECT
};
class SarjaAjastinIkkuna : public platform::Window
{
    Q_OBJECT
};
class PaivastaPaivaanIkkuna : public platform::Window
{
    Q_OBJECT
public:
    PaivastaPaivaanIkkuna()
    {
        paiva = new QLineEdit(content());
        paiva->setObjectName(u"paiva0"_s);
    }
    QLineEdit *paiva;
};
} // namespace testi

namespace
{

// Dialogs, beeps and launches as the user would meet them, without showing anything.
struct Ymparisto {
    Ymparisto()
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            selitykset << m.explanation;
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([this] {
            ++piippaukset;
        });
        platform::launch::setHandler([this](const platform::launch::Request &r) {
            avatut << r.url;
            return true;
        });
    }
    ~Ymparisto()
    {
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
        platform::launch::setHandler({});
        platform::clock::setNow({});
    }
    void kello(const QDateTime &nyt)
    {
        platform::clock::setNow([nyt] {
            return nyt;
        });
    }
    QStringList viestit;
    QStringList selitykset;
    int piippaukset = 0;
    QList<QUrl> avatut;
};

Ohjelma::Palvelut testipalvelut(const QString &ilmoituspalvelu = u"fi.norrvik.OrveliaTest.NoNotifications"_s)
{
    Ohjelma::Palvelut palvelut = Ohjelma::oletuspalvelut();
    palvelut.ilmoituspalvelu = ilmoituspalvelu;
    return palvelut;
}

template<class T>
void tehdas(Ohjelma &ohjelma, Ikkunalaji laji)
{
    ohjelma.asetaIkkunatehdas(laji, [] {
        return new T;
    });
}

template<class T>
qsizetype montako()
{
    return platform::Window::openWindowsOf<T>().size();
}

void kirjoita(const QString &polku, const QString &teksti)
{
    ASSERT_TRUE(platform::textfile::write(polku, teksti));
}

// The steps that run before the first window is painted, in their order…
const QStringList valittomatVaiheet = {
    u"ikkunavalikko"_s,
    u"kellon ulkoasu"_s,
    u"oletukset"_s,
    u"paikkakunnat"_s,
    u"nayttooletukset"_s,
    u"oletusvarit"_s,
    u"muut oletukset"_s,
    u"nimipaivat"_s,
    u"juhlapaivat"_s,
    u"vaalipaivat"_s,
    u"liput"_s,
    u"lisaoletukset"_s,
    u"asetukset"_s,
    u"aikaero"_s,
    u"paivittaiset tapahtumat"_s,
    u"merkkipaivat"_s,
    u"erapaivat"_s,
    u"erityispaivat"_s,
    u"aikaseurannat"_s,
    u"ohjelmaavaukset"_s,
    u"siirtoextra"_s,
    u"kuunvaiheet"_s,
    u"halytysajastin"_s,
    u"ilmoituskeskus"_s,
    u"tyopoytaajastimet"_s,
    u"tyopoytaajastimen tila"_s,
    u"jarjestelmaversio"_s,
    u"fontit"_s,
    u"tulostuskansio"_s,
    u"ohjelmaajastin"_s,
    u"aloitusikkunat"_s,
};

// …and those that wait for it, in theirs.
const QStringList kaikkiVaiheet = valittomatVaiheet
    + QStringList {
        u"muut aloitusikkunat"_s,
        u"valikot"_s,
        u"paivittaisten kuvat"_s,
        u"tapahtumien loput"_s,
        u"kalenterien tehtavat"_s,
        u"oikoluku"_s,
        u"dockajastin"_s,
        u"halytykset"_s,
        u"muistiomerkinnat"_s,
        u"sarjaajastintietokanta"_s,
        u"paivakuvatietokanta"_s,
        u"paivakuvahakemisto"_s,
    };

} // namespace

// Start-up and quitting -------------------------------------------------------------------------

TEST(Ohjelma, WithNoFilesAtAllItStartsAndQuitsWritingThePreferences)
{
    Ymparisto ymparisto;
    const QString asetukset = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    ASSERT_FALSE(QFile::exists(asetukset));
    {
        Ohjelma ohjelma(testipalvelut());
        ohjelma.Event_Open();
        EXPECT_EQ(ohjelma.kaynnistysvaiheet(), valittomatVaiheet);
        // What the first window does not need comes after its first paint, by itself.
        EXPECT_FALSE(ohjelma.DockIkoniAjastin);
        // The tray icon's timer as its step starts it: its first tick, a second later, sets the
        // interval of the later ones, and a busy machine can take that long for the rest.
        std::optional<int> dockinEnsimmainenVali;
        QElapsedTimer odotus;
        odotus.start();
        while (ohjelma.kaynnistysvaiheet().size() < kaikkiVaiheet.size() && odotus.elapsed() < 60'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (ohjelma.DockIkoniAjastin && !dockinEnsimmainenVali) {
                dockinEnsimmainenVali = ohjelma.DockIkoniAjastin->interval();
            }
        }
        EXPECT_EQ(ohjelma.kaynnistysvaiheet(), kaikkiVaiheet);

        // Folders, the day-picture database and a usable window.
        const QString data = testing_support::home() + u"/data/norrvik/"_s;
        EXPECT_TRUE(QFileInfo(data + u"Orvelia"_s).isDir());
        EXPECT_TRUE(QFileInfo(data + u"Tulosta kuukausikalenteri/Muunnos"_s).isDir());
        EXPECT_EQ(ohjelma.app().Temppikansio, data + u"Tulosta kuukausikalenteri/Muunnos"_s);
        EXPECT_EQ(ohjelma.app().PaivaTapahtumaKuvaTietokantaTiedosto, data + u"Orvelia/OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb"_s);
        EXPECT_TRUE(tarvolaKyselyt::taulunSarakkeet(ohjelma.app().PaivaTapahtumaKuvaTietokantaTiedosto, u"kuvat"));
        ASSERT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
        EXPECT_TRUE(platform::Window::frontmostOf<::PaivyriKalenteriIkkuna>()->isVisible());
        platform::Window::frontmostOf<::PaivyriKalenteriIkkuna>()->grab().save(testing_support::outputDir() + u"/start-window.png"_s);
        // The clock pictures wait for the first clock.
        EXPECT_TRUE(ohjelma.app().KelloTaulut[14].isNull());
        ohjelma.kellonKuvat();
        EXPECT_FALSE(ohjelma.app().KelloTaulut[14].isNull());
        EXPECT_FALSE(ohjelma.app().KelloSekViisari[1].isNull());

        // The timers of the start-up.
        ASSERT_TRUE(ohjelma.DockIkoniAjastin && ohjelma.HalytysAjastin && ohjelma.TyopoytaKuvanTekoAjastin && ohjelma.OhjelmanKaynnistys);
        EXPECT_TRUE(ohjelma.DockIkoniAjastin->isActive());
        EXPECT_EQ(dockinEnsimmainenVali, 1000);
        EXPECT_TRUE(ohjelma.HalytysAjastin->isActive());
        EXPECT_EQ(ohjelma.HalytysAjastin->interval(), 1000);
        EXPECT_FALSE(ohjelma.TyopoytaKuvanTekoAjastin->isActive()); // the automatic desktop picture is off
        EXPECT_EQ(ohjelma.TyopoytaKuvanTekoAjastin->interval(), 1000);
        EXPECT_FALSE(ohjelma.TeeTaustakuvaViivastetysti->isActive());
        EXPECT_TRUE(ohjelma.OhjelmanKaynnistys->isActive());
        EXPECT_EQ(ohjelma.OhjelmanKaynnistys->interval(), 60000);
        EXPECT_TRUE(ohjelma.app().TyopoytakuvantekoajastimenModeAsetettu);

        // The defaults a new user sees.
        EXPECT_TRUE(ohjelma.app().halytysOnPaalla);
        EXPECT_EQ(ohjelma.app().pre_an_rivi, 42);
        EXPECT_EQ(ohjelma.app().Viikkokalenteri_paivittais_AikaAlkaa, 8);
        EXPECT_EQ(ohjelma.app().VersioMajor, 14);
        EXPECT_TRUE(MenuBar12::shared().applicationHandlers().handles(u"AppleOhjelmasta"_s));

        EXPECT_TRUE(ohjelma.Event_Close());
    }
    const auto teksti = platform::textfile::read(asetukset);
    ASSERT_TRUE(teksti);
    EXPECT_TRUE(teksti->startsWith(u"Orvelia7Pref,"_s));
    EXPECT_TRUE(ymparisto.viestit.isEmpty()) << ymparisto.viestit.join(u" | "_s).toStdString();
}

// A step that fails with an exception is told once; the steps after it run all the same.
TEST(Ohjelma, AStartUpStepThatThrowsIsToldAndTheRestRuns)
{
    Ymparisto ymparisto;
    Ohjelma::Palvelut palvelut = testipalvelut();
    palvelut.kuva = [](QStringView nimi) -> QImage {
        if (nimi == u"paivittaisaikataulu42x") {
            throw std::runtime_error("kuvaa ei saatu");
        }
        return {};
    };
    Ohjelma ohjelma(palvelut);
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    EXPECT_EQ(ohjelma.kaynnistysvaiheet(), kaikkiVaiheet);
    EXPECT_EQ(ymparisto.viestit, QStringList {u"Muu apop 1"_s});
    EXPECT_EQ(ymparisto.selitykset, QStringList {u"std::runtime_error: kuvaa ei saatu\n\nLähde: käynnistysvaihe ”paivittaisten kuvat”"_s});
    EXPECT_TRUE(ohjelma.HalytysAjastin && ohjelma.OhjelmanKaynnistys);
    EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
}

TEST(Ohjelma, DefaultsComeBeforeThePreferencesWhichOverrideThem)
{
    Ymparisto ymparisto;
    // "paivita" turns the automatic update check off; the damaged records are passed over.
    kirjoita(platform::folders::preferencesFile(u"Orvelia7Pref"_s),
        u"Orvelia7Pref,1</tqvOrveliaPref>paivita,0</tqvOrveliaPref>pre_an_rivi,xyz</tqvOrveliaPref>\u0001\uFFFD garbage"
        u"</tqvOrveliaPref>ilman pilkkua</tqvOrveliaPref>"_s);
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    EXPECT_EQ(ohjelma.kaynnistysvaiheet(), valittomatVaiheet);
    EXPECT_FALSE(ohjelma.app().tarkistaUusiVersio);
    EXPECT_EQ(ohjelma.app().Viikkokalenteri_paivittais_AikaAlkaa, 8);
    EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
    EXPECT_TRUE(ymparisto.viestit.isEmpty());
}

TEST(Ohjelma, StartUpLeavesTheDefaultsToAppAndSetsNoneAgain)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    App &a = ohjelma.app();
    // Values that no preferences file gives: only a start-up that set its defaults again would change them.
    a.viikkojakaja = 200;
    a.HarmaaKuuntila = false;
    a.KellonPohjaVari = QColor(Qt::blue);
    a.munakellonAani = 40;
    ohjelma.Event_Open();
    EXPECT_EQ(ohjelma.kaynnistysvaiheet(), valittomatVaiheet);
    EXPECT_EQ(a.viikkojakaja, 200);
    EXPECT_FALSE(a.HarmaaKuuntila);
    EXPECT_EQ(a.KellonPohjaVari, QColor(Qt::blue));
    EXPECT_EQ(a.munakellonAani, 40);
    EXPECT_TRUE(ymparisto.viestit.isEmpty());
}

TEST(Ohjelma, AnUnreadablePreferencesFileIsReportedOnceTheRestRunsAndNothingOverwritesIt)
{
    Ymparisto ymparisto;
    const QString asetukset = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    ASSERT_TRUE(QDir().mkpath(asetukset)); // a folder where the file should be cannot be read
    // The daily events are still read.
    kirjoita(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), u"20250305¶Tänään¶"_s);
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();

    EXPECT_EQ(ohjelma.kaynnistysvaiheet(), valittomatVaiheet);
    // Told once the first window stands.
    EXPECT_TRUE(ymparisto.viestit.isEmpty());
    ohjelma.ajaLykatytVaiheet();
    ASSERT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_TRUE(ymparisto.viestit[0].startsWith(u"Asetustiedostoa ei voitu lukea."_s));
    EXPECT_FALSE(ohjelma.app().tapahtumavarasto.onTyhja());
    EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
    EXPECT_TRUE(ohjelma.HalytysAjastin && ohjelma.HalytysAjastin->isActive());

    EXPECT_TRUE(ohjelma.Event_Close());
    EXPECT_TRUE(QFileInfo(asetukset).isDir());
    EXPECT_EQ(ymparisto.viestit.size(), 1);
}

TEST(Ohjelma, RecurringDaysAreReadAtStartUpAndAnUnreadableFileIsReportedOnce)
{
    const QString tiedosto = platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi());
    {
        Ymparisto ymparisto;
        ASSERT_TRUE(platform::textfile::writeBytes(tiedosto, QByteArray("1224\tB\r0105\tA")));
        Ohjelma ohjelma(testipalvelut());
        ohjelma.Event_Open();
        EXPECT_EQ(ohjelma.app().merkkipaivat.mpMerkkiPaivat(1, 5, true), u"A"_s);
        // The calendars reach them through the store's sources.
        EXPECT_EQ(ohjelma.app().tapahtumavarasto.lahteet.merkkiPaivat(12, 24), u"1224\tB"_s);
        EXPECT_TRUE(ymparisto.viestit.isEmpty());
        EXPECT_TRUE(ohjelma.Event_Close());
    }
    ASSERT_TRUE(QFile::remove(tiedosto));
    ASSERT_TRUE(QDir().mkpath(tiedosto)); // a folder where the file should be cannot be read
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    EXPECT_EQ(ohjelma.kaynnistysvaiheet(), valittomatVaiheet);
    EXPECT_TRUE(ymparisto.viestit.isEmpty());
    ohjelma.ajaLykatytVaiheet();
    ASSERT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_TRUE(ymparisto.viestit[0].startsWith(u"Toistuvien merkkipäivien tiedostoa ei voitu lukea."_s));
    EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
    EXPECT_TRUE(ohjelma.Event_Close());
}

TEST(Ohjelma, AStoreThatCannotBeReadAtStartUpIsToldByItsName)
{
    const QString tapahtumat = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    const QString merkkipaivat = platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi());
    const QString asetukset = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const struct {
        const char *nimi;
        QString tiedosto;
    } tapaukset[] = {
        {"daily events", tapahtumat},
        {"recurring days", merkkipaivat},
        {"tracked moments", aikaseuranta::tiedostonPolku()},
        {"scheduled launches", ohjelmaavaukset::tiedostonPolku()},
        {"preferences", asetukset},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Ymparisto ymparisto;
        QFile::remove(t.tiedosto);
        ASSERT_TRUE(QDir().mkpath(t.tiedosto)); // a folder where the file should be cannot be read
        {
            Ohjelma ohjelma(testipalvelut());
            ohjelma.Event_Open();
            ohjelma.ajaLykatytVaiheet();
            ASSERT_EQ(ymparisto.viestit.size(), 1);
            EXPECT_TRUE(ymparisto.viestit[0].contains(QDir::toNativeSeparators(t.tiedosto))) << ymparisto.viestit[0].toStdString();
            EXPECT_TRUE(ohjelma.Event_Close());
        }
        EXPECT_TRUE(QFileInfo(t.tiedosto).isDir());
        ASSERT_TRUE(QDir(t.tiedosto).removeRecursively());
    }
}

// A named pipe or a socket at the name of a store that start-up reads is told once, by the store's
// own text and by what stands there, as every refusal of a file is, and nothing waits for it; the
// quit writes nothing over it. A file put back in its place is read as the store's again: the due
// dates, read whenever the companion program says so, at once, and every store at the next start.
TEST(Ohjelma, SomethingElseAtAStoresNameIsToldOnceByItsKindAtStartUp)
{
    const struct {
        const char *nimi;
        QString tiedosto;
        QByteArray tavut; // a file of the store's own
        std::function<bool(const App &)> luettu; // whether the store holds what the file does
    } varastot[] = {
        {"daily events", platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), QByteArray("20250305¶Tänään¶"),
            [](const App &app) {
                return !app.tapahtumavarasto.onTyhja();
            }},
        {"recurring days", platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()), QByteArray("0105\tA"),
            [](const App &app) {
                return app.merkkipaivat.mpMerkkiPaivat(1, 5, true) == u"A"_s;
            }},
        {"special days", platform::folders::preferencesFile(store::erityisPaivienTiedosto()), QByteArray("5.3.2025"),
            [](const App &app) {
                return app.erityisPaivaTiedostoOnOlemassa && app.erityisPaivat == u"5.3.2025"_s;
            }},
        {"due dates", platform::folders::preferencesFile(store::erapaivienTiedosto()), QByteArray("5.3.2025"),
            [](const App &app) {
                return app.erapaivat == u"5.3.2025"_s;
            }},
        {"tracked moments", aikaseuranta::tiedostonPolku(), QByteArray("3<kenttaErotin>Loma<kenttaErotin>2024-06-21 16:00:00<kenttaErotin>4<kenttaErotin>1"),
            [](const App &app) {
                return app.Seurannat.size() == 1;
            }},
        {"scheduled launches", ohjelmaavaukset::tiedostonPolku(),
            QByteArray("3<kenttaErotin><kenttaErotin><kenttaErotin><kenttaErotin>2025-03-01 08:30:00<kenttaErotin>1<kenttaErotin>08:30:00"),
            [](const App &app) {
                return app.OhjelmaAjastukset.size() == 1;
            }},
        {"preferences", platform::folders::preferencesFile(u"Orvelia7Pref"_s), QByteArray("Orvelia7Pref,1</tqvOrveliaPref>paivita,0"),
            [](const App &app) {
                return !app.tarkistaUusiVersio;
            }},
    };
    for (const auto &v : varastot) {
        for (const testing_support::ToldKind &l : testing_support::fifoAndSocket) {
            SCOPED_TRACE(std::string(v.nimi) + ": " + l.name);
            Ymparisto ymparisto;
            ASSERT_TRUE(QDir().mkpath(QFileInfo(v.tiedosto).path()));
            QFile::remove(v.tiedosto); // the settings, as the quit before wrote them
            NotAFile muu(v.tiedosto, l.kind);
            ASSERT_TRUE(muu.made());
            {
                Ohjelma ohjelma(testipalvelut());
                ohjelma.Event_Open();
                ohjelma.ajaLykatytVaiheet();
                ohjelma.Event_Activate();
                ohjelma.kirjanpitoViesti(u"kirjanpito"_s);
                EXPECT_FALSE(muu.waited()) << "the start waited on the FIFO";
                ASSERT_EQ(ymparisto.viestit.size(), 1) << ymparisto.viestit.join(u'|').toStdString();
                const QString nimi = QDir::toNativeSeparators(v.tiedosto);
                EXPECT_TRUE(ymparisto.viestit[0].contains(nimi)) << ymparisto.viestit[0].toStdString();
                EXPECT_EQ(ymparisto.selitykset[0], testing_support::toldInPlaceOf(v.tiedosto, l.told));
                EXPECT_TRUE(ohjelma.Event_Close());
                EXPECT_EQ(ymparisto.viestit.size(), 1);
                EXPECT_NE(platform::regularfile::kindOf(v.tiedosto), platform::regularfile::Kind::File);
                muu.remove();
                ASSERT_TRUE(platform::textfile::writeBytes(v.tiedosto, v.tavut));
                if (v.tiedosto == platform::folders::preferencesFile(store::erapaivienTiedosto())) {
                    ohjelma.kirjanpitoViesti(u"kirjanpito"_s);
                    EXPECT_TRUE(v.luettu(ohjelma.app()));
                }
                qDeleteAll(platform::Window::openWindows());
            }
            Ohjelma ohjelma(testipalvelut());
            ohjelma.Event_Open();
            ohjelma.ajaLykatytVaiheet();
            EXPECT_TRUE(v.luettu(ohjelma.app()));
            EXPECT_TRUE(ohjelma.Event_Close());
            EXPECT_EQ(ymparisto.viestit.size(), 1);
            qDeleteAll(platform::Window::openWindows());
            ASSERT_TRUE(QFile::remove(v.tiedosto));
        }
    }
}

// What the start refuses waits for its first window: nothing is told while the steps before it
// run, nor does anything wait for an answer. Once the steps after its first paint have run, one
// notice that does not wait stands over the window and names each file with what stands in its
// place, the toolbars' lock apart from their settings. After the start, a refusal is told as ever.
TEST(Ohjelma, WhatTheStartRefusesIsToldInOneNoticeOverTheFirstWindow)
{
    const Deadline aikaraja("a start that waits for an answer");
    const QString toolbarit = platform::folders::preferencesFile(u"Toolbars.ini"_s);
    const QStringList tiedostot = {
        platform::folders::preferencesFile(store::erapaivienTiedosto()),
        platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()),
        aikaseuranta::tiedostonPolku(),
        toolbarit + u".lock"_s,
    };
    std::list<NotAFile> putket;
    for (const QString &tiedosto : tiedostot) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(tiedosto).path()));
        ASSERT_TRUE(putket.emplace_back(tiedosto, NotAFile::Kind::Fifo).made());
    }
    QList<platform::dialogs::Message> nahdyt;
    platform::dialogs::setOpenObserver([&nahdyt](const platform::dialogs::Message &m) {
        nahdyt << m;
    });
    {
        Ohjelma ohjelma(testipalvelut());
        ohjelma.Event_Open();
        auto *paivyri = platform::Window::frontmostOf<::PaivyriKalenteriIkkuna>();
        ASSERT_NE(paivyri, nullptr);
        EXPECT_TRUE(paivyri->isVisible());
        EXPECT_TRUE(nahdyt.isEmpty());
        ohjelma.ajaLykatytVaiheet();

        ASSERT_EQ(nahdyt.size(), 1);
        auto *ilmoitus = paivyri->findChild<QDialog *>(u"heldNotices"_s, Qt::FindDirectChildrenOnly);
        ASSERT_NE(ilmoitus, nullptr);
        EXPECT_TRUE(ilmoitus->isVisible());
        EXPECT_EQ(ilmoitus->windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(ilmoitus->findChild<QLabel *>(u"text"_s)->text(), u"Käynnistys ei sujunut kaikilta osin."_s);
        const QString selitys = ilmoitus->findChild<QLabel *>(u"explanation"_s)->text();
        EXPECT_EQ(selitys, nahdyt[0].explanation);
        for (const QString &tiedosto : tiedostot.first(3)) {
            EXPECT_TRUE(selitys.contains(testing_support::toldInPlaceOf(tiedosto, u"nimetty putki (FIFO)"))) << selitys.toStdString();
        }
        EXPECT_TRUE(selitys.contains(u"Tiedosto: "_s + QDir::toNativeSeparators(toolbarit) + u"\nSyy: Tiedoston vieressä, sen muutoksille varatulla nimellä "_s
            + QDir::toNativeSeparators(tiedostot[3]) + u", on nimetty putki (FIFO)"_s))
            << selitys.toStdString();
        EXPECT_EQ(selitys.count(u"Tiedosto: "_s), 4);

        // After the start a message is told at once, as ever.
        Ymparisto ymparisto;
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {u"Myöhemmin"_s}});
        EXPECT_EQ(ymparisto.viestit, QStringList {u"Myöhemmin"_s});
        EXPECT_EQ(nahdyt.size(), 1);
        EXPECT_TRUE(ohjelma.Event_Close());
    }
    platform::dialogs::setOpenObserver({});
    for (NotAFile &putki : putket) {
        EXPECT_FALSE(putki.waited());
    }
}

// A named pipe or a socket put at the name of a store during the run is told as a change of the
// store cannot be written, by the store's text and by what stands there, and nothing waits for it
// or is written over it; a file back in its place takes the next change, with what another program
// wrote into it.
TEST(Ohjelma, SomethingElsePutAtAStoresNameDuringTheRunIsToldByItsKindAndAFileBackTakesTheChange)
{
    const struct {
        const char *nimi;
        QString tiedosto;
        QString otsikko; // how the message begins
        std::function<bool(App &, int)> muuta; // the change numbered so, written
        QByteArray toisen; // what another program writes in the file put back
        QStringList tallessa; // what the file then holds, in part
    } varastot[] = {
        {"daily events", platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()),
            u"Päivittäisiä tapahtumia ei voitu tallentaa tiedostoon "_s,
            [](App &app, int n) {
                const bool otettu = app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"2025030"_s + QString::number(n) + u"¶Muutos¶"_s);
                return app.tapahtumavarasto.odotaTallennus() && otettu;
            },
            QByteArray("20250309¶Toisen¶"), {u"20250301¶Muutos¶"_s, u"20250302¶Muutos¶"_s, u"20250309¶Toisen¶"_s}},
        {"recurring days", platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()),
            u"Toistuvia merkkipäiviä ei voitu tallentaa tiedostoon "_s,
            [](App &app, int n) {
                static_cast<void>(app.merkkipaivat.mpLisaaMerkkiPaiva(3, n, u"Muutos"_s));
                return app.merkkipaivat.mpTallennaMerkkiPaivat();
            },
            QByteArray("0309\tToisen"), {u"0301\tMuutos"_s, u"0302\tMuutos"_s, u"0309\tToisen"_s}},
    };
    for (const auto &v : varastot) {
        for (const testing_support::ToldKind &l : testing_support::fifoAndSocket) {
            SCOPED_TRACE(std::string(v.nimi) + ": " + l.name);
            Ymparisto ymparisto;
            Ohjelma ohjelma(testipalvelut());
            ohjelma.Event_Open();
            ohjelma.ajaLykatytVaiheet();
            ASSERT_TRUE(ymparisto.viestit.isEmpty());
            std::optional<NotAFile> muu(std::in_place, v.tiedosto, l.kind);
            ASSERT_TRUE(muu->made());
            EXPECT_FALSE(v.muuta(ohjelma.app(), 1));
            EXPECT_FALSE(muu->waited()) << "the write waited on the FIFO";
            ASSERT_EQ(ymparisto.viestit.size(), 1);
            const QString nimi = QDir::toNativeSeparators(v.tiedosto);
            EXPECT_EQ(ymparisto.viestit[0].left(v.otsikko.size() + nimi.size()), v.otsikko + nimi);
            EXPECT_EQ(ymparisto.selitykset[0], testing_support::toldInPlaceOf(v.tiedosto, l.told));
            EXPECT_NE(platform::regularfile::kindOf(v.tiedosto), platform::regularfile::Kind::File);

            muu.reset();
            ASSERT_TRUE(platform::textfile::writeBytes(v.tiedosto, v.toisen));
            EXPECT_TRUE(v.muuta(ohjelma.app(), 2));
            EXPECT_EQ(ymparisto.viestit.size(), 1);
            const std::optional<QString> tiedostossa = platform::textfile::read(v.tiedosto);
            ASSERT_TRUE(tiedostossa);
            for (const QString &rivi : v.tallessa) {
                EXPECT_TRUE(tiedostossa->contains(rivi)) << rivi.toStdString() << " in " << tiedostossa->toStdString();
            }
            EXPECT_TRUE(ohjelma.Event_Close());
            qDeleteAll(platform::Window::openWindows());
            ASSERT_TRUE(QFile::remove(v.tiedosto));
        }
    }
}

// A quit that cannot save stores because something other than a file stands at their names says
// under the list what stands at each, as every refusal of a file is told; once files are back the
// stores are written.
TEST(Ohjelma, AQuitThatCannotSaveTellsWhatStandsAtEachFilesName)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    ASSERT_TRUE(ymparisto.viestit.isEmpty());
    const QString seurannat = aikaseuranta::tiedostonPolku();
    const QString ajastukset = ohjelmaavaukset::tiedostonPolku();
    std::optional<NotAFile> putki(std::in_place, seurannat, NotAFile::Kind::Fifo);
    std::optional<NotAFile> pistoke(std::in_place, ajastukset, NotAFile::Kind::Socket);
    ASSERT_TRUE(putki->made() && pistoke->made());
    App &app = ohjelma.app();
    app.Seurannat << AikaSeurantaLuokka {.Perusaika = u"2024-06-21 16:00:00"_s, .Nimi = u"Loma"_s, .Esitystapa = 4, .ID = 1};
    AjastusKaynnistysLuokka ajastus;
    ajastus.LisaaKohde(*platform::Date::fromSql(u"2025-03-07 08:00:00"_s), {}, u"https://example.org/"_s, 1);
    ajastus.ID = 1;
    app.OhjelmaAjastukset << ajastus;
    EXPECT_FALSE(ohjelma.Event_Close());
    EXPECT_FALSE(putki->waited()) << "the quit waited on the FIFO";
    ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
    EXPECT_EQ(ymparisto.selitykset[0],
        u"Tallentamatta jäi: aikaseurannat ("_s + QDir::toNativeSeparators(seurannat) + u"), ajastetut käynnistykset ("_s
            + QDir::toNativeSeparators(ajastukset) + u").\n\n"_s + testing_support::toldInPlaceOf(seurannat, u"nimetty putki (FIFO)")
            + u"\n\n"_s + testing_support::toldInPlaceOf(ajastukset, u"pistoke"));
    putki.reset();
    pistoke.reset();
    EXPECT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
    EXPECT_TRUE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app));
    App seuraava;
    ASSERT_TRUE(aikaseuranta::haeAikaseurannat(seuraava));
    ASSERT_TRUE(ohjelmaavaukset::haeOhjelmaavauksetTiedot(seuraava));
    EXPECT_EQ(seuraava.Seurannat.size(), 1);
    EXPECT_EQ(seuraava.OhjelmaAjastukset.size(), 1);
    qDeleteAll(platform::Window::openWindows());
}

// The rest of the store, read after the first paint, is told as the start-up's read is: by name.
TEST(Ohjelma, ARestOfTheStoreThatCannotBeReadIsToldByItsName)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    ymparisto.viestit.clear();
    Q_EMIT ohjelma.app().tapahtumavarasto.luettuKokonaan(false);
    ASSERT_EQ(ymparisto.viestit.size(), 1);
    const QString tiedosto = QDir::toNativeSeparators(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()));
    EXPECT_TRUE(ymparisto.viestit[0].contains(tiedosto)) << ymparisto.viestit[0].toStdString();
    EXPECT_FALSE(ymparisto.viestit[0].contains(u"%1"_s));
    EXPECT_TRUE(ohjelma.Event_Close());
}

TEST(Ohjelma, ARecurringDaySaveThatFailsIsSaidAndKeptInMemory)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    ymparisto.viestit.clear();
    const QString tiedosto = platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi());
    ASSERT_TRUE(QDir().mkpath(tiedosto));
    store::Merkkipaivamoduli &m = ohjelma.app().merkkipaivat;
    m.mpLisaaMerkkiPaiva(3, 5, u"A"_s);
    EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    ASSERT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_TRUE(ymparisto.viestit[0].contains(tiedosto));
    EXPECT_EQ(m.mpMerkkiPaivat(3, 5, true), u"A"_s);
    // The quit tries once more and says what it could not save.
    EXPECT_FALSE(ohjelma.Event_Close());
    ASSERT_EQ(ymparisto.viestit.size(), 2);
    EXPECT_EQ(ymparisto.viestit[1], u"Kaikkea ei voitu tallentaa."_s);
    EXPECT_TRUE(ymparisto.selitykset[1].contains(tiedosto));
}

TEST(Ohjelma, APreferencesFileWithoutPreferencesIsKeptBesideTheNewOneAndReportedOnce)
{
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\x00\x01\xff\xfe\x89PNG\r\n", 9)}) {
        SCOPED_TRACE(bytes.isEmpty() ? "empty" : "binary");
        Ymparisto ymparisto;
        const QString asetukset = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
        ASSERT_TRUE(platform::textfile::writeBytes(asetukset, bytes));
        {
            Ohjelma ohjelma(testipalvelut());
            ohjelma.Event_Open();
            EXPECT_EQ(ohjelma.kaynnistysvaiheet(), valittomatVaiheet);
            EXPECT_TRUE(ohjelma.Event_Close());
        }
        ASSERT_EQ(ymparisto.viestit.size(), 1);
        EXPECT_TRUE(ymparisto.viestit[0].contains(QDir::toNativeSeparators(asetukset + u".bak"_s)));
        EXPECT_EQ(platform::textfile::readBytes(asetukset + u".bak"_s), bytes);
        const auto teksti = platform::textfile::read(asetukset);
        ASSERT_TRUE(teksti);
        EXPECT_TRUE(teksti->startsWith(u"Orvelia7Pref,"_s));
        QFile::remove(asetukset + u".bak"_s);
    }
}

// A to-do list an earlier version left under the composed name, taken over at start-up beside a
// damaged to-do file, takes the damaged file's place; the copy of it kept beside is told once, by
// its name, as the to-do window tells one.
TEST(Ohjelma, AToDoTakeOverAtStartUpTellsTheDamagedFileItKept)
{
    Ymparisto ymparisto;
    const QString polku = tehtavalista::tallennusPolku();
    ASSERT_TRUE(platform::textfile::writeBytes(polku, "<tehtavalista><t>"));
    ToDoItem a {.Nimi = u"A"_s, .idnumero = 0};
    ToDoItem b {.Nimi = u"B"_s, .idnumero = 1};
    ASSERT_TRUE(platform::textfile::writeBytes(platform::folders::preferencesFile(tehtavalista::aiempiTiedostonNimi()), tehtavalista::kirjoitettu({a, b})));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ASSERT_TRUE(waitFor([&] {
        return ohjelma.kaynnistysvaiheet().size() == kaikkiVaiheet.size();
    }));
    ohjelma.app().odotaTehtavienLukua();
    ASSERT_EQ(ymparisto.viestit.size(), 1) << ymparisto.viestit.join(u'\n').toStdString();
    EXPECT_EQ(ymparisto.viestit.first(), u"Aiempaa tehtävälistaa ei voitu lukea. Se säilytettiin tiedostona %1."_s.arg(polku + u".vioittunut"_s));
    EXPECT_EQ(platform::textfile::readBytes(polku + u".vioittunut"_s), QByteArray("<tehtavalista><t>"));
    EXPECT_EQ(tehtavalista::lueTiedosto(polku).tehtavat, (QList {a, b}));
    EXPECT_TRUE(ohjelma.Event_Close());
    EXPECT_EQ(ymparisto.viestit.size(), 1);
}

// A named pipe at the to-do list's earlier name at start-up is no list to take over: it is told
// once by its kind and path, nothing waits for it, and it stays where it stands.
TEST(Ohjelma, ANamedPipeAtTheToDoListsEarlierNameIsToldAtStartUpAndLeft)
{
    Ymparisto ymparisto;
    const QString aiempi = platform::folders::preferencesFile(tehtavalista::aiempiTiedostonNimi());
    NotAFile putki(aiempi, NotAFile::Kind::Fifo);
    ASSERT_TRUE(putki.made());
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ASSERT_TRUE(waitFor([&] {
        return ohjelma.kaynnistysvaiheet().size() == kaikkiVaiheet.size();
    }));
    ohjelma.app().odotaTehtavienLukua();
    EXPECT_EQ(ymparisto.viestit,
        QStringList {u"Aiemman version tehtävälistaa %1 ei otettu käyttöön. Tiedoston paikalla on nimetty putki (FIFO) eikä tavallinen tiedosto. Ohjelma ei lue sitä eikä kirjoita siihen."_s.arg(
            QDir::toNativeSeparators(aiempi))});
    EXPECT_TRUE(QFileInfo(aiempi).exists() && !QFileInfo(aiempi).isFile());
    EXPECT_FALSE(QFileInfo::exists(tehtavalista::tallennusPolku()));
    EXPECT_TRUE(ohjelma.Event_Close());
    EXPECT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_FALSE(putki.waited());
}

// Another program moves its own text over the settings while the program runs: the quit keeps it
// beside them as at start-up, and says so once.
TEST(Ohjelma, QuittingKeepsAndTellsOtherTextPutInPlaceOfTheSettings)
{
    Ymparisto ymparisto;
    const QString asetukset = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QByteArray toisen = u"Toisen ohjelman muistiinpanot: tärkeää tietoa"_s.toUtf8();
    {
        Ohjelma ohjelma(testipalvelut());
        ohjelma.Event_Open();
        ohjelma.ajaLykatytVaiheet();
        ASSERT_TRUE(prefs::talletapreferenssit(ohjelma.app()));
        ymparisto.viestit.clear();
        testing_support::renamedOver(asetukset, toisen);
        EXPECT_TRUE(ohjelma.Event_Close());
        qDeleteAll(platform::Window::openWindows());
    }
    ASSERT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_TRUE(ymparisto.viestit[0].contains(QDir::toNativeSeparators(asetukset + u".bak"_s))) << ymparisto.viestit[0].toStdString();
    EXPECT_EQ(platform::textfile::readBytes(asetukset + u".bak"_s), toisen);
    EXPECT_TRUE(platform::textfile::read(asetukset).value_or(QString()).startsWith(u"Orvelia7Pref,1"_s));
    QFile::remove(asetukset + u".bak"_s);
}

TEST(Ohjelma, QuittingReportsASaveThatFailed)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    // The file cannot be replaced once a folder stands in its place.
    ASSERT_TRUE(QDir().mkpath(platform::folders::preferencesFile(u"Orvelia7Pref"_s)));
    EXPECT_FALSE(ohjelma.Event_Close());
    ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
    EXPECT_TRUE(ymparisto.selitykset[0].contains(u"asetukset"_s));
    EXPECT_TRUE(ohjelma.tarjotin().picture().isNull());
}

// A change of the daily events or the recurring days whose write failed while the program ran is
// written at quit once the disk has room; while it has none, the quit says what was not saved.
TEST(Ohjelma, QuittingWritesTheStoresAWriteFailedFor)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    const QString tapahtumat = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    const QString merkkipaivat = platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi());
    for (const QString &tiedosto : {tapahtumat, merkkipaivat}) {
        QFile::remove(tiedosto);
        ASSERT_TRUE(QDir().mkpath(tiedosto + u"/estaa"_s));
    }
    ohjelma.app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250307¶Palaveri¶"_s);
    EXPECT_FALSE(ohjelma.app().tapahtumavarasto.odotaTallennus());
    ohjelma.app().merkkipaivat.mpLisaaMerkkiPaiva(3, 8, u"Naistenpäivä"_s);
    EXPECT_FALSE(ohjelma.app().merkkipaivat.mpTallennaMerkkiPaivat());
    ymparisto.viestit.clear();
    ymparisto.selitykset.clear();

    EXPECT_FALSE(ohjelma.Event_Close());
    ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
    EXPECT_TRUE(ymparisto.selitykset[0].contains(u"päivittäiset tapahtumat"_s));
    EXPECT_TRUE(ymparisto.selitykset[0].contains(u"toistuvat merkkipäivät"_s));

    for (const QString &tiedosto : {tapahtumat, merkkipaivat}) {
        ASSERT_TRUE(QDir(tiedosto).removeRecursively());
    }
    EXPECT_TRUE(ohjelma.Event_Close());
    EXPECT_EQ(platform::textfile::readBytes(tapahtumat), u"20250307¶Palaveri¶"_s.toUtf8());
    EXPECT_TRUE(platform::textfile::readBytes(merkkipaivat)->contains(u"0308\tNaistenpäivä"_s.toUtf8()));
    qDeleteAll(platform::Window::openWindows());
}

// A change that a store would not write over a file it could not read at start-up lives only in
// memory: the quit names the store, and leaves its file as it stands.
TEST(Ohjelma, QuittingNamesAStoreThatCouldNotTakeAChange)
{
    struct Case {
        const char *name;
        QString tiedosto;
        std::function<void(App &)> muutos;
        QString nimetty;
    };
    const Case cases[] = {
        {"the daily events",
            platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()),
            [](App &app) {
                EXPECT_FALSE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250307¶Palaveri¶"_s));
            },
            u"päivittäiset tapahtumat"_s},
        {"the recurring days",
            platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()),
            [](App &app) {
                app.merkkipaivat.mpLisaaMerkkiPaiva(3, 8, u"Naistenpäivä"_s);
                EXPECT_FALSE(app.merkkipaivat.mpTallennaMerkkiPaivat());
            },
            u"toistuvat merkkipäivät"_s},
        {"the special days",
            platform::folders::preferencesFile(store::erityisPaivienTiedosto()),
            [](App &app) {
                EXPECT_FALSE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2025, 3, 7), false));
            },
            u"erityispäivät"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ymparisto ymparisto;
        ASSERT_TRUE(QDir().mkpath(c.tiedosto));
        {
            Ohjelma ohjelma(testipalvelut());
            ohjelma.Event_Open();
            ohjelma.ajaLykatytVaiheet();
            c.muutos(ohjelma.app());
            ymparisto.viestit.clear();
            ymparisto.selitykset.clear();
            EXPECT_FALSE(ohjelma.Event_Close());
            ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
            EXPECT_TRUE(ymparisto.selitykset[0].contains(c.nimetty + u" ("_s + QDir::toNativeSeparators(c.tiedosto) + u')')) << ymparisto.selitykset[0].toStdString();
            qDeleteAll(platform::Window::openWindows());
        }
        EXPECT_TRUE(QFileInfo(c.tiedosto).isDir());
        ASSERT_TRUE(QDir(c.tiedosto).removeRecursively());
    }
}

// A quit while a calendar file is being imported, and others wait their turn, ends those imports:
// the quit names each file whose events did not reach the store, and none whose did.
TEST(Ohjelma, QuittingNamesTheCalendarFilesNotYetImported)
{
    const auto kalenteri = [](const QString &nimi, const QByteArray &uid) {
        return testing_support::fileInHome(nimi,
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTART:20250307T100000Z\r\nSUMMARY:Tapahtuma\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    };
    const QString juhlat = kalenteri(u"Juhlat.ics"_s, "juhlat-2025-maaliskuu");
    const QString loma = kalenteri(u"Loma.ics"_s, "loma-2025-maaliskuu");
    const QString retki = kalenteri(u"Retki.ics"_s, "retki-2025-maaliskuu");
    struct Case {
        const char *name;
        QStringList tuodut; // imported to the end before the quit
        QStringList kesken; // given last, the first of them being read at the quit
        QString selitys; // what the quit says; none for nothing
    };
    const auto nimi = [](const QString &tiedosto) {
        return QDir::toNativeSeparators(tiedosto);
    };
    const Case cases[] = {
        {"one being read, two waiting", {}, {juhlat, loma, retki},
            u"Tallentamatta jäi: kalenteritiedostojen tapahtumat (%1, %2, %3), joiden tuonti oli kesken."_s.arg(nimi(juhlat), nimi(loma), nimi(retki))},
        {"one imported, one being read", {juhlat}, {loma},
            u"Tallentamatta jäi: kalenteritiedoston tapahtumat (%1), joiden tuonti oli kesken."_s.arg(nimi(loma))},
        {"all imported", {juhlat, loma}, {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ymparisto ymparisto;
        QFile::remove(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()));
        Ohjelma ohjelma(testipalvelut());
        ohjelma.Event_Open();
        ohjelma.ajaLykatytVaiheet();
        for (const QString &tiedosto : c.tuodut) {
            ohjelma.tuoKalenteri(tiedosto);
        }
        ASSERT_TRUE(waitFor(
            [&ohjelma] {
                return !ohjelma.kalenterituonnit().kesken();
            },
            60'000));
        const QString tuotu = ohjelma.app().tapahtumavarasto.teksti();
        for (const QString &tiedosto : c.kesken) {
            ohjelma.tuoKalenteri(tiedosto);
        }
        ymparisto.viestit.clear();
        ymparisto.selitykset.clear();
        EXPECT_EQ(ohjelma.Event_Close(), c.selitys.isEmpty());
        if (c.selitys.isEmpty()) {
            EXPECT_TRUE(ymparisto.viestit.isEmpty());
        } else {
            EXPECT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
            EXPECT_EQ(ymparisto.selitykset, QStringList {c.selitys});
        }
        EXPECT_EQ(ohjelma.app().tapahtumavarasto.teksti(), tuotu);
        EXPECT_EQ(platform::textfile::readBytes(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi())).value_or(QByteArray()),
            tuotu.toUtf8());
        qDeleteAll(platform::Window::openWindows());
    }
}

// The scheduled launches are read at start-up, opened by the launch timer with the opening saved at
// once, and written at quit.
TEST(Ohjelma, ScheduledLaunchesRunFromStartToQuit)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    const QString tiedosto = ohjelmaavaukset::tiedostonPolku();
    AjastusKaynnistysLuokka kohde;
    kohde.LisaaKohde(platform::Date(2025, 3, 5, 9, 0, 0), {}, u"https://example.org/"_s, 0);
    kohde.ID = 1;
    ASSERT_TRUE(ohjelmaavaukset::tallenna({kohde}, tiedosto));

    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ASSERT_EQ(ohjelma.app().OhjelmaAjastukset.size(), 1);
    ASSERT_NE(ohjelma.OhjelmanKaynnistys, nullptr);
    EXPECT_EQ(ohjelma.OhjelmanKaynnistys->interval(), 60000);
    QList<QUrl> avatut;
    platform::launch::setHandler([&avatut](const platform::launch::Request &pyynto) {
        avatut << pyynto.url;
        return true;
    });
    ohjelma.ohjelmaAjastinTick();
    platform::launch::setHandler({});
    EXPECT_EQ(avatut, QList<QUrl> {QUrl(u"https://example.org/"_s)});
    EXPECT_EQ(ohjelmaavaukset::lue(tiedosto).kohteet.value(0).AvattuViimeksi, u"2025-03-05 10:00:00"_s);

    ohjelma.app().OhjelmaAjastukset.clear();
    EXPECT_TRUE(ohjelma.Event_Close());
    EXPECT_FALSE(QFileInfo::exists(tiedosto));
    qDeleteAll(platform::Window::openWindows());
}

// A due launch that the system cannot open is told once, in Finnish, naming the entry; the next
// ticks neither try it nor tell it again, and the quit says nothing of it.
TEST(Ohjelma, ALaunchThatCannotOpenIsToldOnce)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    AjastusKaynnistysLuokka kohde;
    kohde.LisaaKohde(platform::Date(2025, 3, 5, 9, 0, 0), {}, u"https://example.org/kokous"_s, AjastusKaynnistysLuokka::Paivittain);
    kohde.ID = 1;
    ASSERT_TRUE(ohjelmaavaukset::tallenna({kohde}, ohjelmaavaukset::tiedostonPolku()));

    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    int yritykset = 0;
    platform::launch::setHandler([&yritykset](const platform::launch::Request &) {
        ++yritykset;
        return false;
    });
    ohjelma.ohjelmaAjastinTick();
    ohjelma.ohjelmaAjastinTick();
    EXPECT_EQ(yritykset, 1);
    ASSERT_EQ(ymparisto.viestit, QStringList {u"Ajastettua käynnistystä ”https://example.org/kokous” ei voitu avata."_s});
    EXPECT_FALSE(ymparisto.selitykset[0].isEmpty());
    EXPECT_EQ(ohjelmaavaukset::lue(ohjelmaavaukset::tiedostonPolku()).kohteet.value(0).AvattuViimeksi, u"2025-03-05 10:00:00"_s);

    EXPECT_TRUE(ohjelma.Event_Close());
    EXPECT_EQ(ymparisto.viestit.size(), 1);
    qDeleteAll(platform::Window::openWindows());
}

// The tracked moments are read at start-up and written at quit; the banner shows the marked ones.
TEST(Ohjelma, TrackedMomentsLiveFromStartToQuit)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 30)));
    {
        Ohjelma ohjelma(testipalvelut());
        ohjelma.Event_Open();
        EXPECT_TRUE(ohjelma.app().Seurannat.isEmpty());
        AikaSeurantaLuokka seuranta;
        seuranta.LisaaKohde(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 0)), u"Kahvi"_s, 1);
        seuranta.ID = 1;
        seuranta.NaytaInfoTekstina = true;
        ohjelma.app().Seurannat << seuranta;
        EXPECT_EQ(aikaseuranta::bannerinTekstit(ohjelma.app().Seurannat), QStringList {u"Kahvi  30 sekuntia"_s});
        EXPECT_TRUE(ohjelma.Event_Close());
        qDeleteAll(platform::Window::openWindows());
    }
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ASSERT_EQ(ohjelma.app().Seurannat.size(), 1);
    EXPECT_EQ(ohjelma.app().Seurannat[0].Perusaika, u"2025-03-07 09:05:00"_s);
    ASSERT_TRUE(QFile::remove(aikaseuranta::tiedostonPolku()));
    ASSERT_TRUE(QDir().mkpath(aikaseuranta::tiedostonPolku() + u"/estaa"_s));
    ohjelma.app().Seurannat << AikaSeurantaLuokka();
    EXPECT_FALSE(ohjelma.Event_Close());
    ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
    EXPECT_TRUE(ymparisto.selitykset[0].contains(u"aikaseurannat"_s));
    qDeleteAll(platform::Window::openWindows());
}

// A moment added in the time-tracking window and left there is in the tracking store once the
// program has quit as Ctrl+Q quits it (the windows closed, then the quit's saves): in a fresh home,
// and where a symbolic link stands at the store's path, in the file the link leads to, made there
// where there was none, the link left a link. A link that leads into no folder stores nothing,
// which the quit says.
TEST(Ohjelma, AMomentAddedInTheTrackingWindowIsInItsStoreAfterTheQuit)
{
    enum class Polulla { Ei, LinkkiTiedostoon, LinkkiTekemattomaan, LinkkiKansiottomaan };
    struct Case {
        const char *name;
        Polulla polulla;
    };
    const Case cases[] = {
        {"a fresh home", Polulla::Ei},
        {"a link to a file elsewhere", Polulla::LinkkiTiedostoon},
        {"a link to a file not made yet", Polulla::LinkkiTekemattomaan},
        {"a link into a folder that is not there", Polulla::LinkkiKansiottomaan},
    };
    const QString polku = aikaseuranta::tiedostonPolku();
    const QString muualla = testing_support::home() + u"/muualla/seurannat.txt"_s;
    const QString kansiotta = testing_support::home() + u"/poissa/seurannat.txt"_s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ymparisto ymparisto;
        ymparisto.kello(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 30)));
        ASSERT_TRUE(QDir(QFileInfo(muualla).path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(muualla).path()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(polku).path()));
        QFile::remove(polku);
        if (c.polulla == Polulla::LinkkiTiedostoon) {
            ASSERT_TRUE(platform::textfile::writeBytes(muualla, {}));
        }
        if (c.polulla != Polulla::Ei) {
            ASSERT_TRUE(QFile::link(c.polulla == Polulla::LinkkiKansiottomaan ? kansiotta : muualla, polku));
        }
        {
            Ohjelma ohjelma(testipalvelut());
            ohjelma.Event_Open();
            ASSERT_TRUE(MenuBar12::shared().dispatch(u"SiirryKuluvanAjanSeuranta"_s, 0, nullptr));
            ASSERT_EQ(montako<WindowAjanSeuranta>(), 1);
            WindowAjanSeuranta *ikkuna = platform::Window::openWindowsOf<WindowAjanSeuranta>().constFirst();
            ikkuna->findChild<QLineEdit *>(u"TextFieldTapahtumanNimi"_s)->setText(u"Kahvi"_s);
            ikkuna->findChild<QPushButton *>(u"PushButtonLisaa"_s)->click();
            ASSERT_EQ(ohjelma.app().Seurannat.size(), 1);
            ohjelma.lopettaen(&QApplication::closeAllWindows);
            const bool tallessa = ohjelma.Event_Close();
            QApplication::processEvents();
            qDeleteAll(platform::Window::openWindows());
            if (c.polulla == Polulla::LinkkiKansiottomaan) {
                EXPECT_FALSE(tallessa);
                ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
                EXPECT_TRUE(ymparisto.selitykset[0].contains(u"aikaseurannat ("_s + QDir::toNativeSeparators(polku) + u')'));
                EXPECT_FALSE(QFileInfo::exists(kansiotta));
                continue;
            }
            EXPECT_TRUE(tallessa);
            EXPECT_TRUE(ymparisto.viestit.isEmpty()) << ymparisto.viestit.join(u' ').toStdString();
        }
        EXPECT_EQ(QFileInfo(polku).isSymLink(), c.polulla != Polulla::Ei);
        const aikaseuranta::Luku luku = aikaseuranta::lue(polku);
        ASSERT_TRUE(luku.onnistui);
        ASSERT_EQ(luku.kohteet.size(), 1);
        EXPECT_EQ(luku.kohteet[0].Nimi, u"Kahvi"_s);
        if (c.polulla != Polulla::Ei) {
            EXPECT_EQ(platform::textfile::readBytes(muualla), platform::textfile::readBytes(polku));
        }
    }
}

// Every store that the quit writes goes through a symbolic link at its path: the change is in the
// file the link leads to, made there, and the link stays a link.
TEST(Ohjelma, EveryStoreTheQuitWritesWritesThroughALinkAtItsPath)
{
    struct Case {
        const char *name;
        QString polku;
        std::function<void(App &)> muutos;
        QByteArray tallessa; // found in the file after the quit
    };
    const Case cases[] = {
        {"the daily events",
            platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()),
            [](App &app) {
                EXPECT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250307¶Palaveri¶"_s));
            },
            "Palaveri"},
        {"the recurring days",
            platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()),
            [](App &app) {
                app.merkkipaivat.mpLisaaMerkkiPaiva(3, 8, u"Naistenpäivä"_s);
                EXPECT_TRUE(app.merkkipaivat.mpTallennaMerkkiPaivat());
            },
            u"Naistenpäivä"_s.toUtf8()},
        {"the special days",
            platform::folders::preferencesFile(store::erityisPaivienTiedosto()),
            [](App &app) {
                EXPECT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2025, 3, 7), false));
            },
            "2025"},
        {"the tracked moments",
            aikaseuranta::tiedostonPolku(),
            [](App &app) {
                AikaSeurantaLuokka seuranta;
                seuranta.LisaaKohde(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 0)), u"Kahvi"_s, 1);
                seuranta.ID = 1;
                app.Seurannat << seuranta;
            },
            "Kahvi"},
        {"the scheduled launches",
            ohjelmaavaukset::tiedostonPolku(),
            [](App &app) {
                AjastusKaynnistysLuokka kohde;
                kohde.LisaaKohde(platform::Date(2025, 3, 8, 9, 0, 0), {}, u"https://example.org/"_s, 0);
                kohde.ID = 1;
                app.OhjelmaAjastukset << kohde;
            },
            QByteArray("https://example.org/").toBase64()},
        {"the settings", platform::folders::preferencesFile(u"Orvelia7Pref"_s), [](App &) {}, "Orvelia7Pref,1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ymparisto ymparisto;
        const QString muualla = testing_support::home() + u"/muualla/"_s + QFileInfo(c.polku).fileName();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(muualla).path()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.polku).path()));
        // The settings of the rows before.
        QFile::remove(c.polku);
        ASSERT_TRUE(QFile::link(muualla, c.polku));
        {
            Ohjelma ohjelma(testipalvelut());
            ohjelma.Event_Open();
            ohjelma.ajaLykatytVaiheet();
            c.muutos(ohjelma.app());
            EXPECT_TRUE(ohjelma.Event_Close());
            qDeleteAll(platform::Window::openWindows());
        }
        EXPECT_TRUE(ymparisto.viestit.isEmpty()) << ymparisto.viestit.join(u' ').toStdString();
        EXPECT_TRUE(QFileInfo(c.polku).isSymLink());
        EXPECT_TRUE(platform::textfile::readBytes(muualla).value_or(QByteArray()).contains(c.tallessa));
    }
}

// A time-tracking window that a quit closes leaves a failed save to the quit: the user reads
// once what was not saved, not first that the moments are still in a program that is going.
// Closed while the program goes on, the window tells it itself.
TEST(Ohjelma, AFailedTrackingSaveIsToldOnceWhenTheQuitClosesItsWindow)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    qDeleteAll(platform::Window::openWindows());
    ASSERT_TRUE(QDir().mkpath(aikaseuranta::tiedostonPolku() + u"/estaa"_s));
    ohjelma.app().Seurannat << AikaSeurantaLuokka();

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SiirryKuluvanAjanSeuranta"_s, 0, nullptr));
    ASSERT_EQ(platform::Window::openWindowsOf<WindowAjanSeuranta>().size(), 1);
    platform::Window::openWindowsOf<WindowAjanSeuranta>().constFirst()->close();
    QApplication::processEvents();
    ASSERT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_TRUE(ymparisto.viestit[0].startsWith(u"Aikaseurantoja ei voitu tallentaa"_s));
    ymparisto.viestit.clear();
    ymparisto.selitykset.clear();

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SiirryKuluvanAjanSeuranta"_s, 0, nullptr));
    QApplication::closeAllWindows();
    EXPECT_FALSE(ohjelma.Event_Close());
    QApplication::processEvents();
    ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
    EXPECT_TRUE(ymparisto.selitykset[0].contains(u"aikaseurannat"_s));
    qDeleteAll(platform::Window::openWindows());
}

// The Go menu opens one more time-tracking window at each choice; a moment added in one shows in
// the other, its list's menu opens the moment large, and a week window's banner runs it.
TEST(Ohjelma, TimeTrackingWindowsShareTheMoments)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 30)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    qDeleteAll(platform::Window::openWindows());
    MenuBar12 &palkki = MenuBar12::shared();
    EXPECT_TRUE(palkki.dispatch(u"SiirryKuluvanAjanSeuranta"_s, 0, nullptr));
    EXPECT_TRUE(palkki.dispatch(u"SiirryKuluvanAjanSeuranta"_s, 0, nullptr));
    const QList<WindowAjanSeuranta *> ikkunat = platform::Window::openWindowsOf<WindowAjanSeuranta>();
    ASSERT_EQ(ikkunat.size(), 2);

    WindowAjanSeuranta *w = ikkunat[0];
    w->findChild<QLineEdit *>(u"TextFieldTapahtumanNimi"_s)->setText(u"Kahvi"_s);
    w->findChild<QLineEdit *>(u"TextFieldTunti"_s)->setText(u"9"_s);
    w->findChild<QLineEdit *>(u"TextFieldMinuutti"_s)->setText(u"5"_s);
    w->findChild<QCheckBox *>(u"CheckBoxSekunteina"_s)->click();
    w->findChild<QCheckBox *>(u"CheckBoxInfoTekstissä"_s)->click();
    w->findChild<QPushButton *>(u"PushButtonLisaa"_s)->click();
    auto *toisenLista = ikkunat[1]->findChild<QTreeWidget *>(u"ListboxTapahtumat"_s);
    ASSERT_EQ(toisenLista->topLevelItemCount(), 1);

    toisenLista->setCurrentItem(toisenLista->topLevelItem(0));
    ikkunat[1]->listanValikkoValittu(u"Näytä isossa Ikkunassa 1 Kahvi"_s);
    auto *iso = platform::Window::frontmostOf<isotNumerotIkkunaAikaseurannalle>();
    ASSERT_NE(iso, nullptr);
    iso->TimerAjanSeuranta_Action();
    EXPECT_EQ(iso->naytto()->Text, u"Kahvi   30 sekuntia"_s);

    // The start-up's setting opens one more.
    ohjelma.app().AvaaKaynnistettaessaKuluvanajanseuranta = true;
    ohjelma.AvaaAlussaHalututIkkunat();
    EXPECT_EQ(platform::Window::openWindowsOf<WindowAjanSeuranta>().size(), 3);

    auto *viikko = new IsoKalenteriIkkuna(ohjelma.app());
    viikko->show();
    EXPECT_TRUE(viikko->naytaInfoKentta);
    viikko->InfoTekstiTimer_Action();
    EXPECT_EQ(viikko->infotekstikentta()->teksti(), u"Kahvi  30 sekuntia"_s);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, QuittingReportsScheduledLaunchesThatWereNotSaved)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.app().OhjelmaAjastukset << AjastusKaynnistysLuokka();
    ASSERT_TRUE(QDir().mkpath(ohjelmaavaukset::tiedostonPolku() + u"/estaa"_s));
    EXPECT_FALSE(ohjelma.Event_Close());
    ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
    EXPECT_TRUE(ymparisto.selitykset[0].contains(u"ajastetut käynnistykset"_s));
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, AStoreChangeThatCannotBeWrittenIsSaid)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ymparisto.viestit.clear();
    const QString tiedosto = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    ASSERT_TRUE(QDir().mkpath(tiedosto));
    ohjelma.app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250305¶Tänään¶"_s);
    // The file is written in the background; the failure is said from the event loop.
    EXPECT_TRUE(waitFor([&ymparisto] {
        return !ymparisto.viestit.isEmpty();
    }));
    ASSERT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_TRUE(ymparisto.viestit[0].contains(tiedosto));
    // The change is kept in memory and reaches the file once it can be written.
    EXPECT_EQ(ohjelma.app().tapahtumavarasto.tietue(20250305), u"20250305¶Tänään¶"_s);
    ASSERT_TRUE(QDir(tiedosto).removeRecursively());
    EXPECT_TRUE(ohjelma.app().tapahtumavarasto.talletaPaivittaisTapahtumat());
    EXPECT_TRUE(ohjelma.app().tapahtumavarasto.odotaTallennus());
    testing_support::spin(50);
    EXPECT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_EQ(platform::textfile::read(tiedosto), u"20250305¶Tänään¶"_s);
}

namespace
{

// Which box a message is, by its words and the file it names, so that a table says what the user
// met, in order: the day entry window's two, the close's question, or a store's notice from the
// program.
QString laatikko(const QString &viesti, const QString &tiedosto)
{
    const QString nimi = QDir::toNativeSeparators(tiedosto);
    const std::pair<QString, QString> laatikot[] = {
        {u"Merkintää ei voitu tallentaa tiedostoon "_s + nimi + u", joten päivä pysyy auki."_s, u"päivä pysyy auki"_s},
        {u"Tekstiä ei voitu tallentaa tiedostoon "_s + nimi + u"."_s, u"kysymys"_s},
        {u"Päivittäisiä tapahtumia ei voitu tallentaa tiedostoon "_s + nimi + u". "_s, u"ohjelman ilmoitus"_s},
        {u"Toistuvia merkkipäiviä ei voitu tallentaa tiedostoon "_s + nimi + u". "_s, u"ohjelman ilmoitus"_s},
    };
    for (const auto &[alku, nimetty] : laatikot) {
        if (viesti.startsWith(alku)) {
            return nimetty;
        }
    }
    return viesti;
}

// The boxes met since the last look, once what the writing thread tells has come in too.
QStringList laatikot(QStringList &viestit, const QString &tiedosto)
{
    platform::textfile::waitForBackgroundWrites();
    testing_support::spin(30);
    QStringList l;
    for (const QString &viesti : std::as_const(viestit)) {
        l << laatikko(viesti, tiedosto);
    }
    viestit.clear();
    return l;
}

void paivaEteenpain(tapahtumalisays *w)
{
    QWidget *painike = w->findChild<QWidget *>(u"Painikekangas5"_s);
    QTest::mousePress(painike, Qt::LeftButton, {}, QPoint(19, 19));
    QTest::mouseRelease(painike, Qt::LeftButton, {}, QPoint(19, 19));
}

} // namespace

// A write of the day entry window that the event store refuses, one the window tells or asks
// about itself, is told by the window alone: each refused step says that the day stays open, a
// close asks, and the program's notice of the store, which would say that the change lives only
// until the quit, does not come on top. Every other write the store refuses (the window's saves
// that say nothing, the hour grid's, an import's) is told by the program's notice as ever.
TEST(Ohjelma, ARefusedDayTheEntryWindowTellsItselfGivesOnlyItsOwnBoxAndEveryOtherWriteTheProgramsNotice)
{
    const QString tiedosto = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    const QString pysyyAuki = u"päivä pysyy auki"_s;
    const QString kysymys = u"kysymys"_s;
    const QString ilmoitus = u"ohjelman ilmoitus"_s;
    const struct {
        const char *nimi;
        bool alussa; // the folder stands at the name before the start, else it takes the file's place after
    } kiellot[] = {
        {"a file that could not be read at the start", true},
        {"a folder put in the file's place during the run", false},
    };
    struct Teko {
        const char *nimi;
        std::function<void(App &, tapahtumalisays *)> tee;
        QStringList nahdaan;
    };
    const Teko teot[] = {
        {"a day step",
            [](App &, tapahtumalisays *w) {
                paivaEteenpain(w);
            },
            {pysyyAuki}},
        {"the same step again",
            [](App &, tapahtumalisays *w) {
                paivaEteenpain(w);
            },
            {pysyyAuki}},
        {"a calendar's request for another day",
            [](App &app, tapahtumalisays *) {
                tapahtumalisays::korjaaPaivaTapahtuma(app, u"20.12.2026"_s);
            },
            {pysyyAuki}},
        {"the close, the window kept",
            [](App &, tapahtumalisays *w) {
                EXPECT_FALSE(w->close());
            },
            {kysymys}},
        {"the warning's store as it stands, and the close after it",
            [](App &, tapahtumalisays *w) {
                w->kenttiaMuutettuMuttaEiSiirretty = true;
                EXPECT_FALSE(w->close());
                ASSERT_NE(varoitus::avoin(), nullptr);
                varoitus::avoin()->painike_Action(2);
            },
            {kysymys}},
        {"an event added to the list, which the window does not tell",
            [](App &, tapahtumalisays *w) {
                w->findChild<QLineEdit *>(u"tapahtumakentta"_s)->setText(u"Kuusi"_s);
                w->findChild<QPushButton *>(u"PushButton9"_s)->click();
            },
            {ilmoitus}},
        {"a move in the hour grid",
            [](App &app, tapahtumalisays *) {
                EXPECT_FALSE(app.tapahtumavarasto.paivitaTapahtumaRivi(store::PaivaTietue::purettu(u"20261218¶¶10:00†Muu"_s)));
            },
            {ilmoitus}},
        {"an import in place of the whole store",
            [](App &app, tapahtumalisays *) {
                EXPECT_FALSE(app.tapahtumavarasto.korvaaKaikki(u"20261219¶Tuotu¶"_s));
            },
            {ilmoitus}},
    };
    for (const auto &k : kiellot) {
        SCOPED_TRACE(k.nimi);
        Ymparisto ymparisto;
        platform::dialogs::Button vastaus = platform::dialogs::Button::Action;
        platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
            ymparisto.viestit << m.text;
            return vastaus;
        });
        if (k.alussa) {
            ASSERT_TRUE(QDir().mkpath(tiedosto));
        } else {
            kirjoita(tiedosto, u"20261201¶vanha¶"_s);
        }
        Ohjelma ohjelma(testipalvelut());
        ohjelma.Event_Open();
        ohjelma.ajaLykatytVaiheet();
        App &app = ohjelma.app();
        if (!k.alussa) {
            ASSERT_TRUE(QFile::remove(tiedosto));
            ASSERT_TRUE(QDir().mkpath(tiedosto));
        }
        tapahtumalisays::lisaaPaivaTapahtuma(app, u"16.12.2026"_s, 0);
        tapahtumalisays *w = tapahtumalisays::avoin();
        ASSERT_NE(w, nullptr);
        w->findChild<QPlainTextEdit *>(u"viestikentta"_s)->setPlainText(u"Joulusiivous"_s);
        ymparisto.viestit.clear();
        for (const Teko &t : teot) {
            SCOPED_TRACE(t.nimi);
            t.tee(app, w);
            EXPECT_EQ(laatikot(ymparisto.viestit, tiedosto), t.nahdaan);
            ASSERT_EQ(tapahtumalisays::avoin(), w);
            EXPECT_EQ(w->findChild<QLineEdit *>(u"pvkentta"_s)->text(), u"16.12.2026"_s);
            EXPECT_EQ(w->findChild<QPlainTextEdit *>(u"viestikentta"_s)->toPlainText(), u"Joulusiivous"_s);
        }
        vastaus = platform::dialogs::Button::Alternate;
        EXPECT_TRUE(w->close());
        EXPECT_EQ(laatikot(ymparisto.viestit, tiedosto), QStringList {kysymys});
        EXPECT_TRUE(QFileInfo(tiedosto).isDir());
        EXPECT_FALSE(ohjelma.Event_Close());
        qDeleteAll(platform::Window::openWindows());
        ASSERT_TRUE(QDir(tiedosto).removeRecursively());
    }
}

// A day step whose write the store takes, and which fails later for a folder put in the file's
// place before the writing thread came to it, is not one the window told: the program's notice
// says so, while the day has stepped on.
TEST(Ohjelma, ADayWriteThatFailsLaterOnTheWritingThreadIsToldByTheProgram)
{
    Ymparisto ymparisto;
    const QString tiedosto = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    kirjoita(tiedosto, u"20261201¶vanha¶"_s);
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    tapahtumalisays::lisaaPaivaTapahtuma(ohjelma.app(), u"16.12.2026"_s, 0);
    tapahtumalisays *w = tapahtumalisays::avoin();
    ASSERT_NE(w, nullptr);
    w->findChild<QPlainTextEdit *>(u"viestikentta"_s)->setPlainText(u"Joulusiivous"_s);
    ymparisto.viestit.clear();
    {
        testing_support::WriteGate portti(platform::folders::preferencesFile(u"portti"_s));
        paivaEteenpain(w);
        EXPECT_EQ(w->findChild<QLineEdit *>(u"pvkentta"_s)->text(), u"17.12.2026"_s);
        EXPECT_TRUE(ymparisto.viestit.isEmpty());
        ASSERT_TRUE(QFile::remove(tiedosto));
        ASSERT_TRUE(QDir().mkpath(tiedosto));
    }
    EXPECT_EQ(laatikot(ymparisto.viestit, tiedosto), QStringList {u"ohjelman ilmoitus"_s});
    EXPECT_EQ(ohjelma.app().tapahtumavarasto.purettuTietue(platform::Date(2026, 12, 16)).viesti, u"Joulusiivous"_s);
    EXPECT_FALSE(ohjelma.Event_Close());
    qDeleteAll(platform::Window::openWindows());
    ASSERT_TRUE(QDir(tiedosto).removeRecursively());
}

// The recurring-days window's close that asks after an entry its file did not take is the one
// box of that close; the add, which says nothing itself, gets the program's notice.
TEST(Ohjelma, TheRecurringDaysCloseThatAsksIsItsOnlyBox)
{
    Ymparisto ymparisto;
    platform::dialogs::Button vastaus = platform::dialogs::Button::Action;
    platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
        ymparisto.viestit << m.text;
        return vastaus;
    });
    const QString tiedosto = platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi());
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    ASSERT_TRUE(QDir().mkpath(tiedosto));
    auto *w = new merkkipaivat(ohjelma.app());
    w->show();
    w->findChild<QComboBox *>(u"PopupMenu1"_s)->setCurrentIndex(11);
    w->findChild<QLineEdit *>(u"EditField1"_s)->setText(u"24"_s);
    w->findChild<QLineEdit *>(u"EditField2"_s)->setText(u"Aatto"_s);
    ymparisto.viestit.clear();
    w->findChild<QPushButton *>(u"PButton0"_s)->click();
    EXPECT_EQ(laatikot(ymparisto.viestit, tiedosto), QStringList {u"ohjelman ilmoitus"_s});
    EXPECT_FALSE(w->close());
    EXPECT_EQ(laatikot(ymparisto.viestit, tiedosto), QStringList {u"kysymys"_s});
    vastaus = platform::dialogs::Button::Alternate;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(laatikot(ymparisto.viestit, tiedosto), QStringList {u"kysymys"_s});
    EXPECT_FALSE(ohjelma.Event_Close());
    qDeleteAll(platform::Window::openWindows());
    ASSERT_TRUE(QDir(tiedosto).removeRecursively());
}

// Quitting waits for the last change to be written, and says so when it could not be.
TEST(Ohjelma, QuittingWaitsForTheStoreToBeWritten)
{
    using namespace std::chrono_literals;
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ymparisto.viestit.clear();
    ymparisto.selitykset.clear();
    const QString tiedosto = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    {
        testing_support::WriteGate portti(platform::folders::preferencesFile(u"portti"_s));
        ohjelma.app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250305¶Tänään¶"_s);
        portti.openAfter(100ms);
        EXPECT_TRUE(ohjelma.Event_Close());
        // Read past platform::textfile, which would wait by itself.
        QFile luettu(tiedosto);
        ASSERT_TRUE(luettu.open(QIODevice::ReadOnly));
        EXPECT_EQ(luettu.readAll(), u"20250305¶Tänään¶"_s.toUtf8());
    }
    EXPECT_TRUE(ymparisto.viestit.isEmpty());

    ASSERT_TRUE(QFile::remove(tiedosto));
    ASSERT_TRUE(QDir().mkpath(tiedosto));
    {
        testing_support::WriteGate portti(platform::folders::preferencesFile(u"portti"_s));
        ohjelma.app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250306¶Huomenna¶"_s);
        portti.openAfter(100ms);
        EXPECT_FALSE(ohjelma.Event_Close());
        ASSERT_EQ(ymparisto.viestit, QStringList {u"Kaikkea ei voitu tallentaa."_s});
        EXPECT_TRUE(ymparisto.selitykset[0].contains(tiedosto));
    }
    qDeleteAll(platform::Window::openWindows());
}

// A toolbar picture of the day-entry window that is missing is told once at start-up, and only
// its button stays blank.
TEST(Ohjelma, AMissingDayEntryToolbarPictureIsToldOnce)
{
    Ymparisto ymparisto;
    Ohjelma::Palvelut palvelut = testipalvelut();
    palvelut.kuva = [kuva = palvelut.kuva](QStringView nimi) {
        return nimi == u"PaivaEteen2x" ? QImage() : kuva(nimi);
    };
    Ohjelma ohjelma(palvelut);
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    EXPECT_EQ(ymparisto.viestit, QStringList {u"NOE vk lov"_s});
    const auto &ikonit = ohjelma.app().viikkokalenteri.paivittaiset_toolbar_ikonit;
    EXPECT_TRUE(ikonit[5].isNull());
    EXPECT_FALSE(ikonit[4].isNull());
    EXPECT_EQ(ohjelma.app().viikkokalenteri.g_kuukaudennimet.size(), 13);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, ADayPictureDatabaseThatCannotBeMadeIsToldOnceAndTheWeekCalendarOpensWithoutPictures)
{
    Ymparisto ymparisto;
    // A file where the support folder should be: nothing can be made in it, whoever runs the test.
    const QString tukikansio = platform::folders::support();
    ASSERT_TRUE(QDir().rmdir(tukikansio));
    kirjoita(tukikansio, u"este"_s);
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    // Every day canvas of the week asks for its pictures, and its next week asks again.
    ohjelma.IkkunatViikko_Action();
    ::IsoKalenteriIkkuna *viikko = platform::Window::frontmostOf<::IsoKalenteriIkkuna>();
    ASSERT_NE(viikko, nullptr);
    viikko->SiirrySeuraavaanViikkoon();
    // The series-timer database, made after the first paint, cannot be made either: the start
    // tells both in its one notice, and then nothing more is said.
    testing_support::waitFor([&ymparisto] {
        return !ymparisto.viestit.isEmpty();
    });
    testing_support::spin(100);
    ASSERT_EQ(ymparisto.viestit, QStringList({u"Käynnistys ei sujunut kaikilta osin."_s}));
    EXPECT_EQ(ymparisto.selitykset[0].count(u"Tiedostoa ei luotu\n"_s), 2) << ymparisto.selitykset[0].toStdString();
    EXPECT_TRUE(ymparisto.selitykset[0].contains(QDir::toNativeSeparators(tukikansio + u"/OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb"_s)))
        << ymparisto.selitykset[0].toStdString();
    EXPECT_TRUE(ymparisto.selitykset[0].contains(QDir::toNativeSeparators(tukikansio + u"/OrveliaSarjaAjastus.ovsadb"_s)));
    EXPECT_EQ(ymparisto.piippaukset, 0);
    EXPECT_TRUE(ohjelma.app().PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty());
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, ThePlannerMakesTheDesktopPictureThroughTheProgram)
{
    Ymparisto ymparisto;
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    Ohjelma ohjelma(testipalvelut());
    ohjelma.IkkunatYksi_Action();
    auto *ikkuna = platform::Window::frontmostOf<PaivyriKalenteriIkkuna>();
    ASSERT_NE(ikkuna, nullptr);
    ASSERT_TRUE(MenuBar12::shared().handlers(ikkuna).handles(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s));

    // The picture is the window's content, without the menu bar.
    const QSize sisalto = ikkuna->content()->size() * ikkuna->devicePixelRatioF();
    ASSERT_NE(ikkuna->content()->size(), ikkuna->size());
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, 0, ikkuna));
    EXPECT_EQ(QImage(tyopoytakuva::tiedosto()).size(), sisalto);
    EXPECT_FALSE(komennot.isEmpty());
    EXPECT_TRUE(ymparisto.viestit.isEmpty());
    qDeleteAll(platform::Window::openWindows());
    platform::wallpaper::setRunner({});
    qunsetenv("XDG_CURRENT_DESKTOP");
}

TEST(Ohjelma, StartWindowsAndThePlannerFallback)
{
    Ymparisto ymparisto;
    struct Case {
        const char *name;
        bool paivyri;
        bool viikko;
        bool kello;
        int paivyreita;
        int viikkoja;
        int kelloja;
    };
    const Case cases[] = {
        {"nothing chosen", false, false, false, 1, 0, 0},
        {"week only", false, true, false, 0, 1, 0},
        {"planner and clock", true, false, true, 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ohjelma ohjelma(testipalvelut());
        tehdas<testi::PaivyriKalenteriIkkuna>(ohjelma, Ikkunalaji::PaivyriKalenteriIkkuna);
        tehdas<testi::IsoKalenteriIkkuna>(ohjelma, Ikkunalaji::IsoKalenteriIkkuna);
        tehdas<testi::KelloWindow>(ohjelma, Ikkunalaji::KelloWindow);
        ohjelma.app().AvaaKaynnistettaessaPaivyri = c.paivyri;
        ohjelma.app().avaaKaynnistettaessaViikkokalenteri = c.viikko;
        ohjelma.app().AvaaKaynnistettaessaKello = c.kello;
        ohjelma.AvaaAlussaHalututIkkunat();
        EXPECT_EQ(montako<testi::PaivyriKalenteriIkkuna>(), c.paivyreita);
        EXPECT_EQ(montako<testi::IsoKalenteriIkkuna>(), c.viikkoja);
        EXPECT_EQ(montako<testi::KelloWindow>(), c.kelloja);
        EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 0);
    }
}

// What a window shows as it opens: its class, title and size, its lists' rows and its fields'
// and labels' texts.
QStringList ikkunanSisalto(const platform::Window *ikkuna)
{
    QStringList sisalto {QString::fromLatin1(ikkuna->metaObject()->className()), ikkuna->windowTitle(),
        QString::number(ikkuna->width()) + u'x' + QString::number(ikkuna->height())};
    const auto listat = ikkuna->findChildren<QTreeWidget *>();
    for (const QTreeWidget *lista : listat) {
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            sisalto << lista->objectName() + u": "_s + lista->topLevelItem(i)->text(1);
        }
    }
    const auto kentat = ikkuna->findChildren<QLineEdit *>();
    for (const QLineEdit *kentta : kentat) {
        sisalto << kentta->objectName() + u" = "_s + kentta->text();
    }
    const auto nimikkeet = ikkuna->findChildren<QLabel *>();
    for (const QLabel *nimike : nimikkeet) {
        sisalto << nimike->objectName() + u": "_s + nimike->text();
    }
    return sisalto;
}

// Each window of the start-up list is the window its menu item opens, on the same files: the
// memo window lists the memo file's memos at the size that file keeps, the diary shows its file.
TEST(Ohjelma, EachStartWindowIsTheWindowItsMenuOpens)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    const QString muistiot = Muistiotietokanta::oletusTiedosto();
    QDir().mkpath(QFileInfo(muistiot).path());
    ASSERT_EQ(Muistiotietokanta::luo(muistiot), Muistiotietokanta::Luonti::Luotu);
    for (const QString &otsikko : {u"Ensimmäinen"_s, u"Toinen"_s}) {
        ASSERT_TRUE(Muistiotietokanta(muistiot).lisaa({.otsikko = otsikko}, platform::Date(2026, 12, 1)));
    }
    ASSERT_TRUE(Muistiotietokanta(muistiot).sovitaJarjestys());
    ASSERT_EQ(Paivakirjatietokanta::luo(Paivakirjatietokanta::oletusTiedosto()), Paivakirjatietokanta::Luonti::Luotu);

    struct Case {
        const char *name;
        bool App::*asetus;
        QString kohta;
        const char *luokka;
    };
    const Case cases[] = {
        {"planner", &App::AvaaKaynnistettaessaPaivyri, u"IkkunatYksi"_s, "PaivyriKalenteriIkkuna"},
        {"week", &App::avaaKaynnistettaessaViikkokalenteri, u"IkkunatViikko"_s, "IsoKalenteriIkkuna"},
        {"year", &App::AvaaKaynnistettaessaVuosikalenteri, u"Ikkunatvuosi"_s, "Vuosikalenteri2"},
        {"to-do", &App::AvaaKaynnistettaessaTehtavalista, u"IkkunaTehtavalista"_s, "ToDoWindow"},
        {"memo", &App::AvaaKaynnistettaessaMuistio, u"IkkunatOVmemo"_s, "muistioikkuna"},
        {"clock", &App::AvaaKaynnistettaessaKello, u"IkkunatMenuClock"_s, "KelloWindow"},
        {"diary", &App::AvaaKaynnistettaessaPaivakirja, u"SiirryPaivakirja"_s, "PaivakirjaIkkuna"},
        {"time tracking", &App::AvaaKaynnistettaessaKuluvanajanseuranta, u"SiirryKuluvanAjanSeuranta"_s, "WindowAjanSeuranta"},
    };
    // The program started with only this start window chosen, and everything read.
    const auto kaynnista = [](Ohjelma &ohjelma, bool App::*asetus) {
        App &app = ohjelma.app();
        app.AvaaKaynnistettaessaPaivyri = false;
        if (asetus) {
            app.*asetus = true;
        }
        EXPECT_TRUE(prefs::talletapreferenssit(app));
        ohjelma.Event_Open();
        EXPECT_TRUE(waitFor([&ohjelma] {
            return ohjelma.kaynnistysvaiheet().size() == kaikkiVaiheet.size();
        }));
    };
    const auto ikkunaa = [](const char *luokka) -> platform::Window * {
        const auto ikkunat = platform::Window::openWindows();
        for (platform::Window *ikkuna : ikkunat) {
            if (qstrcmp(ikkuna->metaObject()->className(), luokka) == 0) {
                return ikkuna;
            }
        }
        return nullptr;
    };
    const auto suljeKaikki = [] {
        const auto ikkunat = platform::Window::openWindows();
        for (platform::Window *ikkuna : ikkunat) {
            ikkuna->close();
        }
        qDeleteAll(platform::Window::openWindows());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList alussa;
        {
            Ohjelma ohjelma(testipalvelut());
            kaynnista(ohjelma, c.asetus);
            const platform::Window *ikkuna = ikkunaa(c.luokka);
            ASSERT_NE(ikkuna, nullptr);
            alussa = ikkunanSisalto(ikkuna);
            suljeKaikki();
        }
        Ohjelma ohjelma(testipalvelut());
        kaynnista(ohjelma, nullptr);
        suljeKaikki();
        MenuBar12::shared().dispatch(c.kohta, 0, nullptr);
        const platform::Window *ikkuna = ikkunaa(c.luokka);
        ASSERT_NE(ikkuna, nullptr);
        EXPECT_EQ(alussa, ikkunanSisalto(ikkuna));
        suljeKaikki();
    }
    EXPECT_TRUE(ymparisto.viestit.isEmpty()) << ymparisto.viestit.join(u'\n').toStdString();
}

TEST(Ohjelma, TheFirstStartWindowOpensAloneAndTheOthersAfterItsFirstPaint)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    tehdas<testi::PaivyriKalenteriIkkuna>(ohjelma, Ikkunalaji::PaivyriKalenteriIkkuna);
    tehdas<testi::IsoKalenteriIkkuna>(ohjelma, Ikkunalaji::IsoKalenteriIkkuna);
    tehdas<testi::KelloWindow>(ohjelma, Ikkunalaji::KelloWindow);
    ohjelma.app().AvaaKaynnistettaessaPaivyri = true;
    ohjelma.app().avaaKaynnistettaessaViikkokalenteri = true;
    ohjelma.app().AvaaKaynnistettaessaKello = true;
    ohjelma.Event_Open();
    EXPECT_EQ(ohjelma.kaynnistysvaiheet(), valittomatVaiheet);
    EXPECT_EQ(montako<testi::PaivyriKalenteriIkkuna>(), 1);
    EXPECT_EQ(montako<testi::IsoKalenteriIkkuna>(), 0);
    EXPECT_EQ(montako<testi::KelloWindow>(), 0);

    QElapsedTimer odotus;
    odotus.start();
    while (!ohjelma.kaynnistysvaiheet().contains(u"muut aloitusikkunat"_s) && odotus.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // The others in their order: the last opened, the clock, is in front; no fallback planner.
    EXPECT_EQ(montako<testi::PaivyriKalenteriIkkuna>(), 1);
    EXPECT_EQ(montako<testi::IsoKalenteriIkkuna>(), 1);
    ASSERT_EQ(montako<testi::KelloWindow>(), 1);
    EXPECT_TRUE(qobject_cast<testi::KelloWindow *>(platform::Window::openWindows().constFirst()));
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, TheWeekCalendarIsAStartWindow)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.app().avaaKaynnistettaessaViikkokalenteri = true;
    ohjelma.AvaaAlussaHalututIkkunat();
    ASSERT_EQ(montako<::IsoKalenteriIkkuna>(), 1);
    EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 0);
    ::IsoKalenteriIkkuna *viikko = platform::Window::frontmostOf<::IsoKalenteriIkkuna>();
    EXPECT_TRUE(viikko->isVisible());
    // Its switch to the planner goes through the program.
    viikko->VaihdaPaivyriikkunaan();
    EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
    viikko->VaihdaPaivyriikkunaan();
    EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, ReopeningWithNoWindowOpensTheChosenCalendar)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    tehdas<testi::PaivyriKalenteriIkkuna>(ohjelma, Ikkunalaji::PaivyriKalenteriIkkuna);
    tehdas<testi::IsoKalenteriIkkuna>(ohjelma, Ikkunalaji::IsoKalenteriIkkuna);

    auto *muistio = new testi::muistioikkuna;
    muistio->show();
    ohjelma.uudelleenAvaus();
    EXPECT_EQ(platform::Window::openWindows().size(), 1);
    delete muistio;

    ohjelma.app().avaaKaynnistettaessaViikkokalenteri = true;
    ohjelma.uudelleenAvaus();
    EXPECT_EQ(montako<testi::IsoKalenteriIkkuna>(), 1);
    EXPECT_EQ(montako<testi::PaivyriKalenteriIkkuna>(), 0);
}

// The companion program and the due-date file --------------------------------------------------

TEST(Ohjelma, DueDatesComeWithTheCompanionsMessageAndWhenTheFileChanges)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    EXPECT_TRUE(ohjelma.app().erapaivat.isEmpty());

    // The file is watched: written by the companion, it is read at once.
    kirjoita(platform::folders::preferencesFile(store::erapaivienTiedosto()), u"6.3.2025\r\n"_s);
    EXPECT_TRUE(waitFor([&] {
        return ohjelma.app().erapaivat.contains(u"6.3.2025"_s);
    }));

    // The message reads it again, with any letter case; any other text does nothing.
    kirjoita(platform::folders::preferencesFile(store::erapaivienTiedosto()), u"7.3.2025\n"_s);
    ohjelma.app().erapaivat.clear();
    ohjelma.kirjanpitoViesti(u"muuta"_s);
    EXPECT_TRUE(ohjelma.app().erapaivat.isEmpty());
    ohjelma.kirjanpitoViesti(u"Kirjanpito"_s);
    EXPECT_EQ(ohjelma.app().erapaivat, u"7.3.2025\n"_s);
}

// The transfer into the desktop's calendar ------------------------------------------------------

TEST(Ohjelma, StartUpMeasuresTheOffsetFromUtcAndReadsTheTransferExtras)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 7, 5), QTime(12, 0)));
    kirjoita(platform::folders::preferencesFile(u"OrveliaSiirtoExtra"_s), u"kalenteri\tTyö\r\nVALINNAT\tkokous|matka\rmuu\tx\n"_s);
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    EXPECT_EQ(ohjelma.app().aikaEro, 10800);
    EXPECT_EQ(ohjelma.app().extraKalenterinNimi, u"Työ"_s);
    EXPECT_EQ(ohjelma.app().extraKalenterinSyyt, (QStringList {u"kokous"_s, u"matka"_s}));
}

TEST(Ohjelma, TheTrayTimersAutomaticTransfersNeverOverlap)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 7, 5), QTime(12, 0)));
    int kirjoituksia = 0;
    platform::calendarstore::setHandler([&kirjoituksia](const QString &, const QList<QByteArray> &tapahtumat) {
        ++kirjoituksia;
        return platform::calendarstore::Result {.created = int(tapahtumat.size())};
    });
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    App &a = ohjelma.app();
    a.iCal_siirto_tehdaanAutomaattisesti = true;
    a.iCal_siirra_viikkonumerot = true;
    const auto siirrot = [] {
        return platform::Window::openWindowsOf<EtsiPaivittaisTapahtumaIkkuna>().size();
    };

    ohjelma.DockIkoniAjastin->Event_Action();
    EXPECT_EQ(siirrot(), 1);
    EXPECT_EQ(kirjoituksia, 1);
    EXPECT_GT(a.iCal_siirto_viimeksiSiirretty, 0);
    // Due again while the first still writes: it waits for the next interval.
    a.iCal_siirto_viimeksiSiirretty = 0;
    ohjelma.DockIkoniAjastin->Event_Action();
    EXPECT_EQ(siirrot(), 1);
    EXPECT_EQ(kirjoituksia, 1);

    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(siirrot(), 0);
    a.iCal_siirto_viimeksiSiirretty = 0;
    ohjelma.DockIkoniAjastin->Event_Action();
    EXPECT_EQ(kirjoituksia, 2);
    platform::calendarstore::setHandler({});
    EXPECT_TRUE(ymparisto.viestit.isEmpty());
}

TEST(Ohjelma, AnAutomaticTransferThatFailsIsSaidByANotificationOrElseAMessage)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 7, 5), QTime(12, 0)));
    platform::calendarstore::setHandler([](const QString &, const QList<QByteArray> &) {
        return platform::calendarstore::Result {.failure = platform::calendarstore::Failure::Disabled};
    });
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    ohjelma.app().iCal_siirto_tehdaanAutomaattisesti = true;
    ohjelma.app().iCal_siirra_juhlapaivat = true;
    ohjelma.DockIkoniAjastin->Event_Action();
    // No notification server answers the test's name: the message takes its place.
    EXPECT_TRUE(waitFor([&] {
        return !ymparisto.viestit.isEmpty();
    }));
    EXPECT_EQ(ymparisto.viestit,
        QStringList {u"Tapahtumia ei siirretty: kalenteri ”Orvelia kalenteri” on poistettu käytöstä. Ota se käyttöön Kalenteri-ohjelmassa ja kokeile uudelleen."_s});
    platform::calendarstore::setHandler({});
}

// Activation and the tray icon -----------------------------------------------------------------

TEST(Ohjelma, ActivationFollowsTheProgramAndDrawsTheEyes)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    ohjelma.app().tarkistaUusiVersio = false; // no network here
    ohjelma.Event_Activate();
    EXPECT_TRUE(ohjelma.app().ohjelmaOnAktiivinen);
    EXPECT_TRUE(ohjelma.DockIkoniAjastin->silmatLiikkuvat());
    ASSERT_TRUE(waitFor([&] {
        return !ohjelma.DockIkoniAjastin->silmatLiikkuvat();
    }));
    ohjelma.tarjotin().picture().save(testing_support::outputDir() + u"/tray-eyes.png"_s);
    ohjelma.Event_Deactivate();
    EXPECT_FALSE(ohjelma.app().ohjelmaOnAktiivinen);

    // With the date page chosen, activation leaves the tile alone.
    ASSERT_TRUE(waitFor([&] {
        return !ohjelma.DockIkoniAjastin->silmatLiikkuvat();
    }));
    ohjelma.app().naytaPaivaysDockIkonissa = true;
    ohjelma.Event_Activate();
    EXPECT_FALSE(ohjelma.DockIkoniAjastin->silmatLiikkuvat());
}

// From the start the tray shows today's date page, not the program's own icon with its July day.
TEST(Ohjelma, TheTrayShowsTodaysPageFromTheStart)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2027, 1, 5), QTime(10, 0)));
    kirjoita(platform::folders::preferencesFile(u"Orvelia7Pref"_s), u"Orvelia7Pref,1</tqvOrveliaPref>paivaDockIkonissa,1"_s);
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    ASSERT_TRUE(ohjelma.app().naytaPaivaysDockIkonissa);
    const QImage alussa = ohjelma.tarjotin().picture();
    ASSERT_FALSE(alussa.isNull());
    ohjelma.DockIkoniAjastin->Event_Action();
    EXPECT_EQ(ohjelma.tarjotin().picture(), alussa);
}

TEST(Ohjelma, TrayShowsTheDatePageWithTheFixedHolidays)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 12, 6), QTime(10, 0))); // Independence Day, a Saturday
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    ohjelma.app().naytaPaivaysDockIkonissa = true;
    ohjelma.DockIkoniAjastin->Event_Action();
    const QImage kuva = ohjelma.tarjotin().picture();
    // The holiday's red on the page picture.
    ASSERT_FALSE(kuva.isNull());
    kuva.save(testing_support::outputDir() + u"/tray-holiday.png"_s);
    int punaiset = 0;
    int siniset = 0;
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            punaiset += kuva.pixel(x, y) == qRgb(0xFF, 0x0A, 0x0A);
            siniset += kuva.pixel(x, y) == qRgb(0x0A, 0x0A, 0xFF);
        }
    }
    EXPECT_GT(punaiset, 150); // month and day red: the holiday wins over Saturday's blue
    EXPECT_EQ(siniset, 0);
}

TEST(Ohjelma, TrayMenuCopiesTodaysDateInFourForms)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Ohjelma ohjelma(testipalvelut());
    bool vaihto = false;
    ohjelma.m().vaihtoPohjassa = [&] {
        return vaihto;
    };
    struct Case {
        const char *name;
        bool vaihto;
        QStringList otsikot;
        QList<int> tagit;
    };
    const Case cases[] = {
        {"without Shift",
            false,
            {u"Kopioi ”5.3.2025”"_s,
                u"Kopioi ”2025-03-05”"_s,
                u"Kopioi ”keskiviikkona, maaliskuun 5. päivänä 2025”"_s,
                u"Kopioi ”keskiviikkona, 5. maaliskuuta 2025”"_s},
            {5, 6, 8, 10}},
        {"with Shift",
            true,
            {u"Kopioi ”5.3.2025”"_s,
                u"Kopioi ”2025-03-05”"_s,
                u"Kopioi ”Keskiviikkona, maaliskuun 5. päivänä 2025”"_s,
                u"Kopioi ”Keskiviikkona, 5. maaliskuuta 2025”"_s},
            {5, 6, 7, 9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vaihto = c.vaihto;
        ohjelma.tarjotin().rebuildMenu();
        const QList<QAction *> kohdat = ohjelma.tarjotin().menu()->actions();
        ASSERT_EQ(kohdat.size(), 11);
        // The desktop draws the menu with the letters it is built with, each item's its own.
        EXPECT_EQ(kohdat[0]->text(), u"Avaa Päiv&yri"_s);
        EXPECT_EQ(kohdat[3]->text(), u"Avaa &Sekuntikello"_s);
        EXPECT_TRUE(kohdat[4]->isSeparator());
        QList<ShownItem> naytetyt;
        for (const QAction *kohta : kohdat) {
            if (!kohta->isSeparator()) {
                naytetyt.append({kohta->objectName(), kohta->text()});
            }
        }
        EXPECT_EQ(letterFaults(naytetyt), QStringList());
        for (int i = 0; i < 4; ++i) {
            QAction *kohta = kohdat[5 + i];
            EXPECT_EQ(shownMenuText(kohta->text()), c.otsikot[i]);
            EXPECT_FALSE(QKeySequence::mnemonic(kohta->text()).isEmpty()) << c.otsikot[i].toStdString();
            EXPECT_EQ(kohta->data().toInt(), c.tagit[i]);
            kohta->trigger();
            // Exactly the text between the marks.
            const QString otsikko = shownMenuText(kohta->text());
            EXPECT_EQ(QGuiApplication::clipboard()->text(), otsikko.mid(8, otsikko.size() - 9));
        }
    }
    // A copy chosen after midnight copies the date of the menu.
    ymparisto.kello(QDateTime(QDate(2025, 3, 6), QTime(0, 1)));
    ohjelma.tarjotin().menu()->actions()[5]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"5.3.2025"_s);
}

TEST(Ohjelma, TrayMenuWindowCommandsAsFarAsTheirWindowsExist)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    // The task list stands for a window that the program lacks.
    ohjelma.asetaIkkunatehdas(Ikkunalaji::ToDoWindow, {});
    ohjelma.tarjotin().rebuildMenu();
    // The planner, the week calendar and the stopwatch are part of the program; the task list not.
    EXPECT_TRUE(ohjelma.tarjotin().menu()->actions()[0]->isEnabled());
    EXPECT_TRUE(ohjelma.tarjotin().menu()->actions()[1]->isEnabled());
    EXPECT_FALSE(ohjelma.tarjotin().menu()->actions()[2]->isEnabled());
    EXPECT_TRUE(ohjelma.tarjotin().menu()->actions()[3]->isEnabled());
    tehdas<testi::PaivyriKalenteriIkkuna>(ohjelma, Ikkunalaji::PaivyriKalenteriIkkuna);
    ohjelma.tarjotin().rebuildMenu();
    QAction *paivyri = ohjelma.tarjotin().menu()->actions()[0];
    ASSERT_TRUE(paivyri->isEnabled());
    // Every open planner comes forward and a new one opens.
    paivyri->trigger();
    paivyri->trigger();
    paivyri->trigger();
    EXPECT_EQ(montako<testi::PaivyriKalenteriIkkuna>(), 3);

    // The menu ends as the desktops' tray menus do, with the program's quit, which closes the windows.
    const QList<QAction *> kohdat = ohjelma.tarjotin().menu()->actions();
    ASSERT_GE(kohdat.size(), 2);
    EXPECT_TRUE(kohdat[kohdat.size() - 2]->isSeparator());
    QAction *lopeta = kohdat.last();
    EXPECT_EQ(lopeta->text(), u"&Lopeta"_s);
    ASSERT_TRUE(lopeta->isEnabled());
    lopeta->trigger();
    EXPECT_EQ(montako<testi::PaivyriKalenteriIkkuna>(), 0);
}

// Reminders -------------------------------------------------------------------------------------

namespace
{
// A notification server of the test's own on the session bus.
class FakeServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    FakeServer()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake-notifications-app"_s))
    {
        service = u"fi.norrvik.OrveliaTest.AppNotifications.p%1"_s.arg(QCoreApplication::applicationPid());
        m_bus.registerObject(u"/org/freedesktop/Notifications"_s, this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(service);
    }
    ~FakeServer() override
    {
        m_bus.unregisterService(service);
        m_bus.unregisterObject(u"/org/freedesktop/Notifications"_s);
    }
    QString service;
    QStringList otsikot;
    QString runko;
    QStringList napit;
    QString kuvake;
    QVariantMap vihjeet;

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        return {u"actions"_s, u"body"_s};
    }
    uint Notify(const QString &, uint, const QString &appIcon, const QString &summary, const QString &body, const QStringList &actions, const QVariantMap &hints, int)
    {
        otsikot << summary;
        runko = body;
        napit = actions;
        kuvake = appIcon;
        vihjeet = hints;
        return uint(otsikot.size());
    }

private:
    QDBusConnection m_bus;
};

const QString hammaslaakari = u"20250305¶¶10:00†Hammaslääkäri†1†1†15†PT1H†id-1†Muista\\nkortti"_s;
} // namespace

TEST(Ohjelma, AReminderComesOnceAtItsMomentInTheWindowWhenNoServerAnswers)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(9, 44, 30)));
    kirjoita(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), hammaslaakari);
    Ohjelma ohjelma(testipalvelut());
    QList<muistutus *> ikkunat;
    QObject::connect(&ohjelma, &Ohjelma::muistutusIkkunaAvattu, &ohjelma, [&](QWidget *w) {
        ikkunat << qobject_cast<muistutus *>(w);
    });
    ohjelma.Event_Open();
    ohjelma.HalytysAjastin->stop(); // the test ticks by hand

    ohjelma.halytysTick(); // before 09:45 (10:00 less 15 minutes)
    testing_support::spin(200);
    EXPECT_TRUE(ikkunat.isEmpty());

    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(9, 45, 1)));
    ohjelma.halytysTick();
    ASSERT_TRUE(waitFor([&] {
        return !ikkunat.isEmpty();
    }));
    ASSERT_TRUE(ikkunat[0]);
    EXPECT_EQ(ikkunat[0]->kloaika->text(), u"10:00"_s);
    EXPECT_EQ(ikkunat[0]->tapahtuma->text(), u"Hammaslääkäri"_s);
    EXPECT_TRUE(ikkunat[0]->annaAani);
    EXPECT_EQ(ikkunat[0]->windowTitle(), u"Muistutus"_s);

    // Once only: later ticks and a rebuild after a change of the store give it no more.
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(9, 45, 2)));
    ohjelma.halytysTick();
    ASSERT_TRUE(ohjelma.app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250306¶Huomenna¶"_s));
    ohjelma.halytysTick();
    testing_support::spin(300);
    EXPECT_EQ(ikkunat.size(), 1);
}

// The flight at 04:05 on the night the clock jumps from 03:00 to 04:00, its reminder 15 minutes
// before: it comes at 02:50, not when the clock has jumped.
TEST(Ohjelma, AReminderKeepsItsLeadInRealMinutesOverTheChangeToSummerTime)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2027, 3, 28), QTime(2, 50)));
    kirjoita(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), u"20270328¶¶04:05†Lento†1†0†15†PT1H†id-1†"_s);
    Ohjelma ohjelma(testipalvelut());
    QList<muistutus *> ikkunat;
    QObject::connect(&ohjelma, &Ohjelma::muistutusIkkunaAvattu, &ohjelma, [&](QWidget *w) {
        ikkunat << qobject_cast<muistutus *>(w);
    });
    ohjelma.Event_Open();
    ohjelma.HalytysAjastin->stop();
    ohjelma.halytysTick();
    testing_support::spin(200);
    EXPECT_TRUE(ikkunat.isEmpty());

    ymparisto.kello(QDateTime(QDate(2027, 3, 28), QTime(2, 50, 1)));
    ohjelma.halytysTick();
    ASSERT_TRUE(waitFor([&] {
        return !ikkunat.isEmpty();
    }));
    ASSERT_TRUE(ikkunat[0]);
    EXPECT_EQ(ikkunat[0]->kloaika->text(), u"04:05"_s);
    EXPECT_EQ(ikkunat[0]->tapahtuma->text(), u"Lento"_s);
}

// Quit after the reminder and started again within its window: it is not given again.
TEST(Ohjelma, AReminderGivenBeforeAQuitIsNotGivenAgainAfterAStart)
{
    Ymparisto ymparisto;
    kirjoita(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), hammaslaakari);
    int ikkunoita = 0;
    for (const QTime &aika : {QTime(9, 45, 1), QTime(9, 58)}) {
        ymparisto.kello(QDateTime(QDate(2025, 3, 5), aika));
        Ohjelma ohjelma(testipalvelut());
        QObject::connect(&ohjelma, &Ohjelma::muistutusIkkunaAvattu, &ohjelma, [&] {
            ++ikkunoita;
        });
        ohjelma.Event_Open();
        ohjelma.HalytysAjastin->stop();
        ohjelma.halytysTick();
        // The first start gives it; then nothing more comes, in this start or the next.
        ASSERT_TRUE(waitFor([&] {
            return ikkunoita > 0;
        }));
        testing_support::spin(300);
        EXPECT_EQ(ikkunoita, 1);
        EXPECT_TRUE(ohjelma.Event_Close());
    }
}

TEST(Ohjelma, RemindersWaitWhileAlarmsAreOffAndNeverComeTooLate)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 16)));
    kirjoita(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), hammaslaakari + u"‡11:00†Kokous†1†0†0†PT1H†id-2†"_s);
    Ohjelma ohjelma(testipalvelut());
    int ikkunoita = 0;
    QObject::connect(&ohjelma, &Ohjelma::muistutusIkkunaAvattu, &ohjelma, [&] {
        ++ikkunoita;
    });
    ohjelma.Event_Open();
    ohjelma.HalytysAjastin->stop();

    ohjelma.halytysTick(); // 16 minutes after the dentist: too late
    ohjelma.app().halytysOnPaalla = false;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(11, 0, 1)));
    ohjelma.halytysTick();
    testing_support::spin(300);
    EXPECT_EQ(ikkunoita, 0);

    ohjelma.app().halytysOnPaalla = true;
    ohjelma.halytysTick();
    EXPECT_TRUE(waitFor([&] {
        return ikkunoita == 1;
    }));
    testing_support::spin(100);
    EXPECT_EQ(ikkunoita, 1);
}

TEST(Ohjelma, AReminderGoesToTheNotificationServerWithItsTextsButtonsAndBeep)
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        GTEST_SKIP() << "no session bus";
    }
    Ymparisto ymparisto;
    FakeServer palvelin;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(9, 50)));
    kirjoita(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), hammaslaakari);
    Ohjelma ohjelma(testipalvelut(palvelin.service));
    int ikkunoita = 0;
    QObject::connect(&ohjelma, &Ohjelma::muistutusIkkunaAvattu, &ohjelma, [&] {
        ++ikkunoita;
    });
    ohjelma.Event_Open();
    ohjelma.HalytysAjastin->stop();
    ohjelma.halytysTick();

    ASSERT_TRUE(waitFor([&] {
        return ymparisto.piippaukset == 1;
    }));
    EXPECT_EQ(palvelin.otsikot, QStringList {u"Hammaslääkäri"_s});
    EXPECT_EQ(palvelin.runko, u"Muista\nkortti\n10:00"_s);
    EXPECT_EQ(palvelin.napit, (QStringList {u"ok"_s, u"Ok"_s, u"kumoa"_s, u"Kumoa"_s}));
    EXPECT_EQ(ikkunoita, 0);
    // From the program's desktop entry, with its icon: by name, and as a picture here, where no
    // icon theme holds it.
    const QString entry = palvelin.vihjeet.value(u"desktop-entry"_s).toString();
    EXPECT_EQ(entry, u"fi.norrvik.Orvelia"_s);
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(ORVELIA_OHJEIDEN_LAHTEET) + u"/../"_s + entry + u".desktop"_s));
    EXPECT_EQ(palvelin.kuvake, entry);
    ASSERT_TRUE(palvelin.vihjeet.contains(u"image-data"_s));
    EXPECT_EQ(notificationImage(palvelin.vihjeet.value(u"image-data"_s)), dockikoni::kuvake(64).convertToFormat(QImage::Format_RGBA8888));
}

// Without a tray (here, as on a stock GNOME desktop) the program stays running for its reminders
// when its last window closes, and says so once; with the reminders off it ends.
TEST(Ohjelma, WithoutATrayTheLastWindowClosedKeepsTheRemindersRunningAndSaysSoOnce)
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        GTEST_SKIP() << "no session bus";
    }
    Ymparisto ymparisto;
    FakeServer palvelin;
    Ohjelma ohjelma(testipalvelut(palvelin.service));
    ohjelma.Event_Open();
    ASSERT_FALSE(ohjelma.tarjotin().inTray());
    ASSERT_TRUE(ohjelma.app().halytysOnPaalla);

    EXPECT_FALSE(ohjelma.viimeinenIkkunaSuljettu());
    ASSERT_TRUE(waitFor([&] {
        return !palvelin.otsikot.isEmpty();
    }));
    EXPECT_EQ(palvelin.otsikot, QStringList {u"Orvelia on yhä käynnissä"_s});
    EXPECT_TRUE(palvelin.runko.contains(u"päivyri avautuu"_s)) << palvelin.runko.toStdString();
    EXPECT_TRUE(ohjelma.HalytysAjastin->isActive());

    EXPECT_FALSE(ohjelma.viimeinenIkkunaSuljettu());
    testing_support::spin(300);
    EXPECT_EQ(palvelin.otsikot.size(), 1);

    ohjelma.app().halytysOnPaalla = false;
    EXPECT_TRUE(ohjelma.viimeinenIkkunaSuljettu());
}

TEST(Muistutus, WindowLayoutAndItsBeepAtEveryActivation)
{
    Ymparisto ymparisto;
    auto *ikkuna = new muistutus;
    ikkuna->show();
    EXPECT_EQ(ikkuna->content()->size(), QSize(334, 124));
    EXPECT_EQ(ikkuna->PushButton1->text(), u"Sulje"_s);
    EXPECT_EQ(ikkuna->PushButton1->geometry(), QRect(133, 92, 69, 20));
    EXPECT_FALSE(ikkuna->muistutustapa->isVisible());
    EXPECT_TRUE(ikkuna->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ikkuna->annaAani = true;
    QEvent aktivointi(QEvent::WindowActivate);
    QCoreApplication::sendEvent(ikkuna, &aktivointi);
    QCoreApplication::sendEvent(ikkuna, &aktivointi);
    EXPECT_EQ(ymparisto.piippaukset, 2);
    QPointer<muistutus> vahti(ikkuna);
    ikkuna->PushButton1->click();
    EXPECT_TRUE(waitFor([&] {
        return vahti.isNull();
    }));
}

// Menu commands and their enabling --------------------------------------------------------------

TEST(Ohjelma, NewBringsBackAHiddenCalendarOrOpensOne)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    tehdas<testi::PaivyriKalenteriIkkuna>(ohjelma, Ikkunalaji::PaivyriKalenteriIkkuna);
    tehdas<testi::IsoKalenteriIkkuna>(ohjelma, Ikkunalaji::IsoKalenteriIkkuna);

    ohjelma.app().avaaKaynnistettaessaViikkokalenteri = true;
    EXPECT_TRUE(ohjelma.ArkistoUusi_Action());
    EXPECT_EQ(montako<testi::IsoKalenteriIkkuna>(), 1);
    qDeleteAll(platform::Window::openWindows());

    ohjelma.app().avaaKaynnistettaessaViikkokalenteri = false;
    auto *piilossa1 = new testi::PaivyriKalenteriIkkuna;
    auto *piilossa2 = new testi::PaivyriKalenteriIkkuna;
    auto *viikko = new testi::IsoKalenteriIkkuna; // hidden, of the other class
    EXPECT_TRUE(ohjelma.ArkistoUusi_Action());
    EXPECT_TRUE(piilossa1->isVisible());
    EXPECT_FALSE(piilossa2->isVisible());
    EXPECT_FALSE(viikko->isVisible());
    EXPECT_EQ(montako<testi::PaivyriKalenteriIkkuna>(), 2);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, ShiftNotAltMakesThePlannerAndWeekCommandsCloseEveryWindowFirst)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    tehdas<testi::PaivyriKalenteriIkkuna>(ohjelma, Ikkunalaji::PaivyriKalenteriIkkuna);
    tehdas<testi::IsoKalenteriIkkuna>(ohjelma, Ikkunalaji::IsoKalenteriIkkuna);
    Qt::KeyboardModifiers nappaimet = Qt::NoModifier;
    ohjelma.nappaimet = [&] {
        return nappaimet;
    };
    const auto avaa = [] {
        for (platform::Window *w : {static_cast<platform::Window *>(new testi::IsoKalenteriIkkuna),
                 static_cast<platform::Window *>(new testi::IsoKalenteriIkkuna),
                 static_cast<platform::Window *>(new testi::muistioikkuna)}) {
            w->show();
        }
    };

    // Alt drives the menus here: holding it closes nothing.
    avaa();
    nappaimet = Qt::AltModifier;
    EXPECT_FALSE(ohjelma.IkkunatViikko_Action());
    testing_support::spin(50);
    EXPECT_EQ(platform::Window::openWindows().size(), 3);
    EXPECT_EQ(montako<testi::IsoKalenteriIkkuna>(), 2); // the first one came forward, none opened

    nappaimet = Qt::ShiftModifier;
    EXPECT_FALSE(ohjelma.IkkunatViikko_Action());
    EXPECT_TRUE(waitFor([&] {
        return platform::Window::openWindows().size() == 1;
    }));
    EXPECT_EQ(montako<testi::IsoKalenteriIkkuna>(), 1);

    avaa();
    EXPECT_FALSE(ohjelma.IkkunatYksi_Action());
    EXPECT_TRUE(waitFor([&] {
        return platform::Window::openWindows().size() == 1;
    }));
    EXPECT_EQ(montako<testi::PaivyriKalenteriIkkuna>(), 1);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, NameDaySearchIsReusedOnlyUnderItsOwnTitle)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    tehdas<testi::EtsiNimiPaiva>(ohjelma, Ikkunalaji::EtsiNimiPaiva);
    auto *viikonpaiva = new testi::EtsiNimiPaiva;
    viikonpaiva->setWindowTitle(u"Etsi viikonpäivä"_s);
    viikonpaiva->show();
    EXPECT_TRUE(ohjelma.IkkunatEtsiNimiPaiva_Action());
    EXPECT_EQ(montako<testi::EtsiNimiPaiva>(), 2);
    EXPECT_TRUE(ohjelma.IkkunatEtsiNimiPaiva_Action());
    EXPECT_EQ(montako<testi::EtsiNimiPaiva>(), 2);
    qDeleteAll(platform::Window::openWindows());
}

// Each Edit menu item reuses only a window of its own page; the weekday page's button moves the
// frontmost week window, and opens one when none is open.
TEST(Ohjelma, TheWeekdaySearchIsItsOwnPageAndMovesTheFrontmostWeekWindow)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    qDeleteAll(platform::Window::openWindows());
    MenuBar12 &palkki = MenuBar12::shared();
    palkki.dispatch(u"IkkunaEtsiviikonpaiva"_s, 0, nullptr);
    palkki.dispatch(u"IkkunaEtsiviikonpaiva"_s, 0, nullptr);
    ASSERT_EQ(montako<::EtsiNimiPaiva>(), 1);
    auto *haku = platform::Window::frontmostOf<::EtsiNimiPaiva>();
    EXPECT_TRUE(haku->onViikonpaivaSivu());
    EXPECT_EQ(haku->content()->height(), 110);
    palkki.dispatch(u"IkkunatEtsiNimiPaiva"_s, 0, nullptr);
    EXPECT_EQ(montako<::EtsiNimiPaiva>(), 2);
    // File > New adds a window of the same page, even with one open.
    palkki.dispatch(u"ArkistoUusi"_s, 0, haku);
    ASSERT_EQ(montako<::EtsiNimiPaiva>(), 3);
    const auto hakuikkunat = platform::Window::openWindowsOf<::EtsiNimiPaiva>();
    EXPECT_EQ(std::ranges::count_if(hakuikkunat,
                  [](const ::EtsiNimiPaiva *w) {
                      return w->onViikonpaivaSivu();
                  }),
        2);

    haku->findChild<QLineEdit *>(u"paivakentta"_s)->setText(u"24"_s);
    haku->findChild<QLineEdit *>(u"kuukentta"_s)->setText(u"6"_s);
    haku->findChild<QLineEdit *>(u"vuosikentta"_s)->setText(u"2023"_s);
    auto *painike = haku->findChild<QPushButton *>(u"PushButton2"_s);
    painike->click();
    ASSERT_EQ(montako<::IsoKalenteriIkkuna>(), 1);
    auto *taakse = platform::Window::frontmostOf<::IsoKalenteriIkkuna>();
    const QString taakseOtsikko = taakse->windowTitle();
    EXPECT_TRUE(taakseOtsikko.contains(u"19.\u221225.6.2023"_s)) << taakseOtsikko.toStdString();

    auto *eteen = new ::IsoKalenteriIkkuna(ohjelma.app());
    eteen->show();
    ohjelma.nayta(eteen);
    haku->findChild<QLineEdit *>(u"paivakentta"_s)->setText(u"1"_s);
    haku->findChild<QLineEdit *>(u"kuukentta"_s)->setText(u"1"_s);
    painike->click();
    EXPECT_EQ(montako<::IsoKalenteriIkkuna>(), 2);
    EXPECT_TRUE(eteen->windowTitle().contains(u"2023"_s)) << eteen->windowTitle().toStdString();
    EXPECT_EQ(taakse->windowTitle(), taakseOtsikko);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, TheHolidayListIsOneWindowAndADoubleClickOpensAWeekWindowAtTheDay)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    qDeleteAll(platform::Window::openWindows());
    MenuBar12 &palkki = MenuBar12::shared();
    palkki.dispatch(u"MuokkausHaeliputuspaivalista"_s, 0, nullptr);
    palkki.dispatch(u"MuokkausHaeliputuspaivalista"_s, 0, nullptr);
    ASSERT_EQ(montako<::juhlapaivalistaikkuna>(), 1);
    auto *lista = platform::Window::openWindowsOf<::juhlapaivalistaikkuna>().first();
    QEvent paalle(QEvent::WindowActivate);
    QApplication::sendEvent(lista, &paalle);
    lista->findChild<QLineEdit *>(u"EditField1"_s)->setText(u"2023"_s);
    auto *rivit = lista->findChild<QTreeWidget *>(u"ListBox1"_s);
    const auto aatto = rivit->findItems(u"Juhannusaatto"_s, Qt::MatchExactly, 4);
    ASSERT_EQ(aatto.size(), 1);
    rivit->setCurrentItem(aatto.first());
    for (int kerta = 1; kerta <= 2; ++kerta) {
        Q_EMIT rivit->itemDoubleClicked(aatto.first(), 3);
        ASSERT_EQ(montako<::IsoKalenteriIkkuna>(), kerta);
    }
    const auto *viikko = platform::Window::frontmostOf<::IsoKalenteriIkkuna>();
    EXPECT_TRUE(viikko->isVisible());
    EXPECT_TRUE(viikko->windowTitle().contains(u"19.\u221225.6.2023"_s)) << viikko->windowTitle().toStdString();
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, TheMonthCalendarsDayMenuOpensTheRecurringDaysOnItsDayAndAnAddMarksIt)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    auto *paivyri = platform::Window::frontmostOf<::PaivyriKalenteriIkkuna>();
    ASSERT_NE(paivyri, nullptr);
    auto *kalenteri = paivyri->findChild<SkaalautuvaKalenteriCanvas *>(u"Kuukausikalenteri"_s);
    ASSERT_NE(kalenteri, nullptr);
    EXPECT_FALSE(kalenteri->toistuvatMerkkiPaivat[3][24]);

    kalenteri->hakupaiva = platform::Date(2025, 3, 24);
    kalenteri->Event_ContextualMenuAction(u"Käsittele toistuvia merkkipäiviä"_s, false);
    ASSERT_EQ(montako<::merkkipaivat>(), 1);
    auto *ikkuna = platform::Window::openWindowsOf<::merkkipaivat>().first();
    EXPECT_EQ(ikkuna->findChild<QComboBox *>(u"PopupMenu1"_s)->currentIndex(), 2);
    EXPECT_EQ(ikkuna->findChild<QLineEdit *>(u"EditField1"_s)->text(), u"24"_s);
    ikkuna->findChild<QLineEdit *>(u"EditField2"_s)->setText(u"Hääpäivä"_s);
    ikkuna->findChild<QPushButton *>(u"PButton0"_s)->click();
    EXPECT_TRUE(kalenteri->toistuvatMerkkiPaivat[3][24]);

    // The Go menu's command brings the same window forward.
    MenuBar12::shared().dispatch(u"Ikkunatmerkkipaivat"_s, 0, nullptr);
    EXPECT_EQ(montako<::merkkipaivat>(), 1);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, WindowCommandsReuseOrOpenAsTheirItemsSay)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Ohjelma ohjelma(testipalvelut());
    MenuBar12 &palkki = MenuBar12::shared();
    // A kind without a maker has no command: the compare window's maker taken away here, and
    // the command an earlier program of this process left.
    ohjelma.asetaIkkunatehdas(Ikkunalaji::vertaaPaivittaisTapahtumia, {});
    palkki.applicationHandlers().add(u"MuokkausVertaaPaivittaisia"_s, {});
    ohjelma.Event_Open();
    qDeleteAll(platform::Window::openWindows());
    EXPECT_FALSE(palkki.applicationHandlers().handles(u"MuokkausVertaaPaivittaisia"_s));

    tehdas<testi::KelloWindow>(ohjelma, Ikkunalaji::KelloWindow);
    tehdas<testi::SarjaAjastinIkkuna>(ohjelma, Ikkunalaji::SarjaAjastinIkkuna);
    tehdas<testi::PaivastaPaivaanIkkuna>(ohjelma, Ikkunalaji::PaivastaPaivaanIkkuna);
    EXPECT_TRUE(palkki.dispatch(u"IkkunatMenuClock"_s, 0, nullptr));
    EXPECT_TRUE(palkki.dispatch(u"IkkunatMenuClock"_s, 0, nullptr));
    EXPECT_EQ(montako<testi::KelloWindow>(), 1);
    EXPECT_TRUE(palkki.dispatch(u"SiirrySarjaajastin"_s, 0, nullptr));
    EXPECT_TRUE(palkki.dispatch(u"SiirrySarjaajastin"_s, 0, nullptr));
    EXPECT_EQ(montako<testi::SarjaAjastinIkkuna>(), 2);
    EXPECT_TRUE(palkki.dispatch(u"MuokkausAvaaPaivastaPaivaan"_s, 0, nullptr));
    ASSERT_EQ(montako<testi::PaivastaPaivaanIkkuna>(), 1);
    EXPECT_EQ(platform::Window::openWindowsOf<testi::PaivastaPaivaanIkkuna>().first()->paiva->text(), u"5.3.2025"_s);

    // About: one shared window with the version in five numbers.
    EXPECT_TRUE(palkki.dispatch(u"AppleOhjelmasta"_s, 0, nullptr));
    EXPECT_TRUE(palkki.dispatch(u"AppleOhjelmasta"_s, 0, nullptr));
    ASSERT_EQ(montako<aboutikkuna>(), 1);
    const QString versio = platform::Window::frontmostOf<aboutikkuna>()->findChild<QLabel *>(u"StaticText1"_s)->text();
    EXPECT_TRUE(versio.startsWith(u"Orvelia "_s));
    EXPECT_EQ(versio.section(u'(', 1).count(u'.'), 4);
    platform::Window::frontmostOf<aboutikkuna>()->grab().save(testing_support::outputDir() + u"/about.png"_s);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, TheAboutWindowClosesByEscapeAndCtrlW)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    // The planner opens with the menu bar, whose Ctrl+W would close it.
    ohjelma.Event_Open();
    ASSERT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
    struct Case {
        const char *name;
        Qt::Key nappain;
        Qt::KeyboardModifiers muuntimet;
    };
    const Case cases[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(MenuBar12::shared().dispatch(u"AppleOhjelmasta"_s, 0, nullptr));
        QPointer<aboutikkuna> tietoja = platform::Window::frontmostOf<aboutikkuna>();
        ASSERT_TRUE(tietoja);
        tietoja->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tietoja));
        QTest::keyClick(tietoja, c.nappain, c.muuntimet);
        EXPECT_TRUE(!tietoja || !tietoja->isVisible());
        delete tietoja;
    }
    EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), 1);
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, EnablingPass)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    qDeleteAll(platform::Window::openWindows());
    MenuBar12 &palkki = MenuBar12::shared();
    Qt::KeyboardModifiers nappaimet = Qt::NoModifier;
    ohjelma.nappaimet = [&] {
        return nappaimet;
    };
    const auto uusi = [&] {
        return palkki.item(u"ArkistoUusi"_s)->text();
    };

    // No window: the separator hides, New names the start calendar.
    ohjelma.app().avaaKaynnistettaessaViikkokalenteri = true;
    ohjelma.Event_EnableMenuItems();
    EXPECT_FALSE(palkki.item(u"UntitledSeparator4"_s)->isVisible());
    EXPECT_FALSE(palkki.item(u"MuokkausSiirra_iCaliin"_s)->isVisible());
    EXPECT_EQ(uusi(), u"Uusi Viikkokalenteri-ikkuna"_s);
    ohjelma.app().avaaKaynnistettaessaViikkokalenteri = false;
    ohjelma.Event_EnableMenuItems();
    EXPECT_EQ(uusi(), u"Uusi Päivyri-ikkuna"_s);

    // A visible planner and a hidden week calendar.
    auto *paivyri = new testi::PaivyriKalenteriIkkuna;
    paivyri->show();
    auto *viikko = new testi::IsoKalenteriIkkuna;
    ohjelma.Event_EnableMenuItems();
    EXPECT_TRUE(palkki.item(u"UntitledSeparator4"_s)->isVisible());
    EXPECT_EQ(uusi(), u"Uusi Viikkokalenteri-ikkuna"_s);
    // Only visible windows: the caption stays as it was.
    delete viikko;
    ohjelma.Event_EnableMenuItems();
    EXPECT_EQ(uusi(), u"Uusi Viikkokalenteri-ikkuna"_s);
    // A hidden planner nearer the head than a hidden week calendar.
    paivyri->hide();
    viikko = new testi::IsoKalenteriIkkuna;
    ohjelma.Event_EnableMenuItems();
    EXPECT_EQ(uusi(), u"Uusi Päivyri-ikkuna"_s);
    qDeleteAll(platform::Window::openWindows());

    // Upper-case digits: Shift, Control and Option over the memo window.
    auto *muistio = new testi::muistioikkuna;
    muistio->show();
    const QString kohta = u"MenuEditTransformations_muunna_versaalinumeroksi"_s;
    nappaimet = Qt::ShiftModifier | Qt::AltModifier;
    ohjelma.Event_EnableMenuItems();
    EXPECT_FALSE(palkki.item(kohta)->isVisible());
    nappaimet = Qt::ShiftModifier | Qt::MetaModifier | Qt::AltModifier;
    ohjelma.Event_EnableMenuItems();
    EXPECT_FALSE(palkki.item(kohta)->isVisible()) << "the Super key is the desktop's";
    nappaimet = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    ohjelma.Event_EnableMenuItems();
    EXPECT_TRUE(palkki.item(kohta)->isVisible());
    qDeleteAll(platform::Window::openWindows());
    ohjelma.Event_EnableMenuItems();
    EXPECT_FALSE(palkki.item(kohta)->isVisible());
}

TEST(Ohjelma, HelpFilesAndLinks)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    if (!platform::launch::resourceFolder().isEmpty()) {
        GTEST_SKIP() << "the program is installed on this machine";
    }
    EXPECT_TRUE(ohjelma.OhjeetOrvelianohjeet_Action());
    EXPECT_EQ(ymparisto.viestit.last(), u"Ohjetiedostoa ei ole käytettävissä. [1]"_s);

    const QString resurssit = testing_support::home() + u"/data/orvelia"_s;
    ASSERT_TRUE(QDir().mkpath(resurssit));
    EXPECT_TRUE(ohjelma.OhjeetUutta_Action());
    EXPECT_EQ(ymparisto.viestit.last(), u"Tiedostoa ei ole käytettävissä. [3]"_s);
    kirjoita(resurssit + u"/OrveliaOhjeet.pdf"_s, u"%PDF"_s);
    EXPECT_TRUE(ohjelma.OhjeetOrvelianohjeet_Action());
    ASSERT_EQ(ymparisto.avatut.size(), 1);
    EXPECT_EQ(ymparisto.avatut[0], QUrl::fromLocalFile(resurssit + u"/OrveliaOhjeet.pdf"_s));

    EXPECT_TRUE(ohjelma.OhjeetwebSivulle_Action());
    EXPECT_TRUE(ohjelma.OhjeetPalautetta_Action());
    EXPECT_EQ(ymparisto.avatut[1], ohjelma.app().ohjelmanKotisivu);
    // The item names the site it opens.
    EXPECT_EQ(text::t(u"globaalitTermit.Sivuille_kotisivulle"), u"Sivuille "_s + ohjelma.app().ohjelmanKotisivu.host());
    EXPECT_EQ(ymparisto.avatut[2].scheme(), u"mailto"_s);
}

// The guide and the notes of the version come with the build, in the folder of the program's own
// files, and open in the user's programs for their kinds.
TEST(Ohjelma, TheHelpDocumentsAreBuiltAndOpenInTheUsersViewer)
{
    Ymparisto ymparisto;
    const QByteArray datakansiot = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", ORVELIA_OHJEIDEN_DATAKANSIO);
    Ohjelma ohjelma(testipalvelut());
    const QString kansio = QStringLiteral(ORVELIA_OHJEIDEN_DATAKANSIO) + u"/orvelia"_s;
    ASSERT_EQ(QFileInfo(platform::launch::resourceFolder()).canonicalFilePath(), QFileInfo(kansio).canonicalFilePath());

    EXPECT_TRUE(ohjelma.OhjeetOrvelianohjeet_Action());
    ASSERT_EQ(ymparisto.avatut.size(), 1) << ymparisto.viestit.join(u" | "_s).toStdString();
    const QString pdf = ymparisto.avatut[0].toLocalFile();
    EXPECT_EQ(QFileInfo(pdf).fileName(), u"OrveliaOhjeet.pdf"_s);
    const QString tiedot = testing_support::aja(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(tiedot.contains(u"Title:           Orvelian ohjeet"_s)) << tiedot.toStdString();
    EXPECT_TRUE(tiedot.contains(u"(A4)"_s)) << tiedot.toStdString();
    const QString teksti = testing_support::aja(u"pdftotext"_s, {pdf, u"-"_s});
    // The folders and files it names read back as they are written, without a "fi" joined into
    // one letter.
    for (const QString &kohta : {u"Päivyri"_s,
             u"Tulostus"_s,
             u"Siirto työpöydän kalenteriin"_s,
             u"~/.local/share/norrvik/Orvelia/"_s,
             u"~/.config/Orvelia/"_s,
             u"Journalfile.ovpkdb"_s}) {
        EXPECT_TRUE(teksti.contains(kohta)) << kohta.toStdString();
    }

    EXPECT_TRUE(ohjelma.OhjeetUutta_Action());
    ASSERT_EQ(ymparisto.avatut.size(), 2);
    const QString rtf = ymparisto.avatut[1].toLocalFile();
    EXPECT_EQ(QFileInfo(rtf).fileName(), u"Uutta.rtf"_s);
    const std::optional<QByteArray> tavut = platform::textfile::readBytes(rtf);
    ASSERT_TRUE(tavut);
    QTextDocument uutta;
    EXPECT_TRUE(platform::rtf::read(*tavut, uutta).complete);
    EXPECT_TRUE(uutta.toPlainText().startsWith(u"Mitä uutta Orvelian versiossa"_s)) << uutta.toPlainText().left(80).toStdString();
    EXPECT_TRUE(ymparisto.viestit.isEmpty());

    // Without a program for the kind, the user is told where the file is.
    platform::launch::setHandler([](const platform::launch::Request &) {
        return false;
    });
    EXPECT_TRUE(ohjelma.OhjeetOrvelianohjeet_Action());
    ASSERT_EQ(ymparisto.viestit.size(), 1);
    EXPECT_TRUE(ymparisto.viestit.first().contains(u"OrveliaOhjeet.pdf ei voitu avata"_s)) << ymparisto.viestit.first().toStdString();
    qputenv("XDG_DATA_DIRS", datakansiot);
}

// Every menu path that the guide and the notes of the version name in bold ("Muokkaa ›
// Asetukset..." and deeper) is one of the menu bar as the user reads it, down to the first step
// that is no submenu (a settings page).
TEST(Ohjelma, TheHelpDocumentsNameTheMenuItemsAsTheMenusShowThem)
{
    QString ohje;
    for (const QString &tiedosto : {u"OrveliaOhjeet.md"_s, u"Uutta.md"_s}) {
        const std::optional<QString> teksti = platform::textfile::read(QStringLiteral(ORVELIA_OHJEIDEN_LAHTEET) + u'/' + tiedosto);
        ASSERT_TRUE(teksti) << tiedosto.toStdString();
        ohje += *teksti;
    }
    MenuBar12 palkki;
    palkki.buildItems();
    const auto kohta = [](const QMenu *valikko, const QString &teksti) -> const QAction * {
        const auto kohdat = valikko->actions();
        for (const QAction *a : kohdat) {
            if (QString(a->text()).remove(u'&') == teksti) {
                return a;
            }
        }
        return nullptr;
    };
    const auto valikot = palkki.menus();
    QStringList vaarat;
    int polkuja = 0;
    static const QRegularExpression lihava(u"\\*\\*([^*]+)\\*\\*"_s);
    for (auto osuma = lihava.globalMatch(ohje); osuma.hasNext();) {
        const QString polku = osuma.next().captured(1);
        const QStringList osat = polku.split(u" › "_s);
        if (osat.size() < 2) {
            continue;
        }
        ++polkuja;
        const auto valikko = std::ranges::find_if(valikot, [&](const QMenu *v) {
            return QString(v->title()).remove(u'&') == osat.first();
        });
        const QAction *a = valikko == valikot.end() ? nullptr : kohta(*valikko, osat.at(1));
        for (qsizetype i = 2; a && a->menu() && i < osat.size(); ++i) {
            a = kohta(a->menu(), osat.at(i));
        }
        if (!a) {
            vaarat << polku;
        }
    }
    EXPECT_GT(polkuja, 20);
    EXPECT_TRUE(vaarat.isEmpty()) << vaarat.join(u'\n').toStdString();
}

// The guide, the notes of the version, the desktop entry, the software centre's description and the
// manual page name the stopwatch and the planner's printing items as the menus do, in plain Finnish.
TEST(Ohjelma, TheHelpDocumentsAndTheDesktopFilesHoldNoMadeUpOrEnglishWords)
{
    const QString ohjeet = QStringLiteral(ORVELIA_OHJEIDEN_LAHTEET);
    for (const char16_t *nimi : {u"/OrveliaOhjeet.md", u"/Uutta.md", u"/../fi.norrvik.Orvelia.desktop", u"/../fi.norrvik.Orvelia.metainfo.xml", u"/../orvelia.1"}) {
        const QString tiedosto = ohjeet + QString::fromUtf16(nimi);
        SCOPED_TRACE(tiedosto.toStdString());
        const std::optional<QString> teksti = platform::textfile::read(tiedosto);
        ASSERT_TRUE(teksti);
        EXPECT_EQ(foreignWords(*teksti), QStringList());
    }
    const std::optional<QString> ohje = platform::textfile::read(ohjeet + u"/OrveliaOhjeet.md"_s);
    ASSERT_TRUE(ohje);
    for (const char16_t *avain : {u"globaalitTermit.Tulosta_kalenterisivuja",
             u"globaalitTermit.TulostaVizudazaVirovavU5kuukausiaukeama",
             u"globaalitTermit.TulostaVizudazaVirovavU5viikkosivut",
             u"globaalitTermit.TulostaVizudazaVirovavU5viikkosivutPaivatVierekkain",
             u"globaalitTermit.Zozarid"}) {
        const QString kohta = u"**"_s + text::t(avain) + u"**"_s;
        EXPECT_TRUE(ohje->contains(kohta) || ohje->contains(text::t(avain) + u" ("_s)) << kohta.toStdString();
    }
}

// The guide's name-day search names each list the program holds names in, and says of a list the
// program has but holds no names in that it is empty.
TEST(Ohjelma, TheGuideNamesTheNameDayListsAsTheProgramHasThem)
{
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    const auto nimia = [](qint64 kalenteri) {
        const nimipaivatiedot::Paivasolut *taulu = nimipaivatiedot::nimipaivat().taulu(kalenteri);
        return std::ranges::any_of(*taulu, [](const auto &kuukausi) {
            return std::ranges::any_of(kuukausi, [](const QString &solu) {
                return !solu.isEmpty();
            });
        });
    };
    const std::optional<QString> ohje = platform::textfile::read(QStringLiteral(ORVELIA_OHJEIDEN_LAHTEET) + u"/OrveliaOhjeet.md"_s);
    ASSERT_TRUE(ohje);
    const qsizetype alku = ohje->indexOf(u"**Muokkaa › Etsi nimipäivä**"_s);
    ASSERT_GE(alku, 0);
    const QString kohta = ohje->mid(alku, ohje->indexOf(u'\n', alku) - alku);
    struct Luettelo {
        const char *name;
        qint64 kalenteri;
        QString haetaan; // the list named as one the search looks in
        QString tyhja; // the list said to be empty
    };
    const Luettelo luettelot[] = {
        {"Finnish", nimipaivatiedot::Suomi, u" suomalaisesta"_s, u"Suomalaiset nimipäiväluettelot ovat vielä tyhjiä"_s},
        {"Finland-Swedish", nimipaivatiedot::Ruotsi, u"suomenruotsalaisesta"_s, u"Suomenruotsalaiset nimipäiväluettelot ovat vielä tyhjiä"_s},
        {"Orthodox", nimipaivatiedot::Orto, u"ortodoksisesta"_s, u"Ortodoksiset nimipäiväluettelot ovat vielä tyhjiä"_s},
    };
    for (const Luettelo &l : luettelot) {
        SCOPED_TRACE(l.name);
        const bool onNimia = nimia(l.kalenteri);
        EXPECT_EQ(kohta.contains(l.haetaan), onNimia) << kohta.toStdString();
        EXPECT_EQ(kohta.contains(l.tyhja), !onNimia) << kohta.toStdString();
    }
    EXPECT_FALSE(kohta.contains(u" ruotsalaisesta"_s)) << "the Swedish list is the Finland-Swedish one";
}

TEST(Ohjelma, AppearanceChangeRefreshesEachWindowOnce)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    auto *a = new testi::PaivyriKalenteriIkkuna(ohjelma.app());
    auto *b = new testi::PaivyriKalenteriIkkuna(ohjelma.app());
    auto *c = new testi::muistioikkuna(ohjelma.app());
    auto *d = new testi::KelloWindow;
    Q_UNUSED(d)
    ohjelma.Event_AppearanceChanged();
    EXPECT_EQ(a->paivitykset, 1);
    EXPECT_EQ(b->paivitykset, 1);
    EXPECT_EQ(c->paivitykset, 1);
    qDeleteAll(platform::Window::openWindows());
}

// The update check ------------------------------------------------------------------------------

namespace
{
const testing_support::KeyPair &avain()
{
    static const testing_support::KeyPair k;
    return k;
}
QString avainHeksana()
{
    return QString::fromLatin1(avain().publicDer().toHex());
}
} // namespace

TEST(Ohjelma, UpdateCheckAtTheFirstActivationOfEachDayAsTheSettingsAllow)
{
    Ymparisto ymparisto;
    testing_support::LocalServer palvelin(avain().information(R"({"version": "7.0.0", "url": "https://orvelia.example/"})"));
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.app().paivitysOsoite = palvelin.url();
    ohjelma.app().ServerPublicRSAKey = avainHeksana();

    ohjelma.Event_Activate();
    ASSERT_TRUE(waitFor(
        [&] {
            return ohjelma.app().tarkistaUusiVersiod > 0;
        },
        20000));
    EXPECT_EQ(palvelin.requests, 1);
    EXPECT_EQ(ohjelma.app().PaivitysTarkistus, u"2025-03-05"_s);
    EXPECT_TRUE(ymparisto.viestit.isEmpty()); // nothing new, and nobody asked

    // Again the same day: no check. The next day: the monthly setting still waits.
    ohjelma.Event_Deactivate();
    ohjelma.Event_Activate();
    ymparisto.kello(QDateTime(QDate(2025, 3, 6), QTime(9, 0)));
    ohjelma.Event_Activate();
    testing_support::spin(300);
    EXPECT_EQ(palvelin.requests, 1);

    // Weekly: a week later it checks.
    ohjelma.app().tarkistauusiVersioi = 0;
    ymparisto.kello(QDateTime(QDate(2025, 3, 12), QTime(9, 0)));
    ohjelma.Event_Activate();
    EXPECT_TRUE(waitFor(
        [&] {
            return palvelin.requests == 2;
        },
        20000));

    // Switched off: never automatically; asked for: at once, and tells that nothing is new.
    ohjelma.app().tarkistaUusiVersio = false;
    ymparisto.kello(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    ohjelma.Event_Activate();
    testing_support::spin(300);
    EXPECT_EQ(palvelin.requests, 2);
    EXPECT_TRUE(ohjelma.OmppuTarkUudetVersiot_Action());
    ASSERT_TRUE(waitFor(
        [&] {
            return !ymparisto.viestit.isEmpty();
        },
        20000));
    EXPECT_EQ(ymparisto.viestit, QStringList {u"Päivityksiä ei ole saatavilla."_s});
    EXPECT_EQ(ymparisto.selitykset, QStringList {u"Orveliasta on käytössä uusin versio."_s});
}

// The network stack of the check costs the first window nothing: an activation during start-up
// checks once the start-up has run its last step.
TEST(Ohjelma, AnActivationDuringStartUpChecksForUpdatesAfterIt)
{
    Ymparisto ymparisto;
    testing_support::LocalServer palvelin(avain().information(R"({"version": "7.0.0", "url": "https://orvelia.example/"})"));
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.app().paivitysOsoite = palvelin.url();
    ohjelma.app().ServerPublicRSAKey = avainHeksana();
    ohjelma.Event_Open();
    ohjelma.Event_Activate();
    EXPECT_FALSE(ohjelma.UpdateInitiater);
    EXPECT_TRUE(ohjelma.app().PaivitysTarkistus.isEmpty());
    ASSERT_TRUE(waitFor(
        [&] {
            return palvelin.requests == 1;
        },
        20000));
    EXPECT_EQ(ohjelma.kaynnistysvaiheet(), kaikkiVaiheet);
    EXPECT_EQ(ohjelma.app().PaivitysTarkistus, u"2025-03-05"_s);
}

TEST(Ohjelma, ANewerVersionIsShownAndABadSignatureIsNot)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.app().ServerPublicRSAKey = avainHeksana();
    const QByteArray uudempi = R"({"version": "7.2.0", "url": "https://orvelia.example/lataa", "notes": "<b>Uutta</b>"})";

    // Signed by someone else: not believed, and on request the user hears that it failed.
    testing_support::KeyPair vieras;
    testing_support::LocalServer vaara(vieras.information(uudempi));
    ohjelma.app().paivitysOsoite = vaara.url();
    ohjelma.PaivitaOrvelia(true);
    ASSERT_TRUE(waitFor(
        [&] {
            return !ymparisto.viestit.isEmpty();
        },
        20000));
    EXPECT_EQ(ymparisto.viestit, QStringList {u"Päivitysten tarkistus ei onnistunut."_s});
    EXPECT_EQ(montako<paivitysikkuna>(), 0);
    EXPECT_EQ(ohjelma.app().tarkistaUusiVersiod, 0);

    testing_support::LocalServer oikea(avain().information(uudempi));
    ohjelma.app().paivitysOsoite = oikea.url();
    ohjelma.PaivitaOrvelia(false);
    ASSERT_TRUE(waitFor(
        [&] {
            return montako<paivitysikkuna>() == 1;
        },
        20000));
    paivitysikkuna *ikkuna = platform::Window::frontmostOf<paivitysikkuna>();
    EXPECT_EQ(ikkuna->otsikko->text(), u"Orveliasta on saatavilla uusi versio 7.2.0."_s);
    EXPECT_EQ(ikkuna->kuvaus->textFormat(), Qt::PlainText);
    EXPECT_TRUE(ohjelma.app().KajuIkkunaOnAuki);
    ikkuna->close();
    EXPECT_TRUE(waitFor([&] {
        return !ohjelma.app().KajuIkkunaOnAuki;
    }));
}

// Commands that close windows to open one in their place -----------------------------------------

namespace
{
// A window whose user turns its close back, as at a question that its close asks.
class PalaavaIkkuna : public platform::Window
{
protected:
    bool cancelClose() override
    {
        return true;
    }
};

// Runs `tee` in the application's own event loop, wired as the program runs: Qt ends nothing by
// itself, and the close of the last window goes to the program. The loop goes on until `valmis`
// holds, or 20 s have passed; false when the program ended it before.
bool ohjelmanSilmukassa(Ohjelma &ohjelma, const std::function<void()> &tee, const std::function<bool()> &valmis)
{
    const bool qtLopettaa = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QMetaObject::Connection viimeinen = QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &ohjelma, &Ohjelma::ikkunatSuljettu);
    bool jatkui = false;
    QElapsedTimer kello;
    QTimer katsoja;
    QObject::connect(&katsoja, &QTimer::timeout, [&] {
        if (valmis() || kello.hasExpired(20000)) {
            jatkui = true;
            // Not quit(), which closes the windows first.
            QCoreApplication::exit(0);
        }
    });
    QTimer::singleShot(0, &katsoja, [&] {
        tee();
        kello.start();
        katsoja.start(20);
    });
    QCoreApplication::exec();
    QObject::disconnect(viimeinen);
    QGuiApplication::setQuitOnLastWindowClosed(qtLopettaa);
    return jatkui;
}
} // namespace

// Without a tray and with the reminders on, a command that closes windows before it opens one in
// their place ends nothing and tells nothing of staying running for the reminders: a new version's
// window in place of the one before it, the only window, and Shift with the planner command where
// the user turns a window's close back, which stays. Where no window comes after all (none can be
// made), the program stays for its reminders and says so, as after any last window.
TEST(Ohjelma, ACommandThatOpensAWindowInPlaceOfOthersKeepsTheProgramRunningUntold)
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        GTEST_SKIP() << "no session bus";
    }
    Ymparisto ymparisto;
    FakeServer ilmoitukset;
    testing_support::LocalServer paivitys(avain().information(R"({"version": "7.2.0", "url": "https://orvelia.example/lataa"})"));
    Ohjelma ohjelma(testipalvelut(ilmoitukset.service));
    ohjelma.Event_Open();
    ohjelma.HalytysAjastin->stop();
    ASSERT_FALSE(ohjelma.tarjotin().inTray());
    ASSERT_TRUE(ohjelma.app().halytysOnPaalla);
    ohjelma.app().paivitysOsoite = paivitys.url();
    ohjelma.app().ServerPublicRSAKey = avainHeksana();
    tehdas<testi::PaivyriKalenteriIkkuna>(ohjelma, Ikkunalaji::PaivyriKalenteriIkkuna);
    ohjelma.asetaIkkunatehdas(Ikkunalaji::IsoKalenteriIkkuna, [] {
        return nullptr;
    });
    ohjelma.nappaimet = [] {
        return Qt::KeyboardModifiers(Qt::ShiftModifier);
    };
    QPointer<PalaavaIkkuna> palaava;
    struct Case {
        const char *name;
        std::function<void()> avaa; // the windows before the command
        std::function<void()> komento;
        std::function<bool()> valmis;
        QStringList kerrottu;
    };
    const Case cases[] = {
        {"a new version's window in place of the one before",
            [&] {
                (new paivitysikkuna(ohjelma.app(), u"7.1.0"_s, QUrl(u"https://orvelia.example/"_s), QString()))->show();
            },
            [&] {
                ohjelma.PaivitaOrvelia(true);
            },
            [] {
                const paivitysikkuna *ikkuna = platform::Window::frontmostOf<paivitysikkuna>();
                return montako<paivitysikkuna>() == 1 && ikkuna->otsikko->text().contains(u"7.2.0"_s);
            },
            {}},
        {"Shift with the planner command, a window's close turned back",
            [&] {
                palaava = new PalaavaIkkuna;
                palaava->show();
                (new testi::muistioikkuna)->show();
            },
            [&] {
                ohjelma.IkkunatYksi_Action();
            },
            [&] {
                return montako<testi::PaivyriKalenteriIkkuna>() == 1;
            },
            {}},
        {"Shift with the week command, which no week window can answer",
            [] {
                (new testi::muistioikkuna)->show();
            },
            [&] {
                ohjelma.IkkunatViikko_Action();
            },
            [] {
                return platform::Window::openWindows().isEmpty();
            },
            {u"Orvelia on yhä käynnissä"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qDeleteAll(platform::Window::openWindows());
        ilmoitukset.otsikot.clear();
        c.avaa();
        EXPECT_TRUE(ohjelmanSilmukassa(ohjelma, c.komento, c.valmis)) << "the program ended";
        EXPECT_TRUE(c.valmis());
        testing_support::spin(300);
        EXPECT_EQ(ilmoitukset.otsikot, c.kerrottu);
        if (palaava) {
            EXPECT_TRUE(palaava->isVisible());
            EXPECT_EQ(montako<testi::muistioikkuna>(), 0);
            EXPECT_EQ(platform::Window::openWindows().size(), 2);
        }
    }
    qDeleteAll(platform::Window::openWindows());
}

#include "ohjelma_test.moc"

TEST(Ohjelma, ForcedAutomaticDesktopPicturesFromHiddenWindows)
{
    Ymparisto ymparisto;
    const QDateTime alku(QDate(2025, 5, 15), QTime(8, 30, 0));
    ymparisto.kello(alku);
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    QStringList loki;
    tyopoytakuva::setLoki([&loki](const QString &rivi) {
        loki << rivi;
    });
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ohjelma.ajaLykatytVaiheet();
    App &a = ohjelma.app();
    const qsizetype paivyreita = montako<::PaivyriKalenteriIkkuna>();
    a.TyopoydanTaustakalenteriTaajuus = 1;
    for (const qint64 kalenteri : {1, 2, 3, 5}) {
        SCOPED_TRACE(kalenteri);
        QFile::remove(tyopoytakuva::tiedosto());
        komennot.clear();
        a.TyopoytaKalenteriTehtyViimeksi.clear();
        a.TyopoydanTaustaKalenteri = kalenteri;
        ohjelma.TarkistaAutomaattinenTyopoytaKalenteri(true);
        EXPECT_FALSE(QImage(tyopoytakuva::tiedosto()).isNull());
        EXPECT_EQ(a.TyopoytaKalenteriTehtyViimeksi, u"2025-05-15 08:30:00"_s);
        EXPECT_FALSE(komennot.isEmpty());
        // Only the user's own windows stay open.
        EXPECT_EQ(montako<::PaivyriKalenteriIkkuna>(), paivyreita);
        EXPECT_EQ(montako<::IsoKalenteriIkkuna>(), 0);
        EXPECT_EQ(montako<::seinakalenteriIkkuna>(), 0);
    }
    EXPECT_TRUE(loki.isEmpty());
    EXPECT_TRUE(ymparisto.viestit.isEmpty());

    // A desktop that cannot be told is neither told nor logged, at any renewal: the picture is
    // made all the same and the time of it kept.
    qputenv("XDG_CURRENT_DESKTOP", "SomethingElse");
    qputenv("DESKTOP_SESSION", "");
    for (int kerta = 0; kerta < 2; ++kerta) {
        SCOPED_TRACE(kerta);
        QFile::remove(tyopoytakuva::tiedosto());
        a.TyopoytaKalenteriTehtyViimeksi.clear();
        ohjelma.TarkistaAutomaattinenTyopoytaKalenteri(true);
        EXPECT_FALSE(QImage(tyopoytakuva::tiedosto()).isNull());
        EXPECT_EQ(a.TyopoytaKalenteriTehtyViimeksi, u"2025-05-15 08:30:00"_s);
    }
    EXPECT_TRUE(loki.isEmpty());
    EXPECT_TRUE(ymparisto.viestit.isEmpty());
    tyopoytakuva::setLoki({});
    platform::wallpaper::setRunner({});
}

TEST(Ohjelma, AFailedAutomaticCaptureIsLoggedAndSetsNoDesktopPicture)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    QStringList loki;
    tyopoytakuva::setLoki([&loki](const QString &rivi) {
        loki << rivi;
    });
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    App &a = ohjelma.app();
    a.TyopoytaKalenteriTehtyViimeksi = u"2025-05-14 08:00:00"_s;
    // The picture's folder cannot be made: a file has its name.
    const QString kansio = QFileInfo(tyopoytakuva::tiedosto()).absolutePath();
    QDir(kansio).removeRecursively();
    QFile este(kansio);
    ASSERT_TRUE(este.open(QIODevice::WriteOnly));
    este.close();
    ohjelma.AutomaattinenTyopoytakuva(7);
    QFile::remove(kansio);
    EXPECT_TRUE(komennot.isEmpty());
    ASSERT_EQ(loki.size(), 1);
    EXPECT_TRUE(loki.first().endsWith(u" 1."_s));
    EXPECT_EQ(a.TyopoytaKalenteriTehtyViimeksi, u"2025-05-14 08:00:00"_s);
    EXPECT_EQ(montako<::seinakalenteriIkkuna>(), 0);
    EXPECT_TRUE(ymparisto.viestit.isEmpty());
    tyopoytakuva::setLoki({});
    platform::wallpaper::setRunner({});
}

TEST(Ohjelma, TheWallCalendarsNewWindowFromDecemberShowsJanuaryOfTheNextYear)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"IkkunaSeinakalenteri"_s, 0, nullptr));
    ASSERT_EQ(montako<::seinakalenteriIkkuna>(), 1);
    seinakalenteriIkkuna *joulukuu = platform::Window::openWindowsOf<::seinakalenteriIkkuna>().first();
    joulukuu->naytaKuukausi(12, 2025);
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"ArkistoUusikuukausikalenteriikkuna"_s, 0, joulukuu));
    const QList<seinakalenteriIkkuna *> ikkunat = platform::Window::openWindowsOf<::seinakalenteriIkkuna>();
    ASSERT_EQ(ikkunat.size(), 2);
    seinakalenteriIkkuna *uusi = ikkunat.first() == joulukuu ? ikkunat.last() : ikkunat.first();
    EXPECT_EQ(uusi->sivu()->sivu().kysyttyKuukausi, 1);
    EXPECT_EQ(uusi->sivu()->sivu().kysyttyvuosi, 2026);
    EXPECT_EQ(uusi->windowTitle(), u"Kuukausikalenteri Tammikuu 2026"_s);
    // The window asked from stays on December.
    EXPECT_EQ(joulukuu->windowTitle(), u"Kuukausikalenteri Joulukuu 2025"_s);
}

TEST(Ohjelma, ClosingTheWeekWindowsBannerEditorRemakesTheAutomaticPictureAtOnce)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    platform::wallpaper::setRunner([](const platform::wallpaper::Command &) {
        return platform::wallpaper::ProcessResult {0, {}};
    });
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    App &a = ohjelma.app();
    a.TeeTyopoydanTaustakuvaAutomaattisesti = true;
    a.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = true;
    a.TyopoydanTaustaKalenteri = 2;
    a.TyopoydanTaustakalenteriTaajuus = 1;
    // Made today already: only a forced run makes it again.
    a.TyopoytaKalenteriTehtyViimeksi = u"2025-05-15 07:00:00"_s;
    MenuBar12::shared().dispatch(u"IkkunatViikko"_s, 0, nullptr);
    ASSERT_EQ(montako<::IsoKalenteriIkkuna>(), 1);
    auto *viikko = platform::Window::openWindowsOf<::IsoKalenteriIkkuna>().first();
    MenuBar12::shared().dispatch(u"Muokkausinfoteksti"_s, 0, viikko);
    auto *editori = viikko->findChild<syotaUusiInfo *>();
    ASSERT_NE(editori, nullptr);
    editori->close();
    EXPECT_EQ(a.TyopoytaKalenteriTehtyViimeksi, u"2025-05-15 08:30:00"_s);
    // The hidden window of the run is gone; the user's stays.
    EXPECT_EQ(montako<::IsoKalenteriIkkuna>(), 1);
    platform::wallpaper::setRunner({});
}

// Small green pictures of the given names in the folder; their paths.
QStringList vihreatKuvat(const QTemporaryDir &kansio, const QStringList &nimet)
{
    QStringList polut;
    for (const QString &nimi : nimet) {
        QImage kuva(40, 30, QImage::Format_RGB32);
        kuva.fill(Qt::green);
        EXPECT_TRUE(kuva.save(kansio.filePath(nimi)));
        polut << kansio.filePath(nimi);
    }
    return polut;
}

// A folder dropped on the picture calendar hands its pictures out and closes the window only once
// the drop is over: closed while the drop was delivered, the window took the program down with
// it in Qt's X11 drop handling.
TEST(Ohjelma, APictureCalendarClosesOnlyAfterTheDropThatItHandsOut)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    QTemporaryDir kansio;
    vihreatKuvat(kansio, {u"kuva10.png"_s, u"kuva2.png"_s, u"kuva1.png"_s});
    MenuBar12::shared().dispatch(u"IkkunaKuvallinenkuukausikalenteri"_s, 0, nullptr);
    ASSERT_EQ(montako<::seinakuvakalenteriIkkuna>(), 1);
    QPointer<seinakuvakalenteriIkkuna> vastaanottaja = platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>().first();
    vastaanottaja->naytaKuukausi(1, 2026);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(kansio.path())});
    QDragEnterEvent sisaan(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vastaanottaja, &sisaan);
    ASSERT_TRUE(sisaan.isAccepted());
    QDropEvent pudotus(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vastaanottaja, &pudotus);
    EXPECT_TRUE(pudotus.isAccepted());
    // The drop delivered, the window still stands.
    ASSERT_TRUE(vastaanottaja);
    EXPECT_TRUE(vastaanottaja->isVisible());
    EXPECT_EQ(montako<::seinakuvakalenteriIkkuna>(), 1);

    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!vastaanottaja || !vastaanottaja->isVisible());
    QStringList kuukaudet;
    for (seinakuvakalenteriIkkuna *w : platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>()) {
        kuukaudet << w->windowTitle();
    }
    kuukaudet.sort();
    EXPECT_EQ(kuukaudet,
        QStringList({u"Kuvallinen kuukausikalenteri Helmikuu 2026"_s,
            u"Kuvallinen kuukausikalenteri Maaliskuu 2026"_s,
            u"Kuvallinen kuukausikalenteri Tammikuu 2026"_s}));
}

TEST(Ohjelma, ThreePicturesDroppedOnNovemberOpenNovemberToJanuary)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    QTemporaryDir kansio;
    const QStringList kuvat = vihreatKuvat(kansio, {u"a.png"_s, u"b.png"_s, u"c.png"_s});
    MenuBar12::shared().dispatch(u"IkkunaKuvallinenkuukausikalenteri"_s, 0, nullptr);
    ASSERT_EQ(montako<::seinakuvakalenteriIkkuna>(), 1);
    QPointer<seinakuvakalenteriIkkuna> vastaanottaja = platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>().first();
    vastaanottaja->naytaKuukausi(11, 2025);
    vastaanottaja->otaPudotetut(kuvat);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The receiving window closed; each picture has its own month.
    QStringList kuukaudet;
    for (seinakuvakalenteriIkkuna *w : platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>()) {
        EXPECT_NE(w, vastaanottaja.data());
        EXPECT_EQ(w->kuvakangas()->kuva().size(), QSize(40, 30));
        kuukaudet << w->windowTitle();
    }
    kuukaudet.sort();
    EXPECT_EQ(kuukaudet,
        QStringList({u"Kuvallinen kuukausikalenteri Joulukuu 2025"_s,
            u"Kuvallinen kuukausikalenteri Marraskuu 2025"_s,
            u"Kuvallinen kuukausikalenteri Tammikuu 2026"_s}));

    // The New command of December opens January of the next year without a photo.
    seinakuvakalenteriIkkuna *joulukuu = platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>().first();
    joulukuu->naytaKuukausi(12, 2025);
    MenuBar12::shared().dispatch(u"ArkistoUusikuukausikalenteriikkuna"_s, 0, joulukuu);
    const QList<seinakuvakalenteriIkkuna *> ikkunat = platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>();
    ASSERT_EQ(ikkunat.size(), 4);
    seinakuvakalenteriIkkuna *uusi = ikkunat.last() == joulukuu ? ikkunat.first() : ikkunat.last();
    for (seinakuvakalenteriIkkuna *w : ikkunat) {
        if (w->kuvakangas()->kuva().isNull()) {
            uusi = w;
        }
    }
    EXPECT_EQ(uusi->windowTitle(), u"Kuvallinen kuukausikalenteri Tammikuu 2026"_s);
    EXPECT_TRUE(uusi->kuvakangas()->kuva().isNull());
}

// Twelve pictures dropped on the picture calendar open twelve windows, each at a place of its own
// on the screen: where the steps off the first left the screen (here after five), the windows of October to
// December stood at the first one's place, and after a second drop all twelve new ones did.
TEST(Ohjelma, TwelvePicturesDroppedTwiceOpenWindowsEachAtAPlaceOfItsOwnOnTheScreen)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    QRect alue(0, 0, 1600, 1000);
    std::optional<testing_support::ScreenAreas> naytto(std::in_place, QList<QRect> {alue});
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    QTemporaryDir kansio;
    QStringList nimet;
    for (int i = 1; i <= 12; ++i) {
        nimet << u"kuva%1.png"_s.arg(i, 2, 10, QChar(u'0'));
    }
    const QStringList kuvat = vihreatKuvat(kansio, nimet);
    MenuBar12::shared().dispatch(u"IkkunaKuvallinenkuukausikalenteri"_s, 0, nullptr);
    // A screen on which five windows stand one below another, a title bar apart.
    const seinakuvakalenteriIkkuna *eka = platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>().first();
    const int askel = eka->frameMargins().top();
    ASSERT_GT(askel, 0);
    alue.setHeight(eka->geometry().marginsAdded(eka->frameMargins()).height() + 4 * askel);
    naytto.reset();
    naytto.emplace(QList<QRect> {alue});
    for (const qsizetype odotettu : {12, 23}) {
        SCOPED_TRACE(odotettu);
        seinakuvakalenteriIkkuna *vastaanottaja = platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>().first();
        vastaanottaja->naytaKuukausi(1, 2026);
        vastaanottaja->otaPudotetut(kuvat);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<seinakuvakalenteriIkkuna *> ikkunat = platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>();
        ASSERT_EQ(ikkunat.size(), odotettu);
        QList<QPoint> paikat;
        for (seinakuvakalenteriIkkuna *w : ikkunat) {
            SCOPED_TRACE(w->windowTitle().toStdString());
            EXPECT_TRUE(alue.contains(w->geometry().marginsAdded(w->frameMargins()))) << w->geometry().x() << "," << w->geometry().y();
            EXPECT_FALSE(paikat.contains(w->geometry().topLeft())) << w->geometry().x() << "," << w->geometry().y();
            paikat << w->geometry().topLeft();
        }
    }
}

TEST(Ohjelma, ARewrittenPictureIsSetAfterAGreyOneAndWatchedUntilTheDesktopShowsIt)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QStringList asetetut;
    QString naytetty;
    platform::wallpaper::setRunner([&](const platform::wallpaper::Command &c) {
        if (c.arguments.value(0) == u"get"_s) {
            return platform::wallpaper::ProcessResult {0, u"'%1'\n"_s.arg(naytetty).toUtf8()};
        }
        if (c.arguments.value(2) == u"picture-uri"_s) {
            asetetut << QUrl(c.arguments.value(3).remove(u'\'')).fileName();
        }
        return platform::wallpaper::ProcessResult {0, {}};
    });
    QStringList loki;
    tyopoytakuva::setLoki([&loki](const QString &rivi) {
        loki << rivi;
    });
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    App &a = ohjelma.app();
    a.TyopoydanTaustaKalenteri = 5;
    a.TyopoydanTaustakalenteriTaajuus = 1;
    QFile::remove(tyopoytakuva::tiedosto());
    ohjelma.TarkistaAutomaattinenTyopoytaKalenteri(true);
    EXPECT_EQ(asetetut, QStringList {u"kalenteritausta.jpg"_s});
    ASSERT_TRUE(ohjelma.TeeTaustakuvaViivastetysti->isActive());

    // The file is there now: the next picture passes through grey.
    asetetut.clear();
    ohjelma.TarkistaAutomaattinenTyopoytaKalenteri(true);
    EXPECT_EQ(asetetut, QStringList({u"harmaa.png"_s, u"kalenteritausta.jpg"_s}));

    // The desktop still shows another picture: it is set again; once it shows the file the
    // options are applied and the watching ends.
    asetetut.clear();
    naytetty = u"file:///usr/share/backgrounds/muu.png"_s;
    ohjelma.TeeTaustakuvaViivastetysti->tick();
    EXPECT_EQ(asetetut, QStringList {u"kalenteritausta.jpg"_s});
    naytetty = QUrl::fromLocalFile(tyopoytakuva::tiedosto()).toString();
    ohjelma.TeeTaustakuvaViivastetysti->tick();
    EXPECT_FALSE(ohjelma.TeeTaustakuvaViivastetysti->isActive());
    EXPECT_TRUE(loki.isEmpty());
    tyopoytakuva::setLoki({});
    platform::wallpaper::setRunner({});
}

TEST(Ohjelma, CheckTimerClearsTheRemakeRequestBeforeItChecks)
{
    Ymparisto ymparisto;
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    App &a = ohjelma.app();
    QStringList loki;
    tyopoytakuva::setLoki([&loki](const QString &rivi) {
        loki << rivi;
    });
    // A calendar that makes nothing: the request is still cleared, so nothing repeats.
    a.TyopoydanTaustaKalenteri = 6;
    a.TyopoydanTaustakalenteriTaajuus = 1;
    a.PaivitaTyopoydanTaustakalenteriHeti = true;
    Q_EMIT ohjelma.TyopoytaKuvanTekoAjastin->timeout({});
    EXPECT_FALSE(a.PaivitaTyopoydanTaustakalenteriHeti);
    EXPECT_TRUE(a.TyopoytaKalenteriTehtyViimeksi.isEmpty());
    tyopoytakuva::setLoki({});
}

TEST(Ohjelma, TheYearCalendarBecomesTheDesktopPictureBelowItsHeader)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    platform::wallpaper::setRunner([](const platform::wallpaper::Command &) {
        return platform::wallpaper::ProcessResult {0, {}};
    });
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    App &a = ohjelma.app();
    QFile::remove(tyopoytakuva::tiedosto());
    a.TyopoydanTaustakalenteriTaajuus = 1;
    a.TyopoydanTaustaKalenteri = 4;
    ohjelma.TarkistaAutomaattinenTyopoytaKalenteri(true);
    const QImage kuva(tyopoytakuva::tiedosto());
    ASSERT_FALSE(kuva.isNull());
    // The picture is the band from the separator's foot (55) to the bottom, as wide as the window.
    auto *malli = new vuosikale(a);
    malli->setAttribute(Qt::WA_DontShowOnScreen);
    malli->show();
    EXPECT_EQ(malli->kuvanAlue().top(), 55);
    EXPECT_EQ(kuva.size(), malli->kuvanAlue().size());
    EXPECT_EQ(kuva.width(), 715);
    delete malli;
    EXPECT_EQ(a.TyopoytaKalenteriTehtyViimeksi, u"2025-05-15 08:30:00"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(montako<::vuosikale>(), 0);
    platform::wallpaper::setRunner({});
}

TEST(Ohjelma, TheYearWindowsMonthsOpenTheWindowsOfTheirDaysAndWeeks)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    qDeleteAll(platform::Window::openWindows());
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"Ikkunatvuosi"_s, 0, nullptr));
    auto *vuosi = platform::Window::frontmostOf<::Vuosikalenteri2>();
    ASSERT_NE(vuosi, nullptr);
    SkaalautuvaKalenteriCanvas *maaliskuu = vuosi->Kuukausi(2);

    maaliskuu->hakupaiva = platform::Date(2025, 3, 24);
    maaliskuu->Event_ContextualMenuAction(u"Käsittele toistuvia merkkipäiviä"_s, false);
    ASSERT_EQ(montako<::merkkipaivat>(), 1);
    auto *merkki = platform::Window::openWindowsOf<::merkkipaivat>().first();
    EXPECT_EQ(merkki->findChild<QLineEdit *>(u"EditField1"_s)->text(), u"24"_s);

    maaliskuu->Event_ContextualMenuAction(viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(), false);
    EXPECT_EQ(montako<::tapahtumalisays>(), 1);

    // A week number goes to a week window, a new one when none is open.
    Q_EMIT maaliskuu->viikkoPyydetty(platform::Date(2025, 3, 24));
    ASSERT_EQ(montako<::IsoKalenteriIkkuna>(), 1);
    const auto *viikko = platform::Window::frontmostOf<::IsoKalenteriIkkuna>();
    EXPECT_TRUE(viikko->isVisible());
    EXPECT_TRUE(viikko->windowTitle().contains(u"24.\u221230.3.2025"_s)) << viikko->windowTitle().toStdString();
    qDeleteAll(platform::Window::openWindows());
}

// A click on a week number of the planner's month opens a new week window on that week's page,
// each time, since the click has brought the planner forward.
TEST(Ohjelma, ThePlannersWeekNumbersOpenANewWeekWindowOnTheirWeek)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    auto *paivyri = platform::Window::frontmostOf<::PaivyriKalenteriIkkuna>();
    ASSERT_NE(paivyri, nullptr);
    auto *kuukausi = paivyri->findChild<SkaalautuvaKalenteriCanvas *>(u"Kuukausikalenteri"_s);
    ASSERT_NE(kuukausi, nullptr);
    const auto maanantai = [](const IsoKalenteriIkkuna *w) {
        return w->findChild<PaivaTapahtumaCanvas *>(u"tapahtumaKangas1"_s)->kalenterinPaivays.shortDate();
    };
    struct Case {
        const char *name;
        int rivi;
        QString maanantai;
    };
    // March 2025 begins on a Saturday: its first row starts on Monday 24 February.
    const Case cases[] = {
        {"the first row, from the month before", 2, u"24.2.2025"_s},
        {"a row of the month", 4, u"10.3.2025"_s},
        {"the last row, into April", 7, u"31.3.2025"_s},
    };
    int viikkoikkunoita = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QEvent aktivointi(QEvent::WindowActivate);
        QCoreApplication::sendEvent(paivyri, &aktivointi);
        ASSERT_EQ(platform::Window::openWindows().first(), paivyri);
        const QPoint viikkonumero(kuukausi->width() / 16, int(kuukausi->height() * (c.rivi + 0.5) / 8));
        QTest::mouseClick(kuukausi, Qt::LeftButton, {}, viikkonumero);
        ASSERT_EQ(montako<::IsoKalenteriIkkuna>(), ++viikkoikkunoita);
        const auto *viikko = qobject_cast<IsoKalenteriIkkuna *>(platform::Window::openWindows().first());
        ASSERT_NE(viikko, nullptr);
        EXPECT_TRUE(viikko->isVisible());
        EXPECT_EQ(maanantai(viikko), c.maanantai);
        EXPECT_EQ(viikko->findChild<QStackedWidget *>(u"PagePanel1"_s)->currentIndex(), 0);
    }
    qDeleteAll(platform::Window::openWindows());
}

TEST(Ohjelma, TheWindowMenuOpensTheYearWindowOnTheCurrentYear)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 5, 15), QTime(8, 30, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"Ikkunatvuosi"_s, 0, nullptr));
    ASSERT_EQ(montako<::Vuosikalenteri2>(), 1);
    Vuosikalenteri2 *w = platform::Window::openWindowsOf<::Vuosikalenteri2>().first();
    EXPECT_EQ(w->kalenterinVuosi(), 2025);
    auto *otsikko = w->findChild<QWidget *>(u"Canvas1"_s);
    ASSERT_NE(otsikko, nullptr);
    QTest::mouseClick(otsikko, Qt::LeftButton, {}, QPoint(otsikko->width() - 20, 20));
    EXPECT_EQ(w->kalenterinVuosi(), 2026);
    // The same command brings the open window forward instead of making another.
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"Ikkunatvuosi"_s, 0, nullptr));
    EXPECT_EQ(montako<::Vuosikalenteri2>(), 1);
    delete w;
}

namespace
{

// The preferences file's records by key.
QHash<QString, QString> asetustietueet()
{
    QHash<QString, QString> tulos;
    const auto teksti = platform::textfile::read(platform::folders::preferencesFile(u"Orvelia7Pref"_s));
    if (!teksti) {
        return tulos;
    }
    const QStringList tietueet = teksti->split(u"</tqvOrveliaPref>"_s);
    for (const QString &t : tietueet) {
        const qsizetype pilkku = t.indexOf(u',');
        if (pilkku > 0) {
            tulos.insert(t.left(pilkku), t.mid(pilkku + 1));
        }
    }
    return tulos;
}

// Starts the program, runs `kaytto` with the settings window open and quits.
void asetuksilla(const std::function<void(asetukset &)> &kaytto)
{
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    // The planner finishes its opening (its toolbar comes after the first paint).
    QElapsedTimer odotus;
    odotus.start();
    while (odotus.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The item leaves itself to the platform too, so the dispatch reports it unhandled.
    MenuBar12::shared().dispatch(u"MuokkausAsetukset"_s, 0, nullptr);
    auto *ikkuna = platform::Window::frontmostOf<asetukset>();
    ASSERT_TRUE(ikkuna);
    kaytto(*ikkuna);
    EXPECT_TRUE(ohjelma.Event_Close());
}

} // namespace

TEST(Ohjelma, TheSettingsWindowChangesOnlyTheKeysOfItsControls)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    asetuksilla([](asetukset &) {});
    const auto alku = asetustietueet();
    ASSERT_FALSE(alku.isEmpty());
    asetuksilla([](asetukset &) {});
    EXPECT_EQ(asetustietueet(), alku);

    asetuksilla([](asetukset &w) {
        QPointer<PaivyriKalenteriIkkuna> vanha = platform::Window::frontmostOf<PaivyriKalenteriIkkuna>();
        ASSERT_TRUE(vanha);
        w.findChild<QCheckBox *>(u"nimipaivatPaivyrissa_0"_s)->click();
        w.findChild<QCheckBox *>(u"CBox_3"_s)->click();
        w.close();
        // The new planner finishes its opening (its toolbar comes after the first paint).
        QElapsedTimer odotus;
        odotus.start();
        while (odotus.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        // The planners are replaced by one that lays out the new name days.
        EXPECT_EQ(montako<PaivyriKalenteriIkkuna>(), 1);
        EXPECT_TRUE(vanha.isNull() || !vanha->isVisible());
    });
    auto loppu = asetustietueet();
    EXPECT_EQ(loppu.value(u"naynipa0"_s), u"0"_s);
    EXPECT_NE(loppu.value(u"halyp"_s, u"x"_s), alku.value(u"halyp"_s, u"x"_s));
    // The planner that replaced the old one records its own toolbar when the program quits, and
    // the old one the place it stood at when it closed.
    const QStringList paivyrinOmat {u"paivyri_tyokalupalkinKoko"_s, u"paivyri_tyokalupalkinMuoto"_s, u"yksileft"_s, u"yksitop"_s};
    QStringList muuttuneet;
    for (auto it = loppu.cbegin(); it != loppu.cend(); ++it) {
        if (alku.value(it.key()) != it.value() && !paivyrinOmat.contains(it.key())) {
            muuttuneet.append(it.key());
        }
    }
    muuttuneet.sort();
    EXPECT_EQ(muuttuneet.size(), 2) << muuttuneet.join(u", "_s).toStdString();
    EXPECT_TRUE(ymparisto.viestit.isEmpty()) << ymparisto.viestit.join(u" | "_s).toStdString();
}

// Start-up reads the dates of the first window, and the rest of the store, the calendars' tasks and
// the memo notes after its first paint: once the program is idle, the windows show what they
// show after a read of everything, the tasks and notes marked, and the alarm list is the one a
// whole store gives, reminders of far-off records with long leads included.
TEST(Ohjelma, WhatIsReadAfterTheFirstPaintShowsOnceIdleAsAWholeRead)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    QStringList tietueet;
    for (QDate paiva(2019, 1, 1); paiva < QDate(2033, 1, 1); paiva = paiva.addDays(1)) {
        QString tietue = paiva.toString(u"yyyyMMdd"_s) + u"¶Päivä %1¶08:00†Aamu†0†0†0†PT1H†a%1†"_s.arg(paiva.toJulianDay());
        if (paiva == QDate(2026, 6, 16)) {
            tietue += u"‡12:00†Huomenna†1†0†15†PT1H†h†"_s;
        } else if (paiva == QDate(2027, 6, 16)) {
            // Its reminder comes a year ahead: tomorrow.
            tietue += u"‡12:00†Vuoden päästä†1†0†525600†PT1H†v†"_s;
        }
        tietueet << tietue;
    }
    kirjoita(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), tietueet.join(u'\n'));
    const QByteArray paiva = QByteArray::number(platform::Date(2026, 6, 15, 9).totalSeconds());
    ASSERT_TRUE(platform::textfile::writeBytes(tehtavalista::tallennusPolku(),
        "<tehtavalista><t><Nimi>Tehtävä tänään</Nimi><paivittaistapahtumiin>" + paiva + "</paivittaistapahtumiin></t></tehtavalista>"));
    ASSERT_EQ(Muistiotietokanta::luo(Muistiotietokanta::oletusTiedosto()), Muistiotietokanta::Luonti::Luotu);
    const Muistiotietokanta muistiot(Muistiotietokanta::oletusTiedosto());
    const std::optional<qint64> muistio = muistiot.lisaa({.otsikko = u"Muistio"_s}, platform::Date(2026, 6, 1));
    ASSERT_TRUE(muistio);
    QByteArray luettu = muistiot.tietue(*muistio)->luettuMerkinta;
    ASSERT_EQ(muistiot.asetaLisatietoja(*muistio, muistiot.tietue(*muistio)->kirjattu, luettu, u"15.6.2026\tMuista maito"_s), Kirjoitus::Tehty);

    Ohjelma ohjelma(testipalvelut());
    App &app = ohjelma.app();
    app.AvaaKaynnistettaessaPaivyri = true;
    app.avaaKaynnistettaessaViikkokalenteri = true;
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    ohjelma.Event_Open();
    // Before the first paint: the first dates alone, no tasks, no notes.
    EXPECT_FALSE(app.tapahtumavarasto.onKokonainen());
    EXPECT_TRUE(app.naytaToDoItems.isEmpty());
    EXPECT_TRUE(app.muistiomerkinnat.isEmpty());
    auto *paivyri = platform::Window::frontmostOf<::PaivyriKalenteriIkkuna>();
    ASSERT_NE(paivyri, nullptr);
    // The planner's timed height passes wait past this test: whether one runs before a picture
    // depends on the machine's speed, not on what was read, and each moves the day block a pixel.
    for (const QString &ajastin : {u"KorkeussaatoTimeri"_s, u"TimerAlkukorkeudensaato"_s}) {
        auto *korkeussaato = paivyri->findChild<QTimer *>(ajastin);
        ASSERT_NE(korkeussaato, nullptr) << ajastin.toStdString();
        korkeussaato->setInterval(std::chrono::hours(1));
    }
    const QImage ensimmainen = paivyri->grab().toImage();

    ASSERT_TRUE(waitFor([&] {
        return ohjelma.kaynnistysvaiheet().size() == kaikkiVaiheet.size() && app.tapahtumavarasto.onKokonainen() && !app.naytaToDoItems.isEmpty();
    }));
    testing_support::spin(100);
    EXPECT_EQ(app.tehtavatPaivalle(platform::Date(2026, 6, 15)), QStringList {u"Tehtävä tänään"_s});
    EXPECT_EQ(app.tapahtumavarasto.lahteet.muistiomerkinnat(platform::Date(2026, 6, 15)), u"Muista maito"_s);
    auto *viikko = platform::Window::frontmostOf<::IsoKalenteriIkkuna>();
    ASSERT_NE(viikko, nullptr);
    const QImage paivyriNyt = paivyri->grab().toImage();
    const QImage viikkoNyt = viikko->grab().toImage();
    EXPECT_NE(paivyriNyt, ensimmainen) << "the tasks and notes were not marked";

    // What a read of everything now shows.
    paivyri->paivitaKalenterit();
    viikko->paivitaKalenterit();
    EXPECT_EQ(paivyri->grab().toImage(), paivyriNyt);
    EXPECT_EQ(viikko->grab().toImage(), viikkoNyt);
    store::Tapahtumavarasto kokonaan;
    ASSERT_TRUE(kokonaan.luePaivittaisetTiedot());
    EXPECT_EQ(app.tapahtumavarasto.teksti(), kokonaan.teksti());
    store::Halytykset halytykset;
    halytykset.TeeHalytysTapahtumat(kokonaan);
    const auto kuvaus = [](const store::Halytykset &h) {
        QStringList rivit;
        for (const KalenteriAlarmLuokka &halytys : h.tapahtumat()) {
            rivit << (halytys.HalytysAika ? halytys.HalytysAika->sqlDateTime() : QString()) + u' ' + halytys.tunniste + u' ' + halytys.summarySyote;
        }
        return rivit;
    };
    EXPECT_EQ(kuvaus(app.HalytysTapahtumat), kuvaus(halytykset));
    EXPECT_EQ(kuvaus(halytykset).size(), 2);
    qDeleteAll(platform::Window::openWindows());
}

// With the desktop picture remade from the week calendar, the day-entry window asks for a new
// picture when it closes, not at every store of a day.
TEST(Ohjelma, TheDayEntryAsksForANewDesktopPictureWhenItCloses)
{
    Ymparisto ymparisto;
    ymparisto.kello(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Ohjelma ohjelma(testipalvelut());
    ohjelma.Event_Open();
    App &a = ohjelma.app();
    a.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = true;
    a.TeeTyopoydanTaustakuvaAutomaattisesti = true;
    auto *paivyri = platform::Window::frontmostOf<::PaivyriKalenteriIkkuna>();
    ASSERT_NE(paivyri, nullptr);
    auto *kuukausi = paivyri->findChild<SkaalautuvaKalenteriCanvas *>(u"Kuukausikalenteri"_s);
    ASSERT_NE(kuukausi, nullptr);
    kuukausi->hakupaiva = platform::Date(2025, 3, 24);
    kuukausi->Event_ContextualMenuAction(viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(), false);
    ASSERT_EQ(montako<::tapahtumalisays>(), 1);
    auto *merkinnat = platform::Window::openWindowsOf<::tapahtumalisays>().first();
    a.PaivitaTyopoydanTaustakalenteriHeti = false;

    merkinnat->findChild<QPushButton *>(u"PushButton9"_s)->click();
    ASSERT_TRUE(a.tapahtumavarasto.mikaTapahtumavarastonKohta(u"24.3.2025"_s) > 0);
    EXPECT_TRUE(merkinnat->PaivitaTyopoytakalenteriHeti);
    EXPECT_FALSE(a.PaivitaTyopoydanTaustakalenteriHeti);

    merkinnat->close();
    EXPECT_TRUE(a.PaivitaTyopoydanTaustakalenteriHeti);
    qDeleteAll(platform::Window::openWindows());
}
