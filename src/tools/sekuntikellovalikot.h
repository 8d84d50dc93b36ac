#pragma once

#include <QStringList>

// What the stopwatch window, its log window and its big-number window agree on while one of them
// is in front: the stopwatch items they show, the calendar, document and text items they hide and
// the New item's caption.
namespace sekuntikellovalikot
{

[[nodiscard]] const QStringList &naytettavat();
[[nodiscard]] const QStringList &piilotettavat();
// Shows and hides both lists on the shared menu bar and captions New "Uusi ajanottoikkuna".
void mukauta();

} // namespace sekuntikellovalikot
