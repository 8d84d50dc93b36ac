#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nimipaivatiedot
{
struct Nimipaivataulut;
}

// The name search of the name-day search window without widgets, over the name-day tables it is
// given: the hits of a name in the Finnish, Swedish and Orthodox lists, and what the window
// shows of them.
namespace nimipaivahaku
{

// The scope: the sum of the lists left out (1 Finnish, 2 Swedish, 4 Orthodox); 0 searches all
// three, a code outside 0 to 6 none.
//
// The hit text: one line per hit, "DD.MM.;list label;name;first year–last year" (a year the list
// does not give is left empty), by list, month, day and record order, joined by CR.
[[nodiscard]] QString milloinNimiPaiva(const nimipaivatiedot::Nimipaivataulut &taulut, QStringView nimi, int rajaus);

// What a search shows.
struct Tulos {
    bool loytyi = false; // false: "Nimeä ei löytynyt!"
    // Several hits, or any search with a star: the list's rows (three cells each).
    QList<QStringList> rivit;
    // One hit of a whole name: its day and month, and its list label.
    int paiva = 0;
    int kuukausi = 0;
    QString lista;
};
[[nodiscard]] Tulos haeNimiPaiva(const nimipaivatiedot::Nimipaivataulut &taulut, const QString &nimi, int rajaus);

} // namespace nimipaivahaku
