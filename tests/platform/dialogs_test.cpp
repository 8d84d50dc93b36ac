#include "platform/dialogs.h"

#include "common/fifo.h"
#include "common/opennotices.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/keptnotices.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace
{
// Catches what the dialog would show and answers it with `answer`.
struct Shown {
    explicit Shown(dialogs::Button answer = dialogs::Button::Action)
    {
        dialogs::setHandler([this, answer](const dialogs::Message &m) {
            messages.append(m);
            return answer;
        });
    }
    ~Shown()
    {
        dialogs::setHandler({});
    }
    QList<dialogs::Message> messages;
};
} // namespace

TEST(Dialogs, TellShowsTheCatalogTextsWithTheirArguments)
{
    struct Case {
        const char *name;
        dialogs::Notice notice;
        QString text;
        QString explanation;
        QString action;
        QString cancel;
    };
    const Case cases[] = {
        {.name = "title alone",
            .notice = {.title = u"globaalitTermit.Kirjoittamasi_paivamaara"},
            .text = u"Kirjoittamasi päivämäärä ei ollut toimiva."_s,
            .action = u"Ok"_s},
        {.name = "arguments fill the title and the text",
            .notice = {.title = u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu",
                .text = u"tarvolaKyselyt.tarv_text_tiedostoJaSyy",
                .arguments = {u"/tmp/a.db"_s, u"levy täynnä %1"_s}},
            .text = u"Tiedostoa ei luotu"_s,
            .explanation = u"Tiedosto: /tmp/a.db\nSyy: levy täynnä %1"_s,
            .action = u"Ok"_s},
        {.name = "buttons are keys too",
            .notice = {.title = u"tapahtumalisays.kPoistetaankoVari",
                .arguments = {u"Punainen"_s},
                .action = u"globaalitTermit.Poista",
                .cancel = u"globaalitTermit.Kumoa"},
            .text = u"Haluatko poistaa värin \"Punainen\" värikirjastosta?"_s,
            .action = u"Poista"_s,
            .cancel = u"Kumoa"_s},
        {.name = "a text made elsewhere is shown as it is",
            .notice = {.title = u"dialogs.kTeksti", .arguments = {u"<b>100 %1</b>"_s}},
            .text = u"<b>100 %1</b>"_s,
            .action = u"Ok"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown;
        EXPECT_EQ(dialogs::tell(c.notice), dialogs::Button::Action);
        ASSERT_EQ(shown.messages.size(), 1);
        const dialogs::Message &m = shown.messages.first();
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.explanation, c.explanation);
        EXPECT_EQ(m.actionCaption, c.action);
        EXPECT_EQ(m.cancelCaption, c.cancel);
        EXPECT_EQ(m.alternateCaption, QString());
    }
}

TEST(Dialogs, TellKeepsTheIconAndGivesBackTheAnswer)
{
    Shown shown(dialogs::Button::Cancel);
    const auto answer = dialogs::tell({.title = u"Ohjelma.kKaikkeaEiTallennettu", .icon = dialogs::Icon::Stop, .cancel = u"globaalitTermit.Kumoa"});
    EXPECT_EQ(answer, dialogs::Button::Cancel);
    ASSERT_EQ(shown.messages.size(), 1);
    EXPECT_EQ(shown.messages.first().icon, dialogs::Icon::Stop);
}

// While notices are held, those that ask nothing are kept, each once, and answered at once; a
// question is asked as ever. Shown, they are one notice: a single one as it is, several under one
// headline, each with its explanation, with the gravest icon; one kept after that joins it. Once
// released, a notice is told at once again, and kept ones not yet shown are shown then; dropped,
// they are not.
TEST(Dialogs, HeldNoticesAreToldTogetherOnceShown)
{
    const dialogs::Notice eka {.title = u"dialogs.kTeksti", .text = u"dialogs.kSelitys", .arguments = {u"Eka"_s, u"Syy yksi"_s}};
    const dialogs::Notice neljas {.title = u"dialogs.kTeksti", .arguments = {u"Neljäs"_s}, .icon = dialogs::Icon::Caution};
    const dialogs::Notice kolmas {.title = u"dialogs.kTeksti", .arguments = {u"Kolmas"_s}, .icon = dialogs::Icon::Note};
    {
        Shown shown(dialogs::Button::Cancel);
        dialogs::holdNotices();
        EXPECT_TRUE(dialogs::holdingNotices());
        EXPECT_EQ(dialogs::tell(eka), dialogs::Button::Action);
        EXPECT_EQ(dialogs::tell(eka), dialogs::Button::Action);
        dialogs::messageBox(u"Toka"_s);
        EXPECT_TRUE(shown.messages.isEmpty());
        EXPECT_EQ(dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {u"Kysymys"_s}, .cancel = u"globaalitTermit.Kumoa"}), dialogs::Button::Cancel);
        ASSERT_EQ(shown.messages.size(), 1);
        EXPECT_EQ(shown.messages[0].text, u"Kysymys"_s);

        dialogs::showHeldNotices();
        ASSERT_EQ(shown.messages.size(), 2);
        EXPECT_EQ(shown.messages[1].text, u"Käynnistys ei sujunut kaikilta osin."_s);
        EXPECT_EQ(shown.messages[1].explanation, u"Eka\nSyy yksi\n\nToka"_s);
        EXPECT_EQ(shown.messages[1].icon, dialogs::Icon::Note);
        dialogs::tell(neljas);
        ASSERT_EQ(shown.messages.size(), 3);
        EXPECT_EQ(shown.messages[2].explanation, u"Eka\nSyy yksi\n\nToka\n\nNeljäs"_s);
        EXPECT_EQ(shown.messages[2].icon, dialogs::Icon::Caution);

        dialogs::releaseHeldNotices();
        EXPECT_FALSE(dialogs::holdingNotices());
        dialogs::tell(kolmas);
        ASSERT_EQ(shown.messages.size(), 4);
        EXPECT_EQ(shown.messages[3].text, u"Kolmas"_s);
    }
    {
        Shown shown;
        dialogs::holdNotices();
        dialogs::tell(kolmas);
        EXPECT_TRUE(shown.messages.isEmpty());
        dialogs::releaseHeldNotices();
        ASSERT_EQ(shown.messages.size(), 1);
        EXPECT_EQ(shown.messages[0].text, u"Kolmas"_s);
        EXPECT_TRUE(shown.messages[0].explanation.isEmpty());

        dialogs::holdNotices();
        dialogs::tell(kolmas);
        dialogs::dropHeldNotices();
        dialogs::tell(eka);
        ASSERT_EQ(shown.messages.size(), 2);
        EXPECT_EQ(shown.messages[1].text, u"Eka"_s);
    }
}

// Where nobody can answer, nothing shows: each dialog returns at once as dismissed (one shown would
// wait here for a click), a notice that waits for nothing opens no window, held notices neither,
// and no file or colour is chosen. A test's handler, the stand-in for the display, still sees the messages.
TEST(Dialogs, WhereNobodyAnswersNothingShowsAndEachReturnsAsDismissed)
{
    dialogs::setUnanswered();
    EXPECT_TRUE(dialogs::unanswered());
    EXPECT_EQ(dialogs::show({.text = u"Tallennetaanko?"_s, .cancelCaption = u"Kumoa"_s, .alternateCaption = u"Älä tallenna"_s}), dialogs::Button::Cancel);
    EXPECT_EQ(dialogs::tell({.title = u"Ohjelma.kKaikkeaEiTallennettu"}), dialogs::Button::Action);
    EXPECT_EQ(dialogs::showOpen({.text = u"Tuodaan"_s}), nullptr);
    EXPECT_TRUE(dialogs::chooseFile({.kind = dialogs::FileDialog::Kind::Save, .suggestedName = u"a.ics"_s}).isEmpty());
    EXPECT_FALSE(dialogs::chooseColor(Qt::red, u"Väri"_s).isValid());
    dialogs::holdNotices();
    dialogs::tell({.title = u"Ohjelma.kKaikkeaEiTallennettu"});
    dialogs::showHeldNotices();
    dialogs::dropHeldNotices();
    EXPECT_TRUE(std::ranges::none_of(QApplication::topLevelWidgets(), [](const QWidget *w) {
        return w->isVisible() && qobject_cast<const QMessageBox *>(w);
    }));
    {
        Shown shown(dialogs::Button::Alternate);
        EXPECT_EQ(dialogs::show({.text = u"Tallennetaanko?"_s, .cancelCaption = u"Kumoa"_s}), dialogs::Button::Alternate);
        EXPECT_EQ(shown.messages.size(), 1);
    }
    dialogs::setUnanswered(false);
    EXPECT_FALSE(dialogs::unanswered());
}

// What the end of a run where nobody answers tells waits in a file and is told once, in one notice
// among the next start's: each notice once, however often it came, and no question, whose caller
// tells what it did. The file goes once that notice was answered. A run that answers keeps nothing;
// nothing in the file tells nothing.
TEST(Dialogs, WhatNobodyCouldReadIsToldOnceAtTheNextStart)
{
    const QString file = QDir(QDir::tempPath()).filePath(u"orvelia-kertomatta-%1"_s.arg(QCoreApplication::applicationPid()));
    QFile::remove(file);
    dialogs::keepUnansweredIn(file);
    {
        Shown shown;
        dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {u"Näkyvä"_s}});
        EXPECT_FALSE(QFile::exists(file));
    }

    dialogs::setUnanswered();
    dialogs::tell({.title = u"dialogs.kTeksti", .text = u"dialogs.kSelitys", .arguments = {u"Ei tallennettu"_s, u"Levy täynnä"_s}, .icon = dialogs::Icon::Caution});
    dialogs::tell({.title = u"dialogs.kTeksti", .text = u"dialogs.kSelitys", .arguments = {u"Ei tallennettu"_s, u"Levy täynnä"_s}, .icon = dialogs::Icon::Caution});
    dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {u"Tallennetaanko?"_s}, .cancel = u"globaalitTermit.Kumoa"});
    dialogs::showOpen({.text = u"Tuonti kesken"_s});
    dialogs::setUnanswered(false);
    ASSERT_TRUE(QFile::exists(file));

    {
        Shown shown;
        dialogs::holdNotices();
        dialogs::tellKeptFromLastRun();
        EXPECT_TRUE(QFile::exists(file));
        dialogs::showHeldNotices();
        EXPECT_FALSE(QFile::exists(file));
        ASSERT_EQ(shown.messages.size(), 1);
        EXPECT_EQ(shown.messages[0].text, u"Kun Orvelia viimeksi päättyi, se ei voinut näyttää näitä ilmoituksia:"_s);
        EXPECT_EQ(shown.messages[0].explanation, u"Ei tallennettu\nLevy täynnä\n\nTuonti kesken"_s);
        EXPECT_EQ(shown.messages[0].icon, dialogs::Icon::Caution);
        dialogs::dropHeldNotices();

        dialogs::holdNotices();
        dialogs::tellKeptFromLastRun();
        dialogs::showHeldNotices();
        EXPECT_EQ(shown.messages.size(), 1);
        dialogs::dropHeldNotices();
    }
    dialogs::keepUnansweredIn({});
}

namespace
{
// The kept notices' file of the test's starts, with nothing at its name.
QString keptFile()
{
    const QString file = QDir(testing_support::home()).filePath(u"Orvelia7Kertomatta"_s);
    QFile::remove(file);
    QDir(file).removeRecursively();
    dialogs::keepUnansweredIn(file);
    return file;
}

// One start: what it tells of the last run, held with the start's other notices and shown once
// its first window is up, by the test's handler.
QList<dialogs::Message> start()
{
    Shown shown;
    dialogs::holdNotices();
    dialogs::tellKeptFromLastRun();
    dialogs::showHeldNotices();
    dialogs::dropHeldNotices();
    return shown.messages;
}

// A run that ends where nobody answers, telling these.
void endUnanswered(const QStringList &texts)
{
    dialogs::setUnanswered();
    for (const QString &text : texts) {
        dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {text}});
    }
    dialogs::setUnanswered(false);
}

// The warnings of the dialogs' log while it lives.
struct DialogsLog {
    static inline QStringList warnings;
    QtMessageHandler previous;
    DialogsLog()
    {
        warnings.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtWarningMsg && context.category == QByteArrayView("orvelia.platform.dialogs")) {
                warnings << text;
            }
        });
    }
    ~DialogsLog()
    {
        qInstallMessageHandler(previous);
    }
    DialogsLog(const DialogsLog &) = delete;
    DialogsLog &operator=(const DialogsLog &) = delete;
};
} // namespace

// However large the file, what is read of it and told is bounded: the first ten notices, each cut to
// its length, and the rest in one line with its number in the Finnish form, "at least" where the
// file went on past what was read. A notice of 50 MB is told by its beginning.
TEST(Dialogs, WhatALargeFileOfKeptNoticesHoldsIsToldBoundedWithTheRestInOneLine)
{
    const auto notices = [](int count, int padding) {
        QByteArray bytes = "[";
        for (int i = 1; i <= count; ++i) {
            bytes += QByteArray(i > 1 ? "," : "") + "{\"text\":\"Ilmoitus " + QByteArray::number(i) + "\",\"explanation\":\"" + QByteArray(padding, 'x')
                + "\",\"icon\":" + (i == 3 ? "1" : "0") + "}";
        }
        return bytes.append(']');
    };
    QStringList ten;
    for (int i = 1; i <= 10; ++i) {
        ten << u"Ilmoitus %1\n"_s.arg(i);
    }
    struct Case {
        const char *name;
        QByteArray bytes;
        QString told; // the explanation up to its last line
        QString rest; // its last line, or how it begins
    };
    const Case cases[] = {
        {"five thousand short notices", notices(5000, 1), ten.join(u"x\n\n"_s) + u"x\n\n"_s, u"… ja 4\u00a0990 muuta"_s},
        {"400 000 notices in 50 MB", notices(400000, 82), ten.join(QString(82, u'x') + u"\n\n"_s) + QString(82, u'x') + u"\n\n"_s, u"… ja 399\u00a0990 muuta"_s},
        {"600 000 notices in 80 MB, past what is counted", notices(600000, 90), ten.join(QString(90, u'x') + u"\n\n"_s) + QString(90, u'x') + u"\n\n"_s,
            u"… ja ainakin "_s},
        {"one notice of 50 MB", "[{\"text\":\"Pitkä\",\"explanation\":\"" + QByteArray(50 * 1024 * 1024, 'y') + "\",\"icon\":0}]",
            u"Pitkä\n"_s + QString(1999, u'y') + u'…', {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = keptFile();
        ASSERT_TRUE(textfile::writeBytes(file, c.bytes));
        const QList<dialogs::Message> told = start();
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].text, u"Kun Orvelia viimeksi päättyi, se ei voinut näyttää näitä ilmoituksia:"_s);
        EXPECT_TRUE(told[0].explanation.startsWith(c.told)) << told[0].explanation.left(300).toStdString();
        const QString rest = told[0].explanation.mid(c.told.size());
        if (c.rest.startsWith(u"… ja ainakin "_s)) {
            ASSERT_TRUE(rest.startsWith(c.rest)) << rest.toStdString();
            const QString number = rest.mid(c.rest.size()).chopped(u" muuta"_s.size()).remove(QChar(0xa0));
            EXPECT_GT(number.toInt(), 1000) << rest.toStdString();
            EXPECT_LT(number.toInt(), 600000 - 10) << "counted as far as the count goes: " << rest.toStdString();
        } else {
            EXPECT_EQ(rest, c.rest);
        }
        EXPECT_EQ(told[0].icon, c.rest.isEmpty() ? dialogs::Icon::Note : dialogs::Icon::Caution);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(start().isEmpty());
    }
    dialogs::keepUnansweredIn({});
}

// What a run keeps is bounded as what is read: past ten notices only their number grows, once for
// each notice however often it came, and the next start tells it so.
TEST(Dialogs, WhatARunKeepsForTheNextStartIsBounded)
{
    const QString file = keptFile();
    QStringList texts;
    for (int i = 1; i <= 30; ++i) {
        texts << u"Ilmoitus %1 "_s.arg(i) + QString(5000, u'z');
    }
    endUnanswered(texts);
    endUnanswered(texts);
    const std::optional<QByteArray> bytes = textfile::readBytes(file);
    ASSERT_TRUE(bytes);
    EXPECT_LT(bytes->size(), 30 * 1024);
    const QList<dialogs::Message> told = start();
    ASSERT_EQ(told.size(), 1);
    const QStringList parts = told[0].explanation.split(u"\n\n"_s);
    ASSERT_EQ(parts.size(), 11);
    EXPECT_EQ(parts[0], u"Ilmoitus 1 "_s + QString(2000 - 12, u'z') + u'…');
    EXPECT_EQ(parts[10], u"… ja 20 muuta"_s);
    dialogs::keepUnansweredIn({});
}

// A file that cannot be read is set aside beside its name, as a damaged file is kept, never over an
// earlier one, logged and told once among the start's notices; the next start finds none.
TEST(Dialogs, AFileOfKeptNoticesThatCannotBeReadIsSetAsideAndToldOnce)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool earlier = false; // a file set aside before stands beside it
    };
    const Case cases[] = {
        {"a byte that is not UTF-8", "[{\"text\":\"Levy t\xe4ynn\xe4\"}]"},
        {"no array", "{\"text\":\"Levy täynnä\"}"},
        {"cut short", "[{\"text\":\"Levy täynnä\"},", true},
        {"a notice that is no JSON", "[{\"text\": 4}, \xff\xfe]"},
        {"something after the array", "[] ja muuta"},
        {"something after zero bytes after the array", "[{\"text\":\"Levy täynnä\"}]" + QByteArray(4096, '\0') + "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = keptFile();
        const QString aside = file + (c.earlier ? u".vioittunut-2"_s : u".vioittunut"_s);
        QFile::remove(file + u".vioittunut"_s);
        QFile::remove(file + u".vioittunut-2"_s);
        if (c.earlier) {
            ASSERT_TRUE(textfile::writeBytes(file + u".vioittunut"_s, "aiempi"));
        }
        ASSERT_TRUE(textfile::writeBytes(file, c.bytes));
        const DialogsLog log;
        const QList<dialogs::Message> told = start();
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].text, u"Ilmoituksia, joita Orvelia ei voinut näyttää viimeksi päättyessään, ei voitu lukea."_s);
        EXPECT_EQ(told[0].explanation, u"Tiedostoa %1 ei voitu lukea. Se on tallessa nimellä %2."_s.arg(file, aside));
        EXPECT_EQ(told[0].icon, dialogs::Icon::Caution);
        EXPECT_EQ(log.warnings.size(), 1) << log.warnings.join(u'\n').toStdString();
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(textfile::readBytes(aside), c.bytes);
        if (c.earlier) {
            EXPECT_EQ(textfile::readBytes(file + u".vioittunut"_s), "aiempi");
        }
        EXPECT_TRUE(start().isEmpty());
        // What the next run's end keeps is kept anew.
        endUnanswered({u"Tuonti kesken"_s});
        const QList<dialogs::Message> next = start();
        ASSERT_EQ(next.size(), 1);
        EXPECT_EQ(next[0].explanation, u"Tuonti kesken"_s);
    }
    dialogs::keepUnansweredIn({});
}

// The last run's notices stay in the file until the user could see them, its window up and
// answered or closed: a start that ends before its first window, or one whose notice the ending of
// a run where nobody answers closes, tells them again at the next start, with what that end kept.
TEST(Dialogs, TheLastRunsNoticesAreKeptUntilTheUserCouldSeeThem)
{
    const auto heldNotice = [] {
        QDialog *notice = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"heldNotices"_s && w->isVisible()) {
                notice = qobject_cast<QDialog *>(w);
            }
        }
        return notice;
    };
    const QString file = keptFile();
    endUnanswered({u"Eka"_s});

    // Ends before its first window.
    dialogs::holdNotices();
    dialogs::tellKeptFromLastRun();
    dialogs::dropHeldNotices();
    EXPECT_TRUE(QFile::exists(file));

    // Shown, and closed by a signal's ending, which keeps its own notice too.
    {
        const testing_support::OpenNotices open;
        dialogs::holdNotices();
        dialogs::tellKeptFromLastRun();
        dialogs::showHeldNotices();
        ASSERT_EQ(open.texts, QStringList {u"Kun Orvelia viimeksi päättyi, se ei voinut näyttää näitä ilmoituksia: | Eka"_s});
        QDialog *notice = heldNotice();
        ASSERT_NE(notice, nullptr);
        dialogs::setUnanswered();
        notice->close();
        dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {u"Toka"_s}});
        dialogs::setUnanswered(false);
        dialogs::dropHeldNotices();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_TRUE(QFile::exists(file));

    // Seen: answered with its Ok, or closed by the user.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "Ok" : "closed");
        const testing_support::OpenNotices open;
        dialogs::holdNotices();
        dialogs::tellKeptFromLastRun();
        dialogs::showHeldNotices();
        ASSERT_EQ(open.texts, QStringList {u"Kun Orvelia viimeksi päättyi, se ei voinut näyttää näitä ilmoituksia: | "_s + (ok ? u"Eka\n\nToka"_s : u"Kolmas"_s)});
        QDialog *notice = heldNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(QFile::exists(file));
        if (ok) {
            notice->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        } else {
            notice->close();
        }
        dialogs::dropHeldNotices();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(start().isEmpty());
        endUnanswered({u"Kolmas"_s});
    }
    dialogs::keepUnansweredIn({});
}

// Where anything but a file stands at the file's name, the start tells that no notice can be kept
// for the next one, naming the file and what stands there, as a lock that could not be made is
// told; nothing is written there, and reading it never waits.
TEST(Dialogs, AnythingButAFileAtTheNameOfTheKeptNoticesIsToldAtTheStart)
{
    struct Case {
        const char *name;
        bool folder; // else a FIFO
        QString kind;
    };
    const Case cases[] = {
        {"a folder", true, u"kansio"_s},
        {"a FIFO", false, u"nimetty putki (FIFO)"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = keptFile();
        std::optional<FifoGuard> fifo;
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(file));
        } else {
            fifo.emplace(file);
            ASSERT_TRUE(fifo->made());
        }
        const QList<dialogs::Message> told = start();
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].text, u"Ilmoituksia, joita kukaan ei ehdi nähdä Orvelian päättyessä, ei voida säilyttää seuraavaan käynnistykseen."_s);
        EXPECT_TRUE(told[0].explanation.startsWith(u"Tiedosto: "_s + file + u'\n')) << told[0].explanation.toStdString();
        EXPECT_TRUE(told[0].explanation.contains(c.kind)) << told[0].explanation.toStdString();
        EXPECT_EQ(told[0].icon, dialogs::Icon::Caution);
        endUnanswered({u"Ei tallennettu"_s});
        EXPECT_EQ(regularfile::kindAt(file), c.folder ? regularfile::Kind::Folder : regularfile::Kind::Fifo);
        if (fifo) {
            EXPECT_FALSE(fifo->finish()) << "the start waited on the FIFO";
        }
        fifo.reset();
        QFile::remove(file);
    }
    dialogs::keepUnansweredIn({});
}

// Where the file cannot be written (its folder a file, or a file or folder without the right to
// write), the start says so, naming the file and why, as for anything else at its name; what the
// last run kept there is told all the same, and the run tries no write, so nothing is made and its
// end logs nothing. Root writes past permission bits, so those cases run only for others.
TEST(Dialogs, AFileOfKeptNoticesThatCannotBeWrittenIsToldAtTheStartWithWhy)
{
    const QString folder = QDir(testing_support::home()).filePath(u"asetukset"_s);
    const QString inFolder = folder + u"/Orvelia7Kertomatta"_s;
    const QString inHome = QDir(testing_support::home()).filePath(u"Orvelia7Kertomatta"_s);
    struct Case {
        const char *name;
        QString file;
        std::function<bool()> make;
        QString why;
        bool lastRun = false; // the last run's notices stand in the file
        bool forOthers = false; // permissions do not keep root from writing
    };
    const Case cases[] = {
        {"a file in its folder's place",
            inFolder,
            [&] {
                return textfile::writeBytes(folder, "ei kansio\n");
            },
            u"Kansion "_s + folder + u" paikalla on tiedosto eikä kansio."_s},
        {"a file without the right to write",
            inHome,
            [&] {
                return textfile::writeBytes(inHome, R"([{"text":"Levy täynnä"}])")
                    && QFile::setPermissions(inHome, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            },
            u"Tiedostoon ei ole kirjoitusoikeutta."_s,
            true,
            true},
        {"a folder without the right to write",
            inFolder,
            [&] {
                return QDir().mkpath(folder) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            },
            u"Kansioon "_s + folder + u" ei ole kirjoitusoikeutta, joten siihen ei voi tehdä tiedostoa."_s,
            false,
            true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.forOthers && ::geteuid() == 0) {
            continue;
        }
        (void)keptFile();
        ASSERT_TRUE(c.make());
        dialogs::keepUnansweredIn(c.file);
        const DialogsLog log;
        const QList<dialogs::Message> told = start();
        ASSERT_EQ(told.size(), 1);
        const QString refusal = u"Ilmoituksia, joita kukaan ei ehdi nähdä Orvelian päättyessä, ei voida säilyttää seuraavaan käynnistykseen.\n"
                                "Tiedosto: "_s
            + c.file + u"\nSyy: "_s + c.why;
        if (c.lastRun) {
            EXPECT_EQ(told[0].text, u"Käynnistys ei sujunut kaikilta osin."_s);
            EXPECT_EQ(told[0].explanation, refusal + u"\n\nKun Orvelia viimeksi päättyi, se ei voinut näyttää näitä ilmoituksia:\nLevy täynnä"_s);
        } else {
            EXPECT_EQ(QString(told[0].text + u'\n' + told[0].explanation), refusal);
        }
        EXPECT_EQ(told[0].icon, dialogs::Icon::Caution);
        endUnanswered({u"Ei tallennettu"_s});
        EXPECT_TRUE(log.warnings.filter(u"could not keep"_s).isEmpty()) << log.warnings.join(u'\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.file));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFileInfo(folder).isDir() ? QDir(folder).removeRecursively() : QFile::remove(folder) || !QFileInfo::exists(folder));
        QFile::remove(inHome);
    }
    dialogs::keepUnansweredIn({});
}

// The zero bytes a crash can leave after the list, up to the size the file had grown to, hide
// nothing: the list is told as it was written, whether the file is small or a sparse 300 MB, and
// nothing is set aside; once seen, the file is gone.
TEST(Dialogs, AListOfKeptNoticesFollowedByZeroBytesIsToldAndNothingSetAside)
{
    constexpr qint64 kb = 1024;
    for (const qint64 size : {100 * kb, 300 * kb * kb}) {
        SCOPED_TRACE(size);
        const QString file = keptFile();
        QFile::remove(file + u".vioittunut"_s);
        ASSERT_TRUE(textfile::writeBytes(file, "[{\"text\":\"Muista maito\",\"explanation\":\"\",\"icon\":0}]\n"));
        ASSERT_TRUE(QFile::resize(file, size));
        const QList<dialogs::Message> told = start();
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].text, u"Kun Orvelia viimeksi päättyi, se ei voinut näyttää näitä ilmoituksia:"_s);
        EXPECT_EQ(told[0].explanation, u"Muista maito"_s);
        EXPECT_EQ(told[0].icon, dialogs::Icon::Note);
        EXPECT_FALSE(QFile::exists(file + u".vioittunut"_s));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(start().isEmpty());
    }
    dialogs::keepUnansweredIn({});
}

// A file larger than any store (sparse here, so it takes no disk) is told by its head as a smaller
// one is, never set aside as damaged: the same notices and the same count whatever its size,
// "at least" where its notices run on past what is counted.
TEST(Dialogs, AFileOfKeptNoticesOfAnySizeIsToldByItsHead)
{
    QByteArray notices = "[";
    for (int i = 1; i <= 5000; ++i) {
        notices += QByteArray(i > 1 ? "," : "") + "{\"text\":\"Ilmoitus " + QByteArray::number(i) + "\",\"explanation\":\"" + QByteArray(200, 'x') + "\"}";
    }
    ASSERT_GT(notices.size(), keptnotices::maxRead);
    struct Tail {
        const char *name;
        QByteArray end; // after the notices, before the gap of zeros to the file's size
        QString rest;
    };
    const Tail tails[] = {
        {"the notices end before the gap", "]", u"… ja 4\u00a0990 muuta"_s},
        {"the notices run on into the gap", ",", u"… ja ainakin "_s},
    };
    constexpr qint64 mb = 1024 * 1024;
    for (const Tail &t : tails) {
        SCOPED_TRACE(t.name);
        std::optional<QString> first;
        for (const qint64 size : {200 * mb, 300 * mb, 5 * 1024 * mb}) {
            SCOPED_TRACE(size);
            const QString file = keptFile();
            ASSERT_TRUE(textfile::writeBytes(file, notices + t.end));
            ASSERT_TRUE(QFile::resize(file, size));
            const QList<dialogs::Message> told = start();
            ASSERT_EQ(told.size(), 1);
            EXPECT_EQ(told[0].text, u"Kun Orvelia viimeksi päättyi, se ei voinut näyttää näitä ilmoituksia:"_s);
            EXPECT_TRUE(told[0].explanation.startsWith(u"Ilmoitus 1\n"_s + QString(200, u'x') + u"\n\nIlmoitus 2\n"_s))
                << told[0].explanation.left(300).toStdString();
            const QString last = told[0].explanation.section(u"\n\n"_s, -1);
            EXPECT_TRUE(last.startsWith(t.rest)) << last.toStdString();
            EXPECT_EQ(told[0].explanation, first.value_or(told[0].explanation)) << "as at 200 MB";
            first = told[0].explanation;
            EXPECT_FALSE(QFile::exists(file + u".vioittunut"_s));
            EXPECT_FALSE(QFile::exists(file));
        }
    }
    dialogs::keepUnansweredIn({});
}
