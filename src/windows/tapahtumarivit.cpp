/*
 * Converts one day's events between the store's day record, list rows of text cells and the texts
 * of single edit fields, and compares versions of a day. Reading goes through lueTietue to
 * riviMerkinnasta for each event; writing goes back through merkintaRivista and kokoaTietue. For a
 * day changed in two places, ristiriidat lists what both sides altered, otaToisen copies the other
 * side's choice into the own version, and yhdistaPaiva merges own, base and current versions as
 * store records. The functions keep no state between calls; AnnaLoppuAika alone also reads the
 * current date.
 */
#include "tapahtumarivit.h"

#include "platform/date.h"
#include "platform/numbertext.h"
#include "store/tunniste.h"
#include "store/yhdistys.h"
#include "text/catalog.h"

#include <algorithm>
#include <cmath>

namespace tapahtumarivit
{

namespace
{

// Two characters, a backslash and the letter n, which stand for a line break inside a description
// cell.
const QString koodattuRivinvaihto = QStringLiteral("\\n");

// The numeric value of a field as a whole number, cut toward zero and held within a range that
// no date field overflows.
qint64 kokonaisluku(QStringView teksti)
{
    // The limit also fits an int, which the casts in AnnaLoppuAika rely on, even after a current
    // hour or minute is added.
    constexpr double raja = 1e9;
    const double arvo = platform::numericValue(teksti);
    // Clamping lets NaN through, and converting NaN to an integer is undefined, so it is caught
    // first and counts as 0.
    if (std::isnan(arvo)) {
        return 0;
    }
    // The clamp must come before the cast, because a double outside the range of qint64 has no
    // defined conversion. A value of -2.7 gives -2, not -3.
    return qint64(std::trunc(std::clamp(arvo, -raja, raja)));
}

// The number pattern "00": at least two digits.
QString kaksiNumeroa(qint64 luku)
{
    // The sign stays outside the padding: -5 gives "-05", where padding the signed text would
    // leave "-5".
    if (luku < 0) {
        return QStringLiteral("-") + QString::number(-luku).rightJustified(2, u'0');
    }
    return QString::number(luku).rightJustified(2, u'0');
}

bool onHeksa(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The index of the row of `rivit` that bears the identifier, where exactly one does; else -1.
qsizetype tunnisteenRivi(const QList<Rivi> &rivit, const QString &tunniste)
{
    qsizetype loydetty = -1;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (store::samaTunniste(rivit.at(i)[TunnisteSarake], tunniste)) {
            // A second match makes the identifier ambiguous, so the caller gets the same -1 as for
            // no match. Code that must tell the two apart asks eiTunnistetta as well.
            if (loydetty >= 0) {
                return -1;
            }
            loydetty = i;
        }
    }
    return loydetty;
}

const Rivi *tunnisteella(const QList<Rivi> &rivit, const QString &tunniste)
{
    // The pointer points into the caller's list and lasts only until that list is changed.
    const qsizetype i = tunnisteenRivi(rivit, tunniste);
    return i < 0 ? nullptr : &rivit.at(i);
}

bool eiTunnistetta(const QList<Rivi> &rivit, const QString &tunniste)
{
    return std::ranges::none_of(rivit, [&tunniste](const Rivi &r) {
        return store::samaTunniste(r[TunnisteSarake], tunniste);
    });
}

} // namespace

bool OnkoVari(QStringView teksti)
{
    // The exact length is tested first, so skipping the two prefix characters below stays inside
    // the text. "&hFF8000" passes; the prefix and the digits may be in either case.
    if (teksti.size() != 8 || !teksti.startsWith(u"&h", Qt::CaseInsensitive)) {
        return false;
    }
    return std::all_of(teksti.begin() + 2, teksti.end(), onHeksa);
}

QString returnitErikoismerkeiksi(QStringView teksti)
{
    return store::rivinvaihdotKoodatuiksi(teksti);
}

QString erikoismerkitReturneiksi(QStringView teksti)
{
    return teksti.toString().replace(koodattuRivinvaihto, QStringLiteral("\n"));
}

QString arvoNumeroksi(bool arvo)
{
    return arvo ? QStringLiteral("1") : QStringLiteral("0");
}

bool arvoTotuusarvoksi(QStringView teksti)
{
    return teksti == u"1";
}

Rivi riviMerkinnasta(const store::TapahtumaMerkinta &merkinta)
{
    Rivi rivi;
    rivi[AikaSarake] = merkinta.alkuaika;
    rivi[TekstiSarake] = merkinta.teksti;
    rivi[MuistutusSarake] = merkinta.muistutus;
    rivi[AaniSarake] = merkinta.aani;
    rivi[EtukateenSarake] = merkinta.etukateen;
    rivi[KestoSarake] = merkinta.kesto;
    // The store keeps identifier and colour in one field with a separator between them. Two parts
    // fill both cells, and a lone part is told apart by its length: a colour has exactly eight
    // characters, so nine or more can only be an identifier.
    const QList<QStringView> osat = QStringView(merkinta.tunniste).split(store::variErotin);
    if (osat.size() == 2) {
        rivi[TunnisteSarake] = osat.at(0).toString();
        rivi[VariSarake] = osat.at(1).toString();
    } else if (osat.size() == 1 && merkinta.tunniste.size() >= 9) {
        rivi[TunnisteSarake] = merkinta.tunniste;
    } else if (osat.size() == 1 && OnkoVari(merkinta.tunniste)) {
        rivi[VariSarake] = merkinta.tunniste;
    }
    rivi[KuvausSarake] = returnitErikoismerkeiksi(merkinta.kuvaus);
    return rivi;
}

store::TapahtumaMerkinta merkintaRivista(const Rivi &rivi)
{
    QString tunniste = rivi[TunnisteSarake];
    // A separator inside the identifier would split the field into three parts on the next read,
    // and riviMerkinnasta would then fill neither cell.
    tunniste.replace(store::variErotin, u' ');
    // A cell that is no valid colour adds no separator. A colour without an identifier is written
    // with the separator in front, which reads back as an empty identifier and the colour.
    if (OnkoVari(rivi[VariSarake])) {
        tunniste += store::variErotin + rivi[VariSarake];
    }
    return store::TapahtumaMerkinta {
        .alkuaika = rivi[AikaSarake],
        .teksti = rivi[TekstiSarake],
        .muistutus = rivi[MuistutusSarake],
        .aani = rivi[AaniSarake],
        .etukateen = rivi[EtukateenSarake],
        .kesto = rivi[KestoSarake],
        .tunniste = tunniste,
        .kuvaus = erikoismerkitReturneiksi(rivi[KuvausSarake]),
    };
}

QString merkintaTeksti(const Rivi &rivi)
{
    return merkintaRivista(rivi).koodattu();
}

Paiva lueTietue(QStringView tietue)
{
    const store::PaivaTietue luettu = store::PaivaTietue::purettu(tietue);
    Paiva paiva;
    paiva.viesti = luettu.viesti;
    paiva.viesti.replace(store::merkintaErotin, u'\n');
    paiva.rivit.reserve(luettu.tapahtumat.size());
    for (const store::TapahtumaMerkinta &m : luettu.tapahtumat) {
        paiva.rivit.append(riviMerkinnasta(m));
    }
    return paiva;
}

void lajittele(QList<Rivi> &rivit)
{
    // The times are compared as text, which follows the clock only while hours have two digits:
    // "09:30" comes before "10:00", but "9:30" would come after it. Rows with the same time keep
    // their order, and an empty time comes first.
    std::stable_sort(rivit.begin(), rivit.end(), [](const Rivi &a, const Rivi &b) {
        return a[AikaSarake] < b[AikaSarake];
    });
}

Paiva yhdistaPaiva(const Paiva &pohja, const Paiva &oma, const Paiva &nyt)
{
    // All three versions get the same empty key, and only the message and the events are taken
    // from the merged record.
    const auto tietue = [](const Paiva &paiva) {
        return kokoaTietue(QString(), paiva.viesti, paiva.rivit);
    };
    const store::PaivaTietue yhdistetty = store::yhdistaTietue(tietue(pohja), tietue(oma), tietue(nyt));
    Paiva tulos {yhdistetty.viesti, {}};
    tulos.rivit.reserve(yhdistetty.tapahtumat.size());
    for (const store::TapahtumaMerkinta &m : yhdistetty.tapahtumat) {
        tulos.rivit.append(riviMerkinnasta(m));
    }
    lajittele(tulos.rivit);
    return tulos;
}

QString paivaAvainKentasta(QStringView pvkentta)
{
    const QList<QStringView> osat = pvkentta.split(u'.');
    // Anything but exactly three parts separated by dots gives an empty key.
    if (osat.size() != 3) {
        return {};
    }
    // "5.3.2024" becomes "20240305". The year is copied as typed, without padding.
    return osat.at(2).toString() + kaksiNumeroa(kokonaisluku(osat.at(1))) + kaksiNumeroa(kokonaisluku(osat.at(0)));
}

QList<RistiriitaSolu> ristiriidat(const Paiva &pohja, const Paiva &oma, const Paiva &nyt)
{
    QList<RistiriitaSolu> tulos;
    // An entry with an empty identifier stands for the day's message; otaToisen and
    // naytettavaRistiriita test for it before they look for a row.
    if (store::molemmatMuuttivat(pohja.viesti, oma.viesti, nyt.viesti)) {
        tulos.append(RistiriitaSolu {});
    }
    for (const Rivi &o : oma.rivit) {
        const QString &tunniste = o[TunnisteSarake];
        // Without an identifier the event cannot be matched to a row of the other versions.
        if (tunniste.isEmpty()) {
            continue;
        }
        const Rivi *p = tunnisteella(pohja.rivit, tunniste);
        const Rivi *n = tunnisteella(nyt.rivit, tunniste);
        // An event missing from the base has no earlier value to compare with. The address
        // comparison skips identifiers that occur more than once in the own list, since the lookup
        // then returns null; it works only because the loop holds the row by reference.
        if (!p || tunnisteella(oma.rivit, tunniste) != &o) {
            continue;
        }
        // The other deleted the event that the user changed, which the merge keeps.
        if (!n && eiTunnistetta(nyt.rivit, tunniste)) {
            // A deletion is reported only if the own event differs from the base. An event the
            // user left alone raises no question.
            if (!(merkintaRivista(o) == merkintaRivista(*p))) {
                tulos.append({tunniste, RistiriitaSolu::poistettu});
            }
            continue;
        }
        // Here the identifier does exist in the current version, but on several rows, so no single
        // row can be compared.
        if (!n) {
            continue;
        }
        for (int sarake = 0; sarake < Sarakkeita; ++sarake) {
            const auto i = std::size_t(sarake);
            // The identifier column is left out because it is what pairs the rows. One event can
            // add several entries, one for each such column.
            if (sarake != TunnisteSarake && store::molemmatMuuttivat((*p)[i], o[i], (*n)[i])) {
                tulos.append({tunniste, sarake});
            }
        }
    }
    return tulos;
}

bool yhdistyy(int sarake)
{
    // Sarakkeita is one past the last column, so it never names a cell of a row.
    return sarake == TekstiSarake || sarake == KuvausSarake || sarake == Sarakkeita;
}

void otaToisen(Paiva &oma, const Paiva &nyt, const RistiriitaSolu &ristiriita)
{
    if (ristiriita.tunniste.isEmpty()) {
        oma.viesti = nyt.viesti;
        return;
    }
    const Rivi *n = tunnisteella(nyt.rivit, ristiriita.tunniste);
    // An index rather than a pointer, since the row is removed or written through the own list.
    const qsizetype o = tunnisteenRivi(oma.rivit, ristiriita.tunniste);
    if (ristiriita.sarake == RistiriitaSolu::poistettu && o >= 0) {
        oma.rivit.removeAt(o);
        return;
    }
    if (n && o >= 0 && ristiriita.sarake >= 0 && ristiriita.sarake < Sarakkeita) {
        // Only the cell in question is replaced; the rest of the own row keeps its changes.
        oma.rivit[o][std::size_t(ristiriita.sarake)] = (*n)[std::size_t(ristiriita.sarake)];
    }
}

::Ristiriita naytettavaRistiriita(const RistiriitaSolu &ristiriita, const Paiva &oma, const Paiva &nyt)
{
    if (ristiriita.tunniste.isEmpty()) {
        return {
            .tietue = text::t(u"tapahtumalisays.kRistiriidanPaiva"), .kentta = text::t(u"tapahtumalisays.kViesti"), .oma = oma.viesti, .toisen = nyt.viesti};
    }
    const Rivi *o = tunnisteella(oma.rivit, ristiriita.tunniste);
    const Rivi *n = tunnisteella(nyt.rivit, ristiriita.tunniste);
    // This case has to come before the check for both rows, because a deleted event has no row in
    // the current version.
    if (o && ristiriita.sarake == RistiriitaSolu::poistettu) {
        return {.tietue = text::t(u"tapahtumalisays.kRistiriidanTapahtuma", {(*o)[AikaSarake] + u' ' + (*o)[TekstiSarake]}),
            .kentta = text::t(u"tapahtumalisays.kKokoTapahtuma"),
            .oma = text::t(u"tapahtumalisays.kMuutettu"),
            .toisen = text::t(u"tapahtumalisays.kPoistettu")};
    }
    // The range check also guards the index into the heading table. A conflict that no longer fits
    // the rows gives an empty result.
    if (!o || !n || ristiriita.sarake < 0 || ristiriita.sarake >= Sarakkeita) {
        return {};
    }
    const auto arvo = [&ristiriita](const Rivi &r) {
        const QString &solu = r[std::size_t(ristiriita.sarake)];
        switch (ristiriita.sarake) {
        case MuistutusSarake:
        case AaniSarake:
            return text::t(arvoTotuusarvoksi(solu) ? u"ristiriidat.kKylla" : u"ristiriidat.kEi");
        case KestoSarake: {
            const Kentat kesto = kestoKentiksi(solu);
            // An empty duration stays empty instead of showing as zero hours. "PT1H5" is shown
            // with hours 1 and minutes 05.
            return solu.isEmpty() ? QString() : text::t(u"tapahtumalisays.kKestoArvo", {kokonaislukuna(kesto.tunnit), minuutitNormaaliksi(kesto.minuutit)});
        }
        case KuvausSarake:
            return erikoismerkitReturneiksi(solu);
        default:
            return solu;
        }
    };
    // The headings follow the order of the column constants and must change with them. The gap
    // belongs to the identifier, which ristiriidat never reports.
    static constexpr std::array<QStringView, Sarakkeita> otsakkeet = {u"globaalitTermit.Aika",
        u"globaalitTermit.Tapahtuma",
        u"globaalitTermit.Muistutus",
        u"globaalitTermit.Myos_aanella",
        u"tapahtumalisays.kEtukateen",
        u"globaalitTermit.Kestoaika",
        QStringView(),
        u"globaalitTermit.Kuvaus",
        u"globaalitTermit.Vari"};
    return {.tietue = text::t(u"tapahtumalisays.kRistiriidanTapahtuma", {(*o)[AikaSarake] + u' ' + (*o)[TekstiSarake]}),
        .kentta = text::t(otsakkeet[std::size_t(ristiriita.sarake)]),
        .oma = arvo(*o),
        .toisen = arvo(*n)};
}

bool samaPaiva(const Paiva &a, const Paiva &b)
{
    if (a.viesti != b.viesti || a.rivit.size() != b.rivit.size()) {
        return false;
    }
    // Sorted copies make the comparison ignore row order while still counting duplicates: two
    // equal rows do not match a single one.
    QList<Rivi> ar = a.rivit;
    QList<Rivi> br = b.rivit;
    std::ranges::sort(ar);
    std::ranges::sort(br);
    return ar == br;
}

store::PaivaTietue kokoaTietue(const QString &avain, const QString &viesti, const QList<Rivi> &rivit)
{
    store::PaivaTietue tietue {avain, viesti, {}};
    tietue.tapahtumat.reserve(rivit.size());
    for (const Rivi &rivi : rivit) {
        tietue.tapahtumat.append(merkintaRivista(rivi));
    }
    return tietue;
}

QString keraaTiedotKentiltatekstiksi(QStringView pvkentta, const QString &viesti, QList<Rivi> rivit)
{
    // The list is taken by value, so sorting it here leaves the caller's row order as it was.
    lajittele(rivit);
    return kokoaTietue(paivaAvainKentasta(pvkentta), viesti, rivit).koodattu();
}

QString aikaSolu(QStringView tunnit, QStringView minuutit)
{
    // Pads but does not limit: "9" and "5" give "09:05", while hour 25 stays 25. Limiting is left
    // to tunnitNormaaliksi and minuutitNormaaliksi.
    return kaksiNumeroa(kokonaisluku(tunnit)) + u':' + kaksiNumeroa(kokonaisluku(minuutit));
}

QString kestoSolu(QStringView tunnit, QStringView minuutit)
{
    QString solu = QStringLiteral("PT") + QString::number(kokonaisluku(tunnit)) + u'H';
    const qint64 min = kokonaisluku(minuutit);
    // Whole hours carry no minutes part: 1 and 0 give "PT1H", 1 and 5 give "PT1H05".
    if (min > 0) {
        solu += kaksiNumeroa(min);
    }
    return solu;
}

Kentat aikaKentiksi(QStringView solu)
{
    // A part that is missing from the cell comes back as an empty text.
    const QList<QStringView> osat = solu.split(u':');
    return {osat.value(0).toString(), osat.value(1).toString()};
}

Kentat kestoKentiksi(QStringView solu)
{
    QString kesto = solu.toString();
    const qsizetype pt = kesto.indexOf(u"PT");
    if (pt >= 0) {
        kesto.remove(pt, 2);
    }
    // "PT1H30M" is "1H30M" by now and splits into "1" and "30M"; the digits in front then give
    // "30". Without an H the minutes become "00".
    const QList<QStringView> osat = QStringView(kesto).split(u'H');
    QStringView minuutit = osat.value(1);
    // The minutes field takes digits alone: an imported duration's trailing "M" (PT1H30M) stays out.
    const auto numero = std::find_if_not(minuutit.cbegin(), minuutit.cend(), [](QChar c) {
        return c.isDigit();
    });
    if (numero != minuutit.cbegin()) {
        minuutit = minuutit.first(numero - minuutit.cbegin());
    }
    return {osat.value(0).toString(), kokonaisluku(minuutit) > 0 ? minuutit.toString() : QStringLiteral("00")};
}

QString kokonaislukuna(QStringView teksti)
{
    return QString::number(kokonaisluku(teksti));
}

QString tunnitNormaaliksi(QStringView teksti)
{
    const qint64 arvo = kokonaisluku(teksti);
    // An hour out of range becomes 0 rather than the nearest limit, so 24 gives "0".
    return (arvo > 23 || arvo < 0) ? QStringLiteral("0") : QString::number(arvo);
}

QString minuutitNormaaliksi(QStringView teksti)
{
    const qint64 arvo = kokonaisluku(teksti);
    if (arvo > 59 || arvo < 0) {
        return QStringLiteral("00");
    }
    return kaksiNumeroa(arvo);
}

QString tuntiAskel(QStringView teksti, bool ylos)
{
    qint64 arvo = kokonaisluku(teksti) + (ylos ? 1 : -1);
    // Steps wrap within the day: 23 up gives 0, and 0 down gives 23. The date is not touched.
    if (arvo > 23) {
        arvo = 0;
    } else if (arvo < 0) {
        arvo = 23;
    }
    return QString::number(arvo);
}

QString minuuttiAskel(QStringView teksti, bool ylos, int askel)
{
    qint64 arvo = kokonaisluku(teksti);
    if (askel == 1) {
        arvo += ylos ? 1 : -1;
        if (arvo > 59) {
            arvo = 0;
        } else if (arvo < 0) {
            arvo = 59;
        }
    } else {
        // Larger steps keep the remainder: 58 up by 5 gives "03", and 2 down by 5 gives "57". One
        // correction by 60 is enough for a minute in range and a step of at most 60. The hour does
        // not follow.
        arvo += ylos ? askel : -askel;
        if (arvo > 59) {
            arvo -= 60;
        } else if (arvo < 0) {
            arvo += 60;
        }
    }
    return kaksiNumeroa(arvo);
}

QString AnnaLoppuAika(QStringView paiva, QStringView alkuTunnit, QStringView alkuMinuutit, QStringView kestoTunnit, QStringView kestoMinuutit)
{
    const QList<QStringView> osat = paiva.split(u'.');
    if (osat.size() != 3) {
        return {};
    }
    // The date fields carry one after another on today's date, as the window's date object does;
    // day 15 first, so that no month of the moment overflows while the year and month are set.
    platform::Date hetki = platform::Date::now();
    hetki.setDay(15);
    hetki.setYear(int(kokonaisluku(osat.at(2))));
    hetki.setMonth(int(kokonaisluku(osat.at(1))));
    hetki.setDay(int(kokonaisluku(osat.at(0))));
    hetki.setHour(int(kokonaisluku(alkuTunnit)));
    hetki.setMinute(int(kokonaisluku(alkuMinuutit)));
    // The duration is added to the hour and minute read back from the moment, so any overflow has
    // already been carried. 23:30 plus 1 h 45 min passes 00:30 on the next day and ends at 01:15.
    hetki.setHour(int(hetki.hour() + kokonaisluku(kestoTunnit)));
    hetki.setMinute(int(hetki.minute() + kokonaisluku(kestoMinuutit)));
    return hetki.shortDate() + u' ' + kaksiNumeroa(hetki.hour()) + u':' + kaksiNumeroa(hetki.minute());
}

store::PaivaTietue siirrettyTietue(const Rivi &rivi, const platform::Date &uusiHetki)
{
    store::TapahtumaMerkinta merkinta = merkintaRivista(rivi);
    // Only the start time changes; text, reminder, duration, identifier and colour go along. The
    // new date enters through the record key.
    merkinta.alkuaika = kaksiNumeroa(uusiHetki.hour()) + u':' + kaksiNumeroa(uusiHetki.minute());
    return store::PaivaTietue {store::paivaAvain(uusiHetki), QString(), {merkinta}};
}

QString seuraavaVarinNimi(QStringView nimi)
{
    QList<QStringView> osat = nimi.split(u'-');
    if (osat.size() >= 2) {
        const double luku = platform::numericValue(osat.last());
        // The upper bound keeps the number exact as a double and the increment within qint64. A
        // last part that is not positive falls through, so "x-3" gives "x-4" but "x-0" gives
        // "x-0-1".
        if (luku > 0 && luku < 1e15) {
            const QString uusi = QString::number(qint64(std::trunc(luku)) + 1);
            QString tulos;
            for (qsizetype i = 0; i + 1 < osat.size(); ++i) {
                tulos += osat.at(i) + u'-';
            }
            return tulos + uusi;
        }
    }
    return nimi.toString() + u"-1";
}

Etukateen etukateenKentalle(QStringView solu)
{
    const QStringView luku = solu.trimmed();
    // "-10" becomes 10 minutes after the start. A minus sign without a negative value is left in
    // the text as it stands.
    if (luku.startsWith(u'-') && platform::numericValue(luku) < 0) {
        return {.minuutit = luku.sliced(1).toString(), .alunJalkeen = true};
    }
    return {.minuutit = solu.toString()};
}

QString etukateenSoluksi(const Etukateen &kentta)
{
    // Only a positive number gets the minus sign, so a text that already has one is not given a
    // second.
    return kentta.alunJalkeen && platform::numericValue(kentta.minuutit) > 0 ? u'-' + kentta.minuutit : kentta.minuutit;
}

} // namespace tapahtumarivit
