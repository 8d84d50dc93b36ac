#include "printing/windowrvakuukaudenviikkokalenteriaukeamat.h"

#include "common/appearance.h"
#include "common/pagesetupseen.h"
#include "common/pdftext.h"
#include "common/printers.h"
#include "common/tabroute.h"
#include "common/tekstiensovitus.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/printing.h"
#include "state/app.h"
#include "ui/paper.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using testing_support::aja;

namespace
{

class Aukeamat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([] {
            return QDateTime(QDate(2025, 3, 12), QTime(12, 0));
        });
    }
    void TearDown() override
    {
        for (auto *w : platform::Window::openWindowsOf<WindowRVAKuukaudenViikkokalenteriAukeamat>()) {
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::printing::setHandler({});
        platform::clock::setNow({});
    }
    WindowRVAKuukaudenViikkokalenteriAukeamat *avaa()
    {
        auto *w = new WindowRVAKuukaudenViikkokalenteriAukeamat(app);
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
    // Prints the single pages into a PDF; in the page setup the user chooses the A5 the tab's
    // instruction names.
    QString tulosta(QWidget *w, const QString &nimi)
    {
        const QString polku = testing_support::outputDir() + u'/' + nimi;
        QFile::remove(polku);
        dialogeja = 0;
        platform::printing::setHandler([this, polku](platform::printing::Dialog d, QPrinter &p) {
            ++dialogeja;
            if (d == platform::printing::Dialog::PageSetup) {
                p.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
            } else {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(polku);
            }
            return true;
        });
        ohjain<QPushButton>(w, u"PushButtonTulosta"_s)->click();
        return polku;
    }

    App app;
    int dialogeja = 0;
};

} // namespace

TEST_F(Aukeamat, OpensOnTodayAndGathersItsMonth)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    ASSERT_TRUE(
        app.tapahtumavarasto.korvaaKaikki(u"20250315¶¶09:00†Kokous†0†0†0†PT1H†"_s + id + u"†\n20250420¶¶10:00†Pääsiäinen†0†0†0†PT1H†"_s + id + u"†\n"_s));
    auto *w = avaa();
    EXPECT_EQ(ohjain<QLineEdit>(w, u"TextField1"_s)->text(), u"12.3.2025"_s);
    EXPECT_EQ(w->kysyttyKuukausi, 3);
    EXPECT_EQ(w->paivittaisTapahtumat()[3][15], u"09:00–10:00 • Kokous"_s);
    EXPECT_TRUE(w->paivittaisTapahtumat()[4][20].isEmpty());
    ohjain<QLineEdit>(w, u"TextField1"_s)->setText(u"1.4.2025"_s);
    EXPECT_EQ(w->kysyttyKuukausi, 4);
    EXPECT_EQ(w->paivittaisTapahtumat()[4][20], u"10:00–11:00 • Pääsiäinen"_s);
    // A text that is no date keeps the month gathered last.
    ohjain<QLineEdit>(w, u"TextField1"_s)->setText(u"huhtikuu"_s);
    EXPECT_EQ(w->kysyttyKuukausi, 4);
    tulosta(w, u"ei.pdf"_s);
    EXPECT_EQ(dialogeja, 0);
}

TEST_F(Aukeamat, SettingsAreSharedAndTabsSetTheHeight)
{
    app.PPA5kkvaTulostusValinta = 1;
    auto *w = avaa();
    EXPECT_EQ(w->content()->height(), 540);
    auto *valilehdet = ohjain<QTabWidget>(w, u"TabPanel1"_s);
    valilehdet->setCurrentIndex(0);
    EXPECT_EQ(w->content()->height(), 530);
    valilehdet->setCurrentIndex(1);
    EXPECT_EQ(w->content()->height(), 560);
    EXPECT_TRUE(ohjain<QPushButton>(w, u"PushButtonTulosta4kerrallaan"_s)->isEnabled());
    ohjain<QComboBox>(w, u"PopupMenuVariValinta"_s)->setCurrentIndex(5);
    ohjain<QCheckBox>(w, u"CheckBoxTulostaTapahtumat"_s)->setChecked(true);
    valilehdet->setCurrentIndex(0);
    w->close();
    EXPECT_EQ(app.PPA5kkvavariValinta, 5);
    EXPECT_TRUE(app.PPA5kkvaTulostaTapahtumat);
    EXPECT_EQ(app.PPA5kkvaTulostusValinta, 0);

    // A stored third tab, from the day-column printing window, opens the first.
    app.PPA5kkvaTulostusValinta = 2;
    auto *toinen = avaa();
    EXPECT_EQ(ohjain<QTabWidget>(toinen, u"TabPanel1"_s)->currentIndex(), 0);
    EXPECT_EQ(ohjain<QComboBox>(toinen, u"PopupMenuVariValinta"_s)->currentText(), u"Sininen"_s);
}

TEST_F(Aukeamat, PrintsTheMonthOnA5Pages)
{
    auto *w = avaa();
    ohjain<QLineEdit>(w, u"TextField1"_s)->setText(u"14.2.2021"_s);
    const QString pdf = tulosta(w, u"helmikuu.pdf"_s);
    EXPECT_EQ(dialogeja, 2);
    const QString tiedot = aja(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(tiedot.contains(u"Pages:           10"_s)) << tiedot.toStdString();
    EXPECT_TRUE(tiedot.contains(u"420 x 595 pts (A5)"_s));
    EXPECT_FALSE(app.printteriAsetuksetRVAkvka.isEmpty());
    EXPECT_TRUE(aja(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s}).contains(u"Helmikuu 2021"_s));
}

// With no setup remembered both page setups open on the platform's defaults: the paper and
// two-sided printing are the user's to choose, as the instructions say.
TEST_F(Aukeamat, FirstSetupsOpenOnThePlatformsDefaults)
{
    auto *w = avaa();
    testing_support::expectPageSetupsOnPlatformDefaults(
        {ohjain<QPushButton>(w, u"PushButtonTulosta"_s), ohjain<QPushButton>(w, u"PushButtonTulosta4kerrallaan"_s)});
    EXPECT_TRUE(app.printteriAsetuksetRVAkvka.isEmpty());
    EXPECT_TRUE(app.printteriAsetuksetRVAkvka4.isEmpty());
}

TEST_F(Aukeamat, AchievementEntriesAndFieldTexts)
{
    auto *w = avaa();
    auto *plus = ohjain<QToolButton>(w, u"BevelButtonPlus"_s);
    auto *miinus = ohjain<QToolButton>(w, u"BevelButtonMiinus"_s);
    auto *laatu = ohjain<QComboBox>(w, u"PopupMenuLaadunValinta"_s);
    EXPECT_EQ(laatu->count(), 11);
    // A unit chosen with no entries makes one.
    laatu->setCurrentIndex(2);
    Q_EMIT laatu->activated(2);
    ASSERT_EQ(w->Saavutukset().size(), 1);
    EXPECT_EQ(w->Saavutukset().first().Laatu, u"kilometriä"_s);
    EXPECT_TRUE(w->Saavutukset().first().Aktiviteetti.isEmpty());
    for (int i = 0; i < 6; ++i) {
        plus->click();
    }
    EXPECT_EQ(w->Saavutukset().size(), 7);
    EXPECT_FALSE(plus->isEnabled());
    miinus->click();
    EXPECT_EQ(w->Saavutukset().size(), 6);
    EXPECT_TRUE(plus->isEnabled());

    EXPECT_FALSE(ohjain<QGroupBox>(w, u"GroupBoxPaivittaiset"_s)->isVisible());
    ohjain<QCheckBox>(w, u"CheckBox1"_s)->setChecked(true);
    EXPECT_TRUE(ohjain<QGroupBox>(w, u"GroupBoxPaivittaiset"_s)->isVisible());
    EXPECT_EQ(w->sisalto().Saavutukset.size(), 6);
    // Switched off, the group hides; the entries stay and go on to the printout.
    ohjain<QCheckBox>(w, u"CheckBox1"_s)->setChecked(false);
    EXPECT_FALSE(ohjain<QGroupBox>(w, u"GroupBoxPaivittaiset"_s)->isVisible());
    EXPECT_EQ(w->Saavutukset().size(), 6);
    EXPECT_EQ(w->sisalto().Saavutukset.size(), 6);

    ohjain<QLineEdit>(w, u"KenttaTeksti2"_s)->setText(u"Lue"_s);
    ohjain<QLineEdit>(w, u"KenttaTeksti4"_s)->setText(u" "_s);
    EXPECT_EQ(w->kenttaTekstit(), QStringList({u"Lue"_s, u" "_s}));
    ohjain<QLineEdit>(w, u"KenttaTeksti2"_s)->clear();
    ohjain<QLineEdit>(w, u"KenttaTeksti4"_s)->clear();
    EXPECT_TRUE(w->kenttaTekstit().isEmpty());
}

// The achievement preview draws its units in black and its boxes in grey: on a dark desktop it
// stands on paper, in the light appearance on the group's own ground, also when the desktop turns.
TEST_F(Aukeamat, TheAchievementPreviewShowsInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    auto *w = avaa();
    ohjain<QCheckBox>(w, u"CheckBox1"_s)->setChecked(true);
    auto *laatu = ohjain<QComboBox>(w, u"PopupMenuLaadunValinta"_s);
    laatu->setCurrentIndex(2);
    Q_EMIT laatu->activated(2);
    auto *esikatselu = ohjain<QWidget>(w, u"CanvasNaytaSaavutetutLista"_s);
    const QPoint kohta = esikatselu->pos();
    struct Alue {
        const char *nimi;
        QRect paikka;
        double kontrasti;
    };
    const Alue alueet[] = {
        {"the unit", QRect(85, 4, 80, 15).translated(kohta), 4.5},
        {"the box to fill in", QRect(28, 3, 55, 23).translated(kohta), 3},
    };
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        const QImage kuva = esikatselu->parentWidget()->grab().toImage();
        const QColor ryhma = testing_support::ground(kuva, QRect(kohta - QPoint(0, 10), QSize(esikatselu->width(), 8)));
        for (const Alue &a : alueet) {
            SCOPED_TRACE(a.nimi);
            EXPECT_GE(testing_support::inkContrast(kuva, a.paikka), a.kontrasti);
            EXPECT_EQ(testing_support::ground(kuva, a.paikka), vaihe == Appearance::Dark ? paper::colour : ryhma);
        }
    }
}

// A daily achievement's picture character, a colour emoji, prints in colour on every week page's
// day boxes, where the preview shows it; the unit word stays text.
TEST_F(Aukeamat, AchievementPicturesPrintInColour)
{
    auto *w = avaa();
    ohjain<QLineEdit>(w, u"TextField1"_s)->setText(u"14.2.2021"_s);
    // Black lines, so that any coloured pixel is the picture's.
    ohjain<QComboBox>(w, u"PopupMenuVariValinta"_s)->setCurrentIndex(7);
    ohjain<QCheckBox>(w, u"CheckBox1"_s)->setChecked(true);
    auto *kuvat = ohjain<QComboBox>(w, u"PopupMenuKuvanValinta"_s);
    const int juoksu = kuvat->findText(u"\U0001F3C3"_s);
    ASSERT_GE(juoksu, 0);
    kuvat->setCurrentIndex(juoksu);
    Q_EMIT kuvat->activated(juoksu);
    auto *laatu = ohjain<QComboBox>(w, u"PopupMenuLaadunValinta"_s);
    laatu->setCurrentIndex(2);
    Q_EMIT laatu->activated(2);
    ASSERT_EQ(w->sisalto().Saavutukset.size(), 1);
    const QString pdf = tulosta(w, u"saavutukset.pdf"_s);
    QTemporaryDir kansio;
    const QString kohde = kansio.filePath(u"viikko"_s);
    aja(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, u"-singlefile"_s, u"-png"_s, pdf, kohde});
    const QImage kuva(kohde + u".png"_s);
    ASSERT_FALSE(kuva.isNull());
    // The rows of coloured pixels: one picture in each of the page's four day boxes.
    QList<int> rivit;
    for (int y = 0; y < kuva.height(); ++y) {
        int varillisia = 0;
        for (int x = 0; x < kuva.width(); ++x) {
            const QColor c = kuva.pixelColor(x, y);
            varillisia += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
        }
        if (varillisia > 2) {
            rivit.append(y);
        }
    }
    int ryhmia = 0;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        ryhmia += i == 0 || rivit.at(i) > rivit.at(i - 1) + 20;
    }
    EXPECT_EQ(ryhmia, 4) << rivit.size();
    EXPECT_TRUE(aja(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, pdf, u"-"_s}).contains(u"kilometriä"_s));
}

// The check box only shows and hides the achievement group: unticked after the entries were made,
// it leaves them in every day box of the next printout, as many as with the box ticked.
TEST_F(Aukeamat, AchievementEntriesPrintWhileTheirGroupIsHidden)
{
    auto *w = avaa();
    ohjain<QLineEdit>(w, u"TextField1"_s)->setText(u"14.2.2021"_s);
    auto *ruutu = ohjain<QCheckBox>(w, u"CheckBox1"_s);
    ruutu->setChecked(true);
    auto *laatu = ohjain<QComboBox>(w, u"PopupMenuLaadunValinta"_s);
    const int sivua = laatu->findText(u"sivua"_s);
    ASSERT_GE(sivua, 0);
    laatu->setCurrentIndex(sivua);
    Q_EMIT laatu->activated(sivua);
    const auto kertoja = [](const QString &teksti) {
        return teksti.count(u"sivua"_s);
    };
    const QString naytetylla = aja(u"pdftotext"_s, {tulosta(w, u"saavutukset-nakyvissa.pdf"_s), u"-"_s});
    ruutu->setChecked(false);
    EXPECT_FALSE(ohjain<QGroupBox>(w, u"GroupBoxPaivittaiset"_s)->isVisible());
    const QString pdf = tulosta(w, u"saavutukset-piilossa.pdf"_s);
    // Monday to Thursday on the first left week page.
    EXPECT_EQ(kertoja(aja(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, pdf, u"-"_s})), 4);
    const int piilotetulla = kertoja(aja(u"pdftotext"_s, {pdf, u"-"_s}));
    EXPECT_GT(piilotetulla, 4);
    EXPECT_EQ(piilotetulla, kertoja(naytetylla));
}

// Field texts take the place of the day's events on every week page: the printed boxes hold the
// texts, not the events. The window shows only its own labels, whatever is chosen.
TEST_F(Aukeamat, FieldTextsReplaceTheEventsAndTheWindowShowsOnlyItsOwnLabels)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20250317¶¶09:00†Kokous†0†0†0†PT1H†"_s + id + u"†\n"_s));
    auto *w = avaa();
    auto *tapahtumat = ohjain<QCheckBox>(w, u"CheckBoxTulostaTapahtumat"_s);
    auto *kentta = ohjain<QLineEdit>(w, u"KenttaTeksti1"_s);
    struct Rivi {
        const char *nimi;
        bool tapahtumia;
        QString teksti;
    };
    const Rivi rivit[] = {
        {"neither", false, QString()},
        {"events only", true, QString()},
        {"field text only", false, u"Lenkki"_s},
        {"both", true, u"Lenkki"_s},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        tapahtumat->setChecked(r.tapahtumia);
        kentta->setText(r.teksti);
        QStringList nimiot;
        const auto kaikki = w->findChildren<QLabel *>();
        for (const QLabel *l : kaikki) {
            nimiot << l->objectName();
        }
        nimiot.sort();
        EXPECT_EQ(nimiot.join(u", "_s), u"Label1, Label2, Label4, Label5"_s);
    }
    w->grab().save(testing_support::outputDir() + u"/aukeamat-kenttatekstit.png"_s);

    const QString teksti = aja(u"pdftotext"_s, {tulosta(w, u"kenttatekstit.pdf"_s), u"-"_s});
    EXPECT_TRUE(teksti.contains(u"Lenkki"_s));
    EXPECT_FALSE(teksti.contains(u"Kokous"_s));
}

// The month's spread prints its days' events as text that reads back from the PDF word for word,
// the letters that the face joins into one glyph included.
TEST_F(Aukeamat, ThePrintedMonthReadsBackAsItWasWritten)
{
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(testing_support::ligatuuripaivat(QDate(2025, 3, 17))));
    auto *w = avaa();
    ohjain<QLineEdit>(w, u"TextField1"_s)->setText(u"1.3.2025"_s);
    ohjain<QCheckBox>(w, u"CheckBoxTulostaTapahtumat"_s)->setChecked(true);
    ohjain<QLineEdit>(w, u"KenttaTeksti1"_s)->clear();
    EXPECT_EQ(testing_support::puuttuvatSanat(tulosta(w, u"sanat.pdf"_s), testing_support::ligatuurisanat()), QStringList());
}

// The four-up tab gives its instruction with its closing line feed, above the buttons.
TEST_F(Aukeamat, TheFourUpTabGivesItsInstruction)
{
    auto *w = avaa();
    ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(1);
    auto *l = ohjain<QLabel>(w, u"Label5"_s);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->text(),
        u"\"Tulosta 4 sivua kerrallaan\" tekee kaksi viikonpäivää rinnakkain vaakasuunnassa olevalle A4-sivulle ja kunkin sivun kääntöpuolelle kyseisen viikonpäivän jälkeisen päivän. Varmista siis, että 1) sivunkoko on A4, 2) tulostat vaakasuuntaiselle paperille ja 3) että kaksipuoleisuus on valittu.\n"_s);
    EXPECT_EQ(l->geometry().left(), 54);
    EXPECT_EQ(l->geometry().width(), 587);
    // 62 points above the window's lower edge, 2 above the buttons.
    EXPECT_EQ(w->content()->height() - (l->geometry().bottom() + 1), 62);
    EXPECT_EQ(ohjain<QPushButton>(w, u"PushButtonTulosta4kerrallaan"_s)->geometry().top() - (l->geometry().bottom() + 1), 2);
}

// Tab goes down the window: the date, the two choices, the five field texts, the colour, the
// achievement field when it is shown, then the tabs and the shown page's buttons.
TEST_F(Aukeamat, TabGoesDownTheControlsThenTheShownPagesButtons)
{
    const QStringList ylaosa = {u"CheckBox1"_s,
        u"CheckBoxTulostaTapahtumat"_s,
        u"KenttaTeksti1"_s,
        u"KenttaTeksti2"_s,
        u"KenttaTeksti3"_s,
        u"KenttaTeksti4"_s,
        u"KenttaTeksti5"_s,
        u"PopupMenuVariValinta"_s};
    const QStringList saavutukset = {u"PopupMenuKuvanValinta"_s, u"PopupMenuLaadunValinta"_s, u"BevelButtonPlus"_s, u"BevelButtonMiinus"_s};
    const struct {
        const char *nimi;
        int sivu;
        bool saavutuksin;
        QStringList sivulla;
    } rivit[] = {
        {"single pages", 0, false, {u"PushButtonSulje"_s, u"PushButtonTulosta"_s}},
        {"four up", 1, false, {u"PushButtonSulje2"_s, u"PushButtonTulosta4kerrallaan"_s}},
        {"with the achievement field", 0, true, {u"PushButtonSulje"_s, u"PushButtonTulosta"_s}},
    };
    auto *w = avaa();
    for (const auto &r : rivit) {
        SCOPED_TRACE(r.nimi);
        ohjain<QTabWidget>(w, u"TabPanel1"_s)->setCurrentIndex(r.sivu);
        ohjain<QCheckBox>(w, u"CheckBox1"_s)->setChecked(r.saavutuksin);
        const QStringList odotettu
            = ylaosa + (r.saavutuksin ? saavutukset : QStringList()) + QStringList {u"TabPanel1"_s} + r.sivulla + QStringList {u"TextField1"_s};
        EXPECT_EQ(testing_support::tabRoute(w, ohjain<QLineEdit>(w, u"TextField1"_s), int(odotettu.size())).join(u", "), odotettu.join(u", "));
    }
}

// Every tab's texts read in full inside the window.
TEST_F(Aukeamat, EachTabsTextsFitInsideTheWindow)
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
