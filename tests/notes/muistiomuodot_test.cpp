/*
 * Checks how a note's document is turned into stored text and read back in three forms:
 * Base64-wrapped RTF, a plain text that stands in when the styled form can't be read, and a binary
 * chain of styled runs. Apostrophes are stored as character code 11 in both the RTF and the plain
 * text, so much of the checking is about that swap being undone and about code-11 characters that
 * were already in the document. Fill functions report through Lahde which form they used, and most
 * round trips compare that value as well as the resulting text. The last tests pin the word count,
 * the automatic subject and the character clean-up helpers, which work on strings alone.
 */
#include "notes/muistiomuodot.h"

#include "common/printers.h"
#include "common/shownruns.h"
#include "platform/rtf.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

using namespace Qt::StringLiterals;
using namespace muistiomuodot;

namespace
{
// "it's " plain, then "Hyvää päivää" in bold.
void taytaEsimerkki(QTextDocument &dokumentti)
{
    QTextCursor kursori(&dokumentti);
    kursori.insertText(u"it's "_s);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    kursori.insertText(u"Hyvää päivää"_s, lihava);
}

// Tells whether the character at index kohta is bold. QTextCursor::charFormat describes the
// character before the cursor, hence the position kohta + 1. The cursor constructor wants a
// non-const document, but nothing is changed through it. In the sample text "it's " fills indexes
// 0 to 4, so index 2 is plain and index 6 is inside the bold part.
bool onLihava(const QTextDocument &dokumentti, int kohta)
{
    QTextCursor kursori(const_cast<QTextDocument *>(&dokumentti));
    kursori.setPosition(kohta + 1);
    return kursori.charFormat().fontWeight() >= QFont::Bold;
}
} // namespace

TEST(MuistioRtfMuoto, StoresTheRtfWithApostrophesAsCode11AndReadsItBack)
{
    QTextDocument dokumentti;
    taytaEsimerkki(dokumentti);
    const QByteArray rtf = platform::rtf::write(dokumentti);
    // Without an apostrophe in the RTF the swap checks below would pass without testing anything,
    // so the test stops here.
    ASSERT_TRUE(rtf.contains('\'')) << "the Finnish letters are written as \\' escapes";

    const QString tallennettu = tallennettavaTeksti(dokumentti);
    const QByteArray kerrokset = puraBase64(tallennettu);
    EXPECT_FALSE(kerrokset.contains('\''));
    // The replacement works on a copy because replace changes the array in place.
    EXPECT_EQ(QByteArray(kerrokset).replace(char(11), '\''), rtf);

    QTextDocument luettu;
    EXPECT_EQ(taytaDokumentti(tallennettu, tallennettavaPelkkaTeksti(dokumentti), luettu), Lahde::Rtf);
    EXPECT_EQ(luettu.toPlainText(), u"it's Hyvää päivää"_s);
    EXPECT_FALSE(onLihava(luettu, 2));
    EXPECT_TRUE(onLihava(luettu, 6));
}

// A document filled from the RTF a store just wrote is the one its stored columns read back
// into: the apostrophes and code-11 characters that the stored layers turn into one another, the
// Finnish letters, the styles and the paragraphs alike, an empty text too.
TEST(MuistioRtfMuoto, TheRtfAsWrittenFillsAsItsStoredFormReadsBack)
{
    // Each case fills an empty document in its own way; the last one leaves it empty, to cover a
    // note with no text.
    const struct Tapaus {
        const char *nimi;
        std::function<void(QTextDocument &)> tayta;
    } tapaukset[] = {
        {"apostrophes and Finnish letters, partly bold", taytaEsimerkki},
        {"a code-11 character and paragraphs",
            [](QTextDocument &d) {
                d.setPlainText(u"it's\nrivi\x0bkaksi\n\nviimeinen '"_s);
            }},
        {"centred bold paragraphs",
            [](QTextDocument &d) {
                QTextCursor kursori(&d);
                QTextBlockFormat keskella;
                keskella.setAlignment(Qt::AlignHCenter);
                QTextCharFormat lihava;
                lihava.setFontWeight(QFont::Bold);
                kursori.setBlockFormat(keskella);
                kursori.insertText(u"Otsikko's"_s, lihava);
                // An explicit default block format drops the centring, which a plain insertBlock
                // would carry over, so the two paragraphs differ in alignment.
                kursori.insertBlock(QTextBlockFormat());
                kursori.insertText(u"leipäteksti"_s);
            }},
        {"empty", [](QTextDocument &) {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextDocument dokumentti;
        t.tayta(dokumentti);
        const QByteArray rtf = platform::rtf::write(dokumentti);
        const QString tallennettu = tallennettavaTeksti(rtf);
        // The overload taking finished RTF must store exactly what the overload taking the
        // document does.
        EXPECT_EQ(tallennettu, tallennettavaTeksti(dokumentti));
        const QString pelkka = tallennettavaPelkkaTeksti(dokumentti);

        QTextDocument luettu;
        const Lahde luettuna = taytaDokumentti(tallennettu, pelkka, luettu);
        QTextDocument kirjoitetusta;
        // Old text is put in first to show that filling replaces the content instead of adding to
        // it.
        kirjoitetusta.setPlainText(u"vanha teksti"_s);
        // Compared with the other path's result, not a fixed Lahde value, so the cases need only
        // agree on the source.
        EXPECT_EQ(taytaKirjoitetusta(rtf, pelkka, kirjoitetusta), luettuna);
        EXPECT_EQ(kirjoitetusta.toPlainText(), luettu.toPlainText());
        EXPECT_EQ(testing_support::shownRuns(kirjoitetusta), testing_support::shownRuns(luettu));
        EXPECT_EQ(platform::rtf::write(kirjoitetusta), platform::rtf::write(luettu));
        EXPECT_EQ(kirjoitetusta.blockCount(), luettu.blockCount());
        // The loop ends with the shorter document, so the block count is compared separately
        // above. Block character formats are checked too, since an empty paragraph has no text run
        // to show its style.
        for (QTextBlock a = kirjoitetusta.begin(), b = luettu.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
            EXPECT_EQ(a.blockFormat(), b.blockFormat());
            EXPECT_EQ(a.charFormat(), b.charFormat());
        }
    }
}

TEST(MuistioRtfMuoto, Base64LinesAre76CharactersAndAnyLineBreakReadsBack)
{
    // 100 bytes make 34 groups of three, the last one padded, and so 34 * 4 = 136 Base64
    // characters: one full line of 76 and a rest of 60.
    const QByteArray sata(100, 'x');
    const QString riveina = base64Riveina(sata);
    const QStringList rivit = riveina.split(u'\n');
    ASSERT_EQ(rivit.size(), 2);
    EXPECT_EQ(rivit[0].size(), 76);
    EXPECT_EQ(rivit[1].size(), 60);

    const QString yhtena = QString(riveina).remove(u'\n');
    // The empty QString stands for no line break at all, which joins the two lines into one.
    for (const QString &vaihto : {u"\n"_s, u"\r"_s, u"\r\n"_s, QString()}) {
        SCOPED_TRACE(vaihto.toStdString());
        EXPECT_EQ(puraBase64(QString(riveina).replace(u"\n"_s, vaihto)), sata);
    }
    EXPECT_EQ(puraBase64(yhtena), sata);
    // Text that isn't Base64 gives an empty result, not the bytes that could be salvaged from it.
    EXPECT_TRUE(puraBase64(u"ei base64:ää!"_s).isEmpty());
}

TEST(MuistioRtfMuoto, FallsBackToThePlainTextWithApostrophesTurnedBack)
{
    struct Tapaus {
        const char *nimi;
        QString tekstisisalto;
    };
    // The three cases fail at different stages: nothing to decode, bytes that decode but aren't
    // RTF, and text that doesn't decode.
    const Tapaus tapaukset[] = {
        {"no styled text", QString()},
        {"styled text that is no RTF", base64Riveina("plain bytes")},
        {"styled text that is no Base64", u"%%%"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextDocument dokumentti;
        dokumentti.setPlainText(u"vanha"_s);
        // In the plain text code 11 comes back as an apostrophe and a carriage return as a
        // paragraph break.
        EXPECT_EQ(taytaDokumentti(t.tekstisisalto, u"it\x0bs\rtoinen"_s, dokumentti), Lahde::PelkkaTeksti);
        EXPECT_EQ(dokumentti.toPlainText(), u"it's\ntoinen"_s);
    }
}

TEST(MuistioRtfMuoto, PlainTextHasCrLineBreaksAndNoStrayCode11)
{
    QTextDocument dokumentti;
    dokumentti.setPlainText(u"it's\nrivi\x0bkaksi"_s);
    const QString pelkka = tallennettavaPelkkaTeksti(dokumentti);
    // The document's own code 11 becomes a line break while the apostrophe becomes code 11. The
    // two must not be mixed up, or "rivi" and "kaksi" would read back joined by an apostrophe. The
    // change is one-way: the character returns as an ordinary line break.
    EXPECT_EQ(pelkka, u"it\x0bs\rrivi\rkaksi"_s);
    QTextDocument luettu;
    taytaDokumentti(QString(), pelkka, luettu);
    EXPECT_EQ(luettu.toPlainText(), u"it's\nrivi\nkaksi"_s);
    EXPECT_FALSE(puraBase64(tallennettavaTeksti(dokumentti)).replace(char(11), '\'').contains(char(11)));
}

TEST(MuistioTyyliajot, ARecordHoldsStylesSizeColourFontAndText)
{
    const Tyyliajo ajo {.teksti = u"Hei"_s, .fontti = u"Helvetica"_s, .koko = 12, .lihavoitu = true, .vari = QColor(1, 2, 3)};
    const QByteArray ketju = tyyliajoketju({ajo});
    // 3 style bytes, 2 for the size, 4 for the colour, 4 for the font name's length, then
    // "Helvetica" and "Hei" with a zero byte each: 3 + 2 + 4 + 4 + 10 + 4 = 27.
    ASSERT_EQ(ketju.size(), 27);
    // Expected bytes are given with explicit lengths because they contain zeros, at which a plain
    // C string would end.
    EXPECT_EQ(ketju.left(3), QByteArray("\x01\x00\x00", 3));
    EXPECT_EQ(ketju.mid(3, 2), QByteArray("\x0c\x00", 2));
    // The length, low byte first, counts the 9 letters of the font name without its closing zero.
    EXPECT_EQ(ketju.mid(9, 4), QByteArray("\x09\x00\x00\x00", 4));
    EXPECT_EQ(ketju.mid(13, 10), QByteArray("Helvetica\0", 10));
    EXPECT_EQ(ketju.mid(23, 4), QByteArray("Hei\0", 4));
    EXPECT_EQ(luetutTyyliajot(ketju), QList<Tyyliajo> {ajo});
}

TEST(MuistioTyyliajot, DocumentRunsRoundTripAndSizesAreCutToWholePoints)
{
    QTextDocument dokumentti;
    QTextCursor kursori(&dokumentti);
    QTextCharFormat ensimmainen;
    ensimmainen.setFontFamilies({u"DejaVu Sans"_s});
    ensimmainen.setFontPointSize(12.5);
    ensimmainen.setFontItalic(true);
    kursori.insertText(u"yksi"_s, ensimmainen);
    QTextCharFormat toinen;
    toinen.setFontFamilies({u"DejaVu Serif"_s});
    toinen.setFontPointSize(20);
    toinen.setFontUnderline(true);
    toinen.setForeground(QColor(200, 10, 20));
    kursori.insertText(u"kaksi"_s, toinen);
    kursori.insertBlock();
    kursori.insertText(u"kolme"_s, toinen);

    const QList<Tyyliajo> ajot = tyyliajot(dokumentti);
    // "kaksi" and "kolme" share a format, yet the paragraph break separates them into two runs.
    // The break itself is kept as a carriage return at the end of the earlier run.
    ASSERT_EQ(ajot.size(), 3);
    EXPECT_EQ(ajot[0].koko, 12);
    EXPECT_EQ(ajot[1].teksti, u"kaksi\r"_s);
    const auto luetut = luetutTyyliajot(tyyliajoketju(ajot));
    ASSERT_TRUE(luetut);
    EXPECT_EQ(*luetut, ajot);

    QTextDocument luettu;
    // Lahde::Rtf is also the answer when the styled runs were used, although no RTF is involved.
    EXPECT_EQ(taytaTyyliajoista(tyyliajoketju(ajot), QString(), luettu), Lahde::Rtf);
    EXPECT_EQ(luettu.toPlainText(), u"yksikaksi\nkolme"_s);
    EXPECT_EQ(tyyliajot(luettu), ajot);
}

TEST(MuistioTyyliajot, EmptyAndCutChainsGiveNoRunsAndThePlainText)
{
    EXPECT_TRUE(tyyliajoketju(tyyliajot(QTextDocument())).isEmpty());
    const QByteArray ketju = tyyliajoketju({Tyyliajo {.teksti = u"Hei"_s, .fontti = u"Helvetica"_s}});
    // The cuts lose the final zero byte, end inside the font length field, and follow one whole
    // record with a second that breaks off in its font name. In the last case the intact first
    // record is rejected along with the rest.
    for (const QByteArray &vaillinainen : {ketju.left(ketju.size() - 1), ketju.left(10), QByteArray(ketju + ketju.left(20))}) {
        SCOPED_TRACE(vaillinainen.size());
        EXPECT_FALSE(luetutTyyliajot(vaillinainen));
        QTextDocument dokumentti;
        EXPECT_EQ(taytaTyyliajoista(vaillinainen, u"it\x0bs"_s, dokumentti), Lahde::PelkkaTeksti);
        EXPECT_EQ(dokumentti.toPlainText(), u"it's"_s);
    }
    QTextDocument dokumentti;
    EXPECT_EQ(taytaTyyliajoista(QByteArray(), u"tyhja"_s, dokumentti), Lahde::PelkkaTeksti);
    EXPECT_EQ(dokumentti.toPlainText(), u"tyhja"_s);
}

TEST(MuistioTekstit, WordCount)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        int sanat;
    };
    // Spaces and carriage returns separate words, tabs and line feeds don't. A run of spaces
    // counts as one separator, but one at either end still adds a word, so "yksi " gives 2.
    const Tapaus tapaukset[] = {
        {"three words", u"yksi kaksi kolme"_s, 3},
        {"three spaces between", u"yksi   kaksi"_s, 2},
        {"carriage return", u"yksi\rkaksi"_s, 2},
        {"a tab joins", u"yksi\tkaksi"_s, 1},
        {"a line feed joins", u"yksi\nkaksi"_s, 1},
        {"trailing space", u"yksi "_s, 2},
        {"leading spaces", u"  yksi"_s, 2},
        {"empty", QString(), 0},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(kuinkaMontaSanaa(t.teksti), t.sanat);
    }
}

TEST(MuistioTekstit, AutomaticSubject)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        QString otsikko;
    };
    // Breaks and tabs become spaces before pairs of spaces are halved, in a single pass: three
    // spaces give one for the pair plus the one left over, four give two, and a space beside a
    // break shrinks to one.
    const Tapaus tapaukset[] = {
        {"short", u"Kauppalista"_s, u"Kauppalista"_s},
        {"cut at 40 before replacing", QString(50, u'a'), QString(40, u'a')},
        {"line breaks and tabs", u"yksi\rkaksi\r\nkolme\tneljä"_s, u"yksi kaksi kolme neljä"_s},
        {"three spaces become two", u"a   b"_s, u"a  b"_s},
        {"four spaces become two", u"a    b"_s, u"a  b"_s},
        {"a break beside a space", u"a \rb"_s, u"a b"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(luoKoneellisestiOtsikko(t.teksti), t.otsikko);
    }
}

TEST(MuistioTekstit, Code11NeverReachesAStoredText)
{
    // The literals are split after \x0b because the letters b and c are hex digits and would be
    // read as part of the escape.
    EXPECT_EQ(poistaTabitJaVaaratRivivaihdot(u"a\tb\x0b"
                                             u"c"_s),
        u"a b\rc"_s);
    EXPECT_EQ(pystysarkaimetRivinvaihdoiksi(u"a\x0b"
                                            u"b"_s),
        u"a\nb"_s);
    EXPECT_EQ(pystysarkaimetValilyonneiksi(u"a\x0b"
                                           u"b"_s),
        u"a b"_s);
}
