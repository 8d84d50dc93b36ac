#pragma once

#include "exchange/icaltuonti.h"
#include "platform/helperprocess.h"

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

namespace kalenterituonti
{

// What the user reads at the end of an import: a headline naming the file and, for an import
// that gave records, how many went to which days, and an explanation of what was left out or
// cut (empty when nothing was).
struct Ilmoitus {
    QString otsikko;
    QString selitys;
    bool varoitus = false;
};
[[nodiscard]] Ilmoitus ilmoitus(const Kalenterituonti::Tulos &tulos);

} // namespace kalenterituonti
