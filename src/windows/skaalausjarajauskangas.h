#pragma once

#include "canvases/kuvaarkki.h"
#include "canvases/luettavakangas.h"
#include "printing/kuukausiaukeama.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

class App;
class QPrinter;

namespace platform
{
class Date;
}

// The sheet of the picture month spread designer: takes dropped pictures and PDF documents,
// paints the placed pictures, the crop frame of a picture being cropped, the text boxes and the
// back page's writing lines, lets the mouse move pictures, crop handles and text boxes, and prints
// the spread. The model is a Kuvaarkki that the window and tests reach through arkki().
class SkaalausJaRajausKangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit SkaalausJaRajausKangas(App &app, QWidget *parent = nullptr);
    ~SkaalausJaRajausKangas() override;

    [[nodiscard]] Kuvaarkki &arkki()
    {
        return m_arkki;
    }

    // Imports a picture file, or page 1 of a PDF document, on top of the sheet and selects it;
    // tells the user when nothing could be read. True when a picture was placed.
    bool AvaaKuva(const QString &polku);
    // Applies the selected picture's crop frame; tells the user when the frame is refused.
    void KroppaaKuva();
    // The chosen context-menu item: removes the selected picture when it is "Poista kuva".
    void kontekstivalinta(const QString &teksti);

    // The month of the print and its day texts.
    void PaivitaPaivays(const platform::Date &paiva);
    void PaivitaPaivays(const QString &paivays);
    [[nodiscard]] const kuukausiaukeama::Kuukausitiedot &kuukausi() const
    {
        return m_kuukausi;
    }
    // The page setup and print dialogs, then the spread of the date's month.
    void Sivuasetukset(const platform::Date &paiva);
    // Prints the two pages on a printer that is ready to print.
    void TulostaKuva(QPrinter &tulostin);
    // Named by its two pages; read page by page, back page first: each picture by its size on the
    // sheet and each text box by its text.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    // Printer units per point of the last print.
    double xScaleFactor = 1;
    double yScaleFactor = 1;

Q_SIGNALS:
    // After the sheet is painted, for what its window draws over it.
    void piirretty(QPainter &g);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void piirraKuvat(QPainter &g);
    void piirraRajaus(QPainter &g, const KuvaVarastoLuokka &kuva);
    void piirraLaatikot(QPainter &g);
    // The picture scaled to its size on screen, kept while its picture and size stay.
    const QPixmap &skaalattu(const QImage &kuva, const QSize &koko);

    App &m_app;
    Kuvaarkki m_arkki;
    kuukausiaukeama::Kuukausitiedot m_kuukausi;
    bool m_painallusOtettu = false;
    struct Skaalattu {
        QSize koko;
        QPixmap pixmap;
    };
    QHash<qint64, Skaalattu> m_skaalatut;
};
