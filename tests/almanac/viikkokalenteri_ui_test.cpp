/*
 * Checks the module's dialogs and its window capture without anyone at the screen. A handler put
 * in place of the real dialogs records each message and answers at once, so a test can call the
 * function and then look at what would have been shown. The capture test draws a plain coloured
 * widget and checks the picture's size and colour.
 */
#include "almanac/viikkokalenteri_ui.h"

#include "common/printers.h"
#include "common/testhome.h"
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;
using platform::dialogs::Button;
using platform::dialogs::Message;

namespace
{
// Collects the dialogs shown during one test instead of showing them.
class ShownDialogs
{
public:
    ShownDialogs()
    {
        // The handler keeps a pointer to this object, so the destructor must remove it before the
        // list goes away.
        platform::dialogs::setHandler([this](const Message &m) {
            shown.append(m);
            return Button::Action;
        });
    }
    ~ShownDialogs()
    {
        platform::dialogs::setHandler({});
    }
    QList<Message> shown;
};
} // namespace

TEST(ViikkokalenteriUi, YearFloorWarning)
{
    ShownDialogs dialogs;
    viikkokalenteri::VaroitusVuotta1754EdeltavastaAjasta();
    // Stops the test here if nothing was shown, since first() needs a list that is not empty.
    ASSERT_EQ(dialogs.shown.size(), 1);
    const Message &m = dialogs.shown.first();
    EXPECT_EQ(m.text, u"Orvelia ei näytä vuosia ennen vuotta 1754."_s);
    EXPECT_EQ(m.icon, platform::dialogs::Icon::Caution);
    EXPECT_EQ(m.actionCaption, u"Ok"_s);
    EXPECT_TRUE(m.cancelCaption.isEmpty());
    EXPECT_TRUE(m.alternateCaption.isEmpty());
}

TEST(ViikkokalenteriUi, DateFormatCheckOfTheWeekTransfer)
{
    ShownDialogs dialogs;
    EXPECT_EQ(viikkokalenteri::Uvkokalenteriviikko(u"31.12.2025"), 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    viikkokalenteri::Uvkokalenteriviikko(u"12/31/25");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().text, u"Ops"_s);
}

TEST(ViikkokalenteriUi, CapturesAWindowIntoAPicture)
{
    QWidget window;
    window.resize(800, 600);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    window.setPalette(palette);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(u"Viikkokalenteri"_s));

    const QImage picture = viikkokalenteri::CaptureWindow(&window);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(800, 600));
    EXPECT_EQ(picture.depth(), 32);
    // A point near the lower right corner shows that the picture was filled to its far edge, away
    // from the label's text.
    EXPECT_EQ(picture.pixelColor(790, 590), QColor(10, 200, 30));
    picture.save(testing_support::outputDir() + u"/capturewindow.png"_s);

    EXPECT_TRUE(viikkokalenteri::CaptureWindow(nullptr).isNull());
}
