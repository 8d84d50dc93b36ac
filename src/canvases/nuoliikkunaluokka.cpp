#include "nuoliikkunaluokka.h"

#include "canvases/paivatapahtumaisanta.h"
#include "platform/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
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

// The part of the window on the free area of its screen, in the window's coordinates: where a
// bubble can be seen whole. The whole window where it lies on no screen (an offscreen one).
QRect vapaaAlue(const QWidget *ikkuna)
{
    const QRect koko = ikkuna->rect();
    const QList<QRect> alueet = platform::screenAreas();
    if (alueet.isEmpty()) {
        return koko;
    }
    const QRect ruutu = platform::screenAreaFor(ikkuna->frameGeometry(), alueet);
    const QRect leikkaus = koko & QRect(ikkuna->mapFromGlobal(ruutu.topLeft()), ruutu.size());
    return leikkaus.isEmpty() ? koko : leikkaus;
}

// The bubble: a rounded box with an arrow on its left (or right) side pointing at the grid, the
// text in black on a light ground whatever the palette, as a pop-over shows it, in a view that
// scrolls where the text does not fit.
class Kupla : public QWidget
{
public:
    Kupla(QWidget *ikkuna, const QString &teksti)
        : QWidget(ikkuna)
        , m_alue(new QScrollArea(this))
        , m_teksti(new QLabel)
    {
        setObjectName(QStringLiteral("NuoliIkkuna"));
        setFocusPolicy(Qt::NoFocus);
        setPalette(QPalette(QColor(240, 240, 240), QColor(250, 250, 250)));
        m_teksti->setTextFormat(Qt::PlainText);
        m_teksti->setText(teksti);
        m_teksti->setTextInteractionFlags(Qt::NoTextInteraction);
        // Its whole text, however tall: adjustSize() would cut a label without a parent yet to
        // two thirds of the screen.
        m_teksti->resize(m_teksti->sizeHint());
        m_alue->setFrameShape(QFrame::NoFrame);
        m_alue->setFocusPolicy(Qt::NoFocus);
        m_alue->setWidget(m_teksti);
        // The bubble's own ground shows through.
        m_alue->setAutoFillBackground(false);
        m_alue->viewport()->setAutoFillBackground(false);
        m_teksti->setAutoFillBackground(false);
    }

    // Places the bubble all inside `vapaa` with its arrow pointing at `oikea`, right of it, or,
    // where only the other side has room (or more of it), at `vasen`, left of it (window
    // coordinates).
    void sijoita(QPoint oikea, QPoint vasen, const QRect &vapaa)
    {
        const QSize teksti = m_teksti->size();
        const int palkki = m_alue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_alue);
        int h = teksti.height() + 2 * reunus;
        const bool pysty = h > vapaa.height();
        int w = teksti.width() + 2 * reunus + nuolenPituus + (pysty ? palkki : 0);
        const int oikealla = vapaa.right() + 1 - oikea.x();
        const int vasemmalla = vasen.x() - vapaa.left();
        m_vasemmalle = w > oikealla && vasemmalla > oikealla;
        const QPoint karki = m_vasemmalle ? vasen : oikea;
        const int tilaa = std::max(m_vasemmalle ? vasemmalla : oikealla, 2 * reunus + nuolenPituus + palkki);
        if (w > tilaa) {
            // Too wide for either side: it scrolls sideways too, its scroll bar below the text.
            w = tilaa;
            h += palkki;
        }
        h = std::min(h, vapaa.height());
        resize(w, h);
        const int x = m_vasemmalle ? karki.x() - w : karki.x();
        const int y = std::clamp(karki.y() - h / 2, vapaa.top(), std::max(vapaa.top(), vapaa.bottom() + 1 - h));
        move(std::clamp(x, vapaa.left(), std::max(vapaa.left(), vapaa.right() + 1 - w)), y);
        m_nuolenY = std::clamp(karki.y() - y, kulma + nuolenLeveys / 2, std::max(kulma + nuolenLeveys / 2, h - kulma - nuolenLeveys / 2));
        m_alue->setGeometry(m_vasemmalle ? reunus : nuolenPituus + reunus, reunus, w - nuolenPituus - 2 * reunus, h - 2 * reunus);
        muotoile();
        update();
    }

    // Scrolls by a key of the text's: the arrows up and down a line, Page Up and Down a view,
    // Home and End to the first and last line. False for any other key, or where the text fits,
    // and then nothing is done; with `tee` false nothing is done either way.
    bool vierita(const QKeyEvent &nappain, bool tee)
    {
        QScrollBar *palkki = m_alue->verticalScrollBar();
        if (palkki->maximum() <= 0 || (nappain.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        QAbstractSlider::SliderAction toimi = QAbstractSlider::SliderNoAction;
        switch (nappain.key()) {
        case Qt::Key_Up:
            toimi = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Down:
            toimi = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            toimi = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            toimi = QAbstractSlider::SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            toimi = QAbstractSlider::SliderToMinimum;
            break;
        case Qt::Key_End:
            toimi = QAbstractSlider::SliderToMaximum;
            break;
        default:
            return false;
        }
        if (tee) {
            palkki->triggerAction(toimi);
        }
        return true;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 0, 0, 70), 1));
        p.setBrush(QColor(250, 250, 250));
        p.drawPath(m_muoto);
    }

    // A press or the wheel on the bubble stays with it: it neither closes it through the window
    // under it nor scrolls the hours there.
    void mousePressEvent(QMouseEvent *tapahtuma) override
    {
        tapahtuma->accept();
    }
    void wheelEvent(QWheelEvent *tapahtuma) override
    {
        tapahtuma->accept();
    }

private:
    // The box and its arrow as one outline, made where the bubble is placed: the text scrolled
    // over it repaints the bubble at every step.
    void muotoile()
    {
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
        m_muoto = muoto.united(nuoli);
    }

    QScrollArea *m_alue;
    QLabel *m_teksti;
    bool m_vasemmalle = false;
    int m_nuolenY = 0;
    QPainterPath m_muoto;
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
    auto *kupla = new Kupla(kohdeCanvas->window(), ViestiTeksti);
    pw = kupla;
    sijoita();
    kupla->show();
    kupla->raise();
    qApp->installEventFilter(this);
}

void NuoliIkkunaLuokka::sijoita()
{
    if (!pw || !kohdeCanvas) {
        return;
    }
    QWidget *ikkuna = pw->parentWidget();
    const QRect vapaa = vapaaAlue(ikkuna);
    const int korkeus = kohdeCanvas->height();
    const int y = std::clamp(int(korkeus / 2.0 - double(pystypaikka)), 0, korkeus);
    auto *kupla = static_cast<Kupla *>(pw.data());
    kupla->sijoita(kohdeCanvas->mapTo(ikkuna, QPoint(kohdeCanvas->width(), y)), kohdeCanvas->mapTo(ikkuna, QPoint(0, y)), vapaa);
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
    } else if (tyyppi == QEvent::KeyPress || tyyppi == QEvent::ShortcutOverride) {
        auto *nappain = static_cast<QKeyEvent *>(tapahtuma);
        auto *widget = qobject_cast<QWidget *>(kohde);
        if (tyyppi == QEvent::KeyPress && nappain->key() == Qt::Key_Escape) {
            pw->hide();
        } else if (widget && widget->window() == pw->window() && static_cast<Kupla *>(pw.data())->vierita(*nappain, tyyppi == QEvent::KeyPress)) {
            // The scrolling keys go to the shown text before any shortcut or control of the window.
            nappain->accept();
            return true;
        }
    }
    return false;
}
