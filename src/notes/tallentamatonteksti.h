#pragma once

class QString;
class QWidget;

// A window whose text could not be stored, closing: the memo and diary windows ask before the
// text goes.
namespace tallentamatonTeksti
{

// Asks whether the window closes without its text, naming the file the text could not be stored
// in. Keeping the window open is the default, also when the question is dismissed.
[[nodiscard]] bool suljetaanko(QWidget *ikkuna, const QString &tiedosto);

} // namespace tallentamatonTeksti
