#include "lipunnosto.h"

#include "ui/pictures.h"

namespace Lipunnosto
{

std::array<QPixmap, 11> &liput()
{
    static std::array<QPixmap, 11> kuvat;
    return kuvat;
}

void nostaliput()
{
    static constexpr std::array<QPixmap (*)(), 11> lataajat = {pictures::li01Alfa22x,
        pictures::li02Alfa22x,
        pictures::li03Alfa22x,
        pictures::li04Alfa22x,
        pictures::li05Alfa22x,
        pictures::li06Alfa22x,
        pictures::li07Alfa22x,
        pictures::li08Alfa22x,
        pictures::li09Alfa22x,
        pictures::li10Alfa22x,
        pictures::li11Alfa22x};
    for (std::size_t i = 0; i < lataajat.size(); ++i) {
        liput()[i] = lataajat[i]();
    }
}

} // namespace Lipunnosto
