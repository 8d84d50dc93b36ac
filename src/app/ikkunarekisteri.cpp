// How the program makes each window class that other parts of it open by name: the menu
// commands, the start windows, the tray menu and the reopening of a window.

#include "app/ohjelma.h"
#include "windows/tapahtumalisays.h"

void Ohjelma::rekisteroiIkkunat()
{
    // The day-entry window opens on the calendars' requests through the daily event store.
    tapahtumalisays::yhdistaAvaajat(m_app);

    // Each window class registers its maker here as it becomes part of the program, for example
    //   asetaIkkunatehdas(u"PaivyriKalenteriIkkuna"_s, [this] { return new PaivyriKalenteriIkkuna(m_app); });
    // The classes that the application core opens: PaivyriKalenteriIkkuna (the start window when
    // no other is chosen), IsoKalenteriIkkuna, Vuosikalenteri2, ToDoWindow, muistioikkuna,
    // KelloWindow, PaivakirjaIkkuna, WindowAjanSeuranta, EtsiNimiPaiva,
    // EtsiPaivittaisTapahtumaIkkuna, juhlapaivalistaikkuna, PaivastaPaivaanIkkuna,
    // vertaaPaivittaisTapahtumia, asetukset, merkkipaivat, aikalaskuriikkuna, SarjaAjastinIkkuna,
    // seinakalenteriIkkuna, seinakuvakalenteriIkkuna, SSGikkuna, WindowOhjelmienAjastusKaynnistys,
    // WindowTavoiteSeuranta, WindowRVAkalenterisivuntulostus, WindowEtusivunKuva,
    // WindowRVAKuukaudenViikkokalenteriAukeamat and WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.
}
