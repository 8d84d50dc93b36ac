/*
 * Holds a constant table of text and background colour pairs and finds a pair by its translated
 * menu caption. The table stores catalog keys, not captions, so a lookup follows the language in
 * use at the time of the call.
 */
#include "varikaaviot.h"

#include "text/catalog.h"

namespace varikaaviot
{

const std::array<Kaavio, 11> &kaaviot()
{
    // Built once at the first call and kept until the program ends, so the returned reference
    // stays valid for callers that hold it.
    static const std::array<Kaavio, 11> kaikki = {{
        {u"globaalitTermit.Musta–valkoinen", QColor::fromRgb(0x000000), QColor::fromRgb(0xFFFFFF)},
        {u"globaalitTermit.Puna_kelta", QColor::fromRgb(0xA30001), QColor::fromRgb(0xFFDE03)},
        {u"globaalitTermit.Ruskeat", QColor::fromRgb(0x5A3938), QColor::fromRgb(0xBBB592)},
        {u"globaalitTermit.Siniset", QColor::fromRgb(0x4466E2), QColor::fromRgb(0xD9EAFC)},
        {u"globaalitTermit.Violetit", QColor::fromRgb(0xA76AAD), QColor::fromRgb(0xE4C1D9)},
        {u"globaalitTermit.Harmaat", QColor::fromRgb(0x676767), QColor::fromRgb(0xC7C4BD)},
        {u"globaalitTermit.Kelta_oranssi", QColor::fromRgb(0xE33800), QColor::fromRgb(0xE3E600)},
        {u"globaalitTermit.Kelta_ruskea", QColor::fromRgb(0x2A231C), QColor::fromRgb(0xF1BE36)},
        {u"globaalitTermit.Sini_ruskea", QColor::fromRgb(0x3E5C73), QColor::fromRgb(0xB59574)},
        {u"globaalitTermit.Vihreat", QColor::fromRgb(0x719F22), QColor::fromRgb(0xC8DCA9)},
        {u"globaalitTermit.Indigot", QColor::fromRgb(0x00053D), QColor::fromRgb(0x91A1C2)},
    }};
    return kaikki;
}

std::optional<Kaavio> kaavioKuvatekstilla(const QString &kuvateksti)
{
    for (const Kaavio &kaavio : kaaviot()) {
        // The match is exact, case included. If two captions were the same in some language, the
        // earlier scheme would win.
        if (kuvateksti == text::t(kaavio.avain)) {
            return kaavio;
        }
    }
    return std::nullopt;
}

} // namespace varikaaviot
