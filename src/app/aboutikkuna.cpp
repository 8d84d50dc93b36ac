/*
 * Builds a fixed-size modal window whose picture, link and closing all run through one event
 * filter. The constructor lays two labels and a transparent click area over the content widget,
 * then picks the version text's colour from the picture beneath it. The filter is installed on
 * both the content and the click area: it paints the picture behind the labels, and sorts mouse
 * presses into opening the home page or closing. Keys take a separate path through keyPressEvent.
 */
#include "aboutikkuna.h"

#include "platform/launch.h"
#include "platform/painting.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace
{
// Stages as the versions count them: 0 development, 1 alpha, 2 beta, 3 final.
constexpr int vaihekoodi = 3;
constexpr int kehitysversio = 0;

// Black on a light part of the picture, white on a dark one or without a picture (the dark
// backdrop): the mean lightness of the picture under the text decides.
QColor tekstinVari(const QImage &kuva, const QRect &alue)
{
    // Converts the label's logical rectangle to picture pixels and clips it to the picture. At a
    // ratio of 2, (8, 5) sized 294 × 14 becomes (16, 10) sized 588 × 28. A null picture has an
    // empty rectangle, so it takes the white branch too, and the division below never meets zero
    // pixels.
    const QRect pikselit = QRectF(QRectF(alue).topLeft() * kuva.devicePixelRatio(), QSizeF(alue.size()) * kuva.devicePixelRatio()).toRect() & kuva.rect();
    if (pikselit.isEmpty()) {
        return Qt::white;
    }
    double summa = 0;
    for (int y = pikselit.top(); y <= pikselit.bottom(); ++y) {
        for (int x = pikselit.left(); x <= pikselit.right(); ++x) {
            summa += kuva.pixelColor(x, y).lightnessF();
        }
    }
    // A mean of exactly 0.5 gives white. Converting the width to double first keeps the product
    // out of int arithmetic.
    return summa / (double(pikselit.width()) * pikselit.height()) > 0.5 ? Qt::black : Qt::white;
}

// Escape, and the desktop's close-window keys (Ctrl+W).
bool sulkeva(const QKeyEvent *event)
{
    // Escape counts only without modifiers. The last test accepts Ctrl+W even where the platform's
    // own close binding is another key.
    return (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) || event->matches(QKeySequence::Close)
        || QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_W);
}
} // namespace

// The application object is read only during construction; the picture and the address are kept as
// members, so later painting and clicks don't need it.
aboutikkuna::aboutikkuna(const App &app, const QImage &AboutKuva, QWidget *parent)
    : platform::Window(parent)
    , m_kuva(AboutKuva)
    , m_kotisivu(app.ohjelmanKotisivu)
{
    setWindowTitle(text::t(u"globaalitTermit.Tietoja"));
    // A modal dialog without close, maximise or full-screen buttons: a click closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);

    StaticText1 = new QLabel(versioteksti(), content());
    StaticText1->setObjectName(u"StaticText1"_s);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    StaticText1->setFont(platform::painting::pixelFont(QString(), 10));

    StaticText2 = new QLabel(App::gOmaParsiPaivaEpaonnistui() ? text::t(u"globaalitTermit.Aseta_Jarjestelmasaadot") : QString(), content());
    StaticText2->setObjectName(u"StaticText2"_s);
    StaticText2->setTextFormat(Qt::PlainText);
    StaticText2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText2->setWordWrap(true);
    StaticText2->setStyleSheet(u"color: black; background: transparent;"_s);
    StaticText2->setVisible(false);

    // An invisible click area over the picture.
    Canvas1 = new QWidget(content());
    Canvas1->setObjectName(u"Canvas1"_s);
    Canvas1->setAttribute(Qt::WA_TranslucentBackground);
    Canvas1->setCursor(Qt::PointingHandCursor);
    Canvas1->setToolTip(m_kotisivu.toDisplayString());
    Canvas1->installEventFilter(this);

    setDesignSize(QSize(310, 374));
    place(StaticText1, QRect(8, 5, 294, 14));
    place(StaticText2, QRect(8, 20, 294, 29));
    place(Canvas1, QRect(30, 304, 250, 30));
    // The colour depends on the label's geometry, so this follows the placing. Label and picture
    // share the content's origin, which lets the geometry be used directly as a picture area.
    QPalette paletti = StaticText1->palette();
    paletti.setColor(QPalette::WindowText, tekstinVari(m_kuva, StaticText1->geometry()));
    StaticText1->setPalette(paletti);
    setFixedSize(size());
    content()->installEventFilter(this);
}

aboutikkuna::~aboutikkuna() = default;

QString aboutikkuna::versioteksti()
{
    const QString pitka = u"%1.%2"_s.arg(ORVELIA_VERSION_MAJOR).arg(ORVELIA_VERSION_MINOR);
    const QString numerot
        = u"%1.%2.%3.%4.%5"_s.arg(ORVELIA_VERSION_MAJOR).arg(ORVELIA_VERSION_MINOR).arg(ORVELIA_VERSION_PATCH).arg(vaihekoodi).arg(kehitysversio);
    return u"Orvelia "_s + pitka + u" ("_s + numerot + u')';
}

void aboutikkuna::keyPressEvent(QKeyEvent *event)
{
    if (sulkeva(event)) {
        close();
        return;
    }
    platform::Window::keyPressEvent(event);
}

bool aboutikkuna::eventFilter(QObject *watched, QEvent *event)
{
    // Qt allows a painter on a widget only while that widget handles its paint event, hence the
    // drawing here.
    if (event->type() == QEvent::Paint && watched == content()) {
        QPainter p(content());
        if (m_kuva.isNull()) {
            // Without the picture, a dark backdrop keeps the white version text readable.
            p.fillRect(content()->rect(), QColor(40, 60, 90));
        } else {
            // The logical size keeps a high-resolution picture in scale: 620 × 748 pixels at a
            // ratio of 2 cover 310 × 374.
            p.drawImage(QRectF(QPointF(0, 0), m_kuva.deviceIndependentSize()), m_kuva);
        }
        // False lets the content's own paint handling continue after the picture.
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Returning true ends the press here; passed on, it could reach the content beneath and
        // close the window as well.
        if (watched == Canvas1) {
            platform::launch::openUrl(m_kotisivu);
            return true;
        }
        if (watched == content()) {
            close();
            return true;
        }
    }
    return platform::Window::eventFilter(watched, event);
}

#include "moc_aboutikkuna.cpp"
