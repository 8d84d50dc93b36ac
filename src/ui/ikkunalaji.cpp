/*
 * Tests whether an object belongs to a window kind by comparing class names as text instead of
 * casting to types. luokka() turns the kind into a class name, and onLajia() looks for that name
 * along the object's chain of meta-objects. No window class has to be included or linked for this,
 * but the compiler cannot check the names either: a renamed class stops matching until its text
 * here is changed too.
 */
#include "ikkunalaji.h"

#include <QLatin1StringView>
#include <QMetaObject>
#include <QObject>
#include <QStringView>

namespace
{

// The class of each kind of window, by the name its Q_OBJECT declaration gives it at run time.
QStringView luokka(Ikkunalaji laji)
{
    // There is no default branch, so a compiler that checks enum switches can report a kind added
    // without a name.
    switch (laji) {
    case Ikkunalaji::PaivyriKalenteriIkkuna:
        return u"PaivyriKalenteriIkkuna";
    case Ikkunalaji::IsoKalenteriIkkuna:
        return u"IsoKalenteriIkkuna";
    case Ikkunalaji::Vuosikalenteri2:
        return u"Vuosikalenteri2";
    case Ikkunalaji::vuosikale:
        return u"vuosikale";
    case Ikkunalaji::ToDoWindow:
        return u"ToDoWindow";
    case Ikkunalaji::muistioikkuna:
        return u"muistioikkuna";
    case Ikkunalaji::etsiIkkuna:
        return u"etsiIkkuna";
    case Ikkunalaji::FindWindow:
        return u"FindWindow";
    case Ikkunalaji::FindWindowPaivakirja:
        return u"FindWindowPaivakirja";
    case Ikkunalaji::MuistionAikaValintaIkkuna:
        return u"MuistionAikaValintaIkkuna";
    case Ikkunalaji::KelloWindow:
        return u"KelloWindow";
    case Ikkunalaji::PaivakirjaIkkuna:
        return u"PaivakirjaIkkuna";
    case Ikkunalaji::WindowAjanSeuranta:
        return u"WindowAjanSeuranta";
    case Ikkunalaji::EtsiNimiPaiva:
        return u"EtsiNimiPaiva";
    case Ikkunalaji::EtsiPaivittaisTapahtumaIkkuna:
        return u"EtsiPaivittaisTapahtumaIkkuna";
    case Ikkunalaji::juhlapaivalistaikkuna:
        return u"juhlapaivalistaikkuna";
    case Ikkunalaji::PaivastaPaivaanIkkuna:
        return u"PaivastaPaivaanIkkuna";
    case Ikkunalaji::vertaaPaivittaisTapahtumia:
        return u"vertaaPaivittaisTapahtumia";
    case Ikkunalaji::asetukset:
        return u"asetukset";
    case Ikkunalaji::merkkipaivat:
        return u"merkkipaivat";
    case Ikkunalaji::aikalaskuriikkuna:
        return u"aikalaskuriikkuna";
    case Ikkunalaji::SarjaAjastinIkkuna:
        return u"SarjaAjastinIkkuna";
    case Ikkunalaji::seinakalenteriIkkuna:
        return u"seinakalenteriIkkuna";
    case Ikkunalaji::seinakuvakalenteriIkkuna:
        return u"seinakuvakalenteriIkkuna";
    case Ikkunalaji::SSGikkuna:
        return u"SSGikkuna";
    case Ikkunalaji::WindowOhjelmienAjastusKaynnistys:
        return u"WindowOhjelmienAjastusKaynnistys";
    case Ikkunalaji::WindowTavoiteSeuranta:
        return u"WindowTavoiteSeuranta";
    case Ikkunalaji::WindowRVAkalenterisivuntulostus:
        return u"WindowRVAkalenterisivuntulostus";
    case Ikkunalaji::WindowEtusivunKuva:
        return u"WindowEtusivunKuva";
    case Ikkunalaji::WindowRVAKuukaudenViikkokalenteriAukeamat:
        return u"WindowRVAKuukaudenViikkokalenteriAukeamat";
    case Ikkunalaji::WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako:
        return u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako";
    }
    // Reached only with a value that is no enumerator. Where assertions are compiled out, the
    // empty name returned matches no class, so onLajia() answers false.
    Q_ASSERT(false);
    return {};
}

} // namespace

bool onLajia(const QObject *olio, Ikkunalaji laji)
{
    if (!olio) {
        return false;
    }
    const QStringView nimi = luokka(laji);
    // Starts at the object's own class and climbs to QObject, which is how derived windows match.
    // A class without Q_OBJECT appears under the name of its nearest ancestor that has it.
    for (const QMetaObject *meta = olio->metaObject(); meta; meta = meta->superClass()) {
        const QLatin1StringView kokonimi(meta->className());
        const qsizetype erotin = kokonimi.lastIndexOf(QLatin1StringView("::"));
        if ((erotin < 0 ? kokonimi : kokonimi.sliced(erotin + 2)) == nimi) {
            return true;
        }
    }
    return false;
}
