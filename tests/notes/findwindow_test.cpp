#include "notes/findwindow.h"

#include "app/app.h"
#include "common/printers.h"
#include "notes/muistioikkuna.h"
#include "notes/muistiomuodot.h"
#include "notes/muistiotietokanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace
{
struct Etsintaikkuna : ::testing::Test {
    void SetUp() override
    {
        platform::dialogs::setHandler([](const platform::dialogs::Message &) {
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
        const QString tiedosto = QFileInfo(Muistiotietokanta::oletusTiedosto()).path() + u'/' + nimi;
        QDir().mkpath(QFileInfo(tiedosto).path());
        EXPECT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::Luotu);
        QTextDocument dokumentti;
        dokumentti.setPlainText(teksti);
        EXPECT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = nimi,
                                                          .tekstisisalto = muistiomuodot::tallennettavaTeksti(dokumentti),
                                                          .pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)},
            {2024, 3, 5}));
        EXPECT_TRUE(Muistiotietokanta(tiedosto).sovitaJarjestys());
        auto *w = new muistioikkuna(app);
        w->asetaTiedosto(tiedosto);
        return nayta(w);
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
};

TEST_F(Etsintaikkuna, TheFirstWindowOfARunStartsEmptyOnTheFindPage)
{
    FindWindow *w = etsinta();
    EXPECT_EQ(ohjain<QTabWidget>(w, "TabPanel1")->currentIndex(), 0);
    EXPECT_EQ(w->windowTitle(), u"Etsi"_s);
    EXPECT_TRUE(ohjain<QLineEdit>(w, "FindText")->text().isEmpty());
    EXPECT_FALSE(ohjain<QPushButton>(w, "FindButton")->isEnabled());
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

TEST_F(Etsintaikkuna, ReplaceAllReplacesAndStoresInEveryMemoWindowThenCloses)
{
    muistioikkuna *eka = muistio(u"Eka.ovld"_s, u"kissa ja Kissa"_s);
    muistioikkuna *toka = muistio(u"Toka.ovld"_s, u"kissankello"_s);
    QPointer<FindWindow> w = etsinta();
    w->naytaSivu(1);
    ohjain<QLineEdit>(w, "SearchText")->setText(u"kissa"_s);
    ohjain<QLineEdit>(w, "ReplaceText")->setText(u"KISSAT"_s);
    ohjain<QPushButton>(w, "ReplaAll")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(pelkka(eka), "KISSAT ja KISSAT");
    EXPECT_EQ(pelkka(toka), "KISSATnkello");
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
    app.korvaaTahan = u"vanha"_s;
    QTest::keyClicks(ohjain<QLineEdit>(w, "FindText"), u"kaksi"_s);
    ohjain<QPushButton>(w, "FindButton")->click();
    EXPECT_EQ(ohjain<QTextEdit>(eka, "tekstikentta")->textCursor().selectedText(), u"kaksi"_s);
    EXPECT_TRUE(ohjain<QPushButton>(w, "PB_korvaaJaEtsiUudelleen")->isEnabled());
    EXPECT_EQ(app.etsiTata, u"kaksi"_s);
    EXPECT_TRUE(app.korvaaTahan.isEmpty());
}
} // namespace
