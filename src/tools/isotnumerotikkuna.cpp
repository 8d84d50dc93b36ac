#include "isotnumerotikkuna.h"

#include "state/app.h"
#include "tools/aikalaskuriikkuna.h"
#include "tools/isonumerovarit.h"
#include "tools/sekuntikello.h"
#include "tools/sekuntikellovalikot.h"
#include "tools/tekstinayttokangas.h"
#include "tools/varikaaviot.h"
#include "ui/menubar12.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <memory>

using namespace Qt::StringLiterals;

isotNumerotIkkuna::isotNumerotIkkuna(App &app)
    : m_app(app)
{
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().liitaIkkuna(this, [this] {
        EnableMenuItems();
    });
    kasittelijat.add(u"ArkistoUusi"_s, [this] {
        Q_EMIT uusiIkkunaPyydetty();
        return true;
    });
    setDesignSize(QSize(sekuntikello::isoAlkuleveys, sekuntikello::isoAlkukorkeus));
    setMinimumSize(64, 32);
    AikaNaytto = new tekstiNayttoKangas(m_app, content());
    AikaNaytto->setObjectName(u"AikaNaytto"_s);
    place(AikaNaytto, QRect(1, 1, 698, 198), platform::anchorAll);

    // Opening: as wide as the main screen allows or as the user last left it, centred on it.
    AikaNaytto->Bold = true;
    // The time never runs past as a ticker: a font wider than the one the size was chosen for
    // draws it smaller, so that its last digit shows.
    AikaNaytto->Kutista = true;
    const QRect alue = platform::screenAreas().value(0);
    m_alkukoko = sekuntikello::isonNumeronAlkukoko(m_app.IsonNumeroIkkunanToiveLeveys, alue.width());
    asetaKoko(m_alkukoko.leveys, m_alkukoko.korkeus);
    AikaNaytto->TextSize = m_alkukoko.tekstinKoko;
    move(alue.left() + alue.width() / 2 - m_alkukoko.leveys / 2, alue.top() + alue.height() / 2 - m_alkukoko.korkeus / 2);
    m_varit = std::make_unique<IsoNumeroVarit>(m_app, this, AikaNaytto);
}

isotNumerotIkkuna::~isotNumerotIkkuna() = default;

void isotNumerotIkkuna::naytaTeksti(const QString &teksti)
{
    AikaNaytto->Text = teksti;
    AikaNaytto->repaint();
}

void isotNumerotIkkuna::varisaato()
{
    m_varit->varisaato();
}

void isotNumerotIkkuna::vastavariSaato()
{
    m_varit->vastavariSaato();
}

void isotNumerotIkkuna::valitseVarit(const QString &valinta)
{
    m_varit->valitse(valinta);
}

void isotNumerotIkkuna::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> valikko(m_varit->valikko(this));
    if (QAction *valittu = valikko->exec(event->globalPos())) {
        valitseVarit(valittu->text());
    }
}

// The menu bar's height is known once the window shows: the content gets its size again.
void isotNumerotIkkuna::opened()
{
    asetaKoko(m_alkukoko.leveys, m_alkukoko.korkeus);
}

void isotNumerotIkkuna::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
    avattukokonaan = true;
}

void isotNumerotIkkuna::asetaKoko(int leveys, int korkeus)
{
    sovitetaan = true;
    resizeContent(QSize(leveys, korkeus));
    sovitetaan = false;
}

// The height the user left decides; the width follows at 7:2 within the main screen.
void isotNumerotIkkuna::resized()
{
    if (!avattukokonaan || sovitetaan) {
        return;
    }
    const QSize nyt = content()->size();
    const sekuntikello::IsoKoko koko
        = sekuntikello::isonNumeronSovitus(nyt.width(), nyt.height(), platform::screenAreas().value(0).width(), int(AikaNaytto->TextSize));
    if (koko.leveys != nyt.width() || koko.korkeus != nyt.height()) {
        asetaKoko(koko.leveys, koko.korkeus);
    }
    AikaNaytto->TextSize = koko.tekstinKoko;
    m_app.IsonNumeroIkkunanToiveLeveys = normalContentSize().width();
    AikaNaytto->update();
}

void isotNumerotIkkuna::closed()
{
    if (isantaSulkee) {
        return;
    }
    const auto omistajat = openWindowsOf<aikalaskuriikkuna>();
    for (aikalaskuriikkuna *omistaja : omistajat) {
        if (omistaja->zivoziroID() == zivoziroIDnumero) {
            omistaja->unohdaIsoNumeroIkkuna();
        }
    }
}

void isotNumerotIkkuna::EnableMenuItems()
{
    sekuntikellovalikot::mukauta();
}
