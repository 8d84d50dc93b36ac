#pragma once

#include <QImage>
#include <QString>

#include <optional>

// PDF documents read as pictures.
namespace platform::pdf
{

// The largest picture a page renders to, in pixels; a larger page renders at the lower
// resolution that fits.
inline constexpr qint64 largestPicture = 100'000'000;

// Page 1 of the document rendered at `pixelsPerPoint` pixels per point of its page box, each side
// truncated, on white, in memory. None when the file is no readable PDF document or the page
// cannot be rendered.
[[nodiscard]] std::optional<QImage> firstPage(const QString &path, double pixelsPerPoint = 4, qint64 maxPixels = largestPicture);

} // namespace platform::pdf
