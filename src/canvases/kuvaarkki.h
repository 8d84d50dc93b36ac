#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

// The sheet of the picture month spread without its widget: one A4 landscape page of 840 × 586
// units (one unit is one point of the printed page), the back page left of x 420 and the front
// page right of it. It holds the placed pictures and the text boxes and the mouse rules that move,
// crop and drag them, so that the canvas only paints and forwards events, and tests read it.

// The handles of a crop frame in the order in which presses test them and drags apply them.
enum class Kahva { VasenYla, VasenAla, OikeaYla, OikeaAla, VasenKeski, YlaKeski, AlaKeski, OikeaKeski };
inline constexpr int kahvojenMaara = 8;

// One picture placed on the sheet. The corner and the crop frame are sheet units; the picture
// sizes are the picture's own pixels. A null picture stands for none.
struct KuvaVarastoLuokka {
    qint64 AloituskulmaKankaassaX = 0; // may be negative
    qint64 AloituskulmaKankaassaY = 0;
    qint64 AloituskulmaKuvassaX = 0; // the shown part always starts at the picture's pixel (0, 0)
    qint64 AloituskulmaKuvassaY = 0;
    double arsv = 0;
    qint64 AskeinenX = 0;
    qint64 AskeinenY = 0;
    qint64 HiiriPohjaanX = 0; // the press that started the latest move
    qint64 HiiriPohjaanY = 0;
    qint64 HiiriYlosX = 0; // the corner when the latest move ended: the base of the next move
    qint64 HiiriYlosY = 0;
    QImage KropattuKuva;
    qint64 Kuvankorkeus = 0; // of the imported picture
    qint64 Kuvanleveys = 0;
    bool NaytaKropattuKuva = false;
    double RajauksenVasenYlaKulmaX = 0;
    double RajauksenVasenYlaKulmaY = 0;
    double RajauksenOikeaAlaKulmaX = 0;
    double RajauksenOikeaAlaKulmaY = 0;
    bool RajausMenossa = false;
    double Skaalausmaara = 1.0; // sheet units per picture pixel, both axes
    QImage TuotuKuva;
    QString IDtunniste; // upper-case UUID; empty when none could be made
    std::array<bool, kahvojenMaara> siirtyy {}; // grabbed handles, by Kahva

    [[nodiscard]] bool &kahva(Kahva k)
    {
        return siirtyy[std::size_t(k)];
    }
    // The picture shown: the cropped one when it is shown, else the imported one.
    [[nodiscard]] const QImage &naytettava() const
    {
        return NaytaKropattuKuva ? KropattuKuva : TuotuKuva;
    }
    // The point of a handle on the crop frame.
    [[nodiscard]] QPointF kahvanPiste(Kahva k) const;
};

using Kuva = std::shared_ptr<KuvaVarastoLuokka>;

// The text of one text box. Without a font it is drawn in the default font.
struct TekstiVarastoLuokka {
    QString Teksti;
    std::optional<QFont> Fontti; // its pixel size is the size in points
    QColor Vari = Qt::black;
};

// What applying a crop gave: done, or refused with the message to show.
struct Rajaustulos {
    bool tehty = false;
    QString virheAvain; // catalog key of the refusal
    QStringList argumentit;
};

class QPainter;

class Kuvaarkki
{
public:
    static constexpr int leveys = 840;
    static constexpr int korkeus = 586;
    // Sheet x below which a picture or text box lies on the back page.
    static constexpr int vasenPuolisko = 420;

    // Placed pictures, the first drawn first; the selected picture (may be one removed since).
    QList<Kuva> KVJ;
    Kuva mDragging;
    qint64 mLastX = 0;
    qint64 mLastY = 0;
    bool bringToFrontOnClick = false;

    // Text boxes: a rectangle and a text at one index. The rectangle's size follows its text at
    // each paint.
    QList<QRect> Laatikot;
    QList<TekstiVarastoLuokka> Tekstilaatikot;
    int vedettava = -1; // index of the box being dragged, or -1
    QPoint MouseOffset {0, 0};
    QPoint MousePosition {-1, -1};
    bool TekstinMuokkausMenossa = false; // the mouse works on text boxes
    bool KuvaaEiVoiPoistaa = false; // the context menu offers nothing

    // Places an imported picture at (0, 0) on top, at the scale of the picture placed before it,
    // and selects it.
    Kuva lisaaKuva(const QImage &kuva, const QString &tunniste);
    // The topmost picture whose rectangle holds the point (left and top edges included).
    [[nodiscard]] Kuva PicHit(qint64 x, qint64 y) const;
    void BringToFront(const Kuva &kuva);
    // Removes the picture with the same non-empty identifier; true when one was removed.
    bool PoistaKuva(const Kuva &kuva);
    // Drops an earlier crop so that a new one starts from the imported picture.
    static void NollaaUudelleenKroppaustaVarten(KuvaVarastoLuokka &kuva);
    // Crop mode on: the frame covers the picture's part on the sheet. Off: no frame.
    static void aloitaRajaus(KuvaVarastoLuokka &kuva, int arkinLeveys, int arkinKorkeus);
    static void lopetaRajaus(KuvaVarastoLuokka &kuva);
    // Crops the selected picture to its frame, clipped to the imported picture.
    Rajaustulos KroppaaKuva();
    // Whether a box other than `indeksi` is being dragged (compared by place and size).
    [[nodiscard]] bool OnToinenDragging(int indeksi) const;
    // Whether anything lies on the back page, which then has no writing lines.
    [[nodiscard]] bool vasenSivuKaytossa() const;

    // The mouse: true when a press is taken, so that drags and the release follow.
    bool painallus(qint64 x, qint64 y);
    void veto(qint64 x, qint64 y);
    void vapautus(qint64 x, qint64 y);
    // A move with no button held; true when the sheet is to be repainted.
    bool liike(qint64 x, qint64 y);
    // A right-click: true when the menu offers removing the picture.
    bool kontekstivalikko(qint64 x, qint64 y);

    // A new text box at the sheet's corner.
    void lisaaLaatikko();
    // Removes box n when it exists; true when it did.
    bool poistaLaatikko(int n);
};

namespace kuvaarkki
{

// The scale read-out of a slider value: the scale and the printed resolution, "0.25 (288)".
[[nodiscard]] QString skaalausTeksti(int liukuri);
// A number as the read-outs write it: up to seven significant digits, no trailing zeros.
[[nodiscard]] QString luku(double arvo);

// The font a drawing starts with, which a first text box without a font of its own takes.
[[nodiscard]] QFont oletusfontti();
// The fonts the boxes are drawn in, index for index: a box without a font of its own keeps the
// one in effect, the font of the box before it, or the default for the first box.
[[nodiscard]] QList<QFont> laatikoidenFontit(const QList<TekstiVarastoLuokka> &laatikot);
// The size a box takes from its text in its font: the text's width, and its height wrapped at
// 420, each plus 20.
[[nodiscard]] QSize laatikonKoko(const QString &teksti, const QFont &fontti);

// Where the shown part of a placed picture comes from and goes to, its sheet units multiplied by sx
// and sy; none when nothing of it shows.
struct Piirtoalue {
    QRectF lahde; // picture pixels
    QRectF kohde;
};
[[nodiscard]] std::optional<Piirtoalue> piirtoalue(const KuvaVarastoLuokka &kuva, double sx, double sy);
// Draws the shown part of a placed picture, its sheet units multiplied by sx and sy. A cropped
// picture covers only its own size from the picture's corner.
void piirraKuva(QPainter &g, const KuvaVarastoLuokka &kuva, double sx, double sy);
// Draws a box's text in its font (laatikoidenFontit) unwrapped, its line breaks starting new
// lines, from 10 right of the box's left edge with the first baseline 3 plus the text size below
// its top, in sheet units times sx, sy.
void piirraTeksti(QPainter &g, const TekstiVarastoLuokka &teksti, const QFont &fontti, const QRect &laatikko, double sx, double sy);

// The text-box editors stand in rows of 51 above the sheet, which moves down with them. An editor
// is wide enough for its delete button, 37 wide at 401.
inline constexpr int editorinLeveys = 438;
inline constexpr int editorinKorkeus = 51;
[[nodiscard]] constexpr int uudenEditorinYla(int indeksi)
{
    return 48 + editorinKorkeus * indeksi;
}
[[nodiscard]] constexpr int editorinYlaPoiston(int indeksi)
{
    return 45 + editorinKorkeus * indeksi;
}
// The sheet's top and the window's height with this many editors shown.
[[nodiscard]] constexpr int kankaanYla(int editoreja)
{
    return 112 + editorinKorkeus * (editoreja > 0 ? editoreja - 1 : 0);
}
[[nodiscard]] constexpr int ikkunanKorkeus(int editoreja)
{
    return 712 + editorinKorkeus * (editoreja > 0 ? editoreja - 1 : 0);
}

} // namespace kuvaarkki
