#pragma once

#include "platform/date.h"
#include "state/tietuetiedosto.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// How a launch item's target is opened. Each call hands the target to the system and returns at
// once, true when the system took it; the item never waits for what it opened.
struct Avaaja {
    std::function<bool(const QString &osoite)> osoite; // a web address, in the default browser
    std::function<bool(const QString &ohjelma)> ohjelma; // a program alone, as a double click would
    std::function<bool(const QString &tiedosto)> tiedosto; // a document, with its default program
    std::function<bool(const QString &ohjelma, const QString &tiedosto)> ohjelmalla; // a document with that program
};

// One scheduled launch: what to open (a program, a document, both, or a web address), when it
// opens next, how it repeats and when it last opened. The names, file paths and missing flags
// describe the file system at the moment the item was filled; they are not refreshed by themselves.
//
// Paths are kept in shell form (each character a shell would read escaped by a backslash) as the
// user gave them; the file paths (OhjelmaTiedosto, DokumenttiTiedosto) are plain absolute paths.
class AjastusKaynnistysLuokka
{
public:
    // Launch types (Avaustyyppi).
    enum Tyyppi : qint64 { Kerran = 0, Paivittain = 1, Viikoittain = 2, Kuukausittain = 3, Arkisin = 4 };

    QString OhjelmanNimi; // the program's file name while it exists, else empty
    qint64 ID = 0; // 1 and up once numbered by a launch window; kept in the file
    QString OhjelmanPolku; // shell form; empty for none
    QString TiedostonNimi; // the document's file name while it exists, else empty
    QString TiedostonPolku; // shell form, or a web address; empty for none
    qint64 Avaustyyppi = Kerran;
    QString AvattuViimeksi; // YYYY-MM-DD HH:MM:SS of the last opening; empty before the first
    QString AvataanSeuraavaksi; // YYYY-MM-DD HH:MM:SS: nothing opens before it
    QString OhjelmaTiedosto; // plain path of an existing program; empty for none
    QString DokumenttiTiedosto; // plain path of an existing document; empty for none
    bool DokumenttiKadonnut = false; // a document path names nothing
    bool OhjelmaKadonnut = false; // a program path names nothing
    QString PerusKellonAika; // HH:MM:SS: on any day nothing opens before this time of day
    QString NettiOsoite; // a copy of TiedostonPolku when that is a web address
    tietuetiedosto::Luettu luettu; // the record of the file the item was read from

    // Fills a new item: the moment gives the next opening and the base time of day.
    void LisaaKohde(const platform::Date &hetki, const QString &ohjelma, const QString &dokumentti, qint64 tyyppi);
    // The item's record of the scheduled-launch file (seven fields).
    [[nodiscard]] QString PalautaTiedotTallennustaVarten() const;
    // Fills a new item from a record of seven fields; any other record leaves it blank and gives false.
    bool SijoitaTiedotTallennuksesta(QStringView tietue);
    // The row a launch window lists: eleven fields joined by tabs.
    [[nodiscard]] QString PalautaTiedotListaustaVarten() const;
    // The same eleven fields one by one, so that a tab in a name cannot shift them.
    [[nodiscard]] QStringList listanKentat() const;
    [[nodiscard]] static QString BooleanArvo(bool arvo);

    // What an opening came to: nothing named to open, handed to the system, not opened (the system
    // took none of it), or nothing opened because what it names is missing.
    enum class Avaustulos { EiKohdetta, Avattu, Epaonnistui, Kadonnut };
    // Opens the target now and records the moment, also of an opening the system refused, so that a
    // due item is tried once. An item with nothing to open does nothing, and so does one whose
    // program and document are missing: it opens once they are there again (a missing target is
    // looked for afresh at each opening).
    Avaustulos AvaaOhjelmaTaiTiedosto(const Avaaja &avaaja);
    // Opens the item when it is due now (at `nyt`); EiKohdetta when it was not due. Whether it
    // recorded an opening its AvattuViimeksi tells: an item whose target is missing records none,
    // not even its first, so that it stays due.
    Avaustulos AvaaJosTaytyy(const Avaaja &avaaja);
    Avaustulos AvaaJosTaytyy(const Avaaja &avaaja, const platform::Date &nyt);
    // Whether the item is due at `nyt`, for the first time or by its repeat rule; it changes nothing.
    enum class Avaus { Ei, Ensimmainen, Toisto };
    [[nodiscard]] Avaus erapaiva(const platform::Date &nyt) const;
    // Whether the time of day of `nyt` has reached the base time of day (equal to the second passes).
    [[nodiscard]] bool OnkoPaivittainenAikaSuurempi(const platform::Date &nyt) const;
    // The launch window's update of the item numbered `id`; another number changes nothing. The
    // next opening moves only to a moment in the future.
    void PaivitaKohde(qint64 id, const platform::Date &hetki, const QString &ohjelma, const QString &dokumentti, qint64 tyyppi);

    // The item as a user knows it: the program's and the document's names, or the web address;
    // a missing one by its path.
    [[nodiscard]] QString nimi() const;

    // "http://" or "https://" at the start, letter case aside.
    [[nodiscard]] static bool OnkoNettisivu(QStringView teksti);
    // Whether the date is a public holiday on which no working-day launch opens.
    [[nodiscard]] static bool OnkoArkipyhapaiva(const platform::Date &paiva);

    // A path in shell form and back; the reading drops each escaping backslash.
    [[nodiscard]] static QString kuoriMuoto(const QString &polku);
    [[nodiscard]] static QString kuoretonPolku(QStringView kuoriPolku);

    // The same record in the file, bytes and all.
    friend bool operator==(const AjastusKaynnistysLuokka &a, const AjastusKaynnistysLuokka &b)
    {
        return tietuetiedosto::tavut(a.PalautaTiedotTallennustaVarten(), a.luettu) == tietuetiedosto::tavut(b.PalautaTiedotTallennustaVarten(), b.luettu);
    }

private:
    void selvitaKohteet();
    // Resolves the paths again from scratch, as the update does.
    void selvitaUudelleen();
};

namespace ohjelmaavaukset
{

// The scheduled-launch file of the support folder.
[[nodiscard]] QString tiedostonPolku();

// The items of the file at `polku`, in file order, and its records of other than seven fields,
// kept aside; an unreadable file gives none and false.
using Luku = tietuetiedosto::Kohteet<AjastusKaynnistysLuokka>;
[[nodiscard]] Luku lue(const QString &polku);
// Writes the items and the records kept aside, or removes the file when there are none. False
// when that failed.
[[nodiscard]] bool tallenna(const QList<AjastusKaynnistysLuokka> &kohteet, const QString &polku, const QList<QByteArray> &sivussa = {});

// One tick of the launch timer: every item due now opens, in list order. The walk goes over a copy
// taken at the start, processes no events and writes the recorded moments back by position.
struct Ajo {
    bool kirjattu = false; // an opening was recorded, so that the caller writes the file at once
    QList<AjastusKaynnistysLuokka> epaonnistuneet; // the items whose opening failed, to be told
};
Ajo aja(QList<AjastusKaynnistysLuokka> &kohteet, const Avaaja &avaaja);

// The number of a new item: one more than the greatest in the list (1 for an empty list), or
// where that would not read back whole from the file, the smallest free one.
[[nodiscard]] qint64 seuraavaID(const QList<AjastusKaynnistysLuokka> &kohteet);

// The decimal number at the start of a text, any fraction dropped; 0 when it begins with none.
[[nodiscard]] qint64 kokonaisluku(QStringView teksti);

} // namespace ohjelmaavaukset
