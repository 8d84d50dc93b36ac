/*
 * Drives the window that schedules program launches through its child widgets, looked up by object
 * name, and compares the places that must agree: the fields, the list, the launches held in App
 * and the file they are saved to. A typical test puts launches into App, opens a window over it,
 * acts, and reads the file back with the file's own reader. A shared fixture supplies the App, a
 * clock set to 31 March 2025 and a record of messages. The closing tests share one table of edits,
 * so a store the user agrees to and one made when nobody can answer must give the same file.
 */
#include "tools/windowohjelmienajastuskaynnistys.h"

#include "common/appearance.h"
#include "common/displaywatch.h"
#include "common/listcolumns.h"
#include "common/menusinsight.h"
#include "common/messages.h"
#include "common/refusal.h"
#include "common/tekstiensovitus.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "platform/columnwidths.h"
#include "platform/launch.h"
#include "platform/painting.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "state/ajastuskaynnistysluokka.h"
#include "state/app.h"
#include "tools/ajastusikkuna.h"
#include "tools/kaynnistysavaaja.h"
#include "tools/ohjelmaavaukset.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// What is done in the fields after they last stood for an item, and the launches the add or the
// update stores from them, after the one read from the file: "1 2025-03-07 08:00:00 07:05:09
// |https://a.example/ 2".
struct Kirjoitus {
    const char *name;
    std::function<void(WindowOhjelmienAjastusKaynnistys &)> tehdaan;
    // The whole file as tiedostossa() prints it, launch 1 included. A table entry with a single
    // line here therefore stands for an update of launch 1 and a longer one for an add; the
    // closing test picks the question it expects by that size.
    QStringList tallessa;
    QString nimi; // the launch the fields stand for, as a notice names it
};

// Spelled as tiedostossa() prints what lisaa(1, {}, address) makes: the program is empty, so the
// bar follows the blank directly, and the 2 at the end is the weekly launch type.
const QString ensimmainen = u"1 2025-03-07 08:00:00 07:05:09 |https://a.example/ 2"_s;

// Windows made here keep working on the fixture's app, so none may outlive it. A test either holds
// its window on the stack, deletes or closes it, or leaves it open for TearDown to delete.
class AjastusTest : public ::testing::Test
{
protected:
    // Runs after the test body and before the fixture's members are destroyed, so windows left
    // open are deleted while app still exists.
    void TearDown() override
    {
        // Handlers set by the tests capture lists local to the test body by reference. Those lists
        // are gone by now, so the handler must be dropped before anything else can call it.
        platform::launch::setHandler({});
        // The const auto gives a list of its own, so the deletion below does not walk the set of
        // open windows while that set shrinks.
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
    }

    // Finds a child at any depth by type and object name. A missing child is reported by name but
    // does not end the test, and the callers use the pointer at once, so the name and T must match
    // a widget the window really has.
    template<class T>
    T *osa(WindowOhjelmienAjastusKaynnistys &w, const char *nimi)
    {
        T *t = w.findChild<T *>(QString::fromLatin1(nimi));
        EXPECT_NE(t, nullptr) << nimi;
        return t;
    }
    QString teksti(WindowOhjelmienAjastusKaynnistys &w, const char *nimi)
    {
        return osa<QLineEdit>(w, nimi)->text();
    }
    QTreeWidget *lista(WindowOhjelmienAjastusKaynnistys &w)
    {
        return osa<QTreeWidget>(w, "ListboxTapahtumat");
    }
    // Appends to the App's list directly and tells neither an open window nor the file. A window
    // made earlier shows the launch after its next refresh, and the file holds it after the next
    // save. The caller picks the number, so tests can also make two launches with the same one.
    void lisaa(qint64 id, const QString &ohjelma, const QString &dokumentti, const QString &seuraava = u"2025-03-07 08:00:00"_s)
    {
        AjastusKaynnistysLuokka k;
        // The moment must parse, as the result is dereferenced unchecked. The last argument makes
        // the launch weekly, the type that ticks CheckBoxViikkoina when the launch is shown.
        k.LisaaKohde(*platform::Date::fromSql(seuraava), ohjelma, dokumentti, 2);
        // Differs on purpose from the default next opening of 08:00:00, so that a field's text
        // tells which of the two it was filled from: an hour of 07 comes from the base time, 08
        // would come from the next opening.
        k.PerusKellonAika = u"07:05:09"_s;
        k.ID = id;
        app.OhjelmaAjastukset << k;
    }
    // Makes a small script in the test's home folder and returns its path. Tests pass true for a
    // file that is to count as a program and leave it false for documents and desktop entries.
    QString tiedosto(const QString &nimi, bool suoritettava = false)
    {
        const QString polku = QDir(testing_support::home()).filePath(nimi);
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        if (suoritettava) {
            // Adds the owner's execute bit to the permissions the file already has; setPermissions
            // replaces the whole set, so passing the bit alone would take away reading and
            // writing.
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        return polku;
    }

    // The launches in the file, one line each: number, next opening, base time, program, document
    // and launch type.
    static QStringList tiedostossa()
    {
        // Reads the file anew on each call and does not look at app, so a change that reached
        // memory but was not saved shows up as a difference.
        QStringList rivit;
        for (const AjastusKaynnistysLuokka &k : ohjelmaavaukset::lue(ohjelmaavaukset::tiedostonPolku()).kohteet) {
            // The calls fill the places in order: the number takes %1, the call with four strings
            // takes %2 to %5 in one pass, and the type takes the remaining %6.
            rivit << u"%1 %2 %3 %4|%5 %6"_s.arg(k.ID).arg(k.AvataanSeuraavaksi, k.PerusKellonAika, k.OhjelmanPolku, k.TiedostonPolku).arg(k.Avaustyyppi);
        }
        return rivit;
    }
    // A shown window over one launch, read from the file: number 1, weekly, https://a.example/.
    QPointer<WindowOhjelmienAjastusKaynnistys> avaaYhdenKanssa()
    {
        // Tests call this many times within one fixture, so launches left by the previous round
        // are dropped first; otherwise the expected numbers 2 and 3 would shift.
        app.OhjelmaAjastukset.clear();
        lisaa(1, {}, u"https://a.example/"_s);
        // Writes launch 1 out before the window opens, because the expected file contents begin
        // with it even where the edits are dropped. A failed write gives a null pointer, which the
        // callers assert against.
        if (!ohjelmaavaukset::tallennaOhjelmakaynnistykset(app)) {
            return nullptr;
        }
        // Lives on the heap and is returned in a QPointer, which turns null when the window is
        // deleted. That is how the closing test tells a closed window from one that was kept open.
        auto *w = new WindowOhjelmienAjastusKaynnistys(app);
        w->show();
        return w;
    }
    // Empties the field and then sends key presses, so the field's limits and its handling of
    // typing take part, which setText would go round. The emptying matters for the time fields,
    // which stand at 00 after a reset and have no room for more digits.
    void kirjoita(WindowOhjelmienAjastusKaynnistys &w, const char *kentta, const QString &teksti)
    {
        QLineEdit *k = osa<QLineEdit>(w, kentta);
        k->clear();
        QTest::keyClicks(k, teksti);
    }

    // For a window over launch 1 (avaaYhdenKanssa); the question's answer to store and the store
    // where nobody answers store alike.
    QList<Kirjoitus> kirjoitukset()
    {
        // Four ways to leave something unstored in the fields: three that amount to a new launch
        // and one that changes launch 1. The callers run each on a fresh window from
        // avaaYhdenKanssa(), as the numbers in the expected lines assume.
        return {
            {"a moment and an address typed into a fresh window",
                [this](WindowOhjelmienAjastusKaynnistys &w) {
                    // Minutes and seconds are left at 00 and no repeat box is ticked, so the new
                    // launch gets 12:00:00 both as its next opening and as its base time, and type
                    // 0.
                    kirjoita(w, "TextFieldPV", u"15"_s);
                    kirjoita(w, "TextFieldKK", u"4"_s);
                    kirjoita(w, "TextFieldVVVV", u"2026"_s);
                    kirjoita(w, "TextFieldTunti", u"12"_s);
                    w.pudotettu({}, u"https://b.example/"_s);
                },
                {ensimmainen, u"2 2026-04-15 12:00:00 12:00:00 |https://b.example/ 0"_s},
                u"https://b.example/"_s},
            {"a minute and a repeat typed after an add",
                [this](WindowOhjelmienAjastusKaynnistys &w) {
                    w.pudotettu({}, u"https://b.example/"_s);
                    // This add stores launch 2 at once, with today's date at 00:00:00 because the
                    // date fields are empty, and resets the fields. What is typed next is a launch
                    // of its own: number 3, 00:30:00, type 3 for monthly and no address. With
                    // neither program nor document to go by, the notice names it by its moment.
                    w.LisaaUusiKohde();
                    kirjoita(w, "TextFieldMinuutti", u"30"_s);
                    osa<QCheckBox>(w, "CheckBoxKuukausina")->click();
                },
                {ensimmainen, u"2 2025-03-31 00:00:00 00:00:00 |https://b.example/ 0"_s, u"3 2025-03-31 00:30:00 00:30:00 | 3"_s},
                u"31.3.2025 klo 0.30"_s},
            {"a repeat box ticked and a preset chosen",
                [this](WindowOhjelmienAjastusKaynnistys &w) {
                    osa<QCheckBox>(w, "CheckBoxPaivina")->click();
                    // Row 2 of the presets is tomorrow, which from 31 March is 1 April. The daily
                    // box ticked before it stays ticked, hence type 1 in the stored line.
                    osa<QComboBox>(w, "PopupMenu1")->setCurrentIndex(2);
                },
                {ensimmainen, u"2 2025-04-01 00:00:00 00:00:00 | 1"_s},
                u"1.4.2025 klo 0.00"_s},
            {"the shown item's hour and repeat changed",
                [this](WindowOhjelmienAjastusKaynnistys &w) {
                    // Selecting the row loads launch 1 into the fields. Hour 11 turns the base
                    // time 07:05:09 into 11:05:09, but 7 March is already past on the test's
                    // clock, so the next opening stays at 08:00:00. Ticking the weekday box
                    // replaces the weekly choice, so type 2 becomes 4.
                    lista(w)->topLevelItem(0)->setSelected(true);
                    kirjoita(w, "TextFieldTunti", u"11"_s);
                    osa<QCheckBox>(w, "CheckBoxArkisin")->click();
                },
                {u"1 2025-03-07 08:00:00 11:05:09 |https://a.example/ 4"_s},
                u"https://a.example/"_s},
        };
    }

    App app;
    // The last day of a month with 31 days, a Monday: tomorrow falls in another month, 31 does not
    // exist in April, and the default opening of 7 March lies in the past. Many expected dates in
    // the tests below rest on this moment.
    TestClock kello {at(2025, 3, 31, 10, 0, 0)};
    testing_support::Messages viestit;
};

} // namespace

// An add numbers the launch, saves it, shows it in the list and resets the fields; a name the
// launch lacks is shown as a placeholder in italics.
TEST_F(AjastusTest, AddingNumbersSavesAndShowsPlaceholders)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    EXPECT_EQ(lista(w)->topLevelItemCount(), 0);
    const QString ohjelma = tiedosto(u"ohjelma"_s, true);
    // Stands in for a drop on the window: the first argument is a file's path, the second an
    // address, and the unused one is left empty.
    w.pudotettu(ohjelma, {});
    osa<QLineEdit>(w, "TextFieldPV")->setText(u"15"_s);
    osa<QLineEdit>(w, "TextFieldKK")->setText(u"4"_s);
    osa<QLineEdit>(w, "TextFieldVVVV")->setText(u"2026"_s);
    osa<QLineEdit>(w, "TextFieldTunti")->setText(u"12"_s);
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonLisaa"), Qt::LeftButton);

    ASSERT_EQ(app.OhjelmaAjastukset.size(), 1);
    EXPECT_EQ(app.OhjelmaAjastukset[0].ID, 1);
    // Today is the 31st and April has 30 days. Setting the month on today's date before the day
    // would pass through 31 April and could roll over into May; the typed date must come out
    // unchanged.
    EXPECT_EQ(app.OhjelmaAjastukset[0].AvataanSeuraavaksi, u"2026-04-15 12:00:00"_s) << "on the 31st, the 15th of April";
    EXPECT_TRUE(QFileInfo::exists(ohjelmaavaukset::tiedostonPolku()));
    ASSERT_EQ(lista(w)->topLevelItemCount(), 1);
    // Column 0 of the list holds the number, 5 the program and 6 the document. Column 5 shows the
    // program's file name, not the whole path that was dropped.
    const QTreeWidgetItem *rivi = lista(w)->topLevelItem(0);
    EXPECT_EQ(rivi->text(5), u"ohjelma"_s);
    EXPECT_EQ(rivi->text(6), u"[Avataan ilman tiedostoa]"_s);
    EXPECT_TRUE(rivi->font(6).italic());
    EXPECT_FALSE(rivi->font(5).italic());
    // The reset after an add empties the date fields but puts 00 in the time fields.
    EXPECT_EQ(teksti(w, "TextFieldPV"), u""_s);
    EXPECT_EQ(teksti(w, "TextFieldTunti"), u"00"_s);

    // Goes into app without the window knowing. The next add must number from it, giving 6 rather
    // than 2 or 3, and its refresh must bring this launch in as row 1, which puts the new one at
    // row 2.
    lisaa(5, {}, {});
    w.pudotettu({}, u"https://example.org/"_s);
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonLisaa"), Qt::LeftButton);
    EXPECT_EQ(app.OhjelmaAjastukset.last().ID, 6);
    // Midnight today lies ten hours before the test's clock, and the add stores it all the same.
    EXPECT_EQ(app.OhjelmaAjastukset.last().AvataanSeuraavaksi, u"2025-03-31 00:00:00"_s) << "empty date fields give today";
    EXPECT_EQ(lista(w)->topLevelItem(2)->text(5), u"[Oletusohjelma]"_s);
    EXPECT_TRUE(lista(w)->topLevelItem(2)->font(5).italic());
    EXPECT_TRUE(viestit.texts.isEmpty());
}

// No field is tested: adding with both name fields empty adds an entry shown by its two
// placeholders in italics, updating with them empty clears the entry's target, and the start
// command with them empty opens nothing; none of it shows a message.
TEST_F(AjastusTest, AnEntryWithNothingToOpenIsTakenWithoutAMessage)
{
    QStringList avatut;
    platform::launch::setHandler([&avatut](const platform::launch::Request &r) {
        avatut << r.url.toString();
        return true;
    });
    WindowOhjelmienAjastusKaynnistys w(app);
    osa<QLineEdit>(w, "TextFieldTunti")->setText(u"12"_s);
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonLisaa"), Qt::LeftButton);
    ASSERT_EQ(app.OhjelmaAjastukset.size(), 1);
    EXPECT_EQ(app.OhjelmaAjastukset[0].ID, 1);
    EXPECT_EQ(app.OhjelmaAjastukset[0].PerusKellonAika, u"12:00:00"_s);
    ASSERT_EQ(lista(w)->topLevelItemCount(), 1);
    const QTreeWidgetItem *rivi = lista(w)->topLevelItem(0);
    EXPECT_EQ(rivi->text(5), u"[Oletusohjelma]"_s);
    EXPECT_EQ(rivi->text(6), u"[Avataan ilman tiedostoa]"_s);
    EXPECT_TRUE(rivi->font(5).italic());
    EXPECT_TRUE(rivi->font(6).italic());
    ASSERT_TRUE(QFileInfo::exists(ohjelmaavaukset::tiedostonPolku()));

    lisaa(2, {}, u"https://example.org/"_s);
    // The launch added just above bypassed the window, so without this refresh there would be no
    // row 1 to select.
    w.PaivitaLista();
    lista(w)->topLevelItem(1)->setSelected(true);
    ASSERT_EQ(teksti(w, "TextFieldTiedostonNimi"), u"https://example.org/"_s);
    // The two name fields start out locked. Unlocking first puts the window in the state in which
    // a user could empty the document field.
    osa<QPushButton>(w, "PushButtonLukitsekentat")->click();
    osa<QLineEdit>(w, "TextFieldTiedostonNimi")->clear();
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonPaivita"), Qt::LeftButton);
    // The document field serves both an address and a file path, so emptying it has to clear both
    // members of the launch.
    EXPECT_TRUE(app.OhjelmaAjastukset[1].NettiOsoite.isEmpty());
    EXPECT_TRUE(app.OhjelmaAjastukset[1].TiedostonPolku.isEmpty());
    ohjelmaavaukset::Luku tiedostossa = ohjelmaavaukset::lue(ohjelmaavaukset::tiedostonPolku());
    ASSERT_EQ(tiedostossa.kohteet.size(), 2);
    EXPECT_TRUE(tiedostossa.kohteet[1].TiedostonPolku.isEmpty()) << "the update is saved";

    // The menu is built for the selected row and comes back null when none is selected, so this
    // also shows that the update kept the selection. It has no parent here; the unique_ptr deletes
    // it.
    std::unique_ptr<QMenu> valikko(w.rakennaListanValikko(nullptr));
    ASSERT_NE(valikko, nullptr);
    valikko->actions()[0]->trigger();
    EXPECT_TRUE(avatut.isEmpty());
    EXPECT_TRUE(viestit.texts.isEmpty()) << viestit.texts.join(u'\n').toStdString();
}

// The drag hint is the grey it was given on a light window and a lighter grey that reads on a dark
// one, opened in either and as the desktop turns while it is shown: still dimmer than the text.
TEST_F(AjastusTest, TheHintReadsInBothAppearancesAndStaysDimmerThanTheText)
{
    const testing_support::SharpText terava;
    using platform::painting::contrast;
    using testing_support::Appearance;
    // Opens a window in each appearance and then walks through the turns from there, because a
    // colour picked once at opening would pass at first and fail after a turn.
    for (const Appearance::Kind avattu : {Appearance::Light, Appearance::Dark}) {
        Appearance ulkoasu(avattu);
        auto *w = new WindowOhjelmienAjastusKaynnistys(app);
        w->show();
        auto *ohje = osa<QLabel>(*w, "Label7");
        for (const Appearance::Kind vaihe : Appearance::turnsFrom(avattu)) {
            SCOPED_TRACE(Appearance::turnName(avattu, vaihe));
            ulkoasu.set(vaihe);
            const auto [pohja, muste] = testing_support::shownInk(ohje);
            EXPECT_EQ(pohja, w->palette().color(QPalette::Window));
            if (vaihe == Appearance::Light) {
                // The light case asks for one exact colour; the dark case below sets bounds on the
                // contrast instead and leaves the shade open.
                EXPECT_EQ(muste, QColor(0x6D, 0x6D, 0x6D));
                continue;
            }
            // A contrast ratio of 4.5 is the usual accessibility minimum for text of normal size.
            // The next two checks keep the colour a pure grey, with equal red, green and blue, and
            // more than 3 below the contrast of ordinary text.
            EXPECT_GE(contrast(muste, pohja), 4.5) << muste.name().toStdString();
            EXPECT_TRUE(muste.red() == muste.green() && muste.green() == muste.blue()) << muste.name().toStdString();
            EXPECT_LT(contrast(muste, pohja), contrast(w->palette().color(QPalette::WindowText), pohja) - 3);
        }
        // Deleted before ulkoasu goes out of scope, so the window does not live on into the next
        // round's appearance.
        delete w;
    }
}

// After the file could not be read, an added launch is kept for the run and said to be unsaved;
// the file stays as it was.
TEST_F(AjastusTest, AnAddAfterAnUnreadFileSaysItCannotBeSaved)
{
    const QString polku = ohjelmaavaukset::tiedostonPolku();
    // Creates a folder at the file's own path, with another folder inside it, so the path exists
    // but cannot be read as a file. The inner folder is checked at the end to show that nothing
    // replaced it.
    ASSERT_TRUE(QDir().mkpath(polku + u"/sisalla"_s));
    // The failed read has to come first: it is what makes later saves of this App refuse, down to
    // the last one in this test.
    ASSERT_FALSE(ohjelmaavaukset::haeOhjelmaavauksetTiedot(app));
    auto *w = new WindowOhjelmienAjastusKaynnistys(app);
    w->show();
    w->pudotettu({}, u"https://example.org/"_s);
    QTest::mouseClick(osa<QPushButton>(*w, "PushButtonLisaa"), Qt::LeftButton);
    EXPECT_EQ(app.OhjelmaAjastukset.size(), 1);
    ASSERT_EQ(viestit.texts.size(), 1);
    EXPECT_TRUE(viestit.texts[0].startsWith(u"Ajastusta ei voi tallentaa: tiedostoa "_s)) << viestit.texts[0].toStdString();
    EXPECT_TRUE(viestit.texts[0].contains(QDir::toNativeSeparators(polku)));
    w->close();
    EXPECT_EQ(viestit.texts.size(), 1) << "closing tells it no second time";
    EXPECT_TRUE(QFileInfo(polku + u"/sisalla"_s).isDir());
    EXPECT_FALSE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app)) << "nor is it saved at quit, which tells it";
}

// A named pipe or a socket at the file's name, found at start-up or put there during the run, is
// told as an added entry is saved, by the window's own text and by what stands there, and nothing
// waits for it or is written over it. A file back in its place during the run takes the next
// save, with the entries another program wrote there; one back after a start that could not read
// it is read at the next start.
TEST_F(AjastusTest, SomethingElseAtTheFileIsToldByItsKindAsAnEntryIsSaved)
{
    const QString polku = ohjelmaavaukset::tiedostonPolku();
    // One launch in the file's own format, numbered 7, standing for what another program has
    // written there.
    const QByteArray toisen = "7<kenttaErotin><kenttaErotin><kenttaErotin><kenttaErotin>2025-03-01 08:30:00<kenttaErotin>1<kenttaErotin>08:30:00";
    for (const testing_support::Meeting &t : testing_support::meetings) {
        SCOPED_TRACE(t.name);
        viestit.texts.clear();
        viestit.explanations.clear();
        // Each round needs its own App, because one whose start-up read failed goes on refusing to
        // save. It is declared before the window, so it is destroyed after it.
        App oma;
        // The lambda is the start-up read. t.atStartUp tells whether the pipe or socket was
        // already there for that read or appeared after it, and the wording of the expected
        // message follows from that.
        std::unique_ptr<NotAFile> muu = testing_support::metAt(polku, t, [&oma] {
            return ohjelmaavaukset::haeOhjelmaavauksetTiedot(oma);
        });
        const std::unique_ptr<WindowOhjelmienAjastusKaynnistys> w = std::make_unique<WindowOhjelmienAjastusKaynnistys>(oma);
        w->show();
        const auto lisaaOsoite = [&] {
            w->pudotettu({}, u"https://example.org/"_s);
            QTest::mouseClick(osa<QPushButton>(*w, "PushButtonLisaa"), Qt::LeftButton);
        };
        lisaaOsoite();
        EXPECT_FALSE(muu->waited()) << "the write waited on the FIFO";
        ASSERT_NO_FATAL_FAILURE(testing_support::expectToldOnce(
            viestit, QString((t.atStartUp ? u"Ajastusta ei voi tallentaa: tiedostoa "_s : u"Ajastuksia ei voitu tallentaa tiedostoon "_s) + QDir::toNativeSeparators(polku)), polku, t.kind.told));
        EXPECT_NE(platform::regularfile::kindOf(polku), platform::regularfile::Kind::File);

        // Takes the pipe or socket away, so that an ordinary file can be written under the same
        // name.
        muu.reset();
        ASSERT_TRUE(platform::textfile::writeBytes(polku, toisen));
        if (!t.atStartUp) {
            lisaaOsoite();
            // Still the one message from the first add: the second save went through and said
            // nothing.
            EXPECT_EQ(viestit.texts.size(), 1);
        }
        App seuraava;
        ASSERT_TRUE(ohjelmaavaukset::haeOhjelmaavauksetTiedot(seuraava));
        // After a start that could read, the file holds 3 launches: number 7 from the other
        // program, the add whose save had failed and stayed in memory, and the second add. After a
        // start that could not, nothing was saved over the file, so number 7 is alone.
        EXPECT_EQ(seuraava.OhjelmaAjastukset.size(), t.atStartUp ? 1 : 3);
        // The next round puts something else at this path and needs it free.
        ASSERT_TRUE(QFile::remove(polku));
    }
}

// A start that the system cannot open, or whose document is missing, is told once, naming the
// entry.
TEST_F(AjastusTest, AStartThatCannotOpenIsTold)
{
    const QString dokumentti = tiedosto(u"lista.outo"_s);
    const QString puuttuva = QDir(testing_support::home()).filePath(u"poissa.txt"_s);
    // Paths are given in the shell form in which launches keep them, with a blank written as a
    // backslash and a blank; addresses are stored as they are.
    lisaa(1, {}, AjastusKaynnistysLuokka::kuoriMuoto(dokumentti));
    lisaa(2, {}, AjastusKaynnistysLuokka::kuoriMuoto(puuttuva));
    // Answers every request with a refusal, which covers the document that exists. The second
    // launch points to a file that was not created, and is told in the same words.
    platform::launch::setHandler([](const platform::launch::Request &) {
        return false;
    });
    WindowOhjelmienAjastusKaynnistys w(app);
    for (int rivi : {0, 1}) {
        lista(w)->setCurrentItem(lista(w)->topLevelItem(rivi));
        std::unique_ptr<QMenu> valikko(w.rakennaListanValikko(nullptr));
        ASSERT_NE(valikko, nullptr);
        valikko->actions()[0]->trigger();
    }
    EXPECT_EQ(viestit.texts,
        (QStringList {u"Ajastettua käynnistystä ”lista.outo” ei voitu avata."_s, u"Ajastettua käynnistystä ”"_s + puuttuva + u"” ei voitu avata."_s}));
    // A start that failed leaves no mark of having been opened.
    EXPECT_TRUE(app.OhjelmaAjastukset[1].AvattuViimeksi.isEmpty());
}

// Shown, the list's three columns share its width, each at least as wide as its heading.
TEST_F(AjastusTest, TheListsColumnsShareItsWidthOnceShown)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    w.show();
    // The columns get their widths once the layout and resize events have been handled, so these
    // must run before anything is measured.
    QCoreApplication::processEvents();
    QTreeWidget *l = lista(w);
    // Collects the columns narrower than their heading, so that a failure names them.
    const QStringList kapeat = testing_support::kapeatSarakkeet(l);
    EXPECT_TRUE(kapeat.isEmpty()) << testing_support::luettelo(kapeat);
    // The three widths add up to exactly the viewport, so there is neither a gap at the right edge
    // nor anything to scroll sideways to.
    EXPECT_EQ(l->columnWidth(0) + l->columnWidth(5) + l->columnWidth(6), l->viewport()->width());
    EXPECT_GT(l->columnWidth(6), l->columnWidth(5));
}

// Widening and narrowing the window widen and narrow the number, the program and the document
// 10 : 35 : 55, and they fill the list at every size.
TEST_F(AjastusTest, TheListsColumnsFollowTheWindowsWidth)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    w.show();
    QCoreApplication::processEvents();
    QTreeWidget *l = lista(w);
    const QSize avattu = w.content()->size();
    // Goes wider, then narrower, then back to the opening size, so widths that only grow or that
    // drift from step to step would be caught.
    for (const QSize koko : {QSize(1200, 600), QSize(688, 341), avattu}) {
        SCOPED_TRACE(koko.width());
        w.resizeContent(koko);
        QCoreApplication::processEvents();
        EXPECT_EQ(testing_support::columnFitFault(*l), QString());
        // The shares are worked out by the platform's own function from the current viewport, so
        // rounding agrees with the window's. By those shares a viewport of 700 splits into 70, 245
        // and 385; the eight columns given as 0 stay hidden.
        const QList<int> osuudet = platform::columnWidths(u"10*,0,0,0,0,35*,55*,0,0,0,0", 11, l->viewport()->width());
        for (const int sarake : {0, 5, 6}) {
            EXPECT_EQ(l->columnWidth(sarake), osuudet[sarake]) << sarake;
        }
    }
}

// The button bar stands below the menu bar with a gap, and the list keeps 20 points to the bottom.
TEST_F(AjastusTest, TheBarKeepsItsGapBelowTheMenuBar)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.content()->size(), QSize(740, 497 - 24));
    EXPECT_EQ(osa<QWidget>(w, "Canvas1")->geometry(), QRect(20, 41 - 24, 700, 35));
    EXPECT_EQ(osa<QWidget>(w, "TextFieldPV")->geometry(), QRect(20, 108 - 24, 42, 22));
    const QRect l = lista(w)->geometry();
    EXPECT_EQ(l, QRect(20, 272 - 24, 700, 205));
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the extra 1. Here the list spans 248 to 452 and the content is 473 high: 473 - 452 - 1 = 20.
    EXPECT_EQ(w.content()->height() - l.bottom() - 1, 20);
}

// A drop fills either the program field or the document field and leaves the other as it was. An
// address goes to the document field and replaces a file dropped there before.
TEST_F(AjastusTest, DropFillsOneField)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    const QString ohjelma = tiedosto(u"oma ohjelma"_s, true);
    const QString asiakirja = tiedosto(u"lista.txt"_s);
    w.pudotettu(ohjelma, {});
    EXPECT_EQ(teksti(w, "TextFieldOhjelmanNimi"), AjastusKaynnistysLuokka::kuoriMuoto(ohjelma));
    // The program field shows the shell form, so the blank in the file's name appears with a
    // backslash before it.
    EXPECT_TRUE(teksti(w, "TextFieldOhjelmanNimi").contains(u"oma\\ ohjelma"_s));
    w.pudotettu(asiakirja, {});
    EXPECT_EQ(teksti(w, "TextFieldTiedostonNimi"), asiakirja);
    w.pudotettu({}, u"https://example.org/"_s);
    EXPECT_EQ(teksti(w, "TextFieldTiedostonNimi"), u"https://example.org/"_s);
    EXPECT_EQ(teksti(w, "TextFieldOhjelmanNimi"), AjastusKaynnistysLuokka::kuoriMuoto(ohjelma));
}

// Selecting a row loads its launch into the fields and brings up the update button, which writes
// the fields back to that launch and to the file.
TEST_F(AjastusTest, SelectingShowsTheItemAndUpdateWritesIt)
{
    const QString puuttuva = QDir(testing_support::home()).filePath(u"ei ole/ohjelma"_s);
    lisaa(3, AjastusKaynnistysLuokka::kuoriMuoto(puuttuva), u"https://example.org/"_s);
    WindowOhjelmienAjastusKaynnistys w(app);
    // The window is not shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() asks whether the button would be seen if the window were.
    EXPECT_FALSE(osa<QPushButton>(w, "PushButtonPaivita")->isVisibleTo(&w));
    lista(w)->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(osa<QPushButton>(w, "PushButtonPaivita")->isVisibleTo(&w));
    EXPECT_EQ(teksti(w, "TextFieldVVVV"), u"2025"_s);
    EXPECT_EQ(teksti(w, "TextFieldKK"), u"03"_s);
    EXPECT_EQ(teksti(w, "TextFieldPV"), u"07"_s);
    // The date fields come from the next opening but the time fields from the base time, so the
    // hour is 07 although the launch next opens at 08:00:00. The texts keep their leading zeros as
    // stored.
    EXPECT_EQ(teksti(w, "TextFieldTunti"), u"07"_s);
    EXPECT_EQ(teksti(w, "TextFieldMinuutti"), u"05"_s);
    EXPECT_EQ(teksti(w, "TextFieldSekunti"), u"09"_s);
    EXPECT_TRUE(osa<QCheckBox>(w, "CheckBoxViikkoina")->isChecked());
    // A missing program still shows its path, so that an update keeps it.
    EXPECT_EQ(teksti(w, "TextFieldOhjelmanNimi"), AjastusKaynnistysLuokka::kuoriMuoto(puuttuva));
    EXPECT_EQ(teksti(w, "TextFieldTiedostonNimi"), u"https://example.org/"_s);

    osa<QLineEdit>(w, "TextFieldTunti")->setText(u"11"_s);
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonPaivita"), Qt::LeftButton);
    EXPECT_EQ(app.OhjelmaAjastukset[0].PerusKellonAika, u"11:05:09"_s);
    // The fields now say 7 March 2025 at 11:05:09, which is before the test's clock. Such an
    // update changes the base time and leaves the next opening alone.
    EXPECT_EQ(app.OhjelmaAjastukset[0].AvataanSeuraavaksi, u"2025-03-07 08:00:00"_s) << "a past moment keeps the next opening";
    EXPECT_EQ(AjastusKaynnistysLuokka::kuoretonPolku(app.OhjelmaAjastukset[0].OhjelmanPolku), puuttuva);
    const ohjelmaavaukset::Luku tiedostossa = ohjelmaavaukset::lue(ohjelmaavaukset::tiedostonPolku());
    ASSERT_EQ(tiedostossa.kohteet.size(), 1);
    EXPECT_EQ(tiedostossa.kohteet[0].PerusKellonAika, u"11:05:09"_s);

    lista(w)->clearSelection();
    EXPECT_FALSE(osa<QPushButton>(w, "PushButtonPaivita")->isVisibleTo(&w));
    EXPECT_EQ(teksti(w, "TextFieldTunti"), u"11"_s) << "the fields keep their texts";
}

// Values are typed key by key, since the limits must hold while the user types. A number above the
// range becomes its highest value, a day of 0 becomes empty, and leading zeros are kept.
TEST_F(AjastusTest, FieldsKeepTheirRanges)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    struct Case {
        const char *name;
        const char *kentta;
        QString kirjoitettu, odotettu;
    };
    const Case cases[] = {
        {"day 35 becomes 31", "TextFieldPV", u"35"_s, u"31"_s},
        {"day 0 empties", "TextFieldPV", u"0"_s, u""_s},
        {"month 13 becomes 12", "TextFieldKK", u"13"_s, u"12"_s},
        {"hour 24 becomes 23", "TextFieldTunti", u"24"_s, u"23"_s},
        {"minute 60 becomes 59", "TextFieldMinuutti", u"60"_s, u"59"_s},
        {"minute 05 stays", "TextFieldMinuutti", u"05"_s, u"05"_s},
        {"year of one digit", "TextFieldVVVV", u"1"_s, u"1"_s},
        {"year keeps four digits", "TextFieldVVVV", u"123456"_s, u"1234"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *kentta = osa<QLineEdit>(w, c.kentta);
        kentta->clear();
        QTest::keyClicks(kentta, c.kirjoitettu);
        EXPECT_EQ(kentta->text(), c.odotettu);
    }
    // The menus beside the fields: the year menu offers 11 values around the year it is given, and
    // the day menu runs to 31 whatever the month.
    EXPECT_EQ(ajastusikkuna::valikonArvot(ajastusikkuna::Kentta::Vuosi, 2025).size(), 11);
    EXPECT_EQ(ajastusikkuna::valikonArvot(ajastusikkuna::Kentta::Paiva, 2025).last(), u"31"_s);
}

// The time fields start at 00 and are full at two digits, so a plain insert would be refused.
// Typing lands in two ways: after a click it replaces the whole text, and at a bare cursor it
// overwrites the digit to its right.
TEST_F(AjastusTest, DigitsTypedIntoTheFullTimeFieldsLand)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    w.show();
    w.activateWindow();
    // Focus and cursor behave as for a user only in an active window, so the test stops here if
    // the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit *tunti = osa<QLineEdit>(w, "TextFieldTunti");
    QTest::mouseClick(tunti, Qt::LeftButton, {}, QPoint(3, 10));
    QApplication::processEvents();
    QTest::keyClicks(tunti, u"8"_s);
    EXPECT_EQ(tunti->text(), u"8"_s);
    QLineEdit *sekunti = osa<QLineEdit>(w, "TextFieldSekunti");
    sekunti->setFocus();
    // Removes any selection that gaining focus made. With the cursor after the first 0 of 00,
    // typing 7 has to overwrite the second 0 and give 07.
    sekunti->deselect();
    sekunti->setCursorPosition(1);
    QTest::keyClicks(sekunti, u"7"_s);
    EXPECT_EQ(sekunti->text(), u"07"_s);
}

// Needs no fixture, as today's date is an argument. The weekday rows run from 5 for Monday to 11
// for Sunday, and the expected dates fit weeks that begin on Sunday with the day taken from the
// following week: from Sunday 31 March 2024, Monday is 8 days on, 8 April, while from Saturday 30
// March, Sunday is the very next day.
TEST(Ajastusikkuna, Presets)
{
    struct Case {
        const char *name;
        platform::Date tanaan;
        int rivi;
        platform::Date odotettu;
    };
    const Case cases[] = {
        {"next Monday on a Sunday", platform::Date(2024, 3, 31), 5, platform::Date(2024, 4, 8)},
        {"next Sunday on a Saturday", platform::Date(2024, 3, 30), 11, platform::Date(2024, 3, 31)},
        {"tomorrow across the year", platform::Date(2024, 12, 31), 2, platform::Date(2025, 1, 1)},
        {"next Wednesday on a Tuesday", platform::Date(2024, 12, 31), 7, platform::Date(2025, 1, 8)},
        {"day after tomorrow in a leap February", platform::Date(2024, 2, 28), 3, platform::Date(2024, 3, 1)},
        {"once is today", platform::Date(2024, 2, 28), 0, platform::Date(2024, 2, 28)},
        {"divider acts as once", platform::Date(2024, 2, 28), 4, platform::Date(2024, 2, 28)},
        {"next Sunday on a Sunday", platform::Date(2024, 3, 31), 11, platform::Date(2024, 4, 7)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the dates as text, so a time of day carried along plays no part and a failure
        // prints both dates readably.
        EXPECT_EQ(ajastusikkuna::esiasetus(c.rivi, c.tanaan).sqlDate(), c.odotettu.sqlDate());
    }
}

// Choosing a preset writes the three date fields, and the weekday is then worked out from them: 1
// April 2025 is a Tuesday, Ti. The texts carry no leading zeros here, unlike those loaded from a
// launch.
TEST_F(AjastusTest, PresetFillsTheDateFieldsAndWeekdayFollows)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    // Ticked before the preset is chosen, so the last check can show that the choice survived.
    osa<QCheckBox>(w, "CheckBoxViikkoina")->click();
    osa<QComboBox>(w, "PopupMenu1")->setCurrentIndex(2);
    EXPECT_EQ(teksti(w, "TextFieldVVVV"), u"2025"_s);
    EXPECT_EQ(teksti(w, "TextFieldKK"), u"4"_s);
    EXPECT_EQ(teksti(w, "TextFieldPV"), u"1"_s);
    EXPECT_EQ(w.HaeViikonpaiva(), u"Ti"_s);
    EXPECT_TRUE(osa<QCheckBox>(w, "CheckBoxViikkoina")->isChecked()) << "a preset leaves the repeat choice";
}

// At most one repeat box stays ticked, and the type follows it: 1 daily, 2 weekly, 3 monthly, 4 on
// weekdays. Clicking the ticked box again clears it and gives 0, no repeat.
TEST_F(AjastusTest, RepeatBoxesExcludeEachOther)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    osa<QCheckBox>(w, "CheckBoxPaivina")->click();
    osa<QCheckBox>(w, "CheckBoxViikkoina")->click();
    EXPECT_FALSE(osa<QCheckBox>(w, "CheckBoxPaivina")->isChecked());
    EXPECT_EQ(w.Avaustyyppi(), 2);
    osa<QCheckBox>(w, "CheckBoxViikkoina")->click();
    EXPECT_EQ(w.Avaustyyppi(), 0);
    osa<QCheckBox>(w, "CheckBoxArkisin")->click();
    EXPECT_EQ(w.Avaustyyppi(), 4);
}

// One button locks and unlocks the program and the document field together, and its own text shows
// the state.
TEST_F(AjastusTest, LockOpensBothFields)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    auto *lukko = osa<QPushButton>(w, "PushButtonLukitsekentat");
    EXPECT_TRUE(osa<QLineEdit>(w, "TextFieldOhjelmanNimi")->isReadOnly());
    lukko->click();
    EXPECT_FALSE(osa<QLineEdit>(w, "TextFieldOhjelmanNimi")->isReadOnly());
    EXPECT_FALSE(osa<QLineEdit>(w, "TextFieldTiedostonNimi")->isReadOnly());
    // The padlock signs lie beyond U+FFFF and take two UTF-16 units, so they are built from one
    // UCS-4 character instead of a single QChar.
    EXPECT_EQ(lukko->text(), QString::fromUcs4(U"\U0001F513", 1));
    lukko->click();
    EXPECT_TRUE(osa<QLineEdit>(w, "TextFieldTiedostonNimi")->isReadOnly());
    EXPECT_EQ(lukko->text(), QString::fromUcs4(U"\U0001F512", 1));
}

// The padlock says what it does, and a locked field says why typing shows nothing.
TEST_F(AjastusTest, TheLockSaysWhatItDoesAndWhyTheFieldsAreLocked)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    w.show();
    auto *lukko = osa<QPushButton>(w, "PushButtonLukitsekentat");
    auto *kentta = osa<QLineEdit>(w, "TextFieldTiedostonNimi");
    EXPECT_EQ(lukko->toolTip(), u"Avaa ohjelman ja tiedoston kentät kirjoittamista varten"_s);
    EXPECT_EQ(lukko->accessibleName(), lukko->toolTip());
    EXPECT_TRUE(kentta->toolTip().startsWith(u"Kenttä on lukossa"_s));
    // The field is read-only, so the key press changes nothing, but it must bring up the field's
    // tooltip as an explanation.
    QTest::keyClicks(kentta, u"x"_s);
    EXPECT_TRUE(kentta->text().isEmpty());
    EXPECT_EQ(QToolTip::text(), kentta->toolTip());
    lukko->click();
    EXPECT_EQ(lukko->toolTip(), u"Lukitse ohjelman ja tiedoston kentät"_s);
    EXPECT_TRUE(kentta->toolTip().isEmpty());
    // The tooltip is shared by the whole application, so it is taken down before the next test can
    // see it.
    QToolTip::hideText();
}

// Both windows work on the same App, and a change made in either must reach the other's list
// without a refresh being asked for: first an add, then a removal in the opposite direction.
TEST_F(AjastusTest, TwoWindowsRefreshEachOther)
{
    auto *eka = new WindowOhjelmienAjastusKaynnistys(app);
    auto *toka = new WindowOhjelmienAjastusKaynnistys(app);
    eka->show();
    toka->show();
    eka->pudotettu({}, u"https://example.org/"_s);
    QTest::mouseClick(osa<QPushButton>(*eka, "PushButtonLisaa"), Qt::LeftButton);
    EXPECT_EQ(lista(*toka)->topLevelItemCount(), 1);

    lista(*toka)->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMenu> valikko(toka->rakennaListanValikko(nullptr));
    ASSERT_NE(valikko, nullptr);
    valikko->actions().last()->trigger();
    EXPECT_TRUE(app.OhjelmaAjastukset.isEmpty());
    EXPECT_EQ(lista(*eka)->topLevelItemCount(), 0);
}

// An address or a file name that holds an "&" is named in the list's menu as it is written.
TEST_F(AjastusTest, ListMenuNamesARowWithAnAmpersandAsWritten)
{
    lisaa(1, {}, u"https://example.org/?a=1&b=2"_s);
    WindowOhjelmienAjastusKaynnistys w(app);
    lista(w)->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMenu> valikko(w.rakennaListanValikko(nullptr));
    ASSERT_NE(valikko, nullptr);
    ASSERT_EQ(valikko->actions().size(), 3);
    // Qt reads a single ampersand in a menu text as the mark of a shortcut letter, so the raw text
    // has to differ from what is displayed. The comparison is therefore made on the text as shown.
    EXPECT_EQ(shownMenuText(valikko->actions()[0]->text()), u"Käynnistä https://example.org/?a=1&b=2"_s);
    EXPECT_EQ(shownMenuText(valikko->actions()[2]->text()), u"Poista kohde https://example.org/?a=1&b=2"_s);
}

// Without a selected row there is no menu at all. With one, the first of the three actions starts
// the launch and the last removes it, and both carry its name.
TEST_F(AjastusTest, ListMenuOffersNothingWithoutSelectionAndNamesTheRow)
{
    lisaa(1, {}, u"https://example.org/"_s);
    WindowOhjelmienAjastusKaynnistys w(app);
    EXPECT_EQ(w.rakennaListanValikko(nullptr), nullptr);
    lista(w)->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMenu> valikko(w.rakennaListanValikko(nullptr));
    ASSERT_NE(valikko, nullptr);
    ASSERT_EQ(valikko->actions().size(), 3);
    EXPECT_EQ(valikko->actions()[0]->text(), u"Käynnistä https://example.org/"_s);
    EXPECT_EQ(valikko->actions()[2]->text(), u"Poista kohde https://example.org/"_s);
    // A row's name joins program and document and leaves out placeholders; the last two arguments
    // tell which texts are placeholders. If both names are placeholders, the document's is used,
    // so the name does not end up empty.
    EXPECT_EQ(ajastusikkuna::rivinNimi(u"Kalenteri.app"_s, u"lista.txt"_s, u"[O]"_s, u"[A]"_s), u"Kalenteri.app lista.txt"_s);
    EXPECT_EQ(ajastusikkuna::rivinNimi(u"Kalenteri.app"_s, u"[A]"_s, u"[O]"_s, u"[A]"_s), u"Kalenteri.app"_s);
    EXPECT_EQ(ajastusikkuna::rivinNimi(u"[O]"_s, u"[A]"_s, u"[O]"_s, u"[A]"_s), u"[A]"_s);

    QStringList avatut;
    platform::launch::setHandler([&avatut](const platform::launch::Request &r) {
        avatut << r.url.toString();
        return true;
    });
    valikko->actions()[0]->trigger();
    EXPECT_EQ(avatut, QStringList {u"https://example.org/"_s});
    EXPECT_EQ(app.OhjelmaAjastukset.size(), 1) << "starting lists nothing new";
    // Starting from the menu leaves the time of the last opening empty, even though the request
    // succeeded.
    EXPECT_TRUE(app.OhjelmaAjastukset[0].AvattuViimeksi.isEmpty());
}

// A removal reaches the file at once, so that a crash cannot bring the item back.
TEST_F(AjastusTest, RemovalIsSavedAtOnceAndActsOnExactlyItsRow)
{
    lisaa(0, {}, u"https://a.example/"_s);
    lisaa(0, {}, u"https://b.example/"_s);
    ASSERT_TRUE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app));
    WindowOhjelmienAjastusKaynnistys w(app);
    ASSERT_EQ(lista(w)->topLevelItemCount(), 2);
    // Both rows carry the number 0: the first row's item goes, not the last one of that number.
    lista(w)->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMenu> valikko(w.rakennaListanValikko(nullptr));
    valikko->actions().last()->trigger();
    ASSERT_EQ(app.OhjelmaAjastukset.size(), 1);
    EXPECT_EQ(app.OhjelmaAjastukset[0].NettiOsoite, u"https://b.example/"_s);
    const ohjelmaavaukset::Luku tiedostossa = ohjelmaavaukset::lue(ohjelmaavaukset::tiedostonPolku());
    ASSERT_EQ(tiedostossa.kohteet.size(), 1);
    EXPECT_EQ(tiedostossa.kohteet[0].NettiOsoite, u"https://b.example/"_s);
}

// Two launches share the number 0, so a lookup by number could find the wrong one. Loading and
// updating must both follow the selected row, here the second, and leave the first launch at
// 07:05:09.
TEST_F(AjastusTest, SelectingAndUpdatingActOnTheRowsOwnItem)
{
    lisaa(0, {}, u"https://a.example/"_s);
    lisaa(0, {}, u"https://b.example/"_s);
    WindowOhjelmienAjastusKaynnistys w(app);
    lista(w)->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(teksti(w, "TextFieldTiedostonNimi"), u"https://b.example/"_s);
    osa<QLineEdit>(w, "TextFieldTunti")->setText(u"12"_s);
    QTest::mouseClick(osa<QPushButton>(w, "PushButtonPaivita"), Qt::LeftButton);
    EXPECT_EQ(app.OhjelmaAjastukset[1].PerusKellonAika, u"12:05:09"_s);
    EXPECT_EQ(app.OhjelmaAjastukset[0].PerusKellonAika, u"07:05:09"_s);
}

// A tab inside an address is shown as a blank, and it neither shifts texts into other columns nor
// loses the row or the one after it.
TEST_F(AjastusTest, ATabInANameHidesNoRow)
{
    lisaa(1, {}, u"https://example.org/a\tb"_s);
    lisaa(2, {}, {});
    WindowOhjelmienAjastusKaynnistys w(app);
    ASSERT_EQ(lista(w)->topLevelItemCount(), 2);
    EXPECT_EQ(lista(w)->topLevelItem(0)->text(0), u"1"_s);
    EXPECT_EQ(lista(w)->topLevelItem(0)->text(6), u"https://example.org/a b"_s);
}

// Closing saves whatever App holds at that moment, including a launch added behind the window's
// back. With nothing left to save, the file is removed.
TEST_F(AjastusTest, ClosingWritesTheList)
{
    auto *w = new WindowOhjelmienAjastusKaynnistys(app);
    w->show();
    lisaa(1, {}, u"https://example.org/"_s);
    w->close();
    EXPECT_EQ(ohjelmaavaukset::lue(ohjelmaavaukset::tiedostonPolku()).kohteet.size(), 1);
    app.OhjelmaAjastukset.clear();
    auto *toinen = new WindowOhjelmienAjastusKaynnistys(app);
    toinen->show();
    toinen->close();
    EXPECT_FALSE(QFileInfo::exists(ohjelmaavaukset::tiedostonPolku())) << "an empty list leaves no file";
}

// The six opening cases on this desktop, through platform::launch.
TEST_F(AjastusTest, OpeningThroughTheDesktop)
{
    const QString ohjelma = tiedosto(u"ohjelma"_s, true);
    const QString tyopoyta = tiedosto(u"muokkain.desktop"_s);
    // The name is full of characters a shell treats specially, plus a letter outside ASCII. The
    // launch keeps it in shell form, so the escaping must be undone exactly for the document to
    // arrive whole and as a single argument.
    const QString hankala = tiedosto(u"a b'c\"d;e$f\\g ä.txt"_s);
    const QString puuttuva = QDir(testing_support::home()).filePath(u"poissa"_s);
    struct Case {
        const char *name;
        QString ohjelma, dokumentti;
        QString pyynto;
    };
    const Case cases[] = {
        {"program and web address: the address", ohjelma, u"https://example.org/"_s, u"url https://example.org/"_s},
        {"executable alone is started", ohjelma, {}, u"start "_s + ohjelma},
        {"desktop entry alone is launched", tyopoyta, {}, u"entry "_s + tyopoyta},
        {"document alone opens with its program", {}, hankala, u"url "_s + QUrl::fromLocalFile(hankala).toString()},
        {"missing program, existing document", puuttuva, hankala, u"url "_s + QUrl::fromLocalFile(hankala).toString()},
        {"program gets the document as its one argument", ohjelma, hankala, u"start "_s + ohjelma + u" | "_s + hankala},
        {"desktop entry gets the document", tyopoyta, hankala, u"entry "_s + tyopoyta + u" | "_s + hankala},
        {"web address alone", {}, u"http://example.org/x"_s, u"url http://example.org/x"_s},
        {"an address that is no strict URL opens nothing", {}, u"http://exa mple.org/"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList pyynnot;
        platform::launch::setHandler([&pyynnot](const platform::launch::Request &r) {
            // Turns the request into one line for comparison: entry for a desktop entry, url where
            // no program is given and start for a program run directly, with each argument set off
            // by a bar.
            QString p = r.desktopEntry ? u"entry "_s + r.program : (r.program.isEmpty() ? u"url "_s + r.url.toString() : u"start "_s + r.program);
            for (const QString &a : r.arguments) {
                p += u" | "_s + a;
            }
            pyynnot << p;
            return true;
        });
        // Built and opened without any window, so this tests the launch's own choice of what to
        // ask the desktop for.
        AjastusKaynnistysLuokka k;
        const QString dokumentti = c.dokumentti.startsWith(u"http"_s) ? c.dokumentti : AjastusKaynnistysLuokka::kuoriMuoto(c.dokumentti);
        k.LisaaKohde(platform::Date(2025, 1, 1), AjastusKaynnistysLuokka::kuoriMuoto(c.ohjelma), dokumentti, 0);
        k.AvaaOhjelmaTaiTiedosto(jarjestelmanAvaaja());
        // An empty expectation means that no request at all may reach the handler, which is
        // stricter than a request with an empty address.
        EXPECT_EQ(pyynnot, c.pyynto.isEmpty() ? QStringList() : QStringList {c.pyynto});
    }
}

// Each press of the (hidden) log button opens one more log window, which shows the log's entries
// one a line and can be zoomed. Nothing reads the shown log back, so it takes no typing.
TEST_F(AjastusTest, EachLogButtonPressOpensAnotherLogWindow)
{
    app.debugLokiTeksti = {u"eka"_s, u"toka"_s};
    auto *w = new WindowOhjelmienAjastusKaynnistys(app);
    w->show();
    QPushButton *nappi = osa<QPushButton>(*w, "PushButtonAvaaLoki");
    EXPECT_FALSE(nappi->isVisible());
    // click() works on the button although it is hidden, which a simulated mouse press could not
    // rely on.
    nappi->click();
    nappi->click();
    QList<platform::Window *> lokit;
    // The log windows are found by title among all open windows, as the button hands back no
    // pointer to them.
    for (platform::Window *ikkuna : platform::Window::openWindows()) {
        if (ikkuna->windowTitle() == u"Lokitietoja"_s) {
            lokit << ikkuna;
        }
    }
    ASSERT_EQ(lokit.size(), 2);
    for (platform::Window *loki : std::as_const(lokit)) {
        EXPECT_TRUE(loki->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(loki->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        auto *alue = loki->findChild<QTextEdit *>(u"TextArea1"_s);
        ASSERT_NE(alue, nullptr);
        EXPECT_EQ(alue->toPlainText(), u"eka\ntoka"_s);
        EXPECT_TRUE(alue->isReadOnly());
        QTest::keyClicks(alue, u"katoaisi"_s);
        EXPECT_EQ(alue->toPlainText(), u"eka\ntoka"_s);
    }
}

// Only a date and a time joined by one blank fill the date fields, only three parts the time
// fields; anything else leaves them as a reset left them.
TEST_F(AjastusTest, OnlyWellFormedMomentsFillTheDateAndTimeFields)
{
    WindowOhjelmienAjastusKaynnistys w(app);
    struct Case {
        const char *name;
        QString seuraavaksi, perusAika;
        QStringList odotettu; // year, month, day, hour, minute, second
    };
    const Case cases[] = {
        {"both well formed", u"2025-03-07 08:00:00"_s, u"07:05:09"_s, {u"2025"_s, u"03"_s, u"07"_s, u"07"_s, u"05"_s, u"09"_s}},
        {"a date without a time", u"2025-03-07"_s, u"07:05:09"_s, {{}, {}, {}, u"07"_s, u"05"_s, u"09"_s}},
        {"two blanks", u"2025-03-07  08:00:00"_s, u"07:05:09"_s, {{}, {}, {}, u"07"_s, u"05"_s, u"09"_s}},
        {"a date of two parts", u"2025-03 08:00:00"_s, u"9:5:0"_s, {{}, {}, {}, u"9"_s, u"5"_s, u"0"_s}},
        {"a base time of two parts", u"2025-03-07 08:00:00"_s, u"09:05"_s, {u"2025"_s, u"03"_s, u"07"_s, u"00"_s, u"00"_s, u"00"_s}},
    };
    // In the same order as the expected texts: the date from year to day, then the time from hour
    // to second.
    const char *kentat[] = {"TextFieldVVVV", "TextFieldKK", "TextFieldPV", "TextFieldTunti", "TextFieldMinuutti", "TextFieldSekunti"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Resets before each case, so fields left unfilled show the reset state and not the
        // previous case's values: empty for the date and 00 for the time. A base time of two
        // parts, 09:05, thus leaves 00, 00, 00, while 9:5:0 is taken over without padding.
        w.NollaaKentat();
        w.TaytaPaivaysKentat(c.seuraavaksi, c.perusAika);
        QStringList nakyy;
        for (const char *kentta : kentat) {
            nakyy << teksti(w, kentta);
        }
        EXPECT_EQ(nakyy, c.odotettu);
    }
}

// The fields hold what only the add and update buttons store. Closing the window with something in
// them that no button stored asks once whether to store it: the answer to store stores it as the
// button would (a new item, or the shown one updated), the answer not to drops it, and going back
// keeps the window open with the fields as they were. Typing after an add is a new item, asked
// about as one.
TEST_F(AjastusTest, AClosingWindowAsksOnceAboutWhatTheFieldsHoldAndNoButtonStored)
{
    // An answer to the question and what must follow from it: whether the window is gone and
    // whether the fields reached the file. Going back does neither.
    struct Vastaus {
        const char *name;
        platform::dialogs::Button nappi;
        bool suljettu;
        bool tallennettu;
    };
    const Vastaus vastaukset[] = {
        {"store", platform::dialogs::Button::Action, true, true},
        {"drop", platform::dialogs::Button::Alternate, true, false},
        {"go back", platform::dialogs::Button::Cancel, false, false},
    };
    // The three ways a user can end the window, which must ask alike: closing it directly, the
    // menu command sent to it, and quitting the whole program.
    const std::pair<const char *, std::function<void(WindowOhjelmienAjastusKaynnistys *)>> sulkemiset[] = {
        {"its close button",
            [](WindowOhjelmienAjastusKaynnistys *w) {
                w->close();
            }},
        {"Ctrl+W",
            [](WindowOhjelmienAjastusKaynnistys *w) {
                MenuBar12::shared().dispatch(u"FileSulje"_s, 0, w);
            }},
        {"Ctrl+Q",
            [](WindowOhjelmienAjastusKaynnistys *) {
                MenuBar12::shared().quit();
            }},
    };
    for (const Kirjoitus &k : kirjoitukset()) {
        for (const Vastaus &v : vastaukset) {
            for (const auto &[suljetaan, sulje] : sulkemiset) {
                SCOPED_TRACE(std::string(k.name) + ", " + v.name + ", " + suljetaan);
                // Every combination of edit, answer and way of closing starts from a new window
                // and a file holding launch 1 alone.
                QPointer<WindowOhjelmienAjastusKaynnistys> w = avaaYhdenKanssa();
                ASSERT_NE(w, nullptr);
                k.tehdaan(*w);
                // Taken after the edits, not before, because one of them makes an add that is
                // already in the file. Dropping the fields must not undo that add.
                const QStringList ennen = tiedostossa();
                QStringList kysytty;
                platform::dialogs::setHandler([&kysytty, &v](const platform::dialogs::Message &m) {
                    kysytty << m.text;
                    return v.nappi;
                });
                sulje(w);
                // Delivers a deletion that closing has put off to the event loop. Without it the
                // pointer could still be set when the check below asks whether the window is gone.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_EQ(kysytty.size(), 1);
                EXPECT_EQ(kysytty[0],
                    k.tallessa.size() == 1 ? u"Valittuun ajastukseen tehtyjä muutoksia ei ole tallennettu. Haluatko tallentaa ne ennen ikkunan sulkemista?"_s
                                           : u"Ikkunassa on tallentamaton ajastus. Haluatko tallentaa sen ennen ikkunan sulkemista?"_s);
                EXPECT_EQ(w.isNull(), v.suljettu);
                EXPECT_EQ(tiedostossa(), v.tallennettu ? k.tallessa : ennen);
                if (w) {
                    // Kept open, the window asks again at the next close.
                    w->close();
                    EXPECT_EQ(kysytty.size(), 2);
                    // Closing would bring the same answer and keep the window open, so it is
                    // deleted outright before the next combination begins.
                    delete w.data();
                }
            }
        }
    }
}

// Fields that hold what they held as they last stood for an item, or were reset, hold nothing
// new: the window closes without a question and stores nothing more.
TEST_F(AjastusTest, FieldsThatHoldNothingNewCloseWithoutAQuestion)
{
    // Each case ends with fields that may be full of text but match a stored launch or a reset.
    // What counts is the difference from that state, not whether a field is empty.
    const std::pair<const char *, std::function<void(WindowOhjelmienAjastusKaynnistys &)>> cases[] = {
        {"a fresh window", [](WindowOhjelmienAjastusKaynnistys &) {}},
        {"after an add",
            [](WindowOhjelmienAjastusKaynnistys &w) {
                w.pudotettu({}, u"https://b.example/"_s);
                w.LisaaUusiKohde();
            }},
        {"an item shown",
            [this](WindowOhjelmienAjastusKaynnistys &w) {
                lista(w)->topLevelItem(0)->setSelected(true);
            }},
        {"an item shown and its selection cleared",
            [this](WindowOhjelmienAjastusKaynnistys &w) {
                lista(w)->topLevelItem(0)->setSelected(true);
                // Clearing the selection leaves the launch's texts in the fields, and they must
                // not be mistaken for a new launch.
                lista(w)->clearSelection();
            }},
        {"an item updated",
            [this](WindowOhjelmienAjastusKaynnistys &w) {
                lista(w)->topLevelItem(0)->setSelected(true);
                kirjoita(w, "TextFieldTunti", u"11"_s);
                // The update makes the changed hour the new starting point for comparison, so
                // closing has nothing left to ask about.
                osa<QPushButton>(w, "PushButtonPaivita")->click();
            }},
        {"the shown item removed",
            [this](WindowOhjelmienAjastusKaynnistys &w) {
                lista(w)->topLevelItem(0)->setSelected(true);
                std::unique_ptr<QMenu> valikko(w.rakennaListanValikko(nullptr));
                valikko->actions().last()->trigger();
            }},
        {"typed and cleared",
            [this](WindowOhjelmienAjastusKaynnistys &w) {
                kirjoita(w, "TextFieldTunti", u"11"_s);
                osa<QCheckBox>(w, "CheckBoxViikkoina")->click();
                osa<QPushButton>(w, "PushButtonTyhjennaKentat")->click();
            }},
    };
    for (const auto &[name, tehdaan] : cases) {
        SCOPED_TRACE(name);
        QPointer<WindowOhjelmienAjastusKaynnistys> w = avaaYhdenKanssa();
        ASSERT_NE(w, nullptr);
        tehdaan(*w);
        // Taken after the action, as some of them add, update or remove a launch themselves;
        // closing must leave exactly that.
        const QStringList ennen = tiedostossa();
        EXPECT_TRUE(w->close());
        EXPECT_EQ(viestit.texts, QStringList());
        EXPECT_EQ(tiedostossa(), ennen);
    }
}

// Where nobody can answer (a signal, the display gone), the fields are stored as the add or the
// update would store them, once, whichever ending follows, and a notice for the next start names
// the window and the launch. The window titles, shows and paints nothing and asks nothing; its
// fields and its list stay as they stand.
TEST_F(AjastusTest, WhereNobodyAnswersTheFieldsAreStoredAsTheirButtonWouldStoreThem)
{
    for (const Kirjoitus &k : kirjoitukset()) {
        SCOPED_TRACE(k.name);
        QPointer<WindowOhjelmienAjastusKaynnistys> w = avaaYhdenKanssa();
        ASSERT_NE(w, nullptr);
        k.tehdaan(*w);
        viestit.texts.clear();
        const int riveja = lista(*w)->topLevelItemCount();
        const QString tunti = teksti(*w, "TextFieldTunti");
        {
            // Watches the display for the storing alone. The block ends before the window is
            // closed, since closing may well change what is on screen.
            testing_support::DisplayWatch naytto;
            platform::dialogs::setUnanswered();
            w->storeUnanswered();
            EXPECT_EQ(naytto.seen, QStringList());
        }
        EXPECT_EQ(tiedostossa(), k.tallessa);
        // The file may have gained a launch, but the list is not refreshed for it, so its row
        // count is compared with the one taken beforehand.
        EXPECT_EQ(lista(*w)->topLevelItemCount(), riveja);
        EXPECT_EQ(teksti(*w, "TextFieldTunti"), tunti);
        // Storing a second time and then closing must both find nothing left to store; otherwise
        // an added launch would appear twice in the file and a second notice in the messages.
        w->storeUnanswered();
        EXPECT_TRUE(w->close());
        // Put back before the checks, so the next round opens its window with questions answered
        // as usual.
        platform::dialogs::setUnanswered(false);
        EXPECT_EQ(tiedostossa(), k.tallessa) << "stored once";
        EXPECT_EQ(viestit.texts,
            QStringList {u"Ikkunan ”Ajastuksella käynnistettävät ohjelmat” kenttiin kirjoitettu ajastus ”"_s + k.nimi + u"” tallennettiin ohjelman sulkeutuessa."_s});
    }
}
