#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The picture month calendar's rules, without widgets: the print resolution shown for a scale,
// its colour, the title, and the months that dropped pictures get.
namespace seinakuvakalenteri
{

// The whole print resolution (dots per inch) of a scale in points per photo pixel.
[[nodiscard]] int resoluutio(double kerroin);
// The colour of the resolution field: reds for too coarse a print, greens for a fine one.
[[nodiscard]] QColor resoluutionVari(int resoluutio);

// "Kuvallinen kuukausikalenteri Toukokuu 2025".
[[nodiscard]] QString otsikko(int kuukausi, int vuosi);

// One window to open for a dropped picture.
struct KuvaKuukausi {
    QString tiedosto;
    int kuukausi;
    int vuosi;
    bool operator==(const KuvaKuukausi &) const = default;
};
// The dropped items, one month each from the given one on: a folder given first stands for its
// items in the order a file manager shows them; EPS files and hidden items are left out and use
// no month.
[[nodiscard]] QList<KuvaKuukausi> pudotetut(const QStringList &tiedostot, int kuukausi, int vuosi);

} // namespace seinakuvakalenteri
