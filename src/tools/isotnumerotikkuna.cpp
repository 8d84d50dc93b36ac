#include "isotnumerotikkuna.h"

#include "app/app.h"
#include "text/catalog.h"
#include "tools/aikalaskuriikkuna.h"
#include "tools/sekuntikello.h"
#include "tools/sekuntikellovalikot.h"
#include "tools/tekstinayttokangas.h"
#include "tools/varikaaviot.h"
#include "ui/menubar12.h"

#include <QContextMenuEvent>
#include <QMenu>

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
    const QRect alue = platform::screenAreas().value(0);
    m_alkukoko = sekuntikello::isonNumeronAlkukoko(m_app.IsonNumeroIkkunanToiveLeveys, alue.width());
    asetaKoko(m_alkukoko.leveys, m_alkukoko.korkeus);
    AikaNaytto->TextSize = m_alkukoko.tekstinKoko;
    move(alue.left() + alue.width() / 2 - m_alkukoko.leveys / 2, alue.top() + alue.height() / 2 - m_alkukoko.korkeus / 2);
    if (m_app.isoNumeroKangasTekstiVari != m_app.isoNumeroKangasTaustaVari) {
        tekstivari = m_app.isoNumeroKangasTekstiVari;
        taustavari = m_app.isoNumeroKangasTaustaVari;
    }
    varisaato();
}

isotNumerotIkkuna::~isotNumerotIkkuna() = default;

void isotNumerotIkkuna::naytaTeksti(const QString &teksti)
{
    AikaNaytto->Text = teksti;
    AikaNaytto->repaint();
}

void isotNumerotIkkuna::varisaato()
{
    ikkunanTausta = taustavari;
    AikaNaytto->BackColor = taustavari;
    AikaNaytto->TextColor = tekstivari;
    QPalette paletti = palette();
    paletti.setColor(QPalette::Window, ikkunanTausta);
    setPalette(paletti);
    AikaNaytto->update();
}

void isotNumerotIkkuna::vastavariSaato()
{
    if (ikkunanTausta != taustavari) {
        varisaato();
        return;
    }
    ikkunanTausta = tekstivari;
    AikaNaytto->BackColor = tekstivari;
    AikaNaytto->TextColor = taustavari;
    QPalette paletti = palette();
    paletti.setColor(QPalette::Window, ikkunanTausta);
    setPalette(paletti);
    AikaNaytto->update();
}

void isotNumerotIkkuna::valitseVarit(const QString &valinta)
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

void isotNumerotIkkuna::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu valikko(this);
    valikko.setObjectName(u"varivalikko"_s);
    valikko.addAction(text::t(varikaaviot::vastavaritAvain));
    valikko.addSeparator();
    for (const varikaaviot::Kaavio &kaavio : varikaaviot::kaaviot()) {
        valikko.addAction(text::t(kaavio.avain));
    }
    if (QAction *valittu = valikko.exec(event->globalPos())) {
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
    m_app.IsonNumeroIkkunanToiveLeveys = content()->width();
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
