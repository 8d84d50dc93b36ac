#pragma once

#include <QImage>
#include <QString>

// PDF documents read as pictures.
namespace platform::pdf
{

// The largest picture a page renders to, in pixels; a larger page renders at the lower
// resolution that fits.
inline constexpr qint64 largestPicture = 100'000'000;

// What reading page 1 of a document gave: a file that does not open as a PDF document is told
// apart from a document whose page 1 cannot be rendered (it has none, or it is smaller than a
// pixel), as the user is told differently of each.
struct FirstPage {
    bool opened = false;
    QImage picture; // null when it could not be had
};

// Page 1 of the document rendered at `pixelsPerPoint` pixels per point of its page box, each side
// truncated, on white, in memory.
[[nodiscard]] FirstPage firstPage(const QString &path, double pixelsPerPoint = 4, qint64 maxPixels = largestPicture);

} // namespace platform::pdf
