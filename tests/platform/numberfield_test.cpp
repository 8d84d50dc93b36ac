#include "platform/numberfield.h"

#include "common/printers.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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

// As a user meets it: a click into "12" selects it, so that 10 typed gives 10, and a digit typed
// into the full field with nothing selected lands at the cursor instead of being refused.
TEST(NumberField, AClickSelectsTheFieldAndADigitIntoAFullFieldLands)
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *hours = new QLineEdit(u"12"_s, &window);
    hours->setMaxLength(2);
    hours->move(0, 40);
    platform::numberfield::take(hours, 2);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();

    QTest::mouseClick(hours, Qt::LeftButton, {}, QPoint(4, hours->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(hours->hasFocus());
    EXPECT_EQ(hours->selectedText(), u"12"_s);
    QTest::keyClicks(hours, u"10"_s);
    EXPECT_EQ(hours->text(), u"10"_s);

    hours->setCursorPosition(0);
    QTest::keyClick(hours, Qt::Key_2);
    EXPECT_EQ(hours->text(), u"20"_s);
}
