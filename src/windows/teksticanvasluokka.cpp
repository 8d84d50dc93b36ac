/*
 * Wraps a text into lines when it is given and draws the stored lines at each repaint.
 * kankaanTeksti splits the text into words, measures them and leaves the result in rivit;
 * lisaaTeksti goes the same way, and painting, height and the read-out text take rivit as it
 * stands. A later change of font, size or width therefore keeps the old line breaks until text is
 * given again, and saadaKoko belongs after the wrap.
 */
#include "teksticanvasluokka.h"

#include "canvases/paivakalenterimalli.h"
#include "platform/painting.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace
{
constexpr int oletusKoko = 13;
}

tekstiCanvasLuokka::tekstiCanvasLuokka(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    kaytaLiittymaa();
}

QString tekstiCanvasLuokka::luettavaNimi() const
{
    // The same test as in paintEvent: lines that are not drawn are not read out either.
    if (tasaus != 0 && tasaus != 1) {
        return {};
    }
    QStringList osat;
    for (const QString &rivi : rivit) {
        if (const QString r = rivi.trimmed(); !r.isEmpty()) {
            osat << r;
        }
    }
    return osat.join(u' ');
}

QString tekstiCanvasLuokka::luettavaKuvaus() const
{
    return {};
}

tekstiCanvasLuokka::~tekstiCanvasLuokka() = default;

int tekstiCanvasLuokka::koko() const
{
    return tekstinKoko < 1 ? oletusKoko : tekstinKoko;
}

QFont tekstiCanvasLuokka::fontti() const
{
    return platform::painting::pixelFont(tekstinFontti, koko());
}

void tekstiCanvasLuokka::kankaanTeksti(const QString &s, bool korvaa)
{
    if (korvaa) {
        sanat.clear();
    }
    // Cleared on an append too: the loop below measures all words again, which keeps one width per
    // word in the same order.
    sanapituudet.clear();

    QString t = s;
    // The spaces make the marker a word of its own: "a", a line feed and "b" become three words.
    t.replace(u'\n', u" "_s + rivinvaihtoMerkki + u" "_s);
    if (korvaa) {
        teksti = t;
    } else {
        teksti += t;
    }
    // Stores the default over a size below 1, since saadaKoko reads tekstinKoko directly while
    // painting goes through koko().
    tekstinKoko = koko();
    const QFont f = fontti();

    // Every single space splits, so two in a row keep an empty word between them. Appended text
    // loses one leading space here (teksti keeps it), so that the words join the earlier ones.
    if (korvaa) {
        sanat = t.split(u' ', Qt::KeepEmptyParts);
    } else {
        sanat += (t.startsWith(u' ') ? t.sliced(1) : t).split(u' ', Qt::KeepEmptyParts);
    }

    sanavalinPituus = platform::painting::textWidth(f, u" "_s);
    for (const QString &sana : std::as_const(sanat)) {
        sanapituudet.append(sana.isEmpty() ? sanavalinPituus : platform::painting::textWidth(f, sana));
    }

    rivit.clear();
    if (!sanat.isEmpty()) {
        // The same wrap as the day information block's, whose line-break word is this marker.
        Q_ASSERT(paivakalenteri::rivinvaihtoSana == rivinvaihtoMerkki);
        rivit = paivakalenteri::rivita(sanat, sanapituudet, sanavalinPituus, width());
    }
}

void tekstiCanvasLuokka::lisaaTeksti(const QString &s)
{
    kankaanTeksti(s, false);
}

int tekstiCanvasLuokka::rivienMaara() const
{
    return int(rivit.size());
}

void tekstiCanvasLuokka::saadaKoko()
{
    // Three lines at size 13 with riviValinLisa 2 give 3 × 15 + 3 = 48, plus lisaKorkeus.
    resize(width(), rivienMaara() * (tekstinKoko + riviValinLisa) + 3 + lisaKorkeus);
}

void tekstiCanvasLuokka::paintEvent(QPaintEvent *)
{
    ilmoitaMuutoksesta(this);
    if (tasaus != 0 && tasaus != 1) {
        return;
    }
    QPainter g(this);
    g.setRenderHint(QPainter::TextAntialiasing);
    const QFont f = fontti();
    g.setFont(f);
    g.setPen(tekstinVari);
    const int askel = koko() + riviValinLisa;
    for (qsizetype n = 0; n < rivit.size(); ++n) {
        const QString &rivi = rivit.at(n);
        const double x = tasaus == 0 ? 0.0 : (width() - platform::painting::textWidth(f, rivi)) / 2;
        platform::painting::drawText(g, rivi, x, double(askel) * double(n + 1));
    }
}

void tekstiCanvasLuokka::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_avattu) {
        // Set before the signal, so that a show event during a handler does not emit Open again.
        m_avattu = true;
        Q_EMIT Open();
    }
}

void tekstiCanvasLuokka::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted even when no menu follows, so the event does not go on to the parent widget.
    event->accept();
    if (!ConstructContextualMenu) {
        return;
    }
    QMenu valikko(this);
    if (!ConstructContextualMenu(valikko, event->pos().x(), event->pos().y()) || valikko.isEmpty()) {
        return;
    }
    QAction *valinta = valikko.exec(event->globalPos());
    if (valinta && ContextualMenuAction) {
        ContextualMenuAction(valinta);
    }
}

#include "moc_teksticanvasluokka.cpp"
