// Pictures taken from the Breeze icon theme.

#include "ui/pictures_p.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace pictures::art
{

namespace
{
// The theme's folders in the order they are searched: the sizes drawn for toolbars first.
QString findIcon(const QString &theme, const QString &icon)
{
    static const QStringList folders = {
        u"actions/32"_s,
        u"actions/22"_s,
        u"apps/48"_s,
        u"apps/32"_s,
        u"preferences/32"_s,
        u"mimetypes/64"_s,
        u"places/64"_s,
        u"status/22"_s,
        u"devices/64"_s,
        u"actions/16"_s,
    };
    for (const QString &folder : folders) {
        const QString relative = u"icons/"_s + theme + u'/' + folder + u'/' + icon + u".svg"_s;
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return {};
}
} // namespace

QImage themeIcon(const QString &icon, bool dark, const QColor &recolour)
{
    const QString path = findIcon(dark ? u"breeze-dark"_s : u"breeze"_s, icon);
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray svg = file.readAll();
    if (recolour.isValid()) {
        // The theme's text colour, which its monochrome icons are drawn in.
        const QByteArray name = recolour.name().toLatin1();
        svg.replace("#232629", name);
        svg.replace("#eff0f1", name);
    }
    QBuffer buffer(&svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(QSize(64, 64));
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    return image;
}

} // namespace pictures::art
