#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QProcess;
class QTimer;

namespace platform
{

// The file of one of the program's own parts (a module, a helper program) that the build made at
// `builtFile`: that file while the program runs from its build tree, else the copy in the
// lib/orvelia folder of the prefix the program is installed in, and never the other. A build
// folder may be shared or writable by others: an installed program runs nothing from it, and one
// whose part is missing says so (the part's own message) rather than taking the build's.
[[nodiscard]] QString partFile(const char *builtFile);
// The same for a given program folder and build tree. The program runs from the build tree when
// its folder lies in that tree and has no installed lib/orvelia beside it (a copy installed into
// a folder inside the build tree is an installed copy).
[[nodiscard]] QString partFile(const QString &builtFile, const QString &programDir, const QString &buildDir);

// A helper program run for one piece of work that must not hold the program: outside input
// that a library might read without end or without bound of memory. The helper runs under
// limits of processor time and of memory that the system enforces in it, and a clock in this
// process stops it when it takes too long in any other way; nothing waits for it, the outcome
// comes as a signal. What it writes on its standard output is collected up to a bound; each
// line it writes on its standard error is passed on as it comes, for progress. A second start
// stops the first run; so does destroying the object.
class HelperProcess : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        // Processor time, system-enforced: the helper is stopped a second after it.
        int cpuSeconds = 5;
        // Address space, system-enforced (not in sanitizer builds, whose shadow memory needs more).
        qint64 memoryBytes = 300LL * 1024 * 1024;
        // Time on the clock, from the start: the helper is stopped then, whatever it does.
        int wallMilliseconds = 15'000;
        // Output beyond this stops the helper.
        qint64 outputBytes = 64LL * 1024 * 1024;
    };

    enum class Outcome {
        Exited, // ended by itself: see exitCode
        OverTime, // stopped at its processor time or by the clock
        OutputTooLarge, // stopped at the output bound
        Crashed, // ended by another signal: an allocation that failed, a fault
        NotStarted, // missing or not executable
    };
    struct Result {
        Outcome outcome = Outcome::NotStarted;
        int exitCode = -1;
        QByteArray output;
    };

    explicit HelperProcess(QObject *parent = nullptr);
    ~HelperProcess() override;

    void start(const QString &program, const QStringList &arguments, const Limits &limits);
    [[nodiscard]] bool running() const;

Q_SIGNALS:
    // One line of the helper's standard error, without its line end; lines past 1 KB are cut.
    void lineWritten(const QByteArray &line);
    void finished(const platform::HelperProcess::Result &result);

private:
    void readOutput();
    void readErrors();
    void stop(Outcome outcome);
    void ended();
    // Lets go of the run's process, which is deleted once control is back in the event loop.
    QProcess *release();

    // The run's process, a child of this object; null between runs.
    QProcess *m_process = nullptr;
    QTimer *m_clock = nullptr;
    Limits m_limits;
    QByteArray m_output;
    QByteArray m_errorLine;
    // Set when this side stopped the helper, which then ends by a signal of ours.
    std::optional<Outcome> m_stoppedFor;
};

} // namespace platform
