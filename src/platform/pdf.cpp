#include "pdf.h"

#include "platform/module.h"
#include "platform/pdf_p.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPdf, "orvelia.platform.pdf")

namespace platform::pdf
{

FirstPage firstPage(const QString &path, double pixelsPerPoint, qint64 maxPixels)
{
    const auto render = module::function<detail::FirstPageFunction>(ORVELIA_PDF_MODULE, detail::firstPageSymbol, lcPdf());
    if (!render) {
        return {};
    }
    const std::unique_ptr<QFile> document = regularfile::openForReading(path);
    return document ? render(document.get(), pixelsPerPoint, maxPixels) : FirstPage {};
}

} // namespace platform::pdf
