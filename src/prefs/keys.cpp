/*
 * Ties each key name of the stored preferences to one setting in App, through a function that
 * reads the text into the setting and, where the key is written, one that turns the setting back
 * into text. Small templates build these Avain entries from a pointer to an App member, and
 * settings that need other handling spell their lambdas out in the table. The table is the one
 * place where a key exists: avaimet hands it out in table order, and etsi finds a single entry by
 * name without regard to letter case. The entries hold no values themselves, so the App passed to
 * their functions is the only state that they read or change.
 */
#include "almanac/auringonnousu.h"
#include "keys_p.h"
#include "platform/colortext.h"
#include "prefs/merkintavarit.h"
#include "prefs/painikejarjestys.h"
#include "prefs/recordmarker_p.h"
#include "state/app.h"
#include "state/codecs.h"
#include "state/viikkokalenterimoduuli.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace prefs::detail
{

namespace
{

using Kirjoitettu = std::optional<QString>;

// A window's side or a splitter's place, in pixels; 0 is a size not stored yet. Well beyond any
// screen, and a window smaller than its minimum is grown to it by the window itself.
constexpr Alue ikkunanMitta {0, 16384};
// A window's place on the screens: the range of X11 coordinates.
constexpr Alue ikkunanPaikka {-32768, 32767};
// A font size in points; 0 is the default or system font where a setting has one. The menus offer
// sizes up to 30.
constexpr Alue fontinKoko {0, 144};
// The hours of the day that the week window's day grids show at once, and the first of them.
constexpr Alue tunteja {1, 24};
// Hours count from 0, so the first hour ends at 23 while the number of hours ends at 24; a stored
// 24 here is read as 23. These ranges are passed to the templates below as template arguments, so
// they have to stay compile-time constants.
constexpr Alue ensimmainenTunti {0, 23};
// A toolbar's size mode (0 default, 1 regular, 2 small) and display mode (0 default, 1 picture
// and label, 2 picture, 3 label).
constexpr Alue tyokalupalkinKoko {0, 2};
// One step wider than the size range, because the display mode has a fourth choice: a stored 3 is
// kept here but would be read as 2 for a size.
constexpr Alue tyokalupalkinMuoto {0, 3};

// A whole number with no limits, for a setting where any value is acceptable. The member pointer
// is a template argument, so the lambdas capture nothing and each use of the template gives
// functions bound to one field. The entry carries no range; a number that sizes, indexes or loops
// belongs in rajattu instead.
template<qint64 App::*M>
Avain kokonais(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            app.*M = kokonaisluku(v);
        },
        [](const App &app) -> Kirjoitettu {
            // A returned text is what gets written. The optional return type lets other entries
            // answer with no value at all, which leaves their key out; this one always gives a
            // text, also for 0.
            return QString::number(app.*M);
        }};
}

// A number that sizes, counts, indexes or loops: a value beyond its range is taken as the nearest end, so
// that a damaged or hostile file cannot ask for a huge window or an endless loop.
template<qint64 App::*M, Alue A>
Avain rajattu(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            // The type is named because clamp needs its three arguments to be of one type. With
            // the range 0 to 16384, a stored 20000 becomes 16384 and a stored -5 becomes 0.
            app.*M = std::clamp<qint64>(kokonaisluku(v), A.alin, A.ylin);
        },
        [](const App &app) -> Kirjoitettu {
            // The value is written as it stands in App, without clamping. A value set beyond the
            // range while the program runs therefore goes out unchanged and is brought into the
            // range only when it is next read.
            return QString::number(app.*M);
        },
        A,
        [](const App &app) {
            // Gives the present value as a number next to the range, so that the two can be
            // compared without going through the text.
            return app.*M;
        }};
}

// An index into a table of the program (0 to its last index), or a range of one setting.
template<qint64 App::*M, qint64 Alin, qint64 Ylin>
Avain rajattu(QStringView nimi)
{
    // Packs the two ends into an Alue and hands over to the template above. The number of template
    // arguments picks between the two: a named range selects the one above, a pair of numbers this
    // one.
    return rajattu<M, Alue {Alin, Ylin}>(nimi);
}

// A pop-up's row: a stored row that the pop-up lacks opens on its first row.
template<qint64 App::*M, qint64 Ylin>
Avain ponnahdusrivi(QStringView nimi)
{
    // Starts from the clamped entry to keep its name, writer, range and number function, then
    // replaces the reader alone.
    Avain avain = rajattu<M, 0, Ylin>(nimi);
    avain.lue = [](App &app, QStringView v) {
        // The row is parsed once and tested before it is stored. With a last row of 2, a stored 7
        // gives row 0 here, where clamping would have given row 2; a stored -1 gives 0 either way.
        const qint64 rivi = kokonaisluku(v);
        app.*M = rivi >= 0 && rivi <= Ylin ? rivi : 0;
    };
    return avain;
}

// A yes or no setting. The two functions call different overloads of totuusarvo, one from text to
// bool and one from bool to text, so the written form and the form understood on reading have to
// be changed together.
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

// One element of an array of flags, stored under a key of its own: naynivi0, naynivi1 and naynivi2
// are elements 0, 1 and 2 of the same member. The member pointer is declared auto so that one
// template serves arrays of different types and lengths. The digit in the key name and the index
// are given separately in the table and have to be kept in step by hand.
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

// The numeric counterpart of lippuAlkio, with the clamping of rajattu. Each element has its own
// range argument, so a window's place and its size can use different limits even though both are
// stored as pairs.
template<auto M, size_t I, Alue A>
Avain rajattuAlkio(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            (app.*M).at(I) = std::clamp<qint64>(kokonaisluku(v), A.alin, A.ylin);
        },
        [](const App &app) -> Kirjoitettu {
            return QString::number((app.*M).at(I));
        },
        A,
        [](const App &app) {
            // The cast fixes the return type at qint64, the type that the number function in
            // rajattu returns, whatever type the array's elements have.
            return qint64((app.*M).at(I));
        }};
}

// A text stored as Base64, so that line breaks and other characters in it cannot be mistaken for
// the structure of the file around it. The entry is filled by position: nullopt and nullptr stand
// in the places of the range and the number function, which a text lacks, so that base64Tavut
// lands in the last place.
template<QString App::*M>
Avain base64(QStringView nimi)
{
    return {nimi,
        [](App &app, QStringView v) {
            app.*M = base64Teksti(v);
        },
        [](const App &app) -> Kirjoitettu {
            return base64Rivit(app.*M);
        },
        std::nullopt,
        nullptr,
        base64Tavut};
}

// A text that is written as it stands, unless it holds the record marker.
template<QString App::*M>
Avain sellaisenaan(QStringView nimi)
{
    // The reader and the writer are a pair: vapaaTekstista has to undo whatever vapaaTeksti does
    // to a text that holds the record marker. A change to one alone would make such a text come
    // back different after a save and a load.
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
            // The conversion reports failure through an empty result, and the assignment is then
            // skipped. The field keeps what it held before the read, so the App needs a usable
            // colour before its keys are read.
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

// Turns a number with a fraction into the text of the nearest whole number, halves going away from
// zero: 1.5 gives "2" and -2.5 gives "-3".
QString kokonaisluvuksi(double value)
{
    // Tested first because neither rounding nor clamping removes a NaN, and converting one to an
    // integer is undefined in C++. Infinities also end here and give "0" rather than one of the
    // limits.
    if (!std::isfinite(value)) {
        return u"0"_s;
    }
    // The limits lie just inside the range of qint64, which ends near 9.22e18, so the conversion
    // cannot overflow: 1e19 is written as 9200000000000000000. Clamping has to come before the
    // cast, as a double outside the range has no defined integer value.
    return QString::number(qint64(std::clamp(std::round(value), -9.2e18, 9.2e18)));
}

// The task list reads columns up to 13: a shorter list is completed with the start widths.
void lueSarakeleveydet(App &app, QStringView v)
{
    // The new list is built apart from the App and assigned at the end, so the old widths are
    // replaced as a whole and nothing is added to them.
    QStringList widths;
    // Splitting an empty text gives one empty part, not none. Without this test that part would
    // count as the first column's width and keep its start width from being filled in.
    if (!v.isEmpty()) {
        // Empty parts between two tabs are kept, so the widths after them stay with their own
        // columns. Each part is copied into a QString because the views only point into the text
        // being read.
        for (const QStringView width : v.split(u'\t')) {
            widths.append(width.toString());
        }
    }
    const QStringList oletukset = App::oletusSarakeleveydet();
    // Only the missing end is filled. If three widths were stored, the first three stay and the
    // fill begins at index 3 of the start widths; a list that is already as long or longer passes
    // through unchanged.
    while (widths.size() < oletukset.size()) {
        // The present length is the index of the first missing column. It is evaluated before the
        // append makes the list longer, so each round copies the start width of exactly the column
        // that it adds.
        widths.append(oletukset[widths.size()]);
    }
    app.tehtavalistansarakeleveydet = widths;
}

// One entry for each key, in the order that avaimet hands out. Names have to differ in more than
// letter case, because etsi compares them in lower case. An entry written out in braces is filled
// by position: name, reader, writer, then optionally the range, the number function and the Base64
// function.
const Avain taulu[] = {
    rajattu<&App::selainleft, ikkunanPaikka>(u"selainleft"),
    rajattu<&App::selaintop, ikkunanPaikka>(u"selaintop"),
    rajattu<&App::yksileft, ikkunanPaikka>(u"yksileft"),
    rajattu<&App::vkaltop, ikkunanPaikka>(u"vkaltop"),
    rajattu<&App::vkalleft, ikkunanPaikka>(u"vkalleft"),
    rajattu<&App::yksitop, ikkunanPaikka>(u"yksitop"),
    {u"vkkorkk",
        [](App &app, QStringView v) {
            // Written out because the value lies inside the viikkokalenteri member: a template
            // that takes a pointer to a member of App cannot reach a field one level further down.
            app.viikkokalenteri.gkokoMuunnosMaara = kokonaisluku(v);
        },
        [](const App &app) -> std::optional<QString> {
            return QString::number(app.viikkokalenteri.gkokoMuunnosMaara);
        }},
    base64<&App::vuosikaleFontti>(u"vkalfon"),
    rajattu<&App::vuosikaleFonttiKoko, fontinKoko>(u"vkalfko"),
    base64<&App::kuukausikalenterinFontti>(u"kkalfon"),
    rajattu<&App::kuukausikalenterinFontinKoko, fontinKoko>(u"kkalfko"),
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
    rajattu<&App::tarkistauusiVersioi, 0, 2>(u"paivita1"),
    // Seconds of the last update check: read with the fraction, written as a whole number.
    {u"paivita2",
        [](App &app, QStringView v) {
            app.tarkistaUusiVersiod = desimaaliluku(v);
        },
        [](const App &app) -> std::optional<QString> {
            // Rounded, not cut: 100.6 is written as 101. The fraction is therefore lost after one
            // save and load, and the time read back can lie up to half a second from the one held
            // before.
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
            // Two overloads share this name: given a text, it applies the colours to the week
            // calendar's part of the App; called without one, it returns them as text for the
            // writer below.
            g_asetavarit(app.viikkokalenteri, v);
        },
        [](const App &app) -> std::optional<QString> {
            return g_asetavarit(app.viikkokalenteri);
        }},
    rajattu<&App::viikkojakaja, ikkunanMitta>(u"vkkjakaja"),
    rajattu<&App::PPA5variValinta, 0, 7>(u"PPA5variValinta"),
    rajattu<&App::PPA5kkvavariValinta, 0, 7>(u"PPA5kkvavariValinta"),
    rajattu<&App::PPA5TulostusValinta, 0, 2>(u"PPA5TulostusValinta"),
    rajattu<&App::PPA5kkvaTulostusValinta, 0, 2>(u"PPA5kkvaTulostusValinta"),
    lippu<&App::PPA5kkvaTulostaTapahtumat>(u"PPA5kkvaTulostaTapahtumat"),
    lippu<&App::tyokalupalkkiikkunaNakyy>(u"tklplttinakyy"),
    lippu<&App::tyokalupainikeohjetekstinakyy>(u"pplkkiohje"),
    lippu<&App::selainpienikoko>(u"selainpienikoko"),
    lippu<&App::selaimenLeveysPieni>(u"selainleveyspieni"),
    rajattu<&App::selaimenKorkeus, ikkunanMitta>(u"selainkor"),
    rajattu<&App::selaimenLeveys, ikkunanMitta>(u"selainlev"),
    rajattu<&App::tapaikkutop, ikkunanPaikka>(u"ptikt"),
    rajattu<&App::tapaikkuleft, ikkunanPaikka>(u"ptikl"),
    rajattu<&App::munakellonAani, 0, 128>(u"munakelloaani"),
    // Seconds, times 1000 for a timer's milliseconds.
    rajattu<&App::munakellonAanenKesto, 0, 3600>(u"munakellonaanenpituus"),
    lippu<&App::sekkarillaOnPohjakuva>(u"sekkarinpohjakuva"),
    lippu<&App::zivoziroKeltaMustaNumerot>(u"sekkarinnumeropohjam"),
    lippu<&App::naytaSelitysTapahtumakentalla>(u"ntsltstpmklla"),
    lippu<&App::toolbarpainikePieni>(u"pienitbpainike"),
    // The banner text as Base64 on one line: each line break of the Base64 written as "<@>".
    {u"infotekstinsisalto",
        [](App &app, QStringView v) {
            // The marks are turned back into line breaks before the decoding. The text goes
            // through the infoteksti setter, and the writer through the getter of the same name,
            // which is why the base64 template with its member pointer does not serve here.
            app.infoteksti(base64Teksti(v.toString().replace(u"<@>"_s, u"\r\n"_s)));
        },
        [](const App &app) -> std::optional<QString> {
            // The replacement has to come after the encoding, since it works on the line breaks
            // that base64Rivit puts in: "QUJD", a line break and "REVG" become "QUJD<@>REVG". It
            // looks for exactly a carriage return with a line feed, so another line ending from
            // base64Rivit would slip through and split the value.
            return base64Rivit(app.infoteksti()).replace(u"\r\n"_s, u"<@>"_s);
        },
        std::nullopt,
        nullptr,
        // "<@>" stands outside the alphabet, which the decoding skips.
        base64Tavut},
    base64<&App::infotekstinfontti>(u"infotekstifontti"),
    rajattu<&App::infotekstinkoko, fontinKoko>(u"infotekstikoko"),
    lippu<&App::infotekstinrullaus>(u"infotekstinrullaus"),
    lippu<&App::infotekstinkeskitys>(u"infotekstinkeskitys"),
    // The banner's step period in milliseconds: 0 would redraw without a pause.
    rajattu<&App::infotekstinrullausnopeus, 1, 60000>(u"infotekstinrullausnopeus"),
    // Days, times 86400 for seconds: a hundred years either way.
    rajattu<&App::deadlineetumatka, -36500, 36500>(u"deadlineetumatka"),
    lippuAlkio<&App::naytaTehtavaListanKohteet, 0>(u"naytaTehtavaListanKohteet0"),
    lippuAlkio<&App::naytaTehtavaListanKohteet, 1>(u"naytaTehtavaListanKohteet1"),
    lippuAlkio<&App::naytaTehtavaListanKohteet, 2>(u"naytaTehtavaListanKohteet2"),
    lippuAlkio<&App::naytaTehtavaListanKohteet, 3>(u"naytaTehtavaListanKohteet3"),
    lippu<&App::naytaTehtavalistanVanhat>(u"naytaTehtavalistanVanhat"),
    rajattuAlkio<&App::tehtavaIkkunaLeTo, 0, ikkunanPaikka>(u"tehtavaIkkunaLeTo0"),
    rajattuAlkio<&App::tehtavaIkkunaLeTo, 1, ikkunanPaikka>(u"tehtavaIkkunaLeTo1"),
    rajattuAlkio<&App::tehtavaIkkunaWiHe, 0, ikkunanMitta>(u"tehtavaIkkunaWiHe0"),
    rajattuAlkio<&App::tehtavaIkkunaWiHe, 1, ikkunanMitta>(u"tehtavaIkkunaWiHe1"),
    rajattu<&App::tehtavaLajitteluValinta, 0, 6>(u"tehtavaLajitteluValinta"),
    rajattu<&App::tehtavaLajitteluSuunta, 0, 1>(u"tehtavaLajitteluSuunta"),
    {u"tehtavaListasarakeleveys",
        lueSarakeleveydet,
        [](const App &app) -> std::optional<QString> {
            // Joins with the same tab that the reader splits at. The whole list is written, so
            // start widths filled in while reading are stored from the next save on.
            return app.tehtavalistansarakeleveydet.join(u'\t');
        }},
    rajattuAlkio<&App::juhlapaivaikkunanPaikka, 0, ikkunanPaikka>(u"juhlapaivaikkunanPaikka0"),
    rajattuAlkio<&App::juhlapaivaikkunanPaikka, 1, ikkunanPaikka>(u"juhlapaivaikkunanPaikka1"),
    rajattuAlkio<&App::juhlapaivaikkunanKoko, 0, ikkunanMitta>(u"juhlapaivaikkunanKoko0"),
    rajattuAlkio<&App::juhlapaivaikkunanKoko, 1, ikkunanMitta>(u"juhlapaivaikkunanKoko1"),
    ponnahdusrivi<&App::juhlapaivaHakuavain, 2>(u"juhlapaivaHakuavain"),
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
            // The overload without a text returns the present order, while the one used by the
            // reader takes the stored text and changes the App.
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
    rajattu<&App::muistionLeveys, ikkunanMitta>(u"muistionleveys"),
    rajattu<&App::muistionKorkeus, ikkunanMitta>(u"muistionKorkeus"),
    rajattu<&App::muistionSplitterinPaikka, ikkunanMitta>(u"muistionsplitteri"),
    lippu<&App::iCal_siirra_paivittaistapahtumat>(u"iclsiirratapahtumat"),
    lippu<&App::iCal_siirra_juhlapaivat>(u"iclsiirrajuhlapvt"),
    lippu<&App::iCal_siirra_viikkonumerot>(u"iclsiirraviikkonrot"),
    lippu<&App::iCal_viikkonumero_vainMaanantaina>(u"iclvkkonromaanantai"),
    lippu<&App::iCal_siirra_suomiNimi>(u"icalsuni"),
    lippu<&App::iCal_siirra_ruotsiNimi>(u"icalruni"),
    lippu<&App::iCal_siirra_ortoNimi>(u"icalorni"),
    vari<&App::isoNumeroKangasTaustaVari>(u"isoNumeroKangasTaustaVari"),
    vari<&App::isoNumeroKangasTekstiVari>(u"isoNumeroKangasTekstiVari"),
    // Months that one transfer covers, and days between transfers: a hundred years at most.
    rajattu<&App::iCal_siirto_siirtomaara, 0, 1200>(u"icalsrtomaar"),
    rajattu<&App::iCal_siirto_siirtotaajuus, 0, 36500>(u"icalsrtotaaj"),
    kokonais<&App::iCal_siirto_viimeksiSiirretty>(u"icalsrtoviim"),
    lippu<&App::iCal_siirto_tehdaanAutomaattisesti>(u"icalsrtoautm"),
    base64<&App::Paivyri_fontti_kkale_vkp>(u"Paivyri_fontti_kkale_vkp"),
    base64<&App::Paivyri_fontti_kkale_ots>(u"Paivyri_fontti_kkale_ots"),
    base64<&App::Paivyri_fontti_tapaht_txt>(u"Paivyri_fontti_tapaht_txt"),
    base64<&App::Paivyri_fontti_tapaht_ots>(u"Paivyri_fontti_tapaht_ots"),
    rajattu<&App::paivyriLeveys, ikkunanMitta>(u"paivyriLeveys"),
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
            // The App parameter has no name because nothing is taken from it: the version that was
            // read never goes back out. For version numbers 2, 5 and 1 the text is "2|5|1". The
            // arg calls can be chained since an inserted number holds no percent sign that a later
            // call could take for a place.
            return u"%1|%2|%3"_s.arg(ORVELIA_VERSION_MAJOR).arg(ORVELIA_VERSION_MINOR).arg(ORVELIA_VERSION_PATCH);
        }},
    rajattu<&App::ViikkokalenterinPeruskirjasimenKoko, fontinKoko>(u"ViikkokalenterinPeruskirjasimenKoko"),
    rajattu<&App::Viikkokalenteri_paivittais_tuntejaKerralla, tunteja>(u"Viikkokalenteri_paivittais_tuntejaKerralla"),
    rajattu<&App::Viikkokalenteri_paivittais_AikaAlkaa, ensimmainenTunti>(u"Viikkokalenteri_paivittais_AikaAlkaa"),
    lippu<&App::Viikkokalenteri_tyokalupalkkiNakyy>(u"Viikkokalenteri_tyokalupalkkiNakyy"),
    rajattu<&App::Viikkokalenteri_tyokalupalkinKoko, tyokalupalkinKoko>(u"Viikkokalenteri_tyokalupalkinKoko"),
    rajattu<&App::Viikkokalenteri_tyokalupalkinMuoto, tyokalupalkinMuoto>(u"Viikkokalenteri_tyokalupalkinMuoto"),
    lippu<&App::paivyri_tyokalupalkkiNakyy>(u"paivyri_tyokalupalkkiNakyy"),
    rajattu<&App::paivyri_tyokalupalkinKoko, tyokalupalkinKoko>(u"paivyri_tyokalupalkinKoko"),
    rajattu<&App::paivyri_tyokalupalkinMuoto, tyokalupalkinMuoto>(u"paivyri_tyokalupalkinMuoto"),
    lippu<&App::Muistio_tyokalupalkkiNakyy>(u"Muistio_tyokalupalkkiNakyy"),
    rajattu<&App::Muistio_tyokalupalkinKoko, tyokalupalkinKoko>(u"Muistio_tyokalupalkinKoko"),
    rajattu<&App::Muistio_tyokalupalkinMuoto, tyokalupalkinMuoto>(u"Muistio_tyokalupalkinMuoto"),
    rajattu<&App::otsikkoFontinKoko, fontinKoko>(u"otsikkoFontinKoko"),
    rajattu<&App::valittu_pistekoko, fontinKoko>(u"valittu_pistekoko"),
    lippu<&App::tekstivariMusta>(u"tekstivariMusta"),
    vari<&App::pohjavari>(u"pohjavari"),
    lippu<&App::MuistionTekstikenttaLeveaksi>(u"MuistionTekstikenttaLeveaksi"),
    rajattu<&App::MuistioLeft, ikkunanPaikka>(u"MuistioLeft"),
    rajattu<&App::MuistioTop, ikkunanPaikka>(u"MuistioTop"),
    lippu<&App::VuosikalellaOnPohjavari>(u"VuosikalellaOnPohjavari"),
    lippu<&App::SeinaKalenterillaOnPohjavari>(u"SeinaKalenterillaOnPohjavari"),
    {u"NakymattomienVari",
        [](App &app, QStringView v) {
            // The result is assigned whatever it is, unlike in vari, where a text that is no
            // colour leaves the field alone. The conversions differ from those of vari too, so
            // this entry cannot be swapped for the template without changing how the value is
            // stored.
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
    rajattu<&App::TehtavaListaIkkunanSplitterinPaikka, ikkunanMitta>(u"TehtavaListaIkkunanSplitterinPaikka"),
    rajattu<&App::TyopoydanTaustaKalenteri, 0, 5>(u"TyopoydanTaustaKalenteri"),
    rajattu<&App::TyopoydanTaustakalenteriTaajuus, 0, 4>(u"TyopoydanTaustakalenteriTaajuus"),
    sellaisenaan<&App::TyopoytaKalenteriTehtyViimeksi>(u"TyopoytaKalenteriTehtyViimeksi"),
    lippu<&App::TeeTyopoydanTaustakuvaAutomaattisesti>(u"TeeTyopoydanTaustakuvaAutomaattisesti"),
    {u"TyopoydanTaustaVari",
        [](App &app, QStringView v) {
            // Two layers, undone from the outside in: first the Base64, then the colour text
            // inside it. The writer applies them in the opposite order.
            app.TaustakuvanTaustaVari = NSColorVariksi(base64Teksti(v));
        },
        [](const App &app) -> std::optional<QString> {
            return base64Rivit(NSColorStringiksi(app.TaustakuvanTaustaVari));
        },
        std::nullopt,
        nullptr,
        base64Tavut},
    lippu<&App::naytaKuunVaiheKalentereissa>(u"NaytaKuunVaiheKalentereissa"),
    lippu<&App::NaytaNumerotKelloWindowssa>(u"NaytaNumerotKelloWindowssa"),
    lippu<&App::NaytaPaivaysKelloWindowssa>(u"NaytaPaivaysKelloWindowssa"),
    rajattu<&App::SarjaAjastimenViimeksiValittuAani, 0, 128>(u"SarjaAjastimenViimeksiValittuAani"),
    lippu<&App::SSG_CBmerkit0>(u"SSG_CBmerkit0"),
    lippu<&App::SSG_CBmerkit1>(u"SSG_CBmerkit1"),
    rajattu<&App::SSG_RBerikoismerkit, 0, 2>(u"SSG_RBerikoismerkit"),
    // The password length; 0 until one is stored.
    rajattu<&App::SSG_merkkimaara, 0, 1024>(u"SSG_merkkimaara"),
    rajattu<&App::KellotauluValinta, 0, 14>(u"KellotauluValinta"),
    rajattu<&App::KelloviisariValinta, 0, 1>(u"KelloviisariValinta"),
    rajattu<&App::KelloSekViisariValinta, 0, 1>(u"KelloSekViisariValinta"),
    lippu<&App::ViikkokalenterinViikkoTekstiKenttaNakyy>(u"ViikkokalenterinViikkoTekstiKenttaNakyy"),
    rajattu<&App::ViikkokalenterinViikkoTekstiKentanTop, ikkunanMitta>(u"ViikkokalenterinViikkoTekstiKentanTop"),
    rajattu<&App::KelloIkkunanKoko, ikkunanMitta>(u"KelloIkkunanKoko"),
    rajattu<&App::KelloIkkunanTop, ikkunanPaikka>(u"KelloIkkunanTop"),
    rajattu<&App::KelloIkkunanLeft, ikkunanPaikka>(u"KelloIkkunanLeft"),
    lippu<&App::HarmaaKuuntila>(u"HarmaaKuuntila"),
    rajattu<&App::PPA5PienennysValinta, 0, 3>(u"PPA5PienennysValinta"),
    paikallinenDesimaali<&App::PP5AYlaReunaMuutos>(u"PP5AYlaReunaMuutos"),
    paikallinenDesimaali<&App::PPA5VasenreunaMuutos>(u"PPA5VasenreunaMuutos"),
    rajattu<&App::PaivakirjanLeft, ikkunanPaikka>(u"PaivakirjanLeft"),
    rajattu<&App::PaivakirjanTop, ikkunanPaikka>(u"PaivakirjanTop"),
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
            // Returning no value leaves the key out, which is different from writing it with an
            // empty text. On the next load this reader is then not called for the key, and the
            // field keeps the value that the App started with.
            if (app.a_varoitusAaniTiedosto.isEmpty()) {
                return std::nullopt;
            }
            return prefTiedostoTekstiksi(app.a_varoitusAaniTiedosto);
        }},
    // Written only while the list has a colour; reading appends to the list.
    {u"mrkintvrit",
        [](App &app, QStringView v) {
            // Because the colours are added to those already there, reading the key twice into one
            // App would give each of them twice. The list has to be empty before a load that is
            // meant to replace it.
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
            // The limits here and in the Alue below are separate copies of the same range and have
            // to be changed together. The nullptr after this function stands in the writer's
            // place, so code that goes through the table has to test for a writer before it calls
            // one.
            app.asetuksetSivu = std::clamp<qint64>(kokonaisluku(v), 0, 7);
        },
        nullptr,
        Alue {0, 7},
        [](const App &app) {
            return qint64(app.asetuksetSivu);
        }},
};

} // namespace

// Gives a view of the table without copying it. The table lives as long as the program, so the
// span and pointers to its entries stay valid after the call.
std::span<const Avain> avaimet()
{
    return taulu;
}

// Finds the entry for a key name in any mix of upper and lower case: "VKALTOP" finds vkaltop. The
// result is nullptr for a name that the table lacks, so the caller has to test it before use; the
// entry itself belongs to the table and is not to be deleted.
const Avain *etsi(QStringView nimi)
{
    // Built at the first call and kept from then on. C++ initialises a static local once even when
    // several threads arrive together, and the index is only read afterwards.
    static const QHash<QString, const Avain *> hakemisto = [] {
        QHash<QString, const Avain *> hash;
        // The loop variable has to be a reference: the index stores the entry's address, and the
        // address of a copy would be dangling after its round of the loop.
        for (const Avain &avain : taulu) {
            // The lower-case form here has to match the one used for the lookup below. Inserting a
            // name that is already present replaces the earlier pointer, so of two entries with
            // the same name only the later one would be found, although avaimet would still list
            // both.
            hash.insert(avain.nimi.toString().toLower(), &avain);
        }
        return hash;
    }();
    return hakemisto.value(nimi.toString().toLower(), nullptr);
}

} // namespace prefs::detail
