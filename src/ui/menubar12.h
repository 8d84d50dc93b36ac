#pragma once

#include "platform/menus.h"

#include <QStringList>

#include <functional>

// The program's one menu bar: eight menus (File, Edit, Sisältö, Tools, Go, Format, Window, Help),
// each built item by item by a builder of its own. Every window shows it and reaches its items by
// name; items whose windows are not open stay disabled because nothing handles them.
class MenuBar12 : public platform::MenuBar
{
    Q_OBJECT
public:
    explicit MenuBar12(QObject *parent = nullptr);
    ~MenuBar12() override;

    // The bar of the running program, built on the first call and kept until the application ends.
    static MenuBar12 &shared();

    // The Format menu's text-styling items with their separators, which every calendar window
    // hides as one group.
    static const QStringList &tekstinMuotoilukohdat();
    // What the calendar windows (planner, week window, day entry, day events) agree on while one
    // of them is in front: the items they hide, the text-styling ones included, and the ones they
    // show. The week window shows its own items (viikkoikkunanKohdat) again.
    static const QStringList &kalenteriIkkunoidenPiilotettavat();
    static const QStringList &kalenteriIkkunoidenNaytettavat();
    static const QStringList &viikkoikkunanKohdat();
    // The items that the holiday list, the recurring days, the name-day search, the day entry and
    // the settings hide while one of them is in front, 53 in all: the calendar windows' list and the
    // re-reading of the daily events, which only the comparison window offers. They show
    // kalenteriIkkunoidenNaytettavat(); the week window hides the same and shows its own again.
    static const QStringList &apuikkunoidenPiilotettavat();
    // The 41 items that the daily-event search and compare windows hide while in front.
    static const QStringList &tapahtumahaunPiilotettavat();
    // What the memo and diary windows hide while in front (the calendars' files and clocks, the
    // week and year steps, the calendar's format items) and what they show: clearing, finding,
    // the text services and the text styling.
    static const QStringList &tekstiIkkunoidenPiilotettavat();
    static const QStringList &tekstiIkkunoidenNaytettavat();
    // The application's commands that open other windows and that the calendar windows enable as
    // far as the application answers them.
    static const QStringList &ikkunaKomennot();

    // The platform's own Quit command: quits after the windows have closed; a window that refuses
    // to close keeps the program running.
    static void quit();

    // Gives a window of its own the bar, its Close command and its enabling pass; the window adds
    // its own commands to the handlers returned.
    platform::MenuHandlers &liitaIkkuna(QWidget *ikkuna, std::function<void()> kohdat);

    // Fills the calendar font submenu with the system's font list, so that a font's index in the
    // menu is its index in the list, once the items are built. Only the first call does anything: a
    // later one finds member 1.
    void fillFontItems(const QStringList &families);
    // The index of the font item of the family a page is drawn with: the family itself (a name
    // stored with its foundry is its family's), or where the desktop lacks it the family that
    // stands in for it; -1 for none (an empty family).
    [[nodiscard]] int fonttikohta(const QString &perhe) const;
    // The base font sizes of the size list, in points, and the index of a size's item; -1 for a
    // size the list lacks.
    static constexpr int pieninKoko = 5;
    static constexpr int suurinKoko = 22;
    [[nodiscard]] static int kokokohta(qint64 koko);

private:
    // The builders, in the order of the bar.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
    void Untitled7();
};
