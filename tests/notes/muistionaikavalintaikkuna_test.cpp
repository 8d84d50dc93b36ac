#include "notes/muistionaikavalintaikkuna.h"

#include "canvases/skaalautuvakalentericanvas.h"
#include "common/appearance.h"
#include "common/kuukausialueet.h"
#include "common/printers.h"
#include "common/tekstiensovitus.h"
#include "common/titlebuttons.h"
#include "notes/muistioikkuna.h"
#include "notes/muistiotietokanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/sound.h"
#include "state/app.h"
#include "ui/paper.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
struct Paivavalinta : ::testing::Test {
    void SetUp() override
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([] {});
        QDir().mkpath(QFileInfo(oma).path());
        for (const QString &tiedosto : {oma, toinen}) {
            ASSERT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::Luotu);
            ASSERT_TRUE(Muistiotietokanta(tiedosto).lisaa({.otsikko = u"Muistio"_s}, {2024, 3, 5}));
        }
    }
    void TearDown() override
    {
        for (const QPointer<QWidget> &w : std::as_const(ikkunat)) {
            delete w.data();
        }
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    MuistionAikaValintaIkkuna *dialogi(const QString &tallennettu = {})
    {
        auto *w = new MuistionAikaValintaIkkuna(app);
        w->asetaTietue(oma, 1, Muistiotietokanta(oma).tietue(1)->kirjattu, u"Muistio: it's"_s, tallennettu);
        ikkunat << w;
        w->show();
        QCoreApplication::processEvents();
        return w;
    }
    static SkaalautuvaKalenteriCanvas *kalenteri(QWidget *w)
    {
        return w->findChild<SkaalautuvaKalenteriCanvas *>(u"Kuukausikalenteri"_s);
    }
    static void nayttaa(QWidget *w, int vuosi, int kuukausi)
    {
        kalenteri(w)->Aseta_kalenteriPaivays(1, kuukausi, vuosi);
        kalenteri(w)->LaskePaivaMatriisi();
    }
    // A click released in the middle of a cell of the 8 × 8 grid.
    static void napauta(MuistionAikaValintaIkkuna *w, int sarake, int rivi)
    {
        const SkaalautuvaKalenteriCanvas *k = kalenteri(w);
        w->kalenteriaNapautettu(int((sarake + 0.5) * k->width() / 8.0), int((rivi + 0.5) * k->height() / 8.0));
    }
    static QString paiva(QWidget *w)
    {
        return w->findChild<QLineEdit *>(u"TextField1"_s)->text();
    }
    static void paina(QWidget *w, int i)
    {
        w->findChild<QPushButton *>(u"Painike_"_s + QString::number(i))->click();
        QCoreApplication::processEvents();
    }
    static std::string lisatietoja(const QString &tiedosto)
    {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
        const SQLite::Column arvo = tietokanta.execAndGet("select lisatietoja from memo where ID=1");
        return arvo.isNull() ? "NULL" : arvo.getString();
    }

    App app;
    QStringList viestit;
    QList<QPointer<QWidget>> ikkunat;
    const QString oma = Muistiotietokanta::oletusTiedosto();
    const QString toinen = QFileInfo(oma).path() + u"/Toinen.ovld"_s;
};

// The dialog can be resized but has only close and minimise buttons, no maximise button.
TEST_F(Paivavalinta, TheDialogHasCloseAndMinimiseButtonsAndCanBeResized)
{
    MuistionAikaValintaIkkuna *w = dialogi();
    EXPECT_EQ(testing_support::titleButtons(w), (QStringList {u"close"_s, u"minimise"_s}));
    EXPECT_TRUE(w->isVisible());
    const QSize koko = w->size();
    w->resize(koko + QSize(100, 80));
    EXPECT_EQ(w->size(), koko + QSize(100, 80));
}

TEST_F(Paivavalinta, AClickOnADayCellWritesItsDate)
{
    struct Case {
        const char *name;
        int vuosi, kuukausi, sarake, rivi;
        QString odotettu;
    };
    const Case cases[] = {
        {"previous month's day in the first week row", 2025, 1, 1, 2, u"30.12.2024"_s},
        {"a month starting on Monday has no previous-month days", 2025, 12, 1, 2, u"1.12.2025"_s},
        {"next month's day in the last week row", 2025, 12, 1, 7, u"5.1.2026"_s},
        {"February of 28 days from a Monday fills two rows of March", 2027, 2, 7, 6, u"7.3.2027"_s},
        {"a day of the shown month", 2025, 1, 3, 4, u"15.1.2025"_s},
        {"week-number column", 2025, 1, 0, 4, {}},
        {"title row", 2025, 1, 3, 0, {}},
        {"weekday-name row", 2025, 1, 3, 1, {}},
    };
    MuistionAikaValintaIkkuna *w = dialogi();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->findChild<QLineEdit *>(u"TextField1"_s)->clear();
        nayttaa(w, c.vuosi, c.kuukausi);
        napauta(w, c.sarake, c.rivi);
        EXPECT_EQ(paiva(w), c.odotettu);
        EXPECT_EQ(kalenteri(w)->KerroPaivaysTiedot().month(), c.kuukausi);
    }
    w->kalenteriaNapautettu(-3, 100);
    EXPECT_TRUE(paiva(w).isEmpty());
}

TEST_F(Paivavalinta, StepsTheShownMonthAndStopsBefore1754)
{
    enum class Suunta { Taakse, Eteen };
    struct Case {
        const char *name;
        int vuosi, kuukausi;
        Suunta suunta;
        Qt::KeyboardModifiers napit;
        int odotettuVuosi, odotettuKuukausi;
        bool varoitus;
    };
    const Case cases[] = {
        {"forward from December", 2025, 12, Suunta::Eteen, {}, 2026, 1, false},
        {"back from January", 2025, 1, Suunta::Taakse, {}, 2024, 12, false},
        {"Shift forward from October", 2025, 10, Suunta::Eteen, Qt::ShiftModifier, 2026, 2, false},
        {"Shift back from March", 2025, 3, Suunta::Taakse, Qt::ShiftModifier, 2024, 11, false},
        {"Option forward keeps the month", 2025, 3, Suunta::Eteen, Qt::AltModifier, 2026, 3, false},
        {"back from February 1754", 1754, 2, Suunta::Taakse, {}, 1754, 1, false},
        {"back from January 1754 warns", 1754, 1, Suunta::Taakse, {}, 1754, 1, true},
        {"Shift back from May 1754", 1754, 5, Suunta::Taakse, Qt::ShiftModifier, 1754, 1, false},
        {"Shift back from April 1754 warns", 1754, 4, Suunta::Taakse, Qt::ShiftModifier, 1754, 4, true},
        {"Option back from January 1755", 1755, 1, Suunta::Taakse, Qt::AltModifier, 1754, 1, false},
        {"Option back within 1754 warns", 1754, 12, Suunta::Taakse, Qt::AltModifier, 1754, 12, true},
    };
    MuistionAikaValintaIkkuna *w = dialogi();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        viestit.clear();
        nayttaa(w, c.vuosi, c.kuukausi);
        w->nappaimet = [&c] {
            return c.napit;
        };
        if (c.suunta == Suunta::Eteen) {
            w->SiirrySeuraavaanKuukauteen();
        } else {
            w->SiirryEdelliseenKuukauteen();
        }
        const platform::Date nyt = kalenteri(w)->KerroPaivaysTiedot();
        EXPECT_EQ(nyt.year(), c.odotettuVuosi);
        EXPECT_EQ(nyt.month(), c.odotettuKuukausi);
        EXPECT_EQ(viestit.size(), c.varoitus ? 1 : 0);
    }
}

TEST_F(Paivavalinta, ApplyNeedsADayAndStoresTheNoteInTheRecordsOwnFile)
{
    // A memo window of another file is in front: the note still goes to the dialog's record.
    auto *edessa = new muistioikkuna(app);
    edessa->asetaTiedosto(toinen);
    ikkunat << edessa;
    edessa->show();
    MuistionAikaValintaIkkuna *w = dialogi();
    QPointer<MuistionAikaValintaIkkuna> auki = w;
    QSignalSpy suljettu(w, &MuistionAikaValintaIkkuna::suljettu);
    auto *label2 = w->findChild<QLabel *>(u"Label2"_s);

    paina(w, 0);
    EXPECT_EQ(label2->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(lisatietoja(oma), "NULL");
    ASSERT_FALSE(auki.isNull());

    nayttaa(w, 2025, 3);
    napauta(w, 3, 3); // Wednesday 5 March 2025
    EXPECT_EQ(label2->palette().color(QPalette::WindowText), w->palette().color(QPalette::WindowText));
    paina(w, 0);
    EXPECT_EQ(lisatietoja(oma), "5.3.2025\tMuistio: it\x0bs");
    EXPECT_EQ(lisatietoja(toinen), "NULL");
    EXPECT_TRUE(auki.isNull());
    EXPECT_EQ(suljettu.size(), 1);
}

TEST_F(Paivavalinta, RemoveStoresTheEmptyNoteAndCancelStoresNothing)
{
    QByteArray luettu = Muistiotietokanta(oma).tietue(1)->luettuMerkinta;
    ASSERT_EQ(Muistiotietokanta(oma).asetaLisatietoja(1, Muistiotietokanta(oma).tietue(1)->kirjattu, luettu, u"1.1.2025\tvanha"_s), Kirjoitus::Tehty);
    MuistionAikaValintaIkkuna *peruttava = dialogi(u"1.1.2025\tvanha"_s);
    EXPECT_EQ(peruttava->findChild<QLabel *>(u"Nakyvyystieto"_s)->text(), u"Kalenterissa 1.1.2025 näkyy merkintä: vanha"_s);
    QSignalSpy peruttu(peruttava, &MuistionAikaValintaIkkuna::suljettu);
    paina(peruttava, 1);
    EXPECT_EQ(lisatietoja(oma), "1.1.2025\tvanha");
    EXPECT_EQ(peruttu.size(), 1);

    paina(dialogi(u"1.1.2025\tvanha"_s), 2);
    EXPECT_EQ(lisatietoja(oma), "");
}
} // namespace

// The month calendar shows the public holidays in the Sunday colour: Epiphany on a Wednesday is
// red, the Tuesday before it is not.
TEST_F(Paivavalinta, HolidaysShowInTheSundayColour)
{
    MuistionAikaValintaIkkuna *w = dialogi();
    nayttaa(w, 2027, 1);
    SkaalautuvaKalenteriCanvas *k = kalenteri(w);
    const QImage kuva = k->grab().toImage();
    const auto punaisia = [&](int sarake, int rivi) {
        const QRectF solu(sarake * k->width() / 8.0, rivi * k->height() / 8.0, k->width() / 8.0, k->height() / 8.0);
        int n = 0;
        for (int y = int(solu.top()) + 1; y < int(solu.bottom()); ++y) {
            for (int x = int(solu.left()) + 1; x < int(solu.right()); ++x) {
                const QColor c = kuva.pixelColor(x, y);
                n += c.red() - c.green() > 30 && c.red() - c.blue() > 30 ? 1 : 0;
            }
        }
        return n;
    };
    // 1 January 2027 is a Friday: the second week row runs from Monday 4 January.
    EXPECT_GT(punaisia(3, 3), 10) << "Epiphany";
    EXPECT_EQ(punaisia(2, 3), 0) << "5 January";
}

// The month is drawn in the canvas's own black: on a dark desktop it stands on paper, as in the
// light appearance, where the dialog's ground stays under it; also when the desktop turns.
TEST_F(Paivavalinta, TheMonthShowsInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    const QColor vaalea = QGuiApplication::palette().color(QPalette::Window);
    MuistionAikaValintaIkkuna *w = dialogi();
    nayttaa(w, 2024, 4);
    const SkaalautuvaKalenteriCanvas *k = kalenteri(w);
    const QList<testing_support::Alue> alueet = testing_support::kuukaudenAlueet(k->size(), k->pos());
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        const QImage kuva = w->content()->grab().toImage();
        for (const testing_support::Alue &a : alueet) {
            SCOPED_TRACE(a.nimi);
            EXPECT_GE(testing_support::inkContrast(kuva, a.paikka), 4.5);
            EXPECT_EQ(testing_support::ground(kuva, a.paikka), vaihe == Appearance::Dark ? paper::colour : vaalea);
        }
    }
}

// The day's label turned red by an apply without a day is the red it was given on a light window
// and a lighter red that reads on a dark one, opened so or turned while it shows; a day chosen
// gives it back the window's text colour in either.
TEST_F(Paivavalinta, TheDaysRedLabelReadsInBothAppearances)
{
    const testing_support::SharpText terava;
    using testing_support::Appearance;
    for (const Appearance::Kind avattu : {Appearance::Light, Appearance::Dark}) {
        Appearance ulkoasu(avattu);
        MuistionAikaValintaIkkuna *w = dialogi();
        auto *label2 = w->findChild<QLabel *>(u"Label2"_s);
        paina(w, 0);
        for (const Appearance::Kind vaihe : Appearance::turnsFrom(avattu)) {
            SCOPED_TRACE(Appearance::turnName(avattu, vaihe));
            ulkoasu.set(vaihe);
            const auto [pohja, muste] = testing_support::shownInk(label2);
            EXPECT_EQ(pohja, w->palette().color(QPalette::Window));
            EXPECT_TRUE(testing_support::reddish(muste)) << muste.name().toStdString();
            if (vaihe == Appearance::Light) {
                EXPECT_EQ(muste, QColor(0xFF, 0x00, 0x00));
            } else {
                EXPECT_GE(platform::painting::contrast(muste, pohja), 4.5) << muste.name().toStdString();
            }
        }
        nayttaa(w, 2025, 3);
        napauta(w, 3, 3);
        for (const Appearance::Kind vaihe : Appearance::turnsFrom(avattu)) {
            ulkoasu.set(vaihe);
            EXPECT_EQ(label2->palette().color(QPalette::WindowText), QGuiApplication::palette().color(QPalette::WindowText));
        }
        delete w;
    }
}

// The heading is 14 points bold in its 482 points, a point being a pixel: it reads whole, as do
// the other labels and the buttons.
TEST_F(Paivavalinta, EveryTextReadsWhole)
{
    MuistionAikaValintaIkkuna *w = dialogi(u"5.3.2025\tMuistio: it's"_s);
    const auto *otsikko = w->findChild<QLabel *>(u"Label1"_s);
    ASSERT_NE(otsikko, nullptr);
    EXPECT_EQ(otsikko->font().pixelSize(), 14);
    EXPECT_TRUE(otsikko->font().bold());
    EXPECT_EQ(testing_support::leikatutTekstit(w), QStringList());
}

// The buttons and the note of what the record shows already are in the small system font.
TEST_F(Paivavalinta, ButtonsAndTheNoteAreInTheSmallSystemFont)
{
    MuistionAikaValintaIkkuna *w = dialogi(u"5.3.2025\tMuistio"_s);
    const int pieni = platform::painting::smallSystemFont().pixelSize();
    const QList<QPushButton *> painikkeet = w->findChildren<QPushButton *>();
    ASSERT_GE(painikkeet.size(), 6);
    for (const QPushButton *p : painikkeet) {
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_EQ(p->font().pixelSize(), pieni);
    }
    EXPECT_EQ(w->findChild<QLabel *>(u"Nakyvyystieto"_s)->font().pixelSize(), pieni);
    EXPECT_EQ(testing_support::leikatutTekstit(w), QStringList());
}

// A stored note that looks like markup reads as typed.
TEST_F(Paivavalinta, TheStoredNoteShowsAsItsOwnText)
{
    MuistionAikaValintaIkkuna *w = dialogi(u"2.1.2025\t<b>tärkeä</b> & <muista>"_s);
    const auto *tieto = w->findChild<QLabel *>(u"Nakyvyystieto"_s);
    EXPECT_EQ(tieto->text(), u"Kalenterissa 2.1.2025 näkyy merkintä: <b>tärkeä</b> & <muista>"_s);
    EXPECT_EQ(tieto->textFormat(), Qt::PlainText);
}

// The memo the dialog was opened for is deleted and SQLite gives its ID to a new one: neither
// Apply nor Remove writes the new memo's note; that the note was not stored is told, and the
// dialog stays open with the day picked.
TEST_F(Paivavalinta, TheNoteOfADeletedMemoReachesNoMemoGivenItsId)
{
    for (const int painike : {0, 2}) {
        SCOPED_TRACE(painike == 0 ? "apply" : "remove");
        viestit.clear();
        MuistionAikaValintaIkkuna *w = dialogi();
        QPointer<MuistionAikaValintaIkkuna> auki = w;
        {
            SQLite::Database tietokanta(oma.toStdString(), SQLite::OPEN_READWRITE);
            tietokanta.exec("delete from memo where ID=1");
        }
        ASSERT_EQ(Muistiotietokanta(oma).lisaa({.otsikko = u"Uusi"_s}, {2024, 3, 9}), 1);
        QByteArray luettu = Muistiotietokanta(oma).tietue(1)->luettuMerkinta;
        ASSERT_EQ(Muistiotietokanta(oma).asetaLisatietoja(1, Muistiotietokanta(oma).tietue(1)->kirjattu, luettu, u"9.3.2024\tuuden oma"_s), Kirjoitus::Tehty);
        nayttaa(w, 2025, 3);
        napauta(w, 3, 3);
        paina(w, painike);
        EXPECT_EQ(lisatietoja(oma), "9.3.2024\tuuden oma");
        EXPECT_EQ(viestit, QStringList {u"Muistiota ei voitu tallentaa tiedostoon %1, sillä muistio on poistettu siitä."_s.arg(QDir::toNativeSeparators(oma))});
        ASSERT_FALSE(auki.isNull());
        EXPECT_EQ(paiva(w), u"5.3.2025"_s);
        delete w;
        {
            SQLite::Database tietokanta(oma.toStdString(), SQLite::OPEN_READWRITE);
            tietokanta.exec("delete from memo");
        }
        ASSERT_EQ(Muistiotietokanta(oma).lisaa({.otsikko = u"Muistio"_s}, {2024, 3, 5}), 1);
    }
}

// Two dialogs of one memo (opened from its memo window and from search results), or a dialog and
// another program: the later Apply or Remove writes nothing over the note stored since the dialog
// opened. That is told, the dialog shows the stored note and stays open with its day, and only the
// user's next choice replaces it.
TEST_F(Paivavalinta, ANoteStoredSinceTheDialogOpenedIsNotWrittenOverUnasked)
{
    for (const bool toisessaDialogissa : {true, false}) {
        for (const int painike : {0, 2}) {
            SCOPED_TRACE(std::string(toisessaDialogissa ? "another dialog" : "another program") + (painike == 0 ? ", apply" : ", remove"));
            viestit.clear();
            {
                SQLite::Database tietokanta(oma.toStdString(), SQLite::OPEN_READWRITE);
                tietokanta.exec("update memo set lisatietoja=NULL");
            }
            MuistionAikaValintaIkkuna *myohempi = dialogi();
            QPointer<MuistionAikaValintaIkkuna> auki = myohempi;
            if (toisessaDialogissa) {
                MuistionAikaValintaIkkuna *aiempi = dialogi();
                nayttaa(aiempi, 2025, 3);
                napauta(aiempi, 3, 2);
                paina(aiempi, 0);
            } else {
                SQLite::Database tietokanta(oma.toStdString(), SQLite::OPEN_READWRITE);
                tietokanta.exec("update memo set lisatietoja='26.2.2025' || char(9) || 'Muistio: it' || char(11) || 's'");
            }
            ASSERT_EQ(lisatietoja(oma), "26.2.2025\tMuistio: it\x0bs");
            nayttaa(myohempi, 2025, 3);
            napauta(myohempi, 3, 3);
            paina(myohempi, painike);
            EXPECT_EQ(lisatietoja(oma), "26.2.2025\tMuistio: it\x0bs");
            EXPECT_EQ(viestit,
                QStringList {u"Muistion kalenterimerkintää on muutettu tiedostossa %1 sen jälkeen, kun tämä ikkuna avattiin."_s.arg(QDir::toNativeSeparators(oma))});
            ASSERT_FALSE(auki.isNull());
            EXPECT_EQ(paiva(myohempi), u"5.3.2025"_s);
            EXPECT_EQ(myohempi->findChild<QLabel *>(u"Nakyvyystieto"_s)->text(), u"Kalenterissa 26.2.2025 näkyy merkintä: Muistio: it's"_s);

            paina(myohempi, painike);
            EXPECT_EQ(lisatietoja(oma), painike == 0 ? "5.3.2025\tMuistio: it\x0bs" : "");
            EXPECT_TRUE(auki.isNull());
        }
    }
}

// Where nobody can answer (a signal, the display gone), the day picked goes into the record with
// its note as Apply puts them; without a day nothing is stored, and the record's note stays. A
// note that cannot be stored (the memo deleted, or its note stored by another program since the
// dialog opened) is not written over, and the notice kept for the next start names the day and
// the note that were chosen; the dialog shows nothing of it.
TEST_F(Paivavalinta, WhereNobodyAnswersThePickedDayIsStoredWithItsNoteAsApplyStoresIt)
{
    struct Tapaus {
        const char *nimi;
        bool paivaValittu;
        const char *toisenMuutos; // SQL another program runs meanwhile; none when empty
        std::string odotettu;
        QString ilmoitus; // the notice's headline; none when empty
    };
    const QString tiedosto = QDir::toNativeSeparators(oma);
    const Tapaus tapaukset[] = {
        {"a day picked", true, "", "5.3.2025\tMuistio: it\x0bs", {}},
        {"no day picked", false, "", "1.1.2025\tvanha", {}},
        {"the note stored by another program since",
            true,
            "update memo set lisatietoja='26.2.2025' || char(9) || 'toisen'",
            "26.2.2025\ttoisen",
            u"Muistion kalenterimerkintää on muutettu tiedostossa %1 sen jälkeen, kun tämä ikkuna avattiin."_s.arg(tiedosto)},
        {"the memo deleted since",
            true,
            "delete from memo where ID=1",
            "",
            u"Muistiota ei voitu tallentaa tiedostoon %1, sillä muistio on poistettu siitä."_s.arg(tiedosto)},
    };
    QStringList selitykset;
    platform::dialogs::setHandler([this, &selitykset](const platform::dialogs::Message &m) {
        viestit << m.text;
        selitykset << m.explanation;
        return platform::dialogs::Button::Action;
    });
    const auto vastaajaksi = qScopeGuard([] {
        platform::dialogs::setUnanswered(false);
    });
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        selitykset.clear();
        {
            SQLite::Database tietokanta(oma.toStdString(), SQLite::OPEN_READWRITE);
            tietokanta.exec("delete from memo");
        }
        ASSERT_EQ(Muistiotietokanta(oma).lisaa({.otsikko = u"Muistio"_s}, {2024, 3, 5}), 1);
        QByteArray luettu = Muistiotietokanta(oma).tietue(1)->luettuMerkinta;
        ASSERT_EQ(Muistiotietokanta(oma).asetaLisatietoja(1, Muistiotietokanta(oma).tietue(1)->kirjattu, luettu, u"1.1.2025\tvanha"_s), Kirjoitus::Tehty);
        MuistionAikaValintaIkkuna *w = dialogi(u"1.1.2025\tvanha"_s);
        if (t.paivaValittu) {
            nayttaa(w, 2025, 3);
            napauta(w, 3, 3);
        }
        if (*t.toisenMuutos != 0) {
            SQLite::Database tietokanta(oma.toStdString(), SQLite::OPEN_READWRITE);
            tietokanta.exec(t.toisenMuutos);
        }
        platform::dialogs::setUnanswered();
        w->storeUnanswered();
        platform::dialogs::setUnanswered(false);
        EXPECT_EQ(t.odotettu.empty() ? std::string() : lisatietoja(oma), t.odotettu);
        EXPECT_EQ(viestit, t.ilmoitus.isEmpty() ? QStringList() : QStringList {t.ilmoitus});
        if (!t.ilmoitus.isEmpty()) {
            EXPECT_EQ(selitykset,
                QStringList {u"Kun Orvelia päättyi kysymättä, valitsemaasi kalenterimerkintää ei tallennettu. Merkintä päivälle 5.3.2025: Muistio: it's"_s});
        }
        EXPECT_EQ(w->findChild<QLabel *>(u"Nakyvyystieto"_s)->text(), u"Kalenterissa 1.1.2025 näkyy merkintä: vanha"_s);
        delete w;
    }
}
