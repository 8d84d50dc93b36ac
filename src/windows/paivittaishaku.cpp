#include "paivittaishaku.h"

#include "almanac/viikkokalenteri.h"
#include "text/tekstihaku.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace paivittaishaku
{

namespace
{

constexpr QChar kenttaRaja = u'¶';
constexpr QChar tapahtumaRaja = u'‡';
constexpr QChar osaRaja = u'†';

// A long search stays responsive and lets cooperative work run between records.
void tauko(qsizetype i)
{
    if ((i & 0x3FF) == 0x3FF && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// Where `merkki` first stands from `alku` on, the end where it doesn't. Pieces are short: a plain
// loop finds the next one sooner than a call into the vectorised search.
qsizetype seuraava(QStringView teksti, qsizetype alku, QChar merkki)
{
    const QChar *const loppu = teksti.data() + teksti.size();
    const QChar *p = teksti.data() + alku;
    while (p != loppu && *p != merkki) {
        ++p;
    }
    return p - teksti.data();
}

// Where `merkki` last stands before `ennen`, -1 where it doesn't.
qsizetype edellinen(QStringView teksti, qsizetype ennen, QChar merkki)
{
    while (--ennen >= 0 && teksti[ennen] != merkki) {
    }
    return ennen;
}

// The store keeps a message's line break as the two characters backslash and n. The pair and
// its two blanks are as long, so a copy is mended where it stands; `kenoviiva` is where the
// first backslash stands in `teksti`, past its end where there is none.
void yhdelleRiville(QStringView teksti, qsizetype kenoviiva, char16_t *kopio)
{
    for (qsizetype i = kenoviiva; i + 1 < teksti.size(); i = seuraava(teksti, i + 1, u'\\')) {
        if (teksti[i + 1] == u'n') {
            kopio[i] = u' ';
            kopio[++i] = u' ';
        }
    }
}

// The texts of a search's rows, written one after another into shared blocks: each is a QString
// whose characters lie in its block, ended by a NUL as every QString's are, so that 10⁵ rows cost
// a few allocations, and their freeing as few, instead of one each. A text changed later is
// copied out first, as any shared text is.
class Tekstilohkot
{
public:
    // A text of `pituus` units, written into its place by `kirjoita`.
    template<typename Kirjoita>
    QString lisaa(qsizetype pituus, Kirjoita kirjoita)
    {
        if (m_lohko.size + pituus + 1 > m_tilaa) {
            uusiLohko(pituus + 1);
        }
        char16_t *paikka = m_lohko.ptr + m_lohko.size;
        kirjoita(paikka);
        paikka[pituus] = u'\0';
        m_lohko.size += pituus + 1;
        QString::DataPointer teksti(m_lohko);
        teksti.ptr = paikka;
        teksti.size = pituus;
        return QString(std::move(teksti));
    }

    QString lisaa(QStringView teksti)
    {
        return lisaa(teksti.size(), [&](char16_t *kopio) {
            std::copy_n(teksti.utf16(), teksti.size(), kopio);
        });
    }

private:
    void uusiLohko(qsizetype vahintaan)
    {
        // The block given up stays while its texts do.
        m_lohko = QString::DataPointer(QTypedArrayData<char16_t>::allocate(std::max<qsizetype>(vahintaan, 1 << 15)));
        m_tilaa = m_lohko.constAllocatedCapacity();
    }

    // The block being written: `size` counts the units written into it.
    QString::DataPointer m_lohko;
    qsizetype m_tilaa = 0;
};

// Calls `teko` with each non-empty record of the store text, without first making a list of them.
template<typename Teko>
void jokaTietue(QStringView varasto, Teko teko)
{
    qsizetype i = 0;
    for (qsizetype alku = 0; alku < varasto.size();) {
        qsizetype loppu = varasto.indexOf(u'\n', alku);
        if (loppu < 0) {
            loppu = varasto.size();
        }
        if (loppu > alku) {
            tauko(++i);
            teko(varasto.sliced(alku, loppu - alku));
        }
        alku = loppu + 1;
    }
}

// Appends one record's hit rows. The first makes the day's date and key and takes them; the
// later ones share them with it.
class PaivanOsumat
{
public:
    PaivanOsumat(QList<Osuma> &rivit, Tekstilohkot &lohkot, QStringView avain)
        : m_rivit(rivit)
        , m_lohkot(lohkot)
        , m_avain(avain)
    {
    }

    // A piece of the record as it stands, a message's line breaks made blanks; `kenoviiva` is
    // where its first backslash stands, past its end where there is none.
    void lisaa(QStringView pala, qsizetype kenoviiva)
    {
        lisaa(m_lohkot.lisaa(pala.size(), [&](char16_t *kopio) {
            std::copy_n(pala.utf16(), pala.size(), kopio);
            yhdelleRiville(pala, kenoviiva, kopio);
        }));
    }

    // An event's row: its start, " — " and its text.
    void lisaaTapahtuma(QStringView aika, QStringView teksti)
    {
        constexpr QStringView valissa = u" — ";
        lisaa(m_lohkot.lisaa(aika.size() + valissa.size() + teksti.size(), [&](char16_t *kopio) {
            kopio = std::copy_n(aika.utf16(), aika.size(), kopio);
            kopio = std::copy_n(valissa.utf16(), valissa.size(), kopio);
            std::copy_n(teksti.utf16(), teksti.size(), kopio);
        }));
    }

    void lisaa(QString sisalto)
    {
        if (m_ensimmainen < 0) {
            m_ensimmainen = m_rivit.size();
            m_rivit.append({.paivays = m_lohkot.lisaa(viikkokalenteri::vvvvkkpp2paivays(m_avain)), .sisalto = std::move(sisalto), .avain = m_lohkot.lisaa(m_avain)});
            return;
        }
        const Osuma &ensimmainen = m_rivit.at(m_ensimmainen);
        Osuma osuma {.paivays = ensimmainen.paivays, .sisalto = std::move(sisalto), .avain = ensimmainen.avain};
        m_rivit.append(std::move(osuma));
    }

private:
    QList<Osuma> &m_rivit;
    Tekstilohkot &m_lohkot;
    QStringView m_avain;
    qsizetype m_ensimmainen = -1;
};

} // namespace

Tulos etsiTeksti(QString varasto, const QString &haku)
{
    Tulos tulos;
    if (haku.isEmpty()) {
        return tulos;
    }
    const tekstihaku::Haku haettava(haku);
    // A place found stands for as many UTF-16 units as the search text has: the search folds
    // unit by unit.
    const qsizetype pituus = haku.size();
    Tekstilohkot lohkot;
    jokaTietue(varasto, [&](QStringView rivi) {
        // Only the lines that hold the text anywhere are looked at piece by piece, and there the
        // search goes on from where it stands, once over the line: a piece is cut out only where
        // a place lies wholly inside it.
        const qsizetype ensimmainen = haettava.etsi(rivi);
        if (ensimmainen < 0) {
            return;
        }
        tulos.loytyi = true;
        const auto ensimmainenAlkaen = [&](qsizetype alku) {
            return alku <= ensimmainen ? ensimmainen : haettava.etsi(rivi, alku);
        };
        const qsizetype viestinRaja = seuraava(rivi, 0, kenttaRaja);
        // Most lines hold no backslash: their pieces are copied as they stand.
        const qsizetype kenoviiva = rivi.indexOf(u'\\');
        PaivanOsumat paiva(tulos.rivit, lohkot, rivi.first(viestinRaja));
        const auto lisaa = [&](qsizetype alku, qsizetype loppu) {
            const qsizetype keno = kenoviiva < 0 ? loppu : kenoviiva >= alku ? std::min(kenoviiva, loppu) : seuraava(rivi.first(loppu), alku, u'\\');
            paiva.lisaa(rivi.sliced(alku, loppu - alku), keno - alku);
        };
        if (viestinRaja < rivi.size()) {
            const qsizetype toinenRaja = rivi.indexOf(kenttaRaja, viestinRaja + 1);
            const qsizetype viestinLoppu = toinenRaja < 0 ? rivi.size() : toinenRaja;
            if (const qsizetype kohta = ensimmainenAlkaen(viestinRaja + 1); kohta >= 0 && kohta + pituus <= viestinLoppu) {
                lisaa(viestinRaja + 1, viestinLoppu);
            }
        }
        // The "†" pieces after the first, each found from the place that lies in it, looking
        // back to the "†" before it: a place with none before it lies in the first piece. A place
        // that runs past its piece's end leaves the piece out, and so would any later place in it.
        for (qsizetype alku = 0; alku <= rivi.size();) {
            const qsizetype kohta = ensimmainenAlkaen(alku);
            if (kohta < 0) {
                break;
            }
            const qsizetype palanAlku = edellinen(rivi, kohta, osaRaja) + 1;
            const qsizetype palanLoppu = seuraava(rivi, kohta, osaRaja);
            if (palanAlku > 0 && kohta + pituus <= palanLoppu) {
                lisaa(palanAlku, palanLoppu);
            }
            alku = palanLoppu + 1;
        }
    });
    return tulos;
}

Tulos etsiPaivista(QString varasto, qint64 alku, qint64 loppu)
{
    Tulos tulos;
    Tekstilohkot lohkot;
    jokaTietue(varasto, [&](QStringView rivi) {
        const qsizetype raja = rivi.indexOf(kenttaRaja);
        const qint64 luku = avainluku(raja < 0 ? rivi : rivi.left(raja));
        if (luku < alku || luku > loppu) {
            return;
        }
        tulos.loytyi = true;
        const QList<QStringView> kentat = rivi.split(kenttaRaja);
        PaivanOsumat paiva(tulos.rivit, lohkot, kentat.first());
        if (kentat.size() > 1 && !kentat[1].isEmpty()) {
            paiva.lisaa(kentat[1], seuraava(kentat[1], 0, u'\\'));
        }
        if (kentat.size() < 3) {
            return;
        }
        // Each entry's start and text found where they stand and written into the blocks: a day
        // of many events makes no list or string of its own for each.
        const QStringView merkinnat = kentat[2];
        for (qsizetype merkinnanAlku = 0; merkinnanAlku <= merkinnat.size();) {
            const qsizetype merkinnanLoppu = seuraava(merkinnat, merkinnanAlku, tapahtumaRaja);
            const QStringView merkinta = merkinnat.sliced(merkinnanAlku, merkinnanLoppu - merkinnanAlku);
            merkinnanAlku = merkinnanLoppu + 1;
            const qsizetype aikaLoppuu = seuraava(merkinta, 0, osaRaja);
            if (aikaLoppuu == 0) {
                continue;
            }
            const QStringView teksti = aikaLoppuu < merkinta.size() ? merkinta.sliced(aikaLoppuu + 1, seuraava(merkinta, aikaLoppuu + 1, osaRaja) - aikaLoppuu - 1) : QStringView();
            paiva.lisaaTapahtuma(merkinta.first(aikaLoppuu), teksti);
        }
    });
    return tulos;
}

qint64 avainluku(QStringView teksti)
{
    teksti = teksti.trimmed();
    qint64 luku = 0;
    for (const QChar c : teksti) {
        if (!c.isDigit() || c.unicode() > u'9') {
            break;
        }
        if (luku > 99'999'999'999'999LL) {
            break;
        }
        luku = luku * 10 + (c.unicode() - u'0');
    }
    return luku;
}

QString taydennaPaivaTaiKuukausi(const QString &teksti)
{
    if (teksti.isEmpty()) {
        return u"01"_s;
    }
    if (teksti.size() == 1) {
        return u'0' + teksti;
    }
    return teksti;
}

QString taydennaVuosi(const QString &teksti, int nykyinenVuosi)
{
    const QString vuosi = QString::number(nykyinenVuosi);
    if (teksti.size() >= 4 || vuosi.size() < 4) {
        return teksti.isEmpty() ? vuosi : teksti;
    }
    return vuosi.left(4 - teksti.size()) + teksti;
}

QList<Sijainti> tulostusAsettelu(const QList<TulostusRivi> &rivit, double rivitysleveys, double sivunKorkeus)
{
    QList<Sijainti> sijainnit;
    sijainnit.reserve(rivit.size());
    int sivu = 0;
    int k = 0;
    qint64 e = 0;
    for (const TulostusRivi &rivi : rivit) {
        const auto tekstiY = [&] {
            return 94.0 + 32.0 * k + 11.0 * double(e);
        };
        const bool taynna = 124.0 + 32.0 * k + 11.0 * double(e) >= sivunKorkeus;
        // A row's own wrapped lines must fit above the bottom too.
        const bool yli = tekstiY() + rivi.alaosa > sivunKorkeus;
        if (k > 0 && (taynna || yli)) {
            ++sivu;
            k = 0;
            e = 0;
        }
        sijainnit.append({.sivu = sivu, .paivaysY = 80.0 + 32.0 * k + 11.0 * double(e), .tekstiY = tekstiY()});
        if (rivitysleveys > 0) {
            e = qint64(std::trunc(double(e) + rivi.leveys / rivitysleveys));
        }
        ++k;
    }
    return sijainnit;
}

} // namespace paivittaishaku
