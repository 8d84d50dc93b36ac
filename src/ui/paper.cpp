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

void apply(QWidget *widget, bool dark, bool ownFill)
{
    if (dark) {
        QPalette onPaper;
        onPaper.setColor(QPalette::Window, colour);
        onPaper.setColor(QPalette::WindowText, Qt::black);
        widget->setPalette(onPaper);
        widget->setAutoFillBackground(true);
    } else {
        // An empty palette sets no role: every one is the parent's again.
        widget->setPalette(QPalette());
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
    const bool ownFill = widget->autoFillBackground();
    // The watcher lives and goes with the widget.
    auto *watcher = new pictures::DarkModeWatcher(widget);
    QObject::connect(watcher, &pictures::DarkModeWatcher::darkModeChanged, widget, [widget, ownFill](bool dark) {
        apply(widget, dark, ownFill);
    });
    if (watcher->darkMode()) {
        apply(widget, true, ownFill);
    }
}

} // namespace paper
