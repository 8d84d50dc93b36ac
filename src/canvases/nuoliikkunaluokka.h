#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class PaivaTapahtumaIsanta;
class QWidget;

// The event pop-over of an hour grid: the text of the clicked hour's events in a bubble with an
// arrow, laid over the window at the grid's right edge (or its left edge when the window has no
// room on the right), the arrow at the height of the click. A text taller or wider than the part
// of the window on the screen's free area stays within it and scrolls, by the wheel over it and
// by the arrow keys, Page Up and Down, Home and End while it is shown. It takes no focus and
// closes when the grid says so, or by itself on a press elsewhere in the window or Escape; the
// grid's own bookkeeping (its reference, the host's flag) stays as it was until the grid closes it.
class NuoliIkkunaLuokka : public QObject
{
    Q_OBJECT

public:
    NuoliIkkunaLuokka();
    ~NuoliIkkunaLuokka() override;

    // The bubble while one is shown; null before the first showing and after closing.
    QPointer<QWidget> pw;
    QString ViestiTeksti;
    // A line longer than this plus 5 characters is wrapped at the first space at or after each
    // multiple of it.
    int RivinMinimiPituus = 50;
    QPointer<QWidget> kohdeCanvas;
    // Half the grid's height minus the click's y; the arrow points at that height.
    qint64 pystypaikka = 0;
    PaivaTapahtumaIsanta *IsantaIkkuna = nullptr;

    // Lays the text out into ViestiTeksti: the store's "\n" marks become line breaks and long
    // lines are wrapped.
    void Tekstiksi(const QString &teksti);
    // Shows the bubble; closes it instead when one is shown.
    void NaytaIkkuna();
    // Closes the bubble and clears the host's flag; nothing when none is shown.
    void SuljeIkkuna();
    // Places a shown bubble again by the grid's place and pystypaikka, as after the grid moved.
    void sijoita();

protected:
    bool eventFilter(QObject *kohde, QEvent *tapahtuma) override;

private:
    void sulje();
};
