/*
 * Exports the addresses of Voikko's calls as one constant table, filled in the order of the
 * struct's fields.
 */
#include "platform/spelling_p.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const platform::spelling::detail::Voikko *orvelia_voikko()
{
    static constexpr platform::spelling::detail::Voikko calls {
        &voikkoInit,
        &voikkoSpellUcs4,
        &voikkoSuggestCstr,
        &voikkoFreeCstrArray,
        &voikkoNextTokenUcs4,
    };
    return &calls;
}
