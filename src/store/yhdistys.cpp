/*
 * Three-way merges of texts, event entries, day records and byte records, built on the templates
 * of the header. A day record goes through the list merge first, which settles which entries stay;
 * entries that both sides changed are then merged again field by field. Texts take the same list
 * merge with their lines as items, and what the other side added can be appended to an open
 * document. No state is kept between calls, and the argument order (base, own, store) decides
 * whose change wins.
 */
#include "yhdistys.h"

#include <QTextCursor>
#include <QTextDocument>

namespace store
{

bool kentatYhdistetaan(const QString &pohja, const QString &oma, const QString &nyt)
{
    return molemmatMuuttivat(pohja, oma, nyt) && !oma.isEmpty() && !nyt.isEmpty();
}

QString yhdistaKentta(const QString &pohja, const QString &oma, const QString &nyt)
{
    if (!molemmatMuuttivat(pohja, oma, nyt)) {
        return yhdistaArvo(pohja, oma, nyt);
    }
    // Both cannot be empty here, since equal values have already returned above. With base "A",
    // own "B" and store "C" the result is "B / C"; with own "" it is "C".
    if (oma.isEmpty() || nyt.isEmpty()) {
        return oma.isEmpty() ? nyt : oma;
    }
    return oma + kenttienErotin + nyt;
}

QString yhdistaTeksti(const QString &pohja, const QString &oma, const QString &nyt)
{
    if (oma == pohja) {
        return nyt;
    }
    if (nyt == pohja || nyt == oma) {
        return oma;
    }
    // An empty text has no lines, not one empty line.
    const auto rivit = [](const QString &teksti) {
        return teksti.isEmpty() ? QStringList() : teksti.split(u'\n');
    };
    // A line is its own key, so an edited line counts as one removed and another added. Base "a,
    // b", own "a, x" and store "a, y" (one letter a line) merge to "a, y, x": the store's line
    // goes right after the line it follows there.
    const auto itse = [](const QString &rivi) {
        return rivi;
    };
    return yhdistaMuutokset(rivit(pohja), rivit(oma), rivit(nyt), itse).join(u'\n');
}

QStringList toisenLisaamat(const QString &pohja, const QString &oma, const QString &nyt)
{
    const QString yhdistetty = yhdistaTeksti(pohja, oma, nyt);
    // Lines are counted, not just looked up, so repeats come out right: own "a" against a merged
    // "a, a" leaves one "a" as added.
    QHash<QString, int> omat;
    if (!oma.isEmpty()) {
        for (const QString &rivi : oma.split(u'\n')) {
            ++omat[rivi];
        }
    }
    QStringList lisatyt;
    // Splitting an empty text would give one empty line, which would then be reported as added.
    if (yhdistetty.isEmpty()) {
        return lisatyt;
    }
    for (const QString &rivi : yhdistetty.split(u'\n')) {
        if (omat.value(rivi) > 0) {
            --omat[rivi];
        } else {
            lisatyt.append(rivi);
        }
    }
    return lisatyt;
}

bool lisaaToisenRivit(QTextDocument &oma, const QString &pohja, const QString &nyt)
{
    // The additions are worked out from the document's text before the cursor changes it.
    const QStringList rivit = toisenLisaamat(pohja, oma.toPlainText(), nyt);
    QTextCursor loppuun(&oma);
    loppuun.movePosition(QTextCursor::End);
    // One change for all the lines, as a text area that shows the text lays out and tells each.
    loppuun.beginEditBlock();
    for (const QString &rivi : rivit) {
        // An empty document already has one block, so the first line needs no new one.
        if (!oma.isEmpty()) {
            loppuun.insertBlock();
        }
        loppuun.insertText(rivi);
    }
    loppuun.endEditBlock();
    return !rivit.isEmpty();
}

namespace
{

// The entries of `merkinnat` by their keys, each key that exactly one of them bears, looked up
// once each: a crowded day's merge would otherwise look through all its entries for each of them.
template<typename Avain>
QHash<QString, const TapahtumaMerkinta *> avaimittain(const QList<TapahtumaMerkinta> &merkinnat, const Avain &avainOf)
{
    QHash<QString, const TapahtumaMerkinta *> loydetyt;
    loydetyt.reserve(merkinnat.size());
    for (const TapahtumaMerkinta &m : merkinnat) {
        const QString avain = avainOf(m);
        // A repeated key stays in the hash with a null pointer; if it were removed, a third entry
        // with that key would pass for the only one. The pointers lead into `merkinnat`, which
        // must stay alive and unchanged while they are used.
        const auto loytyi = loydetyt.find(avain);
        if (loytyi == loydetyt.end()) {
            loydetyt.insert(avain, &m);
        } else {
            *loytyi = nullptr;
        }
    }
    return loydetyt;
}

} // namespace

TapahtumaMerkinta yhdistaMerkinta(const TapahtumaMerkinta &pohja, const TapahtumaMerkinta &oma, const TapahtumaMerkinta &nyt)
{
    return TapahtumaMerkinta {
        .alkuaika = yhdistaArvo(pohja.alkuaika, oma.alkuaika, nyt.alkuaika),
        .teksti = yhdistaKentta(pohja.teksti, oma.teksti, nyt.teksti),
        .muistutus = yhdistaArvo(pohja.muistutus, oma.muistutus, nyt.muistutus),
        .aani = yhdistaArvo(pohja.aani, oma.aani, nyt.aani),
        .etukateen = yhdistaArvo(pohja.etukateen, oma.etukateen, nyt.etukateen),
        .kesto = yhdistaArvo(pohja.kesto, oma.kesto, nyt.kesto),
        .tunniste = yhdistaArvo(pohja.tunniste, oma.tunniste, nyt.tunniste),
        .kuvaus = yhdistaTeksti(pohja.kuvaus, oma.kuvaus, nyt.kuvaus),
    };
}

PaivaTietue yhdistaTietue(const PaivaTietue &pohja, const PaivaTietue &oma, const PaivaTietue &nyt)
{
    // The prefixes "i" and "m" keep identifiers and whole encoded entries from ever sharing a key,
    // and the loop below tells them apart by it. "AB12|&h00FF00" gives "iab12", while "&h00FF00"
    // alone is a colour and takes the "m" form.
    const auto avain = [](const TapahtumaMerkinta &m) -> QString {
        const QString tunniste = m.tunniste.section(variErotin, 0, 0);
        const bool vainVari = !m.tunniste.contains(variErotin) && m.tunniste.size() == 8 && m.tunniste.startsWith(u"&h", Qt::CaseInsensitive);
        if (!tunniste.isEmpty() && !vainVari) {
            return u'i' + tunniste.toLower();
        }
        return u'm' + m.koodattu();
    };
    QList<TapahtumaMerkinta> tapahtumat = yhdistaMuutokset(pohja.tapahtumat, oma.tapahtumat, nyt.tapahtumat, avain);
    // yhdistaMuutokset keeps the user's whole entry where both changed it: each field is the one
    // that changed it, so that the user's entry puts back nothing the other changed.
    const QHash<QString, const TapahtumaMerkinta *> pohjassa = avaimittain(pohja.tapahtumat, avain);
    const QHash<QString, const TapahtumaMerkinta *> omassa = avaimittain(oma.tapahtumat, avain);
    const QHash<QString, const TapahtumaMerkinta *> nytHakemisto = avaimittain(nyt.tapahtumat, avain);
    for (TapahtumaMerkinta &m : tapahtumat) {
        const QString k = avain(m);
        if (!k.startsWith(u'i')) {
            continue;
        }
        const TapahtumaMerkinta *p = pohjassa.value(k);
        const TapahtumaMerkinta *o = omassa.value(k);
        const TapahtumaMerkinta *n = nytHakemisto.value(k);
        // A key that is missing or repeated on any side gives null, and the entry stays as the
        // list merge left it. Equality with the user's entry shows that this side was taken, and
        // both differences from the base show that the store's change would be lost.
        if (p && o && n && m == *o && !(*o == *p) && !(*n == *p)) {
            m = yhdistaMerkinta(*p, *o, *n);
        }
    }
    return PaivaTietue {
        oma.avain.isEmpty() ? nyt.avain : oma.avain,
        yhdistaTeksti(pohja.viesti, oma.viesti, nyt.viesti),
        std::move(tapahtumat),
    };
}

QList<QByteArray> yhdistaTavut(const QList<QByteArray> &pohja, const QList<QByteArray> &oma, const QList<QByteArray> &nyt)
{
    if (oma == pohja) {
        return nyt;
    }
    if (nyt == pohja) {
        return oma;
    }
    // Latin-1 gives every byte value its own character, so records that differ in one byte get
    // different keys; decoding as UTF-8 could turn different invalid bytes into the same
    // character.
    return yhdistaMuutokset(pohja, oma, nyt, [](const QByteArray &tavut) {
        return QString::fromLatin1(tavut);
    });
}

} // namespace store
