/*
 * Runs the timer that keeps setting a desktop picture until the desktop reports it as shown, or
 * until it gives up. The desktop is replaced by lambdas that count settings and adjustments and
 * collect log lines, and the ticks are called by hand, so no test waits for the interval. One
 * helper plays a whole series from start to stop, and the last test drives the timer itself to
 * check its count across starts.
 */
#include "windows/viivastettytaustakuva.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

const QString tiedosto = u"/home/aino/.local/share/norrvik/Orvelia/DTkuvat/kalenteritausta.jpg"_s;

// A desktop that shows the file after a number of settings; ticks until the timer stops.
struct Ajo {
    int asetuksia = 0;
    int saatoja = 0;
    QStringList loki;
    // The count of tries as each log line was written.
    QList<qint64> kerratLokissa;
    int tikkeja = 0;
};

// Plays one series and returns what was counted. The desktop shows naytetty once naytetaanKun
// settings have been made, so 0 means it is there before the first one.
Ajo aja(int naytetaanKun, const QString &naytetty, bool kysyttavissa = true, bool asetusOnnistuu = true)
{
    Ajo ajo;
    TeeViivastettyTaustakuva::Palvelut p;
    p.nykyinenKuva = [&ajo, naytetaanKun, naytetty, kysyttavissa]() -> std::optional<QString> {
        if (!kysyttavissa) {
            return std::nullopt;
        }
        return ajo.asetuksia >= naytetaanKun ? naytetty : u"/usr/share/backgrounds/default.png"_s;
    };
    p.teeTaustakuva = [&ajo, asetusOnnistuu] {
        ++ajo.asetuksia;
        return asetusOnnistuu;
    };
    p.ymparistonSaato = [&ajo] {
        ++ajo.saatoja;
    };
    // The log lambda is handed over before the timer exists, so it reads the count through this
    // pointer, captured by reference and filled in before the start.
    const TeeViivastettyTaustakuva *kirjoittaja = nullptr;
    p.loki = [&ajo, &kirjoittaja](const QString &rivi) {
        ajo.loki << rivi;
        ajo.kerratLokissa << kirjoittaja->Kerrat;
    };
    TeeViivastettyTaustakuva ajastin(tiedosto, p);
    kirjoittaja = &ajastin;
    ajastin.kaynnista();
    EXPECT_EQ(ajastin.interval(), 500);
    // The bound of 200 is well above the 91 settings of the longest series and ends the loop
    // should the timer never stop.
    while (ajastin.isActive() && ajo.tikkeja < 200) {
        ajastin.tick();
        ++ajo.tikkeja;
    }
    EXPECT_EQ(ajastin.Kerrat, 0);
    return ajo;
}

} // namespace

TEST(TeeViivastettyTaustakuva, SetsTheFileUntilTheDesktopShowsIt)
{
    struct Tapaus {
        const char *nimi;
        int naytetaanKun;
        QString naytetty;
        bool kysyttavissa;
        bool asetusOnnistuu;
        int asetuksia;
        int saatoja;
        QStringList loki;
        QList<qint64> kerratLokissa;
    };
    const QString vaatiYksitoista = u"(Varoitus) Tarvittiin 11 kertaa työpöytäkuvan määrittelemiseen."_s;
    const QString vaatiYhdeksankymmenta = u"(Varoitus) Tarvittiin 90 kertaa työpöytäkuvan määrittelemiseen."_s;
    const QString vaatiViimeisen = u"(Varoitus) Tarvittiin 91 kertaa työpöytäkuvan määrittelemiseen."_s;
    const QString luovuttiin = u"(Varoitus) 90 kertaa ei riittänyt työpöytäkuvan määrittelemiseen."_s;
    // A line is logged from the 11th setting on, and the count is read while it is being written,
    // before it returns to 0. The adjustment runs once on success and not at all on giving up. A
    // desktop that can't be asked counts as showing the file as soon as the setter returns true.
    const Tapaus tapaukset[] = {
        {"shown at once: no setting, no line", 0, tiedosto, true, true, 0, 1, {}, {}},
        {"ten settings are silent", 10, tiedosto, true, true, 10, 1, {}, {}},
        {"eleven are logged", 11, tiedosto, true, true, 11, 1, {vaatiYksitoista}, {11}},
        {"shown after the 90th", 90, tiedosto, true, true, 90, 1, {vaatiYhdeksankymmenta}, {90}},
        {"the 91st setting is the last try", 91, tiedosto, true, true, 91, 1, {vaatiViimeisen}, {91}},
        {"letter case does not matter", 1, tiedosto.toUpper(), true, true, 1, 1, {}, {}},
        {"another route to the same folder", 1, u"/var/home/aino/.local/share/norrvik/Orvelia/DTkuvat/kalenteritausta.jpg"_s, true, true, 1, 1, {}, {}},
        {"with the 91st not shown either it gives up at a count of 91", 92, tiedosto, true, true, 91, 0, {luovuttiin}, {91}},
        {"an unaskable desktop trusts the setter", 1000, tiedosto, false, true, 1, 1, {}, {}},
        {"an unaskable desktop refusing gives up", 1000, tiedosto, false, false, 91, 0, {luovuttiin}, {91}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const Ajo ajo = aja(t.naytetaanKun, t.naytetty, t.kysyttavissa, t.asetusOnnistuu);
        EXPECT_EQ(ajo.asetuksia, t.asetuksia);
        EXPECT_EQ(ajo.saatoja, t.saatoja);
        EXPECT_EQ(ajo.loki, t.loki);
        EXPECT_EQ(ajo.kerratLokissa, t.kerratLokissa);
    }
}

TEST(TeeViivastettyTaustakuva, ANewSeriesStartsFromZeroAndAStartMidSeriesKeepsTheCount)
{
    int asetuksia = 0;
    QStringList loki;
    TeeViivastettyTaustakuva::Palvelut p;
    p.nykyinenKuva = [] {
        return std::optional<QString>(u"/muu.png"_s);
    };
    p.teeTaustakuva = [&asetuksia] {
        ++asetuksia;
        return false;
    };
    p.loki = [&loki](const QString &rivi) {
        loki << rivi;
    };
    TeeViivastettyTaustakuva ajastin(tiedosto, p);
    ajastin.kaynnista();
    ajastin.tick();
    ajastin.tick();
    // Starting while the series is running must not reset the count, so the two tries made so far
    // stay in it.
    ajastin.kaynnista();
    EXPECT_EQ(ajastin.Kerrat, 2);
    while (ajastin.isActive()) {
        ajastin.tick();
    }
    // The 91 include the two settings made before the second start.
    EXPECT_EQ(asetuksia, 91);
    ajastin.kaynnista();
    ajastin.tick();
    // Giving up put the count back to 0, so one tick of the new series makes it 1. The one log
    // line is from the first series.
    EXPECT_EQ(ajastin.Kerrat, 1);
    EXPECT_EQ(loki.size(), 1);
}
