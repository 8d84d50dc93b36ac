#include "tilarivi.h"

#include "notes/muistioikkuna.h"
#include "platform/window.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTextEdit>

#include <cmath>

using namespace Qt::StringLiterals;

Tilarivi::Tilarivi(platform::Window &ikkuna, QTextEdit *alue, QLabel *rivi)
    : QObject(alue)
    , m_ikkuna(ikkuna)
    , m_alue(alue)
    , m_rivi(rivi)
    , m_rivinKorkeus(rivi->height())
    , m_vali(rivi->y() - (alue->y() + alue->height()))
{
    m_laskut.seuraa(alue->document());
    // A change after the caret moves no caret, yet changes the counts of the whole text.
    connect(alue, &QTextEdit::textChanged, this, &Tilarivi::paivita);
    connect(alue, &QTextEdit::cursorPositionChanged, this, &Tilarivi::paivita);
    connect(alue, &QTextEdit::selectionChanged, this, &Tilarivi::paivita);
    // A new width can take or give a line; a layout of the window's own (the memo's views, a
    // resize) puts the area's bottom back where one line leaves it.
    rivi->installEventFilter(this);
    alue->installEventFilter(this);
}

void Tilarivi::paivita()
{
    if (std::exchange(m_pyydetty, true)) {
        return;
    }
    QMetaObject::invokeMethod(this, &Tilarivi::laske, Qt::QueuedConnection);
}

void Tilarivi::paivitaNyt()
{
    m_pyydetty = true;
    laske();
}

void Tilarivi::kunAlueMuuttuu(std::function<void()> tehtava)
{
    m_alueMuuttui = std::move(tehtava);
}

void Tilarivi::laske()
{
    // A count asked for the turn and made already is not made again.
    if (!std::exchange(m_pyydetty, false)) {
        return;
    }
    if (m_alue && m_rivi) {
        // The area may have been given another document.
        if (m_laskut.dokumentti() != m_alue->document()) {
            m_laskut.seuraa(m_alue->document());
        }
        m_osat = muistioikkuna::tilarivinOsat(*m_alue, m_laskut);
        sovita();
    }
}

bool Tilarivi::eventFilter(QObject *kohde, QEvent *tapahtuma)
{
    // Once the window's own layout pass is done: moved amid it, a control not laid out yet would
    // keep a place the pass had not given it.
    if ((tapahtuma->type() == QEvent::Resize || tapahtuma->type() == QEvent::Move) && !m_sovittaa && !std::exchange(m_sovitusPyydetty, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_sovitusPyydetty = false;
                sovita();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(kohde, tapahtuma);
}

QStringList Tilarivi::rivit(const QStringList &osat, const QFont &fontti, int leveys)
{
    QHash<QString, qreal> leveydet;
    return rivit(osat, fontti, leveys, leveydet);
}

QStringList Tilarivi::rivit(const QStringList &osat, const QFont &fontti, int leveys, QHash<QString, qreal> &leveydet)
{
    const QFontMetricsF mitat(fontti);
    const auto mahtuu = [&](const QString &teksti) {
        return std::ceil(mitat.horizontalAdvance(teksti)) <= leveys;
    };
    // Each piece and word as the font shapes it alone, kept for the next count: at a caret move
    // only the caret's piece differs.
    const auto leveysYksin = [&](const QString &teksti) {
        const auto loydetty = leveydet.constFind(teksti);
        return loydetty != leveydet.cend() ? *loydetty : *leveydet.insert(teksti, mitat.horizontalAdvance(teksti));
    };
    // A line is as wide as the pieces it joins, give or take a font's kerning across each joint,
    // far less than half a character; a line that near the edge is measured whole.
    const qreal liitoksella = mitat.averageCharWidth() / 2;
    QStringList rivit;
    QString rivi;
    qreal rivinLeveys = 0;
    int liitoksia = 0;
    // Onto the line after what stands on it, `liima` between them, or onto a line of its own.
    const auto lisaa = [&](const QString &pala, const QString &liima) {
        if (!rivi.isEmpty()) {
            const qreal summa = rivinLeveys + leveysYksin(liima) + leveysYksin(pala);
            const qreal vaihtelu = (liitoksia + 2) * liitoksella;
            QString pidempi = rivi + liima + pala;
            if (summa + vaihtelu <= leveys || (summa - vaihtelu <= leveys && mahtuu(pidempi))) {
                rivi = std::move(pidempi);
                rivinLeveys = summa;
                liitoksia += 2;
                return;
            }
            rivit << rivi;
        }
        rivi = pala;
        rivinLeveys = leveysYksin(pala);
        liitoksia = 0;
    };
    const QString erotin = tilarivinErotin.toString();
    const QString vali = u" "_s;
    for (const QString &osa : osat) {
        if (std::ceil(leveysYksin(osa)) <= leveys) {
            lisaa(osa, erotin);
            continue;
        }
        // On lines of its own, so that none of its words reads as another piece's. A number is
        // never broken: cut in two it would read as two.
        if (!rivi.isEmpty()) {
            rivit << std::exchange(rivi, QString());
        }
        for (const QString &sana : osa.split(u' ', Qt::SkipEmptyParts)) {
            lisaa(sana, vali);
        }
        rivit << std::exchange(rivi, QString());
    }
    if (!rivi.isEmpty() || rivit.isEmpty()) {
        rivit << rivi;
    }
    return rivit;
}

void Tilarivi::sovita()
{
    if (!m_alue || !m_rivi || m_sovittaa) {
        return;
    }
    const QScopedValueRollback<bool> kesken(m_sovittaa, true);
    // Before the width is known every piece would go on a line of its own.
    // Widths kept for another font would break the line at the wrong places; the caret's piece is
    // a new one at every move.
    if (m_rivi->font() != m_leveyksienFontti || m_leveydet.size() > 64) {
        m_leveydet.clear();
        m_leveyksienFontti = m_rivi->font();
    }
    const QStringList rivit
        = m_rivi->width() > 0 ? Tilarivi::rivit(m_osat, m_rivi->font(), m_rivi->width(), m_leveydet) : QStringList {m_osat.join(tilarivinErotin)};
    m_rivi->setText(rivit.join(u'\n'));

    const QRect rivi = m_rivi->geometry();
    const int korkeus = m_rivinKorkeus + int(rivit.size() - 1) * QFontMetrics(m_rivi->font()).lineSpacing();
    if (rivi.height() != korkeus) {
        m_ikkuna.moveControl(m_rivi, QRect(rivi.left(), rivi.y() + rivi.height() - korkeus, rivi.width(), korkeus));
    }
    const QRect alue = m_alue->geometry();
    const int alareuna = m_rivi->y() - m_vali;
    if (alue.y() + alue.height() != alareuna) {
        // The caret the user types at stays in sight as the area gives up its bottom lines.
        const bool nakyvissa = m_alue->viewport()->rect().intersects(m_alue->cursorRect());
        m_ikkuna.moveControl(m_alue, QRect(alue.x(), alue.y(), alue.width(), alareuna - alue.y()));
        if (nakyvissa) {
            m_alue->ensureCursorVisible();
        }
        if (m_alueMuuttui) {
            m_alueMuuttui();
        }
    }
}
