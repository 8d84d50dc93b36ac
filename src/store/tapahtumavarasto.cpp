#include "tapahtumavarasto.h"

#include "lajittelu.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "store_p.h"
#include "text/globaalitermit.h"

#include <QFile>

#include <algorithm>

namespace store
{

Tapahtumavarasto::Tapahtumavarasto(QObject *parent)
    : QObject(parent)
{
}

Tapahtumavarasto::~Tapahtumavarasto() = default;

QString Tapahtumavarasto::tiedostonNimi()
{
    return QStringLiteral("Orvelia7PrefP\u00e4ivitt\u00e4iset");
}

QString Tapahtumavarasto::vanhanTiedostonNimi()
{
    return QStringLiteral("OrveliaPrefP\u00e4ivitt\u00e4iset");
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

const QStringList &Tapahtumavarasto::sivuunJatetyt() const
{
    return m_sivuun;
}

bool Tapahtumavarasto::luePaivittaisetTiedot()
{
    const QString current = platform::folders::preferencesFile(tiedostonNimi());
    const QString legacy = platform::folders::preferencesFile(vanhanTiedostonNimi());
    const bool fromLegacy = !QFile::exists(current) && QFile::exists(legacy);
    const QString path = fromLegacy ? legacy : current;
    if (!QFile::exists(path)) {
        return true;
    }
    std::optional<QString> text = platform::textfile::read(path);
    if (!text) {
        qCWarning(lcStore) << "cannot read the daily event store; it will not be written this run:" << path;
        m_lukuEpaonnistui = true;
        m_teksti.clear();
        m_sivuun.clear();
        rakennaHakemisto();
        return false;
    }
    QString content = std::move(*text);
    if (content.startsWith(QChar(0xFEFF))) {
        content.remove(0, 1);
    }
    qsizetype leadingCr = 0;
    while (leadingCr < content.size() && content.at(leadingCr) == u'\r') {
        ++leadingCr;
    }
    content.remove(0, leadingCr);
    if (fromLegacy) {
        content = globaalitTermit::KorjaaEndofline(content);
    }
    m_sivuun.clear();
    asetaYhdistettyna(content);
    return true;
}

void Tapahtumavarasto::asetaYhdistettyna(const QString &raaka)
{
    // An entry written on a line of its own joins the line before it before lines are judged.
    QString text = raaka;
    const QString entrySeparator(merkintaErotin);
    text.replace(QStringLiteral("\n\n") + entrySeparator, entrySeparator);
    text.replace(QStringLiteral("\n") + entrySeparator, entrySeparator);
    text.replace(QStringLiteral("\r\r") + entrySeparator, entrySeparator);
    text.replace(QStringLiteral("\r") + entrySeparator, entrySeparator);

    QString records;
    records.reserve(text.size());
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        if (rivinAvain(line)) {
            records += line;
            records += u'\n';
        } else if (!m_sivuun.contains(line)) {
            qCWarning(lcStore) << "set aside a line that is no day record:" << line.left(40);
            m_sivuun.append(line.toString());
        }
    }
    m_teksti = lajitteleReturnEroteltuJoukko(records);
    rakennaHakemisto();
}

void Tapahtumavarasto::rakennaHakemisto()
{
    m_rivit.clear();
    qsizetype start = 0;
    const qsizetype n = m_teksti.size();
    while (start < n) {
        qsizetype end = m_teksti.indexOf(u'\n', start);
        if (end < 0) {
            end = n;
        }
        const QStringView line = QStringView(m_teksti).sliced(start, end - start);
        // The merge keeps the keys it was given, and only records with a key reach it.
        const quint32 key = rivinAvain(line).value_or(0);
        m_rivit.push_back({key, start, end - start});
        start = end + 1;
    }
    Q_ASSERT(std::is_sorted(m_rivit.begin(), m_rivit.end(), [](const Rivi &a, const Rivi &b) {
        return a.avain < b.avain;
    }));
}

std::vector<Tapahtumavarasto::Rivi>::const_iterator Tapahtumavarasto::loyda(quint32 avain) const
{
    const auto it = std::lower_bound(m_rivit.cbegin(), m_rivit.cend(), avain, [](const Rivi &r, quint32 key) {
        return r.avain < key;
    });
    return (it != m_rivit.cend() && it->avain == avain) ? it : m_rivit.cend();
}

QStringView Tapahtumavarasto::tietue(quint32 avain) const
{
    const auto it = loyda(avain);
    if (it == m_rivit.cend()) {
        return {};
    }
    return QStringView(m_teksti).sliced(it->alku, it->pituus);
}

QString Tapahtumavarasto::paivanTietue(const platform::Date &paiva) const
{
    const auto key = avainLukuna(paivaAvain(paiva));
    return key ? tietue(*key).toString() : QString();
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
    const auto key = avainLukuna(paivaAvain(*date));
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

QString Tapahtumavarasto::ilmanAvainta(QStringView avain) const
{
    const auto key = avainLukuna(avain);
    const auto it = key ? loyda(*key) : m_rivit.cend();
    if (it == m_rivit.cend()) {
        return m_teksti;
    }
    QString text = m_teksti;
    // The line and the LF after it (or before it, for the last line).
    const qsizetype end = it->alku + it->pituus;
    if (end < text.size()) {
        text.remove(it->alku, it->pituus + 1);
    } else {
        const qsizetype from = std::max<qsizetype>(0, it->alku - 1);
        text.remove(from, end - from);
    }
    return text;
}

bool Tapahtumavarasto::muutos(const QString &uusiRaaka)
{
    asetaYhdistettyna(uusiRaaka);
    const bool written = talletaPaivittaisTapahtumat();
    Q_EMIT muuttui();
    return written;
}

bool Tapahtumavarasto::sijoitaTapahtumatekstiVarastoon(const QString &tietueet)
{
    return muutos(m_teksti + u'\n' + tietueet);
}

bool Tapahtumavarasto::sijoitaTapahtumatekstiVarastoon(const PaivaTietue &tietue)
{
    return sijoitaTapahtumatekstiVarastoon(tietue.koodattu());
}

bool Tapahtumavarasto::paivitaTapahtumaRivi(const PaivaTietue &tietue)
{
    return paivitaTapahtumaRivi(tietue.avain, tietue);
}

bool Tapahtumavarasto::paivitaTapahtumaRivi(QStringView vanhaAvain, const PaivaTietue &tietue)
{
    // Under another date the record is merged into that date's own record, which stays.
    return muutos(ilmanAvainta(vanhaAvain) + u'\n' + tietue.koodattu());
}

bool Tapahtumavarasto::poistaTapahtumamerkinta(QStringView avain)
{
    return muutos(ilmanAvainta(avain));
}

bool Tapahtumavarasto::poistaVanhemmat(quint32 avain)
{
    const auto it = std::lower_bound(m_rivit.cbegin(), m_rivit.cend(), avain, [](const Rivi &r, quint32 key) {
        return r.avain < key;
    });
    return muutos(it == m_rivit.cend() ? QString() : m_teksti.mid(it->alku));
}

bool Tapahtumavarasto::talletaPaivittaisTapahtumat()
{
    if (m_lukuEpaonnistui) {
        qCWarning(lcStore) << "the daily event store was not read; not overwriting its file";
        return false;
    }
    QString content = m_teksti;
    if (!m_sivuun.isEmpty()) {
        if (!content.isEmpty()) {
            content += u'\n';
        }
        content += m_sivuun.join(u'\n');
    }
    return platform::textfile::write(platform::folders::preferencesFile(tiedostonNimi()), content);
}

void Tapahtumavarasto::paivitaKalenteriIkkunat()
{
    Q_EMIT kalenteriIkkunatPaivitettava();
}

void Tapahtumavarasto::naytaPaivaTapahtumaIkkunassa(const QString &paivaTeksti)
{
    Q_EMIT paivaTapahtumaIkkunaPyydetty(paivaTeksti);
}

void Tapahtumavarasto::lisaaPaivaTapahtuma(const QString &paivaTeksti, int sivu)
{
    Q_EMIT paivaTapahtumanLisaysPyydetty(paivaTeksti, sivu);
}

void Tapahtumavarasto::korjaaPaivaTapahtuma(const QString &paivaTeksti)
{
    Q_EMIT paivaTapahtumanKorjausPyydetty(paivaTeksti);
}

void Tapahtumavarasto::paivitaKuukausikalenterit()
{
    Q_EMIT kuukausikalenteritPaivitettava();
}

} // namespace store

#include "moc_tapahtumavarasto.cpp"
