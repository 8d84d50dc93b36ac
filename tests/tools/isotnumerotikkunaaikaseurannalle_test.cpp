#include "tools/isotnumerotikkunaaikaseurannalle.h"

#include "common/menusinsight.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "state/aikaseuranta.h"
#include "state/app.h"
#include "tools/tekstinayttokangas.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class IsoSeuranta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The main screen of a notebook less a top panel of 25.
        platform::setScreenAreasSource([] {
            return QList<QRect> {QRect(0, 25, 1440, 875)};
        });
        app.Seurannat << AikaSeurantaLuokka {.Perusaika = u"2025-03-31 09:59:00"_s, .Nimi = u"Kahvi"_s, .Esitystapa = 1, .ID = 4};
    }
    void TearDown() override
    {
        platform::setScreenAreasSource({});
        qDeleteAll(platform::Window::openWindows());
    }

    isotNumerotIkkunaAikaseurannalle *uusi(qint64 id)
    {
        auto *w = new isotNumerotIkkunaAikaseurannalle(app);
        w->AikaSeurantaID = id;
        w->show();
        return w;
    }
    static void aktivoi(isotNumerotIkkunaAikaseurannalle *w)
    {
        QEvent aktivointi(QEvent::WindowActivate);
        QApplication::sendEvent(w, &aktivointi);
    }

    App app;
    TestClock kello {at(2025, 3, 31, 10, 0, 0)};
};

} // namespace

TEST_F(IsoSeuranta, OpensAcrossTheMainScreen)
{
    isotNumerotIkkunaAikaseurannalle *w = uusi(4);
    EXPECT_EQ(w->content()->size(), QSize(1390, 139));
    EXPECT_EQ(w->naytto()->size(), QSize(1388, 137));
    EXPECT_EQ(w->naytto()->TextSize, 100);
    EXPECT_TRUE(w->naytto()->Bold);
    EXPECT_EQ(w->findChild<QTimer *>(u"TimerAjanSeuranta"_s)->interval(), 10);
    EXPECT_TRUE(w->findChild<QTimer *>(u"TimerAjanSeuranta"_s)->isActive());

    // Only after the window has been in front does the text follow the height: 0.7 of the canvas.
    w->resizeContent(QSize(1390, 300));
    EXPECT_EQ(w->naytto()->TextSize, 100);
    aktivoi(w);
    w->resizeContent(QSize(1000, 300));
    EXPECT_EQ(w->naytto()->TextSize, 208);
    EXPECT_EQ(app.IsonNumeroIkkunanToiveLeveys, 1000);
}

TEST_F(IsoSeuranta, FollowsItsMomentByIdentifier)
{
    isotNumerotIkkunaAikaseurannalle *w = uusi(4);
    isotNumerotIkkunaAikaseurannalle *tyhja = uusi(0);
    w->TimerAjanSeuranta_Action();
    tyhja->TimerAjanSeuranta_Action();
    EXPECT_EQ(w->naytto()->Text, u"Kahvi   60 sekuntia"_s);
    EXPECT_EQ(tyhja->naytto()->Text, QString());

    app.Seurannat[0].Nimi = u"Tee"_s;
    kello.addSecs(1);
    w->TimerAjanSeuranta_Action();
    EXPECT_EQ(w->naytto()->Text, u"Tee   61 sekuntia"_s);

    // A removed moment leaves its last text; a new one of the same identifier is taken up.
    app.Seurannat.clear();
    kello.addSecs(1);
    w->TimerAjanSeuranta_Action();
    EXPECT_EQ(w->naytto()->Text, u"Tee   61 sekuntia"_s);
    AikaSeurantaLuokka uusi;
    uusi.ID = 4;
    uusi.Nimi = u"Uusi"_s;
    uusi.Perusaika = u"2025-03-31 10:00:00"_s;
    uusi.Esitystapa = 1;
    app.Seurannat << uusi;
    w->TimerAjanSeuranta_Action();
    EXPECT_EQ(w->naytto()->Text, u"Uusi   2 sekuntia"_s);
}

// The text runs at 300 points a second of the steady clock, however the ticks fall and whatever
// the wall clock does.
TEST_F(IsoSeuranta, ScrollsByTheSteadyClock)
{
    isotNumerotIkkunaAikaseurannalle *w = uusi(4);
    tekstiNayttoKangas *naytto = w->naytto();
    naytto->TekstinPituus = 5000;
    w->TimerAjanSeuranta_Action();
    EXPECT_EQ(naytto->Paikka(), 0);
    kello.addMsecs(100);
    w->TimerAjanSeuranta_Action();
    EXPECT_EQ(naytto->Paikka(), -30);
    // A late tick moves as far as the time that passed.
    kello.addMsecs(1000);
    w->TimerAjanSeuranta_Action();
    EXPECT_EQ(naytto->Paikka(), -330);
    // Setting the wall clock an hour back moves nothing.
    kello.set(at(2025, 3, 31, 9, 0, 0));
    w->TimerAjanSeuranta_Action();
    EXPECT_EQ(naytto->Paikka(), -330);

    // Once all of the text has left at the left, it comes in again at the right edge.
    naytto->TekstinPituus = 300;
    w->TimerAjanSeuranta_Action();
    EXPECT_EQ(naytto->Paikka(), naytto->width());
}

TEST_F(IsoSeuranta, ColourMenuOffersTheInverseAndTheSchemes)
{
    isotNumerotIkkunaAikaseurannalle *w = uusi(4);
    const std::unique_ptr<QMenu> valikko(w->varivalikko());
    QStringList tekstit;
    for (const QAction *kohta : valikko->actions()) {
        tekstit << (kohta->isSeparator() ? u"-"_s : kohta->text());
    }
    EXPECT_EQ(tekstit,
        (QStringList {u"Vastavärit"_s,
            u"-"_s,
            u"Musta–valkoinen"_s,
            u"Puna-kelta"_s,
            u"Ruskeat"_s,
            u"Siniset"_s,
            u"Violetit"_s,
            u"Harmaat"_s,
            u"Kelta-oranssi"_s,
            u"Kelta-ruskea"_s,
            u"Sini-ruskea"_s,
            u"Vihreät"_s,
            u"Indigot"_s}));
}

// Open, the menu gives the inverse, a command, its letter; the schemes are values to pick and go
// without one.
TEST_F(IsoSeuranta, TheColourSchemesGoWithoutLettersAndTheInverseKeepsItsOwn)
{
    isotNumerotIkkunaAikaseurannalle *w = uusi(4);
    aktivoi(w);
    const QList<ShownItem> kohdat = contextMenuAt(w, w->rect().center());
    ASSERT_EQ(kohdat.size(), 12);
    EXPECT_EQ(kohdat.first().text, u"&Vastavärit"_s);
    QStringList kirjaimelliset;
    for (const ShownItem &k : kohdat.mid(1)) {
        if (!QKeySequence::mnemonic(k.text).isEmpty()) {
            kirjaimelliset << k.text;
        }
    }
    EXPECT_EQ(kirjaimelliset, QStringList());
}

TEST_F(IsoSeuranta, ColourSchemesCarryToLaterWindows)
{
    isotNumerotIkkunaAikaseurannalle *w = uusi(4);
    tekstiNayttoKangas *naytto = w->naytto();
    // No preferences: "Harmaat".
    EXPECT_EQ(naytto->TextColor, QColor(0x676767));
    EXPECT_EQ(naytto->BackColor, QColor(0xC7C4BD));

    w->valitseVarit(u"Indigot"_s);
    EXPECT_EQ(naytto->TextColor, QColor(0x00053D));
    EXPECT_EQ(naytto->BackColor, QColor(0x91A1C2));
    EXPECT_EQ(w->contentBackground(), QColor(0x91A1C2));
    w->valitseVarit(u"Vastavärit"_s);
    EXPECT_EQ(naytto->TextColor, QColor(0x91A1C2));
    EXPECT_EQ(naytto->BackColor, QColor(0x00053D));
    EXPECT_EQ(w->contentBackground(), QColor(0x00053D));
    EXPECT_EQ(app.isoNumeroKangasTekstiVari, QColor(0x00053D));
    EXPECT_EQ(app.isoNumeroKangasTaustaVari, QColor(0x91A1C2));

    // A scheme chosen while inverted shows in its normal form; an open window keeps its own.
    isotNumerotIkkunaAikaseurannalle *toinen = uusi(4);
    EXPECT_EQ(toinen->naytto()->TextColor, QColor(0x00053D));
    w->valitseVarit(u"Puna-kelta"_s);
    EXPECT_EQ(naytto->TextColor, QColor(0xA30001));
    EXPECT_EQ(naytto->BackColor, QColor(0xFFDE03));
    EXPECT_EQ(toinen->naytto()->BackColor, QColor(0x91A1C2));

    // Equal colours in the settings open black on white.
    app.isoNumeroKangasTekstiVari = app.isoNumeroKangasTaustaVari = QColor(0x123456);
    isotNumerotIkkunaAikaseurannalle *kolmas = uusi(4);
    EXPECT_EQ(kolmas->naytto()->TextColor, QColor(Qt::black));
    EXPECT_EQ(kolmas->naytto()->BackColor, QColor(Qt::white));
}

// The scheme colours the content only: the menu bar keeps the desktop's colours in every scheme,
// also on the dark background of the inverted "Indigot".
TEST_F(IsoSeuranta, TheMenuBarStaysReadableInEveryScheme)
{
    isotNumerotIkkunaAikaseurannalle *w = uusi(4);
    const QPalette tyopoyta = QApplication::palette();
    for (const QString &valinta : {u"Indigot"_s, u"Vastavärit"_s, u"Musta–valkoinen"_s, u"Vastavärit"_s}) {
        SCOPED_TRACE(valinta.toStdString());
        w->valitseVarit(valinta);
        ASSERT_NE(w->menuBar(), nullptr);
        EXPECT_EQ(w->menuBar()->palette().color(QPalette::Window), tyopoyta.color(QPalette::Window));
        EXPECT_EQ(w->menuBar()->palette().color(QPalette::WindowText), tyopoyta.color(QPalette::WindowText));
        EXPECT_EQ(w->menuBar()->palette().color(QPalette::ButtonText), tyopoyta.color(QPalette::ButtonText));
    }
    EXPECT_EQ(w->contentBackground(), QColor(Qt::black));
}

TEST_F(IsoSeuranta, FileCloseClosesIt)
{
    const QPointer<isotNumerotIkkunaAikaseurannalle> w(uusi(4));
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileSulje"_s, 0, w));
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(IsoSeuranta, Picture)
{
    isotNumerotIkkunaAikaseurannalle *w = uusi(4);
    w->TimerAjanSeuranta_Action();
    w->grab().save(testing_support::outputDir() + u"/isotnumerotikkunaaikaseurannalle.png"_s);
}
