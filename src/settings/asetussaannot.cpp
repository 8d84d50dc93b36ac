/*
 * Turns the text of settings fields and the positions of the transparency slider into bounded
 * values, and values back into the text shown. The field rules read their number through
 * kokonaisluku, so they agree on what unreadable or huge text means. The two rules that run during
 * typing return a replacement text, or nothing when the typed text may stay. Nothing here keeps
 * state.
 */
#include "settings/asetussaannot.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace asetussaannot
{

int kokonaisluku(QStringView teksti)
{
    const double luku = platform::numericValue(teksti);
    // Bounded before the cast, since converting a double beyond int's range is undefined.
    // Truncation makes "-0.5" 0, not -1.
    return int(std::clamp(std::trunc(luku), -1.0e9, 1.0e9));
}

std::optional<QString> tunnitKirjoitettaessa(QStringView teksti)
{
    const int tunnit = kokonaisluku(teksti);
    if (tunnit < 1) {
        return u"1"_s;
    }
    if (tunnit > 24) {
        return u"24"_s;
    }
    return std::nullopt;
}

std::optional<QString> alkuKirjoitettaessa(QStringView teksti, int tunnit)
{
    const int alku = kokonaisluku(teksti);
    if (alku < 0) {
        return u"00"_s;
    }
    // The shown hours must end by 24: with 10 hours the last start is 14, so "15" becomes "14".
    if (alku > 24 - tunnit) {
        return QString::number(24 - tunnit);
    }
    return std::nullopt;
}

QString alkuTekstina(int tunti)
{
    return QStringLiteral("%1").arg(tunti, 2, 10, QLatin1Char('0'));
}

int siirtoluku(QStringView teksti)
{
    return std::max(1, kokonaisluku(teksti));
}

double lapinakyvyys(int arvo)
{
    return std::max(0.1, arvo / 100.0);
}

int liukuarvo(double ikkunaAlpha)
{
    // Rounded, not cut: 0.29 * 100 lies just below 29 as a double and would show as 28.
    return ikkunaAlpha > 0 ? int(std::lround(ikkunaAlpha * 100)) : 100;
}

QString prosenttiteksti(int arvo)
{
    return QString::number(arvo) + u" %"_s;
}

Varijasen varinJasen(int indeksi)
{
    using M = prefs::ViikkokalenteriModuuli;
    // The position in this array is the swatch index, so inserting or moving a row shifts the
    // colours of the swatches after it.
    static constexpr std::array<Varijasen, 30> jasenet {
        &M::gvari_selain_pohja,
        &M::gvari_paivyri_pohja,
        &M::gvari_tamanvari,
        &M::gvari_merkitytPaivat,
        &M::gvari_kestopaivat,
        &M::gvari_kuluvaViikkokalenteripohja,
        &M::gvari_muutViikkokalenteripohjat,
        &M::gvari_viikkonumeropohja,
        &M::gvari_kuluvaViikkonumeroTeksti,
        &M::gvari_tapahtumakentatPohja,
        &M::gvari_teksti_normaali,
        &M::gvari_teksti_lauantai,
        &M::gvari_teksti_pyha,
        &M::gvari_teksti_normaaliP,
        &M::gvari_teksti_lauantaiP,
        &M::gvari_teksti_pyhaP,
        &M::gvari_lista_pohjaV,
        &M::gvari_lista_pohjaP,
        &M::gvari_palettiIkkuna_pohja,
        &M::gvari_zidoziv_pohja,
        &M::gvari_vk_kkp_vkpt,
        &M::gvari_vk_kkp_vknrt,
        &M::gvari_pv_kk0_vkpt,
        &M::gvari_pv_kk0_vknrt,
        &M::gvari_vk_kki_phj,
        &M::gvari_vk_kki_vkpt,
        &M::gvari_vk_kki_vknrt,
        &M::gvari_tapahtumakalenteri_linjavari,
        &M::gvari_skaalautuvanKalenterin_linjavari,
        &M::gvari_Vuosikale_Pohjavari,
    };
    return indeksi >= 0 && indeksi < int(jasenet.size()) ? jasenet[std::size_t(indeksi)] : nullptr;
}

} // namespace asetussaannot
