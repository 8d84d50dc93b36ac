/*
 * Tests the block that draws one calendar day, in the planner and in the week window. A test fixes
 * the clock, fills the almanac tables, sets the date and the name-day choices on a block, calls
 * Merkitse_kaikki and then paints or measures it. Painting and laskeAsettelu both lead to the
 * height the block needs, which its host reads to size it. Other tests build the context menu and
 * carry out its entries by their text, watching the clipboard and the block's signals. The almanac
 * tables and the clock are shared by the whole process, so tests prepare or restore them.
 */
#include "canvases/paivakalentericanvas.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "state/app.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Each test calls this first, so that it can also run alone. The election days are built only
// while their list is empty, which keeps repeated calls from building them again.
void almanakkaValmiiksi()
{
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
    if (vaalimoduli::gvaalipaivat().isEmpty()) {
        vaalimoduli::vaalitiedotLuoVaalipaivat();
    }
}

// Holds the program's clock at one moment for as long as the object lives, so that what counts as
// today does not depend on the day of the run.
class Kello
{
public:
    explicit Kello(const QDateTime &hetki)
    {
        // The moment is captured by value, because the argument is often a temporary that is gone
        // once the constructor returns.
        platform::clock::setNow([hetki] {
            return hetki;
        });
    }
    ~Kello()
    {
        platform::clock::setNow({});
    }
    // A copy would clear the clock when destroyed, while the first object was still meant to hold
    // it.
    Kello(const Kello &) = delete;
    Kello &operator=(const Kello &) = delete;
};

const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;

QString tallenna(QWidget &w, const char *nimi)
{
    const QString polku = testing_support::outputDir() + u'/' + QString::fromLatin1(nimi);
    EXPECT_TRUE(w.grab().save(polku)) << polku.toStdString();
    return polku;
}

// The planner's block as the planner sets it up when it opens.
void paivyrinLohko(PaivaKalenteriCanvas &lohko, const App &app, const QDate &paiva)
{
    lohko.Aseta_kalenteriPaivays(paiva.day(), paiva.month(), paiva.year());
    // The daily events and the name days follow the program's settings at the time of the call, so
    // a test must change those in App before it comes here.
    lohko.naytaPaivittaistapahtumat = app.paivittaisetPaivyriin;
    lohko.Aseta_nimipaivanaytto(app.naytaNimiPaivatPaivyrissa[0], app.naytaNimiPaivatPaivyrissa[1], app.naytaNimiPaivatPaivyrissa[2]);
    lohko.Merkitse_kaikki();
    lohko.skaalaaFontinKoko = true;
}

} // namespace

TEST(PaivaKalenteriCanvas, OpensOnceAndReportsItsHeight)
{
    almanakkaValmiiksi();
    const Kello kello(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    App app;
    PaivaKalenteriCanvas lohko(app);
    QSignalSpy avattu(&lohko, &PaivaKalenteriCanvas::Open);
    QSignalSpy korkeus(&lohko, &PaivaKalenteriCanvas::vaadittavaKorkeusMuuttui);
    // The height starts at 2, before anything has been laid out.
    EXPECT_EQ(lohko.vaadittavaKorkeus, 2);
    lohko.resize(160, 200);
    lohko.Aseta_nimipaivanaytto(true, true, false);
    lohko.Aseta_kalenteriPaivays(31, 3, 2024);
    lohko.Merkitse_kaikki();
    // Showing, hiding and showing again must announce Open a single time, so a host can use it for
    // work done once.
    lohko.show();
    lohko.hide();
    lohko.show();
    EXPECT_EQ(avattu.count(), 1);

    (void)lohko.grab();
    ASSERT_EQ(korkeus.count(), 1);
    const int maalattu = korkeus.takeFirst().at(0).toInt();
    EXPECT_EQ(maalattu, lohko.vaadittavaKorkeus);
    EXPECT_GT(maalattu, 60);
    // Measuring without painting must reach the painted height, or a host that sizes the block in
    // advance would cut its text or leave a gap.
    EXPECT_EQ(lohko.laskeAsettelu(160, 200, paivakalenteri::fonttiMittari()).vaadittavaKorkeus, maalattu);
    // The same text paints to the same height: no signal.
    (void)lohko.grab();
    EXPECT_EQ(korkeus.count(), 0);
    // The block shows 31 March while the clock stands at 5 March.
    EXPECT_FALSE(lohko.KalenteriYrittaaNayttaaKuluvaaPaivaa());
}

TEST(PaivaKalenteriCanvas, PaintsItsBackgroundAndEdges)
{
    almanakkaValmiiksi();
    const Kello kello(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    App app;
    QWidget tausta;
    tausta.resize(120, 120);
    tausta.setAutoFillBackground(true);
    QPalette paletti = tausta.palette();
    paletti.setColor(QPalette::Window, QColor(1, 2, 3));
    tausta.setPalette(paletti);
    auto *lohko = new PaivaKalenteriCanvas(app, &tausta);
    lohko->setGeometry(0, 0, 120, 120);
    lohko->Aseta_nimipaivanaytto(false, false, false);
    // No date is set in this test, so the block is on the day it starts with; the later check that
    // it shows the current day relies on that.
    lohko->Merkitse_kaikki();

    // No fill: what lies behind shows through.
    QImage kuva = tausta.grab().toImage();
    // This point is near the bottom of the block, below its text, so it shows the background
    // alone.
    EXPECT_EQ(kuva.pixelColor(60, 115), QColor(1, 2, 3));

    lohko->naytaKuluvaPaiva = true;
    lohko->piirraKehys = true;
    lohko->piirraOikeaReuna = true;
    kuva = lohko->grab().toImage();
    EXPECT_EQ(kuva.pixelColor(60, 115), app.viikkokalenteri.gvari_kuluvaViikkokalenteripohja);
    EXPECT_EQ(kuva.pixelColor(0, 100), QColor(188, 188, 188));
    EXPECT_EQ(kuva.pixelColor(119, 100), QColor(188, 188, 188));
    EXPECT_TRUE(lohko->KalenteriYrittaaNayttaaKuluvaaPaivaa());

    // naytaKuluvaPaiva is still on, so this also checks that the colour of a search hit wins over
    // that of the current day.
    lohko->naytaLoytoVari = true;
    EXPECT_EQ(lohko->grab().toImage().pixelColor(60, 115), QColor(255, 255, 0));
}

// A crowded day is far taller than what shows of it: a paint of a part draws there what a paint
// of the whole block draws, with and without a background, the same part painted again too, at
// a strip's edges between lines as well as across them.
TEST(PaivaKalenteriCanvas, APaintOfAPartDrawsItAsTheWholePaintDoes)
{
    almanakkaValmiiksi();
    const Kello kello(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    App app;
    app.paivittaisetPaivyriin = true;
    QStringList merkinnat;
    // The 300 events run minute by minute from 08:00 to 12:59, as 8 + 299 / 60 = 12 and 299 % 60 =
    // 59. Every ninth has a long title with accents and an emoji, so the lines differ in length
    // and in the glyphs they need.
    for (int i = 0; i < 300; ++i) {
        merkinnat << u"%1:%2†%3 %4†0†0†0†PT0H30†%5†"_s.arg(8 + i / 60, 2, 10, QChar(u'0'))
                         .arg(i % 60, 2, 10, QChar(u'0'))
                         .arg(i % 9 == 0 ? u"Åke ja Öljy-yhtiön ÄÄNEKÄS vuosikokous 🎉"_s : u"Tungos"_s)
                         .arg(i)
                         .arg(id);
    }
    // One stored day has the form date, message and events, parted by ¶, with the events parted by
    // ‡ and the fields of an event by †.
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240305¶Viesti¶"_s + merkinnat.join(u'‡')));
    PaivaKalenteriCanvas lohko(app);
    paivyrinLohko(lohko, app, QDate(2024, 3, 5));
    lohko.resize(258, 200);
    // The width is fixed first because the height depends on how the text wraps at it.
    lohko.resize(258, lohko.laskeAsettelu(258, 200).vaadittavaKorkeus);
    // The parts below reach down to y 4002, so a shorter block would leave some of them empty and
    // the comparison would prove little.
    ASSERT_GT(lohko.height(), 5000);
    // The second part is repeated to catch anything a first paint leaves behind that changes the
    // next. The strip one pixel high starts away from the left edge, so it is clipped on all four
    // sides.
    const QRect osat[] = {
        {0, 0, 258, 300},
        {0, 2345, 258, 777},
        {0, 2345, 258, 777},
        {40, 4001, 100, 1},
        {0, lohko.height() - 250, 258, 250},
    };
    for (const bool pohja : {false, true}) {
        SCOPED_TRACE(pohja ? "background" : "none");
        lohko.naytaLoytoVari = pohja;
        // QImage compares unequal when the formats differ, so both pictures are brought to the
        // same one.
        const QImage koko = lohko.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const QRect &osa : osat) {
            SCOPED_TRACE(osa.y());
            QImage kuva(osa.size(), QImage::Format_ARGB32_Premultiplied);
            kuva.fill(Qt::transparent);
            // The region's top-left corner is drawn at the picture's origin, so the result lines
            // up with the same rectangle copied from the whole.
            lohko.render(&kuva, QPoint(), QRegion(osa));
            EXPECT_TRUE(kuva == koko.copy(osa));
        }
    }
}

TEST(PaivaKalenteriCanvas, ContextMenu)
{
    almanakkaValmiiksi();
    const Kello kello(QDateTime(QDate(2025, 12, 1), QTime(12, 0)));
    App app;
    PaivaKalenteriCanvas lohko(app);
    lohko.Aseta_kalenteriPaivays(16, 12, 2025);
    QMenu valikko;
    lohko.ConstructContextualMenu(valikko);
    const QList<QAction *> kohdat = valikko.actions();
    // Eleven entries and two separators. The rest of the test refers to entries by their index
    // here, so a new entry in the menu shifts those numbers.
    ASSERT_EQ(kohdat.size(), 13);
    int erottimia = 0;
    for (qsizetype i = 0; i < kohdat.size(); ++i) {
        erottimia += kohdat[i]->isSeparator() ? 1 : 0;
        // The recurring days, the date calculator, the to-do list and the page printing are no
        // windows of the program here: their entries are dimmed.
        const bool ikkunaPuuttuu = i == 2 || i == 3 || i == 6 || i == 7;
        EXPECT_EQ(kohdat[i]->isEnabled(), !ikkunaPuuttuu) << i;
    }
    EXPECT_EQ(erottimia, 2);
    EXPECT_TRUE(kohdat[5]->isSeparator());
    EXPECT_TRUE(kohdat[8]->isSeparator());
    EXPECT_EQ(kohdat[11]->text(), u"Kopioi ”tiistaina, joulukuun 16. päivänä 2025”"_s);

    // The day acted on is the one the menu was built for.
    lohko.Aseta_kalenteriPaivays(20, 12, 2025);

    QClipboard *leikepoyta = QGuiApplication::clipboard();
    // An entry is carried out by its text together with the keys held. With Shift the numeric date
    // becomes 2025-12-16, and the written ones begin with a capital letter.
    EXPECT_TRUE(lohko.ContextualMenuAction(kohdat[9]->text(), Qt::NoModifier));
    EXPECT_EQ(leikepoyta->text(), u"16.12.2025"_s);
    lohko.ContextualMenuAction(kohdat[10]->text(), Qt::ShiftModifier);
    EXPECT_EQ(leikepoyta->text(), u"2025-12-16"_s);
    lohko.ContextualMenuAction(kohdat[11]->text(), Qt::NoModifier);
    EXPECT_EQ(leikepoyta->text(), u"tiistaina, joulukuun 16. päivänä 2025"_s);
    lohko.ContextualMenuAction(kohdat[11]->text(), Qt::ShiftModifier);
    EXPECT_EQ(leikepoyta->text(), u"Tiistaina, joulukuun 16. päivänä 2025"_s);
    lohko.ContextualMenuAction(kohdat[12]->text(), Qt::ShiftModifier);
    EXPECT_EQ(leikepoyta->text(), u"Tiistaina, 16. joulukuuta 2025"_s);

    QSignalSpy lisays(&lohko, &PaivaKalenteriCanvas::paivaTapahtumanLisaysPyydetty);
    lohko.ContextualMenuAction(kohdat[0]->text(), Qt::NoModifier);
    lohko.ContextualMenuAction(kohdat[1]->text(), Qt::NoModifier);
    ASSERT_EQ(lisays.count(), 2);
    // The two ways of adding an event share one signal, and its second argument, 0 or 1, tells
    // them apart.
    EXPECT_EQ(lisays[0], (QVariantList {u"16.12.2025"_s, 0}));
    EXPECT_EQ(lisays[1], (QVariantList {u"16.12.2025"_s, 1}));

    QStringList avatut;
    // The connections below belong to this object, so deleting it cuts them all at once and the
    // block can then be tried with nobody listening.
    auto *kuuntelija = new QObject;
    QObject::connect(&lohko, &PaivaKalenteriCanvas::merkkipaivatPyydetty, kuuntelija, [&](const QString &p) {
        avatut.append(u"merkkipäivät "_s + p);
    });
    QObject::connect(&lohko, &PaivaKalenteriCanvas::paivastaPaivaanPyydetty, kuuntelija, [&](const QString &p) {
        avatut.append(u"laskuri "_s + p);
    });
    QObject::connect(&lohko, &PaivaKalenteriCanvas::tehtavaListaPyydetty, kuuntelija, [&] {
        avatut.append(u"tehtävät"_s);
    });
    QObject::connect(&lohko, &PaivaKalenteriCanvas::kalenterisivujenTulostusPyydetty, kuuntelija, [&](const QString &p) {
        avatut.append(u"tulostus "_s + p);
    });
    // The entries were dimmed when the menu was built, yet carrying them out now reaches the
    // listeners. Index 3 comes twice to check that a repeated choice sends the signal again.
    for (const int i : {2, 3, 3, 6, 7}) {
        lohko.ContextualMenuAction(kohdat[i]->text(), Qt::NoModifier);
    }
    EXPECT_EQ(avatut, (QStringList {u"merkkipäivät 16.12.2025"_s, u"laskuri 16.12.2025"_s, u"laskuri 16.12.2025"_s, u"tehtävät"_s, u"tulostus 16.12.2025"_s}));
    delete kuuntelija;
    // Unconnected windows: nothing happens, nothing breaks.
    EXPECT_TRUE(lohko.ContextualMenuAction(kohdat[6]->text(), Qt::NoModifier));
    // A text that matches no entry also gives true, so the result does not tell whether anything
    // was done.
    EXPECT_TRUE(lohko.ContextualMenuAction(u"ei mikään"_s, Qt::NoModifier));

    QStringList viestit;
    // The handler answers in place of a dialog, which would otherwise wait for a person. It refers
    // to a local list, so it is removed again right after the call.
    platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
        viestit.append(m.text);
        return platform::dialogs::Button::Action;
    });
    app.pre_an_rivi = 355; // Utsjoki in polar night
    lohko.ContextualMenuAction(kohdat[4]->text(), Qt::NoModifier);
    platform::dialogs::setHandler({});
    // The sun does not rise on that day, so a dash stands where the length of the day would be.
    EXPECT_EQ(viestit, (QStringList {u"Päiivän pituus  –"_s}));
}

// What the block looks like in its two hosts; the pictures are saved for people to look at.
TEST(PaivaKalenteriCanvas, Renders)
{
    almanakkaValmiiksi();
    const Kello kello(QDateTime(QDate(2025, 12, 16), QTime(8, 0)));
    App app;
    app.paivittaisetPaivyriin = true;
    app.pre_an_nayta = {true, true};
    app.naytaSelitysTapahtumakentalla = true;
    app.merkkipaivat.mpSijoitaMerkkiPaivat(u"1216\tAnnan syntymäpäivä\r1217\tHuomenna"_s);
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(
        u"20251216¶Muista ostaa maitoa ja leipää kotimatkalla\\nSoita äidille¶09:00†Hammaslääkäri†0†0†0†PT1H†"_s + id
        + u"†Keskustan hammasklinikka, 3. kerros‡13:30†Projektipalaveri†0†0†0†PT1H30†"_s + id + u"†"_s));

    // The block is given only a pointer to these tables, so they are declared before it and are
    // destroyed after it.
    nimipaivatiedot::Nimipaivataulut taulut;
    nimipaivatiedot::lataaNimipaivat(taulut);
    nimipaivatiedot::taytaVektori(taulut, 12, nimipaivatiedot::Orto, u"1216\tDaniel\t\t"_s);

    // The planner's block, fonts scaled to its width.
    PaivaKalenteriCanvas paivyri(app);
    paivyri.asetaNimipaivaTaulut(&taulut);
    paivyri.resize(258, 420);
    paivyrinLohko(paivyri, app, QDate(2025, 12, 16));
    paivyri.naytaPohjavariKaikissa = true;
    (void)paivyri.grab();
    // The needed height is known after the first paint, so the block is painted once, resized to
    // fit and only then saved.
    paivyri.resize(258, paivyri.vaadittavaKorkeus);
    tallenna(paivyri, "paivakalenteri-paivyri.png");

    // Easter week 2024 as the week window's seven headers, Monday first, with the sunrise line.
    const Kello paasiainen(QDateTime(QDate(2024, 3, 28), QTime(12, 0)));
    QWidget viikko;
    auto *rivi = new QHBoxLayout(&viikko);
    rivi->setContentsMargins(0, 0, 0, 0);
    rivi->setSpacing(0);
    std::array<PaivaKalenteriCanvas *, 7> otsikot {};
    int korkein = 0;
    for (int i = 1; i <= 7; ++i) {
        auto *otsikko = new PaivaKalenteriCanvas(app, &viikko);
        otsikot[std::size_t(i - 1)] = otsikko;
        otsikko->setFixedWidth(124);
        otsikko->Aseta_kalenteriPaivays(25, 3, 2024);
        otsikko->pre_an_nayta_index = 1;
        otsikko->Aseta_nimipaivanaytto(true, true, true);
        // The seven headers start from Monday 25 March and move on by 0 to 6 days, which puts the
        // last on Sunday 31 March.
        otsikko->LisaaKalenteripaivaukseen(i - 1, 0);
        otsikko->Merkitse_kaikki();
        otsikko->piirraKehys = true;
        otsikko->naytaKuluvaPaiva = true;
        otsikko->naytaPohjavariKaikissa = true;
        // Each header draws its own frame, and the last one also closes the row on the right.
        otsikko->piirraOikeaReuna = i == 7;
        otsikko->Aseta_tekstiFontinKoko(11);
        otsikko->Aseta_otsikkoFontinKoko(13);
        rivi->addWidget(otsikko);
        (void)otsikko->laskeAsettelu(124, 300, paivakalenteri::fonttiMittari());
        // The row takes the height of its tallest header, so none of the seven is cut.
        korkein = std::max(korkein, otsikko->vaadittavaKorkeus);
    }
    viikko.resize(7 * 124, korkein);
    EXPECT_TRUE(otsikot[6]->liputuspaiva == false);
    // Easter Day and the start of summer time fall on the same date in 2024, so both names must
    // appear, on lines of their own.
    EXPECT_EQ(otsikot[6]->pyhapaivanNimi, u"Pääsiäinen\nKesäaika alkaa"_s);
    tallenna(viikko, "paivakalenteri-viikko.png");

    // The colour moon signs and a search hit.
    app.HarmaaKuuntila = false;
    PaivaKalenteriCanvas kuu(app);
    kuu.resize(200, 150);
    kuu.Aseta_nimipaivanaytto(true, false, false);
    // The moon was full on 25 March 2024, so the block has a moon sign to draw.
    kuu.Aseta_kalenteriPaivays(25, 3, 2024);
    kuu.Merkitse_kaikki();
    kuu.naytaLoytoVari = true;
    tallenna(kuu, "paivakalenteri-kuu.png");
}
