/*
 * Keeps the name days of three calendars in day cells and answers which names a day has and which
 * days a name has. Loading takes a text for each calendar and month from a function table and
 * files its records by day. Look-ups by day fetch one cell and pass its records through a filter,
 * while the search by name scans the cells of a whole calendar. The overloads without a table
 * argument use one shared set of tables, which must be loaded first; until then they find nothing.
 */
#include "nimipaivatiedot.h"

#include "almanac/data/nimipaivadata.h"
#include "paivat_p.h"
#include "platform/date.h"
#include "platform/textfile.h"

#include <QLoggingCategory>

#include <array>
#include <mutex>
#include <utility>

Q_LOGGING_CATEGORY(lcNimipaivat, "orvelia.almanac")

using namespace Qt::StringLiterals;

namespace nimipaivatiedot
{

namespace
{
constexpr QChar sarkain = u'\t';
constexpr QLatin1StringView erotin(", ");

// Field i (from 0) of a TAB-separated record; a field the record lacks is empty.
QStringView kentta(QStringView tietue, int i)
{
    return platform::textfile::field(tietue, sarkain, i);
}

// Both bounds are inclusive. An empty field reads as 0, which as a first year already lets any
// year from 0 up pass, but as a last year needs its own test. With a last year of 1994 and no
// first year, 1994 passes and 1995 does not.
bool voimassa(QStringView tietue, qint64 vuosi)
{
    if (vuosi < almanac_p::kokonaisluku(kentta(tietue, 3))) {
        return false;
    }
    const qint64 viimeinen = almanac_p::kokonaisluku(kentta(tietue, 2));
    return viimeinen == 0 || vuosi <= viimeinen;
}

const QString *solu(const Nimipaivataulut &taulut, qint64 kalenteri, qint64 kuukausi, qint64 paiva)
{
    const Paivasolut *taulu = taulut.taulu(kalenteri);
    // Checked while the values are still signed 64-bit, since a negative one would turn into a
    // huge index. Zero is let through because the arrays have a row and a cell for it.
    if (!taulu || kuukausi < 0 || kuukausi > 12 || paiva < 0 || paiva > 31) {
        return nullptr;
    }
    return &(*taulu)[size_t(kuukausi)][size_t(paiva)];
}

// Shared by both look-ups by day; valitse decides record by record whether the name is taken.
template<typename Valinta>
QString nimet(const Nimipaivataulut &taulut, qint64 kalenteri, qint64 kuukausi, qint64 paiva, Valinta valitse)
{
    const QString *s = solu(taulut, kalenteri, kuukausi, paiva);
    if (!s) {
        return {};
    }
    QString tulos;
    for (const QStringView tietue : QStringTokenizer(*s, rivinvaihto)) {
        // Splitting an empty cell still yields one empty piece, which would otherwise add a lone
        // separator to the result.
        if (!tietue.isEmpty() && valitse(tietue)) {
            tulos += kentta(tietue, 1) + erotin;
        }
    }
    return tulos;
}

// The only way to the shared tables for writing; other files get them through nimipaivat(), which
// is const.
Nimipaivataulut &ohjelmanTaulut()
{
    static Nimipaivataulut taulut;
    return taulut;
}

using Kuukausifunktio = QString (*)();
// The rows must follow the calendar codes 0, 1, 2 and the columns the months, because
// lataaNimipaivat indexes by both. A swapped entry would file names in the wrong place without any
// warning.
constexpr std::array<std::array<Kuukausifunktio, 12>, 3> kuukausifunktiot = {{
    {suominimiTAM,
        suominimiHEL,
        suominimiMAA,
        suominimiHUH,
        suominimiTOU,
        suominimiKES,
        suominimiHEI,
        suominimiELO,
        suominimiSYY,
        suominimiLOK,
        suominimiMAR,
        suominimiJOU},
    {ruotsinimiTAM,
        ruotsinimiHEL,
        ruotsinimiMAA,
        ruotsinimiHUH,
        ruotsinimiTOU,
        ruotsinimiKES,
        ruotsinimiHEI,
        ruotsinimiELO,
        ruotsinimiSYY,
        ruotsinimiLOK,
        ruotsinimiMAR,
        ruotsinimiJOU},
    {ortonimiTAM,
        ortonimiHEL,
        ortonimiMAA,
        ortonimiHUH,
        ortonimiTOU,
        ortonimiKES,
        ortonimiHEI,
        ortonimiELO,
        ortonimiSYY,
        ortonimiLOK,
        ortonimiMAR,
        ortonimiJOU},
}};
} // namespace

const Paivasolut *Nimipaivataulut::taulu(qint64 kalenteri) const
{
    switch (kalenteri) {
    case Suomi:
        return &nimipaivatSuomi;
    case Ruotsi:
        return &nimipaivatRuotsi;
    case Orto:
        return &nimipaivatOrto;
    default:
        return nullptr;
    }
}

Paivasolut *Nimipaivataulut::taulu(qint64 kalenteri)
{
    // Without as_const the call would choose this same overload and never end. The cast only gives
    // back the write access this object already had.
    return const_cast<Paivasolut *>(std::as_const(*this).taulu(kalenteri));
}

// Adds to what the cells hold and never clears them, so filing the same text twice would double
// its records.
void taytaVektori(Nimipaivataulut &taulut, qint64 kuukausi, qint64 kalenteri, QStringView kuukausiteksti)
{
    Paivasolut *taulu = taulut.taulu(kalenteri);
    if (!taulu) {
        return;
    }
    if (kuukausi < 1 || kuukausi > 12) {
        if (!kuukausiteksti.isEmpty()) {
            qCWarning(lcNimipaivat) << "name days of month" << kuukausi << "skipped: no such month";
        }
        return;
    }
    auto &rivi = (*taulu)[size_t(kuukausi)];
    for (const QStringView tietue : QStringTokenizer(kuukausiteksti, rivinvaihto)) {
        if (tietue.isEmpty()) {
            continue;
        }
        // Reads the DD of MMDD: "0224" gives 24. A line too short to have these characters reads
        // as 0 and is skipped below.
        const qint64 paiva = almanac_p::kokonaisluku(tietue.mid(2, 2));
        if (paiva < 1 || paiva > 31) {
            qCWarning(lcNimipaivat) << "name-day record skipped, no day 1 to 31 in its date:" << tietue;
            continue;
        }
        QString &s = rivi[size_t(paiva)];
        if (!s.isEmpty()) {
            s += rivinvaihto;
        }
        s += tietue;
    }
}

void lataaNimipaivat(Nimipaivataulut &taulut)
{
    for (qint64 kalenteri = Suomi; kalenteri <= Orto; ++kalenteri) {
        for (qint64 kuukausi = 1; kuukausi <= 12; ++kuukausi) {
            // The function table counts months from 0, the cells from 1. The loop over calendars
            // relies on the codes being consecutive.
            taytaVektori(taulut, kuukausi, kalenteri, kuukausifunktiot[size_t(kalenteri)][size_t(kuukausi - 1)]());
        }
    }
}

QString gnimipaivatieto(const Nimipaivataulut &taulut, qint64 kalenteri, qint64 kuukausi, qint64 paiva)
{
    return nimet(taulut, kalenteri, kuukausi, paiva, [](QStringView) {
        return true;
    });
}

QString gnimipaivatieto(const Nimipaivataulut &taulut, qint64 kalenteri, qint64 kuukausi, qint64 paiva, qint64 vuosi)
{
    return nimet(taulut, kalenteri, kuukausi, paiva, [vuosi](QStringView tietue) {
        return voimassa(tietue, vuosi);
    });
}

QString paivanNimet(const Nimipaivataulut &taulut, qint64 kalenteri, const platform::Date &paiva)
{
    QString nimet = gnimipaivatieto(taulut, kalenteri, paiva.month(), paiva.day(), paiva.year());
    // Each name brings its own separator, so the last one is cut here; a day without names has
    // none to cut.
    if (nimet.endsWith(u", ")) {
        nimet.chop(2);
    }
    return nimet;
}

// Turns the name into a needle with a TAB at each end that must coincide with a field's edge, then
// searches the cells' raw text for it.
QString gMilloinNimiPaiva(const Nimipaivataulut &taulut, QStringView nimi, qint64 kalenteri)
{
    enum class Haku { Koko, Alku, Loppu };

    const qsizetype tahti = nimi.indexOf(u'*');
    Haku haku = Haku::Koko;
    QString neula;
    if (tahti < 0) {
        neula = sarkain + nimi.toString() + sarkain;
    } else if (tahti == 0) {
        // Tested before the star at the end, so a lone "*" comes here; its needle is just a TAB,
        // which any record with fields contains.
        haku = Haku::Loppu;
        neula = nimi.sliced(1).toString() + sarkain;
    } else if (tahti == nimi.size() - 1) {
        haku = Haku::Alku;
        neula = sarkain + nimi.first(tahti).toString();
    } else {
        return {};
    }

    const Paivasolut *taulu = taulut.taulu(kalenteri);
    if (!taulu) {
        return {};
    }
    QStringList osumat;
    for (int kuukausi = 1; kuukausi <= 12; ++kuukausi) {
        for (int paiva = 1; paiva <= 31; ++paiva) {
            const QString &s = (*taulu)[size_t(kuukausi)][size_t(paiva)];
            // A quick test on the whole cell; beginnings and endings are tested again for each
            // record further down.
            const qsizetype n = s.indexOf(neula, 0, Qt::CaseInsensitive);
            if (n < 0) {
                continue;
            }
            // A suffix whose first match lies in the date of the cell's first record has no
            // field in front of it: that day gives nothing.
            if (haku == Haku::Loppu && s.lastIndexOf(sarkain, n) < 0) {
                continue;
            }
            const QString paivaKuukausi = u"%1.%2."_s.arg(paiva, 2, 10, QLatin1Char('0')).arg(kuukausi, 2, 10, QLatin1Char('0'));
            if (haku == Haku::Koko) {
                // The match starts at the TAB before the name, so cutting from there to the end of
                // the line drops the date. The last record of a cell has no line break after it,
                // hence the size.
                const qsizetype e = s.indexOf(rivinvaihto, n);
                osumat.append(paivaKuukausi + QStringView(s).sliced(n, (e < 0 ? s.size() : e) - n));
                continue;
            }
            for (const QStringView tietue : QStringTokenizer(s, rivinvaihto)) {
                if (!tietue.contains(neula, Qt::CaseInsensitive)) {
                    continue;
                }
                // Starts after the four date digits and so finds the TAB before the name, giving
                // the same line form as the whole-name search.
                const qsizetype q = tietue.indexOf(sarkain, 4);
                if (q >= 0) {
                    osumat.append(paivaKuukausi + tietue.sliced(q));
                }
            }
        }
    }
    return osumat.join(rivinvaihto);
}

const Nimipaivataulut &nimipaivat()
{
    return ohjelmanTaulut();
}

void nimipaivatiedotLuoNimipaivat()
{
    // Once, from whichever thread asks first; another that asks meanwhile waits for the tables.
    static std::once_flag ladattu;
    // Loading must happen just once because taytaVektori appends.
    std::call_once(ladattu, [] {
        lataaNimipaivat(ohjelmanTaulut());
    });
}

QString gnimipaivatieto(qint64 kalenteri, qint64 kuukausi, qint64 paiva)
{
    return gnimipaivatieto(nimipaivat(), kalenteri, kuukausi, paiva);
}

QString gnimipaivatieto(qint64 kalenteri, qint64 kuukausi, qint64 paiva, qint64 vuosi)
{
    return gnimipaivatieto(nimipaivat(), kalenteri, kuukausi, paiva, vuosi);
}

QString gMilloinNimiPaiva(QStringView nimi, qint64 kalenteri)
{
    return gMilloinNimiPaiva(nimipaivat(), nimi, kalenteri);
}

} // namespace nimipaivatiedot
