#pragma once

#include <QStyledItemDelegate>

class QColor;
class QWidget;

namespace platform
{

// Gives a widget's text (its window text) an ink of its own as it reads on the widget's background
// (painting::readableInk): the ink itself on a light window, lightened where a dark one would hide
// it. Kept so at every change of the palette while the widget lives, as the desktop turns. An
// invalid ink gives the text back to the palette, as it was before the first ink.
void keepReadableInk(QWidget *widget, const QColor &ink);

// Draws the cells whose text has an ink of its own (Qt::ForegroundRole) in that ink as it reads on
// the row under it (painting::readableInk), at every paint, so that a list follows the appearance
// without its rows being coloured again. The palette's own text and selected rows are left alone.
class ReadableInkDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace platform
