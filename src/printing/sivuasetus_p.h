#pragma once

#include "platform/printing.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <optional>

class QWidget;

namespace sivuasetus
{

// Readies a planner print: the page-setup dialog on the stored setup (text form), or on `oletus`
// and `kaksipuolisuus` when none is stored, the confirmed setup stored back, then the print
// dialog. Pages are placed from the paper's corner. False when the user cancelled either dialog.
inline bool valmistele(
    QPrinter &tulostin, QString &asetus, const QPageLayout &oletus, QWidget *omistaja, QPrinter::DuplexMode kaksipuolisuus = QPrinter::DuplexNone)
{
    tulostin.setFullPage(true);
    std::optional<QPageLayout> asettelu;
    if (!asetus.isEmpty()) {
        asettelu = platform::printing::layoutFromText(asetus);
    } else if (kaksipuolisuus != QPrinter::DuplexNone) {
        tulostin.setDuplex(kaksipuolisuus);
    }
    tulostin.setPageLayout(asettelu.value_or(oletus));
    if (!platform::printing::pageSetup(tulostin, omistaja)) {
        return false;
    }
    asetus = platform::printing::layoutToText(tulostin.pageLayout());
    if (!platform::printing::printDialog(tulostin, omistaja)) {
        return false;
    }
    tulostin.setFullPage(true);
    return true;
}

// The paper of a layout's instruction text, when no setup is stored.
inline QPageLayout paperi(QPageSize::PageSizeId koko, QPageLayout::Orientation suunta)
{
    return QPageLayout(QPageSize(koko), suunta, QMarginsF(), QPageLayout::Millimeter);
}

} // namespace sivuasetus
