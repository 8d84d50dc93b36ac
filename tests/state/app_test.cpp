/*
 * Pins down what a fresh App holds and how it takes in the calendars' tasks, its info text, its
 * change signal and today's event summary. The tests of defaults only construct an App and compare
 * its fields. The two task tests write a to-do file to tehtavalista::tallennusPolku(), let App
 * read it and then ask for the tasks of a day; they share that path, so both remove the file at
 * the end. One reads at once, the other on a thread, and both judge the outcome by the
 * TehtavienLuku given and by the list left in App.
 */
#include "state/app.h"

#include "common/printers.h"
#include "common/testclock.h"
#include "common/wait.h"
#include "platform/folders.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

TEST(App, NewUserStartsWithTheDocumentedDefaults)
{
    const App app;
    EXPECT_EQ(app.Viikkokalenteri_paivittais_AikaAlkaa, 8);
    EXPECT_EQ(app.Viikkokalenteri_paivittais_tuntejaKerralla, 8);
    EXPECT_EQ(app.infotekstinrullausnopeus, 130);
    EXPECT_TRUE(app.halytysOnPaalla);
    EXPECT_EQ(app.pre_an_rivi, 42);
    EXPECT_EQ(app.kuukausikalenterinFontti, QStringLiteral("Helvetica"));
    EXPECT_EQ(app.kuukausikalenterinFontinKoko, 10);
    EXPECT_EQ(app.vuosikaleFontti, QStringLiteral("Helvetica"));
    EXPECT_EQ(app.vuosikaleFonttiKoko, 10);
    // QColor made from one number takes it as RRGGBB and is opaque: 0xC7C4BD is red 199, green
    // 196, blue 189.
    EXPECT_EQ(app.isoNumeroKangasTaustaVari, QColor(0xC7C4BD));
    EXPECT_EQ(app.isoNumeroKangasTekstiVari, QColor(0x676767));
    EXPECT_EQ(app.NakymattomienVari, QColor(0x7E7E7E));
    EXPECT_EQ(app.KellonPohjaVari, QColor(0xA40000));
    EXPECT_EQ(app.pohjavari, QColor(Qt::black));
}

// The start-up no longer sets these again: App's initialisers are their only source.
TEST(App, DisplayAndToolDefaultsAreSetOnlyByTheInitialisers)
{
    const App app;
    EXPECT_TRUE(app.HarmaaKuuntila);
    EXPECT_TRUE(app.NaytaNumerotKelloWindowssa && app.NaytaPaivaysKelloWindowssa);
    // The expected array is in parentheses because the macro would otherwise split its arguments
    // at the commas between the braces.
    EXPECT_EQ(app.naytaNimiPaivatViikkoKalessa, (std::array<bool, 3> {true, true, true}));
    EXPECT_EQ(app.ViikkokalenterinPeruskirjasimenKoko, 12);
    EXPECT_TRUE(app.Viikkokalenteri_tyokalupalkkiNakyy && app.paivyri_tyokalupalkkiNakyy && app.Muistio_tyokalupalkkiNakyy);
    // A braced list in a range-for needs one element type, so the six fields must keep the same
    // type; giving one of them another type stops this from compiling.
    for (const qint64 koko : {app.Viikkokalenteri_tyokalupalkinKoko,
             app.Viikkokalenteri_tyokalupalkinMuoto,
             app.paivyri_tyokalupalkinKoko,
             app.paivyri_tyokalupalkinMuoto,
             app.Muistio_tyokalupalkinKoko,
             app.Muistio_tyokalupalkinMuoto}) {
        EXPECT_EQ(koko, 1);
    }
    EXPECT_TRUE(app.tyokalupainikeohjetekstinakyy);
    EXPECT_EQ(app.viikkojakaja, 108);
    EXPECT_TRUE(app.sekkarillaOnPohjakuva);
    EXPECT_EQ(app.munakellonAani, 12);
    EXPECT_EQ(app.munakellonAanenKesto, 3);
    EXPECT_EQ(app.selainNykypaivaanEpaAktiivisenaAika, 15);
    EXPECT_TRUE(app.naytaVanhatViesti && app.naytaVanhatPaivatapahtumat && app.naytaVanhatMerkinnatKKlistassa);
    EXPECT_TRUE(app.vuosikaleVari);
    EXPECT_EQ(app.vuosikaleIkkunankoko, 1);
    EXPECT_TRUE(app.naytaSelainKalenterit);
    EXPECT_TRUE(app.tarkistaUusiVersio);
    EXPECT_EQ(app.tarkistauusiVersioi, 1);
    EXPECT_EQ(app.iCal_siirto_siirtomaara, 1);
    EXPECT_EQ(app.iCal_siirto_siirtotaajuus, 7);
    // QColor compares 16-bit components, so the expected grey is built from the same fractions:
    // 0.5 is stored as 32768, while QColor(128, 128, 128) would hold 128 * 257 = 32896 and differ.
    EXPECT_EQ(app.TaustakuvanTaustaVari, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(app.naytaKuunVaiheKalentereissa);
}

TEST(App, ArraysHaveTheirFixedSizesAndListsStartEmpty)
{
    const App app;
    EXPECT_EQ(app.naytaNimiPaivatPaivyrissa, (std::array<bool, 3> {true, true, true}));
    EXPECT_EQ(app.naytaTehtavaListanKohteet, (std::array<bool, 4> {true, true, true, true}));
    EXPECT_EQ(app.KelloTaulut.size(), 15u);
    EXPECT_TRUE(app.merkintaVarit.isEmpty());
    EXPECT_TRUE(app.extraKalenterinSyyt.isEmpty());
    // Empty braces zero the elements, so a new App starts from the version 0, 0, 0, 0.
    EXPECT_EQ(app.versionumeroPreferensseista, (std::array<qint64, 4> {}));
    // Fourteen texts compared element by element, so their order counts as much as their values.
    // The starred entries are plain text here, not numbers.
    EXPECT_EQ(app.tehtavalistansarakeleveydet,
        QStringList({u"20"_s, u"3*"_s, u"2*"_s, u"2*"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"25"_s, u"2*"_s, u"25"_s, u"2*"_s, u"25"_s, u"2*"_s}));
}

TEST(App, InfotekstiReadsBackWhatWasSet)
{
    App app;
    app.infoteksti(u"Muista maito"_s);
    EXPECT_EQ(app.infoteksti(), u"Muista maito"_s);
    // The field is checked apart from the getter, so a setter and a getter that altered the text
    // in opposite ways could not hide it.
    EXPECT_EQ(app.m_infoteksti, u"Muista maito"_s);
}

TEST(App, SettingsChangedReachesAConnectedReceiver)
{
    App app;
    QObject receiver;
    int calls = 0;
    // The receiver is the connection's context and lives in this thread, so the lambda runs inside
    // the emit and the count can be read right after it, without an event loop.
    QObject::connect(&app, &App::settingsChanged, &receiver, [&calls] {
        ++calls;
    });
    Q_EMIT app.settingsChanged();
    EXPECT_EQ(calls, 1);
}

TEST(App, CalendarTasksAreReadFromTheToDoFileAndListedByDate)
{
    App app;
    const QString polku = tehtavalista::tallennusPolku();
    // Takes only the tasks and adds the root element around them. The result of the write is
    // returned so that the caller can stop the test when there is no file to read.
    const auto kirjoita = [&](const char *tehtavat) {
        return platform::textfile::writeBytes(polku, QByteArray(QByteArray("<tehtavalista>") + tehtavat + "</tehtavalista>"));
    };
    // No file: nothing read, the list kept.
    app.asetaNaytaToDoItems({ToDoItem {.Nimi = u"vanha"_s, .paivittaistapahtumiin = platform::Date(2024, 1, 1)}});
    EXPECT_FALSE(app.luePaivittaisiinTuotavatTehtavat().luettu);
    // Asked for at 12 o'clock although the task was given no hour: the day alone decides the
    // match.
    EXPECT_EQ(app.tehtavatPaivalle(platform::Date(2024, 1, 1, 12)), QStringList {u"vanha"_s});

    const qint64 jouluaatto = platform::Date(2024, 12, 24, 9).totalSeconds();
    const QByteArray paiva = QByteArray::number(jouluaatto);
    // Four tasks, of which two may come through: "tehty" is marked done and "ei paivaa" has an
    // empty date element. B says Valmis false outright while A leaves the element out, and both
    // count as not done.
    ASSERT_TRUE(kirjoita(QByteArray("<t><Nimi>A</Nimi><paivittaistapahtumiin>" + paiva
        + "</paivittaistapahtumiin><ilmoitusviesti>1</ilmoitusviesti></t>"
          "<t><Nimi>tehty</Nimi><Valmis>true</Valmis><paivittaistapahtumiin>"
        + paiva
        + "</paivittaistapahtumiin></t>"
          "<t><Nimi>ei paivaa</Nimi><paivittaistapahtumiin/></t>"
          "<t><Nimi>B</Nimi><Valmis>false</Valmis><paivittaistapahtumiin>"
        + paiva + "</paivittaistapahtumiin></t>")
                             .constData()));
    const App::TehtavienLuku luku = app.luePaivittaisiinTuotavatTehtavat();
    EXPECT_TRUE(luku.luettu);
    EXPECT_EQ(luku.virhe, QString());
    // An ASSERT, since at(0) below needs an item to be there.
    ASSERT_EQ(app.naytaToDoItems.size(), 2);
    // The file gives A an ilmoitusviesti of 1, yet the item read has 0: the read does not carry
    // this value over.
    EXPECT_EQ(app.naytaToDoItems.at(0).ilmoitusviesti, 0);
    EXPECT_EQ(app.tehtavatPaivalle(platform::Date(2024, 12, 24)), (QStringList {u"A"_s, u"B"_s}));
    // The event store's own source of tasks must follow the list App has just read. The hour is
    // 23:59 while the tasks are at 9, so again only the day counts.
    EXPECT_EQ(app.tapahtumavarasto.lahteet.tehtavat(platform::Date(2024, 12, 24, 23, 59)), (QStringList {u"A"_s, u"B"_s}));
    // "vanha" was set for this day before the read; its absence shows that a read replaces the
    // list and does not add to it.
    EXPECT_EQ(app.tehtavatPaivalle(platform::Date(2024, 1, 1)), QStringList());

    // A damaged file: one message's text, the list emptied, the file untouched.
    const QByteArray vaurioitunut = "<tehtavalista><t><Nimi>A</Nimi>";
    ASSERT_TRUE(platform::textfile::writeBytes(polku, vaurioitunut));
    const App::TehtavienLuku virhe = app.luePaivittaisiinTuotavatTehtavat();
    EXPECT_FALSE(virhe.luettu);
    // Only a piece of the message is compared, so the rest of its wording may change.
    EXPECT_TRUE(virhe.virhe.contains(u" Virheen numero: "_s));
    // A missing file kept the list, but a damaged one empties it: A and B of the read before are
    // gone.
    EXPECT_TRUE(app.naytaToDoItems.isEmpty());
    EXPECT_EQ(app.tehtavatPaivalle(platform::Date(2024, 12, 24)), QStringList());
    EXPECT_EQ(platform::textfile::readBytes(polku), vaurioitunut);
    QFile::remove(polku);
}

// The calendars' tasks read on a thread arrive as a read here gives them, in a later turn of the
// event loop; tasks given meanwhile are newer than the file and stay. A damaged to-do file that
// taking over an earlier version's list wrote over is told by its copy, also then.
TEST(App, CalendarTasksReadOnAThreadArriveAsAReadHereGivesThem)
{
    const QString polku = tehtavalista::tallennusPolku();
    const QByteArray paiva = QByteArray::number(platform::Date(2024, 12, 24, 9).totalSeconds());
    const QByteArray tehtavat = "<tehtavalista><t><Nimi>A</Nimi><paivittaistapahtumiin>" + paiva
        + "</paivittaistapahtumiin></t><t><Nimi>B</Nimi><paivittaistapahtumiin>" + paiva + "</paivittaistapahtumiin></t></tehtavalista>";
    const ToDoItem annettu {.Nimi = u"annettu"_s, .paivittaistapahtumiin = platform::Date(2024, 12, 24)};
    struct Case {
        const char *name;
        // Empty when there is to be no file at all.
        std::optional<QByteArray> tiedosto;
        // Before the read arrives.
        std::function<void(App &)> valissa;
        // The names expected for 24 December once the read has ended.
        QStringList nimet;
        // Empty when the callback must not be called.
        std::optional<App::TehtavienLuku> kerrottu;
        std::optional<QByteArray> aiempi = std::nullopt; // an earlier version's list under the composed name
    };
    const QString kopio = polku + u".vioittunut"_s;
    const auto valissaAnnettu = [&annettu](App &app) {
        app.asetaNaytaToDoItems({annettu});
    };
    // The virhe "x" stands for some message, as only its being empty or not is compared. Tasks
    // given meanwhile win over the file, and then nothing is told unless a damaged file was
    // copied: in the last case the callback still runs, with luettu false, to give the copy's
    // path.
    const Case cases[] = {
        {"a file of tasks", tehtavat, {}, {u"A"_s, u"B"_s}, App::TehtavienLuku {.luettu = true}},
        {"no file", std::nullopt, {}, {u"vanha"_s}, App::TehtavienLuku {}},
        {"a damaged file", QByteArray("<tehtavalista><t>"), {}, {}, App::TehtavienLuku {.luettu = false, .virhe = u"x"_s}},
        {"tasks given meanwhile", tehtavat, valissaAnnettu, {u"annettu"_s}, std::nullopt},
        {"an earlier list taken over beside a damaged file",
            QByteArray("<tehtavalista><t>"),
            {},
            {u"A"_s, u"B"_s},
            App::TehtavienLuku {.luettu = true, .vahingoittunutKopio = kopio},
            tehtavat},
        {"an earlier list taken over beside a damaged file, tasks given meanwhile",
            QByteArray("<tehtavalista><t>"),
            valissaAnnettu,
            {u"annettu"_s},
            App::TehtavienLuku {.luettu = false, .vahingoittunutKopio = kopio},
            tehtavat},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share these two paths, so what the round before left must go first; otherwise
        // "no file" would find one.
        QFile::remove(polku);
        QFile::remove(kopio);
        if (c.tiedosto) {
            ASSERT_TRUE(platform::textfile::writeBytes(polku, *c.tiedosto));
        }
        if (c.aiempi) {
            ASSERT_TRUE(platform::textfile::writeBytes(platform::folders::preferencesFile(tehtavalista::aiempiTiedostonNimi()), *c.aiempi));
        }
        // Made anew in each round, so that neither the list nor a read of the round before reaches
        // into this one. "vanha" shows afterwards whether the list was kept or replaced.
        App app;
        app.asetaNaytaToDoItems({ToDoItem {.Nimi = u"vanha"_s, .paivittaistapahtumiin = platform::Date(2024, 12, 24)}});
        std::optional<App::TehtavienLuku> kerrottu;
        app.luePaivittaisiinTuotavatTehtavatTaustalla([&kerrottu](const App::TehtavienLuku &luku) {
            kerrottu = luku;
        });
        // Runs before the event loop gets a turn, so the tasks are given ahead of the result even
        // if the thread has already finished.
        if (c.valissa) {
            c.valissa(app);
        }
        // Nothing may be told from within the call that starts the read, however fast the thread
        // is.
        EXPECT_FALSE(kerrottu);
        // Waits for the App's own state and not for kerrottu, because with tasks given meanwhile
        // the callback may never run.
        EXPECT_TRUE(testing_support::waitFor([&app] {
            return !app.tehtavienLukuKesken();
        }));
        EXPECT_EQ(app.tehtavatPaivalle(platform::Date(2024, 12, 24)), c.nimet);
        // An ASSERT, since c.kerrottu is dereferenced below whenever something was told.
        ASSERT_EQ(kerrottu.has_value(), c.kerrottu.has_value());
        if (kerrottu) {
            EXPECT_EQ(kerrottu->luettu, c.kerrottu->luettu);
            EXPECT_EQ(kerrottu->virhe.isEmpty(), c.kerrottu->virhe.isEmpty());
            EXPECT_EQ(kerrottu->vahingoittunutKopio, c.kerrottu->vahingoittunutKopio);
        }
    }
    QFile::remove(kopio);

    // Taken at once when asked for.
    ASSERT_TRUE(platform::textfile::writeBytes(polku, tehtavat));
    App app;
    // An empty function is given as the callback, so the read has to manage without one.
    app.luePaivittaisiinTuotavatTehtavatTaustalla({});
    // When this returns the tasks must already be in the list: the next line asks for them without
    // waiting.
    app.odotaTehtavienLukua();
    EXPECT_EQ(app.tehtavatPaivalle(platform::Date(2024, 12, 24)), (QStringList {u"A"_s, u"B"_s}));
    QFile::remove(polku);
}

// Today's event summary replaces what the application held, an empty one too.
TEST(App, TodaysEventSummaryReplacesTheLastOne)
{
    // Sets today to 5 March 2024, the day 20240305 that heads the text given below.
    TestClock clock(at(2024, 3, 5, 8, 0));
    App app;
    app.paivantaphatumatieto = u"vanha"_s;
    app.pistaTamanPaivanTapahtumatiedot(u"20240305¶¶10:00†A†1†0†0"_s);
    // The day heading and the closing zeros are gone, and the time stands twice: 10:00, 1, 10:00,
    // A, with tabs between.
    EXPECT_EQ(app.paivantaphatumatieto, u"10:00\t1\t10:00\tA"_s);
    app.pistaTamanPaivanTapahtumatiedot(QString());
    EXPECT_TRUE(app.paivantaphatumatieto.isEmpty());
}
