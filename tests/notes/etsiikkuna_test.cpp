/*
 * Tests the field search window, the memo windows it searches and the results window that shows
 * hits, on real database files. The fixture makes two memo files, replaces the dialog and beep
 * handlers, and keeps the windows shown through it for deletion in TearDown. A search runs from
 * the fields through a button, Return or Hakumetodi() and ends in the signal osumiaLoytyi, counted
 * by a QSignalSpy, or in a text in viestit. The results window is filled directly with
 * naytaHakutulokset(), so editing and opening its records is tested apart from the search window.
 * The last tests check fonts, captions and layout.
 */
#include "notes/etsiikkuna.h"

#include "common/printers.h"
#include "notes/muistioikkuna.h"
#include "notes/muistiotietokanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "state/app.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{
struct Kenttahakuikkuna : ::testing::Test {
    void SetUp() override
    {
        // The handler records the text and answers at once, so no message box waits for a user and
        // a test can compare viestit with the exact texts it expects.
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([] {});
        QDir().mkpath(QFileInfo(ensimmainen).path());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may take it
        // that both files exist with their records: Kauppa and Kokous in the first, Kauppalista in
        // the second.
        ASSERT_EQ(Muistiotietokanta::luo(ensimmainen), Muistiotietokanta::Luonti::Luotu);
        ASSERT_EQ(Muistiotietokanta::luo(toinen), Muistiotietokanta::Luonti::Luotu);
        // Both files hold a record 1, so that a write to the wrong file shows.
        ASSERT_TRUE(Muistiotietokanta(ensimmainen).lisaa({.otsikko = u"Kauppa"_s}, {2024, 3, 5}));
        ASSERT_TRUE(Muistiotietokanta(ensimmainen).lisaa({.otsikko = u"Kokous"_s}, {2024, 3, 5}));
        ASSERT_TRUE(Muistiotietokanta(toinen).lisaa({.otsikko = u"Kauppalista"_s}, {2024, 3, 5}));
    }
    void TearDown() override
    {
        // A QPointer turns null when its window is deleted, and deleting null does nothing, so a
        // test may delete a shown window itself. The windows go here, while app, which their
        // constructors were given, still exists.
        for (const QPointer<QWidget> &w : std::as_const(ikkunat)) {
            delete w.data();
        }
        // The dialog handler holds this fixture's address and must not outlive it.
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    template<class T>
    T *nayta(T *w)
    {
        ikkunat << w;
        w->show();
        QCoreApplication::processEvents();
        return w;
    }
    etsiIkkuna *hakuikkuna()
    {
        return nayta(new etsiIkkuna(app));
    }
    muistioikkuna *muistio(const QString &tiedosto)
    {
        auto *w = new muistioikkuna(app);
        w->asetaTiedosto(tiedosto);
        return nayta(w);
    }
    static QLineEdit *hakukentta(QWidget *w, int i)
    {
        return w->findChild<QLineEdit *>(u"hakukentta_"_s + QString::number(i));
    }
    static void sulje(QWidget *w)
    {
        w->close();
        QCoreApplication::processEvents();
    }
    // Reads through a connection of its own, so it sees what is stored in the file and not what a
    // window still holds. The first column of each row is followed by a semicolon; no rows give an
    // empty string.
    std::string sql(const QString &tiedosto, const char *kysely) const
    {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement lause(tietokanta, kysely);
        std::string tulos;
        while (lause.executeStep()) {
            tulos += lause.getColumn(0).getString() + ";";
        }
        return tulos;
    }

    App app;
    QStringList viestit;
    QList<QPointer<QWidget>> ikkunat;
    // Members are initialised in the order of declaration, so ensimmainen must stay above toinen,
    // which takes its folder from it.
    const QString ensimmainen = Muistiotietokanta::oletusTiedosto();
    const QString toinen = QFileInfo(ensimmainen).path() + u"/Toinen.ovld"_s;
};

TEST_F(Kenttahakuikkuna, TheWindowClosedLastDecidesTheTextsOfTheNext)
{
    etsiIkkuna *eka = hakuikkuna();
    for (int i = 0; i < kenttahaku::kenttia; ++i) {
        EXPECT_TRUE(hakukentta(eka, i)->text().isEmpty());
    }
    // Both windows are open before any text is set, and toka closes first. The texts of eka,
    // closed last, then replace those of toka as a whole: field 4 comes up empty, not with maito.
    etsiIkkuna *toka = hakuikkuna();
    hakukentta(eka, 0)->setText(u"Kauppa"_s);
    hakukentta(eka, 2)->setText(u"Koti"_s);
    hakukentta(toka, 4)->setText(u"maito"_s);
    sulje(toka);
    sulje(eka);

    etsiIkkuna *kolmas = hakuikkuna();
    EXPECT_EQ(hakukentta(kolmas, 0)->text(), u"Kauppa"_s);
    EXPECT_EQ(hakukentta(kolmas, 0)->selectedText(), u"Kauppa"_s);
    EXPECT_EQ(hakukentta(kolmas, 2)->text(), u"Koti"_s);
    EXPECT_TRUE(hakukentta(kolmas, 4)->text().isEmpty());

    // Empty fields count as well: a last window closed without texts makes the next one start
    // empty instead of bringing Kauppa back.
    for (int i = 0; i < kenttahaku::kenttia; ++i) {
        hakukentta(kolmas, i)->clear();
    }
    sulje(kolmas);
    EXPECT_TRUE(hakukentta(hakuikkuna(), 0)->text().isEmpty());
}

TEST_F(Kenttahakuikkuna, ChoosingATermReplacesOnlyItsField)
{
    etsiIkkuna *w = hakuikkuna();
    w->asetaTermit({u"Koti"_s, u"Työ"_s}, {u"1"_s});
    hakukentta(w, 0)->setText(u"Kauppa"_s);
    hakukentta(w, 2)->setText(u"Ko"_s);
    auto *popup = w->findChild<QComboBox *>(u"Popup_2"_s);
    ASSERT_EQ(popup->count(), 2);
    // A change of the index from code does not emit textActivated, which stands for a choice by
    // the user, so the test emits it itself. Item 1 is Työ, which replaces the whole of Ko.
    Q_EMIT popup->textActivated(popup->itemText(1));
    EXPECT_EQ(hakukentta(w, 2)->text(), u"Työ"_s);
    EXPECT_EQ(hakukentta(w, 0)->text(), u"Kauppa"_s);
}

TEST_F(Kenttahakuikkuna, SearchesTheFilesOfTheOpenMemoWindowsButNotOfResultsWindows)
{
    struct Case {
        const char *name;
        bool muistioAuki;
        QString aihe;
        QString teksti;
        int tuloksia; // requests for a results window
        QStringList viestit;
        QString etsiTata;
    };
    const QString eiLoydy = u"Yhtään osumaa ei löytynyt."_s;
    const Case cases[] = {
        {"no memo window: nothing at all", false, u"Kauppa"_s, u"x"_s, 0, {}, u"ennen"_s},
        {"no filled field: nothing at all", true, {}, {}, 0, {}, u"ennen"_s},
        {"no hit: told, the text kept as typed", true, u"ei ole"_s, u"it's"_s, 0, {eiLoydy}, u"it's"_s},
        {"hits: a results window", true, u"Kauppa"_s, {}, 1, {}, u"ennen"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        viestit.clear();
        // A known text beforehand shows whether the search wrote app.etsiTata: it stays ennen
        // without a memo window or with an empty text field, and becomes it's, apostrophe
        // unchanged, when that text is searched for.
        app.etsiTata = u"ennen"_s;
        QPointer<muistioikkuna> auki = c.muistioAuki ? muistio(ensimmainen) : nullptr;
        etsiIkkuna *w = hakuikkuna();
        hakukentta(w, 0)->setText(c.aihe);
        hakukentta(w, 4)->setText(c.teksti);
        QSignalSpy pyynnot(w, &etsiIkkuna::osumiaLoytyi);
        w->findChild<QPushButton *>(u"painike_0"_s)->click();
        EXPECT_EQ(pyynnot.size(), c.tuloksia);
        EXPECT_EQ(viestit, c.viestit);
        EXPECT_EQ(app.etsiTata, c.etsiTata);
        sulje(w);
        delete auki.data();
    }
}

// Return in a search field presses "Etsi", the window's default button.
TEST_F(Kenttahakuikkuna, ReturnInAFieldSearches)
{
    muistio(ensimmainen);
    etsiIkkuna *w = hakuikkuna();
    QSignalSpy pyynnot(w, &etsiIkkuna::osumiaLoytyi);
    hakukentta(w, 0)->setFocus();
    hakukentta(w, 0)->setText(u"Kauppa"_s);
    QTest::keyClick(hakukentta(w, 0), Qt::Key_Return);
    EXPECT_EQ(pyynnot.size(), 1);
}

TEST_F(Kenttahakuikkuna, AResultsWindowIsNotSearchedAgain)
{
    muistio(ensimmainen);
    muistioikkuna *tulokset = muistio(toinen);
    // The second file has a record Kauppalista that the word Kauppa would find, so its absence
    // from the request shows that the window was left out for showing results, not for lack of a
    // hit.
    tulokset->naytaHakutulokset({toinen}, {});
    etsiIkkuna *w = hakuikkuna();
    hakukentta(w, 0)->setText(u"Kauppa"_s);
    QSignalSpy pyynnot(w, &etsiIkkuna::osumiaLoytyi);
    w->Hakumetodi();
    ASSERT_EQ(pyynnot.size(), 1);
    EXPECT_EQ(pyynnot[0][0].toStringList(), QStringList {ensimmainen});
}

TEST_F(Kenttahakuikkuna, AResultsWindowWritesOnlyToAHitsOwnFileAndRecord)
{
    auto *tulokset = new muistioikkuna(app);
    tulokset->naytaHakutulokset({ensimmainen, toinen}, kenttahaku::hae({ensimmainen, toinen}, {u"Kauppa"_s}));
    nayta(tulokset);
    auto *lista = tulokset->findChild<QTreeWidget *>(u"Listbox1"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    auto *aihe = tulokset->findChild<QLineEdit *>(u"kentta_0"_s);
    auto *teksti = tulokset->findChild<QTextEdit *>(u"tekstikentta"_s);

    // The second row is record 1 of the second file; the first file's record 1 stays as it was.
    lista->setCurrentItem(lista->topLevelItem(1));
    EXPECT_EQ(aihe->text(), u"Kauppalista"_s);
    aihe->setFocus(Qt::TabFocusReason);
    // Focus by Tab selects the whole text of a line edit, and the first key would replace it.
    // end(false) drops the selection and puts the caret last, so the key is appended.
    aihe->end(false);
    QTest::keyClicks(aihe, u"!"_s);
    // Choosing another row stores the edit of the row left behind, so the files can be compared at
    // this point without closing the window.
    lista->setCurrentItem(lista->topLevelItem(0));
    EXPECT_EQ(aihe->text(), u"Kauppa"_s);
    EXPECT_EQ(sql(toinen, "select otsikko from memo"), "Kauppalista!;");
    EXPECT_EQ(sql(ensimmainen, "select otsikko from memo order by ID"), "Kauppa;Kokous;");

    // An edit of the first row goes to the first file's record 1; the other file's record 1
    // keeps its own subject, in the list too.
    aihe->setFocus(Qt::TabFocusReason);
    aihe->end(false);
    QTest::keyClicks(aihe, u"?"_s);
    // Moving the focus out of the subject field is enough to bring the new subject into column 1
    // of the list.
    teksti->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lista->topLevelItem(0)->text(1), u"Kauppa?"_s);
    EXPECT_EQ(lista->topLevelItem(1)->text(1), u"Kauppalista!"_s);
    sulje(tulokset);
    EXPECT_EQ(sql(ensimmainen, "select otsikko from memo order by ID"), "Kauppa?;Kokous;");
    EXPECT_EQ(sql(toinen, "select otsikko from memo"), "Kauppalista!;");
}

TEST_F(Kenttahakuikkuna, AHitOpensInAWindowOfItsOwnFile)
{
    auto *tulokset = new muistioikkuna(app);
    // The application's memo file is the first one, while the only hit, Kauppalista, is record 1
    // of the second. As both files have a record 1, the request is right only if it takes its file
    // from the hit.
    app.muistiotiedosto = ensimmainen;
    tulokset->naytaHakutulokset({ensimmainen, toinen}, kenttahaku::hae({ensimmainen, toinen}, {u"lista"_s}));
    nayta(tulokset);
    EXPECT_EQ(tulokset->tiedosto(), QString());
    auto *lista = tulokset->findChild<QTreeWidget *>(u"Listbox1"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    QSignalSpy pyynnot(tulokset, &muistioikkuna::tietueenAvausPyydetty);
    Q_EMIT lista->itemDoubleClicked(lista->topLevelItem(0), 1);
    ASSERT_EQ(pyynnot.size(), 1);
    EXPECT_EQ(pyynnot[0][0].toString(), toinen);
    EXPECT_EQ(pyynnot[0][1].toString(), u"1"_s);
}
} // namespace

// The search fields in the small system font, the captions and the group in the system font at
// 10, the term popups at 12 and the buttons at 13.
TEST_F(Kenttahakuikkuna, EachControlHasItsFont)
{
    etsiIkkuna *w = hakuikkuna();
    const auto koko = [w](const QString &nimi) {
        const auto *ohjain = w->findChild<QWidget *>(nimi);
        EXPECT_NE(ohjain, nullptr) << nimi.toStdString();
        return ohjain ? ohjain->font().pixelSize() : 0;
    };
    EXPECT_EQ(koko(u"GroupBox1"_s), 10);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(koko(u"hakukentta_"_s + QString::number(i)), platform::painting::smallSystemFont().pixelSize());
        EXPECT_EQ(koko(u"otsi_"_s + QString::number(i)), 10);
        EXPECT_EQ(koko(u"Popup_"_s + QString::number(i)), 12);
    }
    EXPECT_EQ(koko(u"painike_0"_s), 13);
    EXPECT_EQ(koko(u"painike_1"_s), 13);
}

// Each caption stands for its field, which takes typing: it shows as a usable control's text and
// names the field for assistive technology. Greyed, the captions looked as if their fields took no
// typing.
TEST_F(Kenttahakuikkuna, EachCaptionNamesItsFieldAsUsable)
{
    etsiIkkuna *w = hakuikkuna();
    const QStringList otsikot = {u"Aihe"_s, u"Päivä"_s, u"Kategoria"_s, u"Tärkeys"_s, u"Teksti"_s};
    w->asetaOtsikot(otsikot);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto *otsi = w->findChild<QLabel *>(u"otsi_"_s + QString::number(i));
        ASSERT_TRUE(otsi);
        ASSERT_TRUE(hakukentta(w, i)->isEnabled());
        EXPECT_TRUE(otsi->isEnabled());
        EXPECT_EQ(otsi->buddy(), hakukentta(w, i));
        QAccessibleInterface *kentta = QAccessible::queryAccessibleInterface(hakukentta(w, i));
        ASSERT_TRUE(kentta);
        EXPECT_EQ(kentta->text(QAccessible::Name), otsikot[i]);
    }
}

// The content is 414 by 242 below the menu bar, resizable in width only, and every row of fields
// stands inside the group, the buttons below it.
TEST_F(Kenttahakuikkuna, TheRowsStandInsideTheGroupAtEveryWidth)
{
    etsiIkkuna *w = hakuikkuna();
    for (const int leveys : {414, 700}) {
        SCOPED_TRACE(leveys);
        // The height asked for, 300, is more than the content may have, so the result 242 shows
        // that only the width follows. At 700 the group is 700 - 44 = 656 wide.
        w->resizeContent(QSize(leveys, 300));
        QCoreApplication::processEvents();
        EXPECT_EQ(w->content()->size(), QSize(leveys, 242));
        EXPECT_EQ(w->height() - w->content()->height(), w->maximumHeight() - 242) << "no room below the content";
        const QRect ryhma = w->findChild<QWidget *>(u"GroupBox1"_s)->geometry();
        EXPECT_EQ(ryhma, QRect(20, 12, leveys - 44, 169));
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // geometry() is relative to the parent, so these comparisons hold only while the
            // fields, the button and the group have the same parent.
            EXPECT_TRUE(ryhma.contains(hakukentta(w, i)->geometry())) << i;
        }
        EXPECT_GT(w->findChild<QWidget *>(u"painike_0"_s)->geometry().top(), ryhma.bottom());
    }
    w->resizeContent(QSize(300, 242));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->content()->width(), 414);
}
