#include "fuzzing.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "prefs/preferences.h"
#include "prefs/preferenssimoduli.h"
#include "state/app.h"

#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace
{

using fuzzing::check;
using fuzzing::checkEqual;

// The preferences file of the run's own folder, emptied for each input, so that no copy kept
// beside an earlier one stays.
QString preferencesFile()
{
    static const QString path = fuzzing::preferencesFile(preferenssimoduli::tiedostonNimi.toString());
    QDir folder(platform::folders::preferences());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        folder.remove(name);
    }
    return path;
}

} // namespace

// Both readers on any text; whatever they read keeps every ranged setting in its range, and the
// text written of it reads again to the same text. The file as start-up reads it and quitting
// writes it: the file written, read again and written again, is the same byte for byte, with the
// same settings.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    App older;
    prefs::luePreferenssit_ov6(older, text);
    check(prefs::rajojenUlkopuolella(older).isEmpty(), "the older form's settings stay in range");

    App app;
    prefs::luePreferenssiteksti(app, text);
    check(prefs::rajojenUlkopuolella(app).isEmpty(), "the settings stay in range");
    const QString written = prefs::preferenssiteksti(app);
    App again;
    check(prefs::luePreferenssiteksti(again, written), "the written text is preferences");
    checkEqual(prefs::preferenssiteksti(again).toUtf8(), written.toUtf8(), "the written text read again");

    const QString path = preferencesFile();
    check(platform::textfile::writeBytes(path, bytes), "the file is written");
    App read;
    (void)prefs::luePreferenssit(read);
    if (read.preferenssejaEiTallenneta) {
        return 0;
    }
    check(prefs::talletapreferenssit(read), "the settings are stored");
    const std::optional<QByteArray> stored = platform::textfile::readBytes(path);
    check(stored.has_value(), "the stored file reads");
    App readAgain;
    (void)prefs::luePreferenssit(readAgain);
    check(!readAgain.preferenssejaEiTallenneta, "the stored file is preferences");
    checkEqual(prefs::preferenssiteksti(readAgain).toUtf8(), prefs::preferenssiteksti(read).toUtf8(), "the settings of the stored file");
    check(prefs::talletapreferenssit(readAgain), "the settings read again are stored");
    checkEqual(platform::textfile::readBytes(path).value_or("<unread>"), *stored, "the file stored again");
    return 0;
}
