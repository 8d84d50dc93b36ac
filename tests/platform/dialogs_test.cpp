#include "platform/dialogs.h"

#include "common/printers.h"

#include <gtest/gtest.h>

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
