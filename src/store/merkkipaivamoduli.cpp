/*
 * Keeps the recurring days as two parallel lists, decoded text for look-ups and raw bytes for
 * writing, with an index from day key to list positions. Reading fills all three and remembers the
 * file's records and stamp as the base for later merges. Each change must keep the lists in step
 * and the index current. A save goes through kirjoita, which first lets yhdistaTiedostoon take in
 * foreign changes and then writes the bytes.
 */
#include "merkkipaivamoduli.h"

#include "platform/folders.h"
#include "platform/textfile.h"
#include "store_p.h"
#include "yhdistys.h"

#include <QFile>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace store
{

namespace
{

constexpr QChar erotin = u'\r';
constexpr QChar sarkain = u'\t';
constexpr QByteArrayView tavujarjestysmerkki = "\xEF\xBB\xBF";

QString kaksinumeroinen(int luku)
{
    // Every day of a shown month asks for its key: two digits without QString::arg's parsing.
    if (luku >= 0 && luku <= 99) {
        const QChar numerot[2] = {QChar(u'0' + luku / 10), QChar(u'0' + luku % 10)};
        return QString(numerot, 2);
    }
    // Outside 0 to 99 the number is padded to at least two characters but never cut, so 123 gives
    // a three-digit part.
    return QStringLiteral("%1").arg(luku, 2, 10, QChar(u'0'));
}

QString avain(int kuukausi, int paiva)
{
    // March 9 gives "0309"; the fixed width makes text order the same as calendar order.
    return kaksinumeroinen(kuukausi) + kaksinumeroinen(paiva);
}

// The non-empty records of a file's bytes, a byte-order mark before the first dropped.
QList<QByteArray> tietueet(QByteArrayView tavut)
{
    // Left in place, the mark would become part of the first record's key, and that day would
    // never be found.
    if (tavut.startsWith(tavujarjestysmerkki)) {
        tavut = tavut.sliced(tavujarjestysmerkki.size());
    }
    QList<QByteArray> tulos;
    for (const QByteArrayView pala : platform::textfile::lines(tavut)) {
        if (!pala.isEmpty()) {
            tulos.append(pala.toByteArray());
        }
    }
    return tulos;
}

// The key of a record: its part before the first TAB, or the whole record without one.
QStringView tietueenAvain(QStringView tietue)
{
    const qsizetype tab = tietue.indexOf(sarkain);
    return tab < 0 ? tietue : tietue.first(tab);
}

} // namespace

Merkkipaivamoduli::Merkkipaivamoduli(QObject *parent)
    : QObject(parent)
{
}

Merkkipaivamoduli::~Merkkipaivamoduli() = default;

QString Merkkipaivamoduli::tiedostonNimi()
{
    return u"OrveliaKestoPaivat"_s;
}

namespace
{
// Written by a replace: a start puts back the old file a save cut off left beside it.
const platform::textfile::ReplacedStore tallennettava([] {
    return platform::folders::preferencesFile(Merkkipaivamoduli::tiedostonNimi());
});
} // namespace

bool Merkkipaivamoduli::mpLueMerkkiPaivaTiedosto()
{
    const QString polku = platform::folders::preferencesFile(tiedostonNimi());
    if (!QFile::exists(polku)) {
        // A missing file counts as read and empty: the base is cleared and the stamp set, so a
        // file that turns up later is noticed as a change and merged.
        m_lukuEpaonnistui = false;
        m_pohja.clear();
        m_leima = platform::textfile::Stamp();
        return true;
    }
    platform::textfile::Stamp leima;
    const std::optional<QByteArray> tavut = platform::textfile::readBytes(polku, &leima);
    if (!tavut) {
        qCWarning(lcStore) << "the recurring days could not be read from" << polku;
        // Blocks kirjoita and otaTiedostonMuutokset until a later read succeeds. List, base and
        // stamp stay untouched.
        m_lukuEpaonnistui = true;
        return false;
    }
    m_lukuEpaonnistui = false;
    // Cleared only after the bytes are in hand, since the filling below appends.
    mpTyhjennaMerkkiPaivaLista();
    mpSijoitaMerkkiPaivat(QByteArrayView(*tavut));
    // Base and list start equal, so a later difference between them is the list's own change.
    m_pohja = m_tavut;
    m_leima = leima;
    return true;
}

void Merkkipaivamoduli::mpSijoitaMerkkiPaivat(QStringView teksti)
{
    for (const QStringView pala : platform::textfile::lines(teksti)) {
        if (!pala.isEmpty()) {
            m_lista.append(pala.toString());
            m_tavut.append(pala.toUtf8());
        }
    }
    rakennaHakemisto();
}

void Merkkipaivamoduli::mpSijoitaMerkkiPaivat(QByteArrayView tavut)
{
    const QList<QByteArray> uudet = tietueet(tavut);
    for (const QByteArray &tietue : uudet) {
        m_lista.append(platform::textfile::decodedUtf8(tietue).text);
        // The original bytes are stored, not the text encoded again: invalid UTF-8 decodes to a
        // replacement character and could not be turned back.
        m_tavut.append(tietue);
    }
    rakennaHakemisto();
}

void Merkkipaivamoduli::mpTyhjennaMerkkiPaivaLista()
{
    m_lista.clear();
    m_tavut.clear();
    m_hakemisto.clear();
}

QString Merkkipaivamoduli::mpLisaaMerkkiPaiva(int kuukausi, int paiva, const QString &teksti)
{
    QString puhdas = teksti;
    for (QChar &c : puhdas) {
        // A line break would split the record at the next read, and a TAB would end its text
        // early: "a", TAB, "b" becomes "a b".
        if (c == erotin || c == u'\n' || c == sarkain) {
            c = u' ';
        }
    }
    // Taken before the append, so it is the new record's position. Being the highest so far, it
    // can go at the end of its key's positions without a rebuild.
    const qsizetype paikka = m_lista.size();
    m_lista.append(avain(kuukausi, paiva) + sarkain + puhdas);
    m_tavut.append(m_lista.last().toUtf8());
    m_hakemisto[tietueenAvain(m_lista.last()).toString()].append(paikka);
    return m_lista.last();
}

bool Merkkipaivamoduli::mpPoistaMerkkiPaiva(const QString &tietue)
{
    const qsizetype paikka = m_lista.indexOf(tietue);
    if (paikka < 0) {
        return false;
    }
    m_lista.removeAt(paikka);
    m_tavut.removeAt(paikka);
    // Removal moves every later record down by one, which makes the stored positions wrong.
    rakennaHakemisto();
    return true;
}

void Merkkipaivamoduli::mpSortMerkkiPaivaLista()
{
    // Positions are sorted instead of records, so that one order can be applied to both lists.
    // With texts C, A, B the order becomes 1, 2, 0. Stable sorting keeps records of equal text,
    // whose bytes may differ, in their earlier order.
    QList<qsizetype> jarjestys(m_lista.size());
    std::iota(jarjestys.begin(), jarjestys.end(), 0);
    std::stable_sort(jarjestys.begin(), jarjestys.end(), [this](qsizetype a, qsizetype b) {
        return m_lista.at(a) < m_lista.at(b);
    });
    QStringList lista;
    QList<QByteArray> tavut;
    lista.reserve(m_lista.size());
    tavut.reserve(m_tavut.size());
    for (const qsizetype i : std::as_const(jarjestys)) {
        // Each position occurs once in the order, so no record is moved from twice; the
        // comparisons, which read m_lista, are over by now.
        lista.append(std::move(m_lista[i]));
        tavut.append(std::move(m_tavut[i]));
    }
    m_lista = std::move(lista);
    m_tavut = std::move(tavut);
    rakennaHakemisto();
}

bool Merkkipaivamoduli::mpTallennaMerkkiPaivat()
{
    if (kirjoita()) {
        return true;
    }
    if (m_kutsujaKertoo == 0) {
        Q_EMIT tallennusEpaonnistui(platform::folders::preferencesFile(tiedostonNimi()));
    }
    return false;
}

bool Merkkipaivamoduli::tallennaLopuksi()
{
    // Does nothing when no failed save is pending, and never emits the failure signal, because it
    // calls kirjoita directly.
    return !m_kirjoittamatta || kirjoita();
}

bool Merkkipaivamoduli::kirjoita()
{
    const QString polku = platform::folders::preferencesFile(tiedostonNimi());
    if (m_lukuEpaonnistui) {
        qCWarning(lcStore) << "the recurring days were not read; not overwriting" << polku;
        // Marks the change as unsaved, so tallennaLopuksi tries again.
        m_kirjoittamatta = true;
        return false;
    }
    platform::textfile::Stamp leima;
    // What another program wrote, up to the moment the new file takes the old one's place, is
    // merged in first.
    const platform::textfile::Outcome tulos = platform::textfile::replaceMerging(
        polku,
        [this]() -> std::optional<platform::textfile::Replacement> {
            // Must run before the replacement is built: it may change m_tavut and m_leima, both
            // used below. Without a value the file could not be read, and no replacement is
            // offered.
            if (!yhdistaTiedostoon().has_value()) {
                return std::nullopt;
            }
            return platform::textfile::Replacement {.bytes = m_tavut.join(char(erotin.unicode())), .over = m_leima, .remove = m_lista.isEmpty()};
        },
        &leima);
    const bool onnistui = tulos == platform::textfile::Outcome::Written;
    m_kirjoittamatta = !onnistui;
    if (!onnistui) {
        qCWarning(lcStore) << "the recurring days could not be written to" << polku;
        return false;
    }
    // Base and stamp move on only after a successful write; otherwise the next merge would take
    // unsaved changes for ones already in the file.
    m_pohja = m_tavut;
    m_leima = leima;
    return true;
}

std::optional<bool> Merkkipaivamoduli::yhdistaTiedostoon()
{
    const QString polku = platform::folders::preferencesFile(tiedostonNimi());
    const platform::textfile::Stamp nyt = platform::textfile::stamp(polku);
    // Without a stamp the file was never read, so there is nothing to compare with; an equal stamp
    // means no one else has written. Either way false means only that no merge is pending, not
    // that the list is saved.
    if (!m_leima || nyt == *m_leima) {
        return false;
    }
    if (!nyt.exists()) {
        // Gone: nothing of another program to keep.
        m_leima = nyt;
        return false;
    }
    platform::textfile::Stamp leima;
    const std::optional<QByteArray> sisalto = platform::textfile::readBytes(polku, &leima);
    if (!sisalto) {
        qCWarning(lcStore) << "the recurring days were changed by another program and cannot be read; not overwriting" << polku;
        return std::nullopt;
    }
    const QList<QByteArray> tiedostossa = tietueet(*sisalto);
    QList<QByteArray> yhdistetyt = yhdistaTavut(m_pohja, m_tavut, tiedostossa);
    // From here the file's present records are the base, even if the following write fails: the
    // list's unsaved changes then still show as differences from it.
    m_pohja = tiedostossa;
    m_leima = leima;
    if (yhdistetyt == m_tavut) {
        // The merge left the list as it was, so no signal is needed, but the file may still lack
        // something: list A, B against file A gives true.
        return yhdistetyt != tiedostossa;
    }
    qCInfo(lcStore) << "took in the changes another program made to the recurring days";
    m_tavut = std::move(yhdistetyt);
    // The texts are rebuilt from the merged bytes so that both lists match again before the index
    // is made and muuttui() lets listeners read them.
    m_lista.clear();
    for (const QByteArray &tietue : std::as_const(m_tavut)) {
        m_lista.append(platform::textfile::decodedUtf8(tietue).text);
    }
    rakennaHakemisto();
    Q_EMIT muuttui();
    return m_tavut != tiedostossa;
}

bool Merkkipaivamoduli::otaTiedostonMuutokset()
{
    if (m_lukuEpaonnistui) {
        // Without a successful read there is no base to merge against, so the call leaves
        // everything alone and reports no new failure.
        return true;
    }
    const std::optional<bool> kirjoitettavaa = yhdistaTiedostoon();
    if (!kirjoitettavaa) {
        return false;
    }
    // The save runs yhdistaTiedostoon again, but the stamp was just updated, so it passes straight
    // through unless the file has changed once more.
    return !*kirjoitettavaa || mpTallennaMerkkiPaivat();
}

QString Merkkipaivamoduli::mpMerkkiPaivat() const
{
    return m_lista.join(erotin);
}

QString Merkkipaivamoduli::mpMerkkiPaivat(int kuukausi, int paiva, bool vainTekstit) const
{
    const auto osumat = m_hakemisto.constFind(avain(kuukausi, paiva));
    if (osumat == m_hakemisto.cend()) {
        return {};
    }
    QString tulos;
    for (const qsizetype i : *osumat) {
        const QString &tietue = m_lista.at(i);
        if (!vainTekstit) {
            tulos += tietue + erotin;
            continue;
        }
        const qsizetype tab = tietue.indexOf(sarkain);
        if (tab < 0) {
            continue;
        }
        // For "0309", TAB, "Spring", TAB, "x" the first TAB is at 4 and the second at 11, so 11 -
        // 4 - 1 = 6 characters are taken: "Spring". Without a second TAB the text runs to the
        // record's end.
        const qsizetype toinen = tietue.indexOf(sarkain, tab + 1);
        tulos += QStringView(tietue).sliced(tab + 1, (toinen < 0 ? tietue.size() : toinen) - tab - 1) + erotin;
    }
    // Each hit added a separator after itself; only the last one is dropped, so an empty text
    // between others keeps its place.
    tulos.chop(tulos.endsWith(erotin) ? 1 : 0);
    return tulos;
}

const QStringList &Merkkipaivamoduli::mpMerkkiPaivaLista() const
{
    return m_lista;
}

void Merkkipaivamoduli::rakennaHakemisto()
{
    m_hakemisto.clear();
    for (qsizetype i = 0; i < m_lista.size(); ++i) {
        // Walking upwards keeps each key's positions ascending, which gives look-ups list order.
        // The key is copied into a string of its own, as a view would depend on the record's
        // storage.
        m_hakemisto[tietueenAvain(m_lista.at(i)).toString()].append(i);
    }
}

} // namespace store

#include "moc_merkkipaivamoduli.cpp"
