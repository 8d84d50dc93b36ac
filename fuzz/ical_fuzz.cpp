#include "exchange/icaltuonti.h"
#include "fuzzing.h"
#include "store/paivatietue.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

bool sama(const icaltuonti::Tuotu &a, const icaltuonti::Tuotu &b)
{
    return a.tietueet == b.tietueet && a.kalenterinTunniste == b.kalenterinTunniste && a.katkaistuja == b.katkaistuja && a.hylattyja == b.hylattyja
        && a.paikallisina == b.paikallisina && a.liikaa == b.liikaa && a.alkupaivalle == b.alkupaivalle;
}

} // namespace

// Any document: no crash, and every record the import gives is one whole day record: a line with
// its date key that reads back to the same record. What the import gives passes, as the helper
// hands it over, the program's check of the helper's output, and comes through it whole; and
// whatever that check takes of any bytes is handed over again as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray teksti(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<icaltuonti::Tuotu> viestista = icaltuonti::viestista(teksti)) {
        const std::optional<icaltuonti::Tuotu> uudelleen = icaltuonti::viestista(icaltuonti::viestina(*viestista));
        fuzzing::check(uudelleen && sama(*uudelleen, *viestista), "the helper's output taken is handed over again as it was");
    }
    // The same for every input: built once, not per run.
    static const icaltuonti::Asetukset asetukset = [] {
        icaltuonti::Asetukset a = icaltuonti::oletukset(QDate(2024, 1, 1));
        a.vyohyke = QTimeZone("Europe/Helsinki");
        a.enintaan = 50;
        return a;
    }();
    std::optional<icaltuonti::Tuotu> tuotu = icaltuonti::tuo(teksti, asetukset);
    if (!tuotu) {
        return 0;
    }
    const std::optional<icaltuonti::Tuotu> annettu = icaltuonti::viestista(icaltuonti::viestina(*tuotu));
    // The handing over makes a line of the calendar's identifier.
    tuotu->kalenterinTunniste.replace(u'\r', u' ').replace(u'\n', u' ');
    fuzzing::check(annettu && sama(*annettu, *tuotu), "the import passes the check of the helper's output whole");
    const QString &tulos = tuotu->tietueet;
    if (tulos.isEmpty()) {
        return 0;
    }
    fuzzing::check(tulos.endsWith(u'\n'), "the last record has a line end");
    const QStringList rivit = tulos.chopped(1).split(u'\n');
    for (const QString &rivi : rivit) {
        const QString luettu = store::PaivaTietue::purettu(rivi).koodattu();
        if (!store::rivinAvain(rivi) || store::rivinAvain(luettu) != store::rivinAvain(rivi) || store::PaivaTietue::purettu(luettu).koodattu() != luettu) {
            std::fprintf(stderr, "failed: a record is not whole: %s\n", qPrintable(rivi));
            std::abort();
        }
    }
    return 0;
}
