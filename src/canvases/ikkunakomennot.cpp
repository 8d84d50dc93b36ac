/*
 * Turns each window into the name of its menu command and asks the shared menu bar's application
 * handlers about that name. Opening and dimming go through the same check, so an entry is dimmed
 * exactly when its command has no handler. Nothing is cached: the handlers are asked anew on each
 * call.
 */
#include "ikkunakomennot.h"

#include "ui/menubar12.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace ikkunakomennot
{

namespace
{
QString komento(Ikkuna ikkuna)
{
    switch (ikkuna) {
    case Ikkuna::Merkkipaivat:
        return u"Ikkunatmerkkipaivat"_s;
    case Ikkuna::PaivastaPaivaan:
        return u"MuokkausAvaaPaivastaPaivaan"_s;
    case Ikkuna::Tehtavalista:
        return u"IkkunaTehtavalista"_s;
    case Ikkuna::Kalenterisivut:
        return u"ArkistoTulostaKalenteriSivuja"_s;
    }
    return {};
}
} // namespace

bool onOlemassa(Ikkuna ikkuna)
{
    return MenuBar12::shared().applicationHandlers().handles(komento(ikkuna));
}

bool avaa(Ikkuna ikkuna)
{
    return onOlemassa(ikkuna) && MenuBar12::shared().applicationHandlers().invoke(komento(ikkuna), 0);
}

// Dims each direct entry with this text; submenus are not searched, and without a match the menu
// stays unchanged.
void himmenna(QMenu &valikko, const QString &kohta)
{
    const auto toiminnot = valikko.actions();
    for (QAction *toiminto : toiminnot) {
        // An entry's "&" is doubled so that it shows as itself.
        if (toiminto->text().replace(u"&&"_s, u"&"_s) == kohta) {
            toiminto->setEnabled(false);
        }
    }
}

void himmennaPuuttuvat(QMenu &valikko, std::initializer_list<std::pair<QString, Ikkuna>> kohdat)
{
    for (const auto &[kohta, ikkuna] : kohdat) {
        if (!onOlemassa(ikkuna)) {
            himmenna(valikko, kohta);
        }
    }
}

} // namespace ikkunakomennot
