#pragma once

// Collects the message boxes instead of showing them, for tests of code that warns the user.

#include "platform/dialogs.h"

#include <QStringList>

namespace testing_support
{

// While it lives, every message box is answered with its action button and its text kept.
struct Messages {
    QStringList texts;
    QStringList explanations;

    Messages()
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            texts.append(m.text);
            explanations.append(m.explanation);
            return platform::dialogs::Button::Action;
        });
    }
    ~Messages()
    {
        platform::dialogs::setHandler({});
    }
    Messages(const Messages &) = delete;
    Messages &operator=(const Messages &) = delete;
};

} // namespace testing_support
