#include "platform/keptnotices.h"
#include "platform/textfile.h"

#include "common/testhome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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

// A crash leaves zero bytes after the last write on some file systems, up to the size the file had
// grown to, sparse or not: after a whole list they are white space, and the list is read as it was
// written whatever its length and the file's size; before it, inside it or before anything else
// after it, they are damage as any other byte is.
TEST(KeptNotices, ZeroBytesAfterAWholeListAreWhiteSpace)
{
    const QByteArray muista = "[{\"text\":\"Muista maito\",\"explanation\":\"\",\"icon\":0}]";
    QByteArray pitka = "[";
    for (int i = 1; i <= 3000; ++i) {
        pitka += QByteArray(i > 1 ? "," : "") + "{\"text\":\"Ilmoitus " + QByteArray::number(i) + "\",\"explanation\":\"" + QByteArray(200, 'x') + "\"}";
    }
    pitka += ']';
    ASSERT_GT(pitka.size(), keptnotices::maxRead);
    QStringList kymmenen;
    for (int i = 1; i <= keptnotices::maxTold; ++i) {
        kymmenen << u"Ilmoitus %1"_s.arg(i);
    }
    // A list whose closing bracket is the head's last byte.
    const QByteArray alku = "[{\"text\":\"Täyte\",\"explanation\":\"";
    const QByteArray tasan = alku + QByteArray(keptnotices::maxRead - alku.size() - 3, 'y') + "\"}]";
    ASSERT_EQ(tasan.size(), keptnotices::maxRead);

    constexpr qint64 mb = 1024 * 1024;
    struct Case {
        const char *name;
        QByteArray bytes;
        qint64 size; // zero bytes follow up to it
        std::optional<QStringList> told; // the headlines, none where the file cannot be read
        qint64 rest = 0; // the notices not told whole
    };
    const Case cases[] = {
        {"zeros to 100 KB", muista, 100 * 1024, QStringList {u"Muista maito"_s}},
        {"zeros to 300 MB", muista, 300 * mb, QStringList {u"Muista maito"_s}},
        {"white space of every kind among the zeros",
            muista + " \t\r\n" + QByteArray(10, '\0') + "\n\r\t " + QByteArray(3, '\0') + " ",
            300 * mb,
            QStringList {u"Muista maito"_s}},
        {"white space past the head, zeros after it", muista + QByteArray(keptnotices::maxRead, ' ') + "\r\n", 300 * mb, QStringList {u"Muista maito"_s}},
        {"the list ending at the head's last byte", tasan, 300 * mb, QStringList {u"Täyte"_s}},
        {"a list longer than the head", pitka, 300 * mb, kymmenen, 3000 - keptnotices::maxTold},
        {"a list longer than the head, white space and zeros after it", pitka + "\n\t ", 70 * mb, kymmenen, 3000 - keptnotices::maxTold},
        {"zeros then a byte of something else", muista + QByteArray(1000, '\0') + "]", 100 * 1024, std::nullopt},
        {"zeros and white space then something else, in a file of 300 MB", muista + QByteArray(1000, '\0') + "\n[]", 300 * mb, std::nullopt},
        {"zeros before the list", QByteArray(8, '\0') + muista, 100 * 1024, std::nullopt},
        {"zeros inside the list", "[{\"text\":\"Muista maito\"}" + QByteArray(8, '\0') + ",{\"text\":\"Osta leipää\"}]", 0, std::nullopt},
        {"a list cut short, zeros after it", "[{\"text\":\"Muista maito\"},", 100 * 1024, std::nullopt},
        {"nothing but zeros", {}, 100 * 1024, std::nullopt},
    };
    const QString file = QDir(testing_support::home()).filePath(u"kertomatta"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(textfile::writeBytes(file, c.bytes));
        if (c.size > 0) {
            ASSERT_TRUE(QFile::resize(file, c.size));
        }
        const std::optional<keptnotices::Kept> kept = keptnotices::read(file);
        EXPECT_EQ(kept.has_value(), c.told.has_value());
        if (!kept || !c.told) {
            continue;
        }
        QStringList told;
        for (const keptnotices::Notice &notice : kept->notices) {
            told << notice.text;
        }
        EXPECT_EQ(told, *c.told);
        EXPECT_EQ(kept->rest(), c.rest);
        EXPECT_FALSE(kept->partly) << "the list ended";
    }
}
