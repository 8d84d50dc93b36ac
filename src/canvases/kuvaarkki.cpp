/*
 * Keeps the pictures and text boxes of a sheet, turns mouse events into selecting, moving and
 * cropping, and supplies the measuring and drawing routines for them. A press picks the target,
 * moves change it, and a release settles the position that the next drag starts from.
 * TekstinMuokkausMenossa sends press, move and release to the text boxes; otherwise they act on
 * mDragging, whose RajausMenossa decides between moving the picture and dragging a crop handle.
 * Cropping runs from aloitaRajaus through handle drags to KroppaaKuva, or ends without a result in
 * lopetaRajaus. The drawing functions only read this state and scale it by sx and sy.
 */
#include "kuvaarkki.h"

#include "platform/painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace
{

// A press or release grabs a handle less than this far from its point in x and in y.
constexpr double kahvanUlottuma = 8;

// A crop result of this many pixels or more across or down is not made.
constexpr double suurinRajaus = 32767;

// The order sets priority: both the hit test and the drag loop stop at the first match, so on a
// frame small enough for handles to overlap, a corner wins over an edge middle.
constexpr std::array<Kahva, kahvojenMaara> kahvat
    = {Kahva::VasenYla, Kahva::VasenAla, Kahva::OikeaYla, Kahva::OikeaAla, Kahva::VasenKeski, Kahva::YlaKeski, Kahva::AlaKeski, Kahva::OikeaKeski};

// The comparison is strict and made per axis, so the grab area is a square: a handle at x = 100
// answers to x from 93 to 107. The distance is in sheet units and doesn't depend on the picture's
// scale.
std::optional<Kahva> kahvaKohdassa(const KuvaVarastoLuokka &kuva, qint64 x, qint64 y)
{
    for (const Kahva k : kahvat) {
        const QPointF p = kuva.kahvanPiste(k);
        if (std::abs(double(x) - p.x()) < kahvanUlottuma && std::abs(double(y) - p.y()) < kahvanUlottuma) {
            return k;
        }
    }
    return std::nullopt;
}

// Moves the edges that a handle's drag sets to the point.
void siirraKahva(KuvaVarastoLuokka &kuva, Kahva k, qint64 x, qint64 y)
{
    // A corner handle sets two edges and a middle handle one, so each edge is listed with the
    // three handles that move it.
    const bool vasen = k == Kahva::VasenYla || k == Kahva::VasenAla || k == Kahva::VasenKeski;
    const bool oikea = k == Kahva::OikeaYla || k == Kahva::OikeaAla || k == Kahva::OikeaKeski;
    const bool yla = k == Kahva::VasenYla || k == Kahva::OikeaYla || k == Kahva::YlaKeski;
    const bool ala = k == Kahva::VasenAla || k == Kahva::OikeaAla || k == Kahva::AlaKeski;
    if (vasen) {
        kuva.RajauksenVasenYlaKulmaX = double(x);
    }
    if (oikea) {
        kuva.RajauksenOikeaAlaKulmaX = double(x);
    }
    if (yla) {
        kuva.RajauksenVasenYlaKulmaY = double(y);
    }
    if (ala) {
        kuva.RajauksenOikeaAlaKulmaY = double(y);
    }
}

// The corner is worked out from the resting corner and the press point, not from the previous
// move, so repeated calls for one drag don't add up. With HiiriYlosX 40 and a press at 100, a
// pointer at 130 gives 70. HiiriYlosX and HiiriYlosY must therefore stay unchanged until the
// release.
void siirraKulma(KuvaVarastoLuokka &kuva, qint64 x, qint64 y)
{
    kuva.AloituskulmaKankaassaX = kuva.HiiriYlosX + (x - kuva.HiiriPohjaanX);
    kuva.AloituskulmaKankaassaY = kuva.HiiriYlosY + (y - kuva.HiiriPohjaanY);
}

} // namespace

// Handle points are derived from the four frame edges on each call, so they follow any edge change
// by themselves. Middles lie halfway: edges at 100 and 300 put YlaKeski at x = 200.
QPointF KuvaVarastoLuokka::kahvanPiste(Kahva k) const
{
    const double l = RajauksenVasenYlaKulmaX;
    const double t = RajauksenVasenYlaKulmaY;
    const double r = RajauksenOikeaAlaKulmaX;
    const double b = RajauksenOikeaAlaKulmaY;
    switch (k) {
    case Kahva::VasenYla:
        return {l, t};
    case Kahva::VasenAla:
        return {l, b};
    case Kahva::OikeaYla:
        return {r, t};
    case Kahva::OikeaAla:
        return {r, b};
    case Kahva::VasenKeski:
        return {l, t + (b - t) / 2};
    case Kahva::YlaKeski:
        return {l + (r - l) / 2, t};
    case Kahva::AlaKeski:
        return {l + (r - l) / 2, b};
    case Kahva::OikeaKeski:
        return {r, t + (b - t) / 2};
    }
    return {};
}

// The new picture goes on top and becomes the selection, so a crop or removal that follows
// concerns it.
Kuva Kuvaarkki::lisaaKuva(const QImage &kuva, const QString &tunniste)
{
    auto uusi = std::make_shared<KuvaVarastoLuokka>();
    uusi->TuotuKuva = kuva;
    uusi->Kuvanleveys = kuva.width();
    uusi->Kuvankorkeus = kuva.height();
    uusi->IDtunniste = tunniste;
    // The scale is taken over from the topmost picture, which has to be read before the new one is
    // appended.
    if (!KVJ.isEmpty()) {
        uusi->Skaalausmaara = KVJ.last()->Skaalausmaara;
    }
    KVJ.append(uusi);
    mDragging = uusi;
    return uusi;
}

// Searches from the end of KVJ, where the topmost picture is. The size tested is that of the crop
// result if there is one, times the scale. Left and top edges count as inside, right and bottom
// ones do not: a picture 200 wide at x = 10 with scale 0.5 is hit from 10 to 109.
Kuva Kuvaarkki::PicHit(qint64 x, qint64 y) const
{
    for (auto it = KVJ.crbegin(); it != KVJ.crend(); ++it) {
        const KuvaVarastoLuokka &p = **it;
        const QImage &kuva = p.KropattuKuva.isNull() ? p.TuotuKuva : p.KropattuKuva;
        if (kuva.isNull()) {
            continue;
        }
        const double dx = double(x - p.AloituskulmaKankaassaX);
        const double dy = double(y - p.AloituskulmaKankaassaY);
        if (dx >= 0 && dx < p.Skaalausmaara * kuva.width() && dy >= 0 && dy < p.Skaalausmaara * kuva.height()) {
            return *it;
        }
    }
    return nullptr;
}

// The end of KVJ is the front. A null or unlisted picture changes nothing, which lets the mouse
// handlers pass mDragging without testing it. The argument must not refer to an element inside
// KVJ, because the entry is removed before the argument is appended.
void Kuvaarkki::BringToFront(const Kuva &kuva)
{
    for (qsizetype i = KVJ.size() - 1; i >= 0; --i) {
        if (KVJ.at(i) == kuva) {
            KVJ.removeAt(i);
            KVJ.append(kuva);
            return;
        }
    }
}

// Matches by IDtunniste instead of by pointer and removes one entry, the topmost if several share
// the identifier. A picture with an empty identifier is refused.
bool Kuvaarkki::PoistaKuva(const Kuva &kuva)
{
    if (!kuva || kuva->IDtunniste.isEmpty()) {
        return false;
    }
    for (qsizetype i = KVJ.size() - 1; i >= 0; --i) {
        if (KVJ.at(i)->IDtunniste == kuva->IDtunniste) {
            KVJ.removeAt(i);
            return true;
        }
    }
    return false;
}

// Returns the picture to its uncropped state where it now stands. The frame edges are left alone;
// aloitaRajaus sets them right after this call.
void Kuvaarkki::NollaaUudelleenKroppaustaVarten(KuvaVarastoLuokka &kuva)
{
    kuva.arsv = 0;
    kuva.AskeinenX = 0;
    kuva.AskeinenY = 0;
    kuva.HiiriPohjaanX = 0;
    kuva.HiiriPohjaanY = 0;
    // The next move starts where the picture stands.
    kuva.HiiriYlosX = kuva.AloituskulmaKankaassaX;
    kuva.HiiriYlosY = kuva.AloituskulmaKankaassaY;
    kuva.KropattuKuva = QImage();
    kuva.NaytaKropattuKuva = false;
    kuva.RajausMenossa = false;
}

// The starting frame is the picture's area on the sheet, cut at the sheet's edges so that the
// handles stay within reach. A picture 400 wide at x = −30 with scale 0.5 gets a frame from 0 to
// 170.
void Kuvaarkki::aloitaRajaus(KuvaVarastoLuokka &kuva, int arkinLeveys, int arkinKorkeus)
{
    if (kuva.NaytaKropattuKuva) {
        NollaaUudelleenKroppaustaVarten(kuva);
    }
    kuva.RajausMenossa = true;
    kuva.RajauksenVasenYlaKulmaX = kuva.AloituskulmaKankaassaX < 0 ? 0.0 : double(kuva.AloituskulmaKankaassaX);
    kuva.RajauksenVasenYlaKulmaY = kuva.AloituskulmaKankaassaY < 0 ? 0.0 : double(kuva.AloituskulmaKankaassaY);
    const double oikea = double(kuva.AloituskulmaKankaassaX) + kuva.Skaalausmaara * double(kuva.Kuvanleveys);
    const double ala = double(kuva.AloituskulmaKankaassaY) + kuva.Skaalausmaara * double(kuva.Kuvankorkeus);
    kuva.RajauksenOikeaAlaKulmaX = oikea > arkinLeveys ? double(arkinLeveys) : oikea;
    kuva.RajauksenOikeaAlaKulmaY = ala > arkinKorkeus ? double(arkinKorkeus) : ala;
}

void Kuvaarkki::lopetaRajaus(KuvaVarastoLuokka &kuva)
{
    kuva.RajausMenossa = false;
    kuva.RajauksenVasenYlaKulmaX = 0;
    kuva.RajauksenVasenYlaKulmaY = 0;
    kuva.RajauksenOikeaAlaKulmaX = 0;
    kuva.RajauksenOikeaAlaKulmaY = 0;
}

// Converts the frame from sheet units to pixels of the imported picture: with the corner at 100,
// scale 0.5 and a frame from 150 to 250, the crop starts at pixel 100 and is 200 wide. Every
// failing return comes before the first change to the picture, so the frame stays in place after a
// failure.
Rajaustulos Kuvaarkki::KroppaaKuva()
{
    // The scale test also guards the divisions below.
    if (!mDragging || mDragging->TuotuKuva.isNull() || mDragging->Skaalausmaara <= 0) {
        return {};
    }
    KuvaVarastoLuokka &m = *mDragging;
    const double s = m.Skaalausmaara;
    const double w = (m.RajauksenOikeaAlaKulmaX - m.RajauksenVasenYlaKulmaX) / s;
    const double h = (m.RajauksenOikeaAlaKulmaY - m.RajauksenVasenYlaKulmaY) / s;
    if (w >= suurinRajaus || h >= suurinRajaus) {
        return {false, QStringLiteral("SkaalausJaRajausKangas.kRajausLiianSuuri"), {kuvaarkki::luku(w), kuvaarkki::luku(h)}};
    }
    const double sx = (m.RajauksenVasenYlaKulmaX - double(m.AloituskulmaKankaassaX)) / s;
    const double sy = (m.RajauksenVasenYlaKulmaY - double(m.AloituskulmaKankaassaY)) / s;
    // Only the part of the frame that lies on the imported picture is taken.
    const QRectF alue = QRectF(sx, sy, w, h).intersected(QRectF(0, 0, m.TuotuKuva.width(), m.TuotuKuva.height()));
    // Fractions are cut off, so an overlap narrower or lower than one whole pixel is reported as
    // lying outside the picture.
    const int lev = int(alue.width());
    const int kork = int(alue.height());
    if (lev <= 0 || kork <= 0) {
        return {false, QStringLiteral("SkaalausJaRajausKangas.kRajausEiOsuKuvaan"), {}};
    }
    const QRect lahde(int(alue.left()), int(alue.top()), lev, kork);
    // The cut is made from TuotuKuva, which stays untouched, so a new crop can start from the
    // whole picture again.
    m.KropattuKuva = m.TuotuKuva.copy(lahde).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m.RajausMenossa = false;
    m.RajauksenVasenYlaKulmaX = 0;
    m.RajauksenVasenYlaKulmaY = 0;
    m.RajauksenOikeaAlaKulmaX = 0;
    m.RajauksenOikeaAlaKulmaY = 0;
    m.NaytaKropattuKuva = true;
    // A corner left of or above the sheet is brought to its edge so the smaller result is not left
    // outside. The resting position has to change with it, or the next drag would start from the
    // old negative corner.
    if (m.AloituskulmaKankaassaX < 0) {
        m.AloituskulmaKankaassaX = 0;
        m.HiiriYlosX = 0;
    }
    if (m.AloituskulmaKankaassaY < 0) {
        m.AloituskulmaKankaassaY = 0;
        m.HiiriYlosY = 0;
    }
    return {true, {}, {}};
}

// Boxes are compared by position and size, not by index. An invalid vedettava means no drag is
// under way and gives false.
bool Kuvaarkki::OnToinenDragging(int indeksi) const
{
    if (vedettava < 0 || vedettava >= Laatikot.size()) {
        return false;
    }
    const QRect &vedetty = Laatikot.at(vedettava);
    for (int i = 0; i < Laatikot.size(); ++i) {
        if (i != indeksi && Laatikot.at(i) == vedetty) {
            return true;
        }
    }
    return false;
}

// Only the left edge or corner counts: an item that starts left of vasenPuolisko is enough,
// however far it extends to the right.
bool Kuvaarkki::vasenSivuKaytossa() const
{
    const bool kuvia = std::any_of(KVJ.cbegin(), KVJ.cend(), [](const Kuva &k) {
        return k->AloituskulmaKankaassaX < vasenPuolisko;
    });
    const bool laatikoita = std::any_of(Laatikot.cbegin(), Laatikot.cend(), [](const QRect &r) {
        return r.left() < vasenPuolisko;
    });
    return kuvia || laatikoita;
}

// Returns whether the press was used. In text mode that is always so, even beside the boxes; in
// picture mode only when a picture was hit.
bool Kuvaarkki::painallus(qint64 x, qint64 y)
{
    if (TekstinMuokkausMenossa) {
        MousePosition = QPoint(int(x), int(y));
        bool osui = false;
        for (int i = 0; i < Laatikot.size(); ++i) {
            const QRect &r = Laatikot.at(i);
            // Edges included; of overlapping boxes the last one wins.
            if (r.left() <= x && x <= r.left() + r.width() && r.top() <= y && y <= r.top() + r.height()) {
                // The offset runs from the pointer to the box's corner, so the box keeps its place
                // under the pointer. A box at 50 pressed at 60 stores −10, and a move to 200 puts
                // it at 190.
                MouseOffset = QPoint(int(r.left() - x), int(r.top() - y));
                vedettava = i;
                osui = true;
            }
        }
        if (!Laatikot.isEmpty() && !osui) {
            MouseOffset = QPoint(0, 0);
            vedettava = -1;
        }
        return true;
    }
    // A press on empty sheet gives null here and so clears the selection.
    mDragging = PicHit(x, y);
    mLastX = x;
    mLastY = y;
    if (bringToFrontOnClick) {
        BringToFront(mDragging);
    }
    if (!mDragging) {
        return false;
    }
    // During cropping a press only marks a handle. The move anchors below are skipped, so the
    // picture stays still under its frame.
    if (mDragging->RajausMenossa) {
        if (const auto k = kahvaKohdassa(*mDragging, x, y)) {
            mDragging->kahva(*k) = true;
        }
        return true;
    }
    mDragging->HiiriPohjaanX = x;
    mDragging->HiiriPohjaanY = y;
    return true;
}

void Kuvaarkki::veto(qint64 x, qint64 y)
{
    if (TekstinMuokkausMenossa) {
        MousePosition = QPoint(int(x), int(y));
        if (vedettava >= 0 && vedettava < Laatikot.size()) {
            Laatikot[vedettava].moveTo(int(x) + MouseOffset.x(), int(y) + MouseOffset.y());
        }
        return;
    }
    // Repeated events at the same point are dropped, as is any drag without a selected picture.
    if ((x == mLastX && y == mLastY) || !mDragging) {
        return;
    }
    KuvaVarastoLuokka &p = *mDragging;
    if (!p.RajausMenossa) {
        siirraKulma(p, x, y);
        mLastX = x;
        mLastY = y;
        return;
    }
    // Only the first marked handle follows the pointer, even if more than one is marked.
    for (const Kahva k : kahvat) {
        if (p.kahva(k)) {
            siirraKahva(p, k, x, y);
            break;
        }
    }
    // An edge dragged past its opposite trades places with it: a left edge taken to 300 over a
    // right edge at 250 leaves a frame from 250 to 300.
    if (p.RajauksenOikeaAlaKulmaX < p.RajauksenVasenYlaKulmaX) {
        std::swap(p.RajauksenOikeaAlaKulmaX, p.RajauksenVasenYlaKulmaX);
    }
    if (p.RajauksenOikeaAlaKulmaY < p.RajauksenVasenYlaKulmaY) {
        std::swap(p.RajauksenOikeaAlaKulmaY, p.RajauksenVasenYlaKulmaY);
    }
}

void Kuvaarkki::vapautus(qint64 x, qint64 y)
{
    if (TekstinMuokkausMenossa) {
        MousePosition = QPoint(int(x), int(y));
        vedettava = -1;
        return;
    }
    if (!mDragging) {
        return;
    }
    KuvaVarastoLuokka &p = *mDragging;
    if (!p.RajausMenossa) {
        siirraKulma(p, x, y);
        // The corner reached becomes the resting position, which siirraKulma adds the next drag's
        // distance to.
        p.HiiriYlosX = p.AloituskulmaKankaassaX;
        p.HiiriYlosY = p.AloituskulmaKankaassaY;
        return;
    }
    if (const auto k = kahvaKohdassa(p, x, y)) {
        p.kahva(*k) = false;
        siirraKahva(p, *k, x, y);
    }
}

// Only text mode follows the pointer here, and the result tells whether MousePosition was updated.
bool Kuvaarkki::liike(qint64 x, qint64 y)
{
    if (!TekstinMuokkausMenossa) {
        return false;
    }
    MousePosition = QPoint(int(x), int(y));
    return true;
}

bool Kuvaarkki::kontekstivalikko(qint64 x, qint64 y)
{
    // The test uses the selection made before this click.
    if (!mDragging || KuvaaEiVoiPoistaa) {
        return false;
    }
    // The click then moves the selection to the picture under it, or to none.
    mDragging = PicHit(x, y);
    mLastX = x;
    mLastY = y;
    if (bringToFrontOnClick) {
        BringToFront(mDragging);
    }
    return true;
}

// Laatikot and Tekstilaatikot are parallel lists: the same index means the same box, so both must
// grow and shrink together.
void Kuvaarkki::lisaaLaatikko()
{
    Laatikot.append(QRect(0, 0, 100, 75));
    Tekstilaatikot.append(TekstiVarastoLuokka {});
}

bool Kuvaarkki::poistaLaatikko(int n)
{
    if (n < 0 || n >= Laatikot.size() || n >= Tekstilaatikot.size()) {
        return false;
    }
    Laatikot.removeAt(n);
    Tekstilaatikot.removeAt(n);
    // Indexes after the removed box drop by one, so the dragged index follows its box: with box 3
    // dragged, removing box 1 makes it 2. Removing the dragged box itself ends the drag.
    if (vedettava == n) {
        vedettava = -1;
    } else if (vedettava > n) {
        --vedettava;
    }
    return true;
}

namespace kuvaarkki
{

QFont oletusfontti()
{
    return platform::painting::pixelFont(QString(), 12);
}

// A box without a font of its own uses that of the nearest earlier box that has one, or the
// default before any. Fonts none, A, none give default, A, A, so the order of the boxes matters.
QList<QFont> laatikoidenFontit(const QList<TekstiVarastoLuokka> &laatikot)
{
    QList<QFont> fontit;
    fontit.reserve(laatikot.size());
    QFont voimassa = oletusfontti();
    for (const TekstiVarastoLuokka &laatikko : laatikot) {
        if (laatikko.Fontti) {
            voimassa = *laatikko.Fontti;
        }
        fontit.append(voimassa);
    }
    return fontit;
}

namespace
{
// QFont gives a pixel size of −1 when its size was set in points; 12 is used then. The result is
// kept at 1 or more because Qt doesn't accept a pixel size of zero.
QFont skaalattu(QFont fontti, double skaala)
{
    const int koko = fontti.pixelSize() > 0 ? fontti.pixelSize() : 12;
    fontti.setPixelSize(qMax(1, qRound(koko * skaala)));
    return fontti;
}
} // namespace

// The width is that of the text broken only at its own newlines, while the height is measured with
// words wrapped at 420. Each gets 20 added, and fractions are cut off.
QSize laatikonKoko(const QString &teksti, const QFont &fontti)
{
    const QFontMetricsF mitat(skaalattu(fontti, 1));
    const double w = mitat.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, teksti).width();
    const double h = mitat.boundingRect(QRectF(0, 0, 420, 1e6), Qt::TextWordWrap, teksti).height();
    return {int(20 + w), int(20 + h)};
}

// Finds which part of the shown image is drawn and where it lands. The wanted area is cut to the
// image, and the target moves by the part cut off: with an area starting at −10, scale 0.5, sheet
// corner 100 and sx 2, the target starts at (100 + 5) × 2 = 210. Nothing to draw gives nullopt.
std::optional<Piirtoalue> piirtoalue(const KuvaVarastoLuokka &kuva, double sx, double sy)
{
    const QImage &nakyva = kuva.naytettava();
    if (nakyva.isNull()) {
        return std::nullopt;
    }
    const QRectF alue(double(kuva.AloituskulmaKuvassaX), double(kuva.AloituskulmaKuvassaY), double(kuva.Kuvanleveys), double(kuva.Kuvankorkeus));
    const QRectF lahde = alue.intersected(QRectF(0, 0, nakyva.width(), nakyva.height()));
    if (lahde.isEmpty()) {
        return std::nullopt;
    }
    const double s = kuva.Skaalausmaara;
    const QRectF kohde((double(kuva.AloituskulmaKankaassaX) + (lahde.left() - alue.left()) * s) * sx,
        (double(kuva.AloituskulmaKankaassaY) + (lahde.top() - alue.top()) * s) * sy,
        lahde.width() * s * sx,
        lahde.height() * s * sy);
    return Piirtoalue {lahde, kohde};
}

void piirraKuva(QPainter &g, const KuvaVarastoLuokka &kuva, double sx, double sy)
{
    if (const auto alue = piirtoalue(kuva, sx, sy)) {
        g.drawImage(alue->kohde, kuva.naytettava(), alue->lahde);
    }
}

// Lines break only at newlines here; the box's width doesn't wrap them. The font is scaled by sy,
// so text height follows the vertical scale.
void piirraTeksti(QPainter &g, const TekstiVarastoLuokka &teksti, const QFont &laatikonFontti, const QRect &laatikko, double sx, double sy)
{
    const QFont fontti = skaalattu(laatikonFontti, sy);
    g.setFont(fontti);
    g.setPen(teksti.Vari);
    const QFontMetricsF mitat(fontti);
    const double x = (laatikko.left() + 10) * sx;
    // The first baseline lies one font size below the inset top: with top 20, sy 2 and a 12 pixel
    // font, (20 + 3) × 2 + 24 = 70.
    double perusviiva = (laatikko.top() + 3) * sy + fontti.pixelSize();
    const QStringList rivit = teksti.Teksti.split(u'\n');
    for (const QString &rivi : rivit) {
        platform::painting::drawText(g, rivi, x, perusviiva);
        perusviiva += mitat.lineSpacing();
    }
}

// Seven significant digits without trailing zeros; larger values turn to exponent form, as
// 12345678 to 1.234568e+07.
QString luku(double arvo)
{
    return QString::number(arvo, 'g', 7);
}

// The scale is a thousandth of the argument, and 72 divided by it follows in brackets: 500 gives
// "0.5 (144)".
QString skaalausTeksti(int liukuri)
{
    const double skaala = liukuri / 1000.0;
    return luku(skaala) + QStringLiteral(" (") + luku(72.0 / skaala) + QStringLiteral(")");
}

} // namespace kuvaarkki
