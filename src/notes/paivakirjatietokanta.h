#pragma once

#include "notes/muistiohaku.h"
#include "notes/tietokantatiedosto.h"
#include "state/tarvolakyselyt.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>
#include <utility>

namespace platform
{
class Date;
}

// One day's row as stored; the texts keep their stored forms (see muistiomuodot.h).
struct PaivakirjaTietue {
    qint64 id = 0;
    QString tekstisisalto;
    QString pelkkateksti;
    QString pkpaiva;
    QString sqlpaiva;
    // The texts as read, by which a write finds them still stored.
    LuettuTeksti luettu;
};

// A day of the list of all days: its row, its SQL date and the characters of its stored plain
// text (merkit::merkkeja).
struct PaivakirjaPaiva {
    qint64 id = 0;
    QString sqlpaiva;
    qint64 merkkeja = 0;
};

// The diary file "Journalfile.ovpkdb": tables preferenssit, paivakirja (one row per day ever
// opened, found by sqlpaiva YYYY-MM-DD) and versionumero. Every call opens its own connection
// and binds every value; failures are told by tarvolaKyselyt and the call returns false or none.
class Paivakirjatietokanta : public Tietokantatiedosto
{
public:
    using Tietokantatiedosto::Tietokantatiedosto;

    [[nodiscard]] static QString tiedostonNimi();
    [[nodiscard]] static QString oletusTiedosto();

    using Luonti = tarvolaKyselyt::Luonti;
    // Makes the file with its three tables and two rows, all or nothing: it is built beside the
    // target and moved into place only when complete.
    [[nodiscard]] static Luonti luo(const QString &tiedosto);

    // The day's row, made first (with `luotu` as its creation time) when it has none; none when the
    // file cannot be read or written, or is not found whole: until a check of every page finds the
    // file the program's (tarvolaKyselyt::tarkistaTietokanta), no day of it opens, so that nothing
    // is written into a damaged file; what is wrong is told once, and a lock that goes lets a later
    // check pass.
    [[nodiscard]] std::optional<PaivakirjaTietue> paivanTietue(const platform::Date &paiva, const platform::Date &luotu) const;
    // The day's row (its lowest ID) as the file has it now; none when the day has none or the file
    // cannot be read, or is not found whole.
    [[nodiscard]] std::optional<PaivakirjaTietue> tietue(const QString &sqlpaiva) const;
    // Writes a day's texts into its row, found by its ID and SQL date as read: a row gone, or one
    // that another program put in its place with the ID, is Poissa; the row holding texts other
    // than those read (`luettu`), which another program stored since, is Muuttunut, and so is a
    // row that is no longer the day's first (another program gave the day a row of a lower ID,
    // which every look-up of the day reads), where nothing is written either, unless the other's
    // row came while the write ran. An empty `tekstisisalto` keeps the stored styles. Done,
    // `luettu` is the texts as written.
    [[nodiscard]] Kirjoitus tallenna(qint64 id, const QString &sqlpaiva, LuettuTeksti &luettu, const QString &tekstisisalto, const QString &pelkkateksti) const;
    // The rows of the days (SQL dates), in their order, for showing (without the mark of what was
    // read), made for none: a day without a row gives none. None at all when the file cannot be
    // read, or is not found whole.
    [[nodiscard]] std::optional<QList<std::optional<PaivakirjaTietue>>> paivienTietueet(const QStringList &sqlpaivat) const;
    // Every day in the table's order; rows whose sqlpaiva is not a date are left out.
    [[nodiscard]] std::optional<QList<PaivakirjaPaiva>> paivat() const;
    // The characters of a day's stored plain text (merkit::merkkeja); none without a row or text.
    [[nodiscard]] std::optional<qint64> merkkimaara(const QString &sqlpaiva) const;
    // The days whose plain text holds the text by LIKE (every letter in either case), the search
    // text converted as the text is stored; none when the file cannot be read.
    [[nodiscard]] std::optional<QList<HakuTietoLuokka>> haeKaikista(const QString &haettava) const;

    // The stored window size; none without a row.
    [[nodiscard]] std::optional<QSize> ikkunanKoko() const;
    bool tallennaIkkunanKoko(QSize koko) const;

private:
    [[nodiscard]] bool ehja() const;
    // The ID of the day's first row (its lowest) as the file has it now; none inside for a day
    // without a row, none at all when the file cannot be read.
    [[nodiscard]] std::optional<std::optional<qint64>> paivanId(const QString &sqlpaiva) const;
    // The day's row as the file has it now, read by its ID; the same insides.
    [[nodiscard]] std::optional<std::optional<PaivakirjaTietue>> paivanRivi(const QString &sqlpaiva) const;
    // Why the row of the ID is not to be written as the day's: Muuttunut where another row of the
    // day comes before it, Poissa where it is gone too, EiTehty where the file cannot be read
    // (told); none where it is the day's first, or not the day's row at all.
    [[nodiscard]] std::optional<Kirjoitus> ohitettu(qint64 id, const QString &sqlpaiva) const;
    // Keeps the lowest ID of every day of the file, read in one pass unless the file is still in
    // the state the IDs were kept in; false when they cannot be read.
    [[nodiscard]] bool pidaIdt() const;
    void pidaIdt(const QList<std::pair<qint64, QString>> &rivit, const std::optional<tarvolaKyselyt::Tiedostotila> &tila) const;
    // The file's state now, where it is the one the IDs were kept in; none otherwise.
    [[nodiscard]] std::optional<tarvolaKyselyt::Tiedostotila> idtenTila() const;
    // After one of the program's own changes, made in the state `ennen` (idtenTila) and writing
    // to the file or not (`kirjoitettiin`): whether the IDs kept are still the file's, which they
    // stay where the file shows that change alone.
    bool omaMuutosPidetty(const std::optional<tarvolaKyselyt::Tiedostotila> &ennen, bool kirjoitettiin) const;

    // The file last found whole.
    mutable QString m_ehja;
    // Each day's lowest ID as the last pass over the file's rows found it (the list of days, or
    // the first look-up of a day), with the rows the program made since, so that a day is read by
    // its row instead of a pass over the table. The table has no index of days, and the file's
    // form gets none. The IDs hold only while the file stays in the state they were read in
    // (m_idtTila: its stamps and the change counter of its header, which every commit steps):
    // another program's change, whatever it did to the rows (a day given a row of a lower ID, a
    // row given another day), has the next look-up make the pass again. The program's own
    // changes keep them where the file shows no other.
    mutable QHash<QString, qint64> m_idt;
    mutable QString m_idtTiedosto;
    mutable std::optional<tarvolaKyselyt::Tiedostotila> m_idtTila;
};
