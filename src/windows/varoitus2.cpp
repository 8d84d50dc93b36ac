/*
 * Asks for confirmation before old day records are deleted and passes a yes on to the day-entry
 * window. The constructor gives the base a first text, which Event_Open() replaces with the dated
 * question, and nykyinen() keeps the dialog to one at a time.
 */
#include "varoitus2.h"

#include "platform/date.h"
#include "tapahtumalisays.h"
#include "text/catalog.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{
QPointer<varoitus2> &nykyinen()
{
    static QPointer<varoitus2> ikkuna;
    return ikkuna;
}
} // namespace

varoitus2::varoitus2(tapahtumalisays *ikkuna)
    : VaroitusPohja(ikkuna, QSize(322, 136), QRect(77, 14, 243, 73), text::t(u"globaalitTermit.Olet_poistamassa_vanhoja"))
    , m_ikkuna(ikkuna)
{
    QPushButton *kumoa = lisaaPainike(text::t(u"globaalitTermit.Kumoa"), QRect(20, 99, 88, 20));
    QPushButton *poista = lisaaPainike(text::t(u"globaalitTermit.Poista_merkinnat"), QRect(148, 99, 153, 20));
    Q_UNUSED(kumoa);
    // Return presses "Poista merkinnät"; Escape closes the dialog, as "Kumoa" does.
    poista->setDefault(true);
    // Runs last because it writes into StaticText1, which the base constructor has created.
    Event_Open();
}

varoitus2::~varoitus2() = default;

varoitus2 *varoitus2::instanssi(tapahtumalisays *ikkuna)
{
    QPointer<varoitus2> &olemassa = nykyinen();
    if (!olemassa) {
        olemassa = new varoitus2(ikkuna);
        olemassa->show();
    }
    return olemassa;
}

varoitus2 *varoitus2::avoin()
{
    return nykyinen();
}

void varoitus2::Event_Open()
{
    platform::Date eilen = platform::Date::now();
    // The question names yesterday: opened on 1 March 2023, it shows 28 February 2023. Today's
    // records are thus outside the range it describes.
    eilen.addDays(-1);
    StaticText1->setText(text::t(u"globaalitTermit.Olet_poistamassa") + u"  "_s + eilen.shortDate() + u"  "_s
        + text::t(u"globaalitTermit.ja_sita_vanhempia_tapaht") + u"\n\n"_s + text::t(u"globaalitTermit.Haluatko_varmasti_poista"));
}

void varoitus2::painike_Action(int index)
{
    switch (index) {
    case 0:
        close();
        break;
    case 1:
        // The QPointer is null if the day-entry window has gone; the answer then just closes the
        // dialog.
        if (m_ikkuna) {
            m_ikkuna->poistaVanhatMerkinnat();
        }
        close();
        break;
    default:
        break;
    }
}

#include "moc_varoitus2.cpp"
