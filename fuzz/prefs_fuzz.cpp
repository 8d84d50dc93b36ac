#include "prefs/preferences.h"
#include "state/app.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
QStringList keys(const QString &text)
{
    QStringList result;
    for (const QString &record : text.split(QStringLiteral("</tqvOrveliaPref>"))) {
        result.append(record.section(u',', 0, 0));
    }
    return result;
}
} // namespace

// Both readers on any text; whatever they read keeps every ranged setting in its range and must
// write a well-formed file that reads again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    App older;
    prefs::luePreferenssit_ov6(older, text);
    if (!prefs::rajojenUlkopuolella(older).isEmpty()) {
        std::abort();
    }

    App app;
    prefs::luePreferenssiteksti(app, text);
    if (!prefs::rajojenUlkopuolella(app).isEmpty()) {
        std::abort();
    }
    const QString written = prefs::preferenssiteksti(app);

    App again;
    prefs::luePreferenssiteksti(again, written);
    if (keys(prefs::preferenssiteksti(again)) != keys(written)) {
        std::abort();
    }
    return 0;
}
