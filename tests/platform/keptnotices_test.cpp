#include "platform/keptnotices.h"
#include "platform/textfile.h"

#include "common/testhome.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;
using namespace platform;

// A file larger than what is read is read as far as its head goes: the notice it is cut in is told
// up to the cut, which "…" marks, also where that falls inside a letter of two bytes or an escape;
// one cut where nothing can be closed (a field's name) is counted, and so is each notice after the
// head, up to the file's end, without a bracket or comma inside a text counting.
TEST(KeptNotices, ANoticeCutByTheEndOfTheHeadIsReadUpToTheCut)
{
    struct Case {
        const char *name;
        QByteArray atCut; // the last bytes read
        QByteArray afterCut; // the bytes after them, which are not read
        QStringList told; // the notices after the first, as "headline | text under it"
        qint64 more;
    };
    const Case cases[] = {
        {"in plain text", "abc", "def\"}]", {u"Pitkä | abc…"_s}, 0},
        {"inside a letter of two bytes", "ab\xc3", "\xa4\"}]", {u"Pitkä | ab…"_s}, 0},
        {"inside a letter of three bytes", "ab\xe2\x80", "\xa6\"}]", {u"Pitkä | ab…"_s}, 0},
        {"after a backslash", "ab\\", "n\"}]", {u"Pitkä | ab…"_s}, 0},
        {"after an escaped backslash", "ab\\\\", "n\"}]", {u"Pitkä | ab\\…"_s}, 0},
        {"inside a \\u escape", "ab\\u00", "e4\"}]", {u"Pitkä | ab…"_s}, 0},
        {"between two fields", "ab\",", "\"icon\":1}]", {u"Pitkä | ab"_s}, 0},
        {"after the notice, before the next", "ab\"},{\"text\":\"Toinen", "\"}]", {u"Pitkä | ab"_s, u"Toinen… | "_s}, 0},
        {"at a field's name", "ab\"},{\"text\":\"Toinen\",\"expl", "anation\":\"\"}]", {u"Pitkä | ab"_s}, 1},
        {"with notices after the head", "abc", "d, [e]\\\"}\"},{\"text\":\"A,]\"} , {\"text\":\"B\",\"icon\":[1]}\n]\n", {u"Pitkä | abc…"_s}, 2},
        {"ending after a comma", "ab\"},", "{\"text\":\"C\"}]", {u"Pitkä | ab"_s}, 1},
    };
    const QString file = QDir(testing_support::home()).filePath(u"kertomatta"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray first = "[{\"text\":\"Täyte\",\"explanation\":\"";
        const QByteArray second = "\"},{\"text\":\"Pitkä\",\"explanation\":\"";
        const QByteArray filler(keptnotices::maxRead - first.size() - second.size() - c.atCut.size(), 'y');
        ASSERT_TRUE(textfile::writeBytes(file, first + filler + second + c.atCut + c.afterCut));
        const std::optional<keptnotices::Kept> kept = keptnotices::read(file);
        ASSERT_TRUE(kept);
        EXPECT_FALSE(kept->partly) << "counted to the file's end";
        EXPECT_EQ(kept->more, c.more);
        QStringList told;
        for (const keptnotices::Notice &notice : kept->notices) {
            told << notice.text + u" | "_s + notice.explanation;
        }
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.takeFirst(), u"Täyte | "_s + QString(keptnotices::maxLength - 1, u'y') + u'…');
        EXPECT_EQ(told, c.told);
    }
}

// A notice's texts are cut to their length, never between the two halves of a character; a notice
// that comes again is kept once, also past those told, where only its mark is kept; what a file
// read gives back, bytes() writes so that it reads the same.
TEST(KeptNotices, NoticesAreCutKeptOnceAndWrittenAsRead)
{
    keptnotices::Kept kept;
    const QString emoji = u"\U0001F600"_s;
    EXPECT_TRUE(keptnotices::add(kept, {.text = QString(keptnotices::maxLength - 2, u'a') + emoji + u"bc"_s, .icon = 2}));
    EXPECT_EQ(kept.notices[0].text, QString(keptnotices::maxLength - 2, u'a') + u'…');
    EXPECT_FALSE(keptnotices::add(kept, {.text = QString(keptnotices::maxLength - 2, u'a') + emoji + u"bc"_s}));
    EXPECT_FALSE(keptnotices::add(kept, {}));
    for (int i = 1; i < keptnotices::maxTold + 5; ++i) {
        EXPECT_TRUE(keptnotices::add(kept, {.text = u"Ilmoitus %1"_s.arg(i)}));
        EXPECT_FALSE(keptnotices::add(kept, {.text = u"Ilmoitus %1"_s.arg(i)}));
    }
    EXPECT_EQ(kept.notices.size(), keptnotices::maxTold);
    EXPECT_EQ(kept.rest(), 5);
    kept.more = 7;
    kept.partly = true;

    const QString file = QDir(testing_support::home()).filePath(u"kertomatta"_s);
    ASSERT_TRUE(textfile::writeBytes(file, keptnotices::bytes(kept)));
    const std::optional<keptnotices::Kept> read = keptnotices::read(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, kept);
    EXPECT_EQ(keptnotices::without(kept, *read), keptnotices::Kept {});
}
