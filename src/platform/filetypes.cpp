#include "filetypes.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace platform
{

namespace
{
QList<FileType> &registry()
{
    static QList<FileType> types;
    return types;
}

const QString anyFile = u"special/any"_s;
} // namespace

QStringList FileType::extensionList() const
{
    QStringList result;
    for (QString part : Extensions.split(QRegularExpression(u"[;,]"_s), Qt::SkipEmptyParts)) {
        part = part.trimmed().toLower();
        if (part.startsWith(u'.')) {
            part.remove(0, 1);
        }
        if (!part.isEmpty()) {
            result << part;
        }
    }
    return result;
}

namespace filetypes
{

QString registerType(const FileType &type)
{
    for (FileType &known : registry()) {
        if (known.Name == type.Name) {
            known = type;
            return type.Name;
        }
    }
    registry().append(type);
    return type.Name;
}

const FileType *find(QStringView name)
{
    for (const FileType &type : std::as_const(registry())) {
        if (type.Name == name) {
            return &type;
        }
    }
    return nullptr;
}

QString typeOf(const QString &path)
{
    // The whole ending after the last point, so that "a.tar.ics" is an iCalendar file.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty()) {
        return {};
    }
    for (const FileType &type : std::as_const(registry())) {
        if (type.extensionList().contains(extension)) {
            return type.Name;
        }
    }
    return {};
}

bool accepts(QStringView names, const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    for (QStringView name : names.split(u';', Qt::SkipEmptyParts)) {
        if (name == anyFile) {
            return true;
        }
        if (const FileType *type = find(name); type && !extension.isEmpty() && type->extensionList().contains(extension)) {
            return true;
        }
    }
    return false;
}

QString join(QStringView a, QStringView b)
{
    QString joined = a + u';' + b;
    while (joined.contains(u";;"_s)) {
        joined.replace(u";;"_s, u";"_s);
    }
    return joined;
}

QString dialogFilter(QStringView names, const QString &allLabel)
{
    QStringList lines;
    QStringList allNames;
    QStringList allPatterns;
    for (QStringView name : names.split(u';', Qt::SkipEmptyParts)) {
        const FileType *type = find(name);
        if (!type) {
            continue;
        }
        QStringList patterns;
        const QStringList extensions = type->extensionList();
        for (const QString &extension : extensions) {
            patterns << u"*."_s + extension;
        }
        if (patterns.isEmpty()) {
            patterns << u"*"_s;
        }
        const QString label = type->Description.isEmpty() ? type->Name : type->Description;
        lines << label + u" ("_s + patterns.join(u' ') + u')';
        allNames << label;
        allPatterns << patterns;
    }
    // Several kinds are offered at once, as one choice first, then each alone.
    if (lines.size() > 1) {
        allPatterns.removeDuplicates();
        lines.prepend((allLabel.isEmpty() ? allNames.join(u", "_s) : allLabel) + u" ("_s + allPatterns.join(u' ') + u')');
    }
    return lines.join(u";;"_s);
}

void clearRegistry()
{
    registry().clear();
}

} // namespace filetypes
} // namespace platform
