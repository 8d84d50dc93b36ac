#include "printing.h"

#include <QMarginsF>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform::printing
{

namespace
{

Handler &handler()
{
    static Handler h;
    return h;
}

constexpr QStringView tunniste = u"QPageLayout";

struct Unit {
    QPageLayout::Unit unit;
    QStringView name;
};
constexpr std::array<Unit, 6> unitNames = {{
    {QPageLayout::Millimeter, u"mm"},
    {QPageLayout::Point, u"pt"},
    {QPageLayout::Inch, u"in"},
    {QPageLayout::Pica, u"pc"},
    {QPageLayout::Didot, u"dd"},
    {QPageLayout::Cicero, u"cc"},
}};

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

std::optional<double> readNumber(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<QPageSize::PageSizeId> sizeByKey(QStringView key)
{
    for (int i = 0; i <= int(QPageSize::LastPageSize); ++i) {
        const auto id = QPageSize::PageSizeId(i);
        if (id != QPageSize::Custom && QPageSize::key(id) == key) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace

QString layoutToText(const QPageLayout &layout)
{
    const QPageSize size = layout.pageSize();
    const QSizeF points = size.definitionSize().isValid() ? size.size(QPageSize::Point) : QSizeF();
    QString unit = u"mm"_s;
    for (const Unit &u : unitNames) {
        if (u.unit == layout.units()) {
            unit = u.name.toString();
        }
    }
    const QMarginsF m = layout.margins();
    QStringList fields {tunniste.toString()};
    if (size.id() != QPageSize::Custom) {
        fields << u"size="_s + size.key();
    }
    fields << u"w="_s + number(points.width()) << u"h="_s + number(points.height())
           << u"orientation="_s + (layout.orientation() == QPageLayout::Landscape ? u"landscape"_s : u"portrait"_s) << u"units="_s + unit
           << u"margins="_s + number(m.left()) + u',' + number(m.top()) + u',' + number(m.right()) + u',' + number(m.bottom());
    return fields.join(u';');
}

std::optional<QPageLayout> layoutFromText(QStringView text)
{
    const QList<QStringView> fields = text.trimmed().split(u';');
    if (fields.isEmpty() || fields.first() != tunniste) {
        return std::nullopt;
    }
    std::optional<QPageSize::PageSizeId> id;
    std::optional<double> w;
    std::optional<double> h;
    std::optional<QPageLayout::Orientation> orientation;
    QPageLayout::Unit unit = QPageLayout::Millimeter;
    QMarginsF margins;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QStringView field = fields[i];
        const qsizetype eq = field.indexOf(u'=');
        if (eq < 0) {
            continue;
        }
        const QStringView key = field.first(eq);
        const QStringView value = field.sliced(eq + 1);
        if (key == u"size") {
            id = sizeByKey(value);
        } else if (key == u"w") {
            w = readNumber(value);
        } else if (key == u"h") {
            h = readNumber(value);
        } else if (key == u"orientation") {
            if (value == u"landscape") {
                orientation = QPageLayout::Landscape;
            } else if (value == u"portrait") {
                orientation = QPageLayout::Portrait;
            }
        } else if (key == u"units") {
            for (const Unit &u : unitNames) {
                if (u.name == value) {
                    unit = u.unit;
                }
            }
        } else if (key == u"margins") {
            const QList<QStringView> parts = value.split(u',');
            if (parts.size() == 4) {
                std::array<double, 4> m {};
                bool ok = true;
                for (std::size_t j = 0; j < 4; ++j) {
                    const auto n = readNumber(parts[qsizetype(j)]);
                    ok = ok && n && *n >= 0;
                    m[j] = n.value_or(0);
                }
                if (ok) {
                    margins = QMarginsF(m[0], m[1], m[2], m[3]);
                }
            }
        }
    }
    if (!orientation) {
        return std::nullopt;
    }
    QPageSize size;
    if (id) {
        size = QPageSize(*id);
    } else if (w && h && *w > 0 && *h > 0 && *w < 1e6 && *h < 1e6) {
        size = QPageSize(QSizeF(*w, *h), QPageSize::Point);
    }
    if (!size.isValid()) {
        return std::nullopt;
    }
    QPageLayout layout(size, *orientation, QMarginsF(), unit);
    // Margins the page cannot take are left at 0 rather than refusing the whole setup.
    layout.setMargins(margins);
    return layout;
}

bool pageSetup(QPrinter &printer, QWidget *parent)
{
    if (handler()) {
        return handler()(Dialog::PageSetup, printer);
    }
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool printDialog(QPrinter &printer, QWidget *parent)
{
    // Qt's print dialog puts a page of its own list on the printer (Letter for a custom size): the
    // page set up before it goes back on the printer chosen.
    const QPageLayout page = printer.pageLayout();
    bool confirmed = false;
    if (handler()) {
        confirmed = handler()(Dialog::Print, printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (confirmed && !printer.setPageLayout(page)) {
        // A printer that cannot take the margins still takes the paper.
        printer.setPageSize(page.pageSize());
        printer.setPageOrientation(page.orientation());
    }
    return confirmed;
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

void limitResolution(QPrinter &printer, int maxDpi)
{
    if (printer.resolution() > maxDpi) {
        printer.setResolution(maxDpi);
    }
}

std::optional<QString> askPageSetup(const QString &storedSetup, QWidget *parent, StartPage whenNone)
{
    QPrinter printer(QPrinter::HighResolution);
    if (const auto layout = layoutFromText(storedSetup)) {
        printer.setPageLayout(*layout);
    } else if (whenNone == StartPage::Landscape) {
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    if (!pageSetup(printer, parent)) {
        return std::nullopt;
    }
    return layoutToText(printer.pageLayout());
}

bool preparePrint(QPrinter &printer, QString &storedSetup, QWidget *parent, int maxDpi)
{
    limitResolution(printer, maxDpi);
    if (const auto layout = layoutFromText(storedSetup)) {
        printer.setPageLayout(*layout);
    } else {
        printer.setPageOrientation(QPageLayout::Landscape);
        if (!pageSetup(printer, parent)) {
            return false;
        }
        storedSetup = layoutToText(printer.pageLayout());
    }
    if (!printDialog(printer, parent)) {
        return false;
    }
    limitResolution(printer, maxDpi);
    return true;
}

QRect pageRectDots(const QPrinter &printer)
{
    const QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
    return QRect(QPoint(0, 0), r.size());
}

double units(const QPrinter &printer)
{
    return printer.resolution() / 72.0;
}

} // namespace platform::printing
