#pragma once

#include "common/displaywatch.h"
#include "platform/dialogs.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace testing_support
{

// Ends the window as a signal or the display's end ends the program: nobody can answer, the
// window stores what it holds without a call to the display, and its close then asks nothing.
inline void endUnanswered(platform::Window *w)
{
    platform::dialogs::setUnanswered();
    {
        const DisplayWatch naytto;
        w->storeUnanswered();
        EXPECT_EQ(naytto.seen, QStringList());
    }
    EXPECT_TRUE(w->close());
    platform::dialogs::setUnanswered(false);
}

} // namespace testing_support
