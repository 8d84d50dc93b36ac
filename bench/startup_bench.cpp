// Start-up, as the user meets it: from starting the program to its first window painted, side by
// side with the window a user compares it with, a calendar window of the same size with a menu bar
// of Orvelia's eight menus and a status line, started the same way, the runs of all interleaved.
// Each run is a new process (started from a program that has loaded nothing, on the display the
// benchmark runs on, or offscreen): Orvelia on an empty home; on a realistic home of 20 000 daily
// records, the same home with its daily store in another writer's order, and a home of 100 000
// records (see startup_probe.cpp); for each, the calendar window of the size of Orvelia's first
// window on that home; and an empty Qt main window, whose peak memory the others' is counted from.
// The ratios to the calendar windows and the peak memory are printed at the end.
//
// The goals hold the start where it stands (1.15 to 1.4 times its calendar window on every home),
// so that a ratio over its goal means a change made the start slower: each home within 1.6 times
// its calendar window, and the realistic home in another writer's order within 1.05 times the
// program's own form, each run to the one of the same iteration: the two do the same work before
// the first paint, whose main thread takes as long on both, and 5 % is what two equal starts
// differ by, where a first paint that waited for the whole store to be sorted would take half as
// long again; the peak memory of each within the empty window's plus twice the size of its
// stores on disk.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char **environ;

using namespace Qt::StringLiterals;

namespace
{

enum Kotilaji { TyhjaKoti, TodellinenKoti, MuuJarjestys, SuuriKoti, Koteja };

// The runs of an iteration: the empty window, and for each home Orvelia and its calendar window.
constexpr int tyhjaIkkuna = 0;
constexpr int lajeja = 1 + 2 * Koteja;
int orvelia(int koti)
{
    return 1 + 2 * koti;
}
int kalenteri(int koti)
{
    return 2 + 2 * koti;
}

struct Ajo {
    double ms = 0;
    long huippuKt = 0; // peak resident memory in KiB
    int leveys = 0; // of the window painted first
    int korkeus = 0;
};

// The size of Orvelia's first window on each home, which its calendar window is made at.
std::map<int, std::pair<int, int>> koot;

std::map<int, std::vector<Ajo>> tulokset;
QString ohjelmakansio;
std::optional<QTemporaryDir> tyhjaKoti;
std::optional<QTemporaryDir> todellinenKoti;
std::optional<QTemporaryDir> muuKoti;
std::optional<QTemporaryDir> suuriKoti;

qint64 nyt()
{
    timespec hetki {};
    clock_gettime(CLOCK_MONOTONIC, &hetki);
    return qint64(hetki.tv_sec) * 1'000'000'000 + hetki.tv_nsec;
}

std::vector<std::string> ymparisto(const QString &koti, const std::vector<std::string> &lisaa)
{
    std::vector<std::string> arvot;
    for (char **muuttuja = environ; *muuttuja; ++muuttuja) {
        const std::string arvo(*muuttuja);
        if (arvo.rfind("HOME=", 0) != 0 && arvo.rfind("XDG_CONFIG_HOME=", 0) != 0 && arvo.rfind("XDG_DATA_HOME=", 0) != 0) {
            arvot.push_back(arvo);
        }
    }
    arvot.push_back("HOME=" + koti.toStdString());
    arvot.push_back("XDG_CONFIG_HOME=" + koti.toStdString() + "/.config");
    arvot.push_back("XDG_DATA_HOME=" + koti.toStdString() + "/.local/share");
    arvot.insert(arvot.end(), lisaa.begin(), lisaa.end());
    return arvot;
}

// Starts the program with the file descriptor 3 on a pipe and waits for its report of the first
// paint (or its end, when `odotaLoppua`), with `lisaYmparisto` added to its environment. Nullopt
// when it failed or took over a minute.
std::optional<Ajo> aja(const QString &ohjelma,
    const QString &koti,
    const std::vector<std::string> &argumentit = {},
    bool odotaLoppua = false,
    const std::vector<std::string> &lisaYmparisto = {})
{
    // The probe ends at once, without quitting, and so leaves the lock of a running program
    // behind; a user's start follows a quit, which takes its lock away.
    QFile::remove(koti + u"/.config/Orvelia/Orvelia.lock"_s);
    int putki[2];
    if (::pipe(putki) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t toimet;
    posix_spawn_file_actions_init(&toimet);
    posix_spawn_file_actions_adddup2(&toimet, putki[1], 3);
    posix_spawn_file_actions_addclose(&toimet, putki[0]);

    const std::string polku = ohjelma.toStdString();
    std::vector<char *> argv {const_cast<char *>(polku.c_str())};
    for (const std::string &argumentti : argumentit) {
        argv.push_back(const_cast<char *>(argumentti.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> arvot = ymparisto(koti, lisaYmparisto);
    std::vector<char *> envp;
    for (std::string &arvo : arvot) {
        envp.push_back(arvo.data());
    }
    envp.push_back(nullptr);

    const qint64 alku = nyt();
    pid_t lapsi = 0;
    const int virhe = posix_spawn(&lapsi, polku.c_str(), &toimet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&toimet);
    ::close(putki[1]);
    if (virhe != 0) {
        ::close(putki[0]);
        return std::nullopt;
    }
    // The moment of the first paint, and the size of its window.
    qint64 viesti[2] = {};
    pollfd odotus {putki[0], POLLIN, 0};
    bool ilmoitti = false;
    if (!odotaLoppua && ::poll(&odotus, 1, 60'000) > 0) {
        ilmoitti = ::read(putki[0], viesti, sizeof viesti) == sizeof viesti;
    }
    if (!odotaLoppua && !ilmoitti) {
        ::kill(lapsi, SIGKILL);
    }
    ::close(putki[0]);
    int tila = 0;
    rusage kaytto {};
    while (::wait4(lapsi, &tila, 0, &kaytto) < 0 && errno == EINTR) { }
    if (odotaLoppua ? !(WIFEXITED(tila) && WEXITSTATUS(tila) == 0) : !ilmoitti) {
        return std::nullopt;
    }
    return Ajo {odotaLoppua ? 0 : double(viesti[0] - alku) / 1e6, kaytto.ru_maxrss, int(viesti[1] >> 32), int(quint32(viesti[1]))};
}

qint64 kotiTavuina(const QString &koti)
{
    qint64 tavut = 0;
    QDirIterator tiedostot(koti, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (tiedostot.hasNext()) {
        tavut += QFileInfo(tiedostot.next()).size();
    }
    return tavut;
}

const QTemporaryDir &kotiLajille(int koti)
{
    switch (koti) {
    case TodellinenKoti:
        return *todellinenKoti;
    case MuuJarjestys:
        return *muuKoti;
    case SuuriKoti:
        return *suuriKoti;
    default:
        return *tyhjaKoti;
    }
}

// One run of the given kind.
std::optional<Ajo> ajaLaji(int laji)
{
    if (laji == tyhjaIkkuna) {
        return aja(ohjelmakansio + u"/orvelia_startup_empty"_s, tyhjaKoti->path());
    }
    const int koti = (laji - 1) / 2;
    if (laji == orvelia(koti)) {
        return aja(ohjelmakansio + u"/orvelia_startup_probe"_s, kotiLajille(koti).path());
    }
    // The calendar window's memory plays no part: it ends at its first paint.
    const auto [leveys, korkeus] = koot[koti];
    return aja(ohjelmakansio + u"/orvelia_startup_calendar"_s,
        tyhjaKoti->path(),
        {std::to_string(leveys), std::to_string(korkeus)},
        false,
        {"ORVELIA_PROBE_IDLE_MS=0"});
}

// Each iteration starts all nine, in an order that turns round from one iteration to the next:
// the machine's speed drifts over a run, and starts side by side meet the same drift.
void BM_Startup(benchmark::State &state)
{
    int kierros = 0;
    for (auto _ : state) {
        double yhteensa = 0;
        for (int i = 0; i < lajeja; ++i) {
            const int laji = (kierros + i) % lajeja;
            const std::optional<Ajo> ajo = ajaLaji(laji);
            if (!ajo) {
                state.SkipWithError("the program did not paint its first window");
                return;
            }
            yhteensa += ajo->ms;
            tulokset[laji].push_back(*ajo);
        }
        state.SetIterationTime(yhteensa / 1000);
        ++kierros;
    }
}
BENCHMARK(BM_Startup)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

double mediaani(std::vector<double> arvot)
{
    std::sort(arvot.begin(), arvot.end());
    const size_t n = arvot.size();
    return n == 0 ? 0 : (n % 2 ? arvot[n / 2] : (arvot[n / 2 - 1] + arvot[n / 2]) / 2);
}

void kerroSuhteet()
{
    const auto ms = [](int laji) {
        std::vector<double> arvot;
        for (const Ajo &ajo : tulokset[laji]) {
            arvot.push_back(ajo.ms);
        }
        return mediaani(arvot);
    };
    const auto huippu = [](int laji) {
        long suurin = 0;
        for (const Ajo &ajo : tulokset[laji]) {
            suurin = std::max(suurin, ajo.huippuKt);
        }
        return suurin;
    };
    const double tyhjaMt = huippu(tyhjaIkkuna) / 1024.0;
    std::printf("\nmedian start-up to the first painted window (%zu interleaved runs each), against a calendar window of its\n"
                "size with a menu bar and a status line (the median of each run's ratio to the calendar run next to it), and\n"
                "peak memory:\n",
        tulokset[tyhjaIkkuna].size());
    std::printf("  empty QMainWindow       %7.1f ms                        %6.1f MiB\n", ms(tyhjaIkkuna), tyhjaMt);
    // Each start to the other kind's in the same iteration (Orvelia's to its calendar window's),
    // where the two ran near each other and met the same load of the machine: the median of those.
    const auto suhde = [](int laji, int lattia) {
        std::vector<double> suhteet;
        const std::vector<Ajo> &omat = tulokset[laji];
        const std::vector<Ajo> &lattiat = tulokset[lattia];
        for (size_t i = 0; i < std::min(omat.size(), lattiat.size()); ++i) {
            if (lattiat[i].ms > 0) {
                suhteet.push_back(omat[i].ms / lattiat[i].ms);
            }
        }
        return mediaani(suhteet);
    };
    const auto rivi = [&](const char *nimi, int koti, double tavoite) {
        const double lattia = ms(kalenteri(koti));
        const double oma = ms(orvelia(koti));
        const double varastotMt = double(kotiTavuina(kotiLajille(koti).path())) / (1024 * 1024);
        std::printf("  %-22s  %7.1f ms, calendar %5.1f ms (%.2fx)  %6.1f MiB   goal %.1fx",
            nimi,
            oma,
            lattia,
            suhde(orvelia(koti), kalenteri(koti)),
            huippu(orvelia(koti)) / 1024.0,
            tavoite);
        if (varastotMt > 0.1) {
            std::printf(", memory within %.1f MiB (stores %.1f MiB)", tyhjaMt + 2 * varastotMt, varastotMt);
        }
        std::printf("\n");
    };
    rivi("empty home", TyhjaKoti, 1.6);
    rivi("realistic home", TodellinenKoti, 1.6);
    rivi("  in another's order", MuuJarjestys, 1.6);
    std::printf("  another's order to the program's form: %.2fx, goal 1.05x\n", suhde(orvelia(MuuJarjestys), orvelia(TodellinenKoti)));
    rivi("100 000-record home", SuuriKoti, 1.6);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication sovellus(argc, argv);
    ohjelmakansio = QCoreApplication::applicationDirPath();
    tyhjaKoti.emplace();
    todellinenKoti.emplace();
    muuKoti.emplace();
    suuriKoti.emplace();
    if (!tyhjaKoti->isValid() || !todellinenKoti->isValid() || !muuKoti->isValid() || !suuriKoti->isValid()) {
        return 1;
    }
    for (const QTemporaryDir *koti : {&*tyhjaKoti, &*todellinenKoti, &*muuKoti, &*suuriKoti}) {
        QDir(koti->path()).mkpath(u".config/Orvelia"_s);
        QDir(koti->path()).mkpath(u".local/share/norrvik/Orvelia"_s);
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A desktop's X server stays up from one program to the next. A virtual one (Xvfb, as
    // xvfb-run starts it) starts itself over whenever its last client has gone, and every start
    // would then first wait for that: the benchmark stays connected for as long as it runs.
    xcb_connection_t *naytto = qEnvironmentVariableIsEmpty("DISPLAY") ? nullptr : xcb_connect(nullptr, nullptr);
    if (!aja(ohjelmakansio + u"/orvelia_startup_probe"_s, todellinenKoti->path(), {"--tee-koti", "20000"}, true)
        || !aja(ohjelmakansio + u"/orvelia_startup_probe"_s, muuKoti->path(), {"--tee-koti", "20000", "muu"}, true)
        || !aja(ohjelmakansio + u"/orvelia_startup_probe"_s, suuriKoti->path(), {"--tee-koti", "100000"}, true)) {
        std::fprintf(stderr, "the realistic homes could not be made\n");
        return 1;
    }
    // The size of each home's first window, from a start of its own.
    for (int koti = 0; koti < Koteja; ++koti) {
        const std::optional<Ajo> ajo = aja(ohjelmakansio + u"/orvelia_startup_probe"_s, kotiLajille(koti).path(), {}, false, {"ORVELIA_PROBE_IDLE_MS=0"});
        if (!ajo || ajo->leveys <= 0 || ajo->korkeus <= 0) {
            std::fprintf(stderr, "the program did not paint its first window\n");
            return 1;
        }
        koot[koti] = {ajo->leveys, ajo->korkeus};
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kerroSuhteet();
    if (naytto) {
        xcb_disconnect(naytto);
    }
    return 0;
}
