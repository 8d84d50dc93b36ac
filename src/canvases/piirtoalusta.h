#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QImage;
class QPainter;
class QPolygonF;

// The drawing state and operations the calendar canvases paint with, on a QPainter: a current
// colour, font family, text size in pixels, bold and italic that carry from one call to the
// next, as the canvases' drawing steps expect. Positions are fractional; text is placed by the
// left end of its baseline. The drawing calls are virtual so that a test can record a paint.
class Piirtoalusta
{
public:
    explicit Piirtoalusta(QPainter &painter);
    virtual ~Piirtoalusta();

    Piirtoalusta(const Piirtoalusta &) = delete;
    Piirtoalusta &operator=(const Piirtoalusta &) = delete;

    void asetaVari(const QColor &vari);
    [[nodiscard]] QColor vari() const
    {
        return m_vari;
    }
    void asetaFontti(const QString &fontti);
    [[nodiscard]] QString fontti() const
    {
        return m_fontti;
    }
    void asetaKoko(double koko);
    [[nodiscard]] double koko() const
    {
        return m_koko;
    }
    void asetaLihavoitu(bool lihavoitu);
    [[nodiscard]] bool lihavoitu() const
    {
        return m_lihavoitu;
    }
    void asetaKursiivi(bool kursiivi);
    [[nodiscard]] bool kursiivi() const
    {
        return m_kursiivi;
    }
    // The width of outlines (drawOval, drawRoundRect); 1 at first.
    void asetaKynanKoko(double koko);
    [[nodiscard]] double kynanKoko() const
    {
        return m_kynanKoko;
    }

    // Fills in the current colour.
    virtual void fillRect(double x, double y, double leveys, double korkeus);
    // Clears to the background of the painted device (a widget's window colour, an image's
    // transparency).
    virtual void clearRect(double x, double y, double leveys, double korkeus);
    // A rectangle with rounded corners, each corner the quarter of an ellipse of the given size;
    // filled, or outlined inside the rectangle with the pen size.
    virtual void fillRoundRect(double x, double y, double leveys, double korkeus, double kulmanLeveys, double kulmanKorkeus);
    virtual void drawRoundRect(double x, double y, double leveys, double korkeus, double kulmanLeveys, double kulmanKorkeus);
    virtual void fillPolygon(const QPolygonF &monikulmio);
    // The whole picture scaled into the rectangle.
    virtual void drawPicture(const QImage &kuva, double x, double y, double leveys, double korkeus);
    // The ellipse inscribed in the rectangle.
    virtual void fillOval(double x, double y, double leveys, double korkeus);
    // The outline of that ellipse, centred on its edge, with the pen size.
    virtual void drawOval(double x, double y, double leveys, double korkeus);
    // The picture at its size in points scaled by `mittakaava`, turned clockwise by `kulma` radians
    // about its centre, with its centre at (x, y). A null picture draws nothing.
    virtual void drawRotatedPicture(const QImage &kuva, double x, double y, double mittakaava, double kulma);
    // A line one pixel wide.
    virtual void drawLine(double x1, double y1, double x2, double y2);
    // One line of text, neither wrapped nor shortened.
    virtual void drawString(const QString &teksti, double x, double y);
    // One line of text shortened with an ellipsis to fit the width.
    virtual void drawCondensedString(const QString &teksti, double x, double y, double leveys);
    // The moon-phase glyph of a code 1…4 in the current colour and text size, its left edge at x
    // and its foot on the baseline y (see kuunvaihekuva.h).
    virtual void drawMoonPhase(int vaihe, double x, double y);

    // Width of the text in the current font.
    [[nodiscard]] double stringWidth(const QString &teksti) const;
    // Height of one line of text in the current font.
    [[nodiscard]] double stringHeight(const QString &teksti) const;

    [[nodiscard]] const QFont &font() const;

private:
    QPainter &m_painter;
    QColor m_vari {Qt::black};
    QString m_fontti;
    double m_koko = 12;
    bool m_lihavoitu = false;
    bool m_kursiivi = false;
    double m_kynanKoko = 1;
    mutable QFont m_font;
    mutable bool m_fonttiVanha = true;
    // The line height of m_font, which a month's cells each ask for.
    mutable double m_rivinKorkeus = 0;
    mutable bool m_korkeusVanha = true;
};
