#pragma once

class QWidget;

namespace platform
{

// Shows a text area's selection (a QPlainTextEdit's or a QTextEdit's) only while the area has the
// keyboard focus. Left for another control, or while its window is in the background, it keeps
// its selection unseen and shows it again when the focus comes back. Qt draws an unfocused area's
// selection in the inactive highlight, which the styles make about as strong as the active one.
void hideSelectionWhileUnfocused(QWidget *field);

} // namespace platform
