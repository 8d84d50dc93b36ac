#pragma once

#include "canvases/luettavakangas.h"
#include "canvases/paivatapahtumamalli.h"
#include "canvases/pidettykuva.h"
#include "canvases/tuntiruudukonkomennot.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "state/nayttoasetukset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class App;
namespace tarvolaKyselyt
{
struct Tietuejoukko;
}
class NuoliIkkunaLuokka;
class PaivaTapahtumaIsanta;
class QMenu;

// The hour grid: one column of the week calendar window, either the hour-label column or one
// day with its timed events as boxes over their hours, its all-day items in the top row, its
// pictures placed at hours, and scroll triangles when events lie outside the shown hours. A
// click shows the clicked hour's events in a pop-over, a picture can be dragged to another hour,
// and the context menu opens the day's windows, copies its date and all-day text, and deletes,
// moves, copies and duplicates events and pictures.
//
// The model (lists, geometry, look-ups, drawing) is PaivaTapahtumaMalli. Events are changed
// through App::tapahtumavarasto only (tuntiruudukonKomennot); pictures live in the day-picture
// database (table kuvat), one statement per call with every value bound.
//
// For its host (the week calendar window): set Kangasnumero, isantaIkkuna, onKellonAikaLista
// (column 0), piirraOikeaReuna (the last column) and naytaTapahtumienPohjaVari; set the day
// (kalenterinPaivays), the hour range (Aseta_alkuJaLoppuaika, the same on all columns), colours
// and fonts by the setters; then paivita() (MerkitseKaikki and a repaint) after every change of
// day, range or stored data, for instance on the store's muuttui. Answer SiirraYlos and
// SiirraAlas by moving the shown hours of all columns. The setters only store their value; the
// defaults are in place from construction, so whatever the host sets wins.
class PaivaTapahtumaCanvas
    : public QWidget
    , public PaivaTapahtumaMalli
    , public LuettavaKangas
{
    Q_OBJECT

public:
    // To assistive technology: the long date and the day's events, a line each; the hour-label
    // column is the clock.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    explicit PaivaTapahtumaCanvas(App &app, QWidget *parent = nullptr);
    ~PaivaTapahtumaCanvas() override;

    // The last press or contextual click, in canvas pixels.
    int klikattuX = 0;
    int klikattuY = 0;
    // The row of the last contextual click: the hour, −1 for the all-day row.
    qint64 KlikattuTunti = 0;
    // The day the context-menu commands work on, set when the menu is built.
    std::optional<platform::Date> hakupaiva;
    bool RaahausMenossa = false; // a picture is being dragged
    // The pop-over this grid opened last (closed or not).
    std::unique_ptr<NuoliIkkunaLuokka> suljettavaIkkuna;
    // The window that holds the grid; none for a grid on its own.
    PaivaTapahtumaIsanta *isantaIkkuna = nullptr;

    // The geometry follows the widget's size.
    [[nodiscard]] QSize koko() const override;
    // Also a pop-over that is open goes with its hour's row, or closes when the row is not shown.
    void Aseta_alkuJaLoppuaika(qint64 alku, qint64 loppu) override;

    // Reloads the day's display lines, colours, hour counts and (on a day column, unless `kuvat` is
    // false) pictures. Does not repaint.
    void MerkitseKaikki(bool kuvat = true);
    void MerkitsePaivittaistapahtumat(bool kuvat = true);
    // The pictures of several day columns, decoded side by side: what MerkitseKaikki would load
    // into each of them.
    static void lataaKuvat(std::span<PaivaTapahtumaCanvas *const> ruudukot);
    // MerkitseKaikki and a repaint: the slot for the host's data-change signals.
    void paivita();

    // Runs once, on the first show: accepts picture files as drops and emits Open().
    void Event_Open();

    // The mouse, in canvas coordinates. A press returns whether its drag and release are to
    // follow (not for a contextual click, nor while a pop-over of the window is open).
    bool Event_MouseDown(int x, int y, bool kontekstuaalinen);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_Deactivate();
    // Closes the pop-over this grid opened, where one is open.
    void suljePonnahdus();

    // Fills `valikko` for a contextual click at (x, y) and stores the click; false (and nothing
    // added) on the hour-label column.
    bool Event_ConstructContextualMenu(QMenu &valikko, int x, int y);
    // Carries out the item of that text; `vaihto` (Shift held) capitalises the weekday of the long
    // date copies. Always true.
    bool Event_ContextualMenuAction(const QString &valinta, bool vaihto);

    // "Tuo kuva" with a chosen file: stores the picture at the clicked hour of hakupaiva.
    void tuoKuva(const QString &tiedosto);

    // The dialogs the grid asks through; tests give their own.
    // The file of "Tuo kuva"; an empty text when the user cancels. Empty: the open dialog.
    std::function<QString(QWidget *parent)> valitseKuvatiedosto;
    // The target of a move or copy, asked with the event's hour, minute, day, month and year;
    // none when the user cancels. Empty: the move dialog.
    std::function<std::optional<platform::Date>(QWidget *parent, const QStringList &kentat, bool siirto)> kysySiirto;

Q_SIGNALS:
    // The grid has opened (first shown).
    void Open();
    // A scroll triangle was clicked: the host moves the shown hours of all grids.
    void SiirraYlos();
    void SiirraAlas();

    // Windows of the context menu for a day (D.M.YYYY): the recurring days at the day, a new
    // date calculator from the day, a new task window, a new planner-page printing from the day,
    // and the duplication window with the day and a stored entry.
    void merkkipaivatPyydetty(const QString &paivaTeksti);
    void paivastaPaivaanPyydetty(const QString &paivaTeksti);
    void tehtavaListaPyydetty();
    void kalenterisivujenTulostusPyydetty(const QString &paivaTeksti);
    void monistusPyydetty(const QString &paivaTeksti, const QString &merkinta);
    // The day-entry window on the day (D.M.YYYY), at the day's message (page 0) or the timed
    // events (page 1); the day-events window showing the day.
    void paivaTapahtumanLisaysPyydetty(const QString &paivaTeksti, int sivu);
    void paivaTapahtumaIkkunaPyydetty(const QString &paivaTeksti);
    // The calendar windows re-read the store and repaint, also after a command that wrote nothing.
    void kalenteritPaivitettava();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct KuvaRivi;
    void lataaKuvat();
    // Whether this column shows pictures, which then are the stored ones of `kuvaPaiva()`.
    [[nodiscard]] bool naytetaankoKuvat() const;
    [[nodiscard]] QString kuvaPaiva() const;
    // The rows of a day's pictures, not decoded yet.
    [[nodiscard]] static std::vector<KuvaRivi> kuvaRivit(const tarvolaKyselyt::Tietuejoukko &joukko);
    // The records of a day's pictures; a picture that does not decode is left out.
    [[nodiscard]] static QList<PaivaTapahtumaKuva> kuvatietueet(const std::vector<KuvaRivi> &rivit, const std::vector<QImage> &kuvat, const QString &paiva);
    void naytaValikko(const QPoint &paikka, const QPoint &globaali);
    [[nodiscard]] tuntiruudukonKomennot::Osoitettu osoitettu(qint64 tunti) const;
    void avaaAikataulu(const QString &paivaTeksti);
    void poistaTapahtuma();
    void siirraTaiKopioi(bool siirto);
    void monista();
    void lopetaKuvanRaahaus(int x, int y);
    void poistaKuva();
    // Runs a change of the picture's row, `muutos` ending where its WHERE names the row, with the
    // change's own values; `tehty` takes the change into the grid once the row has it. A picture
    // not in the file as read leaves it unchanged, and the grid reads the day's pictures again.
    void muutaKuvaa(const QString &muutos, QVariantList arvot, const PaivaTapahtumaKuva &kuva, const std::function<void()> &tehty);
    void kopioiKuva();
    void sijoitaKuva();
    // Stores a picture at the clicked hour of hakupaiva and shows it; `naytettava` is what the
    // grid shows (the stored copy when null).
    void tallennaKuva(const QImage &kuva, const QImage &naytettava);
    // A picture placed, moved or deleted shows as the file holds it: one the file did not take is
    // not shown so, which is told once until a change of the pictures is stored again.
    void kuvaTallessa(bool tallessa);
    [[nodiscard]] static bool paivaTapahtumaIkkunaOnAuki();
    // A shown pop-over whose day and row still show the text it was opened with goes with the
    // row, at the same place in it; any other one closes, so that none points at a row that shows
    // something else.
    void seuraaPonnahdus();

    App &m_app;
    Nayttoasetukset m_naytto;
    tuntiruudukonKomennot::Pyynnot m_komentojenPyynnot;
    platform::dialogs::TellOnce m_kuvaEiTallessa;
    bool m_avattu = false;
    bool m_painettu = false;
    PidettyKuva m_pidettyKuva;
    // What the last paint was drawn from.
    std::optional<Piirtoavain> m_piirretty;
    // What the last pop-over opened for: its row's hour (−1 the all-day row), the text, the day
    // (SQL date) and where in the row the click was, from 0 at its top to 1 at its bottom.
    struct Ponnahdus {
        qint64 tunti = 0;
        QString teksti;
        QString paiva;
        double osuus = 0.5;
    };
    Ponnahdus m_ponnahdus;
};
