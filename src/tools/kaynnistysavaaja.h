#pragma once

#include "state/ajastuskaynnistysluokka.h"

class QWidget;

// The opener of the scheduled launches on this desktop, through platform::launch: never a shell,
// never waiting. A web address opens only when it reads strictly as an http or https address.
[[nodiscard]] Avaaja jarjestelmanAvaaja();

// Tells in one message the launches that could not be opened, each by its name; none tells nothing.
void kerroEpaonnistuneet(const QList<AjastusKaynnistysLuokka> &kohteet, QWidget *omistaja = nullptr);
