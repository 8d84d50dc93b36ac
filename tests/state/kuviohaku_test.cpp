#include "state/kuviohaku.h"

#include "platform/folders.h"
#include "state/tarvolakyselyt.h"
#include "text/merkit.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <random>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// The characters of a text as the search reads them, each folded.
std::u32string taitettuna(QStringView teksti)
{
    std::u32string merkit;
    for (qsizetype kohta = 0; kohta < teksti.size();) {
        merkit += merkit::taitettu(merkit::seuraava(teksti, kohta));
    }
    return merkit;
}

// LIKE read straight from its definition: a % takes any run of characters, a _ any one, any
// other character of the pattern only itself.
bool suoraan(std::u32string_view kuvio, std::u32string_view teksti)
{
    // osuu[j]: the pattern read so far takes the first j characters of the text.
    std::vector<char> osuu(teksti.size() + 1, 0);
    osuu[0] = 1;
    for (const char32_t haettu : kuvio) {
        std::vector<char> seuraava(teksti.size() + 1, 0);
        for (size_t j = 0; j <= teksti.size(); ++j) {
            if (haettu == U'%') {
                seuraava[j] = osuu[j] || (j > 0 && seuraava[j - 1]);
            } else if (j > 0) {
                seuraava[j] = osuu[j - 1] && (haettu == U'_' || haettu == teksti[j - 1]);
            }
        }
        osuu = std::move(seuraava);
    }
    return osuu[teksti.size()];
}

// A text of code points that counts the characters read from it.
struct LaskevaLukija {
    std::u32string_view teksti;
    size_t *luettuja;
    size_t kohta = 0;

    [[nodiscard]] bool lopussa() const
    {
        return kohta >= teksti.size();
    }
    [[nodiscard]] size_t enintaan() const
    {
        return teksti.size() - kohta;
    }
    char32_t lue()
    {
        ++*luettuja;
        return teksti[kohta++];
    }
    bool etsi(char32_t haettu)
    {
        while (!lopussa() && merkit::taitettu(teksti[kohta]) != haettu) {
            (void)lue();
        }
        return true;
    }
};

// Characters that test the folding, the readers and the wildcards: letters in either case, å
// beside A and a combining ring (another character), the Ångström sign (which folds to å) and
// the Kelvin sign (to k), letters beyond U+FFFF, NUL, U+FFFE and U+FFFF; and a small alphabet,
// whose runs repeat, as a long search text's do. The wildcards come last.
const std::vector<QString> laaja {u"a"_s,
    u"A"_s,
    u"b"_s,
    u"ä"_s,
    u"Ä"_s,
    u"å"_s,
    u"Å"_s,
    u"\u030a"_s,
    u"\u212b"_s,
    u"k"_s,
    u"\u212a"_s,
    u"\U00010400"_s,
    u"\U00010428"_s,
    QString(QChar(u'\0')),
    u"\ufffe"_s,
    u"\uffff"_s,
    u"%"_s,
    u"_"_s};
const std::vector<QString> pieni {u"a"_s, u"A"_s, u"b"_s, u"%"_s, u"_"_s};

// Up to `enintaan` characters of the alphabet, with its wildcards or without them.
QString satunnainen(std::mt19937 &arpa, int enintaan, const std::vector<QString> &aakkosto, bool villit)
{
    QString teksti;
    for (int i = int(arpa() % unsigned(enintaan + 1)); i > 0; --i) {
        teksti += aakkosto[arpa() % (aakkosto.size() - (villit ? 0 : 2))];
    }
    return teksti;
}

// A text as another program may store it: now and then a byte in its UTF-8 that is none of a
// character, or a lone surrogate in its UTF-16.
struct Arvo {
    QByteArray utf8;
    QString utf16;
};
Arvo tallennettu(std::mt19937 &arpa, const QString &teksti)
{
    Arvo arvo;
    if (arpa() % 4 == 0 && !teksti.isEmpty()) {
        static const char16_t pelkat[] = {0xd800, 0xdbff, 0xdc00, 0xdfff};
        arvo.utf16 = teksti;
        arvo.utf16.insert(qsizetype(arpa() % unsigned(teksti.size())), QChar(pelkat[arpa() % 4]));
        return arvo;
    }
    arvo.utf8 = teksti.toUtf8();
    if (arpa() % 3 == 0) {
        static const char vieraat[] = {'\x80', '\xbf', '\xc3', '\xe2', '\xed', '\xf0', '\xf8', '\xff'};
        arvo.utf8.insert(qsizetype(arpa() % unsigned(arvo.utf8.size() + 1)), vieraat[arpa() % sizeof(vieraat)]);
    }
    return arvo;
}

} // namespace

// Every pattern against every text, the patterns of a small alphabet with % and _ and pieces of
// the texts, in a UTF-8 and a UTF-16 file: the searches' LIKE finds exactly the rows whose text,
// as SQLite reads it in UTF-16 (a lone surrogate as U+FFFD), the pattern takes.
TEST(KuvioHaku, LikeFindsWhatThePatternTakesOfEveryTextAsSQLiteReadsIt)
{
    for (const char *koodaus : {"UTF-8", "UTF-16le"}) {
        SCOPED_TRACE(koodaus);
        std::mt19937 arpa(20240521);
        const QString polku = platform::folders::supportFile(u"kuviot.db"_s);
        QDir().mkpath(QFileInfo(polku).path());
        QFile::remove(polku);
        std::vector<std::u32string> tekstit;
        std::vector<std::u32string> kuviot;
        {
            SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            tietokanta.exec("pragma encoding = '" + std::string(koodaus) + "'");
            tietokanta.exec("create table rivit(ID integer PRIMARY KEY, teksti varchar)");
            tietokanta.exec("create table kuviot(ID integer PRIMARY KEY, kuvio varchar)");
            SQLite::Transaction siirto(tietokanta);
            sqlite3 *kahva = tietokanta.getHandle();
            sqlite3_stmt *rivi = nullptr;
            sqlite3_stmt *kuvio = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(kahva, "insert into rivit(teksti) values (?)", -1, &rivi, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_prepare_v2(kahva, "insert into kuviot(kuvio) values (?)", -1, &kuvio, nullptr), SQLITE_OK);
            std::vector<QString> luodut;
            for (int i = 0; i < 150; ++i) {
                // Texts without wildcards, and some with them.
                luodut.push_back(i % 2 ? satunnainen(arpa, 12, laaja, i % 3 == 0) : satunnainen(arpa, 30, pieni, i % 3 == 0));
                const Arvo arvo = tallennettu(arpa, luodut.back());
                if (arvo.utf16.isNull()) {
                    sqlite3_bind_text(rivi, 1, arvo.utf8.constData(), int(arvo.utf8.size()), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_text16(rivi, 1, arvo.utf16.constData(), int(arvo.utf16.size() * 2), SQLITE_TRANSIENT);
                }
                ASSERT_EQ(sqlite3_step(rivi), SQLITE_DONE);
                sqlite3_reset(rivi);
            }
            for (int i = 0; i < 400; ++i) {
                QString teksti;
                if (i % 3 == 0) {
                    teksti = satunnainen(arpa, 7, laaja, true);
                } else if (i % 3 == 1) {
                    teksti = satunnainen(arpa, 10, pieni, true);
                } else {
                    // A piece of a text, its case turned, some characters made wildcards.
                    const QString &lahde = luodut[arpa() % luodut.size()];
                    const qsizetype alku = lahde.isEmpty() ? 0 : qsizetype(arpa() % unsigned(lahde.size()));
                    const QString pala = lahde.mid(alku, qsizetype(arpa() % 12));
                    teksti = arpa() % 2 ? pala.toUpper() : pala;
                    for (QChar &merkki : teksti) {
                        if (arpa() % 5 == 0 && !merkki.isSurrogate()) {
                            merkki = arpa() % 2 ? u'%' : u'_';
                        }
                    }
                    teksti = (arpa() % 2 ? u"%"_s : QString()) + teksti + (arpa() % 2 ? u"%"_s : QString());
                }
                sqlite3_bind_text16(kuvio, 1, teksti.constData(), int(teksti.size() * 2), SQLITE_TRANSIENT);
                ASSERT_EQ(sqlite3_step(kuvio), SQLITE_DONE);
                sqlite3_reset(kuvio);
            }
            sqlite3_finalize(rivi);
            sqlite3_finalize(kuvio);
            siirto.commit();
            // Both as SQLite reads them.
            const auto lue = [kahva](const char *lause, std::vector<std::u32string> &luetut) {
                sqlite3_stmt *luku = nullptr;
                ASSERT_EQ(sqlite3_prepare_v2(kahva, lause, -1, &luku, nullptr), SQLITE_OK);
                while (sqlite3_step(luku) == SQLITE_ROW) {
                    const auto *merkit = static_cast<const char16_t *>(sqlite3_column_text16(luku, 0));
                    luetut.push_back(taitettuna(QStringView(merkit, sqlite3_column_bytes16(luku, 0) / 2)));
                }
                sqlite3_finalize(luku);
            };
            lue("select teksti from rivit order by ID", tekstit);
            lue("select kuvio from kuviot order by ID", kuviot);
        }
        QSet<std::pair<qint64, qint64>> odotetut;
        for (size_t k = 0; k < kuviot.size(); ++k) {
            for (size_t r = 0; r < tekstit.size(); ++r) {
                if (suoraan(kuviot[k], tekstit[r])) {
                    odotetut.insert({qint64(r + 1), qint64(k + 1)});
                }
            }
        }
        const auto vastaus
            = tarvolaKyselyt::tarv_kysyTietokannasta_haku(u"select rivit.ID, kuviot.ID from rivit, kuviot where rivit.teksti like kuviot.kuvio"_s, {}, polku);
        ASSERT_TRUE(vastaus);
        QSet<std::pair<qint64, qint64>> loydetyt;
        for (const QVariantList &rivi : vastaus->rivit) {
            loydetyt.insert({rivi.value(0).toLongLong(), rivi.value(1).toLongLong()});
        }
        EXPECT_GT(odotetut.size(), 1000);
        EXPECT_EQ(loydetyt, odotetut);
    }
}

// A long search text in a long text, as a diary day of only a and a search of many a and a b:
// each character of the text is read a few times at most, however long the search text, and the
// answer is the pattern's.
TEST(KuvioHaku, ALongSearchTextReadsALongTextAFewTimesAtMost)
{
    const QString paiva(20000, u'a');
    const QString aat(200, u'a');
    struct Tapaus {
        const char *nimi;
        QString kuvio;
        QString teksti;
    };
    const Tapaus tapaukset[] = {
        {"many a and a b", u'%' + aat + u"b%"_s, paiva},
        {"a b and many a", u"%b"_s + aat + u'%', paiva},
        {"found at the end", u'%' + aat + u"b%"_s, paiva + u'b'},
        {"a _ before the b", u'%' + aat + u"_b%"_s, paiva},
        {"a _ among more than 64 places", u'%' + aat + u'_' + aat + u"b%"_s, paiva},
        {"a _ among more than 64 places, found", u'%' + aat + u'_' + aat + u"b%"_s, paiva + u'b'},
        {"and where a b breaks the a", u'%' + aat + u'_' + aat + u"b%"_s, paiva.first(300) + u'b' + paiva.first(250) + u'b'},
        {"the b at the end", u'%' + aat + u'b', paiva},
        {"the b at the end, there", u'%' + aat + u'b', paiva + u'b'},
        {"many pieces", QString(u"%"_s + aat.first(20)).repeated(10) + u"b%"_s, paiva},
        {"a pattern without %", aat + u'b', paiva},
        {"the start and the end", aat + u'%' + aat + u'b', paiva},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::u32string teksti = taitettuna(t.teksti);
        size_t luettuja = 0;
        const std::optional<bool> osuu = kuviohaku::Kuvio(t.kuvio).osuu(LaskevaLukija {teksti, &luettuja});
        ASSERT_TRUE(osuu);
        EXPECT_EQ(*osuu, suoraan(taitettuna(t.kuvio), teksti));
        EXPECT_LE(luettuja, 3 * teksti.size());
    }
}

// Long pieces over two letters, with a _ now and then (shift-and over more than one word) or
// none (the run's repeats): each reader finds what the pattern takes.
TEST(KuvioHaku, LongPiecesFindWhatThePatternTakes)
{
    std::mt19937 arpa(7);
    int osumia = 0;
    for (int i = 0; i < 300; ++i) {
        QString teksti;
        const unsigned jakso = 1 + arpa() % 9;
        for (int j = 300 + int(arpa() % 300); j > 0; --j) {
            teksti += j % jakso == 0 || arpa() % 7 == 0 ? u'b' : u'a';
        }
        const qsizetype pituus = 60 + qsizetype(arpa() % 200);
        QString kuvio = teksti.mid(qsizetype(arpa() % unsigned(teksti.size() - pituus)), pituus);
        for (QChar &merkki : kuvio) {
            const unsigned arpaluku = arpa() % 150;
            merkki = arpaluku == 0 ? u'%' : arpaluku < (i % 2 ? 4 : 0) ? u'_' : arpaluku < 20 ? merkki.toUpper() : merkki;
        }
        kuvio = (arpa() % 4 ? u"%"_s : QString()) + kuvio + (arpa() % 4 ? u"%"_s : QString());
        const bool odotettu = suoraan(taitettuna(kuvio), taitettuna(teksti));
        osumia += odotettu;
        const kuviohaku::Kuvio valmis(kuvio);
        const QByteArray utf8 = teksti.toUtf8();
        const auto *alku = reinterpret_cast<const unsigned char *>(utf8.constData());
        EXPECT_EQ(valmis.osuu(kuviohaku::Utf8Lukija {alku, alku + utf8.size()}), odotettu) << qPrintable(kuvio) << " in " << qPrintable(teksti);
        EXPECT_EQ(valmis.osuu(kuviohaku::Utf16Lukija {teksti}), odotettu) << qPrintable(kuvio) << " in " << qPrintable(teksti);
    }
    EXPECT_GT(osumia, 50);
    EXPECT_LT(osumia, 250);
}

// A piece with a _ and so many characters that shift-and would want more rows than it is given
// is tried place by place, with the same hits.
TEST(KuvioHaku, APieceWithAWildcardAndThousandsOfCharactersIsFound)
{
    std::mt19937 arpa(3);
    QString teksti;
    for (int i = 0; i < 70000; ++i) {
        teksti += QChar(char16_t(0x4e00 + arpa() % 1500));
    }
    QString pala = teksti.mid(1000, 66000);
    pala[33000] = u'_';
    QString muutettu = pala;
    muutettu[50000] = u'\u9fa0';
    struct Tapaus {
        const char *nimi;
        QString kuvio;
        bool osuu;
    };
    const Tapaus tapaukset[] = {
        {"the piece", u'%' + pala + u'%', true},
        {"one character changed", u'%' + muutettu + u'%', false},
        {"after another piece", u'%' + teksti.mid(10, 5) + u'%' + pala + u'%', true},
        {"after it", u'%' + teksti.mid(67010, 5) + u'%' + pala + u'%', false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(kuviohaku::Kuvio(t.kuvio).osuu(kuviohaku::Utf16Lukija {teksti}), t.osuu);
    }
}
