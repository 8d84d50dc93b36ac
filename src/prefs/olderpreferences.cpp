#include "almanac/globaalitermit.h"
#include "preferences.h"
#include "prefs/keys_p.h"
#include "state/app.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace prefs
{

namespace
{

// The keys of the older form; each reads as the key of the same name in the current form.
constexpr QStringView vanhatAvaimet[] = {
    u"selainleft",
    u"selaintop",
    u"yksitop",
    u"yksileft",
    u"vkaltop",
    u"vkalleft",
    u"vkkorkk",
    u"avkayviikk",
    u"paivita",
    u"paivita1",
    u"paivita2",
    u"ptapyksissa",
    u"ptapvkalessa",
    u"vvptapvkalessa",
    u"vtptapvkalessa",
    u"vmkklistssa",
    u"halyp",
    u"ptikt",
    u"ptikl",
    u"vkalfon",
    u"vkalfko",
    u"vkalikkok",
    u"vkalvar",
    u"vkalreu",
    u"vkalharpovnro",
    u"vkalharpopaiva",
    u"naynivi0",
    u"naynivi1",
    u"naynivi2",
    u"naynipa0",
    u"naynipa1",
    u"naynipa2",
    u"nasekal",
    u"varisaadot",
    u"vkkjakaja",
    u"tklplttinakyy",
    u"selainpienikoko",
    u"selainleveyspieni",
    u"asetuksetsivu",
    u"selainkor",
    u"selainlev",
    u"pplkkiohje",
    u"munakelloaani",
    u"munakellonaanenpituus",
    u"sekkarinpohjakuva",
    u"sekkarinnumeropohjam",
    u"pienitbpainike",
    u"ntsltstpmklla",
    u"infotekstinsisalto",
    u"infotekstifontti",
    u"infotekstikoko",
    u"infotekstinrullaus",
    u"infotekstinkeskitys",
    u"infotekstinrullausnopeus",
    u"deadlineetumatka",
    u"naytaTehtavaListanKohteet0",
    u"naytaTehtavaListanKohteet1",
    u"naytaTehtavaListanKohteet2",
    u"naytaTehtavaListanKohteet3",
    u"naytaTehtavalistanVanhat",
    u"tehtavaIkkunaLeTo0",
    u"tehtavaIkkunaLeTo1",
    u"tehtavaIkkunaWiHe0",
    u"tehtavaIkkunaWiHe1",
    u"tehtavaLajitteluValinta",
    u"tehtavaLajitteluSuunta",
    u"tehtavaListasarakeleveys",
    u"juhlapaivaHakuavain",
    u"juhlapaivaikkunanPaikka0",
    u"juhlapaivaikkunanPaikka1",
    u"juhlapaivaikkunanKoko0",
    u"juhlapaivaikkunanKoko1",
    u"ikkunaAlpha",
    u"ikkunaAlphaMini",
    u"ipnronkyy",
    u"painikejarjestys",
    u"pre_an_nayta0",
    u"pre_an_nayta1",
    u"pre_an_rivi",
    u"paivaDockIkonissa",
    u"vklaubold",
    u"tapahtumatDockIkonissa",
    u"sekAaniTsto",
    u"kkalfon",
    u"kkalfko",
    u"selnykpaibool",
    u"selnykpaiarvo",
    u"muistionleveys",
    u"muistionKorkeus",
    u"muistionsplitteri",
    u"iclsiirratapahtumat",
    u"iclsiirrajuhlapvt",
    u"iclsiirraviikkonrot",
    u"iclvkkonromaanantai",
    u"icalsuni",
    u"icalruni",
    u"icalorni",
    u"isoNumeroKangasTaustaVari",
    u"isoNumeroKangasTekstiVari",
    u"icalsrtomaar",
    u"icalsrtotaaj",
    u"icalsrtoviim",
    u"icalsrtoautm",
    u"kkalIkkok",
    u"Paivyri_fontti_kkale_vkp",
    u"Paivyri_fontti_kkale_ots",
    u"Paivyri_fontti_tapaht_txt",
    u"Paivyri_fontti_tapaht_ots",
    u"paivyriLeveys",
    u"PaivyriNaytaRuudukko",
    u"ViikkokalenteriNaytaIsonKuukausikalenterinViivat",
    u"Viikkokalenteri_fontti_isoKK_ots",
    u"Viikkokalenteri_fontti_isoKK_vpk",
    u"Viikkokalenteri_fontti_pikkukk_ots",
    u"Viikkokalenteri_fontti_pikkukk_vpk",
    u"Viikkokalenteri_fontti_tapahtumat_txt",
    u"Viikkokalenteri_fontti_viikkoNimet_ots",
    u"Viikkokalenteri_fontti_viikkoNimet_txt",
    u"mrkintvrit",
    u"Versionumerot",
    u"ViikkokalenterinPeruskirjasimenKoko",
    u"Viikkokalenteri_paivittais_tuntejaKerralla",
    u"Viikkokalenteri_paivittais_AikaAlkaa",
    u"Viikkokalenteri_tyokalupalkkiNakyy",
    u"Viikkokalenteri_tyokalupalkinKoko",
    u"Viikkokalenteri_tyokalupalkinMuoto",
    u"paivyri_tyokalupalkkiNakyy",
    u"paivyri_tyokalupalkinKoko",
    u"paivyri_tyokalupalkinMuoto",
    u"ylimaarRiviNryhmienValissa",
    u"Muistio_tyokalupalkkiNakyy",
    u"Muistio_tyokalupalkinKoko",
    u"Muistio_tyokalupalkinMuoto",
    u"otsikkoFontinKoko",
    u"valittu_pistekoko",
    u"tekstivariMusta",
    u"pohjavari",
    u"MuistionTekstikenttaLeveaksi",
    u"printteriAsetukset",
    u"MuistioLeft",
    u"MuistioTop",
    u"NakymattomienVari",
    u"VuosikalellaOnPohjavari",
    u"SeinaKalenterillaOnPohjavari",
};

const QSet<QString> &vanhatAvaimetPienin()
{
    static const QSet<QString> keys = [] {
        QSet<QString> set;
        for (const QStringView key : vanhatAvaimet) {
            set.insert(key.toString().toLower());
        }
        return set;
    }();
    return keys;
}

} // namespace

bool luePreferenssit_ov6(App &app, QStringView text)
{
    if (text.isEmpty()) {
        return false;
    }
    bool tunnettu = false;
    const QString lines = globaalitTermit::KorjaaEndofline(text.toString());
    for (const QStringView line : QStringView(lines).split(u'\n')) {
        // Field 0 is the key and field 1 the value; a value ends at its first comma.
        const QList<QStringView> fields = line.split(u',');
        if (fields.size() < 2 || !vanhatAvaimetPienin().contains(fields[0].toString().toLower())) {
            continue;
        }
        if (const detail::Avain *avain = detail::etsi(fields[0])) {
            avain->lue(app, fields[1]);
            tunnettu = true;
        }
    }
    return tunnettu;
}

} // namespace prefs
