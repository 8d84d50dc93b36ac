/*
 * Warns that the day-entry window holds unsaved edits and carries out the chosen answer on that
 * window. instanssi() shows at most one dialog at a time, and painike_Action() receives the index
 * of the pressed button. Both answers that close the window first clear its
 * kenttiaMuutettuMuttaEiSiirretty flag.
 */
#include "varoitus.h"

#include "state/app.h"
#include "tapahtumalisays.h"
#include "text/catalog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace
{
QPointer<varoitus> &nykyinen()
{
    // The dialog deletes itself on close; the QPointer then turns null, so the next instanssi()
    // call builds a new one.
    static QPointer<varoitus> ikkuna;
    return ikkuna;
}
} // namespace

varoitus::varoitus(tapahtumalisays *ikkuna, App &app)
    : VaroitusPohja(ikkuna, QSize(464, 132), QRect(77, 14, 380, 62), text::t(u"globaalitTermit.Et_siirtanyt_tapahtumaan"))
    , m_ikkuna(ikkuna)
    , m_app(app)
{
    // The order of these calls fixes the indices painike_Action() switches on: 0, 1 and 2.
    lisaaPainike(text::t(u"globaalitTermit.Kumoa"), QRect(20, 92, 72, 20));
    lisaaPainike(text::t(u"globaalitTermit.Ala_tallenna_mitaan"), QRect(113, 92, 151, 20));
    lisaaPainike(text::t(u"globaalitTermit.Tallenna_tallaisenaan"), QRect(285, 92, 159, 20));
    if (ikkuna) {
        connect(this, &varoitus::kalenteritPaivitettava, ikkuna, &tapahtumalisays::kalenteritPaivitettava);
    }
}

varoitus::~varoitus() = default;

varoitus *varoitus::instanssi(tapahtumalisays *ikkuna, App &app)
{
    QPointer<varoitus> &olemassa = nykyinen();
    // While a dialog is open, both arguments are ignored and the open one is returned as it is.
    if (!olemassa) {
        olemassa = new varoitus(ikkuna, app);
        olemassa->show();
    }
    return olemassa;
}

varoitus *varoitus::avoin()
{
    return nykyinen();
}

void varoitus::painike_Action(int index)
{
    switch (index) {
    case 0:
        close();
        break;
    case 1:
        if (m_ikkuna) {
            m_ikkuna->kenttiaMuutettuMuttaEiSiirretty = false;
        }
        close();
        if (m_ikkuna) {
            m_ikkuna->close();
        }
        break;
    case 2:
        if (m_ikkuna) {
            m_ikkuna->kenttiaMuutettuMuttaEiSiirretty = false;
            // A day the file refuses is asked about by the close that follows, and only there.
            const store::KutsujaKertoo kertoo = m_app.tapahtumavarasto.kutsujaKertoo();
            // kertoo lives to the end of this block, so it covers this call but not the close()
            // calls below.
            m_ikkuna->paivitaTiedot();
        }
        close();
        if (m_ikkuna) {
            m_ikkuna->close();
        }
        paivitaPikkukalenteri();
        break;
    default:
        break;
    }
}

void varoitus::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    VaroitusPohja::keyPressEvent(event);
}

void varoitus::paivitaPikkukalenteri()
{
    Q_EMIT kalenteritPaivitettava();
}

#include "moc_varoitus.cpp"
