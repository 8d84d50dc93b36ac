/*
 * Runs the large display of the series timer: a canvas with two counts, an outer and an inner, and
 * a third count of the time since the end. Each has its own timer, whose tick works out the
 * elapsed seconds afresh from a start moment, writes them to the canvas and asks for a repaint.
 * The constructor sets the timers up without starting them. Closing stops them and then tells
 * KohdeIkkuna.
 */
#include "ajanesitysikkuna.h"

#include "platform/clock.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/ajanesitys.h"
#include "tools/ajankaksoisesityscanvasluokka.h"
#include "tools/sarjaajastinikkuna.h"
#include "ui/menubar12.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// The parent owns the timer; it stands still until someone starts it.
QTimer *ajastin(QObject *parent, const QString &nimi, int jakso)
{
    auto *t = new QTimer(parent);
    t->setObjectName(nimi);
    t->setInterval(jakso);
    return t;
}

// Whole seconds on the steady clock since a moment of it, cut toward zero.
qint64 sekunnitAlkaen(qint64 alkuMs)
{
    // 1999 ms count as 1 second, and a start moment less than a second ahead still gives 0.
    return (platform::clock::elapsedMs() - alkuMs) / 1000;
}

} // namespace

AjanEsitysIkkuna::AjanEsitysIkkuna(App &app)
    : m_kangas(new AjanKaksoisEsitysCanvasLuokka(app))
    , m_timer1(ajastin(this, u"Timer1"_s, 100))
    , m_timer2(ajastin(this, u"Timer2"_s, 100))
    , m_timer3(ajastin(this, u"Timer3"_s, 1000))
{
    setWindowTitle(text::t(u"globaalitTermit.Ajan_kulku"));
    MenuBar12::shared().liitaIkkuna(this, [] {});
    setDesignSize(QSize(400, 400));
    setMinimumSize(64, 64);
    m_kangas->setParent(content());
    setContentBackground(app.isoNumeroKangasTaustaVari);
    const QRect alku = ajanesitys::naytonAlku(platform::screenAreas().value(0));
    resizeContent(alku.size());
    move(alku.topLeft());
    // Only after resizeContent, because the square is worked out from the content's size.
    m_kangas->setGeometry(ajanesitys::naytonKangas(content()->size()));
    m_kangas->IsantaIkkuna = this;
    connect(m_timer1, &QTimer::timeout, this, &AjanEsitysIkkuna::Timer1_Action);
    connect(m_timer2, &QTimer::timeout, this, &AjanEsitysIkkuna::Timer2_Action);
    connect(m_timer3, &QTimer::timeout, this, &AjanEsitysIkkuna::Timer3_Action);
}

AjanEsitysIkkuna::~AjanEsitysIkkuna() = default;

void AjanEsitysIkkuna::Timer1_Action()
{
    const qint64 kuluneet = sekunnitAlkaen(AloitusaikaKoko);
    // Ticks come ten times a second though the count is in whole seconds, so a change shows about
    // a tenth of a second late at most. On reaching the length the count goes back to 0 and the
    // timer stops; a length of 0 ends at the first tick.
    if (m_kangas->MaksimiSekunnit <= kuluneet) {
        m_kangas->KuluvatSekunnit = 0;
        m_timer1->stop();
    } else {
        m_kangas->KuluvatSekunnit = kuluneet;
    }
    m_kangas->update();
}

void AjanEsitysIkkuna::Timer2_Action()
{
    // The inner count has a start and a length of its own, so it can begin anew while the outer
    // one runs on.
    const qint64 kuluneet = sekunnitAlkaen(Aloitusaika);
    if (m_kangas->MaksimiSekunnitSisa <= kuluneet) {
        m_kangas->KuluvatSekunnitSisa = 0;
        m_timer2->stop();
    } else {
        m_kangas->KuluvatSekunnitSisa = kuluneet;
    }
    m_kangas->update();
}

void AjanEsitysIkkuna::Timer3_Action()
{
    // This count has no end: the tick never stops its own timer, and closed() does so at the
    // latest.
    m_kangas->ValmisSekunnit = sekunnitAlkaen(m_kangas->TuliValmiiksiMs);
    m_kangas->update();
}

// The menu bar's height is known once the window shows: the content gets its size again, unless
// the series window has given the display a place of its own meanwhile.
void AjanEsitysIkkuna::opened()
{
    if (!m_paikkaAnnettu) {
        resizeContent(ajanesitys::naytonAlku(platform::screenAreas().value(0)).size());
    }
}

void AjanEsitysIkkuna::asetaPaikka(const QRect &kehys)
{
    // From here on opened() leaves the size alone, so a place given before the window shows is
    // kept.
    m_paikkaAnnettu = true;
    setGeometry(kehys);
}

void AjanEsitysIkkuna::resized()
{
    m_kangas->setGeometry(ajanesitys::naytonKangas(content()->size()));
}

void AjanEsitysIkkuna::closed()
{
    m_timer1->stop();
    m_timer2->stop();
    m_timer3->stop();
    // Without a series window there is nobody to tell.
    if (KohdeIkkuna) {
        KohdeIkkuna->naytonSulku();
    }
}
