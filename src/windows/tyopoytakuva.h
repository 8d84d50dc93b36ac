#pragma once

#include "platform/wallpaper.h"

#include <QString>

#include <functional>

class App;
class QRect;
class QTimer;
class QWidget;

// The desktop picture made from a calendar window: the window renders itself into the JPEG
// "kalenteritausta.jpg" in the folder "DTkuvat" of the support folder, and that file is set as
// the desktop picture through the desktop's own settings (platform::wallpaper).
namespace tyopoytakuva
{

// The desktop-picture file.
[[nodiscard]] QString tiedosto();

// Result codes of a capture; anything but Tehty means that no file was written.
enum Tulos { Tehty = 0, EiKansiota = 1, EiKirjoitettu = 2, TyhjaKuva = 3 };

// Renders the widget (its own drawing, never a screen shot) at `kerroin` times its size and
// writes it as the desktop-picture file, replacing an older one.
int TyopoydanTaustakuva(QWidget *ikkuna, double kerroin);
// The same for the band `alue` of the widget, in its own coordinates.
int TyopoydanTaustakuva(QWidget *ikkuna, const QRect &alue, double kerroin);

// Writes a line of the automatic desktop picture to the system log (syslog, error level).
void kirjaa(const QString &rivi);
// Tests see the lines instead; an empty hook restores syslog.
void setLoki(std::function<void(const QString &rivi)> loki);

// Tells the user that the picture could not be made, with the code TyopoydanTaustakuva gave.
void kerroVirhe(int koodi, QWidget *parent);

// Starts or stops the desktop-picture timer by App::TeeTyopoydanTaustakuvaAutomaattisesti, once
// per run: the first window that gets the timer sets its mode. Nothing without a timer.
void asetaAjastimenTila(App &app, QTimer *ajastin);

// Sets the desktop-picture file as the desktop picture, centred on App::TaustakuvanTaustaVari;
// the desktop's answer is returned, never shown.
platform::wallpaper::Result TeeTaustakuva(const App &app);
// Sets a plain grey picture, so that a desktop that keeps the old content of a rewritten file
// that kept its path reads the file again when it is set next.
platform::wallpaper::Result TeeHarmaaDesktopKuva(const App &app);

// Sets the desktop-picture file as the desktop picture, centred on App::TaustakuvanTaustaVari,
// after the grey picture when the desktop shows the file already, so that it reads it anew. The
// desktop's answer is returned and never told: the automatic picture and a new fill colour set it
// unseen. Without the file nothing is set, and the answer is a failure without a message.
platform::wallpaper::Result TaustakuvanYmparistonSaato(const App &app);
// The same for the user's own command "Tee kalenteri-ikkunasta työpöydän taustakuva": a desktop
// that does not take the picture is told in one message over the window, which says where the
// picture was saved where the desktop cannot be told at all.
void TaustakuvaKomennolla(const App &app, QWidget *ikkuna);

} // namespace tyopoytakuva
