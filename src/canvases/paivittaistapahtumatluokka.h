#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One day record of the daily event store and one event entry of it, taken apart and rebuilt
// for the hour grid's event commands. It only reads and rewrites its own texts; the commands
// write the result to the store.
//
// Kokorimpsu is a whole day record: date key YYYYMMDD, "¶", the day's message, "¶", the entries
// joined by "‡". TapahtumaRimpsu is one entry: start time HH:MM, "†", the text, "†", the other
// fields. Splitting an empty text gives no pieces; missing fields give empty results.
class PaivittaistapahtumatLuokka
{
public:
    QString Kokorimpsu;
    qint64 TapahtumavarastonKohta = 0; // the record's line in the store (from 1), for the callers
    QString TapahtumaRimpsu;
    QString KokoPaivanTapahtuma; // the message as TallennaKokopaivanJuttu took it

    // Whether this object's entry is the event of the display line `s` (start, "–", end, " • ",
    // text; several lines joined by LF) on the date y-m-d: the record's date key must be that date,
    // the entry's start the start of the first line, and the entry's text the whole text of one
    // of the lines (a description after "\n" aside). Letter case is ignored. An entry without a
    // text field never matches.
    [[nodiscard]] bool OnkoSamaTapahtuma(const QString &s, qint64 y, qint64 m, qint64 d) const;
    // The record without its entries: date key "¶" message "¶"; empty for a record of two fields
    // or fewer.
    [[nodiscard]] QString PalautaPaivaysJaKestotapahtumat() const;
    // Hour, minutes, day, month and year as they stand in the entry's start and the date key;
    // none when either text is empty or the start has no ":".
    [[nodiscard]] std::optional<QStringList> PalautaPaivaysJaKellonaika() const;
    // The entry without its start time.
    [[nodiscard]] QString PalautaTapahtumaRimpsuIlmanKellonaikaa() const;
    // The record's date as D.M.YYYY (fields out of range carry over); empty without a record.
    [[nodiscard]] QString PalautaPaivays() const;
    void TallennaKokopaivanJuttu();
    // Empties the day's message in Kokorimpsu and KokoPaivanTapahtuma.
    void PoistaKokopaivanJuttu();
    [[nodiscard]] QString PalautaKokopaivanJuttu() const;
    // Drops every field after the message: date key "¶" message "¶".
    void PoistaKellotetutTapahtumat();
    // Whether the record is of the date y-m-d and `s` holds several lines.
    [[nodiscard]] bool OnkoUseitaSamaanAikaan(const QString &s, qint64 y, qint64 m, qint64 d) const;

private:
    [[nodiscard]] bool onPaivalle(qint64 y, qint64 m, qint64 d) const;
};
