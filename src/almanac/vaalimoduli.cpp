/*
 * Holds a constant table of election days, writes it out as holiday-row text and parses that text
 * into one shared list of records. Names are resolved while the text is built, so the list keeps
 * the language in force when it was filled, whereas the text function follows the current one.
 */
#include "vaalimoduli.h"

#include "paivat_p.h"
#include "text/catalog.h"

#include <QStringList>

#include <array>

namespace
{
// The year stays text because it goes into the row as it is; the row parser makes the number.
struct Vaali {
    const char16_t *paiva; // MMDD
    const char16_t *nimi; // catalog key
    const char16_t *vuosi;
};

// The size is written out, so a new row needs it raised; a size larger than the rows given would
// leave entries with null pointers. Rows run in date order, which the list inherits.
constexpr std::array<Vaali, 27> vaalit = {{
    {u"0318", u"globaalitTermit.Eduskuntavaalit", u"2007"},
    {u"1026", u"globaalitTermit.Kunnallisvaalit", u"2008"},
    {u"0607", u"globaalitTermit.Europarlamenttivaalit", u"2009"},
    {u"0417", u"globaalitTermit.Eduskuntavaalit", u"2011"},
    {u"0122", u"globaalitTermit.Presidentinvaali", u"2012"},
    {u"0205", u"globaalitTermit.Presidentinvaali_toinen", u"2012"},
    {u"0301", u"globaalitTermit.Tasavallan_presidentti_a", u"2012"},
    {u"1028", u"globaalitTermit.Kunnallisvaalit", u"2012"},
    {u"0525", u"globaalitTermit.Europarlamenttivaalit", u"2014"},
    {u"0419", u"globaalitTermit.Eduskuntavaalit", u"2015"},
    {u"0409", u"globaalitTermit.Kuntavaalit", u"2017"},
    {u"0128", u"globaalitTermit.Presidentinvaali", u"2018"},
    {u"0414", u"globaalitTermit.Eduskuntavaalit", u"2019"},
    {u"0526", u"globaalitTermit.Europarlamenttivaalit", u"2019"},
    {u"0613", u"globaalitTermit.Kuntavaalit", u"2021"},
    {u"0123", u"globaalitTermit.Aluevaalit", u"2022"},
    {u"0402", u"globaalitTermit.Eduskuntavaalit", u"2023"},
    {u"0128", u"globaalitTermit.Presidentinvaali", u"2024"},
    {u"0211", u"globaalitTermit.Presidentinvaali_toinen", u"2024"},
    {u"0301", u"globaalitTermit.Tasavallan_presidentti_a", u"2024"},
    {u"0609", u"globaalitTermit.Europarlamenttivaalit", u"2024"},
    {u"0413", u"globaalitTermit.AlueJaKuntavaalit", u"2025"},
    {u"0418", u"globaalitTermit.Eduskuntavaalit", u"2027"},
    {u"0415", u"globaalitTermit.AlueJaKuntavaalit", u"2029"},
    {u"0610", u"globaalitTermit.Europarlamenttivaalit", u"2029"},
    {u"0127", u"globaalitTermit.Presidentinvaali", u"2030"},
    {u"0406", u"globaalitTermit.Eduskuntavaalit", u"2031"},
}};

QList<paivatietoluokka> &lista()
{
    // Created on the first call and shared by the filling function and the reader, so it does not
    // depend on the initialisation order of other static objects.
    static QList<paivatietoluokka> vaalipaivat;
    return vaalipaivat;
}
} // namespace

namespace vaalimoduli
{

QString vaalipaivatiedot()
{
    // The row parser looks for this same catalog text in the type field, which is what makes each
    // record a flag day.
    const QString lippu = text::t(u"globaalitTermit.L");
    QStringList rivit;
    rivit.reserve(qsizetype(vaalit.size()));
    for (const Vaali &v : vaalit) {
        // The year is passed as both first and last: the first entry becomes 0318, its name, the
        // mark, 2007, 2007, and so applies in 2007 only.
        rivit.append(almanac_p::juhlapaivarivi(v.paiva, text::t(v.nimi), lippu, v.vuosi, v.vuosi));
    }
    return rivit.join(QChar(paivatietoluokka::rivinvaihto));
}

void vaalitiedotLuoVaalipaivat()
{
    // Appending can move the list's storage, so references to its elements must be taken after
    // this call.
    paivatietoluokka::lisaaRivit(vaalipaivatiedot(), lista());
}

const QList<paivatietoluokka> &gvaalipaivat()
{
    return lista();
}

} // namespace vaalimoduli
