#pragma once

#include <QString>

namespace testing_support
{

// The temporary home of the running test (also $XDG_CONFIG_HOME/.. and $XDG_DATA_HOME/..).
QString home();

// Where a test may leave files for people to look at (screenshots, PDFs).
QString outputDir();

} // namespace testing_support
