#include "windows/isokalenteriikkuna.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/nimipaivatiedot.h"
#include "canvases/paivakalentericanvas.h"
#include "canvases/paivatapahtumacanvas.h"
#include "canvases/piirtoalusta.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "canvases/tekstikangas.h"
#include "common/activation.h"
#include "common/appearance.h"
#include "common/fifo.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "common/textarrivals.h"
#include "common/wait.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/printing.h"
#include "platform/rtf.h"
#include "platform/spelling.h"
#include "platform/style.h"
#include "platform/textfile.h"
#include "platform/toolbar.h"
#include "platform/wallpaper.h"
#include "prefs/preferences.h"
#include "state/app.h"
#include "state/erityispaivat.h"
#include "state/filetypes.h"
#include "state/tarvolakyselyt.h"
#include "store/paivatietue.h"
#include "ui/menubar12.h"
#include "ui/smartsplitter.h"
#include "ui/taustavaricanvas.h"
#include "windows/tapahtumalisays.h"
#include "windows/tapahtumarivit.h"
#include "windows/tyopoytakuva.h"
#include "windows/viikkotekstit.h"
#include "windows/vuorokaudenvaihteentimeri.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <array>

using namespace Qt::StringLiterals;
using platform::Date;

namespace
{

// The window's controls, found by name; an array's have the index after the member's name.
template<typename T, std::size_t N>
std::array<T *, N> sarja(const IsoKalenteriIkkuna *w, const QString &nimi)
{
    std::array<T *, N> ohjaimet {};
    for (std::size_t i = 0; i < N; ++i) {
        ohjaimet[i] = w->findChild<T *>(nimi + QString::number(i));
    }
    return ohjaimet;
}
std::array<SkaalautuvaKalenteriCanvas *, 12> pienetKalenterit(const IsoKalenteriIkkuna *w)
{
    return sarja<SkaalautuvaKalenteriCanvas, 12>(w, u"pieniKuukausiKalenteri"_s);
}
std::array<PaivaTapahtumaCanvas *, 8> tuntiruudukot(const IsoKalenteriIkkuna *w)
{
    return sarja<PaivaTapahtumaCanvas, 8>(w, u"tapahtumaKangas"_s);
}
std::array<PaivaKalenteriCanvas *, 8> otsakkeet(const IsoKalenteriIkkuna *w)
{
    return sarja<PaivaKalenteriCanvas, 8>(w, u"Nimipaivatiedot"_s);
}
QTextEdit *muistiinpanot(const IsoKalenteriIkkuna *w)
{
    return w->findChild<QTextEdit *>(u"ViikkoTekstiKentta"_s);
}
QStackedWidget *sivut(const IsoKalenteriIkkuna *w)
{
    return w->findChild<QStackedWidget *>(u"PagePanel1"_s);
}
QScrollBar *vierityspalkki(const IsoKalenteriIkkuna *w)
{
    return w->findChild<QScrollBar *>(u"ScrollBar1"_s);
}
QLineEdit *hakukentta(const IsoKalenteriIkkuna *w)
{
    return w->findChild<QLineEdit *>(u"haePaivaKentta"_s);
}

class IsoKalenteri : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([this] {
            return nyt;
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return platform::dialogs::Button::Action;
        });
        nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        KuunVaiheModuli::TeeKuunVaiheDic();
        AvaaPaivaTapahtumaKuvaTietokanta(app);
        app.paivittaisetViikkoKaleen = true;
    }

    void TearDown() override
    {
        const auto ikkunat = platform::Window::openWindowsOf<IsoKalenteriIkkuna>();
        for (IsoKalenteriIkkuna *w : ikkunat) {
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::printing::setHandler({});
        platform::dialogs::setHandler({});
        platform::clock::setNow({});
    }

    IsoKalenteriIkkuna *avaa()
    {
        auto *w = new IsoKalenteriIkkuna(app);
        w->nappaimet = [this] {
            return napit;
        };
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    void varasto(const QStringList &tietueet)
    {
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietueet.join(u'\n')));
    }

    QDateTime nyt = QDateTime(QDate(2024, 6, 5), QTime(10, 0));
    Qt::KeyboardModifiers napit;
    QStringList viestit;
    App app;
};

} // namespace

TEST_F(IsoKalenteri, RendersAWeekWithEventsAFlagDayAndANote)
{
    varasto({u"20240603¶¶09:00†Viikkopalaveri†0†0†0†PT1H†w1†‡13:00†Asiakas†1†0†15†PT1H30†w2|&h99CCFF†Neuvotteluhuone"_s,
        u"20240605¶Muista lähettää raportti¶10:00†Hammaslääkäri†1†0†30†PT1H†w3†"_s,
        u"20240607¶¶15:00†Sauna†0†0†0†PT2H†w4†"_s});
    app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
    app.infoteksti(u"Juhannus lähestyy — muista tilata mansikat."_s);
    QTextDocument muistiinpano;
    muistiinpano.setHtml(u"<b>Viikon tavoite:</b> raportti valmiiksi perjantaihin mennessä."_s);
    viikkotekstit::tallenna(app, platform::rtf::write(muistiinpano), u"2024-06-03"_s, false);

    IsoKalenteriIkkuna *w = avaa();
    w->resize(1100, 760);
    testing_support::spin(400);
    const QImage kuva = w->grab().toImage();
    ASSERT_TRUE(kuva.save(testing_support::outputDir() + u"/isokalenteriikkuna-viikko.png"_s));

    EXPECT_EQ(w->windowTitle(), u"Viikko 23  |  3.\u22129.6.2024"_s);
    EXPECT_TRUE(otsakkeet(w)[2]->liputuspaiva);
    EXPECT_FALSE(muistiinpanot(w)->isHidden());
    EXPECT_TRUE(muistiinpanot(w)->toPlainText().contains(u"Viikon tavoite"_s));
}

// With the program's style the window looks the same to the pixel whether its tool bar and hour
// scroll bar come from kept pictures or are drawn anew, also after the hours are scrolled.
TEST_F(IsoKalenteri, LooksTheSameWithTheStylesKeptPictures)
{
    varasto({u"20240605¶Muista lähettää raportti¶10:00†Hammaslääkäri†1†0†30†PT1H†w3†"_s});
    const QString ennen = QApplication::style()->name();
    platform::Style::install();
    auto *tyyli = qobject_cast<platform::Style *>(QApplication::style());
    ASSERT_NE(tyyli, nullptr);
    IsoKalenteriIkkuna *w = avaa();
    testing_support::spin(400);
    for (int tunti : {0, 5}) {
        SCOPED_TRACE(tunti);
        vierityspalkki(w)->setValue(tunti);
        tyyli->setKeepsPictures(true);
        const QImage pidetyt = w->grab().toImage();
        const QImage uudet = w->grab().toImage();
        tyyli->setKeepsPictures(false);
        const QImage suoraan = w->grab().toImage();
        tyyli->setKeepsPictures(true);
        EXPECT_EQ(pidetyt, suoraan);
        EXPECT_EQ(uudet, suoraan);
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setStyle(QStyleFactory::create(ennen));
}

namespace
{

// The dates of the seven columns, header and grid, as D.M.YYYY; a column whose two canvases
// disagree shows both.
QStringList sarakkeet(const IsoKalenteriIkkuna *w)
{
    QStringList tulos;
    for (std::size_t i = 1; i <= 7; ++i) {
        const QString otsake = otsakkeet(w)[i]->KerroPaivaysTiedot().shortDate();
        const QString ruudukko = tuntiruudukot(w)[i]->kalenterinPaivays.shortDate();
        tulos << (otsake == ruudukko ? otsake : otsake + u'/' + ruudukko);
    }
    return tulos;
}

QStringList viikko(const Date &maanantai)
{
    QStringList tulos;
    for (int i = 0; i < 7; ++i) {
        Date d = maanantai;
        d.addDays(i);
        tulos << d.shortDate();
    }
    return tulos;
}

int hakuosuma(const IsoKalenteriIkkuna *w)
{
    int osuma = 0;
    for (std::size_t i = 1; i <= 7; ++i) {
        if (otsakkeet(w)[i]->naytaLoytoVari) {
            EXPECT_EQ(osuma, 0) << "two search hits";
            osuma = int(i);
        }
    }
    return osuma;
}

bool komento(IsoKalenteriIkkuna *w, const QString &nimi, int index = 0)
{
    return MenuBar12::shared().dispatch(nimi, index, w);
}

QString kohdanTeksti(const QString &nimi, int index = 0)
{
    const QAction *a = MenuBar12::shared().item(nimi, index);
    return a ? a->text() : QString();
}

} // namespace

// The week's pictures are decoded side by side: each day column gets its own, as it would load
// them alone, masks applied and a picture that does not decode left out.
TEST_F(IsoKalenteri, TheWeeksPicturesReachTheirDayColumns)
{
    QImage kuva(40, 30, QImage::Format_ARGB32);
    kuva.fill(Qt::red);
    QImage maski(40, 30, QImage::Format_ARGB32);
    maski.fill(Qt::white);
    const QString punainen = tarvolaKyselyt::kuvaTallennettavaksi(kuva);
    const auto lisaa = [this](const QString &paiva, qint64 tunti, const QString &k, const QString &m) {
        qint64 id = 0;
        EXPECT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(
            app, u"INSERT INTO kuvat (kuva, paiva, kellonaika, maski) VALUES (?, ?, ?, ?)"_s, {k, paiva, tunti, m}, &id));
        return id;
    };
    const qint64 tiistai = lisaa(u"2024-06-04"_s, 9, punainen, {});
    const qint64 torstaiPeitetty = lisaa(u"2024-06-06"_s, 12, punainen, tarvolaKyselyt::kuvaTallennettavaksi(maski));
    const qint64 torstai = lisaa(u"2024-06-06"_s, 15, punainen, {});
    lisaa(u"2024-06-05"_s, 10, u"ZWkga3V2YQ=="_s, {});
    lisaa(u"2024-06-10"_s, 10, punainen, {});

    IsoKalenteriIkkuna *w = avaa();
    QMap<QString, QList<std::pair<qint64, qint64>>> saadut;
    for (PaivaTapahtumaCanvas *sarake : w->findChildren<PaivaTapahtumaCanvas *>()) {
        const QList<PaivaTapahtumaKuva> viikolta = sarake->KuvaTieto;
        for (const PaivaTapahtumaKuva &k : viikolta) {
            saadut[sarake->kalenterinPaivays.sqlDate()] << std::pair(k.KuvanTietokantaID, k.AloitusTunti);
            EXPECT_EQ(qAlpha(k.Kuva.pixel(0, 0)), k.KuvanTietokantaID == torstaiPeitetty ? 0 : 255);
        }
        sarake->MerkitseKaikki();
        ASSERT_EQ(sarake->KuvaTieto.size(), viikolta.size());
        for (qsizetype i = 0; i < viikolta.size(); ++i) {
            EXPECT_EQ(sarake->KuvaTieto.at(i).KuvanTietokantaID, viikolta.at(i).KuvanTietokantaID);
            EXPECT_EQ(sarake->KuvaTieto.at(i).Kuva, viikolta.at(i).Kuva);
        }
    }
    EXPECT_EQ(saadut,
        (QMap<QString, QList<std::pair<qint64, qint64>>> {
            {u"2024-06-04"_s, {{tiistai, 9}}},
            {u"2024-06-06"_s, {{torstaiPeitetty, 12}, {torstai, 15}}},
        }));
}

TEST_F(IsoKalenteri, OpensOnTheCurrentWeekWithItsTitle)
{
    IsoKalenteriIkkuna *w = avaa();
    EXPECT_EQ(sarakkeet(w), viikko(Date(2024, 6, 3)));
    EXPECT_EQ(w->windowTitle(), u"Viikko 23  |  3.\u22129.6.2024"_s);
    EXPECT_EQ(w->kuukaudet.size(), 13);
    EXPECT_EQ(w->kuukaudet.first(), QString());
    EXPECT_EQ(w->kuukaudet[3], u"Maaliskuu"_s);
    EXPECT_EQ(sivut(w)->currentIndex(), 0);
    // The small calendars from the previous month on; the big month page on this month.
    EXPECT_EQ(pienetKalenterit(w)[0]->KerroPaivaysTiedot().month(), 5);
    EXPECT_EQ(pienetKalenterit(w)[1]->KerroPaivaysTiedot().month(), 6);
    EXPECT_EQ(pienetKalenterit(w)[11]->KerroPaivaysTiedot().month(), 4);
    EXPECT_EQ(pienetKalenterit(w)[11]->KerroPaivaysTiedot().year(), 2025);
    EXPECT_EQ(w->findChild<SkaalautuvaKalenteriCanvas *>(u"IsoKuukausiKangas"_s)->KerroPaivaysTiedot().month(), 6);
    EXPECT_TRUE(tuntiruudukot(w)[0]->onKellonAikaLista);
    EXPECT_TRUE(tuntiruudukot(w)[7]->piirraOikeaReuna);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(tuntiruudukot(w)[i]->Kangasnumero, qint64(i));
    }
}

TEST_F(IsoKalenteri, OpenedOnASundayOrInJanuary)
{
    nyt = QDateTime(QDate(2026, 1, 4), QTime(12, 0)); // a Sunday
    IsoKalenteriIkkuna *w = avaa();
    EXPECT_EQ(sarakkeet(w), viikko(Date(2025, 12, 29)));
    EXPECT_EQ(w->windowTitle(), u"Viikko 1  |  29.12.2025\u22124.1.2026"_s);
    EXPECT_EQ(pienetKalenterit(w)[0]->KerroPaivaysTiedot().month(), 12);
    EXPECT_EQ(pienetKalenterit(w)[0]->KerroPaivaysTiedot().year(), 2025);
}

TEST_F(IsoKalenteri, WeekStepsWithTheModifierKeys)
{
    IsoKalenteriIkkuna *w = avaa();
    struct Case {
        const char *name;
        Qt::KeyboardModifiers napit;
        bool eteen;
        Date maanantai;
    };
    const Case cases[] = {
        {"one forward", Qt::NoModifier, true, Date(2024, 6, 10)},
        {"four forward with Shift", Qt::ShiftModifier, true, Date(2024, 7, 8)},
        {"Shift and Option take four", Qt::ShiftModifier | Qt::AltModifier, false, Date(2024, 6, 10)},
        {"52 back with Option", Qt::AltModifier, false, Date(2023, 6, 12)},
        {"one back", Qt::NoModifier, false, Date(2023, 6, 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        napit = c.napit;
        if (c.eteen) {
            w->SiirrySeuraavaanViikkoon();
        } else {
            w->SiirryEdelliseenViikkoon();
        }
        EXPECT_EQ(sarakkeet(w), viikko(c.maanantai));
    }
    EXPECT_EQ(w->windowTitle(), u"Viikko 23  |  5.\u221211.6.2023"_s);
    // Going to today brings the week, the big month and the small calendars back.
    w->SiirraPikkuKalenteritKuukaudellaEteenPain();
    w->PalautaKalenteritNykyPaivaan();
    EXPECT_EQ(sarakkeet(w), viikko(Date(2024, 6, 3)));
    EXPECT_EQ(pienetKalenterit(w)[0]->KerroPaivaysTiedot().month(), 5);
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(IsoKalenteri, TheYearFloorOfTheWeekSteps)
{
    IsoKalenteriIkkuna *w = avaa();
    w->EtsiPaiva(7, 1, 1754);
    EXPECT_EQ(sarakkeet(w), viikko(Date(1754, 1, 7)));
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(sarakkeet(w), viikko(Date(1753, 12, 31)));
    EXPECT_EQ(w->windowTitle(), u"Viikko 1  |  31.12.1753\u22126.1.1754"_s);
    EXPECT_TRUE(viestit.isEmpty());
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(sarakkeet(w), viikko(Date(1753, 12, 31)));
    EXPECT_EQ(viestit, QStringList {u"Orvelia ei näytä vuosia ennen vuotta 1754."_s});

    viestit.clear();
    w->EtsiPaiva(4, 2, 1754);
    napit = Qt::ShiftModifier;
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(sarakkeet(w), viikko(Date(1754, 1, 7)));
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(viestit.size(), 1);
    napit = Qt::AltModifier;
    w->EtsiPaiva(6, 1, 1755);
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(sarakkeet(w), viikko(Date(1754, 1, 7)));
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(viestit.size(), 2);
}

TEST_F(IsoKalenteri, MonthPageAndSmallCalendars)
{
    IsoKalenteriIkkuna *w = avaa();
    w->ToolbarAction(u"isoKuukausi"_s);
    EXPECT_EQ(sivut(w)->currentIndex(), 1);
    EXPECT_EQ(w->windowTitle(), u"Kesäkuu 2024"_s);
    ASSERT_TRUE(platform::Toolbar::of(w));
    EXPECT_TRUE(platform::Toolbar::of(w)->itemAction(u"isoKuukausiTaakse"_s)->isEnabled());
    EXPECT_FALSE(platform::Toolbar::of(w)->itemAction(u"isoViikkoTaakse"_s)->isEnabled());

    // The week-step items move the big month on the month page.
    komento(w, u"IkkunaEdellinenviikko"_s);
    EXPECT_EQ(w->windowTitle(), u"Toukokuu 2024"_s);
    napit = Qt::ShiftModifier;
    komento(w, u"IkkunaSeuraavaviikko"_s);
    EXPECT_EQ(w->windowTitle(), u"Syyskuu 2024"_s);
    napit = Qt::AltModifier;
    komento(w, u"IkkunaSeuraavaviikko"_s);
    EXPECT_EQ(w->windowTitle(), u"Syyskuu 2025"_s);
    // The week stays as it was.
    EXPECT_EQ(sarakkeet(w), viikko(Date(2024, 6, 3)));

    // The small calendars move together, on either page.
    napit = Qt::NoModifier;
    komento(w, u"SiirryEdellinenkuukausi"_s);
    EXPECT_EQ(pienetKalenterit(w)[0]->KerroPaivaysTiedot().month(), 4);
    EXPECT_EQ(pienetKalenterit(w)[11]->KerroPaivaysTiedot().month(), 3);
    EXPECT_EQ(pienetKalenterit(w)[11]->KerroPaivaysTiedot().year(), 2025);

    w->ToolbarAction(u"isoViikko"_s);
    EXPECT_EQ(w->windowTitle(), u"Viikko 23  |  3.\u22129.6.2024"_s);
    EXPECT_FALSE(platform::Toolbar::of(w)->itemAction(u"isoKuukausiTaakse"_s)->isEnabled());
    EXPECT_TRUE(platform::Toolbar::of(w)->itemAction(u"isoViikkoTaakse"_s)->isEnabled());
}

TEST_F(IsoKalenteri, TheYearFloorOfTheMonthMoves)
{
    IsoKalenteriIkkuna *w = avaa();
    w->naytaIsoKuukausi(1754, 2);
    w->SiirryEdelliseenIsoonKuukauteen();
    EXPECT_EQ(w->windowTitle(), u"Tammikuu 1754"_s);
    w->SiirryEdelliseenIsoonKuukauteen();
    EXPECT_EQ(w->windowTitle(), u"Tammikuu 1754"_s);
    EXPECT_EQ(viestit.size(), 1);

    for (SkaalautuvaKalenteriCanvas *k : pienetKalenterit(w)) {
        k->Aseta_kalenteriPaivays(15, 1, 1754);
    }
    w->SiirraPikkuKalenteritKuukaudellaTaaksePain();
    EXPECT_EQ(viestit.size(), 2);
    EXPECT_EQ(pienetKalenterit(w)[0]->KerroPaivaysTiedot().year(), 1754);
}

TEST_F(IsoKalenteri, DateSearch)
{
    IsoKalenteriIkkuna *w = avaa();
    struct Case {
        const char *name;
        QString teksti;
        Date maanantai;
        int osuma;
    };
    const Case cases[] = {
        {"a Tuesday", u"5.3.2024"_s, Date(2024, 3, 4), 2},
        {"a Sunday of the same week", u"10.3.2024"_s, Date(2024, 3, 4), 7},
        {"a week across the year end", u"1.1.2026"_s, Date(2025, 12, 29), 4},
        {"two-digit year", u"5.3.24"_s, Date(2024, 3, 4), 2},
        {"empty year is this year", u"5.3."_s, Date(2024, 3, 4), 2},
        {"before 1754 becomes 1754 silently", u"5.3.1600"_s, Date(1754, 3, 4), 2},
        {"not a date leaves the week", u"5/3/2024"_s, Date(1754, 3, 4), 2},
        {"a three-digit year is no date", u"5.3.999"_s, Date(1754, 3, 4), 2},
        {"day and month without the third field are no date", u"6.3"_s, Date(1754, 3, 4), 2},
        {"an empty year is this year, not the shown one", u"6.3."_s, Date(2024, 3, 4), 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->findChild<QLineEdit *>(u"NSSearchField1"_s)->setText(c.teksti);
        QTest::keyClick(w->findChild<QLineEdit *>(u"NSSearchField1"_s), Qt::Key_Return);
        EXPECT_EQ(sarakkeet(w), viikko(c.maanantai));
        EXPECT_EQ(hakuosuma(w), c.osuma);
    }
    EXPECT_TRUE(viestit.isEmpty());
    // A week step clears the hit.
    w->SiirrySeuraavaanViikkoon();
    EXPECT_EQ(hakuosuma(w), 0);
}

TEST_F(IsoKalenteri, SearchFromTheMonthPageTurnsToTheWeek)
{
    IsoKalenteriIkkuna *w = avaa();
    sivut(w)->setCurrentIndex(1);
    w->EtsiPaiva(15, 4, 2026);
    EXPECT_EQ(sivut(w)->currentIndex(), 0);
    EXPECT_EQ(sarakkeet(w), viikko(Date(2026, 4, 13)));
    EXPECT_EQ(hakuosuma(w), 3);
    EXPECT_TRUE(platform::Toolbar::of(w)->itemAction(u"isoViikkoEteen"_s)->isEnabled());
}

TEST_F(IsoKalenteri, TheDateFieldExplainsABadDate)
{
    IsoKalenteriIkkuna *w = avaa();
    QStringList selitykset;
    platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
        viestit << m.text;
        selitykset << m.explanation;
        return platform::dialogs::Button::Action;
    });
    hakukentta(w)->setText(u"5/3/2024"_s);
    QTest::keyClick(hakukentta(w), Qt::Key_Return);
    EXPECT_EQ(viestit, QStringList {u"Kirjoittamasi päivämäärä ei ollut toimiva."_s});
    EXPECT_EQ(selitykset, QStringList {u"Parhaan tuloksen saa kirjoittmalla päiväyksen muotoon 5.6.2024"_s});
    EXPECT_EQ(hakukentta(w)->selectedText(), u"5/3/2024"_s);
    EXPECT_EQ(sarakkeet(w), viikko(Date(2024, 6, 3)));

    // A day and month without the third field are no date either.
    viestit.clear();
    hakukentta(w)->setText(u"5.3"_s);
    QTest::keyClick(hakukentta(w), Qt::Key_Return);
    EXPECT_EQ(viestit, QStringList {u"Kirjoittamasi päivämäärä ei ollut toimiva."_s});
    EXPECT_EQ(sarakkeet(w), viikko(Date(2024, 6, 3)));

    viestit.clear();
    hakukentta(w)->setText(u"5.3.1600"_s);
    QTest::keyClick(hakukentta(w), Qt::Key_Enter);
    EXPECT_EQ(viestit, QStringList {u"Orvelia ei näytä vuosia ennen vuotta 1754."_s});
    EXPECT_EQ(hakukentta(w)->text(), u"5.3.1754"_s);
    EXPECT_EQ(sarakkeet(w), viikko(Date(1754, 3, 4)));

    // A day and month alone are in the year the window shows, not in 2000.
    w->EtsiPaiva(1, 6, 2026);
    hakukentta(w)->setText(u"22.12."_s);
    QTest::keyClick(hakukentta(w), Qt::Key_Return);
    EXPECT_EQ(sarakkeet(w), viikko(Date(2026, 12, 21)));
    EXPECT_EQ(hakuosuma(w), 2);
    EXPECT_EQ(hakukentta(w)->text(), u"22.12.2026"_s);

    // Other keys reach the field; the clear mark empties it and changes nothing else.
    QTest::keyClick(hakukentta(w), Qt::Key_7);
    EXPECT_EQ(hakukentta(w)->text(), u"22.12.20267"_s);
    QTest::mouseClick(w->findChild<QLabel *>(u"poistoteksti"_s), Qt::LeftButton);
    EXPECT_TRUE(hakukentta(w)->text().isEmpty());
    EXPECT_EQ(sarakkeet(w), viikko(Date(2026, 12, 21)));
    EXPECT_EQ(hakuosuma(w), 2);
}

// What a user types or pastes into the two date searches: the visible search field goes to the day
// the text reads as or stays without a word; the date field goes there too, writing the day into
// itself, or explains the text that is no date. Out-of-range days and months carry over, blanks
// around the numbers (a pasted no-break space too) are let go.
TEST_F(IsoKalenteri, TypedDatesInBothSearches)
{
    IsoKalenteriIkkuna *w = avaa();
    QStringList selitykset;
    platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
        viestit << m.text;
        selitykset << m.explanation;
        return platform::dialogs::Button::Action;
    });
    const Date lahto(2026, 4, 15);
    struct Case {
        const char *name;
        QString teksti;
        // The day each search shows with its hit; none: the week stays.
        std::optional<Date> haussa;
        std::optional<Date> kentassa;
    };
    const Case cases[] = {
        {"letters", u"abc"_s, std::nullopt, std::nullopt},
        {"day 32 carries into February", u"32.1.2027"_s, Date(2027, 2, 1), Date(2027, 2, 1)},
        {"29 February of a common year is 1 March", u"29.2.2027"_s, Date(2027, 3, 1), Date(2027, 3, 1)},
        {"month 13 is January of the next year", u"1.13.2027"_s, Date(2028, 1, 1), Date(2028, 1, 1)},
        {"empty", QString(), std::nullopt, std::nullopt},
        {"blanks around", u"  1.1.2027 "_s, Date(2027, 1, 1), Date(2027, 1, 1)},
        {"no-break spaces of a pasted date", u"1.\u00A01.\u00A02027"_s, Date(2027, 1, 1), Date(2027, 1, 1)},
        {"no year: this year in the search, the shown one in the date field", u"1.1."_s, Date(2024, 1, 1), Date(2026, 1, 1)},
        {"control characters and a replacement character", u"\u0000\uFFFD\u001B"_s, std::nullopt, std::nullopt},
        {"a NUL after the date", u"1.1.2027\u0000"_s, Date(2027, 1, 1), Date(2027, 1, 1)},
    };
    const auto naytetty = [&](const std::optional<Date> &paiva) {
        const Date d = paiva.value_or(lahto);
        Date maanantai = d;
        maanantai.addDays(-((d.dayOfWeek() + 5) % 7));
        return std::pair {viikko(maanantai), (d.dayOfWeek() + 5) % 7 + 1};
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->EtsiPaiva(lahto.day(), lahto.month(), lahto.year());
        auto *haku = w->findChild<QLineEdit *>(u"NSSearchField1"_s);
        haku->setText(c.teksti);
        QTest::keyClick(haku, Qt::Key_Return);
        EXPECT_EQ(std::pair(sarakkeet(w), hakuosuma(w)), naytetty(c.haussa)) << "search field";
        EXPECT_EQ(viestit, QStringList()) << "the search field tells nothing";
        EXPECT_EQ(haku->text(), c.teksti);

        w->EtsiPaiva(lahto.day(), lahto.month(), lahto.year());
        viestit.clear();
        selitykset.clear();
        hakukentta(w)->setText(c.teksti);
        QTest::keyClick(hakukentta(w), Qt::Key_Return);
        EXPECT_EQ(std::pair(sarakkeet(w), hakuosuma(w)), naytetty(c.kentassa)) << "date field";
        if (c.kentassa) {
            EXPECT_EQ(viestit, QStringList());
            EXPECT_EQ(hakukentta(w)->text(), c.kentassa->shortDate());
        } else {
            EXPECT_EQ(viestit, QStringList {u"Kirjoittamasi päivämäärä ei ollut toimiva."_s});
            EXPECT_EQ(selitykset, QStringList {u"Parhaan tuloksen saa kirjoittmalla päiväyksen muotoon 5.6.2024"_s});
            EXPECT_EQ(hakukentta(w)->text(), c.teksti);
            EXPECT_EQ(hakukentta(w)->selectedText(), c.teksti);
        }
        viestit.clear();
    }
}

TEST_F(IsoKalenteri, HeadersFitTheirTextAndTheGridsFollow)
{
    app.infoteksti(QString());
    IsoKalenteriIkkuna *w = avaa();
    w->SaadaNimipaivakentanKorkeus();
    const int h = otsakkeet(w)[1]->height();
    EXPECT_GT(h, 20);
    for (std::size_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(otsakkeet(w)[i]->height(), h);
    }
    // Without the info strip the headers stand at 11 and the grids 8 below them.
    EXPECT_EQ(w->ikkunassa(otsakkeet(w)[1]).top(), 11);
    for (PaivaTapahtumaCanvas *g : tuntiruudukot(w)) {
        EXPECT_EQ(w->ikkunassa(g).top(), h + 19);
    }
    const QRect alareuna = w->ikkunassa(tuntiruudukot(w)[0]);

    // The strip moves everything 35 down. The panel then ends at the window's height + 1
    // instead of + 5, and the grids' common bottom follows it.
    app.infoteksti(u"Tiedote"_s);
    w->InfoKentalleTila(true);
    EXPECT_EQ(w->ikkunassa(otsakkeet(w)[1]).top(), 46);
    EXPECT_EQ(w->ikkunassa(tuntiruudukot(w)[3]).top(), h + 54);
    for (const QWidget *g :
        {static_cast<QWidget *>(tuntiruudukot(w)[0]), static_cast<QWidget *>(tuntiruudukot(w)[7]), static_cast<QWidget *>(vierityspalkki(w))}) {
        EXPECT_EQ(w->ikkunassa(g).bottom(), alareuna.bottom() - 4);
    }
    EXPECT_EQ(w->ikkunassa(w->infotekstikentta()).top(), 9);

    // The columns share the width; the hour labels keep theirs.
    const int leveys = otsakkeet(w)[1]->width();
    for (std::size_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(w->ikkunassa(tuntiruudukot(w)[i]).left(), w->ikkunassa(sivut(w)).left() + 108 + leveys * int(i - 1));
        EXPECT_EQ(tuntiruudukot(w)[i]->width(), leveys);
    }
    EXPECT_EQ(tuntiruudukot(w)[0]->width(), 100);
}

// At the opening size the New Year's Day header, narrower than its holiday's name, gives the name
// a line of its own, whole and not hyphenated, starting at the header's left edge; every other
// line of every header fits its column.
TEST_F(IsoKalenteri, HeadersGiveALongHolidayNameALineOfItsOwn)
{
    nyt = QDateTime(QDate(2026, 12, 30), QTime(10, 0));
    IsoKalenteriIkkuna *w = avaa();
    w->SaadaNimipaivakentanKorkeus();
    const paivakalenteri::Mittari mittari = paivakalenteri::fonttiMittari();
    const QString nimi = u"Uudenvuodenpäivä"_s;
    QStringList perjantai;
    for (std::size_t i = 1; i <= 7; ++i) {
        PaivaKalenteriCanvas *otsake = otsakkeet(w)[i];
        const paivakalenteri::Asettelu a = otsake->laskeAsettelu(otsake->width(), otsake->height(), mittari);
        for (const paivakalenteri::Rivi &r : a.rivit) {
            SCOPED_TRACE(r.teksti.toStdString());
            if (r.teksti == nimi) {
                EXPECT_EQ(r.x, 0);
                EXPECT_GT(mittari(r.teksti, a.tekstinFontti, a.tekstinKoko, false), otsake->width()) << "the name should be wider than the header";
            } else {
                EXPECT_LE(r.x + mittari(r.teksti, a.tekstinFontti, a.tekstinKoko, false), otsake->width());
            }
            if (i == 5) {
                perjantai << r.teksti;
            }
        }
    }
    EXPECT_TRUE(perjantai.contains(nimi)) << perjantai.join(u'|').toStdString();
    EXPECT_GE(otsakkeet(w)[5]->height(), otsakkeet(w)[5]->vaadittavaKorkeus);
}

TEST_F(IsoKalenteri, FontSizesFromTheMenu)
{
    IsoKalenteriIkkuna *w = avaa();
    ASSERT_TRUE(komento(w, u"FontSize"_s, 9)); // "14"
    EXPECT_EQ(app.ViikkokalenterinPeruskirjasimenKoko, 14);
    EXPECT_DOUBLE_EQ(otsakkeet(w)[1]->tekstiFontinKoko, 14 * 1.08);
    EXPECT_DOUBLE_EQ(otsakkeet(w)[1]->otsikkoFontinKoko, 14 * 1.17);
    EXPECT_DOUBLE_EQ(tuntiruudukot(w)[3]->tekstiFontinKoko, 14 * 1.08);
    EXPECT_DOUBLE_EQ(pienetKalenterit(w)[4]->viikonpaivanfontinkoko, 14);
    EXPECT_DOUBLE_EQ(w->findChild<SkaalautuvaKalenteriCanvas *>(u"IsoKuukausiKangas"_s)->kalenteriotsikkofontinkoko, 35);

    ASSERT_TRUE(komento(w, u"FontSize"_s, 13)); // "18"
    EXPECT_DOUBLE_EQ(tuntiruudukot(w)[0]->tekstiFontinKoko, 16.2);
    EXPECT_DOUBLE_EQ(pienetKalenterit(w)[0]->kalenteriotsikkofontinkoko, 15);

    // One font name for every role.
    const QString fontti = kohdanTeksti(u"FontFontName"_s, 0);
    ASSERT_FALSE(fontti.isEmpty());
    ASSERT_TRUE(komento(w, u"FontFontName"_s, 0));
    EXPECT_EQ(app.Viikkokalenteri_fontti_isoKK_ots, fontti);
    EXPECT_EQ(app.Viikkokalenteri_fontti_viikkoNimet_txt, fontti);
    EXPECT_EQ(app.Viikkokalenteri_fontti_tapahtumat_txt, fontti);
    EXPECT_EQ(tuntiruudukot(w)[0]->tekstinFontti, fontti);
    EXPECT_EQ(otsakkeet(w)[7]->otsikkofontti, fontti);
}

TEST_F(IsoKalenteri, MenuStateFollowsThePageTheSettingsAndTheKeys)
{
    IsoKalenteriIkkuna *w = avaa();
    MenuBar12 &v = MenuBar12::shared();

    napit = Qt::ShiftModifier | Qt::AltModifier;
    v.enableMenuItems(w);
    EXPECT_EQ(kohdanTeksti(u"IkkunaEdellinenviikko"_s), u"Siirrä viikkokalenteria neljä viikkoa taaksepäin"_s);
    EXPECT_EQ(kohdanTeksti(u"SiirryEdellinenkuukausi"_s), u"Siirrä kuukausikalentereita neljä kuukautta taaksepäin"_s);
    EXPECT_EQ(kohdanTeksti(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s), u"Tee kuukausinäkymästä työpöydän taustakuva"_s);
    EXPECT_EQ(kohdanTeksti(u"SiirryTamaPaiva"_s), u"Näytä kuluva viikko"_s);
    EXPECT_FALSE(v.item(u"MuotoNaytaruudukko"_s)->isEnabled());
    EXPECT_TRUE(v.item(u"SisaltoNaytatapahtumamerkinnat"_s)->isEnabled());
    EXPECT_EQ(kohdanTeksti(u"ArkistoUusi"_s), u"Uusi kalenteri-ikkuna"_s);
    // The text-styling items belong to the memo and diary windows.
    for (const QString &kohta : MenuBar12::tekstinMuotoilukohdat()) {
        EXPECT_FALSE(v.item(kohta)->isVisible()) << kohta.toStdString();
    }

    napit = Qt::NoModifier;
    sivut(w)->setCurrentIndex(1);
    v.enableMenuItems(w);
    EXPECT_EQ(kohdanTeksti(u"IkkunaEdellinenviikko"_s), u"Edellinen kuukausi"_s);
    EXPECT_EQ(kohdanTeksti(u"IkkunaSeuraavaviikko"_s), u"Seuraava kuukausi"_s);
    EXPECT_EQ(kohdanTeksti(u"SiirryTamaPaiva"_s), u"Näytä kuluva kuukausi"_s);
    EXPECT_EQ(kohdanTeksti(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s), u"Tee kalenteri-ikkunasta työpöydän taustakuva"_s);
    EXPECT_TRUE(v.item(u"MuotoNaytaruudukko"_s)->isEnabled());
    EXPECT_FALSE(v.item(u"SisaltoNaytatapahtumamerkinnat"_s)->isEnabled());
    napit = Qt::AltModifier;
    v.enableMenuItems(w);
    EXPECT_EQ(kohdanTeksti(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s), u"Tee viikkonäkymästä työpöydän taustakuva"_s);

    // The size items mark the base size; the grid item names what it will do.
    const QList<QAction *> koot = v.itemArray(u"FontSize"_s);
    ASSERT_EQ(koot.size(), 18);
    for (int i = 0; i < koot.size(); ++i) {
        EXPECT_EQ(koot[i]->isChecked(), i == 7) << i;
    }
    app.ViikkokalenterinPeruskirjasimenKoko = 23;
    v.enableMenuItems(w);
    for (const QAction *a : koot) {
        EXPECT_FALSE(a->isChecked());
    }
    EXPECT_EQ(kohdanTeksti(u"MuotoNaytaruudukko"_s), u"Näytä Kuukausikalenterin ruudukko"_s);
    komento(w, u"MuotoNaytaruudukko"_s);
    EXPECT_TRUE(app.ViikkokalenteriNaytaIsonKuukausikalenterinViivat);
    v.enableMenuItems(w);
    EXPECT_EQ(kohdanTeksti(u"MuotoNaytaruudukko"_s), u"Älä näytä Kuukausikalenterin ruudukkoa"_s);

    // The info item by whether the strip shows.
    w->naytaInfoKentta = false;
    v.enableMenuItems(w);
    EXPECT_EQ(kohdanTeksti(u"Muokkausinfoteksti"_s), u"Syötä infoteksti..."_s);
    w->naytaInfoKentta = true;
    v.enableMenuItems(w);
    EXPECT_EQ(kohdanTeksti(u"Muokkausinfoteksti"_s), u"Muokkaa infotekstiä..."_s);
    EXPECT_FALSE(v.item(u"ArkistoLueTiedosto"_s)->isVisible());
    EXPECT_TRUE(v.item(u"KuukausikalenteriFontti"_s)->isVisible());
}

TEST_F(IsoKalenteri, ToolbarModesAndTheLowestTop)
{
    IsoKalenteriIkkuna *w = avaa();
    qint64 koko = -1;
    qint64 muoto = -1;
    komento(w, u"TyokalupalkinnakymaVainkuva"_s);
    w->getToolbarSizeMode(koko, muoto);
    EXPECT_EQ(muoto, 2);
    const qint64 ennen = koko;
    komento(w, u"TyokalupalkinnakymaKoko"_s);
    w->getToolbarSizeMode(koko, muoto);
    EXPECT_EQ(koko, ennen == 2 ? 1 : 2);
    EXPECT_EQ(muoto, 2);
    MenuBar12::shared().enableMenuItems(w);
    EXPECT_EQ(kohdanTeksti(u"TyokalupalkinnakymaKoko"_s), koko == 2 ? u"Normaalikokoinen"_s : u"Pienikokoinen"_s);

    const bool nakyi = platform::Toolbar::of(w)->isShown();
    const int ylin = w->otsakepalkinminimipudotus();
    komento(w, u"SisaltoToolbar"_s);
    EXPECT_EQ(app.Viikkokalenteri_tyokalupalkkiNakyy, !nakyi);
    // The toolbar lies inside the window: only the title bar keeps the window below the top of
    // the screen's free area, with or without the toolbar.
    app.Viikkokalenteri_tyokalupalkkiNakyy = false;
    EXPECT_EQ(w->otsakepalkinminimipudotus(), ylin);
    EXPECT_EQ(w->otsakepalkinminimipudotus(), w->geometry().top() - w->frameGeometry().top());

    // Closing stores the frame and the toolbar for the next window.
    komento(w, u"SisaltoToolbar"_s);
    const QRect kehys = w->geometry();
    w->close();
    EXPECT_EQ(app.selaimenLeveys, kehys.width());
    EXPECT_EQ(app.selaimenKorkeus, kehys.height());
    EXPECT_EQ(app.selaintop, kehys.top());
    EXPECT_EQ(app.Viikkokalenteri_tyokalupalkinKoko, koko);
    EXPECT_EQ(app.Viikkokalenteri_tyokalupalkinMuoto, 2);
    EXPECT_EQ(app.Viikkokalenteri_tyokalupalkkiNakyy, nakyi);
}

// The week and month views are the toolbar's two selectable buttons: the selected one follows the
// page, whoever changes it, a click on the selected one keeps it selected, and every build of the
// toolbar selects the week view.
TEST_F(IsoKalenteri, TheToolbarSelectsTheViewOfThePageShown)
{
    IsoKalenteriIkkuna *w = avaa();
    const auto valitut = [w] {
        QStringList tulos;
        for (QAction *a : platform::Toolbar::of(w)->actions()) {
            if (a->isChecked()) {
                tulos << a->objectName();
            }
        }
        return tulos;
    };
    EXPECT_EQ(valitut(), QStringList {u"isoViikko"_s});
    struct Case {
        const char *name;
        std::function<void()> tee;
        QString valittu;
    };
    const Case cases[] = {
        {"the month view clicked", [w] { platform::Toolbar::of(w)->itemAction(u"isoKuukausi"_s)->trigger(); }, u"isoKuukausi"_s},
        {"clicked again", [w] { platform::Toolbar::of(w)->itemAction(u"isoKuukausi"_s)->trigger(); }, u"isoKuukausi"_s},
        {"the week view clicked", [w] { platform::Toolbar::of(w)->itemAction(u"isoViikko"_s)->trigger(); }, u"isoViikko"_s},
        {"clicked again", [w] { platform::Toolbar::of(w)->itemAction(u"isoViikko"_s)->trigger(); }, u"isoViikko"_s},
        {"a small calendar's title shows the month", [w] { w->naytaIsoKuukausi(2024, 9); }, u"isoKuukausi"_s},
        {"a date search shows the week", [w] { w->EtsiPaiva(5, 3, 2024); }, u"isoViikko"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.tee();
        EXPECT_EQ(valitut(), QStringList {c.valittu});
        EXPECT_EQ(sivut(w)->currentIndex(), c.valittu == u"isoViikko"_s ? 0 : 1);
    }
    sivut(w)->setCurrentIndex(1);
    w->modePaivitys();
    EXPECT_EQ(valitut(), QStringList {u"isoViikko"_s});
}

TEST_F(IsoKalenteri, HourRangeAndScrolling)
{
    IsoKalenteriIkkuna *w = avaa();
    EXPECT_EQ(vierityspalkki(w)->value(), 8);
    EXPECT_EQ(vierityspalkki(w)->maximum(), 16);
    for (const PaivaTapahtumaCanvas *g : tuntiruudukot(w)) {
        EXPECT_EQ(g->alkuaika, 8);
        EXPECT_EQ(g->loppuaika, 16);
    }
    w->tapahtumaKangas_SiirraAlas(3);
    EXPECT_EQ(vierityspalkki(w)->value(), 12);
    EXPECT_EQ(tuntiruudukot(w)[0]->alkuaika, 12);
    EXPECT_EQ(tuntiruudukot(w)[7]->loppuaika, 20);
    w->tapahtumaKangas_SiirraYlos(5);
    EXPECT_EQ(vierityspalkki(w)->value(), 8);

    // The wheel over a grid: an hour a notch; with Option back to the first hour.
    QWheelEvent alas(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tuntiruudukot(w)[2], &alas);
    EXPECT_EQ(vierityspalkki(w)->value(), 10);
    napit = Qt::AltModifier;
    QApplication::sendEvent(tuntiruudukot(w)[2], &alas);
    EXPECT_EQ(vierityspalkki(w)->value(), 8);

    // The settings window's hours put the view back at the first hour.
    napit = Qt::NoModifier;
    app.Viikkokalenteri_paivittais_AikaAlkaa = 20;
    app.Viikkokalenteri_paivittais_tuntejaKerralla = 2;
    w->Aseta_tuntirajat();
    EXPECT_EQ(vierityspalkki(w)->maximum(), 22);
    EXPECT_EQ(vierityspalkki(w)->value(), 20);
    EXPECT_EQ(tuntiruudukot(w)[4]->loppuaika, 22);
}

// A preferences file that asks for a billion hours at once: the grids show the whole day and
// the window opens and paints at once.
TEST_F(IsoKalenteri, HostileStoredHoursShowTheWholeDay)
{
    prefs::luePreferenssiteksti(app, u"Orvelia7Pref,1</tqvOrveliaPref>Viikkokalenteri_paivittais_tuntejaKerralla,1000000000"_s);
    IsoKalenteriIkkuna *w = avaa();
    w->grab();
    EXPECT_EQ(vierityspalkki(w)->maximum(), 0);
    for (const PaivaTapahtumaCanvas *g : tuntiruudukot(w)) {
        EXPECT_EQ(g->alkuaika, 0);
        EXPECT_EQ(g->loppuaika, 24);
    }
}

// A column's picture, kept between paints and placed again while what it is drawn from stays the
// same, is drawn anew after every change that alters it: an event added, moved, renamed and deleted, the
// window made wider, a setting of the week view, the hours scrolled, a week step and the step
// back; each time it is the day drawn straight, without a kept picture.
TEST_F(IsoKalenteri, AColumnsKeptPictureIsDrawnAnewAfterEveryChangeOfIt)
{
    const QString avain = u"20240605¶Muista lähettää raportti¶"_s;
    const QString hammas = u"10:00†Hammaslääkäri†1†0†30†PT1H†w3†"_s;
    varasto({avain + hammas});
    IsoKalenteriIkkuna *w = avaa();
    w->resize(1100, 760);
    testing_support::spin(100);
    const auto suoraan = [this](PaivaTapahtumaCanvas *k, QImage::Format muoto) {
        QImage kuva(k->size(), muoto);
        kuva.fill(Qt::magenta);
        QPainter p(&kuva);
        Piirtoalusta g(p);
        k->PiirraGridi(g, app);
        k->PiirraKuva(g);
        return kuva;
    };
    // The column as the window paints it: onto a picture of the offscreen window's own kind, on
    // which it keeps its picture as it does on the window.
    const auto maalattu = [](PaivaTapahtumaCanvas *k) {
        QImage kuva(k->size(), QImage::Format_RGB32);
        kuva.fill(Qt::magenta);
        k->render(&kuva);
        return kuva;
    };
    // The column's picture after a change, painted as the window paints it once the change is
    // taken in, and again: not the one before it, and the day drawn straight.
    const auto piirretty = [&](const char *muutos, const QImage &ennen, std::size_t sarake = 3) {
        QCoreApplication::processEvents();
        PaivaTapahtumaCanvas *k = tuntiruudukot(w)[sarake];
        const QImage kuva = maalattu(k);
        EXPECT_NE(kuva, ennen) << muutos;
        EXPECT_EQ(kuva, suoraan(k, kuva.format())) << muutos;
        EXPECT_EQ(maalattu(k), kuva) << muutos;
        return kuva;
    };
    QImage kuva = piirretty("opened", {});
    const QImage tunnit = maalattu(tuntiruudukot(w)[0]);
    const auto paivaksi = [this](const QString &tietue) {
        ASSERT_TRUE(app.tapahtumavarasto.paivitaTapahtumaRivi(store::PaivaTietue::purettu(tietue)));
    };
    paivaksi(avain + hammas + u"‡13:00†Asiakas†0†0†0†PT1H30†w4|&h99CCFF†"_s);
    kuva = piirretty("an event added", kuva);
    paivaksi(avain + hammas + u"‡14:00†Asiakas†0†0†0†PT1H30†w4|&h99CCFF†"_s);
    kuva = piirretty("the event moved", kuva);
    paivaksi(avain + hammas + u"‡14:00†Asiakaskäynti†0†0†0†PT1H30†w4|&h99CCFF†"_s);
    kuva = piirretty("the event's text changed", kuva);
    paivaksi(avain + hammas);
    kuva = piirretty("the event deleted", kuva);
    w->resize(1300, 760);
    kuva = piirretty("the window wider", kuva);
    app.viikkokalenteri.gvari_tapahtumakentatPohja = QColor(255, 240, 200);
    Q_EMIT app.settingsChanged();
    kuva = piirretty("the event fields' colour", kuva);
    vierityspalkki(w)->setValue(9);
    kuva = piirretty("the hours scrolled", kuva);
    app.ViikkokalenterinTuntinayttoLyhyt = true;
    Q_EMIT app.settingsChanged();
    (void)piirretty("the short hour labels", tunnit, 0);
    const QImage keskiviikko = kuva;
    w->SiirrySeuraavaanViikkoon();
    kuva = piirretty("a week step", kuva);
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(piirretty("the step back", kuva), keskiviikko);
}

TEST_F(IsoKalenteri, ScrollingOnlyRepaints)
{
    IsoKalenteriIkkuna *w = avaa();
    const QStringList ennen = tuntiruudukot(w)[1]->paivittaistapahtumat();
    // A change of the store that the window did not hear of.
    {
        const QSignalBlocker hiljaa(&app.tapahtumavarasto);
        varasto({u"20240603¶¶11:00†Uusi tapahtuma†0†0†0†PT1H†n1†"_s});
    }
    vierityspalkki(w)->setValue(10);
    EXPECT_EQ(tuntiruudukot(w)[1]->alkuaika, 10);
    EXPECT_EQ(tuntiruudukot(w)[1]->paivittaistapahtumat(), ennen);
    // Applying the hours reloads.
    w->Aseta_tuntirajat();
    EXPECT_TRUE(tuntiruudukot(w)[1]->paivittaistapahtumat().join(u'\n').contains(u"Uusi tapahtuma"_s));
}

TEST_F(IsoKalenteri, FlagsWaveInStepOnFlagDaysOnly)
{
    IsoKalenteriIkkuna *w = avaa();
    ASSERT_TRUE(otsakkeet(w)[2]->liputuspaiva); // 4 June
    w->mikalippu = 10;
    w->LiputusTimeri_Action();
    EXPECT_EQ(w->mikalippu, 0);
    w->LiputusTimeri_Action();
    EXPECT_EQ(w->mikalippu, 1);
    // A week without flag days leaves the frame where it is.
    w->EtsiPaiva(12, 8, 2024);
    for (std::size_t i = 1; i <= 7; ++i) {
        ASSERT_FALSE(otsakkeet(w)[i]->liputuspaiva) << i;
    }
    w->LiputusTimeri_Action();
    EXPECT_EQ(w->mikalippu, 1);
}

// The flag in a header's corner is read as the flag day it marks, and as nothing where none shows.
TEST_F(IsoKalenteri, AssistiveTechnologyReadsTheFlagOnlyWhereItShows)
{
    IsoKalenteriIkkuna *w = avaa();
    const auto luku = [w](int i, QAccessible::Text laji) {
        QAccessibleInterface *lippu = QAccessible::queryAccessibleInterface(w->findChild<QWidget *>(u"Lippukangas%1"_s.arg(i)));
        return lippu ? lippu->text(laji) : u"(ei lippua)"_s;
    };
    ASSERT_TRUE(otsakkeet(w)[2]->liputuspaiva); // 4 June
    EXPECT_EQ(luku(2, QAccessible::Name), u"Liputus"_s);
    EXPECT_EQ(luku(2, QAccessible::Description), u"Puol. voim. lippuj. p."_s); // as the header shows it
    EXPECT_EQ(luku(3, QAccessible::Name), QString());
    EXPECT_EQ(luku(3, QAccessible::Description), QString());
    // The notes page hides the flags.
    sivut(w)->setCurrentIndex(1);
    EXPECT_EQ(luku(2, QAccessible::Name), QString());
}

TEST_F(IsoKalenteri, TheBannerScrollsAndItsMenuSwitches)
{
    app.infoteksti(u"Tiedote"_s);
    app.infotekstinrullaus = true;
    IsoKalenteriIkkuna *w = avaa();
    EXPECT_TRUE(w->naytaInfoKentta);
    EXPECT_TRUE(w->InfoTekstiTimer()->isActive());
    tekstikangas *b = w->infotekstikentta();
    b->Paikka(0);
    w->InfoTekstiTimer_Action();
    EXPECT_EQ(b->Paikka(), -2);

    w->infotekstikentta_ContextualMenuAction(u"Rullaus päälle / pois"_s);
    EXPECT_FALSE(w->InfoTekstiTimer()->isActive());
    EXPECT_FALSE(app.infotekstinrullaus);
    EXPECT_FALSE(b->Rullaus());
    w->infotekstikentta_ContextualMenuAction(u"Rullaus päälle / pois"_s);
    EXPECT_TRUE(app.infotekstinrullaus);
    EXPECT_EQ(b->Paikka(), -2);
    // Centring on stops the scrolling too.
    w->infotekstikentta_ContextualMenuAction(u"Keskitys päälle / pois"_s);
    EXPECT_TRUE(app.infotekstinkeskitys);
    EXPECT_FALSE(app.infotekstinrullaus);
    EXPECT_FALSE(w->InfoTekstiTimer()->isActive());

    // Hiding the strip stops its timer even with scrolling on.
    app.infotekstinrullaus = true;
    w->InfoKentalleTila(false);
    EXPECT_FALSE(w->InfoTekstiTimer()->isActive());
    EXPECT_EQ(w->ikkunassa(b).top(), -400);
    w->InfoKentalleTila(true);
    EXPECT_TRUE(w->InfoTekstiTimer()->isActive());
}

TEST_F(IsoKalenteri, NotesFollowTheWeek)
{
    app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
    IsoKalenteriIkkuna *w = avaa();
    ASSERT_FALSE(muistiinpanot(w)->isHidden());
    EXPECT_TRUE(muistiinpanot(w)->toPlainText().isEmpty());
    muistiinpanot(w)->setPlainText(u"Kesäkuun eka viikko"_s);
    EXPECT_TRUE(w->ViikkoTekstiKenttaaMuutettu);
    w->SiirrySeuraavaanViikkoon();
    EXPECT_TRUE(muistiinpanot(w)->toPlainText().isEmpty());
    EXPECT_FALSE(w->ViikkoTekstiKenttaaMuutettu);
    muistiinpanot(w)->setPlainText(u"Toinen viikko"_s);
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(muistiinpanot(w)->toPlainText(), u"Kesäkuun eka viikko"_s);
    w->EtsiPaiva(12, 6, 2024);
    EXPECT_EQ(muistiinpanot(w)->toPlainText(), u"Toinen viikko"_s);
    // Freshly loaded notes are not saved again.
    EXPECT_FALSE(w->ViikkoTekstiKenttaaMuutettu);

    // The month page stores and hides the notes but keeps the setting.
    muistiinpanot(w)->setPlainText(u"Toinen viikko, muutettu"_s);
    sivut(w)->setCurrentIndex(1);
    EXPECT_TRUE(muistiinpanot(w)->isHidden());
    EXPECT_TRUE(app.ViikkokalenterinViikkoTekstiKenttaNakyy);
    EXPECT_EQ(QString::fromUtf8(viikkotekstit::hae(app, u"2024-06-10"_s).value_or(QByteArray())).contains(u"muutettu"_s), true);
    sivut(w)->setCurrentIndex(0);
    EXPECT_FALSE(muistiinpanot(w)->isHidden());
    EXPECT_EQ(muistiinpanot(w)->toPlainText(), u"Toinen viikko, muutettu"_s);
}

// A note typed and emptied again in one week cannot be undone into the next, whose note is empty,
// whether the field shows or not.
TEST_F(IsoKalenteri, ANoteEmptiedInOneWeekCannotBeUndoneIntoTheNext)
{
    for (const bool nakyy : {true, false}) {
        SCOPED_TRACE(nakyy);
        app.ViikkokalenterinViikkoTekstiKenttaNakyy = nakyy;
        IsoKalenteriIkkuna *w = avaa();
        QTextEdit *kentta = muistiinpanot(w);
        kentta->insertPlainText(u"Luonnos"_s);
        kentta->selectAll();
        kentta->textCursor().removeSelectedText();
        ASSERT_TRUE(kentta->toPlainText().isEmpty());
        ASSERT_TRUE(kentta->document()->isUndoAvailable());
        w->SiirrySeuraavaanViikkoon();
        EXPECT_FALSE(kentta->document()->isUndoAvailable());
        kentta->undo();
        EXPECT_TRUE(kentta->toPlainText().isEmpty());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the user types next reaches no field: after the window opens (with or without its notes),
// after a week step or a search that loads the notes, and after the window is activated again.
TEST_F(IsoKalenteri, NoControlKeepsTheFocusForWhatIsTypedNext)
{
    struct Case {
        const char *name;
        bool muistiinpanot;
        std::function<void(IsoKalenteriIkkuna *)> tee;
    };
    const Case cases[] = {
        {"opened", false, [](IsoKalenteriIkkuna *) {}},
        {"opened with the notes", true, [](IsoKalenteriIkkuna *) {}},
        {"a week step from the notes", true,
            [](IsoKalenteriIkkuna *w) {
                muistiinpanot(w)->setFocus();
                w->SiirrySeuraavaanViikkoon();
            }},
        {"a search from the search field", false,
            [](IsoKalenteriIkkuna *w) {
                auto *haku = w->findChild<QLineEdit *>(u"NSSearchField1"_s);
                haku->setFocus();
                QTest::keyClicks(haku, u"5.3.2024"_s);
                QTest::keyClick(haku, Qt::Key_Return);
            }},
        {"activated again", true,
            [](IsoKalenteriIkkuna *w) {
                muistiinpanot(w)->setFocus();
                QWidget muu;
                muu.show();
                muu.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&muu));
                muu.close();
                w->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.ViikkokalenterinViikkoTekstiKenttaNakyy = c.muistiinpanot;
        IsoKalenteriIkkuna *w = avaa();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        c.tee(w);
        auto *haku = w->findChild<QLineEdit *>(u"NSSearchField1"_s);
        const QString haettu = haku->text();
        QTest::keyClicks(QApplication::focusWidget(), u"12Q"_s);
        EXPECT_EQ(QApplication::focusWidget(), w);
        EXPECT_EQ(haku->text(), haettu);
        EXPECT_EQ(muistiinpanot(w)->toPlainText(), QString());
        const QString avain = w->viikkoAvain();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(viikkotekstit::hae(app, avain).value_or(QByteArray()), QByteArray());
        viikkotekstit::tallenna(app, {}, avain, true);
    }
}

// The notes are written in the small system font of the window's other small controls, also
// after a stored note is shown.
TEST_F(IsoKalenteri, NotesTakeTheSmallFontOfTheOtherSmallControls)
{
    QTextDocument muistiinpano;
    muistiinpano.setPlainText(u"Viikon tavoite"_s);
    viikkotekstit::tallenna(app, platform::rtf::write(muistiinpano), u"2024-06-03"_s, false);
    app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
    IsoKalenteriIkkuna *w = avaa();
    const QString pieni = hakukentta(w)->font().toString();
    EXPECT_EQ(hakukentta(w)->font().pixelSize(), 11);
    EXPECT_EQ(w->findChild<QLabel *>(u"poistoteksti"_s)->font().toString(), pieni);
    EXPECT_EQ(muistiinpanot(w)->font().toString(), pieni);
    EXPECT_EQ(muistiinpanot(w)->toPlainText(), u"Viikon tavoite"_s);
    EXPECT_EQ(muistiinpanot(w)->document()->defaultFont().toString(), pieni);

    // A new note of another week is stored in that size, not in the size of the note shown before.
    w->SiirrySeuraavaanViikkoon();
    QTest::keyClicks(muistiinpanot(w), u"Sauna"_s);
    w->SiirryEdelliseenViikkoon();
    const QByteArray tallennettu = viikkotekstit::hae(app, u"2024-06-10"_s).value_or(QByteArray());
    EXPECT_TRUE(tallennettu.contains("\\fs22 Sauna")) << tallennettu.toStdString();
}

// An emptied note is deleted by a week step only: a hide of the field, a close or a signal's end
// store nothing, so the week's note shows again the next time the week is shown.
TEST_F(IsoKalenteri, AnEmptiedNoteIsDeletedOnlyByAWeekStep)
{
    const QString viikko = u"2024-06-03"_s;
    enum class Sitten { Piilotus, Sulkeminen, Signaali, Viikko };
    const struct {
        const char *nimi;
        Sitten sitten;
    } tapaukset[] = {
        {"the field hidden", Sitten::Piilotus},
        {"the window closed", Sitten::Sulkeminen},
        {"a signal's end", Sitten::Signaali},
        {"a week step", Sitten::Viikko},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_TRUE(viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par}", viikko, false));
        app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
        IsoKalenteriIkkuna *w = avaa();
        ASSERT_EQ(muistiinpanot(w)->toPlainText(), u"Vanha"_s);
        muistiinpanot(w)->clear();
        switch (t.sitten) {
        case Sitten::Piilotus:
            komento(w, u"ShowWeekCalendarTextField"_s);
            EXPECT_TRUE(muistiinpanot(w)->isHidden());
            EXPECT_FALSE(app.ViikkokalenterinViikkoTekstiKenttaNakyy);
            komento(w, u"ShowWeekCalendarTextField"_s);
            EXPECT_EQ(muistiinpanot(w)->toPlainText(), u"Vanha"_s) << "shown again";
            w->close();
            break;
        case Sitten::Sulkeminen:
            w->close();
            break;
        case Sitten::Signaali:
            w->storeUnanswered();
            w->close();
            break;
        case Sitten::Viikko:
            w->SiirrySeuraavaanViikkoon();
            w->close();
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or("x")), t.sitten == Sitten::Viikko ? QString() : u"Vanha"_s);
        const auto rivit = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT ID FROM tekstit"_s, {});
        ASSERT_TRUE(rivit.has_value());
        EXPECT_EQ(rivit->rivit.size(), t.sitten == Sitten::Viikko ? 0 : 1) << "an empty note makes no row";
        ASSERT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"DELETE FROM tekstit"_s, {}));
    }
}

// Another program (a sync of the database, a script) changes a week's note while the window shows
// it. A note the user left as read is not written back over it; an edited one keeps the lines
// the other added.
TEST_F(IsoKalenteri, ANoteAnotherProgramChangedIsNotWrittenOver)
{
    const QString viikko = u"2024-06-03"_s;
    viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par}", viikko, false);
    app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
    IsoKalenteriIkkuna *w = avaa();
    ASSERT_EQ(muistiinpanot(w)->toPlainText(), u"Vanha"_s);

    const QByteArray toisen = "{\\rtf1\\ansi Vanha\\par Toisen rivi\\par}";
    viikkotekstit::tallenna(app, toisen, viikko, false);
    w->KatkeViikkoTekstiKentta(true);
    EXPECT_EQ(viikkotekstit::hae(app, viikko), toisen) << "the shown note left as it was read";
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'\n').toStdString();

    komento(w, u"ShowWeekCalendarTextField"_s);
    ASSERT_EQ(muistiinpanot(w)->toPlainText(), u"Vanha\nToisen rivi"_s);
    muistiinpanot(w)->setPlainText(u"Vanha\nOma rivi"_s);
    viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par Toisen rivi\\par Kolmas\\par}", viikko, false);
    w->KatkeViikkoTekstiKentta(true);
    EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or(QByteArray())), u"Vanha\nOma rivi\nKolmas"_s);
    // Told once that both were kept.
    EXPECT_EQ(viestit,
        QStringList {u"Viikon muistiinpanoa on muutettu tiedostossa %1 sen jälkeen, kun se luettiin tähän ikkunaan."_s.arg(
            QDir::toNativeSeparators(viikkotekstit::tiedosto(app)))});
    viestit.clear();

    // The window's own store is no other's change.
    komento(w, u"ShowWeekCalendarTextField"_s);
    muistiinpanot(w)->setPlainText(u"Vain oma"_s);
    w->KatkeViikkoTekstiKentta(true);
    EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or(QByteArray())), u"Vain oma"_s);
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'\n').toStdString();
}

// Another program deletes a week's note while the window shows it. An edited note is stored again,
// whole, at whichever store comes next, and told once naming the file; the stores after it find
// it and tell nothing. A note left as read lets the deletion stand, untold.
TEST_F(IsoKalenteri, ANoteAnotherProgramDeletedIsStoredAgainAndToldOnce)
{
    const QString viikko = u"2024-06-03"_s;
    const struct {
        const char *nimi;
        std::function<void(IsoKalenteriIkkuna *)> tallenna;
        bool muokattu = true;
    } tapaukset[] = {
        {"the field hidden",
            [](IsoKalenteriIkkuna *w) {
                w->KatkeViikkoTekstiKentta(true);
            }},
        {"a week step",
            [](IsoKalenteriIkkuna *w) {
                w->SiirrySeuraavaanViikkoon();
            }},
        {"the window closed",
            [](IsoKalenteriIkkuna *w) {
                w->close();
            }},
        {"left as read, the window closed",
            [](IsoKalenteriIkkuna *w) {
                w->close();
            },
            false},
    };
    const QString kerrottu = u"Viikon muistiinpano oli poistettu tiedostosta %1, joten se tallennettiin siihen uudelleen."_s.arg(
        QDir::toNativeSeparators(viikkotekstit::tiedosto(app)));
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        ASSERT_TRUE(viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par}", viikko, false));
        app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
        QPointer<IsoKalenteriIkkuna> w = avaa();
        ASSERT_EQ(muistiinpanot(w)->toPlainText(), u"Vanha"_s);
        if (t.muokattu) {
            muistiinpanot(w)->setFocus(Qt::TabFocusReason);
            muistiinpanot(w)->moveCursor(QTextCursor::End);
            QTest::keyClicks(muistiinpanot(w), u" ja uusi"_s);
        }
        ASSERT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"DELETE FROM tekstit"_s, {}));
        t.tallenna(w);
        EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or("x")), t.muokattu ? u"Vanha ja uusi"_s : QString());
        EXPECT_EQ(viestit, t.muokattu ? QStringList {kerrottu} : QStringList());
        // The next stores of the note find it.
        if (w && w->isVisible()) {
            if (muistiinpanot(w)->isHidden()) {
                komento(w, u"ShowWeekCalendarTextField"_s);
            }
            if (w->viikkoAvain() != viikko) {
                w->EtsiPaiva(5, 6, 2024);
            }
            muistiinpanot(w)->setFocus(Qt::TabFocusReason);
            muistiinpanot(w)->moveCursor(QTextCursor::End);
            QTest::keyClicks(muistiinpanot(w), u" taas"_s);
            w->KatkeViikkoTekstiKentta(true);
            EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or("x")), u"Vanha ja uusi taas"_s);
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(viestit.size(), t.muokattu ? 1 : 0) << viestit.join(u'\n').toStdString();
        const auto rivit = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT ID FROM tekstit"_s, {});
        ASSERT_TRUE(rivit.has_value());
        EXPECT_EQ(rivit->rivit.size(), t.muokattu ? 1 : 0);
        ASSERT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"DELETE FROM tekstit"_s, {}));
    }
}

// What the week's notes take besides typing is stored as typing is: a text dropped from another
// program while the focus is elsewhere, a middle-click paste, a command of the menu or of the
// spelling panel, a spelling suggestion, an undo; at the window's close and where nobody answers
// (a signal, the display gone).
TEST_F(IsoKalenteri, EveryWayATextComesIntoTheNotesIsStored)
{
    app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
    const auto tallessa = [this] {
        QTextDocument luettu;
        platform::rtf::read(viikkotekstit::hae(app, u"2024-06-03"_s).value_or(QByteArray()), luettu);
        return luettu.toPlainText().toStdString();
    };
    testing_support::expectArrivalsStored({
        {"the week's notes",
            [this](const QString &pidetty) -> platform::Window * {
                QTextDocument muistiinpano(pidetty);
                viikkotekstit::tallenna(app, platform::rtf::write(muistiinpano), u"2024-06-03"_s, false);
                IsoKalenteriIkkuna *w = avaa();
                w->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                return w;
            },
            u"ViikkoTekstiKentta"_s,
            u"haePaivaKentta"_s,
            tallessa,
            [](const QString &naytetty) {
                return naytetty.toStdString();
            }},
    });
}

// Two week windows show one week's note. The first adds words and stores them at its close; the
// second, holding words of its own or none, stores at its close, as it is clicked into or as it
// steps to another week, or before the first does. Neither writes over the other's words: one
// without words of its own leaves the note as the first stored it, and shows it once clicked into.
TEST_F(IsoKalenteri, TwoWindowsOfOneWeekKeepEachOthersWords)
{
    enum class Loppu { Sulje, Aktivoi, SeuraavaViikko, EnsinToinen };
    struct Case {
        const char *name;
        QString toisenSanat; // typed into the second window; none for nothing
        Loppu loppu;
        QString tallessa;
    };
    const Case cases[] = {
        {"the second, without words, closed", QString(), Loppu::Sulje, u"Vanha ensimmäinen"_s},
        {"the second, without words, clicked into", QString(), Loppu::Aktivoi, u"Vanha ensimmäinen"_s},
        {"the second, without words, stepped on", QString(), Loppu::SeuraavaViikko, u"Vanha ensimmäinen"_s},
        {"the second, with words, closed", u" toinen"_s, Loppu::Sulje, u"Vanha toinen\nVanha ensimmäinen"_s},
        {"the second, with words, clicked into", u" toinen"_s, Loppu::Aktivoi, u"Vanha toinen\nVanha ensimmäinen"_s},
        {"the second, with words, stepped on", u" toinen"_s, Loppu::SeuraavaViikko, u"Vanha toinen\nVanha ensimmäinen"_s},
        {"the second, with words, stored before the first", u" toinen"_s, Loppu::EnsinToinen, u"Vanha ensimmäinen\nVanha toinen"_s},
    };
    const QString viikko = u"2024-06-03"_s;
    const auto lisaa = [](IsoKalenteriIkkuna *w, const QString &sanat) {
        QTextCursor loppuun(muistiinpanot(w)->document());
        loppuun.movePosition(QTextCursor::End);
        loppuun.insertText(sanat);
    };
    const auto tallessa = [&] {
        return viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or(QByteArray()));
    };
    app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par}", viikko, false));
        IsoKalenteriIkkuna *ensimmainen = avaa();
        IsoKalenteriIkkuna *toinen = avaa();
        ASSERT_EQ(muistiinpanot(ensimmainen)->toPlainText(), u"Vanha"_s);
        ASSERT_EQ(muistiinpanot(toinen)->toPlainText(), u"Vanha"_s);
        lisaa(ensimmainen, u" ensimmäinen"_s);
        if (!c.toisenSanat.isEmpty()) {
            lisaa(toinen, c.toisenSanat);
        }
        if (c.loppu == Loppu::EnsinToinen) {
            toinen->close();
            ensimmainen->close();
        } else {
            ensimmainen->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            switch (c.loppu) {
            case Loppu::Sulje:
                toinen->close();
                break;
            case Loppu::Aktivoi:
                ASSERT_TRUE(testing_support::activateAgain(toinen));
                EXPECT_EQ(muistiinpanot(toinen)->toPlainText(), c.tallessa) << "the window shows the week's note as stored";
                toinen->close();
                break;
            case Loppu::SeuraavaViikko:
                toinen->SiirrySeuraavaanViikkoon();
                toinen->SiirryEdelliseenViikkoon();
                EXPECT_EQ(muistiinpanot(toinen)->toPlainText(), c.tallessa);
                toinen->close();
                break;
            case Loppu::EnsinToinen:
                break;
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tallessa(), c.tallessa);
        // The window that took in the other's lines tells it once; one without words of its own
        // has nothing to tell.
        EXPECT_EQ(viestit.size(), c.toisenSanat.isEmpty() ? 0 : 1) << viestit.join(u'\n').toStdString();
        viestit.clear();
    }
}

// The day-entry window and the week's hour grid show one day. The grid moves or deletes an event,
// before or after the window's own change (a message, an event's text) or with none: the day as
// stored keeps both, and a change in the one is never written back over by the other. A window
// without words of its own shows what the grid did at once.
TEST_F(IsoKalenteri, TheDayEntryAndTheHourGridKeepEachOthersChanges)
{
    enum class Ruudukko { Siirtaa, Poistaa };
    enum class Ikkuna { EiMitaan, Viesti, Tapahtuma, TapahtumaEnsin, ViestiEnsinTapahtumaSitten };
    struct Case {
        const char *name;
        Ruudukko ruudukko;
        Ikkuna ikkuna;
        QString viesti;
        QStringList tapahtumat; // "HH:MM text" in time order
        // The day entry's question of the event the user changed and the grid deleted.
        bool kysytaan = false;
    };
    const Case cases[] = {
        {"moved, nothing in the window", Ruudukko::Siirtaa, Ikkuna::EiMitaan, u"Raportti"_s, {u"14:00 Kahvi"_s, u"16:00 Hammaslääkäri"_s}},
        {"moved, then a message typed", Ruudukko::Siirtaa, Ikkuna::Viesti, u"Raportti\nSoita"_s, {u"14:00 Kahvi"_s, u"16:00 Hammaslääkäri"_s}},
        {"moved, then its text changed in the window", Ruudukko::Siirtaa, Ikkuna::Tapahtuma, u"Raportti"_s,
            {u"14:00 Kahvi"_s, u"16:00 Hammaslääkäri ja kontrolli"_s}},
        {"its text changed in the window, then moved", Ruudukko::Siirtaa, Ikkuna::TapahtumaEnsin, u"Raportti"_s,
            {u"14:00 Kahvi"_s, u"16:00 Hammaslääkäri ja kontrolli"_s}},
        // The window holding the user's message shows the day as it read it: the event's row at its
        // old hour, whose text the user then changes.
        {"moved while a message was typed, then its text changed", Ruudukko::Siirtaa, Ikkuna::ViestiEnsinTapahtumaSitten, u"Raportti\nSoita"_s,
            {u"14:00 Kahvi"_s, u"16:00 Hammaslääkäri ja kontrolli"_s}},
        {"deleted, nothing in the window", Ruudukko::Poistaa, Ikkuna::EiMitaan, u"Raportti"_s, {u"14:00 Kahvi"_s}},
        {"deleted, then a message typed", Ruudukko::Poistaa, Ikkuna::Viesti, u"Raportti\nSoita"_s, {u"14:00 Kahvi"_s}},
        {"its text changed in the window, then deleted", Ruudukko::Poistaa, Ikkuna::TapahtumaEnsin, u"Raportti"_s, {u"14:00 Kahvi"_s}},
        // The user changed the event the grid deleted: the store asks, and the user's answer keeps
        // it as the user has it.
        {"deleted while a message was typed, then its text changed", Ruudukko::Poistaa, Ikkuna::ViestiEnsinTapahtumaSitten, u"Raportti\nSoita"_s,
            {u"10:00 Hammaslääkäri ja kontrolli"_s, u"14:00 Kahvi"_s}, true},
    };
    const QString paiva = u"20240605"_s;
    IsoKalenteriIkkuna *w = avaa();
    PaivaTapahtumaCanvas *keskiviikko = tuntiruudukot(w)[3];
    keskiviikko->kysySiirto = [](QWidget *, const QStringList &, bool) {
        return std::optional<platform::Date>(platform::Date(2024, 6, 5, 16, 0));
    };
    const auto ruudukossa = [&](Ruudukko r) {
        QMenu m;
        ASSERT_TRUE(keskiviikko->Event_ConstructContextualMenu(m, 20, int(keskiviikko->rivinYla(10 - keskiviikko->alkuaika + 1)) + 3));
        EXPECT_TRUE(keskiviikko->Event_ContextualMenuAction(r == Ruudukko::Siirtaa ? u"Siirrä tapahtuma"_s : u"Poista tapahtuma"_s, false));
    };
    const auto kirjoita = [](QWidget *kentta, const QString &teksti, bool korvaa) {
        kentta->setFocus(Qt::MouseFocusReason);
        if (korvaa) {
            QTest::keyClick(kentta, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(kentta, Qt::Key_Backspace);
        } else {
            QTest::keyClick(kentta, Qt::Key_End, Qt::ControlModifier);
        }
        for (const QChar c : teksti) {
            QTest::sendKeyEvent(QTest::Click, kentta, c == u'\n' ? Qt::Key_Return : Qt::Key_unknown, c == u'\n' ? QString() : QString(c), Qt::NoModifier);
        }
    };
    const auto muutaTapahtumaa = [&](tapahtumalisays *t) {
        QTreeWidget *lista = t->LBtapahtumat;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            if (lista->topLevelItem(i)->text(tapahtumarivit::TekstiSarake) == u"Hammaslääkäri"_s) {
                lista->setCurrentItem(lista->topLevelItem(i));
                lista->topLevelItem(i)->setSelected(true);
            }
        }
        ASSERT_GE(t->valittuRivi(), 0);
        kirjoita(t->findChild<QLineEdit *>(u"tapahtumakentta"_s), u"Hammaslääkäri ja kontrolli"_s, true);
        QTest::mouseClick(t->findChild<QPushButton *>(u"PushButton1"_s), Qt::LeftButton);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.tapahtumavarasto.poistaTapahtumamerkinta(paiva);
        varasto({u"20240605¶Raportti¶10:00†Hammaslääkäri†0†0†0†PT1H†id-hammas-01†‡14:00†Kahvi†0†0†0†PT1H†id-kahvi-001†"_s});
        QCoreApplication::processEvents();
        tapahtumalisays::lisaaPaivaTapahtuma(app, u"05.06.2024"_s, 1);
        tapahtumalisays *t = tapahtumalisays::avoin();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->LBtapahtumat->topLevelItemCount(), 2);
        auto *viestikentta = t->findChild<QPlainTextEdit *>(u"viestikentta"_s);
        if (c.ikkuna == Ikkuna::TapahtumaEnsin) {
            muutaTapahtumaa(t);
        } else if (c.ikkuna == Ikkuna::ViestiEnsinTapahtumaSitten) {
            kirjoita(viestikentta, u"\nSoita"_s, false);
        }
        ruudukossa(c.ruudukko);
        if (c.ikkuna == Ikkuna::EiMitaan) {
            QStringList naytetyt;
            for (const tapahtumarivit::Rivi &r : t->rivit()) {
                naytetyt << r[tapahtumarivit::AikaSarake] + u' ' + r[tapahtumarivit::TekstiSarake];
            }
            naytetyt.sort();
            EXPECT_EQ(naytetyt, c.tapahtumat) << "the window shows the day as the grid left it";
        }
        if (c.ikkuna == Ikkuna::Viesti) {
            kirjoita(viestikentta, u"\nSoita"_s, false);
        } else if (c.ikkuna == Ikkuna::Tapahtuma || c.ikkuna == Ikkuna::ViestiEnsinTapahtumaSitten) {
            muutaTapahtumaa(t);
        }
        t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(tapahtumalisays::avoin(), nullptr);
        const tapahtumarivit::Paiva tallessa = tapahtumarivit::lueTietue(app.tapahtumavarasto.paivanTietue(platform::Date(2024, 6, 5)));
        EXPECT_EQ(tallessa.viesti, c.viesti);
        QStringList tapahtumat;
        for (const tapahtumarivit::Rivi &r : tallessa.rivit) {
            tapahtumat << r[tapahtumarivit::AikaSarake] + u' ' + r[tapahtumarivit::TekstiSarake];
        }
        tapahtumat.sort();
        EXPECT_EQ(tapahtumat, c.tapahtumat);
        if (c.kysytaan) {
            ASSERT_EQ(viestit.size(), 1);
            EXPECT_TRUE(viestit[0].startsWith(u"Toinen ikkuna tai ohjelma on tallentanut tiedostoon "_s)) << viestit[0].toStdString();
        } else {
            EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'\n').toStdString();
        }
        viestit.clear();
    }
}

TEST_F(IsoKalenteri, ANoteThatCannotBeStoredStaysInTheField)
{
    viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par}", u"2024-06-03"_s, false);
    app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
    IsoKalenteriIkkuna *w = avaa();
    ASSERT_EQ(muistiinpanot(w)->toPlainText(), u"Vanha"_s);
    muistiinpanot(w)->setPlainText(u"Uusi"_s);

    // The database goes away: activating the window tries once and tells once. The box itself
    // activates the window again, which must not ask again.
    const QString tietokanta = app.PaivaTapahtumaKuvaTietokantaTiedosto;
    app.PaivaTapahtumaKuvaTietokantaTiedosto = testing_support::home() + u"/ei/ole"_s;
    viestit.clear();
    QEvent paalle(QEvent::WindowActivate);
    QApplication::sendEvent(w, &paalle);
    QApplication::sendEvent(w, &paalle);
    EXPECT_EQ(viestit.size(), 1);
    EXPECT_EQ(muistiinpanot(w)->toPlainText(), u"Uusi"_s);
    EXPECT_TRUE(w->ViikkoTekstiKenttaaMuutettu);

    // Another week is shown all the same; the note comes back with its week, still to be stored.
    w->SiirrySeuraavaanViikkoon();
    EXPECT_TRUE(muistiinpanot(w)->toPlainText().isEmpty());
    EXPECT_FALSE(w->ViikkoTekstiKenttaaMuutettu);
    w->SiirryEdelliseenViikkoon();
    EXPECT_EQ(muistiinpanot(w)->toPlainText(), u"Uusi"_s);
    EXPECT_TRUE(w->ViikkoTekstiKenttaaMuutettu);

    // Back again: hiding the field stores the note.
    app.PaivaTapahtumaKuvaTietokantaTiedosto = tietokanta;
    w->KatkeViikkoTekstiKentta(true);
    EXPECT_TRUE(QString::fromUtf8(viikkotekstit::hae(app, u"2024-06-03"_s).value_or(QByteArray())).contains(u"Uusi"_s));
}

// With a named pipe in the database's place the notes cannot be stored: closing the window asks,
// for the note shown, for one left with its week and for one whose field was hidden. Kept open,
// the window still holds the note, which comes back with its week and is stored once the
// database is back; closed without storing, nothing is. A note left as read asks nothing.
TEST_F(IsoKalenteri, NotesThatCannotBeStoredAreNotDroppedAtClose)
{
    const struct {
        const char *nimi;
        std::function<void(IsoKalenteriIkkuna *)> jata; // what the user does after typing
        bool kirjoitettu = true;
    } tapaukset[] = {
        {"shown", [](IsoKalenteriIkkuna *) {}},
        {"left with its week",
            [](IsoKalenteriIkkuna *w) {
                w->SiirrySeuraavaanViikkoon();
            }},
        {"its field hidden",
            [](IsoKalenteriIkkuna *w) {
                w->KatkeViikkoTekstiKentta(true);
            }},
        {"its field hidden, then another week",
            [](IsoKalenteriIkkuna *w) {
                w->KatkeViikkoTekstiKentta(true);
                w->SiirrySeuraavaanViikkoon();
            }},
        {"left as read", [](IsoKalenteriIkkuna *) {}, false},
    };
    const QString tietokanta = app.PaivaTapahtumaKuvaTietokantaTiedosto;
    const QString viikko = u"2024-06-03"_s;
    for (const auto &t : tapaukset) {
        for (const bool jatetaanAuki : {true, false}) {
            SCOPED_TRACE(std::string(t.nimi) + (jatetaanAuki ? ", kept open" : ", closed without storing"));
            viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par}", viikko, false);
            app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
            IsoKalenteriIkkuna *w = avaa();
            ASSERT_EQ(muistiinpanot(w)->toPlainText(), u"Vanha"_s);
            if (t.kirjoitettu) {
                QTest::keyClicks(muistiinpanot(w), u" ja uusi"_s);
            }
            ASSERT_TRUE(QFile::rename(tietokanta, tietokanta + u".pois"_s));
            std::optional<NotAFile> putki(std::in_place, tietokanta, NotAFile::Kind::Fifo);
            ASSERT_TRUE(putki->made());
            QStringList kysytyt;
            platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
                if (m.alternateCaption.isEmpty()) {
                    return platform::dialogs::Button::Action;
                }
                kysytyt << m.text;
                return jatetaanAuki ? platform::dialogs::Button::Action : platform::dialogs::Button::Alternate;
            });
            t.jata(w);
            const bool suljettu = w->close();
            EXPECT_FALSE(putki->waited());
            putki.reset();
            ASSERT_TRUE(QFile::rename(tietokanta + u".pois"_s, tietokanta));
            if (!t.kirjoitettu) {
                EXPECT_TRUE(suljettu);
                EXPECT_TRUE(kysytyt.isEmpty());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or(QByteArray())), u"Vanha"_s);
                continue;
            }
            EXPECT_EQ(kysytyt, QStringList {u"Tekstiä ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tietokanta) + u"."_s});
            EXPECT_EQ(suljettu, !jatetaanAuki);
            if (!jatetaanAuki) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or(QByteArray())), u"Vanha"_s);
                continue;
            }
            EXPECT_TRUE(w->isVisible());
            // The note is where it was left: shown again with its week and its field.
            if (muistiinpanot(w)->isHidden()) {
                komento(w, u"ShowWeekCalendarTextField"_s);
            }
            if (w->viikkoAvain() != viikko) {
                w->EtsiPaiva(5, 6, 2024);
            }
            EXPECT_EQ(muistiinpanot(w)->toPlainText(), u"Vanha ja uusi"_s);
            kysytyt.clear();
            EXPECT_TRUE(w->close());
            EXPECT_TRUE(kysytyt.isEmpty());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or(QByteArray())), u"Vanha ja uusi"_s);
        }
    }
}

// A week whose note could not be read shows an empty field that stands for no note: it takes no
// typing and says why, whether the week was stepped to, the window opened on it or the field shown,
// so that nothing typed there is written over the note never shown. Read again, the note shows and
// takes typing.
TEST_F(IsoKalenteri, AWeekWhoseNoteCouldNotBeReadTakesNoTyping)
{
    const struct {
        const char *nimi;
        std::function<IsoKalenteriIkkuna *()> lue; // reaches the week while the database is away
    } tapaukset[] = {
        {"a week step",
            [this] {
                IsoKalenteriIkkuna *w = avaa();
                app.PaivaTapahtumaKuvaTietokantaTiedosto = testing_support::home() + u"/ei/ole"_s;
                w->SiirrySeuraavaanViikkoon();
                return w;
            }},
        {"the window opened",
            [this] {
                nyt = QDateTime(QDate(2024, 6, 12), QTime(10, 0));
                app.PaivaTapahtumaKuvaTietokantaTiedosto = testing_support::home() + u"/ei/ole"_s;
                return avaa();
            }},
        {"the field shown after a week step",
            [this] {
                IsoKalenteriIkkuna *w = avaa();
                w->KatkeViikkoTekstiKentta(true);
                w->SiirrySeuraavaanViikkoon();
                app.PaivaTapahtumaKuvaTietokantaTiedosto = testing_support::home() + u"/ei/ole"_s;
                w->NaytaViikkoTekstiKentta();
                return w;
            }},
    };
    const QString tietokanta = app.PaivaTapahtumaKuvaTietokantaTiedosto;
    const QString viikko = u"2024-06-10"_s;
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.PaivaTapahtumaKuvaTietokantaTiedosto = tietokanta;
        nyt = QDateTime(QDate(2024, 6, 5), QTime(10, 0));
        viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par}", viikko, false);
        app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
        IsoKalenteriIkkuna *w = t.lue();
        ASSERT_EQ(w->viikkoAvain(), viikko);
        QTextEdit *kentta = muistiinpanot(w);
        ASSERT_FALSE(kentta->isHidden());
        EXPECT_TRUE(kentta->toPlainText().isEmpty());
        EXPECT_TRUE(kentta->isReadOnly());
        EXPECT_TRUE(kentta->placeholderText().startsWith(u"Viikon muistiinpanoja ei voitu lukea"_s));
        kentta->setFocus();
        QTest::keyClicks(kentta, u"Uusi"_s);
        EXPECT_TRUE(kentta->toPlainText().isEmpty());

        // The database is back: leaving the week and closing write nothing over its note.
        app.PaivaTapahtumaKuvaTietokantaTiedosto = tietokanta;
        w->SiirryEdelliseenViikkoon();
        EXPECT_FALSE(kentta->isReadOnly());
        w->SiirrySeuraavaanViikkoon();
        EXPECT_EQ(kentta->toPlainText(), u"Vanha"_s);
        EXPECT_FALSE(kentta->isReadOnly());
        EXPECT_TRUE(kentta->placeholderText().isEmpty());
        EXPECT_TRUE(w->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or(QByteArray())), u"Vanha"_s);
    }
}

// The start marks the text areas' spelling after its first paint: a field that shows no note, as
// its week's note could not be read, is not taken for typed by that. Closing asks nothing while the
// database is away, and a week step once it is back writes nothing over the note never shown.
TEST_F(IsoKalenteri, TheStartsSpellingPassTypesNoNoteIntoAnEmptyField)
{
    const QString tietokanta = app.PaivaTapahtumaKuvaTietokantaTiedosto;
    const struct {
        const char *nimi;
        std::function<void(IsoKalenteriIkkuna *)> jata; // what the user does before closing
    } tapaukset[] = {
        {"closed while the database is away", [](IsoKalenteriIkkuna *) {}},
        {"a week step once it is back",
            [&](IsoKalenteriIkkuna *w) {
                app.PaivaTapahtumaKuvaTietokantaTiedosto = tietokanta;
                w->SiirrySeuraavaanViikkoon();
            }},
    };
    const QString viikko = u"2024-06-03"_s;
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.PaivaTapahtumaKuvaTietokantaTiedosto = tietokanta;
        viikkotekstit::tallenna(app, "{\\rtf1\\ansi Vanha\\par}", viikko, false);
        app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
        app.PaivaTapahtumaKuvaTietokantaTiedosto = testing_support::home() + u"/ei/ole"_s;
        platform::spelling::holdMarking(true);
        IsoKalenteriIkkuna *w = avaa();
        platform::spelling::holdMarking(false);
        EXPECT_TRUE(muistiinpanot(w)->isReadOnly());
        EXPECT_TRUE(muistiinpanot(w)->toPlainText().isEmpty());
        viestit.clear();
        t.jata(w);
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'\n').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.PaivaTapahtumaKuvaTietokantaTiedosto = tietokanta;
        EXPECT_EQ(viikkotekstit::tekstina(viikkotekstit::hae(app, viikko).value_or(QByteArray())), u"Vanha"_s);
    }
}

// A special day marked or unmarked from any calendar shows in the small month calendars at once.
TEST_F(IsoKalenteri, ASpecialDayShowsInTheSmallCalendarsAtOnce)
{
    ASSERT_TRUE(platform::textfile::write(platform::folders::preferencesFile(store::erityisPaivienTiedosto()), QString()));
    store::haeErityisPaivat(app);
    IsoKalenteriIkkuna *w = avaa();
    const auto merkitty = [w] {
        return std::ranges::any_of(pienetKalenterit(w), [](const SkaalautuvaKalenteriCanvas *k) {
            return k->erityisPaivat[6][12];
        });
    };
    ASSERT_FALSE(merkitty());
    ASSERT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 6, 12), false));
    EXPECT_TRUE(merkitty());
    ASSERT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 6, 12), true));
    EXPECT_FALSE(merkitty());
}

TEST_F(IsoKalenteri, SmallCalendarsUnderTheSplitter)
{
    IsoKalenteriIkkuna *w = avaa();
    w->KatkeAllaOlevaKalenteri(0, 100);
    for (const SkaalautuvaKalenteriCanvas *k : pienetKalenterit(w)) {
        EXPECT_TRUE(k->isHidden());
    }
    w->KatkeAllaOlevaKalenteri(0, 260);
    EXPECT_FALSE(pienetKalenterit(w)[1]->isHidden());
    EXPECT_TRUE(pienetKalenterit(w)[2]->isHidden());
    // Hiding the notes shows every calendar that fits the window's height.
    w->KatkeViikkoTekstiKentta(false);
    const int korkeus = w->content()->height();
    for (std::size_t i = 0; i < 12; ++i) {
        const QRect r = w->ikkunassa(pienetKalenterit(w)[i]);
        EXPECT_EQ(pienetKalenterit(w)[i]->isHidden(), korkeus < r.top() + r.height()) << i;
    }
}

TEST_F(IsoKalenteri, PrintsOneLandscapePageToPdf)
{
    const QString pdf = testing_support::outputDir() + u"/isokalenteriikkuna-tuloste.pdf"_s;
    QList<platform::printing::Dialog> kysytyt;
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        kysytyt << d;
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::A4));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    varasto({u"20240604¶¶12:00†Lounas†0†0†0†PT1H†p1†"_s});
    IsoKalenteriIkkuna *w = avaa();
    komento(w, u"FileMemoMenuPrint"_s);
    EXPECT_EQ(kysytyt, (QList<platform::printing::Dialog> {platform::printing::Dialog::PageSetup, platform::printing::Dialog::Print}));
    EXPECT_FALSE(w->sivuasetukset.isEmpty());
    EXPECT_TRUE(app.printteriAsetukset.isEmpty());
    EXPECT_FALSE(w->findChild<QLineEdit *>(u"NSSearchField1"_s)->isHidden());

    QPdfDocument dokumentti;
    ASSERT_EQ(dokumentti.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(dokumentti.pageCount(), 1);
    EXPECT_NEAR(dokumentti.pagePointSize(0).width(), 842, 2);
    EXPECT_NEAR(dokumentti.pagePointSize(0).height(), 595, 2);

    // A second print asks for no page setup.
    kysytyt.clear();
    komento(w, u"FileMemoMenuPrint"_s);
    EXPECT_EQ(kysytyt, QList<platform::printing::Dialog> {platform::printing::Dialog::Print});
    // The page-setup command keeps its setup for the window and the program.
    komento(w, u"FilekMemoMenuPrintSetUp"_s);
    EXPECT_EQ(app.printteriAsetukset, w->sivuasetukset);
}

TEST_F(IsoKalenteri, CancelledPageSetupPrintsNothing)
{
    platform::printing::setHandler([](platform::printing::Dialog, QPrinter &) {
        return false;
    });
    IsoKalenteriIkkuna *w = avaa();
    w->infotekstikentta()->Rullaus(true);
    w->tulostasivu();
    EXPECT_TRUE(w->sivuasetukset.isEmpty());
    EXPECT_TRUE(w->infotekstikentta()->Rullaus());
    EXPECT_FALSE(w->findChild<QLineEdit *>(u"NSSearchField1"_s)->isHidden());
}

TEST_F(IsoKalenteri, DesktopPictureOfTheOtherPage)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    IsoKalenteriIkkuna *w = avaa();
    w->infotekstikentta()->Rullaus(true);
    napit = Qt::ShiftModifier;
    EXPECT_FALSE(komento(w, u"FileTeekalenteriikkunastatyopoydantaustakuva"_s));
    EXPECT_EQ(sivut(w)->currentIndex(), 0);
    EXPECT_TRUE(w->infotekstikentta()->Rullaus());
    EXPECT_FALSE(w->findChild<QLineEdit *>(u"NSSearchField1"_s)->isHidden());
    const QImage kuva(tyopoytakuva::tiedosto());
    EXPECT_FALSE(kuva.isNull());
    EXPECT_FALSE(komennot.isEmpty());
    EXPECT_TRUE(viestit.isEmpty());
    platform::wallpaper::setRunner({});
}

// On a desktop the program cannot tell, the command says once where the picture was saved; when
// the capture fails, that failure is the one thing said.
TEST_F(IsoKalenteri, TheDesktopPictureCommandTellsOneThing)
{
    const QByteArray tyopoyta = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", "SomethingElse");
    qputenv("DESKTOP_SESSION", "");
    IsoKalenteriIkkuna *w = avaa();
    komento(w, u"FileTeekalenteriikkunastatyopoydantaustakuva"_s);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().contains(QDir::toNativeSeparators(tyopoytakuva::tiedosto()))) << viestit.first().toStdString();

    // The picture's folder cannot be made: a file has its name.
    viestit.clear();
    const QString kansio = QFileInfo(tyopoytakuva::tiedosto()).absolutePath();
    QDir(kansio).removeRecursively();
    QFile este(kansio);
    ASSERT_TRUE(este.open(QIODevice::WriteOnly));
    este.close();
    komento(w, u"FileTeekalenteriikkunastatyopoydantaustakuva"_s);
    QFile::remove(kansio);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().startsWith(u"Työpöytäkuvan asettaminen epäonnistui. Virhekoodi "_s)) << viestit.first().toStdString();
    qputenv("XDG_CURRENT_DESKTOP", tyopoyta);
}

TEST_F(IsoKalenteri, OpacityFollowsActivationAndThePointer)
{
    app.ikkunaAlpha = 0.5;
    app.ikkunaAlphaMini = true;
    IsoKalenteriIkkuna *w = avaa();
    QEvent pois(QEvent::WindowDeactivate);
    QApplication::sendEvent(w, &pois);
    EXPECT_FALSE(w->IkkunaOnAktiivinen);
    EXPECT_NEAR(w->windowOpacity(), 0.5, 0.01);
    w->Event_MouseEnter();
    EXPECT_NEAR(w->windowOpacity(), 0.75, 0.01);
    w->Event_MouseExit();
    EXPECT_NEAR(w->windowOpacity(), 0.5, 0.01);
    QEvent paalle(QEvent::WindowActivate);
    QApplication::sendEvent(w, &paalle);
    EXPECT_TRUE(w->IkkunaOnAktiivinen);
    EXPECT_NEAR(w->windowOpacity(), 1.0, 0.01);
    w->Event_MouseExit();
    EXPECT_NEAR(w->windowOpacity(), 1.0, 0.01);
    // Activation puts the Format menu in place of the Tools menu.
    EXPECT_FALSE(MenuBar12::shared().menu(u"TyokalutMenu"_s)->menuAction()->isVisible());
    EXPECT_TRUE(MenuBar12::shared().menu(u"FormatMenu"_s)->menuAction()->isVisible());
}

// Full screen left goes back to a maximised window; closed maximised, the window stores the window
// it comes back to, not the screen.
TEST_F(IsoKalenteri, FullScreenGoesBackToMaximisedAndClosingStoresTheNormalWindow)
{
    IsoKalenteriIkkuna *w = avaa();
    w->setGeometry(QRect(120, 140, 700, 500));
    QCoreApplication::processEvents();
    const QRect normaali = w->geometry();
    w->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
    ASSERT_NE(w->geometry(), normaali);
    komento(w, u"SisaltoKokonaytto"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isFullScreen());
    komento(w, u"SisaltoKokonaytto"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_TRUE(w->isMaximized());
    w->close();

    IsoKalenteriIkkuna *toinen = avaa();
    toinen->setGeometry(normaali);
    QCoreApplication::processEvents();
    toinen->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(toinen->isMaximized());
    toinen->close();
    EXPECT_EQ(QRect(int(app.selainleft), int(app.selaintop), int(app.selaimenLeveys), int(app.selaimenKorkeus)), normaali);
}

TEST_F(IsoKalenteri, ReturnsToTodayAfterIdleTime)
{
    app.selainNykypaivaanEpaAktiivisena = true;
    IsoKalenteriIkkuna *w = avaa();
    w->selainNykypaivaanAsetus();
    EXPECT_TRUE(w->findChild<QTimer *>(u"TimerSiirtaaNykyHetkeen"_s)->isActive());
    EXPECT_EQ(w->findChild<QTimer *>(u"TimerSiirtaaNykyHetkeen"_s)->interval(), 900000);
    w->SiirrySeuraavaanViikkoon();
    w->TimerSiirtaaNykyHetkeen_Action();
    EXPECT_EQ(sarakkeet(w), viikko(Date(2024, 6, 3)));
    EXPECT_FALSE(w->findChild<QTimer *>(u"TimerSiirtaaNykyHetkeen"_s)->isActive());
    app.selainNykypaivaanEpaAktiivisena = false;
    w->selainNykypaivaanAsetus();
    EXPECT_FALSE(w->findChild<QTimer *>(u"TimerSiirtaaNykyHetkeen"_s)->isActive());

    // A column that showed today as today moves the window on when the day has passed it.
    w->repaint();
    nyt = QDateTime(QDate(2024, 6, 10), QTime(0, 0, 5));
    w->TimerNykyPaiva_Action();
    EXPECT_EQ(sarakkeet(w), viikko(Date(2024, 6, 10)));
}

// The italic title marks the current month on the small calendars also where the user keeps them
// away from today: at the first day of a month it moves on to that month's calendar.
TEST_F(IsoKalenteri, TheCurrentMonthsTitleMovesAtANewMonthAlsoAwayFromToday)
{
    struct Case {
        const char *name;
        QDateTime ennen;
        std::function<void(IsoKalenteriIkkuna *)> siirto;
        QDateTime jalkeen;
    };
    const Case cases[] = {
        {"a week ahead at the new year", at(2026, 12, 31, 23, 59, 50), &IsoKalenteriIkkuna::SiirrySeuraavaanViikkoon, at(2027, 1, 1, 0, 0, 1)},
        {"a week back at a month's end", at(2027, 4, 30, 23, 59, 50), &IsoKalenteriIkkuna::SiirryEdelliseenViikkoon, at(2027, 5, 1, 0, 0, 1)},
    };
    const auto kursiivissa = [](const IsoKalenteriIkkuna *w) {
        QList<int> kalenterit;
        for (int i = 0; i < 12; ++i) {
            if (pienetKalenterit(w)[std::size_t(i)]->otsikkoTekstiKursiivi) {
                kalenterit << i;
            }
        }
        return kalenterit;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nyt = c.ennen;
        IsoKalenteriIkkuna *w = avaa();
        auto *ajastin = w->findChild<vuorokaudenVaihteenTimeri *>(u"vuorokaudenVaihtumisAjastin"_s);
        ajastin->stop();
        ajastin->Action();
        c.siirto(w);
        // Painted as the screen paints it: no header stands for today.
        w->repaint();
        EXPECT_EQ(kursiivissa(w), QList<int> {1});
        nyt = c.jalkeen;
        ajastin->Action();
        w->TimerNykyPaiva_Action();
        EXPECT_EQ(pienetKalenterit(w)[1]->KerroPaivaysTiedot().month(), c.ennen.date().month());
        EXPECT_EQ(kursiivissa(w), QList<int> {2});
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The clock's moves to today, at midnight or after idle time, come while the user may be typing:
// the keys typed after one go on into the field that took the keys before, and into the notes of
// the week still shown at their cursor; the notes of a new week take none.
TEST_F(IsoKalenteri, AReturnToTodayByTheClockLeavesTheTypingWhereItWas)
{
    struct Case {
        const char *name;
        QDateTime ennen;
        QDateTime jalkeen;
        bool idle; // the idle-time return, else the current-day check
        bool muistiinpanoihin; // typed into the notes, else into the search field
        QString alku;
        QString loppu;
        QString kentassa; // what the field holds at the end; the notes' week's stored note too
        QString viikko; // the Monday shown at the end
    };
    const Case cases[] = {
        {"search field, midnight of the new year in week 53",
            at(2026, 12, 31, 23, 59, 50),
            at(2027, 1, 1, 0, 0, 3),
            false,
            false,
            u"Sylv"_s,
            u"ester"_s,
            u"Sylvester"_s,
            u"2026-12-28"_s},
        {"notes, midnight of the new year in week 53",
            at(2026, 12, 31, 23, 59, 50),
            at(2027, 1, 1, 0, 0, 3),
            false,
            true,
            u"Vuoden "_s,
            u"vaihde"_s,
            u"Vuoden vaihde"_s,
            u"2026-12-28"_s},
        {"search field, midnight to a new week",
            at(2027, 1, 3, 23, 59, 50),
            at(2027, 1, 4, 0, 0, 3),
            false,
            false,
            u"Loppi"_s,
            u"ainen"_s,
            u"Loppiainen"_s,
            u"2027-01-04"_s},
        {"notes, midnight to a new week",
            at(2027, 1, 3, 23, 59, 50),
            at(2027, 1, 4, 0, 0, 3),
            false,
            true,
            u"Viikko 53"_s,
            u" ja 1"_s,
            QString(),
            u"2027-01-04"_s},
        {"search field, the idle-time return", at(2027, 1, 1, 10), at(2027, 1, 1, 10, 15), true, false, u"6.1."_s, u"2027"_s, u"6.1.2027"_s, u"2026-12-28"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.ViikkokalenterinViikkoTekstiKenttaNakyy = c.muistiinpanoihin;
        nyt = c.ennen;
        IsoKalenteriIkkuna *w = avaa();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        const QString ensinAvain = w->viikkoAvain();
        if (c.idle) {
            w->SiirrySeuraavaanViikkoon();
        }
        QWidget *kentta = c.muistiinpanoihin ? static_cast<QWidget *>(muistiinpanot(w)) : w->findChild<QLineEdit *>(u"NSSearchField1"_s);
        kentta->setFocus();
        QTest::keyClicks(kentta, c.alku);
        nyt = c.jalkeen;
        if (c.idle) {
            w->TimerSiirtaaNykyHetkeen_Action();
        } else {
            w->TimerNykyPaiva_Action();
        }
        EXPECT_EQ(w->viikkoAvain(), c.viikko);
        QTest::keyClicks(QApplication::focusWidget(), c.loppu);
        if (c.muistiinpanoihin) {
            EXPECT_EQ(muistiinpanot(w)->toPlainText(), c.kentassa);
        } else {
            EXPECT_EQ(w->findChild<QLineEdit *>(u"NSSearchField1"_s)->text(), c.kentassa);
        }
        EXPECT_EQ(QApplication::focusWidget(), c.kentassa.isEmpty() ? static_cast<QWidget *>(w) : kentta);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.muistiinpanoihin) {
            // What was typed before the move is stored under the week it was typed in.
            QTextDocument tallennettu;
            platform::rtf::read(viikkotekstit::hae(app, ensinAvain).value_or(QByteArray()), tallennettu);
            EXPECT_EQ(tallennettu.toPlainText(), ensinAvain == c.viikko ? c.kentassa : c.alku);
            viikkotekstit::tallenna(app, {}, ensinAvain, true);
            viikkotekstit::tallenna(app, {}, c.viikko, true);
        }
    }
}

TEST_F(IsoKalenteri, DropsOnlyICalendarFiles)
{
    FileTypes::Initialize();
    QStringList avatut;
    IsoKalenteriIkkuna *w = avaa();
    QObject::connect(w, &IsoKalenteriIkkuna::tiedostonAvausPyydetty, w, [&avatut](const QString &t) {
        avatut << t;
    });
    w->Event_DropObject(u"/tmp/kalenteri.ics"_s);
    w->Event_DropObject(u"/tmp/muistio.txt"_s);
    EXPECT_EQ(avatut, QStringList {u"/tmp/kalenteri.ics"_s});
}

TEST_F(IsoKalenteri, NeverOpensTallerThanTheScreen)
{
    app.versionumeroPreferensseista[0] = 7;
    app.selaimenKorkeus = 5000;
    app.selaimenLeveys = 700;
    app.selainleft = 30;
    app.selaintop = 150;
    IsoKalenteriIkkuna *w = avaa();
    const QRect alue = w->screen()->availableGeometry();
    EXPECT_LE(w->geometry().bottom(), alue.bottom());
    EXPECT_EQ(w->geometry().left(), 30);
    EXPECT_EQ(w->width(), 700);
    // The small calendars that do not fit are hidden.
    const int korkeus = w->content()->height();
    for (std::size_t i = 1; i < 12; ++i) {
        const QRect r = w->ikkunassa(pienetKalenterit(w)[i]);
        EXPECT_EQ(pienetKalenterit(w)[i]->isHidden(), korkeus < r.top() + r.height()) << i;
    }
}

TEST_F(IsoKalenteri, TheTopStopsAtTheScreensFreeAreaWhateverTheToolbar)
{
    // A desktop with a 30-pixel panel at the top.
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 30, 800, 570)};
    });
    IsoKalenteriIkkuna *w = avaa();
    for (const bool tyokalupalkki : {true, false}) {
        SCOPED_TRACE(tyokalupalkki ? "toolbar shown" : "toolbar hidden");
        app.Viikkokalenteri_tyokalupalkkiNakyy = tyokalupalkki;
        w->move(40, 0);
        EXPECT_EQ(w->frameGeometry().top(), 30);
        w->move(40, 60);
        EXPECT_EQ(w->frameGeometry().top(), 60);
        EXPECT_EQ(app.selaintop, w->geometry().top());
        EXPECT_EQ(app.selainleft, w->geometry().left());
    }
    platform::setScreenAreasSource({});
}

TEST_F(IsoKalenteri, AMaximisedWindowEndsOnTheScreen)
{
    IsoKalenteriIkkuna *w = avaa();
    w->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
    const QRect alue = w->screen()->availableGeometry();
    EXPECT_EQ(w->frameGeometry().top(), alue.top());
    EXPECT_LE(w->frameGeometry().bottom(), alue.bottom());
}

TEST_F(IsoKalenteri, AStoredPlaceOffEveryScreenOpensOnTheNearest)
{
    app.versionumeroPreferensseista[0] = 7;
    app.selaimenLeveys = 700;
    app.selaimenKorkeus = 400;
    app.selainleft = 5000;
    app.selaintop = 3000;
    IsoKalenteriIkkuna *w = avaa();
    const QRect alue = w->screen()->availableGeometry();
    EXPECT_TRUE(alue.contains(w->frameGeometry())) << w->frameGeometry().x() << "," << w->frameGeometry().y();
    EXPECT_EQ(w->width(), 700);
    EXPECT_EQ(w->frameGeometry().right(), alue.right());
}

TEST_F(IsoKalenteri, NotesStayInTheWindowThroughShrinkingAndGrowing)
{
    app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
    IsoKalenteriIkkuna *w = avaa();
    const QSize iso(1011, 639);
    const QSize pieni(1011, 380);
    const auto naytetaan = [w] {
        const QRect r = w->ikkunassa(muistiinpanot(w));
        return !muistiinpanot(w)->isHidden() && r.height() > 0 && w->content()->rect().contains(r);
    };
    w->resizeContent(iso);
    ASSERT_TRUE(naytetaan());

    // Made as small as it goes the window keeps a strip of the notes under the bar, and made
    // large again it shows them whole.
    w->resizeContent(pieni);
    EXPECT_TRUE(naytetaan());
    w->resizeContent(iso);
    EXPECT_TRUE(naytetaan());
    EXPECT_EQ(w->ikkunassa(muistiinpanot(w)).bottom(), w->content()->height() - 8);
    EXPECT_EQ(w->ikkunassa(muistiinpanot(w)).top(), w->ikkunassa(w->findChild<SmartSplitter *>(u"SmartSplitter1"_s)).bottom() + 1);

    // Hidden from the menu, the field stays hidden however the window is sized.
    komento(w, u"ShowWeekCalendarTextField"_s);
    ASSERT_TRUE(muistiinpanot(w)->isHidden());
    w->resizeContent(pieni);
    w->resizeContent(iso);
    EXPECT_TRUE(muistiinpanot(w)->isHidden());
    EXPECT_FALSE(app.ViikkokalenterinViikkoTekstiKenttaNakyy);
}

TEST_F(IsoKalenteri, NewWindowAndSwitchToThePlanner)
{
    int paivyri = 0;
    IsoKalenteriIkkuna *w = avaa();
    QObject::connect(w, &IsoKalenteriIkkuna::paivyriPyydetty, w, [&paivyri] {
        ++paivyri;
    });
    komento(w, u"IkkunaVaihdaPivyriViikkokalenteri"_s);
    w->ToolbarAction(u"vaihdapaivyriin"_s);
    EXPECT_EQ(paivyri, 2);
    komento(w, u"ArkistoUusi"_s);
    komento(w, u"ArkistoUusi"_s);
    EXPECT_EQ(platform::Window::openWindowsOf<IsoKalenteriIkkuna>().size(), 3);
}

// Every further week window, as a week-number click of the planner opens, takes the stored place
// and size with no offset: over the one last moved, and after a move where that one went.
TEST_F(IsoKalenteri, AFurtherWindowOpensAtTheStoredPlaceWithNoOffset)
{
    app.versionumeroPreferensseista[0] = 7;
    app.selainleft = 60;
    app.selaintop = 80;
    app.selaimenLeveys = 700;
    app.selaimenKorkeus = 500;
    IsoKalenteriIkkuna *eka = avaa();
    const QRect paikka = eka->geometry();
    ASSERT_EQ(paikka.topLeft(), QPoint(60, 80));
    IsoKalenteriIkkuna *toka = avaa();
    EXPECT_EQ(toka->geometry(), paikka);
    IsoKalenteriIkkuna *kolmas = avaa();
    EXPECT_EQ(kolmas->geometry(), paikka);
    toka->move(QPoint(30, 50));
    QCoreApplication::processEvents();
    const QPoint siirretty = toka->geometry().topLeft();
    ASSERT_NE(siirretty, paikka.topLeft());
    IsoKalenteriIkkuna *neljas = avaa();
    EXPECT_EQ(neljas->geometry(), QRect(siirretty, paikka.size()));
}

// At 1366 × 768 every week window opens with its whole frame on the screen's free area, and with
// it the last hour row and the hour scroll bar's lower arrow: the first of a first run, one at a
// stored place too low for its stored height, one with a stored left edge of 0 (centred), and a
// further window opened over it.
TEST_F(IsoKalenteri, EveryWindowOpensWithItsFrameOnALowScreen)
{
    const QRect alue(0, 0, 1366, 768);
    platform::setScreenAreasSource([alue] {
        return QList<QRect> {alue};
    });
    const auto palauta = qScopeGuard([] {
        platform::setScreenAreasSource({});
    });
    struct Case {
        const char *name;
        qint64 versio;
        qint64 left;
        qint64 top;
        qint64 korkeus;
        bool toinen;
        int vasen; // the left edge expected, or -1 for any
    };
    const Case cases[] = {
        {"first run", 0, 0, 0, 0, false, -1},
        {"stored too low for its height", 7, 177, 125, 658, false, 177},
        {"stored too low, a further window", 7, 177, 125, 658, true, 177},
        {"stored left 0, centred", 7, 0, 300, 658, false, (1366 - 1011) / 2},
        {"stored left 0, a further window", 7, 0, 300, 658, true, (1366 - 1011) / 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.selaimenPaikkaTallessa = false;
        app.versionumeroPreferensseista[0] = c.versio;
        app.selainleft = c.left;
        app.selaintop = c.top;
        app.selaimenLeveys = 1011;
        app.selaimenKorkeus = c.korkeus;
        IsoKalenteriIkkuna *eka = avaa();
        IsoKalenteriIkkuna *w = c.toinen ? avaa() : eka;
        if (c.toinen) {
            EXPECT_EQ(w->geometry(), eka->geometry());
        }
        const QRect kehys = w->frameGeometry();
        EXPECT_TRUE(alue.contains(kehys)) << kehys.top() << " " << kehys.bottom();
        if (c.vasen >= 0) {
            EXPECT_EQ(w->geometry().left(), c.vasen);
        }
        const PaivaTapahtumaCanvas *ruudukko = tuntiruudukot(w)[7];
        const QRect ruudukolla(ruudukko->mapToGlobal(QPoint(0, 0)), ruudukko->size());
        EXPECT_LE(ruudukolla.bottom(), alue.bottom());
        const double viimeinenRivi = ruudukko->rivinYla(ruudukko->loppuaika - ruudukko->alkuaika + 1);
        EXPECT_LE(ruudukolla.top() + viimeinenRivi, alue.bottom() + 1);
        const QScrollBar *palkki = vierityspalkki(w);
        EXPECT_LE(palkki->mapToGlobal(QPoint(0, palkki->height())).y(), alue.bottom() + 1);
        const auto ikkunat = platform::Window::openWindowsOf<IsoKalenteriIkkuna>();
        for (IsoKalenteriIkkuna *i : ikkunat) {
            i->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A new week window opens where one was last moved to: a click into another week window stores
// no place of its own, so the next one opens over the moved window, not over the clicked one.
TEST_F(IsoKalenteri, ActivationStoresNoPlaceForTheNextWindow)
{
    app.versionumeroPreferensseista[0] = 7;
    app.selainleft = 60;
    app.selaintop = 80;
    app.selaimenLeveys = 400;
    app.selaimenKorkeus = 300;
    IsoKalenteriIkkuna *a = avaa();
    IsoKalenteriIkkuna *b = avaa();
    b->move(QPoint(200, 150));
    QCoreApplication::processEvents();
    const QPoint siirretty = b->geometry().topLeft();
    ASSERT_NE(siirretty, a->geometry().topLeft());
    ASSERT_TRUE(testing_support::activateAgain(a));
    EXPECT_EQ(QPoint(int(app.selainleft), int(app.selaintop)), siirretty);
    ASSERT_TRUE(komento(a, u"ArkistoUusi"_s));
    const auto ikkunat = platform::Window::openWindowsOf<IsoKalenteriIkkuna>();
    ASSERT_EQ(ikkunat.size(), 3);
    IsoKalenteriIkkuna *uusi = nullptr;
    for (IsoKalenteriIkkuna *w : ikkunat) {
        if (w != a && w != b) {
            uusi = w;
        }
    }
    ASSERT_NE(uusi, nullptr);
    EXPECT_EQ(uusi->geometry().topLeft(), siirretty);
}

// With settings of no version or an old one, the first window of the run opens centred; one
// closed and opened again in the same run comes back where it was left, moved or not, as it
// does after a restart.
TEST_F(IsoKalenteri, AWindowOpenedAgainInTheRunComesBackWhereItWasLeft)
{
    struct Case {
        const char *name;
        qint64 versio;
        bool siirretty;
    };
    const Case cases[] = {
        {"no settings, moved", 0, true},
        {"no settings, left where it opened", 0, false},
        {"settings of an old version, moved", 4, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.selaimenPaikkaTallessa = false;
        app.versionumeroPreferensseista[0] = c.versio;
        app.selainleft = 300;
        app.selaintop = 200;
        IsoKalenteriIkkuna *w = avaa();
        if (c.siirretty) {
            w->move(w->pos() + QPoint(0, 15));
            QCoreApplication::processEvents();
        }
        const QRect jatetty = w->geometry();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        IsoKalenteriIkkuna *uusi = avaa();
        EXPECT_EQ(uusi->geometry(), jatetty);
        uusi->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(IsoKalenteri, ChangedSettingsColourTheOpenWindow)
{
    IsoKalenteriIkkuna *w = avaa();
    const QColor tausta(0x12, 0x34, 0x56);
    const QColor kuukausi(0x65, 0x43, 0x21);
    app.viikkokalenteri.gvari_selain_pohja = tausta;
    app.viikkokalenteri.gvari_lista_pohjaV = kuukausi;
    Q_EMIT app.settingsChanged();
    ASSERT_NE(w->findChild<TaustaVariCanvas *>(), nullptr);
    EXPECT_EQ(w->findChild<TaustaVariCanvas *>()->backgroundvari, tausta);
    auto *pieni = w->findChild<SkaalautuvaKalenteriCanvas *>(u"pieniKuukausiKalenteri0"_s);
    ASSERT_NE(pieni, nullptr);
    EXPECT_EQ(pieni->taulukonPohjaVari, kuukausi);
}

namespace
{

// What the seven columns show: each grid's event lines and each header's text.
QStringList nakyvat(IsoKalenteriIkkuna *w)
{
    QStringList tulos;
    for (std::size_t i = 1; i <= 7; ++i) {
        tulos << tuntiruudukot(w)[i]->paivittaistapahtumat().join(u'|') << otsakkeet(w)[i]->kokoaTeksti();
    }
    return tulos;
}

} // namespace

// A store change reads again only the shown days it names, and every column then shows what a
// newly opened window shows: a changed day of the week, a day outside it, the whole store
// replaced, and a change after the day has turned.
TEST_F(IsoKalenteri, AStoreChangeReachesTheColumnsOfItsDays)
{
    varasto({u"20240603¶¶09:00†Viikkopalaveri†0†0†0†PT1H†w1†"_s, u"20240605¶Raportti¶10:00†Hammaslääkäri†1†0†30†PT1H†w3†"_s});
    IsoKalenteriIkkuna *w = avaa();
    struct Muutos {
        const char *nimi;
        std::function<void(App &)> tee;
    };
    const Muutos muutokset[] = {
        {"viikon päivä", [](App &a) { a.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240606¶¶12:00†Lounas†0†0†0†PT1H†l1†"_s); }},
        {"päivän poisto", [](App &a) { a.tapahtumavarasto.poistaTapahtumamerkinta(u"20240603"); }},
        {"muu viikko", [](App &a) { a.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240620¶¶08:00†Juna†0†0†0†PT1H†j1†"_s); }},
        {"koko varasto", [](App &a) { a.tapahtumavarasto.korvaaKaikki(u"20240604¶¶14:00†Sali†0†0†0†PT1H†s1†"_s); }},
        {"päivä vaihtui", [this](App &a) {
             nyt = nyt.addDays(1);
             a.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240607¶¶15:00†Sauna†0†0†0†PT2H†w4†"_s);
         }},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        m.tee(app);
        QCoreApplication::processEvents();
        IsoKalenteriIkkuna *uusi = avaa();
        EXPECT_EQ(nakyvat(w), nakyvat(uusi));
        uusi->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(tuntiruudukot(w)[5]->paivittaistapahtumat().join(u'|').contains(u"Sauna"_s));
    EXPECT_TRUE(tuntiruudukot(w)[2]->paivittaistapahtumat().join(u'|').contains(u"Sali"_s));
}

namespace
{

// A week of every kind of thing the columns draw: boxes side by side and inside each other, a
// coloured one, a long text, a short event, one past midnight, a crowded hour, the day's message
// and a day picture; the week after it holds Midsummer.
void nayteviikko(App &app)
{
    QStringList tungos;
    for (int i = 0; i < 6; ++i) {
        tungos << u"10:%1†Tungos %2†0†0†0†PT0H30†t%2†"_s.arg(i * 8, 2, 10, QChar(u'0')).arg(i);
    }
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(
        QStringList {u"20240603¶Viikon aloitus¶09:00†Viikkopalaveri†0†0†0†PT1H†w1†‡09:30†Sisäkkäinen†0†0†0†PT0H45†w2|&hFFCC66†"
                     u"‡13:00†Asiakas - tapaaminen http://example.com/a/b/c†1†0†15†PT1H30†w3|&h99CCFF†Neuvotteluhuone"_s,
            u"20240605¶Muista lähettää raportti¶10:00†Hammaslääkäri†1†0†30†PT1H†w4†‡10:05†Lyhyt†0†0†0†PT0H05†w5†"_s,
            u"20240606¶¶"_s + tungos.join(u'‡'),
            u"20240607¶¶15:00†Sauna†0†0†0†PT2H†w6†‡23:00†Yöjuna†0†0†0†PT3H†w7|&h000080†"_s,
            u"20240621¶Juhannusaatto¶18:00†Kokko†0†0†0†PT2H†w8†"_s}
            .join(u'\n')));
    QImage kuva(40, 30, QImage::Format_ARGB32);
    kuva.fill(QColor(200, 40, 40));
    qint64 id = 0;
    ASSERT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app,
        u"INSERT INTO kuvat (kuva, paiva, kellonaika, maski) VALUES (?, ?, ?, ?)"_s,
        {tarvolaKyselyt::kuvaTallennettavaksi(kuva), u"2024-06-04"_s, 11, QString()},
        &id));
}

} // namespace

// The window at fixed data and date, in the light and the dark appearance, in the states a user
// puts it in, saved for comparing one build's pictures with another's byte for byte.
TEST_F(IsoKalenteri, RendersFixedWeeksInBothAppearances)
{
    nayteviikko(app);
    const qint64 perusKoko = app.ViikkokalenterinPeruskirjasimenKoko;
    using testing_support::Appearance;
    for (const Appearance::Kind laji : {Appearance::Light, Appearance::Dark}) {
        Appearance ulkoasu(laji);
        const QString nimi = laji == Appearance::Light ? u"vaalea"_s : u"tumma"_s;
        IsoKalenteriIkkuna *w = avaa();
        testing_support::spin(100);
        const auto tallenna = [&](const char *tila) {
            // The flags wave by a timer: each picture shows the first frame.
            w->mikalippu = 0;
            const QImage kuva = w->grab().toImage();
            EXPECT_TRUE(kuva.save(testing_support::outputDir() + u"/viikkoikkuna-%1-%2.png"_s.arg(nimi, QLatin1StringView(tila))));
        };
        tallenna("avattu");
        vierityspalkki(w)->setValue(6);
        tallenna("tunnit");
        vierityspalkki(w)->setValue(8);
        w->SiirrySeuraavaanViikkoon();
        w->SiirrySeuraavaanViikkoon();
        tallenna("juhannus");
        w->SiirryEdelliseenViikkoon();
        w->SiirryEdelliseenViikkoon();
        tallenna("takaisin");
        ASSERT_TRUE(komento(w, u"FontSize"_s, 9)); // "14"
        testing_support::spin(50);
        tallenna("fontti");
        w->resize(1100, 760);
        testing_support::spin(50);
        tallenna("koko");
        app.paivittaisetViikkoKaleen = false;
        Q_EMIT app.settingsChanged();
        testing_support::spin(50);
        tallenna("ilman");
        app.paivittaisetViikkoKaleen = true;
        Q_EMIT app.settingsChanged();
        app.ViikkokalenterinPeruskirjasimenKoko = perusKoko;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace
{

// What a week window shows, the flags at their first frame.
QImage nakyma(IsoKalenteriIkkuna *w)
{
    w->mikalippu = 0;
    return w->grab().toImage();
}

} // namespace

// What the columns and calendars keep from one paint to the next never shows stale: after each
// change the open window looks as a window opened in that state does.
TEST_F(IsoKalenteri, AfterEveryChangeTheWindowLooksAsANewlyOpenedOne)
{
    nayteviikko(app);
    const QString kuvatiedosto = QDir(testing_support::home()).filePath(u"paivan-kuva.png"_s);
    {
        QImage kuva(60, 20, QImage::Format_ARGB32);
        kuva.fill(QColor(40, 160, 60));
        ASSERT_TRUE(kuva.save(kuvatiedosto));
    }
    testing_support::Appearance ulkoasu(testing_support::Appearance::Light);
    IsoKalenteriIkkuna *w = avaa();
    const auto rivilla = [w](PaivaTapahtumaCanvas *k, qint64 tunti) {
        return int(k->rivinYla(tunti - k->alkuaika + 1)) + 3;
    };
    const auto valitse = [&](std::size_t sarake, qint64 tunti, const QString &kohta) {
        PaivaTapahtumaCanvas *k = tuntiruudukot(w)[sarake];
        k->valitseKuvatiedosto = [&kuvatiedosto](QWidget *) {
            return kuvatiedosto;
        };
        QMenu m;
        ASSERT_TRUE(k->Event_ConstructContextualMenu(m, 20, rivilla(k, tunti)));
        EXPECT_TRUE(k->Event_ContextualMenuAction(kohta, false));
    };
    struct Muutos {
        const char *nimi;
        std::function<void()> tee;
        bool nakyy; // the change shows in the window
    };
    const Muutos muutokset[] = {
        {"tapahtuman muokkaus",
            [&] {
                ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240605¶Muista lähettää raportti¶11:00†Hammaslääkäri†1†0†30†PT2H†w4†"_s));
            },
            true},
        // The headers draw with the planner's text colours; the week calendar's own are drawn by
        // no view.
        {"pyhäpäivien väri",
            [&] {
                app.viikkokalenteri.gvari_teksti_pyhaP = QColor(0x20, 0x80, 0x20);
                Q_EMIT app.settingsChanged();
            },
            true},
        {"viikkokalenterin pyhäpäivien väri",
            [&] {
                app.viikkokalenteri.gvari_teksti_pyha = QColor(0x80, 0x20, 0x80);
                Q_EMIT app.settingsChanged();
            },
            false},
        {"nimipäivät",
            [&] {
                app.naytaNimiPaivatViikkoKalessa = {true, false, false};
                Q_EMIT app.settingsChanged();
            },
            true},
        {"päivittäiset pois",
            [&] {
                app.paivittaisetViikkoKaleen = false;
                Q_EMIT app.settingsChanged();
            },
            true},
        {"päivittäiset takaisin",
            [&] {
                app.paivittaisetViikkoKaleen = true;
                Q_EMIT app.settingsChanged();
            },
            true},
        {"kirjasin", [&] { ASSERT_TRUE(komento(w, u"FontFontName"_s, 0)); }, true},
        {"kirjasinkoko", [&] { ASSERT_TRUE(komento(w, u"FontSize"_s, 9)); }, true},
        // The application tells the windows of a turn of the desktop's appearance.
        {"tumma",
            [&] {
                ulkoasu.set(testing_support::Appearance::Dark);
                Q_EMIT app.ulkoasuMuuttui();
            },
            true},
        {"vaalea",
            [&] {
                ulkoasu.set(testing_support::Appearance::Light);
                Q_EMIT app.ulkoasuMuuttui();
            },
            true},
        {"kuva sijoitettu", [&] { valitse(3, 13, u"Tuo kuva"_s); }, true},
        {"kuva poistettu", [&] { valitse(2, 11, u"Poista kuva"_s); }, true},
        {"viikko eteen ja taakse",
            [&] {
                w->SiirrySeuraavaanViikkoon();
                w->SiirryEdelliseenViikkoon();
            },
            false},
        {"koko", [&] { w->resize(1100, 760); }, true},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        testing_support::spin(20);
        const QImage ennen = nakyma(w);
        m.tee();
        // The headers fit their text a moment later.
        testing_support::spin(250);
        const QImage jalkeen = nakyma(w);
        IsoKalenteriIkkuna *uusi = avaa();
        uusi->resize(w->size());
        testing_support::spin(250);
        EXPECT_TRUE(jalkeen == nakyma(uusi));
        EXPECT_EQ(jalkeen != ennen, m.nakyy);
        uusi->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
