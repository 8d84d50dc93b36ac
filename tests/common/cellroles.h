#pragma once

// What a list's cell holds, role by role, for tests that a list shows exactly what it did.

#include <QBrush>
#include <QFont>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVariant>

namespace testing_support
{

// A value of a role as its role's number, its type and the value: a font by all its attributes,
// a brush by its colour and style.
inline QString roleValue(int role, const QVariant &value)
{
    using namespace Qt::StringLiterals;
    QString text = value.toString();
    if (value.metaType() == QMetaType::fromType<QFont>()) {
        text = value.value<QFont>().toString();
    } else if (value.metaType() == QMetaType::fromType<QBrush>()) {
        text = value.value<QBrush>().color().name() + u' ' + QString::number(value.value<QBrush>().style());
    }
    return QString::number(role) + u' ' + QString::fromLatin1(value.typeName()) + u' ' + text;
}

// Every role the cell holds (Qt's own and the first user roles), in role order.
inline QStringList cellRoles(const QTreeWidgetItem &item, int column)
{
    QStringList roles;
    for (int role = 0; role < Qt::UserRole + 8; role = role == 64 ? int(Qt::UserRole) : role + 1) {
        if (const QVariant value = item.data(column, role); value.isValid()) {
            roles << roleValue(role, value);
        }
    }
    return roles;
}

// The same for the roles a cell should hold.
inline QStringList cellRoles(const QMap<int, QVariant> &expected)
{
    QStringList roles;
    for (auto r = expected.cbegin(); r != expected.cend(); ++r) {
        roles << roleValue(r.key(), r.value());
    }
    return roles;
}

} // namespace testing_support
