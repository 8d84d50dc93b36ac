#pragma once

// Reading printed PDFs back with poppler's command-line tools.

#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

// The words of a PDF page with their boxes in points, as pdftotext -bbox gives them.
struct Sana {
    QString teksti;
    double xMin, yMin, xMax, yMax;
};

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
