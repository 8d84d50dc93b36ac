/*
 * Draws passwords from random words: Jarjestelmanlahde hands out the words, tasainen turns them
 * into even choices, and gss_luoSalasana uses those for classes, characters and the final order. A
 * source failure travels up as nullopt, and a half-built password is dropped. The options live in
 * one object that asetukset returns by reference.
 */
#include "salasanatehdas.h"

#include "platform/securerandom.h"

#include <span>
#include <utility>

namespace salasanatehdas
{

std::optional<quint32> Jarjestelmanlahde::seuraava()
{
    // The position starts at the block's end, so the first call fills it. A failed fill leaves it
    // there, which makes the next call try again.
    if (m_kohta == m_lohko.size()) {
        if (!platform::securerandom::fill(std::as_writable_bytes(std::span(m_lohko)))) {
            return std::nullopt;
        }
        m_kohta = 0;
    }
    return m_lohko[m_kohta++];
}

std::optional<quint32> tasainen(Satunnaislahde &lahde, quint32 n)
{
    Q_ASSERT(n > 0);
    if (n <= 1) {
        return 0;
    }
    // 2^32 mod n words at the top would make the low remainders likelier.
    const quint64 raja = (quint64(1) << 32) - (quint64(1) << 32) % n;
    for (;;) {
        const std::optional<quint32> arvo = lahde.seuraava();
        if (!arvo) {
            return std::nullopt;
        }
        // For n = 26 the remainder of 2^32 is 22, so raja is 4294967274 and the 22 words from
        // there up are redrawn. For a power of two raja is 2^32 itself, hence the 64-bit type.
        if (*arvo < raja) {
            return *arvo % n;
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

std::optional<QString> gss_luoSalasana(const Asetukset &a, Satunnaislahde &lahde)
{
    // The slots 1, 2 and 3 of the drawing; an empty class is a slot switched off.
    const std::array<QStringView, 3> luokat = {
        a.ssg_kaytetaanAsciiIsoja ? isotKirjaimet : QStringView(),
        a.ssg_kaytetaanAsciiPienia ? pienetKirjaimet : QStringView(),
        kolmasLuokka(a),
    };
    QString tulos;
    // Appends a character of the class; false when the source failed.
    const auto lisaaMerkki = [&lahde, &tulos](QStringView luokka) {
        const std::optional<quint32> kohta = tasainen(lahde, quint32(luokka.size()));
        if (kohta) {
            tulos += luokka[qsizetype(*kohta)];
        }
        return kohta.has_value();
    };
    // One character from each enabled class comes first, so none can be missing; three classes
    // give three characters even when the length is 2.
    for (const QStringView luokka : luokat) {
        if (!luokka.isEmpty() && !lisaaMerkki(luokka)) {
            return std::nullopt;
        }
    }
    // With no class there is nothing to draw from.
    if (tulos.isEmpty()) {
        return QString();
    }
    while (tulos.size() < a.ssg_SalasananPituus) {
        // A slot that is off adds nothing and the loop draws again, which keeps the enabled
        // classes equally likely. The empty check above guarantees that some slot can end the
        // loop.
        const std::optional<quint32> slotti = tasainen(lahde, 3);
        if (!slotti) {
            return std::nullopt;
        }
        const QStringView luokka = luokat[*slotti];
        if (!luokka.isEmpty() && !lisaaMerkki(luokka)) {
            return std::nullopt;
        }
    }
    // Fisher–Yates on the same source: every order equally likely.
    for (qsizetype i = tulos.size() - 1; i > 0; --i) {
        const std::optional<quint32> j = tasainen(lahde, quint32(i + 1));
        if (!j) {
            return std::nullopt;
        }
        std::swap(tulos[i], tulos[qsizetype(*j)]);
    }
    return tulos;
}

std::optional<QString> gss_luoSalasana()
{
    // Static, so words left in the block serve the next password.
    static Jarjestelmanlahde lahde;
    return gss_luoSalasana(asetukset(), lahde);
}

} // namespace salasanatehdas
