#include "painikejarjestys.h"

#include "app/app.h"
#include "prefs/codecs.h"

#include <QStringList>

namespace prefs
{

namespace
{

template<size_t N>
QString jarjestysLista(const std::array<qint64, N> &order)
{
    QStringList items;
    for (const qint64 item : order) {
        items.append(QString::number(item));
    }
    return items.join(u':');
}

template<size_t N>
QString nakyvyysLista(const std::array<bool, N> &visible)
{
    QStringList items;
    for (const bool item : visible) {
        items.append(totuusarvo(item));
    }
    return items.join(u':');
}

template<size_t N>
void asetaJarjestys(std::array<qint64, N> &order, const QList<QStringView> &items)
{
    if (size_t(items.size()) != N) {
        return;
    }
    for (size_t i = 0; i < N; ++i) {
        order[i] = kokonaisluku(items[qsizetype(i)]);
    }
}

template<size_t N>
void asetaNakyvyys(std::array<bool, N> &visible, const QList<QStringView> &items)
{
    if (size_t(items.size()) != N) {
        return;
    }
    for (size_t i = 0; i < N; ++i) {
        visible[i] = totuusarvo(items[qsizetype(i)]);
    }
}

} // namespace

QString annaPainikeJarjestys(const App &app)
{
    return QStringList {jarjestysLista(app.yksiPainikeJarjestys),
        jarjestysLista(app.selainPainikeJarjestys),
        nakyvyysLista(app.yksiPainikeNakyvyys),
        nakyvyysLista(app.selainPainikeNakyvyys)}
        .join(u';');
}

void annaPainikeJarjestys(App &app, QStringView text)
{
    const QList<QStringView> parts = text.split(u';');
    const auto items = [&parts](qsizetype i) {
        return i < parts.size() ? parts[i].split(u':') : QList<QStringView>();
    };
    asetaJarjestys(app.yksiPainikeJarjestys, items(0));
    asetaJarjestys(app.selainPainikeJarjestys, items(1));
    asetaNakyvyys(app.yksiPainikeNakyvyys, items(2));
    asetaNakyvyys(app.selainPainikeNakyvyys, items(3));
}

} // namespace prefs
