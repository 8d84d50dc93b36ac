#pragma once

#include "text/merkit.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QString>
#include <QStringList>

#include <sqlite3.h>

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
