#pragma once

// What an hour grid needs of the window that holds it (the week calendar window): the one flag
// that an event pop-over of one of its grids is open, and the closing of all pop-overs. The
// scrolling requests come as the grid's signals SiirraYlos and SiirraAlas.
class PaivaTapahtumaIsanta
{
public:
    PaivaTapahtumaIsanta();
    virtual ~PaivaTapahtumaIsanta();

    PaivaTapahtumaIsanta(const PaivaTapahtumaIsanta &) = delete;
    PaivaTapahtumaIsanta &operator=(const PaivaTapahtumaIsanta &) = delete;

    // An event pop-over of one of the window's hour grids is open: the next press in any of
    // them only closes the pop-overs.
    bool NuoliIkkunaOnAuki = false;

    // While the flag is set: closes the pop-over of every hour grid of every open window and
    // clears the flag. Does nothing while it is clear.
    virtual void SuljeNuoliIkkunat();
};
