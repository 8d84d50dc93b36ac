#include "almanac/auringonnousu.h"
#include "app/app.h"
#include "keys_p.h"
#include "platform/colortext.h"
#include "prefs/codecs.h"
#include "prefs/merkintavarit.h"
#include "prefs/painikejarjestys.h"
#include "prefs/recordmarker_p.h"
#include "prefs/viikkokalenterimoduuli.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace prefs::detail
{

namespace
{

using Kirjoitettu = std::optional<QString>;

template<qint64 App::*M>
Avain kokonais(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            app.*M = kokonaisluku(v);
        },
        [](const App &app) -> Kirjoitettu {
            return QString::number(app.*M);
        }};
}

// An index into a table of the program: a value beyond the table is taken as its nearest end.
template<qint64 App::*M, qint64 Alin, qint64 Ylin>
Avain rajattu(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            app.*M = std::clamp<qint64>(kokonaisluku(v), Alin, Ylin);
        },
        [](const App &app) -> Kirjoitettu {
            return QString::number(app.*M);
        }};
}

template<bool App::*M>
Avain lippu(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            app.*M = totuusarvo(v);
        },
        [](const App &app) -> Kirjoitettu {
            return totuusarvo(app.*M);
        }};
}

template<auto M, size_t I>
Avain lippuAlkio(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            (app.*M).at(I) = totuusarvo(v);
        },
        [](const App &app) -> Kirjoitettu {
            return totuusarvo((app.*M).at(I));
        }};
}

template<auto M, size_t I>
Avain kokonaisAlkio(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            (app.*M).at(I) = kokonaisluku(v);
        },
        [](const App &app) -> Kirjoitettu {
            return QString::number((app.*M).at(I));
        }};
}

template<QString App::*M>
Avain base64(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            app.*M = base64Teksti(v);
        },
        [](const App &app) -> Kirjoitettu {
            return base64Rivit(app.*M);
        }};
}

// A text that is written as it stands, unless it holds the record marker.
template<QString App::*M>
Avain sellaisenaan(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            app.*M = vapaaTekstista(v);
        },
        [](const App &app) -> Kirjoitettu {
            return vapaaTeksti(app.*M, {tietueMerkki});
        }};
}

// A colour value text; a value that is no colour keeps the colour.
template<QColor App::*M>
Avain vari(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            if (const auto colour = tekstiVariksi(v)) {
                app.*M = *colour;
            }
        },
        [](const App &app) -> Kirjoitettu {
            return platform::colorToText(app.*M);
        }};
}

// Written with a decimal point whatever the user's locale; a decimal comma of older files reads too.
template<double App::*M>
Avain paikallinenDesimaali(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            app.*M = paikallinenDesimaaliluku(v);
        },
        [](const App &app) -> Kirjoitettu {
            return desimaaliteksti(app.*M);
        }};
}

QString kokonaisluvuksi(double value)
{
    if (!std::isfinite(value)) {
        return u"0"_s;
    }
    return QString::number(qint64(std::clamp(std::round(value), -9.2e18, 9.2e18)));
}

// The task list reads columns up to 13: a shorter list is completed with the start widths.
void lueSarakeleveydet(App &app, QStringView v)
{
    QStringList widths;
    if (!v.isEmpty()) {
        for (const QStringView width : v.split(u'\t')) {
            widths.append(width.toString());
        }
    }
    const QStringList oletukset = App::oletusSarakeleveydet();
    while (widths.size() < oletukset.size()) {
        widths.append(oletukset[widths.size()]);
    }
    app.tehtavalistansarakeleveydet = widths;
}

const Avain taulu[] = {
    kokonais<&App::selainleft>(u"selainleft"),
    kokonais<&App::selaintop>(u"selaintop"),
    kokonais<&App::yksileft>(u"yksileft"),
    kokonais<&App::vkaltop>(u"vkaltop"),
    kokonais<&App::vkalleft>(u"vkalleft"),
    kokonais<&App::yksitop>(u"yksitop"),
    {u"vkkorkk",
        [](App &app, QStringView v) {
            app.viikkokalenteri.gkokoMuunnosMaara = kokonaisluku(v);
        },
        [](const App &app) -> std::optional<QString> {
            return QString::number(app.viikkokalenteri.gkokoMuunnosMaara);
        }},
    base64<&App::vuosikaleFontti>(u"vkalfon"),
    kokonais<&App::vuosikaleFonttiKoko>(u"vkalfko"),
    base64<&App::kuukausikalenterinFontti>(u"kkalfon"),
    kokonais<&App::kuukausikalenterinFontinKoko>(u"kkalfko"),
    rajattu<&App::vuosikaleIkkunankoko, 0, 3>(u"vkalikkok"),
    lippu<&App::vuosikaleVari>(u"vkalvar"),
    lippu<&App::vuosikaleReunalinjat>(u"vkalreu"),
    lippu<&App::vuosikaleViikkoPohja>(u"vkalharpovnro"),
    lippu<&App::vuosikalePaivaPohja>(u"vkalharpopaiva"),
    lippu<&App::PPA5KKharmaa>(u"PPA5KKharmaa"),
    lippu<&App::PPA5KKviikkonumerotMolemmille>(u"PPA5KKviikkonumerotMolemmille"),
    lippu<&App::PPA5KKvuosiJaKuukausiMolemmille>(u"PPA5KKvuosiJaKuukausiMolemmille"),
    lippuAlkio<&App::naytaNimiPaivatViikkoKalessa, 0>(u"naynivi0"),
    lippuAlkio<&App::naytaNimiPaivatViikkoKalessa, 1>(u"naynivi1"),
    lippuAlkio<&App::naytaNimiPaivatViikkoKalessa, 2>(u"naynivi2"),
    lippuAlkio<&App::naytaNimiPaivatPaivyrissa, 0>(u"naynipa0"),
    lippuAlkio<&App::naytaNimiPaivatPaivyrissa, 1>(u"naynipa1"),
    lippuAlkio<&App::naytaNimiPaivatPaivyrissa, 2>(u"naynipa2"),
    lippu<&App::avaaKaynnistettaessaViikkokalenteri>(u"avkayviikk"),
    lippu<&App::AvaaKaynnistettaessaPaivyri>(u"AvaaKaynnistettaessaPaivyri"),
    lippu<&App::AvaaKaynnistettaessaVuosikalenteri>(u"AvaaKaynnistettaessaVuosikalenteri"),
    lippu<&App::AvaaKaynnistettaessaTehtavalista>(u"AvaaKaynnistettaessaTehtavalista"),
    lippu<&App::AvaaKaynnistettaessaMuistio>(u"AvaaKaynnistettaessaMuistio"),
    lippu<&App::AvaaKaynnistettaessaKello>(u"AvaaKaynnistettaessaKello"),
    lippu<&App::AvaaKaynnistettaessaPaivakirja>(u"AvaaKaynnistettaessaPaivakirja"),
    lippu<&App::AvaaKaynnistettaessaKuluvanajanseuranta>(u"AvaaKaynnistettaessaKuluvanajanseuranta"),
    lippu<&App::PPA5tulostaKuvaus>(u"PPA5tulostaKuvaus"),
    lippu<&App::PPA5naytaAjat>(u"PPA5naytaAjat"),
    lippu<&App::naytaSelainKalenterit>(u"nasekal"),
    lippu<&App::tarkistaUusiVersio>(u"paivita"),
    kokonais<&App::tarkistauusiVersioi>(u"paivita1"),
    // Seconds of the last update check: read with the fraction, written as a whole number.
    {u"paivita2",
        [](App &app, QStringView v) {
            app.tarkistaUusiVersiod = desimaaliluku(v);
        },
        [](const App &app) -> std::optional<QString> {
            return kokonaisluvuksi(app.tarkistaUusiVersiod);
        }},
    lippu<&App::halytysOnPaalla>(u"halyp"),
    lippu<&App::paivittaisetPaivyriin>(u"ptapyksissa"),
    lippu<&App::paivittaisetViikkoKaleen>(u"ptapvkalessa"),
    lippu<&App::naytaVanhatViesti>(u"vvptapvkalessa"),
    lippu<&App::naytaVanhatPaivatapahtumat>(u"vtptapvkalessa"),
    lippu<&App::naytaVanhatMerkinnatKKlistassa>(u"vmkklistssa"),
    {u"varisaadot",
        [](App &app, QStringView v) {
            g_asetavarit(app.viikkokalenteri, v);
        },
        [](const App &app) -> std::optional<QString> {
            return g_asetavarit(app.viikkokalenteri);
        }},
    kokonais<&App::viikkojakaja>(u"vkkjakaja"),
    rajattu<&App::PPA5variValinta, 0, 7>(u"PPA5variValinta"),
    rajattu<&App::PPA5kkvavariValinta, 0, 7>(u"PPA5kkvavariValinta"),
    rajattu<&App::PPA5TulostusValinta, 0, 2>(u"PPA5TulostusValinta"),
    rajattu<&App::PPA5kkvaTulostusValinta, 0, 2>(u"PPA5kkvaTulostusValinta"),
    lippu<&App::PPA5kkvaTulostaTapahtumat>(u"PPA5kkvaTulostaTapahtumat"),
    lippu<&App::tyokalupalkkiikkunaNakyy>(u"tklplttinakyy"),
    lippu<&App::tyokalupainikeohjetekstinakyy>(u"pplkkiohje"),
    lippu<&App::selainpienikoko>(u"selainpienikoko"),
    lippu<&App::selaimenLeveysPieni>(u"selainleveyspieni"),
    kokonais<&App::selaimenKorkeus>(u"selainkor"),
    kokonais<&App::selaimenLeveys>(u"selainlev"),
    kokonais<&App::tapaikkutop>(u"ptikt"),
    kokonais<&App::tapaikkuleft>(u"ptikl"),
    rajattu<&App::munakellonAani, 0, 128>(u"munakelloaani"),
    kokonais<&App::munakellonAanenKesto>(u"munakellonaanenpituus"),
    lippu<&App::sekkarillaOnPohjakuva>(u"sekkarinpohjakuva"),
    lippu<&App::zivoziroKeltaMustaNumerot>(u"sekkarinnumeropohjam"),
    lippu<&App::naytaSelitysTapahtumakentalla>(u"ntsltstpmklla"),
    lippu<&App::toolbarpainikePieni>(u"pienitbpainike"),
    // The banner text as Base64 on one line: each line break of the Base64 written as "<@>".
    {u"infotekstinsisalto",
        [](App &app, QStringView v) {
            app.infoteksti(base64Teksti(v.toString().replace(u"<@>"_s, u"\r\n"_s)));
        },
        [](const App &app) -> std::optional<QString> {
            return base64Rivit(app.infoteksti()).replace(u"\r\n"_s, u"<@>"_s);
        }},
    base64<&App::infotekstinfontti>(u"infotekstifontti"),
    kokonais<&App::infotekstinkoko>(u"infotekstikoko"),
    lippu<&App::infotekstinrullaus>(u"infotekstinrullaus"),
    lippu<&App::infotekstinkeskitys>(u"infotekstinkeskitys"),
    kokonais<&App::infotekstinrullausnopeus>(u"infotekstinrullausnopeus"),
    kokonais<&App::deadlineetumatka>(u"deadlineetumatka"),
    lippuAlkio<&App::naytaTehtavaListanKohteet, 0>(u"naytaTehtavaListanKohteet0"),
    lippuAlkio<&App::naytaTehtavaListanKohteet, 1>(u"naytaTehtavaListanKohteet1"),
    lippuAlkio<&App::naytaTehtavaListanKohteet, 2>(u"naytaTehtavaListanKohteet2"),
    lippuAlkio<&App::naytaTehtavaListanKohteet, 3>(u"naytaTehtavaListanKohteet3"),
    lippu<&App::naytaTehtavalistanVanhat>(u"naytaTehtavalistanVanhat"),
    kokonaisAlkio<&App::tehtavaIkkunaLeTo, 0>(u"tehtavaIkkunaLeTo0"),
    kokonaisAlkio<&App::tehtavaIkkunaLeTo, 1>(u"tehtavaIkkunaLeTo1"),
    kokonaisAlkio<&App::tehtavaIkkunaWiHe, 0>(u"tehtavaIkkunaWiHe0"),
    kokonaisAlkio<&App::tehtavaIkkunaWiHe, 1>(u"tehtavaIkkunaWiHe1"),
    rajattu<&App::tehtavaLajitteluValinta, 0, 6>(u"tehtavaLajitteluValinta"),
    kokonais<&App::tehtavaLajitteluSuunta>(u"tehtavaLajitteluSuunta"),
    {u"tehtavaListasarakeleveys",
        lueSarakeleveydet,
        [](const App &app) -> std::optional<QString> {
            return app.tehtavalistansarakeleveydet.join(u'\t');
        }},
    kokonaisAlkio<&App::juhlapaivaikkunanPaikka, 0>(u"juhlapaivaikkunanPaikka0"),
    kokonaisAlkio<&App::juhlapaivaikkunanPaikka, 1>(u"juhlapaivaikkunanPaikka1"),
    kokonaisAlkio<&App::juhlapaivaikkunanKoko, 0>(u"juhlapaivaikkunanKoko0"),
    kokonaisAlkio<&App::juhlapaivaikkunanKoko, 1>(u"juhlapaivaikkunanKoko1"),
    rajattu<&App::juhlapaivaHakuavain, 0, 2>(u"juhlapaivaHakuavain"),
    lippu<&App::ipnumeroNakyy>(u"ipnronkyy"),
    // The opacity in tenths: 0.85 is written 8.5.
    {u"ikkunaAlpha",
        [](App &app, QStringView v) {
            app.ikkunaAlpha = desimaaliluku(v) / 10;
        },
        [](const App &app) -> std::optional<QString> {
            return desimaaliteksti(app.ikkunaAlpha * 10);
        }},
    lippu<&App::ikkunaAlphaMini>(u"ikkunaAlphaMini"),
    {u"painikejarjestys",
        [](App &app, QStringView v) {
            annaPainikeJarjestys(app, v);
        },
        [](const App &app) -> std::optional<QString> {
            return annaPainikeJarjestys(app);
        }},
    lippuAlkio<&App::pre_an_nayta, 0>(u"pre_an_nayta0"),
    lippuAlkio<&App::pre_an_nayta, 1>(u"pre_an_nayta1"),
    rajattu<&App::pre_an_rivi, 0, auringonnousu::paikkakuntienMaara - 1>(u"pre_an_rivi"),
    lippu<&App::naytaPaivaysDockIkonissa>(u"paivaDockIkonissa"),
    lippu<&App::vuosikaleLauBold>(u"vklaubold"),
    lippu<&App::naytaTapahtumatDockIkonissa>(u"tapahtumatDockIkonissa"),
    lippu<&App::selainNykypaivaanEpaAktiivisena>(u"selnykpaibool"),
    rajattu<&App::ylimaarainenRivivaliNimipaivaryhmienValissa, 0, 3>(u"ylimaarRiviNryhmienValissa"),
    kokonais<&App::selainNykypaivaanEpaAktiivisenaAika>(u"selnykpaiarvo"),
    kokonais<&App::muistionLeveys>(u"muistionleveys"),
    kokonais<&App::muistionKorkeus>(u"muistionKorkeus"),
    kokonais<&App::muistionSplitterinPaikka>(u"muistionsplitteri"),
    lippu<&App::iCal_siirra_paivittaistapahtumat>(u"iclsiirratapahtumat"),
    lippu<&App::iCal_siirra_juhlapaivat>(u"iclsiirrajuhlapvt"),
    lippu<&App::iCal_siirra_viikkonumerot>(u"iclsiirraviikkonrot"),
    lippu<&App::iCal_viikkonumero_vainMaanantaina>(u"iclvkkonromaanantai"),
    lippu<&App::iCal_siirra_suomiNimi>(u"icalsuni"),
    lippu<&App::iCal_siirra_ruotsiNimi>(u"icalruni"),
    lippu<&App::iCal_siirra_ortoNimi>(u"icalorni"),
    vari<&App::isoNumeroKangasTaustaVari>(u"isoNumeroKangasTaustaVari"),
    vari<&App::isoNumeroKangasTekstiVari>(u"isoNumeroKangasTekstiVari"),
    kokonais<&App::iCal_siirto_siirtomaara>(u"icalsrtomaar"),
    kokonais<&App::iCal_siirto_siirtotaajuus>(u"icalsrtotaaj"),
    kokonais<&App::iCal_siirto_viimeksiSiirretty>(u"icalsrtoviim"),
    lippu<&App::iCal_siirto_tehdaanAutomaattisesti>(u"icalsrtoautm"),
    base64<&App::Paivyri_fontti_kkale_vkp>(u"Paivyri_fontti_kkale_vkp"),
    base64<&App::Paivyri_fontti_kkale_ots>(u"Paivyri_fontti_kkale_ots"),
    base64<&App::Paivyri_fontti_tapaht_txt>(u"Paivyri_fontti_tapaht_txt"),
    base64<&App::Paivyri_fontti_tapaht_ots>(u"Paivyri_fontti_tapaht_ots"),
    kokonais<&App::paivyriLeveys>(u"paivyriLeveys"),
    lippu<&App::PaivyriNaytaRuudukko>(u"PaivyriNaytaRuudukko"),
    rajattu<&App::kuukausikalenterinIkkunanKoko, 0, 4>(u"kkalIkkok"),
    lippu<&App::ViikkokalenteriNaytaIsonKuukausikalenterinViivat>(u"ViikkokalenteriNaytaIsonKuukausikalenterinViivat"),
    base64<&App::Viikkokalenteri_fontti_isoKK_ots>(u"Viikkokalenteri_fontti_isoKK_ots"),
    base64<&App::Viikkokalenteri_fontti_isoKK_vpk>(u"Viikkokalenteri_fontti_isoKK_vpk"),
    base64<&App::Viikkokalenteri_fontti_pikkukk_ots>(u"Viikkokalenteri_fontti_pikkukk_ots"),
    base64<&App::Viikkokalenteri_fontti_pikkukk_vpk>(u"Viikkokalenteri_fontti_pikkukk_vpk"),
    base64<&App::Viikkokalenteri_fontti_tapahtumat_txt>(u"Viikkokalenteri_fontti_tapahtumat_txt"),
    base64<&App::Viikkokalenteri_fontti_viikkoNimet_ots>(u"Viikkokalenteri_fontti_viikkoNimet_ots"),
    base64<&App::Viikkokalenteri_fontti_viikkoNimet_txt>(u"Viikkokalenteri_fontti_viikkoNimet_txt"),
    // Read into App::versionumeroPreferensseista; written from the running program's version.
    {u"Versionumerot",
        [](App &app, QStringView v) {
            PreferensseistaVersionumeroksi(app, v);
        },
        [](const App &) -> std::optional<QString> {
            return u"%1|%2|%3"_s.arg(ORVELIA_VERSION_MAJOR).arg(ORVELIA_VERSION_MINOR).arg(ORVELIA_VERSION_PATCH);
        }},
    kokonais<&App::ViikkokalenterinPeruskirjasimenKoko>(u"ViikkokalenterinPeruskirjasimenKoko"),
    kokonais<&App::Viikkokalenteri_paivittais_tuntejaKerralla>(u"Viikkokalenteri_paivittais_tuntejaKerralla"),
    kokonais<&App::Viikkokalenteri_paivittais_AikaAlkaa>(u"Viikkokalenteri_paivittais_AikaAlkaa"),
    lippu<&App::Viikkokalenteri_tyokalupalkkiNakyy>(u"Viikkokalenteri_tyokalupalkkiNakyy"),
    kokonais<&App::Viikkokalenteri_tyokalupalkinKoko>(u"Viikkokalenteri_tyokalupalkinKoko"),
    kokonais<&App::Viikkokalenteri_tyokalupalkinMuoto>(u"Viikkokalenteri_tyokalupalkinMuoto"),
    lippu<&App::paivyri_tyokalupalkkiNakyy>(u"paivyri_tyokalupalkkiNakyy"),
    kokonais<&App::paivyri_tyokalupalkinKoko>(u"paivyri_tyokalupalkinKoko"),
    kokonais<&App::paivyri_tyokalupalkinMuoto>(u"paivyri_tyokalupalkinMuoto"),
    lippu<&App::Muistio_tyokalupalkkiNakyy>(u"Muistio_tyokalupalkkiNakyy"),
    kokonais<&App::Muistio_tyokalupalkinKoko>(u"Muistio_tyokalupalkinKoko"),
    kokonais<&App::Muistio_tyokalupalkinMuoto>(u"Muistio_tyokalupalkinMuoto"),
    kokonais<&App::otsikkoFontinKoko>(u"otsikkoFontinKoko"),
    kokonais<&App::valittu_pistekoko>(u"valittu_pistekoko"),
    lippu<&App::tekstivariMusta>(u"tekstivariMusta"),
    vari<&App::pohjavari>(u"pohjavari"),
    lippu<&App::MuistionTekstikenttaLeveaksi>(u"MuistionTekstikenttaLeveaksi"),
    kokonais<&App::MuistioLeft>(u"MuistioLeft"),
    kokonais<&App::MuistioTop>(u"MuistioTop"),
    lippu<&App::VuosikalellaOnPohjavari>(u"VuosikalellaOnPohjavari"),
    lippu<&App::SeinaKalenterillaOnPohjavari>(u"SeinaKalenterillaOnPohjavari"),
    {u"NakymattomienVari",
        [](App &app, QStringView v) {
            app.NakymattomienVari = StringiVariksi(v);
        },
        [](const App &app) -> std::optional<QString> {
            return VariStringiksi(app.NakymattomienVari);
        }},
    lippu<&App::TeeAutomaattisestiTyopopytakuvaViikkokalenterista>(u"TeeAutomaattisestiTyopopytakuvaViikkokalenterista"),
    base64<&App::printteriAsetukset>(u"printteriAsetukset"),
    base64<&App::printteriAsetuksetRVA>(u"printteriAsetuksetRVA"),
    base64<&App::printteriAsetuksetRVAkvka>(u"printteriAsetuksetRVAkvka"),
    base64<&App::printteriAsetuksetRVAkvka4>(u"printteriAsetuksetRVAkvka4"),
    base64<&App::printteriAsetuksetRVAkk>(u"printteriAsetuksetRVAkk"),
    base64<&App::printteriAsetuksetRVA4>(u"printteriAsetuksetRVA4"),
    kokonais<&App::TehtavaListaIkkunanSplitterinPaikka>(u"TehtavaListaIkkunanSplitterinPaikka"),
    rajattu<&App::TyopoydanTaustaKalenteri, 0, 5>(u"TyopoydanTaustaKalenteri"),
    rajattu<&App::TyopoydanTaustakalenteriTaajuus, 0, 4>(u"TyopoydanTaustakalenteriTaajuus"),
    sellaisenaan<&App::TyopoytaKalenteriTehtyViimeksi>(u"TyopoytaKalenteriTehtyViimeksi"),
    lippu<&App::TeeTyopoydanTaustakuvaAutomaattisesti>(u"TeeTyopoydanTaustakuvaAutomaattisesti"),
    {u"TyopoydanTaustaVari",
        [](App &app, QStringView v) {
            app.TaustakuvanTaustaVari = NSColorVariksi(base64Teksti(v));
        },
        [](const App &app) -> std::optional<QString> {
            return base64Rivit(NSColorStringiksi(app.TaustakuvanTaustaVari));
        }},
    lippu<&App::naytaKuunVaiheKalentereissa>(u"NaytaKuunVaiheKalentereissa"),
    lippu<&App::NaytaNumerotKelloWindowssa>(u"NaytaNumerotKelloWindowssa"),
    lippu<&App::NaytaPaivaysKelloWindowssa>(u"NaytaPaivaysKelloWindowssa"),
    rajattu<&App::SarjaAjastimenViimeksiValittuAani, 0, 128>(u"SarjaAjastimenViimeksiValittuAani"),
    lippu<&App::SSG_CBmerkit0>(u"SSG_CBmerkit0"),
    lippu<&App::SSG_CBmerkit1>(u"SSG_CBmerkit1"),
    rajattu<&App::SSG_RBerikoismerkit, 0, 2>(u"SSG_RBerikoismerkit"),
    kokonais<&App::SSG_merkkimaara>(u"SSG_merkkimaara"),
    rajattu<&App::KellotauluValinta, 0, 14>(u"KellotauluValinta"),
    rajattu<&App::KelloviisariValinta, 0, 1>(u"KelloviisariValinta"),
    rajattu<&App::KelloSekViisariValinta, 0, 1>(u"KelloSekViisariValinta"),
    lippu<&App::ViikkokalenterinViikkoTekstiKenttaNakyy>(u"ViikkokalenterinViikkoTekstiKenttaNakyy"),
    kokonais<&App::ViikkokalenterinViikkoTekstiKentanTop>(u"ViikkokalenterinViikkoTekstiKentanTop"),
    kokonais<&App::KelloIkkunanKoko>(u"KelloIkkunanKoko"),
    kokonais<&App::KelloIkkunanTop>(u"KelloIkkunanTop"),
    kokonais<&App::KelloIkkunanLeft>(u"KelloIkkunanLeft"),
    lippu<&App::HarmaaKuuntila>(u"HarmaaKuuntila"),
    rajattu<&App::PPA5PienennysValinta, 0, 3>(u"PPA5PienennysValinta"),
    paikallinenDesimaali<&App::PP5AYlaReunaMuutos>(u"PP5AYlaReunaMuutos"),
    paikallinenDesimaali<&App::PPA5VasenreunaMuutos>(u"PPA5VasenreunaMuutos"),
    kokonais<&App::PaivakirjanLeft>(u"PaivakirjanLeft"),
    kokonais<&App::PaivakirjanTop>(u"PaivakirjanTop"),
    rajattu<&App::PaivakirjanPagePanelArvo, 0, 1>(u"PaivakirjanPagePanelArvo"),
    lippu<&App::ViikkokalenterinTuntinayttoLyhyt>(u"ViikkokalenterinTuntinayttoLyhyt"),
    vari<&App::KellonPohjaVari>(u"KellonPohjavari"),
    kokonais<&App::KellonPohjaTauluValinta>(u"KellonPohjaTauluValinta"),
    sellaisenaan<&App::TehtavalistaMerkki>(u"TehtavalistaMerkki"),
    base64<&App::ts_sivunasetukset>(u"TavoiteSeurantaArkinMaarittely"),
    // Written only while a sound file is chosen; a file that has gone reads as none.
    {u"sekAaniTsto",
        [](App &app, QStringView v) {
            app.a_varoitusAaniTiedosto = prefTiedosto(v);
        },
        [](const App &app) -> std::optional<QString> {
            if (app.a_varoitusAaniTiedosto.isEmpty()) {
                return std::nullopt;
            }
            return prefTiedostoTekstiksi(app.a_varoitusAaniTiedosto);
        }},
    // Written only while the list has a colour; reading appends to the list.
    {u"mrkintvrit",
        [](App &app, QStringView v) {
            MerkintaVaritPreferensseista(app, v);
        },
        [](const App &app) -> std::optional<QString> {
            if (app.merkintaVarit.isEmpty()) {
                return std::nullopt;
            }
            return MerkintaVaritPreferensseihin(app);
        }},
    // Read from files of earlier versions; the settings page is remembered only for one run.
    {u"asetuksetsivu",
        [](App &app, QStringView v) {
            app.asetuksetSivu = std::clamp<qint64>(kokonaisluku(v), 0, 7);
        },
        nullptr},
};

} // namespace

std::span<const Avain> avaimet()
{
    return taulu;
}

const Avain *etsi(QStringView nimi)
{
    static const QHash<QString, const Avain *> hakemisto = [] {
        QHash<QString, const Avain *> hash;
        for (const Avain &avain : taulu) {
            hash.insert(avain.nimi.toString().toLower(), &avain);
        }
        return hash;
    }();
    return hakemisto.value(nimi.toString().toLower(), nullptr);
}

} // namespace prefs::detail
