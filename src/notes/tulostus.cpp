#include "tulostus.h"

#include "platform/painting.h"
#include "platform/printing.h"
#include "platform/textarea.h"

#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

void tulostaDokumentit(QPrinter &tulostin, qsizetype maara, const std::function<void(qsizetype, QTextDocument &)> &valmista)
{
    // One inch less 36 dots from each edge of the printable area.
    const QRect alue = platform::printing::pageRectDots(tulostin);
    const int tarkkuus = tulostin.resolution();
    const QRectF lohko(tarkkuus - 36, tarkkuus - 36, alue.width() - 2 * tarkkuus + 72, alue.height() - 2 * tarkkuus + 72);
    // The text is laid out in units of 1/72 inch, the program's points.
    const double kerroin = platform::printing::units(tulostin);
    const QSizeF sivu(lohko.width() / kerroin, lohko.height() / kerroin);

    QPainter p;
    if (!p.begin(&tulostin)) {
        return;
    }
    for (qsizetype n = 0; n < maara; ++n) {
        // Each in a document of its own, laid out once, when it is whole: a document laid out
        // already lays out again every piece that its filling and its readying for paper change.
        platform::TextDocument tulostusvarasto;
        tulostusvarasto.setDocumentMargin(0);
        valmista(n, tulostusvarasto);
        platform::painting::readyForPaper(tulostusvarasto);
        tulostusvarasto.setPageSize(sivu);
        const int sivuja = std::max(1, tulostusvarasto.pageCount());
        for (int s = 0; s < sivuja; ++s) {
            if (n > 0 || s > 0) {
                tulostin.newPage();
            }
            p.save();
            p.translate(lohko.topLeft());
            p.scale(kerroin, kerroin);
            const QRectF nakyva(0, s * sivu.height(), sivu.width(), sivu.height());
            p.translate(0, -nakyva.top());
            p.setClipRect(nakyva);
            platform::painting::drawDocument(p, tulostusvarasto, nakyva);
            p.restore();
        }
    }
    p.end();
}
