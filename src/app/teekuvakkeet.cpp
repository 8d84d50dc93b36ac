// Makes the program's icon for the desktop's icon theme, drawn as the program draws its date
// page: PNG pictures of the hicolor sizes and a scalable SVG. Run by the build, without a display
// (QT_QPA_PLATFORM=offscreen).
//
//   orvelia_teekuvakkeet ICONS-FOLDER     (writes ICONS-FOLDER/hicolor/...)

#include "app/dockikoni.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication sovellus(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvelia_teekuvakkeet ICONS-FOLDER\n");
        return 2;
    }
    const QString juuri = QString::fromLocal8Bit(argv[1]) + u"/hicolor/"_s;
    const QString nimi = dockikoni::kuvakkeenNimi.toString();
    for (const int koko : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString kansio = juuri + u"%1x%1/apps"_s.arg(koko);
        if (!QDir().mkpath(kansio) || !dockikoni::kuvake(koko).save(kansio + u'/' + nimi + u".png"_s)) {
            std::fprintf(stderr, "orvelia_teekuvakkeet: cannot write %s\n", qPrintable(kansio));
            return 1;
        }
    }
    const QString kansio = juuri + u"scalable/apps"_s;
    QDir().mkpath(kansio);
    QSvgGenerator svg;
    svg.setFileName(kansio + u'/' + nimi + u".svg"_s);
    svg.setSize(QSize(dockikoni::koko, dockikoni::koko));
    svg.setViewBox(QRect(0, 0, dockikoni::koko, dockikoni::koko));
    svg.setTitle(u"Orvelia"_s);
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "orvelia_teekuvakkeet: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    dockikoni::piirraKuvake(p);
    return p.end() ? 0 : 1;
}
