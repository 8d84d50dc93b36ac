#pragma once

#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>

class QMenu;

// The calendars' context-menu entries that open a window of another part of the program. Such a
// window opens through the application's menu command for it, which the program answers only
// for a window class it has registered (Ohjelma::asetaIkkunatehdas): so an entry can be chosen
// exactly when its window exists, and a window added later makes its entries usable just by
// registering.
namespace ikkunakomennot
{

enum class Ikkuna {
    Merkkipaivat, // the recurring days window
    PaivastaPaivaan, // the date calculator
    Tehtavalista, // the to-do list
    Kalenterisivut, // the day-page printing window
};

[[nodiscard]] bool onOlemassa(Ikkuna ikkuna);
// Opens the window as its menu command does; false when the program has no such window.
bool avaa(Ikkuna ikkuna);

// Dims the menu's entry of the text.
void himmenna(QMenu &valikko, const QString &kohta);
// Dims the menu's entries, found by their texts, whose windows the program does not have.
void himmennaPuuttuvat(QMenu &valikko, std::initializer_list<std::pair<QString, Ikkuna>> kohdat);

// Passes a calendar's requests for these windows (merkkipaivatPyydetty and its siblings) on as
// its host window's one request, paivanIkkunaPyydetty(Ikkuna, D.M.YYYY date text).
template<class Kangas, class Isanta>
void valitaPyynnot(Kangas *kangas, Isanta *isanta)
{
    QObject::connect(kangas, &Kangas::merkkipaivatPyydetty, isanta, [isanta](const QString &paiva) {
        Q_EMIT isanta->paivanIkkunaPyydetty(Ikkuna::Merkkipaivat, paiva);
    });
    QObject::connect(kangas, &Kangas::paivastaPaivaanPyydetty, isanta, [isanta](const QString &paiva) {
        Q_EMIT isanta->paivanIkkunaPyydetty(Ikkuna::PaivastaPaivaan, paiva);
    });
    QObject::connect(kangas, &Kangas::tehtavaListaPyydetty, isanta, [isanta] {
        Q_EMIT isanta->paivanIkkunaPyydetty(Ikkuna::Tehtavalista, QString());
    });
    QObject::connect(kangas, &Kangas::kalenterisivujenTulostusPyydetty, isanta, [isanta](const QString &paiva) {
        Q_EMIT isanta->paivanIkkunaPyydetty(Ikkuna::Kalenterisivut, paiva);
    });
}

} // namespace ikkunakomennot
