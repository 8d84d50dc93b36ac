#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>

class QFont;
class QPainterPath;

// The artwork of the named pictures. Every function returns a transparent ARGB image of the
// picture's size in points at device pixel ratio 2 (or 1 where said), ready for QPixmap.
namespace pictures::art
{

// Helpers shared by the families.
[[nodiscard]] QImage blank(QSizeF points, qreal ratio = 2);
// An antialiased painter working in points.
void prepare(QPainter &g);
// The outline of a text centred on a point; hScale narrows or widens it.
[[nodiscard]] QPainterPath centredText(const QString &text, const QFont &font, QPointF centre, qreal hScale = 1.0);
[[nodiscard]] QFont font(const QString &family, qreal pixelSize, bool bold);
// The point `turns` of a clockwise turn round a dial from twelve o'clock, at the radius.
[[nodiscard]] QPointF onDial(QPointF centre, qreal radius, qreal turns);

// The dock icon: a sun of 128 points, its mask (black shows, white hides), with or without a face.
enum class Eyes { Open, HalfOpen, Closed };
// The date page's sun in vector form, in a square of 128 points at the painter's origin.
void drawDatePage(QPainter &g);
[[nodiscard]] QImage datePage();
[[nodiscard]] QImage sunMask();
[[nodiscard]] QImage sunFace(Eyes eyes);

// Clock faces and hands.
enum class Numerals { Arabic12, Arabic6, Arabic4, Roman12, Roman4 };
enum class Hand { Hour, Minute, Second };
[[nodiscard]] QImage clockFace(Numerals numerals, const QColor &colour);
[[nodiscard]] QImage clockHand(Hand hand, const QColor &colour);
[[nodiscard]] QImage sunPicture();
[[nodiscard]] QImage caseGloss();
[[nodiscard]] QImage facePreview(Numerals numerals);
[[nodiscard]] QImage handsPreview(const QColor &colour);
[[nodiscard]] QImage secondHandPreview(const QColor &colour);

// The flag raising, frame 0 (at the foot of the pole) to 10 (at the top), and the small flag.
[[nodiscard]] QImage flagFrame(int frame);
[[nodiscard]] QImage smallFlag();

// Stopwatch displays: digit 0 to 9, or -1 for the blank digit.
[[nodiscard]] QImage digit(int value, bool large, bool yellowOnBlack);
[[nodiscard]] QImage colon(bool lit, bool yellowOnBlack);
[[nodiscard]] QImage displayBackground(bool large, bool black);
[[nodiscard]] QImage backdrop(bool tall);
enum class Button { Start, Resume, Interrupt, Stop, Reset, Stopwatch, EggTimer, Log, LogActive, Speaker, SpeakerOn };
[[nodiscard]] QImage stopwatchButton(Button button);

[[nodiscard]] QImage aboutPicture();
[[nodiscard]] QImage yearDial();

// An icon of the Breeze theme at 32 points: the light theme, or the dark one for a dark-mode
// twin. A recolour replaces the theme's text colour, for pictures that serve both appearances.
// Null when the theme lacks the icon.
[[nodiscard]] QImage themeIcon(const QString &icon, bool dark, const QColor &recolour = QColor());

} // namespace pictures::art
