#pragma once

#include "platform/window.h"

#include <QPointer>
#include <QUrl>

class App;
class QLabel;
class QPushButton;

// Tells that a newer version of the program is offered: its number, a short description and a
// button that opens the web page where it can be had. Nothing is downloaded or installed. While
// the window is open App::KajuIkkunaOnAuki is set, which the tray icon shows.
class paivitysikkuna : public platform::Window
{
    Q_OBJECT

public:
    paivitysikkuna(App &app, const QString &versio, const QUrl &sivu, const QString &kuvaus, QWidget *parent = nullptr);
    ~paivitysikkuna() override;

    QLabel *otsikko;
    QLabel *kuvaus;
    QPushButton *avaaSivu;
    QPushButton *sulje;

protected:
    void closed() override;

private:
    void suljettu();

    // The window may outlive the program object by a turn of the event loop.
    QPointer<App> m_app;
};
