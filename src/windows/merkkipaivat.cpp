/*
 * Shows the store's records as list rows and edits them through three fields and two visible
 * buttons. Choosing a row fills the fields, and adding or deleting goes to the store first, then
 * to the list, and ends in tallennaMuutokset, which sorts, writes and signals the calendars. Two
 * flags steer the close: m_kirjoitettu marks fields the user has changed since they were last
 * filled, and m_tallentamatta marks a write that failed. cancelClose asks about both, while
 * storeUnanswered adds a typed entry without asking.
 */
#include "merkkipaivat.h"

#include "merkkipaivamalli.h"
#include "paivatapahtumaikkuna.h"
#include "platform/folders.h"
#include "platform/listrows.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/keskitaikkuna.h"
#include "ui/littlearrows.h"
#include "ui/menubar12.h"
#include "ui/tallentamatonteksti.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// The values are the list's column indices, so they must match the order of the header labels and
// of the cell texts given in lisaaRivi.
enum Sarake { Kuukausi = 0, Paiva = 1, Teksti = 2 };

// The store record a row shows, on its first cell.
constexpr int tietueRooli = Qt::UserRole;

// Keys that edit or move rather than type: they reach the day field unfiltered.
bool muokkausNappain(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Help:
    case Qt::Key_Clear:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F15;
    }
}

} // namespace

merkkipaivat::merkkipaivat(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setWindowTitle(text::t(u"globaalitTermit.Toistuvat_merkkipaivat"));
    MenuBar12::shared().liitaIkkuna(this, [this] {
        EnableMenuItems();
    });
    setDesignSize(QSize(390, 292));
    content()->setMinimumSize(372, 292);
    setMaximumSize(32000, 32000);
    // The order matters: the buttons' builder sets a tab order over the list and the fields, and
    // loading the records needs the list.
    rakennaLista();
    rakennaKentat();
    rakennaPainikkeet();
    // Loaded at once, so that a clicked day can be looked for before the window shows.
    lueMerkkiPaivatListalle();
    // Days another program wrote into the file meanwhile show as the store takes them in.
    connect(&m_app.merkkipaivat, &store::Merkkipaivamoduli::muuttui, this, &merkkipaivat::lueMerkkiPaivatListalle);
}

merkkipaivat::~merkkipaivat() = default;

void merkkipaivat::rakennaLista()
{
    ListBox1 = new QTreeWidget(content());
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setColumnCount(3);
    ListBox1->setHeaderLabels({text::t(u"globaalitTermit.kk"), text::t(u"globaalitTermit.pv"), text::t(u"globaalitTermit.Merkkipaiva")});
    ListBox1->setRootIsDecorated(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows may be dragged within the list; every save sorts the store anyway.
    ListBox1->setDragDropMode(QAbstractItemView::InternalMove);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->header()->setSectionResizeMode(QHeaderView::Fixed);
    // The month and day columns stay at 40 pixels, and the text column takes whatever width is
    // left as the window is resized.
    ListBox1->header()->setStretchLastSection(true);
    ListBox1->setColumnWidth(Kuukausi, 40);
    ListBox1->setColumnWidth(Paiva, 40);
    ListBox1->setFont(ikkunafontit::jarjestelma(10));
    place(ListBox1, QRect(13, 94, 358, 178), platform::anchorAll);
    connect(ListBox1, &QTreeWidget::itemSelectionChanged, this, &merkkipaivat::ListBox1_Change);
}

void merkkipaivat::rakennaKentat()
{
    PopupMenu1 = new QComboBox(content());
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    PopupMenu1->addItems(text::list(u"globaalitTermit.Tammikuu_Helmikuu_Maalis_5"));
    PopupMenu1->setFont(ikkunafontit::pieniJarjestelma());
    place(PopupMenu1, QRect(14, 32, 96, 20));
    // Connected after addItems on purpose: filling an empty combo box moves its index from -1 to
    // 0, and the handler reads EditField1, which is not created until below.
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &merkkipaivat::PopupMenu1_Change);
    const auto kirjoitettu = [this] {
        m_kirjoitettu = true;
    };
    // activated comes only from the user's choice, whereas currentIndexChanged also follows
    // setCurrentIndex. Filling the fields from a row therefore does not count as typing.
    connect(PopupMenu1, &QComboBox::activated, this, kirjoitettu);

    EditField1 = new QLineEdit(content());
    EditField1->setObjectName(u"EditField1"_s);
    EditField1->setFont(ikkunafontit::jarjestelma(10));
    // Sends the field's key presses through eventFilter, which drops those that would not leave a
    // valid day.
    EditField1->installEventFilter(this);
    place(EditField1, QRect(126, 31, 30, 21));
    // textEdited is not emitted by setText, so a day set by the program leaves the flag alone.
    connect(EditField1, &QLineEdit::textEdited, this, kirjoitettu);

    EditField2 = new QLineEdit(content());
    EditField2->setObjectName(u"EditField2"_s);
    EditField2->setFont(ikkunafontit::jarjestelma(10));
    place(EditField2, QRect(192, 31, 178, 22), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    connect(EditField2, &QLineEdit::textEdited, this, kirjoitettu);

    static constexpr std::array<QStringView, 3> otsikot = {u"globaalitTermit.Kuukausi_2", u"globaalitTermit.Paiva_15", u"globaalitTermit.Merkkipaiva_2"};
    static constexpr std::array<QRect, 3> paikat = {QRect(22, 9, 90, 16), QRect(126, 9, 49, 16), QRect(193, 9, 100, 16)};
    for (std::size_t i = 0; i < otsi.size(); ++i) {
        otsi[i] = new QLabel(text::t(otsikot[i]), content());
        otsi[i]->setObjectName(u"otsi%1"_s.arg(i));
        otsi[i]->setFont(ikkunafontit::jarjestelma(10));
        place(otsi[i], paikat[i]);
    }

    LittleArrows1 = new LittleArrows(content());
    LittleArrows1->setObjectName(u"LittleArrows1"_s);
    place(LittleArrows1, QRect(162, 30, 13, 23));
    connect(LittleArrows1, &LittleArrows::Up, this, [this] {
        // Set by hand, since paivanAskel changes the day with setText and that emits no
        // textEdited.
        m_kirjoitettu = true;
        paivanAskel(true);
    });
    connect(LittleArrows1, &LittleArrows::Down, this, [this] {
        m_kirjoitettu = true;
        paivanAskel(false);
    });
}

// Add, delete and the hidden change button; each press saves the whole list.
void merkkipaivat::rakennaPainikkeet()
{
    static constexpr std::array<QStringView, 3> otsikot
        = {u"globaalitTermit.Lisaa_tapahtuma", u"globaalitTermit.Poista_tapahtuma", u"globaalitTermit.Muokkaa_tapahtumaa"};
    static constexpr std::array<QRect, 3> paikat = {QRect(14, 63, 105, 20), QRect(122, 63, 110, 20), QRect(244, 63, 128, 20)};
    // The position in the array is the code PButton_Action receives: 0 adds, 1 deletes. Reordering
    // the captions without changing that method would swap the actions.
    for (std::size_t i = 0; i < PButton.size(); ++i) {
        PButton[i] = new QPushButton(text::t(otsikot[i]), content());
        PButton[i]->setObjectName(u"PButton%1"_s.arg(i));
        PButton[i]->setFont(ikkunafontit::pieniJarjestelma());
        PButton[i]->setAutoDefault(false);
        place(PButton[i], paikat[i]);
        connect(PButton[i], &QPushButton::clicked, this, [this, i] {
            PButton_Action(int(i));
        });
    }
    PButton[2]->hide();
    setTabOrder(ListBox1, PopupMenu1);
    setTabOrder(PopupMenu1, EditField1);
    setTabOrder(EditField1, EditField2);
    setTabOrder(EditField2, PButton[0]);
    setTabOrder(PButton[0], PButton[1]);
}

// Appends a row at the end of the list. The whole record is kept beside the cells, because the
// cells omit anything after a second TAB, and deleting and finding the row again need the exact
// record.
void merkkipaivat::lisaaRivi(const QString &tietue)
{
    const merkkipaivamalli::Rivi r = merkkipaivamalli::rivi(tietue);
    auto *rivi = new QTreeWidgetItem(ListBox1, {r.kuukausi, r.paiva, r.teksti});
    rivi->setData(Kuukausi, tietueRooli, tietue);
    // Without this flag a dragged row could be dropped onto another and become its child, where
    // the loops over top-level items would no longer find it.
    rivi->setFlags(rivi->flags() & ~Qt::ItemIsDropEnabled);
}

// Rebuilds the rows from the store and selects again the record that was current. If that record
// is gone, no row is chosen and the fields keep their contents.
void merkkipaivat::lueMerkkiPaivatListalle()
{
    const QTreeWidgetItem *valittu = ListBox1->currentItem();
    // Copied as text before the clear, which deletes the items and leaves valittu dangling.
    const QString valittuTietue = valittu ? valittu->data(Kuukausi, tietueRooli).toString() : QString();
    // The row chosen again is the record the fields were filled from: they keep what was typed.
    const QSignalBlocker esto(ListBox1);
    ListBox1->clear();
    const QStringList &tietueet = m_app.merkkipaivat.mpMerkkiPaivaLista();
    for (const QString &tietue : tietueet) {
        lisaaRivi(tietue);
        if (!valittuTietue.isEmpty() && tietue == valittuTietue) {
            // The row just added is the last one. When several records are identical, the last of
            // them ends up selected.
            ListBox1->setCurrentItem(ListBox1->topLevelItem(ListBox1->topLevelItemCount() - 1));
        }
    }
}

// The signal comes after the write attempt and is sent even if that failed, since the store in
// memory already holds the change.
void merkkipaivat::tallennaMuutokset()
{
    kirjoitaLista();
    Q_EMIT kalenteritPaivitettava();
}

void merkkipaivat::kirjoitaLista()
{
    store::Merkkipaivamoduli &varasto = m_app.merkkipaivat;
    // Sorted before writing, so the file gets the records in the store's order and not in the
    // order of the rows on screen.
    varasto.mpSortMerkkiPaivaLista();
    // A failed write is said by the program; the change stays here and in memory, and the quit
    // writes the list again.
    m_tallentamatta = !varasto.mpTallennaMerkkiPaivat();
}

// Selects the first row with the day and month asked for; the selection then fills the fields
// through ListBox1_Change. Comparing through arvo lets a clicked 6.12.2024 find a row showing 12
// and 06.
void merkkipaivat::haeListaltaEtsittyPaiva(const QString &paivaTeksti)
{
    const auto haettu = merkkipaivamalli::etsittyPaiva(paivaTeksti);
    if (!haettu) {
        return;
    }
    for (int i = 0; i < ListBox1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *rivi = ListBox1->topLevelItem(i);
        if (merkkipaivamalli::arvo(rivi->text(Kuukausi)) == haettu->kuukausi && merkkipaivamalli::arvo(rivi->text(Paiva)) == haettu->paiva) {
            ListBox1->setCurrentItem(rivi);
            return;
        }
    }
    // An empty list prepares the fields as well, so that the day can be added at once.
    if (haettu->kuukausi <= PopupMenu1->count()) {
        // The month goes in before the day, because changing it runs PopupMenu1_Change, which may
        // cut the day still in the field. The day set afterwards replaces that result.
        PopupMenu1->setCurrentIndex(haettu->kuukausi - 1);
    }
    EditField1->setText(QString::number(haettu->paiva));
    // The old text is left but selected, so typing replaces it.
    EditField2->selectAll();
    // A prepared day is not yet the user's entry, so closing now asks nothing.
    m_kirjoitettu = false;
}

void merkkipaivat::ListBox1_Change()
{
    const QList<QTreeWidgetItem *> valitut = ListBox1->selectedItems();
    if (valitut.isEmpty()) {
        // Deleting a row empties the selection, and returning here lets the fields keep what they
        // showed.
        return;
    }
    const QTreeWidgetItem *rivi = valitut.first();
    const int kuukausi = merkkipaivamalli::arvo(rivi->text(Kuukausi));
    // A record whose month is not a number from the pop-up's range leaves the pop-up as it was;
    // its day and text are still shown.
    if (kuukausi >= 1 && kuukausi <= PopupMenu1->count()) {
        PopupMenu1->setCurrentIndex(kuukausi - 1);
    }
    // Set after the month, so the day appears as the row has it and is not cut to the month's last
    // day.
    EditField1->setText(rivi->text(Paiva));
    EditField2->setText(rivi->text(Teksti));
    m_kirjoitettu = false;
}

// Runs for the program's changes of month as well as the user's. With 31 in the field, choosing
// April writes 30; a day that fits is left alone.
void merkkipaivat::PopupMenu1_Change()
{
    if (const auto raja = merkkipaivamalli::kuukaudenRaja(EditField1->text(), PopupMenu1->currentIndex() + 1)) {
        EditField1->setText(*raja);
    }
}

// Moves the day by one within the chosen month. An empty result means the day is already at the
// limit: 30 in April stays on the up arrow, and 1 stays on the down arrow. The pop-up's index
// starts at 0, hence the added 1.
void merkkipaivat::paivanAskel(bool ylos)
{
    const auto uusi = ylos ? merkkipaivamalli::ylos(EditField1->text(), PopupMenu1->currentIndex() + 1) : merkkipaivamalli::alas(EditField1->text());
    if (uusi) {
        EditField1->setText(*uusi);
    }
    EditField1->update();
}

void merkkipaivat::PButton_Action(int indeksi)
{
    store::Merkkipaivamoduli &varasto = m_app.merkkipaivat;
    if (indeksi == 0) {
        // The row is made from the record the store returns, so that it carries exactly the text a
        // later delete will look for.
        lisaaRivi(lisaaKentista());
    } else if (indeksi == 1) {
        // Single selection gives at most one row here; with none, nothing is removed but the list
        // is still saved.
        const QList<QTreeWidgetItem *> valitut = ListBox1->selectedItems();
        for (const QTreeWidgetItem *rivi : valitut) {
            // Removed already by another part: it stays removed, and nothing else goes.
            varasto.mpPoistaMerkkiPaiva(rivi->data(Kuukausi, tietueRooli).toString());
        }
        // The fields keep the deleted entry, and no neighbour is chosen in its place.
        platform::removeRowsLeavingNoSelection(ListBox1, valitut);
    }
    tallennaMuutokset();
}

QString merkkipaivat::lisaaKentista()
{
    // The fields keep the entry, which is now stored: only typing makes it a new one again.
    m_kirjoitettu = false;
    // The day is passed as a number, so 6 and 06 give the store the same value, and an empty field
    // passes 0.
    return m_app.merkkipaivat.mpLisaaMerkkiPaiva(PopupMenu1->currentIndex() + 1, merkkipaivamalli::arvo(EditField1->text()), EditField2->text());
}

// Tells whether closing would lose an entry. The flag is tested first, so fields merely filled
// from a row never count. Typing 6, December and a text that a row already has for 12 and 06 does
// not count either, nor does a day without a text.
bool merkkipaivat::kirjoitettuUusi() const
{
    if (!m_kirjoitettu) {
        return false;
    }
    QList<merkkipaivamalli::Rivi> rivit;
    for (int i = 0; i < ListBox1->topLevelItemCount(); ++i) {
        rivit.append(merkkipaivamalli::rivi(ListBox1->topLevelItem(i)->data(Kuukausi, tietueRooli).toString()));
    }
    return merkkipaivamalli::puuttuvaMerkinta(PopupMenu1->currentIndex() + 1, EditField1->text(), EditField2->text(), rivit);
}

// Decides whether a key press may reach the day field. Editing keys and Control shortcuts pass;
// otherwise only a digit passes, and only if the resulting day fits the month.
bool merkkipaivat::paivaKenttaanKelpaa(const QKeyEvent *nappain) const
{
    if (muokkausNappain(nappain) || nappain->modifiers().testFlag(Qt::ControlModifier)) {
        return true;
    }
    const QString teksti = nappain->text();
    // isDigit also accepts the digits of other scripts, which all lie above 9 in Unicode; the last
    // test leaves just 0 to 9.
    if (teksti.size() != 1 || !teksti.front().isDigit() || teksti.front().unicode() > u'9') {
        return false;
    }
    const bool valinta = EditField1->hasSelectedText();
    // With a selection the caret may stand at either end, so the start of the selection is used.
    // With 31 selected, typing 5 is then judged as 5 and not as 315.
    const qsizetype kohta = valinta ? EditField1->selectionStart() : EditField1->cursorPosition();
    const qsizetype valittu = valinta ? EditField1->selectedText().size() : 0;
    return merkkipaivamalli::numeroKelpaa(EditField1->text(), kohta, valittu, teksti.front(), PopupMenu1->currentIndex() + 1);
}

bool merkkipaivat::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditField1 && event->type() == QEvent::KeyPress && !paivaKenttaanKelpaa(static_cast<QKeyEvent *>(event))) {
        // Returning true ends the event here, so the refused key never changes the field.
        return true;
    }
    return platform::Window::eventFilter(watched, event);
}

void merkkipaivat::opened()
{
    tarkistaIkkunaTilanne(m_app);
    const auto &paikka = m_app.merkkipaivaikkunanPaikka;
    // The saved place holds the top edge first and the left edge second, as closed stores it. A
    // top of 0 or less counts as no saved place, and the window is centred.
    if (paikka[0] > 0) {
        move(int(paikka[1]), int(paikka[0]));
    } else {
        keskitaIkkuna(this);
    }
    MenuBar12::shared().setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi"));
}

void merkkipaivat::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
}

// True keeps the window open. The typed entry is dealt with before the failed write, because
// adding it saves the list and can itself set m_tallentamatta, which the next step then tests.
bool merkkipaivat::cancelClose()
{
    if (kirjoitettuUusi()
        && tallentamatonTeksti::jaaAuki(this, text::t(u"merkkipaivat.kTallentamatonMerkkipaiva"), text::t(u"merkkipaivat.kTallentamatonSelitys"), [this] {
               PButton_Action(0);
               return true;
           })) {
        return true;
    }
    // The file may take it by now; else the change goes only when the user says so, asked once:
    // the store's own notice would tell the same failure first.
    if (!m_tallentamatta) {
        return false;
    }
    // kertoo is declared in the if statement so that it lives through the write; a temporary
    // without a name would be gone before mpTallennaMerkkiPaivat runs.
    if (const store::KutsujaKertoo kertoo = m_app.merkkipaivat.kutsujaKertoo(); m_app.merkkipaivat.mpTallennaMerkkiPaivat()) {
        m_tallentamatta = false;
        return false;
    }
    if (!tallentamatonTeksti::suljetaanko(this, platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()))) {
        return true;
    }
    // The user has accepted the loss, so a repeated close does not ask again.
    m_tallentamatta = false;
    return false;
}

// Stores a typed entry without a question, using the same test as cancelClose. With nothing new in
// the fields it does nothing.
void merkkipaivat::storeUnanswered()
{
    if (kirjoitettuUusi()) {
        const merkkipaivamalli::Rivi lisatty = merkkipaivamalli::rivi(lisaaKentista());
        // Nothing is shown while nobody can answer: the calendars are not told.
        kirjoitaLista();
        // The message is built from the stored record, with leading zeros dropped by arvo: month
        // 12, day 06 and the text Abc read 6.12. Abc.
        tallentamatonTeksti::kerroTallennetuksi(this,
            u"merkkipaivat.kMerkkipaiva",
            QString::number(merkkipaivamalli::arvo(lisatty.paiva)) + u'.' + QString::number(merkkipaivamalli::arvo(lisatty.kuukausi)) + u". "_s + lisatty.teksti);
    }
}

void merkkipaivat::closed()
{
    // Kept in App because this window's own fields go with it; opened reads the pair back in the
    // same order, y then x.
    m_app.merkkipaivaikkunanPaikka = {normalPos().y(), normalPos().x()};
    tarkistaIkkunaTilanne(m_app, this);
}

void merkkipaivat::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setVisible(MenuBar12::kalenteriIkkunoidenNaytettavat(), true);
    // Hiding comes after showing, so an item named in both sets ends up hidden.
    valikot.setVisible(MenuBar12::apuikkunoidenPiilotettavat(), false);
    valikot.setEnabled({u"ArkistoUusi"_s}, false);
}

#include "moc_merkkipaivat.cpp"
