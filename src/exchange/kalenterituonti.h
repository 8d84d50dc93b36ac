#pragma once

#include "exchange/icaltuonti.h"
#include "platform/helperprocess.h"
#include "platform/regularfile.h"

#include <QObject>
#include <QString>

// An iCalendar file imported by the import's helper program (orvelia-icaltuonti), where no
// document can hold the program: libical's reading and recurrence run there under limits of
// processor time and memory, the program answers input meanwhile, and what the helper hands
// back is checked as outside input before anything uses it. One file at a time; the store is
// the caller's, and a file that is refused gives nothing to it.
class Kalenterituonti : public QObject
{
    Q_OBJECT

public:
    enum class Tila {
        Tuotu, // `tuotu` holds the records
        EiLuettu, // the file could not be read, or is no iCalendar document
        LiianRaskas, // reading it took longer than the limits allow
        LiianSuuri, // reading it needed more memory, or gave more, than the limits allow
        EiApuohjelmaa, // the helper is missing, would not start, or gave what it never gives
    };
    struct Tulos {
        QString tiedosto;
        Tila tila = Tila::EiLuettu;
        icaltuonti::Tuotu tuotu;
        // What stood at the file's path where it was not read: no file (a folder, a named pipe)
        // is told by its kind.
        platform::regularfile::Kind laji = platform::regularfile::Kind::File;
    };

    explicit Kalenterituonti(QObject *parent = nullptr);
    ~Kalenterituonti() override;

    // Starts importing `tiedosto`: occurrences within the dates of `asetukset`, times in its
    // zone (only those fields are used). An import still running is given up.
    void aloita(const QString &tiedosto, const icaltuonti::Asetukset &asetukset);
    [[nodiscard]] bool kaynnissa() const;

    // The helper's limits: about 5 s of processor time and 300 MB; tests shorten them.
    void asetaRajat(const platform::HelperProcess::Limits &rajat);
    // The helper program: installed beside the program, else the build's.
    [[nodiscard]] static QString apuohjelma();

Q_SIGNALS:
    // Events of the document read so far, of all of them; none before libical has read it.
    void edistyy(qint64 luettu, qint64 kaikkiaan);
    void valmis(const Kalenterituonti::Tulos &tulos);

private:
    void paattyi(const platform::HelperProcess::Result &tulos);

    platform::HelperProcess *m_apuri;
    platform::HelperProcess::Limits m_rajat;
    QString m_tiedosto;
};

namespace store
{
class Tapahtumavarasto;
}

namespace kalenterituonti
{

// One file's import as its notice tells it: how it ended and what of it the store took.
struct Tiedostontulos {
    QString tiedosto;
    Kalenterituonti::Tila tila = Kalenterituonti::Tila::EiLuettu;
    platform::regularfile::Kind laji = platform::regularfile::Kind::File;
    // Records new to the store, those it held already (an import of the same file again), and
    // those that repeat one the same file gave before (occurrences on one minute): the store's
    // merge drops an entry that repeats one of its date exactly.
    qint64 uusia = 0;
    qint64 jo = 0;
    qint64 toistoja = 0;
    // Of the new: all-day events of several days, each kept on its first day.
    qint64 alkupaivalle = 0;
    // The date keys of the first and last new record.
    quint32 ensimmainen = 0;
    quint32 viimeinen = 0;
    qint64 hylattyja = 0;
    qint64 paikallisina = 0;
    qint64 katkaistuja = 0;
    bool liikaa = false;
};
// What `tulos` brings into `varasto`, worked out before its records are merged.
[[nodiscard]] Tiedostontulos tiedostontulos(const Kalenterituonti::Tulos &tulos, const store::Tapahtumavarasto &varasto);

// What the user reads at the end of an import: a headline naming the file and, for an import
// that gave records, how many new ones went to which days, and an explanation of what was
// there already, placed on a first day, left out or cut (empty when nothing was).
struct Ilmoitus {
    QString otsikko;
    QString selitys;
    bool varoitus = false;
};
[[nodiscard]] Ilmoitus ilmoitus(const Tiedostontulos &tulos);
// The notice of files handed over together, of which `valmiit` have ended out of `tiedostoja`:
// the file's own notice while only one was handed over; else how many files have been read,
// how many events they brought and how many were there already, and which files gave nothing
// and why (the first `enintaanNimetyt` of them by name, a line each).
inline constexpr qsizetype enintaanNimetyt = 10;
[[nodiscard]] Ilmoitus ilmoitus(const QList<Tiedostontulos> &valmiit, qint64 tiedostoja);

} // namespace kalenterituonti
