/*
 * Finds the program's own parts on disk and runs a helper process within limits of processor time,
 * memory, clock time and output. A run begins in start(), gathers output through the read slots
 * and leaves through ended(), or through the error handler when the program could not be started.
 * Both call release() before they emit finished(). A run that a new start() or the destructor cuts
 * off is disconnected first and reports nothing.
 */
#include "platform/helperprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <utility>

namespace platform
{

namespace
{

Q_LOGGING_CATEGORY(lcHelper, "orvelia.platform.helperprocess")

constexpr qsizetype longestErrorLine = 1024;

} // namespace

QString partFile(const QString &builtFile, const QString &programDir, const QString &buildDir)
{
    const QString installed = QDir::cleanPath(programDir + QStringLiteral("/../lib/orvelia"));
    const QString program = QFileInfo(programDir).canonicalFilePath();
    const QString tree = QFileInfo(buildDir).canonicalFilePath();
    // canonicalFilePath() is empty for a folder that does not exist; without the isEmpty() test
    // the prefix would be a bare "/" and match every absolute path. The added slash keeps
    // /src/build2 from counting as inside /src/build.
    const bool inTree = !tree.isEmpty() && (program == tree || program.startsWith(tree + QLatin1Char('/')));
    if (inTree && !QFileInfo(installed).isDir()) {
        return builtFile;
    }
    return installed + QLatin1Char('/') + QFileInfo(builtFile).fileName();
}

QString partFile(const char *builtFile)
{
    return partFile(QString::fromUtf8(builtFile), QCoreApplication::applicationDirPath(), QStringLiteral(ORVELIA_BUILD_DIR));
}

HelperProcess::HelperProcess(QObject *parent)
    : QObject(parent)
{
}

HelperProcess::~HelperProcess()
{
    if (m_process) {
        // waitForFinished() can emit finished() itself, which would run ended() on an object being
        // destroyed.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

bool HelperProcess::running() const
{
    return m_process != nullptr;
}

QProcess *HelperProcess::release()
{
    // m_process is null from here on, so running() is false at once. Deletion is deferred because
    // callers may be inside one of the process's own signals; the returned pointer stays usable
    // until then.
    QProcess *process = std::exchange(m_process, nullptr);
    if (process) {
        process->disconnect(this);
        process->deleteLater();
    }
    if (m_clock) {
        m_clock->stop();
    }
    return process;
}

void HelperProcess::start(const QString &program, const QStringList &arguments, const Limits &limits)
{
    if (QProcess *earlier = release()) {
        earlier->kill();
        earlier->waitForFinished(1000);
    }
    m_limits = limits;
    m_output.clear();
    m_errorLine.clear();
    m_stoppedFor.reset();
    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setStandardInputFile(QProcess::nullDevice());
    // Runs in the helper between fork and exec, where only calls that are safe after a fork
    // belong: no allocation, no lock.
    const rlim_t cpu = rlim_t(std::max(1, limits.cpuSeconds));
    // Raised to at least 1 before the conversion: a negative value would become a huge unsigned
    // limit.
    [[maybe_unused]] const rlim_t memory = rlim_t(std::max<qint64>(limits.memoryBytes, 1));
    m_process->setChildProcessModifier([cpu, memory] {
        // At the soft limit SIGXCPU, a second later SIGKILL.
        const rlimit processor {cpu, cpu + 1};
        ::setrlimit(RLIMIT_CPU, &processor);
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit address {memory, memory};
        ::setrlimit(RLIMIT_AS, &address);
#endif
        // A helper stopped at its limits leaves no core of hundreds of megabytes behind.
        const rlimit core {0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
    });
    connect(m_process, &QProcess::readyReadStandardOutput, this, &HelperProcess::readOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &HelperProcess::readErrors);
    connect(m_process, &QProcess::finished, this, &HelperProcess::ended);
    // QProcess emits no finished() after FailedToStart, so the run is closed here; a crash also
    // comes through finished() and is left to ended().
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcHelper) << "cannot start" << m_process->program() << m_process->errorString();
            release();
            Q_EMIT finished({.outcome = Outcome::NotStarted});
        }
    });
    if (!m_clock) {
        m_clock = new QTimer(this);
        m_clock->setSingleShot(true);
        connect(m_clock, &QTimer::timeout, this, [this] {
            stop(Outcome::OverTime);
        });
    }
    // Started before the process, so that a failure reported from within start() finds the clock
    // running and release() stops it.
    m_clock->start(limits.wallMilliseconds);
    m_process->start();
}

void HelperProcess::readOutput()
{
    if (!m_process || m_stoppedFor) {
        return;
    }
    m_output += m_process->readAllStandardOutput();
    // Output of exactly the bound passes; one byte more stops the helper.
    if (m_output.size() > m_limits.outputBytes) {
        stop(Outcome::OutputTooLarge);
    }
}

void HelperProcess::readErrors()
{
    if (!m_process) {
        return;
    }
    const QByteArray bytes = m_process->readAllStandardError();
    // A line may arrive in pieces: its beginning waits in m_errorLine for the next read. Of a line
    // of 1500 bytes the first 1024 are passed on.
    for (const char c : bytes) {
        if (c == '\n') {
            Q_EMIT lineWritten(m_errorLine);
            m_errorLine.clear();
        } else if (m_errorLine.size() < longestErrorLine) {
            m_errorLine += c;
        }
    }
}

void HelperProcess::stop(Outcome outcome)
{
    if (!m_process || m_stoppedFor) {
        return;
    }
    // The first reason stands, as later calls return above. kill() does not wait; the outcome is
    // reported once ended() runs.
    m_stoppedFor = outcome;
    m_output.clear();
    m_process->kill();
}

void HelperProcess::ended()
{
    readErrors();
    if (!m_stoppedFor) {
        // This last read may pass the bound and set m_stoppedFor, which is why it is tested again
        // below.
        readOutput();
    }
    Result result;
    if (m_stoppedFor) {
        result.outcome = *m_stoppedFor;
    } else if (m_process->exitStatus() == QProcess::NormalExit) {
        result.outcome = Outcome::Exited;
        result.exitCode = m_process->exitCode();
        result.output = std::move(m_output);
    } else {
        // A crashed process's exit code is the signal that ended it.
        const int signal = m_process->exitCode();
        // SIGKILL counts as over time because it is what the hard processor limit sends; kills
        // from stop() were handled above.
        result.outcome = signal == SIGXCPU || signal == SIGKILL ? Outcome::OverTime : Outcome::Crashed;
        qCWarning(lcHelper) << m_process->program() << "ended by signal" << signal;
    }
    if (m_stoppedFor) {
        qCWarning(lcHelper) << m_process->program() << "stopped:" << (result.outcome == Outcome::OverTime ? "took too long" : "wrote too much");
    }
    m_output.clear();
    m_stoppedFor.reset();
    // Released before the signal, so a receiver may call start() straight away; the result is a
    // local and survives that.
    release();
    Q_EMIT finished(result);
}

} // namespace platform
