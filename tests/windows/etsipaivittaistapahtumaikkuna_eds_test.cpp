#include "windows/etsipaivittaistapahtumaikkuna.h"

#include "almanac/nimipaivatiedot.h"
#include "common/edsbus.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/wait.h"
#include "exchange/icaltuonti.h"
#include "platform/dialogs.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using testing_support::EdsBus;
using testing_support::EdsItem;

namespace
{

// A desktop whose calendar service has only its own calendars, and a program that has imported
// a family calendar: a weekly swim of ten times, a winter holiday week, a parents' evening whose
// reminder comes an hour after its start.
class SiirtoKalenteriin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus = std::make_unique<EdsBus>();
        ASSERT_TRUE(bus->isRunning()) << bus->error().toStdString();
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return platform::dialogs::Button::Action;
        });
        QFile perhe(QStringLiteral(ORVELIA_EXCHANGE_TEST_DATA_DIR "/perhe.ics"));
        ASSERT_TRUE(perhe.open(QIODevice::ReadOnly));
        icaltuonti::Asetukset asetukset = icaltuonti::oletukset(QDate(2026, 12, 28));
        asetukset.vyohyke = QTimeZone("Europe/Helsinki");
        const std::optional<QString> tietueet = icaltuonti::iCal_tiedot_sisaiseksi(perhe.readAll(), asetukset);
        ASSERT_TRUE(tietueet.has_value());
        app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(*tietueet);
    }
    void TearDown() override
    {
        platform::dialogs::setHandler({});
        EXPECT_TRUE(bus->stop()) << bus->error().toStdString();
        bus.reset();
    }

    // Copies the chosen items of the months into the desktop's calendar as the "Kopioi" button of
    // the transfer page does, until the window has closed: the one calendar made for them, empty
    // (and the test failed) when the copy did not end or did not make exactly one.
    QString kopioi(qint64 kuukaudet)
    {
        QStringList uudet = bus->calendars();
        QPointer<EtsiPaivittaisTapahtumaIkkuna> w = new EtsiPaivittaisTapahtumaIkkuna(app);
        w->show();
        w->naytaSiirtosivu(u"Kopioidaanko kolmen kuukauden tapahtumat?"_s, kuukaudet, false);
        w->findChild<QPushButton *>(u"PainikeSiirra0"_s)->click();
        const bool suljettu = testing_support::waitFor(
            [&w] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return w.isNull();
            },
            120'000);
        EXPECT_TRUE(suljettu) << "the transfer window did not close";
        EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'\n').toStdString();
        const QStringList ennen = std::exchange(uudet, bus->calendars());
        for (const QString &k : ennen) {
            uudet.removeOne(k);
        }
        EXPECT_EQ(uudet.size(), 1) << uudet.join(u' ').toStdString();
        return suljettu && uudet.size() == 1 ? uudet.first() : QString();
    }

    TestClock kello {QDateTime(QDate(2026, 12, 28), QTime(10, 0))};
    App app;
    std::unique_ptr<EdsBus> bus;
    QStringList viestit;
};

} // namespace

// Muokkaa › Siirrä tapahtumat Kalenteri-ohjelmaan › Kolmen kuukauden tapahtumat…, "Kopioi".
TEST_F(SiirtoKalenteriin, ThreeMonthsOfAnImportedFamilyCalendarGoIntoACalendarMadeForThem)
{
    app.iCal_siirra_paivittaistapahtumat = true;
    app.iCal_siirra_juhlapaivat = true;
    const QString kalenteri = kopioi(3);
    ASSERT_FALSE(kalenteri.isEmpty());
    EXPECT_EQ(bus->displayName(kalenteri), u"Orvelia kalenteri"_s);
    const QList<EdsItem> kohteet = bus->items(kalenteri);
    const auto otsikolla = [&kohteet](const QString &otsikko) {
        QList<EdsItem> l;
        for (const EdsItem &k : kohteet) {
            if (k.summary.trimmed() == otsikko) {
                l << k;
            }
        }
        return l;
    };
    // Every swim of the three months, the holiday week on its first day, the parents' evening
    // with its reminder an hour after the start, and the holidays around them.
    EXPECT_EQ(otsikolla(u"Uinti Itäkeskuksen uimahalli"_s).size(), 10);
    const QList<EdsItem> loma = otsikolla(u"Hiihtoloma"_s);
    ASSERT_EQ(loma.size(), 1);
    EXPECT_EQ(loma[0].start, u"20270301"_s);
    const QList<EdsItem> ilta = otsikolla(u"Vanhempainilta"_s);
    ASSERT_EQ(ilta.size(), 1);
    EXPECT_EQ(ilta[0].start, u"20270112T180000"_s);
    EXPECT_EQ(ilta[0].alarmTriggers, QList<int> {3600});
    EXPECT_TRUE(std::ranges::any_of(kohteet, [](const EdsItem &k) {
        return k.summary == u"Pääsiäinen (P)"_s && k.start == u"20270328"_s;
    }));
    // No item without a title: the entry that carries an imported day message's identifier is
    // no event.
    EXPECT_TRUE(otsikolla(QString()).isEmpty());
}

// The name days go into the desktop's calendar as the planner and the week window show them for
// that day and year: in 2027 Henna, Henni and Henriikka stand on 19 January, Sebastian alone on
// the 20th, where older lists had the three.
TEST_F(SiirtoKalenteriin, NameDaysGoOnTheDaysOnWhichTheProgramShowsThem)
{
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    kello.set(QDateTime(QDate(2027, 1, 16), QTime(10, 0)));
    app.iCal_siirra_suomiNimi = true;
    const QString kalenteri = kopioi(1);
    ASSERT_FALSE(kalenteri.isEmpty());
    QMap<QString, QString> paivilla;
    for (const EdsItem &k : bus->items(kalenteri)) {
        paivilla[k.start] = k.summary;
    }
    EXPECT_EQ(paivilla.size(), 14) << "every day of the two weeks has Finnish names";
    struct Case {
        const char *name;
        QString paiva, nimet;
    };
    const Case cases[] = {
        {"names that came to 19 January in 2010", u"20270119"_s, u"Heikki, Henna, Henni, Henri, Henriikka, Henrik, Henrikki"_s},
        {"20 January without the names it had up to 2009", u"20270120"_s, u"Sebastian"_s},
        {"a day whose names stayed", u"20270121"_s, u"Aune, Auni, Netta, Oona"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paivilla.value(c.paiva), c.nimet);
    }
}
