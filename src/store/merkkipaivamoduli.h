#pragma once

#include "platform/textfile.h"
#include "store/kutsujakertoo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace store
{

// The user's yearly recurring days: records of a month and a day (MMDD), a TAB and a short text,
// kept in list order in the file "OrveliaKestoPaivat" of the preferences folder, records joined
// by one CR with none after the last. The program reads the file once at start-up; the calendars
// look days up while they draw; the recurring-day window adds, deletes, sorts and saves.
//
// A record read from the file enters the list as it stands (a record of another shape simply
// matches no day, and fields after the text are kept). Records may end in CR, LF or CR LF alike;
// the file is written with CR. A record keeps the bytes it was read with, those that are not
// UTF-8 included (they read as U+FFFD), and is written back byte for byte. Look-ups go through
// an index by key, rebuilt after every change, and return the records of a day in list order.
//
// A file that exists but could not be read is never overwritten: until a read succeeds, a save
// keeps the change in memory and reports the failure.
//
// Another program may change the file while the program runs. A save never writes over such a
// change: a file whose stamp is no longer the one the list last read or wrote is read again and
// its records merged with the list's own changes (yhdistaTavut: base as last read or written, the
// list's now, the file's now; a record known by its bytes), and muuttui() tells of it. The
// program's file watch takes a change in at once (otaTiedostonMuutokset). A file gone meanwhile
// tells nothing of other writers; one that cannot be read then is not written over.
class Merkkipaivamoduli : public QObject
{
    Q_OBJECT

public:
    explicit Merkkipaivamoduli(QObject *parent = nullptr);
    ~Merkkipaivamoduli() override;

    // "OrveliaKestoPaivat".
    [[nodiscard]] static QString tiedostonNimi();

    // Reads the file into the list. No file leaves the list as it is and succeeds; a file that
    // exists but cannot be read leaves the list as it is, returns false and is not written over.
    bool mpLueMerkkiPaivaTiedosto();
    // Appends the non-empty records of a file text (records end in CR, LF or CR LF).
    void mpSijoitaMerkkiPaivat(QStringView teksti);
    void mpSijoitaMerkkiPaivat(QByteArrayView tavut);
    void mpTyhjennaMerkkiPaivaLista();
    // Appends the record MMDD, TAB, text, and returns it. CR, LF and TAB in the text become
    // spaces, so that the entry stays one record with one text when it is read again.
    QString mpLisaaMerkkiPaiva(int kuukausi, int paiva, const QString &teksti);
    // Removes the first record that is exactly `tietue`, as mpMerkkiPaivaLista() gives it; false
    // when there is none (another part removed it already). The other records stay as they are.
    bool mpPoistaMerkkiPaiva(const QString &tietue);
    // Puts the records in ascending order of their whole text (so by month, then day).
    void mpSortMerkkiPaivaLista();
    // Replaces the file atomically with the list, or deletes it when the list is empty. On a
    // failure, and when the file could not be read, the old file stays, the list keeps its new
    // state, tallennusEpaonnistui is emitted (but under kutsujaKertoo()) and false returned.
    bool mpTallennaMerkkiPaivat();
    // While it lives, a save that fails is left to the caller to tell.
    [[nodiscard]] KutsujaKertoo kutsujaKertoo()
    {
        return KutsujaKertoo(m_kutsujaKertoo);
    }
    // At quit: when the last save failed, tries it once more, for the disk may have room again.
    // True when the file then holds the list; a failure is left to the caller to tell.
    bool tallennaLopuksi();
    // Takes in what another program changed in the file since the list last read or wrote it,
    // merged with the list's own changes as a save merges them, and writes the merge when it
    // differs from the file. Nothing when the file is as the list left it or gone. False when the
    // file cannot be read then, or the merge could not be written.
    bool otaTiedostonMuutokset();

    // Every record in list order, joined by CR.
    [[nodiscard]] QString mpMerkkiPaivat() const;
    // The records of a day joined by CR, or with `vainTekstit` their texts (the part after the
    // first TAB up to a second one; a record without TAB adds nothing); empty when none.
    [[nodiscard]] QString mpMerkkiPaivat(int kuukausi, int paiva, bool vainTekstit) const;

    [[nodiscard]] const QStringList &mpMerkkiPaivaLista() const;

Q_SIGNALS:
    // The list took in another program's changes of the file.
    void muuttui();
    // The file could not be written or deleted, or was not read and so is not written over; the
    // list keeps the change for this run only.
    void tallennusEpaonnistui(const QString &polku);

private:
    void rakennaHakemisto();
    // Writes the file as mpTallennaMerkkiPaivat does, without telling.
    bool kirjoita();
    // The merge of the file's changes before a save or from the watch. Whether the list then
    // holds what the file lacks; none when the file changed and cannot be read.
    std::optional<bool> yhdistaTiedostoon();

    // The records as text, and as their bytes in the file, position by position.
    QStringList m_lista;
    QList<QByteArray> m_tavut;
    bool m_lukuEpaonnistui = false;
    // The records as the file held them when the list last read or wrote it, with the file's
    // stamp then; none until the file was first read (a list filled in memory writes as it stands).
    QList<QByteArray> m_pohja;
    std::optional<platform::textfile::Stamp> m_leima;
    // The last save failed: the file does not hold the list.
    bool m_kirjoittamatta = false;
    // The callers that tell a failed save themselves, now (kutsujaKertoo).
    int m_kutsujaKertoo = 0;
    // The list positions of the records of each key (the part before the first TAB), ascending.
    QHash<QString, QList<qsizetype>> m_hakemisto;
};

} // namespace store
