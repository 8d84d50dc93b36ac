#include "drops.h"

#include <QTimer>

namespace platform
{

void afterDrop(QObject *context, std::function<void()> reaction)
{
    QTimer::singleShot(0, context, std::move(reaction));
}

} // namespace platform
