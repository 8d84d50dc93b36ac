#pragma once

#include <QFunctionPointer>
#include <QLoggingCategory>
#include <QString>

// The program's own modules: libraries it opens when a feature is first used, so that starting
// the program does not load the libraries they link (sound, spelling, signatures, the desktop
// calendar) and everything those pull in.
namespace platform::module
{

// Resolves `symbol` in the module built at `builtFile`, in the copy that platform::partFile names
// (the installed one for an installed program). The module stays loaded for the run. Null, with
// `problem` saying why, when no copy loads or none has the symbol; the answer is kept, so a
// missing module is looked for once.
[[nodiscard]] QFunctionPointer resolve(const char *builtFile, const char *symbol, QString &problem);

// The same, for a symbol whose type the caller knows.
template<typename Function>
[[nodiscard]] Function resolve(const char *builtFile, const char *symbol, QString &problem)
{
    return reinterpret_cast<Function>(resolve(builtFile, symbol, problem));
}

// The same, saying why as a warning in `category` when the module cannot be opened.
template<typename Function>
[[nodiscard]] Function function(const char *builtFile, const char *symbol, const QLoggingCategory &category)
{
    QString problem;
    const auto found = resolve<Function>(builtFile, symbol, problem);
    if (!found) {
        qCWarning(category) << "cannot open a module:" << problem;
    }
    return found;
}

// The table of calls that a module's `symbol` (a function without arguments) hands out; null when
// the module cannot be opened, said as a warning in `category`. Callers keep the answer.
template<typename Table>
[[nodiscard]] const Table *table(const char *builtFile, const char *symbol, const QLoggingCategory &category)
{
    const auto make = function<const Table *(*)()>(builtFile, symbol, category);
    return make ? make() : nullptr;
}

} // namespace platform::module
