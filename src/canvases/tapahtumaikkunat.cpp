/*
 * Keeps one pointer to the entry window in use; asetaAvoin replaces it, and a window being
 * destroyed clears it only while it is still the registered one.
 */
#include "tapahtumaikkunat.h"

namespace
{

TapahtumanSyotto *&kaytossa()
{
    static TapahtumanSyotto *syotto = nullptr;
    return syotto;
}

} // namespace

PaivanTapahtumatNakyma::~PaivanTapahtumatNakyma() = default;

TapahtumanSyotto *TapahtumanSyotto::avoin()
{
    return kaytossa();
}

TapahtumanSyotto::~TapahtumanSyotto()
{
    if (kaytossa() == this) {
        kaytossa() = nullptr;
    }
}

void TapahtumanSyotto::asetaAvoin(TapahtumanSyotto *syotto)
{
    kaytossa() = syotto;
}
