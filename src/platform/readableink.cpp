#include "platform/readableink.h"

#include "platform/painting.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace platform
{

namespace
{

// The keeper of a widget is found again by its name.
constexpr const char *keeperName = "readableInkKeeper";

// Follows the palette of the widget it is made for: the widget hears of every change of the
// appearance and of its parent's colours with its own palette already resolved.
class InkKeeper : public QObject
{
public:
    explicit InkKeeper(QWidget *widget)
        : QObject(widget)
        , m_own(widget->testAttribute(Qt::WA_SetPalette) ? widget->palette() : QPalette())
    {
        setObjectName(QLatin1StringView(keeperName));
        widget->installEventFilter(this);
    }

    void setInk(QWidget *widget, const QColor &ink)
    {
        m_ink = ink;
        if (!m_ink.isValid()) {
            // An empty palette sets no role: every one is the parent's.
            widget->setPalette(m_own);
            return;
        }
        apply(widget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange && m_ink.isValid()) {
            apply(static_cast<QWidget *>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply(QWidget *widget)
    {
        const QPalette &p = widget->palette();
        const QColor ink = painting::readableInk(m_ink, p.color(QPalette::Active, widget->backgroundRole()));
        if (p.isBrushSet(QPalette::Active, QPalette::WindowText) && p.color(QPalette::Active, QPalette::WindowText) == ink) {
            return;
        }
        QPalette inked = p;
        inked.setColor(QPalette::WindowText, ink);
        widget->setPalette(inked);
    }

    QColor m_ink;
    QPalette m_own;
};

} // namespace

void keepReadableInk(QWidget *widget, const QColor &ink)
{
    auto *keeper = widget->findChild<InkKeeper *>(QLatin1StringView(keeperName), Qt::FindDirectChildrenOnly);
    if (!keeper) {
        if (!ink.isValid()) {
            return;
        }
        keeper = new InkKeeper(widget);
    }
    keeper->setInk(widget, ink);
}

void ReadableInkDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant oma = index.data(Qt::ForegroundRole);
    if (!oma.canConvert<QBrush>()) {
        return;
    }
    const QColor muste = qvariant_cast<QBrush>(oma).color();
    const QVariant taustaRooli = index.data(Qt::BackgroundRole);
    const bool omaTausta = taustaRooli.canConvert<QBrush>() && qvariant_cast<QBrush>(taustaRooli).style() != Qt::NoBrush;
    const QPalette::ColorRole pohja = (option->features & QStyleOptionViewItem::Alternate) ? QPalette::AlternateBase : QPalette::Base;
    // The style picks the group from the row's state when it draws.
    for (const QPalette::ColorGroup ryhma : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor rivi = omaTausta ? qvariant_cast<QBrush>(taustaRooli).color() : option->palette.color(ryhma, pohja);
        option->palette.setColor(ryhma, QPalette::Text, painting::readableInk(muste, rivi));
    }
}

} // namespace platform
