/*
 * Reads and writes lists of records as one string held together by two text markers. Reading goes
 * from lue to tietueet, and the caller splits each record with kentat; writing goes from tietue,
 * which strips markers out of the fields, through kirjoita to teksti. teksti joins records as they
 * are, so they need to be built with tietue first.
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
    // Splitting an empty text would give one empty record instead of none.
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

std::optional<QStringList> lue(const QString &polku)
{
    // Tested before reading, so that a missing file gives an empty list and only a failed read
    // gives no value.
    if (!QFileInfo::exists(polku)) {
        return QStringList();
    }
    std::optional<QString> sisalto = platform::textfile::read(polku);
    if (!sisalto) {
        return std::nullopt;
    }
    QString &t = *sisalto;
    if (t.startsWith(QChar(0xFEFF))) {
        t.remove(0, 1);
    }
    // Line ends inside the last field's tail go too. A file of nothing but line ends becomes empty
    // and holds no record.
    while (t.endsWith(u'\n') || t.endsWith(u'\r')) {
        t.chop(1);
    }
    return tietueet(t);
}

bool kirjoita(const QString &polku, const QStringList &tietueet)
{
    if (tietueet.isEmpty()) {
        return !QFileInfo::exists(polku) || QFile::remove(polku);
    }
    return platform::textfile::write(polku, teksti(tietueet));
}

} // namespace tietuetiedosto
