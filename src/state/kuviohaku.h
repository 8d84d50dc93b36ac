#pragma once

#include "text/merkit.h"

#include <QChar>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// LIKE as SQLite's own, % and _ as wildcards, with the case of every letter folded, not only of
// A to Z: "öljy" finds "Öljy". A search over all records asks it of every row, so the pattern is
// folded and prepared once for a statement, and each row's text is read where SQLite holds it, a
// letter folded only as it is compared. Each piece between two %s is found in one pass over the
// text (the first place it stands is as good as any for the pieces after it), so that a long
// search text in a long text takes time in step with the text, not with the text times the
// search text.
namespace kuviohaku
{

// What a reader gives for a character it does not read the way SQLite's UTF-16 does.
inline constexpr char32_t outoMerkki = 0xffffffff;

// A reader steps through a text: lopussa() at its end, lue() the next character, etsi(c) steps to
// the first character that folds to c (or to the end; false where it meets outoMerkki), and
// enintaan() is at least the number of characters left.

// A text in UTF-16 as SQLite hands it over, a lone surrogate read as U+FFFD as QString reads it.
struct Utf16Lukija {
    QStringView teksti;
    qsizetype kohta = 0;

    [[nodiscard]] bool lopussa() const
    {
        return kohta >= teksti.size();
    }
    [[nodiscard]] size_t enintaan() const
    {
        return size_t(teksti.size() - kohta);
    }
    char32_t lue()
    {
        return merkit::seuraava(teksti, kohta);
    }
    bool etsi(char32_t haettu)
    {
        for (qsizetype alku = kohta; kohta < teksti.size(); alku = kohta) {
            if (merkit::taitettu(lue()) == haettu) {
                kohta = alku;
                break;
            }
        }
        return true;
    }
};

// A text in UTF-8 read in place. Only the shortest forms of U+0000 to U+10FFFF are read, without
// surrogates, U+FFFE and U+FFFF: anything else (stray or missing continuation bytes as well) SQLite
// turns into UTF-16 in ways of its own, so the reader gives outoMerkki and the text is read in
// SQLite's UTF-16 instead.
struct Utf8Lukija {
    const unsigned char *kohta;
    const unsigned char *loppu;

    [[nodiscard]] bool lopussa() const
    {
        return kohta >= loppu;
    }
    [[nodiscard]] size_t enintaan() const
    {
        return size_t(loppu - kohta);
    }
    char32_t lue()
    {
        const unsigned char ensimmainen = *kohta++;
        if (ensimmainen < 0x80) {
            return ensimmainen;
        }
        int jatkoja = 0;
        char32_t merkki = 0;
        char32_t pienin = 0;
        if (ensimmainen >= 0xc2 && ensimmainen < 0xe0) {
            jatkoja = 1;
            merkki = ensimmainen & 0x1f;
            pienin = 0x80;
        } else if (ensimmainen >= 0xe0 && ensimmainen < 0xf0) {
            jatkoja = 2;
            merkki = ensimmainen & 0x0f;
            pienin = 0x800;
        } else if (ensimmainen >= 0xf0 && ensimmainen < 0xf5) {
            jatkoja = 3;
            merkki = ensimmainen & 0x07;
            pienin = 0x10000;
        } else {
            return outoMerkki;
        }
        if (loppu - kohta < jatkoja) {
            return outoMerkki;
        }
        for (int i = 0; i < jatkoja; ++i, ++kohta) {
            if ((*kohta & 0xc0) != 0x80) {
                return outoMerkki;
            }
            merkki = (merkki << 6) | (*kohta & 0x3f);
        }
        // SQLite takes every continuation byte that follows into the character.
        const bool jatkuu = kohta < loppu && (*kohta & 0xc0) == 0x80;
        if (jatkuu || merkki < pienin || merkki > QChar::LastValidCodePoint || QChar::isSurrogate(merkki) || merkki == 0xfffe || merkki == 0xffff) {
            return outoMerkki;
        }
        return merkki;
    }
    bool etsi(char32_t haettu)
    {
        while (kohta < loppu) {
            if (*kohta < 0x80) {
                if (merkit::taitettu(*kohta) == haettu) {
                    return true;
                }
                ++kohta;
                continue;
            }
            const unsigned char *alku = kohta;
            const char32_t merkki = lue();
            if (merkki == outoMerkki) {
                return false;
            }
            if (merkit::taitettu(merkki) == haettu) {
                kohta = alku;
                return true;
            }
        }
        return true;
    }
};

// A pattern, folded and cut at its %s.
class Kuvio
{
public:
    explicit Kuvio(QStringView kuvio);

    // Whether the text matches; none when the reader meets outoMerkki.
    template<class Lukija>
    [[nodiscard]] std::optional<bool> osuu(Lukija teksti) const;

private:
    // A run of the pattern between two %s, found where it first stands.
    struct Pala {
        explicit Pala(std::u32string pala);

        template<class Lukija>
        std::optional<bool> etsi(Lukija &teksti) const;

        std::u32string haettava;
        // Without _ (and only then not empty): for each length of a match so far, the longest
        // shorter one that the text read still ends with (Knuth, Morris and Pratt).
        std::vector<std::uint32_t> reunat;
        // With _: the places of the run each character can stand in, a bit for each (shift-and);
        // row 0 for a character the run does not hold. None where the rows would be too many.
        size_t sanoja = 0;
        std::vector<std::uint64_t> maskit;
        std::array<std::uint32_t, 128> asciiRivit {};
        std::vector<std::pair<char32_t, std::uint32_t>> muutRivit;

    private:
        // What seuraava() gives at the end, above every character and below outoMerkki.
        static constexpr char32_t loppu = outoMerkki - 1;
        template<class Lukija>
        char32_t seuraava(Lukija &teksti, bool alkuun) const;
        template<class Lukija>
        std::optional<bool> etsiSana(Lukija &teksti) const;
        template<class Lukija>
        std::optional<bool> etsiVapain(Lukija &teksti) const;
        template<class Lukija>
        std::optional<bool> etsiSuoraan(Lukija &teksti) const;
        [[nodiscard]] const std::uint64_t *maski(char32_t merkki) const;
    };

    // Reads as many characters as the run has, each matching it.
    template<class Lukija>
    static std::optional<bool> alussa(Lukija &teksti, std::u32string_view pala);
    // Whether what is left ends with the run.
    template<class Lukija>
    static std::optional<bool> lopussa(Lukija &teksti, std::u32string_view pala);

    // Up to the first %, or the whole pattern without one.
    std::u32string m_alku;
    bool m_tahtia = false;
    std::vector<Pala> m_valit;
    // After the last %: empty when the pattern ends with one.
    std::u32string m_loppu;
    // The characters the text must have at least.
    size_t m_kiinteita = 0;
};

template<class Lukija>
std::optional<bool> Kuvio::alussa(Lukija &teksti, std::u32string_view pala)
{
    for (const char32_t haettu : pala) {
        if (teksti.lopussa()) {
            return false;
        }
        const char32_t merkki = teksti.lue();
        if (merkki == outoMerkki) {
            return std::nullopt;
        }
        if (haettu != U'_' && haettu != merkit::taitettu(merkki)) {
            return false;
        }
    }
    return true;
}

template<class Lukija>
std::optional<bool> Kuvio::lopussa(Lukija &teksti, std::u32string_view pala)
{
    Lukija alku = teksti;
    size_t jaljella = 0;
    for (; !teksti.lopussa(); ++jaljella) {
        if (teksti.lue() == outoMerkki) {
            return std::nullopt;
        }
    }
    if (jaljella < pala.size()) {
        return false;
    }
    for (jaljella -= pala.size(); jaljella > 0; --jaljella) {
        (void)alku.lue();
    }
    return alussa(alku, pala);
}

template<class Lukija>
std::optional<bool> Kuvio::osuu(Lukija teksti) const
{
    if (teksti.enintaan() < m_kiinteita) {
        return false;
    }
    std::optional<bool> osui = alussa(teksti, m_alku);
    if (!osui || !*osui) {
        return osui;
    }
    if (!m_tahtia) {
        return teksti.lopussa();
    }
    for (const Pala &pala : m_valit) {
        osui = pala.etsi(teksti);
        if (!osui || !*osui) {
            return osui;
        }
    }
    return m_loppu.empty() ? true : lopussa(teksti, m_loppu);
}

template<class Lukija>
std::optional<bool> Kuvio::Pala::etsi(Lukija &teksti) const
{
    if (!reunat.empty()) {
        return etsiSana(teksti);
    }
    return sanoja > 0 ? etsiVapain(teksti) : etsiSuoraan(teksti);
}

// The next character, folded, or outoMerkki, or at the end `loppu`. With `alkuun`, first the
// text steps past what cannot start the run.
template<class Lukija>
inline char32_t Kuvio::Pala::seuraava(Lukija &teksti, bool alkuun) const
{
    if (alkuun && haettava[0] != U'_' && !teksti.etsi(haettava[0])) {
        return outoMerkki;
    }
    if (teksti.lopussa()) {
        return loppu;
    }
    const char32_t merkki = teksti.lue();
    return merkki == outoMerkki ? merkki : merkit::taitettu(merkki);
}

template<class Lukija>
std::optional<bool> Kuvio::Pala::etsiSana(Lukija &teksti) const
{
    size_t osuneet = 0;
    for (;;) {
        const char32_t merkki = seuraava(teksti, osuneet == 0);
        if (merkki >= loppu) {
            return merkki == loppu ? std::optional(false) : std::nullopt;
        }
        while (osuneet > 0 && haettava[osuneet] != merkki) {
            osuneet = reunat[osuneet - 1];
        }
        if (haettava[osuneet] == merkki && ++osuneet == haettava.size()) {
            return true;
        }
    }
}

// Only the words up to the highest bit set change at a step: in an everyday text a run is soon
// broken off, and its bits with it.
template<class Lukija>
std::optional<bool> Kuvio::Pala::etsiVapain(Lukija &teksti) const
{
    std::array<std::uint64_t, 64> lyhyt;
    std::vector<std::uint64_t> pitka;
    if (sanoja > lyhyt.size()) {
        pitka.resize(sanoja);
    }
    std::uint64_t *tila = pitka.empty() ? lyhyt.data() : pitka.data();
    size_t kaytossa = 0;
    const size_t viimeinen = (haettava.size() - 1) / 64;
    const std::uint64_t osuma = std::uint64_t(1) << ((haettava.size() - 1) % 64);
    for (;;) {
        const char32_t merkki = seuraava(teksti, kaytossa == 0);
        if (merkki >= loppu) {
            return merkki == loppu ? std::optional(false) : std::nullopt;
        }
        const std::uint64_t *rivi = maski(merkki);
        if (sanoja == 1) {
            tila[0] = (kaytossa ? (tila[0] << 1) | 1 : 1) & rivi[0];
            kaytossa = tila[0] != 0;
            if (tila[0] & osuma) {
                return true;
            }
            continue;
        }
        if (kaytossa < sanoja) {
            tila[kaytossa++] = 0;
        }
        std::uint64_t siirtyva = 1;
        for (size_t i = 0; i < kaytossa; ++i) {
            const std::uint64_t ennen = tila[i];
            tila[i] = ((ennen << 1) | siirtyva) & rivi[i];
            siirtyva = ennen >> 63;
        }
        while (kaytossa > 0 && tila[kaytossa - 1] == 0) {
            --kaytossa;
        }
        if (kaytossa > viimeinen && (tila[viimeinen] & osuma)) {
            return true;
        }
    }
}

// A run whose rows would take too much memory tries each place in turn.
template<class Lukija>
std::optional<bool> Kuvio::Pala::etsiSuoraan(Lukija &teksti) const
{
    for (;;) {
        if (haettava[0] != U'_' && !teksti.etsi(haettava[0])) {
            return std::nullopt;
        }
        Lukija kohta = teksti;
        size_t osuneet = 0;
        for (; osuneet < haettava.size(); ++osuneet) {
            if (kohta.lopussa()) {
                return false;
            }
            const char32_t merkki = kohta.lue();
            if (merkki == outoMerkki) {
                return std::nullopt;
            }
            if (haettava[osuneet] != U'_' && haettava[osuneet] != merkit::taitettu(merkki)) {
                break;
            }
        }
        if (osuneet == haettava.size()) {
            teksti = kohta;
            return true;
        }
        if (teksti.lue() == outoMerkki) {
            return std::nullopt;
        }
    }
}

inline const std::uint64_t *Kuvio::Pala::maski(char32_t merkki) const
{
    std::uint32_t rivi = 0;
    if (merkki < asciiRivit.size()) {
        rivi = asciiRivit[merkki];
    } else if (const auto loytyi = std::ranges::lower_bound(muutRivit, merkki, {}, &std::pair<char32_t, std::uint32_t>::first);
               loytyi != muutRivit.end() && loytyi->first == merkki) {
        rivi = loytyi->second;
    }
    return maskit.data() + size_t(rivi) * sanoja;
}

} // namespace kuviohaku
