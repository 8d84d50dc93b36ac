/*
 * Runs two timers that put pictures on the tray tile. The object's own timer calls Event_Action,
 * which draws the date page or starts an eye animation and then looks whether a calendar transfer
 * is due. An animation is a queue of timed steps in m_vaiheet; seuraavaVaihe draws the steps that
 * are due and sets the single-shot m_silmaAjastin for the next one. Starting another animation
 * overwrites the queue, so there is one sequence at a time.
 */
#include "dockikonitimeri.h"

#include "platform/date.h"
#include "platform/tray.h"
#include "state/app.h"

#include <QRandomGenerator>

#include <limits>

using namespace Qt::StringLiterals;

// App and the tile are held by reference and must outlive this object. The timer is set up here
// but not started; the owner calls start().
DockIkoniTimeri::DockIkoniTimeri(App &app, platform::Tray &tile, Lahteet lahteet, QObject *parent)
    : QTimer(parent)
    , m_app(app)
    , m_tile(tile)
    , m_lahteet(std::move(lahteet))
{
    setInterval(1000);
    connect(this, &QTimer::timeout, this, &DockIkoniTimeri::Event_Action);
    m_silmaAjastin.setSingleShot(true);
    connect(&m_silmaAjastin, &QTimer::timeout, this, &DockIkoniTimeri::seuraavaVaihe);
}

DockIkoniTimeri::~DockIkoniTimeri() = default;

bool DockIkoniTimeri::tapahtumiaTanaan(const platform::Date &tanaan) const
{
    // The setting is tested first, so the event lookup is not run while event marks are turned
    // off. An empty function counts as no events.
    return m_app.naytaTapahtumatDockIkonissa && m_lahteet.onkoTapahtumia && m_lahteet.onkoTapahtumia(tanaan);
}

void DockIkoniTimeri::Event_Action()
{
    const platform::Date nyt = platform::Date::now();
    if (m_app.naytaPaivaysDockIkonissa) {
        piirraDockIkoni(nyt.day(), nyt.month(), nyt.dayOfWeek());
    } else {
        // With the built-in generator, evenly spread from 0 up to 1, the test below passes on
        // about four ticks in ten, so the eyes move at irregular times.
        const double r = m_lahteet.satunnainen ? m_lahteet.satunnainen() : QRandomGenerator::global()->generateDouble();
        if (r > 0.6) {
            piirraDockIkoniSilmat(m_app.ohjelmaOnAktiivinen ? 0 : 1);
        }
    }

    if (m_app.iCal_siirto_tehdaanAutomaattisesti) {
        // The stamp and interval come from the preferences file; a sum past the range means never.
        qint64 vali = 0;
        qint64 raja = 0;
        // The interval is counted in days: 7 gives 604800 seconds, added to the last stamp. The
        // addition is skipped when the multiplication has already overflowed.
        if (qMulOverflow(m_app.iCal_siirto_siirtotaajuus, qint64(86400), &vali) || qAddOverflow(m_app.iCal_siirto_viimeksiSiirretty, vali, &raja)) {
            raja = std::numeric_limits<qint64>::max();
        }
        if (nyt.totalSeconds() > raja) {
            // Stamped first: a transfer that fails waits for the next interval.
            m_app.iCal_siirto_viimeksiSiirretty = nyt.totalSeconds();
            if (m_lahteet.siirraKalenteriin) {
                m_lahteet.siirraKalenteriin();
            }
        }
    }

    // Setting the interval of a running timer restarts its period, so this is done just once, when
    // the first tick changes 1000 to 5000.
    if (interval() != jakso) {
        setInterval(jakso);
    }
}

void DockIkoniTimeri::piirraDockIkoni(int paiva, int kuukausi, int viikonpaiva)
{
    // The holiday and event marks are looked up for the current date, so the three arguments
    // should describe today, as the calls in this class do.
    const platform::Date tanaan = platform::Date::now();
    dockikoni::Paiva sivu;
    sivu.paiva = paiva;
    sivu.kuukausi = kuukausi;
    sivu.viikonpaiva = viikonpaiva;
    sivu.pyha = m_lahteet.onkoArkipyha && m_lahteet.onkoArkipyha(tanaan);
    sivu.tapahtumia = tapahtumiaTanaan(tanaan);
    sivu.paivitysIkkunaAuki = m_app.KajuIkkunaOnAuki;
    const auto kuva = [this](QStringView nimi) {
        return m_lahteet.kuva ? m_lahteet.kuva(nimi) : QImage();
    };
    const dockikoni::Kuva sivunKuva = dockikoni::paivaSivu(sivu, kuva(u"orveliaTyhjaAurinkoPohja2"), kuva(u"orveliaTyhjaAurinkoMaski"));
    m_tile.setPicture(sivunKuva.vari, sivunKuva.maski);
}

void DockIkoniTimeri::nollaaDockIkoni()
{
    // Pending eye steps are dropped before the tile is reset; otherwise a waiting frame could
    // replace the new picture.
    m_vaiheet.clear();
    m_silmaAjastin.stop();
    m_tile.reset();
    if (m_app.naytaPaivaysDockIkonissa) {
        const platform::Date nyt = platform::Date::now();
        piirraDockIkoni(nyt.day(), nyt.month(), nyt.dayOfWeek());
    } else {
        piirraDockIkoniSilmat(0);
    }
}

void DockIkoniTimeri::piirraAluksi()
{
    if (m_app.naytaPaivaysDockIkonissa) {
        const platform::Date nyt = platform::Date::now();
        piirraDockIkoni(nyt.day(), nyt.month(), nyt.dayOfWeek());
        return;
    }
    m_silmaTapahtumia = tapahtumiaTanaan(platform::Date::now());
    m_silmaKuva = dockikoni::uusiKuva();
    // A single step at time 0 is due immediately, so seuraavaVaihe draws it without waiting. Being
    // marked last, it can also carry the letter for the open window.
    m_vaiheet = {{0, dockikoni::Silmat::Auki, true}};
    m_tiksut.start();
    seuraavaVaihe();
}

void DockIkoniTimeri::piirraDockIkoniSilmat(int tapa)
{
    using dockikoni::Silmat;
    // Looked up once per animation, so its frames agree about the event mark.
    m_silmaTapahtumia = tapahtumiaTanaan(platform::Date::now());
    m_silmaKuva = dockikoni::uusiKuva();
    if (tapa == 0) {
        // Blink: half open, closed, half open and at once open; it ends open.
        m_vaiheet = {{0, Silmat::Puoliauki, false}, {4, Silmat::Kiinni, false}, {11, Silmat::Puoliauki, false}, {11, Silmat::Auki, true}};
    } else {
        // Close, then open halfway, where they stay.
        m_vaiheet = {{0, Silmat::Kiinni, false}, {16, Silmat::Puoliauki, true}};
    }
    // The step times count from this moment, so the clock must restart before the first step is
    // examined.
    m_tiksut.start();
    seuraavaVaihe();
}

bool DockIkoniTimeri::silmatLiikkuvat() const
{
    return !m_vaiheet.isEmpty();
}

void DockIkoniTimeri::seuraavaVaihe()
{
    while (!m_vaiheet.isEmpty()) {
        // Copied, because the entry leaves the queue before its fields are used for drawing.
        const Vaihe vaihe = m_vaiheet.first();
        // Waiting is measured from the animation's start, so delays do not add up. Step 4 is due
        // at 66 ms; if 20 ms have passed, the timer waits 46. Steps already due are drawn in the
        // same pass.
        const qint64 odotus = qint64(vaihe.tikit) * 1000 / 60 - m_tiksut.elapsed();
        if (odotus > 0) {
            // Starting the timer again replaces a wait left by an earlier animation. If such a
            // wait does run out with the queue empty, the loop does nothing.
            m_silmaAjastin.start(int(odotus));
            return;
        }
        m_vaiheet.removeFirst();
        QStringView nimi;
        switch (vaihe.silmat) {
        case dockikoni::Silmat::Auki:
            nimi = u"orveliaDockIkoniSilmatAuki5";
            break;
        case dockikoni::Silmat::Puoliauki:
            nimi = u"orveliaDockIkoniSilmatPuoliauki5";
            break;
        case dockikoni::Silmat::Kiinni:
            nimi = u"orveliaDockIkoniSilmatKiinni5";
            break;
        }
        const auto kuva = [this](QStringView n) {
            return m_lahteet.kuva ? m_lahteet.kuva(n) : QImage();
        };
        dockikoni::silmaKehys(m_silmaKuva, kuva(nimi), kuva(u"orveliaDockIkoniSilmatMaski4"), m_silmaTapahtumia);
        if (vaihe.viimeinen && m_app.KajuIkkunaOnAuki) {
            dockikoni::paivitysKirjain(m_silmaKuva);
        }
        m_tile.setPicture(m_silmaKuva.vari, m_silmaKuva.maski);
    }
}

#include "moc_dockikonitimeri.cpp"
