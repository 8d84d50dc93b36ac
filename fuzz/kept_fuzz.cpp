#include "fuzzing.h"
#include "platform/keptnotices.h"
#include "platform/textfile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>

using fuzzing::check;
using namespace platform;

// Any file of kept notices, alone or after a notice that fills the head read, so that the input is
// where the head is cut and counted on: what is read stays within its bounds, and what it gives
// is written so that it reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString file = fuzzing::preferencesFile(QStringLiteral("Orvelia7Kertomatta"));
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!bytes.isEmpty() && (bytes.front() & 1)) {
        // The input's second byte on places the cut within it.
        const QByteArray first = "[{\"text\":\"T\u00e4yte\",\"explanation\":\"";
        const qsizetype cutAt = bytes.size() > 1 ? uchar(bytes[1]) % bytes.size() : 0;
        bytes = first + QByteArray(keptnotices::maxRead - first.size() - cutAt, 'y') + bytes.sliced(std::min<qsizetype>(2, bytes.size()));
    }
    check(textfile::writeBytes(file, bytes), "the input is written");
    const std::optional<keptnotices::Kept> kept = keptnotices::read(file);
    if (!kept) {
        return 0;
    }
    check(kept->notices.size() <= keptnotices::maxTold, "at most the notices told are kept whole");
    check(kept->marks.size() <= keptnotices::maxMarks, "at most the marks are kept");
    for (const keptnotices::Notice &notice : kept->notices) {
        check(notice.text.size() <= keptnotices::maxLength && notice.explanation.size() <= keptnotices::maxLength, "a notice is cut to its length");
        check(!notice.text.isEmpty() || !notice.explanation.isEmpty(), "a notice says something");
    }
    check(kept->more >= 0, "the count is no less than none");
    check(textfile::writeBytes(file, keptnotices::bytes(*kept)), "what was read is written");
    const std::optional<keptnotices::Kept> again = keptnotices::read(file);
    check(again.has_value(), "what was written reads");
    check(*again == *kept, "what was written reads back the same");
    return 0;
}
