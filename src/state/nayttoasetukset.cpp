/*
 * Copies display settings out of App into a value of its own, so snapshots taken at different
 * times compare member by member.
 */
#include "nayttoasetukset.h"

#include "state/app.h"

Nayttoasetukset nayttoasetukset(const App &app)
{
    // A member not assigned here keeps its default in every snapshot, so comparing two would never
    // show its change.
    Nayttoasetukset n;
    n.nimipaivatPaivyrissa = app.naytaNimiPaivatPaivyrissa;
    n.nimipaivatViikkokalenterissa = app.naytaNimiPaivatViikkoKalessa;
    n.auringonnousu = app.pre_an_nayta;
    n.paikkakunta = app.pre_an_rivi;
    n.nimipaivaryhmienVali = app.ylimaarainenRivivaliNimipaivaryhmienValissa;
    n.paivittaisetPaivyriin = app.paivittaisetPaivyriin;
    n.paivittaisetViikkokalenteriin = app.paivittaisetViikkoKaleen;
    n.vanhatViestit = app.naytaVanhatViesti;
    n.vanhatTapahtumat = app.naytaVanhatPaivatapahtumat;
    n.vanhatMerkinnatKuukausissa = app.naytaVanhatMerkinnatKKlistassa;
    n.selitykset = app.naytaSelitysTapahtumakentalla;
    n.kuunVaiheet = app.naytaKuunVaiheKalentereissa;
    n.harmaaKuu = app.HarmaaKuuntila;
    n.lyhyetTunnit = app.ViikkokalenterinTuntinayttoLyhyt;
    // Copied even when empty; dayText then writes a catalogue word instead, which this value does
    // not reflect.
    n.tehtavamerkki = app.TehtavalistaMerkki;
    return n;
}
