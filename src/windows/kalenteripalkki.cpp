/*
 * Builds a toolbar from a table of buttons and serves the menu items that show, hide and resize
 * it. The caller keeps the toolbar and passes it in each time; apart from tee and esihae, the
 * functions accept null.
 */
#include "kalenteripalkki_p.h"
#include "platform/toolbar.h"
#include "text/catalog.h"
#include "ui/pictures.h"

#include <QIcon>

using namespace Qt::StringLiterals;

namespace kalenteripalkki
{

platform::Toolbar *tee(const QString &tunniste, std::span<const Painike> painikkeet, QWidget *parent, std::function<void(const QString &)> kasittelija)
{
    auto *palkki = new platform::Toolbar(tunniste, parent);
    palkki->setActionHandler(std::move(kasittelija));
    QStringList oletus;
    for (const Painike &p : painikkeet) {
        oletus.append(p.tunnus.toString());
    }
    palkki->setDefaultItems(oletus);
    // The default set plus the space item, so a button missing from the table cannot be added by
    // the user.
    palkki->setAllowedItems(oletus + QStringList {platform::Toolbar::spaceItem.toString()});
    const bool tumma = pictures::isDarkMode();
    for (const Painike &p : painikkeet) {
        const QString selite = text::t(p.selite);
        palkki->addItem(p.tunnus.toString(), QIcon(pictures::named(tumma ? p.tumma : p.vaalea)), text::t(p.nimi), selite, selite);
    }
    return palkki;
}

void esihae(std::span<const Painike> painikkeet)
{
    const bool tumma = pictures::isDarkMode();
    QStringList nimet;
    for (const Painike &p : painikkeet) {
        // Must choose between the two names as tee does, or the pictures drawn ahead would not be
        // the ones it asks for.
        nimet.append((tumma ? p.tumma : p.vaalea).toString());
    }
    pictures::prefetch(nimet);
}

void vaihdaNakyvyys(platform::Toolbar *palkki, bool &nakyy)
{
    if (palkki) {
        palkki->setShown(!palkki->isShown());
        // Read back from the toolbar, so the caller's flag follows its real state.
        nakyy = palkki->isShown();
    }
}

QString nakyvyysKohdanTeksti(const platform::Toolbar *palkki)
{
    return palkki && palkki->isShown() ? text::t(u"globaalitTermit.Katke_tyokalupalkki") : text::t(u"globaalitTermit.Nayta_tyokalupalkki");
}

void asetaNakyma(platform::Toolbar *palkki, int muoto)
{
    if (palkki) {
        palkki->setModes(palkki->sizeMode(), muoto);
    }
}

void vaihdaKoko(platform::Toolbar *palkki)
{
    if (palkki) {
        // Size 2 goes to 1; 0 and 1 both go to 2.
        palkki->setModes(palkki->sizeMode() == 2 ? 1 : 2, palkki->displayMode());
    }
}

QString kokoKohdanTeksti(const platform::Toolbar *palkki)
{
    // A missing toolbar counts as size 0, so the caption offers the small size.
    const int koko = palkki ? palkki->sizeMode() : 0;
    return koko == 2 ? u"Normaalikokoinen"_s : u"Pienikokoinen"_s;
}

} // namespace kalenteripalkki
