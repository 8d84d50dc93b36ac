#include "tavoiteseuranta.h"

#include "canvases/piirtoalusta.h"
#include "canvases/tavoitelomake.h"
#include "platform/printing.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/paper.h"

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
    // Transparent: the sheet shows on the window's background, on paper on a dark desktop.
    setAutoFillBackground(false);
    kaytaLiittymaa();
}

QString TavoiteSeuranta::luettavaNimi() const
{
    return KuukausienNimet.value(Paivays.month()) + u' ' + QString::number(Paivays.year());
}

QString TavoiteSeuranta::luettavaKuvaus() const
{
    const tavoitelomake::Kuukausi k = tavoitelomake::kuukaudenPaivat(Paivays);
    QStringList viikot;
    for (const int v : k.viikot) {
        viikot << QString::number(v);
    }
    return QStringList {text::t(u"TavoiteSeuranta.kTavoiteSeuranta"),
        text::t(u"TavoiteSeuranta.kKuukausitavoitteet"),
        text::t(u"TavoiteSeuranta.kViikottaistavoitteet") + QStringLiteral(": ") + viikot.join(QStringLiteral(", ")),
        text::t(u"TavoiteSeuranta.kPaivittaistavoitteet") + QStringLiteral(": 1\u2013") + QString::number(k.paivia)}
        .join(u'\n');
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
    // Black ink: on a dark desktop the sheet is paper, as it is printed.
    paper::spreadUnder(p, rect());
    Piirtoalusta alusta(p);
    piirra(alusta);
    ilmoitaMuutoksesta(this);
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
