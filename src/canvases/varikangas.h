#pragma once

#include "canvases/luettavakangas.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <functional>

// A colour swatch: shows a colour with a black frame, gives it away as colour text when dragged,
// takes colour text dropped on it and reports a click. The window that owns the swatch keeps
// the colour (through `vari`) and decides what a click or a drop does.
class varikangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit varikangas(int indeksi, QWidget *parent = nullptr);
    ~varikangas() override;

    // Named by its place in the row; read by its colour text.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    // Which swatch of the window's row of swatches this is.
    [[nodiscard]] int indeksi() const
    {
        return m_indeksi;
    }

    // The colour shown and dragged; black when unset.
    std::function<QColor()> vari;

    // Colour text, the form in which swatches exchange colours: red, green and blue as decimal
    // numbers joined by "," ("229,229,229").
    [[nodiscard]] static QString variTekstina(const QColor &vari);
    // Reads colour text: each of the first three fields read as the number it begins with
    // (no number, or a missing field, is 0), the fraction cut toward zero and the result
    // brought into 0…255. Opaque.
    [[nodiscard]] static QColor variTekstista(QStringView teksti);

Q_SIGNALS:
    // The mouse button went up strictly inside the swatch (not on its left or top line).
    void napsautettu(int indeksi);
    // Text was dropped on the swatch.
    void pudotettu(int indeksi, const QString &teksti);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    [[nodiscard]] QColor nykyinenVari() const;

    int m_indeksi;
    bool m_painettu = false;
    QPoint m_painallus;
};
