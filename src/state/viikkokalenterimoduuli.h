#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

#include <array>
#include <functional>

namespace prefs
{

// The program-wide state of the calendar views that the preferences keep: the 33 colours with
// which the calendar views, the stopwatch, the info banner and the printable calendars are drawn,
// one size value, and the lists that the start-up fills for the day-entry window, the settings
// window and the month pick lists. App::viikkokalenteri holds the one instance.
//
// A colour member is both the setting's read and its write: storing one repaints nothing; whoever
// changes a colour while windows are open asks them to apply their colours again.
struct ViikkokalenteriModuuli {
    // The defaults, the same on every run, whatever the system's appearance.
    QColor gvari_erapaiva {198, 102, 220}; // due-date mark of the scalable month canvases
    QColor gvari_kestopaivat {255, 255, 50}; // days covered by duration entries
    QColor gvari_merkitytPaivat {255, 180, 180}; // days with events
    QColor gvari_tamanvari {150, 205, 180}; // today in the scalable month canvases
    QColor gvari_kuluvaViikkokalenteripohja {170, 225, 200}; // day information canvas of today
    QColor gvari_muutViikkokalenteripohjat {229, 229, 229}; // day information canvases of other days
    QColor gvari_viikkonumeropohja {170, 225, 200}; // background of the current week number
    QColor gvari_kuluvaViikkonumeroTeksti {0, 0, 0}; // text of the current week number
    QColor gvari_tapahtumakentatPohja {229, 229, 229}; // event fields of the hour-grid canvas
    QColor gvari_teksti_normaali {0, 0, 0}; // weekday text in the week calendar
    QColor gvari_teksti_lauantai {30, 15, 250}; // Saturday text in the week calendar
    QColor gvari_teksti_pyha {255, 15, 10}; // Sunday and holiday text in the week calendar
    QColor gvari_teksti_normaaliP {0, 0, 0}; // weekday date text of the day information canvases
    QColor gvari_teksti_lauantaiP {30, 15, 250}; // Saturday date text of the day information canvases
    QColor gvari_teksti_pyhaP {255, 15, 10}; // Sunday and holiday date text of the day information canvases
    QColor gvari_lista_pohjaP {229, 229, 229}; // day cells of the planner's month calendar
    QColor gvari_lista_pohjaV {229, 229, 229}; // day cells of the week calendar's small month calendars
    QColor gvari_palettiIkkuna_pohja {255, 255, 255}; // tool palette
    QColor gvari_paivyri_pohja {229, 229, 229}; // planner window background
    QColor gvari_selain_pohja {229, 229, 229}; // week calendar window background
    QColor gvari_zidoziv_pohja {255, 255, 255}; // stopwatch window background
    QColor gvari_teksti_infoteksti {0, 0, 0}; // info banner text
    QColor gvari_vk_kkp_vkpt {229, 229, 229}; // weekday row of the small month calendars
    QColor gvari_vk_kkp_vknrt {229, 229, 229}; // week-number column of the small month calendars
    QColor gvari_pv_kk0_vkpt {229, 229, 229}; // weekday row of the planner's month calendar
    QColor gvari_pv_kk0_vknrt {229, 229, 229}; // week-number column of the planner's month calendar
    QColor gvari_vk_kki_phj {229, 229, 229}; // day cells of the big month page
    QColor gvari_vk_kki_vkpt {229, 229, 229}; // weekday row of the big month page
    QColor gvari_vk_kki_vknrt {229, 229, 229}; // week-number column of the big month page
    QColor gvari_pohja_infoteksti {229, 229, 229}; // info banner background
    QColor gvari_skaalautuvanKalenterin_linjavari {0, 0, 0}; // lines between the days of the big month page
    QColor gvari_tapahtumakalenteri_linjavari {188, 188, 188}; // thin lines of the hour grids and day canvases
    QColor gvari_Vuosikale_Pohjavari {255, 255, 255}; // printable year and wall calendars

    // A size-conversion amount that only the preferences read and write.
    qint64 gkokoMuunnosMaara = 0;

    // Filled once at start-up (laita_oletusvariasetukset): the day-entry window's six toolbar
    // pictures (64 x 64) and help texts, the settings window's eight page-button help texts, and the
    // month names with "Kuukaudet" at index 0 so that month n sits at index n.
    std::array<QImage, 6> paivittaiset_toolbar_ikonit;
    QStringList paivittaiset_toolbar_ohjeet;
    QStringList asetus_toolbar_ohjeet;
    QStringList g_kuukaudennimet;
};

// The day-entry window's six toolbar buttons: the picture's name and the help text's key.
struct PaivittainenPainike {
    QStringView kuva;
    QStringView ohje;
};
inline constexpr std::array<PaivittainenPainike, 6> paivittaisetPainikkeet = {{
    {u"tapahtumasaadotpainikekuva42x", u"globaalitTermit.Viestit"},
    {u"paivittaisaikataulu42x", u"globaalitTermit.Aikataulumerkinnat"},
    {u"poistapaivanmerkinnat42x", u"globaalitTermit.Poista_taman_paivan_merk"},
    {u"poistavanhatmerkinnat42x", u"globaalitTermit.Poista_vanhat_tapahtumam"},
    {u"PaivaTaakse2x", u"globaalitTermit.Siirry_edelliseen_paivaa"},
    {u"PaivaEteen2x", u"globaalitTermit.Siirry_seuraavaan_paivaa"},
}};

// The colour scheme string: the 33 colours as colour value texts ("&hRRGGBB") joined by TAB, in a
// fixed order of their own; only the position ties a field to a colour.
[[nodiscard]] QString g_asetavarit(const ViikkokalenteriModuuli &moduuli);
// Sets the colours from a colour scheme string. Colours whose field the string lacks, or whose
// field is no colour, keep their values; fields after the 33rd are ignored.
void g_asetavarit(ViikkokalenteriModuuli &moduuli, QStringView scheme);

// The month name of the pick lists in the user's language: month 1…12, or "Kuukaudet" for 0 (the
// entry at index 0 of g_kuukaudennimet); empty outside 0…12.
[[nodiscard]] QString kuukaudenNimi(int kuukausi);

// Gives a named picture of the program, or a null image when there is none.
using KuvaLahde = std::function<QImage(QStringView name)>;

// The start-up initialiser, run once before the preferences are read: sets the 33 default colours
// and fills the toolbar lists and the month names (in the user's language) from empty. A missing
// toolbar picture leaves its button picture empty and the rest is still filled; the result tells
// whether every picture was found. Without a picture source the pictures are left for
// laita_paivittaistenKuvat, which start-up runs after its first paint.
bool laita_oletusvariasetukset(ViikkokalenteriModuuli &moduuli, const KuvaLahde &kuvat);

// The day-entry window's toolbar pictures, each at its own size in the top-left corner of its
// 64 x 64 picture. A missing one leaves its button empty; the result tells whether all were found.
bool laita_paivittaistenKuvat(ViikkokalenteriModuuli &moduuli, const KuvaLahde &kuvat);

} // namespace prefs
