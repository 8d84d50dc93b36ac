#include "tuntiruudukonkomennot.h"

#include "canvases/paivatapahtuma_p.h"
#include "canvases/paivittaistapahtumatluokka.h"
#include "platform/date.h"
#include "state/app.h"
#include "store/monistus.h"
#include "store/paivatietue.h"

using paivatapahtuma_p::jaa;
using platform::Date;

namespace tuntiruudukonKomennot
{

namespace
{

using Lista = QList<PaivittaistapahtumatLuokka>;

// A day's record and its line, read afresh: a line number holds only until the next write.
struct Paivan {
    qint64 kohta = 0;
    QString tietue;
};

Paivan lue(const App &app, const Date &paiva)
{
    const qint64 kohta = app.tapahtumavarasto.mikaTapahtumavarastonKohta(paiva.shortDate());
    return {kohta, kohta >= 1 ? app.tapahtumavarasto.rivi(kohta) : QString()};
}

// One object per event entry of the record, in store order; none for a record of fewer than
// three parts.
Lista merkinnat(const Paivan &paivan)
{
    Lista lista;
    const QStringList osat = jaa(paivan.tietue, store::osaErotin);
    if (osat.size() < 3) {
        return lista;
    }
    for (const QString &merkinta : jaa(osat.at(2), store::merkintaErotin)) {
        PaivittaistapahtumatLuokka olio;
        olio.Kokorimpsu = paivan.tietue;
        olio.TapahtumavarastonKohta = paivan.kohta;
        olio.TapahtumaRimpsu = merkinta;
        lista.append(olio);
    }
    return lista;
}

// The same entry: every field equal, identifier included, however the entry was written.
bool samaMerkinta(const QString &a, const QString &b)
{
    return store::TapahtumaMerkinta::purettu(a) == store::TapahtumaMerkinta::purettu(b);
}

// The first entry of the list that a line of the clicked row shows, on the grid's date.
qsizetype osoitettuIndeksi(const Lista &lista, const Osoitettu &osoitettu, const Date &paiva)
{
    for (qsizetype i = 0; i < lista.size(); ++i) {
        for (qsizetype j = 0; j < osoitettu.rivit.size(); ++j) {
            const QString merkinta = osoitettu.merkinnat.value(j);
            if (!merkinta.isEmpty() && samaMerkinta(lista.at(i).TapahtumaRimpsu, merkinta)
                && lista.at(i).OnkoSamaTapahtuma(osoitettu.rivit.at(j), paiva.year(), paiva.month(), paiva.day())) {
                return i;
            }
        }
    }
    return -1;
}

// The record rebuilt from what is left in the list: the head of the first object and every
// entry; the empty text when nothing is left.
QString uusiTietue(const Lista &lista)
{
    if (lista.isEmpty()) {
        return {};
    }
    QStringList rimpsut;
    for (const PaivittaistapahtumatLuokka &olio : lista) {
        rimpsut.append(olio.TapahtumaRimpsu);
    }
    return lista.first().PalautaPaivaysJaKestotapahtumat() + rimpsut.join(store::merkintaErotin);
}

// Takes an entry out of the list; the only entry of a day with a message leaves the head.
void poista(Lista &lista, qsizetype i)
{
    if (lista.size() == 1) {
        if (!lista.first().PalautaKokopaivanJuttu().isEmpty()) {
            lista.first().TapahtumaRimpsu.clear();
            lista.first().PoistaKellotetutTapahtumat();
        } else {
            lista.clear();
        }
        return;
    }
    lista.removeAt(i);
}

// Puts the new record in place of the old one, found by its date key; an empty one removes it.
void kirjoita(App &app, const QString &vanha, const QString &uusi)
{
    const QString avain = jaa(vanha, store::osaErotin).value(0);
    app.tapahtumavarasto.paivitaTapahtumaRivi(avain, uusi.isEmpty() ? store::PaivaTietue {} : store::PaivaTietue::purettu(uusi));
}

bool useita(const PaivittaistapahtumatLuokka &olio, const Osoitettu &osoitettu, const Date &paiva)
{
    return olio.OnkoUseitaSamaanAikaan(osoitettu.rivit.join(u'\n'), paiva.year(), paiva.month(), paiva.day());
}

// The record holds the entry, or one the store's merge took for it (equal but for the description).
bool sisaltaa(const QString &tietue, const QString &merkinta)
{
    store::TapahtumaMerkinta etsitty = store::TapahtumaMerkinta::purettu(merkinta);
    etsitty.kuvaus.clear();
    for (const QString &m : jaa(jaa(tietue, store::osaErotin).value(2), store::merkintaErotin)) {
        store::TapahtumaMerkinta ehdokas = store::TapahtumaMerkinta::purettu(m);
        ehdokas.kuvaus.clear();
        if (ehdokas == etsitty) {
            return true;
        }
    }
    return false;
}

} // namespace

Tulos poistaTapahtuma(App &app, Pyynnot &pyynnot, const Date &paiva, qint64 tunti, const Osoitettu &osoitettu)
{
    const Paivan paivan = lue(app, paiva);
    if (paivan.kohta < 1) {
        return Tulos::EiTietuetta;
    }
    QString uusi;
    if (tunti == -1) {
        PaivittaistapahtumatLuokka olio;
        olio.Kokorimpsu = paivan.tietue;
        olio.TapahtumavarastonKohta = paivan.kohta;
        olio.PoistaKokopaivanJuttu();
        uusi = olio.Kokorimpsu;
    } else {
        Lista lista = merkinnat(paivan);
        if (lista.isEmpty()) {
            return Tulos::EiTietuetta;
        }
        const qsizetype i = osoitettuIndeksi(lista, osoitettu, paiva);
        if (i < 0) {
            Q_EMIT pyynnot.kalenteritPaivitettava();
            return Tulos::EiLoytynyt;
        }
        // Of several events at the clicked time the user chooses in the day-entry window; a day's
        // only entry needs no choosing.
        if (lista.size() > 1 && useita(lista.at(i), osoitettu, paiva)) {
            Q_EMIT pyynnot.paivaTapahtumanLisaysPyydetty(paiva.shortDate(), 1);
            Q_EMIT pyynnot.kalenteritPaivitettava();
            return Tulos::Useita;
        }
        poista(lista, i);
        uusi = uusiTietue(lista);
    }
    kirjoita(app, paivan.tietue, uusi);
    Q_EMIT pyynnot.kalenteritPaivitettava();
    return Tulos::Tehty;
}

SiirronValmistelu valmisteleSiirto(App &app, Pyynnot &pyynnot, const Date &paiva, const Osoitettu &osoitettu)
{
    const Lista lista = merkinnat(lue(app, paiva));
    if (lista.isEmpty()) {
        return {};
    }
    const qsizetype i = osoitettuIndeksi(lista, osoitettu, paiva);
    const std::optional<QStringList> kentat = i >= 0 ? lista.at(i).PalautaPaivaysJaKellonaika() : std::nullopt;
    if (!kentat) {
        Q_EMIT pyynnot.kalenteritPaivitettava();
        return {Tulos::EiLoytynyt, std::nullopt};
    }
    if (useita(lista.at(i), osoitettu, paiva)) {
        Q_EMIT pyynnot.paivaTapahtumanLisaysPyydetty(paiva.shortDate(), 1);
        Q_EMIT pyynnot.kalenteritPaivitettava();
        return {Tulos::Useita, std::nullopt};
    }
    return {Tulos::Tehty, Siirrettava {lista.at(i).TapahtumaRimpsu, *kentat}};
}

void siirraTaiKopioi(App &app, Pyynnot &pyynnot, const Date &paiva, const Siirrettava &siirrettava, const Date &kohde, bool siirto)
{
    PaivittaistapahtumatLuokka lahde;
    lahde.TapahtumaRimpsu = siirrettava.merkinta;
    const QString alku = jaa(siirrettava.merkinta, store::kenttaErotin).value(0);
    const QString uusiAlku = QStringLiteral("%1:%2").arg(kohde.hour(), 2, 10, QChar(u'0')).arg(kohde.minute(), 2, 10, QChar(u'0'));
    QString uusiMerkinta = uusiAlku + store::kenttaErotin + lahde.PalautaTapahtumaRimpsuIlmanKellonaikaa();
    // A copy is an event of its own: a new identifier, the colour kept, so that an export never
    // writes two events of one UID.
    if (!siirto) {
        uusiMerkinta = monistus::kopionMerkinta(uusiMerkinta).value_or(uusiMerkinta);
    }
    const QString lahdeAvain = store::paivaAvain(paiva);
    const QString kohdeAvain = store::paivaAvain(kohde);

    // Moved onto its own day and start time the event stays as it is: the store would merge it
    // with itself and the removal would take the only copy. A copy there would only be a twin.
    if (kohdeAvain == lahdeAvain && uusiAlku == alku) {
        Q_EMIT pyynnot.kalenteritPaivitettava();
        return;
    }

    store::PaivaTietue kohdeTietue;
    kohdeTietue.avain = kohdeAvain;
    kohdeTietue.tapahtumat.append(store::TapahtumaMerkinta::purettu(uusiMerkinta));
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(kohdeTietue);

    // The source entry goes only when the moved one is in its target record, so that a move
    // never leaves the event on neither day.
    if (siirto && sisaltaa(app.tapahtumavarasto.paivanTietue(kohde), uusiMerkinta)) {
        const Paivan paivan = lue(app, paiva);
        Lista lista = merkinnat(paivan);
        for (qsizetype i = 0; i < lista.size(); ++i) {
            if (samaMerkinta(lista.at(i).TapahtumaRimpsu, siirrettava.merkinta)) {
                poista(lista, i);
                kirjoita(app, paivan.tietue, uusiTietue(lista));
                break;
            }
        }
    }
    Q_EMIT pyynnot.kalenteritPaivitettava();
}

void peruSiirto(Pyynnot &pyynnot)
{
    Q_EMIT pyynnot.kalenteritPaivitettava();
}

Tulos etsiMonistettava(App &app, Pyynnot &pyynnot, const Date &paiva, const Osoitettu &osoitettu, Monistettava &monistettava)
{
    const Lista lista = merkinnat(lue(app, paiva));
    if (lista.isEmpty()) {
        return Tulos::EiTietuetta;
    }
    const qsizetype i = osoitettuIndeksi(lista, osoitettu, paiva);
    if (i < 0) {
        return Tulos::EiLoytynyt;
    }
    if (useita(lista.at(i), osoitettu, paiva)) {
        Q_EMIT pyynnot.paivaTapahtumanLisaysPyydetty(paiva.shortDate(), 1);
        return Tulos::Useita;
    }
    monistettava = {lista.at(i).PalautaPaivays(), lista.at(i).TapahtumaRimpsu};
    return Tulos::Tehty;
}

std::optional<QString> kokoPaivanTeksti(const App &app, const Date &paiva)
{
    const Paivan paivan = lue(app, paiva);
    if (paivan.kohta < 1) {
        return std::nullopt;
    }
    PaivittaistapahtumatLuokka olio;
    olio.Kokorimpsu = paivan.tietue;
    olio.TapahtumavarastonKohta = paivan.kohta;
    return store::erikoismerkitReturneiksi(olio.PalautaKokopaivanJuttu());
}

} // namespace tuntiruudukonKomennot

#include "moc_tuntiruudukonkomennot.cpp"
