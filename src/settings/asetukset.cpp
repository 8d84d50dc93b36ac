/*
 * Builds the settings window from the layout tables of asetusasettelu, fills its controls from the
 * settings held in App and writes each change straight back there. The constructor creates and
 * connects the controls first and loads the stored values after that, so loading fires the same
 * handlers as the user does; avattukokonaan, raised once the window has opened, is what holds most
 * of them back until then. The number fields listed in poistumiset() are stored when the focus
 * leaves them, or at the close or in storeUnanswered() if the focus never left. Other windows
 * learn of changes through signals and, for the open calendars, direct calls. Work that must wait
 * for the close is collected in SaadaPaivyriIkkunanKorkeus and PaivitaTyopoytakalenteriHeti, which
 * the close steps read.
 */
#include "settings/asetukset.h"

#include "almanac/auringonnousu.h"
#include "canvases/kuunvaihekuva.h"
#include "canvases/varikangas.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/painting.h"
#include "platform/readableink.h"
#include "platform/sound.h"
#include "settings/asetusasettelu.h"
#include "settings/asetussaannot.h"
#include "state/aanityypit.h"
#include "state/ajastuskaynnistysluokka.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/munakellonaani.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/paper.h"
#include "ui/pictures.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/paivatapahtumaikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"
#include "windows/tyopoytakuva.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;
using asetusasettelu::Laji;
using asetusasettelu::Ohjain;

namespace
{

// The key of a control in m_ohjaimet and m_paikat. A negative index marks a control that stands
// alone: ("kunnat", -1) gives "kunnat" and ("CBox", 3) gives "CBox#3". The object names use an
// underscore instead, so a lookup in the two tables has to come through here.
QString avain(QStringView nimi, int indeksi)
{
    return indeksi < 0 ? nimi.toString() : nimi.toString() + u'#' + QString::number(indeksi);
}

// The page buttons' pictures and help tags, by page.
struct Sivu {
    // The picture's name, as pictures::named takes it.
    QStringView kuva;
    // A catalogue key, translated when the button is made; it serves as the button's accessible
    // name as well as its tool tip.
    QStringView ohje;
};
// A row's position is its page index, the same that naytaSivu takes, so moving a row gives its
// picture and name to another page. teeOhjain reads the rows with at(), which throws for an index
// past the end.
constexpr std::array<Sivu, asetusasettelu::sivujenMaara> sivut {{
    {u"yleissaadot42x", u"globaalitTermit.Yleista"},
    {u"tapahtumasaadotpainikekuva42x", u"globaalitTermit.Paivittaistapahtumat"},
    {u"varisaadotpainikekuva42x", u"globaalitTermit.Varit"},
    {u"zidoziv42x", u"globaalitTermit.Zozarid"},
    {u"tehtavalista42x", u"globaalitTermit.Tehtavalista_5"},
    {u"muistio22x", u"globaalitTermit.Muistio"},
    {u"Siirto_iCaliin42x", u"globaalitTermit.Siirto_iCaliin_ja_iPhone"},
    {u"TyopoydanTausta2x", u"globaalitTermit.Kalenterinakyma_tyopoyda"},
}};

// The right arrow goes no further than the transfer page; the page after it has its button.
constexpr int oikeanNuolenViimeinenSivu = 6;

// The text size of the moon-phase samples, the emoji at twice it.
constexpr double kuunNaytteenKoko = 12;

// The key that turns the sound-file button into its removal. Alt with a click moves the window
// on many desktops, so Shift stands in for it; the hint under the button names it.
constexpr Qt::KeyboardModifier aanitiedostonPoistonappain = Qt::ShiftModifier;

// A page button: its page's picture inside a light ring and a grey one, the light ring green
// while its page shows. It takes the release of a press wherever the pointer is let go. It is a
// button to assistive technology, named by its page; the arrow keys turn the pages, so it takes
// no focus.
class Sivupainike : public QAbstractButton
{
public:
    // The button keeps no state about the page showing: it asks valittu at every paint. Whoever
    // changes the page must therefore repaint the buttons, as naytaSivu does.
    Sivupainike(const QPixmap &kuva, std::function<bool()> valittu, QWidget *parent)
        : QAbstractButton(parent)
        , m_kuva(kuva)
        , m_valittu(std::move(valittu))
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    bool hitButton(const QPoint &) const override
    {
        // QAbstractButton asks this while the pointer is pressed, moved and released. Answering
        // true everywhere keeps the button down when the pointer slides off it, and the release
        // still counts as a click.
        return true;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The picture is scaled to 32 by 32 whatever its own pixel size.
        p.drawPixmap(QRect(3, 3, 32, 32), m_kuva);
        // Each ring lies inside its rectangle, as wide as its pen.
        const auto rengas = [&p](const QRectF &alue, const QColor &vari, qreal leveys) {
            p.setPen(QPen(vari, leveys));
            p.setBrush(Qt::NoBrush);
            // A pen is centred on its path, so the path is drawn in by half the pen's width. With
            // a width of 3 the path lies 1.5 inside the rectangle and the ink covers 0 to 3 from
            // its edge; without this the outer ring would be cut by the widget's edge.
            const qreal puoli = leveys / 2;
            p.drawRoundedRect(alue.adjusted(puoli, puoli, -puoli, -puoli), 5, 5);
        };
        // The rings overlap, so their order matters. The grey one covers 0 to 2 from the widget's
        // edge and the inner one 1 to 4: grey goes over the light ring, and the green of the page
        // showing goes over both, drawn last.
        const QRectF sisempi(1, 1, width() - 2, height() - 2);
        rengas(sisempi, QColor(238, 238, 238), 3);
        rengas(QRectF(rect()), QColor(136, 136, 136), 2);
        if (m_valittu && m_valittu()) {
            rengas(sisempi, QColor(0, 255, 0), 3);
        }
    }

private:
    QPixmap m_kuva;
    std::function<bool()> m_valittu;
};

// The stopwatch page's digit samples, one of each digit style.
class Numeronayte : public QWidget
{
public:
    Numeronayte(int indeksi, QWidget *parent)
        : QWidget(parent)
        , m_indeksi(indeksi)
    {
    }

protected:
    // The small digit 2 of each style on its background, as the stopwatch's small displays draw it.
    void paintEvent(QPaintEvent *) override
    {
        // An index other than 0 or 1 has no style and leaves the widget unpainted.
        if (m_indeksi != 0 && m_indeksi != 1) {
            return;
        }
        QPainter p(this);
        const bool mustat = m_indeksi == 1;
        p.drawPixmap(0, 0, mustat ? pictures::pieniMustaTausta() : pictures::pienitausta());
        p.drawPixmap(2, 2, mustat ? pictures::digi2pieniK2x() : pictures::digi2pieni2x());
    }

private:
    int m_indeksi;
};

// A canvas of the page whose painting and click the window gives it.
class Piirtokangas : public QWidget
{
public:
    using QWidget::QWidget;
    // Called at each paint with the widget's whole rectangle, not just the exposed part. It should
    // read the setting it shows at that moment, so that an update() is enough after a change.
    // While empty, the canvas paints nothing.
    std::function<void(QPainter &, const QRect &)> piirra;
    // Runs on the release of a mouse button, whichever one it was and wherever the pointer is by
    // then. While empty, a click does nothing.
    std::function<void()> napsautettu;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (piirra) {
            QPainter p(this);
            piirra(p, rect());
        }
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (napsautettu) {
            napsautettu();
        }
    }
};

} // namespace

// The order of the steps counts: lataa() needs the controls that rakennaOhjaimet() makes, and
// Timer1 has to exist before both, since loading the sound's length sets its interval.
asetukset::asetukset(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setWindowTitle(text::t(u"globaalitTermit.Asetukset"));
    // Close is the one command of its own; closing runs the controls' close steps.
    MenuBar12::shared().liitaIkkuna(this, [this] {
        EnableMenuItems();
    });
    setDesignSize(asetusasettelu::asetteluKoko);
    // The tallest pages are higher than a low screen.
    scrollContentWhenCut();
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &asetukset::Timer1_Action);
    rakennaOhjaimet();
    // The desktop calendar chosen at the opening, for merkitseTyopoytakuvaHeti() to compare with
    // at the close. A choice changed and changed back therefore counts as no change.
    m_tyopoytakalenteriAvattaessa = m_app.TyopoydanTaustaKalenteri;
    lataa();
    // A stored number that names no page is passed over by naytaSivu. The stacked widget then
    // keeps showing the first page it was given, index 0, and opened() applies that page's size.
    naytaSivu(int(m_app.asetuksetSivu));
    if (sivu() < 0) {
        naytaSivu(0);
    }
    // Where the window was last moved in this run, else centred.
    const auto &paikka = m_app.asetuksetIkkunanPaikka;
    // A y of 0 or less counts as not moved yet. The x is taken as it is, so a place to the left of
    // the primary screen's origin comes back too.
    if (paikka[1] > 0) {
        move(int(paikka[0]), int(paikka[1]));
    } else if (const QScreen *naytto = QGuiApplication::primaryScreen()) {
        // Centred as the window is laid out, before its page gave it its height.
        const QRect alue = naytto->availableGeometry();
        move(alue.topLeft() + keskitettyPaikka(asetusasettelu::asetteluKoko, alue.size()));
    }
}

void asetukset::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    // Only moves of the window while it shows are remembered; the constructor's own move, made
    // while it is still hidden, does not count as one.
    if (isVisible()) {
        m_app.asetuksetIkkunanPaikka = {normalPos().x(), normalPos().y()};
    }
}

asetukset::~asetukset() = default;

// The control's object name, with an underscore before the index: ("CBox", 3) gives "CBox_3". It
// is not the key that ohjain() looks up by.
QString asetukset::ohjaimenNimi(QStringView nimi, int indeksi)
{
    return indeksi < 0 ? nimi.toString() : nimi.toString() + u'_' + QString::number(indeksi);
}

// Gives null for a name and index that the layout tables do not hold. Many callers use the result
// unchecked, so renaming or removing a control in the tables means going through its uses here as
// well.
QWidget *asetukset::ohjain(QStringView nimi, int indeksi) const
{
    return m_ohjaimet.value(avain(nimi, indeksi));
}

// Creates the controls in the order of the layout tables. A control may stand inside another one,
// which is looked up among those already made, so a container must come before its contents in the
// tables.
void asetukset::rakennaOhjaimet()
{
    PagePanel1 = new QStackedWidget(content());
    PagePanel1->setObjectName(u"PagePanel1"_s);
    for (int i = 0; i < asetusasettelu::sivujenMaara; ++i) {
        PagePanel1->addWidget(new QWidget(PagePanel1));
    }
    place(PagePanel1, asetusasettelu::sivupaneeli);
    m_paikat.insert(u"PagePanel1"_s, asetusasettelu::sivupaneeli);
    const QRect ikkuna(0, 0, 508, 801);
    for (const auto lohko : asetusasettelu::lohkot()) {
        for (const Ohjain &o : lohko) {
            QWidget *isa = content();
            QPoint origo(0, 0);
            if (o.vanhempi == u"PagePanel1") {
                // The tables count the pages from 1 and the stacked widget from 0: a control with
                // page 3 goes into widget(2).
                isa = PagePanel1->widget(o.sivu - 1);
                origo = asetusasettelu::sivupaneeli.topLeft();
            } else if (!o.vanhempi.isEmpty()) {
                isa = ohjain(o.vanhempi, o.vanhemmanIndeksi);
                origo = m_paikat.value(avain(o.vanhempi, o.vanhemmanIndeksi)).topLeft();
            }
            Q_ASSERT(isa);
            QWidget *w = teeOhjain(o, isa);
            w->setObjectName(ohjaimenNimi(o.nimi, o.indeksi));
            m_ohjaimet.insert(avain(o.nimi, o.indeksi), w);
            m_paikat.insert(avain(o.nimi, o.indeksi), o.paikka);
            // The tables give places in the window's coordinates, whereas a child widget is placed
            // within its parent, so the parent's corner is taken off. For example, a control at
            // (32, 130) in a group at (20, 100) lands at (12, 30) in the group. The window-based
            // place is what goes into m_paikat, so that deeper nesting works the same way.
            place(w, o.paikka.translated(-origo), (o.liput & asetusasettelu::Levenee) ? platform::anchorTopLeft | platform::Anchor::Right : platform::anchorTopLeft);
            // Tab should not stop on a control laid wholly beyond the window area. The area spans
            // x 0 to 507 and y 0 to 800, so a control that begins at x 508 takes no focus while
            // one that begins at 507 still may.
            if (!ikkuna.intersects(o.paikka) || (o.liput & asetusasettelu::EiSarkainta)) {
                w->setFocusPolicy(Qt::NoFocus);
            }
            w->setEnabled(!(o.liput & asetusasettelu::Pois));
            w->setVisible(!(o.liput & asetusasettelu::Piilossa));
            // The arrows pressed in a box, a button or a pop-up menu: nuoliPainikkeessa.
            if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)) {
                w->installEventFilter(this);
            }
            // Connected before any value is loaded, so lataa() will fire these handlers. A handler
            // that writes a setting or signals other windows needs the avattukokonaan check, or
            // another test that tells loading from a user's choice.
            kytke(w, o.nimi, o.indeksi);
        }
    }
    // One box may govern several controls and so stand in several rows. seuraaRuutuja goes through
    // the whole table anyway, and the unique connection keeps it from running once per row at a
    // single toggle.
    for (const asetusasettelu::Riippuva &r : asetusasettelu::ruudunMukaanKaytettavat()) {
        connect(qobject_cast<QAbstractButton *>(ohjain(r.ruutu, r.ruudunIndeksi)),
            &QAbstractButton::toggled,
            this,
            &asetukset::seuraaRuutuja,
            Qt::UniqueConnection);
    }
    ohjain(u"PushButton2")->installEventFilter(this);
    // A field stores what was typed as the focus leaves it, also for a click about its page: the
    // group boxes take their presses, a page leaves its own to the window.
    platform::clickTakesFocus(content());
    for (QGroupBox *ryhma : content()->findChildren<QGroupBox *>()) {
        platform::clickTakesFocus(ryhma);
    }
    // The buddy passes the label's shortcut key on to the control and names the control to
    // assistive technology. Both must be in the layout tables under the names given here, and the
    // label must be a QLabel.
    for (const asetusasettelu::Nimio &n : asetusasettelu::nimiot()) {
        qobject_cast<QLabel *>(ohjain(n.nimio, n.nimionIndeksi))->setBuddy(ohjain(n.ohjain, n.ohjaimenIndeksi));
    }
}

// Makes the widget for one row of the layout with its text, ranges and font. The caller gives it
// its object name, place, flags and connections afterwards, so nothing set in here reaches the
// handlers in kytke.
QWidget *asetukset::teeOhjain(const Ohjain &o, QWidget *isa)
{
    // A row's text is normally a catalogue key. Text flagged Kiintea is shown as it stands, and an
    // empty one is not looked up at all.
    const QString teksti = (o.liput & asetusasettelu::Kiintea) || o.teksti.isEmpty() ? o.teksti.toString() : text::t(o.teksti);
    QWidget *w = nullptr;
    switch (o.laji) {
    case Laji::Ryhma:
        w = new QGroupBox(teksti, isa);
        break;
    case Laji::Valintaruutu:
        w = new QCheckBox(teksti, isa);
        break;
    case Laji::Valintanappi: {
        // The set's group keeps one button on, and the buttons stay radio buttons to assistive
        // technology, which takes a button that is not auto-exclusive for a check box.
        auto *nappi = new QRadioButton(teksti, isa);
        // The first button of a set finds a null entry here and makes the group; the later ones of
        // the same name join it. The reference is into the hash, so nothing may be inserted into
        // m_ryhmat before its last use.
        QButtonGroup *&ryhma = m_ryhmat[o.nimi.toString()];
        if (ryhma == nullptr) {
            ryhma = new QButtonGroup(this);
        }
        // The button's index becomes its id in the group, by which valitseNappi finds it and which
        // the handlers receive.
        ryhma->addButton(nappi, o.indeksi);
        nappi->setChecked(o.liput & asetusasettelu::Paalla);
        w = nappi;
        break;
    }
    case Laji::Tekstikentta: {
        auto *e = new QLineEdit(teksti, isa);
        if (o.liput & asetusasettelu::Oikealle) {
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        w = e;
        break;
    }
    case Laji::Teksti: {
        auto *l = new QLabel(teksti, isa);
        l->setWordWrap(o.liput & asetusasettelu::Monirivinen);
        if (o.liput & asetusasettelu::Oikealle) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (o.liput & asetusasettelu::Harmaa) {
            platform::keepReadableInk(l, QColor(127, 127, 127));
        }
        w = l;
        break;
    }
    case Laji::Ponnahdus: {
        auto *c = new QComboBox(isa);
        if (o.nimi == u"PopupMenuTehtavalistamerkki") {
            // The word in the user's language, then the markers, which are the same in every one.
            c->addItem(teksti);
            for (const QStringView merkki : asetusasettelu::tehtavamerkit) {
                c->addItem(merkki.toString());
            }
        } else if (!o.teksti.isEmpty()) {
            c->addItems(text::list(o.teksti));
        }
        // A combo box selects its first row by itself when rows are added to an empty one.
        // Clearing that leaves the pop-up blank until a stored choice is loaded, so a value never
        // chosen does not look like row 0.
        c->setCurrentIndex(-1);
        w = c;
        break;
    }
    case Laji::Liukusaadin: {
        auto *s = new QSlider(Qt::Horizontal, isa);
        const asetusasettelu::Liukualue alue = asetusasettelu::liukualue(o.nimi);
        s->setRange(alue.pienin, alue.suurin);
        s->setSingleStep(alue.askel);
        s->setPageStep(alue.sivuaskel);
        // The heading colour follows the thumb; the transparency is taken when it is let go.
        s->setTracking(o.nimi == u"variliuku");
        w = s;
        break;
    }
    case Laji::Varikangas: {
        auto *v = new ::varikangas(o.indeksi, isa);
        // varinJasen gives the colour as a pointer to a member of viikkokalenteri, or null for the
        // canvas that shows NakymattomienVari. The canvas gets a function and not a colour, so it
        // reads the current setting each time and a changed colour needs only an update().
        if (const auto jasen = asetussaannot::varinJasen(o.indeksi)) {
            v->vari = [this, jasen] {
                return m_app.viikkokalenteri.*jasen;
            };
        } else {
            v->vari = [this] {
                return m_app.NakymattomienVari;
            };
        }
        w = v;
        break;
    }
    case Laji::Erotin: {
        auto *f = new QFrame(isa);
        f->setFrameShape(QFrame::HLine);
        w = f;
        break;
    }
    case Laji::Painike:
        w = new QPushButton(teksti, isa);
        break;
    case Laji::Kangas:
        w = o.nimi == u"numerovalintakangas" ? static_cast<QWidget *>(new Numeronayte(o.indeksi, isa)) : new Piirtokangas(isa);
        break;
    case Laji::Sivupainike: {
        const Sivu &sivu = sivut.at(std::size_t(o.indeksi));
        const int indeksi = o.indeksi;
        auto *p = new Sivupainike(
            pictures::named(sivu.kuva),
            [this, indeksi] {
                return this->sivu() == indeksi;
            },
            isa);
        connect(p, &QAbstractButton::clicked, this, [this, indeksi] {
            PainikeKangas_MouseUp(indeksi);
        });
        p->setAccessibleName(text::t(sivu.ohje));
        // The setting is read once, as the button is made: switching the tool tips on or off shows
        // in the settings window opened next.
        p->setToolTip(m_app.tyokalupainikeohjetekstinakyy ? text::t(sivu.ohje) : QString());
        w = p;
        break;
    }
    }
    // The widget's own font is the starting point, so only size, weight and slant differ from it.
    // The size is in pixels because the controls sit in fixed rectangles counted in pixels.
    QFont f = w->font();
    f.setPixelSize(11);
    f.setBold(o.liput & asetusasettelu::Lihava);
    f.setItalic(o.liput & asetusasettelu::Kursiivi);
    w->setFont(f);
    return w;
}

// The handler of each control by its name in the layout, for all but the line edits and colour
// canvases. The keys are views that own no text, so they must stay literals. A control whose name
// has no row here is simply left unconnected, and the controls of one set share a row and tell
// themselves apart by the index.
const QHash<QStringView, asetukset::Kasittelija> &asetukset::toiminnot()
{
    static const QHash<QStringView, Kasittelija> taulu {
        {u"CBKaynnistettaessaAvattavat", &asetukset::CBKaynnistettaessaAvattavat_Action},
        {u"nimipaivatPaivyrissa", &asetukset::nimipaivatPaivyrissa_Action},
        {u"nimipaivatViikkokalessa", &asetukset::nimipaivatViikkokalessa_Action},
        {u"kunnat", &asetukset::kunnat_Change},
        {u"auringonnousu", &asetukset::auringonnousu_Action},
        {u"CBDockikoni", &asetukset::CBDockikoni_Action},
        {u"RB_nimipaivaryhmienVali", &asetukset::RB_nimipaivaryhmienVali_Action},
        {u"CBkuunVaiheet", &asetukset::CBkuunVaiheet_Action},
        {u"RadioButtonKuunvaihevalinta", &asetukset::RadioButtonKuunvaihevalinta_Action},
        {u"CBox", &asetukset::CBox_Action},
        {u"cb_viikkokaleNykypaivaan", &asetukset::cb_viikkokaleNykypaivaan_Action},
        {u"RadioButtonVKTNM", &asetukset::RadioButtonVKTNM_Action},
        {u"Slider2", &asetukset::Slider2_ValueChanged},
        {u"CBminimilapinakyvyys", &asetukset::CBminimilapinakyvyys_Action},
        {u"ZidozivCB", &asetukset::ZidozivCB_Action},
        {u"RBNumeropohjavalinta", &asetukset::RBNumeropohjavalinta_Action},
        {u"PopupMenu1", &asetukset::PopupMenu1_Change},
        {u"LopetaAani", &asetukset::LopetaAani_Action},
        {u"PushButton2", &asetukset::PushButton2_Action},
        {u"cbNaytaTehtavalistassa", &asetukset::cbNaytaTehtavalistassa_Action},
        {u"tehtavaLajitteluValinta", &asetukset::tehtavaLajitteluValinta_Action},
        {u"tehtavaLajitteluSuunta", &asetukset::tehtavaLajitteluSuunta_Action},
        {u"PopupMenuTehtavalistamerkki", &asetukset::PopupMenuTehtavalistamerkki_Change},
        {u"CBox_iCal", &asetukset::CBox_iCal_Action},
        {u"CBox_iCal_nimet", &asetukset::CBox_iCal_nimet_Action},
        {u"RB_naytaViikkonumerot", &asetukset::RB_naytaViikkonumerot_Action},
        {u"CB_automaattisesti_iCaliin", &asetukset::CB_automaattisesti_iCaliin_Action},
        {u"CB_automaattinenTyopoydanTausta", &asetukset::CB_automaattinenTyopoydanTausta_Action},
        {u"RB_tyopoydanTaustakuva", &asetukset::RB_tyopoydanTaustakuva_Action},
        {u"RB_ttk_taajuus", &asetukset::RB_ttk_taajuus_Action},
        {u"CBAutomaattinenTyopoytakuvaViikkokalenterista", &asetukset::CBAutomaattinenTyopoytakuvaViikkokalenterista_Action},
        {u"RadBut", &asetukset::RadBut_Action},
        {u"PopPaivitys", &asetukset::PopPaivitys_Change},
        {u"variliuku", &asetukset::variliuku_ValueChanged},
        {u"tekstinvari", &asetukset::tekstinvari_Action},
    };
    return taulu;
}

// Handlers run at every change of a field's text, also when the program sets it. They must
// therefore settle: a handler that corrects its own field is called again with the corrected text.
const QHash<QStringView, asetukset::Kasittelija> &asetukset::kirjoitukset()
{
    static const QHash<QStringView, Kasittelija> taulu {
        {u"ViikkoKaleTuntijako", &asetukset::ViikkoKaleTuntijako_TextChange},
        {u"aanenKestoKentta", &asetukset::aanenKestoKentta_TextChange},
        {u"deadlineennakkokentta", &asetukset::deadlineennakkokentta_TextChange},
        {u"varikentta", &asetukset::varikentta_TextChange},
    };
    return taulu;
}

// Handlers run as the focus leaves a field: they correct what the window shows and store the
// number. A name listed here needs its row in talletukset() too, since storeUnanswered() calls
// that one without checking that it exists.
const QHash<QStringView, asetukset::Kasittelija> &asetukset::poistumiset()
{
    static const QHash<QStringView, Kasittelija> taulu {
        {u"ViikkoKaleTuntijako", &asetukset::ViikkoKaleTuntijako_LostFocus},
        {u"selaimenPalautusAika", &asetukset::selaimenPalautusAika_LostFocus},
        {u"Kentta_iCal_siirtotaajuus", &asetukset::Kentta_iCal_siirtotaajuus_LostFocus},
        {u"Kentta_iCal_siirtomaara", &asetukset::Kentta_iCal_siirtomaara_LostFocus},
    };
    return taulu;
}

// The storing half of the handlers in poistumiset(), under the same names: these write the
// settings and leave the fields, the boxes and the other windows alone.
const QHash<QStringView, asetukset::Kasittelija> &asetukset::talletukset()
{
    static const QHash<QStringView, Kasittelija> taulu {
        {u"ViikkoKaleTuntijako", &asetukset::ViikkoKaleTuntijako_Talteen},
        {u"selaimenPalautusAika", &asetukset::selaimenPalautusAika_Talteen},
        {u"Kentta_iCal_siirtotaajuus", &asetukset::Kentta_iCal_siirtotaajuus_Talteen},
        {u"Kentta_iCal_siirtomaara", &asetukset::Kentta_iCal_siirtomaara_Talteen},
    };
    return taulu;
}

// Connects a control by its type. The colour canvases and line edits have paths of their own and
// return early; everything else gets its one handler from toiminnot() on the signal that fits its
// class.
void asetukset::kytke(QWidget *w, QStringView nimi, int indeksi)
{
    const int i = indeksi;
    if (auto *v = qobject_cast<::varikangas *>(w)) {
        if (asetussaannot::varinJasen(i)) {
            connect(v, &::varikangas::napsautettu, this, &asetukset::varikangas_MouseUp);
            connect(v, &::varikangas::pudotettu, this, &asetukset::varikangas_DropObject);
        } else {
            connect(v, &::varikangas::napsautettu, this, &asetukset::varikangasMuistionNakymattomat_MouseUp);
        }
        return;
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (const int numeroita = asetusasettelu::kentanNumerot(nimi); numeroita > 0) {
            // For two digits the pattern becomes \d{0,2}. Empty text is allowed, as a field is
            // emptied on the way to a new number, so the handlers have to cope with it. The
            // validator rules what the user enters; setText goes past it.
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(numeroita)), e));
        }
        if (const Kasittelija k = kirjoitukset().value(nimi)) {
            // textChanged comes from setText as well as from typing, unlike the textEdited used
            // below.
            connect(e, &QLineEdit::textChanged, this, [this, k, i] {
                (this->*k)(i);
            });
        }
        if (poistumiset().contains(nimi)) {
            m_poistuttavat.insert(e, {.nimi = nimi.toString(), .indeksi = i});
            e->installEventFilter(this);
            // textEdited comes only from the user's edits, so the values loaded or corrected by
            // the program do not mark the field as having something to store.
            connect(e, &QLineEdit::textEdited, this, [this, e] {
                m_poistuttavat[e].kirjoitettu = true;
                // A number that comes without the focus (dropped from another program) has no
                // leaving to take it: it is taken as it comes, once the field's own corrections are
                // made.
                if (!e->hasFocus()) {
                    QMetaObject::invokeMethod(
                        this,
                        [this, e] {
                            poistu(e);
                        },
                        Qt::QueuedConnection);
                }
            });
        }
        return;
    }
    const Kasittelija k = toiminnot().value(nimi);
    if (k == nullptr) {
        return;
    }
    // One call fits the different signals: it takes none of their arguments, and the handlers read
    // the new state from the control itself or from the index.
    auto kutsu = [this, k, i] {
        (this->*k)(i);
    };
    if (auto *r = qobject_cast<QRadioButton *>(w)) {
        // When the choice moves within a set, two buttons toggle: the old one off and the new one
        // on. Only the latter calls the handler, so it runs once per choice, and clearing a whole
        // set with valitseNappi runs no handler.
        connect(r, &QRadioButton::toggled, this, [kutsu](bool paalla) {
            if (paalla) {
                kutsu();
            }
        });
    } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
        connect(c, &QCheckBox::toggled, this, kutsu);
    } else if (auto *b = qobject_cast<QPushButton *>(w)) {
        connect(b, &QPushButton::clicked, this, kutsu);
    } else if (auto *p = qobject_cast<QComboBox *>(w)) {
        // The signal also comes with row -1 when a pop-up is blanked, so the handlers test for it.
        connect(p, &QComboBox::currentIndexChanged, this, kutsu);
    } else if (auto *s = qobject_cast<QSlider *>(w)) {
        connect(s, &QSlider::valueChanged, this, kutsu);
    }
}

bool asetukset::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ohjain(u"PushButton2")) {
        if (event->type() == QEvent::Enter) {
            PushButton2_MouseEnter();
        } else if (event->type() == QEvent::Leave) {
            PushButton2_MouseExit();
        }
    }
    // The focus also goes when another window is activated, so a number is stored then too. The
    // event is passed on after this, as the field itself needs it, and poistu ignores fields that
    // are not in its table.
    if (event->type() == QEvent::FocusOut) {
        if (auto *e = qobject_cast<QLineEdit *>(watched)) {
            poistu(e);
        }
    }
    // A key press stops here only if nuoliPainikkeessa says that it is dealt with. Returning true
    // for other keys would take Space and Tab away from the buttons.
    if (event->type() == QEvent::KeyPress && (qobject_cast<QAbstractButton *>(watched) || qobject_cast<QComboBox *>(watched))
        && nuoliPainikkeessa(watched, static_cast<QKeyEvent *>(event)->key())) {
        return true;
    }
    return platform::Window::eventFilter(watched, event);
}

// Runs a field's leaving handler, whether or not anything was typed: leaving an untouched field
// stores what it shows. Fields without such a handler are passed over.
void asetukset::poistu(const QLineEdit *kentta)
{
    const auto it = m_poistuttavat.find(kentta);
    if (it == m_poistuttavat.end()) {
        return;
    }
    // Cleared before the handler runs, so that the close does not take the same number again. The
    // entry is copied for the call, which then does not depend on the iterator staying valid.
    it->kirjoitettu = false;
    const Poistuttava p = *it;
    (this->*poistumiset().value(p.nimi))(p.indeksi);
}

// Takes the numbers typed into fields that still have the focus, with the same handlers as leaving
// them would, so the corrections and the calls to the open calendars are made as well.
void asetukset::otaKirjoitetut()
{
    // The keys are a copy, so a handler may change the fields while the loop goes on.
    const auto kentat = m_poistuttavat.keys();
    for (const QLineEdit *kentta : kentat) {
        if (m_poistuttavat.value(kentta).kirjoitettu) {
            poistu(kentta);
        }
    }
}

// Takes the typed numbers with the storing handlers alone, unlike otaKirjoitetut(), which also
// corrects the fields and turns to other windows. No signal is sent about the desktop picture
// either: the answer of merkitseTyopoytakuvaHeti() is dropped and only its marks in the settings
// remain.
void asetukset::storeUnanswered()
{
    for (Poistuttava &p : m_poistuttavat) {
        if (p.kirjoitettu) {
            p.kirjoitettu = false;
            (this->*talletukset().value(p.nimi))(p.indeksi);
        }
    }
    // As the close: the remake of the desktop picture that it asks for is marked in the settings,
    // and the next start makes the picture at once.
    pyydaTyopoytakuva();
    merkitseTyopoytakuvaHeti();
}

// setChecked signals only when the state really changes, and the handler then runs as if the user
// had clicked. Setting a box to what it already shows does nothing.
void asetukset::asetaRuutu(QStringView nimi, int indeksi, bool arvo)
{
    if (auto *b = qobject_cast<QAbstractButton *>(ohjain(nimi, indeksi))) {
        b->setChecked(arvo);
    }
}

// A control that does not exist, or cannot be checked, counts as not checked.
bool asetukset::ruutu(QStringView nimi, int indeksi) const
{
    auto *b = qobject_cast<QAbstractButton *>(ohjain(nimi, indeksi));
    return b && b->isChecked();
}

void asetukset::valitseNappi(QStringView nimi, qint64 indeksi, int maara)
{
    // A stored value that names no button of the set selects none.
    QButtonGroup *ryhma = m_ryhmat.value(nimi.toString());
    if (ryhma == nullptr) {
        return;
    }
    // An exclusive group refuses to uncheck its last checked button, so a set could not be shown
    // empty. With the rule lifted each button is set on its own: for index 1 of 3 the states
    // become off, on, off, and for index -1 all three go off. The rule comes back at the end so
    // that the user's choice stays single.
    ryhma->setExclusive(false);
    for (int i = 0; i < maara; ++i) {
        if (QAbstractButton *b = ryhma->button(i)) {
            b->setChecked(i == indeksi);
        }
    }
    ryhma->setExclusive(true);
}

void asetukset::asetaKentta(QStringView nimi, int indeksi, const QString &teksti)
{
    // Setting the text fires the field's textChanged handler if the text differs, but does not
    // mark the field as typed in.
    if (auto *e = qobject_cast<QLineEdit *>(ohjain(nimi, indeksi))) {
        e->setText(teksti);
    }
}

QString asetukset::kentta(QStringView nimi, int indeksi) const
{
    auto *e = qobject_cast<QLineEdit *>(ohjain(nimi, indeksi));
    return e ? e->text() : QString();
}

int asetukset::sivu() const
{
    // -1 means that the page panel is not made yet.
    return PagePanel1 ? PagePanel1->currentIndex() : -1;
}

// Shows a page, remembers it for the next opening and fits the window to it. A number whose page
// size is empty is no page, and then nothing changes, neither the page nor the remembered number.
void asetukset::naytaSivu(int sivuarvo)
{
    const QSize koko = asetusasettelu::sivunKoko(sivuarvo);
    if (koko.isEmpty()) {
        return;
    }
    // Qt moves the focus of a control on the page that goes to the first control of the next, and
    // the next arrow changed it: the window takes it first, so that the arrows turn the pages and a
    // field left stores its number.
    holdFocusInWindow();
    PagePanel1->setCurrentIndex(sivuarvo);
    m_app.asetuksetSivu = sivuarvo;
    resizeContent(koko);
    // The ring of the page showing is decided as each button paints, so all of them are repainted:
    // the old page's button has to lose its green as the new one gets it.
    for (int i = 0; i < asetusasettelu::sivujenMaara; ++i) {
        if (QWidget *p = ohjain(u"PainikeKangas", i)) {
            p->update();
        }
    }
}

void asetukset::PainikeKangas_MouseUp(int i)
{
    naytaSivu(i);
}

// Answers whether the key was Left or Right, not whether the page changed, so at either end the
// arrow is still used up. From page 0 Left stays at 0; from 6 Right stays at 6; page 7 is left
// only with Left, to 6.
bool asetukset::kaannaNuolella(int nappain)
{
    const int nyt = sivu();
    int uusi = nyt;
    if (nappain == Qt::Key_Left) {
        uusi = nyt > 0 ? nyt - 1 : nyt;
    } else if (nappain == Qt::Key_Right) {
        uusi = nyt < oikeanNuolenViimeinenSivu ? nyt + 1 : nyt;
    } else {
        return false;
    }
    // The page's size is applied again also where the page stays.
    naytaSivu(uusi);
    return true;
}

// The base class gets only the keys that do not turn the pages.
void asetukset::keyPressEvent(QKeyEvent *event)
{
    if (kaannaNuolella(event->key())) {
        event->ignore();
        return;
    }
    platform::Window::keyPressEvent(event);
}

bool asetukset::nuoliPainikkeessa(QObject *painike, int nappain)
{
    // Qt moves the focus on from a box or a button at an arrow, and the next arrow changed the
    // control it came to: Left and Right turn the pages there as they do from the window, and Up
    // and Down do nothing but in a radio set or a pop-up menu, whose own choice they move.
    if (kaannaNuolella(nappain)) {
        return true;
    }
    // True swallows the key. Up on a check box or push button ends here, whereas on a radio button
    // or a pop-up it goes on to Qt, which moves the choice.
    const bool omatNuolet = qobject_cast<QRadioButton *>(painike) || qobject_cast<QComboBox *>(painike);
    return !omatNuolet && (nappain == Qt::Key_Up || nappain == Qt::Key_Down);
}

// Fills the controls from the settings. The control handlers run meanwhile and are held back by
// avattukokonaan, so this belongs before the window opens; run later, it would write settings and
// signal other windows for each value that differs.
void asetukset::lataa()
{
    lataaYleinen();
    lataaPaivittaiset();
    if (auto *s = qobject_cast<QSlider *>(ohjain(u"Slider2"))) {
        // The range comes before the value, because a slider clamps a value to the range it has at
        // that moment.
        s->setRange(10, 100);
        s->setValue(asetussaannot::liukuarvo(m_app.ikkunaAlpha));
        qobject_cast<QLabel *>(ohjain(u"ikkunaAlphaArvo"))->setText(asetussaannot::prosenttiteksti(s->value()));
    }
    asetaRuutu(u"CBminimilapinakyvyys", -1, m_app.ikkunaAlphaMini);
    lataaSekuntikello();
    lataaTehtavat();
    lataaSiirto();
    lataaTyopoyta();
    lataaMuistio();
    lataaKankaat();
    // A box loaded as it was laid out changed nothing that its change would follow.
    seuraaRuutuja();
}

void asetukset::seuraaRuutuja()
{
    // All rows are set again whichever box changed, so the outcome does not depend on which one it
    // was. A control named in two rows would follow the later one.
    for (const asetusasettelu::Riippuva &r : asetusasettelu::ruudunMukaanKaytettavat()) {
        ohjain(r.ohjain, r.ohjaimenIndeksi)->setEnabled(ruutu(r.ruutu, r.ruudunIndeksi));
    }
}

void asetukset::lataaYleinen()
{
    // The order is that of the boxes' indices and must match the list of pointers in
    // CBKaynnistettaessaAvattavat_Action, or a box would show one setting and write another.
    const std::array<bool, 8> kaynnistys {m_app.AvaaKaynnistettaessaPaivyri,
        m_app.avaaKaynnistettaessaViikkokalenteri,
        m_app.AvaaKaynnistettaessaVuosikalenteri,
        m_app.AvaaKaynnistettaessaTehtavalista,
        m_app.AvaaKaynnistettaessaMuistio,
        m_app.AvaaKaynnistettaessaKello,
        m_app.AvaaKaynnistettaessaPaivakirja,
        m_app.AvaaKaynnistettaessaKuluvanajanseuranta};
    for (int i = 0; i < 8; ++i) {
        asetaRuutu(u"CBKaynnistettaessaAvattavat", i, kaynnistys[std::size_t(i)]);
    }
    for (int i = 0; i < 3; ++i) {
        asetaRuutu(u"nimipaivatPaivyrissa", i, m_app.naytaNimiPaivatPaivyrissa[std::size_t(i)]);
        asetaRuutu(u"nimipaivatViikkokalessa", i, m_app.naytaNimiPaivatViikkoKalessa[std::size_t(i)]);
    }
    asetaRuutu(u"auringonnousu", 0, m_app.pre_an_nayta[0]);
    asetaRuutu(u"auringonnousu", 1, m_app.pre_an_nayta[1]);
    if (auto *k = qobject_cast<QComboBox *>(ohjain(u"kunnat"))) {
        // A row is split at tabs and shown from its second field on: "a\tb\tc" would show "b\tc".
        // The rows keep the list's order since pre_an_rivi is a row number. Adding the first row
        // makes the combo box select it and call kunnat_Change, which would overwrite the stored
        // row were it not held back by avattukokonaan.
        for (const QString &rivi : auringonnousu::an_SuomenPaikkakunnat()) {
            k->addItem(rivi.section(u'\t', 1));
        }
        const qint64 rivi = m_app.pre_an_rivi;
        // A stored row outside the list shows as a blank pop-up. kunnat_Change ignores row -1, so
        // the stored number stays until the user picks a row.
        k->setCurrentIndex(rivi >= 0 && rivi < k->count() ? int(rivi) : -1);
    }
    asetaRuutu(u"CBDockikoni", 0, m_app.naytaPaivaysDockIkonissa);
    asetaRuutu(u"CBDockikoni", 1, m_app.naytaTapahtumatDockIkonissa);
    valitseNappi(u"RB_nimipaivaryhmienVali", m_app.ylimaarainenRivivaliNimipaivaryhmienValissa, 4);
    asetaRuutu(u"CBkuunVaiheet", -1, m_app.naytaKuunVaiheKalentereissa);
    valitseNappi(u"RadioButtonKuunvaihevalinta", m_app.HarmaaKuuntila ? 0 : 1, 2);
}

void asetukset::lataaPaivittaiset()
{
    // The values of boxes 2 to 8, so box i reads place i - 2: box 2 the first one, box 8 the
    // seventh. Box 1 is apart, loaded below with its pop-up. The order must follow the cases of
    // CBox_Action.
    const std::array<bool, 7> arvot {m_app.paivittaisetPaivyriin,
        m_app.halytysOnPaalla,
        m_app.paivittaisetViikkoKaleen,
        m_app.naytaVanhatViesti,
        m_app.naytaVanhatPaivatapahtumat,
        m_app.naytaVanhatMerkinnatKKlistassa,
        m_app.naytaSelitysTapahtumakentalla};
    for (int i = 2; i <= 8; ++i) {
        asetaRuutu(u"CBox", i, arvot[std::size_t(i - 2)]);
    }
    asetaKentta(u"ViikkoKaleTuntijako", 0, QString::number(m_app.Viikkokalenteri_paivittais_tuntejaKerralla));
    asetaKentta(u"ViikkoKaleTuntijako", 1, asetussaannot::alkuTekstina(int(m_app.Viikkokalenteri_paivittais_AikaAlkaa)));
    asetaRuutu(u"cb_viikkokaleNykypaivaan", -1, m_app.selainNykypaivaanEpaAktiivisena);
    // While the return is switched off the field offers 15 and not the stored minutes.
    asetaKentta(u"selaimenPalautusAika", -1, m_app.selainNykypaivaanEpaAktiivisena ? QString::number(m_app.selainNykypaivaanEpaAktiivisenaAika) : u"15"_s);
    valitseNappi(u"RadioButtonVKTNM", m_app.ViikkokalenterinTuntinayttoLyhyt ? 0 : 1, 2);
    asetaRuutu(u"CBox", 1, m_app.tarkistaUusiVersio);
    if (auto *p = qobject_cast<QComboBox *>(ohjain(u"PopPaivitys"))) {
        const qint64 rivi = m_app.tarkistauusiVersioi;
        // The pop-up is blank while the check is switched off or the stored row does not exist.
        p->setCurrentIndex(m_app.tarkistaUusiVersio && rivi >= 0 && rivi < p->count() ? int(rivi) : -1);
    }
    if (auto *l = qobject_cast<QLabel *>(ohjain(u"StaticText2"))) {
        // 0 or less stands for no check made yet, and gets a text of its own instead of a date.
        if (m_app.tarkistaUusiVersiod > 0) {
            const platform::Date hetki = platform::Date::fromTotalSeconds(qint64(m_app.tarkistaUusiVersiod));
            l->setText(text::t(u"globaalitTermit.Viimeksi_tarkistettu_2") + u' ' + hetki.shortDate() + u"  "_s + text::t(u"globaalitTermit.klo") + u' '
                       + hetki.shortTime());
        } else {
            l->setText(text::t(u"globaalitTermit.Paivityksia_ei_ole_viela"));
        }
    }
}

void asetukset::lataaSekuntikello()
{
    asetaRuutu(u"ZidozivCB", 0, m_app.sekkarillaOnPohjakuva);
    valitseNappi(u"RBNumeropohjavalinta", m_app.zivoziroKeltaMustaNumerot ? 1 : 0, 2);
    if (auto *p = qobject_cast<QComboBox *>(ohjain(u"PopupMenu1"))) {
        const qint64 aani = m_app.munakellonAani;
        // A stored sound that the list does not have leaves the pop-up blank. No sound is heard
        // from this: PopupMenu1_Change waits for the window to be open.
        p->setCurrentIndex(aani >= 0 && aani < p->count() ? int(aani) : -1);
    }
    asetaKentta(u"aanenKestoKentta", -1, QString::number(m_app.munakellonAanenKesto));
    // The timer counts in milliseconds, the setting in seconds. The clamp comes before the
    // narrowing to int: 3600 seconds become 3,600,000, well within an int, while an unlimited
    // 64-bit number could overflow in the multiplication. The field shows the setting as stored.
    Timer1->setInterval(int(std::clamp<qint64>(m_app.munakellonAanenKesto, 0, 3600)) * 1000);
    if (!m_app.a_varoitusAaniTiedosto.isEmpty()) {
        naytaAanitiedosto();
    }
}

// Shows the chosen sound file on two labels: the bare file name, and the path in the form
// kuoriMuoto gives with the hint for its removal on the next line. Without a file both are
// emptied, which is how a removal shows.
void asetukset::naytaAanitiedosto()
{
    const QString &tiedosto = m_app.a_varoitusAaniTiedosto;
    qobject_cast<QLabel *>(ohjain(u"ST_aanitiedostonnimi", 0))->setText(tiedosto.isEmpty() ? QString() : QFileInfo(tiedosto).fileName());
    qobject_cast<QLabel *>(ohjain(u"ST_aanitiedostonnimi", 1))
        ->setText(tiedosto.isEmpty() ? QString() : AjastusKaynnistysLuokka::kuoriMuoto(tiedosto) + u'\n' + text::t(u"globaalitTermit.Poista_aanitiedosto_opti"));
}

void asetukset::lataaTehtavat()
{
    for (int i = 0; i < 4; ++i) {
        asetaRuutu(u"cbNaytaTehtavalistassa", i, m_app.naytaTehtavaListanKohteet[std::size_t(i)]);
    }
    asetaKentta(u"deadlineennakkokentta", -1, QString::number(m_app.deadlineetumatka));
    valitseNappi(u"tehtavaLajitteluValinta", m_app.tehtavaLajitteluValinta, 7);
    valitseNappi(u"tehtavaLajitteluSuunta", m_app.tehtavaLajitteluSuunta, 2);
    if (auto *l = qobject_cast<QLabel *>(ohjain(u"LabelTehtavalistaMerkki"))) {
        // Without a stored marker the label shows the translated word. The pop-up itself stays
        // blank at loading, so the label is where the marker in use is seen.
        l->setText(m_app.TehtavalistaMerkki.isEmpty() ? text::t(u"globaalitTermit.Tehtavalista") : m_app.TehtavalistaMerkki);
    }
}

void asetukset::lataaSiirto()
{
    for (const char *nimi : {"GroupBox16", "GroupBox17", "GroupBox18"}) {
        ohjain(QString::fromLatin1(nimi))->setEnabled(true);
    }
    asetaRuutu(u"CBox_iCal", 0, m_app.iCal_siirra_paivittaistapahtumat);
    asetaRuutu(u"CBox_iCal", 1, m_app.iCal_siirra_juhlapaivat);
    asetaRuutu(u"CBox_iCal", 2, m_app.iCal_siirra_viikkonumerot);
    asetaRuutu(u"CBox_iCal_nimet", 0, m_app.iCal_siirra_suomiNimi);
    asetaRuutu(u"CBox_iCal_nimet", 1, m_app.iCal_siirra_ruotsiNimi);
    asetaRuutu(u"CBox_iCal_nimet", 2, m_app.iCal_siirra_ortoNimi);
    asetaRuutu(u"CB_automaattisesti_iCaliin", -1, m_app.iCal_siirto_tehdaanAutomaattisesti);
    valitseNappi(u"RB_naytaViikkonumerot", m_app.iCal_viikkonumero_vainMaanantaina ? 0 : 1, 2);
    asetaKentta(u"Kentta_iCal_siirtotaajuus", -1, QString::number(m_app.iCal_siirto_siirtotaajuus));
    asetaKentta(u"Kentta_iCal_siirtomaara", -1, QString::number(m_app.iCal_siirto_siirtomaara));
    // The moment of the last transfer as it was when the window opened.
    if (m_app.iCal_siirto_viimeksiSiirretty > 0) {
        const platform::Date hetki = platform::Date::fromTotalSeconds(m_app.iCal_siirto_viimeksiSiirretty);
        qobject_cast<QLabel *>(ohjain(u"Label_iCal_viimeksiSiirretty"))
            ->setText(text::t(u"globaalitTermit.Viimeksi_siirretty") + u' ' + hetki.shortDate() + u"  "_s + hetki.shortTime());
    }
}

void asetukset::lataaTyopoyta()
{
    asetaRuutu(u"CB_automaattinenTyopoydanTausta", -1, m_app.TeeTyopoydanTaustakuvaAutomaattisesti);
    // The settings count from 1 and keep 0 for no choice, the buttons count from 0. A stored 3
    // turns on button 2, and a stored 0 becomes -1, which leaves the whole set off. The frequency
    // below works the same way.
    valitseNappi(u"RB_tyopoydanTaustakuva", m_app.TyopoydanTaustaKalenteri - 1, 5);
    valitseNappi(u"RB_ttk_taajuus", m_app.TyopoydanTaustakalenteriTaajuus - 1, 4);
    asetaRuutu(u"CBAutomaattinenTyopoytakuvaViikkokalenterista", -1, m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista);
}

// From here on the handlers write to the settings. activated() raises the same flag, so it does
// not matter which of the two comes first.
void asetukset::opened()
{
    // The day's events window steps off the screen while the settings are open.
    tarkistaIkkunaTilanne(m_app);
    // A window manager may activate the window late; loading is done by now.
    avattukokonaan = true;
    // The menu bar takes its room only once the window is shown: the page's size again.
    naytaSivu(sivu());
}

void asetukset::activated()
{
    avattukokonaan = true;
    // They stay hidden until another window shows them.
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
    // The arrow keys turn the pages while no control holds the focus.
    holdFocusInWindow();
}

void asetukset::EnableMenuItems()
{
    // The calendar windows' menu set, reading the planner's events hidden as well.
    MenuBar12 &v = MenuBar12::shared();
    v.setVisible(MenuBar12::apuikkunoidenPiilotettavat(), false);
    v.setVisible(MenuBar12::kalenteriIkkunoidenNaytettavat(), true);
    v.setEnabled({u"ArkistoUusi"_s}, false);
}

// Notes that something visible in the desktop picture has changed, if both automatic settings are
// on at this moment. It only raises a flag, so any number of changes leads to a single remake,
// asked for at the close or by storeUnanswered(). Switching the automation off later does not
// lower the flag.
void asetukset::pyydaTyopoytakuva()
{
    if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && m_app.TeeTyopoydanTaustakuvaAutomaattisesti) {
        PaivitaTyopoytakalenteriHeti = true;
    }
}

void asetukset::nakymatSeuraavat()
{
    // Send this after the setting is written: directly connected receivers run before the emit
    // returns and would otherwise read the old value.
    Q_EMIT m_app.settingsChanged();
}

void asetukset::CBKaynnistettaessaAvattavat_Action(int)
{
    if (!avattukokonaan) {
        return;
    }
    // The same order as in lataaYleinen. Whichever box was clicked, all eight are written from the
    // boxes, so the index is not needed.
    const std::array<bool *, 8> liput {&m_app.AvaaKaynnistettaessaPaivyri,
        &m_app.avaaKaynnistettaessaViikkokalenteri,
        &m_app.AvaaKaynnistettaessaVuosikalenteri,
        &m_app.AvaaKaynnistettaessaTehtavalista,
        &m_app.AvaaKaynnistettaessaMuistio,
        &m_app.AvaaKaynnistettaessaKello,
        &m_app.AvaaKaynnistettaessaPaivakirja,
        &m_app.AvaaKaynnistettaessaKuluvanajanseuranta};
    for (int i = 0; i < 8; ++i) {
        *liput[std::size_t(i)] = ruutu(u"CBKaynnistettaessaAvattavat", i);
    }
}

void asetukset::nimipaivatPaivyrissa_Action(int i)
{
    if (avattukokonaan && i >= 0 && i < 3) {
        m_app.naytaNimiPaivatPaivyrissa[std::size_t(i)] = ruutu(u"nimipaivatPaivyrissa", i);
        // These lines change how tall the planner should be. Its contents follow at once through
        // the signal, but the window is closed and opened anew only in Event_Close, once however
        // many of these boxes are changed.
        SaadaPaivyriIkkunanKorkeus = true;
        nakymatSeuraavat();
    }
}

void asetukset::nimipaivatViikkokalessa_Action(int i)
{
    if (avattukokonaan && i >= 0 && i < 3) {
        m_app.naytaNimiPaivatViikkoKalessa[std::size_t(i)] = ruutu(u"nimipaivatViikkokalessa", i);
        nakymatSeuraavat();
    }
}

void asetukset::kunnat_Change(int)
{
    auto *k = qobject_cast<QComboBox *>(ohjain(u"kunnat"));
    if (!avattukokonaan || k->currentIndex() < 0) {
        return;
    }
    m_app.pre_an_rivi = k->currentIndex();
    nakymatSeuraavat();
    pyydaTyopoytakuva();
}

void asetukset::auringonnousu_Action(int i)
{
    if (avattukokonaan && i >= 0 && i < 2) {
        m_app.pre_an_nayta[std::size_t(i)] = ruutu(u"auringonnousu", i);
        SaadaPaivyriIkkunanKorkeus = true;
        nakymatSeuraavat();
    }
}

void asetukset::CBDockikoni_Action(int i)
{
    if (!avattukokonaan) {
        return;
    }
    (i == 0 ? m_app.naytaPaivaysDockIkonissa : m_app.naytaTapahtumatDockIkonissa) = ruutu(u"CBDockikoni", i);
    // This window only stores the choice; drawing the icon is left to the receiver of the signal.
    Q_EMIT dockIkoniPaivitettava();
}

void asetukset::RB_nimipaivaryhmienVali_Action(int i)
{
    if (avattukokonaan) {
        m_app.ylimaarainenRivivaliNimipaivaryhmienValissa = i;
        nakymatSeuraavat();
        pyydaTyopoytakuva();
    }
}

void asetukset::CBkuunVaiheet_Action(int)
{
    if (avattukokonaan) {
        m_app.naytaKuunVaiheKalentereissa = ruutu(u"CBkuunVaiheet");
        nakymatSeuraavat();
        pyydaTyopoytakuva();
    }
}

void asetukset::RadioButtonKuunvaihevalinta_Action(int i)
{
    if (avattukokonaan) {
        m_app.HarmaaKuuntila = i == 0;
        nakymatSeuraavat();
        pyydaTyopoytakuva();
    }
}

void asetukset::CBox_Action(int i)
{
    if (!avattukokonaan) {
        return;
    }
    const bool arvo = ruutu(u"CBox", i);
    // The cases that break go on to ask for a new desktop picture, those that return do not. Boxes
    // 1 to 3 therefore leave the picture alone and 4 to 8 have it remade; a new case has to choose
    // between the two endings.
    switch (i) {
    case 1: {
        m_app.tarkistaUusiVersio = arvo;
        auto *p = qobject_cast<QComboBox *>(ohjain(u"PopPaivitys"));
        if (!arvo) {
            // This calls PopPaivitys_Change with row -1, which it ignores, so the stored interval
            // survives while the pop-up is blank.
            p->setCurrentIndex(-1);
        } else if (p->currentIndex() >= 0) {
            m_app.tarkistauusiVersioi = p->currentIndex();
        }
        return;
    }
    case 2:
        m_app.paivittaisetPaivyriin = arvo;
        nakymatSeuraavat();
        return;
    case 3:
        m_app.halytysOnPaalla = arvo;
        return;
    case 4:
        m_app.paivittaisetViikkoKaleen = arvo;
        nakymatSeuraavat();
        break;
    case 5:
        m_app.naytaVanhatViesti = arvo;
        nakymatSeuraavat();
        break;
    case 6:
        m_app.naytaVanhatPaivatapahtumat = arvo;
        nakymatSeuraavat();
        break;
    case 7:
        m_app.naytaVanhatMerkinnatKKlistassa = arvo;
        nakymatSeuraavat();
        break;
    case 8:
        m_app.naytaSelitysTapahtumakentalla = arvo;
        nakymatSeuraavat();
        break;
    default:
        return;
    }
    pyydaTyopoytakuva();
}

void asetukset::ViikkoKaleTuntijako_TextChange(int i)
{
    if (!avattukokonaan) {
        return;
    }
    const QString teksti = kentta(u"ViikkoKaleTuntijako", i);
    // The first hour is judged against the number of hours in the other field as it reads now,
    // stored or not.
    const auto korjattu = i == 0 ? asetussaannot::tunnitKirjoitettaessa(teksti)
                                 : asetussaannot::alkuKirjoitettaessa(teksti, asetussaannot::kokonaisluku(kentta(u"ViikkoKaleTuntijako", 0)));
    // Writing the correction changes the text and so calls this handler again. The comparison ends
    // that: once the text equals its correction, nothing more is written.
    if (korjattu && *korjattu != teksti) {
        asetaKentta(u"ViikkoKaleTuntijako", i, *korjattu);
    }
}

void asetukset::ViikkoKaleTuntijako_Talteen(int i)
{
    // Leaving the hours writes them alone: the first hour that their field shortens keeps its
    // setting until its own field is left.
    if (i == 0) {
        m_app.Viikkokalenteri_paivittais_tuntejaKerralla = asetussaannot::kokonaisluku(kentta(u"ViikkoKaleTuntijako", 0));
    } else {
        m_app.Viikkokalenteri_paivittais_AikaAlkaa = asetussaannot::kokonaisluku(kentta(u"ViikkoKaleTuntijako", 1));
    }
    pyydaTyopoytakuva();
}

void asetukset::ViikkoKaleTuntijako_LostFocus(int i)
{
    const int tunnit = asetussaannot::kokonaisluku(kentta(u"ViikkoKaleTuntijako", 0));
    const int alku = asetussaannot::kokonaisluku(kentta(u"ViikkoKaleTuntijako", 1));
    // The shown hours must end by 24. With 10 hours and a first hour of 16 the limit is 24 - 10 =
    // 14, so the first hour's field becomes 14. When the first hour's own field is left, one below
    // 10 is instead written again in the form alkuTekstina gives it.
    if (i == 0 && alku > 24 - tunnit) {
        asetaKentta(u"ViikkoKaleTuntijako", 1, QString::number(24 - tunnit));
    } else if (i != 0 && alku < 10) {
        asetaKentta(u"ViikkoKaleTuntijako", 1, asetussaannot::alkuTekstina(alku));
    }
    ViikkoKaleTuntijako_Talteen(i);
    // The calls carry no hours with them, so they come after the settings are stored.
    const auto viikot = openWindowsOf<IsoKalenteriIkkuna>();
    for (IsoKalenteriIkkuna *v : viikot) {
        v->Aseta_tuntirajat();
    }
}

void asetukset::cb_viikkokaleNykypaivaan_Action(int)
{
    if (avattukokonaan) {
        m_app.selainNykypaivaanEpaAktiivisena = ruutu(u"cb_viikkokaleNykypaivaan");
    }
}

void asetukset::selaimenPalautusAika_Talteen(int)
{
    // No minutes switch the return off, as the box cleared for them does, and keep those stored.
    const int minuutit = asetussaannot::kokonaisluku(kentta(u"selaimenPalautusAika"));
    if (minuutit != 0) {
        m_app.selainNykypaivaanEpaAktiivisenaAika = minuutit;
    } else if (avattukokonaan) {
        m_app.selainNykypaivaanEpaAktiivisena = false;
    }
}

void asetukset::selaimenPalautusAika_LostFocus(int i)
{
    selaimenPalautusAika_Talteen(i);
    // Clearing the box runs its own handler, which stores the return as off; this keeps the box
    // and the setting in step with a field that holds no minutes.
    if (asetussaannot::kokonaisluku(kentta(u"selaimenPalautusAika")) == 0) {
        asetaRuutu(u"cb_viikkokaleNykypaivaan", -1, false);
    }
}

void asetukset::RadioButtonVKTNM_Action(int)
{
    if (avattukokonaan) {
        // Button 0 can be read also when button 1 was the one picked: the group has already turned
        // the old button off by the time the new one reports itself on. Button 0 stands for the
        // short form.
        m_app.ViikkokalenterinTuntinayttoLyhyt = ruutu(u"RadioButtonVKTNM", 0);
        nakymatSeuraavat();
    }
}

void asetukset::paivitaVarit()
{
    nakymatSeuraavat();
    pyydaTyopoytakuva();
}

void asetukset::varikangas_MouseUp(int i)
{
    // The click, the drop and the painting of a canvas find their colour by the same
    // index-to-member rule, so they cannot get out of step. An index without a member is not
    // handled here.
    const auto jasen = asetussaannot::varinJasen(i);
    if (jasen == nullptr) {
        return;
    }
    const QColor vanha = m_app.viikkokalenteri.*jasen;
    const QColor uusi = platform::dialogs::chooseColor(vanha, text::t(u"globaalitTermit.Valitse_vari"), this);
    // A cancelled pick changes nothing and asks for no new desktop picture.
    if (!uusi.isValid()) {
        return;
    }
    m_app.viikkokalenteri.*jasen = uusi;
    ohjain(u"varikangas", i)->update();
    paivitaVarit();
}

void asetukset::varikangas_DropObject(int i, const QString &teksti)
{
    const auto jasen = asetussaannot::varinJasen(i);
    // A drop brings its colour as text and opens no dialog. Without text there is nothing to take,
    // and the old colour stays.
    if (jasen == nullptr || teksti.isEmpty()) {
        return;
    }
    m_app.viikkokalenteri.*jasen = ::varikangas::variTekstista(teksti);
    ohjain(u"varikangas", i)->update();
    paivitaVarit();
}

void asetukset::Slider2_ValueChanged(int)
{
    if (!avattukokonaan) {
        return;
    }
    const int arvo = qobject_cast<QSlider *>(ohjain(u"Slider2"))->value();
    m_app.ikkunaAlpha = asetussaannot::lapinakyvyys(arvo);
    qobject_cast<QLabel *>(ohjain(u"ikkunaAlphaArvo"))->setText(asetussaannot::prosenttiteksti(arvo));
    // The new opacity is set at once on the open windows of two kinds only, the IsoKalenteriIkkuna
    // and PaivyriKalenteriIkkuna ones. The other windows, this one among them, keep theirs.
    const auto ikkunat = openWindows();
    for (platform::Window *w : ikkunat) {
        if (qobject_cast<IsoKalenteriIkkuna *>(w) || qobject_cast<PaivyriKalenteriIkkuna *>(w)) {
            w->setWindowOpacity(m_app.ikkunaAlpha);
        }
    }
}

void asetukset::CBminimilapinakyvyys_Action(int)
{
    if (avattukokonaan) {
        m_app.ikkunaAlphaMini = ruutu(u"CBminimilapinakyvyys");
    }
}

void asetukset::ZidozivCB_Action(int)
{
    if (!avattukokonaan) {
        return;
    }
    m_app.sekkarillaOnPohjakuva = ruutu(u"ZidozivCB", 0);
    nakymatSeuraavat();
}

void asetukset::RBNumeropohjavalinta_Action(int)
{
    if (!avattukokonaan) {
        return;
    }
    m_app.zivoziroKeltaMustaNumerot = ruutu(u"RBNumeropohjavalinta", 1);
    nakymatSeuraavat();
}

void asetukset::PopupMenu1_Change(int)
{
    if (!avattukokonaan) {
        return;
    }
    // Stopped first: a timer still running for the previous sound would otherwise cut the new one
    // short.
    Timer1->stop();
    // A sound still playing ends before the next begins.
    LopetaAani_Action(-1);
    const int rivi = qobject_cast<QComboBox *>(ohjain(u"PopupMenu1"))->currentIndex();
    if (rivi < 0) {
        return;
    }
    m_app.munakellonAani = rivi;
    // Row 0 is the system's beep, which ends by itself. It needs neither the stop button nor the
    // timer, so the handler returns before them.
    if (rivi == 0) {
        platform::sound::beep();
        return;
    }
    ohjain(u"LopetaAani")->show();
    // The notes the egg timer itself sounds with this instrument.
    munakellonaani::soita(rivi);
    // Marks that there is a sound to silence, so that LopetaAani_Action does not call hiljenna()
    // when this window has started none.
    m_aaniSoi = true;
    Timer1->start();
}

// The number is stored as typed, but the sample plays an hour at most: 45 gives 45,000 ms, and
// 5000 would be stored as 5000 and still stop after 3600 seconds. If a sample is playing, setting
// the interval starts its time over with the new length.
void asetukset::aanenKestoKentta_TextChange(int)
{
    if (avattukokonaan) {
        m_app.munakellonAanenKesto = asetussaannot::kokonaisluku(kentta(u"aanenKestoKentta"));
        Timer1->setInterval(int(std::clamp<qint64>(m_app.munakellonAanenKesto, 0, 3600)) * 1000);
    }
}

// Shared by the stop button, the timer, a new choice of sound and the close. Calling it again with
// nothing playing does no harm: it just hides the button. The index is not used, hence the -1 of
// the direct calls.
void asetukset::LopetaAani_Action(int)
{
    if (m_aaniSoi) {
        munakellonaani::hiljenna();
        m_aaniSoi = false;
    }
    ohjain(u"LopetaAani")->hide();
}

void asetukset::Timer1_Action()
{
    LopetaAani_Action(-1);
}

void asetukset::PushButton2_MouseEnter()
{
    // No event carries the keys here: the keyboard's state at this moment.
    const bool poisto = QGuiApplication::queryKeyboardModifiers().testFlag(aanitiedostonPoistonappain);
    qobject_cast<QPushButton *>(ohjain(u"PushButton2"))
        ->setText(text::t(poisto ? u"globaalitTermit.Poista_aanitiedosto" : u"globaalitTermit.Valitse_aanitiedosto"));
}

void asetukset::PushButton2_MouseExit()
{
    qobject_cast<QPushButton *>(ohjain(u"PushButton2"))->setText(text::t(u"globaalitTermit.Valitse_aanitiedosto"));
}

void asetukset::PushButton2_Action(int)
{
    // The key is read again at the click. The caption was set when the pointer came over the
    // button, and the key may have been pressed or let go since; its state now decides.
    if (QGuiApplication::keyboardModifiers().testFlag(aanitiedostonPoistonappain)) {
        m_app.a_varoitusAaniTiedosto.clear();
        naytaAanitiedosto();
        return;
    }
    platform::dialogs::FileDialog d;
    d.folder = u"/usr/share/sounds"_s;
    d.title = text::t(u"globaalitTermit.Valitse_aanitiedosto");
    d.filter = Aanityypit::aaniSuodatin();
    const QString tiedosto = platform::dialogs::chooseFile(d, this);
    // A cancelled dialog gives an empty path and leaves the chosen file as it was.
    if (tiedosto.isEmpty()) {
        return;
    }
    m_app.a_varoitusAaniTiedosto = tiedosto;
    naytaAanitiedosto();
}

void asetukset::cbNaytaTehtavalistassa_Action(int i)
{
    if (!avattukokonaan || i < 0 || i > 3) {
        return;
    }
    m_app.naytaTehtavaListanKohteet[std::size_t(i)] = ruutu(u"cbNaytaTehtavalistassa", i);
    Q_EMIT tehtavalistanKentatMuuttuivat();
}

void asetukset::deadlineennakkokentta_TextChange(int)
{
    if (avattukokonaan) {
        m_app.deadlineetumatka = asetussaannot::kokonaisluku(kentta(u"deadlineennakkokentta"));
    }
}

void asetukset::tehtavaLajitteluValinta_Action(int i)
{
    if (avattukokonaan) {
        m_app.tehtavaLajitteluValinta = i;
    }
}

void asetukset::tehtavaLajitteluSuunta_Action(int i)
{
    if (avattukokonaan) {
        m_app.tehtavaLajitteluSuunta = i;
    }
}

void asetukset::PopupMenuTehtavalistamerkki_Change(int)
{
    auto *p = qobject_cast<QComboBox *>(ohjain(u"PopupMenuTehtavalistamerkki"));
    // There is no avattukokonaan check because loading never selects a row: the pop-up is filled
    // before it is connected and lataaTehtavat sets only the label. A row of 0 or more is thus the
    // user's choice. The marker is stored as its text, so the first row stores the word in the
    // language of the moment.
    if (p->currentIndex() < 0) {
        return;
    }
    m_app.TehtavalistaMerkki = p->currentText();
    qobject_cast<QLabel *>(ohjain(u"LabelTehtavalistaMerkki"))->setText(m_app.TehtavalistaMerkki);
    nakymatSeuraavat();
    Q_EMIT tehtavamerkkiMuuttui();
}

void asetukset::CBox_iCal_Action(int i)
{
    if (!avattukokonaan) {
        return;
    }
    const bool arvo = ruutu(u"CBox_iCal", i);
    if (i == 0) {
        m_app.iCal_siirra_paivittaistapahtumat = arvo;
    } else if (i == 1) {
        m_app.iCal_siirra_juhlapaivat = arvo;
    } else if (i == 2) {
        m_app.iCal_siirra_viikkonumerot = arvo;
    }
    // Called after each change of the sources, as the last one switched off takes the automatic
    // transfer with it.
    OnkoAutomaattinenSiirtomahdollinen();
}

void asetukset::CBox_iCal_nimet_Action(int i)
{
    if (!avattukokonaan) {
        return;
    }
    const bool arvo = ruutu(u"CBox_iCal_nimet", i);
    if (i == 0) {
        m_app.iCal_siirra_suomiNimi = arvo;
    } else if (i == 1) {
        m_app.iCal_siirra_ruotsiNimi = arvo;
    } else if (i == 2) {
        m_app.iCal_siirra_ortoNimi = arvo;
    }
    OnkoAutomaattinenSiirtomahdollinen();
}

// An automatic transfer makes sense only if there is something to transfer. The three boxes of
// each of the two sets are read, and one that is on is enough to keep the group usable.
void asetukset::OnkoAutomaattinenSiirtomahdollinen()
{
    bool jokin = false;
    for (int i = 0; i < 3; ++i) {
        jokin = jokin || ruutu(u"CBox_iCal", i) || ruutu(u"CBox_iCal_nimet", i);
    }
    ohjain(u"GroupBox18")->setEnabled(jokin);
    // Clearing the box runs CB_automaattisesti_iCaliin_Action, which stores the automatic transfer
    // as off. Turning a source on again enables the group but does not tick the box: the user has
    // to ask for the automation anew.
    if (!jokin) {
        asetaRuutu(u"CB_automaattisesti_iCaliin", -1, false);
    }
}

void asetukset::RB_naytaViikkonumerot_Action(int)
{
    if (avattukokonaan) {
        m_app.iCal_viikkonumero_vainMaanantaina = ruutu(u"RB_naytaViikkonumerot", 0);
    }
}

void asetukset::CB_automaattisesti_iCaliin_Action(int)
{
    if (avattukokonaan) {
        m_app.iCal_siirto_tehdaanAutomaattisesti = ruutu(u"CB_automaattisesti_iCaliin");
    }
}

void asetukset::Kentta_iCal_siirtotaajuus_Talteen(int)
{
    // Below one day a transfer would run at every tick.
    m_app.iCal_siirto_siirtotaajuus = asetussaannot::siirtoluku(kentta(u"Kentta_iCal_siirtotaajuus"));
}

// The stored number is written back so that the field shows what siirtoluku made of the typed
// text, which may differ from it.
void asetukset::Kentta_iCal_siirtotaajuus_LostFocus(int i)
{
    Kentta_iCal_siirtotaajuus_Talteen(i);
    asetaKentta(u"Kentta_iCal_siirtotaajuus", -1, QString::number(m_app.iCal_siirto_siirtotaajuus));
}

void asetukset::Kentta_iCal_siirtomaara_Talteen(int)
{
    m_app.iCal_siirto_siirtomaara = asetussaannot::siirtoluku(kentta(u"Kentta_iCal_siirtomaara"));
}

void asetukset::Kentta_iCal_siirtomaara_LostFocus(int i)
{
    Kentta_iCal_siirtomaara_Talteen(i);
    asetaKentta(u"Kentta_iCal_siirtomaara", -1, QString::number(m_app.iCal_siirto_siirtomaara));
}

void asetukset::CB_automaattinenTyopoydanTausta_Action(int)
{
    if (!avattukokonaan) {
        return;
    }
    const bool paalla = ruutu(u"CB_automaattinenTyopoydanTausta");
    m_app.TeeTyopoydanTaustakuvaAutomaattisesti = paalla;
    if (!paalla) {
        // Switching off forgets the calendar, the frequency and the time of the last picture. If a
        // calendar was chosen when the window opened, the 0 now differs from it, so the close
        // reports true in tyopoytakuvaAsetettava. The buttons can be cleared after this without
        // harm, since a button going off calls no handler.
        m_app.TyopoydanTaustaKalenteri = 0;
        m_app.TyopoydanTaustakalenteriTaajuus = 0;
        m_app.TyopoytaKalenteriTehtyViimeksi.clear();
        // The buttons show what is stored: nothing.
        valitseNappi(u"RB_tyopoydanTaustakuva", -1, 5);
        valitseNappi(u"RB_ttk_taajuus", -1, 4);
    }
}

void asetukset::RB_tyopoydanTaustakuva_Action(int i)
{
    if (avattukokonaan) {
        // Stored from 1 on, so that 0 is left to mean no calendar: button 0 stores 1 and button 4
        // stores 5.
        m_app.TyopoydanTaustaKalenteri = i + 1;
    }
}

void asetukset::RB_ttk_taajuus_Action(int i)
{
    if (avattukokonaan) {
        m_app.TyopoydanTaustakalenteriTaajuus = i + 1;
    }
}

void asetukset::CBAutomaattinenTyopoytakuvaViikkokalenterista_Action(int)
{
    if (avattukokonaan) {
        m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = ruutu(u"CBAutomaattinenTyopoytakuvaViikkokalenterista");
    }
}

// The first part of the close. It must come before Event_Close(), which reads the flag that the
// last step here may raise.
void asetukset::ohjaintenSulkeminen()
{
    LopetaAani_Action(-1);
    Timer1->stop();
    // The name days and sunrise lines reached the open calendars as they changed.
    if (ruutu(u"cb_viikkokaleNykypaivaan")) {
        // Only with the return switched on are the open week calendars told to take the setting
        // into use.
        const auto viikot = openWindowsOf<IsoKalenteriIkkuna>();
        for (IsoKalenteriIkkuna *v : viikot) {
            v->selainNykypaivaanAsetus();
        }
    }
    pyydaTyopoytakuva();
}

// Carries out what waited for the close: the planners whose height has changed are replaced, and
// the receiver is told whether the desktop picture is to be made at once.
void asetukset::Event_Close()
{
    if (SaadaPaivyriIkkunanKorkeus) {
        int yla = 0;
        int vasen = 0;
        bool suljettiin = false;
        auto paivyrit = openWindowsOf<PaivyriKalenteriIkkuna>();
        // From the last to the first: the frontmost planner's place is the one remembered.
        std::reverse(paivyrit.begin(), paivyrit.end());
        for (PaivyriKalenteriIkkuna *p : std::as_const(paivyrit)) {
            // The place is read before the window is closed. Each round overwrites the previous
            // one, so the planner handled last leaves its place behind.
            yla = p->Top();
            vasen = p->Left();
            p->close();
            suljettiin = true;
        }
        if (suljettiin) {
            // However many planners were closed, one is asked for. A coordinate off the top or
            // left edge becomes 0: top -5 and left 40 give (0, 40).
            Q_EMIT paivyriAvattava(yla > 0 ? yla : 0, vasen >= 1 ? vasen : 0);
        }
    }
    Q_EMIT tyopoytakuvaAsetettava(merkitseTyopoytakuvaHeti());
}

bool asetukset::merkitseTyopoytakuvaHeti()
{
    // Two separate reasons: another calendar was chosen than at the opening, or a change that
    // shows in the picture raised the flag. The marks below go into the settings, so the request
    // holds even if nobody acts on the returned value; without a reason they are left as they
    // were.
    const bool heti = m_app.TyopoydanTaustaKalenteri != m_tyopoytakalenteriAvattaessa || PaivitaTyopoytakalenteriHeti;
    if (heti) {
        m_app.TyopoytaKalenteriTehtyViimeksi.clear();
        m_app.PaivitaTyopoydanTaustakalenteriHeti = true;
    }
    return heti;
}

void asetukset::closeEvent(QCloseEvent *event)
{
    // The field that still has the focus loses it only as the window goes, after the close's
    // steps: its number is taken before them.
    otaKirjoitetut();
    // The typed numbers come first also because this reads the boxes: a 0 typed as the return time
    // unticks cb_viikkokaleNykypaivaan, and the open week calendars must then not be told to
    // return.
    ohjaintenSulkeminen();
    Event_Close();
    // Still in the window list here; the check passes over this window.
    tarkistaIkkunaTilanne(m_app, this);
    platform::Window::closeEvent(event);
}

void asetukset::lataaMuistio()
{
    const qint64 koko = m_app.otsikkoFontinKoko;
    // The inverse of the table in RadBut_Action: 0, 13 and 15 are buttons 0, 1 and 2. A size
    // stored otherwise selects none of them and stays as it is.
    valitseNappi(u"RadBut", koko == 0 ? 0 : koko == 13 ? 1 : koko == 15 ? 2 : -1, 3);
    const std::array<int, 3> osat {m_app.pohjavari.red(), m_app.pohjavari.green(), m_app.pohjavari.blue()};
    for (int i = 0; i < 3; ++i) {
        if (auto *s = qobject_cast<QSlider *>(ohjain(u"variliuku", i))) {
            s->setRange(0, 255);
            s->setValue(osat[std::size_t(i)]);
        }
        asetaKentta(u"varikentta", i, QString::number(osat[std::size_t(i)]));
    }
    valitseNappi(u"tekstinvari", m_app.tekstivariMusta ? 0 : 1, 2);
    if (QWidget *malli = ohjain(u"mallivari")) {
        // Without this the widget would not paint its palette's window colour, and the sample
        // would show its parent's background instead.
        malli->setAutoFillBackground(true);
        QPalette p = malli->palette();
        p.setColor(QPalette::Window, m_app.pohjavari);
        malli->setPalette(p);
    }
    naytaTekstinvari();
}

// Shows the text colour on the sample label, black or white by the setting. The palette is taken
// as a copy, changed and set back, which leaves its other colours as they were.
void asetukset::naytaTekstinvari()
{
    if (QWidget *malli = ohjain(u"tekstinvarimalli")) {
        QPalette p = malli->palette();
        p.setColor(QPalette::WindowText, m_app.tekstivariMusta ? QColor(Qt::black) : QColor(Qt::white));
        malli->setPalette(p);
    }
}

void asetukset::RadBut_Action(int i)
{
    if (!avattukokonaan) {
        return;
    }
    // Button 0 stores 0 as the heading size but 11 as valittu_pistekoko, and shows the sample at
    // 11 pixels. For the other two the lists agree, 13 and 15. lataaMuistio recognises the choice
    // by the first list, so a new size has to be added there as well.
    static constexpr std::array<int, 3> koot {0, 13, 15};
    static constexpr std::array<int, 3> pisteet {11, 13, 15};
    if (i < 0 || i > 2) {
        return;
    }
    m_app.otsikkoFontinKoko = koot[std::size_t(i)];
    m_app.valittu_pistekoko = pisteet[std::size_t(i)];
    if (QWidget *malli = ohjain(u"tekstinvarimalli")) {
        QFont f = malli->font();
        f.setPixelSize(pisteet[std::size_t(i)]);
        malli->setFont(f);
    }
}

void asetukset::variliuku_ValueChanged(int i)
{
    if (!avattukokonaan) {
        return;
    }
    const auto arvo = [this](int j) {
        return qobject_cast<QSlider *>(ohjain(u"variliuku", j))->value();
    };
    // The slider and the field set each other, and the circle ends by itself. Dragging to 128
    // writes "128" in the field, whose handler sets the slider to 128; it stands there already, so
    // no further signal comes.
    asetaKentta(u"varikentta", i, QString::number(arvo(i)));
    m_app.pohjavari = QColor(arvo(0), arvo(1), arvo(2));
    if (QWidget *malli = ohjain(u"mallivari")) {
        QPalette p = malli->palette();
        p.setColor(QPalette::Window, m_app.pohjavari);
        malli->setPalette(p);
    }
    Q_EMIT muistionVaritMuuttuivat();
}

void asetukset::varikentta_TextChange(int i)
{
    const int luku = asetussaannot::kokonaisluku(kentta(u"varikentta", i));
    // 255 is the most a colour part can be and 0 the least. A typed 300 becomes "255", and writing
    // it calls this handler again, this time with nothing to correct; that second call moves the
    // slider. The first one returns at once, so the slider is not moved twice.
    const QString korjattu = luku > 255 ? u"255"_s : luku < 1 ? u"0"_s : QString();
    if (!korjattu.isEmpty() && korjattu != kentta(u"varikentta", i)) {
        asetaKentta(u"varikentta", i, korjattu);
        return;
    }
    if (avattukokonaan) {
        // The colour itself is not stored here: the moved slider calls variliuku_ValueChanged,
        // which builds it from all three sliders.
        qobject_cast<QSlider *>(ohjain(u"variliuku", i))->setValue(std::clamp(luku, 0, 255));
    }
}

void asetukset::tekstinvari_Action(int)
{
    if (!avattukokonaan) {
        return;
    }
    m_app.tekstivariMusta = ruutu(u"tekstinvari", 0);
    naytaTekstinvari();
}

// This colour is a setting of its own outside viikkokalenteri, so it does not go through
// varinJasen. The notes are told by their own signal, and no new desktop picture is asked for. A
// cancelled dialog keeps the old colour.
void asetukset::varikangasMuistionNakymattomat_MouseUp()
{
    const QColor uusi = platform::dialogs::chooseColor(m_app.NakymattomienVari, text::t(u"globaalitTermit.Valitse_vari"), this);
    if (!uusi.isValid()) {
        return;
    }
    m_app.NakymattomienVari = uusi;
    ohjain(u"varikangasMuistionNakymattomat")->update();
    Q_EMIT muistionVaritMuuttuivat();
}

void asetukset::lataaKankaat()
{
    // Piirtokangas has no Q_OBJECT, so qobject_cast cannot be used for it and dynamic_cast does
    // the work. The functions given to the canvases run later, at each paint or click, and read
    // the settings then.
    if (auto *tausta = dynamic_cast<Piirtokangas *>(ohjain(u"Canvas1"))) {
        tausta->piirra = [this](QPainter &p, const QRect &r) {
            p.fillRect(r.adjusted(1, 1, -1, -1), m_app.TaustakuvanTaustaVari);
            p.setPen(QPen(QColor(127, 127, 127), 2));
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
        };
        tausta->napsautettu = [this, tausta] {
            const QColor uusi = platform::dialogs::chooseColor(m_app.TaustakuvanTaustaVari, text::t(u"globaalitTermit.Valitse_vari"), this);
            if (!uusi.isValid()) {
                return;
            }
            // Stored before the two calls after it, as the canvas paints from the setting and the
            // last call gets nothing but the application.
            m_app.TaustakuvanTaustaVari = uusi;
            tausta->update();
            tyopoytakuva::TaustakuvanYmparistonSaato(m_app);
        };
    }
    // The moon-phase buttons have no caption of their own: the samples beside them are their
    // labels, and their names say the same to assistive technology.
    ohjain(u"RadioButtonKuunvaihevalinta", 0)->setAccessibleName(text::t(u"asetukset.kKuunvaiheetHarmaina"));
    ohjain(u"RadioButtonKuunvaihevalinta", 1)->setAccessibleName(text::t(u"asetukset.kKuunvaiheetEmojeina"));
    // The moon-phase samples, whatever is chosen: the four phases as the grey glyphs and as the
    // emoji, as the calendars draw them, each look beside its button.
    if (auto *harmaa = dynamic_cast<Piirtokangas *>(ohjain(u"CanvasKuunvaiheNaytto", 0))) {
        harmaa->piirra = [](QPainter &p, const QRect &r) {
            // Dark grey ink, as in the calendars: on a dark desktop it stands on paper.
            paper::spreadUnder(p, r);
            const QFont fontti = platform::painting::pixelFont(QGuiApplication::font().family(), kuunNaytteenKoko);
            // Where the glyphs of "1  2  3  4" stand, from x 2 on the baseline 15.
            const double vali = platform::painting::textWidth(fontti, u"1  "_s);
            for (int vaihe = 1; vaihe <= 4; ++vaihe) {
                // The phases stand at even steps from x 2, each step as wide as "1  " in the text
                // font: phase 1 at 2, phase 3 at 2 plus two steps.
                kuunvaihekuva::piirra(p, vaihe, 2 + (vaihe - 1) * vali, 15, kuunvaihekuva::koko(kuunNaytteenKoko), QColor(34, 34, 34));
            }
        };
    }
    if (auto *emojit = dynamic_cast<Piirtokangas *>(ohjain(u"CanvasKuunvaiheNaytto", 1))) {
        emojit->piirra = [](QPainter &p, const QRect &r) {
            // "🌚  🌛  🌝  🌜" from x 2 on the baseline 24, the spaces of the text font, made
            // smaller where the emoji font's wider faces would run past the canvas.
            const auto askel = [](double koko) {
                const double vali = platform::painting::textWidth(platform::painting::pixelFont(QGuiApplication::font().family(), koko), u"  "_s);
                return platform::painting::textWidth(platform::painting::pixelFont(platform::painting::colourEmojiFamily, koko), kuunvaihekuva::emoji(1)) + vali;
            };
            double koko = 2 * kuunNaytteenKoko;
            // Four emoji and the three gaps between them; the last gap is about as wide as the
            // room left after the row.
            const double tarve = 4 * askel(koko);
            if (tarve > r.width() - 2) {
                // Text width grows about in step with the font size, so scaling by the missing
                // share makes the row fit. If 98 pixels are free and the row needs 140, the size
                // goes from 24 to 24 * 98 / 140 = 16.8. A row that fits keeps the full size.
                koko *= (r.width() - 2) / tarve;
            }
            p.setFont(platform::painting::pixelFont(platform::painting::colourEmojiFamily, koko));
            for (int vaihe = 1; vaihe <= 4; ++vaihe) {
                // The step is measured again with the size finally used, so the gaps shrink along
                // with the faces.
                platform::painting::drawText(p, kuunvaihekuva::emoji(vaihe), 2 + (vaihe - 1) * askel(koko), 24);
            }
        };
    }
}

void asetukset::PopPaivitys_Change(int)
{
    auto *p = qobject_cast<QComboBox *>(ohjain(u"PopPaivitys"));
    // Row -1 is the blanking that follows when the check is switched off; it must not replace the
    // stored interval.
    if (avattukokonaan && p->currentIndex() >= 0) {
        m_app.tarkistauusiVersioi = p->currentIndex();
    }
}
