#pragma once

#include "canvases/luettavakangas.h"
#include "canvases/vuosisivu.h"

#include <QWidget>

class App;
class QPainter;
class QPrinter;

// The canvas of the one-page year calendar: the year page (vuosisivu) at its design size on the
// screen, and the same page scaled to the paper on one printed page. Every paint rebuilds the
// year's holiday table; printing draws with the table of the last paint.
class vuosikangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit vuosikangas(App &app, QWidget *parent = nullptr);

    // Read by the year and the holidays off Sundays that the page paints red, with their names.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    [[nodiscard]] vuosisivu::Sivu &sivu()
    {
        return m_sivu;
    }
    [[nodiscard]] const vuosisivu::Sivu &sivu() const
    {
        return m_sivu;
    }
    [[nodiscard]] const vuosisivu::Arkipyhat &arkipyhapaivat() const
    {
        return m_arkipyhapaivat;
    }
    [[nodiscard]] vuosisivu::Mitat mitat() const
    {
        return m_mitat;
    }
    [[nodiscard]] double vasmar() const
    {
        return m_vasmar;
    }

    // The page-setup text of the printout; App::printteriAsetukset when the canvas was made.
    QString sivuasetukset;

    void nollaaarkipyhapaivat();
    void merkitsearkipyhapaivat();

    // The page-setup dialog, preset to landscape; a confirmed set-up is kept here and in
    // App::printteriAsetukset.
    void pagesetuppi();
    // Prints one page, asking for a page set-up first when none is kept.
    void tulostakalenteri();
    // The page scaled to the printer's paper, in the light look whatever the screen's appearance.
    void tulostakalenteri(QPainter &p, QPrinter &tulostin);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    App &m_app;
    vuosisivu::Sivu m_sivu;
    vuosisivu::Arkipyhat m_arkipyhapaivat {};
    vuosisivu::Mitat m_mitat;
    double m_vasmar = 0;
};
