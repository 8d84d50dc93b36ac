#include "vertailurivit.h"

#include "almanac/viikkokalenteri.h"
#include "platform/date.h"
#include "store/lajittelu.h"
#include "store/paivatietue.h"
#include "store/yhdistys.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vertailurivit
{

namespace
{

bool samat(const Rivi &a, const Rivi &b)
{
    for (int i : {int(Avain), int(Viesti), int(Alku), int(Teksti), int(Selitys)}) {
        if (a.solu(i) != b.solu(i)) {
            return false;
        }
    }
    return true;
}

// The one order of rows: cell by cell, case-sensitively.
bool ennen(const Rivi &a, const Rivi &b)
{
    for (int i = Avain; i < Soluja; ++i) {
        if (const int ero = a.solu(i).compare(b.solu(i), Qt::CaseSensitive); ero != 0) {
            return ero < 0;
        }
    }
    return false;
}

// The first eight characters of a date key as two numbers, a missing character as 0. A key that
// comes before another in text order never gets larger numbers, so rows whose numbers differ
// are in order without their texts being read.
struct Jarjestysavain {
    quint64 alku = 0;
    quint64 loppu = 0;
    qsizetype rivi = 0;
};

Jarjestysavain jarjestysavain(QStringView avain, qsizetype rivi)
{
    Jarjestysavain tulos {.rivi = rivi};
    for (qsizetype i = 0; i < 8; ++i) {
        const quint64 merkki = i < avain.size() ? avain[i].unicode() : 0;
        quint64 &osa = i < 4 ? tulos.alku : tulos.loppu;
        osa = osa << 16 | merkki;
    }
    return tulos;
}

// A key of eight digits that names a real day.
bool onPaiva(QStringView avain)
{
    const auto luku = store::avainLukuna(avain);
    if (!luku) {
        return false;
    }
    return QDate(int(*luku / 10000), int(*luku / 100 % 100), int(*luku % 100)).isValid();
}

// A row with a field of an event entry set: the import's all-day entries have no start, and the
// one that carries a day message's identifier has nothing but its description.
bool onMerkinta(const Rivi &rivi)
{
    for (int i = Alku; i < Soluja; ++i) {
        if (!rivi.solu(i).isEmpty()) {
            return true;
        }
    }
    return false;
}

// The value of a text's leading number ("30M" is 30, "ab" 0), as the editor's rules read numbers.
double numero(QStringView teksti)
{
    qsizetype loppu = 0;
    if (loppu < teksti.size() && (teksti[loppu] == u'-' || teksti[loppu] == u'+')) {
        ++loppu;
    }
    bool piste = false;
    while (loppu < teksti.size() && (teksti[loppu].isDigit() || (teksti[loppu] == u'.' && !piste))) {
        piste = piste || teksti[loppu] == u'.';
        ++loppu;
    }
    return teksti.first(loppu).toDouble();
}

// A part of a typed time at two characters: "" as "00", one character padded on its side.
QString kaksiMerkkia(QString osa, bool nollaEteen)
{
    if (osa.isEmpty()) {
        return u"00"_s;
    }
    if (osa.size() == 1) {
        return nollaEteen ? QString(u'0' + osa) : QString(osa + u'0');
    }
    return osa.left(2);
}

bool numeroita(QStringView teksti)
{
    return std::ranges::all_of(teksti, [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
}

// Where the next `erotin` from `alku` is, or the text's end. Pieces are short: a plain loop beats
// the general search, which costs more to set up than to run here.
qsizetype seuraava(QStringView teksti, qsizetype alku, QChar erotin)
{
    while (alku < teksti.size() && teksti[alku] != erotin) {
        ++alku;
    }
    return alku;
}

// The pieces of a text between its separators, as QStringView::split gives them, found without
// making a list: a store has hundreds of thousands of them.
class palat
{
public:
    palat(QStringView teksti, QChar erotin)
        : m_teksti(teksti)
        , m_erotin(erotin)
    {
    }

    struct iterator {
        QStringView teksti;
        QChar erotin;
        qsizetype alku;
        qsizetype loppu;

        QStringView operator*() const
        {
            return teksti.sliced(alku, loppu - alku);
        }
        iterator &operator++()
        {
            if (loppu >= teksti.size()) {
                alku = -1;
                return *this;
            }
            alku = loppu + 1;
            loppu = seuraava(teksti, alku, erotin);
            return *this;
        }
        bool operator!=(const iterator &toinen) const
        {
            return alku != toinen.alku;
        }
    };

    [[nodiscard]] iterator begin() const
    {
        return {m_teksti, m_erotin, 0, seuraava(m_teksti, 0, m_erotin)};
    }
    [[nodiscard]] iterator end() const
    {
        return {m_teksti, m_erotin, -1, -1};
    }

private:
    QStringView m_teksti;
    QChar m_erotin;
};

// The rows of one record (a line without its line end).
void lueTietue(QStringView tietue, QList<Rivi> &rivit)
{
    QStringView kentat[3];
    qsizetype kenttia = 0;
    for (const QStringView kentta : palat(tietue, u'¶')) {
        if (kenttia < 3) {
            kentat[kenttia] = kentta;
        }
        ++kenttia;
    }
    if (kenttia < 2) {
        return;
    }
    std::array<QStringView, Soluja> solut;
    solut[Avain] = kentat[0];
    if (!kentat[1].isEmpty()) {
        // A stored "‡" is held as CR; a message seldom has one.
        QString viesti;
        solut[Viesti] = kentat[1];
        if (kentat[1].contains(u'‡')) {
            viesti = kentat[1].toString().replace(u'‡', u'\r');
            solut[Viesti] = viesti;
        }
        rivit.append(Rivi(solut));
        solut[Viesti] = {};
    }
    if (kenttia < 3 || kentat[2].isEmpty()) {
        return;
    }
    const qsizetype ensimmainen = rivit.size() - (kentat[1].isEmpty() ? 0 : 1);
    QString mukana;
    for (const QStringView merkinta : palat(kentat[2], u'‡')) {
        std::array<QStringView, 8> osat;
        qsizetype i = 0;
        for (const QStringView osa : palat(merkinta, u'†')) {
            if (i < 8) {
                osat[std::size_t(i)] = osa;
            }
            ++i;
        }
        if (std::ranges::all_of(osat, &QStringView::isEmpty)) {
            continue;
        }
        if (!store::onTapahtuma(osat[0], osat[1], osat[2])) {
            mukana += (mukana.isEmpty() ? QString() : QString(u'‡')) + merkinta;
            continue;
        }
        std::copy(osat.begin(), osat.end(), solut.begin() + Alku);
        rivit.append(Rivi(solut));
    }
    if (!mukana.isEmpty() && rivit.size() > ensimmainen) {
        rivit[ensimmainen].mukana = std::move(mukana);
    }
}

// The entries a row carries.
void lisaaMukana(const Rivi &rivi, store::PaivaTietue &tietue)
{
    for (const QStringView merkinta : palat(rivi.mukana, u'‡')) {
        if (!merkinta.isEmpty()) {
            tietue.tapahtumat.append(store::TapahtumaMerkinta::purettu(merkinta));
        }
    }
}

// The entries `mista` carries moved onto `mihin` of the same date, those it carries already once.
void siirraMukana(Rivi &mista, Rivi &mihin)
{
    for (const QStringView merkinta : palat(mista.mukana, u'‡')) {
        bool jo = false;
        for (const QStringView oma : palat(mihin.mukana, u'‡')) {
            jo = jo || oma == merkinta;
        }
        if (!jo && !merkinta.isEmpty()) {
            mihin.mukana += (mihin.mukana.isEmpty() ? QString() : QString(u'‡')) + merkinta;
        }
    }
    mista.mukana.clear();
}

// The records of a store text by their date keys.
QHash<quint32, QStringView> avaimittain(QStringView teksti)
{
    QHash<quint32, QStringView> tietueet;
    for (const QStringView tietue : palat(teksti, u'\n')) {
        if (const std::optional<quint32> avain = store::rivinAvain(tietue)) {
            tietueet.insert(*avain, tietue);
        }
    }
    return tietueet;
}

} // namespace

Rivi::Rivi(const std::array<QStringView, Soluja> &solut)
{
    qint32 pituus = 0;
    for (std::size_t i = Avain; i < Soluja; ++i) {
        pituus += qint32(solut[i].size());
        m_loput[i] = pituus;
    }
    if (pituus == 0) {
        return;
    }
    m_teksti = QString(pituus, Qt::Uninitialized);
    QChar *kohta = m_teksti.data();
    for (std::size_t i = Avain; i < Soluja; ++i) {
        kohta = std::copy(solut[i].begin(), solut[i].end(), kohta);
    }
}

void Rivi::asetaSolu(int solu, QStringView teksti)
{
    const auto i = std::size_t(solu);
    const qint32 alku = m_loput[i - 1];
    const qint32 vanha = m_loput[i] - alku;
    m_teksti.replace(alku, vanha, teksti.data(), teksti.size());
    const auto ero = qint32(teksti.size()) - vanha;
    for (std::size_t j = i; j < Soluja; ++j) {
        m_loput[j] += ero;
    }
}

QList<Rivi> lueTeksti(QStringView teksti)
{
    QList<Rivi> rivit;
    // Files with CR line ends are made LF first; the store's own LF text is read as it is.
    QString yhtenainen;
    if (teksti.contains(u'\r')) {
        yhtenainen = teksti.toString();
        yhtenainen.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        teksti = yhtenainen;
    }
    for (const QStringView tietue : palat(teksti, u'\n')) {
        lueTietue(tietue, rivit);
    }
    return rivit;
}

void lajittele(QList<Rivi> &rivit)
{
    QList<Jarjestysavain> jarjestys;
    jarjestys.reserve(rivit.size());
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        jarjestys.append(jarjestysavain(rivit[i].solu(Avain), i));
    }
    std::stable_sort(jarjestys.begin(), jarjestys.end(), [&rivit](const Jarjestysavain &a, const Jarjestysavain &b) {
        if (a.alku != b.alku) {
            return a.alku < b.alku;
        }
        if (a.loppu != b.loppu) {
            return a.loppu < b.loppu;
        }
        return ennen(rivit[a.rivi], rivit[b.rivi]);
    });
    QList<Rivi> jarjestetty;
    jarjestetty.reserve(rivit.size());
    for (const Jarjestysavain &j : std::as_const(jarjestys)) {
        Rivi &r = jarjestetty.emplaceBack(std::move(rivit[j.rivi]));
        r.merkitty = false;
        r.kursiivi = false;
    }
    rivit = std::move(jarjestetty);
}

QList<bool> merkitseDuplikaatit(QList<Rivi> &rivit)
{
    QList<bool> liput(rivit.size(), false);
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const bool kaksoiskappale = i + 1 < rivit.size() && samat(rivit[i], rivit[i + 1]);
        liput[i] = kaksoiskappale;
        rivit[i].merkitty = !kaksoiskappale;
        if (kaksoiskappale) {
            rivit[i].kursiivi = true;
            // The twin that stays when this one is weeded takes the entries along.
            siirraMukana(rivit[i], rivit[i + 1]);
        }
    }
    return liput;
}

void poistaMerkitsemattomat(QList<Rivi> &rivit, QList<bool> &liput)
{
    rivit.removeIf([](const Rivi &r) {
        return !r.merkitty;
    });
    liput = QList<bool>(rivit.size(), false);
}

QString muotoile(const QList<Rivi> &rivit, bool merkitty)
{
    QStringList tietueet;
    for (const Rivi &r : rivit) {
        if (r.merkitty != merkitty || !onPaiva(r.solu(Avain))) {
            continue;
        }
        store::PaivaTietue tietue;
        tietue.avain = r.solu(Avain).toString();
        if (!r.solu(Viesti).isEmpty() && r.solu(Alku).isEmpty()) {
            // A stored "‡" was shown as a line break; it goes back as one.
            tietue.viesti = r.solu(Viesti).toString();
        } else if (onMerkinta(r)) {
            store::TapahtumaMerkinta m;
            m.alkuaika = r.solu(Alku).toString();
            m.teksti = r.solu(Teksti).toString();
            m.muistutus = r.solu(Muistutus).toString();
            m.aani = r.solu(Aani).toString();
            m.etukateen = r.solu(Ennen).toString();
            m.kesto = r.solu(Kesto).toString();
            m.tunniste = r.solu(Tunniste).toString();
            m.kuvaus = r.solu(Selitys).toString();
            tietue.tapahtumat.append(m);
        } else {
            continue;
        }
        lisaaMukana(r, tietue);
        tietueet.append(tietue.koodattu());
    }
    return store::lajitteleRivit(tietueet);
}

QList<store::PaivaTietue> varastonMuutokset(const QString &pohja, const QString &oma, const std::function<QStringView(quint32 avain)> &nyt)
{
    const QHash<quint32, QStringView> pohjassa = avaimittain(pohja);
    const QHash<quint32, QStringView> omassa = avaimittain(oma);
    QList<quint32> avaimet = pohjassa.keys();
    for (auto it = omassa.cbegin(); it != omassa.cend(); ++it) {
        if (!pohjassa.contains(it.key())) {
            avaimet.append(it.key());
        }
    }
    std::sort(avaimet.begin(), avaimet.end());
    QList<store::PaivaTietue> muutokset;
    for (const quint32 avain : std::as_const(avaimet)) {
        const QStringView pohjanTietue = pohjassa.value(avain);
        const QStringView omaTietue = omassa.value(avain);
        if (pohjanTietue == omaTietue) {
            continue;
        }
        // The store's record read as the list reads records, so that it compares with the others.
        const QStringView nykyinen = nyt(avain);
        const QList<Rivi> nytRiveina = lueTeksti(nykyinen);
        const QString nytListana = muotoile(nytRiveina, false);
        store::PaivaTietue tietue
            = store::yhdistaTietue(store::PaivaTietue::purettu(pohjanTietue), store::PaivaTietue::purettu(omaTietue), store::PaivaTietue::purettu(nytListana));
        tietue.avain = QString::number(avain);
        // No row carried them, so the user never saw them to change.
        if (nytRiveina.isEmpty()) {
            for (const store::TapahtumaMerkinta &m : store::PaivaTietue::purettu(nykyinen).tapahtumat) {
                if (!tietue.tapahtumat.contains(m)) {
                    tietue.tapahtumat.append(m);
                }
            }
        }
        if (store::lajitteleReturnEroteltuJoukko(tietue.koodattu()) != nykyinen) {
            muutokset.append(std::move(tietue));
        }
    }
    return muutokset;
}

QString muutaPaivaykseksi(const QString &avain)
{
    return avain.right(2) + u'.' + avain.mid(4, 2) + u'.' + avain.left(4);
}

QString muutaKellonAjaksi(const QString &kesto)
{
    QString loput = kesto;
    if (const qsizetype pt = loput.indexOf(u"PT"_s); pt >= 0) {
        loput.remove(pt, 2);
    }
    const QList<QStringView> osat = QStringView(loput).split(u'H');
    const QStringView minuutit = osat.size() > 1 ? osat[1] : QStringView();
    return osat[0].toString() + u':' + (numero(minuutit) > 0 ? minuutit.toString() : u"00"_s);
}

QString erikoismerkitReturneiksi(const QString &teksti)
{
    // A lone CR left in a cell breaks the line as well.
    return store::erikoismerkitReturneiksi(teksti).replace(u'\r', u'\n');
}

QString returnitErikoismerkeiksi(const QString &teksti)
{
    return store::rivinvaihdotKoodatuiksi(teksti);
}

std::optional<QString> paivaAvaimeksi(const QString &teksti)
{
    platform::Date paiva;
    if (!viikkokalenteri::gOmaParsiPaiva(teksti, paiva) || paiva.year() < 1 || paiva.year() > 9999) {
        return std::nullopt;
    }
    return paiva.sqlDate().remove(u'-');
}

std::optional<QString> aloitusajaksi(const QString &teksti)
{
    if (teksti.isEmpty()) {
        return std::nullopt;
    }
    const QStringList osat = teksti.split(u':');
    const QString tunnit = kaksiMerkkia(osat[0], true);
    const QString minuutit = kaksiMerkkia(osat.size() > 1 ? osat[1] : u"00"_s, false);
    if (!numeroita(tunnit) || !numeroita(minuutit)) {
        return std::nullopt;
    }
    // Each part has two digits at most. Hours lose 24 and minutes 60 while they are above that,
    // which leaves 24 and 60 themselves: 24:00 is the day's end, and another minute of hour 24 or
    // a minute 60 names no time of day.
    int tunti = tunnit.toInt();
    while (tunti > 24) {
        tunti -= 24;
    }
    int minuutti = minuutit.toInt();
    while (minuutti > 60) {
        minuutti -= 60;
    }
    if (minuutti > 59 || (tunti == 24 && minuutti > 0)) {
        return std::nullopt;
    }
    return u"%1:%2"_s.arg(tunti, 2, 10, QChar(u'0')).arg(minuutti, 2, 10, QChar(u'0'));
}

KestonMuutos kestoksi(const QString &teksti)
{
    if (teksti.isEmpty()) {
        return {};
    }
    const QStringList osat = teksti.split(u':');
    if (osat.size() > 2) {
        return {.virheellinen = true};
    }
    if (osat.size() == 1) {
        return numero(osat[0]) > 0 ? KestonMuutos {.arvo = u"PT"_s + osat[0] + u'H'} : KestonMuutos {};
    }
    const QString &tunnit = osat[0];
    QString minuutit = osat[1];
    if (minuutit.isEmpty() || numero(minuutit) == 0) {
        return {.arvo = u"PT"_s + tunnit + u'H'};
    }
    if (minuutit.size() == 1) {
        minuutit += u'0';
    }
    return {.arvo = u"PT"_s + tunnit + u'H' + minuutit.left(2)};
}

} // namespace vertailurivit
