// How the program makes each window class that other parts of it open by kind: the menu
// commands, the start windows, the tray menu and the reopening of a window. The one place where
// window classes are named.

#include "almanac/nimipaivatiedot.h"
#include "app/dockikonitimeri.h"
#include "app/ohjelma.h"
#include "canvases/ikkunakomennot.h"
#include "canvases/kuukausikangas.h"
#include "canvases/paivatapahtumacanvas.h"
#include "notes/etsiikkuna.h"
#include "notes/findwindow.h"
#include "notes/muistioikkuna.h"
#include "notes/muistionaikavalintaikkuna.h"
#include "notes/muistiosaannot.h"
#include "notes/muistiotietokanta.h"
#include "notes/paivakirjaikkuna.h"
#include "notes/paivakirjatietokanta.h"
#include "notes/todowindow.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/notify.h"
#include "printing/windowrvakalenterisivuntulostus.h"
#include "printing/windowrvakuukaudenviikkokalenteriaukeamat.h"
#include "printing/windowrvakuukaudenviikkokalenteriaukeamatpalstajako.h"
#include "settings/asetukset.h"
#include "text/catalog.h"
#include "tools/aikalaskuriikkuna.h"
#include "tools/isotnumerotikkunaaikaseurannalle.h"
#include "tools/kellowindow.h"
#include "tools/paivastapaivaanikkuna.h"
#include "tools/sarjaajastinikkuna.h"
#include "tools/ssgikkuna.h"
#include "tools/windowajanseuranta.h"
#include "tools/windowohjelmienajastuskaynnistys.h"
#include "ui/keskitaikkuna.h"
#include "windows/etsinimipaiva.h"
#include "windows/etsipaivittaistapahtumaikkuna.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/juhlapaivalistaikkuna.h"
#include "windows/merkkipaivat.h"
#include "windows/paivatapahtumaikkuna.h"
#include "windows/paivittaismonistus.h"
#include "windows/paivyrikalenteriikkuna.h"
#include "windows/seinakalenteri.h"
#include "windows/seinakalenteriikkuna.h"
#include "windows/seinakuvakalenteriikkuna.h"
#include "windows/tapahtumalisays.h"
#include "windows/tyopoytakuva.h"
#include "windows/vertaapaivittaistapahtumia.h"
#include "windows/vuosikale.h"
#include "windows/vuosikalenteri2.h"
#include "windows/windowetusivunkuva.h"
#include "windows/windowtavoiteseuranta.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

void Ohjelma::rekisteroiIkkunat()
{
    // The planner: the start window when no other is chosen. It opens other windows, imports
    // dropped calendar files and sets the desktop-picture timer's mode through the program.
    asetaIkkunatehdas(Ikkunalaji::PaivyriKalenteriIkkuna, [this] {
        // The desktop picture shows the window's content, as the week calendar's does, without its menu bar.
        PaivyriKalenteriIkkuna::Tyopoytakuva kuva;
        kuva.tee = [](QWidget *ikkuna, double kerroin) {
            auto *w = qobject_cast<platform::Window *>(ikkuna);
            return tyopoytakuva::TyopoydanTaustakuva(w ? w->content() : ikkuna, kerroin);
        };
        App &app = m_app;
        kuva.asenna = [&app](QWidget *ikkuna) {
            tyopoytakuva::TaustakuvaKomennolla(app, ikkuna);
        };
        auto *ikkuna = new PaivyriKalenteriIkkuna(m_app, std::move(kuva));
        yhdista(ikkuna);
        return ikkuna;
    });

    // The week calendar: a start window, the New command's window and the planner's other half.
    asetaIkkunatehdas(Ikkunalaji::IsoKalenteriIkkuna, [this] {
        auto *ikkuna = new IsoKalenteriIkkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The wall calendar: the Go menu's month calendar, its own New command and the desktop picture.
    asetaIkkunatehdas(Ikkunalaji::seinakalenteriIkkuna, [this] {
        auto *ikkuna = new seinakalenteriIkkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The holiday list of a year: one at a time, opened by the Edit menu.
    asetaIkkunatehdas(Ikkunalaji::juhlapaivalistaikkuna, [this] {
        auto *ikkuna = new juhlapaivalistaikkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The date calculator, any number of them: from the Edit menu, the calendars and its own New.
    asetaIkkunatehdas(Ikkunalaji::PaivastaPaivaanIkkuna, [this] {
        auto *ikkuna = new PaivastaPaivaanIkkuna;
        yhdista(ikkuna);
        return ikkuna;
    });

    // The picture month spread designer: a new one at each opening, several at once.
    asetaIkkunatehdas(Ikkunalaji::WindowEtusivunKuva, [this] {
        return new WindowEtusivunKuva(m_app);
    });

    // The password generator, a new one at each choice.
    asetaIkkunatehdas(Ikkunalaji::SSGikkuna, [this] {
        auto *ikkuna = new SSGikkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The goal sheet, a new one at each choice.
    asetaIkkunatehdas(Ikkunalaji::WindowTavoiteSeuranta, [this] {
        return new WindowTavoiteSeuranta(m_app);
    });

    // A stopwatch, numbered and named by App::uusiZidoziv; its New opens another.
    asetaIkkunatehdas(Ikkunalaji::aikalaskuriikkuna, [this] {
        auto *ikkuna = aikalaskuriikkuna::uusiZidoziv(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The memo window: a new one lists nothing until it gets its file (AvaaMuistioIkkuna).
    asetaIkkunatehdas(Ikkunalaji::muistioikkuna, [this] {
        auto *ikkuna = new muistioikkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The round desktop clock: the Window menu's clock item and the start windows. Its pictures
    // are drawn when the first clock opens.
    asetaIkkunatehdas(Ikkunalaji::KelloWindow, [this] {
        kellonKuvat();
        return new KelloWindow(m_app);
    });

    // The scheduled launches: one more window at each choice of the Go menu's item.
    asetaIkkunatehdas(Ikkunalaji::WindowOhjelmienAjastusKaynnistys, [this] {
        return new WindowOhjelmienAjastusKaynnistys(m_app);
    });

    // The picture month calendar: the Go menu's picture calendar, its New command and its drops.
    asetaIkkunatehdas(Ikkunalaji::seinakuvakalenteriIkkuna, [this] {
        auto *ikkuna = new seinakuvakalenteriIkkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The recurring days: one at a time, from the Go menu and the calendars' day menus.
    asetaIkkunatehdas(Ikkunalaji::merkkipaivat, [this] {
        auto *ikkuna = new merkkipaivat(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The name-day search, any number of them: from the Edit menu's two items and its own New.
    asetaIkkunatehdas(Ikkunalaji::EtsiNimiPaiva, [this] {
        auto *ikkuna = new EtsiNimiPaiva(m_app, nimipaivatiedot::nimipaivat());
        yhdista(ikkuna);
        return ikkuna;
    });

    // The memo field search: a new one at each choice of a memo window's command.
    asetaIkkunatehdas(Ikkunalaji::etsiIkkuna, [this] {
        auto *ikkuna = new etsiIkkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The daily-event search: the Edit menu's item brings the open one forward or makes one.
    asetaIkkunatehdas(Ikkunalaji::EtsiPaivittaisTapahtumaIkkuna, [this] {
        auto *ikkuna = new EtsiPaivittaisTapahtumaIkkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The to-do list: one window at a time, from the Window menu, the calendars and the start windows.
    asetaIkkunatehdas(Ikkunalaji::ToDoWindow, [this] {
        auto *ikkuna = new ToDoWindow(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The diary: made only by AvaaPaivakirjaIkkuna, which gives it its file.
    asetaIkkunatehdas(Ikkunalaji::PaivakirjaIkkuna, [this] {
        auto *ikkuna = new PaivakirjaIkkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The diary windows' one find-and-replace window.
    asetaIkkunatehdas(Ikkunalaji::FindWindowPaivakirja, [this] {
        return new FindWindowPaivakirja(m_app);
    });

    // The year window: the Window menu's year item and the start-up option.
    asetaIkkunatehdas(Ikkunalaji::Vuosikalenteri2, [this] {
        auto *ikkuna = new Vuosikalenteri2(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The one-page year calendar: only the automatic desktop picture opens it.
    asetaIkkunatehdas(Ikkunalaji::vuosikale, [this] {
        return new vuosikale(m_app);
    });

    // The memo windows' one find-and-replace window.
    asetaIkkunatehdas(Ikkunalaji::FindWindow, [this] {
        return new FindWindow(m_app);
    });

    // A memo record's date dialog; closing it shows the notes in the calendars at once.
    asetaIkkunatehdas(Ikkunalaji::MuistionAikaValintaIkkuna, [this] {
        auto *ikkuna = new MuistionAikaValintaIkkuna(m_app);
        connect(ikkuna, &MuistionAikaValintaIkkuna::suljettu, this, [this] {
            HaeMuistiomerkinnat();
            paivitaKalenteriIkkunat();
        });
        return ikkuna;
    });

    // The planner day pages: a new window at each opening, from the File menu and the calendars' days.
    asetaIkkunatehdas(Ikkunalaji::WindowRVAkalenterisivuntulostus, [this] {
        return new WindowRVAkalenterisivuntulostus(m_app);
    });

    // The planner month and week spreads: a new window at each choice of the File menu's item.
    asetaIkkunatehdas(Ikkunalaji::WindowRVAKuukaudenViikkokalenteriAukeamat, [this] {
        return new WindowRVAKuukaudenViikkokalenteriAukeamat(m_app);
    });

    // The planner week pages with the days side by side: a new window at each choice of the File menu's item.
    asetaIkkunatehdas(Ikkunalaji::WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako, [this] {
        return new WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako(m_app);
    });

    // The time-tracking window: one more at each choice; its list's menu opens a big-number window
    // of one moment.
    asetaIkkunatehdas(Ikkunalaji::WindowAjanSeuranta, [this] {
        auto *ikkuna = new WindowAjanSeuranta(m_app);
        connect(ikkuna, &WindowAjanSeuranta::isoIkkunaPyydetty, this, [this](qint64 id) {
            auto *iso = new isotNumerotIkkunaAikaseurannalle(m_app);
            iso->AikaSeurantaID = id;
            nayta(iso);
        });
        return ikkuna;
    });

    // The series timer, any number of them: the Go menu's item, its own New and its clear command.
    asetaIkkunatehdas(Ikkunalaji::SarjaAjastinIkkuna, [this] {
        auto *ikkuna = new SarjaAjastinIkkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The one settings window: the Edit menu's settings item.
    asetaIkkunatehdas(Ikkunalaji::asetukset, [this] {
        auto *ikkuna = new asetukset(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The compare window of event files: the Edit menu's item brings the open one forward or
    // makes one, which loads the store file. Its store save reaches the calendars through the store.
    asetaIkkunatehdas(Ikkunalaji::vertaaPaivittaisTapahtumia, [this] {
        return new vertaaPaivittaisTapahtumia(m_app);
    });

    // Each other kind of window (Ikkunalaji) registers its maker here as it becomes part of the program.
}

void Ohjelma::yhdista(muistioikkuna *ikkuna)
{
    connect(ikkuna, &muistioikkuna::muistiomerkinnatMuuttuivat, this, [this] {
        HaeMuistiomerkinnat();
        paivitaKalenteriIkkunat();
    });
    connect(ikkuna,
        &muistioikkuna::kenttahakuPyydetty,
        this,
        [this, ikkuna](const QStringList &otsikot, const QStringList &kategoriat, const QStringList &prioriteetit) {
            auto *haku = qobject_cast<etsiIkkuna *>(uusiIkkuna(Ikkunalaji::etsiIkkuna));
            if (haku) {
                haku->asetaOtsikot(otsikot);
                haku->asetaTermit(kategoriat, prioriteetit);
                keskitaIkkunanPaalle(haku, ikkuna);
                nayta(haku);
            }
        });
    connect(ikkuna, &muistioikkuna::etsintaIkkunaPyydetty, this, [this, ikkuna](bool korvaus) {
        naytaEtsintaIkkuna(Ikkunalaji::FindWindow, korvaus, ikkuna);
    });
    connect(ikkuna, &muistioikkuna::tyopoytakuvaPyydetty, this, [this] {
        TarkistaAutomaattinenTyopoytaKalenteri(true);
    });
    connect(ikkuna,
        &muistioikkuna::kalenterimerkintaPyydetty,
        this,
        [this, ikkuna](const QString &tiedosto, qint64 id, const QVariant &kirjattu, const QString &merkinta, const QString &tallennettu) {
            if (auto *dialogi = qobject_cast<MuistionAikaValintaIkkuna *>(uusiIkkuna(Ikkunalaji::MuistionAikaValintaIkkuna))) {
                dialogi->asetaTietue(tiedosto, id, kirjattu, merkinta, tallennettu);
                keskitaIkkunanPaalle(dialogi, ikkuna);
                nayta(dialogi);
            }
        });
    // A hit opens in a window of its own file, never in the results window's.
    connect(ikkuna, &muistioikkuna::tietueenAvausPyydetty, this, [this](const QString &tiedosto, const QString &id) {
        auto *muistio = qobject_cast<muistioikkuna *>(uusiIkkuna(Ikkunalaji::muistioikkuna));
        if (muistio) {
            muistio->asetaTiedosto(tiedosto);
            nayta(muistio);
            muistio->taytaListbox(id);
        }
    });
}

void Ohjelma::yhdista(PaivakirjaIkkuna *ikkuna)
{
    connect(ikkuna, &PaivakirjaIkkuna::etsintaIkkunaPyydetty, this, [this, ikkuna](bool korvaus) {
        naytaEtsintaIkkuna(Ikkunalaji::FindWindowPaivakirja, korvaus, ikkuna);
    });
}

void Ohjelma::naytaEtsintaIkkuna(Ikkunalaji laji, bool korvaus, const QWidget *palveltava)
{
    const FindWindow::Kohde kohde = laji == Ikkunalaji::FindWindowPaivakirja ? FindWindow::Kohde::Paivakirjat : FindWindow::Kohde::Muistiot;
    FindWindow *etsinta = FindWindow::avoin(kohde);
    // A new one opens on the window it serves; an open one stays where the user put it.
    if (!etsinta) {
        etsinta = qobject_cast<FindWindow *>(uusiIkkuna(laji));
        keskitaIkkunanPaalle(etsinta, palveltava);
    }
    if (etsinta) {
        nayta(etsinta);
        if (korvaus) {
            etsinta->naytaSivu(1);
        }
    }
}

void Ohjelma::yhdista(etsiIkkuna *ikkuna)
{
    connect(ikkuna, &etsiIkkuna::osumiaLoytyi, this, [this](const QStringList &tiedostot, const QList<kenttahaku::Osuma> &osumat) {
        auto *tulokset = qobject_cast<muistioikkuna *>(uusiIkkuna(Ikkunalaji::muistioikkuna));
        if (tulokset) {
            tulokset->naytaHakutulokset(tiedostot, osumat);
            nayta(tulokset);
        }
    });
}

void Ohjelma::AvaaMuistioIkkuna()
{
    const auto avaaTiedostolla = [this](const QString &tiedosto) {
        platform::Window *ikkuna = uusiIkkuna(Ikkunalaji::muistioikkuna);
        if (auto *muistio = qobject_cast<muistioikkuna *>(ikkuna)) {
            muistio->asetaTiedosto(tiedosto);
        }
        nayta(ikkuna);
    };
    if (!m_app.muistiotiedosto.isEmpty()) {
        if (!naytaAvoimet(Ikkunalaji::muistioikkuna)) {
            avaaTiedostolla(m_app.muistiotiedosto);
        }
        return;
    }
    const QString oletus = Muistiotietokanta::oletusTiedosto();
    if (!QFileInfo::exists(oletus)) {
        platform::Window *ikkuna = uusiIkkuna(Ikkunalaji::muistioikkuna);
        nayta(ikkuna);
        if (auto *muistio = qobject_cast<muistioikkuna *>(ikkuna)) {
            muistio->luoUusiTietokanta();
        }
        return;
    }
    if (naytaAvoimet(Ikkunalaji::muistioikkuna)) {
        return;
    }
    m_app.muistiotiedosto = oletus;
    avaaTiedostolla(oletus);
}

void Ohjelma::AvaaPaivakirjaIkkuna()
{
    const auto naytaKaikki = [](const QString &tiedosto) {
        bool loytyi = false;
        const auto ikkunat = platform::Window::openWindows();
        for (platform::Window *ikkuna : ikkunat) {
            if (auto *paivakirja = qobject_cast<PaivakirjaIkkuna *>(ikkuna)) {
                paivakirja->asetaTiedosto(tiedosto);
                nayta(paivakirja);
                loytyi = true;
            }
        }
        return loytyi;
    };
    const auto avaaTiedostolla = [this](const QString &tiedosto) {
        platform::Window *ikkuna = uusiIkkuna(Ikkunalaji::PaivakirjaIkkuna);
        if (auto *paivakirja = qobject_cast<PaivakirjaIkkuna *>(ikkuna)) {
            paivakirja->asetaTiedosto(tiedosto);
        }
        nayta(ikkuna);
    };
    if (!m_app.paivakirjatiedosto.isEmpty()) {
        if (!naytaKaikki(m_app.paivakirjatiedosto)) {
            avaaTiedostolla(m_app.paivakirjatiedosto);
        }
        return;
    }
    const QString oletus = Paivakirjatietokanta::oletusTiedosto();
    if (!QFileInfo::exists(oletus)) {
        platform::Window *ikkuna = uusiIkkuna(Ikkunalaji::PaivakirjaIkkuna);
        nayta(ikkuna);
        if (auto *paivakirja = qobject_cast<PaivakirjaIkkuna *>(ikkuna)) {
            paivakirja->ovxd_luoUusiTietokanta();
        }
        return;
    }
    if (naytaKaikki(oletus)) {
        return;
    }
    m_app.paivakirjatiedosto = oletus;
    avaaTiedostolla(oletus);
}

void Ohjelma::HaeMuistiomerkinnat()
{
    if (m_app.muistiotiedosto.isEmpty() && QFileInfo::exists(Muistiotietokanta::oletusTiedosto())) {
        m_app.muistiotiedosto = Muistiotietokanta::oletusTiedosto();
    }
    if (m_app.muistiotiedosto.isEmpty()) {
        return;
    }
    const QStringList lisatietojat = Muistiotietokanta(m_app.muistiotiedosto).lisatietojat().value_or(QStringList());
    m_app.muistiomerkinnat = muistiosaannot::merkinnatRiveina(lisatietojat);
    m_app.tapahtumavarasto.lahteet.muistiomerkinnat = [merkinnat = muistiosaannot::merkinnatPaivittain(lisatietojat)](const platform::Date &paiva) {
        return merkinnat.value(paiva.toQDate());
    };
}

// The one day-entry window, made and connected here when none is open. A window that is new
// loads no day yet, so the opening functions store nothing of it first.
tapahtumalisays *Ohjelma::paivanMerkinnat()
{
    if (tapahtumalisays *avoin = tapahtumalisays::avoin()) {
        return avoin;
    }
    tapahtumalisays *ikkuna = tapahtumalisays::instanssi(m_app);
    yhdista(ikkuna);
    return ikkuna;
}

void Ohjelma::lisaaPaivaTapahtuma(const QString &paivaTeksti, int sivu)
{
    paivanMerkinnat();
    tapahtumalisays::lisaaPaivaTapahtuma(m_app, paivaTeksti, sivu);
}

void Ohjelma::korjaaPaivaTapahtuma(const QString &paivaTeksti)
{
    paivanMerkinnat();
    tapahtumalisays::korjaaPaivaTapahtuma(m_app, paivaTeksti);
}

// The day's events window is made by its filler; it is connected once, after the fill made it.
void Ohjelma::naytaPaivaTapahtumat(const QString &paivaTeksti)
{
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(m_app, paivaTeksti);
    if (paivatapahtumaikkuna *ikkuna = paivatapahtumaikkuna::avoin()) {
        yhdista(ikkuna);
    }
}

// Every open planner, week and day's events window re-reads the store and repaints; the desktop
// picture follows when it is set to.
void Ohjelma::paivitaKalenteriIkkunat()
{
    paivitaKalenteriNakymat();
    if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && m_app.TeeTyopoydanTaustakuvaAutomaattisesti) {
        m_app.PaivitaTyopoydanTaustakalenteriHeti = true;
    }
}

void Ohjelma::paivitaKalenteriNakymat()
{
    for (IsoKalenteriIkkuna *ikkuna : platform::Window::openWindowsOf<IsoKalenteriIkkuna>()) {
        ikkuna->paivitaKalenterit();
    }
    for (PaivyriKalenteriIkkuna *ikkuna : platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>()) {
        ikkuna->paivitaKalenterit();
    }
    if (paivatapahtumaikkuna *ikkuna = paivatapahtumaikkuna::avoin()) {
        ikkuna->paivita();
    }
}

// The calendars' context-menu windows open as their application menu commands open them; the
// recurring days and the date calculator also get the clicked day.
void Ohjelma::avaaPaivanIkkuna(ikkunakomennot::Ikkuna ikkuna, const QString &paivaTeksti)
{
    // The date calculator starts from the calendar's day. Without a day no window is made: one
    // that is never shown would linger unseen.
    if (ikkuna == ikkunakomennot::Ikkuna::PaivastaPaivaan && onkoTehdas(Ikkunalaji::PaivastaPaivaanIkkuna)) {
        if (paivaTeksti.isEmpty()) {
            return;
        }
        platform::Window *uusi = uusiIkkuna(Ikkunalaji::PaivastaPaivaanIkkuna);
        if (auto *laskuri = qobject_cast<PaivastaPaivaanIkkuna *>(uusi)) {
            laskuri->asetaEnsimmainenPaiva(paivaTeksti);
        }
        nayta(uusi);
        return;
    }
    if (ikkuna == ikkunakomennot::Ikkuna::Merkkipaivat && onkoTehdas(Ikkunalaji::merkkipaivat)) {
        avaaMerkkipaivat(paivaTeksti);
        return;
    }
    // The day pages start from the calendar's day.
    if (ikkuna == ikkunakomennot::Ikkuna::Kalenterisivut && onkoTehdas(Ikkunalaji::WindowRVAkalenterisivuntulostus) && !paivaTeksti.isEmpty()) {
        platform::Window *uusi = uusiIkkuna(Ikkunalaji::WindowRVAkalenterisivuntulostus);
        if (auto *kentta = uusi ? uusi->findChild<QLineEdit *>(u"TextFieldAlkupaiva"_s) : nullptr) {
            kentta->setText(paivaTeksti);
        }
        nayta(uusi);
        return;
    }
    ikkunakomennot::avaa(ikkuna);
}

void Ohjelma::yhdista(ToDoWindow *ikkuna)
{
    connect(ikkuna, &ToDoWindow::kalenteritPaivitettava, this, &Ohjelma::paivitaTehtavienKalenterit);
}

void Ohjelma::paivitaTehtavienKalenterit()
{
    for (PaivyriKalenteriIkkuna *ikkuna : platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>()) {
        ikkuna->paivitaKalenterit();
    }
    for (IsoKalenteriIkkuna *ikkuna : platform::Window::openWindowsOf<IsoKalenteriIkkuna>()) {
        ikkuna->paivitaKalenterit();
    }
}

void Ohjelma::yhdista(paivatapahtumaikkuna *ikkuna)
{
    connect(ikkuna, &paivatapahtumaikkuna::paivaTapahtumanKorjausPyydetty, this, &Ohjelma::korjaaPaivaTapahtuma, Qt::UniqueConnection);
}

// A double click on a holiday opens one more week window at its date.
void Ohjelma::yhdista(juhlapaivalistaikkuna *ikkuna)
{
    connect(ikkuna, &juhlapaivalistaikkuna::viikkoikkunaPyydetty, this, [this](int paiva, int kuukausi, int vuosi) {
        auto *viikko = qobject_cast<IsoKalenteriIkkuna *>(uusiIkkuna(Ikkunalaji::IsoKalenteriIkkuna));
        if (!viikko) {
            return;
        }
        // Shown first: its opening shows the current week.
        nayta(viikko);
        viikko->EtsiPaiva(paiva, kuukausi, vuosi);
    });
}

// The frontmost week window, or a new one, shown first: its opening shows the current week.
IsoKalenteriIkkuna *Ohjelma::viikkoIkkunaEdessa()
{
    if (auto *viikko = platform::Window::frontmostOf<IsoKalenteriIkkuna>()) {
        return viikko;
    }
    auto *viikko = qobject_cast<IsoKalenteriIkkuna *>(uusiIkkuna(Ikkunalaji::IsoKalenteriIkkuna));
    if (viikko) {
        nayta(viikko);
    }
    return viikko;
}

// A hit's day goes to the frontmost week window, or to a new one, which then comes forward.
void Ohjelma::yhdista(EtsiPaivittaisTapahtumaIkkuna *ikkuna)
{
    connect(ikkuna, &EtsiPaivittaisTapahtumaIkkuna::viikonPaivaPyydetty, this, [this](int paiva, int kuukausi, int vuosi) {
        IsoKalenteriIkkuna *viikko = viikkoIkkunaEdessa();
        if (!viikko) {
            return;
        }
        viikko->EtsiPaiva(paiva, kuukausi, vuosi);
        nayta(viikko);
    });
    connect(ikkuna, &EtsiPaivittaisTapahtumaIkkuna::paivaTapahtumaPyydetty, this, &Ohjelma::lisaaPaivaTapahtuma);
    connect(ikkuna, &EtsiPaivittaisTapahtumaIkkuna::asetuksetPyydetty, this, [this](int sivu) {
        if (auto *ikkuna = qobject_cast<asetukset *>(kaytaTaiAvaa(Ikkunalaji::asetukset))) {
            ikkuna->naytaSivu(sivu);
        }
    });
    // An automatic transfer's failure is a notification; without a notification server, a message.
    connect(ikkuna, &EtsiPaivittaisTapahtumaIkkuna::siirtoEpaonnistui, this, [this](const QString &viesti) {
        const auto kerro = [viesti] {
            platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {viesti}, .icon = platform::dialogs::Icon::Caution});
        };
        if (!NSUncm) {
            kerro();
            return;
        }
        NSUncm->notify({.title = text::t(u"globaalitTermit.Orvelia_kalenteri"), .text = viesti}, kerro);
    });
}

void Ohjelma::avaaMerkkipaivat(const QString &paivaTeksti)
{
    const auto avoimet = platform::Window::openWindowsOf<merkkipaivat>();
    merkkipaivat *ikkuna = avoimet.isEmpty() ? qobject_cast<merkkipaivat *>(uusiIkkuna(Ikkunalaji::merkkipaivat)) : avoimet.first();
    if (!ikkuna) {
        return;
    }
    if (!paivaTeksti.isEmpty()) {
        ikkuna->haeListaltaEtsittyPaiva(paivaTeksti);
    }
    nayta(ikkuna);
}

// Every save of the recurring days shows at once in the open calendars.
void Ohjelma::yhdista(merkkipaivat *ikkuna)
{
    connect(ikkuna, &merkkipaivat::kalenteritPaivitettava, this, &Ohjelma::paivitaKalenteriIkkunat);
}

void Ohjelma::avaaNimipaivahaku(bool viikonpaiva)
{
    platform::Window *ikkuna = uusiIkkuna(Ikkunalaji::EtsiNimiPaiva);
    if (auto *haku = qobject_cast<EtsiNimiPaiva *>(ikkuna); haku && viikonpaiva) {
        haku->viikonpaivaSivuksi();
    }
    nayta(ikkuna);
}

// The search's date goes to the frontmost week window, or to a new one; the recurring days open
// at the hit list's date.
void Ohjelma::yhdista(EtsiNimiPaiva *ikkuna)
{
    connect(ikkuna, &EtsiNimiPaiva::uusiPyydetty, this, &Ohjelma::avaaNimipaivahaku);
    connect(ikkuna, &EtsiNimiPaiva::merkkipaivatPyydetty, this, &Ohjelma::avaaMerkkipaivat);
    connect(ikkuna, &EtsiNimiPaiva::viikkoPyydetty, this, [this](int paiva, int kuukausi, int vuosi) {
        IsoKalenteriIkkuna *viikko = viikkoIkkunaEdessa();
        if (!viikko) {
            return;
        }
        viikko->EtsiPaiva(paiva, kuukausi, vuosi);
        nayta(viikko);
    });
}

void Ohjelma::yhdista(tapahtumalisays *ikkuna)
{
    connect(ikkuna, &tapahtumalisays::avautui, this, [this] {
        tarkistaIkkunaTilanne(m_app);
    });
    connect(ikkuna, &tapahtumalisays::sulkeutui, this, [this, ikkuna] {
        tarkistaIkkunaTilanne(m_app, ikkuna);
    });
    connect(ikkuna, &tapahtumalisays::kalenteritPaivitettava, this, &Ohjelma::paivitaKalenteriNakymat);
    connect(ikkuna, &tapahtumalisays::monistusPyydetty, this, &Ohjelma::monista, Qt::UniqueConnection);
}

// Both openers share the one window: an open one takes the new event.
void Ohjelma::monista(const QString &paivaTeksti, const QString &merkinta)
{
    bool uusi = false;
    paivittaisMonistus *ikkuna = paivittaisMonistus::avaa(m_app, &uusi);
    if (uusi) {
        connect(ikkuna, &paivittaisMonistus::kalenteritPaivitettava, this, &Ohjelma::paivitaKalenteriIkkunat);
    }
    ikkuna->maaritaAlkupaiva(paivaTeksti);
    ikkuna->asetaMonistettavaMerkinta(merkinta);
    nayta(ikkuna);
}

// The week calendar's requests. The window is the sender, so that its connections end with it.
void Ohjelma::yhdista(IsoKalenteriIkkuna *ikkuna)
{
    connect(ikkuna, &IsoKalenteriIkkuna::paivyriPyydetty, this, [this] {
        kaytaTaiAvaa(Ikkunalaji::PaivyriKalenteriIkkuna);
    });
    connect(ikkuna, &IsoKalenteriIkkuna::uusiIkkunaPyydetty, this, [this] {
        avaaUusi(Ikkunalaji::IsoKalenteriIkkuna);
    });
    // Every open to-do window comes forward; a new one opens only when none is open.
    connect(ikkuna, &IsoKalenteriIkkuna::tehtavalistaPyydetty, this, [this] {
        if (!naytaAvoimet(Ikkunalaji::ToDoWindow)) {
            avaaUusi(Ikkunalaji::ToDoWindow);
        }
    });
    connect(ikkuna, &IsoKalenteriIkkuna::sekuntikelloPyydetty, this, [this] {
        avaaUusi(Ikkunalaji::aikalaskuriikkuna);
    });
    connect(ikkuna, &IsoKalenteriIkkuna::muistioPyydetty, this, &Ohjelma::AvaaMuistioIkkuna);
    connect(ikkuna, &IsoKalenteriIkkuna::tiedostonAvausPyydetty, this, [this](const QString &tiedosto) {
        Event_OpenDocument({tiedosto});
    });
    connect(ikkuna, &IsoKalenteriIkkuna::tyopoytakuvaPyydetty, this, &Ohjelma::TarkistaAutomaattinenTyopoytaKalenteri);
    connect(ikkuna, &IsoKalenteriIkkuna::tyopoytakuvaAjastinAsetettava, this, [this] {
        tyopoytakuva::asetaAjastimenTila(m_app, TyopoytaKuvanTekoAjastin);
    });
    connect(ikkuna, &IsoKalenteriIkkuna::paivaTapahtumanLisaysPyydetty, this, &Ohjelma::lisaaPaivaTapahtuma);
    connect(ikkuna, &IsoKalenteriIkkuna::paivaTapahtumaIkkunaPyydetty, this, &Ohjelma::naytaPaivaTapahtumat);
    connect(ikkuna, &IsoKalenteriIkkuna::kalenteritPaivitettava, this, &Ohjelma::paivitaKalenteriIkkunat);
    connect(ikkuna, &IsoKalenteriIkkuna::paivanIkkunaPyydetty, this, &Ohjelma::avaaPaivanIkkuna);
    // Each hour grid asks for the duplication window itself, so that its command is live only once connected.
    for (PaivaTapahtumaCanvas *ruudukko : ikkuna->findChildren<PaivaTapahtumaCanvas *>()) {
        connect(ruudukko, &PaivaTapahtumaCanvas::monistusPyydetty, this, &Ohjelma::monista);
    }
}

void Ohjelma::yhdista(PaivyriKalenteriIkkuna *ikkuna)
{
    connect(ikkuna, &PaivyriKalenteriIkkuna::uusiIkkunaPyydetty, this, [this] {
        avaaUusi(Ikkunalaji::PaivyriKalenteriIkkuna);
    });
    connect(ikkuna, &PaivyriKalenteriIkkuna::dokumenttienAvausPyydetty, this, &Ohjelma::Event_OpenDocument);
    connect(ikkuna, &PaivyriKalenteriIkkuna::tyopoytakuvaAjastinAsetettava, this, [this] {
        tyopoytakuva::asetaAjastimenTila(m_app, TyopoytaKuvanTekoAjastin);
    });
    connect(ikkuna, &PaivyriKalenteriIkkuna::viikkokalenteriPyydetty, this, [this] {
        kaytaTaiAvaa(Ikkunalaji::IsoKalenteriIkkuna);
    });
    connect(ikkuna, &PaivyriKalenteriIkkuna::tehtavalistaPyydetty, this, [this] {
        if (!naytaAvoimet(Ikkunalaji::ToDoWindow)) {
            avaaUusi(Ikkunalaji::ToDoWindow);
        }
    });
    connect(ikkuna, &PaivyriKalenteriIkkuna::paivaTapahtumanLisaysPyydetty, this, &Ohjelma::lisaaPaivaTapahtuma);
    connect(ikkuna, &PaivyriKalenteriIkkuna::paivaTapahtumaIkkunaPyydetty, this, &Ohjelma::naytaPaivaTapahtumat);
    connect(ikkuna, &PaivyriKalenteriIkkuna::paivanIkkunaPyydetty, this, &Ohjelma::avaaPaivanIkkuna);
    connect(ikkuna, &PaivyriKalenteriIkkuna::viikkoPyydetty, this, &Ohjelma::naytaKlikattuViikko);
}

// A further wall calendar opens on the month after the asking window's month.
void Ohjelma::yhdista(seinakalenteriIkkuna *ikkuna)
{
    connect(ikkuna, &seinakalenteriIkkuna::uusiIkkunaPyydetty, this, [this](seinakalenteriIkkuna *lahettaja) {
        const kuukausisivu::Sivu &sivu = lahettaja->sivu()->sivu();
        const seinakalenteri::Kuukausi seuraava = seinakalenteri::seuraava({sivu.kysyttyKuukausi, sivu.kysyttyvuosi});
        if (auto *uusi = qobject_cast<seinakalenteriIkkuna *>(avaaUusi(Ikkunalaji::seinakalenteriIkkuna))) {
            uusi->naytaKuukausi(seuraava.kuukausi, seuraava.vuosi);
        }
    });
    connect(ikkuna, &seinakalenteriIkkuna::ikkunaTilanneMuuttui, this, [this] {
        tarkistaIkkunaTilanne(m_app);
    });
}

void Ohjelma::yhdista(PaivastaPaivaanIkkuna *ikkuna)
{
    connect(ikkuna, &PaivastaPaivaanIkkuna::uusiIkkunaPyydetty, this, [this] {
        avaaUusi(Ikkunalaji::PaivastaPaivaanIkkuna);
    });
}

void Ohjelma::yhdista(SSGikkuna *ikkuna)
{
    connect(ikkuna, &SSGikkuna::uusiIkkunaPyydetty, this, [this] {
        avaaUusi(Ikkunalaji::SSGikkuna);
    });
}

void Ohjelma::yhdista(aikalaskuriikkuna *ikkuna)
{
    connect(ikkuna, &aikalaskuriikkuna::uusiIkkunaPyydetty, this, [this] {
        avaaUusi(Ikkunalaji::aikalaskuriikkuna);
    });
}

void Ohjelma::yhdista(SarjaAjastinIkkuna *ikkuna)
{
    connect(ikkuna, &SarjaAjastinIkkuna::uusiIkkunaPyydetty, this, [this] {
        avaaUusi(Ikkunalaji::SarjaAjastinIkkuna);
    });
    // The clear command: a fresh window where this one was, with a display where it had one.
    connect(ikkuna, &SarjaAjastinIkkuna::korvaavaIkkunaPyydetty, this, [this](SarjaAjastinIkkuna *vanha) {
        auto *uusi = qobject_cast<SarjaAjastinIkkuna *>(uusiIkkuna(Ikkunalaji::SarjaAjastinIkkuna));
        if (!uusi) {
            return;
        }
        nayta(uusi);
        vanha->siirraPaikka(uusi);
        vanha->close();
    });
}

void Ohjelma::yhdista(seinakuvakalenteriIkkuna *ikkuna)
{
    connect(ikkuna, &seinakuvakalenteriIkkuna::uusiIkkunaPyydetty, this, [this](seinakuvakalenteriIkkuna *lahettaja) {
        const kuukausisivu::Sivu &sivu = lahettaja->kalenterikangas()->sivu();
        const seinakalenteri::Kuukausi seuraava = seinakalenteri::seuraava({sivu.kysyttyKuukausi, sivu.kysyttyvuosi});
        if (auto *uusi = qobject_cast<seinakuvakalenteriIkkuna *>(avaaUusi(Ikkunalaji::seinakuvakalenteriIkkuna))) {
            uusi->naytaKuukausi(seuraava.kuukausi, seuraava.vuosi);
        }
    });
    connect(ikkuna, &seinakuvakalenteriIkkuna::kuvaIkkunaPyydetty, this, [this](const QString &tiedosto, int kuukausi, int vuosi) {
        if (auto *uusi = qobject_cast<seinakuvakalenteriIkkuna *>(avaaUusi(Ikkunalaji::seinakuvakalenteriIkkuna))) {
            uusi->naytaKuukausi(kuukausi, vuosi);
            uusi->avaaKuvatiedosto(tiedosto);
        }
    });
    connect(ikkuna, &seinakuvakalenteriIkkuna::ikkunaTilanneMuuttui, this, [this] {
        tarkistaIkkunaTilanne(m_app);
    });
}

// The year window's months ask for what the planner's month asks for.
void Ohjelma::yhdista(Vuosikalenteri2 *ikkuna)
{
    connect(ikkuna, &Vuosikalenteri2::paivaTapahtumanLisaysPyydetty, this, &Ohjelma::lisaaPaivaTapahtuma);
    connect(ikkuna, &Vuosikalenteri2::paivaTapahtumaIkkunaPyydetty, this, &Ohjelma::naytaPaivaTapahtumat);
    connect(ikkuna, &Vuosikalenteri2::paivanIkkunaPyydetty, this, &Ohjelma::avaaPaivanIkkuna);
    connect(ikkuna, &Vuosikalenteri2::viikkoPyydetty, this, &Ohjelma::naytaKlikattuViikko);
}

void Ohjelma::naytaKlikattuViikko(const platform::Date &maanantai)
{
    // The click brought its own window forward: from the planner or the year window this is a
    // new week window each time.
    const QList<platform::Window *> ikkunat = platform::Window::openWindows();
    auto *viikko = ikkunat.isEmpty() ? nullptr : qobject_cast<IsoKalenteriIkkuna *>(ikkunat.first());
    if (!viikko) {
        // A new window first opens on its own week, then turns to the clicked one.
        viikko = qobject_cast<IsoKalenteriIkkuna *>(uusiIkkuna(Ikkunalaji::IsoKalenteriIkkuna));
        if (!viikko) {
            return;
        }
        nayta(viikko);
    }
    viikko->naytaViikko(maanantai);
    nayta(viikko);
}

void Ohjelma::yhdista(asetukset *ikkuna)
{
    connect(ikkuna, &asetukset::tehtavalistanKentatMuuttuivat, this, [] {
        for (ToDoWindow *tehtavat : platform::Window::openWindowsOf<ToDoWindow>()) {
            tehtavat->piilotaKentat();
        }
    });
    // The marker shows in the calendars' day texts.
    connect(ikkuna, &asetukset::tehtavamerkkiMuuttui, this, &Ohjelma::paivitaKalenteriIkkunat);
    connect(ikkuna, &asetukset::muistionVaritMuuttuivat, this, [] {
        for (muistioikkuna *muistio : platform::Window::openWindowsOf<muistioikkuna>()) {
            muistio->varitMuuttuivat();
        }
    });
    connect(ikkuna, &asetukset::dockIkoniPaivitettava, this, [this] {
        if (DockIkoniAjastin) {
            DockIkoniAjastin->nollaaDockIkoni();
        }
    });
    connect(ikkuna, &asetukset::paivyriAvattava, this, [this](int yla, int vasen) {
        auto *paivyri = qobject_cast<PaivyriKalenteriIkkuna *>(uusiIkkuna(Ikkunalaji::PaivyriKalenteriIkkuna));
        if (paivyri == nullptr) {
            return;
        }
        // Its own opening lays it out from the settings, at the place of the one it replaces.
        paivyri->asetaAvauspaikka(yla, vasen);
        nayta(paivyri);
    });
    connect(ikkuna, &asetukset::tyopoytakuvaAsetettava, this, [this] {
        if (TyopoytaKuvanTekoAjastin == nullptr) {
            return;
        }
        if (m_app.TeeTyopoydanTaustakuvaAutomaattisesti) {
            TyopoytaKuvanTekoAjastin->start();
        } else {
            TyopoytaKuvanTekoAjastin->stop();
        }
    });
}
