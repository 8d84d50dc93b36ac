#pragma once

class QWidget;

// Start-up work that the first window needs but need not wait for in line:
//  - the desktop's font configuration and Qt's font database are read on a thread of their own
//    while the rest of start-up goes on; the first text measured waits only for what is left;
//  - while the program starts, its heap grows in large steps backed by huge pages, so that the
//    megabytes that start-up fills take a few page faults rather than one for every 4 KiB. Once
//    the first window is up, the heap returns to the usual policy and gives back what is free;
//  - a window's backing store is faulted in on a thread of its own while the window is still
//    being made ready, rather than page by page under its first paint.
namespace platform::preload
{

// Before the application object, from the main thread.
void start();
// The application object exists: Qt's font database can be filled.
void applicationReady();
// The first window has been painted.
void startupDone();
// Waits for the thread; before the application object goes.
void finish();
// The shown top-level window gets its backing store at its present size now, and the store's
// memory is faulted in on another thread. Nothing in the store changes: a paint that reaches a
// page first simply takes its fault itself.
void backingStore(QWidget *window);

} // namespace platform::preload
