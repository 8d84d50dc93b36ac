/*
 * Edits one calendar day at a time: a message on the first page and a list of timed events on the
 * second. lataaPaiva() copies the day's stored record into the widgets and into m_pohja, the base
 * for later merging. Event fields reach the list through listalle(), and list and message reach
 * the store through tallennaPaiva(), which joins them with what others wrote meanwhile.
 * kenttiaMuutettuMuttaEiSiirretty marks field edits not yet in the list, tapahtumaaOnMuutettu a
 * day worth storing. The shown day must be stored before another is loaded, since loading
 * overwrites the widgets.
 */
#include "tapahtumalisays.h"

#include "almanac/viikkokalenteri.h"
#include "canvases/siirratapahtumaikkuna.h"
#include "canvases/varikangas.h"
#include "platform/clearbutton.h"
#include "platform/colortext.h"
#include "platform/columnshares.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/folders.h"
#include "platform/listrows.h"
#include "platform/numberfield.h"
#include "platform/spelling.h"
#include "platform/unfocusedselection.h"
#include "state/app.h"
#include "state/viikkokalenterimoduuli.h"
#include "store/merkintavarit.h"
#include "store/tunniste.h"
#include "tapahtumalisays_p.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/keskitaikkuna.h"
#include "ui/littlearrows.h"
#include "ui/menubar12.h"
#include "ui/paper.h"
#include "ui/pictures.h"
#include "ui/tallentamatonteksti.h"
#include "varoitus.h"
#include "varoitus2.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using platform::Anchor;
using platform::Anchors;
using namespace tapahtumarivit;

namespace
{

constexpr Anchors L = Anchors(Anchor::Left);
constexpr Anchors T = Anchors(Anchor::Top);
constexpr Anchors R = Anchors(Anchor::Right);
constexpr Anchors B = Anchors(Anchor::Bottom);

// The page panel starts this far down the window; page controls are given in window coordinates.
constexpr int sivujenYla = 59;

// The duration a new window proposes: an hour.
constexpr QStringView oletusKestoTunnit = u"1";
// Kept as text, since both values go straight into the duration fields; the minutes have two
// digits like the "00" of the start time.
constexpr QStringView oletusKestoMinuutit = u"00";

// Holds the one open window. The reference lets instanssi() fill the pointer and closed() empty
// it, and QPointer turns null by itself if the window is deleted, so a test of it stays valid.
QPointer<tapahtumalisays> &nykyinen()
{
    static QPointer<tapahtumalisays> ikkuna;
    return ikkuna;
}

// Pads with a leading zero to two characters: 7 gives "07" and 12 gives "12". A longer number is
// left whole, as rightJustified() does not cut by default.
QString kaksiNumeroa(int luku)
{
    return QString::number(luku).rightJustified(2, u'0');
}

// DD.MM.YYYY, the form of the window's date field.
QString kenttaPaiva(const platform::Date &paiva)
{
    // The fifth of March 2024 gives "05.03.2024". The year is filled to four digits, so the parts
    // keep their places when the text is split at the dots.
    return kaksiNumeroa(paiva.day()) + u'.' + kaksiNumeroa(paiva.month()) + u'.' + QString::number(paiva.year()).rightJustified(4, u'0');
}

// A field for digits alone. The parent may be null: sivulle() then gives the field its page, and
// with it an owner.
QLineEdit *numerokentta(const QString &teksti, int numeroita, QWidget *parent)
{
    auto *kentta = new QLineEdit(teksti, parent);
    kentta->setFont(ikkunafontit::jarjestelma(12));
    // With numeroita 2 the pattern is \d{0,2}. The zero lets the field be emptied, which both the
    // user and TyhjennaKentat() do. The validator is a child of the field and is deleted with it.
    kentta->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(numeroita)), kentta));
    platform::numberfield::take(kentta, numeroita);
    return kentta;
}

// An empty ohje leaves the button without a tooltip. As with the fields, a null parent is filled
// in by sivulle().
QPushButton *pieniPainike(const QString &teksti, const QString &ohje, QWidget *parent)
{
    auto *nappi = new QPushButton(teksti, parent);
    nappi->setFont(ikkunafontit::pieniJarjestelma());
    nappi->setAutoDefault(false);
    if (!ohje.isEmpty()) {
        nappi->setToolTip(ohje);
    }
    return nappi;
}

QLabel *nimio(const QString &teksti, const QFont &fontti, QWidget *parent)
{
    auto *label = new QLabel(teksti, parent);
    label->setFont(fontti);
    // Plain text keeps Qt from reading markup in a caption, which matters for the one that
    // contains the extra calendar's name.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame *erotin(bool vaaka, QWidget *parent)
{
    auto *viiva = new QFrame(parent);
    viiva->setFrameShape(vaaka ? QFrame::HLine : QFrame::VLine);
    viiva->setFrameShadow(QFrame::Sunken);
    return viiva;
}

} // namespace

// Toolbar buttons and the colour swatch ---------------------------------------------------

namespace tapahtumalisays_p
{

// One toolbar button, known by its index: 0 and 1 choose a page, 2 and 3 lead to deletions, 4 and
// 5 go a day back or on. The index also picks the icon and the tooltip, so it has to stay within 0
// to 5.
Painikekangas::Painikekangas(tapahtumalisays *ikkuna, int index, QWidget *parent)
    : QWidget(parent)
    , m_ikkuna(ikkuna)
    , m_index(index)
{
    // Qt gives the button no focus by click or Tab, so it has no place among the fields in the tab
    // order.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

Painikekangas::~Painikekangas() = default;

// Paints the icon first and the frames over it, the green one last, so that the state shows on top
// of the two grey frames.
void Painikekangas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The calendar module's own icon goes first; a null image means that there is none for this
    // button, and the picture named in the built-in table is drawn instead.
    const QImage &ikoni = m_ikkuna->m_app.viikkokalenteri.paivittaiset_toolbar_ikonit[size_t(m_index)];
    if (!ikoni.isNull()) {
        p.drawImage(QPoint(2, 2), ikoni);
    } else {
        p.drawPixmap(QPoint(2, 2), pictures::named(prefs::paivittaisetPainikkeet[size_t(m_index)].kuva));
    }
    const qreal w = width();
    const qreal h = height();
    // The pen is centred on the outline. The grey frame, 2 wide on the widget's edge, therefore
    // shows its inner pixel, while the light one, 3 wide and inset by 1, reaches from 0.5 outside
    // the edge to 2.5 inside it.
    const auto kehys = [&](const QColor &vari, qreal kyna, const QRectF &alue) {
        p.setPen(QPen(vari, kyna));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(alue, 5, 5);
    };
    const QRectF sisa(1, 1, w - 2, h - 2);
    kehys(QColor(0xEE, 0xEE, 0xEE), 3, sisa);
    kehys(QColor(0x88, 0x88, 0x88), 2, QRectF(0, 0, w, h));
    // The page buttons are green while their page is open. The panel has no pages 2 to 5, so those
    // buttons turn green just while PainikekangasMouseDown holds their index.
    if (m_ikkuna->PagePanel1->currentIndex() == m_index || m_ikkuna->PainikekangasMouseDown == m_index) {
        kehys(QColor(0x00, 0xFF, 0x00), 3, sisa);
    }
}

void Painikekangas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_ikkuna->Painikekangas_MouseDown(m_index);
    }
    // Accepted for other mouse buttons too, so that the press does not go on to the window behind.
    event->accept();
}

void Painikekangas::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed, also when the pointer has left it by
    // then, so m_index is the button the user pressed. The work is done here and not on the press.
    if (event->button() == Qt::LeftButton) {
        m_ikkuna->Painikekangas_MouseUp(m_index);
    }
    event->accept();
}

Varikangas::Varikangas(tapahtumalisays *ikkuna, QWidget *parent)
    : QWidget(parent)
    , m_ikkuna(ikkuna)
{
    setFocusPolicy(Qt::NoFocus);
    kaytaLiittymaa();
}

Varikangas::~Varikangas() = default;

QString Varikangas::luettavaNimi() const
{
    return text::t(u"globaalitTermit.Vari");
}

// Describes the colour as it is painted: with none chosen, that is white, as vari() returns it.
QString Varikangas::luettavaKuvaus() const
{
    return varikangas::variTekstina(vari());
}

// Goes through the text form because the window may hold the colour as a QColor or as text. White
// stands both for no colour and for a text that cannot be read as one.
QColor Varikangas::vari() const
{
    const QString teksti = m_ikkuna->variTekstina();
    return teksti.isEmpty() ? QColor(255, 255, 255) : platform::colorFromText(teksti).value_or(QColor(255, 255, 255));
}

void Varikangas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), vari());
    p.setPen(QPen(Qt::black, 1));
    // A pen 1 wide draws the right and bottom lines one pixel past the rectangle's size. Made one
    // smaller, the frame of the 15 pixel swatch falls on pixels 0 and 14 and stays inside it.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    ilmoitaMuutoksesta(this);
}

void Varikangas::mousePressEvent(QMouseEvent *event)
{
    // The press is taken so that it does not reach the page; the colour choice starts on the
    // release.
    event->accept();
}

void Varikangas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The position is relative to the swatch and may lie outside it when the pointer was
        // dragged away; Varikangas_MouseUp() checks that.
        m_ikkuna->Varikangas_MouseUp(int(event->position().x()), int(event->position().y()));
    }
    event->accept();
}

} // namespace tapahtumalisays_p

// Finding and opening the window ---------------------------------------------------------

tapahtumalisays *tapahtumalisays::avoin()
{
    // Null until instanssi() has built a window, and again once closed() has run.
    return nykyinen();
}

// Points the window at a place clicked elsewhere. With two texts in alku it chooses the row whose
// first two cells match them; without them, or when the list is empty, it writes the hour for a
// new event. A filled list without a match is left as it is.
void tapahtumalisays::osoitaTunti(qint64 tunti, const std::optional<QStringList> &alku)
{
    const auto kirjoitaTunti = [this, tunti] {
        // A negative hour means that none was given, and the field keeps its text.
        if (tunti >= 0) {
            klotunnitkentta[0]->setText(QString::number(tunti));
        }
    };
    if (alku && alku->size() == 2) {
        QTreeWidget *lista = LBtapahtumat;
        if (lista->topLevelItemCount() > 0) {
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                QTreeWidgetItem *rivi = lista->topLevelItem(i);
                if (rivi->text(0) == alku->at(0) && rivi->text(1) == alku->at(1)) {
                    // In single selection this also selects the row, so LBtapahtumat_Change()
                    // fills the fields from it. The loop stops at the first match when two events
                    // read alike.
                    lista->setCurrentItem(rivi);
                    break;
                }
            }
        } else {
            kirjoitaTunti();
        }
    } else {
        // A new event may be typed at the clicked hour.
        kirjoitaTunti();
    }
}

// Builds the window on the first call and returns the same one until it closes. asetaAvoin() is
// told of it here and given null in closed(), so the two records of the open window change
// together.
tapahtumalisays *tapahtumalisays::instanssi(App &app)
{
    QPointer<tapahtumalisays> &olemassa = nykyinen();
    if (!olemassa) {
        olemassa = new tapahtumalisays(app);
        asetaAvoin(olemassa);
    }
    return olemassa;
}

namespace
{
// Shown, in front and active; a minimised window comes back as it was before.
void tuoEsiin(QWidget *ikkuna)
{
    ikkuna->setWindowState(ikkuna->windowState() & ~Qt::WindowMinimized);
    ikkuna->show();
    ikkuna->raise();
    ikkuna->activateWindow();
}
} // namespace

// Opens the window for a day in order to add to it. The date is read first, so an unreadable text
// opens nothing and leaves an open window untouched.
void tapahtumalisays::lisaaPaivaTapahtuma(App &app, const QString &paivaTeksti, int sivu)
{
    const std::optional<platform::Date> paiva = platform::parseDate(paivaTeksti);
    if (!paiva) {
        return;
    }
    // Asked before instanssi(), after which a window exists in either case. A window just built
    // shows no day yet and has nothing to store.
    const bool oliAuki = avoin() != nullptr;
    tapahtumalisays *ikkuna = instanssi(app);
    // The day shown before is stored first, so that a message typed there is not lost.
    if (oliAuki && !ikkuna->paivaVoiVaihtua()) {
        tuoEsiin(ikkuna);
        return;
    }
    ikkuna->lataaPaiva(paivaTeksti, *paiva);
    // Page 1 is the event page. Other values leave the page as it stands, which in a new window is
    // the message page.
    if (sivu == 1) {
        ikkuna->PagePanel1->setCurrentIndex(1);
    }
    tuoEsiin(ikkuna);
}

// Shows a day for correction. It works like lisaaPaivaTapahtuma() but keeps whichever page is
// open, and when the old day cannot be stored it likewise brings the window forward still showing
// that day.
void tapahtumalisays::korjaaPaivaTapahtuma(App &app, const QString &paivaTeksti)
{
    const std::optional<platform::Date> paiva = platform::parseDate(paivaTeksti);
    if (!paiva) {
        return;
    }
    const bool oliAuki = avoin() != nullptr;
    tapahtumalisays *ikkuna = instanssi(app);
    if (oliAuki && !ikkuna->paivaVoiVaihtua()) {
        tuoEsiin(ikkuna);
        return;
    }
    ikkuna->lataaPaiva(paivaTeksti, *paiva);
    tuoEsiin(ikkuna);
}

// Building -------------------------------------------------------------------------------

tapahtumalisays::tapahtumalisays(App &app)
    : m_app(app)
{
    // [*] is where Qt puts the mark of unsaved changes once setWindowModified(true) is called, so
    // asetaOtsikko() has to keep it in the title too.
    setWindowTitle(text::t(u"globaalitTermit.Paivittaismerkinnat") + u"[*]"_s);
    // Close and minimise buttons, no zoom.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    liitaValikot();
    content()->setMinimumSize(563, 396);
    setDesignSize(QSize(563, 396));
    setMaximumSize(32000, 32000);
    rakennaOhjaimet();
    // Comes after the building, since Qt can order two controls for Tab only when both exist in
    // the same window.
    asetaJarjestys();
    // The fields act as the focus leaves them, also for a click elsewhere on the page.
    platform::clickTakesFocus(content());
    // The signal also comes from this window's own writes; naytaTallennettu() tells those apart by
    // m_omaKirjoitus.
    connect(&m_app.tapahtumavarasto, &store::Tapahtumavarasto::muuttui, this, &tapahtumalisays::naytaTallennettu);
}

tapahtumalisays::~tapahtumalisays() = default;

// Moves a control to a page and places it there. Rectangles are written in window coordinates, so
// the panel's offset is taken off: a control at y 69 lands at 69 - 59 = 10 on its page.
void tapahtumalisays::sivulle(QWidget *ohjain, int sivu, const QRect &paikka, Anchors ankkurit)
{
    ohjain->setParent(m_sivut[size_t(sivu)]);
    place(ohjain, paikka.translated(0, -sivujenYla), ankkurit);
}

// The order matters at both ends. The pages come first because sivulle() needs them as parents,
// and connecting and naming come last because they use the controls that the other steps create.
void tapahtumalisays::rakennaOhjaimet()
{
    rakennaSivut();
    rakennaAikaJaMuistutus();
    rakennaTapahtumalista();
    rakennaKestoJaKuvaus();
    rakennaNuolet();
    rakennaSiirtoJaVarit();
    rakennaPysakoidyt();
    rakennaYlarivi();
    yhdistaKentat();
    nimeaOhjaimet();
}

// The two pages and the message field of the first.
void tapahtumalisays::rakennaSivut()
{
    QWidget *ikkuna = content();

    PagePanel1 = new QStackedWidget(ikkuna);
    for (QWidget *&sivu : m_sivut) {
        sivu = new QWidget(PagePanel1);
        PagePanel1->addWidget(sivu);
    }
    place(PagePanel1, QRect(0, 59, 563, 337), L | T | R | B);
    PagePanel1->setCurrentIndex(0);
    // Connected after the pages are in: adding the first page already signals a change, and
    // PagePanel1_Change() repaints toolbar buttons that do not exist yet.
    connect(PagePanel1, &QStackedWidget::currentChanged, this, &tapahtumalisays::PagePanel1_Change);

    viestikentta = new QPlainTextEdit;
    platform::spelling::enable(viestikentta);
    platform::hideSelectionWhileUnfocused(viestikentta);
    viestikentta->setFont(ikkunafontit::jarjestelma(12));
    platform::tabMovesFocus(viestikentta);
    viestikentta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viestikentta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sivulle(viestikentta, 0, QRect(23, 69, 523, 307), L | T | R | B);
    connect(viestikentta, &QPlainTextEdit::textChanged, this, [this] {
        // Text set by code raises the flag as well, so loading another day does it. The flag
        // therefore means that storing is worth a try; tallennaPaiva() compares the day with the
        // store and writes nothing when they agree.
        tapahtumaaOnMuutettu = true;
    });
}

// The event page's time, text and reminder fields.
void tapahtumalisays::rakennaAikaJaMuistutus()
{
    // In both pairs of time fields index 0 is the start of the event and index 1 its duration.
    klotunnitkentta[0] = numerokentta(u"12"_s, 2, nullptr);
    sivulle(klotunnitkentta[0], 1, QRect(23, 69, 30, 22), L | T);
    klominuutitkentta[0] = numerokentta(u"00"_s, 2, nullptr);
    sivulle(klominuutitkentta[0], 1, QRect(77, 69, 31, 22), L | T);

    tapahtumakentta = new QLineEdit(text::t(u"globaalitTermit.Tapaaminen"));
    tapahtumakentta->setFont(ikkunafontit::jarjestelma(12));
    sivulle(tapahtumakentta, 1, QRect(138, 68, 408, 22), L | T | R);

    PushButton1 = pieniPainike(text::t(u"globaalitTermit.Paivita"), text::t(u"globaalitTermit.Siirra_paivitetyt_tiedot"), nullptr);
    // The buttons that work on a chosen row start dimmed; LBtapahtumat_Change() enables them when
    // there is one.
    PushButton1->setEnabled(false);
    sivulle(PushButton1, 1, QRect(436, 149, 110, 19), T | R);
    PushButton2 = pieniPainike(text::t(u"globaalitTermit.Tyhjenna_2"), text::t(u"globaalitTermit.Tyhjenna_kentat"), nullptr);
    sivulle(PushButton2, 1, QRect(436, 120, 110, 19), T | R);

    CBmuistutus = new QCheckBox(text::t(u"globaalitTermit.Muistutus"));
    CBmuistutus->setFont(ikkunafontit::jarjestelma(12));
    sivulle(CBmuistutus, 1, QRect(23, 164, 85, 20), L | T);
    CBaani = new QCheckBox(text::t(u"globaalitTermit.Myos_aanella"));
    CBaani->setFont(ikkunafontit::jarjestelma(12));
    CBaani->setEnabled(false);
    sivulle(CBaani, 1, QRect(23, 183, 114, 20), L | T);
    // Hidden but still in use: listalle() writes its state to the row, listaltaKentille() reads it
    // back, and unticking the reminder unticks it.
    CBaani->hide();

    // Up to four digits, so at most 9999 minutes. It stays dimmed until the reminder box is
    // ticked.
    muistukentta = numerokentta(u"15"_s, 4, nullptr);
    muistukentta->setAlignment(Qt::AlignRight);
    muistukentta->setEnabled(false);
    sivulle(muistukentta, 1, QRect(109, 163, 35, 21), L | T);
    StaticText2 = nimio(text::t(u"globaalitTermit.min_ennen"), ikkunafontit::jarjestelma(12), nullptr);
    // Wide enough for the lead after the start too, short of the description field.
    sivulle(StaticText2, 1, QRect(147, 164, 78, 20), L | T);

    Separator1 = erotin(true, nullptr);
    sivulle(Separator1, 1, QRect(23, 238, 513, 4), L | R | B);
}

// The day's event list with its captions and delete button.
void tapahtumalisays::rakennaTapahtumalista()
{
    // The rows are the window's working copy of the day. Every cell of an event is kept here as
    // text, those of no width too, and rivit() reads them back for storing.
    LBtapahtumat = new QTreeWidget;
    LBtapahtumat->setFont(ikkunafontit::jarjestelma(10));
    LBtapahtumat->setColumnCount(Sarakkeita);
    LBtapahtumat->setHeaderHidden(true);
    LBtapahtumat->setRootIsDecorated(false);
    LBtapahtumat->setSelectionMode(QAbstractItemView::SingleSelection);
    LBtapahtumat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LBtapahtumat->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LBtapahtumat->setDragEnabled(false);
    LBtapahtumat->header()->setSectionResizeMode(QHeaderView::Fixed);
    sivulle(LBtapahtumat, 1, QRect(23, 262, 406, 84), L | R | B);
    // The time keeps its 70 pixels and the event takes the rest of the width the list grows to,
    // so that a chosen row is highlighted from edge to edge; the other cells stay hidden.
    new platform::ColumnShares(LBtapahtumat, u"70,*,0,0,0,0,0,0,0"_s);
    connect(LBtapahtumat, &QTreeWidget::itemSelectionChanged, this, &tapahtumalisays::LBtapahtumat_Change);
    platform::tabStopOnlyWithRows(LBtapahtumat);
    // An item view gets its mouse events through the viewport, so the filter that notices a click
    // below the rows has to sit there and not on the list.
    LBtapahtumat->viewport()->installEventFilter(this);

    PushButton4 = pieniPainike(text::t(u"globaalitTermit.Poista"), text::t(u"globaalitTermit.Poista_listalta_aktivoit"), nullptr);
    PushButton4->setEnabled(false);
    sivulle(PushButton4, 1, QRect(436, 322, 110, 19), R | B);
    StaticText3 = nimio(text::t(u"globaalitTermit.Aika"), ikkunafontit::jarjestelma(10), nullptr);
    sivulle(StaticText3, 1, QRect(29, 245, 42, 14), L | B);
    StaticText4 = nimio(text::t(u"globaalitTermit.Tapahtuma"), ikkunafontit::jarjestelma(10), nullptr);
    sivulle(StaticText4, 1, QRect(96, 245, 73, 14), L | B);
    StaticText6 = nimio(text::t(u"globaalitTermit.Kestoaika"), ikkunafontit::jarjestelma(13), nullptr);
    sivulle(StaticText6, 1, QRect(23, 128, 80, 20), L | T);
}

// The duration fields, the list's buttons and the description field.
void tapahtumalisays::rakennaKestoJaKuvaus()
{
    klotunnitkentta[1] = numerokentta(oletusKestoTunnit.toString(), 2, nullptr);
    sivulle(klotunnitkentta[1], 1, QRect(96, 127, 30, 22), L | T);
    klominuutitkentta[1] = numerokentta(oletusKestoMinuutit.toString(), 2, nullptr);
    sivulle(klominuutitkentta[1], 1, QRect(150, 127, 31, 22), L | T);

    // Never shown: it carries the identifier of the event in the fields from listaltaKentille() to
    // listalle(). Empty means that the fields stand for a new event.
    UIDnumero = nimio(QString(), ikkunafontit::jarjestelma(10), nullptr);
    sivulle(UIDnumero, 1, QRect(138, 177, 200, 20), L | T);
    UIDnumero->hide();

    PushButton9 = pieniPainike(text::t(u"globaalitTermit.Uusi_tieto"), text::t(u"globaalitTermit.Siirra_tieto_kentilta_li"), nullptr);
    sivulle(PushButton9, 1, QRect(436, 178, 110, 19), T | R);
    PushButton10 = pieniPainike(text::t(u"globaalitTermit.Monista_2"), text::t(u"globaalitTermit.Monista_aktivoitu_tapaht"), nullptr);
    PushButton10->setEnabled(false);
    sivulle(PushButton10, 1, QRect(436, 262, 110, 19), R | B);
    PushButton11 = pieniPainike(text::t(u"globaalitTermit.Siirra_paivaan"), text::t(u"globaalitTermit.Siirra_tapahtuma_toiseen"), nullptr);
    PushButton11->setEnabled(false);
    sivulle(PushButton11, 1, QRect(436, 293, 110, 19), R | B);

    tapahtumakuvauskentta = new QPlainTextEdit;
    platform::spelling::enable(tapahtumakuvauskentta);
    platform::hideSelectionWhileUnfocused(tapahtumakuvauskentta);
    tapahtumakuvauskentta->setFont(ikkunafontit::jarjestelma());
    platform::tabMovesFocus(tapahtumakuvauskentta);
    tapahtumakuvauskentta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tapahtumakuvauskentta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sivulle(tapahtumakuvauskentta, 1, QRect(228, 120, 195, 80), L | T | R | B);
    StaticText7 = nimio(text::t(u"globaalitTermit.Kuvaus_selitys"), ikkunafontit::jarjestelma(13), nullptr);
    sivulle(StaticText7, 1, QRect(228, 97, 195, 20), L | T);
}

// The little arrows beside the start and duration fields.
void tapahtumalisays::rakennaNuolet()
{
    constexpr std::array<QRect, 2> tuntiNuolet = {QRect(52, 68, 13, 23), QRect(125, 126, 13, 23)};
    constexpr std::array<QRect, 2> minuuttiNuolet = {QRect(106, 68, 13, 23), QRect(179, 126, 13, 23)};
    for (int i = 0; i < 2; ++i) {
        LittleArrows1[size_t(i)] = new LittleArrows;
        sivulle(LittleArrows1[size_t(i)], 1, tuntiNuolet[size_t(i)], L | T);
        connect(LittleArrows1[size_t(i)], &LittleArrows::Up, this, [this, i] {
            LittleArrows1_Step(i, true);
        });
        connect(LittleArrows1[size_t(i)], &LittleArrows::Down, this, [this, i] {
            LittleArrows1_Step(i, false);
        });
        LittleArrows2[size_t(i)] = new LittleArrows;
        sivulle(LittleArrows2[size_t(i)], 1, minuuttiNuolet[size_t(i)], L | T);
        // The minute arrows pass the modifier keys on, as Shift changes the length of their step;
        // the hour arrows have one step and need none.
        connect(LittleArrows2[size_t(i)], &LittleArrows::Up, this, [this, i](Qt::KeyboardModifiers nappaimet) {
            LittleArrows2_Step(i, true, nappaimet);
        });
        connect(LittleArrows2[size_t(i)], &LittleArrows::Down, this, [this, i](Qt::KeyboardModifiers nappaimet) {
            LittleArrows2_Step(i, false, nappaimet);
        });
    }
}

// The extra calendar's reasons and the colour fields.
void tapahtumalisays::rakennaSiirtoJaVarit()
{
    PopupMenu1 = new QComboBox;
    PopupMenu1->setFont(ikkunafontit::pieniJarjestelma());
    sivulle(PopupMenu1, 1, QRect(228, 358, 195, 19), L | B);
    // Stays hidden unless asetaSiirtotila() finds both a name and reasons for the extra calendar.
    PopupMenu1->hide();
    // Filled once, as the window is built; the choice is read nowhere.
    PopupMenu1->addItems(m_app.extraKalenterinSyyt);
    ExtraKalenteriOhje = nimio(QString(), ikkunafontit::pieniJarjestelma(), nullptr);
    ExtraKalenteriOhje->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sivulle(ExtraKalenteriOhje, 1, QRect(20, 358, 200, 20), L | B);
    ExtraKalenteriOhje->hide();
    if (!m_app.extraKalenterinNimi.isEmpty()) {
        ExtraKalenteriOhje->setText(
            text::t(u"globaalitTermit.Siirto_kalenteriin") + u" \""_s + m_app.extraKalenterinNimi + u'"' + text::t(u"globaalitTermit.syy") + u' ');
    }

    VariLabel[0] = nimio(text::t(u"globaalitTermit.Vari"), ikkunafontit::jarjestelma(), nullptr);
    sivulle(VariLabel[0], 1, QRect(26, 209, 35, 20), L | B);
    // The member bears the name of its class and hides it here, so the class has to be written
    // with its namespace. The toolbar buttons need the same.
    Varikangas = new tapahtumalisays_p::Varikangas(this, nullptr);
    sivulle(Varikangas, 1, QRect(64, 211, 15, 15), L | B);
    VariLabel[1] = nimio(text::t(u"globaalitTermit.Varin_nimi"), ikkunafontit::jarjestelma(), nullptr);
    sivulle(VariLabel[1], 1, QRect(102, 209, 79, 20), L | B);
    VarinNImiKentta = new QLineEdit;
    VarinNImiKentta->setFont(ikkunafontit::pieniJarjestelma());
    sivulle(VarinNImiKentta, 1, QRect(181, 210, 175, 22), L | R | B);
    VariPoppari = new QComboBox;
    VariPoppari->setFont(ikkunafontit::pieniJarjestelma());
    sivulle(VariPoppari, 1, QRect(382, 209, 164, 19), R | B);
    // activated comes from the user's choice alone, so the many setCurrentIndex(-1) calls are not
    // taken for one. The signal does not carry the keys, so Alt is asked for at that moment.
    connect(VariPoppari, &QComboBox::activated, this, [this] {
        VariPoppari_Change(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));
    });
    LueVaritPoppariin();
}

void tapahtumalisays::rakennaPysakoidyt()
{
    QWidget *ikkuna = content();

    // Parked: outside the content area, never seen, still worked by code.
    StaticText1 = nimio(text::t(u"globaalitTermit.Paiva_15"), ikkunafontit::jarjestelma(12), ikkuna);
    place(StaticText1, QRect(20, -54, 67, 20), L | T);
    PushButton5 = new QPushButton(text::t(u"globaalitTermit.Tallenna"), ikkuna);
    PushButton5->setToolTip(text::t(u"globaalitTermit.Siirra_korjatut_ja_lisat"));
    place(PushButton5, QRect(343, -55, 90, 20), L | T);
    PushButton6 = new QPushButton(text::t(u"globaalitTermit.Sulje"), ikkuna);
    place(PushButton6, QRect(484, -55, 72, 20), L | T);
    PushButton7 = new QPushButton(text::t(u"globaalitTermit.Poista_taman_paivan_merk"), ikkuna);
    place(PushButton7, QRect(567, -55, 227, 20), L | T);
    PushButton8 = new QPushButton(text::t(u"globaalitTermit.Poista_vanhat_merkinnat"), ikkuna);
    place(PushButton8, QRect(653, -86, 182, 20), L | T);
    for (QPushButton *nappi : {PushButton5, PushButton6, PushButton7, PushButton8}) {
        nappi->setFont(ikkunafontit::jarjestelma(13));
        nappi->setAutoDefault(false);
    }
}

// The page buttons, the search field and the warning above the pages.
void tapahtumalisays::rakennaYlarivi()
{
    QWidget *ikkuna = content();

    // Three pairs of buttons, each button 38 wide, with upright lines between the pairs: the
    // second button ends at 71 + 38 = 109, the line stands at 117 and the third begins at 130.
    constexpr std::array<int, 6> painikkeidenVasen = {23, 71, 130, 178, 236, 284};
    for (int i = 0; i < 6; ++i) {
        Painikekangas[size_t(i)] = new tapahtumalisays_p::Painikekangas(this, i, ikkuna);
        place(Painikekangas[size_t(i)], QRect(painikkeidenVasen[size_t(i)], 7, 38, 38), L | T);
    }
    Separator2 = erotin(true, ikkuna);
    place(Separator2, QRect(-3, 55, 570, 4), L | T);
    Separator3 = erotin(false, ikkuna);
    place(Separator3, QRect(117, 7, 4, 38), L | T);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &tapahtumalisays::kentanValinta);
    // Fires once, 100 ms after it is started, and gives the focus to the field of the open page.
    Timer1->start();

    // Outside the visible area, yet the store's key for the day is worked out from its text. It
    // has to be set with every load, or the next store would go to another day.
    pvkentta = new QLineEdit(ikkuna);
    pvkentta->setFont(ikkunafontit::jarjestelma(12));
    pvkentta->setEnabled(false);
    place(pvkentta, QRect(83, -57, 137, 22), L | T);

    Separator4 = erotin(false, ikkuna);
    place(Separator4, QRect(224, 7, 4, 38), L | T);

    NSSearchField1 = new QLineEdit(ikkuna);
    NSSearchField1->setPlaceholderText(text::t(u"globaalitTermit.Hae_paiva"));
    place(NSSearchField1, QRect(-76, -12, 32, 32), L | T);
    NSSearchFieldControlMBS1 = new QLineEdit(ikkuna);
    NSSearchFieldControlMBS1->setPlaceholderText(text::t(u"globaalitTermit.Hae_paiva"));
    platform::clearButtonOnText(NSSearchFieldControlMBS1);
    NSSearchFieldControlMBS1->addAction(QIcon::fromTheme(u"edit-find"_s), QLineEdit::LeadingPosition);
    place(NSSearchFieldControlMBS1, QRect(338, 16, 146, 22), L | T | R);
    // Reports on Return only: a search while typing would jump at every pause.
    connect(NSSearchFieldControlMBS1, &QLineEdit::returnPressed, this, &tapahtumalisays::NSSearchFieldControlMBS1_Action);

    LabelVaroitus = new QLabel(ikkuna);
    QFont varoitusFontti = ikkunafontit::jarjestelma(9);
    varoitusFontti.setBold(true);
    LabelVaroitus->setFont(varoitusFontti);
    QPalette punainen = LabelVaroitus->palette();
    punainen.setColor(QPalette::WindowText, QColor(0x8C, 0x00, 0x00));
    LabelVaroitus->setPalette(punainen);
    place(LabelVaroitus, QRect(338, 39, 222, 18), L | T);
    // Dark red: on a dark desktop the warning stands on paper, and shows only while it warns so
    // that no empty strip is left.
    paper::keepOnPaper(LabelVaroitus);
    LabelVaroitus->hide();
}

// Names the controls after their members, an array's with the index, for the tests to find.
void tapahtumalisays::nimeaOhjaimet()
{
    const std::initializer_list<std::pair<QObject *, QStringView>> ohjaimet = {
        {PagePanel1, u"PagePanel1"},
        {LBtapahtumat, u"LBtapahtumat"},
        {viestikentta, u"viestikentta"},
        {tapahtumakentta, u"tapahtumakentta"},
        {PushButton1, u"PushButton1"},
        {PushButton2, u"PushButton2"},
        {CBmuistutus, u"CBmuistutus"},
        {CBaani, u"CBaani"},
        {muistukentta, u"muistukentta"},
        {StaticText2, u"StaticText2"},
        {PushButton4, u"PushButton4"},
        {UIDnumero, u"UIDnumero"},
        {PushButton9, u"PushButton9"},
        {PushButton10, u"PushButton10"},
        {PushButton11, u"PushButton11"},
        {tapahtumakuvauskentta, u"tapahtumakuvauskentta"},
        {PopupMenu1, u"PopupMenu1"},
        {ExtraKalenteriOhje, u"ExtraKalenteriOhje"},
        {Varikangas, u"Varikangas"},
        {VarinNImiKentta, u"VarinNImiKentta"},
        {VariPoppari, u"VariPoppari"},
        {StaticText1, u"StaticText1"},
        {PushButton5, u"PushButton5"},
        {PushButton7, u"PushButton7"},
        {PushButton8, u"PushButton8"},
        {Timer1, u"Timer1"},
        {pvkentta, u"pvkentta"},
        {NSSearchFieldControlMBS1, u"NSSearchFieldControlMBS1"},
        {LabelVaroitus, u"LabelVaroitus"},
    };
    for (const auto &[ohjain, nimi] : ohjaimet) {
        ohjain->setObjectName(nimi.toString());
    }
    // The number starts from zero, so the start hour is named klotunnitkentta0 and the duration
    // hour klotunnitkentta1. The parameter is generic because the arrays hold different types of
    // control.
    const auto nimeaSarja = [](const auto &sarja, QStringView nimi) {
        for (size_t i = 0; i < sarja.size(); ++i) {
            sarja[i]->setObjectName(nimi.toString() + QString::number(i));
        }
    };
    nimeaSarja(klotunnitkentta, u"klotunnitkentta");
    nimeaSarja(klominuutitkentta, u"klominuutitkentta");
    nimeaSarja(LittleArrows1, u"LittleArrows1");
    nimeaSarja(LittleArrows2, u"LittleArrows2");
    nimeaSarja(Painikekangas, u"Painikekangas");
}

// Separates the user's edits from texts set by code. The event filter keeps a focus flag for the
// time, reminder and event fields, and a change counts as an edit while the flag of its field is
// up. The colour's name has no flag, since it belongs to the colour library and not to the event.
void tapahtumalisays::yhdistaKentat()
{
    // The fields whose focus decides what counts as the user's edit.
    for (QWidget *kentta : {static_cast<QWidget *>(klotunnitkentta[0]),
             static_cast<QWidget *>(klotunnitkentta[1]),
             static_cast<QWidget *>(klominuutitkentta[0]),
             static_cast<QWidget *>(klominuutitkentta[1]),
             static_cast<QWidget *>(muistukentta),
             static_cast<QWidget *>(tapahtumakentta),
             static_cast<QWidget *>(tapahtumakuvauskentta),
             static_cast<QWidget *>(VarinNImiKentta)}) {
        kentta->installEventFilter(this);
    }
    for (size_t i = 0; i < 2; ++i) {
        connect(klotunnitkentta[i], &QLineEdit::textChanged, this, [this, i] {
            // The flag is read when the signal comes, not when it is connected.
            kenttaMuuttui(klotunfocus[i]);
        });
        connect(klominuutitkentta[i], &QLineEdit::textChanged, this, [this, i] {
            kenttaMuuttui(klominfocus[i]);
        });
    }
    connect(muistukentta, &QLineEdit::textChanged, this, [this] {
        kenttaMuuttui(muistufocus);
    });
    connect(tapahtumakentta, &QLineEdit::textChanged, this, [this] {
        kenttaMuuttui(tapahtumakenfocus);
    });
    // The user's edits count also without the focus (a text dropped from another program, a
    // command of another window), beside every change while a field has it, which takes in the
    // time fields' rewrite as they are left.
    for (QLineEdit *kentta : {klotunnitkentta[0], klotunnitkentta[1], klominuutitkentta[0], klominuutitkentta[1], muistukentta, tapahtumakentta}) {
        // textEdited is not sent for setText(), so filling the fields from a row does not pass
        // this way.
        connect(kentta, &QLineEdit::textEdited, this, [this] {
            kenttaMuuttui(true);
        });
    }
    connect(tapahtumakuvauskentta, &QPlainTextEdit::textChanged, this, [this] {
        // QPlainTextEdit has no signal for the user's edits alone. Filling by code is marked with
        // m_kentatTaytetaan instead, and other changes count as edits.
        kenttaMuuttui(!m_kentatTaytetaan);
    });
    // The colour's name is taken as the field is left; one that comes without the focus (dropped
    // from another program) has no leaving to come, and is taken as it comes.
    connect(VarinNImiKentta, &QLineEdit::textEdited, this, [this] {
        if (!VarinNImiKentta->hasFocus()) {
            // Queued, so the name is read once the event that brought the text has been dealt
            // with.
            QMetaObject::invokeMethod(this, &tapahtumalisays::NimeaVari, Qt::QueuedConnection);
        }
    });
    // toggled also comes when code changes the box, and listaltaKentille() relies on that to set
    // the two controls after it.
    connect(CBmuistutus, &QCheckBox::toggled, this, &tapahtumalisays::CBmuistutus_Action);

    const std::array<std::pair<QPushButton *, void (tapahtumalisays::*)()>, 10> napit = {{
        {PushButton1, &tapahtumalisays::PushButton1_Action},
        {PushButton2, &tapahtumalisays::PushButton2_Action},
        {PushButton4, &tapahtumalisays::PushButton4_Action},
        {PushButton5, &tapahtumalisays::PushButton5_Action},
        {PushButton6, &tapahtumalisays::PushButton6_Action},
        {PushButton7, &tapahtumalisays::PushButton7_Action},
        {PushButton8, &tapahtumalisays::PushButton8_Action},
        {PushButton9, &tapahtumalisays::PushButton9_Action},
        {PushButton10, &tapahtumalisays::PushButton10_Action},
        {PushButton11, &tapahtumalisays::PushButton11_Action},
    }};
    for (const auto &[nappi, toiminto] : napit) {
        connect(nappi, &QPushButton::clicked, this, toiminto);
    }

    // Needs the toolbar buttons, which is one reason why connecting comes after rakennaYlarivi().
    teetyokaluohjeet(m_app.tyokalupainikeohjetekstinakyy);
    // -1 matches no button, so none is painted as pressed.
    PainikekangasMouseDown = -1;
}

void tapahtumalisays::asetaJarjestys()
{
    const std::array<QWidget *, 21> tapahtumasivu = {klotunnitkentta[0],
        klominuutitkentta[0],
        tapahtumakentta,
        PushButton1,
        PushButton2,
        CBmuistutus,
        CBaani,
        muistukentta,
        LBtapahtumat,
        PushButton4,
        klotunnitkentta[1],
        klominuutitkentta[1],
        PushButton9,
        PushButton10,
        PushButton11,
        tapahtumakuvauskentta,
        PopupMenu1,
        VarinNImiKentta,
        VariPoppari,
        NSSearchFieldControlMBS1,
        viestikentta};
    // Links neighbours in the list, each control after the one before it. Tab passes over those
    // that are hidden or dimmed, so one chain serves both pages.
    for (size_t i = 1; i < tapahtumasivu.size(); ++i) {
        setTabOrder(tapahtumasivu[i - 1], tapahtumasivu[i]);
    }
}

void tapahtumalisays::liitaValikot()
{
    // The menu bar is shared by the program's windows, so this one hands over a function that sets
    // the menus to its own needs.
    MenuBar12::shared().liitaIkkuna(this, [this] {
        EnableMenuItems();
    });
}

void tapahtumalisays::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setVisible(MenuBar12::apuikkunoidenPiilotettavat(), false);
    valikot.setVisible(MenuBar12::kalenteriIkkunoidenNaytettavat(), true);
    valikot.setEnabled({u"ArkistoUusi"_s}, false);
}

// Open, activate, close -----------------------------------------------------------------------

void tapahtumalisays::opened()
{
    resizeContent(designSize());
    valitsePaikka();
    asetaSiirtotila();
    // Sent last, when the size, the place and the height of the list are settled.
    Q_EMIT avautui();
}

void tapahtumalisays::valitsePaikka()
{
    // The saved place has the top at index 0 and the left edge at index 1, the order in which
    // closed() writes them. A top below 1, such as the 0 of a place not saved, centres the window.
    if (m_app.tapahtumalisayksenPaikka[0] < 1) {
        keskitaIkkuna(this);
    } else {
        move(int(m_app.tapahtumalisayksenPaikka[1]), int(m_app.tapahtumalisayksenPaikka[0]));
    }
}

void tapahtumalisays::asetaSiirtotila()
{
    if (!m_app.extraKalenterinNimi.isEmpty() && !m_app.extraKalenterinSyyt.isEmpty()) {
        PopupMenu1->show();
        ExtraKalenteriOhje->show();
    } else {
        // Without the extra calendar's row the list grows from 84 to 110 pixels. It then ends at
        // 262 + 110 = 372 and covers the strip from 358 where that row would stand. The offset is
        // taken off by hand, as this does not go through sivulle().
        replace(LBtapahtumat, QRect(23, 262 - sivujenYla, 406, 110));
    }
}

void tapahtumalisays::activated()
{
    // kenttaMuuttui() ignores changes until this is set, so what the fields receive while the
    // window opens is not taken for the user's edit.
    avattukokonaan = true;
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
}

// Returns true to keep the window open. Field edits are dealt with first, as they are not in the
// list and storing the day would not include them.
bool tapahtumalisays::cancelClose()
{
    // Edits still in the event fields are never dropped without a word: the warning asks first.
    if (kenttiaMuutettuMuttaEiSiirretty) {
        varoitus::instanssi(this, m_app);
        return true;
    }
    // The day is stored before the window goes; a change its file did not take goes only when
    // the user says so (the store keeps it until the quit, which cannot write it either). The
    // question says why: the store's own notice would tell the same refusal twice.
    if (!tapahtumaaOnMuutettu) {
        return false;
    }
    // kertoo lives until the end of this if statement. It covers the store call and is gone before
    // the question below is asked.
    if (const store::KutsujaKertoo kertoo = m_app.tapahtumavarasto.kutsujaKertoo(); tallennaPaiva(false)) {
        return false;
    }
    if (!tallentamatonTeksti::suljetaanko(this, platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()))) {
        return true;
    }
    // Closed without it: the close writes nothing more.
    tapahtumaaOnMuutettu = false;
    m_tallentamatta = false;
    return false;
}

void tapahtumalisays::closed()
{
    // A closed window is on its way out: the next opener builds a new one.
    if (nykyinen() == this) {
        nykyinen() = nullptr;
        asetaAvoin(nullptr);
    }
    m_app.tapahtumalisayksenPaikka[0] = normalPos().y();
    m_app.tapahtumalisayksenPaikka[1] = normalPos().x();
    // The flag can still be up after the store in cancelClose(). The day is then compared again,
    // not written if it agrees, and the views are refreshed. This has to come before
    // PaivitaTyopoytakalenteriHeti is read below, as the refresh may set it.
    paivitaTiedot();
    Q_EMIT sulkeutui();
    if (PaivitaTyopoytakalenteriHeti) {
        m_app.PaivitaTyopoydanTaustakalenteriHeti = true;
    }
}

// Loading and storing -----------------------------------------------------------------------

void tapahtumalisays::asetaViesti(const QString &teksti)
{
    // Setting the same text again would move the cursor, drop the undo history and raise
    // tapahtumaaOnMuutettu through textChanged.
    if (viestikentta->toPlainText() != teksti) {
        viestikentta->setPlainText(teksti);
    }
}

void tapahtumalisays::asetaOtsikko(const QString &paivaTeksti)
{
    setWindowTitle(text::t(u"globaalitTermit.Paivittaismerkinnat") + u' ' + paivaTeksti + u"[*]"_s);
}

QString tapahtumalisays::paivaTekstiKentasta() const
{
    // DD.MM.YYYY as the store's look-up reads it.
    return pvkentta->text();
}

// Fills the window from a stored record. The rows are added after those already in the list, so
// the caller clears it first, as both lataaPaiva() and siirtoValmis() do.
void tapahtumalisays::taytaKentatvanhallaTiedolla(const QString &paivaTeksti, const QString &tietue, qint64 kohta)
{
    const std::optional<platform::Date> paiva = platform::parseDate(paivaTeksti);
    if (!paiva) {
        return;
    }
    asetaOtsikko(paivaTeksti);
    pvkentta->setText(kenttaPaiva(*paiva));
    const Paiva luettu = lueTietue(tietue);
    // The day as read. tallennaPaiva() compares the window and the store with it to see which side
    // changed what.
    m_pohja = luettu;
    asetaViesti(luettu.viesti);
    tapahtumavarastonkohta = kohta;
    for (const Rivi &r : luettu.rivit) {
        auto *item = new QTreeWidgetItem(LBtapahtumat);
        for (int sarake = 0; sarake < Sarakkeita; ++sarake) {
            item->setText(sarake, r[size_t(sarake)]);
        }
    }
    // The number to compare with later: PushButton5_Action() sees from it whether rows have been
    // added or removed since the load.
    vanhojaRivejaLBlistalla = LBtapahtumat->topLevelItemCount();
}

// Rebuilds the list and keeps the choice. The row objects are replaced and their order may change,
// so the chosen event is found again by its identifier and not by its row number.
void tapahtumalisays::naytaRivit(const QList<Rivi> &uudet)
{
    const int valittu = valittuRivi();
    const QString tunniste = valittu >= 0 ? rivi(valittu)[TunnisteSarake] : QString();
    {
        // The fields keep what they show while the rows are rebuilt.
        const QSignalBlocker esto(LBtapahtumat);
        LBtapahtumat->clear();
        for (const Rivi &r : uudet) {
            auto *item = new QTreeWidgetItem(LBtapahtumat);
            for (int sarake = 0; sarake < Sarakkeita; ++sarake) {
                item->setText(sarake, r[size_t(sarake)]);
            }
            // The first match alone is chosen, also when the identifier occurs twice. A chosen row
            // without an identifier cannot be found again and loses its choice.
            if (!tunniste.isEmpty() && store::samaTunniste(r[TunnisteSarake], tunniste) && LBtapahtumat->selectedItems().isEmpty()) {
                item->setSelected(true);
            }
        }
    }
    vanhojaRivejaLBlistalla = LBtapahtumat->topLevelItemCount();
    // The signals were blocked above, so the loss of the choice is reported by hand: the fields
    // are emptied and the row buttons dimmed.
    if (valittu >= 0 && valittuRivi() < 0) {
        LBtapahtumat_Change();
    }
}

// Brings in a change that another window or program made to the shown day. It acts just when this
// window has nothing of its own to lose; otherwise the two are joined at the next store.
void tapahtumalisays::naytaTallennettu()
{
    // The window's own write shows as it goes on; a day the store took but did not write holds
    // the user's change.
    if (m_omaKirjoitus > 0 || m_tallentamatta) {
        return;
    }
    const std::optional<quint32> numero = store::avainLukuna(paivaAvainKentasta(pvkentta->text()));
    if (!numero) {
        return;
    }
    const Paiva nyt = lueTietue(m_app.tapahtumavarasto.tietue(*numero));
    // Compares the rows alone, by giving both days an empty message.
    const auto samatRivit = [](const QList<Rivi> &a, const QList<Rivi> &b) {
        return samaPaiva(Paiva {QString(), a}, Paiva {QString(), b});
    };
    // A window holding words of the user's keeps showing the day as it read it: its store merges.
    if (kenttiaMuutettuMuttaEiSiirretty || viestikentta->toPlainText() != m_pohja.viesti || !samatRivit(rivit(), m_pohja.rivit)) {
        return;
    }
    // Both marks are put back at the end, because filling the widgets below raises them through
    // the same signals as typing does.
    const bool muutettu = tapahtumaaOnMuutettu;
    const bool merkitty = isWindowModified();
    if (!samatRivit(nyt.rivit, m_pohja.rivit)) {
        m_pohja.rivit = nyt.rivit;
        const int valittu = valittuRivi();
        const Rivi ennen = valittu >= 0 ? rivi(valittu) : Rivi {};
        naytaRivit(nyt.rivit);
        // The chosen event's fields show it as stored, as a choice of its row shows it.
        if (valittuRivi() >= 0 && rivi(valittuRivi()) != ennen) {
            LBtapahtumat_Change();
        }
        // There were no field edits, as tested above. Refilling a field that has the focus would
        // still have counted as one.
        kenttiaMuutettuMuttaEiSiirretty = false;
    }
    if (nyt.viesti != m_pohja.viesti) {
        m_pohja.viesti = nyt.viesti;
        asetaViesti(nyt.viesti);
    }
    // What the store holds is no change of the window's.
    tapahtumaaOnMuutettu = muutettu;
    setWindowModified(merkitty);
}

// Shows another day and overwrites the message and the list without asking, so the callers first
// let paivaVoiVaihtua() store the old day when the window was already open.
void tapahtumalisays::lataaPaiva(const QString &paivaTeksti, const platform::Date &paiva)
{
    // If a row was chosen, clearing the list also empties the event fields through the selection
    // signal.
    LBtapahtumat->clear();
    const qint64 kohta = m_app.tapahtumavarasto.mikaTapahtumavarastonKohta(paiva.shortDate());
    // Places are counted from 1; 0 means that the store has no record of the day.
    if (kohta > 0) {
        PushButton5->setText(text::t(u"globaalitTermit.Paivita"));
        paivitettava = true;
        taytaKentatvanhallaTiedolla(paivaTeksti, m_app.tapahtumavarasto.rivi(kohta), kohta);
    } else {
        paivitettava = false;
        tapahtumavarastonkohta = 0;
        // With an empty base, whatever the window gets from now on counts as added by the user
        // when the day is merged.
        m_pohja = {};
        asetaViesti(QString());
        vanhojaRivejaLBlistalla = 0;
    }
    asetaOtsikko(paivaTeksti);
    pvkentta->setText(kenttaPaiva(paiva));
    // Kept beside the text field for the day arrows, the year of a date search and the reload
    // after a move.
    NaytettavaPaiva = paiva;
}

QList<tapahtumalisays::Rivi> tapahtumalisays::rivit() const
{
    QList<Rivi> tulos;
    tulos.reserve(LBtapahtumat->topLevelItemCount());
    for (int i = 0; i < LBtapahtumat->topLevelItemCount(); ++i) {
        tulos.append(rivi(i));
    }
    return tulos;
}

// A row number outside the list gives a row of empty cells, not an error.
tapahtumalisays::Rivi tapahtumalisays::rivi(int index) const
{
    Rivi r;
    if (const QTreeWidgetItem *item = LBtapahtumat->topLevelItem(index)) {
        for (int sarake = 0; sarake < Sarakkeita; ++sarake) {
            r[size_t(sarake)] = item->text(sarake);
        }
    }
    return r;
}

// Returns -1 when no row is chosen. The list allows a single choice, so the first of the selected
// is the only one.
int tapahtumalisays::valittuRivi() const
{
    const QList<QTreeWidgetItem *> valitut = LBtapahtumat->selectedItems();
    return valitut.isEmpty() ? -1 : LBtapahtumat->indexOfTopLevelItem(valitut.first());
}

// Sorts the visible list as a side effect, so row numbers taken before the call may mean other
// rows after it. The namespace in the call below is needed, since the plain name would call this
// method again.
QString tapahtumalisays::keraaTiedotKentiltatekstiksi()
{
    if (LBtapahtumat->topLevelItemCount() > 0) {
        // The list follows the stored order, on screen too.
        LBtapahtumat->sortItems(AikaSarake, Qt::AscendingOrder);
    }
    return tapahtumarivit::keraaTiedotKentiltatekstiksi(pvkentta->text(), viestikentta->toPlainText(), rivit());
}

void tapahtumalisays::etsiKohta()
{
    // Looked up afresh after the store has changed, as records added or removed may shift the
    // place; 0 tells that the day has none.
    tapahtumavarastonkohta = m_app.tapahtumavarasto.mikaTapahtumavarastonKohta(paivaTekstiKentasta());
}

// Stores the day by a merge of three: m_pohja as the window read it, oma as the window has it and
// nyt as the store has it. Afterwards the window shows the result. False means that the write was
// refused and the change is still unsaved; true is also returned when the date field gives no key,
// as there is then nothing to store.
bool tapahtumalisays::tallennaPaiva(bool paivitaNakymat)
{
    if (LBtapahtumat->topLevelItemCount() > 0) {
        LBtapahtumat->sortItems(AikaSarake, Qt::AscendingOrder);
    }
    const QString avain = paivaAvainKentasta(pvkentta->text());
    const std::optional<quint32> numero = store::avainLukuna(avain);
    if (!numero) {
        return true;
    }
    store::Tapahtumavarasto &varasto = m_app.tapahtumavarasto;
    // Read before the counter is raised, so it tells whether this store runs inside another write
    // of the window. Such a store asks no questions and leaves the telling of merged fields to
    // others.
    const bool sisakkainen = m_omaKirjoitus > 0;
    // While the counter is above zero, naytaTallennettu() ignores the store's signal. The old
    // value comes back on every way out of the method.
    const QScopedValueRollback omaKirjoitus(m_omaKirjoitus, m_omaKirjoitus + 1);
    Paiva oma {viestikentta->toPlainText(), rivit()};
    const Paiva nyt = lueTietue(varasto.tietue(*numero));
    // Where the user and another window or program both changed one field since the window read
    // the day, a field that cannot hold both values is asked about first (not again in a store
    // that the question's own event loop sets off); the others keep both, told once it is stored.
    const QString tiedosto = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    QList<::Ristiriita> kysyttavat;
    QList<::Ristiriita> yhdistettavat;
    QList<tapahtumarivit::RistiriitaSolu> toisenOtettavat;
    for (const tapahtumarivit::RistiriitaSolu &r : tapahtumarivit::ristiriidat(m_pohja, oma, nyt)) {
        if (tapahtumarivit::yhdistyy(r.sarake)) {
            yhdistettavat << tapahtumarivit::naytettavaRistiriita(r, oma, nyt);
        } else {
            kysyttavat << tapahtumarivit::naytettavaRistiriita(r, oma, nyt);
            toisenOtettavat << r;
        }
    }
    // True when the user chose the other side's values. In a nested store the question is skipped
    // and the window's own values stand. With nothing to ask, toisenOtettavat is empty, so the
    // answer changes nothing.
    const bool toisenArvot = !sisakkainen && !ristiriidat::tallennetaankoOmat(kysyttavat, tiedosto, this);
    if (toisenArvot) {
        for (const tapahtumarivit::RistiriitaSolu &r : std::as_const(toisenOtettavat)) {
            tapahtumarivit::otaToisen(oma, nyt, r);
        }
    }
    // If the base had events 1 and 2, the user removed 2 and another window added 3, the result
    // has 1 and 3. The base is what tells a removed event from one the window has not seen.
    const Paiva yhdistetty = yhdistaPaiva(m_pohja, oma, nyt);
    // A day that reads as the store has it is not written, so that its record keeps its bytes,
    // those of an entry in a shorter form the store reads among them.
    bool kirjoitettu = true;
    if (!samaPaiva(yhdistetty, nyt)) {
        kirjoitettu = varasto.paivitaTapahtumaRivi(kokoaTietue(avain, yhdistetty.viesti, yhdistetty.rivit));
    } else if (m_tallentamatta) {
        // The store holds the day since the write it refused: only its file lacks it.
        kirjoitettu = varasto.talletaPaivittaisTapahtumat();
    }
    if (kirjoitettu) {
        if (m_tallentamatta) {
            // The mark raised by an earlier refusal goes, unless the event fields still hold edits
            // outside the list.
            setWindowModified(kenttiaMuutettuMuttaEiSiirretty);
        }
    } else {
        // The store or the caller tells why; the window keeps the change and its mark for the
        // close to ask.
        tapahtumaaOnMuutettu = true;
        setWindowModified(true);
    }
    m_tallentamatta = !kirjoitettu;
    etsiKohta();
    const Paiva tallessa = lueTietue(varasto.tietue(*numero));
    // The stored day becomes the new base. With the old one, the changes just written would look
    // like changes made by someone else at the next store.
    m_pohja = tallessa;
    // A day left without contents may have no record any more, and poistaPaivanMerkinnat() then
    // has nothing to delete.
    if (tapahtumavarastonkohta == 0) {
        paivitettava = false;
    } else {
        paivitettava = true;
        PushButton5->setText(text::t(u"globaalitTermit.Paivita"));
    }
    // The window shows what the store holds: the user's edits with what others wrote meanwhile.
    if (tallessa.rivit != rivit()) {
        const int valittu = valittuRivi();
        const Rivi ennen = valittu >= 0 ? rivi(valittu) : Rivi {};
        naytaRivit(tallessa.rivit);
        // The chosen event's fields show it as stored, the other's values taken among them.
        if (valittuRivi() >= 0 && rivi(valittuRivi()) != ennen && !platform::dialogs::unanswered()) {
            LBtapahtumat_Change();
        }
    }
    if (tallessa.viesti != viestikentta->toPlainText()) {
        asetaViesti(tallessa.viesti);
    }
    if (paivitaNakymat) {
        paivitaPikkukalenteri();
    }
    // The outermost store alone tells of fields that kept both values, and only once they are
    // written.
    if (kirjoitettu && !sisakkainen) {
        ristiriidat::kerroYhdistetyt(yhdistettavat, tiedosto, this);
    }
    return kirjoitettu;
}

// True means that nothing is waiting: either the day was not touched or it was stored.
bool tapahtumalisays::paivitaTiedot()
{
    if (!tapahtumaaOnMuutettu) {
        return true;
    }
    // The store's change signal rebuilds the alarms once the record is written.
    return tallennaPaiva(true);
}

// Has to be asked before another day is loaded. On false the window must stay on its day, as the
// widgets hold the one copy of the change that the user can still correct.
bool tapahtumalisays::paivaVoiVaihtua()
{
    // Each step the file refuses says that the day stays open, and only that: the store's notice
    // of the same refusal would say that the change lives only until the quit.
    if (const store::KutsujaKertoo kertoo = m_app.tapahtumavarasto.kutsujaKertoo(); paivitaTiedot()) {
        return true;
    }
    platform::dialogs::tell({.title = u"PaivakirjaIkkuna.kPaivaPysyyAuki",
                                .text = u"PaivakirjaIkkuna.kPaivaPysyyAukiSelitys",
                                .arguments = {QDir::toNativeSeparators(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()))},
                                .icon = platform::dialogs::Icon::Caution},
        this);
    return false;
}

// Stores without asking, for a moment when no one can answer. Field edits are first moved to the
// list, since tallennaPaiva() reads the list and not the fields.
void tapahtumalisays::storeUnanswered()
{
    // Nobody can answer the warning, and the words typed into the event fields are kept: they go
    // into the row they were read from, or into a new row, as the window's own buttons put them.
    // Fields emptied by an add or a clear stand for a new event, also while a row stays chosen.
    std::optional<QString> kentista; // the event the fields put in the list, as a notice names it
    if (kenttiaMuutettuMuttaEiSiirretty) {
        const int valittu = m_kentatRivilla ? valittuRivi() : -1;
        // A new event needs a text or a description. Fields with just a time, such as 14 and 30,
        // make no row, while edits of a chosen row go into it even when its texts are empty.
        if (valittu >= 0 || !tapahtumakentta->text().isEmpty() || !tapahtumakuvauskentta->toPlainText().isEmpty()) {
            kentista = QString(aikaSolu(klotunnitkentta[0]->text(), klominuutitkentta[0]->text()) + u' ' + tapahtumakentta->text()).trimmed();
            listalle(valittu);
            tapahtumaaOnMuutettu = true;
        }
    }
    kenttiaMuutettuMuttaEiSiirretty = false;
    // The notice is given just when the day was stored and an event came from the fields; a
    // changed message alone is stored silently.
    if (tapahtumaaOnMuutettu && tallennaPaiva(false) && kentista) {
        tallentamatonTeksti::kerroTallennetuksi(this, u"tapahtumalisays.kTapahtuma", *kentista);
    }
}

void tapahtumalisays::paivitaPikkukalenteri()
{
    Q_EMIT kalenteritPaivitettava();
    if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && m_app.TeeTyopoydanTaustakuvaAutomaattisesti) {
        // Only noted here. closed() passes it on to the program, so the desktop picture waits
        // until the window closes and is not renewed at each store.
        PaivitaTyopoytakalenteriHeti = true;
    }
}

// The entry list ------------------------------------------------------------------------------

bool tapahtumalisays::tunnisteKaytossa(const QString &tunniste, int paitsiRivi) const
{
    for (int i = 0; i < LBtapahtumat->topLevelItemCount(); ++i) {
        if (i != paitsiRivi && store::samaTunniste(LBtapahtumat->topLevelItem(i)->text(TunnisteSarake), tunniste)) {
            return true;
        }
    }
    return false;
}

// Writes the event fields into a row, or into a new one when rivi is negative. It does not store:
// the callers raise tapahtumaaOnMuutettu and store the day themselves. A row number past the end
// changes nothing.
void tapahtumalisays::listalle(int rivi)
{
    QTreeWidgetItem *item = nullptr;
    if (rivi < 0) {
        item = new QTreeWidgetItem(LBtapahtumat);
        // The new row's number is needed below, so that it is left out when clashing identifiers
        // are looked for.
        rivi = LBtapahtumat->indexOfTopLevelItem(item);
    } else {
        item = LBtapahtumat->topLevelItem(rivi);
    }
    if (!item) {
        return;
    }
    item->setText(AikaSarake, aikaSolu(klotunnitkentta[0]->text(), klominuutitkentta[0]->text()));
    item->setText(TekstiSarake, tapahtumakentta->text());
    item->setText(MuistutusSarake, arvoNumeroksi(CBmuistutus->isChecked()));
    item->setText(AaniSarake, arvoNumeroksi(CBaani->isChecked()));
    // The field shows bare minutes. Whether they count before or after the start is held in
    // m_alunJalkeen, and both go into the one cell.
    item->setText(EtukateenSarake, etukateenSoluksi({.minuutit = muistukentta->text(), .alunJalkeen = m_alunJalkeen}));
    item->setText(KestoSarake, kestoSolu(klotunnitkentta[1]->text(), klominuutitkentta[1]->text()));
    // The identifier of the row last shown in the fields; a new one when there is none, or when
    // another row already bears it, so that no two events share one.
    QString tunniste = UIDnumero->text();
    // When the user chooses an event and then adds it as new, the fields still hold the identifier
    // of the chosen row. That row bears it, so the added one gets its own.
    if (tunniste.isEmpty() || tunnisteKaytossa(tunniste, rivi)) {
        tunniste = store::uusiTunniste();
    }
    item->setText(TunnisteSarake, tunniste);
    // Line breaks are changed to special characters for the cell, and listaltaKentille() changes
    // them back.
    item->setText(KuvausSarake, returnitErikoismerkeiksi(tapahtumakuvauskentta->toPlainText()));
    const QString vari = variTekstina();
    // A text that is not a colour is stored as no colour, so the cell holds either a colour that
    // can be read or nothing.
    item->setText(VariSarake, OnkoVari(vari) ? vari : QString());
    kenttiaMuutettuMuttaEiSiirretty = false;
}

// The reverse of listalle(): fills the fields from the chosen row. With no row chosen it leaves
// them alone, and emptying them is up to LBtapahtumat_Change().
void tapahtumalisays::listaltaKentille()
{
    const int valittu = valittuRivi();
    if (valittu < 0) {
        return;
    }
    const Rivi r = rivi(valittu);
    const Kentat aika = aikaKentiksi(r[AikaSarake]);
    klotunnitkentta[0]->setText(aika.tunnit);
    klominuutitkentta[0]->setText(aika.minuutit);
    const Kentat kesto = kestoKentiksi(r[KestoSarake]);
    klominuutitkentta[1]->setText(kesto.minuutit);
    klotunnitkentta[1]->setText(kesto.tunnit);
    tapahtumakentta->setText(r[TekstiSarake]);
    // The reminder box first: its switch enables or resets the two controls that follow.
    CBmuistutus->setChecked(arvoTotuusarvoksi(r[MuistutusSarake]));
    CBaani->setChecked(arvoTotuusarvoksi(r[AaniSarake]));
    naytaEtukateen(r[EtukateenSarake]);
    UIDnumero->setText(r[TunnisteSarake]);
    {
        // Keeps the fill from being counted as the user's edit, since the description's signal
        // does not look at the focus.
        const QScopedValueRollback taytetaan(m_kentatTaytetaan, true);
        tapahtumakuvauskentta->setPlainText(erikoismerkitReturneiksi(r[KuvausSarake]));
    }
    if (!r[VariSarake].isEmpty()) {
        VariPoppari->setCurrentIndex(-1);
        varikankaanVari = r[VariSarake];
        // A colour that is not in the library leaves the name empty; the event still keeps its
        // colour.
        VarinNImiKentta->setText(store::AnnaMerkintaVarinNimi(m_app.merkintaVarit, varikankaanVari));
        Varikangas->update();
    } else {
        VariPoppari->setCurrentIndex(-1);
        VarinNImiKentta->clear();
        varikankaanVari = QString();
        Varikangas->update();
    }
    // From here the fields stand for the chosen row, and storeUnanswered() would write edits back
    // into it.
    m_kentatRivilla = true;
}

// Makes the fields ready for a new event. The choice in the list is not touched, so a row may stay
// chosen while the fields no longer belong to it; m_kentatRivilla records that.
void tapahtumalisays::TyhjennaKentat()
{
    m_kentatRivilla = false;
    for (size_t i = 0; i < 2; ++i) {
        klotunnitkentta[i]->clear();
        klominuutitkentta[i]->clear();
    }
    UIDnumero->clear();
    tapahtumakentta->clear();
    {
        const QScopedValueRollback taytetaan(m_kentatTaytetaan, true);
        tapahtumakuvauskentta->clear();
    }
    CBmuistutus->setChecked(false);
    // Done by hand as well, because toggled does not come when the reminder box was already
    // unticked.
    CBaani->setEnabled(false);
    CBaani->setChecked(false);
    muistukentta->setEnabled(false);
    naytaEtukateen(u"0"_s);
    VariPoppari->setCurrentIndex(-1);
    VarinNImiKentta->clear();
    varikankaanVari = QString();
    Varikangas->update();
}

// Gives the focus to the main field of the open page and selects from the start of the present
// selection to the end, so that typing replaces it. In an event text of 10 characters with a
// selection from 3, the last 7 are selected; without a selection, all 10.
void tapahtumalisays::kentanValinta()
{
    if (PagePanel1->currentIndex() == 0) {
        viestikentta->setFocus(Qt::OtherFocusReason);
        QTextCursor kursori = viestikentta->textCursor();
        const int alku = kursori.selectionStart();
        kursori.setPosition(alku);
        kursori.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        viestikentta->setTextCursor(kursori);
        viestikentta->repaint();
    } else if (PagePanel1->currentIndex() == 1) {
        tapahtumakentta->setFocus(Qt::OtherFocusReason);
        // selectionStart() returns -1 when nothing is selected, so that case is turned into 0.
        const int alku = tapahtumakentta->hasSelectedText() ? tapahtumakentta->selectionStart() : 0;
        tapahtumakentta->setSelection(alku, int(tapahtumakentta->text().size()) - alku);
        tapahtumakentta->repaint();
    }
}

void tapahtumalisays::PagePanel1_Change()
{
    // Both page buttons are painted, since one loses the green frame as the other gains it.
    Painikekangas[0]->repaint();
    Painikekangas[1]->repaint();
    kentanValinta();
}

// Runs when the choice changes, and is also called directly where signals are blocked or rows
// removed. It fills or empties the fields and sets the row buttons to match.
void tapahtumalisays::LBtapahtumat_Change()
{
    listaltaKentille();
    const bool valittu = valittuRivi() >= 0;
    // A row button dimmed while it has the focus would hand it on to the next field, whose emptying
    // below would then count as the user's edit: the focus stays with the rows instead, or with the
    // window when no row is left to show it.
    const std::array<QWidget *, 4> riviNapit = {PushButton1, PushButton10, PushButton11, PushButton4};
    if (!valittu && std::ranges::find(riviNapit, focusWidget()) != riviNapit.end()) {
        if (LBtapahtumat->topLevelItemCount() > 0) {
            LBtapahtumat->setFocus(Qt::OtherFocusReason);
        } else {
            holdFocusInWindow();
        }
    }
    for (QPushButton *nappi : {PushButton1, PushButton11, PushButton4}) {
        nappi->setEnabled(valittu);
    }
    // Duplicating needs the duplication window, which the program connects to the request once
    // it has one; until then the button stays dimmed.
    PushButton10->setEnabled(valittu && isSignalConnected(QMetaMethod::fromSignal(&tapahtumalisays::monistusPyydetty)));
    if (!valittu) {
        TyhjennaKentat();
        // Held here as a colour value, whereas TyhjennaKentat() and the rows leave text;
        // variTekstina() reads both.
        varikankaanVari = QColor(255, 255, 255);
        VarinNImiKentta->clear();
        VariPoppari->setCurrentIndex(-1);
        Varikangas->update();
    }
}

// Adds the fields to the list as a new event and stores the day. They are emptied last, so that
// the next event starts without the identifier of this one.
void tapahtumalisays::PushButton9_Action()
{
    listalle(-1);
    tapahtumaaOnMuutettu = true;
    // Taken down before the store, which raises it again if the write is refused.
    setWindowModified(false);
    paivitaTiedot();
    TyhjennaKentat();
}

void tapahtumalisays::PushButton1_Action()
{
    const int valittu = valittuRivi();
    if (valittu >= 0) {
        listalle(valittu);
        tapahtumaaOnMuutettu = true;
        setWindowModified(false);
        paivitaTiedot();
    }
    // The merge in the store may have removed the chosen row because it was deleted elsewhere; the
    // fields then belong to nothing and are emptied.
    if (valittuRivi() < 0) {
        TyhjennaKentat();
    }
}

void tapahtumalisays::PushButton4_Action()
{
    const int valittu = valittuRivi();
    if (valittu < 0) {
        return;
    }
    platform::removeRowsLeavingNoSelection(LBtapahtumat, {LBtapahtumat->topLevelItem(valittu)});
    // Called directly, so that the fields and buttons follow whether or not the removal signals a
    // changed choice.
    LBtapahtumat_Change();
    tapahtumaaOnMuutettu = true;
    paivitaTiedot();
    TyhjennaKentat();
    // The day is stored and the fields are empty: nothing is left unsaved.
    kenttiaMuutettuMuttaEiSiirretty = false;
    setWindowModified(false);
}

void tapahtumalisays::PushButton2_Action()
{
    // Only the fields are emptied; the list and the stored day stay as they are.
    TyhjennaKentat();
}

// Time, reminder and duration fields -----------------------------------------------------------

void tapahtumalisays::kenttaMuuttui(bool kentallaFokus)
{
    // Both conditions are needed: the field has to be in the user's hands, and the window has to
    // have been active once, so that its first filling does not count.
    if (kentallaFokus && avattukokonaan) {
        kenttiaMuutettuMuttaEiSiirretty = true;
        setWindowModified(true);
    }
}

void tapahtumalisays::fokusSisaan(QObject *kentta)
{
    for (size_t i = 0; i < 2; ++i) {
        if (kentta == klotunnitkentta[i]) {
            klotunfocus[i] = true;
        } else if (kentta == klominuutitkentta[i]) {
            klominfocus[i] = true;
        }
    }
    if (kentta == muistukentta) {
        muistufocus = true;
    } else if (kentta == tapahtumakentta) {
        tapahtumakenfocus = true;
    } else if (kentta == tapahtumakuvauskentta) {
        tapahtumakuvausfocus = true;
    }
}

// Puts the time into its normal form as the field is left. The flags of the other fields are just
// taken down, and the colour field hands its name to the library.
void tapahtumalisays::fokusUlos(QObject *kentta)
{
    for (size_t i = 0; i < 2; ++i) {
        // The rewrite comes while the flag still stands, so it counts as the user's edit.
        // The number first, then its final form: "05" passes through "5" and counts as edited.
        if (kentta == klotunnitkentta[i]) {
            const QString alku = klotunnitkentta[i]->text();
            klotunnitkentta[i]->setText(kokonaislukuna(alku));
            // Works from alku, as the line above has already replaced what the user typed.
            klotunnitkentta[i]->setText(tunnitNormaaliksi(alku));
            klotunfocus[i] = false;
        } else if (kentta == klominuutitkentta[i]) {
            const QString alku = klominuutitkentta[i]->text();
            klominuutitkentta[i]->setText(kokonaislukuna(alku));
            klominuutitkentta[i]->setText(minuutitNormaaliksi(alku));
            klominfocus[i] = false;
        }
    }
    if (kentta == muistukentta) {
        muistufocus = false;
    } else if (kentta == tapahtumakentta) {
        tapahtumakenfocus = false;
    } else if (kentta == tapahtumakuvauskentta) {
        tapahtumakuvausfocus = false;
    } else if (kentta == VarinNImiKentta) {
        NimeaVari();
    }
}

// Only watches: the event goes on to the base class in every case, so the fields still handle
// their keys and focus as usual.
bool tapahtumalisays::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        fokusSisaan(watched);
        break;
    case QEvent::FocusOut: {
        // Leaving the window or opening a menu takes the focus only for a while.
        const Qt::FocusReason syy = static_cast<QFocusEvent *>(event)->reason();
        if (syy != Qt::ActiveWindowFocusReason && syy != Qt::PopupFocusReason) {
            fokusUlos(watched);
        }
        break;
    }
    case QEvent::KeyPress:
        if (watched == VarinNImiKentta) {
            const int nappain = static_cast<QKeyEvent *>(event)->key();
            if (nappain == Qt::Key_Return || nappain == Qt::Key_Enter) {
                // The name is taken when the field loses the focus, which no control keeps.
                holdFocusInWindow();
            }
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == LBtapahtumat->viewport()) {
            // A click below the rows leaves no row selected.
            const auto *hiiri = static_cast<QMouseEvent *>(event);
            if (!LBtapahtumat->itemAt(hiiri->position().toPoint())) {
                // Clearing the choice sends the selection signal, which empties the fields and
                // dims the row buttons. The position can be used as it is, since both it and
                // itemAt() count from the viewport.
                LBtapahtumat->clearSelection();
            }
        }
        break;
    default:
        break;
    }
    return platform::Window::eventFilter(watched, event);
}

void tapahtumalisays::LittleArrows1_Step(int index, bool ylos)
{
    if (index < 0 || index > 1) {
        return;
    }
    QLineEdit *kentta = klotunnitkentta[size_t(index)];
    // Set by code, so textEdited does not come and the step counts as an edit through the focus
    // flag of the field.
    kentta->setText(tuntiAskel(kentta->text(), ylos));
    kentta->repaint();
}

void tapahtumalisays::LittleArrows2_Step(int index, bool ylos, Qt::KeyboardModifiers nappaimet)
{
    if (index < 0 || index > 1) {
        return;
    }
    QLineEdit *kentta = klominuutitkentta[size_t(index)];
    // One minute at a time, or five with Shift held down.
    kentta->setText(minuuttiAskel(kentta->text(), ylos, nappaimet.testFlag(Qt::ShiftModifier) ? 5 : 1));
    kentta->repaint();
}

// Ticking opens the lead field with its present text. Unticking dims it and returns the lead to 0
// before the start, so that an old lead does not stay behind in the row.
void tapahtumalisays::CBmuistutus_Action()
{
    if (CBmuistutus->isChecked()) {
        CBaani->setEnabled(true);
        muistukentta->setEnabled(true);
    } else {
        CBaani->setEnabled(false);
        CBaani->setChecked(false);
        muistukentta->setEnabled(false);
        naytaEtukateen(u"0"_s);
    }
}

// Splits the stored lead into the minutes, the side of the start they count from and the caption
// that tells it. Both the field and m_alunJalkeen are set here, so listalle() can join them again.
void tapahtumalisays::naytaEtukateen(const QString &solu)
{
    const Etukateen etukateen = etukateenKentalle(solu);
    m_alunJalkeen = etukateen.alunJalkeen;
    muistukentta->setText(etukateen.minuutit);
    StaticText2->setText(text::t(m_alunJalkeen ? u"globaalitTermit.min_jalkeen" : u"globaalitTermit.min_ennen"));
}

QString tapahtumalisays::AnnaLoppuAika(
    const QString &paiva, const QString &alkuTunnit, const QString &alkuMinuutit, const QString &kestoTunnit, const QString &kestoMinuutit) const
{
    return tapahtumarivit::AnnaLoppuAika(paiva, alkuTunnit, alkuMinuutit, kestoTunnit, kestoMinuutit);
}

// Marking colours ---------------------------------------------------------------------------

bool tapahtumalisays::OnkoVari(const QString &teksti)
{
    return tapahtumarivit::OnkoVari(teksti);
}

// The colour is a QColor when it comes from the picker and text when it comes from a row or the
// pop-up list. Both give text here, and an invalid colour or an unset one gives an empty string.
QString tapahtumalisays::variTekstina() const
{
    if (varikankaanVari.metaType().id() == QMetaType::QColor) {
        const QColor vari = varikankaanVari.value<QColor>();
        return vari.isValid() ? platform::colorToText(vari) : QString();
    }
    return varikankaanVari.toString();
}

// Lets the user pick a colour, then settles its name in a fixed order: the name field, the
// colour's own text, and last the library, whose name for the same colour wins over the others.
void tapahtumalisays::Varikangas_MouseUp(int x, int y)
{
    // A release outside the swatch cancels the choice. The outer edge counts as outside: in a
    // width of 15, x has to be from 1 to 14.
    if (x <= 0 || x >= Varikangas->width() || y <= 0 || y >= Varikangas->height()) {
        return;
    }
    const QString kehote = text::t(u"globaalitTermit.Valitse_vari");
    // A picker set in variValitsin is used in place of Qt's dialog. Either one reports a cancel
    // with an invalid colour.
    const QColor valittu = variValitsin ? variValitsin(this, kehote) : QColorDialog::getColor(Qt::black, this, kehote);
    if (!valittu.isValid()) {
        return;
    }
    // The dialog may return the colour in another model, such as HSV, and Qt treats colours of
    // different models as unequal.
    const QColor vari = valittu.toRgb();
    varikankaanVari = vari;
    // A name that is itself a colour's text was filled in for an earlier colour and would be wrong
    // for the new one.
    if (OnkoVari(VarinNImiKentta->text())) {
        VarinNImiKentta->clear();
    }
    QList<merkintaVaritLuokka> &kirjasto = m_app.merkintaVarit;
    if (!VarinNImiKentta->text().isEmpty()) {
        const QVariant nimenVari = store::AnnaMerkintaVariNimella(kirjasto, VarinNImiKentta->text());
        const bool nimiKaytossa = nimenVari.metaType().id() == QMetaType::QColor || !nimenVari.toString().isEmpty();
        // The same name may not stand for two colours. If the name in the field belongs to red and
        // blue was picked, blue gets the next name made from it.
        if (nimiKaytossa && !store::samaVari(nimenVari, QVariant(vari))) {
            VarinNImiKentta->setText(seuraavaVarinNimi(VarinNImiKentta->text()));
        }
    }
    if (VarinNImiKentta->text().isEmpty()) {
        VarinNImiKentta->setText(platform::colorToText(vari));
    }
    const QString kirjastonNimi = store::AnnaMerkintaVarinNimi(kirjasto, QVariant(vari));
    // A colour already in the library keeps its name there, and nothing is added. A new one is
    // added under the name in the field, and the pop-up list is rebuilt to show it.
    if (!kirjastonNimi.isEmpty()) {
        VarinNImiKentta->setText(kirjastonNimi);
    } else {
        store::AsetaMerkintaVariJaNimi(kirjasto, QVariant(vari), VarinNImiKentta->text());
        LueVaritPoppariin();
    }
    Varikangas->update();
}

// Each entry shows the colour's name and carries the colour as text, which VariPoppari_Change()
// reads back as the key for choosing or deleting.
void tapahtumalisays::LueVaritPoppariin()
{
    VariPoppari->clear();
    for (const merkintaVaritLuokka &vari : std::as_const(m_app.merkintaVarit)) {
        const QVariant arvo = vari.AnnaVari();
        const QString teksti = arvo.metaType().id() == QMetaType::QColor ? platform::colorToText(arvo.value<QColor>()) : arvo.toString();
        VariPoppari->addItem(vari.AnnaVarinNimi(), teksti);
    }
    // Adding to an empty list makes the first entry current, so the choice is removed to keep it
    // from looking like the event's colour.
    VariPoppari->setCurrentIndex(-1);
}

// Gives the shown colour the name in the field. Both are needed; without either of them the
// library stays as it is.
void tapahtumalisays::NimeaVari()
{
    const QString vari = variTekstina();
    const QString nimi = VarinNImiKentta->text();
    if (vari.isEmpty() || nimi.isEmpty()) {
        return;
    }
    QList<merkintaVaritLuokka> &kirjasto = m_app.merkintaVarit;
    // An empty answer means that the library does not name the colour yet, and it is added;
    // otherwise its entry is renamed.
    if (store::AnnaMerkintaVarinNimi(kirjasto, varikankaanVari).isEmpty()) {
        store::AsetaMerkintaVariJaNimi(kirjasto, varikankaanVari, nimi);
    } else {
        store::AsetaMerkintaVarilleUusiNimi(kirjasto, varikankaanVari, nimi);
    }
    LueVaritPoppariin();
}

// A plain choice takes the colour for the event in the fields. With Alt held down the same choice
// offers to delete the colour from the library instead.
void tapahtumalisays::VariPoppari_Change(bool optioAlhaalla)
{
    const int valittu = VariPoppari->currentIndex();
    if (valittu < 0) {
        return;
    }
    const QString nimi = VariPoppari->itemText(valittu);
    const QString tagi = VariPoppari->itemData(valittu).toString();
    if (!optioAlhaalla) {
        varikankaanVari = tagi;
        VarinNImiKentta->setText(nimi);
        Varikangas->update();
        return;
    }
    const platform::dialogs::Button vastaus = platform::dialogs::tell(
        {
            .title = u"tapahtumalisays.kPoistetaankoVari",
            .arguments = {nimi},
            .icon = platform::dialogs::Icon::Caution,
            .action = u"globaalitTermit.Poista",
            .cancel = u"globaalitTermit.Kumoa",
        },
        this);
    if (vastaus == platform::dialogs::Button::Action) {
        // The library's entry goes and the events are not touched: a row keeps its colour as text
        // and no longer finds a name for it.
        store::PoistaMerkintaVari(m_app.merkintaVarit, tagi, nimi);
        LueVaritPoppariin();
    }
}

// Window buttons ------------------------------------------------------------------------------

void tapahtumalisays::PushButton5_Action()
{
    const qint64 rivit = LBtapahtumat->topLevelItemCount();
    // Field edits with an unchanged number of rows mean that the user has probably not moved them
    // to the list, so the warning comes before the store.
    if (kenttiaMuutettuMuttaEiSiirretty && rivit == vanhojaRivejaLBlistalla) {
        varoitus::instanssi(this, m_app);
        return;
    }
    // No rows now, none when the day was loaded and no message: there is nothing to store. The
    // same warning window is used with another text.
    if (rivit == 0 && viestikentta->toPlainText().isEmpty() && rivit == vanhojaRivejaLBlistalla) {
        varoitus *kysymys = varoitus::instanssi(this, m_app);
        kysymys->StaticText1->setText(text::t(u"globaalitTermit.Et_ole_syottanyt_tietoja"));
        return;
    }
    paivitaTiedot();
    // Called also when paivitaTiedot() found nothing to store, so the views are refreshed in
    // either case.
    paivitaPikkukalenteri();
}

void tapahtumalisays::PushButton6_Action()
{
    close();
}

void tapahtumalisays::PushButton7_Action()
{
    poistaPaivanMerkinnat();
}

void tapahtumalisays::PushButton8_Action()
{
    varoitus2::instanssi(this);
}

// Deletes the day by storing it empty and then closes the window. When the day has no record,
// nothing happens and the window stays open.
void tapahtumalisays::poistaPaivanMerkinnat()
{
    if (!paivitettava) {
        return;
    }
    asetaViesti(QString());
    LBtapahtumat->clear();
    // What the window showed goes; what another part added meanwhile, unseen, stays. A deletion
    // the file did not take is the store's to tell: the close has no text to ask about.
    tallennaPaiva(false);
    // Emptying the message raised this flag again. It is taken down so that cancelClose() lets the
    // window go without storing or asking.
    tapahtumaaOnMuutettu = false;
    m_tallentamatta = false;
    paivitettava = false;
    tapahtumavarastonkohta = 0;
    paivitaPikkukalenteri();
    // Nothing is left to store, and nothing in the fields is to be kept for a deleted day.
    kenttiaMuutettuMuttaEiSiirretty = false;
    close();
}

void tapahtumalisays::PushButton10_Action()
{
    const int valittu = valittuRivi();
    if (valittu < 0) {
        TyhjennaKentat();
        return;
    }
    // Copied before the store, which sorts the list and may rebuild it, so that the row number
    // could mean another event afterwards.
    const Rivi r = rivi(valittu);
    // The duplication starts from the day as stored, whatever the marks say.
    tallennaPaiva(false);
    const QString merkinta = merkintaTeksti(r);
    Q_EMIT monistusPyydetty(pvkentta->text(), merkinta);
}

// Asks for a new day and time for the chosen event. The dialog does not block: the method returns
// at once and siirtoValmis() does the move when the dialog finishes. m_siirto keeps a second one
// from opening meanwhile.
void tapahtumalisays::PushButton11_Action()
{
    if (m_siirto) {
        return;
    }
    const int valittu = valittuRivi();
    if (valittu < 0) {
        TyhjennaKentat();
        return;
    }
    QTreeWidgetItem *siirrettava = LBtapahtumat->topLevelItem(valittu);
    // The contents are copied, since the list may be rebuilt while the dialog is open.
    const Rivi r = rivi(valittu);
    m_siirto = new SiirraTapahtumaIkkuna(this, m_app.viikkokalenteri.g_kuukaudennimet);
    m_siirto->setAttribute(Qt::WA_DeleteOnClose);
    m_siirto->setWindowModality(Qt::WindowModal);
    const Kentat aika = aikaKentiksi(r[AikaSarake]);
    const QList<QString> paiva = pvkentta->text().split(u'.');
    // "05.03.2024" gives 05, 03 and 2024. value() returns an empty text for a missing part, where
    // at() would stop the program.
    m_siirto->asetaKentat(aika.tunnit, aika.minuutit, paiva.value(0), paiva.value(1), paiva.value(2));
    connect(m_siirto, &QDialog::finished, this, [this, siirrettava, r] {
        siirtoValmis(siirrettava, r);
    });
    m_siirto->open();
}

void tapahtumalisays::siirtoValmis(QTreeWidgetItem *siirrettava, const Rivi &r)
{
    SiirraTapahtumaIkkuna *ikkuna = m_siirto;
    // Emptied first, so that the move button can open a new dialog from now on.
    m_siirto = nullptr;
    // The row may have gone while the dialog was open. The search compares addresses and does not
    // read the row, so an old pointer can be given to it.
    if (ikkuna && ikkuna->siirretaan && LBtapahtumat->indexOfTopLevelItem(siirrettava) >= 0) {
        // The move makes two writes, the removal from this day and the placing on the target. The
        // counter keeps the list from being rebuilt between them.
        const QScopedValueRollback omaKirjoitus(m_omaKirjoitus, m_omaKirjoitus + 1);
        const store::PaivaTietue kohde = siirrettyTietue(r, ikkuna->saatupaiva);
        platform::removeRowsLeavingNoSelection(LBtapahtumat, {siirrettava});
        LBtapahtumat_Change();
        tapahtumaaOnMuutettu = true;
        paivitaTiedot();
        m_app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(kohde);
        paivitaPikkukalenteri();
        etsiKohta();
        paivitettava = tapahtumavarastonkohta > 0;
        // The event was put straight into the store, so the list does not have it yet. The list is
        // cleared and read again, which also renews the base for the next merge.
        if (kohde.avain == paivaAvainKentasta(pvkentta->text())) {
            // Moved within the shown day: the list shows the entry at its new time.
            LBtapahtumat->clear();
            taytaKentatvanhallaTiedolla(NaytettavaPaiva.shortDate(), m_app.tapahtumavarasto.rivi(tapahtumavarastonkohta), tapahtumavarastonkohta);
        }
    }
    if (ikkuna) {
        // The dialog was made to delete itself on closing, so it is not used after this.
        ikkuna->close();
    }
    if (valittuRivi() < 0) {
        TyhjennaKentat();
    }
}

// Deleting old entries -------------------------------------------------------------------------

void tapahtumalisays::poistaVanhatMerkinnat()
{
    const platform::Date tanaan = platform::Date::now();
    const std::optional<quint32> avain = store::avainLukuna(store::paivaAvain(tanaan));
    if (!avain) {
        return;
    }
    const QScopedValueRollback omaKirjoitus(m_omaKirjoitus, m_omaKirjoitus + 1);
    m_app.tapahtumavarasto.poistaVanhemmat(*avain);
    etsiKohta();
    if (tapahtumavarastonkohta == 0) {
        // The window's day is no longer stored: what it shows is stored again as new.
        paivitettava = false;
        // With an empty base the rows on screen count as additions. With the old one they would
        // look like events deleted elsewhere, and the merge could drop them.
        m_pohja = {};
    }
}

// Toolbar, date search and other days -----------------------------------------------------------

void tapahtumalisays::teetyokaluohjeet(bool nayta)
{
    const QStringList &ohjeet = m_app.viikkokalenteri.paivittaiset_toolbar_ohjeet;
    for (size_t i = 0; i < Painikekangas.size(); ++i) {
        QString ohje;
        if (nayta) {
            // The module's own tips may be fewer than the buttons: with four of them, buttons 4
            // and 5 take theirs from the built-in table.
            ohje = qsizetype(i) < ohjeet.size() ? ohjeet.at(qsizetype(i)) : text::t(prefs::paivittaisetPainikkeet[i].ohje);
        }
        // An empty text removes the tooltip, which is how the tips are switched off.
        Painikekangas[i]->setToolTip(ohje);
    }
}

void tapahtumalisays::Painikekangas_MouseDown(int index)
{
    PainikekangasMouseDown = index;
    if (index == 4 || index == 5) {
        // Painted at once, so that the green frame shows before the release starts to change the
        // day. The page buttons are painted when the page changes.
        Painikekangas[size_t(index)]->repaint();
    }
}

void tapahtumalisays::Painikekangas_MouseUp(int index)
{
    // Deleting the day closes the window, which may destroy it before the switch is over. The
    // guard is tested before the members are used again.
    QPointer<tapahtumalisays> itse(this);
    switch (index) {
    case 0:
    case 1:
        PagePanel1->setEnabled(true);
        PagePanel1->setCurrentIndex(index);
        break;
    case 2:
        poistaPaivanMerkinnat();
        break;
    case 3:
        varoitus2::instanssi(this);
        break;
    case 4:
    case 5: {
        // Works on a copy: NaytettavaPaiva changes when the new day is loaded, so a refused store
        // leaves it pointing at the day still shown.
        platform::Date paiva = NaytettavaPaiva;
        // A calendar day, whatever summer time does to the length of the day.
        paiva.addDays(index == 4 ? -1 : 1);
        SiirryPaivaan(paiva.shortDate());
        break;
    }
    default:
        break;
    }
    if (itse && index >= 0 && index < int(Painikekangas.size())) {
        PainikekangasMouseDown = -1;
        Painikekangas[size_t(index)]->update();
    }
}

// Goes to the day typed in the search field. Whatever the outcome, the focus leaves the field, and
// an empty or unreadable text does nothing more.
void tapahtumalisays::NSSearchFieldControlMBS1_Action()
{
    const QString teksti = NSSearchFieldControlMBS1->text();
    if (teksti.isEmpty()) {
        holdFocusInWindow();
        return;
    }
    platform::Date paiva;
    // A day and month alone go to the year the window shows.
    if (!viikkokalenteri::gOmaParsiPaiva(viikkokalenteri::paivahakuVuodella(teksti, NaytettavaPaiva.year()), paiva)) {
        holdFocusInWindow();
        return;
    }
    if (paiva.year() >= viikkokalenteri::vuosiraja) {
        // An earlier warning about the year is removed, as this date can be shown.
        LabelVaroitus->clear();
        LabelVaroitus->hide();
        SiirryPaivaan(paiva.shortDate());
    } else {
        // Before the year floor the window goes to the same day of the first year it shows.
        paiva.setYear(viikkokalenteri::vuosiraja);
        SiirryPaivaan(paiva.shortDate());
        LabelVaroitus->setText(text::t(u"globaalitTermit.Orvelia_ei_nayta_vuosia"));
        LabelVaroitus->show();
    }
    holdFocusInWindow();
}

// Moves the open window to another day. The old day is stored first, and if that is refused the
// move does not take place and the window stays as it is.
void tapahtumalisays::SiirryPaivaan(const QString &paivaTeksti)
{
    if (!paivaVoiVaihtua()) {
        return;
    }
    const std::optional<platform::Date> paiva = platform::parseDate(paivaTeksti);
    if (!paiva) {
        return;
    }
    lataaPaiva(paivaTeksti, *paiva);
    show();
    raise();
}

#include "moc_tapahtumalisays.cpp"
#include "moc_tapahtumalisays_p.cpp"
