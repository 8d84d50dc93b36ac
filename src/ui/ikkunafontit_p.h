#pragma once

#include <QApplication>
#include <QFont>

// The fonts the windows' layouts name: the system font at a size in points (one point is one
// pixel), the small system font, and the system font at its own size.
namespace ikkunafontit
{

inline QFont jarjestelma(int koko)
{
    QFont fontti = QApplication::font();
    fontti.setPixelSize(koko);
    return fontti;
}

inline QFont jarjestelma()
{
    return jarjestelma(13);
}

inline QFont pieniJarjestelma()
{
    return jarjestelma(11);
}

} // namespace ikkunafontit
