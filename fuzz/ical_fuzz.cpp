#include "exchange/icaltuonti.h"
#include "store/paivatietue.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Any document: no crash, and every record the import gives is one whole day record: a line with
// its date key that reads back to the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray teksti(reinterpret_cast<const char *>(data), qsizetype(size));
    // The same for every input: built once, not per run.
    static const icaltuonti::Asetukset asetukset = [] {
        icaltuonti::Asetukset a = icaltuonti::oletukset(QDate(2024, 1, 1));
        a.vyohyke = QTimeZone("Europe/Helsinki");
        a.enintaan = 50;
        return a;
    }();
    const std::optional<QString> tulos = icaltuonti::iCal_tiedot_sisaiseksi(teksti, asetukset);
    if (!tulos || tulos->isEmpty()) {
        return 0;
    }
    if (!tulos->endsWith(u'\n')) {
        std::fprintf(stderr, "failed: the last record has no line end\n");
        std::abort();
    }
    const QStringList rivit = tulos->chopped(1).split(u'\n');
    for (const QString &rivi : rivit) {
        const QString luettu = store::PaivaTietue::purettu(rivi).koodattu();
        if (!store::rivinAvain(rivi) || store::rivinAvain(luettu) != store::rivinAvain(rivi) || store::PaivaTietue::purettu(luettu).koodattu() != luettu) {
            std::fprintf(stderr, "failed: a record is not whole: %s\n", qPrintable(rivi));
            std::abort();
        }
    }
    return 0;
}
