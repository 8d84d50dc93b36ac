#include "fuzzing.h"
#include "state/tehtavalista.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

using fuzzing::check;
using fuzzing::checkEqual;

// Any to-do document: what the reader takes from it the writer writes into a document that reads
// back to the same tasks, and that is written again byte for byte; one it refuses gives no tasks
// and a message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const tehtavalista::Luku luku = tehtavalista::lue(QByteArrayView(data, qsizetype(size)));
    if (!luku.onnistui()) {
        check(luku.tehtavat.isEmpty(), "a refused document gives no tasks");
        return 0;
    }
    const QByteArray kirjoitettu = tehtavalista::kirjoitettu(luku.tehtavat);
    const tehtavalista::Luku takaisin = tehtavalista::lue(kirjoitettu);
    check(takaisin.onnistui(), "the written document reads");
    check(takaisin.tehtavat == luku.tehtavat, "the written document reads back to the same tasks");
    checkEqual(tehtavalista::kirjoitettu(takaisin.tehtavat), kirjoitettu, "the document written again");
    return 0;
}
