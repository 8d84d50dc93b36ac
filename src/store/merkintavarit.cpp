/*
 * Answers by linear search which name belongs to a marking colour and which colour to a name, and
 * edits the caller's list in place. Colours are compared through samaVari, which reduces both
 * sides to an RGB number where it can, and names through sameName. Nothing is kept between calls.
 */
#include "merkintavarit.h"

#include "platform/colortext.h"

#include <QColor>

#include <optional>

namespace store
{

namespace
{

std::optional<QRgb> rgbOf(const QVariant &colour)
{
    if (colour.metaType().id() == QMetaType::QColor) {
        // rgb() leaves out the alpha channel, so colours that differ only in transparency count as
        // the same.
        const QColor c = colour.value<QColor>();
        return c.isValid() ? std::optional<QRgb>(c.rgb()) : std::nullopt;
    }
    if (const std::optional<QColor> c = platform::colorFromText(colour.toString())) {
        return c->rgb();
    }
    return std::nullopt;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool samaVari(const QVariant &a, const QVariant &b)
{
    const std::optional<QRgb> ra = rgbOf(a);
    const std::optional<QRgb> rb = rgbOf(b);
    // One side that is a colour is enough to decide here: an empty optional never equals a filled
    // one, so red against a text that is no colour gives false without comparing texts.
    if (ra || rb) {
        return ra == rb;
    }
    return a.toString() == b.toString();
}

QVariant AnnaMerkintaVariNimella(const QList<merkintaVaritLuokka> &varit, const QString &nimi)
{
    for (const merkintaVaritLuokka &entry : varit) {
        if (sameName(entry.AnnaVarinNimi(), nimi)) {
            return entry.AnnaVari();
        }
    }
    return QVariant(QString());
}

QString AnnaMerkintaVarinNimi(const QList<merkintaVaritLuokka> &varit, const QVariant &vari)
{
    for (const merkintaVaritLuokka &entry : varit) {
        if (samaVari(entry.AnnaVari(), vari)) {
            return entry.AnnaVarinNimi();
        }
    }
    return {};
}

void AsetaMerkintaVariJaNimi(QList<merkintaVaritLuokka> &varit, const QVariant &vari, const QString &nimi)
{
    merkintaVaritLuokka entry;
    entry.AsetaVariJaNimi(vari, nimi);
    varit.append(entry);
}

void AsetaMerkintaVarilleUusiNimi(QList<merkintaVaritLuokka> &varit, const QVariant &vari, const QString &nimi)
{
    // No early return, unlike the look-ups: duplicates of a colour are all renamed.
    for (merkintaVaritLuokka &entry : varit) {
        if (samaVari(entry.AnnaVari(), vari)) {
            entry.AsetaNimi(nimi);
        }
    }
}

void PoistaMerkintaVari(QList<merkintaVaritLuokka> &varit, const QVariant &vari, const QString &nimi)
{
    for (qsizetype i = 0; i < varit.size(); ++i) {
        if (samaVari(varit.at(i).AnnaVari(), vari) && sameName(varit.at(i).AnnaVarinNimi(), nimi)) {
            // Returning at once keeps the index valid after the removal and leaves later
            // duplicates in place.
            varit.removeAt(i);
            return;
        }
    }
}

} // namespace store
