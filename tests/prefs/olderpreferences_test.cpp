/*
 * Feeds text in the older preferences form to prefs::luePreferenssit_ov6 and checks the settings
 * that come out. In that form a line is a key, a comma and a value, and a line that cannot be used
 * is passed over without ending the reading. The table cases are read into a fresh App, and a
 * lambda then looks at the fields the text should have changed, or should have left at their start
 * values. Line ends, Base64 texts, the list of column widths and a sound file on disk need more
 * preparation and have tests of their own.
 */
#include "common/printers.h"
#include "common/testhome.h"
#include "prefs/preferences.h"
#include "state/app.h"
#include "state/codecs.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Reads into a new App, so what a check finds is either a start value or something the text set.
// The App is handed over by pointer and is itself neither copied nor moved.
std::unique_ptr<App> luettu(const QString &text)
{
    auto app = std::make_unique<App>();
    prefs::luePreferenssit_ov6(*app, text);
    return app;
}
} // namespace

TEST(OlderPreferences, LineExamples)
{
    struct Case {
        const char *name;
        QString text;
        std::function<void(const App &)> check;
    };
    const Case cases[] = {
        {"plain key",
            u"selainleft,120"_s,
            [](const App &a) {
                EXPECT_EQ(a.selainleft, 120);
            }},
        {"key in capitals",
            u"SELAINLEFT,120"_s,
            [](const App &a) {
                EXPECT_EQ(a.selainleft, 120);
            }},
        {"blank before the key",
            u" selainleft,120"_s,
            [](const App &a) {
                // The blank belongs to the key, and " selainleft" matches nothing, so the start
                // value 0 remains.
                EXPECT_EQ(a.selainleft, 0);
            }},
        {"whole number truncated",
            u"yksitop,12.9"_s,
            [](const App &a) {
                EXPECT_EQ(a.yksitop, 12);
            }},
        {"negative truncated",
            u"yksitop,-3.9"_s,
            [](const App &a) {
                // The fraction is cut off towards zero: -3.9 gives -3, where rounding down would
                // give -4.
                EXPECT_EQ(a.yksitop, -3);
            }},
        {"letters after",
            u"yksitop,12px"_s,
            [](const App &a) {
                // The number is read from the start of the text as far as it goes. With no digits
                // at the start, as in the next case, the result is 0.
                EXPECT_EQ(a.yksitop, 12);
            }},
        {"letters only",
            u"yksitop,abc"_s,
            [](const App &a) {
                EXPECT_EQ(a.yksitop, 0);
            }},
        {"real number",
            u"paivita2,0.75"_s,
            [](const App &a) {
                EXPECT_DOUBLE_EQ(a.tarkistaUusiVersiod, 0.75);
            }},
        {"flag one",
            u"ipnronkyy,1"_s,
            [](const App &a) {
                EXPECT_TRUE(a.ipnumeroNakyy);
            }},
        {"flag true is false",
            u"halyp,true"_s,
            [](const App &a) {
                // Only the exact text "1" makes a flag true. This flag starts as true, so false
                // here shows that the line was read and not skipped.
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"flag with a blank",
            u"halyp,1 "_s,
            [](const App &a) {
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"empty flag",
            u"halyp,"_s,
            [](const App &a) {
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"one element of a list",
            u"naynipa1,1"_s,
            [](const App &a) {
                EXPECT_EQ(a.naytaNimiPaivatPaivyrissa, (std::array<bool, 3> {true, true, true}));
            }},
        {"one element cleared",
            u"naynipa1,0"_s,
            [](const App &a) {
                // The digit at the end of the key is the element's index, counted from 0. The
                // elements beside it keep their start value true.
                EXPECT_EQ(a.naytaNimiPaivatPaivyrissa, (std::array<bool, 3> {true, false, true}));
            }},
        {"height of the task window",
            u"tehtavaIkkunaWiHe1,480"_s,
            [](const App &a) {
                EXPECT_EQ(a.tehtavaIkkunaWiHe, (std::array<qint64, 2> {0, 480}));
            }},
        {"holiday window height",
            u"juhlapaivaikkunanKoko1,400"_s,
            [](const App &a) {
                EXPECT_EQ(a.juhlapaivaikkunanKoko[1], 400);
            }},
        {"second comma cuts the value",
            u"vkalfko,10,5"_s,
            [](const App &a) {
                // The value ends at the second comma of the line, so "10,5" is read as 10. The
                // same rule cuts a marking colour's name further down.
                EXPECT_EQ(a.vuosikaleFonttiKoko, 10);
            }},
        {"later line wins",
            u"vkalfko,10\nvkalfko,11"_s,
            [](const App &a) {
                EXPECT_EQ(a.vuosikaleFonttiKoko, 11);
            }},
        {"key without value does not stop reading",
            u"vkalfko,10\nvkalfko\nhalyp,0"_s,
            [](const App &a) {
                // The bare key on the second line neither clears the 10 that was read before it
                // nor keeps the flag on the third line from being read.
                EXPECT_EQ(a.vuosikaleFonttiKoko, 10);
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"version record is an unknown key",
            u"Orvelia7Pref,1\nhalyp,0"_s,
            [](const App &a) {
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"keys of the current form only are unknown",
            u"KellotauluValinta,3\nTehtavalistaMerkki,x"_s,
            [](const App &a) {
                // In the current form these two keys would set 3 and "x"; the older reader leaves
                // both settings at their start values.
                EXPECT_EQ(a.KellotauluValinta, 0);
                EXPECT_EQ(a.TehtavalistaMerkki, QString());
            }},
        {"opacity in tenths",
            u"ikkunaAlpha,10"_s,
            [](const App &a) {
                EXPECT_DOUBLE_EQ(a.ikkunaAlpha, 1.0);
            }},
        {"opacity fraction",
            u"ikkunaAlpha,7.5"_s,
            [](const App &a) {
                // The file holds the opacity in tenths: 10 is 1.0 and 7.5 is 0.75.
                EXPECT_DOUBLE_EQ(a.ikkunaAlpha, 0.75);
            }},
        {"locality truncated",
            u"pre_an_rivi,42.9"_s,
            [](const App &a) {
                EXPECT_EQ(a.pre_an_rivi, 42);
            }},
        {"locality clamped to the table",
            u"pre_an_rivi,-3.7"_s,
            [](const App &a) {
                // The fraction goes first and the limit comes after it: -3.7 becomes -3, which is
                // then raised to 0, the lowest index.
                EXPECT_EQ(a.pre_an_rivi, 0);
            }},
        {"rgb three parts",
            u"NakymattomienVari,126;126;126"_s,
            [](const App &a) {
                EXPECT_EQ(a.NakymattomienVari, QColor(126, 126, 126));
            }},
        {"rgb grey",
            u"NakymattomienVari,200"_s,
            [](const App &a) {
                // A single number is used for red, green and blue alike.
                EXPECT_EQ(a.NakymattomienVari, QColor(200, 200, 200));
            }},
        {"rgb four parts",
            u"NakymattomienVari,1;2;3;4"_s,
            [](const App &a) {
                // Four parts fit neither the grey nor the three-part form. The result is black,
                // not the start value 0x7E7E7E.
                EXPECT_EQ(a.NakymattomienVari, QColor(Qt::black));
            }},
        {"colour text",
            u"pohjavari,&h00336699"_s,
            [](const App &a) {
                // Eight digits: the first two are the transparency part, and the remaining six,
                // 336699, are the colour.
                EXPECT_EQ(a.pohjavari, QColor(0x336699));
            }},
        {"all four button lists",
            u"painikejarjestys,1:2:3:4:5:6;1:2:3:4:5:6:7:8:9:10;1:1:1:1:1:1;1:1:1:1:1:1:1:1:1:1"_s,
            [](const App &a) {
                // The groups between the semicolons are, in order, the places of six buttons, the
                // places of ten, the visibility of the six and the visibility of the ten.
                EXPECT_EQ(a.yksiPainikeJarjestys[5], 6);
                EXPECT_EQ(a.selainPainikeJarjestys[9], 10);
                EXPECT_TRUE(a.yksiPainikeNakyvyys[0]);
                EXPECT_TRUE(a.selainPainikeNakyvyys[9]);
            }},
        {"nine week buttons leave that list",
            u"painikejarjestys,1:2:3:4:5:6;1:2:3:4:5:6:7:8:9;1:1:1:1:1:1;1:1:1:1:1:1:1:1:1:1"_s,
            [](const App &a) {
                EXPECT_EQ(a.yksiPainikeJarjestys[5], 6);
                // The second group has nine items where ten are needed, so its array stays at
                // zeros while the groups before and after it are applied.
                EXPECT_EQ(a.selainPainikeJarjestys[0], 0);
                EXPECT_TRUE(a.selainPainikeNakyvyys[9]);
            }},
        {"two groups leave the visibility",
            u"painikejarjestys,1:2:3:4:5:6;1:2:3:4:5:6:7:8:9:10"_s,
            [](const App &a) {
                EXPECT_EQ(a.yksiPainikeNakyvyys, (std::array<bool, 6> {}));
            }},
        {"empty marking colours",
            u"mrkintvrit,"_s,
            [](const App &a) {
                EXPECT_TRUE(a.merkintaVarit.isEmpty());
            }},
        {"marking colour entries",
            u"mrkintvrit,&hFF0000<<||>>a\tvirhe\t&h00FF00<<||>>b<<||>>c\t&h0000FF<<||>>d"_s,
            [](const App &a) {
                // Two of the four entries are dropped: "virhe" has no separator and the third has
                // it twice. The entry after them is still read and lands at index 1. If the size
                // is wrong, ASSERT leaves the lambda before that index is used.
                ASSERT_EQ(a.merkintaVarit.size(), 2);
                EXPECT_EQ(a.merkintaVarit[1].AnnaVarinNimi(), u"d"_s);
            }},
        {"a comma in a name cuts the list",
            u"mrkintvrit,&hFF0000<<||>>a, b\t&h00FF00<<||>>c"_s,
            [](const App &a) {
                // The value ends at the comma after "a", so the second entry, which stands behind
                // that comma, is lost with the rest of the name.
                ASSERT_EQ(a.merkintaVarit.size(), 1);
                EXPECT_EQ(a.merkintaVarit[0].AnnaVarinNimi(), u"a"_s);
            }},
        {"version of three parts",
            u"Versionumerot,6|2|1"_s,
            [](const App &a) {
                EXPECT_EQ(a.versionumeroPreferensseista, (std::array<qint64, 4> {6, 2, 1, 0}));
            }},
        {"version of five parts does not stop reading",
            u"Versionumerot,1|2|3|4|5\nhalyp,0"_s,
            [](const App &a) {
                // The fifth part has no element to go to and is dropped. The four before it are
                // kept, and the next line is read.
                EXPECT_EQ(a.versionumeroPreferensseista, (std::array<qint64, 4> {1, 2, 3, 4}));
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"a file without these keys keeps the start values",
            u"jotain,muuta\n\n"_s,
            [](const App &a) {
                // No key matches here, so these are the start values themselves. Whoever changes
                // one of them in App has to change it here as well.
                EXPECT_EQ(a.pre_an_rivi, 42);
                EXPECT_EQ(a.isoNumeroKangasTaustaVari, QColor(0xC7C4BD));
                EXPECT_EQ(a.NakymattomienVari, QColor(0x7E7E7E));
                EXPECT_TRUE(a.Muistio_tyokalupalkkiNakyy);
                EXPECT_EQ(a.paivyri_tyokalupalkinKoko, 1);
                EXPECT_EQ(a.Viikkokalenteri_tyokalupalkinMuoto, 1);
            }},
        {"empty text",
            u""_s,
            [](const App &a) {
                EXPECT_TRUE(a.halytysOnPaalla);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The App that luettu returns lives until the whole statement ends, so the reference given
        // to the check stays valid during the call.
        c.check(*luettu(c.text));
    }
}

TEST(OlderPreferences, AnyLineEndsReadAlike)
{
    // With "\n\r", and with "\r\n" if it is taken as two line ends, an empty line can come between
    // two records and has to be passed over. The last line has no line end and must be read all
    // the same.
    for (const QString &end : {u"\r"_s, u"\n"_s, u"\r\n"_s, u"\n\r"_s}) {
        SCOPED_TRACE(end.toStdString());
        const auto app = luettu(u"vkalfko,9"_s + end + u"halyp,0"_s + end + u"selainleft,-7"_s);
        EXPECT_EQ(app->vuosikaleFonttiKoko, 9);
        EXPECT_FALSE(app->halytysOnPaalla);
        EXPECT_EQ(app->selainleft, -7);
    }
    // Three kinds of line end stand in one text. A reader that settled on the first kind it met
    // would miss the later records.
    const auto mixed = luettu(u"vkalfko,9\rhalyp,0\r\nselainleft,-7\n"_s);
    EXPECT_EQ(mixed->selainleft, -7);
}

TEST(OlderPreferences, BannerTextWithLineMarksIsUtf8)
{
    // The text must be long enough for its Base64 to wrap: the 80 letters ö alone are 160 bytes in
    // UTF-8, which make 216 characters of Base64. Without a line break the comparison below would
    // show nothing, hence the ASSERT.
    const QString base64 = prefs::base64Rivit(u"Äiti ja isä, hyvää päivää! "_s + QString(80, u'ö'));
    ASSERT_TRUE(base64.contains(u"\r\n"_s));
    // A line break would end the record in this form, so the value stands on one line with <@>
    // where the breaks were. The reader has to give the same text with the marks and without them.
    const QString marked = QString(base64).replace(u"\r\n"_s, u"<@>"_s);
    const QString plain = QString(base64).remove(u"\r\n"_s);
    EXPECT_EQ(luettu(u"infotekstinsisalto,"_s + marked)->infoteksti(), luettu(u"infotekstinsisalto,"_s + plain)->infoteksti());
    EXPECT_EQ(luettu(u"infotekstinsisalto,"_s + marked)->infoteksti(), u"Äiti ja isä, hyvää päivää! "_s + QString(80, u'ö'));
    EXPECT_EQ(luettu(u"vkalfon,"_s + QString::fromLatin1(u"Ääkköset"_s.toUtf8().toBase64()))->vuosikaleFontti, u"Ääkköset"_s);
}

TEST(OlderPreferences, WidthListReplacesTheListAndIsCompleted)
{
    // Three widths are stored and fourteen are needed. The places from index 3 on come from the
    // start widths at the same index. Appending to the start list would have given seventeen.
    const auto app = luettu(u"tehtavaListasarakeleveys,5\t6*\t0"_s);
    ASSERT_EQ(app->tehtavalistansarakeleveydet.size(), 14);
    EXPECT_EQ(app->tehtavalistansarakeleveydet.mid(0, 3), QStringList({u"5"_s, u"6*"_s, u"0"_s}));
    EXPECT_EQ(app->tehtavalistansarakeleveydet.mid(3), App::oletusSarakeleveydet().mid(3));
}

TEST(OlderPreferences, SoundFileThatHasGoneIsNone)
{
    const QString path = testing_support::home() + u"/kello.aiff"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The same line is read twice, with the file present and after it is removed, so the
    // difference can only come from the disk.
    const QString line = u"sekAaniTsto,"_s + prefs::prefTiedostoTekstiksi(path);
    EXPECT_EQ(luettu(line)->a_varoitusAaniTiedosto, path);
    ASSERT_TRUE(QFile::remove(path));
    App app;
    // A path is set beforehand to show that the reader clears it when the stored file is gone. In
    // a fresh App, a record that was merely skipped would look the same.
    app.a_varoitusAaniTiedosto = u"/aiempi"_s;
    prefs::luePreferenssit_ov6(app, line);
    EXPECT_EQ(app.a_varoitusAaniTiedosto, QString());
}
