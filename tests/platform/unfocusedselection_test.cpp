/*
 * Checks that a text area paints its selection while it has the focus, stops painting it when
 * another field takes the focus, and paints it again afterwards. The painted result is judged by
 * counting highlighted pixels, and the selection itself through the text cursor. The same steps
 * run for both kinds of text area.
 */
#include "platform/unfocusedselection.h"

#include "common/shownselection.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <QVBoxLayout>

TEST(UnfocusedSelection, ShowsOnlyWhileTheAreaHasTheFocus)
{
    struct Case {
        const char *name;
        // The two editors share only this base class, which has no text cursor, so the cursor is
        // reached by a cast further down.
        std::function<QAbstractScrollArea *(const QString &)> make;
    };
    const Case cases[] = {
        {"plain text", [](const QString &text) { return new QPlainTextEdit(text); }},
        {"styled text", [](const QString &text) { return new QTextEdit(text); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QAbstractScrollArea *area = c.make(QStringLiteral("Hammaslääkäri iltapäivällä"));
        auto *other = new QLineEdit;
        layout->addWidget(area);
        layout->addWidget(other);
        platform::hideSelectionWhileUnfocused(area);
        window.show();
        window.activateWindow();
        // A widget has the keyboard focus only in an active window, so nothing below would mean
        // much without this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto selection = [area] {
            auto *plain = qobject_cast<QPlainTextEdit *>(area);
            return plain ? plain->textCursor() : qobject_cast<QTextEdit *>(area)->textCursor();
        };

        area->setFocus();
        // The base class has no selectAll, but both editors have it as a slot, so it is called by
        // name.
        QMetaObject::invokeMethod(area, "selectAll");
        QApplication::processEvents();
        EXPECT_GT(testing_support::highlightedPixels(*area), 0);

        other->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(testing_support::highlightedPixels(*area), 0);
        // The selection itself stays for the focus's return.
        EXPECT_TRUE(selection().hasSelection());

        area->setFocus();
        QApplication::processEvents();
        EXPECT_GT(testing_support::highlightedPixels(*area), 0);
    }
}
