#pragma once

#include <QString>
#include <QStringView>

class QLineEdit;

// The digit fields of the time tools (date and time parts, durations) take typing as a field
// with a fixed number of digit places does: a click selects the field as Tab does, and a digit
// typed into a full field replaces the digit at the cursor. A typed digit thus lands also in the
// "00" that leaving a field wrote; past the last place, as in such a field, there is no room.
namespace numerokentta
{

struct Kirjoitus {
    QString teksti;
    int kursori = 0;
    friend bool operator==(const Kirjoitus &, const Kirjoitus &) = default;
};
// A digit typed into a full field with nothing selected; at (or past) the end the field stays.
[[nodiscard]] Kirjoitus kirjoitaTayteen(QStringView teksti, int kursori, QChar numero);

// Makes the line edit, of at most `numeroita` digits, take typing so.
void ota(QLineEdit *kentta, int numeroita);

} // namespace numerokentta
