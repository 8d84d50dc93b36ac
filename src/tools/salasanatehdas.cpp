#include "salasanatehdas.h"

#include <QRandomGenerator>

#include <utility>

namespace salasanatehdas
{

quint32 Jarjestelmanlahde::seuraava()
{
    if (m_kohta == m_lohko.size()) {
        // Never the global generator: passwords need the secure one.
        QRandomGenerator::system()->fillRange(m_lohko.data(), m_lohko.size());
        m_kohta = 0;
    }
    return m_lohko[m_kohta++];
}

quint32 tasainen(Satunnaislahde &lahde, quint32 n)
{
    Q_ASSERT(n > 0);
    if (n <= 1) {
        return 0;
    }
    // 2^32 mod n words at the top would make the low remainders likelier.
    const quint64 raja = (quint64(1) << 32) - (quint64(1) << 32) % n;
    for (;;) {
        const quint32 arvo = lahde.seuraava();
        if (arvo < raja) {
            return arvo % n;
        }
    }
}

Asetukset &asetukset()
{
    static Asetukset jaettu;
    return jaettu;
}

QStringView kolmasLuokka(const Asetukset &a)
{
    if (a.ssg_kaytetaanErikoismerkitTaiNumerot) {
        return erikoismerkitJaNumerot;
    }
    if (a.ssg_kaytetaanNumero) {
        return numerot;
    }
    if (a.ssg_kaytetaanErikoismerkit) {
        return erikoismerkit;
    }
    return {};
}

void ssg_init()
{
    Asetukset &a = asetukset();
    a.ssg_SalasananPituus = 8;
    a.ssg_kaytetaanAsciiIsoja = true;
    a.ssg_kaytetaanAsciiPienia = true;
    a.ssg_kaytetaanNumero = true;
}

QString gss_luoSalasana(const Asetukset &a, Satunnaislahde &lahde)
{
    // The slots 1, 2 and 3 of the drawing; an empty class is a slot switched off.
    const std::array<QStringView, 3> luokat = {
        a.ssg_kaytetaanAsciiIsoja ? isotKirjaimet : QStringView(),
        a.ssg_kaytetaanAsciiPienia ? pienetKirjaimet : QStringView(),
        kolmasLuokka(a),
    };
    const auto merkki = [&lahde](QStringView luokka) {
        return luokka[qsizetype(tasainen(lahde, quint32(luokka.size())))];
    };
    QString tulos;
    for (const QStringView luokka : luokat) {
        if (!luokka.isEmpty()) {
            tulos += merkki(luokka);
        }
    }
    // With no class there is nothing to draw from.
    if (tulos.isEmpty()) {
        return {};
    }
    while (tulos.size() < a.ssg_SalasananPituus) {
        const QStringView luokka = luokat[tasainen(lahde, 3)];
        if (!luokka.isEmpty()) {
            tulos += merkki(luokka);
        }
    }
    // Fisher–Yates on the same source: every order equally likely.
    for (qsizetype i = tulos.size() - 1; i > 0; --i) {
        const qsizetype j = qsizetype(tasainen(lahde, quint32(i + 1)));
        std::swap(tulos[i], tulos[j]);
    }
    return tulos;
}

QString gss_luoSalasana()
{
    static Jarjestelmanlahde lahde;
    return gss_luoSalasana(asetukset(), lahde);
}

} // namespace salasanatehdas
