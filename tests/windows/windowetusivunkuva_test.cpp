/*
 * Exercises the window that designs and prints a calendar spread, with pictures and text boxes on
 * a sheet: files are dropped, handles dragged, text typed, options changed and pages printed to a
 * PDF that is read back as text and pixels. The fixture replaces the clock, the message dialogs
 * and the printing dialogs by handlers and takes them away again afterwards. Messages land in two
 * lists the tests can compare. Results are mostly read from the sheet's own data behind
 * kangas()->arkki(), so a test sees what a control changed and not just what it shows.
 */
#include "windows/windowetusivunkuva.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/vaalimoduli.h"
#include "common/appearance.h"
#include "common/displaywatch.h"
#include "common/fifo.h"
#include "common/filedrop.h"
#include "common/printers.h"
#include "common/screenarea.h"
#include "common/tabroute.h"
#include "common/tekstiensovitus.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "state/app.h"
#include "state/filetypes.h"
#include "ui/paper.h"
#include "windows/ccsaatoikkuna.h"
#include "windows/lisasaatoikkuna.h"
#include "windows/skaalausjarajauskangas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// Waits up to 60 seconds and hands back the standard output alone, so a tool that fails shows as
// missing text or a missing page picture in the caller's checks.
QString aja(const QString &ohjelma, const QStringList &argumentit)
{
    QProcess p;
    p.start(ohjelma, argumentit);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Delivers the event straight to the widget and has handled it when it returns, without moving the
// real pointer.
void hiiri(QWidget *w, QEvent::Type laji, QPoint kohta, Qt::MouseButtons napit)
{
    // In Qt a move has no button of its own; the buttons held during it are passed in napit.
    const Qt::MouseButton nappi = laji == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(laji, QPointF(kohta), QPointF(w->mapToGlobal(kohta)), nappi, napit, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A press, one drag step and the release.
void veda(QWidget *w, QPoint mista, QPoint minne)
{
    hiiri(w, QEvent::MouseButtonPress, mista, Qt::LeftButton);
    hiiri(w, QEvent::MouseMove, minne, Qt::LeftButton);
    // On release the button is no longer among those held, hence NoButton. With the same start and
    // end point the whole sequence amounts to a click.
    hiiri(w, QEvent::MouseButtonRelease, minne, Qt::NoButton);
}

void pudota(QWidget *w, const QString &polku)
{
    testing_support::dropFiles(w, {QUrl::fromLocalFile(polku)});
}

// The window is a plain pointer that SetUp makes and TearDown deletes, so it is gone before the
// app and the temporary folder, which live as long as the fixture.
class Etusivu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes::Initialize();
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        if (vaalimoduli::gvaalipaivat().isEmpty()) {
            vaalimoduli::vaalitiedotLuoVaalipaivat();
        }
        KuunVaiheModuli::TeeKuunVaiheDic();
        // The date field opens on this day, so the printed month is December 2025 unless a test
        // types another date.
        platform::clock::setNow([] {
            return QDateTime(QDate(2025, 12, 6), QTime(12, 0));
        });
        // Answers each message with the action button and keeps its text and explanation. A test
        // that expects no message checks that the list is empty.
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            selitykset << m.explanation;
            return platform::dialogs::Button::Action;
        });
        // The app's temporary folder lies inside the fixture's own, which is deleted with
        // everything in it. QTemporaryDir makes just the outer folder, so this one has to be
        // created.
        app.Temppikansio = kansio.filePath(u"temp"_s);
        QDir().mkpath(app.Temppikansio);
        w = new WindowEtusivunKuva(app);
        w->show();
    }
    void TearDown() override
    {
        // Closed while the handlers are still in place; they go last. The dialog handler holds
        // this fixture's address and must not stay behind when the fixture is destroyed.
        w->close();
        delete w;
        platform::printing::setHandler({});
        platform::dialogs::setHandler({});
        platform::clock::setNow({});
    }

    template<class T>
    T *ohjain(const QString &nimi) const
    {
        T *o = w->findChild<T *>(nimi);
        // The fatal ASSERT macros need a function that returns void, so a missing control is
        // recorded here by its name and null goes back to the caller.
        EXPECT_NE(o, nullptr) << nimi.toStdString();
        return o;
    }
    SkaalausJaRajausKangas *kangas() const
    {
        return w->kangas();
    }
    QString kuva(const QString &nimi, QSize koko, QColor vari) const
    {
        QImage kuva(koko, QImage::Format_RGB32);
        kuva.fill(vari);
        const QString polku = kansio.filePath(nimi);
        // The file's extension decides the picture format.
        kuva.save(polku);
        return polku;
    }
    QString pdf(const QString &nimi, QSizeF pisteet) const
    {
        const QString polku = kansio.filePath(nimi);
        QPdfWriter kirjoittaja(polku);
        kirjoittaja.setPageSize(QPageSize(pisteet, QPageSize::Point));
        // Without margins the writer's width and height are the whole page, so the red area below
        // is exactly its upper left quarter.
        kirjoittaja.setPageMargins(QMarginsF());
        // Declared after the writer and so destroyed before it: the document is finished when the
        // path reaches the caller.
        QPainter g(&kirjoittaja);
        g.fillRect(QRect(0, 0, kirjoittaja.width() / 2, kirjoittaja.height() / 2), Qt::red);
        return polku;
    }
    // Prints through the print button on A4 landscape into a PDF file, whose path it gives.
    QString tulosta(const QString &nimi, const QMarginsF &reunat = {})
    {
        const QString polku = testing_support::outputDir() + u'/' + nimi;
        // A file of an earlier run would otherwise be read as this print's result if nothing were
        // printed.
        QFile::remove(polku);
        // Path and margins are copied into the handler, as it stays installed after this method
        // returns.
        platform::printing::setHandler([polku, reunat](platform::printing::Dialog d, QPrinter &p) {
            if (d == platform::printing::Dialog::PageSetup) {
                p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, reunat, QPageLayout::Millimeter));
            } else {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(polku);
            }
            return true;
        });
        // The whole print runs inside the click, so the file can be read as soon as the path is
        // returned.
        ohjain<QToolButton>(u"BevelButtonTulosta"_s)->click();
        return polku;
    }
    // The page of the PDF as a picture at 72 pixels per inch, without smoothing, so colours are exact.
    QImage sivu(const QString &pdfPolku, int numero) const
    {
        // The page number is part of the file name, which keeps two pages of one document apart.
        // At this resolution a pixel is a point, so an A4 landscape page is about 842 × 595 and
        // sheet coordinates can be looked up directly.
        const QString kohde = kansio.filePath(u"sivu%1"_s.arg(numero));
        aja(u"pdftoppm"_s,
            {u"-r"_s,
                u"72"_s,
                u"-aa"_s,
                u"no"_s,
                u"-aaVector"_s,
                u"no"_s,
                u"-f"_s,
                QString::number(numero),
                u"-l"_s,
                QString::number(numero),
                u"-singlefile"_s,
                u"-png"_s,
                pdfPolku,
                kohde});
        // Null when the tool wrote no file.
        return QImage(kohde + u".png"_s);
    }
    static QString teksti(const QString &pdfPolku, int numero)
    {
        return aja(u"pdftotext"_s, {u"-f"_s, QString::number(numero), u"-l"_s, QString::number(numero), pdfPolku, u"-"_s});
    }
    // Groups of rows in the picture's columns [x0, x1) that hold the colour.
    static int viivoja(const QImage &kuva, int x0, int x1, QRgb vari)
    {
        // Neighbouring rows with the colour count as one line, however thick: rows 38, 39 and 76
        // make two.
        int ryhmia = 0;
        bool edellinen = false;
        for (int y = 0; y < kuva.height(); ++y) {
            bool on = false;
            for (int x = x0; x < x1 && !on; ++x) {
                // The alpha byte is masked off on both sides, so the three colour channels alone
                // are compared.
                on = (kuva.pixel(x, y) & 0xFFFFFF) == (vari & 0xFFFFFF);
            }
            // Adds 1 where a run of coloured rows begins, that is where this row has the colour
            // and the one above had not.
            ryhmia += on && !edellinen;
            edellinen = on;
        }
        return ryhmia;
    }
    static bool onVaria(const QImage &kuva, const QRect &alue, QRgb vari)
    {
        // QRect's bottom and right are the last row and column inside it, hence the <=. The area
        // has to lie within the picture, as it is not cut to it.
        for (int y = alue.top(); y <= alue.bottom(); ++y) {
            for (int x = alue.left(); x <= alue.right(); ++x) {
                if ((kuva.pixel(x, y) & 0xFFFFFF) == (vari & 0xFFFFFF)) {
                    return true;
                }
            }
        }
        return false;
    }

    QTemporaryDir kansio;
    App app;
    QStringList viestit;
    QStringList selitykset;
    WindowEtusivunKuva *w = nullptr;
};

// The sheet's labels, punch holes and page outlines are black ink: on a dark desktop the sheet is
// paper, as in the light appearance, where the window's own ground stays under it, also when the
// desktop turns while it is open. The size label on the tools' light grey frame stays black.
TEST_F(Etusivu, TheSheetsInkShowsInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    // Taken while the appearance is light; the light phases compare the sheet's ground with it.
    const QColor vaalea = QGuiApplication::palette().color(QPalette::Window);
    const int leveys = kangas()->width();
    struct Alue {
        std::string nimi;
        QRect paikka; // in the sheet's coordinates
    };
    std::vector<Alue> alueet {
        {"back page label", QRect(leveys / 4 - 30, 0, 60, 12)},
        {"front page label", QRect(leveys / 4 * 3 - 30, 0, 60, 12)},
        {"back page outline", QRect(4, 200, 5, 100)},
        {"front page outline", QRect(419, 200, 5, 100)},
    };
    // Two columns of six holes, one beside the inner edge of either page. Each area starts 2
    // pixels outside the hole's corner, so that some ground is measured along with its outline.
    for (const int x : {374, 440}) {
        for (const int y : {39, 93, 147, 366, 420, 474}) {
            alueet.push_back({"punch hole at " + std::to_string(x) + ", " + std::to_string(y), QRect(x - 2, y - 2, 25, 25)});
        }
    }
    auto *koko = ohjain<QLabel>(u"LabelKoko"_s);
    // The second light phase shows that the way back from dark works too, on the same open window.
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        const QImage kuva = kangas()->grab().toImage();
        for (const Alue &a : alueet) {
            SCOPED_TRACE(a.nimi);
            EXPECT_GE(testing_support::inkContrast(kuva, a.paikka), 4.5);
            // The expected ground depends on the phase: paper in the dark one, the window's own
            // colour in the light ones.
            EXPECT_EQ(testing_support::ground(kuva, a.paikka), vaihe == Appearance::Dark ? paper::colour : vaalea);
        }
        // The label is judged in a picture of its parent, because the ground it stands on is the
        // parent's. Its geometry is in the parent's coordinates and fits that picture.
        EXPECT_GE(testing_support::inkContrast(koko->parentWidget()->grab().toImage(), koko->geometry()), 4.5) << "the size label";
    }
}

// A text box's text area is black on white in both appearances, as the paper sheet it writes on
// and the year window's field: on a dark desktop it was light text on a dark field. So is that of
// a text box added while the desktop is dark.
TEST_F(Etusivu, TheTextBoxEditorWritesBlackOnWhiteInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    // Turns to the text page, where the editors are shown.
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    w->LisaaTeksti();
    struct Vaihe {
        const char *nimi;
        Appearance::Kind ulkoasu;
        bool uusiLaatikko;
    };
    const Vaihe vaiheet[] = {
        {"light", Appearance::Light, false},
        {"turned dark while open", Appearance::Dark, false},
        {"a box added while dark", Appearance::Dark, true},
        {"light again", Appearance::Light, false},
    };
    for (const Vaihe &v : vaiheet) {
        SCOPED_TRACE(v.nimi);
        ulkoasu.set(v.ulkoasu);
        // Added after the desktop has turned, so this editor is built in the dark, while the first
        // one has lived through the change.
        if (v.uusiLaatikko) {
            w->LisaaTeksti();
        }
        // Goes through all editors open in the phase; after the third phase there are two.
        for (const CCSaatoIkkuna *editori : w->SaatoIkkunat()) {
            auto *alue = editori->findChild<QPlainTextEdit *>(u"TextArea1"_s);
            ASSERT_NE(alue, nullptr);
            alue->setPlainText(u"Hyvää joulua"_s);
            EXPECT_EQ(alue->palette().color(QPalette::Base), QColor(Qt::white));
            EXPECT_EQ(alue->palette().color(QPalette::Text), QColor(Qt::black));
            const QImage kuva = alue->viewport()->grab().toImage();
            // The first 20 pixel rows are enough to hold text of the first line.
            const QRect teksti(0, 0, kuva.width(), 20);
            EXPECT_EQ(testing_support::ground(kuva, teksti), QColor(Qt::white));
            EXPECT_GE(testing_support::inkContrast(kuva, teksti), 4.5);
        }
    }
}

// A text that is not a date leaves the title at the last month that could be read, so half-typed
// dates do not empty it.
TEST_F(Etusivu, TitleFollowsTheDateField)
{
    EXPECT_EQ(ohjain<QLineEdit>(u"TextFieldPaivays"_s)->text(), u"6.12.2025"_s);
    EXPECT_EQ(w->windowTitle(), u"Tulosta A5-kalenterin kuukausiaukeama: Joulukuu 2025"_s);
    ohjain<QLineEdit>(u"TextFieldPaivays"_s)->setText(u"15.3.2024"_s);
    EXPECT_EQ(w->windowTitle(), u"Tulosta A5-kalenterin kuukausiaukeama: Maaliskuu 2024"_s);
    ohjain<QLineEdit>(u"TextFieldPaivays"_s)->setText(u"maaliskuu"_s);
    EXPECT_EQ(w->windowTitle(), u"Tulosta A5-kalenterin kuukausiaukeama: Maaliskuu 2024"_s);
}

TEST_F(Etusivu, TextBoxEditorsStackAboveTheSheet)
{
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    // The three things that have to move together: the editors' tops, the sheet's top and the
    // content's height.
    const auto tila = [&] {
        QList<int> ylat;
        for (const CCSaatoIkkuna *e : w->SaatoIkkunat()) {
            ylat << e->y();
        }
        return std::make_tuple(ylat, kangas()->y(), w->content()->height());
    };
    w->LisaaTeksti();
    // The first editor fits above the sheet's usual place. Each further one takes 51 pixels, by
    // which the sheet and the content move down: with three, 112 + 2 · 51 = 214 and 712 + 102 =
    // 814.
    EXPECT_EQ(tila(), std::make_tuple(QList<int> {48}, 112, 712));
    w->LisaaTeksti();
    w->LisaaTeksti();
    EXPECT_EQ(tila(), std::make_tuple(QList<int> {48, 99, 150}, 214, 814));

    // Back on the picture page the sheet returns to its place and the editors hide.
    ohjain<QToolButton>(u"BevelButtonKuva"_s)->click();
    EXPECT_EQ(kangas()->y(), 112);
    EXPECT_EQ(w->content()->height(), 712);
    // Hidden, not deleted: returning to the text page shows the same three editors at the same
    // places.
    EXPECT_TRUE(w->SaatoIkkunat().at(2)->isHidden());
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    EXPECT_EQ(tila(), std::make_tuple(QList<int> {48, 99, 150}, 214, 814));

    // The third editor types into the third box; after the middle one goes it edits box 1.
    CCSaatoIkkuna *kolmas = w->SaatoIkkunat().at(2);
    kolmas->findChild<QPlainTextEdit *>(u"TextArea1"_s)->setPlainText(u"kolmas"_s);
    // After a removal the rows start at 45 instead of 48 and stay 51 apart, while the sheet and
    // the content shrink by one row.
    w->SaatoIkkunat().at(1)->findChild<QPushButton *>(u"BevelButton1"_s)->click();
    EXPECT_EQ(tila(), std::make_tuple(QList<int> {45, 96}, 163, 763));
    // The editor finds its box by this number. If it were not lowered with the list, the third
    // editor would write to a box that is no longer there.
    EXPECT_EQ(kolmas->JarjestysNumero, 1);
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(1).Teksti, u"kolmas"_s);
    kolmas->findChild<QPlainTextEdit *>(u"TextArea1"_s)->setPlainText(u"yhä kolmas"_s);
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(1).Teksti, u"yhä kolmas"_s);
    EXPECT_EQ(kangas()->arkki().Laatikot.size(), 2);
}

// On a laptop's low screen the window stays on it and its sheet scrolls, the editors' rows too;
// on a large one the whole sheet shows. Either way the window can be made larger.
TEST_F(Etusivu, OnALowScreenTheSheetScrollsAndTheWindowStaysResizable)
{
    // The content of 814 cannot fit the first area's 711 but does fit the second's 1200. The first
    // area also starts at y 27, so a window placed at 0 would stick out of it.
    for (const QRect alue : {QRect(0, 27, 1366, 711), QRect(0, 0, 1920, 1200)}) {
        SCOPED_TRACE(alue.height());
        // Set up before the window is made, so that the window measures this area when it opens.
        const testing_support::ScreenAreas naytto({alue});
        WindowEtusivunKuva ikkuna(app);
        ikkuna.show();
        ikkuna.findChild<QToolButton *>(u"BevelButtonTeksti"_s)->click();
        for (int i = 0; i < 3; ++i) {
            ikkuna.LisaaTeksti();
        }
        // Lets the layout and the scroll bars settle before they are measured.
        QCoreApplication::processEvents();
        auto *vieritys = ikkuna.findChild<QScrollArea *>(u"contentScroll"_s);
        ASSERT_TRUE(vieritys);
        // The content keeps its full size on both screens; what differs is how much of it the
        // scroll area shows.
        EXPECT_EQ(ikkuna.content()->size(), QSize(852, 814));
        EXPECT_TRUE(alue.contains(ikkuna.frameGeometry())) << ikkuna.frameGeometry().y() << " " << ikkuna.frameGeometry().height();
        // The 900 merely tells the two areas apart.
        const bool matala = alue.height() < 900;
        EXPECT_EQ(vieritys->verticalScrollBar()->isVisible(), matala);
        EXPECT_FALSE(vieritys->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(testing_support::farCornerReachable(vieritys));
        if (!matala) {
            EXPECT_EQ(vieritys->viewport()->size(), QSize(852, 814));
        }
        // A maximum equal to the current size would make the window fixed, so both have to be
        // larger.
        EXPECT_GT(ikkuna.maximumHeight(), ikkuna.height());
        EXPECT_GT(ikkuna.maximumWidth(), ikkuna.width());
        EXPECT_TRUE(ikkuna.windowFlags().testFlag(Qt::WindowMaximizeButtonHint) || !ikkuna.windowFlags().testFlag(Qt::CustomizeWindowHint));
        ikkuna.close();
    }
}

// A number beyond the boxes removes nothing but lays the editors out again, 3 above their first
// place; removing the last box brings the sheet and the window back to their first size.
TEST_F(Etusivu, RemovingABoxBeyondTheListsOrTheLastOne)
{
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    w->LisaaTeksti();
    w->LisaaTeksti();
    // With two boxes the valid numbers are 0 and 1, so 2 is the first one beyond them.
    w->PoistaSaatoIkkuna(2);
    ASSERT_EQ(w->SaatoIkkunat().size(), 2);
    EXPECT_EQ(kangas()->arkki().Laatikot.size(), 2);
    EXPECT_EQ(w->SaatoIkkunat().at(0)->y(), 45);
    EXPECT_EQ(w->SaatoIkkunat().at(1)->y(), 96);
    EXPECT_EQ(kangas()->y(), 163);
    EXPECT_EQ(w->content()->height(), 763);

    // The last one goes first, so that index 0 still means the same editor in the next line.
    w->SaatoIkkunat().at(1)->findChild<QPushButton *>(u"BevelButton1"_s)->click();
    w->SaatoIkkunat().at(0)->findChild<QPushButton *>(u"BevelButton1"_s)->click();
    EXPECT_TRUE(w->SaatoIkkunat().isEmpty());
    EXPECT_TRUE(kangas()->arkki().Laatikot.isEmpty());
    EXPECT_TRUE(kangas()->arkki().Tekstilaatikot.isEmpty());
    EXPECT_EQ(kangas()->y(), 112);
    EXPECT_EQ(w->content()->height(), 712);
}

// A text box's editor holds each of its controls whole, its delete button too.
TEST_F(Etusivu, EachEditorHoldsItsControlsWhole)
{
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    w->LisaaTeksti();
    const CCSaatoIkkuna *editori = w->SaatoIkkunat().at(0);
    // Direct children only, as their geometry is in the editor's coordinates; that of a deeper
    // child would be relative to something else.
    const auto ohjaimet = editori->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // With no controls found the loop would pass without having checked anything.
    ASSERT_FALSE(ohjaimet.isEmpty());
    for (const QWidget *o : ohjaimet) {
        EXPECT_TRUE(editori->rect().contains(o->geometry())) << o->objectName().toStdString();
    }
    EXPECT_TRUE(w->content()->rect().contains(editori->geometry()));
}

// Tab goes from the text box's text on through the editor's controls and types no tab into the
// text, which would be printed.
TEST_F(Etusivu, TabMovesFromATextBoxsTextThroughItsEditor)
{
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    w->LisaaTeksti();
    auto *teksti = w->SaatoIkkunat().at(0)->findChild<QPlainTextEdit *>(u"TextArea1"_s);
    // Gives the object names of the next four stops of the focus, starting from the text area.
    const QStringList reitti = testing_support::tabRoute(w, teksti, 4);
    EXPECT_EQ(reitti, (QStringList {u"PopupMenuFonttiPerhe"_s, u"PopupMenuFonttiJasen"_s, u"PopupMenuFontinKoko"_s, u"BevelButton1"_s}));
    teksti->setFocus();
    QTest::keyClicks(teksti, u"Loma"_s);
    // A text area that took the key would now hold Loma followed by a tab character.
    QTest::keyClick(teksti, Qt::Key_Tab);
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(0).Teksti, u"Loma"_s);
}

// The same change of the family list has two outcomes, told apart by whether a mouse press came
// before it.
TEST_F(Etusivu, FamilyChosenWithTheMouseAppliesItsFirstFace)
{
    w->LisaaTeksti();
    CCSaatoIkkuna *editori = w->SaatoIkkunat().at(0);
    auto *perhe = editori->findChild<QComboBox *>(u"PopupMenuFonttiPerhe"_s);
    auto *jasen = editori->findChild<QComboBox *>(u"PopupMenuFonttiJasen"_s);
    auto *koko = editori->findChild<QComboBox *>(u"PopupMenuFontinKoko"_s);
    // A new box has no family chosen, though a size of 18 is already shown.
    EXPECT_EQ(perhe->currentIndex(), -1);
    EXPECT_EQ(koko->currentText(), u"18"_s);
    EXPECT_EQ(koko->count(), 30);

    // From the keyboard: the faces are listed, none is chosen and the box keeps no font.
    perhe->setCurrentIndex(perhe->findText(u"DejaVu Sans"_s));
    EXPECT_GT(jasen->count(), 0);
    EXPECT_EQ(jasen->currentIndex(), -1);
    EXPECT_FALSE(kangas()->arkki().Tekstilaatikot.at(0).Fontti.has_value());

    // With the mouse: the first face at the size shown; a size change keeps the face.
    hiiri(perhe, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    hiiri(perhe, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
    perhe->setCurrentIndex(perhe->findText(u"PT Sans Narrow"_s));
    ASSERT_TRUE(kangas()->arkki().Tekstilaatikot.at(0).Fontti.has_value());
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(0).Fontti->family(), u"PT Sans Narrow"_s);
    // The size comes from the size list and not from the family; it is in pixels of the sheet.
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(0).Fontti->pixelSize(), 18);
    koko->setCurrentIndex(koko->findText(u"34"_s));
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(0).Fontti->pixelSize(), 34);
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(0).Fontti->family(), u"PT Sans Narrow"_s);

    editori->asetaVari(Qt::red);
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(0).Vari, QColor(Qt::red));
}

// The add-text button puts the keyboard focus into the new box's text, so that what is typed next
// goes on the sheet.
TEST_F(Etusivu, ANewTextBoxTakesTheTyping)
{
    // focusWidget() is null in a window that is not active, so activation is awaited before
    // anything is typed.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    for (const QString &teksti : {u"Loma"_s, u"Joulu"_s}) {
        SCOPED_TRACE(teksti.toStdString());
        QTest::mouseClick(ohjain<QToolButton>(u"BevelButtonLisaaTeksti"_s), Qt::LeftButton);
        // New boxes go to the end of the list, so the last index is the one just added.
        const qsizetype uusi = w->SaatoIkkunat().size() - 1;
        EXPECT_EQ(QApplication::focusWidget(), w->SaatoIkkunat().at(uusi)->findChild<QPlainTextEdit *>(u"TextArea1"_s));
        // Typed into whatever holds the focus, as a user's keys would be, and not into an editor
        // picked by the test.
        QTest::keyClicks(QApplication::focusWidget(), teksti);
        EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(uusi).Teksti, teksti);
    }
}

// A family chosen with the mouse gives the box its regular face, listed first, whatever order the
// desktop keeps its faces in: DejaVu Sans lists its oblique face first.
TEST_F(Etusivu, AFamilyChosenWithTheMouseTakesItsRegularFace)
{
    w->LisaaTeksti();
    CCSaatoIkkuna *editori = w->SaatoIkkunat().at(0);
    auto *perhe = editori->findChild<QComboBox *>(u"PopupMenuFonttiPerhe"_s);
    auto *jasen = editori->findChild<QComboBox *>(u"PopupMenuFonttiJasen"_s);
    struct Tapaus {
        QString perhe;
        QString kasvo;
    };
    for (const Tapaus &t : {Tapaus {u"DejaVu Sans"_s, u"Book"_s}, Tapaus {u"DejaVu Serif"_s, u"Book"_s}, Tapaus {u"PT Sans"_s, u"Regular"_s}}) {
        SCOPED_TRACE(t.perhe.toStdString());
        ASSERT_GE(perhe->findText(t.perhe), 0);
        hiiri(perhe, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        hiiri(perhe, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        perhe->setCurrentIndex(perhe->findText(t.perhe));
        // The regular face has to be both first in the list and the one selected, whichever order
        // the font system uses.
        EXPECT_EQ(jasen->currentIndex(), 0);
        EXPECT_EQ(jasen->currentText(), t.kasvo);
        const std::optional<QFont> &fontti = kangas()->arkki().Tekstilaatikot.at(0).Fontti;
        ASSERT_TRUE(fontti.has_value());
        // QFontInfo describes the font really used for drawing, which can differ from the one
        // asked for, so an oblique substitute would show here.
        const QFontInfo piirretty(*fontti);
        EXPECT_EQ(piirretty.style(), QFont::StyleNormal);
        EXPECT_EQ(piirretty.weight(), int(QFont::Normal));
    }
}

// The family list names each family once, also one the desktop has from several foundries, whose
// faces are all offered and give the text box that family.
TEST_F(Etusivu, TheFamilyListNamesEachFamilyOnce)
{
    w->LisaaTeksti();
    CCSaatoIkkuna *editori = w->SaatoIkkunat().at(0);
    auto *perhe = editori->findChild<QComboBox *>(u"PopupMenuFonttiPerhe"_s);
    auto *jasen = editori->findChild<QComboBox *>(u"PopupMenuFonttiJasen"_s);
    QStringList perheet;
    for (int i = 0; i < perhe->count(); ++i) {
        perheet << perhe->itemText(i);
    }
    // Compared as a whole list, so a family listed twice, missing or out of order fails.
    EXPECT_EQ(perheet, platform::painting::fontFamilies());
    hiiri(perhe, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    hiiri(perhe, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
    perhe->setCurrentIndex(perhe->findText(u"Nimbus Sans"_s));
    QStringList kasvot;
    for (int i = 0; i < jasen->count(); ++i) {
        kasvot << jasen->itemText(i);
    }
    for (const QString &kasvo : {u"Regular"_s, u"Bold"_s, u"Italic"_s, u"Bold Italic"_s}) {
        EXPECT_TRUE(kasvot.contains(kasvo)) << kasvo.toStdString();
    }
    ASSERT_TRUE(kangas()->arkki().Tekstilaatikot.at(0).Fontti.has_value());
    // With several foundries Qt can write the foundry into the family's name, so the drawn font's
    // name goes through plainFamily() before it is compared.
    EXPECT_EQ(platform::painting::plainFamily(QFontInfo(*kangas()->arkki().Tekstilaatikot.at(0).Fontti).family()), u"Nimbus Sans"_s);
}

// On the sheet a box without a font of its own takes the size of its text in the font of the box
// before it.
TEST_F(Etusivu, ABoxWithoutAFontIsSizedInTheFontOfTheBoxBeforeIt)
{
    Kuvaarkki &arkki = kangas()->arkki();
    arkki.lisaaLaatikko();
    arkki.lisaaLaatikko();
    const QFont iso = platform::painting::namedFont(u"PT Sans Narrow Bold"_s, 60);
    arkki.Tekstilaatikot[0].Teksti = u"Iso"_s;
    arkki.Tekstilaatikot[0].Fontti = iso;
    arkki.Tekstilaatikot[1].Teksti = u"Pieni"_s;
    // The picture itself is not used: grabbing makes the sheet paint, and the box's size is read
    // after that.
    kangas()->grab();
    EXPECT_EQ(arkki.Laatikot.at(1).size(), kuvaarkki::laatikonKoko(u"Pieni"_s, iso));
    // A second check without laatikonKoko(): text set at the usual 18 would give a much lower box
    // than one of over 60.
    EXPECT_GT(arkki.Laatikot.at(1).height(), 60);
}

// Follows one picture through its whole handling; the later coordinates rest on the earlier steps,
// so the order matters.
TEST_F(Etusivu, DroppedPictureIsMovedScaledAndCroppedWithTheMouse)
{
    pudota(kangas(), kuva(u"kuva.png"_s, QSize(200, 100), Qt::darkGreen));
    ASSERT_EQ(kangas()->arkki().KVJ.size(), 1);
    // A dropped picture becomes the selected one at once, and the slider, the drag and the crop
    // act on it.
    const Kuva valittu = kangas()->arkki().mDragging;
    ASSERT_NE(valittu, nullptr);
    EXPECT_FALSE(valittu->IDtunniste.isEmpty());
    EXPECT_EQ(valittu->IDtunniste, valittu->IDtunniste.toUpper());

    // The slider counts in thousandths, so 500 is half size. The number in brackets is the
    // resulting resolution: 72 / 0.5 = 144.
    ohjain<QSlider>(u"Slider2"_s)->setValue(500);
    EXPECT_EQ(valittu->Skaalausmaara, 0.5);
    EXPECT_EQ(ohjain<QLineEdit>(u"TextFieldSkaalausmaara"_s)->text(), u"0.5 (144)"_s);
    // The read-out takes no typing, which nothing would read.
    auto *lukema = ohjain<QLineEdit>(u"TextFieldSkaalausmaara"_s);
    lukema->setFocus();
    QTest::keyClicks(lukema, u"2"_s);
    EXPECT_EQ(lukema->text(), u"0.5 (144)"_s);
    EXPECT_EQ(valittu->Skaalausmaara, 0.5);

    // The picture moves by the length of the drag, 50 and 30, and not to the pointer's place.
    veda(kangas(), QPoint(10, 10), QPoint(60, 40));
    EXPECT_EQ(valittu->AloituskulmaKankaassaX, 50);
    EXPECT_EQ(valittu->AloituskulmaKankaassaY, 30);

    ohjain<QToolButton>(u"BevelButtonCrop"_s)->click();
    EXPECT_TRUE(ohjain<QPushButton>(u"PushButtonOk"_s)->isEnabled());
    // The crop frame starts as the whole picture as it stands on the sheet: 50 + 200 · 0.5 = 150.
    EXPECT_EQ(valittu->RajauksenOikeaAlaKulmaX, 150.0);
    // The corner handle is grabbed from inside the picture.
    veda(kangas(), QPoint(149, 79), QPoint(130, 70));
    ohjain<QPushButton>(u"PushButtonOk"_s)->click();
    // Cropping is counted back into the picture's own pixels: (130 − 50) / 0.5 = 160 and (70 − 30)
    // / 0.5 = 80.
    EXPECT_EQ(valittu->KropattuKuva.size(), QSize(160, 80));
    EXPECT_FALSE(ohjain<QToolButton>(u"BevelButtonCrop"_s)->isChecked());
    EXPECT_FALSE(ohjain<QPushButton>(u"PushButtonOk"_s)->isEnabled());
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'|').toStdString();
    ASSERT_TRUE(w->grab().save(testing_support::outputDir() + u"/etusivunkuva.png"_s));
}

// The ruled lines of the back page belong to a page with nothing on it. A picture on the other
// half must not remove them, neither normally nor in crop mode.
TEST_F(Etusivu, TheBackPageKeepsItsLinesWhileAFrontPagePictureIsCropped)
{
    pudota(kangas(), kuva(u"kuva.png"_s, QSize(200, 100), Qt::darkGreen));
    // Moves the picture to the front page, to the right of vasenPuolisko, where the counted
    // columns end.
    kangas()->arkki().mDragging->AloituskulmaKankaassaX = 500;
    const auto viivatTakasivulla = [&] {
        const QImage kuva = kangas()->grab().toImage();
        return viivoja(kuva, 0, Kuvaarkki::vasenPuolisko, qRgb(0, 146, 209));
    };
    // 29 lines 38 apart from 38: the 15 down to 570 fall on the 586-high sheet.
    EXPECT_EQ(viivatTakasivulla(), 15);
    ohjain<QToolButton>(u"BevelButtonCrop"_s)->click();
    ASSERT_TRUE(kangas()->arkki().mDragging->RajausMenossa);
    EXPECT_EQ(viivatTakasivulla(), 15);
}

TEST_F(Etusivu, OkAfterTheSelectionWasClearedCropsNothing)
{
    pudota(kangas(), kuva(u"kuva.png"_s, QSize(200, 100), Qt::darkGreen));
    // Kept apart from the selection, which is empty by the time the picture is looked at.
    const Kuva kuvaSivulla = kangas()->arkki().mDragging;
    ohjain<QToolButton>(u"BevelButtonCrop"_s)->click();
    // A press on empty sheet clears the selection while crop mode stays on.
    veda(kangas(), QPoint(600, 400), QPoint(600, 400));
    ASSERT_EQ(kangas()->arkki().mDragging, nullptr);
    ohjain<QPushButton>(u"PushButtonOk"_s)->click();
    // The cropped picture was never made, yet the crop button and OK still return to rest.
    EXPECT_TRUE(kuvaSivulla->KropattuKuva.isNull());
    EXPECT_FALSE(ohjain<QToolButton>(u"BevelButtonCrop"_s)->isChecked());
    EXPECT_FALSE(ohjain<QPushButton>(u"PushButtonOk"_s)->isEnabled());
    EXPECT_TRUE(viestit.isEmpty());
}

// The button is a toggle, so without a picture it has to release itself; otherwise it would stay
// down with nothing to crop.
TEST_F(Etusivu, CropButtonWithoutAPictureSpringsBack)
{
    ohjain<QToolButton>(u"BevelButtonCrop"_s)->click();
    EXPECT_FALSE(ohjain<QToolButton>(u"BevelButtonCrop"_s)->isChecked());
    EXPECT_FALSE(ohjain<QPushButton>(u"PushButtonOk"_s)->isEnabled());
}

TEST_F(Etusivu, DroppedPdfBecomesItsFirstPageAndLeavesOtherFilesAlone)
{
    // Lies in the folder the app uses for temporary files, to show that an import does not sweep
    // away what it did not put there.
    QFile muu(app.Temppikansio + u"/Tuotu.jpeg"_s);
    ASSERT_TRUE(muu.open(QIODevice::WriteOnly));
    muu.close();
    pudota(kangas(), kuva(u"eka.png"_s, QSize(20, 20), Qt::blue));
    // Set on the picture before it, to see that the next one dropped starts at that same scale.
    kangas()->arkki().KVJ.last()->Skaalausmaara = 0.25;
    // The extension is in mixed case, so its recognition must not depend on the case.
    pudota(kangas(), pdf(u"Sivu.Pdf"_s, QSizeF(595, 842)));
    ASSERT_EQ(kangas()->arkki().KVJ.size(), 2);
    const Kuva sivu = kangas()->arkki().KVJ.last();
    // Four pixels to a point: 595 · 4 = 2380 and 842 · 4 = 3368.
    EXPECT_EQ(sivu->TuotuKuva.size(), QSize(2380, 3368));
    EXPECT_EQ(sivu->Skaalausmaara, 0.25);
    EXPECT_EQ(kangas()->arkki().mDragging, sivu);
    EXPECT_TRUE(QFile::exists(muu.fileName())) << "the import leaves files it did not make";

    QFile rikki(kansio.filePath(u"rikki.pdf"_s));
    ASSERT_TRUE(rikki.open(QIODevice::WriteOnly));
    rikki.write("%PDF-1.4 broken");
    rikki.close();
    pudota(kangas(), rikki.fileName());
    // Two messages in this order: that the conversion failed, then that no picture was brought in.
    // The sheet and its selection stay as they were.
    EXPECT_EQ(viestit, (QStringList {u"PDF-muunnos ei onnistu."_s, u"Kuvaa ei saatu tuoduksi"_s}));
    EXPECT_EQ(kangas()->arkki().KVJ.size(), 2);
    EXPECT_EQ(kangas()->arkki().mDragging, sivu);

    // A document that opens but whose page 1, smaller than a pixel, does not render: no picture,
    // and only that is told.
    QFile sivuton(kansio.filePath(u"piste.pdf"_s));
    ASSERT_TRUE(sivuton.open(QIODevice::WriteOnly));
    const QByteArray alku = "%PDF-1.4\n";
    const QList<QByteArray> oliot {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 0.1 0.1] >>"};
    QByteArray sisalto = alku;
    // The cross-reference table starts with the free entry 0, so its count is 4 for three objects.
    QByteArray taulukko = "xref\n0 4\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < oliot.size(); ++i) {
        // The offset is the length of the text before the object is appended, and it is padded to
        // ten digits because entries have a fixed width of 20 bytes.
        taulukko += QByteArray::number(sisalto.size()).rightJustified(10, '0') + " 00000 n \n";
        sisalto += QByteArray::number(i + 1) + " 0 obj\n" + oliot[i] + "\nendobj\n";
    }
    // The table follows the objects directly, so its own offset is their total length.
    sivuton.write(sisalto + taulukko + "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(sisalto.size()) + "\n%%EOF\n");
    sivuton.close();
    viestit.clear();
    pudota(kangas(), sivuton.fileName());
    EXPECT_EQ(viestit, QStringList {u"Kuvaa ei saatu tuoduksi"_s});
    EXPECT_EQ(kangas()->arkki().KVJ.size(), 2);
}

// A named pipe or a folder at a picture's name is told by what it is and where, once the drop is
// over (a message during the drop would leave the desktop's drag hanging), and nothing is placed.
TEST_F(Etusivu, SomethingElseAtAPicturesNameIsToldByWhatItIsAfterTheDrop)
{
    NotAFile putki(kansio.filePath(u"putki.jpg"_s), NotAFile::Kind::Fifo);
    NotAFile alikansio(kansio.filePath(u"kansio.png"_s), NotAFile::Kind::Folder);
    ASSERT_TRUE(putki.made() && alikansio.made());
    struct Tapaus {
        const char *nimi;
        QString polku;
        QString lajina;
    };
    const Tapaus tapaukset[] = {
        {"a named pipe", kansio.filePath(u"putki.jpg"_s), u"nimetty putki (FIFO)"_s},
        {"a folder", kansio.filePath(u"kansio.png"_s), u"kansio"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        selitykset.clear();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(t.polku)});
        // The events are sent by hand, since the test has to look between the end of the drop and
        // the next turn of the event loop.
        QDragEnterEvent tulo(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(kangas(), &tulo);
        QDropEvent pudotus(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(kangas(), &pudotus);
        EXPECT_TRUE(viestit.isEmpty()) << "told while the drop was going on";
        // The message was posted for later, and this is when it is told.
        QCoreApplication::processEvents();
        EXPECT_EQ(viestit, QStringList({u"Kuvaa ei saatu tuoduksi"_s}));
        EXPECT_EQ(selitykset, QStringList({u"”%1” on %2 eikä tavallinen tiedosto."_s.arg(QDir::toNativeSeparators(t.polku), t.lajina)}));
        EXPECT_TRUE(kangas()->arkki().KVJ.isEmpty());
    }
    // Opening a named pipe to read blocks until someone writes to it, so the import has to ask
    // what the path is before it opens it.
    EXPECT_FALSE(putki.waited()) << "the import waited on the named pipe";
}

// The check boxes are a copy of the settings. They are filled when the options window opens and
// written back together when it closes.
TEST_F(Etusivu, OptionsAreWrittenBackWhenTheWindowCloses)
{
    LisaSaatoIkkuna *valinnat = nullptr;
    ohjain<QToolButton>(u"BevelButtonSaatoIkkuna"_s)->click();
    valinnat = w->findChild<LisaSaatoIkkuna *>();
    ASSERT_NE(valinnat, nullptr);
    EXPECT_FALSE(valinnat->findChild<QCheckBox *>(u"CheckBoxPPA5KKharmaa"_s)->isChecked());
    valinnat->findChild<QCheckBox *>(u"CheckBoxPPA5KKharmaa"_s)->setChecked(true);
    valinnat->findChild<QCheckBox *>(u"CheckBoxNaytaViikkonumerotMolemmillaSivuilla"_s)->setChecked(true);
    EXPECT_FALSE(app.PPA5KKharmaa) << "nothing changes before the window closes";
    valinnat->findChild<QPushButton *>(u"PushButtonOk"_s)->click();
    EXPECT_TRUE(app.PPA5KKharmaa);
    // Left unticked, so it is written back as false although the two others change.
    EXPECT_FALSE(app.PPA5KKvuosiJaKuukausiMolemmille);
    EXPECT_TRUE(app.PPA5KKviikkonumerotMolemmille);
}

// Where nobody can answer (a signal, the display gone), the designer is never closed: the options
// its window shows become the settings as that window's close would make them, for the quit's save
// of the preferences. The sheet and its text boxes, which nothing stores, stay as typed. Nothing is
// shown, painted or asked.
TEST_F(Etusivu, WhereNobodyAnswersTheOptionsShownBecomeTheSettings)
{
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    w->LisaaTeksti();
    QTest::keyClicks(w->SaatoIkkunat().at(0)->findChild<QPlainTextEdit *>(u"TextArea1"_s), u"Loma"_s);
    ohjain<QToolButton>(u"BevelButtonSaatoIkkuna"_s)->click();
    auto *valinnat = w->findChild<LisaSaatoIkkuna *>();
    ASSERT_NE(valinnat, nullptr);
    valinnat->findChild<QCheckBox *>(u"CheckBoxKuukausiJaVuosiMolemmilleSivuille"_s)->setChecked(true);
    valinnat->findChild<QCheckBox *>(u"CheckBoxNaytaViikkonumerotMolemmillaSivuilla"_s)->setChecked(true);
    {
        // The watch covers just this block, as the checks after it do not belong to the unattended
        // part.
        testing_support::DisplayWatch naytto;
        platform::dialogs::setUnanswered();
        w->storeUnanswered();
        // Switched back before the fixture closes the window, so that later messages are answered
        // by the handler again.
        platform::dialogs::setUnanswered(false);
        EXPECT_EQ(naytto.seen, QStringList());
    }
    EXPECT_FALSE(app.PPA5KKharmaa);
    EXPECT_TRUE(app.PPA5KKvuosiJaKuukausiMolemmille);
    EXPECT_TRUE(app.PPA5KKviikkonumerotMolemmille);
    // The settings were taken from a window that is still open, and not through closing it.
    EXPECT_TRUE(valinnat->isVisible());
    EXPECT_EQ(kangas()->arkki().Tekstilaatikot.at(0).Teksti, u"Loma"_s);
    EXPECT_EQ(viestit, QStringList());
    valinnat->close();
}

// The spread shares the day pages' page setup: it opens on the one kept there, and the one chosen
// for the spread is kept there, also when the print dialog is cancelled; landscape A4 before any.
TEST_F(Etusivu, ThePageSetupIsSharedWithTheDayPages)
{
    // Holds the layout the printer carried when the page setup opened, before the handler put its
    // own in place.
    QPageLayout tarjottu;
    platform::printing::setHandler([&tarjottu](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            tarjottu = p.pageLayout();
            p.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF()));
            return true;
        }
        // Cancels the print dialog, so the A3 checked below was kept although nothing was printed.
        return false;
    });
    ohjain<QToolButton>(u"BevelButtonTulosta"_s)->click();
    EXPECT_EQ(tarjottu.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(tarjottu.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(platform::printing::layoutFromText(app.printteriAsetuksetRVA)->pageSize().id(), QPageSize::A3);

    // A different paper and margins are stored, to show that the next print reads the setting and
    // not a layout remembered by the window.
    app.printteriAsetuksetRVA = platform::printing::layoutToText(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(4, 4, 4, 4)));
    ohjain<QToolButton>(u"BevelButtonTulosta"_s)->click();
    EXPECT_EQ(tarjottu.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(tarjottu.margins().left(), 4);
}

// No text in the options window may be cut off by its control, and no control may reach outside
// the window. The lists name the offenders when one does.
TEST_F(Etusivu, TheOptionsRead)
{
    ohjain<QToolButton>(u"BevelButtonSaatoIkkuna"_s)->click();
    auto *valinnat = w->findChild<LisaSaatoIkkuna *>();
    ASSERT_NE(valinnat, nullptr);
    const QStringList leikatut = testing_support::leikatutTekstit(valinnat);
    EXPECT_TRUE(leikatut.isEmpty()) << testing_support::luettelo(leikatut);
    const QStringList ulkona = testing_support::ikkunanUlkopuolella(valinnat);
    EXPECT_TRUE(ulkona.isEmpty()) << testing_support::luettelo(ulkona);
    valinnat->close();
}

TEST_F(Etusivu, EmptySheetPrintsRuledBackPageAndTheMonth)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    // An event for 10 December at 09:00, looked for in the printed month further down.
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251210¶¶09:00†Hammaslääkäri†0†0†0†PT1H†"_s + id + u"†"_s));
    const QString polku = tulosta(u"etusivu-tyhja.pdf"_s);
    const QString tiedot = aja(u"pdfinfo"_s, {polku});
    EXPECT_TRUE(tiedot.contains(QRegularExpression(u"Pages:\\s+2\\b"_s))) << tiedot.toStdString();
    EXPECT_TRUE(tiedot.contains(QRegularExpression(u"Page size:\\s+84[12][.\\d]* x 595[.\\d]* pts"_s))) << tiedot.toStdString();
    // Printing keeps the page setup in the app's settings.
    EXPECT_FALSE(app.printteriAsetuksetRVA.isEmpty());

    const QImage eka = sivu(polku, 1);
    ASSERT_FALSE(eka.isNull());
    // Page 1 holds the back page in its left half and the front page in its right one. With
    // nothing placed, the left half is ruled and the right one stays blank.
    EXPECT_EQ(viivoja(eka, 0, eka.width() / 2, qRgb(0, 146, 209)), 15);
    EXPECT_EQ(viivoja(eka, eka.width() / 2, eka.width(), qRgb(0, 146, 209)), 0);

    const QString toka = teksti(polku, 2);
    EXPECT_EQ(toka.count(u"JOULUKUU 2025"_s), 1);
    EXPECT_TRUE(toka.contains(u"Itsenäisyyspäivä"_s));
    EXPECT_TRUE(toka.contains(u"09:00 • Hammaslääkäri"_s)) << toka.toStdString();
    // Split into whole words, so that a week number is not found inside a longer number.
    const QStringList sanat = toka.split(QRegularExpression(u"\\s+"_s));
    for (const QString &viikko : {u"49"_s, u"50"_s, u"51"_s, u"52"_s}) {
        EXPECT_TRUE(sanat.contains(viikko)) << viikko.toStdString();
    }
    EXPECT_TRUE(toka.contains(u"MAANANTAI"_s));
    EXPECT_TRUE(onVaria(sivu(polku, 2), QRect(733, 100, 87, 17), qRgb(182, 15, 32))) << "the Sunday heading in red";
}

TEST_F(Etusivu, PagesArePlacedFromThePapersCornerWhateverTheMargins)
{
    pudota(kangas(), kuva(u"kuva.png"_s, QSize(40, 40), Qt::darkGreen));
    kangas()->arkki().mDragging->AloituskulmaKankaassaX = 500;
    // Margins of 20 mm are about 57 points. If the page were placed from inside them, the picture
    // would start near 557 instead of 500.
    const QImage eka = sivu(tulosta(u"etusivu-reunat.pdf"_s, QMarginsF(20, 20, 20, 20)), 1);
    ASSERT_FALSE(eka.isNull());
    // The picture's green, give or take the rounding of the PDF's colours.
    const auto vihrea = [&](int x, int y) {
        const QColor c = eka.pixelColor(x, y);
        return c.red() < 8 && std::abs(c.green() - 128) < 8 && c.blue() < 8;
    };
    // The picture covers 500 to 539 across and 0 to 39 down. The points tested lie a pixel or two
    // from its edges, which leaves room for rounding.
    EXPECT_TRUE(vihrea(501, 1));
    EXPECT_TRUE(vihrea(538, 38));
    EXPECT_FALSE(vihrea(541, 41));
    EXPECT_FALSE(vihrea(498, 1));
    // The first ruled line at 38 points from the paper's top.
    EXPECT_EQ(viivoja(eka.copy(0, 36, 421, 4), 0, 421, qRgb(0, 146, 209)), 1);
}

TEST_F(Etusivu, PrintedPicturesTextsAndOptions)
{
    pudota(kangas(), kuva(u"kuva.png"_s, QSize(200, 100), Qt::darkGreen));
    ohjain<QSlider>(u"Slider2"_s)->setValue(500);
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    w->LisaaTeksti();
    w->LisaaTeksti();
    w->SaatoIkkunat().at(0)->findChild<QPlainTextEdit *>(u"TextArea1"_s)->setPlainText(u"Talviloma"_s);
    w->SaatoIkkunat().at(1)->findChild<QPlainTextEdit *>(u"TextArea1"_s)->setPlainText(u"Joulukalenteri"_s);
    // Both boxes and the picture lie under the starting point. The box added last is on top and is
    // the one that moves, by 500 and 300.
    veda(kangas(), QPoint(5, 5), QPoint(505, 305));
    EXPECT_EQ(kangas()->arkki().Laatikot.at(1).topLeft(), QPoint(500, 300));
    // Set in the app directly, without the options window; the print reads them when it starts.
    app.PPA5KKvuosiJaKuukausiMolemmille = true;
    app.PPA5KKharmaa = true;

    const QString polku = tulosta(u"etusivu-kuvat.pdf"_s);
    const QString eka = teksti(polku, 1);
    EXPECT_TRUE(eka.contains(u"Talviloma"_s)) << eka.toStdString();
    EXPECT_TRUE(eka.contains(u"Joulukalenteri"_s));
    const QString kuvat = aja(u"pdfimages"_s, {u"-list"_s, polku});
    // The picture is stored with its own 200 × 100 pixels and shown at half size, hence 144 to the
    // inch; scaling it down first would lose detail.
    EXPECT_TRUE(kuvat.contains(QRegularExpression(u"\\n\\s*1\\s+\\d+\\s+image\\s+200\\s+100\\s.*\\s144\\s+144\\s"_s))) << kuvat.toStdString();
    EXPECT_EQ(viivoja(sivu(polku, 1), 0, 421, qRgb(0, 146, 209)), 0) << "the back page is in use";

    // Twice, as the month's heading is now on both halves of the spread; with the option off it is
    // there once.
    EXPECT_EQ(teksti(polku, 2).count(u"JOULUKUU 2025"_s), 2);
    const QImage toka = sivu(polku, 2);
    const QRect otsikot(109, 100, 711, 17);
    // With the grey option the grey replaces the red, so the second check fails if the Sunday
    // heading keeps its colour.
    EXPECT_TRUE(onVaria(toka, otsikot, qRgb(108, 108, 108)));
    EXPECT_FALSE(onVaria(toka, otsikot, qRgb(182, 15, 32)));
}

// Printed, a box without a font of its own takes the font and size of the box before it: its
// text is set in that font, as tall as the other box's.
TEST_F(Etusivu, APrintedBoxWithoutAFontTakesTheFontAndSizeOfTheBoxBeforeIt)
{
    ohjain<QToolButton>(u"BevelButtonTeksti"_s)->click();
    w->LisaaTeksti();
    w->LisaaTeksti();
    Kuvaarkki &arkki = kangas()->arkki();
    arkki.Tekstilaatikot[0].Teksti = u"Talviloma"_s;
    arkki.Tekstilaatikot[0].Fontti = platform::painting::namedFont(u"PT Sans Narrow Bold"_s, 40);
    arkki.Tekstilaatikot[1].Teksti = u"Joulukalenteri"_s;
    // Both boxes are moved to the front page and well apart, so their words cannot run into each
    // other.
    arkki.Laatikot[0].moveTopLeft(QPoint(450, 50));
    arkki.Laatikot[1].moveTopLeft(QPoint(450, 300));

    const QString polku = tulosta(u"etusivu-fontiton.pdf"_s);
    const QString fontit = aja(u"pdffonts"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, polku});
    // pdffonts writes two heading rows first; each row after them is a font.
    const QStringList rivit = fontit.split(u'\n', Qt::SkipEmptyParts).mid(2);
    // A second font on the page would mean that the box without one had fallen back to some
    // default.
    ASSERT_EQ(rivit.size(), 1) << fontit.toStdString();
    EXPECT_TRUE(rivit.first().contains(u"PTSans-NarrowBold"_s)) << fontit.toStdString();
    // The words' heights, in points, from the page's word boxes.
    const QString laatikot = aja(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, polku, u"-"_s});
    const auto korkeus = [&laatikot](const QString &sana) {
        const QRegularExpression rivi(u"yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">"_s + sana + u"<"_s);
        const QRegularExpressionMatch osuma = rivi.match(laatikot);
        // A word that is not found gives 0, which the check for more than 30 below turns into a
        // failure.
        return osuma.hasMatch() ? osuma.captured(2).toDouble() - osuma.captured(1).toDouble() : 0.0;
    };
    EXPECT_GT(korkeus(u"Talviloma"_s), 30) << laatikot.toStdString();
    EXPECT_NEAR(korkeus(u"Joulukalenteri"_s), korkeus(u"Talviloma"_s), 1) << laatikot.toStdString();
}

} // namespace
