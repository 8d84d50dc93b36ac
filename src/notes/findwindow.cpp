/*
 * Passes the texts typed on a find page or a replace page to the open memo or diary windows. The
 * constructor builds both pages and a pair of controls outside the visible area, then fills them
 * from App. The buttons that search or replace go through jokaiseen(), which picks the window
 * class by m_kohde and calls the given operation on each window. sivuVaihtui() carries the find
 * text between the pages, and asetaKokoDokumentti() keeps the two check boxes and App on one
 * choice.
 */
#include "findwindow.h"

#include "notes/muistioikkuna.h"
#include "notes/paivakirjaikkuna.h"
#include "platform/painting.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/menubar12.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Page numbers follow the order of the addTab() calls in the constructor.
constexpr int etsintaSivu = 0;
constexpr int korvausSivu = 1;

template<class T>
T *ohjain(QWidget *vanhempi, const QString &nimi, const QRect &paikka)
{
    auto *o = new T(vanhempi);
    o->setObjectName(nimi);
    o->setGeometry(paikka);
    return o;
}

QPushButton *painike(QWidget *vanhempi, const QString &nimi, QStringView avain, const QRect &paikka)
{
    auto *p = ohjain<QPushButton>(vanhempi, nimi, paikka);
    p->setText(text::t(avain));
    // No button becomes the default by itself; FindButton is made so explicitly.
    p->setAutoDefault(false);
    return p;
}

QLabel *otsikko(QWidget *vanhempi, const QString &nimi, QStringView avain, const QRect &paikka)
{
    auto *l = ohjain<QLabel>(vanhempi, nimi, paikka);
    l->setText(text::t(avain));
    return l;
}

// Page controls are placed in window points; the page starts below the tabs.
QRect sivulla(int vasen, int yla, int leveys, int korkeus)
{
    // The panel's own corner (20, 14) plus 26 points for its tabs; moving TabPanel1 means changing
    // this too. A field at (124, 60) in the window lands at (104, 20) on its page.
    constexpr QPoint sivunAlku(20, 14 + 26);
    return QRect(QPoint(vasen, yla) - sivunAlku, QSize(leveys, korkeus));
}
} // namespace

FindWindow::FindWindow(App &app, Kohde kohde)
    : m_app(app)
    , m_kohde(kohde)
{
    setObjectName(kohde == Kohde::Paivakirjat ? u"FindWindowPaivakirja"_s : u"FindWindow"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // Of fixed size: no maximise button that would do nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setDesignSize(QSize(520, 186));
    // The content's size, below the menu bar.
    content()->setFixedSize(520, 186);
    // Every control of the window, on both pages, in the small system font.
    content()->setFont(platform::painting::smallSystemFont());
    TabPanel1 = new QTabWidget(content());
    TabPanel1->setObjectName(u"TabPanel1"_s);
    TabPanel1->setFocusPolicy(Qt::NoFocus);
    place(TabPanel1, QRect(20, 14, 480, 152), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    // Made without a parent; addTab() gives both pages to the panel, which deletes them along with
    // itself.
    auto *etsinta = new QWidget;
    auto *korvaus = new QWidget;
    TabPanel1->addTab(etsinta, text::t(u"MemoPainikeModule.kmemoPainikeEtsi"));
    TabPanel1->addTab(korvaus, text::t(u"MemoPainikeModule.kMemoEtsiOtsiKorvaa"));
    rakennaEtsinta(etsinta);
    rakennaKorvaus(korvaus);

    // Makes CheckBox2, so it has to come before the boxes are filled.
    rakennaPiilotetut();
    CheckBox1->setChecked(m_app.EtsiKokoDokumentti);
    CheckBox2->setChecked(m_app.EtsiKokoDokumentti);
    if (!m_app.etsiTata.isEmpty()) {
        // The change signal is already connected, so a stored text also enables FindButton; with
        // none it stays disabled until the user types.
        FindText->setText(m_app.etsiTata);
        SearchText->setText(m_app.etsiTata);
    }
    if (!m_app.korvaaTahan.isEmpty()) {
        ReplaceText->setText(m_app.korvaaTahan);
    }
    setWindowTitle(text::t(u"MemoPainikeModule.kmemoPainikeEtsi"));
    FindText->selectAll();
    // Connected after the pages are built: the first addTab() already changes the current page,
    // and sivuVaihtui() would then reach for text fields that don't exist yet.
    connect(TabPanel1, &QTabWidget::currentChanged, this, &FindWindow::sivuVaihtui);

    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).addCommands(this, {{u"FileSulje", &FindWindow::_FileSulje_Action}});
    // Not resizable: the window keeps the size of its menu bar and content, from now on, so that
    // it can be placed by its own size before it shows.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

FindWindow::~FindWindow() = default;

FindWindowPaivakirja::FindWindowPaivakirja(App &app)
    : FindWindow(app, Kohde::Paivakirjat)
{
}

void FindWindow::rakennaEtsinta(QWidget *sivu)
{
    otsikko(sivu, u"StaticText1"_s, u"MemoPainikeModule.kMemoEtsiOtsiEtsittava", sivulla(33, 65, 84, 16));
    FindText = ohjain<QLineEdit>(sivu, u"FindText"_s, sivulla(124, 60, 350, 22));
    CheckBox1 = ohjain<QCheckBox>(sivu, u"CheckBox1"_s, sivulla(33, 94, 299, 20));
    CheckBox1->setText(kaikistaTeksti());
    FindButton = painike(sivu, u"FindButton"_s, u"MemoPainikeModule.kmemoPainikeEtsi", sivulla(394, 131, 80, 20));
    FindButton->setDefault(true);
    FindButton->setEnabled(false);
    auto *peru = painike(sivu, u"CancelFind"_s, u"MemoPainikeModule.kMemoPainikeKumoa", sivulla(33, 131, 78, 20));
    auto *seuraava = painike(sivu, u"PB_etsiSeuraava"_s, u"MemoPainikeModule.kMemoMenuEtsiSeuraava", sivulla(269, 131, 111, 20));
    setTabOrder(FindText, CheckBox1);
    setTabOrder(CheckBox1, FindButton);
    setTabOrder(FindButton, peru);
    setTabOrder(peru, seuraava);

    connect(FindText, &QLineEdit::textChanged, this, [this](const QString &teksti) {
        FindButton->setEnabled(!teksti.isEmpty());
    });
    connect(CheckBox1, &QCheckBox::toggled, this, &FindWindow::asetaKokoDokumentti);
    connect(FindButton, &QPushButton::clicked, this, [this] {
        etsi(FindText->text(), CheckBox1->isChecked());
    });
    connect(peru, &QPushButton::clicked, this, &QWidget::close);
    // Repeats the last search with the stored texts, as the memo window's Find Next does. The
    // diary's days were searched by Find and listed: Find Next goes on in the day the user opened
    // from that list, from its start while no hit is selected, rather than searching the days
    // again and emptying it.
    connect(seuraava, &QPushButton::clicked, this, [this] {
        const bool paivakirjat = m_kohde == Kohde::Paivakirjat;
        jokaiseen([this, paivakirjat](auto &m) {
            const int alku = paivakirjat && m.valinnanPituus() == 0 ? 0 : m.valinnanLoppu();
            // The texts come from App and not from FindText, so an edit in the field alone doesn't
            // change what is sought.
            return m.FindNext(m_app.etsiTata, m_app.korvaaTahan, !paivakirjat && m_app.EtsiKokoDokumentti, alku, false);
        });
    });
}

void FindWindow::rakennaKorvaus(QWidget *sivu)
{
    otsikko(sivu, u"StaticText2"_s, u"MemoPainikeModule.kMemoEtsiOtsiEtsittava", sivulla(33, 65, 84, 16));
    otsikko(sivu, u"StaticText3"_s, u"MemoPainikeModule.kMemoEtsiOtsiKorvaava", sivulla(33, 90, 84, 16));
    SearchText = ohjain<QLineEdit>(sivu, u"SearchText"_s, sivulla(124, 60, 350, 22));
    ReplaceText = ohjain<QLineEdit>(sivu, u"ReplaceText"_s, sivulla(124, 87, 350, 22));
    auto *peru = painike(sivu, u"CancelReplace"_s, u"MemoPainikeModule.kMemoPainikeKumoa", sivulla(33, 131, 78, 20));
    auto *kaikki = painike(sivu, u"ReplaAll"_s, u"MemoPainikeModule.kMemoEtsiKorvaaKaikki", sivulla(124, 131, 92, 20));
    PB_korvaaJaEtsiUudelleen = painike(sivu, u"PB_korvaaJaEtsiUudelleen"_s, u"MemoPainikeModule.kMemoMenuKorvaaEtsiSeuraava", sivulla(228, 131, 153, 20));
    // Waits for etsi() to find a selection in some open window; no code here disables it again
    // afterwards.
    PB_korvaaJaEtsiUudelleen->setEnabled(false);
    auto *etsiNappi = painike(sivu, u"PB_Etsi"_s, u"MemoPainikeModule.kmemoPainikeEtsi", sivulla(394, 131, 80, 20));
    setTabOrder(SearchText, ReplaceText);
    setTabOrder(ReplaceText, peru);
    setTabOrder(peru, etsiNappi);
    setTabOrder(etsiNappi, PB_korvaaJaEtsiUudelleen);
    setTabOrder(PB_korvaaJaEtsiUudelleen, kaikki);

    connect(peru, &QPushButton::clicked, this, &QWidget::close);
    connect(etsiNappi, &QPushButton::clicked, this, [this] {
        // The replace page finds with the choice of searching all turned off, whatever the check
        // boxes say.
        etsi(SearchText->text(), false);
    });
    connect(PB_korvaaJaEtsiUudelleen, &QPushButton::clicked, this, [this] {
        jokaiseen([this](auto &m) {
            return m.Find_korvaajaEtsiUusi(SearchText->text(), ReplaceText->text(), false, true);
        });
    });
    connect(kaikki, &QPushButton::clicked, this, [this] {
        const bool tehty = jokaiseen([this](auto &m) {
            // A text without a hit is no changed text: it is not written again.
            const bool korvattu = m.Find_korvaaKaikki(SearchText->text(), ReplaceText->text(), false, true);
            if (korvattu) {
                m.tekstiaKorvattu();
            }
            return korvattu;
        });
        // True as soon as a window was open, even if no text was changed; with no window of the
        // kind the find window stays up.
        if (tehty) {
            close();
        }
    });
}

void FindWindow::rakennaPiilotetut()
{
    // Above the content area: the user never sees them, but they act as the others do.
    CheckBox2 = new QCheckBox(kaikistaTeksti(), content());
    CheckBox2->setObjectName(u"CheckBox2"_s);
    place(CheckBox2, QRect(-30, -56, 299, 20));
    connect(CheckBox2, &QCheckBox::toggled, this, &FindWindow::asetaKokoDokumentti);
    auto *korvaa = painike(content(), u"ReplaceButton"_s, u"MemoPainikeModule.kMemoEtsiOtsiKorvaa", QRect(350, -56, 170, 20));
    place(korvaa, korvaa->geometry());
    connect(korvaa, &QPushButton::clicked, this, [this] {
        const bool tehty = jokaiseen([this](auto &m) {
            // Takes its texts from the replace page and its choice from the hidden box, which
            // follows CheckBox1.
            return m.Find(SearchText->text(), ReplaceText->text(), CheckBox2->isChecked(), true);
        });
        if (tehty) {
            close();
        }
    });
}

void FindWindow::activated()
{
    // Later activations change nothing; the flag is never cleared.
    avattuKokonaan = true;
}

void FindWindow::naytaSivu(int sivu)
{
    // The rest happens in sivuVaihtui() through currentChanged. Asking for the page already shown
    // emits nothing, so title and texts stay as they are.
    TabPanel1->setCurrentIndex(sivu);
}

// Copies the find text from the page being left to the one being shown, unless it is empty: "abc"
// in FindText replaces "xyz" in SearchText, while an empty FindText leaves "xyz" there.
void FindWindow::sivuVaihtui(int sivu)
{
    if (sivu == etsintaSivu) {
        setWindowTitle(text::t(u"MemoPainikeModule.kmemoPainikeEtsi"));
        if (!SearchText->text().isEmpty()) {
            FindText->setText(SearchText->text());
        }
        FindText->selectAll();
    } else if (sivu == korvausSivu) {
        setWindowTitle(text::t(u"MemoPainikeModule.kMemoEtsiOtsiKorvaa"));
        if (!FindText->text().isEmpty()) {
            SearchText->setText(FindText->text());
            // A stored replacement displaces whatever ReplaceText holds; an empty one leaves it.
            if (!m_app.korvaaTahan.isEmpty()) {
                ReplaceText->setText(m_app.korvaaTahan);
            }
        }
    }
}

// Ticking CheckBox1 calls this with true; that ticks CheckBox2, whose signal calls it once more,
// and the second call finds both boxes set and ends the chain. Before the first activation nothing
// is written back to App.
void FindWindow::asetaKokoDokumentti(bool arvo)
{
    if (avattuKokonaan) {
        // The two boxes show one choice; setting a box to its own value echoes no further.
        CheckBox1->setChecked(arvo);
        CheckBox2->setChecked(arvo);
        m_app.EtsiKokoDokumentti = arvo;
    }
}

QString FindWindow::kaikistaTeksti() const
{
    // The diary's choice searches its days, not the memos.
    return text::t(m_kohde == Kohde::Paivakirjat ? u"FindWindowPaivakirja.kEtsiKaikistaPaivista" : u"MemoPainikeModule.kMemoEtsiEtsiJokaisesta");
}

FindWindow::Kohde FindWindow::kohde() const
{
    return m_kohde;
}

// Compares kohde() and not the class, so a diary find window is not returned for the memos.
FindWindow *FindWindow::avoin(Kohde kohde)
{
    const QList<FindWindow *> ikkunat = platform::Window::openWindowsOf<FindWindow>();
    const auto loytyi = std::ranges::find_if(ikkunat, [kohde](const FindWindow *w) {
        return w->kohde() == kohde;
    });
    return loytyi == ikkunat.end() ? nullptr : *loytyi;
}

// The kind is chosen at run time, yet the operation is compiled for both window classes. Whatever
// a lambda calls has to exist in muistioikkuna and PaivakirjaIkkuna alike, which is why the
// lambdas take auto &.
template<class Toimi>
bool FindWindow::jokaiseen(Toimi toimi)
{
    const auto kaikille = [&toimi](const auto &ikkunat) {
        // The operation's own result is dropped; the return value tells just whether the list held
        // a window. The list holds plain pointers, so an operation must not delete a window still
        // to come.
        for (auto *ikkuna : ikkunat) {
            toimi(*ikkuna);
        }
        return !ikkunat.isEmpty();
    };
    if (m_kohde == Kohde::Paivakirjat) {
        return kaikille(platform::Window::openWindowsOf<PaivakirjaIkkuna>());
    }
    return kaikille(platform::Window::openWindowsOf<muistioikkuna>());
}

// Nothing found leaves the text as it was, without a message.
void FindWindow::etsi(const QString &haettava, bool kaikista)
{
    jokaiseen([&](auto &m) {
        m.Find(haettava, QString(), kaikista, false);
        // A selection after Find counts as a hit, and one window having it is enough to enable the
        // button.
        if (m.valinnanPituus() > 0) {
            PB_korvaaJaEtsiUudelleen->setEnabled(true);
        }
    });
}

bool FindWindow::_FileSulje_Action()
{
    close();
    return true;
}
