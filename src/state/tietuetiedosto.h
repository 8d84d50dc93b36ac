#pragma once

#include "platform/textfile.h"
#include "store/yhdistys.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The tagged record files of the support folder (the tracked moments, the scheduled launches):
// records joined by "</tietueerotin>", the fields of a record by "<kenttaErotin>", no line ends
// between records and no marker before the first record or after the last.
//
// What the program did not change is written back byte for byte: a record that held no item is
// kept aside as it was, and an item is written as the bytes it was read from until it changes.
// Bytes that are not UTF-8 read as U+FFFD and stay in the file all the same.
//
// Another program may change a file while the program runs: a write never goes over such a
// change (tallennaYhdistaen), and what the other wrote is merged into the program's items.
namespace tietuetiedosto
{

inline constexpr QStringView tietueErotin = u"</tietueerotin>";
inline constexpr QStringView kenttaErotin = u"<kenttaErotin>";

// The records of a file's text: every stretch between markers, empty ones included, so that a
// marker at the end gives an empty last record. An empty text holds no record.
[[nodiscard]] QStringList tietueet(QStringView teksti);
// The fields of one record.
[[nodiscard]] QStringList kentat(QStringView tietue);

// The text with both markers removed, so that it can stand in a field.
[[nodiscard]] QString ilmanMerkkeja(QString teksti);
// One record of the fields. A field never carries a marker into the file: both are removed from it.
[[nodiscard]] QString tietue(const QStringList &kentat);
// The file's text of the records.
[[nodiscard]] QString teksti(const QStringList &tietueet);

// The records of the file; none when the file is missing. A byte-order mark and line ends after the
// last record, which an editor may add, are dropped. No value when the file is there but cannot
// be read. lueTavut() gives the same records as their bytes in the file, and with `leima` the
// stamp of the file read (the empty stamp for none).
[[nodiscard]] std::optional<QStringList> lue(const QString &polku);
[[nodiscard]] std::optional<QList<QByteArray>> lueTavut(const QString &polku, platform::textfile::Stamp *leima = nullptr);
// Replaces the file whole and atomically; no records remove it (a missing file is no failure).
// False when the file could not be written or removed. With `leima`, the stamp of the file made.
[[nodiscard]] bool kirjoita(const QString &polku, const QStringList &tietueet);
[[nodiscard]] bool kirjoitaTavut(const QString &polku, const QList<QByteArray> &tietueet, platform::textfile::Stamp *leima = nullptr);

// What an item keeps of the record it was read from.
struct Luettu {
    QString tietue; // the item's own record, as made right after reading
    QByteArray tavut; // the record's bytes in the file
};
// The bytes that stand in the file for an item's record: those it was read from while the item
// still makes the record it made then, else the record as UTF-8.
[[nodiscard]] QByteArray tavut(const QString &tietue, const Luettu &luettu);

// The items of a file. Kohde fills itself from a record with bool SijoitaTiedotTallennuksesta(QStringView)
// (false: the record holds no item), makes its record with QString PalautaTiedotTallennustaVarten(),
// keeps what it was read from in a member `Luettu luettu` and is known by its number, a member
// `qint64 ID`. Two items are equal when they write the same bytes.
template<class Kohde>
struct Kohteet {
    QList<Kohde> kohteet; // in file order
    QList<QByteArray> sivussa; // the records that held no item, as they were in the file
    bool onnistui = true; // false: the file is there but could not be read, and nothing was read
    platform::textfile::Stamp leima; // of the file read; the empty stamp for none
};

// Every record that holds an item gives one, in order; any other record but an empty one is kept
// aside.
template<class Kohde>
[[nodiscard]] Kohteet<Kohde> lueKohteet(const QString &polku)
{
    Kohteet<Kohde> luku;
    const std::optional<QList<QByteArray>> tietueet = lueTavut(polku, &luku.leima);
    if (!tietueet) {
        return {.onnistui = false};
    }
    for (const QByteArray &tietue : *tietueet) {
        if (tietue.isEmpty()) {
            continue;
        }
        Kohde kohde;
        if (kohde.SijoitaTiedotTallennuksesta(QString::fromUtf8(tietue))) {
            kohde.luettu = {kohde.PalautaTiedotTallennustaVarten(), tietue};
            luku.kohteet.append(std::move(kohde));
        } else {
            luku.sivussa.append(tietue);
        }
    }
    return luku;
}

// The records of the items and after them the records kept aside, as they go into the file.
template<class Kohde>
[[nodiscard]] QList<QByteArray> tietueTavut(const QList<Kohde> &kohteet, const QList<QByteArray> &sivussa)
{
    QList<QByteArray> tietueet;
    tietueet.reserve(kohteet.size() + sivussa.size());
    for (const Kohde &kohde : kohteet) {
        tietueet.append(tavut(kohde.PalautaTiedotTallennustaVarten(), kohde.luettu));
    }
    tietueet.append(sivussa);
    return tietueet;
}

// What stands in the file for the records: them joined by the record marker, or no file for none.
[[nodiscard]] platform::textfile::Replacement korvaava(const QList<QByteArray> &tietueet);

// Writes the items and after them the records kept aside, or removes the file when there are none.
template<class Kohde>
[[nodiscard]] bool kirjoitaKohteet(const QString &polku, const QList<Kohde> &kohteet, const QList<QByteArray> &sivussa, platform::textfile::Stamp *leima = nullptr)
{
    return kirjoitaTavut(polku, tietueTavut(kohteet, sivussa), leima);
}

// Writes as kirjoitaKohteet does, never over another program's change: when the file's stamp is no
// longer that of `pohja` (the file as last read or written; none before the first read), the file
// is read again first, its items and kept records are merged into `kohteet` and `sivussa`
// (store::yhdistaNumeroidut by ID and store::yhdistaTavut: base `pohja`, the program's, the
// file's now), and what was read becomes `pohja`. The stamp is looked at once more right before
// the new file takes the old one's place, and a change found then is merged in the same way
// (platform::textfile::replaceMerging). A file gone meanwhile tells nothing of other writers.
// False, writing nothing, when the file changed and cannot be read, kept changing, or when the
// write failed.
template<class Kohde>
[[nodiscard]] bool tallennaYhdistaen(const QString &polku, QList<Kohde> &kohteet, QList<QByteArray> &sivussa, std::optional<Kohteet<Kohde>> &pohja)
{
    platform::textfile::Stamp leima;
    const platform::textfile::Outcome tulos = platform::textfile::replaceMerging(
        polku,
        [&]() -> std::optional<platform::textfile::Replacement> {
            if (pohja && platform::textfile::stamp(polku) != pohja->leima) {
                Kohteet<Kohde> nyt = lueKohteet<Kohde>(polku);
                if (!nyt.onnistui) {
                    return std::nullopt;
                }
                if (nyt.leima.exists()) {
                    kohteet = store::yhdistaNumeroidut(pohja->kohteet, kohteet, nyt.kohteet, [](auto &kohde) -> auto & {
                        return kohde.ID;
                    });
                    sivussa = store::yhdistaTavut(pohja->sivussa, sivussa, nyt.sivussa);
                }
                pohja = std::move(nyt);
            }
            platform::textfile::Replacement korvaus = korvaava(tietueTavut(kohteet, sivussa));
            if (pohja) {
                korvaus.over = pohja->leima;
            }
            return korvaus;
        },
        &leima);
    if (tulos != platform::textfile::Outcome::Written) {
        return false;
    }
    pohja = Kohteet<Kohde> {.kohteet = kohteet, .sivussa = sivussa, .leima = leima};
    return true;
}

} // namespace tietuetiedosto
