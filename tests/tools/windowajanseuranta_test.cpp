/*
 * Exercises the window that tracks how long ago or how far ahead given moments are. The moments
 * live in App::Seurannat, which open windows share: one window's add or removal shows in the
 * others' lists, while typed fields belong to their own window. Closing a window writes the
 * moments to a file, after a question if something typed was neither added nor updated. The
 * fixture fixes the clock, opens windows on its App and finds controls by object name. Moments put
 * in with lisaa bypass the windows, so they go in before a window opens.
 */
#include "tools/windowajanseuranta.h"

#include "common/menusinsight.h"
#include "common/messages.h"
#include "common/printers.h"
#include "common/refusal.h"
#include "common/tabroute.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "common/unanswered.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "state/aikaseuranta.h"
#include "state/app.h"
#include "ui/menubar12.h"
#include "ui/smartsplitter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The order carries meaning: an index here is the Esitystapa number of that box, so
// CheckBoxPaivina at index 4 stores 4. The tab order test expects the boxes in this order too.
const char *const yksikot[] = {"CheckBoxTodellinen",
    "CheckBoxSekunteina",
    "CheckBoxMInuutteina",
    "CheckBoxTunteina",
    "CheckBoxPaivina",
    "CheckBoxViikkoina",
    "CheckBoxKuukausina",
    "CheckBoxVuosina"};

// Common ground for the tests: an App, a stopped clock, and helpers that turn a window's fields,
// boxes and rows into lists that can be compared in one expectation.
class AjanSeuranta : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The windows are deleted, not closed: a destructor sends no close event, so no question
        // comes up and no file is written. They must go while app, which they work on, still
        // exists.
        qDeleteAll(platform::Window::openWindows());
    }

    WindowAjanSeuranta *uusi()
    {
        auto *w = new WindowAjanSeuranta(app);
        w->show();
        return w;
    }
    template<class T>
    static T *osa(WindowAjanSeuranta *w, const char *nimi)
    {
        // The names are read as UTF-8 because one of them, CheckBoxInfoTekstissä, goes beyond
        // ASCII.
        T *t = w->findChild<T *>(QString::fromUtf8(nimi));
        EXPECT_NE(t, nullptr) << nimi;
        return t;
    }
    static QLineEdit *kentta(WindowAjanSeuranta *w, const char *nimi)
    {
        return osa<QLineEdit>(w, nimi);
    }
    static QCheckBox *ruutu(WindowAjanSeuranta *w, const char *nimi)
    {
        return osa<QCheckBox>(w, nimi);
    }
    static QTreeWidget *lista(WindowAjanSeuranta *w)
    {
        return osa<QTreeWidget>(w, "ListboxTapahtumat");
    }
    // A row is given as "ID name", as in "3 Loma", joined from the list's two columns.
    static QStringList rivit(WindowAjanSeuranta *w)
    {
        QStringList tulos;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i) {
            tulos << lista(w)->topLevelItem(i)->text(0) + u' ' + lista(w)->topLevelItem(i)->text(1);
        }
        return tulos;
    }
    static QStringList kenttaTekstit(WindowAjanSeuranta *w)
    {
        QStringList tulos;
        for (const char *nimi :
            {"TextFieldPV", "TextFieldKK", "TextFieldVVVV", "TextFieldTunti", "TextFieldMinuutti", "TextFieldSekunti", "TextFieldTapahtumanNimi"}) {
            tulos << kentta(w, nimi)->text();
        }
        return tulos;
    }
    static QList<bool> ruudut(WindowAjanSeuranta *w)
    {
        QList<bool> tulos;
        for (const char *nimi : yksikot) {
            tulos << ruutu(w, nimi)->isChecked();
        }
        return tulos;
    }
    // Appends to the App directly, so no open window learns of it. The base moment is text in the
    // form "yyyy-MM-dd hh:mm:ss", and some tests pass an empty or cut one on purpose.
    void lisaa(qint64 id, const QString &nimi, const QString &perusaika = u"2025-03-07 09:05:00"_s, qint64 tapa = 0, bool info = false)
    {
        app.Seurannat << AikaSeurantaLuokka {.Perusaika = perusaika, .Nimi = nimi, .Esitystapa = tapa, .ID = id, .NaytaInfoTekstina = info};
    }
    static void valitse(WindowAjanSeuranta *w, int rivi)
    {
        lista(w)->setCurrentItem(lista(w)->topLevelItem(rivi));
    }
    // Typed over the field's text, as after a click into it.
    static void kirjoita(QLineEdit *kentta, const QString &teksti)
    {
        kentta->setFocus();
        kentta->selectAll();
        // Key clicks go through the field's input checks as a user's typing does; setText would
        // pass a validator by.
        QTest::keyClicks(kentta, teksti);
    }
    // The moments of the file as "ID name base mode", and " banner" when `banneri` and marked.
    static QStringList tallessa(bool banneri = false)
    {
        App luettu;
        EXPECT_TRUE(aikaseuranta::haeAikaseurannat(luettu));
        QStringList tulos;
        for (const AikaSeurantaLuokka &s : std::as_const(luettu.Seurannat)) {
            tulos << u"%1 %2 %3 %4"_s.arg(s.ID).arg(s.Nimi, s.Perusaika).arg(s.Esitystapa) + (banneri && s.NaytaInfoTekstina ? u" banner"_s : QString());
        }
        return tulos;
    }

    App app;
    // The date that empty day, month and year fields fall back on is this one, 31 March 2025, and
    // it moves only when a test adds seconds.
    TestClock kello {at(2025, 3, 31, 10, 0, 0)};
};

// The fields after clearing, in the order of kenttaTekstit: the date and the name are empty and
// the three time fields hold "00".
const QStringList tyhjat = {{}, {}, {}, u"00"_s, u"00"_s, u"00"_s, {}};
const QList<bool> eiYhtaan(8, false);

} // namespace

TEST_F(AjanSeuranta, OpensOnTheMomentsOfTheProgram)
{
    WindowAjanSeuranta *tyhja = uusi();
    EXPECT_EQ(tyhja->windowTitle(), u"Kuluvan ajan seuranta"_s);
    EXPECT_TRUE(rivit(tyhja).isEmpty());
    // With no moments there is nothing to count, so the timer rests.
    EXPECT_FALSE(osa<QTimer>(tyhja, "Timer1")->isActive());
    EXPECT_EQ(kenttaTekstit(tyhja), tyhjat);
    EXPECT_EQ(ruudut(tyhja), eiYhtaan);
    EXPECT_FALSE(ruutu(tyhja, "CheckBoxInfoTekstissä")->isChecked());
    EXPECT_FALSE(osa<QPushButton>(tyhja, "PushButtonPaivita")->isVisible());
    EXPECT_GE(tyhja->content()->minimumWidth(), 688);

    lisaa(3, u"Loma"_s);
    lisaa(1, {});
    WindowAjanSeuranta *w = uusi();
    // A moment without a name is listed as "?". The rows keep the order of the App's list and are
    // not sorted by ID.
    EXPECT_EQ(rivit(w), (QStringList {u"3 Loma"_s, u"1 ?"_s}));
    EXPECT_TRUE(osa<QTimer>(w, "Timer1")->isActive());
    EXPECT_EQ(osa<QTimer>(w, "Timer1")->interval(), 1000);
}

TEST_F(AjanSeuranta, AddingNumbersOneAboveTheLargestAndEveryListFollows)
{
    lisaa(1, u"a"_s);
    lisaa(2, u"b"_s);
    lisaa(5, u"c"_s);
    WindowAjanSeuranta *toinen = uusi();
    WindowAjanSeuranta *w = uusi();
    // Typing left in the other window, to show below that an add elsewhere rebuilds its list but
    // leaves its fields alone.
    kentta(toinen, "TextFieldTapahtumanNimi")->setText(u"kesken"_s);
    kentta(w, "TextFieldVVVV")->setText(u"2030"_s);
    kentta(w, "TextFieldTunti")->setText(u"7"_s);
    // The marker inside the name is what separates the fields in the file. It has to be dropped
    // from a name, or the stored line would split in the wrong place; the tab may stay.
    kentta(w, "TextFieldTapahtumanNimi")->setText(u"Häät<kenttaErotin>\tx"_s);
    ruutu(w, "CheckBoxPaivina")->click();
    ruutu(w, "CheckBoxInfoTekstissä")->click();
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonLisaa"), Qt::LeftButton);

    ASSERT_EQ(app.Seurannat.size(), 4);
    const AikaSeurantaLuokka &uusin = app.Seurannat.last();
    // The largest ID is 5, so the next is 6. Counting the moments would give 4, and with other
    // gaps could repeat an ID in use.
    EXPECT_EQ(uusin.ID, 6);
    // Today's day and month in the year of the field, at the time of the fields.
    EXPECT_EQ(uusin.Perusaika, u"2030-03-31 07:00:00"_s);
    EXPECT_EQ(uusin.Nimi, u"Häät\tx"_s);
    EXPECT_EQ(uusin.Esitystapa, 4);
    EXPECT_TRUE(uusin.NaytaInfoTekstina);
    EXPECT_EQ(kenttaTekstit(w), tyhjat);
    EXPECT_EQ(ruudut(w), eiYhtaan);
    EXPECT_FALSE(ruutu(w, "CheckBoxInfoTekstissä")->isChecked());
    EXPECT_EQ(rivit(toinen).last(), u"6 Häät\tx"_s);
    // Only the window that added is cleared.
    EXPECT_EQ(kentta(toinen, "TextFieldTapahtumanNimi")->text(), u"kesken"_s);

    // With the fields as cleared: today at midnight, in real time.
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonLisaa"), Qt::LeftButton);
    // The moment is fetched anew instead of through uusin: a second append may move the list's
    // items and leave that reference dangling.
    EXPECT_EQ(app.Seurannat.last().ID, 7);
    EXPECT_EQ(app.Seurannat.last().Perusaika, u"2025-03-31 00:00:00"_s);
    EXPECT_EQ(app.Seurannat.last().Esitystapa, 0);
    EXPECT_EQ(rivit(w).last(), u"7 ?"_s);
}

TEST_F(AjanSeuranta, TheFirstMomentStartsTheTimer)
{
    WindowAjanSeuranta *w = uusi();
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonLisaa"), Qt::LeftButton);
    ASSERT_EQ(app.Seurannat.size(), 1);
    // Numbering starts at 1 when there is no largest ID to go by.
    EXPECT_EQ(app.Seurannat[0].ID, 1);
    EXPECT_TRUE(osa<QTimer>(w, "Timer1")->isActive());
}

TEST_F(AjanSeuranta, SelectingARowLoadsItsMoment)
{
    lisaa(1, u"Muu"_s, u"2024-01-01 00:00:00"_s);
    lisaa(4, u"Kahvi"_s, u"2025-03-07 09:05:00"_s, 5, true);
    lisaa(8, u"Rikki"_s, u"2025-03-07"_s, 2);
    WindowAjanSeuranta *w = uusi();
    valitse(w, 1);
    // The stored text is split into the fields with its leading zeros kept, and mode 5 ticks the
    // box at index 5, CheckBoxViikkoina.
    EXPECT_EQ(kenttaTekstit(w), (QStringList {u"07"_s, u"03"_s, u"2025"_s, u"09"_s, u"05"_s, u"00"_s, u"Kahvi"_s}));
    EXPECT_EQ(ruudut(w), (QList<bool> {false, false, false, false, false, true, false, false}));
    EXPECT_TRUE(ruutu(w, "CheckBoxInfoTekstissä")->isChecked());
    EXPECT_TRUE(osa<QPushButton>(w, "PushButtonPaivita")->isVisible());

    // A base moment without a blank leaves the fields as cleared.
    valitse(w, 2);
    // The blank divides the date from the time, so "2025-03-07" alone fills neither. The name
    // still loads, and the info tick of the row chosen before goes off.
    EXPECT_EQ(kenttaTekstit(w), (QStringList {{}, {}, {}, u"00"_s, u"00"_s, u"00"_s, u"Rikki"_s}));
    EXPECT_FALSE(ruutu(w, "CheckBoxInfoTekstissä")->isChecked());

    // Clearing leaves the selection and the update button.
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonTyhjennaKentat"), Qt::LeftButton);
    EXPECT_EQ(kenttaTekstit(w), tyhjat);
    EXPECT_EQ(ruudut(w), eiYhtaan);
    EXPECT_TRUE(osa<QPushButton>(w, "PushButtonPaivita")->isVisible());
    lista(w)->clearSelection();
    // The update button depends on the selection alone: it survived the clearing of the fields and
    // goes only when no row is chosen.
    EXPECT_FALSE(osa<QPushButton>(w, "PushButtonPaivita")->isVisible());
}

TEST_F(AjanSeuranta, UpdateRewritesTheSelectedMomentInPlace)
{
    lisaa(2, u"Kahvi"_s, u"2025-03-07 09:05:00"_s, 5);
    lisaa(3, u"Tee"_s);
    WindowAjanSeuranta *w = uusi();
    valitse(w, 0);
    // With the date fields empty, the update takes the clock's day, as an add does: 10:30 becomes
    // 2025-03-31 10:30:00 and the old 7 March is gone.
    kentta(w, "TextFieldPV")->clear();
    kentta(w, "TextFieldKK")->clear();
    kentta(w, "TextFieldVVVV")->clear();
    kentta(w, "TextFieldTunti")->setText(u"10"_s);
    kentta(w, "TextFieldMinuutti")->setText(u"30"_s);
    kentta(w, "TextFieldTapahtumanNimi")->setText(u"KAHVI"_s);
    ruutu(w, "CheckBoxViikkoina")->click(); // unticks the only ticked box: real time
    ruutu(w, "CheckBoxInfoTekstissä")->click();
    // The row object itself is remembered: if it is still there after the update, the list was not
    // rebuilt.
    QTreeWidgetItem *ennen = lista(w)->topLevelItem(0);
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonPaivita"), Qt::LeftButton);

    const AikaSeurantaLuokka &s = app.Seurannat[0];
    EXPECT_EQ(s.ID, 2);
    EXPECT_EQ(s.Perusaika, u"2025-03-31 10:30:00"_s);
    EXPECT_EQ(s.Nimi, u"KAHVI"_s);
    EXPECT_EQ(s.Esitystapa, 0);
    EXPECT_TRUE(s.NaytaInfoTekstina);
    // Only the letter case changed: the list stands, row and selection alike.
    EXPECT_EQ(lista(w)->topLevelItem(0), ennen);
    // The moment is now "KAHVI" while the row still reads "Kahvi". A name that differs in more
    // than letter case, such as "Espresso" below, does reach the row.
    EXPECT_EQ(lista(w)->topLevelItem(0)->text(1), u"Kahvi"_s);

    kentta(w, "TextFieldTapahtumanNimi")->setText(u"Espresso"_s);
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonPaivita"), Qt::LeftButton);
    EXPECT_EQ(rivit(w), (QStringList {u"2 Espresso"_s, u"3 Tee"_s}));
    EXPECT_EQ(app.Seurannat.size(), 2);
}

TEST_F(AjanSeuranta, UpdateReachesEveryMomentOfTheIdentifier)
{
    // Two moments share the ID 0 and have no base moment. The update goes by ID, so both take the
    // name and today's midnight while ID 3 between them stays as it was.
    lisaa(0, {}, {});
    lisaa(3, u"Tee"_s);
    lisaa(0, {}, {});
    WindowAjanSeuranta *w = uusi();
    kentta(w, "TextFieldTapahtumanNimi")->setText(u"Korjattu"_s);
    w->PaivitaSeuranta(0);
    EXPECT_EQ(app.Seurannat[0].Nimi, u"Korjattu"_s);
    EXPECT_EQ(app.Seurannat[0].Perusaika, u"2025-03-31 00:00:00"_s);
    EXPECT_EQ(app.Seurannat[1].Nimi, u"Tee"_s);
    EXPECT_EQ(app.Seurannat[2].Nimi, u"Korjattu"_s);
    // An identifier that no moment has changes nothing.
    w->PaivitaSeuranta(9);
    EXPECT_EQ(app.Seurannat[1].Perusaika, u"2025-03-07 09:05:00"_s);
}

TEST_F(AjanSeuranta, UnitBoxesAreOneChoice)
{
    WindowAjanSeuranta *w = uusi();
    ruutu(w, "CheckBoxPaivina")->click();
    // Ticking weeks unticks days, and a click on the ticked box leaves none, which counts as mode
    // 0.
    ruutu(w, "CheckBoxViikkoina")->click();
    EXPECT_EQ(ruudut(w), (QList<bool> {false, false, false, false, false, true, false, false}));
    EXPECT_EQ(w->valittuEsitystapa(), 5);
    ruutu(w, "CheckBoxViikkoina")->click();
    EXPECT_EQ(ruudut(w), eiYhtaan);
    EXPECT_EQ(w->valittuEsitystapa(), 0);
    w->ValitseEsitystapa(3);
    EXPECT_EQ(ruudut(w), (QList<bool> {false, false, false, true, false, false, false, false}));
    // The modes run from 0 to 7. A number just outside either end ticks nothing, where using it as
    // an index would miss the boxes.
    for (qint64 vieras : {8, -1}) {
        w->ValitseEsitystapa(vieras);
        EXPECT_EQ(ruudut(w), eiYhtaan);
    }
}

TEST_F(AjanSeuranta, FieldsStayInRangeWhileTyping)
{
    struct Case {
        const char *kentta;
        const char *kirjoitettu;
        QString expected;
    };
    const Case cases[] = {
        {"TextFieldPV", "45", u"31"_s},
        {"TextFieldPV", "0", {}},
        {"TextFieldPV", "7", u"7"_s},
        {"TextFieldKK", "13", u"12"_s},
        {"TextFieldKK", "0", {}},
        {"TextFieldTunti", "99", u"23"_s},
        {"TextFieldMinuutti", "60", u"59"_s},
        {"TextFieldSekunti", "60", u"59"_s},
        {"TextFieldVVVV", "0025", u"0025"_s},
    };
    WindowAjanSeuranta *w = uusi();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kentta) + " " + c.kirjoitettu);
        QLineEdit *k = kentta(w, c.kentta);
        // Emptied first, since the time fields start with "00" and the day field still holds what
        // the case before it left.
        k->clear();
        // The limit acts on each key: in "45" the 4 may stand and the 5 makes 45, which drops to
        // 31. A lone 0 is no day or month and empties the field, while the zeros of the year
        // "0025" are kept.
        QTest::keyClicks(k, QString::fromLatin1(c.kirjoitettu));
        EXPECT_EQ(k->text(), c.expected);
    }
    // "00" stays as it is.
    EXPECT_EQ(kentta(w, "TextFieldPV")->text(), u"7"_s);
}

// The time fields open full ("00"): a click selects them, and a digit at the cursor replaces the
// one there, as in fields of fixed digit places.
TEST_F(AjanSeuranta, DigitsTypedIntoTheFullTimeFieldsLand)
{
    WindowAjanSeuranta *w = uusi();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit *tunti = kentta(w, "TextFieldTunti");
    QTest::mouseClick(tunti, Qt::LeftButton, {}, QPoint(3, 10));
    QApplication::processEvents();
    QTest::keyClicks(tunti, u"7"_s);
    // One digit has replaced both zeros, because the click selected the whole field.
    EXPECT_EQ(tunti->text(), u"7"_s);
    QLineEdit *minuutti = kentta(w, "TextFieldMinuutti");
    minuutti->setFocus();
    // Without a selection the digits overwrite in place: "4" takes the first zero and "5" the
    // second.
    minuutti->deselect();
    minuutti->setCursorPosition(0);
    QTest::keyClicks(minuutti, u"45"_s);
    EXPECT_EQ(minuutti->text(), u"45"_s);
}

TEST_F(AjanSeuranta, DeletingReachesEveryWindowAndShowAsksForTheBigWindow)
{
    lisaa(1, u"Loma"_s);
    lisaa(2, {});
    lisaa(3, u"Häät"_s);
    WindowAjanSeuranta *toinen = uusi();
    WindowAjanSeuranta *w = uusi();
    EXPECT_TRUE(w->listanValikko().isEmpty());
    valitse(w, 1);
    // The menu texts carry the row's ID and name, and listanValikkoValittu is given the chosen
    // text back, so the text must lead to the row.
    EXPECT_EQ(w->listanValikko(), (QStringList {u"Poista tapahtuma 2 ?"_s, u"Näytä isossa Ikkunassa 2 ?"_s}));

    QSignalSpy pyynnot(w, &WindowAjanSeuranta::isoIkkunaPyydetty);
    w->listanValikkoValittu(u"Näytä isossa Ikkunassa 2 ?"_s);
    // Asked twice to show that a repeated request is passed on again and not held back as already
    // made.
    w->listanValikkoValittu(u"Näytä isossa Ikkunassa 2 ?"_s);
    ASSERT_EQ(pyynnot.size(), 2);
    EXPECT_EQ(pyynnot[0].at(0).toLongLong(), 2);

    w->listanValikkoValittu(u"Poista tapahtuma 2 ?"_s);
    EXPECT_EQ(app.Seurannat.size(), 2);
    EXPECT_EQ(rivit(w), (QStringList {u"1 Loma"_s, u"3 Häät"_s}));
    EXPECT_EQ(rivit(toinen), rivit(w));
    // A text that names no row changes nothing.
    w->listanValikkoValittu(u"Poista tapahtuma 2 ?"_s);
    EXPECT_EQ(app.Seurannat.size(), 2);

    // The row of a list not yet rebuilt finds no moment and asks for nothing.
    app.Seurannat.removeFirst();
    w->listanValikkoValittu(u"Näytä isossa Ikkunassa 1 Loma"_s);
    EXPECT_EQ(pyynnot.size(), 2);
}

// A moment whose name holds an "&" is named in the list's menu as it is written, and the menu's
// removal removes it.
TEST_F(AjanSeuranta, TheListsMenuNamesAMomentWithAnAmpersandAsWritten)
{
    lisaa(1, u"Tom & Jerry"_s);
    lisaa(2, u"Loma"_s);
    WindowAjanSeuranta *w = uusi();
    valitse(w, 0);
    QWidget *alue = lista(w)->viewport();
    const QPoint kohta = lista(w)->visualItemRect(lista(w)->topLevelItem(0)).center();
    QStringList naytetyt;
    // In a Qt menu text a single "&" marks the shortcut letter and is not shown, so a name that
    // holds one has to be escaped to read as written.
    for (const ShownItem &k : contextMenuAt(alue, kohta)) {
        naytetyt << shownMenuText(k.text);
    }
    EXPECT_EQ(naytetyt, (QStringList {u"Poista tapahtuma 1 Tom & Jerry"_s, u"Näytä isossa Ikkunassa 1 Tom & Jerry"_s}));

    // The first item, chosen with the keys.
    QTimer::singleShot(0, [] {
        if (QWidget *valikko = QApplication::activePopupWidget()) {
            QTest::keyClick(valikko, Qt::Key_Down);
            QTest::keyClick(valikko, Qt::Key_Return);
        }
    });
    QContextMenuEvent tapahtuma(QContextMenuEvent::Mouse, kohta, alue->mapToGlobal(kohta));
    QApplication::sendEvent(alue, &tapahtuma);
    EXPECT_EQ(rivit(w), QStringList {u"2 Loma"_s});
}

// The lower text area shows the trackings and is written over every second: nothing typed there
// would be kept, so it takes none.
TEST_F(AjanSeuranta, TheTextAreaTakesNoTyping)
{
    lisaa(1, u"Kahvi"_s, u"2025-03-31 09:59:00"_s, 1);
    WindowAjanSeuranta *w = uusi();
    auto *alue = osa<QTextEdit>(w, "TextArea1");
    w->Timer1_Action();
    const QString naytetty = alue->toPlainText();
    EXPECT_TRUE(alue->isReadOnly());
    alue->setFocus();
    QTest::keyClicks(alue, u"katoaisi"_s);
    EXPECT_EQ(alue->toPlainText(), naytetty);
}

TEST_F(AjanSeuranta, TheTextAreaFollowsEverySecondButNotUnderASelection)
{
    lisaa(1, u"Kahvi"_s, u"2025-03-31 09:59:00"_s, 1);
    lisaa(2, {}, u"2025-03-31 10:00:30"_s, 1);
    WindowAjanSeuranta *w = uusi();
    auto *alue = osa<QTextEdit>(w, "TextArea1");
    w->Timer1_Action();
    // Moments on both sides of now show a positive count: 09:59:00 lies 60 seconds back and
    // 10:00:30 lies 30 ahead.
    EXPECT_EQ(alue->toPlainText(), u"Kahvi   60 sekuntia\n?   30 sekuntia"_s);

    QTextCursor valinta = alue->textCursor();
    valinta.setPosition(0);
    // Selects "Kahvi", characters 0 to 5. Rewriting the text now would take the selection from
    // under someone about to copy it, so the tick leaves the text alone.
    valinta.setPosition(5, QTextCursor::KeepAnchor);
    alue->setTextCursor(valinta);
    kello.addSecs(1);
    w->Timer1_Action();
    EXPECT_EQ(alue->toPlainText(), u"Kahvi   60 sekuntia\n?   30 sekuntia"_s);

    valinta.clearSelection();
    alue->setTextCursor(valinta);
    w->Timer1_Action();
    // The tick after the selection goes catches up with the clock: the past moment grows to 61 and
    // the coming one shrinks to 29.
    EXPECT_EQ(alue->toPlainText(), u"Kahvi   61 sekuntia\n?   29 sekuntia"_s);

    // A tick with no moments left must empty the area, or the last counts would stay in sight.
    app.Seurannat.clear();
    w->Timer1_Action();
    EXPECT_EQ(alue->toPlainText(), QString());
}

TEST_F(AjanSeuranta, ClosingWritesTheMomentsAndAnEmptyListRemovesTheFile)
{
    lisaa(1, u"Loma ä\t'x'"_s, u"2024-06-21 16:00:00"_s, 4, true);
    WindowAjanSeuranta *w = uusi();
    w->close();
    // A second App reads the file, so the name's tab, quotes and letter beyond ASCII are shown to
    // survive the way out and back.
    App toinen;
    ASSERT_TRUE(aikaseuranta::haeAikaseurannat(toinen));
    ASSERT_EQ(toinen.Seurannat.size(), 1);
    EXPECT_EQ(toinen.Seurannat[0].Nimi, u"Loma ä\t'x'"_s);
    EXPECT_EQ(toinen.Seurannat[0].Perusaika, u"2024-06-21 16:00:00"_s);

    app.Seurannat.clear();
    // The first close left a file, so its absence now means that it was removed, not that it was
    // never written.
    uusi()->close();
    EXPECT_FALSE(QFileInfo::exists(aikaseuranta::tiedostonPolku()));
}

TEST_F(AjanSeuranta, FileCloseClosesAndWrites)
{
    lisaa(1, u"Loma"_s);
    // Guarded, because the close may delete the window before the checks below look at it.
    const QPointer<WindowAjanSeuranta> w(uusi());
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileSulje"_s, 0, w));
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_TRUE(QFileInfo::exists(aikaseuranta::tiedostonPolku()));
}

TEST_F(AjanSeuranta, AFailedWriteAtCloseIsTold)
{
    testing_support::Messages viestit;
    // A directory with something in it stands at the file's own path, so no file can be put there
    // and the write has to fail.
    ASSERT_TRUE(QDir().mkpath(aikaseuranta::tiedostonPolku() + u"/estaa"_s));
    lisaa(1, u"Loma"_s);
    uusi()->close();
    QApplication::processEvents();
    ASSERT_EQ(viestit.texts.size(), 1);
    EXPECT_TRUE(viestit.texts[0].startsWith(u"Aikaseurantoja ei voitu tallentaa"_s));
}

// A named pipe or a socket at the file's name, found at start-up or put there during the run, is
// told as a window closes, by the window's own text and by what stands there, and nothing waits
// for it or is written over it. A file back in its place during the run takes the moments at the
// next close, with the ones another program wrote there; one back after a start that could not
// read it is read at the next start.
TEST_F(AjanSeuranta, SomethingElseAtTheFileIsToldByItsKindAsTheWindowCloses)
{
    const QString polku = aikaseuranta::tiedostonPolku();
    const QByteArray toisen = "7<kenttaErotin>Toisen<kenttaErotin>2025-01-01 00:00:00<kenttaErotin>4<kenttaErotin>0";
    for (const testing_support::Meeting &t : testing_support::meetings) {
        SCOPED_TRACE(t.name);
        testing_support::Messages viestit;
        // Each round has its own App, since what reading the file met at start-up affects what
        // later closes do with it.
        App oma;
        std::unique_ptr<NotAFile> muu = testing_support::metAt(polku, t, [&oma] {
            return aikaseuranta::haeAikaseurannat(oma);
        });
        // Gives the close something to store; an empty list would ask for the file's removal
        // instead.
        oma.Seurannat << AikaSeurantaLuokka {.Perusaika = u"2024-06-21 16:00:00"_s, .Nimi = u"Loma"_s, .Esitystapa = 4, .ID = 1};
        const auto sulje = [&oma] {
            auto *w = new WindowAjanSeuranta(oma);
            w->show();
            w->close();
            QApplication::processEvents();
        };
        sulje();
        EXPECT_FALSE(muu->waited()) << "the write waited on the FIFO";
        // The wording tells the two cases apart: "ei voi tallentaa" when the thing was met at
        // start-up, "ei voitu tallentaa" when it turned up during the run.
        ASSERT_NO_FATAL_FAILURE(testing_support::expectToldOnce(
            viestit, QString((t.atStartUp ? u"Aikaseurantoja ei voi tallentaa: tiedostoa "_s : u"Aikaseurantoja ei voitu tallentaa tiedostoon "_s) + QDir::toNativeSeparators(polku)), polku, t.kind.told));
        EXPECT_NE(platform::regularfile::kindOf(polku), platform::regularfile::Kind::File);

        muu.reset();
        // Another program's moment, ID 7, now stands in a regular file at the name.
        ASSERT_TRUE(platform::textfile::writeBytes(polku, toisen));
        // Only an App that met the thing during its run writes again. Its close must add nothing
        // to the messages, so their count stays at 1.
        if (!t.atStartUp) {
            sulje();
            EXPECT_EQ(viestit.texts.size(), 1);
        }
        App seuraava;
        ASSERT_TRUE(aikaseuranta::haeAikaseurannat(seuraava));
        // Met at start-up, the file was left alone and holds just the moment with ID 7. Met during
        // the run, the close stored ID 1 beside it, which makes two.
        EXPECT_EQ(seuraava.Seurannat.size(), t.atStartUp ? 1 : 2);
        qDeleteAll(platform::Window::openWindows());
        // The next round puts its own thing at this path, so the path has to be free.
        ASSERT_TRUE(QFile::remove(polku));
    }
}

// The menu bar takes its own room: below it the content has the design's height, so that the
// text area ends 21 points above the window's bottom edge.
TEST_F(AjanSeuranta, OpensAtTheDesignSizeBelowTheMenuBar)
{
    WindowAjanSeuranta *w = uusi();
    ASSERT_NE(w->menuBar(), nullptr);
    EXPECT_GT(w->menuBar()->height(), 0);
    // The design heights and positions count from above the menu bar, which takes 24, so each is
    // written less 24.
    EXPECT_EQ(w->content()->size(), QSize(688, 497 - 24));
    const QRect alue = osa<QTextEdit>(w, "TextArea1")->geometry();
    EXPECT_EQ(lista(w)->geometry(), QRect(368, 83 - 24, 300, 238));
    EXPECT_EQ(osa<QWidget>(w, "SmartSplitterAjanSeuranta")->geometry(), QRect(20, 327 - 24, 648, 13));
    EXPECT_EQ(alue, QRect(20, 344 - 24, 648, 132));
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: the area ends at
    // row 320 + 132 - 1 = 451, and 473 - 451 - 1 = 21.
    EXPECT_EQ(w->content()->height() - alue.bottom() - 1, 21);
}

TEST_F(AjanSeuranta, TheListAndTheTextAreaGrowWithTheWindow)
{
    WindowAjanSeuranta *w = uusi();
    // The first resize lets the splitter bar leave the stop zone above it: measured from there.
    w->resizeContent(w->content()->size() + QSize(1, 0));
    const QSize alku = w->content()->size();
    const QRect lista0 = lista(w)->geometry();
    const QRect alue0 = osa<QTextEdit>(w, "TextArea1")->geometry();
    const QRect kentta0 = kentta(w, "TextFieldPV")->geometry();
    w->resizeContent(alku + QSize(200, 100));
    // The extra width goes to both the list and the text area, but the extra height to the text
    // area alone. The fields stay put.
    EXPECT_EQ(lista(w)->geometry(), QRect(lista0.topLeft(), lista0.size() + QSize(200, 0)));
    EXPECT_EQ(osa<QTextEdit>(w, "TextArea1")->geometry(), QRect(alue0.topLeft(), alue0.size() + QSize(200, 100)));
    EXPECT_EQ(kentta(w, "TextFieldPV")->geometry(), kentta0);
    w->resizeContent(QSize(300, 100));
    // A request for 300 is held at the least width, the 688 of the design.
    EXPECT_GE(w->content()->width(), 688);
}

// The moments' list and the trackings stay in the window with two whole lines of the trackings at
// the smallest height, after the bar was dragged down as far as it goes and the window grown, and
// after the window was made smallest with the bar dragged low.
TEST_F(AjanSeuranta, TheListAndTheTrackingsStayInSightAtEverySizeAndDrag)
{
    struct Tapaus {
        const char *nimi;
        std::function<void(WindowAjanSeuranta *, SmartSplitter *)> tee;
    };
    // A press on the bar, a drag far down and the release there.
    const auto alas = [](SmartSplitter *palkki) {
        const QPoint alku(100, 5);
        QTest::mousePress(palkki, Qt::LeftButton, {}, alku);
        // Built by hand so that the move says the left button is held. In a move event the changed
        // button is NoButton and the held ones are given separately.
        QMouseEvent veto(QEvent::MouseMove, QPointF(alku + QPoint(0, 900)), palkki->mapToGlobal(QPointF(alku + QPoint(0, 900))), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(palkki, &veto);
        QTest::mouseRelease(palkki, Qt::LeftButton, {}, alku + QPoint(0, 900));
    };
    const Tapaus tapaukset[] = {
        {"the smallest height", [](WindowAjanSeuranta *w, SmartSplitter *) { w->resizeContent(QSize(300, 100)); }},
        {"dragged down at the smallest height, then grown",
            [&](WindowAjanSeuranta *w, SmartSplitter *palkki) {
                // The order of the steps is what the cases differ in: the limit on the drag is met
                // at one height and must still hold after the window changes to another.
                w->resizeContent(QSize(300, 100));
                alas(palkki);
                w->resizeContent(QSize(688, 700));
            }},
        {"grown, dragged down, then made smallest",
            [&](WindowAjanSeuranta *w, SmartSplitter *palkki) {
                w->resizeContent(QSize(688, 700));
                alas(palkki);
                w->resizeContent(QSize(300, 100));
            }},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        WindowAjanSeuranta *w = uusi();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        t.tee(w, osa<SmartSplitter>(w, "SmartSplitterAjanSeuranta"));
        QCoreApplication::processEvents();
        const QRect sisalto = w->content()->rect();
        auto *alue = osa<QTextEdit>(w, "TextArea1");
        for (QWidget *ohjain : {static_cast<QWidget *>(lista(w)), static_cast<QWidget *>(alue), osa<QWidget>(w, "SmartSplitterAjanSeuranta")}) {
            EXPECT_TRUE(ohjain->isVisibleTo(w)) << ohjain->objectName().toStdString();
            EXPECT_TRUE(sisalto.contains(ohjain->geometry())) << ohjain->objectName().toStdString();
        }
        // The document's margin lies above and below the text, so twice the margin comes off
        // before the rest is compared with two lines.
        EXPECT_GE(alue->viewport()->height() - 2 * alue->document()->documentMargin(), 2 * alue->fontMetrics().lineSpacing());
        EXPECT_FALSE(osa<QWidget>(w, "SmartSplitterAjanSeuranta")->geometry().intersects(alue->geometry()));
        // Deleted at once, so that the next case starts from a new window with the bar in its
        // first place.
        delete w;
    }
}

// Tab goes through the fields, then the unit boxes in code order (not as they stand), the list,
// the text area and the banner box, and last the buttons on the bar.
TEST_F(AjanSeuranta, TabFollowsTheFieldsThenTheUnitBoxesInCodeOrder)
{
    WindowAjanSeuranta *w = uusi();
    QStringList odotettu {u"TextFieldPV"_s,
        u"TextFieldKK"_s,
        u"TextFieldVVVV"_s,
        u"TextFieldTunti"_s,
        u"TextFieldMinuutti"_s,
        u"TextFieldSekunti"_s,
        u"TextFieldTapahtumanNimi"_s};
    for (const char *yksikko : yksikot) {
        odotettu << QString::fromLatin1(yksikko);
    }
    // PushButtonPaivita is not in the list: with no row chosen it is hidden, and the walk below
    // skips what is not visible.
    odotettu << u"ListboxTapahtumat"_s << u"TextArea1"_s << u"CheckBoxInfoTekstissä"_s << u"PushButtonLisaa"_s << u"PushButtonTyhjennaKentat"_s;
    QStringList ketju;
    QWidget *alku = kentta(w, "TextFieldPV");
    QWidget *k = alku;
    // Walks the focus chain once round from the day field, keeping named, visible controls that
    // take Tab. The size limit ends the walk after one name too many, which is enough to fail the
    // comparison without looping on.
    do {
        if ((k->focusPolicy() & Qt::TabFocus) && k->isVisibleTo(w) && !k->objectName().isEmpty()) {
            ketju << k->objectName();
        }
        k = k->nextInFocusChain();
    } while (k != alku && ketju.size() <= odotettu.size());
    EXPECT_EQ(ketju, odotettu);
    // The list's one column fills it and is not the user's to resize.
    EXPECT_EQ(lista(w)->header()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(lista(w)->header()->sectionSize(1), lista(w)->viewport()->width());
}

// Tab in the text area goes on to the banner box, as from every other control, and types no tab.
TEST_F(AjanSeuranta, TabLeavesTheTextAreaForTheBannerBox)
{
    WindowAjanSeuranta *w = uusi();
    auto *alue = osa<QTextEdit>(w, "TextArea1");
    EXPECT_EQ(testing_support::tabRoute(w, alue, 1), QStringList {u"CheckBoxInfoTekstissä"_s});
    EXPECT_TRUE(alue->toPlainText().isEmpty());
}

// Expects nothing: it saves a picture of the window with a chosen row and both moments counted,
// for looking at.
TEST_F(AjanSeuranta, Picture)
{
    lisaa(1, u"Loma"_s, u"2025-06-21 16:00:00"_s, 4, true);
    lisaa(2, u"Syntymäpäivä"_s, u"1990-01-02 00:00:00"_s, 0);
    WindowAjanSeuranta *w = uusi();
    w->Timer1_Action();
    valitse(w, 0);
    w->grab().save(testing_support::outputDir() + u"/windowajanseuranta.png"_s);
}

// What was typed into the fields and neither updated nor added is asked about once at the close:
// storing writes a chosen moment's edit as "Päivitä" does and a new moment as "Lisää" does, not
// storing drops it, and going back keeps the window and the fields. Fields as last loaded, updated,
// added or cleared ask nothing, and neither do boxes ticked on cleared fields.
TEST_F(AjanSeuranta, TypingNeitherUpdatedNorAddedIsAskedAboutAtTheClose)
{
    using platform::dialogs::Button;
    // One way of leaving the fields, the answer given when the close asks, the question expected,
    // and what the file must hold afterwards.
    struct Case {
        const char *name;
        std::function<void(WindowAjanSeuranta *)> kirjoitetaan;
        Button vastaus;
        QString kysymys; // empty for none
        QStringList tallessa; // the file's moments after the close: "ID name base mode"
    };
    const QString muutos = u"Seurannan ”Kahvi” muutosta ei ole tallennettu. Haluatko tallentaa sen ennen ikkunan sulkemista?"_s;
    const QString uusiSeuranta = u"Ikkunassa on tallentamaton seuranta. Haluatko tallentaa sen ennen ikkunan sulkemista?"_s;
    const QStringList alussa = {u"2 Kahvi 2025-03-07 09:05:00 5"_s};
    const Case cases[] = {
        {"a chosen moment's name, stored",
            [](WindowAjanSeuranta *w) {
                valitse(w, 0);
                kirjoita(kentta(w, "TextFieldTapahtumanNimi"), u"Espresso"_s);
            },
            Button::Action,
            muutos,
            {u"2 Espresso 2025-03-07 09:05:00 5"_s}},
        {"a chosen moment's hour, not stored",
            [](WindowAjanSeuranta *w) {
                valitse(w, 0);
                kirjoita(kentta(w, "TextFieldTunti"), u"11"_s);
            },
            Button::Alternate,
            muutos,
            alussa},
        {"a chosen moment's unit box",
            [](WindowAjanSeuranta *w) {
                valitse(w, 0);
                ruutu(w, "CheckBoxPaivina")->click();
            },
            Button::Action,
            muutos,
            {u"2 Kahvi 2025-03-07 09:05:00 4"_s}},
        {"a chosen moment edited, its row gone in another window's add",
            [this](WindowAjanSeuranta *w) {
                valitse(w, 0);
                kirjoita(kentta(w, "TextFieldTapahtumanNimi"), u"Espresso"_s);
                WindowAjanSeuranta *toinen = uusi();
                kirjoita(kentta(toinen, "TextFieldTapahtumanNimi"), u"Tee"_s);
                osa<QPushButton>(toinen, "PushButtonLisaa")->click();
                // The other window's add rebuilt this list and dropped its selection. The edit
                // must still belong to ID 2 at the close, and not become a new moment, although no
                // row is chosen.
                ASSERT_TRUE(lista(w)->selectedItems().isEmpty());
            },
            Button::Action,
            muutos,
            {u"2 Espresso 2025-03-07 09:05:00 5"_s, u"3 Tee 2025-03-31 00:00:00 0"_s}},
        {"a chosen moment edited, then deleted",
            [](WindowAjanSeuranta *w) {
                valitse(w, 0);
                kirjoita(kentta(w, "TextFieldTapahtumanNimi"), u"Espresso"_s);
                // The first menu item removes the chosen moment. What is left in the fields has no
                // moment to go back to, so it is stored as a new one, numbered 1 because the list
                // is empty, with the date and unit it was loaded with.
                w->listanValikkoValittu(w->listanValikko().value(0));
            },
            Button::Action,
            uusiSeuranta,
            {u"1 Espresso 2025-03-07 09:05:00 5"_s}},
        {"a new moment",
            [](WindowAjanSeuranta *w) {
                kirjoita(kentta(w, "TextFieldVVVV"), u"2030"_s);
                kirjoita(kentta(w, "TextFieldTapahtumanNimi"), u"Juhla"_s);
            },
            Button::Action,
            uusiSeuranta,
            {u"2 Kahvi 2025-03-07 09:05:00 5"_s, u"3 Juhla 2030-03-31 00:00:00 0"_s}},
        {"nothing typed", [](WindowAjanSeuranta *) {}, Button::Action, {}, alussa},
        {"a chosen moment", [](WindowAjanSeuranta *w) { valitse(w, 0); }, Button::Action, {}, alussa},
        {"a chosen moment updated",
            [](WindowAjanSeuranta *w) {
                valitse(w, 0);
                kirjoita(kentta(w, "TextFieldTapahtumanNimi"), u"Espresso"_s);
                osa<QPushButton>(w, "PushButtonPaivita")->click();
            },
            Button::Action,
            {},
            {u"2 Espresso 2025-03-07 09:05:00 5"_s}},
        {"a chosen moment edited and the fields cleared",
            [](WindowAjanSeuranta *w) {
                valitse(w, 0);
                kirjoita(kentta(w, "TextFieldTapahtumanNimi"), u"Espresso"_s);
                osa<QPushButton>(w, "PushButtonTyhjennaKentat")->click();
            },
            Button::Action,
            {},
            alussa},
        {"boxes ticked on cleared fields",
            [](WindowAjanSeuranta *w) {
                ruutu(w, "CheckBoxSekunteina")->click();
                ruutu(w, "CheckBoxInfoTekstissä")->click();
            },
            Button::Action,
            {},
            alussa},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.Seurannat.clear();
        lisaa(2, u"Kahvi"_s, u"2025-03-07 09:05:00"_s, 5);
        QStringList viestit;
        // The handler reads this variable at each question, so the first close is cancelled and
        // the second gets the case's own answer.
        Button vastaus = Button::Cancel;
        platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
            viestit << m.text + u" | "_s + m.actionCaption + u", "_s + m.alternateCaption + u", "_s + m.cancelCaption;
            return vastaus;
        });
        const QPointer<WindowAjanSeuranta> w(uusi());
        c.kirjoitetaan(w);
        // Kept to show that a cancelled close leaves the fields exactly as typed.
        const QStringList kentat = kenttaTekstit(w);
        if (!c.kysymys.isEmpty()) {
            EXPECT_FALSE(w->close());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(kenttaTekstit(w), kentat);
        }
        vastaus = c.vastaus;
        EXPECT_TRUE(w->close());
        EXPECT_EQ(tallessa(), c.tallessa);
        const QString kysymys = c.kysymys + u" | Tallenna, Älä tallenna, Kumoa"_s;
        // A case that asks does so at both closes, the cancelled and the final one, so its
        // question is expected twice. The others close at the first try without any.
        const QStringList kysytty = c.kysymys.isEmpty() ? QStringList() : QStringList {kysymys, kysymys};
        EXPECT_EQ(viestit, kysytty) << viestit.join(u'\n').toStdString();
        platform::dialogs::setHandler({});
        qDeleteAll(platform::Window::openWindows());
        // Closed windows may be waiting for deferred deletion. Sending it here keeps them from
        // living on into the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What is typed after "Lisää", which clears the fields, is a moment of its own, and an edit of a
// chosen moment is that moment's: every ending stores them, the close with its question's storing
// answer. Where nobody can answer they are stored without a question or anything shown, once, told
// in a notice for the next start that names the window and the moment, and the close after asks
// nothing.
TEST_F(AjanSeuranta, TheFieldsTypingIsStoredAtEveryEnding)
{
    // The three ways a window can end here: its own close, the menu's FileSulje command, and an
    // ending where no question can be answered.
    enum class Loppu { Sulkupainike, CtrlW, Vastaamatta };
    const std::pair<const char *, Loppu> loput[] = {
        {"the close button", Loppu::Sulkupainike}, {"Ctrl+W", Loppu::CtrlW}, {"nobody answers", Loppu::Vastaamatta}};
    struct Case {
        const char *name;
        std::function<void(WindowAjanSeuranta *)> kirjoitetaan;
        QStringList tallessa;
        QString nimi; // the moment the fields stand for
    };
    const Case cases[] = {
        {"typed after an add",
            [](WindowAjanSeuranta *w) {
                kirjoita(kentta(w, "TextFieldTapahtumanNimi"), u"Loma"_s);
                osa<QPushButton>(w, "PushButtonLisaa")->click();
                // The year is left empty and comes from the clock, which gives 2025-12-24. The ID
                // is 4, since the add just before took 3.
                kirjoita(kentta(w, "TextFieldPV"), u"24"_s);
                kirjoita(kentta(w, "TextFieldKK"), u"12"_s);
                kirjoita(kentta(w, "TextFieldTapahtumanNimi"), u"Joulu"_s);
            },
            {u"2 Kahvi 2025-03-07 09:05:00 5"_s, u"3 Loma 2025-03-31 00:00:00 0"_s, u"4 Joulu 2025-12-24 00:00:00 0"_s},
            u"Joulu"_s},
        {"a chosen moment edited",
            [](WindowAjanSeuranta *w) {
                valitse(w, 0);
                kirjoita(kentta(w, "TextFieldMinuutti"), u"45"_s);
                ruutu(w, "CheckBoxInfoTekstissä")->click();
            },
            {u"2 Kahvi 2025-03-07 09:45:00 5 banner"_s},
            u"Kahvi"_s},
    };
    for (const Case &c : cases) {
        for (const auto &[nimi, loppu] : loput) {
            SCOPED_TRACE(std::string(c.name) + ", " + nimi);
            app.Seurannat.clear();
            lisaa(2, u"Kahvi"_s, u"2025-03-07 09:05:00"_s, 5);
            testing_support::Messages viestit;
            const QPointer<WindowAjanSeuranta> w(uusi());
            c.kirjoitetaan(w);
            switch (loppu) {
            case Loppu::Sulkupainike:
                EXPECT_TRUE(w->close());
                break;
            case Loppu::CtrlW:
                EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileSulje"_s, 0, w));
                break;
            case Loppu::Vastaamatta:
                // The check runs as a callback inside the ending, so the typing must already be in
                // the file at that point and not only after the window has gone.
                testing_support::endUnanswered(w, 2, [&] {
                    EXPECT_EQ(tallessa(true), c.tallessa);
                });
                break;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(w.isNull());
            // Read again after the window is gone: a later close that stored the fields once more
            // would show here as a further moment.
            EXPECT_EQ(tallessa(true), c.tallessa);
            if (loppu == Loppu::Vastaamatta) {
                EXPECT_EQ(viestit.texts,
                    QStringList {u"Ikkunan ”Kuluvan ajan seuranta” kenttiin kirjoitettu seuranta ”"_s + c.nimi + u"” tallennettiin ohjelman sulkeutuessa."_s});
                EXPECT_EQ(viestit.explanations,
                    QStringList {u"Orvelia päättyi kysymättä, joten se tallensi kenttien tiedot niin kuin ikkunan painike olisi ne tallentanut."_s});
            } else {
                // The other endings give exactly one message, the close's question, and no notice.
                EXPECT_EQ(viestit.texts.size(), 1) << viestit.texts.join(u'\n').toStdString();
            }
            qDeleteAll(platform::Window::openWindows());
        }
    }
}
