#pragma once

class QLineEdit;

namespace platform
{

// Gives the field its clear button once its text is first not empty, as the button then shows:
// the style's clear icon costs a look-up in the icon theme, which an empty field never needs.
void clearButtonOnText(QLineEdit *field);

} // namespace platform
