/*
 * Pins down the application's menu bar: its menus, item names, order, texts and shortcuts, and how
 * a chosen item reaches a command. Tables of literals describe the bar as built, while the
 * behavioural tests show a window, press real keys or call dispatch(), and look at the log or the
 * widget that should have changed. A command goes to the handlers of the active window, then to
 * those of the application, and editing commands act on the focused text view. Enabled states are
 * worked out by enableMenuItems(), so the tests call it again after changing focus, selection or
 * handlers.
 */
#include "ui/menubar12.h"

#include "common/finnishkeys.h"
#include "common/heldkey.h"
#include "common/printers.h"
#include "platform/speech.h"
#include "platform/spelling.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Keeps the order and the duplicates of the actions, so that a menu with several items of one
// name, such as the 18 of FontSize, is compared entry by entry.
QStringList namesOf(const MenuBar12 &bar, const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *a : actions) {
        names.append(bar.nameOf(a));
    }
    return names;
}

// A window that handles the given items; each handler notes the item's name.
struct TestWindow {
    std::unique_ptr<QMainWindow> window;
    QStringList log;
};

// Builds a window that handles the given names and hides others when its items are enabled. The
// window is not shown yet; a test that presses keys calls activate() on it first. The handlers
// refer to the bar and to the returned object, so the bar is declared before the window in the
// tests and outlives it.
std::unique_ptr<TestWindow> makeWindow(MenuBar12 &bar, const QStringList &handled, const QStringList &hidden = {})
{
    auto w = std::make_unique<TestWindow>();
    w->window = std::make_unique<QMainWindow>();
    // The line edit is where the tests send their key presses, and some cast the central widget
    // back to QLineEdit without a check, so its type cannot be changed here alone.
    w->window->setCentralWidget(new QLineEdit(w->window.get()));
    w->window->resize(400, 300);
    bar.createMenuBar(w->window.get());
    platform::MenuHandlers &handlers = bar.handlers(w->window.get());
    // The handlers are kept by the bar after this function returns, so they hold a plain pointer
    // to the heap object. Its address stays the same when the unique_ptr is handed to the caller;
    // a pointer to the local unique_ptr itself would dangle.
    TestWindow *raw = w.get();
    for (const QString &name : handled) {
        handlers.add(name, [raw, name] {
            raw->log.append(name);
            return true;
        });
    }
    // The list of hidden names is copied into the callback: the default argument is a temporary
    // that is gone once the call to makeWindow() has ended, while the callback runs later.
    handlers.setEnableMenuItems([&bar, hidden] {
        bar.setVisible(hidden, false);
    });
    return w;
}

// Shortcuts are delivered to the active window, so key presses are sent only after the activation
// has been waited for. The assertion returns from this helper alone: when the window does not
// become active the failure is recorded, but the calling test goes on.
void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

} // namespace

TEST(MenuBar12, EightMenusInTheirOrderWithTheirTitles)
{
    MenuBar12 bar;
    const QStringList names = {u"FileMenu"_s, u"EditMenu"_s, u"sisalto"_s, u"TyokalutMenu"_s, u"SiirryMenu"_s, u"FormatMenu"_s, u"WindowMenu"_s, u"HelpMenu"_s};
    // Each with its mnemonic: Alt+A opens Arkisto.
    const QStringList titles = {u"&Arkisto"_s, u"&Muokkaa"_s, u"&Sisältö"_s, u"&Työkalut"_s, u"S&iirry"_s, u"M&uotoilu"_s, u"I&kkuna"_s, u"&Ohje"_s};
    const auto menus = bar.menus();
    // Asserted rather than expected, because the loop below reads eight entries by index and would
    // run past the end of a shorter list.
    ASSERT_EQ(menus.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(names.at(i).toStdString());
        // The name is checked in both directions: from a menu's action to its name, and from the
        // name back to the same menu through menu().
        EXPECT_EQ(bar.nameOf(menus.at(i)->menuAction()), names.at(i));
        EXPECT_EQ(menus.at(i)->title(), titles.at(i));
        EXPECT_TRUE(menus.at(i)->menuAction()->isVisible());
        EXPECT_EQ(bar.menu(names.at(i)), menus.at(i));
    }
}

TEST(MenuBar12, ItemsInMenuOrder)
{
    MenuBar12 bar;
    // A submenu appears twice in this table: as an entry of its parent, and as a parent with a row
    // of its own. EditFind, for instance, is an entry of EditMenu and heads five items itself. The
    // numbers in the separator names follow no order, so they say nothing about the position.
    // AppleOhjelmasta and OmppuTarkUudetVersiot are listed under WindowMenu, although they are
    // displayed in the help menu.
    const std::vector<std::pair<QString, QStringList>> menus = {
        {u"FileMenu"_s,
            {u"ArkistoUusi"_s,
                u"ArkistoUusikuukausikalenteriikkuna"_s,
                u"ArkistoLueTiedosto"_s,
                u"ArkistoAvaakuva"_s,
                u"FileSulje"_s,
                u"ArkistoTallenna"_s,
                u"ArkistoTallennamerkityttapahtumatiedostoksi"_s,
                u"ArkistoTallennaNimella"_s,
                u"ArkistoLuePaiviTapahtumat"_s,
                u"ArkistoPalaaTallennettuun"_s,
                u"UntitledSeparator2"_s,
                u"FileShowLog"_s,
                u"ArkistoTallennaLoki"_s,
                u"menu_ArkistoIsonumeroikkuna"_s,
                u"UntitledSeparator13"_s,
                u"FileTeekalenteriikkunastatyopoydantaustakuva"_s,
                u"UntitledSeparator27"_s,
                u"ArkistoTulostaKalenteriSivuja"_s,
                u"ArkistoTulostakuukausikalenteriVA42PA5"_s,
                u"ArkistoTulostakuukaudenviikkokalenteriaukeamat"_s,
                u"ArkistoglobaalitTulostaVizudazaVirovavU5viikkosivutPaivatVierekkain"_s,
                u"UntitledSeparator26"_s,
                u"FilekMemoMenuPrintSetUp"_s,
                u"FileMemoMenuPrint"_s,
                u"FileQuit"_s}},
        {u"EditMenu"_s,
            {u"EditUndo"_s,
                u"UntitledMenu1"_s,
                u"EditCut"_s,
                u"EditCopy"_s,
                u"KopioiIlmanTyylia"_s,
                u"EditPaste"_s,
                u"SijoitaIlmanTyylia"_s,
                u"EditClear"_s,
                u"EditSelectAll"_s,
                u"EditTyhjennaKentat"_s,
                u"UntitledMenu0"_s,
                u"IkkunatEtsiNimiPaiva"_s,
                u"IkkunatEtsiPaivittaisTapahtuma"_s,
                u"MuokkausSiirra_iCaliin"_s,
                u"IkkunaEtsiviikonpaiva"_s,
                u"MuokkausHaeliputuspaivalista"_s,
                u"MuokkausAvaaPaivastaPaivaan"_s,
                u"UntitledSeparator0"_s,
                u"MuokkausKaynnistaSamalla"_s,
                u"MuokkausKaynnistaNollatut"_s,
                u"MuokkausKeskeytaAjanOtto"_s,
                u"MuokkausPysaytaKellot"_s,
                u"UntitledSeparator15"_s,
                u"menuMuokkausAanimerkki"_s,
                u"UntitledSeparator14"_s,
                u"EditFind"_s,
                u"EditSpellingandGrammar"_s,
                u"EditSubstitutions"_s,
                u"EditTransformations"_s,
                u"EditSpeech"_s,
                u"UntitledSeparator12"_s,
                u"Muokkausinfoteksti"_s,
                u"MuokkausVertaaPaivittaisia"_s,
                u"MuokkausAsetukset"_s}},
        {u"MuokkausSiirra_iCaliin"_s,
            {u"SiirratapahtumatiCalohjelmaankuukausi"_s,
                u"SiirratapahtumatiCalohjelmaanKolmeKuukautta"_s,
                u"SiirratapahtumatiCalohjelmaanPuoliVuotta"_s,
                u"SiirratapahtumatiCalohjelmaanYhdeksan_kuukauden"_s,
                u"SiirratapahtumatiCalohjelmaanVuodentapahtumat"_s}},
        {u"EditFind"_s, {u"FindFind"_s, u"FindFindAgain"_s, u"FindReplace"_s, u"FindReplaceAndFind"_s, u"EditSearch"_s}},
        {u"EditSpellingandGrammar"_s,
            {u"SpellingandGrammarShowSpellingandGrammar"_s,
                u"SpellingandGrammarCheckDocumentNow"_s,
                u"UntitledSeparator5"_s,
                u"SpellingandGrammarCheckSpellingWhileTyping"_s,
                u"SpellingandGrammarCheckGrammarWithSpelling"_s,
                u"SpellingandGrammarCorrectSpellingAutomatically"_s}},
        {u"EditSubstitutions"_s,
            {u"SubstitutionsShowSubstitutions"_s,
                u"UntitledSeparator18"_s,
                u"SubstitutionsSmartCopyPaste"_s,
                u"SubstitutionsSmartQuotes"_s,
                u"SubstitutionsSmartDashes"_s,
                u"SubstitutionsSmartLinks"_s,
                u"SubstitutionsDataDetectors"_s,
                u"SubstitutionsTextReplacement"_s}},
        {u"EditTransformations"_s,
            {u"TransformationsMakeUpperCase"_s,
                u"TransformationsMakeLowerCase"_s,
                u"TransformationsCapitalize"_s,
                u"EditTransformationsPoistateksikentanmuotoilu"_s,
                u"UntitledSeparator24"_s,
                u"MenuEditTransformations_muunna_versaalinumeroksi"_s}},
        {u"EditSpeech"_s, {u"SpeechStartSpeaking"_s, u"SpeechStopSpeaking"_s}},
        {u"sisalto"_s,
            {u"SisaltoToolbar"_s,
                u"SisaltoTyokalupalkinnakyma"_s,
                u"menuNimi_SisaltoCocoaMenuItemCustomizeToolbarLocalizedText"_s,
                u"UntitledSeparator11"_s,
                u"SisaltoNaytatapahtumamerkinnat"_s,
                u"ShowWeekCalendarTextField"_s,
                u"SisaltoKokonaytto"_s}},
        {u"SisaltoTyokalupalkinnakyma"_s,
            {u"TyokalupalkinnakymaTekstijakuva"_s,
                u"TyokalupalkinnakymaVainkuva"_s,
                u"TyokalupalkinnakymaVainteksti"_s,
                u"UntitledSeparator1"_s,
                u"TyokalupalkinnakymaKoko"_s}},
        {u"TyokalutMenu"_s,
            {u"TyokalutPoistaMerkitsemattomat"_s,
                u"UntitledSeparator16"_s,
                u"TyokalutMerkitseKaikki"_s,
                u"TyokalutPoistaKaikistaMerkinnat"_s,
                u"TyokalutTyhjennaLista"_s,
                u"UntitledSeparator17"_s,
                u"TyokalutMuokkaaKenttia"_s}},
        {u"SiirryMenu"_s,
            {u"SiirryTamaPaiva"_s,
                u"UntitledSeparator19"_s,
                u"IkkunaVaihdaPivyriViikkokalenteri"_s,
                u"UntitledSeparator23"_s,
                u"SiirryEdellinenvuosi"_s,
                u"SiirrySeuraavavuosi"_s,
                u"IkkunaEdellinenviikko"_s,
                u"IkkunaSeuraavaviikko"_s,
                u"UntitledSeparator21"_s,
                u"SiirryEdellinenkuukausi"_s,
                u"SiirrySeuraavakuukausi"_s,
                u"UntitledSeparator20"_s,
                u"IkkunatYksi"_s,
                u"IkkunatViikko"_s,
                u"Ikkunatvuosi"_s,
                u"Ikkunatmerkkipaivat"_s,
                u"IkkunaTehtavalista"_s,
                u"IkkunaKello"_s,
                u"SiirrySarjaajastin"_s,
                u"IkkunaSeinakalenteri"_s,
                u"IkkunaKuvallinenkuukausikalenteri"_s,
                u"IkkunatOVmemo"_s,
                u"IkkunatMenuClock"_s,
                u"IkkunatSalasanageneraattori"_s,
                u"SiirryPaivakirja"_s,
                u"SiirryKuluvanAjanSeuranta"_s,
                u"OhjelmanAjastusKaynnistys"_s,
                u"SiirryTavoiteseuranta"_s}},
        {u"FormatMenu"_s,
            {u"KuukausikalenteriFontti"_s,
                u"KuukausikalenteriPeruskirjasimenkoko"_s,
                u"UntitledSeparator22"_s,
                u"MuotoNaytaruudukko"_s,
                u"MuotoNaytaviivat"_s,
                u"MuotoVarillisetpyhat"_s,
                u"MuotoKorostalauantait"_s,
                u"MuotoKeskitanimet"_s,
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
                u"MenuFormatNaytaNakymattomatMerkit"_s}},
        {u"KuukausikalenteriFontti"_s, {u"FontFontName"_s}},
        {u"KuukausikalenteriPeruskirjasimenkoko"_s,
            {u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s,
                u"FontSize"_s}},
        {u"FontsBaseline"_s, {u"BaselineUseDefault"_s, u"BaselineSuperscript"_s, u"BaselineSubscript"_s}},
        {u"WindowMenu"_s,
            {u"kMenuIkkunaMenuItemMinimizeLocalizedText"_s,
                u"kMenuIkkunaMenuItemZoomLocalizedText"_s,
                u"UntitledSeparator3"_s,
                u"kMenuIkkunaMenuItemBringAllToFrontLocalizedText"_s,
                u"UntitledSeparator4"_s,
                u"UntitledSeparator25"_s,
                u"AppleOhjelmasta"_s,
                u"OmppuTarkUudetVersiot"_s}},
        {u"HelpMenu"_s, {u"OhjeetOrvelianohjeet"_s, u"OhjeetUutta"_s, u"UntitledSeparator"_s, u"OhjeetwebSivulle"_s, u"OhjeetPalautetta"_s}},
    };
    // The lists are compared whole, so an added, lost, renamed or moved entry fails the row of its
    // menu, and the trace names that menu.
    for (const auto &[parent, expected] : menus) {
        SCOPED_TRACE(parent.toStdString());
        EXPECT_EQ(namesOf(bar, bar.children(parent)), expected);
    }
}

TEST(MenuBar12, ItemAndSeparatorCounts)
{
    MenuBar12 bar;
    struct Case {
        QString parent;
        int items;
        int separators;
    };
    // Separators are told by what the action is, not by its name. EditMenu has 34 entries; four
    // are called UntitledSeparator and two more, UntitledMenu1 and UntitledMenu0, are separators
    // as well, which gives 6 separators and 28 items. A submenu counts as one item of its parent.
    const Case cases[] = {
        {u"FileMenu"_s, 21, 4},
        {u"EditMenu"_s, 28, 6},
        {u"MuokkausSiirra_iCaliin"_s, 5, 0},
        {u"EditFind"_s, 5, 0},
        {u"EditSpellingandGrammar"_s, 5, 1},
        {u"EditSubstitutions"_s, 7, 1},
        {u"EditTransformations"_s, 5, 1},
        {u"EditSpeech"_s, 2, 0},
        {u"sisalto"_s, 6, 1},
        {u"SisaltoTyokalupalkinnakyma"_s, 4, 1},
        {u"TyokalutMenu"_s, 5, 2},
        {u"SiirryMenu"_s, 24, 4},
        {u"FormatMenu"_s, 19, 6},
        {u"KuukausikalenteriFontti"_s, 1, 0},
        {u"KuukausikalenteriPeruskirjasimenkoko"_s, 18, 0},
        {u"FontsBaseline"_s, 3, 0},
        {u"WindowMenu"_s, 5, 3},
        {u"HelpMenu"_s, 4, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parent.toStdString());
        const auto children = bar.children(c.parent);
        const auto separators = std::count_if(children.begin(), children.end(), [](const QAction *a) {
            return a->isSeparator();
        });
        EXPECT_EQ(children.size() - separators, c.items);
        EXPECT_EQ(separators, c.separators);
    }
    // Every item is built visible and without a check mark.
    const auto items = bar.itemsInMenuOrder();
    // Windows hide items later, each for itself; this is the state they start from. The name is
    // added to the message because one loop goes through the whole bar.
    for (const QAction *a : items) {
        EXPECT_TRUE(a->isVisible()) << bar.nameOf(a).toStdString();
        EXPECT_FALSE(a->isChecked()) << bar.nameOf(a).toStdString();
    }
}

TEST(MenuBar12, TextsFromTheCatalogAndThePlatformTitles)
{
    MenuBar12 bar;
    // The index picks one among items that share a name; for a name used once it is 0. FontSize
    // has 18 items with indexes 0 to 17, and the three checked here read 5, 14 and 22, that is,
    // the index plus 5.
    struct Case {
        QString name;
        int index;
        QString text;
    };
    const Case cases[] = {
        {u"ArkistoUusi"_s, 0, u"Uusi"_s},
        {u"FileQuit"_s, 0, u"Lopeta"_s},
        {u"EditClear"_s, 0, u"Poista"_s},
        {u"FilekMemoMenuPrintSetUp"_s, 0, u"Sivun asetukset…"_s},
        {u"FileMemoMenuPrint"_s, 0, u"Tulosta…"_s},
        {u"ArkistoTulostaKalenteriSivuja"_s, 0, u"Tulosta A5-kalenterin päiväsivuja"_s},
        {u"ArkistoTallennamerkityttapahtumatiedostoksi"_s, 0, u"Tallenna merkityt ..."_s},
        {u"AppleOhjelmasta"_s, 0, u"Tietoja Orveliasta…"_s},
        {u"OmppuTarkUudetVersiot"_s, 0, u"Tarkista uudet versiot..."_s},
        {u"FindFind"_s, 0, u"Etsi…"_s},
        {u"EditFind"_s, 0, u"Etsi"_s},
        {u"EditSpellingandGrammar"_s, 0, u"Oikeinkirjoitus ja kielioppi"_s},
        {u"SubstitutionsSmartCopyPaste"_s, 0, u"Älykäs kopiointi ja sijoitus"_s},
        {u"menuNimi_SisaltoCocoaMenuItemCustomizeToolbarLocalizedText"_s, 0, u"Muokkaa työkalupalkkia…"_s},
        {u"SisaltoKokonaytto"_s, 0, u"Siirry koko näytön tilaan"_s},
        {u"IkkunatMenuClock"_s, 0, u"Kello"_s},
        {u"IkkunatSalasanageneraattori"_s, 0, u"Salasanageneraattori"_s},
        {u"KopioiIlmanTyylia"_s, 0, u"Kopioi muotoilematta"_s},
        {u"SijoitaIlmanTyylia"_s, 0, u"Sijoita muotoilematta"_s},
        {u"ShowWeekCalendarTextField"_s, 0, u"Näytä viikkokalenterin tekstikenttä"_s},
        {u"OhjelmanAjastusKaynnistys"_s, 0, u"Ajastuksella käynnistettävät ohjelmat"_s},
        {u"MuotoKeskitanimet"_s, 0, u"Keskita viikonpäivien nimet"_s},
        {u"TextShowRuler"_s, 0, u"Näytä viivain"_s},
        {u"MenuFormatNaytaNakymattomatMerkit"_s, 0, u"Näytä näkymättömät merkit"_s},
        {u"kMenuIkkunaMenuItemMinimizeLocalizedText"_s, 0, u"Pienennä"_s},
        {u"kMenuIkkunaMenuItemZoomLocalizedText"_s, 0, u"Suurenna"_s},
        {u"kMenuIkkunaMenuItemBringAllToFrontLocalizedText"_s, 0, u"Tuo kaikki eteen"_s},
        {u"OhjeetPalautetta"_s, 0, u"Anna palautetta"_s},
        {u"FontFontName"_s, 0, u"Fontti"_s},
        {u"FontSize"_s, 0, u"5"_s},
        {u"FontSize"_s, 9, u"14"_s},
        {u"FontSize"_s, 17, u"22"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QAction *a = bar.item(c.name, c.index);
        // Stops the whole test at a name the bar does not know, since the next line reads through
        // the pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), c.text);
    }
    // Only the beginning is fixed here; the rest of this title may vary without failing the test.
    EXPECT_TRUE(bar.item(u"OhjeetwebSivulle"_s)->text().startsWith(u"Sivuille "_s));
    // Index 18 is one past the last font size. An index out of range gives a null pointer, as an
    // unknown name does, so callers can test the result instead of counting first.
    EXPECT_EQ(bar.item(u"FontSize"_s, 18), nullptr);
}

TEST(MenuBar12, ShortcutsAsTheMenusGiveThem)
{
    MenuBar12 bar;
    // The texts are written with the key names of the other platform, and the key that is really
    // bound comes from shortcutFromText(). Two items may carry the same text here, as Cmd+N does.
    // The table has to be complete, because the loop below takes an item that is not in it for one
    // without a shortcut.
    const std::map<QString, QString> shortcuts = {
        {u"ArkistoUusi"_s, u"Cmd+N"_s},
        {u"ArkistoUusikuukausikalenteriikkuna"_s, u"Cmd+N"_s},
        {u"ArkistoLueTiedosto"_s, u"Cmd+Shift+O"_s},
        {u"ArkistoAvaakuva"_s, u"Cmd+O"_s},
        {u"FileSulje"_s, u"Cmd+W"_s},
        {u"ArkistoTallenna"_s, u"Cmd+S"_s},
        {u"ArkistoTallennamerkityttapahtumatiedostoksi"_s, u"Cmd+S"_s},
        {u"ArkistoTallennaNimella"_s, u"Cmd+Shift+S"_s},
        {u"FileShowLog"_s, u"Cmd+L"_s},
        {u"ArkistoTallennaLoki"_s, u"Cmd+Shift+S"_s},
        {u"menu_ArkistoIsonumeroikkuna"_s, u"Cmd+I"_s},
        {u"FilekMemoMenuPrintSetUp"_s, u"Cmd+Shift+P"_s},
        {u"FileMemoMenuPrint"_s, u"Cmd+P"_s},
        {u"FileQuit"_s, u"Cmd+Q"_s},
        {u"kMenuIkkunaMenuItemMinimizeLocalizedText"_s, u"Cmd+M"_s},
        {u"EditUndo"_s, u"Cmd+Z"_s},
        {u"EditCut"_s, u"Cmd+X"_s},
        {u"EditCopy"_s, u"Cmd+C"_s},
        {u"KopioiIlmanTyylia"_s, u"Cmd+Option+C"_s},
        {u"EditPaste"_s, u"Cmd+V"_s},
        {u"SijoitaIlmanTyylia"_s, u"Cmd+Option+V"_s},
        {u"EditSelectAll"_s, u"Cmd+A"_s},
        {u"EditTyhjennaKentat"_s, u"Cmd+E"_s},
        {u"IkkunatEtsiNimiPaiva"_s, u"Cmd+F"_s},
        {u"IkkunatEtsiPaivittaisTapahtuma"_s, u"Cmd+Option+F"_s},
        {u"MuokkausAsetukset"_s, u"Cmd+,"_s},
        {u"SisaltoToolbar"_s, u"Cmd+Shift+T"_s},
        {u"SisaltoKokonaytto"_s, u"F11"_s},
        {u"SiirryTamaPaiva"_s, u"Cmd+D"_s},
        {u"IkkunaVaihdaPivyriViikkokalenteri"_s, u"Cmd+K"_s},
        {u"IkkunatYksi"_s, u"Cmd+1"_s},
        {u"IkkunatViikko"_s, u"Cmd+2"_s},
        {u"Ikkunatvuosi"_s, u"Cmd+3"_s},
        {u"Ikkunatmerkkipaivat"_s, u"Cmd+4"_s},
        {u"IkkunaTehtavalista"_s, u"Cmd+5"_s},
        {u"IkkunaKello"_s, u"Cmd+6"_s},
        {u"SiirrySarjaajastin"_s, u"Cmd+Shift+6"_s},
        {u"IkkunaSeinakalenteri"_s, u"Cmd+7"_s},
        {u"IkkunaKuvallinenkuukausikalenteri"_s, u"Cmd+8"_s},
        {u"IkkunatOVmemo"_s, u"Cmd+9"_s},
        {u"IkkunatMenuClock"_s, u"Cmd+0"_s},
        {u"IkkunatSalasanageneraattori"_s, u"Cmd+Shift+0"_s},
        {u"SiirryPaivakirja"_s, u"Cmd+Shift+1"_s},
        {u"SiirryKuluvanAjanSeuranta"_s, u"Cmd+Shift+2"_s},
        {u"OhjelmanAjastusKaynnistys"_s, u"Cmd+Shift+Option+3"_s},
        {u"SiirryTavoiteseuranta"_s, u"Cmd+Shift+Option+4"_s},
        {u"FontsShowFonts"_s, u"Cmd+T"_s},
        {u"FontsBold"_s, u"Cmd+B"_s},
        {u"FontsItalic"_s, u"Cmd+I"_s},
        {u"FontsUnderline"_s, u"Cmd+U"_s},
        {u"FontsBigger"_s, u"Cmd++"_s},
        {u"FontsSmaller"_s, u"Cmd+-"_s},
        {u"TextShowRuler"_s, u"Cmd+R"_s},
        {u"TextCopyRuler"_s, u"Cmd+Control+C"_s},
        {u"TextPasteRuler"_s, u"Cmd+Control+V"_s},
        {u"FontsShowColors"_s, u"Cmd+Shift+C"_s},
        {u"MenuFormatNaytaNakymattomatMerkit"_s, u"Cmd+Option+I"_s},
        {u"FindFind"_s, u"Cmd+Control+F"_s},
        {u"FindFindAgain"_s, u"Cmd+G"_s},
        {u"FindReplace"_s, u"Cmd+H"_s},
        {u"FindReplaceAndFind"_s, u"Cmd+Shift+H"_s},
        {u"EditSearch"_s, u"Cmd+Shift+F"_s},
        {u"SpellingandGrammarShowSpellingandGrammar"_s, u"Cmd+:"_s},
        {u"SpellingandGrammarCheckDocumentNow"_s, u"Cmd+;"_s},
        {u"OhjeetOrvelianohjeet"_s, u"F1"_s},
    };
    const auto items = bar.itemsInMenuOrder();
    int withShortcut = 0;
    for (const QAction *a : items) {
        const QString name = bar.nameOf(a);
        SCOPED_TRACE(name.toStdString());
        const auto it = shortcuts.find(name);
        if (it == shortcuts.end()) {
            // An item outside the table must have neither a text nor a key. A shortcut newly given
            // to a menu item therefore fails here until the table has it too.
            EXPECT_TRUE(bar.shortcutText(a).isEmpty());
            EXPECT_TRUE(a->shortcut().isEmpty());
            continue;
        }
        ++withShortcut;
        EXPECT_EQ(bar.shortcutText(a), it->second);
        // Expected and actual value both come from the bar's own conversion, so this shows that
        // the item got the key of its text, not that the conversion is right. The literal key
        // sequences after the loop cover that.
        EXPECT_EQ(a->shortcut(), platform::MenuBar::shortcutFromText(it->second));
        EXPECT_FALSE(a->shortcut().isEmpty());
    }
    // A name in the table that no item bears is never met in the loop. It would leave the count
    // short of the 65 entries and so is noticed here.
    EXPECT_EQ(withShortcut, int(shortcuts.size()));
    // Cmd becomes Ctrl and Option becomes Alt. Control beside Cmd becomes Alt and Shift together,
    // so Cmd+Control+F is bound as Ctrl+Alt+Shift+F. A key without modifiers, such as F11, stays
    // as it is.
    EXPECT_EQ(bar.item(u"OhjelmanAjastusKaynnistys"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_3));
    EXPECT_EQ(bar.item(u"SisaltoKokonaytto"_s)->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(bar.item(u"FindFind"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F));
    EXPECT_EQ(bar.item(u"OhjeetOrvelianohjeet"_s)->shortcut(), QKeySequence(Qt::Key_F1));
    // Ctrl+Alt+T opens the desktop's terminal.
    EXPECT_EQ(bar.item(u"SisaltoToolbar"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
}

// Full screen has a key of its own: the memo and diary windows show Find beside it.
TEST(MenuBar12, FourKeysAreSharedByTwoItemsEach)
{
    MenuBar12 bar;
    // Grouping is by shortcut text, and names are appended in menu order, so the order inside each
    // expected pair is that of the menus: the file menu's item stands before the format menu's
    // FontsItalic.
    std::map<QString, QStringList> byKey;
    const auto items = bar.itemsInMenuOrder();
    for (const QAction *a : items) {
        if (!bar.shortcutText(a).isEmpty()) {
            byKey[bar.shortcutText(a)].append(bar.nameOf(a));
        }
    }
    std::map<QString, QStringList> shared;
    for (const auto &[key, names] : byKey) {
        if (names.size() > 1) {
            shared[key] = names;
        }
    }
    // The maps are compared whole: a fifth shared key fails, and so does a third item on one of
    // these four. Whoever adds a pair also has to see that the windows tell its two items apart,
    // as the active window decides which one a press runs.
    const std::map<QString, QStringList> expected = {
        {u"Cmd+N"_s, {u"ArkistoUusi"_s, u"ArkistoUusikuukausikalenteriikkuna"_s}},
        {u"Cmd+S"_s, {u"ArkistoTallenna"_s, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s}},
        {u"Cmd+Shift+S"_s, {u"ArkistoTallennaNimella"_s, u"ArkistoTallennaLoki"_s}},
        {u"Cmd+I"_s, {u"menu_ArkistoIsonumeroikkuna"_s, u"FontsItalic"_s}},
    };
    EXPECT_EQ(shared, expected);
}

// The desktop keeps the Super key's chords for itself: no item needs it, and the chords the other
// platform's Control key gave are keys of their own, not those of other items.
TEST(MenuBar12, NoKeyNeedsTheSuperKeyAndNoTwoShortcutTextsMeetInOneKey)
{
    MenuBar12 bar;
    std::map<QKeySequence, QString> textOfKey;
    for (const QAction *a : bar.itemsInMenuOrder()) {
        if (a->shortcut().isEmpty()) {
            continue;
        }
        // Only the first chord is looked at; the shortcuts in use consist of a single one.
        EXPECT_FALSE(a->shortcut()[0].keyboardModifiers() & Qt::MetaModifier) << bar.nameOf(a).toStdString();
        // emplace() leaves an existing entry alone and returns it, so for a key met before, "it"
        // is the earlier item's text. The second Cmd+N item is not added but has the same text and
        // passes; two different texts that were converted to one key would fail.
        const auto [it, added] = textOfKey.emplace(a->shortcut(), bar.shortcutText(a));
        EXPECT_TRUE(added || it->second == bar.shortcutText(a))
            << bar.shortcutText(a).toStdString() << " and " << it->second.toStdString() << " are one key";
    }
    // The added Shift keeps these two off other items. With Alt alone, Cmd+Control+C would be
    // Ctrl+Alt+C, which is the key of KopioiIlmanTyylia with its Cmd+Option+C, and Cmd+Control+V
    // would meet SijoitaIlmanTyylia in the same way.
    EXPECT_EQ(bar.item(u"TextCopyRuler"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_C));
    EXPECT_EQ(bar.item(u"TextPasteRuler"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_V));
}

// The Finnish keyboard as Qt reads it: a character typed with Shift or AltGr stands for its key
// with those modifiers too, so that Ctrl+= is the press Ctrl+Shift+0.
TEST(FinnishKeys, AShiftedCharacterIsItsKeyWithShift)
{
    const FinnishKeys keys;
    // The key tables come from the keyboard maps installed on the system; without them nothing
    // below could be looked up, so the test ends here with a reason.
    ASSERT_TRUE(keys.valid()) << "no keyboard maps (xkb-data)";
    // A case goes two ways: from a shortcut to the physical press that types it, and from that
    // press to the shortcuts it may be read as. The readings are compared as a list, so their
    // order counts as well.
    struct Case {
        const char *name;
        QKeyCombination shortcut;
        QString press;
        QList<QKeyCombination> readings;
    };
    // Ctrl+= shows the round trip. The equals sign sits on Shift+0, so the press is Ctrl+Shift+0,
    // and that press can be read both as Ctrl+Shift+0 and as Ctrl+=. Asking for Ctrl+Shift+= ends
    // at the same press and adds no third reading. With AltGr the second reading is the plain
    // digit: Ctrl+AltGr+2 gives Ctrl+@ and 2 without Ctrl.
    const Case cases[] = {
        {"letter", Qt::CTRL | Qt::Key_F, u"Ctrl+F"_s, {Qt::CTRL | Qt::Key_F}},
        {"letter with Control", Qt::CTRL | Qt::META | Qt::Key_F, u"Meta+Ctrl+F"_s, {Qt::CTRL | Qt::META | Qt::Key_F}},
        {"equals is Shift+0", Qt::CTRL | Qt::Key_Equal, u"Ctrl+Shift+0"_s, {Qt::CTRL | Qt::SHIFT | Qt::Key_0, Qt::CTRL | Qt::Key_Equal}},
        {"equals with Shift is the same press", Qt::CTRL | Qt::SHIFT | Qt::Key_Equal, u"Ctrl+Shift+0"_s, {Qt::CTRL | Qt::SHIFT | Qt::Key_0, Qt::CTRL | Qt::Key_Equal}},
        {"shifted digit", Qt::CTRL | Qt::SHIFT | Qt::Key_0, u"Ctrl+Shift+0"_s, {Qt::CTRL | Qt::SHIFT | Qt::Key_0, Qt::CTRL | Qt::Key_Equal}},
        {"plus is a key of its own", Qt::CTRL | Qt::Key_Plus, u"Ctrl++"_s, {Qt::CTRL | Qt::Key_Plus}},
        {"colon is Shift+period", Qt::CTRL | Qt::Key_Colon, u"Ctrl+Shift+."_s, {Qt::CTRL | Qt::SHIFT | Qt::Key_Period, Qt::CTRL | Qt::Key_Colon}},
        {"at sign is AltGr+2", Qt::CTRL | Qt::Key_At, u"Ctrl+AltGr+2"_s, {Qt::CTRL | Qt::Key_At, Qt::Key_2}},
        {"function key", QKeyCombination(Qt::Key_F11), u"F11"_s, {QKeyCombination(Qt::Key_F11)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FinnishKeys::Press> press = keys.pressFor(c.shortcut);
        // A character that no key of the layout types has no press, and the optional is read
        // directly in the next lines.
        ASSERT_TRUE(press.has_value());
        EXPECT_EQ(press->text(), c.press);
        EXPECT_EQ(keys.possibleKeys(*press), c.readings);
    }
}

// Every shortcut of the bar is typed on a Finnish keyboard as itself, and a press chooses no item
// of another shortcut: only the shared keys' pairs, which the windows tell apart, meet on a press.
TEST(MenuBar12, EveryShortcutIsItsOwnPressOnAFinnishKeyboard)
{
    const FinnishKeys keys;
    ASSERT_TRUE(keys.valid()) << "no keyboard maps (xkb-data)";
    MenuBar12 bar;
    // Items without a shortcut are left out at the start, so that the pairwise comparison below
    // can take the first chord of every entry without asking again.
    QList<QAction *> withShortcut;
    for (QAction *a : bar.itemsInMenuOrder()) {
        if (!a->shortcut().isEmpty()) {
            withShortcut.append(a);
        }
    }
    ASSERT_FALSE(withShortcut.isEmpty());
    for (const QAction *a : std::as_const(withShortcut)) {
        const QString name = bar.nameOf(a);
        SCOPED_TRACE(name.toStdString());
        const std::optional<FinnishKeys::Press> press = keys.pressFor(a->shortcut()[0]);
        ASSERT_TRUE(press.has_value()) << "no key types it";
        // The press is worked out from the shortcut and then read back. If the shortcut were not
        // among the readings, typing it on this keyboard would not choose the item.
        const QList<QKeyCombination> readings = keys.possibleKeys(*press);
        EXPECT_TRUE(readings.contains(a->shortcut()[0])) << bar.shortcutText(a).toStdString() << " is typed as " << press->text().toStdString();
        for (const QAction *other : std::as_const(withShortcut)) {
            // Two items with the same shortcut are passed over, because those are the shared
            // pairs. Anything else found among the readings is a clash:
            // IkkunatSalasanageneraattori is bound to Ctrl+Shift+0, so an item given Ctrl+= would
            // be typed with the same press, although the two key sequences differ.
            if (other != a && other->shortcut() != a->shortcut() && readings.contains(other->shortcut()[0])) {
                ADD_FAILURE() << press->text().toStdString() << " types " << bar.shortcutText(a).toStdString() << " and "
                              << bar.shortcutText(other).toStdString() << " of " << bar.nameOf(other).toStdString();
            }
        }
    }
}

TEST(MenuBar12, AutomaticEnablingIsOffOnlyForSpellingAndGrammar)
{
    MenuBar12 bar;
    QStringList off;
    const auto items = bar.itemsInMenuOrder();
    for (const QAction *a : items) {
        // Separators are left out, as the submenu has one of its own, UntitledSeparator5, that
        // would otherwise depend on how separators are flagged.
        if (!bar.isAutoEnabled(a) && !a->isSeparator()) {
            off.append(bar.nameOf(a));
        }
    }
    // The submenu's own entry comes first and its items follow, which is the order
    // itemsInMenuOrder() walks the bar: an item, then what is beneath it, then the next item. A
    // new item in this submenu needs a place in this list if its enabling is not automatic.
    const QStringList expected = {u"EditSpellingandGrammar"_s,
        u"SpellingandGrammarShowSpellingandGrammar"_s,
        u"SpellingandGrammarCheckDocumentNow"_s,
        u"SpellingandGrammarCheckSpellingWhileTyping"_s,
        u"SpellingandGrammarCheckGrammarWithSpelling"_s,
        u"SpellingandGrammarCorrectSpellingAutomatically"_s};
    EXPECT_EQ(off, expected);
}

TEST(MenuBar12, ActiveWindowDecidesWhichItemASharedKeyChooses)
{
    // Names in "handled" get a handler in the window, names in "hidden" are hidden by it when it
    // enables its items. The key is given as it is pressed, after conversion: Cmd+Control+F of
    // FindFind is Ctrl+Alt+Shift+F here.
    struct Case {
        const char *name;
        QStringList handled;
        QStringList hidden;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString expected;
    };
    // The save cases hide nothing: both items on the key are visible, and the one the window has a
    // handler for must be chosen. In the cases for New one item of the pair is hidden as well. The
    // same press thus gives different items in different windows, Ctrl+S being ArkistoTallenna in
    // one and ArkistoTallennamerkityttapahtumatiedostoksi in another.
    const Case cases[] = {
        {"planner: New", {u"ArkistoUusi"_s}, {u"ArkistoUusikuukausikalenteriikkuna"_s}, Qt::Key_N, Qt::ControlModifier, u"ArkistoUusi"_s},
        {"wall calendar: new month window",
            {u"ArkistoUusikuukausikalenteriikkuna"_s},
            {u"ArkistoUusi"_s},
            Qt::Key_N,
            Qt::ControlModifier,
            u"ArkistoUusikuukausikalenteriikkuna"_s},
        {"to-do: save", {u"ArkistoTallenna"_s}, {}, Qt::Key_S, Qt::ControlModifier, u"ArkistoTallenna"_s},
        {"comparison: save marked",
            {u"ArkistoTallennamerkityttapahtumatiedostoksi"_s, u"ArkistoTallennaNimella"_s},
            {},
            Qt::Key_S,
            Qt::ControlModifier,
            u"ArkistoTallennamerkityttapahtumatiedostoksi"_s},
        {"comparison: save as",
            {u"ArkistoTallennamerkityttapahtumatiedostoksi"_s, u"ArkistoTallennaNimella"_s},
            {},
            Qt::Key_S,
            Qt::ControlModifier | Qt::ShiftModifier,
            u"ArkistoTallennaNimella"_s},
        {"stopwatch: save log", {u"ArkistoTallennaLoki"_s}, {}, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, u"ArkistoTallennaLoki"_s},
        {"stopwatch: big digits", {u"menu_ArkistoIsonumeroikkuna"_s}, {}, Qt::Key_I, Qt::ControlModifier, u"menu_ArkistoIsonumeroikkuna"_s},
        {"memo: italic", {u"FontsItalic"_s}, {u"menu_ArkistoIsonumeroikkuna"_s}, Qt::Key_I, Qt::ControlModifier, u"FontsItalic"_s},
        {"memo: find", {u"FindFind"_s, u"SisaltoKokonaytto"_s}, {}, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, u"FindFind"_s},
        {"memo: full screen", {u"FindFind"_s, u"SisaltoKokonaytto"_s}, {}, Qt::Key_F11, Qt::NoModifier, u"SisaltoKokonaytto"_s},
        {"diary: replace", {u"FindReplace"_s, u"SisaltoKokonaytto"_s}, {}, Qt::Key_H, Qt::ControlModifier, u"FindReplace"_s},
        {"week calendar: full screen", {u"SisaltoKokonaytto"_s}, {u"EditFind"_s}, Qt::Key_F11, Qt::NoModifier, u"SisaltoKokonaytto"_s},
        {"clock: full screen", {u"SisaltoKokonaytto"_s}, {}, Qt::Key_F11, Qt::NoModifier, u"SisaltoKokonaytto"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a bar of its own, since items hidden for one window would stay hidden in
        // the next case.
        MenuBar12 bar;
        auto w = makeWindow(bar, c.handled, c.hidden);
        activate(w->window.get());
        QTest::keyClick(w->window->centralWidget(), c.key, c.modifiers);
        // Comparing the whole log shows two things at once: the right item ran, and it ran a
        // single time with no second item from the same key.
        EXPECT_EQ(w->log, QStringList {c.expected});
    }
}

// Held down, the key of a command that opens a window at every press runs it once: a window for
// every repeat the desktop sends was never meant. Every other key runs its command at every repeat.
TEST(MenuBar12, AHeldKeyOpensOneWindowAndRepeatsTheOtherCommands)
{
    // A command that opens a new window at each press belongs in this set. One that is left out is
    // expected to run at every repeat, so the test tells when the set and the bar disagree, in
    // either direction.
    const QSet<QString> opensAWindow = {
        u"ArkistoUusi"_s,
        u"ArkistoUusikuukausikalenteriikkuna"_s,
        u"FileShowLog"_s,
        u"IkkunaKello"_s,
        u"SiirrySarjaajastin"_s,
        u"IkkunatSalasanageneraattori"_s,
        u"SiirryKuluvanAjanSeuranta"_s,
        u"OhjelmanAjastusKaynnistys"_s,
        u"SiirryTavoiteseuranta"_s,
        u"OhjeetOrvelianohjeet"_s,
    };
    constexpr int repeats = 3;
    MenuBar12 bar;
    const auto items = bar.itemsInMenuOrder();
    int held = 0;
    for (const QAction *a : items) {
        if (a->shortcut().isEmpty()) {
            continue;
        }
        const QString name = bar.nameOf(a);
        SCOPED_TRACE(name.toStdString());
        // A window that handles the item and hides the one that shares its key, as the windows do.
        QStringList sharing;
        // Looks for the items on the same key. For ArkistoUusi this finds
        // ArkistoUusikuukausikalenteriikkuna, for most shortcuts nothing. Hiding them leaves one
        // possible target, so that the log shows the repeats and not the choice between two items.
        for (const QAction *other : items) {
            if (other != a && other->shortcut() == a->shortcut()) {
                sharing.append(bar.nameOf(other));
            }
        }
        // The bar is kept through the whole loop, and an earlier round may have hidden this item
        // as the partner of another: ArkistoUusi's round hides ArkistoUusikuukausikalenteriikkuna,
        // whose own turn comes next. Without this call its key would find it hidden.
        bar.setVisible({name}, true);
        auto w = makeWindow(bar, {name}, sharing);
        activate(w->window.get());
        testing_support::holdKey(w->window->centralWidget(), a->shortcut()[0], repeats);
        // The list holds the name once for a command that opens a window, and 1 + 3 = 4 times for
        // the others: the press itself and its three repeats. FileQuit and EditCopy take part too,
        // so a window's handler has to come before what the bar would do by itself.
        EXPECT_EQ(w->log, QStringList(opensAWindow.contains(name) ? 1 : 1 + repeats, name));
        ++held;
    }
    // Guards against a loop that passes because it skipped its items: the shortcut table earlier
    // in these tests has 65 names, and nearly as many have to be tried here.
    EXPECT_GT(held, 60);
}

TEST(MenuBar12, KeyGoesToTheApplicationWhenTheWindowHasNoHandler)
{
    MenuBar12 bar;
    // The window handles nothing, so whatever is logged has come through the application's
    // handlers.
    auto w = makeWindow(bar, {});
    QStringList log;
    bar.applicationHandlers().add(u"IkkunatYksi"_s, [&] {
        log.append(u"IkkunatYksi"_s);
        return true;
    });
    bar.applicationHandlers().add(u"OhjelmanAjastusKaynnistys"_s, [&] {
        log.append(u"OhjelmanAjastusKaynnistys"_s);
        return true;
    });
    activate(w->window.get());
    QTest::keyClick(w->window->centralWidget(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(w->window->centralWidget(), Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Ctrl+2 belongs to IkkunatViikko, which neither the window nor the application handles. The
    // press has to pass without an entry in the log, which is why two names are expected after
    // three presses.
    QTest::keyClick(w->window->centralWidget(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(log, (QStringList {u"IkkunatYksi"_s, u"OhjelmanAjastusKaynnistys"_s}));
}

TEST(MenuBar12, ItemsThatNobodyHandlesStayDisabled)
{
    MenuBar12 bar;
    // A null window stands for no active window. Only the application's handlers and the bar's own
    // commands can then enable anything.
    bar.enableMenuItems(nullptr);
    // The names cover several reasons for being enabled: plain commands, submenus such as
    // EditFind, which depend on their items, and commands that need a focused text view or a
    // window to act on. None of these is met yet.
    for (const char16_t *name : {u"ArkistoUusi",
             u"IkkunatYksi",
             u"FindFind",
             u"EditFind",
             u"MuokkausSiirra_iCaliin",
             u"EditSpellingandGrammar",
             u"SpellingandGrammarShowSpellingandGrammar",
             u"FontsBold",
             u"FontFontName",
             u"EditCopy",
             u"kMenuIkkunaMenuItemMinimizeLocalizedText",
             u"AppleOhjelmasta"}) {
        EXPECT_FALSE(bar.item(QString::fromUtf16(name))->isEnabled()) << QString::fromUtf16(name).toStdString();
    }
    EXPECT_TRUE(bar.item(u"FileQuit"_s)->isEnabled()) << "the quit item quits by itself";

    bar.applicationHandlers().add(u"IkkunatYksi"_s, [] {
        return true;
    });
    bar.applicationHandlers().add(u"SiirratapahtumatiCalohjelmaankuukausi"_s, [] {
        return true;
    });
    // Adding a handler does not by itself change an item; the states are worked out anew in this
    // call. The handler of one submenu item is enough to enable the entry MuokkausSiirra_iCaliin
    // above it, which has no handler.
    bar.enableMenuItems(nullptr);
    EXPECT_TRUE(bar.item(u"IkkunatYksi"_s)->isEnabled());
    EXPECT_TRUE(bar.item(u"MuokkausSiirra_iCaliin"_s)->isEnabled()) << "a submenu with an enabled item";
}

// Zoom follows the title bar: a window without a maximise button is not zoomed from the menu.
TEST(MenuBar12, ZoomIsOfferedOnlyToWindowsThatHaveAMaximiseButton)
{
    MenuBar12 bar;
    auto w = makeWindow(bar, {});
    activate(w->window.get());
    QWidget *active = w->window.get();
    bar.enableMenuItems(active);
    EXPECT_TRUE(bar.item(u"kMenuIkkunaMenuItemZoomLocalizedText"_s)->isEnabled()) << "the platform's own buttons";

    // CustomizeWindowHint drops the default title bar buttons, so the window has just those
    // listed, and a maximise button is not among them. Changing the flags also hides the window,
    // which is why activate() follows each change before the items are enabled again.
    w->window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    activate(active);
    bar.enableMenuItems(active);
    EXPECT_FALSE(bar.item(u"kMenuIkkunaMenuItemZoomLocalizedText"_s)->isEnabled());
    EXPECT_TRUE(bar.item(u"kMenuIkkunaMenuItemMinimizeLocalizedText"_s)->isEnabled());
    // Triggering a disabled action does nothing, so the window must keep its size even if
    // something asks for the zoom directly.
    bar.item(u"kMenuIkkunaMenuItemZoomLocalizedText"_s)->trigger();
    EXPECT_FALSE(w->window->isMaximized());

    // Adds the one missing button to the flags already set, so the maximise button alone accounts
    // for the item being enabled again.
    w->window->setWindowFlags(w->window->windowFlags() | Qt::WindowMaximizeButtonHint);
    activate(active);
    bar.enableMenuItems(active);
    EXPECT_TRUE(bar.item(u"kMenuIkkunaMenuItemZoomLocalizedText"_s)->isEnabled());
}

TEST(MenuBar12, EditCommandsActOnTheFocusedField)
{
    MenuBar12 bar;
    auto w = makeWindow(bar, {});
    auto *field = static_cast<QLineEdit *>(w->window->centralWidget());
    activate(w->window.get());
    field->setFocus();
    field->setText(u"Orvelia"_s);
    QWidget *active = w->window.get();

    bar.enableMenuItems(active);
    // Text without a selection leaves nothing to copy, while select all needs only the text. The
    // enabled state belongs to the moment of the enableMenuItems() call, so it is called again
    // once the selection has changed.
    EXPECT_FALSE(bar.item(u"EditCopy"_s)->isEnabled()) << "nothing selected";
    EXPECT_TRUE(bar.item(u"EditSelectAll"_s)->isEnabled());

    // Sent as a key and not through dispatch(), so the shortcut's way to the focused field is
    // covered too.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), u"Orvelia"_s);
    bar.enableMenuItems(active);
    EXPECT_TRUE(bar.item(u"EditCopy"_s)->isEnabled());
    EXPECT_TRUE(bar.item(u"EditCut"_s)->isEnabled());

    EXPECT_TRUE(bar.dispatch(u"EditCopy"_s, 0, active));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Orvelia"_s);
    // The selection made by Ctrl+A is still there after copying, so clearing removes the whole
    // word. The removal has to be an editing step of the field: setText() would drop the undo
    // history, and Ctrl+Z below could not bring the word back.
    EXPECT_TRUE(bar.dispatch(u"EditClear"_s, 0, active));
    EXPECT_TRUE(field->text().isEmpty());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), u"Orvelia"_s);

    // A read-only field keeps its selection and can be copied from, but cutting and pasting would
    // change its text. The text is selected again first, so that a missing selection cannot be the
    // reason why cutting is off.
    field->setReadOnly(true);
    field->selectAll();
    bar.enableMenuItems(active);
    EXPECT_FALSE(bar.item(u"EditCut"_s)->isEnabled());
    EXPECT_FALSE(bar.item(u"EditPaste"_s)->isEnabled());
    EXPECT_TRUE(bar.item(u"EditCopy"_s)->isEnabled());
}

// Case changes and speech need no handler of the window: a to-do description (a plain-text
// QTextEdit), an info text (QPlainTextEdit) and a one-line field take them as well.
TEST(MenuBar12, CaseChangesAndSpeechActOnTheFocusedTextViewOfAnyWindow)
{
    MenuBar12 bar;
    QMainWindow window;
    auto *keski = new QWidget(&window);
    window.setCentralWidget(keski);
    auto *rich = new QTextEdit(keski);
    rich->setAcceptRichText(false);
    auto *plain = new QPlainTextEdit(keski);
    auto *line = new QLineEdit(keski);
    auto *button = new QPushButton(keski);
    auto *layout = new QVBoxLayout(keski);
    // The casts give the braced list one element type; with four different widget classes the
    // compiler could not deduce it.
    for (QWidget *w : {static_cast<QWidget *>(rich), static_cast<QWidget *>(plain), static_cast<QWidget *>(line), static_cast<QWidget *>(button)}) {
        layout->addWidget(w);
    }
    bar.createMenuBar(&window);
    activate(&window);
    QStringList spoken;
    // Replaces the speech output for the whole process with one that notes the text. The function
    // refers to the local list, so it has to be taken away again at the end of the test, before
    // the list is gone.
    platform::speech::setHandler([&](const QString &s) {
        spoken << s;
    });
    // Works the states out anew before reading one, so each question answers for the focus and
    // selection of that moment.
    const auto enabled = [&](const char16_t *name) {
        bar.enableMenuItems(&window);
        return bar.item(QString::fromUtf16(name))->isEnabled();
    };
    // Gives three unrelated widget classes one set of operations, so the same steps can run on
    // each. "from" and "to" are character positions, with "to" just past the last selected
    // character.
    struct View {
        QWidget *widget;
        std::function<void(const QString &, int, int)> set;
        std::function<QString()> text;
        std::function<QString()> selected;
    };
    // QTextEdit and QPlainTextEdit have the same functions for text and cursor but no common base
    // that declares them, so the lambda is generic and is instantiated for each.
    const auto documentView = [](auto *w) {
        return View {w,
            [w](const QString &t, int from, int to) {
                w->setPlainText(t);
                QTextCursor c = w->textCursor();
                c.setPosition(from);
                // The first setPosition() moves the anchor along; KeepAnchor leaves it there and
                // moves the cursor alone, which makes the selection. The cursor is a copy, so the
                // widget changes only when it is set back.
                c.setPosition(to, QTextCursor::KeepAnchor);
                w->setTextCursor(c);
            },
            [w] {
                return w->toPlainText();
            },
            [w] {
                return w->textCursor().selectedText();
            }};
    };
    const View views[] = {
        documentView(rich),
        documentView(plain),
        {line,
            [line](const QString &t, int from, int to) {
                line->setText(t);
                // QLineEdit takes a start and a length, not two positions: from 6 to 18 becomes 12
                // characters from position 6.
                line->setSelection(from, to - from);
            },
            [line] {
                return line->text();
            },
            [line] {
                return line->selectedText();
            }},
    };
    for (const View &v : views) {
        SCOPED_TRACE(v.widget->metaObject()->className());
        v.widget->setFocus();
        // Selects "päivää, äiti", positions 6 to 17, and leaves the first word out. That word has
        // to stay in lower case through all the changes. The letters with dots show that more than
        // the ASCII range is converted.
        v.set(u"hyvää päivää, äiti"_s, 6, 18);
        ASSERT_TRUE(enabled(u"TransformationsMakeUpperCase"));
        EXPECT_TRUE(bar.dispatch(u"TransformationsMakeUpperCase"_s, 0, &window));
        EXPECT_EQ(v.text(), u"hyvää PÄIVÄÄ, ÄITI"_s);
        EXPECT_EQ(v.selected(), u"PÄIVÄÄ, ÄITI"_s) << "the selection covers the changed words";
        // Nothing is selected again between the changes, so each one works on the selection the
        // one before it left behind. Capitalising starts from words in upper case and therefore
        // also has to lower the letters after the first.
        EXPECT_TRUE(bar.dispatch(u"TransformationsCapitalize"_s, 0, &window));
        EXPECT_EQ(v.text(), u"hyvää Päivää, Äiti"_s);
        EXPECT_TRUE(bar.dispatch(u"TransformationsMakeLowerCase"_s, 0, &window));
        EXPECT_EQ(v.text(), u"hyvää päivää, äiti"_s);

        spoken.clear();
        ASSERT_TRUE(enabled(u"SpeechStartSpeaking"));
        EXPECT_TRUE(enabled(u"SpeechStopSpeaking"));
        EXPECT_TRUE(bar.dispatch(u"SpeechStartSpeaking"_s, 0, &window));
        // The new text is set without a selection, so the second request speaks the whole text
        // where the first spoke the selected part. The expected list below has both, in that
        // order.
        v.set(u"hyvää päivää"_s, 0, 0);
        EXPECT_FALSE(enabled(u"TransformationsMakeUpperCase")) << "nothing selected";
        EXPECT_TRUE(bar.dispatch(u"SpeechStartSpeaking"_s, 0, &window));
        EXPECT_EQ(spoken, (QStringList {u"päivää, äiti"_s, u"hyvää päivää"_s}));
    }

    line->setFocus();
    line->setText(u"salasana"_s);
    line->selectAll();
    // Changing case would alter the field and is refused, while reading it aloud leaves it as it
    // is and stays possible.
    line->setReadOnly(true);
    EXPECT_FALSE(enabled(u"TransformationsMakeUpperCase")) << "read-only";
    EXPECT_TRUE(enabled(u"SpeechStartSpeaking")) << "read-only text is spoken";
    // The field is made writable again before the password mode is set, so that read-only cannot
    // be the reason for the two refusals that follow.
    line->setReadOnly(false);
    line->setEchoMode(QLineEdit::Password);
    EXPECT_FALSE(enabled(u"SpeechStartSpeaking")) << "a password is never spoken";
    EXPECT_FALSE(enabled(u"TransformationsMakeUpperCase"));
    button->setFocus();
    for (const char16_t *name : {u"TransformationsMakeUpperCase", u"TransformationsCapitalize", u"SpeechStartSpeaking", u"SpeechStopSpeaking"}) {
        EXPECT_FALSE(enabled(name)) << "no text view has the focus";
    }
    spoken.clear();
    // dispatch() is called although the item is disabled: with the focus on a button there is no
    // text, and the speech handler must not be reached by this way either.
    bar.dispatch(u"SpeechStartSpeaking"_s, 0, &window);
    EXPECT_TRUE(spoken.isEmpty());
    // Puts the default output back, as the handler is shared by the whole process and the one set
    // above refers to a local list.
    platform::speech::setHandler({});
}

TEST(MenuBar12, SpellingItemsCheckTheFocusedTextViewWithTheDictionary)
{
    MenuBar12 bar;
    auto w = makeWindow(bar, {});
    auto *field = static_cast<QLineEdit *>(w->window->centralWidget());
    activate(w->window.get());
    field->setFocus();
    // The first word is spelt correctly and the second has a doubled v, so a check that finds the
    // mistake has to pass over one word before it stops. The result depends on a Finnish
    // dictionary being available.
    field->setText(u"Hyvää päivvää"_s);
    // setText() leaves the cursor at the end of the text; it is moved so that the check has the
    // whole text in front of it.
    field->setCursorPosition(0);
    bar.enableMenuItems(w->window.get());
    EXPECT_TRUE(bar.item(u"SpellingandGrammarShowSpellingandGrammar"_s)->isEnabled());
    ASSERT_TRUE(bar.item(u"SpellingandGrammarCheckDocumentNow"_s)->isEnabled());
    EXPECT_TRUE(bar.item(u"EditSpellingandGrammar"_s)->isEnabled());
    EXPECT_TRUE(bar.dispatch(u"SpellingandGrammarCheckDocumentNow"_s, 0, w->window.get()));
    // The mistake is shown by selecting it in the field itself, and this is also how the test
    // learns what was found.
    EXPECT_EQ(field->selectedText(), u"päivvää"_s);

    // A mistake in a read-only field could not be corrected, so both items are turned off although
    // the text is the same as before.
    field->setReadOnly(true);
    bar.enableMenuItems(w->window.get());
    EXPECT_FALSE(bar.item(u"SpellingandGrammarShowSpellingandGrammar"_s)->isEnabled());
    EXPECT_FALSE(bar.item(u"SpellingandGrammarCheckDocumentNow"_s)->isEnabled());
}

TEST(MenuBar12, CheckingWhileTypingIsToggledFromAnyCheckedTextArea)
{
    MenuBar12 bar;
    QMainWindow window;
    auto *area = new QPlainTextEdit(&window);
    window.setCentralWidget(area);
    bar.createMenuBar(&window);
    activate(&window);
    const QString item = u"SpellingandGrammarCheckSpellingWhileTyping"_s;
    area->setFocus();
    bar.enableMenuItems(&window);
    EXPECT_FALSE(bar.item(item)->isEnabled()) << "a text area that is not checked";

    // Until this call the text area is an ordinary one, and having the focus is not enough for the
    // item to be enabled.
    platform::spelling::enable(area);
    bar.enableMenuItems(&window);
    ASSERT_TRUE(bar.item(item)->isEnabled());
    // The steps below count on checking being on to begin with, because dispatch() toggles: the
    // first call then turns it off.
    ASSERT_TRUE(platform::spelling::checkWhileTyping());
    EXPECT_TRUE(bar.isChecked(item));
    // The check mark has to follow the setting at once, without a new enableMenuItems() call. The
    // later call then shows that working the states out again does not put the mark back.
    EXPECT_TRUE(bar.dispatch(item, 0, &window));
    EXPECT_FALSE(platform::spelling::checkWhileTyping());
    EXPECT_FALSE(bar.isChecked(item));
    bar.enableMenuItems(&window);
    EXPECT_FALSE(bar.isChecked(item));
    // Besides testing the way back on, this second toggle leaves the setting as it was found; it
    // is read through the spelling module and not from this bar, so other tests would see a
    // change.
    EXPECT_TRUE(bar.dispatch(item, 0, &window));
    EXPECT_TRUE(platform::spelling::checkWhileTyping());
    EXPECT_TRUE(bar.isChecked(item));
}

TEST(MenuBar12, AboutAndUpdateItemsShowAtTheEndOfTheHelpMenu)
{
    MenuBar12 bar;
    QAction *about = bar.item(u"AppleOhjelmasta"_s);
    QAction *update = bar.item(u"OmppuTarkUudetVersiot"_s);
    // These are the actions displayed in the menu. children() files both items under WindowMenu,
    // so the order of the names and the place on the screen are two different things, and code
    // that looks for an item should not take one for the other.
    const auto window = bar.menu(u"WindowMenu"_s)->actions();
    EXPECT_FALSE(window.contains(about));
    EXPECT_FALSE(window.contains(update));
    const auto help = bar.menu(u"HelpMenu"_s)->actions();
    // Five entries of the help menu's own, then a separator and the two items: 5 + 1 + 2 = 8. The
    // separator is an extra one that children() does not list.
    ASSERT_EQ(help.size(), 8);
    EXPECT_EQ(bar.nameOf(help.at(4)), u"OhjeetPalautetta"_s);
    EXPECT_TRUE(help.at(5)->isSeparator());
    EXPECT_EQ(help.at(6), about);
    EXPECT_EQ(help.at(7), update);
}

TEST(MenuBar12, SharedInstanceIsBuiltOnce)
{
    MenuBar12 &first = MenuBar12::shared();
    MenuBar12 &second = MenuBar12::shared();
    // Addresses are compared, since two bars built alike would be equal in all else.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.menus().size(), 8);
}

TEST(MenuBar12, FontItemsAreFilledByTheFirstCalendarWindowOnly)
{
    MenuBar12 bar;
    bar.fillFontItems({u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"PT Sans"_s});
    // The second list has to be ignored. If it were taken, the count below would be 2, or 5 if it
    // were added to the first.
    bar.fillFontItems({u"Toinen"_s, u"Lista"_s});
    const auto fonts = bar.itemArray(u"FontFontName"_s);
    // The single FontFontName item of a new bar gives way to one item for each font. They all keep
    // that name, so a handler tells them apart by indexOf(), which runs from 0 to 2 here.
    ASSERT_EQ(fonts.size(), 3);
    EXPECT_EQ(fonts.at(0)->text(), u"DejaVu Sans"_s);
    EXPECT_EQ(fonts.at(2)->text(), u"PT Sans"_s);
    EXPECT_EQ(bar.indexOf(fonts.at(2)), 2);
    EXPECT_EQ(namesOf(bar, bar.menu(u"KuukausikalenteriFontti"_s)->actions()), (QStringList {u"FontFontName"_s, u"FontFontName"_s, u"FontFontName"_s}));
}

// The bar passes unknown names over, so a misspelt name in a shared list would hide nothing.
TEST(MenuBar12, SharedWindowListsNameItemsOfTheBar)
{
    MenuBar12 bar;
    // The struct holds references. Should one of these functions return its list by value, the
    // braces of the initialiser keep that temporary alive as long as the array.
    const struct {
        const char *name;
        const QStringList &items;
    } lists[] = {
        {"text styling", MenuBar12::tekstinMuotoilukohdat()},
        {"hidden by calendar windows", MenuBar12::kalenteriIkkunoidenPiilotettavat()},
        {"shown by calendar windows", MenuBar12::kalenteriIkkunoidenNaytettavat()},
        {"week window's own", MenuBar12::viikkoikkunanKohdat()},
        {"window commands", MenuBar12::ikkunaKomennot()},
        {"hidden by the list windows", MenuBar12::apuikkunoidenPiilotettavat()},
        {"hidden by the memo and diary windows", MenuBar12::tekstiIkkunoidenPiilotettavat()},
        {"shown by the memo and diary windows", MenuBar12::tekstiIkkunoidenNaytettavat()},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.name);
        EXPECT_FALSE(list.items.isEmpty());
        for (const QString &name : list.items) {
            EXPECT_NE(bar.item(name), nullptr) << name.toStdString();
        }
        // A set drops duplicates, so the sizes differ as soon as a name stands twice in a list.
        EXPECT_EQ(QSet<QString>(list.items.cbegin(), list.items.cend()).size(), list.items.size());
    }
    // What the calendar windows hide and what they show never overlap.
    for (const QString &name : MenuBar12::kalenteriIkkunoidenNaytettavat()) {
        // A name in both a hidden and a shown list would end up in whichever state was set last,
        // and the result would depend on the order of two calls. The calendar windows' shown items
        // are therefore kept apart from the list windows' hidden ones as well.
        EXPECT_FALSE(MenuBar12::kalenteriIkkunoidenPiilotettavat().contains(name)) << name.toStdString();
        EXPECT_FALSE(MenuBar12::apuikkunoidenPiilotettavat().contains(name)) << name.toStdString();
    }
    // The number is fixed so that an entry added or dropped is noticed; the checks above would
    // accept a shorter list as long as its names are known and distinct.
    EXPECT_EQ(MenuBar12::apuikkunoidenPiilotettavat().size(), 53);
}
