/*
 * Forms one step of the series timer: a duration, a message to speak, an optional end sound and a
 * canvas that shows the time. The three duration fields are input, while the hidden TextField1
 * holds the worked-out length. LaskeAika() turns the first into the second, whose change sets the
 * canvas's maximum, and pituus() reads it from there. Changes are reported to the owning window
 * through askelMuuttui(), and that window also keeps the order of the steps. Sound choices count
 * only once avaa() has run.
 */
#include "tapahtumakohde.h"

#include "canvases/piirtoalusta.h"
#include "platform/fieldcolours.h"
#include "platform/painting.h"
#include "platform/speech.h"
#include "platform/spelling.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/ajanesityscanvasluokka.h"
#include "tools/lopetusaani.h"
#include "platform/numberfield.h"
#include "tools/sarjaajastinikkuna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace
{

constexpr int suunnitteluLeveys = 660;
const QColor vihrea {0, 255, 0};
const QColor punainen {255, 0, 0};

QFont pieniFontti()
{
    return platform::painting::smallSystemFont();
}

QFont fontti()
{
    QFont fontti;
    fontti.setPixelSize(13);
    return fontti;
}

// Black text on white, as the fields are in light and dark appearance alike.
void valkoinenPohja(QWidget *kentta)
{
    platform::setFieldColours(kentta, Qt::white, Qt::black);
}

// The end sounds' rows, read from the catalog once.
const QStringList &aanet()
{
    static const QStringList rivit = text::list(u"globaalitTermit.Jarjestelman_varoitusaan");
    return rivit;
}

QLineEdit *kestokentta(QWidget *parent, const QString &nimi, int numeroita)
{
    auto *kentta = new QLineEdit(parent);
    kentta->setObjectName(nimi);
    kentta->setFont(pieniFontti());
    kentta->setAlignment(Qt::AlignRight);
    // The pattern also accepts an empty text, so a field can be cleared while typing. The
    // validator is a child of the field and is deleted with it.
    kentta->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(numeroita)), kentta));
    platform::numberfield::take(kentta, numeroita);
    valkoinenPohja(kentta);
    return kentta;
}

QLabel *otsake(QWidget *parent, const QString &nimi, QStringView avain)
{
    auto *otsake = new QLabel(text::t(avain), parent);
    otsake->setObjectName(nimi);
    otsake->setFont(pieniFontti());
    // Clicks on a caption go through to the step widget beneath it.
    otsake->setAttribute(Qt::WA_TransparentForMouseEvents);
    return otsake;
}

} // namespace

// The controls must exist before sijoita() places them. The resize() does not get there first,
// because a widget that is not yet shown receives its resize event later.
TapahtumaKohde::TapahtumaKohde(SarjaAjastinIkkuna *ikkuna, QWidget *parent)
    : QWidget(parent)
    , Kohdeikkuna(ikkuna)
    , AjanEsitysCanvasLuokka1(new AjanEsitysCanvasLuokka(this))
    , m_aani(new ::LopetusAani(this))
{
    AjanEsitysCanvasLuokka1->setObjectName(u"AjanEsitysCanvasLuokka1"_s);
    resize(suunnitteluLeveys, 50);
    rakennaKentat();
    rakennaAanet();
    sijoita();
}

TapahtumaKohde::~TapahtumaKohde() = default;

void TapahtumaKohde::rakennaKentat()
{
    tunnit = kestokentta(this, u"tunnit"_s, 5);
    minuutit = kestokentta(this, u"minuutit"_s, 2);
    Sekunnit = kestokentta(this, u"Sekunnit"_s, 2);
    TextArea1 = new QPlainTextEdit(this);
    TextArea1->setObjectName(u"TextArea1"_s);
    TextArea1->setFont(fontti());
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    valkoinenPohja(TextArea1);
    platform::spelling::enable(TextArea1);
    TextField1 = new QLineEdit(this);
    TextField1->setObjectName(u"TextField1"_s);
    TextField1->setReadOnly(true);
    TextField1->setFocusPolicy(Qt::NoFocus);
    TextField1->hide();
    connect(TextField1, &QLineEdit::textChanged, this, [this](const QString &teksti) {
        // The one link from the length text to the canvas. Setting the same text again emits
        // nothing and leaves the maximum unchanged.
        AjanEsitysCanvasLuokka1->MaksimiSekunnit = sarjaajastus::Askel {.pituus = teksti}.sekunnit();
    });
    for (QWidget *kentta :
        {static_cast<QWidget *>(tunnit), static_cast<QWidget *>(minuutit), static_cast<QWidget *>(Sekunnit), static_cast<QWidget *>(TextArea1)}) {
        kentta->installEventFilter(this);
    }
    // The length is worked out as a duration field is left; digits that come without the focus
    // (dropped from another program) have no leaving to come, and count as they come.
    for (QLineEdit *kentta : {tunnit, minuutit, Sekunnit}) {
        connect(kentta, &QLineEdit::textEdited, this, [this, kentta] {
            if (!kentta->hasFocus()) {
                // Queued, because LaskeAika() rewrites the very field that is still reporting its
                // edit. If the step is deleted before then, Qt drops the call.
                QMetaObject::invokeMethod(this, &TapahtumaKohde::LaskeAika, Qt::QueuedConnection);
            }
        });
    }
    otsake(this, u"Label1"_s, u"globaalitTermit.Kestoaika");
    auto *puhe = otsake(this, u"Label2"_s, u"globaalitTermit.Puhuttava_viesti");
    puhe->setAlignment(Qt::AlignRight | Qt::AlignTop);
    puhe->setWordWrap(true);
    BBlisaa = new QPushButton(u"+"_s, this);
    BBlisaa->setObjectName(u"BBlisaa"_s);
    BBpoista = new QPushButton(u"\u2014"_s, this);
    BBpoista->setObjectName(u"BBpoista"_s);
    for (QPushButton *painike : {BBlisaa, BBpoista}) {
        painike->setFont(fontti());
        painike->setFocusPolicy(Qt::NoFocus);
    }
    // The window keeps the list of steps, so both buttons hand the work to it instead of changing
    // anything here.
    connect(BBlisaa, &QPushButton::clicked, this, [this] {
        Kohdeikkuna->LisaaTapahtumakohde();
    });
    connect(BBpoista, &QPushButton::clicked, this, [this] {
        Kohdeikkuna->poistaAskel(this);
    });
}

void TapahtumaKohde::rakennaAanet()
{
    CheckBoxLopetusAani = new QCheckBox(text::t(u"globaalitTermit.Kayta_lopetusaanta"), this);
    CheckBoxLopetusAani->setObjectName(u"CheckBoxLopetusAani"_s);
    CheckBoxLopetusAani->setFont(pieniFontti());
    PopupMenu1 = new QComboBox(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    PopupMenu1->setFont(pieniFontti());
    PopupMenu1->addItems(aanet());
    // addItems() selects the first row of an empty box, so the choice is taken back. avaa() makes
    // the real one. This happens before the connection below, so no handler hears of it.
    PopupMenu1->setCurrentIndex(-1);
    PopupMenu1->hide();
    connect(CheckBoxLopetusAani, &QCheckBox::toggled, this, &TapahtumaKohde::lopetusAaniRuksattu);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &TapahtumaKohde::aaniValittu);
}

// The controls at their design places; those anchored right keep their distance to the right edge.
void TapahtumaKohde::sijoita()
{
    // The extra width over the design goes to the text area, and what stands to its right moves
    // along. At a width of 800, dx is 140: the text area is 299 wide and the sound box starts at
    // 566.
    const int dx = width() - suunnitteluLeveys;
    AjanEsitysCanvasLuokka1->setGeometry(2, 2, 46, height() - 4);
    // The two captions have no member and are found by object name. The names must match those
    // given in rakennaKentat(), as the result is used without a null test.
    findChild<QLabel *>(u"Label1"_s)->setGeometry(58, 3, 69, 20);
    tunnit->setGeometry(58, 23, 35, 20);
    minuutit->setGeometry(98, 23, 35, 20);
    Sekunnit->setGeometry(138, 23, 35, 20);
    findChild<QLabel *>(u"Label2"_s)->setGeometry(188, 10, 60, 29);
    TextArea1->setGeometry(255, 8, 159 + dx, 35);
    // Ticked, the box moves up to leave room for the sound list below it; otherwise it stands near
    // the middle of the row. lopetusAaniRuksattu() uses the same two heights, so change them
    // together.
    CheckBoxLopetusAani->setGeometry(426 + dx, CheckBoxLopetusAani->isChecked() ? 5 : 18, 160, 16);
    PopupMenu1->setGeometry(426 + dx, 25, 168, 19);
    BBlisaa->setGeometry(606 + dx, 12, 24, 26);
    BBpoista->setGeometry(631 + dx, 12, 24, 26);
    TextField1->setGeometry(-101, 1, 80, 22);
}

void TapahtumaKohde::resizeEvent(QResizeEvent *)
{
    sijoita();
}

// Completes the step once it is in the window's list: picks the starting sound, takes its number
// and from then on lets sound choices through.
void TapahtumaKohde::avaa()
{
    qint64 s = Kohdeikkuna->app().SarjaAjastimenViimeksiValittuAani;
    const int w = Kohdeikkuna->ViimeksiValittuAani;
    // The window's latest choice goes before the one kept in App when it is above 0. With 4 in
    // App, a window value of 2 gives 2 and a window value of 0 gives 4.
    if (w != s && w > 0) {
        s = w;
    }
    // A remembered sound outside the rows is the alert sound.
    const int rivi = s >= 0 && s < PopupMenu1->count() ? int(s) : 0;
    // At the first call avattukokonaan is still false, so aaniValittu() ignores this change:
    // nothing sounds and no edit is reported. That is why LopetusAani is set by hand on the next
    // line.
    PopupMenu1->setCurrentIndex(rivi);
    LopetusAani = rivi;
    AjanEsitysCanvasLuokka1->Jarjestysnumero = MinunJarjestysNumeroni();
    avattukokonaan = true;
}

void TapahtumaKohde::aaniValittu(int rivi)
{
    // Row -1 means that nothing is selected; it must not replace the stored sound number.
    if (!avattukokonaan || rivi < 0) {
        return;
    }
    LopetusAani = rivi;
    Kohdeikkuna->ViimeksiValittuAani = rivi;
    Kohdeikkuna->askelMuuttui(this);
    // While steps are read from a file the choice is kept and reported, but a preview for every
    // step would be noise.
    if (Kohdeikkuna->TuodaanTiedostosta) {
        return;
    }
    // The preview sounds whether or not the end sound is on.
    m_aani->soita(true, rivi);
}

void TapahtumaKohde::lopetusAaniRuksattu(bool paalla)
{
    PopupMenu1->setVisible(paalla);
    // Just the height changes; the x position depends on the width and stays as sijoita() set it.
    CheckBoxLopetusAani->move(CheckBoxLopetusAani->x(), paalla ? 5 : 18);
    Kohdeikkuna->askelMuuttui(this);
}

sarjaajastus::Askel TapahtumaKohde::askel() const
{
    return {.pituus = TextField1->text(), .puhe = TextArea1->toPlainText(), .lopetusAaniPaalla = CheckBoxLopetusAani->isChecked(), .lopetusAani = LopetusAani};
}

QString TapahtumaKohde::KeraaAjastusTiedot() const
{
    return sarjaajastus::tietue(askel());
}

// A record that cannot be read leaves the step as it was, because the parsed values go into a
// local first.
void TapahtumaKohde::SyotaAjastustiedot(const QString &tietue)
{
    sarjaajastus::Askel luettu;
    if (sarjaajastus::lueTietue(tietue, luettu)) {
        asetaAskel(luettu);
    }
}

void TapahtumaKohde::asetaAskel(const sarjaajastus::Askel &askel)
{
    // The whole length is put in the seconds field, and LaskeAika() then rewrites all three
    // duration fields and the hidden length from it.
    Sekunnit->setText(askel.pituus);
    LaskeAika();
    TextArea1->setPlainText(askel.puhe);
    CheckBoxLopetusAani->setChecked(askel.lopetusAaniPaalla);
    // The sound number is stored by aaniValittu(), which this triggers, so avaa() must have run
    // before; otherwise the row would show but LopetusAani would keep its old value.
    PopupMenu1->setCurrentIndex(askel.lopetusAani);
}

// Copies the visible texts and the worked-out length as they stand, without calling LaskeAika(),
// so the copying itself reports no edit to the window.
void TapahtumaKohde::kopioiKentat(const TapahtumaKohde &lahde)
{
    tunnit->setText(lahde.tunnit->text());
    minuutit->setText(lahde.minuutit->text());
    Sekunnit->setText(lahde.Sekunnit->text());
    TextField1->setText(lahde.TextField1->text());
    TextArea1->setPlainText(lahde.TextArea1->toPlainText());
    LopetusAani = lahde.LopetusAani;
    {
        // The box shows the copied row; a copy previews no sound and leaves the last choice be.
        const QSignalBlocker hiljaa(PopupMenu1);
        PopupMenu1->setCurrentIndex(LopetusAani);
    }
    PohjaVari = lahde.PohjaVari;
    // Comes after the length text was set, since that text's change handler also writes the
    // maximum; the source's own value is the one that stays.
    AjanEsitysCanvasLuokka1->MaksimiSekunnit = lahde.AjanEsitysCanvasLuokka1->MaksimiSekunnit;
    AjanEsitysCanvasLuokka1->Mitta = lahde.AjanEsitysCanvasLuokka1->Mitta;
    AjanEsitysCanvasLuokka1->PohjaVari = lahde.AjanEsitysCanvasLuokka1->PohjaVari;
}

void TapahtumaKohde::LaskeAika()
{
    // All three texts are read before any is rewritten. The writes use setText(), which does not
    // emit textEdited, so they cannot queue another calculation.
    const sarjaajastus::Kesto kesto = sarjaajastus::laskeAika(tunnit->text(), minuutit->text(), Sekunnit->text());
    TextField1->setText(kesto.pituusTeksti);
    Sekunnit->setText(kesto.sekunnit);
    minuutit->setText(kesto.minuutit);
    tunnit->setText(kesto.tunnit);
    // Reported last, so the window finds the new length and fields already in place when it reads
    // the step.
    Kohdeikkuna->askelMuuttui(this);
}

qint64 TapahtumaKohde::pituus() const
{
    return AjanEsitysCanvasLuokka1->MaksimiSekunnit;
}

// Counts from 1 by looking up the place in the window's list, so it follows any reordering. A step
// that is not in the list gets 0.
int TapahtumaKohde::MinunJarjestysNumeroni() const
{
    const int i = int(Kohdeikkuna->IkkunaLista().indexOf(this));
    return i + 1;
}

void TapahtumaKohde::TyhjennaKentat()
{
    for (QLineEdit *kentta : {tunnit, minuutit, Sekunnit, TextField1}) {
        kentta->clear();
    }
    TextArea1->clear();
    // Unticking a ticked box also hides the sound list and moves the box back, through
    // lopetusAaniRuksattu(). The chosen row itself is kept.
    CheckBoxLopetusAani->setChecked(false);
    AjanEsitysCanvasLuokka *n = AjanEsitysCanvasLuokka1;
    n->KuluvatSekunnit = 0;
    n->MaksimiSekunnit = 0;
    n->Jarjestysnumero = 1;
    n->OnkoPiirretty = false;
    n->Piirretaanko = false;
    n->Tyhjenna = true;
    // Asked for after the canvas fields are set, so the repaint shows the cleared state.
    n->update();
}

// The canvas holds a copy of the number, so this has to be called after the order of the steps
// changes.
void TapahtumaKohde::PaivitaJarjestysnumero()
{
    AjanEsitysCanvasLuokka1->Jarjestysnumero = MinunJarjestysNumeroni();
    AjanEsitysCanvasLuokka1->update();
}

void TapahtumaKohde::SoitaAanimerkki()
{
    // Here the tick box decides, unlike in the preview, which passes true.
    m_aani->soita(CheckBoxLopetusAani->isChecked(), LopetusAani);
}

void TapahtumaKohde::PuhuTeksti()
{
    const QString teksti = TextArea1->toPlainText();
    if (!teksti.isEmpty()) {
        platform::speech::say(teksti);
    }
}

void TapahtumaKohde::naytaPlus(bool nakyy)
{
    BBlisaa->setVisible(nakyy);
}

void TapahtumaKohde::kohdistaTunnit()
{
    // With a Tab reason a line edit selects its whole text, so typing replaces the old hours.
    tunnit->setFocus(Qt::TabFocusReason);
}

void TapahtumaKohde::kohdistaTeksti()
{
    TextArea1->setFocus(Qt::BacktabFocusReason);
}

// Handles Tab and the loss of focus for the three duration fields and the text area. Tab is caught
// before the fields see it, as the text area would otherwise insert a tab character.
bool TapahtumaKohde::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *nappain = static_cast<QKeyEvent *>(event);
        if (nappain->key() == Qt::Key_Tab || nappain->key() == Qt::Key_Backtab) {
            // Shift-Tab can arrive as its own key or as Tab with Shift held, so both count as
            // going back.
            return sarkain(watched, nappain->key() == Qt::Key_Backtab || nappain->modifiers().testFlag(Qt::ShiftModifier));
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving the text area calculates nothing. The hours field is also passed over while
        // OllaanSulkemassa is set; minutes and seconds are not.
        if (watched == minuutit || watched == Sekunnit || (watched == tunnit && !OllaanSulkemassa)) {
            LaskeAika();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Tab goes hours, minutes, seconds, text, the next step's hours; Shift-Tab back.
bool TapahtumaKohde::sarkain(QObject *kentta, bool taakse)
{
    // The ends of the chain leave this step: back from the hours and on from the text are handed
    // to the window, which knows the neighbouring steps.
    if (kentta == tunnit) {
        if (taakse) {
            Kohdeikkuna->SeuraavaTapahtumaKohde(this, true);
        } else {
            minuutit->setFocus(Qt::TabFocusReason);
        }
    } else if (kentta == minuutit) {
        (taakse ? tunnit : Sekunnit)->setFocus(Qt::TabFocusReason);
    } else if (kentta == Sekunnit) {
        if (taakse) {
            minuutit->setFocus(Qt::BacktabFocusReason);
        } else {
            TextArea1->setFocus(Qt::TabFocusReason);
        }
    } else if (kentta == TextArea1) {
        if (taakse) {
            Sekunnit->setFocus(Qt::BacktabFocusReason);
        } else {
            Kohdeikkuna->SeuraavaTapahtumaKohde(this, false);
        }
    } else {
        // Not one of the four fields, so the key is left to normal handling.
        return false;
    }
    return true;
}

void TapahtumaKohde::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Piirtoalusta g(painter);
    const int w = width();
    const int h = height();
    g.asetaVari(Qt::black);
    // The black ground shows as the frame around the panels. At a width of 660 the first panel
    // covers 51 to 599 and the second, behind the plus and remove buttons, 602 to 657, which
    // leaves a line of 3 between them. The canvas covers most of the strip on the left.
    g.fillRect(0, 0, w, h);
    g.asetaVari(PohjaVari);
    g.fillRoundRect(51, 2, w - 112, h - 4, 10, 10);
    g.fillRoundRect(w - 58, 2, 55, h - 4, 10, 10);
    g.asetaKynanKoko(3);
    // The marks are tested in order of rank: a step with SiirtoMerkkiPaalla gets the red border
    // and ignores both target marks. The green bars are 3 high, and the lower one, at 46, fits the
    // row height of 50 set in the constructor.
    if (SiirtoMerkkiPaalla) {
        g.asetaVari(punainen);
        g.drawRoundRect(0, 0, w, h, 10, 10);
        if (LisaysMerkkiPaalla) {
            g.asetaVari(vihrea);
            g.fillRect(0, 46, w, 3);
        }
    } else if (KohdeMerkkiAlasPaalla) {
        g.asetaVari(vihrea);
        g.fillRect(0, 46, w, 3);
    } else if (KohdeMerkkiYlosPaalla) {
        g.asetaVari(vihrea);
        g.fillRect(0, 0, w, 3);
    }
}
