#include "app/kalenterituonnit.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/regularfile.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

using namespace Qt::StringLiterals;

Kalenterituonnit::Kalenterituonnit(App &app, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_tuonti(new Kalenterituonti(this))
    , m_viive(new QTimer(this))
    , m_paivitys(new QTimer(this))
{
    m_viive->setSingleShot(true);
    m_viive->setInterval(500);
    // Thousands of files that end at once change the notice a few times a second, not each time.
    m_paivitys->setSingleShot(true);
    m_paivitys->setInterval(100);
    connect(m_paivitys, &QTimer::timeout, this, &Kalenterituonnit::naytaIlmoitus);
    connect(m_viive, &QTimer::timeout, this, &Kalenterituonnit::naytaEdistys);
    connect(m_tuonti, &Kalenterituonti::edistyy, this, &Kalenterituonnit::edistyy);
    connect(m_tuonti, &Kalenterituonti::valmis, this, &Kalenterituonnit::valmis);
}

Kalenterituonnit::~Kalenterituonnit()
{
    delete m_edistys;
}

void Kalenterituonnit::tuo(const QString &tiedosto)
{
    if (!kesken()) {
        // A new set of files, with a notice of its own; an earlier notice stays for its reader.
        m_tiedostoja = 0;
        m_valmiit.clear();
        if (m_ilmoitus) {
            disconnect(m_ilmoitus, nullptr, this, nullptr);
        }
        m_ilmoitus = nullptr;
        m_ilmoitusSuljettu = false;
    }
    ++m_tiedostoja;
    m_jono.append(tiedosto);
    aloitaSeuraava();
}

bool Kalenterituonnit::kesken() const
{
    return !m_tuotava.isEmpty() || !m_jono.isEmpty() || m_ilmoitusOdottaa;
}

QStringList Kalenterituonnit::tuomatta() const
{
    // Once the helper has handed its file over, only the notice of it waits.
    if (m_tuotava.isEmpty() || m_ilmoitusOdottaa) {
        return m_jono;
    }
    return QStringList {m_tuotava} + m_jono;
}

QWidget *Kalenterituonnit::ilmoitus() const
{
    return m_ilmoitus;
}

void Kalenterituonnit::asetaEdistyksenViive(int millisekunnit)
{
    m_viive->setInterval(millisekunnit);
}

void Kalenterituonnit::valmis(const Kalenterituonti::Tulos &tulos)
{
    m_viive->stop();
    delete m_edistys;
    // What is new is worked out against the store as it was before.
    m_valmiit.append(kalenterituonti::tiedostontulos(tulos, m_app.tapahtumavarasto));
    if (tulos.tila == Kalenterituonti::Tila::Tuotu) {
        if (!tulos.tuotu.kalenterinTunniste.isEmpty()) {
            m_app.iCal_kalenteri_IDnumero = tulos.tuotu.kalenterinTunniste;
        }
        // The store's change reaches the open calendars; the desktop picture follows when it
        // is set to.
        m_app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tulos.tuotu.tietueet);
        if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && m_app.TeeTyopoydanTaustakuvaAutomaattisesti) {
            m_app.PaivitaTyopoydanTaustakalenteriHeti = true;
        }
    }
    // The notice and the next file wait for the helper's signal to have returned.
    m_ilmoitusOdottaa = true;
    QTimer::singleShot(0, this, [this, tiedosto = tulos.tiedosto] {
        m_ilmoitusOdottaa = false;
        m_tuotava.clear();
        if (m_ilmoitus && !m_jono.isEmpty()) {
            if (!m_paivitys->isActive()) {
                m_paivitys->start();
            }
        } else {
            naytaIlmoitus();
        }
        Q_EMIT paattyi(tiedosto);
        aloitaSeuraava();
    });
}

void Kalenterituonnit::naytaIlmoitus()
{
    m_paivitys->stop();
    if (m_valmiit.isEmpty() || (m_ilmoitusSuljettu && kesken())) {
        return;
    }
    const kalenterituonti::Ilmoitus ilmoitus = kalenterituonti::ilmoitus(m_valmiit, m_tiedostoja);
    const bool oli = !m_ilmoitus.isNull();
    m_ilmoitus = platform::dialogs::showOpen({.text = ilmoitus.otsikko,
                                                 .explanation = ilmoitus.selitys,
                                                 .icon = ilmoitus.varoitus ? platform::dialogs::Icon::Caution : platform::dialogs::Icon::Note},
        m_ilmoitus);
    if (!oli) {
        m_ilmoitus->setObjectName(u"kalenterituonninIlmoitus"_s);
        // Closed while files still wait: the whole comes once they have ended.
        connect(m_ilmoitus, &QObject::destroyed, this, [this] {
            m_ilmoitusSuljettu = kesken();
        });
    }
}

void Kalenterituonnit::aloitaSeuraava()
{
    if (!m_tuotava.isEmpty() || m_ilmoitusOdottaa || m_jono.isEmpty()) {
        return;
    }
    m_tuotava = m_jono.takeFirst();
    m_luettu = 0;
    m_kaikkiaan = 0;
    if (!QFileInfo(m_tuotava).isFile()) {
        // Nothing to read: no helper is started for a name without a file, and what stands there
        // (a folder, a named pipe) is told.
        valmis({.tiedosto = m_tuotava, .tila = Kalenterituonti::Tila::EiLuettu, .laji = platform::regularfile::kindOf(m_tuotava)});
        return;
    }
    icaltuonti::Asetukset asetukset = icaltuonti::oletukset(platform::clock::now().date());
    asetukset.vyohyke = QTimeZone::systemTimeZone();
    m_viive->start();
    m_tuonti->aloita(m_tuotava, asetukset);
}

void Kalenterituonnit::naytaEdistys()
{
    if (m_tuotava.isEmpty() || m_edistys) {
        return;
    }
    // Not modal: the program answers input meanwhile, and the import cannot be given up half-way
    // into the store.
    m_edistys = new QProgressDialog(text::t(u"Ohjelma.kKalenterinTuontiKaynnissa", {QDir::toNativeSeparators(m_tuotava)}), QString(), 0, 0);
    m_edistys->setObjectName(u"kalenterinTuonti"_s);
    m_edistys->setCancelButton(nullptr);
    m_edistys->setWindowModality(Qt::NonModal);
    m_edistys->setMinimumDuration(0);
    m_edistys->setAutoClose(false);
    m_edistys->setAutoReset(false);
    m_edistys->show();
    edistyy(m_luettu, m_kaikkiaan);
}

void Kalenterituonnit::edistyy(qint64 luettu, qint64 kaikkiaan)
{
    m_luettu = luettu;
    m_kaikkiaan = kaikkiaan;
    if (!m_edistys || kaikkiaan <= 0) {
        return;
    }
    // QProgressDialog counts in int; a document's events fit, but are scaled to be sure.
    const int asteikko = int(std::min<qint64>(kaikkiaan, 1'000'000));
    m_edistys->setMaximum(asteikko);
    m_edistys->setValue(int(luettu * asteikko / kaikkiaan));
}
