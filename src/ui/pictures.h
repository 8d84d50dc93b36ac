#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// The program's named pictures: dock icon layers, clock faces and hands, the flag raising,
// toolbar and button pictures, stopwatch digits and backgrounds and a few single pictures.
// Each accessor reads its picture on first use and hands out the same picture for the rest of
// the run. Most are drawn here in code; toolbar pictures come from the Breeze icon theme, the
// plain picture from the light theme and its dark-mode twin (suffix V, prefix DM) from the dark
// one. The caller chooses between a picture and its twin, with isDarkMode().
//
// Pictures are drawn at twice their size in points (device pixel ratio 2), so they stay sharp on
// dense screens; drawn at their own size they take their size in points.
//
// A picture that cannot be read never stops the program: the accessor logs a warning and hands
// out a grey placeholder, which it does not keep, so the next call tries again.
namespace pictures
{

// The picture of an accessor's name; an unknown name gives the placeholder.
[[nodiscard]] QPixmap named(QStringView name);
// Draws the named pictures on a thread of their own, ahead of their first use: a window that
// is being made asks for its toolbar's pictures before it builds the toolbar. A picture asked
// for before it is ready waits for it. Nothing while a test's source is set.
void prefetch(const QStringList &names);
// Every name, in the order of the families below.
[[nodiscard]] const QStringList &names();
// What the picture is read by: the name itself, or a file name for the dock icon layers.
[[nodiscard]] QString resourceName(QStringView name);
// The picture of a resource name as the program draws or reads it; null when there is none.
[[nodiscard]] QPixmap openFromApp(const QString &resourceName);

// Tests watch or replace where pictures are read from; an empty source restores openFromApp.
// Setting a source forgets the pictures read so far.
using Source = std::function<QPixmap(const QString &resourceName)>;
void setSource(Source source);

// Whether the dark appearance is in force: the application palette's window colour is dark.
[[nodiscard]] bool isDarkMode();

// Icons that windows take from the desktop's icon theme by name (QIcon::fromTheme) come from
// Breeze where that theme has none, or where the desktop names no theme at all: from the light
// theme, or in the dark appearance from its dark twin, turning with the appearance. Called once
// at start-up, before the windows; later calls change nothing.
void useBreezeForThemeIcons();

// The date page's sun in vector form, in a square of 128 points at the painter's origin, for
// pictures drawn at any size (the program's icon).
void drawDatePage(QPainter &g);

// Dock icon layers: the date page and its mask, and the face whose eyes blink, with its mask.
[[nodiscard]] QPixmap orveliaTyhjaAurinkoPohja2();
[[nodiscard]] QPixmap orveliaTyhjaAurinkoMaski();
[[nodiscard]] QPixmap orveliaDockIkoniSilmatAuki5();
[[nodiscard]] QPixmap orveliaDockIkoniSilmatPuoliauki5();
[[nodiscard]] QPixmap orveliaDockIkoniSilmatKiinni5();
[[nodiscard]] QPixmap orveliaDockIkoniSilmatMaski4();

// Clock faces: five designs with grey numbers, then with black (m) and white (v) numbers.
[[nodiscard]] QPixmap KellotauluAraBernard12();
[[nodiscard]] QPixmap KellotauluAraBernard6();
[[nodiscard]] QPixmap KellotauluAraBernard4();
[[nodiscard]] QPixmap KellotauluRoomalaiset12();
[[nodiscard]] QPixmap KellotauluRoomalaiset4();
[[nodiscard]] QPixmap KellotauluAraBernard12m();
[[nodiscard]] QPixmap KellotauluAraBernard6m();
[[nodiscard]] QPixmap KellotauluAraBernard4m();
[[nodiscard]] QPixmap KellotauluRoomalaiset12m();
[[nodiscard]] QPixmap KellotauluRoomalaiset4m();
[[nodiscard]] QPixmap KellotauluAraBernard12v();
[[nodiscard]] QPixmap KellotauluAraBernard6v();
[[nodiscard]] QPixmap KellotauluAraBernard4v();
[[nodiscard]] QPixmap KellotauluRoomalaiset12v();
[[nodiscard]] QPixmap KellotauluRoomalaiset4v();

// Clock hands, pointing to 12 with the pivot at the picture's centre.
[[nodiscard]] QPixmap MinuuttiviisariMusta();
[[nodiscard]] QPixmap MinuuttiviisariHarmaa();
[[nodiscard]] QPixmap TuntiviisariMusta();
[[nodiscard]] QPixmap TuntiviisariHarmaa();
[[nodiscard]] QPixmap SekuntiviisariSininen();
[[nodiscard]] QPixmap SekuntiviisariPunainen();
[[nodiscard]] QPixmap SekuntiviisariHa();

// Clock backgrounds: the sun picture and the gloss over the watch case.
[[nodiscard]] QPixmap aurinkokuva();
[[nodiscard]] QPixmap KellotaulunKiilto();

// Previews of the clock settings.
[[nodiscard]] QPixmap Painikekuvat_taulu_A4_128();
[[nodiscard]] QPixmap Painikekuvat_taulu_A6_128();
[[nodiscard]] QPixmap Painikekuvat_taulu_A12_128();
[[nodiscard]] QPixmap Painikekuvat_taulu_B4_128();
[[nodiscard]] QPixmap Painikekuvat_taulu_B12_128();
[[nodiscard]] QPixmap Painikekuvat_viisarit_harmaa_128();
[[nodiscard]] QPixmap Painikekuvat_viisarit_musta_128();
[[nodiscard]] QPixmap Painikekuvat_viisarit_sekuntiPu_128();
[[nodiscard]] QPixmap Painikekuvat_viisarit_sekuntiSi_128();

// Frames of the flag raising.
[[nodiscard]] QPixmap li01Alfa22x();
[[nodiscard]] QPixmap li02Alfa22x();
[[nodiscard]] QPixmap li03Alfa22x();
[[nodiscard]] QPixmap li04Alfa22x();
[[nodiscard]] QPixmap li05Alfa22x();
[[nodiscard]] QPixmap li06Alfa22x();
[[nodiscard]] QPixmap li07Alfa22x();
[[nodiscard]] QPixmap li08Alfa22x();
[[nodiscard]] QPixmap li09Alfa22x();
[[nodiscard]] QPixmap li10Alfa22x();
[[nodiscard]] QPixmap li11Alfa22x();

// Memo toolbar (V: dark twin).
[[nodiscard]] QPixmap Poistarivi();
[[nodiscard]] QPixmap PoistariviV();
[[nodiscard]] QPixmap TyhjennaKentat();
[[nodiscard]] QPixmap TyhjennaKentatV();
[[nodiscard]] QPixmap VaihdaNakymaa();
[[nodiscard]] QPixmap VaihdaNakymaaV();
[[nodiscard]] QPixmap HakuYhdelta();
[[nodiscard]] QPixmap HakuYhdeltaV();
[[nodiscard]] QPixmap valinnastaOtsikoksi();
[[nodiscard]] QPixmap valinnastaOtsikoksiV();
[[nodiscard]] QPixmap valinnastaInfotekstiksi();
[[nodiscard]] QPixmap valinnastaInfotekstiksiV();
[[nodiscard]] QPixmap VieKalenteriin2x();

// Series-timer toolbar (V: dark twin).
[[nodiscard]] QPixmap SAaloita2x();
[[nodiscard]] QPixmap SAaloita2xV();
[[nodiscard]] QPixmap SAavaa2x();
[[nodiscard]] QPixmap SAavaa2xV();
[[nodiscard]] QPixmap SAjatka2x();
[[nodiscard]] QPixmap SAjatka2xV();
[[nodiscard]] QPixmap SAkeskeyta2x();
[[nodiscard]] QPixmap SAkeskeyta2xV();
[[nodiscard]] QPixmap SAlopeta2x();
[[nodiscard]] QPixmap SAlopeta2xV();
[[nodiscard]] QPixmap SAtallenna2x();
[[nodiscard]] QPixmap SAtallenna2xV();
[[nodiscard]] QPixmap SAajannaytto2x();
[[nodiscard]] QPixmap SAajannaytto2xV();
[[nodiscard]] QPixmap SAtyhjenna2x();
[[nodiscard]] QPixmap SAtyhjenna2xV();

// Week and planner toolbars (DM: dark twin).
[[nodiscard]] QPixmap isoKuukausi2x();
[[nodiscard]] QPixmap DMisoKuukausi2x();
[[nodiscard]] QPixmap isoKuukausiEteen52x();
[[nodiscard]] QPixmap DMisoKuukausiEteen52x();
[[nodiscard]] QPixmap isoKuukausiTaakse52x();
[[nodiscard]] QPixmap DMisoKuukausiTaakse52x();
[[nodiscard]] QPixmap isoViikko2x();
[[nodiscard]] QPixmap DMisoViikko2x();
[[nodiscard]] QPixmap isoViikkoEteen52x();
[[nodiscard]] QPixmap DMisoViikkoEteen52x();
[[nodiscard]] QPixmap isoViikkoTaakse52x();
[[nodiscard]] QPixmap DMisoViikkoTaakse52x();
[[nodiscard]] QPixmap kketeen52x();
[[nodiscard]] QPixmap DMkketeen52x();
[[nodiscard]] QPixmap kktaakse52x();
[[nodiscard]] QPixmap DMkktaakse52x();
[[nodiscard]] QPixmap zidoziv52x();
[[nodiscard]] QPixmap DMsekkari52x();
[[nodiscard]] QPixmap tamapaiva52x();
[[nodiscard]] QPixmap DMtamapaiva52x();
[[nodiscard]] QPixmap tehtavalista52x();
[[nodiscard]] QPixmap DMtehtavalista52x();
[[nodiscard]] QPixmap vaihdapaivyriin52x();
[[nodiscard]] QPixmap DMvaihdapaivyriin52x();
[[nodiscard]] QPixmap vaihdaviikkokaleen52x();
[[nodiscard]] QPixmap DMvaihdaviikkokaleen52x();
[[nodiscard]] QPixmap MuistionToolbarPainike22x();
[[nodiscard]] QPixmap DMMuistionToolbarPainike22x();

// Settings pages and day-entry toolbar.
[[nodiscard]] QPixmap yleissaadot42x();
[[nodiscard]] QPixmap tapahtumasaadotpainikekuva42x();
[[nodiscard]] QPixmap varisaadotpainikekuva42x();
[[nodiscard]] QPixmap zidoziv42x();
[[nodiscard]] QPixmap tehtavalista42x();
[[nodiscard]] QPixmap muistio22x();
[[nodiscard]] QPixmap Siirto_iCaliin42x();
[[nodiscard]] QPixmap TyopoydanTausta2x();
[[nodiscard]] QPixmap paivittaisaikataulu42x();
[[nodiscard]] QPixmap poistapaivanmerkinnat42x();
[[nodiscard]] QPixmap poistavanhatmerkinnat42x();
[[nodiscard]] QPixmap PaivaTaakse2x();
[[nodiscard]] QPixmap PaivaEteen2x();

// Stopwatch digits: large (iso) and small (pieni), blue-based and yellow on black (K).
[[nodiscard]] QPixmap digi0iso2x();
[[nodiscard]] QPixmap digi1iso2x();
[[nodiscard]] QPixmap digi2iso2x();
[[nodiscard]] QPixmap digi3iso2x();
[[nodiscard]] QPixmap digi4iso2x();
[[nodiscard]] QPixmap digi5iso2x();
[[nodiscard]] QPixmap digi6iso2x();
[[nodiscard]] QPixmap digi7iso2x();
[[nodiscard]] QPixmap digi8iso2x();
[[nodiscard]] QPixmap digi9iso2x();
[[nodiscard]] QPixmap digiTyhjaIso2x();
[[nodiscard]] QPixmap digiKaksoispisteIso2x();
[[nodiscard]] QPixmap digiKaksoispisteTyhjaIso2x();
[[nodiscard]] QPixmap digi0isoK2x();
[[nodiscard]] QPixmap digi1isoK2x();
[[nodiscard]] QPixmap digi2isoK2x();
[[nodiscard]] QPixmap digi3isoK2x();
[[nodiscard]] QPixmap digi4isoK2x();
[[nodiscard]] QPixmap digi5isoK2x();
[[nodiscard]] QPixmap digi6isoK2x();
[[nodiscard]] QPixmap digi7isoK2x();
[[nodiscard]] QPixmap digi8isoK2x();
[[nodiscard]] QPixmap digi9isoK2x();
[[nodiscard]] QPixmap digiTyhjaIsoK2x();
[[nodiscard]] QPixmap digiKaksoispisteIsoK2x();
[[nodiscard]] QPixmap digiKaksoispisteTyhjaIsoK2x();
[[nodiscard]] QPixmap digi0pieni2x();
[[nodiscard]] QPixmap digi1pieni2x();
[[nodiscard]] QPixmap digi2pieni2x();
[[nodiscard]] QPixmap digi3pieni2x();
[[nodiscard]] QPixmap digi4pieni2x();
[[nodiscard]] QPixmap digi5pieni2x();
[[nodiscard]] QPixmap digi6pieni2x();
[[nodiscard]] QPixmap digi7pieni2x();
[[nodiscard]] QPixmap digi8pieni2x();
[[nodiscard]] QPixmap digi9pieni2x();
[[nodiscard]] QPixmap digiTyhjaPieni2x();
[[nodiscard]] QPixmap digi0pieniK2x();
[[nodiscard]] QPixmap digi1pieniK2x();
[[nodiscard]] QPixmap digi2pieniK2x();
[[nodiscard]] QPixmap digi3pieniK2x();
[[nodiscard]] QPixmap digi4pieniK2x();
[[nodiscard]] QPixmap digi5pieniK2x();
[[nodiscard]] QPixmap digi6pieniK2x();
[[nodiscard]] QPixmap digi7pieniK2x();
[[nodiscard]] QPixmap digi8pieniK2x();
[[nodiscard]] QPixmap digi9pieniK2x();
[[nodiscard]] QPixmap digiTyhjaPieniK2x();

// Stopwatch display backgrounds and window backdrops.
[[nodiscard]] QPixmap isotausta();
[[nodiscard]] QPixmap isoMustaTausta();
[[nodiscard]] QPixmap pienitausta();
[[nodiscard]] QPixmap pieniMustaTausta();
[[nodiscard]] QPixmap isopohjaH();
[[nodiscard]] QPixmap pienipohjaH();

// Stopwatch buttons.
[[nodiscard]] QPixmap painikeAloita2x();
[[nodiscard]] QPixmap painikeJatka2x();
[[nodiscard]] QPixmap painikeKeskeyta2x();
[[nodiscard]] QPixmap painikeStop2x();
[[nodiscard]] QPixmap painike02x();
[[nodiscard]] QPixmap painikeZidoziv2x();
[[nodiscard]] QPixmap painikeMunakello2x();
[[nodiscard]] QPixmap lokitallennus2x();
[[nodiscard]] QPixmap lokitallennusaktiivi2x();
[[nodiscard]] QPixmap kaiutin2x();
[[nodiscard]] QPixmap kaiutinKelta2x();

// Single pictures.
[[nodiscard]] QPixmap AboutKuva();
[[nodiscard]] QPixmap StaattinenPikkuLippu();
[[nodiscard]] QPixmap Vuosikellotaulu();
[[nodiscard]] QPixmap Kroppaus();

} // namespace pictures
