#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The words a Finnish user cannot read that have stood in the program's texts: names made up to
// stand for names that are not the program's (the paper planner's, the stopwatch's) and English
// words of dialogs, labels, messages and the sound pop-ups' instruments. Whole words, in any case
// and inflection ("Schedulessa"). Empty when the text holds none of them.
inline QStringList foreignWords(const QString &text)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(Vizudaza|Virovav|Zozarid|Zidoziv|Zivoziro|Select|Picture|Schedule\\w*|Micro|Untitled|Error|"
                       "accessing|Acoustic|Electric|Guitar|Organ|Strings|Synth|Choir|Horn|Brass|Drums?|Bells?|Noise|Lead)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (auto match = words.globalMatch(text); match.hasNext();) {
        found << match.next().captured(1);
    }
    return found;
}
