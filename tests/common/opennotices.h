#pragma once

// Collects the messages that do not wait (platform::dialogs::showOpen), for tests of code that
// tells the user without stopping.

#include "platform/dialogs.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace testing_support
{

// While it lives, every message shown or changed is kept as "headline | explanation" (the
// headline alone without one), with its icon; at its end the message windows still open close.
struct OpenNotices {
    QStringList texts;
    QList<platform::dialogs::Icon> icons;

    OpenNotices()
    {
        platform::dialogs::setOpenObserver([this](const platform::dialogs::Message &m) {
            texts.append(m.explanation.isEmpty() ? m.text : m.text + QStringLiteral(" | ") + m.explanation);
            icons.append(m.icon);
        });
    }
    ~OpenNotices()
    {
        platform::dialogs::setOpenObserver({});
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w->inherits("QMessageBox") && !w->isModal()) {
                delete w;
            }
        }
    }
    OpenNotices(const OpenNotices &) = delete;
    OpenNotices &operator=(const OpenNotices &) = delete;
};

} // namespace testing_support
