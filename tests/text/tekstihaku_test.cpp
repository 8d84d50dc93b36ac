#include "text/tekstihaku.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QString>

#include <random>

using namespace Qt::StringLiterals;

// Texts and search texts of letters in either case, Finnish and Greek ones (a final sigma), the
// Kelvin sign, the sharp s and its capital, the micro sign, letters beyond U+FFFF and lone halves
// of a pair, short ones and ones over 500 units (where QString searches another way), and search
// texts cut from the texts: each search finds what QString's own finds, letter case ignored.
TEST(TekstiHaku, FindsWhatQStringFindsLetterCaseIgnored)
{
    const char16_t yksikot[] = {u'a',
        u'A',
        u'b',
        u'B',
        u'ä',
        u'Ä',
        u'σ',
        u'Σ',
        u'ς',
        u'\u212a',
        u'k',
        u'ß',
        u'\u1e9e',
        u'µ',
        u'μ',
        u'\u0130',
        u'i',
        0xd801,
        0xdc00,
        0xdc28,
        0xd800,
        0xdfff};
    std::mt19937 arpa(5);
    const auto satunnainen = [&](int enintaan, size_t yksikoita) {
        QString teksti;
        for (int i = int(arpa() % unsigned(enintaan + 1)); i > 0; --i) {
            if (arpa() % 5 == 0) {
                // A letter of Deseret, in either case.
                teksti += QChar(char16_t(0xd801));
                teksti += QChar(char16_t(0xdc00 + arpa() % 0x50));
            } else {
                teksti += QChar(yksikot[arpa() % yksikoita]);
            }
        }
        return teksti;
    };
    int osumia = 0;
    for (int i = 0; i < 20000; ++i) {
        const bool pitka = i % 4 == 0;
        const size_t yksikoita = i % 2 ? 4 : std::size(yksikot);
        const QString teksti = satunnainen(pitka ? 1200 : 40, yksikoita);
        QString haettava;
        if (arpa() % 2 && teksti.size() > 1) {
            haettava = teksti.mid(qsizetype(arpa() % unsigned(teksti.size())), qsizetype(1 + arpa() % (pitka ? 30 : 6)));
            haettava = arpa() % 2 ? haettava.toUpper() : haettava;
        } else {
            haettava = satunnainen(pitka ? 12 : 4, yksikoita);
        }
        const qsizetype alku = qsizetype(arpa() % unsigned(teksti.size() + 2));
        SCOPED_TRACE(haettava.toStdString() + " from " + std::to_string(alku) + " in " + teksti.toStdString());
        const tekstihaku::Haku haku(haettava);
        const qsizetype loytyi = haku.etsi(teksti, alku);
        EXPECT_EQ(loytyi, teksti.indexOf(haettava, alku, Qt::CaseInsensitive));
        if (alku <= teksti.size()) {
            EXPECT_EQ(haku.etsiTaakse(teksti, alku), teksti.lastIndexOf(haettava, alku, Qt::CaseInsensitive));
        }
        if (!haettava.isEmpty()) {
            EXPECT_EQ(haku.kaikki(teksti).size(), teksti.count(haettava, Qt::CaseInsensitive));
        }
        osumia += loytyi >= 0;
    }
    EXPECT_GT(osumia, 4000);
}

// A long search text in a long text: each place is found, overlapping ones too, and where a
// letter breaks the run none is.
TEST(TekstiHaku, ALongSearchTextFindsEveryPlaceInALongText)
{
    const QString teksti = QString(20000, u'a') + u'b' + QString(20000, u'A');
    struct Tapaus {
        const char *nimi;
        QString haettava;
        qsizetype ensimmainen;
        qsizetype maara;
    };
    const Tapaus tapaukset[] = {
        {"a run of a", QString(5000, u'A'), 0, 2 * 15001},
        {"a run and the b", QString(5000, u'a') + u'B', 15000, 1},
        {"the b and a run", u'b' + QString(5000, u'a'), 20000, 1},
        {"a run around the b", QString(3000, u'a') + u'b' + QString(3000, u'a'), 17000, 1},
        {"a run longer than the text's", QString(20001, u'a'), -1, 0},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const tekstihaku::Haku haku(t.haettava);
        EXPECT_EQ(haku.etsi(teksti), t.ensimmainen);
        EXPECT_EQ(haku.kaikki(teksti).size(), t.maara);
    }
}
