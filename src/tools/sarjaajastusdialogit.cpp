/*
 * Two sheets between a series window and the series database: one stores the window's steps under
 * a typed name, the other lists the stored series to open or delete. Both reach the database
 * through Kohdeikkuna and report back to it before they accept. In the list sheet, row n stands
 * for m_sarjat[n]; valittu() relies on that, and taytaListbox() replaces both together. Opening
 * and deleting look up the selection anew and close the sheet only on success.
 */
#include "sarjaajastusdialogit.h"

#include "state/app.h"
#include "text/catalog.h"
#include "tools/sarjaajastinikkuna.h"
#include "tools/sarjaajastintietokanta.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

QPushButton *painike(QDialog *dialogi, const QString &nimi, QStringView avain, const QRect &paikka)
{
    auto *p = new QPushButton(text::t(avain), dialogi);
    p->setObjectName(nimi);
    p->setGeometry(paikka);
    // Push buttons in a dialog are auto-default from the start and would take Enter over when
    // focused; with this off, Enter belongs to the one button given setDefault().
    p->setAutoDefault(false);
    return p;
}

void sheet(QDialog *dialogi, const QSize &koko)
{
    // The sheet deletes itself once closed, so it must be made with new and its pointer not used
    // after that.
    dialogi->setAttribute(Qt::WA_DeleteOnClose);
    dialogi->setWindowModality(Qt::WindowModal);
    dialogi->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialogi->resize(koko);
    dialogi->setMinimumSize(64, 64);
}

} // namespace

SarjaAjastusTallennusIkkuna::SarjaAjastusTallennusIkkuna(SarjaAjastinIkkuna *kohdeikkuna)
    : QDialog(kohdeikkuna)
    , Kohdeikkuna(kohdeikkuna)
{
    sheet(this, QSize(474, 132));
    setWindowTitle(text::t(u"globaalitTermit.Tallenna_ajastussarja"));
    auto *otsake = new QLabel(text::t(u"globaalitTermit.Sarja_ajastuksen_nimi"), this);
    otsake->setObjectName(u"Label1"_s);
    otsake->setGeometry(20, 26, 148, 20);
    TextField1 = new QLineEdit(this);
    TextField1->setObjectName(u"TextField1"_s);
    TextField1->setGeometry(20, 58, 434, 22);
    PBtallenna = painike(this, u"PBtallenna"_s, u"globaalitTermit.Tallenna", QRect(352, 92, 102, 20));
    PBtallenna->setDefault(true);
    PBtallenna->setEnabled(false);
    QPushButton *kumoa = painike(this, u"PBkumoa"_s, u"globaalitTermit.Kumoa", QRect(260, 92, 80, 20));
    setTabOrder(TextField1, PBtallenna);
    setTabOrder(PBtallenna, kumoa);
    // A name of spaces is a name.
    connect(TextField1, &QLineEdit::textChanged, this, [this](const QString &teksti) {
        PBtallenna->setEnabled(!teksti.isEmpty());
    });
    connect(PBtallenna, &QPushButton::clicked, this, &SarjaAjastusTallennusIkkuna::PBtallenna_Action);
    connect(kumoa, &QPushButton::clicked, this, &QDialog::reject);
}

void SarjaAjastusTallennusIkkuna::PBtallenna_Action()
{
    const QString nimi = TextField1->text();
    if (nimi.isEmpty()) {
        return;
    }
    // Comes before sarja() is read, so that a change it makes to the steps is part of what gets
    // stored.
    Kohdeikkuna->otaKirjoitettuKesto();
    const std::optional<qint64> id = sarjaajastintietokanta::tallenna(Kohdeikkuna->app(), nimi, Kohdeikkuna->sarja());
    // Told of success and failure alike; on failure the sheet stays open with the typed name still
    // in its field.
    Kohdeikkuna->sarjaTallessa(id.has_value());
    if (id) {
        Kohdeikkuna->tallennettiin(*id, nimi);
        accept();
    }
}

SarjaAjastuAvausIkkuna::SarjaAjastuAvausIkkuna(SarjaAjastinIkkuna *kohdeikkuna)
    : QDialog(kohdeikkuna)
    , Kohdeikkuna(kohdeikkuna)
{
    sheet(this, QSize(479, 298));
    setWindowTitle(text::t(u"globaalitTermit.Avaa_ajastussarja"));
    Listbox1 = new QTreeWidget(this);
    Listbox1->setObjectName(u"Listbox1"_s);
    Listbox1->setHeaderHidden(true);
    Listbox1->setRootIsDecorated(false);
    Listbox1->setColumnCount(1);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PBavaa = painike(this, u"PBavaa"_s, u"globaalitTermit.Avaa", QRect(379, 258, 80, 20));
    PBavaa->setDefault(true);
    PBavaa->setEnabled(false);
    QPushButton *kumoa = painike(this, u"PBkumoa"_s, u"globaalitTermit.Kumoa", QRect(269, 258, 80, 20));
    PBpoista = painike(this, u"PBpoista"_s, u"globaalitTermit.Poista", QRect(20, 258, 80, 20));
    PBpoista->setEnabled(false);
    connect(Listbox1, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool valittu = !Listbox1->selectedItems().isEmpty();
        PBavaa->setEnabled(valittu);
        PBpoista->setEnabled(valittu);
    });
    // The press that begins a double click has selected the row already, so valittu() finds it;
    // the signal's arguments are dropped.
    connect(Listbox1, &QTreeWidget::itemDoubleClicked, this, &SarjaAjastuAvausIkkuna::PBavaa_Action);
    connect(PBavaa, &QPushButton::clicked, this, &SarjaAjastuAvausIkkuna::PBavaa_Action);
    connect(PBpoista, &QPushButton::clicked, this, &SarjaAjastuAvausIkkuna::PBpoista_Action);
    connect(kumoa, &QPushButton::clicked, this, &QDialog::reject);
    taytaListbox();
}

// The list grows with the sheet; the buttons keep their distance to its bottom.
void SarjaAjastuAvausIkkuna::resizeEvent(QResizeEvent *)
{
    // Gives the list its geometry, which the constructor leaves out: Qt holds the resize event of
    // a hidden widget back until it is shown, so the children exist by the time this runs.
    Listbox1->setGeometry(20, 33, width() - 40, height() - 98);
    const int y = height() - 40;
    PBavaa->move(379, y);
    PBpoista->move(20, y);
    findChild<QPushButton *>(u"PBkumoa"_s)->move(269, y);
}

void SarjaAjastuAvausIkkuna::taytaListbox()
{
    const QList<sarjaajastintietokanta::Tallennettu> sarjat = sarjaajastintietokanta::sarjat(Kohdeikkuna->app());
    // sarjat() returns an empty list for a failed query too. With no database file set, the rows
    // shown and m_sarjat are both left as they were, so they still match.
    if (sarjat.isEmpty() && Listbox1->topLevelItemCount() > 0 && Kohdeikkuna->app().SarjaAjastinTiedosto.isEmpty()) {
        return;
    }
    Listbox1->clear();
    m_sarjat = sarjat;
    for (const sarjaajastintietokanta::Tallennettu &sarja : sarjat) {
        // The tree owns the item and appends it at the end; sorting the widget would break the
        // match with m_sarjat. Series of equal name are told apart by this position.
        new QTreeWidgetItem(Listbox1, {sarja.nimi});
    }
}

std::optional<sarjaajastintietokanta::Tallennettu> SarjaAjastuAvausIkkuna::valittu() const
{
    const QList<QTreeWidgetItem *> valitut = Listbox1->selectedItems();
    const int rivi = valitut.isEmpty() ? -1 : Listbox1->indexOfTopLevelItem(valitut.first());
    if (rivi < 0 || rivi >= m_sarjat.size()) {
        return std::nullopt;
    }
    return m_sarjat.at(rivi);
}

void SarjaAjastuAvausIkkuna::PBavaa_Action()
{
    const std::optional<sarjaajastintietokanta::Tallennettu> sarja = valittu();
    if (!sarja) {
        return;
    }
    const std::optional<sarjaajastintietokanta::Avattu> avattu = sarjaajastintietokanta::avaa(Kohdeikkuna->app(), *sarja);
    if (!avattu) {
        // Deleted in another window meanwhile: the list shows what is stored now.
        taytaListbox();
        return;
    }
    // The window's series is replaced only once the row has been read, so a failed open leaves it
    // alone.
    Kohdeikkuna->asetaTallennettu(avattu->id, avattu->nimi);
    Kohdeikkuna->SijoitaAvattuSarjaAjastusRyhma(avattu->askeleet);
    accept();
}

void SarjaAjastuAvausIkkuna::PBpoista_Action()
{
    const std::optional<sarjaajastintietokanta::Tallennettu> sarja = valittu();
    if (!sarja) {
        return;
    }
    const bool tallessa = sarjaajastintietokanta::poista(Kohdeikkuna->app(), *sarja);
    Kohdeikkuna->sarjaTallessa(tallessa);
    // A deletion also closes the sheet; when it fails, list and selection stay for another try.
    if (tallessa) {
        taytaListbox();
        accept();
    }
}
