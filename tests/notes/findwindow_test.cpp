/*
 * Tests the find and replace window in its two forms, FindWindow for the memos and
 * FindWindowPaivakirja for the diary, against real windows and database files. The fixture opens
 * memo and diary windows with given texts; a test then fills the find window's fields, presses its
 * buttons, and checks the selection in the text areas, the stored plain text or the shared App.
 * That App carries state between windows: the texts etsiTata and korvaaTahan, the choice
 * EtsiKokoDokumentti and the diary's stored page. Some steps depend on which window is active, so
 * windows are activated and waited for before the checks that need it.
 */
#include "notes/findwindow.h"

#include "common/printers.h"
#include "notes/muistioikkuna.h"
#include "notes/muistiomuodot.h"
#include "notes/muistiotietokanta.h"
#include "notes/paivakirjaikkuna.h"
#include "notes/paivakirjatietokanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "state/app.h"
#include "text/catalog.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{
struct Etsintaikkuna : ::testing::Test {
    void SetUp() override
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([] {});
    }
    void TearDown() override
    {
        for (const QPointer<QWidget> &w : std::as_const(ikkunat)) {
            delete w.data();
        }
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    template<class T>
    T *nayta(T *w)
    {
        ikkunat << w;
        w->show();
        w->activateWindow();
        // Activation arrives as an event, and a late one could move the focus in the middle of a
        // test, so it is waited for here. The check is not fatal: the window is returned in either
        // case.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    FindWindow *etsinta()
    {
        return nayta(new FindWindow(app));
    }
    // A memo file of one record with the text, shown in a memo window of its own.
    muistioikkuna *muistio(const QString &nimi, const QString &teksti)
    {
        // The file is put beside the default memo file. Each call in a test needs a new name, as
        // luo() must report the file as created.
        const QString tiedosto = QFileInfo(Muistiotietokanta::oletusTiedosto()).path() + u'/' + nimi;
        QDir().mkpath(QFileInfo(tiedosto).path());
        EXPECT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::Luotu);
        QTextDocument dokumentti;
        dokumentti.setPlainText(teksti);
        // Rich and plain text are made from the same document, so the record holds matching forms.
        // The Replace All test relies on muutospv being null in a record added like this.
        EXPECT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = nimi,
                                                          .tekstisisalto = muistiomuodot::tallennettavaTeksti(dokumentti),
                                                          .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)},
            {2024, 3, 5}));
        EXPECT_TRUE(Muistiotietokanta(tiedosto).sovitaJarjestys());
        auto *w = new muistioikkuna(app);
        w->asetaTiedosto(tiedosto);
        return nayta(w);
    }
    // A diary window on a fresh diary file, showing the day with the text as loaded.
    PaivakirjaIkkuna *paivakirja(const platform::Date &paiva, const QString &teksti)
    {
        const QString tiedosto = Paivakirjatietokanta::oletusTiedosto();
        // A second diary window in the same test shares the file made for the first, so two
        // windows can show two days of one diary.
        if (!QFileInfo::exists(tiedosto)) {
            QDir().mkpath(QFileInfo(tiedosto).path());
            EXPECT_EQ(Paivakirjatietokanta::luo(tiedosto), Paivakirjatietokanta::Luonti::Luotu);
        }
        auto *w = new PaivakirjaIkkuna(app);
        w->asetaTiedosto(tiedosto);
        nayta(w);
        w->AvaaTietue(paiva);
        // The day is opened before it gets its text, as tallennaTietue() stores the text under the
        // day that is open. A test that needs the day in the file calls that method itself.
        ohjain<QTextEdit>(w, "tekstikentta")->setPlainText(teksti);
        return w;
    }
    static std::string paivanTeksti(const QString &sqlpaiva)
    {
        SQLite::Database tietokanta(Paivakirjatietokanta::oletusTiedosto().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement kysely(tietokanta, "select pelkkateksti from paivakirja where sqlpaiva = ?");
        kysely.bind(1, sqlpaiva.toStdString());
        // A day without a row gives a text of its own, so it can't be taken for a day stored with
        // an empty entry.
        return kysely.executeStep() ? kysely.getColumn(0).getString() : std::string("(ei riviä)");
    }
    static std::string pelkka(const muistioikkuna *w)
    {
        SQLite::Database tietokanta(w->tiedosto().toStdString(), SQLite::OPEN_READONLY);
        return tietokanta.execAndGet("select pelkkateksti from memo").getString();
    }
    template<class T>
    static T *ohjain(QWidget *w, const char *nimi)
    {
        return w->findChild<T *>(QString::fromLatin1(nimi));
    }

    App app;
    QList<QPointer<QWidget>> ikkunat;
    QStringList viestit;
};

TEST_F(Etsintaikkuna, TheFirstWindowOfARunStartsEmptyOnTheFindPage)
{
    FindWindow *w = etsinta();
    EXPECT_EQ(ohjain<QTabWidget>(w, "TabPanel1")->currentIndex(), 0);
    EXPECT_EQ(w->windowTitle(), u"Etsi"_s);
    EXPECT_TRUE(ohjain<QLineEdit>(w, "FindText")->text().isEmpty());
    EXPECT_FALSE(ohjain<QPushButton>(w, "FindButton")->isEnabled());
    // This button comes on after a find that has selected a hit, as a later test shows, whereas a
    // single character in the find text is enough for FindButton.
    EXPECT_FALSE(ohjain<QPushButton>(w, "PB_korvaaJaEtsiUudelleen")->isEnabled());
    EXPECT_FALSE(ohjain<QCheckBox>(w, "CheckBox1")->isChecked());

    QTest::keyClicks(ohjain<QLineEdit>(w, "FindText"), u"a"_s);
    EXPECT_TRUE(ohjain<QPushButton>(w, "FindButton")->isEnabled());
    QTest::keyClick(ohjain<QLineEdit>(w, "FindText"), Qt::Key_Backspace);
    EXPECT_FALSE(ohjain<QPushButton>(w, "FindButton")->isEnabled());
}

TEST_F(Etsintaikkuna, APageSwitchCarriesTheFindTextAcross)
{
    struct Case {
        const char *name;
        int sivu;
        QString findText, searchText, replaceText, korvaaTahan;
        QString odotettuFind, odotettuSearch, odotettuReplace;
    };
    // A row gives the page switched to, the three texts beforehand, the stored replacement, then
    // the three texts afterwards. In the first, kissa is copied into the search text and koira
    // comes from app.korvaaTahan. In the last, the search text koira takes the place of kissa in
    // the find text. An empty source leaves its target alone, as rows two to four show.
    const Case cases[] = {
        {"to replace: the find text and the stored replacement", 1, u"kissa"_s, {}, {}, u"koira"_s, u"kissa"_s, u"kissa"_s, u"koira"_s},
        {"to replace with an empty find text: nothing changes", 1, {}, u"vanha"_s, u"x"_s, u"koira"_s, {}, u"vanha"_s, u"x"_s},
        {"to replace without a stored replacement keeps the field", 1, u"kissa"_s, {}, u"oma"_s, {}, u"kissa"_s, u"kissa"_s, u"oma"_s},
        {"back to find with an empty search text keeps the find text", 0, u"kissa"_s, {}, {}, {}, u"kissa"_s, {}, {}},
        {"back to find takes the search text", 0, u"kissa"_s, u"koira"_s, {}, {}, u"koira"_s, u"koira"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.korvaaTahan = c.korvaaTahan;
        FindWindow *w = etsinta();
        // A window opens on page 0, so for a switch back to it the replace page must be shown
        // first. The texts are set after that, or this first switch could carry them over before
        // the one under test.
        if (c.sivu == 0) {
            w->naytaSivu(1);
        }
        ohjain<QLineEdit>(w, "FindText")->setText(c.findText);
        ohjain<QLineEdit>(w, "SearchText")->setText(c.searchText);
        ohjain<QLineEdit>(w, "ReplaceText")->setText(c.replaceText);
        w->naytaSivu(c.sivu);
        EXPECT_EQ(ohjain<QLineEdit>(w, "FindText")->text(), c.odotettuFind);
        EXPECT_EQ(ohjain<QLineEdit>(w, "SearchText")->text(), c.odotettuSearch);
        EXPECT_EQ(ohjain<QLineEdit>(w, "ReplaceText")->text(), c.odotettuReplace);
        EXPECT_EQ(w->windowTitle(), c.sivu == 0 ? u"Etsi"_s : u"Etsi ja korvaa"_s);
        if (c.sivu == 0) {
            EXPECT_EQ(ohjain<QLineEdit>(w, "FindText")->selectedText(), c.odotettuFind);
        }
        delete w;
    }
}

TEST_F(Etsintaikkuna, TheWholeFileChoiceOutlivesTheWindow)
{
    FindWindow *w = etsinta();
    ohjain<QCheckBox>(w, "CheckBox1")->setChecked(true);
    EXPECT_TRUE(app.EtsiKokoDokumentti);
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ohjain<QCheckBox>(etsinta(), "CheckBox1")->isChecked());
}

// A memo window whose text holds no hit is left as it was: its memo is not written again.
TEST_F(Etsintaikkuna, ReplaceAllReplacesAndStoresInEveryMemoWindowThenCloses)
{
    // The texts cover three cases: two hits that differ in case, a hit inside a longer word, and
    // no hit. The comparison ignores case but the replacement goes in as typed, so kissa ja Kissa
    // becomes KISSAT ja KISSAT, and kissankello becomes KISSATnkello, keeping the n that followed
    // the hit.
    muistioikkuna *eka = muistio(u"Eka.ovld"_s, u"kissa ja Kissa"_s);
    muistioikkuna *toka = muistio(u"Toka.ovld"_s, u"kissankello"_s);
    muistioikkuna *kolmas = muistio(u"Kolmas.ovld"_s, u"koira"_s);
    QPointer<FindWindow> w = etsinta();
    w->naytaSivu(1);
    ohjain<QLineEdit>(w, "SearchText")->setText(u"kissa"_s);
    ohjain<QLineEdit>(w, "ReplaceText")->setText(u"KISSAT"_s);
    ohjain<QPushButton>(w, "ReplaAll")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(pelkka(eka), "KISSAT ja KISSAT");
    EXPECT_EQ(pelkka(toka), "KISSATnkello");
    EXPECT_EQ(pelkka(kolmas), "koira");
    // The query gives 1 while muutospv is null, the state in which muistio() added the record.
    // This catches a memo that is stored again with the same text, which the comparison of texts
    // would let through.
    EXPECT_EQ(SQLite::Database(kolmas->tiedosto().toStdString(), SQLite::OPEN_READONLY).execAndGet("select muutospv is null from memo").getInt(), 1);
    EXPECT_TRUE(w.isNull());

    // The stored texts start the next window on both pages.
    FindWindow *uusi = etsinta();
    EXPECT_EQ(ohjain<QLineEdit>(uusi, "FindText")->text(), u"kissa"_s);
    EXPECT_EQ(ohjain<QLineEdit>(uusi, "SearchText")->text(), u"kissa"_s);
    EXPECT_EQ(ohjain<QLineEdit>(uusi, "ReplaceText")->text(), u"KISSAT"_s);
}

TEST_F(Etsintaikkuna, FindSelectsAHitInEachMemoWindowAndAllowsReplacing)
{
    muistioikkuna *eka = muistio(u"Eka.ovld"_s, u"yksi kaksi"_s);
    FindWindow *w = etsinta();
    // Set after the window is made, so that the find itself is seen to empty it. A new find drops
    // the old replacement vanha while etsiTata takes kaksi.
    app.korvaaTahan = u"vanha"_s;
    QTest::keyClicks(ohjain<QLineEdit>(w, "FindText"), u"kaksi"_s);
    ohjain<QPushButton>(w, "FindButton")->click();
    EXPECT_EQ(ohjain<QTextEdit>(eka, "tekstikentta")->textCursor().selectedText(), u"kaksi"_s);
    EXPECT_TRUE(ohjain<QPushButton>(w, "PB_korvaaJaEtsiUudelleen")->isEnabled());
    EXPECT_EQ(app.etsiTata, u"kaksi"_s);
    EXPECT_TRUE(app.korvaaTahan.isEmpty());
}

// Every button that finds says so when no open window holds the text, in the memo windows and in
// the diary; a button that finds something says nothing.
// A button that finds nothing leaves the text as it was and shows no box, in the memo and the
// diary windows alike (the "no matches" text is the field search's).
TEST_F(Etsintaikkuna, AButtonThatFindsNothingStaysSilent)
{
    struct Tapaus {
        const char *nimi;
        bool paivakirjaan;
        int sivu;
        const char *painike;
        bool kaikista;
    };
    // Each row is run twice, with kissa, which the text holds, and with seepra, which it does not.
    // No message may come in either round. The flag kaikista sets the box for searching all
    // records or days.
    const Tapaus tapaukset[] = {
        {"memo: find", false, 0, "FindButton", false},
        {"memo: find in every record", false, 0, "FindButton", true},
        {"memo: find next", false, 0, "PB_etsiSeuraava", false},
        {"memo: find on the replace page", false, 1, "PB_Etsi", false},
        {"memo: replace all", false, 1, "ReplaAll", false},
        {"diary: find", true, 0, "FindButton", false},
        {"diary: find over all days", true, 0, "FindButton", true},
        {"diary: replace all", true, 1, "ReplaAll", false},
    };
    int tiedostoja = 0;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        for (const char *haku : {"kissa", "seepra"}) {
            SCOPED_TRACE(haku);
            const QString nimi = u"Muistio"_s + QString::number(++tiedostoja) + u".ovld"_s;
            QWidget *kohde = t.paivakirjaan ? static_cast<QWidget *>(paivakirja({2024, 3, 5}, u"kissa ja koira"_s))
                                            : static_cast<QWidget *>(muistio(nimi, u"kissa ja koira"_s));
            // Find Next goes on from the caret.
            ohjain<QTextEdit>(kohde, "tekstikentta")->moveCursor(QTextCursor::Start);
            QPointer<FindWindow> w = nayta(t.paivakirjaan ? new FindWindowPaivakirja(app) : new FindWindow(app));
            w->naytaSivu(t.sivu);
            ohjain<QCheckBox>(w, "CheckBox1")->setChecked(t.kaikista);
            ohjain<QLineEdit>(w, t.sivu == 0 ? "FindText" : "SearchText")->setText(QString::fromLatin1(haku));
            ohjain<QLineEdit>(w, "ReplaceText")->setText(u"hiiri"_s);
            // Find Next is pressed here without a find before it, so the text is put both in the
            // field and in app.etsiTata, where a find would have left it.
            app.etsiTata = QString::fromLatin1(haku);
            viestit.clear();
            ohjain<QPushButton>(w, t.painike)->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(viestit, QStringList());
            // A search over all days lists its hits in the day list instead.
            if (std::string_view(haku) == "seepra" && !(t.paivakirjaan && t.kaikista)) {
                EXPECT_EQ(ohjain<QTextEdit>(kohde, "tekstikentta")->toPlainText(), u"kissa ja koira"_s);
            }
            // Both windows must go before the next round, as the buttons act on the open windows
            // of their kind. After a Replace All with a hit the find window has closed itself, and
            // the pointer may be null.
            delete w.data();
            delete kohde;
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(Etsintaikkuna, TheDiaryHasAFindWindowOfItsOwn)
{
    FindWindow *muistion = etsinta();
    FindWindow *paivakirjan = nayta(new FindWindowPaivakirja(app));
    EXPECT_EQ(FindWindow::avoin(FindWindow::Kohde::Muistiot), muistion);
    EXPECT_EQ(FindWindow::avoin(FindWindow::Kohde::Paivakirjat), paivakirjan);
    EXPECT_EQ(paivakirjan->objectName(), u"FindWindowPaivakirja"_s);

    // The diary's button stores a changed entry before it asks for the window.
    PaivakirjaIkkuna *w = paivakirja({2024, 3, 5}, {});
    QSignalSpy pyynnot(w, &PaivakirjaIkkuna::etsintaIkkunaPyydetty);
    auto *teksti = ohjain<QTextEdit>(w, "tekstikentta");
    teksti->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(teksti, u"uusi"_s);
    // click() does not move the focus, so the text area still has it. The entry is therefore
    // stored by the button's own action and not by a loss of focus.
    ohjain<QPushButton>(w, "PushButtonHae")->click();
    ASSERT_EQ(pyynnot.size(), 1);
    EXPECT_FALSE(pyynnot.first().first().toBool());
    EXPECT_EQ(paivanTeksti(u"2024-03-05"_s), "uusi");
}

TEST_F(Etsintaikkuna, DiaryButtonsActOnEveryDiaryWindow)
{
    // In kissa ja Kissa the hits start at 0 and 9, in koira ja kissa the hit starts at 9. The find
    // selects in both diary windows, and the memo window with the same word stays without a
    // selection.
    PaivakirjaIkkuna *eka = paivakirja({2024, 3, 5}, u"kissa ja Kissa"_s);
    PaivakirjaIkkuna *toka = paivakirja({2024, 3, 6}, u"koira ja kissa"_s);
    muistioikkuna *muistiossa = muistio(u"Eka.ovld"_s, u"kissa"_s);
    QPointer<FindWindow> w = nayta(new FindWindowPaivakirja(app));

    QTest::keyClicks(ohjain<QLineEdit>(w, "FindText"), u"kissa"_s);
    ohjain<QPushButton>(w, "FindButton")->click();
    EXPECT_EQ(ohjain<QTextEdit>(eka, "tekstikentta")->textCursor().selectionStart(), 0);
    EXPECT_EQ(ohjain<QTextEdit>(toka, "tekstikentta")->textCursor().selectionStart(), 9);
    EXPECT_FALSE(ohjain<QTextEdit>(muistiossa, "tekstikentta")->textCursor().hasSelection());
    EXPECT_TRUE(ohjain<QPushButton>(w, "PB_korvaaJaEtsiUudelleen")->isEnabled());

    // Find Next goes on from the end of each selection.
    ohjain<QPushButton>(w, "PB_etsiSeuraava")->click();
    EXPECT_EQ(ohjain<QTextEdit>(eka, "tekstikentta")->textCursor().selectionStart(), 9);

    // Replace All stores each shown day at once, as no text area has the focus, and closes.
    // Pressed in the find window as the user does, with it in front: on a busy machine a diary
    // window's late activation could otherwise still be on its way.
    w->naytaSivu(1);
    ohjain<QLineEdit>(w, "ReplaceText")->setText(u"kissat"_s);
    QCoreApplication::processEvents();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ohjain<QPushButton>(w, "ReplaAll")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(paivanTeksti(u"2024-03-05"_s), "kissat ja kissat");
    EXPECT_EQ(paivanTeksti(u"2024-03-06"_s), "koira ja kissat");
    EXPECT_EQ(ohjain<QTextEdit>(muistiossa, "tekstikentta")->toPlainText(), u"kissa"_s);
    EXPECT_TRUE(w.isNull());
}

TEST_F(Etsintaikkuna, TheDiaryKeepsASearchListWhileItsFindWindowIsOpen)
{
    app.PaivakirjanPagePanelArvo = 0;
    PaivakirjaIkkuna *w = paivakirja({2024, 3, 5}, u"kirja"_s);
    // The day is stored first, so that the search over all days has a row to find. The search text
    // kirj matches the start of kirja, which gives one row in the list.
    w->tallennaTietue();
    FindWindow *etsinta = nayta(new FindWindowPaivakirja(app));
    ohjain<QCheckBox>(etsinta, "CheckBox1")->setChecked(true);
    QTest::keyClicks(ohjain<QLineEdit>(etsinta, "FindText"), u"kirj"_s);
    ohjain<QPushButton>(etsinta, "FindButton")->click();
    auto *sivut = ohjain<QStackedWidget>(w, "PagePanel1");
    ASSERT_EQ(sivut->currentIndex(), 1);
    EXPECT_EQ(ohjain<QTreeWidget>(w, "Listbox1")->topLevelItemCount(), 1);

    // The stored page says the month grid, yet the hits stay in view.
    app.PaivakirjanPagePanelArvo = 0;
    // An activation applies the stored page again, so without the diary's find window open the
    // list would give way to the month grid, as it does at the end of this test.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(sivut->currentIndex(), 1);

    etsinta->close();
    QCoreApplication::processEvents();
    // The memo's find window does two things here: it is a find window that must not hold the
    // list, and it takes the activation away, so that the diary window is activated anew.
    nayta(new FindWindow(app));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Only the diary's own find window holds the list: the memo's does not.
    EXPECT_EQ(sivut->currentIndex(), 0);
}
// The search over all days lists the days and empties the entry; a listed day opens without a
// selection, and Find Next then goes on in it, hit by hit, keeping the list of days.
TEST_F(Etsintaikkuna, TheDiarysFindNextGoesOnInADayOpenedFromTheHits)
{
    PaivakirjaIkkuna *w = paivakirja({2024, 3, 5}, u"kissa ja kissa"_s);
    w->tallennaTietue();
    w->AvaaTietue({2024, 3, 6});
    ohjain<QTextEdit>(w, "tekstikentta")->setPlainText(u"koira ja kissa"_s);
    w->tallennaTietue();
    FindWindow *etsinta = nayta(new FindWindowPaivakirja(app));
    ohjain<QCheckBox>(etsinta, "CheckBox1")->setChecked(true);
    QTest::keyClicks(ohjain<QLineEdit>(etsinta, "FindText"), u"kissa"_s);
    ohjain<QPushButton>(etsinta, "FindButton")->click();
    auto *lista = ohjain<QTreeWidget>(w, "Listbox1");
    auto *teksti = ohjain<QTextEdit>(w, "tekstikentta");
    auto *otsikko = ohjain<QLineEdit>(w, "kentta_0");
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    EXPECT_TRUE(teksti->toPlainText().isEmpty());
    EXPECT_TRUE(otsikko->text().isEmpty());

    // The first row is 5 March, with its two hits. Its heading is kept in paiva to show that Find
    // Next does not move on to another day.
    lista->setCurrentItem(lista->topLevelItem(0));
    EXPECT_EQ(teksti->toPlainText(), u"kissa ja kissa"_s);
    EXPECT_FALSE(teksti->textCursor().hasSelection());
    const QString paiva = otsikko->text();
    EXPECT_FALSE(paiva.isEmpty());

    auto *seuraava = ohjain<QPushButton>(etsinta, "PB_etsiSeuraava");
    // The first press selects the hit at 0, as the day opens without a selection; the second goes
    // on from the end of that hit, at 5, and selects the one at 9.
    for (const int alku : {0, 9}) {
        SCOPED_TRACE(alku);
        seuraava->click();
        EXPECT_EQ(teksti->toPlainText(), u"kissa ja kissa"_s);
        EXPECT_EQ(otsikko->text(), paiva);
        EXPECT_EQ(teksti->textCursor().selectionStart(), alku);
        EXPECT_EQ(teksti->textCursor().selectedText(), u"kissa"_s);
        EXPECT_EQ(lista->topLevelItemCount(), 2);
        EXPECT_EQ(ohjain<QStackedWidget>(w, "PagePanel1")->currentIndex(), 1);
    }
}

TEST_F(Etsintaikkuna, TheHiddenBoxFollowsTheChoiceAndTheHiddenButtonReplacesOnce)
{
    PaivakirjaIkkuna *paivakirja = this->paivakirja({2024, 3, 5}, u"kissa ja kissa"_s);
    QPointer<FindWindow> w = nayta(new FindWindowPaivakirja(app));
    auto *nakyva = ohjain<QCheckBox>(w, "CheckBox1");
    auto *piilossa = ohjain<QCheckBox>(w, "CheckBox2");
    auto *korvaa = ohjain<QPushButton>(w, "ReplaceButton");
    ASSERT_TRUE(piilossa && korvaa);
    // The point is the lower edge of the control in the window's coordinates. Below 0 means that
    // the whole control lies above the window's top, out of sight, though it still works from
    // code.
    EXPECT_LT(piilossa->mapTo(w, QPoint(0, piilossa->height())).y(), 0);
    EXPECT_LT(korvaa->mapTo(w, QPoint(0, korvaa->height())).y(), 0);

    // The two boxes are tied in both directions: ticking the visible one ticks the hidden one, and
    // clearing the hidden one clears the visible one and the choice in app.
    nakyva->setChecked(true);
    EXPECT_TRUE(piilossa->isChecked());
    piilossa->setChecked(false);
    EXPECT_FALSE(nakyva->isChecked());
    EXPECT_FALSE(app.EtsiKokoDokumentti);

    w->naytaSivu(1);
    ohjain<QLineEdit>(w, "SearchText")->setText(u"kissa"_s);
    ohjain<QLineEdit>(w, "ReplaceText")->setText(u"koira"_s);
    // No find comes before, and still the first kissa is replaced and the second kept, where
    // Replace All would have changed both. The window then closes.
    korvaa->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ohjain<QTextEdit>(paivakirja, "tekstikentta")->toPlainText(), u"koira ja kissa"_s);
    EXPECT_TRUE(w.isNull());
}
} // namespace

// A find in the diary leaves the keys in the text at the hit, and the diary's choice speaks of
// its days, not of memos.
TEST_F(Etsintaikkuna, ADiaryFindGivesTheTextTheKeysAndItsChoiceSearchesTheDays)
{
    PaivakirjaIkkuna *paivakirja = this->paivakirja({2024, 3, 5}, u"kissa ja koira"_s);
    QPointer<FindWindow> w = nayta(new FindWindowPaivakirja(app));
    for (const char *laatikko : {"CheckBox1", "CheckBox2"}) {
        EXPECT_EQ(ohjain<QCheckBox>(w, laatikko)->text(), u"Etsi kaikista päivistä"_s);
    }
    EXPECT_EQ(ohjain<QCheckBox>(etsinta(), "CheckBox1")->text(), u"Etsi kaikista muistioista"_s);
    // The call of etsinta() has opened the memo's find window and made it the active one, so the
    // diary's must be brought to the front again.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ohjain<QLineEdit>(w, "FindText")->setText(u"koira"_s);
    ohjain<QPushButton>(w, "FindButton")->click();
    auto *teksti = ohjain<QTextEdit>(paivakirja, "tekstikentta");
    EXPECT_EQ(teksti->textCursor().selectedText(), u"koira"_s);
    w->close();
    QCoreApplication::processEvents();
    paivakirja->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(paivakirja));
    // focusWidget() belongs to the active window, so the check has to wait for the diary window's
    // activation. The test does not focus the text area itself: the find has to have done it.
    EXPECT_EQ(QApplication::focusWidget(), teksti);
}

// Return in the find text presses Find, the window's default button, in the diary's window as in
// the memo's.
TEST_F(Etsintaikkuna, ReturnInTheFindTextFinds)
{
    PaivakirjaIkkuna *paivakirja = this->paivakirja({2024, 3, 5}, u"kissa ja koira"_s);
    muistioikkuna *muistiossa = muistio(u"Eka.ovld"_s, u"koira"_s);
    // The cast gives both list elements one type, without which the list could not be deduced.
    // Both find windows are open before the loop starts, and koira stands in a diary and a memo
    // window alike, so each kind has a text of its own to find.
    for (FindWindow *w : {static_cast<FindWindow *>(nayta(new FindWindowPaivakirja(app))), etsinta()}) {
        SCOPED_TRACE(w->metaObject()->className());
        auto *kentta = ohjain<QLineEdit>(w, "FindText");
        kentta->setFocus();
        kentta->setText(u"koira"_s);
        QTest::keyClick(kentta, Qt::Key_Return);
    }
    EXPECT_EQ(ohjain<QTextEdit>(paivakirja, "tekstikentta")->textCursor().selectedText(), u"koira"_s);
    EXPECT_EQ(ohjain<QTextEdit>(muistiossa, "tekstikentta")->textCursor().selectedText(), u"koira"_s);
}

// Every control of both find windows, on both pages, is in the small system font.
TEST_F(Etsintaikkuna, EveryControlIsInTheSmallSystemFont)
{
    for (FindWindow *w : {etsinta(), static_cast<FindWindow *>(nayta(new FindWindowPaivakirja(app)))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        int ohjaimia = 0;
        // Controls on the page not shown are still children of the content, so one pass covers
        // both pages. The count checked after the loop guards against a pass that finds no
        // controls and so compares nothing.
        for (const QWidget *ohjain : w->content()->findChildren<QWidget *>()) {
            if (qobject_cast<const QAbstractButton *>(ohjain) || qobject_cast<const QLineEdit *>(ohjain) || qobject_cast<const QLabel *>(ohjain)) {
                ++ohjaimia;
                EXPECT_EQ(ohjain->font().pixelSize(), platform::painting::smallSystemFont().pixelSize()) << ohjain->objectName().toStdString();
            }
        }
        EXPECT_GE(ohjaimia, 14);
    }
}

// The window's content is 520 by 186 below its menu bar and cannot be resized; the tab panel
// stands whole inside it with its margin, at its place.
TEST_F(Etsintaikkuna, TheContentIsItsFixedSizeBelowTheMenuBar)
{
    FindWindow *w = etsinta();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->content()->size(), QSize(520, 186));
    // Equal least and greatest sizes are what keeps the window from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    // Close and minimise only: a maximise button would do nothing.
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const auto *paneeli = w->findChild<QWidget *>(u"TabPanel1"_s);
    ASSERT_NE(paneeli, nullptr);
    // Across, 20 + 480 + 20 fills the 520; down, 14 + 152 leaves 20 of the 186 below the panel.
    EXPECT_EQ(paneeli->geometry(), QRect(20, 14, 480, 152));
}
