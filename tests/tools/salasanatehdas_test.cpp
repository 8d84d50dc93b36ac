#include "tools/salasanatehdas.h"

#include "common/printers.h"
#include "platform/securerandom.h"

#include <gtest/gtest.h>

#include <QList>

#include <cmath>
#include <cstring>
#include <map>
#include <span>

using namespace Qt::StringLiterals;
using namespace salasanatehdas;

namespace
{

// Hands out the given words in turn, again from the start when they run out, and counts them;
// with a limit it fails from the word after it on.
class Jono final : public Satunnaislahde
{
public:
    explicit Jono(QList<quint32> sanat, std::optional<quint64> raja = std::nullopt)
        : m_sanat(std::move(sanat))
        , m_raja(raja)
    {
    }
    std::optional<quint32> seuraava() override
    {
        if (m_raja && m_otettu >= *m_raja) {
            return std::nullopt;
        }
        return m_sanat[qsizetype(m_otettu++ % quint64(m_sanat.size()))];
    }
    quint64 otettu() const
    {
        return m_otettu;
    }

private:
    QList<quint32> m_sanat;
    std::optional<quint64> m_raja;
    quint64 m_otettu = 0;
};

Asetukset kaikki(qint64 pituus)
{
    Asetukset a;
    a.ssg_SalasananPituus = pituus;
    a.ssg_kaytetaanAsciiIsoja = true;
    a.ssg_kaytetaanAsciiPienia = true;
    a.ssg_kaytetaanErikoismerkitTaiNumerot = true;
    return a;
}

int luokkia(const QString &salasana, QStringView luokka)
{
    return int(std::count_if(salasana.cbegin(), salasana.cend(), [luokka](QChar c) {
        return luokka.contains(c);
    }));
}

// The chi-square value above which a uniform sample is refused at p < 1e-6 (Wilson–Hilferty).
double kriittinen(int vapausasteet)
{
    const double k = vapausasteet;
    const double z = 4.753; // the standard normal's upper 1e-6 point
    return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

double khiinNelio(const std::map<QChar, qint64> &maarat, QStringView luokka)
{
    qint64 yhteensa = 0;
    for (const QChar c : luokka) {
        yhteensa += maarat.count(c) ? maarat.at(c) : 0;
    }
    const double odotettu = double(yhteensa) / double(luokka.size());
    double summa = 0;
    for (const QChar c : luokka) {
        const double ero = double(maarat.count(c) ? maarat.at(c) : 0) - odotettu;
        summa += ero * ero / odotettu;
    }
    return summa;
}

} // namespace

TEST(Salasanatehdas, UniformChoiceRefusesTheBiasedTop)
{
    // 2^32 mod 26 = 22: the top 22 words would favour the first 22 letters.
    const quint32 raja = quint32((quint64(1) << 32) - 22);
    struct Case {
        const char *name;
        QList<quint32> sanat;
        quint32 odotettu;
        quint64 otettu;
    };
    const Case cases[] = {
        {"below the zone", {raja - 1, 3}, (raja - 1) % 26, 1},
        {"first of the zone refused", {raja, 7}, 7, 2},
        {"top word refused", {0xFFFFFFFFu, raja + 5, 30}, 4, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Jono jono(c.sanat);
        EXPECT_EQ(tasainen(jono, 26), c.odotettu);
        EXPECT_EQ(jono.otettu(), c.otettu);
    }
}

// With every draw 0 the steps show through: the guaranteed characters in the order upper, lower,
// third (each the first of its class), then slot 1 only, then the shuffle's swaps with position 0.
TEST(Salasanatehdas, StepsWithAFakeSource)
{
    struct Case {
        const char *name;
        Asetukset asetukset;
        QString odotettu;
    };
    const auto vain = [](qint64 pituus, bool yhdistetty, bool numero, bool erikois) {
        Asetukset a;
        a.ssg_SalasananPituus = pituus;
        a.ssg_kaytetaanErikoismerkitTaiNumerot = yhdistetty;
        a.ssg_kaytetaanNumero = numero;
        a.ssg_kaytetaanErikoismerkit = erikois;
        return a;
    };
    const Case cases[] = {
        {"length 3", kaikki(3), u"a!A"_s},
        {"length 0", kaikki(0), u"a!A"_s},
        {"length -1", kaikki(-1), u"a!A"_s},
        {"length 5 fills from slot 1", kaikki(5), u"a!AAA"_s},
        {"combined over digits", vain(1, true, true, false), u"!"_s},
        {"digits over special", vain(1, false, true, true), u"0"_s},
        {"special alone", vain(1, false, false, true), u"!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Jono nollat({0});
        EXPECT_EQ(gss_luoSalasana(c.asetukset, nollat), c.odotettu);
    }
}

// A source that fails on the way gives no password at all, never one of the words drawn so far.
// With every draw 0, length 5 of three classes takes 3 draws for the guaranteed characters, 2 × 2
// for the slots and their characters, and 4 for the shuffle.
TEST(Salasanatehdas, ASourceThatFailsOnTheWayGivesNoPassword)
{
    struct Case {
        const char *name;
        quint64 sanoja;
        std::optional<QString> odotettu;
    };
    const Case cases[] = {
        {"at once", 0, std::nullopt},
        {"in the guaranteed characters", 2, std::nullopt},
        {"in a slot", 3, std::nullopt},
        {"in a slot's character", 4, std::nullopt},
        {"in the shuffle", 10, std::nullopt},
        {"after the last word needed", 11, u"a!AAA"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Jono nollat({0}, c.sanoja);
        EXPECT_EQ(gss_luoSalasana(kaikki(5), nollat), c.odotettu);
    }
}

// The system's source is read 1024 words (4 KiB) in one call, and every word is handed out once,
// in its order: 2500 words are three calls. A call that fails gives no word, and the next word
// asks the source again.
TEST(Salasanatehdas, TheSystemSourceIsReadABlockAtATime)
{
    QList<std::size_t> kutsut;
    bool onnistuu = true;
    quint32 numero = 0;
    platform::securerandom::setSource([&](std::span<std::byte> tavut) {
        kutsut.append(tavut.size());
        for (std::size_t i = 0; onnistuu && i + sizeof(numero) <= tavut.size(); i += sizeof(numero)) {
            std::memcpy(tavut.data() + i, &numero, sizeof(numero));
            ++numero;
        }
        return onnistuu;
    });
    Jarjestelmanlahde lahde;
    quint32 jarjestyksessa = 0;
    while (jarjestyksessa < 2500 && lahde.seuraava() == jarjestyksessa) {
        ++jarjestyksessa;
    }
    EXPECT_EQ(jarjestyksessa, 2500u);
    EXPECT_EQ(kutsut, QList<std::size_t>(3, 4096));

    Jarjestelmanlahde tyhjana;
    onnistuu = false;
    EXPECT_EQ(tyhjana.seuraava(), std::nullopt);
    EXPECT_EQ(gss_luoSalasana(kaikki(16), tyhjana), std::nullopt);
    onnistuu = true;
    const quint32 lohkonAlku = numero;
    EXPECT_EQ(tyhjana.seuraava(), lohkonAlku);
    platform::securerandom::setSource({});
}

TEST(Salasanatehdas, LengthsAndGuaranteedClasses)
{
    struct Case {
        const char *name;
        qint64 pituus;
        int odotettu;
    };
    const Case cases[] = {{"length 3", 3, 3}, {"length 0", 0, 3}, {"length -1", -1, 3}, {"length 40", 40, 40}};
    Jarjestelmanlahde lahde;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 200; ++i) {
            const QString s = gss_luoSalasana(kaikki(c.pituus), lahde).value();
            ASSERT_EQ(s.size(), c.odotettu);
            EXPECT_GE(luokkia(s, isotKirjaimet), 1);
            EXPECT_GE(luokkia(s, pienetKirjaimet), 1);
            EXPECT_GE(luokkia(s, erikoismerkitJaNumerot), 1);
        }
    }
}

TEST(Salasanatehdas, ThirdClassByPrecedence)
{
    struct Case {
        const char *name;
        bool yhdistetty, numero, erikois;
        QStringView luokka;
    };
    const Case cases[] = {
        {"combined over digits", true, true, false, erikoismerkitJaNumerot},
        {"digits over special", false, true, true, numerot},
        {"special alone", false, false, true, erikoismerkit},
    };
    Jarjestelmanlahde lahde;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Asetukset a;
        a.ssg_SalasananPituus = 300;
        a.ssg_kaytetaanErikoismerkitTaiNumerot = c.yhdistetty;
        a.ssg_kaytetaanNumero = c.numero;
        a.ssg_kaytetaanErikoismerkit = c.erikois;
        const QString s = gss_luoSalasana(a, lahde).value();
        ASSERT_EQ(s.size(), 300);
        EXPECT_EQ(luokkia(s, c.luokka), 300);
        // Every character of the class turns up in 300 draws.
        for (const QChar merkki : c.luokka) {
            EXPECT_TRUE(s.contains(merkki)) << QString(merkki).toStdString();
        }
    }
}

TEST(Salasanatehdas, NoClassGivesTheEmptyTextWithoutDrawing)
{
    Asetukset a;
    a.ssg_SalasananPituus = 16;
    Jono jono({1, 2, 3});
    EXPECT_EQ(gss_luoSalasana(a, jono), QString());
    EXPECT_EQ(jono.otettu(), 0u);
}

TEST(Salasanatehdas, InitSetsDigitsAndKeepsTheOtherThirdClassFlags)
{
    asetukset() = {};
    asetukset().ssg_kaytetaanErikoismerkitTaiNumerot = true;
    ssg_init();
    const Asetukset &a = asetukset();
    EXPECT_EQ(a.ssg_SalasananPituus, 8);
    EXPECT_TRUE(a.ssg_kaytetaanAsciiIsoja && a.ssg_kaytetaanAsciiPienia && a.ssg_kaytetaanNumero);
    EXPECT_TRUE(a.ssg_kaytetaanErikoismerkitTaiNumerot);
    EXPECT_FALSE(a.ssg_kaytetaanErikoismerkit);
    asetukset() = {};
}

TEST(Salasanatehdas, FirstUsePasswordsFromTheSystemSource)
{
    Jarjestelmanlahde lahde;
    for (int i = 0; i < 10000; ++i) {
        const QString s = gss_luoSalasana(kaikki(16), lahde).value();
        ASSERT_EQ(s.size(), 16);
        ASSERT_GE(luokkia(s, isotKirjaimet), 1);
        ASSERT_GE(luokkia(s, pienetKirjaimet), 1);
        ASSERT_GE(luokkia(s, erikoismerkitJaNumerot), 1);
    }
}

// Characters are uniform within each class and the free characters' classes uniform over the
// slots; a biased choice or a skewed shuffle fails this at p < 1e-6.
TEST(Salasanatehdas, CharactersSlotsAndPositionsAreUniform)
{
    constexpr int maara = 20000;
    constexpr int pituus = 16;
    Jarjestelmanlahde lahde;
    std::map<QChar, qint64> merkit;
    std::array<qint64, pituus> isoAlussa {};
    for (int i = 0; i < maara; ++i) {
        const QString s = gss_luoSalasana(kaikki(pituus), lahde).value();
        for (qsizetype k = 0; k < s.size(); ++k) {
            ++merkit[s[k]];
            if (isotKirjaimet.contains(s[k])) {
                ++isoAlussa[std::size_t(k)];
            }
        }
    }
    EXPECT_LT(khiinNelio(merkit, isotKirjaimet), kriittinen(25));
    EXPECT_LT(khiinNelio(merkit, pienetKirjaimet), kriittinen(25));
    EXPECT_LT(khiinNelio(merkit, erikoismerkitJaNumerot), kriittinen(18));

    // Slots: beyond the three guaranteed characters, 13 per password fall to each class with 1/3.
    const auto luokanMaara = [&](QStringView luokka) {
        qint64 n = 0;
        for (const QChar c : luokka) {
            n += merkit[c];
        }
        return double(n - maara);
    };
    const double odotettu = maara * (pituus - 3) / 3.0;
    double slotit = 0;
    for (const QStringView luokka : {isotKirjaimet, pienetKirjaimet, erikoismerkitJaNumerot}) {
        const double ero = luokanMaara(luokka) - odotettu;
        slotit += ero * ero / odotettu;
    }
    EXPECT_LT(slotit, kriittinen(2));

    // Positions: after the shuffle an upper-case letter is as likely at every position.
    qint64 isoja = 0;
    for (const qint64 n : isoAlussa) {
        isoja += n;
    }
    double paikat = 0;
    for (const qint64 n : isoAlussa) {
        const double ero = double(n) - double(isoja) / pituus;
        paikat += ero * ero / (double(isoja) / pituus);
    }
    EXPECT_LT(paikat, kriittinen(pituus - 1));
}
