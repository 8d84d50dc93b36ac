#pragma once

#include "canvases/skaalautuvakalenterimalli.h"
#include "platform/date.h"

#include <QWidget>

#include <optional>

// The diary's month grid: 8 × 8 cells (column 0 week numbers, row 0 the month and year, row 1
// the weekday names, rows 2 to 7 the weeks), with the chosen day marked wherever it shows. The
// day matrix and week numbers are the month canvas's model.
class PaivanhakuKalenteriCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PaivanhakuKalenteriCanvas(QWidget *parent = nullptr);

    SkaalautuvaKalenteriMalli malli;
    std::optional<platform::Date> klikattupaiva;

    // The shown month's year and month.
    [[nodiscard]] int vuosi() const;
    [[nodiscard]] int kuukausi() const;
    void LaskePaivaMatriisi();

Q_SIGNALS:
    // An ordinary click was released at the point (which may lie outside the grid).
    void vapautettu(QPoint piste);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
