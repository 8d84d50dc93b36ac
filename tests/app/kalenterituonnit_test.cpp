#include "app/kalenterituonnit.h"

#include "canvases/paivakalenterimalli.h"
#include "canvases/paivatapahtumamalli.h"
#include "common/opennotices.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "common/wait.h"
#include "platform/dialogs.h"
#include "state/app.h"
#include "state/nayttoteksti.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

class KalenterituonnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20240105¶Oma viesti¶09:00†Oma†0†0†0†PT1H†oma-2024†"_s));
    }

    // The open notice's headline and explanation, as the user reads them.
    QString ilmoitus() const
    {
        auto *laatikko = qobject_cast<QMessageBox *>(tuonnit.ilmoitus());
        if (!laatikko) {
            return {};
        }
        return laatikko->informativeText().isEmpty() ? laatikko->text() : laatikko->text() + u" | "_s + laatikko->informativeText();
    }

    // Runs the event loop until every import given has ended and its notice was read; counts
    // the turns of a timer meanwhile.
    int odota()
    {
        int tikit = 0;
        QEventLoop silmukka;
        QTimer tikitys;
        QObject::connect(&tikitys, &QTimer::timeout, &silmukka, [&] {
            ++tikit;
            if (!tuonnit.kesken()) {
                silmukka.quit();
            }
        });
        QTimer::singleShot(120'000, &silmukka, &QEventLoop::quit);
        tikitys.start(1);
        silmukka.exec();
        EXPECT_FALSE(tuonnit.kesken());
        return tikit;
    }

    // The notices as they show and change; none waits for an answer.
    testing_support::OpenNotices ilmoitukset;
    QStringList &viestit = ilmoitukset.texts;
    QList<platform::dialogs::Icon> &kuvakkeet = ilmoitukset.icons;
    App app;
    Kalenterituonnit tuonnit {app};
};

} // namespace

// Files given one after another are imported in their order, each into the store once it has
// been read whole, and told together in one notice that changes as each ends.
TEST_F(KalenterituonnitTest, FilesAreImportedInTurnAndToldTogether)
{
    const QString juhlat = testing_support::fileInHome(u"Juhlat.ics"_s,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-RELCALID:juhlien-kalenteri\r\nBEGIN:VEVENT\r\nUID:juhlat-2024-tammikuu\r\nDTSTART:20240105T160000Z\r\n"
        "DURATION:PT2H\r\nSUMMARY:Juhlat\r\nLOCATION:Sali\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const QString loma = testing_support::fileInHome(u"Loma.ics"_s,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:loma-2024-helmikuu\r\nDTSTART;VALUE=DATE:20240219\r\nSUMMARY:Hiihtoloma\r\n"
        "DESCRIPTION:Koulut kiinni\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:tyhja-2024-helmikuu\r\nDTSTART;VALUE=DATE:20240220\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:ei-alkua-2024-helmikuu\r\nSUMMARY:Ei alkua\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    tuonnit.tuo(juhlat);
    tuonnit.tuo(loma);
    EXPECT_TRUE(tuonnit.kesken());
    // Nothing reaches the store before the helper has read the file.
    EXPECT_EQ(app.tapahtumavarasto.teksti(), u"20240105¶Oma viesti¶09:00†Oma†0†0†0†PT1H†oma-2024†"_s);
    EXPECT_GT(odota(), 0);
    EXPECT_EQ(app.tapahtumavarasto.teksti(),
        u"20240105¶Oma viesti¶09:00†Oma†0†0†0†PT1H†oma-2024†‡18:00†Juhlat Sali†0†0†0†PT02H00†juhlat-2024-tammikuu†\n"
        "20240219¶Hiihtoloma¶†††††††loma-2024-helmikuu\n20240220¶ ¶†††††††tyhja-2024-helmikuu"_s);
    EXPECT_EQ(app.iCal_kalenteri_IDnumero, u"juhlien-kalenteri"_s);
    const QString lopuksi = u"Kalenteritiedostot on luettu: 2/2. | Niistä tuotiin 3 uutta tapahtumaa. Yksi tapahtuma jäi tuomatta, koska siltä puuttui "
                            "alkuaika tai sen aika oli virheellinen."_s;
    EXPECT_EQ(viestit, (QStringList {u"Kalenteritiedostoja tuodaan: 1/2 luettu. | Niistä tuotiin yksi uusi tapahtuma."_s, lopuksi}));
    EXPECT_EQ(kuvakkeet, (QList {platform::dialogs::Icon::Note, platform::dialogs::Icon::Note}));
    EXPECT_EQ(ilmoitus(), lopuksi);
    EXPECT_FALSE(tuonnit.ilmoitus()->isModal());

    // The same file again, alone: its own notice says that nothing was new.
    viestit.clear();
    QPointer<QWidget> ensimmainen = tuonnit.ilmoitus();
    tuonnit.tuo(juhlat);
    odota();
    EXPECT_EQ(viestit,
        QStringList {u"Kalenteritiedostosta ”%1” ei tuotu yhtään tapahtumaa. | Yksi tapahtuma oli jo kalenterissa, joten sitä ei tuotu uudelleen."_s.arg(
            juhlat)});
    EXPECT_NE(tuonnit.ilmoitus(), ensimmainen.data());
    EXPECT_TRUE(ensimmainen) << "the earlier notice stays for its reader";
}

// The files not yet imported are the one being read and those waiting; a file whose events are
// in the store is not among them while its notice is still being read.
TEST_F(KalenterituonnitTest, TheFilesNotYetImportedAreTheOneBeingReadAndThoseWaiting)
{
    const auto kalenteri = [](const QString &nimi) {
        return testing_support::fileInHome(nimi,
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:" + nimi.toUtf8() + "-2024\r\nDTSTART:20240105T160000Z\r\nSUMMARY:Juhlat\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    };
    const QString juhlat = kalenteri(u"Juhlat.ics"_s);
    const QString loma = kalenteri(u"Loma.ics"_s);
    QList<QStringList> ilmoittaessa;
    platform::dialogs::setOpenObserver([&](const platform::dialogs::Message &) {
        ilmoittaessa.append(tuonnit.tuomatta());
    });
    EXPECT_EQ(tuonnit.tuomatta(), QStringList());
    tuonnit.tuo(juhlat);
    tuonnit.tuo(loma);
    EXPECT_EQ(tuonnit.tuomatta(), (QStringList {juhlat, loma}));
    odota();
    EXPECT_EQ(ilmoittaessa, (QList<QStringList> {{loma}, {}}));
    EXPECT_EQ(tuonnit.tuomatta(), QStringList());
}

// A document that would hold the reader past its budget is refused whole: the store stays as it
// was, the program's loop runs meanwhile, and the user reads why.
TEST_F(KalenterituonnitTest, ARefusedDocumentLeavesTheStoreAsItWas)
{
    const QString raskas = testing_support::fileInHome(u"Raskas.ics"_s,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:kaukainen-saanto-2024\r\nDTSTART:20240301T000000Z\r\n"
        "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29\r\nSUMMARY:Karkauspäivä\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:toinen-2024\r\n"
        "DTSTART:20240106T100000Z\r\nSUMMARY:Toinen\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const QString ennen = app.tapahtumavarasto.teksti();
    tuonnit.tuo(raskas);
    EXPECT_GT(odota(), 0);
    EXPECT_EQ(app.tapahtumavarasto.teksti(), ennen);
    EXPECT_EQ(
        viestit, QStringList {u"Kalenteritiedoston ”%1” lukeminen kesti liian kauan, joten se keskeytettiin eikä tiedostosta tuotu tapahtumia."_s.arg(raskas)});
    EXPECT_EQ(kuvakkeet, QList {platform::dialogs::Icon::Caution});
}

// An import that takes a while shows its progress in a window that takes no input from the
// program's own, and is gone when the import ends.
TEST_F(KalenterituonnitTest, ALongImportShowsItsProgress)
{
    QByteArray teksti = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (int i = 0; i < 2000; ++i) {
        teksti += "BEGIN:VEVENT\r\nUID:edistys-" + QByteArray::number(i) + "-2024\r\nDTSTART:20240110T080000Z\r\nSUMMARY:Tapahtuma\r\nEND:VEVENT\r\n";
    }
    const QString tiedosto = testing_support::fileInHome(u"Suuri.ics"_s, teksti + "END:VCALENDAR\r\n");
    tuonnit.asetaEdistyksenViive(0);
    QStringList nahdyt;
    QTimer katsoja;
    QObject::connect(&katsoja, &QTimer::timeout, &tuonnit, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *edistys = qobject_cast<QProgressDialog *>(w); edistys && edistys->isVisible()) {
                nahdyt.append(edistys->labelText());
            }
        }
    });
    katsoja.start(0);
    tuonnit.tuo(tiedosto);
    odota();
    ASSERT_FALSE(nahdyt.isEmpty());
    EXPECT_EQ(nahdyt.constFirst(), u"Tuodaan tapahtumia kalenteritiedostosta ”%1”…"_s.arg(tiedosto));
    katsoja.stop();
    const auto avoimet = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::ranges::none_of(avoimet, [](QWidget *w) {
        return qobject_cast<QProgressDialog *>(w) != nullptr;
    }));
    EXPECT_EQ(viestit, QStringList {u"Kalenteritiedostosta ”%1” tuotiin 2\u00A0000 tapahtumaa päivälle 10.1.2024."_s.arg(tiedosto)});
}

// A calendar file through the real import into the alarm check and a day's column: a reminder two
// hours after the start, and one 15 minutes before the end (RELATED=END), ring at those moments
// and not at the start; an all-day event of three days by its DTEND shows on its first day, as
// every all-day event does, and the notice says it was placed there. One whose DURATION gives its
// length keeps it in an entry without a start.
TEST_F(KalenterituonnitTest, RemindersAfterTheStartRingAndSeveralDayEventsShowOnTheirFirstDay)
{
    const QString tiedosto = testing_support::fileInHome(u"Messut.ics"_s,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
        "BEGIN:VEVENT\r\nUID:jalkeen-alun-2024\r\nDTSTART:20240305T080000Z\r\nDURATION:PT1H\r\nSUMMARY:Soita takaisin\r\n"
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT2H\r\nEND:VALARM\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:ennen-loppua-2024\r\nDTSTART:20240305T090000Z\r\nDTEND:20240305T110000Z\r\nSUMMARY:Kokous\r\n"
        "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER;RELATED=END:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:messut-2024\r\nDTSTART;VALUE=DATE:20240304\r\nDTEND;VALUE=DATE:20240307\r\nSUMMARY:Messut\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:leiri-2024\r\nDTSTART;VALUE=DATE:20240305\r\nDURATION:P2D\r\nSUMMARY:Leiri\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n");
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(QString()));
    tuonnit.tuo(tiedosto);
    odota();
    EXPECT_EQ(viestit,
        QStringList {u"Kalenteritiedostosta ”%1” tuotiin 4 tapahtumaa päiville 4.3.2024–5.3.2024. | Yksi usean päivän tapahtuma merkittiin alkupäivälleen."_s.arg(
            tiedosto)});
    EXPECT_TRUE(app.tapahtumavarasto.paivanTietue(platform::Date(2024, 3, 5)).contains(u"‡†Leiri †0†0†0†P2D†leiri-2024†"_s))
        << app.tapahtumavarasto.paivanTietue(platform::Date(2024, 3, 5)).toStdString();

    QStringList soineet;
    TestClock kello(QDateTime(QDate(2024, 3, 5), QTime(9, 59)));
    const auto tikita = [&](const QTime &aika) {
        kello.set(QDateTime(QDate(2024, 3, 5), aika));
        app.HalytysTapahtumat.laskeHalytysHetki(app.tapahtumavarasto, [&](const KalenteriAlarmLuokka &h) {
            soineet << h.summarySyote.trimmed() + u' ' + aika.toString(u"HH:mm"_s);
        });
    };
    app.HalytysTapahtumat.TeeHalytysTapahtumat(app.tapahtumavarasto);
    for (const QTime &aika : {QTime(10, 0, 30), QTime(11, 0, 30), QTime(11, 59, 59), QTime(12, 0, 30), QTime(12, 44, 59), QTime(12, 45, 30), QTime(13, 30)}) {
        tikita(aika);
    }
    EXPECT_EQ(soineet, (QStringList {u"Soita takaisin 12:00"_s, u"Kokous 12:45"_s}));

    app.paivittaisetViikkoKaleen = true;
    const auto sarakkeessa = [this](int paiva) {
        PaivaTapahtumaMalli sarake;
        sarake.kalenterinPaivays = platform::Date(2024, 3, paiva);
        sarake.merkitseTapahtumat(app);
        return sarake.paivittaistapahtumat().filter(u"Messut"_s).size();
    };
    EXPECT_EQ(sarakkeessa(4), 1);
    EXPECT_EQ(sarakkeessa(5), 0);
    // The one that keeps its length is an untimed line of its first day, no timed box.
    {
        PaivaTapahtumaMalli sarake;
        sarake.kalenterinPaivays = platform::Date(2024, 3, 5);
        sarake.merkitseTapahtumat(app);
        EXPECT_TRUE(sarake.paivittaistapahtumat().contains(u"Leiri"_s)) << sarake.paivittaistapahtumat().join(u'|').toStdString();
    }

    // So in the month calendars, the day block and the day-events window: on the first day
    // only, past days' entries shown.
    app.paivittaisetPaivyriin = true;
    app.naytaVanhatMerkinnatKKlistassa = true;
    const std::function<QString(int)> nakymat[] = {
        [this](int paiva) {
            return store::palautaPaivaTapahtumat(app, platform::Date(2024, 3, paiva), false, true, false, false, false);
        },
        [this](int paiva) {
            PaivaKalenteriMalli lohko(app);
            lohko.naytaPaivittaistapahtumat = true;
            lohko.Aseta_kalenteriPaivays(paiva, 3, 2024);
            lohko.Merkitse_kaikki();
            return lohko.kokoaTeksti();
        },
        [this](int paiva) {
            return store::paivaTapahtumaIkkunanTaytto(app, u"%1.3.2024"_s.arg(paiva)).value_or(store::PaivaTapahtumaIkkunanSisalto {}).teksti;
        },
    };
    for (std::size_t i = 0; i < std::size(nakymat); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nakymat[i](4).count(u"Messut"_s), 1) << nakymat[i](4).toStdString();
        EXPECT_EQ(nakymat[i](5).count(u"Messut"_s), 0);
        EXPECT_EQ(nakymat[i](6).count(u"Messut"_s), 0);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nakymat[i](5).count(u"Leiri"_s), 1) << nakymat[i](5).toStdString();
        EXPECT_EQ(nakymat[i](6).count(u"Leiri"_s), 0);
    }
}
