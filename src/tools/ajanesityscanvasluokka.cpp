/*
 * Paints one step's display from public fields that its owner writes, and gives the same state as
 * text for reading aloud. A paint fills the background and then takes the first case that holds:
 * clearing, counting, done or idle. Painting also changes state: it uses up Tyhjenna, and a
 * painted ring sets OnkoPiirretty and Mitta, on which the done picture depends.
 */
#include "ajanesityscanvasluokka.h"

#include "canvases/piirtoalusta.h"
#include "text/catalog.h"
#include "tools/ajanesitys.h"

#include <QPainter>

namespace
{
const QColor rengas {0, 244, 0};
const QColor numero {235, 235, 235};
const QColor valmisAlla {160, 255, 160};
const QColor valmisPaalla {0, 98, 0};
} // namespace

AjanEsitysCanvasLuokka::AjanEsitysCanvasLuokka(QWidget *parent)
    : QWidget(parent)
{
    // Presses and drags on the display reach the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    kaytaLiittymaa();
}

QString AjanEsitysCanvasLuokka::luettavaNimi() const
{
    const QString nimi = text::t(u"globaalitTermit.Sarja_ajastin");
    return Jarjestysnumero > 0 ? nimi + u' ' + QString::number(Jarjestysnumero) : nimi;
}

QString AjanEsitysCanvasLuokka::luettavaKuvaus() const
{
    if (Tyhjenna) {
        return {};
    }
    if (Piirretaanko) {
        return ajanesitys::aikaTeksti(MaksimiSekunnit - KuluvatSekunnit);
    }
    return OnkoPiirretty ? text::t(u"globaalitTermit.Valmis") : QString();
}

void AjanEsitysCanvasLuokka::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Piirtoalusta g(painter);
    piirra(g, width(), height());
    // Comes after piirra, which may have changed Tyhjenna and OnkoPiirretty, both read by
    // luettavaKuvaus.
    ilmoitaMuutoksesta(this);
}

void AjanEsitysCanvasLuokka::piirra(Piirtoalusta &g, int w, int h)
{
    g.asetaVari(PohjaVari);
    g.fillRoundRect(0, 0, w, h, 10, 10);
    if (Tyhjenna) {
        // The flag lasts for one paint. OnkoPiirretty stays as it is, so the next paint is again
        // decided by the other two flags.
        Tyhjenna = false;
        PiirraJarjestysnumero(g, w, h);
        return;
    }
    if (Piirretaanko) {
        Piirra(g, w, h);
    } else if (OnkoPiirretty) {
        PiirraJarjestysnumero(g, w, h);
        g.asetaLihavoitu(true);
        // Size and place come from the last ring's side, not from w and h. With Mitta 100 the text
        // is 25 high, its light copy on baseline 59.25 and the dark one over it at 58.25, which
        // leaves a light lower edge.
        const double koko = Mitta / 4.0;
        g.asetaKoko(koko);
        const QString teksti = text::t(u"globaalitTermit.Valmis");
        const double x = Mitta / 2.0 - g.stringWidth(teksti) / 2;
        g.asetaVari(valmisAlla);
        g.drawString(teksti, x, koko / 4 + Mitta / 2.0 + 3);
        g.asetaVari(valmisPaalla);
        g.drawString(teksti, x, koko / 4 + Mitta / 2.0 + 2);
    } else {
        PiirraJarjestysnumero(g, w, h);
    }
}

void AjanEsitysCanvasLuokka::Piirra(Piirtoalusta &g, int w, int h)
{
    const int d = std::min(w, h);
    Mitta = d;
    const double kulma = ajanesitys::kulma(KuluvatSekunnit, MaksimiSekunnit);
    // In the first second nothing has elapsed and kulma gives -1: only the background shows, and
    // OnkoPiirretty is not set yet.
    if (kulma <= 0) {
        return;
    }
    g.asetaVari(rengas);
    g.fillPolygon(ajanesitys::kiila(d / 2.0, d / 2.0, d, kulma));
    g.fillOval(KuluvatSekunnit % 2 == 0 ? 3 : w - 7, 1, 5, 5);
    g.asetaVari(PohjaVari);
    // The wedge is a full slice; this disc, two thirds as wide, covers its middle and leaves a
    // ring. It must come after the wedge and before the time text.
    g.fillOval(d / 2.0 - d / 3.0 + 1, d / 2.0 - d / 3.0 + 1, d / 1.5, d / 1.5);
    g.asetaVari(Qt::black);
    g.asetaLihavoitu(false);
    const double koko = d / 4.0;
    g.asetaKoko(koko);
    const QString teksti = ajanesitys::aikaTeksti(MaksimiSekunnit - KuluvatSekunnit);
    g.drawString(teksti, d / 2.0 - g.stringWidth(teksti) / 2, koko / 4 + d / 2.0 + 2);
    g.asetaVari(PohjaVari);
    g.asetaKynanKoko(3);
    // A 3-point line in the background colour, centred half a point outside the wedge's circle,
    // trims the outermost point of the ring.
    g.drawOval(-0.5, -0.5, d + 1, d + 1);
    OnkoPiirretty = true;
}

void AjanEsitysCanvasLuokka::PiirraJarjestysnumero(Piirtoalusta &g, int w, int h)
{
    if (Jarjestysnumero <= 0) {
        return;
    }
    g.asetaVari(numero);
    g.asetaLihavoitu(false);
    g.asetaKoko(28);
    const QString teksti = QString::number(Jarjestysnumero);
    g.drawString(teksti, w / 2.0 - g.stringWidth(teksti) / 2, 28.0 / 3 + h / 2.0 + 2);
}
