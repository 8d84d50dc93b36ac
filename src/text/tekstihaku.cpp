/*
 * Finds a search text in a text with the letter case ignored, forwards, backwards or at every
 * place, in one pass over the text. The constructor folds the search text once and builds from it
 * the fallback table and the Latin-1 shortcut. All three searches then share one matching loop,
 * whose callback takes each start and says whether to go on. They deal with an empty search text
 * before that loop, which needs at least one character.
 */
#include "tekstihaku.h"

#include "merkit.h"

#include <QChar>

#include <algorithm>

namespace tekstihaku
{

namespace
{
// The unit at `i` folded as QString folds it in a search: a low surrogate after a high one as
// the pair's character, any other unit by itself. A search text of one unit QString compares
// with each unit by itself (`yksin`).
char32_t taitettu(QStringView teksti, qsizetype i, bool yksin)
{
    const char16_t merkki = teksti[i].unicode();
    if (!yksin && QChar::isLowSurrogate(merkki) && i > 0 && QChar::isHighSurrogate(teksti[i - 1].unicode())) {
        return QChar::toCaseFolded(QChar::surrogateToUcs4(teksti[i - 1].unicode(), merkki));
    }
    return merkit::taitettu(merkki);
}
} // namespace

std::vector<std::uint32_t> reunat(std::u32string_view haettava)
{
    std::vector<std::uint32_t> tulos(haettava.size());
    // For "aabaa" the table is 0, 1, 0, 1, 2: at the last letter the border grows from one to two,
    // as the first two letters are also the last two. The first entry stays 0, which ends the
    // fallback.
    for (size_t i = 1, reuna = 0; i < haettava.size(); ++i) {
        while (reuna > 0 && haettava[i] != haettava[reuna]) {
            reuna = tulos[reuna - 1];
        }
        if (haettava[i] == haettava[reuna]) {
            ++reuna;
        }
        tulos[i] = std::uint32_t(reuna);
    }
    return tulos;
}

Haku::Haku(QStringView haettava)
{
    m_haettava.reserve(size_t(haettava.size()));
    for (qsizetype i = 0; i < haettava.size(); ++i) {
        m_haettava += taitettu(haettava, i, haettava.size() == 1);
    }
    if (!m_haettava.empty()) {
        for (char16_t yksikko = 0, *vapaa = m_latin1.data(); yksikko < 0x100; ++yksikko) {
            if (merkit::taitettu(yksikko) == m_haettava[0]) {
                *vapaa++ = yksikko;
            }
        }
    }
    m_reunat = reunat(m_haettava);
}

template<class Osuma>
void Haku::jokainen(QStringView teksti, qsizetype alku, Osuma osuma) const
{
    const qsizetype pituus = qsizetype(m_haettava.size());
    const bool yksin = pituus == 1;
    size_t osuneet = 0;
    for (qsizetype i = alku; i < teksti.size(); ++i) {
        if (osuneet == 0) {
            // Past the units that cannot start a place, most of them told by their value alone.
            for (; i < teksti.size(); ++i) {
                const char16_t yksikko = teksti[i].unicode();
                // An unused place holds 0xffff, which no unit below 0x100 equals.
                if (yksikko < 0x100 ? yksikko == m_latin1[0] || yksikko == m_latin1[1] : taitettu(teksti, i, yksin) == m_haettava[0]) {
                    break;
                }
            }
            if (i == teksti.size()) {
                return;
            }
        }
        const char32_t merkki = taitettu(teksti, i, yksin);
        while (osuneet > 0 && m_haettava[osuneet] != merkki) {
            osuneet = m_reunat[osuneet - 1];
        }
        if (m_haettava[osuneet] != merkki) {
            continue;
        }
        if (++osuneet == m_haettava.size()) {
            if (!osuma(i + 1 - pituus)) {
                return;
            }
            // With "aa" in "aaa" the match that ends at index 1 falls back to one matched letter,
            // so the letter at index 2 completes the place 1 too. The fallback also keeps
            // `osuneet` inside the search text for the next round.
            osuneet = m_reunat[osuneet - 1];
        }
    }
}

qsizetype Haku::etsi(QStringView teksti, qsizetype alku) const
{
    // The end of the text is a valid start: an empty search text stands there, any other gives -1.
    if (alku < 0 || alku > teksti.size()) {
        return -1;
    }
    if (m_haettava.empty()) {
        return alku;
    }
    qsizetype loytyi = -1;
    jokainen(teksti, alku, [&loytyi](qsizetype kohta) {
        loytyi = kohta;
        return false;
    });
    return loytyi;
}

qsizetype Haku::etsiTaakse(QStringView teksti, qsizetype viimeistaan) const
{
    const qsizetype pituus = qsizetype(m_haettava.size());
    if (viimeistaan < 0 || pituus > teksti.size()) {
        return -1;
    }
    viimeistaan = std::min(viimeistaan, teksti.size() - pituus);
    if (pituus == 0) {
        return viimeistaan;
    }
    qsizetype loytyi = -1;
    // The cut keeps a match from starting after `viimeistaan`: for "abc" in "abcabc" with 2, only
    // the first five units are read and the answer is 0. The callback asks for more each time, so
    // the last match remains.
    jokainen(teksti.first(viimeistaan + pituus), 0, [&loytyi](qsizetype kohta) {
        loytyi = kohta;
        return true;
    });
    return loytyi;
}

QList<qsizetype> Haku::kaikki(QStringView teksti) const
{
    QList<qsizetype> kohdat;
    if (!m_haettava.empty()) {
        jokainen(teksti, 0, [&kohdat](qsizetype kohta) {
            kohdat << kohta;
            return true;
        });
    }
    return kohdat;
}

} // namespace tekstihaku
