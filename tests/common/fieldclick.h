#pragma once

// A click that gives a line edit the focus, as the user gives it.

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace testing_support
{

// Clicks at the end of the field's text, where a digit typed into a full field would find no
// room, and lets what the click posts (a field's own selection of its text) run.
inline void clickAtTheEnd(QLineEdit *field)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
    QCoreApplication::processEvents();
}

} // namespace testing_support
