#pragma once

#include <QApplication>
#include <QByteArrayList>
#include <QTimer>

#include <exception>
#include <memory>

class Ohjelma;

// The application object of the user interface: it makes sure that one instance runs on the
// program's files, passes the desktop's events (activation, appearance, quitting, the tray icon)
// to the running program and runs the event loop.
class Sovellus : public QApplication
{
    Q_OBJECT

public:
    Sovellus(int &argc, char **argv);
    ~Sovellus() override;

    // Runs the program; a second start hands its request to the first and ends at once. When the
    // running one does not answer, the second start says so and ends without running.
    int aja();

    // Every event passes here: what its handler lets escape is caught (karkasi).
    bool notify(QObject *kohde, QEvent *tapahtuma) override;

private:
    // An exception that nothing caught: told once with its type and where it came from, then the
    // program ends as a failed quit does, without saving anything more, so that the files stay
    // as they were last saved rather than take a state that the failure may have left half made.
    void karkasi(const std::exception_ptr &poikkeus, const QString &lahde);

    // SIGTERM, SIGINT and SIGHUP end the program as its Quit command does, saving what it saves,
    // at any moment: also during start-up and while a dialog is open, whose dialogs, and those
    // that the quit opens, are closed unanswered. A second signal while quitting ends it at once,
    // and so does the first after five seconds when the program has not ended by then. SIGPIPE
    // ends nothing: a write to a socket whose other end went fails.
    void kuunteleSignaaleja();
    void jatkaLopetusta();
    // Closes the windows and saves, once.
    void lopeta();
    void tallenna();
    // The program ends by exit() from inside its run, without the event loop's end and the
    // windows' closes: the windows store what they hold unsaved and the quit's saves run, once,
    // showing nothing. Nothing after a quit that saved, nor after an exception nothing caught.
    void tallennaVastaamatta();

    std::unique_ptr<Ohjelma> m_ohjelma;
    QTimer m_lopetus;
    bool m_silmukassa = false;
    bool m_lopetetaan = false;
    QByteArrayList m_argumentit;
    bool m_lopetusJonossa = false;
    bool m_tallennettu = false;
    bool m_karannut = false;
};
