/*
 * Serves the application's pictures as pixmaps by name, drawing them in code or asking an
 * installed source for them, and caches the results. A fixed table turns the name into a resource
 * name, which picks a drawing function; the drawn image becomes a pixmap and is cached under the
 * picture name. Batches can be drawn ahead on another thread, and a later load then waits for its
 * batch instead of drawing. Cache, batches, warnings and source share one state without a lock, so
 * loading, prefetching and changing the source belong on the GUI thread, where pixmaps are made.
 */
#include "ui/pictures.h"

#include "ui/pictures_p.h"

#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QPalette>
#include <QSet>

#include <functional>
#include <future>

using namespace Qt::StringLiterals;

// Carries the message about a picture that could not be had, so logging rules can filter it by
// this category name.
Q_LOGGING_CATEGORY(lcPictures, "orvelia.ui.pictures")

namespace pictures
{

namespace
{
// Both fields are views of string literals, which live as long as the program, so the table can be
// constexpr and needs no allocation.
struct Entry {
    QStringView name;
    // The key of the drawings and of the batches drawn ahead, and the string passed to an
    // installed source. The pixmap cache uses the picture name instead.
    QStringView resource;
};

// Name and resource name of every picture; they differ only for the dock icon layers.
constexpr Entry table[] = {
    {u"orveliaTyhjaAurinkoPohja2", u"orveliaTyhjaAurinkoPohja2.png"},
    {u"orveliaTyhjaAurinkoMaski", u"orveliaTyhjaAurinkoMaski@2x.png"},
    {u"orveliaDockIkoniSilmatAuki5", u"orveliaDockIkoniSilmatAuki5.png"},
    {u"orveliaDockIkoniSilmatPuoliauki5", u"orveliaDockIkoniSilmatPuoliauki5.png"},
    {u"orveliaDockIkoniSilmatKiinni5", u"orveliaDockIkoniSilmatKiinni5.png"},
    {u"orveliaDockIkoniSilmatMaski4", u"orveliaDockIkoniSilmatMaski4.png"},
    {u"KellotauluAraBernard12", u"KellotauluAraBernard12"},
    {u"KellotauluAraBernard6", u"KellotauluAraBernard6"},
    {u"KellotauluAraBernard4", u"KellotauluAraBernard4"},
    {u"KellotauluRoomalaiset12", u"KellotauluRoomalaiset12"},
    {u"KellotauluRoomalaiset4", u"KellotauluRoomalaiset4"},
    {u"KellotauluAraBernard12m", u"KellotauluAraBernard12m"},
    {u"KellotauluAraBernard6m", u"KellotauluAraBernard6m"},
    {u"KellotauluAraBernard4m", u"KellotauluAraBernard4m"},
    {u"KellotauluRoomalaiset12m", u"KellotauluRoomalaiset12m"},
    {u"KellotauluRoomalaiset4m", u"KellotauluRoomalaiset4m"},
    {u"KellotauluAraBernard12v", u"KellotauluAraBernard12v"},
    {u"KellotauluAraBernard6v", u"KellotauluAraBernard6v"},
    {u"KellotauluAraBernard4v", u"KellotauluAraBernard4v"},
    {u"KellotauluRoomalaiset12v", u"KellotauluRoomalaiset12v"},
    {u"KellotauluRoomalaiset4v", u"KellotauluRoomalaiset4v"},
    {u"MinuuttiviisariMusta", u"MinuuttiviisariMusta"},
    {u"MinuuttiviisariHarmaa", u"MinuuttiviisariHarmaa"},
    {u"TuntiviisariMusta", u"TuntiviisariMusta"},
    {u"TuntiviisariHarmaa", u"TuntiviisariHarmaa"},
    {u"SekuntiviisariSininen", u"SekuntiviisariSininen"},
    {u"SekuntiviisariPunainen", u"SekuntiviisariPunainen"},
    {u"SekuntiviisariHa", u"SekuntiviisariHa"},
    {u"aurinkokuva", u"aurinkokuva"},
    {u"KellotaulunKiilto", u"KellotaulunKiilto"},
    {u"Painikekuvat_taulu_A4_128", u"Painikekuvat_taulu_A4_128"},
    {u"Painikekuvat_taulu_A6_128", u"Painikekuvat_taulu_A6_128"},
    {u"Painikekuvat_taulu_A12_128", u"Painikekuvat_taulu_A12_128"},
    {u"Painikekuvat_taulu_B4_128", u"Painikekuvat_taulu_B4_128"},
    {u"Painikekuvat_taulu_B12_128", u"Painikekuvat_taulu_B12_128"},
    {u"Painikekuvat_viisarit_harmaa_128", u"Painikekuvat_viisarit_harmaa_128"},
    {u"Painikekuvat_viisarit_musta_128", u"Painikekuvat_viisarit_musta_128"},
    {u"Painikekuvat_viisarit_sekuntiPu_128", u"Painikekuvat_viisarit_sekuntiPu_128"},
    {u"Painikekuvat_viisarit_sekuntiSi_128", u"Painikekuvat_viisarit_sekuntiSi_128"},
    {u"li01Alfa22x", u"li01Alfa22x"},
    {u"li02Alfa22x", u"li02Alfa22x"},
    {u"li03Alfa22x", u"li03Alfa22x"},
    {u"li04Alfa22x", u"li04Alfa22x"},
    {u"li05Alfa22x", u"li05Alfa22x"},
    {u"li06Alfa22x", u"li06Alfa22x"},
    {u"li07Alfa22x", u"li07Alfa22x"},
    {u"li08Alfa22x", u"li08Alfa22x"},
    {u"li09Alfa22x", u"li09Alfa22x"},
    {u"li10Alfa22x", u"li10Alfa22x"},
    {u"li11Alfa22x", u"li11Alfa22x"},
    {u"Poistarivi", u"Poistarivi"},
    {u"PoistariviV", u"PoistariviV"},
    {u"TyhjennaKentat", u"TyhjennaKentat"},
    {u"TyhjennaKentatV", u"TyhjennaKentatV"},
    {u"VaihdaNakymaa", u"VaihdaNakymaa"},
    {u"VaihdaNakymaaV", u"VaihdaNakymaaV"},
    {u"HakuYhdelta", u"HakuYhdelta"},
    {u"HakuYhdeltaV", u"HakuYhdeltaV"},
    {u"valinnastaOtsikoksi", u"valinnastaOtsikoksi"},
    {u"valinnastaOtsikoksiV", u"valinnastaOtsikoksiV"},
    {u"valinnastaInfotekstiksi", u"valinnastaInfotekstiksi"},
    {u"valinnastaInfotekstiksiV", u"valinnastaInfotekstiksiV"},
    {u"VieKalenteriin2x", u"VieKalenteriin2x"},
    {u"SAaloita2x", u"SAaloita2x"},
    {u"SAaloita2xV", u"SAaloita2xV"},
    {u"SAavaa2x", u"SAavaa2x"},
    {u"SAavaa2xV", u"SAavaa2xV"},
    {u"SAjatka2x", u"SAjatka2x"},
    {u"SAjatka2xV", u"SAjatka2xV"},
    {u"SAkeskeyta2x", u"SAkeskeyta2x"},
    {u"SAkeskeyta2xV", u"SAkeskeyta2xV"},
    {u"SAlopeta2x", u"SAlopeta2x"},
    {u"SAlopeta2xV", u"SAlopeta2xV"},
    {u"SAtallenna2x", u"SAtallenna2x"},
    {u"SAtallenna2xV", u"SAtallenna2xV"},
    {u"SAajannaytto2x", u"SAajannaytto2x"},
    {u"SAajannaytto2xV", u"SAajannaytto2xV"},
    {u"SAtyhjenna2x", u"SAtyhjenna2x"},
    {u"SAtyhjenna2xV", u"SAtyhjenna2xV"},
    {u"isoKuukausi2x", u"isoKuukausi2x"},
    {u"DMisoKuukausi2x", u"DMisoKuukausi2x"},
    {u"isoKuukausiEteen52x", u"isoKuukausiEteen52x"},
    {u"DMisoKuukausiEteen52x", u"DMisoKuukausiEteen52x"},
    {u"isoKuukausiTaakse52x", u"isoKuukausiTaakse52x"},
    {u"DMisoKuukausiTaakse52x", u"DMisoKuukausiTaakse52x"},
    {u"isoViikko2x", u"isoViikko2x"},
    {u"DMisoViikko2x", u"DMisoViikko2x"},
    {u"isoViikkoEteen52x", u"isoViikkoEteen52x"},
    {u"DMisoViikkoEteen52x", u"DMisoViikkoEteen52x"},
    {u"isoViikkoTaakse52x", u"isoViikkoTaakse52x"},
    {u"DMisoViikkoTaakse52x", u"DMisoViikkoTaakse52x"},
    {u"kketeen52x", u"kketeen52x"},
    {u"DMkketeen52x", u"DMkketeen52x"},
    {u"kktaakse52x", u"kktaakse52x"},
    {u"DMkktaakse52x", u"DMkktaakse52x"},
    {u"zidoziv52x", u"zidoziv52x"},
    {u"DMsekkari52x", u"DMsekkari52x"},
    {u"tamapaiva52x", u"tamapaiva52x"},
    {u"DMtamapaiva52x", u"DMtamapaiva52x"},
    {u"tehtavalista52x", u"tehtavalista52x"},
    {u"DMtehtavalista52x", u"DMtehtavalista52x"},
    {u"vaihdapaivyriin52x", u"vaihdapaivyriin52x"},
    {u"DMvaihdapaivyriin52x", u"DMvaihdapaivyriin52x"},
    {u"vaihdaviikkokaleen52x", u"vaihdaviikkokaleen52x"},
    {u"DMvaihdaviikkokaleen52x", u"DMvaihdaviikkokaleen52x"},
    {u"MuistionToolbarPainike22x", u"MuistionToolbarPainike22x"},
    {u"DMMuistionToolbarPainike22x", u"DMMuistionToolbarPainike22x"},
    {u"yleissaadot42x", u"yleissaadot42x"},
    {u"tapahtumasaadotpainikekuva42x", u"tapahtumasaadotpainikekuva42x"},
    {u"varisaadotpainikekuva42x", u"varisaadotpainikekuva42x"},
    {u"zidoziv42x", u"zidoziv42x"},
    {u"tehtavalista42x", u"tehtavalista42x"},
    {u"muistio22x", u"muistio22x"},
    {u"Siirto_iCaliin42x", u"Siirto_iCaliin42x"},
    {u"TyopoydanTausta2x", u"TyopoydanTausta2x"},
    {u"paivittaisaikataulu42x", u"paivittaisaikataulu42x"},
    {u"poistapaivanmerkinnat42x", u"poistapaivanmerkinnat42x"},
    {u"poistavanhatmerkinnat42x", u"poistavanhatmerkinnat42x"},
    {u"PaivaTaakse2x", u"PaivaTaakse2x"},
    {u"PaivaEteen2x", u"PaivaEteen2x"},
    {u"digi0iso2x", u"digi0iso2x"},
    {u"digi1iso2x", u"digi1iso2x"},
    {u"digi2iso2x", u"digi2iso2x"},
    {u"digi3iso2x", u"digi3iso2x"},
    {u"digi4iso2x", u"digi4iso2x"},
    {u"digi5iso2x", u"digi5iso2x"},
    {u"digi6iso2x", u"digi6iso2x"},
    {u"digi7iso2x", u"digi7iso2x"},
    {u"digi8iso2x", u"digi8iso2x"},
    {u"digi9iso2x", u"digi9iso2x"},
    {u"digiTyhjaIso2x", u"digiTyhjaIso2x"},
    {u"digiKaksoispisteIso2x", u"digiKaksoispisteIso2x"},
    {u"digiKaksoispisteTyhjaIso2x", u"digiKaksoispisteTyhjaIso2x"},
    {u"digi0isoK2x", u"digi0isoK2x"},
    {u"digi1isoK2x", u"digi1isoK2x"},
    {u"digi2isoK2x", u"digi2isoK2x"},
    {u"digi3isoK2x", u"digi3isoK2x"},
    {u"digi4isoK2x", u"digi4isoK2x"},
    {u"digi5isoK2x", u"digi5isoK2x"},
    {u"digi6isoK2x", u"digi6isoK2x"},
    {u"digi7isoK2x", u"digi7isoK2x"},
    {u"digi8isoK2x", u"digi8isoK2x"},
    {u"digi9isoK2x", u"digi9isoK2x"},
    {u"digiTyhjaIsoK2x", u"digiTyhjaIsoK2x"},
    {u"digiKaksoispisteIsoK2x", u"digiKaksoispisteIsoK2x"},
    {u"digiKaksoispisteTyhjaIsoK2x", u"digiKaksoispisteTyhjaIsoK2x"},
    {u"digi0pieni2x", u"digi0pieni2x"},
    {u"digi1pieni2x", u"digi1pieni2x"},
    {u"digi2pieni2x", u"digi2pieni2x"},
    {u"digi3pieni2x", u"digi3pieni2x"},
    {u"digi4pieni2x", u"digi4pieni2x"},
    {u"digi5pieni2x", u"digi5pieni2x"},
    {u"digi6pieni2x", u"digi6pieni2x"},
    {u"digi7pieni2x", u"digi7pieni2x"},
    {u"digi8pieni2x", u"digi8pieni2x"},
    {u"digi9pieni2x", u"digi9pieni2x"},
    {u"digiTyhjaPieni2x", u"digiTyhjaPieni2x"},
    {u"digi0pieniK2x", u"digi0pieniK2x"},
    {u"digi1pieniK2x", u"digi1pieniK2x"},
    {u"digi2pieniK2x", u"digi2pieniK2x"},
    {u"digi3pieniK2x", u"digi3pieniK2x"},
    {u"digi4pieniK2x", u"digi4pieniK2x"},
    {u"digi5pieniK2x", u"digi5pieniK2x"},
    {u"digi6pieniK2x", u"digi6pieniK2x"},
    {u"digi7pieniK2x", u"digi7pieniK2x"},
    {u"digi8pieniK2x", u"digi8pieniK2x"},
    {u"digi9pieniK2x", u"digi9pieniK2x"},
    {u"digiTyhjaPieniK2x", u"digiTyhjaPieniK2x"},
    {u"isotausta", u"isotausta"},
    {u"isoMustaTausta", u"isoMustaTausta"},
    {u"pienitausta", u"pienitausta"},
    {u"pieniMustaTausta", u"pieniMustaTausta"},
    {u"isopohjaH", u"isopohjaH"},
    {u"pienipohjaH", u"pienipohjaH"},
    {u"painikeAloita2x", u"painikeAloita2x"},
    {u"painikeJatka2x", u"painikeJatka2x"},
    {u"painikeKeskeyta2x", u"painikeKeskeyta2x"},
    {u"painikeStop2x", u"painikeStop2x"},
    {u"painike02x", u"painike02x"},
    {u"painikeZidoziv2x", u"painikeZidoziv2x"},
    {u"painikeMunakello2x", u"painikeMunakello2x"},
    {u"lokitallennus2x", u"lokitallennus2x"},
    {u"lokitallennusaktiivi2x", u"lokitallennusaktiivi2x"},
    {u"kaiutin2x", u"kaiutin2x"},
    {u"kaiutinKelta2x", u"kaiutinKelta2x"},
    {u"AboutKuva", u"AboutKuva"},
    {u"StaattinenPikkuLippu", u"StaattinenPikkuLippu"},
    {u"Vuosikellotaulu", u"Vuosikellotaulu"},
    {u"Kroppaus", u"Kroppaus"},
};

// Everything that changes at run time. Nothing here is locked; the worker started by prefetch
// stays away from it and hands its images back through a future.
struct State {
    // Finished pixmaps by picture name, not by resource name. Placeholders are never put here, so
    // a missing picture is looked for again on the next load.
    QHash<QString, QPixmap> cache;
    // Picture names already reported as missing, so that a widget repainting often logs each one
    // once and not on every paint.
    QSet<QString> warned;
    // When set, it replaces the built-in drawings for every load, and prefetch does nothing.
    Source source;
    // Pictures being drawn ahead, by resource name.
    QHash<QString, std::shared_future<QHash<QString, QImage>>> ahead;
};

// The one shared State, created on first use, so it does not depend on the order in which static
// objects of different source files are initialised.
State &state()
{
    static State s;
    return s;
}

// A grey box with a cross: shows where a picture is missing without stopping anything.
QPixmap placeholder()
{
    // The box runs from 2 to 30 on a 32 unit canvas. Half of the 1.5 wide outline falls outside
    // it, reaching 30.75, so the line is not clipped at the edge.
    QImage image = art::blank(QSizeF(32, 32));
    QPainter g(&image);
    art::prepare(g);
    g.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
    g.setBrush(QColor(0xE0, 0xE0, 0xE0));
    g.drawRect(QRectF(2, 2, 28, 28));
    g.drawLine(QPointF(6, 6), QPointF(26, 26));
    g.drawLine(QPointF(26, 6), QPointF(6, 26));
    // The painter must let go of the image before the image is read for the pixmap.
    g.end();
    return QPixmap::fromImage(image);
}

using Drawing = std::function<QImage()>;

// Adds the pictures that come from the icon theme. The picture names serve directly as keys, which
// works because the table gives these pictures a resource name equal to their name; a name whose
// two columns differed would never be found here.
void addThemeIcons(QHash<QString, Drawing> &d)
{
    // The memo, series-timer and calendar toolbars: the light theme for the plain picture, the
    // dark theme for its twin.
    struct Twin {
        QStringView plain;
        QStringView dark;
        // Theme icon name. Several pictures may use the same icon, as edit-clear-all does for
        // TyhjennaKentat and SAtyhjenna2x; only the picture names have to be unique, since a
        // second insert under one key replaces the first.
        QStringView icon;
    };
    // Both names are spelled out because no single rule gives the dark one: some add a V at the
    // end, others put DM in front, and zidoziv52x is paired with DMsekkari52x.
    static constexpr Twin twins[] = {
        {u"Poistarivi", u"PoistariviV", u"edit-table-delete-row"},
        {u"TyhjennaKentat", u"TyhjennaKentatV", u"edit-clear-all"},
        {u"VaihdaNakymaa", u"VaihdaNakymaaV", u"view-split-left-right"},
        {u"HakuYhdelta", u"HakuYhdeltaV", u"edit-find"},
        {u"valinnastaOtsikoksi", u"valinnastaOtsikoksiV", u"insert-text-frame"},
        {u"valinnastaInfotekstiksi", u"valinnastaInfotekstiksiV", u"text-flow-into-frame"},
        {u"SAaloita2x", u"SAaloita2xV", u"media-playback-start"},
        {u"SAavaa2x", u"SAavaa2xV", u"document-open"},
        {u"SAjatka2x", u"SAjatka2xV", u"media-seek-forward"},
        {u"SAkeskeyta2x", u"SAkeskeyta2xV", u"media-playback-pause"},
        {u"SAlopeta2x", u"SAlopeta2xV", u"media-playback-stop"},
        {u"SAtallenna2x", u"SAtallenna2xV", u"document-save"},
        {u"SAajannaytto2x", u"SAajannaytto2xV", u"view-fullscreen"},
        {u"SAtyhjenna2x", u"SAtyhjenna2xV", u"edit-clear-all"},
        {u"isoKuukausi2x", u"DMisoKuukausi2x", u"view-calendar-month"},
        {u"isoKuukausiEteen52x", u"DMisoKuukausiEteen52x", u"go-next-skip"},
        {u"isoKuukausiTaakse52x", u"DMisoKuukausiTaakse52x", u"go-previous-skip"},
        {u"isoViikko2x", u"DMisoViikko2x", u"view-calendar-week"},
        {u"isoViikkoEteen52x", u"DMisoViikkoEteen52x", u"go-next"},
        {u"isoViikkoTaakse52x", u"DMisoViikkoTaakse52x", u"go-previous"},
        {u"kketeen52x", u"DMkketeen52x", u"go-last-view"},
        {u"kktaakse52x", u"DMkktaakse52x", u"go-first-view"},
        {u"zidoziv52x", u"DMsekkari52x", u"chronometer"},
        {u"tamapaiva52x", u"DMtamapaiva52x", u"go-jump-today"},
        {u"tehtavalista52x", u"DMtehtavalista52x", u"view-task"},
        {u"vaihdapaivyriin52x", u"DMvaihdapaivyriin52x", u"view-calendar-agenda"},
        {u"vaihdaviikkokaleen52x", u"DMvaihdaviikkokaleen52x", u"view-calendar-week"},
        {u"MuistionToolbarPainike22x", u"DMMuistionToolbarPainike22x", u"view-pim-notes"},
    };
    // The closures keep only the icon name, and the icon is fetched when the picture is drawn, not
    // while this map is built. Once drawn, a picture stays in the cache as it is until setSource
    // empties it.
    for (const Twin &t : twins) {
        const QString icon = t.icon.toString();
        d.insert(t.plain.toString(), [icon] {
            return art::themeIcon(icon, false);
        });
        d.insert(t.dark.toString(), [icon] {
            return art::themeIcon(icon, true);
        });
    }
    // Pictures without a twin serve both appearances: coloured icons, or a mid blue that
    // shows on light and dark backgrounds alike.
    struct Single {
        QStringView name;
        QStringView icon;
        // True for the icons that get the mid blue, false for those asked for without a colour of
        // their own.
        bool recolour;
    };
    static constexpr Single singles[] = {
        {u"VieKalenteriin2x", u"resource-calendar-insert", true},
        {u"yleissaadot42x", u"systemsettings", false},
        {u"tapahtumasaadotpainikekuva42x", u"korganizer", false},
        {u"varisaadotpainikekuva42x", u"preferences-desktop-color", false},
        {u"zidoziv42x", u"ktimer", false},
        {u"tehtavalista42x", u"korg-todo", false},
        {u"muistio22x", u"knotes", false},
        {u"Siirto_iCaliin42x", u"text-calendar", false},
        {u"TyopoydanTausta2x", u"preferences-desktop-wallpaper", false},
        {u"paivittaisaikataulu42x", u"view-calendar-timeline", true},
        {u"poistapaivanmerkinnat42x", u"edit-delete", true},
        {u"poistavanhatmerkinnat42x", u"edit-clear-history", true},
        {u"PaivaTaakse2x", u"go-previous", true},
        {u"PaivaEteen2x", u"go-next", true},
        {u"Kroppaus", u"transform-crop", true},
    };
    const QColor bothAppearances(0x29, 0x80, 0xB9);
    for (const Single &s : singles) {
        const QString icon = s.icon.toString();
        // A default QColor is invalid, which is how the call below tells "no colour given" from a
        // real colour such as black.
        const QColor colour = s.recolour ? bothAppearances : QColor();
        d.insert(s.name.toString(), [icon, colour] {
            return art::themeIcon(icon, false, colour);
        });
    }
}

// Maps each resource name to the function that draws it. Building the map draws nothing; a picture
// costs time only when its function is called.
const QHash<QString, Drawing> &drawings()
{
    // Filled once by the lambda and constant afterwards. The language guarantees that a static
    // local is initialised by one thread only, and reading a constant QHash from several threads
    // is allowed, so the GUI thread and the prefetch worker can share it. Changing the map after
    // this point would break that.
    static const QHash<QString, Drawing> d = [] {
        QHash<QString, Drawing> d;
        using namespace art;
        d.insert(u"orveliaTyhjaAurinkoPohja2.png"_s, &datePage);
        // Keys must match the resource column of the table to the letter, including "@2x.png"
        // here. The same mask drawing is registered again below for the other mask picture.
        d.insert(u"orveliaTyhjaAurinkoMaski@2x.png"_s, &sunMask);
        d.insert(u"orveliaDockIkoniSilmatAuki5.png"_s, [] {
            return sunFace(Eyes::Open);
        });
        d.insert(u"orveliaDockIkoniSilmatPuoliauki5.png"_s, [] {
            return sunFace(Eyes::HalfOpen);
        });
        d.insert(u"orveliaDockIkoniSilmatKiinni5.png"_s, [] {
            return sunFace(Eyes::Closed);
        });
        d.insert(u"orveliaDockIkoniSilmatMaski4.png"_s, &sunMask);

        // Faces: grey numbers, m black, v white; and the face's preview in the clock settings.
        struct Design {
            QStringView name;
            // Written out in full, as the preview names do not follow from the face names:
            // AraBernard faces have an A in the preview name and Roomalaiset faces a B.
            QStringView preview;
            Numerals numerals;
        };
        static constexpr Design designs[] = {
            {u"KellotauluAraBernard12", u"Painikekuvat_taulu_A12_128", Numerals::Arabic12},
            {u"KellotauluAraBernard6", u"Painikekuvat_taulu_A6_128", Numerals::Arabic6},
            {u"KellotauluAraBernard4", u"Painikekuvat_taulu_A4_128", Numerals::Arabic4},
            {u"KellotauluRoomalaiset12", u"Painikekuvat_taulu_B12_128", Numerals::Roman12},
            {u"KellotauluRoomalaiset4", u"Painikekuvat_taulu_B4_128", Numerals::Roman4},
        };
        const QColor grey(0x8A, 0x8A, 0x8A);
        const QColor black(0x16, 0x16, 0x16);
        const QColor white(0xF7, 0xF7, 0xF7);
        // Each row yields four pictures. The first one gives KellotauluAraBernard12 in grey,
        // KellotauluAraBernard12m in black, KellotauluAraBernard12v in white and the preview
        // Painikekuvat_taulu_A12_128. A new row therefore needs four entries in the table and four
        // accessors.
        for (const Design &design : designs) {
            const Numerals n = design.numerals;
            d.insert(design.name.toString(), [n, grey] {
                return clockFace(n, grey);
            });
            d.insert(design.name.toString() + u"m"_s, [n, black] {
                return clockFace(n, black);
            });
            d.insert(design.name.toString() + u"v"_s, [n, white] {
                return clockFace(n, white);
            });
            d.insert(design.preview.toString(), [n] {
                return facePreview(n);
            });
        }
        // The hands and their previews share these colours, so changing one here keeps the choice
        // shown in the settings equal to the hand on the clock.
        const QColor handBlack(0x1C, 0x1C, 0x1C);
        const QColor handGrey(0x85, 0x85, 0x85);
        const QColor blue(0x15, 0x65, 0xC0);
        const QColor red(0xD3, 0x2F, 0x2F);
        struct HandPicture {
            QStringView name;
            Hand hand;
            QColor colour;
        };
        const HandPicture hands[] = {
            {u"MinuuttiviisariMusta", Hand::Minute, handBlack},
            {u"MinuuttiviisariHarmaa", Hand::Minute, handGrey},
            {u"TuntiviisariMusta", Hand::Hour, handBlack},
            {u"TuntiviisariHarmaa", Hand::Hour, handGrey},
            {u"SekuntiviisariSininen", Hand::Second, blue},
            {u"SekuntiviisariPunainen", Hand::Second, red},
            {u"SekuntiviisariHa", Hand::Second, QColor(0xA0, 0xA8, 0xB0)},
        };
        // Hand and colour are copied into the closure because it outlives the array, which is gone
        // when the map has been built. A captured reference would dangle by the time the picture
        // is drawn.
        for (const HandPicture &h : hands) {
            const Hand hand = h.hand;
            const QColor colour = h.colour;
            d.insert(h.name.toString(), [hand, colour] {
                return clockHand(hand, colour);
            });
        }
        // The previews of the hand choices in the clock settings.
        struct HandPreview {
            QStringView name;
            // A plain function pointer, as the rows use two different drawing functions that take
            // the same single colour.
            QImage (*draw)(const QColor &);
            QColor colour;
        };
        const HandPreview previews[] = {
            {u"Painikekuvat_viisarit_musta_128", &handsPreview, handBlack},
            {u"Painikekuvat_viisarit_harmaa_128", &handsPreview, handGrey},
            {u"Painikekuvat_viisarit_sekuntiSi_128", &secondHandPreview, blue},
            {u"Painikekuvat_viisarit_sekuntiPu_128", &secondHandPreview, red},
        };
        for (const HandPreview &p : previews) {
            const auto draw = p.draw;
            const QColor colour = p.colour;
            d.insert(p.name.toString(), [draw, colour] {
                return draw(colour);
            });
        }
        d.insert(u"aurinkokuva"_s, &sunPicture);
        d.insert(u"KellotaulunKiilto"_s, &caseGloss);

        for (int frame = 0; frame < 11; ++frame) {
            // Frames count from 0 but the names from 1, padded with a zero to two digits: frame 0
            // becomes li01Alfa22x and frame 10 becomes li11Alfa22x. Without the padding the first
            // nine keys would not match the table.
            d.insert(u"li%1Alfa22x"_s.arg(frame + 1, 2, 10, QChar(u'0')), [frame] {
                return flagFrame(frame);
            });
        }
        d.insert(u"StaattinenPikkuLippu"_s, &smallFlag);

        // Runs once for the plain set and once for the yellow one, making 24 pictures each time:
        // ten digits in two sizes, an empty digit in two sizes and two colon pictures. The colon
        // exists in the large size only.
        for (bool yellow : {false, true}) {
            // The yellow set has a K just before the 2x ending. With value 3 the keys are
            // digi3iso2x and digi3pieni2x in the plain set, digi3isoK2x and digi3pieniK2x in the
            // yellow one.
            const QString k = yellow ? u"K"_s : QString();
            for (int value = 0; value < 10; ++value) {
                // Capturing by value matters here: the loop variables are gone long before the
                // digit is drawn.
                d.insert(u"digi"_s + QString::number(value) + u"iso"_s + k + u"2x"_s, [=] {
                    return digit(value, true, yellow);
                });
                d.insert(u"digi"_s + QString::number(value) + u"pieni"_s + k + u"2x"_s, [=] {
                    return digit(value, false, yellow);
                });
            }
            // The value -1 lies outside the digits 0 to 9 and stands for the position that shows
            // no digit.
            d.insert(u"digiTyhjaIso"_s + k + u"2x"_s, [=] {
                return digit(-1, true, yellow);
            });
            d.insert(u"digiTyhjaPieni"_s + k + u"2x"_s, [=] {
                return digit(-1, false, yellow);
            });
            // The first argument tells the two colon pictures apart: true for the colon itself,
            // false for its empty (Tyhja) counterpart.
            d.insert(u"digiKaksoispisteIso"_s + k + u"2x"_s, [=] {
                return colon(true, yellow);
            });
            d.insert(u"digiKaksoispisteTyhjaIso"_s + k + u"2x"_s, [=] {
                return colon(false, yellow);
            });
        }
        // In these four the first flag follows the size, true for iso and false for pieni, and the
        // second is true for the Musta variants.
        d.insert(u"isotausta"_s, [] {
            return displayBackground(true, false);
        });
        d.insert(u"isoMustaTausta"_s, [] {
            return displayBackground(true, true);
        });
        d.insert(u"pienitausta"_s, [] {
            return displayBackground(false, false);
        });
        d.insert(u"pieniMustaTausta"_s, [] {
            return displayBackground(false, true);
        });
        d.insert(u"isopohjaH"_s, [] {
            return backdrop(true);
        });
        d.insert(u"pienipohjaH"_s, [] {
            return backdrop(false);
        });
        struct Face {
            QStringView name;
            Button button;
        };
        static constexpr Face buttons[] = {
            {u"painikeAloita2x", Button::Start},
            {u"painikeJatka2x", Button::Resume},
            {u"painikeKeskeyta2x", Button::Interrupt},
            {u"painikeStop2x", Button::Stop},
            {u"painike02x", Button::Reset},
            {u"painikeZidoziv2x", Button::Stopwatch},
            {u"painikeMunakello2x", Button::EggTimer},
            {u"lokitallennus2x", Button::Log},
            {u"lokitallennusaktiivi2x", Button::LogActive},
            {u"kaiutin2x", Button::Speaker},
            {u"kaiutinKelta2x", Button::SpeakerOn},
        };
        // Only the enum value is kept for drawing; the name serves just as the key.
        for (const Face &f : buttons) {
            const Button b = f.button;
            d.insert(f.name.toString(), [b] {
                return stopwatchButton(b);
            });
        }
        d.insert(u"AboutKuva"_s, &aboutPicture);
        d.insert(u"Vuosikellotaulu"_s, &yearDial);
        addThemeIcons(d);
        return d;
    }();
    return d;
}

// The common path behind named() and all the accessors. It tries the cache, then a batch drawn
// ahead, then the installed source or the built-in drawing. The caller gets a usable pixmap in
// every one of these cases, because a null result is exchanged for the placeholder.
QPixmap load(QStringView name)
{
    State &s = state();
    const QString key = name.toString();
    // A hit ends here, so the linear search through the table is paid only for pictures not yet
    // cached.
    if (const auto it = s.cache.constFind(key); it != s.cache.constEnd()) {
        return *it;
    }
    // Empty for a name that is not in the table. Such a name matches no batch and skips the source
    // as well, so it goes straight to the warning and the placeholder.
    const QString resource = resourceName(name);
    QPixmap picture;
    if (const auto ahead = s.ahead.constFind(resource); ahead != s.ahead.cend()) {
        // Waits until the whole batch is finished, not just this picture, as all its images arrive
        // in one hash. The image is taken out before the entry is erased, since the entry may hold
        // the last reference to that hash.
        const QImage image = ahead->get().value(resource);
        // The pixmap cache takes over from here. The batch's images are released once the last of
        // its entries has been collected or dropped.
        s.ahead.erase(ahead);
        picture = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    } else if (!resource.isEmpty()) {
        // An installed source is the only one asked: if it returns a null pixmap, the built-in
        // drawing is not tried and the placeholder appears.
        picture = s.source ? s.source(resource) : openFromApp(resource);
    }
    if (picture.isNull()) {
        if (!s.warned.contains(key)) {
            s.warned.insert(key);
            qCWarning(lcPictures) << "No picture" << key;
        }
        // Returned without being cached, so the next load tries again and picks up the picture if
        // the source can supply it by then.
        return placeholder();
    }
    s.cache.insert(key, picture);
    return picture;
}
} // namespace

// For callers that have the name as a string at run time. An unknown name gives the placeholder
// and one logged warning, not an error.
QPixmap named(QStringView name)
{
    return load(name);
}

// Starts drawing the given pictures on another thread and returns without waiting. The images are
// turned into pixmaps later, in load, because a QPixmap belongs to the GUI thread.
void prefetch(const QStringList &names)
{
    State &s = state();
    // A batch holds built-in drawings, and load looks at batches before it asks the source, so
    // drawing ahead now would hide the source's own pictures.
    if (s.source) {
        return;
    }
    QStringList resources;
    for (const QString &name : names) {
        const QString resource = resourceName(name);
        if (!resource.isEmpty() && !s.cache.contains(name) && !s.ahead.contains(resource) && drawings().contains(resource)) {
            resources.append(resource);
        }
    }
    // Saves starting a thread when there is nothing to draw, for instance on a second call with
    // the same names.
    if (resources.isEmpty()) {
        return;
    }
    // The drawings paint on images only (no pixmaps, no widgets), which any thread may do.
    const auto drawn = std::async(std::launch::async, [resources] {
        QHash<QString, QImage> images;
        for (const QString &resource : resources) {
            // The call is valid because only resources with a drawing passed the filter above. For
            // an unknown key value() would return an empty function, and calling that throws.
            images.insert(resource, drawings().value(resource)());
        }
        return images;
    }).share();
    // Every resource of the batch points to the same shared future, so load can find the batch
    // through any of them. A resource listed twice just replaces its own entry with an equal one.
    for (const QString &resource : resources) {
        s.ahead.insert(resource, drawn);
    }
}

// The picture names in table order, built on the first call. The reference stays valid until the
// program ends.
const QStringList &names()
{
    static const QStringList list = [] {
        QStringList l;
        for (const Entry &e : table) {
            l.append(e.name.toString());
        }
        return l;
    }();
    return list;
}

// Compares the name exactly, including case, and returns the first match. An empty result means
// the name is unknown, and both load and prefetch rely on that.
QString resourceName(QStringView name)
{
    for (const Entry &e : table) {
        if (e.name == name) {
            return e.resource.toString();
        }
    }
    return {};
}

// Draws the picture anew on each call, without consulting the cache, the batches or the installed
// source. It takes a resource name, not a picture name, and returns a null pixmap if there is no
// drawing for it or the drawing gives no image.
QPixmap openFromApp(const QString &resource)
{
    const auto &d = drawings();
    const auto it = d.constFind(resource);
    if (it == d.constEnd()) {
        return {};
    }
    const QImage image = (*it)();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// Replaces where pictures come from; an empty Source brings back the built-in drawings. Pixmaps
// already handed out stay as they are, so whoever shows them has to fetch them again to see the
// change.
void setSource(Source source)
{
    State &s = state();
    s.source = std::move(source);
    // Without this, names loaded earlier would go on returning pictures from the previous source.
    s.cache.clear();
    // A picture missing from the new source is worth a fresh warning even if the old one lacked it
    // too.
    s.warned.clear();
    // Images drawn ahead come from the built-in drawings and would otherwise be used before the
    // new source. Dropping the last reference to a batch that is still running blocks until it is
    // done, as futures from std::async do, so this line can take as long as the rest of that
    // batch.
    s.ahead.clear();
}

// Judges by the window background of the current palette, so the answer follows palette changes
// and should be asked again rather than stored.
bool isDarkMode()
{
    // Lightness runs from 0 to 255 and is the mean of the largest and smallest colour channel. A
    // background of 42, 46, 50 gives 46 and counts as dark; white gives 255, and a grey of exactly
    // 128 counts as light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

// One accessor per picture, reading the picture of its own name.
#define PICTURE(name)                                                                                                                                          \
    QPixmap name()                                                                                                                                             \
    {                                                                                                                                                          \
        return load(u"" #name);                                                                                                                                \
    }

// Joining u"" with the stringised name gives one UTF-16 literal, so each function looks up exactly
// its own identifier. The compiler does not check that the name is in the table: a picture needs
// its table entry, its drawing under the resource name and its line here, all spelled alike, or
// the accessor returns the placeholder.
PICTURE(orveliaTyhjaAurinkoPohja2)
PICTURE(orveliaTyhjaAurinkoMaski)
PICTURE(orveliaDockIkoniSilmatAuki5)
PICTURE(orveliaDockIkoniSilmatPuoliauki5)
PICTURE(orveliaDockIkoniSilmatKiinni5)
PICTURE(orveliaDockIkoniSilmatMaski4)
PICTURE(KellotauluAraBernard12)
PICTURE(KellotauluAraBernard6)
PICTURE(KellotauluAraBernard4)
PICTURE(KellotauluRoomalaiset12)
PICTURE(KellotauluRoomalaiset4)
PICTURE(KellotauluAraBernard12m)
PICTURE(KellotauluAraBernard6m)
PICTURE(KellotauluAraBernard4m)
PICTURE(KellotauluRoomalaiset12m)
PICTURE(KellotauluRoomalaiset4m)
PICTURE(KellotauluAraBernard12v)
PICTURE(KellotauluAraBernard6v)
PICTURE(KellotauluAraBernard4v)
PICTURE(KellotauluRoomalaiset12v)
PICTURE(KellotauluRoomalaiset4v)
PICTURE(MinuuttiviisariMusta)
PICTURE(MinuuttiviisariHarmaa)
PICTURE(TuntiviisariMusta)
PICTURE(TuntiviisariHarmaa)
PICTURE(SekuntiviisariSininen)
PICTURE(SekuntiviisariPunainen)
PICTURE(SekuntiviisariHa)
PICTURE(aurinkokuva)
PICTURE(KellotaulunKiilto)
PICTURE(Painikekuvat_taulu_A4_128)
PICTURE(Painikekuvat_taulu_A6_128)
PICTURE(Painikekuvat_taulu_A12_128)
PICTURE(Painikekuvat_taulu_B4_128)
PICTURE(Painikekuvat_taulu_B12_128)
PICTURE(Painikekuvat_viisarit_harmaa_128)
PICTURE(Painikekuvat_viisarit_musta_128)
PICTURE(Painikekuvat_viisarit_sekuntiPu_128)
PICTURE(Painikekuvat_viisarit_sekuntiSi_128)
PICTURE(li01Alfa22x)
PICTURE(li02Alfa22x)
PICTURE(li03Alfa22x)
PICTURE(li04Alfa22x)
PICTURE(li05Alfa22x)
PICTURE(li06Alfa22x)
PICTURE(li07Alfa22x)
PICTURE(li08Alfa22x)
PICTURE(li09Alfa22x)
PICTURE(li10Alfa22x)
PICTURE(li11Alfa22x)
PICTURE(Poistarivi)
PICTURE(PoistariviV)
PICTURE(TyhjennaKentat)
PICTURE(TyhjennaKentatV)
PICTURE(VaihdaNakymaa)
PICTURE(VaihdaNakymaaV)
PICTURE(HakuYhdelta)
PICTURE(HakuYhdeltaV)
PICTURE(valinnastaOtsikoksi)
PICTURE(valinnastaOtsikoksiV)
PICTURE(valinnastaInfotekstiksi)
PICTURE(valinnastaInfotekstiksiV)
PICTURE(VieKalenteriin2x)
PICTURE(SAaloita2x)
PICTURE(SAaloita2xV)
PICTURE(SAavaa2x)
PICTURE(SAavaa2xV)
PICTURE(SAjatka2x)
PICTURE(SAjatka2xV)
PICTURE(SAkeskeyta2x)
PICTURE(SAkeskeyta2xV)
PICTURE(SAlopeta2x)
PICTURE(SAlopeta2xV)
PICTURE(SAtallenna2x)
PICTURE(SAtallenna2xV)
PICTURE(SAajannaytto2x)
PICTURE(SAajannaytto2xV)
PICTURE(SAtyhjenna2x)
PICTURE(SAtyhjenna2xV)
PICTURE(isoKuukausi2x)
PICTURE(DMisoKuukausi2x)
PICTURE(isoKuukausiEteen52x)
PICTURE(DMisoKuukausiEteen52x)
PICTURE(isoKuukausiTaakse52x)
PICTURE(DMisoKuukausiTaakse52x)
PICTURE(isoViikko2x)
PICTURE(DMisoViikko2x)
PICTURE(isoViikkoEteen52x)
PICTURE(DMisoViikkoEteen52x)
PICTURE(isoViikkoTaakse52x)
PICTURE(DMisoViikkoTaakse52x)
PICTURE(kketeen52x)
PICTURE(DMkketeen52x)
PICTURE(kktaakse52x)
PICTURE(DMkktaakse52x)
PICTURE(zidoziv52x)
PICTURE(DMsekkari52x)
PICTURE(tamapaiva52x)
PICTURE(DMtamapaiva52x)
PICTURE(tehtavalista52x)
PICTURE(DMtehtavalista52x)
PICTURE(vaihdapaivyriin52x)
PICTURE(DMvaihdapaivyriin52x)
PICTURE(vaihdaviikkokaleen52x)
PICTURE(DMvaihdaviikkokaleen52x)
PICTURE(MuistionToolbarPainike22x)
PICTURE(DMMuistionToolbarPainike22x)
PICTURE(yleissaadot42x)
PICTURE(tapahtumasaadotpainikekuva42x)
PICTURE(varisaadotpainikekuva42x)
PICTURE(zidoziv42x)
PICTURE(tehtavalista42x)
PICTURE(muistio22x)
PICTURE(Siirto_iCaliin42x)
PICTURE(TyopoydanTausta2x)
PICTURE(paivittaisaikataulu42x)
PICTURE(poistapaivanmerkinnat42x)
PICTURE(poistavanhatmerkinnat42x)
PICTURE(PaivaTaakse2x)
PICTURE(PaivaEteen2x)
PICTURE(digi0iso2x)
PICTURE(digi1iso2x)
PICTURE(digi2iso2x)
PICTURE(digi3iso2x)
PICTURE(digi4iso2x)
PICTURE(digi5iso2x)
PICTURE(digi6iso2x)
PICTURE(digi7iso2x)
PICTURE(digi8iso2x)
PICTURE(digi9iso2x)
PICTURE(digiTyhjaIso2x)
PICTURE(digiKaksoispisteIso2x)
PICTURE(digiKaksoispisteTyhjaIso2x)
PICTURE(digi0isoK2x)
PICTURE(digi1isoK2x)
PICTURE(digi2isoK2x)
PICTURE(digi3isoK2x)
PICTURE(digi4isoK2x)
PICTURE(digi5isoK2x)
PICTURE(digi6isoK2x)
PICTURE(digi7isoK2x)
PICTURE(digi8isoK2x)
PICTURE(digi9isoK2x)
PICTURE(digiTyhjaIsoK2x)
PICTURE(digiKaksoispisteIsoK2x)
PICTURE(digiKaksoispisteTyhjaIsoK2x)
PICTURE(digi0pieni2x)
PICTURE(digi1pieni2x)
PICTURE(digi2pieni2x)
PICTURE(digi3pieni2x)
PICTURE(digi4pieni2x)
PICTURE(digi5pieni2x)
PICTURE(digi6pieni2x)
PICTURE(digi7pieni2x)
PICTURE(digi8pieni2x)
PICTURE(digi9pieni2x)
PICTURE(digiTyhjaPieni2x)
PICTURE(digi0pieniK2x)
PICTURE(digi1pieniK2x)
PICTURE(digi2pieniK2x)
PICTURE(digi3pieniK2x)
PICTURE(digi4pieniK2x)
PICTURE(digi5pieniK2x)
PICTURE(digi6pieniK2x)
PICTURE(digi7pieniK2x)
PICTURE(digi8pieniK2x)
PICTURE(digi9pieniK2x)
PICTURE(digiTyhjaPieniK2x)
PICTURE(isotausta)
PICTURE(isoMustaTausta)
PICTURE(pienitausta)
PICTURE(pieniMustaTausta)
PICTURE(isopohjaH)
PICTURE(pienipohjaH)
PICTURE(painikeAloita2x)
PICTURE(painikeJatka2x)
PICTURE(painikeKeskeyta2x)
PICTURE(painikeStop2x)
PICTURE(painike02x)
PICTURE(painikeZidoziv2x)
PICTURE(painikeMunakello2x)
PICTURE(lokitallennus2x)
PICTURE(lokitallennusaktiivi2x)
PICTURE(kaiutin2x)
PICTURE(kaiutinKelta2x)
PICTURE(AboutKuva)
PICTURE(StaattinenPikkuLippu)
PICTURE(Vuosikellotaulu)
PICTURE(Kroppaus)

#undef PICTURE

} // namespace pictures
