/*
 * Holds the settings window's layout as constant rows and answers questions about them: slider
 * ranges, digit limits, which label belongs to which control, which controls follow a check box,
 * and how large a page is. The rows lie in several tables that lohkot() hands out as one sequence,
 * and nimiot() and sivunKoko() walk that sequence too, so a moved or renumbered row changes their
 * answers without any edit to them. A row is identified by its name and index together, and it
 * names its parent the same way. Nothing here changes at run time; the one table that is computed
 * is built at the first call and kept.
 */
#include "settings/asetusasettelu.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace asetusasettelu
{

namespace
{

// clang-format off
constexpr Ohjain yleinenSivu[] = {
    {u"GrBox", 1, Laji::Ryhma, 1, u"PagePanel1", -1, {20, 64, 375, 130}, u"globaalitTermit.Avaa_kaynnistettaessa", Lihava},
    {u"CBKaynnistettaessaAvattavat", 7, Laji::Valintaruutu, 1, u"GrBox", 1, {223, 159, 150, 20}, u"globaalitTermit.KuluvanAjanSeuranta", EiSarkainta},
    {u"CBKaynnistettaessaAvattavat", 6, Laji::Valintaruutu, 1, u"GrBox", 1, {223, 134, 150, 20}, u"globaalitTermit.Paivakirja", EiSarkainta},
    {u"CBKaynnistettaessaAvattavat", 5, Laji::Valintaruutu, 1, u"GrBox", 1, {223, 109, 150, 20}, u"globaalitTermit.IkkunaMenuClock_kello", EiSarkainta},
    {u"CBKaynnistettaessaAvattavat", 4, Laji::Valintaruutu, 1, u"GrBox", 1, {223, 84, 150, 20}, u"globaalitTermit.Muistio", EiSarkainta},
    {u"CBKaynnistettaessaAvattavat", 3, Laji::Valintaruutu, 1, u"GrBox", 1, {32, 159, 150, 20}, u"globaalitTermit.Orvelia_tehtavat", EiSarkainta},
    {u"CBKaynnistettaessaAvattavat", 2, Laji::Valintaruutu, 1, u"GrBox", 1, {32, 134, 150, 20}, u"globaalitTermit.Vuosikalenteri", EiSarkainta},
    {u"CBKaynnistettaessaAvattavat", 1, Laji::Valintaruutu, 1, u"GrBox", 1, {32, 109, 150, 20}, u"globaalitTermit.Viikkokalenteri", EiSarkainta},
    {u"CBKaynnistettaessaAvattavat", 0, Laji::Valintaruutu, 1, u"GrBox", 1, {32, 84, 150, 20}, u"globaalitTermit.Paivyri", EiSarkainta},
    {u"GrBox", 2, Laji::Ryhma, 1, u"PagePanel1", -1, {20, 202, 173, 100}, u"globaalitTermit.Nimipaivat_paivyrissa", Lihava},
    {u"nimipaivatPaivyrissa", 1, Laji::Valintaruutu, 1, u"GrBox", 2, {34, 249, 113, 20}, u"globaalitTermit.Ruotsinkieliset", EiSarkainta},
    {u"nimipaivatPaivyrissa", 0, Laji::Valintaruutu, 1, u"GrBox", 2, {34, 225, 100, 20}, u"globaalitTermit.Suomalaiset", EiSarkainta},
    {u"nimipaivatPaivyrissa", 2, Laji::Valintaruutu, 1, u"GrBox", 2, {34, 272, 100, 20}, u"globaalitTermit.Ortodoksiset", EiSarkainta},
    {u"GrBox", 3, Laji::Ryhma, 1, u"PagePanel1", -1, {208, 202, 188, 100}, u"globaalitTermit.Nimipaivat_viikkokalente", Lihava},
    {u"nimipaivatViikkokalessa", 1, Laji::Valintaruutu, 1, u"GrBox", 3, {223, 249, 110, 20}, u"globaalitTermit.Ruotsinkieliset", EiSarkainta},
    {u"nimipaivatViikkokalessa", 0, Laji::Valintaruutu, 1, u"GrBox", 3, {223, 226, 100, 20}, u"globaalitTermit.Suomalaiset", EiSarkainta},
    {u"nimipaivatViikkokalessa", 2, Laji::Valintaruutu, 1, u"GrBox", 3, {223, 272, 100, 20}, u"globaalitTermit.Ortodoksiset", EiSarkainta},
    {u"alaviiva", 0, Laji::Erotin, 1, u"PagePanel1", -1, {19, 704, 357, 5}, u"", 0},
    {u"GrBox", 7, Laji::Ryhma, 1, u"PagePanel1", -1, {20, 380, 375, 80}, u"globaalitTermit.Auringon_nousu_ja_lasku", Lihava},
    {u"kunnat", -1, Laji::Ponnahdus, 1, u"GrBox", 7, {192, 407, 164, 20}, u"", EiSarkainta},
    {u"auringonnousu", 1, Laji::Valintaruutu, 1, u"GrBox", 7, {35, 430, 144, 20}, u"globaalitTermit.Viikkokalenterissa", EiSarkainta},
    {u"auringonnousu", 0, Laji::Valintaruutu, 1, u"GrBox", 7, {35, 407, 100, 20}, u"globaalitTermit.Paivyrissa", EiSarkainta},
    {u"GrBox", 8, Laji::Ryhma, 1, u"PagePanel1", -1, {20, 606, 375, 79}, u"globaalitTermit.Dock_ikoni", Lihava},
    {u"CBDockikoni", 1, Laji::Valintaruutu, 1, u"GrBox", 8, {35, 655, 326, 20}, u"globaalitTermit.Nayta_ikonissa_jos_kuluv", EiSarkainta},
    {u"CBDockikoni", 0, Laji::Valintaruutu, 1, u"GrBox", 8, {35, 632, 326, 20}, u"globaalitTermit.Nayta_Dockikonissa_kuuka", EiSarkainta},
};

// Only a part of page 2. The space between GroupBox1, which ends at 64 + 238 = 302, and alaviiva 1
// at 497 is taken by GroupBox28 (314 to 373) and GroupBox15 (385 to 485), whose rows stand in
// taajuusKuuJaTuntinaytto and siirtovaliJaPalautus. Look there before placing anything new in this
// range. CBox 8, 5 and 6 are indented to x 61 under CBox 4, the box they depend on in
// ruudunMukaanKaytettavat().
constexpr Ohjain paivittaisetSivu[] = {
    {u"alaviiva", 1, Laji::Erotin, 2, u"PagePanel1", -1, {20, 497, 357, 5}, u"", 0},
    {u"GroupBox1", -1, Laji::Ryhma, 2, u"PagePanel1", -1, {20, 64, 375, 238}, u"globaalitTermit.Paivittaistapahtumat", Lihava},
    {u"CBox", 3, Laji::Valintaruutu, 2, u"GroupBox1", -1, {36, 91, 252, 20}, u"globaalitTermit.Kayta_Orvelian_muistutus", 0},
    {u"CBox", 2, Laji::Valintaruutu, 2, u"GroupBox1", -1, {36, 113, 252, 20}, u"globaalitTermit.Nayta_paivittaistapahtum", 0},
    {u"CBox", 4, Laji::Valintaruutu, 2, u"GroupBox1", -1, {36, 135, 282, 20}, u"globaalitTermit.Nayta_paivittaistapahtum_2", 0},
    {u"CBox", 5, Laji::Valintaruutu, 2, u"GroupBox1", -1, {61, 179, 282, 20}, u"globaalitTermit.Nayta_Viikkokalenterissa", Pois},
    {u"CBox", 6, Laji::Valintaruutu, 2, u"GroupBox1", -1, {61, 201, 324, 20}, u"globaalitTermit.Nayta_Viikkokalenterissa_2", Pois},
    {u"CBox", 7, Laji::Valintaruutu, 2, u"GroupBox1", -1, {36, 223, 312, 20}, u"globaalitTermit.Nayta_kuukausikalenteris", 0},
    {u"CBox", 8, Laji::Valintaruutu, 2, u"GroupBox1", -1, {61, 157, 324, 20}, u"globaalitTermit.Nayta_myos_kuvaus_selity", Pois},
    {u"Label1", -1, Laji::Teksti, 2, u"GroupBox1", -1, {36, 252, 264, 20}, u"globaalitTermit.Viikkokalenterissa_nakyy", 0},
    {u"Label2", -1, Laji::Teksti, 2, u"GroupBox1", -1, {36, 275, 256, 20}, u"globaalitTermit.Viikkokalenterin_paiva_a", 0},
    {u"ViikkoKaleTuntijako", 1, Laji::Tekstikentta, 2, u"GroupBox1", -1, {303, 273, 40, 20}, u"", 0},
    {u"ViikkoKaleTuntijako", 0, Laji::Tekstikentta, 2, u"GroupBox1", -1, {303, 250, 40, 20}, u"", 0},
};

// Page 3 begins here and goes on in siirtovaliJaPalautus, muistioJaReunaviivat and
// korostusJaTyopoyta. A varikangas and its nimioteksti are tied by their place and not by their
// index: varikangas 29 at x 325 belongs to nimioteksti 30 at x 345. When one of a pair is moved,
// move the other as well, or nimiot() no longer joins them. The groups here reach x 482, against
// 395 on the other pages, which is why sivunKoko() gives this page a greater width.
constexpr Ohjain varitSivu[] = {
    {u"alaviiva", 2, Laji::Erotin, 3, u"PagePanel1", -1, {15, 621, 357, 5}, u"", 0},
    {u"GroupBox2", -1, Laji::Ryhma, 3, u"PagePanel1", -1, {20, 64, 462, 52}, u"globaalitTermit.Ikkunan_pohjavarit", Lihava},
    {u"varikangas", 0, Laji::Varikangas, 3, u"GroupBox2", -1, {39, 91, 15, 15}, u"", 0},
    {u"nimioteksti", 0, Laji::Teksti, 3, u"GroupBox2", -1, {59, 91, 93, 15}, u"globaalitTermit.Viikkokalenteri", 0},
    {u"nimioteksti", 1, Laji::Teksti, 3, u"GroupBox2", -1, {223, 91, 47, 15}, u"globaalitTermit.Paivyri", 0},
    {u"varikangas", 1, Laji::Varikangas, 3, u"GroupBox2", -1, {203, 91, 15, 15}, u"", 0},
    {u"varikangas", 29, Laji::Varikangas, 3, u"GroupBox2", -1, {325, 91, 15, 15}, u"", 0},
    {u"nimioteksti", 30, Laji::Teksti, 3, u"GroupBox2", -1, {345, 91, 130, 15}, u"globaalitTermit.Tulostettavat_kalenterit", 0},
    {u"GroupBox5", -1, Laji::Ryhma, 3, u"PagePanel1", -1, {20, 125, 140, 196}, u"globaalitTermit.Tekstinvari", Lihava},
    {u"nimioteksti", 10, Laji::Teksti, 3, u"GroupBox5", -1, {59, 168, 93, 15}, u"globaalitTermit.Normaaliteksti", 0},
    {u"nimioteksti", 11, Laji::Teksti, 3, u"GroupBox5", -1, {59, 185, 93, 15}, u"globaalitTermit.Lauantai", 0},
    {u"varikangas", 10, Laji::Varikangas, 3, u"GroupBox5", -1, {39, 168, 15, 15}, u"", 0},
    {u"varikangas", 11, Laji::Varikangas, 3, u"GroupBox5", -1, {39, 185, 15, 15}, u"", 0},
    {u"nimioteksti", 12, Laji::Teksti, 3, u"GroupBox5", -1, {59, 203, 93, 15}, u"globaalitTermit.Pyha", 0},
    {u"varikangas", 12, Laji::Varikangas, 3, u"GroupBox5", -1, {39, 202, 15, 15}, u"", 0},
    {u"nimioteksti", 13, Laji::Teksti, 3, u"GroupBox5", -1, {59, 254, 93, 15}, u"globaalitTermit.Normaaliteksti", 0},
    {u"nimioteksti", 14, Laji::Teksti, 3, u"GroupBox5", -1, {59, 271, 93, 15}, u"globaalitTermit.Lauantai", 0},
    {u"varikangas", 13, Laji::Varikangas, 3, u"GroupBox5", -1, {39, 254, 15, 15}, u"", 0},
    {u"varikangas", 14, Laji::Varikangas, 3, u"GroupBox5", -1, {39, 271, 15, 15}, u"", 0},
    {u"nimioteksti", 15, Laji::Teksti, 3, u"GroupBox5", -1, {59, 289, 93, 15}, u"globaalitTermit.Pyha", 0},
    {u"varikangas", 15, Laji::Varikangas, 3, u"GroupBox5", -1, {39, 288, 15, 15}, u"", 0},
    {u"StaticText4", -1, Laji::Teksti, 3, u"GroupBox5", -1, {31, 145, 121, 20}, u"globaalitTermit.Viikkokalenterissa", Lihava},
    {u"StaticText5", -1, Laji::Teksti, 3, u"GroupBox5", -1, {31, 231, 121, 20}, u"globaalitTermit.Paivyrissa", Lihava},
    {u"GroupBox13", -1, Laji::Ryhma, 3, u"PagePanel1", -1, {20, 514, 462, 88}, u"globaalitTermit.Kalenteri_ikkunoiden_lap", Lihava},
    {u"Slider2", -1, Laji::Liukusaadin, 3, u"GroupBox13", -1, {39, 548, 382, 16}, u"", 0},
    {u"ikkunaAlphaArvo", -1, Laji::Teksti, 3, u"GroupBox13", -1, {425, 540, 36, 20}, u"", Oikealle},
    {u"CBminimilapinakyvyys", -1, Laji::Valintaruutu, 3, u"GroupBox13", -1, {36, 570, 330, 20}, u"globaalitTermit.Ikkunan_opasiteetti_vahi", 0},
};

// The whole of page 4; no other table has rows for it. The two numerovalintakangas rows are of the
// kind Kangas and not Varikangas, so nimiot() does not look for labels beside them.
// ST_aanitiedostonnimi 0 stands on the row of PushButton2, and index 1 takes the two-line space
// below, ending at 293 + 31 = 324, inside GroupBox8, which ends at 329.
constexpr Ohjain sekuntikelloSivu[] = {
    {u"alaviiva", 3, Laji::Erotin, 4, u"PagePanel1", -1, {20, 348, 357, 5}, u"", 0},
    {u"GroupBox6", -1, Laji::Ryhma, 4, u"PagePanel1", -1, {20, 64, 375, 93}, u"globaalitTermit.Zivoziro_varit", Lihava},
    {u"ZidozivCB", 0, Laji::Valintaruutu, 4, u"GroupBox6", -1, {36, 91, 134, 20}, u"globaalitTermit.Kayta_pohjakuvaa", 0},
    {u"varikangas", 19, Laji::Varikangas, 4, u"GroupBox6", -1, {38, 123, 15, 15}, u"", 0},
    {u"nimioteksti", 19, Laji::Teksti, 4, u"GroupBox6", -1, {58, 123, 112, 15}, u"globaalitTermit.Pohjavari", 0},
    {u"numerovalintakangas", 0, Laji::Kangas, 4, u"GroupBox6", -1, {182, 89, 14, 23}, u"", 0},
    {u"numerovalintakangas", 1, Laji::Kangas, 4, u"GroupBox6", -1, {182, 117, 14, 23}, u"", 0},
    {u"RBNumeropohjavalinta", 0, Laji::Valintanappi, 4, u"GroupBox6", -1, {202, 92, 158, 20}, u"globaalitTermit.Sinipohjaiset_numerot", Paalla},
    {u"RBNumeropohjavalinta", 1, Laji::Valintanappi, 4, u"GroupBox6", -1, {202, 118, 162, 20}, u"globaalitTermit.Mustapohjaiset_numerot", 0},
    {u"GroupBox8", -1, Laji::Ryhma, 4, u"PagePanel1", -1, {20, 169, 375, 160}, u"globaalitTermit.Munakellon_aani", Lihava},
    {u"PopupMenu1", -1, Laji::Ponnahdus, 4, u"GroupBox8", -1, {219, 198, 141, 19}, u"globaalitTermit.Jarjestelman_varoitusaan", 0},
    {u"StaticText6", -1, Laji::Teksti, 4, u"GroupBox8", -1, {36, 199, 100, 20}, u"globaalitTermit.Soitin", 0},
    {u"StaticText7", -1, Laji::Teksti, 4, u"GroupBox8", -1, {36, 224, 180, 20}, u"globaalitTermit.Aanen_maksimikesto_seku", 0},
    {u"aanenKestoKentta", -1, Laji::Tekstikentta, 4, u"GroupBox8", -1, {219, 224, 52, 20}, u"", 0},
    {u"LopetaAani", -1, Laji::Painike, 4, u"GroupBox8", -1, {288, 223, 72, 19}, u"globaalitTermit.Lopeta", Piilossa},
    {u"PushButton2", -1, Laji::Painike, 4, u"GroupBox8", -1, {36, 266, 166, 19}, u"globaalitTermit.Valitse_aanitiedosto", 0},
    {u"ST_aanitiedostonnimi", 0, Laji::Teksti, 4, u"GroupBox8", -1, {219, 266, 141, 20}, u"", 0},
    {u"ST_aanitiedostonnimi", 1, Laji::Teksti, 4, u"GroupBox8", -1, {36, 293, 324, 31}, u"", Monirivinen | Harmaa},
};

// Page 5 except for GroupBox29, which fills 471 to 532 above alaviiva 4 and stands in
// taajuusKuuJaTuntinaytto. In tehtavaLajitteluValinta the index, not the place on the page, tells
// the choices apart: index 0 is the lowest in the right column. Index 4 is kept with the flag
// Piilossa on a spot that overlaps members 0 and 3, so it needs a new rectangle before it can be
// shown. Members 5 and 6 keep their numbers because it still holds its own.
constexpr Ohjain tehtavalistaSivu[] = {
    {u"alaviiva", 4, Laji::Erotin, 5, u"PagePanel1", -1, {20, 549, 357, 5}, u"", 0},
    {u"GroupBox9", -1, Laji::Ryhma, 5, u"PagePanel1", -1, {20, 64, 375, 91}, u"globaalitTermit.Nayta_tehtavalistassa", Lihava},
    {u"cbNaytaTehtavalistassa", 0, Laji::Valintaruutu, 5, u"GroupBox9", -1, {43, 90, 100, 20}, u"globaalitTermit.Asiakas", 0},
    {u"cbNaytaTehtavalistassa", 1, Laji::Valintaruutu, 5, u"GroupBox9", -1, {43, 118, 100, 20}, u"globaalitTermit.Kategoria", 0},
    {u"cbNaytaTehtavalistassa", 2, Laji::Valintaruutu, 5, u"GroupBox9", -1, {205, 90, 100, 20}, u"globaalitTermit.Luontiaika", 0},
    {u"cbNaytaTehtavalistassa", 3, Laji::Valintaruutu, 5, u"GroupBox9", -1, {205, 118, 128, 20}, u"globaalitTermit.Valmistumisaika", 0},
    {u"GroupBox10", -1, Laji::Ryhma, 5, u"PagePanel1", -1, {20, 167, 375, 97}, u"globaalitTermit.Deadline_ajan_ennakointi", Lihava},
    {u"StaticText8", -1, Laji::Teksti, 5, u"GroupBox10", -1, {30, 193, 331, 20}, u"globaalitTermit.Tehtava_naytetaan_tehtav", 0},
    {u"StaticText9", -1, Laji::Teksti, 5, u"GroupBox10", -1, {101, 225, 202, 20}, u"globaalitTermit.vuorokautta_ennen_deadli", 0},
    {u"deadlineennakkokentta", -1, Laji::Tekstikentta, 5, u"GroupBox10", -1, {43, 223, 46, 22}, u"", Oikealle},
    {u"GroupBox11", -1, Laji::Ryhma, 5, u"PagePanel1", -1, {20, 276, 375, 110}, u"globaalitTermit.Lajittelusarake_ikkunan", Lihava},
    {u"tehtavaLajitteluValinta", 0, Laji::Valintanappi, 5, u"GroupBox11", -1, {205, 353, 120, 20}, u"globaalitTermit.Luontijarjestys", 0},
    {u"tehtavaLajitteluValinta", 1, Laji::Valintanappi, 5, u"GroupBox11", -1, {40, 305, 120, 20}, u"globaalitTermit.Tehtavanimi", 0},
    {u"tehtavaLajitteluValinta", 2, Laji::Valintanappi, 5, u"GroupBox11", -1, {40, 329, 120, 20}, u"globaalitTermit.Asiakas", 0},
    {u"tehtavaLajitteluValinta", 3, Laji::Valintanappi, 5, u"GroupBox11", -1, {40, 353, 120, 20}, u"globaalitTermit.Kategoria", 0},
    {u"tehtavaLajitteluValinta", 4, Laji::Valintanappi, 5, u"GroupBox11", -1, {130, 366, 120, 20}, u"globaalitTermit.Luontipaivays", Piilossa},
    {u"tehtavaLajitteluValinta", 5, Laji::Valintanappi, 5, u"GroupBox11", -1, {205, 305, 120, 20}, u"globaalitTermit.Deadlinepaivays", 0},
    {u"tehtavaLajitteluValinta", 6, Laji::Valintanappi, 5, u"GroupBox11", -1, {205, 329, 144, 20}, u"globaalitTermit.Valmistumispaivays", 0},
    {u"GroupBox12", -1, Laji::Ryhma, 5, u"PagePanel1", -1, {20, 398, 375, 61}, u"globaalitTermit.Lajittelusuunta_ikkunan", Lihava},
    {u"tehtavaLajitteluSuunta", 0, Laji::Valintanappi, 5, u"GroupBox12", -1, {43, 425, 160, 20}, u"globaalitTermit.Nouseva_lajittelu_suunta", 0},
    {u"tehtavaLajitteluSuunta", 1, Laji::Valintanappi, 5, u"GroupBox12", -1, {205, 425, 156, 20}, u"globaalitTermit.Laskeva_lajittelu_suunta", 0},
};

// Page 7 starts here and ends in the next table. The rows do not run from top to bottom:
// GroupBox17 at y 240 comes before GroupBox16 at y 64. What does hold, here and across all the
// tables, is that a parent's row comes before the rows of its children. In RB_naytaViikkonumerot,
// index 1 is the upper button. GroupBox18 has an empty title, and the check box
// CB_automaattisesti_iCaliin sits at its top edge instead.
constexpr Ohjain siirtoSivu[] = {
    {u"GroupBox17", -1, Laji::Ryhma, 7, u"PagePanel1", -1, {20, 240, 375, 93}, u"globaalitTermit.Nimipaivat_iCaliin_ja_iP", Lihava | Pois},
    {u"CBox_iCal_nimet", 0, Laji::Valintaruutu, 7, u"GroupBox17", -1, {36, 260, 149, 20}, u"globaalitTermit.Suomenkieliset_nimet", 0},
    {u"CBox_iCal_nimet", 1, Laji::Valintaruutu, 7, u"GroupBox17", -1, {36, 283, 149, 20}, u"globaalitTermit.Ruotsinkieliset_nimet", 0},
    {u"CBox_iCal_nimet", 2, Laji::Valintaruutu, 7, u"GroupBox17", -1, {36, 306, 149, 20}, u"globaalitTermit.Ortodoksiset_nimet", 0},
    {u"StaticText12", -1, Laji::Teksti, 7, u"GroupBox17", -1, {204, 264, 155, 57}, u"globaalitTermit.Tekijanoikeudellisista_s", Monirivinen},
    {u"GroupBox16", -1, Laji::Ryhma, 7, u"PagePanel1", -1, {20, 64, 375, 156}, u"globaalitTermit.Tapahtumat_iCaliin_ja_iP", Lihava | Pois},
    {u"CBox_iCal", 0, Laji::Valintaruutu, 7, u"GroupBox16", -1, {36, 89, 317, 20}, u"globaalitTermit.Siirra_paivittaistapahtu", 0},
    {u"CBox_iCal", 1, Laji::Valintaruutu, 7, u"GroupBox16", -1, {36, 119, 317, 20}, u"globaalitTermit.Siirra_juhlapaivat_kulu", 0},
    {u"CBox_iCal", 2, Laji::Valintaruutu, 7, u"GroupBox16", -1, {36, 149, 317, 20}, u"globaalitTermit.Siirra_viikkonumerot_ku", 0},
    {u"StaticText11", -1, Laji::Teksti, 7, u"GroupBox16", -1, {56, 168, 120, 20}, u"globaalitTermit.Nayta_viikkonumerot", 0},
    {u"RB_naytaViikkonumerot", 1, Laji::Valintanappi, 7, u"GroupBox16", -1, {180, 168, 83, 20}, u"globaalitTermit.Joka_paiva", Paalla},
    {u"RB_naytaViikkonumerot", 0, Laji::Valintanappi, 7, u"GroupBox16", -1, {180, 187, 125, 20}, u"globaalitTermit.Vain_maanantaina", 0},
    {u"GroupBox18", -1, Laji::Ryhma, 7, u"PagePanel1", -1, {20, 353, 375, 100}, u"", Pois},
    {u"CB_automaattisesti_iCaliin", -1, Laji::Valintaruutu, 7, u"GroupBox18", -1, {36, 366, 323, 20}, u"globaalitTermit.Automaattinen_siirto", Lihava},
};

// From this table on, one table can serve several pages, so the page number in the row decides
// where a control goes: here first page 7, then 2, then 3. Rectangles are in window coordinates
// even for nested groups. GroupBox20 at (31, 351) inside GroupBox19 at (20, 330) therefore lies at
// (11, 21) within its parent. The indexes in GroupBox21 cross over: varikangas 24 has nimioteksti
// 26 beside it, and varikangas 26 has nimioteksti 24.
constexpr Ohjain siirtovaliJaPalautus[] = {
    {u"Label_iCal_siirto_ohje", 0, Laji::Teksti, 7, u"GroupBox18", -1, {56, 392, 152, 20}, u"globaalitTermit.Siirtotaajuus_vuorokautt", 0},
    {u"Kentta_iCal_siirtotaajuus", -1, Laji::Tekstikentta, 7, u"GroupBox18", -1, {212, 392, 38, 20}, u"", 0},
    {u"Label_iCal_siirto_ohje", 1, Laji::Teksti, 7, u"GroupBox18", -1, {56, 414, 152, 20}, u"globaalitTermit.Siirtomaara_kuukautta", 0},
    {u"Kentta_iCal_siirtomaara", -1, Laji::Tekstikentta, 7, u"GroupBox18", -1, {212, 414, 38, 20}, u"", 0},
    {u"Label_iCal_viimeksiSiirretty", -1, Laji::Teksti, 7, u"GroupBox18", -1, {262, 393, 109, 41}, u"", Monirivinen},
    {u"alaviiva", 6, Laji::Erotin, 7, u"PagePanel1", -1, {20, 472, 357, 5}, u"", 0},
    {u"GroupBox15", -1, Laji::Ryhma, 2, u"PagePanel1", -1, {20, 385, 375, 100}, u"globaalitTermit.Viikkokalenteri_kuluvaan", Lihava},
    {u"cb_viikkokaleNykypaivaan", -1, Laji::Valintaruutu, 2, u"GroupBox15", -1, {35, 411, 324, 20}, u"globaalitTermit.Siirra_taustalla_oleva_V", 0},
    {u"selaimenPalautusAika", -1, Laji::Tekstikentta, 2, u"GroupBox15", -1, {35, 446, 58, 22}, u"", 0},
    {u"StaticText10", -1, Laji::Teksti, 2, u"GroupBox15", -1, {105, 441, 260, 30}, u"globaalitTermit.minuutin_kuluttua_siita", Monirivinen},
    {u"GroupBox19", -1, Laji::Ryhma, 3, u"PagePanel1", -1, {20, 330, 462, 114}, u"globaalitTermit.Kuukausikalenterien_pohj", Lihava},
    {u"GroupBox20", -1, Laji::Ryhma, 3, u"GroupBox19", -1, {31, 351, 150, 81}, u"globaalitTermit.Viikkokalenteri_pienet", Lihava},
    {u"varikangas", 16, Laji::Varikangas, 3, u"GroupBox20", -1, {41, 374, 15, 15}, u"", 0},
    {u"nimioteksti", 20, Laji::Teksti, 3, u"GroupBox20", -1, {61, 391, 105, 15}, u"globaalitTermit.Viikonpaivat", 0},
    {u"varikangas", 20, Laji::Varikangas, 3, u"GroupBox20", -1, {41, 391, 15, 15}, u"", 0},
    {u"nimioteksti", 21, Laji::Teksti, 3, u"GroupBox20", -1, {61, 408, 103, 15}, u"globaalitTermit.Viikkonumerot", 0},
    {u"varikangas", 21, Laji::Varikangas, 3, u"GroupBox20", -1, {41, 408, 15, 15}, u"", 0},
    {u"nimioteksti", 16, Laji::Teksti, 3, u"GroupBox20", -1, {61, 374, 105, 15}, u"globaalitTermit.Numerot", 0},
    {u"GroupBox21", -1, Laji::Ryhma, 3, u"GroupBox19", -1, {193, 351, 134, 81}, u"globaalitTermit.Viikkokalenteri_iso", Lihava},
    {u"nimioteksti", 24, Laji::Teksti, 3, u"GroupBox21", -1, {223, 408, 104, 15}, u"globaalitTermit.Viikkonumerot", 0},
    {u"nimioteksti", 25, Laji::Teksti, 3, u"GroupBox21", -1, {223, 391, 104, 15}, u"globaalitTermit.Viikonpaivat", 0},
    {u"varikangas", 25, Laji::Varikangas, 3, u"GroupBox21", -1, {203, 391, 15, 15}, u"", 0},
    {u"varikangas", 26, Laji::Varikangas, 3, u"GroupBox21", -1, {203, 408, 15, 15}, u"", 0},
    {u"nimioteksti", 26, Laji::Teksti, 3, u"GroupBox21", -1, {223, 374, 104, 15}, u"globaalitTermit.Numerot", 0},
    {u"varikangas", 24, Laji::Varikangas, 3, u"GroupBox21", -1, {203, 374, 15, 15}, u"", 0},
    {u"GroupBox7", -1, Laji::Ryhma, 3, u"GroupBox19", -1, {339, 351, 128, 81}, u"globaalitTermit.Paivyri", Lihava},
    {u"nimioteksti", 17, Laji::Teksti, 3, u"GroupBox7", -1, {369, 374, 60, 15}, u"globaalitTermit.Numerot", 0},
    {u"varikangas", 17, Laji::Varikangas, 3, u"GroupBox7", -1, {349, 374, 15, 15}, u"", 0},
    {u"varikangas", 23, Laji::Varikangas, 3, u"GroupBox7", -1, {349, 408, 15, 15}, u"", 0},
    {u"nimioteksti", 23, Laji::Teksti, 3, u"GroupBox7", -1, {369, 391, 74, 15}, u"globaalitTermit.Viikonpaivat", 0},
};

// Rows for pages 6, 3 and 1. GroupBox7 began in the previous table and is completed here, so its
// pairs are split: varikangas 22 at y 391 goes with nimioteksti 23 over there, and varikangas 23
// over there with nimioteksti 22 here. Texts such as "13 pt" or "R" are shown as written and carry
// Kiintea; a row with a globaalitTermit key does not. The parent of tekstinvarimalli is the canvas
// mallivari and not a group, so the sample moves with the canvas only if both rectangles are
// changed.
constexpr Ohjain muistioJaReunaviivat[] = {
    {u"alaviiva", 5, Laji::Erotin, 6, u"PagePanel1", -1, {18, 483, 357, 5}, u"", 0},
    {u"varikangas", 22, Laji::Varikangas, 3, u"GroupBox7", -1, {349, 391, 15, 15}, u"", 0},
    {u"nimioteksti", 22, Laji::Teksti, 3, u"GroupBox7", -1, {370, 408, 85, 15}, u"globaalitTermit.Viikkonumerot", 0},
    {u"GroupBox22", -1, Laji::Ryhma, 3, u"PagePanel1", -1, {20, 453, 462, 52}, u"globaalitTermit.Paivien_valiset_reunalin", Lihava},
    {u"varikangas", 27, Laji::Varikangas, 3, u"GroupBox22", -1, {39, 480, 15, 15}, u"", 0},
    {u"nimioteksti", 27, Laji::Teksti, 3, u"GroupBox22", -1, {59, 480, 119, 15}, u"globaalitTermit.Paivat_ja_tapahtumat", 0},
    {u"varikangas", 28, Laji::Varikangas, 3, u"GroupBox22", -1, {209, 480, 15, 15}, u"", 0},
    {u"nimioteksti", 28, Laji::Teksti, 3, u"GroupBox22", -1, {229, 480, 119, 15}, u"globaalitTermit.Iso_kuukausikalenteri", 0},
    {u"GroupBox14", -1, Laji::Ryhma, 1, u"PagePanel1", -1, {19, 310, 375, 62}, u"globaalitTermit.Nimipaivaryhmien_vali", Lihava},
    {u"RB_nimipaivaryhmienVali", 0, Laji::Valintanappi, 1, u"GroupBox14", -1, {32, 338, 82, 20}, u"globaalitTermit.Ei_valia", EiSarkainta | Paalla},
    {u"RB_nimipaivaryhmienVali", 1, Laji::Valintanappi, 1, u"GroupBox14", -1, {126, 338, 88, 20}, u"globaalitTermit.Tyhja_rivi", EiSarkainta},
    {u"RB_nimipaivaryhmienVali", 2, Laji::Valintanappi, 1, u"GroupBox14", -1, {226, 338, 59, 20}, u"—", EiSarkainta | Kiintea},
    {u"RB_nimipaivaryhmienVali", 3, Laji::Valintanappi, 1, u"GroupBox14", -1, {297, 338, 60, 20}, u"••", EiSarkainta | Kiintea},
    {u"GroupBox23", -1, Laji::Ryhma, 6, u"PagePanel1", -1, {20, 64, 375, 100}, u"globaalitTermit.Muistion_otsikkotekstin", Lihava},
    {u"RadBut", 0, Laji::Valintanappi, 6, u"GroupBox23", -1, {30, 96, 215, 20}, u"globaalitTermit.Jarjestelman_pienikokoin", 0},
    {u"RadBut", 1, Laji::Valintanappi, 6, u"GroupBox23", -1, {30, 128, 89, 20}, u"13 pt", Kiintea},
    {u"RadBut", 2, Laji::Valintanappi, 6, u"GroupBox23", -1, {146, 128, 89, 20}, u"15 pt", Kiintea},
    {u"GrBox", 4, Laji::Ryhma, 6, u"PagePanel1", -1, {20, 174, 375, 229}, u"globaalitTermit.Muistion_otsikoiden_vari", Lihava},
    {u"variliuku", 0, Laji::Liukusaadin, 6, u"GrBox", 4, {39, 208, 170, 16}, u"", 0},
    {u"variliuku", 1, Laji::Liukusaadin, 6, u"GrBox", 4, {39, 242, 170, 16}, u"", 0},
    {u"variliuku", 2, Laji::Liukusaadin, 6, u"GrBox", 4, {39, 276, 170, 16}, u"", 0},
    {u"Label3", 0, Laji::Teksti, 6, u"GrBox", 4, {221, 204, 18, 20}, u"R", Kiintea},
    {u"Label4", 1, Laji::Teksti, 6, u"GrBox", 4, {221, 238, 18, 20}, u"G", Kiintea},
    {u"Label5", 2, Laji::Teksti, 6, u"GrBox", 4, {221, 272, 18, 20}, u"B", Kiintea},
    {u"varikentta", 0, Laji::Tekstikentta, 6, u"GrBox", 4, {242, 204, 50, 22}, u"0", Kiintea | Oikealle},
    {u"varikentta", 1, Laji::Tekstikentta, 6, u"GrBox", 4, {242, 236, 50, 22}, u"0", Kiintea | Oikealle},
    {u"varikentta", 2, Laji::Tekstikentta, 6, u"GrBox", 4, {242, 270, 50, 22}, u"0", Kiintea | Oikealle},
    {u"mallivari", -1, Laji::Kangas, 6, u"GrBox", 4, {39, 323, 253, 25}, u"", 0},
    {u"tekstinvarimalli", -1, Laji::Teksti, 6, u"mallivari", -1, {48, 325, 100, 20}, u"globaalitTermit.Teksti", Lihava},
    {u"tekstinvari", 0, Laji::Valintanappi, 6, u"GrBox", 4, {38, 367, 100, 20}, u"globaalitTermit.Musta", Paalla},
    {u"tekstinvari", 1, Laji::Valintanappi, 6, u"GrBox", 4, {164, 367, 100, 20}, u"globaalitTermit.Valkoinen", 0},
};

// The end of page 6, more of page 3 and the start of page 8. GroupBox3 (x 172 to 330) and
// GroupBox4 (x 342 to 482) stand to the right of GroupBox5, whose row is in varitSivu.
// CB_automaattinenTyopoydanTausta has PagePanel1 as its parent and ends at y 100, above GroupBox25
// at 103. It must stay outside that group, because the group is usable only while the box is
// ticked. The set RB_tyopoydanTaustakuva runs on into the next table.
constexpr Ohjain korostusJaTyopoyta[] = {
    {u"GroupBox24", -1, Laji::Ryhma, 6, u"PagePanel1", -1, {20, 413, 375, 51}, u"globaalitTermit.Muistion_nakymattomat_me", Lihava},
    {u"nimioteksti", 29, Laji::Teksti, 6, u"GroupBox24", -1, {48, 437, 60, 15}, u"globaalitTermit.Vari", 0},
    {u"varikangasMuistionNakymattomat", -1, Laji::Varikangas, 6, u"GroupBox24", -1, {28, 437, 15, 15}, u"", 0},
    {u"GroupBox3", -1, Laji::Ryhma, 3, u"PagePanel1", -1, {172, 125, 158, 196}, u"globaalitTermit.Korostusvarit", Lihava},
    {u"varikangas", 2, Laji::Varikangas, 3, u"GroupBox3", -1, {191, 168, 15, 15}, u"", 0},
    {u"nimioteksti", 2, Laji::Teksti, 3, u"GroupBox3", -1, {211, 168, 100, 15}, u"globaalitTermit.Kuluva_paiva", 0},
    {u"nimioteksti", 3, Laji::Teksti, 3, u"GroupBox3", -1, {211, 185, 100, 15}, u"globaalitTermit.Tapahtumat", 0},
    {u"varikangas", 3, Laji::Varikangas, 3, u"GroupBox3", -1, {191, 185, 15, 15}, u"", 0},
    {u"nimioteksti", 4, Laji::Teksti, 3, u"GroupBox3", -1, {211, 202, 100, 15}, u"globaalitTermit.Kestomerkinnat", 0},
    {u"varikangas", 4, Laji::Varikangas, 3, u"GroupBox3", -1, {191, 202, 15, 15}, u"", 0},
    {u"nimioteksti", 5, Laji::Teksti, 3, u"GroupBox3", -1, {211, 254, 100, 15}, u"globaalitTermit.Kuluva_paiva", 0},
    {u"varikangas", 5, Laji::Varikangas, 3, u"GroupBox3", -1, {191, 254, 15, 15}, u"", 0},
    {u"nimioteksti", 6, Laji::Teksti, 3, u"GroupBox3", -1, {211, 271, 100, 15}, u"globaalitTermit.Muut_paivat", 0},
    {u"varikangas", 6, Laji::Varikangas, 3, u"GroupBox3", -1, {191, 271, 15, 15}, u"", 0},
    {u"StaticText1", -1, Laji::Teksti, 3, u"GroupBox3", -1, {183, 145, 145, 20}, u"globaalitTermit.Kuukausikalentereissa", Lihava},
    {u"StaticText3", -1, Laji::Teksti, 3, u"GroupBox3", -1, {183, 231, 130, 20}, u"globaalitTermit.Viikkotiedoissa", Lihava},
    {u"nimioteksti", 9, Laji::Teksti, 3, u"GroupBox3", -1, {211, 288, 100, 15}, u"globaalitTermit.Tapahtumakentat", 0},
    {u"varikangas", 9, Laji::Varikangas, 3, u"GroupBox3", -1, {191, 288, 15, 15}, u"", 0},
    {u"GroupBox4", -1, Laji::Ryhma, 3, u"PagePanel1", -1, {342, 125, 140, 75}, u"globaalitTermit.Kuluva_viikko", Lihava},
    {u"varikangas", 7, Laji::Varikangas, 3, u"GroupBox4", -1, {361, 154, 15, 15}, u"", 0},
    {u"nimioteksti", 7, Laji::Teksti, 3, u"GroupBox4", -1, {381, 154, 80, 15}, u"globaalitTermit.Pohjavari", 0},
    {u"nimioteksti", 8, Laji::Teksti, 3, u"GroupBox4", -1, {381, 172, 80, 15}, u"globaalitTermit.Tekstinvari", 0},
    {u"varikangas", 8, Laji::Varikangas, 3, u"GroupBox4", -1, {361, 172, 15, 15}, u"", 0},
    {u"alaviiva", 7, Laji::Erotin, 8, u"PagePanel1", -1, {20, 441, 357, 5}, u"", 0},
    {u"CB_automaattinenTyopoydanTausta", -1, Laji::Valintaruutu, 8, u"PagePanel1", -1, {28, 80, 365, 20}, u"globaalitTermit.Kalenterinakyma_tyopoyda", 0},
    {u"GroupBox25", -1, Laji::Ryhma, 8, u"PagePanel1", -1, {20, 103, 375, 135}, u"", Pois},
    {u"RB_tyopoydanTaustakuva", 0, Laji::Valintanappi, 8, u"GroupBox25", -1, {40, 116, 300, 20}, u"globaalitTermit.Paivyri", 0},
    {u"RB_tyopoydanTaustakuva", 1, Laji::Valintanappi, 8, u"GroupBox25", -1, {40, 144, 300, 20}, u"globaalitTermit.Viikkokalenteri_viikkon", 0},
    {u"RB_tyopoydanTaustakuva", 2, Laji::Valintanappi, 8, u"GroupBox25", -1, {40, 172, 300, 20}, u"globaalitTermit.Viikkokalenteri_kuukaus", 0},
    {u"RB_tyopoydanTaustakuva", 3, Laji::Valintanappi, 8, u"GroupBox25", -1, {258, 200, 107, 20}, u"globaalitTermit.Vuosikalenteri", Piilossa},
};

// Completes page 8, then adds rows to pages 1, 2 and 5 and the first ones outside the pages,
// marked by page 0 and an empty parent. The two RadioButtonKuunvaihevalinta have no text; a
// CanvasKuunvaiheNaytto with the same index lies over the right part of each. The second canvas is
// 28 high against the button's 20, so it starts 4 higher and both have their middle at 560. In
// RB_ttk_taajuus the order on the page is 3, 1 above 0, 2, while the index remains the identity of
// the choice.
constexpr Ohjain taajuusKuuJaTuntinaytto[] = {
    {u"RB_tyopoydanTaustakuva", 4, Laji::Valintanappi, 8, u"GroupBox25", -1, {40, 200, 196, 20}, u"globaalitTermit.Kuukausikalenteri", 0},
    {u"GroupBox26", -1, Laji::Ryhma, 8, u"PagePanel1", -1, {20, 254, 375, 100}, u"globaalitTermit.Taajuus", Pois},
    {u"RB_ttk_taajuus", 0, Laji::Valintanappi, 8, u"GroupBox26", -1, {40, 316, 146, 20}, u"globaalitTermit.Paivittain", 0},
    {u"RB_ttk_taajuus", 1, Laji::Valintanappi, 8, u"GroupBox26", -1, {234, 284, 136, 20}, u"globaalitTermit.Kerran_viikossa", 0},
    {u"RB_ttk_taajuus", 2, Laji::Valintanappi, 8, u"GroupBox26", -1, {234, 316, 137, 20}, u"globaalitTermit.Kerran_kuussa", 0},
    {u"RB_ttk_taajuus", 3, Laji::Valintanappi, 8, u"GroupBox26", -1, {40, 284, 137, 20}, u"globaalitTermit.Kerran_tunnissa", 0},
    {u"CBAutomaattinenTyopoytakuvaViikkokalenterista", -1, Laji::Valintaruutu, 8, u"PagePanel1", -1, {28, 366, 334, 20}, u"globaalitTermit.Tee_tyopoytakuva_tietoje", 0},
    {u"Canvas1", -1, Laji::Kangas, 8, u"PagePanel1", -1, {295, 398, 49, 20}, u"", 0},
    {u"Label7", -1, Laji::Teksti, 8, u"PagePanel1", -1, {28, 398, 262, 20}, u"globaalitTermit.Tyopoydan_taustavari_kal", 0},
    {u"CBkuunVaiheet", -1, Laji::Valintaruutu, 1, u"PagePanel1", -1, {34, 479, 230, 20}, u"globaalitTermit.Nayta_kuun_vaiheet", EiSarkainta},
    {u"GroupBox27", -1, Laji::Ryhma, 1, u"PagePanel1", -1, {34, 504, 220, 80}, u"", 0},
    {u"RadioButtonKuunvaihevalinta", 0, Laji::Valintanappi, 1, u"GroupBox27", -1, {54, 515, 135, 20}, u"", EiSarkainta | Paalla},
    {u"RadioButtonKuunvaihevalinta", 1, Laji::Valintanappi, 1, u"GroupBox27", -1, {54, 550, 135, 20}, u"", EiSarkainta},
    {u"CanvasKuunvaiheNaytto", 0, Laji::Kangas, 1, u"GroupBox27", -1, {89, 515, 150, 20}, u"", 0},
    {u"CanvasKuunvaiheNaytto", 1, Laji::Kangas, 1, u"GroupBox27", -1, {89, 546, 150, 28}, u"", 0},
    {u"GroupBox28", -1, Laji::Ryhma, 2, u"PagePanel1", -1, {20, 314, 375, 59}, u"globaalitTermit.Viikkokalenterin_tuntinäyttö_muodossa", Lihava},
    {u"RadioButtonVKTNM", 0, Laji::Valintanappi, 2, u"GroupBox28", -1, {154, 337, 76, 20}, u"08–09", Kiintea},
    {u"RadioButtonVKTNM", 1, Laji::Valintanappi, 2, u"GroupBox28", -1, {40, 337, 102, 20}, u"08:00–09:00", Kiintea},
    {u"GroupBox29", -1, Laji::Ryhma, 5, u"PagePanel1", -1, {20, 471, 375, 61}, u"globaalitTermit.AsetuksetTehtavalistaMerkki", Lihava},
    {u"PopupMenuTehtavalistamerkki", -1, Laji::Ponnahdus, 5, u"GroupBox29", -1, {197, 499, 178, 20}, u"globaalitTermit.Tehtavalista", 0},
    {u"LabelTehtavalistaMerkki", -1, Laji::Teksti, 5, u"GroupBox29", -1, {40, 498, 133, 20}, u"", 0},
    {u"Painike", 0, Laji::Painike, 0, u"", -1, {439, -51, 72, 20}, u"globaalitTermit.Sulje", Piilossa},
    {u"Slider1", -1, Laji::Liukusaadin, 0, u"", -1, {819, -47, 100, 16}, u"", Piilossa},
    {u"PainikeKangas", 0, Laji::Sivupainike, 0, u"", -1, {23, 7, 38, 38}, u"", 0},
    {u"PainikeKangas", 1, Laji::Sivupainike, 0, u"", -1, {71, 7, 38, 38}, u"", 0},
    {u"PainikeKangas", 2, Laji::Sivupainike, 0, u"", -1, {119, 7, 38, 38}, u"", 0},
    {u"Separator2", -1, Laji::Erotin, 0, u"", -1, {-4, 53, 422, 4}, u"", Levenee},
    {u"PainikeKangas", 3, Laji::Sivupainike, 0, u"", -1, {167, 7, 38, 38}, u"", 0},
};

// Window-level rows only, with page 0. The page buttons stand 48 apart, at x = 23 + 48 * index, so
// index 7 is at 359 and ends at 397, within the narrowest page width of 415. Apart from the
// buttons, the rows have rectangles outside every page size, to the left, to the right or above,
// and so are not seen at these places. They count as rows all the same: varikangas 18 and
// nimioteksti 18 share the empty parent and are paired by nimiot().
constexpr Ohjain sivupainikkeetJaPysakoidyt[] = {
    {u"PainikeKangas", 4, Laji::Sivupainike, 0, u"", -1, {215, 7, 38, 38}, u"", 0},
    {u"PainikeKangas", 5, Laji::Sivupainike, 0, u"", -1, {263, 7, 38, 38}, u"", 0},
    {u"CBox_iCal", 3, Laji::Valintaruutu, 0, u"", -1, {525, -50, 282, 20}, u"globaalitTermit.Nayta_viikkonumero_vain", Pois},
    // The transfer page has no button: the right arrow and the transfer's "Siirry asetuksiin"
    // reach it, and the gap stays in the bar.
    {u"PainikeKangas", 6, Laji::Sivupainike, 0, u"", -1, {311, 7, 38, 38}, u"", Piilossa},
    {u"nimioteksti", 18, Laji::Teksti, 0, u"", -1, {925, 316, 91, 15}, u"globaalitTermit.Tyokalupaletti", 0},
    {u"varikangas", 18, Laji::Varikangas, 0, u"", -1, {898, 316, 15, 15}, u"", 0},
    {u"PainikeKangas", 7, Laji::Sivupainike, 0, u"", -1, {359, 7, 38, 38}, u"", 0},
    {u"Label6", -1, Laji::Teksti, 0, u"", -1, {-373, 440, 357, 53}, u"globaalitTermit.Paras_lopputulos_syntyy", Monirivinen | Kursiivi},
    {u"GrBox", 0, Laji::Ryhma, 0, u"", -1, {-482, 562, 356, 75}, u"Päivitys", Lihava | Kiintea},
    {u"PopPaivitys", -1, Laji::Ponnahdus, 0, u"GrBox", 0, {-294, 590, 149, 18}, u"globaalitTermit.Kerran_viikossa_Kerran_k", 0},
    {u"StaticText2", -1, Laji::Teksti, 0, u"GrBox", 0, {-452, 615, 307, 22}, u"Viimeksi tarkistettu", Monirivinen | Kiintea},
    {u"CBox", 1, Laji::Valintaruutu, 0, u"GrBox", 0, {-467, 589, 141, 20}, u"Tarkista päivitykset", Kiintea},
};
// clang-format on

constexpr std::array<std::span<const Ohjain>, 11> kaikki {yleinenSivu, paivittaisetSivu, varitSivu, sekuntikelloSivu, tehtavalistaSivu, siirtoSivu, siirtovaliJaPalautus, muistioJaReunaviivat, korostusJaTyopoyta, taajuusKuuJaTuntinaytto, sivupainikkeetJaPysakoidyt};

} // namespace

// Looks a slider up by its set's name alone, so the three variliuku share one row and one range.
// The comparison is exact, and a name changed in the layout tables has to be changed here too. The
// first two numbers are the lowest and highest value: the opacity stops at 10 and cannot be drawn
// down to 0.
Liukualue liukualue(QStringView nimi)
{
    struct Rivi {
        QStringView nimi;
        Liukualue alue;
    };
    // The opacity in per cent, a colour byte, and the slider that stands outside the window.
    static constexpr Rivi rivit[] = {
        {u"Slider2", {10, 100, 1, 2}},
        {u"variliuku", {0, 255, 1, 1}},
        {u"Slider1", {0, 10, 1, 20}},
    };
    for (const Rivi &r : rivit) {
        if (r.nimi == nimi) {
            return r.alue;
        }
    }
    // An unknown name is not an error: it gets the range 0 to 0, on which a slider cannot move. A
    // new slider therefore needs a row above before it is of any use.
    return {0, 0, 1, 1};
}

// Gives the number of digits a field's mask has, again by the set's name, so both
// ViikkoKaleTuntijako fields take 2 and the three varikentta take 3. The count limits the length
// of the input and not its value: three digits admit 999, while the matching variliuku ends at
// 255. The range is thus a matter for whoever reads the field.
int kentanNumerot(QStringView nimi)
{
    struct Rivi {
        QStringView nimi;
        int numeroita;
    };
    // The hours, the sound's seconds, the deadline's days, a colour byte and the week calendar's
    // return minutes; the transfer's two fields have no mask.
    static constexpr Rivi rivit[] = {
        {u"ViikkoKaleTuntijako", 2},
        {u"aanenKestoKentta", 3},
        {u"deadlineennakkokentta", 3},
        {u"varikentta", 3},
        {u"selaimenPalautusAika", 4},
    };
    for (const Rivi &r : rivit) {
        if (r.nimi == nimi) {
            return r.numeroita;
        }
    }
    // Zero means that the field has no mask, not that it takes no digits.
    // Kentta_iCal_siirtotaajuus and Kentta_iCal_siirtomaara come here, and so does a name that is
    // not known at all; the caller cannot tell the two cases apart.
    return 0;
}

// Returns the pairs of label and control: first the rows written by hand, then one row for each
// colour canvas that has a label beside it, found from the layout itself. A new canvas with a
// nimioteksti at its right is joined without any change here; other fields need a row in the list
// below.
std::span<const Nimio> nimiot()
{
    // These pairs are listed because no rule of place would find them. StaticText10 and
    // StaticText9 stand to the right of their fields and the others to the left, at varying
    // distances: StaticText6 ends at x 136 and PopupMenu1 starts at 219. Each row has the label's
    // name and index, then the control's, with -1 for a control that is not a member of a set.
    // Both must match the layout tables exactly.
    static constexpr Nimio kentat[] = {
        {u"Label1", -1, u"ViikkoKaleTuntijako", 0},
        {u"Label2", -1, u"ViikkoKaleTuntijako", 1},
        {u"StaticText10", -1, u"selaimenPalautusAika", -1},
        {u"StaticText6", -1, u"PopupMenu1", -1},
        {u"StaticText7", -1, u"aanenKestoKentta", -1},
        {u"StaticText9", -1, u"deadlineennakkokentta", -1},
        {u"Label_iCal_siirto_ohje", 0, u"Kentta_iCal_siirtotaajuus", -1},
        {u"Label_iCal_siirto_ohje", 1, u"Kentta_iCal_siirtomaara", -1},
        {u"Label3", 0, u"varikentta", 0},
        {u"Label4", 1, u"varikentta", 1},
        {u"Label5", 2, u"varikentta", 2},
    };
    // The pairing is done once, at the first call, and the language guarantees that simultaneous
    // first calls build it only once. The vector is never changed afterwards, so the returned span
    // stays valid for the rest of the program. The names in it are views of string literals and
    // need no owner.
    static const std::vector<Nimio> taulu = [] {
        std::vector<Nimio> t(std::begin(kentat), std::end(kentat));
        std::vector<const Ohjain *> kankaat;
        // Inside the lambda this name hides the function nimiot() and means the list of candidate
        // labels. The pointers in both lists point into the constant tables and so cannot dangle.
        std::vector<const Ohjain *> nimiot;
        // Everything is collected before anything is paired, since a canvas and its label may
        // stand in either order and even in different tables. Pairing during the walk would miss
        // varikangas 23, whose label nimioteksti 22 comes one table later.
        for (const auto lohko : lohkot()) {
            for (const Ohjain &o : lohko) {
                // Canvases are chosen by kind and labels by name, on purpose. The kind also
                // catches varikangasMuistionNakymattomat, which has a name of its own, while the
                // kind Teksti would bring in headings such as StaticText4 that belong to no single
                // canvas.
                if (o.laji == Laji::Varikangas) {
                    kankaat.push_back(&o);
                } else if (o.nimi == u"nimioteksti") {
                    nimiot.push_back(&o);
                }
            }
        }
        for (const Ohjain *k : kankaat) {
            // Takes the first label in the same group, on the same row and close by on the right.
            // Pages share one coordinate space, so the parent check keeps labels of another page
            // out. The tops may differ by 2, as with varikangas 12 at y 202 and its label at 203;
            // rows are at least 17 apart, so the next row is never reached. A label must start 1
            // to 25 pixels beyond the canvas: varikangas 0 at x 39 gets the label at 59 and not
            // the one at 223, and varikangas 18 at x 898 still reaches its label at 925.
            const auto nimio = std::ranges::find_if(nimiot, [k](const Ohjain *n) {
                const int oikealla = n->paikka.left() - k->paikka.right();
                return n->vanhempi == k->vanhempi && n->vanhemmanIndeksi == k->vanhemmanIndeksi && std::abs(n->paikka.top() - k->paikka.top()) <= 2
                    && oikealla > 0 && oikealla <= 25;
            });
            // A canvas without a label in reach is passed over silently and has no row in the
            // result, so a label moved too far shows up only as a missing pair.
            if (nimio != nimiot.end()) {
                // The indexes of the two sides are stored separately because they can differ:
                // varikangas 26 is entered with nimioteksti 24.
                t.push_back({(*nimio)->nimi, (*nimio)->indeksi, k->nimi, k->indeksi});
            }
        }
        return t;
    }();
    return taulu;
}

// Each row names a check box and then one control that is usable only while the box is ticked; a
// box with several dependents has several rows, as CBox 4 has three. GroupBox25 and GroupBox26
// stand for all their radio buttons, since Qt disables the children of a disabled widget. For that
// reason a box must not be a child of a group that it governs: it would disable itself when
// cleared and could not be ticked again.
std::span<const Riippuva> ruudunMukaanKaytettavat()
{
    // The week calendar's refinements of the daily events, the return minutes, the week-number
    // days of the transfer, and the desktop picture's source and frequency.
    static constexpr Riippuva taulu[] = {
        {u"CBox", 4, u"CBox", 5},
        {u"CBox", 4, u"CBox", 6},
        {u"CBox", 4, u"CBox", 8},
        {u"cb_viikkokaleNykypaivaan", -1, u"selaimenPalautusAika", -1},
        {u"CBox_iCal", 2, u"RB_naytaViikkonumerot", 0},
        {u"CBox_iCal", 2, u"RB_naytaViikkonumerot", 1},
        {u"CB_automaattinenTyopoydanTausta", -1, u"GroupBox25", -1},
        {u"CB_automaattinenTyopoydanTausta", -1, u"GroupBox26", -1},
    };
    return taulu;
}

// The one way to all the rows. The order is part of the contract: a parent always precedes its
// children, even over a table boundary, as GroupBox18 in siirtoSivu precedes its fields in
// siirtovaliJaPalautus, so a single pass in this order meets each parent first. A new table must
// be entered in kaikki and its count of 11 raised; otherwise its rows are not reached from here.
// The tables are compile-time constants, so this can be called at any time.
std::span<const std::span<const Ohjain>> lohkot()
{
    return kaikki;
}

// The size follows from the layout: each page has a separator named alaviiva whose index is the
// page value, and the page ends just above it. Page value 0 has its line at 704 and is 415 by 703;
// page value 7 has it at 441 and is 440 high. To make a page taller or shorter, move its alaviiva;
// controls placed below the line fall outside the window.
QSize sivunKoko(int sivuarvo)
{
    // A value out of range gives a default QSize, which Qt counts as invalid (-1 by -1) and not as
    // an empty page. Callers can test it with isValid().
    if (sivuarvo < 0 || sivuarvo >= sivujenMaara) {
        return {};
    }
    for (const auto lohko : lohkot()) {
        for (const Ohjain &o : lohko) {
            // The page value counts from 0 but the page number in the rows from 1, so alaviiva 2
            // stands in a row of page 3. The index is compared here, not the page number. All
            // tables are searched because the lines are not all in their page's first table:
            // alaviiva 5, 6 and 7 are in the later, mixed ones.
            if (o.nimi == u"alaviiva" && o.indeksi == sivuarvo) {
                // Page value 2 holds the colour groups, which reach x 20 + 462 = 482 and need the
                // 508; the groups of the other pages end at 395 or before and fit in 415. The
                // width is fixed here and does not follow the rows, so a wider group needs a
                // change on this line.
                return {sivuarvo == 2 ? 508 : 415, o.paikka.top() - 1};
            }
        }
    }
    // Reached only if a page within the range has no alaviiva row. A new page therefore needs its
    // line as well as a higher sivujenMaara, or its size comes out invalid.
    return {};
}

} // namespace asetusasettelu
