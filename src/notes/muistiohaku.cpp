#include "muistiohaku.h"

#include <algorithm>

#include <QTextCursor>
#include <QTextDocument>

void HakuTietoLuokka::teeOsumakohdat(QStringView termi)
{
    if (tekstivarasto.isEmpty() || termi.isEmpty()) {
        return;
    }
    for (qsizetype kohta = tekstivarasto.indexOf(termi, 0, Qt::CaseInsensitive); kohta >= 0;
         kohta = tekstivarasto.indexOf(termi, kohta + 1, Qt::CaseInsensitive)) {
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
    const qsizetype kohta = teksti.indexOf(haettava, alku, Qt::CaseInsensitive);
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
    // The text after a replacement is the text after its hit as it was, so one copy is searched,
    // each hit after the one before, and the document is read once, however many hits it holds.
    const QString teksti = dokumentti.toPlainText();
    QList<qsizetype> kohdat;
    for (std::optional<qsizetype> kohta = etsi(teksti, haettava, 0); kohta; kohta = etsi(teksti, haettava, *kohta + haettava.size())) {
        kohdat << *kohta;
    }
    if (kohdat.isEmpty()) {
        return 0;
    }
    // From the last hit back, so that each hit still stands where the copy has it. Every
    // replacement takes the style of its hit's last character, as it would replaced from the front.
    QTextCursor kursori(&dokumentti);
    kursori.beginEditBlock();
    for (auto kohta = kohdat.crbegin(); kohta != kohdat.crend(); ++kohta) {
        kursori.setPosition(int(*kohta));
        kursori.setPosition(int(*kohta + haettava.size()), QTextCursor::KeepAnchor);
        kursori.insertText(korvaava);
    }
    kursori.endEditBlock();
    return int(kohdat.size());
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
