/*
 * Closes event pop-overs across the whole application by searching the widget tree for hour grids,
 * so a host keeps no list of its grids.
 */
#include "paivatapahtumaisanta.h"

#include "canvases/nuoliikkunaluokka.h"
#include "canvases/paivatapahtumacanvas.h"

#include <QApplication>
#include <QWidget>

PaivaTapahtumaIsanta::PaivaTapahtumaIsanta() = default;

PaivaTapahtumaIsanta::~PaivaTapahtumaIsanta() = default;

void PaivaTapahtumaIsanta::SuljeNuoliIkkunat()
{
    if (!NuoliIkkunaOnAuki) {
        return;
    }
    const QWidgetList ikkunat = QApplication::topLevelWidgets();
    for (auto it = ikkunat.crbegin(); it != ikkunat.crend(); ++it) {
        for (PaivaTapahtumaCanvas *ruudukko : (*it)->findChildren<PaivaTapahtumaCanvas *>()) {
            // The pointer tells only that this grid has opened a pop-over, not that it still
            // shows, so SuljeIkkuna may be called on one already closed.
            if (ruudukko->suljettavaIkkuna) {
                ruudukko->suljettavaIkkuna->SuljeIkkuna();
            }
        }
    }
    NuoliIkkunaOnAuki = false;
}
