/*
 * Guards calendar actions that need a widget: it words warnings, refuses unreadable dates before
 * week numbering, and captures windows.
 */
#include "viikkokalenteri_ui.h"

#include "platform/date.h"
#include "platform/dialogs.h"
#include "text/catalog.h"
#include "viikkokalenteri.h"
#include "viikkonumerointi.h"

#include <QWidget>

namespace viikkokalenteri
{

void VaroitusVuotta1754EdeltavastaAjasta(QWidget *parent)
{
    platform::dialogs::tell({.title = u"globaalitTermit.Orvelia_ei_nayta_vuosia", .icon = platform::dialogs::Icon::Caution}, parent);
}

int Uvkokalenteriviikko(QStringView paivays, QWidget *parent)
{
    platform::Date paiva;
    // The parsed date serves only this check; the week number below is worked out from the text
    // again.
    if (!gOmaParsiPaiva(paivays, paiva)) {
        platform::dialogs::tell({.title = u"viikkokalenteri.kOps"}, parent);
        return 0;
    }
    return viikkonumerointi::mikaViikkoNumero(paivays);
}

QImage CaptureWindow(QWidget *ikkuna)
{
    if (!ikkuna) {
        return {};
    }
    QImage kuva(ikkuna->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the window paints nothing.
    kuva.fill(Qt::transparent);
    ikkuna->render(&kuva, QPoint(0, 0));
    return kuva;
}

} // namespace viikkokalenteri
