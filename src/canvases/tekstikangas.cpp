/*
 * Paints the banner from stored values. The setters only store; paintEvent fills the background,
 * measures the text, keeps that width for annaTekstinpituus and asks tekstinPaikka where to draw.
 * The kept width therefore belongs to the previous text or font until the next paint.
 */
#include "tekstikangas.h"

#include "platform/painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
// Sizes beyond this are no banner text; the bound keeps the font's pixel size an int.
constexpr qint64 suurinKoko = 4096;

QFont bannerinFontti(const QString &fontti, qint64 koko)
{
    if (koko > 0) {
        return platform::painting::pixelFont(fontti, double(std::min(koko, suurinKoko)));
    }
    // No size is set here, so Qt's default stands, and an empty family name leaves the default
    // family too.
    QFont f;
    if (!fontti.isEmpty()) {
        f.setFamily(platform::painting::standInFamily(fontti));
    }
    return f;
}
} // namespace

tekstikangas::tekstikangas(QWidget *parent)
    : QWidget(parent)
{
    kaytaLiittymaa();
}

QString tekstikangas::luettavaNimi() const
{
    return m_tekstisisalto;
}

QString tekstikangas::luettavaKuvaus() const
{
    return {};
}

tekstikangas::~tekstikangas() = default;

void tekstikangas::Text(const QString &teksti)
{
    m_tekstisisalto = teksti;
}

void tekstikangas::Textfont(const QString &fontti)
{
    m_tekstifontti = fontti;
}

void tekstikangas::Textsize(qint64 koko)
{
    m_tekstikoko = koko;
}

void tekstikangas::Textcolor(const QColor &vari)
{
    m_tekstinvari = vari;
}

void tekstikangas::Taustavari(const QColor &vari)
{
    m_pohjavari = vari;
}

void tekstikangas::Paikka(qint64 paikka)
{
    m_paikka = paikka;
}

qint64 tekstikangas::Paikka() const
{
    return m_paikka;
}

void tekstikangas::Rullaus(bool paalla)
{
    m_rullauspaalla = paalla;
}

bool tekstikangas::Rullaus() const
{
    return m_rullauspaalla;
}

void tekstikangas::Keskitys(bool paalla)
{
    m_keskitetty = paalla;
}

bool tekstikangas::Keskitys() const
{
    return m_keskitetty;
}

qint64 tekstikangas::annaTekstinpituus() const
{
    return tekstinpituus;
}

QPointF tekstikangas::tekstinPaikka(double leveys, double korkeus, qint64 koko, qint64 mitattuLeveys, bool rullaus, bool keskitys, qint64 paikka)
{
    // With height 40 and size 20 the baseline is at 20 + 10 - 1 = 29. Centring a text 200 wide in
    // a banner 600 wide gives x = 300 - 100 = 200.
    const double y = korkeus / 2 + double(koko) / 2 - 1;
    double x = 0;
    if (rullaus) {
        x = double(paikka);
    } else if (keskitys) {
        x = leveys / 2 - double(mitattuLeveys) / 2;
    }
    return {x, y};
}

void tekstikangas::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    ilmoitaMuutoksesta(this);
    QPainter p(this);
    p.fillRect(rect(), m_pohjavari);
    const QFont fontti = bannerinFontti(m_tekstifontti, m_tekstikoko);
    const double leveys = platform::painting::textWidth(fontti, m_tekstisisalto);
    // An infinite or NaN width has no integer value to convert to, so it is kept as 0.
    tekstinpituus = std::isfinite(leveys) ? qint64(std::trunc(leveys)) : 0;
    // Returns only after the fill and the measuring, so an emptied banner still loses its old text
    // and its old width.
    if (m_tekstisisalto.isEmpty()) {
        return;
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(m_tekstinvari);
    // The same font that was measured above; another one would put centred text off the middle.
    p.setFont(fontti);
    const QPointF paikka = tekstinPaikka(width(), height(), m_tekstikoko, tekstinpituus, m_rullauspaalla, m_keskitetty, Paikka());
    platform::painting::drawText(p, m_tekstisisalto, paikka.x(), paikka.y());
}
