#include "vuosiympyraluokka.h"

#include "platform/painting.h"
#include "text/catalog.h"
#include "ui/paper.h"
#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

using namespace Qt::StringLiterals;

VuosiympyraLuokka::VuosiympyraLuokka(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    kaytaLiittymaa();
}

VuosiympyraLuokka::~VuosiympyraLuokka() = default;

void VuosiympyraLuokka::aseta(const QString &nimi, const vuosiympyra::Ympyra &ympyra)
{
    KysyttyNimi = nimi;
    m_ympyra = ympyra;
    if (const vuosiympyra::Vali vali = vuosiympyra::vali(ympyra); vali.onko) {
        m_vali = vali;
    }
    update();
}

const vuosiympyra::Ympyra &VuosiympyraLuokka::ympyra() const
{
    return m_ympyra;
}

QStringList VuosiympyraLuokka::rivit() const
{
    return {KysyttyNimi,
        text::t(u"VuosiympyraLuokka.nimiPaivaOn") + vuosiympyra::paivanumerostaPaivaykseksi(m_ympyra.kohde),
        text::t(u"VuosiympyraLuokka.kunSyntymaPaivaOn"),
        vuosiympyra::paivanumerostaPaivaykseksi(m_vali.alkupaiva) + u" \u2014 "_s + vuosiympyra::paivanumerostaPaivaykseksi(m_vali.loppupaiva)};
}

QString VuosiympyraLuokka::luettavaNimi() const
{
    return KysyttyNimi;
}

QString VuosiympyraLuokka::luettavaKuvaus() const
{
    // The heading and the interval below it read as one sentence.
    const QStringList r = rivit();
    return r[1] + u'\n' + r[2] + r[3];
}

void VuosiympyraLuokka::paintEvent(QPaintEvent *)
{
    ilmoitaMuutoksesta(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Black texts, also where no arc's white disc lies under them: on a dark desktop the circle
    // stands on paper.
    paper::spreadUnder(p, rect());
    const qreal d = qMin(width(), height());
    // The arc: day 0 at 12 o'clock, 365 days to a clockwise turn; only the outer ring stays green.
    const vuosiympyra::Vali vali = vuosiympyra::vali(m_ympyra);
    if (const double osuus = vuosiympyra::kaarenOsuus(vali); osuus > 0) {
        // Qt counts angles anticlockwise from 3 o'clock in sixteenths of a degree.
        const double alku = 90.0 - vali.alkupiste / 365.0 * 360.0;
        QPainterPath sektori;
        sektori.moveTo(d / 2, d / 2);
        sektori.arcTo(QRectF(0, 0, d, d), alku, -osuus * 360.0);
        sektori.closeSubpath();
        p.fillPath(sektori, QColor(0, 244, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QRectF(d / 2 - d / 2.2, d / 2 - d / 2.2, d / 1.1, d / 1.1));
    }
    p.drawPixmap(QRectF(0, 0, d, d).toRect(), pictures::Vuosikellotaulu());
    const QFont fontti = platform::painting::pixelFont(u"Helvetica"_s, 16, true);
    p.setFont(fontti);
    p.setPen(Qt::black);
    const QStringList tekstit = rivit();
    const std::array<qreal, 4> perusviivat = {height() / 2.0 - 35, height() / 2.0 - 10, height() / 2.0 + 12, height() / 2.0 + 37};
    for (size_t i = 0; i < perusviivat.size(); ++i) {
        const QString &rivi = tekstit[qsizetype(i)];
        platform::painting::drawText(p, rivi, width() / 2.0 - platform::painting::textWidth(fontti, rivi) / 2, perusviivat[i]);
    }
}
