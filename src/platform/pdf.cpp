#include "pdf.h"

#include "platform/module.h"
#include "platform/pdf_p.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPdf, "orvelia.platform.pdf")

namespace platform::pdf
{

std::optional<QImage> firstPage(const QString &path, double pixelsPerPoint, qint64 maxPixels)
{
    QString problem;
    const auto render = module::resolve<detail::FirstPageFunction>(ORVELIA_PDF_MODULE, detail::firstPageSymbol, problem);
    if (!render) {
        qCWarning(lcPdf) << "cannot read PDF documents:" << problem;
        return std::nullopt;
    }
    return render(path, pixelsPerPoint, maxPixels);
}

} // namespace platform::pdf
