#include "muistioikkuna.h"

#include "notes/muistiohaku.h"
#include "notes/muistiomuodot.h"
#include "notes/muistiosaannot.h"
#include "notes/tekstikomennot.h"
#include "notes/tekstimuunnokset.h"
#include "notes/tekstinlaskut.h"
#include "notes/tilarivi.h"
#include "platform/columnshares.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/fieldcolours.h"
#include "platform/fieldfocus.h"
#include "platform/listrows.h"
#include "platform/painting.h"
#include "platform/rtf.h"
#include "platform/spelling.h"
#include "platform/textarea.h"
#include "platform/textdrops.h"
#include "platform/textfile.h"
#include "platform/textpanels.h"
#include "platform/toolbar.h"
#include "platform/unfocusedselection.h"
#include "state/app.h"
#include "state/asciiheittomerkinmuunnos.h"
#include "state/tarvolakyselyt.h"
#include "store/yhdistys.h"
#include "text/catalog.h"
#include "text/merkit.h"
#include "ui/ikkunatila.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"
#include "ui/smartsplitter.h"
#include "ui/tallentamatonteksti.h"
#include "windows/kalenteripalkki_p.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{
constexpr int idRooli = Qt::UserRole;
// A search results row: the index of its file in haku_dbTiedostot.
constexpr int tiedostoRooli = Qt::UserRole + 1;
// The row's record as it was read: its mark (MuistioTietue::kirjattu).
constexpr int kirjattuRooli = Qt::UserRole + 2;
constexpr int hakutulosSarakkeita = 7;
constexpr int autosaveVali = 2000;
// The autosave stores a new memo once its text is longer than this.
constexpr int autosaveRaja = 6;

// Shared by every memo window, so that one arrangement serves them all.
constexpr QStringView tyokalupalkinTunnus = u"com.norrvik.orvelia.toolbarmuistio";

const std::array<kalenteripalkki::Painike, 7> painikkeet = {{
    {u"PoistaRivi", u"MemoPainikeModule.kmemoPainikePoistaTieto", u"MemoPainikeModule.kmemoPainikePoistaTieto", u"Poistarivi", u"PoistariviV"},
    {u"TyhjennaKentat",
        u"MemoPainikeModule.kmemoPainikeTyhjennaKentat",
        u"MemoPainikeModule.kmemoPainikeTyhjennaKentat",
        u"TyhjennaKentat",
        u"TyhjennaKentatV"},
    {u"VaihdaNakymaa", u"MemoPainikeModule.kmemoPainikeVaihdaNakymaa", u"MemoPainikeModule.kmemoPainikeVaihdaNakymaa", u"VaihdaNakymaa", u"VaihdaNakymaaV"},
    {u"Etsi", u"MemoPainikeModule.kmemoPainikeEtsi", u"MemoPainikeModule.kmemoPainikeEtsi", u"HakuYhdelta", u"HakuYhdeltaV"},
    {u"ValittuTekstiAiheeksi",
        u"MemoPainikeModule.kmemoPainikeValittuTekstiAiheeksi",
        u"MemoPainikeModule.kmemoPainikeValittuTekstiAiheeksi",
        u"valinnastaOtsikoksi",
        u"valinnastaOtsikoksiV"},
    {u"ValittuTekstiInfoksi",
        u"globaalitTermit.Valittu_teksti_infotekst",
        u"globaalitTermit.Valittu_teksti_infotekst",
        u"valinnastaInfotekstiksi",
        u"valinnastaInfotekstiksiV"},
    {u"ValittuTekstiKalenteriin", u"globaalitTermit.Vie_kalenteriin", u"globaalitTermit.Vie_kalenteriin", u"VieKalenteriin2x", u"VieKalenteriin2x"},
}};

QString ohjaimenNimi(QStringView perus, int indeksi)
{
    return perus + u'_' + QString::number(indeksi);
}

// The record fields a save writes, by their field numbers (1 is the date, the store's own).
constexpr std::array<std::size_t, 3> kirjoitettavatKentat = {0, 2, 3};
constexpr std::array<QStringView, 4> kenttienOtsakkeet
    = {u"muistioikkuna.kmemoOtsakeAihe", QStringView(), u"muistioikkuna.kmemoOtsakeKategoria", u"muistioikkuna.kmemoOtsakePrioriteetti"};

std::optional<QString> &kentanMuutos(MuistioMuutokset &muutokset, std::size_t kentta)
{
    return kentta == 0 ? muutokset.otsikko : kentta == 2 ? muutokset.kategoria : muutokset.prioriteetti;
}

QByteArray &kentanMerkki(LuetutKentat &kentat, std::size_t kentta)
{
    return kentta == 0 ? kentat.otsikko : kentta == 2 ? kentat.kategoria : kentat.prioriteetti;
}

const QByteArray &kentanMerkki(const LuetutKentat &kentat, std::size_t kentta)
{
    return kentanMerkki(const_cast<LuetutKentat &>(kentat), kentta);
}

const QString &kentanArvo(const MuistioTietue &tietue, std::size_t kentta)
{
    return kentta == 0 ? tietue.otsikko : kentta == 2 ? tietue.kategoria : tietue.prioriteetti;
}

// A row of the list (or of a search's hits) shows its record as the list reads it.
void naytaRivi(QTreeWidgetItem *item, const MuistioListarivi &rivi)
{
    item->setText(1, rivi.otsikko);
    item->setText(2, rivi.paiva);
    item->setText(3, rivi.kategoria);
    item->setText(4, rivi.prioriteetti);
}
} // namespace

muistioikkuna::muistioikkuna(App &app)
    : m_app(app)
{
    setObjectName(u"muistioikkuna"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"globaalitTermit.Muistio"));
    setDesignSize(QSize(691, 455));
    // The smallest size is the content's, as the layout's rectangles are, below the menu bar and
    // whatever height the toolbar takes: there the list, the bar and the text all stay usable.
    content()->setMinimumSize(540, 250);
    // Every memo window opens at the place of the last one moved: a further one, as a search hit
    // opens, steps off the one standing there instead of hiding it.
    stepOffItsKind();
    rakennaOhjaimet();
    liitaValikot();
    // A changed record is stored as the focus leaves its field, also for a click on the heading
    // strips or the page about them.
    platform::clickTakesFocus(content());
    connect(&m_app, &App::ulkoasuMuuttui, this, &muistioikkuna::ModePaivitys);
}

muistioikkuna::~muistioikkuna() = default;

QString muistioikkuna::hakutulosOtsikko()
{
    return text::t(u"MemoPainikeModule.kMemoIkkunaHakuTitle");
}

bool muistioikkuna::onHakutulosikkuna() const
{
    return m_hakutulokset || windowTitle() == hakutulosOtsikko();
}

void muistioikkuna::naytaHakutulokset(const QStringList &tiedostot, const QList<kenttahaku::Osuma> &osumat)
{
    m_hakutulokset = true;
    haku_dbTiedostot = tiedostot;
    setWindowTitle(hakutulosOtsikko());
    muodonMuutos(true);
    const QSignalBlocker esto(Listbox1);
    const bool taytettiin = std::exchange(m_taytetaan, true);
    Listbox1->clear();
    Listbox1->setColumnCount(hakutulosSarakkeita);
    Listbox1->setHeaderHidden(true);
    Listbox1->setDragDropMode(QAbstractItemView::NoDragDrop);
    sovitaSarakkeet();
    for (const kenttahaku::Osuma &osuma : osumat) {
        const QString tiedosto = tiedostot.value(osuma.tiedosto);
        auto *item = new QTreeWidgetItem(Listbox1,
            {osuma.id, osuma.otsikko, osuma.paiva, osuma.kategoria, osuma.prioriteetti, QFileInfo(tiedosto).fileName(), QString::number(osuma.tiedosto)});
        item->setData(0, idRooli, osuma.id);
        item->setData(0, tiedostoRooli, osuma.tiedosto);
        item->setData(0, kirjattuRooli, osuma.kirjattu);
    }
    m_taytetaan = taytettiin;
    // The category and priority of a hit are shown, not chosen from a file's terms.
    kentta[2]->setEnabled(false);
    kentta[3]->setEnabled(false);
    asetaMuokattavuus();
    connect(Listbox1, &QTreeWidget::itemDoubleClicked, this, &muistioikkuna::avaaHakuosuma);
    paivitaLukema();
}

void muistioikkuna::avaaHakuosuma(QTreeWidgetItem *item)
{
    if (onMuutoksia()) {
        tallennaTietue();
    }
    const QString id = item->data(0, idRooli).toString();
    // A memo window titled after the hit's file that lists the record shows it; the name loses
    // only its first ".ovxd".
    QString nimi = item->text(5);
    if (const qsizetype kohta = nimi.indexOf(u".ovxd"_s); kohta >= 0) {
        nimi.remove(kohta, 5);
    }
    bool naytetty = false;
    const QList<muistioikkuna *> avoimet = openWindowsOf<muistioikkuna>();
    for (muistioikkuna *muistio : avoimet) {
        if (muistio != this && muistio->windowTitle() == nimi && muistio->valitseTietue(id)) {
            tuoEteen(muistio);
            naytetty = true;
        }
    }
    if (naytetty) {
        return;
    }
    const QString tiedosto = haku_dbTiedostot.value(item->data(0, tiedostoRooli).toInt());
    if (!tiedosto.isEmpty()) {
        Q_EMIT tietueenAvausPyydetty(tiedosto, id);
    }
}

bool muistioikkuna::valitseTietue(const QString &id)
{
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *rivi = Listbox1->topLevelItem(i);
        if (rivi->data(0, idRooli).toString() == id) {
            // The memo the editor shows already, alone selected, stays as shown: another window's
            // store has reached it (muistioTallennettu), and a reload would lose its caret and scroll.
            if (onNykyinenRivi(rivi) && rivi->data(0, kirjattuRooli) == m_nykyinenKirjattu && !m_lukematta
                && Listbox1->selectedItems() == QList<QTreeWidgetItem *> {rivi}) {
                return true;
            }
            Listbox1->clearSelection();
            Listbox1->setCurrentItem(rivi);
            rivi->setSelected(true);
            return true;
        }
    }
    return false;
}

bool muistioikkuna::onNykyinenRivi(const QTreeWidgetItem *item) const
{
    if (!m_nykyinen || item->data(0, idRooli).toString() != QString::number(*m_nykyinen)) {
        return false;
    }
    return !m_hakutulokset || haku_dbTiedostot.value(item->data(0, tiedostoRooli).toInt()) == m_kanta.tiedosto();
}

std::pair<QStringList, QStringList> muistioikkuna::termit() const
{
    const std::optional<MuistioPreferenssit> preferenssit = m_kanta.preferenssit();
    if (!preferenssit) {
        return {};
    }
    return {muistiosaannot::termilista({}, preferenssit->katetermit), muistiosaannot::termilista({}, preferenssit->priotermit)};
}

void muistioikkuna::asetaTiedosto(const QString &tiedosto)
{
    m_kanta.asetaTiedosto(tiedosto);
}

QString muistioikkuna::tiedosto() const
{
    return m_kanta.tiedosto();
}

void muistioikkuna::rakennaOhjaimet()
{
    // The strips first: the headings lie on them.
    rakennaOtsakkeet();
    rakennaKentat();
    rakennaLista();
    rakennaTeksti();

    rakennaPalkit();

    for (int i = 0; i < 2; ++i) {
        lukema[i] = new QLabel(content());
        lukema[i]->setObjectName(ohjaimenNimi(u"lukema", i));
    }
    place(lukema[0], QRect(20, 436, 200, 18), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom);
    place(lukema[1], QRect(229, 436, 449, 18), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Bottom);
    m_tilarivi = new Tilarivi(*this, tekstikentta, lukema[1]);
    // A status line grown by a line takes it from the text, which its bar keeps usable.
    m_tilarivi->kunAlueMuuttuu([this] {
        nakymanPalkki()->behave();
    });

    Timer_tekstitutka = new QTimer(this);
    Timer_tekstitutka->setObjectName(u"Timer_tekstitutka"_s);
    Timer_tekstitutka->setInterval(autosaveVali);
    connect(Timer_tekstitutka, &QTimer::timeout, this, &muistioikkuna::Timer_tekstitutka_Action);
    Timer_tekstitutka->start();

    m_tallennusPian = new QTimer(this);
    m_tallennusPian->setObjectName(u"tallennusPian"_s);
    m_tallennusPian->setSingleShot(true);
    m_tallennusPian->setInterval(0);
    connect(m_tallennusPian, &QTimer::timeout, this, [this] {
        if (onMuutoksia()) {
            tallennaTietue();
        }
    });

    setTabOrder(kentta[0], tekstikentta);
    setTabOrder(tekstikentta, kentta[1]);
    setTabOrder(kentta[1], Listbox1);

    for (QWidget *ohjain : Otsikko) {
        m_omatFontit.append({ohjain, ohjain->font()});
    }
    for (QWidget *ohjain : kentta) {
        m_omatFontit.append({ohjain, ohjain->font()});
    }
    m_omatFontit.append({Listbox1, Listbox1->font()});
}

void muistioikkuna::rakennaPalkit()
{
    SmartSplitter1 = new SmartSplitter(content());
    SmartSplitter1->setObjectName(u"SmartSplitter1"_s);
    place(SmartSplitter1, QRect(219, 85, 11, 350), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Bottom);
    // The record view's controls from the start, kept usable: a place the file keeps beyond
    // this window's edge, set before the views are laid out, would shut the text for good.
    connect(SmartSplitter1, &SmartSplitter::Open, this, [this] {
        liitaPalkkiin(false);
    });
    connect(SmartSplitter1, &SmartSplitter::MouseUp, this, [this] {
        tallennaPalkinPaikka(SmartSplitter1);
    });

    // The list view's bar also heads the text below it.
    SmartSplitter2 = new SmartSplitter(content());
    SmartSplitter2->setObjectName(u"SmartSplitter2"_s);
    place(SmartSplitter2, QRect(19, 211, 658, 20), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    SmartSplitter2->hide();
    connect(SmartSplitter2, &SmartSplitter::Open, this, [this] {
        SmartSplitter2->StopAtMinOffset = true;
        SmartSplitter2->StopAtMaxOffset = true;
    });
    connect(SmartSplitter2, &SmartSplitter::MouseUp, this, [this] {
        tallennaPalkinPaikka(SmartSplitter2);
    });
    connect(SmartSplitter2, &SmartSplitter::Paint, this, &muistioikkuna::piirraTekstipalkki);

    // Once, after the window has opened: the stored bars and view.
    SplitteriTimeri = new QTimer(this);
    SplitteriTimeri->setObjectName(u"SplitteriTimeri"_s);
    SplitteriTimeri->setSingleShot(true);
    SplitteriTimeri->setInterval(1);
    connect(SplitteriTimeri, &QTimer::timeout, this, &muistioikkuna::SplitteriTimeri_Action);

    m_kokoAjastin = new QTimer(this);
    m_kokoAjastin->setObjectName(u"kokoAjastin"_s);
    m_kokoAjastin->setSingleShot(true);
    m_kokoAjastin->setInterval(300);
    connect(m_kokoAjastin, &QTimer::timeout, this, &muistioikkuna::tallennaKoko);
}

void muistioikkuna::resized()
{
    // The hidden bar holds no control, and a move of its own would part it from the status line
    // that the record view's bar carries.
    if (avattuKokonaan) {
        nakymanPalkki()->behave();
    }
    // A search results window's size belongs to no file; a dragged size is stored where it ends.
    if (avattuKokonaan && !m_hakutulokset && !tiedosto().isEmpty()) {
        m_kokoAjastin->start();
    }
}

void muistioikkuna::tallennaKoko()
{
    // A maximised or full-screen window stores the size it comes back to; a window as wide or as
    // high as the screen's free area stores none.
    const QSize koko = normalSize();
    const QRect alue = platform::screenAreas().value(0);
    if (!alue.isEmpty() && (koko.width() >= alue.width() || koko.height() >= alue.height())) {
        return;
    }
    m_kanta.tallennaPreferenssi(Muistiotietokanta::Preferenssi::Leveys, koko.width());
    m_kanta.tallennaPreferenssi(Muistiotietokanta::Preferenssi::Korkeus, koko.height());
}

void muistioikkuna::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    if (!isVisible()) {
        return;
    }
    keepTopOnScreen();
    if (avattuKokonaan) {
        m_app.MuistioLeft = normalPos().x();
        m_app.MuistioTop = normalPos().y();
    }
}

void muistioikkuna::varitMuuttuivat()
{
    m_tekstikomennot->asetaNakymattomienVari(m_app.NakymattomienVari);
    for (QWidget *k : kangas) {
        k->update();
    }
    SmartSplitter2->update();
}

void muistioikkuna::piirraTekstipalkki(QPainter *g)
{
    g->fillRect(SmartSplitter2->rect(), m_app.pohjavari);
    g->setFont(Otsikko[2]->font());
    g->setPen(m_app.tekstivariMusta ? Qt::black : Qt::white);
    g->drawText(7, SmartSplitter2->height() - 5, text::t(u"muistioikkuna.kmemoOtsakeTeksti"));
    SmartSplitter2->drawHandle(*g);
}

void muistioikkuna::SplitteriTimeri_Action()
{
    if (m_hakutulokset) {
        return;
    }
    if (splitteri1 > 0) {
        SmartSplitter1->setPosition(int(std::min<qint64>(splitteri1, 32000)));
        SmartSplitter1->behave();
    }
    if (splitteri2 > 0) {
        // The list view's bar holds no control until that view lays them out from its place and
        // bounds it there, so it goes there itself: setPosition leaves a bar without controls be.
        const QRect palkki = SmartSplitter2->geometry();
        moveControl(SmartSplitter2, QRect(QPoint(palkki.left(), int(std::min<qint64>(splitteri2, 32000))), palkki.size()));
    }
    muodonMuutos(true);
    if (!tekstikenttaLeveaksi) {
        muodonMuutos(false);
    }
    update();
}

void muistioikkuna::tallennaPalkinPaikka(const SmartSplitter *palkki)
{
    // A search results window's hits come from other files, whose bars are their own.
    if (m_hakutulokset || tiedosto().isEmpty()) {
        return;
    }
    if (palkki == SmartSplitter1) {
        m_kanta.tallennaPreferenssi(Muistiotietokanta::Preferenssi::Splitteri1, SmartSplitter1->position());
    } else {
        m_kanta.tallennaPreferenssi(Muistiotietokanta::Preferenssi::Splitteri2, SmartSplitter2->position());
    }
}

void muistioikkuna::muodonMuutos(bool listana)
{
    using platform::Anchor;
    SmartSplitter *palkki = listana ? SmartSplitter2 : SmartSplitter1;
    SmartSplitter *toinen = listana ? SmartSplitter1 : SmartSplitter2;
    toinen->unAttachAllControls();
    toinen->hide();
    // Set up before it is given its controls, so that it takes these alone and not also those its
    // place touches in a low window (the status lines under the text).
    palkki->handleOpen();
    palkki->unAttachAllControls();
    const QRect lista = Listbox1->geometry();
    const QRect paikka = palkki->geometry();
    if (listana) {
        setAnchors(Listbox1, platform::Anchors(Anchor::Left) | Anchor::Top | Anchor::Right);
        moveControl(Listbox1, QRect(lista.left(), lista.top(), paikka.width(), paikka.top() - lista.top() - 4));
        const int ylareuna = paikka.top() + 24;
        moveControl(tekstikentta, QRect(20, ylareuna, paikka.width(), lukema[1]->geometry().top() - ylareuna - 1));
        moveControl(Otsikko[2], QRect(QPoint(Otsikko[3]->x(), paikka.top() + 1), Otsikko[2]->size()));
    } else {
        const QRect vaakapalkki = SmartSplitter2->geometry();
        setAnchors(Listbox1, platform::Anchors(Anchor::Left) | Anchor::Top | Anchor::Bottom);
        moveControl(Listbox1, QRect(lista.left(), lista.top(), paikka.left() - lista.left() + 1, paikka.height()));
        const int vasen = paikka.left() + 10;
        moveControl(tekstikentta, QRect(vasen, lista.top(), vaakapalkki.left() + vaakapalkki.width() - vasen, paikka.height()));
        moveControl(Otsikko[2], QRect(QPoint(vasen, Otsikko[3]->y()), Otsikko[2]->size()));
    }
    liitaPalkkiin(listana);
    palkki->show();
    // Where the layout's rectangles leave the list and the text usable the bar stays where they
    // put it; in a smaller window, or from a place stored in a larger one, it moves so that both are.
    palkki->behave();
    if (!m_hakutulokset) {
        Listbox1->setColumnCount(5);
    }
    sovitaSarakkeet();
}

void muistioikkuna::liitaPalkkiin(bool listana)
{
    SmartSplitter *palkki = listana ? SmartSplitter2 : SmartSplitter1;
    // The text's heading stands under the list view's bar, which paints it, and goes with it.
    const QList<QWidget *> liitettavat = listana ? QList<QWidget *> {Listbox1, tekstikentta, Otsikko[2]}
                                                 : QList<QWidget *> {Listbox1, tekstikentta, lukema[0], lukema[1], Otsikko[2], Otsikko[3]};
    for (QWidget *ohjain : liitettavat) {
        palkki->attach(ohjain);
    }
    if (!listana) {
        // The record counter ends where the list does, so that the bar never covers it.
        palkki->setAttachedControlShouldResize(lukema[0], true);
    }
    palkki->setAttachedControlKeepUsable(Listbox1, true);
    palkki->setAttachedControlKeepUsable(tekstikentta, true);
}

SmartSplitter *muistioikkuna::nakymanPalkki() const
{
    return SmartSplitter2->isHidden() ? SmartSplitter1 : SmartSplitter2;
}

void muistioikkuna::sovitaSarakkeet()
{
    const bool listana = m_hakutulokset || !SmartSplitter2->isHidden();
    // A search results row ends with its file's index, 20 wide. The record view shows the subject
    // alone, of the five columns the list keeps.
    m_sarakkeet->setText(m_hakutulokset ? u"0,3*,100,110,90,*,20"_s : listana ? u"0,*,100,110,90"_s : u"0,4*,0,0,0"_s);
}

void muistioikkuna::vaihdaNakymaa()
{
    if (m_hakutulokset) {
        return;
    }
    tekstikenttaLeveaksi = !tekstikenttaLeveaksi;
    muodonMuutos(tekstikenttaLeveaksi);
    m_app.MuistionTekstikenttaLeveaksi = tekstikenttaLeveaksi;
    if (!tiedosto().isEmpty()) {
        m_kanta.tallennaPreferenssi(Muistiotietokanta::Preferenssi::Listana, tekstikenttaLeveaksi);
    }
}

void muistioikkuna::rakennaKentat()
{
    // Category and priority are parked above the window: kept and stored, never seen.
    const std::array<QRect, 4> paikat = {QRect(20, 32, 554, 22), QRect(586, 32, 91, 22), QRect(446, -130, 80, 22), QRect(559, -130, 80, 22)};
    for (int i = 0; i < 4; ++i) {
        kentta[i] = new QLineEdit(content());
        kentta[i]->setObjectName(ohjaimenNimi(u"kentta", i));
        kentta[i]->setFont(platform::painting::smallSystemFont());
        kentta[i]->installEventFilter(this);
        place(kentta[i],
            paikat[i],
            i == 0 ? platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right
                   : platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right);
        connect(kentta[i], &QLineEdit::textEdited, this, [this, i](const QString &teksti) {
            if (teksti.contains(QChar(u'\x0b'))) {
                kentta[i]->setText(muistiomuodot::pystysarkaimetValilyonneiksi(teksti));
            }
            if (!m_taytetaan) {
                kenttaaMuutettu[i] = true;
                muutettu();
                tallennaIlmanFokusta(kentallaFocus[i]);
            }
        });
    }
    // The date is the store's, never written back: the field takes no typing.
    kentta[1]->setReadOnly(true);
    kentta[2]->setEnabled(false);
    kentta[3]->setEnabled(false);

    // Numbered as the headings of the category and the priority, which are parked, leave them.
    struct Otsake {
        int numero;
        QStringView avain;
        QRect paikka;
    };
    const std::array<Otsake, 4> otsikot = {{
        {0, u"muistioikkuna.kmemoOtsakeAihe", QRect(26, 9, 100, 18)},
        {1, u"muistioikkuna.kmemoOtsakePaiva", QRect(586, 8, 70, 18)},
        {4, u"muistioikkuna.kmemoOtsakeTeksti", QRect(229, 62, 87, 18)},
        {5, u"muistioikkuna.kmemoOtsakeListaus", QRect(26, 62, 70, 18)},
    }};
    for (int i = 0; i < 4; ++i) {
        Otsikko[i] = new QLabel(text::t(otsikot[i].avain), content());
        Otsikko[i]->setObjectName(ohjaimenNimi(u"Otsikko", otsikot[i].numero));
        QFont lihava = platform::painting::smallSystemFont();
        lihava.setBold(true);
        Otsikko[i]->setFont(lihava);
        place(Otsikko[i], otsikot[i].paikka, i == 1 ? platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right : platform::anchorTopLeft);
    }
}

void muistioikkuna::rakennaLista()
{
    Listbox1 = new QTreeWidget(content());
    Listbox1->setObjectName(u"Listbox1"_s);
    Listbox1->setColumnCount(5);
    Listbox1->setHeaderHidden(true);
    Listbox1->setRootIsDecorated(false);
    Listbox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Listbox1->setDragDropMode(QAbstractItemView::InternalMove);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->header()->setSectionResizeMode(QHeaderView::Fixed);
    Listbox1->header()->setStretchLastSection(false);
    Listbox1->installEventFilter(this);
    m_listanAlusta = Listbox1->viewport();
    m_listanAlusta->installEventFilter(this);
    m_listanAlusta->setAcceptDrops(true);
    place(Listbox1, QRect(20, 85, 200, 350), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Bottom);
    // The shares follow the list's inner width as the window, the bars and the scroll bar change it.
    m_sarakkeet = new platform::ColumnShares(Listbox1, u"0,4*,0,0,0"_s);
    connect(Listbox1, &QTreeWidget::itemSelectionChanged, this, &muistioikkuna::Listbox1_Change);
    // A drag within the list takes its rows out and puts them back in.
    connect(Listbox1->model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_taytetaan) {
            jarjestystaMuutettu = true;
        }
    });
}

void muistioikkuna::rakennaTeksti()
{
    tekstikentta = new platform::TextArea(content());
    tekstikentta->setObjectName(u"tekstikentta"_s);
    tekstikentta->setTabChangesFocus(false);
    platform::hideSelectionWhileUnfocused(tekstikentta);
    tekstikentta->installEventFilter(this);
    m_tekstinAlusta = tekstikentta->viewport();
    m_tekstinAlusta->installEventFilter(this);
    place(tekstikentta, QRect(229, 85, 449, 350), platform::anchorAll);
    // Black on white; opened in the dark appearance, black on a light grey.
    platform::setFieldColours(tekstikentta, pictures::isDarkMode() ? QColor(238, 238, 238) : QColor(Qt::white), Qt::black);
    platform::spelling::enable(tekstikentta);
    platform::textpanels::useFindBar(tekstikentta);
    platform::textpanels::setRulerShown(tekstikentta, m_app.NaytaTekstikentallaRuleri);
    // What a change put in, for the code 11 it may bring: the text before it was looked through.
    connect(tekstikentta->document(), &QTextDocument::contentsChange, this, [this](int kohta, int, int lisatty) {
        m_lisattyAlue = {std::min(m_lisattyAlue.first, kohta), std::max(m_lisattyAlue.second, kohta + lisatty)};
    });
    connect(tekstikentta->document(), &QTextDocument::contentsChanged, this, [this] {
        const auto [alku, loppu] = std::exchange(m_lisattyAlue, eiLisattya);
        if (m_taytetaan) {
            return;
        }
        korjaaPystysarkaimet(alku, loppu);
        tekstikenttaaMuutettu = true;
        muutettu();
        tallennaIlmanFokusta(tekstikentallaFocus);
    });
}

bool muistioikkuna::_EditClear_Action()
{
    // A choice meant for the selected text of the focused text or field deletes that text, never
    // the record.
    if (valintaKohteena()) {
        return false;
    }
    poistatietueKokonaan();
    return true;
}

bool muistioikkuna::valintaKohteena() const
{
    if (tekstikentallaFocus) {
        return tekstikentta->textCursor().hasSelection();
    }
    const QWidget *fokus = focusWidget();
    const auto *rivi = qobject_cast<const QLineEdit *>(fokus);
    return rivi && rivi->hasSelectedText();
}

bool muistioikkuna::_SpellingandGrammarCheckSpellingWhileTyping_Action()
{
    platform::spelling::setCheckWhileTyping(!platform::spelling::checkWhileTyping());
    return true;
}

bool muistioikkuna::_EditSearch_Action()
{
    const auto [kategoriat, prioriteetit] = termit();
    Q_EMIT kenttahakuPyydetty({Otsikko[0]->text(),
                                  Otsikko[1]->text(),
                                  text::t(u"muistioikkuna.kmemoOtsakeKategoria"),
                                  text::t(u"muistioikkuna.kmemoOtsakePrioriteetti"),
                                  Otsikko[2]->text()},
        kategoriat,
        prioriteetit);
    return true;
}

bool muistioikkuna::_FindFind_Action()
{
    Q_EMIT etsintaIkkunaPyydetty(false);
    return true;
}

bool muistioikkuna::_FindReplace_Action()
{
    Q_EMIT etsintaIkkunaPyydetty(true);
    return true;
}

void muistioikkuna::avaaKalenterimerkinta()
{
    if (onMuutoksia()) {
        tallennaTietue();
    }
    if (!m_nykyinen) {
        return;
    }
    const QString valittu = tekstikentta->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    const QString merkinta = text::t(u"globaalitTermit.Muistio_5") + u' ' + (valittu.isEmpty() ? kentta[0]->text() : valittu);
    const std::optional<MuistioTietue> tietue = m_kanta.tietue(*m_nykyinen, m_nykyinenKirjattu);
    Q_EMIT kalenterimerkintaPyydetty(m_kanta.tiedosto(), *m_nykyinen, m_nykyinenKirjattu, merkinta, tietue ? tietue->lisatietoja : QString());
}

bool muistioikkuna::_PoistaMuotoilu_Action()
{
    MuutaTekstikentanSisaltoMuotoilemattomaksiTekstiksi();
    return true;
}

void muistioikkuna::MuutaTekstikentanSisaltoMuotoilemattomaksiTekstiksi()
{
    if (Listbox1->selectedItems().isEmpty() || !m_nykyinen) {
        return;
    }
    // Unsaved edits belong to the text: they are stored before the stored text is read back.
    if (onMuutoksia()) {
        tallennaTietue();
        if (m_tallennusEpaonnistui) {
            return;
        }
    }
    const std::optional<MuistioTietue> tietue = m_kanta.tietue(*m_nykyinen, m_nykyinenKirjattu);
    if (!tietue) {
        return;
    }
    const QString teksti = ASCIIheittomerkinMuunnos::palautaASCIIheittomerkki(tietue->pelkkateksti).replace(u'\r', u'\n');
    if (teksti.size() <= 1) {
        return;
    }
    const bool taytettiin = std::exchange(m_taytetaan, true);
    tekstikentta->setPlainText(teksti);
    QTextCursor kursori(tekstikentta->document());
    kursori.select(QTextCursor::Document);
    QTextCharFormat muoto;
    const QFont jarjestelma = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    muoto.setFontFamilies({jarjestelma.family()});
    // The memo size in points, which are pixels here, as the stored texts' sizes are.
    muoto.setProperty(QTextFormat::FontPixelSize, m_app.valittu_pistekoko > 0 ? int(m_app.valittu_pistekoko) : QFontInfo(jarjestelma).pixelSize());
    muoto.setFontWeight(QFont::Normal);
    muoto.setFontItalic(false);
    kursori.setCharFormat(muoto);
    m_taytetaan = taytettiin;
    tekstikentta->setTextCursor(kursori);
    tekstikenttaaMuutettu = true;
    muutettu();
    tallennaTietue();
}

int muistioikkuna::valinnanLoppu() const
{
    return tekstikentta->textCursor().selectionEnd();
}

int muistioikkuna::valinnanPituus() const
{
    const QTextCursor kursori = tekstikentta->textCursor();
    return kursori.selectionEnd() - kursori.selectionStart();
}

void muistioikkuna::tekstiaKorvattu()
{
    tekstikenttaaMuutettu = true;
    muutettu();
    if (!tekstikentallaFocus) {
        tallennaTietue();
    }
}

bool muistioikkuna::_FileSulje_Action()
{
    close();
    return true;
}

// A code 11 typed or pasted into the text would read back as an apostrophe: it becomes a line break.
void muistioikkuna::korjaaPystysarkaimet(int alku, int loppu)
{
    QTextDocument *dokumentti = tekstikentta->document();
    QTextCursor alue(dokumentti);
    alue.setPosition(std::clamp(alku, 0, dokumentti->characterCount() - 1));
    alue.setPosition(std::clamp(loppu, alue.position(), dokumentti->characterCount() - 1), QTextCursor::KeepAnchor);
    const QString lisatty = alue.selectedText();
    const QSignalBlocker esto(dokumentti);
    for (qsizetype i = lisatty.indexOf(QChar(u'\x0b')); i >= 0; i = lisatty.indexOf(QChar(u'\x0b'), i + 1)) {
        QTextCursor merkki(dokumentti);
        merkki.setPosition(alue.selectionStart() + int(i));
        merkki.setPosition(alue.selectionStart() + int(i) + 1, QTextCursor::KeepAnchor);
        merkki.insertBlock();
    }
}

void muistioikkuna::TeeToolbar()
{
    platform::Toolbar *palkki = kalenteripalkki::tee(tyokalupalkinTunnus.toString(), painikkeet, this, [this](const QString &tunnus) {
        ToolbarAction(tunnus);
    });
    // A search results window keeps the list view that holds its hits' columns.
    palkki->setItemEnabled(u"VaihdaNakymaa"_s, !m_hakutulokset);
    // A bar made again for the other appearance keeps what the user made of the one it replaces.
    const bool nakyy = tp ? tp->isShown() : m_app.Muistio_tyokalupalkkiNakyy;
    const qint64 koko = tp ? tp->sizeMode() : m_app.Muistio_tyokalupalkinKoko;
    const qint64 muoto = tp ? tp->displayMode() : m_app.Muistio_tyokalupalkinMuoto;
    palkki->attachTo(this);
    tp = palkki;
    tp->setShown(nakyy);
    tp->setModes(koko > 0 ? int(koko) : 1, koko > 0 ? int(muoto) : 1);
}

// Leaving the focused control stores its edits; clearing the selection empties the fields.
void muistioikkuna::poistaFokusJaValinta()
{
    holdFocusInWindow();
    Listbox1->setCurrentItem(nullptr);
    Listbox1->clearSelection();
}

void muistioikkuna::ToolbarAction(const QString &tunnus)
{
    const QString valittu = tekstikentta->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    if (tunnus == u"PoistaRivi") {
        poistatietueKokonaan();
    } else if (tunnus == u"TyhjennaKentat") {
        poistaFokusJaValinta();
    } else if (tunnus == u"VaihdaNakymaa") {
        vaihdaNakymaa();
    } else if (tunnus == u"Etsi") {
        Q_EMIT etsintaIkkunaPyydetty(false);
    } else if (tunnus == u"ValittuTekstiAiheeksi" && !valittu.isEmpty()) {
        kentta[0]->setText(muistiomuodot::pystysarkaimetValilyonneiksi(QString(valittu).replace(u'\n', u' ')));
        kenttaaMuutettu[0] = true;
        muutettu();
        tallennaTietue();
        if (!m_hakutulokset) {
            const QTreeWidgetItem *valittu = alinValittu();
            taytaListbox(valittu ? valittu->data(0, idRooli).toString() : QString());
        }
    } else if (tunnus == u"ValittuTekstiInfoksi" && !valittu.isEmpty()) {
        m_app.infoteksti(valittu);
        Q_EMIT m_app.settingsChanged();
        // A desktop picture of the week calendar shows the banner: it is made again at once.
        if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && m_app.TeeTyopoydanTaustakuvaAutomaattisesti && m_app.TyopoydanTaustaKalenteri == 2) {
            Q_EMIT tyopoytakuvaPyydetty();
        }
    } else if (tunnus == u"ValittuTekstiKalenteriin" && !Listbox1->selectedItems().isEmpty() && !kentta[0]->text().isEmpty()) {
        avaaKalenterimerkinta();
    }
}

void muistioikkuna::opened()
{
    TeeToolbar();
    if (tiedosto().isEmpty() && !m_hakutulokset && !m_app.muistiotiedosto.isEmpty()) {
        asetaTiedosto(m_app.muistiotiedosto);
    }
    if (!tiedosto().isEmpty() && !onHakutulosikkuna()) {
        taytaListbox(QString());
        lueTiedostoPreferenssit();
        if (Listbox1->topLevelItemCount() > 0) {
            Listbox1->setCurrentItem(Listbox1->topLevelItem(0));
        }
    }
    varitaOtsikot();
    // No control has the keyboard focus until the user gives it one.
    holdFocusInWindow();
    sijoita();
    paivitaLukema();
    SplitteriTimeri->start();
}

void muistioikkuna::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s}, false);
    MenuBar12::shared().setVisible({u"FormatMenu"_s}, true);
    avattuKokonaan = true;
    // A memo that could not be read is read again: the file's failure is told only once.
    if (m_nykyinen && m_lukematta) {
        taytaKentat(*m_nykyinen, m_nykyinenKirjattu);
    }
    if (tiedosto().isEmpty() || onHakutulosikkuna()) {
        return;
    }
    if (!ensimmainenListboxtayttoTehty) {
        lueMyohemminAsetettu();
    }
    muutaOtsikkoTekstienKoot();
}

void muistioikkuna::lueMyohemminAsetettu()
{
    // A file set after the window opened is read now, and the window placed for its size.
    taytaListbox(QString());
    lueTiedostoPreferenssit();
    keskitaIkkuna(this);
}

bool muistioikkuna::cancelClose()
{
    if (!tallennaViela()) {
        return false;
    }
    return !tallentamatonTeksti::suljetaanko(this, m_kanta.asetettuTiedosto());
}

bool muistioikkuna::tallennaViela()
{
    if (!onMuutoksia()) {
        return false;
    }
    // One more try, also after a failure that waits for the next change.
    m_tallennusEpaonnistui = false;
    tallennaTietue();
    return m_tallennusEpaonnistui;
}

void muistioikkuna::storeUnanswered()
{
    tallennaViela();
    if (jarjestystaMuutettu) {
        tallennaJarjestys();
    }
}

void muistioikkuna::closed()
{
    Timer_tekstitutka->stop();
    if (m_kokoAjastin->isActive()) {
        m_kokoAjastin->stop();
        tallennaKoko();
    }
    if (tp) {
        m_app.Muistio_tyokalupalkkiNakyy = tp->isShown();
        m_app.Muistio_tyokalupalkinKoko = tp->sizeMode();
        m_app.Muistio_tyokalupalkinMuoto = tp->displayMode();
    }
    if (onMuutoksia()) {
        tallennaTietue();
    }
    if (jarjestystaMuutettu) {
        tallennaJarjestys();
    }
    // No place is stored here: the memo window moved last decides where the next one opens.
}

void muistioikkuna::luoUusiTietokanta()
{
    const QString polku = Muistiotietokanta::oletusTiedosto();
    if (Muistiotietokanta::luo(polku, {.nimi = m_app.muistionOletuskayttaja, .tallennettuSalasana = m_app.muistionOletussalasana})
        == Muistiotietokanta::Luonti::EiLuotu) {
        platform::dialogs::tell({.title = u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu"}, this);
        close();
        return;
    }
    asetaTiedosto(polku);
    setWindowTitle(QFileInfo(polku).fileName().section(u'.', 0, 0));
    // The new file is read as any file set after the window opened, at the first activation or
    // now when that has passed, so that the window takes the file's size: it opens at that size
    // from then on, and otherwise it would show another one only this once.
    if (avattuKokonaan) {
        lueMyohemminAsetettu();
    }
}

void muistioikkuna::lueTiedostoPreferenssit()
{
    const std::optional<MuistioPreferenssit> preferenssit = m_kanta.preferenssit();
    if (!preferenssit) {
        return;
    }
    QSize koko = size();
    if (preferenssit->leveys > 0) {
        koko.setWidth(int(preferenssit->leveys));
    }
    if (preferenssit->korkeus > 0) {
        koko.setHeight(int(preferenssit->korkeus));
    }
    resize(koko);
    tekstikenttaLeveaksi = preferenssit->listana;
    splitteri1 = preferenssit->splitteri1;
    splitteri2 = preferenssit->splitteri2;
    // The file keeps its term lists sorted and without repeats.
    const std::pair<QString, Muistiotietokanta::Preferenssi> listat[] = {
        {preferenssit->katetermit, Muistiotietokanta::Preferenssi::Katetermit},
        {preferenssit->priotermit, Muistiotietokanta::Preferenssi::Priotermit},
    };
    for (const auto &[tallessa, sarake] : listat) {
        const QString jarjestetty = muistiosaannot::termilista({}, tallessa).join(u'\t');
        if (!jarjestetty.isEmpty() && jarjestetty != tallessa) {
            m_kanta.tallennaPreferenssi(sarake, jarjestetty);
        }
    }
}

QString muistioikkuna::raahaustyyppi()
{
    return u"application/x-orvelia-muistio"_s;
}

QString muistioikkuna::rivinTiedosto(const QTreeWidgetItem *item) const
{
    return m_hakutulokset ? haku_dbTiedostot.value(item->data(0, tiedostoRooli).toInt()) : m_kanta.tiedosto();
}

QMimeData *muistioikkuna::rivinRaahaus(const QTreeWidgetItem *item) const
{
    const QString tiedosto = rivinTiedosto(item);
    auto *data = new QMimeData;
    data->setData(raahaustyyppi(), (item->data(0, idRooli).toString() + u'\t' + QFileInfo(tiedosto).absoluteFilePath()).toUtf8());
    return data;
}

void muistioikkuna::pudotaListaan(const QMimeData &data)
{
    const platform::Date hetki = platform::Date::now();
    if (data.hasFormat(raahaustyyppi())) {
        if (onHakutulosikkuna()) {
            return;
        }
        const QString sisalto = QString::fromUtf8(data.data(raahaustyyppi()));
        const qsizetype tab = sisalto.indexOf(u'\t');
        bool luku = false;
        const qint64 id = sisalto.left(tab).toLongLong(&luku);
        // A source that cannot be opened is told, with a beep, by the look-up; nothing is copied.
        const QString lahde = sisalto.mid(tab + 1);
        if (tab > 0 && luku && (QFileInfo::exists(lahde) || tarvolaKyselyt::tarv_kysyTietokannasta_haku(u"select ID from memo where ID=?"_s, {id}, lahde))) {
            m_kanta.kopioi(lahde, id, hetki);
        }
        // The copy is missing from the stored order: the fill appends it, and the list shows it last.
        taytaListbox(QString());
        return;
    }
    if (data.hasText() && !onHakutulosikkuna()) {
        Listbox1->clearSelection();
        // The memo in the editor stays where its edits could not be stored.
        if (onMuutoksia()) {
            return;
        }
        tyhjennaKentat();
        m_taytetaan = true;
        tekstikentta->setPlainText(muistiomuodot::pystysarkaimetRivinvaihdoiksi(data.text()));
        m_taytetaan = false;
        tekstikenttaaMuutettu = true;
        muutettu();
        tallennaTietue();
    }
}

void muistioikkuna::pudotaTekstiin(const QMimeData &data)
{
    const platform::textdrops::Read luetut = platform::textdrops::read(data);
    for (const QString &teksti : luetut.texts) {
        // Nothing to put in the text's place: it stays.
        if (teksti.isEmpty()) {
            continue;
        }
        {
            const QScopedValueRollback esto(m_taytetaan, true);
            muistiomuodot::korvaaPudotetulla(*tekstikentta->document(), teksti);
        }
        if (kentta[0]->text().isEmpty()) {
            kentta[0]->setText(muistiomuodot::luoKoneellisestiOtsikko(tekstikentta->toPlainText().replace(u'\n', u'\r')));
            kenttaaMuutettu[0] = true;
        }
        tekstikenttaaMuutettu = true;
        muutettu();
        if (!tekstikentallaFocus && !kentallaFocus[0] && !kentallaFocus[2] && !kentallaFocus[3]) {
            tallennaTietue();
        }
    }
    platform::textdrops::tellRefused(luetut.refused, u"muistioikkuna.kTiedostoaEiVoitu", u"muistioikkuna.kTiedostojaEiVoitu", this);
}

bool muistioikkuna::raahausTapahtuma(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_raahausAlku = static_cast<QMouseEvent *>(event)->position().toPoint();
        return false;
    case QEvent::MouseMove: {
        auto *hiiri = static_cast<QMouseEvent *>(event);
        const bool kopio = hiiri->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
        if (!kopio || !(hiiri->buttons() & Qt::LeftButton)
            || (hiiri->position().toPoint() - m_raahausAlku).manhattanLength() < QApplication::startDragDistance()) {
            return false;
        }
        QTreeWidgetItem *item = Listbox1->itemAt(m_raahausAlku);
        if (!item) {
            return false;
        }
        auto *raahaus = new QDrag(this);
        raahaus->setMimeData(rivinRaahaus(item));
        raahaus->exec(Qt::CopyAction);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *raahaus = static_cast<QDropEvent *>(event);
        const QMimeData *data = raahaus->mimeData();
        if (data->hasFormat(raahaustyyppi()) || (data->hasText() && raahaus->source() != Listbox1)) {
            raahaus->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto *raahaus = static_cast<QDropEvent *>(event);
        const QMimeData *data = raahaus->mimeData();
        if (data->hasFormat(raahaustyyppi()) || (data->hasText() && raahaus->source() != Listbox1)) {
            raahaus->acceptProposedAction();
            pudotaListaan(*data);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

bool muistioikkuna::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_listanAlusta && raahausTapahtuma(event)) {
        return true;
    }
    // A read-only text takes no drop either.
    if (watched == m_tekstinAlusta && !tekstikentta->isReadOnly() && platform::textdrops::filter(event, this, [this](const QMimeData &data) {
            pudotaTekstiin(data);
        })) {
        return true;
    }
    const bool sisaan = event->type() == QEvent::FocusIn;
    const bool ulos = event->type() == QEvent::FocusOut;
    if (!sisaan && !ulos) {
        return platform::Window::eventFilter(watched, event);
    }
    // A context menu takes the focus only for a while: the control keeps it as far as storing goes.
    if (ulos && static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason) {
        return platform::Window::eventFilter(watched, event);
    }
    if (watched == Listbox1) {
        listbox1Focus = sisaan;
    } else if (watched == tekstikentta) {
        tekstikentallaFocus = sisaan;
        if (sisaan && !m_nykyinen && !tekstikentta->document()->isEmpty()) {
            tekstikenttaaMuutettu = true;
        }
        if (ulos && tekstikenttaaMuutettu) {
            tallennaTietue();
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            if (watched != kentta[i]) {
                continue;
            }
            kentallaFocus[i] = sisaan;
            if (ulos && kenttaaMuutettu[i]) {
                tallennaTietue();
            }
        }
    }
    return platform::Window::eventFilter(watched, event);
}

bool muistioikkuna::onMuutoksia() const
{
    return tekstikenttaaMuutettu || kenttaaMuutettu[0] || kenttaaMuutettu[2] || kenttaaMuutettu[3];
}

void muistioikkuna::muutettu()
{
    m_tallennusEpaonnistui = false;
}

void muistioikkuna::tallennaIlmanFokusta(bool fokuksella)
{
    // Stored once the change is whole: a command's many edits, or a drop, make one store.
    if (!fokuksella) {
        m_tallennusPian->start();
    }
}

void muistioikkuna::nollaaMuutostiedot()
{
    kenttaaMuutettu.fill(false);
    tekstikenttaaMuutettu = false;
}

void muistioikkuna::tallennaTietue()
{
    if (m_tallennusEpaonnistui) {
        return;
    }
    const platform::Date aika = platform::Date::now();
    if (!m_nykyinen) {
        // A search results window has no file of its own to take a new memo.
        if (!onHakutulosikkuna()) {
            lisaaUusi(aika);
        }
        return;
    }
    MuistioMuutokset muutokset;
    for (const std::size_t i : kirjoitettavatKentat) {
        if (kenttaaMuutettu[i]) {
            kentanMuutos(muutokset, i) = kentta[i]->text();
        }
    }
    // The RTF as written, handed to the other windows with the stored text.
    QByteArray rtf;
    if (tekstikenttaaMuutettu) {
        const QTextDocument &dokumentti = *tekstikentta->document();
        rtf = platform::rtf::write(dokumentti);
        muutokset.teksti = std::pair {muistiomuodot::tallennettavaTeksti(rtf), muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)};
    }
    if (!muutokset.otsikko && !muutokset.kategoria && !muutokset.prioriteetti && !muutokset.teksti) {
        return;
    }
    Kirjoitus kirjoitus = m_kanta.paivita(*m_nykyinen, m_nykyinenKirjattu, m_luettuTeksti, m_luetutKentat, muutokset, aika);
    // Another window or program stored a field or the text since it was read: nobody's words are
    // written over, also where it changes again meanwhile.
    Yhdistetty yhdistetty;
    for (int kerta = 1; kirjoitus == Kirjoitus::Muuttunut && kerta <= platform::textfile::replaceTries; ++kerta) {
        kirjoitus = otaToisen(muutokset, yhdistetty) ? m_kanta.paivita(*m_nykyinen, m_nykyinenKirjattu, m_luettuTeksti, m_luetutKentat, muutokset, aika)
                                                     : Kirjoitus::Poissa;
    }
    if (kirjoitus == Kirjoitus::Poissa) {
        tallennaUutena(aika);
        return;
    }
    if (kirjoitus != Kirjoitus::Tehty) {
        m_tallennusEpaonnistui = true;
        if (kirjoitus == Kirjoitus::Muuttunut) {
            // Another program kept changing it: the editor keeps the text, still to be stored.
            platform::dialogs::tell({.title = u"tarvolaKyselyt.kMuutostaEiTallennettu", .icon = platform::dialogs::Icon::Caution}, this);
        }
        return;
    }
    m_pysyyAuki.over();
    m_poissa.over();
    if (muutokset.teksti) {
        m_pohjaTeksti = tekstikentta->toPlainText();
    }
    for (const std::size_t i : kirjoitettavatKentat) {
        if (const std::optional<QString> &arvo = kentanMuutos(muutokset, i)) {
            m_pohjaKentat[i] = *arvo;
        }
    }
    nollaaMuutostiedot();
    // The row and the fields show what is stored, another's value in a field the user left too;
    // the editor keeps its caret and text.
    const std::optional<MuistioTietue> kentat = m_kanta.kentat(*m_nykyinen, m_nykyinenKirjattu);
    if (kentat) {
        naytaKentat(*kentat);
    }
    const MuistioListarivi rivi = kentat ? MuistioListarivi {.id = QString::number(*m_nykyinen),
                                      .otsikko = kentat->otsikko,
                                      .paiva = muistiosaannot::naytettavaPaiva(kentat->muutospv, kentat->kirjauspv),
                                      .kategoria = kentat->kategoria,
                                      .prioriteetti = kentat->prioriteetti,
                                      .kirjattu = kentat->kirjattu}
                                         : MuistioListarivi {};
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = Listbox1->topLevelItem(i);
        if (onNykyinenRivi(item)) {
            naytaRivi(item, rivi);
        }
    }
    naytaPaiva(rivi.paiva);
    // The other windows of the record show what it holds now: nobody is there to see them where
    // nobody answers.
    if (!platform::dialogs::unanswered()) {
        // A text just written is handed over as written, with its mark, rather than read back
        // and its digest taken again by every window.
        std::optional<MuistioTietue> tallennettu;
        if (kentat && muutokset.teksti) {
            tallennettu = *kentat;
            tallennettu->tekstisisalto = muutokset.teksti->first;
            tallennettu->pelkkateksti = muutokset.teksti->second;
            tallennettu->luettuTeksti = m_luettuTeksti;
        }
        // A text merged with another's was written anew from the merged document.
        const QByteArrayView kirjoitettu = tallennettu && !yhdistetty.teksti ? QByteArrayView(rtf) : QByteArrayView();
        const QString tiedosto = m_kanta.tiedosto();
        const QList<muistioikkuna *> avoimet = openWindowsOf<muistioikkuna>();
        for (muistioikkuna *muistio : avoimet) {
            if (muistio != this) {
                muistio->muistioTallennettu(tiedosto, *m_nykyinen, m_nykyinenKirjattu, tallennettu ? &*tallennettu : nullptr, kirjoitettu);
            }
        }
    }
    // Told once all is stored: the message's own event loop may take the focus, which stores.
    if (yhdistetty.teksti || !yhdistetty.kentat.isEmpty()) {
        kerroMuistioMuutettu(yhdistetty);
    }
}

bool muistioikkuna::otaToisen(MuistioMuutokset &muutokset, Yhdistetty &yhdistetty)
{
    const std::optional<MuistioTietue> nyt = m_kanta.tietue(*m_nykyinen, m_nykyinenKirjattu);
    if (!nyt) {
        return false;
    }
    for (const std::size_t i : kirjoitettavatKentat) {
        std::optional<QString> &muutos = kentanMuutos(muutokset, i);
        if (!muutos || kentanMerkki(m_luetutKentat, i) == kentanMerkki(nyt->luetutKentat, i)) {
            continue;
        }
        const QString &toisen = kentanArvo(*nyt, i);
        const QString oma = kentta[i]->text();
        if (store::kentatYhdistetaan(m_pohjaKentat[i], oma, toisen)) {
            yhdistetty.kentat << int(i);
        }
        const QString arvo = store::yhdistaKentta(m_pohjaKentat[i], oma, toisen);
        if (arvo != oma) {
            const QScopedValueRollback esto(m_taytetaan, true);
            kentta[i]->setText(arvo);
        }
        m_pohjaKentat[i] = toisen;
        kentanMerkki(m_luetutKentat, i) = kentanMerkki(nyt->luetutKentat, i);
        if (arvo == toisen) {
            // Nothing of the user's left in it: the field shows the other's, and has none to write.
            kenttaaMuutettu[i] = false;
            muutos.reset();
        } else {
            muutos = arvo;
        }
    }
    if (muutokset.teksti && !(nyt->luettuTeksti == m_luettuTeksti)) {
        if (tekstikentta->toPlainText() == m_pohjaTeksti) {
            // No words of the user's: the editor shows the other's, and has none to write.
            tekstikenttaaMuutettu = false;
            muutokset.teksti.reset();
        } else {
            QTextDocument tallennettu;
            muistiomuodot::taytaMuuttuneesta(
                nyt->tekstisisalto, nyt->pelkkateksti, nyt->luettuTeksti.tekstisisalto == m_luettuTeksti.tekstisisalto, tallennettu);
            {
                const QScopedValueRollback esto(m_taytetaan, true);
                store::lisaaToisenRivit(*tekstikentta->document(), m_pohjaTeksti, tallennettu.toPlainText());
            }
            m_pohjaTeksti = tallennettu.toPlainText();
            m_luettuTeksti = nyt->luettuTeksti;
            muutokset.teksti = std::pair {
                muistiomuodot::tallennettavaTeksti(*tekstikentta->document()), muistiomuodot::tallennettavaPelkkaTeksti(*tekstikentta->document())};
            yhdistetty.teksti = true;
        }
    }
    naytaTallennettu(*nyt);
    return true;
}

void muistioikkuna::naytaKentat(const MuistioTietue &tietue)
{
    const QScopedValueRollback esto(m_taytetaan, true);
    // A field the user changed keeps the mark it was read with: its write finds what was stored
    // since, and keeps both.
    for (const std::size_t i : kirjoitettavatKentat) {
        if (kenttaaMuutettu[i]) {
            continue;
        }
        if (kentta[i]->text() != kentanArvo(tietue, i)) {
            kentta[i]->setText(kentanArvo(tietue, i));
        }
        m_pohjaKentat[i] = kentanArvo(tietue, i);
        kentanMerkki(m_luetutKentat, i) = kentanMerkki(tietue.luetutKentat, i);
    }
}

void muistioikkuna::naytaTallennettu(const MuistioTietue &tietue, QByteArrayView rtf)
{
    naytaKentat(tietue);
    const QScopedValueRollback esto(m_taytetaan, true);
    naytaPaiva(muistiosaannot::naytettavaPaiva(tietue.muutospv, tietue.kirjauspv));
    if (tekstikenttaaMuutettu || tietue.luettuTeksti == m_luettuTeksti) {
        return;
    }
    const bool tyylitLuetut = tietue.luettuTeksti.tekstisisalto == m_luettuTeksti.tekstisisalto;
    Tekstikomennot::taytaPaikallaan(*tekstikentta, [&](QTextDocument &dokumentti) {
        if (!tyylitLuetut && !rtf.isEmpty()) {
            muistiomuodot::taytaKirjoitetusta(rtf, tietue.pelkkateksti, dokumentti);
        } else {
            muistiomuodot::taytaMuuttuneesta(tietue.tekstisisalto, tietue.pelkkateksti, tyylitLuetut, dokumentti);
        }
    });
    m_luettuTeksti = tietue.luettuTeksti;
    m_pohjaTeksti = tekstikentta->toPlainText();
}

void muistioikkuna::muistioTallennettu(const QString &tiedosto, qint64 id, const QVariant &kirjattu, const MuistioTietue *tallennettu, QByteArrayView rtf)
{
    const QString tunnus = QString::number(id);
    const Muistiotietokanta kanta(tiedosto);
    std::optional<MuistioListarivi> rivi;
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = Listbox1->topLevelItem(i);
        if (item->data(0, idRooli).toString() == tunnus && item->data(0, kirjattuRooli) == kirjattu && rivinTiedosto(item) == tiedosto) {
            if (!rivi) {
                rivi = kanta.listarivit({tunnus}).value(0);
            }
            naytaRivi(item, *rivi);
        }
    }
    if (m_nykyinen == id && m_nykyinenKirjattu == kirjattu && m_kanta.tiedosto() == tiedosto && !m_lukematta) {
        if (tallennettu) {
            naytaTallennettu(*tallennettu, rtf);
        } else if (const std::optional<MuistioTietue> tietue = m_kanta.tietue(id, kirjattu)) {
            naytaTallennettu(*tietue);
        }
    }
}

std::optional<qint64> muistioikkuna::lisaaEditorista(const platform::Date &aika)
{
    const QTextDocument &dokumentti = *tekstikentta->document();
    const QString pelkka = dokumentti.toPlainText();
    if (kentta[0]->text().isEmpty()) {
        if (pelkka.isEmpty()) {
            return std::nullopt;
        }
        const QSignalBlocker esto(kentta[0]);
        kentta[0]->setText(muistiomuodot::luoKoneellisestiOtsikko(QString(pelkka).replace(u'\n', u'\r')));
    }
    const MuistioTietue uusi {.otsikko = kentta[0]->text(),
        .kategoria = kentta[2]->text(),
        .prioriteetti = kentta[3]->text(),
        .tekstisisalto = muistiomuodot::tallennettavaTeksti(dokumentti),
        .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)};
    const std::optional<qint64> id = m_kanta.lisaa(uusi, aika);
    if (!id) {
        m_tallennusEpaonnistui = true;
        return std::nullopt;
    }
    m_pysyyAuki.over();
    m_poissa.over();
    m_nykyinen = id;
    m_nykyinenKirjattu = aika.sqlDateTime();
    m_luettuTeksti = LuettuTeksti::kirjoitettu(uusi.tekstisisalto, uusi.pelkkateksti);
    m_pohjaTeksti = pelkka;
    m_luetutKentat = Muistiotietokanta::kirjoitetutKentat(uusi);
    m_pohjaKentat = {uusi.otsikko, QString(), uusi.kategoria, uusi.prioriteetti};
    return id;
}

bool muistioikkuna::lisaaUusi(const platform::Date &aika)
{
    const std::optional<qint64> id = lisaaEditorista(aika);
    if (!id) {
        return false;
    }
    if (!jarjestysLuettu) {
        // The list could not be read when the window opened (a lock since gone): the fill gives
        // the stored order the new memo, and the list shows them all.
        nollaaMuutostiedot();
        taytaListbox(QString::number(*id));
        return true;
    }
    const MuistioListarivi rivi = m_kanta.listarivit({QString::number(*id)}).value(0);
    QTreeWidgetItem *item = lisaaRivi(rivi);
    tallennaJarjestys();
    {
        // The editor already shows the new record: selecting its row loads nothing.
        const QSignalBlocker esto(Listbox1);
        Listbox1->clearSelection();
        Listbox1->setCurrentItem(item);
    }
    naytaPaiva(rivi.paiva);
    nollaaMuutostiedot();
    paivitaLukema();
    return true;
}

void muistioikkuna::tallennaUutena(const platform::Date &aika)
{
    QList<QTreeWidgetItem *> rivit;
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        if (QTreeWidgetItem *item = Listbox1->topLevelItem(i); onNykyinenRivi(item)) {
            rivit << item;
        }
    }
    if (kentta[0]->text().isEmpty() && tekstikentta->document()->isEmpty()) {
        // Nothing of the memo is left to keep.
        nollaaMuutostiedot();
        return;
    }
    const std::optional<qint64> id = lisaaEditorista(aika);
    if (!id) {
        return;
    }
    const MuistioListarivi rivi = m_kanta.listarivit({QString::number(*id)}).value(0);
    // A memo whose row went with it gets one again, the new memo's.
    if (rivit.isEmpty() && (m_hakutulokset || jarjestysLuettu)) {
        if (m_hakutulokset) {
            const qsizetype tiedosto = haku_dbTiedostot.indexOf(m_kanta.tiedosto());
            auto *item = new QTreeWidgetItem(
                {rivi.id, QString(), QString(), QString(), QString(), QFileInfo(m_kanta.tiedosto()).fileName(), QString::number(tiedosto)});
            item->setData(0, tiedostoRooli, int(tiedosto));
            const QScopedValueRollback esto(m_taytetaan, true);
            Listbox1->addTopLevelItem(item);
            rivit << item;
        } else {
            rivit << lisaaRivi(rivi);
        }
        const QSignalBlocker esto(Listbox1);
        Listbox1->clearSelection();
        Listbox1->setCurrentItem(rivit.first());
    }
    {
        const QScopedValueRollback esto(m_taytetaan, true);
        for (QTreeWidgetItem *item : std::as_const(rivit)) {
            item->setText(0, rivi.id);
            item->setData(0, idRooli, rivi.id);
            item->setData(0, kirjattuRooli, rivi.kirjattu);
            naytaRivi(item, rivi);
        }
    }
    tallennaJarjestys();
    naytaPaiva(rivi.paiva);
    nollaaMuutostiedot();
    paivitaLukema();
    kerro(m_poissa, u"muistioikkuna.kMuistioTallennettuUutena", u"muistioikkuna.kMuistioTallennettuUutenaSelitys");
}

namespace
{
// A row of the list, made whole before the list takes it: each change of a row in a list is told
// to the list and its view, three times a row for ten thousand rows.
QTreeWidgetItem *listanRivi(const MuistioListarivi &rivi)
{
    auto *item = new QTreeWidgetItem({rivi.id, rivi.otsikko, rivi.paiva, rivi.kategoria, rivi.prioriteetti});
    item->setData(0, idRooli, rivi.id);
    item->setData(0, kirjattuRooli, rivi.kirjattu);
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    return item;
}
} // namespace

QTreeWidgetItem *muistioikkuna::lisaaRivi(const MuistioListarivi &rivi)
{
    QTreeWidgetItem *item = listanRivi(rivi);
    const bool taytettiin = std::exchange(m_taytetaan, true);
    Listbox1->addTopLevelItem(item);
    m_taytetaan = taytettiin;
    return item;
}

QStringList muistioikkuna::listanIdt() const
{
    QStringList idt;
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        idt << Listbox1->topLevelItem(i)->data(0, idRooli).toString();
    }
    return idt;
}

void muistioikkuna::tallennaJarjestys()
{
    if (onHakutulosikkuna() || !jarjestysLuettu) {
        return;
    }
    // An order that could not be written is written again at the next fill or at close.
    jarjestystaMuutettu = !m_kanta.tallennaJarjestys(listanIdt());
}

void muistioikkuna::taytaListbox(const QString &valittavaId)
{
    // Edits in the editor and a dragged order are stored before the list is read again.
    if (onMuutoksia()) {
        tallennaTietue();
    }
    if (jarjestystaMuutettu) {
        tallennaJarjestys();
    }
    // The file is looked at as the window opens it: one that is no memo file of the program's is
    // told once, and the window neither lists nor writes anything of it.
    if (!ensimmainenListboxtayttoTehty && !m_kanta.avattavissa()) {
        ensimmainenListboxtayttoTehty = true;
        paivitaLukema();
        return;
    }
    // Reconciled with the stored memos: one whose place in the order was never written is listed.
    const std::optional<MuistioLista> lista = m_kanta.lista();
    jarjestysLuettu = jarjestysLuettu || lista.has_value();
    if (lista && !lista->jarjestys.isEmpty()) {
        QTreeWidgetItem *valittava = nullptr;
        QList<QTreeWidgetItem *> rivit;
        rivit.reserve(lista->rivit.size());
        for (const MuistioListarivi &rivi : lista->rivit) {
            rivit << listanRivi(rivi);
            if (!valittavaId.isEmpty() && rivi.id == valittavaId) {
                valittava = rivit.back();
            }
        }
        {
            const QSignalBlocker esto(Listbox1);
            Listbox1->clear();
            const bool taytettiin = std::exchange(m_taytetaan, true);
            Listbox1->addTopLevelItems(rivit);
            m_taytetaan = taytettiin;
        }
        if (valittava) {
            Listbox1->setCurrentItem(valittava);
        } else {
            Listbox1->clearSelection();
            Listbox1_Change();
        }
    }
    ensimmainenListboxtayttoTehty = true;
    paivitaLukema();
}

void muistioikkuna::Listbox1_Change()
{
    // Pending edits belong to the record they were made on, not to the one selected now (a hit's
    // to the file it is in). Storing a new memo selects its row: the user's choice is selected
    // again by its ID. Edits that cannot be stored keep their memo open.
    if (onMuutoksia()) {
        const QTreeWidgetItem *valittuEnnen = alinValittu();
        const QString valittuId = valittuEnnen ? valittuEnnen->data(0, idRooli).toString() : QString();
        // One more try, also after a failure that waits for the next change.
        m_tallennusEpaonnistui = false;
        tallennaTietue();
        if (m_tallennusEpaonnistui) {
            pidaMuistioAuki();
            return;
        }
        if (!m_hakutulokset) {
            const QSignalBlocker esto(Listbox1);
            Listbox1->clearSelection();
            for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = Listbox1->topLevelItem(i);
                if (!valittuId.isEmpty() && item->data(0, idRooli).toString() == valittuId) {
                    Listbox1->setCurrentItem(item);
                    break;
                }
            }
        }
    }
    if (const QTreeWidgetItem *valittu = alinValittu(); !valittu) {
        tyhjennaKentat();
    } else {
        if (m_hakutulokset) {
            m_kanta = Muistiotietokanta(haku_dbTiedostot.value(valittu->data(0, tiedostoRooli).toInt()));
        }
        taytaKentat(valittu->data(0, idRooli).toLongLong(), valittu->data(0, kirjattuRooli));
    }
    nollaaMuutostiedot();
    m_tallennusEpaonnistui = false;
    paivitaLukema();
}

void muistioikkuna::pidaMuistioAuki()
{
    {
        const QSignalBlocker esto(Listbox1);
        Listbox1->clearSelection();
        for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
            if (QTreeWidgetItem *item = Listbox1->topLevelItem(i); onNykyinenRivi(item)) {
                Listbox1->setCurrentItem(item);
                break;
            }
        }
    }
    paivitaLukema();
    kerro(m_pysyyAuki, u"muistioikkuna.kMuistioPysyyAuki", u"muistioikkuna.kMuistioPysyyAukiSelitys");
}

void muistioikkuna::taytaKentat(qint64 id, const QVariant &kirjattu)
{
    // The row's record only: a record given its ID since it was listed is another one.
    const std::optional<MuistioTietue> tietue = m_kanta.tietue(id, kirjattu);
    m_taytetaan = true;
    m_nykyinen = id;
    m_nykyinenKirjattu = kirjattu;
    m_lukematta = !tietue;
    kentta[0]->setText(tietue ? tietue->otsikko : QString());
    naytaPaiva(tietue ? muistiosaannot::naytettavaPaiva(tietue->muutospv, tietue->kirjauspv) : QString());
    kentta[2]->setText(tietue ? tietue->kategoria : QString());
    kentta[3]->setText(tietue ? tietue->prioriteetti : QString());
    Tekstikomennot::taytaAlusta(*tekstikentta, [&tietue](QTextDocument &dokumentti) {
        muistiomuodot::taytaDokumentti(tietue ? tietue->tekstisisalto : QString(), tietue ? tietue->pelkkateksti : QString(), dokumentti);
    });
    m_luettuTeksti = tietue ? tietue->luettuTeksti : LuettuTeksti {};
    m_pohjaTeksti = tekstikentta->toPlainText();
    m_luetutKentat = tietue ? tietue->luetutKentat : LuetutKentat {};
    m_pohjaKentat = {kentta[0]->text(), QString(), kentta[2]->text(), kentta[3]->text()};
    m_taytetaan = false;
    m_poissa.over();
    m_muutettu.over();
    asetaMuokattavuus();
    paivitaTilarivi();
}

void muistioikkuna::naytaPaiva(const QString &paiva)
{
    const QSignalBlocker esto(kentta[1]);
    kentta[1]->setText(paiva);
}

void muistioikkuna::tyhjennaKentat()
{
    m_taytetaan = true;
    m_nykyinen.reset();
    m_nykyinenKirjattu.clear();
    m_lukematta = false;
    for (QLineEdit *k : kentta) {
        k->clear();
    }
    Tekstikomennot::tyhjennaTeksti(*tekstikentta);
    m_luettuTeksti = {};
    m_pohjaTeksti.clear();
    m_luetutKentat = {};
    m_pohjaKentat = {};
    m_taytetaan = false;
    m_poissa.over();
    m_muutettu.over();
    asetaMuokattavuus();
    paivitaTilarivi();
}

void muistioikkuna::asetaMuokattavuus()
{
    // A results window has no file of its own to take a new memo: until a hit is chosen, nothing
    // typed could be stored. A memo that could not be read is shown by none of its fields.
    const bool eiTietuetta = onHakutulosikkuna() && !m_nykyinen;
    const bool lukematta = m_nykyinen && m_lukematta;
    kentta[0]->setReadOnly(eiTietuetta || lukematta);
    kentta[2]->setReadOnly(lukematta);
    kentta[3]->setReadOnly(lukematta);
    tekstikentta->setReadOnly(eiTietuetta || lukematta);
    if (lukematta) {
        tekstikentta->setPlaceholderText(text::t(u"muistioikkuna.kMuistioEiLuettavissa", {QDir::toNativeSeparators(m_kanta.asetettuTiedosto())}));
    } else {
        tekstikentta->setPlaceholderText(eiTietuetta ? text::t(u"muistioikkuna.kValitseOsuma") : QString());
    }
}

void muistioikkuna::kerro(platform::dialogs::TellOnce &kerran, QStringView otsikko, QStringView selitys)
{
    kerran.tell({.title = otsikko, .text = selitys, .arguments = {QDir::toNativeSeparators(m_kanta.asetettuTiedosto())}, .icon = platform::dialogs::Icon::Caution},
        this);
}

void muistioikkuna::kerroMuistioMuutettu(const Yhdistetty &yhdistetty)
{
    QStringList nimet;
    for (const int i : yhdistetty.kentat) {
        nimet << text::t(kenttienOtsakkeet[std::size_t(i)]);
    }
    const QStringView selitys = nimet.isEmpty() ? u"muistioikkuna.kMuistioMuutettuSelitys"
        : yhdistetty.teksti                     ? u"muistioikkuna.kMuistioMuutettuTekstiJaKentat"
                                                : u"muistioikkuna.kMuistioMuutettuKentat";
    m_muutettu.tell({.title = u"muistioikkuna.kMuistioMuutettu",
                        .text = selitys,
                        .arguments = {QDir::toNativeSeparators(m_kanta.asetettuTiedosto()), nimet.join(u", "_s)},
                        .icon = platform::dialogs::Icon::Caution},
        this);
}

void muistioikkuna::muistioPoistettu(const QString &tiedosto, qint64 id, const QVariant &kirjattu)
{
    const QString tunnus = QString::number(id);
    QList<QTreeWidgetItem *> poistettavat;
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = Listbox1->topLevelItem(i);
        if (item->data(0, idRooli).toString() == tunnus && item->data(0, kirjattuRooli) == kirjattu && rivinTiedosto(item) == tiedosto) {
            poistettavat << item;
        }
    }
    if (poistettavat.isEmpty()) {
        return;
    }
    const bool naytetty = m_nykyinen == id && m_nykyinenKirjattu == kirjattu && m_kanta.tiedosto() == tiedosto;
    platform::removeRowsLeavingNoSelection(Listbox1, poistettavat);
    // Edits of the record stay in the editor: storing them fails and is told, and the window asks
    // before they go.
    if (naytetty && !onMuutoksia()) {
        tyhjennaKentat();
        nollaaMuutostiedot();
        m_tallennusEpaonnistui = false;
    }
    paivitaLukema();
}

void muistioikkuna::poistatietueKokonaan()
{
    if (onHakutulosikkuna()) {
        return;
    }
    QTreeWidgetItem *poistettava = alinValittu();
    if (!poistettava) {
        return;
    }
    const qint64 id = poistettava->data(0, idRooli).toLongLong();
    const QVariant kirjattu = poistettava->data(0, kirjattuRooli);
    if (!m_kanta.poista(id, kirjattu)) {
        return;
    }
    // The record is gone and its unsaved edits with it; no other row takes its place in the
    // editor, so the next edit starts a new memo.
    platform::removeRowsLeavingNoSelection(Listbox1, {poistettava});
    tyhjennaKentat();
    nollaaMuutostiedot();
    m_tallennusEpaonnistui = false;
    tallennaJarjestys();
    // Other windows that list the record (another window of the file, a search's results) drop it.
    const QString tiedosto = m_kanta.tiedosto();
    const QList<muistioikkuna *> avoimet = openWindowsOf<muistioikkuna>();
    for (muistioikkuna *muistio : avoimet) {
        if (muistio != this) {
            muistio->muistioPoistettu(tiedosto, id, kirjattu);
        }
    }
    Q_EMIT muistiomerkinnatMuuttuivat();
    paivitaLukema();
}

void muistioikkuna::Timer_tekstitutka_Action()
{
    if (m_nykyinen || tekstikentallaFocus || listbox1Focus || m_tallennusEpaonnistui || onHakutulosikkuna()) {
        return;
    }
    if (tekstikentta->document()->characterCount() - 1 > autosaveRaja) {
        tallennaTietue();
    }
}

namespace
{
QStringList tilarivinLuvut(qsizetype kohta, qsizetype merkkeja, int rivi, int riveja, qsizetype valittuna, qsizetype sanoja)
{
    return {
        text::t(u"MemoPainikeModule.kMemoTekstiMerkki") + QString::number(kohta) + u" / "_s + QString::number(merkkeja),
        text::t(u"MemoPainikeModule.kMemoTekstiRivi") + QString::number(rivi) + u" / "_s + QString::number(riveja),
        text::t(u"MemoPainikeModule.kMemoTekstiValittuna") + QString::number(valittuna),
        text::t(u"MemoPainikeModule.kMemoTekstiSanat") + QString::number(sanoja),
    };
}

// The selection of a text of `pituus` UTF-16 units; a null cursor's starts and ends at -1.
std::pair<qsizetype, qsizetype> valinta(const QTextCursor &kursori, qsizetype pituus)
{
    const qsizetype alku = std::clamp<qsizetype>(kursori.selectionStart(), 0, pituus);
    return {alku, std::clamp<qsizetype>(kursori.selectionEnd(), alku, pituus)};
}

// The line of the character after the selection start.
int rivilla(const QTextDocument &dokumentti, qsizetype alku, qsizetype pituus)
{
    return dokumentti.findBlock(int(std::min<qsizetype>(alku + 1, pituus))).blockNumber() + 1;
}
} // namespace

QStringList muistioikkuna::tilarivinOsat(int kohta, int rivi, int riveja, int valittuna, const QString &teksti)
{
    return tilarivinLuvut(kohta, merkit::merkkeja(teksti), rivi, riveja, valittuna, muistiomuodot::kuinkaMontaSanaa(QString(teksti).replace(u'\n', u'\r')));
}

QString muistioikkuna::tilarivi(int kohta, int rivi, int riveja, int valittuna, const QString &teksti)
{
    return tilarivinOsat(kohta, rivi, riveja, valittuna, teksti).join(tilarivinErotin);
}

QStringList muistioikkuna::tilarivinOsat(const QTextEdit &alue)
{
    // While the area is being filled its cursor can be a null one, without a document.
    const QTextDocument *dokumentti = alue.document();
    const QTextCursor kursori = alue.textCursor();
    // The text's characters one for one, line breaks as LF; unlike toPlainText() a no-break
    // space stays one, since it separates no words.
    QString teksti = dokumentti->toRawText();
    for (QChar &merkki : teksti) {
        if (merkki == QChar::ParagraphSeparator || merkki == QChar::LineSeparator || merkki == QChar(0xfdd0) || merkki == QChar(0xfdd1)) {
            merkki = u'\n';
        }
    }
    const auto [alku, loppu] = valinta(kursori, teksti.size());
    const int rivi = rivilla(*dokumentti, alku, teksti.size());
    // The cursor counts UTF-16 units; the line counts characters, as the day list does.
    const QStringView ennen = QStringView(teksti).first(alku);
    const QStringView valittu = QStringView(teksti).sliced(alku, loppu - alku);
    return tilarivinOsat(int(merkit::merkkeja(ennen)), rivi, dokumentti->blockCount(), int(merkit::merkkeja(valittu)), teksti);
}

QStringList muistioikkuna::tilarivinOsat(const QTextEdit &alue, TekstinLaskut &laskut)
{
    const QTextDocument *dokumentti = alue.document();
    const qsizetype pituus = dokumentti->characterCount() - 1;
    const auto [alku, loppu] = valinta(alue.textCursor(), pituus);
    return tilarivinLuvut(laskut.merkkejaEnnen(int(alku)),
        laskut.merkkeja(),
        rivilla(*dokumentti, alku, pituus),
        dokumentti->blockCount(),
        laskut.merkkejaValilla(int(alku), int(loppu)),
        laskut.sanoja());
}

QString muistioikkuna::tilarivi(const QTextEdit &alue)
{
    return tilarivinOsat(alue).join(tilarivinErotin);
}

void muistioikkuna::paivitaTilarivi()
{
    m_tilarivi->paivitaNyt();
}

void muistioikkuna::paivitaLukema()
{
    if (onHakutulosikkuna()) {
        return;
    }
    const int riveja = Listbox1->topLevelItemCount();
    QTreeWidgetItem *valittu = alinValittu();
    const int alin = valittu ? Listbox1->indexOfTopLevelItem(valittu) : -1;
    lukema[0]->setText(alin >= 0 ? QString::number(alin + 1) + u" / "_s + QString::number(riveja) : QString::number(riveja));
}

QTreeWidgetItem *muistioikkuna::alinValittu() const
{
    QTreeWidgetItem *alin = nullptr;
    const QList<QTreeWidgetItem *> valitut = Listbox1->selectedItems();
    for (QTreeWidgetItem *item : valitut) {
        if (!alin || Listbox1->indexOfTopLevelItem(item) < Listbox1->indexOfTopLevelItem(alin)) {
            alin = item;
        }
    }
    return alin;
}

bool muistioikkuna::_FindFindAgain_Action()
{
    const QTextCursor kursori = tekstikentta->textCursor();
    FindNext(m_app.etsiTata, m_app.korvaaTahan, m_app.EtsiKokoDokumentti, kursori.selectionEnd(), false);
    return true;
}

bool muistioikkuna::_FindReplaceAndFind_Action()
{
    Find_korvaajaEtsiUusi(m_app.etsiTata, m_app.korvaaTahan, false, true);
    return true;
}

void muistioikkuna::muistaTekstit(const QString &haettava, const QString &korvaava)
{
    m_app.etsiTata = haettava;
    m_app.korvaaTahan = korvaava;
}

void muistioikkuna::FindKaikistaTietueista(const QString &haettava)
{
    haetutTekstit = m_kanta.haeKaikista(haettava).value_or(QList<HakuTietoLuokka>());
    haetutVuorossa = -1;
}

// Shows the next record of the hit list with its first hit. Selecting its row stores the edits
// of the record shown before.
bool muistioikkuna::tietueAskel(const QString &haettava)
{
    if (haetutVuorossa >= haetutTekstit.size() - 1) {
        return false;
    }
    ++haetutVuorossa;
    Listbox1->clearSelection();
    const QString id = QString::number(haetutTekstit.at(haetutVuorossa).ID);
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        if (Listbox1->topLevelItem(i)->data(0, idRooli).toString() == id) {
            Listbox1->setCurrentItem(Listbox1->topLevelItem(i));
        }
    }
    if (Listbox1->topLevelItemCount() > 0) {
        Find(haettava, QString(), false, false);
    }
    return true;
}

void muistioikkuna::vieritaYlimmaksi(int kohta)
{
    QTextCursor paikka(tekstikentta->document());
    paikka.setPosition(kohta);
    QScrollBar *palkki = tekstikentta->verticalScrollBar();
    palkki->setValue(palkki->value() + tekstikentta->cursorRect(paikka).top());
}

void muistioikkuna::naytaOsuma(qsizetype kohta, const QString &haettava, const QString &korvaava, bool korvaa)
{
    tekstikentta->setFocus(Qt::OtherFocusReason);
    QTextCursor kursori = tekstikentta->textCursor();
    kursori.setPosition(int(kohta));
    kursori.setPosition(int(kohta + haettava.size()), QTextCursor::KeepAnchor);
    tekstikentta->setTextCursor(kursori);
    // The hit's line becomes the top line of the text.
    vieritaYlimmaksi(int(kohta));
    if (korvaa && !tekstikentta->isReadOnly()) {
        kursori.insertText(korvaava);
        tekstikentta->setTextCursor(kursori);
        tekstikenttaaMuutettu = true;
        muutettu();
    }
}

bool muistioikkuna::Find(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa)
{
    muistaTekstit(haettava, korvaava);
    if (kaikista) {
        FindKaikistaTietueista(haettava);
        return tietueAskel(haettava);
    }
    if (const auto kohta = muistiohaku::etsi(tekstikentta->toPlainText(), haettava, 0)) {
        naytaOsuma(*kohta, haettava, korvaava, korvaa);
        return true;
    }
    return false;
}

bool muistioikkuna::FindNext(const QString &haettava, const QString &korvaava, bool kaikista, int alku, bool korvaa)
{
    muistaTekstit(haettava, korvaava);
    const auto kohta = muistiohaku::etsi(tekstikentta->toPlainText(), haettava, alku);
    if (kaikista) {
        if (kohta) {
            return FindNext(m_app.etsiTata, QString(), false, tekstikentta->textCursor().selectionEnd(), false);
        }
        return tietueAskel(haettava);
    }
    if (!kohta) {
        return false;
    }
    naytaOsuma(*kohta, haettava, korvaava, korvaa);
    if (korvaa && !tekstikentallaFocus) {
        tallennaTietue();
    }
    return true;
}

bool muistioikkuna::Find_korvaajaEtsiUusi(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa)
{
    muistaTekstit(haettava, korvaava);
    if (kaikista) {
        FindKaikistaTietueista(haettava);
        return tietueAskel(haettava);
    }
    QTextCursor kursori = tekstikentta->textCursor();
    if (tekstikentta->document()->isEmpty() || !kursori.hasSelection()) {
        return false;
    }
    tekstikentta->setFocus(Qt::OtherFocusReason);
    vieritaYlimmaksi(kursori.selectionStart());
    if (!korvaa || tekstikentta->isReadOnly()) {
        return true;
    }
    const bool seuraava = muistiohaku::korvaaJaEtsiSeuraava(kursori, haettava, korvaava);
    tekstikentta->setTextCursor(kursori);
    tekstikenttaaMuutettu = true;
    muutettu();
    return seuraava;
}

bool muistioikkuna::Find_korvaaKaikki(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa)
{
    muistaTekstit(haettava, korvaava);
    if (kaikista) {
        FindKaikistaTietueista(haettava);
        return tietueAskel(haettava);
    }
    if (!korvaa || tekstikentta->isReadOnly() || tekstikentta->document()->isEmpty()) {
        return false;
    }
    if (muistiohaku::korvaaKaikki(*tekstikentta->document(), haettava, korvaava) > 0) {
        tekstikenttaaMuutettu = true;
        muutettu();
        return true;
    }
    return false;
}
