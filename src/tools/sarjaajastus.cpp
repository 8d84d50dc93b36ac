/*
 * Turns step series into text and back, and runs them step by step. tietue() and lueTietue()
 * handle one step, sarjaTeksti() and lueSarja() join and split those records, and vientiTiedosto()
 * and lueVienti() add and remove the title. Ajo keeps its position in m_seuraava, from which
 * nykyinen() is derived. aloita() begins a run, repeated tick() calls end a step and go on, and
 * poista(), siirra() and lisaa() correct m_seuraava when the list changes under it.
 */
#include "sarjaajastus.h"

#include "platform/clock.h"
#include "platform/date.h"
#include "state/ajastuskaynnistysluokka.h"
#include "text/catalog.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sarjaajastus
{

namespace
{

// A duration field's whole, non-negative count; bounded so that a pasted huge number cannot
// overflow the sum of the three fields.
qint64 kentta(QStringView teksti)
{
    return std::clamp<qint64>(ohjelmaavaukset::kokonaisluku(teksti), 0, qint64(1) << 40);
}

QString lukuTaiTyhja(qint64 luku)
{
    return luku == 0 ? QString() : QString::number(luku);
}

QString kaksiNumeroa(qint64 luku)
{
    return QString::number(luku).rightJustified(2, u'0');
}

QString base64(const QString &teksti)
{
    return QString::fromLatin1(teksti.toUtf8().toBase64());
}

QString base64Pois(QStringView teksti)
{
    return QString::fromUtf8(QByteArray::fromBase64(teksti.toLatin1()));
}

} // namespace

Kesto laskeAika(QStringView tunnit, QStringView minuutit, QStringView sekunnit)
{
    // Fields may exceed their unit: 1 h, 90 min and 5 s make 9005 s, written back as 2, 30 and 05.
    const qint64 pituus = kentta(sekunnit) + 60 * kentta(minuutit) + 3600 * kentta(tunnit);
    return {.pituus = pituus,
        .pituusTeksti = lukuTaiTyhja(pituus),
        .tunnit = lukuTaiTyhja(pituus / 3600),
        .minuutit = kaksiNumeroa(pituus / 60 % 60),
        .sekunnit = kaksiNumeroa(pituus % 60)};
}

qint64 Askel::sekunnit() const
{
    return std::max<qint64>(0, ohjelmaavaukset::kokonaisluku(pituus));
}

QString tietue(const Askel &askel)
{
    // The spoken text goes in Base64, whose alphabet has no '<', so a marker typed into it cannot
    // split the record.
    return QStringList {askel.pituus, base64(askel.puhe), askel.lopetusAaniPaalla ? u"1"_s : u"0"_s, QString::number(askel.lopetusAani)}.join(tabVali);
}

bool lueTietue(QStringView tietue, Askel &askel)
{
    const QList<QStringView> kentat = tietue.split(tabVali);
    if (kentat.size() != 4) {
        return false;
    }
    // The stored length goes in as seconds alone, which turns 0 or a negative one into the empty
    // text; 90 stays 90.
    askel.pituus = laskeAika({}, {}, kentat[0]).pituusTeksti;
    askel.puhe = base64Pois(kentat[1]);
    askel.lopetusAaniPaalla = kentat[2] == u"1";
    // Only the sound rows exist; anything else is the alert sound.
    const qint64 aani = ohjelmaavaukset::kokonaisluku(kentat[3]);
    askel.lopetusAani = aani >= 0 && aani <= 128 ? int(aani) : 0;
    return true;
}

QString sarjaTeksti(const QList<Askel> &askeleet)
{
    QStringList tietueet;
    tietueet.reserve(askeleet.size());
    for (const Askel &askel : askeleet) {
        tietueet.append(tietue(askel));
    }
    return tietueet.join(tietueVali);
}

QList<Askel> lueSarja(QStringView teksti)
{
    QList<Askel> askeleet;
    // Splitting an empty text would give one empty part and so one blank step; returning here lets
    // an empty list survive the trip through sarjaTeksti().
    if (teksti.isEmpty()) {
        return askeleet;
    }
    for (QStringView osa : teksti.split(tietueVali)) {
        Askel askel;
        lueTietue(osa, askel);
        askeleet.append(askel);
    }
    return askeleet;
}

bool onSisaltoa(const QList<Askel> &askeleet)
{
    return std::ranges::any_of(askeleet, [](const Askel &a) {
        return a.sekunnit() > 0 || !a.puhe.isEmpty();
    });
}

QString nimiVastaamatta(const QString &nimi, const QDateTime &hetki, const QStringList &varatut)
{
    const QString paiva = platform::Date(hetki).shortDate();
    const QString aika = hetki.time().toString(u"H.mm"_s);
    const QString perus
        = nimi.isEmpty() ? text::t(u"SarjaAjastinIkkuna.kNimetonSarja", {paiva, aika}) : text::t(u"SarjaAjastinIkkuna.kMuutettuSarja", {nimi, paiva, aika});
    QString tulos = perus;
    for (int n = 2; varatut.contains(tulos); ++n) {
        tulos = perus + u" ("_s + QString::number(n) + u')';
    }
    return tulos;
}

QByteArray vientiTiedosto(const QString &otsikko, const QList<Askel> &askeleet)
{
    return (base64(otsikko) + otsikkoVali + sarjaTeksti(askeleet) + u'\n').toUtf8();
}

std::optional<Tuonti> lueVienti(QStringView teksti)
{
    if (teksti.startsWith(QChar(0xFEFF))) {
        teksti = teksti.mid(1);
    }
    // The line end would otherwise stick to the last field, the sound number of the last step.
    while (teksti.endsWith(u'\n') || teksti.endsWith(u'\r')) {
        teksti.chop(1);
    }
    const QList<QStringView> osat = teksti.split(otsikkoVali);
    if (osat.size() != 2) {
        return std::nullopt;
    }
    return Tuonti {.nimi = nimiOtsikosta(base64Pois(osat[0])), .askeleet = lueSarja(osat[1])};
}

QString nimiOtsikosta(const QString &otsikko)
{
    // Literals, not catalogue texts, matching those in otsikko(). A series itself called
    // "Sarja-ajastin" keeps its name, as its title repeats the word after the prefix.
    static const QString pelkka = u"Sarja-ajastin"_s;
    static const QString etuliite = u"Sarja-ajastin: "_s;
    if (otsikko == pelkka) {
        return {};
    }
    if (otsikko.startsWith(etuliite)) {
        return otsikko.mid(etuliite.size());
    }
    return otsikko;
}

QString otsikko(const QString &nimi)
{
    return nimi.isEmpty() ? u"Sarja-ajastin"_s : u"Sarja-ajastin: "_s + nimi;
}

Ajo::Ajo(Tapahtumat tapahtumat)
    : m_tapahtumat(std::move(tapahtumat))
{
}

int Ajo::nykyinen() const
{
    return m_seuraava > 0 && m_seuraava <= askeleet.size() ? m_seuraava - 1 : -1;
}

qint64 Ajo::kuluneet() const
{
    if (nykyinen() < 0) {
        return 0;
    }
    if (m_keskeytetty) {
        return m_kuluneetTauolla;
    }
    // Cut to whole seconds: 2999 ms count as 2, so a step of 3 s ends at the first tick from 3000
    // ms on.
    return (platform::clock::elapsedMs() - m_aloitusMs) / 1000;
}

void Ajo::aloita(int alkaen)
{
    m_seuraava = std::max(0, alkaen);
    kaynnistaSeuraava();
}

void Ajo::kaynnistaSeuraava()
{
    m_keskeytetty = false;
    while (m_seuraava < askeleet.size()) {
        // Moved on before alkoi is called, so nykyinen() already names the started step inside the
        // handler. With lengths 0, 5, 0 the run starts step 1 with m_seuraava at 2, then skips
        // step 2 and ends.
        const int askel = m_seuraava++;
        if (askeleet[askel].sekunnit() > 0) {
            m_aloitusMs = platform::clock::elapsedMs();
            if (m_tapahtumat.alkoi) {
                m_tapahtumat.alkoi(askel);
            }
            return;
        }
    }
    // Idle before sarjaPaattyi is called, so the handler sees kaynnissa() false.
    m_seuraava = 0;
    if (m_tapahtumat.sarjaPaattyi) {
        m_tapahtumat.sarjaPaattyi();
    }
}

void Ajo::tick()
{
    const int askel = nykyinen();
    if (askel < 0 || m_keskeytetty) {
        return;
    }
    if (kuluneet() < askeleet[askel].sekunnit()) {
        return;
    }
    if (m_tapahtumat.paattyi) {
        m_tapahtumat.paattyi(askel);
    }
    kaynnistaSeuraava();
}

void Ajo::keskeyta()
{
    if (nykyinen() < 0 || m_keskeytetty) {
        return;
    }
    // Read before the flag is set: once paused, kuluneet() returns this very field and would store
    // its old value.
    m_kuluneetTauolla = kuluneet();
    m_keskeytetty = true;
}

void Ajo::jatka()
{
    if (nykyinen() < 0 || !m_keskeytetty) {
        return;
    }
    m_keskeytetty = false;
    m_aloitusMs = platform::clock::elapsedMs();
}

void Ajo::lopeta()
{
    m_seuraava = 0;
    m_keskeytetty = false;
}

qint64 Ajo::kokonaisaika() const
{
    qint64 summa = 0;
    for (const Askel &askel : askeleet) {
        summa += askel.sekunnit();
    }
    return summa;
}

void Ajo::poista(int indeksi)
{
    if (indeksi < 0 || indeksi >= askeleet.size()) {
        return;
    }
    // Taken before the removal, while the index still fits the list. With step 1 counting,
    // removing step 0 lowers m_seuraava from 2 to 1, and removing step 2 leaves it alone.
    const int askel = nykyinen();
    askeleet.removeAt(indeksi);
    if (askel < 0 || indeksi > askel) {
        return;
    }
    if (indeksi < askel) {
        --m_seuraava;
        return;
    }
    // The counting step is gone: the one that took its place runs now, or the series ends.
    m_seuraava = indeksi;
    if (m_seuraava == 0 && askeleet.isEmpty()) {
        lopeta();
        if (m_tapahtumat.sarjaPaattyi) {
            m_tapahtumat.sarjaPaattyi();
        }
        return;
    }
    // No paattyi is sent for the removed step, and a pause is lifted, as kaynnistaSeuraava()
    // clears it.
    kaynnistaSeuraava();
}

void Ajo::siirra(int mista, int minne)
{
    if (mista < 0 || mista >= askeleet.size() || minne < 0 || minne >= askeleet.size() || mista == minne) {
        return;
    }
    const int askel = nykyinen();
    askeleet.move(mista, minne);
    if (askel < 0) {
        return;
    }
    // Start time and pause stay as they are; only the index is followed. With step 2 counting,
    // moving 0 to 3 makes it step 1, and moving 3 to 0 makes it step 3.
    int uusi = askel;
    if (askel == mista) {
        uusi = minne;
    } else if (mista < askel && minne >= askel) {
        uusi = askel - 1;
    } else if (mista > askel && minne <= askel) {
        uusi = askel + 1;
    }
    m_seuraava = uusi + 1;
}

void Ajo::lisaa(int indeksi, const Askel &askel)
{
    indeksi = std::clamp<int>(indeksi, 0, int(askeleet.size()));
    const int nyt = nykyinen();
    askeleet.insert(indeksi, askel);
    // An insert at the counting step's own index pushes that step down, hence <=. While idle
    // m_seuraava must stay 0, since a value above 0 means running.
    if (nyt >= 0 && indeksi <= nyt) {
        ++m_seuraava;
    }
}

} // namespace sarjaajastus
