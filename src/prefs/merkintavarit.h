#pragma once

#include <QString>

class App;

namespace prefs
{

// The marking-colour list text: one entry per marking colour of App::merkintaVarit, in order,
// joined by TAB; an entry is the colour's text, "<<||>>" and the name. A colour text or name that
// holds a TAB, "<<||>>" or the record marker is written in the escaped free-text form, so that it
// reads back as it was.
[[nodiscard]] QString MerkintaVaritPreferensseihin(const App &app);

// Appends the entries of a marking-colour list text to App::merkintaVarit. An entry without exactly
// one "<<||>>" is skipped; the colour stays the text it was stored as. The empty text adds nothing.
void MerkintaVaritPreferensseista(App &app, QStringView text);

} // namespace prefs
