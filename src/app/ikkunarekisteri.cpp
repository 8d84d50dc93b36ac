// How the program makes each window class that other parts of it open by name: the menu
// commands, the start windows, the tray menu and the reopening of a window.

#include "app/ohjelma.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/paivatapahtumaikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"
#include "windows/tapahtumalisays.h"
#include "windows/tyopoytakuva.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

void Ohjelma::rekisteroiIkkunat()
{
    // The day-entry window opens on the calendars' requests through the daily event store.
    tapahtumalisays::yhdistaAvaajat(m_app);
    // The day's events window fills on a click on a day and refills after every change; it steps
    // off the screen while a day-entry window is open.
    paivatapahtumaikkuna::yhdista(m_app);
    const QPointer<Ohjelma> tama(this);
    tapahtumalisays::yhteydet().tarkistaIkkunaTilanne = [tama](QWidget *sulkeutuva) {
        if (!tama) {
            return;
        }
        if (sulkeutuva) {
            tarkistaIkkunaTilanne(tama->m_app, sulkeutuva);
        } else {
            tarkistaIkkunaTilanne(tama->m_app);
        }
    };

    // The planner: the start window when no other is chosen. It opens other windows, imports
    // dropped calendar files and sets the desktop-picture timer's mode through the program.
    asetaIkkunatehdas(u"PaivyriKalenteriIkkuna"_s, [this] {
        return new PaivyriKalenteriIkkuna(m_app);
    });
    PaivyriKalenteriIkkuna::Yhteydet &paivyri = PaivyriKalenteriIkkuna::yhteydet();
    paivyri.uusiIkkuna = [tama](const QString &luokka) {
        return tama ? tama->uusiIkkuna(luokka) : nullptr;
    };
    paivyri.onIkkunaluokka = [tama](const QString &luokka) {
        return tama && tama->onkoTehdas(luokka);
    };
    paivyri.avaaDokumentit = [tama](const QStringList &tiedostot) {
        if (tama) {
            tama->Event_OpenDocument(tiedostot);
        }
    };
    paivyri.tyopoytaKuvanTekoAjastin = [tama]() -> QTimer * {
        return tama ? tama->TyopoytaKuvanTekoAjastin : nullptr;
    };
    // The desktop picture shows the window's content, as the week calendar's does, without its menu bar.
    paivyri.tyopoydanTaustakuva = [](QWidget *ikkuna, double kerroin) {
        auto *w = qobject_cast<platform::Window *>(ikkuna);
        return tyopoytakuva::TyopoydanTaustakuva(w ? w->content() : ikkuna, kerroin);
    };
    paivyri.taustakuvanYmparistonSaato = [tama] {
        if (tama) {
            tyopoytakuva::TaustakuvanYmparistonSaato(tama->m_app);
        }
    };

    // The week calendar: a start window, the New command's window and the planner's other half.
    asetaIkkunatehdas(u"IsoKalenteriIkkuna"_s, [this] {
        return new IsoKalenteriIkkuna(m_app);
    });
    IsoKalenteriIkkuna::Yhteydet &viikko = IsoKalenteriIkkuna::yhteydet();
    viikko.paivyri = [tama] {
        if (tama) {
            tama->kaytaTaiAvaa(u"PaivyriKalenteriIkkuna"_s);
        }
    };
    viikko.uusiIkkuna = [tama] {
        if (tama) {
            tama->avaaUusi(u"IsoKalenteriIkkuna"_s);
        }
    };
    // Every open to-do window comes forward; a new one opens only when none is open.
    viikko.tehtavalista = [tama] {
        if (!tama) {
            return;
        }
        if (!naytaAvoimet(u"ToDoWindow")) {
            tama->avaaUusi(u"ToDoWindow"_s);
        }
    };
    viikko.sekuntikello = [tama] {
        if (tama) {
            tama->avaaUusi(u"aikalaskuriikkuna"_s);
        }
    };
    viikko.muistio = [tama] {
        if (tama) {
            tama->kaytaTaiAvaa(u"muistioikkuna"_s);
        }
    };
    viikko.avaaTiedosto = [tama](const QString &tiedosto) {
        if (tama) {
            tama->Event_OpenDocument({tiedosto});
        }
    };
    viikko.tyopoytaKuvanTekoAjastin = [tama]() -> QTimer * {
        return tama ? tama->TyopoytaKuvanTekoAjastin : nullptr;
    };

    // Each window class registers its maker here as it becomes part of the program. The classes
    // that the application core opens besides the planner and the week calendar: Vuosikalenteri2, ToDoWindow, muistioikkuna,
    // KelloWindow, PaivakirjaIkkuna, WindowAjanSeuranta, EtsiNimiPaiva,
    // EtsiPaivittaisTapahtumaIkkuna, juhlapaivalistaikkuna, PaivastaPaivaanIkkuna,
    // vertaaPaivittaisTapahtumia, asetukset, merkkipaivat, aikalaskuriikkuna, SarjaAjastinIkkuna,
    // seinakalenteriIkkuna, seinakuvakalenteriIkkuna, SSGikkuna, WindowOhjelmienAjastusKaynnistys,
    // WindowTavoiteSeuranta, WindowRVAkalenterisivuntulostus, WindowEtusivunKuva,
    // WindowRVAKuukaudenViikkokalenteriAukeamat and WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.
}
