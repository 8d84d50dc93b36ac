#include "textarea.h"

#include "platform/regularfile.h"

namespace platform
{

QVariant TextArea::loadResource(int type, const QUrl &name)
{
    return regularfile::documentResource(type, name);
}

QVariant TextDocument::loadResource(int type, const QUrl &name)
{
    const QVariant read = regularfile::documentResource(type, name);
    return read.isValid() ? read : QTextDocument::loadResource(type, name);
}

} // namespace platform
