/*
 * Keeps a free-standing clock window drawn for the current second. The timer, the menu choices,
 * the settings and the resizes all end in piirraUudelleen, which fixes one moment, cuts the window
 * to shape where that is wanted and asks the canvas to paint. The canvas then shows that same
 * moment, from the ready picture or by drawing it. Mouse drags pass through the canvas to the
 * window, which moves or resizes itself and notes its side and place in App. The context menu is
 * matched by translated text, so building it and acting on it must use the same catalogue keys.
 */
#include "kellowindow.h"

#include "canvases/luettavakangas.h"
#include "canvases/piirtoalusta.h"
#include "platform/menus.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/kellonvalintaikkuna.h"
#include "tools/windowkellonaytonsaastaja.h"
#include "ui/ikkunatila.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QBitmap>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// Resizing with the modifier that the program's commands already use, since window managers take
// Alt-drag for moving windows.
constexpr Qt::KeyboardModifier kokoNappain = kaikkiKiinniNappain;

// With five pictures a choice of 12 gives the last one, index 4, and a choice of -3 gives index 0.
// The array must hold at least one picture, or the upper limit would lie below the lower one.
template<std::size_t N>
QImage kuvaTaulusta(const std::array<QImage, N> &kuvat, qint64 valinta)
{
    // An index from an edited preferences file never reaches outside the pictures.
    return kuvat[std::size_t(std::clamp<qint64>(valinta, 0, qint64(N) - 1))];
}

QString k(QStringView avain)
{
    return text::t(avain);
}

// The clock's canvas: it draws the whole clock at every paint and takes no mouse presses, so that
// presses and drags reach the window.
// Read on demand: it repaints every second, and a change notice that often would drown the
// screen reader, so its paint sends none.
class KelloKangas
    : public QWidget
    , public LuettavaKangas
{
public:
    explicit KelloKangas(KelloWindow &ikkuna)
        : QWidget(&ikkuna)
        , m_ikkuna(ikkuna)
    {
        setObjectName(u"Canvas1"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        kaytaLiittymaa();
    }

    [[nodiscard]] QString luettavaNimi() const override
    {
        return text::t(u"globaalitTermit.IkkunaMenuClock_kello");
    }
    // Reads the time at the moment of the question, not the moment last painted, so the answer can
    // be slightly ahead of the picture.
    [[nodiscard]] QString luettavaKuvaus() const override
    {
        return kellopiirto::luettavaAika(platform::Date::now());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Where the window is cut to the clock's shape, the clock was drawn for it already.
        if (const QImage &kuva = m_ikkuna.muodonKuva(); !kuva.isNull() && kuva.deviceIndependentSize() == QSizeF(size())) {
            // The picture carries its own pixel ratio, so drawn at the origin it covers the window
            // exactly. One left from another window size fails the comparison above and is not
            // stretched.
            p.drawImage(QPoint(0, 0), kuva);
            return;
        }
        // Reached without a cut shape, and also when rounding makes the sizes differ: 401 points
        // at ratio 1.25 give 501 pixels, which count back as 400.8.
        Piirtoalusta g(p);
        kellopiirto::piirraKello(g, width(), height(), m_ikkuna.kuvat(), m_ikkuna.ulkoasu(), m_ikkuna.piirtohetki());
    }

private:
    KelloWindow &m_ikkuna;
};

} // namespace

KelloWindow::KelloWindow(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    // Asks the window system for the keys held now, rather than relying on those of the last event
    // Qt delivered.
    nappaimet = [] {
        return QGuiApplication::queryKeyboardModifiers();
    };
    // Asked at every redraw, not just once, so a replacement set later takes effect from the next
    // redraw.
    leikataanMuotoon = [] {
        return QGuiApplication::platformName() == u"xcb"_s;
    };
    setObjectName(u"KelloWindow"_s);
    setWindowTitle(u"Orvelian kello"_s);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // A filled background here would show as a square behind the round clock.
    content()->setAutoFillBackground(false);
    setMinimumSize(kellopiirto::pieninSivu, kellopiirto::pieninSivu);
    setMaximumSize(32000, 32000);
    setDesignSize(QSize(400, 400));
    Canvas1 = new KelloKangas(*this);
    place(Canvas1, QRect(0, 0, 400, 400), platform::anchorAll);

    // No menu bar on a round window: its close and full-screen items reach it as shortcuts.
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().handlers(this);
    kasittelijat.add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    kasittelijat.add(u"SisaltoKokonaytto"_s, [this] {
        WindowManager::ToggleFullScreen(this);
        return true;
    });
    kasittelijat.setEnableMenuItems([this] {
        MenuBar12::shared().setText(u"SisaltoKokonaytto"_s, k(isFullScreen() ? u"globaalitTermit.Koko_naytto_pois" : u"globaalitTermit.Koko_naytto"));
    });

    // Both switches are copied before PaivitaSaadot, because that already draws the clock with
    // them where the window is cut to shape.
    NaytaKellonPaivays = m_app.NaytaPaivaysKelloWindowssa;
    NaytaKellotaulunNumerot = m_app.NaytaNumerotKelloWindowssa;
    PaivitaSaadot();

    const QRect alku = kellopiirto::keskella(QSize(400, 400), alue());
    asetaNelio(kellopiirto::avausPaikka(m_app.KelloIkkunanKoko, m_app.KelloIkkunanTop, m_app.KelloIkkunanLeft, alku, alue()));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &KelloWindow::Timer1_Action);
    Timer1->start();
}

KelloWindow::~KelloWindow() = default;

// The two static pictures are loaded at the first call and shared by all clock windows. The rest
// is read from App or the window at each call, so a changed base or colour shows at the next
// redraw.
kellopiirto::Ulkoasu KelloWindow::ulkoasu() const
{
    static const QImage aurinko = pictures::named(u"aurinkokuva").toImage();
    static const QImage kiilto = pictures::named(u"KellotaulunKiilto").toImage();
    return {.numerot = NaytaKellotaulunNumerot,
        .paivays = NaytaKellonPaivays,
        .pohja = m_app.KellonPohjaTauluValinta,
        .pohjavari = m_app.KellonPohjaVari,
        .aurinko = aurinko,
        .kiilto = kiilto};
}

void KelloWindow::PaivitaSaadot()
{
    m_kuvat.taulu = kuvaTaulusta(m_app.KelloTaulut, m_app.KellotauluValinta);
    m_kuvat.sekunti = kuvaTaulusta(m_app.KelloSekViisari, m_app.KelloSekViisariValinta);
    // Minute and hour hand follow one and the same choice, so they always come as a pair; the
    // second hand has its own.
    m_kuvat.minuutti = kuvaTaulusta(m_app.KelloMinViisari, m_app.KelloviisariValinta);
    m_kuvat.tunti = kuvaTaulusta(m_app.KelloTunViisari, m_app.KelloviisariValinta);
    // The hub goes with the hands: nearly black for choice 0, mid grey for the others.
    m_kuvat.nuppi = m_app.KelloviisariValinta == 0 ? QColor(0x19, 0x19, 0x19) : QColor(0x6E, 0x6F, 0x6E);
    piirraUudelleen();
}

void KelloWindow::SaadaKoko(int koko)
{
    const std::optional<QRect> uusi = kellopiirto::vakiokoko(koko, alue());
    if (!uusi) {
        return;
    }
    asetaNelio(*uusi);
    // Reached only for a size that exists, so an unknown number leaves the stored side alone too.
    m_app.KelloIkkunanKoko = uusi->width();
}

// Sizes and places are reckoned on the first listed screen, whichever screen the window is on.
// With no screen listed, a 1024 by 768 area stands in, so the calculations still have something to
// work with.
QRect KelloWindow::alue() const
{
    const QList<QRect> alueet = platform::screenAreas();
    return alueet.isEmpty() ? QRect(0, 0, 1024, 768) : alueet.first();
}

// Sets a rectangle chosen by the program. The flag tells resized, when it runs inside setGeometry,
// not to check that rectangle again; without it a correction could call for another correction.
void KelloWindow::asetaNelio(const QRect &rect)
{
    m_asetetaan = true;
    setGeometry(rect);
    m_asetetaan = false;
}

void KelloWindow::resized()
{
    // A full-screen window must not be corrected either, since that would pull it back from the
    // screen's size.
    if (m_asetetaan || isFullScreen()) {
        piirraUudelleen();
        return;
    }
    const QRect nyt = geometry();
    const QRect sallittu = kellopiirto::varmistaKoko(nyt, alue());
    // An allowed rectangle is left alone, so the geometry is set again only when the user's or the
    // window manager's size has to change.
    if (sallittu != nyt) {
        asetaNelio(sallittu);
    }
    piirraUudelleen();
}

void KelloWindow::Timer1_Action()
{
    piirraUudelleen();
}

void KelloWindow::piirraUudelleen()
{
    // The shape follows every paint: the moving hands and, after midnight, the new date line lie
    // partly outside the shape of the time before.
    m_piirtohetki = platform::Date::now();
    // Cleared first, so that where no shape is cut the canvas finds no picture and draws the clock
    // itself. An empty window also stops here, as no picture can be made for it.
    m_muodonKuva = QImage();
    if (leikataanMuotoon && leikataanMuotoon() && width() > 0 && height() > 0) {
        const qreal suhde = devicePixelRatioF();
        // Made in device pixels for a sharp result: a window of 400 at ratio 2 gets a picture of
        // 800 by 800.
        QImage kuva(size() * suhde, QImage::Format_ARGB32_Premultiplied);
        kuva.setDevicePixelRatio(suhde);
        kuva.fill(Qt::transparent);
        {
            // The inner block ends the painter before the picture is read for the mask and copied.
            QPainter p(&kuva);
            Piirtoalusta g(p);
            kellopiirto::piirraKello(g, width(), height(), m_kuvat, ulkoasu(), m_piirtohetki);
        }
        // The shape is in the window's own pixels.
        const QImage muoto = suhde == 1.0 ? kuva : kuva.scaled(size());
        // Fully transparent places fall outside the mask, so they are neither shown nor clickable
        // as part of the window.
        setMask(QBitmap::fromImage(muoto.createAlphaMask()));
        // The full-resolution picture is kept, not the one scaled down for the mask, so the paint
        // stays sharp on a dense screen.
        m_muodonKuva = kuva;
    }
    // Null until the constructor has made the canvas; a redraw before that must not touch it.
    if (Canvas1) {
        Canvas1->update();
    }
}

void KelloWindow::opened()
{
    piirraUudelleen();
}

void KelloWindow::activated()
{
    OlenAktiivinen = true;
}

void KelloWindow::deactivated()
{
    OlenAktiivinen = false;
}

void KelloWindow::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    // Only moves of the active window are remembered. A placement made while the window is
    // inactive leaves the stored place as it was.
    if (OlenAktiivinen) {
        m_app.KelloIkkunanTop = normalPos().y();
        m_app.KelloIkkunanLeft = normalPos().x();
    }
}

// With no function set, a drag counts as a move.
bool KelloWindow::muutetaanKokoa() const
{
    return nappaimet && nappaimet().testFlag(kokoNappain);
}

void KelloWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        platform::Window::mousePressEvent(event);
        return;
    }
    // The two kinds of drag measure from different origins: resizing from a point in the window,
    // moving from a point on the screen.
    if (muutetaanKokoa()) {
        m_koko = event->position().toPoint();
    } else {
        m_viimeksi = event->globalPosition().toPoint();
    }
    event->accept();
}

void KelloWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    if (muutetaanKokoa()) {
        const QPoint kohta = event->position().toPoint();
        const QPoint muutos = kohta - m_koko;
        // Grows by the pointer's step: pressed at 300, 300 and now at 310, 305, a window of 400 by
        // 400 asks for 410 by 405. The top left corner stays, so window coordinates remain
        // comparable from step to step.
        resize(width() + muutos.x(), height() + muutos.y());
        m_koko = kohta;
    } else {
        const QPoint kohta = event->globalPosition().toPoint();
        // Global positions are needed because the window travels with the pointer. With the window
        // at 100, 100, a step from 500, 400 to 510, 395 takes it to 110, 95.
        move(pos() + kohta - m_viimeksi);
        m_viimeksi = kohta;
    }
    m_app.KelloIkkunanKoko = width();
    event->accept();
}

// The labels and the full-screen item depend on the state at this moment, so the menu is built
// anew for each opening rather than kept.
QMenu *KelloWindow::rakennaValikko(QWidget *parent)
{
    auto *valikko = new QMenu(parent);
    valikko->setObjectName(u"kellonValikko"_s);
    platform::addCommand(*valikko, u"SuljeKelloikkuna"_s, k(u"KelloWindow.KW_suljeKelloikkuna"));
    valikko->addSeparator();
    if (m_app.KellonPohjaTauluValinta == 1) {
        platform::addCommand(*valikko, u"Naytonsaastajatila"_s, k(u"KelloWindow.KW_avaaScreenSaverMode"));
        valikko->addSeparator();
    }
    // The label names what choosing it will do: the switch-off text while the date shows, the
    // switch-on text while it is hidden. valikkoValittu tells the two apart by that text alone.
    platform::addCommand(*valikko, u"KellonPaivays"_s, k(NaytaKellonPaivays ? u"KelloWindow.kkKellonPaivaysPois" : u"KelloWindow.kkKellonPaivays"));
    platform::addCommand(
        *valikko, u"KellotaulunNumerot"_s, k(NaytaKellotaulunNumerot ? u"KelloWindow.kkKellotaulunumerotPois" : u"KelloWindow.kkKellotaulunumerot"));
    platform::addCommand(*valikko, u"KellonAsetukset"_s, k(u"KelloWindow.kkKellonSaatoIkkuna"));
    valikko->addSeparator();
    platform::addCommand(*valikko, u"KelloMaksimikoko"_s, k(u"KelloWindow.kkKellonkokoMaksimi"));
    platform::addCommand(*valikko, u"KelloKeskikokoinen"_s, k(u"KelloWindow.kkKellonkokoKeski"));
    platform::addCommand(*valikko, u"KelloMinimikoko"_s, k(u"KelloWindow.kkKellonkokoMinimi"));
    connect(valikko, &QMenu::triggered, this, [this](QAction *valinta) {
        valikkoValittu(valinta->data().toString());
    });
    return valikko;
}

// Each text is fetched from the catalogue again for the comparison, so it matches only while the
// language is the one the menu was built in.
void KelloWindow::valikkoValittu(const QString &teksti)
{
    if (teksti == k(u"KelloWindow.kkKellonPaivays")) {
        NaytaKellonPaivays = true;
        m_app.NaytaPaivaysKelloWindowssa = true;
    } else if (teksti == k(u"KelloWindow.KW_avaaScreenSaverMode")) {
        // No parent is passed, so the full-screen clock does not depend on this window staying
        // open.
        auto *kokoNaytto = new WindowKelloNaytonSaastaja(m_app);
        kokoNaytto->show();
    } else if (teksti == k(u"KelloWindow.kkKellotaulunumerot")) {
        NaytaKellotaulunNumerot = true;
        m_app.NaytaNumerotKelloWindowssa = true;
    } else if (teksti == k(u"KelloWindow.kkKellonPaivaysPois")) {
        NaytaKellonPaivays = false;
        m_app.NaytaPaivaysKelloWindowssa = false;
    } else if (teksti == k(u"KelloWindow.kkKellotaulunumerotPois")) {
        NaytaKellotaulunNumerot = false;
        m_app.NaytaNumerotKelloWindowssa = false;
    } else if (teksti == k(u"KelloWindow.kkKellonSaatoIkkuna")) {
        auto *arkki = new KellonValintaIkkuna(m_app, this);
        arkki->SaadaVariSlideritAlkuasentoon();
        // open returns at once, so the redraw at the end of this method comes before the user has
        // chosen anything; this one shows the clock after the sheet is done.
        connect(arkki, &QDialog::finished, this, &KelloWindow::piirraUudelleen);
        arkki->open();
    } else if (teksti == k(u"KelloWindow.kkKellonkokoMaksimi")) {
        SaadaKoko(3);
    } else if (teksti == k(u"KelloWindow.kkKellonkokoKeski")) {
        SaadaKoko(2);
    } else if (teksti == k(u"KelloWindow.kkKellonkokoMinimi")) {
        SaadaKoko(1);
    } else if (teksti == k(u"KelloWindow.KW_suljeKelloikkuna")) {
        close();
        // The window is on its way out, so the redraw below is skipped.
        return;
    }
    piirraUudelleen();
}

void KelloWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *valikko = rakennaValikko(this);
    // popup does not wait for a choice, so the menu has to delete itself on closing. Otherwise one
    // menu for every opening would stay until the window goes.
    valikko->setAttribute(Qt::WA_DeleteOnClose);
    valikko->popup(event->globalPos());
    event->accept();
}

#include "moc_kellowindow.cpp"
