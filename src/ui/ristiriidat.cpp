/*
 * Turns a list of conflicting fields into at most one message, so that a save touching many fields
 * asks or tells once. Both calls make one text per field, join the texts and hand them with the
 * file's native path to platform::dialogs::tell(); an empty list shows nothing.
 */
#include "ristiriidat.h"

#include "platform/dialogs.h"
#include "text/catalog.h"

#include <QDir>
#include <QStringList>

namespace ristiriidat
{

bool tallennetaankoOmat(const QList<Ristiriita> &kysyttavat, const QString &tiedosto, QWidget *ikkuna)
{
    // With no open question the caller may go on storing, hence true.
    if (kysyttavat.isEmpty()) {
        return true;
    }
    QStringList rivit;
    for (const Ristiriita &r : kysyttavat) {
        rivit << text::t(u"ristiriidat.kKysymysRivi", {r.tietue, r.kentta, arvo(r.oma), arvo(r.toisen)});
    }
    // Where nobody can answer, the user's values are stored, which would be lost otherwise; what
    // was done and the other's values are told (the log, and the next start).
    if (platform::dialogs::unanswered()) {
        // The same rows go out as a statement without action or cancel texts, so the result of
        // tell() is of no use here.
        platform::dialogs::tell({.title = u"ristiriidat.kTallennettiinOmat",
                                    .text = u"dialogs.kSelitys",
                                    .arguments = {QDir::toNativeSeparators(tiedosto), rivit.join(u'\n')},
                                    .icon = platform::dialogs::Icon::Caution},
            ikkuna);
        return true;
    }
    const platform::dialogs::Button vastaus = platform::dialogs::tell({.title = u"ristiriidat.kKysymys",
                                                                          .text = u"ristiriidat.kKysymysSelitys",
                                                                          .arguments = {QDir::toNativeSeparators(tiedosto), rivit.join(u'\n')},
                                                                          .icon = platform::dialogs::Icon::Caution,
                                                                          .action = u"ristiriidat.kTallennaOmat",
                                                                          .cancel = u"ristiriidat.kPidaToisen"},
        ikkuna);
    // Just the action button stands for the user's values; any other result keeps the other's.
    return vastaus == platform::dialogs::Button::Action;
}

void kerroYhdistetyt(const QList<Ristiriita> &yhdistetyt, const QString &tiedosto, QWidget *ikkuna)
{
    if (yhdistetyt.isEmpty()) {
        return;
    }
    QStringList kentat;
    for (const Ristiriita &r : yhdistetyt) {
        // The values are left out, as both are kept and nothing has to be chosen.
        kentat << text::t(u"ristiriidat.kYhdistettyKentta", {r.tietue, r.kentta});
    }
    platform::dialogs::tell({.title = u"ristiriidat.kYhdistetty",
                                .text = u"ristiriidat.kYhdistettySelitys",
                                .arguments = {QDir::toNativeSeparators(tiedosto), kentat.join(u", ")},
                                .icon = platform::dialogs::Icon::Caution},
        ikkuna);
}

// Puts a catalog text in place of an empty value, so that a row of the question shows no gap;
// other text passes unchanged.
QString arvo(const QString &teksti)
{
    return teksti.isEmpty() ? text::t(u"ristiriidat.kTyhja") : teksti;
}

} // namespace ristiriidat
