#pragma once

#include <QColor>
#include <QString>

// The text routines that sit beside the catalog's texts.
namespace globaalitTermit
{

// The colour as a device-RGB colour: its 8-bit red, green and blue each divided by 255, alpha
// always 1 (the colour's own alpha is not read).
[[nodiscard]] QColor MikaNSvari(const QColor &colour);

// Every line break turned into the platform line ending, LF: first every LF CR, then every
// CR LF, then every LF, then every CR is replaced, each left to right over non-overlapping
// occurrences. So CR LF CR LF gives two LFs, and CR LF CR one.
[[nodiscard]] QString KorjaaEndofline(const QString &text);

// The date that platform::parseDate reads from the text as DD.MM.YYYY (ASCII digits, day and
// month with two digits, the year with all of its); the empty text when it reads no date.
[[nodiscard]] QString MuunnaPaivaysPaKuVuosFormaatiksi(QStringView text);

} // namespace globaalitTermit
