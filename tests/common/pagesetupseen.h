#pragma once

// What a print's page-setup dialog opens on.

#include "platform/printing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QList>
#include <QPageLayout>
#include <QPrinter>

#include <optional>

namespace testing_support
{

struct PageSetupSeen {
    QPageLayout page;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

// Presses `button` and cancels the page-setup dialog it opens: what the dialog was opened on, none
// when no page-setup dialog opened.
inline std::optional<PageSetupSeen> pageSetupOpenedBy(QAbstractButton *button)
{
    std::optional<PageSetupSeen> seen;
    platform::printing::setHandler([&seen](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            seen = PageSetupSeen {p.pageLayout(), p.duplex()};
        }
        return false;
    });
    button->click();
    platform::printing::setHandler({});
    return seen;
}

// Each button's page-setup dialog opens on the platform's defaults: a new printer's paper,
// orientation and two-sided printing.
inline void expectPageSetupsOnPlatformDefaults(const QList<QAbstractButton *> &buttons)
{
    const QPrinter defaults(QPrinter::HighResolution);
    for (QAbstractButton *button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        const auto seen = pageSetupOpenedBy(button);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->page.pageSize().id(), defaults.pageLayout().pageSize().id());
        EXPECT_EQ(seen->page.orientation(), defaults.pageLayout().orientation());
        EXPECT_EQ(seen->duplex, defaults.duplex());
    }
}

} // namespace testing_support
