#pragma once

#include "state/tarvolakyselyt.h"
#include "text/merkit.h"
#include "vuorotellen.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <sqlite3.h>
#include <string>

// The yardstick of the searches over all records: one pass over the same rows that reads each
// row's text where SQLite holds it (UTF-8) and folds the case of every letter as the program
// folds it, the least that a search of every letter in either case does. `lause` selects the ID
// and the text. Gives a sum of the folded letters, so that none is left out.
inline quint64 taitaJokainenKirjain(const QString &tiedosto, const char *lause)
{
    SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
    sqlite3_stmt *kysely = nullptr;
    if (sqlite3_prepare_v2(tietokanta.getHandle(), lause, -1, &kysely, nullptr) != SQLITE_OK) {
        return 0;
    }
    quint64 summa = 0;
    while (sqlite3_step(kysely) == SQLITE_ROW) {
        summa += quint64(sqlite3_column_int64(kysely, 0));
        const unsigned char *kohta = sqlite3_column_text(kysely, 1);
        const unsigned char *loppu = kohta + sqlite3_column_bytes(kysely, 1);
        while (kohta < loppu) {
            char32_t merkki = *kohta++;
            // The texts are the program's own, whole UTF-8.
            if (merkki >= 0x80) {
                int jatkoja = merkki >= 0xf0 ? 3 : merkki >= 0xe0 ? 2 : 1;
                merkki &= 0x3f >> jatkoja;
                for (; jatkoja > 0 && kohta < loppu; --jatkoja) {
                    merkki = (merkki << 6) | (*kohta++ & 0x3f);
                }
            }
            summa += merkit::taitettu(merkki);
        }
    }
    sqlite3_finalize(kysely);
    return summa;
}

// What the searches over all records are measured with: a word of A to Z, one that starts with
// another letter and one with both wildcards.
inline const QStringList &kaikistaHaettavat()
{
    using namespace Qt::StringLiterals;
    static const QStringList haettavat {u"kissa"_s, u"Öljy"_s, u"k_ssa%ikkuna"_s};
    return haettavat;
}

// The floor of a search over all records that gives its hits: the same statement (`lause`, its
// one value the pattern) on a connection of its own, with the program's LIKE, each hit's ID read
// and its texts fetched as QStrings. With `pidetaan` the texts are kept until the end, as a list of
// hits keeps them; otherwise each is let go at once, so that its memory serves the next. Gives a
// sum of the IDs and the texts' lengths, so that none is left out.
inline qint64 haeLikella(const QString &tiedosto, const char *lause, const QString &kuvio, bool pidetaan)
{
    SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
    tarvolaKyselyt::kaytaKirjainkoostaRiippumatontaLikea(tietokanta.getHandle());
    sqlite3_stmt *kysely = nullptr;
    if (sqlite3_prepare_v2(tietokanta.getHandle(), lause, -1, &kysely, nullptr) != SQLITE_OK) {
        return 0;
    }
    const std::string arvo = kuvio.toStdString();
    sqlite3_bind_text(kysely, 1, arvo.data(), int(arvo.size()), SQLITE_TRANSIENT);
    qint64 summa = 0;
    QStringList pidetyt;
    const int sarakkeita = sqlite3_column_count(kysely);
    while (sqlite3_step(kysely) == SQLITE_ROW) {
        summa += sqlite3_column_int64(kysely, 0);
        for (int i = 1; i < sarakkeita; ++i) {
            QString teksti = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(kysely, i)), sqlite3_column_bytes(kysely, i));
            summa += teksti.size();
            if (pidetaan) {
                pidetyt << std::move(teksti);
            }
        }
    }
    sqlite3_finalize(kysely);
    return summa;
}

// A search over all records of `haettava` by turns with its floor (haeLikella of `lause`, which
// keeps its texts as the benchmark's argument says), `haku` giving the hits, counted.
template<class Haku>
void hakuLattiaaVasten(benchmark::State &state, Haku haku, const QString &tiedosto, const char *lause, const QString &haettava)
{
    qsizetype osumia = 0;
    vuorotellen(
        state,
        [&] {
            const auto osumat = haku(haettava);
            osumia = osumat ? osumat->size() : 0;
            return osumia;
        },
        [&] {
            return haeLikella(tiedosto, lause, u'%' + haettava + u'%', state.range(0) != 0);
        });
    state.counters["hits"] = double(osumia);
}
