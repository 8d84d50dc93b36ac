#pragma once

#include "store/paivatietue.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

class QTextDocument;

// Writing back a copy that a window edits while other parts of the program may change the store
// it came from. A window keeps three versions: the base (what it read or last wrote), its own
// (the base with the user's edits) and the store's now. What the user did not change is taken from
// the store as it is now, so that nothing another part wrote meanwhile is lost.
namespace store
{

// A single value: the window's when the user changed it, else the store's.
template<typename T>
[[nodiscard]] T yhdistaArvo(const T &pohja, const T &oma, const T &nyt)
{
    return oma == pohja ? nyt : oma;
}

// Whether the user and the other both changed a value since it was read, each to a value of its
// own: where a merge cannot take one side's change alone.
template<typename T>
[[nodiscard]] bool molemmatMuuttivat(const T &pohja, const T &oma, const T &nyt)
{
    return !(oma == pohja) && !(nyt == pohja) && !(nyt == oma);
}

// What stands between the user's value and the other's in a one-line text that both changed.
inline constexpr QStringView kenttienErotin = u" / ";

// A one-line text, such as a subject or a name: as yhdistaArvo takes it, and where both changed it
// (molemmatMuuttivat) neither is written over: the user's value, kenttienErotin and the other's.
// An emptied value is no value to keep beside the other's, which stands alone.
[[nodiscard]] QString yhdistaKentta(const QString &pohja, const QString &oma, const QString &nyt);
// Whether yhdistaKentta keeps both values.
[[nodiscard]] bool kentatYhdistetaan(const QString &pohja, const QString &oma, const QString &nyt);

// A text of lines (joined by LF), such as a day's message: the user's when only the user changed
// it, the store's when only the store did. When both did, line by line as yhdistaMuutokset merges
// items, a line known by its text: the lines the user wrote or kept, the lines the store added,
// none that the user removed.
[[nodiscard]] QString yhdistaTeksti(const QString &pohja, const QString &oma, const QString &nyt);

// The lines another window or program wrote into a text since the user's copy was read (`pohja`),
// which the user's text (`oma`) lacks: what yhdistaTeksti keeps of the text stored now (`nyt`)
// beyond the user's own lines, in its order.
[[nodiscard]] QStringList toisenLisaamat(const QString &pohja, const QString &oma, const QString &nyt);

// The user's edited text (a note, a memo, a diary day) takes in what another window or program
// stored since it was read (`pohja`), stored now as `nyt` (plain texts, lines joined by LF): the
// lines the other added (toisenLisaamat) follow the user's text as plain lines, in one change, so
// that a write of the document writes over neither's words. False when the other added none.
bool lisaaToisenRivit(QTextDocument &oma, const QString &pohja, const QString &nyt);

// An event entry that the user and another changed: field by field, each as yhdistaArvo takes
// it, its text by yhdistaKentta and its description by yhdistaTeksti.
[[nodiscard]] TapahtumaMerkinta yhdistaMerkinta(const TapahtumaMerkinta &pohja, const TapahtumaMerkinta &oma, const TapahtumaMerkinta &nyt);

// A day record of the daily event store: the message by yhdistaTeksti, the event entries by
// yhdistaMuutokset, an entry known by its identifier (the part of field 7 before "|", letter case
// aside; a colour alone is none) and an entry without one by all its fields; an entry of an
// identifier that both changed by yhdistaMerkinta. The key is the window's, or the store's when
// the window's is empty.
[[nodiscard]] PaivaTietue yhdistaTietue(const PaivaTietue &pohja, const PaivaTietue &oma, const PaivaTietue &nyt);

namespace detail
{

// Each item's key, repeats of a key numbered in list order (first, second, ...), so that items
// sharing a key are matched one to one in the order they stand.
template<typename T, typename Avain>
QList<QString> numeroidutAvaimet(const QList<T> &lista, const Avain &avain)
{
    QHash<QString, int> kertoja;
    QList<QString> avaimet;
    avaimet.reserve(lista.size());
    for (const T &alkio : lista) {
        QString k = avain(alkio);
        const int n = kertoja[k]++;
        k += QChar(u'\0');
        k += QString::number(n);
        avaimet.append(std::move(k));
    }
    return avaimet;
}

template<typename Avaimet>
QHash<QString, qsizetype> hakemisto(const Avaimet &avaimet)
{
    QHash<QString, qsizetype> tulos;
    tulos.reserve(avaimet.size());
    for (qsizetype i = 0; i < avaimet.size(); ++i) {
        tulos.insert(avaimet.at(i), i);
    }
    return tulos;
}

} // namespace detail

// A list of items that `avain` (item → QString) tells apart: the window's own list `oma`,
// with the items the store holds now (`nyt`) wherever the user left the base's item as it was.
//
// By key, against the base `pohja`:
// - an item the user left unchanged is the store's, changed or removed as the store has it;
// - an item the user changed is the user's, also when the store removed it meanwhile;
// - an item the user removed stays removed, whatever the store did to it;
// - an item the user added is kept, and so is one the store added; when both added an item of one
//   key, both stay unless they are equal.
// The order is the user's; an item the store added follows the item it follows in the store (the
// nearest one that is kept), or opens the list. An item's key may repeat: the n-th item of a key
// in one list is matched with the n-th of that key in the others.
template<typename T, typename Avain>
[[nodiscard]] QList<T> yhdistaMuutokset(const QList<T> &pohja, const QList<T> &oma, const QList<T> &nyt, const Avain &avain)
{
    const QList<QString> pohjanAvaimet = detail::numeroidutAvaimet(pohja, avain);
    const QList<QString> omatAvaimet = detail::numeroidutAvaimet(oma, avain);
    const QList<QString> nykyisetAvaimet = detail::numeroidutAvaimet(nyt, avain);
    const QHash<QString, qsizetype> pohjassa = detail::hakemisto(pohjanAvaimet);
    const QHash<QString, qsizetype> omassa = detail::hakemisto(omatAvaimet);
    const QHash<QString, qsizetype> nytHakemisto = detail::hakemisto(nykyisetAvaimet);

    QList<T> tulos;
    QList<QString> tuloksenAvaimet;
    tulos.reserve(std::max(oma.size(), nyt.size()));
    for (qsizetype i = 0; i < oma.size(); ++i) {
        const QString &k = omatAvaimet.at(i);
        const auto p = pohjassa.constFind(k);
        const auto n = nytHakemisto.constFind(k);
        if (p == pohjassa.cend()) {
            tulos.append(oma.at(i));
        } else if (!(oma.at(i) == pohja.at(*p))) {
            tulos.append(oma.at(i));
        } else if (n != nytHakemisto.cend()) {
            tulos.append(nyt.at(*n));
        } else {
            continue;
        }
        tuloksenAvaimet.append(k);
    }

    // The store's additions, each after the nearest item before it in the store that is kept.
    QHash<QString, QList<qsizetype>> lisattavat;
    const QHash<QString, qsizetype> tuloksessa = detail::hakemisto(tuloksenAvaimet);
    QString ankkuri;
    for (qsizetype j = 0; j < nyt.size(); ++j) {
        const QString &k = nykyisetAvaimet.at(j);
        if (pohjassa.contains(k)) {
            if (tuloksessa.contains(k)) {
                ankkuri = k;
            }
            continue;
        }
        const auto o = omassa.constFind(k);
        if (o != omassa.cend() && oma.at(*o) == nyt.at(j)) {
            ankkuri = k;
            continue;
        }
        lisattavat[ankkuri].append(j);
    }
    if (lisattavat.isEmpty()) {
        return tulos;
    }
    QList<T> jarjestetty;
    jarjestetty.reserve(tulos.size() + nyt.size());
    const auto lisaa = [&](const QString &jalkeen) {
        const auto it = lisattavat.constFind(jalkeen);
        if (it != lisattavat.cend()) {
            for (const qsizetype j : *it) {
                jarjestetty.append(nyt.at(j));
            }
        }
    };
    lisaa(QString());
    for (qsizetype i = 0; i < tulos.size(); ++i) {
        jarjestetty.append(std::move(tulos[i]));
        lisaa(tuloksenAvaimet.at(i));
    }
    return jarjestetty;
}

// Records that a store keeps as their bytes (lines set aside, records that hold no item), each
// known by all its bytes, merged as yhdistaMuutokset merges items.
[[nodiscard]] QList<QByteArray> yhdistaTavut(const QList<QByteArray> &pohja, const QList<QByteArray> &oma, const QList<QByteArray> &nyt);

// A list of items that a number tells apart (`tunnus` gives a reference to an item's number),
// merged as yhdistaMuutokset merges items known by their numbers. Two items added under one
// number, one by the user and one in the store, both stay: the store's keeps the number and the
// user's gets the next free one (one above the greatest), so that each number names one item.
template<typename T, typename Tunnus>
[[nodiscard]] QList<T> yhdistaNumeroidut(const QList<T> &pohja, const QList<T> &oma, const QList<T> &nyt, const Tunnus &tunnus)
{
    QList<T> tulos = yhdistaMuutokset(pohja, oma, nyt, [&tunnus](const T &t) {
        return QString::number(tunnus(t));
    });
    QHash<qint64, int> maarat;
    qint64 suurin = -1;
    for (qsizetype i = 0; i < tulos.size(); ++i) {
        const qint64 numero = tunnus(std::as_const(tulos)[i]);
        ++maarat[numero];
        suurin = i == 0 ? numero : std::max(suurin, numero);
    }
    qint64 seuraava = suurin + 1;
    for (T &t : tulos) {
        if (maarat.value(tunnus(t)) > 1 && !nyt.contains(t)) {
            --maarat[tunnus(t)];
            tunnus(t) = seuraava++;
        }
    }
    return tulos;
}

} // namespace store
