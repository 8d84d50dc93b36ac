#pragma once

class QString;
class QWidget;

// A window whose text could not be stored, closing: the memo, diary, to-do and week windows ask
// before the text goes.
namespace tallentamatonTeksti
{

// Asks whether the window closes without its text, naming the file the text could not be stored
// in. Keeping the window open is the default, also when the question is dismissed.
[[nodiscard]] bool suljetaanko(QWidget *ikkuna, const QString &tiedosto);
// The same question in the window's own words: what could not be stored, and what closing loses.
[[nodiscard]] bool suljetaanko(QWidget *ikkuna, const QString &viesti, const QString &selitys);

} // namespace tallentamatonTeksti
