#pragma once

// A styled document in short: one line per paragraph, its alignment when it has one, then each run
// of one format as «text» with bold, italic or image after it, for tests of edits that must keep
// paragraphs, formats and pictures.

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace testing_support
{

inline QStringList paragraphRuns(const QTextDocument &document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString paragraph;
        if (block.blockFormat().alignment() & Qt::AlignHCenter) {
            paragraph = QStringLiteral("centre:");
        } else if (block.blockFormat().alignment() & Qt::AlignRight) {
            paragraph = QStringLiteral("right:");
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QStringLiteral("⏎")).replace(QChar::Nbsp, QStringLiteral("⍽"));
            if (!paragraph.isEmpty()) {
                paragraph += QLatin1Char(' ');
            }
            paragraph += QStringLiteral("«") + text + QStringLiteral("»");
            if (format.fontWeight() == QFont::Bold) {
                paragraph += QStringLiteral(" bold");
            }
            if (format.fontItalic()) {
                paragraph += QStringLiteral(" italic");
            }
            if (format.isImageFormat()) {
                paragraph += QStringLiteral(" image ") + format.toImageFormat().name();
            }
        }
        paragraphs << paragraph;
    }
    return paragraphs;
}

} // namespace testing_support
