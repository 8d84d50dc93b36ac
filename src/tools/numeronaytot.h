#pragma once

#include "canvases/luettavakangas.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class App;

// The stopwatch's picture-digit displays. Both draw only pictures, over a background picture of
// the number style (App::zivoziroKeltaMustaNumerot, read at each paint), and hold their digits
// themselves. Neither reloads its pictures when the style changes: the settings window calls
// lataaNumerot/lataanumerot and repaints.

// Two digits (the egg timer's hours, minutes or seconds to set); a digit outside 0 to 9 is blank.
class kaksoisnumerokangasPieni
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT
public:
    explicit kaksoisnumerokangasPieni(const App &app, QWidget *parent = nullptr);

    // Read by the digits shown, a blank one left out.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    // Stores both digits and repaints.
    void asetaNumero(qint64 kymmenet, qint64 ykkoset);
    // Tens × 10 + units; -1 when either digit is blank.
    [[nodiscard]] qint64 kerroNumero() const;
    void lataaNumerot();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const App &m_app;
    std::array<QPixmap, 11> pienetnumerot;
    std::array<qint64, 2> valittunumero {0, 0};
    std::array<int, 2> xkohta {2, 14};
};

// Six digits HH:MM:SS with lit colons, or all blank: one digit outside 0 to 9 blanks the whole
// display. A new display is blank.
class moninumerokangasIso
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT
public:
    explicit moninumerokangasIso(const App &app, QWidget *parent = nullptr);

    // Read by the time shown; a blank display by nothing.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    // Stores the six digits, hours tens first, and repaints.
    void asetaNumero(qint64 a, qint64 b, qint64 c, qint64 d, qint64 e, qint64 f);
    // HH:MM:SS; "00:00:00" while blank.
    [[nodiscard]] QString kerronumero() const;
    [[nodiscard]] bool onTyhja() const;
    void lataanumerot();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const App &m_app;
    std::array<QPixmap, 11> isotNumerot;
    std::array<qint64, 6> valittunumero {10, 10, 10, 10, 10, 10};
    std::array<QPixmap, 2> kaksoispisteet;
    bool kaksoispisteValaistu = false;
    static constexpr std::array<int, 8> xkohdat {5, 35, 65, 75, 105, 135, 145, 175};
};
