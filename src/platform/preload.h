#pragma once

#include <QStringList>

class QWidget;
struct _FcConfig;

// Start-up work that the first window needs but need not wait for in line:
//  - the desktop's font configuration and Qt's font database are read on a thread of their own
//    while the rest of start-up goes on; the first text measured waits only for what is left;
//    a face that is there both as Type 1 and as OpenType or TrueType comes from the latter;
//    the stand-ins of the faces that the windows draw with but that the desktop has no file of
//    under their names are asked of fontconfig there too;
//  - a window's backing store is faulted in on a thread of its own while the window is still
//    being made ready, rather than page by page under its first paint.
namespace platform::preload
{

// Before the application object, from the main thread.
void start();
// The application object exists: Qt's font database can be filled. Then the stand-ins of those
// of `faces` that it has no file of are found, upright and italic: Qt asks fontconfig for them
// once per face and style (milliseconds each) and keeps them for every thread.
void applicationReady(const QStringList &faces = {});
// Waits for the thread; before the application object goes.
void finish();
// The shown top-level window gets its backing store at its present size now, and the store's
// memory is faulted in on another thread. Nothing in the store changes: a paint that reaches a
// page first simply takes its fault itself.
void backingStore(QWidget *window);

// Leaves out of the configuration's fonts the Type 1 files of faces that it also has as OpenType
// or TrueType, the copies that fontconfig itself matches first. Qt's font database would take
// the Type 1 copy, which takes several times as long to open and to draw glyphs from; the
// outlines and metrics are the same. Returns the files left out.
QStringList dropType1Twins(_FcConfig *config);

} // namespace platform::preload
