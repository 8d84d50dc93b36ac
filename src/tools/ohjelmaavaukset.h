#pragma once

class App;
struct Avaaja;

// The scheduled launches of the program-wide state and their file in the support folder.
namespace ohjelmaavaukset
{

// Appends the items of the file to App::OhjelmaAjastukset. False when the file is there but could
// not be read; the file is then never written over (App::OhjelmaAjastuksetLukematta).
bool haeOhjelmaavauksetTiedot(App &app);
// Writes App::OhjelmaAjastukset to the file, or removes the file for an empty list. False when that
// failed; true without writing when the file could not be read at start-up.
[[nodiscard]] bool tallennaOhjelmakaynnistykset(const App &app);
// The launch timer's tick: opens every item due now and writes the file at once when an opening was
// recorded, so that a crash never repeats it. False when that write failed.
bool ajastinTick(App &app, const Avaaja &avaaja);

} // namespace ohjelmaavaukset
