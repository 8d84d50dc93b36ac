#pragma once

// A face of bitmaps alone, without outlines (Terminus, from fonts-terminus-otb), and the ink of a
// printed page, for text in such a face on paper.

#include "common/pdftext.h"

#include <QFontDatabase>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace testing_support
{

// The first family on offer whose faces have no outlines; empty where there is none.
inline QString bitmapFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        if (!QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isBitmapScalable(family)) {
            return family;
        }
    }
    return {};
}

// The dark pixels of a picture of a page of `tarkkuus` pixels per inch within a word's box.
inline int musteenPisteita(const QImage &sivu, int tarkkuus, const Sana &sana)
{
    const double k = tarkkuus / 72.0;
    const QRect alue = QRect(QPoint(int(sana.xMin * k), int(sana.yMin * k)), QPoint(int(sana.xMax * k), int(sana.yMax * k))) & sivu.rect();
    int n = 0;
    for (int y = alue.top(); y <= alue.bottom(); ++y) {
        for (int x = alue.left(); x <= alue.right(); ++x) {
            n += qGray(sivu.pixel(x, y)) < 128;
        }
    }
    return n;
}

} // namespace testing_support
