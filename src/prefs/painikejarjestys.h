#pragma once

#include <QString>

class App;

namespace prefs
{

// The button order text of the planner's and the week calendar's toolbars: four lists joined by
// ";" (planner order, week calendar order, planner visibility, week calendar visibility), the items
// of each joined by ":", orders as integers and visibilities as "1" or "0". No comma, no space.
[[nodiscard]] QString annaPainikeJarjestys(const App &app);

// Sets the four arrays from a button order text. Each list is applied on its own and only when it
// has exactly as many items as its array; an order item that is no number gives 0, a visibility
// item other than "1" false. Lists after the fourth are ignored. Never fails.
void annaPainikeJarjestys(App &app, QStringView text);

} // namespace prefs
