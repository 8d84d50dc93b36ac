#include "ajankaksoisesityscanvasluokka.h"

#include "canvases/piirtoalusta.h"
#include "platform/clock.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/ajanesitys.h"
#include "tools/ajanesitysikkuna.h"
#include "tools/isonumerovarit.h"
#include "tools/varikaaviot.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
const QColor harmaa {0x88, 0x88, 0x88};
}

AjanKaksoisEsitysCanvasLuokka::AjanKaksoisEsitysCanvasLuokka(App &app, QWidget *parent)
    : QWidget(parent)
    , taustavari(app.isoNumeroKangasTaustaVari)
    , tekstivari(app.isoNumeroKangasTekstiVari)
    , m_app(app)
{
    setObjectName(u"AjanKaksoisEsitysCanvasLuokka1"_s);
    setFocusPolicy(Qt::NoFocus);
    kaytaLiittymaa();
}

QString AjanKaksoisEsitysCanvasLuokka::luettavaNimi() const
{
    return text::t(u"globaalitTermit.Ajan_kulku");
}

QString AjanKaksoisEsitysCanvasLuokka::luettavaKuvaus() const
{
    if (m_valmis) {
        return text::t(u"globaalitTermit.Valmis") + u'\n' + ajanesitys::aikaTeksti(ValmisSekunnit);
    }
    // The same lines the paint draws, under the same conditions.
    QStringList rivit;
    if (ajanesitys::kulma(KuluvatSekunnit, MaksimiSekunnit) > 0) {
        rivit << ajanesitys::aikaTeksti(MaksimiSekunnit - KuluvatSekunnit);
    }
    if (ajanesitys::kulma(KuluvatSekunnitSisa, MaksimiSekunnitSisa) > 0) {
        if (MaksimiSekunnitSisa - KuluvatSekunnitSisa > 0) {
            rivit << ajanesitys::aikaTeksti(MaksimiSekunnitSisa - KuluvatSekunnitSisa);
        }
        if (m_jarjestysnumero > 0) {
            rivit << QString::number(m_jarjestysnumero) + u'/' + QString::number(AjastusTapahtumienKokonaisMaara);
        }
    }
    return rivit.join(u'\n');
}

void AjanKaksoisEsitysCanvasLuokka::OnkoPiirretty(bool valmis)
{
    m_valmis = valmis;
    QTimer *ajastin = IsantaIkkuna ? IsantaIkkuna->Timer3() : nullptr;
    if (valmis) {
        TuliValmiiksiMs = platform::clock::elapsedMs();
        if (ajastin) {
            ajastin->start();
        }
    } else {
        ValmisSekunnit = 0;
        TuliValmiiksiMs = 0;
        if (ajastin) {
            ajastin->stop();
        }
    }
}

void AjanKaksoisEsitysCanvasLuokka::vastavariSaato()
{
    std::swap(taustavari, tekstivari);
    TaustaIkkunanPohjaVari(taustavari);
}

void AjanKaksoisEsitysCanvasLuokka::TaustaIkkunanPohjaVari(const QColor &vari)
{
    if (!IsantaIkkuna) {
        return;
    }
    IsantaIkkuna->setContentBackground(vari);
}

void AjanKaksoisEsitysCanvasLuokka::valitseVarit(const QString &valinta)
{
    if (valinta == text::t(varikaaviot::vastavaritAvain)) {
        vastavariSaato();
    } else if (const std::optional<varikaaviot::Kaavio> kaavio = varikaaviot::kaavioKuvatekstilla(valinta)) {
        tekstivari = kaavio->teksti;
        taustavari = kaavio->tausta;
        TaustaIkkunanPohjaVari(taustavari);
    }
    m_app.isoNumeroKangasTaustaVari = taustavari;
    m_app.isoNumeroKangasTekstiVari = tekstivari;
}

void AjanKaksoisEsitysCanvasLuokka::contextMenuEvent(QContextMenuEvent *event)
{
    // The big-number windows' menu; the choice is this canvas's own, as it keeps the inverted pair.
    const std::unique_ptr<QMenu> valikko(IsoNumeroVarit::valikko(this));
    if (QAction *valittu = valikko->exec(event->globalPos())) {
        valitseVarit(valittu->data().toString());
        update();
    }
}

void AjanKaksoisEsitysCanvasLuokka::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Piirtoalusta g(painter);
    piirra(g, width(), height());
    ilmoitaMuutoksesta(this);
}

void AjanKaksoisEsitysCanvasLuokka::piirra(Piirtoalusta &g, int w, int h) const
{
    g.asetaVari(taustavari);
    g.fillRect(0, 0, w, h);
    if (!m_valmis) {
        Piirra(g, w, h);
        return;
    }
    g.asetaLihavoitu(true);
    g.asetaVari(tekstivari);
    g.asetaKoko(h / 4.0);
    const QString valmis = text::t(u"globaalitTermit.Valmis");
    g.drawString(valmis, h / 2.0 - g.stringWidth(valmis) / 2, g.koko() / 4 + h / 2.0 + 3);
    g.asetaKoko(h / 8.0);
    const QString aika = ajanesitys::aikaTeksti(ValmisSekunnit);
    g.drawString(aika, h / 2.0 - g.stringWidth(aika) / 2, g.koko() / 8 * 12 + h / 2.0 + 3);
}

void AjanKaksoisEsitysCanvasLuokka::Piirra(Piirtoalusta &g, int w, int h) const
{
    const int c = std::min(w, h);
    const double d = c;
    const double e = d / 2;
    g.asetaLihavoitu(false);
    const double a = ajanesitys::kulma(KuluvatSekunnit, MaksimiSekunnit);
    if (a > 0) {
        g.asetaVari(tekstivari);
        g.fillPolygon(ajanesitys::kiila(e, e, d, a));
        g.asetaVari(taustavari);
        g.fillOval(e - d / 3, e - d / 3, d / 1.5, d / 1.5);
        g.asetaVari(harmaa);
        g.asetaKoko(d / 8);
        const QString teksti = ajanesitys::aikaTeksti(MaksimiSekunnit - KuluvatSekunnit);
        g.drawString(teksti, e - g.stringWidth(teksti) / 2, d - g.koko() / 4 - d / 5);
        g.asetaVari(taustavari);
        g.asetaKynanKoko(3);
        g.drawOval(e - (c + 1) / 2.0, e - (c + 1) / 2.0, c + 1, c + 1);
    }
    const double b = ajanesitys::kulma(KuluvatSekunnitSisa, MaksimiSekunnitSisa);
    if (b <= 0) {
        return;
    }
    const double f = e - d / 128;
    g.asetaVari(tekstivari);
    g.fillPolygon(ajanesitys::kiila(f, f, d / 4, b));
    g.asetaVari(taustavari);
    g.fillOval(e - d / 14, e - d / 14, d / 8, d / 8);
    g.asetaVari(harmaa);
    g.asetaKoko(d / 16);
    if (MaksimiSekunnitSisa - KuluvatSekunnitSisa > 0) {
        const QString teksti = ajanesitys::aikaTeksti(MaksimiSekunnitSisa - KuluvatSekunnitSisa);
        g.drawString(teksti, e - g.stringWidth(teksti) / 2, g.koko() / 8 + e);
    }
    g.asetaVari(taustavari);
    g.asetaKynanKoko(3);
    g.drawOval(f - (d / 4 + 1) / 2, f - (d / 4 + 1) / 2, d / 4 + 1, d / 4 + 1);
    if (m_jarjestysnumero > 0) {
        g.asetaVari(harmaa);
        g.asetaKoko(d / 16);
        g.drawString(QString::number(m_jarjestysnumero) + u'/' + QString::number(AjastusTapahtumienKokonaisMaara), d / 128, g.koko() + d / 128);
    }
}
