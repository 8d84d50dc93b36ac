#pragma once

// What the info banner's editor needs of a week window when it closes: the desktop picture made
// from the window. The banner itself follows App::settingsChanged. The editor finds such windows
// among the open windows.
class InfotekstinIsanta
{
public:
    virtual ~InfotekstinIsanta() = default;

    // Makes the desktop picture from the window (false: from the page it shows).
    virtual void TeeKalenteriIkkunastaTyopoytakuva(bool kaikki) = 0;
};
