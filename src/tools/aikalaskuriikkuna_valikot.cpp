// The stopwatch window's menu commands: the all-watch commands, the sound choice, the big-number
// window, the log, New and Close.

#include "aikalaskuriikkuna.h"
#include "platform/dialogs.h"
#include "state/aanityypit.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/isotnumerotikkuna.h"
#include "tools/lokiikkuna.h"
#include "tools/lokitallennus.h"
#include "tools/sekuntikellovalikot.h"
#include "ui/menubar12.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{
// Every open stopwatch window, front to back, the one that gave the command among them.
template<class Teko>
bool kaikille(Teko teko)
{
    // The list is taken once, before the first command runs, so the loop goes over a fixed set of
    // windows. With none open nothing runs, and the result is the same.
    const auto ikkunat = platform::Window::openWindowsOf<aikalaskuriikkuna>();
    for (aikalaskuriikkuna *ikkuna : ikkunat) {
        teko(ikkuna);
    }
    return false;
}

// The system's sounds: the first "sounds" folder among the data folders.
QString aanikansio()
{
    // An empty answer means that no data folder holds a "sounds" directory; the fixed path then
    // stands in without a check that it exists.
    const QString kansio = QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"sounds"_s, QStandardPaths::LocateDirectory);
    return kansio.isEmpty() ? u"/usr/share/sounds"_s : kansio;
}
} // namespace

// Ties the menu commands to this window. New, Close and the listed member commands act on this
// window alone and so need `this`; the four all-watch commands capture nothing, because kaikille
// finds the windows itself at the moment of the command.
void aikalaskuriikkuna::liitaValikot()
{
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().handlers(this);
    kasittelijat.add(u"ArkistoUusi"_s, [this] {
        Q_EMIT uusiIkkunaPyydetty();
        return true;
    });
    kasittelijat.add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    kasittelijat.addCommands(this,
        {
            {u"FileShowLog", &aikalaskuriikkuna::naytaLoki},
            {u"ArkistoTallennaLoki", &aikalaskuriikkuna::tallennaLoki},
            {u"menu_ArkistoIsonumeroikkuna", &aikalaskuriikkuna::isotNumerot},
            {u"menuMuokkausAanimerkki", &aikalaskuriikkuna::aanimerkki},
        });
    kasittelijat.add(u"MuokkausKaynnistaSamalla"_s, [] {
        return kaikille([](aikalaskuriikkuna *w) {
            w->kaynnistaKello(true);
        });
    });
    kasittelijat.add(u"MuokkausKaynnistaNollatut"_s, [] {
        return kaikille([](aikalaskuriikkuna *w) {
            w->kaynnistaKello(false);
        });
    });
    kasittelijat.add(u"MuokkausKeskeytaAjanOtto"_s, [] {
        return kaikille([](aikalaskuriikkuna *w) {
            w->sammutaKello(true);
        });
    });
    kasittelijat.add(u"MuokkausPysaytaKellot"_s, [] {
        return kaikille([](aikalaskuriikkuna *w) {
            w->sammutaKello(false);
        });
    });
    kasittelijat.setEnableMenuItems([this] {
        EnableMenuItems();
    });
}

// Show Log follows the log: disabled while m_loki is empty, enabled from the first entry on.
void aikalaskuriikkuna::EnableMenuItems()
{
    sekuntikellovalikot::mukauta();
    MenuBar12::shared().setEnabled({u"FileShowLog"_s}, !m_loki.isEmpty());
}

bool aikalaskuriikkuna::naytaLoki()
{
    // The command checks for itself too, so an empty log opens no window even if the menu item's
    // state is out of date.
    if (m_loki.isEmpty()) {
        return false;
    }
    auto *ikkuna = new lokiikkuna(m_loki, windowTitle(), this);
    // Signal to signal: New chosen in the log window comes out as this window's own request, so
    // whoever listens here need not know of the log window.
    connect(ikkuna, &lokiikkuna::uusiIkkunaPyydetty, this, &aikalaskuriikkuna::uusiIkkunaPyydetty);
    ikkuna->open();
    return false;
}

bool aikalaskuriikkuna::tallennaLoki()
{
    lokitallennus::tallenna(m_loki, windowTitle(), false, this);
    return false;
}

bool aikalaskuriikkuna::isotNumerot()
{
    // The reference is a QPointer, which turns null when the window is destroyed. One that still
    // exists is shown again and brought to the front, so a stopwatch has one big-number window at
    // a time.
    if (isoNumeroIkkunaViite) {
        isoNumeroIkkunaViite->show();
        isoNumeroIkkunaViite->raise();
        isoNumeroIkkunaViite->activateWindow();
        return true;
    }
    auto *ikkuna = new isotNumerotIkkuna(m_app);
    // The number and the title tie the new window to this stopwatch; both are set before it shows.
    ikkuna->zivoziroIDnumero = zivoziroID();
    ikkuna->setWindowTitle(text::t(u"globaalitTermit.Isot_numerot") + u' ' + windowTitle());
    connect(ikkuna, &isotNumerotIkkuna::uusiIkkunaPyydetty, this, &aikalaskuriikkuna::uusiIkkunaPyydetty);
    ikkuna->show();
    isoNumeroIkkunaViite = ikkuna;
    return true;
}

bool aikalaskuriikkuna::aanimerkki()
{
    platform::dialogs::FileDialog kysely;
    kysely.folder = aanikansio();
    kysely.title = text::t(u"globaalitTermit.Valitse_aanitiedosto");
    kysely.filter = Aanityypit::aaniSuodatin();
    const QString tiedosto = platform::dialogs::chooseFile(kysely, this);
    // No file chosen leaves the present sound as it was.
    if (!tiedosto.isEmpty()) {
        valitseAani(tiedosto);
    }
    return true;
}
