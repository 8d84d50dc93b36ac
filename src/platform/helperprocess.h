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

// Where a file built with the program is found: the copy installed in the program's own
// lib/orvelia folder first, then the build's, for a test build or one run from the build tree.
[[nodiscard]] QStringList installedOrBuilt(const char *builtFile);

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
