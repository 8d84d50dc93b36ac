#include "ui/canvassmartsplitterdebugger.h"

#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/window.h"
#include "ui/controlmodel_p.h"
#include "ui/smartsplitter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace
{
// The opacity of a mark: the mask greys of lines (0x444444) and label boxes (0x222222).
constexpr int lineAlpha = 0xFF - 0x44;
constexpr int boxAlpha = 0xFF - 0x22;
const QColor splitterColor(0, 150, 0);
const QColor offsetColor(0, 0, 150);
const QColor controlColor(200, 0, 0);

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QFont labelFont()
{
    return platform::painting::pixelFont(u"Geneva"_s, 9, true);
}
} // namespace

CanvasSmartSplitterDebugger::CanvasSmartSplitterDebugger(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

CanvasSmartSplitterDebugger::~CanvasSmartSplitterDebugger() = default;

QRect CanvasSmartSplitterDebugger::drawnRegion() const
{
    if (maxXdrawn <= minXdrawn || maxYdrawn <= minYdrawn) {
        return {};
    }
    return QRect(minXdrawn, minYdrawn, maxXdrawn - minXdrawn, maxYdrawn - minYdrawn);
}

void CanvasSmartSplitterDebugger::handleOpen()
{
    // Locked to all four sides of the window, in front of every other control.
    QWidget *top = controlmodel::root(this);
    if (auto *w = qobject_cast<platform::Window *>(window()); w && parentWidget() == w->content()) {
        w->place(this, QRect(QPoint(0, 0), top->size()), platform::anchorAll);
    } else if (parentWidget()) {
        setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
        parentWidget()->installEventFilter(this);
    }
    raise();
    boxHeight = 11;
}

void CanvasSmartSplitterDebugger::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!opened) {
        opened = true;
        handleOpen();
    }
}

bool CanvasSmartSplitterDebugger::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
    }
    return QWidget::eventFilter(watched, event);
}

bool CanvasSmartSplitterDebugger::createP()
{
    if (debug && p.isNull()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize();
        if (!size.isEmpty()) {
            p = QImage(size, QImage::Format_ARGB32_Premultiplied);
        }
        if (p.isNull()) {
            if (!alreadyWarned) {
                platform::dialogs::messageBox(u"CanvasSmartSplitterDebugger can not be initialized.   Not enough available memory."_s, this);
            }
            alreadyWarned = true;
        } else {
            p.fill(Qt::transparent);
        }
    }
    return p.isNull();
}

void CanvasSmartSplitterDebugger::clearP()
{
    if (createP()) {
        return;
    }
    QPainter g(&p);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(0, 0, width(), height(), Qt::transparent);
    minXdrawn = width();
    minYdrawn = height();
    maxXdrawn = 0;
    maxYdrawn = 0;
}

void CanvasSmartSplitterDebugger::drawLine(int x1, int y1, int x2, int y2)
{
    QPainter g(&p);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.setPen(QPen(withAlpha(currentColor, lineAlpha), 2, Qt::SolidLine, Qt::SquareCap));
    // The pen hangs down and to the right of the points.
    g.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void CanvasSmartSplitterDebugger::drawRect(int x, int y, int w, int h)
{
    QPainter g(&p);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor c = withAlpha(currentColor, lineAlpha);
    // A two-pixel outline inside the rectangle.
    if (w > 0 && h > 0) {
        g.fillRect(x, y, w, std::min(2, h), c);
        g.fillRect(x, y + h - std::min(2, h), w, std::min(2, h), c);
        g.fillRect(x, y, std::min(2, w), h, c);
        g.fillRect(x + w - std::min(2, w), y, std::min(2, w), h, c);
    }
    minXdrawn = std::min(minXdrawn, x);
    minYdrawn = std::min(minYdrawn, y);
    maxXdrawn = std::max(maxXdrawn, x + w);
    maxYdrawn = std::max(maxYdrawn, y + h);
}

void CanvasSmartSplitterDebugger::drawBox(QWidget *control)
{
    const QRect r = controlmodel::rect(control);
    drawRect(r.left(), r.top(), r.width(), r.height());
    if (!controlmodel::visible(control)) {
        drawX(control);
    }
}

void CanvasSmartSplitterDebugger::drawX(QWidget *control)
{
    const QRect r = controlmodel::rect(control);
    const int l = r.left();
    const int t = r.top();
    drawLine(l, t, l + r.width() - 2, t + r.height() - 2);
    drawLine(l, t + r.height() - 2, l + r.width() - 2, t);
}

void CanvasSmartSplitterDebugger::drawBoxedString(const QString &text, int x, int y, int align)
{
    const QFont font = labelFont();
    const int bw = int(platform::painting::textWidth(font, text) + 2);
    if (align == 1) {
        x = int(x - bw / 2.0);
    } else if (align == 2) {
        x = x - bw;
    }
    QPainter g(&p);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(x, y, bw, boxHeight, withAlpha(currentColor, boxAlpha));
    // The text takes the opacity of its box.
    g.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    g.setFont(font);
    g.setPen(QColor::fromHsvF(0, 0, 0.94));
    platform::painting::drawText(g, text, x + 1, y + 9);
}

void CanvasSmartSplitterDebugger::markControl(QWidget *control)
{
    if (p.isNull() || !control) {
        return;
    }
    currentColor = controlColor;
    drawBox(control);
}

void CanvasSmartSplitterDebugger::markSplitter(SmartSplitter *splitter, int minLimit, int maxLimit, bool vertical)
{
    if (p.isNull() || !splitter) {
        return;
    }
    currentColor = splitterColor;
    drawBox(splitter);
    const QRect r = controlmodel::rect(splitter);
    const int L = r.left();
    const int T = r.top();
    const int W = r.width();
    const int H = r.height();
    const int mo = splitter->MinLimitOffset;
    const int xo = splitter->MaxLimitOffset;
    const int bh = boxHeight;
    const QString minOffset = u"minLOffset="_s + QString::number(mo);
    const QString maxOffset = u"maxLOffset="_s + QString::number(xo);
    const QString minText = u"minLimit="_s + QString::number(minLimit);
    const QString maxText = u"maxLimit="_s + QString::number(maxLimit);
    if (vertical) {
        currentColor = offsetColor;
        drawLine(minLimit + mo, T, minLimit + mo, T + H - 2);
        drawBoxedString(minOffset, minLimit + mo, int(H / 2.0 + T - bh), 0);
        drawLine(maxLimit - xo, T, maxLimit - xo, T + H - 2);
        drawBoxedString(maxOffset, maxLimit - xo, int(H / 2.0 + T), 2);
        currentColor = splitterColor;
        drawRect(minLimit, T, maxLimit - minLimit, H);
        drawLine(minLimit + 20, T, maxLimit - 22, T + H - 2);
        drawBoxedString(minText, minLimit, T, 0);
        drawBoxedString(maxText, maxLimit, T + H - bh, 2);
    } else {
        currentColor = offsetColor;
        drawLine(L, minLimit + mo, L + W - 2, minLimit + mo);
        drawBoxedString(minOffset, int(W / 2.0 + L), minLimit + mo, 1);
        drawLine(L, maxLimit - xo, L + W - 2, maxLimit - xo);
        drawBoxedString(maxOffset, int(W / 2.0 + L), maxLimit - xo - bh + 2, 1);
        currentColor = splitterColor;
        drawRect(L, minLimit, W, maxLimit - minLimit);
        drawLine(L + 20, minLimit, L + W - 22, maxLimit - 2);
        drawBoxedString(minText, L, minLimit, 0);
        drawBoxedString(maxText, L + W, maxLimit - bh, 2);
    }
}

void CanvasSmartSplitterDebugger::paintEvent(QPaintEvent *)
{
    if (debug && !p.isNull()) {
        const QRect region = drawnRegion();
        if (!region.isEmpty()) {
            QPainter g(this);
            g.drawImage(region, p, region);
        }
    }
    if (width() != lastWidth || height() != lastHeight) {
        clearP();
    }
    lastWidth = width();
    lastHeight = height();
}
