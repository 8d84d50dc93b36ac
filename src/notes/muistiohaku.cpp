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
    int maara = 0;
    QTextCursor kursori(&dokumentti);
    kursori.beginEditBlock();
    qsizetype alku = 0;
    while (const auto kohta = etsi(dokumentti.toPlainText(), haettava, alku)) {
        kursori.setPosition(int(*kohta));
        kursori.setPosition(int(*kohta + haettava.size()), QTextCursor::KeepAnchor);
        kursori.insertText(korvaava);
        alku = *kohta + korvaava.size();
        ++maara;
    }
    kursori.endEditBlock();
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
