#pragma once

#include <QList>
#include <QMenuBar>

#include <functional>

class QKeyEvent;
class QMenu;

namespace platform
{

// A window's menu bar that wraps: the menus that its width leaves no room for stand in rows
// below the first, each row a menu bar of its own, so that every menu is in sight at any width
// instead of behind the extension button. The bar itself is the first row and reports the
// height of all rows, which the window's layout asks for. Left and Right, in an open menu and on
// the bar, go through the menus of all rows in order and wrap at the ends, as in one bar.
class WrappingMenuBar : public QMenuBar
{
public:
    explicit WrappingMenuBar(QWidget *parent);
    ~WrappingMenuBar() override;

    // The bar's menus, in order; given once, before the bar is shown.
    void setMenus(const QList<QMenu *> &menus);
    // Told of every row made below the first.
    void setRowMade(std::function<void(QMenuBar *)> rowMade);

    // The menus of each row at a width, the first row's first; menus hidden now go with the row
    // of the menu before them. A bar not laid out yet (no width) keeps them in one row; one out
    // of sight keeps the rows it had. A bar of a window in the background keeps, at its width,
    // at least as many rows as it had (the rest empty): menus that another window hides for
    // itself would otherwise move this window's content up and back as the focus goes between.
    [[nodiscard]] QList<QList<QAction *>> rowsFor(int width) const;

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    [[nodiscard]] int itemWidth(QAction *menu) const;
    [[nodiscard]] int rowHeight() const;
    // Puts the menus into the rows that the width calls for.
    void arrange();
    // Moves from the menu of `row` that the keys are on to the next or previous one of all rows
    // where that lies in another row; false where the row's own handling goes there.
    bool crossRows(QMenuBar *row, const QKeyEvent *key);
    void arrangeLater();

    QList<QAction *> m_menus;
    QList<QMenuBar *> m_rows;
    std::function<void(QMenuBar *)> m_rowMade;
    bool m_arranging = false;
    bool m_arrangePending = false;
    int m_arrangedWidth = -1;
    qsizetype m_arrangedRows = 1;
};

} // namespace platform
