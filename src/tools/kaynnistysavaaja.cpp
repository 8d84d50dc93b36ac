#include "kaynnistysavaaja.h"

#include "platform/launch.h"

#include <QUrl>

using namespace Qt::StringLiterals;

Avaaja jarjestelmanAvaaja()
{
    Avaaja avaaja;
    avaaja.osoite = [](const QString &osoite) {
        const QUrl url(osoite, QUrl::StrictMode);
        if (url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s)) {
            platform::launch::openUrl(url);
        }
    };
    avaaja.ohjelma = [](const QString &ohjelma) {
        platform::launch::openProgram(ohjelma);
    };
    avaaja.tiedosto = [](const QString &tiedosto) {
        platform::launch::openFile(tiedosto);
    };
    avaaja.ohjelmalla = [](const QString &ohjelma, const QString &tiedosto) {
        platform::launch::openWith(ohjelma, tiedosto);
    };
    return avaaja;
}
