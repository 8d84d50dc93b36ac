#include "windows/tapahtumalisays.h"

#include "canvases/paivakalentericanvas.h"
#include "canvases/paivakalenterimalli.h"
#include "canvases/siirratapahtumaikkuna.h"
#include "canvases/tuntiruudukonkomennot.h"
#include "common/appearance.h"
#include "common/displaywatch.h"
#include "common/fieldclick.h"
#include "common/listcolumns.h"
#include "common/printers.h"
#include "common/shownselection.h"
#include "common/tabroute.h"
#include "common/testhome.h"
#include "common/textarrivals.h"
#include "common/unanswered.h"
#include "common/wait.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "platform/window.h"
#include "state/app.h"
#include "ui/littlearrows.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"
#include "windows/tapahtumalisays_p.h"
#include "windows/varoitus.h"
#include "windows/varoitus2.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;
using namespace tapahtumarivit;

namespace
{

// A day block's requests to open the day-entry window answered as the program answers them.
void avaajat(App &app, PaivaKalenteriCanvas &lohko)
{
    QObject::connect(&lohko, &PaivaKalenteriCanvas::paivaTapahtumanLisaysPyydetty, &app, [&app](const QString &paiva, int sivu) {
        tapahtumalisays::lisaaPaivaTapahtuma(app, paiva, sivu);
    });
}

const QString P = u"\u00B6"_s;
const QString M = u"\u2021"_s;
const QString F = u"\u2020"_s;

QString storeFile()
{
    const auto text = platform::textfile::read(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()));
    return text.value_or(u"<no file>"_s);
}

QString entry(const QStringList &fields)
{
    return fields.join(F);
}

// Types into a field as the user does: a click gives it the focus, the old text is selected and
// replaced.
void typeInto(QWidget *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(field, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void clickRow(QTreeWidget *list, int row)
{
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The window's controls, found by name; an array's have the index after the member's name.
QLineEdit *lineEdit(const tapahtumalisays *w, QStringView name)
{
    return w->findChild<QLineEdit *>(name.toString());
}
QPushButton *pushButton(const tapahtumalisays *w, QStringView name)
{
    return w->findChild<QPushButton *>(name.toString());
}
QCheckBox *checkBox(const tapahtumalisays *w, QStringView name)
{
    return w->findChild<QCheckBox *>(name.toString());
}
QComboBox *comboBox(const tapahtumalisays *w, QStringView name)
{
    return w->findChild<QComboBox *>(name.toString());
}
QLabel *label(const tapahtumalisays *w, QStringView name)
{
    return w->findChild<QLabel *>(name.toString());
}
QPlainTextEdit *textEdit(const tapahtumalisays *w, QStringView name)
{
    return w->findChild<QPlainTextEdit *>(name.toString());
}
QWidget *control(const tapahtumalisays *w, QStringView name)
{
    return w->findChild<QWidget *>(name.toString());
}
QWidget *toolButton(const tapahtumalisays *w, int index)
{
    return control(w, u"Painikekangas%1"_s.arg(index));
}

void pressToolbar(tapahtumalisays *w, int index)
{
    QWidget *button = toolButton(w, index);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(19, 19));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(19, 19));
}

class Tapahtumalisays : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([this] {
            return now;
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            messages.append(m.text);
            return answer;
        });
    }

    void TearDown() override
    {
        if (SiirraTapahtumaIkkuna *dialog = window() ? window()->siirtoIkkuna() : nullptr) {
            dialog->reject();
        }
        if (auto *warning = varoitus::avoin()) {
            warning->close();
        }
        if (auto *question = varoitus2::avoin()) {
            question->close();
        }
        if (tapahtumalisays *w = tapahtumalisays::avoin()) {
            w->kenttiaMuutettuMuttaEiSiirretty = false;
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::dialogs::setHandler({});
        platform::clock::setNow({});
    }

    tapahtumalisays *window()
    {
        return tapahtumalisays::avoin();
    }

    // Opens the window on a date and waits until it is active, as the user finds it.
    tapahtumalisays *open(const QString &date, int page)
    {
        tapahtumalisays::lisaaPaivaTapahtuma(app, date, page);
        tapahtumalisays *w = window();
        EXPECT_NE(w, nullptr);
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            EXPECT_TRUE(w->avattukokonaan);
            // The window's first focus placing has run.
            EXPECT_TRUE(testing_support::waitFor([w] {
                return !w->findChild<QTimer *>(u"Timer1"_s)->isActive();
            }));
        }
        return w;
    }

    void addStored(const QString &line)
    {
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(line));
    }

    void save(QWidget *w, const QString &name)
    {
        const QImage picture = w->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir(testing_support::outputDir()).filePath(name)));
    }

    App app;
    QDateTime now {QDate(2026, 12, 16), QTime(10, 0)};
    QStringList messages;
    platform::dialogs::Button answer = platform::dialogs::Button::Action;
};

} // namespace

// A timed event with a reminder typed through the controls reaches the store file and the alarms;
// then it moves to another day and is deleted there.
TEST_F(Tapahtumalisays, AddsAnEventWithAReminderMovesItAndDeletesIt)
{
    // A planner's day block, refreshed as the open calendars are after every store.
    PaivaKalenteriMalli dayBlock(app);
    dayBlock.naytaPaivittaistapahtumat = true;
    dayBlock.Aseta_kalenteriPaivays(16, 12, 2026);
    int refreshes = 0;
    QObject connection;

    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    QObject::connect(w, &tapahtumalisays::kalenteritPaivitettava, &connection, [&] {
        ++refreshes;
        dayBlock.MerkitsePaivittaistapahtumat();
    });
    EXPECT_EQ(w->PagePanel1->currentIndex(), 1);

    typeInto(w->klotunnitkentta[0], u"14"_s);
    typeInto(lineEdit(w, u"klominuutitkentta0"), u"5"_s);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Hammaslääkäri"_s);
    QTest::mouseClick(checkBox(w, u"CBmuistutus"), Qt::LeftButton, {}, QPoint(6, checkBox(w, u"CBmuistutus")->height() / 2));
    ASSERT_TRUE(checkBox(w, u"CBmuistutus")->isChecked());
    ASSERT_TRUE(lineEdit(w, u"muistukentta")->isEnabled());
    typeInto(lineEdit(w, u"muistukentta"), u"30"_s);
    typeInto(w->klotunnitkentta[1], u"1"_s);
    typeInto(lineEdit(w, u"klominuutitkentta1"), u"30"_s);
    typeInto(textEdit(w, u"tapahtumakuvauskentta"), u"Tarkastus"_s);
    EXPECT_EQ(lineEdit(w, u"klominuutitkentta0")->text(), u"05"_s) << "the minutes were written with two digits when left";
    EXPECT_TRUE(w->kenttiaMuutettuMuttaEiSiirretty);
    EXPECT_TRUE(w->isWindowModified());

    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);

    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
    const Rivi row = w->rivi(0);
    EXPECT_EQ(row[AikaSarake], u"14:05"_s);
    EXPECT_EQ(row[TekstiSarake], u"Hammaslääkäri"_s);
    EXPECT_EQ(row[MuistutusSarake], u"1"_s);
    EXPECT_EQ(row[EtukateenSarake], u"30"_s);
    EXPECT_EQ(row[KestoSarake], u"PT1H30"_s);
    const QString id = row[TunnisteSarake];
    EXPECT_EQ(id.size(), 36);
    EXPECT_FALSE(w->kenttiaMuutettuMuttaEiSiirretty);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(lineEdit(w, u"tapahtumakentta")->text().isEmpty()) << "the fields are cleared after the store";

    EXPECT_EQ(storeFile(), u"20261216"_s + P + P + entry({u"14:05"_s, u"Hammaslääkäri"_s, u"1"_s, u"0"_s, u"30"_s, u"PT1H30"_s, id, u"Tarkastus"_s}));
    ASSERT_EQ(app.HalytysTapahtumat.tapahtumat().size(), 1);
    const KalenteriAlarmLuokka &alarm = app.HalytysTapahtumat.tapahtumat().first();
    EXPECT_EQ(alarm.summarySyote, u"Hammaslääkäri"_s);
    ASSERT_TRUE(alarm.HalytysAika.has_value());
    EXPECT_EQ(*alarm.HalytysAika, platform::Date(2026, 12, 16, 13, 35));
    EXPECT_TRUE(w->paivitettava) << "after the first store the record is replaced, not added again";
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(dayBlock.paivittaistapahtumat.contains(u"Hammaslääkäri"_s)) << dayBlock.paivittaistapahtumat.toStdString();

    // Move it to the 17th at 09:00.
    clickRow(w->LBtapahtumat, 0);
    ASSERT_EQ(w->valittuRivi(), 0);
    ASSERT_TRUE(pushButton(w, u"PushButton11")->isEnabled());
    QTest::mouseClick(pushButton(w, u"PushButton11"), Qt::LeftButton);
    SiirraTapahtumaIkkuna *dialog = w->siirtoIkkuna();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLineEdit *>(u"kentta0"_s)->text(), u"14"_s);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(u"kentta1"_s)->text(), u"05"_s);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(u"kentta2"_s)->text(), u"16"_s);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(u"kentta3"_s)->text(), u"12"_s);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(u"kentta4"_s)->text(), u"2026"_s);
    dialog->findChild<QLineEdit *>(u"kentta0"_s)->setText(u"09"_s);
    dialog->findChild<QLineEdit *>(u"kentta1"_s)->setText(u"00"_s);
    dialog->findChild<QLineEdit *>(u"kentta2"_s)->setText(u"17"_s);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Painike0"_s), Qt::LeftButton);
    EXPECT_EQ(w->siirtoIkkuna(), nullptr);
    EXPECT_EQ(w->LBtapahtumat->topLevelItemCount(), 0);
    EXPECT_FALSE(w->kenttiaMuutettuMuttaEiSiirretty) << "the fields emptied after the move are no edit";
    EXPECT_EQ(storeFile(), u"20261217"_s + P + P + entry({u"09:00"_s, u"Hammaslääkäri"_s, u"1"_s, u"0"_s, u"30"_s, u"PT1H30"_s, id, u"Tarkastus"_s}));
    ASSERT_EQ(app.HalytysTapahtumat.tapahtumat().size(), 1);
    EXPECT_EQ(*app.HalytysTapahtumat.tapahtumat().first().HalytysAika, platform::Date(2026, 12, 17, 8, 30));
    EXPECT_FALSE(dayBlock.paivittaistapahtumat.contains(u"Hammaslääkäri"_s)) << "the day block of the 16th no longer shows it";

    // The day after shows it; deleting it there empties the store.
    pressToolbar(w, 5);
    EXPECT_EQ(w->NaytettavaPaiva, platform::Date(2026, 12, 17));
    EXPECT_EQ(w->windowTitle().remove(u"[*]"_s), u"Päivittäismerkinnät 17.12.2026"_s);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
    clickRow(w->LBtapahtumat, 0);
    QTest::mouseClick(pushButton(w, u"PushButton4"), Qt::LeftButton);
    EXPECT_EQ(w->LBtapahtumat->topLevelItemCount(), 0);
    EXPECT_FALSE(pushButton(w, u"PushButton4")->isEnabled());
    EXPECT_EQ(storeFile(), QString());
    EXPECT_TRUE(app.HalytysTapahtumat.tapahtumat().isEmpty());
    EXPECT_FALSE(w->paivitettava);
}

// The window is finished enough to look at: both pages with a day's entries, saved as pictures.
TEST_F(Tapahtumalisays, Screenshots)
{
    addStored(u"20261216"_s + P + u"Joulujuhla koululla klo 18.\\nMuista tuoda piparit."_s + P
        + entry({u"08:30"_s, u"Aamupalaveri"_s, u"1"_s, u"0"_s, u"15"_s, u"PT1H"_s, u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, QString()}) + M
        + entry({u"12:00"_s,
            u"Lounas Annan kanssa"_s,
            u"0"_s,
            u"0"_s,
            u"0"_s,
            u"PT1H30"_s,
            u"1f8fad5b-d9cb-469f-a165-70867728950e|&h3366CC"_s,
            u"Ravintola Kappeli"_s})
        + M + entry({u"14:00"_s, u"Hammaslääkäri"_s, u"1"_s, u"0"_s, u"30"_s, u"PT0H45"_s, u"2f8fad5b-d9cb-469f-a165-70867728950e"_s, QString()}));
    app.merkintaVarit.append(merkintaVaritLuokka {QVariant(u"&h3366CC"_s), u"Sininen"_s});
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    clickRow(w->LBtapahtumat, 1);
    EXPECT_TRUE(testing_support::waitFor([w] {
        return lineEdit(w, u"VarinNImiKentta")->text() == u"Sininen"_s;
    }));
    EXPECT_EQ(lineEdit(w, u"VarinNImiKentta")->text(), u"Sininen"_s);
    EXPECT_EQ(w->size().width() >= 563, true);
    save(w, u"tapahtumalisays-tapahtumat.png"_s);
    pressToolbar(w, 0);
    EXPECT_EQ(w->PagePanel1->currentIndex(), 0);
    save(w, u"tapahtumalisays-viestit.png"_s);

    pressToolbar(w, 1);
    clickRow(w->LBtapahtumat, 0);
    QTest::mouseClick(pushButton(w, u"PushButton11"), Qt::LeftButton);
    ASSERT_NE(w->siirtoIkkuna(), nullptr);
    testing_support::spin(50);
    save(w->siirtoIkkuna(), u"siirratapahtumaikkuna.png"_s);
    w->siirtoIkkuna()->reject();

    varoitus2 *question = varoitus2::instanssi(w);
    testing_support::spin(50);
    save(question, u"varoitus2.png"_s);
    question->close();
    varoitus *warning = varoitus::instanssi(w, app);
    testing_support::spin(50);
    save(warning, u"varoitus.png"_s);
    warning->close();
}

TEST_F(Tapahtumalisays, LoadingADayFillsTheWindow)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    addStored(u"20261201"_s + P + u"toinen päivä"_s + P);
    addStored(u"20261216"_s + P + u"rivi 1\\nrivi 2"_s + P
        + entry({u"07:45"_s, u"Juna"_s, u"1"_s, u"1"_s, u"10"_s, u"PT2H05"_s, id + u"|&hFF0000"_s, u"eka\\ntoka"_s}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().remove(u"[*]"_s), u"Päivittäismerkinnät 16.12.2026"_s);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"16.12.2026"_s);
    EXPECT_EQ(textEdit(w, u"viestikentta")->toPlainText(), u"rivi 1\nrivi 2"_s);
    EXPECT_TRUE(w->paivitettava);
    EXPECT_EQ(w->tapahtumavarastonkohta, 2);
    EXPECT_EQ(w->vanhojaRivejaLBlistalla, 1);
    EXPECT_EQ(pushButton(w, u"PushButton5")->text(), u"Päivitä"_s);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
    EXPECT_EQ(w->LBtapahtumat->topLevelItem(0)->text(0), u"07:45"_s);
    EXPECT_EQ(w->LBtapahtumat->topLevelItem(0)->text(1), u"Juna"_s);

    clickRow(w->LBtapahtumat, 0);
    EXPECT_EQ(w->klotunnitkentta[0]->text(), u"07"_s);
    EXPECT_EQ(lineEdit(w, u"klominuutitkentta0")->text(), u"45"_s);
    EXPECT_EQ(w->klotunnitkentta[1]->text(), u"2"_s);
    EXPECT_EQ(lineEdit(w, u"klominuutitkentta1")->text(), u"05"_s);
    EXPECT_TRUE(checkBox(w, u"CBmuistutus")->isChecked());
    EXPECT_TRUE(checkBox(w, u"CBaani")->isChecked()) << "the sound box is set after the reminder switch has run";
    EXPECT_EQ(lineEdit(w, u"muistukentta")->text(), u"10"_s);
    EXPECT_EQ(label(w, u"UIDnumero")->text(), id);
    EXPECT_EQ(textEdit(w, u"tapahtumakuvauskentta")->toPlainText(), u"eka\ntoka"_s);
    EXPECT_EQ(w->variTekstina(), u"&hFF0000"_s);
    EXPECT_FALSE(w->kenttiaMuutettuMuttaEiSiirretty) << "showing a row is no edit";
    for (QPushButton *b : {pushButton(w, u"PushButton1"), pushButton(w, u"PushButton4"), pushButton(w, u"PushButton11")}) {
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_FALSE(pushButton(w, u"PushButton10")->isEnabled()) << "no duplication window takes the request";

    // A click below the rows leaves none selected: the row buttons go grey, the colour white.
    QTest::mouseClick(w->LBtapahtumat->viewport(), Qt::LeftButton, {}, QPoint(10, w->LBtapahtumat->viewport()->height() - 3));
    EXPECT_EQ(w->valittuRivi(), -1);
    for (QPushButton *b : {pushButton(w, u"PushButton1"), pushButton(w, u"PushButton4"), pushButton(w, u"PushButton10"), pushButton(w, u"PushButton11")}) {
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_TRUE(lineEdit(w, u"tapahtumakentta")->text().isEmpty());
    EXPECT_EQ(w->variTekstina(), u"&hFFFFFF"_s);

    // Nothing done: closing leaves the record as it was.
    const QString before = storeFile();
    w->close();
    EXPECT_EQ(storeFile(), before);
}

// Events without a text, as the calendar import brings an event with neither a summary nor a
// location, show as rows of their time and fields, each of its own, and a day left as it was keeps
// its bytes, also after such a row was looked at and the day stored again.
TEST_F(Tapahtumalisays, EventsWithoutATextShowAndStoreAsTheyWere)
{
    const QString paiva = u"20261216"_s + P + P + entry({u"10:00"_s, u"Kokous"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"kokous-2026"_s, QString()}) + M
        + entry({u"10:00"_s, QString(), u"0"_s, u"0"_s, u"0"_s, u"PT00H30"_s, u"nimeton-toinen-2026"_s, QString()}) + M
        + entry({u"10:00"_s, QString(), u"1"_s, u"1"_s, u"15"_s, u"PT00H30"_s, u"nimeton-2026"_s, u"Asialista"_s});
    addStored(paiva);
    ASSERT_EQ(storeFile(), paiva);
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->LBtapahtumat->topLevelItem(i)->text(0), u"10:00"_s);
        EXPECT_EQ(w->LBtapahtumat->topLevelItem(i)->text(1), i == 0 ? u"Kokous"_s : QString());
    }
    clickRow(w->LBtapahtumat, 2);
    EXPECT_TRUE(lineEdit(w, u"tapahtumakentta")->text().isEmpty());
    EXPECT_TRUE(checkBox(w, u"CBmuistutus")->isChecked());
    EXPECT_EQ(lineEdit(w, u"muistukentta")->text(), u"15"_s);
    EXPECT_EQ(label(w, u"UIDnumero")->text(), u"nimeton-2026"_s);
    EXPECT_EQ(textEdit(w, u"tapahtumakuvauskentta")->toPlainText(), u"Asialista"_s);
    EXPECT_FALSE(w->kenttiaMuutettuMuttaEiSiirretty);
    save(w, u"tapahtumalisays_tekstittomat.png"_s);
    pushButton(w, u"PushButton5")->click();
    EXPECT_EQ(varoitus::avoin(), nullptr);
    ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
    EXPECT_EQ(storeFile(), paiva);
    EXPECT_EQ(w->LBtapahtumat->topLevelItemCount(), 3);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
    EXPECT_EQ(storeFile(), paiva);
}

// An iCalendar file opened while the window shows 21.12. adds a meeting that day, and another
// part removes two events and changes one. The window stores only what the user changed: the
// meeting stays, an event removed outside stays removed unless the user changed it, an event the
// user deleted stays deleted, and the message the user typed is written beside it all.
TEST_F(Tapahtumalisays, TheUsersEditsMergeWithWhatTheStoreGotMeanwhile)
{
    const auto tapahtuma = [](const QString &aika, const QString &teksti, const QString &id, const QString &kuvaus = QString()) {
        return entry({aika, teksti, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, id, kuvaus});
    };
    addStored(u"20261221"_s + P + u"Talvipäivänseisaus"_s + P + tapahtuma(u"08:00"_s, u"Aamu"_s, u"id-aamu-0001"_s) + M
        + tapahtuma(u"12:00"_s, u"Lounas"_s, u"id-lounas-01"_s) + M + tapahtuma(u"15:00"_s, u"Kahvi"_s, u"id-kahvi-001"_s) + M
        + tapahtuma(u"18:00"_s, u"Sauna"_s, u"id-sauna-001"_s));
    tapahtumalisays *w = open(u"21.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    typeInto(textEdit(w, u"viestikentta"), u"Lyhin päivä"_s);

    const QString kokous = tapahtuma(u"10:00"_s, u"Kokous"_s, u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s, u"Tuotu"_s);
    const QString muualla = u"20261221"_s + P + u"Talvipäivänseisaus"_s + P + tapahtuma(u"08:00"_s, u"Aamu"_s, u"id-aamu-0001"_s, u"muualla lisätty"_s) + M
        + tapahtuma(u"12:00"_s, u"Lounas"_s, u"id-lounas-01"_s);
    ASSERT_TRUE(app.tapahtumavarasto.paivitaTapahtumaRivi(store::PaivaTietue::purettu(muualla)));
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20261221"_s + P + P + kokous));

    // The sauna, removed outside, is changed by the user: it stays, as the user has it.
    pressToolbar(w, 1);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 4);
    clickRow(w->LBtapahtumat, 3);
    ASSERT_EQ(label(w, u"UIDnumero")->text(), u"id-sauna-001"_s);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Sauna myöhemmin"_s);
    QTest::mouseClick(pushButton(w, u"PushButton1"), Qt::LeftButton);
    QStringList naytetyt;
    for (const Rivi &r : w->rivit()) {
        naytetyt << r[AikaSarake] + u' ' + r[TekstiSarake];
    }
    EXPECT_EQ(naytetyt, (QStringList {u"08:00 Aamu"_s, u"10:00 Kokous"_s, u"12:00 Lounas"_s, u"18:00 Sauna myöhemmin"_s}));
    EXPECT_EQ(label(w, u"UIDnumero")->text(), u"id-sauna-001"_s) << "the edited row stays selected";
    EXPECT_EQ(w->rivi(w->valittuRivi())[TunnisteSarake], u"id-sauna-001"_s);

    // The user deletes the lunch; then closes the window.
    clickRow(w->LBtapahtumat, 2);
    ASSERT_EQ(label(w, u"UIDnumero")->text(), u"id-lounas-01"_s);
    QTest::mouseClick(pushButton(w, u"PushButton4"), Qt::LeftButton);
    w->close();
    EXPECT_EQ(storeFile(),
        u"20261221"_s + P + u"Lyhin päivä"_s + P + tapahtuma(u"08:00"_s, u"Aamu"_s, u"id-aamu-0001"_s, u"muualla lisätty"_s) + M + kokous + M
            + tapahtuma(u"18:00"_s, u"Sauna myöhemmin"_s, u"id-sauna-001"_s));
}

// The window is open on 21.12. when an iCalendar file opened by a second start adds a meeting
// that day; closing the window keeps the meeting, whether the user typed a message or nothing.
TEST_F(Tapahtumalisays, ClosingKeepsAMeetingStoredMeanwhile)
{
    const QString kokous = entry({u"10:00"_s, u"Kokous"_s, u"0"_s, u"0"_s, u"0"_s, u"PT01H00"_s, u"6f9619ff-8b86-d011-b42d-00c04fc964ff"_s, QString()});
    struct Case {
        const char *name;
        QString kirjoitettu; // typed into the message field; none for nothing
        QString viesti; // the stored message after closing
    };
    const Case cases[] = {
        {"nothing typed", QString(), u"Talvipäivänseisaus"_s},
        {"a message typed", u"Lyhin päivä"_s, u"Lyhin päivä"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20261221"_s + P + u"Talvipäivänseisaus"_s + P));
        tapahtumalisays *w = open(u"21.12.2026"_s, 0);
        ASSERT_NE(w, nullptr);
        if (!c.kirjoitettu.isEmpty()) {
            typeInto(textEdit(w, u"viestikentta"), c.kirjoitettu);
        }
        addStored(u"20261221"_s + P + P + kokous);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(storeFile(), u"20261221"_s + P + c.viesti + P + kokous);
    }
}

// A message the user did not touch is the store's: one changed outside is not written back over.
TEST_F(Tapahtumalisays, AMessageTheUserLeftIsTheStores)
{
    addStored(u"20261221"_s + P + u"vanha"_s + P);
    tapahtumalisays *w = open(u"21.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(app.tapahtumavarasto.paivitaTapahtumaRivi(store::PaivaTietue {u"20261221"_s, u"muualla kirjoitettu"_s, {}}));
    typeInto(w->klotunnitkentta[0], u"9"_s);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Uusi"_s);
    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
    EXPECT_EQ(textEdit(w, u"viestikentta")->toPlainText(), u"muualla kirjoitettu"_s);
    w->close();
    const QString stored = storeFile();
    EXPECT_TRUE(stored.startsWith(u"20261221"_s + P + u"muualla kirjoitettu"_s + P + u"09:00"_s + F + u"Uusi"_s)) << stored.toStdString();
}

// A record in the short form the store reads (fewer than eight fields, no closing separator) keeps
// its bytes while the user leaves its date as it was: looking at the day, going on to another
// date or duplicating one of its entries writes nothing over it.
TEST_F(Tapahtumalisays, ADayTheUserLeftKeepsItsBytes)
{
    const QByteArray tiedosto = QStringLiteral("20261216\u00B6Talvi\u00B612:00\u2020Lounas\n"
                                               "20261217\u00B6\u00B609:00\u2020Aamu\u20201\u2021"
                                               "18:00\u2020Sauna\u20200\u20200\u20200\u2020PT1H\n")
                                    .toUtf8();
    struct Case {
        const char *name;
        std::function<void(tapahtumalisays *)> tee;
    };
    const Case cases[] = {
        {"closed", [](tapahtumalisays *w) {
             w->close();
         }},
        {"on to another date", [](tapahtumalisays *w) {
             w->SiirryPaivaan(u"17.12.2026"_s);
             w->close();
         }},
        {"a day step", [](tapahtumalisays *w) {
             pressToolbar(w, 5);
             pressToolbar(w, 4);
             w->close();
         }},
        {"an entry duplicated", [](tapahtumalisays *w) {
             clickRow(w->LBtapahtumat, 0);
             QTest::mouseClick(pushButton(w, u"PushButton10"), Qt::LeftButton);
             w->close();
         }},
    };
    const QString polku = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(polku);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(tiedosto), tiedosto.size());
        }
        ASSERT_TRUE(app.tapahtumavarasto.luePaivittaisetTiedot());
        tapahtumalisays *w = open(u"16.12.2026"_s, 1);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
        c.tee(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
        QFile f(polku);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), tiedosto);
    }
}

TEST_F(Tapahtumalisays, ClosingAnUntouchedEmptyDayWritesNothing)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->paivitettava);
    w->close();
    EXPECT_EQ(storeFile(), u"<no file>"_s);
}

// In a day the store did not have, later stores replace the record: an event deleted after the
// first store does not come back, and a row added while another is shown gets its own identifier.
TEST_F(Tapahtumalisays, ADeletedEventNeverComesBack)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    typeInto(w->klotunnitkentta[0], u"9"_s);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Ensimmäinen"_s);
    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
    clickRow(w->LBtapahtumat, 0);
    const QString firstId = w->rivi(0)[TunnisteSarake];
    typeInto(w->klotunnitkentta[0], u"11"_s);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Toinen"_s);
    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 2);
    const QString secondId = w->rivi(1)[TunnisteSarake];
    EXPECT_NE(firstId, secondId);
    EXPECT_EQ(secondId.size(), 36);

    clickRow(w->LBtapahtumat, 0);
    QTest::mouseClick(pushButton(w, u"PushButton4"), Qt::LeftButton);
    const QString stored = storeFile();
    EXPECT_FALSE(stored.contains(u"Ensimmäinen"_s)) << stored.toStdString();
    EXPECT_TRUE(stored.contains(u"Toinen"_s));
    w->close();
    EXPECT_EQ(app.tapahtumavarasto.tietueidenMaara(), 1);
    EXPECT_FALSE(storeFile().contains(u"Ensimmäinen"_s));
}

// A deleted or moved row leaves the list without a chosen row and the fields empty. In single
// selection the list would choose the next row instead, fill the fields with it, and a new event
// typed there would then change that row.
TEST_F(Tapahtumalisays, ARowTakenOutLeavesNoRowChosen)
{
    struct Case {
        const char *name;
        QString date;
        std::function<void(tapahtumalisays *)> takeOut;
    };
    const Case cases[] = {
        {"Poista", u"16.12.2026"_s,
            [](tapahtumalisays *w) {
                QTest::mouseClick(pushButton(w, u"PushButton4"), Qt::LeftButton);
            }},
        {"Siirrä päivään", u"18.12.2026"_s,
            [](tapahtumalisays *w) {
                QTest::mouseClick(pushButton(w, u"PushButton11"), Qt::LeftButton);
                SiirraTapahtumaIkkuna *dialog = w->siirtoIkkuna();
                ASSERT_NE(dialog, nullptr);
                dialog->findChild<QLineEdit *>(u"kentta2"_s)->setText(u"20"_s);
                QTest::mouseClick(dialog->findChild<QPushButton *>(u"Painike0"_s), Qt::LeftButton);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = c.date.mid(6, 4) + c.date.mid(3, 2) + c.date.left(2);
        addStored(key + P + P + entry({u"08:00"_s, u"Aamu"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-a"_s, QString()}) + M
            + entry({u"10:00"_s, u"Keskipäivä"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-b"_s, QString()}) + M
            + entry({u"12:00"_s, u"Ilta"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-c"_s, QString()}));
        tapahtumalisays *w = open(c.date, 1);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 3);
        clickRow(w->LBtapahtumat, 1);
        ASSERT_EQ(lineEdit(w, u"tapahtumakentta")->text(), u"Keskipäivä"_s);

        c.takeOut(w);
        ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 2);
        EXPECT_EQ(w->valittuRivi(), -1);
        EXPECT_EQ(w->LBtapahtumat->currentItem(), nullptr);
        EXPECT_EQ(lineEdit(w, u"tapahtumakentta")->text(), QString());
        EXPECT_EQ(w->klotunnitkentta[0]->text(), QString());
        for (const QStringView button : {u"PushButton1", u"PushButton4", u"PushButton10", u"PushButton11"}) {
            EXPECT_FALSE(pushButton(w, button)->isEnabled()) << button.toString().toStdString();
        }

        // A new event typed now is a new row; the rows left keep what they were.
        typeInto(w->klotunnitkentta[0], u"14"_s);
        typeInto(lineEdit(w, u"tapahtumakentta"), u"Uusi"_s);
        QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
        QStringList texts;
        for (const Rivi &r : w->rivit()) {
            texts << r[AikaSarake] + u' ' + r[TekstiSarake];
        }
        EXPECT_EQ(texts, (QStringList {u"08:00 Aamu"_s, u"12:00 Ilta"_s, u"14:00 Uusi"_s}));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Poista" stores the day at once and empties the fields, so nothing is left unsaved: the title
// loses its modified mark, in the title bar and in the Window menu.
TEST_F(Tapahtumalisays, ADeleteStoredAtOnceClearsTheModifiedMark)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    typeInto(w->klotunnitkentta[0], u"9"_s);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Ensimmäinen"_s);
    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
    clickRow(w->LBtapahtumat, 0);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Muutettu"_s);
    ASSERT_TRUE(w->isWindowModified());

    QTest::mouseClick(pushButton(w, u"PushButton4"), Qt::LeftButton);
    EXPECT_FALSE(storeFile().contains(u"Ensimmäinen"_s));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(w->kenttiaMuutettuMuttaEiSiirretty);
    EXPECT_EQ(platform::MenuBar::shownTitle(w), u"Päivittäismerkinnät 16.12.2026"_s);
}

// The calendars' "Avaa päivittäisaikataulu" on a minimised window brings it back.
TEST_F(Tapahtumalisays, OpeningAgainBringsBackAMinimisedWindow)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    w->showMinimized();
    ASSERT_TRUE(w->isMinimized());
    tapahtumalisays::lisaaPaivaTapahtuma(app, u"17.12.2026"_s, 1);
    EXPECT_EQ(window(), w);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"17.12.2026"_s);
}

TEST_F(Tapahtumalisays, UpdateKeepsTheIdentifier)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    addStored(u"20261216"_s + P + P + entry({u"10:00"_s, u"Vanha"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, id, QString()}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    clickRow(w->LBtapahtumat, 0);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Uusi teksti"_s);
    QTest::mouseClick(pushButton(w, u"PushButton1"), Qt::LeftButton);
    EXPECT_EQ(storeFile(), u"20261216"_s + P + P + entry({u"10:00"_s, u"Uusi teksti"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, id, QString()}));
}

TEST_F(Tapahtumalisays, SeparatorsTypedIntoFieldsCannotSplitTheRecord)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"a"_s + P + u"20991231"_s + P + u"b"_s + M + u"c"_s + F + u"d|e"_s);
    typeInto(textEdit(w, u"tapahtumakuvauskentta"), u"x"_s + F + u"y"_s + M + u"z"_s);
    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
    pressToolbar(w, 0);
    typeInto(textEdit(w, u"viestikentta"), u"viesti"_s + P + u"lisää"_s);
    w->close();

    ASSERT_EQ(app.tapahtumavarasto.tietueidenMaara(), 1);
    const QString line = app.tapahtumavarasto.rivi(1);
    EXPECT_EQ(line.split(P).size(), 3);
    EXPECT_EQ(line.split(P).value(2).split(M).size(), 1);
    EXPECT_EQ(line.split(P).value(2).split(F).size(), 8);
    EXPECT_TRUE(app.tapahtumavarasto.tietue(20991231).isEmpty());

    tapahtumalisays *again = open(u"16.12.2026"_s, 1);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->LBtapahtumat->topLevelItemCount(), 1);
    EXPECT_EQ(again->rivi(0)[TekstiSarake], u"a 20991231 b c d|e"_s);
    EXPECT_EQ(textEdit(again, u"viestikentta")->toPlainText(), u"viesti lisää"_s);
}

// The toolbar's delete button and the parked one take the shown day's whole record without a
// question: the calendars are refreshed and the window closes, the other days stay.
TEST_F(Tapahtumalisays, DeletingTheWholeDayAsksNothing)
{
    struct Case {
        const char *name;
        std::function<void(tapahtumalisays *)> press;
    };
    const Case cases[] = {
        {"toolbar", [](tapahtumalisays *w) { pressToolbar(w, 2); }},
        {"button", [](tapahtumalisays *w) { pushButton(w, u"PushButton7")->click(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        addStored(u"20261215"_s + P + u"eilinen"_s + P);
        addStored(u"20261216"_s + P + u"tämä päivä"_s + P);
        tapahtumalisays *w = open(u"16.12.2026"_s, 0);
        ASSERT_NE(w, nullptr);
        int refreshes = 0;
        QObject::connect(w, &tapahtumalisays::kalenteritPaivitettava, w, [&refreshes] {
            ++refreshes;
        });

        c.press(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(tapahtumalisays::avoin(), nullptr);
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(storeFile(), u"20261215"_s + P + u"eilinen"_s + P);
        ASSERT_TRUE(app.tapahtumavarasto.poistaVanhemmat(20270101));
    }
}

TEST_F(Tapahtumalisays, DeletingADayWithoutARecordDoesNothing)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    pressToolbar(w, 2);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(tapahtumalisays::avoin(), w);
}

TEST_F(Tapahtumalisays, ClosingWithFieldEditsAsksFirst)
{
    addStored(u"20261216"_s + P + P + entry({u"10:00"_s, u"Tallessa"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-123456789"_s, QString()}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Kesken"_s);
    ASSERT_TRUE(w->kenttiaMuutettuMuttaEiSiirretty);

    w->close();
    varoitus *warning = varoitus::avoin();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->StaticText1->text(),
        u"Et siirtänyt tapahtumaan viimeksi tekemiäsi muutoksia tapahtumalistalle. Haluatko tallettaa tiedot ilman näitä muutoksia?"_s);
    EXPECT_EQ(tapahtumalisays::avoin(), w);

    QTest::mouseClick(warning->painike[0], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(varoitus::avoin(), nullptr);
    ASSERT_EQ(tapahtumalisays::avoin(), w);
    EXPECT_EQ(lineEdit(w, u"tapahtumakentta")->text(), u"Kesken"_s);

    // The store button warns the same way; "Tallenna tällaisenaan" stores and closes.
    pushButton(w, u"PushButton5")->click();
    warning = varoitus::avoin();
    ASSERT_NE(warning, nullptr);
    QTest::mouseClick(warning->painike[2], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tapahtumalisays::avoin(), nullptr);
    EXPECT_TRUE(storeFile().contains(u"Tallessa"_s));
    EXPECT_FALSE(storeFile().contains(u"Kesken"_s));
}

// Where nobody can answer the warning (a signal, the display gone), no word typed into the event
// fields is lost: the event goes into the row it was read from, or into a new row, and the day is
// stored with its message, told in a notice for the next start that names the window and the
// event. Fields that hold no text add no row. Nothing is shown or asked, and the close that follows
// stores nothing more.
TEST_F(Tapahtumalisays, WhereNobodyAnswersTheEventInTheFieldsIsStoredWithTheDay)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    const QString tallessa = entry({u"10:00"_s, u"Tallessa"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, id, QString()});
    struct Case {
        const char *name;
        std::function<void(tapahtumalisays *)> kirjoitetaan;
        QStringList rivit; // time, text and description of each stored row
        QString viesti;
        QString kerrottu; // the event the notice for the next start names; none for none
    };
    const Case cases[] = {
        {"a new event with a description and a message",
            [](tapahtumalisays *w) {
                w->PagePanel1->setCurrentIndex(0);
                typeInto(textEdit(w, u"viestikentta"), u"Joulusiivous"_s);
                w->PagePanel1->setCurrentIndex(1);
                typeInto(w->klotunnitkentta[0], u"9"_s);
                typeInto(lineEdit(w, u"tapahtumakentta"), u"Kuusi"_s);
                typeInto(textEdit(w, u"tapahtumakuvauskentta"), u"torilta"_s);
            },
            {u"09:00 Kuusi torilta"_s, u"10:00 Tallessa "_s},
            u"Joulusiivous"_s,
            u"09:00 Kuusi"_s},
        {"the chosen row's text edited",
            [](tapahtumalisays *w) {
                clickRow(w->LBtapahtumat, 0);
                typeInto(lineEdit(w, u"tapahtumakentta"), u"Muutettu"_s);
            },
            {u"10:00 Muutettu "_s},
            QString(),
            u"10:00 Muutettu"_s},
        {"a time typed into the proposed event",
            [](tapahtumalisays *w) {
                typeInto(w->klotunnitkentta[0], u"9"_s);
            },
            {u"09:00 Tapaaminen "_s, u"10:00 Tallessa "_s},
            QString(),
            u"09:00 Tapaaminen"_s},
        {"a time typed with the text emptied",
            [](tapahtumalisays *w) {
                typeInto(lineEdit(w, u"tapahtumakentta"), QString());
                typeInto(w->klotunnitkentta[0], u"9"_s);
            },
            {u"10:00 Tallessa "_s},
            QString(),
            QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20261216"_s + P + P + tallessa));
        tapahtumalisays *w = open(u"16.12.2026"_s, 1);
        ASSERT_NE(w, nullptr);
        c.kirjoitetaan(w);
        ASSERT_TRUE(w->kenttiaMuutettuMuttaEiSiirretty);
        {
            testing_support::DisplayWatch naytto;
            w->storeUnanswered();
            EXPECT_EQ(naytto.seen, QStringList());
        }
        const QString tietue = storeFile();
        EXPECT_TRUE(tietue.startsWith(u"20261216"_s + P + c.viesti + P)) << tietue.toStdString();
        QStringList rivit;
        for (const QString &tapahtuma : tietue.section(P, 2).split(M)) {
            const QStringList kentat = tapahtuma.split(F);
            rivit << kentat.value(0) + u' ' + kentat.value(1) + u' ' + kentat.value(7);
        }
        EXPECT_EQ(rivit, c.rivit);
        EXPECT_TRUE(tietue.contains(id)) << "the row read keeps its identifier";

        platform::dialogs::setUnanswered();
        EXPECT_TRUE(w->close());
        platform::dialogs::setUnanswered(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(varoitus::avoin(), nullptr);
        EXPECT_EQ(tapahtumalisays::avoin(), nullptr);
        EXPECT_EQ(storeFile(), tietue);
        EXPECT_EQ(messages,
            c.kerrottu.isEmpty() ? QStringList()
                                 : QStringList {u"Ikkunan ”Päivittäismerkinnät 16.12.2026” kenttiin kirjoitettu tapahtuma ”"_s + c.kerrottu
                                       + u"” tallennettiin ohjelman sulkeutuessa."_s});
    }
}

// What the day's message and the event's fields take besides typing is kept as typing is: a text
// dropped from another program while the focus is elsewhere, a middle-click paste, a command of
// the menu or of the spelling panel, a spelling suggestion, an undo. Where nobody answers (a
// signal, the display gone) it is stored with the day; a close stores the message, and asks
// before it lets an event's field edits go.
TEST_F(Tapahtumalisays, EveryWayATextComesIntoTheDayIsKept)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    const auto paiva = [this, id](int sivu, int kentta) {
        return [this, id, sivu, kentta](const QString &pidetty) -> platform::Window * {
            QStringList tapahtuma {u"10:00"_s, u"Tallessa"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, id, QString()};
            if (kentta >= 0) {
                tapahtuma[kentta] = pidetty;
            }
            EXPECT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20261216"_s + P + (kentta < 0 ? pidetty : QString()) + P + entry(tapahtuma)));
            tapahtumalisays *w = open(u"16.12.2026"_s, sivu);
            if (w && kentta >= 0) {
                clickRow(w->LBtapahtumat, 0);
            }
            return w;
        };
    };
    // The day's message, then each event's time, text and description.
    const auto tallessa = [] {
        const QString tietue = storeFile();
        std::string tulos = tietue.section(P, 1, 1).toStdString();
        for (const QString &tapahtuma : tietue.section(P, 2).split(M)) {
            const QStringList kentat = tapahtuma.split(F);
            tulos += "|" + QString(kentat.value(0) + u' ' + kentat.value(1) + u' ' + kentat.value(7)).toStdString();
        }
        return tulos;
    };
    const auto kysyy = [this](platform::Window *w) {
        EXPECT_FALSE(w->close());
        varoitus *varoitus = varoitus::avoin();
        ASSERT_NE(varoitus, nullptr);
        QTest::mouseClick(varoitus->painike[0], Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tapahtumalisays::avoin(), w);
        window()->kenttiaMuutettuMuttaEiSiirretty = false;
    };
    testing_support::expectArrivalsStored({
        {"the day's message",
            paiva(0, -1),
            u"viestikentta"_s,
            u"PagePanel1"_s,
            tallessa,
            [](const QString &naytetty) {
                return naytetty.toStdString() + "|10:00 Tallessa ";
            }},
        {"the event's text",
            paiva(1, 1),
            u"tapahtumakentta"_s,
            u"tapahtumakuvauskentta"_s,
            tallessa,
            [](const QString &naytetty) {
                return "|10:00 " + naytetty.toStdString() + " ";
            },
            kysyy},
        {"the event's description",
            paiva(1, 7),
            u"tapahtumakuvauskentta"_s,
            u"tapahtumakentta"_s,
            tallessa,
            [](const QString &naytetty) {
                return "|10:00 Tallessa " + naytetty.toStdString();
            },
            kysyy},
    });
}

// With the store refusing its file since the start (one it could not read), what the user typed on
// a day stays in the window: a step to another day, or a calendar's request for one, keeps the day
// and says why each time it is tried, for else the press would seem to do nothing; a close asks,
// keeping the window keeps the words, and closing without them is the user's choice. Where nobody
// can answer, the close stores what the store takes and goes without asking.
TEST_F(Tapahtumalisays, AChangeTheStoreCannotWriteStaysInTheWindowUntilTheUserLetsItGo)
{
    const QString tiedosto = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    ASSERT_TRUE(QDir().mkpath(tiedosto));
    ASSERT_FALSE(app.tapahtumavarasto.luePaivittaisetTiedot());
    const QString polku = QDir::toNativeSeparators(tiedosto);
    const QString pysyyAuki = u"Merkintää ei voitu tallentaa tiedostoon "_s + polku + u", joten päivä pysyy auki."_s;
    const QString eiTallennettu = u"Tekstiä ei voitu tallentaa tiedostoon "_s + polku + u"."_s;
    struct Case {
        const char *name;
        QString paiva;
        int sivu;
        std::function<void(tapahtumalisays *)> kirjoitetaan;
        std::function<QString(tapahtumalisays *)> nakyy;
        QString odotettu;
    };
    const Case cases[] = {
        {"a day message", u"16.12.2026"_s, 0,
            [](tapahtumalisays *w) {
                typeInto(textEdit(w, u"viestikentta"), u"Joulusiivous"_s);
            },
            [](tapahtumalisays *w) {
                return textEdit(w, u"viestikentta")->toPlainText();
            },
            u"Joulusiivous"_s},
        {"an event added to the list", u"17.12.2026"_s, 1,
            [](tapahtumalisays *w) {
                typeInto(lineEdit(w, u"tapahtumakentta"), u"Kuusi"_s);
                QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
            },
            [](tapahtumalisays *w) {
                return w->rivi(0)[1];
            },
            u"Kuusi"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        answer = platform::dialogs::Button::Action;
        tapahtumalisays *w = open(c.paiva, c.sivu);
        ASSERT_NE(w, nullptr);
        c.kirjoitetaan(w);
        ASSERT_FALSE(w->kenttiaMuutettuMuttaEiSiirretty);

        pressToolbar(w, 5);
        pressToolbar(w, 5);
        tapahtumalisays::korjaaPaivaTapahtuma(app, u"20.12.2026"_s);
        const QStringList kolmesti {pysyyAuki, pysyyAuki, pysyyAuki};
        EXPECT_EQ(messages, kolmesti);
        EXPECT_EQ(tapahtumalisays::avoin(), w);
        EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), c.paiva);
        EXPECT_EQ(c.nakyy(w), c.odotettu);
        EXPECT_TRUE(w->isWindowModified());

        EXPECT_FALSE(w->close());
        EXPECT_EQ(messages, kolmesti + QStringList {eiTallennettu});
        EXPECT_EQ(tapahtumalisays::avoin(), w);
        EXPECT_EQ(c.nakyy(w), c.odotettu);

        answer = platform::dialogs::Button::Alternate;
        EXPECT_TRUE(w->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tapahtumalisays::avoin(), nullptr);
        EXPECT_EQ(messages, kolmesti + QStringList({eiTallennettu, eiTallennettu}));
    }

    messages.clear();
    tapahtumalisays *w = open(u"18.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    typeInto(textEdit(w, u"viestikentta"), u"Kirjoitettu"_s);
    platform::dialogs::setUnanswered();
    EXPECT_TRUE(w->close());
    platform::dialogs::setUnanswered(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tapahtumalisays::avoin(), nullptr);
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(app.tapahtumavarasto.purettuTietue(platform::Date(2026, 12, 18)).viesti, u"Kirjoitettu"_s);
    EXPECT_TRUE(QFileInfo(tiedosto).isDir()) << "the unread file is never replaced";
}

// A file that changed into something the store cannot read keeps the day in the window, and once
// the file is back the next try writes it: the day steps on and the window closes without asking.
TEST_F(Tapahtumalisays, ADayTheFileDidNotTakeIsWrittenOnceTheFileIsBack)
{
    addStored(u"20261201"_s + P + u"vanha"_s + P);
    ASSERT_EQ(storeFile(), u"20261201"_s + P + u"vanha"_s + P);
    const QString tiedosto = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QFile::remove(tiedosto));
    ASSERT_TRUE(QDir().mkpath(tiedosto));
    typeInto(textEdit(w, u"viestikentta"), u"Joulusiivous"_s);
    pressToolbar(w, 5);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"16.12.2026"_s);

    ASSERT_TRUE(QDir().rmdir(tiedosto));
    pressToolbar(w, 5);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"17.12.2026"_s);
    EXPECT_EQ(storeFile(), u"20261201"_s + P + u"vanha"_s + P + u"\n20261216"_s + P + u"Joulusiivous"_s + P);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(w->close());
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(Tapahtumalisays, StoreButtonOnAnEmptyDayWarnsThatNothingWasEntered)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    pushButton(w, u"PushButton5")->click();
    varoitus *warning = varoitus::avoin();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->StaticText1->text(), u"Et ole syöttänyt tietoja talletettavaksi?"_s);
    QTest::mouseClick(warning->painike[0], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tapahtumalisays::avoin(), w);

    typeInto(textEdit(w, u"viestikentta"), u"Viesti"_s);
    pushButton(w, u"PushButton5")->click();
    EXPECT_EQ(varoitus::avoin(), nullptr);
    EXPECT_EQ(storeFile(), u"20261216"_s + P + u"Viesti"_s + P);
    EXPECT_EQ(tapahtumalisays::avoin(), w);
}

TEST_F(Tapahtumalisays, OpeningAnotherDateStoresTheShownDayFirst)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    typeInto(textEdit(w, u"viestikentta"), u"Kirjoitettu viesti"_s);
    tapahtumalisays::korjaaPaivaTapahtuma(app, u"20.12.2026"_s);
    EXPECT_EQ(tapahtumalisays::avoin(), w) << "there is one day-entry window";
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"20.12.2026"_s);
    EXPECT_TRUE(textEdit(w, u"viestikentta")->toPlainText().isEmpty());
    EXPECT_EQ(storeFile(), u"20261216"_s + P + u"Kirjoitettu viesti"_s + P);
}

TEST_F(Tapahtumalisays, ACalendarsRequestsOpenTheWindow)
{
    PaivaKalenteriCanvas lohko(app);
    avaajat(app, lohko);
    Q_EMIT lohko.paivaTapahtumanLisaysPyydetty(u"3.1.2027"_s, 1);
    tapahtumalisays *w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"03.01.2027"_s);
    EXPECT_EQ(w->PagePanel1->currentIndex(), 1);
    Q_EMIT lohko.paivaTapahtumanLisaysPyydetty(u"ei päivä"_s, 1);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"03.01.2027"_s);
}

TEST_F(Tapahtumalisays, DaySteps)
{
    tapahtumalisays *w = open(u"31.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    pressToolbar(w, 5);
    EXPECT_EQ(w->windowTitle().remove(u"[*]"_s), u"Päivittäismerkinnät 1.1.2027"_s);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"01.01.2027"_s);
    EXPECT_EQ(w->PainikekangasMouseDown, -1);

    tapahtumalisays::korjaaPaivaTapahtuma(app, u"1.3.2028"_s);
    pressToolbar(w, 4);
    EXPECT_EQ(w->NaytettavaPaiva, platform::Date(2028, 2, 29));
    // Across the change to summer time the step still lands on the calendar day before.
    tapahtumalisays::korjaaPaivaTapahtuma(app, u"30.3.2026"_s);
    pressToolbar(w, 4);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"29.03.2026"_s);
    pressToolbar(w, 4);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"28.03.2026"_s);
}

TEST_F(Tapahtumalisays, GoingToADayWithoutARecordEmptiesTheListAndMessage)
{
    addStored(u"20261216"_s + P + u"viesti"_s + P + entry({u"10:00"_s, u"a"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-123456789"_s, QString()}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    w->SiirryPaivaan(u"18.12.2026"_s);
    EXPECT_EQ(w->LBtapahtumat->topLevelItemCount(), 0);
    EXPECT_TRUE(textEdit(w, u"viestikentta")->toPlainText().isEmpty());
    EXPECT_FALSE(w->paivitettava);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"18.12.2026"_s);
    w->SiirryPaivaan(u"ei päivä"_s);
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"18.12.2026"_s);
}

TEST_F(Tapahtumalisays, DateSearch)
{
    tapahtumalisays *w = open(u"1.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char *name;
        QString typed;
        QString field;
        QString warning;
    };
    const Case cases[] = {
        {"two-digit year", u"16.12.26"_s, u"16.12.2026"_s, QString()},
        {"before the year floor", u"5.6.1700"_s, u"05.06.1754"_s, u"Orvelia ei näytä vuosia ennen vuotta 1754."_s},
        {"a later search empties the warning", u"24.12.2026"_s, u"24.12.2026"_s, QString()},
        {"not three parts", u"16.12"_s, u"24.12.2026"_s, QString()},
        {"empty", QString(), u"24.12.2026"_s, QString()},
        {"day and month alone stay in the shown year", u"3.1."_s, u"03.01.2026"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(lineEdit(w, u"NSSearchFieldControlMBS1"), c.typed);
        QTest::keyClick(lineEdit(w, u"NSSearchFieldControlMBS1"), Qt::Key_Return);
        EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), c.field);
        EXPECT_EQ(label(w, u"LabelVaroitus")->text(), c.warning);
        EXPECT_FALSE(lineEdit(w, u"NSSearchFieldControlMBS1")->hasFocus());
    }
}

// What a user types or pastes into the date search: the window goes to the day the text reads as,
// out-of-range days and months carrying and blanks before the numbers let go, or stays on its day
// without a word.
TEST_F(Tapahtumalisays, TypedDatesInTheDateSearch)
{
    tapahtumalisays *w = open(u"1.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char *name;
        QString typed;
        QString field;
    };
    const Case cases[] = {
        {"letters", u"abc"_s, u"01.12.2026"_s},
        {"day 32 carries into February", u"32.1.2027"_s, u"01.02.2027"_s},
        {"29 February of a common year is 1 March", u"29.2.2027"_s, u"01.03.2027"_s},
        {"month 13 is January of the next year", u"1.13.2027"_s, u"01.01.2028"_s},
        {"empty", QString(), u"01.12.2026"_s},
        {"blanks around", u"  1.1.2027 "_s, u"01.01.2027"_s},
        {"no-break spaces of a pasted date", u"1.\u00A01.\u00A02027"_s, u"01.01.2027"_s},
        {"no year is the shown one", u"1.1."_s, u"01.01.2026"_s},
        {"control characters and a replacement character", u"\u0000\uFFFD\u001B"_s, u"01.12.2026"_s},
        {"a NUL after the date", u"1.1.2027\u0000"_s, u"01.01.2027"_s},
    };
    QLineEdit *haku = lineEdit(w, u"NSSearchFieldControlMBS1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->SiirryPaivaan(u"1.12.2026"_s);
        haku->setFocus(Qt::MouseFocusReason);
        haku->setText(c.typed);
        QTest::keyClick(haku, Qt::Key_Return);
        EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), c.field);
        EXPECT_EQ(messages, QStringList());
        EXPECT_EQ(label(w, u"LabelVaroitus")->text(), QString());
        EXPECT_EQ(haku->text(), c.typed);
        EXPECT_FALSE(haku->hasFocus());
    }
}

// The date search's warning is dark red: on a dark desktop it stands on paper while it is shown,
// in the light appearance on the window's ground; once emptied it leaves no strip behind.
TEST_F(Tapahtumalisays, TheDateWarningShowsInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    tapahtumalisays *w = open(u"1.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    QLabel *varoitus = label(w, u"LabelVaroitus");
    const auto hae = [&](const QString &teksti) {
        typeInto(lineEdit(w, u"NSSearchFieldControlMBS1"), teksti);
        QTest::keyClick(lineEdit(w, u"NSSearchFieldControlMBS1"), Qt::Key_Return);
        return varoitus->parentWidget()->grab().toImage();
    };
    // The line's text, above the pages' top edge that runs along the label's foot.
    const QRect alue = varoitus->geometry().adjusted(0, 0, 0, -4);
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        const QColor ikkuna = varoitus->parentWidget()->palette().color(QPalette::Window);
        const QImage varoittaa = hae(u"5.6.1700"_s);
        EXPECT_GE(testing_support::inkContrast(varoittaa, alue), 4.5);
        const QImage tyhja = hae(u"24.12.2026"_s);
        EXPECT_EQ(testing_support::ground(tyhja, alue), ikkuna) << "no strip once emptied";
    }
}

// The date search shows its magnifier also where the desktop names no icon theme, as the test
// platform does: Breeze's, in ink that shows on the field in both appearances.
TEST_F(Tapahtumalisays, TheDateSearchShowsItsMagnifierInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    pictures::useBreezeForThemeIcons();
    tapahtumalisays *w = open(u"1.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    QLineEdit *haku = lineEdit(w, u"NSSearchFieldControlMBS1");
    ASSERT_EQ(haku->actions().size(), 1);
    const QAction *suurennuslasi = haku->actions().constFirst();
    const QWidget *nappi = nullptr;
    for (QObject *olio : suurennuslasi->associatedObjects()) {
        if (auto *widget = qobject_cast<QWidget *>(olio); widget && widget->parentWidget() == haku) {
            nappi = widget;
        }
    }
    ASSERT_NE(nappi, nullptr);
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        EXPECT_FALSE(suurennuslasi->icon().isNull());
        EXPECT_GE(testing_support::inkContrast(haku->grab().toImage(), nappi->geometry()), 3.0);
    }
}

// The date search and Return in the colour name take the focus from every control: the window
// holds it, also when it is activated again, so that what the user types next goes into no field.
TEST_F(Tapahtumalisays, AStepThatDropsTheFocusLeavesItToNoControlAfterAnActivation)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char *name;
        QStringView field;
        QString typed;
    };
    const Case cases[] = {
        {"empty date search", u"NSSearchFieldControlMBS1", QString()},
        {"date search", u"NSSearchFieldControlMBS1", u"17.12.2026"_s},
        {"colour name", u"VarinNImiKentta", u"Punainen"_s},
    };
    QWidget other;
    other.resize(100, 100);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(lineEdit(w, c.field), c.typed);
        QTest::keyClick(lineEdit(w, c.field), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w);

        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(QApplication::focusWidget(), w);
        other.hide();
    }
}

TEST_F(Tapahtumalisays, DeletingOldEntries)
{
    addStored(u"20251231"_s + P + u"a"_s + P);
    addStored(u"20261215"_s + P + u"b"_s + P);
    addStored(u"20261216"_s + P + u"c"_s + P);
    addStored(u"20261220"_s + P + u"d"_s + P);
    tapahtumalisays *w = open(u"20.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tapahtumavarastonkohta, 4);

    pressToolbar(w, 3);
    varoitus2 *question = varoitus2::avoin();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->StaticText1->text(), u"Olet poistamassa  15.12.2026  ja sitä vanhempia tapahtumamerkintöjä.\n\nHaluatko varmasti poistaa ne kaikki?"_s);
    QTest::mouseClick(question->painike[0], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.tapahtumavarasto.tietueidenMaara(), 4);

    pushButton(w, u"PushButton8")->click();
    question = varoitus2::avoin();
    ASSERT_NE(question, nullptr);
    QTest::keyClick(question, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(varoitus2::avoin(), nullptr);
    EXPECT_EQ(storeFile(), u"20261216"_s + P + u"c"_s + P + u"\n20261220"_s + P + u"d"_s + P);
    EXPECT_EQ(w->tapahtumavarastonkohta, 2);
    EXPECT_TRUE(w->paivitettava);

    // Deleting the shown day afterwards removes exactly its record.
    pushButton(w, u"PushButton7")->click();
    EXPECT_EQ(storeFile(), u"20261216"_s + P + u"c"_s + P);
}

TEST_F(Tapahtumalisays, PurgeOfTheShownDayLeavesItToBeAddedAgain)
{
    addStored(u"20261201"_s + P + u"vanha"_s + P);
    tapahtumalisays *w = open(u"1.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    w->poistaVanhatMerkinnat();
    EXPECT_EQ(storeFile(), QString());
    EXPECT_FALSE(w->paivitettava);
    EXPECT_EQ(textEdit(w, u"viestikentta")->toPlainText(), u"vanha"_s);
    w->close();
    EXPECT_EQ(storeFile(), u"20261201"_s + P + u"vanha"_s + P);
}

TEST_F(Tapahtumalisays, TimeFieldsMarkOnlyTheUsersEdits)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    // Arrows on a field without the focus change it but mark nothing.
    w->setFocus();
    QTest::mouseClick(control(w, u"LittleArrows10"), Qt::LeftButton, {}, QPoint(6, 4));
    EXPECT_EQ(w->klotunnitkentta[0]->text(), u"13"_s);
    EXPECT_FALSE(w->kenttiaMuutettuMuttaEiSiirretty);

    // Leaving a minutes field that shows 00 rewrites it while its focus flag still stands.
    lineEdit(w, u"klominuutitkentta0")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(w->klominfocus[0]);
    lineEdit(w, u"tapahtumakentta")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(w->klominfocus[0]);
    EXPECT_EQ(lineEdit(w, u"klominuutitkentta0")->text(), u"00"_s);
    EXPECT_TRUE(w->kenttiaMuutettuMuttaEiSiirretty);

    typeInto(w->klotunnitkentta[0], u"07"_s);
    lineEdit(w, u"tapahtumakentta")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->klotunnitkentta[0]->text(), u"7"_s);
    QTest::mouseClick(control(w, u"LittleArrows21"), Qt::LeftButton, Qt::ShiftModifier, QPoint(6, 4));
    EXPECT_EQ(lineEdit(w, u"klominuutitkentta1")->text(), u"05"_s);
    QTest::mouseClick(control(w, u"LittleArrows21"), Qt::LeftButton, {}, QPoint(6, 20));
    EXPECT_EQ(lineEdit(w, u"klominuutitkentta1")->text(), u"04"_s);
    QTest::mouseClick(control(w, u"LittleArrows11"), Qt::LeftButton, {}, QPoint(6, 20));
    EXPECT_EQ(w->klotunnitkentta[1]->text(), u"0"_s);
}

// A click into a time, reminder or duration field selects its text as Tab does, so that the digits
// typed replace what it showed, also where it was full; an out-of-range value is never refused but
// replaced as the field is left. The event is stored at the time typed.
TEST_F(Tapahtumalisays, AClickedTimeFieldTakesTheDigitsTyped)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(checkBox(w, u"CBmuistutus"), Qt::LeftButton, {}, QPoint(6, checkBox(w, u"CBmuistutus")->height() / 2));
    struct Case {
        const char *name;
        QStringView field;
        QString shown;
        QString typed;
        QString left; // the text once the field is left
    };
    const Case cases[] = {
        {"start hours out of range", u"klotunnitkentta0", u"12"_s, u"99"_s, u"0"_s},
        {"start minutes out of range", u"klominuutitkentta0", u"00"_s, u"75"_s, u"00"_s},
        {"start hours", u"klotunnitkentta0", u"12"_s, u"10"_s, u"10"_s},
        {"start minutes", u"klominuutitkentta0", u"00"_s, u"45"_s, u"45"_s},
        {"duration hours", u"klotunnitkentta1", u"1"_s, u"2"_s, u"2"_s},
        {"duration minutes", u"klominuutitkentta1", u"00"_s, u"30"_s, u"30"_s},
        {"minutes before", u"muistukentta", u"15"_s, u"120"_s, u"120"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *field = lineEdit(w, c.field);
        field->setText(c.shown);
        testing_support::clickAtTheEnd(field);
        EXPECT_EQ(field->selectedText(), c.shown);
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->text(), c.typed);
        lineEdit(w, u"tapahtumakentta")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(field->text(), c.left);
    }
    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
    EXPECT_EQ(w->rivi(0)[AikaSarake], u"10:45"_s);
    EXPECT_EQ(w->rivi(0)[KestoSarake], u"PT2H30"_s);
    EXPECT_EQ(w->rivi(0)[EtukateenSarake], u"120"_s);
}

// A clear empties the four time fields, the duration's too, whichever button clears them; an
// event added after it has the length the fields then give, none.
TEST_F(Tapahtumalisays, AClearEmptiesTheStartAndTheDuration)
{
    struct Case {
        const char *name;
        const char *button;
        bool selectRow;
        int day;
    };
    const Case cases[] = {
        {"Uusi tieto", "PushButton9", false, 14},
        {"Tyhjennä", "PushButton2", false, 15},
        {"Poista", "PushButton4", true, 16},
    };
    const QStringList timeFields = {u"klotunnitkentta0"_s, u"klominuutitkentta0"_s, u"klotunnitkentta1"_s, u"klominuutitkentta1"_s};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        addStored(u"202612%1¶¶09:00†Aamu†0†0†0†PT2H30†0123456789†"_s.arg(c.day));
        tapahtumalisays *w = open(u"%1.12.2026"_s.arg(c.day), 1);
        ASSERT_NE(w, nullptr);
        if (c.selectRow) {
            clickRow(w->LBtapahtumat, 0);
        }
        typeInto(lineEdit(w, u"klotunnitkentta0"), u"17"_s);
        typeInto(lineEdit(w, u"klominuutitkentta0"), u"15"_s);
        typeInto(lineEdit(w, u"klotunnitkentta1"), u"3"_s);
        typeInto(lineEdit(w, u"klominuutitkentta1"), u"45"_s);
        QTest::mouseClick(pushButton(w, QString::fromLatin1(c.button)), Qt::LeftButton);
        for (const QString &name : timeFields) {
            EXPECT_EQ(lineEdit(w, name)->text(), QString()) << name.toStdString();
        }
        w->kenttiaMuutettuMuttaEiSiirretty = false;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    tapahtumalisays *w = open(u"17.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(pushButton(w, u"PushButton2"), Qt::LeftButton);
    typeInto(lineEdit(w, u"klotunnitkentta0"), u"18"_s);
    typeInto(lineEdit(w, u"tapahtumakentta"), u"Ilta"_s);
    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
    EXPECT_EQ(w->rivi(0)[AikaSarake], u"18:00"_s);
    EXPECT_EQ(w->rivi(0)[KestoSarake], u"PT0H"_s);
    clickRow(w->LBtapahtumat, 0);
    EXPECT_EQ(lineEdit(w, u"klotunnitkentta1")->text(), u"0"_s);
    EXPECT_EQ(lineEdit(w, u"klominuutitkentta1")->text(), u"00"_s);
}

TEST_F(Tapahtumalisays, ReminderSwitch)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(lineEdit(w, u"muistukentta")->isEnabled());
    EXPECT_EQ(lineEdit(w, u"muistukentta")->text(), u"15"_s);
    checkBox(w, u"CBmuistutus")->setChecked(true);
    EXPECT_TRUE(lineEdit(w, u"muistukentta")->isEnabled());
    EXPECT_TRUE(checkBox(w, u"CBaani")->isEnabled());
    EXPECT_EQ(lineEdit(w, u"muistukentta")->text(), u"15"_s);
    checkBox(w, u"CBaani")->setChecked(true);
    checkBox(w, u"CBmuistutus")->setChecked(false);
    EXPECT_FALSE(checkBox(w, u"CBaani")->isEnabled());
    EXPECT_FALSE(checkBox(w, u"CBaani")->isChecked());
    EXPECT_FALSE(lineEdit(w, u"muistukentta")->isEnabled());
    EXPECT_EQ(lineEdit(w, u"muistukentta")->text(), u"0"_s);
    checkBox(w, u"CBmuistutus")->setChecked(true);
    EXPECT_EQ(lineEdit(w, u"muistukentta")->text(), u"0"_s);
}

// A calendar file's reminder an hour after the start is stored as a lead of -60 minutes: the
// fields say it as 60 minutes after ("min jälkeen", as "min ennen" says before), and keep it so
// when the row is updated.
TEST_F(Tapahtumalisays, AReminderAfterTheStartIsSaidAfterTheStart)
{
    addStored(u"20261216"_s + P + P + entry({u"18:00"_s, u"Vanhempainilta"_s, u"1"_s, u"0"_s, u"-60"_s, u"PT1H30"_s, u"ilta-2027-abcdef"_s, QString()}) + M
        + entry({u"19:00"_s, u"Kuoro"_s, u"1"_s, u"0"_s, u"15"_s, u"PT1H"_s, u"kuoro-2027-abcdef"_s, QString()}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    QLineEdit *minuutit = lineEdit(w, u"muistukentta");
    QLabel *selite = label(w, u"StaticText2");
    EXPECT_EQ(selite->text(), u"min ennen"_s);

    clickRow(w->LBtapahtumat, 0);
    EXPECT_EQ(minuutit->text(), u"60"_s);
    EXPECT_EQ(selite->text(), u"min jälkeen"_s);
    EXPECT_GE(selite->width(), selite->sizeHint().width()) << "the label is not cut";
    EXPECT_LE(selite->geometry().right(), textEdit(w, u"tapahtumakuvauskentta")->geometry().left()) << "nor over the description";
    QTest::mouseClick(pushButton(w, u"PushButton1"), Qt::LeftButton);
    EXPECT_EQ(w->rivi(0)[EtukateenSarake], u"-60"_s);

    clickRow(w->LBtapahtumat, 0);
    typeInto(minuutit, u"30"_s);
    QTest::mouseClick(pushButton(w, u"PushButton1"), Qt::LeftButton);
    EXPECT_EQ(w->rivi(0)[EtukateenSarake], u"-30"_s);

    struct Case {
        const char *name;
        std::function<void()> teko;
        QString minuutit;
        QString selite;
    };
    const Case cases[] = {
        {"a reminder before the start",
            [&] {
                clickRow(w->LBtapahtumat, 1);
            },
            u"15"_s,
            u"min ennen"_s},
        {"the reminder switched off",
            [&] {
                clickRow(w->LBtapahtumat, 0);
                checkBox(w, u"CBmuistutus")->setChecked(false);
            },
            u"0"_s,
            u"min ennen"_s},
        {"the fields cleared",
            [&] {
                clickRow(w->LBtapahtumat, 0);
                QTest::mouseClick(pushButton(w, u"PushButton2"), Qt::LeftButton);
            },
            u"0"_s,
            u"min ennen"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.teko();
        EXPECT_EQ(minuutit->text(), c.minuutit);
        EXPECT_EQ(selite->text(), c.selite);
    }
}

TEST_F(Tapahtumalisays, PickingANewColourNamesItAndMarksTheEvent)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    w->variValitsin = [](QWidget *, const QString &prompt) {
        EXPECT_EQ(prompt, u"Valitse väri"_s);
        return QColor(0x33, 0x66, 0xCC);
    };
    // The edge of the swatch opens nothing.
    w->Varikangas_MouseUp(0, 5);
    EXPECT_TRUE(w->variTekstina().isEmpty());

    QAccessibleInterface *luettava = QAccessible::queryAccessibleInterface(control(w, u"Varikangas"));
    ASSERT_TRUE(luettava);
    EXPECT_EQ(luettava->text(QAccessible::Name), u"Väri"_s);
    EXPECT_EQ(luettava->text(QAccessible::Description), u"255,255,255"_s) << "no colour reads as the white it shows";

    QTest::mouseClick(control(w, u"Varikangas"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->variTekstina(), u"&h3366CC"_s);
    EXPECT_EQ(luettava->text(QAccessible::Description), u"51,102,204"_s);
    EXPECT_EQ(lineEdit(w, u"VarinNImiKentta")->text(), u"&h3366CC"_s);
    ASSERT_EQ(app.merkintaVarit.size(), 1);
    ASSERT_EQ(comboBox(w, u"VariPoppari")->count(), 1);
    EXPECT_EQ(comboBox(w, u"VariPoppari")->itemData(0).toString(), u"&h3366CC"_s);

    // Naming it renames the library entry.
    typeInto(lineEdit(w, u"VarinNImiKentta"), u"Sininen"_s);
    QTest::keyClick(lineEdit(w, u"VarinNImiKentta"), Qt::Key_Return);
    EXPECT_EQ(app.merkintaVarit.first().AnnaVarinNimi(), u"Sininen"_s);
    EXPECT_EQ(comboBox(w, u"VariPoppari")->itemText(0), u"Sininen"_s);
    // So does a name dropped from another program while the focus is elsewhere, which no leaving
    // of the field takes.
    lineEdit(w, u"tapahtumakentta")->setFocus();
    ASSERT_TRUE(testing_support::dropText(lineEdit(w, u"VarinNImiKentta"), u"Taivas"_s).dropped);
    EXPECT_NE(lineEdit(w, u"VarinNImiKentta")->text(), u"Sininen"_s);
    EXPECT_EQ(app.merkintaVarit.first().AnnaVarinNimi(), lineEdit(w, u"VarinNImiKentta")->text());
    EXPECT_EQ(comboBox(w, u"VariPoppari")->itemText(0), lineEdit(w, u"VarinNImiKentta")->text());

    typeInto(lineEdit(w, u"tapahtumakentta"), u"Sininen tapahtuma"_s);
    QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
    EXPECT_EQ(w->rivi(0)[VariSarake], u"&h3366CC"_s);
    EXPECT_TRUE(storeFile().contains(w->rivi(0)[TunnisteSarake] + u"|&h3366CC"_s));
}

TEST_F(Tapahtumalisays, ANameTakenByAnotherColourCountsUp)
{
    app.merkintaVarit.append(merkintaVaritLuokka {QVariant(u"&hFF0000"_s), u"Punainen"_s});
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    w->variValitsin = [](QWidget *, const QString &) {
        return QColor(0xCC, 0x00, 0x00);
    };
    lineEdit(w, u"VarinNImiKentta")->setText(u"Punainen"_s);
    w->Varikangas_MouseUp(5, 5);
    EXPECT_EQ(lineEdit(w, u"VarinNImiKentta")->text(), u"Punainen-1"_s);
    ASSERT_EQ(app.merkintaVarit.size(), 2);
    EXPECT_EQ(app.merkintaVarit.last().AnnaVarinNimi(), u"Punainen-1"_s);

    // A cancelled picker changes nothing.
    w->variValitsin = [](QWidget *, const QString &) {
        return QColor();
    };
    w->Varikangas_MouseUp(5, 5);
    EXPECT_EQ(app.merkintaVarit.size(), 2);
    EXPECT_EQ(w->variTekstina(), u"&hCC0000"_s);
}

TEST_F(Tapahtumalisays, ARowWithoutColourShowsNoneAfterOneWithColour)
{
    app.merkintaVarit.append(merkintaVaritLuokka {QVariant(u"&h00FF00"_s), u"Vihreä"_s});
    addStored(u"20261216"_s + P + P + entry({u"09:00"_s, u"Vihreä"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-111111111|&h00FF00"_s, QString()}) + M
        + entry({u"10:00"_s, u"Väritön"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-222222222"_s, QString()}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    clickRow(w->LBtapahtumat, 0);
    EXPECT_EQ(w->variTekstina(), u"&h00FF00"_s);
    EXPECT_EQ(lineEdit(w, u"VarinNImiKentta")->text(), u"Vihreä"_s);
    clickRow(w->LBtapahtumat, 1);
    EXPECT_TRUE(w->variTekstina().isEmpty());
    EXPECT_TRUE(lineEdit(w, u"VarinNImiKentta")->text().isEmpty());
    QTest::mouseClick(pushButton(w, u"PushButton1"), Qt::LeftButton);
    EXPECT_EQ(w->rivi(1)[VariSarake], QString());
    EXPECT_EQ(w->rivi(1)[TunnisteSarake], u"id-222222222"_s);
    EXPECT_EQ(w->rivi(0)[VariSarake], u"&h00FF00"_s);
}

TEST_F(Tapahtumalisays, ColourListChoosesAndDeletes)
{
    app.merkintaVarit.append(merkintaVaritLuokka {QVariant(u"&hFF0000"_s), u"Punainen"_s});
    app.merkintaVarit.append(merkintaVaritLuokka {QVariant(u"&hFF0000"_s), u"Punainen"_s});
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(comboBox(w, u"VariPoppari")->count(), 2);
    comboBox(w, u"VariPoppari")->setCurrentIndex(0);
    w->VariPoppari_Change(false);
    EXPECT_EQ(w->variTekstina(), u"&hFF0000"_s);
    EXPECT_EQ(lineEdit(w, u"VarinNImiKentta")->text(), u"Punainen"_s);

    answer = platform::dialogs::Button::Action;
    comboBox(w, u"VariPoppari")->setCurrentIndex(0);
    w->VariPoppari_Change(true);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), u"Haluatko poistaa värin \"Punainen\" värikirjastosta?"_s);
    EXPECT_EQ(app.merkintaVarit.size(), 1);
    EXPECT_EQ(comboBox(w, u"VariPoppari")->count(), 1);
    EXPECT_EQ(w->variTekstina(), u"&hFF0000"_s) << "the event keeps its colour";
}

TEST_F(Tapahtumalisays, DuplicationGetsTheStoredDayAndTheEntry)
{
    QStringList handed;
    addStored(u"20261216"_s + P + P + entry({u"10:00"_s, u"Kokous"_s, u"1"_s, u"0"_s, u"5"_s, u"PT1H"_s, u"id-123456789|&h00FF00"_s, u"eka\\ntoka"_s}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    QObject::connect(w, &tapahtumalisays::monistusPyydetty, w, [&](const QString &start, const QString &entryText) {
        handed << start << entryText;
    });
    QTest::mouseClick(pushButton(w, u"PushButton10"), Qt::LeftButton);
    EXPECT_TRUE(handed.isEmpty()) << "nothing selected, nothing handed";
    clickRow(w->LBtapahtumat, 0);
    EXPECT_TRUE(pushButton(w, u"PushButton10")->isEnabled()) << "a duplication window takes the request";
    QTest::mouseClick(pushButton(w, u"PushButton10"), Qt::LeftButton);
    EXPECT_EQ(handed,
        (QStringList {u"16.12.2026"_s, entry({u"10:00"_s, u"Kokous"_s, u"1"_s, u"0"_s, u"5"_s, u"PT1H"_s, u"id-123456789|&h00FF00"_s, u"eka\\ntoka"_s})}));
}

TEST_F(Tapahtumalisays, MovingWithinTheShownDayShowsTheEntryAtItsNewTime)
{
    addStored(u"20261216"_s + P + u"viesti"_s + P + entry({u"10:00"_s, u"Kokous"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-123456789"_s, QString()}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    clickRow(w->LBtapahtumat, 0);
    QTest::mouseClick(pushButton(w, u"PushButton11"), Qt::LeftButton);
    SiirraTapahtumaIkkuna *dialog = w->siirtoIkkuna();
    ASSERT_NE(dialog, nullptr);
    Q_EMIT dialog->findChild<QComboBox *>(u"valintaPopUp0"_s)->activated(15);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Painike0"_s), Qt::LeftButton);
    ASSERT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
    EXPECT_EQ(w->rivi(0)[AikaSarake], u"15:00"_s);
    w->close();
    EXPECT_EQ(
        storeFile(), u"20261216"_s + P + u"viesti"_s + P + entry({u"15:00"_s, u"Kokous"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-123456789"_s, QString()}));
}

TEST_F(Tapahtumalisays, CancellingTheMoveChangesNothing)
{
    const QString line = u"20261216"_s + P + P + entry({u"10:00"_s, u"Kokous"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-123456789"_s, QString()});
    addStored(line);
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    clickRow(w->LBtapahtumat, 0);
    QTest::mouseClick(pushButton(w, u"PushButton11"), Qt::LeftButton);
    ASSERT_NE(w->siirtoIkkuna(), nullptr);
    QTest::mouseClick(w->siirtoIkkuna()->findChild<QPushButton *>(u"Painike1"_s), Qt::LeftButton);
    EXPECT_EQ(w->siirtoIkkuna(), nullptr);
    EXPECT_EQ(w->LBtapahtumat->topLevelItemCount(), 1);
    EXPECT_EQ(w->valittuRivi(), 0);
    EXPECT_EQ(storeFile(), line);
}

// The event list's shown columns, the time and the event, fill its width at every width of the
// window, so that a chosen row is highlighted from edge to edge; the time column keeps its width.
TEST_F(Tapahtumalisays, AChosenEventIsHighlightedAcrossTheWholeList)
{
    addStored(u"20261216"_s + P + P + entry({u"08:30"_s, u"Aamupalaveri"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, QString()}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    QTreeWidget *lista = w->LBtapahtumat;
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    clickRow(lista, 0);
    const QSize alussa = w->content()->size();
    struct Case {
        const char *name;
        QSize size;
    };
    const Case cases[] = {
        {"at its designed size", alussa},
        {"widened", alussa + QSize(300, 0)},
        {"narrowed again", alussa},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->resizeContent(c.size);
        testing_support::spin(20);
        // The list lays its columns out again from the event loop.
        EXPECT_TRUE(testing_support::waitFor([lista] {
            return testing_support::columnFitFault(*lista).isEmpty() && lista->columnWidth(0) == 70;
        }));
        EXPECT_EQ(testing_support::columnFitFault(*lista), QString());
        EXPECT_EQ(lista->columnWidth(0), 70);
        const QRect rivi = lista->visualItemRect(lista->topLevelItem(0));
        // The row's ends both show the highlight; each cell's shade differs by a step or two.
        const QImage kuva = lista->viewport()->grab().toImage();
        const QColor korostus = lista->palette().color(QPalette::Active, QPalette::Highlight);
        for (const int x : {2, lista->viewport()->width() - 2}) {
            const QColor c = kuva.pixelColor(x, rivi.center().y());
            EXPECT_LE(std::abs(c.red() - korostus.red()) + std::abs(c.green() - korostus.green()) + std::abs(c.blue() - korostus.blue()), 6)
                << x << ": " << c.name().toStdString() << " for " << korostus.name().toStdString();
        }
    }
}

TEST_F(Tapahtumalisays, LayoutFollowsTheAnchors)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->content()->size(), QSize(563, 396));
    const QRect update = pushButton(w, u"PushButton1")->geometry();
    const QRect text = lineEdit(w, u"tapahtumakentta")->geometry();
    const QRect list = w->LBtapahtumat->geometry();
    const QRect tool = toolButton(w, 5)->geometry();
    w->resizeContent(QSize(663, 446));
    EXPECT_TRUE(testing_support::waitFor([&] {
        return pushButton(w, u"PushButton1")->geometry() == update.translated(100, 0);
    }));
    EXPECT_EQ(pushButton(w, u"PushButton1")->geometry(), update.translated(100, 0));
    EXPECT_EQ(lineEdit(w, u"tapahtumakentta")->geometry().width(), text.width() + 100);
    EXPECT_EQ(w->LBtapahtumat->geometry(), list.adjusted(0, 50, 100, 50));
    EXPECT_EQ(toolButton(w, 5)->geometry(), tool);
    EXPECT_LT(pushButton(w, u"PushButton5")->geometry().bottom(), 0) << "parked controls stay out of sight";
    EXPECT_EQ(pushButton(w, u"PushButton5")->focusPolicy(), Qt::NoFocus);
}

TEST_F(Tapahtumalisays, TransferToCalendarMode)
{
    {
        tapahtumalisays *w = open(u"16.12.2026"_s, 1);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(comboBox(w, u"PopupMenu1")->isVisible());
        EXPECT_EQ(w->LBtapahtumat->height(), 110);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    app.extraKalenterinNimi = u"Työ \"A\""_s;
    app.extraKalenterinSyyt = {u"Kokous"_s, u"Matka"_s};
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(comboBox(w, u"PopupMenu1")->isVisible());
    EXPECT_TRUE(label(w, u"ExtraKalenteriOhje")->isVisible());
    EXPECT_EQ(comboBox(w, u"PopupMenu1")->count(), 2);
    EXPECT_EQ(label(w, u"ExtraKalenteriOhje")->text(), u"Siirto kalenteriin \"Työ \"A\"\"; syy: "_s);
    EXPECT_EQ(w->LBtapahtumat->height(), 84);
}

TEST_F(Tapahtumalisays, PlaceOfTheLastWindowIsKept)
{
    // A screen on which the place lies whole.
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 0, 1600, 1000)};
    });
    const auto palauta = qScopeGuard([] {
        platform::setScreenAreasSource({});
    });
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    w->move(300, 120);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.tapahtumalisayksenPaikka[0], 120);
    EXPECT_EQ(app.tapahtumalisayksenPaikka[1], 300);
    w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), QPoint(300, 120));
}

TEST_F(Tapahtumalisays, MenusWhileInFront)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    MenuBar12 &bar = MenuBar12::shared();
    EXPECT_FALSE(bar.menu(u"TyokalutMenu"_s)->menuAction()->isVisible());
    EXPECT_FALSE(bar.menu(u"FormatMenu"_s)->menuAction()->isVisible());
    bar.enableMenuItems(w);
    EXPECT_FALSE(bar.item(u"ArkistoUusi"_s)->isEnabled());
    EXPECT_TRUE(bar.item(u"ArkistoUusi"_s)->isVisible());
    EXPECT_FALSE(bar.item(u"EditFind"_s)->isVisible());
    EXPECT_TRUE(bar.dispatch(u"FileSulje"_s, 0, w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tapahtumalisays::avoin(), nullptr);
}

TEST_F(Tapahtumalisays, ToolbarToolTipsFollowTheSetting)
{
    app.tyokalupainikeohjetekstinakyy = false;
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(toolButton(w, i)->toolTip().isEmpty());
    }
    w->teetyokaluohjeet(true);
    EXPECT_EQ(toolButton(w, 0)->toolTip(), u"Viestit"_s);
    EXPECT_EQ(toolButton(w, 5)->toolTip(), u"Siirry seuraavaan päivään"_s);
}

TEST_F(Tapahtumalisays, FocusGoesToThePageText)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(testing_support::waitFor([w] {
        return lineEdit(w, u"tapahtumakentta")->hasFocus();
    }));
    EXPECT_EQ(lineEdit(w, u"tapahtumakentta")->selectedText(), u"Tapaaminen"_s);
    QTest::keyClicks(lineEdit(w, u"tapahtumakentta"), u"Palaveri"_s);
    EXPECT_EQ(lineEdit(w, u"tapahtumakentta")->text(), u"Palaveri"_s);
    EXPECT_TRUE(w->kenttiaMuutettuMuttaEiSiirretty);
}

// Tab goes through the page's controls in their order and on to the search field, and from there
// back into the page: out of the text areas too, past dimmed and hidden controls, and past the
// entry list while it has no row to show the focus on.
TEST_F(Tapahtumalisays, TabGoesThroughThePageInItsOrder)
{
    const QStringList alku = {u"klotunnitkentta0"_s, u"klominuutitkentta0"_s, u"tapahtumakentta"_s, u"PushButton2"_s, u"CBmuistutus"_s};
    const QStringList loppu = {u"klotunnitkentta1"_s,
        u"klominuutitkentta1"_s,
        u"PushButton9"_s,
        u"tapahtumakuvauskentta"_s,
        u"VarinNImiKentta"_s,
        u"VariPoppari"_s,
        u"NSSearchFieldControlMBS1"_s,
        u"klotunnitkentta0"_s};
    struct Case {
        const char *name;
        QString stored; // the day's record, empty for none
        int page;
        QStringList order; // from the page's first control
    };
    const Case cases[] = {
        {"events of an empty day", QString(), 1, alku + loppu},
        {"events of a day with a row",
            u"20261216"_s + P + P + entry({u"10:00"_s, u"Tallessa"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-123456789"_s, QString()}),
            1,
            alku + QStringList {u"LBtapahtumat"_s} + loppu},
        {"message", QString(), 0, {u"viestikentta"_s, u"NSSearchFieldControlMBS1"_s, u"viestikentta"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.stored.isEmpty()) {
            addStored(c.stored);
        }
        tapahtumalisays *w = open(u"16.12.2026"_s, c.page);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(testing_support::tabRoute(w, control(w, c.order.first()), int(c.order.size()) - 1), c.order.mid(1));
        // Leaving the minutes fields rewrote them as the user's edit.
        w->kenttiaMuutettuMuttaEiSiirretty = false;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The day's message and the event's description show their selection only while they have the
// focus: typing a date into the search field leaves no text highlighted as if it were picked.
TEST_F(Tapahtumalisays, ATextAreasSelectionHidesWhileAnotherControlHasTheFocus)
{
    addStored(u"20261216"_s + P + u"Hammaslääkäri iltapäivällä"_s + P
        + entry({u"08:30"_s, u"Aamupalaveri"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, u"Neuvotteluhuone"_s}));
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char *name;
        int page;
        QStringView area;
    };
    const Case cases[] = {{"message", 0, u"viestikentta"}, {"description", 1, u"tapahtumakuvauskentta"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pressToolbar(w, c.page);
        if (c.page == 1) {
            clickRow(w->LBtapahtumat, 0);
        }
        QPlainTextEdit *area = textEdit(w, c.area);
        area->setFocus();
        area->selectAll();
        QApplication::processEvents();
        EXPECT_GT(testing_support::highlightedPixels(*area), 0);
        lineEdit(w, u"NSSearchFieldControlMBS1")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(testing_support::highlightedPixels(*area), 0);
        EXPECT_TRUE(area->textCursor().hasSelection());
    }
}

// A click on the page beside the time fields takes the focus from the field being typed, which is
// then written out as on leaving it by Tab.
TEST_F(Tapahtumalisays, AClickOnThePageCompletesTheTimeField)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 1);
    ASSERT_NE(w, nullptr);
    QLineEdit *minuutit = lineEdit(w, u"klominuutitkentta0");
    typeInto(minuutit, u"7"_s);
    ASSERT_TRUE(minuutit->hasFocus());
    QTest::mouseClick(w->PagePanel1->currentWidget(), Qt::LeftButton, {}, QPoint(300, 5));
    EXPECT_FALSE(minuutit->hasFocus());
    EXPECT_EQ(minuutit->text(), u"07"_s);
}

// The unsaved-change warning has no default and no cancel button: Return and Escape leave it
// open, and only a button (or its close box) answers it.
TEST_F(Tapahtumalisays, TheUnsavedChangeWarningAnswersNeitherReturnNorEscape)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    pushButton(w, u"PushButton5")->click();
    varoitus *warning = varoitus::avoin();
    ASSERT_NE(warning, nullptr);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // Given to the first button, as the keyboard focus in the warning is there.
        QTest::keyClick(warning->painike[0], key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(varoitus::avoin(), warning);
        EXPECT_TRUE(warning->isVisible());
    }
    EXPECT_EQ(tapahtumalisays::avoin(), w);
    EXPECT_TRUE(messages.isEmpty());
}

// A day step shows its button framed green while the mouse button is held on it, and runs when
// the button is let go, wherever the pointer has gone by then.
TEST_F(Tapahtumalisays, ADayStepRunsOnTheReleaseEvenOutsideItsButton)
{
    tapahtumalisays *w = open(u"16.12.2026"_s, 0);
    ASSERT_NE(w, nullptr);
    QWidget *next = toolButton(w, 5);
    const auto framedGreen = [next] {
        return next->grab().toImage().pixelColor(1, next->height() / 2) == QColor(0x00, 0xFF, 0x00);
    };
    EXPECT_FALSE(framedGreen());
    QTest::mousePress(next, Qt::LeftButton, {}, QPoint(19, 19));
    EXPECT_EQ(w->PainikekangasMouseDown, 5);
    EXPECT_TRUE(framedGreen());
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(-40, 90));
    EXPECT_EQ(lineEdit(w, u"pvkentta")->text(), u"17.12.2026"_s);
    EXPECT_EQ(w->PainikekangasMouseDown, -1);
    EXPECT_FALSE(framedGreen());
}

// Each field of an event, and the day's message, is written only over what the window read. The
// table: a field (the event's text, its start time, the message), who changed it since the window
// read the day (this window, another part of the program storing the day as the hour grid does,
// another program writing the store's file, or this window and another), and how the window stores
// (its own store: an event moved from the fields into the list, the message at the close; or where
// nobody answers). The window's change is typed first, the other's stored while the window holds
// it unstored. A field the window left stays as the other stored it (the window then changes the
// other event); an event's text or the message both changed keeps both, told once; a start time
// both changed is asked about, and the answer stands. Where nobody answers, the question only goes
// to the log, with both times, and the user's time stands.
TEST_F(Tapahtumalisays, EachFieldOfAnEventIsWrittenOnlyOverWhatTheWindowRead)
{
    enum class Kentta { Teksti, Aika, Viesti };
    enum class Kuka { Tama, ToinenOsa, ToinenOhjelma, TamaJaToinenOsa, TamaJaToinenOhjelma };
    using enum Kuka;
    using platform::dialogs::Button;
    struct Case {
        const char *name;
        Kentta kentta;
        Kuka kuka;
        Button vastaus;
        QString tallessa; // the field as stored then
        int viesteja;
    };
    const Case cases[] = {
        {"the text, this window", Kentta::Teksti, Tama, Button::Action, u"Palaveri OMA"_s, 0},
        {"the text, another part", Kentta::Teksti, ToinenOsa, Button::Action, u"Palaveri TOINEN"_s, 0},
        {"the text, another program", Kentta::Teksti, ToinenOhjelma, Button::Action, u"Palaveri TOINEN"_s, 0},
        {"the text, this window and another part", Kentta::Teksti, TamaJaToinenOsa, Button::Action, u"Palaveri OMA / Palaveri TOINEN"_s, 1},
        {"the text, this window and another program", Kentta::Teksti, TamaJaToinenOhjelma, Button::Action, u"Palaveri OMA / Palaveri TOINEN"_s, 1},
        {"the time, another part", Kentta::Aika, ToinenOsa, Button::Action, u"12:00"_s, 0},
        {"the time, this window and another part, the user's kept", Kentta::Aika, TamaJaToinenOsa, Button::Action, u"11:00"_s, 1},
        {"the time, this window and another program, the other's kept", Kentta::Aika, TamaJaToinenOhjelma, Button::Cancel, u"12:00"_s, 1},
        {"the message, another program", Kentta::Viesti, ToinenOhjelma, Button::Action, u"Talvi\ntoisen"_s, 0},
        {"the message, this window and another program", Kentta::Viesti, TamaJaToinenOhjelma, Button::Action, u"Talvi\ntoisen\noma"_s, 1},
    };
    const QString luettu = u"20261221"_s + P + u"Talvi"_s + P
        + entry({u"10:00"_s, u"Palaveri"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-palaveri-1"_s, QString()}) + M
        + entry({u"14:00"_s, u"Kahvi"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-kahvi-0001"_s, QString()});
    const platform::Date paiva(2026, 12, 21);
    for (const Case &c : cases) {
        for (const bool vastaamatta : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (vastaamatta ? ", nobody answers" : ", stored"));
            ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(luettu));
            ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
            tapahtumalisays *w = open(u"21.12.2026"_s, 0);
            ASSERT_NE(w, nullptr);
            messages.clear();
            const bool tamaMuuttaa = c.kuka == Tama || c.kuka == TamaJaToinenOsa || c.kuka == TamaJaToinenOhjelma;
            // The window's own change, held unstored: typed into the message, or into the fields of
            // an event chosen in the list.
            if (c.kentta == Kentta::Viesti && tamaMuuttaa) {
                textEdit(w, u"viestikentta")->setFocus(Qt::MouseFocusReason);
                textEdit(w, u"viestikentta")->moveCursor(QTextCursor::End);
                QTest::keyClick(textEdit(w, u"viestikentta"), Qt::Key_Return);
                QTest::keyClicks(textEdit(w, u"viestikentta"), u"oma"_s);
            } else {
                pressToolbar(w, 1);
                clickRow(w->LBtapahtumat, tamaMuuttaa ? 0 : 1);
                ASSERT_EQ(label(w, u"UIDnumero")->text(), tamaMuuttaa ? u"id-palaveri-1"_s : u"id-kahvi-0001"_s);
                if (!tamaMuuttaa) {
                    typeInto(lineEdit(w, u"tapahtumakentta"), u"Kahvi ja pulla"_s);
                } else if (c.kentta == Kentta::Teksti) {
                    typeInto(lineEdit(w, u"tapahtumakentta"), u"Palaveri OMA"_s);
                } else {
                    typeInto(w->klotunnitkentta[0], u"11"_s);
                }
            }
            // The other's change of the day as stored now.
            if (c.kuka != Tama) {
                tapahtumarivit::Paiva toisen = tapahtumarivit::lueTietue(app.tapahtumavarasto.paivanTietue(paiva));
                for (Rivi &r : toisen.rivit) {
                    if (r[TunnisteSarake] == u"id-palaveri-1"_s && c.kentta == Kentta::Teksti) {
                        r[TekstiSarake] = u"Palaveri TOINEN"_s;
                    } else if (r[TunnisteSarake] == u"id-palaveri-1"_s && c.kentta == Kentta::Aika) {
                        r[AikaSarake] = u"12:00"_s;
                    }
                }
                if (c.kentta == Kentta::Viesti) {
                    toisen.viesti += u"\ntoisen"_s;
                }
                const store::PaivaTietue tietue = tapahtumarivit::kokoaTietue(u"20261221"_s, toisen.viesti, toisen.rivit);
                if (c.kuka == ToinenOhjelma || c.kuka == TamaJaToinenOhjelma) {
                    ASSERT_TRUE(platform::textfile::write(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), tietue.koodattu()));
                    app.tapahtumavarasto.otaTiedostonMuutokset();
                } else {
                    ASSERT_TRUE(app.tapahtumavarasto.paivitaTapahtumaRivi(tietue));
                }
            }
            answer = c.vastaus;
            if (vastaamatta) {
                testing_support::endUnanswered(w);
            } else {
                if (c.kentta != Kentta::Viesti || !tamaMuuttaa) {
                    QTest::mouseClick(pushButton(w, u"PushButton1"), Qt::LeftButton);
                }
                EXPECT_TRUE(w->close());
            }
            answer = Button::Action;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(window(), nullptr);
            ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
            const tapahtumarivit::Paiva tallessa = tapahtumarivit::lueTietue(app.tapahtumavarasto.paivanTietue(paiva));
            QString arvo = tallessa.viesti;
            for (const Rivi &r : tallessa.rivit) {
                if (r[TunnisteSarake] == u"id-palaveri-1"_s && c.kentta != Kentta::Viesti) {
                    arvo = c.kentta == Kentta::Teksti ? r[TekstiSarake] : r[AikaSarake];
                }
            }
            const QString odotettu = vastaamatta && c.kentta == Kentta::Aika && tamaMuuttaa ? u"11:00"_s : c.tallessa;
            EXPECT_EQ(arvo, odotettu);
            // Where nobody answers, the question and what kept both only go to the log, and the
            // event the fields stored (all but the message this window changes) is told for the
            // next start.
            const bool kentista = vastaamatta && !(c.kentta == Kentta::Viesti && tamaMuuttaa);
            EXPECT_EQ(messages.size(), c.viesteja + (kentista ? 1 : 0)) << messages.join(u'\n').toStdString();
            if (!tamaMuuttaa && c.kentta != Kentta::Viesti) {
                EXPECT_TRUE(storeFile().contains(u"Kahvi ja pulla"_s)) << storeFile().toStdString();
            }
        }
    }
}

// The hour grid deletes an event ("Poista tapahtuma") while the user's change of its text is held
// in the fields. Storing the change asks first, naming the event, whether the user's event comes
// back or the deletion stands; where nobody answers (a signal, the display gone) the user's event
// is stored and a notice names it, kept to be told at the next start.
TEST_F(Tapahtumalisays, AnEventTheHourGridDeletedUnderTheUsersChangeIsNamedBeforeItComesBack)
{
    using platform::dialogs::Button;
    struct Case {
        const char *name;
        bool vastaamatta;
        Button vastaus;
        QStringList tallessa; // the stored events' times and texts
    };
    const Case cases[] = {
        {"the user's event stored", false, Button::Action, {u"10:00 Palaveri OMA"_s, u"14:00 Kahvi"_s}},
        {"the deletion kept", false, Button::Cancel, {u"14:00 Kahvi"_s}},
        {"nobody answers", true, Button::Cancel, {u"10:00 Palaveri OMA"_s, u"14:00 Kahvi"_s}},
    };
    const QString palaveri = entry({u"10:00"_s, u"Palaveri"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-palaveri-1"_s, QString()});
    const QString kahvi = entry({u"14:00"_s, u"Kahvi"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-kahvi-0001"_s, QString()});
    const platform::Date paiva(2026, 12, 21);
    const QString kertomatta = QDir(testing_support::home()).filePath(u"kertomatta"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20261221"_s + P + P + palaveri + M + kahvi));
        tapahtumalisays *w = open(u"21.12.2026"_s, 1);
        ASSERT_NE(w, nullptr);
        clickRow(w->LBtapahtumat, 0);
        typeInto(lineEdit(w, u"tapahtumakentta"), u"Palaveri OMA"_s);
        tuntiruudukonKomennot::Pyynnot pyynnot;
        ASSERT_EQ(tuntiruudukonKomennot::poistaTapahtuma(app, pyynnot, paiva, 10, {{u"10:00–11:00 • Palaveri"_s}, {palaveri}}),
            tuntiruudukonKomennot::Tulos::Tehty);
        ASSERT_FALSE(app.tapahtumavarasto.paivanTietue(paiva).contains(u"Palaveri"_s));
        EXPECT_EQ(lineEdit(w, u"tapahtumakentta")->text(), u"Palaveri OMA"_s);

        QList<platform::dialogs::Message> viestit;
        platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
            viestit.append(m);
            return c.vastaus;
        });
        if (c.vastaamatta) {
            platform::dialogs::keepUnansweredIn(kertomatta);
            testing_support::endUnanswered(w);
            platform::dialogs::keepUnansweredIn(QString());
        } else {
            QTest::mouseClick(pushButton(w, u"PushButton1"), Qt::LeftButton);
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(window(), nullptr);
        ASSERT_EQ(viestit.size(), c.vastaamatta ? 2 : 1);
        EXPECT_TRUE(viestit[0].explanation.contains(u"Tapahtuma ”10:00 Palaveri OMA”, koko tapahtuma: sinun arvosi muutettu, toisen poistettu"_s))
            << viestit[0].explanation.toStdString();
        if (c.vastaamatta) {
            EXPECT_TRUE(viestit[0].cancelCaption.isEmpty()) << "a notice, not a question";
            EXPECT_EQ(viestit[1].text, u"Ikkunan ”Päivittäismerkinnät 21.12.2026” kenttiin kirjoitettu tapahtuma ”10:00 Palaveri OMA” tallennettiin ohjelman sulkeutuessa."_s);
            const std::optional<QString> kept = platform::textfile::read(kertomatta);
            ASSERT_TRUE(kept.has_value());
            EXPECT_TRUE(kept->contains(u"Palaveri OMA"_s));
            QFile::remove(kertomatta);
        }
        ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
        QStringList tallessa;
        for (const Rivi &r : lueTietue(app.tapahtumavarasto.paivanTietue(paiva)).rivit) {
            tallessa << r[AikaSarake] + u' ' + r[TekstiSarake];
        }
        EXPECT_EQ(tallessa, c.tallessa);
        platform::dialogs::setHandler({});
    }
}

// After "Uusi tieto" (or "Tyhjennä") the emptied fields stand for a new event, also while a row
// stays chosen: what the user types there is that new event at every ending. Where nobody answers
// (a signal, the display gone) it is stored as a new row and the chosen row stays as it was,
// where it took the typing in place of its own event; a close asks first, and going back keeps it.
TEST_F(Tapahtumalisays, WhatIsTypedAfterAnAddIsANewEventAtEveryEnding)
{
    const QString tallessa = entry({u"10:00"_s, u"Tallessa"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, QString()});
    struct Case {
        const char *name;
        std::function<void(tapahtumalisays *)> ennen; // what the user did before typing the event
        QStringList rivit; // the stored events' times and texts
    };
    const Case cases[] = {
        {"an add with no row chosen",
            [](tapahtumalisays *w) {
                typeInto(w->klotunnitkentta[0], u"9"_s);
                typeInto(lineEdit(w, u"tapahtumakentta"), u"Ensimmäinen"_s);
                QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
            },
            {u"09:00 Ensimmäinen"_s, u"10:00 Tallessa"_s, u"12:00 Toinen"_s}},
        {"an add of the chosen row's copy",
            [](tapahtumalisays *w) {
                clickRow(w->LBtapahtumat, 0);
                typeInto(w->klotunnitkentta[0], u"11"_s);
                QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
            },
            {u"10:00 Tallessa"_s, u"11:00 Tallessa"_s, u"12:00 Toinen"_s}},
        {"the fields cleared with a row chosen",
            [](tapahtumalisays *w) {
                clickRow(w->LBtapahtumat, 0);
                QTest::mouseClick(pushButton(w, u"PushButton2"), Qt::LeftButton);
            },
            {u"10:00 Tallessa"_s, u"12:00 Toinen"_s}},
    };
    const platform::Date paiva(2026, 12, 16);
    for (const Case &c : cases) {
        for (const bool vastaamatta : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (vastaamatta ? ", nobody answers" : ", closed"));
            messages.clear();
            ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20261216"_s + P + P + tallessa));
            tapahtumalisays *w = open(u"16.12.2026"_s, 1);
            ASSERT_NE(w, nullptr);
            c.ennen(w);
            typeInto(w->klotunnitkentta[0], u"12"_s);
            typeInto(lineEdit(w, u"tapahtumakentta"), u"Toinen"_s);
            ASSERT_TRUE(w->kenttiaMuutettuMuttaEiSiirretty);
            if (vastaamatta) {
                testing_support::endUnanswered(w);
            } else {
                EXPECT_FALSE(w->close());
                varoitus *kysymys = varoitus::avoin();
                ASSERT_NE(kysymys, nullptr);
                QTest::mouseClick(kysymys->painike[0], Qt::LeftButton);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_EQ(window(), w);
                EXPECT_EQ(lineEdit(w, u"tapahtumakentta")->text(), u"Toinen"_s);
                QTest::mouseClick(pushButton(w, u"PushButton9"), Qt::LeftButton);
                EXPECT_TRUE(w->close());
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(window(), nullptr);
            ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
            QStringList rivit;
            for (const Rivi &r : lueTietue(app.tapahtumavarasto.paivanTietue(paiva)).rivit) {
                rivit << r[AikaSarake] + u' ' + r[TekstiSarake];
            }
            EXPECT_EQ(rivit, c.rivit);
            EXPECT_TRUE(storeFile().contains(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s)) << "the row read keeps its identifier";
            EXPECT_EQ(messages,
                vastaamatta ? QStringList {u"Ikkunan ”Päivittäismerkinnät 16.12.2026” kenttiin kirjoitettu tapahtuma ”12:00 Toinen” tallennettiin ohjelman sulkeutuessa."_s}
                            : QStringList());
        }
    }
}
