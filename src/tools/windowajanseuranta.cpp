/*
 * Lets the user enter a moment by date, time, name and display unit, lists the tracked moments and
 * rewrites a text area about them every second. The moments live in m_app.Seurannat, which the
 * open windows of this kind share, so adding or removing one here refreshes the lists of the
 * others too. Selecting a row loads it into the fields, and kentatTallessa then records the form
 * as a basis. On closing, tallennettava compares the form with that basis to decide whether to
 * ask. The file is written in closed or storeUnanswered, not at each change.
 */
#include "windowajanseuranta.h"

#include "platform/clock.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/menus.h"
#include "platform/painting.h"
#include "platform/spelling.h"
#include "platform/textarea.h"
#include "platform/unfocusedselection.h"
#include "state/aikaseuranta.h"
#include "state/app.h"
#include "text/catalog.h"
#include "platform/numberfield.h"
#include "ui/menubar12.h"
#include "ui/smartsplitter.h"
#include "ui/tallentamatonteksti.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using seurantaikkuna::Kentta;

namespace
{

// Without a see-through title bar the content starts below it: every control sits this much
// higher than where it would stand under such a bar.
constexpr int nosto = 24;

QRect R(int vasen, int yla, int leveys, int korkeus)
{
    // Callers give the top edge as it would be under a see-through bar: R(20, 34, 648, 35) starts
    // at 10 in the content.
    return QRect(vasen, yla - nosto, leveys, korkeus);
}

QString k(QStringView nimi)
{
    return text::t(QString(u"WindowAjanSeuranta."_s + nimi));
}

QFont pieni(bool lihava = false, bool kursiivi = false)
{
    QFont fontti = platform::painting::smallSystemFont();
    fontti.setBold(lihava);
    fontti.setItalic(kursiivi);
    return fontti;
}

constexpr platform::Anchors vasenYlaOikea = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right;

// The grey band behind the buttons.
class Palkki : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(108, 108, 108));
    }
};

} // namespace

// The order matters: the build methods create the controls that the minimum size, the tab order
// and PaivitaLista use, and kentatTallessa comes last because it takes a snapshot of the finished
// form.
WindowAjanSeuranta::WindowAjanSeuranta(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setObjectName(u"WindowAjanSeuranta"_s);
    setWindowTitle(k(u"kIkkunanOtsikko"));
    stepOffItsKind();
    // The window frees itself after closing, so work put off past that point must not hold on to
    // it; see closed.
    setAttribute(Qt::WA_DeleteOnClose);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    setMaximumSize(32000, 32000);
    setDesignSize(QSize(688, 497 - nosto));
    rakennaPalkki();
    rakennaKentat();
    rakennaRuudut();
    rakennaListaJaAlue();
    // The smallest height leaves the trackings two lines under the bar at its upper limit (the
    // area stands 17 below the bar and 21 above the bottom edge), where the layout's 341 left
    // them none.
    content()->setMinimumSize(688, 305 - nosto + (344 - 327) + SmartSplitter::usableSize(TextArea1, Qt::Horizontal) + (497 - 476));
    // Tab goes through date, time and name first, then the unit boxes in their array order, which
    // is not their order on screen. setTabOrder links two widgets at a time, hence the loop over
    // neighbours.
    QList<QWidget *> jarjestys = {TextFieldPV, TextFieldKK, TextFieldVVVV, TextFieldTunti, TextFieldMinuutti, TextFieldSekunti, TextFieldTapahtumanNimi};
    for (QCheckBox *ruutu : yksikkoRuudut) {
        jarjestys.append(ruutu);
    }
    jarjestys << ListboxTapahtumat << TextArea1 << CheckBoxInfoTekstissa << PushButtonPaivita << PushButtonLisaa << PushButtonTyhjennaKentat;
    for (qsizetype i = 1; i < jarjestys.size(); ++i) {
        setTabOrder(jarjestys[i - 1], jarjestys[i]);
    }
    PaivitaLista();
    // With no moments the timer stays off until LisaaUusiKohde starts it. The text area is empty
    // until the first tick, one second after the start.
    if (ListboxTapahtumat->topLevelItemCount() > 0) {
        kaynnistaAjastin();
    }
    kentatTallessa({});
}

WindowAjanSeuranta::~WindowAjanSeuranta() = default;

void WindowAjanSeuranta::rakennaPalkki()
{
    // Created before the buttons, because later siblings are stacked on top; made after them, the
    // band would cover them.
    Canvas1 = new Palkki(content());
    Canvas1->setObjectName(u"Canvas1"_s);
    place(Canvas1, R(20, 34, 648, 35), vasenYlaOikea);
    const auto painike = [this](QPushButton *&nappi, const QString &nimi, const QString &teksti, const QRect &rect) {
        nappi = new QPushButton(teksti, content());
        nappi->setObjectName(nimi);
        nappi->setFont(pieni(true));
        place(nappi, rect);
    };
    painike(PushButtonPaivita, u"PushButtonPaivita"_s, k(u"kPaivitaLista"), R(272, 42, 90, 20));
    painike(PushButtonLisaa, u"PushButtonLisaa"_s, k(u"kLisaa"), R(164, 42, 108, 20));
    painike(PushButtonTyhjennaKentat, u"PushButtonTyhjennaKentat"_s, k(u"kTyhjennaKentat"), R(30, 42, 134, 20));
    // Updating needs a selected row, so valintaMuuttui shows and hides this button along with the
    // selection.
    PushButtonPaivita->hide();
    connect(PushButtonPaivita, &QPushButton::clicked, this, &WindowAjanSeuranta::PushButtonPaivita_Action);
    connect(PushButtonLisaa, &QPushButton::clicked, this, &WindowAjanSeuranta::LisaaUusiKohde);
    connect(PushButtonTyhjennaKentat, &QPushButton::clicked, this, [this] {
        NollaaKentat();
        NollaCBt();
        // The cleared form becomes the new basis and no longer stands for any loaded moment.
        kentatTallessa({});
    });
}

QLineEdit *WindowAjanSeuranta::paivaysKentta(Kentta laji, const QString &nimi, const QRect &rect, const QString &alku)
{
    auto *kentta = new QLineEdit(alku, content());
    kentta->setObjectName(nimi);
    kentta->setAlignment(Qt::AlignCenter);
    const int merkkeja = laji == Kentta::Vuosi ? 4 : 2;
    kentta->setMaxLength(merkkeja);
    // The pattern also accepts an empty field, which the date fields start with and NollaaKentat
    // puts back.
    kentta->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,%1}"_s.arg(merkkeja)), kentta));
    platform::numberfield::take(kentta, merkkeja);
    kentta->setContextMenuPolicy(Qt::CustomContextMenu);
    place(kentta, rect);
    // textChanged, unlike textEdited, also fires for setText, so values picked from the menu or
    // loaded from a moment pass through the same limits as typed ones. It is connected after the
    // starting text is set, so that text does not trigger it.
    connect(kentta, &QLineEdit::textChanged, this, [this, kentta, laji] {
        kenttaMuuttui(kentta, laji);
    });
    connect(kentta, &QLineEdit::customContextMenuRequested, this, [this, kentta, laji](const QPoint &kohta) {
        kentanValikko(kentta, laji, kohta);
    });
    return kentta;
}

void WindowAjanSeuranta::rakennaKentat()
{
    TextFieldPV = paivaysKentta(Kentta::Paiva, u"TextFieldPV"_s, R(20, 108, 42, 22), {});
    TextFieldKK = paivaysKentta(Kentta::Kuukausi, u"TextFieldKK"_s, R(62, 108, 42, 22), {});
    TextFieldVVVV = paivaysKentta(Kentta::Vuosi, u"TextFieldVVVV"_s, R(104, 108, 66, 22), {});
    TextFieldTunti = paivaysKentta(Kentta::Tunti, u"TextFieldTunti"_s, R(182, 108, 42, 22), u"00"_s);
    TextFieldMinuutti = paivaysKentta(Kentta::Minuutti, u"TextFieldMinuutti"_s, R(224, 108, 42, 22), u"00"_s);
    TextFieldSekunti = paivaysKentta(Kentta::Sekunti, u"TextFieldSekunti"_s, R(266, 108, 42, 22), u"00"_s);
    const auto nimike = [this](const QString &nimi, const QString &teksti, const QRect &rect) {
        auto *label = new QLabel(teksti, content());
        label->setObjectName(nimi);
        label->setFont(pieni());
        label->setAlignment(Qt::AlignCenter);
        place(label, rect);
    };
    nimike(u"Label1"_s, k(u"kPV"), R(20, 88, 42, 16));
    nimike(u"Label2"_s, k(u"kKK"), R(62, 88, 42, 16));
    nimike(u"Label3"_s, k(u"kVuosi"), R(104, 88, 66, 16));
    nimike(u"Label4"_s, k(u"kTunti"), R(182, 88, 42, 16));
    nimike(u"Label5"_s, u"Min"_s, R(224, 88, 42, 16));
    nimike(u"Label6"_s, k(u"kSek"), R(266, 88, 42, 16));

    TextFieldTapahtumanNimi = new QLineEdit(content());
    TextFieldTapahtumanNimi->setObjectName(u"TextFieldTapahtumanNimi"_s);
    TextFieldTapahtumanNimi->setPlaceholderText(k(u"kTapahtumanNimi"));
    place(TextFieldTapahtumanNimi, R(20, 142, 336, 22));
}

void WindowAjanSeuranta::rakennaRuudut()
{
    struct Ruutu {
        const char16_t *nimi;
        const char16_t *teksti;
        QRect paikka;
    };
    // In code order; their places on screen follow another order.
    const std::array<Ruutu, 8> ruudut = {{
        {u"CheckBoxTodellinen", u"kNaytaTodellisenaAikana", R(20, 190, 155, 20)},
        {u"CheckBoxSekunteina", u"kNaytaSekunteina", R(206, 266, 150, 20)},
        {u"CheckBoxMInuutteina", u"kNaytaMinuutteina", R(206, 244, 150, 20)},
        {u"CheckBoxTunteina", u"kNaytaTunteina", R(206, 222, 150, 20)},
        {u"CheckBoxPaivina", u"kNaytaPaivina", R(20, 288, 150, 20)},
        {u"CheckBoxViikkoina", u"kNaytaViikkoina", R(20, 266, 150, 20)},
        {u"CheckBoxKuukausina", u"kNaytaKuukausina", R(20, 244, 150, 20)},
        {u"CheckBoxVuosina", u"kNaytaVuosina", R(20, 222, 150, 20)},
    }};
    // A box's index here is the number that ValitseEsitystapa looks up, 0 for CheckBoxTodellinen
    // up to 7 for CheckBoxVuosina. Reordering the array would make existing moments tick another
    // box.
    for (size_t i = 0; i < ruudut.size(); ++i) {
        auto *ruutu = new QCheckBox(k(ruudut[i].teksti), content());
        ruutu->setObjectName(QStringView(ruudut[i].nimi).toString());
        ruutu->setFont(pieni());
        place(ruutu, platform::wholeTextRect(ruutu, ruudut[i].paikka));
        // clicked fires only for the user's action, not for setChecked, so ruutuValittu can change
        // the boxes without calling itself again.
        connect(ruutu, &QCheckBox::clicked, this, [this, ruutu] {
            ruutuValittu(ruutu);
        });
        yksikkoRuudut[i] = ruutu;
    }
    // Kept out of yksikkoRuudut, so it can be ticked together with any unit and NollaCBt leaves it
    // alone.
    CheckBoxInfoTekstissa = new QCheckBox(k(u"kNaytaInfoTekstina"), content());
    CheckBoxInfoTekstissa->setObjectName(u"CheckBoxInfoTekstissä"_s);
    CheckBoxInfoTekstissa->setFont(pieni(true, true));
    place(CheckBoxInfoTekstissa, platform::wholeTextRect(CheckBoxInfoTekstissa, R(206, 190, 150, 20)));
}

void WindowAjanSeuranta::rakennaListaJaAlue()
{
    ListboxTapahtumat = new QTreeWidget(content());
    ListboxTapahtumat->setObjectName(u"ListboxTapahtumat"_s);
    ListboxTapahtumat->setColumnCount(2);
    ListboxTapahtumat->setHeaderLabels({u"ID"_s, k(u"kTapahtuma")});
    // The hidden column carries the moment's ID, which the selection, the update button and the
    // context menu read back as a number. Names need not be unique and could not do this.
    ListboxTapahtumat->setColumnHidden(0, true);
    ListboxTapahtumat->setRootIsDecorated(false);
    ListboxTapahtumat->setSelectionMode(QAbstractItemView::SingleSelection);
    ListboxTapahtumat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListboxTapahtumat->header()->setSectionsMovable(false);
    ListboxTapahtumat->header()->setSectionResizeMode(QHeaderView::Fixed);
    ListboxTapahtumat->header()->setStretchLastSection(true);
    ListboxTapahtumat->setContextMenuPolicy(Qt::CustomContextMenu);
    place(ListboxTapahtumat, R(368, 83, 300, 238), vasenYlaOikea);
    connect(ListboxTapahtumat, &QTreeWidget::itemSelectionChanged, this, &WindowAjanSeuranta::valintaMuuttui);
    connect(ListboxTapahtumat, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &kohta) {
        const QStringList tekstit = listanValikko();
        if (tekstit.isEmpty()) {
            return;
        }
        QMenu valikko(this);
        // The removal and the big window, with the command names that give their letters.
        for (qsizetype i = 0; i < tekstit.size(); ++i) {
            // The first text gets the removal command and the other the big window, so this
            // depends on the order in which listanValikko returns them.
            platform::addCommand(valikko, i == 0 ? u"PoistaSeuranta"_s : u"SeurantaIsossaIkkunassa"_s, tekstit.at(i));
        }
        // exec waits for the user and gives null when the menu is dismissed, in which case nothing
        // happens.
        if (const QAction *valinta = valikko.exec(ListboxTapahtumat->viewport()->mapToGlobal(kohta))) {
            listanValikkoValittu(valinta->data().toString());
        }
    });

    TextArea1 = new platform::TextArea(content());
    TextArea1->setObjectName(u"TextArea1"_s);
    // A display of the trackings, written over every second and never stored: it takes no typing.
    TextArea1->setReadOnly(true);
    platform::hideSelectionWhileUnfocused(TextArea1);
    platform::tabMovesFocus(TextArea1);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::spelling::enable(TextArea1);
    place(TextArea1, R(20, 344, 648, 132), platform::anchorAll);

    SmartSplitterAjanSeuranta = new SmartSplitter(content());
    SmartSplitterAjanSeuranta->setObjectName(u"SmartSplitterAjanSeuranta"_s);
    SmartSplitterAjanSeuranta->setFocusPolicy(Qt::NoFocus);
    place(SmartSplitterAjanSeuranta, R(20, 327, 648, 13), vasenYlaOikea);
    connect(SmartSplitterAjanSeuranta, &SmartSplitter::Open, this, [this] {
        SmartSplitterAjanSeuranta->behave();
        SmartSplitterAjanSeuranta->attach(ListboxTapahtumat);
        SmartSplitterAjanSeuranta->attach(TextArea1);
        SmartSplitterAjanSeuranta->setMinLimit(305 - nosto);
        // Neither the moments nor the trackings go out of sight, dragged or in a lower window.
        SmartSplitterAjanSeuranta->setAttachedControlKeepUsable(ListboxTapahtumat, true);
        SmartSplitterAjanSeuranta->setAttachedControlKeepUsable(TextArea1, true);
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    // Only set up here; kaynnistaAjastin starts it once there is a moment to show.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &WindowAjanSeuranta::Timer1_Action);
}

// Fields ----------------------------------------------------------------------------------------

void WindowAjanSeuranta::kenttaMuuttui(QLineEdit *kentta, Kentta laji)
{
    if (const std::optional<QString> uusi = ajastusikkuna::rajattu(laji, kentta->text())) {
        // Setting the text emits textChanged and so enters this method again with the corrected
        // value. The recursion ends when rajattu has nothing more to correct or the text stays the
        // same.
        kentta->setText(*uusi);
    }
}

void WindowAjanSeuranta::kentanValikko(QLineEdit *kentta, Kentta laji, const QPoint &kohta)
{
    QMenu valikko(this);
    valikko.setObjectName(u"numerovalikko"_s);
    platform::markAsPickList(&valikko);
    const QStringList arvot = seurantaikkuna::valikonArvot(laji);
    for (const QString &arvo : arvot) {
        valikko.addAction(arvo);
    }
    if (const QAction *valinta = valikko.exec(kentta->mapToGlobal(kohta))) {
        // The chosen value replaces the whole field and passes through kenttaMuuttui like typed
        // text.
        kentta->setText(valinta->text());
    }
}

QDateTime WindowAjanSeuranta::kenttienHetki() const
{
    // The arguments run from year down to second, while the date fields stand on screen as day,
    // month, year. They are all strings, so the compiler would not notice two of them swapped.
    return ajastusikkuna::hetki(TextFieldVVVV->text(),
        TextFieldKK->text(),
        TextFieldPV->text(),
        TextFieldTunti->text(),
        TextFieldMinuutti->text(),
        TextFieldSekunti->text(),
        platform::Date::now())
        .toQDateTime();
}

// Puts the fields back to their starting state, dates blank and times "00". The unit boxes are not
// touched, so callers that want an empty form call NollaCBt as well.
void WindowAjanSeuranta::NollaaKentat()
{
    TextFieldKK->setText({});
    TextFieldMinuutti->setText(u"00"_s);
    TextFieldPV->setText({});
    TextFieldSekunti->setText(u"00"_s);
    TextFieldTapahtumanNimi->setText({});
    TextFieldTunti->setText(u"00"_s);
    TextFieldVVVV->setText({});
    CheckBoxInfoTekstissa->setChecked(false);
}

// Unit boxes ------------------------------------------------------------------------------------

void WindowAjanSeuranta::NollaCBt()
{
    for (QCheckBox *ruutu : yksikkoRuudut) {
        ruutu->setChecked(false);
    }
}

void WindowAjanSeuranta::ValitseEsitystapa(qint64 tapa)
{
    NollaCBt();
    // A number outside 0…7 leaves every box clear instead of reaching past the array. The number
    // 3, for example, ticks CheckBoxTunteina.
    if (tapa >= 0 && tapa < qint64(yksikkoRuudut.size())) {
        yksikkoRuudut[size_t(tapa)]->setChecked(true);
    }
}

qint64 WindowAjanSeuranta::valittuEsitystapa() const
{
    std::array<bool, 8> ruudut {};
    for (size_t i = 0; i < ruudut.size(); ++i) {
        ruudut[i] = yksikkoRuudut[i]->isChecked();
    }
    return seurantaikkuna::esitystapa(ruudut);
}

void WindowAjanSeuranta::ruutuValittu(QCheckBox *ruutu)
{
    // By now the box already has its new state. When it was ticked, NollaCBt clears it with the
    // rest and it is ticked again, so at most one stays on; when it was cleared, none is left on.
    if (ruutu->isChecked()) {
        NollaCBt();
        ruutu->setChecked(true);
    }
}

// Moments ---------------------------------------------------------------------------------------

AikaSeurantaLuokka WindowAjanSeuranta::kentistaUusi() const
{
    // Builds the moment from the form without touching the list or the fields, so that
    // LisaaUusiKohde can clear the form afterwards while storeUnanswered keeps it.
    AikaSeurantaLuokka seuranta;
    seuranta.LisaaKohde(kenttienHetki(), seurantaikkuna::tallennettavaNimi(TextFieldTapahtumanNimi->text()), valittuEsitystapa());
    seuranta.NaytaInfoTekstina = CheckBoxInfoTekstissa->isChecked();
    seuranta.ID = seurantaikkuna::MaksimiIDseurannassa(m_app.Seurannat) + 1;
    return seuranta;
}

void WindowAjanSeuranta::LisaaUusiKohde()
{
    // The fields are read before they are cleared below. The moment goes only into the shared list
    // in memory; the file gets it when a window closes.
    m_app.Seurannat.append(kentistaUusi());
    kaynnistaAjastin();
    NollaaKentat();
    NollaCBt();
    kentatTallessa({});
    kaikkiListat();
}

// Takes the whole form as plain values that can be compared later. A control left out here would
// not count as a change when the window closes.
seurantaikkuna::Lomake WindowAjanSeuranta::lomake() const
{
    seurantaikkuna::Lomake l;
    const std::array<const QLineEdit *, 7> kentat
        = {TextFieldPV, TextFieldKK, TextFieldVVVV, TextFieldTunti, TextFieldMinuutti, TextFieldSekunti, TextFieldTapahtumanNimi};
    for (size_t i = 0; i < kentat.size(); ++i) {
        l.kentat[i] = kentat[i]->text();
    }
    for (size_t i = 0; i < yksikkoRuudut.size(); ++i) {
        l.ruudut[i] = yksikkoRuudut[i]->isChecked();
    }
    l.info = CheckBoxInfoTekstissa->isChecked();
    return l;
}

void WindowAjanSeuranta::kentatTallessa(std::optional<qint64> id)
{
    // The ID says which moment the fields were loaded from, and no value means a new one. Call
    // this after the fields are filled, since the snapshot is taken at once; called earlier, it
    // would make the loading itself look like an edit.
    m_ladattu = id;
    m_pohja = lomake();
}

seurantaikkuna::Tallennettava WindowAjanSeuranta::tallennettava() const
{
    // The last argument is true only while the loaded moment is still in the shared list, because
    // another window may have removed it since it was loaded here.
    return seurantaikkuna::tallennettava(lomake(), m_pohja, m_ladattu && seurantaikkuna::viimeinenNumerolla(m_app.Seurannat, *m_ladattu));
}

void WindowAjanSeuranta::TuoKohdeKentille(qint64 id)
{
    for (const AikaSeurantaLuokka &kohde : std::as_const(m_app.Seurannat)) {
        // The first moment with the ID is used. If none has it, the form and its basis stay as
        // they were.
        if (kohde.ID != id) {
            continue;
        }
        NollaaKentat();
        NollaCBt();
        // The date and the time come as separate optional groups. A group without a value leaves
        // what NollaaKentat has just set: blank date fields, or "00" in the time fields.
        const seurantaikkuna::Kentat kentat = seurantaikkuna::TaytaPaivaysKentat(kohde.Perusaika);
        if (kentat.paivays) {
            TextFieldVVVV->setText((*kentat.paivays)[0]);
            TextFieldKK->setText((*kentat.paivays)[1]);
            TextFieldPV->setText((*kentat.paivays)[2]);
        }
        if (kentat.aika) {
            TextFieldTunti->setText((*kentat.aika)[0]);
            TextFieldMinuutti->setText((*kentat.aika)[1]);
            TextFieldSekunti->setText((*kentat.aika)[2]);
        }
        TextFieldTapahtumanNimi->setText(kohde.Nimi);
        ValitseEsitystapa(kohde.Esitystapa);
        CheckBoxInfoTekstissa->setChecked(kohde.NaytaInfoTekstina);
        kentatTallessa(id);
        return;
    }
}

void WindowAjanSeuranta::PaivitaSeuranta(qint64 id)
{
    for (AikaSeurantaLuokka &seuranta : m_app.Seurannat) {
        // Writes the form over each moment with this ID and does nothing when there is none.
        // Neither the file nor the visible lists are updated here; that is left to the callers.
        if (seuranta.ID == id) {
            seuranta.LisaaKohde(kenttienHetki(), seurantaikkuna::tallennettavaNimi(TextFieldTapahtumanNimi->text()), valittuEsitystapa());
            seuranta.NaytaInfoTekstina = CheckBoxInfoTekstissa->isChecked();
        }
    }
}

void WindowAjanSeuranta::PushButtonPaivita_Action()
{
    const QList<QTreeWidgetItem *> valitut = ListboxTapahtumat->selectedItems();
    if (valitut.isEmpty()) {
        return;
    }
    // The row's name and ID are copied out first, because PaivitaLista below deletes the row
    // items.
    const QString nimi = valitut.first()->text(1);
    const qint64 id = valitut.first()->text(0).toLongLong();
    PaivitaSeuranta(id);
    kentatTallessa(id);
    // The list shows only names, so a change of time or unit needs no rebuild. That also keeps the
    // row selected, whereas a rebuild drops the selection and hides the update button.
    if (nimi.compare(TextFieldTapahtumanNimi->text(), Qt::CaseInsensitive) != 0) {
        PaivitaLista();
    }
}

// List and text area ----------------------------------------------------------------------------

void WindowAjanSeuranta::PaivitaLista()
{
    {
        // Clearing a list with a selected row would emit itemSelectionChanged halfway through the
        // rebuild. Signals are held back until the rows are in place, and valintaMuuttui is then
        // called once by hand.
        const QSignalBlocker esto(ListboxTapahtumat);
        ListboxTapahtumat->clear();
        for (const AikaSeurantaLuokka &seuranta : std::as_const(m_app.Seurannat)) {
            ListboxTapahtumat->addTopLevelItem(new QTreeWidgetItem({QString::number(seuranta.ID), seurantaikkuna::nakyvaNimi(seuranta.Nimi)}));
        }
    }
    // Nothing is selected after the rebuild, so this hides the update button and leaves the text
    // in the fields alone.
    valintaMuuttui();
}

void WindowAjanSeuranta::kaikkiListat()
{
    const auto ikkunat = platform::Window::openWindowsOf<WindowAjanSeuranta>();
    for (WindowAjanSeuranta *ikkuna : ikkunat) {
        ikkuna->PaivitaLista();
    }
    // This window may be absent from the open ones. It is then refreshed separately, and the test
    // keeps it from being rebuilt twice otherwise.
    if (!ikkunat.contains(this)) {
        PaivitaLista();
    }
}

void WindowAjanSeuranta::valintaMuuttui()
{
    const QList<QTreeWidgetItem *> valitut = ListboxTapahtumat->selectedItems();
    // Losing the selection only hides the button; the fields and their basis stay, so unsaved
    // typing survives a rebuild of the list.
    if (valitut.isEmpty()) {
        PushButtonPaivita->hide();
        return;
    }
    // Loading replaces whatever was in the form, unsaved input included.
    TuoKohdeKentille(valitut.first()->text(0).toLongLong());
    PushButtonPaivita->show();
}

void WindowAjanSeuranta::kaynnistaAjastin()
{
    // Starting a running QTimer would begin its second anew and delay the next tick.
    if (!Timer1->isActive()) {
        Timer1->start();
    }
}

void WindowAjanSeuranta::Timer1_Action()
{
    // Replacing the text would drop the selection while the user is about to copy it. The timer
    // keeps running, and since each text is made from the current time, the first tick after the
    // selection is gone catches up by itself.
    if (TextArea1->textCursor().hasSelection()) {
        return;
    }
    TextArea1->setPlainText(seurantaikkuna::tekstialue(m_app.Seurannat, platform::clock::now()));
}

QStringList WindowAjanSeuranta::listanValikko() const
{
    const QList<QTreeWidgetItem *> valitut = ListboxTapahtumat->selectedItems();
    if (valitut.isEmpty()) {
        return {};
    }
    const QTreeWidgetItem *rivi = valitut.first();
    // Removal first, big window second: the menu assigns its commands by this position.
    return {seurantaikkuna::poistoTeksti(rivi->text(0), rivi->text(1)), seurantaikkuna::isoIkkunaTeksti(rivi->text(0), rivi->text(1))};
}

void WindowAjanSeuranta::listanValikkoValittu(const QString &teksti)
{
    for (int i = 0; i < ListboxTapahtumat->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *rivi = ListboxTapahtumat->topLevelItem(i);
        const qint64 id = rivi->text(0).toLongLong();
        // The choice is recognised by building each row's menu texts again from its ID and name
        // and comparing them, so both sides need to use the same functions with the same
        // arguments.
        if (teksti == seurantaikkuna::poistoTeksti(rivi->text(0), rivi->text(1))) {
            if (const std::optional<qsizetype> paikka = seurantaikkuna::viimeinenNumerolla(m_app.Seurannat, id)) {
                m_app.Seurannat.removeAt(*paikka);
            }
            // The refresh deletes the row items, rivi among them, so the loop must not go on after
            // it.
            kaikkiListat();
            return;
        }
        if (teksti == seurantaikkuna::isoIkkunaTeksti(rivi->text(0), rivi->text(1))) {
            // The signal is sent only when the ID is still found among the moments, so a receiver
            // is not asked to show a removed one.
            if (seurantaikkuna::viimeinenNumerolla(m_app.Seurannat, id)) {
                Q_EMIT isoIkkunaPyydetty(id);
            }
            return;
        }
    }
}

// Window events ---------------------------------------------------------------------------------

void WindowAjanSeuranta::opened()
{
    // Shown, the window knows its menu bar's height: the content below it gets the design's size.
    // The splitter takes its places from the window as it opens, not from the sizes the window went
    // through before.
    m_avattu = true;
    SmartSplitterAjanSeuranta->handleOpen();
}

void WindowAjanSeuranta::resized()
{
    // Size changes before opening are ignored, because the splitter gets its places from
    // handleOpen in opened.
    if (m_avattu) {
        SmartSplitterAjanSeuranta->behave();
    }
}

bool WindowAjanSeuranta::cancelClose()
{
    const seurantaikkuna::Tallennettava tallennettavaa = tallennettava();
    if (tallennettavaa == seurantaikkuna::Tallennettava::Ei) {
        // False lets the window close without a question.
        return false;
    }
    const bool paivitys = tallennettavaa == seurantaikkuna::Tallennettava::Paivitys;
    // Naming the moment dereferences both m_ladattu and its place in the list. This relies on
    // tallennettava giving Paivitys only when the loaded moment was found there.
    const QString kysymys = paivitys ? text::t(u"WindowAjanSeuranta.kTallentamatonMuutos",
                                           {seurantaikkuna::nakyvaNimi(m_app.Seurannat.at(*seurantaikkuna::viimeinenNumerolla(m_app.Seurannat, *m_ladattu)).Nimi)})
                                     : text::t(u"WindowAjanSeuranta.kTallentamatonSeuranta");
    // The function passed along does the saving, and only into the shared list; the file is
    // written in closed once the window goes. An update goes to the moment the form was loaded
    // from, whatever row is selected now.
    return tallentamatonTeksti::jaaAuki(this, kysymys, text::t(u"WindowAjanSeuranta.kTallentamatonSelitys"), [this, paivitys] {
        if (paivitys) {
            PaivitaSeuranta(*m_ladattu);
        } else {
            LisaaUusiKohde();
        }
        return true;
    });
}

void WindowAjanSeuranta::storeUnanswered()
{
    // Made the same way as the name in the list, so the notice at the end calls the moment by what
    // the user sees there.
    const QString nimi = seurantaikkuna::nakyvaNimi(seurantaikkuna::tallennettavaNimi(TextFieldTapahtumanNimi->text()));
    switch (tallennettava()) {
    case seurantaikkuna::Tallennettava::Ei:
        // With nothing to store, neither the file is written nor a notice given.
        return;
    case seurantaikkuna::Tallennettava::Paivitys:
        PaivitaSeuranta(*m_ladattu);
        break;
    case seurantaikkuna::Tallennettava::Lisays: {
        // Added without clearing the fields or showing it: they stand for the new moment now.
        const AikaSeurantaLuokka uusi = kentistaUusi();
        m_app.Seurannat.append(uusi);
        // From here on the form counts as loaded from the added moment, so later edits can be
        // stored as an update of it instead of a second copy.
        m_ladattu = uusi.ID;
        break;
    }
    }
    // The stored form becomes the basis, so calling this again without further edits finds no
    // difference to store.
    m_pohja = lomake();
    // What the file did not take the quit writes again, and tells.
    (void)aikaseuranta::tallennaAikaseurannat(m_app);
    tallentamatonTeksti::kerroTallennetuksi(this, u"WindowAjanSeuranta.kSeuranta", nimi);
}

void WindowAjanSeuranta::closed()
{
    if (aikaseuranta::tallennaAikaseurannat(m_app)) {
        return;
    }
    // Told once the program is known to go on: a window closed by a quit leaves it to the quit,
    // which saves the moments again and tells what it could not save.
    QTimer::singleShot(0, &m_app, [&app = m_app] {
        if (app.lopetuksenTallennus) {
            return;
        }
        platform::dialogs::tell(platform::dialogs::fileNotice(
            app.SeurannatLukematta ? u"WindowAjanSeuranta.kEiVoiTallentaa" : u"WindowAjanSeuranta.kEiTallennettu", aikaseuranta::tiedostonPolku()));
    });
}
