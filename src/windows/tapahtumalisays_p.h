#pragma once

#include "canvases/luettavakangas.h"

#include <QColor>
#include <QWidget>

class tapahtumalisays;

namespace tapahtumalisays_p
{

// One drawn toolbar button of the day-entry window: its picture in a rounded frame, framed green
// while its page shows or while it is held. A press and the release after it go to the window,
// which runs the command on the release wherever the pointer then is.
class Painikekangas : public QWidget
{
    Q_OBJECT
public:
    Painikekangas(tapahtumalisays *ikkuna, int index, QWidget *parent);
    ~Painikekangas() override;

    [[nodiscard]] int index() const
    {
        return m_index;
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    tapahtumalisays *m_ikkuna;
    int m_index;
};

// The swatch of the marking colour in the event fields; a click inside it opens the colour picker.
class Varikangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT
public:
    Varikangas(tapahtumalisays *ikkuna, QWidget *parent);
    ~Varikangas() override;

    // Named as a colour; read by the marking colour's text, white when none is set.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QColor vari() const;

    tapahtumalisays *m_ikkuna;
};

} // namespace tapahtumalisays_p
