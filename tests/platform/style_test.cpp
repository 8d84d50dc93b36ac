#include "platform/style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

using platform::Style;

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
