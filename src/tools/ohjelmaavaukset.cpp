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
    return true;
}

bool tallennaOhjelmakaynnistykset(const App &app)
{
    if (app.OhjelmaAjastuksetLukematta) {
        return true;
    }
    return tallenna(app.OhjelmaAjastukset, tiedostonPolku());
}

bool ajastinTick(App &app, const Avaaja &avaaja)
{
    if (!aja(app.OhjelmaAjastukset, avaaja)) {
        return true;
    }
    return tallennaOhjelmakaynnistykset(app);
}

} // namespace ohjelmaavaukset
