#include "tools/paivastapaivaanikkuna.h"

#include "common/appearance.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/painting.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class PaivastaPaivaan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([] {
            return QDateTime(QDate(2026, 12, 16), QTime(10, 20, 30));
        });
        ikkuna = uusi();
    }

    void TearDown() override
    {
        toinen.reset();
        ikkuna.reset();
        platform::clock::setNow({});
    }

    static std::unique_ptr<PaivastaPaivaanIkkuna> uusi()
    {
        auto w = std::make_unique<PaivastaPaivaanIkkuna>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }

    static QLineEdit *kentta(const PaivastaPaivaanIkkuna &w, const QString &nimi)
    {
        return w.findChild<QLineEdit *>(nimi);
    }
    QLineEdit *paiva(int i) const
    {
        return kentta(*ikkuna, u"paiva%1"_s.arg(i));
    }
    QString vastaus(int i) const
    {
        return kentta(*ikkuna, u"Vastauskentta%1"_s.arg(i))->text();
    }
    QString toinenSarja(int i) const
    {
        return kentta(*ikkuna, u"VastauskenttaToinenSarja%1"_s.arg(i))->text();
    }
    QLabel *ohje() const
    {
        return ikkuna->findChild<QLabel *>(u"paivaysOhje"_s);
    }

    // Types into a field with the focus, then hands the focus on to the other date field.
    void kirjoita(int i, const QString &teksti, bool poistu = true)
    {
        paiva(i)->setFocus(Qt::MouseFocusReason);
        paiva(i)->selectAll();
        QTest::keyClicks(paiva(i), teksti);
        if (poistu) {
            paiva(1 - i)->setFocus(Qt::TabFocusReason);
        }
    }

    static void klikkaa(PaivastaPaivaanIkkuna &w, const QString &nimi)
    {
        w.findChild<QToolButton *>(nimi)->click();
    }

    static QLineEdit *rivinMaara(PaivastaPaivaanIkkuna &w, int rivi)
    {
        return w.findChild<QWidget *>(u"saatoVivut%1"_s.arg(rivi))->findChild<QLineEdit *>(u"TextField1"_s);
    }
    static QComboBox *rivinYksikko(PaivastaPaivaanIkkuna &w, int rivi)
    {
        return w.findChild<QWidget *>(u"saatoVivut%1"_s.arg(rivi))->findChild<QComboBox *>(u"PopupMenu1"_s);
    }
    // Types the amount and presses Return in the row.
    static void maara(PaivastaPaivaanIkkuna &w, int rivi, const QString &teksti, int yksikko)
    {
        QLineEdit *kentta = rivinMaara(w, rivi);
        kentta->setFocus(Qt::MouseFocusReason);
        kentta->clear();
        rivinYksikko(w, rivi)->setCurrentIndex(yksikko);
        QTest::keyClicks(kentta, teksti);
        QTest::keyClick(kentta, Qt::Key_Return);
    }

    std::unique_ptr<PaivastaPaivaanIkkuna> ikkuna;
    std::unique_ptr<PaivastaPaivaanIkkuna> toinen;
};

} // namespace

TEST_F(PaivastaPaivaan, OpensWithTodayAsTheSecondDateAndNothingComputed)
{
    EXPECT_EQ(paiva(0)->text(), QString());
    EXPECT_EQ(paiva(1)->text(), u"16.12.2026"_s);
    EXPECT_EQ(vastaus(0), QString());
    EXPECT_FALSE(ohje()->isVisible());
    EXPECT_EQ(ikkuna->content()->height(), 425);
    EXPECT_EQ(ikkuna->content()->width(), 458);

    // An opener's date, set before the window shows, computes at once: two equal dates.
    PaivastaPaivaanIkkuna avattava;
    avattava.asetaEnsimmainenPaiva(u"16.12.2026"_s);
    EXPECT_EQ(kentta(avattava, u"Vastauskentta0"_s)->text(), u"0"_s);
    EXPECT_EQ(kentta(avattava, u"VastauskenttaToinenSarja0"_s)->text(), u"1"_s);
    EXPECT_EQ(kentta(avattava, u"VastauskenttaToinenSarja1"_s)->text(), u"1"_s);
}

TEST_F(PaivastaPaivaan, TypingComputesOnlyWhenTheFieldIsLeft)
{
    kirjoita(0, u"01.01.2025"_s, false);
    EXPECT_EQ(vastaus(3), QString());
    paiva(1)->setFocus(Qt::TabFocusReason);
    // Rewritten in the program's short date and computed.
    EXPECT_EQ(paiva(0)->text(), u"1.1.2025"_s);
    EXPECT_EQ(vastaus(3), u"714"_s);
    EXPECT_EQ(kentta(*ikkuna, u"Vastauskentta7"_s)->text(), u"1 vuosi 11 kuukautta 15 päivää"_s);
}

// A click on the window beside the fields, as on the results' group, takes the focus from the
// date field and computes, as leaving it by Tab does.
TEST_F(PaivastaPaivaan, AClickBesideTheFieldsComputes)
{
    ikkuna->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna.get()));
    for (const char *kohde : {"", "GroupBox1"}) {
        SCOPED_TRACE(kohde);
        kirjoita(0, *kohde ? u"01.01.2025"_s : u"02.01.2025"_s, false);
        QWidget *sivu = *kohde ? ikkuna->findChild<QWidget *>(QString::fromLatin1(kohde)) : ikkuna->content();
        QTest::mouseClick(sivu, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(paiva(0)->hasFocus());
        EXPECT_EQ(vastaus(3), *kohde ? u"714"_s : u"713"_s);
    }
}

TEST_F(PaivastaPaivaan, ReturnComputesTheDatesAsTyped)
{
    kirjoita(0, u"01.12.2026"_s, false);
    QTest::keyClick(paiva(0), Qt::Key_Return);
    EXPECT_EQ(paiva(0)->text(), u"01.12.2026"_s);
    EXPECT_EQ(vastaus(3), u"15"_s);
}

TEST_F(PaivastaPaivaan, AnUnreadableDateShowsTheHintUntilTheNextChange)
{
    kirjoita(0, u"1.13.2026"_s);
    ASSERT_TRUE(ohje()->isVisible());
    EXPECT_EQ(ohje()->text(), u"Käytä päiväksessä muotoa: 16.12.2026!"_s);
    EXPECT_EQ(vastaus(0), QString());
    kirjoita(0, u"1"_s, false);
    EXPECT_FALSE(ohje()->isVisible());
}

// What a user types or pastes into a date field: only a real calendar date is read, rewritten in
// the short form and computed; anything else, a day or month out of range too, shows the hint and
// keeps the text and the last results.
TEST_F(PaivastaPaivaan, TypedDatesAreReadOrHinted)
{
    struct Case {
        const char *name;
        QString teksti;
        QString luettu;
    };
    const Case cases[] = {
        {"letters", u"abc"_s, QString()},
        {"day 32", u"32.1.2027"_s, QString()},
        {"29 February of a common year", u"29.2.2027"_s, QString()},
        {"month 13", u"1.13.2027"_s, QString()},
        {"empty", QString(), QString()},
        {"blanks around", u"  1.1.2027 "_s, u"1.1.2027"_s},
        {"no-break spaces between the numbers", u"1.\u00A01.\u00A02027"_s, QString()},
        {"no year", u"1.1."_s, QString()},
        {"control characters and a replacement character", u"\u0000\uFFFD\u001B"_s, QString()},
        {"a NUL after the date", u"1.1.2027\u0000"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kirjoita(0, u"1.12.2026"_s);
        ASSERT_EQ(vastaus(3), u"15"_s);
        paiva(0)->setFocus(Qt::MouseFocusReason);
        paiva(0)->setText(c.teksti);
        paiva(1)->setFocus(Qt::TabFocusReason);
        if (c.luettu.isEmpty()) {
            EXPECT_TRUE(ohje()->isVisible());
            EXPECT_EQ(paiva(0)->text(), c.teksti);
            EXPECT_EQ(vastaus(3), u"15"_s) << "the results of the last dates read stay";
        } else {
            EXPECT_FALSE(ohje()->isVisible());
            EXPECT_EQ(paiva(0)->text(), c.luettu);
            EXPECT_EQ(vastaus(3), u"16"_s);
        }
    }
}

// The hint's red is the one it was given on a light window and a lighter red that reads on a dark
// one, whether the window opened so or the desktop turned while it showed.
TEST_F(PaivastaPaivaan, TheHintsRedReadsInBothAppearances)
{
    const testing_support::SharpText terava;
    using testing_support::Appearance;
    for (const Appearance::Kind avattu : {Appearance::Light, Appearance::Dark}) {
        Appearance ulkoasu(avattu);
        ikkuna = uusi();
        kirjoita(0, u"1.13.2026"_s);
        ASSERT_TRUE(ohje()->isVisible());
        for (const Appearance::Kind vaihe : Appearance::turnsFrom(avattu)) {
            SCOPED_TRACE(Appearance::turnName(avattu, vaihe));
            ulkoasu.set(vaihe);
            const auto [pohja, muste] = testing_support::shownInk(ohje());
            EXPECT_EQ(pohja, ikkuna->palette().color(QPalette::Window));
            EXPECT_TRUE(testing_support::reddish(muste)) << muste.name().toStdString();
            if (vaihe == Appearance::Light) {
                EXPECT_EQ(muste, QColor(201, 0, 0));
            } else {
                EXPECT_GE(platform::painting::contrast(muste, pohja), 4.5) << muste.name().toStdString();
            }
        }
        ikkuna.reset();
    }
}

// Below the floor the first series is emptied for the message, and the two counts with both
// boundary days keep the texts of the earlier computation.
TEST_F(PaivastaPaivaan, YearFloorEmptiesTheFirstSeriesAndKeepsTheSecond)
{
    kirjoita(0, u"1.1.2024"_s);
    const QString paivat = toinenSarja(0);
    const QString arkipaivat = toinenSarja(1);
    ASSERT_FALSE(paivat.isEmpty());
    ASSERT_FALSE(arkipaivat.isEmpty());
    kirjoita(0, u"31.12.1753"_s);
    EXPECT_EQ(vastaus(7), u"Ohjelma ei näytä vuosia ennen vuotta 1754."_s);
    EXPECT_EQ(vastaus(0), QString());
    EXPECT_EQ(toinenSarja(0), paivat);
    EXPECT_EQ(toinenSarja(1), arkipaivat);
}

TEST_F(PaivastaPaivaan, RowsGrowAndShrinkTheWindow)
{
    QGroupBox *tulokset = ikkuna->findChild<QGroupBox *>(u"GroupBox1"_s);
    QToolButton *lisaa = ikkuna->findChild<QToolButton *>(u"BBlisaa"_s);
    struct Vaihe {
        const char *name;
        const char *painike;
        int rivit;
    };
    const Vaihe vaiheet[] = {
        {"triangle opened", "DisclosureTriangle1", 1},
        {"one added", "BBlisaa", 2},
        {"another added", "BBlisaa", 3},
        {"the bottom one removed", "BBpoista", 2},
        {"one more removed", "BBpoista", 1},
        {"the last one closes the triangle", "BBpoista", 0},
    };
    for (const Vaihe &v : vaiheet) {
        SCOPED_TRACE(v.name);
        klikkaa(*ikkuna, QString::fromLatin1(v.painike));
        EXPECT_EQ(ikkuna->content()->height(), 425 + 35 * v.rivit);
        EXPECT_EQ(tulokset->y(), 104 + 35 * v.rivit);
        EXPECT_EQ(lisaa->isVisible(), v.rivit > 0);
        if (v.rivit > 0) {
            EXPECT_EQ(lisaa->y(), 70 + 35 * v.rivit);
            EXPECT_EQ(ikkuna->findChild<QWidget *>(u"saatoVivut%1"_s.arg(v.rivit - 1))->y(), 100 + 35 * (v.rivit - 1));
        }
    }
    EXPECT_FALSE(ikkuna->findChild<QToolButton *>(u"DisclosureTriangle1"_s)->isChecked());
}

TEST_F(PaivastaPaivaan, TheAmountFieldTakesDigitsAndMinusOnly)
{
    klikkaa(*ikkuna, u"DisclosureTriangle1"_s);
    QLineEdit *kentta = rivinMaara(*ikkuna, 0);
    EXPECT_EQ(rivinYksikko(*ikkuna, 0)->currentText(), u"päivää"_s);
    kentta->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(kentta, u"1a-2.,x3"_s);
    QTest::keyClick(kentta, Qt::Key_Backspace);
    EXPECT_EQ(kentta->text(), u"1-2"_s);
}

TEST_F(PaivastaPaivaan, RowsAreAddedToTheFirstDateInOrder)
{
    ikkuna->asetaEnsimmainenPaiva(u"31.1.2026"_s);
    klikkaa(*ikkuna, u"DisclosureTriangle1"_s);
    klikkaa(*ikkuna, u"BBlisaa"_s);
    maara(*ikkuna, 0, u"1"_s, 2);
    maara(*ikkuna, 1, u"1"_s, 0);
    EXPECT_EQ(paiva(1)->text(), u"4.3.2026"_s);
    EXPECT_EQ(vastaus(3), u"32"_s);

    ikkuna->grab().save(testing_support::outputDir() + u"/paivastapaivaan.png"_s);

    // Leaving the second field while the rows are open puts the sum back.
    kirjoita(1, u"1.1.2030"_s);
    EXPECT_EQ(paiva(1)->text(), u"4.3.2026"_s);
}

// An amount counts once it is given: a unit changed on an empty amount and typing alone compute
// nothing, Return does and stays out of the field. Removing rows and closing the triangle keep the
// last sum; opening again starts with one empty row at the top.
TEST_F(PaivastaPaivaan, AnAmountCountsOnceGivenAndRemovingRowsKeepsTheLastSum)
{
    ikkuna->asetaEnsimmainenPaiva(u"1.12.2026"_s);
    klikkaa(*ikkuna, u"DisclosureTriangle1"_s);
    QLineEdit *kentta = rivinMaara(*ikkuna, 0);
    kentta->setFocus(Qt::MouseFocusReason);
    // Leaving the date field added the rows as they stand: nothing yet.
    ASSERT_EQ(paiva(1)->text(), u"1.12.2026"_s);
    paiva(1)->setText(u"16.12.2026"_s);
    rivinYksikko(*ikkuna, 0)->setCurrentIndex(1);
    EXPECT_EQ(paiva(1)->text(), u"16.12.2026"_s) << "a unit on an empty amount";
    QTest::keyClicks(kentta, u"2"_s);
    EXPECT_EQ(paiva(1)->text(), u"16.12.2026"_s) << "typing alone";
    QTest::keyClick(kentta, Qt::Key_Return);
    EXPECT_EQ(paiva(1)->text(), u"15.12.2026"_s);
    QTest::keyClick(kentta, Qt::Key_Enter);
    EXPECT_EQ(kentta->text(), u"2"_s);

    klikkaa(*ikkuna, u"BBlisaa"_s);
    maara(*ikkuna, 1, u"5"_s, 0);
    EXPECT_EQ(paiva(1)->text(), u"20.12.2026"_s);
    klikkaa(*ikkuna, u"BBpoista"_s);
    EXPECT_EQ(paiva(1)->text(), u"20.12.2026"_s) << "a removed row";
    klikkaa(*ikkuna, u"DisclosureTriangle1"_s);
    EXPECT_EQ(paiva(1)->text(), u"20.12.2026"_s) << "the triangle closed";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    klikkaa(*ikkuna, u"DisclosureTriangle1"_s);
    const QList<QWidget *> rivit = ikkuna->findChildren<QWidget *>(QRegularExpression(u"^saatoVivut"_s));
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit.first()->y(), 100);
    EXPECT_EQ(rivinMaara(*ikkuna, 0)->text(), QString());
    EXPECT_EQ(rivinYksikko(*ikkuna, 0)->currentIndex(), 0);
}

TEST_F(PaivastaPaivaan, ARowAsksItsOwnWindowNotTheFrontmost)
{
    ikkuna->asetaEnsimmainenPaiva(u"1.1.2026"_s);
    klikkaa(*ikkuna, u"DisclosureTriangle1"_s);
    toinen = uusi();
    toinen->asetaEnsimmainenPaiva(u"1.6.2026"_s);
    klikkaa(*toinen, u"DisclosureTriangle1"_s);
    toinen->raise();
    QApplication::setActiveWindow(toinen.get());

    rivinMaara(*ikkuna, 0)->setText(u"10"_s);
    rivinYksikko(*ikkuna, 0)->setCurrentIndex(1);
    EXPECT_EQ(paiva(1)->text(), u"12.3.2026"_s);
    EXPECT_EQ(kentta(*toinen, u"paiva1"_s)->text(), u"16.12.2026"_s);
}

TEST_F(PaivastaPaivaan, ASumBeyondTheDatesHeldChangesNothingAndShowsTheHint)
{
    ikkuna->asetaEnsimmainenPaiva(u"1.1.2026"_s);
    klikkaa(*ikkuna, u"DisclosureTriangle1"_s);
    struct Case {
        const char *name;
        QString maara;
        int yksikko;
    };
    const Case cases[] = {
        {"years past 9999", u"8000"_s, 3},
        {"more days than 64 bits hold", u"99999999999999999999"_s, 0},
        {"far back", u"-99999999999999"_s, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The focus leaves the date fields first: leaving one adds the rows as they are.
        rivinMaara(*ikkuna, 0)->setFocus(Qt::MouseFocusReason);
        paiva(1)->setText(u"16.12.2026"_s);
        maara(*ikkuna, 0, c.maara, c.yksikko);
        EXPECT_EQ(paiva(1)->text(), u"16.12.2026"_s);
        EXPECT_TRUE(ohje()->isVisible());
    }
}

TEST_F(PaivastaPaivaan, MenusWhileInFront)
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.enableMenuItems(ikkuna.get());
    EXPECT_EQ(valikot.item(u"ArkistoUusi"_s)->text(), u"Uusi Päivästä päivään -ikkuna"_s);
    EXPECT_FALSE(valikot.item(u"MuotoNaytaruudukko"_s)->isVisible());

    bool pyydetty = false;
    QObject::connect(ikkuna.get(), &PaivastaPaivaanIkkuna::uusiIkkunaPyydetty, [&pyydetty] {
        pyydetty = true;
    });
    EXPECT_TRUE(valikot.dispatch(u"ArkistoUusi"_s, 0, ikkuna.get()));
    EXPECT_TRUE(pyydetty);
    EXPECT_TRUE(valikot.dispatch(u"FileSulje"_s, 0, ikkuna.get()));
    EXPECT_FALSE(ikkuna->isVisible());
}
