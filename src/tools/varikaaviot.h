#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// The fixed colour schemes offered by the big-number displays' context menus, shared by every
// big-number window and the series timer's large display. The chosen pair becomes the program's
// big-number colours (App::isoNumeroKangasTekstiVari, App::isoNumeroKangasTaustaVari).
namespace varikaaviot
{

struct Kaavio {
    const char16_t *avain; // catalog key of the menu caption
    QColor teksti;
    QColor tausta;
};

// The schemes in the menu's order, after "Vastavärit" and a separator.
[[nodiscard]] const std::array<Kaavio, 11> &kaaviot();

// The scheme whose caption, in the current language, is `kuvateksti`; none for any other text,
// "Vastavärit" included.
[[nodiscard]] std::optional<Kaavio> kaavioKuvatekstilla(const QString &kuvateksti);

// The key of the menu's first item, which swaps the shown colours.
inline constexpr const char16_t *vastavaritAvain = u"globaalitTermit.Vastavarit";

} // namespace varikaaviot
