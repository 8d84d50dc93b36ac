#pragma once

#include <QApplication>

#include <memory>

class Ohjelma;

// The application object of the user interface: it makes sure that one instance runs, passes
// the desktop's events (activation, appearance, quitting, the tray icon) to the running program
// and runs the event loop.
class Sovellus : public QApplication
{
    Q_OBJECT

public:
    Sovellus(int &argc, char **argv);
    ~Sovellus() override;

    // Runs the program; a second start hands its request to the first and ends at once.
    int aja();

private:
    // SIGTERM, SIGINT and SIGHUP end the program as its Quit command does, saving what it saves.
    void kuunteleSignaaleja();

    std::unique_ptr<Ohjelma> m_ohjelma;
};
