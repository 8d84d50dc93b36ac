#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace platform
{
class Date;
}

// The daily event store's line format. A day record is one line: the date key (YYYYMMDD), "¶",
// the day message, "¶", and the event entries joined by "‡"; an event entry is eight fields
// joined by "†". Line breaks inside the message and the description are stored as the two
// characters backslash and "n"; merged messages are joined by backslash, "n" and a space.
//
// The format has no escape for its separators, so this codec is the one gate for text entering
// the store: a separator or line break typed into a field is cleaned out when the field is
// encoded, and no field can forge or split a record.
namespace store
{

inline constexpr QChar osaErotin = u'\u00B6'; // "¶" between the parts of a day record
inline constexpr QChar merkintaErotin = u'\u2021'; // "‡" between event entries
inline constexpr QChar kenttaErotin = u'\u2020'; // "†" between the fields of an entry
inline constexpr QChar variErotin = u'|'; // between an event's identifier and its colour

// The date key of a date: the year without leading zeros, month and day in two digits
// (5 March 2024 is "20240305").
[[nodiscard]] QString paivaAvain(const platform::Date &paiva);
// The same of a calendar date; an invalid one, or one outside the years 1000–9999, as Qt writes
// it in the form "yyyyMMdd".
[[nodiscard]] QString paivaAvain(const QDate &paiva);
// The date key as a number (20240305) when the text is exactly 8 ASCII digits, else none.
[[nodiscard]] std::optional<quint32> avainLukuna(QStringView avain);
// The date key of a date as a number; none for a year outside 1000–9999 (no 8-digit key).
[[nodiscard]] std::optional<quint32> avainLukuna(const platform::Date &paiva);
// The key of a line: the number of its first 8 characters when they are digits followed by "¶",
// else none (the line is not a day record).
[[nodiscard]] std::optional<quint32> rivinAvain(QStringView rivi);

// Whether an entry with these first three fields (start, text, reminder flag) is an event of its
// day: one with none of them is the entry in which the calendar import keeps an all-day event's
// identifier (in its description), no event the user wrote or sees.
[[nodiscard]] bool onTapahtuma(QStringView alkuaika, QStringView teksti, QStringView muistutus);

// One timed event. Fields hold plain text: the description with real line breaks (LF).
struct TapahtumaMerkinta {
    QString alkuaika; // 1: HH:MM; empty in the all-day entries of the calendar import
    QString teksti; // 2: one line
    QString muistutus; // 3: reminder flag, "1" on, "0" or empty off
    QString aani; // 4: sound flag, likewise
    QString etukateen; // 5: lead minutes of the reminder, as typed
    QString kesto; // 6: duration, "PT1H30", "PT2H"; the import also writes "PT1H30M", "P1DT02H30"
    QString tunniste; // 7: the identifier, alone or followed by "|" and the event colour "&hRRGGBB"
    QString kuvaus; // 8: the description

    // The stored form: eight fields joined by "†". Separators in a field become a space, line
    // breaks in the description the encoded line break and elsewhere a space.
    [[nodiscard]] QString koodattu() const;
    // Reads an entry; missing fields read as empty (an older entry of seven fields has no
    // description), and fields beyond the eighth belong to the description.
    [[nodiscard]] static TapahtumaMerkinta purettu(QStringView merkinta);

    [[nodiscard]] bool muistutusPaalla() const;
    [[nodiscard]] bool aaniPaalla() const;
    // The event colour of field 7: the part after the one "|", or the whole field when it is
    // exactly 8 characters (a colour without identifier); empty when there is none.
    [[nodiscard]] QString vari() const;
    // The same of an identifier field as it stands in a stored entry.
    [[nodiscard]] static QStringView variTunnisteesta(QStringView tunniste);

    friend bool operator==(const TapahtumaMerkinta &, const TapahtumaMerkinta &) = default;
};

// One date's day record.
struct PaivaTietue {
    QString avain; // date key
    QString viesti; // the day message, plain text with real line breaks
    QList<TapahtumaMerkinta> tapahtumat;

    // No message and no event: such a date has no line in the store.
    [[nodiscard]] bool onTyhja() const;
    // The record's line, or the empty text for an empty record.
    [[nodiscard]] QString koodattu() const;
    // The same line appended to `kohde` (nothing for an empty record).
    void lisaaKoodattu(QString &kohde) const;
    // Reads a line by its parts: key, message (joints and encoded line breaks decoded) and the
    // entries of the third part; empty entries and parts after the third are dropped.
    [[nodiscard]] static PaivaTietue purettu(QStringView rivi);

    friend bool operator==(const PaivaTietue &, const PaivaTietue &) = default;
};

// A text's line breaks (CR LF, then CR, then LF) as encoded line breaks.
[[nodiscard]] QString rivinvaihdotKoodatuiksi(QStringView teksti);
// Message joints, then encoded line breaks, back into LF ("a\\n b" and "a\\nb" both give a, LF, b).
[[nodiscard]] QString erikoismerkitReturneiksi(QStringView teksti);
// The same of a whole text, which is given back shared, not copied, when it has no marks.
[[nodiscard]] QString erikoismerkitReturneiksi(const QString &teksti);
// A day record as plain text: DD.MM.YYYY, then the message and each entry on lines of their
// own, the fields of an entry separated by four spaces. A text shorter than a date key keeps
// its beginning.
[[nodiscard]] QString erikoismerkitNormaaleiksi(QStringView tietue);

} // namespace store
