#include "paivatapahtumamalli.h"

#include "canvases/paivatapahtuma_p.h"
#include "canvases/piirtoalusta.h"
#include "platform/colortext.h"
#include "platform/numbertext.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "text/catalog.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using paivatapahtuma_p::aikaErotin;
using paivatapahtuma_p::jaa;
using paivatapahtuma_p::viiva;

namespace
{

const QColor valkoinen {255, 255, 255};

// What an empty line between blocks shows as.
const QString valilyonti = u" "_s;

// The word that stands for a line break inside the layout; it never reaches the screen.
const QString rivinvaihtoSana = u"<\\r>"_s;

// A decimal number as the framework reads it; 0 for what is no finite number.
double luku(QStringView teksti)
{
    const double arvo = platform::numericValue(teksti);
    return std::isfinite(arvo) ? arvo : 0;
}

// The hours or minutes of a time as luku reads them; the two digits of a time as it is written
// are read at once (a day of many lines has many times).
double kaksinumeroinen(QStringView teksti)
{
    const auto numero = [](QChar c) {
        return c >= u'0' && c <= u'9';
    };
    if (teksti.size() == 2 && numero(teksti[0]) && numero(teksti[1])) {
        return double((teksti[0].unicode() - u'0') * 10 + (teksti[1].unicode() - u'0'));
    }
    return luku(teksti);
}

// The piece of `teksti` after its first `erotin`, up to the next one; none without an `erotin`.
std::optional<QStringView> toinenOsa(QStringView teksti, QChar erotin, qsizetype *ensimmainenLoppuu = nullptr)
{
    const qsizetype eka = platform::textfile::indexOf(teksti, erotin);
    if (eka < 0) {
        return std::nullopt;
    }
    if (ensimmainenLoppuu) {
        *ensimmainenLoppuu = eka;
    }
    const qsizetype toka = platform::textfile::indexOf(teksti, erotin, eka + 1);
    return teksti.sliced(eka + 1, (toka < 0 ? teksti.size() : toka) - eka - 1);
}

// HH:MM in hours; 0 without ":".
double aikaTunteina(QStringView aika)
{
    qsizetype kaksoispiste = 0;
    const std::optional<QStringView> minuutit = toinenOsa(aika, u':', &kaksoispiste);
    if (!minuutit) {
        return 0;
    }
    const double tunnit = kaksinumeroinen(aika.first(kaksoispiste)) + kaksinumeroinen(*minuutit) / 60;
    return std::isfinite(tunnit) ? tunnit : 0;
}

// Where " • " first stands in a line, −1 where it does not; found by its bullet, which a line
// holds seldom (a day of many lines asks this of each).
qsizetype aikaErottimenKohta(QStringView rivi)
{
    const QChar luoti = aikaErotin.at(1);
    for (qsizetype i = platform::textfile::indexOf(rivi, luoti); i >= 0; i = platform::textfile::indexOf(rivi, luoti, i + 1)) {
        if (i >= 1 && i + 1 < rivi.size() && rivi.at(i - 1) == aikaErotin.at(0) && rivi.at(i + 1) == aikaErotin.at(2)) {
            return i - 1;
        }
    }
    return -1;
}

// The start and duration in hours of a time head HH:MM–HH:MM (Anna_alkamisTaiKestoAikaJatkumosta).
struct Aikavali {
    double alku = 0;
    double kesto = 0;
};
// The same of the head's start and end, the pieces before and after its en dash (the end up to a
// second one).
Aikavali aikavali(QStringView alkuaika, QStringView loppuaika)
{
    // A time as the store writes it, HH:MM, read at its places: a day of many lines has many
    // heads. It reads as aikaTunteina reads it.
    const auto kello = [](QStringView aika) -> std::optional<double> {
        const auto numero = [&aika](qsizetype i) {
            return aika[i] >= u'0' && aika[i] <= u'9';
        };
        if (aika.size() != 5 || aika[2] != u':' || !numero(0) || !numero(1) || !numero(3) || !numero(4)) {
            return std::nullopt;
        }
        const auto kaksi = [&aika](qsizetype i) {
            return double((aika[i].unicode() - u'0') * 10 + (aika[i + 1].unicode() - u'0'));
        };
        return kaksi(0) + kaksi(3) / 60;
    };
    const bool keskiyo = loppuaika == u"00:00";
    const std::optional<double> a = kello(alkuaika);
    const std::optional<double> l = keskiyo ? std::optional<double>() : kello(loppuaika);
    const double alku = a ? *a : aikaTunteina(alkuaika);
    const double loppu = l ? *l : aikaTunteina(keskiyo ? QStringView(u"23:59") : loppuaika);
    // The day column shows what of an event past midnight falls on its day: up to the day's end.
    return {alku, (loppu < alku ? 24 : loppu) - alku};
}

Aikavali aikavali(QStringView paa)
{
    qsizetype viivaKohdassa = 0;
    const std::optional<QStringView> loppuOsa = toinenOsa(paa, viiva, &viivaKohdassa);
    if (!loppuOsa) {
        return {};
    }
    return aikavali(paa.first(viivaKohdassa), *loppuOsa);
}

// The hours and minutes of a time, as the look-ups read them: the numbers before its first ":"
// and after it, up to a second one; none without ":".
struct Kello {
    double tunnit;
    double minuutit;
};
std::optional<Kello> kello(QStringView aika)
{
    qsizetype kaksoispiste = 0;
    const std::optional<QStringView> minuutit = toinenOsa(aika, u':', &kaksoispiste);
    if (!minuutit) {
        return std::nullopt;
    }
    return Kello {luku(aika.first(kaksoispiste)), luku(*minuutit)};
}

// The bullet between a timed line's time head and its text, as a word of the layout.
const QString luotiSana = aikaErotin.trimmed().toString();

QString yhdista(const QStringList &sanat, qsizetype alku, qsizetype loppu)
{
    QStringList osa;
    for (qsizetype i = alku; i < loppu; ++i) {
        osa.append(sanat.at(i));
    }
    return osa.join(u' ');
}

} // namespace

PaivaTapahtumaMalli::PaivaTapahtumaMalli()
    : kalenterinPaivays(platform::Date::now())
{
}

PaivaTapahtumaMalli::~PaivaTapahtumaMalli() = default;

QSize PaivaTapahtumaMalli::koko() const
{
    return kangas;
}

void PaivaTapahtumaMalli::Aseta_tekstiFontinKoko(double koko)
{
    tekstiFontinKoko = koko;
}

void PaivaTapahtumaMalli::Aseta_tekstinFontti(const QString &fontti)
{
    tekstinFontti = fontti;
}

void PaivaTapahtumaMalli::Aseta_linjavari(const QColor &vari)
{
    linjavari = vari;
}

void PaivaTapahtumaMalli::Aseta_ohutLinjavari(const QColor &vari)
{
    ohutLinjavari = vari;
}

void PaivaTapahtumaMalli::Aseta_nuolivari(const QColor &vari)
{
    nuolivari = vari;
}

void PaivaTapahtumaMalli::Aseta_alkuJaLoppuaika(qint64 alku, qint64 loppu)
{
    alkuaika = alku;
    loppuaika = loppu;
}

void PaivaTapahtumaMalli::NollaaPaivittaisTapahtumat()
{
    ++m_lataus;
    m_rivit.clear();
    m_ajalliset.clear();
    m_kokoPaiva.clear();
    m_tekstit.clear();
    m_paivat.clear();
    KuvaTieto.clear();
    merkitytTapahtumatTunneittain.fill(0);
}

void PaivaTapahtumaMalli::merkitseTapahtumat(const App &app)
{
    if (!app.paivittaisetViikkoKaleen) {
        return;
    }
    const platform::Date paiva(kalenterinPaivays.year(), kalenterinPaivays.month(), kalenterinPaivays.day());
    lueRivit(store::paivanRivit(app, paiva, true, app.naytaVanhatPaivatapahtumat, true, false));
}

void PaivaTapahtumaMalli::lueNayttorivit(const QString &teksti)
{
    lueRivit(store::PaivanRivit::tekstista(teksti));
}

qsizetype PaivaTapahtumaMalli::nayttorivienMaara() const
{
    return m_rivit.size();
}

QString PaivaTapahtumaMalli::nayttorivi(qsizetype rivi) const
{
    const Nayttorivi &r = m_rivit.at(rivi);
    if (!r.osina) {
        return r.teksti.toString();
    }
    // The event's line as the store writes it, up to the TAB of its colour.
    QString teksti = m_paivat.at(std::size_t(r.paiva)).tapahtumanRivi(*tapahtumaRivilla(r));
    if (const qsizetype sarkain = teksti.indexOf(u'\t'); sarkain >= 0) {
        teksti.truncate(sarkain);
    }
    return teksti;
}

QColor PaivaTapahtumaMalli::tapahtumaVari(qsizetype rivi) const
{
    return m_rivit.at(rivi).vari;
}

QStringList PaivaTapahtumaMalli::paivittaistapahtumat() const
{
    QStringList rivit;
    rivit.reserve(m_rivit.size());
    for (qsizetype i = 0; i < m_rivit.size(); ++i) {
        rivit.append(nayttorivi(i));
    }
    return rivit;
}

QList<QColor> PaivaTapahtumaMalli::tapahtumaVarit() const
{
    QList<QColor> varit;
    varit.reserve(m_rivit.size());
    for (const Nayttorivi &rivi : m_rivit) {
        varit.append(rivi.vari);
    }
    return varit;
}

QString PaivaTapahtumaMalli::tapahtumaMerkinta(qsizetype rivi) const
{
    const store::PaivanRivit::Tapahtuma *tapahtuma = rivi < 0 || rivi >= m_rivit.size() ? nullptr : tapahtumaRivilla(m_rivit.at(rivi));
    return tapahtuma ? tapahtuma->merkinta.toString() : QString();
}

QStringList PaivaTapahtumaMalli::tapahtumaMerkinnat() const
{
    QStringList merkinnat;
    merkinnat.reserve(m_rivit.size());
    for (qsizetype i = 0; i < m_rivit.size(); ++i) {
        merkinnat.append(tapahtumaMerkinta(i));
    }
    return merkinnat;
}

QList<QColor> PaivaTapahtumaMalli::aikaanSidottujenVarit() const
{
    QList<QColor> varit;
    varit.reserve(m_ajalliset.size());
    for (const Ajallinen &a : m_ajalliset) {
        varit.append(m_rivit.at(a.rivi).vari);
    }
    return varit;
}

namespace
{

// Whether an event's line reads as its pieces: its head is its start and end, found at the first
// " • " and split at its one en dash, and the line's first TAB is its colour's. Anything else
// (a bullet, dash or TAB in its start or end, a TAB in its text or description) has its line
// written and read as a line given as text is. A record holds no line end, nor does a line.
bool osinaLuettava(const store::PaivanRivit::Tapahtuma &tapahtuma, QStringView loppu)
{
    const auto paassa = [](QStringView aika) {
        return std::ranges::none_of(aika, [](QChar c) {
            return c == u'\t' || c == aikaErotin.at(1) || c == viiva;
        });
    };
    return paassa(tapahtuma.alku) && paassa(loppu) && platform::textfile::indexOf(tapahtuma.teksti, u'\t') < 0
        && platform::textfile::indexOf(tapahtuma.selitys, u'\t') < 0;
}

} // namespace

void PaivaTapahtumaMalli::lueRivit(store::PaivanRivit paivan)
{
    // The lines are views into the day as the store gave it, kept whole, and an event's line as
    // its pieces, written only when it is asked for.
    const store::PaivanRivit &paiva = m_paivat.emplace_back(std::move(paivan));
    const auto paivanNumero = qsizetype(m_paivat.size() - 1);
    const QStringView teksti = paiva.teksti;
    const qsizetype n = paiva.rivit.size();
    m_rivit.reserve(m_rivit.size() + n);
    m_ajalliset.reserve(m_ajalliset.size() + n);
    // A crowded day repeats its colours: the last one read is not read again.
    QStringView edellinenVari;
    QColor edellinen = valkoinen;
    const auto variTekstista = [&](QStringView vari) {
        if (vari != edellinenVari) {
            edellinenVari = vari;
            edellinen = platform::colorFromText(vari).value_or(valkoinen);
        }
        return edellinen;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const store::PaivanRivit::Rivi &paikka = paiva.rivit.at(i);
        const store::PaivanRivit::Tapahtuma *tapahtuma = paikka.tapahtuma < 0 ? nullptr : &paiva.tapahtumat.at(std::size_t(paikka.tapahtuma));
        // The event a line shows, by its place: the model can be copied.
        const qsizetype tapahtumanNumero = paikka.selitys ? -1 : paikka.tapahtuma;
        QStringView rivi;
        if (!tapahtuma) {
            rivi = teksti.sliced(paikka.alku, paikka.pituus);
        } else if (paikka.selitys) {
            rivi = tapahtuma->selitys;
        } else if (const QStringView loppu = paiva.loppu(*tapahtuma); osinaLuettava(*tapahtuma, loppu)) {
            // The colour text is the piece after the TAB, up to a further one.
            const qsizetype sarkain = platform::textfile::indexOf(tapahtuma->vari, u'\t');
            const QColor vari = tapahtuma->vari.isEmpty() ? valkoinen : variTekstista(sarkain < 0 ? tapahtuma->vari : tapahtuma->vari.first(sarkain));
            ++m_lataus;
            m_rivit.append({.osina = true, .paiva = paivanNumero, .tapahtuma = tapahtumanNumero, .vari = vari});
            const Aikavali a = aikavali(tapahtuma->alku, loppu);
            lisaaAjallinen(m_rivit.size() - 1, a.alku, a.kesto);
            continue;
        } else {
            m_tekstit.append(paiva.tapahtumanRivi(*tapahtuma));
            rivi = m_tekstit.last();
        }
        if (rivi.isEmpty()) {
            // An empty line between blocks keeps its place as a spacer; the last one adds nothing.
            if (i < n - 1) {
                lisaaRivi(valilyonti, {-1, -1}, valkoinen);
            }
            continue;
        }
        // The line up to its first TAB; the colour text between it and the next TAB.
        qsizetype sarkain = -1;
        const std::optional<QStringView> vari = toinenOsa(rivi, u'\t', &sarkain);
        lisaaRivi(vari ? rivi.first(sarkain) : rivi, {paivanNumero, tapahtumanNumero}, vari ? variTekstista(*vari) : valkoinen);
    }
}

void PaivaTapahtumaMalli::lisaaRivi(QStringView rivi, std::pair<qsizetype, qsizetype> tapahtuma, const QColor &vari)
{
    ++m_lataus;
    const qsizetype indeksi = m_rivit.size();
    m_rivit.append({.teksti = rivi, .paiva = tapahtuma.first, .tapahtuma = tapahtuma.second, .vari = vari});
    if (const qsizetype erotin = aikaErottimenKohta(rivi); erotin >= 0) {
        const Aikavali a = aikavali(rivi.first(erotin));
        lisaaAjallinen(indeksi, a.alku, a.kesto);
        return;
    }
    // A leading spacer or a line beginning with a space is not shown.
    if (!m_kokoPaiva.isEmpty() || (!rivi.isEmpty() && rivi.at(0).unicode() > 32)) {
        m_kokoPaiva.append(indeksi);
    }
}

void PaivaTapahtumaMalli::lisaaAjallinen(qsizetype rivi, double alku, double kesto)
{
    m_ajalliset.append({rivi, alku, kesto});
    // The last hour is the start hour plus the duration, not the end time's hour. Hours outside
    // the day (a damaged head, an event ending days later) are not counted.
    const double ensimmainen = std::trunc(alku);
    const double viimeinen = std::trunc(kesto + ensimmainen);
    const double alin = std::max(ensimmainen, 0.0);
    const double ylin = std::min(viimeinen, 23.0);
    for (double h = alin; h <= ylin; ++h) {
        ++merkitytTapahtumatTunneittain[std::size_t(h)];
    }
}

double PaivaTapahtumaMalli::Anna_alkamisTaiKestoAikaJatkumosta(const QString &teksti, bool kesto)
{
    const Aikavali a = aikavali(teksti);
    return kesto ? a.kesto : a.alku;
}

QColor PaivaTapahtumaMalli::annaVastaVari(const QColor &vari)
{
    const int paino = vari.red() + 2 * vari.green() + vari.blue();
    return paino >= 400 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QString PaivaTapahtumaMalli::MuotoileTuntiTaydeksiKellonajaksi(qint64 tunti, bool lyhyt)
{
    const QString tunnit = QStringLiteral("%1").arg(tunti, 2, 10, QChar(u'0'));
    return lyhyt ? tunnit : tunnit + u":00"_s;
}

qint64 PaivaTapahtumaMalli::rivienMaara() const
{
    return std::max<qint64>(1, loppuaika - alkuaika + 1);
}

double PaivaTapahtumaMalli::rivinKorkeus() const
{
    return (koko().height() - 1) / double(rivienMaara());
}

double PaivaTapahtumaMalli::rivinYla(qint64 rivi) const
{
    return double(rivi) * (koko().height() - 1) / double(rivienMaara());
}

qint64 PaivaTapahtumaMalli::mikaTunti(int x, int y) const
{
    Q_UNUSED(x);
    const double h = koko().height() - 1;
    if (h <= 0) {
        return -1;
    }
    const auto rivi = qint64(std::trunc(std::floor(y / h * double(rivienMaara()))));
    return rivi > 0 ? alkuaika + rivi - 1 : -1;
}

QRect PaivaTapahtumaMalli::siirtokolmionAlue(bool ylos) const
{
    const double w = koko().width();
    const double r = rivinKorkeus();
    const double s = koko().height() - 1;
    const int vasen = int(w / 4);
    const int oikea = int(w / 4 + w / 2);
    return ylos ? QRect(QPoint(vasen, int(3 + r)), QPoint(oikea, int(3 + r + r / 3))) : QRect(QPoint(vasen, int(s - r / 3 - 3)), QPoint(oikea, int(s - 3)));
}

bool PaivaTapahtumaMalli::OnkoSiirtokolmioYlos(int x, int y) const
{
    return siirtokolmionAlue(true).contains(x, y);
}

bool PaivaTapahtumaMalli::OnkoSiirtokolmioAlas(int x, int y) const
{
    return siirtokolmionAlue(false).contains(x, y);
}

PaivaTapahtumaMalli::Tapahtumalaatikko PaivaTapahtumaMalli::tapahtumanLaatikko(double alku, double kesto, qint64 sisennys) const
{
    const double w = koko().width();
    const double s = koko().height() - 1;
    const double n = double(rivienMaara());
    const double yla = (alku + 1 - double(alkuaika)) * s / n;
    const double korkeus = kesto * s / n;
    const double c = double(sisennys);
    Tapahtumalaatikko tulos;
    tulos.laatikko = QRectF(3 * c + 3, yla + 3, (w - 6) - 6 * c, korkeus - 6);
    // The text's width is the column's, whatever the nesting: a nested box's text may run past
    // its right edge over the boxes it lies in, as a long word does.
    tulos.tekstiAlue = QRect(int(3 * c + 6), int(yla + 6), int(w - 20), int(korkeus - 10));
    return tulos;
}

qint64 PaivaTapahtumaMalli::sisennys(double alku) const
{
    const double tunti = std::trunc(alku);
    if (!(tunti >= 0 && tunti <= 23)) {
        return 0;
    }
    return merkitytTapahtumatTunneittain[std::size_t(tunti)];
}

const store::PaivanRivit::Tapahtuma *PaivaTapahtumaMalli::tapahtumaRivilla(const Nayttorivi &rivi) const
{
    return rivi.tapahtuma < 0 ? nullptr : &m_paivat.at(std::size_t(rivi.paiva)).tapahtumat.at(std::size_t(rivi.tapahtuma));
}

std::optional<PaivaTapahtumaMalli::Paa> PaivaTapahtumaMalli::paaOsina(QStringView paa)
{
    qsizetype viivaKohdassa = 0;
    const std::optional<QStringView> loppu = toinenOsa(paa, viiva, &viivaKohdassa);
    if (!loppu || platform::textfile::indexOf(paa, viiva, viivaKohdassa + 1) >= 0) {
        return std::nullopt;
    }
    return Paa {paa.first(viivaKohdassa), *loppu};
}

std::optional<PaivaTapahtumaMalli::Aikarivi> PaivaTapahtumaMalli::aikarivi(qsizetype i) const
{
    const Nayttorivi &rivi = m_rivit.at(i);
    if (rivi.osina) {
        const store::PaivanRivit::Tapahtuma &tapahtuma = *tapahtumaRivilla(rivi);
        return Aikarivi {Paa {tapahtuma.alku, m_paivat.at(std::size_t(rivi.paiva)).loppu(tapahtuma)}};
    }
    const qsizetype erotin = aikaErottimenKohta(rivi.teksti);
    if (erotin < 0) {
        return std::nullopt;
    }
    return Aikarivi {paaOsina(rivi.teksti.first(erotin))};
}

QList<qsizetype> PaivaTapahtumaMalli::rivitHetkella(qint64 tunti) const
{
    QList<qsizetype> tulos;
    if (m_rivit.isEmpty()) {
        return tulos;
    }
    if (tunti == -1) {
        // The all-day text is the run of untimed lines at the head of the list.
        for (qsizetype i = 0; i < m_rivit.size() && !aikarivi(i); ++i) {
            tulos.append(i);
        }
        if (!tulos.isEmpty()) {
            return tulos;
        }
    }
    for (qsizetype i = 0; i < m_rivit.size(); ++i) {
        const std::optional<Aikarivi> ajallinen = aikarivi(i);
        if (!ajallinen) {
            // After a leading timed line, the all-day row shows the first later item of some length.
            if (tunti == -1 && m_rivit.at(i).teksti.size() > 2) {
                return {i};
            }
            continue;
        }
        if (tunti == -1 || !ajallinen->paa) {
            continue;
        }
        const Paa &paa = *ajallinen->paa;
        const std::optional<Kello> alku = kello(paa.alku);
        const std::optional<Kello> loppu = kello(paa.loppu == u"00:00" ? QStringView(u"23:59") : paa.loppu);
        if (!alku || !loppu) {
            continue;
        }
        const double s = alku->tunnit;
        // An event past midnight is in the rows up to the day's end, where its box is drawn.
        const bool yli = loppu->tunnit * 60 + loppu->minuutit < s * 60 + alku->minuutit;
        const double e = yli ? 24 : loppu->tunnit;
        const double m = yli ? 0 : loppu->minuutit;
        const auto t = double(tunti);
        // An event without a duration is in its start hour's row, where its box is drawn.
        const bool kestoton = s == e && alku->minuutit == m;
        if ((s <= t && t < e) || (t == e && (m > 0 || kestoton))) {
            tulos.append(i);
        }
    }
    return tulos;
}

QString PaivaTapahtumaMalli::PalautaTapahtumaKysytyltaHetkelta(qint64 tunti) const
{
    QStringList osat;
    for (const qsizetype i : rivitHetkella(tunti)) {
        osat.append(nayttorivi(i));
    }
    return osat.join(u'\n');
}

std::optional<QStringList> PaivaTapahtumaMalli::PalautaTapahtumanAlkuJaTietoHetkelta(qint64 tunti) const
{
    QStringList tulos;
    for (qsizetype i = 0; i < m_rivit.size(); ++i) {
        const std::optional<Aikarivi> ajallinen = aikarivi(i);
        if (!ajallinen || !ajallinen->paa) {
            continue;
        }
        const QStringView alku = ajallinen->paa->alku;
        const qsizetype kaksoispiste = platform::textfile::indexOf(alku, u':');
        if (luku(kaksoispiste < 0 ? alku : alku.first(kaksoispiste)) != double(tunti)) {
            continue;
        }
        // The text is the piece after the first " • ", up to a second one, without the description.
        const QString rivi = nayttorivi(i);
        QStringView teksti = QStringView(rivi).sliced(aikaErottimenKohta(rivi) + aikaErotin.size());
        if (const qsizetype toinen = aikaErottimenKohta(teksti); toinen >= 0) {
            teksti.truncate(toinen);
        }
        if (const qsizetype selitys = teksti.indexOf(u"\\n", 0, Qt::CaseInsensitive); selitys >= 0) {
            teksti.truncate(selitys);
        }
        tulos.append(alku.toString());
        tulos.append(teksti.toString());
    }
    if (tulos.isEmpty()) {
        return std::nullopt;
    }
    return tulos;
}

PaivaTapahtumaMalli::Piirtoavain PaivaTapahtumaMalli::piirtoavain(const App &app) const
{
    Piirtoavain avain {
        .koko = koko(),
        .alkuaika = alkuaika,
        .loppuaika = loppuaika,
        .linjavari = linjavari,
        .ohutLinjavari = ohutLinjavari,
        .nuolivari = nuolivari,
        .tekstiFontinKoko = tekstiFontinKoko,
        .tekstinFontti = tekstinFontti,
        .onKellonAikaLista = onKellonAikaLista,
        .naytaTapahtumienPohjaVari = naytaTapahtumienPohjaVari,
        .piirraOikeaReuna = piirraOikeaReuna,
        .alustanVari = alustanVari,
        .pohja = app.viikkokalenteri.gvari_tapahtumakentatPohja,
        .lyhyt = app.ViikkokalenterinTuntinayttoLyhyt,
        .lataus = m_lataus,
        .tunnit = merkitytTapahtumatTunneittain,
        .kuvat = {},
    };
    avain.kuvat.reserve(KuvaTieto.size());
    for (const PaivaTapahtumaKuva &kuva : KuvaTieto) {
        avain.kuvat.append({kuva.Kuva.cacheKey(), kuva.AloitusTunti});
    }
    return avain;
}

void PaivaTapahtumaMalli::PiirraGridi(Piirtoalusta &g, const App &app)
{
    const int w = koko().width();
    const int h = koko().height();
    const qint64 n = rivienMaara();
    const double r = rivinKorkeus();
    const QColor pohja = app.viikkokalenteri.gvari_tapahtumakentatPohja;

    // Background; the two bottom pixel rows stay as they are, in the colour under the grid.
    if (naytaTapahtumienPohjaVari) {
        g.asetaVari(pohja);
        g.fillRect(0, 0, w + 1, h - 2);
    } else {
        g.clearRect(0, 0, w + 1, h - 2);
    }
    if (alustanVari && alustanVari->alpha() == 255) {
        g.asetaVari(*alustanVari);
        g.fillRect(0, h - 2, w, 2);
    }

    g.asetaVari(ohutLinjavari);
    for (qint64 l = 0; l <= n; ++l) {
        g.drawLine(0, rivinYla(l), w, rivinYla(l));
        g.drawLine(0, rivinYla(l), 0, rivinYla(l + 1));
    }

    g.asetaFontti(tekstinFontti);
    g.asetaKoko(double(float(tekstiFontinKoko)));
    g.asetaVari(linjavari);
    const double ts = g.koko();

    if (onKellonAikaLista) {
        piirraKellonajat(g, app, ts);
        return;
    }

    const Kolmiot kolmiot = naytettavatKolmiot();
    piirraLaatikot(g, kolmiot);

    // The all-day row covers whatever part of a box reaches into it.
    if (naytaTapahtumienPohjaVari) {
        g.asetaVari(pohja);
        g.fillRect(1, 1, w, r);
    } else {
        g.clearRect(1, 1, w, r);
    }

    piirraSiirtokolmiot(g, kolmiot);

    // The top line, the line under the all-day row and the left edge again over that fill.
    g.asetaVari(ohutLinjavari);
    for (qint64 i = 0; i <= 1; ++i) {
        g.drawLine(0, rivinYla(i), w, rivinYla(i));
        g.drawLine(0, rivinYla(i), 0, rivinYla(i + 1));
        if (piirraOikeaReuna) {
            g.drawLine(w - 1, 0, w - 1, h);
        }
    }

    piirraKokoPaiva(g, ts);
}

// As many all-day items as fit the row; nothing tells of the others.
void PaivaTapahtumaMalli::piirraKokoPaiva(Piirtoalusta &g, double ts) const
{
    const int w = koko().width();
    const double r = rivinKorkeus();
    g.asetaVari(linjavari);
    for (qsizetype k = 0; k < m_kokoPaiva.size(); ++k) {
        const double perusviiva = ts * double(k + 1);
        if (!(r > perusviiva)) {
            break;
        }
        g.drawCondensedString(nayttorivi(m_kokoPaiva.at(k)), 10, perusviiva, w - 15);
    }
}

// The hour labels of the time column: the all-day row, then one label per shown hour.
void PaivaTapahtumaMalli::piirraKellonajat(Piirtoalusta &g, const App &app, double ts) const
{
    const qint64 n = rivienMaara();
    const double s = koko().height() - 1;
    const double r = rivinKorkeus();
    const bool lyhyt = app.ViikkokalenterinTuntinayttoLyhyt;
    g.drawString(text::t(u"globaalitTermit.Koko_paiva"), 10, (ts + r) / 2);
    for (qint64 m = alkuaika + 1; m <= loppuaika; ++m) {
        const QString nimi = MuotoileTuntiTaydeksiKellonajaksi(m - 1, lyhyt) + viiva + MuotoileTuntiTaydeksiKellonajaksi(m, lyhyt);
        g.drawString(nimi, 10, (ts + r) / 2 + double(m - alkuaika) * s / double(n));
    }
}

void PaivaTapahtumaMalli::piirraLaatikot(Piirtoalusta &g, Kolmiot kolmiot)
{
    const double rivi = rivinKorkeus();
    const double s = koko().height() - 1;
    const auto n = double(rivienMaara());
    // A box is never lower than a line of its text with the text area's insets.
    const double tekstinKorkeus = std::trunc(g.koko()) + 11.5;
    // The deepest indent that leaves a box some width: (W − 6) − 6 × c > 0.
    const qint64 syvin = (koko().width() - 7) / 6;
    // The events of a start hour so crowded that the indent leaves their boxes no width: the time
    // they take together, and how many they are.
    struct Tungos {
        qsizetype maara = 0;
        double alku = 0;
        double loppu = 0;
    };
    std::array<Tungos, 24> tungokset {};
    // Event boxes, a later one over an earlier one.
    for (const Ajallinen &a : std::as_const(m_ajalliset)) {
        // An event without a duration fills its start hour's row, so that it can be seen; a short
        // one's box still holds a line of its text (its own height would leave a five-minute
        // event no box at all, and one under twenty minutes no text).
        const bool kestoton = a.kesto == 0;
        double kesto = kestoton ? 1 : a.kesto;
        if (kesto > 0 && rivi > 0) {
            kesto = std::max(kesto, tekstinKorkeus / rivi);
        }
        const double alku = kestoton ? std::trunc(a.alku) : a.alku;
        // A damaged time head can still give a negative duration: no box.
        if (!(kesto * s / n - 6 > 0)) {
            continue;
        }
        const qint64 c = sisennys(a.alku);
        if (c > syvin && c > 0) {
            // The count of a start hour in the day (sisennys) is what leaves no width.
            Tungos &t = tungokset[std::size_t(std::trunc(a.alku))];
            t.alku = t.maara == 0 ? alku : std::min(t.alku, alku);
            t.loppu = t.maara == 0 ? alku + kesto : std::max(t.loppu, alku + kesto);
            ++t.maara;
            continue;
        }
        const Tapahtumalaatikko laatikko = tapahtumanLaatikko(alku, kesto, c);
        if (!(laatikko.laatikko.width() > 0) || !(laatikko.laatikko.height() > 0)) {
            continue;
        }
        const QColor &vari = m_rivit.at(a.rivi).vari;
        const QColor tausta = vari.isValid() ? vari : valkoinen;
        piirraKehys(g, laatikko.laatikko, tausta);
        const QRect &alue = laatikko.tekstiAlue;
        KirjoitaTeksti(g, nayttorivi(a.rivi), alue.x(), alue.y(), alue.width(), alue.height());
    }
    // Such an hour still shows that its events stand there: one box for them, over the time they
    // take, saying how many they are.
    const auto mitta = [&g](const QString &teksti) {
        return g.stringWidth(teksti);
    };
    for (const Tungos &t : tungokset) {
        if (t.maara == 0) {
            continue;
        }
        const Tungoslaatikko laatikko = tungoksenLaatikko(t.alku, t.loppu, t.maara, kolmiot, g.koko(), mitta);
        piirraKehys(g, laatikko.laatikko, valkoinen);
        g.drawString(laatikko.teksti, laatikko.tekstinPaikka.x(), laatikko.tekstinPaikka.y());
    }
}

PaivaTapahtumaMalli::Tungoslaatikko PaivaTapahtumaMalli::tungoksenLaatikko(
    double alku, double loppu, qsizetype maara, Kolmiot kolmiot, double tekstinKoko, const std::function<double(const QString &)> &mitta) const
{
    const int w = koko().width();
    const double s = koko().height() - 1;
    const double n = double(rivienMaara());
    const double lh = std::trunc(tekstinKoko);
    // Over the time they take, and at least a line high: 3 pixels above the line, 5 below.
    const double yla = (alku + 1 - double(alkuaika)) * s / n + 3;
    const double matalin = lh + 8;
    const double korkeus = std::max((loppu - alku) * s / n - 6, matalin);
    // The scroll triangles that show, with 2 pixels around them.
    struct Kolmio {
        QRectF alue;
        bool ylos;
    };
    QList<Kolmio> kolmioille;
    for (const bool ylos : {true, false}) {
        if (ylos ? kolmiot.ylos : kolmiot.alas) {
            kolmioille.append({QRectF(siirtokolmionAlue(ylos).adjusted(-2, -2, 2, 2)), ylos});
        }
    }
    const auto sopii = [&](const QRectF &l) {
        return l.left() >= 3 && l.right() <= w - 3 && std::ranges::none_of(kolmioille, [&l](const Kolmio &k) {
            return l.intersects(k.alue);
        });
    };
    const QString luku = QString::number(maara);
    const QStringList tekstit {maara == 1 ? text::t(u"PaivaTapahtumaCanvas.kTungosYksi") : text::t(u"PaivaTapahtumaCanvas.kTungos", {luku}), luku};
    const auto tulos = [lh](const QString &teksti, const QRectF &l) {
        return Tungoslaatikko {l, teksti, QPointF(int(l.x() + 3), int(l.y() + 3) + lh)};
    };
    // Centred, as deep in as the boxes nest; beside a scroll triangle that stands in the way,
    // right or left of it; with the number alone where the words do not fit.
    for (const QString &teksti : tekstit) {
        const double leveys = std::ceil(mitta(teksti)) + 6;
        const double vasemmalla = int(w / 4.0) - 3 - leveys;
        const double oikealla = int(w / 4.0 + w / 2.0) + 3;
        for (const double x : {std::trunc((w - leveys) / 2), oikealla, vasemmalla}) {
            if (const QRectF l(x, yla, leveys, korkeus); sopii(l)) {
                return tulos(teksti, l);
            }
        }
    }
    // Where neither side has room: centred below the upward triangle or above the downward one,
    // still a line high.
    for (const QString &teksti : tekstit) {
        const double leveys = std::ceil(mitta(teksti)) + 6;
        QRectF l(std::trunc((w - leveys) / 2), yla, leveys, korkeus);
        for (const Kolmio &k : std::as_const(kolmioille)) {
            if (!l.intersects(k.alue)) {
                continue;
            }
            if (k.ylos) {
                const double ylin = k.alue.bottom();
                l = QRectF(l.x(), ylin, leveys, std::max(l.bottom(), ylin + matalin) - ylin);
            } else {
                const double alin = k.alue.top();
                const double ylin = std::min(l.top(), alin - matalin);
                l = QRectF(l.x(), ylin, leveys, alin - ylin);
            }
        }
        if (sopii(l)) {
            return tulos(teksti, l);
        }
    }
    // A column too narrow for even the number: the number, in a box of the column's width.
    return tulos(luku, QRectF(3, yla, std::max(1, w - 6), korkeus));
}

void PaivaTapahtumaMalli::piirraKehys(Piirtoalusta &g, const QRectF &l, const QColor &tausta)
{
    g.asetaVari(tausta);
    g.fillRoundRect(l.x(), l.y(), l.width(), l.height(), 10, 10);
    g.asetaVari(annaVastaVari(tausta));
    g.drawRoundRect(l.x(), l.y(), l.width(), l.height(), 10, 10);
}

PaivaTapahtumaMalli::Kolmiot PaivaTapahtumaMalli::naytettavatKolmiot() const
{
    if (m_ajalliset.isEmpty()) {
        return {};
    }
    return {double(alkuaika) > m_ajalliset.first().alku, m_ajalliset.last().alku >= double(loppuaika)};
}

void PaivaTapahtumaMalli::piirraSiirtokolmiot(Piirtoalusta &g, Kolmiot kolmiot)
{
    const int w = koko().width();
    const double s = koko().height() - 1;
    const double q = rivinKorkeus() / 3;
    const double r = rivinKorkeus();
    siirtokolmioYlos = kolmiot.ylos;
    siirtokolmioAlas = kolmiot.alas;
    g.asetaVari(nuolivari);
    if (kolmiot.ylos) {
        g.fillPolygon(QPolygonF({QPointF(int(w / 2.0), int(3 + r)), QPointF(int(w / 4.0 + w / 2.0), int(3 + r + q)), QPointF(int(w / 4.0), int(3 + r + q))}));
    }
    if (kolmiot.alas) {
        g.fillPolygon(QPolygonF({QPointF(int(w / 4.0), int(s - q - 3)), QPointF(int(w / 4.0 + w / 2.0), int(s - q - 3)), QPointF(int(w / 2.0), int(s - 3))}));
    }
}

void PaivaTapahtumaMalli::KirjoitaTeksti(Piirtoalusta &g, const QString &teksti, int x, int y, int leveys, int korkeus)
{
    // A grid paints its boxes again as the hours scroll and as the window is shown: a box of the
    // same text, width and font is laid out as before.
    const Asettelu::Avain avain {teksti, leveys, g.font()};
    if (const auto aiempi = std::ranges::find(m_asettelut, avain, &Asettelu::avain); aiempi != m_asettelut.end()) {
        sanat = aiempi->sanat;
        sanapituudet = aiempi->sanapituudet;
        rivit = aiempi->rivit;
    } else {
        asetteleTeksti(teksti, leveys, [&g](const QString &sana) {
            return g.stringWidth(sana);
        });
        // A day shows a few boxes; room for a few days' worth.
        if (m_asettelut.size() >= 32) {
            m_asettelut.erase(m_asettelut.begin());
        }
        m_asettelut.push_back({avain, sanat, sanapituudet, rivit});
    }
    // One line under another while the baseline lies above the area's bottom; nothing marks the
    // lines that do not fit, and a line wider than the area goes on past its right edge.
    const auto lh = qint64(std::trunc(g.koko()));
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const qint64 perusviiva = qint64(y) + lh * (i + 1);
        if (!(perusviiva < qint64(y) + korkeus)) {
            break;
        }
        g.drawString(rivit.at(i), x, double(perusviiva));
    }
}

// Fills `sanat` with the text's words as the lines may break after them. A time head and the
// bullet after it are words as any other.
void PaivaTapahtumaMalli::jaaSanoiksi(const QString &teksti)
{
    // A free-standing hyphen becomes a dash; a line may break after any other hyphen; the
    // store's line breaks and real line feeds become the break word.
    QString t = teksti;
    t.replace(u" - "_s, u" \u2013 "_s);
    t.replace(u"\\n"_s, u" "_s + rivinvaihtoSana + u" "_s, Qt::CaseInsensitive);
    t.replace(u"-"_s, u"- "_s);
    t.replace(u"\n"_s, u" "_s + rivinvaihtoSana + u" "_s);

    for (const QString &raaka : jaa(t, u' ')) {
        if (raaka.contains(u"http://"_s, Qt::CaseInsensitive)) {
            // A web address may break after any of its slashes.
            const QStringList palat = raaka.split(u'/');
            for (qsizetype i = 0; i < palat.size(); ++i) {
                sanat.append(i + 1 < palat.size() ? palat.at(i) + u'/' : palat.at(i));
            }
        } else {
            sanat.append(raaka);
        }
    }
}

void PaivaTapahtumaMalli::asetteleTeksti(const QString &teksti, double leveys, const std::function<double(const QString &)> &mitta)
{
    rivit.clear();
    sanat.clear();
    sanapituudet.clear();

    jaaSanoiksi(teksti);

    const double valilyonti = std::trunc(mitta(u" "_s));
    for (const QString &sana : std::as_const(sanat)) {
        sanapituudet.append(sana.isEmpty() ? valilyonti : mitta(sana));
    }

    // Every word counts with a space after it; a line wider than the area breaks before its
    // last word, and a word wider than the area stands whole on a line of its own. Lines from
    // word `alku` on; gives the word each line begins with.
    const qsizetype n = sanat.size() - 1;
    const auto rivita = [&](qsizetype alku) {
        QList<qsizetype> alut;
        qsizetype rivinAlku = alku;
        while (rivinAlku <= n) {
            double pituus = 0;
            qsizetype k = rivinAlku;
            alut.append(rivinAlku);
            while (true) {
                if (sanat.at(k) == rivinvaihtoSana) {
                    rivit.append(yhdista(sanat, rivinAlku, k));
                    rivinAlku = k + 1;
                    break;
                }
                pituus += sanapituudet.at(k) + valilyonti;
                if (k == n) {
                    if (pituus > leveys && n > rivinAlku) {
                        rivit.append(yhdista(sanat, rivinAlku, n));
                        alut.append(n);
                    }
                    rivit.append(pituus > leveys ? sanat.at(n) : yhdista(sanat, rivinAlku, n + 1));
                    return alut;
                }
                if (pituus > leveys) {
                    if (k == rivinAlku) {
                        rivit.append(sanat.at(k));
                        rivinAlku = k + 1;
                    } else {
                        rivit.append(yhdista(sanat, rivinAlku, k));
                        rivinAlku = k;
                    }
                    break;
                }
                ++k;
            }
        }
        return alut;
    };
    const QList<qsizetype> alut = rivita(0);

    // A time head's bullet that does not fit on the head's line goes in front of the title's
    // first line, which breaks as the title alone would: a bullet never takes a line of a box
    // that its title needs.
    const qsizetype luoti = 1;
    if (n > luoti && sanat.at(luoti) == luotiSana && sanat.at(luoti + 1) != rivinvaihtoSana) {
        if (const qsizetype j = alut.indexOf(luoti); j > 0) {
            rivit.resize(j);
            rivita(luoti + 1);
            rivit[j].prepend(luotiSana + u' ');
        }
    }

    for (QString &rivi : rivit) {
        rivi.replace(u"- "_s, u"-"_s);
        rivi.replace(u"/ "_s, u"/"_s);
    }
}

double PaivaTapahtumaMalli::kuvanYla(qint64 tunti) const
{
    return double(tunti - alkuaika + 1) * (koko().height() - 1) / double(rivienMaara());
}

void PaivaTapahtumaMalli::PiirraKuva(Piirtoalusta &g) const
{
    const double w = koko().width();
    for (const PaivaTapahtumaKuva &kuva : KuvaTieto) {
        if (kuva.Kuva.isNull() || kuva.Kuva.width() <= 0) {
            continue;
        }
        g.drawPicture(kuva.Kuva, 0, kuvanYla(kuva.AloitusTunti), w, kuva.Kuva.height() * w / kuva.Kuva.width());
    }
}

qint64 PaivaTapahtumaMalli::MinkaKuvanAluellaOllaan(int x, int y) const
{
    Q_UNUSED(x);
    const double w = koko().width();
    for (qsizetype i = 0; i < KuvaTieto.size(); ++i) {
        const QImage &kuva = KuvaTieto.at(i).Kuva;
        if (kuva.isNull() || kuva.width() <= 0) {
            continue;
        }
        const double yla = std::trunc(double(KuvaTieto.at(i).AloitusTunti - alkuaika + 1) * ((koko().height() - 1) / double(rivienMaara())));
        const double ala = std::trunc(w / kuva.width() * kuva.height() + yla);
        if (yla <= y && y <= ala) {
            return i;
        }
    }
    return -1;
}
