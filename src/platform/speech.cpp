/*
 * Speaks texts one at a time through a single QTextToSpeech engine, made on first use. A text goes
 * to the handler when one is set, otherwise to a queue driven by the engine's state changes: a
 * return to Ready sends out the next waiting text.
 */
#include "speech.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QQueue>
#include <QTextToSpeech>

Q_LOGGING_CATEGORY(lcSpeech, "orvelia.platform.speech")

namespace platform::speech
{

namespace
{
std::function<void(const QString &)> &handler()
{
    static std::function<void(const QString &)> h;
    return h;
}

// Qt 6.4's say() stops the text being spoken, so the texts wait here and the next one goes out
// when the engine is ready again.
class Queue : public QObject
{
public:
    Queue()
        : m_engine(new QTextToSpeech(this))
    {
        const QLocale finnish(QLocale::Finnish, QLocale::Finland);
        if (m_engine->availableLocales().contains(finnish)) {
            m_engine->setLocale(finnish);
        } else {
            qCInfo(lcSpeech) << "no Finnish voice; speaking in" << m_engine->locale().name();
        }
        connect(m_engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready) {
                next();
            }
        });
    }

    void add(const QString &text)
    {
        m_waiting.enqueue(text);
        // An idle engine reports no state change, so its next text has to be started here; a busy
        // one gets it when it turns Ready.
        if (m_engine->state() == QTextToSpeech::Ready) {
            next();
        }
    }

    void stop()
    {
        // Emptied before the engine stops: the change to Ready that follows calls next(), which
        // would otherwise speak a waiting text.
        m_waiting.clear();
        m_engine->stop();
    }

private:
    void next()
    {
        // Ready also comes after the last text, with nothing left to take.
        if (!m_waiting.isEmpty()) {
            m_engine->say(m_waiting.dequeue());
        }
    }

    QTextToSpeech *m_engine;
    QQueue<QString> m_waiting;
};

Queue &queue()
{
    static Queue *q = new Queue;
    return *q;
}
} // namespace

void say(const QString &text)
{
    if (const auto &h = handler()) {
        h(text);
        return;
    }
    queue().add(text);
}

void stop()
{
    if (!handler()) {
        queue().stop();
    }
}

void setHandler(std::function<void(const QString &)> h)
{
    handler() = std::move(h);
}

} // namespace platform::speech
