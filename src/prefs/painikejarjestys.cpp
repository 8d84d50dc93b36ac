#include "painikejarjestys.h"

#include "state/app.h"
#include "state/codecs.h"

#include <QStringList>

namespace prefs
{

namespace
{

// Order items are whole numbers, visibility items "1" or "0".
QString kohdeTekstiksi(qint64 item)
{
    return QString::number(item);
}

QString kohdeTekstiksi(bool item)
{
    return totuusarvo(item);
}

void lueKohde(qint64 &item, QStringView text)
{
    item = kokonaisluku(text);
}

void lueKohde(bool &item, QStringView text)
{
    item = totuusarvo(text);
}

template<typename T, size_t N>
QString lista(const std::array<T, N> &items)
{
    QStringList texts;
    for (const T item : items) {
        texts.append(kohdeTekstiksi(item));
    }
    return texts.join(u':');
}

// Applied only when the list has exactly as many items as the array.
template<typename T, size_t N>
void aseta(std::array<T, N> &items, const QList<QStringView> &texts)
{
    if (size_t(texts.size()) != N) {
        return;
    }
    for (size_t i = 0; i < N; ++i) {
        lueKohde(items[i], texts[qsizetype(i)]);
    }
}

} // namespace

QString annaPainikeJarjestys(const App &app)
{
    return QStringList {lista(app.yksiPainikeJarjestys), lista(app.selainPainikeJarjestys), lista(app.yksiPainikeNakyvyys), lista(app.selainPainikeNakyvyys)}
        .join(u';');
}

void annaPainikeJarjestys(App &app, QStringView text)
{
    const QList<QStringView> parts = text.split(u';');
    const auto items = [&parts](qsizetype i) {
        return i < parts.size() ? parts[i].split(u':') : QList<QStringView>();
    };
    aseta(app.yksiPainikeJarjestys, items(0));
    aseta(app.selainPainikeJarjestys, items(1));
    aseta(app.yksiPainikeNakyvyys, items(2));
    aseta(app.selainPainikeNakyvyys, items(3));
}

} // namespace prefs
