#include "notes/paivakirjaikkuna.h"

#include "common/activation.h"
#include "common/bitmapface.h"
#include "common/displaywatch.h"
#include "common/emojipaper.h"
#include "common/fifo.h"
#include "common/filedrop.h"
#include "common/inplace.h"
#include "common/listcolumns.h"
#include "common/otherprogram.h"
#include "common/pdftext.h"
#include "common/shaping.h"
#include "common/shownruns.h"
#include "common/sqlitefaults.h"
#include "common/testclock.h"
#include "common/textarrivals.h"
#include "common/testhome.h"
#include "common/wait.h"
#include "notes/muistioikkuna.h"
#include "notes/muistiomuodot.h"
#include "notes/paivakirjasaannot.h"
#include "notes/paivakirjatietokanta.h"
#include "notes/paivanhakukalenteri.h"
#include "platform/columnwidths.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/invisiblecharacters.h"
#include "platform/printing.h"
#include "platform/sound.h"
#include "platform/textcommands.h"
#include "state/app.h"
#include "state/tarvolakyselyt.h"
#include "tilarivinakyy.h"
#include "ui/menubar12.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPageLayout>
#include <QPalette>
#include <QPdfDocument>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace
{
struct PaivakirjaIkkunaTesti : ::testing::Test {
    void SetUp() override
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            selitykset << m.explanation;
            return vastaus;
        });
        platform::sound::setBeepHandler([] {});
        QDir().mkpath(QFileInfo(tiedosto).path());
        QFile::remove(tiedosto);
        ASSERT_EQ(Paivakirjatietokanta::luo(tiedosto), Paivakirjatietokanta::Luonti::Luotu);
    }
    // The next case of a table: a new file, and no message of the last case.
    void uusiTapaus()
    {
        viestit.clear();
        selitykset.clear();
        QFile::remove(tiedosto);
        QFile::remove(tiedosto + u"-journal"_s);
        ASSERT_EQ(Paivakirjatietokanta::luo(tiedosto), Paivakirjatietokanta::Luonti::Luotu);
    }
    void TearDown() override
    {
        for (const QPointer<PaivakirjaIkkuna> &w : std::as_const(ikkunat)) {
            delete w.data();
        }
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    // A window on the file that has opened today's entry, as its start-up timer does.
    // Today's entry "oma" typed and stored, then another program's change of the file.
    void omaJaToisenMuutos(PaivakirjaIkkuna *w, const char *muutos)
    {
        kirjoita(w, u"oma"_s);
        pois(w);
        ASSERT_EQ(sql("select ID, sqlpaiva, pelkkateksti from paivakirja"), "1|" + platform::Date::now().sqlDate().toStdString() + "|oma;");
        SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        toinen.exec(muutos);
    }
    // The entry typed and the window left, so that it is stored; the stored row as it then stands.
    std::string tallennettuna(PaivakirjaIkkuna *w, const QString &sisalto)
    {
        kirjoita(w, sisalto);
        pois(w);
        return sql("select tekstisisalto, pelkkateksti from paivakirja");
    }
    PaivakirjaIkkuna *avaa()
    {
        PaivakirjaIkkuna *w = avaaYrittaen();
        EXPECT_TRUE(odotaAvausta(w));
        return w;
    }
    // A window on the file whose start-up timer tries to open today, now and then every
    // millisecond.
    PaivakirjaIkkuna *avaaYrittaen()
    {
        auto *w = new PaivakirjaIkkuna(app);
        ikkunat << w;
        w->asetaTiedosto(tiedosto);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        auto *avaus = osa<QTimer>(w, u"TimerAvaus"_s);
        if (avaus->isActive()) {
            avaus->setInterval(1);
            EXPECT_TRUE(testing_support::waitForTimeout(*avaus));
        }
        return w;
    }
    // A window on the file, shown and active, whose start-up tick waits until the test gives it
    // (by setting the interval of the timer it gives).
    QTimer *avaaAvausPidatettyna()
    {
        auto *w = new PaivakirjaIkkuna(app);
        ikkunat << w;
        w->asetaTiedosto(tiedosto);
        auto *avaus = osa<QTimer>(w, u"TimerAvaus"_s);
        avaus->setInterval(3'600'000);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return avaus;
    }
    static bool odotaAvausta(PaivakirjaIkkuna *w)
    {
        auto *avaus = osa<QTimer>(w, u"TimerAvaus"_s);
        return testing_support::waitFor([avaus] {
            return !avaus->isActive();
        });
    }
    template<class T>
    static T *osa(QWidget *w, const QString &nimi)
    {
        T *loydetty = w->findChild<T *>(nimi);
        EXPECT_TRUE(loydetty) << nimi.toStdString();
        return loydetty;
    }
    static QTextEdit *teksti(QWidget *w)
    {
        return osa<QTextEdit>(w, u"tekstikentta"_s);
    }
    static void paina(QWidget *w, const QString &nappi)
    {
        osa<QAbstractButton>(w, nappi)->click();
    }
    static void kirjoita(QWidget *w, const QString &sisalto)
    {
        teksti(w)->setFocus(Qt::TabFocusReason);
        teksti(w)->moveCursor(QTextCursor::End);
        for (const QChar merkki : sisalto) {
            QKeyEvent painallus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(merkki));
            QCoreApplication::sendEvent(teksti(w), &painallus);
        }
    }
    // A control of the window has the keyboard focus, not the window itself.
    static bool ohjaimellaFokus(PaivakirjaIkkuna *w)
    {
        const QWidget *fokus = QApplication::focusWidget();
        return fokus && fokus != w && w->isAncestorOf(fokus) && fokus != w->content();
    }
    // The focus leaves the text area for another control of the window.
    static void pois(QWidget *w)
    {
        osa<QAbstractButton>(w, u"SegmentedControl1_0"_s)->setFocus(Qt::TabFocusReason);
    }
    static void tikitys(QWidget *w)
    {
        auto *ajastin = osa<QTimer>(w, u"Timer_tekstitutka"_s);
        if (ajastin->isActive()) {
            ajastin->setInterval(1);
            EXPECT_TRUE(testing_support::waitForTimeout(*ajastin));
        }
        ajastin->setInterval(2000);
    }
    // The day of the list's chosen row; empty when no row is chosen.
    static QString valittuPaiva(QWidget *w)
    {
        const QList<QTreeWidgetItem *> valitut = osa<QTreeWidget>(w, u"Listbox1"_s)->selectedItems();
        return valitut.isEmpty() ? QString() : valitut.first()->text(0);
    }
    // A click on the list's row of the day, as the user gives it.
    static void klikkaaRivia(QWidget *w, const QString &sqlpaiva)
    {
        auto *lista = osa<QTreeWidget>(w, u"Listbox1"_s);
        const QList<QTreeWidgetItem *> rivit = lista->findItems(sqlpaiva, Qt::MatchExactly, 0);
        ASSERT_EQ(rivit.size(), 1) << sqlpaiva.toStdString();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(rivit.first()).center());
    }
    static void klikkaaRuutua(QWidget *w, int sarake, int rivi)
    {
        auto *ruudukko = osa<PaivanhakuKalenteriCanvas>(w, u"Kuukausikalenteri"_s);
        const QPoint piste(int((sarake + 0.5) * ruudukko->width() / 8.0), int((rivi + 0.5) * ruudukko->height() / 8.0));
        QTest::mouseClick(ruudukko, Qt::LeftButton, {}, piste);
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

    QByteArray tavut() const
    {
        QFile f(tiedosto);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    App app;
    QStringList viestit;
    QStringList selitykset;
    // How the user answers a question.
    platform::dialogs::Button vastaus = platform::dialogs::Button::Action;
    const QString tiedosto = Paivakirjatietokanta::oletusTiedosto();
    QList<QPointer<PaivakirjaIkkuna>> ikkunat;
};
} // namespace

TEST_F(PaivakirjaIkkunaTesti, DayButtonsStepFromTheOpenDay)
{
    struct Rivi {
        const char *nimi;
        QDate tanaan;
        const char *nappi;
        QString odotettu;
    };
    const Rivi rivit[] = {
        {"next over the year end", QDate(2024, 12, 31), "PushButtonSeuraavaanPaivaan", u"2025-01-01"_s},
        {"back to a leap day", QDate(2024, 3, 1), "PushButtonEdelliseenPaivaan", u"2024-02-29"_s},
        {"back in a common year", QDate(2025, 3, 1), "PushButtonEdelliseenPaivaan", u"2025-02-28"_s},
    };
    for (const Rivi &r : rivit) {
        TestClock kello(QDateTime(r.tanaan, QTime(9, 0)));
        PaivakirjaIkkuna *w = avaa();
        EXPECT_EQ(w->avattuPaiva(), r.tanaan.toString(Qt::ISODate)) << r.nimi;
        paina(w, QString::fromLatin1(r.nappi));
        EXPECT_EQ(w->avattuPaiva(), r.odotettu) << r.nimi;
        paina(w, u"PushButtonNykyiseenPaivaan"_s);
        EXPECT_EQ(w->avattuPaiva(), r.tanaan.toString(Qt::ISODate)) << r.nimi;
        delete w;
    }
}

TEST_F(PaivakirjaIkkunaTesti, TheWholeHeadingFitsItsField)
{
    struct Rivi {
        const char *nimi;
        int leveys;
        bool taysikoko;
    };
    // A long weekday and a long month: "Keskiviikko 30. Joulukuuta 2026".
    const Rivi rivit[] = {
        {"the opening width", 691, false},
        {"the smallest width", 540, false},
        {"a wide window", 1400, true},
    };
    TestClock kello(QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    auto *otsikko = osa<QLineEdit>(w, u"kentta_0"_s);
    ASSERT_EQ(otsikko->text(), u"Keskiviikko 30. Joulukuuta 2026"_s);
    EXPECT_TRUE(QStringList({u"Marck Script"_s, u"Dancing Script"_s}).contains(QFontInfo(otsikko->font()).family()));
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        w->resize(r.leveys, 599);
        QCoreApplication::processEvents();
        const QFont fontti = otsikko->font();
        EXPECT_LE(QFontMetricsF(fontti).horizontalAdvance(otsikko->text()), otsikko->contentsRect().width() - 4);
        EXPECT_EQ(fontti.pixelSize() == 38, r.taysikoko) << fontti.pixelSize();
        EXPECT_GE(fontti.pixelSize(), 20);
    }
}

TEST_F(PaivakirjaIkkunaTesti, GridClicksOpenTheirDay)
{
    struct Rivi {
        const char *nimi;
        QDate tanaan;
        int sarake, rivi;
        QString odotettu;
    };
    const Rivi rivit[] = {
        {"December's 30 in January's first week", QDate(2025, 1, 15), 1, 2, u"2024-12-30"_s},
        {"week number opens its Monday", QDate(2025, 1, 15), 0, 2, u"2024-12-30"_s},
        {"March's 14 in February's last row", QDate(2021, 2, 10), 7, 7, u"2021-03-14"_s},
        {"title row opens nothing", QDate(2025, 1, 15), 3, 0, u"2025-01-15"_s},
        {"weekday row opens nothing", QDate(2025, 1, 15), 3, 1, u"2025-01-15"_s},
    };
    for (const Rivi &r : rivit) {
        TestClock kello(QDateTime(r.tanaan, QTime(9, 0)));
        PaivakirjaIkkuna *w = avaa();
        klikkaaRuutua(w, r.sarake, r.rivi);
        EXPECT_EQ(w->avattuPaiva(), r.odotettu) << r.nimi;
        EXPECT_EQ(osa<PaivanhakuKalenteriCanvas>(w, u"Kuukausikalenteri"_s)->kuukausi(), r.tanaan.month()) << r.nimi;
        delete w;
    }
}

// A day chosen before the start-up timer's first tick (at once, or on a machine too busy for the
// tick to come in its second) stays open when the tick comes: today does not open over it, which
// kept the chosen day's text in the area and stored it as today's entry.
TEST_F(PaivakirjaIkkunaTesti, ADayChosenBeforeTheStartUpTickStaysOpen)
{
    TestClock kello(QDateTime(QDate(2025, 1, 15), QTime(9, 0)));
    // The tick held back until the day is chosen, then given at once.
    QTimer *avaus = avaaAvausPidatettyna();
    PaivakirjaIkkuna *w = ikkunat.last();
    klikkaaRuutua(w, 1, 2);
    ASSERT_EQ(w->avattuPaiva(), u"2024-12-30"_s);
    kirjoita(w, u"valittu"_s);
    if (avaus->isActive()) {
        avaus->setInterval(1);
        EXPECT_TRUE(testing_support::waitFor([avaus] {
            return !avaus->isActive();
        }));
    }
    EXPECT_FALSE(avaus->isActive());
    EXPECT_EQ(w->avattuPaiva(), u"2024-12-30"_s);
    EXPECT_EQ(osa<QLineEdit>(w, u"kentta_0"_s)->text(), u"Maanantai 30. Joulukuuta 2024"_s);
    pois(w);
    EXPECT_EQ(sql("select sqlpaiva, pelkkateksti from paivakirja where pelkkateksti <> ''"), "2024-12-30|valittu;");
}

// Assistive technology reads the painted month by its month and the day on the grey ground:
// today until a day is clicked.
TEST_F(PaivakirjaIkkunaTesti, AssistiveTechnologyReadsTheMonthAndItsDay)
{
    TestClock kello(QDateTime(QDate(2025, 1, 15), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    auto *ruudukko = osa<PaivanhakuKalenteriCanvas>(w, u"Kuukausikalenteri"_s);
    const auto luku = [ruudukko](QAccessible::Text laji) {
        QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(ruudukko);
        return liittyma ? liittyma->text(laji) : QString();
    };
    EXPECT_EQ(luku(QAccessible::Name), u"Tammikuu 2025"_s);
    EXPECT_EQ(luku(QAccessible::Description), u"Keskiviikkona, 15. tammikuuta 2025"_s);
    klikkaaRuutua(w, 5, 3);
    EXPECT_EQ(luku(QAccessible::Description), u"Perjantaina, 10. tammikuuta 2025"_s);
    delete w;
}

TEST_F(PaivakirjaIkkunaTesti, MonthButtonsMoveOnlyTheGrid)
{
    TestClock kello(QDateTime(QDate(2024, 12, 10), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    auto *ruudukko = osa<PaivanhakuKalenteriCanvas>(w, u"Kuukausikalenteri"_s);
    paina(w, u"PushButtonSeuraavaan"_s);
    EXPECT_EQ(std::pair(ruudukko->vuosi(), ruudukko->kuukausi()), std::pair(2025, 1));
    paina(w, u"PushButtonEdelliseen"_s);
    paina(w, u"PushButtonEdelliseen"_s);
    EXPECT_EQ(std::pair(ruudukko->vuosi(), ruudukko->kuukausi()), std::pair(2024, 11));
    EXPECT_EQ(w->avattuPaiva(), u"2024-12-10"_s);

    ruudukko->malli.Aseta_kalenteriPaivays(1, 1, 1754);
    ruudukko->LaskePaivaMatriisi();
    paina(w, u"PushButtonEdelliseen"_s);
    EXPECT_EQ(std::pair(ruudukko->vuosi(), ruudukko->kuukausi()), std::pair(1754, 1));
    EXPECT_EQ(viestit.size(), 1);
    paina(w, u"PushButtonNykyhetkeen"_s);
    EXPECT_EQ(std::pair(ruudukko->vuosi(), ruudukko->kuukausi()), std::pair(2024, 12));
}

TEST_F(PaivakirjaIkkunaTesti, AutosaveStoresLongerEntriesOnlyWhenChanged)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"kuusi6"_s);
    tikitys(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "NULL;");
    kirjoita(w, u"7"_s);
    tikitys(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "kuusi67;");

    // Another writer changes the day; an unchanged window does not write over it.
    SQLite::Database(tiedosto.toStdString(), SQLite::OPEN_READWRITE).exec("update paivakirja set pelkkateksti='uudempi'");
    tikitys(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "uudempi;");
}

TEST_F(PaivakirjaIkkunaTesti, FocusLossStoresAndTheSameDayReadsAgain)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"It's"_s);
    pois(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "It\x0bs;");
    EXPECT_TRUE(w->avattuPaiva().isEmpty());
    paina(w, u"PushButtonNykyiseenPaivaan"_s);
    EXPECT_EQ(teksti(w)->toPlainText(), u"It's"_s);
}

// What the day's entry takes besides typing is stored as typing is: a text dropped from another
// program while the focus is elsewhere, a middle-click paste, a command of the menu or of the
// spelling panel, an undo; at the window's close and where nobody answers (a signal, the display
// gone), before the two-second autosave.
TEST_F(PaivakirjaIkkunaTesti, EveryWayATextComesIntoTheEntryIsStored)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    testing_support::expectArrivalsStored({
        {"the day's entry",
            [this](const QString &pidetty) -> platform::Window * {
                uusiTapaus();
                PaivakirjaIkkuna *w = avaa();
                kirjoita(w, pidetty);
                pois(w);
                EXPECT_EQ(sql("select pelkkateksti from paivakirja"), pidetty.toStdString() + ";");
                return w;
            },
            u"tekstikentta"_s,
            u"SegmentedControl1_0"_s,
            [this] {
                return sql("select sqlpaiva,pelkkateksti from paivakirja");
            },
            [](const QString &naytetty) {
                return "2024-03-05|" + naytetty.toStdString() + ";";
            }},
    });
}

// A click on the window's page beside the text takes the focus from it, which stores the entry as
// leaving it by Tab does.
TEST_F(PaivakirjaIkkunaTesti, AClickOnThePageStoresTheEntry)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"Sade"_s);
    ASSERT_TRUE(teksti(w)->hasFocus());
    QTest::mouseClick(w->content(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(teksti(w)->hasFocus());
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "Sade;");
}

TEST_F(PaivakirjaIkkunaTesti, SearchEmptiesTheFieldsAndClosesTheDay)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"Koti on it's"_s);
    pois(w);
    paina(w, u"SegmentedControl1_1"_s);
    osa<QLineEdit>(w, u"NSSearchField1"_s)->setText(u"koti"_s);
    auto *lista = osa<QTreeWidget>(w, u"Listbox1"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(1), u"Ti 5.3.2024"_s);
    EXPECT_TRUE(teksti(w)->toPlainText().isEmpty());

    // The emptied area stands for no day: it takes neither typing nor a paste, and says why.
    EXPECT_TRUE(teksti(w)->isReadOnly());
    EXPECT_EQ(teksti(w)->placeholderText(), u"Mikään päivä ei ole auki, joten tähän ei voi kirjoittaa. Valitse päivä kalenterista tai luettelosta."_s);
    kirjoita(w, u"vieras teksti"_s);
    QGuiApplication::clipboard()->setText(u"liitetty"_s);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.enableMenuItems(w);
    EXPECT_FALSE(valikot.item(u"SijoitaIlmanTyylia"_s)->isEnabled());
    valikot.dispatch(u"SijoitaIlmanTyylia"_s, 0, w);
    EXPECT_TRUE(teksti(w)->toPlainText().isEmpty());
    pois(w);
    tikitys(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "Koti on it\x0bs;");

    // Choosing the day again shows its entry, which takes typing again; closing asks nothing.
    lista->setCurrentItem(lista->topLevelItem(0));
    EXPECT_EQ(teksti(w)->toPlainText(), u"Koti on it's"_s);
    EXPECT_FALSE(teksti(w)->isReadOnly());
    EXPECT_TRUE(teksti(w)->placeholderText().isEmpty());
    osa<QLineEdit>(w, u"NSSearchField1"_s)->setText(u"it's"_s);
    EXPECT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(viestit.isEmpty());
}

// Before the start-up opening's first tick no day is open yet: the area takes no typing, and
// shows no word of it for the moment it lasts.
TEST_F(PaivakirjaIkkunaTesti, BeforeTheStartUpOpeningTheEntryTakesNoTyping)
{
    TestClock kello(QDateTime(QDate(2025, 1, 15), QTime(9, 0)));
    QTimer *avaus = avaaAvausPidatettyna();
    PaivakirjaIkkuna *w = ikkunat.last();
    kirjoita(w, u"liian aikaisin"_s);
    EXPECT_TRUE(teksti(w)->isReadOnly());
    EXPECT_TRUE(teksti(w)->placeholderText().isEmpty());
    EXPECT_TRUE(teksti(w)->toPlainText().isEmpty());
    avaus->setInterval(1);
    ASSERT_TRUE(odotaAvausta(w));
    EXPECT_FALSE(teksti(w)->isReadOnly());
    kirjoita(w, u"ajallaan"_s);
    pois(w);
    EXPECT_EQ(sql("select sqlpaiva, pelkkateksti from paivakirja"), "2025-01-15|ajallaan;");
}

// Another program removed the open day's row, or put another day's row under its ID (a copy of
// the file put back from elsewhere): the entry is written into no other day's row but into a new
// row of its own day, as the window holds it, told once; the window then stands for that row, its
// next words go there, and closing asks nothing. Where the day has a row again (another program's),
// its lines follow the entry's.
TEST_F(PaivakirjaIkkunaTesti, AnEntryWhoseRowIsGoneIsStoredInARowOfItsOwnDay)
{
    struct Tapaus {
        const char *nimi;
        const char *muutos;
        std::string jalkeen;
        std::string sitten;
    };
    const Tapaus tapaukset[] = {
        {"the row removed", "delete from paivakirja", "1|2024-03-05|oma ja lisää;", "1|2024-03-05|oma ja lisää vielä;"},
        {"another day under its ID",
            "update paivakirja set sqlpaiva='2024-03-09', pkpaiva='2024-03-09 09:00:00', pelkkateksti='toinen'",
            "1|2024-03-09|toinen;2|2024-03-05|oma ja lisää;",
            "1|2024-03-09|toinen;2|2024-03-05|oma ja lisää vielä;"},
        {"the row removed and another row of the day put in",
            "delete from paivakirja; insert into paivakirja(ID,sqlpaiva,pkpaiva,pelkkateksti) values (7,'2024-03-05','2024-03-05 09:00:00','toisen rivi')",
            "7|2024-03-05|oma ja lisää\rtoisen rivi;",
            "7|2024-03-05|oma ja lisää\rtoisen rivi vielä;"},
    };
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_NO_FATAL_FAILURE(uusiTapaus());
        PaivakirjaIkkuna *w = avaa();
        ASSERT_NO_FATAL_FAILURE(omaJaToisenMuutos(w, t.muutos));
        kirjoita(w, u" ja lisää"_s);
        pois(w);
        EXPECT_EQ(viestit,
            QStringList {u"Päivän rivi oli poistettu tiedostosta "_s + QDir::toNativeSeparators(tiedosto)
                + u", joten merkintä tallennettiin päivälle uudelle riville."_s});
        EXPECT_EQ(sql("select ID, sqlpaiva, pelkkateksti from paivakirja order by ID"), t.jalkeen);
        EXPECT_EQ(w->avattuPaiva(), QString());
        EXPECT_EQ(osa<QLineEdit>(w, u"kentta_0"_s)->text(), u"Tiistai 5. Maaliskuuta 2024"_s);

        teksti(w)->moveCursor(QTextCursor::End);
        kirjoita(w, u" vielä"_s);
        EXPECT_TRUE(w->close());
        EXPECT_EQ(viestit.size(), 1);
        EXPECT_EQ(sql("select ID, sqlpaiva, pelkkateksti from paivakirja order by ID"), t.sitten);
    }
}

// Another program changes the open day's text in the file (an sqlite3 UPDATE of its plain text,
// or of both its texts), as long as the entry: the entry with the user's words takes in the
// other's line after its own and stores both, told once, whether it stores as the text loses the
// focus, as the window closes or where nobody answers; an entry without words of the user's shows
// the other's text and writes nothing over it.
TEST_F(PaivakirjaIkkunaTesti, AnotherProgramsChangeOfTheOpenDayKeepsBothTexts)
{
    enum class Loppu { Pois, Suljettu, Vastaamatta };
    struct Tapaus {
        const char *nimi;
        const char *muutos;
        QString kirjoitetaan; // after the other's change
        Loppu loppu;
        std::string jalkeen;
        QString naytetty;
        bool kerrottu;
    };
    const QString merkitty = u"Päivän tekstiä on muutettu tiedostossa %1 sen jälkeen, kun se luettiin tähän ikkunaan."_s;
    const Tapaus tapaukset[] = {
        {"the plain text changed, stored as the text loses the focus", "update paivakirja set pelkkateksti='muu'", u" lisää"_s, Loppu::Pois,
            "oma lisää\rmuu;", u"oma lisää\nmuu"_s, true},
        {"the plain text changed, stored at the close", "update paivakirja set pelkkateksti='muu'", u" lisää"_s, Loppu::Suljettu, "oma lisää\rmuu;",
            QString(), true},
        {"the plain text changed, nobody answers", "update paivakirja set pelkkateksti='muu'", u" lisää"_s, Loppu::Vastaamatta, "oma lisää\rmuu;",
            QString(), true},
        {"both texts changed", "update paivakirja set tekstisisalto=NULL, pelkkateksti='muu'", u" lisää"_s, Loppu::Pois, "oma lisää\rmuu;",
            u"oma lisää\nmuu"_s, true},
        {"no words of the user's", "update paivakirja set pelkkateksti='muu'", QString(), Loppu::Pois, "muu;", u"muu"_s, false},
    };
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_NO_FATAL_FAILURE(uusiTapaus());
        PaivakirjaIkkuna *w = avaa();
        ASSERT_NO_FATAL_FAILURE(omaJaToisenMuutos(w, t.muutos));
        kirjoita(w, t.kirjoitetaan);
        switch (t.loppu) {
        case Loppu::Pois:
            pois(w);
            break;
        case Loppu::Suljettu:
            EXPECT_TRUE(w->close());
            break;
        case Loppu::Vastaamatta: {
            const testing_support::DisplayWatch naytto;
            platform::dialogs::setUnanswered();
            w->storeUnanswered();
            platform::dialogs::setUnanswered(false);
            EXPECT_EQ(naytto.seen, QStringList());
            break;
        }
        }
        EXPECT_EQ(sql("select pelkkateksti from paivakirja"), t.jalkeen);
        EXPECT_EQ(viestit, t.kerrottu ? QStringList {merkitty.arg(QDir::toNativeSeparators(tiedosto))} : QStringList());
        if (!t.naytetty.isNull()) {
            EXPECT_EQ(teksti(w)->toPlainText(), t.naytetty);
            // Stored, the entry goes on from both texts.
            kirjoita(w, u"!"_s);
            pois(w);
            EXPECT_EQ(sql("select pelkkateksti from paivakirja"), t.jalkeen.substr(0, t.jalkeen.size() - 1) + "!;");
            EXPECT_TRUE(w->close());
        }
        delete w;
    }
}

// Another program gives a day a row of a lower ID than the one the window read and stored the
// day's text in (an sqlite3 insert, or a row of another day moved to it), which every look-up of
// the day reads from then on: a day opened after it shows that row and stores into it; the day
// open as it came stores the user's words there too, with the other's lines after them, told once,
// and without words of the user's shows the other's text. The next opening shows what the user
// typed, and no other day's text changes.
TEST_F(PaivakirjaIkkunaTesti, ADayGivenALowerRowByAnotherProgramShowsAndTakesTheUsersWordsInThatRow)
{
    struct Tapaus {
        const char *nimi;
        const char *muutos;
        bool paivaAuki; // the day open in the window as the other's row comes
        QString kirjoitetaan;
        QString naytetty; // the entry once the words are stored
        bool kerrottu;
    };
    const char *tehty = "insert into paivakirja(ID,pkpaiva,sqlpaiva,kirjauspv,pelkkateksti) values "
                        "(0,'2027-01-16 00:00:00','2027-01-16','2027-01-15 10:00:00','VARHAINEN16')";
    const char *siirretty = "update paivakirja set sqlpaiva='2027-01-16', pkpaiva='2027-01-16 08:00:00' where ID=1";
    const Tapaus tapaukset[] = {
        {"a row made, the day opened after it", tehty, false, u" OMA16"_s, u"VARHAINEN16 OMA16"_s, false},
        {"a row moved to the day, the day opened after it", siirretty, false, u" OMA16"_s, u"KYMMENES OMA16"_s, false},
        {"a row made, the day open", tehty, true, u" OMA16"_s, u"TEKSTI16 OMA16\nVARHAINEN16"_s, true},
        {"a row moved to the day, the day open", siirretty, true, u" OMA16"_s, u"TEKSTI16 OMA16\nKYMMENES"_s, true},
        {"a row made, the day open, no words of the user's", tehty, true, QString(), u"VARHAINEN16"_s, false},
    };
    const QString muutettu = u"Päivän tekstiä on muutettu tiedostossa %1 sen jälkeen, kun se luettiin tähän ikkunaan."_s;
    TestClock kello(QDateTime(QDate(2027, 1, 16), QTime(9, 0)));
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_NO_FATAL_FAILURE(uusiTapaus());
        {
            SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
            toinen.exec("insert into paivakirja(pkpaiva,sqlpaiva,pelkkateksti) values ('2027-01-10 08:00:00','2027-01-10','KYMMENES')");
        }
        PaivakirjaIkkuna *w = avaa();
        kirjoita(w, u"TEKSTI16"_s);
        paina(w, u"PushButtonEdelliseenPaivaan"_s);
        kirjoita(w, u"TEKSTI15"_s);
        paina(w, u"PushButtonSeuraavaanPaivaan"_s);
        ASSERT_EQ(sql("select ID, sqlpaiva, pelkkateksti from paivakirja order by ID"), "1|2027-01-10|KYMMENES;2|2027-01-16|TEKSTI16;3|2027-01-15|TEKSTI15;");
        if (!t.paivaAuki) {
            paina(w, u"PushButtonEdelliseenPaivaan"_s);
        }
        {
            SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
            toinen.exec(t.muutos);
        }
        const QString toisen = QString::fromStdString(sql("select pelkkateksti from paivakirja where sqlpaiva='2027-01-16' order by ID limit 1")).chopped(1);
        if (!t.paivaAuki) {
            paina(w, u"PushButtonSeuraavaanPaivaan"_s);
            EXPECT_EQ(teksti(w)->toPlainText(), toisen);
        }
        // The entry is left and come back to, as the user's next words are typed.
        pois(w);
        kirjoita(w, t.kirjoitetaan);
        pois(w);
        EXPECT_EQ(teksti(w)->toPlainText(), t.naytetty);
        EXPECT_EQ(viestit, t.kerrottu ? QStringList {muutettu.arg(QDir::toNativeSeparators(tiedosto))} : QStringList());
        paina(w, u"PushButtonEdelliseenPaivaan"_s);
        EXPECT_EQ(teksti(w)->toPlainText(), u"TEKSTI15"_s);
        EXPECT_TRUE(w->close());
        delete w;

        PaivakirjaIkkuna *seuraava = avaa();
        EXPECT_EQ(seuraava->avattuPaiva(), u"2027-01-16"_s);
        EXPECT_EQ(teksti(seuraava)->toPlainText(), t.naytetty);
        EXPECT_EQ(sql("select pelkkateksti from paivakirja where ID in (2,3) order by ID"), "TEKSTI16;TEKSTI15;");
        delete seuraava;
    }
}

// After a search over all days, the emptied entry belongs to no day, but the day buttons step from
// the day opened last.
TEST_F(PaivakirjaIkkunaTesti, DayButtonsStepFromTheLastDayAfterASearch)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"Koti"_s);
    pois(w);
    paina(w, u"SegmentedControl1_1"_s);
    osa<QLineEdit>(w, u"NSSearchField1"_s)->setText(u"koti"_s);
    ASSERT_TRUE(teksti(w)->toPlainText().isEmpty());
    ASSERT_EQ(w->avattuPaiva(), QString());
    const auto napsauta = [w](const QString &nappi) {
        QTest::mouseClick(osa<QAbstractButton>(w, nappi), Qt::LeftButton);
    };
    napsauta(u"PushButtonSeuraavaanPaivaan"_s);
    EXPECT_EQ(w->avattuPaiva(), u"2024-03-06"_s);
    osa<QLineEdit>(w, u"NSSearchField1"_s)->setText(u"koti"_s);
    napsauta(u"PushButtonEdelliseenPaivaan"_s);
    EXPECT_EQ(w->avattuPaiva(), u"2024-03-05"_s);
    EXPECT_EQ(teksti(w)->toPlainText(), u"Koti"_s);
}

// A day read into the text has its caret at the start, where its text is shown from, also where the
// day shown before it was scrolled far down with the caret there: with the caret left after the
// last line, out of sight, what the user typed went there and the text jumped to its end.
TEST_F(PaivakirjaIkkunaTesti, ADayReadIntoTheTextHasItsCaretWhereItIsShownFrom)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    const auto pitka = [](const QString &malli) {
        QStringList rivit;
        for (int i = 1; i <= 400; ++i) {
            rivit << malli.arg(i);
        }
        return rivit.join(u'\n');
    };
    const auto tarkista = [](PaivakirjaIkkuna *w, const QString &alku) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(teksti(w)->toPlainText().startsWith(alku));
        EXPECT_EQ(teksti(w)->textCursor().position(), 0);
        EXPECT_EQ(teksti(w)->verticalScrollBar()->value(), 0);
    };
    PaivakirjaIkkuna *w = avaa();
    teksti(w)->setFocus(Qt::TabFocusReason);
    teksti(w)->setPlainText(pitka(u"Tiistain rivi %1."_s));
    pois(w);
    paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    teksti(w)->setFocus(Qt::TabFocusReason);
    teksti(w)->setPlainText(pitka(u"Keskiviikon rivi %1."_s));
    teksti(w)->setTextCursor(teksti(w)->document()->find(u" rivi 300."_s));
    QScrollBar *vieritys = teksti(w)->verticalScrollBar();
    vieritys->setValue(vieritys->maximum() * 2 / 3);
    QCoreApplication::processEvents();
    ASSERT_GT(vieritys->value(), 0);
    pois(w);

    paina(w, u"PushButtonEdelliseenPaivaan"_s);
    ASSERT_EQ(w->avattuPaiva(), u"2024-03-05"_s);
    tarkista(w, u"Tiistain rivi 1."_s);
    teksti(w)->setFocus(Qt::TabFocusReason);
    for (const QChar merkki : u"Ja "_s) {
        QKeyEvent painallus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(merkki));
        QCoreApplication::sendEvent(teksti(w), &painallus);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(teksti(w)->toPlainText().startsWith(u"Ja Tiistain rivi 1."_s));
    EXPECT_EQ(vieritys->value(), 0) << "the text stays where the user typed";

    // Today, read as the window opens.
    ASSERT_TRUE(w->close());
    tarkista(avaa(), u"Ja Tiistain rivi 1."_s);
}

// Full screen left goes back to a maximised window, and a maximised window keeps as its place the
// one it comes back to.
TEST_F(PaivakirjaIkkunaTesti, FullScreenGoesBackToMaximisedAndThePlaceStaysTheNormalOne)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    w->move(150, 120);
    QCoreApplication::processEvents();
    ASSERT_EQ(QPoint(int(app.PaivakirjanLeft), int(app.PaivakirjanTop)), QPoint(150, 120));
    w->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SisaltoKokonaytto"_s, 0, w));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isFullScreen());
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SisaltoKokonaytto"_s, 0, w));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(QPoint(int(app.PaivakirjanLeft), int(app.PaivakirjanTop)), QPoint(150, 120));
}

TEST_F(PaivakirjaIkkunaTesti, ListShowsEveryOpenedDayWithItsCount)
{
    {
        TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
        PaivakirjaIkkuna *w = avaa();
        kirjoita(w, u"it's ten."_s);
        paina(w, u"PushButtonSeuraavaanPaivaan"_s);
        paina(w, u"SegmentedControl1_1"_s);
        auto *lista = osa<QTreeWidget>(w, u"Listbox1"_s);
        ASSERT_EQ(lista->topLevelItemCount(), 2);
        EXPECT_EQ(lista->topLevelItem(0)->text(1), u"Ma 2024-01-01"_s);
        EXPECT_EQ(lista->topLevelItem(0)->text(2), u"9"_s);
        EXPECT_EQ(lista->topLevelItem(1)->text(2), u"0"_s);
        EXPECT_EQ(lista->topLevelItem(0)->textAlignment(1), int(Qt::AlignCenter));
        EXPECT_TRUE(lista->font().bold());
        ASSERT_TRUE(lista->currentItem());
        EXPECT_EQ(lista->currentItem()->text(0), u"2024-01-02"_s);
        EXPECT_EQ(app.PaivakirjanPagePanelArvo, 1);
    }
}

// The count column reads the characters of the day's text, a letter beyond U+FFFF one: after a
// save, with the list filled again and among the found days alike.
TEST_F(PaivakirjaIkkunaTesti, TheCountIsTheDaysCharactersInEveryList)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    paina(w, u"SegmentedControl1_1"_s);
    auto *lista = osa<QTreeWidget>(w, u"Listbox1"_s);
    teksti(w)->setPlainText(u"a\U0001D11Ebc"_s);
    ASSERT_TRUE(w->tallennaTietue());
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(2), u"4"_s) << "after the save";
    paina(w, u"SegmentedControl1_0"_s);
    paina(w, u"SegmentedControl1_1"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(2), u"4"_s) << "the list filled again";
    osa<QLineEdit>(w, u"NSSearchField1"_s)->setText(u"bc"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(2), u"4"_s) << "the found days";
}

// However the list is filled again, its chosen row is the day whose entry the window shows, and
// no row while the fields are emptied and the area says no day is open; a click on a row opens
// its day. (The window active again chose the day opened last, which then no click opened.)
// Stepping from day to day over a list of many days, one of them on two rows another program
// left, chooses the first row of the open day each time, and only it, and a store counts that row.
TEST_F(PaivakirjaIkkunaTesti, EachStepChoosesTheFirstRowOfTheOpenDay)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    {
        SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction siirto(toinen);
        SQLite::Statement lisays(toinen, "insert into paivakirja(pelkkateksti,pkpaiva,sqlpaiva) values ('päivä',?,?)");
        for (platform::Date paiva(2023, 12, 1, 10); paiva.toQDate() < QDate(2024, 1, 10); paiva.addDays(1)) {
            lisays.bind(1, paiva.sqlDateTime().toStdString());
            lisays.bind(2, paiva.sqlDate().toStdString());
            lisays.exec();
            lisays.reset();
        }
        toinen.exec("insert into paivakirja(pelkkateksti,pkpaiva,sqlpaiva) values ('kopio','2023-12-20 10:00:00','2023-12-20')");
        siirto.commit();
    }
    PaivakirjaIkkuna *w = avaa();
    paina(w, u"SegmentedControl1_1"_s);
    auto *lista = osa<QTreeWidget>(w, u"Listbox1"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 41);
    ASSERT_TRUE(w->AvaaTietue(platform::Date(2023, 12, 15)));
    for (int i = 0; i < 10; ++i) {
        paina(w, u"PushButtonSeuraavaanPaivaan"_s);
        const QString paiva = platform::Date(2023, 12, 16 + i).sqlDate();
        SCOPED_TRACE(paiva.toStdString());
        ASSERT_EQ(lista->selectedItems().size(), 1);
        EXPECT_EQ(lista->selectedItems().first(), lista->findItems(paiva, Qt::MatchExactly, 0).first());
        EXPECT_EQ(lista->currentItem(), lista->selectedItems().first());
    }
    kirjoita(w, u"Uusi teksti"_s);
    pois(w);
    const QList<QTreeWidgetItem *> rivit = lista->findItems(u"2023-12-25"_s, Qt::MatchExactly, 0);
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit.first()->text(2), QString::number(w->findChild<QTextEdit *>(u"tekstikentta"_s)->toPlainText().size()));
}

TEST_F(PaivakirjaIkkunaTesti, TheChosenRowIsTheOpenDayAfterEveryRefillOfTheList)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"Koti"_s);
    paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    kirjoita(w, u"Kissa"_s);
    pois(w);
    auto *haku = osa<QLineEdit>(w, u"NSSearchField1"_s);
    const auto hae = [haku](const QString &teksti) {
        return [haku, teksti] {
            haku->setText(teksti);
        };
    };
    struct Vaihe {
        const char *nimi;
        std::function<void()> tee;
        QString valittu; // the chosen row's day and the open one; empty for none
        int riveja;
    };
    const Vaihe vaiheet[] = {
        {"the list view", [&] { paina(w, u"SegmentedControl1_1"_s); }, u"2024-03-06"_s, 2},
        {"a search that no day holds", hae(u"seepra"_s), QString(), 0},
        {"the search emptied", hae(QString()), QString(), 2},
        {"the window active again", [w] { ASSERT_TRUE(testing_support::activateAgain(w)); }, QString(), 2},
        {"a click on the day opened last", [w] { klikkaaRivia(w, u"2024-03-06"_s); }, u"2024-03-06"_s, 2},
        {"another search", hae(u"kot"_s), QString(), 1},
        {"a hit clicked", [w] { klikkaaRivia(w, u"2024-03-05"_s); }, u"2024-03-05"_s, 1},
        {"the search emptied with a day open", hae(QString()), u"2024-03-05"_s, 2},
        {"the window active again with a day open", [w] { ASSERT_TRUE(testing_support::activateAgain(w)); }, u"2024-03-05"_s, 2},
        {"a day stored",
            [w] {
                kirjoita(w, u"!"_s);
                pois(w);
            },
            u"2024-03-05"_s, 2},
        {"another window's store, then this window active again",
            [&] {
                PaivakirjaIkkuna *toinen = avaa();
                paina(toinen, u"PushButtonSeuraavaanPaivaan"_s);
                paina(toinen, u"PushButtonSeuraavaanPaivaan"_s);
                delete toinen;
                ASSERT_TRUE(testing_support::activateAgain(w));
            },
            u"2024-03-05"_s, 3},
        {"the calendar view and back",
            [w] {
                paina(w, u"SegmentedControl1_0"_s);
                paina(w, u"SegmentedControl1_1"_s);
            },
            u"2024-03-05"_s, 3},
        {"a search over all days from the calendar view",
            [w] {
                paina(w, u"SegmentedControl1_0"_s);
                w->Find(u"kissa"_s, QString(), true, false);
            },
            QString(), 1},
        {"a hit of it clicked", [w] { klikkaaRivia(w, u"2024-03-06"_s); }, u"2024-03-06"_s, 1},
    };
    for (const Vaihe &v : vaiheet) {
        SCOPED_TRACE(v.nimi);
        v.tee();
        EXPECT_EQ(osa<QTreeWidget>(w, u"Listbox1"_s)->topLevelItemCount(), v.riveja);
        EXPECT_EQ(valittuPaiva(w), v.valittu);
        EXPECT_EQ(teksti(w)->isReadOnly(), v.valittu.isEmpty());
        // The view switch names the view shown.
        EXPECT_TRUE(osa<QAbstractButton>(w, u"SegmentedControl1_1"_s)->isChecked());
    }
    EXPECT_EQ(teksti(w)->toPlainText(), u"Kissa"_s);
    EXPECT_EQ(sql("select sqlpaiva, pelkkateksti from paivakirja order by sqlpaiva"), "2024-03-05|Koti!;2024-03-06|Kissa;2024-03-07|NULL;");
    EXPECT_TRUE(viestit.isEmpty());
}

// A day chosen in the list that could not be read stays chosen, and a click on its row reads it
// at once, without waiting for the next try.
TEST_F(PaivakirjaIkkunaTesti, AClickOnTheChosenRowOfADayThatCouldNotBeReadOpensIt)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"Koti"_s);
    paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    paina(w, u"SegmentedControl1_1"_s);
    auto lukko = std::make_unique<testing_support::DatabaseLock>(tiedosto);
    klikkaaRivia(w, u"2024-03-05"_s);
    ASSERT_TRUE(teksti(w)->placeholderText().startsWith(u"Päiväkirjaa ei voitu lukea"_s));
    EXPECT_EQ(valittuPaiva(w), u"2024-03-05"_s);
    EXPECT_EQ(osa<QLineEdit>(w, u"kentta_0"_s)->text(), u"Tiistai 5. Maaliskuuta 2024"_s);
    osa<QTimer>(w, u"TimerAvaus"_s)->setInterval(3'600'000);
    lukko.reset();
    klikkaaRivia(w, u"2024-03-05"_s);
    EXPECT_EQ(teksti(w)->toPlainText(), u"Koti"_s);
    EXPECT_FALSE(teksti(w)->isReadOnly());
    EXPECT_EQ(valittuPaiva(w), u"2024-03-05"_s);
    EXPECT_EQ(viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
}

// The day and its count share the list's inner width 60 : 40 with the scroll bar of a long list
// and without it, and the user cannot drag them apart.
TEST_F(PaivakirjaIkkunaTesti, TheListsColumnsShareItsInnerWidth)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"Koti"_s);
    for (int i = 0; i < 40; ++i) {
        paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    }
    paina(w, u"SegmentedControl1_1"_s);
    auto *lista = osa<QTreeWidget>(w, u"Listbox1"_s);
    struct Case {
        const char *name;
        QString search;
        bool scrollBar;
    };
    const Case cases[] = {
        {"every opened day", QString(), true},
        {"one hit", u"koti"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.search.isEmpty()) {
            osa<QLineEdit>(w, u"NSSearchField1"_s)->setText(c.search);
        }
        testing_support::waitFor([&] {
            return lista->verticalScrollBar()->isVisible() == c.scrollBar;
        });
        ASSERT_EQ(lista->verticalScrollBar()->isVisible(), c.scrollBar);
        EXPECT_EQ(testing_support::columnFitFault(*lista), QString());
        const QList<int> osuudet = platform::columnWidths(u"0,3*,2*", 3, lista->viewport()->width());
        EXPECT_EQ(lista->columnWidth(1), osuudet[1]);
        EXPECT_EQ(lista->columnWidth(2), osuudet[2]);
        EXPECT_TRUE(lista->isColumnHidden(0));
        EXPECT_EQ(lista->header()->sectionResizeMode(1), QHeaderView::Fixed);
    }
}

TEST_F(PaivakirjaIkkunaTesti, TwoWindowsOnOneDayKeepTheNewerEntry)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *a = avaa();
    PaivakirjaIkkuna *b = avaa();
    a->activateWindow();
    kirjoita(a, u"ensimmäinen"_s);
    pois(a);
    tikitys(b);
    tikitys(a);
    EXPECT_EQ(sql("select count(*), pelkkateksti from paivakirja"), "1|ensimmäinen;");
}

TEST_F(PaivakirjaIkkunaTesti, UnreadableDropLeavesTheEntryAndSaysSo)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"pysyy"_s);
    pois(w);
    QTemporaryDir kansio;
    const QString luettava = kansio.filePath(u"a.txt"_s);
    QFile f(luettava);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pudotettu\tteksti");
    f.close();
    const auto pudota = [&](const QString &polku) {
        testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(polku)});
    };
    pudota(kansio.filePath(u"puuttuu.txt"_s));
    EXPECT_EQ(teksti(w)->toPlainText(), u"pysyy"_s);
    EXPECT_EQ(viestit.size(), 1);
    pudota(luettava);
    EXPECT_EQ(teksti(w)->toPlainText(), u"pudotettu teksti"_s);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "pudotettu teksti;");
}

// An empty file takes the drag's own text, which replaces the entry and is saved at once; with
// none (a file manager's drag names only its files) the entry and its day stay as they were.
TEST_F(PaivakirjaIkkunaTesti, AnEmptyFileDroppedTakesTheDragsTextOrChangesNothing)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    const std::string tallessa = tallennettuna(w, u"pysyy ennallaan"_s);
    QTemporaryDir kansio;
    const QString tyhja = kansio.filePath(u"tyhja.txt"_s);
    QFile f(tyhja);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Tapaus {
        const char *nimi;
        QString raahauksenTeksti;
    };
    const Tapaus ennallaan[] = {
        {"the drag carries no text", QString()},
        {"the drag's text only names the file, as a file manager's does", QUrl::fromLocalFile(tyhja).toString() + u"\r\n"_s},
        {"the drag's text is the file's path", tyhja},
    };
    for (const Tapaus &t : ennallaan) {
        SCOPED_TRACE(t.nimi);
        EXPECT_TRUE(testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(tyhja)}, t.raahauksenTeksti).dropped);
        EXPECT_EQ(teksti(w)->toPlainText(), u"pysyy ennallaan"_s);
        tikitys(w);
        EXPECT_EQ(sql("select tekstisisalto, pelkkateksti from paivakirja"), tallessa);
    }
    EXPECT_TRUE(testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(tyhja)}, u"raahattu\tteksti"_s).dropped);
    EXPECT_EQ(teksti(w)->toPlainText(), u"raahattu teksti"_s);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "raahattu teksti;");
    EXPECT_TRUE(viestit.isEmpty());
}

// A JPEG, a named pipe named as a picture or a folder is no text by its content type: the entry
// does not take the drag, and the day stays as it was. Among the files of a drop that brings a
// text file, which replaces the entry, each is told once by what it is and where.
TEST_F(PaivakirjaIkkunaTesti, AFileThatIsNoTextLeavesTheEntryAsItWasAndIsToldOnce)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    const std::string tallessa = tallennettuna(w, u"pysyy ennallaan"_s);
    QTemporaryDir kansio;
    const QString jpeg = testing_support::fileInHome(
        u"kuva.jpg"_s, QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffdb0043") + QByteArray(500, '\x07') + QByteArray::fromHex("ffd9"));
    NotAFile putki(kansio.filePath(u"putki.jpg"_s), NotAFile::Kind::Fifo);
    NotAFile alikansio(kansio.filePath(u"kansio"_s), NotAFile::Kind::Folder);
    ASSERT_TRUE(putki.made() && alikansio.made());
    const QString luettava = testing_support::fileInHome(u"a.txt"_s, "pudotettu");
    for (const QString &polku : {jpeg, kansio.filePath(u"putki.jpg"_s), kansio.filePath(u"kansio"_s)}) {
        SCOPED_TRACE(polku.toStdString());
        EXPECT_FALSE(testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(polku)}).entered);
        tikitys(w);
        EXPECT_EQ(teksti(w)->toPlainText(), u"pysyy ennallaan"_s);
        EXPECT_EQ(sql("select tekstisisalto, pelkkateksti from paivakirja"), tallessa);
        EXPECT_TRUE(viestit.isEmpty());
    }
    EXPECT_FALSE(putki.waited()) << "the drag waited on the named pipe";

    const testing_support::FileDrop pudotus = testing_support::dropFiles(
        teksti(w)->viewport(), {QUrl::fromLocalFile(jpeg), QUrl::fromLocalFile(kansio.filePath(u"putki.jpg"_s)), QUrl::fromLocalFile(luettava)});
    EXPECT_TRUE(pudotus.dropped);
    EXPECT_EQ(teksti(w)->toPlainText(), u"pudotettu"_s);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "pudotettu;");
    EXPECT_EQ(viestit, QStringList({u"Näitä tiedostoja ei voitu lukea, eivätkä ne muuttaneet merkintää:"_s}));
    EXPECT_EQ(selitykset,
        QStringList({u"”%1” ei ole tekstitiedosto.\n”%2” on nimetty putki (FIFO) eikä tavallinen tiedosto."_s.arg(
            QDir::toNativeSeparators(jpeg), QDir::toNativeSeparators(kansio.filePath(u"putki.jpg"_s)))}));
    EXPECT_FALSE(putki.waited()) << "the drop waited on the named pipe";
}

// A text file dropped on the entry replaces it as one edit, saved at once as before: Ctrl+Z
// brings the entry before the drop back, and leaving the text saves that. CR LF is one line end,
// a byte that is not UTF-8 reads as U+FFFD.
TEST_F(PaivakirjaIkkunaTesti, ATextFileDroppedIsOneEditThatUndoTakesBack)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"ennen pudotusta"_s);
    pois(w);
    const QString polku = testing_support::fileInHome(u"windows.txt"_s, "eka\r\ntoka \xe4\r\nkolmas");
    EXPECT_TRUE(testing_support::dropFiles(teksti(w)->viewport(), {QUrl::fromLocalFile(polku)}).dropped);
    EXPECT_EQ(teksti(w)->toPlainText(), u"eka\ntoka \uFFFD\nkolmas"_s);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "eka\rtoka \xEF\xBF\xBD\rkolmas;");

    teksti(w)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(teksti(w), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(teksti(w)->toPlainText(), u"ennen pudotusta"_s);
    pois(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "ennen pudotusta;");
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(PaivakirjaIkkunaTesti, PrintsTheOpenDayWithItsDateFirst)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    QStringList kappaleet;
    for (int i = 0; i < 120; ++i) {
        kappaleet << u"Rivi %1 päiväkirjassa."_s.arg(i);
    }
    teksti(w)->setPlainText(kappaleet.join(u'\n'));

    const QString pdf = QDir::home().filePath(u"paivakirja.pdf"_s);
    QList<platform::printing::Dialog> dialogit;
    platform::printing::setHandler([&](platform::printing::Dialog dialogi, QPrinter &tulostin) {
        dialogit << dialogi;
        if (dialogi == platform::printing::Dialog::PageSetup) {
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

    QPdfDocument dokumentti;
    ASSERT_EQ(dokumentti.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(dokumentti.pageCount(), 3);
    EXPECT_TRUE(dokumentti.getAllText(0).text().startsWith(u"Maanantai 1. Tammikuuta 2024"_s)) << dokumentti.getAllText(0).text().left(40).toStdString();
    // The block begins 18 + 36 points from the paper's left and top edges.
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
    EXPECT_GE(vasen, 54);
    EXPECT_LE(vasen, 58);
    EXPECT_GE(ylin, 54);
    EXPECT_LE(ylin, 62);

    // With no open day the command ends after the page setup.
    dialogit.clear();
    app.printteriAsetukset.clear();
    osa<QLineEdit>(w, u"NSSearchField1"_s)->setText(u"puuttuu"_s);
    platform::printing::setHandler([&](platform::printing::Dialog dialogi, QPrinter &) {
        dialogit << dialogi;
        return true;
    });
    w->tulosta();
    platform::printing::setHandler({});
    EXPECT_EQ(dialogit, (QList<platform::printing::Dialog> {platform::printing::Dialog::PageSetup}));
}

// A day written in the handwriting face prints in it as text that reads back from the PDF word for
// word, the letters the face joins in its glyphs included.
TEST_F(PaivakirjaIkkunaTesti, APrintedDayReadsBackAsItWasWritten)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    // Set in the face the text area shows, as a text formatted in it carries it.
    teksti(w)->setCurrentFont(teksti(w)->font());
    teksti(w)->insertPlainText(testing_support::ligatuurisanat().join(u' '));
    const QString kasiala = QFontInfo(teksti(w)->currentFont()).family();
    ASSERT_TRUE(QStringList({u"Marck Script"_s, u"Dancing Script"_s}).contains(kasiala)) << kasiala.toStdString();
    const QString pdf = QDir::home().filePath(u"sanat.pdf"_s);
    const QString luettu = testing_support::tulostettuTeksti(pdf, [w] {
        w->tulosta();
    });
    EXPECT_TRUE(testing_support::aja(u"pdffonts"_s, {pdf}).contains(QString(kasiala).remove(u' '))) << "the text is printed in the handwriting face";
    EXPECT_EQ(testing_support::puuttuvatSanatTekstissa(luettu, testing_support::ligatuurisanat()), QStringList());
}

// A printed day sets each word as its face does, its kerned pairs drawn together ("AVATAR", "To")
// and the letters the face would join one by one, and reads it back as written.
TEST_F(PaivakirjaIkkunaTesti, APrintedDayKeepsTheKerningOfItsFace)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    teksti(w)->setCurrentFont(teksti(w)->font());
    const QStringList sanat {u"AVATAR"_s, u"Tomato"_s, u"VA"_s, u"To"_s, u"Yo."_s, u"Wolfgang"_s, u"office"_s, u"fluffy"_s, u"aamulla"_s};
    teksti(w)->insertPlainText(sanat.join(u' '));
    const QString pdf = QDir::home().filePath(u"sanat.pdf"_s);
    testing_support::tulostettuTeksti(pdf, [w] {
        w->tulosta();
    });
    QList<testing_support::Sana> painetut = testing_support::sanat(pdf);
    // After the date's four words.
    ASSERT_EQ(painetut.size(), 4 + sanat.size());
    painetut.remove(0, 4);
    const QFont fontti = teksti(w)->currentFont();
    for (qsizetype i = 0; i < sanat.size(); ++i) {
        EXPECT_EQ(painetut.at(i).teksti, sanat.at(i));
        // The text's pixels are the page's points; Qt places a glyph to 1/64 of a pixel.
        EXPECT_NEAR(painetut.at(i).xMax - painetut.at(i).xMin, testing_support::ladottuLeveys(fontti, sanat.at(i)), sanat.at(i).size() / 64.0)
            << sanat.at(i).toStdString();
    }
}

// A printed day's unstyled text is set in the small system font, as the print store shows it,
// and a styled run in its own size.
TEST_F(PaivakirjaIkkunaTesti, PrintsUnstyledTextInTheSmallSystemFont)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    QTextCursor kursori(teksti(w)->document());
    kursori.insertText(u"pieni sana "_s, QTextCharFormat());
    QTextCharFormat iso;
    QFont koko;
    koko.setPixelSize(2 * platform::painting::smallSystemFont().pixelSize());
    iso.setFont(koko, QTextCharFormat::FontPropertiesSpecifiedOnly);
    kursori.insertText(u"Iso"_s, iso);
    const QString pdf = QDir::home().filePath(u"fontit.pdf"_s);
    testing_support::tulostettuTeksti(pdf, [w] {
        w->tulosta();
    });
    QList<testing_support::Sana> painetut = testing_support::sanat(pdf);
    // After the date's four words.
    ASSERT_EQ(painetut.size(), 4 + 3);
    const auto korkeus = [&](qsizetype i) {
        return painetut.at(i).yMax - painetut.at(i).yMin;
    };
    EXPECT_EQ(painetut.at(4).teksti, u"pieni"_s);
    EXPECT_EQ(painetut.at(6).teksti, u"Iso"_s);
    // The same face at twice the size: the unstyled words stand half as high as the styled one.
    EXPECT_NEAR(korkeus(6) / korkeus(4), 2.0, 0.02);
    EXPECT_NEAR(korkeus(5), korkeus(4), 0.01);
}

// A year of days printed in one job: each from a page of its own under its date, in the order
// given, a day's lowest row where another program left two, the open day as its entry shows it,
// and no row made for anything printed.
TEST_F(PaivakirjaIkkunaTesti, PrintsAYearOfDaysEachOnItsOwnPageInOrder)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    QList<platform::Date> paivat;
    {
        SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction siirto(toinen);
        SQLite::Statement lisays(toinen, "insert into paivakirja(tekstisisalto,pelkkateksti,pkpaiva,sqlpaiva) values (?,?,?,?)");
        platform::Date paiva(2023, 1, 1, 10);
        const auto lisaa = [&](const QString &sisalto) {
            QTextDocument dokumentti;
            dokumentti.setPlainText(sisalto);
            lisays.bind(1, muistiomuodot::tallennettavaTeksti(dokumentti).toStdString());
            lisays.bind(2, muistiomuodot::tallennettavaPelkkaTeksti(dokumentti).toStdString());
            lisays.bind(3, paiva.sqlDateTime().toStdString());
            lisays.bind(4, paiva.sqlDate().toStdString());
            lisays.exec();
            lisays.reset();
        };
        for (int i = 0; i < 365; ++i, paiva.addDays(1)) {
            paivat << paiva;
            lisaa(u"Merkintä %1 vuodelta"_s.arg(i));
        }
        paiva = paivat.at(150);
        lisaa(u"Toisen ohjelman kopio"_s);
        siirto.commit();
    }
    PaivakirjaIkkuna *w = avaa();
    ASSERT_TRUE(w->AvaaTietue(paivat.at(59)));
    teksti(w)->setPlainText(u"Kirjoitettu tallentamatta"_s);
    const std::string riveja = sql("select count(*) from paivakirja");

    const QString pdf = QDir::home().filePath(u"vuosi.pdf"_s);
    testing_support::tulostettuTeksti(pdf, [&] {
        w->tulosta(paivat);
    });
    EXPECT_EQ(sql("select count(*) from paivakirja"), riveja);
    QPdfDocument dokumentti;
    ASSERT_EQ(dokumentti.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(dokumentti.pageCount(), 365);
    for (int i = 0; i < 365; ++i) {
        SCOPED_TRACE(paivat.at(i).sqlDate().toStdString());
        const QString sivu = dokumentti.getAllText(i).text().simplified();
        const QString teksti = i == 59 ? u"Kirjoitettu tallentamatta"_s : u"Merkintä %1 vuodelta"_s.arg(i);
        EXPECT_EQ(sivu, paivakirjasaannot::pitkaPaiva(paivat.at(i).toQDate()) + u' ' + teksti);
    }
    EXPECT_TRUE(viestit.isEmpty());
}

// A printed day of emoji leaves the day's text on screen as it stood, and a second print sets it
// as the first did: where a page ending with emoji narrowed every emoji of the program, the
// letters after them moved left and the next print's pictures covered them.
TEST_F(PaivakirjaIkkunaTesti, APrintOfEmojiLeavesTheScreenAndTheNextPrintAsTheyWere)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    teksti(w)->setPlainText(testing_support::emojiteksti);
    const auto kissanPaikka = [w] {
        QTextCursor kursori(teksti(w)->document());
        kursori.setPosition(int(testing_support::emojiteksti.indexOf(u"kissa"_s)));
        return teksti(w)->cursorRect(kursori).left();
    };
    const int ennen = kissanPaikka();
    const QString pdf = QDir::home().filePath(u"emoji.pdf"_s);
    for (int kerta = 0; kerta < 2; ++kerta) {
        SCOPED_TRACE(kerta);
        testing_support::tulostettuTeksti(pdf, [w] {
            w->tulosta();
        });
        EXPECT_EQ(testing_support::emojitekstinViat(pdf), QStringList());
        // The text area lays the day out anew as a new font would.
        teksti(w)->setPlainText(testing_support::emojiteksti);
        EXPECT_EQ(kissanPaikka(), ennen);
    }
}

// The emoji of a printed day stand on the page in their colours, each sequence one picture where
// the screen shows it, and the words around them read back as written; a day of thousands of
// sequences without a space prints none of them as U+FFFD where Qt would cut the text.
TEST_F(PaivakirjaIkkunaTesti, APrintedDayShowsItsEmojiAsTheScreenDoes)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    teksti(w)->setPlainText(testing_support::emojiteksti);
    const QString pdf = QDir::home().filePath(u"emoji.pdf"_s);
    testing_support::tulostettuTeksti(pdf, [w] {
        w->tulosta();
    });
    EXPECT_EQ(testing_support::emojitekstinViat(pdf), QStringList());

    teksti(w)->setPlainText(testing_support::perheidenRivi());
    const QString luettu = testing_support::tulostettuTeksti(pdf, [w] {
        w->tulosta();
    });
    EXPECT_FALSE(luettu.contains(QChar::ReplacementCharacter)) << luettu.toStdString();
    EXPECT_GT(testing_support::sivuja(pdf), 1);
}

// A printed day holds each of its words and each emoji picture once, on the page that shows it
// within the page's block: each page drawn as a window of the whole day put the line before the
// window and the one after it into the PDF's text too, in the margins, where a search and a copy
// read them twice, and drew their pictures again.
TEST_F(PaivakirjaIkkunaTesti, APrintedDayHoldsEachWordAndPictureOnceOnThePageThatShowsIt)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    // One paragraph over pages with a sequence every hundred words, then short paragraphs that
    // the pages move down whole.
    QStringList sanat;
    int sarjoja = 0;
    for (int i = 0; i < 2500; ++i) {
        sanat << u"sana%1"_s.arg(i);
        if (i % 100 == 99 && !platform::painting::emojiFamily().isEmpty()) {
            sanat << u"\U0001F44B\U0001F3FD"_s;
            ++sarjoja;
        }
    }
    QStringList kappaleet {sanat.join(u' ')};
    for (int i = 0; i < 80; ++i) {
        kappaleet << u"rivi%1 päiväkirjassa"_s.arg(i);
    }
    teksti(w)->setPlainText(kappaleet.join(u'\n'));

    const QString pdf = QDir::home().filePath(u"sivut.pdf"_s);
    platform::printing::setHandler([&](platform::printing::Dialog dialogi, QPrinter &tulostin) {
        if (dialogi == platform::printing::Dialog::PageSetup) {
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

    const int sivuja = testing_support::sivuja(pdf);
    ASSERT_GT(sivuja, 2);
    QHash<QString, int> kertoja;
    for (int sivu = 1; sivu <= sivuja; ++sivu) {
        SCOPED_TRACE(sivu);
        for (const testing_support::Sana &sana : testing_support::sanat(pdf, sivu)) {
            ++kertoja[sana.teksti];
            // The block: 18 + 36 points in from the paper's edges.
            EXPECT_GE(sana.yMin, 54 - 0.5) << sana.teksti.toStdString();
            EXPECT_LE(sana.yMax, 792 - 54 + 0.5) << sana.teksti.toStdString();
        }
    }
    for (int i = 0; i < 2500; ++i) {
        EXPECT_EQ(kertoja.value(u"sana%1"_s.arg(i)), 1) << i;
    }
    for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(kertoja.value(u"rivi%1"_s.arg(i)), 1) << i;
    }
    EXPECT_EQ(testing_support::kuviaSivuilla(pdf), sarjoja);
}

// A day written in a face without outlines, of bitmaps alone, prints where the screen shows it in
// a scalable face of its size and reads back word for word, and the screen shows it in its own
// face after the print as before: printed in it the words were blank and read back a letter at a
// time.
TEST_F(PaivakirjaIkkunaTesti, ADayInAFaceWithoutOutlinesPrintsVisiblyAndReadsBackWhole)
{
    const QString bitmaps = testing_support::bitmapFamily();
    if (bitmaps.isEmpty()) {
        GTEST_SKIP() << "no face without outlines (fonts-terminus-otb)";
    }
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    QTextCharFormat kasvot;
    kasvot.setFontFamilies({bitmaps});
    kasvot.setProperty(QTextFormat::FontPixelSize, 14);
    const QStringList sanat {u"Toimiston"_s, u"fiilis"_s, u"kahvihuoneella"_s, u"AVATAR"_s, u"järvellä"_s};
    kirjoita(w, sanat.join(u' '));
    // The day's text chosen and set in the face, as the font panel sets it.
    QTextCursor valinta(teksti(w)->document());
    valinta.select(QTextCursor::Document);
    valinta.mergeCharFormat(kasvot);
    valinta.setPosition(1);
    ASSERT_EQ(QFontInfo(valinta.charFormat().font()).family(), bitmaps);
    const auto paikka = [w] {
        QTextCursor kursori(teksti(w)->document());
        kursori.movePosition(QTextCursor::End);
        return teksti(w)->cursorRect(kursori).left();
    };
    const int ennen = paikka();

    const QString pdf = QDir::home().filePath(u"bitteina.pdf"_s);
    testing_support::tulostettuTeksti(pdf, [w] {
        w->tulosta();
    });
    QList<testing_support::Sana> painetut = testing_support::sanat(pdf);
    // After the date's four words.
    ASSERT_EQ(painetut.size(), 4 + sanat.size());
    painetut.remove(0, 4);
    constexpr int tarkkuus = 144;
    const QImage sivu = testing_support::sivunKuva(pdf, 1, tarkkuus);
    ASSERT_FALSE(sivu.isNull());
    for (qsizetype i = 0; i < sanat.size(); ++i) {
        EXPECT_EQ(painetut.at(i).teksti, sanat.at(i));
        EXPECT_GT(testing_support::musteenPisteita(sivu, tarkkuus, painetut.at(i)), 4 * sanat.at(i).size()) << sanat.at(i).toStdString() << " in ink";
    }
    // The text area lays the day out anew as a new font would.
    teksti(w)->document()->markContentsDirty(0, teksti(w)->document()->characterCount());
    EXPECT_EQ(paikka(), ennen);
}

// A stored page setup is the page printed, whatever page the print dialog put on the printer.
TEST_F(PaivakirjaIkkunaTesti, PrintsOnTheStoredPageSetupsPage)
{
    TestClock kello(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    teksti(w)->setPlainText(u"Pieni sivu."_s);
    struct Rivi {
        const char *nimi;
        QPageLayout asettelu;
        QSizeF pisteina;
    };
    const Rivi rivit[] = {
        {"custom 136 × 136 pt", QPageLayout(QPageSize(QSizeF(136, 136), QPageSize::Point), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point), {136, 136}},
        {"A5 landscape", QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter), {595, 420}},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        app.printteriAsetukset = platform::printing::layoutToText(r.asettelu);
        const QString pdf = QDir::home().filePath(u"sivu.pdf"_s);
        QFile::remove(pdf);
        platform::printing::setHandler([&](platform::printing::Dialog dialogi, QPrinter &tulostin) {
            EXPECT_EQ(dialogi, platform::printing::Dialog::Print);
            tulostin.setOutputFormat(QPrinter::PdfFormat);
            tulostin.setOutputFileName(pdf);
            // Qt's dialog sets a page of its own list.
            tulostin.setPageSize(QPageSize(QPageSize::Letter));
            tulostin.setPageOrientation(QPageLayout::Portrait);
            return true;
        });
        w->tulosta();
        platform::printing::setHandler({});
        QPdfDocument dokumentti;
        ASSERT_EQ(dokumentti.load(pdf), QPdfDocument::Error::None);
        EXPECT_NEAR(dokumentti.pagePointSize(0).width(), r.pisteina.width(), 1);
        EXPECT_NEAR(dokumentti.pagePointSize(0).height(), r.pisteina.height(), 1);
    }
}

TEST_F(PaivakirjaIkkunaTesti, FindAndReplaceInTheShownDay)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    struct Rivi {
        const char *nimi;
        QString teksti;
        std::function<void(PaivakirjaIkkuna *)> toimi;
        QString tulos;
        QString valittu;
    };
    const Rivi rivit[] = {
        {"find ignores letter case",
            u"Oma Koti"_s,
            [](PaivakirjaIkkuna *w) {
                w->Find(u"koti"_s, QString(), false, false);
            },
            u"Oma Koti"_s,
            u"Koti"_s},
        {"find next from the selection's end",
            u"kissa ja kissa"_s,
            [](PaivakirjaIkkuna *w) {
                w->Find(u"kissa"_s, QString(), false, false);
                w->FindNext(u"kissa"_s, QString(), false, teksti(w)->textCursor().selectionEnd(), false);
            },
            u"kissa ja kissa"_s,
            u"kissa"_s},
        {"find next over all days changes nothing shown",
            u"kissa ja kissa"_s,
            [](PaivakirjaIkkuna *w) {
                w->Find(u"kissa"_s, QString(), false, false);
                w->FindNext(u"kissa"_s, QString(), true, teksti(w)->textCursor().selectionEnd(), false);
            },
            u"kissa ja kissa"_s,
            u"kissa"_s},
        {"replace all that holds its own text ends",
            u"cat and cat"_s,
            [](PaivakirjaIkkuna *w) {
                w->Find_korvaaKaikki(u"cat"_s, u"cats"_s, false, true);
            },
            u"cats and cats"_s,
            QString()},
        {"replace all leaves no hit that a replacement forms",
            u"aabb"_s,
            [](PaivakirjaIkkuna *w) {
                w->Find_korvaaKaikki(u"ab"_s, u"a"_s, false, true);
            },
            u"aa"_s,
            QString()},
        {"replace and find next",
            u"a b a"_s,
            [](PaivakirjaIkkuna *w) {
                w->Find(u"a"_s, u"x"_s, false, false);
                w->Find_korvaajaEtsiUusi(u"a"_s, u"x"_s, false, true);
            },
            u"x b a"_s,
            u"a"_s},
    };
    PaivakirjaIkkuna *w = avaa();
    for (const Rivi &r : rivit) {
        teksti(w)->setPlainText(r.teksti);
        r.toimi(w);
        EXPECT_EQ(teksti(w)->toPlainText(), r.tulos) << r.nimi;
        EXPECT_EQ(teksti(w)->textCursor().selectedText(), r.valittu) << r.nimi;
    }
    EXPECT_EQ(teksti(w)->textCursor().selectionStart(), 4);
    EXPECT_EQ(app.etsiTata, u"a"_s);
}

// Replace and find next looks for the next hit from the character before the replacement on,
// never wrapping to the start.
TEST_F(PaivakirjaIkkunaTesti, ReplaceAndFindNextGoesOnFromTheCharacterBeforeTheReplacement)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    struct Rivi {
        const char *nimi;
        const char *teksti;
        int alku;
        int pituus;
        const char *haettava;
        const char *korvaava;
        const char *tulos;
        int valintaAlku;
        int valintaPituus;
    };
    const Rivi rivit[] = {
        {"the next hit", "one cat, two cats", 4, 3, "cat", "dog", "one dog, two cats", 13, 3},
        {"a hit in the replacement", "a cat", 2, 3, "cat", "cats", "a cats", 2, 3},
        {"from the first character", "cat and dog", 0, 3, "cat", "dog", "dog and dog", 11, 0},
        {"no wrapping", "cat cat", 4, 3, "cat", "dog", "cat dog", 7, 0},
        {"a hit from the character before", "xb", 1, 1, "xa", "a", "xa", 0, 2},
    };
    PaivakirjaIkkuna *w = avaa();
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        teksti(w)->setPlainText(QString::fromUtf8(r.teksti));
        QTextCursor kursori(teksti(w)->document());
        kursori.setPosition(r.alku);
        kursori.setPosition(r.alku + r.pituus, QTextCursor::KeepAnchor);
        teksti(w)->setTextCursor(kursori);
        w->Find_korvaajaEtsiUusi(QString::fromUtf8(r.haettava), QString::fromUtf8(r.korvaava), false, true);
        EXPECT_EQ(teksti(w)->toPlainText(), QString::fromUtf8(r.tulos));
        EXPECT_EQ(teksti(w)->textCursor().selectionStart(), r.valintaAlku);
        EXPECT_EQ(teksti(w)->textCursor().selectionEnd() - teksti(w)->textCursor().selectionStart(), r.valintaPituus);
    }
}

// A hit found in the shown day brings its line to the top of the text area.
TEST_F(PaivakirjaIkkunaTesti, AFoundHitsLineComesToTheTop)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    QStringList rivit;
    for (int i = 0; i < 80; ++i) {
        rivit << u"rivi %1"_s.arg(i);
    }
    rivit[40] = u"kissa"_s;
    teksti(w)->setPlainText(rivit.join(u'\n'));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->Find(u"kissa"_s, QString(), false, false));
    QCoreApplication::processEvents();
    const QRect paikka = teksti(w)->cursorRect();
    EXPECT_LT(paikka.top(), QFontMetrics(teksti(w)->font()).height());
    EXPECT_GE(paikka.top(), 0);
}

TEST_F(PaivakirjaIkkunaTesti, AFailedSaveKeepsTheTextAndSaysSo)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    SQLite::Database(tiedosto.toStdString(), SQLite::OPEN_READWRITE).exec("alter table paivakirja rename to poissa");
    kirjoita(w, u"tärkeä teksti"_s);
    pois(w);
    EXPECT_EQ(viestit.size(), 1);
    EXPECT_EQ(teksti(w)->toPlainText(), u"tärkeä teksti"_s);

    // Once the table is back, the next tick stores what the failed save could not.
    SQLite::Database(tiedosto.toStdString(), SQLite::OPEN_READWRITE).exec("alter table poissa rename to paivakirja");
    tikitys(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "tärkeä teksti;");
}

TEST_F(PaivakirjaIkkunaTesti, GridMarksTheChosenDayOnItsPicture)
{
    TestClock kello(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    paina(w, u"PushButtonNykyiseenPaivaan"_s);
    auto *ruudukko = osa<PaivanhakuKalenteriCanvas>(w, u"Kuukausikalenteri"_s);
    const QImage kuva = ruudukko->grab().toImage();
    kuva.save(QDir::home().filePath(u"paivanhaku.png"_s));
    EXPECT_EQ(kuva.size(), QSize(187, 187));
    // Wednesday 10 April 2024: column 3 of the second week row, on a grey ground; a neighbouring
    // day is unmarked.
    const auto merkitty = [&](int sarake, int rivi) {
        return kuva.pixelColor(int(sarake * 185 / 8.0) + 2, int(rivi * 185 / 8.0) + 2) == QColor(170, 170, 170);
    };
    EXPECT_TRUE(merkitty(3, 3));
    EXPECT_FALSE(merkitty(4, 3));
}

TEST_F(PaivakirjaIkkunaTesti, MenuBarShowsTheDiarysItems)
{
    MenuBar12 &valikot = MenuBar12::shared();
    // Another window left these the other way round.
    valikot.setVisible({u"ArkistoUusi"_s, u"MuokkausPysaytaKellot"_s, u"SiirryEdellinenvuosi"_s, u"MuotoNaytaruudukko"_s, u"TyokalutMenu"_s}, true);
    valikot.setVisible({u"EditFind"_s, u"FontsBold"_s, u"EditTyhjennaKentat"_s, u"FormatMenu"_s}, false);
    TestClock kello(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    QGuiApplication::clipboard()->setText(u"leike"_s);
    teksti(w)->setPlainText(u"yksi kaksi"_s);
    pois(w);
    valikot.enableMenuItems(w);

    struct Rivi {
        const char *nimi;
        QString kohta;
        bool nakyva;
    };
    const Rivi rivit[] = {
        {"a calendar file item", u"ArkistoUusi"_s, false},
        {"a clock item", u"MuokkausPysaytaKellot"_s, false},
        {"a year step", u"SiirryEdellinenvuosi"_s, false},
        {"a calendar format item", u"MuotoNaytaruudukko"_s, false},
        {"the tools menu", u"TyokalutMenu"_s, false},
        {"the find submenu", u"EditFind"_s, true},
        {"a text style", u"FontsBold"_s, true},
        {"clearing the fields", u"EditTyhjennaKentat"_s, true},
        {"the format menu", u"FormatMenu"_s, true},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        ASSERT_TRUE(valikot.item(r.kohta));
        EXPECT_EQ(valikot.item(r.kohta)->isVisible(), r.nakyva);
    }
    EXPECT_EQ(valikot.item(u"SisaltoKokonaytto"_s)->text(), u"Siirry koko näytön tilaan"_s);

    // Copy Unstyled wants a selection, Paste Unstyled the text area's focus.
    EXPECT_FALSE(valikot.item(u"KopioiIlmanTyylia"_s)->isEnabled());
    EXPECT_FALSE(valikot.item(u"SijoitaIlmanTyylia"_s)->isEnabled());
    kirjoita(w, {});
    teksti(w)->selectAll();
    valikot.enableMenuItems(w);
    EXPECT_TRUE(valikot.item(u"KopioiIlmanTyylia"_s)->isEnabled());
    EXPECT_TRUE(valikot.item(u"SijoitaIlmanTyylia"_s)->isEnabled());

    // The invisible characters' item says what choosing it does.
    EXPECT_EQ(valikot.item(u"MenuFormatNaytaNakymattomatMerkit"_s)->text(), u"Näytä näkymättömät merkit"_s);
    valikot.dispatch(u"MenuFormatNaytaNakymattomatMerkit"_s, 0, w);
    valikot.enableMenuItems(w);
    EXPECT_EQ(valikot.item(u"MenuFormatNaytaNakymattomatMerkit"_s)->text(), u"Kätke näkymättömät merkit"_s);

    // The full-screen item takes the diary in and out, its caption saying which.
    ASSERT_TRUE(valikot.dispatch(u"SisaltoKokonaytto"_s, 0, w));
    EXPECT_TRUE(w->isFullScreen());
    valikot.enableMenuItems(w);
    EXPECT_EQ(valikot.item(u"SisaltoKokonaytto"_s)->text(), u"Poistu koko näytön tilasta"_s);
    ASSERT_TRUE(valikot.dispatch(u"SisaltoKokonaytto"_s, 0, w));
    EXPECT_FALSE(w->isFullScreen());
}

// The view switch takes the keyboard focus from every control, its own segments too: the entry
// left is stored, and no control takes what is typed next, also once the window is active again.
TEST_F(PaivakirjaIkkunaTesti, TheViewSwitchLeavesNoControlWithTheFocus)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    for (const char *segmentti : {"SegmentedControl1_1", "SegmentedControl1_0"}) {
        SCOPED_TRACE(segmentti);
        kirjoita(w, u"x"_s);
        QTest::mouseClick(osa<QAbstractButton>(w, QString::fromLatin1(segmentti)), Qt::LeftButton);
        EXPECT_FALSE(ohjaimellaFokus(w)) << QApplication::focusWidget()->objectName().toStdString();
        ASSERT_TRUE(testing_support::activateAgain(w));
        EXPECT_FALSE(ohjaimellaFokus(w)) << QApplication::focusWidget()->objectName().toStdString();
    }
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "xx;");
}

// The diary opens with no control holding the keyboard focus, also once another window has been
// in front: nothing typed before the user chooses a control goes anywhere.
TEST_F(PaivakirjaIkkunaTesti, NoControlHasTheFocusWhenTheWindowOpens)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    EXPECT_FALSE(ohjaimellaFokus(w)) << QApplication::focusWidget()->objectName().toStdString();
    ASSERT_TRUE(testing_support::activateAgain(w));
    EXPECT_FALSE(ohjaimellaFokus(w)) << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), u"x"_s);
    EXPECT_EQ(teksti(w)->toPlainText(), QString());
}

TEST_F(PaivakirjaIkkunaTesti, ActivationRestoresTheStoredPage)
{
    struct Rivi {
        const char *nimi;
        qint64 arvo;
        bool tiedostolla;
        int sivu;
    };
    const Rivi rivit[] = {
        {"the list with a file", 1, true, 1},
        {"the list without a file", 1, false, 0},
        {"an unknown page", 2, true, 0},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        app.PaivakirjanPagePanelArvo = r.arvo;
        auto *w = new PaivakirjaIkkuna(app);
        ikkunat << w;
        if (r.tiedostolla) {
            w->asetaTiedosto(tiedosto);
        }
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(osa<QStackedWidget>(w, u"PagePanel1"_s)->currentIndex(), r.sivu);
        EXPECT_EQ(osa<QAbstractButton>(w, u"SegmentedControl1_1"_s)->isChecked(), r.sivu == 1);
        delete w;
    }
}

// The day buttons stand centred over the text area: its centre less half a button, cut toward
// zero, and 50 points either side.
TEST_F(PaivakirjaIkkunaTesti, TheDayButtonsStayCentredOverTheText)
{
    PaivakirjaIkkuna *w = avaa();
    struct Rivi {
        int leveys;
        int tanaan;
    };
    const Rivi rivit[] = {{449, 435}, {450, 436}, {451, 436}};
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.leveys);
        w->resizeContent(QSize(691 + r.leveys - 449, 599));
        QCoreApplication::processEvents();
        ASSERT_EQ(teksti(w)->width(), r.leveys);
        EXPECT_EQ(osa<QWidget>(w, u"PushButtonNykyiseenPaivaan"_s)->x(), r.tanaan);
        EXPECT_EQ(osa<QWidget>(w, u"PushButtonEdelliseenPaivaan"_s)->x(), r.tanaan - 50);
        EXPECT_EQ(osa<QWidget>(w, u"PushButtonSeuraavaanPaivaan"_s)->x(), r.tanaan + 50);
    }
}

TEST_F(PaivakirjaIkkunaTesti, HeadingFollowsTheAppearance)
{
    PaivakirjaIkkuna *w = avaa();
    auto *otsikko = osa<QLineEdit>(w, u"kentta_0"_s);
    const QPalette tallessa = QGuiApplication::palette();
    struct Rivi {
        const char *nimi;
        QColor ikkuna;
        QColor teksti;
        QColor tausta;
    };
    const Rivi rivit[] = {
        {"dark", QColor(0x2A, 0x2E, 0x32), QColor(255, 255, 255), QColor(46, 45, 45)},
        {"light", QColor(0xEF, 0xF0, 0xF1), QColor(0, 0, 0), QColor(255, 255, 255)},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        QPalette paletti = tallessa;
        paletti.setColor(QPalette::Window, r.ikkuna);
        QGuiApplication::setPalette(paletti);
        // A diary opened in this appearance has its colours before any switch.
        auto *avattu = osa<QLineEdit>(avaa(), u"kentta_0"_s);
        EXPECT_EQ(avattu->palette().color(QPalette::Text), r.teksti);
        EXPECT_EQ(avattu->palette().color(QPalette::Base), r.tausta);
        Q_EMIT app.ulkoasuMuuttui();
        EXPECT_EQ(otsikko->palette().color(QPalette::Text), r.teksti);
        EXPECT_EQ(otsikko->palette().color(QPalette::Base), r.tausta);
    }
    QGuiApplication::setPalette(tallessa);
}

TEST_F(PaivakirjaIkkunaTesti, EveryActivationTakesTheStoredSize)
{
    PaivakirjaIkkuna *w = avaa();
    // Another window of the file stored its size meanwhile.
    ASSERT_TRUE(Paivakirjatietokanta(tiedosto).tallennaIkkunanKoko(QSize(600, 550)));
    QWidget muu;
    muu.show();
    muu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&muu));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->size(), QSize(600, 550));
}

TEST_F(PaivakirjaIkkunaTesti, TextCommandsOfTheMenusActOnTheEntry)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    kirjoita(w, u"vuosi \uF732\uF730\uF732\uF734"_s);
    teksti(w)->selectAll();
    MenuBar12 &valikot = MenuBar12::shared();
    ASSERT_TRUE(valikot.dispatch(u"MenuEditTransformations_muunna_versaalinumeroksi"_s, 0, w));
    EXPECT_EQ(teksti(w)->toPlainText(), u"vuosi 2024"_s);
    teksti(w)->selectAll();
    ASSERT_TRUE(valikot.dispatch(u"FontsBold"_s, 0, w));
    ASSERT_TRUE(valikot.dispatch(u"TransformationsMakeUpperCase"_s, 0, w));
    EXPECT_EQ(teksti(w)->toPlainText(), u"VUOSI 2024"_s);
    QTextCursor kursori(teksti(w)->document());
    kursori.setPosition(1);
    EXPECT_EQ(kursori.charFormat().fontWeight(), QFont::Bold);

    auto *merkit = w->findChild<platform::InvisibleCharacters *>();
    ASSERT_TRUE(merkit);
    EXPECT_FALSE(merkit->isShown());
    valikot.dispatch(u"MenuFormatNaytaNakymattomatMerkit"_s, 0, w);
    EXPECT_TRUE(merkit->isShown());
    valikot.dispatch(u"MenuFormatNaytaNakymattomatMerkit"_s, 0, w);
    EXPECT_FALSE(merkit->isShown());

    // The commands' edits are the entry's: they are stored.
    pois(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "VUOSI 2024;");
}

// A day that cannot be read (the file damaged, or another program holding its lock as the window
// opens) is told once and takes no typing, so that nothing typed is lost or written over the day.
TEST_F(PaivakirjaIkkunaTesti, ADayThatCannotBeReadTakesNoTypingAndIsToldOnce)
{
    struct Tapaus {
        const char *nimi;
        std::function<std::shared_ptr<void>(const QString &)> vika;
        QString syy;
        bool vapautuu;
    };
    const Tapaus tapaukset[] = {
        {"damaged",
            [](const QString &polku) {
                EXPECT_TRUE(testing_support::damageDatabase(polku));
                return std::shared_ptr<void>();
            },
            u"Tiedosto on vioittunut, tai se ei ole tietokanta. Ohjelma ei kirjoita siihen mitään."_s,
            false},
        {"locked by another program",
            [](const QString &polku) {
                return std::static_pointer_cast<void>(std::make_shared<testing_support::DatabaseLock>(polku));
            },
            u"Toinen ohjelma on lukinnut tiedoston."_s,
            true},
        {"damaged on a page that the day does not read",
            [](const QString &polku) {
                EXPECT_TRUE(testing_support::damageDatabasePage(polku, testing_support::tableRootPage(polku, "versionumero")));
                return std::shared_ptr<void>();
            },
            u"Tiedosto on vioittunut, tai se ei ole tietokanta. Ohjelma ei kirjoita siihen mitään."_s,
            false},
        {"another program's change cut short beside it",
            [](const QString &polku) {
                EXPECT_TRUE(testing_support::leaveHotJournal(polku));
                return std::shared_ptr<void>();
            },
            u"Tiedoston vieressä, tiedostossa %1, on toisen ohjelman kesken jäänyt muutos. Ohjelma lukee tiedostoa vasta, kun muutos on peruttu: avaa "
            u"tiedosto siinä ohjelmassa, joka sitä muutti, niin se peruu muutoksen. Älä siirrä tai poista tiedostoa %1, sillä tiedosto voi jäädä "
            u"ilman sitä vioittuneeksi."_s.arg(QDir::toNativeSeparators(tiedosto + u"-journal"_s)),
            false},
    };
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_NO_FATAL_FAILURE(uusiTapaus());
        std::shared_ptr<void> vika = t.vika(tiedosto);
        const QByteArray ennen = tavut();
        PaivakirjaIkkuna *w = avaaYrittaen();
        kirjoita(w, u"katoaisi"_s);
        pois(w);
        tikitys(w);
        ASSERT_TRUE(testing_support::waitFor([this] {
            return !viestit.isEmpty();
        }));

        ASSERT_EQ(viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
        EXPECT_EQ(selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(tiedosto) + u"\nSyy: "_s + t.syy);
        EXPECT_TRUE(teksti(w)->isReadOnly());
        EXPECT_TRUE(teksti(w)->toPlainText().isEmpty());
        EXPECT_TRUE(teksti(w)->placeholderText().contains(QDir::toNativeSeparators(tiedosto)));
        EXPECT_TRUE(teksti(w)->placeholderText().startsWith(u"Päiväkirjaa ei voitu lukea"_s));
        EXPECT_EQ(osa<QLineEdit>(w, u"kentta_0"_s)->text(), u"Tiistai 5. Maaliskuuta 2024"_s);
        EXPECT_EQ(tavut(), ennen);

        // Once the lock is gone, the day opens and takes what is typed.
        vika.reset();
        if (t.vapautuu) {
            ASSERT_TRUE(odotaAvausta(w));
            EXPECT_FALSE(teksti(w)->isReadOnly());
            EXPECT_TRUE(teksti(w)->placeholderText().isEmpty());
            kirjoita(w, u"tallessa"_s);
            pois(w);
            EXPECT_EQ(sql("select sqlpaiva, pelkkateksti from paivakirja"), "2024-03-05|tallessa;");
            EXPECT_EQ(viestit.size(), 1);
        }
        delete w;
    }
}

// A full disk: the autosave's failure is told once, the text stays in the window, the day stays
// open, closing asks first, and the text is stored as soon as there is room.
TEST_F(PaivakirjaIkkunaTesti, AFullDiskKeepsTheTextUntilItCanBeStored)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    const int sivuja = std::stoi(sql("PRAGMA page_count"));
    auto taysi = std::make_unique<testing_support::FullDisk>(sivuja);
    const QString pitka = u"Pitkä päivä. "_s.repeated(500);
    kirjoita(w, pitka.first(13));
    teksti(w)->insertPlainText(pitka.sliced(13));
    for (int kerta = 0; kerta < 3; ++kerta) {
        tikitys(w);
    }
    pois(w);
    ASSERT_EQ(viestit, QStringList {u"Muutosta ei voitu tallentaa."_s});
    EXPECT_EQ(selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(tiedosto) + u"\nSyy: Levy on täynnä."_s);
    EXPECT_EQ(teksti(w)->toPlainText(), pitka);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "NULL;");

    // The day stays open, told once however often the user tries to leave it.
    paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    ASSERT_EQ(viestit.size(), 2);
    EXPECT_EQ(viestit.last(), u"Merkintää ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto) + u", joten päivä pysyy auki."_s);
    EXPECT_EQ(osa<QLineEdit>(w, u"kentta_0"_s)->text(), u"Tiistai 5. Maaliskuuta 2024"_s);
    EXPECT_EQ(teksti(w)->toPlainText(), pitka);

    // Closing asks; keeping the window keeps the text.
    EXPECT_FALSE(w->close());
    ASSERT_EQ(viestit.size(), 3);
    EXPECT_EQ(viestit.last(), u"Tekstiä ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto) + u"."_s);
    EXPECT_TRUE(w->isVisible());

    taysi.reset();
    tikitys(w);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), pitka.toStdString() + ";");
    EXPECT_EQ(viestit.size(), 3);
    paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    EXPECT_EQ(w->avattuPaiva(), u"2024-03-06"_s);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(viestit.size(), 3);
}

// Another program puts something in the diary's place and the program's own file back later: a
// damaged file renamed over it (and then renamed back, or the good bytes written over it with its
// size and time kept, as cp -p writes), or a named pipe made where the file was moved aside (which
// no open waits for). It is told once, the text stays in the window and the day stays open, and as
// soon as the program's file is back the autosave stores what was typed meanwhile, the day can be
// left and the window closes without asking.
TEST_F(PaivakirjaIkkunaTesti, AfterADamagedFileOrANamedPipeInItsPlaceTheDiarySavesAgainOnceItsFileIsBack)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    for (const auto laji : testing_support::InPlace::kinds) {
        testing_support::InPlace muu(tiedosto, laji);
        SCOPED_TRACE(muu.name());
        ASSERT_NO_FATAL_FAILURE(uusiTapaus());
        PaivakirjaIkkuna *w = avaa();
        kirjoita(w, u"Aamulla satoi."_s);
        pois(w);
        ASSERT_EQ(sql("select pelkkateksti from paivakirja"), "Aamulla satoi.;");
        ASSERT_TRUE(muu.put());

        kirjoita(w, u" Illalla paistoi."_s);
        for (int kerta = 0; kerta < 3; ++kerta) {
            tikitys(w);
        }
        ASSERT_EQ(viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
        EXPECT_EQ(selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(tiedosto) + u"\nSyy: "_s + muu.reason());
        paina(w, u"PushButtonSeuraavaanPaivaan"_s);
        ASSERT_EQ(viestit.size(), 2);
        EXPECT_EQ(viestit.last(), u"Merkintää ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto) + u", joten päivä pysyy auki."_s);
        EXPECT_EQ(teksti(w)->toPlainText(), u"Aamulla satoi. Illalla paistoi."_s);
        EXPECT_TRUE(muu.untouched());
        EXPECT_FALSE(muu.waited()) << "the window waited on the FIFO";

        ASSERT_TRUE(muu.back());
        kirjoita(w, u" Yö."_s);
        tikitys(w);
        EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "Aamulla satoi. Illalla paistoi. Yö.;");
        paina(w, u"PushButtonSeuraavaanPaivaan"_s);
        EXPECT_EQ(w->avattuPaiva(), u"2024-03-06"_s);
        EXPECT_TRUE(w->close());
        EXPECT_EQ(viestit.size(), 2);
    }
}

// Another program reading the diary (the sqlite3 shell in a transaction) for a moment does not
// cost the entry: the save waits for it and tells nothing. One holding its write lock past the
// wait is told, and the text stays.
TEST_F(PaivakirjaIkkunaTesti, ASaveWaitsAMomentForAnotherProgramsLock)
{
    using Kind = testing_support::HeldConnection::Kind;
    using namespace std::chrono_literals;
    struct Tapaus {
        const char *nimi;
        Kind laji;
        std::chrono::milliseconds kesto;
        bool tallessa;
    };
    const Tapaus tapaukset[] = {
        {"a reader's transaction of a moment", Kind::Reading, 300ms, true},
        {"a write lock held past the wait", Kind::Exclusive, tarvolaKyselyt::lukonOdotus + 3s, false},
    };
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_NO_FATAL_FAILURE(uusiTapaus());
        PaivakirjaIkkuna *w = avaa();
        kirjoita(w, u"Aamulla satoi."_s);
        {
            const testing_support::HeldConnection toinen(tiedosto, t.laji, t.kesto);
            pois(w);
        }
        EXPECT_EQ(sql("select pelkkateksti from paivakirja"), t.tallessa ? "Aamulla satoi.;" : "NULL;");
        EXPECT_EQ(viestit, t.tallessa ? QStringList() : QStringList {u"Muutosta ei voitu tallentaa."_s});
        EXPECT_EQ(teksti(w)->toPlainText(), u"Aamulla satoi."_s);
        delete w;
    }
}

// Closing without the text is the user's choice.
TEST_F(PaivakirjaIkkunaTesti, AnEntryThatCannotBeStoredClosesOnlyWhenTheUserSaysSo)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    const testing_support::FullDisk taysi(std::stoi(sql("PRAGMA page_count")));
    kirjoita(w, u"Lyhyt"_s);
    teksti(w)->insertPlainText(u" mutta pitkä."_s.repeated(400));
    vastaus = platform::dialogs::Button::Alternate;
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(viestit.contains(u"Tekstiä ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto) + u"."_s));
}

// Styled text pasted from another program may name pictures by their files, by address or by
// path, which the text area reads to show them: a named pipe at such a name shows the stand-in of
// a picture that cannot be read, and the window does not wait on it; a picture file shows.
TEST_F(PaivakirjaIkkunaTesti, APastedPictureNamingANamedPipeShowsNothingWithoutWaiting)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    const QUrl putkena = QUrl::fromLocalFile(QDir(testing_support::home()).filePath(u"putki.png"_s));
    const QUrl kuvana = QUrl::fromLocalFile(QDir(testing_support::home()).filePath(u"kuva.png"_s));
    NotAFile putki(putkena.toLocalFile(), NotAFile::Kind::Fifo);
    ASSERT_TRUE(putki.made());
    QImage kuva(4, 3, QImage::Format_RGB32);
    kuva.fill(Qt::blue);
    ASSERT_TRUE(kuva.save(kuvana.toLocalFile(), "PNG"));
    auto *data = new QMimeData;
    data->setHtml(u"<p>Ennen <img src=\"%1\"> ja <img src=\"%2\"> välissä <img src=\"%3\"> jälkeen</p>"_s.arg(
        putkena.toString(), putkena.toLocalFile(), kuvana.toString()));
    QGuiApplication::clipboard()->setMimeData(data);
    teksti(w)->setFocus(Qt::TabFocusReason);
    teksti(w)->paste();
    static_cast<void>(w->grab());
    EXPECT_FALSE(putki.waited()) << "the text area waited on the FIFO";
    EXPECT_TRUE(teksti(w)->toPlainText().startsWith(u"Ennen "_s));
    // The picture shown, as the document keeps it.
    const auto naytetty = [&](const QUrl &nimi) {
        const QVariant luettu = teksti(w)->document()->resource(QTextDocument::ImageResource, nimi);
        return luettu.typeId() == QMetaType::QPixmap ? luettu.value<QPixmap>().toImage() : luettu.value<QImage>();
    };
    const QSize sijainen = QImage(u":/qt-project.org/styles/commonstyle/images/file-16.png"_s).size();
    EXPECT_EQ(naytetty(putkena).size(), sijainen);
    EXPECT_EQ(naytetty(QUrl(putkena.toLocalFile())).size(), sijainen);
    EXPECT_EQ(naytetty(kuvana).size(), QSize(4, 3));
}

// What the user wrote comes back as it was shown, run by run: the diary's handwriting (shown by a
// stand-in face where its own is missing), a bold run, a coloured one and one sized in points.
TEST_F(PaivakirjaIkkunaTesti, AStyledEntryComesBackRunByRunAsShown)
{
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    platform::textcommands::setPanelHandler([](const QString &, const QVariant &) {
        return QVariant(QColor(20, 120, 40));
    });
    MenuBar12 &valikot = MenuBar12::shared();
    // Typed where the caret is, in the format the commands left for it.
    const auto nappaile = [w](const QString &sisalto) {
        for (const QChar merkki : sisalto) {
            QKeyEvent painallus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(merkki));
            QCoreApplication::sendEvent(teksti(w), &painallus);
        }
    };
    kirjoita(w, u"Käsialaa "_s);
    ASSERT_TRUE(valikot.dispatch(u"FontsBold"_s, 0, w));
    nappaile(u"lihavaa "_s);
    ASSERT_TRUE(valikot.dispatch(u"FontsBold"_s, 0, w));
    ASSERT_TRUE(valikot.dispatch(u"FontsItalic"_s, 0, w));
    ASSERT_TRUE(valikot.dispatch(u"FontsShowColors"_s, 0, w));
    nappaile(u"vihreää "_s);
    QTextCharFormat pisteina;
    pisteina.setFontFamilies({u"DejaVu Serif"_s});
    pisteina.setFontPointSize(14);
    pisteina.setFontItalic(false);
    teksti(w)->mergeCurrentCharFormat(pisteina);
    nappaile(u"pisteinä"_s);
    platform::textcommands::setPanelHandler({});
    const QStringList ennen = testing_support::shownRuns(*teksti(w)->document());
    ASSERT_EQ(ennen.size(), 4);
    pois(w);
    delete w;

    PaivakirjaIkkuna *toinen = avaa();
    EXPECT_EQ(testing_support::shownRuns(*teksti(toinen)->document()), ennen);
}

// A window that makes the diary file on the first use is titled with the file's name up to its
// first point; a window on the file made earlier keeps the diary's own title.
TEST_F(PaivakirjaIkkunaTesti, AWindowThatMakesTheFileIsTitledAfterIt)
{
    EXPECT_EQ(avaa()->windowTitle(), u"Päiväkirja"_s);
    ASSERT_TRUE(QFile::remove(tiedosto));
    auto *w = new PaivakirjaIkkuna(app);
    ikkunat << w;
    w->show();
    EXPECT_EQ(w->windowTitle(), u"Päiväkirja"_s);
    w->ovxd_luoUusiTietokanta();
    EXPECT_TRUE(QFileInfo::exists(tiedosto));
    EXPECT_EQ(w->tiedosto(), tiedosto);
    EXPECT_EQ(w->windowTitle(), u"Journalfile"_s);
}

// Arkisto › Sulje is enabled in the diary and closes it, also by Ctrl+W from the text.
TEST_F(PaivakirjaIkkunaTesti, TheFileMenusCloseAndCtrlWCloseTheDiary)
{
    MenuBar12 &valikot = MenuBar12::shared();
    for (const bool nappain : {false, true}) {
        SCOPED_TRACE(nappain ? "Ctrl+W" : "the menu item");
        QPointer<PaivakirjaIkkuna> w = avaa();
        valikot.enableMenuItems(w);
        ASSERT_TRUE(valikot.item(u"FileSulje"_s));
        EXPECT_TRUE(valikot.item(u"FileSulje"_s)->isEnabled());
        if (nappain) {
            teksti(w)->setFocus();
            QTest::keyClick(teksti(w), Qt::Key_W, Qt::ControlModifier);
        } else {
            valikot.item(u"FileSulje"_s)->trigger();
        }
        EXPECT_TRUE(testing_support::waitFor([&w] {
            return w.isNull();
        }));
    }
}

// A new day's entry is typed in the diary's own font and colour, not in the styles of the entry
// shown before it.
TEST_F(PaivakirjaIkkunaTesti, ANewDayStartsInTheDiarysOwnFont)
{
    TestClock kello(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
    PaivakirjaIkkuna *w = avaa();
    QTextCharFormat korostus;
    korostus.setFontWeight(QFont::Bold);
    korostus.setForeground(QColor(200, 0, 0));
    korostus.setFontPointSize(30);
    teksti(w)->setFocus(Qt::TabFocusReason);
    teksti(w)->setCurrentCharFormat(korostus);
    kirjoita(w, u"korostettu päivä"_s);
    // The styled day as the store gives it back, the caret in its styled run.
    paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    paina(w, u"PushButtonEdelliseenPaivaan"_s);
    ASSERT_EQ(teksti(w)->toPlainText(), u"korostettu päivä"_s);
    teksti(w)->moveCursor(QTextCursor::End);
    paina(w, u"PushButtonSeuraavaanPaivaan"_s);
    ASSERT_EQ(w->avattuPaiva(), u"2024-04-11"_s);
    ASSERT_TRUE(teksti(w)->toPlainText().isEmpty());
    teksti(w)->setFocus(Qt::TabFocusReason);
    for (const QChar merkki : u"uusi"_s) {
        QKeyEvent painallus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(merkki));
        QCoreApplication::sendEvent(teksti(w), &painallus);
    }
    QTextCursor kursori(teksti(w)->document());
    kursori.setPosition(2);
    EXPECT_NE(kursori.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(kursori.charFormat().foreground().style(), Qt::NoBrush);
    EXPECT_FALSE(kursori.charFormat().hasProperty(QTextFormat::FontPointSize));
}

// The Kalenteri/Lista switch stands whole within the window at its design size and larger.
TEST_F(PaivakirjaIkkunaTesti, TheViewSwitchStandsWithinTheWindow)
{
    PaivakirjaIkkuna *w = avaa();
    for (const QSize koko : {w->size(), w->size() + QSize(120, 90)}) {
        SCOPED_TRACE(koko.height());
        w->resize(koko);
        QCoreApplication::processEvents();
        for (const char *nimi : {"SegmentedControl1_0", "SegmentedControl1_1"}) {
            const QWidget *segmentti = osa<QWidget>(w, QString::fromLatin1(nimi));
            EXPECT_LE(segmentti->geometry().bottom(), w->content()->height() - 1) << nimi;
            EXPECT_GE(segmentti->height(), segmentti->sizeHint().height()) << nimi;
        }
    }
}

// The day list keeps its distance to the window's bottom as the window is resized, so that its
// last rows never lie under the view switch, the smallest window too.
TEST_F(PaivakirjaIkkunaTesti, TheDayListEndsAboveTheViewSwitchAtEverySize)
{
    PaivakirjaIkkuna *w = avaa();
    paina(w, u"SegmentedControl1_1"_s);
    auto *lista = osa<QTreeWidget>(w, u"Listbox1"_s);
    std::optional<int> alle;
    for (const QSize koko : {QSize(691, 599), QSize(540, 507), QSize(800, 760)}) {
        SCOPED_TRACE(koko.height());
        w->resizeContent(koko);
        QCoreApplication::processEvents();
        const QRect alue(lista->mapTo(w->content(), QPoint(0, 0)), lista->size());
        EXPECT_EQ(alue.top(), 110);
        const int vali = w->content()->height() - alue.bottom();
        EXPECT_EQ(vali, alle.value_or(vali)) << "the list follows the window's bottom";
        alle = vali;
        for (const char *nimi : {"SegmentedControl1_0", "SegmentedControl1_1"}) {
            EXPECT_LT(alue.bottom(), osa<QWidget>(w, QString::fromLatin1(nimi))->geometry().top()) << nimi;
        }
    }
}

TEST_F(PaivakirjaIkkunaTesti, TheStatusLineIsInTheSmallSystemFont)
{
    PaivakirjaIkkuna *w = avaa();
    EXPECT_EQ(osa<QLabel>(w, u"lukema_1"_s)->font().pixelSize(), platform::painting::smallSystemFont().pixelSize());
}

// A long entry's counts run to five and six digits; the smallest window shows each of them whole,
// with the whole text selected too.
TEST_F(PaivakirjaIkkunaTesti, TheStatusLineShowsEveryCountOfALongEntryAtTheSmallestSize)
{
    PaivakirjaIkkuna *w = avaa();
    QStringList rivit;
    for (int i = 0; i < 3000; ++i) {
        rivit << u"sana toinen kolmas neljäs viides kuudes seitsemäs kahdeksas yhdeksäs %1"_s.arg(i);
    }
    teksti(w)->setPlainText(rivit.join(u'\n'));
    teksti(w)->selectAll();
    w->resize(w->minimumSize());
    testing_support::spin(30);
    ASSERT_EQ(w->content()->width(), 540);
    auto *tilarivi = osa<QLabel>(w, u"lukema_1"_s);
    EXPECT_TRUE(tilariviNakyy(*tilarivi, *teksti(w), muistioikkuna::tilarivi(*teksti(w))));
    EXPECT_GT(tilarivi->text().count(u'\n'), 0);
}

// The status line shows the entry as it stands after every kind of change, once the event loop
// is back, as a count of the whole text gives it: keys, a deletion, a paste and a drop, undo and
// redo, a selection that cuts a letter beyond U+FFFF, Replace All, and another day read in.
TEST_F(PaivakirjaIkkunaTesti, TheStatusLineFollowsEveryKindOfChange)
{
    PaivakirjaIkkuna *w = avaa();
    auto *tilarivi = osa<QLabel>(w, u"lukema_1"_s);
    QString kirjoitettu;
    struct Muutos {
        const char *nimi;
        std::function<void()> tee;
    };
    const Muutos muutokset[] = {
        {"typed",
            [&] {
                kirjoita(w, u"eka päivä \U0001F600 ja"_s);
            }},
        {"a paragraph typed",
            [&] {
                QTest::keyClick(teksti(w), Qt::Key_Return);
                kirjoita(w, u" toinen  rivi "_s);
            }},
        {"deleted back over the paragraph's end",
            [&] {
                teksti(w)->moveCursor(QTextCursor::StartOfBlock);
                QTest::keyClick(teksti(w), Qt::Key_Backspace);
            }},
        {"pasted",
            [&] {
                QGuiApplication::clipboard()->setText(u"liitetty\n\nkolme sanaa \U0001D11E"_s);
                teksti(w)->paste();
            }},
        {"undone",
            [&] {
                teksti(w)->undo();
            }},
        {"redone",
            [&] {
                teksti(w)->redo();
            }},
        {"a selection that cuts a letter in two",
            [&] {
                QTextCursor valinta(teksti(w)->document());
                valinta.setPosition(int(teksti(w)->toPlainText().indexOf(u"\U0001F600"_s)) + 1);
                valinta.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                teksti(w)->setTextCursor(valinta);
            }},
        {"a plain text dropped from another program",
            [&] {
                pois(w);
                EXPECT_TRUE(testing_support::dropText(teksti(w)->viewport(), u"pudotettu \n teksti"_s).dropped);
            }},
        {"replaced all",
            [&] {
                EXPECT_TRUE(w->Find_korvaaKaikki(u"teksti"_s, u"teksti\ntoinen"_s, false, true));
            }},
        {"the next day read in",
            [&] {
                kirjoitettu = teksti(w)->toPlainText();
                paina(w, u"PushButtonSeuraavaanPaivaan"_s);
                EXPECT_EQ(teksti(w)->toPlainText(), QString());
            }},
        {"the day before read again",
            [&] {
                paina(w, u"PushButtonEdelliseenPaivaan"_s);
                EXPECT_EQ(teksti(w)->toPlainText(), kirjoitettu);
            }},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        m.tee();
        QCoreApplication::processEvents();
        EXPECT_TRUE(tilariviNakyy(*tilarivi, *teksti(w), muistioikkuna::tilarivi(*teksti(w))));
    }
}

// A no-break space joins the two words of the entry it stands between.
TEST_F(PaivakirjaIkkunaTesti, ANoBreakSpaceSeparatesNoWords)
{

    PaivakirjaIkkuna *w = avaa();
    teksti(w)->setPlainText(u"a\u00a0b c"_s);
    teksti(w)->moveCursor(QTextCursor::End);
    // Counted once the event loop is back.
    QCoreApplication::processEvents();
    EXPECT_EQ(osa<QLabel>(w, u"lukema_1"_s)->text(), u"Merkki: 5 / 5   |   Rivi: 1 / 1   |   Valittuna: 0   |   Sanoja: 2"_s);
}
