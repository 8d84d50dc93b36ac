#include "kuunvaihekuva.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kuunvaihekuva
{

namespace
{
// A digit is about 0.72 of the text size in the sans-serif fonts the calendars use.
constexpr double numeronKorkeus = 0.72;
} // namespace

QString emoji(int vaihe)
{
    switch (vaihe) {
    case 1:
        return QStringLiteral("🌚");
    case 2:
        return QStringLiteral("🌛");
    case 3:
        return QStringLiteral("🌝");
    case 4:
        return QStringLiteral("🌜");
    default:
        return {};
    }
}

double koko(double tekstinKoko)
{
    return tekstinKoko * numeronKorkeus;
}

void piirra(QPainter &painter, int vaihe, double x, double y, double koko, const QColor &vari)
{
    if (vaihe < 1 || vaihe > 4 || koko <= 0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double viiva = std::max(1.0, koko / 12.0);
    // The outline is stroked inside the square so the glyph keeps its size.
    const QRectF kiekko(x + viiva / 2, y - koko + viiva / 2, koko - viiva, koko - viiva);

    painter.setPen(Qt::NoPen);
    painter.setBrush(vari);
    switch (vaihe) {
    case 1:
        painter.drawEllipse(kiekko);
        break;
    case 2:
        // Angles in sixteenths of a degree, counter-clockwise from three o'clock: the left half.
        painter.drawChord(kiekko, 90 * 16, 180 * 16);
        break;
    case 4:
        painter.drawChord(kiekko, -90 * 16, 180 * 16);
        break;
    default:
        break;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(vari, viiva));
    painter.drawEllipse(kiekko);
    painter.restore();
}

} // namespace kuunvaihekuva
