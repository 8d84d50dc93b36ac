#pragma once

// Where a month grid of 8 × 8 cells draws its black ink, for tests of how it shows.

#include "canvases/skaalautuvakalenterimalli.h"

#include <QList>
#include <QRect>

#include <string>

namespace testing_support
{

struct Alue {
    std::string nimi;
    QRect paikka;
};

// The title row, Monday's head, a Monday of the month (the third week's, always the month's own)
// and its week number, of a grid of the size whose top left corner lies at `kohta`.
inline QList<Alue> kuukaudenAlueet(QSize koko, QPoint kohta, const std::string &kuukausi = {})
{
    const KuukausiGeometria g = KuukausiGeometria::koolle(koko);
    const auto solu = [&](int c, int r) {
        return g.solu(c, r).toAlignedRect().translated(kohta);
    };
    const std::string loppu = kuukausi.empty() ? std::string() : " of " + kuukausi;
    return {{"title" + loppu, QRect(0, 0, koko.width(), int(g.ch)).translated(kohta)},
        {"Monday's head" + loppu, solu(1, 1)},
        {"a Monday" + loppu, solu(1, 4)},
        {"a week number" + loppu, solu(0, 4)}};
}

} // namespace testing_support
