#pragma once

#include <QStringView>

namespace prefs
{

// Joins the records of the preferences file.
inline constexpr QStringView tietueMerkki = u"</tqvOrveliaPref>";
// The version record that opens the current form; its first 12 characters mark the form.
inline constexpr QStringView versioTietue = u"Orvelia7Pref,1";
inline constexpr QStringView versioMerkki = u"Orvelia7Pref";

} // namespace prefs
