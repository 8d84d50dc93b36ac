/*
 * Builds the program's menu bar from constant tables and attaches the commands that work without a
 * window's help. The constructor adds the eight top menus and leaves the items to a builder, which
 * runs Untitled0 to Untitled7; each passes its rows to build(), and most then attach own actions
 * to some of the names. A command's name ties it all together: rows, underlined letters, own
 * actions and the lists of what a kind of window hides or shows. Renaming a command therefore
 * means changing it in each table that holds it. Windows join through liitaIkkuna(), and shared()
 * hands out a single instance.
 */
#include "menubar12.h"

#include "platform/painting.h"
#include "platform/spelling.h"
#include "platform/spellingpanel.h"
#include "platform/textcommands.h"
#include "platform/toolbar.h"
#include "text/catalog.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <span>

using namespace Qt::StringLiterals;

namespace
{

using Kind = platform::MenuBar::Kind;

// Chooses the MenuBar call that build() makes for a row. ApplicationMenu goes through addItem()
// like an ordinary item and differs only in its Kind, which build() passes as the last argument.
enum class Entry { Item, Separator, Submenu, ApplicationMenu };

// An item's text: a catalog key, or the literal "-" of a separator.
struct Text {
    // K fills only this view and L only the other, so one of the two is empty. textOf() looks at
    // the key first and takes the literal when there is no key.
    QStringView key;
    QStringView literal;
};

constexpr Text K(QStringView key)
{
    return {key, {}};
}

constexpr Text L(QStringView literal)
{
    return {{}, literal};
}

// One line of a menu table. The views point at string literals, which live as long as the program,
// so the tables can be constexpr; build() makes QStrings of them when the items are needed. The
// fields are filled by position, so a row that sets autoEnabled has to write out the shortcut and
// the entry before it, as the spelling rows do.
struct Row {
    // The name of a top menu from the constructor or of a submenu row, such as FileMenu or
    // EditFind.
    QStringView parent;
    // Letters, own actions and window lists refer to the item by this string, so a new name has to
    // be given there too.
    QStringView name;
    Text text;
    // Handed to addItem() as written. Cmd stands for Ctrl and Control for Meta, as the notes at
    // Replace and full screen show: Cmd+H is Ctrl+H, Cmd+Control+F is Ctrl+Meta+F. Four keys stand
    // on two rows each: Cmd+N, Cmd+S, Cmd+Shift+S and Cmd+I. Each hide list below leaves at most
    // one row of such a pair in place, and a new list has to do the same for the key to stay
    // unambiguous.
    QStringView shortcut;
    Entry entry = Entry::Item;
    // Passed on to the menu bar for items and submenus; a separator has no use for it. Only the
    // spelling submenu and its items turn it off.
    bool autoEnabled = true;
};

// A separator has a name because the window lists hide and show it together with the group it
// divides. The number in the name says nothing about its place, which comes from the order of the
// rows.
constexpr Row sep(QStringView parent, QStringView name)
{
    return {parent, name, L(u"-"), {}, Entry::Separator};
}

// The items inside give this row's name as their parent. In the tables the submenu row stands
// before them, so that build(), which goes from top to bottom, has made the submenu by the time it
// adds the first item.
constexpr Row sub(QStringView parent, QStringView name, Text text, bool autoEnabled = true)
{
    return {parent, name, text, {}, Entry::Submenu, autoEnabled};
}

// File menu.
constexpr Row fileRows[] = {
    {u"FileMenu", u"ArkistoUusi", K(u"globaalitTermit.Uusi"), u"Cmd+N"},
    {u"FileMenu", u"ArkistoUusikuukausikalenteriikkuna", K(u"globaalitTermit.Uusi_kuukausikalenteri_i"), u"Cmd+N"},
    {u"FileMenu", u"ArkistoLueTiedosto", K(u"globaalitTermit.Avaa_tiedosto"), u"Cmd+Shift+O"},
    {u"FileMenu", u"ArkistoAvaakuva", K(u"globaalitTermit.Avaa_kuva"), u"Cmd+O"},
    {u"FileMenu", u"FileSulje", K(u"MemoPainikeModule.g_menu_sulje"), u"Cmd+W"},
    {u"FileMenu", u"ArkistoTallenna", K(u"globaalitTermit.Tallenna"), u"Cmd+S"},
    {u"FileMenu", u"ArkistoTallennamerkityttapahtumatiedostoksi", K(u"globaalitTermit.Tallenna_merkityt"), u"Cmd+S"},
    {u"FileMenu", u"ArkistoTallennaNimella", K(u"globaalitTermit.Tallenna_merkityt_nimell"), u"Cmd+Shift+S"},
    {u"FileMenu", u"ArkistoLuePaiviTapahtumat", K(u"globaalitTermit.Lue_paivittaistapahtumat")},
    {u"FileMenu", u"ArkistoPalaaTallennettuun", K(u"globaalitTermit.Palaa_tallennettuun")},
    sep(u"FileMenu", u"UntitledSeparator2"),
    {u"FileMenu", u"FileShowLog", K(u"globaalitTermit.Nayta_loki"), u"Cmd+L"},
    {u"FileMenu", u"ArkistoTallennaLoki", K(u"globaalitTermit.Tallenna_loki"), u"Cmd+Shift+S"},
    {u"FileMenu", u"menu_ArkistoIsonumeroikkuna", K(u"globaalitTermit.Iso_numeroikkuna"), u"Cmd+I"},
    sep(u"FileMenu", u"UntitledSeparator13"),
    {u"FileMenu", u"FileTeekalenteriikkunastatyopoydantaustakuva", K(u"globaalitTermit.Tee_kalenteri_ikkunasta")},
    sep(u"FileMenu", u"UntitledSeparator27"),
    {u"FileMenu", u"ArkistoTulostaKalenteriSivuja", K(u"globaalitTermit.Tulosta_kalenterisivuja")},
    {u"FileMenu", u"ArkistoTulostakuukausikalenteriVA42PA5", K(u"globaalitTermit.TulostaVizudazaVirovavU5kuukausiaukeama")},
    {u"FileMenu", u"ArkistoTulostakuukaudenviikkokalenteriaukeamat", K(u"globaalitTermit.TulostaVizudazaVirovavU5viikkosivut")},
    {u"FileMenu",
        u"ArkistoglobaalitTulostaVizudazaVirovavU5viikkosivutPaivatVierekkain",
        K(u"globaalitTermit.TulostaVizudazaVirovavU5viikkosivutPaivatVierekkain")},
    sep(u"FileMenu", u"UntitledSeparator26"),
    {u"FileMenu", u"FilekMemoMenuPrintSetUp", K(u"MemoPainikeModule.kMemoMenuPrintSetUp"), u"Cmd+Shift+P"},
    {u"FileMenu", u"FileMemoMenuPrint", K(u"MemoPainikeModule.kMemoMenuPrint"), u"Cmd+P"},
    // The quit item: on this platform it stays at the end of the File menu.
    {u"FileMenu", u"FileQuit", K(u"App.kFileQuit"), u"Cmd+Q"},
};

// Edit menu, with its six submenus at the places of their holders.
constexpr Row editRows[] = {
    {u"EditMenu", u"EditUndo", K(u"MemoPainikeModule.g_menu_peru"), u"Cmd+Z"},
    sep(u"EditMenu", u"UntitledMenu1"),
    {u"EditMenu", u"EditCut", K(u"MemoPainikeModule.g_menu_leikkaa"), u"Cmd+X"},
    {u"EditMenu", u"EditCopy", K(u"MemoPainikeModule.g_menu_kopioi"), u"Cmd+C"},
    {u"EditMenu", u"KopioiIlmanTyylia", K(u"globaalitTermit.g_menu_kopioi_ilman_tyylia"), u"Cmd+Option+C"},
    {u"EditMenu", u"EditPaste", K(u"MemoPainikeModule.g_menu_sijoita"), u"Cmd+V"},
    {u"EditMenu", u"SijoitaIlmanTyylia", K(u"globaalitTermit.g_menu_sijoita_ilman_tyylia"), u"Cmd+Option+V"},
    {u"EditMenu", u"EditClear", K(u"App.kEditClear")},
    {u"EditMenu", u"EditSelectAll", K(u"MemoPainikeModule.g_menu_valitseKaikki"), u"Cmd+A"},
    {u"EditMenu", u"EditTyhjennaKentat", K(u"MemoPainikeModule.kmemoPainikeTyhjennaKentat"), u"Cmd+E"},
    sep(u"EditMenu", u"UntitledMenu0"),
    {u"EditMenu", u"IkkunatEtsiNimiPaiva", K(u"globaalitTermit.Etsi_nimipaiva"), u"Cmd+F"},
    {u"EditMenu", u"IkkunatEtsiPaivittaisTapahtuma", K(u"globaalitTermit.Etsi_paivittaistapahtuma"), u"Cmd+Option+F"},
    sub(u"EditMenu", u"MuokkausSiirra_iCaliin", K(u"globaalitTermit.Siirra_tapahtumat_iCal_o")),
    {u"MuokkausSiirra_iCaliin", u"SiirratapahtumatiCalohjelmaankuukausi", K(u"globaalitTermit.Yhden_kuukauden_tapahtum")},
    {u"MuokkausSiirra_iCaliin", u"SiirratapahtumatiCalohjelmaanKolmeKuukautta", K(u"globaalitTermit.Kolmen_kuukauden_tapahtu")},
    {u"MuokkausSiirra_iCaliin", u"SiirratapahtumatiCalohjelmaanPuoliVuotta", K(u"globaalitTermit.Puolen_vuoden_tapahtumat")},
    {u"MuokkausSiirra_iCaliin", u"SiirratapahtumatiCalohjelmaanYhdeksan_kuukauden", K(u"globaalitTermit.Yhdeksan_kuukauden_tapah")},
    {u"MuokkausSiirra_iCaliin", u"SiirratapahtumatiCalohjelmaanVuodentapahtumat", K(u"globaalitTermit.Vuoden_tapahtumat")},
    {u"EditMenu", u"IkkunaEtsiviikonpaiva", K(u"globaalitTermit.Etsi_viikonpaiva")},
    {u"EditMenu", u"MuokkausHaeliputuspaivalista", K(u"globaalitTermit.Hae_juhla_ja_liputuspai")},
    {u"EditMenu", u"MuokkausAvaaPaivastaPaivaan", K(u"globaalitTermit.g_paivastaPaivaa_menuTermi")},
    sep(u"EditMenu", u"UntitledSeparator0"),
    {u"EditMenu", u"MuokkausKaynnistaSamalla", K(u"globaalitTermit.Kaynnista_pysaytetyt_kel")},
    {u"EditMenu", u"MuokkausKaynnistaNollatut", K(u"globaalitTermit.Kaynnista_nollatut_kello")},
    {u"EditMenu", u"MuokkausKeskeytaAjanOtto", K(u"globaalitTermit.Keskeyta_ajanotto")},
    {u"EditMenu", u"MuokkausPysaytaKellot", K(u"globaalitTermit.Pysayta_kellot")},
    sep(u"EditMenu", u"UntitledSeparator15"),
    {u"EditMenu", u"menuMuokkausAanimerkki", K(u"globaalitTermit.Aanimerkki")},
    sep(u"EditMenu", u"UntitledSeparator14"),
    sub(u"EditMenu", u"EditFind", K(u"MemoPainikeModule.kmemoPainikeEtsi")),
    {u"EditFind", u"FindFind", K(u"MemoPainikeModule.kMemoMenuEtsi"), u"Cmd+Control+F"},
    {u"EditFind", u"FindFindAgain", K(u"MemoPainikeModule.kMemoMenuEtsiSeuraava"), u"Cmd+G"},
    // Replace is Ctrl+H, as in the desktop's editors: on a Finnish keyboard "=" is Shift+0, and
    // Ctrl+Shift+0 opens the password generator.
    {u"EditFind", u"FindReplace", K(u"MemoPainikeModule.kMemoMenuEtsiKorvaa"), u"Cmd+H"},
    {u"EditFind", u"FindReplaceAndFind", K(u"MemoPainikeModule.kMemoMenuKorvaaEtsiSeuraava"), u"Cmd+Shift+H"},
    {u"EditFind", u"EditSearch", K(u"MemoPainikeModule.kMemoMenuKenttahaku"), u"Cmd+Shift+F"},
    sub(u"EditMenu", u"EditSpellingandGrammar", K(u"MenuBar12.kOikeinkirjoitusJaKielioppi"), false),
    {u"EditSpellingandGrammar", u"SpellingandGrammarShowSpellingandGrammar", K(u"MenuBar12.kNaytaOikeinkirjoitus"), u"Cmd+:", Entry::Item, false},
    {u"EditSpellingandGrammar", u"SpellingandGrammarCheckDocumentNow", K(u"MenuBar12.kTarkistaDokumentti"), u"Cmd+;", Entry::Item, false},
    sep(u"EditSpellingandGrammar", u"UntitledSeparator5"),
    {u"EditSpellingandGrammar", u"SpellingandGrammarCheckSpellingWhileTyping", K(u"MenuBar12.kTarkistaKirjoitettaessa"), {}, Entry::Item, false},
    {u"EditSpellingandGrammar", u"SpellingandGrammarCheckGrammarWithSpelling", K(u"MenuBar12.kTarkistaKielioppi"), {}, Entry::Item, false},
    {u"EditSpellingandGrammar", u"SpellingandGrammarCorrectSpellingAutomatically", K(u"MenuBar12.kKorjaaAutomaattisesti"), {}, Entry::Item, false},
    sub(u"EditMenu", u"EditSubstitutions", K(u"MenuBar12.kKorvaukset")),
    {u"EditSubstitutions", u"SubstitutionsShowSubstitutions", K(u"MenuBar12.kNaytaKorvaukset")},
    sep(u"EditSubstitutions", u"UntitledSeparator18"),
    {u"EditSubstitutions", u"SubstitutionsSmartCopyPaste", K(u"MenuBar12.kAlykasKopiointi")},
    {u"EditSubstitutions", u"SubstitutionsSmartQuotes", K(u"MenuBar12.kAlykkaatLainausmerkit")},
    {u"EditSubstitutions", u"SubstitutionsSmartDashes", K(u"MenuBar12.kAlykkaatViivat")},
    {u"EditSubstitutions", u"SubstitutionsSmartLinks", K(u"MenuBar12.kAlykkaatLinkit")},
    {u"EditSubstitutions", u"SubstitutionsDataDetectors", K(u"MenuBar12.kTiedontunnistimet")},
    {u"EditSubstitutions", u"SubstitutionsTextReplacement", K(u"MenuBar12.kTekstinKorvaus")},
    sub(u"EditMenu", u"EditTransformations", K(u"MenuBar12.kMuunnokset")),
    {u"EditTransformations", u"TransformationsMakeUpperCase", K(u"MenuBar12.kIsoiksiKirjaimiksi")},
    {u"EditTransformations", u"TransformationsMakeLowerCase", K(u"MenuBar12.kPieniksiKirjaimiksi")},
    {u"EditTransformations", u"TransformationsCapitalize", K(u"MenuBar12.kIsotAlkukirjaimet")},
    {u"EditTransformations", u"EditTransformationsPoistateksikentanmuotoilu", K(u"globaalitTermit.Poista_tekstikentan_muot")},
    sep(u"EditTransformations", u"UntitledSeparator24"),
    {u"EditTransformations", u"MenuEditTransformations_muunna_versaalinumeroksi", K(u"globaalitTermit.Versaalinumerot")},
    sub(u"EditMenu", u"EditSpeech", K(u"MenuBar12.kPuhe")),
    {u"EditSpeech", u"SpeechStartSpeaking", K(u"MenuBar12.kAloitaPuhe")},
    {u"EditSpeech", u"SpeechStopSpeaking", K(u"MenuBar12.kLopetaPuhe")},
    sep(u"EditMenu", u"UntitledSeparator12"),
    {u"EditMenu", u"Muokkausinfoteksti", K(u"globaalitTermit.Syota_infoteksti")},
    {u"EditMenu", u"MuokkausVertaaPaivittaisia", K(u"globaalitTermit.Vertaa_paivittaistapahtu")},
    // The preferences item: on this platform it stays at the end of the Edit menu.
    {u"EditMenu", u"MuokkausAsetukset", K(u"globaalitTermit.Asetukset_2"), u"Cmd+,"},
};

// Sisältö menu.
constexpr Row contentRows[] = {
    // Ctrl+Alt+T opens a terminal on the desktops.
    {u"sisalto", u"SisaltoToolbar", K(u"globaalitTermit.Nayta_tyokalupalkki"), u"Cmd+Shift+T"},
    sub(u"sisalto", u"SisaltoTyokalupalkinnakyma", K(u"globaalitTermit.Tyokalupalkin_nakyma")),
    {u"SisaltoTyokalupalkinnakyma", u"TyokalupalkinnakymaTekstijakuva", K(u"globaalitTermit.Teksti_ja_kuva")},
    {u"SisaltoTyokalupalkinnakyma", u"TyokalupalkinnakymaVainkuva", K(u"globaalitTermit.Vain_kuva")},
    {u"SisaltoTyokalupalkinnakyma", u"TyokalupalkinnakymaVainteksti", K(u"globaalitTermit.Vain_teksti")},
    sep(u"SisaltoTyokalupalkinnakyma", u"UntitledSeparator1"),
    {u"SisaltoTyokalupalkinnakyma", u"TyokalupalkinnakymaKoko", K(u"globaalitTermit.Koko")},
    {u"sisalto", u"menuNimi_SisaltoCocoaMenuItemCustomizeToolbarLocalizedText", K(u"MenuBar12.kMuokkaaTyokalupalkkia")},
    sep(u"sisalto", u"UntitledSeparator11"),
    {u"sisalto", u"SisaltoNaytatapahtumamerkinnat", K(u"globaalitTermit.Nayta_tapahtumamerkinnat")},
    {u"sisalto", u"ShowWeekCalendarTextField", K(u"globaalitTermit.ShowWeekCalendarTextField")},
    // The desktop's full-screen key: the memo and diary windows show Find's Ctrl+Meta+F beside it.
    {u"sisalto", u"SisaltoKokonaytto", K(u"globaalitTermit.Koko_naytto"), u"F11"},
};

// Tools menu: the commands of the daily-event comparison window.
constexpr Row toolsRows[] = {
    {u"TyokalutMenu", u"TyokalutPoistaMerkitsemattomat", K(u"globaalitTermit.Poista_merkitsemattomat")},
    sep(u"TyokalutMenu", u"UntitledSeparator16"),
    {u"TyokalutMenu", u"TyokalutMerkitseKaikki", K(u"globaalitTermit.Merkitse_kaikki")},
    {u"TyokalutMenu", u"TyokalutPoistaKaikistaMerkinnat", K(u"globaalitTermit.Poista_kaikista_merkinna")},
    {u"TyokalutMenu", u"TyokalutTyhjennaLista", K(u"globaalitTermit.Tyhjenna_lista")},
    sep(u"TyokalutMenu", u"UntitledSeparator17"),
    {u"TyokalutMenu", u"TyokalutMuokkaaKenttia", K(u"globaalitTermit.Muokkaa_kenttia")},
};

// Go menu.
constexpr Row goRows[] = {
    {u"SiirryMenu", u"SiirryTamaPaiva", K(u"globaalitTermit.Nayta_kuluva_kuukausi"), u"Cmd+D"},
    sep(u"SiirryMenu", u"UntitledSeparator19"),
    {u"SiirryMenu", u"IkkunaVaihdaPivyriViikkokalenteri", K(u"globaalitTermit.Vaihda_Paivyri_Viikkok"), u"Cmd+K"},
    sep(u"SiirryMenu", u"UntitledSeparator23"),
    {u"SiirryMenu", u"SiirryEdellinenvuosi", K(u"globaalitTermit.Edellinen_vuosi")},
    {u"SiirryMenu", u"SiirrySeuraavavuosi", K(u"globaalitTermit.Seuraava_vuosi")},
    {u"SiirryMenu", u"IkkunaEdellinenviikko", K(u"globaalitTermit.Edellinen_viikko")},
    {u"SiirryMenu", u"IkkunaSeuraavaviikko", K(u"globaalitTermit.Seuraava_viikko")},
    sep(u"SiirryMenu", u"UntitledSeparator21"),
    {u"SiirryMenu", u"SiirryEdellinenkuukausi", K(u"globaalitTermit.Edellinen_kuukausi")},
    {u"SiirryMenu", u"SiirrySeuraavakuukausi", K(u"globaalitTermit.Seuraava_kuukausi")},
    sep(u"SiirryMenu", u"UntitledSeparator20"),
    {u"SiirryMenu", u"IkkunatYksi", K(u"globaalitTermit.Paivyri"), u"Cmd+1"},
    {u"SiirryMenu", u"IkkunatViikko", K(u"globaalitTermit.Viikkokalenteri"), u"Cmd+2"},
    {u"SiirryMenu", u"Ikkunatvuosi", K(u"globaalitTermit.Vuosikalenteri"), u"Cmd+3"},
    {u"SiirryMenu", u"Ikkunatmerkkipaivat", K(u"globaalitTermit.Toistuvat_merkkipaivat"), u"Cmd+4"},
    {u"SiirryMenu", u"IkkunaTehtavalista", K(u"globaalitTermit.Tehtavalista_5"), u"Cmd+5"},
    {u"SiirryMenu", u"IkkunaKello", K(u"globaalitTermit.Zozarid"), u"Cmd+6"},
    {u"SiirryMenu", u"SiirrySarjaajastin", K(u"globaalitTermit.Sarja_ajastin"), u"Cmd+Shift+6"},
    {u"SiirryMenu", u"IkkunaSeinakalenteri", K(u"globaalitTermit.Kuukausikalenteri"), u"Cmd+7"},
    {u"SiirryMenu", u"IkkunaKuvallinenkuukausikalenteri", K(u"globaalitTermit.Kuvallinen_kuukausikalen"), u"Cmd+8"},
    {u"SiirryMenu", u"IkkunatOVmemo", K(u"globaalitTermit.menuNimi_Muistio"), u"Cmd+9"},
    {u"SiirryMenu", u"IkkunatMenuClock", K(u"globaalitTermit.IkkunaMenuClock_kello"), u"Cmd+0"},
    {u"SiirryMenu", u"IkkunatSalasanageneraattori", K(u"globaalitTermit.kSalasanageneraattori"), u"Cmd+Shift+0"},
    {u"SiirryMenu", u"SiirryPaivakirja", K(u"globaalitTermit.Paivakirja"), u"Cmd+Shift+1"},
    {u"SiirryMenu", u"SiirryKuluvanAjanSeuranta", K(u"globaalitTermit.KuluvanAjanSeuranta"), u"Cmd+Shift+2"},
    {u"SiirryMenu", u"OhjelmanAjastusKaynnistys", K(u"App.kScheduledApplications"), u"Cmd+Shift+Option+3"},
    {u"SiirryMenu", u"SiirryTavoiteseuranta", K(u"globaalitTermit.TavoiteSeurantaLomake"), u"Cmd+Shift+Option+4"},
};

// Format menu; the font names and the sizes are made by rules in the builder.
constexpr Row formatFontRows[] = {
    sub(u"FormatMenu", u"KuukausikalenteriFontti", K(u"globaalitTermit.Kirjasin")),
};

// Built after the font submenu has got its first item. Untitled5 then fills this submenu with one
// item for each size before it goes on to the rest of the Format menu.
constexpr Row formatSizeRows[] = {
    sub(u"FormatMenu", u"KuukausikalenteriPeruskirjasimenkoko", K(u"globaalitTermit.Peruskirjasimen_koko")),
};

// Begins with the separator that divides the two submenus above from the rest. UntitledSeparator22
// goes with the calendar windows' part of the menu: kalenteriIkkunoidenNaytettavat() shows it,
// while the text windows hide it along with both submenus, so that their Format menu does not
// begin with a line.
constexpr Row formatRows[] = {
    sep(u"FormatMenu", u"UntitledSeparator22"),
    {u"FormatMenu", u"MuotoNaytaruudukko", K(u"globaalitTermit.Nayta_ruudukko")},
    {u"FormatMenu", u"MuotoNaytaviivat", K(u"globaalitTermit.Nayta_viivat_ja_juhlapai")},
    {u"FormatMenu", u"MuotoVarillisetpyhat", K(u"globaalitTermit.Varilliset_pyhat")},
    {u"FormatMenu", u"MuotoKorostalauantait", K(u"globaalitTermit.Korosta_lauantait")},
    {u"FormatMenu", u"MuotoKeskitanimet", K(u"globaalitTermit.Keskita_viikonpaivien_ni")},
    {u"FormatMenu", u"FontsShowFonts", K(u"CocoaMenuItemShowFonts.LocalizedText"), u"Cmd+T"},
    {u"FormatMenu", u"FontsBold", K(u"CocoaMenuItemFormatBold.LocalizedText"), u"Cmd+B"},
    {u"FormatMenu", u"FontsItalic", K(u"CocoaMenuItemFormatItalic.LocalizedText"), u"Cmd+I"},
    {u"FormatMenu", u"FontsUnderline", K(u"CocoaMenuItemFormatUnderline.LocalizedText"), u"Cmd+U"},
    sep(u"FormatMenu", u"UntitledSeparator6"),
    {u"FormatMenu", u"FontsBigger", K(u"CocoaMenuItemBigger.LocalizedText"), u"Cmd++"},
    {u"FormatMenu", u"FontsSmaller", K(u"CocoaMenuItemSmaller.LocalizedText"), u"Cmd+-"},
    sep(u"FormatMenu", u"UntitledSeparator7"),
    sub(u"FormatMenu", u"FontsBaseline", K(u"CocoaMenuItemFormatFontBaseline.LocalizedText")),
    {u"FontsBaseline", u"BaselineUseDefault", K(u"CocoaMenuItemBaselineDefault.LocalizedText")},
    {u"FontsBaseline", u"BaselineSuperscript", K(u"CocoaMenuItemBaselineSuperscript.LocalizedText")},
    {u"FontsBaseline", u"BaselineSubscript", K(u"CocoaMenuItemBaselineSubscript.LocalizedText")},
    sep(u"FormatMenu", u"UntitledSeparator8"),
    {u"FormatMenu", u"TextShowRuler", K(u"CocoaMenuItemShowRuler.LocalizedTextShow"), u"Cmd+R"},
    {u"FormatMenu", u"TextCopyRuler", K(u"CocoaMenuItemCopyRuler.LocalizedText"), u"Cmd+Control+C"},
    {u"FormatMenu", u"TextPasteRuler", K(u"CocoaMenuItemPasteRuler.LocalizedText"), u"Cmd+Control+V"},
    sep(u"FormatMenu", u"UntitledSeparator9"),
    {u"FormatMenu", u"FontsShowColors", K(u"CocoaMenuItemShowColors.LocalizedText"), u"Cmd+Shift+C"},
    sep(u"FormatMenu", u"UntitledSeparator10"),
    {u"FormatMenu", u"MenuFormatNaytaNakymattomatMerkit", K(u"MemoPainikeModule.g_naytaNakymattomatMerkit"), u"Cmd+Option+I"},
};

// Window menu; the About and update items go where the platform shows the program's own entries.
constexpr Row windowRows[] = {
    {u"WindowMenu", u"kMenuIkkunaMenuItemMinimizeLocalizedText", K(u"MenuItemMinimize.LocalizedText"), u"Cmd+M"},
    {u"WindowMenu", u"kMenuIkkunaMenuItemZoomLocalizedText", K(u"MenuItemZoom.LocalizedText")},
    sep(u"WindowMenu", u"UntitledSeparator3"),
    {u"WindowMenu", u"kMenuIkkunaMenuItemBringAllToFrontLocalizedText", K(u"MenuItemBringAllToFront.LocalizedText")},
    sep(u"WindowMenu", u"UntitledSeparator4"),
    sep(u"WindowMenu", u"UntitledSeparator25"),
    {u"WindowMenu", u"AppleOhjelmasta", K(u"globaalitTermit.Tietoja_Orveliasta…"), {}, Entry::ApplicationMenu},
    {u"WindowMenu", u"OmppuTarkUudetVersiot", K(u"globaalitTermit.Tarkista_uudet_versiot"), {}, Entry::ApplicationMenu},
};

// Help menu.
constexpr Row helpRows[] = {
    {u"HelpMenu", u"OhjeetOrvelianohjeet", K(u"globaalitTermit.Orvelian_ohjeet"), u"F1"},
    {u"HelpMenu", u"OhjeetUutta", K(u"globaalitTermit.Mita_uutta_tassa_versios")},
    sep(u"HelpMenu", u"UntitledSeparator"),
    {u"HelpMenu", u"OhjeetwebSivulle", K(u"globaalitTermit.Sivuille_kotisivulle")},
    {u"HelpMenu", u"OhjeetPalautetta", K(u"globaalitTermit.Anna_palautetta")},
};

// Each command's mnemonic letter, the same in every window. The letters are chosen over the menus
// as every window shows them, so that the items a window can choose at once differ. Where a menu
// of some window has more such items than its texts have letters, one item there yields its letter
// to the others and goes without one in that window only.
struct ItemMnemonic {
    // A name from the rows above or one that a context menu gives its command; the table serves
    // both.
    QStringView name;
    // A char16_t, since some of the letters, such as ä, lie outside ASCII.
    char16_t letter;
    // Set on three entries. IkkunaKello, for one, has s like SiirrySeuraavakuukausi in the same
    // menu, and is the one to go without its letter where the letters run out.
    bool yields = false;
};

// A letter may recur where the items cannot both be chosen. ArkistoUusi and ArkistoAvaakuva share
// u, and the calendar windows, which show the first, hide the second. The four SubstitutionsSmart
// items share ä because they stay disabled without a handler. A new entry has to be compared with
// the items that show beside it in each kind of window; the same letter in another menu does no
// harm.
constexpr ItemMnemonic itemMnemonics[] = {
    {u"ArkistoUusi", u'u'},
    {u"ArkistoUusikuukausikalenteriikkuna", u'e'},
    {u"ArkistoLueTiedosto", u'a'},
    {u"ArkistoAvaakuva", u'u'},
    {u"FileSulje", u's'},
    {u"ArkistoTallenna", u'e'},
    {u"ArkistoTallennamerkityttapahtumatiedostoksi", u'm'},
    {u"ArkistoTallennaNimella", u't'},
    {u"ArkistoLuePaiviTapahtumat", u'l'},
    {u"ArkistoPalaaTallennettuun", u'n'},
    {u"FileShowLog", u'n'},
    {u"ArkistoTallennaLoki", u't'},
    {u"menu_ArkistoIsonumeroikkuna", u'i'},
    {u"FileTeekalenteriikkunastatyopoydantaustakuva", u'i'},
    {u"ArkistoTulostaKalenteriSivuja", u'v'},
    {u"ArkistoTulostakuukausikalenteriVA42PA5", u'k'},
    {u"ArkistoTulostakuukaudenviikkokalenteriaukeamat", u'o'},
    {u"ArkistoglobaalitTulostaVizudazaVirovavU5viikkosivutPaivatVierekkain", u'p'},
    {u"FilekMemoMenuPrintSetUp", u'a'},
    {u"FileMemoMenuPrint", u't'},
    {u"FileQuit", u'l'},
    {u"EditUndo", u'p'},
    {u"EditCut", u'l'},
    {u"EditCopy", u'k'},
    {u"KopioiIlmanTyylia", u'm'},
    {u"EditPaste", u's'},
    {u"SijoitaIlmanTyylia", u'j'},
    {u"EditClear", u'o', true},
    {u"EditSelectAll", u'v'},
    {u"EditTyhjennaKentat", u'y'},
    {u"IkkunatEtsiNimiPaiva", u'n'},
    {u"IkkunatEtsiPaivittaisTapahtuma", u'ä'},
    {u"MuokkausSiirra_iCaliin", u't'},
    {u"SiirratapahtumatiCalohjelmaankuukausi", u'y'},
    {u"SiirratapahtumatiCalohjelmaanKolmeKuukautta", u'k'},
    {u"SiirratapahtumatiCalohjelmaanPuoliVuotta", u'p'},
    {u"SiirratapahtumatiCalohjelmaanYhdeksan_kuukauden", u't'},
    {u"SiirratapahtumatiCalohjelmaanVuodentapahtumat", u'v'},
    {u"IkkunaEtsiviikonpaiva", u'e'},
    {u"MuokkausHaeliputuspaivalista", u'h'},
    {u"MuokkausAvaaPaivastaPaivaan", u'i'},
    {u"MuokkausKaynnistaSamalla", u'y'},
    {u"MuokkausKaynnistaNollatut", u'u'},
    {u"MuokkausKeskeytaAjanOtto", u't'},
    {u"MuokkausPysaytaKellot", u'o'},
    {u"menuMuokkausAanimerkki", u'r'},
    {u"EditFind", u't'},
    {u"FindFind", u'e'},
    {u"FindFindAgain", u's'},
    {u"FindReplace", u'k'},
    {u"FindReplaceAndFind", u'j'},
    {u"EditSearch", u'h'},
    {u"EditSpellingandGrammar", u'r'},
    {u"SpellingandGrammarShowSpellingandGrammar", u'n'},
    {u"SpellingandGrammarCheckDocumentNow", u't'},
    {u"SpellingandGrammarCheckSpellingWhileTyping", u't'},
    {u"SpellingandGrammarCheckGrammarWithSpelling", u't'},
    {u"SpellingandGrammarCorrectSpellingAutomatically", u'k'},
    {u"EditSubstitutions", u'k'},
    {u"SubstitutionsShowSubstitutions", u'n'},
    {u"SubstitutionsSmartCopyPaste", u'ä'},
    {u"SubstitutionsSmartQuotes", u'ä'},
    {u"SubstitutionsSmartDashes", u'ä'},
    {u"SubstitutionsSmartLinks", u'ä'},
    {u"SubstitutionsDataDetectors", u't'},
    {u"SubstitutionsTextReplacement", u't'},
    {u"EditTransformations", u'o'},
    {u"TransformationsMakeUpperCase", u'm'},
    {u"TransformationsMakeLowerCase", u'm'},
    {u"TransformationsCapitalize", u'i'},
    {u"EditTransformationsPoistateksikentanmuotoilu", u'p'},
    {u"EditSpeech", u'u'},
    {u"SpeechStartSpeaking", u'a'},
    {u"SpeechStopSpeaking", u'l'},
    {u"Muokkausinfoteksti", u'y'},
    {u"MuokkausVertaaPaivittaisia", u'd'},
    {u"MuokkausAsetukset", u'a'},
    {u"SisaltoToolbar", u'k'},
    {u"SisaltoTyokalupalkinnakyma", u't'},
    {u"TyokalupalkinnakymaTekstijakuva", u't'},
    {u"TyokalupalkinnakymaVainkuva", u'v'},
    {u"TyokalupalkinnakymaVainteksti", u'a'},
    {u"TyokalupalkinnakymaKoko", u'k'},
    {u"menuNimi_SisaltoCocoaMenuItemCustomizeToolbarLocalizedText", u'm'},
    {u"SisaltoNaytatapahtumamerkinnat", u'n'},
    {u"ShowWeekCalendarTextField", u'v'},
    {u"SisaltoKokonaytto", u's'},
    {u"TyokalutPoistaMerkitsemattomat", u'p'},
    {u"TyokalutMerkitseKaikki", u'm'},
    {u"TyokalutPoistaKaikistaMerkinnat", u'k'},
    {u"TyokalutTyhjennaLista", u't'},
    {u"TyokalutMuokkaaKenttia", u'u'},
    {u"SiirryTamaPaiva", u'n'},
    {u"IkkunaVaihdaPivyriViikkokalenteri", u'y'},
    {u"SiirryEdellinenvuosi", u'd'},
    {u"SiirrySeuraavavuosi", u'r'},
    {u"IkkunaEdellinenviikko", u'd'},
    {u"IkkunaSeuraavaviikko", u'r'},
    {u"SiirryEdellinenkuukausi", u'l'},
    {u"SiirrySeuraavakuukausi", u's'},
    {u"IkkunatYksi", u'p'},
    {u"IkkunatViikko", u'i'},
    {u"Ikkunatvuosi", u'v'},
    {u"Ikkunatmerkkipaivat", u'o'},
    {u"IkkunaTehtavalista", u'h'},
    {u"IkkunaKello", u's', true},
    {u"SiirrySarjaajastin", u'j'},
    {u"IkkunaSeinakalenteri", u'k'},
    {u"IkkunaKuvallinenkuukausikalenteri", u'u'},
    {u"IkkunatOVmemo", u'm'},
    {u"IkkunatMenuClock", u'e'},
    {u"IkkunatSalasanageneraattori", u'g'},
    {u"SiirryPaivakirja", u'ä'},
    {u"SiirryKuluvanAjanSeuranta", u'r', true},
    {u"OhjelmanAjastusKaynnistys", u'a'},
    {u"SiirryTavoiteseuranta", u't'},
    {u"KuukausikalenteriFontti", u'i'},
    {u"KuukausikalenteriPeruskirjasimenkoko", u'p'},
    {u"MuotoNaytaruudukko", u'n'},
    {u"MuotoNaytaviivat", u'n'},
    {u"MuotoVarillisetpyhat", u'v'},
    {u"MuotoKorostalauantait", u'l'},
    {u"MuotoKeskitanimet", u'k'},
    {u"FontsShowFonts", u'f'},
    {u"FontsBold", u'l'},
    {u"FontsItalic", u'u'},
    {u"FontsUnderline", u'a'},
    {u"FontsBigger", u's'},
    {u"FontsSmaller", u'i'},
    {u"FontsBaseline", u'p'},
    {u"BaselineUseDefault", u'k'},
    {u"BaselineSuperscript", u'y'},
    {u"BaselineSubscript", u'a'},
    {u"TextShowRuler", u'v'},
    {u"TextCopyRuler", u'k'},
    {u"TextPasteRuler", u's'},
    {u"FontsShowColors", u'n'},
    {u"MenuFormatNaytaNakymattomatMerkit", u'm'},
    {u"kMenuIkkunaMenuItemMinimizeLocalizedText", u'p'},
    {u"kMenuIkkunaMenuItemZoomLocalizedText", u's'},
    {u"kMenuIkkunaMenuItemBringAllToFrontLocalizedText", u't'},
    {u"AppleOhjelmasta", u't'},
    {u"OmppuTarkUudetVersiot", u'u'},
    {u"OhjeetOrvelianohjeet", u'o'},
    {u"OhjeetUutta", u'm'},
    {u"OhjeetwebSivulle", u's'},
    {u"OhjeetPalautetta", u'a'},

    // The context menus' commands, by the names their menus give them (platform::addCommand); a
    // context item that opens a window as a bar item does bears that item's name and letter. The
    // letters are chosen over each menu as it shows at its fullest: a day's menu in the hour grid
    // with an event at the hour, a picture under the pointer and one on the clipboard. A letter is
    // one the text always has, also where it holds a date.
    {u"KontekstiPaivittaisviestit", u'e'},
    {u"KontekstiPaivittaisaikataulu", u'l'},
    {u"KontekstiErityispaiva", u'r'},
    {u"KontekstiKalenterisivut", u'5'},
    {u"KontekstiPaivanPituus", u't'},
    {u"KopioiPaivays", u'k'},
    {u"KopioiSqlPaivays", u'p'},
    {u"KopioiKuukausiEnsin", u'ä'},
    {u"KopioiPaivaEnsin", u'n'},
    {u"SiirraTapahtuma", u'r'},
    {u"KopioiTapahtuma", u'a'},
    {u"MonistaTapahtuma", u'm'},
    {u"KopioiTapahtumanTeksti", u'a'},
    {u"PoistaTapahtuma", u'u'},
    {u"TuoKuva", u't'},
    {u"PoistaKuva", u's'},
    {u"KopioiKuva", u'v'},
    {u"SijoitaKuva", u'j'},
    {u"AvaaPaivyri", u'y'},
    {u"MuokkaaPaivittaistapahtumia", u'm'},
    {u"MuokkaaInfotekstia", u'm'},
    {u"InfotekstinRullaus", u'r'},
    {u"InfotekstinKeskitys", u'k'},
    {u"HaePohjakuva", u'h'},
    {u"Pohjavari", u'p'},
    {u"AvaaKuva", u'a'},
    {u"HaePaivaViikkokalenterista", u'h'},
    {u"LajitteleNimenMukaan", u'l'},
    {u"EtsiKaikkiNimet", u'a'},
    {u"EtsiSuomalaisista", u's'},
    {u"EtsiRuotsinkielisista", u'u'},
    {u"EtsiOrtodoksisista", u'd'},
    {u"EtsiMuutKuinSuomalaiset", u'm'},
    {u"EtsiMuutKuinRuotsinkieliset", u'r'},
    {u"EtsiMuutKuinOrtodoksiset", u'n'},
    {u"LisaaPaivaKumpaankinKenttaan", u'j'},
    {u"LisaaPaivaDeadlineen", u'd'},
    {u"LisaaPaivaNaytettavaksi", u'n'},
    // The big numbers' inverse colours, named by its catalog key; the schemes beside it are values.
    {u"globaalitTermit.Vastavarit", u'v'},
    {u"SuljeKelloikkuna", u's'},
    {u"Naytonsaastajatila", u'n'},
    {u"KellonPaivays", u'p'},
    {u"KellotaulunNumerot", u'u'},
    {u"KellonAsetukset", u'a'},
    {u"KelloMaksimikoko", u'm'},
    {u"KelloKeskikokoinen", u'k'},
    {u"KelloMinimikoko", u'i'},
    {u"VieAjastussarja", u'v'},
    {u"AloitaSarjaTasta", u'a'},
    {u"PoistaSeuranta", u'p'},
    {u"SeurantaIsossaIkkunassa", u'n'},
    {u"KaynnistaKohde", u'k'},
    {u"PoistaKohde", u'p'},
    // The toolbar's own menu: the letters of the bar's items of the same choices.
    {u"ToolbarIconAndText", u't'},
    {u"ToolbarIconOnly", u'v'},
    {u"ToolbarTextOnly", u'a'},
    {u"ToolbarSmall", u'p'},
    {u"ToolbarCustomize", u'm'},
};

// The commands whose key opens a window at every press (or the guide, in the desktop's viewer): held
// down, their keys run them once, not once for every repeat the desktop sends. Every other command
// repeats, as a held undo or font size steps on; one that shows an open window brings the same one
// up again, and one that opens a dialog waits behind it.
constexpr QStringView opensAWindowAtEveryPress[] = {
    u"ArkistoUusi",
    u"ArkistoUusikuukausikalenteriikkuna",
    u"FileShowLog",
    u"IkkunaKello",
    u"SiirrySarjaajastin",
    u"IkkunatSalasanageneraattori",
    u"SiirryKuluvanAjanSeuranta",
    u"OhjelmanAjastusKaynnistys",
    u"SiirryTavoiteseuranta",
    u"OhjeetOrvelianohjeet",
};

// Standard text-system commands of the original platform that have no equivalent here: they are
// built with their names, texts and shortcuts and stay disabled unless a window handles them.
constexpr QStringView absentEditCommands[] = {
    u"SpellingandGrammarCheckGrammarWithSpelling",
    u"SpellingandGrammarCorrectSpellingAutomatically",
    u"SubstitutionsShowSubstitutions",
    u"SubstitutionsSmartCopyPaste",
    u"SubstitutionsSmartQuotes",
    u"SubstitutionsSmartDashes",
    u"SubstitutionsSmartLinks",
    u"SubstitutionsDataDetectors",
    u"SubstitutionsTextReplacement",
};

// The Format menu's part of the same. Untitled5 gives each an own action made of two empty
// functions. MenuFormatNaytaNakymattomatMerkit is not listed, though the text windows show it
// together with these, so it gets no own action at all.
constexpr QStringView absentFormatCommands[] = {
    u"FontsShowFonts",
    u"FontsBold",
    u"FontsItalic",
    u"FontsUnderline",
    u"FontsBigger",
    u"FontsSmaller",
    u"BaselineUseDefault",
    u"BaselineSuperscript",
    u"BaselineSubscript",
    u"TextShowRuler",
    u"TextCopyRuler",
    u"TextPasteRuler",
    u"FontsShowColors",
};

// The catalog is asked for an item's text only here, at build time, which is why the tables hold
// keys and not texts. An empty key means that the text is a literal and goes to the menu
// untranslated.
QString textOf(const Text &text)
{
    return text.key.isEmpty() ? text.literal.toString() : text::t(text.key);
}

// Turns the rows into menu bar calls, in their order. The row FileSulje, for example, becomes
// addItem() with the parent FileMenu, the catalog's text for MemoPainikeModule.g_menu_sulje, the
// shortcut Cmd+W and autoEnabled true. The callers attach own actions afterwards, when the names
// exist.
void build(platform::MenuBar &bar, std::span<const Row> rows)
{
    for (const Row &row : rows) {
        const QString parent = row.parent.toString();
        const QString name = row.name.toString();
        switch (row.entry) {
        case Entry::Separator:
            bar.addSeparator(parent, name);
            break;
        case Entry::Submenu:
            bar.addSubmenu(parent, name, textOf(row.text), row.autoEnabled);
            break;
        case Entry::Item:
            bar.addItem(parent, name, textOf(row.text), row.shortcut, row.autoEnabled);
            break;
        case Entry::ApplicationMenu:
            bar.addItem(parent, name, textOf(row.text), row.shortcut, row.autoEnabled, Kind::ApplicationMenu);
            break;
        }
    }
}

// The standard edit commands act on the focused text field of the window.
enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

// The text field that has the focus, as one of three types. The three classes do not derive from
// one another, so at most one pointer is set. All three null means that no text has the focus and
// the edit commands have nothing to act on.
struct FocusedText {
    QLineEdit *line = nullptr;
    QTextEdit *rich = nullptr;
    QPlainTextEdit *plain = nullptr;
};

// With a window given, the focus counts only if it lies in that window, so a command meant for one
// window does not change a text in another. A null window takes the focus wherever it is. The
// window has to be a top-level one, as focus->window() gives the top-level ancestor to compare
// with.
FocusedText focusedText(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (window && focus->window() != window)) {
        return {};
    }
    FocusedText target;
    target.line = qobject_cast<QLineEdit *>(focus);
    target.rich = qobject_cast<QTextEdit *>(focus);
    target.plain = qobject_cast<QPlainTextEdit *>(focus);
    // A spin box or an editable combo box takes the focus itself on behalf of the line edit inside
    // it, so the casts above find nothing. The inner editor is looked up here; a box that has none
    // leaves line null.
    if (!target.line && (qobject_cast<QAbstractSpinBox *>(focus) || qobject_cast<QComboBox *>(focus))) {
        target.line = focus->findChild<QLineEdit *>();
    }
    return target;
}

// Tells whether a command would do something in a line edit. In a writable password field with
// text selected, Cut and Copy are off, because they would put the hidden text on the clipboard,
// while Delete and Select All stay on. A read-only field keeps Copy and Select All and loses the
// rest.
bool lineCan(const QLineEdit *line, EditCommand command)
{
    const bool writable = !line->isReadOnly();
    const bool shown = line->echoMode() == QLineEdit::Normal;
    switch (command) {
    case EditCommand::Undo:
        return writable && line->isUndoAvailable();
    case EditCommand::Cut:
        return writable && shown && line->hasSelectedText();
    case EditCommand::Copy:
        return shown && line->hasSelectedText();
    case EditCommand::Paste:
        // Only text counts: with just a picture on the clipboard text() is empty and Paste stays
        // off.
        return writable && !QGuiApplication::clipboard()->text().isEmpty();
    case EditCommand::Delete:
        return writable && line->hasSelectedText();
    case EditCommand::SelectAll:
        return !line->text().isEmpty();
    }
    return false;
}

// Makes no checks of its own; runEdit() has asked lineCan() by way of canEdit() before it comes
// here.
void lineRun(QLineEdit *line, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        line->undo();
        break;
    case EditCommand::Cut:
        line->cut();
        break;
    case EditCommand::Copy:
        line->copy();
        break;
    case EditCommand::Paste:
        line->paste();
        break;
    case EditCommand::Delete:
        // lineCan() has made sure of a selection. Without one, del() would remove the character
        // after the cursor.
        line->del();
        break;
    case EditCommand::SelectAll:
        line->selectAll();
        break;
    }
}

// One template serves QTextEdit and QPlainTextEdit, which offer these functions under the same
// names but share no base class that declares them. There is no hidden text to consider as in
// lineCan(), since neither class has an echo mode.
template<class Edit>
bool documentCan(const Edit *edit, EditCommand command)
{
    const bool writable = !edit->isReadOnly();
    const bool selection = edit->textCursor().hasSelection();
    switch (command) {
    case EditCommand::Undo:
        return writable && edit->document()->isUndoAvailable();
    case EditCommand::Cut:
        return writable && selection;
    case EditCommand::Copy:
        return selection;
    case EditCommand::Paste:
        // canPaste() looks both at the clipboard and at whether the text can be edited, so
        // writable is not needed here.
        return edit->canPaste();
    case EditCommand::Delete:
        return writable && selection;
    case EditCommand::SelectAll:
        return !edit->document()->isEmpty();
    }
    return false;
}

// The counterpart of lineRun() for the two document editors, likewise without checks:
// documentCan() has to have said yes first.
template<class Edit>
void documentRun(Edit *edit, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        edit->undo();
        break;
    case EditCommand::Cut:
        edit->cut();
        break;
    case EditCommand::Copy:
        edit->copy();
        break;
    case EditCommand::Paste:
        edit->paste();
        break;
    case EditCommand::Delete: {
        // Neither class has a slot that only deletes the selection. textCursor() gives a copy:
        // removing through it changes the document, as a step that can be undone, and
        // setTextCursor() then gives the widget the cursor where the text was. The clipboard stays
        // as it is, which sets this apart from Cut.
        QTextCursor cursor = edit->textCursor();
        cursor.removeSelectedText();
        edit->setTextCursor(cursor);
        break;
    }
    case EditCommand::SelectAll:
        edit->selectAll();
        break;
    }
}

// Answers for the six standard edit commands, with false when no text of the window has the focus.
// Both the enabling of the items and runEdit() rest on it, so a rule changed in lineCan() or
// documentCan() holds for the menu and for commands run by name alike.
bool canEdit(QWidget *window, EditCommand command)
{
    const FocusedText target = focusedText(window);
    if (target.line) {
        return lineCan(target.line, command);
    }
    if (target.rich) {
        return documentCan(target.rich, command);
    }
    if (target.plain) {
        return documentCan(target.plain, command);
    }
    return false;
}

// Runs only what the enabling pass would enable: a command given by its name, as the toolbar and
// other programs give one, changes no read-only text either.
void runEdit(QWidget *window, EditCommand command)
{
    if (!canEdit(window, command)) {
        return;
    }
    // The field is looked up again because canEdit() gives back only a yes or no. After its yes
    // one of the three pointers is set.
    const FocusedText target = focusedText(window);
    if (target.line) {
        lineRun(target.line, command);
    } else if (target.rich) {
        documentRun(target.rich, command);
    } else if (target.plain) {
        documentRun(target.plain, command);
    }
}

// The visible windows and dialogs of the program. windowType() is compared exactly, so menus, tool
// tips, tool windows and splash screens, which can be top-level widgets too, are left out. A
// minimised window still counts as visible, so it holds back quit() like any other.
QList<QWidget *> shownWindows()
{
    QList<QWidget *> windows;
    const auto all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
            windows.append(w);
        }
    }
    return windows;
}

// A predicate for setOwnAction(): the command is enabled whenever there is a window for it to act
// on.
bool hasWindow(QWidget *window)
{
    return window != nullptr;
}

// A window that chose its title-bar buttons and left out the maximise button is not zoomed from
// the menu either.
bool canZoom(QWidget *window)
{
    if (!window) {
        return false;
    }
    const Qt::WindowFlags flags = window->windowFlags();
    // Without CustomizeWindowHint the window has the default buttons and may be zoomed. With it,
    // the flags have to name the maximise button: CustomizeWindowHint and WindowCloseButtonHint
    // alone give false, and adding WindowMaximizeButtonHint gives true.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
}

} // namespace

// Adds the top menus under the names that the rows use as parents, so the two have to be spelled
// alike. The catalog is asked for the menu titles here, earlier than for the items, and has to be
// able to give texts by then.
MenuBar12::MenuBar12(QObject *parent)
    : platform::MenuBar(parent)
{
    // The menu bar shows the menus from the first window on; their few hundred items are built
    // when first needed, which at start is after the first paint.
    addMenu(u"FileMenu"_s, text::t(u"MemoPainikeModule.g_menu_File"));
    addMenu(u"EditMenu"_s, text::t(u"MemoPainikeModule.g_menu_muokkaus"));
    addMenu(u"sisalto"_s, text::t(u"globaalitTermit.menuNimi_Sisalto"));
    addMenu(u"TyokalutMenu"_s, text::t(u"globaalitTermit.Tyokalut"));
    addMenu(u"SiirryMenu"_s, text::t(u"globaalitTermit.Siirry"));
    addMenu(u"FormatMenu"_s, text::t(u"MenuItemFormatMenu.LocalizedText"));
    addMenu(u"WindowMenu"_s, text::t(u"MemoPainikeModule.kMenuIkkuna"));
    addMenu(u"HelpMenu"_s, text::t(u"globaalitTermit.Ohje"));
    // When the builder runs, the rows go in menu by menu, and the repeat setting comes last, once
    // the items that it names exist.
    setItemBuilder([this] {
        Untitled0();
        Untitled1();
        Untitled2();
        Untitled3();
        Untitled4();
        Untitled5();
        Untitled6();
        Untitled7();
        for (QStringView name : opensAWindowAtEveryPress) {
            setAutoRepeat({name.toString()}, false);
        }
    });
    // The letters are registered by name here, outside the builder. Many of the names belong to
    // context menus and have no row in the tables above.
    for (const ItemMnemonic &m : itemMnemonics) {
        setMnemonic(m.name.toString(), QChar(m.letter), m.yields);
    }
}

MenuBar12::~MenuBar12() = default;

// The text formatting part of the Format menu, with the separators between its groups. The text
// windows show it and the calendar windows hide it. FontsBaseline stands for its submenu, whose
// three items are not listed. The list is a local static, made at the first call and kept to the
// end of the program, so other lists can be put together from it whichever is asked for first, and
// callers may hold the reference.
const QStringList &MenuBar12::tekstinMuotoilukohdat()
{
    static const QStringList kohdat = {
        u"FontsShowFonts"_s,
        u"FontsBold"_s,
        u"FontsItalic"_s,
        u"FontsUnderline"_s,
        u"UntitledSeparator6"_s,
        u"FontsBigger"_s,
        u"FontsSmaller"_s,
        u"UntitledSeparator7"_s,
        u"FontsBaseline"_s,
        u"UntitledSeparator8"_s,
        u"TextShowRuler"_s,
        u"TextCopyRuler"_s,
        u"TextPasteRuler"_s,
        u"UntitledSeparator9"_s,
        u"FontsShowColors"_s,
        u"UntitledSeparator10"_s,
        u"MenuFormatNaytaNakymattomatMerkit"_s,
    };
    return kohdat;
}

// The week commands, one in the contents menu and the others, with their separator, in the Go
// menu. kalenteriIkkunoidenPiilotettavat() takes them in as a whole. tapahtumahaunMuut() names the
// same four one by one, so a command added here has to be added there as well if those windows are
// to hide it.
const QStringList &MenuBar12::viikkoikkunanKohdat()
{
    static const QStringList kohdat = {
        u"ShowWeekCalendarTextField"_s,
        u"IkkunaEdellinenviikko"_s,
        u"IkkunaSeuraavaviikko"_s,
        u"UntitledSeparator21"_s,
    };
    return kohdat;
}

namespace
{

// Clearing, finding and the text services: the calendar, helper and daily-event search windows
// hide them, the memo and diary windows show them.
const QStringList &tekstipalvelut()
{
    // Five of the names are submenus, given by their own row and not item by item.
    // UntitledSeparator12 is the line below the last of them and goes with them; left in place, it
    // would stand next to an earlier separator in a window that hides the whole group.
    static const QStringList kohdat = {
        u"EditTyhjennaKentat"_s,
        u"EditFind"_s,
        u"EditSpellingandGrammar"_s,
        u"EditSubstitutions"_s,
        u"EditTransformations"_s,
        u"EditSpeech"_s,
        u"UntitledSeparator12"_s,
    };
    return kohdat;
}

} // namespace

// What the calendar windows take out of the common menus. A separator is hidden along with the
// group it closes: in the File menu FileShowLog, ArkistoTallennaLoki and
// menu_ArkistoIsonumeroikkuna go, and UntitledSeparator13 with them, or it would follow
// UntitledSeparator2 directly. The week commands are in the list too, so a calendar window that
// needs them has to make an exception for viikkoikkunanKohdat().
const QStringList &MenuBar12::kalenteriIkkunoidenPiilotettavat()
{
    // The type is written out because a bare braced list cannot be an operand of +. The joining is
    // done once, at the first call.
    static const QStringList kohdat = QStringList {
        // File
        u"ArkistoUusikuukausikalenteriikkuna"_s,
        u"ArkistoLueTiedosto"_s,
        u"ArkistoAvaakuva"_s,
        u"ArkistoTallenna"_s,
        u"ArkistoTallennamerkityttapahtumatiedostoksi"_s,
        u"ArkistoTallennaNimella"_s,
        u"ArkistoPalaaTallennettuun"_s,
        u"FileShowLog"_s,
        u"ArkistoTallennaLoki"_s,
        u"menu_ArkistoIsonumeroikkuna"_s,
        u"UntitledSeparator13"_s,
        // Edit
        u"MuokkausKaynnistaSamalla"_s,
        u"MuokkausKaynnistaNollatut"_s,
        u"MuokkausKeskeytaAjanOtto"_s,
        u"MuokkausPysaytaKellot"_s,
        u"UntitledSeparator15"_s,
        u"menuMuokkausAanimerkki"_s,
        u"UntitledSeparator14"_s,
        // Go
        u"SiirryEdellinenvuosi"_s,
        u"SiirrySeuraavavuosi"_s,
        // Format
        u"MuotoNaytaviivat"_s,
        u"MuotoVarillisetpyhat"_s,
        u"MuotoKorostalauantait"_s,
        u"MuotoKeskitanimet"_s,
    } + tekstipalvelut() + viikkoikkunanKohdat()
        + tekstinMuotoilukohdat();
    return kohdat;
}

// Commands for the calendar windows to show. None of them is in
// kalenteriIkkunoidenPiilotettavat(), and the two lists have to stay apart. tapahtumahaunMuut()
// hides all five, so these are commands in which the calendar windows differ from the search and
// text windows.
const QStringList &MenuBar12::kalenteriIkkunoidenNaytettavat()
{
    static const QStringList kohdat = {
        u"ArkistoUusi"_s,
        u"KuukausikalenteriFontti"_s,
        u"KuukausikalenteriPeruskirjasimenkoko"_s,
        u"UntitledSeparator22"_s,
        u"MuotoNaytaruudukko"_s,
    };
    return kohdat;
}

// The helper windows follow the calendar windows' list and hide one command more. An addition to
// the calendar list reaches them without a change here.
const QStringList &MenuBar12::apuikkunoidenPiilotettavat()
{
    static const QStringList kohdat = kalenteriIkkunoidenPiilotettavat() + QStringList {u"ArkistoLuePaiviTapahtumat"_s};
    return kohdat;
}

namespace
{

// What the daily-event search windows hide besides the text services; the memo and diary windows
// hide the same.
const QStringList &tapahtumahaunMuut()
{
    // Unlike the calendar list, this one takes in ArkistoUusi, the font and size submenus and
    // MuotoNaytaruudukko. It leaves out the text services because its two users differ on them:
    // tapahtumahaunPiilotettavat() adds them, tekstiIkkunoidenPiilotettavat() does not. The
    // separators again go with the groups that they close.
    static const QStringList kohdat = {
        // File
        u"ArkistoUusi"_s,
        u"ArkistoUusikuukausikalenteriikkuna"_s,
        u"ArkistoLueTiedosto"_s,
        u"ArkistoAvaakuva"_s,
        u"ArkistoTallenna"_s,
        u"ArkistoTallennamerkityttapahtumatiedostoksi"_s,
        u"ArkistoTallennaNimella"_s,
        u"ArkistoLuePaiviTapahtumat"_s,
        u"ArkistoPalaaTallennettuun"_s,
        u"FileShowLog"_s,
        u"ArkistoTallennaLoki"_s,
        u"menu_ArkistoIsonumeroikkuna"_s,
        u"UntitledSeparator13"_s,
        // Edit
        u"MuokkausKaynnistaSamalla"_s,
        u"MuokkausKaynnistaNollatut"_s,
        u"MuokkausKeskeytaAjanOtto"_s,
        u"MuokkausPysaytaKellot"_s,
        u"menuMuokkausAanimerkki"_s,
        u"UntitledSeparator14"_s,
        u"UntitledSeparator15"_s,
        // Contents
        u"ShowWeekCalendarTextField"_s,
        // Go
        u"SiirryEdellinenvuosi"_s,
        u"SiirrySeuraavavuosi"_s,
        u"IkkunaEdellinenviikko"_s,
        u"IkkunaSeuraavaviikko"_s,
        u"UntitledSeparator21"_s,
        // Format
        u"KuukausikalenteriFontti"_s,
        u"KuukausikalenteriPeruskirjasimenkoko"_s,
        u"MuotoNaytaruudukko"_s,
        u"MuotoNaytaviivat"_s,
        u"MuotoVarillisetpyhat"_s,
        u"MuotoKorostalauantait"_s,
        u"MuotoKeskitanimet"_s,
        u"UntitledSeparator22"_s,
    };
    return kohdat;
}

} // namespace

// Joined once from the two lists, so a name added to either reaches the search windows by itself.
const QStringList &MenuBar12::tapahtumahaunPiilotettavat()
{
    static const QStringList kohdat = tapahtumahaunMuut() + tekstipalvelut();
    return kohdat;
}

// Returns the common list itself, with no copy. The text services are not in it, since these
// windows show them through tekstiIkkunoidenNaytettavat().
const QStringList &MenuBar12::tekstiIkkunoidenPiilotettavat()
{
    return tapahtumahaunMuut();
}

// Shares no name with tekstiIkkunoidenPiilotettavat(), and has to stay so: for a name in both, the
// outcome could depend on which list a window applies last.
const QStringList &MenuBar12::tekstiIkkunoidenNaytettavat()
{
    static const QStringList kohdat = tekstipalvelut() + tekstinMuotoilukohdat();
    return kohdat;
}

// Names from the Edit and Go menus, one of them the submenu MuokkausSiirra_iCaliin. None of them
// is in the hide lists above. The list only names the commands and attaches nothing to them.
const QStringList &MenuBar12::ikkunaKomennot()
{
    static const QStringList kohdat = {
        u"Ikkunatvuosi"_s,
        u"Ikkunatmerkkipaivat"_s,
        u"IkkunatEtsiPaivittaisTapahtuma"_s,
        u"IkkunaTehtavalista"_s,
        u"MuokkausVertaaPaivittaisia"_s,
        u"IkkunaSeinakalenteri"_s,
        u"IkkunaKuvallinenkuukausikalenteri"_s,
        u"MuokkausAvaaPaivastaPaivaan"_s,
        u"MuokkausSiirra_iCaliin"_s,
        u"IkkunatOVmemo"_s,
    };
    return kohdat;
}

// Gives a window its menu bar and its close command, and returns the window's handlers so that the
// caller can add further commands. The window must not be null. kohdat becomes the window's
// enabling function; it is taken by value and moved on, so a caller can hand over a temporary.
platform::MenuHandlers &MenuBar12::liitaIkkuna(QWidget *ikkuna, std::function<void()> kohdat)
{
    // A window that laid out its bar before its controls has it already.
    if (!ikkuna->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        // A menu bar inside a child widget does not count as the window's own, as only direct
        // children are searched.
        createMenuBar(ikkuna);
    }
    platform::MenuHandlers &kasittelijat = handlers(ikkuna);
    // Closing is the same for each window, so it is added here. The handler holds the bare pointer
    // and may run only while the window lives. The window can refuse to close, and the handler
    // returns true either way.
    kasittelijat.add(u"FileSulje"_s, [ikkuna] {
        ikkuna->close();
        return true;
    });
    kasittelijat.setEnableMenuItems(std::move(kohdat));
    return kasittelijat;
}

MenuBar12 &MenuBar12::shared()
{
    // Owned by the application object, so that its menus go before the application does.
    static QPointer<MenuBar12> instance;
    // The QPointer turns null when the application object deletes the menu bar, so a later call
    // makes a new one instead of using a dangling pointer. The application object has to exist at
    // the first call, since qApp becomes the owner.
    if (!instance) {
        instance = new MenuBar12(qApp);
    }
    return *instance;
}

// The File menu. Quit is the only command that gets an own action here, and it is enabled even
// with no window at all, as its predicate ignores the argument.
void MenuBar12::Untitled0()
{
    build(*this, fileRows);
    setOwnAction(
        u"FileQuit"_s,
        [](QWidget *) {
            return true;
        },
        [](QWidget *) {
            quit();
        });
}

// Closes the windows first, so that each can refuse, for example to keep an unsaved text. The
// program ends only if none of the windows and dialogs that shownWindows() counts is left; when
// one stays open, the program goes on. quit() is called outright because there may have been no
// visible window to close, and then no closing would end the event loop.
void MenuBar12::quit()
{
    QApplication::closeAllWindows();
    if (shownWindows().isEmpty()) {
        QCoreApplication::quit();
    }
}

// The Edit menu, with the largest share of own actions: the standard commands on the focused
// field, those with no equivalent here, the text view commands and the spelling check. The rows
// are built first and the actions are attached by name afterwards.
void MenuBar12::Untitled1()
{
    build(*this, editRows);
    const std::pair<QString, EditCommand> commands[] = {
        {u"EditUndo"_s, EditCommand::Undo},
        {u"EditCut"_s, EditCommand::Cut},
        {u"EditCopy"_s, EditCommand::Copy},
        {u"EditPaste"_s, EditCommand::Paste},
        {u"EditClear"_s, EditCommand::Delete},
        {u"EditSelectAll"_s, EditCommand::SelectAll},
    };
    for (const auto &[name, command] : commands) {
        // The command is copied into both functions, as the array is gone by the time they run.
        // The first function decides on the enabling; the second goes through runEdit(), which
        // asks the same question again.
        setOwnAction(
            name,
            [command](QWidget *window) {
                return canEdit(window, command);
            },
            [command](QWidget *window) {
                runEdit(window, command);
            });
    }
    // Two empty functions give the item neither a rule for enabling nor anything to run.
    for (QStringView name : absentEditCommands) {
        setOwnAction(name.toString(), {}, {});
    }
    // Case changes, speech and the spelling check act on the focused text view of any window.
    for (const QString &name : platform::textcommands::textViewNames()) {
        // One pair of functions serves each name, with the name captured by value.
        // platform::textcommands decides both whether the command can run and what it does, so
        // this loop needs no change when its list of names grows; a new name still needs a row in
        // editRows to show in the menu.
        setOwnAction(
            name,
            [name](QWidget *window) {
                return platform::textcommands::canRunOnTextView(name, window);
            },
            [name](QWidget *window) {
                platform::textcommands::runOnTextView(name, window);
            });
    }
    // This command and the panel below share the predicate canCheck, so the two are enabled and
    // disabled together.
    setOwnAction(u"SpellingandGrammarCheckDocumentNow"_s, platform::spelling::canCheck, [](QWidget *window) {
        platform::spelling::checkNext(window);
    });
    setOwnAction(u"SpellingandGrammarShowSpellingandGrammar"_s, platform::spelling::canCheck, platform::spelling::showPanel);
    // Checking while typing is program-wide: the toggle serves every text area that is checked.
    const QString whileTyping = u"SpellingandGrammarCheckSpellingWhileTyping"_s;
    // The enabling pass asks this once per menu: the check mark follows the focused area.
    setOwnAction(
        whileTyping,
        [this, whileTyping](QWidget *window) {
            // The predicate sets the check mark as well as the enabling. A focused area with a
            // highlighter is enabled, and ticked if the setting is on; an area without one is
            // disabled and unticked, whatever the setting.
            const platform::textcommands::TextView view = platform::textcommands::focusedTextView(window);
            // The cast gives the two branches a common type, since pointers to QTextEdit and
            // QPlainTextEdit do not convert to each other.
            const bool checked = platform::spelling::highlighterOf(view.rich ? static_cast<QWidget *>(view.rich) : view.plain) != nullptr;
            setChecked(whileTyping, checked && platform::spelling::checkWhileTyping());
            return checked;
        },
        [this, whileTyping](QWidget *) {
            platform::spelling::setCheckWhileTyping(!platform::spelling::checkWhileTyping());
            // The setting is read back for the check mark, so that the mark shows the state that
            // the setting has after the call and not the one asked for.
            setChecked(whileTyping, platform::spelling::checkWhileTyping());
        });
}

void MenuBar12::Untitled2()
{
    build(*this, contentRows);
    // The customisation sheet of the active window's toolbar, where it has one.
    setOwnAction(
        u"menuNimi_SisaltoCocoaMenuItemCustomizeToolbarLocalizedText"_s,
        [](QWidget *window) {
            return platform::Toolbar::of(window) != nullptr;
        },
        [](QWidget *window) {
            // Looked up again, as the command can be run by name without the enabling pass;
            // without a toolbar nothing happens.
            if (platform::Toolbar *toolbar = platform::Toolbar::of(window)) {
                toolbar->customize();
            }
        });
}

// Adds rows only. What these commands do has to come from elsewhere, such as the handlers that a
// window adds to the result of liitaIkkuna().
void MenuBar12::Untitled3()
{
    build(*this, toolsRows);
}

// Rows only, as for the Tools menu. Six of these commands are in opensAWindowAtEveryPress and lose
// their key repeat once all the menus are built.
void MenuBar12::Untitled4()
{
    build(*this, goRows);
}

// Builds the Format menu in three steps, since its first two submenus hold numbered items that
// come from no table: the font submenu with a single item, the size submenu with its whole range,
// and then the remaining rows.
void MenuBar12::Untitled5()
{
    build(*this, formatFontRows);
    // Item 0 stands here under a catalog text until fillFontItems() writes the first family over
    // it and adds the others from 1 up.
    addArrayItem(u"KuukausikalenteriFontti"_s, u"FontFontName"_s, 0, text::t(u"MenuBar12.kFontti"));
    build(*this, formatSizeRows);
    // Both ends are included. kokokohta() numbers the items from 0 at the smallest size: if
    // pieninKoko were 8, size 12 would be item 4.
    for (int koko = pieninKoko; koko <= suurinKoko; ++koko) {
        addArrayItem(u"KuukausikalenteriPeruskirjasimenkoko"_s, u"FontSize"_s, kokokohta(koko), QString::number(koko));
    }
    build(*this, formatRows);
    // The font names and the sizes are values to pick, without underlined letters.
    for (const QString &list : {u"KuukausikalenteriFontti"_s, u"KuukausikalenteriPeruskirjasimenkoko"_s}) {
        // The submenus are looked up by name, so this has to come after both of their rows are
        // built.
        platform::markAsPickList(menu(list));
    }
    for (QStringView name : absentFormatCommands) {
        setOwnAction(name.toString(), {}, {});
    }
}

// The Window menu. The minimise and zoom actions test the window once more before they act, since
// a command run by name has not been through the enabling pass and may come with no window.
void MenuBar12::Untitled6()
{
    build(*this, windowRows);
    setOwnAction(u"kMenuIkkunaMenuItemMinimizeLocalizedText"_s, hasWindow, [](QWidget *window) {
        if (window) {
            window->showMinimized();
        }
    });
    setOwnAction(u"kMenuIkkunaMenuItemZoomLocalizedText"_s, canZoom, [](QWidget *window) {
        if (canZoom(window)) {
            // A toggle: a maximised window goes back to its normal size, and one that is not
            // maximised becomes so.
            window->isMaximized() ? window->showNormal() : window->showMaximized();
        }
    });
    setOwnAction(
        u"kMenuIkkunaMenuItemBringAllToFrontLocalizedText"_s,
        [](QWidget *) {
            // Enabled by any shown window or dialog, whichever window the menu belongs to; a
            // minimised one is enough.
            return !shownWindows().isEmpty();
        },
        [](QWidget *window) {
            const auto windows = shownWindows();
            for (QWidget *w : windows) {
                w->raise();
            }
            // raise() changes the stacking but does not make a window active, and shownWindows()
            // promises no order. The window that the command came from is therefore raised once
            // more, to end on top of the others, and then activated.
            if (window) {
                window->raise();
                window->activateWindow();
            }
        });
}

// Rows only, as for Tools. OhjeetOrvelianohjeet is among the commands whose key the builder stops
// from repeating.
void MenuBar12::Untitled7()
{
    build(*this, helpRows);
}

// Puts the font families into the font submenu. The work may wait until the items are built, so
// the list is captured by value and the caller need not keep its own. With the families A, B and
// C, item 0 is renamed A, and items 1 and 2 are added as B and C.
void MenuBar12::fillFontItems(const QStringList &families)
{
    // With the other items, when they are built.
    afterItems([this, families] {
        // Item 1 exists only after a list of two or more families has been filled in, so from then
        // on a further call changes nothing. An empty list leaves item 0 with its catalog text.
        if (item(u"FontFontName"_s, 1) || families.isEmpty()) {
            return;
        }
        if (QAction *first = item(u"FontFontName"_s, 0)) {
            first->setText(families.first());
        }
        for (int n = 1; n < families.size(); ++n) {
            addArrayItem(u"KuukausikalenteriFontti"_s, u"FontFontName"_s, n, families.at(n));
        }
    });
}

// Turns a font size into the index of its menu item, or -1 for a size that the menu does not have.
// The argument is 64 bits wide and is compared before the cast to int, so a huge number cannot
// wrap round to a valid index. Untitled5 numbers the items with this same function, which keeps
// the two in step.
int MenuBar12::kokokohta(qint64 koko)
{
    return koko >= pieninKoko && koko <= suurinKoko ? int(koko - pieninKoko) : -1;
}

// Finds the menu item of a font family and gives -1 when the menu does not have it. The comparison
// is with the texts of the items, so it can find a family only after fillFontItems() has put it
// there. Those texts are the plain family names, as the submenu is marked as a pick list without
// underlined letters.
int MenuBar12::fonttikohta(const QString &perhe) const
{
    const QList<QAction *> kohdat = itemArray(u"FontFontName"_s);
    QStringList nimet;
    for (const QAction *kohta : kohdat) {
        nimet << kohta->text();
    }
    const qsizetype i = platform::painting::indexOfFamily(nimet, platform::painting::plainFamily(perhe));
    // i is a position in nimet, which was filled in the order of kohdat, so the same position
    // picks the action. indexOf() then gives the index that the action bears in the menu bar, and
    // the caller gets that instead of the list position.
    return i < 0 ? -1 : indexOf(kohdat.at(i));
}
