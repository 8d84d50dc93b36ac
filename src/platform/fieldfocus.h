#pragma once

class QWidget;

namespace platform
{

// Makes Tab in a text area (a QPlainTextEdit or a QTextEdit) move the focus on to the next control,
// and Shift+Tab back, as it does from every other field. Qt's text areas type a tab instead, so
// that a text area stood as a dead end in its window's tab order, and the tabs it took went on
// into what the text was stored or printed as. The diary's and the memo's texts, where a tab is
// text, keep Qt's way.
void tabMovesFocus(QWidget *area);

// Makes a press of the left button on a page or canvas (a control that takes no focus itself) take
// the keyboard focus from the field that holds it, to the window. Qt leaves the focus in the field,
// so that a field whose work is done when it loses the focus (a year field that shows the year
// typed into it) kept its text untaken, however the user clicked about the page. A press on a
// child of the page that the child leaves counts as one on the page. Given after the page's own
// event filters, which may take the press for themselves before it is seen here.
void clickTakesFocus(QWidget *page);

} // namespace platform
