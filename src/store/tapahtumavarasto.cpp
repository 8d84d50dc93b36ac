#include "tapahtumavarasto.h"

#include "lajittelu.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "store_p.h"
#include "yhdistys.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <future>
#include <limits>
#include <malloc.h>
#include <map>
#include <utility>

namespace store
{

namespace
{

constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

} // namespace

struct Tapahtumavarasto::Luku {
    // False when the file exists but could not be read.
    bool luettu = true;
    // False when only the records of some dates were read (lueValilta).
    bool kokonainen = true;
    // Read whole and sorted, the file not being in the program's form.
    bool lajiteltu = false;
    QString teksti;
    QList<QByteArray> sivuun;
    QHash<quint32, QByteArray> tavut;
    // The index of `teksti`, made on the reading thread.
    std::vector<Rivi> rivit;
    std::vector<quint32> avaimet;
    // Of the current file read; the empty stamp for none (the older file read, or no file).
    platform::textfile::Stamp leima;

    // Takes the line of the file decoded at the end of the text from `alku` on (after the LF that
    // joins it to the records before), as the program writes it: a record in normal form of a
    // date after those taken. False, taking nothing, when it is not one; the text keeps the line.
    bool lisaaNormaali(qsizetype alku);
    // The same for a record of a date after those taken that is not in normal form (its entries
    // in another writer's order): taken as the sort and merge leaves it, in the line's place.
    bool lisaaLajiteltuna(qsizetype alku);
    // Either of the two.
    bool lisaaTietue(qsizetype alku)
    {
        return lisaaNormaali(alku) || lisaaLajiteltuna(alku);
    }
};

struct Tapahtumavarasto::Osittain {
    quint32 alku = 0;
    quint32 loppu = 0;
    // The whole file, being read on a thread once asked for.
    std::future<Luku> loput;
};

struct Tapahtumavarasto::Ennakko {
    quint32 alku = 0;
    quint32 loppu = 0;
    qint64 kokonaanAlle = 0;
    struct Tulos {
        // The file read, and its stamp before it was read.
        QString polku;
        platform::textfile::Stamp leima;
        std::optional<Luku> luku;
    };
    std::future<Tulos> tulos;
};

struct Tapahtumavarasto::Tiedostossa {
    // The store as the file held it when the store last read it or had it written: the base of
    // the merge. Its index is made when a merge needs it.
    Luku pohja;
    // The write whose content the base is (0 for a read).
    quint64 pohjanNumero = 0;
    // The content of each write asked for, by its number, until it has ended.
    std::map<quint64, Luku> kirjoitettavat;

    // Shared with the writing thread.
    std::mutex lukko;
    // Of the file as the store last read or wrote it; none while the store has not read it (one
    // filled in memory writes its file as it stands).
    std::optional<platform::textfile::Stamp> leima;
    quint64 kirjoitetaan = 0; // the number of the write being made
    quint64 kirjoitettu = 0; // of the latest write made
    quint64 valmis = 0; // of the latest write ended, whatever it came to
    bool ohitettu = false; // that one found the file changed and left it as it was
};

Tapahtumavarasto::Tapahtumavarasto(QObject *parent)
    : QObject(parent)
    , m_tiedostossa(std::make_unique<Tiedostossa>())
{
}

Tapahtumavarasto::~Tapahtumavarasto()
{
    // Nothing is lost on quitting, and no write or read reports to a store that is gone.
    if (m_osittain && m_osittain->loput.valid()) {
        m_osittain->loput.wait();
    }
    platform::textfile::waitForBackgroundWrites();
}

QString Tapahtumavarasto::tiedostonNimi()
{
    return QStringLiteral("Orvelia7PrefP\u00e4ivitt\u00e4iset");
}

namespace
{
// Written by a replace: a start puts back the old file a save cut off left beside it.
const platform::textfile::ReplacedStore tallennettava([] {
    return platform::folders::preferencesFile(Tapahtumavarasto::tiedostonNimi());
});
} // namespace

QString Tapahtumavarasto::vanhanTiedostonNimi()
{
    return QStringLiteral("OrveliaPrefP\u00e4ivitt\u00e4iset");
}

QString Tapahtumavarasto::luettavaTiedosto()
{
    const QString current = platform::folders::preferencesFile(tiedostonNimi());
    const QString legacy = platform::folders::preferencesFile(vanhanTiedostonNimi());
    // Only a file is the older one: anything else another program put at its name holds no events,
    // and is left as it stands while the current file is written.
    return !QFile::exists(current) && platform::regularfile::kindOf(legacy) == platform::regularfile::Kind::File ? legacy : current;
}

const QString &Tapahtumavarasto::teksti() const
{
    varmistaKokonainen();
    return m_teksti;
}

bool Tapahtumavarasto::onTyhja() const
{
    // The first records were read from a file that opens with a record.
    return !m_osittain && m_teksti.isEmpty();
}

qsizetype Tapahtumavarasto::tietueidenMaara() const
{
    varmistaKokonainen();
    return qsizetype(m_rivit.size());
}

QStringList Tapahtumavarasto::sivuunJatetyt() const
{
    varmistaKokonainen();
    QStringList lines;
    lines.reserve(m_sivuun.size());
    for (const QByteArray &line : m_sivuun) {
        lines.append(QString::fromUtf8(line));
    }
    return lines;
}

namespace
{

// The date key a line's bytes open with, as rivinAvain reads it from the text: eight digits and "¶".
std::optional<quint32> tavujenAvain(QByteArrayView rivi)
{
    if (rivi.size() < 10 || rivi[8] != '\xC2' || rivi[9] != '\xB6') {
        return std::nullopt;
    }
    quint32 avain = 0;
    for (qsizetype i = 0; i < 8; ++i) {
        if (rivi[i] < '0' || rivi[i] > '9') {
            return std::nullopt;
        }
        avain = avain * 10 + quint32(rivi[i] - '0');
    }
    return avain;
}

// Whether a day record opens the text at `i`.
bool tietueAlkaa(QByteArrayView text, qsizetype i)
{
    return tavujenAvain(text.sliced(i)).has_value();
}

bool tietueAlkaa(QStringView text, qsizetype i)
{
    return rivinAvain(text.sliced(i)).has_value();
}

// The lines of a store's text. A line ends at LF, and at a CR that an LF, a day record or the end
// of the text follows (past further CRs): a file another program wrote with CR LF, CR or LF CR
// line ends reads as it was meant, since no field holds "¶". Any other CR is the text's own and
// stays where it stands, in a day message or an entry.
template<typename View>
QList<View> varastonRivit(View text)
{
    const qsizetype n = text.size();
    // Every CR of a run has the same answer: a run is looked past once, not once for each CR.
    qsizetype runEnd = -1;
    bool ends = false;
    return platform::textfile::lines(text, [&text, n, &runEnd, &ends](qsizetype cr) {
        if (cr >= runEnd) {
            qsizetype i = cr;
            while (i < n && text[i] == u'\r') {
                ++i;
            }
            runEnd = i;
            ends = i == n || text[i] == u'\n' || tietueAlkaa(text, i);
        }
        return ends;
    });
}

// A file's bytes as the store reads them: a byte-order mark and the CRs that open the text go,
// and the older file's line ends of any system become LF (in KorjaaEndofline's order).
QByteArrayView ilmanAlunMerkkeja(QByteArrayView tavut)
{
    if (tavut.startsWith(byteOrderMark)) {
        tavut = tavut.sliced(byteOrderMark.size());
    }
    while (tavut.startsWith('\r')) {
        tavut = tavut.sliced(1);
    }
    return tavut;
}

// The text without the byte-order marks that open its lines, which are none of a line's text:
// lines set aside are written first in the file, where the reader drops them, and an entry on a
// line of its own after one still joins the line before it. Only an LF ends a line before one: a
// CR ends a line only before an LF, a record or the end.
QByteArray ilmanRivienMerkkeja(const QByteArray &tavut)
{
    if (!tavut.contains(byteOrderMark)) {
        return tavut;
    }
    QByteArray ilman;
    ilman.reserve(tavut.size());
    for (qsizetype i = 0; i < tavut.size();) {
        if (QByteArrayView(tavut).sliced(i).startsWith(byteOrderMark)) {
            i += byteOrderMark.size();
            continue;
        }
        const qsizetype lf = tavut.indexOf('\n', i);
        const qsizetype loppu = lf < 0 ? tavut.size() : lf + 1;
        ilman += QByteArrayView(tavut).sliced(i, loppu - i);
        i = loppu;
    }
    return ilman;
}

QByteArray vanhanRivinvaihdot(QByteArray tavut)
{
    return tavut.replace("\n\r", "\n").replace("\r\n", "\n").replace('\r', '\n');
}

// The bytes at the end of a piece that open a UTF-8 sequence whose rest the next piece brings:
// none, or one to three.
qsizetype keskenOlevaMerkki(QByteArrayView tavut)
{
    const qsizetype n = tavut.size();
    for (qsizetype k = 1; k <= std::min<qsizetype>(3, n); ++k) {
        const auto b = uchar(tavut[n - k]);
        if ((b & 0xC0) == 0x80) {
            continue;
        }
        const qsizetype pituus = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return pituus > k ? k : 0;
    }
    return 0;
}

// Lines of a file read in pieces from an offset on: each next() is the line up to its LF, as
// bytes; tekstiin() decodes it onto the end of a text instead, a piece at a time, and ohita()
// goes past it, so that neither gathers the bytes of a line longer than a piece: a line of
// 60 M characters would otherwise hold its bytes and its text at once, each in memory of its
// own, and read more slowly for every byte the longer it is.
class Rivilukija
{
public:
    Rivilukija(platform::textfile::FileReader &tiedosto, qint64 kohta, qint64 pala)
        : m_tiedosto(tiedosto)
        , m_kohta(kohta)
        , m_pala(pala)
    {
    }

    // The next line, valid until the next call; none at the end of the file or on an error.
    // Linear in the line's length: each piece of a long line is searched for its end once.
    std::optional<QByteArrayView> next()
    {
        while (true) {
            const char *alku = m_puskuri.constData() + m_luettu;
            const char *haku = m_puskuri.constData() + std::max(m_luettu, m_haettu);
            const auto *lf = static_cast<const char *>(std::memchr(haku, '\n', size_t(m_puskuri.constData() + m_puskuri.size() - haku)));
            if (lf) {
                const QByteArrayView rivi(alku, lf - alku);
                m_luettu += rivi.size() + 1;
                return rivi;
            }
            m_haettu = m_puskuri.size();
            if (m_loppu) {
                if (m_luettu == m_puskuri.size()) {
                    return std::nullopt;
                }
                const QByteArrayView rivi(alku, m_puskuri.size() - m_luettu);
                m_luettu = m_puskuri.size();
                return rivi;
            }
            // The line's start moves to the front, and the next piece comes after it.
            if (!lueLisaa(m_luettu)) {
                return std::nullopt;
            }
        }
    }

    // The first ten bytes of the next line, or all of a shorter one, without going past them;
    // none at the end of the file or on an error. Valid until the next call.
    std::optional<QByteArrayView> alkuTavut()
    {
        while (true) {
            const QByteArrayView jaljella = QByteArrayView(m_puskuri).sliced(m_luettu);
            const qsizetype lf = jaljella.first(std::min<qsizetype>(jaljella.size(), 10)).indexOf('\n');
            if (lf >= 0 || jaljella.size() >= 10 || (m_loppu && !jaljella.isEmpty())) {
                return jaljella.first(lf >= 0 ? lf : std::min<qsizetype>(jaljella.size(), 10));
            }
            if (m_loppu || !lueLisaa(m_luettu)) {
                return std::nullopt;
            }
        }
    }

    // Decodes the next line from UTF-8 onto the end of `teksti`, a piece at a time: true; false,
    // with the text as it was, when its bytes are not UTF-8 throughout; none at the end of the
    // file or on an error.
    std::optional<bool> tekstiin(QString &teksti)
    {
        const qsizetype ennen = teksti.size();
        bool utf8 = true;
        const bool rivi = kayRivi([&](QByteArrayView pala, bool loppuu) {
            // A character the next piece ends waits for it.
            const QByteArrayView osa = loppuu ? pala : pala.chopped(keskenOlevaMerkki(pala));
            if (utf8 && !platform::textfile::appendUtf8(teksti, osa)) {
                utf8 = false;
                teksti.truncate(ennen);
            }
            return osa.size();
        });
        if (!rivi) {
            teksti.truncate(ennen);
            return std::nullopt;
        }
        return utf8;
    }

    // Goes past the next line: whether it holds a CR; none at the end of the file or on an error.
    std::optional<bool> ohita()
    {
        bool cr = false;
        if (!kayRivi([&cr](QByteArrayView pala, bool) {
                cr = cr || pala.contains('\r');
                return pala.size();
            })) {
            return std::nullopt;
        }
        return cr;
    }

    // The offset of the line next() gives next.
    [[nodiscard]] qint64 kohta() const
    {
        return m_kohta - (m_puskuri.size() - m_luettu);
    }
    [[nodiscard]] bool virhe() const
    {
        return m_virhe;
    }

private:
    // Walks the next line a piece at a time, handing `osa` each piece of it and whether the line
    // ends with it; `osa` gives how many of the piece's bytes it took, and the rest comes again at
    // the front of the next piece. False at the end of the file or on an error.
    template<typename Osa>
    bool kayRivi(Osa osa)
    {
        bool alkanut = false;
        while (true) {
            const QByteArrayView jaljella = QByteArrayView(m_puskuri).sliced(m_luettu);
            const qsizetype lf = jaljella.indexOf('\n');
            if (m_loppu && lf < 0 && jaljella.isEmpty() && !alkanut) {
                return false;
            }
            alkanut = alkanut || !jaljella.isEmpty();
            // At the end of the file the rest is the line's.
            const bool loppuu = lf >= 0 || m_loppu;
            m_luettu += osa(lf >= 0 ? jaljella.first(lf) : jaljella, loppuu) + (lf >= 0 ? 1 : 0);
            if (loppuu) {
                return true;
            }
            kasvataPalaa();
            if (!lueLisaa(m_luettu)) {
                return false;
            }
        }
    }

    // A line that runs on past its piece is read on in pieces twice as large, up to a mebibyte.
    void kasvataPalaa()
    {
        m_pala = std::max(m_pala, std::min<qint64>(2 * m_pala, 1024 * 1024));
    }

    // The buffer's first `pois` bytes go, and the next piece comes after the rest.
    bool lueLisaa(qsizetype pois)
    {
        m_puskuri.remove(0, pois);
        m_haettu = std::max<qsizetype>(0, m_haettu - pois);
        m_luettu -= std::min(m_luettu, pois);
        const qsizetype ennen = m_puskuri.size();
        if (!m_tiedosto.read(m_kohta, m_pala, m_puskuri)) {
            m_virhe = true;
            return false;
        }
        m_kohta += m_puskuri.size() - ennen;
        m_loppu = m_puskuri.size() - ennen < m_pala;
        return true;
    }

    platform::textfile::FileReader &m_tiedosto;
    qint64 m_kohta;
    qint64 m_pala;
    QByteArray m_puskuri;
    qsizetype m_luettu = 0;
    // The buffer up to here holds no LF after m_luettu.
    qsizetype m_haettu = 0;
    bool m_loppu = false;
    bool m_virhe = false;
};

// A line of the dates kept by tietueRivitValilta: its key, and where its bytes stand.
struct ValittuRivi {
    quint32 avain;
    qsizetype alku;
    qsizetype pituus;
};

// The lines of the dates from `alku` to `loppu` of a file of day records alone, one a line ended
// by LF (the last one maybe not), as another writer that keeps the program's lines but not their
// order leaves it: the file is read in pieces into one buffer of the size of a few, each line is
// judged by its first ten bytes, and only the lines of the dates are kept in `valitut`, each
// followed by LF. False, at the first line that says the file is of another form (a CR, a line
// that is no record, a blank line, a line longer than a piece), and for an empty file; none on a
// read error.
std::optional<bool> tietueRivitValilta(
    platform::textfile::FileReader &tiedosto, quint32 alku, quint32 loppu, QByteArray &valitut, std::vector<ValittuRivi> &rivit)
{
    constexpr qint64 pala = 64 * 1024;
    // A key's eight digits read as one big-endian number order as the dates do.
    const auto numeroina = [](quint32 avain) {
        avain = std::min<quint32>(avain, 99'999'999);
        quint64 numerot = 0;
        for (int siirto = 0; siirto < 64; siirto += 8, avain /= 10) {
            numerot |= quint64('0' + avain % 10) << siirto;
        }
        return numerot;
    };
    const quint64 ala = numeroina(alku);
    const quint64 yla = numeroina(loppu);
    constexpr quint64 kaikissa = 0x0101010101010101;
    QByteArray puskuri;
    puskuri.reserve(pala);
    qint64 kohta = 0;
    while (true) {
        const qsizetype kesken = puskuri.size();
        if (!tiedosto.read(kohta, pala, puskuri)) {
            return std::nullopt;
        }
        const qsizetype luettu = puskuri.size() - kesken;
        kohta += luettu;
        const bool lopussa = luettu < pala;
        const char *p = puskuri.constData();
        const char *const loppuun = p + puskuri.size();
        if (std::memchr(p + kesken, '\r', size_t(luettu))) {
            return false;
        }
        while (p < loppuun) {
            const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(loppuun - p)));
            if (!lf && !lopussa) {
                break;
            }
            const char *const rivinLoppu = lf ? lf : loppuun;
            if (rivinLoppu - p < 10 || p[8] != '\xC2' || p[9] != '\xB6') {
                return false;
            }
            const quint64 numerot = qFromBigEndian<quint64>(p);
            // Eight digits: no byte below '0', above '9' or with its high bit set.
            if (((numerot - '0' * kaikissa) | (numerot + (0x7F - '9') * kaikissa) | numerot) & (0x80 * kaikissa)) {
                return false;
            }
            if (numerot >= ala && numerot <= yla) {
                quint32 avain = 0;
                for (int i = 0; i < 8; ++i) {
                    avain = avain * 10 + quint32(p[i] - '0');
                }
                rivit.push_back({avain, valitut.size(), rivinLoppu - p});
                valitut.append(p, rivinLoppu - p);
                valitut.append('\n');
            }
            p = rivinLoppu + 1;
        }
        if (lopussa) {
            return kohta > 0;
        }
        // The line the piece cut off moves to the front, and the next piece comes after it.
        const qsizetype jaljella = loppuun - p;
        if (jaljella >= pala) {
            return false;
        }
        std::memmove(puskuri.data(), p, size_t(jaljella));
        puskuri.resize(jaljella);
    }
}

} // namespace

bool Tapahtumavarasto::Luku::lisaaNormaali(qsizetype alku)
{
    const QStringView rivi = QStringView(teksti).sliced(alku);
    const std::optional<quint32> avain = rivinAvain(rivi);
    if (!avain || (!avaimet.empty() && *avain <= avaimet.back()) || rivi.contains(u'\r') || !onNormaaliTietue(rivi)) {
        return false;
    }
    rivit.push_back({*avain, alku, rivi.size()});
    avaimet.push_back(*avain);
    return true;
}

bool Tapahtumavarasto::Luku::lisaaLajiteltuna(qsizetype alku)
{
    const QStringView rivi = QStringView(teksti).sliced(alku);
    const std::optional<quint32> avain = rivinAvain(rivi);
    if (!avain || (!avaimet.empty() && *avain <= avaimet.back()) || rivi.contains(u'\r')) {
        return false;
    }
    const QString tietue = lajiteltuTietue(rivi);
    if (rivinAvain(tietue) != avain) {
        return false;
    }
    teksti.truncate(alku);
    rivit.push_back({*avain, teksti.size(), tietue.size()});
    avaimet.push_back(*avain);
    teksti.append(tietue);
    return true;
}

void Tapahtumavarasto::lueKokoTeksti(Luku &luku, QByteArray content, bool vanha)
{
    content = ilmanAlunMerkkeja(content).toByteArray();
    if (vanha) {
        content = vanhanRivinvaihdot(std::move(content));
    }
    luku.teksti = lajitteleRivit(tietueRivit(content, luku.sivuun, luku.tavut));
    hakemisto(luku.teksti, luku.rivit, luku.avaimet);
}

Tapahtumavarasto::Luku Tapahtumavarasto::lueTiedosto()
{
    // A change still being written is read as it will stand.
    platform::textfile::waitForBackgroundWrites(platform::folders::preferencesFile(tiedostonNimi()));
    Luku luku;
    const QString polku = luettavaTiedosto();
    if (!QFileInfo::exists(polku)) {
        return luku;
    }
    // The older file is never written: the current one is missing while it is read.
    const bool nykyinen = polku == platform::folders::preferencesFile(tiedostonNimi());
    platform::textfile::FileReader tiedosto(polku);
    // The file the program writes is read in one pass of pieces, each line decoded straight into
    // the store's text and indexed as it comes; any other file is read whole, as any text.
    bool normaali = tiedosto.isOpen();
    if (normaali) {
        luku.teksti.reserve(qsizetype(tiedosto.size()));
        Rivilukija rivit(tiedosto, 0, 1024 * 1024);
        for (bool ensimmainen = true;; ensimmainen = false) {
            const qsizetype ennen = luku.teksti.size();
            if (!luku.rivit.empty()) {
                luku.teksti.append(u'\n');
            }
            const qsizetype alku = luku.teksti.size();
            const std::optional<bool> utf8 = rivit.tekstiin(luku.teksti);
            if (!utf8) {
                luku.teksti.truncate(ennen);
                break;
            }
            if (ensimmainen && luku.teksti.size() > alku && luku.teksti.at(alku) == QChar(0xFEFF)) {
                luku.teksti.remove(alku, 1);
            }
            if (!*utf8 || !luku.lisaaNormaali(alku)) {
                normaali = false;
                break;
            }
        }
        normaali = normaali && !rivit.virhe();
    }
    if (!normaali) {
        luku = Luku();
        std::optional<QByteArray> bytes = platform::textfile::readBytes(polku, &luku.leima);
        if (!bytes) {
            qCWarning(lcStore) << "cannot read the daily event store; it will not be written this run:" << polku;
            luku.luettu = false;
            return luku;
        }
        lueKokoTeksti(luku, std::move(*bytes), !nykyinen);
        luku.lajiteltu = true;
    } else {
        luku.leima = tiedosto.stamp();
    }
    if (!nykyinen) {
        luku.leima = {};
    }
    return luku;
}

std::optional<Tapahtumavarasto::Luku> Tapahtumavarasto::lueValilta(quint32 alku, quint32 loppu, qint64 kokonaanAlle)
{
    platform::textfile::waitForBackgroundWrites(platform::folders::preferencesFile(tiedostonNimi()));
    const QString polku = luettavaTiedosto();
    platform::textfile::FileReader tiedosto(polku);
    if (!tiedosto.isOpen() || tiedosto.size() < kokonaanAlle) {
        return std::nullopt;
    }
    if (std::optional<Luku> luku = lueValiltaPuolittaen(tiedosto, alku, loppu)) {
        return luku;
    }
    return lueValiltaKaikista(tiedosto, alku, loppu, polku != platform::folders::preferencesFile(tiedostonNimi()));
}

std::optional<Tapahtumavarasto::Luku> Tapahtumavarasto::lueValiltaPuolittaen(platform::textfile::FileReader &tiedosto, quint32 alku, quint32 loppu)
{
    constexpr qint64 pala = 16 * 1024;
    // The key of the line that starts at `kohta`; also whether it was one.
    const auto avainKohdassa = [&tiedosto](qint64 kohta) -> std::optional<quint32> {
        QByteArray alku;
        if (!tiedosto.read(kohta, 10, alku)) {
            return std::nullopt;
        }
        return tavujenAvain(alku);
    };
    // The start of the first line after `kohta`, or the file's end.
    const auto seuraavaRivi = [&tiedosto](qint64 kohta) -> std::optional<qint64> {
        Rivilukija rivit(tiedosto, kohta, 4096);
        if (!rivit.ohita()) {
            return rivit.virhe() ? std::nullopt : std::optional<qint64>(tiedosto.size());
        }
        return rivit.kohta();
    };
    // Lines set aside and a byte-order mark go first in a file: a record there says that the
    // file holds neither. A line set aside may open with a date, but only one whose bytes are not
    // UTF-8 throughout.
    std::optional<quint32> ensimmainen;
    {
        Rivilukija rivit(tiedosto, 0, pala);
        const std::optional<QByteArrayView> rivi = rivit.next();
        ensimmainen = rivi ? tavujenAvain(*rivi) : std::nullopt;
        if (!ensimmainen || !platform::textfile::decodedUtf8(*rivi).valid) {
            return std::nullopt;
        }
    }
    // Bisected down to a piece: `ala` starts a line before the dates (or the file), `yla` one
    // of them or after them (or the file's end).
    qint64 ala = 0;
    qint64 yla = *ensimmainen >= alku ? 0 : tiedosto.size();
    while (yla - ala > 4 * pala) {
        const std::optional<qint64> kohta = seuraavaRivi(ala + (yla - ala) / 2);
        if (!kohta) {
            return std::nullopt;
        }
        if (*kohta >= yla) {
            break;
        }
        const std::optional<quint32> avain = avainKohdassa(*kohta);
        if (!avain) {
            return std::nullopt;
        }
        (*avain < alku ? ala : yla) = *kohta;
    }
    Luku luku;
    luku.kokonainen = false;
    Rivilukija rivit(tiedosto, ala, pala);
    std::optional<quint32> edellinen;
    // Every line met on the way is a record of the program's form as far as its key and line
    // end tell. Disorder further away shows only in the whole file, which the rest brings. Only
    // the lines of the dates are decoded, each straight into the text.
    while (const std::optional<QByteArrayView> tavut = rivit.alkuTavut()) {
        const std::optional<quint32> avain = tavujenAvain(*tavut);
        if (!avain || (edellinen && *avain <= *edellinen)) {
            return std::nullopt;
        }
        edellinen = avain;
        if (*avain < alku || *avain > loppu) {
            if (rivit.ohita().value_or(true)) {
                return std::nullopt;
            }
            if (*avain > loppu) {
                break;
            }
            continue;
        }
        if (!luku.rivit.empty()) {
            luku.teksti.append(u'\n');
        }
        const qsizetype kohta = luku.teksti.size();
        if (!rivit.tekstiin(luku.teksti).value_or(false) || !luku.lisaaTietue(kohta)) {
            return std::nullopt;
        }
    }
    if (rivit.virhe()) {
        return std::nullopt;
    }
    luku.teksti.squeeze();
    return luku;
}

std::optional<Tapahtumavarasto::Luku> Tapahtumavarasto::lueValiltaKaikista(platform::textfile::FileReader &tiedosto, quint32 alku, quint32 loppu, bool vanha)
{
    // The lines of the dates, and with each the entry lines written after it, which the whole
    // read joins to it: what the whole file gives of those dates, without the rest's sorting.
    QByteArray valitut;
    std::vector<ValittuRivi> valitutRivit;
    const std::optional<bool> pelkatTietueet = tietueRivitValilta(tiedosto, alku, loppu, valitut, valitutRivit);
    if (!pelkatTietueet) {
        return std::nullopt;
    }
    Luku luku;
    luku.kokonainen = false;
    if (*pelkatTietueet) {
        // Each date on one line, nearly always: each record is then sorted on its own, as the
        // whole sort leaves it, in the order of their dates.
        std::sort(valitutRivit.begin(), valitutRivit.end(), [](const ValittuRivi &a, const ValittuRivi &b) {
            return a.avain < b.avain;
        });
        const auto samaPaiva = [](const ValittuRivi &a, const ValittuRivi &b) {
            return a.avain == b.avain;
        };
        const auto tietueittain = [&luku, &valitut, &valitutRivit] {
            luku.teksti.reserve(valitut.size());
            for (const ValittuRivi &rivi : valitutRivit) {
                if (!luku.rivit.empty()) {
                    luku.teksti.append(u'\n');
                }
                const qsizetype kohta = luku.teksti.size();
                if (!platform::textfile::appendUtf8(luku.teksti, QByteArrayView(valitut).sliced(rivi.alku, rivi.pituus)) || !luku.lisaaTietue(kohta)) {
                    return false;
                }
            }
            luku.teksti.squeeze();
            return true;
        };
        if (std::adjacent_find(valitutRivit.cbegin(), valitutRivit.cend(), samaPaiva) == valitutRivit.cend() && tietueittain()) {
            return luku;
        }
        // Bytes that are not UTF-8, or a date twice: the sort of those lines says.
        luku.teksti.clear();
        luku.rivit.clear();
        luku.avaimet.clear();
    } else {
        QByteArray sisalto;
        if (!tiedosto.read(0, tiedosto.size(), sisalto)) {
            return std::nullopt;
        }
        if (vanha) {
            sisalto = vanhanRivinvaihdot(std::move(sisalto));
        }
        const QByteArray merkinta = QString(merkintaErotin).toUtf8();
        valitut.clear();
        bool mukana = false;
        bool tietueita = false;
        for (QByteArrayView rivi : varastonRivit(ilmanAlunMerkkeja(sisalto))) {
            while (rivi.startsWith(byteOrderMark)) {
                rivi = rivi.sliced(byteOrderMark.size());
            }
            if (rivi.isEmpty()) {
                continue;
            }
            if (!rivi.startsWith(merkinta)) {
                const std::optional<quint32> avain = tavujenAvain(rivi);
                tietueita = tietueita || avain;
                mukana = avain && *avain >= alku && *avain <= loppu;
            }
            if (mukana) {
                valitut += rivi;
                valitut += '\n';
            }
        }
        // A file of no records at all is the empty store, which is read whole at once: it needs
        // no sorting.
        if (!tietueita) {
            return std::nullopt;
        }
    }
    QList<QByteArray> sivuun;
    luku.teksti = lajitteleRivit(tietueRivit(valitut, sivuun, luku.tavut));
    hakemisto(luku.teksti, luku.rivit, luku.avaimet);
    return luku;
}

namespace
{

// The dates whose records differ between two indexed texts, within `alku` to `loppu`.
template<typename Rivi>
std::vector<quint32> eroavat(const QString &a, const std::vector<Rivi> &ra, const QString &b, const std::vector<Rivi> &rb, quint32 alku, quint32 loppu)
{
    std::vector<quint32> erot;
    const auto valilla = [alku, loppu](const std::vector<Rivi> &rivit) {
        const auto ensimmainen = std::lower_bound(rivit.cbegin(), rivit.cend(), alku, [](const Rivi &r, quint32 k) {
            return r.avain < k;
        });
        const auto viimeinen = std::upper_bound(ensimmainen, rivit.cend(), loppu, [](quint32 k, const Rivi &r) {
            return k < r.avain;
        });
        return std::pair {ensimmainen, viimeinen};
    };
    auto [ia, loppuA] = valilla(ra);
    auto [ib, loppuB] = valilla(rb);
    const auto teksti = [](const QString &t, const Rivi &r) {
        return QStringView(t).sliced(r.alku, r.pituus);
    };
    while (ia != loppuA || ib != loppuB) {
        if (ib == loppuB || (ia != loppuA && ia->avain < ib->avain)) {
            erot.push_back((ia++)->avain);
        } else if (ia == loppuA || ib->avain < ia->avain) {
            erot.push_back((ib++)->avain);
        } else {
            if (teksti(a, *ia) != teksti(b, *ib)) {
                erot.push_back(ia->avain);
            }
            ++ia;
            ++ib;
        }
    }
    return erot;
}

} // namespace

void Tapahtumavarasto::otaLuku(Luku &&luku)
{
    // A read waits for the writes asked before it: the base is what it read.
    Tiedostossa &t = *m_tiedostossa;
    t.pohja = Luku {.teksti = luku.teksti, .sivuun = luku.sivuun, .tavut = luku.tavut, .rivit = luku.rivit};
    t.pohjanNumero = m_viimeisinKirjoitus.load();
    t.kirjoitettavat.clear();
    {
        const std::lock_guard lukko(t.lukko);
        t.leima = luku.leima;
    }
    m_lukuEpaonnistui = !luku.luettu;
    m_teksti = std::move(luku.teksti);
    m_sivuun = std::move(luku.sivuun);
    m_tavut = std::move(luku.tavut);
    m_rivit = std::move(luku.rivit);
    m_avaimet = std::move(luku.avaimet);
    m_muuttuneet.reset();
    ++m_muutoksia;
}

bool Tapahtumavarasto::luePaivittaisetTiedot()
{
    if (m_osittain && m_osittain->loput.valid()) {
        m_osittain->loput.wait();
    }
    m_osittain.reset();
    Luku luku = lueTiedosto();
    const bool luettu = luku.luettu;
    otaLuku(std::move(luku));
    return luettu;
}

std::unique_ptr<Tapahtumavarasto::Ennakko> &Tapahtumavarasto::ennakko()
{
    static std::unique_ptr<Ennakko> luku;
    return luku;
}

void Tapahtumavarasto::aloitaLukuAluksi(quint32 alku, quint32 loppu, qint64 kokonaanAlle)
{
    unohdaLukuAluksi();
    auto luku = std::make_unique<Ennakko>();
    luku->alku = alku;
    luku->loppu = loppu;
    luku->kokonaanAlle = kokonaanAlle;
    luku->tulos = std::async(std::launch::async, [alku, loppu, kokonaanAlle] {
        // A stamp taken before the read: a file changed meanwhile never matches it again.
        Ennakko::Tulos tulos;
        tulos.polku = luettavaTiedosto();
        tulos.leima = platform::textfile::stamp(tulos.polku);
        tulos.luku = lueValilta(alku, loppu, kokonaanAlle);
        return tulos;
    });
    ennakko() = std::move(luku);
}

void Tapahtumavarasto::unohdaLukuAluksi()
{
    if (ennakko() && ennakko()->tulos.valid()) {
        ennakko()->tulos.wait();
    }
    ennakko().reset();
}

bool Tapahtumavarasto::lueAluksi(quint32 alku, quint32 loppu, qint64 kokonaanAlle)
{
    std::optional<Luku> luku;
    bool luettu = false;
    if (const std::unique_ptr<Ennakko> ennalta = std::move(ennakko()); ennalta && ennalta->tulos.valid()) {
        Ennakko::Tulos tulos = ennalta->tulos.get();
        // Taken where nothing since then can have changed what it found: the file the store reads
        // is the one it read, as it was (a start may have put back the old file a kill left
        // beside it), and the dates are the same (a clock set meanwhile).
        platform::textfile::waitForBackgroundWrites(platform::folders::preferencesFile(tiedostonNimi()));
        const QString polku = luettavaTiedosto();
        if (ennalta->alku == alku && ennalta->loppu == loppu && ennalta->kokonaanAlle == kokonaanAlle && tulos.polku == polku
            && platform::textfile::stamp(polku) == tulos.leima) {
            luku = std::move(tulos.luku);
            luettu = true;
        }
    }
    if (!luettu) {
        luku = lueValilta(alku, loppu, kokonaanAlle);
    }
    if (!luku) {
        return luePaivittaisetTiedot();
    }
    if (m_osittain && m_osittain->loput.valid()) {
        m_osittain->loput.wait();
    }
    otaLuku(std::move(*luku));
    m_osittain = std::make_unique<Osittain>();
    m_osittain->alku = alku;
    m_osittain->loppu = loppu;
    return true;
}

void Tapahtumavarasto::lueLoputTaustalla()
{
    if (!m_osittain || m_osittain->loput.valid()) {
        return;
    }
    m_osittain->loput = std::async(std::launch::async, [this] {
        Luku luku = lueTiedosto();
#ifdef __GLIBC__
        // The sort made a string or more of each line in this thread's own arena, which keeps
        // their memory once they are gone unless it is given back: a start on a store in another
        // writer's order would hold some 10 MB more for the whole run.
        if (luku.lajiteltu) {
            malloc_trim(0);
        }
#endif
        // The store waits for this thread before it goes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                otaLoput(true);
            },
            Qt::QueuedConnection);
        return luku;
    });
}

void Tapahtumavarasto::lueLoput()
{
    otaLoput(true);
}

bool Tapahtumavarasto::onKokonainen() const
{
    return !m_osittain;
}

bool Tapahtumavarasto::otaLoput(bool kerroHeti)
{
    if (!m_osittain) {
        return false;
    }
    Luku luku = m_osittain->loput.valid() ? m_osittain->loput.get() : lueTiedosto();
    const quint32 alku = m_osittain->alku;
    const quint32 loppu = m_osittain->loppu;
    m_osittain.reset();
    const bool luettu = luku.luettu;
    std::optional<std::vector<quint32>> erot;
    // The first records came from a file with records: a store read whole and found empty, or
    // not read, may show any date anew.
    if (luettu && !luku.teksti.isEmpty()) {
        erot = eroavat(m_teksti, m_rivit, luku.teksti, luku.rivit, alku, loppu);
    } else {
        qCWarning(lcStore) << "the rest of the daily event store could not be read; it will not be written this run";
    }
    m_ensimmaiset = std::move(m_teksti);
    otaLuku(std::move(luku));
    m_muuttuneet = erot;
    const bool eroja = !erot || !erot->empty();
    if (kerroHeti) {
        m_ensimmaiset.clear();
        Q_EMIT muuttui();
        Q_EMIT luettuKokonaan(luettu);
        return eroja;
    }
    m_kokonainenKertomatta = true;
    m_erojaKertomatta = eroja;
    QMetaObject::invokeMethod(
        this,
        [this, luettu] {
            m_ensimmaiset.clear();
            m_erojaKertomatta = false;
            if (std::exchange(m_kokonainenKertomatta, false)) {
                Q_EMIT muuttui();
            }
            Q_EMIT luettuKokonaan(luettu);
        },
        Qt::QueuedConnection);
    return eroja;
}

void Tapahtumavarasto::kerrotaanMuutoksessa()
{
    // A change is told at once: it tells of the whole store that came in before it, too.
    if (std::exchange(m_erojaKertomatta, false)) {
        m_muuttuneet.reset();
    }
    m_kokonainenKertomatta = false;
}

void Tapahtumavarasto::varmistaKokonainen() const
{
    if (m_osittain) {
        // What the first records showed is told in the next turn of the event loop: the caller is
        // still looking at the store.
        const_cast<Tapahtumavarasto *>(this)->otaLoput(false);
    }
}

void Tapahtumavarasto::ennenMuutosta()
{
    if (m_osittain) {
        otaLoput(false);
    }
}

QStringList Tapahtumavarasto::tietueRivit(const QByteArray &raaka, QList<QByteArray> &sivuun, QHash<quint32, QByteArray> &tavut)
{
    // An entry written on a line of its own joins the line before it before lines are judged.
    // Nearly always none does, and the text is split once.
    QByteArray text = ilmanRivienMerkkeja(raaka);
    QList<QByteArrayView> lines = varastonRivit(QByteArrayView(text));
    const QByteArray merkinta = QString(merkintaErotin).toUtf8();
    // So does one after a CR of the text's own, which the merge drops before "‡".
    const QByteArray crJaMerkinta = '\r' + merkinta;
    bool irrallisia = false;
    for (qsizetype i = 0; i < lines.size() && !irrallisia; ++i) {
        const QByteArrayView rivi = lines.at(i);
        irrallisia = (i > 0 && rivi.startsWith(merkinta)) || (rivi.contains('\r') && rivi.contains(crJaMerkinta));
    }
    if (irrallisia) {
        text = detail::joinDetachedEntries(text);
        lines = varastonRivit(QByteArrayView(text));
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
    // reads as it would on its own.
    const platform::textfile::Utf8Text kokonaan = platform::textfile::decodedUtf8(text);
    const QList<QStringView> tekstirivit = kokonaan.valid ? varastonRivit(QStringView(kokonaan.text)) : QList<QStringView>();
    const bool yhdessa = kokonaan.valid && tekstirivit.size() == lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Luettu l;
        if (yhdessa) {
            l.teksti = tekstirivit.at(i).toString();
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
    ennenMuutosta();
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
    kerrotaanMuutoksessa();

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
    kerrotaanMuutoksessa();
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
    if (m_osittain && (avain < m_osittain->alku || avain > m_osittain->loppu)) {
        varmistaKokonainen();
    }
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

QString Tapahtumavarasto::tietueidenTeksti() const
{
    return m_teksti;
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
    if (m_osittain && (alku < m_osittain->alku || loppu > m_osittain->loppu)) {
        varmistaKokonainen();
    }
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
    // Line numbers count every record of the file.
    varmistaKokonainen();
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
    varmistaKokonainen();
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
    ennenMuutosta();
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
    ennenMuutosta();
    // Under another date the record is merged into that date's own record, which stays.
    return muutos(tietueRivit(tietue.koodattu().toUtf8(), m_sivuun, m_tavut), avaimina(avainLukuna(vanhaAvain)));
}

bool Tapahtumavarasto::korvaaTietueet(const QList<PaivaTietue> &tietueet)
{
    ennenMuutosta();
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
    ennenMuutosta();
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
    // What the file held is replaced, but a file that could not be read stays unwritten.
    ennenMuutosta();
    m_sivuun.clear();
    m_tavut.clear();
    asetaYhdistettyna(tietueet.toUtf8());
    const bool written = talletaPaivittaisTapahtumat();
    Q_EMIT muuttui();
    return written;
}

bool Tapahtumavarasto::talletaPaivittaisTapahtumat()
{
    m_ohitettujaPerakkain = 0;
    return kirjoitaTiedosto(m_kutsujaKertoo == 0);
}

bool Tapahtumavarasto::kirjoitaTiedosto(bool kerro)
{
    // Never the first records alone in place of the file.
    ennenMuutosta();
    const QString path = platform::folders::preferencesFile(tiedostonNimi());
    if (m_lukuEpaonnistui) {
        qCWarning(lcStore) << "the daily event store was not read; not overwriting its file";
        // Held in memory only: the quit names it.
        m_kirjoittamatta = true;
        if (kerro) {
            Q_EMIT tallennusEpaonnistui(path);
        }
        return false;
    }
    if (!yhdistaTiedostoon(false).has_value()) {
        // Told as a write that failed: the quit tries it again.
        m_kirjoittamatta = true;
        if (kerro) {
            kirjaaEpaonnistunut(path);
        }
        return false;
    }
    Tiedostossa &t = *m_tiedostossa;
    paivitaPohja();
    // The bytes are made on the writing thread from shared copies, which cost nothing here.
    std::vector<Rivi> rivit;
    if (!m_tavut.isEmpty()) {
        rivit = m_rivit;
    }
    auto tavut = [sivuun = m_sivuun, teksti = m_teksti, alkuperaiset = m_tavut, rivit = std::move(rivit)] {
        // Lines set aside go first: after the records, a stray entry line ("‡…") would join the
        // last record when the file is read again.
        QByteArray content = sivuun.join('\n');
        // The reader drops the CRs that open the file: the first line keeps its own behind an
        // empty line, which reads as none.
        if (content.startsWith('\r')) {
            content.prepend('\n');
        }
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
    t.kirjoitettavat[numero] = Luku {.teksti = m_teksti, .sivuun = m_sivuun, .tavut = m_tavut};
    const auto jollei = [this, path, numero, tavut = std::move(tavut)]() -> std::optional<platform::textfile::Replacement> {
        Tiedostossa &t = *m_tiedostossa;
        std::optional<platform::textfile::Stamp> leima;
        {
            // Another program's change made since the store last looked is not written over: not
            // before the bytes are made, nor while they go to the disk.
            const std::lock_guard lukko(t.lukko);
            if (t.leima && platform::textfile::stamp(path) != *t.leima) {
                return std::nullopt;
            }
            leima = t.leima;
            t.kirjoitetaan = numero;
        }
        return platform::textfile::Replacement {.bytes = tavut(), .over = leima};
    };
    platform::textfile::replaceInBackground(path, jollei, [this, path, numero](platform::textfile::Outcome tulos, const platform::textfile::Stamp &leima) {
        using platform::textfile::Outcome;
        Tiedostossa &t = *m_tiedostossa;
        {
            const std::lock_guard lukko(t.lukko);
            if (tulos == Outcome::Written) {
                t.leima = leima;
                t.kirjoitettu = t.kirjoitetaan;
            }
            t.valmis = numero;
            t.ohitettu = tulos == Outcome::Skipped;
        }
        // A later write, asked for since, writes the whole store again and tells its own failure.
        if (numero != m_viimeisinKirjoitus.load()) {
            return;
        }
        m_kirjoittamatta = tulos != Outcome::Written;
        if (tulos == Outcome::Skipped) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    kirjoitaOhitetut();
                },
                Qt::QueuedConnection);
        }
        if (tulos == Outcome::Failed) {
            kirjaaEpaonnistunut(path);
        }
    });
    return true;
}

void Tapahtumavarasto::kirjaaEpaonnistunut(const QString &polku)
{
    {
        const std::lock_guard lukko(m_epaonnistuneetLukko);
        if (m_epaonnistuneet.contains(polku)) {
            return;
        }
        m_epaonnistuneet.append(polku);
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            ilmoitaEpaonnistuneet();
        },
        Qt::QueuedConnection);
}

void Tapahtumavarasto::paivitaPohja()
{
    Tiedostossa &t = *m_tiedostossa;
    quint64 kirjoitettu = 0;
    quint64 valmis = 0;
    {
        const std::lock_guard lukko(t.lukko);
        kirjoitettu = t.kirjoitettu;
        valmis = t.valmis;
    }
    if (kirjoitettu > t.pohjanNumero) {
        const auto it = t.kirjoitettavat.find(kirjoitettu);
        if (it != t.kirjoitettavat.end()) {
            t.pohja = std::move(it->second);
            t.pohjanNumero = kirjoitettu;
        }
    }
    t.kirjoitettavat.erase(t.kirjoitettavat.begin(), t.kirjoitettavat.upper_bound(valmis));
}

namespace
{

// The record of a date in an indexed text, or the empty view.
template<typename Rivi>
QStringView tietueKohdassa(const QString &teksti, const std::vector<Rivi> &rivit, size_t i, quint32 avain)
{
    if (i >= rivit.size() || rivit[i].avain != avain) {
        return {};
    }
    return QStringView(teksti).sliced(rivit[i].alku, rivit[i].pituus);
}

} // namespace

Tapahtumavarasto::Luku Tapahtumavarasto::yhdistetty(const Luku &pohja, const Luku &oma, const Luku &nyt)
{
    std::vector<Rivi> pohjanRivit = pohja.rivit;
    std::vector<quint32> pohjanAvaimet;
    if (pohjanRivit.empty() && !pohja.teksti.isEmpty()) {
        hakemisto(pohja.teksti, pohjanRivit, pohjanAvaimet);
    }
    Luku tulos;
    tulos.leima = nyt.leima;
    tulos.teksti.reserve(std::max(oma.teksti.size(), nyt.teksti.size()));
    size_t ip = 0;
    size_t io = 0;
    size_t in = 0;
    const auto avainKohdassa = [](const std::vector<Rivi> &rivit, size_t i) {
        return i < rivit.size() ? rivit[i].avain : std::numeric_limits<quint32>::max();
    };
    while (ip < pohjanRivit.size() || io < oma.rivit.size() || in < nyt.rivit.size()) {
        const quint32 avain = std::min({avainKohdassa(pohjanRivit, ip), avainKohdassa(oma.rivit, io), avainKohdassa(nyt.rivit, in)});
        const QStringView p = tietueKohdassa(pohja.teksti, pohjanRivit, ip, avain);
        const QStringView o = tietueKohdassa(oma.teksti, oma.rivit, io, avain);
        const QStringView n = tietueKohdassa(nyt.teksti, nyt.rivit, in, avain);
        ip += avainKohdassa(pohjanRivit, ip) == avain ? 1 : 0;
        io += avainKohdassa(oma.rivit, io) == avain ? 1 : 0;
        in += avainKohdassa(nyt.rivit, in) == avain ? 1 : 0;
        // A date that only one side changed is that side's, bytes and all; one that both changed
        // is merged entry by entry.
        QStringView tietue;
        const QHash<quint32, QByteArray> *tavut = nullptr;
        QString molemmat;
        if (o == p) {
            tietue = n;
            tavut = &nyt.tavut;
        } else if (n == p || n == o) {
            tietue = o;
            tavut = &oma.tavut;
        } else {
            const QString paiva = QString::number(avain);
            const auto purettu = [&paiva](QStringView rivi) {
                return rivi.isEmpty() ? PaivaTietue {paiva, {}, {}} : PaivaTietue::purettu(rivi);
            };
            molemmat = lajitteleReturnEroteltuJoukko(yhdistaTietue(purettu(p), purettu(o), purettu(n)).koodattu());
            tietue = molemmat;
        }
        if (tietue.isEmpty()) {
            continue;
        }
        if (!tulos.teksti.isEmpty()) {
            tulos.teksti += u'\n';
        }
        tulos.rivit.push_back({avain, tulos.teksti.size(), tietue.size()});
        tulos.avaimet.push_back(avain);
        tulos.teksti += tietue;
        if (tavut) {
            if (const auto t = tavut->constFind(avain); t != tavut->cend()) {
                tulos.tavut.insert(avain, *t);
            }
        }
    }
    tulos.sivuun = yhdistaTavut(pohja.sivuun, oma.sivuun, nyt.sivuun);
    return tulos;
}

std::optional<bool> Tapahtumavarasto::yhdistaTiedostoon(bool kerro)
{
    Tiedostossa &t = *m_tiedostossa;
    platform::textfile::Stamp leima;
    {
        const std::lock_guard lukko(t.lukko);
        // While a write of the store's own is under way, its writing thread looks at the file.
        if (t.valmis != m_viimeisinKirjoitus.load() || !t.leima) {
            return false;
        }
        leima = *t.leima;
    }
    const QString path = platform::folders::preferencesFile(tiedostonNimi());
    const platform::textfile::Stamp nyt = platform::textfile::stamp(path);
    if (nyt == leima) {
        return false;
    }
    Luku luku;
    if (nyt.exists()) {
        luku = lueTiedosto();
    }
    if (!luku.luettu) {
        qCWarning(lcStore) << "the daily event store file was changed by another program and cannot be read; not overwriting it";
        return std::nullopt;
    }
    if (!luku.leima.exists()) {
        // Gone: nothing of another program to keep.
        const std::lock_guard lukko(t.lukko);
        t.leima = platform::textfile::Stamp();
        return false;
    }
    paivitaPohja();
    Luku oma {.teksti = m_teksti, .sivuun = m_sivuun, .tavut = m_tavut, .rivit = m_rivit};
    Luku tulos = yhdistetty(t.pohja, oma, luku);
    const bool eroaaTiedostosta = tulos.teksti != luku.teksti || tulos.sivuun != luku.sivuun || tulos.tavut != luku.tavut;
    const bool muuttunut = tulos.teksti != m_teksti || tulos.sivuun != m_sivuun || tulos.tavut != m_tavut;
    qCInfo(lcStore) << "took in the changes another program made to the daily event store file";
    if (muuttunut) {
        const bool tyhjaEnnen = m_teksti.isEmpty();
        std::vector<quint32> erot = eroavat(m_teksti, m_rivit, tulos.teksti, tulos.rivit, 0, std::numeric_limits<quint32>::max());
        m_teksti = std::move(tulos.teksti);
        m_rivit = std::move(tulos.rivit);
        m_avaimet = std::move(tulos.avaimet);
        m_sivuun = std::move(tulos.sivuun);
        m_tavut = std::move(tulos.tavut);
        // A change being written names its own dates: the merged ones join them.
        std::optional<std::vector<quint32>> muuttuneet;
        if (tyhjaEnnen == m_teksti.isEmpty() && (kerro || m_muuttuneet)) {
            if (!kerro) {
                erot.insert(erot.end(), m_muuttuneet->cbegin(), m_muuttuneet->cend());
                std::sort(erot.begin(), erot.end());
                erot.erase(std::unique(erot.begin(), erot.end()), erot.end());
            }
            muuttuneet = std::move(erot);
        }
        m_muuttuneet = std::move(muuttuneet);
        if (kerro) {
            ++m_muutoksia;
        }
    }
    t.pohja = std::move(luku);
    t.pohjanNumero = m_viimeisinKirjoitus.load();
    t.kirjoitettavat.clear();
    {
        const std::lock_guard lukko(t.lukko);
        t.leima = t.pohja.leima;
    }
    if (kerro && muuttunut) {
        Q_EMIT muuttui();
    }
    return eroaaTiedostosta;
}

bool Tapahtumavarasto::otaTiedostonMuutokset()
{
    ennenMuutosta();
    if (m_lukuEpaonnistui) {
        return true;
    }
    const std::optional<bool> kirjoitettavaa = yhdistaTiedostoon(true);
    if (!kirjoitettavaa) {
        return false;
    }
    return !*kirjoitettavaa || talletaPaivittaisTapahtumat();
}

bool Tapahtumavarasto::kirjoitaOhitetut()
{
    Tiedostossa &t = *m_tiedostossa;
    {
        const std::lock_guard lukko(t.lukko);
        if (!t.ohitettu || t.valmis != m_viimeisinKirjoitus.load()) {
            return false;
        }
        // A file that another program keeps changing is left to it after a few tries, and the
        // change told as one that could not be written.
        if (++m_ohitettujaPerakkain >= platform::textfile::replaceTries) {
            t.ohitettu = false;
        }
    }
    const QString path = platform::folders::preferencesFile(tiedostonNimi());
    if (m_ohitettujaPerakkain >= platform::textfile::replaceTries) {
        qCWarning(lcStore) << "the daily event store file kept changing while it was written; not written:" << path;
        m_kirjoittamatta = true;
        kirjaaEpaonnistunut(path);
        return false;
    }
    if (!yhdistaTiedostoon(true).has_value()) {
        m_kirjoittamatta = true;
        kirjaaEpaonnistunut(path);
        return false;
    }
    kirjoitaTiedosto(true);
    return true;
}

void Tapahtumavarasto::odotaOhitetut()
{
    // Each round is a write that found the file changed, merged and made again, as the event loop
    // would make it; kirjoitaOhitetut() gives up after a few.
    do {
        platform::textfile::waitForBackgroundWrites();
    } while (kirjoitaOhitetut());
}

bool Tapahtumavarasto::odotaTallennus()
{
    odotaOhitetut();
    return !ilmoitaEpaonnistuneet();
}

bool Tapahtumavarasto::tallennaLopuksi()
{
    odotaOhitetut();
    // A store whose file could not be read writes nothing, and says so to the quit alone.
    if (m_kirjoittamatta && !m_lukuEpaonnistui) {
        talletaPaivittaisTapahtumat();
        odotaOhitetut();
    }
    {
        const std::lock_guard lukko(m_epaonnistuneetLukko);
        m_epaonnistuneet.clear();
    }
    return !m_kirjoittamatta;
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
