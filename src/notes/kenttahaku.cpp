/*
 * Turns the filled fields into one parameterised SQL query on the memo table and runs it in each
 * given file. kysely() adds a condition and its values in the same step, so placeholders and
 * values keep one order; hae() reads the rows by column position and marks each hit with its
 * file's index.
 */
#include "kenttahaku.h"

#include "notes/muistiosaannot.h"
#include "platform/date.h"
#include "state/asciiheittomerkinmuunnos.h"
#include "state/tarvolakyselyt.h"

using namespace Qt::StringLiterals;

namespace kenttahaku
{

std::optional<Kysely> kysely(const Kentat &kentat)
{
    // Column by field index; the date field (1) has a condition of its own.
    static const std::array<QString, kenttia> sarakkeet = {u"otsikko"_s, QString(), u"kategoria"_s, u"prioriteetti"_s, u"pelkkateksti"_s};
    QStringList ehdot;
    Kysely tulos;
    for (int i = 0; i < kenttia; ++i) {
        if (kentat[i].isEmpty()) {
            continue;
        }
        if (i == 1) {
            const std::optional<platform::Date> paiva = platform::parseDate(kentat[i]);
            // An unreadable date is dropped, and the other fields still search.
            if (!paiva) {
                continue;
            }
            // Two placeholders, so the pattern is bound twice. A row fits if either column begins
            // with the date; the % admits anything after it.
            ehdot << u"(kirjauspv LIKE ? OR muutospv LIKE ?)"_s;
            const QString kuvio = paiva->sqlDate() + u'%';
            tulos.arvot << kuvio << kuvio;
            continue;
        }
        ehdot << sarakkeet[i] + u" LIKE ?"_s;
        // Converted before the search and converted back in hae(); "koti" between the signs
        // matches anywhere in the column.
        tulos.arvot << QString(u'%' + ASCIIheittomerkinMuunnos::muunnaASCIIheittomerkki(kentat[i]) + u'%');
    }
    if (ehdot.isEmpty()) {
        return std::nullopt;
    }
    // The column order fixes the positions 0 to 5 that hae() reads.
    tulos.lause = u"Select ID,otsikko,kirjauspv,muutospv,kategoria,prioriteetti from memo WHERE "_s + ehdot.join(u" AND "_s);
    return tulos;
}

QList<Osuma> hae(const QStringList &tiedostot, const Kentat &kentat)
{
    QList<Osuma> osumat;
    const std::optional<Kysely> haku = kysely(kentat);
    if (!haku) {
        return osumat;
    }
    for (int j = 0; j < tiedostot.size(); ++j) {
        // Each hit made as its row is read; a file that fails on the way adds none of its rows.
        const qsizetype ennen = osumat.size();
        const bool luettu = tarvolaKyselyt::tarv_kayTietokannasta_haku(haku->lause, haku->arvot, tiedostot[j], [&](const tarvolaKyselyt::Rivi &rivi) {
            using ASCIIheittomerkinMuunnos::palautaASCIIheittomerkki;
            osumat << Osuma {.id = rivi.teksti(0),
                .otsikko = palautaASCIIheittomerkki(rivi.teksti(1)),
                .paiva = muistiosaannot::naytettavaPaiva(rivi.teksti(3), rivi.teksti(2)),
                .kategoria = palautaASCIIheittomerkki(rivi.teksti(4)),
                .prioriteetti = palautaASCIIheittomerkki(rivi.teksti(5)),
                .tiedosto = j,
                .kirjattu = rivi.arvo(2)};
        });
        if (!luettu) {
            // With 4 hits before and 3 rows read from the failing file, the list goes back to 4.
            osumat.resize(ennen);
        }
    }
    return osumat;
}

} // namespace kenttahaku
