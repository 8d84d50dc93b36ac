#pragma once

#include <QStringList>
#include <QStringView>

#include <span>
#include <string_view>

// The building blocks of the built-in name-day month functions: one record of a list as the
// program carries it, and the month text made of such records.
namespace nimipaivatiedot::data
{

// How a record carries its name.
enum class Nimimuoto : quint8 {
    Base64, // standard Base64 (RFC 4648, padded) of the name's UTF-8 bytes
    Teksti, // the UTF-8 text itself
};

// One name on one day. The years are four digits or empty (no bound); the last valid year
// comes before the first. A record with a closing TAB gets one more, empty, field.
struct Tietue {
    QStringView paiva; // MMDD
    std::string_view nimi;
    Nimimuoto muoto;
    QStringView viimeinenVuosi;
    QStringView ensimmainenVuosi;
    bool loppusarkain;
};

// The names of the records in record order. A name that cannot be read (bad Base64, empty,
// or holding a TAB or line end) is a null string and is logged.
[[nodiscard]] QStringList puraNimet(std::span<const Tietue> tietueet);

// The month text: the records joined by the line end, none after the last. A record whose
// name is null is left out, so one unreadable record never spoils its month.
[[nodiscard]] QString kuukausiteksti(std::span<const Tietue> tietueet, const QStringList &nimet);

} // namespace nimipaivatiedot::data
