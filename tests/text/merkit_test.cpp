/*
 * Checks that text is read one code point at a time from UTF-16, and that a single code point is
 * case-folded as QString folds it. The first test walks short texts with a position that seuraava
 * moves on, then compares the result with the expected code points, with merkkeja's count and with
 * toUcs4. The second goes through the code points of Unicode and folds each in both ways.
 */
#include "text/merkit.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QString>

using namespace Qt::StringLiterals;

TEST(Merkit, ALetterBeyondUFFFFIsOneCharacterAndALoneHalfOneToo)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        QList<char32_t> merkit;
    };
    const Tapaus tapaukset[] = {
        {"empty", QString(), {}},
        {"Finnish letters", u"Äö å"_s, {U'Ä', U'ö', U' ', U'å'}},
        {"a pair between letters", u"a\U0001D11Eb"_s, {U'a', U'\U0001D11E', U'b'}},
        {"two pairs in a row", u"\U0001F600\U0001F600"_s, {U'\U0001F600', U'\U0001F600'}},
        {"a lone high half, also at the end",
            QStringView(u"\xd834"
                        u"a"
                        u"\xd834")
                .toString(),
            {U'\uFFFD', U'a', U'\uFFFD'}},
        {"a lone low half",
            QStringView(u"\xdd1e"
                        u"a")
                .toString(),
            {U'\uFFFD', U'a'}},
        {"the halves the wrong way round", QStringView(u"\xdd1e\xd834").toString(), {U'\uFFFD', U'\uFFFD'}},
        {"a NUL", QStringView(u"a\0b", 3).toString(), {U'a', U'\0', U'b'}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QList<char32_t> merkit;
        // The loop has no step of its own: seuraava advances kohta, by two units for a pair and by
        // one for a lone half.
        for (qsizetype kohta = 0; kohta < t.teksti.size();) {
            merkit << merkit::seuraava(t.teksti, kohta);
        }
        EXPECT_EQ(merkit, t.merkit);
        EXPECT_EQ(merkit::merkkeja(t.teksti), t.merkit.size());
        // The characters the program searches are those QString gives.
        EXPECT_EQ(t.teksti.toUcs4(), QList<uint>(t.merkit.cbegin(), t.merkit.cend()));
    }
}

// One character folded reads as the whole text folded, for every character there is.
TEST(Merkit, EachCharacterFoldsAsTheWholeTextDoes)
{
    for (char32_t merkki = 0; merkki <= QChar::LastValidCodePoint; ++merkki) {
        // Surrogates are code units, not characters, and a lone one would come back from toUcs4 as
        // U+FFFD.
        if (QChar::isSurrogate(merkki)) {
            continue;
        }
        const char16_t puolet[] = {QChar::highSurrogate(merkki), QChar::lowSurrogate(merkki)};
        const QString teksti = QChar::requiresSurrogates(merkki) ? QStringView(puolet, 2).toString() : QString(QChar(char16_t(merkki)));
        const QList<uint> taitettu = teksti.toCaseFolded().toUcs4();
        // An assertion, not an expectation, so a general failure stops at the first code point
        // instead of reporting a million.
        ASSERT_EQ(taitettu.size(), 1) << std::hex << uint(merkki);
        ASSERT_EQ(merkit::taitettu(merkki), taitettu.first()) << std::hex << uint(merkki);
    }
}
