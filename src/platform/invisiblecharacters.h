#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QWidget>

class QTextDocument;
class QTextEdit;

namespace platform
{

// Shows a styled text area's invisible characters, each by a mark of its own: the spaces of every
// width, the tab, the carriage return, the line break within a paragraph and a pilcrow at each
// paragraph's end. It lies over the text area's viewport and lets every mouse event through, so
// that the text stays as it is and the marks follow scrolling and editing.
class InvisibleCharacters : public QWidget
{
    Q_OBJECT
public:
    struct Mark {
        int position = 0; // in the document; a paragraph's end is the position after its text
        QChar glyph;
        QRectF rect; // of the character (the end of the line for a paragraph end), in document coordinates
        friend bool operator==(const Mark &, const Mark &) = default;
    };
    // The marks of a laid-out document, in document order; those of the blocks that cross `area`
    // (document coordinates) only, all for a null area.
    [[nodiscard]] static QList<Mark> marks(QTextDocument &document, const QRectF &area = {});

    InvisibleCharacters(QTextEdit *textArea, const QColor &color);

    void setShown(bool shown);
    [[nodiscard]] bool isShown() const
    {
        return m_shown;
    }
    void setColor(const QColor &color);
    // The face and size the marks are drawn in.
    [[nodiscard]] static QFont markFont();
    [[nodiscard]] QColor color() const
    {
        return m_color;
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_textArea;
    QColor m_color;
    bool m_shown = false;
};

} // namespace platform
