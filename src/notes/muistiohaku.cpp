#include "muistiohaku.h"

#include "platform/textchanges.h"
#include "text/tekstihaku.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

void HakuTietoLuokka::teeOsumakohdat(QStringView termi)
{
    if (tekstivarasto.isEmpty() || termi.isEmpty()) {
        return;
    }
    for (const qsizetype kohta : tekstihaku::Haku(termi).kaikki(tekstivarasto)) {
        osumaKohdat << int(kohta + 1);
    }
}

namespace muistiohaku
{

std::optional<qsizetype> etsi(QStringView teksti, QStringView haettava, qsizetype alku)
{
    if (haettava.isEmpty() || alku < 0 || alku > teksti.size()) {
        return std::nullopt;
    }
    const qsizetype kohta = tekstihaku::Haku(haettava).etsi(teksti, alku);
    if (kohta < 0) {
        return std::nullopt;
    }
    return kohta;
}

int korvaaKaikki(QTextDocument &dokumentti, const QString &haettava, const QString &korvaava)
{
    if (haettava.isEmpty()) {
        return 0;
    }
    // The text is read once and built anew from the left: `uusi` is the text up to where the
    // replacing has come, with no hit left in it, and `lahde` tells for each of its characters
    // where it comes from: its position in the text as it was, or -(p + 1) for a replaced one
    // that takes the format of the character at p. A new hit can only end in what is put in
    // after `uusi`, so each character put in is looked at once, with the search text before it.
    const QString teksti = dokumentti.toPlainText();
    const qsizetype pituus = haettava.size();
    QString uusi;
    QList<qsizetype> lahde;
    uusi.reserve(teksti.size());
    lahde.reserve(teksti.size());
    // The replacement's characters still to be put in, the next one last.
    QString tulossa;
    QList<qsizetype> tulossaLahde;
    qsizetype luettu = 0;
    // Characters of the text put in one after another since the last replacement: once the
    // search text but one have followed it, the next hit is a hit of the text as it was.
    qsizetype perakkain = pituus;
    int maara = 0;
    const auto korvaaLoppu = [&] {
        const qsizetype viimeinen = lahde.last();
        const qsizetype muoto = viimeinen >= 0 ? viimeinen : -(viimeinen + 1);
        uusi.chop(pituus);
        lahde.resize(lahde.size() - pituus);
        for (qsizetype i = korvaava.size(); i-- > 0;) {
            tulossa.append(korvaava.at(i));
            tulossaLahde.append(-(muoto + 1));
        }
        perakkain = 0;
        ++maara;
    };
    // A hit made of replacements' characters alone is left, so that a replacement that holds the
    // search text is not replaced again and the operation ends, each replacement taking at least
    // one character of the text as it was.
    const auto korvaaOsuma = [&] {
        if (uusi.size() >= pituus && QStringView(uusi).last(pituus).compare(haettava, Qt::CaseInsensitive) == 0
            && std::any_of(lahde.cend() - pituus, lahde.cend(), [](qsizetype l) {
                   return l >= 0;
               })) {
            korvaaLoppu();
        }
    };
    while (!tulossa.isEmpty() || luettu < teksti.size()) {
        if (!tulossa.isEmpty()) {
            uusi.append(tulossa.back());
            tulossa.chop(1);
            lahde.append(tulossaLahde.takeLast());
            korvaaOsuma();
        } else if (perakkain >= pituus - 1) {
            // Up to the next hit of the text as it was, in one piece.
            const std::optional<qsizetype> kohta = etsi(teksti, haettava, std::max<qsizetype>(0, luettu - (pituus - 1)));
            const qsizetype loppu = kohta ? *kohta + pituus : teksti.size();
            uusi.append(QStringView(teksti).sliced(luettu, loppu - luettu));
            for (; luettu < loppu; ++luettu) {
                lahde.append(luettu);
            }
            if (kohta) {
                korvaaLoppu();
            }
        } else {
            uusi.append(teksti.at(luettu));
            lahde.append(luettu++);
            ++perakkain;
            korvaaOsuma();
        }
    }
    if (maara == 0) {
        return 0;
    }
    // What changed, in positions of the text as it was: between two characters kept, the ones
    // taken out and the replacements' text put in their place.
    QList<platform::TextChange> muutokset;
    for (qsizetype i = 0, alkuperainen = 0; i < uusi.size() || alkuperainen < teksti.size();) {
        if (i < uusi.size() && lahde.at(i) == alkuperainen) {
            ++i;
            ++alkuperainen;
            continue;
        }
        platform::TextChange muutos {.from = int(alkuperainen)};
        for (; i < uusi.size() && lahde.at(i) < 0; ++i) {
            const int muoto = int(-(lahde.at(i) + 1));
            if (muutos.pieces.isEmpty() || muutos.pieces.last().formatOf != muoto) {
                muutos.pieces.append({QString(), muoto});
            }
            muutos.pieces.last().text += uusi.at(i);
        }
        alkuperainen = i < uusi.size() ? lahde.at(i) : teksti.size();
        muutos.to = int(alkuperainen);
        muutokset.append(std::move(muutos));
    }
    platform::changeTexts(dokumentti, muutokset);
    return maara;
}

bool korvaaJaEtsiSeuraava(QTextCursor &kursori, const QString &haettava, const QString &korvaava, int ennen)
{
    if (!kursori.hasSelection() || kursori.document()->isEmpty()) {
        return false;
    }
    const int alku = kursori.selectionStart();
    kursori.insertText(korvaava);
    const QString teksti = kursori.document()->toPlainText();
    if (const auto kohta = etsi(teksti, haettava, std::max(0, alku - ennen))) {
        kursori.setPosition(int(*kohta));
        kursori.setPosition(int(*kohta + haettava.size()), QTextCursor::KeepAnchor);
    } else {
        kursori.setPosition(int(teksti.size()));
    }
    return true;
}

} // namespace muistiohaku
