#include "isotnumerotikkunaaikaseurannalle.h"

#include "platform/clock.h"
#include "state/aikaseuranta.h"
#include "state/app.h"
#include "tools/isonumerovarit.h"
#include "tools/sekuntikello.h"
#include "tools/sekuntikellovalikot.h"
#include "tools/tekstinayttokangas.h"
#include "ui/menubar12.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The scroll's speed: 3 points every 10 ms.
constexpr double pistettaMillisekunnissa = 0.3;

} // namespace

isotNumerotIkkunaAikaseurannalle::isotNumerotIkkunaAikaseurannalle(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setObjectName(u"isotNumerotIkkunaAikaseurannalle"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().liitaIkkuna(this, [] {
        sekuntikellovalikot::mukauta();
    });
    kasittelijat.add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    setDesignSize(QSize(sekuntikello::isoAlkuleveys, sekuntikello::isoAlkukorkeus));
    setMinimumSize(64, 32);
    setMaximumSize(32000, 32000);
    AikaNaytto = new tekstiNayttoKangas(m_app, content());
    AikaNaytto->setObjectName(u"AikaNaytto"_s);
    place(AikaNaytto, QRect(1, 1, sekuntikello::isoAlkuleveys - 2, sekuntikello::isoAlkukorkeus - 2), platform::anchorAll);
    AikaNaytto->Bold = true;

    // Nearly the main screen's width, a tenth of that high, in the middle of it.
    const QRect alue = platform::screenAreas().value(0);
    const int leveys = alue.width() - 50;
    const int korkeus = int(leveys * 0.1);
    m_alkukoko = QSize(leveys, korkeus);
    asetaKoko(m_alkukoko);
    AikaNaytto->TextSize = qint64(double(korkeus) / sekuntikello::isoAlkukorkeus * sekuntikello::isoAlkuTekstinkoko);
    move(alue.left() + int(alue.width() / 2.0 - leveys / 2.0), alue.top() + int(alue.height() / 2.0 - korkeus / 2.0));

    m_varit = std::make_unique<IsoNumeroVarit>(m_app, this, AikaNaytto);

    m_edellinenTikki = platform::clock::elapsedMs();
    TimerAjanSeuranta = new QTimer(this);
    TimerAjanSeuranta->setObjectName(u"TimerAjanSeuranta"_s);
    TimerAjanSeuranta->setInterval(10);
    connect(TimerAjanSeuranta, &QTimer::timeout, this, &isotNumerotIkkunaAikaseurannalle::TimerAjanSeuranta_Action);
    TimerAjanSeuranta->start();
}

isotNumerotIkkunaAikaseurannalle::~isotNumerotIkkunaAikaseurannalle() = default;

void isotNumerotIkkunaAikaseurannalle::TimerAjanSeuranta_Action()
{
    if (AikaSeurantaID > 0) {
        // The last moment of the identifier wins, as when several share it.
        for (const AikaSeurantaLuokka &seuranta : std::as_const(m_app.Seurannat)) {
            if (seuranta.ID == AikaSeurantaID) {
                AikaNaytto->Text = seuranta.Nimi + u"   "_s + seuranta.PalautaEroNykyHetkeen();
            }
        }
    }
    const qint64 nyt = platform::clock::elapsedMs();
    const qint64 kulunut = std::max<qint64>(0, nyt - m_edellinenTikki);
    m_edellinenTikki = nyt;
    if (m_paikka < -AikaNaytto->TekstinPituus) {
        m_paikka = AikaNaytto->width();
    } else {
        m_paikka -= pistettaMillisekunnissa * double(kulunut);
    }
    AikaNaytto->Paikka(qint64(std::floor(m_paikka)));
    AikaNaytto->update();
}

void isotNumerotIkkunaAikaseurannalle::varisaato()
{
    m_varit->varisaato();
}

void isotNumerotIkkunaAikaseurannalle::vastavariSaato()
{
    m_varit->vastavariSaato();
}

void isotNumerotIkkunaAikaseurannalle::valitseVarit(const QString &valinta)
{
    m_varit->valitse(valinta);
}

QMenu *isotNumerotIkkunaAikaseurannalle::varivalikko()
{
    return m_varit->valikko(this);
}

void isotNumerotIkkunaAikaseurannalle::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> valikko(varivalikko());
    if (const QAction *valittu = valikko->exec(event->globalPos())) {
        valitseVarit(valittu->data().toString());
    }
}

void isotNumerotIkkunaAikaseurannalle::asetaKoko(const QSize &koko)
{
    sovitetaan = true;
    resizeContent(koko);
    sovitetaan = false;
}

// The menu bar's height is known once the window shows: the content gets its size again.
void isotNumerotIkkunaAikaseurannalle::opened()
{
    asetaKoko(m_alkukoko);
}

void isotNumerotIkkunaAikaseurannalle::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
    avattukokonaan = true;
}

// Once the window has been in front, the text follows the height the user gives it.
void isotNumerotIkkunaAikaseurannalle::resized()
{
    if (!avattukokonaan || sovitetaan) {
        return;
    }
    AikaNaytto->TextSize = qint64(0.7 * AikaNaytto->height());
    m_app.IsonNumeroIkkunanToiveLeveys = normalContentSize().width();
    AikaNaytto->update();
}
