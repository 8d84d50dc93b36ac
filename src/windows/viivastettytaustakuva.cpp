/*
 * Keeps setting a desktop picture on a timer until the desktop is seen to show it or the tries run
 * out. kaynnista only starts the ticking; each tick checks first and sets the picture afterwards,
 * so a setting is judged one period later. Both ways of ending stop the timer and clear the count,
 * which readies the object for another series.
 */
#include "viivastettytaustakuva.h"

#include "text/catalog.h"

#include <QDir>

using namespace Qt::StringLiterals;

TeeViivastettyTaustakuva::TeeViivastettyTaustakuva(QString tiedosto, Palvelut palvelut, QObject *parent)
    : QTimer(parent)
    , m_palvelut(std::move(palvelut))
{
    // The file's folder of the program, its picture folder and name: a desktop may show the
    // same file through another route to the home folder.
    const QStringList osat = QDir::fromNativeSeparators(tiedosto).split(u'/', Qt::SkipEmptyParts);
    // The leading slash makes the first kept folder match by its whole name; a path of fewer than
    // four parts is kept entire.
    m_testi = u'/' + osat.mid(std::max<qsizetype>(0, osat.size() - 4)).join(u'/');
    connect(this, &QTimer::timeout, this, &TeeViivastettyTaustakuva::tick);
}

void TeeViivastettyTaustakuva::kaynnista()
{
    setInterval(500);
    setSingleShot(false);
    if (!isActive()) {
        start();
    }
}

void TeeViivastettyTaustakuva::tick()
{
    const std::optional<QString> kuva = m_palvelut.nykyinenKuva ? m_palvelut.nykyinenKuva() : std::nullopt;
    // Where the desktop can't be asked, an accepted setting from the previous tick counts as
    // shown, so such a series sets the picture at least once.
    const bool naytetaan = kuva ? QDir::fromNativeSeparators(*kuva).contains(m_testi, Qt::CaseInsensitive) : (Kerrat > 0 && m_viimeksiAsetettu);
    if (naytetaan) {
        if (Kerrat > 10 && m_palvelut.loki) {
            m_palvelut.loki(
                text::t(u"globaalitTermit.Varoitus_Tarvittiin") + u' ' + QString::number(Kerrat) + u' ' + text::t(u"globaalitTermit.kertaa_tyopoytakuvan_maa"));
        }
        if (m_palvelut.ymparistonSaato) {
            m_palvelut.ymparistonSaato();
        }
        stop();
        Kerrat = 0;
        m_viimeksiAsetettu = false;
    } else if (Kerrat <= 90) {
        // Counted before the call, so failed settings use up tries too, as does a missing service.
        ++Kerrat;
        m_viimeksiAsetettu = m_palvelut.teeTaustakuva && m_palvelut.teeTaustakuva();
    } else {
        if (m_palvelut.loki) {
            m_palvelut.loki(text::t(u"globaalitTermit.Varoitus_90_kertaa_ei"));
        }
        stop();
        Kerrat = 0;
        m_viimeksiAsetettu = false;
    }
}

#include "moc_viivastettytaustakuva.cpp"
