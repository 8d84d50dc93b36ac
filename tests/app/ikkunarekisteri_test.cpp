// The windows that the program's registry makes, walked through as a user meets them: every menu
// item, title, toolbar button and context-menu entry.

#include "app/kalenterituonnit.h"
#include "app/muistutus.h"
#include "app/ohjelma.h"
#include "canvases/paivakalentericanvas.h"
#include "canvases/paivatapahtumacanvas.h"
#include "canvases/siirratapahtumaikkuna.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "canvases/syotauusiinfo.h"
#include "common/displaywatch.h"
#include "common/fifo.h"
#include "common/finnishkeys.h"
#include "common/foreignwords.h"
#include "common/heldkey.h"
#include "common/menusinsight.h"
#include "common/opennotices.h"
#include "common/printers.h"
#include "common/screenarea.h"
#include "common/tekstiensovitus.h"
#include "common/testhome.h"
#include "common/wait.h"
#include "notes/etsiikkuna.h"
#include "notes/findwindow.h"
#include "notes/muistiohaku.h"
#include "notes/muistioikkuna.h"
#include "notes/muistionaikavalintaikkuna.h"
#include "notes/muistiotietokanta.h"
#include "notes/paivakirjaikkuna.h"
#include "notes/paivakirjatietokanta.h"
#include "notes/todowindow.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/invisiblecharacters.h"
#include "platform/printing.h"
#include "platform/spelling.h"
#include "platform/textfile.h"
#include "platform/toolbar.h"
#include "platform/tray.h"
#include "prefs/preferences.h"
#include "printing/windowrvakalenterisivuntulostus.h"
#include "printing/windowrvakuukaudenviikkokalenteriaukeamat.h"
#include "printing/windowrvakuukaudenviikkokalenteriaukeamatpalstajako.h"
#include "settings/asetukset.h"
#include "state/ajastuskaynnistysluokka.h"
#include "state/codecs.h"
#include "state/tehtavalista.h"
#include "store/kalenterialarmluokka.h"
#include "store/tapahtumavarasto.h"
#include "text/catalog.h"
#include "text/catalog_p.h"
#include "tools/aikalaskuriikkuna.h"
#include "tools/ajanesitysikkuna.h"
#include "tools/isotnumerotikkuna.h"
#include "tools/isotnumerotikkunaaikaseurannalle.h"
#include "tools/ohjelmaavaukset.h"
#include "tools/paivastapaivaanikkuna.h"
#include "tools/sarjaajastinikkuna.h"
#include "tools/windowajanseuranta.h"
#include "tools/windowohjelmienajastuskaynnistys.h"
#include "ui/menubar12.h"
#include "windows/debugloki.h"
#include "windows/etsinimipaiva.h"
#include "windows/etsipaivittaistapahtumaikkuna.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/lisasaatoikkuna.h"
#include "windows/merkkipaivat.h"
#include "windows/paivatapahtumaikkuna.h"
#include "windows/paivittaismonistus.h"
#include "windows/paivyrikalenteriikkuna.h"
#include "windows/tapahtumalisays.h"
#include "windows/varoitus.h"
#include "windows/varoitus2.h"
#include "windows/vertaapaivittaistapahtumia.h"
#include "windows/viikkotekstit.h"
#include "windows/vuosikale.h"
#include "windows/vuosikalenteri2.h"
#include "windows/windowetusivunkuva.h"
#include "windows/windowtavoiteseuranta.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace myohemmat
{
// Windows of later parts of the program, registered by the tests that need them.
class ToDoWindow : public platform::Window
{
    Q_OBJECT
};
class aikalaskuriikkuna : public platform::Window
{
    Q_OBJECT
};
class muistioikkuna : public platform::Window
{
    Q_OBJECT
};
class merkkipaivat : public platform::Window
{
    Q_OBJECT
};
class PaivastaPaivaanIkkuna : public platform::Window
{
    Q_OBJECT
};
class WindowRVAkalenterisivuntulostus : public platform::Window
{
    Q_OBJECT
};
} // namespace myohemmat

namespace
{

// Every text the catalog gives: the texts of its keys and the items of its list texts.
const QSet<QString> &katalogintekstit()
{
    static const QSet<QString> tekstit = [] {
        QSet<QString> kaikki;
        for (const text::CatalogEntry &e : text::catalogEntries()) {
            kaikki.insert(text::t(e.key));
        }
        for (const text::ListText &l : text::listTexts()) {
            const QStringList osat = text::list(l.key);
            for (const QString &osa : osat) {
                kaikki.insert(osa);
            }
        }
        return kaikki;
    }();
    return tekstit;
}

// A text from the catalog, or one that begins with a catalog text and a blank and goes on with a
// value (a date, a week's dates, a year): "Päivittäismerkinnät 22.12.2026", "Joulukuu 2026".
bool katalogista(const QString &teksti)
{
    if (katalogintekstit().contains(teksti)) {
        return true;
    }
    for (qsizetype i = teksti.indexOf(u' '); i > 0; i = teksti.indexOf(u' ', i + 1)) {
        if (katalogintekstit().contains(teksti.left(i))) {
            return true;
        }
    }
    return false;
}

// A menu item's text as the catalog gives it.
QString kohdanTeksti(const QAction *kohta)
{
    return shownMenuText(kohta->text());
}

// The visible items of a menu and its submenus whose texts do not come from the catalog.
void vieraatKohdat(const QMenu *valikko, QStringList &vieraat)
{
    const MenuBar12 &palkki = MenuBar12::shared();
    const auto kohdat = valikko->actions();
    for (const QAction *kohta : kohdat) {
        if (!kohta->isVisible() || kohta->isSeparator()) {
            continue;
        }
        if (kohta->menu()) {
            vieraatKohdat(kohta->menu(), vieraat);
        }
        const QString nimi = palkki.nameOf(kohta);
        // The system's font families and the point sizes are data, not texts.
        if (nimi == u"FontFontName" || nimi == u"FontSize") {
            continue;
        }
        const QString teksti = kohdanTeksti(kohta);
        if (teksti.contains(u"[*]"_s) || !katalogista(teksti)) {
            vieraat << valikko->title() + u" > "_s + teksti;
        }
    }
}

void aktivoi(QWidget *ikkuna)
{
    ikkuna->show();
    ikkuna->raise();
    ikkuna->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(ikkuna)) << ikkuna->metaObject()->className();
}

// The menus as they open in front of the window: the enabling pass, then the Window menu's list.
QStringList vieraatValikoissa(QWidget *ikkuna)
{
    aktivoi(ikkuna);
    MenuBar12 &palkki = MenuBar12::shared();
    palkki.enableMenuItems(ikkuna);
    Q_EMIT palkki.menu(u"WindowMenu"_s)->aboutToShow();
    QStringList vieraat;
    const auto valikot = palkki.menus();
    for (const QMenu *valikko : valikot) {
        if (!katalogista(shownMenuText(valikko->title()))) {
            vieraat << valikko->title();
        }
        vieraatKohdat(valikko, vieraat);
    }
    return vieraat;
}

// The running program with its start window, the week window, the day entry and the day's events.
class Ikkunarekisteri : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::dialogs::setHandler([](const platform::dialogs::Message &) {
            return platform::dialogs::Button::Action;
        });
        Ohjelma::Palvelut palvelut = Ohjelma::oletuspalvelut();
        palvelut.ilmoituspalvelu = u"fi.norrvik.OrveliaTest.NoNotifications"_s;
        ohjelma = std::make_unique<Ohjelma>(palvelut);
        ohjelma->Event_Open();
    }

    void TearDown() override
    {
        ohjelma.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::dialogs::setHandler({});
        platform::dialogs::setUnanswered(false);
    }

    App &app()
    {
        return ohjelma->app();
    }

    PaivyriKalenteriIkkuna *paivyri()
    {
        return platform::Window::frontmostOf<PaivyriKalenteriIkkuna>();
    }

    IsoKalenteriIkkuna *viikkoikkuna()
    {
        if (!platform::Window::frontmostOf<IsoKalenteriIkkuna>()) {
            ohjelma->IkkunatViikko_Action();
        }
        return platform::Window::frontmostOf<IsoKalenteriIkkuna>();
    }

    // Asked for by the start window's calendars.
    tapahtumalisays *paivanMerkinnat()
    {
        PaivyriKalenteriIkkuna *ikkuna = paivyri();
        EXPECT_NE(ikkuna, nullptr);
        if (ikkuna) {
            Q_EMIT ikkuna->paivaTapahtumanLisaysPyydetty(u"22.12.2026"_s, 1);
        }
        return tapahtumalisays::avoin();
    }

    paivatapahtumaikkuna *paivanTapahtumat()
    {
        EXPECT_TRUE(app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20261222¶Jouluvalmistelut¶"_s));
        paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app(), u"22.12.2026"_s);
        return paivatapahtumaikkuna::avoin();
    }

    template<class T>
    void rekisteroi(Ikkunalaji laji)
    {
        ohjelma->asetaIkkunatehdas(laji, [] {
            return new T;
        });
    }

    // Every window, as avaaKaikkiIkkunat() opens them, over a new memo store and no diary.
    void avaaKaikkiIkkunatTuoreinVarastoin(QList<QPointer<QWidget>> &ikkunat)
    {
        ASSERT_TRUE(viikkoikkuna() && paivanMerkinnat() && paivanTapahtumat());
        ASSERT_EQ(Muistiotietokanta::luo(Muistiotietokanta::oletusTiedosto()), Muistiotietokanta::Luonti::Luotu);
        QFile::remove(Paivakirjatietokanta::oletusTiedosto());
        ikkunat = avaaKaikkiIkkunat();
    }

    // Opens every window that a menu command opens, besides the start window, the week window,
    // the day entry and the day's events, and gives every shown window with a bar of its own in
    // the order of their classes and titles.
    QList<QPointer<QWidget>> avaaKaikkiIkkunat()
    {
        MenuBar12 &palkki = MenuBar12::shared();
        // Every window that a menu command opens.
        for (const char16_t *komento : {u"ArkistoTulostaKalenteriSivuja",
                 u"ArkistoTulostakuukausikalenteriVA42PA5",
                 u"ArkistoTulostakuukaudenviikkokalenteriaukeamat",
                 u"ArkistoglobaalitTulostaVizudazaVirovavU5viikkosivutPaivatVierekkain",
                 u"IkkunatEtsiNimiPaiva",
                 u"IkkunatEtsiPaivittaisTapahtuma",
                 u"IkkunaEtsiviikonpaiva",
                 u"MuokkausHaeliputuspaivalista",
                 u"MuokkausAvaaPaivastaPaivaan",
                 u"MuokkausVertaaPaivittaisia",
                 u"MuokkausAsetukset",
                 u"Ikkunatvuosi",
                 u"Ikkunatmerkkipaivat",
                 u"IkkunaTehtavalista",
                 u"IkkunaKello",
                 u"SiirrySarjaajastin",
                 u"IkkunaSeinakalenteri",
                 u"IkkunaKuvallinenkuukausikalenteri",
                 u"IkkunatOVmemo",
                 u"IkkunatMenuClock",
                 u"IkkunatSalasanageneraattori",
                 u"SiirryPaivakirja",
                 u"SiirryKuluvanAjanSeuranta",
                 u"OhjelmanAjastusKaynnistys",
                 u"SiirryTavoiteseuranta"}) {
            palkki.dispatch(QString::fromUtf16(komento), 0, paivyri());
        }
        if (auto *muistio = platform::Window::frontmostOf<muistioikkuna>()) {
            palkki.dispatch(u"FindFind"_s, 0, muistio);
        }
        if (auto *paivakirja = platform::Window::frontmostOf<PaivakirjaIkkuna>()) {
            palkki.dispatch(u"FindFind"_s, 0, paivakirja);
        }
        QCoreApplication::processEvents();
        QList<QPointer<QWidget>> ikkunat;
        const auto paaikkunat = QApplication::topLevelWidgets();
        for (QWidget *ikkuna : paaikkunat) {
            // The clock has no bar of its own: its items reach it as shortcuts.
            if (ikkuna->isVisible() && (qobject_cast<platform::Window *>(ikkuna) || ikkuna->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))) {
                ikkunat << ikkuna;
            }
        }
        // A window without an enabling step of its own shows the items as the window before it left
        // them: the same order every time.
        std::sort(ikkunat.begin(), ikkunat.end(), [](const QPointer<QWidget> &a, const QPointer<QWidget> &b) {
            return std::pair(QString::fromLatin1(a->metaObject()->className()), a->windowTitle())
                < std::pair(QString::fromLatin1(b->metaObject()->className()), b->windowTitle());
        });
        return ikkunat;
    }

    std::unique_ptr<Ohjelma> ohjelma;
};

// A context-menu entry or toolbar button that opens a window of another part of the program, by
// the application command that opens that window.
struct Ikkunakohta {
    QString teksti;
    QString komento;
};

QList<Ikkunakohta> kontekstivalikonIkkunakohdat()
{
    return {
        {text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaaMerkkipaivat"), u"Ikkunatmerkkipaivat"_s},
        {text::t(u"globaalitTermit.g_paivastaPaivaa_menuTermi"), u"MuokkausAvaaPaivastaPaivaan"_s},
        {text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaaTehtavaLista"), u"IkkunaTehtavalista"_s},
        {text::t(u"globaalitTermit.Tulosta_kalenterisivuja"), u"ArkistoTulostaKalenteriSivuja"_s},
    };
}

const QList<Ikkunakohta> tyokalupalkinIkkunakohdat = {
    {u"tehtavalista"_s, u"IkkunaTehtavalista"_s},
    {u"zidoziv"_s, u"IkkunaKello"_s},
    {u"MuistionToolbar"_s, u"IkkunatOVmemo"_s},
    {u"vaihdaviikkokaleen"_s, u"IkkunatViikko"_s},
    {u"vaihdapaivyriin"_s, u"IkkunatYksi"_s},
};

bool sovellusVastaa(const QString &komento)
{
    return MenuBar12::shared().applicationHandlers().handles(komento);
}

// The entries of a context menu that open a window the program lacks yet are enabled.
QStringList elottomatKohdat(const QMenu &valikko)
{
    QStringList elottomat;
    const auto kohdat = valikko.actions();
    for (const QAction *kohta : kohdat) {
        for (const Ikkunakohta &ikkuna : kontekstivalikonIkkunakohdat()) {
            if (kohdanTeksti(kohta) == ikkuna.teksti && kohta->isEnabled() != sovellusVastaa(ikkuna.komento)) {
                elottomat << ikkuna.teksti;
            }
        }
    }
    return elottomat;
}

// A toolbar's buttons that open another window are enabled exactly when that window exists.
QStringList elottomatPainikkeet(const QWidget *ikkuna)
{
    QStringList elottomat;
    const platform::Toolbar *palkki = platform::Toolbar::of(ikkuna);
    EXPECT_NE(palkki, nullptr);
    if (!palkki) {
        return elottomat;
    }
    for (const Ikkunakohta &painike : tyokalupalkinIkkunakohdat) {
        if (const QAction *toiminto = palkki->itemAction(painike.teksti); toiminto && toiminto->isEnabled() != sovellusVastaa(painike.komento)) {
            elottomat << painike.teksti;
        }
    }
    return elottomat;
}

// The week window's header of its third day, found by name.
PaivaKalenteriCanvas *paivanOtsake(const IsoKalenteriIkkuna *w)
{
    return w->findChild<PaivaKalenteriCanvas *>(u"Nimipaivatiedot2"_s);
}

// The context menus of the week window: the day header, the month page and an hour grid.
QStringList elottomatKontekstivalikoissa(IsoKalenteriIkkuna *w)
{
    QStringList elottomat;
    {
        QMenu valikko;
        paivanOtsake(w)->ConstructContextualMenu(valikko);
        EXPECT_FALSE(valikko.actions().isEmpty());
        elottomat << elottomatKohdat(valikko);
    }
    {
        QMenu valikko;
        EXPECT_TRUE(w->findChild<PaivaTapahtumaCanvas *>(u"tapahtumaKangas2"_s)->Event_ConstructContextualMenu(valikko, 20, 20));
        elottomat << elottomatKohdat(valikko);
    }
    {
        w->findChild<QStackedWidget *>(u"PagePanel1"_s)->setCurrentIndex(1);
        QMenu valikko;
        SkaalautuvaKalenteriCanvas *kk = w->findChild<SkaalautuvaKalenteriCanvas *>(u"IsoKuukausiKangas"_s);
        EXPECT_TRUE(kk->Event_ConstructContextualMenu(valikko, kk->width() / 2, kk->height() / 2));
        elottomat << elottomatKohdat(valikko);
        w->findChild<QStackedWidget *>(u"PagePanel1"_s)->setCurrentIndex(0);
    }
    return elottomat;
}

} // namespace

// Every menu item that a window shows has its text from the catalog: no English item of the other
// platform's standard menus, no Qt placeholder in the Window menu's list of windows.
TEST_F(Ikkunarekisteri, EveryMenuOfEveryWindowSpeaksFromTheCatalog)
{
    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    tapahtumalisays *merkinnat = paivanMerkinnat();
    paivatapahtumaikkuna *tapahtumat = paivanTapahtumat();
    ASSERT_TRUE(paivyri() && viikko && merkinnat && tapahtumat);
    // A modified day entry lists its title with Qt's placeholder resolved.
    merkinnat->setWindowModified(true);

    EXPECT_EQ(vieraatValikoissa(paivyri()), QStringList());
    EXPECT_EQ(vieraatValikoissa(viikko), QStringList());
    viikko->findChild<QStackedWidget *>(u"PagePanel1"_s)->setCurrentIndex(1);
    EXPECT_EQ(vieraatValikoissa(viikko), QStringList()) << "the month page";
    viikko->findChild<QStackedWidget *>(u"PagePanel1"_s)->setCurrentIndex(0);
    EXPECT_EQ(vieraatValikoissa(merkinnat), QStringList());
    EXPECT_EQ(vieraatValikoissa(tapahtumat), QStringList());
    merkinnat->setWindowModified(false);
}

// Every window and dialog shows a title of its own from the catalog, and none shows Qt's "[*]".
TEST_F(Ikkunarekisteri, EveryWindowHasItsOwnTitle)
{
    ASSERT_NE(viikkoikkuna(), nullptr);
    tapahtumalisays *merkinnat = paivanMerkinnat();
    ASSERT_NE(merkinnat, nullptr);
    ASSERT_NE(paivanTapahtumat(), nullptr);
    ohjelma->AppleOhjelmasta_Action();
    auto siirto = std::make_unique<SiirraTapahtumaIkkuna>();
    auto infoteksti = std::make_unique<syotaUusiInfo>(app());
    auto loki = std::make_unique<Debugloki>();
    auto muistutusikkuna = std::make_unique<muistutus>();
    for (QWidget *w : std::initializer_list<QWidget *> {siirto.get(), infoteksti.get(), loki.get(), muistutusikkuna.get()}) {
        w->show();
    }
    varoitus::instanssi(merkinnat, app());
    varoitus2::instanssi(merkinnat);

    QStringList nahdyt;
    const auto ikkunat = QApplication::topLevelWidgets();
    for (const QWidget *w : ikkunat) {
        if (!w->isVisible() || !(w->windowType() == Qt::Window || w->windowType() == Qt::Dialog || w->windowType() == Qt::Sheet)) {
            continue;
        }
        const QString otsikko = platform::MenuBar::shownTitle(w);
        SCOPED_TRACE(w->metaObject()->className());
        nahdyt << QString::fromLatin1(w->metaObject()->className());
        EXPECT_FALSE(otsikko.isEmpty());
        EXPECT_FALSE(otsikko.contains(u"[*]"_s)) << otsikko.toStdString();
        EXPECT_TRUE(katalogista(otsikko)) << otsikko.toStdString();
    }
    for (const char *luokka : {"PaivyriKalenteriIkkuna",
             "IsoKalenteriIkkuna",
             "tapahtumalisays",
             "paivatapahtumaikkuna",
             "aboutikkuna",
             "SiirraTapahtumaIkkuna",
             "syotaUusiInfo",
             "Debugloki",
             "muistutus",
             "varoitus",
             "varoitus2"}) {
        EXPECT_TRUE(nahdyt.contains(QString::fromLatin1(luokka))) << luokka;
    }
    if (auto *v = varoitus::avoin()) {
        v->close();
    }
    if (auto *v = varoitus2::avoin()) {
        v->close();
    }
}

// The texts a user reads in a window: its title, its controls' captions, tab and pop-up rows, list
// headings, field hints and tooltips, a button's menu, its toolbar's items. A control hidden or
// parked outside its parent shows nothing; the pages of a page panel that are not in front are
// read too.
QStringList naytetytTekstit(QWidget *ikkuna)
{
    // A page not in front has no size of its own: it would have its panel's.
    const auto ala = [](const QWidget *w) {
        const auto *paneeli = qobject_cast<const QStackedWidget *>(w->parentWidget());
        return paneeli ? QRect(QPoint(), paneeli->size()) : w->rect();
    };
    const auto naytetty = [ikkuna, ala](const QWidget *w) {
        for (const QWidget *o = w; o && o != ikkuna; o = o->parentWidget()) {
            const bool sivu = qobject_cast<const QStackedWidget *>(o->parentWidget()) != nullptr;
            if (!sivu && (o->isHidden() || (o->parentWidget() && !o->geometry().intersects(ala(o->parentWidget()))))) {
                return false;
            }
        }
        return true;
    };
    QStringList tekstit {ikkuna->windowTitle()};
    for (QWidget *w : ikkuna->findChildren<QWidget *>()) {
        if (!naytetty(w) || qobject_cast<QMenu *>(w)) {
            continue;
        }
        tekstit << w->toolTip() << w->accessibleName();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            tekstit << l->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            tekstit << b->text();
            const auto *p = qobject_cast<QPushButton *>(b);
            const auto *tb = qobject_cast<QToolButton *>(b);
            if (const QMenu *valikko = p ? p->menu() : tb ? tb->menu() : nullptr) {
                for (const QAction *a : valikko->actions()) {
                    tekstit << a->text() << a->toolTip();
                }
            }
        } else if (auto *lista = qobject_cast<QTreeWidget *>(w)) {
            for (int i = 0; i < lista->columnCount(); ++i) {
                if (!lista->isHeaderHidden() && !lista->isColumnHidden(i)) {
                    tekstit << lista->headerItem()->text(i) << lista->headerItem()->toolTip(i);
                }
            }
        } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
            tekstit << te->placeholderText();
        } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
            tekstit << pe->placeholderText();
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            tekstit << g->title();
        } else if (auto *t = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                tekstit << t->tabText(i) << t->tabToolTip(i);
            }
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i) {
                tekstit << c->itemText(i);
            }
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            tekstit << e->placeholderText();
        }
    }
    if (const platform::Toolbar *palkki = platform::Toolbar::of(ikkuna)) {
        for (const QAction *a : palkki->actions()) {
            tekstit << a->text() << a->toolTip();
        }
    }
    return tekstit;
}

namespace
{

// Gives the open windows what their context menus show: a big-numbers window of the stopwatch, a
// row of the trackings and of the scheduled launches, the name-day search's hits, a current row
// in every list. The big-numbers window joins the windows.
void valmisteleKontekstivalikot(QList<QPointer<QWidget>> &ikkunat)
{
    for (const QPointer<QWidget> &ikkuna : std::as_const(ikkunat)) {
        if (auto *laskuri = qobject_cast<aikalaskuriikkuna *>(ikkuna)) {
            ASSERT_TRUE(MenuBar12::shared().dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, laskuri));
        } else if (auto *seuranta = qobject_cast<WindowAjanSeuranta *>(ikkuna)) {
            seuranta->LisaaUusiKohde();
        } else if (auto *ajastus = qobject_cast<WindowOhjelmienAjastusKaynnistys *>(ikkuna)) {
            ajastus->LisaaUusiKohde();
        } else if (auto *nimet = qobject_cast<EtsiNimiPaiva *>(ikkuna)) {
            nimet->findChild<QLineEdit *>(u"EditField1"_s)->setText(u"*"_s);
            nimet->haeNimiPaiva(0);
        }
        for (QTreeWidget *lista : ikkuna->findChildren<QTreeWidget *>()) {
            if (lista->topLevelItemCount() > 0 && !lista->currentItem()) {
                lista->setCurrentItem(lista->topLevelItem(0));
            }
        }
    }
    ikkunat << platform::Window::frontmostOf<isotNumerotIkkuna>();
}

// The windows that open from others or from the program's own steps besides those that a menu
// command opens, shown: the event move, the info-banner editor, the debug log, a reminder and the
// day entry's two warnings, which close with it.
struct Lisaikkunat {
    std::unique_ptr<SiirraTapahtumaIkkuna> siirto = std::make_unique<SiirraTapahtumaIkkuna>();
    std::unique_ptr<syotaUusiInfo> infoteksti;
    std::unique_ptr<Debugloki> loki = std::make_unique<Debugloki>();
    std::unique_ptr<muistutus> muistutusikkuna = std::make_unique<muistutus>();

    Lisaikkunat(App &app, tapahtumalisays *merkinnat)
        : infoteksti(std::make_unique<syotaUusiInfo>(app))
    {
        for (QWidget *w : std::initializer_list<QWidget *> {siirto.get(), infoteksti.get(), loki.get(), muistutusikkuna.get()}) {
            w->show();
        }
        varoitus::instanssi(merkinnat, app);
        varoitus2::instanssi(merkinnat);
    }
    ~Lisaikkunat()
    {
        if (auto *v = varoitus::avoin()) {
            v->close();
        }
        if (auto *v = varoitus2::avoin()) {
            v->close();
        }
    }
    Lisaikkunat(const Lisaikkunat &) = delete;
    Lisaikkunat &operator=(const Lisaikkunat &) = delete;
};

// The texts of the context menus that the shown controls of a window open, each as "menu > item"
// for a submenu's items.
QStringList kontekstivalikoidenTekstit(QWidget *ikkuna)
{
    // Guarded: a menu's opening may rebuild or delete controls.
    QList<QPointer<QWidget>> ohjaimet {ikkuna};
    for (QWidget *ohjain : ikkuna->findChildren<QWidget *>()) {
        ohjaimet << ohjain;
    }
    QStringList tekstit;
    for (const QPointer<QWidget> &ohjain : std::as_const(ohjaimet)) {
        if (ohjain && ohjain->isVisible() && !qobject_cast<QMenu *>(ohjain)) {
            for (const ShownItem &k : contextMenuAt(ohjain, ohjain->rect().center())) {
                tekstit << k.text;
            }
        }
    }
    return tekstit;
}

// Every text of the shared bar as it stands for the window in front: the menus' titles and every
// item of theirs and their submenus, the application menu's too, with its tooltip.
QStringList palkinTekstit(QWidget *ikkuna)
{
    MenuBar12 &palkki = MenuBar12::shared();
    palkki.enableMenuItems(ikkuna);
    Q_EMIT palkki.menu(u"WindowMenu"_s)->aboutToShow();
    QStringList tekstit;
    for (const QMenu *valikko : palkki.menus()) {
        tekstit << valikko->title();
    }
    for (const QAction *a : palkki.itemsInMenuOrder()) {
        tekstit << a->text() << a->toolTip();
    }
    return tekstit;
}

// The words of the texts that foreignWords finds, each with the window's class and the text.
void vieraatSanat(const QString &luokka, const QStringList &tekstit, QStringList &vieraat)
{
    for (const QString &teksti : tekstit) {
        if (!foreignWords(teksti).isEmpty()) {
            vieraat << luokka + u": "_s + teksti;
        }
    }
}

} // namespace

// No window shows a name made up for the paper planner or the stopwatch, nor an English word, in
// its title, its controls, its lists' headings, its context menus or the menus of the bar in front
// of it, nor does the tray's menu: the stopwatch is "Sekuntikello" and its windows "Sekuntikello 1",
// "Sekuntikello 2", the planner's printing items name its pages and its A5 size, the six reduced
// pages' tab and the day pages' option are Finnish. Every window a menu command opens is walked,
// with the windows that open from them or from the program's own steps.
TEST_F(Ikkunarekisteri, NoWindowShowsAMadeUpOrEnglishWord)
{
    QStringList vieraat;
    // The day's events window goes off the screen while most other windows are open.
    paivatapahtumaikkuna *tapahtumat = paivanTapahtumat();
    ASSERT_NE(tapahtumat, nullptr);
    aktivoi(tapahtumat);
    vieraatSanat(u"paivatapahtumaikkuna"_s, kontekstivalikoidenTekstit(tapahtumat), vieraat);

    QList<QPointer<QWidget>> ikkunat;
    ASSERT_NO_FATAL_FAILURE(avaaKaikkiIkkunatTuoreinVarastoin(ikkunat));
    MenuBar12 &palkki = MenuBar12::shared();
    ASSERT_TRUE(palkki.dispatch(u"IkkunaKello"_s, 0, paivyri()));
    ASSERT_NO_FATAL_FAILURE(valmisteleKontekstivalikot(ikkunat));
    ohjelma->AppleOhjelmasta_Action();
    const Lisaikkunat lisat(app(), paivanMerkinnat());

    QList<QPointer<QWidget>> kaikki;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QMenu *>(w)) {
            kaikki << w;
        }
    }
    kaikki << paivyri() << viikkoikkuna() << paivanMerkinnat() << tapahtumat;
    QSet<QString> luokat;
    QStringList sekuntikellot;
    for (const QPointer<QWidget> &ikkuna : std::as_const(kaikki)) {
        if (!ikkuna) {
            continue;
        }
        const QString luokka = QString::fromLatin1(ikkuna->metaObject()->className());
        luokat << luokka;
        if (qobject_cast<aikalaskuriikkuna *>(ikkuna)) {
            sekuntikellot << ikkuna->windowTitle();
        }
        aktivoi(ikkuna);
        if (!ikkuna) {
            continue;
        }
        vieraatSanat(luokka, naytetytTekstit(ikkuna) + palkinTekstit(ikkuna), vieraat);
    }
    // The context menus last: a dialog that a right click opens is closed, and the notices with it.
    for (const QPointer<QWidget> &ikkuna : std::as_const(kaikki)) {
        if (ikkuna && ikkuna != tapahtumat) {
            // An earlier window's right click may have closed a notice, deleted once events run.
            const QString luokka = QString::fromLatin1(ikkuna->metaObject()->className());
            aktivoi(ikkuna);
            if (!ikkuna) {
                continue;
            }
            const QStringList tekstit = kontekstivalikoidenTekstit(ikkuna);
            vieraatSanat(luokka, tekstit, vieraat);
        }
    }
    QStringList tarjotin;
    for (const QAction *a : ohjelma->tarjotin().menu()->actions()) {
        tarjotin << a->text() << a->toolTip();
    }
    vieraatSanat(u"tarjotin"_s, tarjotin, vieraat);
    vieraat.removeDuplicates();
    EXPECT_EQ(vieraat, QStringList());
    for (const char *luokka : {"aikalaskuriikkuna",
             "isotNumerotIkkuna",
             "asetukset",
             "WindowRVAkalenterisivuntulostus",
             "WindowEtusivunKuva",
             "PaivyriKalenteriIkkuna",
             "aboutikkuna",
             "SiirraTapahtumaIkkuna",
             "syotaUusiInfo",
             "Debugloki",
             "muistutus",
             "varoitus",
             "varoitus2"}) {
        EXPECT_TRUE(luokat.contains(QString::fromLatin1(luokka))) << luokka;
    }
    sekuntikellot.sort();
    EXPECT_EQ(sekuntikellot, QStringList({u"Sekuntikello 1"_s, u"Sekuntikello 2"_s}));
}

// Every window shows its texts whole at its opening size in the fonts here, which are wider than
// those its rectangles were measured for: no label, check box, radio button, push button or group
// box title is cut, no list's heading is narrower than its text (the compare window's
// "Päivittäistapahtuma", the spread designer's two-line page-setup note, the time tracking's
// "Näytä todellisena aikana" were), and on the free area of a 1366 × 768 screen under a panel
// every window stands whole. The windows are those of the walk for made-up words.
TEST_F(Ikkunarekisteri, EveryWindowShowsItsTextsWholeOnASmallScreen)
{
    const QRect alue(0, 0, 1366, 736);
    const testing_support::ScreenAreas alueet({alue});
    QStringList leikatut;
    QStringList ulkona;
    const auto katso = [&](QWidget *ikkuna) {
        const QString luokka = QString::fromLatin1(ikkuna->metaObject()->className());
        for (const QString &leikattu : testing_support::leikatutTekstit(ikkuna) + testing_support::leikatutOtsikot(ikkuna)) {
            leikatut << luokka + u": "_s + leikattu;
        }
        if (!alue.contains(ikkuna->frameGeometry())) {
            ulkona << luokka;
        }
    };
    // The day's events window goes off the screen while most other windows are open.
    paivatapahtumaikkuna *tapahtumat = paivanTapahtumat();
    ASSERT_NE(tapahtumat, nullptr);
    aktivoi(tapahtumat);
    katso(tapahtumat);

    QList<QPointer<QWidget>> ikkunat;
    ASSERT_NO_FATAL_FAILURE(avaaKaikkiIkkunatTuoreinVarastoin(ikkunat));
    ASSERT_NO_FATAL_FAILURE(valmisteleKontekstivalikot(ikkunat));
    ohjelma->AppleOhjelmasta_Action();
    const Lisaikkunat lisat(app(), paivanMerkinnat());
    QCoreApplication::processEvents();
    int katsotut = 1;
    for (QWidget *ikkuna : QApplication::topLevelWidgets()) {
        if (ikkuna->isVisible() && !qobject_cast<QMenu *>(ikkuna)) {
            katso(ikkuna);
            ++katsotut;
        }
    }
    EXPECT_TRUE(leikatut.isEmpty()) << testing_support::luettelo(leikatut);
    EXPECT_TRUE(ulkona.isEmpty()) << testing_support::luettelo(ulkona);
    EXPECT_GT(katsotut, 35);
}

// A button or context-menu entry that opens another window is dimmed while the program lacks that
// window, and comes alive as soon as the window's class is registered.
TEST_F(Ikkunarekisteri, ControlsOfMissingWindowsAreDimmedUntilTheWindowsRegister)
{
    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    ASSERT_NE(viikko, nullptr);
    // The day-page printing stands for a window that the program lacks (its maker and command
    // taken away here); the to-do list is there.
    ohjelma->asetaIkkunatehdas(Ikkunalaji::WindowRVAkalenterisivuntulostus, {});
    MenuBar12::shared().applicationHandlers().add(u"ArkistoTulostaKalenteriSivuja"_s, {});
    ASSERT_FALSE(sovellusVastaa(u"ArkistoTulostaKalenteriSivuja"_s));
    EXPECT_EQ(elottomatPainikkeet(paivyri()), QStringList());
    EXPECT_EQ(elottomatPainikkeet(viikko), QStringList());
    EXPECT_EQ(elottomatKontekstivalikoissa(viikko), QStringList());
    EXPECT_TRUE(platform::Toolbar::of(viikko)->itemAction(u"tehtavalista"_s)->isEnabled());

    rekisteroi<myohemmat::ToDoWindow>(Ikkunalaji::ToDoWindow);
    rekisteroi<myohemmat::aikalaskuriikkuna>(Ikkunalaji::aikalaskuriikkuna);
    rekisteroi<myohemmat::muistioikkuna>(Ikkunalaji::muistioikkuna);
    rekisteroi<myohemmat::merkkipaivat>(Ikkunalaji::merkkipaivat);
    rekisteroi<myohemmat::PaivastaPaivaanIkkuna>(Ikkunalaji::PaivastaPaivaanIkkuna);
    rekisteroi<myohemmat::WindowRVAkalenterisivuntulostus>(Ikkunalaji::WindowRVAkalenterisivuntulostus);
    ASSERT_TRUE(sovellusVastaa(u"ArkistoTulostaKalenteriSivuja"_s));

    // A window opened now builds its toolbar with the new windows; the context menus follow at once.
    auto *uusi = new IsoKalenteriIkkuna(app());
    uusi->show();
    EXPECT_EQ(elottomatPainikkeet(uusi), QStringList());
    EXPECT_TRUE(platform::Toolbar::of(uusi)->itemAction(u"tehtavalista"_s)->isEnabled());
    EXPECT_EQ(elottomatKontekstivalikoissa(viikko), QStringList());

    // The day header's entry opens its window.
    QMenu valikko;
    paivanOtsake(viikko)->ConstructContextualMenu(valikko);
    paivanOtsake(viikko)->ContextualMenuAction(text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaaMerkkipaivat"), {});
    EXPECT_EQ(platform::Window::openWindowsOf<myohemmat::merkkipaivat>().size(), 1);
}

// "Avaa päivittäisaikataulu" on a calendar brings a minimised day entry back.
TEST_F(Ikkunarekisteri, TheDayEntryComesBackFromTheTaskbar)
{
    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    tapahtumalisays *merkinnat = paivanMerkinnat();
    ASSERT_TRUE(viikko && merkinnat);
    merkinnat->showMinimized();
    ASSERT_TRUE(merkinnat->isMinimized());
    QMenu valikko;
    paivanOtsake(viikko)->ConstructContextualMenu(valikko);
    paivanOtsake(viikko)->ContextualMenuAction(text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaapaivittaistapahtumat"), {});
    EXPECT_EQ(tapahtumalisays::avoin(), merkinnat);
    EXPECT_FALSE(merkinnat->isMinimized());
    EXPECT_TRUE(merkinnat->isVisible());
}

// The day entry's Duplicate button and an hour grid's "Monista tapahtuma" open the one duplication
// window; its copies reach the store file, the alarms and the open calendars.
TEST_F(Ikkunarekisteri, DuplicationOpensFromTheDayEntryAndTheHourGrid)
{
    platform::clock::setNow([] {
        return QDateTime(QDate(2026, 12, 16), QTime(12, 0));
    });
    const auto palautaKello = qScopeGuard([] {
        platform::clock::setNow({});
    });
    app().paivittaisetViikkoKaleen = true;
    const QString lahde = u"10:00†Iltakokous†1†0†5†PT1H†3f2a1c9e-0000-4000-8000-000000000001|&h00FF00†"_s;
    ASSERT_TRUE(app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20261210¶¶"_s + lahde));
    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    ASSERT_NE(viikko, nullptr);

    Q_EMIT paivyri()->paivaTapahtumanLisaysPyydetty(u"10.12.2026"_s, 1);
    tapahtumalisays *merkinnat = tapahtumalisays::avoin();
    ASSERT_NE(merkinnat, nullptr);
    auto *lista = merkinnat->findChild<QTreeWidget *>(u"LBtapahtumat"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->topLevelItem(0)).center());
    auto *monista = merkinnat->findChild<QPushButton *>(u"PushButton10"_s);
    ASSERT_TRUE(monista->isEnabled());
    QTest::mouseClick(monista, Qt::LeftButton);
    QPointer<paivittaisMonistus> ikkuna = paivittaisMonistus::avoin();
    ASSERT_FALSE(ikkuna.isNull());
    EXPECT_TRUE(ikkuna->isVisible());
    EXPECT_EQ(ikkuna->findChild<QLabel *>(u"moniteksti0"_s)->text(), u"10.12.2026"_s);

    // Every week, twice: tomorrow's copy.
    ikkuna->findChild<QComboBox *>(u"PopupMenu1"_s)->setCurrentIndex(1);
    ikkuna->findChild<QComboBox *>(u"PopSaakkaKertaa1"_s)->setCurrentIndex(1);
    QTest::mouseClick(ikkuna->findChild<QPushButton *>(u"Painike0"_s), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ikkuna.isNull());
    EXPECT_TRUE(app().tapahtumavarasto.tietue(20261217).startsWith(u"20261217¶¶10:00†Iltakokous†1†"_s));
    const auto &halytykset = app().HalytysTapahtumat.tapahtumat();
    EXPECT_TRUE(std::ranges::any_of(halytykset, [](const KalenteriAlarmLuokka &h) {
        return h.summarySyote == u"Iltakokous"_s;
    })) << "the copy's reminder is among the alarms";
    PaivaTapahtumaCanvas *torstai = nullptr;
    for (PaivaTapahtumaCanvas *ruudukko : viikko->findChildren<PaivaTapahtumaCanvas *>()) {
        if (ruudukko->kalenterinPaivays.day() == 17 && ruudukko->kalenterinPaivays.month() == 12) {
            torstai = ruudukko;
        }
    }
    ASSERT_NE(torstai, nullptr);
    EXPECT_TRUE(torstai->PalautaTapahtumaKysytyltaHetkelta(10).contains(u"Iltakokous"_s)) << "the week window shows the copy";

    // The copy itself, from its hour grid.
    merkinnat->close();
    QMenu valikko;
    const int y = int(torstai->rivinYla(10 - torstai->alkuaika + 1) + torstai->rivinKorkeus() / 2);
    ASSERT_TRUE(torstai->Event_ConstructContextualMenu(valikko, 20, y));
    const QString kohta = text::t(u"globaalitTermit.Monista_tapahtuma");
    const auto toiminnot = valikko.actions();
    const auto loytyi = std::ranges::find_if(toiminnot, [&](const QAction *a) {
        return a->text() == kohta;
    });
    ASSERT_NE(loytyi, toiminnot.end());
    EXPECT_TRUE((*loytyi)->isEnabled());
    torstai->Event_ContextualMenuAction(kohta, false);
    ikkuna = paivittaisMonistus::avoin();
    ASSERT_FALSE(ikkuna.isNull());
    EXPECT_EQ(ikkuna->findChild<QLabel *>(u"moniteksti0"_s)->text(), u"17.12.2026"_s);
    EXPECT_EQ(ikkuna->findChild<QLabel *>(u"moniteksti1"_s)->text(), u"10:00   Iltakokous"_s);
    ikkuna->close();
}

// Two windows of a kind, one closed: the other's requests are served, and none reaches the closed
// one (its connections ended with it).
TEST_F(Ikkunarekisteri, ARequestOfAWindowReachesNoClosedWindowAndIsServed)
{
    rekisteroi<myohemmat::ToDoWindow>(Ikkunalaji::ToDoWindow);
    rekisteroi<myohemmat::aikalaskuriikkuna>(Ikkunalaji::aikalaskuriikkuna);
    const auto kahdesta = [](platform::Window *ensimmainen, const auto &kaikki) {
        EXPECT_TRUE(MenuBar12::shared().dispatch(u"ArkistoUusi"_s, 0, ensimmainen));
        const auto ikkunat = kaikki();
        EXPECT_EQ(ikkunat.size(), 2);
        QPointer<platform::Window> suljettu = ensimmainen;
        ensimmainen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!suljettu || !suljettu->isVisible());
        return ikkunat.first() == ensimmainen ? ikkunat.last() : ikkunat.first();
    };
    const auto maara = [] {
        return platform::Window::openWindowsOf<IsoKalenteriIkkuna>().size();
    };

    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    ASSERT_NE(viikko, nullptr);
    auto *toinen = qobject_cast<IsoKalenteriIkkuna *>(kahdesta(viikko, [] {
        return platform::Window::openWindowsOf<IsoKalenteriIkkuna>();
    }));
    ASSERT_NE(toinen, nullptr);
    const qsizetype ennen = maara();
    Q_EMIT toinen->uusiIkkunaPyydetty();
    EXPECT_EQ(maara(), ennen + 1);
    Q_EMIT toinen->tehtavalistaPyydetty();
    Q_EMIT toinen->tehtavalistaPyydetty();
    EXPECT_EQ(platform::Window::openWindowsOf<myohemmat::ToDoWindow>().size(), 1);
    Q_EMIT toinen->sekuntikelloPyydetty();
    EXPECT_EQ(platform::Window::openWindowsOf<myohemmat::aikalaskuriikkuna>().size(), 1);
    // The first request makes the memo file with its window; the second brings that window forward.
    Q_EMIT toinen->muistioPyydetty();
    Q_EMIT toinen->muistioPyydetty();
    ASSERT_EQ(platform::Window::openWindowsOf<muistioikkuna>().size(), 1);
    EXPECT_EQ(platform::Window::frontmostOf<muistioikkuna>()->windowTitle(), u"Muistiotiedosto"_s);
    EXPECT_TRUE(QFileInfo::exists(Muistiotietokanta::oletusTiedosto()));
    app().TyopoytakuvantekoajastimenModeAsetettu = false;
    Q_EMIT toinen->tyopoytakuvaAjastinAsetettava();
    EXPECT_TRUE(app().TyopoytakuvantekoajastimenModeAsetettu);
    Q_EMIT toinen->tiedostonAvausPyydetty(u"/ei/ole/olemassa.txt"_s);
    const auto paivyrit = platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>();
    for (platform::Window *p : paivyrit) {
        p->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Q_EMIT toinen->paivyriPyydetty();
    ASSERT_EQ(platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>().size(), 1);

    // The planner, made by the week window's request through the registry.
    PaivyriKalenteriIkkuna *paivyri1 = paivyri();
    ASSERT_NE(paivyri1, nullptr);
    auto *paivyri2 = qobject_cast<PaivyriKalenteriIkkuna *>(kahdesta(paivyri1, [] {
        return platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>();
    }));
    ASSERT_NE(paivyri2, nullptr);
    Q_EMIT paivyri2->uusiIkkunaPyydetty();
    EXPECT_EQ(platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>().size(), 2);
    app().TyopoytakuvantekoajastimenModeAsetettu = false;
    Q_EMIT paivyri2->tyopoytakuvaAjastinAsetettava();
    EXPECT_TRUE(app().TyopoytakuvantekoajastimenModeAsetettu);
    Q_EMIT paivyri2->dokumenttienAvausPyydetty({u"/ei/ole/olemassa.txt"_s});
    const qsizetype viikkoja = maara();
    Q_EMIT paivyri2->viikkokalenteriPyydetty();
    EXPECT_EQ(maara(), viikkoja);
    Q_EMIT paivyri2->tehtavalistaPyydetty();
    EXPECT_EQ(platform::Window::openWindowsOf<myohemmat::ToDoWindow>().size(), 1);

    // The day header of the remaining week window asks for the day entry; the day-entry window,
    // made and connected by the program, steps the day's events window off the screen while it is
    // open. A second day-entry window is connected anew, and the first one's closing reaches
    // nothing any more.
    paivatapahtumaikkuna *tapahtumat = paivanTapahtumat();
    ASSERT_NE(tapahtumat, nullptr);
    ASSERT_TRUE(tapahtumat->isVisible());
    const auto aikataulu = [toinen] {
        paivanOtsake(toinen)->ContextualMenuAction(text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaapaivittaistapahtumat"), {});
        return tapahtumalisays::avoin();
    };
    for (int kerta = 0; kerta < 2; ++kerta) {
        SCOPED_TRACE(kerta);
        tapahtumalisays *merkinnat = aikataulu();
        ASSERT_NE(merkinnat, nullptr);
        EXPECT_TRUE(merkinnat->isVisible());
        EXPECT_FALSE(tapahtumat->isVisible());
        merkinnat->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tapahtumalisays::avoin(), nullptr);
        EXPECT_TRUE(tapahtumat->isVisible());
    }

    // The remaining week window's calendars: the hour grid shows a day in the day's events window,
    // which then asks to correct the day; the month calendars open the day entry at their page.
    auto *ruudukko = toinen->findChild<PaivaTapahtumaCanvas *>(u"tapahtumaKangas3"_s);
    auto *pieni = toinen->findChild<SkaalautuvaKalenteriCanvas *>(u"pieniKuukausiKalenteri1"_s);
    ASSERT_NE(ruudukko, nullptr);
    ASSERT_NE(pieni, nullptr);
    Q_EMIT ruudukko->paivaTapahtumaIkkunaPyydetty(u"22.12.2026"_s);
    ASSERT_EQ(paivatapahtumaikkuna::avoin(), tapahtumat);
    EXPECT_EQ(tapahtumat->naytettyPaiva(), u"22.12.2026"_s);
    tapahtumat->EditField1_ContextualMenuAction(text::t(u"globaalitTermit.Muokkaa_paivittaistapaht"));
    tapahtumalisays *korjattava = tapahtumalisays::avoin();
    ASSERT_NE(korjattava, nullptr);
    EXPECT_EQ(korjattava->findChild<QLineEdit *>(u"pvkentta"_s)->text(), u"22.12.2026"_s);
    EXPECT_EQ(korjattava->PagePanel1->currentIndex(), 0);
    korjattava->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto lisays = [](auto *kangas, int sivu) {
        Q_EMIT kangas->paivaTapahtumanLisaysPyydetty(u"23.12.2026"_s, sivu);
        tapahtumalisays *ikkuna = tapahtumalisays::avoin();
        EXPECT_NE(ikkuna, nullptr);
        if (ikkuna) {
            EXPECT_EQ(ikkuna->findChild<QLineEdit *>(u"pvkentta"_s)->text(), u"23.12.2026"_s);
            EXPECT_EQ(ikkuna->PagePanel1->currentIndex(), sivu);
            ikkuna->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    lisays(pieni, 0);
    lisays(ruudukko, 1);
    // The planner that is left: its month calendar and its day block.
    auto *kuukausi = paivyri2->findChild<SkaalautuvaKalenteriCanvas *>();
    auto *lohko = paivyri2->findChild<PaivaKalenteriCanvas *>();
    ASSERT_NE(kuukausi, nullptr);
    ASSERT_NE(lohko, nullptr);
    lisays(kuukausi, 1);
    lisays(lohko, 0);
    Q_EMIT kuukausi->paivaTapahtumaIkkunaPyydetty(u"24.12.2026"_s);
    EXPECT_EQ(tapahtumat->naytettyPaiva(), u"24.12.2026"_s);

    // A refresh asked for by the hour grid or by the day-entry window reaches the open calendars:
    // the day's events window re-reads a change that it did not hear of.
    const auto paivitys = [this, tapahtumat](const QString &viesti, const auto &pyyda) {
        {
            const QSignalBlocker hiljaa(&app().tapahtumavarasto);
            ASSERT_TRUE(app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20261224¶"_s + viesti + u'¶'));
        }
        EXPECT_FALSE(tapahtumat->findChild<QPlainTextEdit *>(u"EditField1"_s)->toPlainText().contains(viesti));
        pyyda();
        EXPECT_TRUE(tapahtumat->findChild<QPlainTextEdit *>(u"EditField1"_s)->toPlainText().contains(viesti));
    };
    paivitys(u"Jouluaatto"_s, [ruudukko] {
        Q_EMIT ruudukko->kalenteritPaivitettava();
    });
    Q_EMIT lohko->paivaTapahtumanLisaysPyydetty(u"24.12.2026"_s, 0);
    tapahtumalisays *merkinnat = tapahtumalisays::avoin();
    ASSERT_NE(merkinnat, nullptr);
    paivitys(u"Kinkku"_s, [merkinnat] {
        Q_EMIT merkinnat->kalenteritPaivitettava();
    });

    // The calendars' other context-menu windows open through the program's menu commands.
    rekisteroi<myohemmat::merkkipaivat>(Ikkunalaji::merkkipaivat);
    rekisteroi<myohemmat::PaivastaPaivaanIkkuna>(Ikkunalaji::PaivastaPaivaanIkkuna);
    rekisteroi<myohemmat::WindowRVAkalenterisivuntulostus>(Ikkunalaji::WindowRVAkalenterisivuntulostus);
    Q_EMIT ruudukko->merkkipaivatPyydetty(u"24.12.2026"_s);
    EXPECT_EQ(platform::Window::openWindowsOf<myohemmat::merkkipaivat>().size(), 1);
    Q_EMIT kuukausi->paivastaPaivaanPyydetty(u"24.12.2026"_s);
    EXPECT_EQ(platform::Window::openWindowsOf<myohemmat::PaivastaPaivaanIkkuna>().size(), 1);
    Q_EMIT pieni->kalenterisivujenTulostusPyydetty(u"24.12.2026"_s);
    EXPECT_EQ(platform::Window::openWindowsOf<myohemmat::WindowRVAkalenterisivuntulostus>().size(), 1);
    Q_EMIT lohko->tehtavaListaPyydetty();
    EXPECT_EQ(platform::Window::openWindowsOf<myohemmat::ToDoWindow>().size(), 1);
}

// A calendar's "Aika päivien välillä" opens a date calculator from the calendar's day to today.
TEST_F(Ikkunarekisteri, TheDateCalculatorOpensFromAPlannerCanvasWithItsDay)
{
    PaivyriKalenteriIkkuna *ikkuna = paivyri();
    ASSERT_NE(ikkuna, nullptr);
    auto *kuukausi = ikkuna->findChild<SkaalautuvaKalenteriCanvas *>();
    ASSERT_NE(kuukausi, nullptr);
    Q_EMIT kuukausi->paivastaPaivaanPyydetty(u"24.12.2026"_s);
    const auto laskurit = platform::Window::openWindowsOf<PaivastaPaivaanIkkuna>();
    ASSERT_EQ(laskurit.size(), 1);
    EXPECT_TRUE(laskurit.first()->isVisible());
    EXPECT_EQ(laskurit.first()->findChild<QLineEdit *>(u"paiva0"_s)->text(), u"24.12.2026"_s);
    EXPECT_EQ(laskurit.first()->findChild<QLineEdit *>(u"paiva1"_s)->text(), platform::Date::now().shortDate());

    // A request without a day opens nothing.
    Q_EMIT kuukausi->paivastaPaivaanPyydetty(QString());
    EXPECT_EQ(platform::Window::openWindowsOf<PaivastaPaivaanIkkuna>().size(), 1);
}

// The day pages open from the File menu on today and from each calendar on its day; the spreads
// from the File menu, a new window each time.
TEST_F(Ikkunarekisteri, PlannerPagesOpenFromTheMenuAndTheCalendarsOnTheirDay)
{
    const auto alkupaivat = [] {
        QStringList paivat;
        for (auto *w : platform::Window::openWindowsOf<WindowRVAkalenterisivuntulostus>()) {
            paivat << w->findChild<QLineEdit *>(u"TextFieldAlkupaiva"_s)->text();
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return paivat;
    };
    ASSERT_TRUE(MenuBar12::shared().applicationHandlers().invoke(u"ArkistoTulostaKalenteriSivuja"_s, 0));
    EXPECT_EQ(alkupaivat(), QStringList {platform::Date::now().shortDate()});

    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    ASSERT_NE(viikko, nullptr);
    auto *ruudukko = viikko->findChild<PaivaTapahtumaCanvas *>(u"tapahtumaKangas3"_s);
    auto *kuukausi = viikko->findChild<SkaalautuvaKalenteriCanvas *>(u"pieniKuukausiKalenteri1"_s);
    auto *lohko = paivyri()->findChild<PaivaKalenteriCanvas *>();
    ASSERT_TRUE(ruudukko && kuukausi && lohko);
    Q_EMIT ruudukko->kalenterisivujenTulostusPyydetty(u"22.12.2026"_s);
    EXPECT_EQ(alkupaivat(), QStringList {u"22.12.2026"_s});
    Q_EMIT kuukausi->kalenterisivujenTulostusPyydetty(u"31.1.2027"_s);
    EXPECT_EQ(alkupaivat(), QStringList {u"31.1.2027"_s});
    Q_EMIT lohko->kalenterisivujenTulostusPyydetty(u"1.12.2026"_s);
    EXPECT_EQ(alkupaivat(), QStringList {u"1.12.2026"_s});

    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(MenuBar12::shared().applicationHandlers().invoke(u"ArkistoTulostakuukaudenviikkokalenteriaukeamat"_s, 0));
    }
    const auto aukeamat = platform::Window::openWindowsOf<WindowRVAKuukaudenViikkokalenteriAukeamat>();
    ASSERT_EQ(aukeamat.size(), 2);
    EXPECT_EQ(aukeamat.first()->findChild<QLineEdit *>(u"TextField1"_s)->text(), platform::Date::now().shortDate());
}

// The week pages with the days side by side open anew at each choice; the spread window's A4
// button prints the month on six sides.
TEST_F(Ikkunarekisteri, WeekPagesOpenFromTheMenuAndTheSpreadsPrintOnA4Sheets)
{
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(MenuBar12::shared().applicationHandlers().invoke(u"ArkistoglobaalitTulostaVizudazaVirovavU5viikkosivutPaivatVierekkain"_s, 0));
    }
    const auto palstat = platform::Window::openWindowsOf<WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako>();
    EXPECT_EQ(palstat.size(), 2);
    for (auto *w : palstat) {
        w->close();
    }

    ASSERT_TRUE(MenuBar12::shared().applicationHandlers().invoke(u"ArkistoTulostakuukaudenviikkokalenteriaukeamat"_s, 0));
    const auto aukeamat = platform::Window::openWindowsOf<WindowRVAKuukaudenViikkokalenteriAukeamat>();
    ASSERT_EQ(aukeamat.size(), 1);
    auto *nelja = aukeamat.first()->findChild<QPushButton *>(u"PushButtonTulosta4kerrallaan"_s);
    ASSERT_NE(nelja, nullptr);
    EXPECT_TRUE(nelja->isEnabled());
    aukeamat.first()->findChild<QLineEdit *>(u"TextField1"_s)->setText(u"10.2.2027"_s);
    const QString pdf = testing_support::outputDir() + u"/nelja-arkille.pdf"_s;
    // In the page setup the user chooses the landscape A4 the tab's instruction names.
    platform::printing::setHandler([&pdf](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    const auto palauta = qScopeGuard([] {
        platform::printing::setHandler({});
    });
    nelja->click();
    EXPECT_FALSE(app().printteriAsetuksetRVAkvka4.isEmpty());
    QProcess tiedot;
    tiedot.start(u"pdfinfo"_s, {pdf});
    tiedot.waitForFinished(60000);
    const QString teksti = QString::fromUtf8(tiedot.readAllStandardOutput());
    EXPECT_TRUE(teksti.contains(u"Pages:           6"_s)) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(u"842 x 595 pts (A4)"_s)) << teksti.toStdString();
    aukeamat.first()->close();
}

// Qt's own dialogs and buttons speak Finnish.
TEST_F(Ikkunarekisteri, QtsOwnTextsAreFinnish)
{
    EXPECT_TRUE(Ohjelma::asennaQtnSuomennos());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Peru"_s);
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), u"Tulosta"_s);
    // The file dialog's kinds of file, which Qt 6 asks for under another name.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), u"Kansio"_s);
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg(u"saeto"_s), u"saeto-tiedosto"_s);
}

#include "ikkunarekisteri_test.moc"

TEST_F(Ikkunarekisteri, MemoNotesReachTheCalendarsAndLeaveWithTheirRecord)
{
    ASSERT_EQ(Muistiotietokanta::luo(Muistiotietokanta::oletusTiedosto()), Muistiotietokanta::Luonti::Luotu);
    const Muistiotietokanta kanta(Muistiotietokanta::oletusTiedosto());
    const auto id = kanta.lisaa({.otsikko = u"Muistio"_s}, platform::Date(2026, 12, 1));
    ASSERT_TRUE(id);
    QByteArray luettu = kanta.tietue(*id)->luettuMerkinta;
    ASSERT_EQ(kanta.asetaLisatietoja(*id, kanta.tietue(*id)->kirjattu, luettu, u"24.12.2026\tHae kinkku's"_s), Kirjoitus::Tehty);
    ASSERT_TRUE(kanta.sovitaJarjestys());

    ohjelma->HaeMuistiomerkinnat();
    EXPECT_EQ(app().muistiotiedosto, Muistiotietokanta::oletusTiedosto());
    EXPECT_EQ(app().muistiomerkinnat, u"24.12.2026\tHae kinkku's"_s);
    const auto &merkinnat = app().tapahtumavarasto.lahteet.muistiomerkinnat;
    ASSERT_TRUE(merkinnat);
    EXPECT_EQ(merkinnat(platform::Date(2026, 12, 24)), u"Hae kinkku's"_s);

    ohjelma->AvaaMuistioIkkuna();
    auto *muistio = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_NE(muistio, nullptr);
    muistio->poistatietueKokonaan();
    EXPECT_EQ(app().tapahtumavarasto.lahteet.muistiomerkinnat(platform::Date(2026, 12, 24)), QString());
    EXPECT_TRUE(app().muistiomerkinnat.isEmpty());
}

namespace
{
// Types into a window's control as a user would, the control holding the focus in its active window.
void nappaile(platform::Window *ikkuna, const QString &ohjain, const QString &teksti)
{
    ASSERT_NE(ikkuna, nullptr);
    auto *kentta = ikkuna->findChild<QWidget *>(ohjain);
    ASSERT_NE(kentta, nullptr) << ohjain.toStdString();
    ikkuna->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
    kentta->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(kentta->hasFocus()) << ohjain.toStdString();
    QTest::keyClicks(kentta, teksti);
}

QStringList osumat(const std::optional<QList<HakuTietoLuokka>> &haku)
{
    QStringList tekstit;
    for (const HakuTietoLuokka &osuma : haku.value_or(QList<HakuTietoLuokka> {})) {
        tekstit << osuma.tekstivarasto;
    }
    return tekstit;
}
} // namespace

// The display gone, the program ends by exit() without closing its windows: the function that
// exit runs stores every text the windows hold unsaved, each as its close would with the storing
// answer to its question, and the quit's saves with the banner's text. It titles, shows, moves and
// paints no window and shows no message, for each of those would be an X call on a lost display:
// what it stored of fields that no command added only goes to the notices of the next start.
TEST_F(Ikkunarekisteri, WhereTheDisplayGoesEveryUnsavedTextIsStoredWithoutTouchingTheDisplay)
{
    QStringList viestit;
    platform::dialogs::setHandler([&viestit](const platform::dialogs::Message &m) {
        viestit << m.text;
        return platform::dialogs::Button::Action;
    });
    ASSERT_EQ(Muistiotietokanta::luo(Muistiotietokanta::oletusTiedosto()), Muistiotietokanta::Luonti::Luotu);
    QFile::remove(Paivakirjatietokanta::oletusTiedosto());
    QFile::remove(tehtavalista::tallennusPolku());

    ohjelma->AvaaPaivakirjaIkkuna();
    auto *paivakirja = platform::Window::frontmostOf<PaivakirjaIkkuna>();
    ASSERT_NE(paivakirja, nullptr);
    // Today opens at the first tick.
    ASSERT_TRUE(testing_support::waitFor([paivakirja] {
        return !paivakirja->avattuPaiva().isEmpty();
    }));
    nappaile(paivakirja, u"tekstikentta"_s, u"paivakirjaan kirjoitettu"_s);

    ohjelma->AvaaMuistioIkkuna();
    nappaile(platform::Window::frontmostOf<muistioikkuna>(), u"tekstikentta"_s, u"muistioon kirjoitettu"_s);

    MenuBar12::shared().dispatch(u"IkkunaTehtavalista"_s, 0, paivyri());
    auto *tehtavat = platform::Window::frontmostOf<ToDoWindow>();
    nappaile(tehtavat, u"tehtavakentta1"_s, u"Soita"_s);
    nappaile(tehtavat, u"tehtavakentta7"_s, u"aamulla"_s);

    tapahtumalisays *merkinnat = paivanMerkinnat();
    ASSERT_NE(merkinnat, nullptr);
    auto *sivut = merkinnat->findChild<QStackedWidget *>(u"PagePanel1"_s);
    sivut->setCurrentIndex(0);
    nappaile(merkinnat, u"viestikentta"_s, u"Joulusiivous"_s);
    sivut->setCurrentIndex(1);
    nappaile(merkinnat, u"tapahtumakentta"_s, u"Kuusi"_s);
    ASSERT_TRUE(merkinnat->kenttiaMuutettuMuttaEiSiirretty);

    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    viikko->NaytaViikkoTekstiKentta();
    nappaile(viikko, u"ViikkoTekstiKentta"_s, u"viikolle"_s);
    // The banner's text, typed into its editor, which is then closed: the text waits in memory for
    // the quit's save.
    app().infoteksti(QString());
    syotaUusiInfo *banneri = syotaUusiInfo::naytaJaettu(app());
    nappaile(banneri, u"EditField1"_s, u"bannerissa"_s);
    ASSERT_TRUE(banneri->close());
    ASSERT_EQ(app().infoteksti(), u"bannerissa"_s);

    {
        testing_support::DisplayWatch naytto;
        ohjelma->tallennaVastaamatta();
        EXPECT_EQ(naytto.seen, QStringList());
    }
    EXPECT_TRUE(platform::dialogs::unanswered());
    const QStringList seuraavalle {u"Ikkunan ”Päivittäismerkinnät 22.12.2026” kenttiin kirjoitettu tapahtuma ”12:00 Kuusi” tallennettiin ohjelman sulkeutuessa."_s,
        u"Ikkunan ”Orvelia tehtävät” kenttiin kirjoitettu tehtävä ”Soita” tallennettiin ohjelman sulkeutuessa."_s};
    EXPECT_EQ(viestit, seuraavalle);

    EXPECT_EQ(osumat(Paivakirjatietokanta(Paivakirjatietokanta::oletusTiedosto()).haeKaikista(u"kirjoitettu"_s)), QStringList {u"paivakirjaan kirjoitettu"_s});
    EXPECT_EQ(osumat(Muistiotietokanta(Muistiotietokanta::oletusTiedosto()).haeKaikista(u"kirjoitettu"_s)), QStringList {u"muistioon kirjoitettu"_s});
    const QList<ToDoItem> tallessa = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat;
    ASSERT_EQ(tallessa.size(), 1);
    EXPECT_EQ(tallessa[0].Nimi, u"Soita"_s);
    EXPECT_EQ(tallessa[0].Sisalto, u"aamulla"_s);
    const QString paivat = platform::textfile::read(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi())).value_or(QString());
    EXPECT_TRUE(paivat.contains(u"20261222¶Joulusiivous¶"_s)) << paivat.toStdString();
    EXPECT_TRUE(paivat.contains(u"Kuusi"_s)) << paivat.toStdString();
    const std::optional<QByteArray> muistiinpano = viikkotekstit::hae(app(), viikko->viikkoAvain());
    ASSERT_TRUE(muistiinpano);
    EXPECT_EQ(viikkotekstit::tekstina(*muistiinpano), u"viikolle"_s);
    EXPECT_TRUE(
        platform::textfile::read(platform::folders::preferencesFile(u"Orvelia7Pref"_s)).value_or(QString()).contains(prefs::base64Rivit(u"bannerissa"_s)));

    // Once: the closes that come after find nothing more to store or ask.
    const std::optional<QByteArray> tehtavatTallessa = platform::textfile::readBytes(tehtavalista::tallennusPolku());
    tehtavat->storeUnanswered();
    EXPECT_EQ(platform::textfile::readBytes(tehtavalista::tallennusPolku()), tehtavatTallessa);
    EXPECT_TRUE(merkinnat->close());
    EXPECT_TRUE(tehtavat->close());
    EXPECT_EQ(viestit, seuraavalle);
    EXPECT_EQ(tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat.size(), 1);
}

// The display gone, the tool windows keep what they hold as their closes would: the launch typed
// into the launch window is stored as its add button would store it, the print options shown over
// the spread designer and the goal sheet's page setup reach the preferences. The designer's text
// box, the date typed into the date calculator and the goal sheet's month are stored nowhere, as
// ever. Nothing is asked, shown or painted.
TEST_F(Ikkunarekisteri, WhereTheDisplayGoesTheToolWindowsKeepWhatTheyHoldWithoutTouchingTheDisplay)
{
    QStringList viestit;
    platform::dialogs::setHandler([&viestit](const platform::dialogs::Message &m) {
        viestit << m.text;
        return platform::dialogs::Button::Action;
    });
    platform::printing::setHandler([](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::A5));
            return true;
        }
        return false;
    });
    const auto palauta = qScopeGuard([] {
        platform::printing::setHandler({});
    });
    QFile::remove(ohjelmaavaukset::tiedostonPolku());

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"OhjelmanAjastusKaynnistys"_s, 0, paivyri()));
    auto *ajastukset = platform::Window::frontmostOf<WindowOhjelmienAjastusKaynnistys>();
    nappaile(ajastukset, u"TextFieldPV"_s, u"5"_s);

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SiirryTavoiteseuranta"_s, 0, paivyri()));
    auto *tavoitteet = platform::Window::frontmostOf<WindowTavoiteSeuranta>();
    ASSERT_NE(tavoitteet, nullptr);
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, tavoitteet));
    ASSERT_FALSE(app().ts_sivunasetukset.isEmpty());

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"ArkistoTulostakuukausikalenteriVA42PA5"_s, 0, paivyri()));
    auto *suunnittelija = platform::Window::frontmostOf<WindowEtusivunKuva>();
    ASSERT_NE(suunnittelija, nullptr);
    suunnittelija->LisaaTeksti();
    nappaile(suunnittelija, u"TextArea1"_s, u"Loma"_s);
    suunnittelija->findChild<QToolButton *>(u"BevelButtonSaatoIkkuna"_s)->click();
    auto *valinnat = suunnittelija->findChild<LisaSaatoIkkuna *>();
    ASSERT_NE(valinnat, nullptr);
    valinnat->findChild<QCheckBox *>(u"CheckBoxPPA5KKharmaa"_s)->setChecked(true);

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"MuokkausAvaaPaivastaPaivaan"_s, 0, paivyri()));
    nappaile(platform::Window::frontmostOf<PaivastaPaivaanIkkuna>(), u"paiva0"_s, u"1.1.20"_s);

    {
        testing_support::DisplayWatch naytto;
        ohjelma->tallennaVastaamatta();
        EXPECT_EQ(naytto.seen, QStringList());
    }
    EXPECT_EQ(viestit, QStringList());
    const QList<AjastusKaynnistysLuokka> tallessa = ohjelmaavaukset::lue(ohjelmaavaukset::tiedostonPolku()).kohteet;
    ASSERT_EQ(tallessa.size(), 1);
    EXPECT_EQ(tallessa[0].AvataanSeuraavaksi.left(10), platform::Date::now().sqlDate().left(8) + u"05"_s);
    App luettu;
    ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_TRUE(luettu.PPA5KKharmaa);
    EXPECT_EQ(luettu.ts_sivunasetukset, app().ts_sivunasetukset);
    EXPECT_TRUE(valinnat->isVisible()) << "nothing is closed";
}

// The display gone with the memo's calendar-note dialog, the day-page printing window and the
// settings open: the day picked for the memo's note goes into its record as Apply puts it, the
// margin typed for the day pages and the minutes typed into the settings, the focus still in their
// field, reach the preferences as the close and leaving the field store them. Nothing is asked,
// shown or painted.
TEST_F(Ikkunarekisteri, WhereTheDisplayGoesTheNoteDialogThePrintingAndTheSettingsKeepWhatWasChosenWithoutTouchingTheDisplay)
{
    QStringList viestit;
    platform::dialogs::setHandler([&viestit](const platform::dialogs::Message &m) {
        viestit << m.text;
        return platform::dialogs::Button::Action;
    });
    const QString muistiot = Muistiotietokanta::oletusTiedosto();
    ASSERT_EQ(Muistiotietokanta::luo(muistiot), Muistiotietokanta::Luonti::Luotu);
    ASSERT_TRUE(Muistiotietokanta(muistiot).lisaa({.otsikko = u"Hammaslääkäri"_s}, platform::Date(2024, 3, 5)));

    ohjelma->AvaaMuistioIkkuna();
    auto *muistio = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_NE(muistio, nullptr);
    auto *kalenteriin = muistio->findChild<QAction *>(u"ValittuTekstiKalenteriin"_s);
    ASSERT_NE(kalenteriin, nullptr);
    kalenteriin->trigger();
    auto *merkinta = platform::Window::frontmostOf<MuistionAikaValintaIkkuna>();
    ASSERT_NE(merkinta, nullptr);
    const QWidget *kuukausi = merkinta->findChild<QWidget *>(u"Kuukausikalenteri"_s);
    // The middle of the third week row.
    merkinta->kalenteriaNapautettu(kuukausi->width() * 9 / 16, kuukausi->height() * 9 / 16);
    const QString paiva = merkinta->findChild<QLineEdit *>(u"TextField1"_s)->text();
    ASSERT_FALSE(paiva.isEmpty());

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"ArkistoTulostaKalenteriSivuja"_s, 0, paivyri()));
    auto *sivut = platform::Window::frontmostOf<WindowRVAkalenterisivuntulostus>();
    ASSERT_NE(sivut, nullptr);
    sivut->findChild<QTabWidget *>(u"TabPanel1"_s)->setCurrentIndex(2);
    nappaile(sivut, u"TextFieldVasenkorjaus"_s, QString());
    auto *vasen = sivut->findChild<QLineEdit *>(u"TextFieldVasenkorjaus"_s);
    vasen->selectAll();
    QTest::keyClicks(vasen, u"-3"_s);

    // The minutes take typing while the return to today is on.
    app().selainNykypaivaanEpaAktiivisena = true;
    app().asetuksetSivu = 1;
    MenuBar12::shared().dispatch(u"MuokkausAsetukset"_s, 0, paivyri());
    auto *asetusikkuna = platform::Window::frontmostOf<asetukset>();
    nappaile(asetusikkuna, u"selaimenPalautusAika"_s, QString());
    auto *minuutit = asetusikkuna->findChild<QLineEdit *>(u"selaimenPalautusAika"_s);
    minuutit->selectAll();
    QTest::keyClicks(minuutit, u"42"_s);
    ASSERT_TRUE(minuutit->hasFocus());

    {
        testing_support::DisplayWatch naytto;
        ohjelma->tallennaVastaamatta();
        EXPECT_EQ(naytto.seen, QStringList());
    }
    EXPECT_EQ(viestit, QStringList());
    const std::optional<MuistioTietue> tietue = Muistiotietokanta(muistiot).tietue(1);
    ASSERT_TRUE(tietue);
    EXPECT_EQ(tietue->lisatietoja, paiva + u"\tMuistio: Hammaslääkäri"_s);
    App luettu;
    ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_EQ(luettu.PPA5VasenreunaMuutos, -3);
    EXPECT_EQ(luettu.PPA5TulostusValinta, 2);
    EXPECT_EQ(luettu.selainNykypaivaanEpaAktiivisenaAika, 42);
    EXPECT_TRUE(merkinta->isVisible()) << "nothing is closed";
}

// The settings window's memo colours reach the open memo windows at once.
TEST_F(Ikkunarekisteri, MemoColoursOfTheSettingsReachTheOpenMemoWindows)
{
    ohjelma->AvaaMuistioIkkuna();
    auto *muistio = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_NE(muistio, nullptr);
    // The item's handler leaves the item to the platform too, so it answers false.
    MenuBar12::shared().dispatch(u"MuokkausAsetukset"_s, 0, paivyri());
    auto *asetusikkuna = platform::Window::frontmostOf<asetukset>();
    ASSERT_NE(asetusikkuna, nullptr);
    app().NakymattomienVari = QColor(200, 10, 20);
    Q_EMIT asetusikkuna->muistionVaritMuuttuivat();
    auto *merkit = muistio->findChild<platform::InvisibleCharacters *>();
    ASSERT_NE(merkit, nullptr);
    EXPECT_EQ(merkit->color(), QColor(200, 10, 20));
}

// The memo page of the settings: the heading colour reaches the open memo windows' strips at
// once, the size their headings at their next activation, and the text colour the memo windows
// opened afterwards.
TEST_F(Ikkunarekisteri, TheSettingsMemoPageColoursAndSizesTheMemoHeadings)
{
    app().pohjavari = QColor(Qt::black);
    app().tekstivariMusta = false;
    app().otsikkoFontinKoko = 0;
    app().asetuksetSivu = 5;
    ohjelma->AvaaMuistioIkkuna();
    QPointer<muistioikkuna> muistio = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_NE(muistio, nullptr);
    MenuBar12::shared().dispatch(u"MuokkausAsetukset"_s, 0, paivyri());
    auto *asetusikkuna = platform::Window::frontmostOf<asetukset>();
    ASSERT_NE(asetusikkuna, nullptr);
    ASSERT_EQ(asetusikkuna->sivu(), 5);
    asetusikkuna->findChild<QSlider *>(u"variliuku_0"_s)->setValue(200);
    asetusikkuna->findChild<QSlider *>(u"variliuku_2"_s)->setValue(40);
    QCoreApplication::processEvents();
    const auto kaistat = [](muistioikkuna *w) {
        const QImage kuva = w->content()->grab().toImage();
        QList<QColor> varit;
        for (int i = 0; i < 2; ++i) {
            const QWidget *kangas = w->findChild<QWidget *>(u"kangas_"_s + QString::number(i));
            varit << (kangas ? kuva.pixelColor(kangas->geometry().topLeft() + QPoint(3, 10)) : QColor());
        }
        return varit;
    };
    EXPECT_EQ(kaistat(muistio), (QList<QColor> {QColor(200, 0, 40), QColor(200, 0, 40)}));

    asetusikkuna->findChild<QRadioButton *>(u"RadBut_2"_s)->click();
    asetusikkuna->findChild<QRadioButton *>(u"tekstinvari_0"_s)->click();
    auto *otsikko = muistio->findChild<QLabel *>(u"Otsikko_0"_s);
    ASSERT_NE(otsikko, nullptr);
    EXPECT_NE(otsikko->font().pixelSize(), 15);
    muistio->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(muistio));
    EXPECT_EQ(otsikko->font().pixelSize(), 15);
    EXPECT_EQ(otsikko->palette().color(QPalette::WindowText), QColor(Qt::white));

    muistio->close();
    QCoreApplication::processEvents();
    ohjelma->AvaaMuistioIkkuna();
    auto *uusi = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_NE(uusi, nullptr);
    uusi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(uusi));
    const auto *uusiOtsikko = uusi->findChild<QLabel *>(u"Otsikko_0"_s);
    EXPECT_EQ(uusiOtsikko->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(uusiOtsikko->font().pixelSize(), 15);
    EXPECT_EQ(kaistat(uusi), (QList<QColor> {QColor(200, 0, 40), QColor(200, 0, 40)}));
    uusi->grab().save(testing_support::outputDir() + u"/memo-after-settings.png"_s);
}

// The items of a menu and its submenus that a shortcut can choose: shown and enabled.
void naytetytPikanappaimet(const QMenu *valikko, QList<QAction *> &kohdat)
{
    const auto kaikki = valikko->actions();
    for (QAction *kohta : kaikki) {
        if (!kohta->isVisible() || !kohta->isEnabled()) {
            continue;
        }
        if (kohta->menu()) {
            naytetytPikanappaimet(kohta->menu(), kohdat);
        } else if (!kohta->shortcut().isEmpty()) {
            kohdat << kohta;
        }
    }
}

QList<QAction *> naytetytPikanappaimet(const MenuBar12 &palkki)
{
    QList<QAction *> kohdat;
    const auto valikot = palkki.menus();
    for (const QMenu *valikko : valikot) {
        if (valikko->menuAction()->isVisible()) {
            naytetytPikanappaimet(valikko, kohdat);
        }
    }
    return kohdat;
}

// No press of a Finnish keyboard chooses between two items that a window shows: every window's
// shortcuts are its own, and each is typed as itself (a key that the layout types with Shift or
// AltGr is that key with those modifiers too, so Ctrl+= is Ctrl+Shift+0).
TEST_F(Ikkunarekisteri, EveryShortcutOfEveryWindowIsItsOwnPressOnAFinnishKeyboard)
{
    const FinnishKeys nappaimisto;
    ASSERT_TRUE(nappaimisto.valid()) << "no keyboard maps (xkb-data)";
    MenuBar12 &palkki = MenuBar12::shared();
    QList<QPointer<QWidget>> ikkunat;
    ASSERT_NO_FATAL_FAILURE(avaaKaikkiIkkunatTuoreinVarastoin(ikkunat));
    QSet<QString> luokat;
    for (QWidget *ikkuna : std::as_const(ikkunat)) {
        const QString luokka = QString::fromLatin1(ikkuna->metaObject()->className());
        SCOPED_TRACE(luokka.toStdString());
        luokat << luokka;
        aktivoi(ikkuna);
        palkki.enableMenuItems(ikkuna);
        const QList<QAction *> kohdat = naytetytPikanappaimet(palkki);
        for (const QAction *kohta : kohdat) {
            const std::optional<FinnishKeys::Press> painallus = nappaimisto.pressFor(kohta->shortcut()[0]);
            ASSERT_TRUE(painallus.has_value()) << palkki.nameOf(kohta).toStdString();
            const QList<QKeyCombination> luennat = nappaimisto.possibleKeys(*painallus);
            QStringList valitut;
            for (const QAction *toinen : kohdat) {
                if (luennat.contains(toinen->shortcut()[0])) {
                    valitut << palkki.nameOf(toinen) + u" ("_s + palkki.shortcutText(toinen) + u")"_s;
                }
            }
            EXPECT_EQ(valitut, QStringList {palkki.nameOf(kohta) + u" ("_s + palkki.shortcutText(kohta) + u")"_s})
                << painallus->text().toStdString();
        }
    }
    for (const char *luokka : {"muistioikkuna", "PaivakirjaIkkuna", "IsoKalenteriIkkuna", "KelloWindow", "ToDoWindow", "asetukset", "FindWindow"}) {
        EXPECT_TRUE(luokat.contains(QString::fromLatin1(luokka))) << luokka;
    }
    for (const QPointer<QWidget> &ikkuna : std::as_const(ikkunat)) {
        if (ikkuna) {
            ikkuna->close();
        }
    }
    QCoreApplication::processEvents();
}

// The shortcuts of a window's own controls, besides the shared bar's.
QList<QKeyCombination> omatPikanappaimet(const QWidget *ikkuna)
{
    QList<QKeyCombination> nappaimet;
    const auto lisaa = [&nappaimet](const QKeySequence &nappain) {
        if (!nappain.isEmpty()) {
            nappaimet << nappain[0];
        }
    };
    for (const QShortcut *s : ikkuna->findChildren<QShortcut *>()) {
        lisaa(s->key());
    }
    for (const QAbstractButton *b : ikkuna->findChildren<QAbstractButton *>()) {
        lisaa(b->shortcut());
    }
    for (const QAction *a : ikkuna->findChildren<QAction *>()) {
        lisaa(a->shortcut());
    }
    return nappaimet;
}

// F1 opens the help and Alt with a menu title's underlined letter opens that menu in every window;
// the letters are the titles' own, and no Alt press of a title on a Finnish keyboard is also a
// shortcut of the window.
TEST_F(Ikkunarekisteri, EveryWindowOpensItsMenusByTheirMnemonicsAndTheHelpByF1)
{
    const FinnishKeys nappaimisto;
    ASSERT_TRUE(nappaimisto.valid()) << "no keyboard maps (xkb-data)";
    MenuBar12 &palkki = MenuBar12::shared();
    QList<QPointer<QWidget>> ikkunat;
    ASSERT_NO_FATAL_FAILURE(avaaKaikkiIkkunatTuoreinVarastoin(ikkunat));
    int arkistot = 0;
    for (QWidget *ikkuna : std::as_const(ikkunat)) {
        SCOPED_TRACE(ikkuna->metaObject()->className());
        aktivoi(ikkuna);
        palkki.enableMenuItems(ikkuna);
        const QAction *ohje = palkki.itemForShortcut(QKeySequence(Qt::Key_F1));
        ASSERT_NE(ohje, nullptr);
        EXPECT_EQ(palkki.nameOf(ohje), u"OhjeetOrvelianohjeet"_s);
        EXPECT_EQ(kohdanTeksti(ohje), u"Orvelian ohjeet"_s);

        QList<QKeyCombination> pikanappaimet = omatPikanappaimet(ikkuna);
        for (const QAction *kohta : naytetytPikanappaimet(palkki)) {
            pikanappaimet << kohta->shortcut()[0];
        }
        QSet<QChar> kirjaimet;
        for (const QMenu *valikko : palkki.menus()) {
            if (!valikko->menuAction()->isVisible()) {
                continue;
            }
            const QKeySequence mnemoni = QKeySequence::mnemonic(valikko->title());
            ASSERT_FALSE(mnemoni.isEmpty()) << valikko->title().toStdString();
            const QChar kirjain = QChar(char16_t(mnemoni[0].key())).toLower();
            EXPECT_FALSE(kirjaimet.contains(kirjain)) << valikko->title().toStdString();
            kirjaimet << kirjain;
            const std::optional<FinnishKeys::Press> painallus = nappaimisto.pressFor(mnemoni[0]);
            ASSERT_TRUE(painallus.has_value()) << valikko->title().toStdString();
            for (const QKeyCombination luenta : nappaimisto.possibleKeys(*painallus)) {
                EXPECT_FALSE(pikanappaimet.contains(luenta)) << painallus->text().toStdString() << " of " << valikko->title().toStdString();
            }
        }

        QMenu *arkisto = palkki.menu(u"FileMenu"_s);
        if (arkisto->menuAction()->isVisible() && ikkuna->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            ++arkistot;
            QTest::keyClick(ikkuna, Qt::Key_A, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([arkisto] {
                return arkisto->isVisible();
            }));
            arkisto->hide();
            QCoreApplication::processEvents();
        }
    }
    EXPECT_GT(arkistot, 10);
    for (const QPointer<QWidget> &ikkuna : std::as_const(ikkunat)) {
        if (ikkuna) {
            ikkuna->close();
        }
    }
    QCoreApplication::processEvents();
}

// Every window shows every menu of its bar at the size it opens at, none behind the bar's
// extension button: menus that its width leaves no room for stand in a row below.
TEST_F(Ikkunarekisteri, EveryWindowShowsEveryMenuAtItsOpeningSize)
{
    ASSERT_TRUE(viikkoikkuna() && paivanMerkinnat() && paivanTapahtumat());
    ASSERT_EQ(Muistiotietokanta::luo(Muistiotietokanta::oletusTiedosto()), Muistiotietokanta::Luonti::Luotu);
    QFile::remove(Paivakirjatietokanta::oletusTiedosto());
    MenuBar12 &palkki = MenuBar12::shared();
    const QList<QPointer<QWidget>> ikkunat = avaaKaikkiIkkunat();
    int rivitetyt = 0;
    for (QWidget *ikkuna : std::as_const(ikkunat)) {
        SCOPED_TRACE(ikkuna->metaObject()->className());
        auto *valikkorivi = ikkuna->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
        if (!valikkorivi) {
            continue;
        }
        aktivoi(ikkuna);
        palkki.enableMenuItems(ikkuna);
        QStringList naytettavat;
        const auto valikot = palkki.menus();
        for (const QMenu *valikko : valikot) {
            if (valikko->menuAction()->isVisible()) {
                naytettavat << shownMenuText(valikko->title());
            }
        }
        EXPECT_EQ(menusInSight(valikkorivi), naytettavat);
        rivitetyt += valikkorivi->findChildren<QMenuBar *>().isEmpty() ? 0 : 1;
    }
    // The planner at its opening width, for one, needs a second row.
    EXPECT_GT(rivitetyt, 0);
    for (const QPointer<QWidget> &ikkuna : std::as_const(ikkunat)) {
        if (ikkuna) {
            ikkuna->close();
        }
    }
    QCoreApplication::processEvents();
}

namespace
{

// The windows that set the Tools and Format menus as they come to the front, and how.
struct Aktivointi {
    const char *luokka;
    bool tyokalut;
    bool muotoilu;
};
constexpr Aktivointi aktivoinnit[] = {
    {"vertaaPaivittaisTapahtumia", true, false},
    {"PaivyriKalenteriIkkuna", false, true},
    {"IsoKalenteriIkkuna", false, true},
    {"seinakalenteriIkkuna", false, true},
    {"seinakuvakalenteriIkkuna", false, true},
    {"vuosikale", false, true},
    {"muistioikkuna", false, true},
    {"PaivakirjaIkkuna", false, true},
    {"EtsiNimiPaiva", false, true},
    {"asetukset", false, false},
    {"EtsiPaivittaisTapahtumaIkkuna", false, false},
    {"isotNumerotIkkuna", false, false},
    {"isotNumerotIkkunaAikaseurannalle", false, false},
    {"juhlapaivalistaikkuna", false, false},
    {"merkkipaivat", false, false},
    {"PaivastaPaivaanIkkuna", false, false},
    {"paivatapahtumaikkuna", false, false},
    {"tapahtumalisays", false, false},
    {"lokiikkuna", false, false},
    {"aikalaskuriikkuna", false, false},
    {"ToDoWindow", false, false},
};

const Aktivointi *aktivointi(const QWidget *ikkuna)
{
    for (const Aktivointi &a : aktivoinnit) {
        if (qstrcmp(ikkuna->metaObject()->className(), a.luokka) == 0) {
            return &a;
        }
    }
    return nullptr;
}

} // namespace

// The windows of the table above set the Tools and Format menus as they come to the front; every
// other window shows them exactly as the window in front before it left them. So after the planner
// the year window keeps "Muotoilu", and after the comparison window it keeps "Työkalut".
TEST_F(Ikkunarekisteri, WindowsOutsideTheActivationTableKeepTheToolsAndFormatMenusAsTheWindowBeforeLeftThem)
{
    QList<QPointer<QWidget>> kaikki;
    ASSERT_NO_FATAL_FAILURE(avaaKaikkiIkkunatTuoreinVarastoin(kaikki));
    MenuBar12 &palkki = MenuBar12::shared();
    auto *vuosi = platform::Window::frontmostOf<Vuosikalenteri2>();
    auto *vertailu = platform::Window::frontmostOf<vertaaPaivittaisTapahtumia>();
    auto *asetukset_ = platform::Window::frontmostOf<asetukset>();
    ASSERT_TRUE(vuosi && vertailu && asetukset_ && paivyri());
    EXPECT_EQ(aktivointi(vuosi), nullptr);

    // The year window by its shortcut in the planner, then after the comparison window.
    aktivoi(paivyri());
    palkki.enableMenuItems(paivyri());
    EXPECT_TRUE(palkki.activateShortcut(QKeySequence(Qt::CTRL | Qt::Key_3), paivyri()));
    aktivoi(vuosi);
    const QStringList paivyrinJalkeen = menusInSight(vuosi->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly));
    EXPECT_TRUE(paivyrinJalkeen.contains(u"Muotoilu"_s)) << paivyrinJalkeen.join(u' ').toStdString();
    EXPECT_FALSE(paivyrinJalkeen.contains(u"Työkalut"_s));
    aktivoi(vertailu);
    palkki.enableMenuItems(vertailu);
    aktivoi(vuosi);
    const QStringList vertailunJalkeen = menusInSight(vuosi->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly));
    EXPECT_TRUE(vertailunJalkeen.contains(u"Työkalut"_s)) << vertailunJalkeen.join(u' ').toStdString();
    EXPECT_FALSE(vertailunJalkeen.contains(u"Muotoilu"_s));

    // Every window, after each of three windows that leave the two menus in three ways.
    const QAction *tyokalut = palkki.menu(u"TyokalutMenu"_s)->menuAction();
    const QAction *muotoilu = palkki.menu(u"FormatMenu"_s)->menuAction();
    int ulkopuolisia = 0;
    for (QWidget *ikkuna : std::as_const(kaikki)) {
        const Aktivointi *oma = aktivointi(ikkuna);
        ulkopuolisia += oma == nullptr;
        for (QWidget *edellinen : {static_cast<QWidget *>(paivyri()), static_cast<QWidget *>(vertailu), static_cast<QWidget *>(asetukset_)}) {
            if (edellinen == ikkuna) {
                continue;
            }
            SCOPED_TRACE(std::string(ikkuna->metaObject()->className()) + " after " + edellinen->metaObject()->className());
            aktivoi(edellinen);
            palkki.enableMenuItems(edellinen);
            const bool tyokalutEnnen = tyokalut->isVisible();
            const bool muotoiluEnnen = muotoilu->isVisible();
            aktivoi(ikkuna);
            palkki.enableMenuItems(ikkuna);
            EXPECT_EQ(tyokalut->isVisible(), oma ? oma->tyokalut : tyokalutEnnen);
            EXPECT_EQ(muotoilu->isVisible(), oma ? oma->muotoilu : muotoiluEnnen);
        }
    }
    EXPECT_GE(ulkopuolisia, 10);
}

namespace
{

// Items of the shared bar in the groups that the windows hide and show them in.
const QStringList muidenTiedostot = {u"UntitledSeparator13"_s,
    u"FileShowLog"_s,
    u"ArkistoTallennaLoki"_s,
    u"menu_ArkistoIsonumeroikkuna"_s,
    u"ArkistoLueTiedosto"_s,
    u"ArkistoTallennamerkityttapahtumatiedostoksi"_s,
    u"ArkistoTallennaNimella"_s,
    u"ArkistoAvaakuva"_s,
    u"ArkistoUusikuukausikalenteriikkuna"_s,
    u"ArkistoPalaaTallennettuun"_s,
    u"ArkistoTallenna"_s};
const QStringList lueUudelleen = {u"ArkistoLuePaiviTapahtumat"_s};
const QStringList vertailunTiedostot
    = {u"ArkistoLueTiedosto"_s, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s, u"ArkistoTallennaNimella"_s, u"ArkistoLuePaiviTapahtumat"_s};
const QStringList kuvanTiedostot = {u"ArkistoAvaakuva"_s, u"ArkistoUusikuukausikalenteriikkuna"_s};
const QStringList kellot = {u"MuokkausKaynnistaSamalla"_s,
    u"MuokkausKaynnistaNollatut"_s,
    u"MuokkausKeskeytaAjanOtto"_s,
    u"MuokkausPysaytaKellot"_s,
    u"menuMuokkausAanimerkki"_s,
    u"UntitledSeparator14"_s,
    u"UntitledSeparator15"_s};
const QStringList kellojenTiedostot = {u"UntitledSeparator13"_s, u"FileShowLog"_s, u"ArkistoTallennaLoki"_s, u"menu_ArkistoIsonumeroikkuna"_s};
const QStringList tekstipalvelut = {u"EditTyhjennaKentat"_s,
    u"EditFind"_s,
    u"EditSpellingandGrammar"_s,
    u"EditSubstitutions"_s,
    u"EditTransformations"_s,
    u"EditSpeech"_s,
    u"UntitledSeparator12"_s};
const QStringList viikkoteksti = {u"ShowWeekCalendarTextField"_s};
const QStringList vuodet = {u"SiirryEdellinenvuosi"_s, u"SiirrySeuraavavuosi"_s};
const QStringList viikot = {u"IkkunaEdellinenviikko"_s, u"IkkunaSeuraavaviikko"_s};
const QStringList siirtojenViiva = {u"UntitledSeparator21"_s};
const QStringList kuukausikalenteri
    = {u"KuukausikalenteriFontti"_s, u"KuukausikalenteriPeruskirjasimenkoko"_s, u"UntitledSeparator22"_s, u"MuotoNaytaruudukko"_s};
const QStringList kalenterinMuotoilu = {u"MuotoNaytaviivat"_s, u"MuotoVarillisetpyhat"_s, u"MuotoKorostalauantait"_s, u"MuotoKeskitanimet"_s};
// The text-styling items: the Format menu from its font panel to its end, separators included.
QStringList tekstinMuotoilukohdat()
{
    const MenuBar12 &palkki = MenuBar12::shared();
    QStringList kohdat;
    const auto muotoilu = palkki.children(u"FormatMenu"_s);
    for (const QAction *k : muotoilu) {
        kohdat << palkki.nameOf(k);
    }
    return kohdat.mid(kohdat.indexOf(u"FontsShowFonts"_s));
}
const QStringList uusi = {u"ArkistoUusi"_s};
// Set by the application's own enabling step, whichever window is in front.
const QStringList sovelluksenKohdat = {u"MuokkausSiirra_iCaliin"_s, u"MenuEditTransformations_muunna_versaalinumeroksi"_s, u"UntitledSeparator4"_s};

QStringList ilman(QStringList kohdat, const QStringList &pois)
{
    for (const QString &k : pois) {
        kohdat.removeAll(k);
    }
    return kohdat;
}

// What a window hides and shows each time its menus are brought up to date; it touches no other item.
struct Valikkotila {
    const char *luokka;
    QStringList piilossa;
    QStringList esilla;
};

QList<Valikkotila> valikkotilat()
{
    const QStringList tekstinMuotoilu = tekstinMuotoilukohdat();
    const QStringList kalenterin
        = muidenTiedostot + kellot + tekstipalvelut + viikkoteksti + vuodet + siirtojenViiva + viikot + kalenterinMuotoilu + tekstinMuotoilu;
    const QStringList kalenterinEsilla = uusi + kuukausikalenteri;
    const QStringList tekstin
        = uusi + muidenTiedostot + lueUudelleen + kellot + viikkoteksti + vuodet + siirtojenViiva + viikot + kuukausikalenteri + kalenterinMuotoilu;
    const QStringList haun = uusi + muidenTiedostot + lueUudelleen + kellot + tekstipalvelut + viikkoteksti + vuodet + siirtojenViiva + viikot
        + kuukausikalenteri + kalenterinMuotoilu;
    const QStringList kellojenEsilla = uusi + kellojenTiedostot + kellot;
    const QStringList kellojen = ilman(muidenTiedostot, kellojenTiedostot) + lueUudelleen + tekstipalvelut + viikkoteksti + vuodet + siirtojenViiva + viikot
        + ilman(kuukausikalenteri, {u"UntitledSeparator22"_s}) + kalenterinMuotoilu;
    const QStringList seinanEsilla = kuvanTiedostot + vuodet + siirtojenViiva + kuukausikalenteri + kalenterinMuotoilu;
    const QStringList seinan = uusi + ilman(muidenTiedostot, kuvanTiedostot) + lueUudelleen + kellot + tekstipalvelut + viikkoteksti + viikot + tekstinMuotoilu;
    const QStringList tehtavienEsilla = {u"ArkistoPalaaTallennettuun"_s, u"ArkistoTallenna"_s};
    return {
        {"PaivyriKalenteriIkkuna", kalenterin, kalenterinEsilla},
        {"paivatapahtumaikkuna", kalenterin, kalenterinEsilla},
        {"tapahtumalisays", kalenterin + lueUudelleen, kalenterinEsilla},
        {"asetukset", kalenterin + lueUudelleen, kalenterinEsilla},
        {"juhlapaivalistaikkuna", kalenterin + lueUudelleen, kalenterinEsilla},
        {"merkkipaivat", kalenterin + lueUudelleen, kalenterinEsilla},
        {"EtsiNimiPaiva", kalenterin + lueUudelleen, kalenterinEsilla},
        {"IsoKalenteriIkkuna",
            ilman(kalenterin, viikkoteksti + siirtojenViiva + viikot) + lueUudelleen,
            kalenterinEsilla + viikkoteksti + siirtojenViiva + viikot},
        {"muistioikkuna", tekstin, tekstipalvelut + tekstinMuotoilu},
        {"PaivakirjaIkkuna", tekstin, tekstipalvelut + tekstinMuotoilu},
        {"ToDoWindow",
            ilman(tekstin, tehtavienEsilla) + QStringList {u"EditTyhjennaKentat"_s},
            tehtavienEsilla + ilman(tekstipalvelut, {u"EditTyhjennaKentat"_s})},
        {"aikalaskuriikkuna", kellojen, kellojenEsilla},
        {"lokiikkuna", kellojen, kellojenEsilla},
        {"isotNumerotIkkuna", kellojen, kellojenEsilla},
        {"isotNumerotIkkunaAikaseurannalle", kellojen, kellojenEsilla},
        {"EtsiPaivittaisTapahtumaIkkuna", haun, {}},
        {"vertaaPaivittaisTapahtumia", ilman(haun, vertailunTiedostot), vertailunTiedostot},
        {"PaivastaPaivaanIkkuna", ilman(haun, uusi + QStringList {u"ArkistoPalaaTallennettuun"_s}), uusi + QStringList {u"ArkistoPalaaTallennettuun"_s}},
        {"seinakalenteriIkkuna", seinan, seinanEsilla},
        {"seinakuvakalenteriIkkuna", seinan, seinanEsilla},
        {"vuosikale", seinan, seinanEsilla},
        // Their own New, whichever window hid it before.
        {"SarjaAjastinIkkuna", viikkoteksti, uusi},
        {"SSGikkuna", viikkoteksti, uusi},
        {"KelloWindow", {}, {}},
        {"Vuosikalenteri2", {}, {}},
        {"WindowAjanSeuranta", {}, {}},
        {"WindowEtusivunKuva", {}, {}},
        {"WindowOhjelmienAjastusKaynnistys", {}, {}},
        {"WindowRVAkalenterisivuntulostus", {}, {}},
        {"WindowRVAKuukaudenViikkokalenteriAukeamat", {}, {}},
        {"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako", {}, {}},
        {"WindowTavoiteSeuranta", {}, {}},
    };
}

// The items of one list that the other lacks, each way: empty where the two hold the same items.
std::string erot(const QStringList &saatu, const QStringList &odotettu)
{
    const QStringList puuttuu = ilman(odotettu, saatu);
    const QStringList ylimaaraiset = ilman(saatu, odotettu);
    if (puuttuu.isEmpty() && ylimaaraiset.isEmpty()) {
        return {};
    }
    return "missing: " + puuttuu.join(u' ').toStdString() + "; not expected: " + ylimaaraiset.join(u' ').toStdString();
}

} // namespace

// Each window hides the other windows' items and shows its own each time its menus are brought up
// to date, and leaves every other item as it was: after the comparison window, which offers the
// re-reading of the daily events, the recurring days that Ctrl+4 brings offer it no more.
TEST_F(Ikkunarekisteri, EachWindowHidesAndShowsItsOwnItemsOfTheSharedBar)
{
    QList<QPointer<QWidget>> kaikki;
    ASSERT_NO_FATAL_FAILURE(avaaKaikkiIkkunatTuoreinVarastoin(kaikki));
    MenuBar12 &palkki = MenuBar12::shared();
    const QList<QAction *> kohdat = palkki.itemsInMenuOrder();
    QList<bool> alussa;
    for (const QAction *k : kohdat) {
        alussa << k->isVisible();
    }
    const auto palauta = qScopeGuard([&] {
        for (qsizetype i = 0; i < kohdat.size(); ++i) {
            kohdat.at(i)->setVisible(alussa.at(i));
        }
    });

    auto *vertailu = platform::Window::frontmostOf<vertaaPaivittaisTapahtumia>();
    ASSERT_TRUE(vertailu);
    aktivoi(vertailu);
    palkki.enableMenuItems(vertailu);
    QAction *lue = palkki.item(u"ArkistoLuePaiviTapahtumat"_s);
    EXPECT_TRUE(lue->isVisible());
    EXPECT_TRUE(palkki.activateShortcut(QKeySequence(Qt::CTRL | Qt::Key_4), vertailu));
    auto *merkkipaivat_ = platform::Window::frontmostOf<merkkipaivat>();
    ASSERT_TRUE(merkkipaivat_);
    aktivoi(merkkipaivat_);
    palkki.enableMenuItems(merkkipaivat_);
    EXPECT_FALSE(lue->isVisible()) << "Lue päivittäistapahtumat uudelleen";

    // The windows that the menus do not open: the day's events, which the others keep hidden, the
    // one-page year calendar of the automatic desktop picture, a stopwatch's log and big numbers.
    QList<QWidget *> ikkunat(kaikki.cbegin(), kaikki.cend());
    ikkunat << paivatapahtumaikkuna::avoin();
    auto *vuosi = new vuosikale(app());
    auto *seuranta = new isotNumerotIkkunaAikaseurannalle(app());
    const QList<QPointer<QWidget>> tehdyt = {vuosi, seuranta};
    const auto sulje = qScopeGuard([&tehdyt] {
        for (const QPointer<QWidget> &w : tehdyt) {
            if (w) {
                w->close();
            }
        }
    });
    for (QWidget *w : tehdyt) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        ikkunat << w;
    }
    auto *kello = platform::Window::frontmostOf<aikalaskuriikkuna>();
    ASSERT_TRUE(kello);
    kello->lisaaTapahtuma(u"Aloitus"_s);
    const QWidgetList ylimmat = QApplication::topLevelWidgets();
    const QSet<QWidget *> ennen(ylimmat.cbegin(), ylimmat.cend());
    EXPECT_TRUE(palkki.dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, kello));
    palkki.dispatch(u"FileShowLog"_s, 0, kello);
    const auto jalkeen = QApplication::topLevelWidgets();
    for (QWidget *w : jalkeen) {
        if (!ennen.contains(w) && w->isWindow() && !w->isHidden()) {
            ikkunat << w;
        }
    }

    const QList<Valikkotila> tilat = valikkotilat();
    QSet<QString> nahdyt;
    for (QWidget *ikkuna : std::as_const(ikkunat)) {
        ASSERT_TRUE(ikkuna);
        const QString luokka = QString::fromLatin1(ikkuna->metaObject()->className());
        const auto tila = std::find_if(tilat.cbegin(), tilat.cend(), [&](const Valikkotila &t) {
            return luokka == QString::fromLatin1(t.luokka);
        });
        if (tila == tilat.cend()) {
            continue;
        }
        nahdyt.insert(luokka);
        SCOPED_TRACE(luokka.toStdString() + " \"" + ikkuna->windowTitle().toStdString() + '"');
        // From a bar with every item in sight, then from one with every item hidden.
        const auto muuttuneet = [&](bool nakyvat) {
            for (QAction *k : kohdat) {
                k->setVisible(nakyvat);
            }
            palkki.enableMenuItems(ikkuna);
            QStringList muuttui;
            for (const QAction *k : kohdat) {
                if (k->isVisible() != nakyvat) {
                    muuttui << palkki.nameOf(k);
                }
            }
            return ilman(muuttui, sovelluksenKohdat);
        };
        EXPECT_EQ(erot(muuttuneet(true), tila->piilossa), "") << "hidden";
        EXPECT_EQ(erot(muuttuneet(false), tila->esilla), "") << "shown";
    }
    for (const Valikkotila &t : tilat) {
        EXPECT_TRUE(nahdyt.contains(QString::fromLatin1(t.luokka))) << t.luokka;
    }
}

namespace
{

// A text area of a window, found by its name there; none where the window is missing.
struct TekstialueTapaus {
    const char *nimi;
    QWidget *ikkuna;
    QString alue;
};
QWidget *tekstialue(const TekstialueTapaus &t)
{
    return t.ikkuna ? t.ikkuna->findChild<QWidget *>(t.alue) : nullptr;
}

} // namespace

TEST_F(Ikkunarekisteri, TextAreasCheckFinnishSpelling)
{
    // The marking starts after the first paint.
    ohjelma->ajaLykatytVaiheet();
    auto infoteksti = std::make_unique<syotaUusiInfo>(app());
    auto loki = std::make_unique<Debugloki>();
    ohjelma->AvaaMuistioIkkuna();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"ArkistoTulostakuukausikalenteriVA42PA5"_s, 0, paivyri()));
    auto *aukeama = platform::Window::frontmostOf<WindowEtusivunKuva>();
    ASSERT_NE(aukeama, nullptr);
    aukeama->LisaaTeksti();
    const TekstialueTapaus tapaukset[] = {
        {"memo text", platform::Window::frontmostOf<muistioikkuna>(), u"tekstikentta"_s},
        {"info banner", infoteksti.get(), u"EditField1"_s},
        {"day's events text", paivanTapahtumat(), u"EditField1"_s},
        {"day's events description", paivatapahtumaikkuna::avoin(), u"tapahtumakuvauskentta"_s},
        {"log", loki.get(), u"TextArea1"_s},
        {"day entry message", paivanMerkinnat(), u"viestikentta"_s},
        {"day entry description", tapahtumalisays::avoin(), u"tapahtumakuvauskentta"_s},
        {"week notes", viikkoikkuna(), u"ViikkoTekstiKentta"_s},
        {"a text box of the picture spread", aukeama, u"TextArea1"_s},
    };
    for (const TekstialueTapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QWidget *alue = tekstialue(t);
        ASSERT_NE(alue, nullptr);
        platform::spelling::Highlighter *korostin = platform::spelling::highlighterOf(alue);
        ASSERT_NE(korostin, nullptr);
        QTextDocument *dokumentti = korostin->document();
        const QString ennen = dokumentti->toPlainText();
        dokumentti->setPlainText(u"kissa kisssa"_s);
        QList<std::pair<int, int>> merkityt;
        const auto muodot = dokumentti->firstBlock().layout()->formats();
        for (const QTextLayout::FormatRange &muoto : muodot) {
            if (muoto.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
                merkityt << std::pair {muoto.start, muoto.length};
            }
        }
        EXPECT_EQ(merkityt, (QList<std::pair<int, int>> {{6, 6}}));
        dokumentti->setPlainText(ennen);
    }
}

// A text area shows its selection only while it has the focus: elsewhere the selection is
// painted in the area's own colours, as the desktop's palette gives them then.
TEST_F(Ikkunarekisteri, TextAreasHideTheirSelectionWhileAnotherControlHasTheFocus)
{
    auto loki = std::make_unique<Debugloki>();
    auto seuranta = std::make_unique<WindowAjanSeuranta>(app());
    ohjelma->AvaaMuistioIkkuna();
    const TekstialueTapaus tapaukset[] = {
        {"memo text", platform::Window::frontmostOf<muistioikkuna>(), u"tekstikentta"_s},
        {"log", loki.get(), u"TextArea1"_s},
        {"week notes", viikkoikkuna(), u"ViikkoTekstiKentta"_s},
        {"day entry message", paivanMerkinnat(), u"viestikentta"_s},
        {"time tracking text", seuranta.get(), u"TextArea1"_s},
    };
    for (const TekstialueTapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QWidget *alue = tekstialue(t);
        ASSERT_NE(alue, nullptr);
        QFocusEvent pois(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(alue, &pois);
        const QPalette paletti = alue->palette();
        EXPECT_EQ(paletti.color(QPalette::Inactive, QPalette::Highlight), paletti.color(QPalette::Inactive, QPalette::Base));
        EXPECT_EQ(paletti.color(QPalette::Inactive, QPalette::HighlightedText), paletti.color(QPalette::Inactive, QPalette::Text));
        EXPECT_NE(paletti.color(QPalette::Active, QPalette::Highlight), paletti.color(QPalette::Active, QPalette::Base));
    }
}

TEST_F(Ikkunarekisteri, DiaryOpensOneWindowAndMakesItsFileOnce)
{
    const auto paivakirjat = [] {
        QList<PaivakirjaIkkuna *> loydetyt;
        for (platform::Window *ikkuna : platform::Window::openWindows()) {
            if (auto *p = qobject_cast<PaivakirjaIkkuna *>(ikkuna); p && p->isVisible()) {
                loydetyt << p;
            }
        }
        return loydetyt;
    };
    const QString tiedosto = Paivakirjatietokanta::oletusTiedosto();
    QFile::remove(tiedosto);
    ohjelma->AvaaPaivakirjaIkkuna();
    ASSERT_EQ(paivakirjat().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(tiedosto));
    // The window that made the file is titled with its name up to the first point.
    EXPECT_EQ(paivakirjat().first()->windowTitle(), u"Journalfile"_s);
    EXPECT_EQ(QFileInfo(tiedosto).fileName(), u"Journalfile.ovpkdb"_s);
    EXPECT_EQ(paivakirjat().first()->tiedosto(), tiedosto);
    EXPECT_TRUE(app().paivakirjatiedosto.isEmpty());

    ohjelma->AvaaPaivakirjaIkkuna();
    EXPECT_EQ(paivakirjat().size(), 1);
    EXPECT_TRUE(app().paivakirjatiedosto.isEmpty());

    paivakirjat().first()->close();
    QCoreApplication::processEvents();
    ohjelma->AvaaPaivakirjaIkkuna();
    ASSERT_EQ(paivakirjat().size(), 1);
    EXPECT_EQ(app().paivakirjatiedosto, tiedosto);
    EXPECT_EQ(paivakirjat().first()->tiedosto(), tiedosto);
    paivakirjat().first()->close();
    QCoreApplication::processEvents();
}

// A key that opens a window at every press, held down as the desktop repeats it, opens one window,
// in the planner or in a window of the kind it opens; pressed again, it opens one more.
TEST_F(Ikkunarekisteri, AHeldKeyOpensOneWindowAndEachPressOneMore)
{
    struct Tapaus {
        const char *nimi;
        QString avaaja; // the command that opens the window the key is pressed in; none: the planner
        QKeyCombination nappain;
    };
    const Tapaus tapaukset[] = {
        {"password generator", {}, Qt::CTRL | Qt::SHIFT | Qt::Key_0},
        {"stopwatch", {}, Qt::CTRL | Qt::Key_6},
        {"series timer", {}, Qt::CTRL | Qt::SHIFT | Qt::Key_6},
        {"time tracking", {}, Qt::CTRL | Qt::SHIFT | Qt::Key_2},
        {"scheduled launching", {}, Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_3},
        {"goal tracking", {}, Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_4},
        {"new planner", {}, Qt::CTRL | Qt::Key_N},
        {"new password generator from one", u"IkkunatSalasanageneraattori"_s, Qt::CTRL | Qt::Key_N},
        {"new wall calendar from one", u"IkkunaSeinakalenteri"_s, Qt::CTRL | Qt::Key_N},
        {"new name-day search from one", u"IkkunatEtsiNimiPaiva"_s, Qt::CTRL | Qt::Key_N},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QWidget *ikkuna = paivyri();
        ASSERT_NE(ikkuna, nullptr);
        if (!t.avaaja.isEmpty()) {
            const auto ennen = platform::Window::openWindows();
            MenuBar12::shared().dispatch(t.avaaja, 0, ikkuna);
            const auto jalkeen = platform::Window::openWindows();
            const auto uusi = std::ranges::find_if(jalkeen, [&ennen](platform::Window *w) {
                return !ennen.contains(w);
            });
            ASSERT_NE(uusi, jalkeen.cend());
            ikkuna = *uusi;
        }
        aktivoi(ikkuna);
        const qsizetype avoinna = platform::Window::openWindows().size();
        testing_support::holdKey(ikkuna, t.nappain, 5);
        EXPECT_EQ(platform::Window::openWindows().size(), avoinna + 1);
        testing_support::holdKey(ikkuna, t.nappain, 0);
        EXPECT_EQ(platform::Window::openWindows().size(), avoinna + 2);
    }
}

// The diary and the memos each have one find window, which their Find and Replace commands bring forward.
TEST_F(Ikkunarekisteri, TheDiaryAndTheMemosEachFindInTheirOwnWindow)
{
    QFile::remove(Paivakirjatietokanta::oletusTiedosto());
    ohjelma->AvaaPaivakirjaIkkuna();
    auto *paivakirja = platform::Window::frontmostOf<PaivakirjaIkkuna>();
    ASSERT_NE(paivakirja, nullptr);
    MenuBar12 &valikot = MenuBar12::shared();
    ASSERT_TRUE(valikot.dispatch(u"FindReplace"_s, 0, paivakirja));
    QPointer<FindWindow> paivakirjan = FindWindow::avoin(FindWindow::Kohde::Paivakirjat);
    ASSERT_TRUE(paivakirjan);
    EXPECT_TRUE(qobject_cast<FindWindowPaivakirja *>(paivakirjan.data()));
    EXPECT_EQ(paivakirjan->findChild<QTabWidget *>(u"TabPanel1"_s)->currentIndex(), 1);
    ASSERT_TRUE(valikot.dispatch(u"FindFind"_s, 0, paivakirja));
    EXPECT_EQ(platform::Window::openWindowsOf<FindWindow>().size(), 1);
    EXPECT_FALSE(FindWindow::avoin(FindWindow::Kohde::Muistiot));

    ASSERT_EQ(Muistiotietokanta::luo(Muistiotietokanta::oletusTiedosto()), Muistiotietokanta::Luonti::Luotu);
    ohjelma->AvaaMuistioIkkuna();
    auto *muistio = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_NE(muistio, nullptr);
    ASSERT_TRUE(valikot.dispatch(u"FindFind"_s, 0, muistio));
    QPointer<FindWindow> muistion = FindWindow::avoin(FindWindow::Kohde::Muistiot);
    ASSERT_TRUE(muistion);
    EXPECT_NE(muistion, paivakirjan);
    EXPECT_EQ(platform::Window::openWindowsOf<FindWindow>().size(), 2);
    for (QWidget *w : {static_cast<QWidget *>(muistion.data()),
             static_cast<QWidget *>(paivakirjan.data()),
             static_cast<QWidget *>(muistio),
             static_cast<QWidget *>(paivakirja)}) {
        w->close();
    }
    QCoreApplication::processEvents();
}

// The find windows, the field search and the calendar-date dialog open centred on the window
// they serve, wherever it stands, not in a corner of the screen.
TEST_F(Ikkunarekisteri, TheFindAndDateWindowsOpenOnTheWindowTheyServe)
{
    const auto keskella = [](const QWidget *w, const QWidget *kohde) {
        const QPoint ero = w->frameGeometry().center() - kohde->frameGeometry().center();
        return std::abs(ero.x()) <= 2 && std::abs(ero.y()) <= 2;
    };
    QFile::remove(Paivakirjatietokanta::oletusTiedosto());
    ohjelma->AvaaPaivakirjaIkkuna();
    auto *paivakirja = platform::Window::frontmostOf<PaivakirjaIkkuna>();
    ASSERT_NE(paivakirja, nullptr);
    MenuBar12 &valikot = MenuBar12::shared();
    ASSERT_TRUE(valikot.dispatch(u"FindFind"_s, 0, paivakirja));
    QPointer<FindWindow> paivakirjan = FindWindow::avoin(FindWindow::Kohde::Paivakirjat);
    ASSERT_TRUE(paivakirjan);
    EXPECT_TRUE(keskella(paivakirjan, paivakirja));

    ASSERT_EQ(Muistiotietokanta::luo(Muistiotietokanta::oletusTiedosto()), Muistiotietokanta::Luonti::Luotu);
    ohjelma->AvaaMuistioIkkuna();
    auto *muistio = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_NE(muistio, nullptr);
    muistio->move(10, 10);
    ASSERT_TRUE(valikot.dispatch(u"FindFind"_s, 0, muistio));
    QPointer<FindWindow> muistion = FindWindow::avoin(FindWindow::Kohde::Muistiot);
    ASSERT_TRUE(muistion);
    EXPECT_TRUE(keskella(muistion, muistio)) << muistion->frameGeometry().center().x() << " " << muistio->frameGeometry().center().x();
    Q_EMIT muistio->kenttahakuPyydetty({}, {}, {});
    QPointer<etsiIkkuna> haku = platform::Window::frontmostOf<etsiIkkuna>();
    ASSERT_TRUE(haku);
    EXPECT_TRUE(keskella(haku, muistio));
    Q_EMIT muistio->kalenterimerkintaPyydetty(Muistiotietokanta::oletusTiedosto(), 1, QVariant(), u"Muistio: x"_s, QString());
    QPointer<MuistionAikaValintaIkkuna> paivays = platform::Window::frontmostOf<MuistionAikaValintaIkkuna>();
    ASSERT_TRUE(paivays);
    EXPECT_TRUE(keskella(paivays, muistio));
    for (QWidget *w : {static_cast<QWidget *>(paivays.data()),
             static_cast<QWidget *>(haku.data()),
             static_cast<QWidget *>(muistion.data()),
             static_cast<QWidget *>(paivakirjan.data()),
             static_cast<QWidget *>(muistio),
             static_cast<QWidget *>(paivakirja)}) {
        w->close();
    }
    QCoreApplication::processEvents();
}

// A search hit double-clicked in the results opens a memo window of its own on the hit, as the
// memo window of the default file is not titled after it; that window opens stepped off the memo
// window at its place. Opened exactly over it, it looked as if the user's memo window had jumped
// to the top of the text, its caret gone: the user's window keeps its caret and scroll, and the
// new one shows the hit from its top, its caret there.
TEST_F(Ikkunarekisteri, AHitsNewMemoWindowStandsOffTheMemoWindowAtItsPlace)
{
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 25, 1920, 1175)};
    });
    const QString tiedosto = Muistiotietokanta::oletusTiedosto();
    ASSERT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::Luotu);
    QStringList rivit;
    for (int i = 1; i <= 400; ++i) {
        rivit << u"Rivi %1 tänään kaupassa."_s.arg(i);
    }
    ASSERT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = u"Pitka"_s, .pelkkateksti = rivit.join(u'\r')}, platform::Date(2026, 12, 1)));
    ASSERT_TRUE(Muistiotietokanta(tiedosto).sovitaJarjestys());
    ohjelma->AvaaMuistioIkkuna();
    QPointer<muistioikkuna> muistio = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_TRUE(muistio);
    auto *teksti = muistio->findChild<QTextEdit *>(u"tekstikentta"_s);
    ASSERT_TRUE(teksti->toPlainText().startsWith(u"Rivi 1 "_s));
    teksti->setTextCursor(teksti->document()->find(u"Rivi 300 "_s));
    QScrollBar *vieritys = teksti->verticalScrollBar();
    vieritys->setValue(vieritys->maximum() * 2 / 3);
    QCoreApplication::processEvents();
    const int kohta = teksti->textCursor().position();
    const int arvo = vieritys->value();
    ASSERT_GT(arvo, 0);

    Q_EMIT muistio->kenttahakuPyydetty({}, {}, {});
    QPointer<etsiIkkuna> haku = platform::Window::frontmostOf<etsiIkkuna>();
    ASSERT_TRUE(haku);
    haku->findChild<QLineEdit *>(u"hakukentta_0"_s)->setText(u"Pitka"_s);
    haku->findChild<QPushButton *>(u"painike_0"_s)->click();
    QPointer<muistioikkuna> tulokset = platform::Window::frontmostOf<muistioikkuna>();
    ASSERT_TRUE(tulokset && tulokset != muistio && tulokset->onHakutulosikkuna());
    auto *lista = tulokset->findChild<QTreeWidget *>(u"Listbox1"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    lista->setCurrentItem(lista->topLevelItem(0));
    // The hit's edit is stored as it is double-clicked, and reaches the memo window.
    tulokset->findChild<QTextEdit *>(u"tekstikentta"_s)->moveCursor(QTextCursor::End);
    nappaile(tulokset, u"tekstikentta"_s, u" hakusana"_s);
    Q_EMIT lista->itemDoubleClicked(lista->topLevelItem(0), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(teksti->toPlainText().endsWith(u"kaupassa. hakusana"_s));

    const QList<muistioikkuna *> ikkunat = platform::Window::openWindowsOf<muistioikkuna>();
    ASSERT_EQ(ikkunat.size(), 3);
    muistioikkuna *uusi = ikkunat.first();
    ASSERT_TRUE(uusi != muistio && uusi != tulokset);
    EXPECT_EQ(uusi->tiedosto(), tiedosto);
    EXPECT_NE(uusi->geometry().topLeft(), muistio->geometry().topLeft());
    EXPECT_NE(uusi->geometry().topLeft(), tulokset->geometry().topLeft());
    EXPECT_EQ(teksti->textCursor().position(), kohta);
    EXPECT_EQ(vieritys->value(), arvo);
    auto *uudenTeksti = uusi->findChild<QTextEdit *>(u"tekstikentta"_s);
    EXPECT_EQ(uudenTeksti->toPlainText(), teksti->toPlainText());
    EXPECT_EQ(uudenTeksti->textCursor().position(), 0);
    EXPECT_EQ(uudenTeksti->verticalScrollBar()->value(), 0);
    for (QWidget *w : {static_cast<QWidget *>(uusi), static_cast<QWidget *>(tulokset.data()), static_cast<QWidget *>(haku.data()),
             static_cast<QWidget *>(muistio.data())}) {
        w->close();
    }
    QCoreApplication::processEvents();
    platform::setScreenAreasSource({});
}

// A search hit's day goes to a new week window when none is open, else to the frontmost one only.
TEST_F(Ikkunarekisteri, AHitsDayGoesToTheFrontmostWeekWindowOrANewOne)
{
    const auto viikot = [] {
        return platform::Window::openWindowsOf<IsoKalenteriIkkuna>();
    };
    const auto maanantai = [](IsoKalenteriIkkuna *w) {
        return w->findChild<PaivaTapahtumaCanvas *>(u"tapahtumaKangas1"_s)->kalenterinPaivays.shortDate();
    };
    qDeleteAll(viikot());
    ASSERT_NE(paivyri(), nullptr);
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"IkkunatEtsiPaivittaisTapahtuma"_s, 0, paivyri()));
    auto *haku = platform::Window::frontmostOf<EtsiPaivittaisTapahtumaIkkuna>();
    ASSERT_NE(haku, nullptr);

    haku->haePaiva(u"10.1.2024"_s);
    ASSERT_EQ(viikot().size(), 1);
    EXPECT_TRUE(viikot().first()->isVisible());
    EXPECT_EQ(maanantai(viikot().first()), u"8.1.2024"_s);

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"ArkistoUusi"_s, 0, viikot().first()));
    ASSERT_EQ(viikot().size(), 2);
    IsoKalenteriIkkuna *edessa = viikot().first();
    IsoKalenteriIkkuna *takana = viikot().last();
    const QString takanaEnnen = maanantai(takana);
    haku->haePaiva(u"20.3.2024"_s);
    EXPECT_EQ(viikot().size(), 2);
    EXPECT_EQ(maanantai(edessa), u"18.3.2024"_s);
    EXPECT_EQ(maanantai(takana), takanaEnnen);

    // A text that is not D.M.YYYY moves nothing.
    haku->haePaiva(u"20/3/2024"_s);
    EXPECT_EQ(maanantai(edessa), u"18.3.2024"_s);
}

// The Go menu opens a series timer; its New opens another, and its clear item puts a fresh, idle
// window in its place, with a fresh display where the old one had its display.
TEST_F(Ikkunarekisteri, ASeriesTimerGivesWayToAFreshOneInItsPlace)
{
    ASSERT_TRUE(sovellusVastaa(u"SiirrySarjaajastin"_s));
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SiirrySarjaajastin"_s, 0, paivyri()));
    QPointer<SarjaAjastinIkkuna> vanha = platform::Window::frontmostOf<SarjaAjastinIkkuna>();
    ASSERT_TRUE(vanha);
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"ArkistoUusi"_s, 0, vanha));
    EXPECT_EQ(platform::Window::openWindowsOf<SarjaAjastinIkkuna>().size(), 2);

    vanha->SijoitaAvattuSarjaAjastusRyhma(
        u"90<OrveliaTabVali><OrveliaTabVali>1<OrveliaTabVali>5<OrveliaTietueVali>30<OrveliaTabVali><OrveliaTabVali>0<OrveliaTabVali>0"_s);
    vanha->move(200, 300);
    vanha->ToolbarAction(u"SAajannaytto"_s);
    QPointer<AjanEsitysIkkuna> vanhaNaytto = vanha->KohdeAjanEsitysIkkuna();
    ASSERT_TRUE(vanhaNaytto);
    vanhaNaytto->setGeometry(QRect(50, 60, 300, 320));
    vanha->ToolbarAction(u"SAaloita"_s);
    vanha->ToolbarAction(u"SAtyhjenna"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(!vanha || !vanha->isVisible());
    EXPECT_TRUE(!vanhaNaytto || !vanhaNaytto->isVisible());
    SarjaAjastinIkkuna *uusi = platform::Window::frontmostOf<SarjaAjastinIkkuna>();
    ASSERT_TRUE(uusi && uusi != vanha);
    EXPECT_EQ(platform::Window::openWindowsOf<SarjaAjastinIkkuna>().size(), 2);
    EXPECT_EQ(uusi->pos(), QPoint(200, 300));
    EXPECT_EQ(uusi->IkkunaLista().size(), 1);
    EXPECT_EQ(uusi->SeuraavaAika(), 0);
    EXPECT_EQ(uusi->windowTitle(), u"Sarja-ajastin"_s);
    ASSERT_TRUE(uusi->KohdeAjanEsitysIkkuna());
    EXPECT_EQ(uusi->KohdeAjanEsitysIkkuna()->geometry(), QRect(50, 60, 300, 320));
    EXPECT_FALSE(uusi->KohdeAjanEsitysIkkuna()->Timer1()->isActive());
}

// A window that can be open several times and that nothing else places opens stepped off the one
// before, down and right by the title bar: opened exactly on it, it hid that one, and the command
// seemed to do nothing.
TEST_F(Ikkunarekisteri, AWindowOpenedAgainStepsOffTheOneBefore)
{
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 25, 1920, 1175)};
    });
    struct Tapaus {
        const char *nimi;
        std::function<void()> avaa;
        const char *luokka;
    };
    MenuBar12 &palkki = MenuBar12::shared();
    const auto komento = [this, &palkki](const QString &kohta) {
        return [this, &palkki, kohta] {
            palkki.dispatch(kohta, 0, paivyri());
        };
    };
    const auto uusiKuukausi = [&palkki](const char *luokka) {
        return [&palkki, luokka] {
            for (platform::Window *w : platform::Window::openWindows()) {
                if (qstrcmp(w->metaObject()->className(), luokka) == 0) {
                    palkki.dispatch(u"ArkistoUusikuukausikalenteriikkuna"_s, 0, w);
                    return;
                }
            }
        };
    };
    const Tapaus tapaukset[] = {
        {"time tracking", komento(u"SiirryKuluvanAjanSeuranta"_s), "WindowAjanSeuranta"},
        {"program launches", komento(u"OhjelmanAjastusKaynnistys"_s), "WindowOhjelmienAjastusKaynnistys"},
        {"planner pages", komento(u"ArkistoTulostaKalenteriSivuja"_s), "WindowRVAkalenterisivuntulostus"},
        {"spread designer", komento(u"ArkistoTulostakuukausikalenteriVA42PA5"_s), "WindowEtusivunKuva"},
        {"month and week spreads", komento(u"ArkistoTulostakuukaudenviikkokalenteriaukeamat"_s), "WindowRVAKuukaudenViikkokalenteriAukeamat"},
        {"week pages with the days side by side",
         komento(u"ArkistoglobaalitTulostaVizudazaVirovavU5viikkosivutPaivatVierekkain"_s),
         "WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako"},
        {"date calculator", komento(u"MuokkausAvaaPaivastaPaivaan"_s), "PaivastaPaivaanIkkuna"},
        {"goal tracking", komento(u"SiirryTavoiteseuranta"_s), "WindowTavoiteSeuranta"},
        {"planner log", [this] { paivyri()->PushButton1_Action(); }, "Debugloki"},
        {"wall calendar's next month", uusiKuukausi("seinakalenteriIkkuna"), "seinakalenteriIkkuna"},
        {"picture calendar's next month", uusiKuukausi("seinakuvakalenteriIkkuna"), "seinakuvakalenteriIkkuna"},
    };
    // The first wall calendars of both kinds are centred; the next ones are the platform's to place.
    palkki.dispatch(u"IkkunaSeinakalenteri"_s, 0, paivyri());
    palkki.dispatch(u"IkkunaKuvallinenkuukausikalenteri"_s, 0, paivyri());
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QList<QRect> paikat;
        for (int kerta = 0; kerta < 3; ++kerta) {
            t.avaa();
            QCoreApplication::processEvents();
            platform::Window *uusi = platform::Window::openWindows().value(0);
            ASSERT_TRUE(uusi);
            ASSERT_STREQ(uusi->metaObject()->className(), t.luokka);
            paikat << uusi->geometry();
        }
        const int askel = platform::Window::openWindows().value(0)->frameMargins().top();
        ASSERT_GT(askel, 0);
        EXPECT_EQ(paikat[1].topLeft(), paikat[0].topLeft() + QPoint(askel, askel));
        EXPECT_EQ(paikat[2].topLeft(), paikat[1].topLeft() + QPoint(askel, askel));
    }
    platform::setScreenAreasSource({});
}

// The Edit menu's compare item opens one window; its store save reaches the open week windows.
TEST_F(Ikkunarekisteri, TheCompareWindowOpensOnceAndItsStoreSaveReachesTheWeekWindows)
{
    app().paivittaisetViikkoKaleen = true;
    ASSERT_TRUE(app().tapahtumavarasto.korvaaKaikki(u"20240110¶¶09:00†Vanha†0†0†0††v1†"_s));
    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    ASSERT_NE(viikko, nullptr);
    viikko->EtsiPaiva(10, 1, 2024);
    auto *keskiviikko = viikko->findChild<PaivaTapahtumaCanvas *>(u"tapahtumaKangas3"_s);
    ASSERT_NE(keskiviikko, nullptr);
    ASSERT_EQ(keskiviikko->kalenterinPaivays.shortDate(), u"10.1.2024"_s);
    EXPECT_EQ(keskiviikko->tapahtumaMerkinnat().filter(u"†v1†"_s), QStringList {u"09:00†Vanha†0†0†0††v1†"_s});

    ASSERT_NE(paivyri(), nullptr);
    // The item's handler leaves the item to the platform too, so it answers false.
    MenuBar12::shared().dispatch(u"MuokkausVertaaPaivittaisia"_s, 0, paivyri());
    auto *vertailu = platform::Window::frontmostOf<vertaaPaivittaisTapahtumia>();
    ASSERT_NE(vertailu, nullptr);
    EXPECT_TRUE(vertailu->isVisible());
    MenuBar12::shared().dispatch(u"MuokkausVertaaPaivittaisia"_s, 0, viikko);
    EXPECT_EQ(platform::Window::openWindowsOf<vertaaPaivittaisTapahtumia>().size(), 1);

    auto *lista = vertailu->findChild<QTreeView *>(u"ListBox1"_s);
    ASSERT_EQ(lista->model()->rowCount(), 1);
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"TyokalutMuokkaaKenttia"_s, 0, vertailu));
    lista->selectionModel()->select(lista->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vertailu->findChild<QPlainTextEdit *>(u"tiedotkentta1"_s)->setPlainText(u"Uusi"_s);
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"ArkistoTallennamerkityttapahtumatiedostoksi"_s, 0, vertailu));
    EXPECT_EQ(app().tapahtumavarasto.teksti(), u"20240110¶¶09:00†Uusi†0†0†0††v1†"_s);
    EXPECT_EQ(keskiviikko->tapahtumaMerkinnat().filter(u"†v1†"_s), QStringList {u"09:00†Uusi†0†0†0††v1†"_s});
}

// An iCalendar file opened with the program or dropped on a calendar joins the store once, and
// the user is told what it brought, and then that it was there already; a file that cannot be
// read is said, and what stands at a name where no file does.
TEST_F(Ikkunarekisteri, ACalendarFileDroppedOrOpenedJoinsTheStore)
{
    testing_support::OpenNotices ilmoitukset;
    QStringList &viestit = ilmoitukset.texts;
    const auto tuodut = [this] {
        return testing_support::waitFor(
            [this] {
                return !ohjelma->kalenterituonnit().kesken();
            },
            60'000);
    };
    ASSERT_TRUE(app().tapahtumavarasto.korvaaKaikki(u"20240105¶Oma¶"_s));
    const QString tiedosto = QDir(testing_support::home()).filePath(u"Juhlat.ics"_s);
    {
        QFile f(tiedosto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-RELCALID:ABC-123-kalenteri\r\nBEGIN:VEVENT\r\nUID:juhlat-2024-tammikuu\r\nDTSTART:20240105T160000Z\r\n"
                "DURATION:PT2H\r\nSUMMARY:Juhlat\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    const QString odotettu = u"20240105¶Oma¶18:00†Juhlat †0†0†0†PT02H00†juhlat-2024-tammikuu†"_s;
    ASSERT_NE(paivyri(), nullptr);
    Q_EMIT paivyri()->dokumenttienAvausPyydetty({tiedosto});
    ASSERT_TRUE(tuodut());
    EXPECT_EQ(app().tapahtumavarasto.teksti(), odotettu);
    EXPECT_EQ(app().iCal_kalenteri_IDnumero, u"ABC-123-kalenteri"_s);
    EXPECT_EQ(viestit, QStringList {u"Kalenteritiedostosta ”%1” tuotiin yksi tapahtuma päivälle 5.1.2024."_s.arg(tiedosto)});
    viestit.clear();
    IsoKalenteriIkkuna *viikko = viikkoikkuna();
    ASSERT_NE(viikko, nullptr);
    Q_EMIT viikko->tiedostonAvausPyydetty(tiedosto);
    ohjelma->Event_OpenDocument({tiedosto});
    ASSERT_TRUE(tuodut());
    EXPECT_EQ(app().tapahtumavarasto.teksti(), odotettu);
    EXPECT_EQ(viestit.constLast(),
        u"Kalenteritiedostot on luettu: 2/2. | Niistä ei tuotu yhtään uutta tapahtumaa. 2 tapahtumaa oli jo kalenterissa, joten niitä ei tuotu uudelleen."_s);
    viestit.clear();

    const QString rikki = QDir(testing_support::home()).filePath(u"Rikki.ics"_s);
    {
        QFile f(rikki);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("20240106¶Ei kalenteri¶");
    }
    ohjelma->Event_OpenDocument({rikki, QDir(testing_support::home()).filePath(u"Puuttuu.ics"_s)});
    ASSERT_TRUE(tuodut());
    EXPECT_EQ(viestit.constLast(),
        u"Kalenteritiedostot on luettu: 2/2. | Niistä ei tuotu yhtään uutta tapahtumaa.\n\nTiedostoja, joista ei tuotu mitään: 2.\n"_s
            + u"”%1”: tiedostoa ei voitu lukea\n"_s.arg(rikki) + u"”%1”: tiedostoa ei ole"_s.arg(QDir(testing_support::home()).filePath(u"Puuttuu.ics"_s)));
    EXPECT_EQ(app().tapahtumavarasto.teksti(), odotettu);
    viestit.clear();

    // A named pipe at a calendar file's name is told by what it is.
    const QString putki = QDir(testing_support::home()).filePath(u"Putki.ics"_s);
    NotAFile putkena(putki, NotAFile::Kind::Fifo);
    ASSERT_TRUE(putkena.made());
    Q_EMIT paivyri()->dokumenttienAvausPyydetty({putki});
    ASSERT_TRUE(tuodut());
    EXPECT_EQ(viestit.constLast(),
        u"Kalenteritiedostoa ”%1” ei voitu lukea, joten siitä ei tuotu tapahtumia. | ”%1” on nimetty putki (FIFO) eikä tavallinen tiedosto."_s.arg(putki));
    EXPECT_FALSE(putkena.waited()) << "the import waited on the named pipe";
    EXPECT_EQ(app().tapahtumavarasto.teksti(), odotettu);
}

// Two hundred calendar files handed over at once, as a second start or the bus hands them, some
// of them names without a file: every file is imported without anyone clicking anything, the
// results come in one notice that changes as they end and blocks no window (the day-entry
// window closes meanwhile), and a file handed over after them reaches the store as well.
TEST_F(Ikkunarekisteri, ManyCalendarFilesAtOnceGoInOneNoticeThatHoldsNothingUp)
{
    testing_support::OpenNotices ilmoitukset;
    QStringList &viestit = ilmoitukset.texts;
    tapahtumalisays *merkinnat = paivanMerkinnat();
    ASSERT_NE(merkinnat, nullptr);
    ASSERT_TRUE(app().tapahtumavarasto.korvaaKaikki(QString()));
    QStringList tiedostot;
    for (int i = 0; i < 200; ++i) {
        const QString nimi = QDir(testing_support::home()).filePath(u"kalenteri-%1.ics"_s.arg(i));
        tiedostot << nimi;
        // Every tenth is a name without a file.
        if (i % 10 != 9) {
            QFile f(nimi);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:tapahtuma-" + QByteArray::number(i) + "-2024\r\nDTSTART:20240105T0"
                + QByteArray::number(i % 10) + "0000Z\r\nSUMMARY:Tapahtuma " + QByteArray::number(i) + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        }
    }
    ohjelma->Event_OpenDocument(tiedostot);
    ASSERT_TRUE(testing_support::waitFor(
        [this] {
            return ohjelma->kalenterituonnit().ilmoitus() != nullptr;
        },
        60'000));
    QPointer<QWidget> ilmoitus = ohjelma->kalenterituonnit().ilmoitus();
    EXPECT_TRUE(ohjelma->kalenterituonnit().kesken());
    EXPECT_FALSE(ilmoitus->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(merkinnat->close());
    EXPECT_EQ(tapahtumalisays::avoin(), nullptr);
    const QString myohemmin = testing_support::fileInHome(u"Myohemmin.ics"_s,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:myohemmin-2024\r\nDTSTART;VALUE=DATE:20240110\r\nSUMMARY:Myöhemmin\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ohjelma->Event_OpenDocument({myohemmin});
    ASSERT_TRUE(testing_support::waitFor(
        [this] {
            return !ohjelma->kalenterituonnit().kesken();
        },
        120'000));
    EXPECT_EQ(ilmoitus.data(), ohjelma->kalenterituonnit().ilmoitus()) << "one notice, changed in place";
    const QStringList rivit = app().tapahtumavarasto.teksti().split(u'\n');
    ASSERT_EQ(rivit.size(), 2);
    EXPECT_EQ(rivit.at(0).count(store::merkintaErotin), 180 - 1);
    EXPECT_EQ(rivit.at(1), u"20240110¶Myöhemmin¶†††††††myohemmin-2024"_s);
    ASSERT_FALSE(viestit.isEmpty());
    EXPECT_LT(viestit.size(), 201) << "not a notice for each file";
    EXPECT_TRUE(viestit.constFirst().startsWith(u"Kalenteritiedostoja tuodaan: 1/200 luettu."_s)) << viestit.constFirst().toStdString();
    const QStringList lopuksi = viestit.constLast().split(u'\n');
    ASSERT_EQ(lopuksi.size(), 3 + 10 + 1);
    EXPECT_EQ(lopuksi.at(0), u"Kalenteritiedostot on luettu: 201/201. | Niistä tuotiin 181 uutta tapahtumaa."_s);
    EXPECT_EQ(lopuksi.at(2), u"Tiedostoja, joista ei tuotu mitään: 20."_s);
    EXPECT_EQ(lopuksi.at(3), u"”%1”: tiedostoa ei ole"_s.arg(QDir::toNativeSeparators(tiedostot.at(9))));
    EXPECT_EQ(lopuksi.at(13), u"…ja 10 muuta tiedostoa."_s);
}

// The transfer into the desktop's calendar is offered in the planner and the week window, and each
// of its five items opens a new search window on its transfer page with its question and months.
TEST_F(Ikkunarekisteri, TheTransferSubmenuShowsInThePlannerAndWeekWindowsAndOpensTheTransferPage)
{
    MenuBar12 &palkki = MenuBar12::shared();
    QAction *alivalikko = palkki.item(u"MuokkausSiirra_iCaliin"_s);
    ASSERT_NE(alivalikko, nullptr);
    ASSERT_NE(paivyri(), nullptr);
    for (QWidget *ikkuna : {static_cast<QWidget *>(paivyri()), static_cast<QWidget *>(viikkoikkuna())}) {
        palkki.enableMenuItems(ikkuna);
        EXPECT_TRUE(alivalikko->isVisible());
        EXPECT_TRUE(alivalikko->isEnabled());
    }
    palkki.enableMenuItems(nullptr);
    EXPECT_FALSE(alivalikko->isVisible());

    struct Case {
        QString kohta;
        qint64 kuukaudet;
        QString kysymys;
    };
    const Case cases[] = {
        {u"SiirratapahtumatiCalohjelmaankuukausi"_s, 1, u"Kopioidaanko kuukauden tapahtumatiedot kalenteriin?"_s},
        {u"SiirratapahtumatiCalohjelmaanKolmeKuukautta"_s, 3, u"Kopioidaanko kolmen kuukauden tapahtumatiedot kalenteriin?"_s},
        {u"SiirratapahtumatiCalohjelmaanPuoliVuotta"_s, 6, u"Kopioidaanko puolen vuoden tapahtumatiedot kalenteriin?"_s},
        {u"SiirratapahtumatiCalohjelmaanYhdeksan_kuukauden"_s, 9, u"Kopioidaanko yhdeksän kuukauden tapahtumatiedot kalenteriin?"_s},
        {u"SiirratapahtumatiCalohjelmaanVuodentapahtumat"_s, 12, u"Kopioidaanko vuoden tapahtumatiedot kalenteriin?"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kohta.toStdString());
        const qsizetype ennen = platform::Window::openWindowsOf<EtsiPaivittaisTapahtumaIkkuna>().size();
        ASSERT_TRUE(palkki.dispatch(c.kohta, 0, paivyri()));
        ASSERT_EQ(platform::Window::openWindowsOf<EtsiPaivittaisTapahtumaIkkuna>().size(), ennen + 1);
        auto *haku = platform::Window::frontmostOf<EtsiPaivittaisTapahtumaIkkuna>();
        EXPECT_TRUE(haku->isVisible());
        EXPECT_EQ(haku->kuukausimaara, c.kuukaudet);
        EXPECT_EQ(haku->findChild<QStackedWidget *>(u"PagePanel1"_s)->currentIndex(), 2);
        EXPECT_EQ(haku->findChild<QLabel *>(u"StaticText2"_s)->text(), c.kysymys);
        EXPECT_FALSE(haku->findChild<QComboBox *>(u"PopupMenu1"_s)->isVisible());
    }

    // With nothing chosen to transfer, "Siirry asetuksiin" leads to the settings' transfer page.
    QStringList kehotteet;
    platform::dialogs::setHandler([&kehotteet](const platform::dialogs::Message &m) {
        kehotteet.append(m.actionCaption);
        return platform::dialogs::Button::Action;
    });
    app().asetuksetSivu = 0;
    platform::Window::frontmostOf<EtsiPaivittaisTapahtumaIkkuna>()->findChild<QPushButton *>(u"PainikeSiirra0"_s)->click();
    platform::dialogs::setHandler({});
    EXPECT_EQ(kehotteet, QStringList {u"Siirry asetuksiin"_s});
    auto *asetusikkuna = platform::Window::frontmostOf<asetukset>();
    ASSERT_NE(asetusikkuna, nullptr);
    EXPECT_TRUE(asetusikkuna->isVisible());
    EXPECT_EQ(asetusikkuna->sivu(), 6);
    EXPECT_TRUE(asetusikkuna->ohjain(u"CBox_iCal", 0)->isVisible());
}

// A planner name-day or sun-time box changed in the settings gives a planner laid out afresh
// when the settings close, in the place of the one it replaces.
TEST_F(Ikkunarekisteri, ThePlannerRebuiltAfterTheSettingsKeepsItsPlace)
{
    for (const char *laatikko : {"nimipaivatPaivyrissa_1", "auringonnousu_0"}) {
        SCOPED_TRACE(laatikko);
        PaivyriKalenteriIkkuna *vanha = paivyri();
        ASSERT_NE(vanha, nullptr);
        const QRect alue = vanha->screen()->availableGeometry();
        const QPoint paikka(alue.left() + std::min(alue.width() - vanha->frameGeometry().width() - 10, 301), alue.top() + 150);
        vanha->setLeft(paikka.x() - alue.left());
        vanha->setTop(paikka.y() - alue.top());
        QCoreApplication::processEvents();
        const int vasen = vanha->Left();
        const int yla = vanha->Top();
        app().asetuksetSivu = 0;
        MenuBar12::shared().dispatch(u"MuokkausAsetukset"_s, 0, vanha);
        auto *asetusikkuna = platform::Window::frontmostOf<asetukset>();
        ASSERT_NE(asetusikkuna, nullptr);
        asetusikkuna->avattukokonaan = true;
        qobject_cast<QAbstractButton *>(asetusikkuna->findChild<QWidget *>(QString::fromLatin1(laatikko)))->click();
        asetusikkuna->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        PaivyriKalenteriIkkuna *uusi = paivyri();
        ASSERT_NE(uusi, nullptr);
        EXPECT_EQ(platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>().size(), 1);
        EXPECT_EQ(uusi->Left(), vasen);
        EXPECT_EQ(uusi->Top(), yla);
    }
}

// Alt and the underlined letters choose every command that can be chosen, in every window: each
// enabled item has a letter no other item of its menu has, and a command keeps its letter in every
// window. An enabled item goes without one only where the enabled items took every letter of it.
// The values to pick, the font names, the sizes and the open windows' names, go without letters.
TEST_F(Ikkunarekisteri, EveryCommandHasOneLetterOfItsOwnInEveryWindowsMenus)
{
    MenuBar12 &palkki = MenuBar12::shared();
    QList<QPointer<QWidget>> ikkunat;
    ASSERT_NO_FATAL_FAILURE(avaaKaikkiIkkunatTuoreinVarastoin(ikkunat));
    std::map<QString, std::map<QChar, QStringList>> kirjaimetKomennoittain;
    int arvoja = 0;
    std::function<void(QMenu *, const QString &)> kay = [&](QMenu *valikko, const QString &ikkuna) {
        valikko->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        QSet<QChar> kaytetyt;
        QSet<QChar> valittavienKirjaimet;
        QStringList ilman;
        QList<QMenu *> alavalikot;
        for (QAction *kohta : valikko->actions()) {
            if (kohta->isSeparator() || !kohta->isVisible()) {
                continue;
            }
            if (kohta->menu()) {
                alavalikot << kohta->menu();
            }
            const QString teksti = shownMenuText(kohta->text());
            const QKeySequence mnemoni = QKeySequence::mnemonic(kohta->text());
            const QString nimi = palkki.nameOf(kohta);
            if (nimi == u"FontFontName" || nimi == u"FontSize" || (nimi.isEmpty() && valikko == palkki.menu(u"WindowMenu"_s))) {
                EXPECT_TRUE(mnemoni.isEmpty()) << ikkuna.toStdString() << ": " << kohta->text().toStdString();
                ++arvoja;
                continue;
            }
            if (mnemoni.isEmpty()) {
                if (kohta->isEnabled()) {
                    ilman << teksti;
                }
                continue;
            }
            const QChar kirjain = QChar(char16_t(mnemoni[0].key())).toLower();
            EXPECT_FALSE(kaytetyt.contains(kirjain)) << ikkuna.toStdString() << ": " << teksti.toStdString();
            kaytetyt << kirjain;
            if (!kohta->isEnabled()) {
                continue;
            }
            valittavienKirjaimet << kirjain;
            if (!nimi.isEmpty()) {
                kirjaimetKomennoittain[nimi + u" "_s + teksti][kirjain] << ikkuna;
            }
        }
        for (const QString &teksti : std::as_const(ilman)) {
            for (const QChar c : teksti) {
                EXPECT_TRUE(!c.isLetterOrNumber() || valittavienKirjaimet.contains(c.toLower()))
                    << ikkuna.toStdString() << ": " << teksti.toStdString() << " has no letter";
            }
        }
        valikko->hide();
        QCoreApplication::processEvents();
        for (QMenu *ala : std::as_const(alavalikot)) {
            kay(ala, ikkuna);
        }
    };
    for (QWidget *ikkuna : std::as_const(ikkunat)) {
        aktivoi(ikkuna);
        palkki.enableMenuItems(ikkuna);
        Q_EMIT palkki.menu(u"WindowMenu"_s)->aboutToShow();
        const QString nimi = QString::fromLatin1(ikkuna->metaObject()->className());
        for (QMenu *valikko : palkki.menus()) {
            if (valikko->menuAction()->isVisible()) {
                kay(valikko, nimi);
            }
        }
    }
    for (const auto &[komento, kirjaimet] : kirjaimetKomennoittain) {
        if (kirjaimet.size() > 1) {
            std::string missa;
            for (const auto &[kirjain, ikkunoissa] : kirjaimet) {
                missa += " " + QString(kirjain).toStdString() + ": " + ikkunoissa.join(u", "_s).toStdString() + ";";
            }
            ADD_FAILURE() << komento.toStdString() << " has several letters:" << missa;
        }
    }
    EXPECT_GT(kirjaimetKomennoittain.size(), 100u);
    // The sizes, the fonts and the windows, in each calendar window.
    EXPECT_GT(arvoja, 100);
}

// Alt and the underlined letters choose every item of every context menu, as in the bar: each item
// of a menu has a letter no other item of it has, and a command keeps its letter in every menu.
// Walked by a right click in the middle of every control of every window, with rows in the lists
// whose menus name a row and a star in the name-day search, whose menu then offers its scopes.
TEST_F(Ikkunarekisteri, EveryContextMenuItemHasALetterOfItsOwn)
{
    std::map<QString, QSet<QChar>> kirjaimetKomennoittain;
    QSet<QString> nahdyt;
    const auto kay = [&](QWidget *ikkuna) {
        aktivoi(ikkuna);
        const QString luokka = QString::fromLatin1(ikkuna->metaObject()->className());
        // Guarded: a menu's opening may rebuild or delete controls.
        QList<QPointer<QWidget>> ohjaimet {ikkuna};
        for (QWidget *ohjain : ikkuna->findChildren<QWidget *>()) {
            ohjaimet << ohjain;
        }
        for (const QPointer<QWidget> &ohjain : std::as_const(ohjaimet)) {
            if (!ohjain || !ohjain->isVisible() || qobject_cast<QMenu *>(ohjain)) {
                continue;
            }
            const QList<ShownItem> kohdat = contextMenuAt(ohjain, ohjain->rect().center());
            QStringList tekstit;
            for (const ShownItem &k : kohdat) {
                tekstit << k.text;
                const QKeySequence mnemoni = QKeySequence::mnemonic(k.text);
                if (!k.name.isEmpty() && !mnemoni.isEmpty()) {
                    kirjaimetKomennoittain[k.name] << QChar(char16_t(mnemoni[0].key())).toLower();
                }
            }
            const QString valikko = luokka + u": "_s + tekstit.join(u" | "_s);
            if (kohdat.isEmpty() || nahdyt.contains(valikko)) {
                continue;
            }
            nahdyt << valikko;
            EXPECT_EQ(letterFaults(kohdat), QStringList()) << valikko.toStdString();
        }
    };
    // The day's events window goes off the screen while most other windows are open; its list
    // shows with an event of the day.
    ASSERT_TRUE(app().tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20261222¶¶10:00†Kokous†0†0†0†PT1H†a1†"_s));
    paivatapahtumaikkuna *tapahtumat = paivanTapahtumat();
    ASSERT_NE(tapahtumat, nullptr);
    kay(tapahtumat);

    QList<QPointer<QWidget>> ikkunat;
    ASSERT_NO_FATAL_FAILURE(avaaKaikkiIkkunatTuoreinVarastoin(ikkunat));
    ASSERT_NO_FATAL_FAILURE(valmisteleKontekstivalikot(ikkunat));
    for (const QPointer<QWidget> &ikkuna : std::as_const(ikkunat)) {
        if (ikkuna) {
            kay(ikkuna);
        }
    }

    for (const auto &[komento, kirjaimet] : kirjaimetKomennoittain) {
        EXPECT_EQ(kirjaimet.size(), 1) << komento.toStdString();
    }
    // The menus of the day's events, of the name-day search's fields and hits, of a tracked moment,
    // of a scheduled launch and of the big numbers' colours among them.
    for (const char16_t *komento : {u"MuokkaaPaivittaistapahtumia",
             u"EtsiRuotsinkielisista",
             u"LajitteleNimenMukaan",
             u"SeurantaIsossaIkkunassa",
             u"KaynnistaKohde",
             u"globaalitTermit.Vastavarit"}) {
        EXPECT_TRUE(kirjaimetKomennoittain.contains(QString::fromUtf16(komento))) << QString::fromUtf16(komento).toStdString();
    }
    EXPECT_GT(nahdyt.size(), 50);
}

