// Printing days of the diary.

#include "notes/muistiomuodot.h"
#include "notes/paivakirjaikkuna.h"
#include "notes/paivakirjasaannot.h"
#include "notes/tulostus.h"
#include "platform/painting.h"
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
    // The dialog starts from the stored layout, and the stored text changes only when the dialog
    // is accepted; cancelling keeps the earlier setup.
    if (platform::printing::pageSetup(tulostin)) {
        m_app.printteriAsetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
    return true;
}

namespace
{
QTextCharFormat otsikkotyyli()
{
    QTextCharFormat tyyli;
    tyyli.setFontFamilies({u"Helvetica"_s});
    QFont fontti = tyyli.font();
    fontti.setPixelSize(14);
    // Only the properties set on the font, its family and pixel size, enter the format; the rest
    // still come from the document's default font.
    tyyli.setFont(fontti, QTextCharFormat::FontPropertiesSpecifiedOnly);
    return tyyli;
}

// The day's date, then the text already in the document, whose unstyled text the print store
// sets in the small system font.
void lisaaOtsikko(QTextDocument &tulostusvarasto, const QString &otsikko)
{
    // Shows only in text whose format names no font of its own.
    tulostusvarasto.setDefaultFont(platform::painting::smallSystemFont());
    // A new cursor stands at the document's start, so the heading lands before whatever is already
    // there. Callers may therefore fill in the entry first.
    QTextCursor kursori(&tulostusvarasto);
    kursori.insertText(otsikko, otsikkotyyli());
    // The empty formats keep the heading's font out of the paragraph that follows.
    kursori.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

// A stored day's date and text as the print store takes them; the date alone for a day without
// a row.
void valmistaTallennettu(const platform::Date &paiva, const std::optional<PaivakirjaTietue> &tietue, QTextDocument &tulostusvarasto)
{
    tulostusvarasto.clear();
    if (tietue) {
        muistiomuodot::taytaDokumentti(tietue->tekstisisalto, tietue->pelkkateksti, tulostusvarasto);
    }
    // The row's own date is preferred; the day asked for stands in when there is no row or its
    // date cannot be read.
    const std::optional<platform::Date> pk = tietue ? platform::Date::fromSql(tietue->pkpaiva) : std::nullopt;
    lisaaOtsikko(tulostusvarasto, paivakirjasaannot::pitkaPaiva((pk ? *pk : paiva).toQDate()));
}
} // namespace

void PaivakirjaIkkuna::valmistaTulostettavat(QTextDocument &tulostusvarasto) const
{
    tulostusvarasto.clear();
    // The heading is taken as the field shows it, not built again from the date.
    lisaaOtsikko(tulostusvarasto, otsikko->text());
    QTextCursor kursori(&tulostusvarasto);
    // The entry has to go after the heading, so the cursor moves to the end first. The fragment is
    // a copy with its formatting, and the shown document stays as it is.
    kursori.movePosition(QTextCursor::End);
    kursori.insertFragment(QTextDocumentFragment(tekstikentta->document()));
}

void PaivakirjaIkkuna::tulosta()
{
    // Without an open day there is nothing to print.
    const std::optional<platform::Date> paiva = m_id ? paivakirjasaannot::sqlPaivasta(m_sqlpaiva) : std::nullopt;
    // An empty list is passed on too: the other tulosta then still asks for a page setup if none
    // is stored, and stops before the print dialog.
    tulosta(paiva ? QList<platform::Date> {*paiva} : QList<platform::Date> {});
}

void PaivakirjaIkkuna::tulosta(const QList<platform::Date> &paivat)
{
    QPrinter tulostin(QPrinter::HighResolution);
    platform::printing::limitResolution(tulostin, 600);
    if (const auto asettelu = platform::printing::layoutFromText(m_app.printteriAsetukset)) {
        tulostin.setPageLayout(*asettelu);
    } else {
        // Cancelling the setup ends the printing with nothing stored, so the next attempt asks
        // again.
        if (!platform::printing::pageSetup(tulostin)) {
            return;
        }
        m_app.printteriAsetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
    if (paivat.isEmpty() || !platform::printing::printDialog(tulostin)) {
        return;
    }
    // The print dialog can change the printer's resolution, so the limit is set anew after it.
    platform::printing::limitResolution(tulostin, 600);
    // The open day prints as its entry shows it, stored or not; the others are read together.
    const auto avoin = [this](const platform::Date &paiva) {
        return m_id && paiva.sqlDate() == m_sqlpaiva;
    };
    QStringList luettavat;
    for (const platform::Date &paiva : paivat) {
        if (!avoin(paiva)) {
            luettavat << paiva.sqlDate();
        }
    }
    QList<std::optional<PaivakirjaTietue>> tietueet;
    if (!luettavat.isEmpty()) {
        // Read before any page is made, so a failed read prints nothing at all. The outer optional
        // is empty when the read failed, an inner one when that day has no row.
        std::optional<QList<std::optional<PaivakirjaTietue>>> luetut = m_kanta.paivienTietueet(luettavat);
        if (!luetut) {
            return;
        }
        tietueet = std::move(*luetut);
    }
    // Counts only the days read from the file, as the open day has no place in tietueet. With
    // three days and the second open, n = 0 takes record 0, n = 1 the window's entry and n = 2
    // record 1. This needs the documents to be asked for once each, in rising order.
    qsizetype luettu = 0;
    tulostaDokumentit(tulostin, paivat.size(), [&](qsizetype n, QTextDocument &tulostusvarasto) {
        if (avoin(paivat.at(n))) {
            valmistaTulostettavat(tulostusvarasto);
        } else {
            valmistaTallennettu(paivat.at(n), tietueet.value(luettu++), tulostusvarasto);
        }
    });
}
