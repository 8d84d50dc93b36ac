#pragma once

#include "canvases/luettavakangas.h"
#include "canvases/paivakalenterimalli.h"
#include "canvases/pidettykuva.h"

#include <QPointer>
#include <QWidget>

class App;
class Piirtoalusta;
class QMenu;
class QRect;

// The day information block: one day's almanac text (heading, name days, sunrise and sunset,
// holiday names, recurring days, events) with a moon-phase sign in the top right corner, wrapped
// by its own word wrap, and a context menu of shortcuts for the day. The planner shows one below
// its month calendar, the week calendar one above each day column.
//
// A host sets the date and settings (members and setters of PaivaKalenteriMalli), calls
// Merkitse_kaikki() after a change of date, name-day choice or data, then update(). Each paint
// asks the sunrise line, recurring days, events and moon phase anew and stores the height the
// text needed in vaadittavaKorkeus, announced by vaadittavaKorkeusMuuttui when it changes;
// laskeAsettelu() gives the same without painting.
class PaivaKalenteriCanvas
    : public QWidget
    , public PaivaKalenteriMalli
    , public LuettavaKangas
{
    Q_OBJECT

public:
    // The open defaults of the block apply at once (PaivaKalenteriMalli).
    explicit PaivaKalenteriCanvas(App &app, QWidget *parent = nullptr);
    ~PaivaKalenteriCanvas() override;

    // The week window whose day header this is; set and read by that window only.
    QPointer<QWidget> isantaIkkuna;

    // Fills the context menu: the 13 entries of the shown day, which becomes hakupaiva.
    void ConstructContextualMenu(QMenu &valikko);
    // Carries out the entry with this text for hakupaiva; Shift in `napit` copies the long dates
    // with a capital weekday. A text that matches no entry does nothing. Always true.
    bool ContextualMenuAction(const QString &teksti, Qt::KeyboardModifiers napit);

    // To assistive technology: the long date, and the block's text (names, holidays, events).
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

Q_SIGNALS:
    // Raised once, when the block is first shown, after its open handling.
    void Open();
    // The height the text needs changed at a paint.
    void vaadittavaKorkeusMuuttui(int korkeus);

    // Context-menu commands for the day (D.M.YYYY), as SkaalautuvaKalenteriCanvas asks them: the
    // recurring-day window at the day, a new date calculator from the day, a new task window, a
    // new day-page printing window from the day. Unconnected, the application's menu command for
    // the window opens it.
    void merkkipaivatPyydetty(const QString &paivaTeksti);
    void paivastaPaivaanPyydetty(const QString &paivaTeksti);
    void tehtavaListaPyydetty();
    void kalenterisivujenTulostusPyydetty(const QString &paivaTeksti);
    // The day-entry window on the day, at the day's message (page 0) or the timed events (page 1).
    void paivaTapahtumanLisaysPyydetty(const QString &paivaTeksti, int sivu);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Draws the layout; of its lines those that meet the area.
    void piirra(Piirtoalusta &g, const paivakalenteri::Asettelu &a, const QRect &alue) const;

    App &m_sovellus;
    bool m_avattu = false;
    PidettyKuva m_pidettyKuva;
};
