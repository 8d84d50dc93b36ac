#pragma once

#include "state/ajastuskaynnistysluokka.h"

class App;

// The scheduled launches of the program-wide state and their file in the support folder.
namespace ohjelmaavaukset
{

// Appends the items of the file to App::OhjelmaAjastukset, and its records that held none to
// App::OhjelmaAjastusTietueetSivussa. False when the file is there but could not be read; the file
// is then never written over (App::OhjelmaAjastuksetLukematta).
bool haeOhjelmaavauksetTiedot(App &app);
// Writes App::OhjelmaAjastukset and the records kept aside to the file, or removes the file when
// there are none, with what another program wrote there since merged in first
// (tietuetiedosto::tallennaYhdistaen). False when that failed. A file that could not be read at
// start-up is not written: false while the list holds launches, which were added since and cannot
// be saved.
[[nodiscard]] bool tallennaOhjelmakaynnistykset(App &app);
// The launch timer's tick: opens every item due now and writes the file at once when an opening was
// recorded, so that a crash never repeats it.
struct Tikitys {
    bool tallennettu = true; // false: that write failed
    QList<AjastusKaynnistysLuokka> epaonnistuneet; // the items whose opening failed, to be told
};
Tikitys ajastinTick(App &app, const Avaaja &avaaja);

} // namespace ohjelmaavaukset
