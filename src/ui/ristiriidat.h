#pragma once

#include <QList>
#include <QString>

class QWidget;

// A field of a record that the user and another window or program both changed since the window
// read the record, each to a value of its own, as the window shows it: the record by its name,
// the field by its heading, and both values.
struct Ristiriita {
    QString tietue;
    QString kentta;
    QString oma;
    QString toisen;
};

// What a window that writes its records back over another's changes asks and tells of such fields
// (as the memo window tells of the lines and values it kept of both).
namespace ristiriidat
{

// Asks once, for the fields that cannot hold both values, whether the user's are stored over the
// other's. True for the user's; also when there is nothing to ask and where nobody can answer, who
// would lose the user's values otherwise.
[[nodiscard]] bool tallennetaankoOmat(const QList<Ristiriita> &kysyttavat, const QString &tiedosto, QWidget *ikkuna);
// Tells once that the fields keep both values (one-line texts both, joined; texts both lines);
// nothing when there are none.
void kerroYhdistetyt(const QList<Ristiriita> &yhdistetyt, const QString &tiedosto, QWidget *ikkuna);
// An empty value as the question shows it.
[[nodiscard]] QString arvo(const QString &teksti);

} // namespace ristiriidat
