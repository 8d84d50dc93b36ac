#include "platform/fieldfocus.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TEST(FieldFocus, TabInATextAreaMovesTheFocusAndTypesNothing)
{
    struct Case {
        const char *name;
        std::function<QWidget *()> make;
        std::function<QString(QWidget *)> text;
    };
    const Case cases[] = {
        {"plain text", [] { return new QPlainTextEdit; }, [](QWidget *w) { return static_cast<QPlainTextEdit *>(w)->toPlainText(); }},
        {"styled text", [] { return new QTextEdit; }, [](QWidget *w) { return static_cast<QTextEdit *>(w)->toPlainText(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit;
        QWidget *area = c.make();
        auto *after = new QLineEdit;
        layout->addWidget(before);
        layout->addWidget(area);
        layout->addWidget(after);
        platform::tabMovesFocus(area);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        area->setFocus();
        QTest::keyClicks(area, u"a"_s);
        QTest::keyClick(area, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
        area->setFocus();
        QTest::keyClick(area, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), before);
        EXPECT_EQ(c.text(area), u"a"_s);
    }
}

namespace
{
// A field beside a page that takes no focus, with a label on the page.
struct Page {
    QWidget window;
    QLineEdit *field = new QLineEdit;
    QWidget *page = new QWidget;
    QLabel *label = new QLabel(u"Toukokuu"_s, page);
    Page()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(page);
        page->setMinimumSize(200, 100);
        label->setGeometry(10, 10, 80, 20);
        window.show();
        window.activateWindow();
    }
};
} // namespace

TEST(FieldFocus, APressOnThePageTakesTheFocusFromTheField)
{
    struct Case {
        const char *name;
        std::function<QWidget *(Page &)> target;
        Qt::MouseButton button;
        bool taken;
    };
    const Case cases[] = {
        {"the page itself", [](Page &p) { return p.page; }, Qt::LeftButton, true},
        {"a label on the page", [](Page &p) { return p.label; }, Qt::LeftButton, true},
        {"the right button, for a context menu", [](Page &p) { return p.page; }, Qt::RightButton, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Page p;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
        platform::clickTakesFocus(p.page);
        QSignalSpy finished(p.field, &QLineEdit::editingFinished);
        p.field->setFocus();
        QTest::keyClicks(p.field, u"2015"_s);
        QTest::mousePress(c.target(p), c.button, {}, QPoint(5, 5));
        EXPECT_EQ(p.field->hasFocus(), !c.taken);
        EXPECT_EQ(finished.count(), c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_EQ(QApplication::focusWidget(), &p.window);
        }
    }
}

// Without the piece Qt leaves the focus in the field; a page that takes the focus on a click is
// given it by Qt as ever.
TEST(FieldFocus, WithoutItOrOnAPageThatTakesTheFocusQtDecides)
{
    Page p;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    p.field->setFocus();
    QTest::mousePress(p.page, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(p.field->hasFocus());

    p.page->setFocusPolicy(Qt::ClickFocus);
    platform::clickTakesFocus(p.page);
    QTest::mousePress(p.page, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), p.page);
}
