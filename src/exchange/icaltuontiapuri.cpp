// The import's helper program: one iCalendar file read into day records in a process of its
// own, so that a document that would hold libical for minutes, or take all memory, holds only
// this process. The program runs it under limits of time and memory and reads its output as
// outside input (Kalenterituonti).
//
//   orvelia-icaltuonti [--vyohyke ZONE] [--alku YYYY-MM-DD] [--loppu YYYY-MM-DD] -- FILE
//
// The result goes to the standard output (icaltuonti::viestina), progress lines
// "edistys <events read> <events>" to the standard error; the exit code is an icaltuonti::Lopetus.

#include "exchange/icaltuonti.h"
#include "platform/textfile.h"

#include <cstdio>
#include <cstdlib>
#include <new>

using namespace Qt::StringLiterals;

namespace
{

[[noreturn]] void lopeta(icaltuonti::Lopetus lopetus)
{
    std::fflush(stdout);
    std::_Exit(int(lopetus));
}

int aja(int argc, char **argv)
{
    icaltuonti::Asetukset asetukset;
    QString tiedosto;
    for (int i = 1; i < argc; ++i) {
        const QByteArray valinta(argv[i]);
        if (valinta == "--" && i + 2 == argc) {
            tiedosto = QString::fromLocal8Bit(argv[i + 1]);
            break;
        }
        if (i + 1 >= argc) {
            lopeta(icaltuonti::Lopetus::VaaratArgumentit);
        }
        const QByteArray arvo(argv[++i]);
        if (valinta == "--vyohyke") {
            asetukset.vyohyke = QTimeZone(arvo);
        } else if (valinta == "--alku") {
            asetukset.alku = QDate::fromString(QString::fromLatin1(arvo), Qt::ISODate);
        } else if (valinta == "--loppu") {
            asetukset.loppu = QDate::fromString(QString::fromLatin1(arvo), Qt::ISODate);
        } else {
            lopeta(icaltuonti::Lopetus::VaaratArgumentit);
        }
    }
    if (tiedosto.isEmpty() || !asetukset.vyohyke.isValid()) {
        lopeta(icaltuonti::Lopetus::VaaratArgumentit);
    }
    const std::optional<QByteArray> sisalto = platform::textfile::readBytes(tiedosto);
    if (!sisalto) {
        lopeta(icaltuonti::Lopetus::EiLuettu);
    }
    asetukset.paattyyTuontiin = true;
    asetukset.edistys = [](qint64 luettu, qint64 kaikkiaan) {
        std::fprintf(stderr, "edistys %lld %lld\n", static_cast<long long>(luettu), static_cast<long long>(kaikkiaan));
    };
    const std::optional<icaltuonti::Tuotu> tuotu = icaltuonti::tuo(*sisalto, asetukset);
    if (!tuotu) {
        lopeta(icaltuonti::Lopetus::EiKalenteri);
    }
    const QByteArray viesti = icaltuonti::viestina(*tuotu);
    // A result written only in part is no result: the program reads none from it.
    if (std::fwrite(viesti.constData(), 1, std::size_t(viesti.size()), stdout) != std::size_t(viesti.size()) || std::fflush(stdout) != 0) {
        std::_Exit(1);
    }
    lopeta(icaltuonti::Lopetus::Tuotu);
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return aja(argc, argv);
    } catch (const std::bad_alloc &) {
        lopeta(icaltuonti::Lopetus::MuistiLoppui);
    }
}
