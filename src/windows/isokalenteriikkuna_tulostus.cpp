// The week window's toolbar, printing and desktop picture.

#include "almanac/viikkokalenteri_ui.h"
#include "canvases/tekstikangas.h"
#include "isokalenteriikkuna.h"
#include "kalenteripalkki_p.h"
#include "platform/printing.h"
#include "platform/toolbar.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tyopoytakuva.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QStackedWidget>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

// Builds the week window's toolbar and routes its clicks, and turns the window's content into a
// printed page or a desktop picture. The identifiers in this table are matched as plain strings by
// ToolbarAction and by the enabling and selecting in TeeToolbar, so renaming one here means
// renaming it there. Printing and the desktop picture follow the same path: note the banner's
// settings, hide the search field, switch the banner's Rullaus off and its Keskitys on, capture
// content(), then put everything back.
constexpr std::array<kalenteripalkki::Painike, 13> painikkeet = {{
    {u"vaihdapaivyriin", u"globaalitTermit.Paivyri", u"globaalitTermit.Vaihda_paivyriin", u"vaihdapaivyriin52x", u"DMvaihdapaivyriin52x"},
    {u"isoViikko", u"globaalitTermit.Viikkonakyma", u"globaalitTermit.Viikkonakyma", u"isoViikko2x", u"DMisoViikko2x"},
    {u"isoKuukausi", u"globaalitTermit.Kuukausinakyma", u"globaalitTermit.Kuukausinakyma", u"isoKuukausi2x", u"DMisoKuukausi2x"},
    {u"kktaakse", u"globaalitTermit.Kuukaudet_taaksepain", u"globaalitTermit.Kuukaudet_taaksepain", u"kktaakse52x", u"DMkktaakse52x"},
    {u"isoKuukausiTaakse", u"globaalitTermit.Edellinen_kuu", u"globaalitTermit.Edellinen_kuu", u"isoKuukausiTaakse52x", u"DMisoKuukausiTaakse52x"},
    {u"isoViikkoTaakse", u"globaalitTermit.Edellinen_viikko", u"globaalitTermit.Edellinen_viikko", u"isoViikkoTaakse52x", u"DMisoViikkoTaakse52x"},
    {u"tamapaiva", u"globaalitTermit.Nyt", u"globaalitTermit.Kuluva_paiva", u"tamapaiva52x", u"DMtamapaiva52x"},
    {u"isoViikkoEteen", u"globaalitTermit.Seuraava_viikko", u"globaalitTermit.Seuraava_viikko", u"isoViikkoEteen52x", u"DMisoViikkoEteen52x"},
    {u"isoKuukausiEteen", u"globaalitTermit.Seuraava_kuu", u"globaalitTermit.Seuraava_kuu", u"isoKuukausiEteen52x", u"DMisoKuukausiEteen52x"},
    {u"kketeen", u"globaalitTermit.Kuukaudet_eteenpain", u"globaalitTermit.Kuukaudet_eteenpain", u"kketeen52x", u"DMkketeen52x"},
    {u"tehtavalista", u"globaalitTermit.Tehtavat", u"globaalitTermit.Tehtavat", u"tehtavalista52x", u"DMtehtavalista52x"},
    // The stopwatch under a short label, its full name in the tooltip, so that a narrow bar keeps it.
    {u"zidoziv", u"Kalenteripalkki.kSekuntikello", u"globaalitTermit.Zozarid", u"zidoziv52x", u"DMsekkari52x"},
    {u"MuistionToolbar", u"globaalitTermit.Muistio", u"globaalitTermit.Muistio", u"MuistionToolbarPainike22x", u"DMMuistionToolbarPainike22x"},
}};

} // namespace

// Toolbar ----------------------------------------------------------------------------------------

void IsoKalenteriIkkuna::esihaeToolbarinKuvat()
{
    // The prefetch and TeeToolbar read the same table, so a picture changed in a row reaches both.
    kalenteripalkki::esihae(painikkeet);
}

void IsoKalenteriIkkuna::TeeToolbar()
{
    platform::Toolbar *palkki = kalenteripalkki::tee(u"com.norrvik.orvelia.toolbarviikkokale"_s, painikkeet, this, [this](const QString &tunniste) {
        ToolbarAction(tunniste);
    });
    // Buttons whose windows are not part of the program show dimmed, as on the planner's toolbar.
    const platform::MenuHandlers &sovellus = MenuBar12::shared().applicationHandlers();
    // Toolbar identifiers and menu command names differ, so each pair is spelled out. The answer
    // is taken once per build: a handler registered later shows on the button only after the next
    // TeeToolbar.
    palkki->setItemEnabled(u"tehtavalista"_s, sovellus.handles(u"IkkunaTehtavalista"_s));
    palkki->setItemEnabled(u"zidoziv"_s, sovellus.handles(u"IkkunaKello"_s));
    palkki->setItemEnabled(u"MuistionToolbar"_s, sovellus.handles(u"IkkunatOVmemo"_s));
    palkki->setSelectableItems({u"isoViikko"_s, u"isoKuukausi"_s});
    palkki->attachTo(this);
    // The week view is the selected item after every build, whichever page shows.
    palkki->setSelectedItem(u"isoViikko"_s);
    // On the first build tv is still null. Later, deleteLater leaves the old toolbar alive until
    // control is back in the event loop, so a rebuild started from one of its own signals does not
    // destroy it in mid-call. The comparison keeps a toolbar that is still in use from being
    // deleted.
    if (tv && tv != palkki) {
        tv->deleteLater();
    }
    tv = palkki;
}

void IsoKalenteriIkkuna::modePaivitys()
{
    TeeToolbar();
}

// An identifier that matches no branch does nothing. Weeks and big months have separate buttons,
// whereas the menu's previous and next commands choose between the same methods by the page shown.
// The last three branches only emit signals, because those windows are made outside this class.
void IsoKalenteriIkkuna::ToolbarAction(const QString &tunniste)
{
    if (tunniste == u"vaihdapaivyriin"_s) {
        VaihdaPaivyriikkunaan();
    } else if (tunniste == u"isoViikko"_s) {
        PagePanel1->setCurrentIndex(0);
    } else if (tunniste == u"isoKuukausi"_s) {
        PagePanel1->setCurrentIndex(1);
    } else if (tunniste == u"kktaakse"_s) {
        SiirraPikkuKalenteritKuukaudellaTaaksePain();
    } else if (tunniste == u"isoKuukausiTaakse"_s) {
        SiirryEdelliseenIsoonKuukauteen();
    } else if (tunniste == u"isoViikkoTaakse"_s) {
        SiirryEdelliseenViikkoon();
    } else if (tunniste == u"tamapaiva"_s) {
        PalautaKalenteritNykyPaivaan();
    } else if (tunniste == u"isoViikkoEteen"_s) {
        SiirrySeuraavaanViikkoon();
    } else if (tunniste == u"isoKuukausiEteen"_s) {
        SiirrySeuraavaanIsoonKuukauteen();
    } else if (tunniste == u"kketeen"_s) {
        SiirraPikkuKalenteritKuukaudellaEteenPain();
    } else if (tunniste == u"tehtavalista"_s) {
        Q_EMIT tehtavalistaPyydetty();
    } else if (tunniste == u"zidoziv"_s) {
        Q_EMIT sekuntikelloPyydetty();
    } else if (tunniste == u"MuistionToolbar"_s) {
        Q_EMIT muistioPyydetty();
    }
}

// Before the first TeeToolbar there is no toolbar to ask, and both values read 0, the default
// mode.
void IsoKalenteriIkkuna::getToolbarSizeMode(qint64 &koko, qint64 &muoto) const
{
    koko = tv ? tv->sizeMode() : 0;
    muoto = tv ? tv->displayMode() : 0;
}

// Values are clamped as qint64 before they are narrowed to int, so a size of 7 becomes 2 and a
// display mode of -1 becomes 0. Without a toolbar the call is dropped and not remembered for a
// later one.
void IsoKalenteriIkkuna::setToolbarSizeMode(qint64 koko, qint64 muoto)
{
    if (tv) {
        tv->setModes(int(std::clamp<qint64>(koko, 0, 2)), int(std::clamp<qint64>(muoto, 0, 3)));
    }
}

// Printing ---------------------------------------------------------------------------------------

void IsoKalenteriIkkuna::pagesetuppi()
{
    // With no result both copies stay as they were. Otherwise this window keeps the setup for its
    // own printing, and App gets the same text.
    if (const auto asetukset = platform::printing::askPageSetup(sivuasetukset, this)) {
        sivuasetukset = *asetukset;
        m_app.printteriAsetukset = sivuasetukset;
    }
}

void IsoKalenteriIkkuna::tulostasivu()
{
    tekstikangas *banneri = m_infotekstikentta;
    const bool keskitys = banneri->Keskitys();
    const bool rullaus = banneri->Rullaus();
    NSSearchField1->hide();
    banneri->Rullaus(false);
    banneri->Keskitys(true);
    banneri->update();

    // The job runs in a lambda called on the spot, so its early returns leave only the lambda. The
    // restoring below therefore runs also when the preparation is declined, the capture is empty
    // or the painter cannot begin.
    [&] {
        QPrinter tulostin(QPrinter::HighResolution);
        if (!platform::printing::preparePrint(tulostin, sivuasetukset, this)) {
            return;
        }
        const QRect sivu = platform::printing::pageRectDots(tulostin);
        const QImage kaappaus = viikkokalenteri::CaptureWindow(content());
        const QSizeF koko
            = viikkoikkuna::tulostusKoko(QSizeF(kaappaus.size()), QSizeF(sivu.size()), tulostin.pageLayout().orientation() == QPageLayout::Landscape);
        QPainter p;
        // The empty picture is ruled out first, so begin, which starts the print job, is not
        // reached without something to draw.
        if (kaappaus.isNull() || !p.begin(&tulostin)) {
            return;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), koko), kaappaus);
        p.end();
    }();

    NSSearchField1->show();
    NSSearchField1->update();
    banneri->Rullaus(rullaus);
    banneri->Keskitys(keskitys);
    banneri->update();
}

// Desktop picture --------------------------------------------------------------------------------

void IsoKalenteriIkkuna::TeeKalenteriIkkunastaTyopoytakuva(bool toinenSivu)
{
    // The menu command calls kuvaaTyopoytakuvaksi directly instead of this method, since it has
    // more to do after the result than tell an error.
    const int tulos = kuvaaTyopoytakuvaksi(toinenSivu);
    if (tulos != 0) {
        tyopoytakuva::kerroVirhe(tulos, this);
    }
}

int IsoKalenteriIkkuna::kuvaaTyopoytakuvaksi(bool toinenSivu)
{
    tekstikangas *banneri = m_infotekstikentta;
    const bool keskitys = banneri->Keskitys();
    const bool rullaus = banneri->Rullaus();
    const int sivu = PagePanel1->currentIndex();
    if (toinenSivu) {
        // With the week page (0) showing, page 1 is captured, and the other way round; the index
        // noted in sivu brings the user's page back afterwards.
        PagePanel1->setCurrentIndex(sivu == 0 ? 1 : 0);
    }
    NSSearchField1->hide();
    banneri->Rullaus(false);
    banneri->Keskitys(true);
    // repaint draws at once, where update would only queue the drawing. The capture follows in the
    // same call, with no return to the event loop in between.
    repaint();

    // The result is held until the window is restored, so a failed capture leaves the controls and
    // the page as they were too.
    const int tulos = tyopoytakuva::TyopoydanTaustakuva(content(), devicePixelRatioF());

    NSSearchField1->show();
    NSSearchField1->update();
    banneri->Rullaus(rullaus);
    banneri->Keskitys(keskitys);
    banneri->update();
    if (toinenSivu) {
        PagePanel1->setCurrentIndex(sivu);
        update();
    }
    return tulos;
}
