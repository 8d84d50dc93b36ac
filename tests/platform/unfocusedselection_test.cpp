#include "platform/unfocusedselection.h"

#include "common/shownselection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

TEST(UnfocusedSelection, ShowsOnlyWhileTheAreaHasTheFocus)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *area = new QPlainTextEdit(QStringLiteral("Hammaslääkäri iltapäivällä"));
    auto *other = new QLineEdit;
    layout->addWidget(area);
    layout->addWidget(other);
    platform::hideSelectionWhileUnfocused(area);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    area->setFocus();
    area->selectAll();
    QApplication::processEvents();
    EXPECT_GT(testing_support::highlightedPixels(*area), 0);

    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(testing_support::highlightedPixels(*area), 0);
    // The selection itself stays for the focus's return.
    EXPECT_TRUE(area->textCursor().hasSelection());

    area->setFocus();
    QApplication::processEvents();
    EXPECT_GT(testing_support::highlightedPixels(*area), 0);
}
