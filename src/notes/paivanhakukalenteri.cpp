#include "paivanhakukalenteri.h"

#include "almanac/viikkokalenteri.h"
#include "notes/paivakirjasaannot.h"
#include "prefs/viikkokalenterimoduuli.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

PaivanhakuKalenteriCanvas::PaivanhakuKalenteriCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    LaskePaivaMatriisi();
}

int PaivanhakuKalenteriCanvas::vuosi() const
{
    return malli.kalenterinPaivays.year();
}

int PaivanhakuKalenteriCanvas::kuukausi() const
{
    return malli.kalenterinPaivays.month();
}

void PaivanhakuKalenteriCanvas::LaskePaivaMatriisi()
{
    malli.LaskePaivaMatriisi();
    update();
}

void PaivanhakuKalenteriCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double cw = width() / 8.0;
    const double ch = height() / 8.0;
    QFont fontti = font();
    fontti.setPixelSize(std::max(8, int(ch * 0.5)));
    p.setFont(fontti);
    const auto solu = [&](int c, int r) {
        return QRectF(c * cw, r * ch, cw, ch);
    };
    const QString otsikko = prefs::kuukaudenNimi(kuukausi()) + u' ' + QString::number(vuosi());
    p.drawText(QRectF(0, 0, width(), ch), Qt::AlignCenter, otsikko);
    for (int c = 1; c <= 7; ++c) {
        p.drawText(solu(c, 1), Qt::AlignCenter, viikkokalenteri::gpalautaViikonpaiva(c % 7 + 1, true).left(2));
    }
    for (int r = 2; r <= 7; ++r) {
        p.setPen(Qt::gray);
        p.drawText(solu(0, r), Qt::AlignCenter, QString::number(malli.viikkonumerot[r - 2]));
        for (int c = 1; c <= 7; ++c) {
            const std::optional<platform::Date> paiva = paivakirjasaannot::ruudunPaiva(malli.PaivaMatriisi, vuosi(), kuukausi(), c, r);
            const bool oma = paiva && paiva->month() == kuukausi();
            if (paiva && klikattupaiva && paiva->sqlDate() == klikattupaiva->sqlDate()) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(70, 130, 220));
                p.drawEllipse(solu(c, r).adjusted(2, 2, -2, -2));
                p.setPen(Qt::white);
            } else {
                p.setPen(oma ? (c == 7 ? QColor(Qt::red) : palette().color(QPalette::WindowText)) : QColor(Qt::gray));
            }
            p.drawText(solu(c, r), Qt::AlignCenter, QString::number(malli.PaivaMatriisi[c][r]));
        }
    }
}

void PaivanhakuKalenteriCanvas::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton && !(event->modifiers() & Qt::MetaModifier));
}

void PaivanhakuKalenteriCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::MetaModifier)) {
        Q_EMIT vapautettu(event->position().toPoint());
    }
}
