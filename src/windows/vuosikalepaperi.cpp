#include "vuosikalepaperi.h"

namespace vuosikalepaperi
{

namespace
{

// What a paper that sizes the window does on a small screen: the content is cut to the free size
// less `leveysVara` and `korkeusVara`, and a bar's maximum is its limit less the free size.
struct Iso {
    QSize taysi;
    int korkeusRaja;
    int leveysVara;
    int korkeusVara;
    int vaakaRaja;
    int pystyRaja;
};

std::optional<Iso> iso(int paperi)
{
    switch (paperi) {
    case 2:
        return Iso {QSize(1060, 901), 901, 80, 130, 1140, 1031};
    case 3:
        // The height stays full down to 60 points below it, and the bars reach a little further.
        return Iso {QSize(1430, 1216), 1156, 80, 60, 1560, 1320};
    default:
        return std::nullopt;
    }
}

} // namespace

int tiivistys(int paperi)
{
    switch (paperi) {
    case 0:
        return 5;
    case 2:
        return -12;
    case 3:
        return -24;
    default:
        return 0;
    }
}

std::optional<QSize> taysiKoko(int paperi)
{
    if (const auto i = iso(paperi)) {
        return i->taysi;
    }
    return std::nullopt;
}

Sovitus sovita(int paperi, const QSize &vapaa, bool taysi)
{
    const auto i = iso(paperi);
    if (!i) {
        return {};
    }
    Sovitus s;
    s.ikkuna = i->taysi;
    if (taysi) {
        return s;
    }
    if (vapaa.width() < i->taysi.width()) {
        s.ikkuna->setWidth(vapaa.width() - i->leveysVara);
        s.vaakaNakyy = true;
        s.vaakaMaksimi = i->vaakaRaja - vapaa.width();
    }
    if (vapaa.height() < i->korkeusRaja) {
        s.ikkuna->setHeight(vapaa.height() - i->korkeusVara);
        s.pystyNakyy = true;
        s.pystyMaksimi = i->pystyRaja - vapaa.height();
    }
    return s;
}

} // namespace vuosikalepaperi
