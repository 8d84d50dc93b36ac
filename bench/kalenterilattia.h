#pragma once

#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/nimipaivatiedot.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMainWindow>
#include <QSize>

// The almanac's tables the calendar windows read (name days, holidays, the moon's phases), made
// once in a run, so that no window's rounds pay for them.
inline void teeAlmanakka()
{
    static const bool tehty = [] {
        nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        KuunVaiheModuli::TeeKuunVaiheDic();
        return true;
    }();
    (void)tehty;
}

// The calendar windows' floor: a main window holding a QCalendarWidget, of the window's size,
// made and shown with its events processed.
struct Kalenteriikkuna {
    explicit Kalenteriikkuna(QSize koko)
    {
        ikkuna.setCentralWidget(kalenteri);
        ikkuna.resize(koko);
        ikkuna.show();
        QApplication::processEvents();
    }
    QMainWindow ikkuna;
    QCalendarWidget *kalenteri = new QCalendarWidget;
};
