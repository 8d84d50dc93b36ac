/*
 * Draws a single line of text and works out its size and place anew at every paint. paintEvent
 * chooses the font, shrinks it when Kutista is set, and then passes the measured width and the
 * glyph depth from alapituus to tekstinPaikka, which is pure arithmetic and reads no member. The
 * shrunk size stays local, so TextSize keeps what the host asked for.
 */
#include "tekstinayttokangas.h"

#include "state/app.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

tekstiNayttoKangas::tekstiNayttoKangas(const App &app, QWidget *parent)
    : QWidget(parent)
{
    if (app.isoNumeroKangasTekstiVari != app.isoNumeroKangasTaustaVari) {
        TextColor = app.isoNumeroKangasTekstiVari;
        BackColor = app.isoNumeroKangasTaustaVari;
    } else {
        TextColor = Qt::black;
        BackColor = Qt::white;
    }
    setFocusPolicy(Qt::NoFocus);
    kaytaLiittymaa();
}

QString tekstiNayttoKangas::luettavaNimi() const
{
    return Text;
}

QString tekstiNayttoKangas::luettavaKuvaus() const
{
    return {};
}

QPointF tekstiNayttoKangas::tekstinPaikka(double tekstinPituus, qint64 paikka, QSize koko, qint64 tekstinKoko, double alapituus)
{
    // A text exactly as wide as the canvas counts as fitting and starts at 0. In a canvas 200 wide
    // and 24 high, a text 120 wide starts at 40. At size 22 its baseline would be 12 + 11 - 1 =
    // 22, but an alapituus of 5 raises it to 19.
    const double vasen = tekstinPituus > koko.width() ? double(paikka) : (koko.width() - tekstinPituus) / 2;
    return {vasen, std::min(koko.height() / 2.0 + tekstinKoko / 2.0 - 1, koko.height() - alapituus)};
}

double tekstiNayttoKangas::alapituus(const QFont &kirjasin)
{
    if (kirjasin != m_mitattuKirjasin || Text != m_mitattuTeksti) {
        m_mitattuKirjasin = kirjasin;
        m_mitattuTeksti = Text;
        // The glyphs themselves, not the font's descent: digits end on the baseline, and the
        // descent of a large font would lift them well above where they belong.
        const double alin = Text.isEmpty() ? 0 : QFontMetricsF(kirjasin).tightBoundingRect(Text).bottom();
        m_alapituus = std::max(0.0, std::ceil(alin)) + 1;
    }
    return m_alapituus;
}

void tekstiNayttoKangas::paintEvent(QPaintEvent *)
{
    ilmoitaMuutoksesta(this);
    QFont kirjasin = TextFont.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(TextFont);
    qint64 koko = TextSize >= 1 ? TextSize : 13;
    kirjasin.setPixelSize(int(koko));
    kirjasin.setBold(Bold);
    TekstinPituus = QFontMetricsF(kirjasin).horizontalAdvance(Text);
    // The width scales nearly with the size; the loop takes the rest of a hinted font's steps.
    while (Kutista && TekstinPituus > width() && koko > 1) {
        // Size 40 with a text 250 wide in a width of 100 goes straight to 16. Taking off at least
        // one pixel per pass ensures that the loop ends.
        koko = std::max<qint64>(1, std::min<qint64>(koko - 1, qint64(koko * width() / TekstinPituus)));
        kirjasin.setPixelSize(int(koko));
        TekstinPituus = QFontMetricsF(kirjasin).horizontalAdvance(Text);
    }

    QPainter p(this);
    p.fillRect(rect(), BackColor);
    p.setFont(kirjasin);
    p.setPen(TextColor);
    p.drawText(tekstinPaikka(TekstinPituus, m_paikka, size(), koko, alapituus(kirjasin)), Text);
}
