/*
 * Shows one month page on screen and prints it through the same drawing routine. A paint first
 * brings the year's tables up to date and then draws, while printing uses the tables as they
 * stand. The page set-up travels as text from the dialog, through the widget's own field, to the
 * print job.
 */
#include "kuukausikangas.h"

#include "almanac/viikkokalenteri.h"
#include "canvases/piirtoalusta.h"
#include "platform/clock.h"
#include "platform/printing.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/paper.h"

#include <QDate>
#include <QDateTime>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

using namespace Qt::StringLiterals;

kuukausikangas::kuukausikangas(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    kaytaLiittymaa();
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    const QDate nyt = platform::clock::now().date();
    m_sivu.kysyttyvuosi = nyt.year();
    m_sivu.kysyttyKuukausi = nyt.month();
    // Copied once: a set-up confirmed later on another page does not reach this one.
    sivuasetukset = app.printteriAsetukset;
}

int kuukausikangas::annaViikkojenMaara() const
{
    return kuukausisivu::annaViikkojenMaara(m_sivu.kysyttyKuukausi, m_sivu.kysyttyvuosi);
}

void kuukausikangas::piirraSivu(QPainter &p)
{
    // Read at every drawing, so a changed moon setting shows at the next paint and overrides
    // whatever the host put in the page.
    m_sivu.naytaKuunVaihe = m_app.naytaKuunVaiheKalentereissa;
    m_sivu.harmaaKuu = m_app.HarmaaKuuntila;
    Piirtoalusta g(p);
    kuukausisivu::piirra(g, m_sivu, m_taulut, width(), height());
}

QString kuukausikangas::luettavaNimi() const
{
    return text::list(u"globaalitTermit.Tammikuu_Helmikuu_Maali").value(m_sivu.kysyttyKuukausi) + u' ' + QString::number(m_sivu.kysyttyvuosi);
}

QString kuukausikangas::luettavaKuvaus() const
{
    const int vuosi = m_sivu.kysyttyvuosi;
    const int kuukausi = m_sivu.kysyttyKuukausi;
    if (kuukausi < 1 || kuukausi > 12) {
        return {};
    }
    // The kept tables serve only their own year; before the first paint, or after a change of
    // year, temporary ones are built, since this const method cannot store them.
    const juhlapaivasaannot::VuodenPaivat paivat = m_taulutTehty && m_taulujenVuosi == vuosi ? m_taulut : kuukausisivu::taulut(vuosi);
    QStringList rivit;
    for (int d = 1; d <= QDate(vuosi, kuukausi, 1).daysInMonth(); ++d) {
        const QStringList nimet = luettava::rivit(paivat.paivanNimi[std::size_t(kuukausi)][std::size_t(d)]);
        if (!nimet.isEmpty()) {
            rivit << luettava::paivanRivi(vuosi, kuukausi, d, nimet);
        }
    }
    return rivit.join(u'\n');
}

void kuukausikangas::paintEvent(QPaintEvent *)
{
    ilmoitaMuutoksesta(this);
    QPainter p(this);
    // Drawn black on white in the dark appearance.
    paper::spreadUnder(p, rect(), Qt::white);
    teeTaulut();
    piirraSivu(p);
}

void kuukausikangas::teeTaulut()
{
    // The tables depend on the year alone, so a repaint of the same year reuses them.
    if (!m_taulutTehty || m_taulujenVuosi != m_sivu.kysyttyvuosi) {
        m_taulut = kuukausisivu::taulut(m_sivu.kysyttyvuosi);
        m_taulujenVuosi = m_sivu.kysyttyvuosi;
        m_taulutTehty = true;
    }
}

void kuukausikangas::asetaPaperi(QPageSize::PageSizeId koko)
{
    m_paperi = koko;
}

void kuukausikangas::pagesetuppi()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (m_paperi) {
        tulostin.setPageSize(QPageSize(*m_paperi));
    }
    if (const auto asettelu = platform::printing::layoutFromText(sivuasetukset)) {
        tulostin.setPageLayout(*asettelu);
    }
    // The order matters: a kept layout replaces the paper set above, and landscape comes last so
    // that it wins over a kept portrait.
    tulostin.setPageOrientation(QPageLayout::Landscape);
    if (platform::printing::pageSetup(tulostin, nullptr)) {
        sivuasetukset = platform::printing::layoutToText(tulostin.pageLayout());
        m_app.printteriAsetukset = sivuasetukset;
    }
}

void kuukausikangas::tulostakalenteri()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (m_paperi) {
        tulostin.setPageSize(QPageSize(*m_paperi));
    }
    if (!platform::printing::preparePrint(tulostin, sivuasetukset)) {
        return;
    }
    // With the full page the painter starts at the paper's corner, so the overload below skips its
    // shift.
    tulostin.setFullPage(true);
    QPainter p;
    if (!p.begin(&tulostin)) {
        return;
    }
    tulostakalenteri(p, tulostin);
    p.end();
}

void kuukausikangas::tulostakalenteri(QPainter &p, QPrinter &tulostin)
{
    // The page's points are the paper's points from its corner; the drawing reaches the right
    // grid line at 8W/9 and the last week row's names a little below the grid.
    const double W = width();
    const double H = height();
    const double leveys = 8 * W / 9;
    // The grid has one row for the weekday names besides the weeks, and three font sizes leave
    // room for names below it. With pudotus 0, H 720, five weeks and font size 12 this is 65 + 480
    // + 36 = 581.
    const double korkeus = m_sivu.pudotus + 65 + (annaViikkojenMaara() + 1) * H / 9 + 3 * m_sivu.fontinkoko;
    const double yksikko = platform::printing::units(tulostin);
    const QRectF paperi = tulostin.pageLayout().fullRectPoints();
    // Never enlarges: W 1080 gives a drawing 960 wide, which on paper 842 points wide is scaled by
    // about 0.88.
    const double mahtuu = std::min({1.0, paperi.width() / leveys, paperi.height() / korkeus});
    p.save();
    p.scale(yksikko, yksikko);
    if (!tulostin.fullPage()) {
        // The painter starts at the printable area; the page is placed from the paper's corner.
        p.translate(-tulostin.pageLayout().paintRectPoints().topLeft());
    }
    // Applied after the shift, so that the margin offset itself is not shrunk.
    p.scale(mahtuu, mahtuu);
    piirraSivu(p);
    p.restore();
}
