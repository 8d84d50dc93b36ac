#pragma once

#include "platform/pdf.h"

class QIODevice;

// Qt Pdf, opened from the PDF module when the first document is read: linking it would load
// PDFium and the libraries it pulls in at every start of the program.
namespace platform::pdf::detail
{

// The document is read from a device opened for reading.
using FirstPageFunction = FirstPage (*)(QIODevice *document, double pixelsPerPoint, qint64 maxPixels);
inline constexpr char firstPageSymbol[] = "orvelia_pdf_first_page";

} // namespace platform::pdf::detail
