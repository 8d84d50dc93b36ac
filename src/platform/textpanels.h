#pragma once

#include <QList>
#include <QTextOption>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// Panels over a styled text area, between its frame and its text: a find bar and a ruler. The
// text area makes room for the shown ones; they scroll with nothing.
namespace platform
{

// Finds in the text area as the user types, letter case ignored: Enter and the arrow buttons go to
// the next or the previous hit, round the text; Escape or "Valmis" closes the bar and gives the
// focus back to the text with the hit selected.
class FindBar : public QWidget
{
    Q_OBJECT
public:
    explicit FindBar(QTextEdit *textArea);

    // Shows the bar with the selected text (one line of it) to find, its field focused.
    void open();
    void close();
    // Selects the next (previous) hit from the selection, round the text; false when none.
    bool findNext();
    bool findPrevious();
    // The hits of the text to find in the whole text.
    [[nodiscard]] int hitCount() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool find(bool backwards);
    void showCount();

    QTextEdit *m_textArea;
    QLineEdit *m_field;
    QLabel *m_count;
};

// Shows the left and right margins and the tab stops of the paragraph at the caret, in pixels from
// the text's left edge, with a scale of centimetres. Dragging a margin's mark sets it for the
// selected paragraphs; a click on the scale adds a tab stop there, dragging a stop moves it and
// dragging it off the ruler removes it. Over a read-only text it only shows them.
class Ruler : public QWidget
{
    Q_OBJECT
public:
    explicit Ruler(QTextEdit *textArea);

    // The x of a position of the text (pixels from its left edge) on the ruler, and back.
    [[nodiscard]] int toRuler(qreal textX) const;
    [[nodiscard]] qreal toText(int rulerX) const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Grip { None, Left, Right, Tab };
    void apply(int rulerX, bool remove);
    // What the ruler marks: the caret's paragraph's margins and tabs on the text's width.
    struct Marks {
        qreal left = 0;
        qreal right = 0;
        QList<QTextOption::Tab> tabs;
        qreal textWidth = 0;
        friend bool operator==(const Marks &, const Marks &) = default;
    };
    [[nodiscard]] Marks marks() const;
    // Repainted when the caret moves only where the marks change: a text filled anew moves the
    // caret without moving a mark.
    void followCaret();

    QTextEdit *m_textArea;
    Marks m_drawn;
    Grip m_grip = Grip::None;
    int m_tab = -1;
    bool m_moved = false;
};

namespace textpanels
{
// The find bar of a text area, made on the first call; F3 in the text area opens it, then finds
// the next match (Shift+F3 the previous one).
FindBar *useFindBar(QTextEdit *textArea);
[[nodiscard]] FindBar *findBar(const QTextEdit *textArea);
// Shows or hides a text area's ruler, making it on first use.
void setRulerShown(QTextEdit *textArea, bool shown);
[[nodiscard]] bool rulerShown(const QTextEdit *textArea);
[[nodiscard]] Ruler *ruler(const QTextEdit *textArea);
} // namespace textpanels

} // namespace platform
