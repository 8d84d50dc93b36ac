/*
 * Gives the scheduled launches four callbacks over platform::launch, each handing back the result
 * of its call, and names the launches that failed in one dialog.
 */
#include "kaynnistysavaaja.h"

#include "platform/dialogs.h"
#include "platform/launch.h"

#include <QUrl>

using namespace Qt::StringLiterals;

Avaaja jarjestelmanAvaaja()
{
    Avaaja avaaja;
    avaaja.osoite = [](const QString &osoite) {
        const QUrl url(osoite, QUrl::StrictMode);
        return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s) && platform::launch::openUrl(url);
    };
    avaaja.ohjelma = [](const QString &ohjelma) {
        return platform::launch::openProgram(ohjelma);
    };
    avaaja.tiedosto = [](const QString &tiedosto) {
        return platform::launch::openFile(tiedosto);
    };
    avaaja.ohjelmalla = [](const QString &ohjelma, const QString &tiedosto) {
        return platform::launch::openWith(ohjelma, tiedosto);
    };
    return avaaja;
}

void kerroEpaonnistuneet(const QList<AjastusKaynnistysLuokka> &kohteet, QWidget *omistaja)
{
    if (kohteet.isEmpty()) {
        return;
    }
    QStringList nimet;
    for (const AjastusKaynnistysLuokka &kohde : kohteet) {
        nimet << u"\u201D"_s + kohde.nimi() + u"\u201D"_s;
    }
    // Only the title depends on the count, which is at least 1 here; the text gets the names
    // joined into one argument.
    platform::dialogs::tell({.title = kohteet.size() == 1 ? u"AjastusKaynnistysLuokka.kEiAvattu" : u"AjastusKaynnistysLuokka.kEiAvattuUseita",
                                .text = u"AjastusKaynnistysLuokka.kEiAvattuSelitys",
                                .arguments = {nimet.join(u", "_s)},
                                .icon = platform::dialogs::Icon::Caution},
        omistaja);
}
