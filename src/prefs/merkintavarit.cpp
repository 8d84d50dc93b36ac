#include "merkintavarit.h"

#include "prefs/recordmarker_p.h"
#include "state/app.h"
#include "state/codecs.h"

#include <QStringList>

namespace prefs
{

namespace
{
constexpr QStringView erotin = u"<<||>>";

QString kentta(const QString &text)
{
    return vapaaTeksti(text, {u"\t", erotin, tietueMerkki});
}
} // namespace

QString MerkintaVaritPreferensseihin(const App &app)
{
    QStringList entries;
    for (const merkintaVaritLuokka &merkinta : std::as_const(app.merkintaVarit)) {
        entries.append(kentta(variantinTeksti(merkinta.AnnaVari())) + erotin + kentta(merkinta.AnnaVarinNimi()));
    }
    return entries.join(u'\t');
}

void MerkintaVaritPreferensseista(App &app, QStringView text)
{
    if (text.isEmpty()) {
        return;
    }
    for (const QStringView entry : text.split(u'\t')) {
        const QList<QStringView> fields = entry.split(erotin);
        if (fields.size() != 2) {
            continue;
        }
        merkintaVaritLuokka merkinta;
        merkinta.AsetaVariJaNimi(vapaaTekstista(fields[0]), vapaaTekstista(fields[1]));
        app.merkintaVarit.append(merkinta);
    }
}

} // namespace prefs
