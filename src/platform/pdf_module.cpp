#include "platform/pdf_p.h"

#include <QPainter>
#include <QPdfDocument>

#include <cmath>

extern "C" Q_DECL_EXPORT platform::pdf::FirstPage orvelia_pdf_first_page(QIODevice *source, double pixelsPerPoint, qint64 maxPixels)
{
    QPdfDocument document;
    // A file's device is read at once, not as a download.
    document.load(source);
    if (document.status() != QPdfDocument::Status::Ready) {
        return {};
    }
    // Opened; without a page 1 there is nothing to render.
    if (document.pageCount() < 1) {
        return {true, {}};
    }
    const QSizeF points = document.pagePointSize(0);
    double scale = pixelsPerPoint;
    double width = points.width() * scale;
    double height = points.height() * scale;
    if (width * height > double(maxPixels)) {
        scale *= std::sqrt(double(maxPixels) / (width * height));
        width = points.width() * scale;
        height = points.height() * scale;
    }
    const QSize size {int(width), int(height)};
    if (size.width() < 1 || size.height() < 1) {
        return {true, {}};
    }
    QImage image = document.render(0, size);
    if (image.isNull()) {
        return {true, {}};
    }
    // Areas the page leaves unpainted come out transparent; paper is white.
    QImage paper(image.size(), QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        painter.drawImage(0, 0, image);
    }
    return {true, paper};
}
