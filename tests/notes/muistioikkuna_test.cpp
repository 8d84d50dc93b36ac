#include "notes/muistioikkuna.h"

#include "common/activation.h"
#include "common/appearance.h"
#include "common/cellroles.h"
#include "common/displaywatch.h"
#include "common/emojipaper.h"
#include "common/fifo.h"
#include "common/filedrop.h"
#include "common/inplace.h"
#include "common/listcolumns.h"
#include "common/otherprogram.h"
#include "common/pdftext.h"
#include "common/printers.h"
#include "common/shownruns.h"
#include "common/sqlitefaults.h"
#include "common/textarrivals.h"
#include "common/testhome.h"
#include "common/wait.h"
#include "notes/kenttahaku.h"
#include "notes/muistiomuodot.h"
#include "notes/muistiotietokanta.h"
#include "platform/dialogs.h"
#include "platform/invisiblecharacters.h"
#include "platform/printing.h"
#include "platform/rtf.h"
#include "platform/sound.h"
#include "platform/spelling.h"
#include "platform/textcommands.h"
#include "platform/textpanels.h"
#include "platform/toolbar.h"
#include "state/app.h"
#include "tilarivinakyy.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/smartsplitter.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPageLayout>
#include <QPdfDocument>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QMap>
#include <QTreeWidget>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace
{
// Counts the events of one type that reach an object while it lives.
struct Tapahtumalaskuri : QObject {
    Tapahtumalaskuri(QObject *kohde, QEvent::Type tyyppi)
        : tyyppi(tyyppi)
    {
        kohde->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *tapahtuma) override
    {
        maara += tapahtuma->type() == tyyppi ? 1 : 0;
        return false;
    }
    QEvent::Type tyyppi;
    int maara = 0;
};

struct Ilmoitukset {
    Ilmoitukset()
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            selitykset << m.explanation;
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([] {});
    }
    ~Ilmoitukset()
    {
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    QStringList viestit;
    QStringList selitykset;
};

struct Muistio : ::testing::Test {
    void SetUp() override
    {
        QDir().mkpath(QFileInfo(tiedosto).path());
        ASSERT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::Luotu);
    }
    void TearDown() override
    {
        for (const QPointer<muistioikkuna> &w : std::as_const(ikkunat)) {
            delete w.data();
        }
    }
    muistioikkuna *avaa()
    {
        auto *w = new muistioikkuna(app);
        ikkunat << w;
        w->asetaTiedosto(tiedosto);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // An empty search results window, shown and active.
    // The PDF's text of a memo of the document printed alone, as pdftotext reads it.
    QString tulostettuMuistio(const QString &otsikko, const QTextDocument &dokumentti)
    {
        EXPECT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = otsikko,
                                                          .tekstisisalto = muistiomuodot::tallennettavaTeksti(dokumentti),
                                                          .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)},
            platform::Date(2024, 3, 5)));
        EXPECT_TRUE(Muistiotietokanta(tiedosto).sovitaJarjestys());
        muistioikkuna *w = avaa();
        w->taytaListbox(QString());
        return testing_support::tulostettuTeksti(QDir::home().filePath(u"muistio.pdf"_s), [w] {
            w->tulosta();
        });
    }

    muistioikkuna *avaaHakutulokset()
    {
        auto *haku = new muistioikkuna(app);
        ikkunat << haku;
        haku->naytaHakutulokset({tiedosto}, {});
        haku->show();
        haku->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(haku));
        return haku;
    }
    void sulje(muistioikkuna *w)
    {
        w->close();
        QCoreApplication::processEvents();
    }
    static QLineEdit *kentta(muistioikkuna *w, int i)
    {
        return w->findChild<QLineEdit *>(u"kentta_"_s + QString::number(i));
    }
    static QTextEdit *teksti(muistioikkuna *w)
    {
        return w->findChild<QTextEdit *>(u"tekstikentta"_s);
    }
    static QTreeWidget *lista(muistioikkuna *w)
    {
        return w->findChild<QTreeWidget *>(u"Listbox1"_s);
    }
    // The autosave's next tick, now.
    static void tikitys(muistioikkuna *w)
    {
        auto *ajastin = w->findChild<QTimer *>(u"Timer_tekstitutka"_s);
        if (ajastin->isActive()) {
            ajastin->setInterval(1);
            EXPECT_TRUE(testing_support::waitForTimeout(*ajastin));
        }
        ajastin->setInterval(2000);
    }
    // Key presses as the keyboard gives them, letters beyond ASCII too.
    static void nappaile(QWidget *kohde, const QString &teksti)
    {
        for (const QChar merkki : teksti) {
            QKeyEvent painallus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(merkki));
            QCoreApplication::sendEvent(kohde, &painallus);
        }
    }
    static void kirjoita(QWidget *kohde, const QString &teksti)
    {
        kohde->setFocus(Qt::TabFocusReason);
        // The typing goes after what the field or the text holds: tabbing into a field selects its
        // text, and a memo read in has its caret at its start.
        if (auto *rivi = qobject_cast<QLineEdit *>(kohde)) {
            rivi->end(false);
        } else if (auto *alue = qobject_cast<QTextEdit *>(kohde)) {
            alue->moveCursor(QTextCursor::End);
        }
        nappaile(kohde, teksti);
    }
    std::string sql(const char *kysely) const
    {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement lause(tietokanta, kysely);
        std::string tulos;
        while (lause.executeStep()) {
            for (int i = 0; i < lause.getColumnCount(); ++i) {
                tulos += (i ? "|" : "") + (lause.getColumn(i).isNull() ? std::string("NULL") : lause.getColumn(i).getString());
            }
            tulos += ";";
        }
        return tulos;
    }
    void suorita(const char *lause) const
    {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        tietokanta.exec(lause);
    }
    void lisaa(const QString &otsikko, const QString &pelkka)
    {
        QTextDocument dokumentti;
        dokumentti.setPlainText(pelkka);
        ASSERT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = otsikko,
                                                          .tekstisisalto = muistiomuodot::tallennettavaTeksti(dokumentti),
                                                          .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)},
            platform::Date(2024, 3, 5)));
        ASSERT_TRUE(Muistiotietokanta(tiedosto).sovitaJarjestys());
    }

    // The lines of a long memo: the pattern with each line's number, from 1, as %1.
    static QStringList numeroidut(int maara, const QString &malli)
    {
        QStringList rivit;
        for (int i = 1; i <= maara; ++i) {
            rivit << malli.arg(i);
        }
        return rivit;
    }

    // The record's mark as stored (MuistioTietue::kirjattu).
    QVariant kirjattu(qint64 id) const
    {
        const std::optional<MuistioTietue> tietue = Muistiotietokanta(tiedosto).tietue(id);
        return tietue ? tietue->kirjattu : QVariant();
    }
    // The file without memos, its stored order too.
    void tyhjenna() const
    {
        suorita("delete from memo");
        suorita("update preferenssit set jarjestyssarja=''");
    }
    // The file with three memos alone, the first of two lines or of its own text, opening in the
    // list view or the record view with no bar's place stored.
    void kolmeMuistiota(bool listana, const QString &ensimmainen = u"rivi yksi\nrivi kaksi"_s)
    {
        tyhjenna();
        for (const auto &[otsikko, teksti] : {std::pair {u"ensimmäinen"_s, ensimmainen}, {u"toinen"_s, u"teksti"_s}, {u"kolmas"_s, u"teksti"_s}}) {
            lisaa(otsikko, teksti);
        }
        suorita(listana ? "update preferenssit set avaaListana='1', splitterinpaikka1=0, splitterinpaikka2=0"
                        : "update preferenssit set avaaListana='0', splitterinpaikka1=0, splitterinpaikka2=0");
    }
    // The window on the emptied file: with the memo "vanha" loaded, or with no row chosen.
    muistioikkuna *avaaAlusta(bool tietueella)
    {
        tyhjenna();
        if (tietueella) {
            lisaa(u"vanha"_s, u"teksti"_s);
        }
        muistioikkuna *w = avaa();
        if (!tietueella) {
            lista(w)->clearSelection();
        }
        return w;
    }

    // A window that shows memo 1 of the file: a memo window of the file, or search results that
    // list it, its row chosen.
    enum class Ikkunalaji { Muistio, Hakutulokset };
    muistioikkuna *avaaMuistio1(Ikkunalaji laji)
    {
        if (laji == Ikkunalaji::Muistio) {
            muistioikkuna *w = avaa();
            lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
            return w;
        }
        auto *haku = new muistioikkuna(app);
        ikkunat << haku;
        haku->naytaHakutulokset({tiedosto}, kenttahaku::hae({tiedosto}, {Muistiotietokanta(tiedosto).tietue(1)->otsikko}));
        haku->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(haku));
        lista(haku)->setCurrentItem(lista(haku)->topLevelItem(0));
        return haku;
    }
    // The ways a window's edits are stored: the focus leaving for another control, the window
    // closed, or where nobody answers (a signal, the display gone).
    enum class Loppu { Fokus, Sulku, Vastaamatta };
    static void lopeta(muistioikkuna *w, Loppu loppu)
    {
        if (loppu == Loppu::Fokus) {
            kentta(w, 1)->setFocus(Qt::TabFocusReason);
        } else if (loppu == Loppu::Sulku) {
            EXPECT_TRUE(w->close());
        } else {
            const testing_support::DisplayWatch naytto;
            platform::dialogs::setUnanswered();
            w->storeUnanswered();
            platform::dialogs::setUnanswered(false);
            EXPECT_EQ(naytto.seen, QStringList());
        }
    }
    // Typing at the end of the window's text, the window active as the user's typing makes it.
    static void kirjoitaLoppuun(muistioikkuna *w, const QString &sanat)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        teksti(w)->setFocus(Qt::MouseFocusReason);
        teksti(w)->moveCursor(QTextCursor::End);
        nappaile(teksti(w), sanat);
    }

    App app;
    Ilmoitukset ilmoitukset;
    const QString tiedosto = Muistiotietokanta::oletusTiedosto();
    QList<QPointer<muistioikkuna>> ikkunat;
};
} // namespace

TEST_F(Muistio, TypedSubjectAndBoldTextAreStoredAndReopenAsTyped)
{
    muistioikkuna *w = avaa();
    kirjoita(kentta(w, 0), u"it's"_s);
    teksti(w)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select ID,otsikko,pelkkateksti from memo"), "1|it\x0bs|;");

    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    teksti(w)->setCurrentCharFormat(lihava);
    nappaile(teksti(w), u"Hyvää päivää"_s);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select otsikko,pelkkateksti from memo"), "it\x0bs|Hyvää päivää;");
    const QByteArray rtf = muistiomuodot::puraBase64(QString::fromStdString(sql("select tekstisisalto from memo")).chopped(1));
    EXPECT_TRUE(rtf.contains("\\b")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains('\''));
    sulje(w);

    muistioikkuna *toinen = avaa();
    ASSERT_EQ(lista(toinen)->topLevelItemCount(), 1);
    EXPECT_EQ(kentta(toinen, 0)->text(), u"it's"_s);
    EXPECT_EQ(teksti(toinen)->toPlainText(), u"Hyvää päivää"_s);
    QTextCursor kursori(teksti(toinen)->document());
    kursori.setPosition(3);
    EXPECT_EQ(kursori.charFormat().fontWeight(), QFont::Bold);
}

// What the user wrote comes back as it was shown, run by run: the text area's own font, a face
// and size chosen from the font panel, an italic underlined colour and a size in points.
TEST_F(Muistio, AStyledMemoComesBackRunByRunAsShown)
{
    lisaa(u"aihe"_s, QString());
    muistioikkuna *w = avaa();
    platform::textcommands::setPanelHandler([](const QString &paneeli, const QVariant &) {
        if (paneeli == u"font"_s) {
            QFont valittu(u"DejaVu Serif"_s);
            valittu.setPointSize(24);
            valittu.setBold(true);
            return QVariant(valittu);
        }
        return QVariant(QColor(200, 30, 30));
    });
    MenuBar12 &valikot = MenuBar12::shared();
    kirjoita(teksti(w), u"Tavallinen "_s);
    ASSERT_TRUE(valikot.dispatch(u"FontsShowFonts"_s, 0, w));
    nappaile(teksti(w), u"valittu "_s);
    ASSERT_TRUE(valikot.dispatch(u"FontsItalic"_s, 0, w));
    ASSERT_TRUE(valikot.dispatch(u"FontsUnderline"_s, 0, w));
    ASSERT_TRUE(valikot.dispatch(u"FontsShowColors"_s, 0, w));
    nappaile(teksti(w), u"punainen "_s);
    QTextCharFormat pisteina;
    pisteina.setFontFamilies({u"DejaVu Sans Mono"_s});
    pisteina.setFontPointSize(14);
    pisteina.setFontWeight(QFont::Normal);
    pisteina.setFontItalic(false);
    pisteina.setFontUnderline(false);
    pisteina.setForeground(QColor(0, 0, 160));
    teksti(w)->mergeCurrentCharFormat(pisteina);
    nappaile(teksti(w), u"pisteinä"_s);
    platform::textcommands::setPanelHandler({});
    const QStringList ennen = testing_support::shownRuns(*teksti(w)->document());
    ASSERT_EQ(ennen.size(), 4);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    sulje(w);

    muistioikkuna *toinen = avaa();
    ASSERT_EQ(kentta(toinen, 0)->text(), u"aihe"_s);
    EXPECT_EQ(testing_support::shownRuns(*teksti(toinen)->document()), ennen);
}

TEST_F(Muistio, FocusLossAndAutosave)
{
    struct Tapaus {
        const char *nimi;
        bool tietueella; // a record is loaded first
        std::function<void(muistioikkuna *)> toimi;
        std::string memo; // otsikko|pelkkateksti|muutospv set
    };
    const Tapaus tapaukset[] = {
        {"into the subject and out without typing",
            true,
            [](muistioikkuna *w) {
                kentta(w, 0)->setFocus(Qt::TabFocusReason);
                teksti(w)->setFocus(Qt::TabFocusReason);
            },
            "vanha|teksti|0;"},
        {"typed subject of a record",
            true,
            [](muistioikkuna *w) {
                kirjoita(kentta(w, 0), u"!"_s);
                teksti(w)->setFocus(Qt::TabFocusReason);
            },
            "vanha!|teksti|1;"},
        {"typed subject, then a click on the heading strip",
            true,
            [](muistioikkuna *w) {
                kirjoita(kentta(w, 0), u"!"_s);
                QTest::mouseClick(w->findChild<QWidget *>(u"kangas_1"_s), Qt::LeftButton, {}, QPoint(600, 10));
            },
            "vanha!|teksti|1;"},
        {"typed date of a record",
            true,
            [](muistioikkuna *w) {
                kirjoita(kentta(w, 1), u"1.1.2020"_s);
                kentta(w, 0)->setFocus(Qt::TabFocusReason);
            },
            "vanha|teksti|0;"},
        {"a context menu is no focus loss",
            true,
            [](muistioikkuna *w) {
                kirjoita(kentta(w, 0), u"!"_s);
                QFocusEvent pois(QEvent::FocusOut, Qt::PopupFocusReason);
                QCoreApplication::sendEvent(kentta(w, 0), &pois);
            },
            "vanha|teksti|0;"},
        {"new memo from a subject alone",
            false,
            [](muistioikkuna *w) {
                kirjoita(kentta(w, 0), u"Aihe"_s);
                teksti(w)->setFocus(Qt::TabFocusReason);
            },
            "Aihe||0;"},
        {"new memo from its text gets a subject",
            false,
            [](muistioikkuna *w) {
                kirjoita(teksti(w), u"Osta maitoa"_s);
                kentta(w, 1)->setFocus(Qt::TabFocusReason);
            },
            "Osta maitoa|Osta maitoa|0;"},
        {"timer stores seven characters",
            false,
            [](muistioikkuna *w) {
                kirjoita(teksti(w), u"1234567"_s);
                kentta(w, 1)->setFocus(Qt::TabFocusReason);
                tikitys(w);
            },
            "1234567|1234567|0;"},
        {"six characters put in while the focus is elsewhere, before the timer's length",
            false,
            [](muistioikkuna *w) {
                kentta(w, 1)->setFocus(Qt::TabFocusReason);
                teksti(w)->setPlainText(u"123456"_s);
                QCoreApplication::processEvents();
            },
            "123456|123456|0;"},
        {"timer waits while the text has the focus",
            false,
            [](muistioikkuna *w) {
                kirjoita(teksti(w), u"1234567"_s);
                tikitys(w);
            },
            ""},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        muistioikkuna *w = avaaAlusta(t.tietueella);
        t.toimi(w);
        EXPECT_EQ(sql("select otsikko,pelkkateksti,muutospv is not null from memo"), t.memo);
        delete w;
    }
}

// What a memo's text or subject takes besides typing is stored as typing is: a text dropped from
// another program while the focus is elsewhere, a middle-click paste, a command of the menu or
// of the spelling panel, a spelling suggestion, an undo; at the window's close and where nobody
// answers (a signal, the display gone). The record alone is written. The same in the search
// results window for a chosen hit.
TEST_F(Muistio, EveryWayATextComesIntoTheMemoIsStored)
{
    const auto muistio = [this](bool aiheena) {
        return [this, aiheena](const QString &pidetty) -> platform::Window * {
            tyhjenna();
            lisaa(aiheena ? pidetty : u"Testi"_s, aiheena ? u"teksti"_s : pidetty);
            return avaa();
        };
    };
    const auto hakutulos = [this](bool aiheena) {
        return [this, aiheena](const QString &pidetty) -> platform::Window * {
            tyhjenna();
            lisaa(aiheena ? pidetty : u"Testi"_s, aiheena ? u"teksti"_s : pidetty);
            auto *haku = new muistioikkuna(app);
            ikkunat << haku;
            haku->naytaHakutulokset({tiedosto}, kenttahaku::hae({tiedosto}, {aiheena ? pidetty : u"Testi"_s}));
            haku->show();
            haku->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(haku));
            EXPECT_EQ(lista(haku)->topLevelItemCount(), 1);
            lista(haku)->setCurrentItem(lista(haku)->topLevelItem(0));
            return haku;
        };
    };
    const auto tallessa = [this] {
        return sql("select otsikko,pelkkateksti from memo");
    };
    const auto tekstina = [](const QString &naytetty) {
        return "Testi|" + naytetty.toStdString() + ";";
    };
    const auto aiheena = [](const QString &naytetty) {
        return naytetty.toStdString() + "|teksti;";
    };
    testing_support::expectArrivalsStored({
        {"the memo's text", muistio(false), u"tekstikentta"_s, u"kentta_0"_s, tallessa, tekstina},
        {"the memo's subject", muistio(true), u"kentta_0"_s, u"tekstikentta"_s, tallessa, aiheena},
        {"a chosen hit's text", hakutulos(false), u"tekstikentta"_s, u"kentta_0"_s, tallessa, tekstina},
        {"a chosen hit's subject", hakutulos(true), u"kentta_0"_s, u"tekstikentta"_s, tallessa, aiheena},
    });
}

// The date field shows the stored date, which the editor never writes back: it takes no typing
// or paste, for a stored memo and for one not stored yet, and the file stays as it was.
TEST_F(Muistio, TheDateFieldShowsTheStoredDateAndTakesNoTyping)
{
    for (const bool tietueella : {true, false}) {
        SCOPED_TRACE(tietueella ? "a stored memo" : "a memo not stored yet");
        muistioikkuna *w = avaaAlusta(tietueella);
        const std::string ennen = sql("select * from memo");
        const QString paiva = tietueella ? u"5.3.2024"_s : QString();
        EXPECT_EQ(kentta(w, 1)->text(), paiva);
        EXPECT_TRUE(kentta(w, 1)->isReadOnly());
        kirjoita(kentta(w, 1), u"roskaa"_s);
        QGuiApplication::clipboard()->setText(u"liitetty"_s);
        MenuBar12 &valikot = MenuBar12::shared();
        valikot.enableMenuItems(w);
        EXPECT_FALSE(valikot.item(u"EditPaste"_s)->isEnabled());
        EXPECT_FALSE(valikot.item(u"EditCut"_s)->isEnabled());
        EXPECT_EQ(kentta(w, 1)->text(), paiva);
        teksti(w)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(kentta(w, 1)->text(), paiva);
        EXPECT_EQ(sql("select * from memo"), ennen);
        delete w;
    }
}

TEST_F(Muistio, EditsGoToTheirOwnRecordWhenCodeSelectsAnother)
{
    lisaa(u"eka"_s, u"yksi"_s);
    lisaa(u"toka"_s, u"kaksi"_s);
    muistioikkuna *w = avaa();
    ASSERT_EQ(kentta(w, 0)->text(), u"eka"_s);
    kirjoita(teksti(w), u"!"_s);
    // The selection changes without the text losing the focus first.
    lista(w)->setCurrentItem(lista(w)->topLevelItem(1));
    EXPECT_EQ(kentta(w, 0)->text(), u"toka"_s);
    EXPECT_EQ(sql("select otsikko,pelkkateksti from memo order by ID"), "eka|yksi!;toka|kaksi;");
    // The refill from the stored order keeps the record in the editor.
    w->taytaListbox(u"2"_s);
    EXPECT_EQ(teksti(w)->toPlainText(), u"kaksi"_s);
}

TEST_F(Muistio, AFailedSaveKeepsTheEditsAndIsToldOnce)
{
    lisaa(u"eka"_s, u"yksi"_s);
    muistioikkuna *w = avaa();
    suorita("alter table memo rename to vanha");
    kirjoita(kentta(w, 0), u"!"_s);
    teksti(w)->setFocus(Qt::TabFocusReason);
    kentta(w, 0)->setFocus(Qt::TabFocusReason);
    teksti(w)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);
    EXPECT_EQ(kentta(w, 0)->text(), u"eka!"_s);

    // Storing again after the user's next change works once the table is back.
    suorita("alter table vanha rename to memo");
    kirjoita(kentta(w, 0), u"?"_s);
    teksti(w)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select otsikko from memo"), "eka!?;");
}

// Another program puts something in the memo file's place and the program's own file back later:
// a damaged file renamed over it (and then renamed back, or the good bytes written over it with its
// size and time kept, as cp -p writes), or a named pipe made where the file was moved aside (which
// no open waits for). It is told once, the edits stay, and once the program's file is back the next
// change stores them and the window closes without asking.
TEST_F(Muistio, AfterADamagedFileOrANamedPipeInItsPlaceTheEditsAreStoredOnceItsFileIsBack)
{
    for (const auto laji : testing_support::InPlace::kinds) {
        testing_support::InPlace muu(tiedosto, laji);
        SCOPED_TRACE(muu.name());
        ilmoitukset.viestit.clear();
        ilmoitukset.selitykset.clear();
        ASSERT_TRUE(QFile::remove(tiedosto));
        ASSERT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::Luotu);
        lisaa(u"eka"_s, u"yksi"_s);
        muistioikkuna *w = avaa();
        ASSERT_TRUE(muu.put());
        kirjoita(kentta(w, 0), u"!"_s);
        teksti(w)->setFocus(Qt::TabFocusReason);
        tikitys(w);
        kentta(w, 0)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
        EXPECT_EQ(ilmoitukset.selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(tiedosto) + u"\nSyy: "_s + muu.reason());
        EXPECT_EQ(kentta(w, 0)->text(), u"eka!"_s);
        EXPECT_TRUE(muu.untouched());
        EXPECT_FALSE(muu.waited()) << "the window waited on the FIFO";

        ASSERT_TRUE(muu.back());
        kirjoita(kentta(w, 0), u"?"_s);
        teksti(w)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(sql("select otsikko from memo"), "eka!?;");
        EXPECT_TRUE(w->close());
        EXPECT_EQ(ilmoitukset.viestit.size(), 1);
    }
}

// Edits that cannot be stored keep their memo in the editor, as they keep the diary's day open:
// choosing another memo (a row, clearing the fields, a text dropped on the list) tries once more,
// then chooses the memo's own row again and tells it once, however often the user tries; a new
// memo keeps no row chosen. Once the file takes them, choosing another memo stores them, and a
// later failure is told again.
TEST_F(Muistio, EditsThatCannotBeStoredKeepTheMemoOpenAndAreToldOnce)
{
    struct Tapaus {
        const char *nimi;
        bool uusi; // a new memo typed with no row chosen
        std::function<void(muistioikkuna *)> toinen; // the user chooses another memo
    };
    const auto rivi = [](int i) {
        return [i](muistioikkuna *w) {
            lista(w)->setCurrentItem(lista(w)->topLevelItem(i));
        };
    };
    const auto tyhjennys = [](muistioikkuna *w) {
        ASSERT_TRUE(MenuBar12::shared().dispatch(u"EditTyhjennaKentat"_s, 0, w));
    };
    const Tapaus tapaukset[] = {
        {"another row", false, rivi(1)},
        {"the fields cleared", false, tyhjennys},
        {"a text dropped on the list",
            false,
            [](muistioikkuna *w) {
                QMimeData data;
                data.setText(u"pudotettu"_s);
                w->pudotaListaan(data);
            }},
        {"a new memo, a row chosen", true, rivi(0)},
    };
    const QString viesti = u"Muistiota ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto) + u", joten muistio pysyy auki."_s;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        tyhjenna();
        lisaa(u"eka"_s, u"yksi"_s);
        lisaa(u"toka"_s, u"kaksi"_s);
        muistioikkuna *w = avaa();
        if (t.uusi) {
            lista(w)->clearSelection();
        }
        ilmoitukset.viestit.clear();
        const QString oma = tiedosto + u".oma"_s;
        QFile::remove(oma);
        ASSERT_TRUE(QFile::copy(tiedosto, oma));
        ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(tiedosto, testing_support::randomBytes()));
        kirjoita(teksti(w), u"Muokattu"_s);
        kentta(w, 0)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
        const QString muokattu = teksti(w)->toPlainText();

        for (int kerta = 0; kerta < 3; ++kerta) {
            t.toinen(w);
            EXPECT_EQ(teksti(w)->toPlainText(), muokattu);
            if (t.uusi) {
                EXPECT_TRUE(lista(w)->selectedItems().isEmpty());
            } else {
                EXPECT_EQ(kentta(w, 0)->text(), u"eka"_s);
                ASSERT_EQ(lista(w)->selectedItems().size(), 1);
                EXPECT_EQ(lista(w)->selectedItems().first()->text(1), u"eka"_s);
            }
        }
        ASSERT_EQ(ilmoitukset.viestit, (QStringList {u"Tiedostoa ei voitu avata."_s, viesti}));
        EXPECT_EQ(ilmoitukset.selitykset.last(),
            u"Teksti säilyy ikkunassa. Se tallennetaan, kun muutat sitä tai valitset toisen muistion ja tiedostoon voi taas kirjoittaa."_s);

        // The file back: choosing another memo stores the edits first.
        ASSERT_TRUE(testing_support::renameInPlace(oma, tiedosto));
        rivi(1)(w);
        EXPECT_EQ(kentta(w, 0)->text(), u"toka"_s);
        EXPECT_EQ(sql("select pelkkateksti from memo order by ID"), t.uusi ? "yksi;kaksi;Muokattu;" : "yksiMuokattu;kaksi;");
        EXPECT_EQ(ilmoitukset.viestit.size(), 2);

        // Damaged again: told again.
        ASSERT_TRUE(QFile::copy(tiedosto, oma));
        ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(tiedosto, testing_support::randomBytes()));
        kirjoita(teksti(w), u"!"_s);
        kentta(w, 0)->setFocus(Qt::TabFocusReason);
        rivi(0)(w);
        EXPECT_EQ(kentta(w, 0)->text(), u"toka"_s);
        EXPECT_EQ(ilmoitukset.viestit, (QStringList {u"Tiedostoa ei voitu avata."_s, viesti, u"Tiedostoa ei voitu avata."_s, viesti}));
        ASSERT_TRUE(testing_support::renameInPlace(oma, tiedosto));
        sulje(w);
    }
}

// Closing the window with edits that a full disk keeps from the file asks first; kept open, the
// window still holds them and stores them at the next try.
TEST_F(Muistio, EditsThatCannotBeStoredAreNotDroppedAtClose)
{
    lisaa(u"eka"_s, u"yksi"_s);
    muistioikkuna *w = avaa();
    auto taysi = std::make_unique<testing_support::FullDisk>(std::stoi(sql("PRAGMA page_count")));
    const QString pitka = u"Pitkä muistio. "_s.repeated(400);
    kirjoita(teksti(w), u" "_s);
    teksti(w)->insertPlainText(pitka);
    kentta(w, 0)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Muutosta ei voitu tallentaa."_s});

    EXPECT_FALSE(w->close());
    ASSERT_EQ(ilmoitukset.viestit.size(), 2);
    EXPECT_EQ(ilmoitukset.viestit.last(), u"Tekstiä ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto) + u"."_s);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(teksti(w)->toPlainText(), u"yksi "_s + pitka);

    taysi.reset();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(sql("select pelkkateksti from memo"), QString(u"yksi "_s + pitka).toStdString() + ";");
    EXPECT_EQ(ilmoitukset.viestit.size(), 2);
}

// Another program holds the memo file's lock as the window opens: the empty list it shows is not
// the file's, so a memo written once the lock is gone joins the stored order instead of
// replacing it, and every memo still shows.
TEST_F(Muistio, AListThatCouldNotBeReadIsNotStoredOverTheFilesOrder)
{
    lisaa(u"eka"_s, u"yksi"_s);
    lisaa(u"toka"_s, u"kaksi"_s);
    auto lukko = std::make_unique<testing_support::DatabaseLock>(tiedosto);
    muistioikkuna *w = avaa();
    ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
    EXPECT_EQ(lista(w)->topLevelItemCount(), 0);

    lukko.reset();
    kirjoita(teksti(w), u"Kolmas muistio"_s);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select ID,otsikko from memo order by ID"), "1|eka;2|toka;3|Kolmas muistio;");
    EXPECT_EQ(Muistiotietokanta(tiedosto).jarjestys(), (QStringList {u"1"_s, u"2"_s, u"3"_s}));
    ASSERT_EQ(lista(w)->topLevelItemCount(), 3);
    EXPECT_EQ(teksti(w)->toPlainText(), u"Kolmas muistio"_s);
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);
}

// A memo is stored in two writes, the memo and then the list order. Whatever stopped the second
// (the program killed between them, an order write that failed), the memo is listed when the file
// is opened next; a memo deleted without its order write leaves no empty row.
TEST_F(Muistio, AMemoWhoseOrderWasNeverWrittenIsListedAtTheNextOpening)
{
    lisaa(u"eka"_s, u"yksi"_s);
    lisaa(u"toka"_s, u"kaksi"_s);
    struct Tapaus {
        const char *nimi;
        std::function<void()> saumassa;
        QStringList otsikot;
        std::string jarjestys;
    };
    const Tapaus tapaukset[] = {
        {"killed after the new memo's write",
            [this] {
                // The first write alone, as a kill leaves the file.
                ASSERT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = u"kolmas"_s, .pelkkateksti = u"kolme"_s}, platform::Date(2024, 3, 6)));
            },
            {u"eka"_s, u"toka"_s, u"kolmas"_s},
            "1\t2\t3;"},
        {"killed after a deletion's write",
            [this] {
                ASSERT_TRUE(Muistiotietokanta(tiedosto).poista(2, kirjattu(2)));
            },
            {u"eka"_s, u"kolmas"_s},
            "1\t3;"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        t.saumassa();
        muistioikkuna *w = avaa();
        QStringList otsikot;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i) {
            otsikot << lista(w)->topLevelItem(i)->text(1);
        }
        EXPECT_EQ(otsikot, t.otsikot);
        EXPECT_EQ(sql("select jarjestyssarja from preferenssit"), t.jarjestys);
        sulje(w);
    }
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

// Each row of the list as the window has shown it since the file was written: in the stored
// order, the ID, the subject and the category and priority with a stored code 11 read back as an
// apostrophe, the date of the change, or of the entry where the change has no date, on the row's
// first cell its ID and the entry time that marks the record; the rows take no drop between them,
// and no cell holds anything else.
TEST_F(Muistio, EachListRowShowsItsMemoAsStored)
{
    tyhjenna();
    suorita("insert into memo(ID,otsikko,kategoria,prioriteetti,kirjauspv,muutospv) values "
            "(3,'Kissan'||char(11)||'s ruoka','Koti','Tärkeä'||char(11),'2024-03-05 10:11:12','2024-12-24 08:00:00'),"
            "(1,'Vanha',NULL,NULL,'2023-01-02 00:00:00',''),"
            "(7,'Ilman päiviä','5',NULL,NULL,'ei päivä'),"
            "(12,'',NULL,'',' 2024-02-29 23:59:59 ',NULL)");
    suorita("update preferenssit set jarjestyssarja='3\t1\t12\t7'");
    muistioikkuna *w = avaa();
    const MuistioListarivi odotetut[] = {
        {u"3"_s, u"Kissan's ruoka"_s, u"24.12.2024"_s, u"Koti"_s, u"Tärkeä'"_s, u"2024-03-05 10:11:12"_s},
        {u"1"_s, u"Vanha"_s, u"2.1.2023"_s, {}, {}, u"2023-01-02 00:00:00"_s},
        {u"12"_s, {}, u"29.2.2024"_s, {}, {}, u" 2024-02-29 23:59:59 "_s},
        {u"7"_s, u"Ilman päiviä"_s, {}, u"5"_s, {}, {}},
    };
    QTreeWidget *l = lista(w);
    ASSERT_EQ(l->topLevelItemCount(), int(std::size(odotetut)));
    ASSERT_EQ(l->columnCount(), 5);
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        const MuistioListarivi &o = odotetut[r];
        const QTreeWidgetItem *rivi = l->topLevelItem(r);
        SCOPED_TRACE(o.id.toStdString());
        EXPECT_EQ(rivi->childCount(), 0);
        EXPECT_EQ(rivi->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        const QString solut[] = {o.id, o.otsikko, o.paiva, o.kategoria, o.prioriteetti};
        for (int s = 0; s < 5; ++s) {
            SCOPED_TRACE(s);
            QMap<int, QVariant> odotettu {{Qt::DisplayRole, solut[s]}, {Qt::EditRole, solut[s]}};
            if (s == 0) {
                odotettu.insert(Qt::UserRole, o.id);
                if (o.kirjattu.isValid()) {
                    odotettu.insert(Qt::UserRole + 2, o.kirjattu);
                }
            }
            EXPECT_EQ(testing_support::cellRoles(*rivi, s), testing_support::cellRoles(odotettu));
        }
    }
    EXPECT_EQ(l->currentItem(), l->topLevelItem(0));
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

TEST_F(Muistio, AMemoWhoseOrderWriteFailedIsListedAtTheNextOpening)
{
    lisaa(u"eka"_s, u"yksi"_s);
    // The order's write fails as on a disk that has no room for it; the memo's own went in.
    suorita("create trigger torju before update on preferenssit begin select raise(abort, 'database or disk is full'); end");
    muistioikkuna *w = avaa();
    // With no row selected the typing is a new memo.
    lista(w)->clearSelection();
    kirjoita(teksti(w), u"Toinen muistio"_s);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select ID,otsikko from memo order by ID"), "1|eka;2|Toinen muistio;");
    EXPECT_EQ(sql("select jarjestyssarja from preferenssit"), "1;");
    EXPECT_EQ(lista(w)->topLevelItemCount(), 2);
    EXPECT_FALSE(ilmoitukset.viestit.isEmpty());
    sulje(w);
    suorita("drop trigger torju");

    muistioikkuna *toinen = avaa();
    ASSERT_EQ(lista(toinen)->topLevelItemCount(), 2);
    EXPECT_EQ(lista(toinen)->topLevelItem(1)->text(1), u"Toinen muistio"_s);
    EXPECT_EQ(sql("select jarjestyssarja from preferenssit"), "1\t2;");
}

// A memo file that is damaged, an empty database or another program's is told once as the
// window opens it, naming the file; the window lists nothing of it, writes nothing into it (not at
// close either, nor when opened again) and does not drop a memo typed there unasked at close.
TEST_F(Muistio, ADamagedEmptyOrAnotherProgramsFileIsToldOnceAndNeverWritten)
{
    struct Tapaus {
        const char *nimi;
        std::function<void()> tee;
        QString syy;
    };
    const Tapaus tapaukset[] = {
        {"damaged",
            [this] {
                ASSERT_TRUE(testing_support::damageDatabase(tiedosto));
            },
            u"Tiedosto on vioittunut, tai se ei ole tietokanta. Ohjelma ei kirjoita siihen mitään."_s},
        {"a file of no bytes",
            [this] {
                QFile f(tiedosto);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            },
            u"Tiedosto on tyhjä tietokanta, jossa ei ole ohjelman tietoja. Ohjelma ei kirjoita siihen mitään."_s},
        {"whole but for the page of its memos",
            [this] {
                ASSERT_TRUE(QFile::remove(tiedosto));
                ASSERT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::Luotu);
                ASSERT_TRUE(testing_support::damageDatabasePage(tiedosto, testing_support::tableRootPage(tiedosto, "memo")));
            },
            u"Tiedosto on vioittunut, tai se ei ole tietokanta. Ohjelma ei kirjoita siihen mitään."_s},
        {"another program's database",
            [this] {
                ASSERT_TRUE(QFile::remove(tiedosto));
                SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                toinen.exec("create table memo(ID integer primary key, otsikko varchar, teksti varchar)");
                toinen.exec("insert into memo(otsikko, teksti) values ('ostoslista', 'maitoa')");
                toinen.exec("create table preferenssit(ID integer primary key, arvo varchar)");
            },
            u"Tiedosto on toisen ohjelman tietokanta. Ohjelma ei kirjoita siihen mitään."_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ilmoitukset.viestit.clear();
        ilmoitukset.selitykset.clear();
        t.tee();
        QFile luku(tiedosto);
        ASSERT_TRUE(luku.open(QIODevice::ReadOnly));
        const QByteArray ennen = luku.readAll();
        luku.close();

        muistioikkuna *w = avaa();
        ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
        EXPECT_EQ(ilmoitukset.selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(tiedosto) + u"\nSyy: "_s + t.syy);
        EXPECT_EQ(lista(w)->topLevelItemCount(), 0);
        kirjoita(teksti(w), u"Uusi muistio"_s);
        kentta(w, 1)->setFocus(Qt::TabFocusReason);
        w->resize(w->width() + 40, w->height());
        testing_support::spin(400);
        EXPECT_EQ(ilmoitukset.viestit.size(), 1);
        EXPECT_FALSE(w->close());
        EXPECT_EQ(ilmoitukset.viestit.last(), u"Tekstiä ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto) + u"."_s);
        delete w;

        muistioikkuna *toinen = avaa();
        EXPECT_EQ(lista(toinen)->topLevelItemCount(), 0);
        sulje(toinen);
        EXPECT_EQ(ilmoitukset.viestit.size(), 2);
        ASSERT_TRUE(luku.open(QIODevice::ReadOnly));
        EXPECT_EQ(luku.readAll(), ennen);
        luku.close();
    }
}

TEST_F(Muistio, AFailedInsertWaitsForAChangeBeforeTheTimerTriesAgain)
{
    muistioikkuna *w = avaa();
    suorita("alter table memo rename to vanha");
    kirjoita(teksti(w), u"1234567"_s);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    tikitys(w);
    tikitys(w);
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);
    suorita("alter table vanha rename to memo");
    tikitys(w);
    EXPECT_EQ(sql("select count(*) from memo"), "0;");
    kirjoita(teksti(w), u"8"_s);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select ID,pelkkateksti from memo"), "1|12345678;");
    EXPECT_EQ(lista(w)->topLevelItemCount(), 1);
}

TEST_F(Muistio, DeletingRemovesTheRowOnlyWhenTheRecordWent)
{
    lisaa(u"eka"_s, u"yksi"_s);
    lisaa(u"toka"_s, u"kaksi"_s);
    muistioikkuna *w = avaa();
    QSignalSpy merkinnat(w, &muistioikkuna::muistiomerkinnatMuuttuivat);
    suorita("alter table memo rename to vanha");
    w->poistatietueKokonaan();
    EXPECT_EQ(lista(w)->topLevelItemCount(), 2);
    EXPECT_EQ(merkinnat.size(), 0);
    suorita("alter table vanha rename to memo");
    w->poistatietueKokonaan();
    EXPECT_EQ(lista(w)->topLevelItemCount(), 1);
    EXPECT_EQ(merkinnat.size(), 1);
    EXPECT_EQ(sql("select ID from memo"), "2;");
    EXPECT_EQ(sql("select jarjestyssarja from preferenssit"), "2;");
}

// A deleted row takes its record out of the editor and leaves no row chosen: the fields are empty,
// the counter shows the rows left and nothing is marked changed, so that a second delete deletes
// nothing and what is typed next starts a new memo.
TEST_F(Muistio, DeletingLeavesNoRowChosenAndEmptyFields)
{
    struct Tapaus {
        const char *nimi;
        QList<int> valitut; // the rows chosen, the first clicked first
        std::string jaljella;
    };
    const Tapaus tapaukset[] = {
        {"the middle row", {1}, "a|1;c|3;"},
        {"the last row", {2}, "a|1;b|2;"},
        {"two rows, the lower clicked first", {2, 0}, "b|2;c|3;"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        tyhjenna();
        lisaa(u"a"_s, u"1"_s);
        lisaa(u"b"_s, u"2"_s);
        lisaa(u"c"_s, u"3"_s);
        muistioikkuna *w = avaa();
        lista(w)->clearSelection();
        for (const int rivi : t.valitut) {
            QTreeWidgetItem *item = lista(w)->topLevelItem(rivi);
            QTest::mouseClick(lista(w)->viewport(), Qt::LeftButton, rivi == t.valitut.first() ? Qt::NoModifier : Qt::ControlModifier,
                lista(w)->visualItemRect(item).center());
        }
        ASSERT_TRUE(MenuBar12::shared().dispatch(u"EditClear"_s, 0, w));
        EXPECT_TRUE(lista(w)->selectedItems().isEmpty());
        EXPECT_EQ(lista(w)->currentItem(), nullptr);
        EXPECT_EQ(kentta(w, 0)->text(), QString());
        EXPECT_EQ(kentta(w, 1)->text(), QString());
        EXPECT_EQ(teksti(w)->toPlainText(), QString());
        EXPECT_EQ(w->findChild<QLabel *>(u"lukema_0"_s)->text(), u"2"_s);
        EXPECT_EQ(sql("select otsikko,pelkkateksti from memo order by ID"), t.jaljella);

        ASSERT_TRUE(MenuBar12::shared().dispatch(u"EditClear"_s, 0, w));
        EXPECT_EQ(lista(w)->topLevelItemCount(), 2);
        kirjoita(kentta(w, 0), u"uusi"_s);
        teksti(w)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(sql("select count(*) from memo"), "3;");
        delete w;
    }
}

// With several rows selected, the editor and the counter under the list show the topmost of them,
// whichever was clicked first.
TEST_F(Muistio, SeveralSelectedRowsShowTheTopmostInTheEditorAndTheCounter)
{
    lisaa(u"a"_s, u"1"_s);
    lisaa(u"b"_s, u"2"_s);
    lisaa(u"c"_s, u"3"_s);
    muistioikkuna *w = avaa();
    QLabel *laskuri = w->findChild<QLabel *>(u"lukema_0"_s);
    ASSERT_NE(laskuri, nullptr);
    const auto napsauta = [w](int rivi, Qt::KeyboardModifiers muunnin) {
        QTreeWidgetItem *item = lista(w)->topLevelItem(rivi);
        QTest::mouseClick(lista(w)->viewport(), Qt::LeftButton, muunnin, lista(w)->visualItemRect(item).center());
    };
    struct Tapaus {
        const char *nimi;
        int ensin;
        int sitten;
        QString otsikko;
        QString lukema;
    };
    const Tapaus tapaukset[] = {
        {"the last row, then the first", 2, 0, u"a"_s, u"1 / 3"_s},
        {"the middle row, then the last", 1, 2, u"b"_s, u"2 / 3"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        napsauta(t.ensin, Qt::NoModifier);
        napsauta(t.sitten, Qt::ControlModifier);
        ASSERT_EQ(lista(w)->selectedItems().size(), 2);
        EXPECT_EQ(kentta(w, 0)->text(), t.otsikko);
        EXPECT_EQ(laskuri->text(), t.lukema);
    }
}

TEST_F(Muistio, AReorderedListSurvivesReopening)
{
    lisaa(u"a"_s, u"1"_s);
    lisaa(u"b"_s, u"2"_s);
    lisaa(u"c"_s, u"3"_s);
    muistioikkuna *w = avaa();
    // As a drag within the list moves a row: out and back in.
    QTreeWidgetItem *viimeinen = lista(w)->takeTopLevelItem(2);
    lista(w)->insertTopLevelItem(0, viimeinen);
    sulje(w);
    EXPECT_EQ(sql("select jarjestyssarja from preferenssit"), "3\t1\t2;");
    muistioikkuna *toinen = avaa();
    EXPECT_EQ(lista(toinen)->topLevelItem(0)->text(1), u"c"_s);
    EXPECT_EQ(kentta(toinen, 0)->text(), u"c"_s);
}

TEST_F(Muistio, ACode11InTheTextBecomesALineBreak)
{
    muistioikkuna *w = avaa();
    teksti(w)->setFocus(Qt::TabFocusReason);
    teksti(w)->insertPlainText(u"a\x0b"
                               u"b"_s);
    EXPECT_EQ(teksti(w)->toPlainText(), u"a\nb"_s);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select otsikko,pelkkateksti from memo"), "a b|a\rb;");
}

// A code 11 that comes far into a long text, pasted or dropped, becomes a line break where it came.
TEST_F(Muistio, ACode11ThatComesIntoALongTextBecomesALineBreakWhereItCame)
{
    const QStringList rivit = numeroidut(2000, u"rivi %1"_s);
    const QString pitka = rivit.join(u'\n');
    struct Tapa {
        const char *nimi;
        std::function<void(muistioikkuna *)> tuo;
        QString odotettu;
    };
    const Tapa tavat[] = {
        {"pasted after line 1500",
            [](muistioikkuna *w) {
                teksti(w)->setFocus(Qt::MouseFocusReason);
                teksti(w)->setTextCursor(teksti(w)->document()->find(u"rivi 1501"_s));
                QGuiApplication::clipboard()->setText(u"x\x0by"_s);
                teksti(w)->paste();
            },
            rivit.mid(0, 1500).join(u'\n') + u"\nx\ny\n"_s + rivit.mid(1501).join(u'\n')},
        {"dropped from another program",
            [](muistioikkuna *w) {
                kentta(w, 0)->setFocus(Qt::MouseFocusReason);
                EXPECT_TRUE(testing_support::dropText(teksti(w)->viewport(), u"x\x0by"_s).dropped);
            },
            QString()},
    };
    for (const Tapa &t : tavat) {
        SCOPED_TRACE(t.nimi);
        tyhjenna();
        lisaa(u"Pitka"_s, pitka);
        muistioikkuna *w = avaa();
        t.tuo(w);
        kentta(w, 1)->setFocus(Qt::TabFocusReason);
        const QString naytetty = teksti(w)->toPlainText();
        EXPECT_FALSE(naytetty.contains(QChar(u'\x0b')));
        EXPECT_TRUE(naytetty.contains(u"x\ny"_s));
        if (!t.odotettu.isEmpty()) {
            EXPECT_EQ(naytetty, t.odotettu);
        }
        EXPECT_EQ(QString::fromStdString(sql("select pelkkateksti from memo")).chopped(1), QString(naytetty).replace(u'\n', u'\r'));
        sulje(w);
    }
}

TEST_F(Muistio, StatusLineCountsCharactersLinesSelectionAndWords)
{
    EXPECT_EQ(muistioikkuna::tilarivi(11, 1, 1, 0, u"yksi kaksii"_s), u"Merkki: 11 / 11   |   Rivi: 1 / 1   |   Valittuna: 0   |   Sanoja: 2"_s);
    muistioikkuna *w = avaa();
    teksti(w)->setPlainText(u"yksi\nkaksi kolme"_s);
    QTextCursor kursori(teksti(w)->document());
    kursori.setPosition(5);
    kursori.setPosition(10, QTextCursor::KeepAnchor);
    teksti(w)->setTextCursor(kursori);
    // Counted once the event loop is back.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<QLabel *>(u"lukema_1"_s)->text(), u"Merkki: 5 / 16   |   Rivi: 2 / 2   |   Valittuna: 5   |   Sanoja: 3"_s);
}

// A long memo's counts run to five and six digits; the smallest window shows each of them whole,
// in either view, with the whole text selected too.
TEST_F(Muistio, TheStatusLineShowsEveryCountOfALongMemoAtTheSmallestSize)
{
    QStringList rivit;
    for (int i = 0; i < 3000; ++i) {
        rivit << u"sana toinen kolmas neljäs viides kuudes seitsemäs kahdeksas yhdeksäs %1"_s.arg(i);
    }
    lisaa(u"pitkä"_s, rivit.join(u'\n'));
    muistioikkuna *w = avaa();
    testing_support::spin(30);
    QLabel *tilarivi = w->findChild<QLabel *>(u"lukema_1"_s);
    teksti(w)->selectAll();
    QAction *vaihda = w->findChild<platform::Toolbar *>()->itemAction(u"VaihdaNakymaa"_s);
    for (const char *nakyma : {"record view", "list view"}) {
        SCOPED_TRACE(nakyma);
        w->resize(w->minimumSize());
        testing_support::spin(30);
        ASSERT_EQ(w->content()->width(), 540);
        EXPECT_TRUE(tilariviNakyy(*tilarivi, *teksti(w), muistioikkuna::tilarivi(*teksti(w))));
        EXPECT_GT(tilarivi->text().count(u'\n'), 0);
        vaihda->trigger();
        testing_support::spin(30);
    }
}

// The status line stays empty while the window opens on no memo, of a file without memos or as
// search results with no hit chosen: nothing has moved a caret yet.
TEST_F(Muistio, TheStatusLineIsEmptyWhileTheWindowOpensOnNoMemo)
{
    struct Case {
        const char *name;
        std::function<muistioikkuna *()> avaa;
    };
    const Case cases[] = {
        {"a file without memos",
            [this] {
                return avaa();
            }},
        {"search results",
            [this] {
                return avaaHakutulokset();
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        muistioikkuna *w = c.avaa();
        testing_support::spin(100);
        EXPECT_EQ(w->findChild<QLabel *>(u"lukema_1"_s)->text(), QString());
        sulje(w);
    }
}

// The status line shows the text as it stands after every kind of change, counted once the event
// loop is back: what the old count over the whole text gives, for a change at the caret, one after
// it that moves no caret, and a text that arrives in many pieces.
TEST_F(Muistio, TheStatusLineFollowsEveryKindOfChange)
{
    lisaa(u"eka"_s, u"yksi kaksi\nkolme"_s);
    lisaa(u"toka"_s, u"neljä viisi kuusi seitsemän"_s);
    // Each opens on the first memo.
    muistioikkuna *w = avaa();
    muistioikkuna *toinen = avaa();
    QLabel *tilarivi = w->findChild<QLabel *>(u"lukema_1"_s);
    struct Muutos {
        const char *nimi;
        std::function<void()> tee;
    };
    const Muutos muutokset[] = {
        {"typed",
            [&] {
                kirjoitaLoppuun(w, u" kuusi"_s);
            }},
        {"put in after the caret, which stays",
            [&] {
                teksti(w)->moveCursor(QTextCursor::Start);
                QCoreApplication::processEvents();
                QTextCursor loppuun(teksti(w)->document());
                loppuun.movePosition(QTextCursor::End);
                loppuun.insertText(u" seitsemän kahdeksan"_s);
            }},
        {"deleted at the start, where the caret stays",
            [&] {
                teksti(w)->setFocus(Qt::TabFocusReason);
                teksti(w)->moveCursor(QTextCursor::Start);
                QCoreApplication::processEvents();
                QTest::keyClick(teksti(w), Qt::Key_Delete);
            }},
        {"a plain text dropped from another program",
            [&] {
                kentta(w, 0)->setFocus(Qt::MouseFocusReason);
                EXPECT_TRUE(testing_support::dropText(teksti(w)->viewport(), u"pudotettu teksti\ntoinen rivi "_s).dropped);
            }},
        {"undone",
            [&] {
                teksti(w)->undo();
            }},
        {"replaced all",
            [&] {
                EXPECT_TRUE(w->Find_korvaaKaikki(u"kaksi"_s, u"kaksi kertaa"_s, false, true));
            }},
        {"selected",
            [&] {
                QTextCursor valinta(teksti(w)->document());
                valinta.setPosition(2);
                valinta.setPosition(9, QTextCursor::KeepAnchor);
                teksti(w)->setTextCursor(valinta);
            }},
        {"another window's store read back",
            [&] {
                kentta(w, 1)->setFocus(Qt::TabFocusReason);
                kirjoitaLoppuun(toinen, u" toisesta\nikkunasta"_s);
                kentta(toinen, 1)->setFocus(Qt::TabFocusReason);
                w->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            }},
        {"emptied",
            [&] {
                teksti(w)->clear();
            }},
        {"another memo loaded",
            [&] {
                lista(w)->clearSelection();
                lista(w)->topLevelItem(1)->setSelected(true);
            }},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        const QString ennen = teksti(w)->toPlainText();
        m.tee();
        QCoreApplication::processEvents();
        EXPECT_EQ(tilarivi->text(), muistioikkuna::tilarivi(*teksti(w)));
        if (std::string_view(m.nimi) != "selected") {
            EXPECT_NE(teksti(w)->toPlainText(), ennen) << "the change changed the text";
        }
    }
    EXPECT_EQ(tilarivi->text(), u"Merkki: 0 / 27   |   Rivi: 1 / 1   |   Valittuna: 0   |   Sanoja: 4"_s);
}

// Keys typed while a large dropped text is still checked for typos, in idle slices, are taken in
// their order, and the memo stores the dropped text whole with them.
TEST_F(Muistio, KeysTypedWhileALargeDropIsCheckedAreTakenInOrderAndStored)
{
    lisaa(u"Testi"_s, u"alkuteksti"_s);
    muistioikkuna *w = avaa();
    QString pudotettava;
    for (int i = 1; i <= 20000; ++i) {
        pudotettava += (i % 10 == 0 ? u"%1 tänään kisssa istuu\n"_s : u"%1 tänään kissa istuu\n"_s).arg(i);
    }
    kentta(w, 0)->setFocus(Qt::MouseFocusReason);
    kentta(w, 0)->end(false);
    ASSERT_TRUE(testing_support::dropText(teksti(w)->viewport(), pudotettava).dropped);
    platform::spelling::Highlighter *korostus = platform::spelling::highlighterOf(teksti(w));
    ASSERT_TRUE(korostus->pending());
    // Typed ahead, as keys come from the keyboard while the window is busy.
    const auto kirjoitaJonoon = [](QWidget *kohde, const QString &sanat) {
        for (const QChar merkki : sanat) {
            QCoreApplication::postEvent(kohde, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(merkki)));
        }
    };
    kirjoitaJonoon(kentta(w, 0), u" aiheeseen"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return kentta(w, 0)->text() == u"Testi aiheeseen"_s;
    }));
    EXPECT_TRUE(korostus->pending()) << "the keys came between the slices";
    teksti(w)->setFocus(Qt::MouseFocusReason);
    teksti(w)->moveCursor(QTextCursor::End);
    kirjoitaJonoon(teksti(w), u"loppuun kirjoitetut"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return teksti(w)->toPlainText().endsWith(u"loppuun kirjoitetut"_s);
    }));
    ASSERT_TRUE(QTest::qWaitFor(
        [korostus] {
            return !korostus->pending();
        },
        20000));
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    const QString tallennettu = QString::fromStdString(sql("select otsikko,pelkkateksti from memo"));
    EXPECT_TRUE(tallennettu.startsWith(u"Testi aiheeseen|"_s));
    EXPECT_TRUE(tallennettu.contains(QString(pudotettava).replace(u'\n', u'\r')));
    EXPECT_TRUE(tallennettu.endsWith(u"loppuun kirjoitetut;"_s));
}

// A letter beyond U+FFFF is one character in the caret's place, the length and the selection.
TEST_F(Muistio, StatusLineCountsALetterBeyondUFFFFOnce)
{
    QTextEdit alue;
    alue.setPlainText(u"a\U0001D11Ebc \U0001F600"_s);
    QTextCursor kursori(alue.document());
    kursori.setPosition(1);
    kursori.setPosition(8, QTextCursor::KeepAnchor);
    alue.setTextCursor(kursori);
    EXPECT_EQ(muistioikkuna::tilarivi(alue), u"Merkki: 1 / 6   |   Rivi: 1 / 1   |   Valittuna: 5   |   Sanoja: 2"_s);
}

// Only spaces and line breaks separate words: a no-break space or a tab joins the two words.
TEST_F(Muistio, OnlySpacesAndLineBreaksSeparateWords)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        int sanoja;
    };
    const Tapaus tapaukset[] = {
        {"a space", u"a b"_s, 2},
        {"a line break", u"a\nb"_s, 2},
        {"a no-break space", u"a\u00a0b"_s, 1},
        {"a tab", u"a\tb"_s, 1},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextEdit alue;
        alue.setPlainText(t.teksti);
        alue.moveCursor(QTextCursor::End);
        EXPECT_EQ(muistioikkuna::tilarivi(alue), u"Merkki: 3 / 3   |   Rivi: %1 / %1   |   Valittuna: 0   |   Sanoja: %2"_s.arg(t.teksti.contains(u'\n') ? 2 : 1).arg(t.sanoja));
    }
}

TEST_F(Muistio, FindStepsThroughTheRecordsThatHoldTheText)
{
    lisaa(u"eka"_s, u"Kissa ja kissa"_s);
    lisaa(u"toka"_s, u"koira"_s);
    lisaa(u"kolmas"_s, u"KISSAT"_s);
    muistioikkuna *w = avaa();
    const auto valinta = [w] {
        const QTextCursor kursori = teksti(w)->textCursor();
        return std::pair {kursori.selectionStart(), kursori.selectionEnd()};
    };

    w->Find(u"kissa"_s, u"x"_s, true, true);
    EXPECT_EQ(kentta(w, 0)->text(), u"eka"_s);
    EXPECT_EQ(valinta(), (std::pair {0, 5}));
    EXPECT_EQ(app.etsiTata, u"kissa"_s);
    EXPECT_TRUE(app.korvaaTahan.isEmpty()) << "the record step finds without replacing";
    EXPECT_EQ(teksti(w)->toPlainText(), u"Kissa ja kissa"_s);

    // An edit made meanwhile goes to its own record when the step loads the next one.
    QTextCursor loppuun(teksti(w)->document());
    loppuun.movePosition(QTextCursor::End);
    loppuun.insertText(u"!"_s);
    w->FindNext(u"kissa"_s, QString(), true, valinta().second, false);
    EXPECT_EQ(valinta(), (std::pair {9, 14}));
    w->FindNext(u"kissa"_s, QString(), true, valinta().second, false);
    EXPECT_EQ(kentta(w, 0)->text(), u"kolmas"_s);
    EXPECT_EQ(valinta(), (std::pair {0, 5}));
    w->FindNext(u"kissa"_s, QString(), true, valinta().second, false);
    EXPECT_EQ(kentta(w, 0)->text(), u"kolmas"_s);
    EXPECT_EQ(sql("select pelkkateksti from memo where ID=1"), "Kissa ja kissa!;");
}

// A hit found, and the place of a replacement, becomes the text's top line.
TEST_F(Muistio, AHitsLineBecomesTheTopLine)
{
    const QStringList rivit = numeroidut(200, u"rivi %1"_s);
    lisaa(u"pitkä"_s, rivit.join(u'\n'));
    muistioikkuna *w = avaa();
    w->resize(w->width(), 500);
    QCoreApplication::processEvents();
    const auto ylin = [w] {
        return teksti(w)->cursorForPosition(QPoint(4, 4)).block().text();
    };
    ASSERT_TRUE(w->Find(u"rivi 150"_s, QString(), false, false));
    EXPECT_EQ(ylin(), u"rivi 150"_s);
    ASSERT_TRUE(w->FindNext(u"rivi 17"_s, QString(), false, teksti(w)->textCursor().selectionEnd(), false));
    EXPECT_EQ(ylin(), u"rivi 170"_s);
    QTextCursor valinta = teksti(w)->textCursor();
    valinta.setPosition(int(rivit.mid(0, 59).join(u'\n').size()) + 1);
    valinta.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    teksti(w)->setTextCursor(valinta);
    ASSERT_EQ(valinta.selectedText(), u"rivi 60"_s);
    w->Find_korvaajaEtsiUusi(u"rivi 60"_s, u"rivi 60"_s, false, false);
    EXPECT_EQ(ylin(), u"rivi 60"_s);
}

TEST_F(Muistio, ReplaceAllInTheShownText)
{
    lisaa(u"eka"_s, u"kissa ja Kissa"_s);
    muistioikkuna *w = avaa();
    w->Find_korvaaKaikki(u"kissa"_s, u"KISSA"_s, false, true);
    EXPECT_EQ(teksti(w)->toPlainText(), u"KISSA ja KISSA"_s);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    teksti(w)->setFocus(Qt::TabFocusReason);
    kentta(w, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select pelkkateksti from memo"), "KISSA ja KISSA;");

    // The text closing up after a replacement is searched again until no hit is left.
    teksti(w)->setPlainText(u"aabb"_s);
    w->Find_korvaaKaikki(u"ab"_s, QString(), false, true);
    EXPECT_EQ(teksti(w)->toPlainText(), QString());
}

TEST_F(Muistio, PrintsEachMemoFromANewPageInsideTheMargins)
{
    muistioikkuna *w = avaa();
    // The first memo is made three pages long at 72 dpi: a block of 504 × 684 points.
    lisaa(u"Pitkä"_s, QString());
    w->taytaListbox(QString());
    QString pitka;
    for (int rivi = 1;; ++rivi) {
        pitka += u"Rivi %1\n"_s.arg(rivi);
        QTextDocument teksti;
        teksti.setPlainText(pitka);
        LuettuTeksti luettu = Muistiotietokanta(tiedosto).tietue(1)->luettuTeksti;
        LuetutKentat kentat = Muistiotietokanta(tiedosto).tietue(1)->luetutKentat;
        ASSERT_EQ(Muistiotietokanta(tiedosto).paivita(1,
                      kirjattu(1),
                      luettu,
                      kentat,
                      {.teksti = std::pair {muistiomuodot::tallennettavaTeksti(teksti), muistiomuodot::tallennettavaPelkkaTeksti(teksti)}},
                      platform::Date(2024, 3, 5)),
            Kirjoitus::Tehty);
        QTextDocument koe;
        koe.setDocumentMargin(0);
        w->valmistaTulostettavat(0, koe);
        koe.setPageSize(QSizeF(504, 684));
        if (koe.pageCount() == 3) {
            break;
        }
        ASSERT_LT(rivi, 1000);
    }
    lisaa(u"Toinen"_s, u"kaksi"_s);
    lisaa(u"Kolmas"_s, QString());
    w->taytaListbox(QString());
    ASSERT_EQ(lista(w)->topLevelItemCount(), 3);

    const QString pdf = QDir::home().filePath(u"muistiot.pdf"_s);
    QList<platform::printing::Dialog> dialogit;
    platform::printing::setHandler([&](platform::printing::Dialog dialogi, QPrinter &tulostin) {
        dialogit << dialogi;
        if (dialogi == platform::printing::Dialog::PageSetup) {
            // Letter with a quarter-inch margin: a printable area of 576 × 756 points.
            tulostin.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
        } else {
            tulostin.setOutputFormat(QPrinter::PdfFormat);
            tulostin.setOutputFileName(pdf);
            tulostin.setResolution(72);
        }
        return true;
    });
    w->tulosta();
    platform::printing::setHandler({});
    EXPECT_EQ(dialogit, (QList<platform::printing::Dialog> {platform::printing::Dialog::PageSetup, platform::printing::Dialog::Print}));
    EXPECT_FALSE(app.printteriAsetukset.isEmpty());

    QPdfDocument dokumentti;
    ASSERT_EQ(dokumentti.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(dokumentti.pageCount(), 5);
    struct Sivu {
        int sivu;
        QString alku;
    };
    for (const Sivu &s : {Sivu {0, u"Pitkä"_s}, Sivu {3, u"Toinen"_s}, Sivu {4, u"Kolmas"_s}}) {
        SCOPED_TRACE(s.sivu);
        EXPECT_TRUE(dokumentti.getAllText(s.sivu).text().startsWith(s.alku)) << dokumentti.getAllText(s.sivu).text().left(40).toStdString();
    }
    // The text block begins 18 + 36 points from the paper's left and top edges.
    const QImage kuva = dokumentti.render(0, QSize(612, 792));
    int vasen = kuva.width();
    int ylin = kuva.height();
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            if (qGray(kuva.pixel(x, y)) < 128 && qAlpha(kuva.pixel(x, y)) > 0) {
                vasen = std::min(vasen, x);
                ylin = std::min(ylin, y);
            }
        }
    }
    kuva.save(QDir::home().filePath(u"muistiot.png"_s));
    EXPECT_GE(vasen, 54);
    EXPECT_LE(vasen, 58);
    EXPECT_GE(ylin, 54);
    EXPECT_LE(ylin, 62);
}

// A memo prints as text that reads back from the PDF word for word, its title in its own face and
// its text in a script face whose glyphs join letters.
TEST_F(Muistio, APrintedMemoReadsBackAsItWasWritten)
{
    const QStringList sanat = testing_support::ligatuurisanat();
    QTextDocument dokumentti;
    QTextCharFormat kasiala;
    kasiala.setFontFamilies({u"Dancing Script"_s});
    kasiala.setFontPointSize(18);
    QTextCursor(&dokumentti).insertText(sanat.join(u' '), kasiala);
    const QString luettu = tulostettuMuistio(sanat.join(u' '), dokumentti);
    for (const QString &sana : sanat) {
        EXPECT_EQ(luettu.count(sana), 2) << sana.toStdString() << "\n" << luettu.toStdString();
    }
}

// The emoji of a printed memo, in its title and its text, stand on the page in their colours, each
// sequence one picture, and the words around them read back as written.
TEST_F(Muistio, APrintedMemoShowsItsEmojiAsTheScreenDoes)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    QTextDocument dokumentti;
    dokumentti.setPlainText(testing_support::emojiteksti);
    tulostettuMuistio(testing_support::emojiteksti, dokumentti);
    EXPECT_EQ(testing_support::emojitekstinViat(QDir::home().filePath(u"muistio.pdf"_s), 2), QStringList());
}

// A memo of runs that the face does not set as a Latin text face does prints and reads back as
// written: a face without tables to kern or join by, a face that is not installed, emoji,
// right-to-left words and letters with combining marks. An Arabic word's letters are set in the
// forms their places in it ask for, which read back as those letters.
TEST_F(Muistio, APrintedMemoOfUnusualTextReadsBackAsItWasWritten)
{
    struct Ajo {
        const char *name;
        QString perhe;
        QString teksti;
        QString luettuna; // as read back, each letter in its compatibility form
    };
    const Ajo ajot[] {
        {"a face without tables", u"Helvetica"_s, u"Toimiston fiilis"_s, u"Toimiston fiilis"_s},
        {"a face not installed", u"Ei Tällaista Kirjasinta"_s, u"grafiikka aamulla"_s, u"grafiikka aamulla"_s},
        {"emoji between words", u"DejaVu Sans"_s, u"kahvi \U0001F44D\U0001F3FC ja \u2615\uFE0F tee"_s, u"kahvi"_s},
        {"Hebrew", u"DejaVu Sans"_s, u"\u05E9\u05DC\u05D5\u05DD"_s, u"\u05E9\u05DC\u05D5\u05DD"_s},
        {"Arabic", u"DejaVu Sans"_s, u"\u0633\u0644\u0627\u0645"_s, u"\u0633\u0644\u0627\u0645"_s},
        {"combining marks", u"DejaVu Sans"_s, u"A\u030Ake ja ka\u0308vi"_s, u"\u00C5ke ja k\u00E4vi"_s},
    };
    QTextDocument dokumentti;
    QTextCursor kursori(&dokumentti);
    for (const Ajo &ajo : ajot) {
        QTextCharFormat muoto;
        muoto.setFontFamilies({ajo.perhe});
        muoto.setFontPointSize(16);
        kursori.insertText(ajo.teksti, muoto);
        kursori.insertBlock();
    }
    const QString luettu = tulostettuMuistio(u"Kirjavaa"_s, dokumentti).normalized(QString::NormalizationForm_KC);
    for (const Ajo &ajo : ajot) {
        EXPECT_TRUE(luettu.contains(ajo.luettuna)) << ajo.name << "\n" << luettu.toStdString();
    }
    EXPECT_TRUE(luettu.contains(u"tee"_s)) << "the text after the emoji";
}

TEST_F(Muistio, ASearchResultsWindowPrintsEachHitFromItsOwnFile)
{
    // Both files hold a record 1, so that a record read from the wrong file shows.
    const QString toinen = QFileInfo(tiedosto).path() + u"/Toinen.ovld"_s;
    ASSERT_EQ(Muistiotietokanta::luo(toinen), Muistiotietokanta::Luonti::Luotu);
    lisaa(u"Kauppa"_s, u"maitoa ja voita"_s);
    QTextDocument dokumentti;
    dokumentti.setPlainText(u"ruisleipää"_s);
    ASSERT_TRUE(Muistiotietokanta(toinen).lisaa({.otsikko = u"Kauppalista"_s,
                                                   .tekstisisalto = muistiomuodot::tallennettavaTeksti(dokumentti),
                                                   .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)},
        platform::Date(2024, 3, 6)));

    auto *w = new muistioikkuna(app);
    ikkunat << w;
    w->naytaHakutulokset({tiedosto, toinen}, kenttahaku::hae({tiedosto, toinen}, {u"Kauppa"_s}));
    w->show();
    ASSERT_EQ(lista(w)->topLevelItemCount(), 2);
    // The second file's hit is looked at last; then nothing is selected, so that all print.
    lista(w)->setCurrentItem(lista(w)->topLevelItem(1));
    EXPECT_EQ(teksti(w)->toPlainText(), u"ruisleipää"_s);
    lista(w)->clearSelection();

    const QString pdf = testing_support::outputDir() + u"/muistio-hakutulokset.pdf"_s;
    QFile::remove(pdf);
    platform::printing::setHandler([&](platform::printing::Dialog dialogi, QPrinter &tulostin) {
        if (dialogi == platform::printing::Dialog::Print) {
            tulostin.setOutputFormat(QPrinter::PdfFormat);
            tulostin.setOutputFileName(pdf);
        }
        return true;
    });
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, w));
    platform::printing::setHandler({});

    QPdfDocument tuloste;
    ASSERT_EQ(tuloste.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(tuloste.pageCount(), 2);
    struct Sivu {
        const char *nimi;
        int sivu;
        QString otsikko;
        QString teksti;
        QString eiTeksti;
    };
    for (const Sivu &s : {Sivu {"the first file's hit", 0, u"Kauppa"_s, u"maitoa ja voita"_s, u"ruisleipää"_s},
             Sivu {"the second file's hit", 1, u"Kauppalista"_s, u"ruisleipää"_s, u"maitoa"_s}}) {
        SCOPED_TRACE(s.nimi);
        const QString sivu = tuloste.getAllText(s.sivu).text();
        EXPECT_TRUE(sivu.startsWith(s.otsikko)) << sivu.toStdString();
        EXPECT_TRUE(sivu.contains(s.teksti)) << sivu.toStdString();
        EXPECT_FALSE(sivu.contains(s.eiTeksti)) << sivu.toStdString();
    }
}

namespace
{
TEST_F(Muistio, ToolbarTakesTheSelectedTextToTheSubjectAndTheCalendars)
{
    lisaa(u"vanha"_s, u"kissa istuu"_s);
    muistioikkuna *w = avaa();
    auto *palkki = w->findChild<platform::Toolbar *>();
    ASSERT_TRUE(palkki);
    const auto paina = [palkki](const char *tunnus) {
        QAction *toiminto = palkki->itemAction(QString::fromLatin1(tunnus));
        ASSERT_TRUE(toiminto);
        toiminto->trigger();
    };
    QSignalSpy kalenteriin(w, &muistioikkuna::kalenterimerkintaPyydetty);

    // Nothing selected: the subject stays, and the calendar note offers the subject.
    paina("ValittuTekstiAiheeksi");
    EXPECT_EQ(sql("select otsikko from memo"), "vanha;");
    paina("ValittuTekstiKalenteriin");
    ASSERT_EQ(kalenteriin.size(), 1);
    EXPECT_EQ(kalenteriin[0][0].toString(), tiedosto);
    EXPECT_EQ(kalenteriin[0][1].toLongLong(), 1);
    EXPECT_EQ(kalenteriin[0][2], kirjattu(1));
    EXPECT_EQ(kalenteriin[0][3].toString(), u"Muistio: vanha"_s);

    QTextCursor kursori(teksti(w)->document());
    kursori.setPosition(5, QTextCursor::KeepAnchor);
    teksti(w)->setTextCursor(kursori);
    paina("ValittuTekstiAiheeksi");
    EXPECT_EQ(sql("select otsikko from memo"), "kissa;");
    EXPECT_EQ(lista(w)->selectedItems().size(), 1);
    paina("ValittuTekstiKalenteriin");
    ASSERT_EQ(kalenteriin.size(), 2);
    EXPECT_EQ(kalenteriin[1][3].toString(), u"Muistio: kissa"_s);

    // The note stored for the record goes with it, its apostrophes as typed.
    QByteArray luettu = Muistiotietokanta(tiedosto).tietue(1)->luettuMerkinta;
    ASSERT_EQ(Muistiotietokanta(tiedosto).asetaLisatietoja(1, kirjattu(1), luettu, u"5.3.2024\tit's time"_s), Kirjoitus::Tehty);
    paina("ValittuTekstiKalenteriin");
    ASSERT_EQ(kalenteriin.size(), 3);
    EXPECT_EQ(kalenteriin[2][4].toString(), u"5.3.2024\tit's time"_s);

    // No row selected: no dialog.
    paina("TyhjennaKentat");
    EXPECT_TRUE(lista(w)->selectedItems().isEmpty());
    EXPECT_TRUE(kentta(w, 0)->text().isEmpty());
    paina("ValittuTekstiKalenteriin");
    EXPECT_EQ(kalenteriin.size(), 3);
}
} // namespace

namespace
{
TEST_F(Muistio, RemovingTheFormattingKeepsTheEditsNotYetStored)
{
    lisaa(u"aihe"_s, u"it's vanha"_s);
    app.valittu_pistekoko = 13;
    muistioikkuna *w = avaa();
    QTextCursor kursori(teksti(w)->document());
    kursori.select(QTextCursor::Document);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    kursori.mergeCharFormat(lihava);
    teksti(w)->setFocus(Qt::TabFocusReason);
    teksti(w)->moveCursor(QTextCursor::End);
    nappaile(teksti(w), u" uusi"_s);

    w->MuutaTekstikentanSisaltoMuotoilemattomaksiTekstiksi();
    EXPECT_EQ(teksti(w)->toPlainText(), u"it's vanha uusi"_s);
    EXPECT_EQ(teksti(w)->textCursor().selectedText(), u"it's vanha uusi"_s);
    QTextCursor tutkija(teksti(w)->document());
    tutkija.setPosition(3);
    EXPECT_EQ(tutkija.charFormat().fontWeight(), QFont::Normal);
    // The memo size, in pixels as every stored size.
    EXPECT_EQ(tutkija.charFormat().property(QTextFormat::FontPixelSize).toInt(), 13);
    EXPECT_EQ(sql("select pelkkateksti from memo"), "it\x0bs vanha uusi;");

    // With no row selected the text stays.
    lista(w)->clearSelection();
    teksti(w)->setPlainText(u"x"_s);
    w->MuutaTekstikentanSisaltoMuotoilemattomaksiTekstiksi();
    EXPECT_EQ(teksti(w)->toPlainText(), u"x"_s);
}
} // namespace

namespace
{
std::string kysy(const QString &tiedosto, const char *kysely)
{
    SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement lause(tietokanta, kysely);
    std::string tulos;
    while (lause.executeStep()) {
        for (int i = 0; i < lause.getColumnCount(); ++i) {
            tulos += (i ? "|" : "") + (lause.getColumn(i).isNull() ? std::string("NULL") : lause.getColumn(i).getString());
        }
        tulos += ";";
    }
    return tulos;
}

TEST_F(Muistio, ADraggedRecordIsCopiedIntoTheFileItIsDroppedOn)
{
    lisaa(u"it's"_s, u"kissa"_s);
    QByteArray luettu = Muistiotietokanta(tiedosto).tietue(1)->luettuMerkinta;
    ASSERT_EQ(Muistiotietokanta(tiedosto).asetaLisatietoja(1, kirjattu(1), luettu, u"5.3.2024\tmerkintä"_s), Kirjoitus::Tehty);
    const QString toinen = QFileInfo(tiedosto).path() + u"/Toinen.ovld"_s;
    ASSERT_EQ(Muistiotietokanta::luo(toinen), Muistiotietokanta::Luonti::Luotu);
    muistioikkuna *lahde = avaa();
    auto *kohde = new muistioikkuna(app);
    ikkunat << kohde;
    kohde->asetaTiedosto(toinen);
    kohde->show();

    const std::unique_ptr<QMimeData> raahaus(lahde->rivinRaahaus(lista(lahde)->topLevelItem(0)));
    EXPECT_EQ(QString::fromUtf8(raahaus->data(muistioikkuna::raahaustyyppi())), u"1\t"_s + QFileInfo(tiedosto).absoluteFilePath());
    kohde->pudotaListaan(*raahaus);
    kohde->pudotaListaan(*raahaus);
    ASSERT_EQ(lista(kohde)->topLevelItemCount(), 2);
    EXPECT_TRUE(lista(kohde)->selectedItems().isEmpty());
    EXPECT_EQ(kysy(toinen, "select ID,otsikko,pelkkateksti,kirjauspv,lisatietoja,muutospv IS NOT NULL from memo"),
        "1|it\x0bs|kissa|2024-03-05 00:00:00|NULL|1;2|it\x0bs|kissa|2024-03-05 00:00:00|NULL|1;");
    EXPECT_EQ(sql("select ID,otsikko,lisatietoja from memo"), "1|it\x0bs|5.3.2024\tmerkintä;");

    // A path that names no memo database is not read: nothing is told, nothing copied.
    const QString tekstitiedosto = QFileInfo(tiedosto).path() + u"/muistio.txt"_s;
    QFile ei(tekstitiedosto);
    ASSERT_TRUE(ei.open(QIODevice::WriteOnly));
    ei.write("ei tietokanta");
    ei.close();
    QMimeData vieras;
    vieras.setData(muistioikkuna::raahaustyyppi(), (u"1\t"_s + tekstitiedosto).toUtf8());
    kohde->pudotaListaan(vieras);
    EXPECT_EQ(lista(kohde)->topLevelItemCount(), 2);
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());

    // Dropped text becomes a new memo.
    QMimeData teksti;
    teksti.setText(u"uusi muistio"_s);
    kohde->pudotaListaan(teksti);
    EXPECT_EQ(kysy(toinen, "select otsikko,pelkkateksti from memo where ID=3"), "uusi muistio|uusi muistio;");
}

TEST_F(Muistio, AFileDroppedOnTheTextReplacesItAndAnUnreadableOneIsTold)
{
    lisaa(u"aihe"_s, u"vanha"_s);
    muistioikkuna *w = avaa();
    const QString polku = QFileInfo(tiedosto).path() + u"/pudotettu.txt"_s;
    QFile tiedostoon(polku);
    ASSERT_TRUE(tiedostoon.open(QIODevice::WriteOnly));
    tiedostoon.write("uusi\tteksti");
    tiedostoon.close();

    QMimeData puuttuva;
    puuttuva.setUrls({QUrl::fromLocalFile(QFileInfo(tiedosto).path() + u"/ei_ole.txt"_s)});
    w->pudotaTekstiin(puuttuva);
    EXPECT_EQ(teksti(w)->toPlainText(), u"vanha"_s);
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);

    // Dropped while the list has the focus, the text is stored at once.
    lista(w)->setFocus(Qt::MouseFocusReason);
    QMimeData luettava;
    luettava.setUrls({QUrl::fromLocalFile(polku)});
    w->pudotaTekstiin(luettava);
    EXPECT_EQ(teksti(w)->toPlainText(), u"uusi teksti"_s);
    EXPECT_EQ(sql("select otsikko,pelkkateksti from memo"), "aihe|uusi teksti;");
}

// What a hostile user drops on a long memo's text: a JPEG, a named pipe named as a picture, a
// folder. None is text by its content type, so the text area does not take the drag, and the text
// and its stored form stay as they were. Among the files of a drop that brings a text file, which
// replaces the text, each is told once, by what it is and where.
TEST_F(Muistio, AFileThatIsNoTextLeavesTheTextAsItWasAndIsToldOnce)
{
    const QString kansio = QFileInfo(tiedosto).path();
    const QString pitka = u"sana "_s.repeated(40'000);
    lisaa(u"aihe"_s, pitka);
    const QString jpeg = testing_support::fileInHome(
        u"kuva.jpg"_s, QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffdb0043") + QByteArray(13'000, '\x07') + QByteArray::fromHex("ffd9"));
    const QString tekstia = testing_support::fileInHome(u"teksti.txt"_s, "pudotettu");
    NotAFile putki(kansio + u"/putki.jpg"_s, NotAFile::Kind::Fifo);
    NotAFile alikansio(kansio + u"/kansio"_s, NotAFile::Kind::Folder);
    ASSERT_TRUE(putki.made() && alikansio.made());
    muistioikkuna *w = avaa();
    lista(w)->setFocus(Qt::MouseFocusReason);
    const std::string tallessa = sql("select tekstisisalto,pelkkateksti from memo");
    struct Tapaus {
        const char *nimi;
        QString tiedosto;
        QString selitys;
    };
    const Tapaus tapaukset[] = {
        {"a JPEG", jpeg, u"”%1” ei ole tekstitiedosto."_s},
        {"a named pipe named as a picture", kansio + u"/putki.jpg"_s, u"”%1” on nimetty putki (FIFO) eikä tavallinen tiedosto."_s},
        {"a folder", kansio + u"/kansio"_s, u"”%1” on kansio eikä tavallinen tiedosto."_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ilmoitukset.viestit.clear();
        ilmoitukset.selitykset.clear();
        const testing_support::FileDrop pudotus = testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(t.tiedosto)});
        EXPECT_FALSE(pudotus.entered);
        EXPECT_EQ(teksti(w)->toPlainText(), pitka);
        EXPECT_FALSE(teksti(w)->document()->isUndoAvailable());
        EXPECT_EQ(sql("select tekstisisalto,pelkkateksti from memo"), tallessa);
        EXPECT_TRUE(ilmoitukset.viestit.isEmpty());

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(t.tiedosto)});
        w->pudotaTekstiin(data);
        EXPECT_EQ(teksti(w)->toPlainText(), pitka);
        EXPECT_EQ(sql("select tekstisisalto,pelkkateksti from memo"), tallessa);
        EXPECT_EQ(ilmoitukset.viestit, QStringList({u"Tiedostoa %1 ei voitu lukea. Teksti säilyy ennallaan."_s.arg(QFileInfo(t.tiedosto).fileName())}));
        EXPECT_EQ(ilmoitukset.selitykset, QStringList({t.selitys.arg(QDir::toNativeSeparators(t.tiedosto))}));
    }
    EXPECT_FALSE(putki.waited()) << "the drop waited on the named pipe";

    ilmoitukset.viestit.clear();
    ilmoitukset.selitykset.clear();
    const testing_support::FileDrop molemmat = testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(jpeg), QUrl::fromLocalFile(tekstia)});
    EXPECT_TRUE(molemmat.entered);
    EXPECT_TRUE(molemmat.dropped);
    EXPECT_EQ(teksti(w)->toPlainText(), u"pudotettu"_s);
    EXPECT_EQ(sql("select pelkkateksti from memo"), "pudotettu;");
    EXPECT_EQ(ilmoitukset.viestit, QStringList({u"Tiedostoa kuva.jpg ei voitu lukea. Teksti säilyy ennallaan."_s}));
    EXPECT_EQ(ilmoitukset.selitykset, QStringList({u"”%1” ei ole tekstitiedosto."_s.arg(QDir::toNativeSeparators(jpeg))}));
}

// A text file dropped on the text replaces it as one edit, stored as any edit is: Ctrl+Z brings
// the text before the drop back, and leaving the text stores that. A file written on another
// system keeps its lines (CR LF is one line end), a byte that is not UTF-8 reads as U+FFFD.
TEST_F(Muistio, ATextFileDroppedOnTheTextIsOneEditThatUndoTakesBack)
{
    lisaa(u"aihe"_s, u"vanha teksti\ntoinen rivi"_s);
    const QString polku = testing_support::fileInHome(u"windows.txt"_s, "eka\r\ntoka \xe4\r\nkolmas");
    muistioikkuna *w = avaa();
    lista(w)->setFocus(Qt::MouseFocusReason);

    const testing_support::FileDrop pudotus = testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(polku)});
    EXPECT_TRUE(pudotus.entered);
    EXPECT_TRUE(pudotus.dropped);
    EXPECT_EQ(teksti(w)->toPlainText(), u"eka\ntoka \uFFFD\nkolmas"_s);
    EXPECT_EQ(sql("select otsikko,pelkkateksti from memo"), "aihe|eka\rtoka \xEF\xBF\xBD\rkolmas;");

    teksti(w)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(teksti(w), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(teksti(w)->toPlainText(), u"vanha teksti\ntoinen rivi"_s);
    EXPECT_FALSE(teksti(w)->document()->isUndoAvailable()) << "the drop was one edit";
    lista(w)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sql("select otsikko,pelkkateksti from memo"), "aihe|vanha teksti\rtoinen rivi;");
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

// An empty file takes the drag's own text; with none (a file manager's drag names only its files),
// the text stays as it was.
TEST_F(Muistio, AnEmptyFileDroppedOnTheTextTakesTheDragsTextOrChangesNothing)
{
    const QString tyhja = QFileInfo(tiedosto).path() + u"/tyhja.txt"_s;
    struct Tapaus {
        const char *nimi;
        QString raahauksenTeksti;
        QString odotettu;
    };
    const Tapaus tapaukset[] = {
        {"the drag carries no text", QString(), u"vanha"_s},
        {"the drag's text only names the file, as a file manager's does", QUrl::fromLocalFile(tyhja).toString() + u"\r\n"_s, u"vanha"_s},
        {"the drag carries text of its own", u"raahattu"_s, u"raahattu"_s},
    };
    QFile tiedostoon(tyhja);
    ASSERT_TRUE(tiedostoon.open(QIODevice::WriteOnly));
    tiedostoon.close();
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        tyhjenna();
        lisaa(u"aihe"_s, u"vanha"_s);
        muistioikkuna *w = avaa();
        lista(w)->setFocus(Qt::MouseFocusReason);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(tyhja)});
        if (!t.raahauksenTeksti.isEmpty()) {
            data.setText(t.raahauksenTeksti);
        }
        w->pudotaTekstiin(data);
        EXPECT_EQ(teksti(w)->toPlainText(), t.odotettu);
        EXPECT_EQ(sql("select otsikko,pelkkateksti from memo"), "aihe|" + t.odotettu.toStdString() + ";");
        delete w;
    }
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}
} // namespace

namespace
{
// The geometry of the two views, as their rules tie the controls to the bars.
struct Nakyma {
    QRect lista, teksti, palkki1, palkki2, tilarivi;
    bool palkki1Nakyy = false, palkki2Nakyy = false;
    QList<int> sarakkeet;
};

Nakyma nakyma(muistioikkuna *w)
{
    Nakyma n;
    auto *lista = w->findChild<QTreeWidget *>(u"Listbox1"_s);
    const auto *p1 = w->findChild<QWidget *>(u"SmartSplitter1"_s);
    const auto *p2 = w->findChild<QWidget *>(u"SmartSplitter2"_s);
    n.lista = lista->geometry();
    n.teksti = w->findChild<QTextEdit *>(u"tekstikentta"_s)->geometry();
    n.palkki1 = p1->geometry();
    n.palkki2 = p2->geometry();
    n.tilarivi = w->findChild<QLabel *>(u"lukema_1"_s)->geometry();
    n.palkki1Nakyy = !p1->isHidden();
    n.palkki2Nakyy = !p2->isHidden();
    for (int i = 0; i < lista->columnCount(); ++i) {
        if (!lista->isColumnHidden(i)) {
            n.sarakkeet << lista->columnWidth(i);
        }
    }
    return n;
}

void odotaNakymaa()
{
    testing_support::spin(30);
}
} // namespace

TEST_F(Muistio, ANewFileOpensInTheRecordViewAndTheToolbarSwitchesAndStoresTheView)
{
    lisaa(u"aihe"_s, u"teksti"_s);
    muistioikkuna *w = avaa();
    odotaNakymaa();
    const Nakyma tietue = nakyma(w);
    EXPECT_TRUE(tietue.palkki1Nakyy);
    EXPECT_FALSE(tietue.palkki2Nakyy);
    EXPECT_EQ(tietue.lista.topLeft(), QPoint(20, 85));
    EXPECT_EQ(tietue.lista.right(), tietue.palkki1.left());
    EXPECT_EQ(tietue.lista.height(), tietue.palkki1.height());
    EXPECT_EQ(tietue.teksti, QRect(tietue.palkki1.left() + 10, 85, tietue.palkki2.right() + 1 - (tietue.palkki1.left() + 10), tietue.palkki1.height()));
    EXPECT_EQ(tietue.sarakkeet.size(), 1);

    QAction *vaihda = w->findChild<platform::Toolbar *>()->itemAction(u"VaihdaNakymaa"_s);
    ASSERT_TRUE(vaihda && vaihda->isEnabled());
    vaihda->trigger();
    const Nakyma lista = nakyma(w);
    EXPECT_FALSE(lista.palkki1Nakyy);
    EXPECT_TRUE(lista.palkki2Nakyy);
    EXPECT_EQ(lista.lista, QRect(20, 85, lista.palkki2.width(), lista.palkki2.top() - 85 - 4));
    EXPECT_EQ(lista.teksti, QRect(20, lista.palkki2.top() + 24, lista.palkki2.width(), lista.tilarivi.top() - lista.palkki2.top() - 24 - 1));
    ASSERT_EQ(lista.sarakkeet.size(), 4);
    EXPECT_EQ(lista.sarakkeet.mid(1), (QList<int> {100, 110, 90}));
    EXPECT_EQ(sql("select avaaListana from preferenssit"), "1;");
    EXPECT_TRUE(app.MuistionTekstikenttaLeveaksi);

    // Only the shown bar carries controls: dragging it moves the list's edge and the text, the
    // hidden bar moves nothing.
    auto *p1 = w->findChild<SmartSplitter *>(u"SmartSplitter1"_s);
    auto *p2 = w->findChild<SmartSplitter *>(u"SmartSplitter2"_s);
    EXPECT_FALSE(p1->OnkoAttached(Muistio::lista(w)));
    EXPECT_TRUE(p2->OnkoAttached(Muistio::lista(w)));
    EXPECT_TRUE(p2->OnkoAttached(teksti(w)));
    p2->setPosition(p2->position() + 30);
    const Nakyma vedetty = nakyma(w);
    EXPECT_EQ(vedetty.lista.height(), lista.lista.height() + 30);
    EXPECT_EQ(vedetty.teksti.top(), lista.teksti.top() + 30);
    EXPECT_EQ(vedetty.teksti.bottom(), lista.teksti.bottom());
    p2->setPosition(p2->position() - 30);

    // Back and forth again: each view lands where its rules put it.
    vaihda->trigger();
    EXPECT_EQ(sql("select avaaListana from preferenssit"), "0;");
    EXPECT_FALSE(app.MuistionTekstikenttaLeveaksi);
    const Nakyma takaisin = nakyma(w);
    EXPECT_TRUE(p1->OnkoAttached(w->findChild<QLabel *>(u"lukema_0"_s)));
    EXPECT_FALSE(p2->OnkoAttached(Muistio::lista(w)));
    EXPECT_EQ(takaisin.lista, tietue.lista);
    EXPECT_EQ(takaisin.teksti, tietue.teksti);
    vaihda->trigger();
    EXPECT_EQ(nakyma(w).lista, lista.lista);
    EXPECT_EQ(nakyma(w).teksti, lista.teksti);

    // The next window on the file opens in the list view, and its list follows the window's width.
    sulje(w);
    muistioikkuna *toinen = avaa();
    odotaNakymaa();
    const Nakyma avattu = nakyma(toinen);
    EXPECT_TRUE(avattu.palkki2Nakyy);
    EXPECT_EQ(avattu.sarakkeet.size(), 4);
    toinen->resize(toinen->width() + 100, toinen->height());
    odotaNakymaa();
    EXPECT_EQ(nakyma(toinen).lista.width(), avattu.lista.width() + 100);
    EXPECT_EQ(nakyma(toinen).lista.height(), avattu.lista.height());
}

TEST_F(Muistio, BarsOpenWhereTheFileKeepsThemAndAReleaseStoresTheirPlace)
{
    struct Case {
        const char *name;
        const char *asetus;
        int listanLeveys; // 0: the layout's own
    };
    const Case cases[] = {
        {"stored left edge", "update preferenssit set splitterinpaikka1=150", 131},
        {"nothing stored", "update preferenssit set splitterinpaikka1=0", 200},
        {"below nothing", "update preferenssit set splitterinpaikka1=-5", 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        suorita(c.asetus);
        muistioikkuna *w = avaa();
        odotaNakymaa();
        EXPECT_EQ(nakyma(w).lista.width(), c.listanLeveys);
        sulje(w);
    }

    muistioikkuna *w = avaa();
    odotaNakymaa();
    auto *palkki = w->findChild<QWidget *>(u"SmartSplitter1"_s);
    const int alku = palkki->x();
    QTest::mousePress(palkki, Qt::LeftButton, {}, QPoint(5, 100));
    QMouseEvent veto(QEvent::MouseMove, QPointF(35, 100), palkki->mapToGlobal(QPointF(35, 100)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(palkki, &veto);
    QTest::mouseRelease(palkki, Qt::LeftButton, {}, QPoint(35, 100));
    EXPECT_EQ(palkki->x(), alku + 30);
    EXPECT_EQ(sql("select splitterinpaikka1 from preferenssit"), std::to_string(alku + 30) + ";");
}

namespace
{
// The bar of the view shown.
SmartSplitter *nakyvaPalkki(muistioikkuna *w)
{
    auto *p1 = w->findChild<SmartSplitter *>(u"SmartSplitter1"_s);
    return p1->isHidden() ? w->findChild<SmartSplitter *>(u"SmartSplitter2"_s) : p1;
}

// What of the list, the shown bar, the text and the two counts a user could not reach or use,
// each named; nothing when all lie whole in the window, uncovered where they are pressed, the
// list with room for two whole rows, the text for two whole lines, and the counts clear of both; in the list view the text's heading lies under the bar that paints it.
QStringList eiKaytettavissa(muistioikkuna *w)
{
    QStringList viat;
    QWidget *sisalto = w->content();
    const auto tavoitettava = [&](QWidget *ohjain) {
        const QRect r = ohjain->geometry();
        if (!ohjain->isVisibleTo(w) || r.isEmpty()) {
            viat << ohjain->objectName() + u" not shown"_s;
        } else if (!sisalto->rect().contains(r)) {
            viat << ohjain->objectName() + u" out of the window"_s;
        } else if (QWidget *osuma = sisalto->childAt(r.center()); osuma != ohjain && !ohjain->isAncestorOf(osuma)) {
            viat << ohjain->objectName() + u" covered"_s;
        }
    };
    auto *lista = w->findChild<QTreeWidget *>(u"Listbox1"_s);
    auto *teksti = w->findChild<QTextEdit *>(u"tekstikentta"_s);
    SmartSplitter *palkki = nakyvaPalkki(w);
    for (QWidget *ohjain : {static_cast<QWidget *>(lista), static_cast<QWidget *>(teksti), static_cast<QWidget *>(palkki)}) {
        tavoitettava(ohjain);
    }
    // Wherever the list and the text are scrolled to.
    if (lista->viewport()->height() < 2 * lista->visualRect(lista->model()->index(0, 1)).height()) {
        viat << u"Listbox1 without two whole rows"_s;
    }
    const qreal rivi = teksti->document()->firstBlock().layout()->lineAt(0).height();
    if (teksti->viewport()->height() - 2 * teksti->document()->documentMargin() < 2 * rivi) {
        viat << u"tekstikentta without two whole lines"_s;
    }
    for (const QString &nimi : {u"lukema_0"_s, u"lukema_1"_s}) {
        auto *lukema = w->findChild<QLabel *>(nimi);
        tavoitettava(lukema);
        if (lukema->geometry().intersects(teksti->geometry()) || lukema->geometry().intersects(lista->geometry())) {
            viat << nimi + u" over the list or the text"_s;
        }
    }
    auto *otsikko = w->findChild<QLabel *>(u"Otsikko_4"_s);
    if (palkki->objectName() == u"SmartSplitter2"_s && !palkki->geometry().contains(otsikko->geometry())) {
        viat << u"Otsikko_4 off the bar"_s;
    }
    return viat;
}

// A press on the bar, a drag by the distance and the release there.
void veda(SmartSplitter *palkki, QPoint matka)
{
    const QPoint alku = palkki->rect().center();
    QTest::mousePress(palkki, Qt::LeftButton, {}, alku);
    QMouseEvent veto(QEvent::MouseMove, QPointF(alku + matka), palkki->mapToGlobal(QPointF(alku + matka)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(palkki, &veto);
    QTest::mouseRelease(palkki, Qt::LeftButton, {}, alku + matka);
}
} // namespace

// At every size the window takes, in either view and switched between them there, the list, the
// bar and the text are in the window and usable, also with a long memo's counts on more lines.
TEST_F(Muistio, EitherViewKeepsTheListTheBarAndTheTextUsableAtEverySize)
{
    struct Case {
        const char *name;
        bool listana;
        QSize koko; // 0 for the smallest
        bool pitka = false;
    };
    const Case cases[] = {
        {"record view, smallest", false, {0, 0}},
        {"list view, smallest", true, {0, 0}},
        {"list view, smallest, a long memo all selected", true, {0, 0}, true},
        {"record view, smallest, a long memo all selected", false, {0, 0}, true},
        {"list view, low and wide", true, {1400, 0}},
        {"record view, narrow and tall", false, {0, 900}},
        {"list view, the layout's size", true, {691, 455}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pitka) {
            kolmeMuistiota(c.listana, numeroidut(4000, u"rivi %1 jossa on kuusi sanaa tässä"_s).join(u'\n'));
        } else {
            kolmeMuistiota(c.listana);
        }
        muistioikkuna *w = avaa();
        odotaNakymaa();
        const QSize pienin = w->minimumSize();
        w->resize(c.koko.width() ? c.koko.width() : pienin.width(), c.koko.height() ? c.koko.height() : pienin.height());
        if (c.pitka) {
            teksti(w)->selectAll();
        }
        odotaNakymaa();
        ASSERT_EQ(!nakyma(w).palkki2Nakyy, !c.listana);
        EXPECT_EQ(eiKaytettavissa(w), QStringList());
        if (c.koko.isNull()) {
            EXPECT_EQ(w->content()->size(), QSize(540, 250)) << "the smallest size is the content's";
        }

        QAction *vaihda = w->findChild<platform::Toolbar *>()->itemAction(u"VaihdaNakymaa"_s);
        vaihda->trigger();
        odotaNakymaa();
        EXPECT_EQ(eiKaytettavissa(w), QStringList()) << "switched";
        vaihda->trigger();
        odotaNakymaa();
        EXPECT_EQ(eiKaytettavissa(w), QStringList()) << "switched back";
        sulje(w);
    }
}

// Dragged as far as it goes, stored beyond the window, or dragged down in a large window that is
// then made smallest, the bar stops where the list and the text stay usable; a release stores
// where it stopped, a place stored beyond stays stored, and the list view's bar takes no count
// along.
TEST_F(Muistio, TheBarsKeepTheListAndTheTextUsableThroughDragsAndStoredPlaces)
{
    struct Case {
        const char *name;
        bool listana;
        const char *tallessa; // run before the window opens
        QSize koko; // before the drag; 0 for the smallest
        QPoint veto; // none when null
        bool lopuksiPienin = false;
        // After: a memo whose counts take the status line to three lines, its caret at its end.
        bool pitkaValitaan = false;
    };
    const Case cases[] = {
        {"list view, dragged down past the window", true, "", {0, 0}, {0, 600}},
        {"list view, dragged up past the window", true, "", {0, 0}, {0, -600}},
        {"record view, dragged left past the window", false, "", {0, 0}, {-600, 0}},
        {"record view, dragged right past the window", false, "", {0, 0}, {900, 0}},
        {"list view, dragged down in a large window made smallest", true, "", {900, 900}, {0, 900}, true},
        {"list view, dragged down, then the status line on three lines", true, "", {0, 0}, {0, 600}, false, true},
        {"list view, stored below the window", true, "update preferenssit set splitterinpaikka2=2000", {0, 0}, {}},
        {"list view, stored below the window, the layout's size", true, "update preferenssit set splitterinpaikka2=2000", {650, 450}, {}},
        {"record view, stored right of the window", false, "update preferenssit set splitterinpaikka1=5000", {0, 0}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kolmeMuistiota(c.listana);
        if (c.pitkaValitaan) {
            lisaa(u"pitkä"_s, numeroidut(40000, u"rivi %1 jossa on kuusi sanaa tässä"_s).join(u'\n'));
        }
        if (*c.tallessa) {
            suorita(c.tallessa);
        }
        muistioikkuna *w = avaa();
        odotaNakymaa();
        w->resize(c.koko.isNull() ? w->minimumSize() : c.koko);
        odotaNakymaa();
        std::string tallessa = sql("select splitterinpaikka1, splitterinpaikka2 from preferenssit");
        if (!c.veto.isNull()) {
            const QRect lukemat[] = {w->findChild<QLabel *>(u"lukema_0"_s)->geometry(), w->findChild<QLabel *>(u"lukema_1"_s)->geometry()};
            SmartSplitter *palkki = nakyvaPalkki(w);
            veda(palkki, c.veto);
            tallessa = c.listana ? "0|" + std::to_string(palkki->y()) + ";" : std::to_string(palkki->x()) + "|0;";
            if (c.listana) {
                EXPECT_EQ(w->findChild<QLabel *>(u"lukema_0"_s)->geometry(), lukemat[0]);
                EXPECT_EQ(w->findChild<QLabel *>(u"lukema_1"_s)->geometry(), lukemat[1]);
            }
        }
        if (c.lopuksiPienin) {
            w->resize(w->minimumSize());
        }
        if (c.pitkaValitaan) {
            lista(w)->setCurrentItem(lista(w)->topLevelItem(3));
            odotaNakymaa();
            const int rivit = w->findChild<QLabel *>(u"lukema_1"_s)->text().count(u'\n') + 1;
            teksti(w)->moveCursor(QTextCursor::End);
            odotaNakymaa();
            ASSERT_GT(w->findChild<QLabel *>(u"lukema_1"_s)->text().count(u'\n') + 1, rivit);
        }
        odotaNakymaa();
        EXPECT_EQ(eiKaytettavissa(w), QStringList());
        EXPECT_EQ(sql("select splitterinpaikka1, splitterinpaikka2 from preferenssit"), tallessa);
        sulje(w);
    }
}

TEST_F(Muistio, ActivationHidesTheToolsMenuAndShowsTheFormatMenu)
{
    muistioikkuna *w = avaa();
    MenuBar12 &valikot = MenuBar12::shared();
    // The comparison window left them the other way round.
    valikot.setVisible({u"TyokalutMenu"_s}, true);
    valikot.setVisible({u"FormatMenu"_s}, false);
    QEvent aktivointi(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &aktivointi);
    EXPECT_FALSE(valikot.item(u"TyokalutMenu"_s)->isVisible());
    EXPECT_TRUE(valikot.item(u"FormatMenu"_s)->isVisible());
}

TEST_F(Muistio, MenusFitTheSharedBarToMemoEditingAndFollowTheWindowsState)
{
    lisaa(u"aihe"_s, u"teksti"_s);
    muistioikkuna *w = avaa();
    MenuBar12 &valikot = MenuBar12::shared();
    const auto paivita = [&] {
        valikot.enableMenuItems(w);
    };
    const auto teksti = [&](const char *nimi) {
        return valikot.item(QString::fromLatin1(nimi))->text();
    };
    paivita();
    for (const char *piilossa : {"ArkistoUusi", "MuokkausPysaytaKellot", "ShowWeekCalendarTextField", "IkkunaSeuraavaviikko", "MuotoKeskitanimet"}) {
        SCOPED_TRACE(piilossa);
        EXPECT_FALSE(valikot.item(QString::fromLatin1(piilossa))->isVisible());
    }
    for (const char *esilla : {"EditTyhjennaKentat", "FontsBold", "TextShowRuler", "FontsShowColors", "MenuFormatNaytaNakymattomatMerkit"}) {
        SCOPED_TRACE(esilla);
        EXPECT_TRUE(valikot.item(QString::fromLatin1(esilla))->isVisible());
    }
    EXPECT_TRUE(valikot.item(u"EditClear"_s)->isEnabled());

    // Enabling by the text's state, as the items' own table says.
    struct Tila {
        const char *name;
        std::function<void()> aseta;
        bool kopioi, sijoita, poistaMuotoilu;
    };
    const auto kohdista = [&](QWidget *kohde) {
        kohde->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    };
    QApplication::clipboard()->setText(u"leike"_s);
    const Tila tilat[] = {
        {"caret in the text",
            [&] {
                kohdista(Muistio::teksti(w));
            },
            false,
            true,
            true},
        {"a selection in the text",
            [&] {
                Muistio::teksti(w)->selectAll();
            },
            true,
            true,
            true},
        {"focus in the list",
            [&] {
                kohdista(lista(w));
            },
            true,
            false,
            true},
        {"a one-character stored text",
            [&] {
                suorita("update memo set pelkkateksti='x'");
            },
            true,
            false,
            false},
    };
    for (const Tila &t : tilat) {
        SCOPED_TRACE(t.name);
        t.aseta();
        paivita();
        EXPECT_EQ(valikot.item(u"KopioiIlmanTyylia"_s)->isEnabled(), t.kopioi);
        EXPECT_EQ(valikot.item(u"SijoitaIlmanTyylia"_s)->isEnabled(), t.sijoita);
        EXPECT_EQ(valikot.item(u"EditTransformationsPoistateksikentanmuotoilu"_s)->isEnabled(), t.poistaMuotoilu);
    }
    w->findChild<platform::Toolbar *>()->itemAction(u"TyhjennaKentat"_s)->trigger();
    paivita();
    EXPECT_FALSE(valikot.item(u"EditClear"_s)->isEnabled());

    struct Vaihto {
        const char *name;
        const char *kohta;
        const char *ennen;
        const char *jalkeen;
    };
    const Vaihto vaihdot[] = {
        {"invisible characters", "MenuFormatNaytaNakymattomatMerkit", "Näytä näkymättömät merkit", "Kätke näkymättömät merkit"},
        {"toolbar size", "TyokalupalkinnakymaKoko", "Pienikokoinen", "Normaalikokoinen"},
        {"toolbar shown", "SisaltoToolbar", "Kätke työkalupalkki", "Näytä työkalupalkki"},
    };
    w->findChild<platform::Toolbar *>()->setModes(0, 1);
    for (const Vaihto &v : vaihdot) {
        SCOPED_TRACE(v.name);
        paivita();
        EXPECT_EQ(teksti(v.kohta), QString::fromUtf8(v.ennen));
        ASSERT_TRUE(valikot.dispatch(QString::fromLatin1(v.kohta), 0, w));
        paivita();
        EXPECT_EQ(teksti(v.kohta), QString::fromUtf8(v.jalkeen));
        ASSERT_TRUE(valikot.dispatch(QString::fromLatin1(v.kohta), 0, w));
        paivita();
        EXPECT_EQ(teksti(v.kohta), QString::fromUtf8(v.ennen));
    }
    EXPECT_TRUE(app.Muistio_tyokalupalkkiNakyy);

    // The invisible characters' item shows them in the memo text.
    auto *merkit = w->findChild<platform::InvisibleCharacters *>();
    ASSERT_TRUE(merkit);
    EXPECT_FALSE(merkit->isShown());
    valikot.dispatch(u"MenuFormatNaytaNakymattomatMerkit"_s, 0, w);
    EXPECT_TRUE(merkit->isShown());

    // A display mode keeps the size.
    auto *palkki = w->findChild<platform::Toolbar *>();
    palkki->setModes(2, 1);
    valikot.dispatch(u"TyokalupalkinnakymaVainkuva"_s, 0, w);
    EXPECT_EQ(palkki->sizeMode(), 2);
    EXPECT_EQ(palkki->displayMode(), 2);
}

// Delete with text selected in the focused memo text or field deletes that text; otherwise it
// deletes the selected record at once.
TEST_F(Muistio, DeleteTakesTheSelectedTextBeforeTheRecord)
{
    lisaa(u"aihe"_s, u"poistettava teksti"_s);
    lisaa(u"toinen"_s, u"jää"_s);
    muistioikkuna *w = avaa();
    MenuBar12 &valikot = MenuBar12::shared();
    teksti(w)->setFocus(Qt::TabFocusReason);
    QTextCursor kursori(teksti(w)->document());
    kursori.setPosition(0);
    kursori.setPosition(11, QTextCursor::KeepAnchor);
    teksti(w)->setTextCursor(kursori);
    valikot.enableMenuItems(w);
    ASSERT_TRUE(valikot.item(u"EditClear"_s)->isEnabled());
    valikot.dispatch(u"EditClear"_s, 0, w);
    EXPECT_EQ(teksti(w)->toPlainText(), u" teksti"_s);
    EXPECT_EQ(lista(w)->topLevelItemCount(), 2);

    kentta(w, 0)->setFocus(Qt::TabFocusReason);
    kentta(w, 0)->setSelection(0, 2);
    valikot.dispatch(u"EditClear"_s, 0, w);
    EXPECT_EQ(kentta(w, 0)->text(), u"he"_s);
    EXPECT_EQ(lista(w)->topLevelItemCount(), 2);

    lista(w)->setFocus(Qt::TabFocusReason);
    valikot.dispatch(u"EditClear"_s, 0, w);
    EXPECT_EQ(lista(w)->topLevelItemCount(), 1);
    EXPECT_EQ(sql("select otsikko from memo"), "toinen;");
}

// The category and priority terms come sorted with letter case ignored, each once, and the file
// keeps them so from the next opening on.
TEST_F(Muistio, TermListsAreSortedWithoutRepeatsAndStoredSo)
{
    struct Tapaus {
        const char *nimi;
        const char *tallessa;
        QStringList termit;
        const char *tallessaJalkeen;
    };
    const Tapaus tapaukset[] = {
        {"repeats and order", "b\ta\tb", {u"a"_s, u"b"_s}, "a\tb"},
        {"letter case", "Työ\tkoti\ttyö", {u"koti"_s, u"Työ"_s}, "koti\tTyö"},
        {"already sorted", "a\tb", {u"a"_s, u"b"_s}, "a\tb"},
        {"none", "", {}, ""},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        suorita((std::string("update preferenssit set katetermit='") + t.tallessa + "', priotermit='" + t.tallessa + "'").c_str());
        muistioikkuna *w = avaa();
        EXPECT_EQ(w->termit().first, t.termit);
        EXPECT_EQ(w->termit().second, t.termit);
        EXPECT_EQ(sql("select katetermit, priotermit from preferenssit"), std::string(t.tallessaJalkeen) + "|" + t.tallessaJalkeen + ";");
        delete w;
    }
}

// Find, replace and full screen each have a key of their own, pressed in the memo text.
TEST_F(Muistio, FindReplaceAndFullScreenKeysEachDoTheirOwn)
{
    lisaa(u"aihe"_s, u"teksti"_s);
    muistioikkuna *w = avaa();
    QSignalSpy etsinnat(w, &muistioikkuna::etsintaIkkunaPyydetty);
    QTextEdit *alue = teksti(w);
    alue->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();

    QTest::keyClick(alue, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_EQ(etsinnat.size(), 1);
    EXPECT_FALSE(etsinnat.at(0).at(0).toBool()) << "find";
    EXPECT_FALSE(w->isFullScreen());

    QTest::keyClick(alue, Qt::Key_H, Qt::ControlModifier);
    ASSERT_EQ(etsinnat.size(), 2);
    EXPECT_TRUE(etsinnat.at(1).at(0).toBool()) << "replace";

    QTest::keyClick(alue, Qt::Key_F11);
    EXPECT_TRUE(w->isFullScreen());
    QTest::keyClick(alue, Qt::Key_F11);
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(etsinnat.size(), 2);
    EXPECT_EQ(Muistio::teksti(w)->toPlainText(), u"teksti"_s) << "no key typed into the text";
}

TEST_F(Muistio, ASearchResultsWindowKeepsTheListViewWithItsHitsColumns)
{
    lisaa(u"kauppa"_s, u"maito"_s);
    app.NaytaTekstikentallaRuleri = true;
    auto *w = new muistioikkuna(app);
    ikkunat << w;
    w->naytaHakutulokset({tiedosto}, {{.id = u"1"_s, .otsikko = u"kauppa"_s, .paiva = u"5.3.2024"_s}});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    odotaNakymaa();
    const Nakyma n = nakyma(w);
    EXPECT_TRUE(n.palkki2Nakyy);
    EXPECT_FALSE(n.palkki1Nakyy);
    // Subject, date, category, priority, file and the file's index; the ID stays hidden.
    EXPECT_EQ(n.sarakkeet.size(), 6);
    EXPECT_FALSE(w->findChild<platform::Toolbar *>()->itemAction(u"VaihdaNakymaa"_s)->isEnabled());
    // The ruler setting of the program shows the ruler over the text.
    EXPECT_TRUE(platform::textpanels::rulerShown(teksti(w)));
}

// Closed maximised, a memo window stores the size and place it comes back to, and it reopens as that
// window, not as one as large as the screen. Full screen left goes back to maximised.
TEST_F(Muistio, AMaximisedWindowStoresTheWindowItComesBackTo)
{
    muistioikkuna *w = avaa();
    w->resize(700, 480);
    w->move(150, 120);
    QCoreApplication::processEvents();
    w->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
    ASSERT_NE(w->size(), QSize(700, 480));
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SisaltoKokonaytto"_s, 0, w));
    EXPECT_TRUE(w->isFullScreen());
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SisaltoKokonaytto"_s, 0, w));
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_TRUE(w->isMaximized());
    sulje(w);
    EXPECT_EQ(sql("select ikkunanleveys, ikkunankorkeus from preferenssit"), "700|480;");
    EXPECT_EQ(QPoint(int(app.MuistioLeft), int(app.MuistioTop)), QPoint(150, 120));
    muistioikkuna *toinen = avaa();
    EXPECT_FALSE(toinen->isMaximized());
    EXPECT_EQ(toinen->size(), QSize(700, 480));
}

TEST_F(Muistio, TheFileKeepsTheWindowsSizeAndASearchResultsWindowStoresNone)
{
    muistioikkuna *w = avaa();
    w->resize(700, 480);
    sulje(w);
    EXPECT_EQ(sql("select ikkunanleveys, ikkunankorkeus from preferenssit"), "700|480;");
    muistioikkuna *toinen = avaa();
    EXPECT_EQ(toinen->size(), QSize(700, 480));
    sulje(toinen);

    muistioikkuna *haku = avaaHakutulokset();
    haku->resize(720, 500);
    sulje(haku);
    EXPECT_EQ(sql("select ikkunanleveys, ikkunankorkeus from preferenssit"), "700|480;");

    // A window as wide as the screen's free area keeps the size stored before.
    muistioikkuna *levea = avaa();
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    levea->resize(alue.width(), 400);
    sulje(levea);
    EXPECT_EQ(sql("select ikkunanleveys, ikkunankorkeus from preferenssit"), "700|480;");
}

// A window that makes the memo file on first use takes the size the new file keeps, whether it
// makes the file before or after its first activation, and the next window on the file opens
// at the same size.
TEST_F(Muistio, AWindowThatMakesTheFileOpensAtTheSizeItComesBackAt)
{
    for (const bool aktiivisena : {true, false}) {
        SCOPED_TRACE(aktiivisena ? "made while active" : "made before the activation");
        ASSERT_TRUE(QFile::remove(tiedosto));
        auto *w = new muistioikkuna(app);
        ikkunat << w;
        w->show();
        if (aktiivisena) {
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        }
        w->luoUusiTietokanta();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // The window system answers the resize from the event loop.
        EXPECT_TRUE(testing_support::waitFor([w] {
            return w->size() == QSize(650, 450);
        }));
        EXPECT_EQ(w->size(), QSize(650, 450));
        const QSize koko = w->size();
        sulje(w);
        EXPECT_EQ(sql("select ikkunanleveys, ikkunankorkeus from preferenssit"), "650|450;");
        muistioikkuna *toinen = avaa();
        EXPECT_EQ(toinen->size(), koko);
        sulje(toinen);
    }
}

namespace
{
// How many pixels of a rectangle of the picture have the colour.
int pikseleita(const QImage &kuva, const QRect &alue, const QColor &vari)
{
    int maara = 0;
    for (int y = alue.top(); y <= alue.bottom(); ++y) {
        for (int x = alue.left(); x <= alue.right(); ++x) {
            maara += kuva.pixelColor(x, y) == vari ? 1 : 0;
        }
    }
    return maara;
}
} // namespace

// Both heading strips are filled with the settings' heading colour, and the headings on them are
// white or black as the settings say; a new colour shows in the open windows at once.
TEST_F(Muistio, HeadingStripsShowTheSettingsColourBehindHeadingsOfTheSettingsTextColour)
{
    struct Tapaus {
        const char *nimi;
        QColor pohja;
        bool musta;
    };
    const Tapaus tapaukset[] = {
        {"white on dark blue", QColor(20, 60, 140), false},
        {"black on light yellow", QColor(250, 230, 120), true},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.pohjavari = t.pohja;
        app.tekstivariMusta = t.musta;
        muistioikkuna *w = avaa();
        QCoreApplication::processEvents();
        const QImage kuva = w->content()->grab().toImage();
        kuva.save(testing_support::outputDir() + u"/memo-headings-%1.png"_s.arg(t.musta ? u"black"_s : u"white"_s));
        const QColor teksti = t.musta ? QColor(Qt::black) : QColor(Qt::white);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            auto *kangas = w->findChild<QWidget *>(u"kangas_"_s + QString::number(i));
            ASSERT_TRUE(kangas);
            EXPECT_EQ(kangas->geometry(), QRect(19, i == 0 ? 8 : 61, w->content()->width() - 33, 20));
            // Left of the headings and at the strip's right end.
            EXPECT_EQ(kuva.pixelColor(kangas->geometry().topLeft() + QPoint(3, 10)), t.pohja);
            EXPECT_EQ(kuva.pixelColor(kangas->geometry().topRight() + QPoint(-3, 10)), t.pohja);
        }
        for (const int i : {0, 1, 4, 5}) {
            SCOPED_TRACE(i);
            auto *otsikko = w->findChild<QLabel *>(u"Otsikko_"_s + QString::number(i));
            ASSERT_TRUE(otsikko);
            EXPECT_GT(pikseleita(kuva, otsikko->geometry(), teksti), 3);
        }
        // The slider of the settings gives a new colour: both strips take it at once.
        app.pohjavari = QColor(200, 40, 40);
        w->varitMuuttuivat();
        QCoreApplication::processEvents();
        const QImage uusi = w->content()->grab().toImage();
        for (int i = 0; i < 2; ++i) {
            auto *kangas = w->findChild<QWidget *>(u"kangas_"_s + QString::number(i));
            EXPECT_EQ(uusi.pixelColor(kangas->geometry().topLeft() + QPoint(3, 10)), QColor(200, 40, 40));
        }
        sulje(w);
    }
}

// The heading size applies to the headings, the fields and the list at the window's next
// activation; 0 gives each its own size again.
TEST_F(Muistio, TheHeadingSizeTakesEffectWhenTheWindowIsActivated)
{
    muistioikkuna *w = avaa();
    auto *otsikko = w->findChild<QLabel *>(u"Otsikko_0"_s);
    const QFont alkuperainen = otsikko->font();
    const QFont kentanFontti = kentta(w, 0)->font();
    const QList<QWidget *> koon {otsikko, w->findChild<QLabel *>(u"Otsikko_5"_s), kentta(w, 0), kentta(w, 1), lista(w)};
    app.otsikkoFontinKoko = 15;
    QCoreApplication::processEvents();
    EXPECT_NE(otsikko->font().pixelSize(), 15);

    QWidget muu;
    muu.show();
    muu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&muu));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (QWidget *o : koon) {
        ASSERT_TRUE(o);
        SCOPED_TRACE(o->objectName().toStdString());
        EXPECT_EQ(o->font().pixelSize(), 15);
    }
    EXPECT_TRUE(otsikko->font().bold());
    // The taller headings show whole on their strip.
    EXPECT_GE(otsikko->height(), QFontMetrics(otsikko->font()).height());

    app.otsikkoFontinKoko = 0;
    muu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&muu));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(otsikko->font(), alkuperainen);
    EXPECT_EQ(kentta(w, 0)->font(), kentanFontti);
}

// A window opens where the last memo window was; an edge without a stored place is centred on
// the main screen.
// Without a stored left edge the window is centred across the main screen; without a stored top
// its title bar stands at the top of the screen's free area.
TEST_F(Muistio, OpensAtTheStoredPlaceOrCentredAcrossBelowTheScreensTop)
{
    struct Tapaus {
        const char *nimi;
        qint64 vasen;
        qint64 yla;
        bool vasenTallessa;
        bool ylaTallessa;
    };
    const Tapaus tapaukset[] = {
        {"none stored", 0, 0, false, false},
        {"both stored", 40, 50, true, true},
        {"the left edge only", 40, 0, true, false},
        {"the top only", -5, 60, false, true},
    };
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.MuistioLeft = t.vasen;
        app.MuistioTop = t.yla;
        muistioikkuna *w = avaa();
        const QRect kehys = w->frameGeometry();
        EXPECT_EQ(kehys.left(), t.vasenTallessa ? int(t.vasen) : alue.left() + (alue.width() - kehys.width()) / 2);
        EXPECT_EQ(kehys.top(), t.ylaTallessa ? int(t.yla) : alue.top());
        delete w;
    }
}

// A move stores the place for the next memo window once the window has been active, a search
// results window's too; a title bar moved above the screen comes back onto it.
TEST_F(Muistio, AMoveStoresThePlaceAndKeepsTheTitleBarOnTheScreen)
{
    muistioikkuna *w = avaa();
    w->move(130, 140);
    QCoreApplication::processEvents();
    EXPECT_EQ(QPoint(int(app.MuistioLeft), int(app.MuistioTop)), QPoint(130, 140));
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    w->move(130, alue.top() - 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->frameGeometry().top(), alue.top());
    EXPECT_EQ(app.MuistioTop, alue.top());

    muistioikkuna *haku = avaaHakutulokset();
    haku->move(210, 220);
    QCoreApplication::processEvents();
    EXPECT_EQ(QPoint(int(app.MuistioLeft), int(app.MuistioTop)), QPoint(210, 220));
}

// The memo window moved last decides where the next one opens, whichever closes last.
TEST_F(Muistio, TheWindowMovedLastDecidesWhereTheNextOneOpens)
{
    muistioikkuna *ensimmainen = avaa();
    ensimmainen->move(30, 40);
    muistioikkuna *toinen = avaa();
    toinen->move(90, 120);
    QCoreApplication::processEvents();
    sulje(toinen);
    sulje(ensimmainen);
    EXPECT_EQ(QPoint(int(app.MuistioLeft), int(app.MuistioTop)), QPoint(90, 120));
    muistioikkuna *seuraava = avaa();
    EXPECT_EQ(seuraava->frameGeometry().topLeft(), QPoint(90, 120));
}

// The window opens with no control holding the keyboard focus.
TEST_F(Muistio, NoControlHasTheFocusWhenTheWindowOpens)
{
    lisaa(u"aihe"_s, u"teksti"_s);
    muistioikkuna *w = avaa();
    const QWidget *fokus = QApplication::focusWidget();
    EXPECT_TRUE(fokus != kentta(w, 0) && fokus != kentta(w, 1) && fokus != teksti(w) && fokus != lista(w));
}

// The keyboard goes through the visible controls in their order, subject, text, date and list,
// in both views and never to a control out of sight: Shift+Tab walks the whole ring back from the
// text, where Tab types a tab.
TEST_F(Muistio, TheKeyboardGoesThroughTheVisibleControlsInTheirOrder)
{
    lisaa(u"aihe"_s, u"teksti"_s);
    muistioikkuna *w = avaa();
    odotaNakymaa();
    for (const bool listana : {false, true}) {
        SCOPED_TRACE(listana ? "the list view" : "the record view");
        if (listana) {
            w->findChild<platform::Toolbar *>()->itemAction(u"VaihdaNakymaa"_s)->trigger();
            odotaNakymaa();
        }
        kentta(w, 0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kentta(w, 0), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), teksti(w));
        QStringList taakse;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            taakse << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(taakse, (QStringList {u"kentta_0"_s, u"Listbox1"_s, u"kentta_1"_s, u"tekstikentta"_s}));
    }
}

// No control holds the keyboard focus after the window opens or its fields are cleared, also once
// another window has been in front and the memo window is active again.
TEST_F(Muistio, NoControlHoldsTheFocusAfterOpeningOrClearingAlsoWhenActiveAgain)
{
    struct Tapaus {
        const char *nimi;
        std::function<void(muistioikkuna *)> toimi;
    };
    const Tapaus tapaukset[] = {
        {"opened", [](muistioikkuna *) {}},
        {"the fields cleared from the text",
            [](muistioikkuna *w) {
                kirjoita(teksti(w), u"!"_s);
                ASSERT_TRUE(MenuBar12::shared().dispatch(u"EditTyhjennaKentat"_s, 0, w));
            }},
        {"the fields cleared from the subject",
            [](muistioikkuna *w) {
                kirjoita(kentta(w, 0), u"!"_s);
                ASSERT_TRUE(MenuBar12::shared().dispatch(u"EditTyhjennaKentat"_s, 0, w));
            }},
    };
    lisaa(u"aihe"_s, u"teksti"_s);
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        muistioikkuna *w = avaa();
        t.toimi(w);
        const auto ohjaimella = [w] {
            const QWidget *fokus = QApplication::focusWidget();
            return fokus == kentta(w, 0) || fokus == kentta(w, 1) || fokus == teksti(w) || fokus == lista(w);
        };
        EXPECT_FALSE(ohjaimella());
        ASSERT_TRUE(testing_support::activateAgain(w));
        EXPECT_FALSE(ohjaimella()) << QApplication::focusWidget()->objectName().toStdString();
        delete w;
    }
}

// The text area follows the appearance: light grey in the dark one, white in the light one, with
// the toolbar rebuilt as it was, hidden or shown.
TEST_F(Muistio, TheTextAreaAndTheToolbarFollowTheAppearance)
{
    muistioikkuna *w = avaa();
    w->findChild<platform::Toolbar *>()->setShown(false);
    const QPalette vaalea = QApplication::palette();
    QPalette tumma = vaalea;
    tumma.setColor(QPalette::Window, QColor(40, 40, 40));
    tumma.setColor(QPalette::Base, QColor(30, 30, 30));
    tumma.setColor(QPalette::Text, QColor(Qt::white));
    QApplication::setPalette(tumma);
    Q_EMIT app.ulkoasuMuuttui();
    QCoreApplication::processEvents();
    EXPECT_EQ(teksti(w)->palette().color(QPalette::Base), QColor(180, 180, 180));
    EXPECT_EQ(teksti(w)->palette().color(QPalette::Text), QColor(Qt::black));
    const auto palkit = w->findChildren<platform::Toolbar *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(palkit.size(), 1);
    EXPECT_FALSE(palkit.first()->isShown());
    QApplication::setPalette(vaalea);
    Q_EMIT app.ulkoasuMuuttui();
    QCoreApplication::processEvents();
    EXPECT_EQ(teksti(w)->palette().color(QPalette::Base), QColor(Qt::white));
}

// The find bar's hint in the text area reads on the text area's own light field in either
// appearance, whatever hint colour the desktop gives its own dark fields.
TEST_F(Muistio, TheFindBarsHintReadsOnTheTextArea)
{
    muistioikkuna *w = avaa();
    const QPalette vaalea = QApplication::palette();
    QPalette tumma = testing_support::darkPalette();
    tumma.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    for (const QPalette &paletti : {tumma, vaalea}) {
        QApplication::setPalette(paletti);
        Q_EMIT app.ulkoasuMuuttui();
        QCoreApplication::processEvents();
        for (muistioikkuna *ikkuna : {w, avaa()}) {
            const auto *kentta = teksti(ikkuna)->findChild<QLineEdit *>(u"findBarField"_s);
            ASSERT_NE(kentta, nullptr);
            const QPalette &p = kentta->palette();
            EXPECT_TRUE(platform::painting::readsOn(p.color(QPalette::PlaceholderText), p.color(QPalette::Base)))
                << p.color(QPalette::PlaceholderText).name().toStdString() << " on " << p.color(QPalette::Base).name().toStdString();
        }
    }
    QApplication::setPalette(vaalea);
}

// After "Tyhjennä kentät" a new memo is typed in the text area's own font and colour, not in the
// bold red of the memo shown before.
// The menu's Clear the Fields does what the toolbar's does: the edit is stored, the fields empty.
TEST_F(Muistio, TheMenusClearTheFieldsStoresTheEditAndEmptiesTheFields)
{
    lisaa(u"vanha"_s, u"teksti"_s);
    muistioikkuna *w = avaa();
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    kirjoita(kentta(w, 0), u"!"_s);
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"EditTyhjennaKentat"_s, 0, w));
    EXPECT_EQ(sql("SELECT otsikko FROM memo"), "vanha!;");
    EXPECT_TRUE(lista(w)->selectedItems().isEmpty());
    EXPECT_TRUE(kentta(w, 0)->text().isEmpty());
    EXPECT_TRUE(teksti(w)->toPlainText().isEmpty());
}

TEST_F(Muistio, ANewMemoAfterClearingStartsInTheAreasOwnFont)
{
    lisaa(u"Vanha"_s, u"vanha"_s);
    muistioikkuna *w = avaa();
    ASSERT_EQ(lista(w)->topLevelItemCount(), 1);
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    QTextCharFormat korostus;
    korostus.setFontWeight(QFont::Bold);
    korostus.setForeground(QColor(200, 0, 0));
    korostus.setFontPointSize(30);
    teksti(w)->setFocus(Qt::TabFocusReason);
    teksti(w)->moveCursor(QTextCursor::End);
    teksti(w)->setCurrentCharFormat(korostus);
    nappaile(teksti(w), u" korostettu"_s);
    w->findChild<platform::Toolbar *>()->itemAction(u"TyhjennaKentat"_s)->trigger();
    ASSERT_TRUE(teksti(w)->toPlainText().isEmpty());
    kirjoita(teksti(w), u"uusi"_s);
    QTextCursor kursori(teksti(w)->document());
    kursori.setPosition(2);
    EXPECT_NE(kursori.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(kursori.charFormat().foreground().style(), Qt::NoBrush);
    EXPECT_FALSE(kursori.charFormat().hasProperty(QTextFormat::FontPointSize));
}

// The subject takes what the fixed columns leave of the list's inner width at every size: in the
// record view as the bar moves, in the list view as the window does, with the scroll bar of a
// long file; the date, category and priority keep 100, 110 and 90 pixels.
TEST_F(Muistio, TheListsColumnsFillItsWidthInBothViewsAtEverySize)
{
    for (int i = 0; i < 40; ++i) {
        lisaa(u"Aihe %1"_s.arg(i), u"teksti"_s);
    }
    muistioikkuna *w = avaa();
    odotaNakymaa();
    auto *palkki = w->findChild<SmartSplitter *>(u"SmartSplitter1"_s);
    struct Case {
        const char *name;
        std::function<void()> step;
        QList<int> fixed;
    };
    const Case cases[] = {
        {"the record view", [] {}, {}},
        {"the bar moved right", [palkki] { palkki->setPosition(palkki->position() + 90); }, {}},
        {"the list view", [w] { w->findChild<platform::Toolbar *>()->itemAction(u"VaihdaNakymaa"_s)->trigger(); }, {100, 110, 90}},
        {"a wider window", [w] { w->resize(w->width() + 250, w->height()); }, {100, 110, 90}},
        {"the narrowest window", [w] { w->resize(w->minimumWidth(), w->height()); }, {100, 110, 90}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        odotaNakymaa();
        ASSERT_TRUE(lista(w)->verticalScrollBar()->isVisible());
        EXPECT_EQ(testing_support::columnFitFault(*lista(w)), QString());
        EXPECT_TRUE(lista(w)->isColumnHidden(0));
        EXPECT_GT(lista(w)->columnWidth(1), 0);
        for (int i = 0; i < c.fixed.size(); ++i) {
            EXPECT_EQ(lista(w)->columnWidth(i + 2), c.fixed[i]) << i + 2;
        }
    }
}

// The search-results list has no header, ends each hit with its file's index in a column 20
// wide, and the window stands aside from the memo window rather than exactly over it.
TEST_F(Muistio, TheSearchResultsListShowsTheHitsAndTheirFileIndexBesideTheMemoWindow)
{
    lisaa(u"Kauppa"_s, u"maitoa"_s);
    const QString toinen = QFileInfo(tiedosto).path() + u"/Toinen.ovld"_s;
    ASSERT_EQ(Muistiotietokanta::luo(toinen), Muistiotietokanta::Luonti::Luotu);
    ASSERT_TRUE(Muistiotietokanta(toinen).lisaa({.otsikko = u"Kauppalista"_s}, platform::Date(2024, 3, 6)));
    muistioikkuna *muistio = avaa();
    auto *w = new muistioikkuna(app);
    ikkunat << w;
    w->naytaHakutulokset({tiedosto, toinen}, kenttahaku::hae({tiedosto, toinen}, {u"Kauppa"_s}));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_EQ(lista(w)->topLevelItemCount(), 2);
    EXPECT_TRUE(lista(w)->isHeaderHidden());
    EXPECT_TRUE(lista(w)->isColumnHidden(0));
    EXPECT_FALSE(lista(w)->isColumnHidden(1));
    EXPECT_FALSE(lista(w)->isColumnHidden(6));
    EXPECT_EQ(lista(w)->columnWidth(6), 20);
    EXPECT_EQ(lista(w)->topLevelItem(0)->text(6), u"0"_s);
    EXPECT_EQ(lista(w)->topLevelItem(1)->text(6), u"1"_s);
    EXPECT_EQ(testing_support::columnFitFault(*lista(w)), QString());
    EXPECT_NE(w->pos(), muistio->pos());
}

// A record dragged from a memo file that is gone: one beep and the reason, nothing copied.
TEST_F(Muistio, ADropFromAFileThatCannotBeOpenedBeepsAndSaysWhy)
{
    int piippauksia = 0;
    platform::sound::setBeepHandler([&piippauksia] {
        ++piippauksia;
    });
    muistioikkuna *w = avaa();
    QMimeData raahaus;
    const QString poissa = QFileInfo(tiedosto).path() + u"/Poistettu.ovld"_s;
    raahaus.setData(muistioikkuna::raahaustyyppi(), (u"1\t"_s + poissa).toUtf8());
    w->pudotaListaan(raahaus);
    EXPECT_EQ(piippauksia, 1);
    ASSERT_EQ(ilmoitukset.viestit.size() + ilmoitukset.selitykset.size() > 0, true);
    EXPECT_TRUE(QString(ilmoitukset.viestit.join(u' ') + ilmoitukset.selitykset.join(u' ')).contains(u"Poistettu.ovld"_s));
    EXPECT_EQ(sql("select count(*) from memo"), "0;");
    EXPECT_FALSE(QFileInfo::exists(poissa)) << "the look-up makes no file";
}

// "Valittu teksti infotekstiksi" makes the week calendar's desktop picture again at once when
// that picture is made automatically, and only then.
TEST_F(Muistio, TheSelectionAsTheBannerRenewsTheWeekCalendarsDesktopPicture)
{
    lisaa(u"aihe"_s, u"kissa istuu"_s);
    muistioikkuna *w = avaa();
    QSignalSpy kuvat(w, &muistioikkuna::tyopoytakuvaPyydetty);
    QAction *toiminto = w->findChild<platform::Toolbar *>()->itemAction(u"ValittuTekstiInfoksi"_s);
    ASSERT_TRUE(toiminto);
    QTextCursor kursori(teksti(w)->document());
    kursori.setPosition(5, QTextCursor::KeepAnchor);
    teksti(w)->setTextCursor(kursori);
    struct Tapaus {
        const char *nimi;
        bool viikosta;
        bool automaattisesti;
        qint64 kalenteri;
        int kuvia;
    };
    const Tapaus tapaukset[] = {
        {"made automatically from the week calendar", true, true, 2, 1},
        {"from another calendar", true, true, 1, 0},
        {"not automatically", true, false, 2, 0},
        {"not from the week calendar", false, true, 2, 0},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kuvat.clear();
        app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = t.viikosta;
        app.TeeTyopoydanTaustakuvaAutomaattisesti = t.automaattisesti;
        app.TyopoydanTaustaKalenteri = t.kalenteri;
        toiminto->trigger();
        EXPECT_EQ(app.infoteksti(), u"kissa"_s);
        EXPECT_EQ(kuvat.size(), t.kuvia);
    }
}

// The record fields and the heading labels are in the small system font, the headings bold.
TEST_F(Muistio, TheRecordFieldsAndHeadingsAreInTheSmallSystemFont)
{
    muistioikkuna *w = avaa();
    const int pieni = platform::painting::smallSystemFont().pixelSize();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kentta(w, i)->font().pixelSize(), pieni);
    }
    for (const int i : {0, 1, 4, 5}) {
        SCOPED_TRACE(i);
        const auto *otsikko = w->findChild<QLabel *>(u"Otsikko_"_s + QString::number(i));
        ASSERT_NE(otsikko, nullptr);
        EXPECT_EQ(otsikko->font().pixelSize(), pieni);
        EXPECT_TRUE(otsikko->font().bold());
    }
}

// A double-clicked hit shows in the open memo window titled after the hit's file, that row alone
// selected; only where no such window lists it is a window of its own asked for.
TEST_F(Muistio, ADoubleClickedHitShowsInTheWindowTitledAfterItsFile)
{
    for (const QString &otsikko : {u"yksi"_s, u"kaksi"_s, u"kolme"_s}) {
        lisaa(otsikko, otsikko + u" teksti"_s);
    }
    const QString kauppa = QFileInfo(tiedosto).path() + u"/Kauppa.ovxd"_s;
    ASSERT_TRUE(QFile::copy(tiedosto, kauppa));
    muistioikkuna *muistio = avaa();
    auto *toinen = new muistioikkuna(app);
    ikkunat << toinen;
    toinen->asetaTiedosto(kauppa);
    toinen->setWindowTitle(u"Kauppa"_s);
    toinen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toinen));
    lista(toinen)->topLevelItem(0)->setSelected(true);
    lista(toinen)->topLevelItem(2)->setSelected(true);

    auto *haku = new muistioikkuna(app);
    ikkunat << haku;
    haku->naytaHakutulokset({tiedosto, kauppa},
        {{.id = u"2"_s, .otsikko = u"kaksi"_s, .tiedosto = 0}, {.id = u"2"_s, .otsikko = u"kaksi"_s, .tiedosto = 1}});
    haku->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(haku));
    QSignalSpy avaukset(haku, &muistioikkuna::tietueenAvausPyydetty);

    Q_EMIT lista(haku)->itemDoubleClicked(lista(haku)->topLevelItem(1), 1);
    EXPECT_TRUE(avaukset.isEmpty());
    ASSERT_EQ(lista(toinen)->selectedItems().size(), 1);
    EXPECT_EQ(lista(toinen)->selectedItems().first(), lista(toinen)->topLevelItem(1));
    EXPECT_EQ(kentta(toinen, 0)->text(), u"kaksi"_s);

    // The default file's name is not the title "Muistio": that window is left as it is.
    Q_EMIT lista(haku)->itemDoubleClicked(lista(haku)->topLevelItem(0), 1);
    ASSERT_EQ(avaukset.size(), 1);
    EXPECT_EQ(avaukset[0][0].toString(), tiedosto);
    EXPECT_EQ(avaukset[0][1].toString(), u"2"_s);
    EXPECT_EQ(kentta(muistio, 0)->text(), u"yksi"_s);
}

// A hit double-clicked after the results window's edit of it is stored, and shows in the window
// titled after its file that shows the memo already: with the text stored, its caret where it stood
// and its text scrolled as far as it was, far down a long memo, as after any other window's store.
TEST_F(Muistio, ADoubleClickedHitsWindowThatShowsItKeepsItsCaretAndScroll)
{
    const QString kauppa = QFileInfo(tiedosto).path() + u"/Kauppa.ovxd"_s;
    ASSERT_TRUE(QFile::copy(tiedosto, kauppa));
    QTextDocument pitka;
    pitka.setPlainText(numeroidut(400, u"Rivi %1 tänään kaupassa."_s).join(u'\n'));
    ASSERT_TRUE(Muistiotietokanta(kauppa).lisaa({.otsikko = u"Pitka"_s,
                                                   .tekstisisalto = muistiomuodot::tallennettavaTeksti(pitka),
                                                   .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(pitka)},
        platform::Date(2024, 3, 5)));
    ASSERT_TRUE(Muistiotietokanta(kauppa).sovitaJarjestys());
    auto *muistio = new muistioikkuna(app);
    ikkunat << muistio;
    muistio->asetaTiedosto(kauppa);
    muistio->setWindowTitle(u"Kauppa"_s);
    muistio->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(muistio));
    ASSERT_EQ(kentta(muistio, 0)->text(), u"Pitka"_s);
    teksti(muistio)->setTextCursor(teksti(muistio)->document()->find(u"Rivi 300 "_s));
    QScrollBar *vieritys = teksti(muistio)->verticalScrollBar();
    vieritys->setValue(vieritys->maximum() * 2 / 3);
    QCoreApplication::processEvents();
    const int kohta = teksti(muistio)->textCursor().position();
    const int arvo = vieritys->value();
    ASSERT_GT(arvo, 0);

    auto *haku = new muistioikkuna(app);
    ikkunat << haku;
    haku->naytaHakutulokset({kauppa}, kenttahaku::hae({kauppa}, {u"Pitka"_s}));
    haku->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(haku));
    lista(haku)->setCurrentItem(lista(haku)->topLevelItem(0));
    QSignalSpy avaukset(haku, &muistioikkuna::tietueenAvausPyydetty);
    kirjoitaLoppuun(haku, u" hakusana"_s);
    Q_EMIT lista(haku)->itemDoubleClicked(lista(haku)->topLevelItem(0), 0);
    QCoreApplication::processEvents();

    EXPECT_TRUE(avaukset.isEmpty());
    EXPECT_TRUE(Muistiotietokanta(kauppa).tietue(1)->pelkkateksti.endsWith(u"kaupassa. hakusana"_s));
    EXPECT_EQ(teksti(muistio)->toPlainText(), teksti(haku)->toPlainText());
    ASSERT_EQ(lista(muistio)->selectedItems().size(), 1);
    EXPECT_EQ(teksti(muistio)->textCursor().position(), kohta);
    EXPECT_EQ(vieritys->value(), arvo);
    EXPECT_TRUE(QTest::qWaitForWindowActive(muistio));
}

// A memo read into the text has its caret at the start, where its text is shown from: with the
// caret left after the last line, out of sight, what the user typed went there and the text jumped
// to its end. Also where the memo before it was scrolled far down with the caret there.
TEST_F(Muistio, AMemoReadIntoTheTextHasItsCaretWhereItIsShownFrom)
{
    // The memo shown last, scrolled far down with the caret there.
    const auto alas = [](muistioikkuna *w) {
        teksti(w)->setTextCursor(teksti(w)->document()->find(u" rivi 300."_s));
        QScrollBar *vieritys = teksti(w)->verticalScrollBar();
        vieritys->setValue(vieritys->maximum() * 2 / 3);
        QCoreApplication::processEvents();
        ASSERT_GT(vieritys->value(), 0);
    };
    struct Luku {
        const char *nimi;
        std::function<muistioikkuna *()> lue;
        QString alku;
    };
    const Luku luvut[] = {
        {"as the window opens",
            [this] {
                return avaa();
            },
            u"Ensimmäinen rivi 1."_s},
        {"chosen in the list",
            [this, &alas] {
                muistioikkuna *w = avaa();
                alas(w);
                lista(w)->setCurrentItem(lista(w)->topLevelItem(1));
                return w;
            },
            u"Toinen rivi 1."_s},
        {"a hit chosen in the search results",
            [this, &alas] {
                muistioikkuna *haku = avaaMuistio1(Ikkunalaji::Hakutulokset);
                alas(haku);
                lista(haku)->clearSelection();
                lista(haku)->setCurrentItem(lista(haku)->topLevelItem(0));
                return haku;
            },
            u"Ensimmäinen rivi 1."_s},
    };
    for (const Luku &l : luvut) {
        SCOPED_TRACE(l.nimi);
        tyhjenna();
        lisaa(u"Ensimmainen"_s, numeroidut(400, u"Ensimmäinen rivi %1."_s).join(u'\n'));
        lisaa(u"Toinen"_s, numeroidut(400, u"Toinen rivi %1."_s).join(u'\n'));
        muistioikkuna *w = l.lue();
        QCoreApplication::processEvents();
        ASSERT_TRUE(teksti(w)->toPlainText().startsWith(l.alku));
        EXPECT_EQ(teksti(w)->textCursor().position(), 0);
        EXPECT_FALSE(teksti(w)->textCursor().hasSelection());
        EXPECT_EQ(teksti(w)->verticalScrollBar()->value(), 0);
        teksti(w)->setFocus(Qt::TabFocusReason);
        nappaile(teksti(w), u"Ja "_s);
        QCoreApplication::processEvents();
        EXPECT_TRUE(teksti(w)->toPlainText().startsWith(u"Ja "_s + l.alku));
        EXPECT_EQ(teksti(w)->verticalScrollBar()->value(), 0) << "the text stays where the user typed";
        sulje(w);
    }
}

// Assistive technology reads each heading strip by the headings standing on it, left to right.
TEST_F(Muistio, EachHeadingStripIsReadByItsHeadings)
{
    muistioikkuna *w = avaa();
    const struct {
        const char *kangas;
        QString nimi;
    } tapaukset[] = {{"kangas_0", u"Aihe, Päivä"_s}, {"kangas_1", u"Listaus, Teksti"_s}};
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.kangas);
        QAccessibleInterface *otsake = QAccessible::queryAccessibleInterface(w->findChild<QWidget *>(QString::fromLatin1(t.kangas)));
        ASSERT_TRUE(otsake);
        EXPECT_EQ(otsake->text(QAccessible::Name), t.nimi);
        EXPECT_EQ(otsake->text(QAccessible::Description), QString());
    }
}

// One memo shown in two windows of the program, each typing words of its own: the later store
// writes over none of the other's words, whether the later window typed after the other's store
// (it showed the other's text as soon as it was stored, having none of its own) or held words it
// could not store then (a disk that took no write as its text lost the focus: its text takes in
// the other's line, and says so), and whether it stores as it closes or where nobody answers (a
// signal, the display gone). A window without words of its own shows what the other stored.
TEST_F(Muistio, OneMemoInTwoWindowsKeepsTheWordsOfBoth)
{
    using enum Ikkunalaji;
    const struct Pari {
        const char *nimi;
        Ikkunalaji myohempi;
        Ikkunalaji aiempi;
    } parit[] = {
        {"the memo window after the search results", Muistio, Hakutulokset},
        {"the search results after the memo window", Hakutulokset, Muistio},
        {"two search results windows", Hakutulokset, Hakutulokset},
        {"two memo windows of the file", Muistio, Muistio},
    };
    for (const Pari &pari : parit) {
        for (const bool ennen : {true, false}) {
            for (const bool vastaamatta : {false, true}) {
                SCOPED_TRACE(std::string(pari.nimi) + (ennen ? ", its words unstored as the other stores" : ", typed after the other's store")
                    + (vastaamatta ? ", nobody answers" : ", closed"));
                ilmoitukset.viestit.clear();
                tyhjenna();
                lisaa(u"Muistio"_s, u"Muistio"_s);
                muistioikkuna *myohempi = avaaMuistio1(pari.myohempi);
                muistioikkuna *aiempi = avaaMuistio1(pari.aiempi);
                if (ennen) {
                    const testing_support::ReadOnlyDisk lukuvain;
                    kirjoitaLoppuun(myohempi, u" muistiosana"_s);
                    kentta(myohempi, 1)->setFocus(Qt::TabFocusReason);
                    ASSERT_EQ(ilmoitukset.viestit.size(), 1);
                    ilmoitukset.viestit.clear();
                }
                kirjoitaLoppuun(aiempi, u" tulossana"_s);
                kentta(aiempi, 1)->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(sql("select pelkkateksti from memo"), "Muistio tulossana;");
                if (ennen) {
                    EXPECT_EQ(teksti(myohempi)->toPlainText(), u"Muistio muistiosana"_s);
                } else {
                    EXPECT_EQ(teksti(myohempi)->toPlainText(), u"Muistio tulossana"_s);
                    kirjoitaLoppuun(myohempi, u" muistiosana"_s);
                }
                if (vastaamatta) {
                    const testing_support::DisplayWatch naytto;
                    platform::dialogs::setUnanswered();
                    myohempi->storeUnanswered();
                    platform::dialogs::setUnanswered(false);
                    EXPECT_EQ(naytto.seen, QStringList());
                } else {
                    EXPECT_TRUE(myohempi->close());
                }
                const std::string molemmat = ennen ? "Muistio muistiosana\rMuistio tulossana;" : "Muistio tulossana muistiosana;";
                EXPECT_EQ(sql("select pelkkateksti from memo"), molemmat);
                EXPECT_EQ(ilmoitukset.viestit,
                    ennen ? QStringList {u"Muistiota on muutettu tiedostossa %1 sen jälkeen, kun se luettiin tähän ikkunaan."_s.arg(QDir::toNativeSeparators(tiedosto))}
                          : QStringList());
                if (!vastaamatta) {
                    EXPECT_EQ(teksti(aiempi)->toPlainText(), QString::fromStdString(molemmat).chopped(1).replace(u'\r', u'\n'));
                }
                EXPECT_TRUE(aiempi->close());
                EXPECT_EQ(sql("select pelkkateksti from memo"), molemmat);
                delete myohempi;
                delete aiempi;
            }
        }
    }
}

// A window that shows the memo another window of the program just stored shows the text as that
// window wrote it, styles and all, as reading it from the file would give it, and holds the mark
// of what is stored: with nothing stored since, its own words then go in without a word said; a
// change another program made since, of the plain text alone or of both forms, is found as its
// store comes and kept beside its words, told once.
TEST_F(Muistio, AWindowShowsAnothersStoreAsWrittenAndFindsALaterChange)
{
    enum class Sitten { EiMitaan, PelkkaTeksti, Molemmat };
    const struct Tapaus {
        const char *nimi;
        Sitten sitten;
        const char *tallennettu;
        bool kerrotaan;
    } tapaukset[] = {
        {"nothing stored since", Sitten::EiMitaan, "Lihava alku tulossana muistiosana;", false},
        {"another program's plain text since", Sitten::PelkkaTeksti, "Lihava alku tulossana muistiosana\rLihava alku tulossana TOINEN;", true},
        {"another program's both forms since", Sitten::Molemmat, "Lihava alku tulossana muistiosana\rLihava alku tulossana TOINEN;", true},
    };
    for (const Ikkunalaji tallentaja : {Ikkunalaji::Muistio, Ikkunalaji::Hakutulokset}) {
        for (const Tapaus &t : tapaukset) {
            SCOPED_TRACE(std::string(tallentaja == Ikkunalaji::Muistio ? "the memo window stores, " : "the search results store, ") + t.nimi);
            ilmoitukset.viestit.clear();
            tyhjenna();
            QTextDocument alku;
            QTextCursor kursori(&alku);
            QTextCharFormat lihava;
            lihava.setFontWeight(QFont::Bold);
            kursori.insertText(u"Lihava"_s, lihava);
            kursori.insertText(u" alku"_s, QTextCharFormat());
            ASSERT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = u"Testi"_s,
                                                              .tekstisisalto = muistiomuodot::tallennettavaTeksti(alku),
                                                              .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(alku)},
                platform::Date(2024, 3, 5)));
            ASSERT_TRUE(Muistiotietokanta(tiedosto).sovitaJarjestys());
            const Ikkunalaji naytto = tallentaja == Ikkunalaji::Muistio ? Ikkunalaji::Hakutulokset : Ikkunalaji::Muistio;
            muistioikkuna *nayttaja = avaaMuistio1(naytto);
            muistioikkuna *tallentava = avaaMuistio1(tallentaja);

            kirjoitaLoppuun(tallentava, u" tulossana"_s);
            lopeta(tallentava, Loppu::Fokus);
            ASSERT_EQ(sql("select pelkkateksti from memo"), "Lihava alku tulossana;");
            EXPECT_EQ(teksti(nayttaja)->toPlainText(), u"Lihava alku tulossana"_s);
            const std::optional<MuistioTietue> tietue = Muistiotietokanta(tiedosto).tietue(1);
            ASSERT_TRUE(tietue);
            QTextDocument luettu;
            muistiomuodot::taytaDokumentti(tietue->tekstisisalto, tietue->pelkkateksti, luettu);
            EXPECT_EQ(platform::rtf::write(*teksti(nayttaja)->document()), platform::rtf::write(luettu));
            EXPECT_EQ(teksti(nayttaja)->document()->begin().begin().fragment().charFormat(), luettu.begin().begin().fragment().charFormat());

            if (t.sitten != Sitten::EiMitaan) {
                QTextDocument toisen;
                toisen.setPlainText(u"Lihava alku tulossana TOINEN"_s);
                const std::string pelkka = muistiomuodot::tallennettavaPelkkaTeksti(toisen).toStdString();
                SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
                SQLite::Statement muutos(
                    tietokanta, t.sitten == Sitten::PelkkaTeksti ? "update memo set pelkkateksti=?1" : "update memo set pelkkateksti=?1, tekstisisalto=?2");
                muutos.bind(1, pelkka);
                if (t.sitten == Sitten::Molemmat) {
                    muutos.bind(2, muistiomuodot::tallennettavaTeksti(toisen).toStdString());
                }
                ASSERT_EQ(muutos.exec(), 1);
            }
            kirjoitaLoppuun(nayttaja, u" muistiosana"_s);
            lopeta(nayttaja, Loppu::Fokus);
            EXPECT_EQ(sql("select pelkkateksti from memo"), t.tallennettu);
            EXPECT_EQ(ilmoitukset.viestit,
                t.kerrotaan ? QStringList {u"Muistiota on muutettu tiedostossa %1 sen jälkeen, kun se luettiin tähän ikkunaan."_s.arg(
                    QDir::toNativeSeparators(tiedosto))}
                            : QStringList());
            EXPECT_TRUE(nayttaja->close());
            EXPECT_TRUE(tallentava->close());
            EXPECT_EQ(sql("select pelkkateksti from memo"), t.tallennettu);
            delete nayttaja;
            delete tallentava;
        }
    }
}

// Each field of a memo is written only over what the window read. The table: a field, who changed
// it since the window read the memo (this window, another window of the program, another program,
// or this window and another), and which field or text this window writes; each stored as this
// window's text or field loses the focus, as it closes, or where nobody answers (a signal, the
// display gone). A field the user did not change stays as the other stored it; one both changed
// keeps both values, the user's first, told once. This window is "Hakutulokset" with the memo
// chosen, its own words in its focused subject or text; the other window the memo window, which
// takes a plain text dropped on its subject from another program without the focus and stores it
// at once.
TEST_F(Muistio, EachFieldIsWrittenOnlyOverWhatTheWindowRead)
{
    enum class Kuka { Tama, ToinenIkkuna, ToinenOhjelma, TamaJaToinenIkkuna, TamaJaToinenOhjelma };
    enum class Tulos { Oma, Toisen, Molemmat };
    using enum Kuka;
    using enum Tulos;
    struct Tapaus {
        const char *nimi;
        int kentta; // 0 subject, 2 category, 3 priority
        Kuka kuka;
        bool aiheeseen; // this window types into its subject, else into its text
        Tulos tulos;
    };
    const Tapaus tapaukset[] = {
        {"the subject, this window", 0, Tama, true, Oma},
        {"the subject, another window", 0, ToinenIkkuna, false, Toisen},
        {"the subject, another program", 0, ToinenOhjelma, false, Toisen},
        {"the subject, this window and another", 0, TamaJaToinenIkkuna, true, Molemmat},
        {"the subject, this window and another program", 0, TamaJaToinenOhjelma, true, Molemmat},
        {"the category, another program, this window's text", 2, ToinenOhjelma, false, Toisen},
        {"the category, another program, this window's subject", 2, ToinenOhjelma, true, Toisen},
        {"the priority, another program, this window's text", 3, ToinenOhjelma, false, Toisen},
        {"the priority, another program, this window's subject", 3, ToinenOhjelma, true, Toisen},
    };
    const std::array<const char *, 4> sarakkeet = {"otsikko", "", "kategoria", "prioriteetti"};
    for (const Tapaus &t : tapaukset) {
        for (const Loppu loppu : {Loppu::Fokus, Loppu::Sulku, Loppu::Vastaamatta}) {
            SCOPED_TRACE(std::string(t.nimi) + (loppu == Loppu::Fokus ? ", the focus leaves" : loppu == Loppu::Sulku ? ", closed" : ", nobody answers"));
            ilmoitukset.viestit.clear();
            ilmoitukset.selitykset.clear();
            tyhjenna();
            QTextDocument alku;
            alku.setPlainText(u"alkuteksti"_s);
            ASSERT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = u"Testi"_s,
                                                              .kategoria = u"Työ"_s,
                                                              .prioriteetti = u"1"_s,
                                                              .tekstisisalto = muistiomuodot::tallennettavaTeksti(alku),
                                                              .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(alku)},
                platform::Date(2024, 3, 5)));
            ASSERT_TRUE(Muistiotietokanta(tiedosto).sovitaJarjestys());
            muistioikkuna *toinen = avaaMuistio1(Ikkunalaji::Muistio);
            muistioikkuna *tama = avaaMuistio1(Ikkunalaji::Hakutulokset);
            std::array<QString, 4> arvot = {u"Testi"_s, QString(), u"Työ"_s, u"1"_s};
            std::array<QString, 4> odotetut = arvot;
            QString odotettuTeksti = u"alkuteksti"_s;

            tama->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(tama));
            const bool tamaMuuttaa = t.kuka == Tama || t.kuka == TamaJaToinenIkkuna || t.kuka == TamaJaToinenOhjelma;
            if (t.aiheeseen) {
                kirjoita(kentta(tama, 0), u" OMAAIHE"_s);
                odotetut[0] = u"Testi OMAAIHE"_s;
            } else {
                kirjoitaLoppuun(tama, u" omateksti"_s);
                odotettuTeksti += u" omateksti"_s;
            }
            const auto ti = std::size_t(t.kentta);
            QString toisen;
            if (t.kuka == ToinenIkkuna || t.kuka == TamaJaToinenIkkuna) {
                ASSERT_TRUE(testing_support::dropText(kentta(toinen, 0), u" PUDOTUSAIHE"_s).dropped);
                toisen = kentta(toinen, 0)->text();
                ASSERT_TRUE(toisen.contains(u"PUDOTUSAIHE"_s));
                ASSERT_TRUE(testing_support::waitFor([&] {
                    return sql("select otsikko from memo") == toisen.toStdString() + ";";
                }));
                EXPECT_TRUE(QApplication::focusWidget() == kentta(tama, 0) || QApplication::focusWidget() == teksti(tama));
            } else if (t.kuka == ToinenOhjelma || t.kuka == TamaJaToinenOhjelma) {
                toisen = u"TOINENOHJELMA "_s + arvot[ti];
                suorita((std::string("update memo set ") + sarakkeet[ti] + "='" + toisen.toStdString() + "'").c_str());
            }
            if (t.tulos == Toisen) {
                odotetut[ti] = toisen;
            } else if (t.tulos == Molemmat) {
                odotetut[ti] = odotetut[ti] + u" / "_s + toisen;
            }
            ASSERT_EQ(tamaMuuttaa, t.aiheeseen && t.kentta == 0);

            lopeta(tama, loppu);
            const std::string rivi = QString(odotetut[0] + u'|' + odotetut[2] + u'|' + odotetut[3] + u'|' + odotettuTeksti + u';').toStdString();
            EXPECT_EQ(sql("select otsikko,kategoria,prioriteetti,pelkkateksti from memo"), rivi);
            if (t.tulos == Molemmat) {
                EXPECT_EQ(ilmoitukset.viestit,
                    QStringList {
                        u"Muistiota on muutettu tiedostossa %1 sen jälkeen, kun se luettiin tähän ikkunaan."_s.arg(QDir::toNativeSeparators(tiedosto))});
                EXPECT_TRUE(ilmoitukset.selitykset.value(0).endsWith(u"kenttiin, joita sekä sinä että toinen ikkuna tai ohjelma muutitte: Aihe. "
                                                                     u"Muistio tallennettiin niin, ettei kummankaan arvoa kirjoitettu toisen päälle."_s))
                    << ilmoitukset.selitykset.value(0).toStdString();
            } else {
                EXPECT_EQ(ilmoitukset.viestit, QStringList());
            }
            if (loppu == Loppu::Fokus) {
                for (const std::size_t i : {std::size_t(0), std::size_t(2), std::size_t(3)}) {
                    EXPECT_EQ(kentta(tama, int(i))->text(), odotetut[i]) << i;
                }
                EXPECT_TRUE(tama->close());
            }
            // The other window shows what is stored, where anyone is there to see it; closing it
            // writes nothing more.
            if (loppu != Loppu::Vastaamatta) {
                EXPECT_EQ(kentta(toinen, 0)->text(), odotetut[0]);
            }
            EXPECT_TRUE(toinen->close());
            EXPECT_EQ(sql("select otsikko,kategoria,prioriteetti,pelkkateksti from memo"), rivi);
            EXPECT_EQ(ilmoitukset.viestit.size(), t.tulos == Molemmat ? 1 : 0);
            delete tama;
            delete toinen;
        }
    }
}

// Another program deleted the memo while the window held words of its own in it: at every ending
// (the focus leaving the text, the window closed, nobody there to answer: a signal or the display
// gone) the memo as the window holds it is stored in its file as a new memo, told once, never
// nowhere; the memo window lists it where the memo stood, and its stored order holds it. Words
// typed after go to it.
TEST_F(Muistio, ARemovedMemosWordsAreStoredAsANewMemoAtEveryEnding)
{
    for (const Ikkunalaji laji : {Ikkunalaji::Muistio, Ikkunalaji::Hakutulokset}) {
        for (const Loppu loppu : {Loppu::Fokus, Loppu::Sulku, Loppu::Vastaamatta}) {
            SCOPED_TRACE(std::string(laji == Ikkunalaji::Muistio ? "the memo window" : "the search results")
                + (loppu == Loppu::Fokus        ? ", the focus leaves"
                        : loppu == Loppu::Sulku ? ", closed"
                                                : ", nobody answers"));
            ilmoitukset.viestit.clear();
            tyhjenna();
            lisaa(u"Testi"_s, u"alkuteksti"_s);
            lisaa(u"Toinen"_s, u"toisen teksti"_s);
            muistioikkuna *w = avaaMuistio1(laji);
            kirjoitaLoppuun(w, u" POISTETUNSANA"_s);
            suorita("delete from memo where ID=1");
            lopeta(w, loppu);
            EXPECT_EQ(sql("select ID,otsikko,pelkkateksti from memo order by ID"), "2|Toinen|toisen teksti;3|Testi|alkuteksti POISTETUNSANA;");
            EXPECT_EQ(ilmoitukset.viestit,
                QStringList {
                    u"Muistio oli poistettu tiedostosta %1, joten se tallennettiin siihen uutena muistiona."_s.arg(QDir::toNativeSeparators(tiedosto))});
            // The memo window's row stands for the new memo, in the place the memo had.
            if (laji == Ikkunalaji::Muistio) {
                EXPECT_EQ(sql("select jarjestyssarja from preferenssit"), "3\t2;");
            }
            if (loppu == Loppu::Fokus) {
                EXPECT_EQ(lista(w)->currentItem()->text(0), u"3"_s);
                kirjoitaLoppuun(w, u" sitten"_s);
                EXPECT_TRUE(w->close());
                EXPECT_EQ(sql("select ID,pelkkateksti from memo where ID=3"), "3|alkuteksti POISTETUNSANA sitten;");
                EXPECT_EQ(ilmoitukset.viestit.size(), 1);
            }
            delete w;
            auto *muistio = avaa();
            EXPECT_EQ(lista(muistio)->topLevelItemCount(), 2);
            EXPECT_EQ(lista(muistio)->topLevelItem(laji == Ikkunalaji::Muistio ? 0 : 1)->text(1), u"Testi"_s);
            delete muistio;
        }
    }
}

// A search results window has no file of its own to take a new memo: until a hit is chosen its
// subject, date and text take no typing, nor a dropped text, and say why; closing then asks
// nothing. A chosen hit takes typing, and its edits go to its own record.
TEST_F(Muistio, ASearchResultsWindowTakesTypingOnlyForAChosenHit)
{
    lisaa(u"Kauppa"_s, u"maitoa"_s);
    auto *w = new muistioikkuna(app);
    ikkunat << w;
    w->naytaHakutulokset({tiedosto}, kenttahaku::hae({tiedosto}, {u"Kauppa"_s}));
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_EQ(lista(w)->topLevelItemCount(), 1);
    for (QWidget *kohde : {static_cast<QWidget *>(kentta(w, 0)), static_cast<QWidget *>(kentta(w, 1)), static_cast<QWidget *>(teksti(w))}) {
        SCOPED_TRACE(kohde->objectName().toStdString());
        kirjoita(kohde, u"katoaisi"_s);
    }
    EXPECT_TRUE(kentta(w, 0)->isReadOnly());
    EXPECT_TRUE(kentta(w, 1)->isReadOnly());
    EXPECT_TRUE(teksti(w)->isReadOnly());
    EXPECT_EQ(teksti(w)->placeholderText(), u"Tähän voi kirjoittaa, kun olet valinnut osuman luettelosta."_s);
    EXPECT_EQ(kentta(w, 0)->text(), QString());
    EXPECT_EQ(teksti(w)->toPlainText(), QString());
    const QString pudotettava = QFileInfo(tiedosto).path() + u"/pudotettu.txt"_s;
    QFile pudotus(pudotettava);
    ASSERT_TRUE(pudotus.open(QIODevice::WriteOnly));
    pudotus.write("pudotettu");
    pudotus.close();
    EXPECT_FALSE(testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(pudotettava)}).dropped);
    EXPECT_EQ(teksti(w)->toPlainText(), QString());

    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    EXPECT_FALSE(teksti(w)->isReadOnly());
    EXPECT_FALSE(kentta(w, 0)->isReadOnly());
    EXPECT_TRUE(teksti(w)->placeholderText().isEmpty());
    kirjoita(teksti(w), u" ja voita"_s);
    lista(w)->clearSelection();
    EXPECT_TRUE(teksti(w)->isReadOnly());
    EXPECT_EQ(sql("select ID,otsikko,pelkkateksti from memo"), "1|Kauppa|maitoa ja voita;");

    EXPECT_TRUE(w->close());
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

// A memo that could not be read (another program holding the file's lock as its row is chosen)
// shows nothing of it and takes no typing, saying why, so that nothing typed is stored over the
// text never shown; once the lock is gone, activating the window reads it, and it takes typing.
TEST_F(Muistio, AMemoThatCouldNotBeReadTakesNoTyping)
{
    tyhjenna();
    lisaa(u"Eka"_s, u"yksi"_s);
    lisaa(u"Toka"_s, u"kaksi"_s);
    muistioikkuna *w = avaa();
    ASSERT_EQ(lista(w)->topLevelItemCount(), 2);
    {
        const testing_support::DatabaseLock lukko(tiedosto);
        lista(w)->setCurrentItem(lista(w)->topLevelItem(1));
        EXPECT_EQ(ilmoitukset.viestit.size(), 1);
        for (QWidget *kohde : {static_cast<QWidget *>(kentta(w, 0)),
                 static_cast<QWidget *>(kentta(w, 2)),
                 static_cast<QWidget *>(kentta(w, 3)),
                 static_cast<QWidget *>(teksti(w))}) {
            SCOPED_TRACE(kohde->objectName().toStdString());
            kirjoita(kohde, u"katoaisi"_s);
        }
        EXPECT_TRUE(teksti(w)->isReadOnly());
        EXPECT_TRUE(kentta(w, 0)->isReadOnly());
        EXPECT_TRUE(teksti(w)->placeholderText().startsWith(u"Muistiota ei voitu lukea tiedostosta "_s + QDir::toNativeSeparators(tiedosto)));
        EXPECT_EQ(kentta(w, 0)->text(), QString());
        EXPECT_EQ(kentta(w, 2)->text(), QString());
        EXPECT_EQ(teksti(w)->toPlainText(), QString());
        tikitys(w);
    }
    EXPECT_EQ(sql("select ID,otsikko,pelkkateksti from memo order by ID"), "1|Eka|yksi;2|Toka|kaksi;");

    QEvent paalle(QEvent::WindowActivate);
    QApplication::sendEvent(w, &paalle);
    EXPECT_EQ(kentta(w, 0)->text(), u"Toka"_s);
    EXPECT_EQ(teksti(w)->toPlainText(), u"kaksi"_s);
    EXPECT_FALSE(teksti(w)->isReadOnly());
    EXPECT_FALSE(kentta(w, 2)->isReadOnly());
    EXPECT_TRUE(teksti(w)->placeholderText().isEmpty());
    teksti(w)->moveCursor(QTextCursor::End);
    kirjoita(teksti(w), u" ja kolme"_s);
    sulje(w);
    EXPECT_EQ(sql("select ID,otsikko,pelkkateksti from memo order by ID"), "1|Eka|yksi;2|Toka|kaksi ja kolme;");
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);
}

// SQLite gives a deleted memo's ID to the next memo written. A memo deleted in a memo window
// leaves the search results that list it, and the other windows of its file; with edits not yet
// stored, or deleted by another program, the edits of the memo read stay in the window: storing
// them reaches no other memo given its ID, but stores the memo as the window holds it as a new
// memo of its file, told once, and the window's row stands for that one.
TEST_F(Muistio, EditsOfADeletedMemoReachNoMemoGivenItsIdSince)
{
    struct Tapaus {
        const char *nimi;
        bool ikkunassa; // deleted in a memo window, else by another program
        bool muokattu; // the hit has edits not yet stored when it goes
    };
    const Tapaus tapaukset[] = {
        {"deleted in a memo window, the hit unedited", true, false},
        {"deleted in a memo window while the hit has edits", true, true},
        {"deleted by another program", false, true},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ilmoitukset.viestit.clear();
        tyhjenna();
        lisaa(u"Kauppa"_s, u"maitoa"_s);
        lisaa(u"Toinen"_s, u"kaksi"_s);
        muistioikkuna *muistio = avaa();
        auto *haku = new muistioikkuna(app);
        ikkunat << haku;
        haku->naytaHakutulokset({tiedosto}, kenttahaku::hae({tiedosto}, {QString(), QString(), QString(), QString(), u"a"_s}));
        haku->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(haku));
        ASSERT_EQ(lista(haku)->topLevelItemCount(), 2);
        lista(haku)->setCurrentItem(lista(haku)->topLevelItem(1));
        ASSERT_EQ(kentta(haku, 0)->text(), u"Toinen"_s);
        if (t.muokattu) {
            kirjoita(teksti(haku), u" zetasana"_s);
        }

        // The memo goes, and a new one takes its ID 2.
        if (t.ikkunassa) {
            lista(muistio)->setCurrentItem(lista(muistio)->topLevelItem(1));
            muistio->poistatietueKokonaan();
        } else {
            suorita("delete from memo where ID=2");
        }
        ASSERT_EQ(Muistiotietokanta(tiedosto).lisaa({.otsikko = u"Uusi"_s, .pelkkateksti = u"uuden oma"_s}, platform::Date(2024, 3, 7)), 2);
        EXPECT_EQ(lista(haku)->topLevelItemCount(), t.ikkunassa ? 1 : 2);
        EXPECT_EQ(lista(haku)->topLevelItem(0)->text(1), u"Kauppa"_s);
        if (!t.muokattu) {
            EXPECT_TRUE(teksti(haku)->toPlainText().isEmpty());
            EXPECT_TRUE(teksti(haku)->isReadOnly());
            kirjoita(teksti(haku), u" zetasana"_s);
            EXPECT_TRUE(haku->close());
            EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
        } else {
            EXPECT_EQ(teksti(haku)->toPlainText(), u"kaksi zetasana"_s);
            lista(haku)->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(ilmoitukset.viestit,
                QStringList {
                    u"Muistio oli poistettu tiedostosta %1, joten se tallennettiin siihen uutena muistiona."_s.arg(QDir::toNativeSeparators(tiedosto))});
            ASSERT_EQ(lista(haku)->topLevelItemCount(), 2);
            EXPECT_EQ(lista(haku)->topLevelItem(1)->text(0), u"3"_s);
            EXPECT_EQ(lista(haku)->topLevelItem(1)->text(1), u"Toinen"_s);
            EXPECT_EQ(lista(haku)->currentItem(), lista(haku)->topLevelItem(1));
            EXPECT_EQ(teksti(haku)->toPlainText(), u"kaksi zetasana"_s);
            kirjoita(teksti(haku), u" ja lisää"_s);
            EXPECT_TRUE(haku->close());
            EXPECT_EQ(ilmoitukset.viestit.size(), 1);
            delete haku;
        }
        EXPECT_EQ(sql("select ID,otsikko,pelkkateksti,muutospv from memo where ID<3 order by ID"), "1|Kauppa|maitoa|NULL;2|Uusi|uuden oma|NULL;");
        EXPECT_EQ(sql("select ID,otsikko,pelkkateksti from memo where ID>2"), t.muokattu ? "3|Toinen|kaksi zetasana ja lisää;" : "");
        delete muistio;
    }
}

// Another window's store shows in the window that holds no words of its own as the text stored,
// with its caret where it stood and its text scrolled as far as it was, also far down a long memo.
TEST_F(Muistio, AnotherWindowsStoreKeepsTheCaretAndTheScroll)
{
    lisaa(u"Pitka"_s, numeroidut(400, u"Rivi %1 tänään kaupassa."_s).join(u'\n'));
    // Each opens on the memo.
    muistioikkuna *toinen = avaa();
    muistioikkuna *w = avaa();
    for (const bool alas : {false, true}) {
        SCOPED_TRACE(alas ? "scrolled down" : "at the top");
        const QTextCursor rivi = teksti(toinen)->document()->find(alas ? u"Rivi 300 "_s : u"Rivi 3 "_s);
        ASSERT_FALSE(rivi.isNull());
        teksti(toinen)->setTextCursor(rivi);
        QScrollBar *vieritys = teksti(toinen)->verticalScrollBar();
        if (alas) {
            vieritys->setValue(vieritys->maximum() * 2 / 3);
        }
        QCoreApplication::processEvents();
        const int kohta = teksti(toinen)->textCursor().position();
        const int arvo = vieritys->value();
        ASSERT_EQ(alas, arvo > 0);
        kirjoitaLoppuun(w, alas ? u" alempana"_s : u" ylempana"_s);
        // The scroll bar stays as the text is shown anew: no flicker, no page laid out twice.
        Tapahtumalaskuri piilotukset(vieritys, QEvent::Hide);
        kentta(w, 1)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(teksti(toinen)->toPlainText(), teksti(w)->toPlainText());
        EXPECT_EQ(teksti(toinen)->textCursor().position(), kohta);
        EXPECT_EQ(vieritys->value(), arvo);
        EXPECT_EQ(piilotukset.maara, 0);
        EXPECT_TRUE(vieritys->isVisible());
        EXPECT_EQ(teksti(toinen)->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
}
