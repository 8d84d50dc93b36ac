#include "lipunnosto.h"

#include "ui/pictures.h"

namespace Lipunnosto
{

std::array<QPixmap, 11> &liput()
{
    // Drawn when a flag is first shown rather than at start-up: most days fly none.
    static std::array<QPixmap, 11> kuvat = [] {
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
        std::array<QPixmap, 11> k;
        for (std::size_t i = 0; i < lataajat.size(); ++i) {
            k[i] = lataajat[i]();
        }
        return k;
    }();
    return kuvat;
}

} // namespace Lipunnosto
