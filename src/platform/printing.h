#pragma once

#include <QPageLayout>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// Printing helpers: the page-setup and print dialogs, the text form of a page setup that the
// program keeps in its settings, and the printer's page in the dots of a chosen resolution.
//
// The pages of the program are laid out in units of 1/72 inch; a printer draws in its own dots,
// so a page of W × H units is W × H × resolution / 72 dots there (units()).
namespace platform::printing
{

// The text form of a page setup: page size, orientation, margins and their unit, as
// "QPageLayout;size=A4;w=595.276;h=841.89;orientation=landscape;units=mm;margins=10,10,10,10".
// The size is kept by its name for standard sizes, by its width and height in points otherwise.
[[nodiscard]] QString layoutToText(const QPageLayout &layout);
// Reads the text form; none for a text that is not one (an unknown field is passed over, a
// missing or unreadable size or orientation makes it none).
[[nodiscard]] std::optional<QPageLayout> layoutFromText(QStringView text);

// The page-setup dialog on the printer's page layout; true when the user confirmed it.
bool pageSetup(QPrinter &printer, QWidget *parent = nullptr);
// The print dialog; true when the user chose to print, the printer then on the page it had
// before the dialog (the page setup's), whatever printer was chosen.
bool printDialog(QPrinter &printer, QWidget *parent = nullptr);

// Tests answer the dialogs without showing them: the handler gets the kind of dialog and the
// printer (which it may set up, for instance to write a PDF file) and returns whether the user
// confirmed. An empty handler restores the real dialogs.
enum class Dialog { PageSetup, Print };
using Handler = std::function<bool(Dialog dialog, QPrinter &printer)>;
void setHandler(Handler handler);

// Caps the printer's resolution (dots per inch) at `maxDpi`, as far as the printer allows.
void limitResolution(QPrinter &printer, int maxDpi);

// What the page-setup dialog starts from when no setup is stored.
enum class StartPage { Landscape, PrintersDefault };
// The page-setup dialog on a window's stored setup (text form; when none, landscape or the
// printer's own default page): the new text form, none when the user cancelled.
[[nodiscard]] std::optional<QString> askPageSetup(const QString &storedSetup, QWidget *parent = nullptr, StartPage whenNone = StartPage::Landscape);
// Readies the printer to print a window's page: its stored setup (text form), or landscape and the
// page-setup dialog first when none is stored (the choice then stored in `storedSetup`), then the
// print dialog; the resolution capped at `maxDpi` before and after the dialogs, which may choose
// another printer. False when the user cancelled.
bool preparePrint(QPrinter &printer, QString &storedSetup, QWidget *parent = nullptr, int maxDpi = 600);
// The paintable area of the printer's page in its dots, with (0, 0) its top left corner.
[[nodiscard]] QRect pageRectDots(const QPrinter &printer);
// Dots per unit of 1/72 inch at the printer's resolution.
[[nodiscard]] double units(const QPrinter &printer);

} // namespace platform::printing
