/*
 * Drives real password generator windows with clicks and keys, and checks what reaches their text
 * area, App, the settings in salasanatehdas and the preferences file. The fixture opens the
 * windows, owns them and finds their controls by object name. An option set in a window goes to
 * App, from where a later window or the preferences file takes it. The password settings are
 * shared by all windows, so they are reset after each test. Tests that depend on focus first wait
 * until the window is active.
 */
#include "tools/ssgikkuna.h"

#include "common/activation.h"
#include "common/printers.h"
#include "common/screenarea.h"
#include "common/testhome.h"
#include "platform/folders.h"
#include "platform/securerandom.h"
#include "platform/spelling.h"
#include "platform/textfile.h"
#include "prefs/preferences.h"
#include "state/app.h"
#include "tools/salasanatehdas.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <span>

using namespace Qt::StringLiterals;

namespace
{

// Each test gets a fresh App and an empty list of windows.
class Salasanageneraattori : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ikkunat.clear();
        // These settings outlive the test. Without the reset, a length of 3 or a switched-off
        // letter class would carry over into the next one.
        salasanatehdas::asetukset() = {};
    }

    SSGikkuna &avaa()
    {
        auto w = std::make_unique<SSGikkuna>(app);
        // The unique_ptr owns the window. If closing it deleted it too, a test that calls close()
        // would leave a dangling pointer, to be deleted a second time in TearDown().
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QApplication::setActiveWindow(w.get());
        ikkunat.push_back(std::move(w));
        return *ikkunat.back();
    }

    template<class T>
    static T *ohjain(SSGikkuna &w, const QString &nimi)
    {
        return w.findChild<T *>(nimi);
    }
    static QStringList rivit(SSGikkuna &w)
    {
        // Empty lines are dropped, so the line end behind a password does not count as one more.
        return ohjain<QPlainTextEdit>(w, u"TextArea1"_s)->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }

    // Declared before the windows, which are built on it: members are destroyed in reverse order,
    // so App goes last.
    App app;
    std::vector<std::unique_ptr<SSGikkuna>> ikkunat;
};

// Counts how many characters of s belong to the class, so a test can ask for at least one or for
// all 16.
int luokasta(const QString &s, QStringView luokka)
{
    return int(std::count_if(s.cbegin(), s.cend(), [luokka](QChar c) {
        return luokka.contains(c);
    }));
}

} // namespace

TEST_F(Salasanageneraattori, FirstUseShowsTheDefaultsAndMakesOnePassword)
{
    SSGikkuna &w = avaa();
    EXPECT_TRUE(ohjain<QCheckBox>(w, u"CBmerkit0"_s)->isChecked());
    EXPECT_TRUE(ohjain<QCheckBox>(w, u"CBmerkit1"_s)->isChecked());
    EXPECT_TRUE(ohjain<QRadioButton>(w, u"RBerikoismerkit0"_s)->isChecked());
    EXPECT_EQ(ohjain<QLineEdit>(w, u"merkkimaara"_s)->text(), u"16"_s);
    EXPECT_EQ(ohjain<QLineEdit>(w, u"sanojenaMaara"_s)->text(), u"1"_s);
    // Opening the window alone has already put the defaults into App, before any control is
    // touched.
    EXPECT_EQ(app.SSG_merkkimaara, 16);
    EXPECT_TRUE(app.SSG_CBmerkit0 && app.SSG_CBmerkit1);
    EXPECT_EQ(app.SSG_RBerikoismerkit, 0);

    ohjain<QPushButton>(w, u"PushButton1"_s)->click();
    const QStringList salasanat = rivit(w);
    ASSERT_EQ(salasanat.size(), 1);
    EXPECT_EQ(salasanat[0].size(), 16);
    // One character of each class is required in every password, not just likely, so these checks
    // do not fail by chance.
    EXPECT_GE(luokasta(salasanat[0], salasanatehdas::isotKirjaimet), 1);
    EXPECT_GE(luokasta(salasanat[0], salasanatehdas::pienetKirjaimet), 1);
    EXPECT_GE(luokasta(salasanat[0], salasanatehdas::erikoismerkitJaNumerot), 1);

    // More clicks append below; nothing is removed.
    ohjain<QLineEdit>(w, u"sanojenaMaara"_s)->setText(u"5"_s);
    ohjain<QPushButton>(w, u"PushButton1"_s)->click();
    // One password from the first click and five from the second; the first line must still be the
    // same one.
    EXPECT_EQ(rivit(w).size(), 6);
    EXPECT_EQ(rivit(w)[0], salasanat[0]);
    w.grab().save(testing_support::outputDir() + u"/salasanageneraattori.png"_s);
}

// The button ends the edit of a field and leaves the focus to no control, also once the window is
// in front again: what is typed next lands in no field and not among the passwords.
TEST_F(Salasanageneraattori, MakingPasswordsLeavesNoControlWithTheFocus)
{
    SSGikkuna &w = avaa();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto *maara = ohjain<QLineEdit>(w, u"sanojenaMaara"_s);
    maara->setFocus();
    maara->selectAll();
    // 0 is no valid count. It stays in the field while the field is being edited, and the button
    // has to end that edit before it reads the count.
    QTest::keyClicks(maara, u"0"_s);
    ohjain<QPushButton>(w, u"PushButton1"_s)->click();
    EXPECT_EQ(maara->text(), u"1"_s) << "the field is corrected as it is left";
    // The window itself holds the focus, which is how no control has it while keys still have
    // somewhere to go.
    EXPECT_EQ(QApplication::focusWidget(), &w);
    ASSERT_TRUE(testing_support::activateAgain(&w));
    EXPECT_EQ(QApplication::focusWidget(), &w);
    const QString salasanat = ohjain<QPlainTextEdit>(w, u"TextArea1"_s)->toPlainText();
    // The key goes to whatever has the focus, as a user's would, and so shows where typing really
    // lands.
    QTest::keyClicks(QApplication::focusWidget(), u"x"_s);
    EXPECT_EQ(ohjain<QPlainTextEdit>(w, u"TextArea1"_s)->toPlainText(), salasanat);
    EXPECT_EQ(maara->text(), u"1"_s);
}

// A click into either number field selects its text, as Tab does, so that the digits typed next
// replace it.
TEST_F(Salasanageneraattori, AClickIntoANumberFieldSelectsIt)
{
    SSGikkuna &w = avaa();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Kentta {
        QString nimi;
        QString teksti;
        QString kirjoitettu;
    };
    const Kentta kentat[] = {{u"merkkimaara"_s, u"16"_s, u"24"_s}, {u"sanojenaMaara"_s, u"1"_s, u"12"_s}};
    for (const Kentta &k : kentat) {
        SCOPED_TRACE(k.nimi.toStdString());
        // Moves the focus away first, so that the click is what brings it into the field.
        ohjain<QPlainTextEdit>(w, u"TextArea1"_s)->setFocus();
        auto *kentta = ohjain<QLineEdit>(w, k.nimi);
        ASSERT_EQ(kentta->text(), k.teksti);
        // Near the right edge, behind the short text: a field without special handling would just
        // set the cursor there and select nothing.
        QTest::mouseClick(kentta, Qt::LeftButton, {}, QPoint(kentta->width() - 4, kentta->height() / 2));
        // Lets queued events run before focus and selection are looked at.
        QApplication::processEvents();
        EXPECT_TRUE(kentta->hasFocus());
        EXPECT_EQ(kentta->selectedText().trimmed(), k.teksti) << "the mask's blanks aside";
        QTest::keyClicks(kentta, k.kirjoitettu);
        // Had the text not been selected, the new digits would have joined the old ones instead of
        // replacing them.
        EXPECT_EQ(kentta->text(), k.kirjoitettu);
    }
}

// The button is no default button: Return in a field makes no passwords.
TEST_F(Salasanageneraattori, ReturnMakesNoPasswords)
{
    SSGikkuna &w = avaa();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Return is tried in both number fields, as either could pass the key on to a default button.
    for (const QString &nimi : {u"sanojenaMaara"_s, u"merkkimaara"_s}) {
        auto *kentta = ohjain<QLineEdit>(w, nimi);
        kentta->setFocus();
        QTest::keyClick(kentta, Qt::Key_Return);
    }
    EXPECT_TRUE(rivit(w).isEmpty());
}

TEST_F(Salasanageneraattori, ALengthBelowThreeCountsAsThreeAndIsCorrectedWhenLeft)
{
    SSGikkuna &w = avaa();
    QLineEdit *pituus = ohjain<QLineEdit>(w, u"merkkimaara"_s);
    pituus->setFocus(Qt::MouseFocusReason);
    pituus->selectAll();
    QTest::keyClicks(pituus, u"2"_s);
    // The field keeps the 2 while it has the focus, since it may be the start of 24. The settings
    // already hold 3, so a password made at this moment is never shorter.
    EXPECT_EQ(pituus->text(), u"2"_s);
    EXPECT_EQ(salasanatehdas::asetukset().ssg_SalasananPituus, 3);
    // Three is the least length that has room for one character of each of the three classes.
    EXPECT_EQ(salasanatehdas::gss_luoSalasana().value().size(), 3);
    ohjain<QLineEdit>(w, u"sanojenaMaara"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(pituus->text(), u"3"_s);
}

// A click beside the fields, as on the options' group, takes the focus from the length field and
// corrects it, as leaving it by Tab does.
TEST_F(Salasanageneraattori, AClickBesideTheFieldsCorrectsTheLength)
{
    SSGikkuna &w = avaa();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit *pituus = ohjain<QLineEdit>(w, u"merkkimaara"_s);
    // Neither the page nor the group box is an input control, so both have to take the focus on a
    // click for the field to notice that it was left. The second turn starts again from the
    // corrected 3.
    for (QWidget *sivu : {w.content(), ohjain<QWidget>(w, u"GroupBox1"_s)}) {
        SCOPED_TRACE(sivu->objectName().toStdString());
        QTest::mouseClick(pituus, Qt::LeftButton);
        ASSERT_TRUE(pituus->hasFocus());
        pituus->selectAll();
        QTest::keyClicks(pituus, u"2"_s);
        // A point close to the corner hits the page or the group itself.
        QTest::mouseClick(sivu, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(pituus->hasFocus());
        EXPECT_EQ(pituus->text(), u"3"_s);
    }
}

TEST_F(Salasanageneraattori, AnEmptyCountMakesOnePassword)
{
    SSGikkuna &w = avaa();
    QLineEdit *maara = ohjain<QLineEdit>(w, u"sanojenaMaara"_s);
    maara->setFocus(Qt::MouseFocusReason);
    // An empty field is what a user leaves behind after deleting the number; the click treats it
    // as 1 and writes that into the field.
    maara->clear();
    ohjain<QPushButton>(w, u"PushButton1"_s)->click();
    EXPECT_EQ(maara->text(), u"1"_s);
    EXPECT_EQ(rivit(w).size(), 1);
}

// When the system's source gives nothing the click appends whole passwords only, those the words
// already drawn made (a block of 1024 serves under 25 of 16 characters), and no weaker ones.
TEST_F(Salasanageneraattori, NoPasswordsFromASourceThatGivesNothing)
{
    SSGikkuna &w = avaa();
    ohjain<QLineEdit>(w, u"sanojenaMaara"_s)->setText(u"100"_s);
    // Reports failure without filling the bytes. The source is replaced for the whole program, so
    // it is put back right after the click.
    platform::securerandom::setSource([](std::span<std::byte>) {
        return false;
    });
    ohjain<QPushButton>(w, u"PushButton1"_s)->click();
    platform::securerandom::setSource({});
    const QStringList tehdyt = rivit(w);
    // How many come out depends on what was drawn earlier, and none at all is allowed too. Fewer
    // than the 100 asked for shows that the click stopped when it ran out.
    EXPECT_LT(tehdyt.size(), 25);
    for (const QString &s : tehdyt) {
        EXPECT_EQ(s.size(), 16) << s.toStdString();
    }
    ohjain<QPushButton>(w, u"PushButton1"_s)->click();
    // Once the source works again, a click gives its full 100: the failure leaves no lasting state
    // behind, and the earlier passwords stay.
    EXPECT_EQ(rivit(w).size(), tehdyt.size() + 100);
}

TEST_F(Salasanageneraattori, DigitsOnlyWithBothLetterClassesOff)
{
    SSGikkuna &w = avaa();
    ohjain<QCheckBox>(w, u"CBmerkit0"_s)->setChecked(false);
    ohjain<QCheckBox>(w, u"CBmerkit1"_s)->setChecked(false);
    ohjain<QRadioButton>(w, u"RBerikoismerkit1"_s)->setChecked(true);
    ohjain<QLineEdit>(w, u"sanojenaMaara"_s)->setText(u"20"_s);
    ohjain<QPushButton>(w, u"PushButton1"_s)->click();
    for (const QString &s : rivit(w)) {
        // All 16 characters must be digits. With both letter classes off, the rule of one
        // character per class must not bring a letter back in.
        EXPECT_EQ(luokasta(s, salasanatehdas::numerot), 16) << s.toStdString();
    }
    EXPECT_FALSE(app.SSG_CBmerkit0 || app.SSG_CBmerkit1);
    EXPECT_EQ(app.SSG_RBerikoismerkit, 1);
}

TEST_F(Salasanageneraattori, OptionsReachThePreferencesFileAndTheNextWindow)
{
    SSGikkuna &w = avaa();
    ohjain<QCheckBox>(w, u"CBmerkit1"_s)->setChecked(false);
    ohjain<QRadioButton>(w, u"RBerikoismerkit2"_s)->setChecked(true);
    ohjain<QLineEdit>(w, u"merkkimaara"_s)->setText(u"24"_s);
    // Writes App, not the window, so this works only if each change of a control has reached App
    // at once.
    ASSERT_TRUE(prefs::talletapreferenssit(app));

    // A fresh App starts from its own defaults, so the values checked below can only come from the
    // file.
    App uusi;
    ASSERT_EQ(prefs::luePreferenssit(uusi).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_EQ(uusi.SSG_merkkimaara, 24);
    EXPECT_TRUE(uusi.SSG_CBmerkit0);
    EXPECT_FALSE(uusi.SSG_CBmerkit1);
    EXPECT_EQ(uusi.SSG_RBerikoismerkit, 2);

    // The second window is built on the first App and shows its options without the file being
    // read.
    SSGikkuna &toinen = avaa();
    EXPECT_FALSE(ohjain<QCheckBox>(toinen, u"CBmerkit1"_s)->isChecked());
    EXPECT_TRUE(ohjain<QRadioButton>(toinen, u"RBerikoismerkit2"_s)->isChecked());
    EXPECT_EQ(ohjain<QLineEdit>(toinen, u"merkkimaara"_s)->text(), u"24"_s);
    EXPECT_EQ(ohjain<QLineEdit>(toinen, u"sanojenaMaara"_s)->text(), u"1"_s);
    EXPECT_EQ(toinen.pos() - w.pos(), QPoint(20, 20));
}

// Each further window opens 20 lower and further right; where another stands there already, as
// once an earlier one was closed, or where the steps would leave the screen, it steps on to a place
// of its own on the screen.
TEST_F(Salasanageneraattori, EachWindowOpensAtAPlaceOfItsOwnOnTheScreen)
{
    const QRect alue(0, 25, 1024, 575);
    // Replaces the real screen while it lives, so that the places do not depend on the machine the
    // test runs on.
    testing_support::ScreenAreas naytto({alue});
    SSGikkuna &eka = avaa();
    SSGikkuna &toka = avaa();
    EXPECT_EQ(toka.pos() - eka.pos(), QPoint(20, 20));
    const QPoint kolmas = avaa().pos();
    eka.close();
    // Two windows are left after the close. The new one must not land on the third window, so it
    // opens one step of 20 beyond it.
    EXPECT_EQ(avaa().pos(), kolmas + QPoint(20, 20));
    // With 12 more, 16 windows have been opened and one closed, which leaves the 15 counted at the
    // end. Steps of 20 would run out of the 575 high area well before that, so some have to find a
    // place elsewhere.
    for (int i = 0; i < 12; ++i) {
        avaa();
    }
    QList<QPoint> paikat;
    for (const auto &w : ikkunat) {
        if (w->isVisible()) {
            // The frame is added to the geometry, since a title bar outside the area would make
            // the window hard to move.
            EXPECT_TRUE(alue.contains(w->geometry().marginsAdded(w->frameMargins()))) << w->x() << ", " << w->y();
            EXPECT_FALSE(paikat.contains(w->pos())) << w->x() << ", " << w->y();
            paikat << w->pos();
        }
    }
    EXPECT_EQ(paikat.size(), 15);
}

// Passwords are no words: no spelling check underlines them or offers to change them, and input
// methods neither predict nor remember them.
TEST_F(Salasanageneraattori, ThePasswordAreaIsNeitherSpellCheckedNorPredictedAndTheNewItemNamesTheWindow)
{
    SSGikkuna &w = avaa();
    EXPECT_EQ(platform::spelling::highlighterOf(ohjain<QPlainTextEdit>(w, u"TextArea1"_s)), nullptr) << "no spelling check";
    const Qt::InputMethodHints vihjeet = ohjain<QPlainTextEdit>(w, u"TextArea1"_s)->inputMethodHints();
    EXPECT_TRUE(vihjeet.testFlag(Qt::ImhSensitiveData));
    EXPECT_TRUE(vihjeet.testFlag(Qt::ImhNoPredictiveText));

    MenuBar12 &valikot = MenuBar12::shared();
    // The menu bar is shared by the windows of the program, so its items have to be set for this
    // window before their texts mean anything here.
    valikot.enableMenuItems(&w);
    EXPECT_EQ(valikot.item(u"ArkistoUusi"_s)->text(), u"Uusi Salasanageneraattori"_s);
    EXPECT_FALSE(valikot.item(u"ShowWeekCalendarTextField"_s)->isVisible());
}
