// The diary window's look in the shared menu bar and its heading's light and dark colours.

#include "notes/paivakirjaikkuna.h"
#include "notes/tekstikomennot.h"
#include "text/catalog.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QLineEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace
{
// What the diary does not use: the calendars' files and clocks, the week and year steps and the
// calendar's own format items.
const QStringList &piilotettavat()
{
    static const QStringList kohdat = {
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
        u"MuokkausKaynnistaSamalla"_s,
        u"MuokkausKaynnistaNollatut"_s,
        u"MuokkausKeskeytaAjanOtto"_s,
        u"MuokkausPysaytaKellot"_s,
        u"UntitledSeparator15"_s,
        u"menuMuokkausAanimerkki"_s,
        u"UntitledSeparator14"_s,
        u"ShowWeekCalendarTextField"_s,
        u"SiirryEdellinenvuosi"_s,
        u"SiirrySeuraavavuosi"_s,
        u"UntitledSeparator21"_s,
        u"IkkunaEdellinenviikko"_s,
        u"IkkunaSeuraavaviikko"_s,
        u"KuukausikalenteriFontti"_s,
        u"KuukausikalenteriPeruskirjasimenkoko"_s,
        u"UntitledSeparator22"_s,
        u"MuotoNaytaruudukko"_s,
        u"MuotoNaytaviivat"_s,
        u"MuotoVarillisetpyhat"_s,
        u"MuotoKorostalauantait"_s,
        u"MuotoKeskitanimet"_s,
    };
    return kohdat;
}

// The text area's own: clearing, finding, the text services and the text styling.
const QStringList &naytettavat()
{
    static const QStringList kohdat = QStringList {
                                          u"EditTyhjennaKentat"_s,
                                          u"EditFind"_s,
                                          u"EditSpellingandGrammar"_s,
                                          u"EditSubstitutions"_s,
                                          u"EditTransformations"_s,
                                          u"EditSpeech"_s,
                                          u"UntitledSeparator12"_s,
                                      }
        + MenuBar12::tekstinMuotoilukohdat();
    return kohdat;
}
} // namespace

void PaivakirjaIkkuna::EnableMenuItems()
{
    MenuBar12 &v = MenuBar12::shared();
    v.setVisible(piilotettavat(), false);
    v.setVisible(naytettavat(), true);
    // The text commands, copying and pasting unstyled and the invisible characters' caption.
    m_tekstikomennot->paivitaValikot(v, tekstikentallaFocus);
    v.setText(u"SisaltoKokonaytto"_s, text::t(isFullScreen() ? u"globaalitTermit.Koko_naytto_pois" : u"globaalitTermit.Koko_naytto"));
}

void PaivakirjaIkkuna::ModePaivitys()
{
    const bool tumma = pictures::isDarkMode();
    QPalette paletti = otsikko->palette();
    paletti.setColor(QPalette::Text, tumma ? QColor(255, 255, 255) : QColor(0, 0, 0));
    paletti.setColor(QPalette::Base, tumma ? QColor(46, 45, 45) : QColor(255, 255, 255));
    otsikko->setPalette(paletti);
    otsikko->update();
}

bool PaivakirjaIkkuna::_SisaltoKokonaytto_Action()
{
    toggleFullScreen();
    return true;
}
