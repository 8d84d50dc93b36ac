// How the program makes each window class that other parts of it open by kind: the menu
// commands, the start windows, the tray menu and the reopening of a window. The one place where
// window classes are named.

#include "app/ohjelma.h"
#include "canvases/ikkunakomennot.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/juhlapaivalistaikkuna.h"
#include "windows/merkkipaivat.h"
#include "windows/paivatapahtumaikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"
#include "windows/tapahtumalisays.h"
#include "windows/tyopoytakuva.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// The class of each kind of window, by the name its Q_OBJECT declaration gives it at run time.
QStringView luokka(Ikkunalaji laji)
{
    switch (laji) {
    case Ikkunalaji::PaivyriKalenteriIkkuna:
        return u"PaivyriKalenteriIkkuna";
    case Ikkunalaji::IsoKalenteriIkkuna:
        return u"IsoKalenteriIkkuna";
    case Ikkunalaji::Vuosikalenteri2:
        return u"Vuosikalenteri2";
    case Ikkunalaji::vuosikale:
        return u"vuosikale";
    case Ikkunalaji::ToDoWindow:
        return u"ToDoWindow";
    case Ikkunalaji::muistioikkuna:
        return u"muistioikkuna";
    case Ikkunalaji::KelloWindow:
        return u"KelloWindow";
    case Ikkunalaji::PaivakirjaIkkuna:
        return u"PaivakirjaIkkuna";
    case Ikkunalaji::WindowAjanSeuranta:
        return u"WindowAjanSeuranta";
    case Ikkunalaji::EtsiNimiPaiva:
        return u"EtsiNimiPaiva";
    case Ikkunalaji::EtsiPaivittaisTapahtumaIkkuna:
        return u"EtsiPaivittaisTapahtumaIkkuna";
    case Ikkunalaji::juhlapaivalistaikkuna:
        return u"juhlapaivalistaikkuna";
    case Ikkunalaji::PaivastaPaivaanIkkuna:
        return u"PaivastaPaivaanIkkuna";
    case Ikkunalaji::vertaaPaivittaisTapahtumia:
        return u"vertaaPaivittaisTapahtumia";
    case Ikkunalaji::asetukset:
        return u"asetukset";
    case Ikkunalaji::merkkipaivat:
        return u"merkkipaivat";
    case Ikkunalaji::aikalaskuriikkuna:
        return u"aikalaskuriikkuna";
    case Ikkunalaji::SarjaAjastinIkkuna:
        return u"SarjaAjastinIkkuna";
    case Ikkunalaji::seinakalenteriIkkuna:
        return u"seinakalenteriIkkuna";
    case Ikkunalaji::seinakuvakalenteriIkkuna:
        return u"seinakuvakalenteriIkkuna";
    case Ikkunalaji::SSGikkuna:
        return u"SSGikkuna";
    case Ikkunalaji::WindowOhjelmienAjastusKaynnistys:
        return u"WindowOhjelmienAjastusKaynnistys";
    case Ikkunalaji::WindowTavoiteSeuranta:
        return u"WindowTavoiteSeuranta";
    case Ikkunalaji::WindowRVAkalenterisivuntulostus:
        return u"WindowRVAkalenterisivuntulostus";
    case Ikkunalaji::WindowEtusivunKuva:
        return u"WindowEtusivunKuva";
    case Ikkunalaji::WindowRVAKuukaudenViikkokalenteriAukeamat:
        return u"WindowRVAKuukaudenViikkokalenteriAukeamat";
    case Ikkunalaji::WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako:
        return u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako";
    }
    Q_ASSERT(false);
    return {};
}

} // namespace

bool onLajia(const QObject *olio, Ikkunalaji laji)
{
    if (!olio) {
        return false;
    }
    const QStringView nimi = luokka(laji);
    for (const QMetaObject *meta = olio->metaObject(); meta; meta = meta->superClass()) {
        const QLatin1StringView kokonimi(meta->className());
        const qsizetype erotin = kokonimi.lastIndexOf(QLatin1StringView("::"));
        if ((erotin < 0 ? kokonimi : kokonimi.sliced(erotin + 2)) == nimi) {
            return true;
        }
    }
    return false;
}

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
        kuva.asenna = [&app] {
            tyopoytakuva::TaustakuvanYmparistonSaato(app);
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

    // The holiday list of a year: one at a time, opened by the Edit menu.
    asetaIkkunatehdas(Ikkunalaji::juhlapaivalistaikkuna, [this] {
        auto *ikkuna = new juhlapaivalistaikkuna(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // The recurring days: one at a time, from the Go menu and the calendars' day menus.
    asetaIkkunatehdas(Ikkunalaji::merkkipaivat, [this] {
        auto *ikkuna = new merkkipaivat(m_app);
        yhdista(ikkuna);
        return ikkuna;
    });

    // Each other kind of window (Ikkunalaji) registers its maker here as it becomes part of the program.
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
    for (IsoKalenteriIkkuna *ikkuna : platform::Window::openWindowsOf<IsoKalenteriIkkuna>()) {
        ikkuna->paivitaKalenterit();
    }
    for (PaivyriKalenteriIkkuna *ikkuna : platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>()) {
        ikkuna->paivitaKalenterit();
    }
    if (paivatapahtumaikkuna *ikkuna = paivatapahtumaikkuna::avoin()) {
        ikkuna->paivita();
    }
    if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && m_app.TeeTyopoydanTaustakuvaAutomaattisesti) {
        m_app.PaivitaTyopoydanTaustakalenteriHeti = true;
    }
}

// The calendars' context-menu windows open as their application menu commands open them; the
// recurring days also get the clicked day.
void Ohjelma::avaaPaivanIkkuna(ikkunakomennot::Ikkuna ikkuna, const QString &paivaTeksti)
{
    if (ikkuna == ikkunakomennot::Ikkuna::Merkkipaivat && onkoTehdas(Ikkunalaji::merkkipaivat)) {
        avaaMerkkipaivat(paivaTeksti);
        return;
    }
    Q_UNUSED(paivaTeksti);
    ikkunakomennot::avaa(ikkuna);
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

void Ohjelma::yhdista(tapahtumalisays *ikkuna)
{
    connect(ikkuna, &tapahtumalisays::avautui, this, [this] {
        tarkistaIkkunaTilanne(m_app);
    });
    connect(ikkuna, &tapahtumalisays::sulkeutui, this, [this, ikkuna] {
        tarkistaIkkunaTilanne(m_app, ikkuna);
    });
    connect(ikkuna, &tapahtumalisays::kalenteritPaivitettava, this, &Ohjelma::paivitaKalenteriIkkunat);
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
    connect(ikkuna, &IsoKalenteriIkkuna::muistioPyydetty, this, [this] {
        kaytaTaiAvaa(Ikkunalaji::muistioikkuna);
    });
    connect(ikkuna, &IsoKalenteriIkkuna::tiedostonAvausPyydetty, this, [this](const QString &tiedosto) {
        Event_OpenDocument({tiedosto});
    });
    connect(ikkuna, &IsoKalenteriIkkuna::tyopoytakuvaAjastinAsetettava, this, [this] {
        tyopoytakuva::asetaAjastimenTila(m_app, TyopoytaKuvanTekoAjastin);
    });
    connect(ikkuna, &IsoKalenteriIkkuna::paivaTapahtumanLisaysPyydetty, this, &Ohjelma::lisaaPaivaTapahtuma);
    connect(ikkuna, &IsoKalenteriIkkuna::paivaTapahtumaIkkunaPyydetty, this, &Ohjelma::naytaPaivaTapahtumat);
    connect(ikkuna, &IsoKalenteriIkkuna::kalenteritPaivitettava, this, &Ohjelma::paivitaKalenteriIkkunat);
    connect(ikkuna, &IsoKalenteriIkkuna::paivanIkkunaPyydetty, this, &Ohjelma::avaaPaivanIkkuna);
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
}
