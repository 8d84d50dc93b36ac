#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QProxyStyle>

#include <functional>

namespace platform
{

// The desktop's own style, with the menu bar's and tool bars' extension arrows read as the PNG
// pictures they are: Qt's style reads them by their contents, which loads and asks every image
// plug-in before the first window can show. The arrows are drawn in dark grey; on a bar too dark
// for that they take the colour of the buttons' labels.
//
// The palette it polishes, the application's own as the desktop gives it, gets hints that read on
// its fields (giveReadableHints).
//
// Under Fusion, tool bars and scroll bars are drawn once for each look (everything their style
// option says, the palette, the size and the pixel ratio) and then copied from the picture kept
// in QPixmapCache: Fusion's gradients hand their fills to Qt's painting threads, which costs a
// window's opening more than all its own calendars do. A look whose picture is not opaque
// throughout is drawn directly every time, so that the copy is always what Fusion would draw.
//
// Fusion edges the check box of a list's row in a shade darker than the window: it shows on light
// rows and sinks into dark ones, box and row alike, so that an empty box is not seen at all. On
// rows darker than the list's text the edge is drawn again in the least blend of that text into
// the row that reads on it, whatever colour a row's cells have of their own.
class Style : public QProxyStyle
{
    Q_OBJECT

public:
    explicit Style(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    using QProxyStyle::polish;
    void polish(QPalette &palette) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget = nullptr) const override;

    // Puts the style in place over the one the application would use.
    static void install();

    // Whether the pictures are kept (on by default); off, every paint is Fusion's own.
    void setKeepsPictures(bool keeps);

private:
    // Whether Fusion draws underneath, through any proxies between.
    [[nodiscard]] bool fusionUnderneath() const;
    // Copies the kept picture of the look in `key`, drawn by `draw` when there is none; false
    // when the look cannot be kept and the caller draws it itself.
    bool drawKept(const QByteArray &key, const QStyleOption *option, QPainter *painter, const std::function<void(QPainter *)> &draw) const;

    bool m_keepsPictures = true;
    // Every menu bar and tool bar asks for its arrow; the pictures are read once, and the arrow of
    // each colour made once.
    mutable QHash<QString, QList<QImage>> m_extensionPictures;
    mutable QHash<QString, QIcon> m_extensionIcons;
};

} // namespace platform
