#include "tavoiteseuranta.h"

#include "canvases/piirtoalusta.h"
#include "canvases/tavoitelomake.h"
#include "platform/printing.h"
#include "state/app.h"

#include <QPainter>
#include <QPrinter>

namespace
{

// The printed sheet's top anchors are device units at 300 dots per inch; at another resolution
// it would stand too high or run off the page.
constexpr int tulostustarkkuus = 300;

void asetaTarkkuus(QPrinter &tulostin)
{
    platform::printing::limitResolution(tulostin, tulostustarkkuus);
    if (tulostin.resolution() < tulostustarkkuus) {
        tulostin.setResolution(tulostustarkkuus);
    }
}

} // namespace

TavoiteSeuranta::TavoiteSeuranta(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , KuukausienNimet(tavoitelomake::kuukausienNimet())
{
    // Transparent: the sheet shows on the window's background.
    setAutoFillBackground(false);
}

TavoiteSeuranta::~TavoiteSeuranta() = default;

void TavoiteSeuranta::asetaPaivays(const platform::Date &paivays)
{
    Paivays = paivays;
    update();
}

void TavoiteSeuranta::asetaPohjavari(const QColor &vari)
{
    Pohjavari = vari;
    update();
}

void TavoiteSeuranta::piirra(Piirtoalusta &alusta) const
{
    tavoitelomake::piirra(alusta, tavoitelomake::naytolle(width(), 28), Paivays, KuukausienNimet, Pohjavari);
}

void TavoiteSeuranta::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    Piirtoalusta alusta(p);
    piirra(alusta);
}

void TavoiteSeuranta::Tulosta()
{
    QPrinter tulostin(QPrinter::HighResolution);
    asetaTarkkuus(tulostin);
    if (const auto asettelu = platform::printing::layoutFromText(m_app.ts_sivunasetukset)) {
        tulostin.setPageLayout(*asettelu);
    }
    if (!platform::printing::pageSetup(tulostin)) {
        return;
    }
    // Kept before the print dialog: a confirmed setup stays when printing is cancelled.
    m_app.ts_sivunasetukset = platform::printing::layoutToText(tulostin.pageLayout());
    if (!platform::printing::printDialog(tulostin)) {
        return;
    }
    // The dialog may have chosen another printer.
    asetaTarkkuus(tulostin);
    QPainter p;
    if (!p.begin(&tulostin)) {
        return;
    }
    Piirtoalusta alusta(p);
    tavoitelomake::piirra(alusta, tavoitelomake::tulosteelle(tulostin.width(), width()), Paivays, KuukausienNimet, Pohjavari);
}
