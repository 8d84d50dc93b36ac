#include "platform/style.h"

#include "common/appearance.h"
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <memory>

using platform::Style;
using namespace Qt::StringLiterals;

namespace
{

// Every size of an icon as pixels, for comparing two icons as the user would see them.
QList<QImage> kuvat(const QIcon &ikoni)
{
    QList<QImage> tulos;
    for (const QSize &koko : ikoni.availableSizes()) {
        tulos << ikoni.pixmap(koko).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    return tulos;
}

} // namespace

// The arrows read by their format are the ones the style itself gives, in every size and both
// directions; what the style gives otherwise is its own.
TEST(Style, TheExtensionArrowsAreTheStylesOwn)
{
    for (const char *nimi : {"fusion", "windows"}) {
        SCOPED_TRACE(nimi);
        std::unique_ptr<QStyle> oma(QStyleFactory::create(QString::fromLatin1(nimi)));
        ASSERT_TRUE(oma);
        Style tyyli(QStyleFactory::create(QString::fromLatin1(nimi)));
        QStyleOption oikealta;
        oikealta.direction = Qt::RightToLeft;
        // The second time round they come from what the style kept.
        for (int kerta = 0; kerta < 2; ++kerta) {
            for (const auto kuvake : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
                for (const QStyleOption *valinta : {static_cast<const QStyleOption *>(&oikealta), static_cast<const QStyleOption *>(nullptr)}) {
                    const QIcon odotettu = oma->standardIcon(kuvake, valinta);
                    const QIcon saatu = tyyli.standardIcon(kuvake, valinta);
                    ASSERT_FALSE(saatu.isNull());
                    EXPECT_EQ(saatu.availableSizes(), odotettu.availableSizes());
                    EXPECT_EQ(kuvat(saatu), kuvat(odotettu));
                }
            }
        }
        EXPECT_EQ(kuvat(tyyli.standardIcon(QStyle::SP_DialogOkButton)), kuvat(oma->standardIcon(QStyle::SP_DialogOkButton)));
    }
}

// On a bar too dark for Qt's grey arrows they take the colour of the buttons' labels, in every
// size and in the style's own shapes, pixel for pixel.
TEST(Style, TheExtensionArrowsReadOnADarkBar)
{
    std::unique_ptr<QStyle> oma(QStyleFactory::create(u"fusion"_s));
    Style tyyli(QStyleFactory::create(u"fusion"_s));
    QStyleOption tumma;
    tumma.palette = testing_support::darkPalette();
    const QColor palkki = tumma.palette.color(QPalette::Window);
    const QColor teksti = tumma.palette.color(QPalette::ButtonText);
    for (const auto kuvake : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(int(kuvake));
        const QList<QImage> saadut = kuvat(tyyli.standardIcon(kuvake, &tumma));
        const QList<QImage> omat = kuvat(oma->standardIcon(kuvake, &tumma));
        ASSERT_EQ(saadut.size(), omat.size());
        ASSERT_FALSE(saadut.isEmpty());
        for (qsizetype i = 0; i < saadut.size(); ++i) {
            const QImage &saatu = saadut[i];
            ASSERT_EQ(saatu.size(), omat[i].size());
            int musteella = 0;
            for (int y = 0; y < saatu.height(); ++y) {
                for (int x = 0; x < saatu.width(); ++x) {
                    const QRgb p = saatu.pixel(x, y);
                    ASSERT_EQ(qAlpha(p), qAlpha(omat[i].pixel(x, y))) << x << "," << y;
                    // The faint edge pixels lose their colour's last bits to premultiplied alpha.
                    if (qAlpha(p) >= 128) {
                        ++musteella;
                        EXPECT_NEAR(qRed(p), teksti.red(), 2);
                        EXPECT_NEAR(qGreen(p), teksti.green(), 2);
                        EXPECT_NEAR(qBlue(p), teksti.blue(), 2);
                    }
                }
            }
            EXPECT_GT(musteella, 0);
            EXPECT_TRUE(platform::painting::readsOn(teksti, palkki));
        }
    }
}

// The palette the application takes from the desktop gets hints that read on its fields: Breeze
// Dark as Qt reads it, whose hint is the light appearance's grey; Fusion's light one keeps its own.
TEST(Style, ThePolishedPalettesHintsReadOnItsFields)
{
    std::unique_ptr<QStyle> oma(QStyleFactory::create(u"fusion"_s));
    Style tyyli(QStyleFactory::create(u"fusion"_s));
    QPalette tumma = testing_support::darkPalette();
    tyyli.polish(tumma);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_TRUE(platform::painting::readsOn(tumma.color(g, QPalette::PlaceholderText), tumma.color(g, QPalette::Base)));
    }
    QPalette vaalea = oma->standardPalette();
    QPalette omaVaalea = vaalea;
    oma->polish(omaVaalea);
    tyyli.polish(vaalea);
    EXPECT_EQ(vaalea, omaVaalea);
}

TEST(Style, InstallingKeepsTheApplicationsStyleUnderneath)
{
    const QString ennen = QApplication::style()->name();
    Style::install();
    auto *tyyli = qobject_cast<Style *>(QApplication::style());
    ASSERT_NE(tyyli, nullptr);
    EXPECT_EQ(tyyli->baseStyle()->name(), ennen);
    // Installed twice, it still stands right over the application's style.
    Style::install();
    tyyli = qobject_cast<Style *>(QApplication::style());
    ASSERT_NE(tyyli, nullptr);
    EXPECT_EQ(tyyli->baseStyle()->name(), ennen);
    QApplication::setStyle(QStyleFactory::create(ennen));
}

namespace
{

// Fusion underneath, counting how often it really draws tool bars and scroll bars.
class Laskuri : public QProxyStyle
{
public:
    Laskuri()
        : QProxyStyle(QStyleFactory::create(u"fusion"_s))
    {
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        palkit += element == CE_ToolBar ? 1 : 0;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const override
    {
        vierityspalkit += control == CC_ScrollBar ? 1 : 0;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable int palkit = 0;
    mutable int vierityspalkit = 0;
};

QImage kuvana(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A widget's look drawn by the style with its pictures kept and by Fusion directly.
struct Vertailu {
    QImage kept;
    QImage suoraan;
};

Vertailu molemmin(Style &tyyli, QWidget &w)
{
    tyyli.setKeepsPictures(true);
    Vertailu v;
    v.kept = kuvana(w);
    tyyli.setKeepsPictures(false);
    v.suoraan = kuvana(w);
    tyyli.setKeepsPictures(true);
    return v;
}

} // namespace

// A scroll bar drawn from the kept picture is Fusion's own to the pixel in every look, and each
// thing that changes the look (value, range, page, orientation, size, state, palette) reaches
// the screen instead of an earlier picture.
TEST(Style, ScrollBarsFromTheKeptPictureAreFusionsOwn)
{
    QPixmapCache::clear();
    Style tyyli(new Laskuri);
    QScrollBar palkki(Qt::Vertical);
    palkki.setStyle(&tyyli);
    palkki.setRange(0, 16);
    palkki.setPageStep(20);
    palkki.resize(16, 448);
    palkki.setAttribute(Qt::WA_DontShowOnScreen);
    palkki.show();

    struct Muutos {
        const char *nimi;
        std::function<void(QScrollBar &)> tee;
    };
    const Muutos muutokset[] = {
        {"alussa", [](QScrollBar &) {}},
        {"arvo", [](QScrollBar &p) { p.setValue(7); }},
        {"loppuun", [](QScrollBar &p) { p.setValue(16); }},
        {"alue", [](QScrollBar &p) { p.setRange(0, 100); }},
        {"sivu", [](QScrollBar &p) { p.setPageStep(3); }},
        {"korkeus", [](QScrollBar &p) { p.resize(16, 200); }},
        {"pois käytöstä", [](QScrollBar &p) { p.setEnabled(false); }},
        {"käyttöön", [](QScrollBar &p) { p.setEnabled(true); }},
        {"väri", [](QScrollBar &p) {
             QPalette v = p.palette();
             v.setColor(QPalette::Button, QColor(200, 40, 40));
             v.setColor(QPalette::Window, QColor(40, 200, 40));
             p.setPalette(v);
         }},
        {"vaaka", [](QScrollBar &p) {
             p.setOrientation(Qt::Horizontal);
             p.resize(300, 16);
         }},
    };
    QImage edellinen;
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        m.tee(palkki);
        const Vertailu v = molemmin(tyyli, palkki);
        EXPECT_EQ(v.kept, v.suoraan);
        EXPECT_NE(v.kept, edellinen);
        edellinen = v.kept;
    }
}

// The same look is drawn once and then copied; a new look is drawn anew.
TEST(Style, AScrollBarsLookIsDrawnOnce)
{
    QPixmapCache::clear();
    auto *laskuri = new Laskuri;
    Style tyyli(laskuri);
    QScrollBar palkki(Qt::Vertical);
    palkki.setStyle(&tyyli);
    palkki.setRange(0, 16);
    palkki.resize(16, 448);
    for (int kerta = 0; kerta < 3; ++kerta) {
        (void)palkki.grab();
    }
    EXPECT_EQ(laskuri->vierityspalkit, 1);
    palkki.setValue(3);
    (void)palkki.grab();
    EXPECT_EQ(laskuri->vierityspalkit, 2);
    // Off, every paint is drawn.
    tyyli.setKeepsPictures(false);
    (void)palkki.grab();
    EXPECT_EQ(laskuri->vierityspalkit, 3);
}

// A main window's tool bar with its buttons is Fusion's own, drawn once per look; a tool bar
// outside a main window (Fusion draws no bevel there) and a new palette too.
TEST(Style, ToolBarsFromTheKeptPictureAreFusionsOwn)
{
    QPixmapCache::clear();
    auto *laskuri = new Laskuri;
    Style tyyli(laskuri);
    QMainWindow ikkuna;
    ikkuna.setStyle(&tyyli);
    auto *palkki = new QToolBar;
    palkki->setStyle(&tyyli);
    palkki->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    palkki->setIconSize(QSize(32, 32));
    for (const char *teksti : {"Edellinen", "Seuraava", "Tänään"}) {
        palkki->addAction(QString::fromUtf8(teksti));
    }
    ikkuna.addToolBar(palkki);
    ikkuna.setCentralWidget(new QWidget);
    ikkuna.resize(500, 300);
    ikkuna.setAttribute(Qt::WA_DontShowOnScreen);
    ikkuna.show();

    const Vertailu ensin = molemmin(tyyli, *palkki);
    EXPECT_EQ(ensin.kept, ensin.suoraan);
    const int piirretty = laskuri->palkit;
    (void)palkki->grab();
    (void)palkki->grab();
    EXPECT_EQ(laskuri->palkit, piirretty);

    QPalette v = palkki->palette();
    v.setColor(QPalette::Window, QColor(90, 120, 200));
    palkki->setPalette(v);
    const Vertailu varitetty = molemmin(tyyli, *palkki);
    EXPECT_EQ(varitetty.kept, varitetty.suoraan);
    EXPECT_NE(varitetty.kept, ensin.kept);

    QToolBar irrallaan;
    irrallaan.setStyle(&tyyli);
    irrallaan.addAction(u"Tänään"_s);
    irrallaan.resize(200, 40);
    const Vertailu irti = molemmin(tyyli, irrallaan);
    EXPECT_EQ(irti.kept, irti.suoraan);
}

namespace
{

// A list row's check box as a style draws it on the row, at a pixel ratio: the picture and the
// box's place in its pixels.
struct Ruutu {
    QImage kuva;
    QRect laatikko;
};

Ruutu ruutu(const QStyle &tyyli, const QPalette &paletti, QStyle::State tila, int suhde)
{
    QStyleOptionViewItem valinta;
    valinta.palette = paletti;
    valinta.state = QStyle::State_Enabled | tila;
    const int leveys = tyyli.pixelMetric(QStyle::PM_IndicatorWidth);
    const int korkeus = tyyli.pixelMetric(QStyle::PM_IndicatorHeight);
    valinta.rect = QRect(3, 2, leveys, korkeus);
    QImage kuva(QSize(leveys + 6, korkeus + 4) * suhde, QImage::Format_ARGB32);
    kuva.setDevicePixelRatio(suhde);
    kuva.fill(paletti.color(QPalette::Base));
    QPainter p(&kuva);
    tyyli.drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &valinta, &p);
    p.end();
    return {kuva, QRect(valinta.rect.topLeft() * suhde, valinta.rect.size() * suhde)};
}

// The box's edge: its outermost pixel lines, one point wide, without the corners that its
// joins round off.
bool reunalla(const QRect &laatikko, int suhde, const QPoint &p)
{
    const bool pysty = p.x() - laatikko.left() < suhde || laatikko.right() - p.x() < suhde;
    const bool vaaka = p.y() - laatikko.top() < suhde || laatikko.bottom() - p.y() < suhde;
    return laatikko.contains(p) && pysty != vaaka;
}

} // namespace

// The check box of a list's row shows its edge on dark rows, as it does on light ones: the edge
// reads on the row, where Fusion's own sinks into it; the box within is Fusion's own, and in the
// light appearance the whole box is, to the pixel.
TEST(Style, TheCheckBoxesOfDarkRowsShowTheirEdge)
{
    std::unique_ptr<QStyle> oma(QStyleFactory::create(u"fusion"_s));
    Style tyyli(QStyleFactory::create(u"fusion"_s));
    const QPalette vaalea = oma->standardPalette();
    const QPalette tumma = testing_support::darkPalette();
    for (const int suhde : {1, 2}) {
        for (const QStyle::State tila : {QStyle::State_Off, QStyle::State_On, QStyle::State_NoChange}) {
            SCOPED_TRACE(testing::Message() << "ratio " << suhde << ", state " << int(tila));
            EXPECT_EQ(ruutu(tyyli, vaalea, tila, suhde).kuva, ruutu(*oma, vaalea, tila, suhde).kuva);

            const Ruutu saatu = ruutu(tyyli, tumma, tila, suhde);
            const Ruutu fusion = ruutu(*oma, tumma, tila, suhde);
            const QColor rivi = tumma.color(QPalette::Base);
            int reunaa = 0;
            double fusionHeikoin = 21;
            for (int y = 0; y < saatu.kuva.height(); ++y) {
                for (int x = 0; x < saatu.kuva.width(); ++x) {
                    const QPoint p(x, y);
                    if (reunalla(saatu.laatikko, suhde, p)) {
                        ++reunaa;
                        EXPECT_GE(platform::painting::contrast(saatu.kuva.pixelColor(p), rivi), 3.0) << x << "," << y;
                        fusionHeikoin = std::min(fusionHeikoin, double(platform::painting::contrast(fusion.kuva.pixelColor(p), rivi)));
                    } else if (!saatu.laatikko.contains(p) || saatu.laatikko.adjusted(suhde, suhde, -suhde, -suhde).contains(p)) {
                        EXPECT_EQ(saatu.kuva.pixel(p), fusion.kuva.pixel(p)) << x << "," << y;
                    }
                }
            }
            EXPECT_GT(reunaa, 0);
            EXPECT_LT(fusionHeikoin, 1.5) << "Fusion's own edge shows; the case shows nothing";
        }
    }
}
