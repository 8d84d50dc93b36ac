/*
 * Records a canvas's drawing calls as a list of steps and decides from them whether an existing
 * picture can be placed or the steps must be replayed. A paint first derives a key from the
 * painter, then runs the canvas's callback on a recorder, and compares key and steps with this
 * object's last paint and after that with a store shared by all objects. Only when both fail are
 * the steps replayed, into a new picture or onto the device. The state left by one paint steers
 * the next, so m_tila, m_avain, m_askeleet and m_kuva must change together.
 */
#include "pidettykuva.h"

#include "canvases/piirtoalusta.h"
#include "platform/painting.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintEngine>
#include <QPixmap>
#include <QRegion>

#include <optional>

namespace
{

// Kept as a plain int in Askel::laji. A new kind needs both an override in Tallentaja and a case
// in toista, which must agree on the order of the numbers in luvut.
enum Laji {
    Suorakulmio,
    Tyhjennys,
    PyoreaTaytto,
    PyoreaReuna,
    Monikulmio,
    Kuva,
    Soikio,
    SoikionReuna,
    KaannettyKuva,
    Viiva,
    Teksti,
    TiivisTeksti,
    Kuu,
};

// Writes the steps down instead of drawing them.
class Tallentaja : public Piirtoalusta
{
public:
    using Piirtoalusta::Piirtoalusta;
    // In the order of the calls, which is also the order of painting: later steps cover earlier
    // ones.
    std::vector<PidettyKuva::Askel> askeleet;

    // The setters and font() are the base's own and work as usual while recording; the overrides
    // replace just the drawing calls.
    void fillRect(double x, double y, double leveys, double korkeus) override
    {
        lisaa(Suorakulmio, {x, y, leveys, korkeus});
    }
    void clearRect(double x, double y, double leveys, double korkeus) override
    {
        lisaa(Tyhjennys, {x, y, leveys, korkeus});
    }
    void fillRoundRect(double x, double y, double leveys, double korkeus, double kulmanLeveys, double kulmanKorkeus) override
    {
        lisaa(PyoreaTaytto, {x, y, leveys, korkeus, kulmanLeveys, kulmanKorkeus});
    }
    void drawRoundRect(double x, double y, double leveys, double korkeus, double kulmanLeveys, double kulmanKorkeus) override
    {
        lisaa(PyoreaReuna, {x, y, leveys, korkeus, kulmanLeveys, kulmanKorkeus});
    }
    void fillPolygon(const QPolygonF &monikulmio) override
    {
        lisaa(Monikulmio, {}).monikulmio = monikulmio;
    }
    void drawPicture(const QImage &kuva, double x, double y, double leveys, double korkeus) override
    {
        // The copy shares its pixels with the caller's image and has the same cacheKey, by which
        // steps are compared. An image altered later gets a new key, and its step then counts as
        // different.
        lisaa(Kuva, {x, y, leveys, korkeus}).kuva = kuva;
    }
    void fillOval(double x, double y, double leveys, double korkeus) override
    {
        lisaa(Soikio, {x, y, leveys, korkeus});
    }
    void drawOval(double x, double y, double leveys, double korkeus) override
    {
        lisaa(SoikionReuna, {x, y, leveys, korkeus});
    }
    void drawRotatedPicture(const QImage &kuva, double x, double y, double mittakaava, double kulma) override
    {
        lisaa(KaannettyKuva, {x, y, mittakaava, kulma}).kuva = kuva;
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        lisaa(Viiva, {x1, y1, x2, y2});
    }
    void drawString(const QString &teksti, double x, double y) override
    {
        PidettyKuva::Askel &a = lisaa(Teksti, {x, y});
        a.teksti = teksti;
        // toista does not use this font but builds it again from name, size and style. It is kept
        // for the comparison: if the same name comes to give another font, the steps are no longer
        // equal.
        a.kirjasin = font();
    }
    void drawCondensedString(const QString &teksti, double x, double y, double leveys) override
    {
        PidettyKuva::Askel &a = lisaa(TiivisTeksti, {x, y, leveys});
        a.teksti = teksti;
        a.kirjasin = font();
    }
    void drawMoonPhase(int vaihe, double x, double y) override
    {
        lisaa(Kuu, {x, y, double(vaihe)});
    }

private:
    // Copies the whole drawing state into the step, so setter calls need no steps of their own,
    // and numbers not given are 0. The returned reference holds only until the next call, since
    // the list may move its steps when it grows.
    PidettyKuva::Askel &lisaa(int laji, std::array<double, 6> luvut)
    {
        PidettyKuva::Askel a;
        a.laji = laji;
        a.vari = vari().rgba();
        a.fontti = fontti();
        a.koko = koko();
        a.lihavoitu = lihavoitu();
        a.kursiivi = kursiivi();
        a.kynanKoko = kynanKoko();
        a.luvut = luvut;
        return askeleet.emplace_back(std::move(a));
    }
};

// Draws the steps as the canvas would have drawn them.
void toista(Piirtoalusta &g, const std::vector<PidettyKuva::Askel> &askeleet)
{
    for (const PidettyKuva::Askel &a : askeleet) {
        // fromRgba keeps the alpha, which the QColor constructor taking a QRgb would drop.
        g.asetaVari(QColor::fromRgba(a.vari));
        g.asetaFontti(a.fontti);
        g.asetaKoko(a.koko);
        g.asetaLihavoitu(a.lihavoitu);
        g.asetaKursiivi(a.kursiivi);
        g.asetaKynanKoko(a.kynanKoko);
        const auto &l = a.luvut;
        switch (a.laji) {
        case Suorakulmio:
            g.fillRect(l[0], l[1], l[2], l[3]);
            break;
        case Tyhjennys:
            g.clearRect(l[0], l[1], l[2], l[3]);
            break;
        case PyoreaTaytto:
            g.fillRoundRect(l[0], l[1], l[2], l[3], l[4], l[5]);
            break;
        case PyoreaReuna:
            g.drawRoundRect(l[0], l[1], l[2], l[3], l[4], l[5]);
            break;
        case Monikulmio:
            g.fillPolygon(a.monikulmio);
            break;
        case Kuva:
            g.drawPicture(a.kuva, l[0], l[1], l[2], l[3]);
            break;
        case Soikio:
            g.fillOval(l[0], l[1], l[2], l[3]);
            break;
        case SoikionReuna:
            g.drawOval(l[0], l[1], l[2], l[3]);
            break;
        case KaannettyKuva:
            g.drawRotatedPicture(a.kuva, l[0], l[1], l[2], l[3]);
            break;
        case Viiva:
            g.drawLine(l[0], l[1], l[2], l[3]);
            break;
        case Teksti:
            g.drawString(a.teksti, l[0], l[1]);
            break;
        case TiivisTeksti:
            g.drawCondensedString(a.teksti, l[0], l[1], l[2]);
            break;
        case Kuu:
            g.drawMoonPhase(int(l[2]), l[0], l[1]);
            break;
        default:
            break;
        }
    }
}

// Whether the steps start by covering the part with opaque fills of whole pixels and erase
// nothing: then nothing under the canvas shows, and the steps give the same pixels on any
// picture of the device's kind.
bool peittaa(const std::vector<PidettyKuva::Askel> &askeleet, const QRect &osa)
{
    QRegion peitetty;
    for (const PidettyKuva::Askel &a : askeleet) {
        const auto &l = a.luvut;
        const QRectF alue(l[0], l[1], l[2], l[3]);
        // Only the unbroken run of opaque fills at the start counts, as anything drawn before the
        // part is covered could blend with what lies beneath. A height of 29.5 fails too: toRect
        // rounds it to whole pixels, and the two rectangles differ.
        if (a.laji != Suorakulmio || qAlpha(a.vari) != 255 || alue.toRect() != alue) {
            break;
        }
        peitetty += alue.toRect();
    }
    // What the fills leave of the part must be nothing; fills reaching outside it do no harm.
    if (!(QRegion(osa) - peitetty).isEmpty()) {
        return false;
    }
    // Looks at all the steps, not just the first ones: a later clearRect makes an image
    // transparent but paints the background on other devices, so the result would depend on the
    // device.
    return std::ranges::none_of(askeleet, [](const PidettyKuva::Askel &a) {
        return a.laji == Tyhjennys;
    });
}

// The pixel format the painter draws into: a raster picture's own, or none.
std::optional<QImage::Format> kohteenMuoto(const QPainter &painter)
{
    const QPaintEngine *moottori = painter.paintEngine();
    if (!moottori || moottori->type() != QPaintEngine::Raster || !moottori->paintDevice()) {
        return std::nullopt;
    }
    QPaintDevice *laite = moottori->paintDevice();
    if (laite->devType() == QInternal::Image) {
        return static_cast<const QImage *>(laite)->format();
    }
    if (laite->devType() == QInternal::Pixmap) {
        // A pixmap does not tell its format, so one with alpha is taken as premultiplied ARGB and
        // the opaque format is read once from a pixmap of one pixel.
        if (static_cast<const QPixmap *>(laite)->hasAlphaChannel()) {
            return QImage::Format_ARGB32_Premultiplied;
        }
        // The format of the desktop's opaque pixmaps.
        static const QImage::Format opaakki = QPixmap(1, 1).toImage().format();
        return opaakki;
    }
    return std::nullopt;
}

// A digest of the steps, by which a kept picture of the same steps is found.
std::size_t tiivisteAskelista(const std::vector<PidettyKuva::Askel> &askeleet)
{
    std::size_t h = qHash(askeleet.size());
    for (const PidettyKuva::Askel &a : askeleet) {
        // Of a polygon only the number of points goes in, and kirjasin not at all, so equal
        // digests do not prove equal steps; Varasto::hae compares the steps as well. Whatever is
        // hashed here must also be compared in Askel's operator==, or equal steps could miss their
        // picture.
        h = qHashMulti(h, a.laji, a.vari, a.teksti, a.fontti, a.koko, a.kynanKoko, a.lihavoitu, a.kursiivi, a.kuva.cacheKey(), a.monikulmio.size());
        for (const double luku : a.luvut) {
            h = qHash(luku, h);
        }
    }
    return h;
}

} // namespace

// The pictures made last, the one used last first, within a count and a number of pixels: a few
// weeks of a week window's columns and day headers.
struct PidettyKuva::Varasto {
    struct Kuva {
        Avain avain;
        std::size_t tiiviste = 0;
        std::vector<Askel> askeleet;
        QImage kuva;
    };
    std::vector<Kuva> kuvat;
    // The sum of width times height over kuvat; it must change with every insertion and removal.
    qint64 pikseleita = 0;
    static constexpr std::size_t enintaanKuvia = 400;
    // 4,194,304 pixels, some 16 MB at four bytes each. Columns of 150 by 1000 pixels reach this
    // bound long before the count: 27 of them fit.
    static constexpr qint64 enintaanPikseleita = 4 * 1024 * 1024;

    const Kuva *hae(const Avain &avain, std::size_t tiiviste, const std::vector<Askel> &askeleet)
    {
        const auto loydetty = std::ranges::find_if(kuvat, [&](const Kuva &k) {
            // The digest is compared first because it is cheap and spares the long comparison of
            // the steps for pictures that differ.
            return k.tiiviste == tiiviste && k.avain == avain && k.askeleet == askeleet;
        });
        if (loydetty == kuvat.end()) {
            return nullptr;
        }
        // Moves the hit to the front and keeps the order of the rest: a hit on C turns A, B, C, D
        // into C, A, B, D. The pointer returned holds until the store next changes.
        std::rotate(kuvat.begin(), loydetty, loydetty + 1);
        return &kuvat.front();
    }
    void lisaa(const Avain &avain, std::size_t tiiviste, const std::vector<Askel> &askeleet, const QImage &kuva)
    {
        const qint64 koko = qint64(kuva.width()) * kuva.height();
        // Without this a picture too large for the store would first push out all the others. The
        // canvas that made it still keeps its own.
        if (koko > enintaanPikseleita) {
            return;
        }
        while (!kuvat.empty() && (kuvat.size() >= enintaanKuvia || pikseleita + koko > enintaanPikseleita)) {
            pikseleita -= qint64(kuvat.back().kuva.width()) * kuvat.back().kuva.height();
            kuvat.pop_back();
        }
        kuvat.insert(kuvat.begin(), {avain, tiiviste, askeleet, kuva});
        pikseleita += koko;
    }
};

PidettyKuva::Varasto &PidettyKuva::varasto()
{
    // Never destroyed: the fonts of its steps outlive no application.
    static auto *const varasto = new Varasto;
    return *varasto;
}

bool PidettyKuva::Askel::operator==(const Askel &t) const
{
    // Images are compared by identity, not by pixels: two loaded separately from the same source
    // count as different, which costs a redraw but never places a wrong picture.
    return laji == t.laji && vari == t.vari && luvut == t.luvut && fontti == t.fontti && koko == t.koko && lihavoitu == t.lihavoitu && kursiivi == t.kursiivi
        && kynanKoko == t.kynanKoko && teksti == t.teksti && kirjasin == t.kirjasin && monikulmio == t.monikulmio && kuva.cacheKey() == t.kuva.cacheKey();
}

PidettyKuva::PidettyKuva() = default;

PidettyKuva::~PidettyKuva() = default;

std::optional<PidettyKuva::Avain> PidettyKuva::avainPiirrolle(const QPainter &painter, QSize koko, const QRect &alue)
{
    const std::optional<QImage::Format> muoto = kohteenMuoto(painter);
    const QPaintDevice *laite = painter.device();
    const QRect kangas(QPoint(0, 0), koko);
    // A null part means the whole canvas, and a part reaching outside is cut: on a canvas of 200
    // by 1000, a part 300 high from 900 down becomes 100 high.
    const QRect osa = alue.isNull() ? kangas : alue & kangas;
    if (!muoto || !laite || laite->devicePixelRatio() != 1 || !platform::painting::copiesWholePixels(painter) || osa.isEmpty()) {
        return std::nullopt;
    }
    // Holds what changes the pixels although the steps are equal. fontChanges is among them so
    // that pictures made with an earlier set of fonts no longer match.
    return Avain {koko,
        osa,
        int(*muoto),
        laite->logicalDpiX(),
        laite->logicalDpiY(),
        platform::painting::fontChanges(),
        int(painter.renderHints()),
        int(painter.layoutDirection())};
}

bool PidettyKuva::maalaaEdellinen(QPainter &painter, QSize koko, const QRect &alue)
{
    m_pidetty = false;
    // In the other states m_kuva may be empty or show older steps, while m_avain already belongs
    // to the last paint; the key alone would not tell.
    if (m_tila != Tila::Tehty && m_tila != Tila::Kaytetty) {
        return false;
    }
    const std::optional<Avain> avain = avainPiirrolle(painter, koko, alue);
    if (!avain || *avain != m_avain) {
        return false;
    }
    painter.drawImage(avain->osa.topLeft(), m_kuva);
    m_tila = Tila::Kaytetty;
    m_pidetty = true;
    return true;
}

void PidettyKuva::maalaa(QPainter &painter, QSize koko, const std::function<void(Piirtoalusta &)> &piirra, const QRect &alue)
{
    m_pidetty = false;
    // Taken before the recorder is built, because a Piirtoalusta turns on text smoothing on the
    // painter. A key taken later could hold a hint that maalaaEdellinen, which builds no canvas,
    // does not see.
    const std::optional<Avain> avain = avainPiirrolle(painter, koko, alue);
    if (!avain) {
        // Forgets the last paint, so the next one that can keep a picture starts from Ei and may
        // make one at once.
        m_askeleet.clear();
        m_kuva = QImage();
        m_tila = Tila::Ei;
        Piirtoalusta g(painter);
        piirra(g);
        return;
    }
    const QRect osa = avain->osa;
    const QImage::Format muoto = QImage::Format(avain->muoto);
    const QPaintDevice *laite = painter.device();
    Tallentaja tallentaja(painter);
    tallentaja.askeleet.reserve(m_askeleet.size());
    piirra(tallentaja);
    const bool samat = *avain == m_avain && tallentaja.askeleet == m_askeleet;
    if (samat && (m_tila == Tila::Tehty || m_tila == Tila::Kaytetty)) {
        painter.drawImage(osa.topLeft(), m_kuva);
        m_tila = Tila::Kaytetty;
        m_pidetty = true;
        return;
    }
    if (!samat) {
        // The recorder's list is empty from here on; the code below reads m_askeleet. With equal
        // steps the old digest still holds.
        m_askeleet = std::move(tallentaja.askeleet);
        m_tiiviste = tiivisteAskelista(m_askeleet);
    }
    // The same steps drawn before, by this canvas or another: their picture as it was made.
    if (const Varasto::Kuva *aiempi = varasto().hae(*avain, m_tiiviste, m_askeleet)) {
        m_avain = *avain;
        m_kuva = aiempi->kuva;
        painter.drawImage(osa.topLeft(), m_kuva);
        m_tila = Tila::Kaytetty;
        m_pidetty = true;
        return;
    }
    // A canvas whose last picture was never placed again draws differently at every paint (a day
    // column as the weeks step): it draws straight onto the device until it draws the same again.
    const bool tehdaan = samat || m_tila == Tila::Ei || m_tila == Tila::Kaytetty;
    // Steps A, B, C, C, C on an unchanged key, none in the store: A makes a picture (Tehty), B and
    // the first C go straight to the device (Suora), the second C makes a picture and the third
    // places it (Kaytetty).
    m_avain = *avain;
    if (!tehdaan || !peittaa(m_askeleet, osa)) {
        m_tila = Tila::Suora;
        Piirtoalusta g(painter);
        toista(g, m_askeleet);
        return;
    }
    // The last picture's memory is drawn over whole, unless another canvas may still place it.
    if (m_kuva.size() != osa.size() || m_kuva.format() != muoto || !m_kuva.isDetached()) {
        // The new pixels are uninitialised, which is allowed only because peittaa has shown that
        // the steps fill the whole part.
        m_kuva = QImage(osa.size(), muoto);
    }
    // Dots per metre from dots per inch: 96 / 0.0254 rounds to 3780, which reads back as 96, so
    // text measured by the resolution comes out as on the device.
    m_kuva.setDotsPerMeterX(qRound(laite->logicalDpiX() / 0.0254));
    m_kuva.setDotsPerMeterY(qRound(laite->logicalDpiY() / 0.0254));
    {
        // The block ends this painter before m_kuva is placed and shared with the store.
        QPainter kuvaan(&m_kuva);
        kuvaan.setRenderHints(painter.renderHints());
        kuvaan.setLayoutDirection(painter.layoutDirection());
        kuvaan.setBackground(painter.background());
        // Whole pixels: the steps land on the picture's pixels as they would on the device's.
        kuvaan.translate(-osa.topLeft());
        Piirtoalusta g(kuvaan);
        toista(g, m_askeleet);
    }
    painter.drawImage(osa.topLeft(), m_kuva);
    m_tila = Tila::Tehty;
    // The store's copy shares its pixels with m_kuva, which is therefore not detached, and the
    // next picture gets new memory unless this one has left the store by then.
    varasto().lisaa(m_avain, m_tiiviste, m_askeleet, m_kuva);
}
