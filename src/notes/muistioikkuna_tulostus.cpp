// Printing the memos of a memo window.

#include "notes/muistioikkuna.h"
#include "notes/muistiomuodot.h"
#include "notes/tulostus.h"
#include "platform/printing.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{
// The pixel size goes through a QFont, and FontPropertiesSpecifiedOnly carries back only what that
// font has explicitly set. Weight and slant are set afterwards, directly on the format.
QTextCharFormat otsikkotyyli(int koko)
{
    QTextCharFormat tyyli;
    tyyli.setFontFamilies({u"Helvetica"_s});
    QFont fontti = tyyli.font();
    fontti.setPixelSize(koko);
    tyyli.setFont(fontti, QTextCharFormat::FontPropertiesSpecifiedOnly);
    tyyli.setFontWeight(QFont::Bold);
    tyyli.setFontItalic(true);
    return tyyli;
}
} // namespace

bool muistioikkuna::_FileMemoMenuPrint_Action()
{
    tulosta();
    return true;
}

// A row without an item, or one whose record is not found, leaves tulostusvarasto empty, since it
// is cleared before either is looked up.
void muistioikkuna::valmistaTulostettavat(int rivi, QTextDocument &tulostusvarasto)
{
    tulostusvarasto.clear();
    const QTreeWidgetItem *item = Listbox1->topLevelItem(rivi);
    if (!item) {
        return;
    }
    // A search results window's rows come from several files, each read from its own.
    const std::optional<MuistioTietue> tietue = Muistiotietokanta(rivinTiedosto(item)).tietue(item->data(0, Qt::UserRole).toLongLong());
    if (!tietue) {
        return;
    }
    // The body goes in first because filling replaces whatever the document holds; the title and
    // date are then inserted ahead of it.
    muistiomuodot::taytaDokumentti(tietue->tekstisisalto, tietue->pelkkateksti, tulostusvarasto);
    QTextCursor kursori(&tulostusvarasto);
    kursori.movePosition(QTextCursor::Start);
    kursori.insertText(item->text(1), otsikkotyyli(14));
    kursori.insertBlock(QTextBlockFormat(), QTextCharFormat());
    kursori.insertText(QString(10, u' ') + text::t(u"muistioikkuna.kmemoOtsakePaiva") + u": "_s + item->text(2) + QString(5, u' '), otsikkotyyli(11));
    // The first break ends the date line, so two empty paragraphs remain between it and the body.
    for (int i = 0; i < 3; ++i) {
        kursori.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
}

void muistioikkuna::tulosta()
{
    QList<int> rivit;
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        if (Listbox1->topLevelItem(i)->isSelected()) {
            rivit << i;
        }
    }
    if (rivit.isEmpty()) {
        for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
            rivit << i;
        }
    }
    QPrinter tulostin(QPrinter::HighResolution);
    platform::printing::limitResolution(tulostin, 600);
    if (const auto asettelu = platform::printing::layoutFromText(m_app.printteriAsetukset)) {
        tulostin.setPageLayout(*asettelu);
    } else {
        // Cancelling here ends the printing; an accepted layout is stored, so the next print does
        // not ask again.
        if (!platform::printing::pageSetup(tulostin)) {
            return;
        }
        m_app.printteriAsetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
    if (rivit.isEmpty() || !platform::printing::printDialog(tulostin)) {
        return;
    }
    // Set again because the dialog has had the same printer since the first call.
    platform::printing::limitResolution(tulostin, 600);

    // n is a position in rivit, not a row: with rows 2 and 5 selected, n = 1 prepares row 5. rivit
    // is captured by reference, so the callback must not outlive this call.
    tulostaDokumentit(tulostin, rivit.size(), [this, &rivit](qsizetype n, QTextDocument &tulostusvarasto) {
        valmistaTulostettavat(rivit.at(n), tulostusvarasto);
    });
}
