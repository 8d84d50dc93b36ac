// The stopwatch window's picture buttons, set-time arrows and name field.

#include "aikalaskuriikkuna.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/isotnumerotikkuna.h"
#include "tools/numeronaytot.h"
#include "ui/pictures.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTimer>

using namespace Qt::StringLiterals;

// Picture buttons -------------------------------------------------------------------------------

// The face, with each corner cut off so that what lies behind the button shows there. The button
// paints over the window's background, which shows round the face: clearing its square first
// would punch a hole through the window, black on the screen; and filling the corners in a colour
// of their own would set ticks on a background of any other colour.
void aikalaskuriikkuna::piirraPainike(int i, QPainter &p) const
{
    // The 32-point square less a triangle of 4-point legs at each corner.
    static const QPainterPath kasvo = [] {
        QPainterPath polku;
        polku.addPolygon(QPolygonF(
            {QPointF(4, 0), QPointF(28, 0), QPointF(32, 4), QPointF(32, 28), QPointF(28, 32), QPointF(4, 32), QPointF(0, 28), QPointF(0, 4), QPointF(4, 0)}));
        return polku;
    }();
    p.setClipPath(kasvo);
    p.drawPixmap(0, 0, painikekuvat[size_t(i)]);
}

bool aikalaskuriikkuna::aaniTiedostoSoi() const
{
    return (varoitusAani && varoitusAani->isPlaying()) || (varoitusAaniTiedosto && varoitusAaniTiedosto->isPlaying());
}

QString aikalaskuriikkuna::vihje(int i) const
{
    switch (i) {
    case 0:
        return text::t(u"globaalitTermit.Nollaa");
    case 1:
        switch (m_tila) {
        case Tila::Aloita:
            return text::t(u"globaalitTermit.Aloita");
        case Tila::Keskeyta:
            return text::t(u"globaalitTermit.Keskeyta");
        case Tila::Jatka:
            return text::t(u"globaalitTermit.Jatka");
        }
        break;
    case 2:
        return text::t(aaniTiedostoSoi() || m_aaniSoi ? u"globaalitTermit.Lopeta_aani" : u"globaalitTermit.Pysayta");
    case 3:
        return text::t(munakellonappiOn ? u"globaalitTermit.Muuta_ajanottokelloksi" : u"globaalitTermit.Muuta_munakelloksi");
    case 4:
        return text::t(u"globaalitTermit.Kirjaa_valiaika_pysaytta");
    default:
        break;
    }
    return {};
}

void aikalaskuriikkuna::painikekangas_MouseEnter(int i)
{
    const QString teksti = vihje(i);
    if (!teksti.isEmpty()) {
        lisaaSelite(teksti);
    }
}

void aikalaskuriikkuna::painikekangas_MouseExit(int)
{
    lisaaSelite(varoitusAanenNimi);
}

void aikalaskuriikkuna::painikekangas_MouseDown(int i)
{
    if (i == 4 && Timer1->isActive()) {
        painikekuvat[4] = pictures::lokitallennusaktiivi2x();
        painikekangas[4]->repaint();
    }
}

void aikalaskuriikkuna::painikekangas_MouseUp(int i)
{
    // A name or set time being edited finishes first, and no field takes the focus back.
    holdFocusInWindow();
    switch (i) {
    case 0:
        nollaa();
        break;
    case 1:
        keskeytysnappiON ? keskeyta() : aloita();
        break;
    case 2:
        // A sounding file or note alarm is silenced; otherwise the watch stops.
        if (varoitusAaniTiedosto && varoitusAaniTiedosto->isPlaying()) {
            varoitusAaniTiedosto->stop();
        } else if (varoitusAani && varoitusAani->isPlaying()) {
            varoitusAani->stop();
        } else if (m_aaniSoi) {
            Timer2->start(10);
        } else {
            lopeta();
        }
        break;
    case 3:
        vaihdaTila();
        break;
    case 4:
        if (Timer1->isActive()) {
            lisaaTapahtuma(text::t(u"globaalitTermit.Valiaika_kirjattu"));
            painikekuvat[4] = pictures::lokitallennus2x();
            painikekangas[4]->repaint();
        }
        break;
    case 5:
        AaniPaalla = !AaniPaalla;
        painikekuvat[5] = AaniPaalla ? pictures::kaiutinKelta2x() : pictures::kaiutin2x();
        painikekangas[5]->update();
        break;
    default:
        break;
    }
}

void aikalaskuriikkuna::nollaa()
{
    Timer1->stop();
    m_aikakentta.fill(u"0"_s);
    for (kaksoisnumerokangasPieni *naytto : Kanvaspienitausta) {
        naytto->asetaNumero(0, 0);
    }
    aloitusaika = 0;
    valiaika = 0;
    if (isoNumeroIkkunaViite) {
        isoNumeroIkkunaViite->naytaTeksti(u"00:00:00"_s);
    }
    KanvasIsotausta->asetaNumero(-1, -1, -1, -1, -1, -1);
    KanvasIsotausta->repaint();
    painike[1] = {text::t(u"globaalitTermit.Aloita"), true};
    lisaaTapahtuma(text::t(u"globaalitTermit.Nollaus"));
    keskeytysnappiON = false;
    asetaTila(Tila::Aloita);
}

// Switches between stopwatch and egg timer without touching the run: the times are read by the
// new mode from the next tick on.
void aikalaskuriikkuna::vaihdaTila()
{
    const bool munakelloksi = !munakellonappiOn;
    kellotyyppi = munakelloksi;
    kellotyyppiTeksti = text::t(munakelloksi ? u"globaalitTermit.Munakello" : u"globaalitTermit.Ajanotto");
    asetaKorkeus(munakelloksi ? 273 : 182);
    if (m_app.sekkarillaOnPohjakuva) {
        taustakuva = munakelloksi ? pictures::isopohjaH() : pictures::pienipohjaH();
        tausta->update();
    }
    lisaaTapahtuma(text::t(munakelloksi ? u"globaalitTermit.Munakelloksi" : u"globaalitTermit.Ajanottokelloksi"));
    munakellonappiOn = munakelloksi;
    painikekuvat[3] = munakelloksi ? pictures::painikeZidoziv2x() : pictures::painikeMunakello2x();
    painikekangas[3]->repaint();
    GroupBox1->setVisible(munakelloksi);
    for (QWidget *w : std::initializer_list<QWidget *> {Kanvaspienitausta[0],
             Kanvaspienitausta[1],
             Kanvaspienitausta[2],
             LAaikaAsetus[0],
             LAaikaAsetus[1],
             LAaikaAsetus[2],
             alkuaikaotsikko[0],
             alkuaikaotsikko[1]}) {
        w->setVisible(munakelloksi);
    }
}

// Set time --------------------------------------------------------------------------------------

void aikalaskuriikkuna::LAaikaAsetus_Up(int i)
{
    const int arvo = sekuntikello::askel(i, m_aikakentta[size_t(i)], 1);
    m_aikakentta[size_t(i)] = u"%1"_s.arg(arvo, 2, 10, QLatin1Char('0'));
    Kanvaspienitausta[size_t(i)]->asetaNumero(arvo / 10, arvo % 10);
}

void aikalaskuriikkuna::LAaikaAsetus_Down(int i)
{
    const int arvo = sekuntikello::askel(i, m_aikakentta[size_t(i)], -1);
    m_aikakentta[size_t(i)] = u"%1"_s.arg(arvo, 2, 10, QLatin1Char('0'));
    Kanvaspienitausta[size_t(i)]->asetaNumero(arvo / 10, arvo % 10);
}

// Name ------------------------------------------------------------------------------------------

void aikalaskuriikkuna::nimiteksti_MouseUp()
{
    nimikentta->show();
    nimiteksti[0]->hide();
    nimiteksti[1]->hide();
    nimikentta->setFocus();
    nimikentta->selectAll();
}

void aikalaskuriikkuna::kenttaValmis()
{
    nimikentta->hide();
    nimiteksti[0]->setText(nimikentta->text());
    nimiteksti[1]->setText(nimikentta->text());
    const QRect kentta = nimikentta->geometry();
    moveControl(nimiteksti[0], QRect(kentta.topLeft(), nimiteksti[0]->size()));
    moveControl(nimiteksti[1], QRect(kentta.topLeft() + QPoint(1, 1), nimiteksti[1]->size()));
    nimiteksti[0]->show();
    nimiteksti[1]->show();
}

bool aikalaskuriikkuna::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == nimiteksti[0] || watched == nimiteksti[1]) {
        if (event->type() == QEvent::MouseButtonPress) {
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            nimiteksti_MouseUp();
            return true;
        }
    }
    return platform::Window::eventFilter(watched, event);
}
