/*
 * Two timers drive the window through one shared value, m_paikka: the slower one only stores a new
 * place there, the faster one only repaints the canvas. The canvas keeps no state of its own; at
 * each paint it reads the pictures and the place from the window and the time from the clock. A
 * new place therefore shows with the next second's repaint. The constructor fills the pictures and
 * the first place before the event loop can paint.
 */
#include "windowkellonaytonsaastaja.h"

#include "canvases/luettavakangas.h"
#include "canvases/piirtoalusta.h"
#include "platform/menus.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// With no screen listed, 1024 × 768 stands in, so that the place calculation still has an area to
// work with.
QSize paanaytonAlue()
{
    const QList<QRect> alueet = platform::screenAreas();
    return alueet.isEmpty() ? QSize(1024, 768) : alueet.first().size();
}

// Read on demand, as the clock window's canvas: it repaints every second.
class NaytonsaastajanKangas
    : public QWidget
    , public LuettavaKangas
{
public:
    explicit NaytonsaastajanKangas(WindowKelloNaytonSaastaja &ikkuna)
        : QWidget(ikkuna.content())
        , m_ikkuna(ikkuna)
    {
        setObjectName(u"Canvas1"_s);
        // The canvas takes neither focus nor mouse, so keys and the right click reach the window
        // that handles them.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        kaytaLiittymaa();
    }

    [[nodiscard]] QString luettavaNimi() const override
    {
        return text::t(u"globaalitTermit.IkkunaMenuClock_kello");
    }
    [[nodiscard]] QString luettavaKuvaus() const override
    {
        return kellopiirto::luettavaAika(platform::Date::now());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        Piirtoalusta g(p);
        kellopiirto::piirraNaytonsaastaja(g, m_ikkuna.kuvat(), m_ikkuna.paikka(), platform::Date::now());
    }

private:
    WindowKelloNaytonSaastaja &m_ikkuna;
};

} // namespace

WindowKelloNaytonSaastaja::WindowKelloNaytonSaastaja(App &app, QWidget *parent)
    : platform::Window(parent)
{
    setObjectName(u"WindowKelloNaytonSaastaja"_s);
    // The clock window's name: a full-screen window shows its title only in the window list.
    setWindowTitle(u"Orvelian kello"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setContentBackground(Qt::black);
    content()->setMinimumSize(64, 64);
    setDesignSize(QSize(600, 400));
    Canvas1 = new NaytonsaastajanKangas(*this);
    place(Canvas1, QRect(0, 0, 600, 400), platform::anchorAll);
    // The pointer is hidden over the window only: it comes back whenever the window goes.
    setCursor(Qt::BlankCursor);

    // A full screen shows no menu bar: the bar is there, hidden, so that the window is listed in the
    // other windows' Window menu, and its items' shortcuts reach it all the same.
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this)->hide();
    valikot.handlers(this).add(u"FileSulje"_s, [this] {
        close();
        return true;
    });

    const auto &taulut = app.KelloTaulut;
    // The stored choice is clamped to the faces there are: with five faces, 7 gives the last,
    // index 4, and -1 gives index 0.
    m_kuvat.taulu = taulut[std::size_t(std::clamp<qint64>(app.KellotauluValinta, 0, qint64(taulut.size()) - 1))];
    m_kuvat.sekunti = pictures::named(u"SekuntiviisariHa").toImage();
    m_kuvat.minuutti = pictures::named(u"MinuuttiviisariHarmaa").toImage();
    m_kuvat.tunti = pictures::named(u"TuntiviisariHarmaa").toImage();
    m_kuvat.nuppi = QColor(0x6E, 0x6F, 0x6E);
    m_paikka = kellopiirto::naytonsaastajanAlku(paanaytonAlue());

    TimerAika = new QTimer(this);
    TimerAika->setObjectName(u"TimerAika"_s);
    TimerAika->setInterval(1000);
    // The slot repaint has several overloads; qOverload<> picks the one without arguments.
    connect(TimerAika, &QTimer::timeout, Canvas1, qOverload<>(&QWidget::repaint));
    TimerAika->start();
    TimerPaikka = new QTimer(this);
    TimerPaikka->setObjectName(u"TimerPaikka"_s);
    TimerPaikka->setInterval(10000);
    connect(TimerPaikka, &QTimer::timeout, this, &WindowKelloNaytonSaastaja::uusiPaikka);
    TimerPaikka->start();
}

WindowKelloNaytonSaastaja::~WindowKelloNaytonSaastaja() = default;

void WindowKelloNaytonSaastaja::opened()
{
    // The 600 × 400 design size gives way to the whole screen here, and the canvas follows through
    // its anchors.
    showFullScreen();
}

// Both random numbers are at least 0 and below 1. The screen area is read anew at each jump, so a
// changed resolution counts from the next one.
void WindowKelloNaytonSaastaja::uusiPaikka()
{
    QRandomGenerator &satunnainen = *QRandomGenerator::global();
    const double x = satunnainen.generateDouble();
    const double y = satunnainen.generateDouble();
    m_paikka = kellopiirto::naytonsaastajanPaikka(paanaytonAlue(), x, y);
}

void WindowKelloNaytonSaastaja::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier held goes on to the base class like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    platform::Window::keyPressEvent(event);
}

void WindowKelloNaytonSaastaja::contextMenuEvent(QContextMenuEvent *event)
{
    auto *valikko = new QMenu(this);
    valikko->setAttribute(Qt::WA_DeleteOnClose);
    const QString sulje = text::t(u"WindowKelloNaytonSaastaja.KW_suljeKelloikkuna");
    platform::addCommand(*valikko, u"SuljeKelloikkuna"_s, sulje);
    // The choice is recognised by the text in the action's data, compared with the captured label.
    // The popup call returns at once, so the menu deletes itself when it closes.
    connect(valikko, &QMenu::triggered, this, [this, sulje](QAction *valinta) {
        if (valinta->data().toString() == sulje) {
            close();
        }
    });
    valikko->popup(event->globalPos());
    event->accept();
}

#include "moc_windowkellonaytonsaastaja.cpp"
