/*
 * Puts the questions about unstored text to the user through platform::dialogs and reduces the
 * pressed button to a decision for the closing window. The shorter forms fill in shared wording
 * from the text catalog and pass on to the fuller ones, so the buttons are interpreted in one
 * place for each kind of question. Nothing is kept between calls. Mind the opposite senses of the
 * results: true from suljetaanko() closes the window, true from jaaAuki() keeps it open.
 */
#include "tallentamatonteksti.h"

#include "platform/dialogs.h"
#include "text/catalog.h"

#include <QDir>
#include <QString>
#include <QWidget>

namespace tallentamatonTeksti
{

bool suljetaanko(QWidget *ikkuna, const QString &tiedosto)
{
    return suljetaanko(
        ikkuna, text::t(u"tallentamatonTeksti.kEiTallennettu", {QDir::toNativeSeparators(tiedosto)}), text::t(u"tallentamatonTeksti.kSuljetaankoSilti"));
}

bool suljetaanko(QWidget *ikkuna, const QString &viesti, const QString &selitys)
{
    const platform::dialogs::Button vastaus = platform::dialogs::show({.text = viesti,
                                                                          .explanation = selitys,
                                                                          .icon = platform::dialogs::Icon::Caution,
                                                                          .actionCaption = text::t(u"tallentamatonTeksti.kJataAuki"),
                                                                          .alternateCaption = text::t(u"tallentamatonTeksti.kSuljeTallentamatta")},
        ikkuna);
    // Only the alternate button closes; every other result keeps the window and its text.
    return vastaus == platform::dialogs::Button::Alternate;
}

Vastaus tallennetaanko(QWidget *ikkuna, const QString &kysymys, const QString &selitys, const QString &alaTallenna)
{
    switch (platform::dialogs::show({.text = kysymys,
                                        .explanation = selitys,
                                        .icon = platform::dialogs::Icon::Caution,
                                        .actionCaption = text::t(u"globaalitTermit.Tallenna"),
                                        .cancelCaption = text::t(u"globaalitTermit.Kumoa"),
                                        .alternateCaption = alaTallenna},
        ikkuna)) {
    case platform::dialogs::Button::Action:
        return Vastaus::Tallenna;
    case platform::dialogs::Button::Alternate:
        return Vastaus::AlaTallenna;
    // Falls to the return below, so whatever is neither of the two buttons above leaves the window
    // open.
    case platform::dialogs::Button::Cancel:
        break;
    }
    return Vastaus::Palaa;
}

Vastaus tallennetaanko(QWidget *ikkuna, const QString &kysymys, const QString &selitys)
{
    return tallennetaanko(ikkuna, kysymys, selitys, text::t(u"tallentamatonTeksti.kAlaTallenna"));
}

bool jaaAuki(QWidget *ikkuna, const QString &kysymys, const QString &selitys, const std::function<bool()> &tallenna)
{
    switch (tallennetaanko(ikkuna, kysymys, selitys)) {
    case Vastaus::Palaa:
        return true;
    case Vastaus::AlaTallenna:
        return false;
    case Vastaus::Tallenna:
        break;
    }
    // Runs only for the answer to store. A true result lets the window close, hence the negation.
    // An empty function would throw std::bad_function_call here.
    return !tallenna();
}

void kerroTallennetuksi(QWidget *ikkuna, QStringView laji, const QString &nimi, QStringView selitys)
{
    // The title's mark of unsaved changes is no part of its text.
    const QString otsikko = ikkuna->windowTitle().remove(QStringLiteral("[*]"));
    // The kind is looked up here, while the title and selitys are handed on as catalog keys. The
    // window is dereferenced above, so it must not be null.
    platform::dialogs::tell({.title = u"tallentamatonTeksti.kTallennettiinVastaamatta", .text = selitys, .arguments = {otsikko, text::t(laji), nimi}}, ikkuna);
}

} // namespace tallentamatonTeksti
