// Makes the help documents that come with the program from their Markdown texts in
// resources/help: the user guide as a PDF and the notes of the version as RTF, the forms in which
// the Help menu opens them. Run by the build, without a display (QT_QPA_PLATFORM=offscreen).
//
//   orvelia_teeohje TEXT.md OUT.pdf|OUT.rtf

#include "platform/painting.h"
#include "platform/rtf.h"
#include "platform/textfile.h"

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

void virhe(const QString &teksti)
{
    std::fprintf(stderr, "orvelia_teeohje: %s\n", qPrintable(teksti));
}

// The text of the first heading, for the PDF's title.
QString otsikko(const QTextDocument &ohje)
{
    for (QTextBlock b = ohje.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() > 0) {
            return b.text();
        }
    }
    return {};
}

// Room between the paragraphs and in the tables' cells, as a printed guide has.
void muotoile(QTextDocument &ohje)
{
    QTextCursor kohta(&ohje);
    for (QTextBlock b = ohje.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat muoto = b.blockFormat();
        const int taso = muoto.headingLevel();
        muoto.setBottomMargin(taso > 0 ? 4 : 6);
        muoto.setTopMargin(taso == 1 ? 0 : (taso > 0 ? 12 : 0));
        kohta.setPosition(b.position());
        kohta.setBlockFormat(muoto);
        if (QTextTable *taulukko = kohta.currentTable()) {
            QTextTableFormat taulu = taulukko->format();
            taulu.setCellPadding(3);
            taulu.setCellSpacing(0);
            taulu.setBorder(1);
            taulu.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            taulu.setBorderBrush(QColor(0x99, 0x99, 0x99));
            taulu.setBorderCollapse(true);
            taulukko->setFormat(taulu);
        }
    }
}

bool pdf(QTextDocument &ohje, const QString &tiedosto)
{
    QPdfWriter kirjoitin(tiedosto);
    kirjoitin.setTitle(otsikko(ohje));
    kirjoitin.setCreator(u"Orvelia"_s);
    kirjoitin.setResolution(300);
    kirjoitin.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // It lays the text out on the page within margins of 2 cm and numbers the pages at their
    // foot; as text on paper, so that a folder or a file it names reads back as written.
    platform::painting::readyForPaper(ohje);
    platform::painting::printDocument(ohje, kirjoitin);
    return QFileInfo(tiedosto).size() > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication sovellus(argc, argv);
    const QStringList argumentit = QCoreApplication::arguments();
    if (argumentit.size() != 3) {
        virhe(u"usage: orvelia_teeohje TEXT.md OUT.pdf|OUT.rtf"_s);
        return 2;
    }
    const QString lahde = argumentit.at(1);
    const QString tulos = argumentit.at(2);
    const std::optional<QString> teksti = platform::textfile::read(lahde);
    if (!teksti) {
        virhe(u"cannot read %1"_s.arg(lahde));
        return 1;
    }

    QTextDocument ohje;
    QFont kirjasin(u"PT Sans"_s);
    kirjasin.setPointSizeF(10.5);
    ohje.setDefaultFont(kirjasin);
    ohje.setMarkdown(*teksti);
    muotoile(ohje);

    bool onnistui = false;
    if (tulos.endsWith(u".pdf"_s, Qt::CaseInsensitive)) {
        onnistui = pdf(ohje, tulos);
    } else if (tulos.endsWith(u".rtf"_s, Qt::CaseInsensitive)) {
        onnistui = platform::textfile::writeBytes(tulos, platform::rtf::write(ohje));
    } else {
        virhe(u"unknown kind of output: %1"_s.arg(tulos));
        return 2;
    }
    if (!onnistui) {
        virhe(u"cannot write %1"_s.arg(tulos));
        return 1;
    }
    return 0;
}
