#include "ohjelmaavaukset.h"

#include "app/app.h"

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
    return true;
}

bool tallennaOhjelmakaynnistykset(const App &app)
{
    if (app.OhjelmaAjastuksetLukematta) {
        return app.OhjelmaAjastukset.isEmpty();
    }
    return tallenna(app.OhjelmaAjastukset, tiedostonPolku(), app.OhjelmaAjastusTietueetSivussa);
}

Tikitys ajastinTick(App &app, const Avaaja &avaaja)
{
    Ajo ajo = aja(app.OhjelmaAjastukset, avaaja);
    return {.tallennettu = !ajo.kirjattu || tallennaOhjelmakaynnistykset(app), .epaonnistuneet = std::move(ajo.epaonnistuneet)};
}

} // namespace ohjelmaavaukset
