#include "printing/windowrvakuukaudenviikkokalenteriaukeamatpalstajako.h"

#include "common/pagesetupseen.h"
#include "common/pdftext.h"
#include "common/printers.h"
#include "common/tabroute.h"
#include "common/tekstiensovitus.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/printing.h"
#include "printing/viikkopalstat.h"
#include "printing/windowrvakuukaudenviikkokalenteriaukeamat.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using testing_support::aja;
using testing_support::Sana;
using testing_support::sanat;
using testing_support::sivuja;

namespace
{

constexpr double keskiviiva = 421; // the halves of a landscape A4 page

// The day numbers of the column headings of a page half, left to right and top down.
QList<int> paivat(const QList<Sana> &kaikki, bool oikea)
{
    QList<int> tulos;
    for (const Sana &s : kaikki) {
        bool luku = false;
        const int n = s.teksti.toInt(&luku);
        // Headings stand at 82.6 (Sunday of a shared column 315.25); the page heading at 35.
        if (luku && s.yMin > 50 && (s.xMin >= keskiviiva) == oikea && s.yMax < 330) {
            tulos.append(n);
        }
    }
    return tulos;
}

// The page heading of a half: the words above the columns.
QString otsikko(const QList<Sana> &kaikki, bool oikea)
{
    QStringList tulos;
    for (const Sana &s : kaikki) {
        if (s.yMax < 50 && (s.xMin >= keskiviiva) == oikea) {
            tulos.append(s.teksti);
        }
    }
    return tulos.join(u' ');
}

class Palstajako : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([] {
            return QDateTime(QDate(2025, 1, 31), QTime(12, 0));
        });
    }
    void TearDown() override
    {
        for (auto *w : platform::Window::openWindowsOf<WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako>()) {
            w->close();
        }
        for (auto *w : platform::Window::openWindowsOf<WindowRVAKuukaudenViikkokalenteriAukeamat>()) {
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::printing::setHandler({});
        platform::clock::setNow({});
    }
    WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako *avaa()
    {
        auto *w = new WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako(app);
        w->show();
        return w;
    }
    template<class T>
    static T *ohjain(QWidget *w, const QString &nimi)
    {
        T *o = w->findChild<T *>(nimi);
        EXPECT_NE(o, nullptr) << nimi.toStdString();
        return o;
    }
    // Prints through the dialogs into a PDF, with the date and the weekend choice given; in the page
    // setup the user chooses the paper the tab's instruction names.
    QString tulosta(QWidget *w, const QString &painike, const QString &paivays, bool yksiSarake, const QString &nimi)
    {
        ohjain<QLineEdit>(w, u"TextField1"_s)->setText(paivays);
        ohjain<QRadioButton>(w, yksiSarake ? u"RadioButton1palsta"_s : u"RadioButton2palstaa"_s)->setChecked(true);
        const QString polku = testing_support::outputDir() + u'/' + nimi;
        QFile::remove(polku);
        dialogeja = 0;
        const QPageLayout paperi = painike == u"PushButtonTulosta"_s
            ? QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter)
            : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter);
        platform::printing::setHandler([this, polku, paperi](platform::printing::Dialog d, QPrinter &p) {
            ++dialogeja;
            if (d == platform::printing::Dialog::PageSetup) {
                p.setPageLayout(paperi);
            } else {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(polku);
            }
            return true;
        });
        ohjain<QPushButton>(w, painike)->click();
        return polku;
    }
    static QString koko(const QString &pdf)
    {
        const QString t = aja(u"pdfinfo"_s, {pdf});
        return t.mid(t.indexOf(u"Page size:"_s) + 10).section(u'\n', 0, 0).trimmed();
    }

    App app;
    int dialogeja = 0;
};

} // namespace

TEST_F(Palstajako, OpensWithTwoColumnsAndTheTabSetsTheHeight)
{
    app.PPA5kkvaTulostusValinta = 2;
    auto *w = avaa();
    EXPECT_TRUE(ohjain<QRadioButton>(w, u"RadioButton2palstaa"_s)->isChecked());
    EXPECT_EQ(w->content()->height(), 380);
    EXPECT_FALSE(ohjain<QGroupBox>(w, u"GroupBox1"_s)->isVisible());
    ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(0);
    EXPECT_EQ(w->content()->height(), 350);
    EXPECT_TRUE(ohjain<QGroupBox>(w, u"GroupBox1"_s)->isVisible());
    EXPECT_EQ(ohjain<QPushButton>(w, u"PushButtonTulosta"_s)->geometry().top(), 290);
    // The weekend choice is not kept.
    ohjain<QRadioButton>(w, u"RadioButton1palsta"_s)->setChecked(true);
    w->close();
    EXPECT_TRUE(ohjain<QRadioButton>(avaa(), u"RadioButton2palstaa"_s)->isChecked());
}

TEST_F(Palstajako, TabGoesThroughTheDateTheTabsAndTheShownPageThenTheChoices)
{
    const struct {
        int sivu;
        QStringList sivulla;
        QStringList viikonloppu;
    } sivut[] = {
        {0, {u"PushButtonTulosta"_s, u"PushButtonSulje"_s}, {u"RadioButton2palstaa"_s}},
        {1, {u"PushButtonTulosta1"_s, u"PushButtonSulje1"_s}, {u"RadioButton2palstaa"_s}},
        // The month's weeks hide the weekend choice.
        {2, {u"PushButtonSulje3"_s, u"PushButtonTulosta4kerrallaan1"_s}, {}},
    };
    auto *w = avaa();
    for (const auto &s : sivut) {
        ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(s.sivu);
        const QStringList odotettu = QStringList {u"CheckBoxTulostaTapahtumat"_s, u"TabPanel1"_s} + s.sivulla + QStringList {u"PopupMenuVariValinta"_s}
            + s.viikonloppu + QStringList {u"TextField1"_s};
        EXPECT_EQ(testing_support::tabRoute(w, ohjain<QLineEdit>(w, u"TextField1"_s), int(odotettu.size())).join(u", "), odotettu.join(u", ")) << s.sivu;
    }
}

TEST_F(Palstajako, SettingsAreSharedWithTheSpreadWindow)
{
    auto *w = avaa();
    ohjain<QComboBox>(w, u"PopupMenuVariValinta"_s)->setCurrentIndex(4);
    ohjain<QCheckBox>(w, u"CheckBoxTulostaTapahtumat"_s)->setChecked(true);
    ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(1);
    w->close();
    EXPECT_EQ(app.PPA5kkvaTulostusValinta, 1);
    auto *aukeamat = new WindowRVAKuukaudenViikkokalenteriAukeamat(app);
    aukeamat->show();
    EXPECT_EQ(ohjain<QComboBox>(aukeamat, u"PopupMenuVariValinta"_s)->currentText(), u"Vihreä"_s);
    EXPECT_TRUE(ohjain<QCheckBox>(aukeamat, u"CheckBoxTulostaTapahtumat"_s)->isChecked());
    ohjain<QComboBox>(aukeamat, u"PopupMenuVariValinta"_s)->setCurrentIndex(6);
    aukeamat->close();
    EXPECT_EQ(ohjain<QComboBox>(avaa(), u"PopupMenuVariValinta"_s)->currentText(), u"Harmaa"_s);
}

// Where nobody can answer (a signal, the display gone), each week-page window puts its choices
// into the settings as its close does.
TEST_F(Palstajako, WhereNobodyAnswersEitherWeekPageWindowStoresItsChoices)
{
    struct Tapaus {
        const char *nimi;
        std::function<platform::Window *()> avaa;
    };
    const Tapaus tapaukset[] = {
        {"the week pages side by side",
            [this] {
                return avaa();
            }},
        {"the month's spreads",
            [this] {
                auto *w = new WindowRVAKuukaudenViikkokalenteriAukeamat(app);
                w->show();
                return w;
            }},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.PPA5kkvavariValinta = 0;
        app.PPA5kkvaTulostaTapahtumat = false;
        app.PPA5kkvaTulostusValinta = 0;
        platform::Window *w = t.avaa();
        ohjain<QComboBox>(w, u"PopupMenuVariValinta"_s)->setCurrentIndex(4);
        ohjain<QCheckBox>(w, u"CheckBoxTulostaTapahtumat"_s)->setChecked(true);
        ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(1);
        platform::dialogs::setUnanswered();
        w->storeUnanswered();
        platform::dialogs::setUnanswered(false);
        EXPECT_EQ(app.PPA5kkvavariValinta, 4);
        EXPECT_TRUE(app.PPA5kkvaTulostaTapahtumat);
        EXPECT_EQ(app.PPA5kkvaTulostusValinta, 1);
        w->close();
    }
}

// Only a real calendar date prints, blanks around it let go; any other text prints nothing and
// tells nothing.
TEST_F(Palstajako, AnUnreadableDatePrintsNothing)
{
    auto *w = avaa();
    QStringList viestit;
    platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
        viestit << m.text;
        return platform::dialogs::Button::Action;
    });
    for (const QString &painike : {u"PushButtonTulosta"_s, u"PushButtonTulosta1"_s, u"PushButtonTulosta4kerrallaan1"_s}) {
        SCOPED_TRACE(painike.toStdString());
        for (const QString &teksti : {u"huomenna"_s, u"abc"_s, u"32.1.2027"_s, u"29.2.2027"_s, u"1.13.2027"_s, QString(), u"1.1."_s,
                 u"\u0000\uFFFD\u001B"_s}) {
            SCOPED_TRACE(teksti.toStdString());
            tulosta(w, painike, teksti, false, u"ei.pdf"_s);
            EXPECT_EQ(dialogeja, 0);
        }
        tulosta(w, painike, u"  1.1.2027 "_s, false, u"ei.pdf"_s);
        EXPECT_EQ(dialogeja, 2) << "a date with blanks around it prints";
    }
    EXPECT_EQ(viestit, QStringList());
    platform::dialogs::setHandler({});
}

TEST_F(Palstajako, TheEventTableCoversTheWeeksAroundTheAskedMonth)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    QString tietueet;
    for (const char *paiva : {"20231225", "20231226", "20240211", "20240212", "20240229", "20250229", "20250325", "20250326", "20250512", "20250513"}) {
        tietueet += QString::fromLatin1(paiva) + u"¶¶09:00†Kokous†0†0†0†PT1H†"_s + id + u"†\n"_s;
    }
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(tietueet));
    app.naytaVanhatMerkinnatKKlistassa = true;
    auto *w = avaa();
    auto *kentta = ohjain<QLineEdit>(w, u"TextField1"_s);
    kentta->setText(u"15.1.2024"_s);
    const auto &t = w->paivittaisTapahtumat();
    EXPECT_TRUE(t[12][25].isEmpty());
    EXPECT_FALSE(t[12][26].isEmpty());
    EXPECT_FALSE(t[2][11].isEmpty());
    EXPECT_TRUE(t[2][12].isEmpty());
    kentta->setText(u"3.2.2024"_s);
    EXPECT_FALSE(t[2][29].isEmpty());
    // On any day of the month the same range.
    for (const QString &paiva : {u"1.4.2025"_s, u"30.4.2025"_s}) {
        SCOPED_TRACE(paiva.toStdString());
        kentta->setText(paiva);
        EXPECT_TRUE(t[3][25].isEmpty());
        EXPECT_FALSE(t[3][26].isEmpty());
        EXPECT_FALSE(t[5][12].isEmpty());
        EXPECT_TRUE(t[5][13].isEmpty());
    }
    // 29 February 2025 is no date: the record is not read into the cell.
    kentta->setText(u"1.2.2025"_s);
    EXPECT_TRUE(t[2][29].isEmpty());
}

TEST_F(Palstajako, AWeekOnTwoA5Pages)
{
    auto *w = avaa();
    const QString pdf = tulosta(w, u"PushButtonTulosta"_s, u"31.1.2024"_s, false, u"a5.pdf"_s);
    EXPECT_EQ(dialogeja, 2);
    ASSERT_EQ(sivuja(pdf), 2);
    EXPECT_TRUE(koko(pdf).contains(u"(A5)"_s)) << koko(pdf).toStdString();
    const QList<Sana> vasen = sanat(pdf, 1);
    const QList<Sana> oikea = sanat(pdf, 2);
    EXPECT_EQ(otsikko(vasen, false), u"Viikko 5 Tammikuu 2024"_s);
    EXPECT_EQ(otsikko(oikea, false), u"Viikko 5 Helmikuu 2024"_s);
    EXPECT_EQ(paivat(vasen, false), (QList<int> {29, 30, 31, 1}));
    EXPECT_EQ(paivat(oikea, false), (QList<int> {2, 3, 4}));
    // The right page's first slot (14.1 to 100.7) stays empty below the heading.
    for (const Sana &s : oikea) {
        EXPECT_FALSE(s.yMin > 50 && s.xMin < 100) << s.teksti.toStdString();
    }
}

TEST_F(Palstajako, AWeekOnOneA4Sheet)
{
    auto *w = avaa();
    const QString pdf = tulosta(w, u"PushButtonTulosta1"_s, u"1.1.2025"_s, true, u"a4.pdf"_s);
    ASSERT_EQ(sivuja(pdf), 1);
    EXPECT_TRUE(koko(pdf).startsWith(u"842 x 595"_s)) << koko(pdf).toStdString();
    const QList<Sana> s = sanat(pdf, 1);
    EXPECT_EQ(otsikko(s, false), u"Viikko 1 Joulukuu 2024"_s);
    EXPECT_EQ(otsikko(s, true), u"Viikko 1 Tammikuu 2025"_s);
    EXPECT_EQ(paivat(s, false), (QList<int> {30, 31, 1}));
    EXPECT_EQ(paivat(s, true), (QList<int> {2, 3, 4, 5}));
    double vasenReuna = 1e9;
    double oikeaReuna = 0;
    for (const Sana &sana : s) {
        if (sana.yMax < 50 && sana.xMin >= keskiviiva) {
            vasenReuna = std::min(vasenReuna, sana.xMin);
            oikeaReuna = std::max(oikeaReuna, sana.xMax);
        }
    }
    EXPECT_NEAR((vasenReuna + oikeaReuna) / 2, 639.15, 1.5);
    // Saturday and Sunday share the column at 690: Sunday's heading in the lower half.
    const auto otsikkoSana = [&s](const QString &teksti) -> const Sana * {
        for (const Sana &sana : s) {
            if (sana.teksti == teksti && sana.xMin > 690 && sana.yMin > 50) {
                return &sana;
            }
        }
        return nullptr;
    };
    const Sana *lauantai = otsikkoSana(u"Lauantai"_s);
    const Sana *sunnuntai = otsikkoSana(u"Sunnuntai"_s);
    ASSERT_TRUE(lauantai && sunnuntai);
    // Baselines from the boxes' bottoms less the font's descent (0.276 of the 14-point size).
    EXPECT_NEAR(lauantai->yMax - 0.276 * 14, 82.6, 0.5);
    EXPECT_NEAR(sunnuntai->yMax - 0.276 * 14, 315.25, 0.5);

    // The week of the clocks' spring change (30 March 2025) prints each day once.
    const QString kevat = tulosta(w, u"PushButtonTulosta1"_s, u"26.3.2025"_s, false, u"kesaaika.pdf"_s);
    const QList<Sana> k = sanat(kevat, 1);
    EXPECT_EQ(paivat(k, false), (QList<int> {24, 25, 26}));
    EXPECT_EQ(paivat(k, true), (QList<int> {27, 28, 29, 30}));
}

TEST_F(Palstajako, TheWeeksOfAMonth)
{
    auto *w = avaa();
    for (const bool yksiSarake : {true, false}) {
        SCOPED_TRACE(yksiSarake);
        const QString pdf = tulosta(w, u"PushButtonTulosta4kerrallaan1"_s, u"15.3.2024"_s, yksiSarake, u"maaliskuu.pdf"_s);
        ASSERT_EQ(sivuja(pdf), 6);
        EXPECT_TRUE(koko(pdf).startsWith(u"842 x 595"_s)) << koko(pdf).toStdString();
        const QList<Sana> s1 = sanat(pdf, 1);
        EXPECT_EQ(otsikko(s1, false), u"Viikko 10 Maaliskuu 2024"_s);
        EXPECT_EQ(paivat(s1, false), (QList<int> {4, 5, 6}));
        EXPECT_TRUE(otsikko(s1, true).isEmpty());
        EXPECT_TRUE(paivat(s1, true).isEmpty());
        const QList<Sana> s2 = sanat(pdf, 2);
        EXPECT_EQ(otsikko(s2, false), u"Viikko 9 Helmikuu 2024"_s);
        EXPECT_EQ(otsikko(s2, true), u"Viikko 9 Helmikuu 2024"_s);
        EXPECT_EQ(paivat(s2, false), (QList<int> {26, 27, 28}));
        EXPECT_EQ(paivat(s2, true), (QList<int> {29, 1, 2, 3}));
        const QList<Sana> s5 = sanat(pdf, 5);
        EXPECT_EQ(paivat(s5, false), (QList<int> {1, 2, 3}));
        EXPECT_EQ(paivat(s5, true), (QList<int> {21, 22, 23, 24}));
        const QList<Sana> s6 = sanat(pdf, 6);
        EXPECT_EQ(paivat(s6, true), (QList<int> {28, 29, 30, 31}));
    }
}

TEST_F(Palstajako, EventsFillTheirBlocksAndFramesTakeTheLineColour)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    ASSERT_TRUE(
        app.tapahtumavarasto.korvaaKaikki(u"20250203¶¶19:00†Konsertti†0†0†0†PT1H†"_s + id + u"†\n20250203¶¶08:00†Aamukahvi†0†0†0†PT1H†"_s + id + u"†\n"_s));
    app.PPA5kkvavariValinta = 4;
    app.PPA5kkvaTulostaTapahtumat = true;
    auto *w = avaa();
    const QString pdf = tulosta(w, u"PushButtonTulosta1"_s, u"3.2.2025"_s, false, u"vihrea.pdf"_s);
    const QList<Sana> s = sanat(pdf, 1);
    const auto loyda = [&s](const QString &teksti) -> const Sana * {
        for (const Sana &sana : s) {
            if (sana.teksti.startsWith(teksti)) {
                return &sana;
            }
        }
        return nullptr;
    };
    const Sana *aamu = loyda(u"08:00"_s);
    const Sana *ilta = loyda(u"19:00"_s);
    ASSERT_TRUE(aamu && ilta);
    // The boxes start 15 printer dots (0.9 points at 1200 dpi) below 84.6 points; the morning
    // block there, the evening block 310 points lower, in Monday's column at 100.7.
    EXPECT_GT(aamu->yMin, 85);
    EXPECT_LT(aamu->yMax, 99);
    EXPECT_GT(ilta->yMin, 395);
    EXPECT_LT(ilta->yMax, 409);
    EXPECT_GT(aamu->xMin, 100.7);
    EXPECT_LT(aamu->xMin, 104);

    const QString kuva = testing_support::outputDir() + u"/vihrea"_s;
    aja(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-aa"_s, u"no"_s, u"-aaVector"_s, u"no"_s, u"-singlefile"_s, u"-png"_s, pdf, kuva});
    const QImage sivu(kuva + u".png"_s);
    ASSERT_FALSE(sivu.isNull());
    int vihreita = 0;
    for (int y = 90; y < 580; ++y) {
        for (int x = 95; x < 110; ++x) {
            vihreita += (sivu.pixel(x, y) & 0xFFFFFF) == 0x00FF00 ? 1 : 0;
        }
    }
    EXPECT_GT(vihreita, 300);
}

// With no setup remembered every layout's page setup opens on the platform's defaults: the paper
// and two-sided printing are the user's to choose, as the instructions say.
// The week's pages, on two A5 pages and on one A4 sheet, print its days' events as text that reads
// back from the PDF word for word, the letters that the face joins into one glyph included.
TEST_F(Palstajako, ThePrintedWeekReadsBackAsItWasWritten)
{
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(testing_support::ligatuuripaivat(QDate(2025, 2, 3))));
    app.PPA5kkvaTulostaTapahtumat = true;
    auto *w = avaa();
    for (const QString &painike : {u"PushButtonTulosta"_s, u"PushButtonTulosta1"_s}) {
        SCOPED_TRACE(painike.toStdString());
        EXPECT_EQ(testing_support::puuttuvatSanat(tulosta(w, painike, u"3.2.2025"_s, false, u"sanat.pdf"_s), testing_support::ligatuurisanat()), QStringList());
    }
}

// A crowded week's events, on every layout and both weekend forms: each line of the wrap stays
// within its day's column, on its block's 9-point lines, none broken again by the drawing, as the
// wrap measures the face as the page sets it. Down the page nothing bounds a block: Saturday's
// lines in the shared column go on over Sunday's half.
TEST_F(Palstajako, ACrowdedWeekStaysInsideItsColumnsOnEveryLayout)
{
    // Monday 27 January 2025 to Wednesday 5 March: the month's weeks of February.
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(testing_support::ruuhkaisetPaivat(QDate(2025, 1, 27), 38)));
    app.PPA5kkvaTulostaTapahtumat = true;
    app.naytaVanhatMerkinnatKKlistassa = true;
    struct Asettelu {
        const char *nimi;
        QString painike;
        bool yksiSarake;
        viikkopalstat::Asettelu palstat;
    };
    const Asettelu asettelut[] = {
        {"a week on two A5 pages", u"PushButtonTulosta"_s, false, viikkopalstat::kahdelleA5sivulle(false)},
        {"a week on two A5 pages, the weekend in one column", u"PushButtonTulosta"_s, true, viikkopalstat::kahdelleA5sivulle(true)},
        {"a week on an A4 sheet", u"PushButtonTulosta1"_s, false, viikkopalstat::A4arkille(false)},
        {"a week on an A4 sheet, the weekend in one column", u"PushButtonTulosta1"_s, true, viikkopalstat::A4arkille(true)},
        {"the weeks of the month", u"PushButtonTulosta4kerrallaan1"_s, true, viikkopalstat::kuukaudenViikot()},
    };
    constexpr double koko = 9;
    constexpr double laskeuma = 0.276 * koko; // PT Sans Narrow's descent
    constexpr double T = 84.6 + 15 * 72.0 / 1200; // the boxes' top: 15 dots at 1200 dots an inch
    constexpr double sunnuntai = T + 233; // the top of Sunday's lines in a shared column
    // Whether the baseline stands on the line grid from `yla`.
    const auto rivilla = [](double pohja, double yla) {
        const double rivi = (pohja - yla) / koko;
        return rivi > 0.5 && std::abs(rivi - std::round(rivi)) < 0.3 / koko;
    };
    auto *w = avaa();
    for (const Asettelu &a : asettelut) {
        SCOPED_TRACE(a.nimi);
        const QString pdf = tulosta(w, a.painike, u"5.2.2025"_s, a.yksiSarake, u"ruuhka.pdf"_s);
        ASSERT_EQ(sivuja(pdf), viikkopalstat::sivuja(a.palstat));
        const double leveys = a.yksiSarake ? 112.8 : 86.6;
        bool lauantaiJatkuu = false;
        for (int sivu = 1; sivu <= sivuja(pdf); ++sivu) {
            for (const Sana &s : sanat(pdf, sivu)) {
                const double korkeus = s.yMax - s.yMin;
                if (s.yMin < T || korkeus < koko || korkeus > 1.5 * koko) {
                    continue; // not an event line's word
                }
                SCOPED_TRACE(u"page %1: %2"_s.arg(sivu).arg(s.teksti).toStdString());
                const viikkopalstat::Palsta *palsta = nullptr;
                for (const viikkopalstat::Puolisko &p : a.palstat) {
                    for (const viikkopalstat::Palsta &c : p.palstat) {
                        if (p.sivu + 1 == sivu && s.xMin >= c.x && s.xMin < c.x + leveys) {
                            palsta = &c;
                        }
                    }
                }
                ASSERT_NE(palsta, nullptr);
                EXPECT_GE(s.xMin, palsta->x + 1 - 0.05);
                EXPECT_LE(s.xMax, palsta->x + leveys);
                // The blocks' lines: morning, afternoon and evening from T, T + 155 and T + 310;
                // a shared weekend column's halves from T and T + 233.
                const std::vector<double> ylat = palsta->sarake == viikkopalstat::Sarake::Kokonainen ? std::vector<double> {T, T + 155, T + 310}
                                                                                                       : std::vector<double> {T, sunnuntai};
                const double pohja = s.yMax - laskeuma;
                EXPECT_TRUE(std::ranges::any_of(ylat, [&](double yla) {
                    return rivilla(pohja, yla);
                })) << "baseline " << pohja;
                lauantaiJatkuu = lauantaiJatkuu || (palsta->sarake != viikkopalstat::Sarake::Kokonainen && pohja > sunnuntai && rivilla(pohja, T));
            }
        }
        EXPECT_EQ(lauantaiJatkuu, a.yksiSarake);
    }
}

TEST_F(Palstajako, FirstSetupsOpenOnThePlatformsDefaults)
{
    auto *w = avaa();
    ohjain<QLineEdit>(w, u"TextField1"_s)->setText(u"5.2.2025"_s);
    testing_support::expectPageSetupsOnPlatformDefaults({ohjain<QPushButton>(w, u"PushButtonTulosta"_s),
        ohjain<QPushButton>(w, u"PushButtonTulosta1"_s),
        ohjain<QPushButton>(w, u"PushButtonTulosta4kerrallaan1"_s)});
    // Cancelled, nothing is stored.
    EXPECT_TRUE(app.printteriAsetuksetRVAkvka.isEmpty());
    EXPECT_TRUE(app.printteriAsetuksetRVAkvka4.isEmpty());
}

// Both A4 tabs give the four-up instruction in the same words, with its closing line feed, in the
// lower part of the tab above the buttons.
TEST_F(Palstajako, BothA4TabsGiveTheFourUpInstruction)
{
    const QString ohje
        = u"\"Tulosta 4 sivua kerrallaan\" tekee kaksi viikonpäivää rinnakkain vaakasuunnassa olevalle A4-sivulle ja kunkin sivun kääntöpuolelle kyseisen viikonpäivän jälkeisen päivän. Varmista siis, että 1) sivunkoko on A4, 2) tulostat vaakasuuntaiselle paperille ja 3) että kaksipuoleisuus on valittu.\n"_s;
    auto *w = avaa();
    const struct {
        int sivu;
        QString nimio;
    } sivut[] = {{1, u"Label5"_s}, {2, u"Label6"_s}};
    for (const auto &s : sivut) {
        SCOPED_TRACE(s.sivu);
        ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(s.sivu);
        auto *l = ohjain<QLabel>(w, s.nimio);
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->text(), ohje);
        // 380 points high, the labels stand at 255, 54 points in from the right edge.
        EXPECT_EQ(l->geometry().topLeft(), QPoint(40, 255));
        EXPECT_EQ(l->height(), 53);
        EXPECT_EQ(w->content()->width() - (l->geometry().right() + 1), 849 - 795);
    }
}

// Every tab's texts read in full inside the window.
TEST_F(Palstajako, EachTabsTextsFitInsideTheWindow)
{
    auto *w = avaa();
    const auto tarkista = [w] {
        const QStringList leikatut = testing_support::leikatutTekstit(w);
        EXPECT_TRUE(leikatut.isEmpty()) << testing_support::luettelo(leikatut);
        const QStringList ulkona = testing_support::ikkunanUlkopuolella(w->content());
        EXPECT_TRUE(ulkona.isEmpty()) << testing_support::luettelo(ulkona);
    };
    const auto valilehdet = w->findChildren<QTabWidget *>();
    tarkista();
    for (QTabWidget *t : valilehdet) {
        for (int i = 0; i < t->count(); ++i) {
            SCOPED_TRACE(t->tabText(i).toStdString());
            t->setCurrentIndex(i);
            tarkista();
        }
    }
}
