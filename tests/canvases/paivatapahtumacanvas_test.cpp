#include "canvases/paivatapahtumacanvas.h"

#include "canvases/nuoliikkunaluokka.h"
#include "canvases/paivatapahtumaisanta.h"
#include "canvases/siirratapahtumaikkuna.h"
#include "common/menusinsight.h"
#include "common/otherprogram.h"
#include "common/printers.h"
#include "common/sqlitefaults.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "state/app.h"
#include "state/filetypes.h"
#include "state/tarvolakyselyt.h"
#include "store/tapahtumavarasto.h"
#include "tallentavaalusta.h"
#include "windows/paivatapahtumaikkuna.h"
#include "windows/tapahtumalisays.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cmath>

using platform::Date;
using namespace Qt::StringLiterals;

namespace
{

// The grid's requests to open the day-entry window answered as the program answers them.
void avaajat(App &app, PaivaTapahtumaCanvas &k)
{
    QObject::connect(&k, &PaivaTapahtumaCanvas::paivaTapahtumanLisaysPyydetty, &app, [&app](const QString &paiva, int sivu) {
        tapahtumalisays::lisaaPaivaTapahtuma(app, paiva, sivu);
    });
}

// A host that only keeps the flag; closing goes through the shared rule.
class Isanta : public PaivaTapahtumaIsanta
{
};

// The store of the examples: Friday 5 January 2024 with a message and three events (Palaveri
// with a description, a marking colour and its reminder on), a Saturday with one event and no
// message, a Sunday with only a message, and the Monday after with a message and one event.
const QString tietue5 = u"20240105¶Viesti¶09:00†Aamu†0†0†0†PT1H†a1†‡10:00†Palaveri†1†0†15†PT1H30†a2|&hFFFF00†Huone 3‡14:00†Pala†0†0†0†PT1H†a3†"_s;
const QString tietue6 = u"20240106¶¶11:00†Yksin†0†0†0†PT1H†b1†"_s;
const QString tietue7 = u"20240107¶Vain viesti¶"_s;
const QString tietue8 = u"20240108¶Maanantai¶12:00†Lounas†0†0†0†PT1H†d1†"_s;

QStringList tekstit(const QMenu &valikko)
{
    QStringList tulos;
    for (const QAction *kohta : valikko.actions()) {
        tulos.append(kohta->isSeparator() ? u"-"_s : kohta->data().toString());
    }
    return tulos;
}

QImage kuvaKoko(int leveys, int korkeus, const QColor &vari = QColor(40, 120, 200))
{
    QImage kuva(leveys, korkeus, QImage::Format_ARGB32);
    kuva.fill(vari);
    return kuva;
}

class PaivaTapahtumaCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([] {
            return QDateTime(QDate(2024, 1, 5), QTime(8, 0));
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit.append(m.text);
            return platform::dialogs::Button::Action;
        });
        app.paivittaisetViikkoKaleen = true;
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        if (tapahtumalisays *w = tapahtumalisays::avoin()) {
            w->kenttiaMuutettuMuttaEiSiirretty = false;
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::dialogs::setHandler({});
        platform::clock::setNow({});
    }

    void varasto(const QStringList &tietueet)
    {
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietueet.join(u'\n')));
    }

    // A day column 150 × 301 pixels showing the hours 8 to 15, loaded.
    std::unique_ptr<PaivaTapahtumaCanvas> sarake(const Date &paiva, qint64 numero = 1)
    {
        auto k = std::make_unique<PaivaTapahtumaCanvas>(app);
        k->resize(150, 301);
        k->Kangasnumero = numero;
        k->kalenterinPaivays = paiva;
        k->isantaIkkuna = &isanta;
        k->MerkitseKaikki();
        return k;
    }

    // Friday's column with its events, a picture at 10 o'clock and another picture on the
    // clipboard: what the menu offers at its fullest.
    std::unique_ptr<PaivaTapahtumaCanvas> sarakeKaikkineen()
    {
        varasto({tietue5});
        auto k = sarake(perjantai);
        PaivaTapahtumaKuva kuva;
        kuva.Kuva = kuvaKoko(150, 40);
        kuva.AloitusTunti = 10;
        k->KuvaTieto.append(kuva);
        QGuiApplication::clipboard()->setImage(kuvaKoko(10, 10));
        return k;
    }

    // The middle of an hour's row (−1 the all-day row).
    static int y(const PaivaTapahtumaCanvas &k, qint64 tunti)
    {
        return int(k.rivinYla(tunti == -1 ? 0 : tunti - k.alkuaika + 1) + k.rivinKorkeus() / 2);
    }

    QStringList valikko(PaivaTapahtumaCanvas &k, qint64 tunti)
    {
        QMenu m;
        EXPECT_TRUE(k.Event_ConstructContextualMenu(m, 70, y(k, tunti)));
        return tekstit(m);
    }

    // Builds the menu at the hour's row and chooses the item.
    void valitse(PaivaTapahtumaCanvas &k, qint64 tunti, const QString &kohta, bool vaihto = false)
    {
        QMenu m;
        ASSERT_TRUE(k.Event_ConstructContextualMenu(m, 70, y(k, tunti)));
        EXPECT_TRUE(k.Event_ContextualMenuAction(kohta, vaihto));
    }

    [[nodiscard]] QString rivi(const QString &avain) const
    {
        const auto n = avain.toUInt();
        return app.tapahtumavarasto.tietue(n).toString();
    }

    // The rows of table kuvat, read back through SQLite: ID, paiva, kellonaika, kuva, maski.
    QList<QVariantList> kuvarivit()
    {
        const auto joukko
            = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT ID, paiva, kellonaika, kuva, maski FROM kuvat ORDER BY ID"_s, {});
        EXPECT_TRUE(joukko.has_value());
        return joukko ? joukko->rivit : QList<QVariantList>();
    }

    qint64 lisaaKuvarivi(const QString &paiva, qint64 tunti, const QString &kuva, const QString &maski = {})
    {
        qint64 id = 0;
        AvaaPaivaTapahtumaKuvaTietokanta(app);
        EXPECT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(
            app, u"INSERT INTO kuvat (kuva, paiva, kellonaika, maski) VALUES (?, ?, ?, ?)"_s, {kuva, paiva, tunti, maski}, &id));
        return id;
    }

    App app;
    Isanta isanta;
    QStringList viestit;
    const Date perjantai {2024, 1, 5};
};

} // namespace

// Menu ---------------------------------------------------------------------------------------

TEST_F(PaivaTapahtumaCanvasTest, MenuOnAnEmptyHourRow)
{
    varasto({tietue5});
    auto k = sarake(perjantai);
    EXPECT_EQ(valikko(*k, 12),
        (QStringList {u"Avaa päivittäisviestit"_s,
            u"Avaa päivittäisaikataulu"_s,
            u"Käsittele toistuvia merkkipäiviä"_s,
            u"Aika päivien välillä"_s,
            u"Avaa Tehtävälista"_s,
            u"Tulosta A5-kalenterin päiväsivuja"_s,
            u"-"_s,
            u"Kopioi ”5.1.2024”"_s,
            u"Kopioi ”2024-01-05”"_s,
            u"Kopioi ”perjantaina, tammikuun 5. päivänä 2024”"_s,
            u"Kopioi ”perjantaina, 5. tammikuuta 2024”"_s,
            u"-"_s,
            u"Tuo kuva"_s}));
    EXPECT_EQ(k->KlikattuTunti, 12);
    EXPECT_EQ(k->hakupaiva, std::optional<Date>(perjantai));
}

TEST_F(PaivaTapahtumaCanvasTest, MenuOnAnEventAndOnTheAllDayRow)
{
    varasto({tietue5});
    auto k = sarake(perjantai);
    const QStringList tapahtuma = valikko(*k, 10).mid(5, 6);
    EXPECT_EQ(tapahtuma, (QStringList {u"-"_s, u"Siirrä tapahtuma"_s, u"Kopioi tapahtuma"_s, u"Monista tapahtuma"_s, u"-"_s, u"Poista tapahtuma"_s}));
    const QStringList kokoPaiva = valikko(*k, -1).mid(5, 4);
    EXPECT_EQ(kokoPaiva, (QStringList {u"-"_s, u"Kopoi tapahtuman teksti"_s, u"-"_s, u"Poista tapahtuma"_s}));
    EXPECT_EQ(k->KlikattuTunti, -1);
}

TEST_F(PaivaTapahtumaCanvasTest, MenuWithEverything)
{
    auto k = sarakeKaikkineen();
    const QStringList kohdat = valikko(*k, 10);
    EXPECT_EQ(kohdat.size(), 23);
    EXPECT_FALSE(kohdat.contains(u"Kopoi tapahtuman teksti"_s));
    EXPECT_EQ(kohdat.mid(18), (QStringList {u"Tuo kuva"_s, u"Poista kuva"_s, u"-"_s, u"Kopioi kuva"_s, u"Sijoita kuva"_s}));
}

// The menu at its fullest, an event at the hour, a picture under the pointer and one on the
// clipboard, shows each item with a letter of its own, each command the letter it has in every
// menu; on the all-day row the text copy stands in for the move, copy and duplicate.
TEST_F(PaivaTapahtumaCanvasTest, EveryItemOfTheMenuAtItsFullestHasALetterOfItsOwn)
{
    auto k = sarakeKaikkineen();
    const QStringList alku = {u"Avaa päivittäisvi&estit"_s,
        u"Avaa päivittäisaikatau&lu"_s,
        u"Käsittele t&oistuvia merkkipäiviä"_s,
        u"A&ika päivien välillä"_s,
        u"Avaa Te&htävälista"_s};
    const QStringList paiva = {u"Tulosta A&5-kalenterin päiväsivuja"_s,
        u"&Kopioi ”5.1.2024”"_s,
        u"Ko&pioi ”2024-01-05”"_s,
        u"Kopioi ”perjantaina, tammikuun 5. p&äivänä 2024”"_s,
        u"Kopioi ”perja&ntaina, 5. tammikuuta 2024”"_s,
        u"&Tuo kuva"_s};
    struct Case {
        const char *name;
        qint64 tunti;
        QStringList tapahtuma;
        QStringList kuva;
    };
    const Case cases[] = {
        {"an event's hour with a picture",
            10,
            {u"Sii&rrä tapahtuma"_s, u"Kopioi t&apahtuma"_s, u"&Monista tapahtuma"_s, u"Poista tapaht&uma"_s},
            {u"Poi&sta kuva"_s, u"Kopioi ku&va"_s, u"Si&joita kuva"_s}},
        {"the all-day row", -1, {u"Kopoi t&apahtuman teksti"_s, u"Poista tapaht&uma"_s}, {u"Si&joita kuva"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ShownItem> kohdat = contextMenuAt(k.get(), QPoint(70, y(*k, c.tunti)));
        QStringList naytetyt;
        for (const ShownItem &kohta : kohdat) {
            naytetyt << kohta.text;
        }
        EXPECT_EQ(naytetyt, alku + c.tapahtuma + paiva + c.kuva);
        EXPECT_EQ(letterFaults(kohdat), QStringList());
    }
}

TEST_F(PaivaTapahtumaCanvasTest, MenuOnTheHourLabelColumn)
{
    auto k = sarake(perjantai, 0);
    k->onKellonAikaLista = true;
    QMenu m;
    EXPECT_FALSE(k->Event_ConstructContextualMenu(m, 20, 100));
    EXPECT_TRUE(m.actions().isEmpty());
    EXPECT_EQ(k->klikattuY, 100);
    EXPECT_EQ(k->KlikattuTunti, 10);
    EXPECT_EQ(k->hakupaiva, std::nullopt);
}

TEST_F(PaivaTapahtumaCanvasTest, DateCopies)
{
    auto k = sarake(Date(2026, 12, 16));
    const QStringList kohdat = valikko(*k, 9);
    EXPECT_EQ(kohdat.mid(7, 4),
        (QStringList {u"Kopioi ”16.12.2026”"_s,
            u"Kopioi ”2026-12-16”"_s,
            u"Kopioi ”keskiviikkona, joulukuun 16. päivänä 2026”"_s,
            u"Kopioi ”keskiviikkona, 16. joulukuuta 2026”"_s}));
    struct Case {
        QString kohta;
        bool vaihto;
        QString leike;
    };
    const Case cases[] = {
        {kohdat.at(7), false, u"16.12.2026"_s},
        {kohdat.at(7), true, u"16.12.2026"_s},
        {kohdat.at(8), true, u"2026-12-16"_s},
        {kohdat.at(9), false, u"keskiviikkona, joulukuun 16. päivänä 2026"_s},
        {kohdat.at(9), true, u"Keskiviikkona, joulukuun 16. päivänä 2026"_s},
        {kohdat.at(10), false, u"keskiviikkona, 16. joulukuuta 2026"_s},
        {kohdat.at(10), true, u"Keskiviikkona, 16. joulukuuta 2026"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.leike.toStdString());
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(k->Event_ContextualMenuAction(c.kohta, c.vaihto));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.leike);
    }
}

TEST_F(PaivaTapahtumaCanvasTest, AllDayTextCopy)
{
    varasto({u"20240105¶Eka rivi\\n Toka rivi¶09:00†Aamu†0†0†0†PT1H†a1†"_s});
    auto k = sarake(perjantai);
    QGuiApplication::clipboard()->setText(u"ennallaan"_s);
    valitse(*k, 9, u"Kopoi tapahtuman teksti"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"ennallaan"_s); // only from the all-day row
    valitse(*k, -1, u"Kopoi tapahtuman teksti"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Eka rivi\nToka rivi"_s);

    auto tyhja = sarake(Date(2024, 1, 9));
    QGuiApplication::clipboard()->setText(u"ennallaan"_s);
    valitse(*tyhja, -1, u"Kopoi tapahtuman teksti"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"ennallaan"_s);
}

TEST_F(PaivaTapahtumaCanvasTest, UnknownItemIsHandledAndChangesNothing)
{
    varasto({tietue5});
    auto k = sarake(perjantai);
    const QString ennen = app.tapahtumavarasto.teksti();
    QSignalSpy paivitys(&*k, &PaivaTapahtumaCanvas::kalenteritPaivitettava);
    QMenu m;
    k->Event_ConstructContextualMenu(m, 70, y(*k, 10));
    EXPECT_TRUE(k->Event_ContextualMenuAction(u"Ei tällaista"_s, false));
    EXPECT_EQ(app.tapahtumavarasto.teksti(), ennen);
    EXPECT_EQ(paivitys.count(), 0);
}

// Window commands -----------------------------------------------------------------------------

TEST_F(PaivaTapahtumaCanvasTest, WindowCommandsAskForTheirWindowsWithTheDay)
{
    auto k = sarake(perjantai);
    QSignalSpy lisays(&*k, &PaivaTapahtumaCanvas::paivaTapahtumanLisaysPyydetty);
    QSignalSpy merkkipaivat(k.get(), &PaivaTapahtumaCanvas::merkkipaivatPyydetty);
    QSignalSpy laskuri(k.get(), &PaivaTapahtumaCanvas::paivastaPaivaanPyydetty);
    QSignalSpy tehtavat(k.get(), &PaivaTapahtumaCanvas::tehtavaListaPyydetty);
    QSignalSpy tulostus(k.get(), &PaivaTapahtumaCanvas::kalenterisivujenTulostusPyydetty);
    valitse(*k, 9, u"Avaa päivittäisviestit"_s);
    valitse(*k, 9, u"Käsittele toistuvia merkkipäiviä"_s);
    valitse(*k, 9, u"Aika päivien välillä"_s);
    valitse(*k, 9, u"Aika päivien välillä"_s);
    valitse(*k, 9, u"Avaa Tehtävälista"_s);
    valitse(*k, 9, u"Tulosta A5-kalenterin päiväsivuja"_s);
    ASSERT_EQ(lisays.count(), 1);
    EXPECT_EQ(lisays.at(0), (QVariantList {u"5.1.2024"_s, 0}));
    ASSERT_EQ(merkkipaivat.count(), 1);
    EXPECT_EQ(merkkipaivat.at(0).at(0).toString(), u"5.1.2024"_s);
    EXPECT_EQ(laskuri.count(), 2);
    EXPECT_EQ(tehtavat.count(), 1);
    ASSERT_EQ(tulostus.count(), 1);
    EXPECT_EQ(tulostus.at(0).at(0).toString(), u"5.1.2024"_s);
}

TEST_F(PaivaTapahtumaCanvasTest, ScheduleSelectsTheEventOrWritesTheHour)
{
    varasto({tietue5});
    auto k = sarake(perjantai);
    avaajat(app, *k);

    valitse(*k, 10, u"Avaa päivittäisaikataulu"_s);
    tapahtumalisays *w = tapahtumalisays::avoin();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PagePanel1->currentIndex(), 1);
    ASSERT_NE(w->LBtapahtumat->currentItem(), nullptr);
    EXPECT_EQ(w->LBtapahtumat->currentItem()->text(1), u"Palaveri"_s);
    EXPECT_EQ(w->klotunnitkentta[0]->text(), u"10"_s); // the selected row's own hour

    // An hour where no event starts: nothing selected, the hour for a new event.
    w->LBtapahtumat->setCurrentItem(nullptr);
    w->LBtapahtumat->clearSelection();
    valitse(*k, 13, u"Avaa päivittäisaikataulu"_s);
    EXPECT_EQ(w->klotunnitkentta[0]->text(), u"13"_s);
}

// Deleting events ------------------------------------------------------------------------------

TEST_F(PaivaTapahtumaCanvasTest, DeleteCommands)
{
    struct Case {
        const char *name;
        Date paiva;
        qint64 tunti;
        QString avain;
        QString jalkeen; // the day's record afterwards; empty when it has left the store
    };
    const Case cases[] = {
        {"the clicked one of several events", perjantai, 10, u"20240105"_s, u"20240105¶Viesti¶09:00†Aamu†0†0†0†PT1H†a1†‡14:00†Pala†0†0†0†PT1H†a3†"_s},
        {"the only event of a day without message", Date(2024, 1, 6), 11, u"20240106"_s, QString()},
        {"the only event of a day with a message", Date(2024, 1, 8), 12, u"20240108"_s, u"20240108¶Maanantai¶"_s},
        {"the all-day row empties the message",
            perjantai,
            -1,
            u"20240105"_s,
            u"20240105¶¶09:00†Aamu†0†0†0†PT1H†a1†‡10:00†Palaveri†1†0†15†PT1H30†a2|&hFFFF00†Huone 3‡14:00†Pala†0†0†0†PT1H†a3†"_s},
        {"a message alone leaves with it", Date(2024, 1, 7), -1, u"20240107"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.tapahtumavarasto.poistaTapahtumamerkinta(u"20240105");
        app.tapahtumavarasto.poistaTapahtumamerkinta(u"20240106");
        app.tapahtumavarasto.poistaTapahtumamerkinta(u"20240107");
        app.tapahtumavarasto.poistaTapahtumamerkinta(u"20240108");
        varasto({tietue5, tietue6, tietue7, tietue8});
        auto k = sarake(c.paiva);
        QSignalSpy paivitys(&*k, &PaivaTapahtumaCanvas::kalenteritPaivitettava);
        valitse(*k, c.tunti, u"Poista tapahtuma"_s);
        EXPECT_EQ(rivi(c.avain), c.jalkeen);
        EXPECT_EQ(paivitys.count(), 1);
        // The other days are as they were.
        if (c.avain != u"20240106"_s) {
            EXPECT_EQ(rivi(u"20240106"_s), tietue6);
        }
    }
}

TEST_F(PaivaTapahtumaCanvasTest, DeleteTakesThePointedEventNotOneWhoseTextItContains)
{
    // "A" (before ten, shown in another row) comes first in the record and its text stands
    // inside "Bravo A", the event the user pointed at.
    varasto({u"20240105¶¶09:00†A†0†0†0†PT30M†x1†‡10:00†Bravo A†0†0†0†PT1H†x2†"_s});
    auto k = sarake(perjantai);
    ASSERT_EQ(k->PalautaTapahtumaKysytyltaHetkelta(10), u"10:00–11:00 • Bravo A"_s);
    valitse(*k, 10, u"Poista tapahtuma"_s);
    EXPECT_EQ(rivi(u"20240105"_s), u"20240105¶¶09:00†A†0†0†0†PT30M†x1†"_s);
}

TEST_F(PaivaTapahtumaCanvasTest, SeveralEventsAtTheClickedTimeOpenTheDayEntryWindow)
{
    const QString tietue = u"20240105¶¶10:00†A†0†0†0†PT1H†x1†‡10:30†B†0†0†0†PT1H†x2†‡13:00†C†0†0†0†PT1H†x3†"_s;
    varasto({tietue});
    auto k = sarake(perjantai);
    QSignalSpy lisays(&*k, &PaivaTapahtumaCanvas::paivaTapahtumanLisaysPyydetty);
    QSignalSpy monistus(k.get(), &PaivaTapahtumaCanvas::monistusPyydetty);
    bool kysytty = false;
    k->kysySiirto = [&kysytty](QWidget *, const QStringList &, bool) {
        kysytty = true;
        return std::optional<Date>(Date(2024, 1, 9, 10, 0));
    };
    for (const QString &kohta : {u"Poista tapahtuma"_s, u"Siirrä tapahtuma"_s, u"Monista tapahtuma"_s}) {
        SCOPED_TRACE(kohta.toStdString());
        lisays.clear();
        valitse(*k, 10, kohta);
        ASSERT_EQ(lisays.count(), 1);
        EXPECT_EQ(lisays.at(0), (QVariantList {u"5.1.2024"_s, 1}));
        EXPECT_EQ(rivi(u"20240105"_s), tietue);
    }
    EXPECT_FALSE(kysytty);
    EXPECT_EQ(monistus.count(), 0);
}

TEST_F(PaivaTapahtumaCanvasTest, TheOnlyEntryGoesEvenWhenTheRowShowsMoreLines)
{
    // The message line with a bullet reads as a timed line covering hour 10 too.
    varasto({u"20240105¶10:00–11:00 • muistilista¶10:00†Ainoa†0†0†0†PT1H†x1†"_s});
    auto k = sarake(perjantai);
    ASSERT_EQ(k->PalautaTapahtumaKysytyltaHetkelta(10).count(u'\n'), 1);
    QSignalSpy lisays(&*k, &PaivaTapahtumaCanvas::paivaTapahtumanLisaysPyydetty);
    valitse(*k, 10, u"Poista tapahtuma"_s);
    EXPECT_EQ(rivi(u"20240105"_s), u"20240105¶10:00–11:00 • muistilista¶"_s);
    EXPECT_EQ(lisays.count(), 0);
}

TEST_F(PaivaTapahtumaCanvasTest, DeleteOnADayWithoutRecordDoesNothing)
{
    varasto({tietue5});
    auto k = sarake(Date(2024, 1, 9));
    QSignalSpy paivitys(&*k, &PaivaTapahtumaCanvas::kalenteritPaivitettava);
    const QString ennen = app.tapahtumavarasto.teksti();
    valitse(*k, -1, u"Poista tapahtuma"_s);
    EXPECT_EQ(app.tapahtumavarasto.teksti(), ennen);
    EXPECT_EQ(paivitys.count(), 0);
}

TEST_F(PaivaTapahtumaCanvasTest, DeletingRebuildsTheAlarms)
{
    varasto({tietue5});
    const auto muistutukset = [this] {
        QStringList tulos;
        for (const auto &h : app.HalytysTapahtumat.tapahtumat()) {
            tulos.append(h.summarySyote);
        }
        return tulos;
    };
    ASSERT_EQ(muistutukset(), QStringList {u"Palaveri"_s});
    auto k = sarake(perjantai);
    valitse(*k, 10, u"Poista tapahtuma"_s);
    EXPECT_EQ(muistutukset(), QStringList());
}

// Moving, copying and duplicating -----------------------------------------------------------------

namespace
{
// The text with each identifier the program made (a UUID) as "uusi".
QString uudetTunnisteet(QString teksti)
{
    static const QRegularExpression uuid(u"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"_s);
    return teksti.replace(uuid, u"uusi"_s);
}
} // namespace

TEST_F(PaivaTapahtumaCanvasTest, MoveAndCopyCommands)
{
    struct Case {
        const char *name;
        QString kohta;
        Date kohde;
        QStringList jalkeen; // the whole store afterwards
    };
    const QString palaveri = u"Palaveri†1†0†15†PT1H30†a2|&hFFFF00†Huone 3"_s;
    const QString ilmanPalaveria = u"20240105¶Viesti¶09:00†Aamu†0†0†0†PT1H†a1†‡14:00†Pala†0†0†0†PT1H†a3†"_s;
    const Case cases[] = {
        {"move to another day", u"Siirrä tapahtuma"_s, Date(2024, 1, 9, 8, 5), {ilmanPalaveria, tietue6, u"20240109¶¶08:05†"_s + palaveri}},
        // A copy is a new event: a new identifier, the colour kept.
        {"copy to another day",
            u"Kopioi tapahtuma"_s,
            Date(2024, 1, 9, 8, 5),
            {tietue5, tietue6, u"20240109¶¶08:05†Palaveri†1†0†15†PT1H30†uusi|&hFFFF00†Huone 3"_s}},
        {"move to a day with events, same start",
            u"Siirrä tapahtuma"_s,
            Date(2024, 1, 6, 11, 0),
            {ilmanPalaveria, u"20240106¶¶11:00†"_s + palaveri + u"‡11:00†Yksin†0†0†0†PT1H†b1†"_s}},
        {"move to an earlier day", u"Siirrä tapahtuma"_s, Date(2023, 12, 31, 23, 0), {u"20231231¶¶23:00†"_s + palaveri, ilmanPalaveria, tietue6}},
        {"move within its day",
            u"Siirrä tapahtuma"_s,
            Date(2024, 1, 5, 16, 0),
            {u"20240105¶Viesti¶09:00†Aamu†0†0†0†PT1H†a1†‡14:00†Pala†0†0†0†PT1H†a3†‡16:00†"_s + palaveri, tietue6}},
        {"move onto its own day and time keeps it", u"Siirrä tapahtuma"_s, Date(2024, 1, 5, 10, 0), {tietue5, tietue6}},
        {"copy onto its own day and time", u"Kopioi tapahtuma"_s, Date(2024, 1, 5, 10, 0), {tietue5, tietue6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &avain : {u"20231231"_s, u"20240105"_s, u"20240106"_s, u"20240109"_s}) {
            app.tapahtumavarasto.poistaTapahtumamerkinta(avain);
        }
        varasto({tietue5, tietue6});
        auto k = sarake(perjantai);
        QStringList kysytyt;
        bool siirtona = false;
        k->kysySiirto = [&](QWidget *, const QStringList &kentat, bool siirto) {
            kysytyt = kentat;
            siirtona = siirto;
            return std::optional<Date>(c.kohde);
        };
        QSignalSpy paivitys(&*k, &PaivaTapahtumaCanvas::kalenteritPaivitettava);
        valitse(*k, 10, c.kohta);
        EXPECT_EQ(kysytyt, (QStringList {u"10"_s, u"00"_s, u"05"_s, u"01"_s, u"2024"_s}));
        EXPECT_EQ(siirtona, c.kohta == u"Siirrä tapahtuma"_s);
        EXPECT_EQ(uudetTunnisteet(app.tapahtumavarasto.teksti()), c.jalkeen.join(u'\n'));
        EXPECT_EQ(paivitys.count(), 1);
    }
}

TEST_F(PaivaTapahtumaCanvasTest, CancelledMoveWritesNothing)
{
    varasto({tietue5});
    auto k = sarake(perjantai);
    k->kysySiirto = [](QWidget *, const QStringList &, bool) {
        return std::optional<Date>();
    };
    QSignalSpy muutos(&app.tapahtumavarasto, &store::Tapahtumavarasto::muuttui);
    QSignalSpy paivitys(&*k, &PaivaTapahtumaCanvas::kalenteritPaivitettava);
    valitse(*k, 10, u"Siirrä tapahtuma"_s);
    EXPECT_EQ(rivi(u"20240105"_s), tietue5);
    EXPECT_EQ(muutos.count(), 0);
    EXPECT_EQ(paivitys.count(), 1);
}

TEST_F(PaivaTapahtumaCanvasTest, MoveThroughTheMoveDialog)
{
    varasto({tietue6});
    auto k = sarake(Date(2024, 1, 6));
    QString otsikko;
    QTimer::singleShot(0, [&otsikko] {
        auto *dialogi = qobject_cast<SiirraTapahtumaIkkuna *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogi, nullptr);
        otsikko = dialogi->findChild<QPushButton *>(u"Painike0"_s)->text();
        EXPECT_EQ(dialogi->findChild<QLineEdit *>(u"kentta0"_s)->text(), u"11"_s);
        EXPECT_EQ(dialogi->findChild<QLineEdit *>(u"kentta4"_s)->text(), u"2024"_s);
        dialogi->findChild<QLineEdit *>(u"kentta2"_s)->setText(u"10"_s);
        dialogi->findChild<QPushButton *>(u"Painike0"_s)->click();
    });
    valitse(*k, 11, u"Kopioi tapahtuma"_s);
    EXPECT_EQ(otsikko, u"Kopioi"_s);
    EXPECT_EQ(uudetTunnisteet(rivi(u"20240110"_s)), u"20240110¶¶11:00†Yksin†0†0†0†PT1H†uusi†"_s);
    EXPECT_EQ(rivi(u"20240106"_s), tietue6);
}

TEST_F(PaivaTapahtumaCanvasTest, DuplicateHandsTheStoredEntryToTheDuplicationWindow)
{
    varasto({tietue5});
    auto k = sarake(perjantai);
    const auto monistaKaytossa = [&] {
        QMenu m;
        EXPECT_TRUE(k->Event_ConstructContextualMenu(m, 70, y(*k, 10)));
        const auto toiminnot = m.actions();
        const auto it = std::ranges::find_if(toiminnot, [](const QAction *a) {
            return a->text() == u"Monista tapahtuma"_s;
        });
        return it != toiminnot.end() && (*it)->isEnabled();
    };
    EXPECT_FALSE(monistaKaytossa()) << "no duplication window takes the request";
    QSignalSpy monistus(k.get(), &PaivaTapahtumaCanvas::monistusPyydetty);
    EXPECT_TRUE(monistaKaytossa());
    valitse(*k, 10, u"Monista tapahtuma"_s);
    ASSERT_EQ(monistus.count(), 1);
    EXPECT_EQ(monistus.at(0), (QVariantList {u"5.1.2024"_s, u"10:00†Palaveri†1†0†15†PT1H30†a2|&hFFFF00†Huone 3"_s}));
    EXPECT_EQ(rivi(u"20240105"_s), tietue5);
}

// Loading --------------------------------------------------------------------------------------

TEST_F(PaivaTapahtumaCanvasTest, LoadsTheDaysLinesWithTheirEntries)
{
    app.naytaSelitysTapahtumakentalla = true;
    varasto({tietue5});
    auto k = sarake(perjantai);
    EXPECT_EQ(
        k->paivittaistapahtumat(), (QStringList {u"Viesti"_s, u"09:00–10:00 • Aamu\\n"_s, u"10:00–11:30 • Palaveri\\nHuone 3"_s, u"14:00–15:00 • Pala\\n"_s}));
    EXPECT_EQ(k->tapahtumaMerkinnat(),
        (QStringList {QString(), u"09:00†Aamu†0†0†0†PT1H†a1†"_s, u"10:00†Palaveri†1†0†15†PT1H30†a2|&hFFFF00†Huone 3"_s, u"14:00†Pala†0†0†0†PT1H†a3†"_s}));
    EXPECT_EQ(k->tapahtumaVarit().at(2), QColor(255, 255, 0));

    app.paivittaisetViikkoKaleen = false;
    k->MerkitseKaikki();
    EXPECT_TRUE(k->paivittaistapahtumat().isEmpty());
    EXPECT_EQ(k->merkitytTapahtumatTunneittain[10], 0);
}

TEST_F(PaivaTapahtumaCanvasTest, LoadsTheDaysPicturesAndSkipsOnesThatDoNotDecode)
{
    const QString hyva = tarvolaKyselyt::kuvaTallennettavaksi(kuvaKoko(60, 30));
    const qint64 a = lisaaKuvarivi(u"2024-01-05"_s, 10, hyva);
    lisaaKuvarivi(u"2024-01-05"_s, 11, u"ei kuvaa"_s);
    lisaaKuvarivi(u"2024-01-05"_s, 12, QString::fromLatin1(QByteArray("no picture bytes").toBase64()));
    const qint64 b = lisaaKuvarivi(u"2024-01-05"_s, -1, hyva, tarvolaKyselyt::kuvaTallennettavaksi(kuvaKoko(60, 30, Qt::white)));
    lisaaKuvarivi(u"2024-01-06"_s, 9, hyva);

    auto k = sarake(perjantai);
    ASSERT_EQ(k->KuvaTieto.size(), 2);
    EXPECT_EQ(k->KuvaTieto.at(0).KuvanTietokantaID, a);
    EXPECT_EQ(k->KuvaTieto.at(0).AloitusTunti, 10);
    EXPECT_EQ(k->KuvaTieto.at(0).Kuva.size(), QSize(60, 30));
    EXPECT_EQ(k->KuvaTieto.at(0).Paivays, std::nullopt);
    EXPECT_EQ(k->KuvaTieto.at(1).KuvanTietokantaID, b);
    EXPECT_EQ(k->KuvaTieto.at(1).AloitusTunti, -1);
    // A white mask makes the picture transparent.
    EXPECT_EQ(qAlpha(k->KuvaTieto.at(1).Kuva.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(k->KuvaTieto.at(0).Kuva.pixel(5, 5)), 255);
    EXPECT_TRUE(viestit.isEmpty());

    // The hour-label column loads nothing.
    auto tunnit = sarake(perjantai, 0);
    EXPECT_TRUE(tunnit->KuvaTieto.isEmpty());
}

// A picture that another program adds to the database shows at the day's next loading, whether
// the file keeps a rollback journal or a write-ahead log that the other program holds open, so
// that its change stays in the log and leaves the file itself as it was.
TEST_F(PaivaTapahtumaCanvasTest, APictureAnotherProgramAddsShowsAtTheNextLoading)
{
    const QString hyva = tarvolaKyselyt::kuvaTallennettavaksi(kuvaKoko(60, 30));
    for (const char *loki : {"DELETE", "WAL"}) {
        SCOPED_TRACE(loki);
        lisaaKuvarivi(u"2024-01-05"_s, 10, hyva);
        const QString tiedosto = app.PaivaTapahtumaKuvaTietokantaTiedosto;
        SQLite::Database toinen(QFile::encodeName(tiedosto).toStdString(), SQLite::OPEN_READWRITE);
        toinen.exec(std::string("PRAGMA journal_mode = ") + loki);
        ASSERT_EQ(sarake(perjantai)->KuvaTieto.size(), 1);
        SQLite::Statement lisays(toinen, "INSERT INTO kuvat (kuva, paiva, kellonaika) VALUES (?, '2024-01-05', 12)");
        lisays.bind(1, hyva.toStdString());
        lisays.exec();
        EXPECT_EQ(sarake(perjantai)->KuvaTieto.size(), 2);
        toinen.exec("DELETE FROM kuvat");
        EXPECT_EQ(sarake(perjantai)->KuvaTieto.size(), 0);
        toinen.exec("PRAGMA journal_mode = DELETE");
    }
    EXPECT_TRUE(viestit.isEmpty());
}

// Pictures -------------------------------------------------------------------------------------

TEST_F(PaivaTapahtumaCanvasTest, PlacingStoresAScaledCopyAndItsRowId)
{
    struct Case {
        const char *name;
        QSize koko;
        QSize tallennettu;
    };
    const Case cases[] = {
        {"wider than 600", {1200, 401}, {600, 200}},
        {"exactly 600", {600, 800}, {600, 800}},
        {"one more than 600", {601, 300}, {600, 299}},
        {"only the width is limited", {300, 2000}, {300, 2000}},
    };
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    auto k = sarake(perjantai);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage lahde = kuvaKoko(c.koko.width(), c.koko.height());
        // A transparent corner, so that the mask has something to carry.
        QPainter p(&lahde);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(0, 0, c.koko.width() / 2, c.koko.height() / 2, Qt::transparent);
        p.end();
        QGuiApplication::clipboard()->setImage(lahde);
        valitse(*k, 10, u"Sijoita kuva"_s);
        const QList<QVariantList> rivit = kuvarivit();
        ASSERT_FALSE(rivit.isEmpty());
        const QVariantList &r = rivit.last();
        EXPECT_EQ(r.at(1).toString(), u"2024-01-05"_s);
        EXPECT_EQ(r.at(2).toLongLong(), 10);
        const QImage kuva = tarvolaKyselyt::tallennettuKuva(r.at(3).toString());
        const QImage maski = tarvolaKyselyt::tallennettuKuva(r.at(4).toString());
        EXPECT_EQ(kuva.size(), c.tallennettu);
        EXPECT_EQ(maski.size(), c.tallennettu);
        // Black where the picture shows, white where it is transparent.
        EXPECT_EQ(qGray(maski.pixel(maski.width() - 1, maski.height() - 1)), 0);
        EXPECT_EQ(qGray(maski.pixel(0, 0)), 255);
        EXPECT_FALSE(r.at(3).toString().contains(u'\n'));

        const PaivaTapahtumaKuva &tietue = k->KuvaTieto.last();
        EXPECT_EQ(tietue.KuvanTietokantaID, r.at(0).toLongLong());
        EXPECT_EQ(tietue.AloitusTunti, 10);
        EXPECT_EQ(tietue.Paivays, std::optional<Date>(perjantai));
        EXPECT_EQ(tietue.Kuva.size(), c.tallennettu);
        EXPECT_EQ(qAlpha(tietue.Kuva.pixel(0, 0)), 0);
    }
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(PaivaTapahtumaCanvasTest, PlacingOnTheAllDayRowStoresHourMinusOne)
{
    auto k = sarake(perjantai);
    QGuiApplication::clipboard()->setImage(kuvaKoko(100, 50));
    valitse(*k, -1, u"Sijoita kuva"_s);
    const QList<QVariantList> rivit = kuvarivit();
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit.at(0).at(2).toLongLong(), -1);
    EXPECT_EQ(k->KuvaTieto.at(0).AloitusTunti, -1);

    // With nothing on the clipboard nothing is stored.
    QGuiApplication::clipboard()->setText(u"teksti"_s);
    valitse(*k, 9, u"Sijoita kuva"_s);
    EXPECT_EQ(kuvarivit().size(), 1);
}

TEST_F(PaivaTapahtumaCanvasTest, ImportKeepsTheOpenedPictureAndStoresACopy)
{
    const QString tiedosto = QDir(testing_support::home()).filePath(u"kuva.png"_s);
    ASSERT_TRUE(kuvaKoko(900, 300).save(tiedosto));
    auto k = sarake(perjantai);
    k->valitseKuvatiedosto = [&tiedosto](QWidget *) {
        return tiedosto;
    };
    valitse(*k, 9, u"Tuo kuva"_s);
    const QList<QVariantList> rivit = kuvarivit();
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit.at(0).at(2).toLongLong(), 9);
    EXPECT_EQ(tarvolaKyselyt::tallennettuKuva(rivit.at(0).at(3).toString()).size(), QSize(600, 200));
    ASSERT_EQ(k->KuvaTieto.size(), 1);
    EXPECT_EQ(k->KuvaTieto.at(0).Kuva.size(), QSize(900, 300));
    EXPECT_EQ(k->KuvaTieto.at(0).KuvanTietokantaID, rivit.at(0).at(0).toLongLong());

    // A file that is no picture, or a cancelled dialog, stores nothing.
    const QString huono = QDir(testing_support::home()).filePath(u"huono.png"_s);
    QFile f(huono);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    for (const QString &valinta : {huono, QString()}) {
        k->valitseKuvatiedosto = [valinta](QWidget *) {
            return valinta;
        };
        valitse(*k, 9, u"Tuo kuva"_s);
    }
    EXPECT_EQ(kuvarivit().size(), 1);
    EXPECT_TRUE(viestit.isEmpty());
}

// The import dialog starts in the user's pictures folder where the desktop names one that exists,
// else at home, never in a folder of a guessed name.
TEST_F(PaivaTapahtumaCanvasTest, TheImportDialogStartsInThePicturesFolderOrAtHome)
{
    QList<platform::dialogs::FileDialog> kyselyt;
    platform::dialogs::setFileDialogHandler([&kyselyt](const platform::dialogs::FileDialog &d) {
        kyselyt << d;
        return QString();
    });
    const QString koti = testing_support::home();
    QDir(koti).rmdir(u"Pictures"_s);
    const QString hakemistot = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/user-dirs.dirs"_s;
    QFile::remove(hakemistot);
    auto k = sarake(perjantai);
    valitse(*k, 9, u"Tuo kuva"_s);
    ASSERT_EQ(kyselyt.size(), 1);
    EXPECT_EQ(kyselyt[0].folder, koti);

    ASSERT_TRUE(QDir(koti).mkpath(u"Kuvat"_s));
    QFile tiedosto(hakemistot);
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write("XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n");
    tiedosto.close();
    valitse(*k, 9, u"Tuo kuva"_s);
    QFile::remove(hakemistot);
    platform::dialogs::setFileDialogHandler({});
    ASSERT_EQ(kyselyt.size(), 2);
    EXPECT_EQ(kyselyt[1].folder, koti + u"/Kuvat"_s);
    EXPECT_TRUE(kuvarivit().isEmpty());
}

// The import dialog, titled in Finnish, offers JPEG, PNG and TIFF pictures, in this order, first as
// one choice.
TEST_F(PaivaTapahtumaCanvasTest, TheImportDialogOffersJpegPngAndTiffInThisOrder)
{
    QList<platform::dialogs::FileDialog> kyselyt;
    platform::dialogs::setFileDialogHandler([&kyselyt](const platform::dialogs::FileDialog &d) {
        kyselyt << d;
        return QString();
    });
    FileTypes::Initialize();
    auto k = sarake(perjantai);
    valitse(*k, 9, u"Tuo kuva"_s);
    platform::dialogs::setFileDialogHandler({});
    ASSERT_EQ(kyselyt.size(), 1);
    EXPECT_EQ(kyselyt[0].title, u"Valitse kuvatiedosto"_s);
    EXPECT_EQ(kyselyt[0].filter.split(u";;"_s),
        (QStringList {u"JPEG-kuva, PNG-kuva, TIFF-kuva (*.jfif *.jpe *.jpeg *.jpg *.png *.jfx *.tif *.tiff)"_s,
            u"JPEG-kuva (*.jfif *.jpe *.jpeg *.jpg)"_s,
            u"PNG-kuva (*.png)"_s,
            u"TIFF-kuva (*.jfx *.tif *.tiff)"_s}));
}

TEST_F(PaivaTapahtumaCanvasTest, DraggingAPlacedPictureMovesItsRow)
{
    auto k = sarake(perjantai);
    QGuiApplication::clipboard()->setImage(kuvaKoko(150, 20));
    valitse(*k, 10, u"Sijoita kuva"_s);
    ASSERT_EQ(k->KuvaTieto.size(), 1);

    struct Case {
        const char *name;
        qint64 mihin; // the hour row of the release
        qint64 odotettu;
    };
    // The picture is grabbed in its own row each time, at its top.
    const Case cases[] = {
        {"four rows down", 14, 14},
        {"back up", 9, 9},
        {"within its row stays", 9, 9},
        {"far below the grid gives 23 at most", 40, 23},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 nyt = k->KuvaTieto.at(0).AloitusTunti;
        const int painettu = int(k->kuvanYla(nyt)) + 2;
        ASSERT_EQ(k->mikaTunti(10, painettu), nyt);
        const int vapautettu = c.mihin > 20 ? 2000 : y(*k, c.mihin);
        EXPECT_TRUE(k->Event_MouseDown(10, painettu, false));
        k->Event_MouseDrag(10, painettu + 5);
        EXPECT_TRUE(k->RaahausMenossa);
        k->Event_MouseUp(10, vapautettu);
        EXPECT_FALSE(k->RaahausMenossa);
        EXPECT_EQ(k->KuvaTieto.at(0).AloitusTunti, c.odotettu);
        EXPECT_EQ(kuvarivit().at(0).at(2).toLongLong(), c.odotettu);
    }

    // Dragged to the all-day row, it stops at hour 0.
    k->Aseta_alkuJaLoppuaika(0, 8);
    ASSERT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"UPDATE kuvat SET kellonaika = 3"_s, {}));
    k->MerkitseKaikki();
    ASSERT_EQ(k->KuvaTieto.at(0).AloitusTunti, 3);
    const int painettu = int(k->kuvanYla(3)) + 2;
    k->Event_MouseDown(10, painettu, false);
    k->Event_MouseDrag(10, painettu + 1);
    k->Event_MouseUp(10, 2);
    EXPECT_EQ(k->KuvaTieto.at(0).AloitusTunti, 0);
    EXPECT_EQ(kuvarivit().at(0).at(2).toLongLong(), 0);
}

TEST_F(PaivaTapahtumaCanvasTest, DragReleaseOpensNothing)
{
    varasto({tietue5});
    auto k = sarake(perjantai);
    QGuiApplication::clipboard()->setImage(kuvaKoko(150, 20));
    valitse(*k, 12, u"Sijoita kuva"_s);
    ASSERT_EQ(k->KuvaTieto.size(), 1);
    QSignalSpy ikkuna(&*k, &PaivaTapahtumaCanvas::paivaTapahtumaIkkunaPyydetty);
    const int painettu = int(k->kuvanYla(12)) + 2;
    k->Event_MouseDown(10, painettu, false);
    k->Event_MouseDrag(10, painettu + 40);
    k->Event_MouseUp(10, y(*k, 10));
    EXPECT_EQ(k->KuvaTieto.at(0).AloitusTunti, 10);
    EXPECT_FALSE(k->suljettavaIkkuna);
    EXPECT_EQ(ikkuna.count(), 0);
    EXPECT_FALSE(isanta.NuoliIkkunaOnAuki);
}

TEST_F(PaivaTapahtumaCanvasTest, DeleteAndCopyPicture)
{
    auto k = sarake(perjantai);
    QGuiApplication::clipboard()->setImage(kuvaKoko(150, 20, Qt::red));
    valitse(*k, 10, u"Sijoita kuva"_s);
    QGuiApplication::clipboard()->setImage(kuvaKoko(150, 20, Qt::green));
    valitse(*k, 13, u"Sijoita kuva"_s);
    ASSERT_EQ(kuvarivit().size(), 2);

    QGuiApplication::clipboard()->clear();
    valitse(*k, 10, u"Kopioi kuva"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(kuvarivit().size(), 2);

    valitse(*k, 10, u"Poista kuva"_s);
    const QList<QVariantList> rivit = kuvarivit();
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit.at(0).at(2).toLongLong(), 13);
    ASSERT_EQ(k->KuvaTieto.size(), 1);
    EXPECT_EQ(k->KuvaTieto.at(0).AloitusTunti, 13);

    // On an hour without a picture nothing goes.
    valitse(*k, 11, u"Poista kuva"_s);
    EXPECT_EQ(kuvarivit().size(), 1);
}

// The file's failure is told with its reason, and the picture the file still holds stays shown.
TEST_F(PaivaTapahtumaCanvasTest, DeletingWhenTheDatabaseCannotBeOpenedReportsIt)
{
    auto k = sarake(perjantai);
    QGuiApplication::clipboard()->setImage(kuvaKoko(150, 20));
    valitse(*k, 10, u"Sijoita kuva"_s);
    app.PaivaTapahtumaKuvaTietokantaTiedosto = QDir(testing_support::home()).filePath(u"puuttuu/ei.ovptdb"_s);
    valitse(*k, 10, u"Poista kuva"_s);
    EXPECT_EQ(viestit,
        (QStringList {u"Tiedostoa ei voitu avata."_s,
            u"Kuvan muutosta ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(app.PaivaTapahtumaKuvaTietokantaTiedosto) + u"."_s}));
    EXPECT_EQ(k->KuvaTieto.size(), 1);
}

// A picture placed, dragged or deleted while a damaged file stands in the day-picture database's
// place shows as the file holds it: not placed, back in its hour, still there. The file's reason is
// told once, and that the change was not stored once however often the user tries; once the
// program's file is back the change is stored, and a later failure is told again.
TEST_F(PaivaTapahtumaCanvasTest, APictureChangeTheFileDoesNotTakeShowsAsTheFileHoldsItAndIsToldOnce)
{
    struct Case {
        const char *name;
        std::function<void(PaivaTapahtumaCanvas &)> muutos;
        QList<qint64> tallessa; // the hours of the pictures once the change is stored
    };
    const auto raahaa = [](PaivaTapahtumaCanvas &k) {
        const int painettu = int(k.kuvanYla(10)) + 2;
        k.Event_MouseDown(10, painettu, false);
        k.Event_MouseDrag(10, painettu + 5);
        k.Event_MouseUp(10, y(k, 13));
    };
    const Case cases[] = {
        {"placed",
            [this](PaivaTapahtumaCanvas &k) {
                QGuiApplication::clipboard()->setImage(kuvaKoko(150, 20, Qt::green));
                valitse(k, 12, u"Sijoita kuva"_s);
            },
            {10, 12}},
        {"dragged", raahaa, {13}},
        {"deleted",
            [this](PaivaTapahtumaCanvas &k) {
                valitse(k, 10, u"Poista kuva"_s);
            },
            {}},
    };
    const auto tunnit = [](const PaivaTapahtumaCanvas &k) {
        QList<qint64> tulos;
        for (const PaivaTapahtumaKuva &kuva : k.KuvaTieto) {
            tulos << kuva.AloitusTunti;
        }
        return tulos;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        viestit.clear();
        AvaaPaivaTapahtumaKuvaTietokanta(app);
        const QString tiedosto = app.PaivaTapahtumaKuvaTietokantaTiedosto;
        ASSERT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"DELETE FROM kuvat"_s, {}));
        auto k = sarake(perjantai);
        QGuiApplication::clipboard()->setImage(kuvaKoko(150, 20, Qt::red));
        valitse(*k, 10, u"Sijoita kuva"_s);
        ASSERT_EQ(tunnit(*k), QList<qint64> {10});
        const QString oma = tiedosto + u".oma"_s;
        QFile::remove(oma);
        ASSERT_TRUE(QFile::copy(tiedosto, oma));
        ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(tiedosto, testing_support::randomBytes()));

        const QString eiTallessa = u"Kuvan muutosta ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto) + u"."_s;
        for (int kerta = 0; kerta < 3; ++kerta) {
            c.muutos(*k);
            EXPECT_EQ(tunnit(*k), QList<qint64> {10});
        }
        EXPECT_EQ(viestit, (QStringList {u"Tiedostoa ei voitu avata."_s, eiTallessa}));

        ASSERT_TRUE(testing_support::renameInPlace(oma, tiedosto));
        c.muutos(*k);
        EXPECT_EQ(tunnit(*k), c.tallessa);
        QList<qint64> rivit;
        for (const QVariantList &rivi : kuvarivit()) {
            rivit << rivi.at(2).toLongLong();
        }
        EXPECT_EQ(rivit, c.tallessa);
        EXPECT_EQ(viestit.size(), 2);

        ASSERT_TRUE(QFile::copy(tiedosto, oma));
        ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(tiedosto, testing_support::randomBytes()));
        QGuiApplication::clipboard()->setImage(kuvaKoko(150, 20, Qt::blue));
        valitse(*k, 14, u"Sijoita kuva"_s);
        EXPECT_EQ(tunnit(*k), c.tallessa);
        EXPECT_EQ(viestit, (QStringList {u"Tiedostoa ei voitu avata."_s, eiTallessa, u"Tiedostoa ei voitu avata."_s, eiTallessa}));
        ASSERT_TRUE(testing_support::renameInPlace(oma, tiedosto));
    }
}

// Two grids show a day's picture. SQLite gives a deleted picture's ID to the next one placed: a
// change in the grid that read the picture before reaches neither the new picture nor the picture
// moved by the other grid, nor another program's picture put in its row, one whose stored text is
// as long among them. It is told, and the grid shows the day as the file holds it.
TEST_F(PaivaTapahtumaCanvasTest, AChangeOfAPictureReadBeforeReachesNoOtherRow)
{
    struct Case {
        const char *name;
        std::function<void(PaivaTapahtumaCanvas &)> toisessa; // what the other grid does first
        std::function<void(PaivaTapahtumaCanvas &)> muutos;
        QList<qint64> tunnit; // the hours the file holds afterwards, and the grid shows
    };
    const auto raahaa = [](PaivaTapahtumaCanvas &k, qint64 mista, qint64 mihin) {
        const int painettu = int(k.kuvanYla(mista)) + 2;
        k.Event_MouseDown(10, painettu, false);
        k.Event_MouseDrag(10, painettu + 5);
        k.Event_MouseUp(10, y(k, mihin));
    };
    const auto korvaa = [this](PaivaTapahtumaCanvas &k) {
        valitse(k, 10, u"Poista kuva"_s);
        QGuiApplication::clipboard()->setImage(kuvaKoko(150, 40, Qt::green));
        valitse(k, 10, u"Sijoita kuva"_s);
    };
    const QString punainen = tarvolaKyselyt::kuvaTallennettavaksi(kuvaKoko(150, 20, Qt::red));
    const QString sininen = tarvolaKyselyt::kuvaTallennettavaksi(kuvaKoko(150, 20, Qt::blue));
    ASSERT_EQ(sininen.size(), punainen.size());
    ASSERT_NE(sininen, punainen);
    const auto toinenOhjelma = [this, &sininen](PaivaTapahtumaCanvas &) {
        SQLite::Database toinen(QFile::encodeName(app.PaivaTapahtumaKuvaTietokantaTiedosto).toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement muutos(toinen, "UPDATE kuvat SET kuva = ?");
        muutos.bind(1, sininen.toStdString());
        muutos.exec();
    };
    const Case cases[] = {
        {"dragged after the other grid put a new picture in its place",
            korvaa,
            [&raahaa](PaivaTapahtumaCanvas &k) {
                raahaa(k, 10, 13);
            },
            {10}},
        {"deleted after the other grid put a new picture in its place",
            korvaa,
            [this](PaivaTapahtumaCanvas &k) {
                valitse(k, 10, u"Poista kuva"_s);
            },
            {10}},
        {"deleted after the other grid moved it",
            [&raahaa](PaivaTapahtumaCanvas &k) {
                raahaa(k, 10, 13);
            },
            [this](PaivaTapahtumaCanvas &k) {
                valitse(k, 10, u"Poista kuva"_s);
            },
            {13}},
        {"dragged after another program put a picture as long in its row",
            toinenOhjelma,
            [&raahaa](PaivaTapahtumaCanvas &k) {
                raahaa(k, 10, 13);
            },
            {10}},
        {"deleted after another program put a picture as long in its row",
            toinenOhjelma,
            [this](PaivaTapahtumaCanvas &k) {
                valitse(k, 10, u"Poista kuva"_s);
            },
            {10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        viestit.clear();
        AvaaPaivaTapahtumaKuvaTietokanta(app);
        ASSERT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"DELETE FROM kuvat"_s, {}));
        const qint64 id = lisaaKuvarivi(perjantai.sqlDate(), 10, punainen);
        auto toinen = sarake(perjantai);
        auto k = sarake(perjantai);
        ASSERT_EQ(k->KuvaTieto.size(), 1);
        c.toisessa(*toinen);
        const QList<QVariantList> ennen = kuvarivit();
        ASSERT_EQ(ennen.size(), 1);
        EXPECT_EQ(ennen.at(0).at(0).toLongLong(), id);

        c.muutos(*k);
        EXPECT_EQ(kuvarivit(), ennen);
        EXPECT_EQ(viestit,
            QStringList {u"Kuvan muutosta ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(app.PaivaTapahtumaKuvaTietokantaTiedosto) + u"."_s});
        ASSERT_EQ(k->KuvaTieto.size(), 1);
        EXPECT_EQ(k->KuvaTieto.at(0).AloitusTunti, c.tunnit.at(0));
        EXPECT_EQ(k->KuvaTieto.at(0).Kuva.size(), tarvolaKyselyt::tallennettuKuva(ennen.at(0).at(3).toString()).size());
        EXPECT_EQ(k->KuvaTieto.at(0).Kuva.pixelColor(5, 5), tarvolaKyselyt::tallennettuKuva(ennen.at(0).at(3).toString()).pixelColor(5, 5));
        EXPECT_EQ(ennen.at(0).at(2).toLongLong(), c.tunnit.at(0));
    }
}

// Mouse ----------------------------------------------------------------------------------------

TEST_F(PaivaTapahtumaCanvasTest, ClickOnAnEventOpensThePopOverAndTheNextPressOnlyClosesIt)
{
    varasto({tietue5});
    QWidget ikkuna;
    ikkuna.resize(400, 320);
    auto *k = new PaivaTapahtumaCanvas(app, &ikkuna);
    k->setGeometry(10, 10, 150, 301);
    k->Kangasnumero = 1;
    k->isantaIkkuna = &isanta;
    k->kalenterinPaivays = perjantai;
    k->MerkitseKaikki();
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));

    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(70, y(*k, 10)));
    ASSERT_TRUE(k->suljettavaIkkuna);
    ASSERT_TRUE(k->suljettavaIkkuna->pw);
    EXPECT_TRUE(k->suljettavaIkkuna->pw->isVisible());
    EXPECT_EQ(k->suljettavaIkkuna->ViestiTeksti, u"10:00–11:30 • Palaveri"_s);
    EXPECT_TRUE(isanta.NuoliIkkunaOnAuki);
    // At the grid's right edge, its arrow at the click's height.
    const QRect kupla = k->suljettavaIkkuna->pw->geometry();
    EXPECT_EQ(kupla.left(), 160);
    EXPECT_TRUE(kupla.top() <= 10 + y(*k, 10) && 10 + y(*k, 10) <= kupla.bottom());

    // The next press closes it and does nothing else: no release action follows.
    QSignalSpy ikkunaPyynto(&*k, &PaivaTapahtumaCanvas::paivaTapahtumaIkkunaPyydetty);
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(70, y(*k, 12)));
    EXPECT_FALSE(isanta.NuoliIkkunaOnAuki);
    EXPECT_FALSE(k->suljettavaIkkuna->pw);
    EXPECT_EQ(ikkunaPyynto.count(), 0);

    // An hour without events on a day with events: the day-events window.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(70, y(*k, 12)));
    ASSERT_EQ(ikkunaPyynto.count(), 1);
    EXPECT_EQ(ikkunaPyynto.at(0).at(0).toString(), u"5.1.2024"_s);

    // The all-day row shows the message in a pop-over.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(70, y(*k, -1)));
    ASSERT_TRUE(k->suljettavaIkkuna && k->suljettavaIkkuna->pw);
    EXPECT_EQ(k->suljettavaIkkuna->ViestiTeksti, u"Viesti"_s);
    k->Event_Deactivate();
    EXPECT_FALSE(k->suljettavaIkkuna);
    EXPECT_FALSE(isanta.NuoliIkkunaOnAuki);
}

// The pop-over of a crowded hour, 200 events with their descriptions, is no taller than the part of
// the window on the screen's free area and lies within it; the wheel over it and the keys scroll
// it, and its last line shows at its end.
TEST_F(PaivaTapahtumaCanvasTest, ACrowdedHoursPopOverStaysOnTheFreeAreaAndScrollsToItsLastLine)
{
    app.naytaSelitysTapahtumakentalla = true;
    QStringList tungos;
    for (int i = 0; i < 200; ++i) {
        tungos << u"16:%1†Tungos %2†0†0†0†PT5M†t%2†Kuvaus %2"_s.arg(i % 55, 2, 10, QChar(u'0')).arg(i);
    }
    varasto({u"20240110¶¶"_s + tungos.join(u'‡')});
    QWidget ikkuna;
    ikkuna.resize(700, 560);
    auto *k = new PaivaTapahtumaCanvas(app, &ikkuna);
    k->setGeometry(10, 10, 150, 541);
    k->Kangasnumero = 1;
    k->isantaIkkuna = &isanta;
    k->kalenterinPaivays = Date(2024, 1, 10);
    k->Aseta_alkuJaLoppuaika(16, 24);
    k->MerkitseKaikki();
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    // The screen's free area ends 400 pixels down the window, as above a panel.
    const QPoint kulma = ikkuna.mapToGlobal(QPoint(0, 0));
    platform::setScreenAreasSource([kulma] {
        return QList<QRect> {QRect(kulma - QPoint(100, 50), QSize(1000, 450))};
    });
    const auto palauta = qScopeGuard([] {
        platform::setScreenAreasSource({});
    });

    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(70, y(*k, 16)));
    ASSERT_TRUE(k->suljettavaIkkuna && k->suljettavaIkkuna->pw);
    QWidget *kupla = k->suljettavaIkkuna->pw;
    EXPECT_TRUE(QRect(0, 0, 700, 400).contains(kupla->geometry())) << kupla->geometry().top() << " " << kupla->geometry().bottom();
    EXPECT_GT(kupla->height(), 300);
    auto *alue = kupla->findChild<QScrollArea *>();
    ASSERT_TRUE(alue);
    EXPECT_TRUE(kupla->rect().contains(alue->geometry()));
    const QLabel *teksti = qobject_cast<const QLabel *>(alue->widget());
    ASSERT_TRUE(teksti);
    EXPECT_EQ(teksti->text().count(u"Kuvaus "_s), 200);
    EXPECT_TRUE(teksti->text().contains(QRegularExpression(u"\\nKuvaus \\d+$"_s)));
    QScrollBar *palkki = alue->verticalScrollBar();
    ASSERT_GT(palkki->maximum(), 0);
    EXPECT_TRUE(palkki->isVisible());

    // The wheel over the text scrolls it, and neither closes it nor moves the hours.
    const QPoint keskella = alue->viewport()->rect().center();
    QWheelEvent rulla(keskella, alue->viewport()->mapToGlobal(keskella), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(alue->viewport(), &rulla);
    EXPECT_GT(palkki->value(), 0);
    EXPECT_EQ(k->alkuaika, 16);
    EXPECT_TRUE(kupla->isVisible());

    // The keys, wherever the window's focus is.
    struct Nappain {
        const char *name;
        Qt::Key nappain;
        std::function<int()> arvo;
    };
    const Nappain nappaimet[] = {
        {"Home to the first line", Qt::Key_Home, [] { return 0; }},
        {"down a line", Qt::Key_Down, [palkki] { return palkki->singleStep(); }},
        {"down a view", Qt::Key_PageDown, [palkki] { return palkki->singleStep() + palkki->pageStep(); }},
        {"End to the last line", Qt::Key_End, [palkki] { return palkki->maximum(); }},
        {"up a line", Qt::Key_Up, [palkki] { return palkki->maximum() - palkki->singleStep(); }},
        {"up a view", Qt::Key_PageUp, [palkki] { return palkki->maximum() - palkki->singleStep() - palkki->pageStep(); }},
        {"and End again", Qt::Key_End, [palkki] { return palkki->maximum(); }},
    };
    for (const Nappain &n : nappaimet) {
        SCOPED_TRACE(n.name);
        QTest::keyClick(k, n.nappain);
        EXPECT_EQ(palkki->value(), n.arvo());
    }
    // At the end the last line lies inside the view.
    EXPECT_LE(teksti->mapTo(alue->viewport(), QPoint(0, teksti->height())).y(), alue->viewport()->height());
    EXPECT_TRUE(kupla->isVisible());
    EXPECT_TRUE(isanta.NuoliIkkunaOnAuki);
}

// A pop-over that is open when the hours, the day or the stored events under it change goes with
// its row, at the place of the click in it, while the row shows what the pop-over shows; otherwise
// it closes, and the window's next press is a press again.
TEST_F(PaivaTapahtumaCanvasTest, AnOpenPopOverFollowsItsRowOrClosesWhenTheRowChanges)
{
    struct Muutos {
        const char *name;
        std::function<void(PaivaTapahtumaCanvas &)> tee;
        bool auki;
    };
    const Muutos muutokset[] = {
        {"the hours move by a row and its row still shows", [](PaivaTapahtumaCanvas &k) { k.Aseta_alkuJaLoppuaika(9, 17); }, true},
        {"its hour leaves the shown hours", [](PaivaTapahtumaCanvas &k) { k.Aseta_alkuJaLoppuaika(11, 19); }, false},
        {"the grid grows taller", [](PaivaTapahtumaCanvas &k) { k.resize(150, 451); }, true},
        {"the grid moves", [](PaivaTapahtumaCanvas &k) { k.move(40, 30); }, true},
        {"the store is read again as it was", [](PaivaTapahtumaCanvas &k) { k.MerkitseKaikki(); }, true},
        {"another event of the day changes",
            [this](PaivaTapahtumaCanvas &k) {
                ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(QString(tietue5).replace(u"†Pala†"_s, u"†Kahvi†"_s)));
                k.MerkitseKaikki();
            },
            true},
        {"its event changes",
            [this](PaivaTapahtumaCanvas &k) {
                ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(QString(tietue5).replace(u"†Palaveri†"_s, u"†Siirretty†"_s)));
                k.MerkitseKaikki();
            },
            false},
        {"the grid shows another week",
            [](PaivaTapahtumaCanvas &k) {
                k.kalenterinPaivays = Date(2024, 1, 12);
                k.MerkitseKaikki();
            },
            false},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(tietue5));
        isanta.NuoliIkkunaOnAuki = false;
        QWidget ikkuna;
        ikkuna.resize(500, 520);
        auto *k = new PaivaTapahtumaCanvas(app, &ikkuna);
        k->setGeometry(10, 10, 150, 301);
        k->Kangasnumero = 1;
        k->isantaIkkuna = &isanta;
        k->kalenterinPaivays = perjantai;
        k->MerkitseKaikki();
        ikkuna.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
        // A click a quarter down the row of 10 o'clock.
        const auto klikkaus = [](const PaivaTapahtumaCanvas &c) {
            return c.rivinYla(10 - c.alkuaika + 1) + c.rivinKorkeus() / 4;
        };
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(70, int(std::ceil(klikkaus(*k)))));
        ASSERT_TRUE(k->suljettavaIkkuna && k->suljettavaIkkuna->pw);
        ASSERT_EQ(k->suljettavaIkkuna->ViestiTeksti, u"10:00–11:30 • Palaveri"_s);

        m.tee(*k);
        if (!m.auki) {
            EXPECT_FALSE(k->suljettavaIkkuna);
            EXPECT_FALSE(isanta.NuoliIkkunaOnAuki);
            continue;
        }
        ASSERT_TRUE(k->suljettavaIkkuna && k->suljettavaIkkuna->pw);
        EXPECT_TRUE(k->suljettavaIkkuna->pw->isVisible());
        EXPECT_TRUE(isanta.NuoliIkkunaOnAuki);
        // Its arrow, at the middle of its height, points at the same place of the row.
        const QRect kupla = k->suljettavaIkkuna->pw->geometry();
        EXPECT_EQ(kupla.left(), k->geometry().right() + 1);
        EXPECT_NEAR(kupla.top() + kupla.height() / 2.0, k->y() + klikkaus(*k), 2.0);
    }
}

TEST_F(PaivaTapahtumaCanvasTest, ScrollTrianglesAndEmptyDays)
{
    varasto({u"20240105¶¶07:00†Aikainen†0†0†0†PT1H†e1†"_s});
    auto k = sarake(perjantai);
    QSignalSpy ylos(k.get(), &PaivaTapahtumaCanvas::SiirraYlos);
    QSignalSpy alas(k.get(), &PaivaTapahtumaCanvas::SiirraAlas);
    QImage kuva(k->size(), QImage::Format_ARGB32_Premultiplied);
    k->render(&kuva);
    ASSERT_TRUE(k->siirtokolmioYlos);
    ASSERT_FALSE(k->siirtokolmioAlas);
    k->Event_MouseUp(75, 40);
    EXPECT_EQ(ylos.count(), 1);
    // Where no triangle is drawn the click falls through to the hour.
    QSignalSpy ikkuna(&*k, &PaivaTapahtumaCanvas::paivaTapahtumaIkkunaPyydetty);
    k->Event_MouseUp(75, 290);
    EXPECT_EQ(alas.count(), 0);
    EXPECT_EQ(ikkuna.count(), 1);

    // A day without events opens no window; it only moves one that is open.
    auto tyhja = sarake(Date(2024, 1, 9));
    QSignalSpy tyhjanIkkuna(&*tyhja, &PaivaTapahtumaCanvas::paivaTapahtumaIkkunaPyydetty);
    tyhja->Event_MouseUp(75, y(*tyhja, 10));
    EXPECT_EQ(tyhjanIkkuna.count(), 0);
    paivatapahtumaikkuna *auki = paivatapahtumaikkuna::instanssi(app);
    tyhja->Event_MouseUp(75, y(*tyhja, 10));
    auki->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(tyhjanIkkuna.count(), 1);
    EXPECT_EQ(tyhjanIkkuna.at(0).at(0).toString(), u"9.1.2024"_s);
}

TEST_F(PaivaTapahtumaCanvasTest, AContextualPressOnlyStoresItsPoint)
{
    varasto({tietue5});
    auto k = sarake(perjantai);
    isanta.NuoliIkkunaOnAuki = true;
    EXPECT_FALSE(k->Event_MouseDown(33, 44, true));
    EXPECT_EQ(k->klikattuX, 33);
    EXPECT_EQ(k->klikattuY, 44);
    EXPECT_TRUE(isanta.NuoliIkkunaOnAuki);
}

// Renders --------------------------------------------------------------------------------------

// Every event shows in the grid with its time head and some of its own text, whatever its
// duration and however long its first word: the lines are read back from a recorded paint of a
// column whose one-hour boxes hold two lines (R = 400 ÷ 9, text area 34 pixels high).
TEST_F(PaivaTapahtumaCanvasTest, EveryEventShowsSomeOfItsTextInItsHour)
{
    struct Case {
        const char *name;
        int paiva; // the day of January 2024 whose only entry is merkinta
        QString merkinta;
        int leveys; // of the column
        QString paa; // the time head, the first line
        QString alku; // what must show after the bullet
        bool luotiAlas = false; // the bullet begins the second line
    };
    const Case cases[] = {
        {"no duration", 1, u"10:00†Soitto†0†0†0††n1†"_s, 150, u"10:00–10:00"_s, u"Soitto"_s},
        {"zero duration", 2, u"10:00†Soitto†0†0†0†PT0H0†n2†"_s, 150, u"10:00–10:00"_s, u"Soitto"_s},
        {"no duration at half past", 3, u"10:30†Kahvi†0†0†0††n3†"_s, 150, u"10:30–10:30"_s, u"Kahvi"_s},
        {"a first word wider than a narrow column, whole", 4, u"10:00†Hammaslääkäri†0†0†0†PT1H†n4†"_s, 110, u"10:00–11:00"_s, u"Hammaslääkäri"_s},
        {"a bullet the head's line has no room for begins the title's line", 6, u"10:00†Palaveri†0†0†0†PT1H†n6†"_s, 100, u"10:00–11:00"_s, u"Palaveri"_s, true},
        {"a normal event", 5, u"10:00†Palaveri†0†0†0†PT1H†n5†"_s, 150, u"10:00–11:00"_s, u"Palaveri"_s},
    };
    QStringList tietueet;
    for (const Case &c : cases) {
        tietueet.append(u"2024010%1¶¶"_s.arg(c.paiva) + c.merkinta);
    }
    varasto(tietueet);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto k = sarake(Date(2024, 1, c.paiva));
        k->resize(c.leveys, 401);
        QImage kuva(k->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&kuva);
        TallentavaAlusta g(painter);
        k->PiirraGridi(g, app);

        // One box, filling the row of hour 10 from its top.
        const auto laatikot = g.lajia(Piirto::PyoreaTaytto);
        EXPECT_EQ(laatikot.size(), 1u);
        if (!laatikot.empty()) {
            EXPECT_DOUBLE_EQ(laatikot[0].y, k->rivinYla(10 - k->alkuaika + 1) + 3);
            EXPECT_DOUBLE_EQ(laatikot[0].korkeus, k->rivinKorkeus() - 6);
        }

        QStringList rivit;
        for (const Piirto &p : g.lajia(Piirto::Teksti)) {
            rivit.append(p.teksti);
        }
        EXPECT_TRUE(rivit.join(u' ').startsWith(c.paa + u" • "_s + c.alku)) << rivit.join(u'|').toStdString();
        EXPECT_TRUE(rivit.value(0).startsWith(c.paa));
        // The head whole on its line, its bullet after it or beginning the next.
        EXPECT_EQ(rivit.value(0) == c.paa, c.luotiAlas) << rivit.join(u'|').toStdString();
        // A click there finds it.
        EXPECT_EQ(k->PalautaTapahtumaKysytyltaHetkelta(10), QString(c.paa + u" • "_s + c.merkinta.section(u'†', 1, 1)));
    }
}

// Dark ink of text or lines: a mostly opaque pixel much darker than the white boxes, on a grid
// whose ground is cleared to let its window's show.
bool tumma(const QImage &kuva, int x, int y)
{
    const QRgb p = kuva.pixel(x, y);
    return qAlpha(p) > 128 && qGray(p) < 128;
}

// A column painted as it paints itself onto white, recorded, the picture kept in the build folder.
struct Piirros {
    QImage kuva;
    QPainter painter;
    TallentavaAlusta g;
    Piirros(PaivaTapahtumaCanvas &k, const App &app, const QString &nimi)
        : kuva(k.size(), QImage::Format_ARGB32_Premultiplied)
        , painter((kuva.fill(Qt::white), &kuva))
        , g(painter)
    {
        k.PiirraGridi(g, app);
        painter.end();
        kuva.save(QDir(testing_support::outputDir()).filePath(nimi));
    }
};

// The week window's day columns, painted as they paint themselves from narrow to wide, with boxes
// alone in their hour, of events without a text (as the calendar import brings one), and nested
// one to four deep: every box's first line begins with its whole time head, never broken, and
// drawn in full past the box's edge where the box is narrower; its bullet ends that line or
// begins the next; and a nested box's text breaks as the same event's alone in its hour does, its
// text area as wide as the column's at every depth.
TEST_F(PaivaTapahtumaCanvasTest, ATimeHeadIsDrawnWholeInItsBoxAtEveryColumnWidth)
{
    const QStringList sisakkain {
        u"10:00†Ulompi kokous†0†0†0†PT4H†s1†"_s,
        u"11:00†Keski kerros†0†0†0†PT3H†s2†"_s,
        u"12:00†Sisin palaveri tänään†0†0†0†PT2H†s3†"_s,
        u"13:00†Projektipalaveri†0†0†0†PT1H†s4†"_s,
    };
    QStringList tietueet {u"20240111¶¶10:00††0†0†0†PT1H†nimeton-1†‡12:00†Kokous†0†0†0†PT2H†kokous-1†‡14:00††0†0†0†PT1H†sisalla-1†‡"
                          "14:15††0†0†0†PT45M†sisalla-2†‡14:30††0†0†0†PT30M†sisalla-3†"_s,
        u"20240110¶¶"_s + sisakkain.join(u'‡')};
    for (qsizetype i = 0; i < sisakkain.size(); ++i) {
        tietueet.append(u"202401%1¶¶"_s.arg(12 + i) + sisakkain.at(i));
    }
    varasto(tietueet);
    const QRegularExpression paa(u"^\\d\\d:\\d\\d–\\d\\d:\\d\\d"_s);
    struct Laatikko {
        Piirto kehys;
        std::vector<Piirto> rivit;
        [[nodiscard]] QStringList tekstit() const
        {
            QStringList t;
            for (const Piirto &p : rivit) {
                t.append(p.teksti);
            }
            return t;
        }
    };
    for (const int leveys : {30, 40, 50, 60, 75, 90, 100, 120, 150, 220}) {
        SCOPED_TRACE(testing::Message() << "a column of " << leveys);
        // The boxes of a day, each with the lines drawn in it, in the order they are drawn.
        const auto laatikot = [&](int paiva) {
            auto k = sarake(Date(2024, 1, paiva));
            k->resize(leveys, 301);
            const Piirros piirros(*k, app, u"tuntiruudukko_paa_%1_%2.png"_s.arg(paiva).arg(leveys));
            std::vector<Laatikko> tulos;
            for (const Piirto &p : piirros.g.piirrot) {
                if (p.laji == Piirto::PyoreaTaytto) {
                    tulos.push_back({p, {}});
                } else if (p.laji == Piirto::Teksti && !tulos.empty() && p.y >= tulos.back().kehys.y) {
                    tulos.back().rivit.push_back(p);
                }
            }
            return std::pair {tulos, piirros.kuva};
        };
        for (const int paiva : {10, 11}) {
            SCOPED_TRACE(testing::Message() << paiva << " January");
            const auto [paivan, kuva] = laatikot(paiva);
            for (std::size_t i = 0; i < paivan.size(); ++i) {
                const Laatikko &l = paivan[i];
                const QStringList rivit = l.tekstit();
                if (rivit.isEmpty() || !paa.match(rivit.first()).hasMatch()) {
                    continue; // a crowded hour's count
                }
                const QString oma = rivit.first().first(11);
                SCOPED_TRACE(oma.toStdString());
                EXPECT_TRUE(rivit.first() == oma || rivit.first().startsWith(oma + u" •"_s)) << rivit.join(u'|').toStdString();
                if (rivit.first() == oma && rivit.size() > 1) {
                    EXPECT_TRUE(rivit.at(1).startsWith(u"•"_s)) << rivit.join(u'|').toStdString();
                }
                // Wider than its box, the head's line goes on over the box's edge, where no later
                // box covers it.
                const Piirto &ensimmainen = l.rivit.front();
                const double reuna = l.kehys.x + l.kehys.leveys;
                const bool peitetty = std::any_of(paivan.begin() + qsizetype(i) + 1, paivan.end(), [&](const Laatikko &m) {
                    return m.kehys.y < ensimmainen.y + 1;
                });
                if (ensimmainen.oikea > reuna + 4 && !peitetty) {
                    bool ohi = false;
                    for (int x = int(reuna) + 2; x < std::min(int(ensimmainen.oikea), kuva.width() - 1); ++x) {
                        for (int y = int(ensimmainen.y) - 9; y <= int(ensimmainen.y); ++y) {
                            ohi = ohi || tumma(kuva, x, y);
                        }
                    }
                    EXPECT_TRUE(ohi) << "no ink of " << ensimmainen.teksti.toStdString() << " right of the box";
                }
            }
            if (paiva == 11) {
                // Where the nested three leave no width, one box says how many they are.
                EXPECT_EQ(paivan.size(), leveys >= 40 ? 5u : 3u);
                if (leveys >= 150) {
                    EXPECT_EQ(paivan[0].tekstit().value(0), u"10:00–11:00 • "_s);
                    EXPECT_EQ(paivan[1].tekstit().value(0), u"12:00–14:00 • Kokous"_s);
                }
                continue;
            }
            // Each nested box drawn reads as the same event's box alone in its hour; where the
            // column leaves the deepest no width, one box says that it is there.
            QHash<QString, Laatikko> yksinaan;
            for (int i = 0; i < int(sisakkain.size()); ++i) {
                const auto [yksin, _] = laatikot(12 + i);
                ASSERT_EQ(yksin.size(), 1u);
                yksinaan.insert(yksin.front().tekstit().value(0).first(11), yksin.front());
            }
            int verrattuja = 0;
            for (const Laatikko &l : paivan) {
                const QString oma = l.tekstit().value(0).first(std::min<qsizetype>(11, l.tekstit().value(0).size()));
                if (!yksinaan.contains(oma)) {
                    continue;
                }
                ++verrattuja;
                SCOPED_TRACE(oma.toStdString());
                EXPECT_EQ(l.tekstit(), yksinaan[oma].tekstit());
                if (oma != u"10:00–14:00"_s) {
                    EXPECT_GT(l.kehys.x, yksinaan[oma].kehys.x) << "nested";
                }
            }
            EXPECT_EQ(verrattuja, leveys > 30 ? 4 : 3);
        }
    }
}

// As the grid paints itself, recorded: a narrow column whose box holds a word wider than itself,
// which is drawn whole past the box's edge, and a text longer than the box, whose last shown line
// is drawn as laid out with nothing marking the rest; and a day with 200 events at 16:00 after
// forty earlier ones, in columns of 150 and 620 pixels, whose one box of the crowded hour holds its
// count inside itself, inside the column and clear of the upward scroll triangle.
TEST_F(PaivaTapahtumaCanvasTest, BoxesShowWholeWordsAndACrowdedHoursCountInItsColumn)
{
    QStringList tungos;
    for (int i = 0; i < 40; ++i) {
        tungos << u"%1:%2†Aamu %3†0†0†0†PT5M†e%3†"_s.arg(i / 5, 2, 10, QChar(u'0')).arg(i % 5 * 10, 2, 10, QChar(u'0')).arg(i);
    }
    for (int i = 0; i < 200; ++i) {
        tungos << u"16:%1†Tungos %2†0†0†0†PT5M†t%2†"_s.arg(i % 55, 2, 10, QChar(u'0')).arg(i);
    }
    varasto({u"20240109¶¶10:00†Hammaslääkäri ja suuhygienisti Kivinen, tarkastus ja puhdistus†0†0†0†PT2H†h1†"_s, u"20240110¶¶"_s + tungos.join(u'‡')});
    {
        SCOPED_TRACE("a wide word in a narrow column");
        auto k = sarake(Date(2024, 1, 9));
        k->resize(90, 301);
        const Piirros piirros(*k, app, u"tuntiruudukko_pitka_sana.png"_s);
        const QImage &kuva = piirros.kuva;
        const TallentavaAlusta &g = piirros.g;
        const auto laatikot = g.lajia(Piirto::PyoreaTaytto);
        ASSERT_EQ(laatikot.size(), 1u);
        const Piirto &laatikko = laatikot.front();
        QStringList rivit;
        for (const Piirto &p : g.lajia(Piirto::Teksti)) {
            rivit << p.teksti;
        }
        // A two-hour box, its text area 56 pixels high, holds four lines: the time head, whole
        // though wider than the box, the wide word whole after the bullet, for which the head's
        // line has no room, and two more as laid out; the rest is not drawn.
        ASSERT_EQ(rivit.size(), 4) << rivit.join(u'|').toStdString();
        EXPECT_EQ(rivit.first(2), QStringList({u"10:00–12:00"_s, u"• Hammaslääkäri"_s}));
        EXPECT_EQ(rivit, k->rivit.first(4));
        EXPECT_GT(k->rivit.size(), 4);
        EXPECT_TRUE(g.lajia(Piirto::TiivisTeksti).empty()) << "nothing is condensed into an ellipsis";
        EXPECT_FALSE(rivit.join(u' ').contains(u'…'));
        // Its ink goes on past the box's right edge, to the column's.
        const Piirto sana = g.lajia(Piirto::Teksti).at(1);
        EXPECT_GT(sana.oikea, laatikko.x + laatikko.leveys);
        bool ohi = false;
        for (int x = int(laatikko.x + laatikko.leveys) + 1; x < kuva.width() - 1; ++x) {
            for (int y = int(sana.y) - 9; y <= int(sana.y); ++y) {
                ohi = ohi || tumma(kuva, x, y);
            }
        }
        EXPECT_TRUE(ohi) << "the word is drawn whole, not cut at the box";
    }

    for (const int leveys : {150, 620}) {
        SCOPED_TRACE(testing::Message() << "a crowded hour in a column of " << leveys);
        auto k = sarake(Date(2024, 1, 10));
        k->resize(leveys, 301);
        k->Aseta_alkuJaLoppuaika(16, 24);
        const Piirros piirros(*k, app, u"tuntiruudukko_tungos_%1.png"_s.arg(leveys));
        const QImage &kuva = piirros.kuva;
        const TallentavaAlusta &g = piirros.g;
        ASSERT_TRUE(k->siirtokolmioYlos);
        const auto kolmiot = g.lajia(Piirto::Monikulmio);
        ASSERT_EQ(kolmiot.size(), 1u);
        const QRectF kolmio = kolmiot.front().monikulmio.boundingRect();
        const Piirto laatikko = g.lajia(Piirto::PyoreaTaytto).back();
        const QRectF alue(laatikko.x, laatikko.y, laatikko.leveys, laatikko.korkeus);
        const QString maara = leveys == 150 ? u"200"_s : u"200 tapahtumaa"_s;
        const auto teksti = std::ranges::find(g.piirrot, maara, &Piirto::teksti);
        ASSERT_NE(teksti, g.piirrot.end());
        EXPECT_GE(alue.left(), 3);
        EXPECT_LE(alue.right(), leveys - 3);
        EXPECT_FALSE(alue.intersects(kolmio)) << "clear of the scroll triangle";
        EXPECT_GE(teksti->x, alue.left() + 3);
        EXPECT_LE(teksti->oikea, alue.right() - 3);
        // In the picture: the triangle stands whole in its colour, the count's ink lies in the box,
        // and none of it beside the box.
        EXPECT_EQ(QColor(kuva.pixel(int(kolmio.center().x()), int(kolmio.bottom()) - 2)), QColor(57, 57, 57));
        int sisalla = 0;
        int ohi = 0;
        for (int y = int(teksti->y) - 10; y <= int(teksti->y) + 2; ++y) {
            for (int x = 1; x < leveys - 2; ++x) {
                // The box with its outline.
                const bool laatikossa = x >= alue.left() - 1 && x <= alue.right() + 1;
                const bool kolmiossa = kolmio.adjusted(-1, -1, 1, 1).contains(x, y);
                if (tumma(kuva, x, y) && !kolmiossa) {
                    (laatikossa ? sisalla : ohi) += 1;
                }
            }
        }
        EXPECT_GT(sisalla, 20);
        EXPECT_EQ(ohi, 0);
    }
}

TEST_F(PaivaTapahtumaCanvasTest, RendersAWeek)
{
    app.naytaSelitysTapahtumakentalla = true;
    varasto({u"20240101¶Uudenvuodenpäivä¶10:00†Brunssi†0†0†0†PT2H†w1|&h9FD3FF†"_s,
        u"20240102¶¶07:30†Aamulenkki†0†0†0†PT1H†w2†‡09:00†Tiimipalaveri - viikkokatsaus†0†0†0†PT1H30†w3|&hFFE08A†‡09:30†Asiakas ABC-1234†0†0†0†PT1H†w4|&hB5E7A0†‡13:00†Hammaslääkäri†1†0†30†PT1H†w5|&hF4A6A6†Muista kortti"_s,
        u"20240103¶Muista: roskat\\n Posti¶11:00†Lounas http://ravintola.example.fi/lista†0†0†0†PT1H†w6|&hD7C4F2†‡14:00†Koodikatselmointi†0†0†0†PT3H†w7|&h1F4E79†"_s,
        u"20240104¶¶08:00†Juna Tampereelle†0†0†0†PT2H†w8|&hFFFF00†‡16:30†Sali†0†0†0†PT1H†w9†"_s,
        u"20240105¶Perjantai¶12:00†Pitkä iltapäivä työpajassa ja sen jälkeen yhteinen päivällinen†0†0†0†PT3H30†w10|&hFFC870†"_s,
        u"20240107¶Sunnuntai¶"_s});
    QWidget viikko;
    viikko.setAutoFillBackground(true);
    auto *asettelu = new QHBoxLayout(&viikko);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->setSpacing(0);
    QList<PaivaTapahtumaCanvas *> sarakkeet;
    for (int i = 0; i <= 7; ++i) {
        auto *k = new PaivaTapahtumaCanvas(app, &viikko);
        k->setFixedSize(i == 0 ? 110 : 140, 451);
        k->Kangasnumero = i;
        k->isantaIkkuna = &isanta;
        k->onKellonAikaLista = i == 0;
        k->piirraOikeaReuna = i == 7;
        k->naytaTapahtumienPohjaVari = true;
        k->Aseta_ohutLinjavari(app.viikkokalenteri.gvari_tapahtumakalenteri_linjavari);
        k->Aseta_alkuJaLoppuaika(8, 16);
        k->kalenterinPaivays = Date(2024, 1, i == 0 ? 1 : i);
        asettelu->addWidget(k);
        sarakkeet.append(k);
    }
    const qint64 kuvaId = lisaaKuvarivi(u"2024-01-04"_s, 12, tarvolaKyselyt::kuvaTallennettavaksi([] {
        QImage kuva(280, 90, QImage::Format_ARGB32);
        kuva.fill(Qt::transparent);
        QPainter p(&kuva);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(60, 140, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(10, 5, 260, 80));
        p.setPen(Qt::white);
        p.setFont(QFont(u"DejaVu Sans"_s, 20));
        p.drawText(QRectF(10, 5, 260, 80), Qt::AlignCenter, u"Kuva"_s);
        return kuva;
    }()));
    EXPECT_GT(kuvaId, 0);
    for (PaivaTapahtumaCanvas *k : sarakkeet) {
        k->MerkitseKaikki();
    }
    viikko.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viikko));
    EXPECT_EQ(sarakkeet.at(4)->KuvaTieto.size(), 1);

    const QString kansio = testing_support::outputDir();
    QImage kuva = viikko.grab().toImage();
    ASSERT_FALSE(kuva.isNull());
    EXPECT_TRUE(kuva.save(QDir(kansio).filePath(u"tuntiruudukko_viikko.png"_s)));
    // Tuesday starts before the shown hours; Thursday has an event after them.
    EXPECT_TRUE(sarakkeet.at(2)->siirtokolmioYlos);
    EXPECT_TRUE(sarakkeet.at(4)->siirtokolmioAlas);

    // The pop-over of Tuesday's 9 o'clock, two events with their texts.
    QTest::mouseClick(sarakkeet.at(2), Qt::LeftButton, {}, QPoint(60, y(*sarakkeet.at(2), 9)));
    ASSERT_TRUE(sarakkeet.at(2)->suljettavaIkkuna && sarakkeet.at(2)->suljettavaIkkuna->pw);
    EXPECT_TRUE(viikko.grab().toImage().save(QDir(kansio).filePath(u"tuntiruudukko_ponnahdus.png"_s)));
    // Sunday's pop-over goes to the left of its column.
    QTest::mouseClick(sarakkeet.at(7), Qt::LeftButton, {}, QPoint(60, y(*sarakkeet.at(7), 9)));
    QTest::mouseClick(sarakkeet.at(7), Qt::LeftButton, {}, QPoint(60, y(*sarakkeet.at(7), -1)));
    ASSERT_TRUE(sarakkeet.at(7)->suljettavaIkkuna && sarakkeet.at(7)->suljettavaIkkuna->pw);
    EXPECT_LT(sarakkeet.at(7)->suljettavaIkkuna->pw->geometry().right(), sarakkeet.at(7)->x());
    EXPECT_TRUE(viikko.grab().toImage().save(QDir(kansio).filePath(u"tuntiruudukko_ponnahdus_vasen.png"_s)));
}
