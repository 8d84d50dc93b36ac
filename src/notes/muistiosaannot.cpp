/*
 * Holds the memo rules as plain functions over texts and lists, with no state between calls. Notes
 * go out through merkintaRivi and come back through luettuMerkinta, which both note collectors
 * use, so they skip the same unreadable lines. sovitettuJarjestys and termilista build new lists
 * and leave their arguments untouched.
 */
#include "muistiosaannot.h"

#include "platform/date.h"
#include "state/asciiheittomerkinmuunnos.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace muistiosaannot
{

namespace
{
struct Merkinta {
    QDate paiva;
    QString teksti;
};

// None for a text with no TAB, with nothing before it, or with no date there.
std::optional<Merkinta> luettuMerkinta(const QString &lisatietoja)
{
    const QString rivi = ASCIIheittomerkinMuunnos::palautaASCIIheittomerkki(lisatietoja);
    const qsizetype sarkain = rivi.indexOf(u'\t');
    if (sarkain <= 0) {
        return std::nullopt;
    }
    const std::optional<platform::Date> paiva = platform::parseDate(QStringView(rivi).left(sarkain).trimmed());
    if (!paiva) {
        return std::nullopt;
    }
    QString teksti = rivi.mid(sarkain + 1);
    // Only the first TAB separates; later ones and line breaks become spaces, so merkinnatRiveina
    // keeps one line per note.
    teksti.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return Merkinta {paiva->toQDate(), teksti};
}
} // namespace

QStringList jarjestysTekstista(QStringView teksti)
{
    // Without this, split would give a list of one empty ID.
    if (teksti.isEmpty()) {
        return {};
    }
    return teksti.toString().split(u'\t');
}

QString jarjestysTekstiksi(const QStringList &idt)
{
    return idt.join(u'\t');
}

// Order 3, 9, 1, 3 with table 1, 2, 3 gives 3, 1, 2: 9 is not in the table, the second 3 is a
// repeat, and 2 is appended.
std::optional<QStringList> sovitettuJarjestys(const QStringList &jarjestys, const QStringList &taulunIdt)
{
    const QSet<QString> taulussa(taulunIdt.begin(), taulunIdt.end());
    QStringList tulos;
    QSet<QString> listalla;
    for (const QString &id : jarjestys) {
        if (taulussa.contains(id) && !listalla.contains(id)) {
            tulos << id;
            listalla.insert(id);
        }
    }
    for (const QString &id : taulunIdt) {
        if (!listalla.contains(id)) {
            tulos << id;
            listalla.insert(id);
        }
    }
    if (tulos == jarjestys) {
        return std::nullopt;
    }
    return tulos;
}

QString naytettavaPaiva(QStringView muutospv, QStringView kirjauspv)
{
    // An unreadable change date falls through to the entry date just as an empty one does.
    for (const QStringView arvo : {muutospv, kirjauspv}) {
        if (const std::optional<platform::Date> paiva = platform::Date::fromSql(arvo.trimmed())) {
            return paiva->shortDate();
        }
    }
    return {};
}

QString merkintaRivi(const platform::Date &paiva, QStringView merkinta)
{
    QString teksti = merkinta.toString();
    // CR LF goes first, so that it becomes one space and not two.
    teksti.replace(u"\r\n"_s, u" "_s).replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar::LineSeparator, u' ');
    return paiva.shortDate() + u'\t' + teksti;
}

QMap<QDate, QString> merkinnatPaivittain(const QStringList &lisatietojat)
{
    QMap<QDate, QString> merkinnat;
    for (const QString &lisatietoja : lisatietojat) {
        const std::optional<Merkinta> merkinta = luettuMerkinta(lisatietoja);
        if (!merkinta) {
            continue;
        }
        // Creates an empty entry for a new date, so the first note gets no LF before it.
        QString &paivan = merkinnat[merkinta->paiva];
        if (!paivan.isEmpty()) {
            paivan += u'\n';
        }
        paivan += merkinta->teksti;
    }
    return merkinnat;
}

QString merkinnatRiveina(const QStringList &lisatietojat)
{
    QStringList rivit;
    for (const QString &lisatietoja : lisatietojat) {
        if (const std::optional<Merkinta> merkinta = luettuMerkinta(lisatietoja)) {
            rivit << platform::Date(merkinta->paiva).shortDate() + u'\t' + merkinta->teksti;
        }
    }
    return rivit.join(u'\n');
}

QStringList termilista(const QStringList &termit, QStringView lisattavat)
{
    QStringList lista = termit;
    const QList<QStringView> osat = lisattavat.split(u'\t', Qt::SkipEmptyParts);
    for (const QStringView osa : osat) {
        lista << osa.toString();
    }
    // Stable, so that of "Work" already listed and "work" added, "Work" comes first and is the one
    // std::unique keeps.
    std::ranges::stable_sort(lista, [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // The iterator form: clang's ranges cannot take the subrange that the ranges form returns.
    const auto toistot = std::unique(lista.begin(), lista.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) == 0;
    });
    lista.erase(toistot, lista.end());
    return lista;
}

} // namespace muistiosaannot
