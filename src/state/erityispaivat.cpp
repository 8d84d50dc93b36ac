#include "erityispaivat.h"

#include "almanac/globaalitermit.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "store/store_p.h"
#include "store/tapahtumavarasto.h"
#include "store/yhdistys.h"

#include <QFile>

namespace store
{

namespace
{

// The month calendars re-mark the lists; the desktop picture follows when it is set to.
void afterListChange(App &app)
{
    Q_EMIT app.erityisPaivatMuuttuivat();
    if (app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && app.TeeTyopoydanTaustakuvaAutomaattisesti) {
        app.PaivitaTyopoydanTaustakalenteriHeti = true;
    }
}

} // namespace

QString erityisPaivienTiedosto()
{
    return QStringLiteral("OrveliaErityiset.txt");
}

namespace
{
// Written by a replace: a start puts back the old file a save cut off left beside it.
const platform::textfile::ReplacedStore tallennettava([] {
    return platform::folders::preferencesFile(erityisPaivienTiedosto());
});
} // namespace

QString erapaivienTiedosto()
{
    return QStringLiteral("Orveliaeraantyvat.txt");
}

QString lisaaTaiPoistaErityispaivaListasta(const QString &lista, const platform::Date &paiva, bool poista)
{
    if (!poista) {
        return lista.isEmpty() ? paiva.shortDate() : lista + u'\n' + paiva.shortDate();
    }
    // Only the removed line and its line end go; every other byte of the list stays as it was.
    const QList<QStringView> lines = platform::textfile::lines(lista);
    const auto at = [&lista](QStringView line) {
        return qsizetype(line.utf16() - QStringView(lista).utf16());
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<platform::Date> listed = platform::parseDate(lines.at(i));
        if (!listed || listed->day() != paiva.day() || listed->month() != paiva.month() || listed->year() != paiva.year()) {
            continue;
        }
        qsizetype from = at(lines.at(i));
        qsizetype to = lista.size();
        if (i + 1 < lines.size()) {
            to = at(lines.at(i + 1));
        } else if (i > 0) {
            // The last line goes with the line end before it.
            from = at(lines.at(i - 1)) + lines.at(i - 1).size();
        }
        return QString(lista).remove(from, to - from);
    }
    return lista;
}

bool haeErapaivat(App &app)
{
    const QString path = platform::folders::preferencesFile(erapaivienTiedosto());
    bool luettu = true;
    if (QFile::exists(path)) {
        if (const std::optional<QString> text = platform::textfile::read(path)) {
            app.erapaivat = globaalitTermit::KorjaaEndofline(*text);
            app.eraPaivatOnHaettavissa = true;
        } else {
            qCWarning(lcStore) << "cannot read the due dates:" << path;
            luettu = false;
        }
    }
    afterListChange(app);
    return luettu;
}

bool haeErityisPaivat(App &app)
{
    const QString path = platform::folders::preferencesFile(erityisPaivienTiedosto());
    app.erityisPaivienLeima = platform::textfile::Stamp();
    bool luettu = true;
    if (QFile::exists(path)) {
        platform::textfile::Stamp leima;
        if (const std::optional<QByteArray> bytes = platform::textfile::readBytes(path, &leima)) {
            app.erityisPaivaTiedostoOnOlemassa = true;
            app.erityisPaivat = QString::fromUtf8(*bytes);
            app.erityisPaivienPohja = app.erityisPaivat;
            app.erityisPaivienLeima = leima;
        } else {
            qCWarning(lcStore) << "cannot read the special days; they cannot be changed this run:" << path;
            luettu = false;
        }
    }
    afterListChange(app);
    return luettu;
}

bool LisaaTaiPoistaErityispaiva(App &app, const platform::Date &paiva, bool poista)
{
    app.erityisPaivat = lisaaTaiPoistaErityispaivaListasta(app.erityisPaivat, paiva, poista);
    const bool kirjoitettu = tallennaErityisPaivat(app);
    afterListChange(app);
    return kirjoitettu;
}

bool tallennaErityisPaivat(App &app)
{
    // A file that is there but was not read at start-up is never replaced by this run's list; nor
    // is one that is not UTF-8, whose other bytes the list does not hold as they are.
    const QString path = platform::folders::preferencesFile(erityisPaivienTiedosto());
    if (QFile::exists(path) && !app.erityisPaivaTiedostoOnOlemassa) {
        qCWarning(lcStore) << "the special-day file was not read at start-up; not overwriting it";
        app.erityisPaivatKirjoittamatta = true;
        return false;
    }
    // What another program wrote, up to the moment the new file takes the old one's place, is
    // merged in first.
    platform::textfile::Stamp kirjoitettu;
    const platform::textfile::Outcome tulos = platform::textfile::replaceMerging(
        path,
        [&app, &path]() -> std::optional<platform::textfile::Replacement> {
            platform::textfile::Stamp leima;
            const std::optional<QByteArray> bytes = platform::textfile::readBytes(path, &leima);
            if (!bytes && QFile::exists(path)) {
                qCWarning(lcStore) << "the special-day file cannot be read; not overwriting it";
                return std::nullopt;
            }
            if (bytes && !platform::textfile::decodedUtf8(*bytes).valid) {
                qCWarning(lcStore) << "the special-day file is not UTF-8 text; not overwriting it";
                return std::nullopt;
            }
            if (app.erityisPaivienLeima && leima != *app.erityisPaivienLeima) {
                // Gone meanwhile, it tells nothing of other writers.
                if (bytes) {
                    qCInfo(lcStore) << "took in the changes another program made to the special days";
                    const QString nyt = QString::fromUtf8(*bytes);
                    app.erityisPaivat = yhdistaTeksti(app.erityisPaivienPohja, app.erityisPaivat, nyt);
                    app.erityisPaivienPohja = nyt;
                }
                app.erityisPaivienLeima = leima;
            }
            return platform::textfile::Replacement {.bytes = app.erityisPaivat.toUtf8(), .over = app.erityisPaivienLeima};
        },
        &kirjoitettu);
    app.erityisPaivatKirjoittamatta = tulos != platform::textfile::Outcome::Written;
    if (app.erityisPaivatKirjoittamatta) {
        return false;
    }
    app.erityisPaivienPohja = app.erityisPaivat;
    app.erityisPaivienLeima = kirjoitettu;
    return true;
}

} // namespace store
