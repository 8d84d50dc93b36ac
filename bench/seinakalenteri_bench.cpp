/*
 * Times the drawing of a month page into an image in memory, and the making of a wall picture
 * through a whole window. Both call valmista() ahead of their loops, so the set-up of the almanac
 * data stays off the clock. The first reuses one image for all passes, the second makes and
 * deletes a window in each.
 */
#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/vaalimoduli.h"
#include "canvases/kuukausikangas.h"
#include "canvases/kuukausisivu.h"
#include "canvases/piirtoalusta.h"
#include "state/app.h"
#include "windows/seinakalenteriikkuna.h"
#include "windows/tyopoytakuva.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace
{

void valmista()
{
    // The library may call a benchmark function several times to settle its iteration count; the
    // static runs the set-up on the first call only.
    static const bool tehty = [] {
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        vaalimoduli::vaalitiedotLuoVaalipaivat();
        KuunVaiheModuli::TeeKuunVaiheDic();
        return true;
    }();
    Q_UNUSED(tehty);
}

// One paint of the A2 month page as the screen paints it: the year's tables rebuilt, then drawn.
void BM_KuukausisivuA2(benchmark::State &state)
{
    valmista();
    QImage kuva(1680, 1180, QImage::Format_ARGB32_Premultiplied);
    kuukausisivu::Sivu sivu;
    sivu.kysyttyvuosi = 2025;
    sivu.kysyttyKuukausi = 12;
    sivu.pudotus = 42;
    sivu.piirraViivat = true;
    sivu.keskitaViikonPaivat = true;
    sivu.varillisetpyhapaivat = true;
    for (auto _ : state) {
        kuva.fill(Qt::white);
        QPainter p(&kuva);
        Piirtoalusta g(p);
        kuukausisivu::piirra(g, sivu, kuukausisivu::taulut(sivu.kysyttyvuosi), 1680, 1180);
    }
}
BENCHMARK(BM_KuukausisivuA2)->Unit(benchmark::kMillisecond);

// The automatic wall picture: a hidden new window, its band rendered into the JPEG, closed.
void BM_AutomaattinenSeinakuva(benchmark::State &state)
{
    valmista();
    App app;
    app.kuukausikalenterinIkkunanKoko = 3;
    for (auto _ : state) {
        auto *ikkuna = new seinakalenteriIkkuna(app);
        // Must come before show(): the window is then laid out as a shown one without appearing.
        ikkuna->setAttribute(Qt::WA_DontShowOnScreen);
        ikkuna->show();
        benchmark::DoNotOptimize(tyopoytakuva::TyopoydanTaustakuva(ikkuna->content(), ikkuna->kuvanAlue(), 1.0));
        ikkuna->close();
        // Deleted within the pass, so the teardown is timed too and windows do not pile up.
        delete ikkuna;
    }
}
BENCHMARK(BM_AutomaattinenSeinakuva)->Unit(benchmark::kMillisecond);

} // namespace
