#pragma once

#include <QColor>
#include <QWidget>

// A control that fills its whole area with one colour: the coloured background of the planner
// and week calendar windows, placed first and anchored to all four edges.
class TaustaVariCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit TaustaVariCanvas(QWidget *parent = nullptr);

    // Written directly, the colour shows at the next paint without asking for one.
    QColor backgroundvari;

    // Sets the colour and asks for a repaint of the whole control, even for the same colour.
    virtual void Aseta_backgroundvari(const QColor &value);

protected:
    void paintEvent(QPaintEvent *event) override;
};
