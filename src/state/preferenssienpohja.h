#pragma once

#include "platform/textfile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace prefs
{

// The preferences file as start-up read it (App::preferenssienPohja), for the quit: its records
// as their bytes, in file order (none for a file in the older form or one that held no
// preferences), its stamp (the empty stamp for no file), and the record each setting wrote right
// after reading, by key (none for a setting that wrote none).
struct Pohja {
    QList<QByteArray> tietueet;
    platform::textfile::Stamp leima;
    QHash<QString, QString> omat;
};

} // namespace prefs
