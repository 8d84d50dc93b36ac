#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace store
{

// The user's yearly recurring days: records of a month and a day (MMDD), a TAB and a short text,
// kept in list order in the file "OrveliaKestoPaivat" of the preferences folder, records joined
// by one CR with none after the last. The program reads the file once at start-up; the calendars
// look days up while they draw; the recurring-day window rebuilds, sorts and saves the list.
//
// A record read from the file enters the list as it stands (a record of another shape simply
// matches no day), except that a line feed before it (a file with CR LF line ends) is dropped.
// Look-ups go through an index by key, rebuilt after every change, and return the records of a
// day in list order.
class Merkkipaivamoduli : public QObject
{
    Q_OBJECT

public:
    explicit Merkkipaivamoduli(QObject *parent = nullptr);
    ~Merkkipaivamoduli() override;

    // "OrveliaKestoPaivat".
    [[nodiscard]] static QString tiedostonNimi();

    // Reads the file into the list. No file leaves the list as it is and succeeds; a file that
    // exists but cannot be read leaves the list as it is and returns false.
    bool mpLueMerkkiPaivaTiedosto();
    // Appends the non-empty CR-separated records of a file text.
    void mpSijoitaMerkkiPaivat(QStringView teksti);
    void mpTyhjennaMerkkiPaivaLista();
    // Appends the record MMDD, TAB, text. CR, LF and TAB in the text become spaces, so that the
    // entry stays one record with one text when it is read again.
    void mpLisaaMerkkiPaiva(int kuukausi, int paiva, const QString &teksti);
    // Puts the records in ascending order of their whole text (so by month, then day).
    void mpSortMerkkiPaivaLista();
    // Replaces the file atomically with the list, or deletes it when the list is empty. On a
    // failure the old file stays, the list keeps its new state, tallennusEpaonnistui is emitted
    // and false returned.
    bool mpTallennaMerkkiPaivat();

    // Every record in list order, joined by CR.
    [[nodiscard]] QString mpMerkkiPaivat() const;
    // The records of a day joined by CR, or with `vainTekstit` their texts (the part after the
    // first TAB up to a second one; a record without TAB adds nothing); empty when none.
    [[nodiscard]] QString mpMerkkiPaivat(int kuukausi, int paiva, bool vainTekstit) const;

    [[nodiscard]] const QStringList &mpMerkkiPaivaLista() const;

Q_SIGNALS:
    // The file could not be written or deleted; the list keeps the change for this run only.
    void tallennusEpaonnistui(const QString &polku);

private:
    void rakennaHakemisto();

    QStringList m_lista;
    // The list positions of the records of each key (the part before the first TAB), ascending.
    QHash<QString, QList<qsizetype>> m_hakemisto;
};

} // namespace store
