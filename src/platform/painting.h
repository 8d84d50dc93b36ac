#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;
class QPointF;
class QRectF;
class QTextDocument;
class QTextLayout;
class QTextLine;

namespace platform::painting
{

// The desktop's font families for a font list, in Qt's order, each once by its plain name. Qt
// names a family that fontconfig has from several foundries by each ("C059 [UKWN]", "C059 [urw]",
// which a list showed as twins); the plain name draws the family, Qt taking from its foundries the
// one that has the face asked for.
[[nodiscard]] QStringList fontFamilies();
// One face of a family: its style name, weight and slant.
struct Face {
    QString name;
    int weight = QFont::Normal;
    QFont::Style style = QFont::StyleNormal;
};
// The faces' names for a face list: the regular face first, then by weight, upright before italic
// before oblique, a shorter name before a longer ("Bold" before "Condensed Bold"). The regular face
// is the one named `regular`, else the upright face of the weight nearest to normal.
[[nodiscard]] QStringList orderedFaces(QList<Face> faces, const QString &regular);
// A family's faces in that order, the regular one being the face the family draws in when none is
// asked for. Fontconfig gives them in the order of its files, which puts "Oblique" first in
// DejaVu Sans, so that a list taking its first face made the text slanted.
[[nodiscard]] QStringList fontFaces(const QString &family);
// A family's name without the foundry Qt gives it where there are several: "C059 [urw]" is
// "C059"; any other name is itself.
[[nodiscard]] QString plainFamily(const QString &family);
// The family that draws a font the layouts name: the name itself where the desktop has a family
// of that name, else the family fontconfig puts in its place ("Helvetica" is "Nimbus Sans" on
// most desktops, "Lucida Grande" the default sans). Empty and "System" stand for the
// application's font and stay as they are.
[[nodiscard]] QString standInFamily(const QString &family);
// Whether two names draw with the same family, the one given a stand-in or not.
[[nodiscard]] bool sameFamily(const QString &a, const QString &b);
// Where a list of families holds the one a name draws with; -1 when it holds none.
[[nodiscard]] qsizetype indexOfFamily(const QStringList &families, const QString &family);

// A font sized in pixels, of the family's stand-in: one point of the layouts is one pixel on
// screen.
[[nodiscard]] QFont pixelFont(const QString &family, qreal pixelSize, bool bold = false, bool italic = false, bool underline = false);
// A font by the name the layouts give it, which may name a family's face ("PT Sans Narrow Bold"
// is the family "PT Sans Narrow" in bold); any other name is a family.
[[nodiscard]] QFont namedFont(const QString &name, qreal pixelSize);

// The emoji sequences of a text that the colour emoji font draws whole, each as (start, length)
// in UTF-16 units, in order: a picture character with what makes it an emoji picture (a skin tone,
// the emoji variation selector U+FE0F, a keycap, tags), pictures joined by U+200D, a pair of
// regional indicators (a flag), and a picture character beyond the basic plane. Left to the text's
// own font: a picture character of the basic plane alone (✍, ♂), and one with the text variation
// selector U+FE0E. The text's font often has those characters too, and drawn from it a sequence
// would fall apart (a hand and a separate skin-tone square, a swimmer and a separate ♂).
[[nodiscard]] QList<std::pair<qsizetype, qsizetype>> emojiSequences(QStringView text);
// The colour emoji font's family by name, installed or not.
inline const QString colourEmojiFamily = QStringLiteral("Noto Color Emoji");
// The colour emoji font's family; empty where it is not installed.
[[nodiscard]] QString emojiFamily();
// The font with the colour emoji font before its own families, for a control that shows emoji
// alone (a picker of pictures), so that each sequence shows as one picture.
[[nodiscard]] QFont emojiFont(const QFont &font);

// Text on paper. A printed page, a PDF, gives its text back by the one character that the font's
// own map gives each glyph: a glyph that a ligature of the font puts in place of several
// characters (the "ll" of a script font) gives back nothing, and one for "fi" gives a
// presentation form. Text bound for paper is therefore laid out without the font's ligatures, a
// glyph to each character, and with the rest of its positioning, its kerning included: it reads
// back as it was printed and stands as wide as the face sets it. A face without outlines, of
// bitmaps alone (Terminus), which a PDF cannot show, is set in the desktop's fixed-pitch or general
// face at the size of the bitmaps the screen shows. The text functions below do so by themselves
// on a painter that draws on paper.
// Whether the device is paper: a printer or a PDF.
[[nodiscard]] bool isPaper(const QPaintDevice *device);
// Whether the painter draws on paper.
[[nodiscard]] bool drawsOnPaper(const QPainter &painter);
// The font as text on paper is laid out in.
[[nodiscard]] QFont paperFont(QFont font);
// Lays a document out for paper: its default font and every run of its text in paperFont, and
// each long stretch of text cut at whole characters, so that no emoji sequence or character
// falls apart where Qt cuts a text into pieces of its own.
void readyForPaper(QTextDocument &document);
// Draws what of a document lies in the clip (in the document's coordinates) as its layout draws
// it, text without a colour of its own in black. Of a document cut into pages, with the clip a
// page, each line goes on the page that holds its middle (the one that holds it whole, where the
// pages moved it down whole), and only there; a line taller than a page on each that shows part
// of it. A page that keeps no bitmap glyphs (a printer, a PDF) gets each run of a colour font's
// glyphs (the emoji) as a picture where the glyphs stand, as the text functions below draw them;
// elsewhere the glyphs themselves show. The document is not changed: a block that the function
// draws by itself is hidden from the layout while it draws.
void drawDocument(QPainter &painter, QTextDocument &document, const QRectF &clip);
// Draws text in the rectangle as QPainter::drawText does with Qt::TextWordWrap alone, its colour
// glyphs as drawDocument draws them.
void drawWordWrappedText(QPainter &painter, const QRectF &rect, const QString &text);
// Prints a document as QTextDocument::print prints one not cut into pages of its own: on the
// device's page, within margins of 2 mm where the device has none and 2 cm more round the text,
// each page numbered at its foot, its pages drawn by drawDocument.
void printDocument(const QTextDocument &document, QPagedPaintDevice &device);
// Draws a line of a layout (a document's block) at the position as QTextLine::draw does, its
// colour glyphs as drawDocument draws them.
void drawLine(QPainter &painter, const QTextLayout &layout, const QTextLine &line, const QPointF &position);
// The font in which the text functions below lay out a text of the font on the painter:
// paperFont on paper, the font itself elsewhere. A page that places, wraps or cuts a text by its
// width measures it in this font, as textWidth and condensed with the painter do: measured in the
// screen's, a text whose letters the face joins stands wider on paper than the room it was given.
[[nodiscard]] QFont drawnFont(const QPainter &painter, const QFont &font);

// Draws text with its baseline at y, as the layouts measure it. Emoji sequences are drawn whole,
// as one picture each, by the colour emoji font; so are they by the functions below and measured
// so by textWidth. On a device that keeps no bitmap
// glyphs (a printer, a PDF) the glyphs of a colour bitmap font, the emoji, go as pictures, so that
// they reach the page; so do the functions below.
void drawText(QPainter &painter, const QString &text, qreal x, qreal baselineY);
// Draws text from its first line's baseline at y, each line break starting a new line; with a
// width above 0 the lines also wrap at that width (at word boundaries, inside a word only when it
// alone is wider). Gives the baseline the next line would stand at.
qreal drawWrappedText(QPainter &painter, const QString &text, qreal x, qreal baselineY, qreal width);
// A line of wrapped text: its text and the step from its baseline to the next line's.
struct WrappedLine {
    QString text;
    qreal height;
};
// The lines drawWrappedText draws a text in with the font on the device (none: the screen), on
// paper in paperFont.
[[nodiscard]] QList<WrappedLine> wrappedLines(const QString &text, const QFont &font, const QPaintDevice *device, qreal width);
// Draws text turned a quarter turn counter-clockwise, so that it reads upwards, with its baseline
// on the vertical line through x and its end at y: the text runs down from y, its letters left of x.
void drawUpwardText(QPainter &painter, const QString &text, qreal x, qreal y);
// Draws text no wider than maxWidth, cut with an ellipsis when it does not fit.
void drawCondensedText(QPainter &painter, const QString &text, qreal x, qreal baselineY, qreal maxWidth);

// The width drawText gives the text. On the application's thread the widths, shortened texts and
// shaped glyphs of a font of a pixel size are kept between calls, as canvases measure and draw the
// same texts at every paint.
[[nodiscard]] qreal textWidth(const QFont &font, const QString &text);
// The width drawText gives the text on the painter in its font.
[[nodiscard]] qreal textWidth(const QPainter &painter, const QString &text);
// The width QFontMetricsF gives the text in the font, emoji measured in the font's own fallback
// as Qt finds it; for layouts that count as Qt's metrics do.
[[nodiscard]] qreal metricsWidth(const QFont &font, const QString &text);
// The widths metricsWidth gives, for a layout that measures a great many words in one font. Qt
// shapes every text it measures, which for thousands of short words is most of a wrap's time. A
// word of letters, digits, punctuation and symbols of the Latin and common scripts, whose every
// character the font draws with a glyph of its own that no rule of the font's tables substitutes,
// positions, kerns or marks, is as wide as its characters one by one: those are measured once
// each. Any other text is measured whole, once while the measure lasts.
class WordWidths
{
public:
    explicit WordWidths(const QFont &font);
    ~WordWidths();
    WordWidths(const WordWidths &) = delete;
    WordWidths &operator=(const WordWidths &) = delete;

    [[nodiscard]] qreal width(QStringView text);

private:
    [[nodiscard]] qreal characterWidth(char16_t c);

    struct Rules;
    QFontMetricsF m_metrics;
    std::unique_ptr<Rules> m_rules; // none: every text is measured whole
    // The width of each character met, 256 to a page; NaN not yet known, -infinity measured
    // with its word.
    std::vector<std::unique_ptr<std::array<qreal, 256>>> m_pages;
    QHash<QString, qreal> m_measured; // the texts measured whole
};
[[nodiscard]] qreal textHeight(const QFont &font);
[[nodiscard]] qreal textAscent(const QFont &font);
// The text cut from the end, with an ellipsis, so that it fits maxWidth.
[[nodiscard]] QString condensed(const QFont &font, const QString &text, qreal maxWidth);
// The same for drawText on the painter in its font.
[[nodiscard]] QString condensed(const QPainter &painter, const QString &text, qreal maxWidth);
// The largest whole pixel size, at most `largest`, at which the text is no wider than maxWidth;
// `smallest` when even that is too wide.
[[nodiscard]] int fittingPixelSize(QFont font, const QString &text, qreal maxWidth, int largest, int smallest = 6);
// How many times the fonts on offer have changed in this run (counted from the first call): what
// was measured or drawn while the count stays holds, a text drawn in a font that went does not.
[[nodiscard]] quint64 fontChanges();
// Whether what the painter draws lands on whole pixels of a raster picture, neither scaled,
// turned, faded nor blended in another mode: a picture drawn once may then be copied in its place.
[[nodiscard]] bool copiesWholePixels(const QPainter &painter);
// The small system font of captions and small buttons: the application's font at 11 pixels.
[[nodiscard]] QFont smallSystemFont();

// How far ink stands out from the background it lies on: the contrast ratio of their relative
// luminances as WCAG 2 reckons it, from 1 (none) to 21 (black on white). The ink is laid over the
// background by its alpha first, as it shows there; the background counts as opaque.
[[nodiscard]] qreal contrast(const QColor &ink, const QColor &background);
// Whether ink reads on the background: a contrast of at least 3, which WCAG asks of large text
// and of the parts of controls.
[[nodiscard]] bool readsOn(const QColor &ink, const QColor &background);
// WCAG's grade for body text.
inline constexpr qreal textContrast = 4.5;
// An ink of a text's own (a warning's red, a hint's grey) as it reads on the background it lies
// on: the ink itself where it stands out at least `least`, and on a light background always, for
// those inks were chosen for a light window. On a dark background an ink that would hide keeps its
// hue and saturation and is lightened just so much that it reads: a dark red turns a light red.
[[nodiscard]] QColor readableInk(const QColor &ink, const QColor &background, qreal least = textContrast);

} // namespace platform::painting
