#pragma once

#include "canvases/luettavakangas.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

// The info banner: one line of text on a background of its own, drawn at an offset that its
// host moves (scrolling), centred, or at the left edge. It has no timer: the week window scrolls
// it by moving the offset and repainting. Nothing here repaints; callers update() after their
// changes. Until set up it paints a black rectangle (empty text, size 0, both colours black).
class tekstikangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit tekstikangas(QWidget *parent = nullptr);
    ~tekstikangas() override;

    // Read by its one line; there is nothing more to tell.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    void Text(const QString &teksti);
    void Textfont(const QString &fontti); // empty: the drawing layer's default family
    void Textsize(qint64 koko); // pixels; 0 or less: the drawing layer's default size
    void Textcolor(const QColor &vari);
    void Taustavari(const QColor &vari);

    // The x of the text's left end while scrolling, from the banner's left edge; may be
    // negative or beyond the width.
    void Paikka(qint64 paikka);
    [[nodiscard]] qint64 Paikka() const;
    // Scrolling wins over centring when both are on.
    void Rullaus(bool paalla);
    [[nodiscard]] bool Rullaus() const;
    void Keskitys(bool paalla);
    [[nodiscard]] bool Keskitys() const;

    // What the setters stored, for hosts that draw the banner elsewhere (a desktop picture).
    [[nodiscard]] QString teksti() const
    {
        return m_tekstisisalto;
    }
    [[nodiscard]] QString fontti() const
    {
        return m_tekstifontti;
    }
    [[nodiscard]] qint64 koko() const
    {
        return m_tekstikoko;
    }
    [[nodiscard]] QColor tekstinVari() const
    {
        return m_tekstinvari;
    }
    [[nodiscard]] QColor taustavari() const
    {
        return m_pohjavari;
    }

    // The text's width as measured at the last paint, cut to whole pixels; 0 before the first.
    [[nodiscard]] qint64 annaTekstinpituus() const;

    // Where the text's baseline starts in a banner of the size: y = height/2 + size/2 − 1; x the
    // offset when scrolling, else centred by the cut width when centring, else 0.
    [[nodiscard]] static QPointF tekstinPaikka(double leveys, double korkeus, qint64 koko, qint64 mitattuLeveys, bool rullaus, bool keskitys, qint64 paikka);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_tekstifontti;
    qint64 m_tekstikoko = 0;
    QColor m_tekstinvari {Qt::black};
    QString m_tekstisisalto;
    qint64 tekstinpituus = 0;
    qint64 m_paikka = 0;
    bool m_rullauspaalla = false;
    QColor m_pohjavari {Qt::black};
    bool m_keskitetty = false;
};
