#include "lajittelu.h"

#include "paivatietue.h"
#include "store_p.h"

#include <QSet>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace store
{

namespace
{

// Letter case folded per UTF-16 unit, with a fast path for ASCII, which is nearly all of a store
// (date keys, times, flags).
char16_t folded(char16_t c)
{
    if (c < 0x80) {
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    }
    return QChar::toCaseFolded(c);
}

int compareIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] == pb[i]) {
            continue;
        }
        const char16_t fa = folded(pa[i]);
        const char16_t fb = folded(pb[i]);
        if (fa != fb) {
            return fa < fb ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Letter case ignored first, so that texts equal in that sense stand together; then the exact
// text, so that the order is total and exact repeats stand next to each other.
bool lessIgnoringCase(QStringView a, QStringView b)
{
    const int c = compareIgnoringCase(a, b);
    if (c != 0) {
        return c < 0;
    }
    return a < b;
}

template<typename List>
void sortIgnoringCase(List &list)
{
    std::sort(list.begin(), list.end(), [](QStringView a, QStringView b) {
        return lessIgnoringCase(a, b);
    });
}

// What tells one event entry from another: its text before the last "†" (empty for an entry
// without one). Entries alike in it, letter case ignored, are one event whatever their
// descriptions say.
QStringView tapahtumanTunnus(QStringView entry)
{
    const qsizetype last = entry.lastIndexOf(kenttaErotin);
    return last < 0 ? QStringView() : entry.first(last);
}

bool samaTapahtuma(QStringView a, QStringView b)
{
    return compareIgnoringCase(tapahtumanTunnus(a), tapahtumanTunnus(b)) == 0;
}

// An event's identity as compareIgnoringCase sees it, for a set.
QString tapahtumanAvain(QStringView tunnus)
{
    QString avain(tunnus.size(), Qt::Uninitialized);
    std::transform(tunnus.utf16(), tunnus.utf16() + tunnus.size(), reinterpret_cast<char16_t *>(avain.data()), folded);
    return avain;
}

// Sorted, the entries of one event stand within the run of entries that open with its identity
// and a "†", so they stand apart only where another event of that run comes between them:
// "09:00†A†x†y" between "09:00†A†x" and "09:00†A†z". Whether `entry`, after `previous` (of the
// identity `tunnus`), is of such a run.
bool avaaTunnuksella(QStringView previous, QStringView tunnus, QStringView entry)
{
    const qsizetype alku = tunnus.size() + 1;
    return !tunnus.isEmpty() && entry.size() >= alku && compareIgnoringCase(entry.first(alku), previous.first(alku)) == 0;
}

// Of each event the entry that sorts first stays; comparing neighbours nearly always finds them
// all. Entries of an empty identity (nothing before the last field) merge with an alike neighbour
// alone, as ever, so that "10:00" stays beside an empty entry.
template<typename List>
void yksiKustakinTapahtumasta(List &entries)
{
    entries.erase(std::unique(entries.begin(),
                      entries.end(),
                      [](QStringView a, QStringView b) {
                          return samaTapahtuma(a, b);
                      }),
        entries.end());
    bool erillaan = false;
    for (qsizetype i = 1; i < entries.size() && !erillaan; ++i) {
        erillaan = avaaTunnuksella(entries.at(i - 1), tapahtumanTunnus(entries.at(i - 1)), entries.at(i));
    }
    if (!erillaan) {
        return;
    }
    QSet<QString> nahdyt;
    nahdyt.reserve(entries.size());
    qsizetype jaljella = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QStringView tunnus = tapahtumanTunnus(entries.at(i));
        const qsizetype ennen = nahdyt.size();
        if (!tunnus.isEmpty()) {
            nahdyt.insert(tapahtumanAvain(tunnus));
        }
        if (tunnus.isEmpty() || nahdyt.size() != ennen) {
            if (jaljella != i) {
                entries[jaljella] = std::move(entries[i]);
            }
            ++jaljella;
        }
    }
    entries.resize(jaljella);
}

// Whether no two of the "‡"-joined entries are one event of a nonempty identity.
bool eriTapahtumia(QStringView entries)
{
    QSet<QString> nahdyt;
    for (const QStringView entry : entries.tokenize(merkintaErotin)) {
        const QStringView tunnus = tapahtumanTunnus(entry);
        if (tunnus.isEmpty()) {
            continue;
        }
        const qsizetype ennen = nahdyt.size();
        nahdyt.insert(tapahtumanAvain(tunnus));
        if (nahdyt.size() == ennen) {
            return false;
        }
    }
    return true;
}

// Whether a message ends in CRs before eight digits: closed by "¶", they would read as a line end
// before a record of its own ("\r20240301¶") once the record is written.
bool loppuuTietueenAlkuun(QStringView message)
{
    const qsizetype n = message.size();
    return n >= 9 && message[n - 9] == u'\r' && std::all_of(message.end() - 8, message.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
}

// The message with those CRs as the line breaks they are, encoded.
void koodaaLoppunsaRivinvaihdot(QString &message)
{
    const qsizetype loppu = message.size() - 8;
    qsizetype alku = loppu;
    while (alku > 0 && message[alku - 1] == u'\r') {
        --alku;
    }
    message.replace(alku, loppu - alku, QStringLiteral("\\n").repeated(loppu - alku));
}

// How a lone line of its date stands against a merged record: three parts (or two, wanting the
// closing "¶"), a message not opening with an encoded line break nor ending in CRs before eight
// digits, entries sorted and no two of
// them one event.
enum class Muoto { EiYhdistetty, Yhdistetty, VailleLoppua };

// The first "¶" or "‡" of a line from `i` on, or its end; eight units at a time where it can.
qsizetype seuraavaErotin(const char16_t *p, qsizetype i, qsizetype n)
{
#ifdef __SSE2__
    const __m128i osa = _mm_set1_epi16(short(osaErotin.unicode()));
    const __m128i merkinta = _mm_set1_epi16(short(merkintaErotin.unicode()));
    for (; n - i >= 8; i += 8) {
        const __m128i kahdeksan = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const unsigned osumat = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(kahdeksan, osa), _mm_cmpeq_epi16(kahdeksan, merkinta))));
        if (osumat != 0) {
            return i + __builtin_ctz(osumat) / 2;
        }
    }
#endif
    while (i < n && p[i] != osaErotin && p[i] != merkintaErotin) {
        ++i;
    }
    return i;
}

// The next "¶" of a line from `i` on, past any "‡", or its end.
qsizetype seuraavaOsa(const char16_t *p, qsizetype i, qsizetype n)
{
    while ((i = seuraavaErotin(p, i, n)) < n && p[i] != osaErotin) {
        ++i;
    }
    return i;
}

Muoto yhdistettyMuoto(QStringView line)
{
    // One pass over the line, from separator to separator: its two "¶"s, then each entry's end.
    const char16_t *const p = line.utf16();
    const qsizetype n = line.size();
    const auto seuraavaOsa = [p, n](qsizetype i) {
        return store::seuraavaOsa(p, i, n);
    };
    const qsizetype first = seuraavaOsa(0);
    if (first == n) {
        return Muoto::EiYhdistetty;
    }
    if (line.sliced(first + 1).startsWith(u"\\n")) {
        return Muoto::EiYhdistetty;
    }
    const qsizetype second = seuraavaOsa(first + 1);
    if (loppuuTietueenAlkuun(line.sliced(first + 1, second - first - 1))) {
        return Muoto::EiYhdistetty;
    }
    if (second == n) {
        return Muoto::VailleLoppua;
    }
    qsizetype from = second + 1;
    if (from == n) {
        return Muoto::Yhdistetty;
    }
    bool erillaan = false;
    QStringView previous;
    QStringView previousTunnus;
    for (bool firstEntry = true;; firstEntry = false) {
        const qsizetype end = seuraavaErotin(p, from, n);
        if (end < n && p[end] == osaErotin) {
            return Muoto::EiYhdistetty;
        }
        const QStringView entry = line.sliced(from, end - from);
        const QStringView tunnus = tapahtumanTunnus(entry);
        if (!firstEntry) {
            const int c = compareIgnoringCase(previous, entry);
            if (c > 0 || (c == 0 && !(previous < entry)) || compareIgnoringCase(previousTunnus, tunnus) == 0) {
                return Muoto::EiYhdistetty;
            }
            erillaan = erillaan || avaaTunnuksella(previous, previousTunnus, entry);
        }
        previous = entry;
        previousTunnus = tunnus;
        if (end == n) {
            return !erillaan || eriTapahtumia(line.sliced(second + 1)) ? Muoto::Yhdistetty : Muoto::EiYhdistetty;
        }
        from = end + 1;
    }
}

// The record that a lone line of its date already is, if it is one.
std::optional<QString> alreadyMerged(const QString &line)
{
    switch (yhdistettyMuoto(line)) {
    case Muoto::Yhdistetty:
        return line;
    case Muoto::VailleLoppua:
        return line + osaErotin;
    case Muoto::EiYhdistetty:
        break;
    }
    return std::nullopt;
}

// The record of one date's lines, each opening with its key and "¶" (as the sort groups them):
// none when no line has a "¶". The views it keeps point into the lines.
template<typename Lines>
std::optional<QString> yhdistetty(QStringView key, const Lines &lines)
{
    // A date's few messages and entries stand in place, without an allocation of their own.
    QVarLengthArray<QStringView, 8> messages;
    QVarLengthArray<QStringView, 16> entries;
    for (const QStringView line : lines) {
        // The parts between "¶"s: the key, the message and the entries; any further part goes.
        const char16_t *const p = line.utf16();
        const qsizetype n = line.size();
        const qsizetype first = seuraavaOsa(p, 0, n);
        if (first == n) {
            continue;
        }
        const qsizetype second = seuraavaOsa(p, first + 1, n);
        messages.append(line.sliced(first + 1, second - first - 1));
        if (second >= n - 1 || p[second + 1] == osaErotin) {
            continue;
        }
        for (qsizetype from = second + 1;;) {
            const qsizetype end = seuraavaErotin(p, from, n);
            QStringView e = line.sliced(from, end - from);
            // A CR that ended a line (a file with CR LF line ends) would stand before "‡" once
            // entries are joined, and the next merge would drop it: drop it now.
            while (e.endsWith(u'\r')) {
                e.chop(1);
            }
            entries.append(e);
            if (end == n || p[end] == osaErotin) {
                break;
            }
            from = end + 1;
        }
    }
    if (messages.isEmpty()) {
        return std::nullopt;
    }
    // An empty message (a line of events only) is no message: it must not push out a
    // one-character message of the same date.
    if (messages.size() > 1) {
        messages.removeIf([](QStringView message) {
            return message.isEmpty();
        });
        if (messages.isEmpty()) {
            messages.append(QStringView());
        }
    }
    sortIgnoringCase(messages);
    for (qsizetype i = messages.size() - 1; i >= 1; --i) {
        if (messages.at(i).size() < 2 || compareIgnoringCase(messages.at(i), messages.at(i - 1)) == 0) {
            messages.remove(i);
        }
    }
    sortIgnoringCase(entries);
    yksiKustakinTapahtumasta(entries);
    // The day message does not begin with an encoded line break or a message joint (so an
    // empty first message leaves no trace), however many there are.
    QString message;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (i > 0) {
            message += QStringLiteral("\\n ");
        }
        message += messages.at(i);
    }
    if (loppuuTietueenAlkuun(message)) {
        koodaaLoppunsaRivinvaihdot(message);
    }
    while (message.startsWith(QStringLiteral("\\n"))) {
        message.remove(0, message.startsWith(QStringLiteral("\\n ")) ? 3 : 2);
    }
    qsizetype size = key.size() + 2 + message.size() + std::max<qsizetype>(0, entries.size() - 1);
    for (const QStringView entry : std::as_const(entries)) {
        size += entry.size();
    }
    // Made in place, piece by piece.
    QString record(size, Qt::Uninitialized);
    QChar *out = record.data();
    const auto put = [&out](QStringView piece) {
        out = std::copy(piece.begin(), piece.end(), out);
    };
    put(key);
    *out++ = osaErotin;
    put(message);
    *out++ = osaErotin;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            *out++ = merkintaErotin;
        }
        put(entries.at(i));
    }
    return record;
}

struct Group {
    QString key;
    QStringList lines;

    void closeInto(QStringList &records)
    {
        std::optional<QString> record = lines.size() == 1 ? alreadyMerged(lines.first()) : std::nullopt;
        if (!record) {
            record = yhdistetty(key, lines);
        }
        if (record) {
            records.append(std::move(*record));
        }
        lines.clear();
    }
};

} // namespace

QString lajitteleReturnEroteltuJoukko(const QString &teksti)
{
    const QString text = detail::joinDetachedEntries(teksti);

    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    // An entry at the very start has no line to join: it belongs to no date.
    lines.removeIf([](const QString &line) {
        return line.startsWith(merkintaErotin);
    });
    return lajitteleRivit(std::move(lines));
}

QString lajitteleRivit(QStringList lines)
{
    // A store read back is nearly always in order already.
    if (!std::is_sorted(lines.cbegin(), lines.cend(), lessIgnoringCase)) {
        sortIgnoringCase(lines);
    }
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());

    // Walk from the last line to the first: a line joins the current date when its first 8
    // characters equal the date's key (the part before "¶" of the line that opened it).
    QStringList records;
    records.reserve(lines.size());
    // A line whose key is shorter than 8 characters (even empty) is a record of its own.
    Group group;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        // Each line goes over to its group, so that the lines of a store read go as its records
        // are made instead of standing beside them all.
        QString line = std::exchange(lines[i], QString());
        if (group.lines.isEmpty() || compareIgnoringCase(QStringView(line).left(8), group.key) != 0) {
            group.closeInto(records);
            group.key = line.left(line.indexOf(osaErotin));
        }
        group.lines.append(std::move(line));
    }
    group.closeInto(records);

    // The walk made the records last date first.
    std::reverse(records.begin(), records.end());
    if (!std::is_sorted(records.cbegin(), records.cend(), lessIgnoringCase)) {
        sortIgnoringCase(records);
    }
    // Lines with keys that are no dates each stand alone and may come out alike.
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records.join(u'\n');
}

QString lajiteltuTietue(QStringView rivi)
{
    const std::array lines {rivi};
    return yhdistetty(rivi.left(rivi.indexOf(osaErotin)), lines).value_or(QString());
}

bool onNormaaliTietue(QStringView rivi)
{
    return rivinAvain(rivi) && yhdistettyMuoto(rivi) == Muoto::Yhdistetty;
}

bool onNormaalimuodossa(QStringView teksti)
{
    if (teksti.contains(u'\r')) {
        return false;
    }
    QStringView edellinen;
    qsizetype alku = 0;
    while (alku < teksti.size()) {
        const qsizetype loppu = teksti.indexOf(u'\n', alku);
        const QStringView rivi = teksti.sliced(alku, (loppu < 0 ? teksti.size() : loppu) - alku);
        // Each date once, ascending: each record is a group of its own. Keys are digits, which
        // have no letter case.
        if (!onNormaaliTietue(rivi) || (!edellinen.isNull() && !(edellinen.first(8) < rivi.first(8)))) {
            return false;
        }
        edellinen = rivi;
        if (loppu < 0) {
            break;
        }
        alku = loppu + 1;
    }
    return true;
}

QString lisaaPaivatkaikkienTapahtumienalkuun(const QString &teksti)
{
    if (!teksti.contains(merkintaErotin)) {
        return teksti;
    }
    QStringList pieces = teksti.split(merkintaErotin);
    const QString prefixTail = QString(osaErotin) + osaErotin;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        const qsizetype lastBreak = piece.lastIndexOf(u'\n');
        const QString key = piece.mid(lastBreak + 1, 8);
        pieces[i + 1].prepend(key + prefixTail);
    }
    return pieces.join(u'\n');
}

} // namespace store
