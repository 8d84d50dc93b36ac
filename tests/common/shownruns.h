#pragma once

// A document's styled text as the user sees it, for tests that store a text and read it back.

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace testing_support
{

// One line per run: its text, the face that shows it, its size in pixels, bold, italic and
// underline, and its text colour when it has one of its own. What a run leaves open comes from
// the document's default font, as on the screen.
inline QStringList shownRuns(const QTextDocument &document)
{
    QStringList runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QFontInfo shown(format.font().resolve(document.defaultFont()));
            QString run = QStringLiteral("«") + fragment.text() + QStringLiteral("» ") + shown.family() + QStringLiteral(" ")
                + QString::number(shown.pixelSize()) + QStringLiteral("px");
            if (shown.bold()) {
                run += QStringLiteral(" bold");
            }
            if (shown.italic()) {
                run += QStringLiteral(" italic");
            }
            if (format.fontUnderline()) {
                run += QStringLiteral(" underline");
            }
            if (format.foreground().style() != Qt::NoBrush) {
                run += QStringLiteral(" ") + format.foreground().color().name();
            }
            runs << run;
        }
    }
    return runs;
}

} // namespace testing_support
