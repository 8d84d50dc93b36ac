#include "platform/fieldcolours.h"

#include "platform/painting.h"

#include <QPalette>
#include <QWidget>

namespace platform
{

namespace
{
QColor halfStrength(QColor text)
{
    text.setAlphaF(text.alphaF() / 2);
    return text;
}
} // namespace

void giveReadableHints(QPalette &palette)
{
    for (const QPalette::ColorGroup ryhma : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor pohja = palette.color(ryhma, QPalette::Base);
        const QColor vihje = palette.color(ryhma, QPalette::PlaceholderText);
        const QColor johdettu = halfStrength(palette.color(ryhma, QPalette::Text));
        // A theme's dim hint of its own stays where ours would read no better.
        if (!painting::readsOn(vihje, pohja) && painting::contrast(johdettu, pohja) > painting::contrast(vihje, pohja)) {
            palette.setColor(ryhma, QPalette::PlaceholderText, johdettu);
        }
    }
}

void setFieldColours(QWidget *field, const QColor &base, const QColor &text)
{
    QPalette paletti = field->palette();
    paletti.setColor(QPalette::Base, base);
    paletti.setColor(QPalette::Text, text);
    paletti.setColor(QPalette::PlaceholderText, halfStrength(text));
    field->setPalette(paletti);
}

} // namespace platform
