#include "platform/numberfield.h"

#include "common/activation.h"
#include "common/printers.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// A two-digit field as the windows make them.
QLineEdit *twoDigits(const QString &text, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setMaxLength(2);
    platform::numberfield::take(field, 2);
    return field;
}

// Shows the window and makes it the active one, as a user's opening does.
bool opened(QWidget &window)
{
    window.show();
    window.activateWindow();
    const bool active = QTest::qWaitForWindowActive(&window);
    QCoreApplication::processEvents();
    return active;
}

} // namespace

TEST(NumberField, ADigitTypedIntoAFullFieldReplacesTheOneAtTheCursor)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        int kursori;
        char16_t numero;
        platform::numberfield::Typed odotettu;
    };
    const Tapaus tapaukset[] = {
        {"at the start of 00", u"00"_s, 0, u'5', {u"50"_s, 1}},
        {"between the digits", u"00"_s, 1, u'5', {u"05"_s, 2}},
        {"at the end there is no room", u"05"_s, 2, u'3', {u"05"_s, 2}},
        {"five hour digits", u"12345"_s, 2, u'9', {u"12945"_s, 3}},
        {"a cursor past the end", u"00"_s, 7, u'1', {u"00"_s, 2}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(platform::numberfield::typeIntoFull(t.teksti, t.kursori, QChar(t.numero)), t.odotettu);
    }
}

// As a user meets it: a click into "12" selects it, so that 10 typed gives 10, whether the focus
// was in another field or in this one already, with its cursor between the digits; a digit typed
// into the full field with nothing selected lands at the cursor instead of being refused.
TEST(NumberField, AClickSelectsTheFieldAndADigitIntoAFullFieldLands)
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *hours = twoDigits(u"12"_s, &window);
    hours->move(0, 40);
    ASSERT_TRUE(opened(window));

    struct Case {
        const char *name;
        bool focusedAlready;
    };
    for (const Case &c : {Case {"from another field", false}, Case {"into the focused field", true}}) {
        SCOPED_TRACE(c.name);
        hours->setText(u"12"_s);
        if (c.focusedAlready) {
            hours->setFocus();
            hours->deselect();
            hours->setCursorPosition(1);
        } else {
            other->setFocus();
        }
        QTest::mouseClick(hours, Qt::LeftButton, {}, QPoint(hours->width() / 3, hours->height() / 2));
        QCoreApplication::processEvents();
        EXPECT_TRUE(hours->hasFocus());
        EXPECT_EQ(hours->selectedText(), u"12"_s);
        QTest::keyClicks(hours, u"10"_s);
        EXPECT_EQ(hours->text(), u"10"_s);

        hours->setCursorPosition(0);
        QTest::keyClick(hours, Qt::Key_2);
        EXPECT_EQ(hours->text(), u"20"_s);
    }
}

// The field that has the focus when its window opens is selected as Tab would leave it, so that the
// digits typed first replace the shown ones. Only the opening does it: coming back to the window
// from another keeps the cursor where the user left it.
TEST(NumberField, TheFieldFocusedAsItsWindowOpensIsSelected)
{
    QWidget window;
    auto *minutes = twoDigits(u"09"_s, &window);
    new QLineEdit(&window);
    ASSERT_TRUE(opened(window));
    ASSERT_TRUE(minutes->hasFocus());
    EXPECT_EQ(minutes->selectedText(), u"09"_s);
    QTest::keyClicks(minutes, u"10"_s);
    EXPECT_EQ(minutes->text(), u"10"_s);

    minutes->setCursorPosition(1);
    ASSERT_TRUE(testing_support::activateAgain(&window));
    QCoreApplication::processEvents();
    EXPECT_FALSE(minutes->hasSelectedText());
    EXPECT_EQ(minutes->cursorPosition(), 1);
}

// A page shown focuses its first field before the window hands the focus on to the field it
// wants: the number field passed through keeps no selection, which it would show unfocused.
TEST(NumberField, AFieldTheFocusPassesThroughKeepsNoSelection)
{
    QWidget window;
    auto *pages = new QStackedWidget(&window);
    auto *first = new QLineEdit(pages);
    auto *page = new QWidget(pages);
    auto *hours = twoDigits(u"12"_s, page);
    auto *text = new QLineEdit(u"Tapaaminen"_s, page);
    text->move(0, 40);
    pages->addWidget(first);
    pages->addWidget(page);
    ASSERT_TRUE(opened(window));
    first->setFocus();

    pages->setCurrentIndex(1);
    text->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(text->hasFocus());
    EXPECT_FALSE(hours->hasSelectedText());
}
