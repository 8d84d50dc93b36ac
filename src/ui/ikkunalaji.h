#pragma once

class QObject;

// The window classes that the program opens, finds and brings forward by kind, named as the
// classes are. Many of them are not part of the program yet: their commands stay disabled until a
// maker is registered (Ohjelma::asetaIkkunatehdas). The class names live in ikkunalaji.cpp.
enum class Ikkunalaji {
    PaivyriKalenteriIkkuna,
    IsoKalenteriIkkuna,
    Vuosikalenteri2,
    vuosikale,
    ToDoWindow,
    muistioikkuna,
    etsiIkkuna,
    FindWindow,
    FindWindowPaivakirja,
    MuistionAikaValintaIkkuna,
    KelloWindow,
    PaivakirjaIkkuna,
    WindowAjanSeuranta,
    EtsiNimiPaiva,
    EtsiPaivittaisTapahtumaIkkuna,
    juhlapaivalistaikkuna,
    PaivastaPaivaanIkkuna,
    vertaaPaivittaisTapahtumia,
    asetukset,
    merkkipaivat,
    aikalaskuriikkuna,
    SarjaAjastinIkkuna,
    seinakalenteriIkkuna,
    seinakuvakalenteriIkkuna,
    SSGikkuna,
    WindowOhjelmienAjastusKaynnistys,
    WindowTavoiteSeuranta,
    WindowRVAkalenterisivuntulostus,
    WindowEtusivunKuva,
    WindowRVAKuukaudenViikkokalenteriAukeamat,
    WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako,
};

// Whether the object is a window of the kind: of its class or of one derived from it, by class
// name (namespaces aside), so that a class that joins the program later is found without a change here.
[[nodiscard]] bool onLajia(const QObject *olio, Ikkunalaji laji);
