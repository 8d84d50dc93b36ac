#pragma once

// Reading printed PDFs back with poppler's command-line tools.

#include <QList>
#include <QProcess>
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

// The page count pdfinfo gives, -1 when it gives none.
inline int sivuja(const QString &pdf)
{
    using namespace Qt::StringLiterals;
    const QString tiedot = aja(u"pdfinfo"_s, {pdf});
    const qsizetype i = tiedot.indexOf(u"Pages:"_s);
    return i < 0 ? -1 : tiedot.mid(i + 6).section(u'\n', 0, 0).trimmed().toInt();
}

} // namespace testing_support
