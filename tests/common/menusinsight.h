#pragma once

#include <QCoreApplication>
#include <QMenuBar>
#include <QStringList>
#include <QToolButton>

// A menu text as the menu shows it: a doubled "&" shows as itself, a single one marks the mnemonic.
inline QString shownMenuText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

// The titles of the menus that a window's bar shows in sight, in all its rows, first row first;
// "»" where a row hides some behind its extension button.
inline QStringList menusInSight(QMenuBar *menuBar)
{
    // A change reaches the bars on the next turn of the event loop, and their rows on the one after.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QList<QMenuBar *> rows {menuBar};
    rows << menuBar->findChildren<QMenuBar *>();
    QStringList titles;
    for (QMenuBar *row : std::as_const(rows)) {
        if (!row->isVisible()) {
            continue;
        }
        const auto *extension = row->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
        if (extension && extension->isVisible()) {
            titles << QStringLiteral("»");
        }
        const auto actions = row->actions();
        for (QAction *a : actions) {
            if (a->isVisible() && row->rect().contains(row->actionGeometry(a))) {
                titles << shownMenuText(a->text());
            }
        }
    }
    return titles;
}
