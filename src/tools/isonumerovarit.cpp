#include "isonumerovarit.h"

#include "platform/menus.h"
#include "platform/window.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/tekstinayttokangas.h"
#include "tools/varikaaviot.h"

#include <QMenu>

using namespace Qt::StringLiterals;

IsoNumeroVarit::IsoNumeroVarit(App &app, platform::Window *ikkuna, tekstiNayttoKangas *kangas)
    : m_app(app)
    , m_ikkuna(ikkuna)
    , m_kangas(kangas)
{
    if (m_app.isoNumeroKangasTekstiVari != m_app.isoNumeroKangasTaustaVari) {
        tekstivari = m_app.isoNumeroKangasTekstiVari;
        taustavari = m_app.isoNumeroKangasTaustaVari;
    }
    varisaato();
}

void IsoNumeroVarit::nayta(const QColor &teksti, const QColor &tausta)
{
    ikkunanTausta = tausta;
    m_kangas->BackColor = tausta;
    m_kangas->TextColor = teksti;
    m_ikkuna->setContentBackground(tausta);
    m_kangas->update();
}

void IsoNumeroVarit::varisaato()
{
    nayta(tekstivari, taustavari);
}

void IsoNumeroVarit::vastavariSaato()
{
    if (ikkunanTausta == taustavari) {
        nayta(taustavari, tekstivari);
    } else {
        varisaato();
    }
}

void IsoNumeroVarit::valitse(const QString &valinta)
{
    if (valinta == text::t(varikaaviot::vastavaritAvain)) {
        vastavariSaato();
    } else if (const auto kaavio = varikaaviot::kaavioKuvatekstilla(valinta)) {
        tekstivari = kaavio->teksti;
        taustavari = kaavio->tausta;
        varisaato();
    }
    m_app.isoNumeroKangasTaustaVari = taustavari;
    m_app.isoNumeroKangasTekstiVari = tekstivari;
}

QMenu *IsoNumeroVarit::valikko(QWidget *parent)
{
    auto *valikko = new QMenu(parent);
    valikko->setObjectName(u"varivalikko"_s);
    // The inverse is a command, named by its catalog key, which gives it its letter; the schemes
    // are values to pick, without letters.
    platform::addCommand(*valikko, QString::fromUtf16(varikaaviot::vastavaritAvain), text::t(varikaaviot::vastavaritAvain));
    valikko->addSeparator();
    for (const varikaaviot::Kaavio &kaavio : varikaaviot::kaaviot()) {
        platform::markAsPickValue(platform::addCommand(*valikko, QString::fromUtf16(kaavio.avain), text::t(kaavio.avain)));
    }
    return valikko;
}
