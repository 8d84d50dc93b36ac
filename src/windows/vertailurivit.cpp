#include "vertailurivit.h"

#include "almanac/viikkokalenteri.h"
#include "platform/date.h"
#include "store/lajittelu.h"
#include "store/paivatietue.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace vertailurivit
{

namespace
{

bool samat(const Rivi &a, const Rivi &b)
{
    for (int i : {int(Avain), int(Viesti), int(Alku), int(Teksti), int(Selitys)}) {
        if (a.solut[std::size_t(i)] != b.solut[std::size_t(i)]) {
            return false;
        }
    }
    return true;
}

// A key of eight digits that names a real day.
bool onPaiva(const QString &avain)
{
    const auto luku = store::avainLukuna(avain);
    if (!luku) {
        return false;
    }
    return QDate(int(*luku / 10000), int(*luku / 100 % 100), int(*luku % 100)).isValid();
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
            loppu = teksti.indexOf(erotin, alku);
            if (loppu < 0) {
                loppu = teksti.size();
            }
            return *this;
        }
        bool operator!=(const iterator &toinen) const
        {
            return alku != toinen.alku;
        }
    };

    [[nodiscard]] iterator begin() const
    {
        const qsizetype loppu = m_teksti.indexOf(m_erotin);
        return {m_teksti, m_erotin, 0, loppu < 0 ? m_teksti.size() : loppu};
    }
    [[nodiscard]] iterator end() const
    {
        return {m_teksti, m_erotin, -1, -1};
    }

private:
    QStringView m_teksti;
    QChar m_erotin;
};

} // namespace

QList<Rivi> lueTeksti(QStringView teksti)
{
    QList<Rivi> rivit;
    QString yhtenainen = teksti.toString();
    yhtenainen.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    for (const QStringView rivi : palat(yhtenainen, u'\n')) {
        QStringView kentat[3];
        qsizetype kenttia = 0;
        for (const QStringView kentta : palat(rivi, u'¶')) {
            if (kenttia < 3) {
                kentat[kenttia] = kentta;
            }
            ++kenttia;
        }
        if (kenttia < 2) {
            continue;
        }
        const QString avain = kentat[0].toString();
        QString viesti = kentat[1].toString();
        viesti.replace(u'‡', u'\r');
        if (!viesti.isEmpty()) {
            Rivi r;
            r.solut[Avain] = avain;
            r.solut[Viesti] = viesti;
            rivit.append(std::move(r));
        }
        if (kenttia < 3 || kentat[2].isEmpty()) {
            continue;
        }
        for (const QStringView merkinta : palat(kentat[2], u'‡')) {
            QStringView osat[8];
            qsizetype i = 0;
            for (const QStringView osa : palat(merkinta, u'†')) {
                if (i < 8) {
                    osat[i] = osa;
                }
                ++i;
            }
            if (osat[0].isEmpty() && osat[1].isEmpty() && osat[2].isEmpty()) {
                continue;
            }
            Rivi r;
            r.solut[Avain] = avain;
            for (int k = 0; k < 8; ++k) {
                // An empty cell takes no allocation of its own.
                if (!osat[k].isEmpty()) {
                    r.solut[std::size_t(Alku + k)] = osat[k].toString();
                }
            }
            rivit.append(std::move(r));
        }
    }
    return rivit;
}

void lajittele(QList<Rivi> &rivit)
{
    // Cell by cell, which is the order of the cells joined with TAB for every text without
    // control characters, without building the joined keys.
    QList<qsizetype> jarjestys(rivit.size());
    std::iota(jarjestys.begin(), jarjestys.end(), qsizetype(0));
    std::stable_sort(jarjestys.begin(), jarjestys.end(), [&rivit](qsizetype a, qsizetype b) {
        const auto &x = rivit[a].solut;
        const auto &y = rivit[b].solut;
        for (std::size_t i = Avain; i < Soluja; ++i) {
            if (const int ero = QStringView(x[i]).compare(QStringView(y[i]), Qt::CaseSensitive); ero != 0) {
                return ero < 0;
            }
        }
        return false;
    });
    QList<Rivi> jarjestetty;
    jarjestetty.reserve(rivit.size());
    for (const qsizetype i : std::as_const(jarjestys)) {
        Rivi r;
        r.solut = std::move(rivit[i].solut);
        jarjestetty.append(std::move(r));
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
        if (r.merkitty != merkitty || !onPaiva(r.solut[Avain])) {
            continue;
        }
        store::PaivaTietue tietue;
        tietue.avain = r.solut[Avain];
        if (!r.solut[Viesti].isEmpty() && r.solut[Alku].isEmpty()) {
            // A stored "‡" was shown as a line break; it goes back as one.
            tietue.viesti = r.solut[Viesti];
        } else if (!r.solut[Teksti].isEmpty() && (!r.solut[Alku].isEmpty() || !r.solut[Kesto].isEmpty())) {
            // The import's all-day entries have no start but a length; they are kept too.
            store::TapahtumaMerkinta m;
            m.alkuaika = r.solut[Alku];
            m.teksti = r.solut[Teksti];
            m.muistutus = r.solut[Muistutus];
            m.aani = r.solut[Aani];
            m.etukateen = r.solut[Ennen];
            m.kesto = r.solut[Kesto];
            m.tunniste = r.solut[Tunniste];
            m.kuvaus = r.solut[Selitys];
            tietue.tapahtumat.append(m);
        } else {
            continue;
        }
        tietueet.append(tietue.koodattu());
    }
    return store::lajitteleRivit(tietueet);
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
    QString tulos = teksti;
    tulos.replace(u"\\n "_s, u"\n"_s).replace(u"\\n"_s, u"\n"_s).replace(u'\r', u'\n');
    return tulos;
}

QString returnitErikoismerkeiksi(const QString &teksti)
{
    QString tulos = teksti;
    tulos.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\\n"_s);
    return tulos;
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
    if (!numeroita(tunnit) || !numeroita(minuutit) || tunnit.toInt() > 23 || minuutit.toInt() > 59) {
        return std::nullopt;
    }
    return tunnit + u':' + minuutit;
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
