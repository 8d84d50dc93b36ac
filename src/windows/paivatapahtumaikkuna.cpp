#include "paivatapahtumaikkuna.h"

#include "platform/columnshares.h"
#include "platform/fieldfocus.h"
#include "platform/listrows.h"
#include "platform/menus.h"
#include "platform/spelling.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "tapahtumalisays.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/ikkunalaji.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/smartsplitter.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

QPointer<paivatapahtumaikkuna> &jaettu()
{
    static QPointer<paivatapahtumaikkuna> ikkuna;
    return ikkuna;
}

// The windows while which the day's events window stays off the screen.
constexpr std::array<Ikkunalaji, 4> estavatLajit = {Ikkunalaji::EtsiNimiPaiva, Ikkunalaji::vuosikale, Ikkunalaji::merkkipaivat, Ikkunalaji::asetukset};

bool estava(const QWidget *ikkuna)
{
    if (qobject_cast<const tapahtumalisays *>(ikkuna)) {
        return true;
    }
    return std::any_of(estavatLajit.begin(), estavatLajit.end(), [ikkuna](Ikkunalaji laji) {
        return onLajia(ikkuna, laji);
    });
}

void tarkista(App &app, const QWidget *sulkeutuva, bool vainNakyvat)
{
    bool paivaIkkuna = false;
    bool estaa = false;
    const auto ikkunat = platform::Window::openWindows();
    for (const platform::Window *ikkuna : ikkunat) {
        if (qobject_cast<const paivatapahtumaikkuna *>(ikkuna) && (!vainNakyvat || ikkuna->isVisible())) {
            paivaIkkuna = true;
        }
        if (vainNakyvat && ikkuna == sulkeutuva) {
            continue;
        }
        if (estava(ikkuna)) {
            estaa = true;
            if (paivaIkkuna) {
                break;
            }
        }
    }
    if (paivaIkkuna && estaa) {
        app.avaaPaivaTapahtumaIkkuna = true;
        if (paivatapahtumaikkuna *ikkuna = paivatapahtumaikkuna::avoin()) {
            ikkuna->hide();
        }
    } else if (!paivaIkkuna && !estaa && app.avaaPaivaTapahtumaIkkuna) {
        app.avaaPaivaTapahtumaIkkuna = false;
        paivatapahtumaikkuna::instanssi(app)->show();
    }
}

} // namespace

void tarkistaIkkunaTilanne(App &app)
{
    tarkista(app, nullptr, false);
}

void tarkistaIkkunaTilanne(App &app, const QWidget *sulkeutuva)
{
    tarkista(app, sulkeutuva, true);
}

// The shared instance ----------------------------------------------------------------------------

paivatapahtumaikkuna *paivatapahtumaikkuna::instanssi(App &app)
{
    if (!jaettu()) {
        jaettu() = new paivatapahtumaikkuna(app);
        jaettu()->show();
    }
    return jaettu();
}

paivatapahtumaikkuna *paivatapahtumaikkuna::avoin()
{
    return jaettu();
}

void paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(App &app, const QString &paivaTeksti)
{
    tayta(app, paivaTeksti, true);
}

void paivatapahtumaikkuna::tayta(App &app, const QString &paivaTeksti, bool nayta)
{
    const std::optional<store::PaivaTapahtumaIkkunanSisalto> sisalto = store::paivaTapahtumaIkkunanTaytto(app, paivaTeksti);
    if (!sisalto) {
        return;
    }
    paivatapahtumaikkuna *ikkuna = nullptr;
    if (sisalto->naytetaan) {
        ikkuna = nayta ? instanssi(app) : avoin();
        if (!ikkuna) {
            return;
        }
        if (sisalto->korvaaRivit) {
            ikkuna->ListBox1->clear();
        }
        ikkuna->EditField1->clear();
        ikkuna->tapahtumakuvauskentta->clear();
        ikkuna->EditField1->setPlainText(sisalto->teksti);
        if (sisalto->korvaaRivit) {
            for (const QStringList &solut : sisalto->rivit) {
                auto *rivi = new QTreeWidgetItem(ikkuna->ListBox1);
                for (int i = 0; i < 6 && i < solut.size(); ++i) {
                    rivi->setText(i, solut.at(i));
                }
                rivi->setData(0, solu6, solut.value(6));
                rivi->setData(0, solu7, solut.size() > 7 ? QVariant(solut.at(7)) : QVariant());
            }
        }
        ikkuna->asetaKoot(sisalto->tekstiMerkki, sisalto->tapahtumaMerkki);
        if (nayta) {
            ikkuna->show();
        }
    } else {
        // Nothing in the store and nothing for the day: only an open window collapses.
        ikkuna = avoin();
        if (!ikkuna) {
            return;
        }
        ikkuna->asetaKoot(false, false);
    }
    ikkuna->setWindowTitle(sisalto->otsikko);
    ikkuna->kysyttyPaiva = sisalto->kysyttyPaiva;
}

void paivatapahtumaikkuna::paivita()
{
    if (!kysyttyPaiva.isEmpty()) {
        // Off the screen while a day entry or another blocking window is open, it stays off it:
        // shown, it would come back over the window the user works in and take its activation.
        tayta(m_app, kysyttyPaiva, isVisible());
    }
}

// Building --------------------------------------------------------------------------------------

paivatapahtumaikkuna::paivatapahtumaikkuna(App &app)
    : m_app(app)
{
    connect(&m_app.tapahtumavarasto, &store::Tapahtumavarasto::muuttui, this, &paivatapahtumaikkuna::paivita);
    setWindowTitle(text::t(u"globaalitTermit.Paivan_tapahtumat"));
    // Close and minimise buttons, no zoom.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    platform::MenuHandlers &kasittelijat = valikot.handlers(this);
    // Closes the window and leaves the command unhandled; nothing else takes it.
    kasittelijat.add(u"FileSulje"_s, [this] {
        close();
        return false;
    });
    kasittelijat.setEnableMenuItems([this] {
        EnableMenuItems();
    });

    setDesignSize(QSize(460, 228));
    content()->setMinimumSize(460, 30);
    setMinimumWidth(460);
    setMaximumSize(32000, 32000);
    rakennaOhjaimet();
}

paivatapahtumaikkuna::~paivatapahtumaikkuna() = default;

const QString &paivatapahtumaikkuna::naytettyPaiva() const
{
    return kysyttyPaiva;
}

void paivatapahtumaikkuna::rakennaOhjaimet()
{
    rakennaLista();
    rakennaKentat();
    liitaValikot();
}

// The list of the day's timed events: time, event and duration shown, three columns hidden.
void paivatapahtumaikkuna::rakennaLista()
{
    ListBox1 = new QTreeWidget(content());
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setColumnCount(6);
    ListBox1->setHeaderLabels(
        {text::t(u"globaalitTermit.Aika"), text::t(u"globaalitTermit.Tapahtuma"), QString(), QString(), QString(), text::t(u"globaalitTermit.Kesto")});
    ListBox1->setRootIsDecorated(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setDragDropMode(QAbstractItemView::NoDragDrop);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->header()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1->header()->setStretchLastSection(false);
    ListBox1->header()->setSectionsMovable(false);
    ListBox1->setFont(ikkunafontit::jarjestelma(10));
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    place(ListBox1, QRect(10, 102, 279, 80), platform::anchorTopLeft);
    // Time, event and duration share the inner width the bar beside and the scroll bar leave.
    new platform::ColumnShares(ListBox1, u"1*,4*,0,0,0,1*"_s);
    connect(ListBox1, &QTreeWidget::itemSelectionChanged, this, &paivatapahtumaikkuna::ListBox1_Change);
    platform::tabStopOnlyWithRows(ListBox1);
}

// The day text field, the close button and its label, the description field and the splitter.
void paivatapahtumaikkuna::rakennaKentat()
{
    EditField1 = new QPlainTextEdit(content());
    platform::spelling::enable(EditField1);
    EditField1->setObjectName(u"EditField1"_s);
    // The day's notes as the stores hold them; nothing reads them back, so neither field takes
    // typing (the day entry window edits them).
    EditField1->setReadOnly(true);
    EditField1->setFont(ikkunafontit::jarjestelma(10));
    platform::tabMovesFocus(EditField1);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EditField1->setContextMenuPolicy(Qt::CustomContextMenu);
    place(EditField1, QRect(10, 10, 439, 80), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Top);

    PushButton1 = new QPushButton(text::t(u"globaalitTermit.Sulje"), content());
    PushButton1->setObjectName(u"PushButton1"_s);
    PushButton1->setFont(ikkunafontit::jarjestelma(13));
    PushButton1->setAutoDefault(false);
    place(PushButton1, QRect(369, 198, 72, 20), platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom);
    PushButton1->hide();
    connect(PushButton1, &QPushButton::clicked, this, [] {
        if (paivatapahtumaikkuna *ikkuna = avoin()) {
            ikkuna->close();
        }
    });

    StaticText1 = new QLabel(text::t(u"globaalitTermit.Paiva_12"), content());
    StaticText1->setObjectName(u"StaticText1"_s);
    StaticText1->setFont(ikkunafontit::jarjestelma(12));
    place(StaticText1, QRect(20, 199, 125, 20), platform::anchorTopLeft);
    StaticText1->hide();

    tapahtumakuvauskentta = new QPlainTextEdit(content());
    platform::spelling::enable(tapahtumakuvauskentta);
    tapahtumakuvauskentta->setObjectName(u"tapahtumakuvauskentta"_s);
    tapahtumakuvauskentta->setReadOnly(true);
    tapahtumakuvauskentta->setFont(ikkunafontit::pieniJarjestelma());
    platform::tabMovesFocus(tapahtumakuvauskentta);
    tapahtumakuvauskentta->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    place(tapahtumakuvauskentta, QRect(299, 102, 150, 80), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Top);

    Jakaja = new SmartSplitter(content());
    Jakaja->setObjectName(u"Jakaja"_s);
    Jakaja->StopAtMinOffset = true;
    place(Jakaja, QRect(287, 102, 12, 80), platform::anchorTopLeft);
}

// The tab order and the contextual menus of the list and the day text field.
void paivatapahtumaikkuna::liitaValikot()
{
    setTabOrder(EditField1, ListBox1);
    setTabOrder(ListBox1, tapahtumakuvauskentta);

    const auto valikko = [this](QWidget *ohjain, int sivu) {
        connect(ohjain, &QWidget::customContextMenuRequested, this, [this, ohjain, sivu](const QPoint &paikka) {
            QMenu menu(this);
            platform::addCommand(menu, u"MuokkaaPaivittaistapahtumia"_s, text::t(u"globaalitTermit.Muokkaa_paivittaistapaht"));
            const QPoint globaali = ohjain == ListBox1 ? ListBox1->viewport()->mapToGlobal(paikka) : ohjain->mapToGlobal(paikka);
            if (const QAction *valinta = menu.exec(globaali)) {
                muokkaa(valinta->data().toString(), sivu);
            }
        });
    };
    valikko(ListBox1, 1);
    valikko(EditField1, 0);
}

// Events ----------------------------------------------------------------------------------------

void paivatapahtumaikkuna::opened()
{
    if (m_app.tapaikkutop > 0) {
        setGeometry(QRect(QPoint(int(m_app.tapaikkuleft), int(m_app.tapaikkutop)), geometry().size()));
    } else {
        keskitaIkkuna(this);
    }
    Jakaja->setMinLimitOffset(230);
    Jakaja->setHandleType(3);
    Jakaja->handleCount = 1;
    Jakaja->handleLarge = true;
    Jakaja->update();
    m_paikallaan = true;
}

void paivatapahtumaikkuna::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
}

void paivatapahtumaikkuna::resized()
{
    // A hidden bar would bring its hidden controls back.
    if (Jakaja && !Jakaja->isHidden()) {
        Jakaja->behave();
    }
}

void paivatapahtumaikkuna::closed()
{
    // The next use of the shared instance makes a new window, also before this one is deleted.
    kysyttyPaiva.clear();
    if (jaettu() == this) {
        jaettu().clear();
    }
}

void paivatapahtumaikkuna::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    // The platform's first placement comes before the window has taken its remembered place.
    if (!m_paikallaan) {
        return;
    }
    m_app.tapaikkutop = normalGeometry().top();
    m_app.tapaikkuleft = normalGeometry().left();
}

void paivatapahtumaikkuna::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setVisible(MenuBar12::kalenteriIkkunoidenNaytettavat(), true);
    valikot.setVisible(MenuBar12::kalenteriIkkunoidenPiilotettavat(), false);
    valikot.setEnabled({u"ArkistoUusi"_s}, false);
}

// Content ---------------------------------------------------------------------------------------

void paivatapahtumaikkuna::asetaSisaltoKorkeus(int korkeus)
{
    const int kromi = std::max(0, height() - content()->height());
    content()->setMinimumHeight(korkeus);
    content()->setMaximumHeight(korkeus);
    setMinimumHeight(korkeus + kromi);
    setMaximumHeight(korkeus + kromi);
    resize(width(), korkeus + kromi);
}

void paivatapahtumaikkuna::asetaKoot(bool tekstia, bool tapahtumia)
{
    // A day with nothing shows its empty list, not a bare title bar.
    const bool lista = tapahtumia || !tekstia;
    if (!tekstia && !tapahtumia) {
        ListBox1->clear();
        tapahtumakuvauskentta->clear();
    }
    EditField1->setVisible(tekstia);
    tapahtumakuvauskentta->setVisible(lista);
    Jakaja->setVisible(lista);
    ListBox1->setVisible(lista);
    update();

    const auto siirra = [this](QWidget *ohjain, int yla, int korkeus) {
        moveControl(ohjain, QRect(ohjain->x(), yla, ohjain->width(), korkeus));
    };
    const auto ylos = [this](QWidget *ohjain, int yla) {
        moveControl(ohjain, QRect(ohjain->x(), yla, ohjain->width(), ohjain->height()));
    };
    if (tekstia && tapahtumia) {
        siirra(EditField1, 10, 80);
        siirra(ListBox1, 102, 120);
        siirra(tapahtumakuvauskentta, 102, 120);
        siirra(Jakaja, 102, 120);
        asetaSisaltoKorkeus(EditField1->height() + ListBox1->height() + 34);
    } else if (tekstia) {
        siirra(EditField1, 10, 80);
        ylos(ListBox1, EditField1->height() + 60);
        ylos(tapahtumakuvauskentta, EditField1->height() + 52);
        asetaSisaltoKorkeus(EditField1->height() + 22);
    } else {
        siirra(ListBox1, 10, 120);
        siirra(tapahtumakuvauskentta, 10, 120);
        siirra(Jakaja, 10, 120);
        asetaSisaltoKorkeus(ListBox1->height() + 22);
        if (!tapahtumia) {
            setWindowTitle(text::t(u"globaalitTermit.Ei_tapahtumia"));
        }
    }
    update();
}

QString paivatapahtumaikkuna::erikoismerkitReturneiksi(const QString &teksti)
{
    QString tulos = teksti;
    tulos.replace(u"\\n"_s, u"\n"_s, Qt::CaseInsensitive);
    return tulos;
}

void paivatapahtumaikkuna::ListBox1_Change()
{
    const QList<QTreeWidgetItem *> valitut = ListBox1->selectedItems();
    if (valitut.isEmpty()) {
        tapahtumakuvauskentta->clear();
        return;
    }
    tapahtumakuvauskentta->setPlainText(erikoismerkitReturneiksi(valitut.first()->data(0, solu7).toString()));
}

void paivatapahtumaikkuna::muokkaa(const QString &valinta, int sivu)
{
    if (valinta != text::t(u"globaalitTermit.Muokkaa_paivittaistapaht")) {
        return;
    }
    Q_EMIT paivaTapahtumanKorjausPyydetty(kysyttyPaiva);
    if (tapahtumalisays *lisays = tapahtumalisays::avoin()) {
        lisays->PagePanel1->setCurrentIndex(sivu);
    }
}

void paivatapahtumaikkuna::ListBox1_ContextualMenuAction(const QString &valinta)
{
    muokkaa(valinta, 1);
}

void paivatapahtumaikkuna::EditField1_ContextualMenuAction(const QString &valinta)
{
    muokkaa(valinta, 0);
}

#include "moc_paivatapahtumaikkuna.cpp"
