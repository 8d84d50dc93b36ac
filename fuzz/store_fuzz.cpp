#include "fuzzing.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/textfile.h"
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

#include <cstddef>
#include <cstdint>
#include <optional>

namespace
{

using fuzzing::check;
using fuzzing::checkEqual;

QString storePath()
{
    static const QString path = fuzzing::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    return path;
}

void checkNormalForm(const QString &text)
{
    check(!text.endsWith(u'\n'), "no line feed after the last record");
    check(!text.contains(QStringLiteral("\n\n")) && !text.startsWith(u'\n'), "no empty line");
    checkEqual(store::lajitteleReturnEroteltuJoukko(text), text, "merging the merged text again");
}

} // namespace

// The store reader on any file: sort and merge, the index, the codec, the split, the first dates
// that start-up reads, the rewrite, the display texts and the alarms. Whatever it reads is in
// normal form, every record is found by its date, and what it writes reads back to the same store
// and is written again byte for byte.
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

    // The first dates alone, as start-up reads them (a week from the middle record's date), and
    // then the rest give the whole store.
    const quint32 alku = lineNumber > 0 ? store::rivinAvain(varasto.rivi((lineNumber + 1) / 2)).value_or(0) : 20240101;
    const quint32 loppu = alku + 6;
    const auto checkFirstDates = [&varasto, alku, loppu](bool programsForm) {
        App first;
        check(first.tapahtumavarasto.lueAluksi(alku, loppu, 0), "the first dates are read");
        // A file in another writer's order may hide some of them until the rest is in.
        if (programsForm) {
            const auto joined = [alku, loppu](const store::Tapahtumavarasto &s) {
                QString out;
                for (const QStringView record : s.tietueetValilta(alku, loppu)) {
                    out += record + u'\n';
                }
                return out;
            };
            checkEqual(joined(first.tapahtumavarasto), joined(varasto), "the first dates");
        }
        first.tapahtumavarasto.lueLoput();
        checkEqual(first.tapahtumavarasto.teksti(), varasto.teksti(), "the rest after the first dates");
        checkEqual(first.tapahtumavarasto.sivuunJatetyt().join(u'\n'), varasto.sivuunJatetyt().join(u'\n'), "the lines set aside after the first dates");
    };
    checkFirstDates(false);

    // What the store writes reads back as the same store, and is written again byte for byte: no
    // set-aside line attaches to a record or loses a byte, and no record changes.
    check(state.tapahtumavarasto.talletaPaivittaisTapahtumat() && state.tapahtumavarasto.odotaTallennus(), "the store is written");
    const std::optional<QByteArray> written = platform::textfile::readBytes(storePath());
    check(written.has_value(), "the written store can be read");
    {
        App again;
        again.tapahtumavarasto.luePaivittaisetTiedot();
        checkEqual(again.tapahtumavarasto.teksti(), varasto.teksti(), "the written store reads back");
        checkEqual(again.tapahtumavarasto.sivuunJatetyt().join(u'\n'), varasto.sivuunJatetyt().join(u'\n'), "the lines set aside read back");
        check(again.tapahtumavarasto.talletaPaivittaisTapahtumat() && again.tapahtumavarasto.odotaTallennus(), "the store read back is written");
        const std::optional<QByteArray> rewritten = platform::textfile::readBytes(storePath());
        check(rewritten.has_value(), "the store written again can be read");
        checkEqual(*rewritten, *written, "the store written again");
    }
    // The file as the program wrote it gives its first dates as they are.
    checkFirstDates(true);

    // Display texts and the alarms of the first record's date.
    if (lineNumber > 0) {
        const quint32 key = store::rivinAvain(varasto.rivi(1)).value_or(20000101);
        const platform::Date date(int(key / 10000), int(key / 100 % 100), int(key % 100), 9, 0);
        platform::clock::setNow([date] {
            return date.toQDateTime();
        });
        (void)store::palautaPaivaTapahtumat(state, date, true, true, true, false, false);
        (void)store::palautaPaivaTapahtumat(state, date, false, false, true, true, true);
        // The text written as the record is walked, its lines and a kept text are the same text.
        store::PidetytTekstit pidetyt;
        for (int liput = 0; liput < 16; ++liput) {
            const bool varit = liput & 1, menneet = liput & 2, selitykset = liput & 4, valiRivi = liput & 8;
            const QString teksti = store::palautaPaivaTapahtumat(state, date, varit, menneet, selitykset, valiRivi, false);
            checkEqual(store::paivanRivit(state, date, varit, menneet, selitykset, valiRivi).kokoTeksti(), teksti, "the display text's lines");
            checkEqual(pidetyt.palautaPaivaTapahtumat(state, date, varit, menneet, selitykset, valiRivi, false), teksti, "the kept display text");
            checkEqual(pidetyt.palautaPaivaTapahtumat(state, date, varit, menneet, selitykset, valiRivi, true),
                store::palautaPaivaTapahtumat(state, date, varit, menneet, selitykset, valiRivi, true),
                "the kept count");
        }
        (void)store::paivaTapahtumaIkkunanTaytto(state, date.shortDate());
        state.HalytysTapahtumat.TeeHalytysTapahtumat(varasto);
        state.HalytysTapahtumat.laskeHalytysHetki(varasto, {});
        platform::clock::setNow({});
    }
    return 0;
}
