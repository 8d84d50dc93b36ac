#include "lajittelu.h"

#include "paivatietue.h"

#include <QStringList>

#include <algorithm>

namespace store
{

namespace
{

// Letter case ignored first, so that texts equal in that sense stand together; then the exact
// text, so that the order is total and exact repeats stand next to each other.
bool lessIgnoringCase(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    if (c != 0) {
        return c < 0;
    }
    return a < b;
}

void sortIgnoringCase(QStringList &list)
{
    std::sort(list.begin(), list.end(), lessIgnoringCase);
}

struct Group {
    QString key;
    QStringList messages;
    QStringList entries;
    bool hasMessage = false;

    void add(QStringView line)
    {
        const QList<QStringView> parts = line.split(osaErotin);
        if (parts.size() >= 2) {
            messages.append(parts.at(1).toString());
            hasMessage = true;
        }
        if (parts.size() >= 3 && !parts.at(2).isEmpty()) {
            for (const QStringView e : parts.at(2).split(merkintaErotin)) {
                entries.append(e.toString());
            }
        }
    }

    void closeInto(QStringList &records)
    {
        // An empty message (a line of events only) is no message: it must not push out a
        // one-character message of the same date.
        if (messages.size() > 1) {
            messages.removeAll(QString());
            if (messages.isEmpty()) {
                messages.append(QString());
            }
        }
        sortIgnoringCase(messages);
        for (qsizetype i = messages.size() - 1; i >= 1; --i) {
            if (messages.at(i).size() < 2 || messages.at(i).compare(messages.at(i - 1), Qt::CaseInsensitive) == 0) {
                messages.removeAt(i);
            }
        }
        sortIgnoringCase(entries);
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        if (hasMessage) {
            records.append(key + osaErotin + messages.join(QStringLiteral("\\n ")) + osaErotin + entries.join(merkintaErotin));
        }
        messages.clear();
        entries.clear();
        hasMessage = false;
    }
};

} // namespace

QString lajitteleReturnEroteltuJoukko(const QString &teksti)
{
    QString text = teksti;
    const QString entrySeparator(merkintaErotin);
    text.replace(QStringLiteral("\n\n") + entrySeparator, entrySeparator);
    text.replace(QStringLiteral("\n") + entrySeparator, entrySeparator);
    text.replace(QStringLiteral("\r\r") + entrySeparator, entrySeparator);
    text.replace(QStringLiteral("\r") + entrySeparator, entrySeparator);

    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    sortIgnoringCase(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());

    // Walk from the last line to the first: a line joins the current date when its first 8
    // characters equal the date's key (the part before "¶" of the line that opened it).
    QStringList records;
    Group group;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString &line = lines.at(i);
        if (group.key.isEmpty()) {
            group.key = line.section(osaErotin, 0, 0);
        }
        if (QStringView(line).left(8).compare(group.key, Qt::CaseInsensitive) != 0) {
            group.closeInto(records);
            group.key = line.section(osaErotin, 0, 0);
        }
        group.add(line);
    }
    group.closeInto(records);

    sortIgnoringCase(records);
    QString result = records.join(u'\n');
    result.replace(osaErotin + QStringLiteral("\\n "), QString(osaErotin));
    result.replace(osaErotin + QStringLiteral("\\n"), QString(osaErotin));
    return result;
}

QString lisaaPaivatkaikkienTapahtumienalkuun(const QString &teksti)
{
    if (!teksti.contains(merkintaErotin)) {
        return teksti;
    }
    QStringList pieces = teksti.split(merkintaErotin);
    const QString prefixTail = QString(osaErotin) + osaErotin;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        const qsizetype lastBreak = piece.lastIndexOf(u'\n');
        const QString key = piece.mid(lastBreak + 1, 8);
        pieces[i + 1].prepend(key + prefixTail);
    }
    return pieces.join(u'\n');
}

} // namespace store
