#pragma once

#include <QImage>
#include <QStringView>

class QWidget;

// The calendar module's rules that need widgets: the year-floor warning, the week-number
// transfer's date-format check and the capture of a window into a picture.
namespace viikkokalenteri
{

// Tells the user that no year before 1754 is shown ("Orvelia ei näytä vuosia ennen vuotta
// 1754.", caution icon, one "Ok" button) and returns when it is closed. Callers test the year.
void VaroitusVuotta1754EdeltavastaAjasta(QWidget *parent = nullptr);

// The week-number transfer's check of a date text: shows "Ops" when the text is not a short
// date D.M.YYYY. Returns the text's week number, 0 when it was refused (the caller ignores it).
int Uvkokalenteriviikko(QStringView paivays, QWidget *parent = nullptr);

// A new 32-bit picture of the window's size with the window drawn into it at (0, 0) by the
// window itself (never a screen shot). A null picture for no window.
[[nodiscard]] QImage CaptureWindow(QWidget *ikkuna);

} // namespace viikkokalenteri
