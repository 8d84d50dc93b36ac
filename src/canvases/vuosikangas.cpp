/*
 * Shows a year calendar and prints it, with the year and the other page choices held in m_sivu and
 * the drawing done by vuosisivu. Each paint rebuilds the holiday table for the year shown and
 * keeps the measures the drawing returns. Printing does not rebuild that table but uses it as it
 * stands, so it must already be filled for the year. The page settings start as a copy of those in
 * App and are written back when the setup dialog is accepted.
 */
#include "vuosikangas.h"

#include "canvases/kuukausisivu.h"
#include "canvases/piirtoalusta.h"
#include "platform/clock.h"
#include "platform/printing.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/pictures.h"

#include <QDate>

#include <QDateTime>
#include <QPainter>
#include <QPrinter>

vuosikangas::vuosikangas(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    m_sivu.kysyttyvuosi = platform::clock::now().date().year();
    sivuasetukset = app.printteriAsetukset;
    kaytaLiittymaa();
}

QString vuosikangas::luettavaNimi() const
{
    return text::t(u"globaalitTermit.Vuosikalenteri") + u' ' + QString::number(m_sivu.kysyttyvuosi);
}

QString vuosikangas::luettavaKuvaus() const
{
    const int vuosi = int(m_sivu.kysyttyvuosi);
    // Guards the daysInMonth calls below; QDate has no year 0, for example, and such a year gets
    // an empty description.
    if (!QDate::isValid(vuosi, 1, 1)) {
        return {};
    }
    const vuosisivu::Arkipyhat pyhat = vuosisivu::arkipyhapaivat(vuosi);
    const juhlapaivasaannot::VuodenPaivat paivat = kuukausisivu::taulut(vuosi);
    QStringList rivit;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= QDate(vuosi, m, 1).daysInMonth(); ++d) {
            // Months and days index the tables directly from 1, without subtracting 1.
            if (pyhat[std::size_t(m)][std::size_t(d)]) {
                rivit << luettava::paivanRivi(vuosi, m, d, luettava::rivit(paivat.paivanNimi[std::size_t(m)][std::size_t(d)]));
            }
        }
    }
    return rivit.join(u'\n');
}

void vuosikangas::nollaaarkipyhapaivat()
{
    m_arkipyhapaivat = {};
}

void vuosikangas::merkitsearkipyhapaivat()
{
    const vuosisivu::Arkipyhat uudet = vuosisivu::arkipyhapaivat(int(m_sivu.kysyttyvuosi));
    for (std::size_t m = 0; m < uudet.size(); ++m) {
        for (std::size_t d = 0; d < uudet.at(m).size(); ++d) {
            // Marks are only added, never cleared: without nollaaarkipyhapaivat first, the days of
            // a year shown earlier would stay marked beside the new ones.
            m_arkipyhapaivat.at(m).at(d) = m_arkipyhapaivat.at(m).at(d) || uudet.at(m).at(d);
        }
    }
}

void vuosikangas::paintEvent(QPaintEvent *)
{
    nollaaarkipyhapaivat();
    merkitsearkipyhapaivat();
    QPainter p(this);
    Piirtoalusta g(p);
    m_sivu.tumma = pictures::isDarkMode();
    m_mitat = vuosisivu::piirra(g, m_sivu, m_arkipyhapaivat, 0, 1);
    ilmoitaMuutoksesta(this);
}

void vuosikangas::pagesetuppi()
{
    // An empty result leaves both copies of the settings as they were.
    if (const auto asetukset = platform::printing::askPageSetup(sivuasetukset, nullptr)) {
        sivuasetukset = *asetukset;
        m_app.printteriAsetukset = sivuasetukset;
    }
}

void vuosikangas::tulostakalenteri()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (!platform::printing::preparePrint(tulostin, sivuasetukset)) {
        return;
    }
    QPainter p;
    if (!p.begin(&tulostin)) {
        return;
    }
    tulostakalenteri(p, tulostin);
    p.end();
}

void vuosikangas::tulostakalenteri(QPainter &p, QPrinter &tulostin)
{
    // Page points from the printable area's corner; the paper's left edge lies left of it.
    const QPageLayout asettelu = tulostin.pageLayout();
    const QRectF paperi = asettelu.fullRectPoints();
    // In full-page mode the painter's origin is the paper's corner; otherwise it is the printable
    // area's, so a left margin of 20 points puts the paper's edge at −20.
    const double vasen = tulostin.fullPage() ? 0 : -asettelu.paintRectPoints().left();
    const double s = vuosisivu::tulostusMittakaava(paperi.width(), paperi.height());
    // The height factor is 1 for paper 595 points high and about 1.415 for 842.
    m_vasmar = vuosisivu::maaritaVasmar(4, int(paperi.width()), int(vasen), paperi.height() / 595, m_sivu.tiivistysmaara);
    const double yksikko = platform::printing::units(tulostin);
    // Paired with the restore below, so the caller gets its painter back without the scaling to
    // points.
    p.save();
    p.scale(yksikko, yksikko);
    Piirtoalusta g(p);
    // A copy, so that the change for paper does not reach the page shown in the window.
    vuosisivu::Sivu paperille = m_sivu;
    // Paper is never dark: the light-grey names and year would not show on white.
    paperille.tumma = false;
    vuosisivu::piirraTuloste(g, paperille, m_arkipyhapaivat, m_vasmar / s, s);
    p.restore();
}
