#include "wrappingmenubar_p.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace platform
{

WrappingMenuBar::WrappingMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
}

WrappingMenuBar::~WrappingMenuBar() = default;

void WrappingMenuBar::setMenus(const QList<QMenu *> &menus)
{
    for (QMenu *menu : menus) {
        m_menus.append(menu->menuAction());
        addAction(menu->menuAction());
    }
}

void WrappingMenuBar::setRowMade(std::function<void(QMenuBar *)> rowMade)
{
    m_rowMade = std::move(rowMade);
}

int WrappingMenuBar::itemWidth(QAction *menu) const
{
    // As QMenuBar measures its items: the title with its mnemonic, grown by the style.
    QStyleOptionMenuItem option;
    initStyleOption(&option, menu);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, menu->text());
    return style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, this).width();
}

QList<QList<QAction *>> WrappingMenuBar::rowsFor(int width) const
{
    const int frame = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
    const int margin = style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
    const int start = frame + margin + spacing;
    const int end = width - frame - margin;
    QList<QList<QAction *>> rows {{}};
    if (width <= 0) {
        // Not laid out yet.
        rows.first() = m_menus;
        return rows;
    }
    int x = start;
    for (QAction *menu : m_menus) {
        if (menu->isVisible()) {
            const int w = itemWidth(menu);
            // A menu wider than the whole bar still gets a row of its own.
            if (x + w > end && x > start) {
                rows.append(QList<QAction *>());
                x = start;
            }
            x += w + spacing;
        }
        rows.last().append(menu);
    }
    if (width == m_arrangedWidth && window() && !window()->isActiveWindow()) {
        while (rows.size() < m_arrangedRows) {
            rows.append(QList<QAction *>());
        }
    }
    return rows;
}

int WrappingMenuBar::rowHeight() const
{
    int item = 0;
    for (QAction *menu : m_menus) {
        if (menu->isVisible()) {
            QStyleOptionMenuItem option;
            initStyleOption(&option, menu);
            const QSize text = fontMetrics().size(Qt::TextShowMnemonic, menu->text());
            item = std::max(item, style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, this).height());
        }
    }
    const int frame = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
    const int margin = style()->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, this);
    return item + 2 * frame + 2 * margin;
}

int WrappingMenuBar::heightForWidth(int width) const
{
    const int one = QMenuBar::heightForWidth(width);
    if (!isVisible()) {
        return one;
    }
    const qsizetype rows = rowsFor(width).size();
    return rows > 1 ? one + int(rows - 1) * rowHeight() : one;
}

void WrappingMenuBar::arrange()
{
    m_arrangePending = false;
    // A bar out of sight has no width of its own yet (a child's first geometry is Qt's default),
    // and measuring its items then would leave QMenuBar's own layout of them made for that.
    if (!isVisible()) {
        return;
    }
    const QList<QList<QAction *>> rows = rowsFor(width());
    // Two empty lists are the same without comparing them: Qt compares their null data.
    const auto holds = [](const QMenuBar *bar, const QList<QAction *> &menus) {
        const QList<QAction *> held = bar->actions();
        return held.size() == menus.size() && (menus.isEmpty() || held == menus);
    };
    bool same = rows.size() == m_rows.size() + 1 && holds(this, rows.first());
    for (qsizetype i = 1; same && i < rows.size(); ++i) {
        same = holds(m_rows.at(i - 1), rows.at(i));
    }
    if (!same) {
        m_arranging = true;
        const qsizetype rowsBefore = m_rows.size();
        while (m_rows.size() < rows.size() - 1) {
            auto *row = new QMenuBar(this);
            row->setNativeMenuBar(false);
            row->installEventFilter(this);
            m_rows.append(row);
            if (m_rowMade) {
                m_rowMade(row);
            }
        }
        while (m_rows.size() > rows.size() - 1) {
            delete m_rows.takeLast();
        }
        // Taken out before any is added again: an action shows in one row only. Not clear(),
        // which deletes the actions that the bar owns.
        for (QMenuBar *bar : std::as_const(m_rows)) {
            const auto held = bar->actions();
            for (QAction *menu : held) {
                bar->removeAction(menu);
            }
        }
        const auto own = actions();
        for (QAction *menu : own) {
            removeAction(menu);
        }
        addActions(rows.first());
        for (qsizetype i = 1; i < rows.size(); ++i) {
            m_rows.at(i - 1)->addActions(rows.at(i));
        }
        m_arranging = false;
        if (m_rows.size() != rowsBefore) {
            updateGeometry();
        }
    }
    m_arrangedWidth = width();
    m_arrangedRows = rows.size();
    const int first = QMenuBar::heightForWidth(width());
    const int height = rowHeight();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        m_rows.at(i)->setGeometry(0, first + int(i) * height, width(), height);
        m_rows.at(i)->show();
    }
}

bool WrappingMenuBar::crossRows(QMenuBar *row, const QKeyEvent *key)
{
    const bool left = key->key() == Qt::Key_Left;
    if ((!left && key->key() != Qt::Key_Right) || (key->modifiers() & ~Qt::KeypadModifier) || m_rows.isEmpty()) {
        return false;
    }
    QAction *current = row->activeAction();
    if (!current) {
        return false;
    }
    // The menus the keys reach, as a bar counts them: those in sight, disabled ones where the
    // style lets them be active.
    const bool disabledToo = style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this);
    QList<QPair<QMenuBar *, QAction *>> reachable;
    QList<QMenuBar *> bars {this};
    bars += m_rows;
    for (QMenuBar *bar : std::as_const(bars)) {
        const auto held = bar->actions();
        for (QAction *menu : held) {
            if (menu->isVisible() && !menu->isSeparator() && (disabledToo || menu->isEnabled())) {
                reachable.append({bar, menu});
            }
        }
    }
    const auto at = std::find_if(reachable.cbegin(), reachable.cend(), [current](const auto &item) {
        return item.second == current;
    });
    if (at == reachable.cend()) {
        return false;
    }
    const qsizetype count = reachable.size();
    const bool forward = left == row->isRightToLeft();
    const auto &[target, next] = reachable.at(((at - reachable.cbegin()) + (forward ? 1 : count - 1)) % count);
    if (target == row) {
        return false;
    }
    QMenu *menu = next->menu();
    if (current->menu() && current->menu()->isVisible()) {
        // An open menu opens the next one, with its first item chosen (a submenu left closed),
        // as the keys do in a bar.
        current->menu()->hide();
        target->setActiveAction(next);
        if (menu && menu->isVisible() && !menu->activeAction()) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &down);
        }
        return true;
    }
    // Only chosen on the bar: this row leaves its keyboard mode, and the target takes it up on
    // the next menu. A bar enters that mode, with the menu chosen, where the menu opened from it
    // is closed with Escape: the menu opens for that while out of sight.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &escape);
    if (!menu) {
        return true;
    }
    const bool hidden = menu->testAttribute(Qt::WA_DontShowOnScreen);
    menu->setAttribute(Qt::WA_DontShowOnScreen, true);
    target->setActiveAction(next);
    if (menu->isVisible()) {
        QCoreApplication::sendEvent(menu, &escape);
    }
    menu->setAttribute(Qt::WA_DontShowOnScreen, hidden);
    return true;
}

void WrappingMenuBar::arrangeLater()
{
    if (m_arrangePending) {
        return;
    }
    m_arrangePending = true;
    // Not while Qt walks the changed menu's bars to tell them: taking a menu out of a row or
    // putting it into one changes that list.
    QMetaObject::invokeMethod(
        this,
        [guarded = QPointer<WrappingMenuBar>(this)] {
            if (guarded && guarded->m_arrangePending) {
                guarded->arrange();
            }
        },
        Qt::QueuedConnection);
}

bool WrappingMenuBar::event(QEvent *event)
{
    // In front again, the bar sheds the rows that it kept only for the background.
    if ((event->type() == QEvent::ActionChanged && !m_arranging) || event->type() == QEvent::WindowActivate) {
        arrangeLater();
    }
    return QMenuBar::event(event);
}

bool WrappingMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_rows.contains(watched) && crossRows(static_cast<QMenuBar *>(watched), static_cast<QKeyEvent *>(event))) {
        return true;
    }
    if (event->type() == QEvent::ActionChanged && !m_arranging && m_rows.contains(watched)) {
        arrangeLater();
    }
    return QMenuBar::eventFilter(watched, event);
}

void WrappingMenuBar::keyPressEvent(QKeyEvent *event)
{
    if (crossRows(this, event)) {
        event->accept();
        return;
    }
    QMenuBar::keyPressEvent(event);
}

void WrappingMenuBar::resizeEvent(QResizeEvent *event)
{
    QMenuBar::resizeEvent(event);
    arrange();
}

void WrappingMenuBar::showEvent(QShowEvent *event)
{
    QMenuBar::showEvent(event);
    arrange();
}

} // namespace platform
