#include "notes/todowindow.h"

#include "common/activation.h"
#include "common/appearance.h"
#include "common/cellroles.h"
#include "common/displaywatch.h"
#include "common/emojipaper.h"
#include "common/fifo.h"
#include "common/pdftext.h"
#include "common/printers.h"
#include "common/screenarea.h"
#include "common/tekstiensovitus.h"
#include "common/testclock.h"
#include "common/textarrivals.h"
#include "common/wait.h"
#include "common/testhome.h"
#include "notes/calendar.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/launch.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "platform/regularfile.h"
#include "platform/sound.h"
#include "platform/style.h"
#include "platform/textfile.h"
#include "platform/textpanels.h"
#include "state/app.h"
#include "state/tehtavalista.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/smartsplitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPageLayout>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

using namespace Qt::StringLiterals;
using platform::Date;

namespace
{

ToDoItem tehtava(const QString &nimi, qint64 id, std::optional<Date> deadline = std::nullopt)
{
    ToDoItem t;
    t.Nimi = nimi;
    t.idnumero = id;
    t.deadline = deadline;
    return t;
}

struct Tehtavaikkuna : ::testing::Test {
    Tehtavaikkuna()
        : kello(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)))
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return vastaus;
        });
        platform::sound::setBeepHandler([] {});
    }
    ~Tehtavaikkuna() override
    {
        delete ikkuna.data();
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
        QFile::remove(tehtavalista::tallennusPolku());
    }
    void kirjoita(const QList<ToDoItem> &tehtavat)
    {
        ASSERT_TRUE(tehtavalista::kirjoita(tehtavalista::tallennusPolku(), tehtavat).onnistui);
    }
    ToDoWindow *avaa()
    {
        ikkuna = new ToDoWindow(app);
        ikkuna->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ikkuna));
        return ikkuna;
    }
    template<typename T>
    T *ohjain(const QString &nimi)
    {
        T *w = ikkuna->findChild<T *>(nimi);
        EXPECT_NE(w, nullptr) << nimi.toStdString();
        return w;
    }
    QTreeWidget *taulukko()
    {
        return ohjain<QTreeWidget>(u"TehtavaLista"_s);
    }
    QStringList nimet()
    {
        QStringList tulos;
        for (int r = 0; r < taulukko()->topLevelItemCount(); ++r) {
            tulos << taulukko()->topLevelItem(r)->text(1);
        }
        return tulos;
    }
    QTreeWidgetItem *rivi(const QString &nimi)
    {
        const auto osumat = taulukko()->findItems(nimi, Qt::MatchExactly, 1);
        return osumat.isEmpty() ? nullptr : osumat.first();
    }
    void valitse(const QString &nimi)
    {
        QTreeWidgetItem *r = rivi(nimi);
        ASSERT_NE(r, nullptr);
        taulukko()->setCurrentItem(r);
    }
    void kirjoitaKenttaan(const QString &kentta, const QString &teksti)
    {
        auto *k = ohjain<QLineEdit>(kentta);
        k->setFocus();
        k->selectAll();
        // A letter beyond ASCII as its key gives it, which QTest::keyClicks cannot.
        for (const QChar merkki : teksti) {
            if (merkki.unicode() < 0x80) {
                QTest::keyClick(k, merkki.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, k, Qt::Key(merkki.toUpper().unicode()), QString(merkki), {});
            }
        }
    }
    // Both date fields show the day and the first task has it as its deadline and daily-events day.
    void molemmatPaivat(const QString &paivays, const Date &deadline)
    {
        EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta5"_s)->text(), paivays);
        EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta8"_s)->text(), paivays);
        EXPECT_EQ(ikkuna->tehtavat().at(0).deadline, deadline);
        ASSERT_TRUE(ikkuna->tehtavat().at(0).paivittaistapahtumiin);
        EXPECT_EQ(ikkuna->tehtavat().at(0).paivittaistapahtumiin->shortDate(), paivays);
    }
    // Another to-do window adds a task of the name and saves; the first window is `ikkuna` again.
    void toinenIkkunaLisaa(const QString &nimi)
    {
        ToDoWindow *ensimmainen = ikkuna;
        avaa();
        kirjoitaKenttaan(u"tehtavakentta1"_s, nimi);
        ohjain<QToolButton>(u"BtnAddItem"_s)->click();
        EXPECT_TRUE(ikkuna->tallennaTiedosto());
        delete ikkuna.data();
        ikkuna = ensimmainen;
    }
    // Another to-do window deletes the task of the name and saves; the first window is `ikkuna` again.
    void toinenIkkunaPoistaa(const QString &nimi)
    {
        ToDoWindow *ensimmainen = ikkuna;
        avaa();
        valitse(nimi);
        ohjain<QToolButton>(u"BtnRemoveItem"_s)->click();
        EXPECT_TRUE(ikkuna->tallennaTiedosto());
        delete ikkuna.data();
        ikkuna = ensimmainen;
    }
    // Task A renamed B in the window, and a folder in the file's place, which the file cannot
    // replace: the window holds a change it cannot write. Gives the file's path.
    QString muutosJotaEiVoiKirjoittaa()
    {
        kirjoita({tehtava(u"A"_s, 0)});
        avaa();
        valitse(u"A"_s);
        kirjoitaKenttaan(u"tehtavakentta1"_s, u"B"_s);
        const QString polku = tehtavalista::tallennusPolku();
        EXPECT_TRUE(QFile::remove(polku));
        EXPECT_TRUE(QDir().mkpath(polku));
        return polku;
    }

    TestClock kello;
    App app;
    QPointer<ToDoWindow> ikkuna;
    QStringList viestit;
    platform::dialogs::Button vastaus = platform::dialogs::Button::Action;
};

QColor vari(QTreeWidgetItem *r)
{
    return r->foreground(1).color();
}

// The middle of a day cell of the picker at its design size (15-pixel cells).
QPoint paivasolu(int i)
{
    return {(i % 7) * 15 + 7, (i / 7 + 2) * 15 + 7};
}

// A contextual click at `kohta` of the picker, choosing entry `valinta` of the menu it opens.
void valitsePoimijanValikosta(Calendar *kalenteri, QPoint kohta, int valinta)
{
    QTimer::singleShot(0, [valinta] {
        auto *valikko = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(valikko, nullptr);
        ASSERT_EQ(valikko->actions().size(), 4);
        valikko->setActiveAction(valikko->actions().at(valinta));
        QTest::keyClick(valikko, Qt::Key_Return);
    });
    QTest::mousePress(kalenteri, Qt::RightButton, {}, kohta);
    QContextMenuEvent konteksti(QContextMenuEvent::Mouse, kohta, kalenteri->mapToGlobal(kohta));
    QApplication::sendEvent(kalenteri, &konteksti);
    QTest::mouseRelease(kalenteri, Qt::RightButton, {}, kohta);
}

} // namespace

TEST_F(Tehtavaikkuna, EditsThroughTheControlsReachTheFileAndTheCalendars)
{
    ToDoItem kalenterissa = tehtava(u"Kalenterissa"_s, 0, Date(2024, 3, 20, 10, 0, 0));
    kalenterissa.paivittaistapahtumiin = Date(2024, 3, 6, 12, 0, 0);
    kirjoita({kalenterissa, tehtava(u"Vapaa"_s, 1), tehtava(u"Kiire"_s, 2, Date(2024, 3, 5, 18, 0, 0))});
    QSignalSpy paivitykset(avaa(), &ToDoWindow::kalenteritPaivitettava);
    EXPECT_EQ(nimet().size(), 3);
    EXPECT_EQ(app.tehtavatPaivalle(Date(2024, 3, 6)), QStringList {u"Kalenterissa"_s});

    // Rename through the name field.
    valitse(u"Kalenterissa"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Kokous"_s);
    EXPECT_EQ(rivi(u"Kokous"_s)->text(0), u"0"_s);
    EXPECT_TRUE(ikkuna->isWindowModified());

    // A deadline just after midnight: the hour 0 counts beside a minute.
    kirjoitaKenttaan(u"tehtavakentta5"_s, u"7.3.2024"_s);
    kirjoitaKenttaan(u"klokentta0"_s, u"0"_s);
    kirjoitaKenttaan(u"klokentta1"_s, u"30"_s);
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    EXPECT_EQ(ikkuna->tehtavat().at(0).deadline, Date(2024, 3, 7, 0, 30, 0));

    // Sorting by Deadline: colours follow their own rows.
    taulukko()->header()->sectionClicked(9);
    EXPECT_EQ(nimet(), (QStringList {u"Vapaa"_s, u"Kiire"_s, u"Kokous"_s}));
    EXPECT_EQ(vari(rivi(u"Kiire"_s)), QColor(163, 0, 0));
    EXPECT_EQ(vari(rivi(u"Vapaa"_s)), QColor(75, 145, 106));
    taulukko()->header()->sectionClicked(9);
    EXPECT_EQ(nimet(), (QStringList {u"Kokous"_s, u"Kiire"_s, u"Vapaa"_s}));
    EXPECT_EQ(vari(rivi(u"Kiire"_s)), QColor(163, 0, 0));
    EXPECT_EQ(vari(rivi(u"Vapaa"_s)), QColor(75, 145, 106));

    // Ticking done hands the window's own (renamed, unsaved) tasks to the calendars.
    const int ennen = paivitykset.size();
    rivi(u"Kokous"_s)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(paivitykset.size(), ennen + 1);
    EXPECT_EQ(app.tehtavatPaivalle(Date(2024, 3, 6)), QStringList());
    EXPECT_EQ(rivi(u"Kokous"_s), nullptr);
    EXPECT_TRUE(ikkuna->tehtavat().at(0).Valmis);
    EXPECT_EQ(vari(rivi(u"Kiire"_s)), QColor(163, 0, 0));

    // "+" stores the fields as a new task, "-" removes the selected one. The fields still show
    // the task ticked away; "∅" empties them.
    ohjain<QToolButton>(u"BtnTyhjennaKentat"_s)->click();
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Uusi"_s);
    ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    ASSERT_EQ(ikkuna->tehtavat().size(), 4);
    EXPECT_EQ(ikkuna->tehtavat().last().idnumero, 3);
    EXPECT_EQ(ikkuna->tehtavat().last().luontiaika, Date(2024, 3, 5, 12, 0, 0));
    EXPECT_EQ(vari(rivi(u"Uusi"_s)), QColor(75, 145, 106));
    valitse(u"Vapaa"_s);
    ohjain<QToolButton>(u"BtnRemoveItem"_s)->click();
    EXPECT_EQ(rivi(u"Vapaa"_s), nullptr);
    EXPECT_EQ(vari(rivi(u"Kiire"_s)), QColor(163, 0, 0));

    ikkuna->close();
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
    ASSERT_TRUE(luku.onnistui());
    QStringList tallennetut;
    for (const ToDoItem &t : luku.tehtavat) {
        tallennetut << t.Nimi + (t.Valmis ? u" (valmis)"_s : QString());
    }
    EXPECT_EQ(tallennetut, (QStringList {u"Kokous (valmis)"_s, u"Kiire"_s, u"Uusi"_s}));
}

// What a task's description or name takes besides typing reaches the file as typing does: a
// text dropped from another program while the focus is elsewhere, a middle-click paste, a command
// of the menu or of the spelling panel, a spelling suggestion, an undo; at the window's close and
// where nobody answers (a signal, the display gone).
TEST_F(Tehtavaikkuna, EveryWayATextComesIntoATaskIsSaved)
{
    const auto tehtavaan = [this](bool nimena) {
        return [this, nimena](const QString &pidetty) -> platform::Window * {
            ToDoItem t = tehtava(nimena ? pidetty : u"Tehtava"_s, 0);
            t.Sisalto = nimena ? u"kuvaus"_s : pidetty;
            kirjoita({t});
            delete ikkuna.data();
            avaa();
            ikkuna->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(ikkuna));
            valitse(t.Nimi);
            return ikkuna;
        };
    };
    const auto tallessa = [] {
        std::string tulos;
        for (const ToDoItem &t : tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat) {
            tulos += QString(t.Nimi + u'|' + t.Sisalto + u';').toStdString();
        }
        return tulos;
    };
    testing_support::expectArrivalsStored({
        {"the description",
            tehtavaan(false),
            u"tehtavakentta7"_s,
            u"tehtavakentta1"_s,
            tallessa,
            [](const QString &naytetty) {
                return "Tehtava|" + naytetty.toStdString() + ";";
            }},
        {"the name",
            tehtavaan(true),
            u"tehtavakentta1"_s,
            u"tehtavakentta7"_s,
            tallessa,
            [](const QString &naytetty) {
                return naytetty.toStdString() + "|kuvaus;";
            }},
    });
}

// The description has the find bar of the text areas.
TEST_F(Tehtavaikkuna, TheDescriptionFindsInItsText)
{
    avaa();
    auto *kuvaus = ikkuna->findChild<QTextEdit *>(u"tehtavakentta7"_s);
    ASSERT_NE(kuvaus, nullptr);
    kuvaus->setPlainText(u"omena ja päärynä, Omena"_s);
    platform::FindBar *haku = platform::textpanels::findBar(kuvaus);
    ASSERT_NE(haku, nullptr);
    kuvaus->setFocus();
    QTest::keyClick(kuvaus, Qt::Key_F3);
    auto *kentta = haku->findChild<QLineEdit *>();
    ASSERT_NE(kentta, nullptr);
    kentta->setText(u"omena"_s);
    EXPECT_EQ(haku->hitCount(), 2);
    ASSERT_TRUE(haku->findNext());
    ASSERT_TRUE(haku->findNext());
    EXPECT_EQ(kuvaus->textCursor().selectedText(), u"Omena"_s);
}

// The description's find bar is reached from the menu too: Muokkaa › Etsi › Etsi… opens it,
// "Etsi seuraava" goes to the next hit.
TEST_F(Tehtavaikkuna, TheDescriptionsFindBarOpensFromTheEditMenu)
{
    avaa();
    auto *kuvaus = ikkuna->findChild<QTextEdit *>(u"tehtavakentta7"_s);
    ASSERT_NE(kuvaus, nullptr);
    kuvaus->setPlainText(u"omena ja päärynä, Omena"_s);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.enableMenuItems(ikkuna);
    for (const QString &nimi : {u"EditFind"_s, u"FindFind"_s, u"FindFindAgain"_s}) {
        SCOPED_TRACE(nimi.toStdString());
        EXPECT_TRUE(valikot.item(nimi)->isVisible());
        EXPECT_TRUE(valikot.item(nimi)->isEnabled());
    }
    platform::FindBar *haku = platform::textpanels::findBar(kuvaus);
    ASSERT_NE(haku, nullptr);
    EXPECT_TRUE(valikot.dispatch(u"FindFind"_s, 0, ikkuna));
    EXPECT_TRUE(haku->isVisibleTo(ikkuna));
    auto *kentta = haku->findChild<QLineEdit *>();
    ASSERT_NE(kentta, nullptr);
    kentta->setText(u"omena"_s);
    EXPECT_TRUE(valikot.dispatch(u"FindFindAgain"_s, 0, ikkuna));
    EXPECT_TRUE(valikot.dispatch(u"FindFindAgain"_s, 0, ikkuna));
    EXPECT_EQ(kuvaus->textCursor().selectedText(), u"Omena"_s);
}

// Every caption in view shows its whole text in this system's font.
TEST_F(Tehtavaikkuna, CaptionsAreNotCut)
{
    avaa();
    for (const QLabel *otsikko : ikkuna->findChildren<QLabel *>()) {
        if (!otsikko->isVisible() || otsikko->text().isEmpty() || otsikko->geometry().bottom() < 0) {
            continue;
        }
        SCOPED_TRACE(otsikko->objectName().toStdString());
        EXPECT_GE(otsikko->width(), otsikko->fontMetrics().horizontalAdvance(otsikko->text()));
    }
}

// Every caption in view shows its whole text at every width the window takes, from the least
// that the shown groups allow to wider than its design: its box holds the text, which stays
// within the window and under no other control. (The task name's caption took its field's
// stretch and was gone below 746 pixels.)
TEST_F(Tehtavaikkuna, CaptionsShowWholeAtEveryWidthTheWindowTakes)
{
    // Where a control shows in the content area: a caption its text alone.
    const auto alue = [](const QWidget *w) {
        const auto *otsikko = qobject_cast<const QLabel *>(w);
        if (!otsikko) {
            return w->geometry();
        }
        const QSize koko(otsikko->fontMetrics().horizontalAdvance(otsikko->text()), otsikko->fontMetrics().height());
        return QStyle::alignedRect(Qt::LeftToRight, otsikko->alignment(), koko, otsikko->geometry());
    };
    struct Ryhmat {
        const char *nimi;
        bool asiakas, kategoria;
        int vahimmaisleveys;
    };
    const Ryhmat ryhmat[] = {
        {"both groups", true, true, 716},
        {"the customer alone", true, false, 545},
        {"the category alone", false, true, 545},
        {"neither group", false, false, 500},
    };
    for (const Ryhmat &r : ryhmat) {
        SCOPED_TRACE(r.nimi);
        app.naytaTehtavaListanKohteet = {r.asiakas, r.kategoria, true, true};
        avaa();
        for (const int leveys : {500, 545, 600, 716, 730, 746, 760, 800, 1000}) {
            SCOPED_TRACE(leveys);
            ikkuna->resize(leveys, ikkuna->height());
            QCoreApplication::processEvents();
            const QWidget *sisalto = ikkuna->content();
            ASSERT_EQ(sisalto->width(), std::max(leveys, r.vahimmaisleveys));
            QList<const QWidget *> nakyvat;
            for (const QWidget *w : sisalto->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const auto *otsikko = qobject_cast<const QLabel *>(w);
                if (w->isVisibleTo(ikkuna) && w->geometry().bottom() >= 0 && (!otsikko || !otsikko->text().isEmpty())) {
                    nakyvat << w;
                }
            }
            for (const QWidget *w : std::as_const(nakyvat)) {
                const auto *otsikko = qobject_cast<const QLabel *>(w);
                if (!otsikko) {
                    continue;
                }
                SCOPED_TRACE(otsikko->objectName().toStdString());
                const QRect teksti = alue(otsikko);
                EXPECT_TRUE(otsikko->geometry().contains(teksti)) << "the caption's box holds its text";
                EXPECT_TRUE(sisalto->rect().contains(teksti)) << "within the window";
                for (const QWidget *muu : std::as_const(nakyvat)) {
                    EXPECT_TRUE(muu == otsikko || !alue(muu).intersects(teksti)) << "under " << muu->objectName().toStdString();
                }
            }
        }
        delete ikkuna.data();
    }
}

// A window first shown has no control with the keyboard: neither a field nor the table.
TEST_F(Tehtavaikkuna, NoControlHasTheFocusWhenTheWindowIsFirstShown)
{
    avaa();
    ikkuna->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
    QCoreApplication::processEvents();
    const QWidget *fokus = QApplication::focusWidget();
    EXPECT_TRUE(fokus == nullptr || fokus == ikkuna) << fokus->objectName().toStdString();
    // Tab then starts at the table.
    QTest::keyClick(ikkuna, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), taulukko());
}

// Nor does one take it later while the user has chosen none: when the window is active again,
// after the buttons above the table, or after the list is read again.
TEST_F(Tehtavaikkuna, NoControlTakesTheFocusLaterWhileTheUserChoseNone)
{
    kirjoita({tehtava(u"A"_s, 0)});
    avaa();
    ikkuna->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
    struct Vaihe {
        const char *nimi;
        std::function<void()> tee;
    };
    const Vaihe vaiheet[] = {
        {"active again", [this] { ASSERT_TRUE(testing_support::activateAgain(ikkuna)); }},
        {"the done toggle", [this] { ohjain<QToolButton>(u"BtnEiValmiita"_s)->click(); }},
        {"clear", [this] { ohjain<QToolButton>(u"BtnTyhjennaKentat"_s)->click(); }},
        {"revert", [this] { ikkuna->palaaTallennettuun(); }},
        {"the groups switched", [this] {
             app.naytaTehtavaListanKohteet = {false, false, true, true};
             ikkuna->piilotaKentat();
         }},
        {"active again at the end", [this] { ASSERT_TRUE(testing_support::activateAgain(ikkuna)); }},
    };
    for (const Vaihe &v : vaiheet) {
        SCOPED_TRACE(v.nimi);
        v.tee();
        QCoreApplication::processEvents();
        const QWidget *fokus = QApplication::focusWidget();
        EXPECT_TRUE(fokus == nullptr || fokus == ikkuna) << fokus->objectName().toStdString();
    }
}

// The captions above the row of fields, the hour and minute ones right-aligned, read on one line.
TEST_F(Tehtavaikkuna, TheCaptionsOfTheRowOfFieldsStandOnOneLine)
{
    avaa();
    const auto *tehtava = ohjain<QLabel>(u"otsikkoteksti1"_s);
    for (const int i : {2, 3, 5, 8, 9}) {
        const auto *otsikko = ohjain<QLabel>(u"otsikkoteksti%1"_s.arg(i));
        SCOPED_TRACE(otsikko->objectName().toStdString());
        EXPECT_EQ(otsikko->geometry().top(), tehtava->geometry().top());
        EXPECT_EQ(otsikko->height(), tehtava->height());
        EXPECT_EQ(otsikko->alignment() & Qt::AlignVertical_Mask, tehtava->alignment() & Qt::AlignVertical_Mask);
    }
    for (const int i : {8, 9}) {
        EXPECT_TRUE(ohjain<QLabel>(u"otsikkoteksti%1"_s.arg(i))->alignment() & Qt::AlignRight);
    }
}

// Assistive technology names each field by the caption above or beside it, and reads the month
// picker.
TEST_F(Tehtavaikkuna, AssistiveTechnologyNamesEachFieldByItsCaption)
{
    avaa();
    const struct {
        const char16_t *kentta;
        QString nimi;
    } kentat[] = {
        {u"tehtavakentta1", u"Tehtävä"_s},
        {u"tehtavakentta2", u"Asiakas"_s},
        {u"tehtavakentta3", u"Kategoria"_s},
        {u"tehtavakentta5", u"Deadline: päivä"_s},
        {u"tehtavakentta8", u"Näytä päivittäistapahtumissa: pv"_s},
        {u"tehtavakentta7", u"Kuvaus"_s},
        {u"klokentta0", u"[tunti]"_s},
        {u"klokentta1", u"[min]"_s},
    };
    for (const auto &k : kentat) {
        SCOPED_TRACE(QString::fromUtf16(k.kentta).toStdString());
        QWidget *kentta = ikkuna->findChild<QWidget *>(QString::fromUtf16(k.kentta));
        ASSERT_TRUE(kentta);
        QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(kentta);
        ASSERT_TRUE(liittyma);
        EXPECT_EQ(liittyma->role(), QAccessible::EditableText);
        EXPECT_EQ(liittyma->text(QAccessible::Name), k.nimi);
    }
    // The painted month picker by its month and the chosen day.
    auto *kalenteri = ikkuna->findChild<Calendar *>(u"Canvas1"_s);
    ASSERT_TRUE(kalenteri);
    kalenteri->ChoosenDate = platform::Date(2024, 4, 14);
    QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(kalenteri);
    ASSERT_TRUE(liittyma);
    EXPECT_EQ(liittyma->text(QAccessible::Name), u"Huhtikuu 2024"_s);
    EXPECT_EQ(liittyma->text(QAccessible::Description), u"Sunnuntaina, 14. huhtikuuta 2024"_s);
}

// Two to-do windows on one file. The second adds a task, renames one and deletes one, and saves;
// the first, with its older copy, changes the deleted task, deletes another, adds one of its own
// and closes. The file keeps both windows' work: nothing the first did not change is written
// back over the second's.
TEST_F(Tehtavaikkuna, ASaveKeepsWhatAnotherWindowSavedMeanwhile)
{
    kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1), tehtava(u"C"_s, 2), tehtava(u"D"_s, 3)});
    ToDoWindow *ensimmainen = avaa();
    ToDoWindow *toinen = avaa();
    ASSERT_EQ(nimet(), (QStringList {u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    taulukko()->clearSelection();
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Toisesta"_s);
    ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    valitse(u"C"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"C2"_s);
    valitse(u"D"_s);
    ohjain<QToolButton>(u"BtnRemoveItem"_s)->click();
    ASSERT_TRUE(toinen->tallennaTiedosto());
    delete toinen;

    ikkuna = ensimmainen;
    valitse(u"D"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"D1"_s);
    valitse(u"B"_s);
    ohjain<QToolButton>(u"BtnRemoveItem"_s)->click();
    taulukko()->clearSelection();
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Ensimmaisesta"_s);
    ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    valitse(u"D1"_s);
    ASSERT_TRUE(ikkuna->tallennaTiedosto());
    QStringList naytetyt = nimet();
    naytetyt.sort();
    EXPECT_EQ(naytetyt, (QStringList {u"A"_s, u"C2"_s, u"D1"_s, u"Ensimmaisesta"_s, u"Toisesta"_s})) << "the table shows the file";
    ASSERT_NE(taulukko()->currentItem(), nullptr);
    EXPECT_EQ(taulukko()->currentItem()->text(1), u"D1"_s);
    ikkuna->close();

    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
    ASSERT_TRUE(luku.onnistui());
    QStringList tallennetut;
    for (const ToDoItem &t : luku.tehtavat) {
        tallennetut << t.Nimi + u':' + QString::number(t.idnumero);
    }
    EXPECT_EQ(tallennetut, (QStringList {u"A:0"_s, u"C2:2"_s, u"Toisesta:4"_s, u"D1:3"_s, u"Ensimmaisesta:5"_s}));
}

// Two to-do windows on one file change one task, each in its own fields (or in one text), the
// second saving first. The first window's save keeps the second's change in every field the first
// left as it read it, and both windows' lines of the description, told once; the calendars show
// the task as saved.
TEST_F(Tehtavaikkuna, OneTaskChangedInTwoWindowsKeepsTheChangesOfBoth)
{
    enum class Kentta { Ei, Nimi, Asiakas, Kuvaus, Valmis };
    struct Muutos {
        Kentta kentta;
        QString teksti;
    };
    struct Case {
        const char *name;
        Muutos toisen, ensimmaisen;
        ToDoItem tallessa;
    };
    const auto odotettu = [](const QString &nimi, const QString &asiakas, const QString &sisalto, bool valmis) {
        ToDoItem t = tehtava(nimi, 0);
        t.asiakas = asiakas;
        t.Sisalto = sisalto;
        t.Valmis = valmis;
        return t;
    };
    const Case cases[] = {
        {"renamed in one, its description in the other",
            {Kentta::Nimi, u"A uusi"_s},
            {Kentta::Kuvaus, u"\nEnsimmäisestä"_s},
            odotettu(u"A uusi"_s, u"Asiakas"_s, u"Kuvaus\nEnsimmäisestä"_s, false)},
        {"its description in one, renamed in the other",
            {Kentta::Kuvaus, u"\nToisesta"_s},
            {Kentta::Nimi, u"A uusi"_s},
            odotettu(u"A uusi"_s, u"Asiakas"_s, u"Kuvaus\nToisesta"_s, false)},
        {"a line added to its description in each",
            {Kentta::Kuvaus, u"\nToisesta"_s},
            {Kentta::Kuvaus, u"\nEnsimmäisestä"_s},
            odotettu(u"A"_s, u"Asiakas"_s, u"Kuvaus\nToisesta\nEnsimmäisestä"_s, false)},
        {"its customer in one, renamed in the other",
            {Kentta::Asiakas, u"Toinen asiakas"_s},
            {Kentta::Nimi, u"A uusi"_s},
            odotettu(u"A uusi"_s, u"Toinen asiakas"_s, u"Kuvaus"_s, false)},
        {"renamed in one, nothing in the other",
            {Kentta::Nimi, u"A uusi"_s},
            {Kentta::Ei, {}},
            odotettu(u"A uusi"_s, u"Asiakas"_s, u"Kuvaus"_s, false)},
        {"ticked done in one, its description in the other",
            {Kentta::Valmis, {}},
            {Kentta::Kuvaus, u"\nEnsimmäisestä"_s},
            odotettu(u"A"_s, u"Asiakas"_s, u"Kuvaus\nEnsimmäisestä"_s, true)},
    };
    const auto muuta = [this](const Muutos &m) {
        if (m.kentta == Kentta::Ei) {
            return;
        }
        ikkuna->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
        valitse(u"A"_s);
        switch (m.kentta) {
        case Kentta::Nimi:
            kirjoitaKenttaan(u"tehtavakentta1"_s, m.teksti);
            break;
        case Kentta::Asiakas:
            kirjoitaKenttaan(u"tehtavakentta2"_s, m.teksti);
            break;
        case Kentta::Kuvaus: {
            auto *kuvaus = ohjain<QTextEdit>(u"tehtavakentta7"_s);
            kuvaus->setFocus();
            kuvaus->moveCursor(QTextCursor::End);
            for (const QChar c : m.teksti) {
                QTest::sendKeyEvent(QTest::Click, kuvaus, c == u'\n' ? Qt::Key_Return : Qt::Key_unknown, c == u'\n' ? QString() : QString(c), Qt::NoModifier);
            }
            break;
        }
        case Kentta::Valmis:
            rivi(u"A"_s)->setCheckState(0, Qt::Checked);
            break;
        case Kentta::Ei:
            break;
        }
        taulukko()->clearSelection();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ToDoItem a = tehtava(u"A"_s, 0);
        a.asiakas = u"Asiakas"_s;
        a.Sisalto = u"Kuvaus"_s;
        a.paivittaistapahtumiin = Date(2024, 3, 6);
        kirjoita({a, tehtava(u"B"_s, 1)});
        ToDoWindow *ensimmainen = avaa();
        ToDoWindow *toinen = avaa();
        muuta(c.toisen);
        ASSERT_TRUE(toinen->tallennaTiedosto());
        delete toinen;
        ikkuna = ensimmainen;
        muuta(c.ensimmaisen);
        ASSERT_TRUE(ikkuna->tallennaTiedosto());
        QStringList kalentereissa;
        for (const ToDoItem &t : app.naytaToDoItems) {
            kalentereissa << t.Nimi + u':' + t.Sisalto;
        }
        EXPECT_EQ(kalentereissa, c.tallessa.Valmis ? QStringList() : QStringList {c.tallessa.Nimi + u':' + c.tallessa.Sisalto});
        delete ensimmainen;

        const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
        ASSERT_TRUE(luku.onnistui());
        ASSERT_EQ(luku.tehtavat.size(), 2);
        const ToDoItem &tallessa = luku.tehtavat.at(0);
        EXPECT_EQ(tallessa.Nimi, c.tallessa.Nimi);
        EXPECT_EQ(tallessa.asiakas, c.tallessa.asiakas);
        EXPECT_EQ(tallessa.Sisalto, c.tallessa.Sisalto);
        EXPECT_EQ(tallessa.Valmis, c.tallessa.Valmis);
        EXPECT_EQ(luku.tehtavat.at(1).Nimi, u"B"_s);
        // Lines both added to one description are told of, as the memo tells of them.
        const bool samaKentta = c.toisen.kentta == c.ensimmaisen.kentta && c.toisen.kentta != Kentta::Ei;
        EXPECT_EQ(viestit.size(), samaKentta ? 1 : 0) << viestit.join(u'\n').toStdString();
        viestit.clear();
    }
}

// Every heading, the weekdays and the dates read whole, a due task's bold ones too (a time after
// a date may end in "…"); the done box shows alone.
TEST_F(Tehtavaikkuna, TheColumnsRead)
{
    ToDoItem myohassa = tehtava(u"Kirjoita vuosiraportti"_s, 1, Date(2024, 3, 1, 14, 30, 0));
    myohassa.luontiaika = Date(2024, 2, 28, 9, 5, 0);
    myohassa.valmistumisaika = Date(2024, 12, 24, 23, 59, 0);
    myohassa.asiakas = u"Asiakas Oy"_s;
    kirjoita({myohassa, tehtava(u"Toinen"_s, 1234567)});
    app.naytaTehtavaListanKohteet = {true, true, true, true};
    app.naytaTehtavalistanVanhat = true;
    avaa();
    QTreeWidget *t = taulukko();
    ASSERT_EQ(t->topLevelItemCount(), 2);
    const QStringList kapeat = testing_support::kapeatSarakkeet(t, {8, 10, 12});
    EXPECT_TRUE(kapeat.isEmpty()) << testing_support::luettelo(kapeat);
    // The dates read from the width their shares give them whole.
    ikkuna->resize(ikkuna->width() - t->viewport()->width() + ikkuna->jaettuTarve(false), ikkuna->height());
    QCoreApplication::processEvents();
    const QTreeWidgetItem *r = rivi(u"Kirjoita vuosiraportti"_s);
    ASSERT_NE(r, nullptr);
    for (const int s : {9, 11, 13}) {
        SCOPED_TRACE(s);
        const QString paiva = r->text(s).section(u"  "_s, 0, 0);
        ASSERT_EQ(paiva.size(), 10) << r->text(s).toStdString();
        EXPECT_GE(t->columnWidth(s), QFontMetrics(r->font(s)).horizontalAdvance(paiva) + 6);
    }
    EXPECT_GE(t->columnWidth(0), t->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, t));
}

// Every row of a file's tasks as the window has shown them since it was written: the fifteen
// cells' texts, the done box, the bold of a task due within the warning or without a deadline,
// the urgent, free and normal colours, the notification kept on the first cell, in the saved
// sort; no cell holds anything else.
TEST_F(Tehtavaikkuna, EachRowShowsItsTaskCellByCell)
{
    const auto tehty = [](const QString &nimi, qint64 id, std::optional<Date> deadline, auto &&muuta) {
        ToDoItem t = tehtava(nimi, id, deadline);
        muuta(t);
        return t;
    };
    const auto ilman = [](ToDoItem &) {};
    kirjoita({
        tehty(u"Myöhässä"_s, 7, Date(2024, 3, 1, 14, 30, 0),
            [](ToDoItem &t) {
                t.luontiaika = Date(2024, 2, 28, 9, 5, 0);
                t.asiakas = u"Asiakas Oy"_s;
                t.kategoria = u"Työ"_s;
                t.Sisalto = u"Ensin tämä\nsitten tuo"_s;
                t.ilmoitusviesti = 1;
                t.paivittaistapahtumiin = Date(2024, 3, 8, 9, 0, 0);
            }),
        tehty(u"Huomenna"_s, 3, Date(2024, 3, 6, 9, 0, 0), ilman),
        tehty(u"Ensi viikolla <&>"_s, 12, Date(2024, 3, 12, 10, 0, 0), ilman),
        tehty(u"Ilman päivää"_s, 1, std::nullopt, ilman),
        tehty(u"Valmis"_s, 5, Date(2024, 3, 1, 8, 0, 0),
            [](ToDoItem &t) {
                t.Valmis = true;
                t.valmistumisaika = Date(2024, 3, 2, 10, 15, 0);
            }),
        tehty(u"Vuorokauden päästä"_s, 20, Date(2024, 3, 6, 12, 0, 0), ilman),
    });
    app.naytaTehtavalistanVanhat = true;
    app.deadlineetumatka = 2;
    avaa();

    const QColor kiireellinen(163, 0, 0);
    const QColor vapaa(75, 145, 106);
    const QColor normaali(Qt::black);
    struct Rivi {
        std::array<QString, 15> solut;
        bool valmis;
        bool lihava;
        QColor vari;
        QString ilmoitus;
        int kiire; // urgent 1, free 2, normal 0
    };
    // clang-format off
    const Rivi odotetut[] = {
        {{u"1"_s, u"Ilman päivää"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
            false, true, vapaa, u"0"_s, 2},
        {{u"12"_s, u"Ensi viikolla <&>"_s, {}, {}, {}, u"2024-03-12 10:00:00"_s, {}, {}, u"Ti"_s, u"12.03.2024  10:00"_s, {}, {}, {}, {}, {}},
            false, false, normaali, u"0"_s, 0},
        {{u"20"_s, u"Vuorokauden päästä"_s, {}, {}, {}, u"2024-03-06 12:00:00"_s, {}, {}, u"Ke"_s, u"06.03.2024  12:00"_s, {}, {}, {}, {}, {}},
            false, true, normaali, u"0"_s, 0},
        {{u"3"_s, u"Huomenna"_s, {}, {}, {}, u"2024-03-06 09:00:00"_s, {}, {}, u"Ke"_s, u"06.03.2024  09:00"_s, {}, {}, {}, {}, {}},
            false, true, kiireellinen, u"0"_s, 1},
        {{u"5"_s, u"Valmis"_s, {}, {}, {}, u"2024-03-01 08:00:00"_s, u"2024-03-02 10:15:00"_s, {}, u"Pe"_s, u"01.03.2024  08:00"_s, {}, {}, u"La"_s, u"02.03.2024  10:15"_s, {}},
            true, false, normaali, u"0"_s, 0},
        {{u"7"_s, u"Myöhässä"_s, u"Asiakas Oy"_s, u"Työ"_s, u"2024-02-28 09:05:00"_s, u"2024-03-01 14:30:00"_s, {}, u"Ensin tämä\nsitten tuo"_s,
             u"Pe"_s, u"01.03.2024  14:30"_s, u"Ke"_s, u"28.02.2024  09:05"_s, {}, {}, u"08.03.2024"_s},
            false, true, kiireellinen, u"1"_s, 1},
    };
    // clang-format on
    QTreeWidget *t = taulukko();
    ASSERT_EQ(t->topLevelItemCount(), int(std::size(odotetut)));
    ASSERT_EQ(t->columnCount(), 15);
    QFont kirjain = t->font();
    for (int r = 0; r < t->topLevelItemCount(); ++r) {
        const Rivi &o = odotetut[r];
        const QTreeWidgetItem *rivi = t->topLevelItem(r);
        SCOPED_TRACE(o.solut[1].toStdString());
        EXPECT_EQ(rivi->childCount(), 0);
        EXPECT_EQ(rivi->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        kirjain.setBold(o.lihava);
        for (int s = 0; s < 15; ++s) {
            SCOPED_TRACE(s);
            QMap<int, QVariant> odotettu {{Qt::DisplayRole, o.solut[std::size_t(s)]}, {Qt::EditRole, o.solut[std::size_t(s)]}};
            if (s == 0) {
                odotettu.insert(Qt::CheckStateRole, int(o.valmis ? Qt::Checked : Qt::Unchecked));
                odotettu.insert(Qt::UserRole + 1, o.ilmoitus);
                odotettu.insert(Qt::UserRole + 2, o.kiire);
            } else {
                odotettu.insert(Qt::ForegroundRole, QBrush(o.vari));
            }
            if (s >= 1 && s <= 13) {
                odotettu.insert(Qt::FontRole, kirjain);
            }
            EXPECT_EQ(testing_support::cellRoles(*rivi, s), testing_support::cellRoles(odotettu));
        }
    }
}

// The rows after a heading sort, a refill, an edit undone, a done tick undone and a revert hold
// role by role what they held when the window opened, found by their ids.
TEST_F(Tehtavaikkuna, RowsHoldWhatTheyHeldAtTheOpeningAfterChangesUndone)
{
    ToDoItem myohassa = tehtava(u"Myöhässä"_s, 7, Date(2024, 3, 1, 14, 30, 0));
    myohassa.luontiaika = Date(2023, 12, 31, 23, 59, 0);
    myohassa.paivittaistapahtumiin = Date(2024, 1, 1, 9, 0, 0);
    myohassa.ilmoitusviesti = 1;
    ToDoItem valmis = tehtava(u"Valmis"_s, 5, Date(2024, 3, 1, 8, 0, 0));
    valmis.Valmis = true;
    valmis.valmistumisaika = Date(2024, 3, 2, 10, 15, 0);
    kirjoita({myohassa, tehtava(u"Huomenna"_s, 3, Date(2024, 3, 6, 9, 0, 0)), tehtava(u"Ilman päivää"_s, 1), valmis,
        tehtava(u"Ensi vuonna"_s, 20, Date(2025, 1, 2, 12, 0, 0))});
    app.naytaTehtavalistanVanhat = true;
    app.deadlineetumatka = 2;
    avaa();
    const auto rivit = [this] {
        QMap<QString, QList<QStringList>> tulos;
        for (int r = 0; r < taulukko()->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *rivi = taulukko()->topLevelItem(r);
            QList<QStringList> solut;
            for (int s = 0; s < 15; ++s) {
                solut << testing_support::cellRoles(*rivi, s);
            }
            tulos.insert(rivi->text(0), solut);
        }
        return tulos;
    };
    const QMap<QString, QList<QStringList>> avattaessa = rivit();
    ASSERT_EQ(avattaessa.size(), 5);
    QHeaderView *otsikot = taulukko()->header();
    const auto napsauta = [otsikot](int sarake) {
        QTest::mouseClick(otsikot->viewport(), Qt::LeftButton, {}, QPoint(otsikot->sectionViewportPosition(sarake) + 5, otsikot->height() / 2));
    };
    const auto rasti = [this](const QString &nimi) {
        QTreeWidgetItem *r = rivi(nimi);
        r->setCheckState(0, r->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    };
    struct Vaihe {
        const char *nimi;
        std::function<void()> tee;
    };
    const Vaihe vaiheet[] = {
        {"a heading click", [&] { napsauta(9); }},
        {"the done toggle off and on",
            [&] {
                ohjain<QToolButton>(u"BtnEiValmiita"_s)->click();
                ohjain<QToolButton>(u"BtnEiValmiita"_s)->click();
            }},
        {"a name changed and changed back",
            [&] {
                valitse(u"Huomenna"_s);
                kirjoitaKenttaan(u"tehtavakentta1"_s, u"Toinen"_s);
                kirjoitaKenttaan(u"tehtavakentta1"_s, u"Huomenna"_s);
            }},
        {"a task ticked done and undone",
            [&] {
                rasti(u"Ilman päivää"_s);
                rasti(u"Ilman päivää"_s);
            }},
        {"a done task unticked and ticked again", [&] { rasti(u"Valmis"_s), rasti(u"Valmis"_s); }},
        {"reverted", [&] { ikkuna->palaaTallennettuun(); }},
    };
    for (const Vaihe &v : vaiheet) {
        SCOPED_TRACE(v.nimi);
        v.tee();
        const QMap<QString, QList<QStringList>> nyt = rivit();
        for (auto r = avattaessa.cbegin(); r != avattaessa.cend(); ++r) {
            SCOPED_TRACE(r.key().toStdString());
            QList<QStringList> odotettu = r.value();
            if (r.key() == u"5"_s && std::string_view(v.nimi).starts_with("a done task")) {
                // Ticked again, it was completed now: the completion's cells are the only change.
                EXPECT_EQ(rivi(u"Valmis"_s)->text(6), u"2024-03-05 12:00:00"_s);
                EXPECT_EQ(rivi(u"Valmis"_s)->text(12), u"Ti"_s);
                EXPECT_EQ(rivi(u"Valmis"_s)->text(13), u"05.03.2024  12:00"_s);
                for (const int s : {6, 12, 13}) {
                    odotettu[s] = nyt.value(r.key()).value(s);
                }
            }
            EXPECT_EQ(nyt.value(r.key()), odotettu);
        }
        EXPECT_EQ(nyt.size(), avattaessa.size());
    }
}

// Opened in the dark appearance, a row in the normal colour is white; the urgent and the free
// rows keep theirs, which the table lightens as it draws them where they would hide.
TEST_F(Tehtavaikkuna, OpenedInTheDarkAppearanceNormalRowsAreWhite)
{
    kirjoita({tehtava(u"Myohemmin"_s, 0, Date(2024, 4, 20, 9, 0, 0)), tehtava(u"Kiire"_s, 1, Date(2024, 3, 5, 18, 0, 0)), tehtava(u"Vapaa"_s, 2)});
    const QPalette vaalea = QApplication::palette();
    QPalette tumma = vaalea;
    tumma.setColor(QPalette::Window, QColor(40, 40, 40));
    tumma.setColor(QPalette::Base, QColor(30, 30, 30));
    tumma.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(tumma);
    avaa();
    for (int s = 1; s < 15; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(rivi(u"Myohemmin"_s)->foreground(s).color(), QColor(Qt::white));
        EXPECT_EQ(rivi(u"Kiire"_s)->foreground(s).color(), QColor(163, 0, 0));
        EXPECT_EQ(rivi(u"Vapaa"_s)->foreground(s).color(), QColor(75, 145, 106));
    }
    QApplication::setPalette(vaalea);
}

// With the program's style, every row's done box shows in both appearances, ticked or not, on
// the urgent, the free and the normal rows: its edge stands out from the row, where Fusion's own
// dark edge sinks into a dark row.
TEST_F(Tehtavaikkuna, EveryRowsDoneBoxShowsInBothAppearances)
{
    ToDoItem valmis = tehtava(u"Valmis"_s, 3, Date(2024, 3, 1, 9, 0, 0));
    valmis.Valmis = true;
    ToDoItem valmisVapaa = tehtava(u"Valmis vapaa"_s, 4);
    valmisVapaa.Valmis = true;
    kirjoita({tehtava(u"Myohemmin"_s, 0, Date(2024, 4, 20, 9, 0, 0)),
        tehtava(u"Kiire"_s, 1, Date(2024, 3, 5, 18, 0, 0)),
        tehtava(u"Vapaa"_s, 2),
        valmis,
        valmisVapaa});
    app.naytaTehtavalistanVanhat = true;
    const QString ennen = QApplication::style()->name();
    platform::Style::install();
    for (const auto laji : {testing_support::Appearance::Light, testing_support::Appearance::Dark}) {
        const char *nimi = laji == testing_support::Appearance::Dark ? "dark" : "light";
        SCOPED_TRACE(nimi);
        const testing_support::Appearance ulkoasu(laji);
        avaa();
        QTreeWidget *lista = taulukko();
        ASSERT_EQ(lista->topLevelItemCount(), 5);
        // A selected row's highlight and the current cell's focus frame are no row's own colours.
        lista->clearSelection();
        lista->setCurrentItem(nullptr);
        const QImage kuva = lista->viewport()->grab().toImage();
        ASSERT_TRUE(kuva.save(testing_support::outputDir() + u"/todo-done-boxes-"_s + QLatin1StringView(nimi) + u".png"_s));
        for (int r = 0; r < lista->topLevelItemCount(); ++r) {
            QTreeWidgetItem *rivi = lista->topLevelItem(r);
            SCOPED_TRACE(rivi->text(1).toStdString());
            const QRect koko = lista->visualItemRect(rivi);
            const QRect solu(lista->header()->sectionViewportPosition(0), koko.top(), lista->header()->sectionSize(0), koko.height());
            EXPECT_GE(testing_support::checkBoxEdgeContrast(kuva, solu), 1.5);
        }
        delete ikkuna.data();
    }
    QApplication::setStyle(QStyleFactory::create(ennen));
}

// The urgent rows are drawn in their dark red and the free rows in their green in the light
// appearance; in the dark one they read on the row, still red and green beside the white normal
// rows, opened so or turned while shown.
TEST_F(Tehtavaikkuna, TheUrgentAndTheFreeRowsReadInBothAppearances)
{
    const testing_support::SharpText terava;
    using platform::painting::contrast;
    using testing_support::Appearance;
    kirjoita({tehtava(u"Myohemmin"_s, 0, Date(2024, 4, 20, 9, 0, 0)), tehtava(u"Kiire"_s, 1, Date(2024, 3, 5, 18, 0, 0)), tehtava(u"Vapaa"_s, 2)});
    for (const Appearance::Kind avattu : {Appearance::Light, Appearance::Dark}) {
        Appearance ulkoasu(avattu);
        avaa();
        QTreeWidget *lista = taulukko();
        lista->clearSelection();
        lista->setCurrentItem(nullptr);
        for (const Appearance::Kind vaihe : Appearance::turnsFrom(avattu)) {
            SCOPED_TRACE(Appearance::turnName(avattu, vaihe));
            ulkoasu.set(vaihe);
            Q_EMIT app.ulkoasuMuuttui();
            const QImage kuva = lista->viewport()->grab().toImage();
            const auto naytetty = [&](const QString &nimi) {
                const QRect solu = lista->visualItemRect(rivi(nimi))
                                       .intersected(QRect(lista->header()->sectionViewportPosition(1), 0, lista->header()->sectionSize(1), kuva.height()));
                const QColor pohja = testing_support::ground(kuva, solu);
                EXPECT_EQ(pohja, lista->palette().color(QPalette::Base)) << nimi.toStdString();
                return std::pair(testing_support::strongestInk(kuva, solu), pohja);
            };
            const auto [kiire, pohja] = naytetty(u"Kiire"_s);
            const QColor vapaa = naytetty(u"Vapaa"_s).first;
            EXPECT_EQ(naytetty(u"Myohemmin"_s).first, vaihe == Appearance::Dark ? QColor(Qt::white) : QColor(Qt::black));
            if (vaihe == Appearance::Light) {
                EXPECT_EQ(kiire, QColor(163, 0, 0));
                EXPECT_EQ(vapaa, QColor(75, 145, 106));
                continue;
            }
            EXPECT_TRUE(testing_support::reddish(kiire)) << kiire.name().toStdString();
            EXPECT_GE(contrast(kiire, pohja), 4.5) << kiire.name().toStdString();
            EXPECT_TRUE(vapaa.green() > vapaa.red() + 40 && vapaa.green() > vapaa.blue() + 20) << vapaa.name().toStdString();
            EXPECT_GE(contrast(vapaa, pohja), 4.5) << vapaa.name().toStdString();
        }
        delete ikkuna.data();
    }
}

// The dates of the short columns read with their times wherever the table has room for both at
// their shares, which a window as wide as the test screen is not; a narrower one still has the
// dates whole from the width where their shares hold them. Every shown column stays within the table.
TEST_F(Tehtavaikkuna, TheDatesReadWithTheirTimesWhereTheTableHasRoom)
{
    ToDoItem myohassa = tehtava(u"Kirjoita vuosiraportti"_s, 1, Date(2024, 3, 1, 14, 30, 0));
    myohassa.luontiaika = Date(2024, 2, 28, 9, 5, 0);
    myohassa.asiakas = u"Asiakas Oy"_s;
    ToDoItem valmis = tehtava(u"Soita kunnalle"_s, 2, Date(2024, 12, 18, 9, 30, 0));
    valmis.luontiaika = Date(2024, 12, 2, 10, 0, 0);
    valmis.valmistumisaika = Date(2024, 12, 24, 23, 59, 0);
    valmis.Valmis = true;
    kirjoita({myohassa, valmis});
    app.naytaTehtavaListanKohteet = {true, true, true, true};
    app.naytaTehtavalistanVanhat = true;

    avaa();
    QTreeWidget *lista = taulukko();
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    const int tarve = ikkuna->jaettuTarve(true);
    ASSERT_GT(tarve, lista->viewport()->width()) << "the window opens narrower than the times need";
    ASSERT_GT(tarve, ikkuna->jaettuTarve(false));

    struct Tapaus {
        const char *nimi;
        int leveys; // the table's inner width
        bool ajat; // the times read too
    };
    const Tapaus tapaukset[] = {
        {"room for the times", tarve, true},
        {"room for the dates alone", ikkuna->jaettuTarve(false), false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const QList<int> leveydet = ikkuna->sarakeleveydet(t.leveys);
        for (const int s : {8, 9, 10, 11, 12, 13}) {
            int solut = 0;
            for (int r = 0; r < lista->topLevelItemCount(); ++r) {
                const QTreeWidgetItem *rivi = lista->topLevelItem(r);
                const QString teksti = t.ajat || s % 2 == 0 ? rivi->text(s) : rivi->text(s).section(u"  "_s, 0, 0);
                solut = std::max(solut, QFontMetrics(rivi->font(s)).horizontalAdvance(teksti) + 6);
            }
            EXPECT_GE(leveydet.value(s), solut) << s;
        }
        EXPECT_EQ(std::accumulate(leveydet.cbegin(), leveydet.cend(), 0), t.leveys);
    }

    // Widened so far, the window gives its columns those widths.
    ikkuna->resize(ikkuna->width() - lista->viewport()->width() + tarve, ikkuna->height());
    ASSERT_EQ(lista->viewport()->width(), tarve);
    ikkuna->piilotaKentat();
    const QStringList kapeat = testing_support::kapeatSarakkeet(lista, {8, 9, 10, 11, 12, 13});
    EXPECT_TRUE(kapeat.isEmpty()) << testing_support::luettelo(kapeat);
}

// The list is read and saved under the name every copy of it has, the letters "ä" decomposed, so
// that a save leaves one file; one an earlier version left under the composed name is taken over.
TEST_F(Tehtavaikkuna, TheListIsSavedUnderItsOwnNameAndAnEarlierOneIsTakenOver)
{
    const QString nimi = QString::fromUtf8("Orveliatehta\xCC\x88va\xCC\x88t.thva");
    struct Tapaus {
        const char *nimi;
        QString tiedosto;
    };
    const Tapaus tapaukset[] = {
        {"the list's own name", nimi},
        {"an earlier version's composed name", QString::fromUtf8("Orveliateht\xC3\xA4v\xC3\xA4t.thva")},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_TRUE(platform::textfile::writeBytes(platform::folders::preferencesFile(t.tiedosto), tehtavalista::kirjoitettu({tehtava(u"A"_s, 0)})));
        avaa();
        ASSERT_EQ(nimet(), QStringList {u"A"_s});
        valitse(u"A"_s);
        kirjoitaKenttaan(u"tehtavakentta1"_s, u"B"_s);
        ikkuna->close();
        EXPECT_EQ(QDir(platform::folders::preferences()).entryList({u"Orvelia*.thva"_s}, QDir::Files), QStringList {nimi});
        EXPECT_EQ(tehtavalista::lueTiedosto(platform::folders::preferencesFile(nimi)).tehtavat, QList {tehtava(u"B"_s, 0)});
        QFile::remove(platform::folders::preferencesFile(nimi));
        delete ikkuna.data();
    }
}

TEST_F(Tehtavaikkuna, RevertReadsTheFileAgainAndADamagedOneChangesNothing)
{
    kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1)});
    avaa();
    valitse(u"A"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"C"_s);
    ikkuna->palaaTallennettuun();
    EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"B"_s}));
    EXPECT_FALSE(ikkuna->isWindowModified());

    valitse(u"A"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"C"_s);
    ASSERT_TRUE(platform::textfile::writeBytes(tehtavalista::tallennusPolku(), "<tehtavalista><t>"));
    ikkuna->palaaTallennettuun();
    EXPECT_EQ(viestit.size(), 1);
    EXPECT_EQ(nimet(), (QStringList {u"C"_s, u"B"_s}));
    EXPECT_TRUE(ikkuna->isWindowModified());

    // The save over the damaged file keeps it beside and says where.
    EXPECT_TRUE(ikkuna->tallennaTiedosto());
    ASSERT_EQ(viestit.size(), 2);
    const QString kopio = tehtavalista::tallennusPolku() + u".vioittunut"_s;
    EXPECT_TRUE(viestit.at(1).contains(kopio));
    EXPECT_EQ(platform::textfile::readBytes(kopio), QByteArray("<tehtavalista><t>"));
    QFile::remove(kopio);
}

// The window that takes over a list an earlier version left under the composed name, beside a
// damaged to-do file, shows the list and tells where the damaged file was kept, as its saves do.
TEST_F(Tehtavaikkuna, OpeningTellsTheDamagedFileATakeOverKept)
{
    const QString polku = tehtavalista::tallennusPolku();
    ASSERT_TRUE(platform::textfile::writeBytes(polku, "<tehtavalista><t>"));
    ASSERT_TRUE(platform::textfile::writeBytes(
        platform::folders::preferencesFile(tehtavalista::aiempiTiedostonNimi()), tehtavalista::kirjoitettu({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1)})));
    avaa();
    EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"B"_s}));
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit.first(), u"Aiempaa tehtävälistaa ei voitu lukea. Se säilytettiin tiedostona %1."_s.arg(polku + u".vioittunut"_s));
    EXPECT_EQ(platform::textfile::readBytes(polku + u".vioittunut"_s), QByteArray("<tehtavalista><t>"));
    QFile::remove(polku + u".vioittunut"_s);
}

// A named pipe or a socket at the list's earlier name is not taken over: opening the window tells
// it by its kind and path and leaves it where it stands, and the list saved goes under the list's
// own name. One at the list's own name is told in words as well, what and where, with no error
// number, and nothing is written in its place.
TEST_F(Tehtavaikkuna, SomethingOtherThanAFileAtTheListsNamesIsToldByItsKindAndLeft)
{
    const QString polku = tehtavalista::tallennusPolku();
    struct Laji {
        const char *nimi;
        NotAFile::Kind tehtava;
        platform::regularfile::Kind nahty;
        QString kerrottu;
    };
    const Laji lajit[] = {
        {"a named pipe", NotAFile::Kind::Fifo, platform::regularfile::Kind::Fifo, u"nimetty putki (FIFO)"_s},
        {"a socket", NotAFile::Kind::Socket, platform::regularfile::Kind::Socket, u"pistoke"_s},
    };
    struct Paikka {
        const char *nimi;
        QString polku;
        QString kerrottu; // %1 the path, %2 what stands there
        bool tallentuu; // the list saved goes under its own name
    };
    const Paikka paikat[] = {
        {"at the earlier name",
            platform::folders::preferencesFile(tehtavalista::aiempiTiedostonNimi()),
            u"Aiemman version tehtävälistaa %1 ei otettu käyttöön. Tiedoston paikalla on %2 eikä tavallinen tiedosto. Ohjelma ei lue sitä eikä kirjoita siihen."_s,
            true},
        {"at the list's own name",
            polku,
            u"Tehtävälistaa ei voitu lukea tiedostosta %1. Tiedoston paikalla on %2 eikä tavallinen tiedosto. Ohjelma ei lue sitä eikä kirjoita siihen."_s,
            false},
    };
    for (const Laji &l : lajit) {
        for (const Paikka &p : paikat) {
            SCOPED_TRACE(std::string(l.nimi) + ' ' + p.nimi);
            NotAFile jotain(p.polku, l.tehtava);
            if (!jotain.made()) {
                continue;
            }
            viestit.clear();
            avaa();
            EXPECT_EQ(viestit, QStringList {p.kerrottu.arg(QDir::toNativeSeparators(p.polku), l.kerrottu)});
            EXPECT_TRUE(nimet().isEmpty());
            kirjoitaKenttaan(u"tehtavakentta1"_s, u"A"_s);
            ikkuna->TallennaUusiTietue();
            EXPECT_EQ(ikkuna->tallennaTiedosto(), p.tallentuu);
            if (p.tallentuu) {
                const tehtavalista::Luku luku = tehtavalista::lueTiedosto(polku);
                ASSERT_EQ(luku.tehtavat.size(), 1);
                EXPECT_EQ(luku.tehtavat[0].Nimi, u"A"_s);
                QFile::remove(polku);
            }
            EXPECT_EQ(platform::regularfile::kindAt(p.polku), l.nahty);
            EXPECT_FALSE(jotain.waited());
            delete ikkuna.data();
        }
    }
}

TEST_F(Tehtavaikkuna, DuplicateIdsFromTheFileEditTheirOwnTasks)
{
    kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 0)});
    avaa();
    valitse(u"B"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"D"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(0).Nimi, u"A"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(1).Nimi, u"D"_s);
}

TEST_F(Tehtavaikkuna, FiltersRefillOnlyOnTheUsersChoice)
{
    ToDoItem a = tehtava(u"A"_s, 0);
    a.asiakas = u"Acme"_s;
    ToDoItem b = tehtava(u"B"_s, 1);
    b.asiakas = u"beta"_s;
    ToDoItem c = tehtava(u"C"_s, 2);
    c.asiakas = u"ACME"_s;
    c.Valmis = true;
    kirjoita({a, b, c});
    avaa();
    EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"B"_s}));
    auto *asiakas = ohjain<QComboBox>(u"valintapop0"_s);
    ASSERT_EQ(asiakas->count(), 4);
    asiakas->setCurrentIndex(2);
    EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"B"_s})) << "a change by the program refills nothing";
    asiakas->activated(2);
    EXPECT_EQ(nimet(), QStringList {u"A"_s});
    ohjain<QToolButton>(u"BtnEiValmiita"_s)->click();
    EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"C"_s}));
    EXPECT_TRUE(app.naytaTehtavalistanVanhat);
    EXPECT_EQ(asiakas->currentIndex(), 2);
}

// A heading click sorts the table in view only: the sort the settings keep comes back with the
// next refill, and the settings are not rewritten.
TEST_F(Tehtavaikkuna, AHeadingClickSortsTheViewAndLeavesTheSavedSort)
{
    app.tehtavaLajitteluValinta = 0;
    app.tehtavaLajitteluSuunta = 0;
    kirjoita({tehtava(u"Beta"_s, 0, Date(2024, 3, 9, 9, 0, 0)), tehtava(u"Alfa"_s, 1, Date(2024, 3, 20, 9, 0, 0)), tehtava(u"Gamma"_s, 2)});
    avaa();
    EXPECT_EQ(nimet(), (QStringList {u"Beta"_s, u"Alfa"_s, u"Gamma"_s}));
    QHeaderView *otsikot = taulukko()->header();
    const auto napsauta = [otsikot](int sarake) {
        QTest::mouseClick(otsikot->viewport(), Qt::LeftButton, {}, QPoint(otsikot->sectionViewportPosition(sarake) + 5, otsikot->height() / 2));
    };
    ASSERT_FALSE(otsikot->isSectionHidden(9));
    napsauta(9);
    EXPECT_EQ(nimet(), (QStringList {u"Gamma"_s, u"Beta"_s, u"Alfa"_s}));
    napsauta(9);
    EXPECT_EQ(nimet(), (QStringList {u"Alfa"_s, u"Beta"_s, u"Gamma"_s}));
    EXPECT_EQ(app.tehtavaLajitteluValinta, 0);
    EXPECT_EQ(app.tehtavaLajitteluSuunta, 0);
    // The done toggle refills the table: by the saved sort again.
    ohjain<QToolButton>(u"BtnEiValmiita"_s)->click();
    EXPECT_EQ(nimet(), (QStringList {u"Beta"_s, u"Alfa"_s, u"Gamma"_s}));
}

// Closing a changed list with "Tee työpöytäkuva tietojen muuttuessa" on has the desktop picture
// made again at its timer's next tick; an unchanged list, or the setting off, leaves it alone.
TEST_F(Tehtavaikkuna, ClosingAChangedListRenewsTheDesktopPictureWhenSetTo)
{
    struct Tapaus {
        const char *nimi;
        bool asetus, muutettu, uusitaan;
    };
    const Tapaus tapaukset[] = {
        {"changed, the setting on", true, true, true},
        {"unchanged", true, false, false},
        {"the setting off", false, true, false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kirjoita({tehtava(u"A"_s, 0)});
        app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = t.asetus;
        app.PaivitaTyopoydanTaustakalenteriHeti = false;
        avaa();
        if (t.muutettu) {
            valitse(u"A"_s);
            kirjoitaKenttaan(u"tehtavakentta1"_s, u"B"_s);
        }
        ikkuna->close();
        EXPECT_EQ(app.PaivitaTyopoydanTaustakalenteriHeti, t.uusitaan);
        delete ikkuna.data();
    }
}

TEST_F(Tehtavaikkuna, AFailedSaveSaysSoAndKeepsTheChangedMark)
{
    const QString polku = muutosJotaEiVoiKirjoittaa();
    EXPECT_FALSE(ikkuna->tallennaTiedosto());
    QDir(polku).removeRecursively();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.at(0).contains(u"ei voitu tallentaa"_s));
    EXPECT_TRUE(ikkuna->isWindowModified());
}

// Closing a changed list that cannot be written asks, keeping the window by default: the changes
// live in the window alone. They are written once the file can be, and go only when the user says so.
TEST_F(Tehtavaikkuna, AChangedListThatCannotBeWrittenClosesOnlyWhenTheUserSaysSo)
{
    const QString polku = muutosJotaEiVoiKirjoittaa();

    EXPECT_FALSE(ikkuna->close());
    ASSERT_EQ(viestit, QStringList {u"Tehtävälistaa ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(polku) + u"."_s});
    EXPECT_TRUE(ikkuna->isVisible());
    EXPECT_TRUE(ikkuna->isWindowModified());

    vastaus = platform::dialogs::Button::Alternate;
    EXPECT_TRUE(ikkuna->close());
    EXPECT_EQ(viestit.size(), 2);
    QDir(polku).removeRecursively();
    EXPECT_FALSE(QFileInfo::exists(polku));
}

TEST_F(Tehtavaikkuna, AListKeptOpenIsWrittenAtTheNextCloseOnceTheFileCanBe)
{
    const QString polku = muutosJotaEiVoiKirjoittaa();
    EXPECT_FALSE(ikkuna->close());
    ASSERT_TRUE(QDir(polku).removeRecursively());

    EXPECT_TRUE(ikkuna->close());
    EXPECT_EQ(viestit.size(), 1);
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(polku);
    ASSERT_TRUE(luku.onnistui());
    ASSERT_EQ(luku.tehtavat.size(), 1);
    EXPECT_EQ(luku.tehtavat[0].Nimi, u"B"_s);
}

TEST_F(Tehtavaikkuna, TheMonthPickerMovesByMonthAndFillsTheFocusedDateField)
{
    kirjoita({tehtava(u"A"_s, 0, Date(2024, 4, 10, 9, 30, 0)), tehtava(u"B"_s, 1)});
    avaa();
    auto *kalenteri = ohjain<Calendar>(u"Canvas1"_s);
    const auto viikot = [this] {
        QStringList tulos;
        for (int i = 0; i < 6; ++i) {
            tulos << ohjain<QLabel>(u"viikkonumero%1"_s.arg(i))->text();
        }
        return tulos.join(u' ');
    };
    EXPECT_EQ(kalenteri->size(), QSize(106, 121));
    EXPECT_EQ(viikot(), u"9 10 11 12 13 14"_s);

    struct Siirto {
        const char *nimi;
        int painike;
        Date valittu;
        QString viikot;
    };
    const Siirto siirrot[] = {
        {"back a month", 0, Date(2024, 2, 15, 12, 0, 0), u"5 6 7 8 9 10"_s},
        {"back again from the shown month", 0, Date(2024, 1, 15, 12, 0, 0), u"1 2 3 4 5 6"_s},
        {"on a month", 1, Date(2024, 2, 15, 12, 0, 0), u"5 6 7 8 9 10"_s},
        {"the current month", 2, Date(2024, 3, 15, 12, 0, 0), u"9 10 11 12 13 14"_s},
    };
    for (const Siirto &s : siirrot) {
        SCOPED_TRACE(s.nimi);
        ohjain<QToolButton>(u"siirtopainike%1"_s.arg(s.painike))->click();
        kalenteri->grab();
        EXPECT_EQ(kalenteri->ChoosenDate, s.valittu);
        EXPECT_EQ(viikot(), s.viikot);
        EXPECT_FALSE(ikkuna->isWindowModified());
    }

    // A selected task shows its deadline's month, the day marked.
    valitse(u"A"_s);
    EXPECT_EQ(kalenteri->ChoosenDate, Date(2024, 4, 10, 9, 30, 0));
    EXPECT_EQ(viikot(), u"14 15 16 17 18 19"_s);
    const QImage kuva = kalenteri->grab().toImage();
    EXPECT_EQ(kalenteri->MonthToShow, 4);
    EXPECT_EQ(kuva.pixelColor(2 * 15 + 1, 3 * 15 + 1), QColor(255, 0, 0)) << "10 April is marked";

    // A click on a day fills only the date field that has the focus.
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    QTest::mouseClick(kalenteri, Qt::LeftButton, {}, paivasolu(11));
    EXPECT_EQ(ikkuna->tehtavat().at(0).deadline, Date(2024, 4, 10, 9, 30, 0));
    ohjain<QLineEdit>(u"tehtavakentta5"_s)->setFocus();
    QTest::mouseClick(kalenteri, Qt::LeftButton, {}, paivasolu(11));
    EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta5"_s)->text(), u"12.4.2024"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(0).deadline, Date(2024, 4, 12, 9, 30, 0));
    EXPECT_TRUE(ikkuna->isWindowModified());

    // The context menu's first entry fills both date fields with the clicked day.
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    valitsePoimijanValikosta(kalenteri, paivasolu(13), 0);
    molemmatPaivat(u"14.4.2024"_s, Date(2024, 4, 14, 9, 30, 0));
    EXPECT_EQ(ikkuna->focusWidget(), ohjain<QLineEdit>(u"tehtavakentta8"_s));

    // The clear button leaves no row selected and the picker on today.
    ohjain<QToolButton>(u"BtnTyhjennaKentat"_s)->click();
    EXPECT_TRUE(taulukko()->selectedItems().isEmpty());
    EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta1"_s)->text(), QString());
    EXPECT_EQ(kalenteri->ChoosenDate, Date(2024, 3, 5, 12, 0, 0));
}

TEST_F(Tehtavaikkuna, ThePickerTakesTheDarkColoursWhenTheAppearanceChanges)
{
    avaa();
    auto *kalenteri = ohjain<Calendar>(u"Canvas1"_s);
    EXPECT_EQ(kalenteri->varit.textThisMonth, QColor(0, 0, 0));
    const QPalette vaalea = QApplication::palette();
    QPalette tumma = vaalea;
    tumma.setColor(QPalette::Window, QColor(40, 40, 40));
    QApplication::setPalette(tumma);
    Q_EMIT app.ulkoasuMuuttui();
    EXPECT_EQ(kalenteri->varit.textThisMonth, QColor(238, 238, 238));
    EXPECT_EQ(kalenteri->varit.backWE, QColor(161, 116, 0));
    QApplication::setPalette(vaalea);
}

// A row in the normal colour is black in the light appearance and white in the dark one, also
// when the appearance changes while the window is open; the urgent and the free rows keep theirs.
TEST_F(Tehtavaikkuna, NormalRowsTakeTheTextColourOfTheAppearance)
{
    kirjoita({tehtava(u"Myohemmin"_s, 0, Date(2024, 4, 20, 9, 0, 0)), tehtava(u"Kiire"_s, 1, Date(2024, 3, 5, 18, 0, 0)), tehtava(u"Vapaa"_s, 2)});
    avaa();
    EXPECT_EQ(vari(rivi(u"Myohemmin"_s)), QColor(Qt::black));
    const QPalette vaalea = QApplication::palette();
    QPalette tumma = vaalea;
    tumma.setColor(QPalette::Window, QColor(40, 40, 40));
    tumma.setColor(QPalette::Base, QColor(30, 30, 30));
    tumma.setColor(QPalette::Text, QColor(230, 230, 230));
    struct Tapaus {
        const char *nimi;
        QPalette paletti;
        QColor normaali;
    };
    const Tapaus tapaukset[] = {
        {"dark", tumma, QColor(Qt::white)},
        {"light again", vaalea, QColor(Qt::black)},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QApplication::setPalette(t.paletti);
        Q_EMIT app.ulkoasuMuuttui();
        EXPECT_EQ(vari(rivi(u"Myohemmin"_s)), t.normaali);
        EXPECT_EQ(vari(rivi(u"Kiire"_s)), QColor(163, 0, 0));
        EXPECT_EQ(vari(rivi(u"Vapaa"_s)), QColor(75, 145, 106));
    }
    QApplication::setPalette(vaalea);
}

TEST_F(Tehtavaikkuna, TheSplitterComesBackWhereItWasAndItsCaptionsGiveWay)
{
    app.TehtavaListaIkkunanSplitterinPaikka = 300;
    avaa();
    auto *jakaja = ikkuna->findChild<QWidget *>(u"SmartSplitter1"_s);
    ASSERT_NE(jakaja, nullptr);
    EXPECT_EQ(jakaja->y(), 300);
    EXPECT_EQ(taulukko()->height(), 139 + 111);
    EXPECT_EQ(ohjain<QLabel>(u"otsikkoteksti1"_s)->y(), 311);
    EXPECT_EQ(app.TehtavaListaIkkunanSplitterinPaikka, 300);
    EXPECT_TRUE(ohjain<QLabel>(u"otsikkoteksti1"_s)->isVisibleTo(ikkuna));

    // Down until the caption row is within 20 pixels of the bottom edge: the captions go, the
    // fields stay, and the bar's place is kept.
    auto *splitter = qobject_cast<SmartSplitter *>(jakaja);
    splitter->setPosition(ikkuna->content()->height() - 20 - 11);
    const int paikka = jakaja->y();
    EXPECT_EQ(app.TehtavaListaIkkunanSplitterinPaikka, paikka);
    EXPECT_FALSE(ohjain<QLabel>(u"otsikkoteksti1"_s)->isVisibleTo(ikkuna));
    EXPECT_FALSE(ohjain<QComboBox>(u"syottoPop0"_s)->isVisibleTo(ikkuna));
    EXPECT_TRUE(ohjain<QLineEdit>(u"tehtavakentta1"_s)->isVisibleTo(ikkuna));
    splitter->setPosition(300);
    EXPECT_TRUE(ohjain<QLabel>(u"otsikkoteksti1"_s)->isVisibleTo(ikkuna));
    EXPECT_TRUE(ohjain<QComboBox>(u"syottoPop0"_s)->isVisibleTo(ikkuna));
    EXPECT_EQ(app.TehtavaListaIkkunanSplitterinPaikka, 300);
}

TEST_F(Tehtavaikkuna, PrintsTheFilteredRowsWithALongDescriptionOverTwoPages)
{
    ToDoItem a = tehtava(u"Alku"_s, 0, Date(2024, 3, 5, 14, 30, 0));
    a.asiakas = u"Acme"_s;
    a.kategoria = u"Myynti"_s;
    a.Sisalto = u"Lyhyt kuvaus"_s;
    ToDoItem pitka = tehtava(u"Pitkä"_s, 1);
    pitka.asiakas = u"Acme"_s;
    QStringList rivit;
    for (int i = 1; i <= 80; ++i) {
        rivit << u"rivi%1"_s.arg(i);
    }
    pitka.Sisalto = rivit.join(u'\n');
    ToDoItem muu = tehtava(u"Muualla"_s, 2);
    muu.asiakas = u"Beta"_s;
    kirjoita({a, pitka, muu});
    avaa();
    ohjain<QComboBox>(u"valintapop0"_s)->setCurrentIndex(2);
    ohjain<QComboBox>(u"valintapop0"_s)->activated(2);
    ASSERT_EQ(nimet(), (QStringList {u"Alku"_s, u"Pitkä"_s}));

    const QString pdf = QDir::home().filePath(u"tehtavat.pdf"_s);
    QList<platform::printing::Dialog> dialogit;
    platform::printing::setHandler([&](platform::printing::Dialog dialogi, QPrinter &tulostin) {
        dialogit << dialogi;
        if (dialogi == platform::printing::Dialog::PageSetup) {
            tulostin.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
        } else {
            tulostin.setOutputFormat(QPrinter::PdfFormat);
            tulostin.setOutputFileName(pdf);
            tulostin.setResolution(72);
        }
        return true;
    });
    const auto tulosta = [this] {
        EXPECT_TRUE(MenuBar12::shared().handlers(ikkuna).invoke(u"FileMemoMenuPrint"_s, 0));
    };
    tulosta();
    EXPECT_EQ(dialogit, (QList<platform::printing::Dialog> {platform::printing::Dialog::PageSetup, platform::printing::Dialog::Print}));

    QPdfDocument dokumentti;
    ASSERT_EQ(dokumentti.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(dokumentti.pageCount(), 2);
    EXPECT_EQ(dokumentti.pagePointSize(0).toSize(), QPageSize(QPageSize::A4).sizePoints());
    const QString eka = dokumentti.getAllText(0).text();
    const QString toka = dokumentti.getAllText(1).text();
    for (const QString &osa : {u"Alku"_s,
             u"Deadline"_s,
             u"05.03.2024"_s,
             u"14:30"_s,
             u"Asiakas"_s,
             u"Acme"_s,
             u"Kategoria"_s,
             u"Myynti"_s,
             u"Lyhyt kuvaus"_s,
             u"Pitkä"_s,
             u"rivi1"_s}) {
        EXPECT_TRUE(eka.contains(osa)) << osa.toStdString();
    }
    EXPECT_FALSE(eka.contains(u"Muualla"_s)) << "the filter's rows only";
    // Customer and category share a line: labels at 20 and 270, values at 90 and 340 from the
    // printable area's edge, 18 points in from the paper's.
    const auto vasen = [&dokumentti, &eka](const QString &sana) {
        return dokumentti.getSelectionAtIndex(0, static_cast<int>(eka.indexOf(sana)), static_cast<int>(sana.size())).boundingRectangle().left();
    };
    EXPECT_NEAR(vasen(u"Asiakas"_s), 18 + 20, 1.5);
    EXPECT_NEAR(vasen(u"Acme"_s), 18 + 90, 1.5);
    EXPECT_NEAR(vasen(u"Kategoria"_s), 18 + 270, 1.5);
    EXPECT_NEAR(vasen(u"Myynti"_s), 18 + 340, 1.5);
    EXPECT_NEAR(vasen(u"Deadline"_s), 18 + 20, 1.5);
    EXPECT_TRUE(toka.contains(u"rivi80"_s));
    // Each line of the description once, in order, over the two pages.
    const QString kaikki = eka + u"\n"_s + toka;
    qsizetype edellinen = -1;
    for (int i = 1; i <= 80; ++i) {
        SCOPED_TRACE(i);
        const QRegularExpression rivi(u"\\brivi%1\\b"_s.arg(i));
        const qsizetype kohta = kaikki.indexOf(rivi);
        EXPECT_GT(kohta, edellinen);
        EXPECT_EQ(kaikki.indexOf(rivi, kohta + 1), -1);
        edellinen = kohta;
    }

    // The page setup is kept: the next print asks only for the printer.
    dialogit.clear();
    tulosta();
    EXPECT_EQ(dialogit, QList<platform::printing::Dialog> {platform::printing::Dialog::Print});
    platform::printing::setHandler({});
}

// A printed task list reads back from the PDF word for word: the task's name, a description that
// fits its page and one printed in blocks over pages, the letters that the face's "fi" joins
// included.
TEST_F(Tehtavaikkuna, APrintedListReadsBackAsItWasWritten)
{
    const QString sanat = testing_support::ligatuurisanat().join(u' ');
    ToDoItem lyhyt = tehtava(sanat, 0);
    lyhyt.Sisalto = sanat;
    ToDoItem pitka = tehtava(u"Pitkä"_s, 1);
    QStringList rivit {sanat};
    for (int i = 1; i <= 80; ++i) {
        rivit << u"rivi%1"_s.arg(i);
    }
    pitka.Sisalto = rivit.join(u'\n');
    kirjoita({lyhyt, pitka});
    avaa();
    const QString luettu = testing_support::tulostettuTeksti(QDir::home().filePath(u"sanat.pdf"_s), [this] {
        EXPECT_TRUE(MenuBar12::shared().handlers(ikkuna).invoke(u"FileMemoMenuPrint"_s, 0));
    });
    for (const QString &sana : testing_support::ligatuurisanat()) {
        EXPECT_EQ(luettu.count(sana), 3) << sana.toStdString() << "\n" << luettu.left(400).toStdString();
    }
}

// Every rule of the printed list, the top one above the first task and the one under each task,
// is drawn with the one default pen: as thick as the others, a point, in a picture of the page.
TEST_F(Tehtavaikkuna, EveryPrintedRuleIsDrawnWithTheSamePen)
{
    ToDoItem kuvattu = tehtava(u"Alku"_s, 0, Date(2024, 3, 5, 14, 30, 0));
    kuvattu.Sisalto = u"Lyhyt kuvaus"_s;
    kirjoita({kuvattu, tehtava(u"Toinen"_s, 1), tehtava(u"Kolmas"_s, 2)});
    avaa();
    const QString pdf = QDir::home().filePath(u"viivat.pdf"_s);
    platform::printing::setHandler([&pdf](platform::printing::Dialog dialogi, QPrinter &tulostin) {
        if (dialogi == platform::printing::Dialog::PageSetup) {
            tulostin.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
        } else {
            tulostin.setOutputFormat(QPrinter::PdfFormat);
            tulostin.setOutputFileName(pdf);
        }
        return true;
    });
    EXPECT_TRUE(MenuBar12::shared().handlers(ikkuna).invoke(u"FileMemoMenuPrint"_s, 0));
    platform::printing::setHandler({});

    // A column 5 points in from the rules' right end, past every text: the rules alone cross it.
    constexpr int tarkkuus = 600;
    const double leveys = QPageSize(QPageSize::A4).sizePoints().width() - 2 * 18;
    const int x = int((18 + leveys - 70 - 5) * tarkkuus / 72);
    const int korkeus = int(QPageSize(QPageSize::A4).sizePoints().height() * tarkkuus / 72);
    const QImage sivu = testing_support::sivunKuva(pdf, 1, tarkkuus, false, QRect(x, 0, 1, korkeus));
    ASSERT_FALSE(sivu.isNull());
    QList<int> paksuudet;
    int tumma = 0;
    for (int y = 0; y < sivu.height(); ++y) {
        if (qGray(sivu.pixel(0, y)) < 128) {
            ++tumma;
        } else if (tumma > 0) {
            paksuudet << tumma;
            tumma = 0;
        }
    }
    ASSERT_EQ(paksuudet.size(), 4) << "the top rule and one under each task";
    // A pixel's difference is the rule's place among the pixel rows.
    const auto [ohuin, paksuin] = std::ranges::minmax(paksuudet);
    EXPECT_LE(paksuin - ohuin, 1) << "equally thick";
    for (const int paksuus : std::as_const(paksuudet)) {
        EXPECT_NEAR(paksuus, double(tarkkuus) / 72, 2.0) << "a point thick";
    }
}

// The emoji of a description that fits its page and of one printed in blocks over pages stand on
// the page in their colours, each sequence one picture, and the words around them read back as
// written.
TEST_F(Tehtavaikkuna, APrintedDescriptionShowsItsEmojiAsTheScreenDoes)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    ToDoItem lyhyt = tehtava(u"Lyhyt"_s, 0);
    lyhyt.Sisalto = testing_support::emojiteksti;
    ToDoItem pitka = tehtava(u"Pitkä"_s, 1);
    QStringList rivit {testing_support::emojiteksti};
    for (int i = 1; i <= 80; ++i) {
        rivit << u"rivi%1"_s.arg(i);
    }
    pitka.Sisalto = rivit.join(u'\n');
    kirjoita({lyhyt, pitka});
    avaa();
    const QString pdf = QDir::home().filePath(u"emoji.pdf"_s);
    testing_support::tulostettuTeksti(pdf, [this] {
        EXPECT_TRUE(MenuBar12::shared().handlers(ikkuna).invoke(u"FileMemoMenuPrint"_s, 0));
    });
    EXPECT_EQ(testing_support::emojitekstinViat(pdf, 2), QStringList());
}

// Every row of the simple list has its check box in column 0; giving it one edits nothing.
// With no page setup stored, the page setup starts from the printer's default page; a confirmed
// one is where the next one starts.
TEST_F(Tehtavaikkuna, ThePageSetupStartsFromThePrintersDefaultPage)
{
    QList<QPageLayout> alut;
    platform::printing::setHandler([&](platform::printing::Dialog dialogi, QPrinter &tulostin) {
        EXPECT_EQ(dialogi, platform::printing::Dialog::PageSetup);
        alut << tulostin.pageLayout();
        tulostin.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    const auto palauta = qScopeGuard([] {
        platform::printing::setHandler({});
    });
    app.printteriAsetukset.clear();
    avaa();
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FilekMemoMenuPrintSetUp"_s, 0, ikkuna));
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FilekMemoMenuPrintSetUp"_s, 0, ikkuna));
    ASSERT_EQ(alut.size(), 2);
    const QPageLayout oletus = QPrinter(QPrinter::HighResolution).pageLayout();
    EXPECT_EQ(alut[0].orientation(), oletus.orientation());
    EXPECT_TRUE(alut[0].pageSize().isEquivalentTo(oletus.pageSize()));
    EXPECT_EQ(alut[1].orientation(), QPageLayout::Landscape) << "the confirmed setup";
    EXPECT_EQ(platform::printing::layoutFromText(app.printteriAsetukset)->orientation(), QPageLayout::Landscape);
}

TEST_F(Tehtavaikkuna, TheSimpleListsFirstColumnIsOfCheckBoxes)
{
    kirjoita({tehtava(u"A"_s, 0)});
    avaa();
    auto *lista = ohjain<QTreeWidget>(u"LBToDoList"_s);
    auto *rivi = new QTreeWidgetItem(QStringList {u"A"_s});
    lista->addTopLevelItem(rivi);
    EXPECT_EQ(rivi->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(rivi->flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(ikkuna->isWindowModified());
    EXPECT_EQ(ikkuna->tehtavat().size(), 1);
}

TEST_F(Tehtavaikkuna, TheSimpleListEditsTasksByTheirPlaceInTheArray)
{
    ToDoItem a = tehtava(u"A"_s, 0);
    a.Sisalto = u"kuvaus A"_s;
    kirjoita({a, tehtava(u"B"_s, 1)});
    avaa();
    auto *lista = ohjain<QTreeWidget>(u"LBToDoList"_s);
    auto *kentta = ohjain<QLineEdit>(u"EFToDoField"_s);
    EXPECT_EQ(lista->headerItem()->text(2), u"Dead line"_s);

    // With no row selected the field changes no task, only the window's mark.
    kentta->setText(u"irrallaan"_s);
    EXPECT_TRUE(ikkuna->isWindowModified());
    EXPECT_EQ(ikkuna->tehtavat().at(0).Sisalto, u"kuvaus A"_s);
    ikkuna->setWindowModified(false);

    QList<QTreeWidgetItem *> rivit;
    for (const QString &nimi : {u"A"_s, u"B"_s, QString()}) {
        auto *rivi = new QTreeWidgetItem;
        rivi->setText(0, nimi);
        rivi->setCheckState(0, Qt::Unchecked);
        rivit << rivi;
    }
    lista->addTopLevelItems(rivit);
    // A row one past the array's end makes a new task of its cell.
    rivit.at(2)->setText(0, u"Uusi"_s);
    ASSERT_EQ(ikkuna->tehtavat().size(), 3);
    EXPECT_EQ(ikkuna->tehtavat().at(2).Nimi, u"Uusi"_s);
    EXPECT_TRUE(ikkuna->isWindowModified());
    rivit.at(1)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(ikkuna->tehtavat().at(1).Valmis);

    // Selecting a row shows its task's description without counting as an edit.
    ikkuna->setWindowModified(false);
    lista->setCurrentItem(rivit.at(0));
    EXPECT_EQ(kentta->text(), u"kuvaus A"_s);
    EXPECT_FALSE(ikkuna->isWindowModified());
    kentta->setText(u"uusi kuvaus"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(0).Sisalto, u"uusi kuvaus"_s);
    EXPECT_TRUE(ikkuna->isWindowModified());
    EXPECT_LT(lista->geometry().bottom(), 0) << "out of view";

    // Tab in an edited cell edits the next column; from the last, it selects the description.
    rivit.at(0)->setFlags(rivit.at(0)->flags() | Qt::ItemIsEditable);
    for (int sarake = 0; sarake < 3; ++sarake) {
        SCOPED_TRACE(sarake);
        lista->setCurrentItem(rivit.at(0), sarake);
        lista->editItem(rivit.at(0), sarake);
        QWidget *editori = QApplication::focusWidget();
        ASSERT_NE(editori, nullptr);
        QTest::keyClick(editori, Qt::Key_Tab);
        QApplication::processEvents();
        if (sarake < 2) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->parentWidget(), lista->viewport()) << "an editor has the focus";
            EXPECT_EQ(lista->currentColumn(), sarake + 1);
        } else {
            EXPECT_EQ(kentta->selectedText(), kentta->text());
        }
        lista->closePersistentEditor(rivit.at(0), sarake + 1);
    }
}

TEST_F(Tehtavaikkuna, TimeFieldsComeIntoRangeAndApplyWhenLeft)
{
    kirjoita({tehtava(u"A"_s, 0, Date(2024, 3, 8, 12, 30, 0))});
    avaa();
    valitse(u"A"_s);
    auto *tunti = ohjain<QLineEdit>(u"klokentta0"_s);
    auto *minuutti = ohjain<QLineEdit>(u"klokentta1"_s);
    kirjoitaKenttaan(u"klokentta0"_s, u"25"_s);
    EXPECT_EQ(tunti->text(), u"1"_s) << "typing 2 then 5 leaves 1";
    kirjoitaKenttaan(u"klokentta0"_s, u"09"_s);
    kirjoitaKenttaan(u"klokentta1"_s, u"5"_s);
    EXPECT_EQ(tunti->text(), u"9"_s) << "the hour loses its leading zero when left";
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    EXPECT_EQ(minuutti->text(), u"05"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(0).deadline, Date(2024, 3, 8, 9, 5, 0));
    EXPECT_EQ(rivi(u"A"_s)->text(5), u"2024-03-08 09:05:00"_s);
    EXPECT_TRUE(ikkuna->isWindowModified());
}

// A click on the window's page beside the fields takes the focus from the field being typed, which
// applies it to the task as leaving it by Tab does.
TEST_F(Tehtavaikkuna, AClickOnThePageAppliesTheField)
{
    kirjoita({tehtava(u"A"_s, 0, Date(2024, 3, 8, 12, 30, 0))});
    avaa();
    valitse(u"A"_s);
    kirjoitaKenttaan(u"klokentta1"_s, u"5"_s);
    auto *minuutti = ohjain<QLineEdit>(u"klokentta1"_s);
    ASSERT_TRUE(minuutti->hasFocus());
    QTest::mouseClick(ikkuna->content(), Qt::LeftButton, {}, QPoint(5, ikkuna->content()->height() - 5));
    EXPECT_FALSE(minuutti->hasFocus());
    EXPECT_EQ(minuutti->text(), u"05"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(0).deadline, Date(2024, 3, 8, 12, 5, 0));
}

// A click into a time field selects it as Tab does, and a digit typed into a full field takes
// the place of the digit at the cursor, the range check following.
TEST_F(Tehtavaikkuna, TimeFieldsTakeAClickAndADigitAsSmallNumberFields)
{
    kirjoita({tehtava(u"A"_s, 0, Date(2024, 3, 8, 12, 30, 0))});
    avaa();
    valitse(u"A"_s);
    auto *tunti = ohjain<QLineEdit>(u"klokentta0"_s);
    auto *minuutti = ohjain<QLineEdit>(u"klokentta1"_s);
    struct Tapaus {
        const char *nimi;
        QLineEdit *kentta;
        QString ennen;
        QChar numero;
        QString jalkeen;
    };
    const Tapaus tapaukset[] = {
        {"the hour's first digit", tunti, u"12"_s, u'0', u"02"_s},
        {"the minute's first digit, into range", minuutti, u"30"_s, u'7', u"10"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_EQ(t.kentta->text(), t.ennen);
        QTest::mouseClick(t.kentta, Qt::LeftButton, {}, QPoint(4, t.kentta->height() / 2));
        QCoreApplication::processEvents();
        ASSERT_TRUE(t.kentta->hasFocus());
        EXPECT_EQ(t.kentta->selectedText(), t.ennen) << "a click selects the field";
        QTest::keyClick(t.kentta, Qt::Key_Home);
        QTest::keyClicks(t.kentta, QString(t.numero));
        EXPECT_EQ(t.kentta->text(), t.jalkeen);
    }
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    EXPECT_EQ(ikkuna->tehtavat().at(0).deadline, Date(2024, 3, 8, 2, 10, 0));
}

TEST_F(Tehtavaikkuna, AnInputChoiceFillsItsFieldAndShowsNoChoiceAfterwards)
{
    avaa();
    auto *asiakkaat = ohjain<QComboBox>(u"syottoPop0"_s);
    ASSERT_EQ(asiakkaat->count(), 1);
    for (int kerta = 0; kerta < 2; ++kerta) {
        SCOPED_TRACE(kerta);
        ohjain<QLineEdit>(u"tehtavakentta2"_s)->clear();
        asiakkaat->setCurrentIndex(0);
        asiakkaat->activated(0);
        EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta2"_s)->text(), u"Asiakas"_s);
        EXPECT_EQ(asiakkaat->currentIndex(), -1);
    }
    EXPECT_FALSE(ikkuna->isWindowModified()) << "no task was selected";
}

TEST_F(Tehtavaikkuna, OpensAtItsStoredPlaceAndSizeAndRemembersMoves)
{
    // The test screen is 800 × 600, as wide as the window's minimum.
    struct Tapaus {
        const char *nimi;
        std::array<qint64, 2> koko;
        int korkeus;
    };
    const Tapaus tapaukset[] = {
        {"stored size", {800, 520}, 520},
        {"a height below the minimum keeps the design height", {800, 300}, 506},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.tehtavaIkkunaLeTo = {0, 60};
        app.tehtavaIkkunaWiHe = t.koko;
        avaa();
        EXPECT_EQ(ikkuna->geometry().top(), 60);
        EXPECT_EQ(ikkuna->height(), t.korkeus);
        ikkuna->setGeometry(QRect(QPoint(0, 70), ikkuna->size()));
        QApplication::processEvents();
        EXPECT_EQ(app.tehtavaIkkunaLeTo, (std::array<qint64, 2> {ikkuna->geometry().left(), 70}));
        delete ikkuna.data();
    }
}

// With no place or size stored the window opens at its designed size, however much a wider screen
// would give its columns, centred on the main screen.
TEST_F(Tehtavaikkuna, OpensCentredAtItsDesignedSizeWithNothingStored)
{
    const testing_support::ScreenAreas ruutu({QRect(0, 0, 1600, 1000)});
    kirjoita({tehtava(u"A"_s, 0, Date(2024, 3, 20, 9, 30, 0))});
    app.naytaTehtavaListanKohteet = {true, true, true, true};
    avaa();
    EXPECT_EQ(ikkuna->size(), QSize(800, 506));
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(ikkuna->pos(), alue.topLeft() + keskitettyPaikka(QSize(800, 506), alue.size()));
}

// The window reopens as wide as it was left, with its left edge where it was.
TEST_F(Tehtavaikkuna, ReopensAtTheWidthItWasLeft)
{
    const testing_support::ScreenAreas ruutu({QRect(0, 0, 1600, 1000)});
    kirjoita({tehtava(u"A"_s, 0, Date(2024, 3, 20, 9, 30, 0))});
    app.naytaTehtavaListanKohteet = {true, true, true, true};
    // A task column the user widened earlier: the columns want more than a window 800 wide has.
    app.tehtavalistansarakeleveydet[1] = u"500"_s;
    for (const int leveys : {800, 900, 1200, 1300}) {
        SCOPED_TRACE(leveys);
        app.tehtavaIkkunaLeTo = {100, 60};
        app.tehtavaIkkunaWiHe = {leveys, 506};
        avaa();
        EXPECT_EQ(ikkuna->width(), leveys);
        EXPECT_EQ(ikkuna->geometry().left(), 100);
        delete ikkuna.data();
    }
}

// "3*" and "2*" are shares of what the fixed columns leave at every width the window takes: the
// shown columns fill the table, each within it, the task column widens with the window and is
// never narrower than a column of two shares, also where their texts do not read whole.
TEST_F(Tehtavaikkuna, TheColumnSharesFollowTheWindowsWidth)
{
    ToDoItem t = tehtava(u"Palauta kirjastokirjat"_s, 0, Date(2024, 3, 20, 9, 30, 0));
    t.luontiaika = Date(2024, 3, 1, 9, 0, 0);
    t.valmistumisaika = Date(2024, 3, 2, 9, 0, 0);
    kirjoita({t});
    app.naytaTehtavaListanKohteet = {true, true, true, true};
    app.naytaTehtavalistanVanhat = true;
    app.tehtavaIkkunaWiHe = {800, 506};
    avaa();
    QTreeWidget *lista = taulukko();
    int edellinen = 0;
    int edellinenLeveys = 0;
    for (const int leveys : {800, 950, 1300, 716, 800}) {
        SCOPED_TRACE(leveys);
        ikkuna->resize(leveys, ikkuna->height());
        QCoreApplication::processEvents();
        for (const int s : {2, 3, 9, 11, 13}) {
            SCOPED_TRACE(s);
            EXPECT_GE(lista->columnWidth(1), lista->columnWidth(s));
            EXPECT_NEAR(2 * lista->columnWidth(1), 3 * lista->columnWidth(s), 3 * 6) << "three shares to two";
        }
        int yhteensa = 0;
        for (const int s : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13}) {
            SCOPED_TRACE(s);
            ASSERT_FALSE(lista->isColumnHidden(s));
            EXPECT_GT(lista->columnWidth(s), 0);
            EXPECT_LE(lista->header()->sectionPosition(s) + lista->columnWidth(s), lista->viewport()->width()) << "within reach";
            yhteensa += lista->columnWidth(s);
        }
        EXPECT_EQ(yhteensa, lista->viewport()->width()) << "the columns fill the table";
        if (leveys > edellinenLeveys) {
            EXPECT_GT(lista->columnWidth(1), edellinen) << "the task column widens with the window";
        }
        edellinenLeveys = leveys;
        edellinen = lista->columnWidth(1);
    }
}

TEST_F(Tehtavaikkuna, SaveRevertAndDeleteAreEnabledByTheWindowsState)
{
    kirjoita({tehtava(u"A"_s, 0)});
    avaa();
    MenuBar12 &valikot = MenuBar12::shared();
    const auto kaytossa = [&valikot](const QString &nimi) {
        return valikot.item(nimi)->isEnabled();
    };
    valikot.enableMenuItems(ikkuna);
    EXPECT_FALSE(kaytossa(u"ArkistoTallenna"_s));
    EXPECT_FALSE(kaytossa(u"ArkistoPalaaTallennettuun"_s));
    EXPECT_FALSE(kaytossa(u"EditClear"_s));
    EXPECT_FALSE(valikot.item(u"ArkistoTallennaNimella"_s)->isVisible()) << "no Save As";
    valitse(u"A"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"B"_s);
    valikot.enableMenuItems(ikkuna);
    EXPECT_TRUE(kaytossa(u"ArkistoTallenna"_s));
    EXPECT_TRUE(kaytossa(u"ArkistoPalaaTallennettuun"_s));
    EXPECT_TRUE(kaytossa(u"EditClear"_s));
    EXPECT_TRUE(valikot.dispatch(u"EditClear"_s, 0, ikkuna));
    EXPECT_TRUE(taulukko()->selectedItems().isEmpty());
    EXPECT_EQ(ikkuna->tehtavat().size(), 1) << "Delete only clears the selection";
}

TEST_F(Tehtavaikkuna, HiddenOptionalGroupsLeaveNoGapInTheRowOfFields)
{
    struct Tapaus {
        const char *nimi;
        bool asiakas, kategoria;
        int asiakasKategoriastaVasemmalle; // when the customer is shown
        const char *nimenJalkeen; // the field the name field ends 13 pixels before
        int suodattimenX; // of the category filter, when shown
        int vahimmaisleveys;
    };
    const Tapaus tapaukset[] = {
        {"both", true, true, 163, "tehtavakentta2", 352, 716},
        {"customer only, in the category's place", true, false, 0, "tehtavakentta3", 352, 545},
        {"category only", false, true, 0, "tehtavakentta3", 181, 545},
        {"neither", false, false, 0, "tehtavakentta5", 0, 500},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.naytaTehtavaListanKohteet = {t.asiakas, t.kategoria, true, true};
        avaa();
        auto *jakaja = ohjain<SmartSplitter>(u"SmartSplitter1"_s);
        auto *nimi = ohjain<QLineEdit>(u"tehtavakentta1"_s);
        EXPECT_EQ(nimi->geometry().right() + 1 + 13, ohjain<QLineEdit>(QString::fromLatin1(t.nimenJalkeen))->x());
        EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta2"_s)->isVisibleTo(ikkuna), t.asiakas);
        EXPECT_EQ(jakaja->OnkoAttached(ohjain<QLineEdit>(u"tehtavakentta2"_s)), t.asiakas);
        EXPECT_EQ(jakaja->OnkoAttached(ohjain<QLineEdit>(u"tehtavakentta3"_s)), t.kategoria);
        if (t.asiakas) {
            EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta3"_s)->x() - ohjain<QLineEdit>(u"tehtavakentta2"_s)->x(), t.asiakasKategoriastaVasemmalle);
            EXPECT_EQ(ohjain<QLabel>(u"otsikkoteksti3"_s)->x() - ohjain<QLabel>(u"otsikkoteksti2"_s)->x(), t.asiakasKategoriastaVasemmalle);
        }
        if (t.kategoria) {
            EXPECT_EQ(ohjain<QComboBox>(u"valintapop1"_s)->x(), t.suodattimenX);
        }
        EXPECT_EQ(ikkuna->minimumWidth(), t.vahimmaisleveys);
        delete ikkuna.data();
    }
}

// Switching the customer or the category group in the settings changes an open window as a
// window opened in the new state has it: captions, fields, choice buttons, filters and columns.
TEST_F(Tehtavaikkuna, AGroupSwitchedWhileTheWindowIsOpenLooksAsAtOpening)
{
    const QStringList ohjaimet {u"otsikkoteksti1"_s,
        u"otsikkoteksti2"_s,
        u"otsikkoteksti3"_s,
        u"otsikkoteksti5"_s,
        u"tehtavakentta1"_s,
        u"tehtavakentta2"_s,
        u"tehtavakentta3"_s,
        u"syottoPop0"_s,
        u"syottoPop1"_s,
        u"valintapop0"_s,
        u"valintapop1"_s};
    // What shows where, and which columns.
    const auto tila = [&] {
        QStringList tulos;
        for (const QString &nimi : ohjaimet) {
            const QWidget *w = ohjain<QWidget>(nimi);
            const QRect r = w->geometry();
            tulos << nimi + (w->isVisibleTo(ikkuna) ? u" %1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()) : u" hidden"_s);
        }
        for (const int s : {2, 3}) {
            tulos << u"column %1 %2"_s.arg(s).arg(taulukko()->isColumnHidden(s) ? u"hidden"_s : u"shown"_s);
        }
        return tulos;
    };
    struct Tapaus {
        const char *nimi;
        std::array<bool, 4> alussa, lopuksi;
    };
    const Tapaus tapaukset[] = {
        {"category switched off", {true, true, true, true}, {true, false, true, true}},
        {"category switched on", {true, false, true, true}, {true, true, true, true}},
        {"customer switched off", {true, true, true, true}, {false, true, true, true}},
        {"customer switched on", {false, true, true, true}, {true, true, true, true}},
        {"both switched on", {false, false, true, true}, {true, true, true, true}},
        {"both switched off", {true, true, true, true}, {false, false, true, true}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.TehtavaListaIkkunanSplitterinPaikka = 0;
        app.naytaTehtavaListanKohteet = t.lopuksi;
        avaa();
        const QStringList avattuna = tila();
        delete ikkuna.data();

        app.TehtavaListaIkkunanSplitterinPaikka = 0;
        app.naytaTehtavaListanKohteet = t.alussa;
        avaa();
        app.naytaTehtavaListanKohteet = t.lopuksi;
        ikkuna->piilotaKentat();
        QCoreApplication::processEvents();
        EXPECT_EQ(tila(), avattuna);
        delete ikkuna.data();
    }
}

TEST_F(Tehtavaikkuna, PicturesOfTheWindowInTheLightAndTheDarkAppearance)
{
    ToDoItem a = tehtava(u"Kokous asiakkaan kanssa"_s, 0, Date(2024, 3, 5, 18, 0, 0));
    a.asiakas = u"Acme"_s;
    a.kategoria = u"Myynti"_s;
    a.Sisalto = u"Esityslista: hinnasto, aikataulu ja www.example.fi"_s;
    ToDoItem b = tehtava(u"Raportti"_s, 1, Date(2024, 3, 20, 9, 0, 0));
    b.kategoria = u"Hallinto"_s;
    kirjoita({a, b, tehtava(u"Joskus"_s, 2)});
    const QPalette vanha = QApplication::palette();
    struct Tapaus {
        const char *nimi;
        QColor ikkuna;
        QColor teksti;
        QColor viikonloppu;
    };
    const Tapaus tapaukset[] = {
        {"light", QColor(239, 239, 239), QColor(Qt::black), QColor(239, 239, 214)},
        {"dark", QColor(0x20, 0x20, 0x20), QColor(Qt::white), QColor(161, 116, 0)},
    };
    avaa();
    auto *kalenteri = ohjain<Calendar>(u"Canvas1"_s);
    valitse(u"Raportti"_s);
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QPalette paletti = vanha;
        paletti.setColor(QPalette::Window, t.ikkuna);
        paletti.setColor(QPalette::Base, t.ikkuna);
        paletti.setColor(QPalette::Text, t.teksti);
        paletti.setColor(QPalette::WindowText, t.teksti);
        QApplication::setPalette(paletti);
        Q_EMIT app.ulkoasuMuuttui();
        QApplication::processEvents();
        const QImage kuva = ikkuna->grab().toImage();
        ASSERT_TRUE(kuva.save(testing_support::outputDir() + u"/todo-window-"_s + QLatin1StringView(t.nimi) + u".png"_s));
        // Saturday 9 March has the weekend colour; the selected task's deadline, 20 March, is marked.
        const QPoint kulma = kalenteri->mapTo(ikkuna, QPoint());
        EXPECT_EQ(kuva.pixelColor(kulma + QPoint(5 * 15 + 1, 3 * 15 + 1)), t.viikonloppu);
        EXPECT_EQ(kuva.pixelColor(kulma + QPoint(2 * 15 + 1, 5 * 15 + 1)), QColor(255, 0, 0));
        EXPECT_EQ(vari(rivi(u"Kokous asiakkaan kanssa"_s)), QColor(163, 0, 0));
    }
    QApplication::setPalette(vanha);
}

TEST_F(Tehtavaikkuna, TheHiddenCommandRowAndTheDoneToggleTellWhatAPressDoes)
{
    ToDoItem valmis = tehtava(u"Valmis"_s, 1);
    valmis.Valmis = true;
    kirjoita({tehtava(u"A"_s, 0), valmis});
    avaa();
    auto *toggle = ohjain<QToolButton>(u"BtnEiValmiita"_s);
    EXPECT_EQ(toggle->toolTip(), u"Näytä valmiit"_s);
    auto *naytaValmiit = ikkuna->findChild<QPushButton *>(u"Painike2"_s);
    ASSERT_NE(naytaValmiit, nullptr);
    EXPECT_LT(naytaValmiit->geometry().right(), 0) << "out of view";
    naytaValmiit->click();
    EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"Valmis"_s}));
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->toolTip(), u"Älä näytä valmiita"_s);
    EXPECT_EQ(naytaValmiit->toolTip(), u"Älä näytä valmiita"_s);
    EXPECT_FALSE(ikkuna->isWindowModified());

    auto *lisaa = ikkuna->findChild<QPushButton *>(u"Painike0"_s);
    EXPECT_FALSE(lisaa->isEnabled());
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Uusi"_s);
    EXPECT_TRUE(lisaa->isEnabled());
    lisaa->click();
    ASSERT_EQ(ikkuna->tehtavat().size(), 3);
    EXPECT_EQ(ikkuna->tehtavat().last().idnumero, 2);
    EXPECT_TRUE(ikkuna->isWindowModified());
}

TEST_F(Tehtavaikkuna, APickerMenuEntryWithoutAChosenDaySaysSoAndFillsNothing)
{
    avaa();
    auto *kalenteri = ohjain<Calendar>(u"Canvas1"_s);
    ASSERT_FALSE(kalenteri->ChoosenDate) << "nothing is chosen before a click or a selection";
    ohjain<QLineEdit>(u"tehtavakentta5"_s)->setFocus();
    // A contextual click on the title row chooses no day.
    valitsePoimijanValikosta(kalenteri, QPoint(50, 5), 2);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.at(0).startsWith(u"Päivämäärä ei ennättänyt tallentua."_s));
    EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta5"_s)->text(), QString());
}

TEST_F(Tehtavaikkuna, WithoutAStoredPlaceTheBarStopsBelowTheHiddenFieldsLimit)
{
    avaa();
    auto *jakaja = ohjain<SmartSplitter>(u"SmartSplitter1"_s);
    // The hidden creation field (top −55) is the highest control above the bar: its limit is
    // −66, and the bar stays 260 below it.
    jakaja->behave();
    EXPECT_EQ(jakaja->y(), 194);
    EXPECT_EQ(app.TehtavaListaIkkunanSplitterinPaikka, 194);
    jakaja->setPosition(0);
    EXPECT_EQ(jakaja->y(), 194);
}

TEST_F(Tehtavaikkuna, TabGoesThroughTheFieldsInTheRowsOrder)
{
    avaa();
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    QStringList reitti;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reitti << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reitti,
        (QStringList {
            u"tehtavakentta2"_s, u"tehtavakentta3"_s, u"tehtavakentta5"_s, u"klokentta0"_s, u"klokentta1"_s, u"tehtavakentta8"_s, u"tehtavakentta7"_s}));
}

TEST_F(Tehtavaikkuna, ColumnsTheUserWidenedKeepTheirWidthForTheNextOpening)
{
    app.naytaTehtavaListanKohteet = {false, true, true, true};
    const QStringList ennen = app.tehtavalistansarakeleveydet;
    avaa();
    EXPECT_EQ(app.tehtavalistansarakeleveydet, ennen) << "opening changes nothing";
    ikkuna->resize(ikkuna->width(), ikkuna->height() + 10);
    taulukko()->header()->resizeSection(9, 150);
    taulukko()->header()->resizeSection(3, 90);
    ikkuna->close();
    QStringList odotettu = ennen;
    odotettu[9] = u"150"_s;
    odotettu[3] = u"90"_s;
    EXPECT_EQ(app.tehtavalistansarakeleveydet, odotettu) << "the hidden customer column keeps its entry";
}

TEST_F(Tehtavaikkuna, TheTableFollowsAColumnSettingChangedWhileItIsOpen)
{
    const QStringList ennen = app.tehtavalistansarakeleveydet;
    avaa();
    QTreeWidget *t = taulukko();
    t->header()->resizeSection(9, 3000);
    QCoreApplication::processEvents();
    ASSERT_GT(t->horizontalScrollBar()->maximum(), 0) << "the widened column scrolls";
    app.naytaTehtavaListanKohteet = {false, true, false, true};
    ikkuna->piilotaKentat();
    QCoreApplication::processEvents();
    EXPECT_TRUE(t->header()->isSectionHidden(2));
    EXPECT_TRUE(t->header()->isSectionHidden(11));
    EXPECT_FALSE(t->header()->isSectionHidden(3));
    EXPECT_EQ(t->horizontalScrollBar()->maximum(), std::max(0, t->header()->length() - t->viewport()->width()))
        << "the view's scroll range follows the new columns";
    const int leveys = t->columnWidth(9);
    ikkuna->close();
    QStringList odotettu = ennen;
    odotettu[9] = QString::number(leveys);
    EXPECT_EQ(app.tehtavalistansarakeleveydet, odotettu) << "only the column the user widened is the user's";
}

// A typed deadline is read when its field is left, with the seconds of that moment; a text that
// is no date leaves the deadline without a word, the field keeping what was typed and the row the
// date that stands.
TEST_F(Tehtavaikkuna, TypedDeadlinesAreReadAsTheUserMeantThem)
{
    kello.set(QDateTime(QDate(2024, 1, 31), QTime(12, 0, 37)));
    kirjoita({tehtava(u"A"_s, 0, Date(2024, 1, 10, 8, 15, 0))});
    avaa();
    valitse(u"A"_s);
    struct Tapaus {
        const char *nimi;
        QString teksti;
        std::optional<Date> deadline;
    };
    const Tapaus tapaukset[] = {
        {"a day of February typed on 31 January", u"15.2.2024"_s, Date(2024, 2, 15, 8, 15, 37)},
        {"a two-digit year is this century's", u"5.3.99"_s, Date(2099, 3, 5, 8, 15, 37)},
        {"a word", u"huomenna"_s, Date(2099, 3, 5, 8, 15, 37)},
        {"slashes", u"5/3/2024"_s, Date(2099, 3, 5, 8, 15, 37)},
        {"two parts", u"5.3"_s, Date(2099, 3, 5, 8, 15, 37)},
        {"four parts", u"1.2.3.4"_s, Date(2099, 3, 5, 8, 15, 37)},
        {"an emptied field clears it", QString(), std::nullopt},
        {"no date on a task without one", u"abc"_s, std::nullopt},
        {"day 32 carries into February", u"32.1.2027"_s, Date(2027, 2, 1, 8, 15, 37)},
        {"29 February of a common year is 1 March", u"29.2.2027"_s, Date(2027, 3, 1, 8, 15, 37)},
        {"month 13 is January of the next year", u"1.13.2027"_s, Date(2028, 1, 1, 8, 15, 37)},
        {"blanks around", u"  1.1.2027 "_s, Date(2027, 1, 1, 8, 15, 37)},
        {"no year is 2000", u"1.1."_s, Date(2000, 1, 1, 8, 15, 37)},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        kirjoitaKenttaan(u"tehtavakentta5"_s, t.teksti);
        if (t.teksti.isEmpty()) {
            QTest::keyClick(ohjain<QLineEdit>(u"tehtavakentta5"_s), Qt::Key_Backspace);
        }
        // Typing changes nothing yet; leaving the field reads it.
        ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
        EXPECT_EQ(ikkuna->tehtavat().at(0).deadline, t.deadline);
        EXPECT_EQ(viestit, QStringList()) << "no message";
        EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta5"_s)->text(), t.teksti);
        EXPECT_EQ(rivi(u"A"_s)->text(5), t.deadline ? t.deadline->sqlDateTime() : QString());
        EXPECT_TRUE(ikkuna->isWindowModified());
    }
}

// A deadline's time is the hour and the minute typed in the two time fields: a typed hour or
// minute makes the other one 0 when its field is empty ("9" alone is 9:00). For a new deadline
// (adding a task, leaving the date field) both empty keep the time it has, that of the moment, and
// a field without a positive number counts as empty, so the "0" and "00" that leaving the empty
// fields writes keep it too; the seconds are the moment's. Leaving a time field of a task that has
// a deadline sets that hour or minute to the field's number, 0 included.
TEST_F(Tehtavaikkuna, ADeadlinesTimeComesFromBothTimeFields)
{
    kello.set(QDateTime(QDate(2027, 1, 14), QTime(9, 37, 15)));
    struct Tapaus {
        const char *nimi;
        QString tunti, minuutti;
        std::optional<QTime> aika; // none: the time the deadline has
        QTime valitulle; // the time when the fields of a task with a deadline are left
        bool lapi = false; // the fields are tabbed through before the date is typed
    };
    const Tapaus tapaukset[] = {
        {"the hour beside 00", u"9"_s, u"00"_s, QTime(9, 0), QTime(9, 0)},
        {"the hour alone", u"9"_s, QString(), QTime(9, 0), QTime(9, 0)},
        {"the hour beside a minute", u"14"_s, u"30"_s, QTime(14, 30), QTime(14, 30)},
        {"an hour with a leading zero", u"08"_s, u"5"_s, QTime(8, 5), QTime(8, 5)},
        {"the minute alone", QString(), u"30"_s, QTime(0, 30), QTime(0, 30)},
        {"0 beside the minute", u"0"_s, u"30"_s, QTime(0, 30), QTime(0, 30)},
        {"neither", QString(), QString(), std::nullopt, QTime(0, 0)},
        {"0 and 00", u"0"_s, u"00"_s, std::nullopt, QTime(0, 0)},
        {"the empty fields tabbed through", QString(), QString(), std::nullopt, QTime(0, 0), true},
        {"no number", u"x"_s, QString(), std::nullopt, QTime(0, 0)},
    };
    enum class Reitti { Lisays, Paivays, Aika };
    for (const Reitti reitti : {Reitti::Lisays, Reitti::Paivays, Reitti::Aika}) {
        for (const Tapaus &t : tapaukset) {
            SCOPED_TRACE(t.nimi);
            SCOPED_TRACE(reitti == Reitti::Lisays ? "added with +" : reitti == Reitti::Paivays ? "the selected task's date field left" : "the selected task's time fields left");
            // A deadline that stands keeps its seconds; a typed date takes the moment's.
            const Date seisova(2027, 1, 16, 8, 15, 0);
            kirjoita({tehtava(u"A"_s, 0, reitti == Reitti::Aika ? seisova : Date(2024, 1, 10, 8, 15, 0))});
            avaa();
            if (reitti == Reitti::Lisays) {
                kirjoitaKenttaan(u"tehtavakentta1"_s, u"B"_s);
            } else {
                valitse(u"A"_s);
            }
            ohjain<QLineEdit>(u"klokentta0"_s)->setText(t.tunti);
            ohjain<QLineEdit>(u"klokentta1"_s)->setText(t.minuutti);
            if (t.lapi || reitti == Reitti::Aika) {
                ohjain<QLineEdit>(u"klokentta0"_s)->setFocus(Qt::TabFocusReason);
                ohjain<QLineEdit>(u"klokentta1"_s)->setFocus(Qt::TabFocusReason);
            }
            if (reitti == Reitti::Aika) {
                ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
            } else {
                kirjoitaKenttaan(u"tehtavakentta5"_s, u"16.1.2027"_s);
            }
            if (t.lapi) {
                EXPECT_EQ(ohjain<QLineEdit>(u"klokentta0"_s)->text(), u"0"_s);
                EXPECT_EQ(ohjain<QLineEdit>(u"klokentta1"_s)->text(), u"00"_s);
            }
            if (reitti == Reitti::Lisays) {
                ohjain<QToolButton>(u"BtnAddItem"_s)->click();
            } else {
                ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
            }
            const Date perusta = reitti == Reitti::Aika ? seisova : Date(2027, 1, 16, 9, 37, 15);
            Date odotettu = perusta;
            if (const std::optional<QTime> aika = reitti == Reitti::Aika ? std::optional(t.valitulle) : t.aika) {
                odotettu.setHour(aika->hour());
                odotettu.setMinute(aika->minute());
            }
            EXPECT_EQ(ikkuna->tehtavat().constLast().deadline, odotettu);
            delete ikkuna.data();
        }
    }
}

// A task's deadline set to 0 and 00 in the time fields is midnight in the file and in the
// table's sort column, not the time it had.
TEST_F(Tehtavaikkuna, ADeadlineSetToZeroHourAndMinuteIsMidnight)
{
    kirjoita({tehtava(u"Aamupalaveri"_s, 0, Date(2027, 1, 20, 12, 30, 0)), tehtava(u"Kahvi"_s, 1, Date(2027, 1, 20, 0, 15, 0))});
    avaa();
    valitse(u"Aamupalaveri"_s);
    kirjoitaKenttaan(u"klokentta0"_s, u"0"_s);
    kirjoitaKenttaan(u"klokentta1"_s, u"00"_s);
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    EXPECT_EQ(ohjain<QLineEdit>(u"klokentta0"_s)->text(), u"0"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"klokentta1"_s)->text(), u"00"_s);
    EXPECT_EQ(rivi(u"Aamupalaveri"_s)->text(5), u"2027-01-20 00:00:00"_s);
    ASSERT_TRUE(ikkuna->tallennaTiedosto());
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
    ASSERT_TRUE(luku.onnistui());
    ASSERT_EQ(luku.tehtavat.size(), 2);
    EXPECT_EQ(luku.tehtavat.at(0).deadline, Date(2027, 1, 20, 0, 0, 0));
    EXPECT_EQ(nimet(), (QStringList {u"Aamupalaveri"_s, u"Kahvi"_s})) << "sorted by the new deadline";
}

// A date or a time dropped from another program on the selected task's field while the focus is
// elsewhere has no leaving of the field to read it: it is read as it comes, as the field shows it.
TEST_F(Tehtavaikkuna, ADateOrTimeDroppedOnTheSelectedTasksFieldsIsRead)
{
    kello.set(QDateTime(QDate(2027, 1, 14), QTime(9, 37, 15)));
    struct Tapaus {
        const char *nimi;
        QString kentta;
        QString pudotettu;
        std::function<bool(const ToDoItem &, const QString &naytetty)> luettu;
    };
    const Tapaus tapaukset[] = {
        {"the deadline's date",
            u"tehtavakentta5"_s,
            u"16.1.2027"_s,
            [](const ToDoItem &t, const QString &) {
                return t.deadline && t.deadline->toQDate() == QDate(2027, 1, 16);
            }},
        {"the daily events' date",
            u"tehtavakentta8"_s,
            u"16.1.2027"_s,
            [](const ToDoItem &t, const QString &) {
                return t.paivittaistapahtumiin && t.paivittaistapahtumiin->toQDate() == QDate(2027, 1, 16);
            }},
        {"the deadline's hour",
            u"klokentta0"_s,
            u"9"_s,
            [](const ToDoItem &t, const QString &naytetty) {
                return t.deadline && t.deadline->hour() == naytetty.toInt();
            }},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kirjoita({tehtava(u"A"_s, 0, t.kentta == u"klokentta0"_s ? std::optional(Date(2027, 1, 16, 8, 15, 0)) : std::nullopt)});
        avaa();
        ikkuna->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
        valitse(u"A"_s);
        ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
        // The field emptied first, as a full field takes no more digits.
        auto *kentta = ohjain<QLineEdit>(t.kentta);
        kentta->clear();
        ASSERT_TRUE(testing_support::dropText(kentta, t.pudotettu).dropped);
        EXPECT_FALSE(kentta->hasFocus());
        EXPECT_FALSE(kentta->text().isEmpty());
        EXPECT_TRUE(t.luettu(ikkuna->tehtavat().constFirst(), kentta->text())) << kentta->text().toStdString();
        delete ikkuna.data();
    }
}

// The reminder box sets the selected task's reminder whether or not the task is in the daily
// events, and the box shows it again when the task is selected again and after saving. A new
// task takes it only with a daily-events day.
TEST_F(Tehtavaikkuna, TheReminderBoxSticksOnATaskWithoutADailyEventsDate)
{
    kirjoita({tehtava(u"Ilman päivää"_s, 0), tehtava(u"Toinen"_s, 1)});
    avaa();
    valitse(u"Ilman päivää"_s);
    auto *muistutus = ohjain<QCheckBox>(u"CheckBoxIlmoitusviesti"_s);
    ASSERT_FALSE(muistutus->isChecked());
    QTest::mouseClick(muistutus, Qt::LeftButton, {}, QPoint(8, muistutus->height() / 2));
    ASSERT_TRUE(muistutus->isChecked());
    EXPECT_EQ(ikkuna->tehtavat().at(0).ilmoitusviesti, 1);
    EXPECT_TRUE(ikkuna->isWindowModified());
    // A daily-events date typed and emptied again leaves the reminder as the box set it.
    kirjoitaKenttaan(u"tehtavakentta8"_s, u"6.3.2024"_s);
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    kirjoitaKenttaan(u"tehtavakentta8"_s, QString());
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    EXPECT_EQ(ikkuna->tehtavat().at(0).ilmoitusviesti, 1);
    valitse(u"Toinen"_s);
    EXPECT_FALSE(muistutus->isChecked());
    valitse(u"Ilman päivää"_s);
    EXPECT_TRUE(muistutus->isChecked());

    // A new task takes the box ticked before "+" only with a daily-events day that reads.
    struct Uusi {
        QString nimi, paiva;
        bool rasti;
        qint64 ilmoitusviesti;
    };
    const Uusi uudet[] = {
        {u"Paivan kanssa"_s, u"6.3.2024"_s, true, 1},
        {u"Ilman paivaa, rastilla"_s, QString(), true, 0},
        {u"Paiva joka ei lue"_s, u"huomenna"_s, true, 0},
        {u"Paiva ilman rastia"_s, u"6.3.2024"_s, false, 0},
    };
    for (const Uusi &u : uudet) {
        SCOPED_TRACE(u.nimi.toStdString());
        ohjain<QToolButton>(u"BtnTyhjennaKentat"_s)->click();
        if (muistutus->isChecked() != u.rasti) {
            QTest::mouseClick(muistutus, Qt::LeftButton, {}, QPoint(8, muistutus->height() / 2));
        }
        kirjoitaKenttaan(u"tehtavakentta1"_s, u.nimi);
        kirjoitaKenttaan(u"tehtavakentta8"_s, u.paiva);
        ohjain<QToolButton>(u"BtnAddItem"_s)->click();
        EXPECT_EQ(ikkuna->tehtavat().constLast().ilmoitusviesti, u.ilmoitusviesti);
        valitse(u.nimi);
        EXPECT_EQ(muistutus->isChecked(), u.ilmoitusviesti == 1);
    }
    ikkuna->close();
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
    ASSERT_TRUE(luku.onnistui());
    ASSERT_EQ(luku.tehtavat.size(), 6);
    QList<qint64> ilmoitukset;
    for (const ToDoItem &t : luku.tehtavat) {
        ilmoitukset << t.ilmoitusviesti;
    }
    EXPECT_EQ(ilmoitukset, (QList<qint64> {1, 0, 1, 0, 0, 0}));
}

// Ctrl and a click on an address in the description selects it and opens it, completed with its
// scheme where it has none; a plain click, or Ctrl on a word that is no address, opens nothing.
TEST_F(Tehtavaikkuna, CtrlClickOnAnAddressInTheDescriptionOpensIt)
{
    ToDoItem t = tehtava(u"Linkit"_s, 0);
    t.Sisalto = u"Katso <https://example.org/sivu/>. Tai (www.orvelia.fi), kysy matti@example.org"_s;
    kirjoita({t});
    QList<QUrl> avatut;
    platform::launch::setHandler([&avatut](const platform::launch::Request &r) {
        avatut << r.url;
        return true;
    });
    avaa();
    valitse(u"Linkit"_s);
    auto *kuvaus = ohjain<QTextEdit>(u"tehtavakentta7"_s);
    ASSERT_EQ(kuvaus->toPlainText(), t.Sisalto);
    // A click a little inside the character that starts at the given place.
    const auto napsauta = [kuvaus](qsizetype kohta, Qt::KeyboardModifiers muunnin) {
        QTextCursor c(kuvaus->document());
        c.setPosition(int(kohta));
        const QRect r = kuvaus->cursorRect(c);
        QTest::mouseClick(kuvaus->viewport(), Qt::LeftButton, muunnin, QPoint(r.left() + 2, r.center().y()));
    };
    struct Tapaus {
        const char *nimi;
        QString sana;
        int sisalla;
        Qt::KeyboardModifiers muunnin;
        QString avattu;
        QString valittu;
    };
    const Tapaus tapaukset[] = {
        {"a web address in angle brackets", u"https"_s, 10, Qt::ControlModifier, u"https://example.org/sivu/"_s, u"https://example.org/sivu/"_s},
        {"a host name in parentheses", u"www"_s, 2, Qt::ControlModifier, u"http://www.orvelia.fi"_s, u"www.orvelia.fi"_s},
        {"a mail address", u"matti"_s, 3, Qt::ControlModifier, u"mailto:matti@example.org"_s, u"matti@example.org"_s},
        {"a plain click", u"https"_s, 10, Qt::NoModifier, QString(), QString()},
        {"a word that is no address", u"Katso"_s, 2, Qt::ControlModifier, QString(), QString()},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        avatut.clear();
        napsauta(t.Sisalto.indexOf(c.sana) + c.sisalla, c.muunnin);
        EXPECT_EQ(avatut, c.avattu.isEmpty() ? QList<QUrl>() : QList<QUrl> {QUrl(c.avattu)});
        EXPECT_EQ(kuvaus->textCursor().selectedText(), c.valittu);
    }
    EXPECT_EQ(ikkuna->tehtavat().at(0).Sisalto, t.Sisalto);
    platform::launch::setHandler({});
}

// Maximised, the to-do window keeps as its place and size the window it comes back to.
TEST_F(Tehtavaikkuna, AMaximisedWindowKeepsThePlaceAndSizeItComesBackTo)
{
    avaa();
    ikkuna->setGeometry(QRect(150, 160, 820, 600));
    QCoreApplication::processEvents();
    const QRect normaali = ikkuna->geometry();
    const QSize koko = ikkuna->size();
    ikkuna->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ikkuna->isMaximized());
    ASSERT_NE(ikkuna->size(), koko);
    EXPECT_EQ(app.tehtavaIkkunaLeTo, (std::array<qint64, 2> {normaali.left(), normaali.top()}));
    EXPECT_EQ(app.tehtavaIkkunaWiHe, (std::array<qint64, 2> {koko.width(), koko.height()}));
}

namespace
{

// Column 0 of a row as the table paints it.
QImage ruutu(QTreeWidget *t, QTreeWidgetItem *r)
{
    const QRect solu = t->visualItemRect(r).intersected(QRect(t->header()->sectionViewportPosition(0), 0, t->columnWidth(0), t->viewport()->height()));
    return t->viewport()->grab(solu).toImage();
}

// How many pixels of two pictures of one size differ.
int erot(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return n;
}

} // namespace

// A done task shows its tick, a selected row no digits of its key beside the box, and a click on
// a box selects its row, whose fields show the deadline as DD.MM.YYYY with two-digit hours.
TEST_F(Tehtavaikkuna, TheDoneBoxShowsItsTickAndAClickOnItSelectsTheRow)
{
    ToDoItem valmis = tehtava(u"Valmis"_s, 2, Date(2024, 3, 5, 9, 5, 0));
    valmis.Valmis = true;
    valmis.valmistumisaika = Date(2024, 3, 4, 8, 0, 0);
    valmis.paivittaistapahtumiin = Date(2024, 3, 6, 12, 0, 0);
    kirjoita({tehtava(u"Kesken"_s, 1), valmis, tehtava(u"Pitkä avain"_s, 12345)});
    app.naytaTehtavalistanVanhat = true;
    avaa();
    QTreeWidget *t = taulukko();
    EXPECT_GT(erot(ruutu(t, rivi(u"Valmis"_s)), ruutu(t, rivi(u"Kesken"_s))), 8) << "the tick is drawn";
    valitse(u"Kesken"_s);
    const QImage lyhyt = ruutu(t, rivi(u"Kesken"_s));
    valitse(u"Pitkä avain"_s);
    // The focus frame may differ by a few pixels; digits would by far more.
    EXPECT_LE(erot(ruutu(t, rivi(u"Pitkä avain"_s)), lyhyt), 8) << "no digits of the key show on a selected row";

    // A click on the done task's box: its row is selected, the task undone.
    const QRect solu = t->visualItemRect(rivi(u"Valmis"_s));
    const int x = t->header()->sectionViewportPosition(0) + t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1
        + t->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, t) / 2;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(x, solu.center().y()));
    ASSERT_EQ(t->selectedItems().size(), 1);
    EXPECT_EQ(t->selectedItems().first()->text(1), u"Valmis"_s);
    EXPECT_FALSE(ikkuna->tehtavat().at(1).Valmis);
    EXPECT_EQ(ikkuna->tehtavat().at(1).valmistumisaika, std::nullopt);
    struct Kentta {
        const char *nimi;
        QString teksti;
    };
    const Kentta kentat[] = {
        {"tehtavakentta1", u"Valmis"_s},
        {"tehtavakentta5", u"05.03.2024"_s},
        {"klokentta0", u"09"_s},
        {"klokentta1", u"05"_s},
        {"tehtavakentta6", QString()},
        {"tehtavakentta8", u"06.03.2024"_s},
    };
    for (const Kentta &k : kentat) {
        SCOPED_TRACE(k.nimi);
        EXPECT_EQ(ohjain<QLineEdit>(QString::fromLatin1(k.nimi))->text(), k.teksti);
    }
}

// A row that leaves the table, by "-" or by a done tick while done tasks are hidden, leaves no
// row chosen: the list would choose its neighbour, fill the fields with it, and a second "-"
// would delete a task the user never chose. "-" leaves the fields with the task it deleted; the
// done tick's change to no row empties them.
TEST_F(Tehtavaikkuna, ARowThatLeavesTheTableLeavesNoRowChosen)
{
    struct Tapaus {
        const char *nimi;
        std::function<void(ToDoWindow *)> poista;
        QStringList tehtavat; // left in the array
        QString nimikentta; // the name field afterwards
    };
    const auto rastita = [](ToDoWindow *w) {
        QTreeWidget *t = w->findChild<QTreeWidget *>(u"TehtavaLista"_s);
        t->findItems(u"B"_s, Qt::MatchExactly, 1).first()->setCheckState(0, Qt::Checked);
    };
    const Tapaus tapaukset[] = {
        {"the - button", [](ToDoWindow *w) { w->findChild<QToolButton *>(u"BtnRemoveItem"_s)->click(); }, {u"A"_s, u"C"_s}, u"B"_s},
        {"the hidden - button", [](ToDoWindow *w) { w->findChild<QPushButton *>(u"Painike1"_s)->click(); }, {u"A"_s, u"C"_s}, u"B"_s},
        {"a done tick", rastita, {u"A"_s, u"B"_s, u"C"_s}, QString()},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1), tehtava(u"C"_s, 2)});
        app.naytaTehtavalistanVanhat = false;
        avaa();
        valitse(u"B"_s);
        t.poista(ikkuna);
        EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"C"_s}));
        EXPECT_TRUE(taulukko()->selectedItems().isEmpty());
        EXPECT_EQ(taulukko()->currentItem(), nullptr);
        EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta1"_s)->text(), t.nimikentta);
        EXPECT_FALSE(ohjain<QToolButton>(u"BtnRemoveItem"_s)->isEnabled());
        // A second press deletes nothing.
        ohjain<QPushButton>(u"Painike1"_s)->click();
        QStringList jaljella;
        for (const ToDoItem &tehtava : ikkuna->tehtavat()) {
            jaljella << tehtava.Nimi;
        }
        EXPECT_EQ(jaljella, t.tehtavat);
        EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"C"_s}));
        delete ikkuna.data();
    }
}

// A task ticked done while done tasks are hidden leaves the table, and with no row chosen the
// fields, the reminder box, the picker and its week numbers are those of no task: empty, today.
TEST_F(Tehtavaikkuna, ATaskTickedDoneWhileDoneTasksAreHiddenLeavesTheFieldsEmpty)
{
    ToDoItem t = tehtava(u"Hammaslääkäri"_s, 0, Date(2024, 5, 20, 9, 30, 0));
    t.asiakas = u"Koti"_s;
    t.kategoria = u"Terveys"_s;
    t.Sisalto = u"Muista kortti"_s;
    t.paivittaistapahtumiin = Date(2024, 5, 19, 12, 0, 0);
    t.ilmoitusviesti = 1;
    kirjoita({t, tehtava(u"B"_s, 1)});
    app.naytaTehtavalistanVanhat = false;
    avaa();
    valitse(u"Hammaslääkäri"_s);
    ASSERT_EQ(ohjain<QLineEdit>(u"tehtavakentta5"_s)->text(), u"20.05.2024"_s);
    rivi(u"Hammaslääkäri"_s)->setCheckState(0, Qt::Checked);

    EXPECT_EQ(nimet(), QStringList {u"B"_s});
    EXPECT_TRUE(ikkuna->tehtavat().at(0).Valmis);
    for (int i = 0; i <= 8; ++i) {
        if (QLineEdit *kentta = ikkuna->findChild<QLineEdit *>(u"tehtavakentta%1"_s.arg(i))) {
            EXPECT_EQ(kentta->text(), QString()) << kentta->objectName().toStdString();
        }
    }
    EXPECT_EQ(ohjain<QTextEdit>(u"tehtavakentta7"_s)->toPlainText(), QString());
    EXPECT_EQ(ohjain<QLineEdit>(u"klokentta0"_s)->text(), QString());
    EXPECT_EQ(ohjain<QLineEdit>(u"klokentta1"_s)->text(), QString());
    EXPECT_FALSE(ohjain<QCheckBox>(u"CheckBoxIlmoitusviesti"_s)->isChecked());
    EXPECT_EQ(ohjain<Calendar>(u"Canvas1"_s)->ChoosenDate, Date(2024, 3, 5, 12, 0, 0));
    EXPECT_EQ(ohjain<QLabel>(u"viikkonumero0"_s)->text(), u"9"_s) << "the weeks of March, not of May";
    EXPECT_FALSE(ohjain<QToolButton>(u"BtnRemoveItem"_s)->isEnabled());
    EXPECT_TRUE(ohjain<QPushButton>(u"Painike1"_s)->isEnabled());
}

// A deadline typed for the shown task and still in its field when a done tick empties the fields
// or shows another task (a tick that takes no focus, as an assistive tool's) goes to that task
// first.
TEST_F(Tehtavaikkuna, ADeadlineStillInItsFieldIsKeptWhenADoneTickEmptiesTheFields)
{
    struct Tapaus {
        const char *nimi;
        const char *rastitettava;
    };
    const Tapaus tapaukset[] = {
        {"the shown task ticked", "A"},
        {"another task ticked", "B"},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1)});
        app.naytaTehtavalistanVanhat = false;
        avaa();
        valitse(u"A"_s);
        kirjoitaKenttaan(u"tehtavakentta5"_s, u"7.3.2024"_s);
        ASSERT_TRUE(ohjain<QLineEdit>(u"tehtavakentta5"_s)->hasFocus());
        rivi(QString::fromLatin1(c.rastitettava))->setCheckState(0, Qt::Checked);
        ASSERT_TRUE(ikkuna->tehtavat().at(0).deadline);
        EXPECT_EQ(ikkuna->tehtavat().at(0).deadline->shortDate(), u"7.3.2024"_s);
        EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta5"_s)->text(), QString());
        EXPECT_TRUE(ikkuna->isWindowModified());
        delete ikkuna.data();
    }
}

// The bar snapped to the bottom edge takes a drag back up (the empty strip along the edge takes
// no clicks), and a place stored at the bottom comes back where the fields can be reached.
TEST_F(Tehtavaikkuna, TheSplitterAtTheBottomEdgeCanBeDraggedBackAndOpensWithinReach)
{
    avaa();
    auto *jakaja = ohjain<SmartSplitter>(u"SmartSplitter1"_s);
    QWidget *sisalto = ikkuna->content();
    jakaja->setPosition(sisalto->height());
    const QPoint keskella = jakaja->geometry().center();
    ASSERT_LT(keskella.y(), sisalto->height());
    EXPECT_EQ(sisalto->childAt(keskella), jakaja) << "the bar is what a press on it reaches";
    const int paikka = jakaja->y();
    QTest::mousePress(jakaja, Qt::LeftButton, {}, QPoint(20, 5));
    QMouseEvent veto(QEvent::MouseMove, QPointF(20, -95), jakaja->mapToGlobal(QPointF(20, -95)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(jakaja, &veto);
    QTest::mouseRelease(jakaja, Qt::LeftButton, {}, QPoint(20, -95));
    EXPECT_EQ(jakaja->y(), paikka - 100);

    // Stored at the bottom edge: the next opening shows the fields and some of the description.
    app.TehtavaListaIkkunanSplitterinPaikka = paikka;
    delete ikkuna.data();
    avaa();
    sisalto = ikkuna->content();
    const QWidget *kuvaus = ohjain<QWidget>(u"tehtavakentta7"_s);
    EXPECT_LE(ohjain<QLineEdit>(u"tehtavakentta1"_s)->geometry().bottom(), sisalto->height());
    EXPECT_GE(kuvaus->height(), 2 * kuvaus->fontMetrics().lineSpacing());
    EXPECT_LE(kuvaus->geometry().bottom(), sisalto->height());
}

// A click on a grey day of the next month shows that month with its own week numbers.
// A window made lower takes its height from the table: the bar goes up no further than where the
// description keeps two lines, so that the fields under the bar stay in the window, also from a
// bar the user took down to where the captions give way. A window made only wider leaves the bar
// where the user took it.
TEST_F(Tehtavaikkuna, ALowerWindowKeepsTheFieldsAndTwoLinesOfTheDescriptionInIt)
{
    struct Tapaus {
        const char *nimi;
        int alasKorkeasta; // the bar's distance above the bottom edge in a high window, after a drag
        bool levennetaan;
    };
    const Tapaus tapaukset[] = {
        {"dragged down with room left for the description", 150, true},
        {"dragged down to where the captions give way", 31, false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        avaa();
        ikkuna->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
        const int matala = ikkuna->minimumHeight();
        ikkuna->resize(ikkuna->width(), 900);
        QCoreApplication::processEvents();
        auto *jakaja = ohjain<SmartSplitter>(u"SmartSplitter1"_s);
        const QPoint alku(20, 5);
        const int matka = ikkuna->content()->height() - t.alasKorkeasta - jakaja->y();
        QTest::mousePress(jakaja, Qt::LeftButton, {}, alku);
        QMouseEvent veto(QEvent::MouseMove, QPointF(alku + QPoint(0, matka)), jakaja->mapToGlobal(QPointF(alku + QPoint(0, matka))), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(jakaja, &veto);
        QTest::mouseRelease(jakaja, Qt::LeftButton, {}, alku + QPoint(0, matka));
        const int vedetty = jakaja->y();
        ASSERT_GE(vedetty, ikkuna->content()->height() - t.alasKorkeasta);

        if (t.levennetaan) {
            ikkuna->resize(ikkuna->width() + 100, ikkuna->height());
            QCoreApplication::processEvents();
            EXPECT_EQ(jakaja->y(), vedetty) << "a wider window moves no bar";
        }

        ikkuna->resize(ikkuna->width(), matala);
        QCoreApplication::processEvents();
        const QRect sisalto = ikkuna->content()->rect();
        const QWidget *kuvaus = ohjain<QWidget>(u"tehtavakentta7"_s);
        for (const char *nimi : {"tehtavakentta1", "tehtavakentta5", "tehtavakentta8", "tehtavakentta7", "CheckBoxIlmoitusviesti"}) {
            const QWidget *kentta = ohjain<QWidget>(QString::fromLatin1(nimi));
            EXPECT_TRUE(kentta->isVisibleTo(ikkuna)) << nimi;
            EXPECT_TRUE(sisalto.contains(kentta->geometry())) << nimi;
        }
        EXPECT_GE(kuvaus->height(), 2 * kuvaus->fontMetrics().lineSpacing());
        EXPECT_TRUE(ohjain<QLabel>(u"otsikkoteksti1"_s)->isVisibleTo(ikkuna));
        EXPECT_EQ(app.TehtavaListaIkkunanSplitterinPaikka, jakaja->y());
        delete ikkuna.data();
    }
}

TEST_F(Tehtavaikkuna, TheWeekNumbersFollowAClickOnADayOfTheNextMonth)
{
    avaa();
    auto *kalenteri = ohjain<Calendar>(u"Canvas1"_s);
    kalenteri->grab();
    // March 2024 from Monday 26 February: cell 40 is Saturday 6 April.
    QTest::mouseClick(kalenteri, Qt::LeftButton, {}, paivasolu(40));
    ASSERT_TRUE(kalenteri->ChoosenDate);
    EXPECT_EQ(kalenteri->ChoosenDate->month(), 4);
    QStringList viikot;
    for (int i = 0; i < 6; ++i) {
        viikot << ohjain<QLabel>(u"viikkonumero%1"_s.arg(i))->text();
    }
    EXPECT_EQ(viikot.join(u' '), u"14 15 16 17 18 19"_s);
}

// The captions, the choice pop-ups, the month buttons and the reminder box are in the small
// system font; the fields are in the normal one.
TEST_F(Tehtavaikkuna, CaptionsAndSmallControlsAreInTheSmallSystemFont)
{
    avaa();
    const int pieni = platform::painting::smallSystemFont().pixelSize();
    QStringList pienet {u"syottoPop0"_s, u"syottoPop1"_s, u"CheckBoxIlmoitusviesti"_s, u"siirtopainike0"_s, u"siirtopainike1"_s, u"siirtopainike2"_s};
    for (const int i : {1, 2, 3, 5, 7, 8, 9, 10}) {
        pienet << u"otsikkoteksti%1"_s.arg(i);
    }
    for (const QString &nimi : std::as_const(pienet)) {
        SCOPED_TRACE(nimi.toStdString());
        EXPECT_EQ(ohjain<QWidget>(nimi)->font().pixelSize(), pieni);
    }
    EXPECT_NE(ohjain<QWidget>(u"tehtavakentta1"_s)->font().pixelSize(), pieni);
}

// "∅" empties the fields also right after "+" (no row selected then), and a date field whose
// text is no date refuses the new task with a message instead of taking it for no date.
// Clearing empties the fields after "+" too. A date field whose text is no date gives the new
// task no such date, without a word, and the text stays in the field.
TEST_F(Tehtavaikkuna, ClearingEmptiesTheFieldsAndADateThatIsNoDateIsLeftOut)
{
    avaa();
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Palauta kirjastokirjat"_s);
    kirjoitaKenttaan(u"tehtavakentta5"_s, u"10.1.2027"_s);
    ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    ASSERT_EQ(ikkuna->tehtavat().size(), 1);
    ASSERT_TRUE(taulukko()->selectedItems().isEmpty());
    ohjain<QToolButton>(u"BtnTyhjennaKentat"_s)->click();
    for (const char *nimi : {"tehtavakentta0", "tehtavakentta1", "tehtavakentta5"}) {
        SCOPED_TRACE(nimi);
        EXPECT_EQ(ohjain<QLineEdit>(QString::fromLatin1(nimi))->text(), QString());
    }

    struct Tapaus {
        const char *nimi;
        const char *kentta;
        QString teksti;
    };
    const Tapaus tapaukset[] = {
        {"a deadline", "tehtavakentta5", u".12.215.1.2027"_s},
        {"a daily-events date", "tehtavakentta8", u"huomenna"_s},
    };
    qsizetype tehtavia = ikkuna->tehtavat().size();
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ohjain<QPushButton>(u"Painike3"_s)->click();
        viestit.clear();
        kirjoitaKenttaan(u"tehtavakentta1"_s, u"Laske verot"_s);
        kirjoitaKenttaan(QString::fromLatin1(t.kentta), t.teksti);
        ohjain<QToolButton>(u"BtnAddItem"_s)->click();
        ASSERT_EQ(ikkuna->tehtavat().size(), ++tehtavia);
        EXPECT_EQ(ikkuna->tehtavat().constLast().Nimi, u"Laske verot"_s);
        EXPECT_EQ(ikkuna->tehtavat().constLast().deadline, std::nullopt);
        EXPECT_EQ(ikkuna->tehtavat().constLast().paivittaistapahtumiin, std::nullopt);
        EXPECT_EQ(viestit, QStringList()) << "no message";
        EXPECT_EQ(ohjain<QLineEdit>(QString::fromLatin1(t.kentta))->text(), t.teksti);
    }
}

// The task column keeps its three shares to the deadline's two at every opening where the table
// has room for them, with a stored width too, and the dates still read.
TEST_F(Tehtavaikkuna, TheTaskColumnKeepsItsSharesAtEveryOpening)
{
    ToDoItem t = tehtava(u"Palauta kirjastokirjat"_s, 0, Date(2024, 3, 20, 9, 30, 0));
    t.luontiaika = Date(2024, 3, 1, 9, 0, 0);
    kirjoita({t});
    struct Tapaus {
        const char *nimi;
        int leveys;
    };
    const Tapaus tapaukset[] = {
        {"wide", 1100},
        {"as wide as the dates and times alone need", 876},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        app.tehtavaIkkunaWiHe = {c.leveys, 506};
        avaa();
        QTreeWidget *lista = taulukko();
        // A window that could not grow to the shares' width stands at the screen's width.
        if (lista->viewport()->width() < ikkuna->jaettuTarve(true)) {
            EXPECT_GE(ikkuna->frameGeometry().width(), ikkuna->screen()->availableGeometry().width());
        } else {
            EXPECT_GE(2 * lista->columnWidth(1), 3 * lista->columnWidth(9) - 12) << lista->columnWidth(1) << " " << lista->columnWidth(9);
        }
        const QString paiva = rivi(u"Palauta kirjastokirjat"_s)->text(9).section(u"  "_s, 0, 0);
        EXPECT_GE(lista->columnWidth(9), QFontMetrics(rivi(u"Palauta kirjastokirjat"_s)->font(9)).horizontalAdvance(paiva));
        delete ikkuna.data();
    }
    // Whatever this screen allows: a table as wide as the shares need keeps them, with the
    // dates' times or without.
    avaa();
    for (const bool ajat : {true, false}) {
        SCOPED_TRACE(ajat ? "with the times" : "the dates alone");
        const QList<int> leveydet = ikkuna->sarakeleveydet(ikkuna->jaettuTarve(ajat));
        EXPECT_GE(2 * leveydet.value(1), 3 * leveydet.value(9) - 12) << leveydet.value(1) << " " << leveydet.value(9);
        EXPECT_GE(leveydet.value(9), ikkuna->vahimmatSarakeleveydet(ajat).value(9));
    }
}

// The guide says the list is filtered by what the window's filters offer: customer and category.
TEST_F(Tehtavaikkuna, TheGuideNamesTheFiltersTheWindowHas)
{
    const std::optional<QString> ohje = platform::textfile::read(QStringLiteral(ORVELIA_OHJEIDEN_LAHTEET) + u"/OrveliaOhjeet.md"_s);
    ASSERT_TRUE(ohje);
    const qsizetype alku = ohje->indexOf(u"### Tehtävälista"_s);
    ASSERT_GE(alku, 0);
    const QString osio = ohje->mid(alku, ohje->indexOf(u"\n#"_s, alku + 1) - alku);
    avaa();
    EXPECT_EQ(ohjain<QComboBox>(u"valintapop0"_s)->itemText(0), u"Kaikki asiakkaat"_s);
    EXPECT_EQ(ohjain<QComboBox>(u"valintapop1"_s)->itemText(0), u"Kaikki kategoriat"_s);
    EXPECT_EQ(ikkuna->findChildren<QComboBox *>(QRegularExpression(u"^valintapop"_s)).size(), 2);
    EXPECT_TRUE(osio.contains(u"rajata asiakkaan ja kategorian mukaan"_s)) << osio.toStdString();
    EXPECT_FALSE(osio.contains(u"tekstin mukaan"_s)) << "the list has no text filter";
    EXPECT_TRUE(osio.contains(u"**Muokkaa › Etsi › Etsi…**"_s)) << "the description's find bar";
}

// The add buttons follow the name field and nothing else: a selected task's name lets its fields
// be added again as a new task, a name still in the field after "+" keeps them on, an emptied
// name or cleared fields turn both off.
TEST_F(Tehtavaikkuna, TheAddButtonsFollowTheNameFieldWithOrWithoutASelection)
{
    kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1)});
    avaa();
    auto *lisaa = ohjain<QToolButton>(u"BtnAddItem"_s);
    auto *piilotettu = ikkuna->findChild<QPushButton *>(u"Painike0"_s);
    ASSERT_NE(piilotettu, nullptr);
    const auto kumpikin = [&](bool kaytossa) {
        EXPECT_EQ(lisaa->isEnabled(), kaytossa);
        EXPECT_EQ(piilotettu->isEnabled(), kaytossa);
    };
    kumpikin(false);
    valitse(u"A"_s);
    kumpikin(true);
    QTest::keyClick(ohjain<QLineEdit>(u"tehtavakentta1"_s), Qt::Key_Backspace);
    kumpikin(false);
    QTest::keyClicks(ohjain<QLineEdit>(u"tehtavakentta1"_s), u"A2"_s);
    kumpikin(true);
    EXPECT_EQ(ikkuna->tehtavat().at(0).Nimi, u"A2"_s);

    lisaa->click();
    ASSERT_EQ(ikkuna->tehtavat().size(), 3);
    EXPECT_EQ(ikkuna->tehtavat().at(2).Nimi, u"A2"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(2).idnumero, 2);
    EXPECT_EQ(taulukko()->topLevelItem(2)->text(0), u"2"_s) << "the new row goes last";
    kumpikin(true);

    ohjain<QToolButton>(u"BtnTyhjennaKentat"_s)->click();
    kumpikin(false);
    // A name typed with no row selected and added by either button, then the fields cleared:
    // nothing is left to add.
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"C"_s);
    kumpikin(true);
    lisaa->click();
    kumpikin(true);
    piilotettu->click();
    kumpikin(true);
    ASSERT_EQ(ikkuna->tehtavat().size(), 5);
    ohjain<QToolButton>(u"BtnTyhjennaKentat"_s)->click();
    EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta1"_s)->text(), QString());
    kumpikin(false);
}

// With done tasks shown, a ticked row stays, ticked, and its hidden completion cell and field get
// the moment; unticking empties both again.
TEST_F(Tehtavaikkuna, ATaskTickedDoneWhileDoneTasksShowStaysWithItsCompletionTime)
{
    kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1)});
    app.naytaTehtavalistanVanhat = true;
    avaa();
    valitse(u"B"_s);
    rivi(u"A"_s)->setCheckState(0, Qt::Checked);
    ASSERT_NE(rivi(u"A"_s), nullptr);
    EXPECT_EQ(rivi(u"A"_s)->checkState(0), Qt::Checked);
    EXPECT_EQ(taulukko()->selectedItems(), QList<QTreeWidgetItem *> {rivi(u"A"_s)}) << "the click selects its row";
    EXPECT_EQ(rivi(u"A"_s)->text(6), u"2024-03-05 12:00:00"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta6"_s)->text(), u"2024-03-05 12:00:00"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(0).valmistumisaika, Date(2024, 3, 5, 12, 0, 0));
    EXPECT_TRUE(ikkuna->isWindowModified());

    rivi(u"A"_s)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(rivi(u"A"_s)->text(6), QString());
    EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta6"_s)->text(), QString());
    EXPECT_EQ(ikkuna->tehtavat().at(0).valmistumisaika, std::nullopt);
}

// A picker menu entry chosen while the table has the keys fills both date fields, applies both
// dates to the selected task and gives the keys back to the table.
TEST_F(Tehtavaikkuna, APickerMenuEntryChosenFromTheTableAppliesBothDatesAndLeavesTheKeysThere)
{
    kirjoita({tehtava(u"A"_s, 0, Date(2024, 3, 20, 10, 0, 0))});
    avaa();
    valitse(u"A"_s);
    taulukko()->setFocus();
    auto *kalenteri = ohjain<Calendar>(u"Canvas1"_s);
    // 15 March: the grid starts on Monday 26 February.
    valitsePoimijanValikosta(kalenteri, paivasolu(18), 0);
    molemmatPaivat(u"15.3.2024"_s, Date(2024, 3, 15, 10, 0, 0));
    EXPECT_EQ(ikkuna->focusWidget(), taulukko());
}

// A task typed into the fields and not added yet is asked about at the close whichever of its
// texts or dates was typed, also without a name, in a fresh window and after the fields were
// cleared; the saving answer adds it as typed. A time without a date is no part of a task, and
// untouched fields ask nothing.
TEST_F(Tehtavaikkuna, ClosingAsksAboutATaskTypedIntoAnyOfItsFields)
{
    struct Tapaus {
        const char *nimi;
        QString kentta; // empty for none
        QString teksti;
        bool tyhjennetty; // the fields cleared after a task was shown
        bool kysytaan;
    };
    const Tapaus tapaukset[] = {
        {"the name", u"tehtavakentta1"_s, u"Soita"_s, false, true},
        {"the customer alone", u"tehtavakentta2"_s, u"Virtanen"_s, false, true},
        {"the category alone", u"tehtavakentta3"_s, u"Koti"_s, false, true},
        {"the deadline alone", u"tehtavakentta5"_s, u"7.3.2024"_s, false, true},
        {"the daily-events date alone", u"tehtavakentta8"_s, u"7.3.2024"_s, false, true},
        {"the description alone", u"tehtavakentta7"_s, u"Muista maito"_s, false, true},
        {"the description after clearing the fields", u"tehtavakentta7"_s, u"Muista maito"_s, true, true},
        {"an hour alone", u"klokentta0"_s, u"9"_s, false, false},
        {"nothing", QString(), QString(), true, false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        kirjoita({tehtava(u"A"_s, 0)});
        avaa();
        if (t.tyhjennetty) {
            valitse(u"A"_s);
            ohjain<QToolButton>(u"BtnTyhjennaKentat"_s)->click();
            ASSERT_TRUE(ohjain<QLineEdit>(u"tehtavakentta1"_s)->text().isEmpty());
        }
        if (!t.kentta.isEmpty()) {
            QWidget *kentta = ikkuna->findChild<QWidget *>(t.kentta);
            ASSERT_NE(kentta, nullptr);
            kentta->setFocus();
            QTest::keyClicks(kentta, t.teksti);
            // Left for the other time field, which is left in turn.
            ohjain<QLineEdit>(u"klokentta1"_s)->setFocus();
            ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
        }
        vastaus = platform::dialogs::Button::Cancel;
        EXPECT_EQ(ikkuna->close(), !t.kysytaan);
        EXPECT_EQ(viestit.size(), t.kysytaan ? 1 : 0);
        if (t.kysytaan) {
            EXPECT_EQ(viestit.value(0), u"Ikkunassa on tallentamaton tehtävä. Haluatko tallentaa sen ennen ikkunan sulkemista?"_s);
            vastaus = platform::dialogs::Button::Action;
            EXPECT_TRUE(ikkuna->close());
            const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
            ASSERT_TRUE(luku.onnistui());
            ASSERT_EQ(luku.tehtavat.size(), 2);
            const ToDoItem &uusi = luku.tehtavat.at(1);
            const QString tallennettu = t.kentta == u"tehtavakentta1"_s ? uusi.Nimi
                : t.kentta == u"tehtavakentta2"_s                       ? uusi.asiakas
                : t.kentta == u"tehtavakentta3"_s                       ? uusi.kategoria
                : t.kentta == u"tehtavakentta7"_s                       ? uusi.Sisalto
                : t.kentta == u"tehtavakentta8"_s                       ? uusi.paivittaistapahtumiin.value_or(Date()).shortDate()
                                                                        : uusi.deadline.value_or(Date()).shortDate();
            EXPECT_EQ(tallennettu, t.teksti);
        }
        delete ikkuna.data();
    }
}

// A date typed into the selected task's date field reaches the file when the window closes with
// the focus still in the field: the close comes before the focus leaves it.
TEST_F(Tehtavaikkuna, ADateStillInItsFieldIsStoredAtTheClose)
{
    kirjoita({tehtava(u"A"_s, 0)});
    avaa();
    valitse(u"A"_s);
    kirjoitaKenttaan(u"tehtavakentta5"_s, u"7.3.2024"_s);
    EXPECT_TRUE(ikkuna->close());
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
    ASSERT_EQ(luku.tehtavat.size(), 1);
    ASSERT_TRUE(luku.tehtavat[0].deadline);
    EXPECT_EQ(luku.tehtavat[0].deadline->shortDate(), u"7.3.2024"_s);
    EXPECT_EQ(viestit, QStringList());
}

// Where nobody can answer (a signal, the display gone), the window stores what its close would,
// with the question's storing answer: a task typed and not added is added, once, told in a notice
// for the next start that names the window and the task; a stored task's edits are written, a date
// still in its field among them. It titles, shows and paints nothing and asks nothing; the table
// and the calendars are left as they stand.
TEST_F(Tehtavaikkuna, WhereNobodyAnswersWhatTheCloseWouldStoreIsStoredWithoutTouchingTheDisplay)
{
    struct Case {
        const char *name;
        std::function<void(Tehtavaikkuna &)> kirjoitetaan;
        QStringList tallessa; // "name: description, deadline"
        QStringList kerrottu = {}; // the notices for the next start
    };
    const Case cases[] = {
        {"a task typed and not added",
            [](Tehtavaikkuna &t) {
                t.kirjoitaKenttaan(u"tehtavakentta1"_s, u"Soita"_s);
                auto *kuvaus = t.ohjain<QTextEdit>(u"tehtavakentta7"_s);
                kuvaus->setFocus();
                QTest::keyClicks(kuvaus, u"aamulla"_s);
            },
            {u"A: , "_s, u"Soita: aamulla, "_s},
            {u"Ikkunan ”Orvelia tehtävät” kenttiin kirjoitettu tehtävä ”Soita” tallennettiin ohjelman sulkeutuessa."_s}},
        {"a stored task's description",
            [](Tehtavaikkuna &t) {
                t.valitse(u"A"_s);
                auto *kuvaus = t.ohjain<QTextEdit>(u"tehtavakentta7"_s);
                kuvaus->setFocus();
                QTest::keyClicks(kuvaus, u"muutettu"_s);
            },
            {u"A: muutettu, "_s}},
        {"a date still in its field",
            [](Tehtavaikkuna &t) {
                t.valitse(u"A"_s);
                t.kirjoitaKenttaan(u"tehtavakentta5"_s, u"7.3.2024"_s);
            },
            {u"A: , 7.3.2024"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        viestit.clear();
        kirjoita({tehtava(u"A"_s, 0)});
        avaa();
        c.kirjoitetaan(*this);
        const int riveja = taulukko()->topLevelItemCount();
        {
            testing_support::DisplayWatch naytto;
            ikkuna->storeUnanswered();
            EXPECT_EQ(naytto.seen, QStringList());
        }
        EXPECT_EQ(taulukko()->topLevelItemCount(), riveja);
        const auto tallessa = [] {
            QStringList tehtavat;
            for (const ToDoItem &t : tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat) {
                tehtavat << t.Nimi + u": "_s + t.Sisalto + u", "_s + (t.deadline ? t.deadline->shortDate() : QString());
            }
            return tehtavat;
        };
        EXPECT_EQ(tallessa(), c.tallessa);
        ikkuna->storeUnanswered();
        EXPECT_EQ(tallessa(), c.tallessa);

        // The close that follows a signal asks nothing and stores nothing more.
        platform::dialogs::setUnanswered();
        EXPECT_TRUE(ikkuna->close());
        platform::dialogs::setUnanswered(false);
        EXPECT_EQ(tallessa(), c.tallessa);
        EXPECT_EQ(viestit, c.kerrottu);
        delete ikkuna.data();
    }
}

// Each field of a task is written only over what the window read. The table: a field, who changed
// it since the window read the list (this window, another to-do window, another program writing
// the file, or this window and another), and how this window stores (its save, its close, where
// nobody answers). A field this window left stays as the other stored it (this window then
// changes the category, so that it writes); a one-line text both changed keeps both values, told
// once; a deadline both changed is asked about, and the answer stands: the user's, or the other's,
// which the window then shows. Where nobody answers, the question goes to the log with both values
// and the user's stands.
TEST_F(Tehtavaikkuna, EachFieldOfATaskIsWrittenOnlyOverWhatTheWindowRead)
{
    enum class Kentta { Nimi, Asiakas, Deadline };
    enum class Kuka { Tama, ToinenIkkuna, ToinenOhjelma, TamaJaToinenIkkuna, TamaJaToinenOhjelma };
    enum class Loppu { Tallennus, Sulku, Vastaamatta };
    using enum Kuka;
    struct Case {
        const char *name;
        Kentta kentta;
        Kuka kuka;
        platform::dialogs::Button vastaus; // to the question, where one is asked
        QString tallessa; // the field as the file holds it then
        int viesteja; // told or asked (where nobody answers, logged)
    };
    using platform::dialogs::Button;
    const Case cases[] = {
        {"the name, this window", Kentta::Nimi, Tama, Button::Action, u"A oma"_s, 0},
        {"the name, another window", Kentta::Nimi, ToinenIkkuna, Button::Action, u"A toisen"_s, 0},
        {"the name, another program", Kentta::Nimi, ToinenOhjelma, Button::Action, u"A toisen"_s, 0},
        {"the name, this window and another", Kentta::Nimi, TamaJaToinenIkkuna, Button::Action, u"A oma / A toisen"_s, 1},
        {"the name, this window and another program", Kentta::Nimi, TamaJaToinenOhjelma, Button::Action, u"A oma / A toisen"_s, 1},
        {"the customer, another program", Kentta::Asiakas, ToinenOhjelma, Button::Action, u"Toisen Oy"_s, 0},
        {"the customer, this window and another program", Kentta::Asiakas, TamaJaToinenOhjelma, Button::Action, u"Oma Oy / Toisen Oy"_s, 1},
        {"the deadline, this window", Kentta::Deadline, Tama, Button::Action, u"21.1.2027"_s, 0},
        {"the deadline, another program", Kentta::Deadline, ToinenOhjelma, Button::Action, u"22.1.2027"_s, 0},
        {"the deadline, this window and another, the user's kept", Kentta::Deadline, TamaJaToinenIkkuna, Button::Action, u"21.1.2027"_s, 1},
        {"the deadline, this window and another program, the other's kept", Kentta::Deadline, TamaJaToinenOhjelma, Button::Cancel, u"22.1.2027"_s, 1},
    };
    const auto tallessa = [](Kentta k) {
        const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
        const ToDoItem t = luku.tehtavat.value(0);
        return k == Kentta::Nimi   ? t.Nimi
            : k == Kentta::Asiakas ? t.asiakas
            : t.deadline           ? t.deadline->shortDate() + u' ' + t.deadline->shortTime()
                                   : QString();
    };
    const auto muuta = [this](Kentta k, bool oma) {
        ikkuna->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
        valitse(u"A"_s);
        switch (k) {
        case Kentta::Nimi:
            kirjoitaKenttaan(u"tehtavakentta1"_s, oma ? u"A oma"_s : u"A toisen"_s);
            break;
        case Kentta::Asiakas:
            kirjoitaKenttaan(u"tehtavakentta2"_s, oma ? u"Oma Oy"_s : u"Toisen Oy"_s);
            break;
        case Kentta::Deadline:
            kirjoitaKenttaan(u"tehtavakentta5"_s, oma ? u"21.1.2027"_s : u"22.1.2027"_s);
            ohjain<QLineEdit>(u"tehtavakentta3"_s)->setFocus();
            break;
        }
        QCoreApplication::processEvents();
    };
    for (const Case &c : cases) {
        for (const Loppu loppu : {Loppu::Tallennus, Loppu::Sulku, Loppu::Vastaamatta}) {
            SCOPED_TRACE(std::string(c.name) + (loppu == Loppu::Tallennus ? ", saved" : loppu == Loppu::Sulku ? ", closed" : ", nobody answers"));
            ToDoItem a = tehtava(u"A"_s, 0, Date(2027, 1, 20, 12, 30));
            a.asiakas = u"Asiakas"_s;
            kirjoita({a, tehtava(u"B"_s, 1)});
            viestit.clear();
            ToDoWindow *tama = avaa();
            if (c.kuka == ToinenIkkuna || c.kuka == TamaJaToinenIkkuna) {
                ToDoWindow *toinen = avaa();
                muuta(c.kentta, false);
                ASSERT_TRUE(toinen->tallennaTiedosto());
                delete toinen;
            } else if (c.kuka == ToinenOhjelma || c.kuka == TamaJaToinenOhjelma) {
                ToDoItem toisen = a;
                toisen.Nimi = u"A toisen"_s;
                toisen.asiakas = u"Toisen Oy"_s;
                toisen.deadline = Date(2027, 1, 22, 12, 30);
                ToDoItem vain = a;
                if (c.kentta == Kentta::Nimi) {
                    vain.Nimi = toisen.Nimi;
                } else if (c.kentta == Kentta::Asiakas) {
                    vain.asiakas = toisen.asiakas;
                } else {
                    vain.deadline = toisen.deadline;
                }
                kirjoita({vain, tehtava(u"B"_s, 1)});
            }
            ikkuna = tama;
            const bool tamaMuuttaa = c.kuka == Tama || c.kuka == TamaJaToinenIkkuna || c.kuka == TamaJaToinenOhjelma;
            if (tamaMuuttaa) {
                muuta(c.kentta, true);
            } else {
                valitse(u"A"_s);
                kirjoitaKenttaan(u"tehtavakentta3"_s, u"Oma kategoria"_s);
            }
            viestit.clear();
            vastaus = c.vastaus;
            switch (loppu) {
            case Loppu::Tallennus:
                EXPECT_TRUE(tama->tallennaTiedosto());
                break;
            case Loppu::Sulku:
                EXPECT_TRUE(tama->close());
                break;
            case Loppu::Vastaamatta:
                platform::dialogs::setUnanswered();
                tama->storeUnanswered();
                platform::dialogs::setUnanswered(false);
                break;
            }
            vastaus = Button::Action;
            const bool vastattu = loppu != Loppu::Vastaamatta;
            QString odotettu = vastattu || c.vastaus == Button::Action || !tamaMuuttaa ? c.tallessa : u"21.1.2027"_s;
            if (c.kentta == Kentta::Deadline) {
                odotettu += u" 12:30:00"_s;
            }
            EXPECT_EQ(tallessa(c.kentta), odotettu);
            // Where nobody answers, the question and what kept both only go to the log.
            EXPECT_EQ(viestit.size(), c.viesteja) << viestit.join(u'\n').toStdString();
            if (!tamaMuuttaa) {
                EXPECT_EQ(tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat.value(0).kategoria, u"Oma kategoria"_s);
            }
            if (loppu == Loppu::Tallennus) {
                // The window shows what the file holds, and writes nothing more as it closes.
                EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta1"_s)->text(), tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat.value(0).Nimi);
                viestit.clear();
                EXPECT_TRUE(tama->close());
                EXPECT_EQ(tallessa(c.kentta), odotettu);
                EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'\n').toStdString();
            }
            delete tama;
        }
    }
}

// After "+" the fields stand for the task it stored: the customer, category, description,
// deadline with its time, daily-events day and reminder typed then go into that task and its row,
// and into the file at every ending, with the focus back in the name field or still in a date
// field.
TEST_F(Tehtavaikkuna, TheFieldsTypedAfterAddGoIntoTheNewTaskAtEveryEnding)
{
    kello.set(QDateTime(QDate(2027, 1, 14), QTime(10, 5, 15)));
    enum class Loppu { CtrlW, CtrlS, Sulkeminen, Vastaamatta };
    struct Tapaus {
        const char *nimi;
        Loppu loppu;
        bool paivassa; // the focus still in the daily-events date field
    };
    const Tapaus tapaukset[] = {
        {"Ctrl+W", Loppu::CtrlW, false},
        {"Ctrl+W from a date field", Loppu::CtrlW, true},
        {"Ctrl+S", Loppu::CtrlS, false},
        {"Ctrl+S from a date field", Loppu::CtrlS, true},
        {"the close button", Loppu::Sulkeminen, false},
        {"nobody answers (a signal, the display gone)", Loppu::Vastaamatta, true},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kirjoita({tehtava(u"A"_s, 0)});
        avaa();
        ikkuna->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
        kirjoitaKenttaan(u"tehtavakentta1"_s, u"Laskut"_s);
        ohjain<QToolButton>(u"BtnAddItem"_s)->click();
        kirjoitaKenttaan(u"tehtavakentta2"_s, u"Asiakas Oy"_s);
        kirjoitaKenttaan(u"tehtavakentta3"_s, u"Talous"_s);
        kirjoitaKenttaan(u"tehtavakentta5"_s, u"20.1.2027"_s);
        kirjoitaKenttaan(u"klokentta0"_s, u"14"_s);
        kirjoitaKenttaan(u"klokentta1"_s, u"30"_s);
        auto *kuvaus = ohjain<QTextEdit>(u"tehtavakentta7"_s);
        kuvaus->setFocus();
        QTest::keyClicks(kuvaus, u"muista kuitti"_s);
        ohjain<QCheckBox>(u"CheckBoxIlmoitusviesti"_s)->click();
        kirjoitaKenttaan(u"tehtavakentta8"_s, u"19.1.2027"_s);
        QWidget *kohdistettu = ohjain<QLineEdit>(t.paivassa ? u"tehtavakentta8"_s : u"tehtavakentta1"_s);
        kohdistettu->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), kohdistettu);
        if (!t.paivassa) {
            QTreeWidgetItem *uusi = rivi(u"Laskut"_s);
            ASSERT_NE(uusi, nullptr);
            EXPECT_EQ(uusi->text(2), u"Asiakas Oy"_s);
            EXPECT_EQ(uusi->text(3), u"Talous"_s);
            EXPECT_EQ(uusi->text(5), u"2027-01-20 14:30:15"_s);
            EXPECT_EQ(uusi->text(7), u"muista kuitti"_s);
            EXPECT_EQ(uusi->text(14), u"19.01.2027"_s);
        }
        switch (t.loppu) {
        case Loppu::CtrlW:
            QTest::keyClick(kohdistettu, Qt::Key_W, Qt::ControlModifier);
            EXPECT_TRUE(testing_support::waitFor([this] {
                return ikkuna.isNull();
            }));
            break;
        case Loppu::CtrlS:
            QTest::keyClick(kohdistettu, Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(ikkuna->isWindowModified());
            break;
        case Loppu::Sulkeminen:
            EXPECT_TRUE(ikkuna->close());
            break;
        case Loppu::Vastaamatta:
            ikkuna->storeUnanswered();
            break;
        }
        EXPECT_EQ(viestit, QStringList()) << "nothing asked";
        const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
        ASSERT_TRUE(luku.onnistui());
        ASSERT_EQ(luku.tehtavat.size(), 2);
        const ToDoItem &tallessa = luku.tehtavat.at(1);
        EXPECT_EQ(tallessa.Nimi, u"Laskut"_s);
        EXPECT_EQ(tallessa.asiakas, u"Asiakas Oy"_s);
        EXPECT_EQ(tallessa.kategoria, u"Talous"_s);
        EXPECT_EQ(tallessa.Sisalto, u"muista kuitti"_s);
        EXPECT_EQ(tallessa.deadline, Date(2027, 1, 20, 14, 30, 15));
        ASSERT_TRUE(tallessa.paivittaistapahtumiin);
        EXPECT_EQ(tallessa.paivittaistapahtumiin->shortDate(), u"19.1.2027"_s);
        EXPECT_EQ(tallessa.ilmoitusviesti, 1);
        delete ikkuna.data();
    }
}

namespace
{

// A task as the to-do tests below read it: "name: customer, category, description, deadline".
QString tehtavanKentat(const ToDoItem &t)
{
    return t.Nimi + u": "_s + t.asiakas + u", "_s + t.kategoria + u", "_s + t.Sisalto + u", "_s + (t.deadline ? t.deadline->shortDate() : QString());
}

QStringList tallessa()
{
    QStringList tehtavat;
    for (const ToDoItem &t : tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat) {
        tehtavat << tehtavanKentat(t);
    }
    return tehtavat;
}

} // namespace

// After "+" the fields stand for the task just added while its name stands: the other fields typed
// then go into it. A new name makes them the next task's draft, which the next "+" adds with the
// fields as they are then, beside the first, which keeps its name and what went into it before;
// what is typed after that goes into the second. The close then asks nothing and writes both.
TEST_F(Tehtavaikkuna, ANewNameAfterAddIsTheNextTasksAndLeavesTheFirstAsItWas)
{
    kello.set(QDateTime(QDate(2027, 1, 14), QTime(10, 5, 15)));
    struct Tapaus {
        const char *nimi;
        std::function<void(Tehtavaikkuna &)> lisayksenJalkeen;
        QStringList tehtavat;
    };
    const auto kuvaukseen = [](Tehtavaikkuna &t, const QString &teksti) {
        auto *kuvaus = t.ohjain<QTextEdit>(u"tehtavakentta7"_s);
        kuvaus->setFocus();
        QTest::keyClicks(kuvaus, teksti);
    };
    const auto lisaa = [](Tehtavaikkuna &t) {
        t.ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    };
    const Tapaus tapaukset[] = {
        {"more fields after +",
            [&](Tehtavaikkuna &t) {
                kuvaukseen(t, u"Sali 3"_s);
                t.kirjoitaKenttaan(u"tehtavakentta3"_s, u"Elokuvat"_s);
            },
            {u"Elokuvaliput AVATAR: Tomato, Elokuvat, Sali 3, 20.1.2027"_s}},
        {"a new name after +",
            [&](Tehtavaikkuna &t) {
                t.kirjoitaKenttaan(u"tehtavakentta1"_s, u"Maitoa kaupasta"_s);
                lisaa(t);
            },
            {u"Elokuvaliput AVATAR: Tomato, , , 20.1.2027"_s, u"Maitoa kaupasta: Tomato, , , 20.1.2027"_s}},
        {"more fields, then a new name, + and more fields",
            [&](Tehtavaikkuna &t) {
                kuvaukseen(t, u"Sali 3"_s);
                t.kirjoitaKenttaan(u"tehtavakentta1"_s, u"Maitoa kaupasta"_s);
                t.kirjoitaKenttaan(u"tehtavakentta3"_s, u"Koti"_s);
                lisaa(t);
                t.kirjoitaKenttaan(u"tehtavakentta2"_s, u"Kauppa Oy"_s);
                t.kirjoitaKenttaan(u"tehtavakentta5"_s, u"15.1.2027"_s);
            },
            {u"Elokuvaliput AVATAR: Tomato, , Sali 3, 20.1.2027"_s, u"Maitoa kaupasta: Kauppa Oy, Koti, Sali 3, 15.1.2027"_s}},
        {"a name typed over with the same name",
            [&](Tehtavaikkuna &t) {
                t.kirjoitaKenttaan(u"tehtavakentta1"_s, u"Elokuvaliput AVATAR"_s);
                lisaa(t);
            },
            {u"Elokuvaliput AVATAR: Tomato, , , 20.1.2027"_s, u"Elokuvaliput AVATAR: Tomato, , , 20.1.2027"_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        QFile::remove(tehtavalista::tallennusPolku());
        avaa();
        kirjoitaKenttaan(u"tehtavakentta1"_s, u"Elokuvaliput AVATAR"_s);
        kirjoitaKenttaan(u"tehtavakentta2"_s, u"Tomato"_s);
        kirjoitaKenttaan(u"tehtavakentta5"_s, u"20.1.2027"_s);
        lisaa(*this);
        t.lisayksenJalkeen(*this);
        ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();

        QStringList ikkunassa;
        for (const ToDoItem &tehtava : ikkuna->tehtavat()) {
            ikkunassa << tehtavanKentat(tehtava);
        }
        EXPECT_EQ(ikkunassa, t.tehtavat);
        QStringList riveilla;
        for (const ToDoItem &tehtava : ikkuna->tehtavat()) {
            riveilla << tehtava.Nimi;
        }
        EXPECT_EQ(nimet(), riveilla);
        EXPECT_TRUE(ikkuna->close());
        EXPECT_EQ(viestit, QStringList()) << "nothing asked";
        EXPECT_EQ(tallessa(), t.tehtavat);
        delete ikkuna.data();
    }
}

// A new name typed after "+" and not added is a task of its own that the fields hold: every ending
// asks about it, or stores it where nobody answers and tells it at the next start, as it does a
// task typed into empty fields, and none writes the name over the task "+" added.
TEST_F(Tehtavaikkuna, ANewNameAfterAddIsAskedAboutOrStoredAsATaskOfItsOwnAtEveryEnding)
{
    kello.set(QDateTime(QDate(2027, 1, 14), QTime(10, 5, 15)));
    enum class Loppu { Sulkeminen, CtrlW, Vastaamatta };
    struct Tapaus {
        const char *nimi;
        Loppu loppu;
        platform::dialogs::Button vastaus;
        bool suljettu;
        QStringList tallessa;
        QStringList viestit;
    };
    const QString kysymys = u"Ikkunassa on tallentamaton tehtävä. Haluatko tallentaa sen ennen ikkunan sulkemista?"_s;
    const QString ensimmainen = u"Elokuvaliput AVATAR: Tomato, , Sali 3, 20.1.2027"_s;
    const QString toinen = u"Maitoa kaupasta: Tomato, Koti, Sali 3, 20.1.2027"_s;
    const Tapaus tapaukset[] = {
        {"the close button, stored", Loppu::Sulkeminen, platform::dialogs::Button::Action, true, {ensimmainen, toinen}, {kysymys}},
        {"the close button, not stored", Loppu::Sulkeminen, platform::dialogs::Button::Alternate, true, {ensimmainen}, {kysymys}},
        {"the close button, kept open", Loppu::Sulkeminen, platform::dialogs::Button::Cancel, false, {}, {kysymys}},
        {"Ctrl+W, stored", Loppu::CtrlW, platform::dialogs::Button::Action, true, {ensimmainen, toinen}, {kysymys}},
        {"nobody answers (a signal, the display gone)",
            Loppu::Vastaamatta,
            platform::dialogs::Button::Action,
            false,
            {ensimmainen, toinen},
            {u"Ikkunan ”Orvelia tehtävät” kenttiin kirjoitettu tehtävä ”Maitoa kaupasta” tallennettiin ohjelman sulkeutuessa."_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        QFile::remove(tehtavalista::tallennusPolku());
        avaa();
        ikkuna->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
        kirjoitaKenttaan(u"tehtavakentta1"_s, u"Elokuvaliput AVATAR"_s);
        kirjoitaKenttaan(u"tehtavakentta2"_s, u"Tomato"_s);
        kirjoitaKenttaan(u"tehtavakentta5"_s, u"20.1.2027"_s);
        ohjain<QToolButton>(u"BtnAddItem"_s)->click();
        auto *kuvaus = ohjain<QTextEdit>(u"tehtavakentta7"_s);
        kuvaus->setFocus();
        QTest::keyClicks(kuvaus, u"Sali 3"_s);
        kirjoitaKenttaan(u"tehtavakentta1"_s, u"Maitoa kaupasta"_s);
        kirjoitaKenttaan(u"tehtavakentta3"_s, u"Koti"_s);
        vastaus = t.vastaus;
        switch (t.loppu) {
        case Loppu::Sulkeminen:
            EXPECT_EQ(ikkuna->close(), t.suljettu);
            break;
        case Loppu::CtrlW:
            QTest::keyClick(ohjain<QLineEdit>(u"tehtavakentta3"_s), Qt::Key_W, Qt::ControlModifier);
            EXPECT_TRUE(testing_support::waitFor([this] {
                return ikkuna.isNull();
            }));
            break;
        case Loppu::Vastaamatta:
            ikkuna->storeUnanswered();
            ikkuna->storeUnanswered();
            break;
        }
        EXPECT_EQ(tallessa(), t.tallessa);
        EXPECT_EQ(viestit, t.viestit);
        if (!t.suljettu) {
            ASSERT_FALSE(ikkuna.isNull());
            ASSERT_EQ(ikkuna->tehtavat().size(), t.loppu == Loppu::Vastaamatta ? 2 : 1);
            EXPECT_EQ(tehtavanKentat(ikkuna->tehtavat().at(0)), ensimmainen) << "the added task keeps its name";
            if (t.loppu != Loppu::Vastaamatta) {
                // Kept open, the draft is still the next "+"'s.
                ohjain<QToolButton>(u"BtnAddItem"_s)->click();
                ASSERT_EQ(ikkuna->tehtavat().size(), 2);
                EXPECT_EQ(tehtavanKentat(ikkuna->tehtavat().at(1)), toinen);
            }
        }
        delete ikkuna.data();
    }
}

// A name changed after "+" and changed back, by keys or by undo and redo, leaves the fields holding
// the task just added: they stand for it again, so that what is typed then goes into it, and no
// ending asks about it or stores it a second time. Fields that differ from it in anything are the
// next task's draft, and a second "+" still adds a second task.
TEST_F(Tehtavaikkuna, ANameChangedBackAfterAddStandsForTheTaskAddedAtEveryEnding)
{
    kello.set(QDateTime(QDate(2027, 1, 14), QTime(10, 5, 15)));
    const auto nimeen = [](Tehtavaikkuna &t, QKeyCombination nappain) {
        auto *nimi = t.ohjain<QLineEdit>(u"tehtavakentta1"_s);
        if (!nimi->hasFocus()) {
            nimi->setFocus();
            nimi->end(false);
        }
        QTest::keyClick(nimi, nappain.key(), nappain.keyboardModifiers());
    };
    struct Kulku {
        const char *nimi;
        std::function<void(Tehtavaikkuna &)> kulku;
        bool luonnos; // the fields are a draft at the end
        QStringList tallessa; // with the draft stored, where there is one
    };
    const QString lisatty = u"Elokuvaliput AVATAR: Tomato, , , 20.1.2027"_s;
    const QString kategorialla = u"Elokuvaliput AVATAR: Tomato, Koti, , 20.1.2027"_s;
    const Kulku kulut[] = {
        {"X and BackSpace",
            [&](Tehtavaikkuna &t) {
                nimeen(t, Qt::Key_X);
                nimeen(t, Qt::Key_Backspace);
            },
            false,
            {kategorialla}},
        {"Ctrl+Z and Ctrl+Shift+Z",
            [&](Tehtavaikkuna &t) {
                nimeen(t, Qt::ControlModifier | Qt::Key_Z);
                EXPECT_NE(t.ohjain<QLineEdit>(u"tehtavakentta1"_s)->text(), u"Elokuvaliput AVATAR"_s) << "undone";
                nimeen(t, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
                EXPECT_EQ(t.ohjain<QLineEdit>(u"tehtavakentta1"_s)->text(), u"Elokuvaliput AVATAR"_s) << "redone";
            },
            false,
            {kategorialla}},
        {"the same name typed over",
            [](Tehtavaikkuna &t) {
                t.kirjoitaKenttaan(u"tehtavakentta1"_s, u"Elokuvaliput AVATAR"_s);
            },
            false,
            {kategorialla}},
        {"the name changed back, another customer typed in between",
            [&](Tehtavaikkuna &t) {
                nimeen(t, Qt::Key_X);
                t.kirjoitaKenttaan(u"tehtavakentta2"_s, u"Muu"_s);
                nimeen(t, Qt::Key_Backspace);
            },
            true,
            {lisatty, u"Elokuvaliput AVATAR: Muu, Koti, , 20.1.2027"_s}},
        {"the name and then the customer changed back",
            [&](Tehtavaikkuna &t) {
                nimeen(t, Qt::Key_X);
                t.kirjoitaKenttaan(u"tehtavakentta2"_s, u"Muu"_s);
                nimeen(t, Qt::Key_Backspace);
                t.kirjoitaKenttaan(u"tehtavakentta2"_s, u"Tomato"_s);
            },
            false,
            {kategorialla}},
        {"the name and then the deadline's hour changed back",
            [&](Tehtavaikkuna &t) {
                nimeen(t, Qt::Key_X);
                t.kirjoitaKenttaan(u"klokentta0"_s, u"15"_s);
                nimeen(t, Qt::Key_Backspace);
                t.kirjoitaKenttaan(u"klokentta0"_s, u"10"_s);
            },
            false,
            {kategorialla}},
        {"the name changed back, then +",
            [&](Tehtavaikkuna &t) {
                nimeen(t, Qt::Key_X);
                nimeen(t, Qt::Key_Backspace);
                t.ohjain<QToolButton>(u"BtnAddItem"_s)->click();
            },
            false,
            {lisatty, kategorialla}},
    };
    enum class Loppu { Sulkeminen, CtrlW, CtrlS, Vastaamatta };
    const std::pair<const char *, Loppu> loput[] = {
        {"the close button", Loppu::Sulkeminen},
        {"Ctrl+W", Loppu::CtrlW},
        {"Ctrl+S, then the close button", Loppu::CtrlS},
        {"nobody answers (a signal, the display gone)", Loppu::Vastaamatta},
    };
    const QString kysymys = u"Ikkunassa on tallentamaton tehtävä. Haluatko tallentaa sen ennen ikkunan sulkemista?"_s;
    const QString kerrottu = u"Ikkunan ”Orvelia tehtävät” kenttiin kirjoitettu tehtävä ”Elokuvaliput AVATAR” tallennettiin ohjelman sulkeutuessa."_s;
    for (const Kulku &k : kulut) {
        for (const auto &[loppunimi, loppu] : loput) {
            SCOPED_TRACE(std::string(k.nimi) + ", " + loppunimi);
            viestit.clear();
            QFile::remove(tehtavalista::tallennusPolku());
            avaa();
            ikkuna->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
            kirjoitaKenttaan(u"tehtavakentta1"_s, u"Elokuvaliput AVATAR"_s);
            kirjoitaKenttaan(u"tehtavakentta2"_s, u"Tomato"_s);
            kirjoitaKenttaan(u"tehtavakentta5"_s, u"20.1.2027"_s);
            ohjain<QToolButton>(u"BtnAddItem"_s)->click();
            k.kulku(*this);
            kirjoitaKenttaan(u"tehtavakentta3"_s, u"Koti"_s);
            QLineEdit *nimi = ohjain<QLineEdit>(u"tehtavakentta1"_s);
            nimi->setFocus();
            switch (loppu) {
            case Loppu::CtrlS:
                QTest::keyClick(nimi, Qt::Key_S, Qt::ControlModifier);
                EXPECT_FALSE(ikkuna->isWindowModified());
                [[fallthrough]];
            case Loppu::Sulkeminen:
                EXPECT_TRUE(ikkuna->close());
                break;
            case Loppu::CtrlW:
                QTest::keyClick(nimi, Qt::Key_W, Qt::ControlModifier);
                EXPECT_TRUE(testing_support::waitFor([this] {
                    return ikkuna.isNull();
                }));
                break;
            case Loppu::Vastaamatta:
                ikkuna->storeUnanswered();
                ikkuna->storeUnanswered();
                break;
            }
            EXPECT_EQ(viestit, !k.luonnos ? QStringList() : QStringList {loppu == Loppu::Vastaamatta ? kerrottu : kysymys});
            EXPECT_EQ(tallessa(), k.tallessa);
            delete ikkuna.data();
        }
    }
}

// "-" deletes the chosen task at once and leaves its texts in the fields, which then stand for no
// task: as "-" left them, no ending asks about them or stores them again; what is typed there is
// the next task's draft, which "+" adds, a close asks about and an ending where nobody answers
// stores and tells.
TEST_F(Tehtavaikkuna, WhatIsTypedAfterRemoveIsANewTasksDraftAtEveryEnding)
{
    kello.set(QDateTime(QDate(2027, 1, 14), QTime(10, 5, 15)));
    struct Kulku {
        const char *nimi;
        std::function<void(Tehtavaikkuna &)> kulku;
        bool luonnos;
        QStringList tallessa; // with the draft stored, where there is one
    };
    const Kulku kulut[] = {
        {"nothing typed", [](Tehtavaikkuna &) {}, false, {}},
        {"a new name typed over",
            [](Tehtavaikkuna &t) {
                t.kirjoitaKenttaan(u"tehtavakentta1"_s, u"Uusi tehtävä"_s);
            },
            true,
            {u"Uusi tehtävä: Tomato, , , 20.1.2027"_s}},
        {"a description typed",
            [](Tehtavaikkuna &t) {
                auto *kuvaus = t.ohjain<QTextEdit>(u"tehtavakentta7"_s);
                kuvaus->setFocus();
                QTest::keyClicks(kuvaus, u"Sali 3"_s);
            },
            true,
            {u"Poistettava: Tomato, , Sali 3, 20.1.2027"_s}},
        {"X and BackSpace in the name",
            [](Tehtavaikkuna &t) {
                auto *nimi = t.ohjain<QLineEdit>(u"tehtavakentta1"_s);
                nimi->setFocus();
                nimi->end(false);
                QTest::keyClick(nimi, Qt::Key_X);
                QTest::keyClick(nimi, Qt::Key_Backspace);
            },
            false,
            {}},
        {"+ at once",
            [](Tehtavaikkuna &t) {
                t.ohjain<QToolButton>(u"BtnAddItem"_s)->click();
            },
            false,
            {u"Poistettava: Tomato, , , 20.1.2027"_s}},
    };
    enum class Loppu { Sulkeminen, CtrlW, Vastaamatta };
    struct Lopetus {
        const char *nimi;
        Loppu loppu;
        platform::dialogs::Button vastaus;
    };
    const Lopetus loput[] = {
        {"the close button, stored", Loppu::Sulkeminen, platform::dialogs::Button::Action},
        {"the close button, not stored", Loppu::Sulkeminen, platform::dialogs::Button::Alternate},
        {"the close button, kept open", Loppu::Sulkeminen, platform::dialogs::Button::Cancel},
        {"Ctrl+W, stored", Loppu::CtrlW, platform::dialogs::Button::Action},
        {"nobody answers (a signal, the display gone)", Loppu::Vastaamatta, platform::dialogs::Button::Action},
    };
    const QString kysymys = u"Ikkunassa on tallentamaton tehtävä. Haluatko tallentaa sen ennen ikkunan sulkemista?"_s;
    for (const Kulku &k : kulut) {
        for (const Lopetus &l : loput) {
            SCOPED_TRACE(std::string(k.nimi) + ", " + l.nimi);
            viestit.clear();
            vastaus = platform::dialogs::Button::Action;
            QFile::remove(tehtavalista::tallennusPolku());
            avaa();
            ikkuna->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
            kirjoitaKenttaan(u"tehtavakentta1"_s, u"Poistettava"_s);
            kirjoitaKenttaan(u"tehtavakentta2"_s, u"Tomato"_s);
            kirjoitaKenttaan(u"tehtavakentta5"_s, u"20.1.2027"_s);
            ohjain<QToolButton>(u"BtnAddItem"_s)->click();
            valitse(u"Poistettava"_s);
            ohjain<QToolButton>(u"BtnRemoveItem"_s)->click();
            ASSERT_EQ(nimet(), QStringList());
            EXPECT_TRUE(ikkuna->tehtavat().isEmpty());
            EXPECT_TRUE(taulukko()->selectedItems().isEmpty());
            EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta1"_s)->text(), u"Poistettava"_s) << "the fields keep the task's texts";
            EXPECT_EQ(viestit, QStringList()) << "\"-\" asks nothing";
            k.kulku(*this);
            vastaus = l.vastaus;
            const bool kysytaan = k.luonnos && l.loppu != Loppu::Vastaamatta;
            const bool tallennetaan = !k.luonnos || l.vastaus == platform::dialogs::Button::Action;
            switch (l.loppu) {
            case Loppu::Sulkeminen:
                EXPECT_EQ(ikkuna->close(), !kysytaan || l.vastaus != platform::dialogs::Button::Cancel);
                break;
            case Loppu::CtrlW:
                QTest::keyClick(ohjain<QLineEdit>(u"tehtavakentta1"_s), Qt::Key_W, Qt::ControlModifier);
                EXPECT_TRUE(testing_support::waitFor([this] {
                    return ikkuna.isNull();
                }));
                break;
            case Loppu::Vastaamatta:
                ikkuna->storeUnanswered();
                ikkuna->storeUnanswered();
                break;
            }
            QStringList odotetut;
            if (kysytaan) {
                odotetut << kysymys;
            } else if (k.luonnos) {
                odotetut << u"Ikkunan ”Orvelia tehtävät” kenttiin kirjoitettu tehtävä ”%1” tallennettiin ohjelman sulkeutuessa."_s.arg(
                    k.tallessa.constFirst().section(u':', 0, 0));
            }
            EXPECT_EQ(viestit, odotetut);
            if (kysytaan && l.vastaus == platform::dialogs::Button::Cancel) {
                // Kept open, the draft is still the next "+"'s.
                ASSERT_FALSE(ikkuna.isNull());
                ohjain<QToolButton>(u"BtnAddItem"_s)->click();
                ASSERT_EQ(ikkuna->tehtavat().size(), 1);
                EXPECT_EQ(tehtavanKentat(ikkuna->tehtavat().constFirst()), k.tallessa.constFirst());
            } else {
                EXPECT_EQ(tallessa(), tallennetaan ? k.tallessa : QStringList());
            }
            delete ikkuna.data();
        }
    }
}

// A task stored by the close's question stands in the fields as "+" leaves it: a window that the
// user keeps open because the file cannot be written asks no more about it, and the next close
// that can write stores it once.
TEST_F(Tehtavaikkuna, ATaskTheClosesQuestionStoredIsNotAskedAboutAgainWhileTheWindowStaysOpen)
{
    avaa();
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Uusi"_s);
    const QString polku = tehtavalista::tallennusPolku();
    ASSERT_TRUE(QDir().mkpath(polku));
    // "Tallenna", and then "Jätä auki" to the file that cannot be written.
    EXPECT_FALSE(ikkuna->close());
    ASSERT_EQ(viestit.size(), 2);
    EXPECT_EQ(viestit.at(0), u"Ikkunassa on tallentamaton tehtävä. Haluatko tallentaa sen ennen ikkunan sulkemista?"_s);
    ASSERT_TRUE(QDir(polku).removeRecursively());

    viestit.clear();
    EXPECT_TRUE(ikkuna->close());
    EXPECT_EQ(viestit, QStringList());
    EXPECT_EQ(tallessa(), QStringList {u"Uusi: , , , "_s});
}

// A save that takes in another window's delete of the fields' task leaves the fields standing
// for none, as "-" does: what is typed there then is a draft that the close asks about, never an
// edit of a task that is gone. Left as they are, they ask nothing.
TEST_F(Tehtavaikkuna, TheFieldsOfATaskAnotherWindowDeletedStandForNoneOnceASaveTakesTheDeleteIn)
{
    struct Tapaus {
        const char *nimi;
        bool lisatty; // the task C "+" added and saved, else the stored B chosen
        QString nimeen; // typed over the name
        QString kuvaukseen; // typed into the description
        QString tallessa; // the draft as it is stored, if any
    };
    const Tapaus tapaukset[] = {
        {"a chosen task, a name typed", false, u"Uusi"_s, {}, u"Uusi: , , , "_s},
        {"a chosen task, its own name typed again", false, u"B"_s, {}, u"B: , , , "_s},
        {"the task + added, a description typed", true, {}, u"oma"_s, u"C: , , oma, "_s},
        {"the task + added, nothing typed", true, {}, {}, {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1)});
        avaa();
        if (t.lisatty) {
            kirjoitaKenttaan(u"tehtavakentta1"_s, u"C"_s);
            ohjain<QToolButton>(u"BtnAddItem"_s)->click();
            ASSERT_TRUE(ikkuna->tallennaTiedosto());
        } else {
            valitse(u"B"_s);
        }
        toinenIkkunaPoistaa(t.lisatty ? u"C"_s : u"B"_s);
        ASSERT_TRUE(ikkuna->tallennaTiedosto());
        const QStringList jaljella = t.lisatty ? QStringList {u"A"_s, u"B"_s} : QStringList {u"A"_s};
        ASSERT_EQ(nimet(), jaljella);
        EXPECT_EQ(ohjain<QLineEdit>(u"tehtavakentta0"_s)->text(), QString());
        if (!t.nimeen.isEmpty()) {
            kirjoitaKenttaan(u"tehtavakentta1"_s, t.nimeen);
        }
        if (!t.kuvaukseen.isEmpty()) {
            auto *kuvaus = ohjain<QTextEdit>(u"tehtavakentta7"_s);
            kuvaus->setFocus();
            QTest::keyClicks(kuvaus, t.kuvaukseen);
        }
        EXPECT_TRUE(ikkuna->close());
        EXPECT_EQ(viestit.size(), t.tallessa.isEmpty() ? 0 : 1);
        QStringList odotetut;
        for (const QString &nimi : jaljella) {
            odotetut << nimi + u": , , , "_s;
        }
        if (!t.tallessa.isEmpty()) {
            odotetut << t.tallessa;
        }
        EXPECT_EQ(tallessa(), odotetut);
        delete ikkuna.data();
    }
}

// The time fields show the time a new deadline took, so that leaving them keeps it: a task due
// on a day typed with empty time fields at 10:05, before "+" or after it, or for a stored task
// without a deadline, is due at 10:05 after the hour and minute fields are tabbed through and
// the list saved, not at 00:05. Without a deadline a time typed waits in its fields for a date.
TEST_F(Tehtavaikkuna, TheTimeFieldsShowANewDeadlinesTimeSoLeavingThemKeepsIt)
{
    kello.set(QDateTime(QDate(2027, 1, 14), QTime(10, 5, 15)));
    enum class Reitti { EnnenLisaysta, LisayksenJalkeen, Tallennettu };
    for (const Reitti reitti : {Reitti::EnnenLisaysta, Reitti::LisayksenJalkeen, Reitti::Tallennettu}) {
        SCOPED_TRACE(reitti == Reitti::EnnenLisaysta ? "typed before +" : reitti == Reitti::LisayksenJalkeen ? "typed after +" : "a stored task's");
        kirjoita({tehtava(u"A"_s, 0)});
        avaa();
        if (reitti == Reitti::Tallennettu) {
            valitse(u"A"_s);
        } else {
            kirjoitaKenttaan(u"tehtavakentta1"_s, u"Laskut"_s);
        }
        if (reitti != Reitti::LisayksenJalkeen) {
            kirjoitaKenttaan(u"tehtavakentta5"_s, u"20.1.2027"_s);
        }
        if (reitti != Reitti::Tallennettu) {
            ohjain<QToolButton>(u"BtnAddItem"_s)->click();
        }
        if (reitti != Reitti::EnnenLisaysta) {
            kirjoitaKenttaan(u"tehtavakentta5"_s, u"20.1.2027"_s);
        }
        ohjain<QLineEdit>(u"klokentta0"_s)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(ohjain<QLineEdit>(u"klokentta0"_s)->text(), u"10"_s);
        EXPECT_EQ(ohjain<QLineEdit>(u"klokentta1"_s)->text(), u"05"_s);
        ohjain<QLineEdit>(u"klokentta1"_s)->setFocus(Qt::TabFocusReason);
        ohjain<QLineEdit>(u"tehtavakentta8"_s)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(ikkuna->tallennaTiedosto());
        const tehtavalista::Luku luku = tehtavalista::lueTiedosto(tehtavalista::tallennusPolku());
        ASSERT_TRUE(luku.onnistui());
        EXPECT_EQ(luku.tehtavat.constLast().deadline, Date(2027, 1, 20, 10, 5, 15));
        delete ikkuna.data();
    }

    avaa();
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Soita"_s);
    kirjoitaKenttaan(u"klokentta0"_s, u"9"_s);
    ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    EXPECT_EQ(ohjain<QLineEdit>(u"klokentta0"_s)->text(), u"9"_s);
    kirjoitaKenttaan(u"tehtavakentta5"_s, u"21.1.2027"_s);
    ohjain<QLineEdit>(u"tehtavakentta1"_s)->setFocus();
    EXPECT_EQ(ikkuna->tehtavat().constLast().deadline, Date(2027, 1, 21, 9, 0, 15));
    EXPECT_EQ(ohjain<QLineEdit>(u"klokentta0"_s)->text(), u"09"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"klokentta1"_s)->text(), u"00"_s);
}

// "+" on a selected task's fields adds them as a new task, and the edits after it go into that one:
// the task they came from stays as it was, and no row claims the fields. A new name makes them the
// next task's, which the next "+" adds beside both.
TEST_F(Tehtavaikkuna, EditsAfterAddingASelectedTasksFieldsLeaveThatTaskAlone)
{
    kirjoita({tehtava(u"A"_s, 0)});
    avaa();
    valitse(u"A"_s);
    ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    EXPECT_TRUE(taulukko()->selectedItems().isEmpty());
    EXPECT_FALSE(ohjain<QToolButton>(u"BtnRemoveItem"_s)->isEnabled()) << "\"-\" would delete A";
    auto *kuvaus = ohjain<QTextEdit>(u"tehtavakentta7"_s);
    kuvaus->setFocus();
    QTest::keyClicks(kuvaus, u"toinen"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Kopio"_s);
    ohjain<QLineEdit>(u"tehtavakentta2"_s)->setFocus();
    ASSERT_EQ(ikkuna->tehtavat().size(), 2);
    EXPECT_EQ(ikkuna->tehtavat().at(0), tehtava(u"A"_s, 0));
    EXPECT_EQ(ikkuna->tehtavat().at(1).Nimi, u"A"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(1).Sisalto, u"toinen"_s);
    EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"A"_s}));
    ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    ASSERT_EQ(ikkuna->tehtavat().size(), 3);
    EXPECT_EQ(ikkuna->tehtavat().at(2).Nimi, u"Kopio"_s);
    EXPECT_EQ(ikkuna->tehtavat().at(2).Sisalto, u"toinen"_s);
    EXPECT_EQ(nimet(), (QStringList {u"A"_s, u"A"_s, u"Kopio"_s}));
}

// A task added in two windows under one id: the save of the window that saves second gives its
// task the next free id, and its fields follow: what is typed then goes into its own task, not
// into the other window's.
TEST_F(Tehtavaikkuna, TheFieldsFollowANewTaskThatASaveGaveAnotherId)
{
    kirjoita({tehtava(u"A"_s, 0)});
    avaa();
    toinenIkkunaLisaa(u"Toisesta"_s);
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Ensimmaisesta"_s);
    ohjain<QToolButton>(u"BtnAddItem"_s)->click();
    ASSERT_TRUE(ikkuna->tallennaTiedosto());
    auto *kuvaus = ohjain<QTextEdit>(u"tehtavakentta7"_s);
    kuvaus->setFocus();
    QTest::keyClicks(kuvaus, u"oma"_s);
    ASSERT_TRUE(ikkuna->tallennaTiedosto());

    QStringList tallennetut;
    for (const ToDoItem &t : tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat) {
        tallennetut << t.Nimi + u':' + QString::number(t.idnumero) + u':' + t.Sisalto;
    }
    EXPECT_EQ(tallennetut, (QStringList {u"A:0:"_s, u"Toisesta:1:"_s, u"Ensimmaisesta:2:oma"_s}));
    EXPECT_EQ(rivi(u"Ensimmaisesta"_s)->text(7), u"oma"_s);
}

// The fields "-" leaves with the task it deleted stand for no task, also once a save brings in a
// task another window added under the deleted one's id: what is typed then is no edit of that task.
TEST_F(Tehtavaikkuna, TheFieldsOfADeletedTaskNeverStandForAnotherWindowsTaskOfItsId)
{
    kirjoita({tehtava(u"A"_s, 0), tehtava(u"B"_s, 1)});
    avaa();
    valitse(u"B"_s);
    ohjain<QToolButton>(u"BtnRemoveItem"_s)->click();
    ASSERT_TRUE(ikkuna->tallennaTiedosto());
    ASSERT_EQ(ohjain<QLineEdit>(u"tehtavakentta1"_s)->text(), u"B"_s) << "the fields keep the deleted task's texts";
    ASSERT_EQ(ohjain<QLineEdit>(u"tehtavakentta0"_s)->text(), QString()) << "and stand for no task";
    toinenIkkunaLisaa(u"Toisesta"_s);
    ASSERT_TRUE(ikkuna->tallennaTiedosto());
    ASSERT_EQ(nimet(), (QStringList {u"A"_s, u"Toisesta"_s}));
    kirjoitaKenttaan(u"tehtavakentta1"_s, u"Oma"_s);
    ASSERT_EQ(ikkuna->tehtavat().size(), 2);
    EXPECT_EQ(ikkuna->tehtavat().at(1).Nimi, u"Toisesta"_s);
    EXPECT_EQ(rivi(u"Toisesta"_s)->text(0), u"1"_s);
}

// Reverting empties the fields of a task the revert took away, and "+" with them: no row is
// chosen after it.
TEST_F(Tehtavaikkuna, RevertLeavesTheFieldsEmptyWithNoRowChosen)
{
    kirjoita({tehtava(u"A"_s, 0)});
    struct Tapaus {
        const char *nimi;
        bool valittu; // a stored task selected and renamed, else a new one added
    };
    for (const Tapaus &t : {Tapaus {"a task added", false}, Tapaus {"a stored task renamed", true}}) {
        SCOPED_TRACE(t.nimi);
        avaa();
        if (t.valittu) {
            valitse(u"A"_s);
            kirjoitaKenttaan(u"tehtavakentta1"_s, u"Poistuva"_s);
        } else {
            kirjoitaKenttaan(u"tehtavakentta1"_s, u"Poistuva"_s);
            kirjoitaKenttaan(u"tehtavakentta5"_s, u"20.1.2027"_s);
            ohjain<QToolButton>(u"BtnAddItem"_s)->click();
        }
        ikkuna->palaaTallennettuun();
        EXPECT_EQ(nimet(), QStringList {u"A"_s});
        EXPECT_TRUE(taulukko()->selectedItems().isEmpty());
        for (const char *nimi : {"tehtavakentta0", "tehtavakentta1", "tehtavakentta5", "klokentta0", "klokentta1"}) {
            SCOPED_TRACE(nimi);
            EXPECT_EQ(ohjain<QLineEdit>(QString::fromLatin1(nimi))->text(), QString());
        }
        EXPECT_FALSE(ohjain<QToolButton>(u"BtnAddItem"_s)->isEnabled());
        EXPECT_FALSE(ohjain<QToolButton>(u"BtnRemoveItem"_s)->isEnabled());
        EXPECT_TRUE(ikkuna->close());
        EXPECT_EQ(viestit, QStringList()) << "nothing typed is left to ask about";
        delete ikkuna.data();
    }
}

// The bar comes back where the window had it, wherever that was above or below the stop zone its
// set-up starts from, and as it was after the first opening with nothing stored.
TEST_F(Tehtavaikkuna, TheSplitterOpensASecondTimeWhereItWas)
{
    for (const int paikka : {0, 194, 230, 300}) {
        SCOPED_TRACE(paikka);
        app.TehtavaListaIkkunanSplitterinPaikka = 0;
        avaa();
        auto *jakaja = ohjain<SmartSplitter>(u"SmartSplitter1"_s);
        ikkuna->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
        if (paikka > 0) {
            jakaja->setPosition(paikka);
        }
        const int oli = jakaja->y();
        const int kuvauksenKorkeus = ohjain<QWidget>(u"tehtavakentta7"_s)->height();
        EXPECT_TRUE(ikkuna->close());
        delete ikkuna.data();

        avaa();
        ikkuna->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna));
        EXPECT_EQ(ohjain<SmartSplitter>(u"SmartSplitter1"_s)->y(), oli);
        EXPECT_EQ(ohjain<QWidget>(u"tehtavakentta7"_s)->height(), kuvauksenKorkeus);
        EXPECT_EQ(app.TehtavaListaIkkunanSplitterinPaikka, oli);
        delete ikkuna.data();
    }
}
