#pragma once

#include "canvases/ikkunakomennot.h"
#include "platform/date.h"
#include "platform/window.h"
#include "windows/vuosikalenteri.h"

#include <array>

class App;
class QLineEdit;
class QPainter;
class QPrinter;
class SkaalautuvaKalenteriCanvas;

// The year window: twelve scalable month canvases under a header strip that shows the year
// between two arrows. A press on an arrow steps the year, a double-click on the strip opens a
// field for a typed four-digit year. The window keeps the design proportion while it is resized
// and prints itself on one page, rendered straight into the printer at three or six times its
// design size.
class Vuosikalenteri2 : public platform::Window
{
    Q_OBJECT

public:
    explicit Vuosikalenteri2(App &app);
    ~Vuosikalenteri2() override;

    [[nodiscard]] qint64 kalenterinVuosi() const
    {
        return m_kalenterinVuosi;
    }
    // Sets the year and puts its months into the twelve canvases.
    void asetaVuosi(qint64 vuosi);
    void AsetaVuodenKalenterit();

    [[nodiscard]] SkaalautuvaKalenteriCanvas *Kuukausi(int i) const
    {
        return m_kuukaudet.at(std::size_t(i));
    }
    [[nodiscard]] double otsikkoFontinKoko() const
    {
        return m_otsikkoFontinKoko;
    }
    [[nodiscard]] bool tulostusMenossa() const
    {
        return m_tulostusMenossa;
    }

    // Lays the content out at x times the design size without showing it at that size.
    void muutaKokoa(double x);
    // Page setup on first use, the print dialog, then one page.
    void tulostasivu();
    // Draws the window onto the printer's page, keeping its proportions (viikkoikkuna::tulostusKoko),
    // and restores the layout it had.
    void piirraTulosteeseen(QPainter &p, QPrinter &tulostin);

    QString sivuasetukset;

    // The header strip's mouse: a press sets the zone, a release steps the year from it.
    void otsikkoPainettu(double x, double y);
    void otsikkoVapautettu();
    void otsikkoKaksoisnapautettu();
    void piirraOtsikko(QPainter &p, const QSize &koko) const;

Q_SIGNALS:
    // The months' requests, as the other calendars make them: a day's entry (page 0 the
    // message, 1 the timed events), the day-events window, another window at a day, and a week
    // (its Monday) in a week window.
    void paivaTapahtumanLisaysPyydetty(const QString &paivaTeksti, int sivu);
    void paivaTapahtumaIkkunaPyydetty(const QString &paivaTeksti);
    void paivanIkkunaPyydetty(ikkunakomennot::Ikkuna ikkuna, const QString &paivaTeksti);
    void viikkoPyydetty(const platform::Date &maanantai);

protected:
    void opened() override;
    void resized() override;

private:
    void rakennaOhjaimet();
    void asetaKuukausi(int i, qint64 vuosi);
    void kaytaAsettelua(const vuosikalenteri::Asettelu &asettelu);
    void vuosiKirjoitettu(const QString &teksti);
    bool tulosta();
    bool sulje();

    App &m_app;
    std::array<SkaalautuvaKalenteriCanvas *, 12> m_kuukaudet {};
    QWidget *Canvas1 = nullptr;
    QLineEdit *TFHakuvuosi = nullptr;
    qint64 m_kalenterinVuosi = 0;
    vuosikalenteri::Vyohyke m_vyohyke = vuosikalenteri::Vyohyke::Ei;
    bool m_tulostusMenossa = false;
    double m_otsikkoFontinKoko = 30;
    bool m_sovitetaan = false;
};
