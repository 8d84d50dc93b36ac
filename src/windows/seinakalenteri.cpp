/*
 * Turns a row of the paper list, a screen size, a picture or the text of the year field into plain
 * values that the calendar window then applies. sovita() builds on paperi(), and sovitettuTausta()
 * on sovitaTausta(). Nothing is remembered between calls: siirraTaustaa() changes two offsets that
 * its caller owns, and the month steps return a new month and year for the caller to store.
 */
#include "seinakalenteri.h"

#include "platform/folders.h"
#include "platform/regularfile.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QPainter>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace seinakalenteri
{

Paperi paperi(int rivi)
{
    // Columns are content width and height, page width and height, then the drop. The rows keep
    // the order of `koot` below, since one index reads both.
    static constexpr std::array<std::array<int, 5>, 4> taulu = {{
        {1635, 1140, 1680, 1180, 42},
        {1135, 842, 1200, 842, 30},
        {802, 620, 842, 600, 0},
        {580, 451, 600, 421, -5},
    }};
    static constexpr std::array<QPageSize::PageSizeId, 4> koot = {QPageSize::A2, QPageSize::A3, QPageSize::A4, QPageSize::A5};
    // The row is checked before it becomes an index, so -1 or 7 reads row 1.
    const auto i = std::size_t(rivi >= 0 && rivi <= 3 ? rivi : 1);
    const auto &r = taulu[i];
    return {QSize(r[0], r[1]), QSize(r[2], r[3]), r[4], koot[i]};
}

Sovitus sovita(int rivi, const QSize &vapaa, bool taysi, const QSize &kehys)
{
    const Paperi p = paperi(rivi);
    Sovitus s {p.ikkuna};
    if ((rivi != 0 && rivi != 1) || taysi) {
        return s;
    }
    const bool a2 = rivi == 0;
    const int vara = a2 ? 80 : 70;
    // Window height plus scroll range stays the full height: A2 on a screen 1000 high gives a
    // window of 920 and a range of 1140 - 1000 + 80 = 220.
    if (vapaa.height() < (a2 ? 1080 : 770)) {
        s.ikkuna.setHeight(vapaa.height() - vara);
        s.pystyMaksimi = p.ikkuna.height() - vapaa.height() + vara;
        s.pystyNakyy = true;
    }
    if (vapaa.width() < (a2 ? 1635 : 1030)) {
        s.ikkuna.setWidth(vapaa.width());
        s.vaakaMaksimi = p.ikkuna.width() - vapaa.width();
        s.vaakaNakyy = true;
    }
    // The height already has `vara` in reserve, so only a frame taller than that costs more: 920 +
    // 100 on a screen of 1000 is 20 over, giving 900 and 240. The width has no reserve and gives
    // up the whole frame width.
    const int korkeusYli = s.pystyNakyy ? std::max(0, s.ikkuna.height() + kehys.height() - vapaa.height()) : 0;
    s.ikkuna.rheight() -= korkeusYli;
    s.pystyMaksimi += korkeusYli;
    const int leveysYli = s.vaakaNakyy ? std::max(0, s.ikkuna.width() + kehys.width() - vapaa.width()) : 0;
    s.ikkuna.rwidth() -= leveysYli;
    s.vaakaMaksimi += leveysYli;
    return s;
}

QImage sovitettuTausta(const QImage &kuva, const QSize &ikkuna, const QPoint &siirto)
{
    // Every fit starts from the picture as read, so shifts and sizes lose nothing.
    const Taustasovitus s = sovitaTausta(ikkuna, kuva.size());
    // A default Taustasovitus holds an invalid QSize, which counts as empty, so a failed fit ends
    // here too.
    if (kuva.isNull() || s.koko.isEmpty()) {
        return {};
    }
    QImage tausta(s.koko, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and a shifted picture leaves some of them uncovered.
    tausta.fill(Qt::transparent);
    QPainter p(&tausta);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(s.kulma + siirto, s.koko), kuva);
    return tausta;
}

platform::dialogs::FileDialog taustakuvanKysely()
{
    return {.folder = platform::folders::pictures(), .filter = text::t(u"Aanityypit.kKuvat") + u" (*.jpg *.jpeg *.png *.tif *.tiff)"_s};
}

QImage luettuTaustakuva(const QString &tiedosto)
{
    return platform::regularfile::readImage(tiedosto, true);
}

bool siirraTaustaa(int nappain, int &leveyssiirto, int &korkeussiirto)
{
    switch (nappain) {
    case Qt::Key_Left:
        leveyssiirto -= 5;
        return true;
    case Qt::Key_Right:
        leveyssiirto += 5;
        return true;
    case Qt::Key_Up:
        korkeussiirto -= 5;
        return true;
    case Qt::Key_Down:
        korkeussiirto += 5;
        return true;
    default:
        return false;
    }
}

Taustasovitus sovitaTausta(const QSize &ikkuna, const QSize &kuva)
{
    if (kuva.isEmpty() || ikkuna.isEmpty()) {
        return {};
    }
    const double W = ikkuna.width();
    const double H = ikkuna.height();
    // The picture is first fitted inside the window, then enlarged until one side fills it. For
    // 2400 x 800 in 600 x 400, s = 0.25 gives 600 x 200, f = 2 gives 1200 x 400, and x0 = 300 -
    // 600 = -300 centres the overhang.
    const double s = std::min(W / kuva.width(), H / kuva.height());
    const int w1 = int(kuva.width() * s);
    const int h1 = int(kuva.height() * s);
    // A very narrow picture can be cut to a side of 0, which the next step would divide by.
    if (w1 <= 0 || h1 <= 0) {
        return {};
    }
    const double f = kuva.width() < kuva.height() ? W / w1 : H / h1;
    const int w = int(w1 * f);
    const int h = int(h1 * f);
    const int y0 = H < h ? int(H / 2 - h / 2.0) : 0;
    const int x0 = W < w ? int(W / 2 - w / 2.0) : 0;
    return {QSize(w, h), QPoint(x0, y0)};
}

int kentanVuosi(const QString &teksti)
{
    const QString t = teksti.trimmed();
    qsizetype loppu = 0;
    if (loppu < t.size() && (t.at(0) == u'-' || t.at(0) == u'+')) {
        ++loppu;
    }
    // The limit of 10 characters includes a sign. "2025 abc" reads as 2025; a lone sign, or a
    // number too large for int, fails in toInt() and gives 0.
    while (loppu < t.size() && t.at(loppu).isDigit() && loppu < 10) {
        ++loppu;
    }
    bool ok = false;
    const int vuosi = t.left(loppu).toInt(&ok);
    return ok ? vuosi : 0;
}

QString otsikko(int kuukausi, int vuosi)
{
    return text::t(u"globaalitTermit.Kuukausikalenteri") + u' ' + App::kerrokuukausi(kuukausi) + u' ' + QString::number(vuosi);
}

Kuukausi seuraava(Kuukausi k)
{
    return k.kuukausi > 11 ? Kuukausi {1, k.vuosi + 1} : Kuukausi {k.kuukausi + 1, k.vuosi};
}

Kuukausi edellinen(Kuukausi k)
{
    return k.kuukausi < 2 ? Kuukausi {12, k.vuosi - 1} : Kuukausi {k.kuukausi - 1, k.vuosi};
}

NuolenAskel nuolenAskel(Kuukausi sivu, int kentanVuosi, int suunta)
{
    if (suunta < 0) {
        // With the page on January 2025 and 2030 in the field, a step back gives December 2029;
        // from May 2025 it gives April 2025 and the field is not consulted.
        return sivu.kuukausi < 2 ? NuolenAskel {{12, kentanVuosi - 1}, true} : NuolenAskel {{sivu.kuukausi - 1, sivu.vuosi}, false};
    }
    return sivu.kuukausi > 11 ? NuolenAskel {{1, kentanVuosi + 1}, true} : NuolenAskel {{sivu.kuukausi + 1, sivu.vuosi}, false};
}

} // namespace seinakalenteri
