#include "printing/windowrvakalenterisivuntulostus.h"

#include "common/pdftext.h"
#include "common/printers.h"
#include "common/tabroute.h"
#include "common/tekstiensovitus.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/printing.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "state/tehtavalista.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;
using testing_support::aja;
using testing_support::Sana;
using testing_support::sanat;
using testing_support::sivuja;

namespace
{

// The day numbers of the page headings ("6." of "6. TAMMIKUUTA"), left to right.
QStringList otsikoidenPaivat(const QList<Sana> &kaikki)
{
    QList<Sana> luvut;
    for (qsizetype i = 0; i + 1 < kaikki.size(); ++i) {
        if (kaikki[i + 1].teksti.endsWith(u"KUUTA"_s) && kaikki[i].teksti.endsWith(u'.')) {
            luvut.append(kaikki[i]);
        }
    }
    std::sort(luvut.begin(), luvut.end(), [](const Sana &a, const Sana &b) {
        return a.xMin < b.xMin;
    });
    QStringList tulos;
    for (const Sana &s : luvut) {
        tulos << s.teksti.chopped(1);
    }
    return tulos;
}

// A printed line of a day page: the side it is on, where its day's page begins there, and in that
// page's points its left end, its baseline's row and its right end; with its words.
struct Viiva {
    int sivu;
    double x0;
    double vasen, pohja, oikea;
    QString teksti;
};

// The lines below the notes area's top rule of every day page in the PDF, whose pages stand at the
// scale on its sides with their tops at `yla`; `paivia` counts the day pages.
QList<Viiva> muistiinpanoalueenRivit(const QString &pdf, double mittakaava, double yla, int &paivia)
{
    QList<Viiva> viivat;
    for (int sivu = 1; sivu <= sivuja(pdf); ++sivu) {
        const QList<Sana> kaikki = sanat(pdf, sivu);
        // Each day's page by its notes heading, which stands at x 36.
        QList<double> alut;
        for (const Sana &s : kaikki) {
            if (s.teksti == u"MUISTIINPANOT"_s) {
                alut.append(s.xMin - 36 * mittakaava);
            }
        }
        paivia += int(alut.size());
        for (const Sana &s : kaikki) {
            const auto x0 = std::ranges::find_if(alut, [&](double x) {
                return s.xMin >= x && s.xMin < x + 420 * mittakaava;
            });
            const double pohja = (s.yMax - yla) / mittakaava;
            // Not on a day page (the six-up's reference marks), or above the notes area.
            if (x0 == alut.end() || pohja < 470) {
                continue;
            }
            const double vasen = (s.xMin - *x0) / mittakaava;
            const double oikea = (s.xMax - *x0) / mittakaava;
            // The notes and the events beside them, each line by its baseline.
            const auto sama = std::ranges::find_if(viivat, [&](const Viiva &v) {
                return v.sivu == sivu && v.x0 == *x0 && std::abs(v.pohja - pohja) < 0.5 && (v.vasen >= 284) == (vasen >= 284);
            });
            if (sama == viivat.end()) {
                viivat.append({sivu, *x0, vasen, pohja, oikea, s.teksti});
            } else if (vasen > sama->vasen) {
                sama->oikea = oikea;
                sama->teksti += u' ' + s.teksti;
            }
        }
    }
    return viivat;
}

// The three kinds of day page, each on the paper its tab names.
struct Asettelu {
    const char *nimi;
    QString painike;
    QPageSize::PageSizeId koko;
    QPageLayout::Orientation suunta;
};
const Asettelu asettelut[] = {
    {"single pages", u"PushButtonTulosta"_s, QPageSize::A5, QPageLayout::Portrait},
    {"four up", u"PushButtonTulosta4kerrallaan"_s, QPageSize::A4, QPageLayout::Landscape},
    {"six up", u"PushButtonTulostaMikro"_s, QPageSize::A4, QPageLayout::Landscape},
};

class Paivasivut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([] {
            return QDateTime(QDate(2025, 1, 2), QTime(12, 0));
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return platform::dialogs::Button::Action;
        });
    }
    void TearDown() override
    {
        for (auto *w : platform::Window::openWindowsOf<WindowRVAkalenterisivuntulostus>()) {
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::printing::setHandler({});
        platform::dialogs::setHandler({});
        platform::clock::setNow({});
    }

    WindowRVAkalenterisivuntulostus *avaa(const QString &alku = u"6.1.2025"_s)
    {
        auto *w = new WindowRVAkalenterisivuntulostus(app);
        w->show();
        ohjain<QLineEdit>(w, u"TextFieldAlkupaiva"_s)->setText(alku);
        return w;
    }
    template<class T>
    static T *ohjain(QWidget *w, const QString &nimi)
    {
        T *o = w->findChild<T *>(nimi);
        EXPECT_NE(o, nullptr) << nimi.toStdString();
        return o;
    }
    // Prints with the button into a PDF, the page setup choosing the paper; the dialogs answered.
    // The print dialog chooses a printer of `tarkkuus` dots per inch, none: the PDF's own.
    QString tulosta(QWidget *w, const QString &painike, const QString &nimi, QPageSize::PageSizeId koko, QPageLayout::Orientation suunta, int tarkkuus = 0)
    {
        const QString polku = testing_support::outputDir() + u'/' + nimi;
        QFile::remove(polku);
        dialogeja = 0;
        platform::printing::setHandler([this, polku, koko, suunta, tarkkuus](platform::printing::Dialog d, QPrinter &p) {
            ++dialogeja;
            if (d == platform::printing::Dialog::PageSetup) {
                tarjottu = p.pageLayout();
                p.setPageLayout(QPageLayout(QPageSize(koko), suunta, QMarginsF(), QPageLayout::Millimeter));
            } else {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(polku);
                if (tarkkuus > 0) {
                    p.setResolution(tarkkuus);
                }
            }
            return true;
        });
        ohjain<QPushButton>(w, painike)->click();
        return polku;
    }
    static QString tiedot(const QString &pdf)
    {
        return aja(u"pdfinfo"_s, {pdf});
    }
    static QImage kuva(const QString &pdf, int sivu)
    {
        return testing_support::sivunKuva(pdf, sivu, 72, false);
    }
    static bool onVaria(const QImage &kuva, const QRect &alue, QRgb vari)
    {
        for (int y = alue.top(); y <= alue.bottom(); ++y) {
            for (int x = alue.left(); x <= alue.right(); ++x) {
                if ((kuva.pixel(x, y) & 0xFFFFFF) == (vari & 0xFFFFFF)) {
                    return true;
                }
            }
        }
        return false;
    }

    App app;
    QStringList viestit;
    int dialogeja = 0;
    // What the page-setup dialog was opened on.
    QPageLayout tarjottu;
};

} // namespace

TEST_F(Paivasivut, OpensWithTheStoredChoicesAndStoresThemOnClosing)
{
    auto *w = avaa();
    EXPECT_FALSE(ohjain<QCheckBox>(w, u"CheckBoxTulostaMyosKuvaus"_s)->isChecked());
    EXPECT_EQ(ohjain<QComboBox>(w, u"PopupMenuVariValinta"_s)->currentText(), u"Syaani"_s);
    EXPECT_EQ(ohjain<QTabWidget>(w, u"TabPanel1"_s)->currentIndex(), 0);
    EXPECT_EQ(ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->currentText(), u"Älä pienennä"_s);
    EXPECT_EQ(ohjain<QLineEdit>(w, u"TextFieldYlakorjaus"_s)->text(), u"0"_s);
    EXPECT_EQ(w->content()->height(), 360);

    ohjain<QCheckBox>(w, u"CheckBoxNaytaAjat"_s)->setChecked(true);
    ohjain<QComboBox>(w, u"PopupMenuVariValinta"_s)->setCurrentIndex(7);
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(2);
    EXPECT_EQ(app.PPA5PienennysValinta, 2);
    ohjain<QLineEdit>(w, u"TextFieldYlakorjaus"_s)->setText(u"abc"_s);
    ohjain<QLineEdit>(w, u"TextFieldVasenkorjaus"_s)->setText(u"-2,5"_s);
    w->close();
    EXPECT_TRUE(app.PPA5naytaAjat);
    EXPECT_EQ(app.PPA5variValinta, 7);
    EXPECT_EQ(app.PP5AYlaReunaMuutos, 0);
    EXPECT_EQ(app.PPA5VasenreunaMuutos, -2.5);

    auto *toinen = avaa();
    EXPECT_TRUE(ohjain<QCheckBox>(toinen, u"CheckBoxNaytaAjat"_s)->isChecked());
    EXPECT_EQ(ohjain<QComboBox>(toinen, u"PopupMenuVariValinta"_s)->currentText(), u"Musta"_s);
    EXPECT_EQ(ohjain<QLineEdit>(toinen, u"TextFieldVasenkorjaus"_s)->text(), QLocale().toString(-2.5));
}

// Where nobody can answer (a signal, the display gone), the choices and the corrections typed,
// the focus still in the last field, go into the settings as the close puts them.
TEST_F(Paivasivut, WhereNobodyAnswersTheChoicesAndTheCorrectionsTypedAreStored)
{
    auto *w = avaa();
    w->activateWindow();
    ohjain<QCheckBox>(w, u"CheckBoxTulostaMyosKuvaus"_s)->setChecked(true);
    ohjain<QComboBox>(w, u"PopupMenuVariValinta"_s)->setCurrentIndex(7);
    ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(2);
    for (const QString &nimi : {u"TextFieldYlakorjaus"_s, u"TextFieldVasenkorjaus"_s}) {
        auto *kentta = ohjain<QLineEdit>(w, nimi);
        kentta->setFocus();
        kentta->selectAll();
        QTest::keyClicks(kentta, nimi == u"TextFieldYlakorjaus"_s ? QLocale().toString(1.5) : u"-3"_s);
    }
    platform::dialogs::setUnanswered();
    w->storeUnanswered();
    platform::dialogs::setUnanswered(false);
    EXPECT_TRUE(app.PPA5tulostaKuvaus);
    EXPECT_EQ(app.PPA5variValinta, 7);
    EXPECT_EQ(app.PPA5TulostusValinta, 2);
    EXPECT_EQ(app.PP5AYlaReunaMuutos, 1.5);
    EXPECT_EQ(app.PPA5VasenreunaMuutos, -3);
}

TEST_F(Paivasivut, DayCountStaysAtLeastOneAndTabsSetTheHeight)
{
    auto *w = avaa();
    auto *maara = ohjain<QLineEdit>(w, u"TextFieldMontaPaivaa"_s);
    EXPECT_TRUE(maara->text().isEmpty());
    QTest::keyClicks(maara, u"a12"_s);
    EXPECT_EQ(maara->text(), u"12"_s);
    maara->clear();
    EXPECT_EQ(maara->text(), u"1"_s);
    maara->setText(u"0"_s);
    EXPECT_EQ(maara->text(), u"1"_s);
    maara->setText(u"99999999999999"_s);
    EXPECT_EQ(maara->text(), QString::number(paivasivu::suurinPaivienMaara));

    auto *valilehdet = ohjain<QTabWidget>(w, u"TabPanel1"_s);
    const struct {
        int sivu;
        int korkeus;
    } korkeudet[] = {{1, 400}, {2, 386}, {0, 360}};
    for (const auto &k : korkeudet) {
        valilehdet->setCurrentIndex(k.sivu);
        EXPECT_EQ(w->content()->height(), k.korkeus);
        EXPECT_EQ(ohjain<QPushButton>(w, u"PushButtonSulje"_s)->isVisible(), k.sivu == 0);
        EXPECT_EQ(ohjain<QPushButton>(w, u"PushButtonTulostaMikro"_s)->isVisible(), k.sivu == 2);
        // The buttons follow the lower edge, 40 points above it.
        for (const char16_t *nimi : {u"PushButtonSulje", u"PushButtonSulje1", u"PushButtonSulje2", u"PushButtonTulosta", u"PushButtonTulostaMikro"}) {
            EXPECT_EQ(ohjain<QPushButton>(w, QString::fromUtf16(nimi))->geometry().bottom() + 1, k.korkeus - 40) << k.sivu;
        }
    }
}

TEST_F(Paivasivut, TabGoesThroughTheUpperFieldsThenTheShownPagesControls)
{
    const QStringList ylaosa = {u"TextFieldMontaPaivaa"_s, u"CheckBoxTulostaMyosKuvaus"_s, u"CheckBoxNaytaAjat"_s, u"PopupMenuVariValinta"_s, u"TabPanel1"_s};
    const struct {
        int sivu;
        QStringList sivulla;
    } sivut[] = {
        {0, {u"PushButtonTulosta"_s, u"PushButtonSulje"_s}},
        {1, {u"PushButtonTulosta4kerrallaan"_s, u"PushButtonSulje1"_s}},
        {2, {u"PopupMenuPienenna"_s, u"PushButtonSulje2"_s, u"PushButtonTulostaMikro"_s, u"TextFieldYlakorjaus"_s, u"TextFieldVasenkorjaus"_s}},
    };
    auto *w = avaa();
    for (const auto &s : sivut) {
        ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(s.sivu);
        const QStringList odotettu = ylaosa + s.sivulla + QStringList {u"TextFieldAlkupaiva"_s};
        EXPECT_EQ(testing_support::tabRoute(w, ohjain<QLineEdit>(w, u"TextFieldAlkupaiva"_s), int(odotettu.size())).join(u", "), odotettu.join(u", ")) << s.sivu;
    }
}

// Every page of the tabs reads in full: the window opens at its design's width, so that the fields
// on the right keep clear of the explanations.
TEST_F(Paivasivut, EachTabsTextsFitAndKeepClearOfTheFields)
{
    auto *w = avaa();
    EXPECT_EQ(w->content()->width(), w->designSize().width());
    auto *valilehdet = ohjain<QTabWidget>(w, u"TabPanel1"_s);
    for (int sivu = 0; sivu < 3; ++sivu) {
        SCOPED_TRACE(sivu);
        valilehdet->setCurrentIndex(sivu);
        const QStringList leikatut = testing_support::leikatutTekstit(w);
        EXPECT_TRUE(leikatut.isEmpty()) << testing_support::luettelo(leikatut);
        const QStringList ulkona = testing_support::ikkunanUlkopuolella(w->content());
        EXPECT_TRUE(ulkona.isEmpty()) << testing_support::luettelo(ulkona);
    }
    const QRect ohje = ohjain<QWidget>(w, u"LabelSivunMaarittelyOhje"_s)->geometry();
    for (const QString &kentta : {u"LabelYla"_s, u"TextFieldYlakorjaus"_s, u"LabelVasen"_s, u"TextFieldVasenkorjaus"_s}) {
        EXPECT_FALSE(ohje.intersects(ohjain<QWidget>(w, kentta)->geometry())) << kentta.toStdString();
    }
}

TEST_F(Paivasivut, SinglePagesPrintOnA5InTheLineColour)
{
    auto *w = avaa();
    // The page-setup dialog opens on the instruction's A5 portrait.
    const QString pdf = tulosta(w, u"PushButtonTulosta"_s, u"yksi.pdf"_s, QPageSize::A5, QPageLayout::Portrait);
    EXPECT_EQ(tarjottu.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(tarjottu.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(ohjain<QLineEdit>(w, u"TextFieldMontaPaivaa"_s)->text(), u"1"_s);
    EXPECT_EQ(sivuja(pdf), 1);
    EXPECT_TRUE(tiedot(pdf).contains(u"420 x 595 pts (A5)"_s)) << tiedot(pdf).toStdString();
    EXPECT_FALSE(app.printteriAsetuksetRVA.isEmpty());
    const QString teksti = aja(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_TRUE(teksti.contains(u"6. TAMMIKUUTA 2025"_s)) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(u"TEHTÄVÄT"_s));
    EXPECT_TRUE(onVaria(kuva(pdf, 1), QRect(100, 36, 100, 4), 0x0092D1));

    ohjain<QComboBox>(w, u"PopupMenuVariValinta"_s)->setCurrentIndex(7);
    const QImage musta = kuva(tulosta(w, u"PushButtonTulosta"_s, u"musta.pdf"_s, QPageSize::A5, QPageLayout::Portrait), 1);
    EXPECT_TRUE(onVaria(musta, QRect(100, 36, 100, 4), 0x000000));
    EXPECT_FALSE(onVaria(musta, QRect(0, 0, 419, 595), 0x0092D1));

    // Reduced to fit 76 mm × 101 mm: 48.1 % from the paper's corner, the bottom rule at y 270.
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(1);
    const QImage pieni = kuva(tulosta(w, u"PushButtonTulosta"_s, u"pieni.pdf"_s, QPageSize::A5, QPageLayout::Portrait), 1);
    EXPECT_TRUE(onVaria(pieni, QRect(40, 268, 100, 4), 0x000000));
    EXPECT_FALSE(onVaria(pieni, QRect(0, 290, 419, 300), 0x000000));

    ohjain<QLineEdit>(w, u"TextFieldMontaPaivaa"_s)->setText(u"3"_s);
    EXPECT_EQ(sivuja(tulosta(w, u"PushButtonTulosta"_s, u"kolme.pdf"_s, QPageSize::A5, QPageLayout::Portrait)), 3);
}

TEST_F(Paivasivut, FourUpPutsTheDaysInSheetOrder)
{
    auto *w = avaa();
    auto *maara = ohjain<QLineEdit>(w, u"TextFieldMontaPaivaa"_s);
    maara->setText(u"8"_s);
    const QString pdf = tulosta(w, u"PushButtonTulosta4kerrallaan"_s, u"nelja.pdf"_s, QPageSize::A4, QPageLayout::Landscape);
    EXPECT_EQ(tarjottu.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(tarjottu.orientation(), QPageLayout::Landscape);
    ASSERT_EQ(sivuja(pdf), 4);
    EXPECT_TRUE(tiedot(pdf).contains(u"842 x 595 pts (A4)"_s));
    const QStringList odotetut[] = {{u"6"_s, u"8"_s}, {u"9"_s, u"7"_s}, {u"10"_s, u"12"_s}, {u"13"_s, u"11"_s}};
    for (int sivu = 1; sivu <= 4; ++sivu) {
        SCOPED_TRACE(sivu);
        EXPECT_EQ(otsikoidenPaivat(sanat(pdf, sivu)), odotetut[sivu - 1]);
    }
    EXPECT_EQ(maara->text(), u"8"_s);

    // A start that is no date prints nothing, but the count is rounded already.
    maara->setText(u"5"_s);
    ohjain<QLineEdit>(w, u"TextFieldAlkupaiva"_s)->setText(u"ei päivä"_s);
    tulosta(w, u"PushButtonTulosta4kerrallaan"_s, u"ei.pdf"_s, QPageSize::A4, QPageLayout::Landscape);
    EXPECT_EQ(dialogeja, 0);
    EXPECT_EQ(maara->text(), u"8"_s);
    maara->setText(u"1"_s);
    ohjain<QPushButton>(w, u"PushButtonTulosta4kerrallaan"_s)->click();
    EXPECT_EQ(maara->text(), u"4"_s);
}

TEST_F(Paivasivut, SixUpMirrorsTheBackAndMovesItByTheCorrections)
{
    auto *w = avaa(u"30.12.2025"_s);
    ohjain<QLineEdit>(w, u"TextFieldMontaPaivaa"_s)->setText(u"1"_s);
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(1);
    const QString pdf = tulosta(w, u"PushButtonTulostaMikro"_s, u"kuusi.pdf"_s, QPageSize::A4, QPageLayout::Landscape);
    EXPECT_EQ(ohjain<QLineEdit>(w, u"TextFieldMontaPaivaa"_s)->text(), u"6"_s);
    ASSERT_EQ(sivuja(pdf), 2);
    const QList<Sana> etu = sanat(pdf, 1);
    const QList<Sana> taka = sanat(pdf, 2);
    EXPECT_EQ(otsikoidenPaivat(etu), QStringList({u"30"_s, u"1"_s, u"3"_s}));
    EXPECT_EQ(otsikoidenPaivat(taka), QStringList({u"4"_s, u"2"_s, u"31"_s}));
    // The reference marks stand on the first side only.
    const auto merkki = [](const QList<Sana> &s) {
        return std::count_if(s.begin(), s.end(), [](const Sana &x) {
            return x.teksti == u"100"_s;
        });
    };
    EXPECT_EQ(merkki(etu), 1);
    EXPECT_EQ(merkki(taka), 0);
    // Slot 0's page begins 34.6 mm from the left and 54.6 mm from the top: its heading 36 and 26
    // reduced points further in.
    // The weekday that begins the leftmost heading.
    const auto ensimmainen = [](const QList<Sana> &s) {
        Sana vasen {QString(), 1e9, 0};
        for (qsizetype i = 0; i + 2 < s.size(); ++i) {
            if (s[i + 2].teksti.endsWith(u"KUUTA"_s) && s[i].xMin < vasen.xMin) {
                vasen = s[i];
            }
        }
        return vasen;
    };
    constexpr double mm = 72 / 25.4;
    const Sana etuOtsikko = ensimmainen(etu);
    EXPECT_NEAR(etuOtsikko.xMin, 0.116498 * 297 * mm + 36 / 2.0792, 1);
    EXPECT_NEAR(etuOtsikko.yMin, 0.26 * 210 * mm + 26 / 2.0792 - 11 / 2.0792, 1.5);

    // Corrections in the printer's own dots move only the back: on a printer of 600 dots per
    // inch, as on one of 300, 20 dots down and 10 to the left.
    ohjain<QLineEdit>(w, u"TextFieldYlakorjaus"_s)->setText(u"20"_s);
    ohjain<QLineEdit>(w, u"TextFieldVasenkorjaus"_s)->setText(u"-10"_s);
    for (const int tarkkuus : {300, 600}) {
        SCOPED_TRACE(tarkkuus);
        const QString siirretty = tulosta(w, u"PushButtonTulostaMikro"_s, u"siirretty.pdf"_s, QPageSize::A4, QPageLayout::Landscape, tarkkuus);
        const Sana uusiEtu = ensimmainen(sanat(siirretty, 1));
        const Sana uusiTaka = ensimmainen(sanat(siirretty, 2));
        const Sana vanhaTaka = ensimmainen(taka);
        EXPECT_NEAR(uusiEtu.xMin, etuOtsikko.xMin, 0.05);
        EXPECT_NEAR(uusiEtu.yMin, etuOtsikko.yMin, 0.05);
        EXPECT_NEAR(uusiTaka.xMin - vanhaTaka.xMin, -10 * 72.0 / tarkkuus, 0.05);
        EXPECT_NEAR(uusiTaka.yMin - vanhaTaka.yMin, 20 * 72.0 / tarkkuus, 0.05);
    }
}

// After single pages on A5, the six-up's page setup offers its landscape A4 sheet, and a user who
// takes it gets all three pages of each side whole.
TEST_F(Paivasivut, SixUpAfterA5SinglePagesPrintsThreeWholePagesASide)
{
    auto *w = avaa();
    tulosta(w, u"PushButtonTulosta"_s, u"a5.pdf"_s, QPageSize::A5, QPageLayout::Portrait);
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(1);
    const QString pdf = testing_support::outputDir() + u"/kuusi-a5-jalkeen.pdf"_s;
    QFile::remove(pdf);
    platform::printing::setHandler([&pdf](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::Print) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    ohjain<QPushButton>(w, u"PushButtonTulostaMikro"_s)->click();
    EXPECT_TRUE(tiedot(pdf).contains(u"842 x 595 pts (A4)"_s)) << tiedot(pdf).toStdString();
    EXPECT_EQ(otsikoidenPaivat(sanat(pdf, 1)), QStringList({u"6"_s, u"8"_s, u"10"_s}));
    EXPECT_EQ(otsikoidenPaivat(sanat(pdf, 2)), QStringList({u"11"_s, u"9"_s, u"7"_s}));
    // The rightmost page ends inside the sheet.
    for (const Sana &sana : sanat(pdf, 1)) {
        EXPECT_LT(sana.xMax, 842) << sana.teksti.toStdString();
    }
}

// The reference squares keep their sizes in the printer's own dots: 100, 50 and 10 dots, their
// labels under them, each from its square's left edge and readable, 9 points high at any
// resolution: side by side at 300 dots per inch, where they fit there, and on finer printers a
// line apart where one would run into the next. They stand from the printable area's corner, the
// pages from the paper's.
TEST_F(Paivasivut, SixUpReferenceMarksStandReadableFromThePrintableCorner)
{
    auto *w = avaa();
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(1);
    struct Rivi {
        const char *nimi;
        QMarginsF reunat; // mm
        int tarkkuus; // dots per inch
        bool rinnakkain; // the labels on one line, 150 dots down
    };
    const Rivi rivit[] = {
        {"no margins", QMarginsF(), 300, true},
        {"a wide margin", QMarginsF(20, 15, 20, 15), 300, true},
        {"600 dots per inch", QMarginsF(), 600, false},
        {"1200 dots per inch and a margin", QMarginsF(10, 5, 10, 5), 1200, false},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        const QString pdf = testing_support::outputDir() + u"/merkit.pdf"_s;
        QFile::remove(pdf);
        platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
            if (d == platform::printing::Dialog::PageSetup) {
                p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, r.reunat, QPageLayout::Millimeter));
            } else {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
                p.setResolution(r.tarkkuus);
            }
            return true;
        });
        ohjain<QPushButton>(w, u"PushButtonTulostaMikro"_s)->click();
        const double piste = 72.0 / r.tarkkuus; // points per dot
        const double vasen = r.reunat.left() * 72 / 25.4;
        const double yla = r.reunat.top() * 72 / 25.4;
        const QList<Sana> kaikki = sanat(pdf, 1);
        const auto nimio = [&](const QString &teksti) {
            const auto loytyi = std::find_if(kaikki.begin(), kaikki.end(), [&](const Sana &s) {
                return s.teksti == teksti && s.yMax < yla + 60;
            });
            return loytyi == kaikki.end() ? std::optional<Sana>() : std::optional<Sana>(*loytyi);
        };
        const std::optional<Sana> nimiot[] = {nimio(u"100"_s), nimio(u"50"_s), nimio(u"10"_s)};
        const double vasemmat[] = {10, 170, 270};
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(nimiot[i]);
            const Sana &n = *nimiot[i];
            EXPECT_NEAR(n.xMin, vasen + vasemmat[i] * piste, 0.5);
            // Under the squares, which end 110 dots down; at 300 dots per inch 150 dots down.
            EXPECT_GT(n.yMin, yla + 110 * piste);
            if (r.rinnakkain) {
                EXPECT_NEAR(n.yMax, yla + 150 * piste, 3);
            }
            // Readable: 9 points high, never shrunk with the dots.
            EXPECT_GT(n.yMax - n.yMin, 6);
            for (std::size_t j = i + 1; j < 3; ++j) {
                const Sana &m = *nimiot[j];
                EXPECT_FALSE(testing_support::paallekkain(n, m)) << j;
                if (r.rinnakkain) {
                    EXPECT_NEAR(n.yMin, m.yMin, 0.1) << j;
                }
            }
        }

        // The squares' outlines, at the printer's dots, where a dot is a pixel of the picture.
        const int x0 = qRound(r.reunat.left() * r.tarkkuus / 25.4);
        const int y0 = qRound(r.reunat.top() * r.tarkkuus / 25.4);
        const QImage kuva = testing_support::sivunKuva(pdf, 1, r.tarkkuus, true, QRect(x0, y0, 300, 120));
        ASSERT_FALSE(kuva.isNull());
        const auto sininen = [&](int x, int y) {
            return onVaria(kuva, QRect(x - 2, y - 2, 5, 5), 0x0092D1);
        };
        for (const int x : {10, 110, 170, 220}) {
            SCOPED_TRACE(x);
            EXPECT_TRUE(sininen(x, 105));
        }
        EXPECT_FALSE(sininen(60, 60));
        EXPECT_FALSE(sininen(195, 85));
        EXPECT_TRUE(sininen(60, 10));
        EXPECT_TRUE(sininen(275, 100));
        // The first page still begins 34.6 mm from the paper's left edge, whatever the margins.
        const auto otsikko = std::find_if(kaikki.begin(), kaikki.end(), [](const Sana &s) {
            return s.teksti == u"MAANANTAI"_s;
        });
        ASSERT_NE(otsikko, kaikki.end());
        EXPECT_NEAR(otsikko->xMin, 0.116498 * 297 * 72 / 25.4 + 36 / 2.0792, 1);
    }
}

// The single pages and the six-up sheets share one page setup, each starting from the one last
// chosen for the other, the six-up on its own landscape A4 sheet; the four-up keeps its own.
// Before anything is kept each offers its paper.
TEST_F(Paivasivut, SingleAndSixUpPagesShareAPageSetupAndTheFourUpKeepsItsOwn)
{
    auto *w = avaa();
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(1);
    struct Rivi {
        const char *nimi;
        QString painike;
        QPageSize::PageSizeId tarjottu; // offered by the page setup
        QPageLayout::Orientation tarjottuSuunta;
        QPageSize::PageSizeId valittu; // then chosen in it
        QPageLayout::Orientation suunta;
    };
    const Rivi rivit[] = {
        {"six up, nothing kept", u"PushButtonTulostaMikro"_s, QPageSize::A4, QPageLayout::Landscape, QPageSize::A3, QPageLayout::Landscape},
        {"four up, nothing kept", u"PushButtonTulosta4kerrallaan"_s, QPageSize::A4, QPageLayout::Landscape, QPageSize::Letter, QPageLayout::Landscape},
        {"single pages after the six-up", u"PushButtonTulosta"_s, QPageSize::A3, QPageLayout::Landscape, QPageSize::B5, QPageLayout::Portrait},
        // An A5 or B5 upright cuts the third day page off every sheet.
        {"six up after the single pages", u"PushButtonTulostaMikro"_s, QPageSize::A4, QPageLayout::Landscape, QPageSize::A4, QPageLayout::Landscape},
        {"four up keeps its own", u"PushButtonTulosta4kerrallaan"_s, QPageSize::Letter, QPageLayout::Landscape, QPageSize::Letter, QPageLayout::Landscape},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        tulosta(w, r.painike, u"jaettu.pdf"_s, r.valittu, r.suunta);
        EXPECT_EQ(tarjottu.pageSize().id(), r.tarjottu);
        EXPECT_EQ(tarjottu.orientation(), r.tarjottuSuunta);
    }
    EXPECT_EQ(platform::printing::layoutFromText(app.printteriAsetuksetRVA)->pageSize().id(), QPageSize::A4);
}

// Under LANG=C.UTF-8 (the default locale the C one) every kind of day page still heads its days
// with the Finnish weekday and month.
TEST_F(Paivasivut, DayPagesAreHeadedInFinnishWhateverTheLocale)
{
    const QLocale ennen;
    QLocale::setDefault(QLocale::c());
    auto *w = avaa(u"22.3.2027"_s);
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(1);
    for (const Asettelu &r : asettelut) {
        SCOPED_TRACE(r.nimi);
        const QString teksti = aja(u"pdftotext"_s, {tulosta(w, r.painike, u"c-%1.pdf"_s.arg(r.painike), r.koko, r.suunta), u"-"_s});
        EXPECT_TRUE(teksti.contains(u"MAANANTAI"_s)) << teksti.toStdString();
        EXPECT_TRUE(teksti.contains(u"22. MAALISKUUTA 2027"_s)) << teksti.toStdString();
        EXPECT_FALSE(teksti.contains(u"MONDAY"_s) || teksti.contains(u"MARCH"_s)) << teksti.toStdString();
    }
    QLocale::setDefault(ennen);
}

TEST_F(Paivasivut, SixUpWithoutAReductionSaysWhyAndOpensNoDialog)
{
    auto *w = avaa();
    tulosta(w, u"PushButtonTulostaMikro"_s, u"ei.pdf"_s, QPageSize::A4, QPageLayout::Landscape);
    EXPECT_EQ(dialogeja, 0);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().contains(u"Älä pienennä"_s));
}

// A task prints once, in the task block, and the calendars keep their tasks after a print.
TEST_F(Paivasivut, TasksPrintInTheirBlockAndStayInTheCalendars)
{
    ToDoItem tehtava {.Nimi = u"Soita"_s, .Sisalto = u"äidille"_s, .paivittaistapahtumiin = platform::Date(2025, 1, 6)};
    ASSERT_TRUE(tehtavalista::kirjoita(tehtavalista::tallennusPolku(), {tehtava}).onnistui);
    app.asetaNaytaToDoItems(tehtavalista::kalentereihin({tehtava}));
    auto *w = avaa();
    ASSERT_EQ(w->tehtavat().size(), 1);
    const QString pdf = tulosta(w, u"PushButtonTulosta"_s, u"tehtava.pdf"_s, QPageSize::A5, QPageLayout::Portrait);
    const QString teksti = aja(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_EQ(teksti.count(u"Soita"_s), 1) << teksti.toStdString();
    EXPECT_EQ(app.naytaToDoItems.size(), 1);
    EXPECT_TRUE(store::palautaPaivaTapahtumat(app, platform::Date(2025, 1, 6), false, true, false, false, false).contains(u"Soita"_s));
}

// A task the calendars list for the day but the to-do file, read when the window opened, does
// not (one added or changed since) prints with the day's other lines; one both list, once.
TEST_F(Paivasivut, TasksTheFileLacksPrintWithTheDaysLinesAndNoTaskTwice)
{
    const platform::Date paiva(2025, 1, 6);
    const ToDoItem soita {.Nimi = u"Soita"_s, .Sisalto = u"äidille"_s, .paivittaistapahtumiin = paiva};
    const ToDoItem maaraaika {.Nimi = u"Soita"_s, .Sisalto = u"äidille"_s, .deadline = platform::Date(2025, 1, 6, 12, 0)};
    const ToDoItem maito {.Nimi = u"Maitoa"_s, .paivittaistapahtumiin = paiva};
    struct Case {
        const char *name;
        QList<ToDoItem> tiedostossa;
        QList<ToDoItem> kalentereissa;
        int soita;
        int maitoa;
    };
    const Case cases[] = {
        {"only in the calendars", {}, {soita}, 1, 0},
        {"in both", {soita}, {soita}, 1, 0},
        {"due that day in the file, listed that day in the calendars", {maaraaika}, {soita}, 1, 0},
        {"one in both and one added since", {soita}, {soita, maito}, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tehtavalista::kirjoita(tehtavalista::tallennusPolku(), c.tiedostossa).onnistui);
        app.asetaNaytaToDoItems(c.kalentereissa);
        auto *w = avaa();
        const QString teksti = aja(u"pdftotext"_s, {tulosta(w, u"PushButtonTulosta"_s, u"tehtavat.pdf"_s, QPageSize::A5, QPageLayout::Portrait), u"-"_s});
        EXPECT_EQ(teksti.count(u"Soita"_s), c.soita) << teksti.toStdString();
        EXPECT_EQ(teksti.count(u"Maitoa"_s), c.maitoa) << teksti.toStdString();
        w->close();
    }
}

// With "Tulosta myös kuvaus Schedulessa" ticked an event's description prints under its title
// while the calendars show descriptions; unticked, or with the calendars showing none, the title
// alone.
TEST_F(Paivasivut, TheDescriptionBoxPrintsTheDescriptionTheCalendarsShow)
{
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20250106¶¶10:00†Kokous†0†0†0†PT1H††Huone 2\\nTuo muistiinpanot\n"_s));
    struct Case {
        const char *name;
        bool kalentereissa; // App::naytaSelitysTapahtumakentalla
        bool ruksi;
        bool kuvaus;
    };
    const Case cases[] = {
        {"ticked, the calendars without descriptions", false, true, false},
        {"ticked, the calendars with descriptions", true, true, true},
        {"unticked", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.naytaSelitysTapahtumakentalla = c.kalentereissa;
        auto *w = avaa();
        ohjain<QCheckBox>(w, u"CheckBoxTulostaMyosKuvaus"_s)->setChecked(c.ruksi);
        const QString teksti = aja(u"pdftotext"_s, {tulosta(w, u"PushButtonTulosta"_s, u"kuvaus.pdf"_s, QPageSize::A5, QPageLayout::Portrait), u"-"_s});
        EXPECT_TRUE(teksti.contains(u"Kokous"_s)) << teksti.toStdString();
        EXPECT_EQ(teksti.contains(u"Huone 2"_s), c.kuvaus) << teksti.toStdString();
        EXPECT_EQ(teksti.contains(u"Tuo muistiinpanot"_s), c.kuvaus) << teksti.toStdString();
        w->close();
    }
}

// Evening events after the schedule's last hour print in the notes area above its bottom rule,
// with their descriptions, on every kind of day page.
TEST_F(Paivasivut, EveningEventsPrintInTheNotesAreaOnEveryLayout)
{
    app.naytaSelitysTapahtumakentalla = true;
    ASSERT_TRUE(
        app.tapahtumavarasto.korvaaKaikki(u"20250106¶¶17:30†Jooga†0†0†0†PT1H††Tuo matto\\nJa vesipullo‡18:00†Kuoroharjoitus†0†0†0†PT2H††Nuotit mukaan\n"_s));
    auto *w = avaa();
    ohjain<QCheckBox>(w, u"CheckBoxTulostaMyosKuvaus"_s)->setChecked(true);
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(1);
    constexpr double mm = 72 / 25.4;
    struct Rivi {
        const char *nimi;
        QString painike;
        QPageSize::PageSizeId koko;
        QPageLayout::Orientation suunta;
        double x0, y0, mittakaava; // where the 6th's page stands on the first side
    };
    const Rivi rivit[] = {
        {"single pages", u"PushButtonTulosta"_s, QPageSize::A5, QPageLayout::Portrait, 0, 0, 1 / 2.0792},
        {"four up", u"PushButtonTulosta4kerrallaan"_s, QPageSize::A4, QPageLayout::Landscape, 0, 0, 1},
        {"six up", u"PushButtonTulostaMikro"_s, QPageSize::A4, QPageLayout::Landscape, 0.116498 * 297 * mm, 0.26 * 210 * mm, 1 / 2.0792},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        const QList<Sana> kaikki = sanat(tulosta(w, r.painike, u"ilta.pdf"_s, r.koko, r.suunta));
        int loydetyt = 0;
        for (const Sana &s : kaikki) {
            if (QStringList {u"Jooga"_s, u"matto"_s, u"vesipullo"_s, u"Kuoroharjoitus"_s, u"Nuotit"_s}.contains(s.teksti)) {
                SCOPED_TRACE(s.teksti.toStdString());
                ++loydetyt;
                EXPECT_GE(s.yMin, r.y0 + 469 * r.mittakaava);
                EXPECT_LE(s.yMax, r.y0 + 561 * r.mittakaava);
                EXPECT_GE(s.xMin, r.x0 + 284 * r.mittakaava);
            }
        }
        EXPECT_EQ(loydetyt, 5);
    }
}

// Events before the schedule's first hour print on every layout above the first hour, right of the
// schedule's title: inside the frame, clear of the heading, the titles and the hour labels and of
// one another, with their times where they are shown; a long one wraps where the rules end, and a
// morning fuller than that room ends its last line shown in "…". The schedule's own event stays on
// its hour.
TEST_F(Paivasivut, EarlyEventsPrintAboveTheFirstHourOnEveryLayout)
{
    app.Viikkokalenteri_paivittais_AikaAlkaa = 8;
    app.Viikkokalenteri_paivittais_tuntejaKerralla = 8;
    struct Aamu {
        const char *nimi;
        QString tietueet;
        QStringList nimet; // of the early events
        QStringList ajat; // their times as printed
        bool katkaistu;
        QStringList muut = {}; // further words of their titles
    };
    QStringList monta;
    QStringList monenNimet;
    QStringList monenAjat;
    for (int i = 0; i < 8; ++i) {
        monta << u"%1:15†Aamu%2†0†0†0†PT1H††"_s.arg(i, 2, 10, QLatin1Char('0')).arg(i + 1);
        monenNimet << u"Aamu%1"_s.arg(i + 1);
        monenAjat << u"%1:15\u2013%2:15"_s.arg(i, 2, 10, QLatin1Char('0')).arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    const QString kahvi = u"07:00†Kahvi Oulun kentällä Annen kanssa ja Pasilan väen†0†0†0†PT1H††"_s;
    const QStringList kahvinSanat {u"Oulun"_s, u"kentällä"_s, u"Annen"_s, u"kanssa"_s, u"ja"_s, u"Pasilan"_s, u"väen"_s};
    const Aamu aamut[] = {
        {"at six and at seven",
            u"20250106¶¶06:00†Aamulenkki†0†0†0†PT1H††‡07:00†Aamiainen†0†0†0†PT30M††‡09:00†Kokous†0†0†0†PT1H††\n"_s,
            {u"Aamulenkki"_s, u"Aamiainen"_s},
            {u"06:00\u201307:00"_s, u"07:00\u201307:30"_s},
            false},
        {"a full morning", u"20250106¶¶"_s + monta.join(u"‡"_s) + u"‡09:00†Kokous†0†0†0†PT1H††\n"_s, monenNimet, monenAjat, true},
        {"a long event", u"20250106¶¶"_s + kahvi + u"‡09:00†Kokous†0†0†0†PT1H††\n"_s, {u"Kahvi"_s}, {u"07:00\u201308:00"_s}, false, kahvinSanat},
        {"a long event after another",
            u"20250106¶¶06:00†Aamulenkki†0†0†0†PT1H††‡"_s + kahvi + u"‡09:00†Kokous†0†0†0†PT1H††\n"_s,
            {u"Aamulenkki"_s, u"Kahvi"_s},
            {u"06:00\u201307:00"_s, u"07:00\u201308:00"_s},
            true,
            kahvinSanat},
    };
    constexpr double mm = 72 / 25.4;
    struct Rivi {
        const char *nimi;
        QString painike;
        QPageSize::PageSizeId koko;
        QPageLayout::Orientation suunta;
        int pienennys;
        double x0, y0, mittakaava; // where the 6th's page stands on the first side
    };
    const Rivi rivit[] = {
        {"single pages", u"PushButtonTulosta"_s, QPageSize::A5, QPageLayout::Portrait, 0, 0, 0, 1},
        {"single pages reduced", u"PushButtonTulosta"_s, QPageSize::A5, QPageLayout::Portrait, 1, 0, 0, 1 / 2.0792},
        {"four up", u"PushButtonTulosta4kerrallaan"_s, QPageSize::A4, QPageLayout::Landscape, 0, 0, 0, 1},
        {"six up", u"PushButtonTulostaMikro"_s, QPageSize::A4, QPageLayout::Landscape, 1, 0.116498 * 297 * mm, 0.26 * 210 * mm, 1 / 2.0792},
    };
    for (const Aamu &a : aamut) {
        SCOPED_TRACE(a.nimi);
        ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(a.tietueet));
        for (const bool naytaAjat : {true, false}) {
            SCOPED_TRACE(naytaAjat ? "times shown" : "times hidden");
            for (const Rivi &r : rivit) {
                SCOPED_TRACE(r.nimi);
                auto *w = avaa();
                ohjain<QCheckBox>(w, u"CheckBoxNaytaAjat"_s)->setChecked(naytaAjat);
                ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(r.pienennys);
                const QString pdf = tulosta(w, r.painike, u"aamu-%1-%2.pdf"_s.arg(&a - aamut).arg(&r - rivit), r.koko, r.suunta);
                w->close();
                // The 6th's page, in its own points.
                QList<Sana> sivun;
                for (Sana s : sanat(pdf)) {
                    s.xMin = (s.xMin - r.x0) / r.mittakaava;
                    s.xMax = (s.xMax - r.x0) / r.mittakaava;
                    s.yMin = (s.yMin - r.y0) / r.mittakaava;
                    s.yMax = (s.yMax - r.y0) / r.mittakaava;
                    if (s.xMin >= 0 && s.xMax <= 420 && s.yMin >= 0 && s.yMax <= 595) {
                        sivun.append(s);
                    }
                }
                QList<Sana> varatut;
                QList<Sana> aamun;
                for (const Sana &s : std::as_const(sivun)) {
                    const bool nimio = s.xMin > 265 && s.xMin < 285 && s.teksti.toInt() >= 8;
                    if (s.yMax < 38 || s.teksti == u"TEHTÄVÄT"_s || s.teksti == u"AIKATAULU"_s || nimio) {
                        varatut.append(s);
                    } else if (s.xMin >= 285 && s.yMax < 75) {
                        aamun.append(s);
                    }
                }
                EXPECT_GE(varatut.size(), 4 + 2 + 8);
                const auto loytyy = [&](const QString &t) {
                    return std::ranges::any_of(aamun, [&](const Sana &s) {
                        return s.teksti == t || s.teksti == t + u'\u2026';
                    });
                };
                int naytetyt = 0;
                for (qsizetype i = 0; i < a.nimet.size(); ++i) {
                    if (loytyy(a.nimet.at(i))) {
                        ++naytetyt;
                        EXPECT_EQ(loytyy(a.ajat.at(i)), naytaAjat) << a.ajat.at(i).toStdString();
                    }
                }
                const bool merkki = std::ranges::any_of(aamun, [](const Sana &s) {
                    return s.teksti.endsWith(u'\u2026');
                });
                EXPECT_EQ(merkki, a.katkaistu);
                if (a.katkaistu) {
                    EXPECT_GE(naytetyt, 2);
                    EXPECT_FALSE(naytetyt == a.nimet.size() && std::ranges::all_of(a.muut, loytyy)) << "something is left out";
                } else {
                    EXPECT_EQ(naytetyt, a.nimet.size());
                    EXPECT_TRUE(std::ranges::all_of(a.muut, loytyy));
                }
                for (const Sana &s : std::as_const(aamun)) {
                    SCOPED_TRACE(s.teksti.toStdString());
                    // Glyphs stand on the printer's dots, a tenth of a point of a reduced page.
                    constexpr double hius = 0.15;
                    EXPECT_GE(s.yMin, 42);
                    EXPECT_LE(s.yMax, 71);
                    EXPECT_LE(s.xMax, 384 + hius);
                    for (const Sana &v : std::as_const(varatut)) {
                        EXPECT_FALSE(testing_support::paallekkain(s, v)) << v.teksti.toStdString();
                    }
                    for (const Sana &t : std::as_const(aamun)) {
                        EXPECT_TRUE(&s == &t || !testing_support::paallekkain(s, t)) << t.teksti.toStdString();
                    }
                }
                // 09:00 on the schedule's scale, an hour below the first.
                const auto kokous = std::ranges::find(sivun, u"Kokous"_s, &Sana::teksti);
                ASSERT_NE(kokous, sivun.end());
                EXPECT_NEAR(kokous->yMax - 0.276 * 7, 125.5, 0.3);
            }
        }
    }
}

// A crowded week on every layout: the notes area holds more than it can, and the last line it
// shows of the notes and of the evening events beside them ends in an ellipsis, inside its part of
// the area as the page sets the face's letters: the notes 4 points before the events, the events
// where the rules end. The schedule's last event may run on down into the area at its own width.
TEST_F(Paivasivut, ACrowdedWeeksNotesAreaStaysInsideItsPartsOnEveryLayout)
{
    app.naytaSelitysTapahtumakentalla = true;
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(testing_support::ruuhkaisetPaivat(QDate(2025, 1, 6), 12)));
    // Each day's tasks, which the to-do file lacks: they print among the notes, each on lines of
    // its own, of words whose "fi" and "fl" the face joins.
    QList<ToDoItem> tehtavat;
    const QStringList sanasto {u"fiilis"_s, u"grafiikka"_s, u"profiili"_s, u"fileointi"_s, u"konfliktit"_s, u"refleksi"_s, u"Kaufflin-Officer"_s,
        u"kalifi"_s, u"office"_s, u"afflux"_s, u"flunssa"_s, u"kahvihuoneella"_s};
    for (int paiva = 6; paiva < 18; ++paiva) {
        for (int i = 0; i < 6; ++i) {
            QStringList nimi;
            for (int j = 0; j < 16 + (paiva + i) % 11; ++j) {
                nimi << sanasto.at((paiva * 3 + i * 5 + j * 7) % sanasto.size());
            }
            tehtavat.append({.Nimi = nimi.join(u' '), .paivittaistapahtumiin = platform::Date(2025, 1, paiva)});
        }
    }
    app.asetaNaytaToDoItems(tehtavalista::kalentereihin(tehtavat));
    struct Rivi {
        const char *nimi;
        QString painike;
        QPageSize::PageSizeId koko;
        QPageLayout::Orientation suunta;
        int pienennys;
        double mittakaava; // of a day's page on the side
        double yla; // where its top stands, in points of the side
    };
    constexpr double korkeus = 210 * 72 / 25.4; // landscape A4
    const Rivi rivit[] = {
        {"single pages", u"PushButtonTulosta"_s, QPageSize::A5, QPageLayout::Portrait, 0, 1, 0},
        {"single pages reduced", u"PushButtonTulosta"_s, QPageSize::A5, QPageLayout::Portrait, 3, 1 / 1.623, 0},
        {"four up", u"PushButtonTulosta4kerrallaan"_s, QPageSize::A4, QPageLayout::Landscape, 0, 1, 0},
        {"six up", u"PushButtonTulostaMikro"_s, QPageSize::A4, QPageLayout::Landscape, 1, 1 / 2.0792, 0.26 * korkeus},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        auto *w = avaa();
        ohjain<QLineEdit>(w, u"TextFieldMontaPaivaa"_s)->setText(u"12"_s);
        ohjain<QCheckBox>(w, u"CheckBoxTulostaMyosKuvaus"_s)->setChecked(true);
        ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(r.pienennys);
        const QString pdf = tulosta(w, r.painike, u"ruuhka.pdf"_s, r.koko, r.suunta);
        w->close();
        int paivia = 0;
        const QList<Viiva> viivat = muistiinpanoalueenRivit(pdf, r.mittakaava, r.yla, paivia);
        ASSERT_EQ(paivia, 12);
        int muistiinpanoja = 0;
        int tapahtumia = 0;
        for (const Viiva &v : std::as_const(viivat)) {
            SCOPED_TRACE(u"page %1: %2"_s.arg(v.sivu).arg(v.teksti).toStdString());
            const bool katkaistu = v.teksti.endsWith(u'\u2026');
            // Glyphs stand on the printer's dots, a tenth of a point of a reduced page.
            constexpr double hius = 0.15;
            if (v.vasen < 284) {
                muistiinpanoja += katkaistu;
                EXPECT_LE(v.oikea, 285 - 4 + hius);
            } else {
                tapahtumia += katkaistu;
                EXPECT_LE(v.oikea, (katkaistu ? 384 : 285 + 130) + hius);
            }
        }
        EXPECT_EQ(muistiinpanoja, 12) << "every page cuts its notes";
        EXPECT_GE(tapahtumia, 6) << "most pages cut their evening events";
    }
}

// Every layout of the planner pages prints the day's message, its event and the event's
// description as text that reads back from the PDF word for word, the letters that the face joins
// into one glyph included.
TEST_F(Paivasivut, PrintedPagesReadBackAsTheyWereWritten)
{
    app.naytaSelitysTapahtumakentalla = true;
    const QString sanat = testing_support::ligatuurisanat().join(u' ');
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20250106¶"_s + sanat + u"¶10:00†"_s + sanat + u"†0†0†0†PT1H††"_s + sanat + u"\n"_s));
    auto *w = avaa();
    ohjain<QCheckBox>(w, u"CheckBoxTulostaMyosKuvaus"_s)->setChecked(true);
    ohjain<QComboBox>(w, u"PopupMenuPienenna"_s)->setCurrentIndex(1);
    for (const Asettelu &r : asettelut) {
        SCOPED_TRACE(r.nimi);
        const QString luettu = aja(u"pdftotext"_s, {tulosta(w, r.painike, u"sanat.pdf"_s, r.koko, r.suunta), u"-"_s});
        for (const QString &sana : testing_support::ligatuurisanat()) {
            EXPECT_GE(luettu.count(sana), 3) << sana.toStdString() << "\n" << luettu.toStdString();
        }
    }
}

TEST_F(Paivasivut, AMalformedToDoFileIsReported)
{
    QFile tiedosto(tehtavalista::tallennusPolku());
    QDir().mkpath(QFileInfo(tiedosto).absolutePath());
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write("<tehtavalista><tehtavamaarittely>");
    tiedosto.close();
    auto *w = avaa();
    EXPECT_TRUE(w->tehtavat().isEmpty());
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().contains(u" Virheen numero: "_s));
}

// The window that takes over a list an earlier version left under the composed name, beside a
// damaged to-do file, prints the list's tasks and tells where the damaged file was kept.
TEST_F(Paivasivut, ATakeOverTellsTheDamagedToDoFileItKept)
{
    const QString polku = tehtavalista::tallennusPolku();
    ASSERT_TRUE(platform::textfile::writeBytes(polku, "<tehtavalista><t>"));
    const ToDoItem tehtava {.Nimi = u"Soita"_s, .paivittaistapahtumiin = platform::Date(2025, 1, 6)};
    ASSERT_TRUE(platform::textfile::writeBytes(platform::folders::preferencesFile(tehtavalista::aiempiTiedostonNimi()), tehtavalista::kirjoitettu({tehtava})));
    auto *w = avaa();
    EXPECT_EQ(w->tehtavat(), QList {tehtava});
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit.first(), u"Aiempaa tehtävälistaa ei voitu lukea. Se säilytettiin tiedostona %1."_s.arg(polku + u".vioittunut"_s));
    EXPECT_EQ(platform::textfile::readBytes(polku + u".vioittunut"_s), QByteArray("<tehtavalista><t>"));
    QFile::remove(polku + u".vioittunut"_s);
}
