#pragma once

#include "canvases/luettavakangas.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

// A canvas that shows a text broken into lines at word boundaries to fit its width, honours the
// text's line breaks and can fit its own height to the number of lines. The planner shows its
// network-address line in one. The canvas paints itself; its host answers its opening and its
// context menu.
//
// Wrapping happens when the text is given (kankaanTeksti, lisaaTeksti), with the font, size and
// width of that moment, and repaints nothing: the host asks for a repaint. Inside the wrap every
// line feed of the text is the marker word "<\r>", which starts a new line wherever it stands
// as a word (also when typed into the text itself).
class tekstiCanvasLuokka
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit tekstiCanvasLuokka(QWidget *parent = nullptr);
    ~tekstiCanvasLuokka() override;

    // Read by its drawn lines as one text; with no alignment drawn, by nothing.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    // The line-break marker of the wrap.
    static constexpr QStringView rivinvaihtoMerkki = u"<\\r>";

    QString teksti; // the text given so far, line feeds made " <\r> "
    int tasaus = 0; // 0 left, 1 centred; any other value draws no line
    QColor tekstinVari {Qt::black};
    QString tekstinFontti; // empty: the application's font
    int tekstinKoko = 0; // pixels; below 1 stands for 13 (and becomes 13 at the next wrap)
    QStringList sanat; // the words, in order
    QStringList rivit; // the lines after wrapping
    QList<double> sanapituudet; // the drawn width of each word
    double sanavalinPituus = 0; // the drawn width of one space
    int riviValinLisa = 0; // extra space between lines: the line height is the size plus this
    int lisaKorkeus = 0; // added by saadaKoko

    // Sets the text (korvaa true) or appends to it, and wraps all words again.
    void kankaanTeksti(const QString &s, bool korvaa);
    // Appends the text: kankaanTeksti(s, false).
    void lisaaTeksti(const QString &s);
    [[nodiscard]] int rivienMaara() const;
    // Fits the height to the lines: lines × (size + riviValinLisa) + 3 + lisaKorkeus.
    void saadaKoko();

    // The host's context menu: the builder fills the menu and returns whether it is shown; the
    // action gets the chosen item. Unset: no menu.
    std::function<bool(QMenu &valikko, int x, int y)> ConstructContextualMenu;
    std::function<bool(QAction *valinta)> ContextualMenuAction;

Q_SIGNALS:
    // Once, when the canvas is first shown: the host sets its colour, size, spacing and alignment.
    void Open();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    [[nodiscard]] int koko() const;
    [[nodiscard]] QFont fontti() const;

    bool m_avattu = false;
};
