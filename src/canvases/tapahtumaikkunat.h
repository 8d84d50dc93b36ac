#pragma once

#include <QStringList>

#include <optional>

// What the calendars ask of the event windows above them, which take these roles: the grids and
// month canvases know the roles, not the windows.

// The day-events window: its being open makes a drop on a day bring it to that day.
class PaivanTapahtumatNakyma
{
public:
    virtual ~PaivanTapahtumatNakyma();
};

// The day-entry window: an hour grid's schedule command points it at the clicked hour.
class TapahtumanSyotto
{
public:
    // Selects the event that starts at the hour (`alku`: its start and text as the list shows
    // them), or, for an hour with none, writes the hour into the start field; a negative hour
    // (no hour clicked) writes nothing.
    virtual void osoitaTunti(qint64 tunti, const std::optional<QStringList> &alku) = 0;

    // The day-entry window while one is in use, else null.
    [[nodiscard]] static TapahtumanSyotto *avoin();

protected:
    TapahtumanSyotto() = default;
    virtual ~TapahtumanSyotto();
    TapahtumanSyotto(const TapahtumanSyotto &) = delete;
    TapahtumanSyotto &operator=(const TapahtumanSyotto &) = delete;

    // The window in use from now on; null when it closes.
    static void asetaAvoin(TapahtumanSyotto *syotto);
};
