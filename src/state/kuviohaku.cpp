#include "kuviohaku.h"

#include "text/tekstihaku.h"

#include <algorithm>
#include <iterator>

namespace kuviohaku
{

namespace
{
// The most words of bits that the rows of a run with _ take (8 MB): a row for each of its
// characters, a bit in it for each of its places.
constexpr size_t enintaanSanoja = size_t(1) << 20;
} // namespace

Kuvio::Kuvio(QStringView kuvio)
{
    std::u32string pala;
    bool alussa = true;
    for (qsizetype kohta = 0; kohta < kuvio.size();) {
        const char32_t merkki = merkit::taitettu(merkit::seuraava(kuvio, kohta));
        if (merkki != U'%') {
            pala += merkki;
            ++m_kiinteita;
            continue;
        }
        if (alussa) {
            m_alku = std::move(pala);
            alussa = false;
        } else if (!pala.empty()) {
            m_valit.emplace_back(std::move(pala));
        }
        pala.clear();
    }
    m_tahtia = !alussa;
    (m_tahtia ? m_loppu : m_alku) = std::move(pala);
}

Kuvio::Pala::Pala(std::u32string pala)
    : haettava(std::move(pala))
{
    const size_t pituus = haettava.size();
    if (haettava.find(U'_') == std::u32string::npos) {
        reunat = tekstihaku::reunat(haettava);
        return;
    }
    // Row 0 for the characters the run does not hold, then one for each that it does.
    std::u32string eri;
    std::ranges::copy_if(haettava, std::back_inserter(eri), [](char32_t merkki) {
        return merkki != U'_';
    });
    std::ranges::sort(eri);
    eri.erase(std::unique(eri.begin(), eri.end()), eri.end());
    const size_t riveja = eri.size() + 1;
    const size_t sanojaRivissa = (pituus + 63) / 64;
    if (riveja * sanojaRivissa > enintaanSanoja) {
        return;
    }
    sanoja = sanojaRivissa;
    maskit.assign(riveja * sanoja, 0);
    for (size_t i = 0; i < pituus; ++i) {
        const size_t rivi = haettava[i] == U'_' ? 0 : size_t(std::ranges::lower_bound(eri, haettava[i]) - eri.begin()) + 1;
        maskit[rivi * sanoja + i / 64] |= std::uint64_t(1) << (i % 64);
    }
    // Any character takes a _.
    for (size_t i = sanoja; i < maskit.size(); ++i) {
        maskit[i] |= maskit[i % sanoja];
    }
    for (size_t i = 0; i < eri.size(); ++i) {
        if (eri[i] < asciiRivit.size()) {
            asciiRivit[eri[i]] = std::uint32_t(i + 1);
        } else {
            muutRivit.emplace_back(eri[i], std::uint32_t(i + 1));
        }
    }
}

} // namespace kuviohaku
