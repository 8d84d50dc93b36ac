#include "tyopoytakuva.h"

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "platform/wallpaper.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <syslog.h>

using namespace Qt::StringLiterals;

namespace tyopoytakuva
{

QString tiedosto()
{
    return QDir(platform::folders::support()).filePath(u"DTkuvat/kalenteritausta.jpg"_s);
}

namespace
{

// What the screen shows behind a widget: its own background where it fills it, else that of the
// nearest parent that does, a window's at the latest.
QBrush naytonPohja(const QWidget *ikkuna)
{
    const QWidget *w = ikkuna;
    while (!w->isWindow() && !w->autoFillBackground() && w->parentWidget()) {
        w = w->parentWidget();
    }
    return w->palette().brush(w->backgroundRole());
}

} // namespace

int TyopoydanTaustakuva(QWidget *ikkuna, double kerroin)
{
    return TyopoydanTaustakuva(ikkuna, ikkuna ? ikkuna->rect() : QRect(), kerroin);
}

int TyopoydanTaustakuva(QWidget *ikkuna, const QRect &alue, double kerroin)
{
    const QRect kaista = ikkuna ? alue.intersected(ikkuna->rect()) : QRect();
    const double k = kerroin > 0 ? kerroin : 1.0;
    const QSize koko = (QSizeF(kaista.size()) * k).toSize();
    if (koko.isEmpty()) {
        return TyhjaKuva;
    }
    if (!QDir().mkpath(QDir(platform::folders::support()).filePath(u"DTkuvat"_s))) {
        return EiKansiota;
    }
    QImage kuva(koko, QImage::Format_RGB32);
    kuva.setDevicePixelRatio(k);
    {
        // On the background that the screen shows behind the area: the wall and year calendars
        // keep their unused page colour in the content's palette, which a window-background render
        // would put under the page.
        QPainter p(&kuva);
        p.fillRect(QRect(QPoint(), kaista.size()), naytonPohja(ikkuna));
        ikkuna->render(&p, QPoint(), QRegion(kaista), QWidget::DrawChildren);
    }
    // Written whole or not at all, so the desktop never reads half a picture.
    QByteArray tavut;
    QBuffer puskuri(&tavut);
    if (!puskuri.open(QIODevice::WriteOnly) || !kuva.save(&puskuri, "JPEG", 90) || !platform::textfile::writeBytes(tiedosto(), tavut)) {
        return EiKirjoitettu;
    }
    return Tehty;
}

namespace
{
std::function<void(const QString &)> &lokiKoukku()
{
    static std::function<void(const QString &)> koukku;
    return koukku;
}
} // namespace

void kirjaa(const QString &rivi)
{
    if (lokiKoukku()) {
        lokiKoukku()(rivi);
        return;
    }
    syslog(LOG_ERR, "%s", rivi.toUtf8().constData());
}

void setLoki(std::function<void(const QString &rivi)> loki)
{
    lokiKoukku() = std::move(loki);
}

void kerroVirhe(int koodi, QWidget *parent)
{
    platform::dialogs::tell({.title = u"tyopoytakuva.kAsettaminenEpaonnistui", .arguments = {QString::number(koodi)}}, parent);
}

void asetaAjastimenTila(App &app, QTimer *ajastin)
{
    if (app.TyopoytakuvantekoajastimenModeAsetettu) {
        return;
    }
    if (QTimer *a = ajastin) {
        if (app.TeeTyopoydanTaustakuvaAutomaattisesti) {
            a->start();
        } else {
            a->stop();
        }
        app.TyopoytakuvantekoajastimenModeAsetettu = true;
    }
}

platform::wallpaper::Result TeeTaustakuva(const App &app)
{
    return platform::wallpaper::setDesktopPicture(tiedosto(), app.TaustakuvanTaustaVari);
}

platform::wallpaper::Result TeeHarmaaDesktopKuva(const App &app)
{
    const QString harmaa = QDir(platform::folders::support()).filePath(u"DTkuvat/harmaa.png"_s);
    if (!QFileInfo::exists(harmaa)) {
        QImage kuva(16, 16, QImage::Format_RGB32);
        kuva.fill(QColor(128, 128, 128));
        QDir().mkpath(QFileInfo(harmaa).absolutePath());
        if (!kuva.save(harmaa, "PNG")) {
            return {false, {}};
        }
    }
    return platform::wallpaper::setDesktopPicture(harmaa, app.TaustakuvanTaustaVari);
}

platform::wallpaper::Result TaustakuvanYmparistonSaato(const App &app)
{
    // No picture made yet (the automatic picture is off, or a capture failed): the desktop keeps
    // the user's own picture.
    if (!QFileInfo(tiedosto()).isFile()) {
        return {false, {}};
    }
    // A desktop told again the path that it shows may keep the old content of the rewritten
    // file (Xfce does not even hear of an unchanged setting): it shows grey first.
    const std::optional<QString> naytetty = platform::wallpaper::currentDesktopPicture();
    if (naytetty && QFileInfo(*naytetty) == QFileInfo(tiedosto())) {
        TeeHarmaaDesktopKuva(app);
    }
    return platform::wallpaper::setDesktopPicture(tiedosto(), app.TaustakuvanTaustaVari);
}

void TaustakuvaKomennolla(const App &app, QWidget *ikkuna)
{
    const platform::wallpaper::Result tulos = TaustakuvanYmparistonSaato(app);
    if (!tulos.ok && !tulos.message.isEmpty()) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {tulos.message}, .icon = platform::dialogs::Icon::Caution}, ikkuna);
    }
}

} // namespace tyopoytakuva
