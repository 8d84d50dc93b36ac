#pragma once

#include "canvases/luettavakangas.h"
#include "canvases/pidettykuva.h"
#include "canvases/skaalautuvakalenterimalli.h"
#include "platform/date.h"
#include "state/nayttoasetukset.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class App;
class Piirtoalusta;
class QMenu;

// The scalable month canvas: one month as a grid of 8 by 8 equal cells that fills the control
// at any size (title, weekday names, six week rows, week numbers in column 0), shared by the
// planner, the week calendar (its small months and big month page), the year window and the
// memo date picker. One widget paints the whole grid, never a child widget per day.
//
// The model (date, day matrix, mark tables, passes) is SkaalautuvaKalenteriMalli. The host sets
// the date, fonts and switches, calls LaskePaivaMatriisi and update() (or paivita()). Switches
// and colours are plain members; changing one repaints nothing by itself. The hosts also decide
// which data changes refresh their canvases, connecting for instance the store's muuttui and
// App::erityisPaivatMuuttuivat to paivita().
//
// The canvas opens on its first show: it sets the defaults of its appearance and switches
// (replacing what a host set before), then emits Open(). A host sets its own flags from there on.
//
// A click and the context menu act on other windows only: the special-day item changes the list
// through the store; the windows are asked for through the signals below, which the host windows
// and the application connect.
class SkaalautuvaKalenteriCanvas
    : public QWidget
    , public SkaalautuvaKalenteriMalli
    , public LuettavaKangas
{
    Q_OBJECT

public:
    // Reads the calendar colours and moon-phase settings of `app` now and again on every
    // App::settingsChanged. The marks come from `app`: the daily events from its store (as the
    // month calendars show them), the recurring days from the store's source of them, the due
    // dates and special days from App::erapaivat and App::erityisPaivat.
    explicit SkaalautuvaKalenteriCanvas(App &app, QWidget *parent = nullptr);
    ~SkaalautuvaKalenteriCanvas() override;

    // Colours of the grid lines (normal and narrow), of this month's weekdays, Saturdays and
    // Sundays or holidays, and of the other months' days.
    QColor linjavari;
    QColor ohutLinjavari;
    QColor arkivari; // also the title and the week numbers
    QColor lauvari;
    QColor sunvari;
    QColor toisenKuunPaivaVari;
    QColor toisenkuunlauvari;
    QColor toisenkuunsunvari;
    // Text sizes in pixels when sizes do not follow the control. Every paint writes 14 (narrow)
    // or 30 into the title size.
    double kalenteriotsikkofontinkoko = 0;
    double viikonpaivanfontinkoko = 0;
    bool viikonpaivanfontinbold = false;
    QString viikonpaivanfontti; // weekday names, day numbers, the other texts of the cells
    QString kalenteriotsikkofontti;
    int marginaali = 0; // inner margin of the normal day cells and the week numbers
    bool viikkonumeroItalic = false;
    bool naytaKellonAjatTaphatumissa = false; // event lines keep the time before " • "
    bool naytaLinjat = false;
    // The day of the cell the context menu was last built for.
    std::optional<platform::Date> hakupaiva;
    bool naytaViikkoNimienPohjaVari = false;
    bool naytaViikkonumeroidenPohjaVari = false;
    // Weekday names (1 Monday … 7 Sunday), short ones, month names (1 January … 12 December);
    // entry 0 is empty.
    QStringList viikonpaivat;
    QStringList lviikonpaivat;
    QStringList kuukausinimet;
    bool skaalaaFontinKoko = false;
    QColor taulukonPohjaVari; // day-cell area
    bool SalliLinkkausIsooKuukausiKalenteriin = false; // the title may show the month on the big page
    bool naytaKalenteriPaivienPohjaVari = false;
    bool naytaKokoPohjanVari = false;
    QColor kokoPohjanVari {Qt::black};
    QColor viikkonumeroidenPohjaVari;
    QColor viikonpaivanNimienPohjavari;
    bool korostaKuluvanKuunOtsikko = false; // the current month's title in italics
    bool MouseUpPaikallisSaato = false; // a click only emits MouseUp
    bool naytaErityisPaivat = false; // narrow cells: recurring and special days
    bool naytaEraPaivat = false; // narrow cells: due dates
    bool naytaKuluvaPaiva = false; // today's cell filled

    // Setters that store their value and do nothing else.
    void Aseta_linjavari(const QColor &c);
    void Aseta_ohutLinjavari(const QColor &c);
    void Aseta_arkivari(const QColor &c);
    void Aseta_lauvari(const QColor &c);
    void Aseta_sunvari(const QColor &c);
    void Aseta_toisenKuunPaivaVari(const QColor &c);
    void Aseta_toisenkuunlauvari(const QColor &c);
    void Aseta_toisenkuunsunvari(const QColor &c);
    void Aseta_taulukonPohjaVari(const QColor &c);
    void Aseta_kokoPohjanVari(const QColor &c);
    void Aseta_viikkonumeroidenPohjaVari(const QColor &c);
    void Aseta_viikonpaivanNimienPohjavari(const QColor &c);
    void Aseta_kalenteriotsikkofontinkoko(double koko);
    void Aseta_viikonpaivanfontinkoko(double koko);
    void Aseta_viikonpaivanfontinbold(bool bold);
    void Aseta_viikkonumeroItalic(bool italic);
    void Aseta_viikonpaivanfontti(const QString &nimi);
    void Aseta_kalenteriotsikkofontti(const QString &nimi);
    void Aseta_marginaali(int pikselit);

    // The opening: the defaults, then Open(). Runs once, on the first show; later calls do nothing.
    void Event_Open();
    [[nodiscard]] bool onAvattu() const
    {
        return m_avattu;
    }

    // Recomputes the matrix and marks and repaints: the slot for the hosts' data-change signals.
    void paivita();
    // The same for a new date, put off while the calendar is hidden until it is shown: the week
    // window keeps a year of month calendars, of which only those that fit are shown.
    void paivitaKunNakyy();
    // After a change of the daily event store: reads again only the dates the change touched
    // (all, as paivita() does, when the store cannot name them or a day has passed since the
    // last whole reading) and repaints only when a shown day changed.
    void varastoMuuttui();

    // Draws the whole month on g at the control's current size.
    void PiirraGridi(Piirtoalusta &g);
    // The flag mark, 18 by 11 pixels with its top-left corner at (x, y); leaves the colour blue.
    static void piirraLippu(Piirtoalusta &g, int x, int y);

    // A plain click released at (x, y) in the canvas's coordinates (also outside it).
    void Event_MouseUp(int x, int y);
    // Fills `valikko` with the context menu of the day under (x, y) and sets hakupaiva; false
    // (and an untouched menu) where the point holds no day.
    bool Event_ConstructContextualMenu(QMenu &valikko, int x, int y);
    // Carries out the menu item of that text for hakupaiva; a text of no item does nothing.
    // `isoAlkukirjain` (Shift held) capitalises the weekday of the long date copies.
    bool Event_ContextualMenuAction(const QString &valinta, bool isoAlkukirjain);

    // "Vaakaan 3, pystyyn 4; luku: 17" for a point of this control.
    [[nodiscard]] QString KerroMatriisinSolu(int x, int y) const;

    // The recurring-day texts of a month and day (each entry's text after its TAB), joined by CR.
    [[nodiscard]] QString merkkiPaivaTekstit(int kuukausi, int paiva) const;

    // To assistive technology: the month and year, and each day of the month with what its cell
    // shows (holiday names, events, recurring days), one day a line.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

Q_SIGNALS:
    // The canvas has opened and set its defaults.
    void Open();
    // A click while MouseUpPaikallisSaato is set, instead of the canvas's own handling.
    void MouseUp(int x, int y);

    // A click on the middle of the title of a canvas with SalliLinkkausIsooKuukausiKalenteriin:
    // the frontmost week calendar window, when it is one, shows the month on its big month page.
    void isoKuukausiPyydetty(int vuosi, int kuukausi);
    // A click on a week number: the week from the Monday on the week page of the frontmost week
    // calendar window, or of a new one.
    void viikkoPyydetty(const platform::Date &maanantai);

    // Context-menu commands for the day (D.M.YYYY): the recurring-day window at the day, a new
    // date calculator from the day, a new task window, a new day-page printing window from the day.
    void merkkipaivatPyydetty(const QString &paivaTeksti);
    void paivastaPaivaanPyydetty(const QString &paivaTeksti);
    void tehtavaListaPyydetty();
    void kalenterisivujenTulostusPyydetty(const QString &paivaTeksti);
    // The day-entry window on the day (D.M.YYYY), at the day's message (page 0) or the timed
    // events (page 1); the day-events window showing the day.
    void paivaTapahtumanLisaysPyydetty(const QString &paivaTeksti, int sivu);
    void paivaTapahtumaIkkunaPyydetty(const QString &paivaTeksti);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct SovelluksenVarit {
        QColor tamanvari; // today's cell
        QColor merkitytPaivat; // days with events
        QColor kestopaivat; // recurring days
        QColor erapaiva; // due dates and special days
        bool naytaKuunVaihe = true;
        bool harmaaKuuntila = true;
        bool operator==(const SovelluksenVarit &) const = default;
    };

    void lueAsetukset();
    [[nodiscard]] static bool paivaTapahtumaIkkunaOnAuki();
    [[nodiscard]] const KuukausiGeometria &geometria();
    void naytaValikko(const QPoint &paikka, const QPoint &globaali);
    void piirraTaustat(Piirtoalusta &g, bool kapea);
    void piirraViikonpaivat(Piirtoalusta &g, bool kapea, double paivanKoko);
    void piirraViikkorivit(Piirtoalusta &g, bool kapea, double paivanKoko);
    void piirraTavallinenSolu(Piirtoalusta &g, int c, int r, double ts);
    void piirraSolunKuu(Piirtoalusta &g, int c, int r, double ts);
    void piirraSolunTapahtumat(Piirtoalusta &g, int c, int r, double ts, int n);
    void piirraTiivisSolu(Piirtoalusta &g, int c, int r);
    void piirraViikkonumero(Piirtoalusta &g, int r, bool kapea);

    App &m_app;
    SovelluksenVarit m_asetukset;
    Nayttoasetukset m_naytto;
    KuukausiGeometria m_geometria;
    bool m_avattu = false;
    bool m_painettu = false;
    bool m_laskematta = false;
    PidettyKuva m_pidettyKuva;
};
