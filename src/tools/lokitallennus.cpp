/*
 * Takes a log through a save dialog to a file, stopping at the first step that gives nothing to go
 * on with.
 */
#include "lokitallennus.h"

#include "platform/dialogs.h"
#include "platform/textfile.h"
#include "text/catalog.h"

#include <QDir>
#include <QStandardPaths>

namespace lokitallennus
{

bool tallenna(const QList<sekuntikello::Lokimerkinta> &merkinnat, const QString &nimi, bool lokiikkunasta, QWidget *omistaja)
{
    // Checked before the dialog, so the user is never asked for a place for an empty log.
    if (merkinnat.isEmpty()) {
        return false;
    }
    platform::dialogs::FileDialog kysely;
    kysely.kind = platform::dialogs::FileDialog::Kind::Save;
    kysely.folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    kysely.prompt = text::t(u"globaalitTermit.Tallenna_Zivoziro_lokiti");
    kysely.suggestedName = sekuntikello::lokitiedostonNimi(nimi, lokiikkunasta);
    kysely.title = text::t(u"globaalitTermit.Tallenna_loki");
    const QString tiedosto = platform::dialogs::chooseFile(kysely, omistaja);
    // An empty path means that no file was chosen, so this ends without a message.
    if (tiedosto.isEmpty()) {
        return false;
    }
    // Only a failed write is reported, with the path in the platform's own notation; the caller
    // gets false as for a cancelled dialog.
    if (!platform::textfile::writeBytes(tiedosto, sekuntikello::lokitiedosto(nimi, merkinnat))) {
        platform::dialogs::tell(
            {.title = u"aikalaskuriikkuna.kLokiaEiTallennettu", .arguments = {QDir::toNativeSeparators(tiedosto)}, .icon = platform::dialogs::Icon::Caution},
            omistaja);
        return false;
    }
    return true;
}

} // namespace lokitallennus
