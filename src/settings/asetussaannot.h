#pragma once

#include "state/viikkokalenterimoduuli.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

// The settings window's field rules, free of widgets.
namespace asetussaannot
{

// A field's number: the leading decimal number of its text cut toward zero, 0 when there is none;
// bounded so that huge texts stay whole numbers.
[[nodiscard]] int kokonaisluku(QStringView teksti);

// The hours-shown field while typed: below 1 it becomes "1", above 24 "24"; none keeps the text.
[[nodiscard]] std::optional<QString> tunnitKirjoitettaessa(QStringView teksti);
// The first-hour field while typed, with `tunnit` hours shown: below 0 "00", above 24 less the
// hours that difference; none keeps the text.
[[nodiscard]] std::optional<QString> alkuKirjoitettaessa(QStringView teksti, int tunnit);
// The first hour as the field shows it on leaving: two digits below 10.
[[nodiscard]] QString alkuTekstina(int tunti);

// The transfer interval (days) and span (months) as stored: below 1 they are 1.
[[nodiscard]] int siirtoluku(QStringView teksti);

// The transparency slider: the stored opacity of a slider value, never below 0.1, and the value
// a stored opacity shows (100 when none is set).
[[nodiscard]] double lapinakyvyys(int arvo);
[[nodiscard]] int liukuarvo(double ikkunaAlpha);
[[nodiscard]] QString prosenttiteksti(int arvo);

// The colour setting that swatch `indeksi` (0 to 29) shows and edits; null outside the swatches.
using Varijasen = QColor prefs::ViikkokalenteriModuuli::*;
[[nodiscard]] Varijasen varinJasen(int indeksi);

} // namespace asetussaannot
