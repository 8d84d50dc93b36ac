#include "piirtoalusta.h"

#include "kuunvaihekuva.h"
#include "platform/painting.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace
{

// A filled ellipse or rounded rectangle of one size, colour and place within a pixel, drawn
// once: a year's small month calendars mark hundreds of days with the same ellipse, and a week's
// event boxes of one length are alike. Outlines are not kept: where a smoothed outline passes
// twice over a pixel, one placed again would not blend as the outline drawn itself does.
struct Muoto {
    enum Laji { Soikio, Laatikko } laji;
    double leveys;
    double korkeus;
    double x;
    double y;
    double kulmanLeveys;
    double kulmanKorkeus;
    bool operator==(const Muoto &) const = default;
};

struct Valmis {
    Muoto muoto;
    QRgb vari;
    bool operator==(const Valmis &) const = default;
};

size_t qHash(const Valmis &v, size_t siemen = 0)
{
    const Muoto &m = v.muoto;
    return qHashMulti(siemen, int(m.laji), m.leveys, m.korkeus, m.x, m.y, m.kulmanLeveys, m.kulmanKorkeus, v.vari);
}

// Fills the shape in the colour, smoothed.
void piirraMuoto(QPainter &painter, const QColor &vari, const Muoto &m)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF alue(m.x, m.y, m.leveys, m.korkeus);
    painter.setPen(Qt::NoPen);
    painter.setBrush(vari);
    if (m.laji == Muoto::Soikio) {
        painter.drawEllipse(alue);
    } else {
        painter.drawRoundedRect(alue, m.kulmanLeveys / 2, m.kulmanKorkeus / 2);
    }
}

// The shape drawn with the place's whole pixels left out.
QImage piirraKuvaksi(const Valmis &v)
{
    const Muoto &m = v.muoto;
    QImage kuva(int(std::ceil(m.x + m.leveys)) + 1, int(std::ceil(m.y + m.korkeus)) + 1, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    QPainter p(&kuva);
    piirraMuoto(p, QColor::fromRgba(v.vari), m);
    p.end();
    return kuva;
}

// Each painting thread keeps its own; a few sizes and colours at a time, at most some 16 MB.
QImage valmisKuva(const Valmis &v)
{
    struct Valmiit {
        QHash<Valmis, QImage> kuvat;
        qint64 pikseleita = 0;
    };
    thread_local Valmiit valmiit;
    if (const auto loydetty = valmiit.kuvat.constFind(v); loydetty != valmiit.kuvat.cend()) {
        return *loydetty;
    }
    QImage kuva = piirraKuvaksi(v);
    const qint64 koko = qint64(kuva.width()) * kuva.height();
    if (valmiit.kuvat.size() >= 512 || valmiit.pikseleita + koko > 4 * 1024 * 1024) {
        valmiit.kuvat.clear();
        valmiit.pikseleita = 0;
    }
    valmiit.kuvat.insert(v, kuva);
    valmiit.pikseleita += koko;
    return kuva;
}

// Draws the shape in the colour: from one drawn before where the painter's pixels are the
// canvas's own, or itself. A print, a scaled or turned painter and a screen of several device
// pixels a point draw it themselves.
void piirra(QPainter &painter, const QColor &vari, Muoto muoto)
{
    if (!platform::painting::copiesWholePixels(painter) || painter.device()->devicePixelRatio() != 1 || !(muoto.leveys > 0) || !(muoto.korkeus > 0)
        || muoto.leveys > 1024 || muoto.korkeus > 1024 || !std::isfinite(muoto.x) || !std::isfinite(muoto.y)) {
        painter.save();
        piirraMuoto(painter, vari, muoto);
        painter.restore();
        return;
    }
    const double vasen = std::floor(muoto.x);
    const double yla = std::floor(muoto.y);
    muoto.x -= vasen;
    muoto.y -= yla;
    painter.drawImage(QPointF(vasen, yla), valmisKuva({muoto, vari.rgba()}));
}

} // namespace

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
        m_korkeusVanha = true;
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
    piirra(m_painter, m_vari, {Muoto::Laatikko, leveys, korkeus, x, y, kulmanLeveys, kulmanKorkeus});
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

void Piirtoalusta::fillOval(double x, double y, double leveys, double korkeus)
{
    piirra(m_painter, m_vari, {Muoto::Soikio, leveys, korkeus, x, y, 0, 0});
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
    const QFont &f = font();
    if (m_korkeusVanha) {
        m_rivinKorkeus = platform::painting::textHeight(f);
        m_korkeusVanha = false;
    }
    return m_rivinKorkeus;
}
