/*
 * Reads and writes record files on two levels, text and raw bytes. The byte functions do the file
 * work: lueTavut cuts the file's bytes at the record marker, and kirjoitaTavut joins them again
 * through korvaava. lue and kirjoita only convert between UTF-8 and QString around those two. An
 * unchanged record goes back as its original bytes through tavut, which is why reading keeps bytes
 * and not just text.
 */
#include "tietuetiedosto.h"

#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tietuetiedosto
{

QStringList tietueet(QStringView teksti)
{
    // Splitting an empty text would give one empty part, and so one empty record.
    if (teksti.isEmpty()) {
        return {};
    }
    QStringList tulos;
    for (QStringView osa : teksti.split(tietueErotin)) {
        tulos.append(osa.toString());
    }
    return tulos;
}

QStringList kentat(QStringView tietue)
{
    // There is no empty check here: an empty record gives one empty field.
    QStringList tulos;
    for (QStringView osa : tietue.split(kenttaErotin)) {
        tulos.append(osa.toString());
    }
    return tulos;
}

QString ilmanMerkkeja(QString teksti)
{
    // A marker could reappear where removing the other one joins its halves: repeat until none is left.
    while (teksti.contains(tietueErotin) || teksti.contains(kenttaErotin)) {
        // For "</tietue<kenttaErotin>erotin>" the first pass removes the inner marker, which forms
        // a record marker; the second pass removes that. Each pass shortens the text, so the loop
        // ends.
        teksti.remove(tietueErotin.toString());
        teksti.remove(kenttaErotin.toString());
    }
    return teksti;
}

QString tietue(const QStringList &kentat)
{
    QStringList puhtaat;
    puhtaat.reserve(kentat.size());
    for (const QString &kentta : kentat) {
        puhtaat.append(ilmanMerkkeja(kentta));
    }
    return puhtaat.join(kenttaErotin);
}

QString teksti(const QStringList &tietueet)
{
    return tietueet.join(tietueErotin);
}

std::optional<QList<QByteArray>> lueTavut(const QString &polku, platform::textfile::Stamp *leima)
{
    // A missing file leaves the caller's stamp untouched.
    if (!QFileInfo::exists(polku)) {
        return QList<QByteArray>();
    }
    std::optional<QByteArray> sisalto = platform::textfile::readBytes(polku, leima);
    if (!sisalto) {
        return std::nullopt;
    }
    QByteArrayView t(*sisalto);
    if (t.startsWith("\xEF\xBB\xBF")) {
        t = t.sliced(3);
    }
    while (t.endsWith('\n') || t.endsWith('\r')) {
        t.chop(1);
    }
    QList<QByteArray> tulos;
    // A file of only a byte-order mark and line ends is empty by now; the loop below would make
    // one empty record of it.
    if (t.isEmpty()) {
        return tulos;
    }
    static const QByteArray erotin = tietueErotin.toUtf8();
    // For "a</tietueerotin>" the marker is found at 1, "a" is added and the search goes on from
    // 16, the end, where the empty last record is added. Each part is copied, as the view's buffer
    // dies with this call.
    for (qsizetype alku = 0;;) {
        const qsizetype loppu = t.indexOf(erotin, alku);
        if (loppu < 0) {
            tulos.append(t.sliced(alku).toByteArray());
            return tulos;
        }
        tulos.append(t.sliced(alku, loppu - alku).toByteArray());
        alku = loppu + erotin.size();
    }
}

std::optional<QStringList> lue(const QString &polku)
{
    const std::optional<QList<QByteArray>> tavut = lueTavut(polku);
    if (!tavut) {
        return std::nullopt;
    }
    QStringList tulos;
    tulos.reserve(tavut->size());
    for (const QByteArray &tietue : *tavut) {
        tulos.append(QString::fromUtf8(tietue));
    }
    return tulos;
}

bool kirjoita(const QString &polku, const QStringList &tietueet)
{
    QList<QByteArray> tavut;
    tavut.reserve(tietueet.size());
    for (const QString &tietue : tietueet) {
        tavut.append(tietue.toUtf8());
    }
    return kirjoitaTavut(polku, tavut);
}

platform::textfile::Replacement korvaava(const QList<QByteArray> &tietueet)
{
    static const QByteArray erotin = tietueErotin.toUtf8();
    // Removal follows from the list, not from the bytes: a single empty record also joins to no
    // bytes.
    return {.bytes = tietueet.join(erotin), .remove = tietueet.isEmpty()};
}

bool kirjoitaTavut(const QString &polku, const QList<QByteArray> &tietueet, platform::textfile::Stamp *leima)
{
    return platform::textfile::replace(polku, korvaava(tietueet), leima) == platform::textfile::Outcome::Written;
}

QByteArray tavut(const QString &tietue, const Luettu &luettu)
{
    // A byte FF, for example, reads as U+FFFD, which would go back as EF BF BD; the kept bytes
    // avoid that. Empty kept bytes mean there is no source record to reuse.
    if (!luettu.tavut.isEmpty() && tietue == luettu.tietue) {
        return luettu.tavut;
    }
    return tietue.toUtf8();
}

} // namespace tietuetiedosto
