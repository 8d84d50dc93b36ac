/*
 * Drives the dialog for moving an event through its child widgets, found by object name, and
 * checks the answer it leaves in siirretaan and saatupaiva. The fixture fixes the clock, collects
 * message texts in a list and opens the dialog with 14:30 on 16 December 2026 in its fields, so
 * the clock's 10:20:30 and the moment in the fields can't be confused. The tests edit fields,
 * lists or arrows, mostly press move or cancel, and then read the public results. These stay
 * readable after the dialog closes, because the fixture owns it until TearDown.
 */
#include "canvases/siirratapahtumaikkuna.h"

#include "common/fieldclick.h"
#include "common/printers.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "ui/littlearrows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

class SiirraTapahtuma : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the dialog is built: cancelling must hand back this moment to the second, and
        // an empty year field is filled from its year.
        platform::clock::setNow([] {
            return QDateTime(QDate(2026, 12, 16), QTime(10, 20, 30));
        });
        // The handler answers at once, so a refusal can't stop the test at a message box. It
        // writes to the fixture's list, which tests compare with the full texts.
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            messages.append(m.text);
            return platform::dialogs::Button::Action;
        });
        dialog = std::make_unique<SiirraTapahtumaIkkuna>();
        dialog->asetaKentat(u"14"_s, u"30"_s, u"16"_s, u"12"_s, u"2026"_s);
        dialog->show();
    }

    void TearDown() override
    {
        // The dialog goes first, while the handler and the fixed clock it was opened with are
        // still in place; the empty values then end the override for later tests.
        dialog.reset();
        platform::dialogs::setHandler({});
        platform::clock::setNow({});
    }

    void arrow(bool up, Qt::KeyboardModifiers keys = {})
    {
        // Both arrows belong to one widget and the height of the click chooses between them: y 4
        // is the upper arrow, y 19 the lower.
        QTest::mouseClick(dialog->findChild<LittleArrows *>(u"LittleArrows1"_s), Qt::LeftButton, keys, QPoint(6, up ? 4 : 19));
    }

    // Fields in the order hour, minute, day, month, year.
    QLineEdit *kentta(int i) const
    {
        return dialog->findChild<QLineEdit *>(u"kentta%1"_s.arg(i));
    }

    QComboBox *valinta(int i) const
    {
        return dialog->findChild<QComboBox *>(u"valintaPopUp%1"_s.arg(i));
    }

    // 0 move, 1 cancel.
    QPushButton *painike(int i) const
    {
        return dialog->findChild<QPushButton *>(u"Painike%1"_s.arg(i));
    }

    std::unique_ptr<SiirraTapahtumaIkkuna> dialog;
    QStringList messages;
};

const QString yearFloor = u"Orvelia ei näytä vuosia ennen vuotta 1754."_s;

} // namespace

TEST_F(SiirraTapahtuma, MoveTakesTheFields)
{
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::mouseClick(painike(0), Qt::LeftButton);
    EXPECT_TRUE(dialog->siirretaan);
    // The fields hold no seconds, so the result is 14:30:00 although the clock stood at 30
    // seconds.
    EXPECT_EQ(dialog->saatupaiva, platform::Date(2026, 12, 16, 14, 30));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SiirraTapahtuma, CancelLeavesTheOpeningMoment)
{
    // An edited hour makes the test strict: neither 08 nor the 14:30 of the fields may reach the
    // result after a cancel.
    kentta(0)->setText(u"08"_s);
    QTest::mouseClick(painike(1), Qt::LeftButton);
    EXPECT_FALSE(dialog->siirretaan);
    EXPECT_EQ(dialog->saatupaiva, platform::Date(2026, 12, 16, 10, 20, 30));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SiirraTapahtuma, PickListsFillTheFields)
{
    ASSERT_EQ(valinta(0)->count(), 24);
    ASSERT_EQ(valinta(1)->count(), 60);
    ASSERT_EQ(valinta(2)->count(), 31);
    ASSERT_EQ(valinta(3)->count(), 12);
    EXPECT_EQ(valinta(3)->itemText(0), u"  1     Tammikuu"_s);
    EXPECT_EQ(valinta(3)->itemText(11), u"12     Joulukuu"_s);

    // The signal carries the row's index. For hours and minutes the index is the value, for days
    // and months it is one less: row 4 gives day 5, row 8 gives month 9.
    Q_EMIT valinta(0)->activated(7);
    Q_EMIT valinta(1)->activated(0);
    Q_EMIT valinta(2)->activated(4);
    Q_EMIT valinta(3)->activated(8);
    EXPECT_EQ(kentta(0)->text(), u"07"_s);
    EXPECT_EQ(kentta(1)->text(), u"00"_s);
    EXPECT_EQ(kentta(2)->text(), u"  5"_s);
    EXPECT_EQ(kentta(3)->text(), u"9"_s);
    QTest::mouseClick(painike(0), Qt::LeftButton);
    // The day field holds "  5" with its padding, and the move must still read it as 5.
    EXPECT_EQ(dialog->saatupaiva, platform::Date(2026, 9, 5, 7, 0));
}

TEST_F(SiirraTapahtuma, YearArrows)
{
    struct Case {
        const char *name;
        QString from;
        bool up;
        Qt::KeyboardModifiers keys;
        QString expected;
        bool floorMessage;
    };
    // The steps are 1 plain, 5 with Shift, 10 with Control and 50 with both. 1755 less 10 would be
    // 1745, so the field stops at 1754 and the message comes. An empty field becomes 2026 itself,
    // not 2025, although the down arrow was clicked.
    const Case cases[] = {
        {"up", u"2025"_s, true, {}, u"2026"_s, false},
        {"shift", u"2025"_s, true, Qt::ShiftModifier, u"2030"_s, false},
        {"command", u"2025"_s, false, Qt::ControlModifier, u"2015"_s, false},
        {"shift and command", u"2025"_s, true, Qt::ShiftModifier | Qt::ControlModifier, u"2075"_s, false},
        {"below the floor by ten", u"1755"_s, false, Qt::ControlModifier, u"1754"_s, true},
        {"below the floor by one", u"1754"_s, false, {}, u"1754"_s, true},
        {"empty takes this year", QString(), false, {}, u"2026"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        kentta(4)->setText(c.from);
        arrow(c.up, c.keys);
        EXPECT_EQ(kentta(4)->text(), c.expected);
        EXPECT_EQ(messages, c.floorMessage ? QStringList(yearFloor) : QStringList());
    }
}

// Only a moment that exists moves: the dialog says why and stays open for the user to mend it.
TEST_F(SiirraTapahtuma, RefusesMomentsThatDoNotExist)
{
    struct Case {
        const char *name;
        QStringList fields;
        QString message;
    };
    const QString notADate = u"Kirjoittamasi päivämäärä ei ollut toimiva."_s;
    // An empty month is told as a bad date, but an empty year gets the message of the year floor,
    // as 1700 does.
    const Case cases[] = {
        {"31 February", {u"10"_s, u"00"_s, u"31"_s, u"2"_s, u"2026"_s}, notADate},
        {"29 February of a common year", {u"10"_s, u"00"_s, u"29"_s, u"2"_s, u"2027"_s}, notADate},
        {"month 13", {u"10"_s, u"00"_s, u"1"_s, u"13"_s, u"2026"_s}, notADate},
        {"day 0", {u"10"_s, u"00"_s, u"0"_s, u"5"_s, u"2026"_s}, notADate},
        {"empty month", {u"10"_s, u"00"_s, u"1"_s, QString(), u"2026"_s}, notADate},
        {"hour 24", {u"24"_s, u"00"_s, u"1"_s, u"5"_s, u"2026"_s}, notADate},
        {"minute 60", {u"10"_s, u"60"_s, u"1"_s, u"5"_s, u"2026"_s}, notADate},
        {"year before 1754", {u"10"_s, u"00"_s, u"1"_s, u"5"_s, u"1700"_s}, yearFloor},
        {"empty year", {u"10"_s, u"00"_s, u"1"_s, u"5"_s, QString()}, yearFloor},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        dialog->asetaKentat(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]);
        QTest::mouseClick(painike(0), Qt::LeftButton);
        EXPECT_FALSE(dialog->siirretaan);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(messages, QStringList {c.message});
    }
    // The same dialog, after nine refusals, still accepts a real moment: 2028 is a leap year, 2027
    // above was not.
    dialog->asetaKentat(u"10"_s, u"00"_s, u"29"_s, u"2"_s, u"2028"_s);
    QTest::mouseClick(painike(0), Qt::LeftButton);
    EXPECT_TRUE(dialog->siirretaan);
    EXPECT_EQ(dialog->saatupaiva, platform::Date(2028, 2, 29, 10, 0));
}

TEST_F(SiirraTapahtuma, ReturnAndEscapePressNeitherButton)
{
    kentta(0)->setFocus();
    // A plain QDialog closes on Escape, and Return can press a default button; here neither may
    // happen.
    QTest::keyClick(kentta(0), Qt::Key_Return);
    QTest::keyClick(kentta(0), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->siirretaan);
}

TEST_F(SiirraTapahtuma, FieldsTakeDigitsOnly)
{
    kentta(0)->clear();
    kentta(0)->setFocus();
    // The letters are dropped, 1 and 2 fill the two places, and 3 finds no room. The year field
    // likewise stops after four digits.
    QTest::keyClicks(kentta(0), u"1a2b3"_s);
    EXPECT_EQ(kentta(0)->text(), u"12"_s);
    kentta(4)->clear();
    QTest::keyClicks(kentta(4), u"20x261"_s);
    EXPECT_EQ(kentta(4)->text(), u"2026"_s);
}

// A click into a field selects its text as Tab does: the digits typed replace it, also where the
// field was full.
TEST_F(SiirraTapahtuma, AClickedFieldTakesTheDigitsTyped)
{
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    const QStringList typed = {u"9"_s, u"05"_s, u"3"_s, u"1"_s, u"2027"_s};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QString shown = kentta(i)->text();
        // Focus is moved away first, so that the click is what brings it into the field.
        painike(1)->setFocus(Qt::TabFocusReason);
        testing_support::clickAtTheEnd(kentta(i));
        EXPECT_EQ(kentta(i)->selectedText(), shown);
        QTest::keyClicks(kentta(i), typed[i]);
        EXPECT_EQ(kentta(i)->text(), typed[i]);
    }
    QTest::mouseClick(painike(0), Qt::LeftButton);
    EXPECT_EQ(dialog->saatupaiva, platform::Date(2027, 1, 3, 9, 5));
}

// The dialog opens with the hour field focused and its text selected, so that "10" typed over "14"
// moves the event to 10; a click into the field, which has the focus already, selects it again.
TEST_F(SiirraTapahtuma, OpensWithTheHourSelectedForTheDigitsTyped)
{
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(kentta(0)->hasFocus());
    EXPECT_EQ(kentta(0)->selectedText(), u"14"_s);
    QTest::keyClicks(kentta(0), u"10"_s);
    EXPECT_EQ(kentta(0)->text(), u"10"_s);

    QTest::mouseClick(kentta(0), Qt::LeftButton, {}, QPoint(kentta(0)->width() / 2, kentta(0)->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(kentta(0)->selectedText(), u"10"_s);
    QTest::keyClicks(kentta(0), u"09"_s);
    QTest::mouseClick(painike(0), Qt::LeftButton);
    EXPECT_EQ(dialog->saatupaiva, platform::Date(2026, 12, 16, 9, 30));
}
