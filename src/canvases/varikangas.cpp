/*
 * Paints a colour swatch and turns mouse input into signals, asking the vari callback for the
 * colour at each use instead of storing it. A left press arms m_painettu; then either a long
 * enough move disarms it and starts a drag carrying the colour as text, or the release reports a
 * click, so one press never gives both. A drop is passed on as raw text with the swatch's index,
 * and nothing here parses it or changes the colour.
 */
#include "varikangas.h"

#include "platform/numbertext.h"
#include "text/catalog.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
int komponentti(const QList<QStringView> &kentat, qsizetype i)
{
    const double arvo = i < kentat.size() ? platform::numericValue(kentat[i]) : 0.0;
    // NaN has to go first: std::clamp would let it through, and converting it to int is undefined.
    // Otherwise 300.7 gives 255 and −5 gives 0.
    if (std::isnan(arvo)) {
        return 0;
    }
    // Cut toward zero, then into range.
    return int(std::clamp(std::trunc(arvo), 0.0, 255.0));
}
} // namespace

varikangas::varikangas(int indeksi, QWidget *parent)
    : QWidget(parent)
    , m_indeksi(indeksi)
{
    setAcceptDrops(true);
    kaytaLiittymaa();
}

QString varikangas::luettavaNimi() const
{
    return text::t(u"globaalitTermit.Vari") + u' ' + QString::number(m_indeksi + 1);
}

QString varikangas::luettavaKuvaus() const
{
    return variTekstina(nykyinenVari());
}

varikangas::~varikangas() = default;

QString varikangas::variTekstina(const QColor &vari)
{
    return QString::number(vari.red()) + u',' + QString::number(vari.green()) + u',' + QString::number(vari.blue());
}

QColor varikangas::variTekstista(QStringView teksti)
{
    const QList<QStringView> kentat = teksti.split(u',');
    return QColor(komponentti(kentat, 0), komponentti(kentat, 1), komponentti(kentat, 2));
}

QColor varikangas::nykyinenVari() const
{
    return vari ? vari() : QColor(Qt::black);
}

void varikangas::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), nykyinenVari());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
    ilmoitaMuutoksesta(this);
}

void varikangas::mousePressEvent(QMouseEvent *event)
{
    m_painettu = event->button() == Qt::LeftButton;
    m_painallus = event->position().toPoint();
    event->accept();
}

void varikangas::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both directions: from (10, 10) to (14, 13) it is 7. Below the
    // platform's threshold the press can still become a click.
    if (!m_painettu || (event->position().toPoint() - m_painallus).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    // Cleared before exec, which returns only when the drag is over, so that no later move or
    // release acts on this press.
    m_painettu = false;
    auto *tiedot = new QMimeData;
    tiedot->setText(variTekstina(nykyinenVari()));
    auto *veto = new QDrag(this);
    // The drag takes ownership of the data, and Qt deletes the drag object itself, so neither is
    // deleted here.
    veto->setMimeData(tiedot);
    veto->setPixmap(grab());
    veto->exec(Qt::CopyAction);
}

void varikangas::mouseReleaseEvent(QMouseEvent *event)
{
    const bool painettu = m_painettu;
    m_painettu = false;
    const QPointF kohta = event->position();
    if (painettu && kohta.x() > 0 && kohta.x() < width() && kohta.y() > 0 && kohta.y() < height()) {
        Q_EMIT napsautettu(m_indeksi);
    }
}

void varikangas::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasText()) {
        // Without this acceptance Qt would not deliver the drop. Any text is let in, not only
        // colour text.
        event->acceptProposedAction();
    }
}

void varikangas::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText()) {
        return;
    }
    event->acceptProposedAction();
    Q_EMIT pudotettu(m_indeksi, event->mimeData()->text());
}
