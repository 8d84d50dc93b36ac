#include "nuoliikkunaluokka.h"

#include "canvases/paivatapahtumaisanta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// Room around the text, and the arrow's reach and width.
constexpr int reunus = 10;
constexpr int nuolenPituus = 10;
constexpr int nuolenLeveys = 20;
constexpr int kulma = 6;

// The bubble: a rounded box with an arrow on its left (or right) side pointing at the grid, the
// text in black on a light ground whatever the palette, as a pop-over shows it.
class Kupla : public QWidget
{
public:
    Kupla(QWidget *ikkuna, const QString &teksti)
        : QWidget(ikkuna)
        , m_teksti(new QLabel(this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setFocusPolicy(Qt::NoFocus);
        m_teksti->setTextFormat(Qt::PlainText);
        m_teksti->setText(teksti);
        m_teksti->setTextInteractionFlags(Qt::NoTextInteraction);
        QPalette paletti = m_teksti->palette();
        paletti.setColor(QPalette::WindowText, Qt::black);
        m_teksti->setPalette(paletti);
        m_teksti->adjustSize();
    }

    // Places the bubble so that its arrow points at `karki` (window coordinates), to the right of
    // it or, with `vasemmalle`, to the left.
    void sijoita(QPoint karki, bool vasemmalle, const QSize &ikkunanKoko)
    {
        m_vasemmalle = vasemmalle;
        const QSize teksti = m_teksti->size();
        const int w = teksti.width() + 2 * reunus + nuolenPituus;
        const int h = teksti.height() + 2 * reunus;
        resize(w, h);
        const int x = vasemmalle ? karki.x() - w : karki.x();
        const int y = std::clamp(karki.y() - h / 2, 0, std::max(0, ikkunanKoko.height() - h));
        move(std::max(0, x), y);
        m_nuolenY = std::clamp(karki.y() - y, kulma + nuolenLeveys / 2, std::max(kulma + nuolenLeveys / 2, h - kulma - nuolenLeveys / 2));
        m_teksti->move(vasemmalle ? reunus : nuolenPituus + reunus, reunus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QRectF laatikko = m_vasemmalle ? QRectF(0.5, 0.5, width() - nuolenPituus - 1, height() - 1)
                                             : QRectF(nuolenPituus + 0.5, 0.5, width() - nuolenPituus - 1, height() - 1);
        QPainterPath muoto;
        muoto.addRoundedRect(laatikko, kulma, kulma);
        QPainterPath nuoli;
        const double y = m_nuolenY;
        if (m_vasemmalle) {
            const double x = laatikko.right();
            nuoli.moveTo(x - 1, y - nuolenLeveys / 2.0);
            nuoli.lineTo(width() - 0.5, y);
            nuoli.lineTo(x - 1, y + nuolenLeveys / 2.0);
        } else {
            const double x = laatikko.left();
            nuoli.moveTo(x + 1, y - nuolenLeveys / 2.0);
            nuoli.lineTo(0.5, y);
            nuoli.lineTo(x + 1, y + nuolenLeveys / 2.0);
        }
        nuoli.closeSubpath();
        muoto = muoto.united(nuoli);
        p.setPen(QPen(QColor(0, 0, 0, 70), 1));
        p.setBrush(QColor(250, 250, 250));
        p.drawPath(muoto);
    }

private:
    QLabel *m_teksti;
    bool m_vasemmalle = false;
    int m_nuolenY = 0;
};

} // namespace

NuoliIkkunaLuokka::NuoliIkkunaLuokka() = default;

NuoliIkkunaLuokka::~NuoliIkkunaLuokka()
{
    if (pw) {
        delete pw.data();
    }
}

void NuoliIkkunaLuokka::Tekstiksi(const QString &teksti)
{
    QString t = teksti;
    t.replace(u"\\n"_s, u"\n"_s, Qt::CaseInsensitive);
    const qsizetype askel = RivinMinimiPituus;
    QStringList tulos;
    for (const QString &rivi : t.split(u'\n')) {
        if (askel < 1 || rivi.size() <= askel + 5) {
            tulos.append(rivi);
            continue;
        }
        // Cut right after the first space at or after each multiple of the step (counted from 1).
        qsizetype alku = 0;
        for (qsizetype k = 1; k * askel < rivi.size(); ++k) {
            const qsizetype valilyonti = rivi.indexOf(u' ', k * askel - 1);
            if (valilyonti < 0) {
                break;
            }
            if (valilyonti + 1 <= alku) {
                continue;
            }
            tulos.append(rivi.mid(alku, valilyonti + 1 - alku));
            alku = valilyonti + 1;
        }
        if (alku < rivi.size()) {
            tulos.append(rivi.mid(alku));
        }
    }
    ViestiTeksti = tulos.join(u'\n');
}

void NuoliIkkunaLuokka::NaytaIkkuna()
{
    if (pw) {
        sulje();
        return;
    }
    if (!kohdeCanvas) {
        return;
    }
    QWidget *ikkuna = kohdeCanvas->window();
    auto *kupla = new Kupla(ikkuna, ViestiTeksti);
    const int korkeus = kohdeCanvas->height();
    const int y = std::clamp(int(korkeus / 2.0 - double(pystypaikka)), 0, korkeus);
    QPoint karki = kohdeCanvas->mapTo(ikkuna, QPoint(kohdeCanvas->width(), y));
    kupla->sijoita(karki, false, ikkuna->size());
    if (kupla->geometry().right() >= ikkuna->width()) {
        // No room on the right: the bubble goes to the grid's left edge.
        karki = kohdeCanvas->mapTo(ikkuna, QPoint(0, y));
        kupla->sijoita(karki, true, ikkuna->size());
    }
    kupla->show();
    kupla->raise();
    pw = kupla;
    qApp->installEventFilter(this);
}

void NuoliIkkunaLuokka::SuljeIkkuna()
{
    if (!pw) {
        return;
    }
    if (IsantaIkkuna) {
        IsantaIkkuna->NuoliIkkunaOnAuki = false;
    }
    sulje();
}

void NuoliIkkunaLuokka::sulje()
{
    qApp->removeEventFilter(this);
    if (pw) {
        pw->hide();
        pw->deleteLater();
    }
    pw = nullptr;
}

bool NuoliIkkunaLuokka::eventFilter(QObject *kohde, QEvent *tapahtuma)
{
    // The pop-over closes by itself when the user works elsewhere in its window; the grid keeps
    // its reference until it closes the pop-over itself.
    if (!pw || !pw->isVisible()) {
        return false;
    }
    const auto tyyppi = tapahtuma->type();
    if (tyyppi == QEvent::MouseButtonPress) {
        auto *widget = qobject_cast<QWidget *>(kohde);
        if (widget && widget->window() == pw->window() && widget != pw && !pw->isAncestorOf(widget)) {
            pw->hide();
        }
    } else if (tyyppi == QEvent::KeyPress && static_cast<QKeyEvent *>(tapahtuma)->key() == Qt::Key_Escape) {
        pw->hide();
    }
    return false;
}
