#pragma once

#include "platform/printing.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <optional>

class QWidget;

namespace sivuasetus
{

// The paper a planner print's page-setup dialog opens on.
struct Alku {
    // When no setup is stored; none leaves the platform's defaults.
    std::optional<QPageLayout> paperi;
    // The paper's size and orientation also over a stored setup, which gives the rest.
    bool aina = false;
    // Two-sided printing, when no setup is stored.
    QPrinter::DuplexMode kaksipuolisuus = QPrinter::DuplexNone;
};

// Readies a planner print: the page-setup dialog on the stored setup (text form), or as `alku`
// says, the confirmed setup stored back, then the print dialog. Pages are placed from the paper's
// corner. False when the user cancelled either dialog.
inline bool valmistele(QPrinter &tulostin, QString &asetus, QWidget *omistaja, const Alku &alku = {})
{
    tulostin.setFullPage(true);
    std::optional<QPageLayout> asettelu = platform::printing::layoutFromText(asetus);
    if (!asettelu && alku.kaksipuolisuus != QPrinter::DuplexNone) {
        tulostin.setDuplex(alku.kaksipuolisuus);
    }
    if (alku.paperi && asettelu && alku.aina) {
        asettelu->setPageSize(alku.paperi->pageSize());
        asettelu->setOrientation(alku.paperi->orientation());
    }
    if (!asettelu) {
        asettelu = alku.paperi;
    }
    if (asettelu) {
        tulostin.setPageLayout(*asettelu);
    }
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

// The paper of a layout's instruction text.
inline QPageLayout paperi(QPageSize::PageSizeId koko, QPageLayout::Orientation suunta)
{
    return QPageLayout(QPageSize(koko), suunta, QMarginsF(), QPageLayout::Millimeter);
}

} // namespace sivuasetus
