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
    int tikkeja = 0;
};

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
    p.loki = [&ajo](const QString &rivi) {
        ajo.loki << rivi;
    };
    TeeViivastettyTaustakuva ajastin(tiedosto, p);
    ajastin.kaynnista();
    EXPECT_EQ(ajastin.interval(), 500);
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
    };
    const QString vaatiYksitoista = u"(Varoitus) Tarvittiin 11 kertaa työpöytäkuvan määrittelemiseen."_s;
    const QString luovuttiin = u"(Varoitus) 90 kertaa ei riittänyt työpöytäkuvan määrittelemiseen."_s;
    const Tapaus tapaukset[] = {
        {"shown at once: no setting, no line", 0, tiedosto, true, true, 0, 1, {}},
        {"ten settings are silent", 10, tiedosto, true, true, 10, 1, {}},
        {"eleven are logged", 11, tiedosto, true, true, 11, 1, {vaatiYksitoista}},
        {"letter case does not matter", 1, tiedosto.toUpper(), true, true, 1, 1, {}},
        {"another route to the same folder", 1, u"/var/home/aino/.local/share/norrvik/Orvelia/DTkuvat/kalenteritausta.jpg"_s, true, true, 1, 1, {}},
        {"after 90 it gives up without a 91st", 1000, tiedosto, true, true, 90, 0, {luovuttiin}},
        {"an unaskable desktop trusts the setter", 1000, tiedosto, false, true, 1, 1, {}},
        {"an unaskable desktop refusing gives up", 1000, tiedosto, false, false, 90, 0, {luovuttiin}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const Ajo ajo = aja(t.naytetaanKun, t.naytetty, t.kysyttavissa, t.asetusOnnistuu);
        EXPECT_EQ(ajo.asetuksia, t.asetuksia);
        EXPECT_EQ(ajo.saatoja, t.saatoja);
        EXPECT_EQ(ajo.loki, t.loki);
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
    ajastin.kaynnista();
    EXPECT_EQ(ajastin.Kerrat, 2);
    while (ajastin.isActive()) {
        ajastin.tick();
    }
    EXPECT_EQ(asetuksia, 90);
    ajastin.kaynnista();
    ajastin.tick();
    EXPECT_EQ(ajastin.Kerrat, 1);
    EXPECT_EQ(loki.size(), 1);
}
