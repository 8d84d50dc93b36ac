#pragma once

#include <QStringView>

#include <functional>

class QString;
class QWidget;

// A window whose text could not be stored, closing: the memo, diary, to-do and week windows ask
// before the text goes. A window whose fields only a command stores asks before a close drops
// what they hold.
namespace tallentamatonTeksti
{

enum class Vastaus { Tallenna, AlaTallenna, Palaa };
// Asks at a close whether what the fields hold, and no command stored, is stored first: stored,
// dropped, or the window stays open (also when the question is dismissed). The second button says
// `alaTallenna`.
[[nodiscard]] Vastaus tallennetaanko(QWidget *ikkuna, const QString &kysymys, const QString &selitys, const QString &alaTallenna);
// The same with the shared "Älä tallenna".
[[nodiscard]] Vastaus tallennetaanko(QWidget *ikkuna, const QString &kysymys, const QString &selitys);
// A close's form of it: asks, and stores by `tallenna` where the answer is to store. True keeps the
// window open: the answer was to stay, or `tallenna` gave false (a store the user cancelled).
[[nodiscard]] bool jaaAuki(QWidget *ikkuna, const QString &kysymys, const QString &selitys, const std::function<bool()> &tallenna);

// Asks whether the window closes without its text, naming the file the text could not be stored
// in. Keeping the window open is the default, also when the question is dismissed.
[[nodiscard]] bool suljetaanko(QWidget *ikkuna, const QString &tiedosto);
// The same question in the window's own words: what could not be stored, and what closing loses.
[[nodiscard]] bool suljetaanko(QWidget *ikkuna, const QString &viesti, const QString &selitys);

// Where nobody can answer, the ending stored what the window's fields held, as its own add or
// update would have: told in a notice, which the next start shows (platform::dialogs keeps it),
// naming the window by its title and the entry by its kind (`laji`, the catalog key of a word such
// as "merkkipäivä") and its name. `selitys` is the key of the text under it: where to find the entry.
void kerroTallennetuksi(QWidget *ikkuna, QStringView laji, const QString &nimi, QStringView selitys = u"tallentamatonTeksti.kTallennettiinVastaamattaSelitys");

} // namespace tallentamatonTeksti
