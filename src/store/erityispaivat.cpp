/*
 * Loads the due dates and the special days from the preferences folder into the App and changes
 * the special days, one date to a line. Each load or change ends in afterListChange, so the
 * calendars follow the list in memory. A change to the special days is made in memory first and
 * then written as a whole file. haeErityisPaivat has to run before the first change, because its
 * flag tells LisaaTaiPoistaErityispaiva whether an existing file was read. The due dates are only
 * read here.
 */
#include "erityispaivat.h"

#include "app/app.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "store_p.h"
#include "tapahtumavarasto.h"
#include "text/globaalitermit.h"

#include <QFile>

namespace store
{

namespace
{

// The month calendars re-mark the lists; the desktop picture follows when it is set to.
void afterListChange(App &app)
{
    app.tapahtumavarasto.paivitaKuukausikalenterit();
    if (app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && app.TeeTyopoydanTaustakuvaAutomaattisesti) {
        // Only raises a flag; the picture is not drawn in this call.
        app.PaivitaTyopoydanTaustakalenteriHeti = true;
    }
}

} // namespace

QString erityisPaivienTiedosto()
{
    return QStringLiteral("OrveliaErityiset.txt");
}

QString erapaivienTiedosto()
{
    return QStringLiteral("Orveliaeraantyvat.txt");
}

// Works on the text alone and returns the new list, touching neither the App nor the file.
QString lisaaTaiPoistaErityispaivaListasta(const QString &lista, const platform::Date &paiva, bool poista)
{
    // An empty text would split into one empty line, and the first added date would then come
    // after a blank line.
    QStringList lines = lista.isEmpty() ? QStringList() : lista.split(u'\n');
    if (poista) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Compares parsed dates, not text, so a date written in another form that parseDate
            // reads still matches. Lines that are no date stay as they are.
            const std::optional<platform::Date> listed = platform::parseDate(lines.at(i));
            if (listed && listed->day() == paiva.day() && listed->month() == paiva.month() && listed->year() == paiva.year()) {
                lines.removeAt(i);
                // Only the first match goes; a day listed twice is still listed once afterwards.
                break;
            }
        }
    } else {
        lines.append(paiva.shortDate());
    }
    return lines.join(u'\n');
}

void haeErapaivat(App &app)
{
    const QString path = platform::folders::preferencesFile(erapaivienTiedosto());
    if (QFile::exists(path)) {
        if (const std::optional<QString> text = platform::textfile::read(path)) {
            app.erapaivat = globaalitTermit::KorjaaEndofline(*text);
            // Set only together with the list, so an unreadable file leaves both as they were.
            app.eraPaivatOnHaettavissa = true;
        } else {
            qCWarning(lcStore) << "cannot read the due dates:" << path;
        }
    }
    // Runs even when the file is missing or unreadable.
    afterListChange(app);
}

void haeErityisPaivat(App &app)
{
    const QString path = platform::folders::preferencesFile(erityisPaivienTiedosto());
    if (QFile::exists(path)) {
        if (const std::optional<QString> text = platform::textfile::read(path)) {
            app.erityisPaivaTiedostoOnOlemassa = true;
            app.erityisPaivat = *text;
        } else {
            qCWarning(lcStore) << "cannot read the special days; they cannot be changed this run:" << path;
        }
    }
    afterListChange(app);
}

bool LisaaTaiPoistaErityispaiva(App &app, const platform::Date &paiva, bool poista)
{
    // The list and calendars change before the file is considered, so the change shows in this run
    // even when false is returned.
    app.erityisPaivat = lisaaTaiPoistaErityispaivaListasta(app.erityisPaivat, paiva, poista);
    afterListChange(app);
    // A file that is there but was not read at start-up is never replaced by this run's list.
    if (!app.erityisPaivaTiedostoOnOlemassa && QFile::exists(platform::folders::preferencesFile(erityisPaivienTiedosto()))) {
        qCWarning(lcStore) << "the special-day file was not read at start-up; not overwriting it";
        return false;
    }
    return tallennaErityisPaivat(app);
}

// Does not check whether the file was read; that test is in LisaaTaiPoistaErityispaiva, and a
// direct call goes round it.
bool tallennaErityisPaivat(const App &app)
{
    return platform::textfile::write(platform::folders::preferencesFile(erityisPaivienTiedosto()), app.erityisPaivat);
}

} // namespace store
