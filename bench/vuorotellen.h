#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

// Whose processor time "cpu_ratio" counts: the benchmark's thread, or the whole process, where
// the work hands part of itself to threads (Qt's painting its larger fills, pictures decoded side
// by side), so that their time is counted too.
enum class Suoritinaika { Saie, Prosessi };

enum class Vuoro { Ohjelma, Lattia };

// Runs the program's work (`ohjelma`) and its floor (`lattia`) by turns, the floor first, one of
// each a round, and tells the median round of each and their ratio, by the clock ("ratio") and
// by processor time ("cpu_ratio", which a busy machine does not stretch). The benchmark's time
// is the program's. What a turn gives is let go once its clock has stopped, so that a turn that
// opens a window gives it and its closing is timed in neither. Before each turn
// `valmistele(Vuoro)` sets up, outside the clocks, what that side's turn acts on (a window opened
// on its text), so that each turn finds the same.
template<class Valmistelu, class Ohjelma, class Lattia>
void vuorotellenValmistellen(benchmark::State &state, Valmistelu valmistele, Ohjelma ohjelma, Lattia lattia, Suoritinaika laji = Suoritinaika::Saie)
{
    const auto suoritinaika = [laji] {
        timespec t {};
        clock_gettime(laji == Suoritinaika::Saie ? CLOCK_THREAD_CPUTIME_ID : CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    };
    const auto kello = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    std::vector<double> ohjelmanAjat;
    std::vector<double> lattianAjat;
    std::vector<double> ohjelmanSuoritin;
    std::vector<double> lattianSuoritin;
    const auto vuoro = [&](Vuoro kenen, auto &tyo, std::vector<double> &ajat, std::vector<double> &suoritin) {
        valmistele(kenen);
        const double k0 = kello();
        const double s0 = suoritinaika();
        auto tulos = tyo();
        benchmark::DoNotOptimize(tulos);
        ajat.push_back(kello() - k0);
        suoritin.push_back(suoritinaika() - s0);
    };
    for (auto _ : state) {
        vuoro(Vuoro::Lattia, lattia, lattianAjat, lattianSuoritin);
        vuoro(Vuoro::Ohjelma, ohjelma, ohjelmanAjat, ohjelmanSuoritin);
        state.SetIterationTime(ohjelmanAjat.back());
    }
    const auto mediaani = [](std::vector<double> ajat) {
        if (ajat.empty()) {
            return 0.0;
        }
        std::ranges::nth_element(ajat, ajat.begin() + std::ptrdiff_t(ajat.size() / 2));
        return ajat[ajat.size() / 2];
    };
    const double lattiaMs = mediaani(lattianAjat) * 1000;
    const double lattiaSuoritinMs = mediaani(lattianSuoritin) * 1000;
    state.counters["floor_ms"] = lattiaMs;
    state.counters["ratio"] = lattiaMs > 0 ? mediaani(ohjelmanAjat) * 1000 / lattiaMs : 0;
    state.counters["cpu_ratio"] = lattiaSuoritinMs > 0 ? mediaani(ohjelmanSuoritin) * 1000 / lattiaSuoritinMs : 0;
}

template<class Ohjelma, class Lattia>
void vuorotellen(benchmark::State &state, Ohjelma ohjelma, Lattia lattia, Suoritinaika laji = Suoritinaika::Saie)
{
    vuorotellenValmistellen(
        state, [](Vuoro) {}, ohjelma, lattia, laji);
}
