#include "platform/clock.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "store/halytykset.h"
#include "store/lajittelu.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace
{

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::abort();
    }
}

// Shows both texts, control characters escaped, before giving up.
void checkEqual(const QString &actual, const QString &expected, const char *what)
{
    if (actual == expected) {
        return;
    }
    const auto shown = [](const QString &t) {
        QString out;
        for (const QChar c : t) {
            if (c == u'\n') {
                out += QStringLiteral("<LF>\n");
            } else if (c.unicode() < 0x20) {
                out += QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QChar(u'0'));
            } else {
                out += c;
            }
        }
        return out.toUtf8();
    };
    std::fprintf(stderr, "%s differs:\n--- actual\n%s\n--- expected\n%s\n", what, shown(actual).constData(), shown(expected).constData());
    std::abort();
}

// A private preferences folder for the run, so the store file the reader reads is our own.
QString storePath()
{
    static QTemporaryDir home;
    static const bool set = [] {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        return true;
    }();
    (void)set;
    static const QString path = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    return path;
}

void checkNormalForm(const QString &text)
{
    check(!text.endsWith(u'\n'), "no line feed after the last record");
    check(!text.contains(QStringLiteral("\n\n")) && !text.startsWith(u'\n'), "no empty line");
    checkEqual(store::lajitteleReturnEroteltuJoukko(text), text, "merging the merged text again");
}

} // namespace

// The store reader on any file: sort and merge, the index, the codec, the split, the display texts
// and the alarms. Whatever it reads is in normal form and every record is found by its date.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    // The merge by itself: normal form, a fixed point; the split leaves one entry per line.
    const QString merged = store::lajitteleReturnEroteltuJoukko(text);
    checkNormalForm(merged);
    check(!store::lisaaPaivatkaikkienTapahtumienalkuun(merged).contains(store::merkintaErotin), "the split leaves one entry per line");

    // The reader, through the file.
    {
        QFile file(storePath());
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the store file can be written");
        file.write(bytes);
    }
    static int argc = 1;
    static char name[] = "fuzz_store";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Set-aside lines are logged; millions of them only slow the run.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("orvelia.store.warning=false"));
        return true;
    }();
    (void)quiet;
    App state;
    state.tapahtumavarasto.luePaivittaisetTiedot();
    const store::Tapahtumavarasto &varasto = state.tapahtumavarasto;
    checkNormalForm(varasto.teksti());

    std::optional<quint32> previous;
    qint64 lineNumber = 0;
    for (const QStringView line : QStringView(varasto.teksti()).split(u'\n', Qt::SkipEmptyParts)) {
        ++lineNumber;
        const std::optional<quint32> key = store::rivinAvain(line);
        check(key.has_value() && (!previous || *key > *previous), "keys valid and ascending");
        previous = *key;
        check(varasto.tietue(*key) == line, "the record is found by its key");
        check(varasto.rivi(lineNumber) == line, "the record is found by its line number");

        // The codec: what it writes has no line break and exactly the separators of one record,
        // and reads back to what it wrote, but for the spaces after an encoded line break: the
        // format reads a break and a space as the joint of two merged messages.
        const auto roundTrip = [](QStringView record) {
            return store::PaivaTietue::purettu(record).koodattu();
        };
        const QString encoded = roundTrip(line);
        check(!encoded.contains(u'\n') && !encoded.contains(u'\r'), "the codec writes no line break");
        check(encoded.isEmpty() || encoded.count(store::osaErotin) == 2, "the codec writes three parts");
        const auto withoutJointSpaces = [](const QString &record) {
            QString out;
            for (qsizetype i = 0; i < record.size(); ++i) {
                if (record.at(i) == u' ' && out.endsWith(QStringLiteral("\\n"))) {
                    continue;
                }
                out += record.at(i);
            }
            return out;
        };
        checkEqual(withoutJointSpaces(roundTrip(encoded)), withoutJointSpaces(encoded), "the codec's second round");
    }
    check(lineNumber == varasto.tietueidenMaara(), "the index holds every record");

    // What the store writes reads back as the same store: no set-aside line attaches to a record.
    check(state.tapahtumavarasto.talletaPaivittaisTapahtumat(), "the store is written");
    {
        App again;
        again.tapahtumavarasto.luePaivittaisetTiedot();
        checkEqual(again.tapahtumavarasto.teksti(), varasto.teksti(), "the written store reads back");
        check(again.tapahtumavarasto.sivuunJatetyt() == varasto.sivuunJatetyt(), "the lines set aside read back");
    }

    // Display texts and the alarms of the first record's date.
    if (lineNumber > 0) {
        const quint32 key = store::rivinAvain(varasto.rivi(1)).value_or(20000101);
        const platform::Date date(int(key / 10000), int(key / 100 % 100), int(key % 100), 9, 0);
        platform::clock::setNow([date] {
            return date.toQDateTime();
        });
        (void)store::palautaPaivaTapahtumat(state, date, true, true, true, false, false);
        (void)store::palautaPaivaTapahtumat(state, date, false, false, true, true, true);
        (void)store::paivaTapahtumaIkkunanTaytto(state, date.shortDate());
        state.HalytysTapahtumat.TeeHalytysTapahtumat(varasto);
        state.HalytysTapahtumat.laskeHalytysHetki(varasto, {});
        platform::clock::setNow({});
    }
    return 0;
}
