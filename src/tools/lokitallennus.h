#pragma once

#include "tools/sekuntikello.h"

#include <QList>
#include <QString>

class QWidget;

// Save Log of the stopwatch and log windows: asks for a file, starting on the Desktop, and writes
// the log there. A file that cannot be written is reported; the old file stays as it was.
namespace lokitallennus
{

// True when a file was written. Nothing happens for an empty log or a cancelled dialog.
bool tallenna(const QList<sekuntikello::Lokimerkinta> &merkinnat, const QString &nimi, bool lokiikkunasta, QWidget *omistaja);

} // namespace lokitallennus
