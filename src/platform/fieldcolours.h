#pragma once

class QColor;
class QPalette;
class QWidget;

namespace platform
{

// Gives a palette's fields a hint (placeholder text) that reads on their background, in every
// colour group: where the palette's own hint colour does not, the field's text colour at half
// strength, as Qt derives it. Qt reads a KDE colour scheme without its hint colour and leaves
// the light appearance's grey, which hides on a dark field.
void giveReadableHints(QPalette &palette);

// Gives a field colours of its own, kept in both appearances (black on white, say), with a hint
// in its text colour at half strength: the desktop's hint colour is made for the desktop's own
// field background, on which a field of other colours may hide it. Children take them too, as
// a text area's find bar does.
void setFieldColours(QWidget *field, const QColor &base, const QColor &text);

} // namespace platform
