#include "platform/rtf.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

// Fonts in a QTextDocument need the GUI application; one is made once, without a display.
extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char *args[] = {(*argv)[0], nullptr};
    static QGuiApplication app(argc, args);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument document;
    const auto result = platform::rtf::read(QByteArrayView(data, qsizetype(size)), document);
    if (!result.isRtf) {
        return 0;
    }
    // Whatever was read, written out and read again, gives the same text and the same RTF.
    const QByteArray written = platform::rtf::write(document);
    QTextDocument again;
    (void)platform::rtf::read(written, again);
    if (again.toRawText() != document.toRawText() || platform::rtf::write(again) != written) {
        __builtin_trap();
    }
    return 0;
}
