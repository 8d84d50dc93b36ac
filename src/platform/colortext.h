#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace platform
{

// The program's text of a colour: "&h" and six hexadecimal digits RRGGBB (orange is &hFF8000).
[[nodiscard]] QString colorToText(const QColor &color);

// Reads "&hRRGGBB", and also the older "&hAARRGGBB" where AA is the transparency (00 opaque).
// A leading "#" is taken like "&h". Anything else gives no colour.
[[nodiscard]] std::optional<QColor> colorFromText(QStringView text);

} // namespace platform
