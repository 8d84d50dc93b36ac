#pragma once

#include <QtGlobal>

#include <optional>

// The arithmetic of the planner window's height fits, without widgets: how the window's content
// height is shared between the month calendar on top and the day information block below it,
// and how the window's width follows the screen. All sizes are whole pixels of the content area;
// intermediate values are doubles, cut toward zero when they become sizes again.
namespace korkeussovitus
{

// The calendar's height to width in the window's own fit (just under 17/24, as written).
inline constexpr double kalenterinSuhde = 0.708333333333333;
// The narrowest width the own fit gives a window whose content does not fit, and the width it
// gives before the window's height-to-width ratio is known.
inline constexpr int kapeinLeveys = 250;

// What the window's own fit reads.
struct VanhaSyote {
    int naytto = 0; // A: the available height of the main screen
    int leveys = 0; // W: the window's width
    int korkeus = 0; // H: the window's height
    double sivusuhde = 0; // the window's height-to-width ratio; 0 while not known
    int vaadittavaKorkeus = 0; // the height the day block's text needs
    int kalenterinReuna = 0; // the window's width less the calendar's (the calendar follows the width)
    // The window's size limits: a width outside them becomes the nearest limit.
    int minLeveys = 0;
    int maxLeveys = 0;
    int minKorkeus = 0;
    int maxKorkeus = 0;
};

// What the window's own fit sets.
struct VanhaTulos {
    int leveys = 0; // the window's width
    // The height set before the controls are placed, with the window redrawn at once, when the
    // window is wider than its ratio allows and the content does not fit.
    std::optional<int> valikorkeus;
    int kalenterinKorkeus = 0;
    int lohkonYla = 0;
    int lohkonKorkeus = 0;
    int korkeus = 0; // the window's height: the block's bottom plus 30
    // The window's width changed, so another pass is wanted once the controls have followed.
    bool muuttui = false;
};

// The own fit (SaadaNimipaivakentanKorkeus_vanha): keeps the calendar at its proportion, gives
// the block exactly the height its text needs and sets the window's height to the sum, narrowing
// or widening the window when the content would not fit the screen or the window is wider than
// its ratio allows at the screen's height. A width that the limits keep as it was counts as no
// change, so that a window at its limit is not fitted again and again.
[[nodiscard]] VanhaTulos vanha(const VanhaSyote &s);

// What the fit that other windows ask for reads.
struct Syote {
    int korkeus = 0; // H: the window's height
    int kalenterinLeveys = 0;
    int kalenterinKorkeus = 0;
    int vaadittavaKorkeus = 0; // the block's required height
    int lohkonYla = 0; // the block's top
};

// What it sets; a part left empty stays as it was.
struct Tulos {
    int kalenterinKorkeus = 0;
    int lohkonKorkeus = 0;
    std::optional<int> korkeus; // the window's height
    std::optional<int> lohkonYla;
    bool toinenKierros = false; // another pass of the own fit is wanted
};

// The fit for other windows (SaadaNimipaivakentanKorkeus): keeps the window's width and shares
// its present height between the calendar and the block in proportion to the calendar's height
// and the block's required height, corrects the calendar's proportion and the window's height
// by small amounts and realigns the block. None when both heights are 0 (no share to take).
[[nodiscard]] std::optional<Tulos> jaa(const Syote &s);

} // namespace korkeussovitus
