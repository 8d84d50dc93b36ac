#pragma once

#include "canvases/luettavakangas.h"
#include "canvases/skaalautuvakalenterimalli.h"
#include "platform/date.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class Piirtoalusta;

// The diary's month grid: 8 × 8 cells (column 0 week numbers, row 0 the month and year, row 1
// the weekday names, rows 2 to 7 the weeks), with the picked day, or today while none is
// picked, on a grey ground. The day matrix and week numbers are the month canvas's model, but the
// picker marks no days of its own (no holidays): the Saturday and Sunday columns alone take their
// colours. It computes and repaints only when its host asks.
//
// Its look is two layouts: when Wednesday's long name fits a cell, long names, a 30-pixel title
// and day numbers at the cells' top left; otherwise short names, a 14-pixel title and centred
// day numbers. An ordinary click is released to the host through `vapautettu`; a right click
// only remembers its cell's day in `hakupaiva` and offers no menu.
class PaivanhakuKalenteriCanvas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit PaivanhakuKalenteriCanvas(QWidget *parent = nullptr);

    // To assistive technology: the shown month and year, and the day on the grey ground.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    SkaalautuvaKalenteriMalli malli;
    std::optional<platform::Date> klikattupaiva;
    // The day of the cell last right-clicked.
    std::optional<platform::Date> hakupaiva;

    // The look, set to its defaults when the picker is made.
    QColor linjavari;
    QColor ohutLinjavari;
    QColor arkivari; // also the title and the week numbers
    QColor lauvari;
    QColor sunvari;
    QColor toisenKuunPaivaVari;
    QColor toisenkuunlauvari;
    QColor toisenkuunsunvari;
    QColor taulukonPohjaVari;
    QColor viikkonumeroidenPohjaVari;
    QColor viikonpaivanNimienPohjavari;
    QColor kokoPohjanVari {Qt::black};
    // Pixel sizes; every paint sets the title's to 30 or 14 by the layout.
    double kalenteriotsikkofontinkoko = 0;
    double viikonpaivanfontinkoko = 0;
    bool viikonpaivanfontinbold = false;
    QString viikonpaivanfontti; // weekday names, day numbers and week numbers
    QString kalenteriotsikkofontti;
    int marginaali = 0;
    bool viikkonumeroItalic = false;
    bool naytaLinjat = false;
    bool naytaViikkoNimienPohjaVari = false;
    bool naytaViikkonumeroidenPohjaVari = false;
    bool naytaKalenteriPaivienPohjaVari = false;
    bool naytaKokoPohjanVari = false;
    // Every size follows the control: its smaller side / 16 + / 32.
    bool skaalaaFontinKoko = false;
    bool korostaKuluvanKuunOtsikko = false;
    // Element 1 Monday … 7 Sunday, 1 January … 12 December; element 0 empty.
    QStringList viikonpaivat;
    QStringList lviikonpaivat;
    QStringList kuukausinimet;

    // The shown month's year and month.
    [[nodiscard]] int vuosi() const;
    [[nodiscard]] int kuukausi() const;
    void LaskePaivaMatriisi();
    // Draws the whole picker.
    void PiirraGridi(Piirtoalusta &g);

Q_SIGNALS:
    // An ordinary click was released at the point (which may lie outside the grid).
    void vapautettu(QPoint piste);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void asetaOletukset();
    void piirraTaustat(Piirtoalusta &g, bool kapea);
    void piirraViikonpaivat(Piirtoalusta &g, bool kapea, double koko);
    void piirraViikkorivi(Piirtoalusta &g, int r, bool kapea, double koko, const platform::Date &viite);
};
