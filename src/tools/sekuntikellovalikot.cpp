/*
 * Puts the shared menu bar into the state the stopwatch windows want: one list of item names is
 * shown, another is hidden and the New item gets the stopwatch caption. The two lists are plain
 * data that other code can read through the same functions, and mukauta() is the step that applies
 * them.
 */
#include "sekuntikellovalikot.h"

#include "text/catalog.h"
#include "ui/menubar12.h"

using namespace Qt::StringLiterals;

namespace sekuntikellovalikot
{

const QStringList &naytettavat()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and may be held.
    static const QStringList kohdat = {
        u"UntitledSeparator13"_s,
        u"UntitledSeparator14"_s,
        u"UntitledSeparator15"_s,
        u"FileShowLog"_s,
        u"ArkistoTallennaLoki"_s,
        u"menu_ArkistoIsonumeroikkuna"_s,
        u"MuokkausKaynnistaSamalla"_s,
        u"MuokkausKaynnistaNollatut"_s,
        u"MuokkausKeskeytaAjanOtto"_s,
        u"MuokkausPysaytaKellot"_s,
        u"menuMuokkausAanimerkki"_s,
        u"ArkistoUusi"_s,
    };
    return kohdat;
}

const QStringList &piilotettavat()
{
    // An item must stand in one of the two lists: mukauta() hides last, so a name in both would
    // end up hidden.
    static const QStringList kohdat = {
        u"ArkistoLueTiedosto"_s,
        u"ArkistoTallennamerkityttapahtumatiedostoksi"_s,
        u"ArkistoTallennaNimella"_s,
        u"ArkistoLuePaiviTapahtumat"_s,
        u"ArkistoAvaakuva"_s,
        u"ArkistoUusikuukausikalenteriikkuna"_s,
        u"KuukausikalenteriFontti"_s,
        u"KuukausikalenteriPeruskirjasimenkoko"_s,
        u"MuotoNaytaviivat"_s,
        u"MuotoVarillisetpyhat"_s,
        u"MuotoKorostalauantait"_s,
        u"MuotoKeskitanimet"_s,
        u"MuotoNaytaruudukko"_s,
        u"SiirryEdellinenvuosi"_s,
        u"SiirrySeuraavavuosi"_s,
        u"UntitledSeparator21"_s,
        u"IkkunaEdellinenviikko"_s,
        u"IkkunaSeuraavaviikko"_s,
        u"ArkistoPalaaTallennettuun"_s,
        u"ShowWeekCalendarTextField"_s,
        u"EditFind"_s,
        u"EditSpellingandGrammar"_s,
        u"EditSubstitutions"_s,
        u"EditTransformations"_s,
        u"EditSpeech"_s,
        u"UntitledSeparator12"_s,
        u"ArkistoTallenna"_s,
        u"EditTyhjennaKentat"_s,
    };
    return kohdat;
}

void mukauta()
{
    MenuBar12 &valikot = MenuBar12::shared();
    // ArkistoUusi is among the items shown here, and its caption is set apart because other
    // windows caption the same shared item, as SSGikkuna::EnableMenuItems does.
    valikot.setVisible(naytettavat(), true);
    valikot.setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi_ajanottoikkuna"));
    valikot.setVisible(piilotettavat(), false);
}

} // namespace sekuntikellovalikot
