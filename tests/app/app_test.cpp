/*
 * Pins the values that a newly constructed App holds, from colours and fonts to tool bar sizes and
 * column widths, and then its text accessors and its change signal. The tests of defaults
 * construct an App and read its fields with no settings loaded in between, so changing an
 * initialiser means changing the expected value here too.
 */
#include "app/app.h"

#include "common/printers.h"

#include <gtest/gtest.h>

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
    // QColor ignores the alpha byte when built from a single number, so these six-digit values are
    // opaque colours. Here red is 0xC7, green 0xC4 and blue 0xBD.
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
    // The outer parentheses keep the preprocessor from splitting the macro's argument at the
    // commas inside the braces.
    EXPECT_EQ(app.naytaNimiPaivatViikkoKalessa, (std::array<bool, 3> {true, true, true}));
    EXPECT_EQ(app.ViikkokalenterinPeruskirjasimenKoko, 12);
    EXPECT_TRUE(app.Viikkokalenteri_tyokalupalkkiNakyy && app.paivyri_tyokalupalkkiNakyy && app.Muistio_tyokalupalkkiNakyy);
    // The braced list compiles only while these six members share one type, because the element
    // type is deduced from them.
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
    // QColor compares its channels at 16 bits. 0.5 is stored as 32768, whereas 128 of 255 would be
    // stored as 32896, so the expected colour has to be built from fractions as well.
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
    // The empty braces stand for four zeros.
    EXPECT_EQ(app.versionumeroPreferensseista, (std::array<qint64, 4> {}));
    // The comparison covers the number of columns and their order as well as the texts: a width
    // moved to another place fails even if the same fourteen entries are present.
    EXPECT_EQ(app.tehtavalistansarakeleveydet,
        QStringList({u"20"_s, u"3*"_s, u"2*"_s, u"2*"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"25"_s, u"2*"_s, u"25"_s, u"2*"_s, u"25"_s, u"2*"_s}));
}

TEST(App, InfotekstiReadsBackWhatWasSet)
{
    App app;
    app.infoteksti(u"Muista maito"_s);
    EXPECT_EQ(app.infoteksti(), u"Muista maito"_s);
    // Reading the member directly shows that the setter stores the text there unchanged, which the
    // getter alone could not prove.
    EXPECT_EQ(app.m_infoteksti, u"Muista maito"_s);
}

TEST(App, SettingsChangedReachesAConnectedReceiver)
{
    App app;
    QObject receiver;
    int calls = 0;
    // Receiver and sender live in the same thread, so the slot runs inside the emit and the count
    // can be read right after it without an event loop. As the context object, the receiver also
    // ends the connection when it is destroyed.
    QObject::connect(&app, &App::settingsChanged, &receiver, [&calls] {
        ++calls;
    });
    Q_EMIT app.settingsChanged();
    EXPECT_EQ(calls, 1);
}
