#pragma once

#include <QString>
#include <QStringList>

// Keeping the daily event store in shape. Both take a text of day records and return a new one;
// neither fails nor touches any other state.
namespace store
{

// Sort and merge: the records in normal form. One record per date key, ascending, no empty
// line and no LF after the last; the day messages of one date joined by the message joint
// ("\\n "), sorted, without repeats (letter case ignored), without empty messages beside others
// and without a one-character message that another sorts before, CRs that end it before eight
// digits as encoded line breaks ("\\n": written raw, they would read as a line end before a
// record of those digits); the event entries of one date sorted (letter case first ignored, then
// respected), and of entries alike before their last "†" (letter case ignored: one event) the
// one that sorts first alone, wherever the others stand; entries with nothing before it merge
// with an alike neighbour alone. An entry written on a line of its own after its
// record (any CR and LF before its "‡") joins that record; one at the very start, with no record
// before it, is dropped. A line without "¶" adds nothing; a line whose key is not 8 characters
// stays a record of its own.
[[nodiscard]] QString lajitteleReturnEroteltuJoukko(const QString &teksti);
// The same for lines already split, none of them with a line break inside or opening with an
// entry's "‡" (so nothing is left to join).
[[nodiscard]] QString lajitteleRivit(QStringList rivit);
// The same for one line: its record, as lajitteleRivit({rivi}) gives it.
[[nodiscard]] QString lajiteltuTietue(QStringView rivi);
// Whether a text is in normal form already, with LF line ends and at most one LF after the last
// record: then lajitteleRivit of its lines gives it back as it is (less that LF). Linear, and
// copies nothing; the store read takes the text as it stands when it holds.
[[nodiscard]] bool onNormaalimuodossa(QStringView teksti);
// Whether one line (without line ends) is a record as a store in normal form holds it: a date key
// and a record that merging leaves as it is.
[[nodiscard]] bool onNormaaliTietue(QStringView rivi);

// Split: a store in normal form in one-event form. Each further entry of a record goes on a
// line of its own: the date key, "¶¶" and the entry; the first stays with the day message.
[[nodiscard]] QString lisaaPaivatkaikkienTapahtumienalkuun(const QString &teksti);

} // namespace store
