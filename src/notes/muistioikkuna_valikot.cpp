/*
 * Ties the memo window to the shared menu bar: command names are mapped to the window's action
 * methods, and the items' state is worked out from the window whenever the bar asks for it.
 * liitaValikot has to have created m_tekstikomennot before EnableMenuItems runs, because that
 * method uses it unchecked. The toolbar and full-screen actions only change the window; their menu
 * captions are derived afterwards from tp and isFullScreen(). Page setup shares the layout stored
 * in m_app with printing.
 */
#include "muistioikkuna.h"
#include "notes/tekstikomennot.h"
#include "platform/printing.h"
#include "platform/spelling.h"
#include "platform/toolbar.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/ikkunatila.h"
#include "ui/menubar12.h"
#include "windows/kalenteripalkki_p.h"

#include <QLineEdit>
#include <QPrinter>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// The menu bar is created for this window before its handler set is filled. The callback and the
// command table both refer to this window, so they may be used only while it exists.
void muistioikkuna::liitaValikot()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    using K = muistioikkuna;
    valikot.handlers(this).setEnableMenuItems([this] {
        EnableMenuItems();
    });
    m_tekstikomennot = new Tekstikomennot(tekstikentta, m_app.NakymattomienVari, valikot.handlers(this), this);
    // FileMemoMenuPrint and FileTulosta lead to the same method, so a change to printing reaches
    // both items.
    valikot.handlers(this).addCommands(this,
        {
            {u"EditClear", &K::_EditClear_Action},
            {u"EditSearch", &K::_EditSearch_Action},
            {u"EditTyhjennaKentat", &K::_EditTyhjennaKentat_Action},
            {u"EditTransformationsPoistateksikentanmuotoilu", &K::_PoistaMuotoilu_Action},
            {u"FindFind", &K::_FindFind_Action},
            {u"FindReplace", &K::_FindReplace_Action},
            {u"FileSulje", &K::_FileSulje_Action},
            {u"FileMemoMenuPrint", &K::_FileMemoMenuPrint_Action},
            {u"FileTulosta", &K::_FileMemoMenuPrint_Action},
            {u"FilekMemoMenuPrintSetUp", &K::_FilekMemoMenuPrintSetUp_Action},
            {u"FindFindAgain", &K::_FindFindAgain_Action},
            {u"FindReplaceAndFind", &K::_FindReplaceAndFind_Action},
            {u"SpellingandGrammarCheckSpellingWhileTyping", &K::_SpellingandGrammarCheckSpellingWhileTyping_Action},
            {u"SisaltoKokonaytto", &K::_SisaltoKokonaytto_Action},
            {u"SisaltoToolbar", &K::_SisaltoToolbar_Action},
            {u"TyokalupalkinnakymaKoko", &K::_TyokalupalkinnakymaKoko_Action},
            {u"TyokalupalkinnakymaTekstijakuva", &K::_TyokalupalkinnakymaTekstijakuva_Action},
            {u"TyokalupalkinnakymaVainkuva", &K::_TyokalupalkinnakymaVainkuva_Action},
            {u"TyokalupalkinnakymaVainteksti", &K::_TyokalupalkinnakymaVainteksti_Action},
        });
}

// Works on the shared bar, so visibility, enabling, check mark and captions are all set anew on
// each run instead of trusting what the bar showed before.
void muistioikkuna::EnableMenuItems()
{
    MenuBar12 &v = MenuBar12::shared();
    v.setVisible(MenuBar12::tekstiIkkunoidenPiilotettavat(), false);
    v.setVisible(MenuBar12::tekstiIkkunoidenNaytettavat(), true);
    const QString kirjoitettaessa = u"SpellingandGrammarCheckSpellingWhileTyping"_s;
    v.setEnabled({kirjoitettaessa}, true);
    v.setChecked(kirjoitettaessa, platform::spelling::checkWhileTyping());
    m_tekstikomennot->paivitaValikot(v, tekstikentallaFocus);
    const bool rivi = !Listbox1->selectedItems().isEmpty();
    v.setEnabled({u"EditClear"_s}, rivi || valintaKohteena());
    // What was last stored counts, not what the text shows now.
    const std::optional<MuistioTietue> tietue = m_nykyinen && rivi ? m_kanta.tietue(*m_nykyinen, m_nykyinenKirjattu) : std::nullopt;
    // The test for a record comes first, as tietue is empty without a current memo or a selected
    // row. A stored text of one character leaves the item disabled, two enable it.
    v.setEnabled({u"EditTransformationsPoistateksikentanmuotoilu"_s}, tietue && tietue->pelkkateksti.size() > 1);

    v.setText(u"SisaltoToolbar"_s, kalenteripalkki::nakyvyysKohdanTeksti(tp));
    v.setText(u"TyokalupalkinnakymaKoko"_s, kalenteripalkki::kokoKohdanTeksti(tp));
    v.setText(u"SisaltoKokonaytto"_s, text::t(isFullScreen() ? u"globaalitTermit.Koko_naytto_pois" : u"globaalitTermit.Koko_naytto"));
}

// Starts from the stored layout if it can be read. Cancelling leaves the setting as it was;
// accepting replaces it, and tulosta then uses it without opening page setup itself.
bool muistioikkuna::_FilekMemoMenuPrintSetUp_Action()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (const auto asettelu = platform::printing::layoutFromText(m_app.printteriAsetukset)) {
        tulostin.setPageLayout(*asettelu);
    }
    if (platform::printing::pageSetup(tulostin)) {
        m_app.printteriAsetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
    return true;
}

bool muistioikkuna::_EditTyhjennaKentat_Action()
{
    poistaFokusJaValinta();
    return true;
}

bool muistioikkuna::_SisaltoKokonaytto_Action()
{
    WindowManager::ToggleFullScreen(this);
    return true;
}

bool muistioikkuna::_SisaltoToolbar_Action()
{
    kalenteripalkki::vaihdaNakyvyys(tp, m_app.Muistio_tyokalupalkkiNakyy);
    return true;
}

bool muistioikkuna::_TyokalupalkinnakymaKoko_Action()
{
    kalenteripalkki::vaihdaKoko(tp);
    return true;
}

// The three view commands differ only in the number passed on: 1 here, 2 for
// TyokalupalkinnakymaVainkuva and 3 for TyokalupalkinnakymaVainteksti.
bool muistioikkuna::_TyokalupalkinnakymaTekstijakuva_Action()
{
    kalenteripalkki::asetaNakyma(tp, 1);
    return true;
}

bool muistioikkuna::_TyokalupalkinnakymaVainkuva_Action()
{
    kalenteripalkki::asetaNakyma(tp, 2);
    return true;
}

bool muistioikkuna::_TyokalupalkinnakymaVainteksti_Action()
{
    kalenteripalkki::asetaNakyma(tp, 3);
    return true;
}
