#pragma once

#include <QtGlobal>

#include <functional>

class QPrinter;
class QTextDocument;

// Prints documents one after another, each from a new page, in a block one inch less 36 dots in
// from each edge of the printer's printable area, laid out in units of 1/72 inch. `valmista`
// fills the work document of each of `maara` documents in turn.
void tulostaDokumentit(QPrinter &tulostin, qsizetype maara, const std::function<void(qsizetype, QTextDocument &)> &valmista);
