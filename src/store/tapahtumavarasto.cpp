#include "tapahtumavarasto.h"

#include "lajittelu.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "store_p.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <future>
#include <map>

namespace store
{

namespace
{

constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

} // namespace

Tapahtumavarasto::Tapahtumavarasto(QObject *parent)
    : QObject(parent)
{
}

Tapahtumavarasto::~Tapahtumavarasto()
{
    // Nothing is lost on quitting, and no write reports to a store that is gone.
    platform::textfile::waitForBackgroundWrites();
}

QString Tapahtumavarasto::tiedostonNimi()
{
    return QStringLiteral("Orvelia7PrefP\u00e4ivitt\u00e4iset");
}

QString Tapahtumavarasto::vanhanTiedostonNimi()
{
    return QStringLiteral("OrveliaPrefP\u00e4ivitt\u00e4iset");
}

QString Tapahtumavarasto::luettavaTiedosto()
{
    const QString current = platform::folders::preferencesFile(tiedostonNimi());
    const QString legacy = platform::folders::preferencesFile(vanhanTiedostonNimi());
    return !QFile::exists(current) && QFile::exists(legacy) ? legacy : current;
}

const QString &Tapahtumavarasto::teksti() const
{
    return m_teksti;
}

bool Tapahtumavarasto::onTyhja() const
{
    return m_teksti.isEmpty();
}

qsizetype Tapahtumavarasto::tietueidenMaara() const
{
    return qsizetype(m_rivit.size());
}

QStringList Tapahtumavarasto::sivuunJatetyt() const
{
    QStringList lines;
    lines.reserve(m_sivuun.size());
    for (const QByteArray &line : m_sivuun) {
        lines.append(QString::fromUtf8(line));
    }
    return lines;
}

struct Tapahtumavarasto::Luku {
    // False when the file exists but could not be read.
    bool luettu = true;
    QString teksti;
    QList<QByteArray> sivuun;
    QHash<quint32, QByteArray> tavut;
    // The file as it stood when it was read, so that a read made ahead of time can be checked.
    QString polku;
    std::optional<std::pair<qint64, QDateTime>> tila;
    // The index of `teksti`, made on the reading thread.
    std::vector<Rivi> rivit;
    std::vector<quint32> avaimet;
};

namespace
{

std::optional<std::pair<qint64, QDateTime>> tiedostonTila(const QString &polku)
{
    const QFileInfo tieto(polku);
    if (!tieto.exists()) {
        return std::nullopt;
    }
    return std::pair {tieto.size(), tieto.lastModified()};
}

} // namespace

Tapahtumavarasto::Luku Tapahtumavarasto::lueTiedosto()
{
    // A change still being written is read as it will stand.
    platform::textfile::waitForBackgroundWrites(platform::folders::preferencesFile(tiedostonNimi()));
    Luku luku;
    luku.polku = luettavaTiedosto();
    luku.tila = tiedostonTila(luku.polku);
    if (!luku.tila) {
        return luku;
    }
    std::optional<QByteArray> bytes = platform::textfile::readBytes(luku.polku);
    if (!bytes) {
        qCWarning(lcStore) << "cannot read the daily event store; it will not be written this run:" << luku.polku;
        luku.luettu = false;
        return luku;
    }
    QByteArray content = std::move(*bytes);
    if (content.startsWith(byteOrderMark)) {
        content.remove(0, byteOrderMark.size());
    }
    // The program writes the file in normal form: then the text is the store as it stands,
    // with no copy of its lines made.
    platform::textfile::Utf8Text decoded = platform::textfile::decodedUtf8(content);
    if (decoded.valid && onNormaalimuodossa(decoded.text)) {
        if (decoded.text.endsWith(u'\n')) {
            decoded.text.chop(1);
        }
        luku.teksti = std::move(decoded.text);
        // The decoder reserves a character for every byte; a Finnish text needs far fewer.
        luku.teksti.squeeze();
    } else {
        decoded.text.clear();
        luku.teksti = lajitteleRivit(tietueRivit(content, luku.sivuun, luku.tavut));
    }
    hakemisto(luku.teksti, luku.rivit, luku.avaimet);
    return luku;
}

namespace
{

// Only the main thread starts and takes the read made ahead of time.
std::future<Tapahtumavarasto::Luku> &esiluku()
{
    static std::future<Tapahtumavarasto::Luku> luku;
    return luku;
}

} // namespace

void Tapahtumavarasto::aloitaEsiluku()
{
    if (!esiluku().valid()) {
        esiluku() = std::async(std::launch::async, &Tapahtumavarasto::lueTiedosto);
    }
}

bool Tapahtumavarasto::luePaivittaisetTiedot()
{
    std::optional<Luku> luku;
    if (esiluku().valid()) {
        luku = esiluku().get();
        // A file written, replaced or removed since is read again.
        if (luku->polku != luettavaTiedosto() || luku->tila != tiedostonTila(luku->polku)) {
            luku.reset();
        }
    }
    if (!luku) {
        luku = lueTiedosto();
    }
    m_lukuEpaonnistui = !luku->luettu;
    m_teksti = std::move(luku->teksti);
    m_sivuun = std::move(luku->sivuun);
    m_tavut = std::move(luku->tavut);
    m_rivit = std::move(luku->rivit);
    m_avaimet = std::move(luku->avaimet);
    m_muuttuneet.reset();
    ++m_muutoksia;
    return luku->luettu;
}

QStringList Tapahtumavarasto::tietueRivit(const QByteArray &raaka, QList<QByteArray> &sivuun, QHash<quint32, QByteArray> &tavut)
{
    // An entry written on a line of its own joins the line before it before lines are judged.
    // Nearly always none does, and the text is split once.
    QByteArray text = raaka;
    QList<QByteArrayView> lines = platform::textfile::lines(text);
    const QByteArray merkinta = QString(merkintaErotin).toUtf8();
    if (std::any_of(lines.cbegin() + 1, lines.cend(), [&merkinta](QByteArrayView rivi) {
            return rivi.startsWith(merkinta);
        })) {
        text = detail::joinDetachedEntries(raaka);
        lines = platform::textfile::lines(text);
    }

    struct Luettu {
        QString teksti;
        std::optional<quint32> avain;
        bool utf8 = true;
    };
    std::vector<Luettu> luetut;
    luetut.reserve(size_t(lines.size()));
    bool vaurioitunutTietue = false;
    // A file that is UTF-8 throughout (nearly always) is decoded in one go; each line then
    // reads as it would on its own, a byte-order mark at its start dropped.
    const platform::textfile::Utf8Text kokonaan = platform::textfile::decodedUtf8(text);
    const QList<QStringView> tekstirivit = kokonaan.valid ? platform::textfile::lines(QStringView(kokonaan.text)) : QList<QStringView>();
    const bool yhdessa = kokonaan.valid && tekstirivit.size() == lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Luettu l;
        if (yhdessa) {
            QStringView rivi = tekstirivit.at(i);
            if (rivi.startsWith(QChar(0xFEFF))) {
                rivi = rivi.sliced(1);
            }
            l.teksti = rivi.toString();
        } else {
            platform::textfile::Utf8Text decoded = platform::textfile::decodedUtf8(lines.at(i));
            l.teksti = std::move(decoded.text);
            l.utf8 = decoded.valid;
        }
        l.avain = rivinAvain(l.teksti);
        vaurioitunutTietue = vaurioitunutTietue || (l.avain && !l.utf8);
        luetut.push_back(std::move(l));
    }
    // A record with bytes that are not UTF-8 can be written back as it was only when nothing
    // merges into it.
    QHash<quint32, int> riveja;
    if (vaurioitunutTietue) {
        for (const Luettu &l : luetut) {
            if (l.avain) {
                ++riveja[*l.avain];
            }
        }
    }

    QStringList records;
    qsizetype setAside = 0;
    for (size_t i = 0; i < luetut.size(); ++i) {
        const Luettu &l = luetut[i];
        if (l.teksti.trimmed().isEmpty()) {
            continue;
        }
        if (l.avain && l.utf8) {
            records.append(l.teksti);
            continue;
        }
        QByteArrayView kept = lines.at(qsizetype(i));
        if (l.avain && riveja.value(*l.avain) == 1 && lajitteleReturnEroteltuJoukko(l.teksti) == l.teksti) {
            tavut.insert(*l.avain, kept.toByteArray());
            records.append(l.teksti);
            continue;
        }
        // Set-aside lines open the file when it is written, where the reader drops a byte-order
        // mark; they lose it here already, so the line reads back the same.
        while (kept.startsWith(byteOrderMark)) {
            kept = kept.sliced(byteOrderMark.size());
        }
        if (kept.trimmed().isEmpty()) {
            continue;
        }
        if (setAside++ == 0) {
            qCWarning(lcStore) << "set aside a line that is no day record:" << QString::fromUtf8(kept.first(std::min<qsizetype>(kept.size(), 40)));
        }
        sivuun.append(kept.toByteArray());
    }
    if (setAside > 1) {
        qCWarning(lcStore) << "set aside" << setAside << "lines that are no day records";
    }
    return records;
}

void Tapahtumavarasto::asetaYhdistettyna(const QByteArray &raaka)
{
    m_teksti = lajitteleRivit(tietueRivit(raaka, m_sivuun, m_tavut));
    rakennaHakemisto();
}

bool Tapahtumavarasto::muutos(const QStringList &uudetRivit, const std::vector<quint32> &poistettavat)
{
    // The store is in normal form, where each record is its own merge: a change touches only
    // the records of the dates it names, merged with their new lines.
    std::map<quint32, QStringList> groups;
    for (const QString &line : uudetRivit) {
        groups[*rivinAvain(line)].append(line);
    }
    for (const quint32 poistettava : poistettavat) {
        (void)groups[poistettava];
    }
    for (const auto &group : groups) {
        m_tavut.remove(group.first);
    }
    std::map<quint32, QString> merged;
    for (const auto &[key, lines] : groups) {
        QString text;
        if (std::find(poistettavat.cbegin(), poistettavat.cend(), key) == poistettavat.cend()) {
            text = tietue(key).toString();
        }
        for (const QString &line : lines) {
            if (!text.isEmpty()) {
                text += u'\n';
            }
            text += line;
        }
        merged[key] = lajitteleReturnEroteltuJoukko(text);
    }

    QString text;
    text.reserve(m_teksti.size() + uudetRivit.join(QString()).size() + 1);
    // The index is carried over with the text: the untouched records move by whole pieces.
    std::vector<Rivi> rivit;
    rivit.reserve(m_rivit.size() + merged.size());
    qsizetype copied = 0; // position in m_teksti up to which records are taken over
    size_t copiedRows = 0; // the same in m_rivit
    const auto appendRecord = [&text](QStringView record) {
        if (!text.isEmpty()) {
            text += u'\n';
        }
        text += record;
    };
    const auto appendUntouched = [&](qsizetype until, size_t untilRow) {
        if (untilRow == copiedRows) {
            return;
        }
        // The untouched records before this date, in one piece, without their last LF.
        QStringView span = QStringView(m_teksti).sliced(copied, until - copied);
        if (span.endsWith(u'\n')) {
            span.chop(1);
        }
        appendRecord(span);
        const qsizetype shift = text.size() - span.size() - copied;
        for (size_t i = copiedRows; i < untilRow; ++i) {
            rivit.push_back({m_rivit[i].avain, m_rivit[i].alku + shift, m_rivit[i].pituus});
        }
    };
    for (const auto &[key, record] : merged) {
        auto it = std::lower_bound(m_rivit.cbegin(), m_rivit.cend(), key, [](const Rivi &r, quint32 k) {
            return r.avain < k;
        });
        const qsizetype until = it == m_rivit.cend() ? m_teksti.size() : it->alku;
        const size_t untilRow = size_t(it - m_rivit.cbegin());
        appendUntouched(until, untilRow);
        if (!record.isEmpty()) {
            appendRecord(record);
            rivit.push_back({key, text.size() - record.size(), record.size()});
        }
        const bool replaced = it != m_rivit.cend() && it->avain == key;
        copied = replaced ? it->alku + it->pituus + 1 : until;
        copiedRows = replaced ? untilRow + 1 : untilRow;
    }
    appendUntouched(m_teksti.size(), m_rivit.size());
    const bool tyhjaEnnen = m_teksti.isEmpty();
    m_teksti = std::move(text);
    m_rivit = std::move(rivit);
    m_avaimet.resize(m_rivit.size());
    std::transform(m_rivit.cbegin(), m_rivit.cend(), m_avaimet.begin(), [](const Rivi &r) {
        return r.avain;
    });
    m_muuttuneet.reset();
    ++m_muutoksia;
    if (tyhjaEnnen == m_teksti.isEmpty()) {
        m_muuttuneet.emplace();
        for (const auto &tietue : merged) {
            m_muuttuneet->push_back(tietue.first);
        }
    }

    const bool written = talletaPaivittaisTapahtumat();
    Q_EMIT muuttui();
    return written;
}

void Tapahtumavarasto::hakemisto(const QString &teksti, std::vector<Rivi> &rivit, std::vector<quint32> &avaimet)
{
    rivit.clear();
    avaimet.clear();
    const qsizetype n = teksti.size();
    if (n == 0) {
        return;
    }
    // Sized once: the arrays of a large store would otherwise be copied as they grow.
    const auto riveja = size_t(teksti.count(u'\n')) + 1;
    rivit.reserve(riveja);
    avaimet.reserve(riveja);
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = teksti.indexOf(u'\n', start);
        if (end < 0) {
            end = n;
        }
        const QStringView line = QStringView(teksti).sliced(start, end - start);
        // The merge keeps the keys it was given, and only records with a key reach it.
        const quint32 key = rivinAvain(line).value_or(0);
        rivit.push_back({key, start, end - start});
        avaimet.push_back(key);
        start = end + 1;
    }
    Q_ASSERT(std::is_sorted(rivit.begin(), rivit.end(), [](const Rivi &a, const Rivi &b) {
        return a.avain < b.avain;
    }));
}

void Tapahtumavarasto::rakennaHakemisto()
{
    hakemisto(m_teksti, m_rivit, m_avaimet);
    m_muuttuneet.reset();
    ++m_muutoksia;
}

const std::optional<std::vector<quint32>> &Tapahtumavarasto::muuttuneetAvaimet() const
{
    return m_muuttuneet;
}

quint64 Tapahtumavarasto::muutoksia() const
{
    return m_muutoksia;
}

std::vector<Tapahtumavarasto::Rivi>::const_iterator Tapahtumavarasto::loyda(quint32 avain) const
{
    const auto it = std::lower_bound(m_avaimet.cbegin(), m_avaimet.cend(), avain);
    if (it == m_avaimet.cend() || *it != avain) {
        return m_rivit.cend();
    }
    return m_rivit.cbegin() + (it - m_avaimet.cbegin());
}

QStringView Tapahtumavarasto::tietue(quint32 avain) const
{
    const auto it = loyda(avain);
    if (it == m_rivit.cend()) {
        return {};
    }
    return QStringView(m_teksti).sliced(it->alku, it->pituus);
}

QStringView Tapahtumavarasto::tietue(const platform::Date &paiva) const
{
    const auto key = avainLukuna(paiva);
    return key ? tietue(*key) : QStringView();
}

QString Tapahtumavarasto::paivanTietue(const platform::Date &paiva) const
{
    return tietue(paiva).toString();
}

PaivaTietue Tapahtumavarasto::purettuTietue(const platform::Date &paiva) const
{
    const QString line = paivanTietue(paiva);
    if (line.isEmpty()) {
        return PaivaTietue {paivaAvain(paiva), {}, {}};
    }
    return PaivaTietue::purettu(line);
}

QList<QStringView> Tapahtumavarasto::tietueetValilta(quint32 alku, quint32 loppu) const
{
    QList<QStringView> result;
    auto it = std::lower_bound(m_rivit.cbegin(), m_rivit.cend(), alku, [](const Rivi &r, quint32 key) {
        return r.avain < key;
    });
    for (; it != m_rivit.cend() && it->avain <= loppu; ++it) {
        result.append(QStringView(m_teksti).sliced(it->alku, it->pituus));
    }
    return result;
}

qint64 Tapahtumavarasto::mikaTapahtumavarastonKohta(QStringView paivaTeksti) const
{
    const std::optional<platform::Date> date = detail::shortDate(paivaTeksti);
    if (!date) {
        return 0;
    }
    const auto key = avainLukuna(*date);
    if (!key) {
        return 0;
    }
    const auto it = loyda(*key);
    return it == m_rivit.cend() ? 0 : qint64(it - m_rivit.cbegin()) + 1;
}

QString Tapahtumavarasto::rivi(qint64 n) const
{
    if (n < 1 || n > qint64(m_rivit.size())) {
        return {};
    }
    const Rivi &r = m_rivit[size_t(n - 1)];
    return m_teksti.sliced(r.alku, r.pituus);
}

QString Tapahtumavarasto::palautaTapahtumaTekstina(QStringView paivaTeksti) const
{
    const QString line = rivi(mikaTapahtumavarastonKohta(paivaTeksti));
    return line.isEmpty() ? QString() : erikoismerkitNormaaleiksi(line);
}

bool Tapahtumavarasto::sijoitaTapahtumatekstiVarastoon(const QString &tietueet)
{
    return muutos(tietueRivit(tietueet.toUtf8(), m_sivuun, m_tavut));
}

bool Tapahtumavarasto::sijoitaTapahtumatekstiVarastoon(const PaivaTietue &tietue)
{
    return sijoitaTapahtumatekstiVarastoon(tietue.koodattu());
}

bool Tapahtumavarasto::paivitaTapahtumaRivi(const PaivaTietue &tietue)
{
    return paivitaTapahtumaRivi(tietue.avain, tietue);
}

namespace
{

std::vector<quint32> avaimina(std::optional<quint32> avain)
{
    return avain ? std::vector<quint32> {*avain} : std::vector<quint32> {};
}

} // namespace

bool Tapahtumavarasto::paivitaTapahtumaRivi(QStringView vanhaAvain, const PaivaTietue &tietue)
{
    // Under another date the record is merged into that date's own record, which stays.
    return muutos(tietueRivit(tietue.koodattu().toUtf8(), m_sivuun, m_tavut), avaimina(avainLukuna(vanhaAvain)));
}

bool Tapahtumavarasto::korvaaTietueet(const QList<PaivaTietue> &tietueet)
{
    if (tietueet.isEmpty()) {
        return !m_lukuEpaonnistui;
    }
    QByteArray rivit;
    std::vector<quint32> poistettavat;
    poistettavat.reserve(size_t(tietueet.size()));
    for (const PaivaTietue &tietue : tietueet) {
        if (const std::optional<quint32> avain = avainLukuna(tietue.avain)) {
            poistettavat.push_back(*avain);
        }
        if (!tietue.onTyhja()) {
            rivit += tietue.koodattu().toUtf8() + '\n';
        }
    }
    return muutos(tietueRivit(rivit, m_sivuun, m_tavut), poistettavat);
}

bool Tapahtumavarasto::poistaTapahtumamerkinta(QStringView avain)
{
    return muutos({}, avaimina(avainLukuna(avain)));
}

bool Tapahtumavarasto::poistaVanhemmat(quint32 avain)
{
    const auto it = std::lower_bound(m_rivit.cbegin(), m_rivit.cend(), avain, [](const Rivi &r, quint32 key) {
        return r.avain < key;
    });
    // What stays is merged already: only the older records go.
    m_teksti = it == m_rivit.cend() ? QString() : m_teksti.mid(it->alku);
    for (auto t = m_tavut.begin(); t != m_tavut.end();) {
        t = t.key() < avain ? m_tavut.erase(t) : std::next(t);
    }
    rakennaHakemisto();
    const bool written = talletaPaivittaisTapahtumat();
    Q_EMIT muuttui();
    return written;
}

bool Tapahtumavarasto::korvaaKaikki(const QString &tietueet)
{
    m_sivuun.clear();
    m_tavut.clear();
    asetaYhdistettyna(tietueet.toUtf8());
    const bool written = talletaPaivittaisTapahtumat();
    Q_EMIT muuttui();
    return written;
}

bool Tapahtumavarasto::talletaPaivittaisTapahtumat()
{
    const QString path = platform::folders::preferencesFile(tiedostonNimi());
    if (m_lukuEpaonnistui) {
        qCWarning(lcStore) << "the daily event store was not read; not overwriting its file";
        Q_EMIT tallennusEpaonnistui(path);
        return false;
    }
    // The bytes are made on the writing thread from shared copies, which cost nothing here.
    std::vector<Rivi> rivit;
    if (!m_tavut.isEmpty()) {
        rivit = m_rivit;
    }
    auto tavut = [sivuun = m_sivuun, teksti = m_teksti, alkuperaiset = m_tavut, rivit = std::move(rivit)] {
        // Lines set aside go first: after the records, a stray entry line ("‡…") would join the
        // last record when the file is read again.
        QByteArray content = sivuun.join('\n');
        if (teksti.isEmpty()) {
            return content;
        }
        if (!content.isEmpty()) {
            content += '\n';
        }
        if (alkuperaiset.isEmpty()) {
            content += teksti.toUtf8();
            return content;
        }
        for (size_t i = 0; i < rivit.size(); ++i) {
            const Rivi &r = rivit[i];
            if (i > 0) {
                content += '\n';
            }
            const auto bytes = alkuperaiset.constFind(r.avain);
            content += bytes != alkuperaiset.cend() ? *bytes : QStringView(teksti).sliced(r.alku, r.pituus).toUtf8();
        }
        return content;
    };
    const quint64 numero = ++m_viimeisinKirjoitus;
    platform::textfile::writeBytesInBackground(path, std::move(tavut), [this, path, numero](bool kirjoitettu) {
        // A later write, asked for since, writes the whole store again and tells its own failure.
        if (kirjoitettu || numero != m_viimeisinKirjoitus.load()) {
            return;
        }
        {
            const std::lock_guard lukko(m_epaonnistuneetLukko);
            if (m_epaonnistuneet.contains(path)) {
                return;
            }
            m_epaonnistuneet.append(path);
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                ilmoitaEpaonnistuneet();
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool Tapahtumavarasto::odotaTallennus()
{
    platform::textfile::waitForBackgroundWrites();
    return !ilmoitaEpaonnistuneet();
}

bool Tapahtumavarasto::ilmoitaEpaonnistuneet()
{
    QStringList polut;
    {
        const std::lock_guard lukko(m_epaonnistuneetLukko);
        polut.swap(m_epaonnistuneet);
    }
    for (const QString &polku : std::as_const(polut)) {
        Q_EMIT tallennusEpaonnistui(polku);
    }
    return !polut.isEmpty();
}

} // namespace store

#include "moc_tapahtumavarasto.cpp"
