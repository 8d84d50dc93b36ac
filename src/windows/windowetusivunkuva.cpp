/*
 * Builds the window for laying out a picture spread and ties its controls to the sheet in Canvas1,
 * which holds the pictures and text boxes. The page buttons go through valitseSivu to the stacked
 * panel, whose change signal switches the sheet between picture and text mode. The scale and crop
 * handlers work on the sheet's selected picture, mDragging. A text box exists twice, as a box in
 * the sheet and as an editor in m_saatoIkkunat, and both lists must keep the same order. The typed
 * date titles the window at once but reaches the sheet only when printing.
 */
#include "windowetusivunkuva.h"

#include "ccsaatoikkuna.h"
#include "lisasaatoikkuna.h"
#include "platform/date.h"
#include "platform/filetypes.h"
#include "platform/painting.h"
#include "skaalausjarajauskangas.h"
#include "state/app.h"
#include "state/filetypes.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// Top left corner of the tool panel in window coordinates. rakennaKuvasivu subtracts it from its
// positions, so moving the panel here would shift the tools the other way inside it unless their
// numbers change too.
constexpr QPoint paneelinKulma(6, 46);
constexpr int kankaanVasen = 6;
constexpr int sivunLeveys = 408;
constexpr int sivunKorkeus = 583;

QToolButton *tyokalu(QWidget *isanta, const QString &nimi, const QString &kuvateksti, int koko, const QString &vihje)
{
    auto *painike = new QToolButton(isanta);
    painike->setObjectName(nimi);
    painike->setText(kuvateksti);
    painike->setFont(ikkunafontit::jarjestelma(koko));
    painike->setToolTip(vihje);
    painike->setAutoRaise(false);
    return painike;
}

QLabel *nimio(QWidget *isanta, const QString &nimi, const QString &teksti, const QFont &fontti, Qt::Alignment tasaus)
{
    auto *label = new QLabel(teksti, isanta);
    label->setObjectName(nimi);
    label->setFont(fontti);
    label->setAlignment(tasaus | Qt::AlignVCenter);
    return label;
}

QFont lihava(QFont fontti)
{
    fontti.setBold(true);
    return fontti;
}

} // namespace

WindowEtusivunKuva::WindowEtusivunKuva(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setWindowTitle(text::t(u"globaalitTermit.TulostaVizudazaVirovavU5kuukausiaukeama"));
    stepOffItsKind();
    // CustomizeWindowHint switches off the default title bar set, so the title, system menu and
    // the three buttons have to be named one by one.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    // Higher than a laptop's free screen area once text editors stand above the sheet.
    scrollContentWhenCut(true);
    // Size without any editors. The width of 852 stays the minimum, while asetaPino replaces the
    // minimum height as editors come and go.
    setDesignSize(QSize(852, 712));
    content()->setMinimumSize(852, 712);
    setMaximumSize(32000, 32000);
    setAcceptDrops(true);

    rakennaYlarivi();
    rakennaTyokalut();
    // The canvas must exist before liitaOhjaimet, which connects to its signal and whose handlers
    // use it unchecked. It starts at 112, just under the tool panel, which ends at 46 + 64 = 110.
    Canvas1 = new SkaalausJaRajausKangas(m_app, content());
    place(Canvas1, QRect(kankaanVasen, 112, Kuvaarkki::leveys, Kuvaarkki::korkeus));
    liitaOhjaimet();
    // The date field opens on today, which also titles the window.
    TextFieldPaivays->setText(platform::Date::now().shortDate());
}

WindowEtusivunKuva::~WindowEtusivunKuva() = default;

void WindowEtusivunKuva::rakennaYlarivi()
{
    LabelOtsikko = nimio(content(),
        u"LabelOtsikko"_s,
        text::t(u"WindowEtusivunKuva.Raahaajapudotakuva"),
        platform::painting::namedFont(u"PT Sans Narrow Bold"_s, 22),
        Qt::AlignHCenter);
    place(LabelOtsikko, QRect(259, 5, 330, 38));

    BevelButtonKuva = tyokalu(content(), u"BevelButtonKuva"_s, u"🏙"_s, 26, text::t(u"WindowEtusivunKuva.kEditoikuvia"));
    BevelButtonKuva->setCheckable(true);
    BevelButtonKuva->setChecked(true);
    place(BevelButtonKuva, QRect(6, 7, 34, 34));
    BevelButtonTeksti = tyokalu(content(), u"BevelButtonTeksti"_s, u"🖌"_s, 26, text::t(u"WindowEtusivunKuva.kEditoitekstia"));
    BevelButtonTeksti->setCheckable(true);
    place(BevelButtonTeksti, QRect(52, 7, 34, 34));
    BevelButtonTulosta = tyokalu(content(), u"BevelButtonTulosta"_s, u"🖨"_s, 25, text::t(u"globaalitTermit.Tulosta"));
    place(BevelButtonTulosta, QRect(98, 7, 34, 34));
    BevelButtonSaatoIkkuna = tyokalu(content(), u"BevelButtonSaatoIkkuna"_s, u"⚙️"_s, 25, text::t(u"WindowEtusivunKuva.kSaadaKalenteriNakymaa"));
    place(BevelButtonSaatoIkkuna, QRect(144, 7, 34, 34));
    BevelButtonLisaaTeksti = tyokalu(content(), u"BevelButtonLisaaTeksti"_s, u"📝+"_s, 25, text::t(u"WindowEtusivunKuva.kLisaateksti"));
    BevelButtonLisaaTeksti->setFont(lihava(BevelButtonLisaaTeksti->font()));
    place(BevelButtonLisaaTeksti, QRect(189, 7, 48, 34));
    // The window opens on the picture page; PagePanel1_Change shows this button with the text
    // page.
    BevelButtonLisaaTeksti->hide();

    Label3 = nimio(content(), u"Label3"_s, text::t(u"WindowEtusivunKuva.Kuukausikalenteripaivays"), lihava(ikkunafontit::pieniJarjestelma()), Qt::AlignRight);
    // Wider to the left than the layout's 271: the platform's small bold font needs the room.
    place(Label3, QRect(521, 20, 311, 20));
    TextFieldPaivays = new QLineEdit(content());
    TextFieldPaivays->setObjectName(u"TextFieldPaivays"_s);
    TextFieldPaivays->setAlignment(Qt::AlignRight);
    TextFieldPaivays->setFont(ikkunafontit::jarjestelma());
    place(TextFieldPaivays, QRect(719, 46, 113, 22));
    Label2 = nimio(content(), u"Label2"_s, text::t(u"WindowEtusivunKuva.Sivunasetusohje"), lihava(ikkunafontit::pieniJarjestelma()), Qt::AlignLeft);
    Label2->setWordWrap(true);
    // Its two lines in the fonts here reach below the 23 pixels; the sheet starts at 112.
    place(Label2, platform::wholeTextRect(Label2, QRect(532, 82, 314, 23)));
}

void WindowEtusivunKuva::rakennaTyokalut()
{
    PagePanel1 = new QStackedWidget(content());
    PagePanel1->setObjectName(u"PagePanel1"_s);
    auto *kuvasivu = new QWidget(PagePanel1);
    auto *tekstisivu = new QWidget(PagePanel1);
    // The order of adding fixes the indexes the other methods rely on: 0 is the picture page, 1
    // the text page. The text page itself stays empty, as its editors are children of the content
    // area.
    PagePanel1->addWidget(kuvasivu);
    PagePanel1->addWidget(tekstisivu);
    place(PagePanel1, QRect(paneelinKulma, QSize(495, 64)));
    rakennaKuvasivu(kuvasivu);
}

// The picture tools; their places are given in the window's coordinates.
void WindowEtusivunKuva::rakennaKuvasivu(QWidget *sivu)
{
    // Turns window coordinates into positions within the page by taking off the panel's corner:
    // the crop button at (13, 57) lands at (7, 11).
    const auto paikka = [](QWidget *ohjain, int x, int y, int w, int h) {
        ohjain->setGeometry(QRect(QPoint(x, y) - paneelinKulma, QSize(w, h)));
    };
    // Created before the other tools, because later siblings are stacked above earlier ones;
    // created last, the grey frame would cover them.
    auto *Rectangle1 = new QFrame(sivu);
    Rectangle1->setObjectName(u"Rectangle1"_s);
    Rectangle1->setStyleSheet(u"QFrame { background: rgb(193, 193, 193); border: 1px solid black; }"_s);
    paikka(Rectangle1, 8, 48, 488, 58);

    BevelButtonCrop = new QToolButton(sivu);
    BevelButtonCrop->setObjectName(u"BevelButtonCrop"_s);
    BevelButtonCrop->setIcon(pictures::Kroppaus());
    BevelButtonCrop->setCheckable(true);
    BevelButtonCrop->setToolTip(text::t(u"WindowEtusivunKuva.kRajaaKuvaa"));
    paikka(BevelButtonCrop, 13, 57, 36, 36);

    PushButtonOk = new QPushButton(u"Ok"_s, sivu);
    PushButtonOk->setObjectName(u"PushButtonOk"_s);
    PushButtonOk->setFont(ikkunafontit::pieniJarjestelma());
    // Enabled by KroppaaKuvaa for as long as crop mode lasts.
    PushButtonOk->setEnabled(false);
    paikka(PushButtonOk, 63, 57, 40, 36);

    LabelKoko = nimio(sivu, u"LabelKoko"_s, text::t(u"WindowEtusivunKuva.KokoResoluutio"), lihava(ikkunafontit::pieniJarjestelma()), Qt::AlignRight);
    // It stands on the frame's light grey in every appearance.
    QPalette musta = LabelKoko->palette();
    musta.setColor(QPalette::WindowText, Qt::black);
    LabelKoko->setPalette(musta);
    paikka(LabelKoko, 139, 57, 164, 20);
    TextFieldSkaalausmaara = new QLineEdit(sivu);
    TextFieldSkaalausmaara->setObjectName(u"TextFieldSkaalausmaara"_s);
    TextFieldSkaalausmaara->setFont(ikkunafontit::pieniJarjestelma());
    // A read-out of the slider: nothing reads it back, so it takes no typing.
    TextFieldSkaalausmaara->setReadOnly(true);
    paikka(TextFieldSkaalausmaara, 315, 57, 175, 22);

    Slider2 = new QSlider(Qt::Horizontal, sivu);
    Slider2->setObjectName(u"Slider2"_s);
    // Thousandths of the picture's scale, as a slider holds whole numbers: 3 to 500 stand for
    // 0.003 to 0.5. The range has to come before the value, since the default upper limit of 99
    // would cut 250 down.
    Slider2->setRange(3, 500);
    Slider2->setValue(250);
    Slider2->setSingleStep(100);
    Slider2->setPageStep(200);
    // Values arrive while the handle is still being dragged, so the selected picture is rescaled
    // on the sheet as it moves.
    Slider2->setTracking(true);
    paikka(Slider2, 177, 80, 313, 23);
}

// Runs after all the controls are built and set. Adding the first page to the stack and giving the
// slider its value both emit change signals; connected earlier, they would call handlers that use
// Canvas1 while it is still null.
void WindowEtusivunKuva::liitaOhjaimet()
{
    connect(BevelButtonKuva, &QToolButton::clicked, this, [this] {
        valitseSivu(0);
    });
    connect(BevelButtonTeksti, &QToolButton::clicked, this, [this] {
        valitseSivu(1);
    });
    connect(PagePanel1, &QStackedWidget::currentChanged, this, &WindowEtusivunKuva::PagePanel1_Change);
    connect(BevelButtonCrop, &QToolButton::clicked, this, &WindowEtusivunKuva::BevelButtonCrop_Action);
    connect(PushButtonOk, &QPushButton::clicked, this, &WindowEtusivunKuva::PushButtonOk_Action);
    connect(Slider2, &QSlider::valueChanged, this, &WindowEtusivunKuva::Slider2_ValueChanged);
    connect(BevelButtonLisaaTeksti, &QToolButton::clicked, this, &WindowEtusivunKuva::LisaaTeksti);
    connect(BevelButtonSaatoIkkuna, &QToolButton::clicked, this, &WindowEtusivunKuva::BevelButtonSaatoIkkuna_Action);
    connect(BevelButtonTulosta, &QToolButton::clicked, this, &WindowEtusivunKuva::BevelButtonTulosta_Action);
    connect(TextFieldPaivays, &QLineEdit::textChanged, this, &WindowEtusivunKuva::TextFieldPaivays_TextChange);
    // The canvas lends its own painter through the signal, so piirraPaalle draws in the canvas's
    // coordinates, not the window's.
    connect(Canvas1, &SkaalausJaRajausKangas::piirretty, this, &WindowEtusivunKuva::piirraPaalle);
}

// Over the sheet: the two page outlines, the punch holes of an empty sheet and the page labels.
void WindowEtusivunKuva::piirraPaalle(QPainter &g)
{
    g.setPen(QPen(Qt::black, 1));
    // Without this, a brush left in the painter would fill the outlines and hide the sheet under
    // them.
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(6, 0, sivunLeveys, sivunKorkeus));
    // The left page spans x from 6 to 414 and the right one from 421 to 829, which leaves a gap of
    // 7 between them.
    g.drawRect(QRect(421, 0, sivunLeveys, sivunKorkeus));
    const Kuvaarkki &arkki = Canvas1->arkki();
    if (arkki.KVJ.isEmpty() && arkki.Laatikot.isEmpty()) {
        // One column of holes on either side of the gap, 20 from the inner edge of its page: 374 +
        // 20 = 394 against 414, and 440 against 421. The three upper holes start at y 39, 93 and
        // 147, the lower ones at 366, 420 and 474.
        for (const int x : {374, 440}) {
            for (int i = 0; i < 3; ++i) {
                g.drawEllipse(QRect(x, 39 + 54 * i, 20, 20));
                g.drawEllipse(QRect(x, 366 + 54 * i, 20, 20));
            }
        }
    }
    g.setFont(platform::painting::namedFont(u"PT Sans Narrow Bold"_s, 9));
    const QString taka = text::t(u"SkaalausJaRajausKangas.SJR_Takasivu");
    const QString etu = text::t(u"SkaalausJaRajausKangas.SJR_Etusivu");
    const double leveys = Canvas1->width();
    // The point given is the left end of the baseline, so half the text's width is taken off to
    // centre it on a quarter of the canvas, and below on three quarters. The font must be set
    // before this, as the width is measured with it.
    g.drawText(QPointF(leveys / 4 - platform::painting::textWidth(g.font(), taka) / 2, 9), taka);
    g.drawText(QPointF(leveys / 4 * 3 - platform::painting::textWidth(g.font(), etu) / 2, 9), etu);
}

// Pages and the editor stack -----------------------------------------------------------------------

void WindowEtusivunKuva::valitseSivu(int sivu)
{
    // A click has already toggled the checkable button, so clicking the current page's button
    // would leave it unchecked. Setting both from the page number restores the pair, and
    // setChecked does not emit clicked, so this does not call itself.
    BevelButtonKuva->setChecked(sivu == 0);
    BevelButtonTeksti->setChecked(sivu == 1);
    if (PagePanel1->currentIndex() != sivu) {
        PagePanel1->setCurrentIndex(sivu);
    }
}

// Reached through the stack's signal, so it runs on a real change of page and not when the current
// page is chosen again.
void WindowEtusivunKuva::PagePanel1_Change()
{
    const bool tekstit = PagePanel1->currentIndex() == 1;
    LabelOtsikko->setText(text::t(tekstit ? u"WindowEtusivunKuva.kMuokkaatekstia" : u"WindowEtusivunKuva.Raahaajapudotakuva"));
    BevelButtonLisaaTeksti->setVisible(tekstit);
    Kuvaarkki &arkki = Canvas1->arkki();
    arkki.TekstinMuokkausMenossa = tekstit;
    arkki.KuvaaEiVoiPoistaa = tekstit;
    // On the picture page the sheet moves up as if there were no editors. They are only hidden, so
    // their list and the boxes survive the switch, and coming back makes room for all of them
    // again.
    asetaPino(tekstit ? int(m_saatoIkkunat.size()) : 0);
    for (CCSaatoIkkuna *editori : std::as_const(m_saatoIkkunat)) {
        editori->setVisible(tekstit);
    }
    Canvas1->update();
}

void WindowEtusivunKuva::asetaPino(int editoreja)
{
    moveControl(Canvas1, QRect(kankaanVasen, kuvaarkki::kankaanYla(editoreja), Kuvaarkki::leveys, Kuvaarkki::korkeus));
    const int korkeus = kuvaarkki::ikkunanKorkeus(editoreja);
    // The minimum is set before the resize: a larger one left from a taller stack would stop the
    // content from shrinking when an editor is removed or hidden.
    content()->setMinimumHeight(korkeus);
    resizeContent(QSize(content()->width(), korkeus));
}

void WindowEtusivunKuva::LisaaTeksti()
{
    // The count before adding is the new editor's index, so the first gets 0. The editor and the
    // box are added in the same call to keep the two lists in step, and room is then made for k +
    // 1 editors.
    const int k = int(m_saatoIkkunat.size());
    auto *editori = new CCSaatoIkkuna(this, k, content());
    editori->move(5, kuvaarkki::uudenEditorinYla(k));
    // A child added to a window that is already visible stays hidden until it is shown.
    editori->show();
    editori->raise();
    m_saatoIkkunat.append(editori);
    Canvas1->arkki().lisaaLaatikko();
    asetaPino(k + 1);
    editori->setFocus(Qt::OtherFocusReason);
}

void WindowEtusivunKuva::PoistaSaatoIkkuna(int n)
{
    // The range is tested before the sheet is asked, and the editor leaves the list only if the
    // sheet reports its box removed. Otherwise the indexes of boxes and editors would drift apart.
    if (n >= 0 && n < m_saatoIkkunat.size() && Canvas1->arkki().poistaLaatikko(n)) {
        m_saatoIkkunat.removeAt(n);
    }
    // Closes the gap in numbers and places: after removing 1 from 0, 1 and 2, the last editor
    // becomes number 1 and moves up. PoistaSaatoIkkuna takes such a number, so a stale one would
    // pick the wrong box.
    for (int i = 0; i < m_saatoIkkunat.size(); ++i) {
        m_saatoIkkunat.at(i)->JarjestysNumero = i;
        m_saatoIkkunat.at(i)->move(5, kuvaarkki::editorinYlaPoiston(i));
    }
    asetaPino(int(m_saatoIkkunat.size()));
    update();
    Canvas1->update();
}

// Commands ---------------------------------------------------------------------------------------

void WindowEtusivunKuva::TextFieldPaivays_TextChange()
{
    // Runs on every edit, so a half-typed date is common; the title then keeps the last month that
    // could be read.
    const auto paiva = platform::parseDate(TextFieldPaivays->text());
    if (!paiva) {
        return;
    }
    const QStringList kuukaudet = text::t(u"SkaalausJaRajausKangas.Kuukausirimpsu").split(u',');
    // The catalog text is a comma-separated list of months counted from 0, so March is entry 2.
    // value() gives an empty string if the list is too short, where at() would fail.
    setWindowTitle(text::t(u"globaalitTermit.TulostaVizudazaVirovavU5kuukausiaukeama") + u": " + kuukaudet.value(paiva->month() - 1) + u' '
        + QString::number(paiva->year()));
}

void WindowEtusivunKuva::Slider2_ValueChanged(int arvo)
{
    const Kuva &valittu = Canvas1->arkki().mDragging;
    // Without a selected picture the slider still moves, but neither the sheet nor the read-out
    // changes.
    if (!valittu) {
        return;
    }
    valittu->Skaalausmaara = arvo / 1000.0;
    TextFieldSkaalausmaara->setText(kuvaarkki::skaalausTeksti(arvo));
    Canvas1->update();
}

void WindowEtusivunKuva::BevelButtonCrop_Action()
{
    if (!Canvas1->arkki().mDragging) {
        // The click has already checked the button; this takes it back, as there is no picture to
        // crop.
        BevelButtonCrop->setChecked(false);
        return;
    }
    KroppaaKuvaa(BevelButtonCrop->isChecked());
}

void WindowEtusivunKuva::KroppaaKuvaa(bool aloita)
{
    const Kuva &valittu = Canvas1->arkki().mDragging;
    if (!valittu) {
        return;
    }
    // Follows the mode, so Ok can be pressed once cropping has begun and is greyed again when it
    // is called off.
    PushButtonOk->setEnabled(aloita);
    if (aloita) {
        Kuvaarkki::aloitaRajaus(*valittu, Canvas1->width(), Canvas1->height());
    } else {
        Kuvaarkki::lopetaRajaus(*valittu);
    }
    Canvas1->update();
}

void WindowEtusivunKuva::storeUnanswered()
{
    LisaSaatoIkkuna::kirjaaAvoin();
}

void WindowEtusivunKuva::PushButtonOk_Action()
{
    // With no picture selected (a click on empty sheet since crop mode began) there is nothing to crop.
    if (Canvas1->arkki().mDragging) {
        Canvas1->KroppaaKuva();
    }
    // Unchecking in code does not emit clicked, so KroppaaKuvaa(false) is not run from here.
    BevelButtonCrop->setChecked(false);
    PushButtonOk->setEnabled(false);
}

void WindowEtusivunKuva::BevelButtonTulosta_Action()
{
    const auto paiva = platform::parseDate(TextFieldPaivays->text());
    if (!paiva) {
        return;
    }
    // The sheet gets the date before the page setup opens; with an unreadable date neither step
    // happens.
    Canvas1->PaivitaPaivays(*paiva);
    Canvas1->Sivuasetukset(*paiva);
}

void WindowEtusivunKuva::BevelButtonSaatoIkkuna_Action()
{
    LisaSaatoIkkuna::nayta(m_app, this);
}

// A picture dropped beside the sheet is taken and left alone.
void WindowEtusivunKuva::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    // The tests run from left to right, so first() is not called on an empty list. Only the first
    // of several dragged files decides.
    if (data && data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile()
        && platform::filetypes::accepts(FileTypes::Montakuvaa()->Name, data->urls().first().toLocalFile())) {
        event->acceptProposedAction();
    }
}

void WindowEtusivunKuva::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
}
