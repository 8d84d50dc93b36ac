/*
 * Shows one photo on a canvas, moves it by offsets set from outside and cuts the visible part out
 * for printing. avaaKuva fills the picture state; a repaint goes through piirra, which draws the
 * hint or calls Drawkuva, and Drawkuva records where the photo's corner landed. rajaaKuva cuts
 * from that recorded corner, so it has to run after a paint of the photo in its present place, and
 * tulostaKuva draws what rajaaKuva last cut. A file that can't be read as a picture becomes a
 * rendered notice that takes the same path at scale 1.
 */
#include "valokuvakangas.h"

#include "canvases/piirtoalusta.h"
#include "platform/regularfile.h"
#include "text/catalog.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Opening never enlarges a photo past the 300 dpi print scale.
constexpr double suurinKerroin = 0.24;
} // namespace

valokuvakangas::valokuvakangas(QWidget *parent)
    : QWidget(parent)
{
    kaytaLiittymaa();
}

QString valokuvakangas::luettavaNimi() const
{
    // The picture is null only until a file is first opened: a notice fills it too, so a file that
    // failed to open is still named here.
    return m_alkuperainenKuva.isNull() ? text::t(u"globaalitTermit.Raahaa_kuva_tahan") : QFileInfo(m_tiedosto).fileName();
}

QString valokuvakangas::luettavaKuvaus() const
{
    if (m_alkuperainenKuva.isNull()) {
        return text::t(u"globaalitTermit.Jos_kuvia_on_useita_–_er") + u' ' + text::t(u"globaalitTermit.uusi_kalenteri_ikkuna_va");
    }
    if (!m_ilmoitus) {
        return m_tiedosto;
    }
    // The notice on screen is only pixels, so its words are put together again here; keep them in
    // step with ilmoituskuva.
    const QString nimi = QFileInfo(m_tiedosto).fileName();
    const QString ilmoitus = nimi + text::t(u"globaalitTermit.tiedostoa_ei_voida_nayt");
    const QString laji = platform::regularfile::notRegular(m_tiedosto, nimi);
    return laji.isEmpty() ? ilmoitus : ilmoitus + u' ' + laji;
}

void valokuvakangas::avaaKuva(const QString &tiedosto)
{
    if (tiedosto.isEmpty()) {
        return;
    }
    const QImage luettu = platform::regularfile::readImage(tiedosto, true);
    if (!luettu.isNull()) {
        m_kuva = luettu;
        m_alkuperainenKuva = luettu;
        m_ilmoitus = false;
        // The tightest of three limits wins. On a 600 × 400 canvas a 4000 × 3000 photo gets
        // min(0.15, 0.133, 0.24) = 0.133 and fills the height; an 800 × 600 photo gets 0.24 and
        // covers 192 × 144. The drag offsets are not touched here.
        kerroin = std::min({double(width()) / luettu.width(), double(height()) / luettu.height(), suurinKerroin});
    } else {
        // The last photo stays in kuva: the window's press test keeps using its size.
        m_alkuperainenKuva = ilmoituskuva(tiedosto);
        // kerroin still belongs to the last photo from here on, which is why drawing asks
        // naytonKerroin instead.
        m_ilmoitus = true;
    }
    m_tiedosto = tiedosto;
    update();
}

double valokuvakangas::naytonKerroin() const
{
    return m_ilmoitus ? 1.0 : kerroin;
}

QImage valokuvakangas::ilmoituskuva(const QString &tiedosto) const
{
    // At least 1 × 1, because a QImage without area is null, and a null picture means that no file
    // has been opened.
    QImage ilmoitus(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
    ilmoitus.fill(Qt::transparent);
    QPainter p(&ilmoitus);
    Piirtoalusta g(p);
    g.asetaFontti(u"Helvetica"_s);
    g.asetaKoko(18);
    g.asetaVari(Qt::black);
    const QString nimi = QFileInfo(tiedosto).fileName();
    const QString selitys = text::t(u"globaalitTermit.tiedostoa_ei_voida_nayt");
    g.drawString(nimi, width() / 2.0 - g.stringWidth(nimi) / 2, height() / 2.0 - 18);
    g.drawString(selitys, width() / 2.0 - g.stringWidth(selitys) / 2, height() / 2.0 + 18);
    // What stands there where it is no file (a folder, a named pipe), under them.
    const QString laji = platform::regularfile::notRegular(tiedosto, nimi);
    g.drawString(laji, width() / 2.0 - g.stringWidth(laji) / 2, height() / 2.0 + 54);
    return ilmoitus;
}

void valokuvakangas::Drawkuva(Piirtoalusta &g, int x, int y)
{
    // Asks the system for the keys held at this moment, not for those the last delivered event
    // carried.
    Drawkuva(g, x, y, QGuiApplication::queryKeyboardModifiers());
}

void valokuvakangas::Drawkuva(Piirtoalusta &g, int x, int y, Qt::KeyboardModifiers napit)
{
    if (m_alkuperainenKuva.isNull()) {
        return;
    }
    QImage ruutu(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
    ruutu.fill(Qt::white);
    // Shift holds the photo to vertical movement, Control to horizontal; Shift wins.
    double vasen = x - deltax;
    // With an anchor of 120 and an offset of 20 the edge lands at 100; a negative offset moves the
    // photo right or down.
    double yla = y - deltay;
    if (napit & Qt::ShiftModifier) {
        vasen = kiinteaX;
    } else if (napit & Qt::ControlModifier) {
        yla = kiinteaY;
    }
    {
        // The inner block ends the painter before ruutu is itself drawn onto g.
        QPainter p(&ruutu);
        Piirtoalusta kuvaan(p);
        kuvaan.drawPicture(m_alkuperainenKuva, vasen, yla, m_alkuperainenKuva.width() * naytonKerroin(), m_alkuperainenKuva.height() * naytonKerroin());
    }
    // The anchor is kept without the offset, since piirra passes it back in at each repaint of a
    // dragged photo; storing the moved corner here would add the offset again every time.
    m_paikkax = x;
    m_paikkay = y;
    // The crop follows the pointer's corner even while the drawing is held to one direction,
    // so the next press starts from where the pointer left the photo.
    m_kuvaX = x - deltax;
    m_kuvaY = y - deltay;
    g.drawPicture(ruutu, 0, 0, ruutu.width(), ruutu.height());
}

void valokuvakangas::rajaaKuva()
{
    // The scale is a divisor below, and callers can write it freely.
    if (m_alkuperainenKuva.isNull() || kerroin <= 0) {
        return;
    }
    // Dividing by the scale gives the canvas's size in photo pixels: 600 canvas units at 0.24 make
    // 2500 pixels, so the print keeps the photo's full detail.
    QImage rajaus(std::max(int(width() / kerroin), 1), std::max(int(height() / kerroin), 1), QImage::Format_ARGB32_Premultiplied);
    // What the photo does not cover prints as the canvas shows it: white.
    rajaus.fill(Qt::white);
    {
        QPainter p(&rajaus);
        Piirtoalusta g(p);
        // 1 for a photo, which is copied pixel for pixel; a notice is enlarged by 1 / kerroin
        // (about 4.17 at 0.24) so that tulostaKuva brings it back to its canvas size.
        const double koko = naytonKerroin() / kerroin;
        // A corner at −48 on the canvas becomes −200 at 0.24, which leaves the photo's first 200
        // columns outside the crop.
        g.drawPicture(m_alkuperainenKuva, m_kuvaX / kerroin, m_kuvaY / kerroin, m_alkuperainenKuva.width() * koko, m_alkuperainenKuva.height() * koko);
    }
    m_rajattuKuva = rajaus;
}

void valokuvakangas::tulostaKuva(Piirtoalusta *g, int x, int y) const
{
    if (!g || m_rajattuKuva.isNull()) {
        return;
    }
    // Undoes the division made in rajaaKuva, so kerroin must be the same as when the crop was cut.
    g->drawPicture(m_rajattuKuva, x, y, m_rajattuKuva.width() * kerroin, m_rajattuKuva.height() * kerroin);
}

void valokuvakangas::piirraVihje(Piirtoalusta &g) const
{
    g.asetaVari(QColor(0, 0, 162));
    g.asetaLihavoitu(true);
    g.asetaKoko(24);
    const auto keskelle = [&g, this](const QString &teksti, double y) {
        g.drawString(teksti, (width() - int(g.stringWidth(teksti))) / 2.0, y);
    };
    keskelle(text::t(u"globaalitTermit.Raahaa_kuva_tahan"), height() / 2.0);
    g.asetaKoko(11);
    keskelle(text::t(u"globaalitTermit.Jos_kuvia_on_useita_–_er"), height() / 2.0 + 20);
    keskelle(text::t(u"globaalitTermit.uusi_kalenteri_ikkuna_va"), height() / 2.0 + 32);
}

void valokuvakangas::piirra(Piirtoalusta &g, Qt::KeyboardModifiers napit)
{
    if (m_alkuperainenKuva.isNull()) {
        piirraVihje(g);
        return;
    }
    // One offset other than 0 is enough to count as dragged; when both return to 0 the photo is
    // centred again.
    if (deltax != 0 || deltay != 0) {
        Drawkuva(g, m_paikkax, m_paikkay, napit);
        return;
    }
    // Undragged, the photo is centred for the current size and scale, which becomes the anchor.
    const int cx = int((width() - m_alkuperainenKuva.width() * naytonKerroin()) / 2);
    // Negative when the photo is larger than the canvas, so that it overhangs equally on both
    // sides: 720 units on a canvas of 600 start at −60.
    const int cy = int((height() - m_alkuperainenKuva.height() * naytonKerroin()) / 2);
    Drawkuva(g, cx, cy, napit);
}

void valokuvakangas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Piirtoalusta g(p);
    piirra(g, QGuiApplication::queryKeyboardModifiers());
    ilmoitaMuutoksesta(this);
}
