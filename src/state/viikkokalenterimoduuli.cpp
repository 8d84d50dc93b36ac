/*
 * Turns the calendar colours into one TAB-separated string and back, and gives the module its
 * starting values. One table of member pointers drives writing, reading and resetting, so its
 * order is the stored format: moving an entry would give saved colours to other members.
 * laita_oletusvariasetukset sets the colours, help texts and month names and hands the pictures to
 * laita_paivittaistenKuvat. The texts are appended, so that function suits a single run, while the
 * pictures are assigned by index and can be loaded again later.
 */
#include "viikkokalenterimoduuli.h"

#include "platform/colortext.h"
#include "state/codecs.h"
#include "text/catalog.h"

#include <QLoggingCategory>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace prefs
{

namespace
{

// The preferences' own category, as the other readers of the settings log under it.
Q_LOGGING_CATEGORY(lcPrefs, "orvelia.prefs")

using Vari = QColor ViikkokalenteriModuuli::*;

// The fields of the colour scheme string in their stored order.
constexpr std::array<Vari, 33> kaavanJarjestys = {
    &ViikkokalenteriModuuli::gvari_erapaiva,
    &ViikkokalenteriModuuli::gvari_kestopaivat,
    &ViikkokalenteriModuuli::gvari_merkitytPaivat,
    &ViikkokalenteriModuuli::gvari_tamanvari,
    &ViikkokalenteriModuuli::gvari_kuluvaViikkokalenteripohja,
    &ViikkokalenteriModuuli::gvari_muutViikkokalenteripohjat,
    &ViikkokalenteriModuuli::gvari_viikkonumeropohja,
    &ViikkokalenteriModuuli::gvari_kuluvaViikkonumeroTeksti,
    &ViikkokalenteriModuuli::gvari_tapahtumakentatPohja,
    &ViikkokalenteriModuuli::gvari_teksti_normaali,
    &ViikkokalenteriModuuli::gvari_teksti_lauantai,
    &ViikkokalenteriModuuli::gvari_teksti_pyha,
    &ViikkokalenteriModuuli::gvari_teksti_lauantaiP,
    &ViikkokalenteriModuuli::gvari_teksti_normaaliP,
    &ViikkokalenteriModuuli::gvari_teksti_pyhaP,
    &ViikkokalenteriModuuli::gvari_lista_pohjaP,
    &ViikkokalenteriModuuli::gvari_lista_pohjaV,
    &ViikkokalenteriModuuli::gvari_palettiIkkuna_pohja,
    &ViikkokalenteriModuuli::gvari_paivyri_pohja,
    &ViikkokalenteriModuuli::gvari_selain_pohja,
    &ViikkokalenteriModuuli::gvari_zidoziv_pohja,
    &ViikkokalenteriModuuli::gvari_teksti_infoteksti,
    &ViikkokalenteriModuuli::gvari_vk_kkp_vkpt,
    &ViikkokalenteriModuuli::gvari_vk_kkp_vknrt,
    &ViikkokalenteriModuuli::gvari_pv_kk0_vkpt,
    &ViikkokalenteriModuuli::gvari_pv_kk0_vknrt,
    &ViikkokalenteriModuuli::gvari_vk_kki_phj,
    &ViikkokalenteriModuuli::gvari_vk_kki_vkpt,
    &ViikkokalenteriModuuli::gvari_vk_kki_vknrt,
    &ViikkokalenteriModuuli::gvari_pohja_infoteksti,
    &ViikkokalenteriModuuli::gvari_tapahtumakalenteri_linjavari,
    &ViikkokalenteriModuuli::gvari_skaalautuvanKalenterin_linjavari,
    &ViikkokalenteriModuuli::gvari_Vuosikale_Pohjavari,
};

// These are catalogue keys, turned into the user's language only when the lists are filled. Their
// order becomes the index order of asetus_toolbar_ohjeet.
constexpr std::array<QStringView, 8> asetusOhjeet = {
    u"globaalitTermit.Yleista",
    u"globaalitTermit.Paivittaistapahtumat",
    u"globaalitTermit.Varit",
    u"globaalitTermit.Zozarid",
    u"globaalitTermit.Tehtavalista_5",
    u"globaalitTermit.Muistio",
    u"globaalitTermit.Siirto_iCaliin_ja_iPhone",
    u"globaalitTermit.Kalenterinakyma_tyopoyda",
};

// The heading at index 0 makes the month number the index, with no subtraction: 1 gives Tammikuu
// and 12 Joulukuu.
constexpr std::array<QStringView, 13> kuukaudet = {
    u"globaalitTermit.Kuukaudet",
    u"globaalitTermit.Tammikuu",
    u"globaalitTermit.Helmikuu",
    u"globaalitTermit.Maaliskuu",
    u"globaalitTermit.Huhtikuu",
    u"globaalitTermit.Toukokuu",
    u"globaalitTermit.Kesakuu",
    u"globaalitTermit.Heinakuu",
    u"globaalitTermit.Elokuu",
    u"globaalitTermit.Syyskuu",
    u"globaalitTermit.Lokakuu",
    u"globaalitTermit.Marraskuu",
    u"globaalitTermit.Joulukuu",
};

} // namespace

// Walks the table in order, so 33 colours give 33 fields with 32 TABs between them and none at the
// end.
QString g_asetavarit(const ViikkokalenteriModuuli &moduuli)
{
    QStringList fields;
    fields.reserve(kaavanJarjestys.size());
    for (const Vari vari : kaavanJarjestys) {
        fields.append(platform::colorToText(moduuli.*vari));
    }
    return fields.join(u'\t');
}

void g_asetavarit(ViikkokalenteriModuuli &moduuli, QStringView scheme)
{
    // Empty parts are kept, so two TABs in a row still count as a field and the later colours stay
    // at their positions.
    const QList<QStringView> fields = scheme.split(u'\t');
    // A string with 30 fields sets the first 30 colours and leaves the last three alone.
    const auto count = std::min<qsizetype>(fields.size(), qsizetype(kaavanJarjestys.size()));
    for (qsizetype i = 0; i < count; ++i) {
        // A field that gives no colour is skipped without shifting the ones after it.
        if (const auto colour = tekstiVariksi(fields[i])) {
            moduuli.*kaavanJarjestys[size_t(i)] = *colour;
        }
    }
}

QString kuukaudenNimi(int kuukausi)
{
    // Checked while still signed: cast to size_t, -1 would become a huge index.
    if (kuukausi < 0 || kuukausi >= int(kuukaudet.size())) {
        return {};
    }
    return text::t(kuukaudet[size_t(kuukausi)]);
}

bool laita_oletusvariasetukset(ViikkokalenteriModuuli &moduuli, const KuvaLahde &kuvat)
{
    // A fresh module carries the defaults of its member initialisers, so those are the one place
    // to change a default colour. Only members in the table are reset; gkokoMuunnosMaara keeps its
    // value.
    const ViikkokalenteriModuuli oletukset;
    for (const Vari vari : kaavanJarjestys) {
        moduuli.*vari = oletukset.*vari;
    }

    // Nothing is cleared first: a second call would leave 16 texts here instead of 8.
    for (const QStringView ohje : asetusOhjeet) {
        moduuli.asetus_toolbar_ohjeet.append(text::t(ohje));
    }

    for (const PaivittainenPainike &painike : paivittaisetPainikkeet) {
        moduuli.paivittaiset_toolbar_ohjeet.append(text::t(painike.ohje));
    }
    // Without a source the loader is not called at all and the result is true; calling it would
    // log a warning for each button and empty its picture.
    const bool kaikkiKuvat = !kuvat || laita_paivittaistenKuvat(moduuli, kuvat);

    // Starts at 0 so that the heading takes the first place and the list has 13 entries.
    for (int kuukausi = 0; kuukausi < int(kuukaudet.size()); ++kuukausi) {
        moduuli.g_kuukaudennimet.append(kuukaudenNimi(kuukausi));
    }
    return kaikkiKuvat;
}

// Goes on past a missing picture, so one gap never keeps the other buttons from being filled.
bool laita_paivittaistenKuvat(ViikkokalenteriModuuli &moduuli, const KuvaLahde &kuvat)
{
    bool kaikkiKuvat = true;
    for (size_t i = 0; i < paivittaisetPainikkeet.size(); ++i) {
        const PaivittainenPainike &painike = paivittaisetPainikkeet[i];
        // Calling an empty std::function would throw; here it counts as every picture missing, and
        // the result is false.
        const QImage kuva = kuvat ? kuvat(painike.kuva) : QImage();
        if (kuva.isNull()) {
            qCWarning(lcPrefs) << "no picture" << painike.kuva;
            kaikkiKuvat = false;
            // Clears what an earlier run may have put here, so the button does not keep an old
            // picture.
            moduuli.paivittaiset_toolbar_ikonit[i] = QImage();
            continue;
        }
        // The picture at its own size in the top-left corner, cut at 64 x 64.
        QImage ikoni(64, 64, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; without this, the area a smaller picture does not
        // cover would show garbage.
        ikoni.fill(Qt::transparent);
        QPainter painter(&ikoni);
        painter.drawImage(QPoint(0, 0), kuva);
        // Painting has to be over before the image is assigned below, or QImage would make a deep
        // copy instead of sharing the data.
        painter.end();
        moduuli.paivittaiset_toolbar_ikonit[i] = ikoni;
    }
    return kaikkiKuvat;
}

} // namespace prefs
