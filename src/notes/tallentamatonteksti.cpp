/*
 * Puts a caution question to the user and turns the pressed button into a yes or no; the closing
 * itself is left to the caller.
 */
#include "tallentamatonteksti.h"

#include "platform/dialogs.h"
#include "text/catalog.h"

#include <QDir>
#include <QString>

namespace tallentamatonTeksti
{

bool suljetaanko(QWidget *ikkuna, const QString &tiedosto)
{
    const platform::dialogs::Button vastaus
        = platform::dialogs::show({.text = text::t(u"tallentamatonTeksti.kEiTallennettu", {QDir::toNativeSeparators(tiedosto)}),
                                      .explanation = text::t(u"tallentamatonTeksti.kSuljetaankoSilti"),
                                      .icon = platform::dialogs::Icon::Caution,
                                      .actionCaption = text::t(u"tallentamatonTeksti.kJataAuki"),
                                      .alternateCaption = text::t(u"tallentamatonTeksti.kSuljeTallentamatta")},
            ikkuna);
    // Alternate alone lets the text go; whatever else the dialog returns counts as keeping the
    // window open.
    return vastaus == platform::dialogs::Button::Alternate;
}

} // namespace tallentamatonTeksti
