#include "windows/merkkipaivat.h"

#include "common/messages.h"
#include "common/printers.h"
#include "common/unanswered.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "ui/littlearrows.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

class MerkkipaivaIkkuna : public ::testing::Test
{
protected:
    void TearDown() override
    {
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
    }

    merkkipaivat *avaa()
    {
        auto *w = new merkkipaivat(app);
        QObject::connect(w, &merkkipaivat::kalenteritPaivitettava, w, [this] {
            ++paivityksia;
        });
        w->show();
        return w;
    }

    static QTreeWidget *lista(merkkipaivat *w)
    {
        return w->findChild<QTreeWidget *>(u"ListBox1"_s);
    }
    static QComboBox *kuukausi(merkkipaivat *w)
    {
        return w->findChild<QComboBox *>(u"PopupMenu1"_s);
    }
    static QLineEdit *paiva(merkkipaivat *w)
    {
        return w->findChild<QLineEdit *>(u"EditField1"_s);
    }
    static QLineEdit *teksti(merkkipaivat *w)
    {
        return w->findChild<QLineEdit *>(u"EditField2"_s);
    }
    static QPushButton *painike(merkkipaivat *w, int i)
    {
        return w->findChild<QPushButton *>(u"PButton%1"_s.arg(i));
    }
    static LittleArrows *nuolet(merkkipaivat *w)
    {
        return w->findChild<LittleArrows *>(u"LittleArrows1"_s);
    }
    // The rows as "MM|DD|text".
    static QStringList rivit(merkkipaivat *w)
    {
        QStringList l;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *r = lista(w)->topLevelItem(i);
            l << r->text(0) + u'|' + r->text(1) + u'|' + r->text(2);
        }
        return l;
    }
    static void lisaa(merkkipaivat *w, int kk, const QString &pv, const QString &t)
    {
        kuukausi(w)->setCurrentIndex(kk - 1);
        paiva(w)->setText(pv);
        teksti(w)->setText(t);
        painike(w, 0)->click();
    }
    static QByteArray tiedosto()
    {
        return platform::textfile::readBytes(platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi())).value_or(QByteArray("<missing>"));
    }

    App app;
    int paivityksia = 0;
};

} // namespace

TEST_F(MerkkipaivaIkkuna, AddingSavesSortedAndTheCalendarsFindTheDay)
{
    merkkipaivat *w = avaa();
    EXPECT_TRUE(rivit(w).isEmpty());
    lisaa(w, 12, u"24"_s, u"B"_s);
    lisaa(w, 1, u"5"_s, u"A"_s);
    EXPECT_EQ(tiedosto(), QByteArray("0105\tA\r1224\tB"));
    EXPECT_EQ(rivit(w), (QStringList {u"12|24|B"_s, u"01|05|A"_s})); // the window keeps its own order
    EXPECT_EQ(paivityksia, 2);
    EXPECT_EQ(app.tapahtumavarasto.lahteet.merkkiPaivat(12, 24), u"1224\tB"_s);
    // The fields keep their contents after an add.
    EXPECT_EQ(paiva(w)->text(), u"5"_s);
    EXPECT_EQ(teksti(w)->text(), u"A"_s);

    delete w;
    merkkipaivat *uusi = avaa();
    EXPECT_EQ(rivit(uusi), (QStringList {u"01|05|A"_s, u"12|24|B"_s}));
    EXPECT_TRUE(lista(uusi)->selectedItems().isEmpty());
    EXPECT_EQ(kuukausi(uusi)->currentIndex(), 0);
}

TEST_F(MerkkipaivaIkkuna, DeletingSavesAndAnEmptyListDeletesTheFile)
{
    app.merkkipaivat.mpSijoitaMerkkiPaivat(u"0105\tA\r0105\tA"_s);
    merkkipaivat *w = avaa();
    painike(w, 1)->click(); // nothing selected: nothing removed, still saved
    EXPECT_EQ(tiedosto(), QByteArray("0105\tA\r0105\tA"));
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    painike(w, 1)->click();
    EXPECT_EQ(tiedosto(), QByteArray("0105\tA"));
    // The fields still hold the deleted entry: an add restores it.
    EXPECT_EQ(teksti(w)->text(), u"A"_s);
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    painike(w, 1)->click();
    EXPECT_FALSE(QFile::exists(platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi())));
    EXPECT_EQ(app.tapahtumavarasto.lahteet.merkkiPaivat(1, 5), QString());
    EXPECT_EQ(paivityksia, 3);
}

// In single selection the list would pick a neighbour of the deleted row, fill the fields with it
// and let a second press delete it too. The list is left without a row instead; the fields keep
// the deleted entry, so that an add restores it.
TEST_F(MerkkipaivaIkkuna, ADeleteLeavesNoRowChosenAndTheFieldsOnTheDeletedEntry)
{
    struct Case {
        const char *name;
        int row;
        QStringList left;
    };
    const Case cases[] = {
        {"first row", 0, {u"02|10|B"_s, u"03|15|C"_s}},
        {"middle row", 1, {u"01|05|A"_s, u"03|15|C"_s}},
        {"last row", 2, {u"01|05|A"_s, u"02|10|B"_s}},
    };
    const QStringList kaikki {u"01|05|A"_s, u"02|10|B"_s, u"03|15|C"_s};
    app.merkkipaivat.mpSijoitaMerkkiPaivat(u"0105\tA\r0210\tB\r0315\tC"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        merkkipaivat *w = avaa();
        ASSERT_EQ(rivit(w), kaikki);
        lista(w)->setCurrentItem(lista(w)->topLevelItem(c.row));
        const QStringList poistettava = kaikki[c.row].split(u'|');
        painike(w, 1)->click();
        EXPECT_EQ(rivit(w), c.left);
        EXPECT_TRUE(lista(w)->selectedItems().isEmpty());
        EXPECT_EQ(lista(w)->currentItem(), nullptr);
        EXPECT_EQ(kuukausi(w)->currentIndex() + 1, poistettava[0].toInt());
        EXPECT_EQ(paiva(w)->text(), poistettava[1]);
        EXPECT_EQ(teksti(w)->text(), poistettava[2]);

        painike(w, 1)->click(); // nothing chosen: nothing more goes
        EXPECT_EQ(rivit(w), c.left);
        painike(w, 0)->click();
        EXPECT_EQ(tiedosto(), QByteArray("0105\tA\r0210\tB\r0315\tC"));
        delete w;
    }
}

// While the window is open another part adds a day and removes one. The user's add and delete
// change only their own records: the outside day stays, the day removed outside stays removed, and
// the records nobody touched keep their bytes and fields.
TEST_F(MerkkipaivaIkkuna, AddAndDeleteChangeOnlyTheirOwnRecords)
{
    const QString polku = platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi());
    ASSERT_TRUE(platform::textfile::writeBytes(polku, QByteArray("0105\tP\xe4iv\xe4\n0106\tLoppiainen\tlis\xc3\xa4\n0201\tPoistettava\n0301\tVanha")));
    ASSERT_TRUE(app.merkkipaivat.mpLueMerkkiPaivaTiedosto());
    merkkipaivat *w = avaa();
    ASSERT_EQ(lista(w)->topLevelItemCount(), 4);

    app.merkkipaivat.mpLisaaMerkkiPaiva(7, 7, u"Muualta"_s);
    ASSERT_TRUE(app.merkkipaivat.mpPoistaMerkkiPaiva(u"0301\tVanha"_s));

    lisaa(w, 12, u"24"_s, u"Joulu"_s);
    EXPECT_EQ(tiedosto(), QByteArray("0105\tP\xe4iv\xe4\r0106\tLoppiainen\tlis\xc3\xa4\r0201\tPoistettava\r0707\tMuualta\r1224\tJoulu"));
    for (const QString &poistettava : {u"02|01|Poistettava"_s, u"03|01|Vanha"_s}) {
        SCOPED_TRACE(poistettava.toStdString());
        lista(w)->setCurrentItem(lista(w)->topLevelItem(int(rivit(w).indexOf(poistettava))));
        painike(w, 1)->click();
        EXPECT_EQ(tiedosto(), QByteArray("0105\tP\xe4iv\xe4\r0106\tLoppiainen\tlis\xc3\xa4\r0707\tMuualta\r1224\tJoulu"));
    }
    EXPECT_EQ(rivit(w), (QStringList {u"01|05|P\uFFFDiv\uFFFD"_s, u"01|06|Loppiainen"_s, u"12|24|Joulu"_s}));
}

TEST_F(MerkkipaivaIkkuna, ASelectedRowFillsTheFields)
{
    app.merkkipaivat.mpSijoitaMerkkiPaivat(u"0305\tMaaliskuu\r0105"_s);
    merkkipaivat *w = avaa();
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    EXPECT_EQ(kuukausi(w)->currentIndex(), 2);
    EXPECT_EQ(paiva(w)->text(), u"05"_s);
    EXPECT_EQ(teksti(w)->text(), u"Maaliskuu"_s);
    Q_EMIT nuolet(w)->Up({});
    EXPECT_EQ(paiva(w)->text(), u"6"_s);
    // A row without text loads with an empty text; its record, untouched, saves as it was.
    lista(w)->setCurrentItem(lista(w)->topLevelItem(1));
    EXPECT_EQ(teksti(w)->text(), QString());
    painike(w, 2)->click();
    EXPECT_EQ(tiedosto(), QByteArray("0105\r0305\tMaaliskuu"));
}

TEST_F(MerkkipaivaIkkuna, TheDayFieldTakesOnlyDaysOfTheMonth)
{
    merkkipaivat *w = avaa();
    kuukausi(w)->setCurrentIndex(1);
    paiva(w)->setFocus();
    QTest::keyClicks(paiva(w), u"29"_s);
    EXPECT_EQ(paiva(w)->text(), u"29"_s);
    paiva(w)->clear();
    QTest::keyClicks(paiva(w), u"30"_s);
    EXPECT_EQ(paiva(w)->text(), u"3"_s);
    QTest::keyClicks(paiva(w), u"a -"_s);
    QTest::keyClick(paiva(w), Qt::Key_Return);
    EXPECT_EQ(paiva(w)->text(), u"3"_s);
    QTest::keyClick(paiva(w), Qt::Key_Backspace);
    EXPECT_EQ(paiva(w)->text(), QString());

    // A selected day is typed over; at the end of the day, the same digit would make 312.
    kuukausi(w)->setCurrentIndex(0);
    paiva(w)->setText(u"31"_s);
    paiva(w)->selectAll();
    QTest::keyClick(paiva(w), Qt::Key_2);
    EXPECT_EQ(paiva(w)->text(), u"2"_s);
    paiva(w)->setText(u"31"_s);
    paiva(w)->end(false);
    QTest::keyClick(paiva(w), Qt::Key_2);
    EXPECT_EQ(paiva(w)->text(), u"31"_s);
    // A digit before the day counts where it goes: 1 before 5 makes 15.
    paiva(w)->setText(u"5"_s);
    paiva(w)->home(false);
    QTest::keyClick(paiva(w), Qt::Key_1);
    EXPECT_EQ(paiva(w)->text(), u"15"_s);
}

TEST_F(MerkkipaivaIkkuna, ArrowsAndTheMonthBoundKeepTheDayInTheMonth)
{
    merkkipaivat *w = avaa();
    struct Case {
        const char *name;
        int month; // pop-up index + 1 before the step
        QString day;
        int step; // +1 up, -1 down, 0 a change of month to `toMonth`
        int toMonth;
        QString result;
    };
    const QList<Case> cases = {
        {"empty and up", 1, {}, +1, 0, u"1"_s},
        {"empty and down", 1, {}, -1, 0, u"1"_s},
        {"1 and down stays", 1, u"1"_s, -1, 0, u"1"_s},
        {"31 in January and up stays", 1, u"31"_s, +1, 0, u"31"_s},
        {"31 to April", 1, u"31"_s, 0, 4, u"30"_s},
        {"31 to February", 1, u"31"_s, 0, 2, u"29"_s},
        {"31 to March stays", 1, u"31"_s, 0, 3, u"31"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kuukausi(w)->setCurrentIndex(c.month - 1);
        paiva(w)->setText(c.day);
        if (c.step > 0) {
            Q_EMIT nuolet(w)->Up({});
        } else if (c.step < 0) {
            Q_EMIT nuolet(w)->Down({});
        } else {
            kuukausi(w)->setCurrentIndex(c.toMonth - 1);
        }
        EXPECT_EQ(paiva(w)->text(), c.result);
    }
}

TEST_F(MerkkipaivaIkkuna, AClickedDayIsSelectedOrPreparedForAdding)
{
    app.merkkipaivat.mpSijoitaMerkkiPaivat(u"0105\tA\r0105\tB"_s);
    merkkipaivat *w = avaa();
    w->haeListaltaEtsittyPaiva(u"5.1.2025"_s);
    ASSERT_NE(lista(w)->currentItem(), nullptr);
    EXPECT_EQ(lista(w)->indexOfTopLevelItem(lista(w)->currentItem()), 0);
    EXPECT_EQ(teksti(w)->text(), u"A"_s);

    w->haeListaltaEtsittyPaiva(u"24.12.2025"_s);
    EXPECT_EQ(kuukausi(w)->currentIndex(), 11);
    EXPECT_EQ(paiva(w)->text(), u"24"_s);
    EXPECT_EQ(teksti(w)->text(), u"A"_s);
    EXPECT_EQ(teksti(w)->selectedText(), u"A"_s);

    for (const QString &ei : {u"5.1"_s, QString(), u"0.1.2025"_s, u"512025"_s}) {
        w->haeListaltaEtsittyPaiva(ei);
        EXPECT_EQ(paiva(w)->text(), u"24"_s) << ei.toStdString();
    }
}

TEST_F(MerkkipaivaIkkuna, ThePlaceOfTheLastClosingIsKeptForTheNextOpening)
{
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 0, 1920, 1200)};
    });
    merkkipaivat *w = avaa();
    w->move(300, 200);
    w->close();
    EXPECT_EQ(app.merkkipaivaikkunanPaikka, (std::array<qint64, 2> {200, 300}));
    delete w;
    merkkipaivat *uusi = avaa();
    EXPECT_EQ(uusi->pos(), QPoint(300, 200));
    // Closed maximised, it keeps the place it comes back to.
    uusi->move(320, 210);
    QCoreApplication::processEvents();
    uusi->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(uusi->isMaximized());
    uusi->close();
    EXPECT_EQ(app.merkkipaivaikkunanPaikka, (std::array<qint64, 2> {210, 320}));
    platform::setScreenAreasSource({});
}

// An entry the file did not take (one that could not be read at the start, or a folder in its place
// since) keeps the close asking: keeping the window keeps the entry, and once the file takes it the
// close writes it and asks nothing. Closing without it is the user's choice.
TEST_F(MerkkipaivaIkkuna, AnEntryTheFileDidNotTakeMakesTheCloseAsk)
{
    const QString polku = platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi());
    struct Case {
        const char *name;
        bool luettuAlussa; // read at the start, the folder put in its place after
        bool palaa; // the folder goes before the second close
    };
    const Case cases[] = {
        {"unread since the start", false, false},
        {"a folder in its place meanwhile, then gone", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App sovellus;
        QStringList viestit;
        platform::dialogs::Button vastaus = platform::dialogs::Button::Action;
        platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
            viestit << m.text;
            return vastaus;
        });
        if (!c.luettuAlussa) {
            ASSERT_TRUE(QDir().mkpath(polku));
        }
        EXPECT_EQ(sovellus.merkkipaivat.mpLueMerkkiPaivaTiedosto(), c.luettuAlussa);
        if (c.luettuAlussa) {
            ASSERT_TRUE(QDir().mkpath(polku));
        }
        auto *w = new merkkipaivat(sovellus);
        w->show();
        lisaa(w, 12, u"24"_s, u"Aatto"_s);

        EXPECT_FALSE(w->close());
        EXPECT_EQ(viestit, QStringList {u"Tekstiä ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(polku) + u"."_s});
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(rivit(w), QStringList {u"12|24|Aatto"_s});

        if (c.palaa) {
            ASSERT_TRUE(QDir().rmdir(polku));
            EXPECT_TRUE(w->close());
            EXPECT_EQ(viestit.size(), 1);
            EXPECT_EQ(tiedosto(), QByteArray("1224\tAatto"));
        } else {
            vastaus = platform::dialogs::Button::Alternate;
            EXPECT_TRUE(w->close());
            EXPECT_EQ(viestit.size(), 2);
            EXPECT_TRUE(QFileInfo(polku).isDir());
            ASSERT_TRUE(QDir().rmdir(polku));
        }
        delete w;
        platform::dialogs::setHandler({});
    }
}

// An entry typed into the fields and not added is asked about once at the close: storing adds it
// as "Lisää tapahtuma" does, not storing drops it, and going back keeps the window and the fields.
// Fields that hold nothing new ask nothing: as a row, an add or a clicked day filled them, an
// entry the list has, a day without a text.
TEST_F(MerkkipaivaIkkuna, AnEntryTypedAndNotAddedIsAskedAboutAtTheClose)
{
    using platform::dialogs::Button;
    const auto kirjoita = [](QLineEdit *kentta, const QString &teksti) {
        kentta->setFocus();
        kentta->selectAll();
        QTest::keyClicks(kentta, teksti);
    };
    struct Case {
        const char *name;
        std::function<void(merkkipaivat *)> kirjoitetaan;
        Button vastaus;
        bool kysytaan;
        QByteArray tallessa; // the file after the close ("<missing>" for none)
    };
    const QByteArray alussa("0105\tA");
    const Case cases[] = {
        {"a new day, stored",
            [&](merkkipaivat *w) {
                kirjoita(paiva(w), u"24"_s);
                kirjoita(teksti(w), u"Aatto"_s);
            },
            Button::Action,
            true,
            "0105\tA\r0124\tAatto"},
        {"a new day, not stored",
            [&](merkkipaivat *w) {
                kirjoita(teksti(w), u"Aatto"_s);
            },
            Button::Alternate,
            true,
            alussa},
        {"a chosen row's text changed, stored beside it",
            [&](merkkipaivat *w) {
                lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
                kirjoita(teksti(w), u"B"_s);
            },
            Button::Action,
            true,
            "0105\tA\r0105\tB"},
        {"a chosen row's text changed as another program adds a day",
            [&](merkkipaivat *w) {
                lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
                kirjoita(teksti(w), u"B"_s);
                ASSERT_TRUE(platform::textfile::writeBytes(platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()), "0105\tA\r0707\tMuualta"));
                ASSERT_TRUE(app.merkkipaivat.otaTiedostonMuutokset());
                ASSERT_EQ(rivit(w), (QStringList {u"01|05|A"_s, u"07|07|Muualta"_s}));
            },
            Button::Action,
            true,
            "0105\tA\r0105\tB\r0707\tMuualta"},
        {"a chosen row's day stepped",
            [&](merkkipaivat *w) {
                lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
                Q_EMIT nuolet(w)->Up({});
            },
            Button::Action,
            true,
            "0105\tA\r0106\tA"},
        {"nothing typed", [](merkkipaivat *) {}, Button::Action, false, alussa},
        {"a chosen row", [&](merkkipaivat *w) { lista(w)->setCurrentItem(lista(w)->topLevelItem(0)); }, Button::Action, false, alussa},
        {"a clicked day prepared", [&](merkkipaivat *w) { w->haeListaltaEtsittyPaiva(u"24.12.2025"_s); }, Button::Action, false, alussa},
        {"typed back to the row it came from",
            [&](merkkipaivat *w) {
                lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
                kirjoita(paiva(w), u"5"_s);
                kirjoita(teksti(w), u"A"_s);
            },
            Button::Action,
            false,
            alussa},
        {"a day without a text",
            [&](merkkipaivat *w) {
                kirjoita(paiva(w), u"24"_s);
            },
            Button::Action,
            false,
            alussa},
        {"typed and added",
            [&](merkkipaivat *w) {
                kirjoita(teksti(w), u"Aatto"_s);
                painike(w, 0)->click();
            },
            Button::Action,
            false,
            "0100\tAatto\r0105\tA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()));
        app.merkkipaivat.mpTyhjennaMerkkiPaivaLista();
        app.merkkipaivat.mpLisaaMerkkiPaiva(1, 5, u"A"_s);
        ASSERT_TRUE(app.merkkipaivat.mpTallennaMerkkiPaivat());
        QStringList viestit;
        Button vastaus = Button::Cancel;
        platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
            viestit << m.text + u" | "_s + m.actionCaption + u", "_s + m.alternateCaption + u", "_s + m.cancelCaption;
            return vastaus;
        });
        merkkipaivat *w = avaa();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        c.kirjoitetaan(w);
        const QString kentat = paiva(w)->text() + u'|' + teksti(w)->text();
        const QByteArray ennen = tiedosto();
        if (c.kysytaan) {
            // Going back keeps the window with what was typed.
            EXPECT_FALSE(w->close());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(paiva(w)->text() + u'|' + teksti(w)->text(), kentat);
            EXPECT_EQ(tiedosto(), ennen);
        }
        vastaus = c.vastaus;
        EXPECT_TRUE(w->close());
        EXPECT_EQ(tiedosto(), c.tallessa);
        const QString kysymys = u"Ikkunassa on tallentamaton merkkipäivä. Haluatko tallentaa sen ennen ikkunan sulkemista? | Tallenna, Älä tallenna, Kumoa"_s;
        const QStringList kysytty = c.kysytaan ? QStringList {kysymys, kysymys} : QStringList();
        EXPECT_EQ(viestit, kysytty) << viestit.join(u'\n').toStdString();
        platform::dialogs::setHandler({});
        delete w;
    }
}

// What is typed into the fields after an add, which leaves them holding the added entry, is an
// entry of its own: every ending stores it beside the added one, as "Lisää tapahtuma" would. Where
// nobody can answer it is added without a question, once, told in a notice for the next start that
// names the window and the entry, and the close after asks nothing.
TEST_F(MerkkipaivaIkkuna, WhatIsTypedAfterAnAddIsStoredAtEveryEnding)
{
    enum class Loppu { Sulkupainike, CtrlW, Vastaamatta };
    const std::pair<const char *, Loppu> loput[] = {
        {"the close button", Loppu::Sulkupainike}, {"Ctrl+W", Loppu::CtrlW}, {"nobody answers", Loppu::Vastaamatta}};
    for (const auto &[nimi, loppu] : loput) {
        SCOPED_TRACE(nimi);
        QFile::remove(platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()));
        app.merkkipaivat.mpTyhjennaMerkkiPaivaLista();
        testing_support::Messages viestit;
        const QPointer<merkkipaivat> w(avaa());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        paiva(w)->setFocus();
        QTest::keyClicks(paiva(w), u"5"_s);
        teksti(w)->setFocus();
        QTest::keyClicks(teksti(w), u"Loppiaisaatto"_s);
        painike(w, 0)->click();
        ASSERT_EQ(tiedosto(), QByteArray("0105\tLoppiaisaatto"));
        // Still in the text field: the words count as they are typed.
        teksti(w)->setFocus();
        teksti(w)->selectAll();
        QTest::keyClicks(teksti(w), u"Loppiainen"_s);
        switch (loppu) {
        case Loppu::Sulkupainike:
            EXPECT_TRUE(w->close());
            break;
        case Loppu::CtrlW:
            EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileSulje"_s, 0, w));
            break;
        case Loppu::Vastaamatta:
            testing_support::endUnanswered(w, 2);
            break;
        }
        EXPECT_EQ(tiedosto(), QByteArray("0105\tLoppiainen\r0105\tLoppiaisaatto"));
        if (loppu == Loppu::Vastaamatta) {
            EXPECT_EQ(viestit.texts,
                QStringList {u"Ikkunan ”Toistuvat merkkipäivät” kenttiin kirjoitettu merkkipäivä ”5.1. Loppiainen” tallennettiin ohjelman sulkeutuessa."_s});
        } else {
            EXPECT_EQ(viestit.texts.size(), 1) << viestit.texts.join(u'\n').toStdString();
        }
        EXPECT_TRUE(w.isNull() || !w->isVisible());
        delete w.data();
    }
}
