#pragma once

#include "canvases/luettavakangas.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class App;

// One line of text on a filled background, for the big-number windows. A text that fits is
// centred; a wider one starts at Paikka, so that a host can run it past as a ticker, or, for a
// host that shrinks it, is drawn at the largest size that fits. Each paint measures the text into
// TekstinPituus. Setting a property repaints nothing: the host calls update() or repaint().
class tekstiNayttoKangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT
public:
    // Starts in the big-number colours of the settings, or black on white when they are equal.
    explicit tekstiNayttoKangas(const App &app, QWidget *parent = nullptr);

    // Read by its text.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    qint64 TextSize = 0; // pixels; below 1 the default 13
    QColor TextColor;
    QColor BackColor;
    QString Text;
    qint64 TextAlign = 0; // kept for the host; a fitting text is always centred
    QString TextFont; // empty: the system's user-interface font
    bool Bold = false;
    bool Kutista = false; // a wider text is drawn smaller until it fits, instead of from Paikka
    double TekstinPituus = 0; // width of Text at the last paint, at the size drawn

    [[nodiscard]] qint64 Paikka() const
    {
        return m_paikka;
    }
    void Paikka(qint64 x)
    {
        m_paikka = x;
    }

    // Where the text goes in a canvas of that size: its left edge and its baseline, at half the
    // height plus half the size less one, raised only where the text's glyphs reach further than
    // `alapituus` pixels above the bottom edge lets them (a descender that would be cut).
    [[nodiscard]] static QPointF tekstinPaikka(double tekstinPituus, qint64 paikka, QSize koko, qint64 tekstinKoko, double alapituus);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // How far the text's glyphs reach below the baseline, in whole pixels with the row they end
    // in; kept for the last font and text, which a ticker draws again at every step.
    [[nodiscard]] double alapituus(const QFont &kirjasin);

    qint64 m_paikka = 0;
    QFont m_mitattuKirjasin;
    QString m_mitattuTeksti;
    double m_alapituus = 0;
};
