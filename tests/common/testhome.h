#pragma once

#include <QByteArray>
#include <QString>

namespace testing_support
{

// The temporary home of the running test (also $XDG_CONFIG_HOME/.. and $XDG_DATA_HOME/..).
QString home();

// Where a test may leave files for people to look at (screenshots, PDFs).
QString outputDir();

// Writes bytes as a file of that name in the test's home and gives its path.
QString fileInHome(const QString &name, const QByteArray &bytes);

} // namespace testing_support
