#pragma once

#include <QWidget>

// The small up-down arrows beside a number field: a press on the upper half steps up, on the
// lower half down. They never take the keyboard focus, so the field they step keeps it. The
// modifier keys held at the press go with the step, for steps of another size.
class LittleArrows : public QWidget
{
    Q_OBJECT
public:
    explicit LittleArrows(QWidget *parent = nullptr);
    ~LittleArrows() override;

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void Up(Qt::KeyboardModifiers modifiers);
    void Down(Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // 1 while the upper half is held, -1 the lower, 0 none.
    int m_painettu = 0;
};
