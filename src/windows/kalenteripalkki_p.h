#pragma once

#include <QPixmap>
#include <QString>
#include <QStringView>

#include <functional>
#include <span>

class QWidget;

namespace platform
{
class Toolbar;
}

// What the week and planner windows share of their toolbars: the bar built from a table of
// buttons, and the menu commands and captions of its visibility and modes.
namespace kalenteripalkki
{

struct Painike {
    QStringView tunnus;
    QStringView nimi; // label key
    QStringView selite; // palette label and tooltip key
    // The pictures' names (see pictures::named), for the light and the dark appearance.
    QStringView vaalea;
    QStringView tumma;
};

// Has the pictures of the appearance in force drawn ahead (pictures::prefetch), for a window
// that builds its toolbar later in its making.
void esihae(std::span<const Painike> painikkeet);

// A toolbar of the buttons in the table's order, which is also the default set; spaces are
// allowed. A click gives the button's identifier to `kasittelija`. Not yet on the window.
[[nodiscard]] platform::Toolbar *tee(
    const QString &tunniste, std::span<const Painike> painikkeet, QWidget *parent, std::function<void(const QString &)> kasittelija);

// Shows a hidden toolbar or hides a shown one, and keeps the new state in `nakyy`. Nothing
// without a toolbar.
void vaihdaNakyvyys(platform::Toolbar *palkki, bool &nakyy);
// The caption of the show/hide item: what it would do.
[[nodiscard]] QString nakyvyysKohdanTeksti(const platform::Toolbar *palkki);

// The display mode (1 icon and label, 2 icon only, 3 label only) with the size kept. Nothing
// without a toolbar.
void asetaNakyma(platform::Toolbar *palkki, int muoto);
// Small after any other size, regular after small, with the display mode kept.
void vaihdaKoko(platform::Toolbar *palkki);
// The caption of the size item: the size it would change to.
[[nodiscard]] QString kokoKohdanTeksti(const platform::Toolbar *palkki);

} // namespace kalenteripalkki
