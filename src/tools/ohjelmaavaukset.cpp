#include "ohjelmaavaukset.h"

#include "state/app.h"

namespace ohjelmaavaukset
{

bool haeOhjelmaavauksetTiedot(App &app)
{
    Luku luku = lue(tiedostonPolku());
    if (!luku.onnistui) {
        app.OhjelmaAjastuksetLukematta = true;
        return false;
    }
    app.OhjelmaAjastukset.append(luku.kohteet);
    app.OhjelmaAjastusTietueetSivussa.append(luku.sivussa);
    app.OhjelmaAjastustenPohja = std::move(luku);
    return true;
}

bool tallennaOhjelmakaynnistykset(App &app)
{
    if (app.OhjelmaAjastuksetLukematta) {
        return app.OhjelmaAjastukset.isEmpty();
    }
    return tietuetiedosto::tallennaYhdistaen(tiedostonPolku(), app.OhjelmaAjastukset, app.OhjelmaAjastusTietueetSivussa, app.OhjelmaAjastustenPohja);
}

Tikitys ajastinTick(App &app, const Avaaja &avaaja)
{
    Ajo ajo = aja(app.OhjelmaAjastukset, avaaja);
    return {.tallennettu = !ajo.kirjattu || tallennaOhjelmakaynnistykset(app), .epaonnistuneet = std::move(ajo.epaonnistuneet)};
}

} // namespace ohjelmaavaukset
