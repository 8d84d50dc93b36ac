#include "piirtoalusta.h"

#include "kuunvaihekuva.h"
#include "platform/painting.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

Piirtoalusta::Piirtoalusta(QPainter &painter)
    : m_painter(painter)
{
    // Text and ellipses smooth; rectangles and lines fall on whole pixels so that grid lines stay sharp.
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

Piirtoalusta::~Piirtoalusta() = default;

void Piirtoalusta::asetaVari(const QColor &vari)
{
    m_vari = vari;
}

void Piirtoalusta::asetaFontti(const QString &fontti)
{
    if (fontti != m_fontti) {
        m_fontti = fontti;
        m_fonttiVanha = true;
    }
}

void Piirtoalusta::asetaKoko(double koko)
{
    if (koko != m_koko) {
        m_koko = koko;
        m_fonttiVanha = true;
    }
}

void Piirtoalusta::asetaLihavoitu(bool lihavoitu)
{
    if (lihavoitu != m_lihavoitu) {
        m_lihavoitu = lihavoitu;
        m_fonttiVanha = true;
    }
}

void Piirtoalusta::asetaKursiivi(bool kursiivi)
{
    if (kursiivi != m_kursiivi) {
        m_kursiivi = kursiivi;
        m_fonttiVanha = true;
    }
}

void Piirtoalusta::asetaKynanKoko(double koko)
{
    m_kynanKoko = koko;
}

const QFont &Piirtoalusta::font() const
{
    if (m_fonttiVanha) {
        m_font = platform::painting::pixelFont(m_fontti, m_koko, m_lihavoitu, m_kursiivi);
        m_fonttiVanha = false;
    }
    return m_font;
}

void Piirtoalusta::fillRect(double x, double y, double leveys, double korkeus)
{
    m_painter.fillRect(QRectF(x, y, leveys, korkeus), m_vari);
}

void Piirtoalusta::clearRect(double x, double y, double leveys, double korkeus)
{
    const QRectF alue(x, y, leveys, korkeus);
    if (m_painter.device() && m_painter.device()->devType() == QInternal::Image) {
        m_painter.save();
        m_painter.setCompositionMode(QPainter::CompositionMode_Clear);
        m_painter.fillRect(alue, Qt::transparent);
        m_painter.restore();
        return;
    }
    m_painter.eraseRect(alue);
}

void Piirtoalusta::fillRoundRect(double x, double y, double leveys, double korkeus, double kulmanLeveys, double kulmanKorkeus)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_vari);
    m_painter.drawRoundedRect(QRectF(x, y, leveys, korkeus), kulmanLeveys / 2, kulmanKorkeus / 2);
    m_painter.restore();
}

void Piirtoalusta::drawRoundRect(double x, double y, double leveys, double korkeus, double kulmanLeveys, double kulmanKorkeus)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(QPen(m_vari, m_kynanKoko));
    m_painter.setBrush(Qt::NoBrush);
    // The pen runs inside the rectangle, as a frame of that width does.
    const double puolet = m_kynanKoko / 2;
    m_painter.drawRoundedRect(QRectF(x + puolet, y + puolet, leveys - m_kynanKoko, korkeus - m_kynanKoko), kulmanLeveys / 2, kulmanKorkeus / 2);
    m_painter.restore();
}

void Piirtoalusta::fillPolygon(const QPolygonF &monikulmio)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_vari);
    m_painter.drawPolygon(monikulmio);
    m_painter.restore();
}

void Piirtoalusta::drawPicture(const QImage &kuva, double x, double y, double leveys, double korkeus)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(QRectF(x, y, leveys, korkeus), kuva);
    m_painter.restore();
}

namespace
{

// A filled ellipse of one size, colour and place within a pixel, drawn once: a year's small
// month calendars mark hundreds of days with the same one.
struct Soikio {
    double leveys;
    double korkeus;
    double x; // within the pixel, 0 <= x < 1
    double y;
    QRgb vari;
    bool operator==(const Soikio &) const = default;
};

size_t qHash(const Soikio &s, size_t siemen = 0)
{
    return qHashMulti(siemen, s.leveys, s.korkeus, s.x, s.y, s.vari);
}

// Each painting thread keeps its own; a few sizes and colours at a time.
QImage valmisSoikio(const Soikio &s)
{
    thread_local QHash<Soikio, QImage> valmiit;
    if (const auto loydetty = valmiit.constFind(s); loydetty != valmiit.cend()) {
        return *loydetty;
    }
    if (valmiit.size() >= 512) {
        valmiit.clear();
    }
    QImage kuva(int(std::ceil(s.x + s.leveys)) + 1, int(std::ceil(s.y + s.korkeus)) + 1, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    QPainter p(&kuva);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(s.vari));
    p.drawEllipse(QRectF(s.x, s.y, s.leveys, s.korkeus));
    p.end();
    valmiit.insert(s, kuva);
    return kuva;
}

} // namespace

bool Piirtoalusta::piirraValmisSoikio(double x, double y, double leveys, double korkeus)
{
    // Only onto pixels one to one with the canvas: a print, a scaled or turned painter and a
    // screen of several device pixels a point draw the ellipse itself.
    if (!platform::painting::copiesWholePixels(m_painter) || m_painter.device()->devicePixelRatio() != 1 || !(leveys > 0) || !(korkeus > 0) || leveys > 256
        || korkeus > 256) {
        return false;
    }
    const double vasen = std::floor(x);
    const double yla = std::floor(y);
    m_painter.drawImage(QPointF(vasen, yla), valmisSoikio({leveys, korkeus, x - vasen, y - yla, m_vari.rgba()}));
    return true;
}

void Piirtoalusta::fillOval(double x, double y, double leveys, double korkeus)
{
    if (piirraValmisSoikio(x, y, leveys, korkeus)) {
        return;
    }
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_vari);
    m_painter.drawEllipse(QRectF(x, y, leveys, korkeus));
    m_painter.restore();
}

void Piirtoalusta::drawOval(double x, double y, double leveys, double korkeus)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(QPen(m_vari, m_kynanKoko));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(QRectF(x, y, leveys, korkeus));
    m_painter.restore();
}

void Piirtoalusta::drawRotatedPicture(const QImage &kuva, double x, double y, double mittakaava, double kulma)
{
    if (kuva.isNull()) {
        return;
    }
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.translate(x, y);
    m_painter.rotate(qRadiansToDegrees(kulma));
    m_painter.scale(mittakaava, mittakaava);
    // In points: a picture drawn for a sharper screen has more pixels than points.
    const QSizeF koko = kuva.deviceIndependentSize();
    m_painter.drawImage(QRectF(QPointF(-koko.width() / 2, -koko.height() / 2), koko), kuva);
    m_painter.restore();
}

void Piirtoalusta::drawLine(double x1, double y1, double x2, double y2)
{
    m_painter.setPen(QPen(m_vari, 1));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Piirtoalusta::drawString(const QString &teksti, double x, double y)
{
    m_painter.setPen(m_vari);
    m_painter.setFont(font());
    platform::painting::drawText(m_painter, teksti, x, y);
}

void Piirtoalusta::drawCondensedString(const QString &teksti, double x, double y, double leveys)
{
    m_painter.setPen(m_vari);
    m_painter.setFont(font());
    platform::painting::drawCondensedText(m_painter, teksti, x, y, leveys);
}

void Piirtoalusta::drawMoonPhase(int vaihe, double x, double y)
{
    kuunvaihekuva::piirra(m_painter, vaihe, x, y, kuunvaihekuva::koko(m_koko), m_vari);
}

double Piirtoalusta::stringWidth(const QString &teksti) const
{
    return platform::painting::textWidth(font(), teksti);
}

double Piirtoalusta::stringHeight(const QString &teksti) const
{
    Q_UNUSED(teksti);
    return platform::painting::textHeight(font());
}
