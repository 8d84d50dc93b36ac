#pragma once

#include "store/tapahtumavarasto.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace store
{

// What views make of a store's days and keep, the one used last first, within a count and a
// number of characters (the size each was kept with). Each kept thing names the store and the date
// key of the record it was made of, and goes as soon as that record may have changed: at a change
// of the store that names the date, at one that may have touched any date (muuttuneetAvaimet()
// none) and at the store's end; the other days' stay. What a thing was made of besides its
// record is for the caller's `sama` to match. Changes are followed as the store tells them and
// looked at again before every search, so that one the store did not tell (its text no longer
// the one last seen, its count of changes moved on by more than one) drops every day of the
// store. Main thread only.
template<typename T>
class PaivienPidetyt
{
public:
    PaivienPidetyt(std::size_t enintaan, qsizetype enintaanMerkkeja)
        : m_enintaan(enintaan)
        , m_enintaanMerkkeja(enintaanMerkkeja)
    {
    }
    ~PaivienPidetyt()
    {
        for (const Seurattu &s : m_seuratut) {
            QObject::disconnect(s.muutos);
            QObject::disconnect(s.loppu);
        }
    }
    PaivienPidetyt(const PaivienPidetyt &) = delete;
    PaivienPidetyt &operator=(const PaivienPidetyt &) = delete;

    // The thing kept of the store's date that `sama` takes, moved first; none. Valid until the
    // next call.
    template<typename Sama>
    [[nodiscard]] const T *hae(const Tapahtumavarasto &varasto, quint32 avain, Sama sama)
    {
        if (Seurattu *s = seurattu(&varasto)) {
            katso(*s);
        }
        const auto loytyi = std::ranges::find_if(m_pidetyt, [&](const Pidetty &p) {
            return p.varasto == &varasto && p.avain == avain && sama(std::as_const(p.arvo));
        });
        if (loytyi == m_pidetyt.end()) {
            return nullptr;
        }
        std::rotate(m_pidetyt.begin(), loytyi, std::next(loytyi));
        return &m_pidetyt.front().arvo;
    }

    // The same thing taken out, to be kept again as it grows; none.
    template<typename Sama>
    [[nodiscard]] std::optional<T> ota(const Tapahtumavarasto &varasto, quint32 avain, Sama sama)
    {
        if (!hae(varasto, avain, sama)) {
            return std::nullopt;
        }
        std::optional<T> arvo(std::move(m_pidetyt.front().arvo));
        m_merkkeja -= m_pidetyt.front().merkkeja;
        m_pidetyt.erase(m_pidetyt.begin());
        return arvo;
    }

    // Keeps `arvo`, made of the store's date and counted as `merkkeja` characters, first; those
    // used longest ago go to make room. One larger than the whole bound is not kept.
    void pida(const Tapahtumavarasto &varasto, quint32 avain, T arvo, qsizetype merkkeja)
    {
        if (merkkeja > m_enintaanMerkkeja || m_enintaan == 0) {
            return;
        }
        seuraa(varasto);
        while (!m_pidetyt.empty() && (m_pidetyt.size() >= m_enintaan || m_merkkeja + merkkeja > m_enintaanMerkkeja)) {
            m_merkkeja -= m_pidetyt.back().merkkeja;
            m_pidetyt.pop_back();
        }
        m_pidetyt.insert(m_pidetyt.begin(), Pidetty {&varasto, avain, merkkeja, std::move(arvo)});
        m_merkkeja += merkkeja;
    }

    [[nodiscard]] std::size_t size() const
    {
        return m_pidetyt.size();
    }
    // The characters kept, never more than the bound.
    [[nodiscard]] qsizetype merkkeja() const
    {
        return m_merkkeja;
    }

private:
    struct Pidetty {
        const Tapahtumavarasto *varasto;
        quint32 avain;
        qsizetype merkkeja;
        T arvo;
    };
    struct Seurattu {
        const Tapahtumavarasto *varasto;
        QString teksti; // the store's text when it was last looked at
        quint64 muutoksia = 0;
        QMetaObject::Connection muutos;
        QMetaObject::Connection loppu;
    };

    Seurattu *seurattu(const Tapahtumavarasto *varasto)
    {
        const auto s = std::ranges::find(m_seuratut, varasto, &Seurattu::varasto);
        return s == m_seuratut.end() ? nullptr : &*s;
    }

    void seuraa(const Tapahtumavarasto &varasto)
    {
        if (Seurattu *s = seurattu(&varasto)) {
            katso(*s);
            return;
        }
        const Tapahtumavarasto *v = &varasto;
        Seurattu &s = m_seuratut.emplace_back(Seurattu {v, varasto.tietueidenTeksti(), varasto.muutoksia(), {}, {}});
        s.muutos = QObject::connect(v, &Tapahtumavarasto::muuttui, [this, v] {
            if (Seurattu *t = seurattu(v)) {
                katso(*t);
            }
        });
        s.loppu = QObject::connect(v, &QObject::destroyed, [this, v] {
            pudota(v, nullptr);
            const auto t = std::ranges::find(m_seuratut, v, &Seurattu::varasto);
            if (t != m_seuratut.end()) {
                QObject::disconnect(t->muutos);
                m_seuratut.erase(t);
            }
        });
    }

    // What changed in the store since it was last looked at goes.
    void katso(Seurattu &s)
    {
        const QString teksti = s.varasto->tietueidenTeksti();
        const quint64 muutoksia = s.varasto->muutoksia();
        if (teksti.constData() == s.teksti.constData() && teksti.size() == s.teksti.size() && muutoksia == s.muutoksia) {
            return;
        }
        const auto &avaimet = s.varasto->muuttuneetAvaimet();
        pudota(s.varasto, muutoksia == s.muutoksia + 1 && avaimet ? &*avaimet : nullptr);
        s.teksti = teksti;
        s.muutoksia = muutoksia;
    }

    // The store's days of `avaimet` (ascending), or every day of it.
    void pudota(const Tapahtumavarasto *varasto, const std::vector<quint32> *avaimet)
    {
        std::erase_if(m_pidetyt, [&](const Pidetty &p) {
            const bool pois = p.varasto == varasto && (!avaimet || std::ranges::binary_search(*avaimet, p.avain));
            if (pois) {
                m_merkkeja -= p.merkkeja;
            }
            return pois;
        });
    }

    std::size_t m_enintaan;
    qsizetype m_enintaanMerkkeja;
    std::vector<Pidetty> m_pidetyt;
    qsizetype m_merkkeja = 0;
    std::vector<Seurattu> m_seuratut;
};

} // namespace store
