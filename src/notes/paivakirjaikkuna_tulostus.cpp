// Printing the open day of the diary.

#include "notes/paivakirjaikkuna.h"
#include "notes/tulostus.h"
#include "platform/printing.h"
#include "state/app.h"

#include <QLineEdit>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

using namespace Qt::StringLiterals;

bool PaivakirjaIkkuna::_FileMemoMenuPrint_Action()
{
    tulosta();
    return true;
}

bool PaivakirjaIkkuna::_FilekMemoMenuPrintSetUp_Action()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (const auto asettelu = platform::printing::layoutFromText(m_app.printteriAsetukset)) {
        tulostin.setPageLayout(*asettelu);
    }
    if (platform::printing::pageSetup(tulostin)) {
        m_app.printteriAsetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
    return true;
}

void PaivakirjaIkkuna::valmistaTulostettavat(QTextDocument &tulostusvarasto) const
{
    tulostusvarasto.clear();
    QTextCursor kursori(&tulostusvarasto);
    QTextCharFormat otsikkotyyli;
    otsikkotyyli.setFontFamilies({u"Helvetica"_s});
    QFont fontti = otsikkotyyli.font();
    fontti.setPixelSize(14);
    otsikkotyyli.setFont(fontti, QTextCharFormat::FontPropertiesSpecifiedOnly);
    kursori.insertText(otsikko->text(), otsikkotyyli);
    kursori.insertBlock(QTextBlockFormat(), QTextCharFormat());
    kursori.insertFragment(QTextDocumentFragment(tekstikentta->document()));
}

void PaivakirjaIkkuna::tulosta()
{
    QPrinter tulostin(QPrinter::HighResolution);
    platform::printing::limitResolution(tulostin, 600);
    if (const auto asettelu = platform::printing::layoutFromText(m_app.printteriAsetukset)) {
        tulostin.setPageLayout(*asettelu);
    } else {
        if (!platform::printing::pageSetup(tulostin)) {
            return;
        }
        m_app.printteriAsetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
    // Without an open day there is nothing to print.
    if (!m_id || !platform::printing::printDialog(tulostin)) {
        return;
    }
    platform::printing::limitResolution(tulostin, 600);
    tulostaDokumentit(tulostin, 1, [this](qsizetype, QTextDocument &tulostusvarasto) {
        valmistaTulostettavat(tulostusvarasto);
    });
}
