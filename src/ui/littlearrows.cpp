/*
 * Draws a two-part button and turns a left press into Up or Down at once, on the press and not on
 * the release. m_painettu carries the held half from the press to the painting, and the release
 * clears it; both changes call update() so that the shading follows. Each press gives one step, as
 * no timer repeats it.
 */
#include "littlearrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

LittleArrows::LittleArrows(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

LittleArrows::~LittleArrows() = default;

QSize LittleArrows::sizeHint() const
{
    return {13, 23};
}

void LittleArrows::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps it sharp and
    // inside the widget.
    const QRectF kehys = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal puoli = height() / 2.0;
    const QPalette &paletti = palette();

    QPainterPath ulko;
    ulko.addRoundedRect(kehys, 3, 3);
    p.fillPath(ulko, paletti.color(QPalette::Button));
    if (m_painettu != 0) {
        const QRectF puolikas = m_painettu > 0 ? QRectF(kehys.left(), kehys.top(), kehys.width(), puoli - kehys.top())
                                               : QRectF(kehys.left(), puoli, kehys.width(), kehys.bottom() - puoli);
        p.save();
        // Without the clip the shaded half would show square corners outside the rounded frame.
        p.setClipPath(ulko);
        p.fillRect(puolikas, paletti.color(QPalette::Mid));
        p.restore();
    }
    p.setPen(QPen(paletti.color(QPalette::Mid), 1));
    p.drawPath(ulko);
    p.drawLine(QPointF(kehys.left() + 2, puoli), QPointF(kehys.right() - 2, puoli));

    // Two small triangles, pointing up and down.
    const qreal keski = width() / 2.0;
    // The triangles shrink with a narrow widget: the half-width is 3 at a width of 13 and 2 at a
    // width of 8.
    const qreal leveys = std::min<qreal>(3.0, width() / 2.0 - 2);
    const qreal korkeus = std::min<qreal>(3.0, puoli / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? paletti.color(QPalette::ButtonText) : paletti.color(QPalette::Disabled, QPalette::ButtonText));
    const qreal ylaKeski = puoli / 2.0 + 0.5;
    const qreal alaKeski = puoli + puoli / 2.0 - 0.5;
    const QPointF ylos[] = {{keski - leveys, ylaKeski + korkeus / 2}, {keski + leveys, ylaKeski + korkeus / 2}, {keski, ylaKeski - korkeus / 2}};
    const QPointF alas[] = {{keski - leveys, alaKeski - korkeus / 2}, {keski + leveys, alaKeski - korkeus / 2}, {keski, alaKeski + korkeus / 2}};
    p.drawPolygon(ylos, 3);
    p.drawPolygon(alas, 3);
}

void LittleArrows::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press exactly at the middle counts as the lower half.
    const bool ylhaalla = event->position().y() < height() / 2.0;
    m_painettu = ylhaalla ? 1 : -1;
    update();
    if (ylhaalla) {
        Q_EMIT Up(event->modifiers());
    } else {
        Q_EMIT Down(event->modifiers());
    }
}

void LittleArrows::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_painettu != 0) {
        m_painettu = 0;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

#include "moc_littlearrows.cpp"
