#pragma once

// Printing into PDFs and reading them back with poppler's command-line tools.

#include "platform/printing.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPrinter>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace testing_support
{

// A program's standard output, waited for up to a minute.
inline QString aja(const QString &ohjelma, const QStringList &argumentit)
{
    QProcess p;
    p.start(ohjelma, argumentit);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs `tulosta` with its print dialog answered by printing into the PDF file `pdf`, a page setup
// confirmed as it opens; gives back the PDF's text as pdftotext reads it.
inline QString tulostettuTeksti(const QString &pdf, const std::function<void()> &tulosta)
{
    using namespace Qt::StringLiterals;
    QFile::remove(pdf);
    platform::printing::setHandler([pdf](platform::printing::Dialog dialogi, QPrinter &tulostin) {
        if (dialogi == platform::printing::Dialog::Print) {
            tulostin.setOutputFormat(QPrinter::PdfFormat);
            tulostin.setOutputFileName(pdf);
        }
        return true;
    });
    tulosta();
    platform::printing::setHandler({});
    return aja(u"pdftotext"_s, {pdf, u"-"_s});
}

// Words that a font's ligatures draw with one glyph for several letters: the "ll" and the
// endings of a script font, the "fi" of most text faces. A page that prints them reads them back
// only when its text went to paper without those glyphs.
inline QStringList ligatuurisanat()
{
    using namespace Qt::StringLiterals;
    return {u"aamulla"_s, u"jäällä"_s, u"huomisen"_s, u"fiilis"_s, u"grafiikka"_s, u"kahvihuoneella"_s};
}

// The daily event store's records of those words, one a day from `alku` on, each the day's one
// event at nine o'clock.
inline QString ligatuuripaivat(QDate alku)
{
    using namespace Qt::StringLiterals;
    QString tietueet;
    const QStringList sanat = ligatuurisanat();
    for (qsizetype i = 0; i < sanat.size(); ++i) {
        tietueet += alku.addDays(i).toString(u"yyyyMMdd"_s) + u"¶¶09:00†"_s + sanat.at(i) + u"†0†0†0†PT1H†e%1†\n"_s.arg(i);
    }
    return tietueet;
}

// The daily event store's records of a crowded run of days from `alku`: each day a long message
// and fourteen events, an hour and a few minutes apart from seven in the morning, with long titles
// and descriptions. Most of their words hold the letter pairs that faces join ("fi", "fl"), so that
// the printed texts fill their boxes and stand as wide as the page sets them only where each pair
// is measured as printed.
inline QString ruuhkaisetPaivat(QDate alku, int paivia)
{
    using namespace Qt::StringLiterals;
    static const QStringList sanasto {u"Toimiston"_s, u"fiilis"_s, u"grafiikka"_s, u"kahvihuoneella"_s, u"aamulla"_s, u"office"_s, u"fluffy"_s,
        u"profiili"_s, u"fileointi"_s, u"infografiikka"_s, u"konfliktit"_s, u"refleksi"_s, u"afflux"_s, u"Kaufflin-Officer"_s, u"fillari"_s,
        u"flunssa"_s, u"kalifi"_s, u"Serafiina"_s, u"Sofia"_s, u"ja"_s, u"efficient"_s, u"flamenco"_s, u"tiffany"_s};
    // The same words each time, spread as a linear congruential sequence spreads them.
    quint32 siemen = 20250203;
    const auto lause = [&siemen](int vahintaan, int vaihtelu) {
        siemen = siemen * 1103515245u + 12345u;
        const int sanoja = vahintaan + int((siemen >> 16) % quint32(vaihtelu));
        QStringList s;
        for (int i = 0; i < sanoja; ++i) {
            siemen = siemen * 1103515245u + 12345u;
            s << sanasto.at(int((siemen >> 16) % quint32(sanasto.size())));
        }
        return s.join(u' ');
    };
    QString tietueet;
    for (int d = 0; d < paivia; ++d) {
        QStringList tapahtumat;
        for (int i = 0; i < 14; ++i) {
            const int minuutit = 7 * 60 + i * 65 + (d * 7 + i * 3) % 20;
            const QString aika = u"%1:%2"_s.arg(minuutit / 60, 2, 10, QLatin1Char('0')).arg(minuutit % 60, 2, 10, QLatin1Char('0'));
            tapahtumat << aika + u"†"_s + lause(2, 9) + u"†0†0†0†PT1H†r%1-%2†"_s.arg(d).arg(i) + lause(8, 20) + u"\\n"_s + lause(4, 12);
        }
        tietueet += alku.addDays(d).toString(u"yyyyMMdd"_s) + u"¶"_s + lause(60, 40) + u"¶"_s + tapahtumat.join(u"‡"_s) + u"\n"_s;
    }
    return tietueet;
}

// The words of `sanat` that a text does not hold as words of their own; empty when it holds them
// all.
inline QStringList puuttuvatSanatTekstissa(const QString &teksti, const QStringList &sanat)
{
    using namespace Qt::StringLiterals;
    QStringList puuttuvat;
    for (const QString &sana : sanat) {
        const QRegularExpression kokonainen(u"(^|\\W)"_s + QRegularExpression::escape(sana) + u"(\\W|$)"_s, QRegularExpression::UseUnicodePropertiesOption);
        if (!teksti.contains(kokonainen)) {
            puuttuvat << sana;
        }
    }
    return puuttuvat;
}

// The same of a PDF's text as pdftotext reads it.
inline QStringList puuttuvatSanat(const QString &pdf, const QStringList &sanat)
{
    using namespace Qt::StringLiterals;
    return puuttuvatSanatTekstissa(aja(u"pdftotext"_s, {pdf, u"-"_s}), sanat);
}

// The words of a PDF page with their boxes in points, as pdftotext -bbox gives them.
struct Sana {
    QString teksti;
    double xMin, yMin, xMax, yMax;
};

// Whether two words' boxes share more than an edge.
inline bool paallekkain(const Sana &a, const Sana &b)
{
    return std::min(a.xMax, b.xMax) > std::max(a.xMin, b.xMin) && std::min(a.yMax, b.yMax) > std::max(a.yMin, b.yMin);
}

inline QList<Sana> sanat(const QString &pdf, int sivu = 1)
{
    using namespace Qt::StringLiterals;
    const QString html = aja(u"pdftotext"_s, {u"-f"_s, QString::number(sivu), u"-l"_s, QString::number(sivu), u"-bbox"_s, pdf, u"-"_s});
    static const QRegularExpression sana(uR"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"_s);
    QList<Sana> tulos;
    for (auto it = sana.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        tulos.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return tulos;
}

// A page of a PDF as a picture of `tarkkuus` pixels per inch, as pdftoppm draws it beside the PDF:
// only `alue` of it (in the picture's pixels) when one is given, and without smoothing unless
// `tasoitettu`, so that a thin rule shows in its own colour. Null when none was made.
inline QImage sivunKuva(const QString &pdf, int sivu, int tarkkuus, bool tasoitettu = true, const QRect &alue = {})
{
    using namespace Qt::StringLiterals;
    const QString kohde = pdf + u"-sivu"_s + QString::number(sivu);
    QStringList argumentit {u"-r"_s, QString::number(tarkkuus), u"-f"_s, QString::number(sivu), u"-l"_s, QString::number(sivu)};
    if (!tasoitettu) {
        argumentit << u"-aa"_s << u"no"_s << u"-aaVector"_s << u"no"_s;
    }
    if (!alue.isNull()) {
        argumentit << u"-x"_s << QString::number(alue.x()) << u"-y"_s << QString::number(alue.y()) << u"-W"_s << QString::number(alue.width()) << u"-H"_s
                   << QString::number(alue.height());
    }
    argumentit << u"-singlefile"_s << u"-png"_s << pdf << kohde;
    QFile::remove(kohde + u".png"_s);
    aja(u"pdftoppm"_s, argumentit);
    return QImage(kohde + u".png"_s);
}

// The page count pdfinfo gives, -1 when it gives none.
inline int sivuja(const QString &pdf)
{
    using namespace Qt::StringLiterals;
    const QString tiedot = aja(u"pdfinfo"_s, {pdf});
    const qsizetype i = tiedot.indexOf(u"Pages:"_s);
    return i < 0 ? -1 : tiedot.mid(i + 6).section(u'\n', 0, 0).trimmed().toInt();
}

} // namespace testing_support
