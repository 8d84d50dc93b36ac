/*
 * Tests the preferences file from start-up to quit: the text made from an App, the reading of odd
 * or extreme values, and what happens to the file on disk. A table gives a key, a setter and a
 * comparison for each setting that is written; the round trip and the damaged-text test fill an
 * App from it, send the text through the reader and compare setting by setting. Small texts are
 * built from loose records. The file tests go through luePreferenssit and talletapreferenssit, and
 * what the first one found decides what the second may do with the file.
 */
#include "prefs/preferences.h"

#include "common/fifo.h"
#include "common/filesizelimit.h"
#include "common/otherprogram.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "prefs/merkintavarit.h"
#include "state/app.h"
#include "state/codecs.h"
#include "state/viikkokalenterimoduuli.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// Stands between two records, and not after the last one. A value that may contain this text
// itself, such as the banner, has to be stored in another form, or the reader would cut its record
// there.
const QString merkki = u"</tqvOrveliaPref>"_s;

// A file that holds no preferences, with the copy of an earlier one already beside it, or none.
struct EiAsetuksia {
    const char *name;
    QByteArray bytes;
    // Null means that no copy stands there yet. An empty array that is not null would count as an
    // earlier copy.
    QByteArray earlierBackup;

    // Where its copy goes: beside the earlier one, which stays.
    [[nodiscard]] QString copyOf(const QString &backup) const
    {
        // With no earlier copy the new one takes the plain name, Orvelia7Pref.bak. If that name is
        // taken, the new copy becomes Orvelia7Pref.bak-2 and the first keeps its bytes.
        return earlierBackup.isNull() ? backup : backup + u"-2"_s;
    }
};

// One persisted setting: its key, a value that differs from the start value, and a comparison.
struct Asetus {
    // The key as the file spells it. The round trip compares these keys with the ones the writer
    // writes, so a setting added to the file needs an entry in the table too.
    QString avain;
    // Has to give the setting a value unlike its start value, or the first check of the round trip
    // fails.
    std::function<void(App &)> aseta;
    // Gets the App that was written first and the one that was read second. The order matters: the
    // version entry looks at the second one alone.
    std::function<bool(const App &, const App &)> sama;
};

// Makes an entry for a plain member of App. The member pointer M is a template argument, so the
// lambdas need not capture it; the value is captured by copy, since the table is used after this
// call has returned. Members are compared with their own ==, exact for real numbers and colours
// too, so a test value must come back from its text without any loss.
template<auto M, typename V>
Asetus kentta(const char16_t *avain, V arvo)
{
    return {QString::fromUtf16(avain),
        [arvo](App &app) {
            app.*M = arvo;
        },
        [](const App &x, const App &y) {
            return x.*M == y.*M;
        }};
}

template<auto M, size_t I, typename V>
Asetus alkio(const char16_t *avain, V arvo)
{
    return {QString::fromUtf16(avain),
        [arvo](App &app) {
            (app.*M)[I] = arvo;
        },
        [](const App &x, const App &y) {
            return (x.*M)[I] == (y.*M)[I];
        }};
}

merkintaVaritLuokka merkinta(const QVariant &colour, const QString &name)
{
    merkintaVaritLuokka m;
    m.AsetaVariJaNimi(colour, name);
    return m;
}

// Makes the file and not just its name, because a stored sound path can read as none when nothing
// stands there, as the test of the older form shows. The name has a comma, blanks and letters
// outside ASCII, which the record must carry unchanged. A second call gives the same path.
QString aaniTiedosto()
{
    const QString path = testing_support::home() + u"/muna kello, ääni.aiff"_s;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

// The hundred letters at the end alone take 136 characters of Base64, more than the 76 of one
// line, so the stored value is sure to wrap.
const QString pitkaSivuasetus = u"QPageLayout:A4;portrait;margins=10,12,10,12;units=mm;"_s + QString(100, u'x');
// Puts together what could break a record: a line break, commas, the record separator and letters
// outside ASCII, in a text long enough for its Base64 to wrap.
const QString banneri = u"Muista: äiti täyttää 70\r\nja juhlat, lauantaina </tqvOrveliaPref> klo 14"_s + QString(120, u'!');

// Every persisted setting of the preferences file, each set to a value unlike its start value.
std::vector<Asetus> kaikkiAsetukset()
{
    // The numbers have to lie within the ranges that the reader enforces, or they would come back
    // changed: 700 for selainkor is between 0 and 16384, and 397 for pre_an_rivi is the last index
    // allowed. A flag gets the opposite of its start value, so an entry with false belongs to a
    // setting that starts as true.
    return {
        kentta<&App::selainleft>(u"selainleft", qint64(-120)),
        kentta<&App::selaintop>(u"selaintop", qint64(44)),
        kentta<&App::yksileft>(u"yksileft", qint64(-3000)),
        kentta<&App::vkaltop>(u"vkaltop", qint64(51)),
        kentta<&App::vkalleft>(u"vkalleft", qint64(52)),
        kentta<&App::yksitop>(u"yksitop", qint64(53)),
        {u"vkkorkk"_s,
            [](App &app) {
                // This number belongs to an object inside App, which a single pointer to a member
                // of App cannot reach, so the entry spells out both lambdas.
                app.viikkokalenteri.gkokoMuunnosMaara = 5;
            },
            [](const App &x, const App &y) {
                return x.viikkokalenteri.gkokoMuunnosMaara == y.viikkokalenteri.gkokoMuunnosMaara;
            }},
        kentta<&App::vuosikaleFontti>(u"vkalfon", u"DejaVu Sans, Bold"_s),
        kentta<&App::vuosikaleFonttiKoko>(u"vkalfko", qint64(13)),
        kentta<&App::kuukausikalenterinFontti>(u"kkalfon", u"PT Sans"_s),
        kentta<&App::kuukausikalenterinFontinKoko>(u"kkalfko", qint64(14)),
        kentta<&App::vuosikaleIkkunankoko>(u"vkalikkok", qint64(3)),
        kentta<&App::vuosikaleVari>(u"vkalvar", false),
        kentta<&App::vuosikaleReunalinjat>(u"vkalreu", true),
        kentta<&App::vuosikaleViikkoPohja>(u"vkalharpovnro", true),
        kentta<&App::vuosikalePaivaPohja>(u"vkalharpopaiva", true),
        kentta<&App::PPA5KKharmaa>(u"PPA5KKharmaa", true),
        kentta<&App::PPA5KKviikkonumerotMolemmille>(u"PPA5KKviikkonumerotMolemmille", true),
        kentta<&App::PPA5KKvuosiJaKuukausiMolemmille>(u"PPA5KKvuosiJaKuukausiMolemmille", true),
        alkio<&App::naytaNimiPaivatViikkoKalessa, 0>(u"naynivi0", false),
        alkio<&App::naytaNimiPaivatViikkoKalessa, 1>(u"naynivi1", false),
        alkio<&App::naytaNimiPaivatViikkoKalessa, 2>(u"naynivi2", false),
        alkio<&App::naytaNimiPaivatPaivyrissa, 0>(u"naynipa0", false),
        alkio<&App::naytaNimiPaivatPaivyrissa, 1>(u"naynipa1", false),
        alkio<&App::naytaNimiPaivatPaivyrissa, 2>(u"naynipa2", false),
        kentta<&App::avaaKaynnistettaessaViikkokalenteri>(u"avkayviikk", true),
        kentta<&App::AvaaKaynnistettaessaPaivyri>(u"AvaaKaynnistettaessaPaivyri", true),
        kentta<&App::AvaaKaynnistettaessaVuosikalenteri>(u"AvaaKaynnistettaessaVuosikalenteri", true),
        kentta<&App::AvaaKaynnistettaessaTehtavalista>(u"AvaaKaynnistettaessaTehtavalista", true),
        kentta<&App::AvaaKaynnistettaessaMuistio>(u"AvaaKaynnistettaessaMuistio", true),
        kentta<&App::AvaaKaynnistettaessaKello>(u"AvaaKaynnistettaessaKello", true),
        kentta<&App::AvaaKaynnistettaessaPaivakirja>(u"AvaaKaynnistettaessaPaivakirja", true),
        kentta<&App::AvaaKaynnistettaessaKuluvanajanseuranta>(u"AvaaKaynnistettaessaKuluvanajanseuranta", true),
        kentta<&App::PPA5tulostaKuvaus>(u"PPA5tulostaKuvaus", true),
        kentta<&App::PPA5naytaAjat>(u"PPA5naytaAjat", true),
        kentta<&App::naytaSelainKalenterit>(u"nasekal", false),
        kentta<&App::tarkistaUusiVersio>(u"paivita", false),
        kentta<&App::tarkistauusiVersioi>(u"paivita1", qint64(2)),
        kentta<&App::tarkistaUusiVersiod>(u"paivita2", 3849261123.0),
        kentta<&App::halytysOnPaalla>(u"halyp", false),
        kentta<&App::paivittaisetPaivyriin>(u"ptapyksissa", true),
        kentta<&App::paivittaisetViikkoKaleen>(u"ptapvkalessa", true),
        kentta<&App::naytaVanhatViesti>(u"vvptapvkalessa", false),
        kentta<&App::naytaVanhatPaivatapahtumat>(u"vtptapvkalessa", false),
        kentta<&App::naytaVanhatMerkinnatKKlistassa>(u"vmkklistssa", false),
        {u"varisaadot"_s,
            [](App &app) {
                // Many colours share the one key varisaadot, and three of them are changed here.
                // The comparison uses the result of g_asetavarit for the two modules, so the
                // colours need not be named one by one.
                app.viikkokalenteri.gvari_erapaiva = QColor(1, 2, 3);
                app.viikkokalenteri.gvari_teksti_lauantaiP = QColor(4, 5, 6);
                app.viikkokalenteri.gvari_Vuosikale_Pohjavari = QColor(7, 8, 9);
            },
            [](const App &x, const App &y) {
                return prefs::g_asetavarit(x.viikkokalenteri) == prefs::g_asetavarit(y.viikkokalenteri);
            }},
        kentta<&App::viikkojakaja>(u"vkkjakaja", qint64(210)),
        kentta<&App::PPA5variValinta>(u"PPA5variValinta", qint64(7)),
        kentta<&App::PPA5kkvavariValinta>(u"PPA5kkvavariValinta", qint64(6)),
        kentta<&App::PPA5TulostusValinta>(u"PPA5TulostusValinta", qint64(2)),
        kentta<&App::PPA5kkvaTulostusValinta>(u"PPA5kkvaTulostusValinta", qint64(1)),
        kentta<&App::PPA5kkvaTulostaTapahtumat>(u"PPA5kkvaTulostaTapahtumat", true),
        kentta<&App::tyokalupalkkiikkunaNakyy>(u"tklplttinakyy", true),
        kentta<&App::tyokalupainikeohjetekstinakyy>(u"pplkkiohje", false),
        kentta<&App::selainpienikoko>(u"selainpienikoko", true),
        kentta<&App::selaimenLeveysPieni>(u"selainleveyspieni", true),
        kentta<&App::selaimenKorkeus>(u"selainkor", qint64(700)),
        kentta<&App::selaimenLeveys>(u"selainlev", qint64(1100)),
        kentta<&App::tapaikkutop>(u"ptikt", qint64(61)),
        kentta<&App::tapaikkuleft>(u"ptikl", qint64(62)),
        kentta<&App::munakellonAani>(u"munakelloaani", qint64(128)),
        kentta<&App::munakellonAanenKesto>(u"munakellonaanenpituus", qint64(9)),
        kentta<&App::sekkarillaOnPohjakuva>(u"sekkarinpohjakuva", false),
        kentta<&App::zivoziroKeltaMustaNumerot>(u"sekkarinnumeropohjam", true),
        kentta<&App::naytaSelitysTapahtumakentalla>(u"ntsltstpmklla", true),
        kentta<&App::toolbarpainikePieni>(u"pienitbpainike", true),
        kentta<&App::m_infoteksti>(u"infotekstinsisalto", banneri),
        kentta<&App::infotekstinfontti>(u"infotekstifontti", u"Marck Script"_s),
        kentta<&App::infotekstinkoko>(u"infotekstikoko", qint64(18)),
        kentta<&App::infotekstinrullaus>(u"infotekstinrullaus", true),
        kentta<&App::infotekstinkeskitys>(u"infotekstinkeskitys", true),
        kentta<&App::infotekstinrullausnopeus>(u"infotekstinrullausnopeus", qint64(75)),
        kentta<&App::deadlineetumatka>(u"deadlineetumatka", qint64(4)),
        alkio<&App::naytaTehtavaListanKohteet, 0>(u"naytaTehtavaListanKohteet0", false),
        alkio<&App::naytaTehtavaListanKohteet, 1>(u"naytaTehtavaListanKohteet1", false),
        alkio<&App::naytaTehtavaListanKohteet, 2>(u"naytaTehtavaListanKohteet2", false),
        alkio<&App::naytaTehtavaListanKohteet, 3>(u"naytaTehtavaListanKohteet3", false),
        kentta<&App::naytaTehtavalistanVanhat>(u"naytaTehtavalistanVanhat", true),
        alkio<&App::tehtavaIkkunaLeTo, 0>(u"tehtavaIkkunaLeTo0", qint64(-15)),
        alkio<&App::tehtavaIkkunaLeTo, 1>(u"tehtavaIkkunaLeTo1", qint64(81)),
        alkio<&App::tehtavaIkkunaWiHe, 0>(u"tehtavaIkkunaWiHe0", qint64(640)),
        alkio<&App::tehtavaIkkunaWiHe, 1>(u"tehtavaIkkunaWiHe1", qint64(480)),
        kentta<&App::tehtavaLajitteluValinta>(u"tehtavaLajitteluValinta", qint64(6)),
        kentta<&App::tehtavaLajitteluSuunta>(u"tehtavaLajitteluSuunta", qint64(1)),
        kentta<&App::tehtavalistansarakeleveydet>(u"tehtavaListasarakeleveys",
            QStringList({u"21"_s, u"4*"_s, u"2*"_s, u"1*"_s, u"0"_s, u"30"_s, u"0"_s, u"0"_s, u"25"_s, u"2*"_s, u"25"_s, u"2*"_s, u"25"_s, u"3*"_s, u"15"_s})),
        alkio<&App::juhlapaivaikkunanPaikka, 0>(u"juhlapaivaikkunanPaikka0", qint64(86)),
        alkio<&App::juhlapaivaikkunanPaikka, 1>(u"juhlapaivaikkunanPaikka1", qint64(87)),
        alkio<&App::juhlapaivaikkunanKoko, 0>(u"juhlapaivaikkunanKoko0", qint64(400)),
        alkio<&App::juhlapaivaikkunanKoko, 1>(u"juhlapaivaikkunanKoko1", qint64(500)),
        kentta<&App::juhlapaivaHakuavain>(u"juhlapaivaHakuavain", qint64(2)),
        kentta<&App::ipnumeroNakyy>(u"ipnronkyy", true),
        kentta<&App::ikkunaAlpha>(u"ikkunaAlpha", 0.85),
        kentta<&App::ikkunaAlphaMini>(u"ikkunaAlphaMini", true),
        {u"painikejarjestys"_s,
            [](App &app) {
                // The four lists go into one record, and each has the count that the reader asks
                // for, six or ten. A single false in each list of flags shows whether its place is
                // kept.
                app.yksiPainikeJarjestys = {5, 4, 3, 2, 1, 0};
                app.selainPainikeJarjestys = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
                app.yksiPainikeNakyvyys = {true, false, true, true, true, true};
                app.selainPainikeNakyvyys = {true, true, false, true, true, true, true, true, true, true};
            },
            [](const App &x, const App &y) {
                return x.yksiPainikeJarjestys == y.yksiPainikeJarjestys && x.selainPainikeJarjestys == y.selainPainikeJarjestys
                    && x.yksiPainikeNakyvyys == y.yksiPainikeNakyvyys && x.selainPainikeNakyvyys == y.selainPainikeNakyvyys;
            }},
        alkio<&App::pre_an_nayta, 0>(u"pre_an_nayta0", true),
        alkio<&App::pre_an_nayta, 1>(u"pre_an_nayta1", true),
        kentta<&App::pre_an_rivi>(u"pre_an_rivi", qint64(397)),
        kentta<&App::naytaPaivaysDockIkonissa>(u"paivaDockIkonissa", true),
        kentta<&App::vuosikaleLauBold>(u"vklaubold", true),
        kentta<&App::naytaTapahtumatDockIkonissa>(u"tapahtumatDockIkonissa", true),
        kentta<&App::selainNykypaivaanEpaAktiivisena>(u"selnykpaibool", true),
        kentta<&App::ylimaarainenRivivaliNimipaivaryhmienValissa>(u"ylimaarRiviNryhmienValissa", qint64(3)),
        kentta<&App::selainNykypaivaanEpaAktiivisenaAika>(u"selnykpaiarvo", qint64(45)),
        kentta<&App::muistionLeveys>(u"muistionleveys", qint64(104)),
        kentta<&App::muistionKorkeus>(u"muistionKorkeus", qint64(105)),
        kentta<&App::muistionSplitterinPaikka>(u"muistionsplitteri", qint64(106)),
        kentta<&App::iCal_siirra_paivittaistapahtumat>(u"iclsiirratapahtumat", true),
        kentta<&App::iCal_siirra_juhlapaivat>(u"iclsiirrajuhlapvt", true),
        kentta<&App::iCal_siirra_viikkonumerot>(u"iclsiirraviikkonrot", true),
        kentta<&App::iCal_viikkonumero_vainMaanantaina>(u"iclvkkonromaanantai", true),
        kentta<&App::iCal_siirra_suomiNimi>(u"icalsuni", true),
        kentta<&App::iCal_siirra_ruotsiNimi>(u"icalruni", true),
        kentta<&App::iCal_siirra_ortoNimi>(u"icalorni", true),
        kentta<&App::isoNumeroKangasTaustaVari>(u"isoNumeroKangasTaustaVari", QColor(0x102030)),
        kentta<&App::isoNumeroKangasTekstiVari>(u"isoNumeroKangasTekstiVari", QColor(0xFFEEDD)),
        kentta<&App::iCal_siirto_siirtomaara>(u"icalsrtomaar", qint64(6)),
        kentta<&App::iCal_siirto_siirtotaajuus>(u"icalsrtotaaj", qint64(14)),
        kentta<&App::iCal_siirto_viimeksiSiirretty>(u"icalsrtoviim", qint64(3849261000)),
        kentta<&App::iCal_siirto_tehdaanAutomaattisesti>(u"icalsrtoautm", true),
        kentta<&App::Paivyri_fontti_kkale_vkp>(u"Paivyri_fontti_kkale_vkp", u"A"_s),
        kentta<&App::Paivyri_fontti_kkale_ots>(u"Paivyri_fontti_kkale_ots", u"B"_s),
        kentta<&App::Paivyri_fontti_tapaht_txt>(u"Paivyri_fontti_tapaht_txt", u"C"_s),
        kentta<&App::Paivyri_fontti_tapaht_ots>(u"Paivyri_fontti_tapaht_ots", u"D"_s),
        kentta<&App::paivyriLeveys>(u"paivyriLeveys", qint64(124)),
        kentta<&App::PaivyriNaytaRuudukko>(u"PaivyriNaytaRuudukko", true),
        kentta<&App::kuukausikalenterinIkkunanKoko>(u"kkalIkkok", qint64(4)),
        kentta<&App::ViikkokalenteriNaytaIsonKuukausikalenterinViivat>(u"ViikkokalenteriNaytaIsonKuukausikalenterinViivat", true),
        kentta<&App::Viikkokalenteri_fontti_isoKK_ots>(u"Viikkokalenteri_fontti_isoKK_ots", u"E"_s),
        kentta<&App::Viikkokalenteri_fontti_isoKK_vpk>(u"Viikkokalenteri_fontti_isoKK_vpk", u"F"_s),
        kentta<&App::Viikkokalenteri_fontti_pikkukk_ots>(u"Viikkokalenteri_fontti_pikkukk_ots", u"G"_s),
        kentta<&App::Viikkokalenteri_fontti_pikkukk_vpk>(u"Viikkokalenteri_fontti_pikkukk_vpk", u"H"_s),
        kentta<&App::Viikkokalenteri_fontti_tapahtumat_txt>(u"Viikkokalenteri_fontti_tapahtumat_txt", u"I"_s),
        kentta<&App::Viikkokalenteri_fontti_viikkoNimet_ots>(u"Viikkokalenteri_fontti_viikkoNimet_ots", u"J"_s),
        kentta<&App::Viikkokalenteri_fontti_viikkoNimet_txt>(u"Viikkokalenteri_fontti_viikkoNimet_txt", u"K"_s),
        // The record names the running program's version, whatever the setting held.
        {u"Versionumerot"_s,
            [](App &app) {
                app.versionumeroPreferensseista = {1, 2, 3, 4};
            },
            [](const App &, const App &y) {
                // The check against the start values also passes through here. The second App then
                // still holds 1, 2, 3, 4, whose last number cannot equal the 0 expected, so the
                // entry counts as changed before it is written.
                return y.versionumeroPreferensseista == std::array<qint64, 4> {ORVELIA_VERSION_MAJOR, ORVELIA_VERSION_MINOR, ORVELIA_VERSION_PATCH, 0};
            }},
        kentta<&App::ViikkokalenterinPeruskirjasimenKoko>(u"ViikkokalenterinPeruskirjasimenKoko", qint64(14)),
        kentta<&App::Viikkokalenteri_paivittais_tuntejaKerralla>(u"Viikkokalenteri_paivittais_tuntejaKerralla", qint64(10)),
        kentta<&App::Viikkokalenteri_paivittais_AikaAlkaa>(u"Viikkokalenteri_paivittais_AikaAlkaa", qint64(6)),
        kentta<&App::Viikkokalenteri_tyokalupalkkiNakyy>(u"Viikkokalenteri_tyokalupalkkiNakyy", false),
        kentta<&App::Viikkokalenteri_tyokalupalkinKoko>(u"Viikkokalenteri_tyokalupalkinKoko", qint64(2)),
        kentta<&App::Viikkokalenteri_tyokalupalkinMuoto>(u"Viikkokalenteri_tyokalupalkinMuoto", qint64(3)),
        kentta<&App::paivyri_tyokalupalkkiNakyy>(u"paivyri_tyokalupalkkiNakyy", false),
        kentta<&App::paivyri_tyokalupalkinKoko>(u"paivyri_tyokalupalkinKoko", qint64(2)),
        kentta<&App::paivyri_tyokalupalkinMuoto>(u"paivyri_tyokalupalkinMuoto", qint64(2)),
        kentta<&App::Muistio_tyokalupalkkiNakyy>(u"Muistio_tyokalupalkkiNakyy", false),
        kentta<&App::Muistio_tyokalupalkinKoko>(u"Muistio_tyokalupalkinKoko", qint64(0)),
        kentta<&App::Muistio_tyokalupalkinMuoto>(u"Muistio_tyokalupalkinMuoto", qint64(3)),
        kentta<&App::otsikkoFontinKoko>(u"otsikkoFontinKoko", qint64(16)),
        kentta<&App::valittu_pistekoko>(u"valittu_pistekoko", qint64(12)),
        kentta<&App::tekstivariMusta>(u"tekstivariMusta", true),
        kentta<&App::pohjavari>(u"pohjavari", QColor(0x336699)),
        kentta<&App::MuistionTekstikenttaLeveaksi>(u"MuistionTekstikenttaLeveaksi", true),
        kentta<&App::MuistioLeft>(u"MuistioLeft", qint64(153)),
        kentta<&App::MuistioTop>(u"MuistioTop", qint64(154)),
        kentta<&App::VuosikalellaOnPohjavari>(u"VuosikalellaOnPohjavari", true),
        kentta<&App::SeinaKalenterillaOnPohjavari>(u"SeinaKalenterillaOnPohjavari", true),
        kentta<&App::NakymattomienVari>(u"NakymattomienVari", QColor(10, 20, 30)),
        kentta<&App::TeeAutomaattisestiTyopopytakuvaViikkokalenterista>(u"TeeAutomaattisestiTyopopytakuvaViikkokalenterista", true),
        kentta<&App::printteriAsetukset>(u"printteriAsetukset", pitkaSivuasetus),
        kentta<&App::printteriAsetuksetRVA>(u"printteriAsetuksetRVA", u"RVA"_s),
        kentta<&App::printteriAsetuksetRVAkvka>(u"printteriAsetuksetRVAkvka", u"RVAkvka"_s),
        kentta<&App::printteriAsetuksetRVAkvka4>(u"printteriAsetuksetRVAkvka4", u"RVAkvka4"_s),
        kentta<&App::printteriAsetuksetRVAkk>(u"printteriAsetuksetRVAkk", u"RVAkk"_s),
        kentta<&App::printteriAsetuksetRVA4>(u"printteriAsetuksetRVA4", u"RVA4"_s),
        kentta<&App::TehtavaListaIkkunanSplitterinPaikka>(u"TehtavaListaIkkunanSplitterinPaikka", qint64(165)),
        kentta<&App::TyopoydanTaustaKalenteri>(u"TyopoydanTaustaKalenteri", qint64(5)),
        kentta<&App::TyopoydanTaustakalenteriTaajuus>(u"TyopoydanTaustakalenteriTaajuus", qint64(4)),
        kentta<&App::TyopoytaKalenteriTehtyViimeksi>(u"TyopoytaKalenteriTehtyViimeksi", u"2026-12-17 18:39:38"_s),
        kentta<&App::TeeTyopoydanTaustakuvaAutomaattisesti>(u"TeeTyopoydanTaustakuvaAutomaattisesti", true),
        kentta<&App::TaustakuvanTaustaVari>(u"TyopoydanTaustaVari", QColor::fromRgbF(0.25f, 0.125f, 0.75f)),
        kentta<&App::naytaKuunVaiheKalentereissa>(u"NaytaKuunVaiheKalentereissa", false),
        kentta<&App::NaytaNumerotKelloWindowssa>(u"NaytaNumerotKelloWindowssa", false),
        kentta<&App::NaytaPaivaysKelloWindowssa>(u"NaytaPaivaysKelloWindowssa", false),
        kentta<&App::SarjaAjastimenViimeksiValittuAani>(u"SarjaAjastimenViimeksiValittuAani", qint64(17)),
        kentta<&App::SSG_CBmerkit0>(u"SSG_CBmerkit0", true),
        kentta<&App::SSG_CBmerkit1>(u"SSG_CBmerkit1", true),
        kentta<&App::SSG_RBerikoismerkit>(u"SSG_RBerikoismerkit", qint64(2)),
        kentta<&App::SSG_merkkimaara>(u"SSG_merkkimaara", qint64(24)),
        kentta<&App::KellotauluValinta>(u"KellotauluValinta", qint64(14)),
        kentta<&App::KelloviisariValinta>(u"KelloviisariValinta", qint64(1)),
        kentta<&App::KelloSekViisariValinta>(u"KelloSekViisariValinta", qint64(1)),
        kentta<&App::ViikkokalenterinViikkoTekstiKenttaNakyy>(u"ViikkokalenterinViikkoTekstiKenttaNakyy", true),
        kentta<&App::ViikkokalenterinViikkoTekstiKentanTop>(u"ViikkokalenterinViikkoTekstiKentanTop", qint64(183)),
        kentta<&App::KelloIkkunanKoko>(u"KelloIkkunanKoko", qint64(184)),
        kentta<&App::KelloIkkunanTop>(u"KelloIkkunanTop", qint64(-185)),
        kentta<&App::KelloIkkunanLeft>(u"KelloIkkunanLeft", qint64(186)),
        kentta<&App::HarmaaKuuntila>(u"HarmaaKuuntila", false),
        kentta<&App::PPA5PienennysValinta>(u"PPA5PienennysValinta", qint64(3)),
        kentta<&App::PP5AYlaReunaMuutos>(u"PP5AYlaReunaMuutos", -1.25),
        kentta<&App::PPA5VasenreunaMuutos>(u"PPA5VasenreunaMuutos", 2.5),
        kentta<&App::PaivakirjanLeft>(u"PaivakirjanLeft", qint64(-12)),
        kentta<&App::PaivakirjanTop>(u"PaivakirjanTop", qint64(192)),
        kentta<&App::PaivakirjanPagePanelArvo>(u"PaivakirjanPagePanelArvo", qint64(1)),
        kentta<&App::ViikkokalenterinTuntinayttoLyhyt>(u"ViikkokalenterinTuntinayttoLyhyt", true),
        kentta<&App::KellonPohjaVari>(u"KellonPohjavari", QColor(0x00A400)),
        kentta<&App::KellonPohjaTauluValinta>(u"KellonPohjaTauluValinta", qint64(1)),
        kentta<&App::TehtavalistaMerkki>(u"TehtavalistaMerkki", u"✓,</tqvOrveliaPref>"_s),
        kentta<&App::ts_sivunasetukset>(u"TavoiteSeurantaArkinMaarittely", u"tavoitteet"_s),
        {u"sekAaniTsto"_s,
            [](App &app) {
                // This setting and the marking colours below are the two whose records are left
                // out while they are empty. With both set, the text has 200 records after the
                // version record; a fresh App gives 198.
                app.a_varoitusAaniTiedosto = aaniTiedosto();
            },
            [](const App &x, const App &y) {
                return x.a_varoitusAaniTiedosto == y.a_varoitusAaniTiedosto;
            }},
        {u"mrkintvrit"_s,
            [](App &app) {
                // The names contain the comma, the tab and the separator that the stored list uses
                // itself, and the last name is nothing but the separator.
                app.merkintaVarit = {merkinta(QColor(255, 10, 10), u"Tärkeä, kiireellinen"_s),
                    merkinta(u"&h00FF00"_s, u"sarkain\tnimessä"_s),
                    merkinta(u"&h0000FF"_s, u"<<||>>"_s)};
            },
            [](const App &x, const App &y) {
                // Compared as text, because a colour given as a QColor comes back as text:
                // QColor(255, 10, 10) is read as "&hFF0A0A", and the two lists would hold
                // different kinds of value for the same colour.
                return prefs::MerkintaVaritPreferensseihin(x) == prefs::MerkintaVaritPreferensseihin(y);
            }},
    };
}

// The keys of the records of a preferences text, the version record left out.
QStringList avaimet(const QString &text)
{
    QStringList keys;
    const QStringList records = text.split(merkki);
    // Starts at 1 to pass the version record. The key is what stands before the first comma; a
    // record without a comma is returned whole, and an empty record gives an empty key.
    for (qsizetype i = 1; i < records.size(); ++i) {
        keys.append(records[i].section(u',', 0, 0));
    }
    return keys;
}

QString tiedosto(const QStringList &records)
{
    // Puts the version record in front, so the reader takes the text as the current form. With no
    // records the result is the version record alone, with no separator after it.
    return (QStringList {u"Orvelia7Pref,1"_s} + records).join(merkki);
}

} // namespace

TEST(Preferences, RoundTripRestoresEveryPersistedSetting)
{
    const auto asetukset = kaikkiAsetukset();
    App app;
    for (const Asetus &asetus : asetukset) {
        asetus.aseta(app);
    }
    const App oletus;
    // Guards the test itself. If a value in the table equalled the start value, the comparison
    // after the reading would pass even though the record was never read.
    for (const Asetus &asetus : asetukset) {
        SCOPED_TRACE(asetus.avain.toStdString());
        EXPECT_FALSE(asetus.sama(oletus, app)) << "the test value equals the start value";
    }

    // The table covers every key that the writer writes.
    const QString text = prefs::preferenssiteksti(app);
    QSet<QString> taulukon;
    for (const Asetus &asetus : asetukset) {
        taulukon.insert(asetus.avain);
    }
    const QStringList kirjoitetut = avaimet(text);
    // The count is checked beside the set because a set hides repeats: a key written twice would
    // leave the sets equal but make 201 records.
    EXPECT_EQ(kirjoitetut.size(), 200);
    EXPECT_EQ(QSet<QString>(kirjoitetut.begin(), kirjoitetut.end()), taulukon);

    // Through the file, as at quit and the next start.
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    // A second App, so that nothing set above can stand in for a value the reader failed to set.
    App luettu;
    ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);
    for (const Asetus &asetus : asetukset) {
        SCOPED_TRACE(asetus.avain.toStdString());
        EXPECT_TRUE(asetus.sama(app, luettu));
    }
    // Writing the App that was read has to give the same text again. This also catches a
    // difference that an entry's own comparison does not look at.
    EXPECT_EQ(prefs::preferenssiteksti(luettu), text);
}

TEST(Preferences, WrittenTextFrame)
{
    App app;
    // A fresh App, so this is the shortest full text: the version record and 198 settings. The two
    // records that depend on a setting being filled come in further down.
    const QString text = prefs::preferenssiteksti(app);
    EXPECT_TRUE(text.startsWith(u"Orvelia7Pref,1</tqvOrveliaPref>selainleft,"_s));
    EXPECT_FALSE(text.endsWith(merkki));
    const QStringList keys = avaimet(text);
    EXPECT_EQ(keys.size() + 1, 199);
    EXPECT_EQ(keys.last(), u"TavoiteSeurantaArkinMaarittely"_s);
    // The reader still takes this key, as one of the reader examples shows, but the writer leaves
    // it out.
    EXPECT_FALSE(keys.contains(u"asetuksetsivu"_s));

    app.a_varoitusAaniTiedosto = aaniTiedosto();
    app.merkintaVarit = {merkinta(QColor(1, 2, 3), u"x"_s)};
    const QStringList both = avaimet(prefs::preferenssiteksti(app));
    ASSERT_EQ(both.size(), 200);
    // The two optional records come after the 198 of a fresh App, the sound first and the marking
    // colours second.
    EXPECT_EQ(both[198], u"sekAaniTsto"_s);
    EXPECT_EQ(both[199], u"mrkintvrit"_s);
}

TEST(Preferences, WrittenValueForms)
{
    App app;
    app.selainleft = -120;
    // Emptied to see what the writer does with a text that has nothing in it.
    app.vuosikaleFontti.clear();
    app.ikkunaAlpha = 0.85;
    app.tarkistaUusiVersiod = 42.6;
    app.PP5AYlaReunaMuutos = 1.5;
    app.printteriAsetukset = pitkaSivuasetus;
    app.infoteksti(banneri);
    const QString text = prefs::preferenssiteksti(app);
    // Finds the record that starts with the key and a comma, and returns what follows them. The
    // comma keeps paivita from matching paivita1 or paivita2. "<missing>" tells a record that is
    // not there from one whose value is empty, as vkalfon has here.
    const auto record = [&text](const QString &key) {
        for (const QString &r : text.split(merkki)) {
            if (r.startsWith(key + u',')) {
                return r.sliced(key.size() + 1);
            }
        }
        return u"<missing>"_s;
    };
    EXPECT_EQ(record(u"selainleft"_s), u"-120"_s);
    EXPECT_EQ(record(u"vkalfon"_s), QString());
    // The key and its comma are written for an empty text too, so the record is there with an
    // empty value and is not left out.
    EXPECT_TRUE(text.contains(u"vkalfon,</tqvOrveliaPref>"_s));
    // Stored in tenths: 0.85 becomes 8.5, and the reader divides it again.
    EXPECT_EQ(record(u"ikkunaAlpha"_s), u"8.5"_s);
    // 42.6 is written as the whole number 43, although the reader would keep a fraction. Other
    // real settings, such as the margin below, are written with theirs.
    EXPECT_EQ(record(u"paivita2"_s), u"43"_s);
    EXPECT_EQ(record(u"paivita"_s), u"1"_s);
    // A decimal point even under the Finnish locale of the tests.
    EXPECT_EQ(record(u"PP5AYlaReunaMuutos"_s), u"1.5"_s);
    EXPECT_EQ(record(u"NakymattomienVari"_s), u"126;126;126"_s);
    // Two colour forms are in use: decimal parts with semicolons for NakymattomienVari, and
    // hexadecimal digits after &h for this key.
    EXPECT_EQ(record(u"KellonPohjavari"_s), u"&hA40000"_s);
    EXPECT_EQ(record(u"painikejarjestys"_s), u"0:0:0:0:0:0;0:0:0:0:0:0:0:0:0:0;0:0:0:0:0:0;0:0:0:0:0:0:0:0:0:0"_s);
    EXPECT_EQ(record(u"tehtavaListasarakeleveys"_s), u"20\t3*\t2*\t2*\t0\t0\t0\t0\t25\t2*\t25\t2*\t25\t2*"_s);
    // A long page setup: Base64 lines of 76 characters inside the one record.
    const QStringList lines = record(u"printteriAsetukset"_s).split(u"\r\n"_s);
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines[0].size(), 76);
    // The banner text stays on one line.
    const QString banner = record(u"infotekstinsisalto"_s);
    EXPECT_FALSE(banner.contains(u'\n'));
    // The mark stands where the Base64 would have wrapped; the reader takes it out before
    // decoding.
    EXPECT_TRUE(banner.contains(u"<@>"_s));
}

TEST(Preferences, ReaderExamples)
{
    struct Case {
        const char *name;
        QStringList records;
        std::function<void(const App &)> check;
    };
    // A fresh App is used for each case. Several cases end with "halyp,0": that flag starts as
    // true, so finding it false proves that the reader got past whatever stood before it.
    const Case cases[] = {
        {"empty flag is false",
            {u"HarmaaKuuntila,"_s},
            [](const App &a) {
                // This flag starts as true, so the false comes from the empty value.
                EXPECT_FALSE(a.HarmaaKuuntila);
            }},
        {"empty integer is 0",
            {u"KelloIkkunanKoko,"_s},
            [](const App &a) {
                EXPECT_EQ(a.KelloIkkunanKoko, 0);
            }},
        {"letters after the number",
            {u"KellotauluValinta,12abc"_s},
            [](const App &a) {
                EXPECT_EQ(a.KellotauluValinta, 12);
            }},
        {"negative fraction",
            {u"KelloIkkunanTop,-20.7"_s},
            [](const App &a) {
                EXPECT_EQ(a.KelloIkkunanTop, -20);
            }},
        {"comma ends an integer",
            {u"KelloIkkunanTop,1,5"_s},
            [](const App &a) {
                // An integer stops at the comma, while the marker in the next case keeps
                // everything after the first comma. What a second comma means depends on the kind
                // of setting.
                EXPECT_EQ(a.KelloIkkunanTop, 1);
            }},
        {"marker keeps its comma",
            {u"TehtavalistaMerkki,a,b"_s},
            [](const App &a) {
                EXPECT_EQ(a.TehtavalistaMerkki, u"a,b"_s);
            }},
        {"marker that is a comma",
            {u"TehtavalistaMerkki,,"_s},
            [](const App &a) {
                EXPECT_EQ(a.TehtavalistaMerkki, u","_s);
            }},
        {"decimal comma of older files",
            {u"PP5AYlaReunaMuutos,1,5"_s},
            [](const App &a) {
                // A real number takes the comma as a decimal point, so the same "1,5" that reads
                // as 1 for an integer reads as 1.5 here.
                EXPECT_DOUBLE_EQ(a.PP5AYlaReunaMuutos, 1.5);
            }},
        {"key in small letters",
            {u"harmaakuuntila,0"_s},
            [](const App &a) {
                EXPECT_FALSE(a.HarmaaKuuntila);
            }},
        {"later record wins",
            {u"vkalfko,3"_s, u"vkalfko,5"_s},
            [](const App &a) {
                EXPECT_EQ(a.vuosikaleFonttiKoko, 5);
            }},
        {"unknown key does not stop reading",
            {u"tuntematon,1"_s, u"halyp,0"_s},
            [](const App &a) {
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"known key without a comma is skipped",
            {u"vkalfko,3"_s, u"KellotauluValinta"_s, u"halyp,0"_s},
            [](const App &a) {
                EXPECT_EQ(a.vuosikaleFonttiKoko, 3);
                // Without a comma there is no value at all, and the setting keeps what it had.
                // This differs from a key with a comma and nothing after it, which sets an empty
                // flag to false and an empty number to 0.
                EXPECT_EQ(a.KellotauluValinta, 0);
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"empty records",
            {u""_s, u""_s, u"halyp,0"_s},
            [](const App &a) {
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"opacity in tenths",
            {u"ikkunaAlpha,7.5"_s},
            [](const App &a) {
                EXPECT_DOUBLE_EQ(a.ikkunaAlpha, 0.75);
            }},
        {"opacity with letters",
            {u"ikkunaAlpha,9abc"_s},
            [](const App &a) {
                // The leading number 9 is taken and the letters are ignored, and the division by
                // ten comes after that.
                EXPECT_DOUBLE_EQ(a.ikkunaAlpha, 0.9);
            }},
        {"opacity empty",
            {u"ikkunaAlpha,"_s},
            [](const App &a) {
                EXPECT_DOUBLE_EQ(a.ikkunaAlpha, 0);
            }},
        {"update moment keeps its fraction",
            {u"paivita2,42.5"_s},
            [](const App &a) {
                // paivita, paivita1 and paivita2 are three separate settings, a flag, a choice and
                // a real number, so a key has to match as a whole. The fraction stays here, while
                // the choice in the next case loses it.
                EXPECT_DOUBLE_EQ(a.tarkistaUusiVersiod, 42.5);
            }},
        {"update choice truncated",
            {u"paivita1,2.9"_s},
            [](const App &a) {
                EXPECT_EQ(a.tarkistauusiVersioi, 2);
            }},
        {"module value",
            {u"vkkorkk,5"_s},
            [](const App &a) {
                EXPECT_EQ(a.viikkokalenteri.gkokoMuunnosMaara, 5);
            }},
        {"one name-day flag",
            {u"naynivi1,0"_s},
            [](const App &a) {
                // The keys naynivi and naynipa differ by one letter. The second check makes sure
                // that the other array is untouched.
                EXPECT_EQ(a.naytaNimiPaivatViikkoKalessa, (std::array<bool, 3> {true, false, true}));
                EXPECT_EQ(a.naytaNimiPaivatPaivyrissa, (std::array<bool, 3> {true, true, true}));
            }},
        {"one element of a size",
            {u"tehtavaIkkunaWiHe1,480.9"_s},
            [](const App &a) {
                EXPECT_EQ(a.tehtavaIkkunaWiHe, (std::array<qint64, 2> {0, 480}));
            }},
        {"second width list replaces the first",
            {u"tehtavaListasarakeleveys,1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15"_s,
                u"tehtavaListasarakeleveys,a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\tn"_s},
            [](const App &a) {
                // The first list has fifteen widths and the second fourteen. The second alone is
                // left, so a repeated record replaces the list, whereas the marking colours
                // further down are appended.
                EXPECT_EQ(a.tehtavalistansarakeleveydet.join(u""_s), u"abcdefghijklmn"_s);
            }},
        {"short width list is completed from the start widths",
            {u"tehtavaListasarakeleveys,7\t8"_s},
            [](const App &a) {
                ASSERT_EQ(a.tehtavalistansarakeleveydet.size(), 14);
                // The two stored widths take the first places. The rest is filled from the start
                // widths at the same index, so index 13 gets the start list's own last width, 2*.
                EXPECT_EQ(a.tehtavalistansarakeleveydet[1], u"8"_s);
                EXPECT_EQ(a.tehtavalistansarakeleveydet[13], u"2*"_s);
            }},
        {"banner without line marks",
            {u"infotekstinsisalto,"_s + QString::fromLatin1(u"Hyvää päivää"_s.toUtf8().toBase64())},
            [](const App &a) {
                EXPECT_EQ(a.infoteksti(), u"Hyvää päivää"_s);
            }},
        {"empty banner",
            {u"infotekstinsisalto,"_s},
            [](const App &a) {
                EXPECT_EQ(a.infoteksti(), QString());
            }},
        {"alarms off",
            {u"halyp,0"_s},
            [](const App &a) {
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"settings page of earlier versions",
            {u"asetuksetsivu,5"_s},
            [](const App &a) {
                EXPECT_EQ(a.asetuksetSivu, 5);
            }},
        {"button order with a short first list",
            {u"painikejarjestys,1:2:3:4:5;9:8:7:6:5:4:3:2:1:0;1:1:1:1:1:1;0:0:0:0:0:0:0:0:0:0"_s},
            [](const App &a) {
                // Five items where six are needed leave this array at zeros. The lists after it
                // are judged by their own counts and still applied.
                EXPECT_EQ(a.yksiPainikeJarjestys, (std::array<qint64, 6> {}));
                EXPECT_EQ(a.selainPainikeJarjestys[0], 9);
                EXPECT_TRUE(a.yksiPainikeNakyvyys[5]);
            }},
        {"sun line flag and an unknown digit",
            {u"pre_an_nayta0,1"_s, u"pre_an_nayta5,1"_s},
            [](const App &a) {
                // The array has two elements, 0 and 1. A key that ends in 5 names neither, so its
                // record changes nothing and nothing is written outside the array.
                EXPECT_EQ(a.pre_an_nayta, (std::array<bool, 2> {true, false}));
            }},
        {"minutes truncated",
            {u"selnykpaiarvo,-3.7"_s},
            [](const App &a) {
                EXPECT_EQ(a.selainNykypaivaanEpaAktiivisenaAika, -3);
            }},
        {"rgb three parts",
            {u"NakymattomienVari,126;126;126"_s},
            [](const App &a) {
                EXPECT_EQ(a.NakymattomienVari, QColor(0x7E7E7E));
            }},
        {"rgb grey",
            {u"NakymattomienVari,200"_s},
            [](const App &a) {
                EXPECT_EQ(a.NakymattomienVari, QColor(200, 200, 200));
            }},
        {"rgb two parts",
            {u"NakymattomienVari,1;2"_s},
            [](const App &a) {
                // Two parts fit neither the single grey number nor the three-part form, so the
                // result is black.
                EXPECT_EQ(a.NakymattomienVari, QColor(Qt::black));
            }},
        {"device colour of an empty text",
            {u"TyopoydanTaustaVari,"_s},
            [](const App &a) {
                EXPECT_EQ(a.TaustakuvanTaustaVari, QColor::fromRgbF(0.5f, 0.5f, 0.5f));
            }},
        {"device colour of two parts",
            {u"TyopoydanTaustaVari,"_s + prefs::base64Rivit(u"0.1|0.2"_s)},
            [](const App &a) {
                // Three parts are needed; with fewer the colour becomes the middle grey, as it
                // does for an empty value.
                EXPECT_EQ(a.TaustakuvanTaustaVari, QColor::fromRgbF(0.5f, 0.5f, 0.5f));
            }},
        {"device colour of an earlier Finnish file",
            {u"TyopoydanTaustaVari,"_s + prefs::base64Rivit(u"0,25|0,5|1"_s)},
            [](const App &a) {
                // The parts are separated by |, so a comma within a part can be read as a decimal
                // comma: "0,25" is 0.25. The record wraps them in Base64, so the commas do not
                // meet the rules for commas in a record.
                EXPECT_EQ(a.TaustakuvanTaustaVari, QColor::fromRgbF(0.25f, 0.5f, 1.0f));
            }},
        {"colour that is no colour keeps its value",
            {u"KellonPohjavari,punainen"_s},
            [](const App &a) {
                // A text that is no colour leaves the start colour 0xA40000 in place, unlike the
                // decimal form above, which turns black when its parts do not fit.
                EXPECT_EQ(a.KellonPohjaVari, QColor(0xA40000));
            }},
        {"older colour text with transparency",
            {u"isoNumeroKangasTaustaVari,&h00102030"_s},
            [](const App &a) {
                EXPECT_EQ(a.isoNumeroKangasTaustaVari, QColor(0x102030));
            }},
        {"marking colours twice append",
            {u"mrkintvrit,&h000000<<||>>a"_s, u"mrkintvrit,&h000000<<||>>b\tvirhe\t&h000000<<||>>c"_s},
            [](const App &a) {
                // One entry comes from the first record and two from the second, where "virhe" has
                // no separator and is dropped: 1 + 2 = 3.
                EXPECT_EQ(a.merkintaVarit.size(), 3);
            }},
        {"version leaves element 3",
            {u"Versionumerot,7|2|1"_s},
            [](const App &a) {
                EXPECT_EQ(a.versionumeroPreferensseista, (std::array<qint64, 4> {7, 2, 1, 0}));
            }},
        {"version of five parts does not stop reading",
            {u"Versionumerot,1|2|3|4|5"_s, u"halyp,0"_s},
            [](const App &a) {
                EXPECT_EQ(a.versionumeroPreferensseista, (std::array<qint64, 4> {1, 2, 3, 4}));
                EXPECT_FALSE(a.halytysOnPaalla);
            }},
        {"desktop picture time stored as it is",
            {u"TyopoytaKalenteriTehtyViimeksi,eilen"_s},
            [](const App &a) {
                // The moment is held as text and is not checked when it is read, so code that uses
                // it has to expect any text.
                EXPECT_EQ(a.TyopoytaKalenteriTehtyViimeksi, u"eilen"_s);
            }},
        {"hands and second hand apart",
            {u"KelloviisariValinta,1"_s, u"KelloSekViisariValinta,0"_s},
            [](const App &a) {
                EXPECT_EQ(a.KelloviisariValinta, 1);
                EXPECT_EQ(a.KelloSekViisariValinta, 0);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        prefs::luePreferenssiteksti(app, tiedosto(c.records));
        // Called directly on the App, so an ASSERT that fails inside a check ends that check and
        // the loop goes on with the next case.
        c.check(app);
    }
}

TEST(Preferences, TableIndexesAreClampedToTheirTables)
{
    struct Case {
        QString record;
        // A pointer to the member that the record sets, so one loop can check many settings. It
        // fits members of type qint64 only; elements of arrays need another way.
        qint64 App::*setting;
        qint64 expected;
    };
    // The expected number is the nearest end of the table's index range: KellotauluValinta 15
    // gives 14, the last index, and -1 for KelloSekViisariValinta gives 0. Whoever adds a row to
    // one of these tables has to raise the limit in the reader and the number here.
    const Case cases[] = {
        {u"pre_an_rivi,500"_s, &App::pre_an_rivi, 397},
        {u"pre_an_rivi,-3"_s, &App::pre_an_rivi, 0},
        {u"asetuksetsivu,8"_s, &App::asetuksetSivu, 7},
        {u"tehtavaLajitteluValinta,9"_s, &App::tehtavaLajitteluValinta, 6},
        {u"KellotauluValinta,15"_s, &App::KellotauluValinta, 14},
        {u"KelloviisariValinta,2"_s, &App::KelloviisariValinta, 1},
        {u"KelloSekViisariValinta,-1"_s, &App::KelloSekViisariValinta, 0},
        {u"munakelloaani,200"_s, &App::munakellonAani, 128},
        {u"SarjaAjastimenViimeksiValittuAani,129"_s, &App::SarjaAjastimenViimeksiValittuAani, 128},
        {u"PaivakirjanPagePanelArvo,2"_s, &App::PaivakirjanPagePanelArvo, 1},
        {u"PPA5variValinta,8"_s, &App::PPA5variValinta, 7},
        {u"PPA5TulostusValinta,3"_s, &App::PPA5TulostusValinta, 2},
        {u"PPA5PienennysValinta,4"_s, &App::PPA5PienennysValinta, 3},
        {u"SSG_RBerikoismerkit,3"_s, &App::SSG_RBerikoismerkit, 2},
        {u"ylimaarRiviNryhmienValissa,4"_s, &App::ylimaarainenRivivaliNimipaivaryhmienValissa, 3},
        {u"TyopoydanTaustaKalenteri,6"_s, &App::TyopoydanTaustaKalenteri, 5},
        {u"TyopoydanTaustakalenteriTaajuus,5"_s, &App::TyopoydanTaustakalenteriTaajuus, 4},
        {u"vkalikkok,4"_s, &App::vuosikaleIkkunankoko, 3},
        {u"kkalIkkok,5"_s, &App::kuukausikalenterinIkkunanKoko, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        App app;
        prefs::luePreferenssiteksti(app, tiedosto({c.record}));
        // The member access c.setting binds before .*, so this reads app.*(c.setting) and needs no
        // parentheses.
        EXPECT_EQ(app.*c.setting, c.expected);
    }
}

// The holiday list's kind is a row of its pop-up: one it lacks opens on the first row, not the last.
TEST(Preferences, AHolidayListKindOutsideThePopUpReadsAsTheFirstRow)
{
    struct Case {
        const char *name;
        QString record;
        qint64 expected;
    };
    // The last allowed row, 2, is kept. The other records go to 0 and not to the nearest end:
    // clamping would have turned 3 and 99 into 2.
    const Case cases[] = {
        {"the last row", u"juhlapaivaHakuavain,2"_s, 2},
        {"one past the last", u"juhlapaivaHakuavain,3"_s, 0},
        {"far past", u"juhlapaivaHakuavain,99"_s, 0},
        {"negative", u"juhlapaivaHakuavain,-1"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        // Set to 1, which no case expects, so a result of 0 must come from the reader and cannot
        // be a value left alone.
        app.juhlapaivaHakuavain = 1;
        prefs::luePreferenssiteksti(app, tiedosto({c.record}));
        EXPECT_EQ(app.juhlapaivaHakuavain, c.expected);
    }
}

TEST(Preferences, HostileNumbersAreClampedToTheirRanges)
{
    struct Case {
        const char *name;
        QString record;
        qint64 App::*setting;
        qint64 expected;
    };
    // The cases show both ends of several ranges: 1 to 24 for the hours shown, 0 to 23 for the
    // first hour, 0 to 16384 for window sizes and -32768 to 32767 for window places. Places need
    // negative numbers, since a window may stand left of or above the origin, while a negative
    // size has no meaning and becomes 0.
    const Case cases[] = {
        {"week hours beyond a day", u"Viikkokalenteri_paivittais_tuntejaKerralla,1000000000"_s, &App::Viikkokalenteri_paivittais_tuntejaKerralla, 24},
        {"no week hours", u"Viikkokalenteri_paivittais_tuntejaKerralla,0"_s, &App::Viikkokalenteri_paivittais_tuntejaKerralla, 1},
        {"week hours in range", u"Viikkokalenteri_paivittais_tuntejaKerralla,24"_s, &App::Viikkokalenteri_paivittais_tuntejaKerralla, 24},
        {"first hour after the day", u"Viikkokalenteri_paivittais_AikaAlkaa,25"_s, &App::Viikkokalenteri_paivittais_AikaAlkaa, 23},
        {"first hour before the day", u"Viikkokalenteri_paivittais_AikaAlkaa,-4"_s, &App::Viikkokalenteri_paivittais_AikaAlkaa, 0},
        {"week window of the largest int wide", u"selainlev,2147483647"_s, &App::selaimenLeveys, 16384},
        {"week window of the largest int high", u"selainkor,2147483647"_s, &App::selaimenKorkeus, 16384},
        {"width beyond 64 bits", u"selainlev,99999999999999999999999"_s, &App::selaimenLeveys, 16384},
        {"negative height reads as not stored", u"selainkor,-5"_s, &App::selaimenKorkeus, 0},
        {"width in range", u"selainlev,16384"_s, &App::selaimenLeveys, 16384},
        {"planner width", u"paivyriLeveys,1000000000"_s, &App::paivyriLeveys, 16384},
        {"memo height", u"muistionKorkeus,40000"_s, &App::muistionKorkeus, 16384},
        {"clock side", u"KelloIkkunanKoko,123456789"_s, &App::KelloIkkunanKoko, 16384},
        {"week divider", u"vkkjakaja,-1"_s, &App::viikkojakaja, 0},
        {"splitter", u"TehtavaListaIkkunanSplitterinPaikka,70000"_s, &App::TehtavaListaIkkunanSplitterinPaikka, 16384},
        {"place far left", u"selainleft,-2147483648"_s, &App::selainleft, -32768},
        {"place far down", u"KelloIkkunanTop,9223372036854775807"_s, &App::KelloIkkunanTop, 32767},
        {"week font size", u"ViikkokalenterinPeruskirjasimenKoko,100000"_s, &App::ViikkokalenterinPeruskirjasimenKoko, 144},
        {"banner font size", u"infotekstikoko,-3"_s, &App::infotekstinkoko, 0},
        {"toolbar size mode", u"Viikkokalenteri_tyokalupalkinKoko,5"_s, &App::Viikkokalenteri_tyokalupalkinKoko, 2},
        {"toolbar display mode", u"paivyri_tyokalupalkinMuoto,7"_s, &App::paivyri_tyokalupalkinMuoto, 3},
        {"update interval choice", u"paivita1,9"_s, &App::tarkistauusiVersioi, 2},
        {"sort direction", u"tehtavaLajitteluSuunta,5"_s, &App::tehtavaLajitteluSuunta, 1},
        {"egg-timer sound seconds", u"munakellonaanenpituus,9999999"_s, &App::munakellonAanenKesto, 3600},
        {"banner step without a pause", u"infotekstinrullausnopeus,0"_s, &App::infotekstinrullausnopeus, 1},
        {"deadline days back", u"deadlineetumatka,-1000000000000000"_s, &App::deadlineetumatka, -36500},
        {"months of a transfer", u"icalsrtomaar,1000000000"_s, &App::iCal_siirto_siirtomaara, 1200},
        {"days between transfers", u"icalsrtotaaj,1000000000"_s, &App::iCal_siirto_siirtotaajuus, 36500},
        {"password length", u"SSG_merkkimaara,100000000"_s, &App::SSG_merkkimaara, 1024},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        // One record has a number of 23 digits, too long for 64 bits. It has to end up at the
        // upper limit like any other number that is too large; if the conversion failed to 0 or
        // wrapped round, the width would not come out as 16384.
        prefs::luePreferenssiteksti(app, tiedosto({c.record}));
        EXPECT_EQ(app.*c.setting, c.expected);
    }

    // An element of a size, and a record of the older form.
    App app;
    // Elements have ranges by what they hold: the height is cut to the size limit 16384 and the
    // place to -32768. The elements not named stay at 0.
    prefs::luePreferenssiteksti(app, tiedosto({u"tehtavaIkkunaWiHe1,1000000000000"_s, u"juhlapaivaikkunanPaikka0,-99999"_s}));
    EXPECT_EQ(app.tehtavaIkkunaWiHe, (std::array<qint64, 2> {0, 16384}));
    EXPECT_EQ(app.juhlapaivaikkunanPaikka, (std::array<qint64, 2> {-32768, 0}));
    App older;
    // The older reader has to apply the same limits to these keys, since a file in the older form
    // is read by other code.
    prefs::luePreferenssit_ov6(older, u"selainlev,2147483647\r\nViikkokalenteri_paivittais_tuntejaKerralla,1000000000\r\n"_s);
    EXPECT_EQ(older.selaimenLeveys, 16384);
    EXPECT_EQ(older.Viikkokalenteri_paivittais_tuntejaKerralla, 24);
}

// Every written key gets the extremes of a number: whatever a key reads, a ranged setting stays in
// its range. The check itself finds a value set past its range.
TEST(Preferences, EveryRangedSettingStaysInItsRangeWhateverIsRead)
{
    // rajojenUlkopuolella returns the keys of the settings that lie outside their ranges. An empty
    // list for a fresh App means that the start values keep to the ranges as well.
    EXPECT_EQ(prefs::rajojenUlkopuolella(App()), QStringList());
    App liian;
    // Assigned directly, because the reader would have clamped the numbers. If the check could not
    // see these two, the empty lists expected in the loop below would prove nothing.
    liian.selaimenLeveys = 2147483647;
    liian.tehtavaIkkunaWiHe[1] = -1;
    EXPECT_EQ(prefs::rajojenUlkopuolella(liian), (QStringList {u"selainlev"_s, u"tehtavaIkkunaWiHe1"_s}));

    const QStringList keys = avaimet(prefs::preferenssiteksti(App()));
    // The largest and the smallest 64-bit integer, a number too large for a double, and a fraction
    // just below zero. 1e400 becomes infinity as a double, which must be limited before it is
    // turned into an integer, as C++ does not define that conversion.
    for (const QString &value : {u"9223372036854775807"_s, u"-9223372036854775808"_s, u"1e400"_s, u"-0.5"_s}) {
        SCOPED_TRACE(value.toStdString());
        QStringList records;
        for (const QString &key : keys) {
            // Texts, flags, colours and lists get the number too. They have no range to check, but
            // reading them must not disturb the settings that have one.
            records << key + u',' + value;
        }
        App app;
        prefs::luePreferenssiteksti(app, tiedosto(records));
        EXPECT_EQ(prefs::rajojenUlkopuolella(app), QStringList());
    }
}

TEST(Preferences, VersionTest)
{
    struct Case {
        const char *name;
        QString text;
        bool read;
    };
    // The first twelve characters, "Orvelia7Pref" in any letter case, mark the current form, and
    // what follows them in that record does not matter. When they are damaged the records are
    // still read if the separators are there, and a text of lines is read as the older form. The
    // last text has no comma, so it gives neither a record nor a line.
    const Case cases[] = {
        {"capitals", u"ORVELIA7PREF,1</tqvOrveliaPref>halyp,0"_s, true},
        {"small letters", u"orvelia7pref,1</tqvOrveliaPref>halyp,0"_s, true},
        {"record goes on after the 12 characters", u"Orvelia7Prefxyz,9</tqvOrveliaPref>halyp,0"_s, true},
        {"damaged version record with records", u"Orvelia#Pref,1</tqvOrveliaPref>halyp,0"_s, true},
        {"older form", u"halyp,0\n"_s, true},
        {"other text", u"halyp 0"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        prefs::luePreferenssiteksti(app, c.text);
        // The flag starts as true and a text that is understood sets it to 0, so false means read;
        // hence the negation.
        EXPECT_EQ(app.halytysOnPaalla, !c.read);
    }
}

TEST(Preferences, SystemVersionStepTurnsTheAutomaticDesktopPictureOff)
{
    struct Case {
        const char *name;
        qint64 major;
        qint64 minor;
        qint64 calendar;
        bool automatic;
    };
    const Case cases[] = {
        {"10.14", 10, 14, 2, false},
        {"10.15", 10, 15, 2, false},
        {"10.13", 10, 13, 3, true},
        {"11", 11, 0, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        // The system's version has to be in the App before the reading, because the step is taken
        // during it.
        app.VersioMajor = c.major;
        app.VersioMinor = c.minor;
        prefs::luePreferenssiteksti(app, tiedosto({u"avkayviikk,1"_s, u"TeeTyopoydanTaustakuvaAutomaattisesti,1"_s, u"TyopoydanTaustaKalenteri,3"_s}));
        // Where the step is taken, the stored 3 becomes 2 and the automatic picture goes off
        // although the text says 1. Otherwise both stay as stored.
        EXPECT_EQ(app.TyopoydanTaustaKalenteri, c.calendar);
        EXPECT_EQ(app.TeeTyopoydanTaustakuvaAutomaattisesti, c.automatic);
    }
    App only;
    only.VersioMajor = 10;
    only.VersioMinor = 14;
    // A text with the version record alone, so the result does not come from a record for this
    // setting.
    prefs::luePreferenssiteksti(only, u"Orvelia7Pref,1"_s);
    EXPECT_EQ(only.TyopoydanTaustaKalenteri, 1);
}

// Two kinds of damage: rubbish between the records, and a text that ends too early. In both, a
// record that is whole has to give its setting, whatever stands around it.
TEST(Preferences, DamagedFileStillReadsEveryGoodRecord)
{
    const auto asetukset = kaikkiAsetukset();
    App app;
    for (const Asetus &asetus : asetukset) {
        asetus.aseta(app);
    }
    const QStringList records = prefs::preferenssiteksti(app).split(merkki);

    // Garbage between every two records, a missing value and a known key standing alone.
    QStringList garbled;
    for (const QString &record : records) {
        // Five pieces follow each record: a word without a comma, an unknown key whose value has a
        // NUL character in it, an empty record, a known key without a value, and commas alone. The
        // bare selainleft comes again and again after the real one, and must not undo the -120.
        garbled << record << u"roskaa"_s << u"ÄÖ,\u0000,\t"_s << QString() << u"selainleft"_s << u",,,,"_s;
    }
    App luettu;
    prefs::luePreferenssiteksti(luettu, garbled.join(merkki));
    for (const Asetus &asetus : asetukset) {
        SCOPED_TRACE(asetus.avain.toStdString());
        EXPECT_TRUE(asetus.sama(app, luettu));
    }

    // Cut short in the middle of record 120: the records before it are read.
    const qsizetype cut = records.mid(0, 120).join(merkki).size() + merkki.size() + 5;
    App lyhyt;
    prefs::luePreferenssiteksti(lyhyt, prefs::preferenssiteksti(app).first(cut));
    const QStringList luetut = avaimet(prefs::preferenssiteksti(app).first(cut));
    for (const Asetus &asetus : asetukset) {
        // The last key found in the short text belongs to the record that was cut, so it is left
        // out of the comparison. Settings further on are not in the text at all and are passed
        // over as well.
        if (!luetut.mid(0, luetut.size() - 1).contains(asetus.avain)) {
            continue;
        }
        SCOPED_TRACE(asetus.avain.toStdString());
        EXPECT_TRUE(asetus.sama(app, lyhyt));
    }
    // The full text holds 153 for this setting. The short one ends before its value, so the start
    // value must remain.
    EXPECT_EQ(lyhyt.MuistioLeft, App().MuistioLeft);
}

// Only a file at the older name is the older preferences: a named pipe, a socket, a device or a
// folder another program put there holds none, and is left as it stands while the settings are
// read as none and written under the current name, as where nothing stands there. Nothing waits.
TEST(PreferencesFile, SomethingOtherThanAFileAtTheOlderNameIsNoOlderFile)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QString older = platform::folders::preferencesFile(u"OrveliaPref"_s);
    for (const NotAFileKind &k : notAFileKinds) {
        SCOPED_TRACE(k.name);
        NotAFile jotain(older, k.kind);
        // A kind that could not be made here is passed over, since there is nothing to test.
        if (!jotain.made()) {
            continue;
        }
        App app;
        // The same state as when no file exists. The flag in the next check stays off as well, so
        // the quit is free to write the current file.
        EXPECT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
        EXPECT_FALSE(app.preferenssejaEiTallenneta);
        app.vuosikaleFonttiKoko = 14;
        ASSERT_TRUE(prefs::talletapreferenssit(app));
        EXPECT_EQ(platform::textfile::read(current), prefs::preferenssiteksti(app));
        EXPECT_FALSE(QFileInfo(older).isFile());
        // exists follows a symbolic link and is false when the link's target is gone; isSymLink
        // covers that case, so a link that is still there counts as left in place.
        EXPECT_TRUE(QFileInfo::exists(older) || QFileInfo(older).isSymLink());
        // Opening a named pipe for reading can block until something opens it for writing. A
        // program that did so at start-up would hang, so the test asks for this apart from the
        // result.
        EXPECT_FALSE(jotain.waited());
        // The file just written would be read first in the next turn, and the older name would not
        // be looked at.
        QFile::remove(current);
    }
}

// Walks through the states one after the other in the same folder: no file, an older file, both
// files, a current file in the older form, and at last the writing at quit. The order matters,
// since each step builds on the files left by the one before.
TEST(PreferencesFile, CurrentFileIsReadBeforeTheOlderOne)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QString older = platform::folders::preferencesFile(u"OrveliaPref"_s);
    {
        App app;
        // No file at all is an ordinary first start: the state is Luettu and the settings are the
        // start values.
        EXPECT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
        EXPECT_EQ(prefs::preferenssiteksti(app), prefs::preferenssiteksti(App()));
    }
    ASSERT_TRUE(platform::textfile::write(older, u"vkalfko,11\r\nhalyp,0\r\n"_s));
    {
        App app;
        EXPECT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
        EXPECT_EQ(app.vuosikaleFonttiKoko, 11);
        EXPECT_FALSE(app.halytysOnPaalla);
    }
    ASSERT_TRUE(platform::textfile::write(current, u"Orvelia7Pref,1</tqvOrveliaPref>vkalfko,12"_s));
    {
        App app;
        EXPECT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
        EXPECT_EQ(app.vuosikaleFonttiKoko, 12);
        // The older file beside it says "halyp,0". The flag is true, so the older file is not
        // merged in once a current one exists.
        EXPECT_TRUE(app.halytysOnPaalla);
    }
    // The current file in the older form goes to the older reader.
    ASSERT_TRUE(platform::textfile::write(current, u"vkalfko,13\n"_s));
    {
        App app;
        EXPECT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
        EXPECT_EQ(app.vuosikaleFonttiKoko, 13);
    }
    // Quitting writes the current form and leaves the older file alone.
    App app;
    app.vuosikaleFonttiKoko = 14;
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    EXPECT_EQ(platform::textfile::read(current), prefs::preferenssiteksti(app));
    // The settings taken from the older file live on in the current one; the older file is neither
    // converted nor removed.
    EXPECT_EQ(platform::textfile::read(older), u"vkalfko,11\r\nhalyp,0\r\n"_s);
}

// When the reading fails, the App remembers it in preferenssejaEiTallenneta, and the quit then
// leaves alone whatever stands under the name. Without the flag, start values would take the place
// of settings that could not be read for the moment.
TEST(PreferencesFile, AnUnreadableFileIsNotReplacedAtQuit)
{
    // A folder under the file's name cannot be read as a file, even by root.
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    ASSERT_TRUE(QDir().mkpath(current));
    App app;
    EXPECT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Lukematon);
    EXPECT_TRUE(app.preferenssejaEiTallenneta);
    // True although nothing is written: leaving the file alone is the intended outcome here, and
    // the caller has no failure to report.
    EXPECT_TRUE(prefs::talletapreferenssit(app));
    EXPECT_TRUE(QFileInfo(current).isDir());
}

// The same folder under the file's name as in the test before, but nothing was read into this App,
// so its flag is off and the quit does try to write. The false result is what tells the caller
// that the settings were not stored.
TEST(PreferencesFile, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    ASSERT_TRUE(QDir().mkpath(current));
    App app;
    EXPECT_FALSE(prefs::talletapreferenssit(app));
    EXPECT_TRUE(QFileInfo(current).isDir());
}

// The limits tested on a text above have to hold on the way through the file too, as the program
// goes at start-up. The flag at the end shows that the large numbers did not stop the reading.
TEST(PreferencesFile, HostileValuesLoadBounded)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    ASSERT_TRUE(platform::textfile::write(
        current, tiedosto({u"Viikkokalenteri_paivittais_tuntejaKerralla,1000000000"_s, u"selainlev,2147483647"_s, u"selainkor,2147483647"_s, u"halyp,0"_s})));
    App app;
    EXPECT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_EQ(app.Viikkokalenteri_paivittais_tuntejaKerralla, 24);
    EXPECT_EQ(app.selaimenLeveys, 16384);
    EXPECT_EQ(app.selaimenKorkeus, 16384);
    EXPECT_FALSE(app.halytysOnPaalla);
}

// A file that reads but holds no preferences is kept byte for byte beside the file that quitting
// writes, and the reading says so once.
TEST(PreferencesFile, AFileWithoutPreferencesIsKeptAsABackupBeforeQuittingReplacesIt)
{
    // These files can be read as bytes, but no setting comes out of them. The binary one has zeros
    // in it, so its length of 21 is given; otherwise the array would end at the first zero. It
    // also has a comma and a line end, which alone do not make it preferences. In the older form
    // neither an unknown key with a value nor the known key halyp without one is enough.
    const EiAsetuksia cases[] = {
        {"empty", QByteArray(), QByteArray()},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe,\x01\n", 21), QByteArray()},
        {"blank lines", QByteArray("\n\n  \r\n"), QByteArray()},
        {"cut before the version record ends", QByteArray("Orvelia7P"), QByteArray()},
        {"older form without a known key", QByteArray("tuntematon,1\nhalyp"), QByteArray()},
        {"an earlier copy stays", QByteArray("Toinen arvokas teksti\n"), QByteArray("Ensimmäinen arvokas teksti\n")},
    };
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QString backup = current + u".bak"_s;
    for (const EiAsetuksia &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the turn before left, so the names are free unless the case puts an earlier
        // copy there itself.
        QFile::remove(backup);
        QFile::remove(c.copyOf(backup));
        ASSERT_TRUE(platform::textfile::writeBytes(current, c.bytes));
        if (!c.earlierBackup.isNull()) {
            ASSERT_TRUE(platform::textfile::writeBytes(backup, c.earlierBackup));
        }

        App app;
        const prefs::Lukutulos tulos = prefs::luePreferenssit(app);
        // The result carries the state, the file and the name of the copy, and lukuilmoitus makes
        // the message for the user from it. The path is looked for with the platform's own
        // separators, as it is shown.
        EXPECT_EQ(tulos.tila, prefs::Lukutulos::Tila::Varmuuskopioitu);
        EXPECT_EQ(tulos.tiedosto, current);
        EXPECT_EQ(tulos.kopio, c.copyOf(backup));
        EXPECT_EQ(platform::textfile::readBytes(c.copyOf(backup)), c.bytes);
        EXPECT_TRUE(prefs::lukuilmoitus(tulos).contains(QDir::toNativeSeparators(c.copyOf(backup))));
        // Nothing was taken from the file: the App writes the same text as a fresh one.
        EXPECT_EQ(prefs::preferenssiteksti(app), prefs::preferenssiteksti(App()));

        // Quitting writes the settings; the copies stay.
        EXPECT_FALSE(app.preferenssejaEiTallenneta);
        ASSERT_TRUE(prefs::talletapreferenssit(app));
        EXPECT_EQ(platform::textfile::read(current), prefs::preferenssiteksti(app));
        EXPECT_EQ(platform::textfile::readBytes(c.copyOf(backup)), c.bytes);
        if (!c.earlierBackup.isNull()) {
            EXPECT_EQ(platform::textfile::readBytes(backup), c.earlierBackup);
        }
    }
}

// An empty message is the sign that there is nothing to tell the user. The reading gives the same
// state for a missing file and a good one, so the caller need not treat a first start in a special
// way.
TEST(PreferencesFile, NoFileAndAGoodFileNeedNoBackupNorMessage)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    App fresh;
    const prefs::Lukutulos none = prefs::luePreferenssit(fresh);
    EXPECT_EQ(none.tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_EQ(prefs::lukuilmoitus(none), QString());

    // The version record alone already counts as preferences, although it holds no setting, so no
    // copy is made of it.
    ASSERT_TRUE(platform::textfile::write(current, u"Orvelia7Pref,1"_s));
    App app;
    EXPECT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_FALSE(QFileInfo::exists(current + u".bak"_s));
}

// Whatever stands at the copy's name, a folder too, is stepped past, and the copy goes beside it.
TEST(PreferencesFile, AFileWithoutPreferencesIsCopiedPastAFolderAtTheCopysName)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    // The length is given because the first byte is zero; without it the array would be empty.
    const QByteArray binary("\x00\xff\x00", 3);
    ASSERT_TRUE(platform::textfile::writeBytes(current, binary));
    // Makes the folder Orvelia7Pref.bak with another inside it, so it is not empty and could not
    // be removed as a plain file or an empty folder would be.
    ASSERT_TRUE(QDir().mkpath(current + u".bak/sisalla"_s));
    App app;
    const prefs::Lukutulos tulos = prefs::luePreferenssit(app);
    EXPECT_EQ(tulos.tila, prefs::Lukutulos::Tila::Varmuuskopioitu);
    EXPECT_EQ(tulos.kopio, current + u".bak-2"_s);
    EXPECT_EQ(platform::textfile::readBytes(current + u".bak-2"_s), binary);
    EXPECT_TRUE(QFileInfo::exists(current + u".bak/sisalla"_s));
}

// Here the file is readable but has no settings, and its copy cannot be made. The reading then
// gives the same state as for an unreadable file and sets the flag, because a write at quit would
// destroy the only copy of those bytes.
TEST(PreferencesFile, AFileWithoutPreferencesThatCannotBeCopiedIsNotReplaced)
{
    // The copy cannot be written, as on a full disk.
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QByteArray binary("\x00\xff\x00", 3);
    ASSERT_TRUE(platform::textfile::writeBytes(current, binary));
    App app;
    // The limit is an object inside the lambda, so it holds for the reading alone and is gone
    // before the checks and the quit.
    const prefs::Lukutulos tulos = [&app] {
        const testing_support::FileSizeLimit full(1);
        return prefs::luePreferenssit(app);
    }();
    // The pattern asks for a dot after the name, so the file itself does not match. Hidden entries
    // are included, so a half-written copy or a temporary file left behind would show up too.
    EXPECT_TRUE(QDir(platform::folders::preferences()).entryList({u"Orvelia7Pref.*"_s}, QDir::AllEntries | QDir::Hidden).isEmpty());
    EXPECT_EQ(tulos.tila, prefs::Lukutulos::Tila::Lukematon);
    EXPECT_FALSE(prefs::lukuilmoitus(tulos).isEmpty());
    EXPECT_TRUE(app.preferenssejaEiTallenneta);
    // True, and the bytes compared on the next line show that it was reached without writing.
    EXPECT_TRUE(prefs::talletapreferenssit(app));
    EXPECT_EQ(platform::textfile::readBytes(current), binary);
}

// A record whose bytes are not UTF-8 reads with U+FFFD in their place and is written back at
// quit byte for byte while its setting stays as read; a setting that changed is written anew.
TEST(PreferencesFile, BytesThatAreNotUtf8AreWrittenBackAsTheyWere)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    // In Latin-1 the byte E4 is ä. Followed by "v" or by the end of the record it is not valid
    // UTF-8, so each of the two reads as one U+FFFD.
    const QByteArray latin1 = "TehtavalistaMerkki,Teht\xE4v\xE4";
    App kirjoittaja;
    kirjoittaja.vuosikaleFonttiKoko = 14;
    const QByteArray hyva = prefs::preferenssiteksti(kirjoittaja).toUtf8();
    // The full text already has a record under this key, and the Latin-1 one comes after it. The
    // later record wins, so its value is the one read and its bytes are the ones to keep.
    ASSERT_TRUE(platform::textfile::writeBytes(current, hyva + merkki.toUtf8() + latin1));

    App app;
    ASSERT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_EQ(app.TehtavalistaMerkki, u"Teht\uFFFDv\uFFFD"_s);
    EXPECT_EQ(app.vuosikaleFonttiKoko, 14);
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    const QByteArray kirjoitettu = *platform::textfile::readBytes(current);
    EXPECT_TRUE(kirjoitettu.contains(QByteArray(merkki.toUtf8() + latin1)));
    // These three bytes are U+FFFD in UTF-8. Finding them would mean that the value as read was
    // written, and the original letters would be lost for good.
    EXPECT_FALSE(kirjoitettu.contains("\xEF\xBF\xBD"));
    // Everything else is as the settings write it.
    EXPECT_EQ(QString::fromUtf8(kirjoitettu), prefs::preferenssiteksti(app));

    // The kept bytes belong to the value that was read. Once the setting differs from it they no
    // longer apply, and the new text goes out as UTF-8.
    app.TehtavalistaMerkki = u"Työt"_s;
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    EXPECT_EQ(platform::textfile::read(current), prefs::preferenssiteksti(app));
}

// Records under keys this version does not know (a newer version's settings), odd bytes and all,
// go back into the file at quit byte for byte, after the settings; so does a record without a
// comma. A setting of this version that changed is written anew beside them.
TEST(PreferencesFile, RecordsOfKeysThisVersionDoesNotKnowAreKeptByteForByte)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QByteArray M = merkki.toUtf8();
    // An unknown key whose value has a comma and two bytes that do not form UTF-8, so neither
    // splitting the record nor decoding it may leave a trace.
    const QByteArray uusi = "UudempiAsetus,arvo \xE4\xFF, pilkku";
    const QByteArray toinen = "Versio9Sivupalkki,1";
    const QByteArray ilmanPilkkua = "katkennut";
    App kirjoittaja;
    kirjoittaja.vuosikaleFonttiKoko = 14;
    const QByteArray hyva = prefs::preferenssiteksti(kirjoittaja).toUtf8();
    // The full text without its version record. It begins with the separator, so an unknown record
    // can be put between the two.
    const QByteArray hyvanTietueet = hyva.sliced(hyva.indexOf(M));
    // Unknown records stand before the settings and after them, then comes an empty record between
    // two separators, and last a record without a comma.
    ASSERT_TRUE(platform::textfile::writeBytes(current, "Orvelia7Pref,1" + M + uusi + hyvanTietueet + M + toinen + M + M + ilmanPilkkua));

    App app;
    ASSERT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_EQ(app.vuosikaleFonttiKoko, 14);
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    // The unknown records are expected behind the settings, in the order in which they were found.
    // The empty record is not kept.
    const QByteArray tuntemattomat = M + uusi + M + toinen + M + ilmanPilkkua;
    EXPECT_EQ(platform::textfile::readBytes(current), prefs::preferenssiteksti(app).toUtf8() + tuntemattomat);

    app.vuosikaleFonttiKoko = 15;
    // The second quit from the same App, after the first has rewritten the file. The unknown
    // records must neither be lost nor be written twice.
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    EXPECT_EQ(platform::textfile::readBytes(current), prefs::preferenssiteksti(app).toUtf8() + tuntemattomat);
    App luettu;
    ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_EQ(luettu.vuosikaleFonttiKoko, 15);
}

// Another program (a newer version, a sync tool) rewrites the settings file while the program
// runs. At quit a setting it changed and this run did not is written as it wrote it, one this run
// changed is this run's, and what it added or removed under keys this version does not know
// stays so.
TEST(PreferencesFile, QuittingKeepsWhatAnotherProgramWroteMeanwhile)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QByteArray M = merkki.toUtf8();
    const auto other = [&current] {
        // Compared with the file read at the start, this changes vkalfko from 12 to 13, leaves
        // halyp at 1, adds Uusi and drops Poistuva.
        testing_support::renamedOver(current, tiedosto({u"vkalfko,13"_s, u"halyp,1"_s, u"Uusi,\u00E4"_s}).toUtf8());
    };
    // Made before the quit, or while its file is put in place: synced, about to be renamed.
    for (const bool lastMoment : {false, true}) {
        SCOPED_TRACE(testing_support::OtherWrite::moment(lastMoment));
        ASSERT_TRUE(platform::textfile::writeBytes(current, tiedosto({u"vkalfko,12"_s, u"halyp,1"_s, u"Poistuva,x"_s}).toUtf8()));
        App app;
        ASSERT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
        // This run's only change. In the other program's file halyp still has the 1 that was read,
        // so the quit has to see that the difference is its own and that the one in vkalfko is
        // not; that takes the values as they were when the file was read.
        app.halytysOnPaalla = false;

        testing_support::OtherWrite myohaan(other, lastMoment);
        QString ilmoitus;
        ASSERT_TRUE(prefs::talletapreferenssit(app, &ilmoitus));
        myohaan.stop();
        EXPECT_EQ(ilmoitus, QString()) << "settings merged need no word";
        const QByteArray kirjoitettu = *platform::textfile::readBytes(current);
        // The separators on both sides make this match a whole record; without them "vkalfko,13"
        // would also be found in "vkalfko,130".
        EXPECT_TRUE(kirjoitettu.contains(QByteArray(M + "vkalfko,13" + M))) << "the other's change";
        EXPECT_TRUE(kirjoitettu.contains(QByteArray(M + "halyp,0" + M))) << "this run's change";
        EXPECT_TRUE(kirjoitettu.endsWith(QByteArray(M + u"Uusi,\u00E4"_s.toUtf8())));
        // This unknown record was there when the file was read. Writing back the unknown records
        // remembered from then would bring it back against the other program's change.
        EXPECT_FALSE(kirjoitettu.contains("Poistuva"));
        App luettu;
        ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);
        // The App that wrote the file is not asked; what counts is what the next start would read.
        EXPECT_EQ(luettu.vuosikaleFonttiKoko, 13);
        EXPECT_FALSE(luettu.halytysOnPaalla);
    }
    App luettu;
    // A fresh App reads the merged file with success, so its flag is off when the file is swapped
    // for a folder below.
    ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);

    // A file changed so that it cannot be read is not written over.
    ASSERT_TRUE(QFile::remove(current));
    ASSERT_TRUE(QDir().mkpath(current));
    // False, where AnUnreadableFileIsNotReplacedAtQuit gets true: there the reading had already
    // failed and nothing was to be written, while here settings that were read cannot be stored
    // and the caller has to know.
    EXPECT_FALSE(prefs::talletapreferenssit(luettu));
    EXPECT_TRUE(QFileInfo(current).isDir());
}

// Another program puts a file that holds no settings in their place while the program runs: the
// quit keeps it as "Orvelia7Pref.bak", as the start-up keeps such a file, says so, and writes the
// settings; also when it comes while the settings are synced and about to take the file's place.
TEST(PreferencesFile, QuittingKeepsAnotherProgramsTextInPlaceOfTheSettingsAsABackupAndSaysSo)
{
    // The second case holds lines that the older reader would understand at start-up. At quit they
    // are not merged; the file is kept as a copy like any other text. The third case needs its
    // length because it begins with a zero byte.
    const EiAsetuksia cases[] = {
        {"another program's notes", QByteArray("Toisen ohjelman muistiinpanot: t\xC3\xA4rke\xC3\xA4\xC3\xA4 tietoa"), QByteArray()},
        {"an older version's file", QByteArray("vkalfko,13\nhalyp,0\n"), QByteArray()},
        {"an earlier copy stays", QByteArray("\x00\x01", 2), QByteArray("vanha kopio")},
    };
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QString backup = current + u".bak"_s;
    for (const EiAsetuksia &c : cases) {
        for (const bool lastMoment : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(testing_support::OtherWrite::moment(lastMoment));
            QFile::remove(backup);
            QFile::remove(c.copyOf(backup));
            // Each turn starts from a good file with the font size 12, written straight to disk,
            // whatever the turn before left there.
            ASSERT_TRUE(platform::textfile::writeBytes(current, tiedosto({u"vkalfko,12"_s}).toUtf8()));
            App app;
            ASSERT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
            QString ilmoitus;
            // A quit with no other program at work gives no message and makes no copy. It also
            // means that the file was last written by this run when the other program comes, so
            // the run must not take its own writing for a foreign change.
            ASSERT_TRUE(prefs::talletapreferenssit(app, &ilmoitus));
            EXPECT_EQ(ilmoitus, QString()) << "nothing to tell";
            EXPECT_FALSE(QFileInfo::exists(backup));
            if (!c.earlierBackup.isNull()) {
                // Placed after the check that no copy exists, which it would upset.
                ASSERT_TRUE(platform::textfile::writeBytes(backup, c.earlierBackup));
            }
            app.vuosikaleFonttiKoko = 15;

            const auto other = [&c, &current] {
                testing_support::renamedOver(current, c.bytes);
            };
            testing_support::OtherWrite myohaan(other, lastMoment);
            ASSERT_TRUE(prefs::talletapreferenssit(app, &ilmoitus));
            myohaan.stop();
            // Nothing of the other file enters the settings: the font size is 15, although the
            // older version's lines say 13.
            EXPECT_EQ(platform::textfile::read(current), prefs::preferenssiteksti(app));
            EXPECT_EQ(platform::textfile::readBytes(c.copyOf(backup)), c.bytes);
            if (!c.earlierBackup.isNull()) {
                EXPECT_EQ(platform::textfile::readBytes(backup), c.earlierBackup);
            }
            EXPECT_TRUE(ilmoitus.contains(QDir::toNativeSeparators(current))) << ilmoitus.toStdString();
            // The path and the full stop close the message. Checking the end tells the two copy
            // names apart, as ".bak" is also the beginning of ".bak-2".
            EXPECT_TRUE(ilmoitus.endsWith(QDir::toNativeSeparators(c.copyOf(backup)) + u'.')) << ilmoitus.toStdString();
        }
    }

    // A copy that cannot be made (a full disk) leaves the other's file as it is, and the settings
    // unwritten.
    ASSERT_TRUE(platform::textfile::writeBytes(current, tiedosto({u"vkalfko,12"_s}).toUtf8()));
    // The last turn left a copy under this name; it has to go, or the check below that none was
    // made would fail.
    QFile::remove(backup);
    App app;
    ASSERT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
    // These notes hold no settings, so the quit may not write over them before it has made a copy.
    testing_support::renamedOver(current, cases[0].bytes);
    QString ilmoitus;
    {
        // The block ends the limit before the files are looked at.
        const testing_support::FileSizeLimit full(1);
        EXPECT_FALSE(prefs::talletapreferenssit(app, &ilmoitus));
    }
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_EQ(platform::textfile::readBytes(current), cases[0].bytes);
    // The failure is reported by the false result alone. The message stays empty, as there is no
    // copy to name.
    EXPECT_EQ(ilmoitus, QString());
}

// A value held in Base64 whose bytes are not UTF-8 (a font name or a banner text that another
// program wrote in Latin-1) is written back at quit with its bytes, while its setting stays as
// read; a setting that changed is written anew.
TEST(PreferencesFile, Base64ValuesWhoseBytesAreNotUtf8KeepThem)
{
    const QString current = platform::folders::preferencesFile(u"Orvelia7Pref"_s);
    const QByteArray M = merkki.toUtf8();
    // The Base64 itself is plain ASCII, so the record as it stands is valid UTF-8. The odd byte
    // appears only after decoding, so looking at the record's own bytes would not find it.
    const QByteArray fontti = "vkalfon," + QByteArray("Pal\xE4tino").toBase64();
    // The mark comes after four characters, where the writer, whose lines have 76, would not put
    // one. Finding the record unchanged shows that its stored form was kept and not made again
    // from the value.
    const QByteArray banneri = "infotekstinsisalto," + QByteArray("Hyv\xE4\xE4 py\xF6r\xE4\xE4").toBase64().insert(4, "<@>");
    ASSERT_TRUE(platform::textfile::writeBytes(current, "Orvelia7Pref,1" + M + fontti + M + banneri));
    App app;
    ASSERT_EQ(prefs::luePreferenssit(app).tila, prefs::Lukutulos::Tila::Luettu);
    // One byte that does not fit gives one U+FFFD; the letters around it are read as they are.
    EXPECT_EQ(app.vuosikaleFontti, u"Pal\uFFFDtino"_s);
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    QByteArray kirjoitettu = *platform::textfile::readBytes(current);
    // The file read had two records and the one written has them all, so both are looked for as
    // whole records between their separators.
    EXPECT_TRUE(kirjoitettu.contains(QByteArray(M + fontti + M)));
    EXPECT_TRUE(kirjoitettu.contains(QByteArray(M + banneri + M)));

    // Changes one of the two settings, so the last checks can show that the bytes are kept for
    // each record by itself: the font is written anew, and the banner keeps its bytes through a
    // second quit.
    app.vuosikaleFontti = u"Palatino"_s;
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    kirjoitettu = *platform::textfile::readBytes(current);
    EXPECT_TRUE(kirjoitettu.contains(QByteArray(M + "vkalfon," + QByteArray("Palatino").toBase64() + M)));
    EXPECT_TRUE(kirjoitettu.contains(QByteArray(M + banneri + M)));
}
