#pragma once

#include <QString>
#include <QStringView>

class QLineEdit;

// Small digit fields (a time's hours and minutes, date parts, durations) take typing as a field
// with a fixed number of digit places does: a click selects the field as Tab does, also when the
// field has the focus already, and so does the focus the field has when its window opens; a digit
// typed into a full field replaces the digit at the cursor. A typed digit thus lands also in the
// "00" that leaving a field wrote; past the last place, as in such a field, there is no room.
// Qt's own line edit refuses any digit into a full field without a sign, and leaves the cursor at
// the end of a field that the opening of its window or a click into it focused.
namespace platform::numberfield
{

struct Typed {
    QString text;
    int cursor = 0;
    friend bool operator==(const Typed &, const Typed &) = default;
};
// A digit typed into a full field with nothing selected; at (or past) the end the field stays.
[[nodiscard]] Typed typeIntoFull(QStringView text, int cursor, QChar digit);

// Makes the line edit, of at most `digits` digits, take typing so.
void take(QLineEdit *field, int digits);

} // namespace platform::numberfield
