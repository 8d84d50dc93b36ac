/*
 * Works out the column widths for the list's present inner width and sets the header to them. The
 * setters, a viewport resize and a section resized by the user all lead to apply(), which asks
 * m_widths, raises the answer to the least widths and lets the pixels in m_user win. m_width is
 * the inner width last used, and m_applying marks the header changes made here, so that they are
 * not recorded as the user's.
 */
#include "platform/columnshares.h"

#include "platform/columnwidths.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTreeView>

#include <utility>

namespace platform
{

namespace
{
// Wide enough that every column a text shows has some pixels in it.
constexpr int anyWidth = 1 << 20;
} // namespace

ColumnShares::ColumnShares(QTreeView *list, const QString &text)
    : ColumnShares(list, Widths())
{
    setText(text);
}

ColumnShares::ColumnShares(QTreeView *list, Widths widths)
    : QObject(list)
    , m_list(list)
    , m_viewport(list->viewport())
    , m_widths(std::move(widths))
{
    // The widths fill the list themselves; a stretched last column would count as the user's.
    m_list->header()->setStretchLastSection(false);
    m_viewport->installEventFilter(this);
    connect(m_list->header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // resizeSection() in apply() emits this signal too; without the flag every computed width
        // would be stored as the user's and apply() would call itself. Size 0 comes from hiding a
        // column.
        if (m_applying || size <= 0) {
            return;
        }
        m_user.insert(column, size);
        apply();
    });
    apply();
}

void ColumnShares::setText(const QString &text)
{
    m_widths = [this, text](int width) {
        return columnWidths(withUserWidths(text), m_list->header()->count(), width);
    };
    apply();
}

void ColumnShares::setLeastWidths(const QList<int> &least)
{
    m_least = least;
    apply();
}

QList<int> ColumnShares::headingWidths(const QTreeView *list)
{
    QList<int> widths;
    const QHeaderView *heading = list->header();
    for (int column = 0; column < heading->count(); ++column) {
        const QString text = list->model()->headerData(column, Qt::Horizontal).toString();
        widths << (text.trimmed().isEmpty() ? 0 : heading->sectionSizeHint(column));
    }
    return widths;
}

// Adds up what the columns need, the least for those given one and the present width for the
// others. With widths 100, 50, 250 and leasts 0, 80, 60 that is 240: a list 400 wide has them
// raised, one 200 wide keeps the widths as they are.
QList<int> ColumnShares::raisedToLeast(const QList<int> &widths) const
{
    QList<int> least(widths.size(), 0);
    QList<int> giving;
    int need = 0;
    for (int column = 0; column < widths.size(); ++column) {
        if (widths[column] <= 0) {
            continue;
        }
        if (!m_user.contains(column) && m_least.value(column) > 0) {
            least[column] = m_least[column];
            giving << column;
            need += least[column];
        } else {
            need += m_user.value(column, widths[column]);
        }
    }
    return need <= m_width ? withLeastWidths(widths, least, giving) : widths;
}

const QHash<int, int> &ColumnShares::userWidths() const
{
    return m_user;
}

QString ColumnShares::withUserWidths(const QString &text) const
{
    QStringList fields = text.split(u',');
    for (auto i = m_user.cbegin(); i != m_user.cend(); ++i) {
        // Columns past the end of the text are filled in as shares: "100,3*" with column 3 at 80
        // pixels becomes "100,3*,*,80".
        while (fields.size() <= i.key()) {
            fields.append(QStringLiteral("*"));
        }
        // A column the text hides stays hidden, however wide the user once made it.
        if (fields[i.key()].trimmed() == u"0") {
            continue;
        }
        fields[i.key()] = QString::number(i.value());
    }
    return fields.join(u',');
}

void ColumnShares::apply()
{
    // Still empty while the text constructor delegates to the other one; setText() then applies
    // again.
    if (!m_widths) {
        return;
    }
    QHeaderView *heading = m_list->header();
    // Asked at a huge width, so that 0 here means hidden by the text and not merely short of room.
    const QList<int> shown = m_widths(anyWidth);
    // Set before raisedToLeast(), which compares its sum with it.
    m_width = m_list->viewport()->width();
    const QList<int> widths = m_least.isEmpty() ? m_widths(m_width) : raisedToLeast(m_widths(m_width));
    const QScopedValueRollback applying(m_applying, true);
    // The heading would widen a narrow fixed column (a box's) to its own least width.
    for (int column = 0; column < heading->count(); ++column) {
        if (const int width = m_user.value(column, widths.value(column)); width > 0 && width < heading->minimumSectionSize()) {
            heading->setMinimumSectionSize(width);
        }
    }
    for (int column = 0; column < heading->count(); ++column) {
        const bool hidden = shown.value(column) <= 0;
        if (m_list->isColumnHidden(column) != hidden) {
            m_list->setColumnHidden(column, hidden);
        }
        if (hidden) {
            continue;
        }
        int width = m_user.value(column, widths.value(column));
        if (width <= 0) {
            width = heading->minimumSectionSize();
        }
        if (heading->sectionSize(column) != width) {
            heading->resizeSection(column, width);
        }
    }
}

bool ColumnShares::eventFilter(QObject *watched, QEvent *event)
{
    // The list is not asked: its viewport's events go on while the list is being destroyed.
    if (event->type() == QEvent::Resize && watched == m_viewport && m_viewport->width() != m_width) {
        apply();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform

#include "moc_columnshares.cpp"
