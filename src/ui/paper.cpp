#include "ui/paper.h"

#include "ui/darkmodewatcher.h"
#include "ui/pictures.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace paper
{

namespace
{

// `own` is the palette the widget had of its own, whose colours stay; `ownFill` whether it filled
// its background.
void apply(QWidget *widget, bool dark, const QPalette &own, bool ownFill)
{
    if (dark) {
        QPalette onPaper = own;
        onPaper.setColor(QPalette::Window, colour);
        if (!own.isBrushSet(QPalette::Active, QPalette::WindowText)) {
            onPaper.setColor(QPalette::WindowText, Qt::black);
        }
        widget->setPalette(onPaper);
        widget->setAutoFillBackground(true);
    } else {
        widget->setPalette(own);
        widget->setAutoFillBackground(ownFill);
    }
}

} // namespace

void spreadUnder(QPainter &p, const QRectF &area, const QColor &sheet)
{
    if (pictures::isDarkMode()) {
        p.fillRect(area, sheet);
    }
}

void keepOnPaper(QWidget *widget)
{
    // An empty palette sets no role: every one is the parent's.
    const QPalette own = widget->testAttribute(Qt::WA_SetPalette) ? widget->palette() : QPalette();
    const bool ownFill = widget->autoFillBackground();
    // The watcher lives and goes with the widget.
    auto *watcher = new pictures::DarkModeWatcher(widget);
    QObject::connect(watcher, &pictures::DarkModeWatcher::darkModeChanged, widget, [widget, own, ownFill](bool dark) {
        apply(widget, dark, own, ownFill);
    });
    if (watcher->darkMode()) {
        apply(widget, true, own, ownFill);
    }
}

} // namespace paper
