#include "tallentamatonteksti.h"

#include "platform/dialogs.h"
#include "text/catalog.h"

#include <QDir>
#include <QString>

namespace tallentamatonTeksti
{

bool suljetaanko(QWidget *ikkuna, const QString &tiedosto)
{
    return suljetaanko(
        ikkuna, text::t(u"tallentamatonTeksti.kEiTallennettu", {QDir::toNativeSeparators(tiedosto)}), text::t(u"tallentamatonTeksti.kSuljetaankoSilti"));
}

bool suljetaanko(QWidget *ikkuna, const QString &viesti, const QString &selitys)
{
    const platform::dialogs::Button vastaus = platform::dialogs::show({.text = viesti,
                                                                          .explanation = selitys,
                                                                          .icon = platform::dialogs::Icon::Caution,
                                                                          .actionCaption = text::t(u"tallentamatonTeksti.kJataAuki"),
                                                                          .alternateCaption = text::t(u"tallentamatonTeksti.kSuljeTallentamatta")},
        ikkuna);
    return vastaus == platform::dialogs::Button::Alternate;
}

} // namespace tallentamatonTeksti
