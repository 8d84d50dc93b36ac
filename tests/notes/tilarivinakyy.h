#pragma once

#include "notes/tilarivi.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QTextEdit>

#include <cmath>

// Whether a status line shows `odotettu` whole: its lines, rejoined where they were broken, give
// the text; each line is no wider than the label, the label is tall enough for all of them, and
// the text area above ends before the label begins.
inline ::testing::AssertionResult tilariviNakyy(const QLabel &rivi, const QTextEdit &alue, const QString &odotettu)
{
    const QStringList rivit = rivi.text().split(u'\n');
    if (rivit.join(tilarivinErotin) != odotettu) {
        return ::testing::AssertionFailure() << "shows \"" << rivi.text().toStdString() << "\" for \"" << odotettu.toStdString() << '"';
    }
    const QFontMetricsF mitat(rivi.font());
    for (const QString &r : rivit) {
        if (std::ceil(mitat.horizontalAdvance(r)) > rivi.width()) {
            return ::testing::AssertionFailure() << '"' << r.toStdString() << "\" is wider than the label's " << rivi.width();
        }
    }
    if (rivi.height() < rivit.size() * mitat.lineSpacing()) {
        return ::testing::AssertionFailure() << rivit.size() << " lines in a label " << rivi.height() << " high";
    }
    if (alue.geometry().bottom() >= rivi.geometry().top()) {
        return ::testing::AssertionFailure() << "the text area reaches down to " << alue.geometry().bottom() << ", over the label at " << rivi.geometry().top();
    }
    return ::testing::AssertionSuccess();
}
