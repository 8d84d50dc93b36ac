#pragma once

#include "common/displaywatch.h"
#include "platform/dialogs.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace testing_support
{

// Ends the window as a signal or the display's end ends the program: nobody can answer, the
// window stores what it holds without a call to the display, and its close then asks nothing.
// With `kertaa`, the store is asked for that many times, as an ending after another asks again;
// `ennenSulkua` looks at what was stored before the close.
inline void endUnanswered(platform::Window *w, int kertaa = 1, const std::function<void()> &ennenSulkua = {})
{
    platform::dialogs::setUnanswered();
    {
        const DisplayWatch naytto;
        for (int i = 0; i < kertaa; ++i) {
            w->storeUnanswered();
        }
        EXPECT_EQ(naytto.seen, QStringList());
    }
    if (ennenSulkua) {
        ennenSulkua();
    }
    EXPECT_TRUE(w->close());
    platform::dialogs::setUnanswered(false);
}

} // namespace testing_support
