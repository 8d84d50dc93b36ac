#pragma once

class QTimer;
class tekstikangas;

// What the info banner's editor needs of a window that shows the banner (the week calendar
// window): its banner, the timer that scrolls it, the banner strip's visibility and the desktop
// picture made from the window. The editor finds such windows among the open windows.
class InfotekstinIsanta
{
public:
    virtual ~InfotekstinIsanta() = default;

    [[nodiscard]] virtual tekstikangas *infotekstikentta() = 0;
    // Ticks move the banner's text; the editor starts, stops and times it.
    [[nodiscard]] virtual QTimer *InfoTekstiTimer() = 0;
    // Shows (true) or hides the banner strip.
    virtual void InfoKentalleTila(bool nayta) = 0;
    // Makes the desktop picture from the window (false: from the page it shows).
    virtual void TeeKalenteriIkkunastaTyopoytakuva(bool kaikki) = 0;
};
