#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTreeView;
class QWidget;

namespace platform
{

// Keeps a list's columns at the widths of a width text (columnwidths.h) for the width the list
// has now: each time its inner width changes they are worked out again, so that "3*" stays three
// shares of what the fixed widths leave at every width, not the pixels of the first one. A
// column the user resizes by its heading keeps the pixels the user gave it, and the shared
// columns share what is left. A column the text gives 0 at any width is hidden; a shared column
// that nothing is left for keeps the heading's least width, so that it stays within reach.
class ColumnShares : public QObject
{
    Q_OBJECT
public:
    // The widths of the columns in a list `width` pixels wide inside, one per column.
    using Widths = std::function<QList<int>(int width)>;

    // Sets the widths at once and owns itself through the list.
    ColumnShares(QTreeView *list, const QString &text);
    ColumnShares(QTreeView *list, Widths widths);

    void setText(const QString &text);
    // Each column given a least width (above 0) is at least that wide wherever the list's width
    // holds every such column at its least with the others at their widths: what that takes
    // comes from the others given one, in proportion to what each has above its least. Narrower,
    // the widths alone keep every column within reach. A column the user resized keeps the
    // user's pixels, needing and giving none.
    void setLeastWidths(const QList<int> &least);
    // The widths that show each heading whole, by column: what a list's columns are given as
    // their least where the fonts here are wider than the ones their shares were chosen for.
    [[nodiscard]] static QList<int> headingWidths(const QTreeView *list);
    // Works the widths out again, after something they depend on has changed.
    void apply();

    // The widths the user gave by the heading, by column.
    [[nodiscard]] const QHash<int, int> &userWidths() const;
    // The width text with the user's columns as their pixels, so that a text's shares are
    // reckoned with what the user's columns take.
    [[nodiscard]] QString withUserWidths(const QString &text) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QList<int> raisedToLeast(const QList<int> &widths) const;

    QTreeView *m_list;
    QWidget *m_viewport;
    Widths m_widths;
    QHash<int, int> m_user;
    QList<int> m_least;
    int m_width = -1;
    bool m_applying = false;
};

} // namespace platform
