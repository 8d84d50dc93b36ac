/*
 * Checks where Finnish words may be hyphenated, how one word is cut into pieces of a given width,
 * and how whole texts are wrapped into lines. The expected values rest on a measure of 6 pixels
 * for each UTF-16 unit, passed to katkaise and rivita as a function, so no font is involved. The
 * points found by katkaisukohdat are shown as bars within the word, which lets a case be read at a
 * glance.
 */
#include "text/tavutus.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The word with a "|" at every hyphenation point.
QString merkitty(const QString &sana)
{
    QString tulos = sana;
    const QList<qsizetype> kohdat = tavutus::katkaisukohdat(sana);
    // From the last point to the first, so that an insertion does not shift the points still to
    // come. For Uudenvuodenpäivä the points are 2, 5, 8, 11 and 14, and the bar at 14 goes in
    // first.
    for (auto k = kohdat.crbegin(); k != kohdat.crend(); ++k) {
        tulos.insert(*k, u'|');
    }
    return tulos;
}

// Every character 6 pixels wide.
double merkit(const QString &teksti)
{
    // size() counts UTF-16 units, so a character beyond U+FFFF measures 12 pixels, not 6.
    return 6.0 * double(teksti.size());
}

} // namespace

TEST(Tavutus, PointsBeforeAConsonantThatAVowelFollows)
{
    struct Case {
        const char *name;
        QString sana;
        QString expected;
    };
    const Case cases[] = {
        {"holiday", u"Uudenvuodenpäivä"_s, u"Uu|den|vuo|den|päi|vä"_s},
        {"consonant cluster: the last consonant starts the syllable", u"Itsenäisyyspäivä"_s, u"It|se|näi|syys|päi|vä"_s},
        {"capital consonant", u"Europarlamenttivaalit"_s, u"Eu|ro|par|la|ment|ti|vaa|lit"_s},
        {"a vowel pair is not broken", u"Loppiainen"_s, u"Lop|piai|nen"_s},
        {"the word's own hyphen", u"tasa-arvon"_s, u"ta|sa-|ar|von"_s},
        {"no vowel before the point", u"Strömsö"_s, u"Ström|sö"_s},
        {"punctuation at the end", u"päivä,"_s, u"päi|vä,"_s},
        {"one syllable", u"Jean"_s, u"Jean"_s},
        {"no letters", u"12:00–13:00"_s, u"12:00–13:00"_s},
        {"empty", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(merkitty(c.sana), c.expected);
    }
}

TEST(Tavutus, PiecesFitTheWidth)
{
    struct Case {
        const char *name;
        QString sana;
        double leveys;
        QStringList expected;
    };
    // Widths are chosen around the hyphen: "Uudenvuoden-" is 12 units, exactly 72 pixels, so it
    // fits 72 but not 71, where the cut falls back to "Uudenvuo-" at 54.
    const Case cases[] = {
        {"fits", u"päivä"_s, 30, {u"päivä"_s}},
        {"the last point that fits, with its hyphen", u"Uudenvuodenpäivä"_s, 72, {u"Uudenvuoden-"_s, u"päivä"_s}},
        {"the hyphen counts", u"Uudenvuodenpäivä"_s, 71, {u"Uudenvuo-"_s, u"denpäivä"_s}},
        {"more than two pieces", u"Itsenäisyyspäivä"_s, 30, {u"Itse-"_s, u"näi-"_s, u"syys-"_s, u"päivä"_s}},
        {"the word's own hyphen ends a piece without another", u"tasa-arvon"_s, 30, {u"tasa-"_s, u"arvon"_s}},
        {"no point fits: as many letters as fit", u"Strömsö"_s, 18, {u"Str"_s, u"öm-"_s, u"sö"_s}},
        {"no point at all", u"xxxxxxxx"_s, 24, {u"xxxx"_s, u"xxxx"_s}},
        {"narrower than a letter: one letter a piece", u"abc"_s, 1, {u"a"_s, u"b"_s, u"c"_s}},
        {"empty", QString(), 10, {QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tavutus::katkaise(c.sana, c.leveys, merkit), c.expected);
    }
}

TEST(Tavutus, SurrogatePairsStayWhole)
{
    const QString sana = u"🎂🎂🎂"_s;
    // A cake is two units, thus 12 pixels, and fills a piece alone. Cutting by units without
    // regard to pairs could leave half a character at a piece's end.
    const QStringList osat = tavutus::katkaise(sana, 12, merkit);
    EXPECT_EQ(osat, (QStringList {u"🎂"_s, u"🎂"_s, u"🎂"_s}));
}

TEST(Tavutus, WrapsAtBlanksAndHyphenatesAsAsked)
{
    using tavutus::Tapa;
    struct Case {
        const char *name;
        QString teksti;
        double leveys;
        Tapa tapa;
        QStringList expected;
    };
    // At 84 pixels "Jean Sibeliuk-" is 14 units and just fits, so Taytto cuts there, while
    // PitkatSanat moves the whole 66-pixel word down. At 90 "Itsenäisyyspäi-" would fit exactly
    // too, but it leaves two letters, so the cut goes back to "Itsenäisyys-".
    const Case cases[] = {
        {"at blanks", u"Viattomien lasten päivä"_s, 60, Tapa::PitkatSanat, {u"Viattomien"_s, u"lasten"_s, u"päivä"_s}},
        {"filling finds no point that fits", u"Viattomien lasten päivä"_s, 60, Tapa::Taytto, {u"Viattomien"_s, u"lasten"_s, u"päivä"_s}},
        {"a word that fits a line of its own moves on", u"Jean Sibeliuksen päivä"_s, 84, Tapa::PitkatSanat, {u"Jean"_s, u"Sibeliuksen"_s, u"päivä"_s}},
        {"filling hyphenates it into the line", u"Jean Sibeliuksen päivä"_s, 84, Tapa::Taytto, {u"Jean Sibeliuk-"_s, u"sen päivä"_s}},
        {"a word wider than a line starts one", u"aa Uudenvuodenpäivä"_s, 72, Tapa::PitkatSanat, {u"aa"_s, u"Uudenvuoden-"_s, u"päivä"_s}},
        {"or fills the line", u"aa Uudenvuodenpäivä"_s, 72, Tapa::Taytto, {u"aa Uudenvuo-"_s, u"denpäivä"_s}},
        {"a point leaving three letters is preferred", u"Itsenäisyyspäivä"_s, 90, Tapa::PitkatSanat, {u"Itsenäisyys-"_s, u"päivä"_s}},
        {"runs of blanks count as one", u"aa  bb"_s, 100, Tapa::PitkatSanat, {u"aa bb"_s}},
        {"a line end ends a line", u"Pääsiäinen\nKesäaika alkaa"_s, 100, Tapa::PitkatSanat, {u"Pääsiäinen"_s, u"Kesäaika alkaa"_s}},
        {"and is never glued into a word when filling", u"Pääsiäinen\nKesäaika alkaa"_s, 84, Tapa::Taytto,
            {u"Pääsiäinen"_s, u"Kesäaika alkaa"_s}},
        {"each line wraps on its own", u"Pääsiäinen\nKesäaika alkaa"_s, 60, Tapa::Taytto, {u"Pääsiäinen"_s, u"Kesäaika"_s, u"alkaa"_s}},
        {"CR and CRLF, and runs of line ends count as one", u"aa\r\nbb\rcc\n\ndd"_s, 100, Tapa::PitkatSanat,
            {u"aa"_s, u"bb"_s, u"cc"_s, u"dd"_s}},
        {"empty", QString(), 100, Tapa::Taytto, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tavutus::rivita(c.teksti, c.leveys, merkit, c.tapa), c.expected);
    }
}
