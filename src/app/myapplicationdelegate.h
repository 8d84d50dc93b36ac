#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QMenu;

// The date of the tray menu, fixed when the menu is built, for its copy items.
struct ModuleKontekstipaivamaara {
    QString kontekstipaivadtm; // D.M.YYYY
    QString kontekstiSQLpaivadtm; // YYYY-MM-DD
};

// The tray icon's menu, built afresh each time it opens: four commands that open the planner,
// the week calendar, the to-do list and a stopwatch, a separator, and four commands that copy
// today's date to the clipboard as plain text in four forms, each showing in its title the text
// it copies. The two long forms begin with a capital when Shift is held as the menu opens. Last,
// after a separator, "Lopeta", which the desktops' tray menus end with.
class MyApplicationDelegate : public QObject
{
    Q_OBJECT

public:
    explicit MyApplicationDelegate(QObject *parent = nullptr);
    ~MyApplicationDelegate() override;

    // The window commands of tags 1 to 4 (planner, week calendar, to-do list, stopwatch); an
    // item whose command is missing is shown disabled.
    std::array<std::function<void()>, 4> ikkunat;
    // The program's quit, as the Archive menu's; without it the item is shown disabled.
    std::function<void()> lopeta;
    // Whether Shift is held; the keyboard's state unless a test says otherwise.
    std::function<bool()> vaihtoPohjassa;

    // Builds the menu into `m`, which is emptied first.
    void Event_applicationDockMenu(QMenu &m);
    // What the item of a tag does: 1-4 the window commands, 5-10 the copies, 11 the quit.
    void Event_Action(int tag);

    [[nodiscard]] const ModuleKontekstipaivamaara &kontekstipaivamaara() const
    {
        return m_paivamaara;
    }

private:
    ModuleKontekstipaivamaara m_paivamaara;
};
