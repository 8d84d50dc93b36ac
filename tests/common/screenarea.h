#pragma once

#include "platform/window.h"

#include <QList>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>

namespace testing_support
{

// Fakes the screens' free areas for as long as it lives.
class ScreenAreas
{
public:
    explicit ScreenAreas(QList<QRect> areas)
    {
        platform::setScreenAreasSource([areas] {
            return areas;
        });
    }
    ~ScreenAreas()
    {
        platform::setScreenAreasSource({});
    }
    ScreenAreas(const ScreenAreas &) = delete;
    ScreenAreas &operator=(const ScreenAreas &) = delete;
};

// Whether the content's bottom right pixel comes into the view with both scroll bars at their ends:
// then every control of the content can be scrolled to.
inline bool farCornerReachable(QScrollArea *area)
{
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QWidget *content = area->widget();
    const QPoint corner = content->mapTo(area->viewport(), QPoint(content->width() - 1, content->height() - 1));
    return area->viewport()->rect().contains(corner);
}

} // namespace testing_support
