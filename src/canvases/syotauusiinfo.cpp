/*
 * Edits the info text and its look: font, size, two colours, centring, scrolling and scrolling
 * speed. There is no apply step: each control's handler writes its value straight into App and
 * emits settingsChanged, so listeners follow while the editor is open. The constructor builds the
 * controls, fills them from the settings and connects them, in that order. The editor opens either
 * as a sheet over one week window or as a single shared window, and closing it may renew the
 * desktop picture.
 */
#include "syotauusiinfo.h"

#include "canvases/infotekstinisanta.h"
#include "canvases/varikangas.h"
#include "platform/fieldcolours.h"
#include "platform/fieldfocus.h"
#include "platform/painting.h"
#include "platform/spelling.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/keskitaikkuna.h"
#include "ui/paper.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>

using namespace Qt::StringLiterals;

namespace
{
// The size pop-up's rows stand for the sizes 9…30.
constexpr int pieninKoko = 9;
// 22 rows starting at 9 end at 9 + 21 = 30. Row and size differ by pieninKoko everywhere, so the
// two constants must change together with the stored sizes in mind.
constexpr int kokoRiveja = 22;

// The tick scale under the speed slider: long ticks at the ends, the quarters and the middle,
// short ticks between them; transparent elsewhere, paper on a dark desktop.
class Asteikko : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Q_UNUSED(event);
        QPainter p(this);
        // Black ticks: on a dark desktop the scale stands on paper.
        paper::spreadUnder(p, rect());
        p.setPen(QPen(Qt::black, 1));
        // The scale is placed 133 pixels wide, so 132 is its last column and the long ticks stand
        // about a quarter of the width apart.
        for (const int x : {1, 33, 66, 99, 132}) {
            p.drawLine(x, 0, x, 10);
        }
        // Short ticks start at half height, near the middle of each quarter.
        for (const int x : {17, 50, 83, 116}) {
            p.drawLine(x, 5, x, 10);
        }
    }
};

QLabel *nimio(const QString &teksti, Qt::Alignment tasaus, QWidget *parent)
{
    auto *l = new QLabel(teksti, parent);
    l->setAlignment(tasaus | Qt::AlignVCenter);
    return l;
}

// The guarded pointer turns null when the editor is destroyed, which is how naytaJaettu knows that
// it has to create a new one.
QPointer<syotaUusiInfo> &jaettu()
{
    static QPointer<syotaUusiInfo> editori;
    return editori;
}
} // namespace

syotaUusiInfo::syotaUusiInfo(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setWindowTitle(text::t(u"syotaUusiInfo.kOtsikko"));
    setWindowFlags(Qt::Sheet | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setDesignSize(QSize(366, 436));

    // The dialog returns an invalid colour when it is cancelled, and the starting colour is then
    // given back. The picker is a replaceable function, so varikangas_MouseUp does not depend on
    // the dialog itself.
    variValitsin = [this](const QColor &alku, const QString &kehote) {
        const QColor valittu = QColorDialog::getColor(alku, this, kehote);
        return valittu.isValid() ? valittu : alku;
    };

    // The order matters: filling needs the controls to exist, and connecting last means that the
    // start values set while building reach no handler.
    rakennaOhjaimet();
    taytaKentat();
    yhdistaOhjaimet();
}

syotaUusiInfo::~syotaUusiInfo() = default;

void syotaUusiInfo::rakennaOhjaimet()
{
    // Created in the design's order, which is also the tab order; the group box first, so
    // that it lies behind the controls drawn over it.
    QWidget *c = content();
    GroupBox1 = new QGroupBox(c);
    place(GroupBox1, QRect(21, 263, 325, 113));
    Canvas1 = new Asteikko(c);
    place(Canvas1, QRect(172, 349, 133, 10));
    StaticText5 = nimio(text::t(u"globaalitTermit.Rullauksen_nopeus"), Qt::AlignLeft, c);
    place(StaticText5, QRect(32, 320, 128, 20));
    Checkbox1 = new QCheckBox(text::t(u"globaalitTermit.Tekstin_rullaus"), c);
    place(Checkbox1, QRect(32, 276, 244, 20));
    Slider1 = new QSlider(Qt::Horizontal, c);
    Slider1->setRange(1, 50);
    // Only a start value; taytaKentat replaces it with the stored speed.
    Slider1->setValue(20);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(30);
    // With tracking off a drag reports its value on release, so the settings are not written and
    // announced for every step on the way.
    Slider1->setTracking(false);
    Slider1->setTickPosition(QSlider::NoTicks);
    place(Slider1, QRect(164, 326, 150, 16));
    StaticText6 = nimio(text::t(u"globaalitTermit.Nopea"), Qt::AlignLeft, c);
    place(StaticText6, QRect(164, 301, 52, 20));
    StaticText7 = nimio(text::t(u"globaalitTermit.Hidas"), Qt::AlignRight, c);
    place(StaticText7, QRect(262, 301, 52, 20));
    StaticText1 = nimio(text::t(u"globaalitTermit.Infoteksti"), Qt::AlignLeft, c);
    place(StaticText1, QRect(22, 14, 100, 20));
    EditField1 = new QPlainTextEdit(c);
    EditField1->setObjectName(u"EditField1"_s);
    platform::spelling::enable(EditField1);
    platform::tabMovesFocus(EditField1);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(EditField1, QRect(20, 46, 326, 100));
    PopupMenu1 = new QComboBox(c);
    for (int koko = pieninKoko; koko < pieninKoko + kokoRiveja; ++koko) {
        PopupMenu1->addItem(QString::number(koko));
    }
    // A combo box selects its first row when items are added to an empty one; this takes that
    // back, so that no size counts as chosen until the settings are read.
    PopupMenu1->setCurrentIndex(-1);
    place(PopupMenu1, QRect(83, 186, 69, 21));
    StaticText2 = nimio(text::t(u"globaalitTermit.Koko_2"), Qt::AlignLeft, c);
    place(StaticText2, QRect(22, 187, 49, 20));
    StaticText3 = nimio(text::t(u"globaalitTermit.Kirjasin_2"), Qt::AlignLeft, c);
    place(StaticText3, QRect(22, 155, 62, 20));
    PopupMenu2 = new QComboBox(c);
    place(PopupMenu2, QRect(83, 154, 263, 21));
    // The leading colons are needed because the member array of the same name hides the class
    // inside this method.
    varikangas[0] = new ::varikangas(0, c);
    place(varikangas[0], QRect(326, 186, 20, 20));
    StaticText4 = nimio(text::t(u"globaalitTermit.Vari_2"), Qt::AlignRight, c);
    place(StaticText4, QRect(265, 186, 39, 20));
    Painike[0] = new QPushButton(text::t(u"globaalitTermit.Sulje"), c);
    Painike[0]->setDefault(true);
    place(Painike[0], QRect(246, 396, 100, 20));
    Painike[1] = new QPushButton(text::t(u"globaalitTermit.Kumoa"), c);
    place(Painike[1], QRect(133, 396, 100, 20));
    // Stays hidden, yet remains in the array, so index 1 is valid and Painike_Action(1) can be
    // reached from the Escape shortcut.
    Painike[1]->hide();
    StaticText8 = nimio(text::t(u"globaalitTermit.Pohjan_vari"), Qt::AlignRight, c);
    place(StaticText8, QRect(222, 218, 82, 20));
    varikangas[1] = new ::varikangas(1, c);
    place(varikangas[1], QRect(326, 218, 20, 20));
    Checkbox2 = new QCheckBox(text::t(u"globaalitTermit.Keskita_teksti"), c);
    place(Checkbox2, QRect(21, 218, 147, 20));
    // Fixes the window at the size it has now, as the controls stand at fixed places and would not
    // follow a resize.
    setFixedSize(size());
}

void syotaUusiInfo::yhdistaOhjaimet()
{
    connect(EditField1, &QPlainTextEdit::textChanged, this, &syotaUusiInfo::EditField1_TextChange);
    connect(Checkbox1, &QCheckBox::toggled, this, &syotaUusiInfo::Checkbox1_Action);
    connect(Slider1, &QSlider::valueChanged, this, &syotaUusiInfo::Slider1_ValueChanged);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &syotaUusiInfo::PopupMenu1_Change);
    connect(PopupMenu2, &QComboBox::currentIndexChanged, this, &syotaUusiInfo::PopupMenu2_Change);
    for (::varikangas *v : varikangas) {
        // The swatch asks for its colour through this function instead of keeping a copy, so an
        // update() is enough to show a changed setting. The index is captured by value, because
        // the loop variable is gone when the function runs.
        v->vari = [this, i = v->indeksi()] {
            return swatchinVari(i);
        };
        connect(v, &::varikangas::napsautettu, this, &syotaUusiInfo::varikangas_MouseUp);
        connect(v, &::varikangas::pudotettu, this, &syotaUusiInfo::varikangas_DropObject);
    }
    connect(Checkbox2, &QCheckBox::toggled, this, &syotaUusiInfo::Checkbox2_Action);
    for (int i = 0; i < int(Painike.size()); ++i) {
        // Each lambda holds its own copy of i; a reference would outlive the loop.
        connect(Painike[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            Painike_Action(i);
        });
    }
    // The hidden cancel button still answers Escape.
    auto *peru = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(peru, &QShortcut::activated, this, [this] {
        Painike_Action(1);
    });
}

// Makes a new editor at each call, with the week window as its parent, and blocks only that
// window. It is placed before it is shown, so that it does not appear elsewhere first.
syotaUusiInfo *syotaUusiInfo::naytaArkkina(App &app, QWidget *viikkoIkkuna)
{
    auto *editori = new syotaUusiInfo(app, viikkoIkkuna);
    editori->setWindowModality(Qt::WindowModal);
    // A sheet belongs to its window and stands over it.
    keskitaIkkunanPaalle(editori, viikkoIkkuna);
    editori->show();
    return editori;
}

// Reuses the shared editor while it exists. The fields are filled only in the constructor, so an
// editor that is shown again keeps what its controls held.
syotaUusiInfo *syotaUusiInfo::naytaJaettu(App &app)
{
    QPointer<syotaUusiInfo> &editori = jaettu();
    if (!editori) {
        editori = new syotaUusiInfo(app);
        editori->setWindowModality(Qt::ApplicationModal);
    }
    editori->show();
    // An editor that is already open may lie behind other windows, and show() alone would not
    // bring it forward.
    editori->raise();
    editori->activateWindow();
    return editori;
}

QList<InfotekstinIsanta *> syotaUusiInfo::viikkoIkkunat()
{
    QList<InfotekstinIsanta *> tulos;
    const auto ikkunat = platform::Window::openWindows();
    for (platform::Window *w : ikkunat) {
        // The cast asks whether the window also implements the host interface; other windows give
        // null and are left out. The order of the open windows is kept, which closed() uses when
        // it takes the first.
        if (auto *isanta = dynamic_cast<InfotekstinIsanta *>(w)) {
            tulos.append(isanta);
        }
    }
    return tulos;
}

void syotaUusiInfo::taytaKentat()
{
    // The controls show the settings; setting them runs none of their change handling.
    const QSignalBlocker b1(EditField1);
    // The blockers last until the method ends. With the handlers connected, filling would
    // otherwise write values back, for instance the limited slider value over a longer stored
    // period.
    const QSignalBlocker b2(Checkbox1);
    const QSignalBlocker b3(Slider1);
    const QSignalBlocker b4(PopupMenu1);
    const QSignalBlocker b5(PopupMenu2);
    const QSignalBlocker b6(Checkbox2);

    EditField1->setPlainText(m_app.infoteksti());
    platform::setFieldColours(EditField1, Qt::white, m_app.viikkokalenteri.gvari_teksti_infoteksti);

    Checkbox1->setChecked(m_app.infotekstinrullaus);
    // A stored period beyond the slider (the default 130) shows at the slow end and stays stored.
    Slider1->setValue(int(std::clamp<qint64>(m_app.infotekstinrullausnopeus, Slider1->minimum(), Slider1->maximum())));

    const qint64 koko = m_app.infotekstinkoko;
    // Size 12 selects row 3, while 8 or 31 has no row and leaves the pop-up empty. Testing koko >
    // 0 first also keeps the subtraction from overflowing on extreme negative values.
    if (koko > 0 && koko - pieninKoko >= 0 && koko - pieninKoko < kokoRiveja) {
        PopupMenu1->setCurrentIndex(int(koko - pieninKoko));
    } else {
        PopupMenu1->setCurrentIndex(-1);
    }

    const QStringList perheet = platform::painting::fontFamilies();
    PopupMenu2->addItems(perheet);
    // A name stored with its foundry is its family's.
    const qsizetype valittu = perheet.lastIndexOf(platform::painting::plainFamily(m_app.infotekstinfontti));
    // A font that is not installed shows the first family in the list, while the stored name stays
    // as it is because the signals are blocked. With no families at all nothing is selected.
    PopupMenu2->setCurrentIndex(valittu >= 0 ? int(valittu) : (perheet.isEmpty() ? -1 : 0));

    Checkbox2->setChecked(m_app.infotekstinkeskitys);
    // Scrolling and centring exclude each other: with scrolling on, the centring box is clear and disabled.
    if (Checkbox1->isChecked()) {
        // Only the box is cleared: its signal is blocked, so the stored centring stays. Turning
        // scrolling on by hand, in Checkbox1_Action, does clear the setting.
        Checkbox2->setChecked(false);
        Checkbox2->setEnabled(false);
    }
}

void syotaUusiInfo::EditField1_TextChange()
{
    QFont fontti = EditField1->font();
    // The font is put together again from both pop-ups on every edit, so the field follows what
    // they show and not only what the last pop-up change set.
    fontti.setFamily(PopupMenu2->currentText());
    // No size chosen gives 8, the row −1.
    fontti.setPixelSize(PopupMenu1->currentIndex() + pieninKoko);
    EditField1->setFont(fontti);

    // The text is stored at every change, not on closing, so listeners of settingsChanged see each
    // keystroke.
    m_app.infoteksti(EditField1->toPlainText());
    Q_EMIT m_app.settingsChanged();
}

void syotaUusiInfo::Checkbox1_Action(bool paalla)
{
    if (paalla) {
        if (Checkbox2->isChecked()) {
            // This sends settingsChanged once before the scrolling setting is stored, so listeners
            // first see centring off with the old scrolling value, and the new one with the signal
            // below.
            Checkbox2->setChecked(false); // switches centring off through its own handling
        }
        Checkbox2->setEnabled(false);
    } else {
        // The box can be used again but stays clear; the earlier centring is not brought back.
        Checkbox2->setEnabled(true);
    }
    m_app.infotekstinrullaus = paalla;
    Q_EMIT m_app.settingsChanged();
}

void syotaUusiInfo::Slider1_ValueChanged(int arvo)
{
    Canvas1->update();
    // The fast label stands at the left end, where the value is 1, so a smaller number means
    // faster scrolling.
    m_app.infotekstinrullausnopeus = arvo;
    Q_EMIT m_app.settingsChanged();
}

void syotaUusiInfo::PopupMenu1_Change(int rivi)
{
    // A row of -1 means that nothing is selected; returning here keeps the stored size.
    if (rivi < 0) {
        return;
    }
    // Row 3 stands for size 12, the reverse of the subtraction in taytaKentat.
    const int koko = rivi + pieninKoko;
    QFont fontti = EditField1->font();
    fontti.setPixelSize(koko);
    EditField1->setFont(fontti);
    m_app.infotekstinkoko = koko;
    Q_EMIT m_app.settingsChanged();
}

void syotaUusiInfo::PopupMenu2_Change(int rivi)
{
    // An empty selection has no family name, and going on would store an empty one.
    if (rivi < 0) {
        return;
    }
    const QString nimi = PopupMenu2->itemText(rivi);
    QFont fontti = EditField1->font();
    fontti.setFamily(nimi);
    EditField1->setFont(fontti);
    m_app.infotekstinfontti = nimi;
    Q_EMIT m_app.settingsChanged();
}

QColor syotaUusiInfo::swatchinVari(int indeksi) const
{
    const auto &v = m_app.viikkokalenteri;
    // Index 0 is the text colour and every other index the background. asetaSwatchinVari and
    // variMuuttui divide the indexes the same way and must stay in step.
    return indeksi == 0 ? v.gvari_teksti_infoteksti : v.gvari_pohja_infoteksti;
}

// Stores the colour and no more; the callers follow it with variMuuttui, which repaints the swatch
// and announces the change.
void syotaUusiInfo::asetaSwatchinVari(int indeksi, const QColor &vari)
{
    auto &v = m_app.viikkokalenteri;
    (indeksi == 0 ? v.gvari_teksti_infoteksti : v.gvari_pohja_infoteksti) = vari;
}

void syotaUusiInfo::variMuuttui(int indeksi)
{
    // Folding the index to 0 or 1 keeps the access inside the two-element array.
    varikangas[std::size_t(indeksi == 0 ? 0 : 1)]->update();
    const auto &v = m_app.viikkokalenteri;
    Q_EMIT m_app.settingsChanged();
    // The field's ground is always white, so a new background colour shows in the swatch but not
    // in the field.
    if (indeksi == 0) {
        platform::setFieldColours(EditField1, Qt::white, v.gvari_teksti_infoteksti);
    }
}

void syotaUusiInfo::varikangas_MouseUp(int indeksi)
{
    const QColor alku = swatchinVari(indeksi);
    const QColor valittu = variValitsin ? variValitsin(alku, text::t(u"globaalitTermit.Valitse_vari")) : alku;
    // An invalid colour from the picker falls back to the old one. A cancelled choice therefore
    // stores the same colour again and still emits settingsChanged.
    asetaSwatchinVari(indeksi, valittu.isValid() ? valittu : alku);
    variMuuttui(indeksi);
}

void syotaUusiInfo::varikangas_DropObject(int indeksi, const QString &teksti)
{
    // A dropped colour takes the same path as a clicked one, without the dialog: store first, then
    // variMuuttui, which reads the stored value.
    asetaSwatchinVari(indeksi, ::varikangas::variTekstista(teksti));
    variMuuttui(indeksi);
}

void syotaUusiInfo::Checkbox2_Action(bool paalla)
{
    // Also runs when Checkbox1_Action clears the box, which is how turning scrolling on switches
    // the stored centring off.
    m_app.infotekstinkeskitys = paalla;
    Q_EMIT m_app.settingsChanged();
}

// Both indexes close the editor; 0 announces the settings once more first. Index 1 restores
// nothing, because the handlers have already stored each change.
void syotaUusiInfo::Painike_Action(int indeksi)
{
    if (indeksi == 0) {
        // Closing brings every week window's banner and its timer into line with the settings.
        Q_EMIT m_app.settingsChanged();
    }
    close();
}

void syotaUusiInfo::closed()
{
    // This switch governs both steps below, so with it off the second one is skipped too, whatever
    // its own settings say.
    if (!m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista) {
        return;
    }
    const auto ikkunat = viikkoIkkunat();
    if (!ikkunat.isEmpty()) {
        // Only the first week window in the list makes the picture, even when several are open;
        // with none open this step is passed over.
        ikkunat.first()->TeeKalenteriIkkunastaTyopoytakuva(false);
    }
    // The service is an optional callback, tested last in the condition, so an unset one is not
    // called.
    if (m_app.TeeTyopoydanTaustakuvaAutomaattisesti && m_app.TyopoydanTaustaKalenteri == 2 && palvelut.tarkistaAutomaattinenTyopoytaKalenteri) {
        palvelut.tarkistaAutomaattinenTyopoytaKalenteri(true);
    }
}
