#pragma once

#include <QObject>
#include <QTimer>

// A series step's end sound on the note player: instruments 1 to 18 sound a four-note chord, the
// others middle C alone, and the notes are ended three seconds later; sound 0 is the alert beep.
class LopetusAani : public QObject
{
    Q_OBJECT

public:
    explicit LopetusAani(QObject *parent = nullptr);
    // Notes still sounding end with their owner: an organ would hold them for the rest of the run.
    ~LopetusAani() override;

    void soita(bool paalla, int aani);
    // Ends the notes that soita started.
    void hiljenna();

private:
    QTimer *m_hiljennys; // ends the notes; a child, so tests find it
};
