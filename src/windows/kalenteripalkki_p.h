#pragma once

#include <QString>

namespace platform
{
class Toolbar;
}

// What the week and planner windows share of their toolbars: the menu commands and caption of
// its modes.
namespace kalenteripalkki
{

// The display mode (1 icon and label, 2 icon only, 3 label only) with the size kept. Nothing
// without a toolbar.
void asetaNakyma(platform::Toolbar *palkki, int muoto);
// Small after any other size, regular after small, with the display mode kept.
void vaihdaKoko(platform::Toolbar *palkki);
// The caption of the size item: the size it would change to.
[[nodiscard]] QString kokoKohdanTeksti(const platform::Toolbar *palkki);

} // namespace kalenteripalkki
