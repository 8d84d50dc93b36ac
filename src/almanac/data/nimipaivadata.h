#pragma once

#include <QString>

// The built-in name-day lists, one function per calendar and month (TAM = January … JOU =
// December). Each returns the month text: the month's name-day records in day order, joined
// by nimipaivatiedot::rivinvaihto, none after the last. The functions are generated from the
// lists in this folder by scripts/generate-namedays.
namespace nimipaivatiedot
{

// Finnish name days, January to December.
[[nodiscard]] QString suominimiTAM();
[[nodiscard]] QString suominimiHEL();
[[nodiscard]] QString suominimiMAA();
[[nodiscard]] QString suominimiHUH();
[[nodiscard]] QString suominimiTOU();
[[nodiscard]] QString suominimiKES();
[[nodiscard]] QString suominimiHEI();
[[nodiscard]] QString suominimiELO();
[[nodiscard]] QString suominimiSYY();
[[nodiscard]] QString suominimiLOK();
[[nodiscard]] QString suominimiMAR();
[[nodiscard]] QString suominimiJOU();

// Finland-Swedish name days, January to December.
[[nodiscard]] QString ruotsinimiTAM();
[[nodiscard]] QString ruotsinimiHEL();
[[nodiscard]] QString ruotsinimiMAA();
[[nodiscard]] QString ruotsinimiHUH();
[[nodiscard]] QString ruotsinimiTOU();
[[nodiscard]] QString ruotsinimiKES();
[[nodiscard]] QString ruotsinimiHEI();
[[nodiscard]] QString ruotsinimiELO();
[[nodiscard]] QString ruotsinimiSYY();
[[nodiscard]] QString ruotsinimiLOK();
[[nodiscard]] QString ruotsinimiMAR();
[[nodiscard]] QString ruotsinimiJOU();

// Orthodox (older list to 2023 and revised list from 2024 side by side) name days, January to December.
[[nodiscard]] QString ortonimiTAM();
[[nodiscard]] QString ortonimiHEL();
[[nodiscard]] QString ortonimiMAA();
[[nodiscard]] QString ortonimiHUH();
[[nodiscard]] QString ortonimiTOU();
[[nodiscard]] QString ortonimiKES();
[[nodiscard]] QString ortonimiHEI();
[[nodiscard]] QString ortonimiELO();
[[nodiscard]] QString ortonimiSYY();
[[nodiscard]] QString ortonimiLOK();
[[nodiscard]] QString ortonimiMAR();
[[nodiscard]] QString ortonimiJOU();

} // namespace nimipaivatiedot
