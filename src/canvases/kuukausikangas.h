#pragma once

#include "canvases/kuukausisivu.h"
#include "canvases/luettavakangas.h"

#include <QPageSize>
#include <QWidget>

#include <optional>

class App;
class QPainter;
class QPrinter;

// The month page of the wall calendar windows: one month as a printable page (kuukausisivu).
// The windows set the page through sivu() and repaint it; every paint rebuilds the year's
// holiday, flag-day and day-name tables, and printing draws with the tables of the last paint.
class kuukausikangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit kuukausikangas(App &app, QWidget *parent = nullptr);

    // To assistive technology: the page's month and year, and each day of it with names, a line
    // a day.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    [[nodiscard]] kuukausisivu::Sivu &sivu()
    {
        return m_sivu;
    }
    [[nodiscard]] const kuukausisivu::Sivu &sivu() const
    {
        return m_sivu;
    }
    [[nodiscard]] const juhlapaivasaannot::VuodenPaivat &taulut() const
    {
        return m_taulut;
    }
    [[nodiscard]] int annaViikkojenMaara() const;

    // The page-setup text of this page; App::printteriAsetukset when the page was made.
    QString sivuasetukset;

    // The paper the window lays the page out for ("A3 vaakaan"): the page-setup dialog opens on it
    // when no set-up is kept. A kept set-up prints as it was kept, its paper and orientation.
    void asetaPaperi(QPageSize::PageSizeId koko);

    // The page-setup dialog, always opening in landscape; a confirmed set-up is kept here and in
    // App::printteriAsetukset.
    void pagesetuppi();
    // Prints one page with the kept set-up, portrait too, asking for a set-up first when none is
    // kept.
    void tulostakalenteri();
    // Draws the page into a printer's painter: one point per page pixel, scaled down only when the
    // drawn page is larger than the paper.
    void tulostakalenteri(QPainter &p, QPrinter &tulostin);

    // The whole page into any painter, without clearing or rebuilding the tables.
    void piirraSivu(QPainter &p);
    // Builds the year's tables when the shown year has none yet.
    void teeTaulut();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    App &m_app;
    kuukausisivu::Sivu m_sivu;
    juhlapaivasaannot::VuodenPaivat m_taulut;
    std::optional<QPageSize::PageSizeId> m_paperi;
    int m_taulujenVuosi = 0;
    bool m_taulutTehty = false;
};
