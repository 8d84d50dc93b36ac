/*
 * Builds the window for searching memos by field and turns its five texts into a search. The
 * constructor makes the rows before the buttons, then the menu bar, whose height decides the
 * window's own. Texts travel from App::hakutxt into the fields in opened() and back in closed().
 * The search button leads to Hakumetodi(), which gathers files and texts, lets kenttahaku query
 * them and passes hits on by signal; the window shows no results itself.
 */
#include "etsiikkuna.h"

#include "notes/muistioikkuna.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/menubar12.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{
QString ohjaimenNimi(QStringView perus, int indeksi)
{
    return perus + u'_' + QString::number(indeksi);
}

// Indexes into the row arrays and into kenttahaku::Kentat alike. kysely() has the columns
// kategoria, prioriteetti and pelkkateksti at the same 2, 3 and 4, so both orders have to change
// together.
constexpr int kategoriaRivi = 2;
constexpr int prioriteettiRivi = 3;
constexpr int tekstiRivi = 4;
} // namespace

etsiIkkuna::etsiIkkuna(App &app)
    : m_app(app)
{
    setObjectName(u"etsiIkkuna"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"MemoPainikeModule.kMemoPainikeHaku"));
    setDesignSize(QSize(414, 242));
    // Resizable in width only; the limits are the content's, below the menu bar.
    content()->setMinimumSize(414, 242);
    content()->setMaximumSize(32000, 242);
    rakennaRivit();
    rakennaPainikkeet();
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).addCommands(this, {{u"FileSulje", &etsiIkkuna::_FileSulje_Action}});
    // The window is as tall as its menu bar and content, always.
    const int valikonKorkeus = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    // Needs the menu bar made above. Without a menu widget the height is 242; one 22 points high
    // makes it 264.
    setMinimumHeight(valikonKorkeus + 242);
    setMaximumHeight(valikonKorkeus + 242);
}

etsiIkkuna::~etsiIkkuna() = default;

void etsiIkkuna::rakennaRivit()
{
    const QString otsikko = text::t(u"MemoPainikeModule.kMemoHakuMitaEtsitaan");
    // The box is a sibling of the rows, not their parent. Made first, it lies beneath them; made
    // later, it would cover them.
    GroupBox1 = new QGroupBox(otsikko, content());
    GroupBox1->setObjectName(u"GroupBox1"_s);
    GroupBox1->setFont(platform::painting::pixelFont(QString(), 10));
    place(GroupBox1, QRect(20, 12, 370, 169), platform::anchorAll);
    const platform::Anchors venyva = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right;
    const platform::Anchors oikealla = platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right;
    for (int i = 0; i < kenttahaku::kenttia; ++i) {
        // The rows start at 37, 65, 93, 121 and 149; the last field ends at 171, inside the box,
        // whose bottom edge is at 181.
        const int y = 37 + 28 * i;
        otsi[i] = new QLabel(otsikko, content());
        otsi[i]->setObjectName(ohjaimenNimi(u"otsi", i));
        otsi[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        otsi[i]->setFont(platform::painting::pixelFont(QString(), 10));
        place(otsi[i], QRect(24, y + 2, 73, 18));

        hakukentta[i] = new QLineEdit(content());
        hakukentta[i]->setObjectName(ohjaimenNimi(u"hakukentta", i));
        // The caption names its field, which takes typing: it reads as a usable control's text, and
        // assistive technology reads the field by it.
        otsi[i]->setBuddy(hakukentta[i]);
        hakukentta[i]->setFont(platform::painting::smallSystemFont());
        place(hakukentta[i], QRect(103, y, 251, 22), venyva);

        Popup[i] = new QComboBox(content());
        Popup[i]->setObjectName(ohjaimenNimi(u"Popup", i));
        Popup[i]->setFont(platform::painting::pixelFont(QString(), 12));
        // Each row has a popup, which lets one index serve all three arrays, but just the category
        // and priority rows show theirs.
        Popup[i]->setVisible(i == kategoriaRivi || i == prioriteettiRivi);
        place(Popup[i], QRect(363, y + 1, 20, 20), oikealla);
        // A chosen term replaces the whole field.
        connect(Popup[i], &QComboBox::textActivated, this, [this, i](const QString &termi) {
            hakukentta[i]->setText(termi);
        });
        if (i > 0) {
            setTabOrder(hakukentta[i - 1], hakukentta[i]);
        }
    }
}

void etsiIkkuna::rakennaPainikkeet()
{
    const platform::Anchors oikeaAla = platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom;
    painike[0] = new QPushButton(text::t(u"MemoPainikeModule.kMemoPainikeHaku"), content());
    painike[0]->setObjectName(u"painike_0"_s);
    painike[0]->setDefault(true);
    place(painike[0], QRect(323, 195, 69, 20), oikeaAla);
    painike[1] = new QPushButton(text::t(u"MemoPainikeModule.kMemoMenuSulje"), content());
    painike[1]->setObjectName(u"painike_1"_s);
    painike[1]->setShortcut(QKeySequence(Qt::Key_Escape));
    for (QPushButton *p : painike) {
        p->setFont(platform::painting::pixelFont(QString(), 13));
    }
    place(painike[1], QRect(242, 195, 69, 20), oikeaAla);

    ProgressWheel1 = new QProgressBar(content());
    ProgressWheel1->setObjectName(u"ProgressWheel1"_s);
    ProgressWheel1->setRange(0, 0);
    ProgressWheel1->setTextVisible(false);
    ProgressWheel1->hide();
    place(ProgressWheel1, QRect(128, 197, 16, 16));

    connect(painike[0], &QPushButton::clicked, this, [this] {
        ProgressWheel1->show();
        // Hakumetodi() holds up the event loop, so the indicator is painted at once; a mere
        // update() would wait until the search was over and the bar hidden again.
        ProgressWheel1->repaint();
        Hakumetodi();
    });
    connect(painike[1], &QPushButton::clicked, this, &QWidget::close);
}

void etsiIkkuna::asetaOtsikot(const QStringList &otsikot)
{
    for (int i = 0; i < kenttahaku::kenttia && i < otsikot.size(); ++i) {
        otsi[i]->setText(otsikot[i]);
    }
}

void etsiIkkuna::asetaTermit(const QStringList &kategoriat, const QStringList &prioriteetit)
{
    Popup[kategoriaRivi]->clear();
    Popup[kategoriaRivi]->addItems(kategoriat);
    // Adding entries to an empty combo box selects the first one; -1 undoes that. Neither step
    // raises textActivated, so the fields keep their text.
    Popup[kategoriaRivi]->setCurrentIndex(-1);
    Popup[prioriteettiRivi]->clear();
    Popup[prioriteettiRivi]->addItems(prioriteetit);
    Popup[prioriteettiRivi]->setCurrentIndex(-1);
}

bool etsiIkkuna::_FileSulje_Action()
{
    close();
    return true;
}

void etsiIkkuna::opened()
{
    for (int i = 0; i < kenttahaku::kenttia; ++i) {
        if (!m_app.hakutxt[i].isEmpty()) {
            hakukentta[i]->setText(m_app.hakutxt[i]);
        }
    }
    hakukentta[0]->selectAll();
    hakukentta[0]->setFocus();
}

// Empty texts are stored too; otherwise a field the user had cleared would come back filled in the
// next window.
void etsiIkkuna::closed()
{
    for (int i = 0; i < kenttahaku::kenttia; ++i) {
        m_app.hakutxt[i] = hakukentta[i]->text();
    }
}

void etsiIkkuna::Hakumetodi()
{
    QStringList tiedostot;
    const QList<muistioikkuna *> ikkunat = platform::Window::openWindowsOf<muistioikkuna>();
    for (const muistioikkuna *ikkuna : ikkunat) {
        if (!ikkuna->onHakutulosikkuna()) {
            tiedostot << ikkuna->tiedosto();
        }
    }
    kenttahaku::Kentat kentat;
    for (int i = 0; i < kenttahaku::kenttia; ++i) {
        kentat[i] = hakukentta[i]->text();
    }
    // kysely() serves here as a test that some field gives a condition; hae() builds the query
    // again. If the sole text is a date that can't be read, there is none, and the search ends
    // without a message.
    if (!tiedostot.isEmpty() && kenttahaku::kysely(kentat)) {
        if (!kentat[tekstiRivi].isEmpty()) {
            m_app.etsiTata = kentat[tekstiRivi];
        }
        const QList<kenttahaku::Osuma> osumat = kenttahaku::hae(tiedostot, kentat);
        if (osumat.isEmpty()) {
            platform::dialogs::tell({.title = u"MemoPainikeModule.kMemoEtsiYhtaanEiLoydy"}, this);
        } else {
            Q_EMIT osumiaLoytyi(tiedostot, osumat);
        }
    }
    // Reached with hits, without them and when nothing was searched; an early return above would
    // leave the indicator showing.
    ProgressWheel1->hide();
}
