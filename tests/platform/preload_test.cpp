#include "platform/preload.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <fontconfig/fontconfig.h>
#include <thread>

using namespace Qt::StringLiterals;

// The store is made at the window's size and faulted in on another thread; what was painted in
// it stays as it was. A window without a store yet, or none at all, is passed over.
TEST(Preload, TheBackingStoreIsMadeAheadAndItsPixelsStay)
{
    platform::preload::backingStore(nullptr);

    QWidget ikkuna;
    ikkuna.resize(640, 480);
    platform::preload::backingStore(&ikkuna);
    EXPECT_FALSE(ikkuna.isVisible());

    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    ikkuna.resize(800, 600);
    QBackingStore *varasto = ikkuna.backingStore();
    ASSERT_NE(varasto, nullptr);
    platform::preload::backingStore(&ikkuna);
    EXPECT_EQ(varasto->size(), QSize(800, 600));

    const QRect alue(QPoint(), varasto->size());
    varasto->beginPaint(alue);
    {
        QPainter maalari(varasto->paintDevice());
        maalari.fillRect(alue, QColor(12, 34, 56));
    }
    varasto->endPaint();
    platform::preload::backingStore(&ikkuna);
    // Long enough for the other thread to have gone over the whole store; no events meanwhile,
    // so that the window does not paint itself over the fill.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto *kuva = dynamic_cast<const QImage *>(varasto->paintDevice());
    ASSERT_NE(kuva, nullptr);
    EXPECT_EQ(kuva->pixelColor(0, 0), QColor(12, 34, 56));
    EXPECT_EQ(kuva->pixelColor(kuva->width() - 1, kuva->height() - 1), QColor(12, 34, 56));
}

// A face that is there as Type 1 and as OpenType comes from the OpenType file alone; a face with
// no other copy, and every other font, stays.
TEST(Preload, Type1TwinsOfOpenTypeFacesAreLeftOut)
{
    const QString urw = u"/usr/share/fonts/opentype/urw-base35/"_s;
    const QString t1 = u"/usr/share/fonts/type1/urw-base35/"_s;
    const QString dejavu = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s;
    for (const QString &lahde : QStringList {urw + u"NimbusSans-Regular.otf"_s,
             urw + u"NimbusSans-Italic.otf"_s,
             t1 + u"NimbusSans-Regular.t1"_s,
             t1 + u"NimbusSans-Bold.t1"_s,
             t1 + u"NimbusSans-Italic.t1"_s,
             dejavu}) {
        if (!QFile::exists(lahde)) {
            GTEST_SKIP() << "the URW and DejaVu fonts are not installed";
        }
    }
    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    const QString fontit = kansio.path() + u"/fontit & [muut]"_s;
    ASSERT_TRUE(QDir().mkpath(fontit));
    ASSERT_TRUE(QFile::copy(urw + u"NimbusSans-Regular.otf"_s, fontit + u"/NimbusSans-Regular.otf"_s));
    ASSERT_TRUE(QFile::copy(t1 + u"NimbusSans-Regular.t1"_s, fontit + u"/NimbusSans-Regular.t1"_s));
    ASSERT_TRUE(QFile::copy(t1 + u"NimbusSans-Bold.t1"_s, fontit + u"/NimbusSans-Bold.t1"_s));
    ASSERT_TRUE(QFile::copy(dejavu, fontit + u"/DejaVuSans.ttf"_s));
    // A twin whose name would be a wild card for fontconfig stays.
    ASSERT_TRUE(QFile::copy(urw + u"NimbusSans-Italic.otf"_s, fontit + u"/NimbusSans-Italic.otf"_s));
    ASSERT_TRUE(QFile::copy(t1 + u"NimbusSans-Italic.t1"_s, fontit + u"/NimbusSans-Italic?.t1"_s));

    const auto asetukset = [&kansio, &fontit](const QStringList &pois) {
        FcConfig *config = FcConfigCreate();
        QString xml = u"<?xml version=\"1.0\"?><fontconfig><dir>"_s + fontit.toHtmlEscaped() + u"</dir><cachedir>"_s + kansio.path().toHtmlEscaped()
            + u"/valimuisti</cachedir>"_s;
        for (const QString &tiedosto : pois) {
            QFile::remove(fontit + u'/' + tiedosto);
        }
        xml += u"</fontconfig>"_s;
        EXPECT_TRUE(FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.toUtf8().constData()), FcTrue));
        EXPECT_TRUE(FcConfigBuildFonts(config));
        return config;
    };
    const auto tiedostot = [](FcConfig *config) {
        QStringList nimet;
        FcPattern *kaikki = FcPatternCreate();
        FcObjectSet *kentat = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet *joukko = FcFontList(config, kaikki, kentat);
        for (int i = 0; joukko && i < joukko->nfont; ++i) {
            FcChar8 *tiedosto = nullptr;
            if (FcPatternGetString(joukko->fonts[i], FC_FILE, 0, &tiedosto) == FcResultMatch) {
                nimet << QFileInfo(QString::fromUtf8(reinterpret_cast<const char *>(tiedosto))).fileName();
            }
        }
        FcFontSetDestroy(joukko);
        FcObjectSetDestroy(kentat);
        FcPatternDestroy(kaikki);
        nimet.sort();
        return nimet;
    };

    FcConfig *config = asetukset({});
    EXPECT_EQ(platform::preload::dropType1Twins(config), QStringList {fontit + u"/NimbusSans-Regular.t1"_s});
    EXPECT_EQ(tiedostot(config),
        (QStringList {u"DejaVuSans.ttf"_s, u"NimbusSans-Bold.t1"_s, u"NimbusSans-Italic.otf"_s, u"NimbusSans-Italic?.t1"_s, u"NimbusSans-Regular.otf"_s}));
    FcConfigDestroy(config);

    // Without the OpenType copy the Type 1 one is all there is, and stays.
    config = asetukset({u"NimbusSans-Regular.otf"_s});
    EXPECT_TRUE(platform::preload::dropType1Twins(config).isEmpty());
    EXPECT_EQ(tiedostot(config),
        (QStringList {u"DejaVuSans.ttf"_s, u"NimbusSans-Bold.t1"_s, u"NimbusSans-Italic.otf"_s, u"NimbusSans-Italic?.t1"_s, u"NimbusSans-Regular.t1"_s}));
    FcConfigDestroy(config);
}
