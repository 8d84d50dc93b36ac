// Printing the task list and its page setup.

#include "notes/tehtavasaannot.h"
#include "notes/todowindow.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "state/app.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeWidget>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The page in units of 1/72 inch; y is the baseline of the line being drawn, a whole number.
constexpr double vasen = 20;
constexpr double arvonSiirto = 70;
constexpr double oikea = 50;
constexpr int sivunYla = 50;
constexpr int ensimmainen = 80;
constexpr int nimenJalkeen = 13;
constexpr int rivinJalkeen = 5;
constexpr int viivanJalkeen = 30;
constexpr double kategorianSiirto = 250;
constexpr double kuvauslohkonX = 87;
constexpr int leipakoko = 11;

// A description too long for the rest of its page, drawn from a document in blocks of whole
// lines, each line once.
class Kuvauslohkot
{
public:
    explicit Kuvauslohkot(const QTextDocument &dokumentti)
    {
        for (QTextBlock lohko = dokumentti.begin(); lohko.isValid(); lohko = lohko.next()) {
            const QTextLayout *asettelu = lohko.layout();
            for (int i = 0; i < asettelu->lineCount(); ++i) {
                m_rivit.append({asettelu, asettelu->lineAt(i)});
            }
        }
    }
    [[nodiscard]] bool valmis() const
    {
        return m_seuraava >= m_rivit.size();
    }
    // Draws the lines that fit in a block of the height, from where the last block ended; with
    // `vahintaan` one line even when it does not fit, so that every page takes some text.
    void piirra(QPainter &p, double x, double yla, double korkeus, bool vahintaan)
    {
        if (valmis()) {
            return;
        }
        const double alku = yla_(m_seuraava);
        qsizetype loppu = m_seuraava;
        while (loppu < m_rivit.size() && yla_(loppu) + m_rivit.at(loppu).rivi.height() - alku <= korkeus) {
            ++loppu;
        }
        if (loppu == m_seuraava && vahintaan) {
            ++loppu;
        }
        for (qsizetype i = m_seuraava; i < loppu; ++i) {
            const Rivi &r = m_rivit.at(i);
            platform::painting::drawLine(p, *r.asettelu, r.rivi, QPointF(x, yla - alku) + r.asettelu->position());
        }
        m_seuraava = loppu;
    }

private:
    struct Rivi {
        const QTextLayout *asettelu;
        QTextLine rivi;
    };
    [[nodiscard]] double yla_(qsizetype i) const
    {
        return m_rivit.at(i).asettelu->position().y() + m_rivit.at(i).rivi.y();
    }
    QList<Rivi> m_rivit;
    qsizetype m_seuraava = 0;
};

} // namespace

bool ToDoWindow::_FilekMemoMenuPrintSetUp_Action()
{
    if (const std::optional<QString> asetukset = platform::printing::askPageSetup(sivuasetukset, nullptr, platform::printing::StartPage::PrintersDefault)) {
        sivuasetukset = *asetukset;
        m_app.printteriAsetukset = *asetukset;
    }
    return true;
}

bool ToDoWindow::_FileMemoMenuPrint_Action()
{
    tulosta();
    return true;
}

void ToDoWindow::tulosta()
{
    const int riveja = TehtavaLista->topLevelItemCount();
    if (riveja == 0) {
        return;
    }
    QPrinter tulostin(QPrinter::HighResolution);
    platform::printing::limitResolution(tulostin, 600);
    if (const auto asettelu = platform::printing::layoutFromText(sivuasetukset)) {
        tulostin.setPageLayout(*asettelu);
    } else {
        if (!platform::printing::pageSetup(tulostin)) {
            return;
        }
        sivuasetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
    if (!platform::printing::printDialog(tulostin)) {
        return;
    }
    platform::printing::limitResolution(tulostin, 600);
    QPainter p(&tulostin);
    const double yksikko = platform::printing::units(tulostin);
    p.scale(yksikko, yksikko);
    const QRect sivu = platform::printing::pageRectDots(tulostin);
    tulostaTehtavat(p, sivu.width() / yksikko, sivu.height() / yksikko, [&tulostin] {
        tulostin.newPage();
    });
}

void ToDoWindow::tulostaTehtavat(QPainter &p, double W, double H, const std::function<void()> &uusiSivu)
{
    const double kaari = W - (vasen + arvonSiirto) - oikea;
    const double arvonX = vasen + arvonSiirto;
    QFont nimifontti = platform::painting::drawnFont(p, font());
    nimifontti.setPixelSize(13);
    nimifontti.setBold(true);
    QFont leipa = platform::painting::drawnFont(p, font());
    leipa.setPixelSize(leipakoko);
    QFont lihava = leipa;
    lihava.setBold(true);

    // Heights are measured wrapped at the width, also for the lines drawn without wrapping.
    const auto korkeus = [kaari](const QFont &fontti, const QString &teksti) {
        const QFontMetricsF mitat(fontti);
        return static_cast<int>(std::max(mitat.height(), mitat.boundingRect(QRectF(0, 0, kaari, 1e9), Qt::TextWordWrap, teksti).height()));
    };
    int y = sivunYla;
    const auto mahtuu = [&](int h) {
        if (h + y + rivinJalkeen > H) {
            uusiSivu();
            y = sivunYla;
        }
    };
    // A name's or a value's emoji go on the page as the description's do.
    const auto teksti = [&p](const QFont &fontti, double x, int yy, const QString &s) {
        p.setFont(fontti);
        platform::painting::drawText(p, s, x, yy);
    };

    const QString deadlineOtsikko = otsikkoteksti[5]->text().section(u':', 0, 0);
    const auto &nayta = m_app.naytaTehtavaListanKohteet;
    // The rules take the surface's default pen, one unit wide. A printer's engine strokes with a
    // hairline of its own until a pen reaches it, and setting the pen the painter already holds
    // passes nothing on: the top rule came out a hundredth of a point thin beside the others.
    const QPen kyna = p.pen();
    p.setPen(Qt::NoPen);
    p.setPen(kyna);
    p.drawLine(QPointF(vasen, sivunYla), QPointF(W - vasen - oikea, sivunYla));
    y = ensimmainen;
    for (int r = 0; r < TehtavaLista->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *rivi = TehtavaLista->topLevelItem(r);
        mahtuu(korkeus(nimifontti, rivi->text(1)));
        teksti(nimifontti, vasen, y, rivi->text(1));
        y += korkeus(leipa, rivi->text(1)) + nimenJalkeen;

        const int deadlinenKorkeus = korkeus(leipa, rivi->text(5));
        mahtuu(deadlinenKorkeus);
        teksti(lihava, vasen, y, deadlineOtsikko);
        teksti(leipa, arvonX, y, tehtavasaannot::palautaPaivaysTaiAika(rivi->text(5), 7));
        y += deadlinenKorkeus + rivinJalkeen;

        double siirto = 0;
        if (nayta[0]) {
            mahtuu(korkeus(leipa, rivi->text(2)));
            teksti(lihava, vasen, y, otsikkoteksti[2]->text());
            teksti(leipa, arvonX, y, rivi->text(2));
            siirto = kategorianSiirto;
        }
        if (nayta[1]) {
            mahtuu(korkeus(leipa, rivi->text(3)));
            teksti(lihava, siirto + vasen, y, otsikkoteksti[3]->text());
            teksti(leipa, siirto + arvonX, y, rivi->text(3));
        }
        if (nayta[0]) {
            y += korkeus(leipa, rivi->text(2)) + rivinJalkeen;
        } else if (nayta[1]) {
            y += korkeus(leipa, rivi->text(3)) + rivinJalkeen;
        }

        y = tulostaKuvaus(p, rivi->text(7), y, W, H, uusiSivu);
        p.drawLine(QPointF(vasen, y), QPointF(W - vasen - oikea, y));
        y += viivanJalkeen;
    }
}

int ToDoWindow::tulostaKuvaus(QPainter &p, const QString &kuvausteksti, int y, double W, double H, const std::function<void()> &uusiSivu)
{
    const double kaari = W - (vasen + arvonSiirto) - oikea;
    QFont leipa = platform::painting::drawnFont(p, font());
    leipa.setPixelSize(leipakoko);
    QFont lihava = leipa;
    lihava.setBold(true);
    const QFontMetricsF mitat(leipa);
    const int T = static_cast<int>(std::max(mitat.height(), mitat.boundingRect(QRectF(0, 0, kaari, 1e9), Qt::TextWordWrap, kuvausteksti).height()));
    p.setFont(lihava);
    p.drawText(QPointF(vasen, y), otsikkoteksti[7]->text());
    if (T + y + rivinJalkeen <= H) {
        p.setFont(leipa);
        platform::painting::drawWordWrappedText(p, QRectF(vasen + arvonSiirto, y - mitat.ascent(), kaari, T + mitat.height()), kuvausteksti);
        return y + T + rivinJalkeen;
    }
    // The scratch area holds the text the block printer lays out.
    tilapaiskentta->setPlainText(kuvausteksti);
    const std::unique_ptr<QTextDocument> dokumentti(tilapaiskentta->document()->clone());
    dokumentti->setDefaultFont(leipa);
    if (platform::painting::drawsOnPaper(p)) {
        platform::painting::readyForPaper(*dokumentti);
    }
    dokumentti->setDocumentMargin(0);
    dokumentti->setTextWidth(kaari);
    // Lays the document out before its lines are read.
    (void)dokumentti->size();
    Kuvauslohkot lohkot(*dokumentti);
    lohkot.piirra(p, kuvauslohkonX, y - leipakoko, H - y, false);
    bool jatkui = false;
    while (!lohkot.valmis()) {
        uusiSivu();
        jatkui = true;
        lohkot.piirra(p, kuvauslohkonX, sivunYla - leipakoko, H - sivunYla, true);
    }
    if (!jatkui) {
        return y + T + rivinJalkeen;
    }
    return std::max(sivunYla, static_cast<int>(y + T + rivinJalkeen - H + 65));
}
