#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

class SmartSplitter;

// A see-through canvas over the whole window on which splitters in debug mode draw their
// geometry: the bar, its range between the limits, the stop zones with their values, and the
// controls attached to it (crossed out while hidden). A window that wants the overlay holds one;
// the splitters find it when debug mode is switched on.
class CanvasSmartSplitterDebugger : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasSmartSplitterDebugger(QWidget *parent = nullptr);
    ~CanvasSmartSplitterDebugger() override;

    // Whether the overlay paints its drawing at all; the splitter that switches debug mode sets it.
    bool debug = false;

    // Makes the picture when needed, clears it and empties the drawn region.
    void clearP();
    void markControl(QWidget *control);
    void markSplitter(SmartSplitter *splitter, int minLimit, int maxLimit, bool vertical);

    // The drawing in window coordinates: the colour of each mark with its opacity as alpha.
    [[nodiscard]] const QImage &picture() const
    {
        return p;
    }
    // The bounding box of the rectangles drawn since the last clear; empty after a clear.
    [[nodiscard]] QRect drawnRegion() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SmartSplitterTestAccess;

    bool createP();
    void drawBoxedString(const QString &text, int x, int y, int align);
    void drawX(QWidget *control);
    void drawBox(QWidget *control);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawRect(int x, int y, int width, int height);
    void handleOpen();

    QImage p;
    int lastWidth = 0;
    int lastHeight = 0;
    int boxHeight = 0;
    int minXdrawn = 0;
    int minYdrawn = 0;
    int maxXdrawn = 0;
    int maxYdrawn = 0;
    bool alreadyWarned = false;
    bool opened = false;
    QColor currentColor;
};
