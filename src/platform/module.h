#pragma once

#include <QFunctionPointer>
#include <QString>

// The program's own modules: libraries it opens when a feature is first used, so that starting
// the program does not load the libraries they link (sound, spelling, signatures, the desktop
// calendar) and everything those pull in.
namespace platform::module
{

// Resolves `symbol` in the module built at `builtFile`: the copy installed beside the program's
// libraries is tried first, then the build's. The module stays loaded for the run. Null, with
// `problem` saying why, when no copy loads or none has the symbol; the answer is kept, so a
// missing module is looked for once.
[[nodiscard]] QFunctionPointer resolve(const char *builtFile, const char *symbol, QString &problem);

// The same, for a symbol whose type the caller knows.
template<typename Function>
[[nodiscard]] Function resolve(const char *builtFile, const char *symbol, QString &problem)
{
    return reinterpret_cast<Function>(resolve(builtFile, symbol, problem));
}

} // namespace platform::module
