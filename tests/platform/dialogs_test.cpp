#include "platform/dialogs.h"
#include "platform/textfile.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>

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
// tells what it did. A run that answers keeps nothing; nothing in the file tells nothing.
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
        EXPECT_FALSE(QFile::exists(file));
        dialogs::showHeldNotices();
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
    // A damaged file tells nothing and goes.
    ASSERT_TRUE(textfile::writeBytes(file, "[{\"text\": 4}, \xff\xfe"));
    {
        Shown shown;
        dialogs::tellKeptFromLastRun();
        EXPECT_TRUE(shown.messages.isEmpty());
        EXPECT_FALSE(QFile::exists(file));
    }
    dialogs::keepUnansweredIn({});
}
