#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QImage>
#include <QVariant>

// The picture that a notification's "image-data" hint carries, (iiibiiay) of 8-bit RGBA rows with
// alpha; a null image when the hint is not one.
inline QImage notificationImage(const QVariant &hint)
{
    int width = 0;
    int height = 0;
    int stride = 0;
    bool alpha = false;
    int bits = 0;
    int channels = 0;
    QByteArray pixels;
    const QDBusArgument image = hint.value<QDBusArgument>();
    image.beginStructure();
    image >> width >> height >> stride >> alpha >> bits >> channels >> pixels;
    image.endStructure();
    if (!alpha || bits != 8 || channels != 4 || width <= 0 || height <= 0 || stride < width * 4 || pixels.size() != qsizetype(stride) * height) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), width, height, stride, QImage::Format_RGBA8888).copy();
}
