/*
 * Paints a month grid and reports the day clicked in it. Painting also refills the arrays of cell
 * dates, numbers and colours that the click handler and the day mark read, so a click is resolved
 * against the month painted last. A click on a dated cell stores the chosen date, emits
 * DateChoosen and leads to a repaint, which shows that date's month in place of the one set by
 * avaa().
 */
#include "notes/calendar.h"

#include "almanac/viikkokalenteri.h"
#include "canvases/piirtoalusta.h"
#include "text/catalog.h"
#include "ui/pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Calendar::Calendar(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    kaytaLiittymaa();
}

// Names the month that piirra() draws: a chosen date comes before the stored month. The list is
// indexed by the month number itself, so January is read at index 1.
QString Calendar::luettavaNimi() const
{
    const int kuukausi = ChoosenDate ? ChoosenDate->month() : nayttoKuukausi();
    const int vuosi = ChoosenDate ? ChoosenDate->year() : nayttoVuosi();
    return text::list(u"globaalitTermit.Tammikuu_Helmikuu_Maali").value(kuukausi) + u' ' + QString::number(vuosi);
}

QString Calendar::luettavaKuvaus() const
{
    return ChoosenDate ? viikkokalenteri::gPalautaPitkaPaivays(*ChoosenDate, true, true) : QString();
}

// Derives the cell unit from the widget's present size, then resizes the widget to the size
// computed from that unit and returns it. The stored month starts at today's, but a date already
// chosen still decides what is painted.
QSize Calendar::avaa()
{
    yksikko = pienikalenteri::solukoko(width(), height());
    const auto [leveys, korkeus] = pienikalenteri::sovitettuKoko(yksikko);
    resize(leveys, korkeus);
    Language = u"fi"_s;
    const platform::Date nyt = platform::Date::now();
    YearToShow = nyt.year();
    MonthToShow = nyt.month();
    BackTransparant = true;
    BackWETransparant = false;
    BackTitlesTransparant = false;
    LinesTransparant = true;
    ModePaivitys();
    return {leveys, korkeus};
}

void Calendar::paintEvent(QPaintEvent *)
{
    ilmoitaMuutoksesta(this);
    QPainter painter(this);
    Piirtoalusta g(painter);
    piirra(g);
}

void Calendar::piirra(Piirtoalusta &g)
{
    g.asetaKoko(yksikko.korkeus - 6);
    g.asetaVari(varit.line);
    g.asetaKynanKoko(1);
    // A chosen date shows its own month, and ShowMonth marks it there: the month is drawn once.
    if (ChoosenDate) {
        ShowMonth(g, ChoosenDate->year(), ChoosenDate->month());
    } else {
        ShowMonth(g, YearToShow, MonthToShow);
    }
}

// A zero year or month means none is set: nothing is drawn and the stored month stays. The values
// are stored before drawing because the titles read YearToShow and MonthToShow, not the arguments.
void Calendar::ShowMonth(Piirtoalusta &g, int vuosi, int kuukausi)
{
    if (vuosi == 0 || kuukausi == 0) {
        return;
    }
    MonthToShow = kuukausi;
    YearToShow = vuosi;
    sub_ShowBackMonth(g, vuosi, kuukausi);
    // Looked up only after the cells are refilled. A chosen date outside the grid stays chosen but
    // gets no mark.
    if (ChoosenDate && paivanSolu(*ChoosenDate) >= 0) {
        sub_SelectDay(g, ChoosenDate);
    }
}

void Calendar::ShowDate(Piirtoalusta &g, const std::optional<platform::Date> &paiva)
{
    if (!paiva) {
        ShowMonth(g, YearToShow, MonthToShow);
        return;
    }
    if (paiva->month() != MonthToShow || paiva->year() != YearToShow) {
        ShowMonth(g, paiva->year(), paiva->month());
    }
    // Comes after any change of month, since the day is found among the cells filled last; it also
    // lifts a mark that ShowMonth() drew for the earlier choice.
    sub_SelectDay(g, paiva);
}

void Calendar::sub_ShowBackMonth(Piirtoalusta &g, int vuosi, int kuukausi)
{
    if (vuosi == 0 || kuukausi == 0) {
        return;
    }
    const int h = yksikko.leveys;
    const int v = yksikko.korkeus;
    g.clearRect(0, 0, width(), height());
    sub_ShowBackTitles(g);
    if (!BackTransparant) {
        g.asetaVari(varit.back);
        g.fillRect(0, 2 * v, 7 * h, 6 * v);
    }
    // The last two columns are filled after the general background, so that their colour covers
    // it.
    if (!BackWETransparant) {
        g.asetaVari(varit.backWE);
        g.fillRect(5 * h, 2 * v, 2 * h, 8 * v);
    }
    g.asetaVari(varit.line);
    if (!LinesTransparant) {
        g.drawLine(0, 0, 0, 8 * v);
        g.drawLine(7 * h, 0, 7 * h, 8 * v);
        for (int k = 0; k <= 8; ++k) {
            g.drawLine(0, k * v, 7 * h, k * v);
        }
        // Inner verticals start one row down, leaving the month name and year an undivided row.
        for (int k = 1; k <= 6; ++k) {
            g.drawLine(k * h, v, k * h, 8 * v);
        }
    }
    const auto solut = pienikalenteri::kuukausi(vuosi, kuukausi, platform::Date::now(), {BackTransparant, BackWETransparant});
    // Each cell's entries are stored before numero() draws from them. The fresh background code
    // also replaces one still carrying the mark from an earlier paint.
    for (int i = 0; i < pienikalenteri::paivasoluja; ++i) {
        const pienikalenteri::Paivasolu &s = solut[std::size_t(i)];
        ArrayDates[std::size_t(i)] = s.paivays;
        m_solujenPaivat[std::size_t(i)] = QDate(s.paiva.year(), s.paiva.month(), s.paiva.day());
        ArrayNumbers[std::size_t(i)] = s.numero;
        ArrayTextColor[std::size_t(i)] = static_cast<int>(s.vari);
        ArrayBack[std::size_t(i)] = static_cast<int>(s.tausta);
        numero(g, i);
    }
}

void Calendar::sub_ShowBackTitles(Piirtoalusta &g)
{
    if (YearToShow == 0 || MonthToShow == 0) {
        return;
    }
    const int h = yksikko.leveys;
    const int v = yksikko.korkeus;
    if (BackTransparant) {
        g.clearRect(0, 0, 7 * h, v);
    } else {
        g.asetaVari(varit.back);
        g.fillRect(0, 0, 7 * h, v);
    }
    if (BackTitlesTransparant) {
        g.clearRect(0, v, 7 * h, v);
    } else {
        g.asetaVari(varit.backTitles);
        g.fillRect(0, v, 7 * h, v);
    }
    g.asetaVari(varit.textTitles);
    g.asetaLihavoitu(true);
    g.asetaKoko(v - 5);
    tekstiVasemmalle(g, pienikalenteri::kuukaudenNimi(Language, MonthToShow), 1);
    tekstiOikealle(g, QString::number(YearToShow), 1);
    // Regular weight and the size v - 6 stay in force for the day numbers drawn after the titles.
    g.asetaLihavoitu(false);
    g.asetaKoko(v - 6);
    for (int sarake = 1; sarake <= 7; ++sarake) {
        tekstiKeskelle(g, pienikalenteri::viikonpaivanKirjain(Language, sarake), sarake, 2);
    }
}

// Moves the mark to the date's cell and makes it the chosen date. With no date, or one outside the
// grid, it returns false before touching anything, so the earlier mark and choice remain.
bool Calendar::sub_SelectDay(Piirtoalusta &g, const std::optional<platform::Date> &paiva)
{
    if (!paiva) {
        return false;
    }
    const int valittu = paivanSolu(*paiva);
    if (valittu < 0) {
        return false;
    }
    for (int j = 0; j < pienikalenteri::paivasoluja; ++j) {
        // A code of 10 or more means marked: 12 goes back to 2, the cell gets its own fill again,
        // and the number is redrawn because the fill covered it.
        if (ArrayBack[std::size_t(j)] >= 10) {
            ArrayBack[std::size_t(j)] -= 10;
            taytaSolu(g, j, ArrayBack[std::size_t(j)]);
            numero(g, j);
        }
    }
    g.asetaVari(varit.backSelected);
    const int h = yksikko.leveys;
    const int v = yksikko.korkeus;
    // Two heading rows precede the days: cell 16 is column 2, row 4 from zero, filled from 2h + 1,
    // 4v + 1. The one-pixel inset spares the grid lines.
    g.fillRect((valittu % 7) * h + 1, (valittu / 7 + 2) * v + 1, h - 1, v - 1);
    // The loop above has removed any earlier mark, so choosing the same day again cannot add 10
    // twice.
    ArrayBack[std::size_t(valittu)] += 10;
    numero(g, valittu);
    ChoosenDate = paiva;
    return true;
}

// Compares calendar days only, as a chosen date also carries a time of day; -1 when the grid lacks
// the day.
int Calendar::paivanSolu(const platform::Date &paiva) const
{
    const auto solu = std::ranges::find(m_solujenPaivat, QDate(paiva.year(), paiva.month(), paiva.day()));
    return solu == m_solujenPaivat.end() ? -1 : static_cast<int>(solu - m_solujenPaivat.begin());
}

void Calendar::taytaSolu(Piirtoalusta &g, int i, int tausta)
{
    const int h = yksikko.leveys;
    const int v = yksikko.korkeus;
    const double x = (i % 7) * h + 1;
    const double y = (i / 7 + 2) * v + 1;
    // Code 0 is a transparent cell: it is cleared, since a fill would hide what lies behind it.
    if (tausta == 0) {
        g.clearRect(x, y, h - 1, v - 1);
        return;
    }
    g.asetaVari(tausta == 1 ? varit.back : varit.backWE);
    g.fillRect(x, y, h - 1, v - 1);
}

void Calendar::numero(Piirtoalusta &g, int i)
{
    const int vari = ArrayTextColor[std::size_t(i)];
    g.asetaVari(vari == 2 ? varit.textToday : vari == 1 ? varit.textOtherMonth : varit.textThisMonth);
    // Text places count from 1 and include the heading rows: cell 16 goes to column 3, row 5.
    tekstiKeskelle(g, QString::number(ArrayNumbers[std::size_t(i)]), i % 7 + 1, i / 7 + 3);
}

int Calendar::tekstinLeveys(Piirtoalusta &g, const QString &teksti) const
{
    // The fraction is dropped, so a width of 13.9 counts as 13 and texts are placed at whole
    // pixels.
    return static_cast<int>(std::trunc(g.stringWidth(teksti)));
}

int Calendar::tekstinKorkeus(Piirtoalusta &g, const QString &teksti) const
{
    return static_cast<int>(std::trunc(g.stringHeight(teksti)));
}

void Calendar::tekstiKeskelle(Piirtoalusta &g, const QString &teksti, int sarake, int rivi)
{
    const int x = (sarake - 1) * yksikko.leveys + pienikalenteri::puolet(yksikko.leveys) - pienikalenteri::puolet(tekstinLeveys(g, teksti));
    g.drawString(teksti, x, pienikalenteri::perusviiva(rivi, tekstinKorkeus(g, teksti), yksikko.korkeus));
}

void Calendar::tekstiVasemmalle(Piirtoalusta &g, const QString &teksti, int rivi)
{
    g.drawString(teksti, 4, pienikalenteri::perusviiva(rivi, tekstinKorkeus(g, teksti), yksikko.korkeus));
}

void Calendar::tekstiOikealle(Piirtoalusta &g, const QString &teksti, int rivi)
{
    // Ends 4 pixels before the seventh column's right edge, matching the left margin: with cells
    // 20 wide, a text of 30 starts at 106.
    const int x = 7 * yksikko.leveys - tekstinLeveys(g, teksti) - 4;
    g.drawString(teksti, x, pienikalenteri::perusviiva(rivi, tekstinKorkeus(g, teksti), yksikko.korkeus));
}

void Calendar::SetLanguage(const QString &kieli)
{
    Language = kieli;
    update();
}

int Calendar::nayttoKuukausi() const
{
    return MonthToShow > 0 ? MonthToShow : platform::Date::now().month();
}

int Calendar::nayttoVuosi() const
{
    return YearToShow > 0 ? YearToShow : platform::Date::now().year();
}

// Colours are read here and kept, so a switch of dark mode shows only after this call and a new
// paint.
void Calendar::ModePaivitys()
{
    varit = pienikalenteri::varit(pictures::isDarkMode());
}

// A context click chooses the day too, but returns false like a click outside the day cells, so
// that mousePressEvent() ignores the event and Qt offers it to the parent widget.
bool Calendar::hiiriAlas(int x, int y, bool kontekstiklikkaus)
{
    const std::optional<int> solu = pienikalenteri::paivasoluKohdassa(x, y, yksikko);
    if (!solu) {
        return false;
    }
    const QDate paiva = m_solujenPaivat[std::size_t(*solu)];
    // Cells hold invalid dates until the first paint; a click on one clears the choice and emits
    // nothing.
    if (paiva.isValid()) {
        // The day at the present time of day, as a typed date is read.
        const platform::Date nyt = platform::Date::now();
        ChoosenDate = platform::Date(paiva.year(), paiva.month(), paiva.day(), nyt.hour(), nyt.minute(), nyt.second());
    } else {
        ChoosenDate.reset();
    }
    if (ChoosenDate) {
        Q_EMIT DateChoosen(*ChoosenDate);
    }
    return !kontekstiklikkaus;
}

void Calendar::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const bool konteksti = event->button() == Qt::RightButton || (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier));
    const std::optional<platform::Date> ennen = ChoosenDate;
    if (hiiriAlas(p.x(), p.y(), konteksti)) {
        event->accept();
    } else {
        event->ignore();
    }
    // Nothing repaints a widget by itself here: the mark follows the click at once.
    if (ChoosenDate != ennen) {
        update();
    }
}

#include "moc_calendar.cpp"
