#pragma once

#include "state/tietuetiedosto.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class App;

// One tracked moment: a named base moment and the units in which the time since or until it is
// shown. App::Seurannat holds them in the order added.
class AikaSeurantaLuokka
{
public:
    QString Perusaika; // YYYY-MM-DD HH:MM:SS, local time without a zone
    QString Nimi;
    qint64 Esitystapa = 0; // display mode 0…7; any other shows nothing
    qint64 ID = 0;
    bool NaytaInfoTekstina = false;
    tietuetiedosto::Luettu luettu; // the record of the file the moment was read from

    // The distance between now (platform::clock) and the base moment in the display mode's units.
    [[nodiscard]] QString PalautaEroNykyHetkeen() const;
    [[nodiscard]] QString PalautaEroHetkeen(const QDateTime &nyt) const;
    void LisaaKohde(const QDateTime &hetki, const QString &nimi, qint64 tapa);
    [[nodiscard]] QString PalautaTiedotTallennustaVarten() const;
    [[nodiscard]] static QString BooleanArvo(bool arvo);
    [[nodiscard]] static bool BooleanArvo(QStringView koodi);
    // Fills the object from a record of five fields; any other record changes nothing and gives false.
    bool SijoitaTiedotTallennuksesta(QStringView tietue);

    // The same record in the file, bytes and all.
    friend bool operator==(const AikaSeurantaLuokka &a, const AikaSeurantaLuokka &b)
    {
        return tietuetiedosto::tavut(a.PalautaTiedotTallennustaVarten(), a.luettu) == tietuetiedosto::tavut(b.PalautaTiedotTallennustaVarten(), b.luettu);
    }
};

namespace aikaseuranta
{

// The difference text of a base moment at `nyt`; empty for a base that is no SQL date-time.
[[nodiscard]] QString eroteksti(QStringView perusaika, qint64 tapa, const QDateTime &nyt);

// The info banner's texts of the moments marked for it: the name, two blanks and the difference text.
[[nodiscard]] QStringList bannerinTekstit(const QList<AikaSeurantaLuokka> &seurannat);

// The tracked-time file of the support folder.
[[nodiscard]] QString tiedostonPolku();

// The moments of a file, and the records that held no moment (kept to be written back as they were).
using Luku = tietuetiedosto::Kohteet<AikaSeurantaLuokka>;
[[nodiscard]] Luku lue(const QString &polku);
// Writes the moments and the kept records, or removes the file when there are none. False on failure.
[[nodiscard]] bool tallenna(const QList<AikaSeurantaLuokka> &seurannat, const QList<QByteArray> &sivussa, const QString &polku);

// Start-up: appends the moments of the file to App::Seurannat. False when the file is there but
// could not be read; it is then never written over.
bool haeAikaseurannat(App &app);
// Quit and the window's close: App::Seurannat to the file, with what another program wrote there
// since merged in first (tietuetiedosto::tallennaYhdistaen). False when the write failed, and
// while moments added since wait for a file that could not be read at start-up, which is not
// written.
[[nodiscard]] bool tallennaAikaseurannat(App &app);

} // namespace aikaseuranta
