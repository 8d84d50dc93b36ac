#include "platform/clearbutton.h"

#include <QLineEdit>

namespace platform
{

void clearButtonOnText(QLineEdit *field)
{
    if (!field->text().isEmpty()) {
        field->setClearButtonEnabled(true);
        return;
    }
    // From empty, the first change gives the field a text.
    QObject::connect(
        field,
        &QLineEdit::textChanged,
        field,
        [field] {
            field->setClearButtonEnabled(true);
        },
        Qt::SingleShotConnection);
}

} // namespace platform
