#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

class App;

namespace prefs::detail
{

// The closed range of a number, both ends included.
struct Alue {
    qint64 alin;
    qint64 ylin;
};

// One key of the preferences: how its value is read into App and written from it. Both readers
// and the writer work from the one table, so a key cannot read and write in two forms.
struct Avain {
    QStringView nimi;
    void (*lue)(App &app, QStringView value);
    // The value to write, or no record (a record written only while its setting is set). Null for
    // a key that is read but never written.
    std::optional<QString> (*kirjoita)(const App &app);
    // A number that sizes, counts, indexes or loops: the range that reading clamps it to, and its
    // value in App. No range for every other key.
    std::optional<Alue> alue = std::nullopt;
    qint64 (*luku)(const App &app) = nullptr;
    // A value held as Base64: the bytes it holds. Those that are not UTF-8 read as U+FFFD, so that
    // the record is written back as it was read while its setting stays as read. Null for the others.
    QByteArray (*tavut)(QStringView value) = nullptr;
};

// Every key, in the order of the written records; the read-only key "asetuksetsivu" last.
[[nodiscard]] std::span<const Avain> avaimet();

// The key of that name, letter case ignored; null for an unknown key.
[[nodiscard]] const Avain *etsi(QStringView nimi);

} // namespace prefs::detail
