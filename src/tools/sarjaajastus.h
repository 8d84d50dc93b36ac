#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// The series timer without its window: a step's length and record, the series text of all steps,
// the export file, and the run that counts the steps one after another on the steady clock.
namespace sarjaajastus
{

inline constexpr QStringView tabVali = u"<OrveliaTabVali>";
inline constexpr QStringView tietueVali = u"<OrveliaTietueVali>";
inline constexpr QStringView otsikkoVali = u"<OrveliaOtsikkoVali>";

// The three duration fields normalised and the step's whole length. A length or an hour count of
// 0 is the empty text; minutes and seconds always have two digits.
struct Kesto {
    qint64 pituus = 0;
    QString pituusTeksti;
    QString tunnit;
    QString minuutit;
    QString sekunnit;
};
[[nodiscard]] Kesto laskeAika(QStringView tunnit, QStringView minuutit, QStringView sekunnit);

// One step as its record holds it.
struct Askel {
    QString pituus; // whole seconds, as laskeAika writes it
    QString puhe; // spoken when the step starts
    bool lopetusAaniPaalla = false;
    int lopetusAani = 0; // 0 the alert sound, 1…128 an instrument

    [[nodiscard]] qint64 sekunnit() const;
    friend bool operator==(const Askel &, const Askel &) = default;
};

[[nodiscard]] QString tietue(const Askel &askel);
// Fills the step from a record of four fields; any other record changes nothing and gives false.
bool lueTietue(QStringView tietue, Askel &askel);

[[nodiscard]] QString sarjaTeksti(const QList<Askel> &askeleet);
// One step per record, a blank step for a record that cannot be read; none for an empty text.
[[nodiscard]] QList<Askel> lueSarja(QStringView teksti);

// Whether a series holds anything to keep: a step with a length or a text to speak.
[[nodiscard]] bool onSisaltoa(const QList<Askel> &askeleet);
// The name a series is stored under where nobody can name it: with the moment, after the name the
// series was opened or read under when it has one; a name `varatut` holds already gets a number.
[[nodiscard]] QString nimiVastaamatta(const QString &nimi, const QDateTime &hetki, const QStringList &varatut);

// The export file: the title in Base64, the marker and the series text, with a line end.
[[nodiscard]] QByteArray vientiTiedosto(const QString &otsikko, const QList<Askel> &askeleet);
struct Tuonti {
    QString nimi; // the series' name, without the window title's prefix; empty for an unnamed series
    QList<Askel> askeleet;
};
[[nodiscard]] std::optional<Tuonti> lueVienti(QStringView teksti);

// The name a window title carries: "Sarja-ajastin: Aamu" is "Aamu", the bare "Sarja-ajastin" none.
[[nodiscard]] QString nimiOtsikosta(const QString &otsikko);
// The window title of a series name.
[[nodiscard]] QString otsikko(const QString &nimi);

// A series run. Each step counts on the steady clock from the moment it started, so no change of
// the wall clock or of daylight saving time stretches or cuts it; the caller's ticks only decide
// how often that is looked at.
class Ajo
{
public:
    struct Tapahtumat {
        std::function<void(int askel)> alkoi; // the step started (its text is to be spoken now)
        std::function<void(int askel)> paattyi; // the step reached its length (its end sound)
        std::function<void()> sarjaPaattyi; // the list ran out
    };

    explicit Ajo(Tapahtumat tapahtumat = {});

    // The steps; they may change during a run (see poista and siirra).
    QList<Askel> askeleet;

    // The index of the next step to start: 0 while idle, the counting step's index + 1 in a run.
    [[nodiscard]] int seuraava() const
    {
        return m_seuraava;
    }
    [[nodiscard]] bool kaynnissa() const
    {
        return m_seuraava > 0;
    }
    [[nodiscard]] bool keskeytetty() const
    {
        return m_keskeytetty;
    }
    // The counting (or paused) step, -1 when none.
    [[nodiscard]] int nykyinen() const;
    // Whole seconds the current step has counted; 0 when none counts.
    [[nodiscard]] qint64 kuluneet() const;

    // Starts from the step `alkaen` (the next one with a length); ends the run when none is left.
    void aloita(int alkaen = 0);
    // Starts the step at seuraava(), skipping steps without length, or ends the series.
    void kaynnistaSeuraava();
    // One look at the clock: ends the current step once its length has passed and starts the next.
    void tick();
    void keskeyta();
    // Restarts the paused step from its full length.
    void jatka();
    void lopeta();
    // The seconds of all steps.
    [[nodiscard]] qint64 kokonaisaika() const;

    // Removes a step; removing the counting step starts the one after it.
    void poista(int indeksi);
    // Moves a step; the counting step keeps counting wherever it lands.
    void siirra(int mista, int minne);
    // Inserts a step (a copy dropped into the list); the counting step keeps counting.
    void lisaa(int indeksi, const Askel &askel);
    // The steady clock when the current step started or last continued.
    [[nodiscard]] qint64 aloitusMs() const
    {
        return m_aloitusMs;
    }

private:
    Tapahtumat m_tapahtumat;
    int m_seuraava = 0;
    bool m_keskeytetty = false;
    qint64 m_aloitusMs = 0; // the steady clock when the current step started or continued
    qint64 m_kuluneetTauolla = 0;
};

} // namespace sarjaajastus
