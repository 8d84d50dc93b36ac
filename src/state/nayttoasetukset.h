#pragma once

#include <QString>

#include <array>

class App;

// The settings that decide what the calendar views show of the almanac and the daily events, their
// colours apart: name days, sunrise lines, moon phases, which events and how. App::settingsChanged
// also comes for colours and for every keystroke in the banner's editor, so a view keeps the values
// it last showed and marks its days again only when they differ.
struct Nayttoasetukset {
    std::array<bool, 3> nimipaivatPaivyrissa {};
    std::array<bool, 3> nimipaivatViikkokalenterissa {};
    std::array<bool, 2> auringonnousu {};
    qint64 paikkakunta = 0;
    qint64 nimipaivaryhmienVali = 0;
    bool paivittaisetPaivyriin = false;
    bool paivittaisetViikkokalenteriin = false;
    bool vanhatViestit = false;
    bool vanhatTapahtumat = false;
    bool vanhatMerkinnatKuukausissa = false;
    bool selitykset = false;
    bool kuunVaiheet = false;
    bool harmaaKuu = false;
    bool lyhyetTunnit = false;
    QString tehtavamerkki;

    bool operator==(const Nayttoasetukset &) const = default;
};

// The values that `app` holds now.
[[nodiscard]] Nayttoasetukset nayttoasetukset(const App &app);
