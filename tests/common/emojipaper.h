#pragma once

// Emoji sequences on a printed page, read back from the PDF with poppler's command-line tools.

#include "common/pdftext.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace testing_support
{

// A letter between each two of the sequences that the colour emoji font draws as one picture: a
// skin tone, a flag, a firefighter of a skin tone joined by U+200D and a picture beyond the basic
// plane; then a word.
inline const QString emojiteksti = QStringLiteral(u"A \U0001F44B\U0001F3FD B \U0001F1EB\U0001F1EE C \U0001F9D1\U0001F3FD\u200D\U0001F692 D \U0001F389 E kissa");
inline const QStringList emojitekstinSanat {
    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("kissa")};

// The pictures the PDF draws on its pages, as pdfimages lists them (a picture drawn again from the
// same image counts each time).
inline int kuviaSivuilla(const QString &pdf)
{
    using namespace Qt::StringLiterals;
    int kuvia = 0;
    const QStringList rivit = aja(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n');
    for (const QString &rivi : rivit) {
        const QStringList kentat = rivi.simplified().split(u' ');
        kuvia += kentat.size() > 2 && kentat.at(2) == u"image"_s;
    }
    return kuvia;
}

// The pixels of the picture's area whose colour is not a grey.
inline int varillisia(const QImage &kuva, const QRect &alue)
{
    int n = 0;
    const QRect sisalla = alue & kuva.rect();
    for (int y = sisalla.top(); y <= sisalla.bottom(); ++y) {
        for (int x = sisalla.left(); x <= sisalla.right(); ++x) {
            const QColor c = kuva.pixelColor(x, y);
            n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
        }
    }
    return n;
}

// What is amiss with emojiteksti printed on the PDF's first page `kertaa` times: its words read
// back in order, no U+FFFD, one picture for each sequence, and between each two of its letters the
// picture's colours, on the letters' line. Empty when nothing is.
inline QStringList emojitekstinViat(const QString &pdf, int kertaa = 1)
{
    using namespace Qt::StringLiterals;
    QStringList viat;
    const QString teksti = aja(u"pdftotext"_s, {pdf, u"-"_s});
    if (teksti.contains(QChar::ReplacementCharacter)) {
        viat << u"U+FFFD in the text: "_s + teksti;
    }
    const int kuvia = kuviaSivuilla(pdf);
    if (kuvia != 4 * kertaa) {
        viat << u"%1 pictures for %2 sequences"_s.arg(kuvia).arg(4 * kertaa);
    }
    constexpr int tarkkuus = 288;
    const QImage sivu = sivunKuva(pdf, 1, tarkkuus);
    if (sivu.isNull()) {
        return viat << u"no picture of the page"_s;
    }
    // In the order of the lines and along each: pdftotext reads a wide gap as one between columns.
    QList<Sana> sanat = testing_support::sanat(pdf);
    std::ranges::sort(sanat, [](const Sana &a, const Sana &b) {
        return std::pair(std::round(a.yMax), a.xMin) < std::pair(std::round(b.yMax), b.xMin);
    });
    int loydetty = 0;
    for (qsizetype i = 0; i + emojitekstinSanat.size() <= sanat.size(); ++i) {
        bool kaikki = true;
        for (qsizetype j = 0; j < emojitekstinSanat.size(); ++j) {
            kaikki = kaikki && sanat.at(i + j).teksti == emojitekstinSanat.at(j);
        }
        if (!kaikki) {
            continue;
        }
        ++loydetty;
        const double mittakaava = tarkkuus / 72.0;
        // A sequence after each of the letters but the last.
        for (qsizetype j = 0; j + 2 < emojitekstinSanat.size(); ++j) {
            const Sana &ennen = sanat.at(i + j);
            const Sana &jalkeen = sanat.at(i + j + 1);
            const QRect rako(QPoint(int(ennen.xMax * mittakaava) + 1, int(ennen.yMin * mittakaava)),
                QPoint(int(jalkeen.xMin * mittakaava) - 1, int(ennen.yMax * mittakaava)));
            if (varillisia(sivu, rako) < rako.height() * 2) {
                viat << u"no colours between %1 and %2"_s.arg(ennen.teksti, jalkeen.teksti);
            }
        }
    }
    if (loydetty != kertaa) {
        viat << u"the words read back %1 times: "_s.arg(loydetty) + teksti;
    }
    return viat;
}

// A day of many emoji sequences without a space: skin tones, flags, the three families in turn
// joined by U+200D, and a picture beyond the basic plane, 1 250 times each.
inline QString perheidenRivi()
{
    using namespace Qt::StringLiterals;
    const QStringList perheet {u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s,
        u"\U0001F469\u200D\U0001F469\u200D\U0001F466"_s,
        u"\U0001F468\u200D\U0001F468\u200D\U0001F467\u200D\U0001F467"_s};
    QString teksti;
    for (int i = 0; i < 1250; ++i) {
        teksti += u"\U0001F44B\U0001F3FD\U0001F1F8\U0001F1EA"_s + perheet.at(i % 3) + u"\U0001F600"_s;
    }
    return teksti;
}

} // namespace testing_support
