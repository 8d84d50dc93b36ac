#include "paivakalentericanvas.h"

#include "almanac/viikkokalenteri.h"
#include "canvases/ikkunakomennot.h"
#include "canvases/kuunvaihekuva.h"
#include "canvases/piirtoalusta.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/painting.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using paivakalenteri::Valikkotoiminto;

namespace
{
// The grey of the moon glyphs in grey mode.
const QColor harmaaKuu(0x22, 0x22, 0x22);
} // namespace

PaivaKalenteriCanvas::PaivaKalenteriCanvas(App &app, QWidget *parent)
    : QWidget(parent)
    , PaivaKalenteriMalli(app)
    , m_sovellus(app)
{
    kaytaLiittymaa();
}

QString PaivaKalenteriCanvas::luettavaNimi() const
{
    return viikkokalenteri::gPalautaPitkaPaivays(kalenterinPaivays, true, true);
}

QString PaivaKalenteriCanvas::luettavaKuvaus() const
{
    return luettava::rivit(kokoaTeksti()).join(u'\n');
}

PaivaKalenteriCanvas::~PaivaKalenteriCanvas() = default;

void PaivaKalenteriCanvas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_avattu) {
        m_avattu = true;
        update();
        Q_EMIT Open();
    }
}

void PaivaKalenteriCanvas::paintEvent(QPaintEvent *event)
{
    const int ennen = vaadittavaKorkeus;
    const paivakalenteri::Asettelu a = laskeAsettelu(width(), height());
    ilmoitaMuutoksesta(this);

    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The window's own direction also where the block is grabbed (a painter of a grab has none
    // of its own): the grab draws as the screen does and places the picture the screen's paint kept.
    p.setLayoutDirection(layoutDirection());
    // A block that fills its area shows the same day at every paint as its window opens, scrolls
    // its hours or waves a flag over it: its picture is kept while what it draws stays the same.
    // A crowded day's block is far taller than its window: only the part painted is drawn and kept.
    const QRect alue = event->rect();
    m_pidettyKuva.maalaa(
        p,
        size(),
        [&](Piirtoalusta &g) {
            piirra(g, a, alue);
        },
        alue);

    if (vaadittavaKorkeus != ennen) {
        Q_EMIT vaadittavaKorkeusMuuttui(vaadittavaKorkeus);
    }
}

void PaivaKalenteriCanvas::piirra(Piirtoalusta &g, const paivakalenteri::Asettelu &a, const QRect &alue) const
{
    if (a.tausta) {
        g.asetaVari(*a.tausta);
        g.fillRect(0, 0, width(), height());
    }
    if (a.vasenReuna) {
        g.asetaVari(a.linjavari);
        g.drawLine(0, 0, 0, height());
        if (a.oikeaReuna) {
            g.drawLine(width() - 1, 0, width() - 1, height());
        }
    }

    g.asetaVari(a.tekstinVari);
    if (a.otsikko) {
        g.asetaFontti(a.otsikkofontti);
        g.asetaKoko(a.otsikonKoko);
        g.asetaLihavoitu(a.otsikkoLihavoitu);
        g.drawString(a.otsikkoTeksti, a.otsikkoX, a.otsikkoY);
    }
    g.asetaFontti(a.tekstinFontti);
    g.asetaKoko(a.tekstinKoko);
    g.asetaLihavoitu(false);
    // A crowded day is far taller than the window that shows it: only the lines whose letters may
    // reach into the area painted are drawn, each glyph lying within twice the size above its
    // baseline and the size below it. The lines stand in the order of their baselines.
    const double ylla = 2 * a.tekstinKoko + 2;
    const double alla = a.tekstinKoko + 2;
    for (qsizetype i = a.rivit.ensimmainenAlkaen(alue.top() - alla); i < a.rivit.size(); ++i) {
        const paivakalenteri::Rivi rivi = a.rivit[i];
        if (rivi.y - ylla > alue.bottom() + 1) {
            break;
        }
        if (rivi.piirretaan && !rivi.teksti.isEmpty()) {
            // A word wider than the column has a line of its own, drawn to an ellipsis at the edge.
            g.drawCondensedString(rivi.teksti, rivi.x, rivi.y, std::max(0.0, width() - rivi.x));
        }
    }

    if (a.kuunVaihe != 0) {
        g.asetaKoko(a.kuunKoko);
        if (a.harmaaKuu) {
            // The glyph stands on the baseline of the grey sign, as high as a digit of the text.
            g.asetaVari(harmaaKuu);
            g.drawMoonPhase(a.kuunVaihe, a.kuuX, a.kuuY);
        } else {
            g.asetaFontti(platform::painting::colourEmojiFamily);
            g.drawString(kuunvaihekuva::emoji(a.kuunVaihe), a.kuuX, a.kuuY);
        }
    }
}

namespace
{

// The command name of an entry, which gives it its underlined letter.
QString komennonNimi(paivakalenteri::Valikkotoiminto toiminto)
{
    using paivakalenteri::Valikkotoiminto;
    switch (toiminto) {
    case Valikkotoiminto::Ei:
        break;
    case Valikkotoiminto::PaivittaisViestit:
        return u"KontekstiPaivittaisviestit"_s;
    case Valikkotoiminto::PaivittaisAikataulu:
        return u"KontekstiPaivittaisaikataulu"_s;
    case Valikkotoiminto::Merkkipaivat:
        return u"Ikkunatmerkkipaivat"_s;
    case Valikkotoiminto::PaivastaPaivaan:
        return u"MuokkausAvaaPaivastaPaivaan"_s;
    case Valikkotoiminto::Tehtavalista:
        return u"IkkunaTehtavalista"_s;
    case Valikkotoiminto::KopioiLyhyt:
        return u"KopioiPaivays"_s;
    case Valikkotoiminto::KopioiSql:
        return u"KopioiSqlPaivays"_s;
    case Valikkotoiminto::KopioiKuukausiEnsin:
        return u"KopioiKuukausiEnsin"_s;
    case Valikkotoiminto::KopioiPaivaEnsin:
        return u"KopioiPaivaEnsin"_s;
    case Valikkotoiminto::TulostaKalenterisivuja:
        return u"KontekstiKalenterisivut"_s;
    case Valikkotoiminto::PaivanPituus:
        return u"KontekstiPaivanPituus"_s;
    }
    return {};
}

} // namespace

void PaivaKalenteriCanvas::ConstructContextualMenu(QMenu &valikko)
{
    const QStringList tekstit = rakennaKontekstivalikko();
    for (const QString &teksti : tekstit) {
        if (teksti == u"-") {
            valikko.addSeparator();
        } else {
            platform::addCommand(valikko, komennonNimi(kontekstivalikonToiminto(teksti)), teksti);
        }
    }
    ikkunakomennot::himmennaPuuttuvat(valikko,
        {{viikkokalenteri::gk_kontekstuaalimenu_avaaMerkkipaivat(), ikkunakomennot::Ikkuna::Merkkipaivat},
            {text::t(u"globaalitTermit.g_paivastaPaivaa_menuTermi"), ikkunakomennot::Ikkuna::PaivastaPaivaan},
            {viikkokalenteri::gk_kontekstuaalimenu_avaaTehtavaLista(), ikkunakomennot::Ikkuna::Tehtavalista},
            {text::t(u"globaalitTermit.Tulosta_kalenterisivuja"), ikkunakomennot::Ikkuna::Kalenterisivut}});
}

void PaivaKalenteriCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu valikko(this);
    ConstructContextualMenu(valikko);
    if (QAction *valittu = valikko.exec(event->globalPos())) {
        ContextualMenuAction(valittu->data().toString(), QGuiApplication::queryKeyboardModifiers());
    }
}

bool PaivaKalenteriCanvas::ContextualMenuAction(const QString &teksti, Qt::KeyboardModifiers napit)
{
    const QString lyhyt = hakupaiva.shortDate();
    const Valikkotoiminto toiminto = kontekstivalikonToiminto(teksti);
    switch (toiminto) {
    case Valikkotoiminto::Ei:
        break;
    case Valikkotoiminto::PaivittaisViestit:
        Q_EMIT paivaTapahtumanLisaysPyydetty(lyhyt, 0);
        break;
    case Valikkotoiminto::PaivittaisAikataulu:
        Q_EMIT paivaTapahtumanLisaysPyydetty(lyhyt, 1);
        break;
    case Valikkotoiminto::Merkkipaivat:
        if (isSignalConnected(QMetaMethod::fromSignal(&PaivaKalenteriCanvas::merkkipaivatPyydetty))) {
            Q_EMIT merkkipaivatPyydetty(lyhyt);
        } else {
            ikkunakomennot::avaa(ikkunakomennot::Ikkuna::Merkkipaivat);
        }
        break;
    case Valikkotoiminto::PaivastaPaivaan:
        if (isSignalConnected(QMetaMethod::fromSignal(&PaivaKalenteriCanvas::paivastaPaivaanPyydetty))) {
            Q_EMIT paivastaPaivaanPyydetty(lyhyt);
        } else {
            ikkunakomennot::avaa(ikkunakomennot::Ikkuna::PaivastaPaivaan);
        }
        break;
    case Valikkotoiminto::Tehtavalista:
        if (isSignalConnected(QMetaMethod::fromSignal(&PaivaKalenteriCanvas::tehtavaListaPyydetty))) {
            Q_EMIT tehtavaListaPyydetty();
        } else {
            ikkunakomennot::avaa(ikkunakomennot::Ikkuna::Tehtavalista);
        }
        break;
    case Valikkotoiminto::KopioiLyhyt:
    case Valikkotoiminto::KopioiSql:
    case Valikkotoiminto::KopioiKuukausiEnsin:
    case Valikkotoiminto::KopioiPaivaEnsin:
        QGuiApplication::clipboard()->setText(kopioitavaTeksti(toiminto, napit.testFlag(Qt::ShiftModifier)));
        break;
    case Valikkotoiminto::TulostaKalenterisivuja:
        if (isSignalConnected(QMetaMethod::fromSignal(&PaivaKalenteriCanvas::kalenterisivujenTulostusPyydetty))) {
            Q_EMIT kalenterisivujenTulostusPyydetty(lyhyt);
        } else {
            ikkunakomennot::avaa(ikkunakomennot::Ikkuna::Kalenterisivut);
        }
        break;
    case Valikkotoiminto::PaivanPituus:
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {paivanPituusViesti()}}, window());
        break;
    }
    return true;
}
