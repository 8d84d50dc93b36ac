#include "windows/vertaapaivittaistapahtumia.h"

#include "common/appearance.h"
#include "common/fifo.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "common/unanswered.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/painting.h"
#include "platform/style.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "store/tapahtumavarasto.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "windows/vertailumalli.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QFont>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTextCursor>
#include <QTreeView>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

using vertailurivit::Rivi;

// A day with a message ("‡" in it) and two events, an event-only day and a message-only day.
const QByteArray varasto = "20240305¶Aamu‡ilta¶08:00†Kokous†1†0†15†PT1H†id1†muistio\\nrivi‡07:00†Herätys†0†0†0††id2†\n"
                           "20231201¶¶12:00†Lounas†0†1†5†PT30M†id3†\n"
                           "20240110¶Talvi¶";

QString varastotiedosto()
{
    return platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
}

void kirjoita(const QString &polku, const QByteArray &sisalto)
{
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sisalto);
}

QByteArray luettu(const QString &polku)
{
    // The store writes its file in the background.
    platform::textfile::waitForBackgroundWrites();
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Vertailuikkuna : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(varastotiedosto());
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit.append(m);
            return vastaus;
        });
        platform::dialogs::setFileDialogHandler([this](const platform::dialogs::FileDialog &d) {
            tiedostoDialogit.append(d);
            return valinta;
        });
    }
    void TearDown() override
    {
        platform::dialogs::setHandler({});
        platform::dialogs::setFileDialogHandler({});
        qDeleteAll(platform::Window::openWindows());
        QFile::remove(varastotiedosto());
    }

    vertaaPaivittaisTapahtumia *avaa(const QByteArray &tiedosto = varasto)
    {
        if (!tiedosto.isNull()) {
            kirjoita(varastotiedosto(), tiedosto);
        }
        app.tapahtumavarasto.luePaivittaisetTiedot();
        auto *w = new vertaaPaivittaisTapahtumia(app);
        w->show();
        QEvent paalle(QEvent::WindowActivate);
        QApplication::sendEvent(w, &paalle);
        return w;
    }
    static Vertailumalli *malli(QWidget *w)
    {
        return qobject_cast<Vertailumalli *>(w->findChild<QTreeView *>(u"ListBox1"_s)->model());
    }
    static QStringList avaimet(QWidget *w)
    {
        QStringList l;
        for (const Rivi &r : malli(w)->rivit()) {
            l << QStringList {r.solu(vertailurivit::Avain).toString(),
                r.solu(vertailurivit::Viesti).toString(),
                r.solu(vertailurivit::Alku).toString(),
                r.solu(vertailurivit::Teksti).toString(),
                r.merkitty ? u"x"_s : u"-"_s}
                     .join(u'|');
        }
        return l;
    }
    // Cells 1 to 10 of a row.
    static QStringList solut(const Rivi &r)
    {
        QStringList l;
        for (int s = vertailurivit::Avain; s < vertailurivit::Soluja; ++s) {
            l << r.solu(s).toString();
        }
        return l;
    }
    static void valitse(QWidget *w, int rivi)
    {
        auto *lista = w->findChild<QTreeView *>(u"ListBox1"_s);
        lista->selectionModel()->select(lista->model()->index(rivi, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    static QPlainTextEdit *kentta(QWidget *w, int i)
    {
        return w->findChild<QPlainTextEdit *>(u"tiedotkentta%1"_s.arg(i));
    }
    static QStringList kentat(QWidget *w)
    {
        QStringList l;
        for (int i = 0; i < 5; ++i) {
            l << kentta(w, i)->toPlainText();
        }
        return l;
    }
    static bool komento(QWidget *w, const QString &kohta)
    {
        return MenuBar12::shared().dispatch(kohta, 0, w);
    }

    TestClock kello {QDateTime(QDate(2024, 3, 5), QTime(6, 0))};
    App app;
    QList<platform::dialogs::Message> viestit;
    platform::dialogs::Button vastaus = platform::dialogs::Button::Action;
    QList<platform::dialogs::FileDialog> tiedostoDialogit;
    QString valinta;
};

const QStringList luetutRivit = {
    u"20231201||12:00|Lounas|x"_s,
    u"20240110|Talvi|||x"_s,
    u"20240305||07:00|Herätys|x"_s,
    u"20240305||08:00|Kokous|x"_s,
    u"20240305|Aamu\rilta|||x"_s,
};

} // namespace

TEST_F(Vertailuikkuna, OpensWithTheStoreFileInDateOrderCentred)
{
    struct Case {
        const char *name;
        QByteArray tiedosto;
        QStringList rivit;
    };
    const Case cases[] = {
        {"the store file", varasto, luetutRivit},
        {"no store file", QByteArray(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(varastotiedosto());
        auto *w = avaa(c.tiedosto);
        EXPECT_EQ(w->windowTitle(), u"Vertaa päivittäistapahtumatiedostoja"_s);
        EXPECT_EQ(w->content()->size(), QSize(734, 457));
        EXPECT_EQ(avaimet(w), c.rivit);
        EXPECT_EQ(malli(w)->liput(), QList<bool>(c.rivit.size(), false));
        EXPECT_EQ(kentat(w), QStringList(5, QString()));
        EXPECT_TRUE(w->findChild<QTreeView *>(u"ListBox1"_s)->selectionModel()->selectedRows().isEmpty());
        EXPECT_EQ(w->pos(), keskitettyPaikka(w->size(), QGuiApplication::primaryScreen()->availableSize()));
        EXPECT_TRUE(viestit.isEmpty());
        delete w;
    }
}

// Columns 1 to 4 and 10 share what the check box column leaves of the list at every size of the
// window, so that no empty band opens right of the last of them; 5 to 9 stay hidden. Wherever the
// list holds every heading whole, each is: at the size it is made at, an equal share is narrower
// than "Päivittäistapahtuma" in the fonts here, and the other columns give it their room. Where
// equal shares hold every heading, or the list is too narrow for them all, the shares are equal.
TEST_F(Vertailuikkuna, TheShownColumnsShareTheListsWidthAtEverySize)
{
    auto *w = avaa();
    auto *lista = w->findChild<QTreeView *>(u"ListBox1"_s);
    const QList<int> jaetut {1, 2, 3, 4, 10};
    int otsikoille = 0;
    int levein = 0;
    for (int sarake : jaetut) {
        otsikoille += lista->header()->sectionSizeHint(sarake);
        levein = std::max(levein, lista->header()->sectionSizeHint(sarake));
    }
    struct Case {
        const char *name;
        QSize koko;
        bool otsikotKokonaan;
    };
    const Case cases[] = {
        {"as made", QSize(734, 457), true},
        {"wider and higher", QSize(1100, 600), true},
        {"narrower", QSize(520, 400), false},
        {"back to its first size", QSize(734, 457), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->resizeContent(c.koko);
        QCoreApplication::processEvents();
        const int leveys = lista->viewport()->width();
        ASSERT_EQ(lista->width(), c.koko.width() - 46);
        ASSERT_EQ(otsikoille <= leveys - 30, c.otsikotKokonaan);
        EXPECT_EQ(lista->columnWidth(0), 30);
        const int osuus = (leveys - 30) / 5;
        int yhteensa = 0;
        for (int sarake : jaetut) {
            SCOPED_TRACE(sarake);
            EXPECT_FALSE(lista->isColumnHidden(sarake));
            yhteensa += lista->columnWidth(sarake);
            if (c.otsikotKokonaan) {
                EXPECT_GE(lista->columnWidth(sarake), lista->header()->sectionSizeHint(sarake));
            }
            if (!c.otsikotKokonaan || osuus >= levein) {
                // Equal shares; the last takes the pixels that rounding leaves.
                EXPECT_EQ(lista->columnWidth(sarake), sarake == 10 ? leveys - 30 - 4 * osuus : osuus);
            }
        }
        EXPECT_EQ(yhteensa, leveys - 30);
        for (int sarake = 5; sarake <= 9; ++sarake) {
            EXPECT_TRUE(lista->isColumnHidden(sarake)) << sarake;
        }
    }
    EXPECT_LT((734 - 46 - 30) / 5, levein) << "an equal share at the first size cuts a heading";
}

TEST_F(Vertailuikkuna, ReadingTheStoreAgainGivesPairsTheFirstDarkRedItalicAndUnmarked)
{
    struct Case {
        const char *name;
        QByteArray loppu;
    };
    const Case cases[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray tiedosto = varasto;
        tiedosto.replace('\n', c.loppu);
        auto *w = avaa(tiedosto);
        valinta = varastotiedosto();
        ASSERT_TRUE(komento(w, u"ArkistoLueTiedosto"_s));
        ASSERT_EQ(tiedostoDialogit.size(), 1);
        EXPECT_EQ(tiedostoDialogit[0].kind, platform::dialogs::FileDialog::Kind::Open);
        EXPECT_EQ(tiedostoDialogit[0].title, u"Valitse päivittäistapahtumatiedosto"_s);
        EXPECT_EQ(tiedostoDialogit[0].folder, QDir::homePath());
        EXPECT_TRUE(tiedostoDialogit[0].filter.isEmpty());

        Vertailumalli *m = malli(w);
        ASSERT_EQ(m->rowCount(), 10);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const bool ensimmainen = i % 2 == 0;
            EXPECT_EQ(solut(m->rivit()[i]), solut(m->rivit()[i / 2 * 2]));
            EXPECT_EQ(m->data(m->index(i, 0), Qt::CheckStateRole), ensimmainen ? Qt::Unchecked : Qt::Checked);
            EXPECT_EQ(m->data(m->index(i, 4), Qt::ForegroundRole), ensimmainen ? QVariant(QColor(0x7E, 0, 0)) : QVariant());
            for (int sarake : {1, 2, 3, 4, 10}) {
                EXPECT_EQ(m->data(m->index(i, sarake), Qt::FontRole).value<QFont>().italic(), ensimmainen);
            }
            EXPECT_FALSE(m->data(m->index(i, 7), Qt::FontRole).value<QFont>().italic());
        }
        // The message's "‡" is shown as a line break.
        EXPECT_EQ(m->data(m->index(9, 2), Qt::DisplayRole), u"Aamu\nilta"_s);
        tiedostoDialogit.clear();
        delete w;
    }
}

// With the program's style, every row's check box shows in both appearances, marked or not and
// on the dark red rows of a pair as on the others: its edge stands out from the row.
TEST_F(Vertailuikkuna, EveryRowsCheckBoxShowsInBothAppearances)
{
    const QString ennen = QApplication::style()->name();
    platform::Style::install();
    for (const auto laji : {testing_support::Appearance::Light, testing_support::Appearance::Dark}) {
        SCOPED_TRACE(laji == testing_support::Appearance::Dark ? "dark" : "light");
        const testing_support::Appearance ulkoasu(laji);
        auto *w = avaa();
        valinta = varastotiedosto();
        ASSERT_TRUE(komento(w, u"ArkistoLueTiedosto"_s));
        auto *lista = w->findChild<QTreeView *>(u"ListBox1"_s);
        ASSERT_EQ(lista->model()->rowCount(), 10);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The current cell's focus frame stands beside the box.
        lista->setCurrentIndex(QModelIndex());
        const QImage kuva = lista->viewport()->grab().toImage();
        for (int r = 0; r < lista->model()->rowCount(); ++r) {
            SCOPED_TRACE(r);
            const QRect solu = lista->visualRect(lista->model()->index(r, 0));
            ASSERT_TRUE(lista->viewport()->rect().contains(solu));
            EXPECT_GE(testing_support::checkBoxEdgeContrast(kuva, solu), 1.5);
        }
        delete w;
    }
    QApplication::setStyle(QStyleFactory::create(ennen));
}

// A pair's first row is drawn in the dark red it was given in a light list and in a red that
// reads on a dark one, opened so or turned while shown; the other rows keep the list's text.
TEST_F(Vertailuikkuna, ThePairsRedRowsReadInBothAppearances)
{
    const testing_support::SharpText terava;
    using testing_support::Appearance;
    for (const Appearance::Kind avattu : {Appearance::Light, Appearance::Dark}) {
        Appearance ulkoasu(avattu);
        auto *w = avaa();
        valinta = varastotiedosto();
        ASSERT_TRUE(komento(w, u"ArkistoLueTiedosto"_s));
        auto *lista = w->findChild<QTreeView *>(u"ListBox1"_s);
        ASSERT_EQ(lista->model()->rowCount(), 10);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        lista->clearSelection();
        lista->setCurrentIndex(QModelIndex());
        for (const Appearance::Kind vaihe : Appearance::turnsFrom(avattu)) {
            SCOPED_TRACE(Appearance::turnName(avattu, vaihe));
            ulkoasu.set(vaihe);
            const QImage kuva = lista->viewport()->grab().toImage();
            const QColor teksti = lista->palette().color(QPalette::Text);
            for (int r = 0; r < 10; ++r) {
                SCOPED_TRACE(r);
                // The day, which every row has.
                const QRect solu = lista->visualRect(lista->model()->index(r, vertailurivit::Avain));
                const QColor pohja = testing_support::ground(kuva, solu);
                EXPECT_EQ(pohja, lista->palette().color(QPalette::Base));
                const QColor muste = testing_support::strongestInk(kuva, solu);
                if (r % 2 != 0) {
                    EXPECT_EQ(muste, teksti);
                } else if (vaihe == Appearance::Light) {
                    EXPECT_EQ(muste, QColor(0x7E, 0, 0));
                } else {
                    EXPECT_TRUE(testing_support::reddish(muste)) << muste.name().toStdString();
                    EXPECT_GE(platform::painting::contrast(muste, pohja), 4.5) << muste.name().toStdString();
                }
            }
        }
        delete w;
    }
}

TEST_F(Vertailuikkuna, AChosenFileThatCannotBeReadIsSaidAndTheListStays)
{
    auto *w = avaa();
    malli(w)->setData(malli(w)->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    const QStringList ennen = avaimet(w);
    struct Case {
        const char *name;
        QString polku;
        QString selitys; // what stands there, %1 its path
    };
    const QString putki = QDir(testing_support::home()).filePath(u"putki.txt"_s);
    NotAFile putkena(putki, NotAFile::Kind::Fifo);
    ASSERT_TRUE(putkena.made());
    const Case cases[] = {
        {"missing", QDir(testing_support::home()).filePath(u"eiole.txt"_s), u"Tiedostoa ”%1” ei ole."_s},
        {"a folder", testing_support::home(), u"”%1” on kansio eikä tavallinen tiedosto."_s},
        {"a named pipe", putki, u"”%1” on nimetty putki (FIFO) eikä tavallinen tiedosto."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        viestit.clear();
        valinta = c.polku;
        w->findChild<QPushButton *>(u"PushButton1"_s)->click();
        ASSERT_EQ(viestit.size(), 1);
        EXPECT_EQ(viestit[0].text, u"Tiedostoa ”%1” ei voitu lukea. Lista jäi ennalleen."_s.arg(QDir::toNativeSeparators(c.polku)));
        EXPECT_EQ(viestit[0].explanation, c.selitys.arg(QDir::toNativeSeparators(c.polku)));
        EXPECT_EQ(avaimet(w), ennen);
    }
    EXPECT_FALSE(putkena.waited()) << "the window waited on the named pipe";
    // Cancelling the dialog changes nothing either.
    viestit.clear();
    valinta.clear();
    ASSERT_TRUE(komento(w, u"ArkistoLueTiedosto"_s));
    EXPECT_TRUE(viestit.isEmpty());
    EXPECT_EQ(avaimet(w), ennen);
}

TEST_F(Vertailuikkuna, SelectingARowFillsTheFieldsAndAClickBelowTheRowsEmptiesThem)
{
    auto *w = avaa();
    struct Case {
        const char *name;
        int rivi;
        QStringList kentat;
    };
    const Case cases[] = {
        {"event entry", 3, {u"05.03.2024"_s, u"Kokous"_s, u"08:00"_s, u"1:00"_s, u"muistio\nrivi"_s}},
        {"day message", 4, {u"05.03.2024"_s, QString(), QString(), QString(), u"Aamu\nilta"_s}},
        {"event without duration", 2, {u"05.03.2024"_s, u"Herätys"_s, u"07:00"_s, u":00"_s, QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        valitse(w, c.rivi);
        EXPECT_EQ(kentat(w), c.kentat);
    }
    auto *lista = w->findChild<QTreeView *>(u"ListBox1"_s);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(100, lista->viewport()->height() - 5));
    EXPECT_TRUE(lista->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(kentat(w), QStringList(5, QString()));
}

TEST_F(Vertailuikkuna, TypedFieldsWriteBackOnlyWithEditingOn)
{
    auto *w = avaa();
    const auto solu = [&](int rivi, vertailurivit::Solu s) {
        return malli(w)->rivit()[rivi].solu(s).toString();
    };
    valitse(w, 3);
    kentta(w, 2)->setPlainText(u"9"_s);
    EXPECT_EQ(solu(3, vertailurivit::Alku), u"08:00"_s);
    EXPECT_TRUE(kentta(w, 2)->isReadOnly());

    ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
    EXPECT_TRUE(MenuBar12::shared().isChecked(u"TyokalutMuokkaaKenttia"_s));
    EXPECT_FALSE(kentta(w, 2)->isReadOnly());
    struct Case {
        const char *name;
        int kentta;
        QString kirjoitettu;
        vertailurivit::Solu solu;
        QString odotettu;
    };
    const Case cases[] = {
        {"start hour alone", 2, u"9"_s, vertailurivit::Alku, u"09:00"_s},
        {"start minutes cut", 2, u"12:345"_s, vertailurivit::Alku, u"12:34"_s},
        {"start no hour", 2, u":30"_s, vertailurivit::Alku, u"00:30"_s},
        {"start 930 wraps hour 93", 2, u"930"_s, vertailurivit::Alku, u"21:00"_s},
        {"start 25:00 wraps", 2, u"25:00"_s, vertailurivit::Alku, u"01:00"_s},
        {"start 7:75 wraps", 2, u"7:75"_s, vertailurivit::Alku, u"07:15"_s},
        {"start 48:00 wraps to the day's end", 2, u"48:00"_s, vertailurivit::Alku, u"24:00"_s},
        {"start letters keep the start last written", 2, u"ab"_s, vertailurivit::Alku, u"24:00"_s},
        {"start emptied keeps the start last written", 2, QString(), vertailurivit::Alku, u"24:00"_s},
        {"duration", 3, u"1:3"_s, vertailurivit::Kesto, u"PT1H30"_s},
        {"duration zero keeps the duration last written", 3, u"0"_s, vertailurivit::Kesto, u"PT1H30"_s},
        {"date", 0, u"6.3.24"_s, vertailurivit::Avain, u"20240306"_s},
        {"date without a year keeps the date last written", 0, u"7.3"_s, vertailurivit::Avain, u"20240306"_s},
        {"event text as typed", 1, u"Uusi\nrivi"_s, vertailurivit::Teksti, u"Uusi\nrivi"_s},
        {"description's line break stored", 4, u"yksi\nkaksi"_s, vertailurivit::Selitys, u"yksi\\nkaksi"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kentta(w, c.kentta)->setPlainText(c.kirjoitettu);
        EXPECT_EQ(solu(3, c.solu), c.odotettu);
        EXPECT_EQ(kentta(w, c.kentta)->toPlainText(), c.kirjoitettu);
    }
    // On a day message the text goes to the message.
    valitse(w, 4);
    kentta(w, 4)->setPlainText(u"Aamu\nyö"_s);
    EXPECT_EQ(solu(4, vertailurivit::Viesti), u"Aamu\\nyö"_s);
    EXPECT_TRUE(viestit.isEmpty());

    // Two colons: the message, and the cell keeps the duration last written.
    valitse(w, 3);
    kentta(w, 3)->setPlainText(u"1:30:00"_s);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit[0].text, u"Virheellinen aikamäärittely. Käytä muotoa hh:mm."_s);
    EXPECT_EQ(solu(3, vertailurivit::Kesto), u"PT1H30"_s);
    kentta(w, 3)->setPlainText(u"2:00"_s);
    EXPECT_EQ(solu(3, vertailurivit::Kesto), u"PT2H"_s);
    kentta(w, 3)->setPlainText(u"2:00:"_s);
    EXPECT_EQ(viestit.size(), 2);
    EXPECT_EQ(solu(3, vertailurivit::Kesto), u"PT2H"_s);
}

// With editing on and no row chosen the fields stand for no row: they take no typing and say
// why, so that nothing typed there goes nowhere. A chosen row takes it again.
TEST_F(Vertailuikkuna, WithNoRowChosenTheFieldsTakeNoTyping)
{
    auto *w = avaa();
    ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
    valitse(w, -1);
    const auto kirjoitettavat = [&] {
        QList<bool> tulos;
        for (int i = 0; i < 5; ++i) {
            tulos << !kentta(w, i)->isReadOnly();
        }
        return tulos;
    };
    EXPECT_EQ(kirjoitettavat(), QList<bool>(5, false));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        kentta(w, i)->setFocus();
        QTest::keyClicks(kentta(w, i), u"katoaisi"_s);
        EXPECT_TRUE(kentta(w, i)->toPlainText().isEmpty());
    }
    EXPECT_EQ(kentta(w, 4)->placeholderText(), u"Kenttiin voi kirjoittaa, kun olet valinnut rivin luettelosta."_s);

    valitse(w, 3);
    EXPECT_EQ(kirjoitettavat(), QList<bool>(5, true));
    EXPECT_TRUE(kentta(w, 4)->placeholderText().isEmpty());
    kentta(w, 1)->setFocus();
    kentta(w, 1)->moveCursor(QTextCursor::End);
    QTest::keyClicks(kentta(w, 1), u" lisaa"_s);
    EXPECT_TRUE(malli(w)->rivit()[3].solu(vertailurivit::Teksti).toString().endsWith(u" lisaa"_s));

    // Editing switched off and on again with no row chosen leaves them closed.
    valitse(w, -1);
    ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
    EXPECT_TRUE(kentta(w, 4)->placeholderText().isEmpty());
    ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
    EXPECT_EQ(kirjoitettavat(), QList<bool>(5, false));
}

// The description field writes into the cell it shows, also on a row whose kind changed since it
// was shown: a day message emptied keeps taking the message, and one given a start takes the
// message until it is shown again, and then the description, never the message over the field.
TEST_F(Vertailuikkuna, TheLastFieldWritesIntoTheCellItShows)
{
    auto *w = avaa();
    const auto solu = [&](int rivi, vertailurivit::Solu s) {
        return malli(w)->rivit()[rivi].solu(s).toString();
    };
    ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
    valitse(w, 4);
    ASSERT_TRUE(solu(4, vertailurivit::Alku).isEmpty());
    ASSERT_FALSE(solu(4, vertailurivit::Viesti).isEmpty());

    kentta(w, 4)->setPlainText(QString());
    EXPECT_TRUE(solu(4, vertailurivit::Viesti).isEmpty());
    kentta(w, 4)->setFocus();
    QTest::keyClicks(kentta(w, 4), u"uusi"_s);
    EXPECT_EQ(solu(4, vertailurivit::Viesti), u"uusi"_s);

    kentta(w, 2)->setPlainText(u"9"_s);
    EXPECT_EQ(solu(4, vertailurivit::Alku), u"09:00"_s);
    QTest::keyClicks(kentta(w, 4), u" viesti"_s);
    EXPECT_EQ(solu(4, vertailurivit::Viesti), u"uusi viesti"_s);
    EXPECT_TRUE(solu(4, vertailurivit::Selitys).isEmpty());

    valitse(w, 3);
    valitse(w, 4);
    EXPECT_EQ(kentta(w, 4)->toPlainText(), QString());
    kentta(w, 4)->setFocus();
    QTest::keyClicks(kentta(w, 4), u"selitys"_s);
    EXPECT_EQ(solu(4, vertailurivit::Selitys), u"selitys"_s);
    EXPECT_EQ(solu(4, vertailurivit::Viesti), u"uusi viesti"_s);
}

TEST_F(Vertailuikkuna, ShowingARowWithEditingOnChangesNoCell)
{
    auto *w = avaa("20240305¶Viesti\\n rivi‡toinen¶8:05†A†0†0†0†PT1H5†id1†x\\n y‡09:00†B†0†0†0†PT2H00†id2†‡10:00†C†0†0†0††id3†");
    ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
    const QList<Rivi> ennen = malli(w)->rivit();
    ASSERT_EQ(ennen.size(), 4);
    for (int i = 0; i < 4; ++i) {
        valitse(w, i);
    }
    valitse(w, -1);
    EXPECT_EQ(malli(w)->rivit(), ennen);
}

TEST_F(Vertailuikkuna, MarkingWeedingAndClearingFromTheToolsMenu)
{
    auto *w = avaa();
    valinta = varastotiedosto();
    ASSERT_TRUE(komento(w, u"ArkistoLueTiedosto"_s));
    ASSERT_TRUE(komento(w, u"TyokalutPoistaMerkitsemattomat"_s));
    EXPECT_EQ(avaimet(w), luetutRivit);
    EXPECT_EQ(malli(w)->liput(), QList<bool>(5, false));

    ASSERT_TRUE(komento(w, u"TyokalutPoistaKaikistaMerkinnat"_s));
    EXPECT_FALSE(malli(w)->rivit()[0].merkitty);
    ASSERT_TRUE(komento(w, u"TyokalutMerkitseKaikki"_s));
    EXPECT_EQ(avaimet(w), luetutRivit);
    w->findChild<QPushButton *>(u"PushButton5"_s)->click();
    EXPECT_EQ(avaimet(w), luetutRivit);

    // With Option (Alt) held the button clears every mark instead.
    QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
    w->findChild<QPushButton *>(u"PushButton5"_s)->click();
    QTest::keyRelease(w, Qt::Key_Alt);
    EXPECT_FALSE(std::ranges::any_of(malli(w)->rivit(), [](const Rivi &r) {
        return r.merkitty;
    }));
    w->findChild<QPushButton *>(u"PushButton5"_s)->click();
    EXPECT_EQ(avaimet(w), luetutRivit);

    ASSERT_TRUE(komento(w, u"TyokalutTyhjennaLista"_s));
    EXPECT_EQ(malli(w)->rowCount(), 0);
    EXPECT_TRUE(malli(w)->liput().isEmpty());
}

// Whatever takes the selected row away or moves it (weeding, a file read, sorting, clearing), no
// row is selected or current afterwards, the fields are empty, and typing there writes nothing.
TEST_F(Vertailuikkuna, RowsTakenOrMovedLeaveNoRowSelected)
{
    struct Case {
        const char *name;
        std::function<void(QWidget *)> teko;
    };
    const Case cases[] = {
        {"weeding the unmarked rows",
            [](QWidget *w) {
                malli(w)->setData(malli(w)->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
                ASSERT_TRUE(komento(w, u"TyokalutPoistaMerkitsemattomat"_s));
            }},
        {"reading a file",
            [this](QWidget *w) {
                valinta = varastotiedosto();
                ASSERT_TRUE(komento(w, u"ArkistoLueTiedosto"_s));
            }},
        {"sorting",
            [](QWidget *w) {
                w->findChild<QPushButton *>(u"PushButton2"_s)->click();
            }},
        {"clearing the list",
            [](QWidget *w) {
                ASSERT_TRUE(komento(w, u"TyokalutTyhjennaLista"_s));
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *w = avaa();
        auto *lista = w->findChild<QTreeView *>(u"ListBox1"_s);
        ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
        lista->setCurrentIndex(malli(w)->index(2, 1));
        ASSERT_EQ(kentat(w)[1], u"Herätys"_s);
        const QList<Rivi> ennen = malli(w)->rivit();
        c.teko(w);
        EXPECT_TRUE(lista->selectionModel()->selectedRows().isEmpty());
        EXPECT_FALSE(lista->currentIndex().isValid());
        EXPECT_EQ(kentat(w), QStringList(5, QString()));
        const QList<Rivi> jalkeen = malli(w)->rivit();
        kentta(w, 1)->setPlainText(u"Kirjoitettu"_s);
        EXPECT_EQ(malli(w)->rivit(), jalkeen);
        ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
        delete w;
    }
}

TEST_F(Vertailuikkuna, MenusWhileInFront)
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setChecked(u"TyokalutMuokkaaKenttia"_s, true);
    valikot.setVisible({u"TyokalutMenu"_s}, false);
    valikot.setVisible({u"FormatMenu"_s}, true);
    auto *w = avaa();
    EXPECT_FALSE(valikot.isChecked(u"TyokalutMuokkaaKenttia"_s));
    valikot.enableMenuItems(w);
    const QStringList naytetyt
        = {u"ArkistoLueTiedosto"_s, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s, u"ArkistoTallennaNimella"_s, u"ArkistoLuePaiviTapahtumat"_s};
    int piilotettuja = 0;
    for (const QString &kohta : MenuBar12::tapahtumahaunPiilotettavat()) {
        SCOPED_TRACE(kohta.toStdString());
        const bool naytetty = naytetyt.contains(kohta);
        EXPECT_EQ(valikot.item(kohta)->isVisible(), naytetty);
        piilotettuja += naytetty ? 0 : 1;
    }
    EXPECT_EQ(piilotettuja, 37);
    EXPECT_TRUE(valikot.menu(u"TyokalutMenu"_s)->menuAction()->isVisible());
    EXPECT_FALSE(valikot.menu(u"FormatMenu"_s)->menuAction()->isVisible());
    EXPECT_FALSE(valikot.item(u"ArkistoLuePaiviTapahtumat"_s)->isEnabled());
    EXPECT_TRUE(valikot.item(u"TyokalutMuokkaaKenttia"_s)->isEnabled());
    EXPECT_EQ(valikot.nameOf(valikot.itemForShortcut(QKeySequence(u"Ctrl+S"_s))), u"ArkistoTallennamerkityttapahtumatiedostoksi"_s);
    EXPECT_EQ(valikot.nameOf(valikot.itemForShortcut(QKeySequence(u"Ctrl+Shift+S"_s))), u"ArkistoTallennaNimella"_s);
    EXPECT_EQ(valikot.nameOf(valikot.itemForShortcut(QKeySequence(u"Ctrl+Shift+O"_s))), u"ArkistoLueTiedosto"_s);
}

TEST_F(Vertailuikkuna, TheQuestionFollowsTheMarksAndCancelWritesNothing)
{
    struct Case {
        const char *name;
        std::function<void(Vertailumalli *)> merkitse;
        QString kysymys;
        QString toimi;
    };
    const Case cases[] = {
        {"none marked",
            [](Vertailumalli *m) {
                m->merkitseKaikki(false);
            },
            u"Tallennetaanko kaikki merkitsemättömät tapahtumat uudeksi tapahtumatiedostoksi?"_s,
            u"Tallenna"_s},
        {"all marked", [](Vertailumalli *) {}, u"Tallennetaanko kaikki merkityt tapahtumat uudeksi tapahtumatiedostoksi?"_s, u"Tallenna"_s},
        {"some marked",
            [](Vertailumalli *m) {
                m->setData(m->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
            },
            u"Tallennetaanko kaikki merkityt tapahtumat uudeksi tapahtumatiedostoksi?"_s,
            u"Tallenna merkityt"_s},
    };
    vastaus = platform::dialogs::Button::Cancel;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *w = avaa();
        const QByteArray tiedostoEnnen = luettu(varastotiedosto());
        const QString varastoEnnen = app.tapahtumavarasto.teksti();
        c.merkitse(malli(w));
        viestit.clear();
        ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
        ASSERT_EQ(viestit.size(), 1);
        EXPECT_EQ(viestit[0].text, c.kysymys);
        EXPECT_EQ(viestit[0].actionCaption, c.toimi);
        EXPECT_EQ(viestit[0].cancelCaption, u"Kumoa"_s);
        EXPECT_EQ(viestit[0].icon, platform::dialogs::Icon::Caution);
        EXPECT_EQ(app.tapahtumavarasto.teksti(), varastoEnnen);
        EXPECT_EQ(luettu(varastotiedosto()), tiedostoEnnen);
        ASSERT_TRUE(komento(w, u"ArkistoTallennaNimella"_s));
        EXPECT_TRUE(tiedostoDialogit.isEmpty());
        delete w;
    }
}

TEST_F(Vertailuikkuna, StoreSaveOfAMixedMarkingReplacesTheStoreInOneChange)
{
    auto *w = avaa();
    Vertailumalli *m = malli(w);
    // Unmark the lunch and the alarm clock; the kept meeting's text holds a separator.
    m->setData(m->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    m->setData(m->index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
    ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
    valitse(w, 3);
    kentta(w, 1)->setPlainText(u"Kokous¶20240101¶x"_s);
    int muutoksia = 0;
    QObject::connect(&app.tapahtumavarasto, &store::Tapahtumavarasto::muuttui, w, [&] {
        ++muutoksia;
    });
    const QList<Rivi> rivitEnnen = m->rivit();
    app.HalytysTapahtumat.TeeHalytysTapahtumat(app.tapahtumavarasto);
    QStringList halytyksetEnnen;
    for (const auto &h : app.HalytysTapahtumat.tapahtumat()) {
        halytyksetEnnen << h.summarySyote;
    }
    EXPECT_EQ(halytyksetEnnen, QStringList {u"Kokous"_s});
    w->findChild<QPushButton *>(u"PushButton6"_s)->click();
    const QString odotettu = u"20240110¶Talvi¶\n20240305¶Aamu\\nilta¶08:00†Kokous 20240101 x†1†0†15†PT1H†id1†muistio\\nrivi"_s;
    EXPECT_EQ(app.tapahtumavarasto.teksti(), odotettu);
    EXPECT_EQ(luettu(varastotiedosto()), odotettu.toUtf8());
    EXPECT_EQ(muutoksia, 1);
    EXPECT_TRUE(tiedostoDialogit.isEmpty());
    // The alarms follow the store: the lunch is gone, the meeting is there.
    QStringList halytykset;
    for (const auto &h : app.HalytysTapahtumat.tapahtumat()) {
        halytykset << h.summarySyote;
    }
    EXPECT_EQ(halytykset, QStringList {u"Kokous 20240101 x"_s});
    EXPECT_EQ(m->rivit(), rivitEnnen);
}

TEST_F(Vertailuikkuna, FileSaveWritesTheChosenFileAlone)
{
    auto *w = avaa();
    QDir koti(testing_support::home());
    ASSERT_TRUE(koti.mkpath(u"Documents/vienti"_s));
    QDir kansio(koti.filePath(u"Documents/vienti"_s));
    kirjoita(kansio.filePath(u"muu.txt"_s), "muu");
    kirjoita(kansio.filePath(u"tapahtumat"_s), "vanha");
    const QByteArray varastoEnnen = luettu(varastotiedosto());
    malli(w)->setData(malli(w)->index(4, 0), Qt::Unchecked, Qt::CheckStateRole);

    valinta = kansio.filePath(u"tapahtumat"_s);
    ASSERT_TRUE(komento(w, u"ArkistoTallennaNimella"_s));
    ASSERT_EQ(tiedostoDialogit.size(), 1);
    const platform::dialogs::FileDialog &d = tiedostoDialogit[0];
    EXPECT_EQ(d.kind, platform::dialogs::FileDialog::Kind::Save);
    EXPECT_EQ(d.title, u"Tallenna päivittäistapahtumatiedosto"_s);
    EXPECT_EQ(d.prompt, u"Valitse tallennuspaikka"_s);
    EXPECT_EQ(d.suggestedName, store::Tapahtumavarasto::tiedostonNimi());
    EXPECT_EQ(d.folder, koti.filePath(u"Documents"_s));
    EXPECT_EQ(luettu(kansio.filePath(u"tapahtumat"_s)),
        QByteArray("20231201¶¶12:00†Lounas†0†1†5†PT30M†id3†\n20240110¶Talvi¶\n"
                   "20240305¶¶07:00†Herätys†0†0†0††id2†‡08:00†Kokous†1†0†15†PT1H†id1†muistio\\nrivi"));
    EXPECT_EQ(kansio.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), (QStringList {u"muu.txt"_s, u"tapahtumat"_s}));
    EXPECT_EQ(luettu(kansio.filePath(u"muu.txt"_s)), "muu");
    EXPECT_EQ(luettu(varastotiedosto()), varastoEnnen);
    EXPECT_EQ(viestit.size(), 1);

    // Cancelling the save dialog writes nothing.
    QFile::remove(kansio.filePath(u"tapahtumat"_s));
    valinta.clear();
    ASSERT_TRUE(komento(w, u"ArkistoTallennaNimella"_s));
    EXPECT_FALSE(QFile::exists(kansio.filePath(u"tapahtumat"_s)));
    EXPECT_EQ(luettu(varastotiedosto()), varastoEnnen);
}

TEST_F(Vertailuikkuna, AFileThatCannotBeWrittenIsSaidAndKept)
{
    auto *w = avaa();
    struct Case {
        const char *name;
        QString polku;
    };
    const Case cases[] = {
        {"a folder", testing_support::home()},
        {"a file of the kernel", u"/proc/version"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray ennen = luettu(c.polku);
        viestit.clear();
        valinta = c.polku;
        ASSERT_TRUE(komento(w, u"ArkistoTallennaNimella"_s));
        ASSERT_EQ(viestit.size(), 2);
        EXPECT_EQ(viestit[1].text, u"Tiedostoa ”%1” ei voitu tallentaa. Aiempi tiedosto säilyi ennallaan."_s.arg(c.polku));
        EXPECT_EQ(luettu(c.polku), ennen);
    }
    // Without a Documents folder the dialog starts at home.
    EXPECT_EQ(tiedostoDialogit.last().folder, QDir::homePath());
}

// A save that its file did not take (the store's file turned into a folder meanwhile, or a chosen
// file that cannot be written) keeps the close asking: keeping the window keeps the rows, a save
// that succeeds ends the question, and closing without the rows is the user's choice.
TEST_F(Vertailuikkuna, ARowSaveTheFileDidNotTakeMakesTheCloseAsk)
{
    struct Case {
        const char *name;
        bool varastoon;
    };
    const Case cases[] = {{"into the store", true}, {"into a chosen file", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *w = avaa();
        const QString kohde = c.varastoon ? varastotiedosto() : QDir(testing_support::home()).filePath(u"vienti"_s);
        if (c.varastoon) {
            ASSERT_TRUE(QFile::remove(kohde));
        }
        ASSERT_TRUE(QDir().mkpath(kohde));
        valinta = kohde;
        malli(w)->setData(malli(w)->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        ASSERT_TRUE(komento(w, c.varastoon ? u"ArkistoTallennamerkityttapahtumatiedostoksi"_s : u"ArkistoTallennaNimella"_s));
        viestit.clear();

        EXPECT_FALSE(w->close());
        ASSERT_EQ(viestit.size(), 1);
        EXPECT_EQ(viestit[0].text, u"Tekstiä ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(kohde) + u"."_s);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(avaimet(w).size(), luetutRivit.size());

        if (c.varastoon) {
            ASSERT_TRUE(QDir().rmdir(kohde));
            ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
            viestit.clear();
            EXPECT_TRUE(w->close());
            EXPECT_TRUE(viestit.isEmpty());
            platform::textfile::waitForBackgroundWrites();
            EXPECT_EQ(luettu(kohde), app.tapahtumavarasto.teksti().toUtf8());
            EXPECT_TRUE(luettu(kohde).contains("Talvi"));
            EXPECT_FALSE(luettu(kohde).contains("Lounas"));
        } else {
            vastaus = platform::dialogs::Button::Alternate;
            EXPECT_TRUE(w->close());
            vastaus = platform::dialogs::Button::Action;
            EXPECT_EQ(viestit.size(), 2);
            ASSERT_TRUE(QDir().rmdir(kohde));
        }
        delete w;
    }
}

TEST_F(Vertailuikkuna, AFileSaveOntoTheStoreFileIsAStoreSave)
{
    auto *w = avaa();
    malli(w)->setData(malli(w)->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    valinta = varastotiedosto();
    ASSERT_TRUE(komento(w, u"ArkistoTallennaNimella"_s));
    // The lunch's day goes; the days whose rows are unchanged keep their records as they stood.
    const QString odotettu = u"20240110¶Talvi¶\n20240305¶Aamu‡ilta¶07:00†Herätys†0†0†0††id2†‡08:00†Kokous†1†0†15†PT1H†id1†muistio\\nrivi"_s;
    EXPECT_EQ(app.tapahtumavarasto.teksti(), odotettu);
    EXPECT_EQ(luettu(varastotiedosto()), odotettu.toUtf8());
}

TEST_F(Vertailuikkuna, SavingEveryRowGivesBackTheSameStore)
{
    auto *w = avaa("20231201¶¶12:00†Lounas†0†1†5†PT30M†id3†\r\n20240110¶Talvi\\nkevät¶\r\n"
                   "20240305¶Aamu¶07:00†Herätys†0†0†0††id2†‡08:00†Kokous†1†0†15†PT1H†id1†muistio\\nrivi");
    const QString ennen = app.tapahtumavarasto.teksti();
    ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
    EXPECT_EQ(app.tapahtumavarasto.teksti(), ennen);

    // An empty list empties the store.
    ASSERT_TRUE(komento(w, u"TyokalutTyhjennaLista"_s));
    ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
    EXPECT_TRUE(app.tapahtumavarasto.teksti().isEmpty());
    EXPECT_EQ(luettu(varastotiedosto()), QByteArray());
}

// Saving rows the user left as they were writes the file back byte for byte: into the store, and
// into a file of the user's choice. The fixture holds what the calendar import writes, all-day
// events with the entries of their identifiers among it; the store file also a record with
// Latin-1 bytes and a line that is no record.
TEST_F(Vertailuikkuna, ASaveOfUnchangedRowsIsByteIdentical)
{
    const QByteArray tuotu = "20240701¶¶†Loma†0†0†0†P14D†uid-loma†\n"
                             "20240702¶¶10:00††0†0†0†PT1H†uid-tyhja†\n"
                             "20241224¶Jouluaatto\\n Kuusi¶†††††††6f9619ff-8b86-d011-b42d-00c04fc964ff";
    const QByteArray varastossa = "ei tietue\n20240305¶p\xE4iv\xE4¶\n" + tuotu;
    auto *w = avaa(varastossa);
    // The entries of the identifiers give no rows of their own: they go with their messages.
    ASSERT_EQ(malli(w)->rivit().size(), 4);
    int muutoksia = 0;
    QObject::connect(&app.tapahtumavarasto, &store::Tapahtumavarasto::muuttui, w, [&] {
        ++muutoksia;
    });
    ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
    EXPECT_EQ(luettu(varastotiedosto()), varastossa);
    EXPECT_EQ(muutoksia, 0);

    delete w;
    w = avaa(tuotu);
    QDir koti(testing_support::home());
    ASSERT_TRUE(koti.mkpath(u"Documents"_s));
    valinta = koti.filePath(u"Documents/kopio"_s);
    ASSERT_TRUE(komento(w, u"ArkistoTallennaNimella"_s));
    EXPECT_EQ(luettu(valinta), tuotu);
}

// The store holds entries that give no row (an all-day event's identifier, a reminder lead
// alone); a second file holds the same days without them. Its rows sort after the store's, so
// the store's rows, which carry those entries, are the unmarked twins. Weeding them or saving
// the marked rows alone keeps the entries: they go with the twin that stays. Entries the twin
// carries itself are kept beside them.
TEST_F(Vertailuikkuna, TheEntriesOfAWeededTwinStayInTheStore)
{
    const QByteArray varastossa = "20240705¶¶09:00†Kokous†0†0†0†PT1H†k-1†‡†††0†45†PT1H†y†\n"
                                  "20241224¶Jouluaatto¶†††††††uid-aatto";
    struct Case {
        const char *name;
        QByteArray toinen;
        bool karsitaan;
        QString odotettu;
    };
    const Case cases[] = {
        {"weeded, then every row saved", "20240705¶¶09:00†Kokous†0†0†0†PT1H†k-1†\n20241224¶Jouluaatto¶", true, QString::fromUtf8(varastossa)},
        {"the marked rows saved", "20240705¶¶09:00†Kokous†0†0†0†PT1H†k-1†\n20241224¶Jouluaatto¶", false, QString::fromUtf8(varastossa)},
        {"the twin carries an entry of its own",
            "20240705¶¶09:00†Kokous†0†0†0†PT1H†k-1†‡†††0†30†PT1H†z†\n20241224¶Jouluaatto¶",
            true,
            u"20240705¶¶09:00†Kokous†0†0†0†PT1H†k-1†‡†††0†30†PT1H†z†‡†††0†45†PT1H†y†\n20241224¶Jouluaatto¶†††††††uid-aatto"_s},
    };
    QDir koti(testing_support::home());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *w = avaa(varastossa);
        ASSERT_EQ(app.tapahtumavarasto.teksti(), QString::fromUtf8(varastossa)) << "the store keeps its text in this form";
        valinta = koti.filePath(u"toinen"_s);
        kirjoita(valinta, c.toinen);
        ASSERT_TRUE(komento(w, u"ArkistoLueTiedosto"_s));
        ASSERT_EQ(avaimet(w),
            QStringList({u"20240705||09:00|Kokous|-"_s, u"20240705||09:00|Kokous|x"_s, u"20241224|Jouluaatto|||-"_s, u"20241224|Jouluaatto|||x"_s}));
        if (c.karsitaan) {
            ASSERT_TRUE(komento(w, u"TyokalutPoistaMerkitsemattomat"_s));
        }
        ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
        EXPECT_EQ(app.tapahtumavarasto.teksti(), c.odotettu);
        EXPECT_EQ(luettu(varastotiedosto()), c.odotettu.toUtf8());
        delete w;
    }
}

// While the window is open, another part changes the store: it adds a meeting to a day of the
// list and a day of its own, removes the alarm clock and changes the meeting's description and
// the lunch's time. The store save keeps the user's weeding and edits and all of that: the lunch
// the user weeded stays deleted, the alarm clock, removed outside, stays because the user changed
// it.
TEST_F(Vertailuikkuna, AStoreSaveKeepsWhatTheStoreGotMeanwhile)
{
    auto *w = avaa();
    ASSERT_EQ(avaimet(w),
        QStringList({u"20231201||12:00|Lounas|x"_s,
            u"20240110|Talvi|||x"_s,
            u"20240305||07:00|Herätys|x"_s,
            u"20240305||08:00|Kokous|x"_s,
            u"20240305|Aamu\rilta|||x"_s}));
    store::Tapahtumavarasto &varasto = app.tapahtumavarasto;
    ASSERT_TRUE(varasto.paivitaTapahtumaRivi(store::PaivaTietue::purettu(u"20231201¶¶12:30†Lounas†0†1†5†PT30M†id3†"_s)));
    ASSERT_TRUE(varasto.paivitaTapahtumaRivi(
        store::PaivaTietue::purettu(u"20240305¶Aamu\\nilta¶08:00†Kokous†1†0†15†PT1H†id1†uusi kuvaus‡10:00†Palaveri†0†0†0†PT1H†ext-1†"_s)));
    ASSERT_TRUE(varasto.sijoitaTapahtumatekstiVarastoon(u"20240401¶Muualta¶"_s));

    Vertailumalli *m = malli(w);
    m->setData(m->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    m->setData(m->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
    valitse(w, 2);
    kentta(w, 1)->setPlainText(u"Herätys aiemmin"_s);
    ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
    const QString odotettu = u"20240305¶Aamu\\nilta¶07:00†Herätys aiemmin†0†0†0††id2†‡08:00†Kokous†1†0†15†PT1H†id1†uusi kuvaus‡"
                             "10:00†Palaveri†0†0†0†PT1H†ext-1†\n20240401¶Muualta¶"_s;
    EXPECT_EQ(varasto.teksti(), odotettu);
    EXPECT_EQ(luettu(varastotiedosto()), odotettu.toUtf8());

    // Saved again as it stands, the list changes nothing more.
    ASSERT_TRUE(varasto.sijoitaTapahtumatekstiVarastoon(u"20240305¶¶11:00†Toinen†0†0†0†PT1H†ext-2†"_s));
    const QString ennen = varasto.teksti();
    ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
    EXPECT_EQ(varasto.teksti(), ennen);
}

// The start, duration and date typed key by key into the emptied field, each text of a case in
// turn: every keystroke that gives a value writes it, and one that gives none (an emptied field,
// a letter, a third dot, a second colon) leaves the cell with the last value written, which may
// be that of a part of the text. The row was shown with 08:00, PT1H and 5.3.2024.
TEST_F(Vertailuikkuna, TheCellKeepsTheLastValueTheKeystrokesGave)
{
    struct Case {
        const char *name;
        int kentta;
        QStringList kirjoitukset;
        vertailurivit::Solu solu;
        QString odotettu;
        int viesteja = 0;
    };
    using vertailurivit::Alku, vertailurivit::Avain, vertailurivit::Kesto;
    const Case cases[] = {
        {"start 9", 2, {u"9"_s}, Alku, u"09:00"_s},
        {"start 9:3", 2, {u"9:3"_s}, Alku, u"09:30"_s},
        {"start 930", 2, {u"930"_s}, Alku, u"21:00"_s},
        {"start 25:00", 2, {u"25:00"_s}, Alku, u"01:00"_s},
        {"start 48:00, the day's end", 2, {u"48:00"_s}, Alku, u"24:00"_s},
        {"start 7:75", 2, {u"7:75"_s}, Alku, u"07:15"_s},
        {"start 99:99", 2, {u"99:99"_s}, Alku, u"03:39"_s},
        {"start 12:345", 2, {u"12:345"_s}, Alku, u"12:34"_s},
        {"start 1:2:3", 2, {u"1:2:3"_s}, Alku, u"01:20"_s},
        {"start :30", 2, {u":30"_s}, Alku, u"00:30"_s},
        {"start emptied", 2, {QString()}, Alku, u"08:00"_s},
        {"start letters alone", 2, {u"ab"_s}, Alku, u"08:00"_s},
        {"start with a letter after a digit", 2, {u"4a"_s}, Alku, u"04:00"_s},
        {"start past the day's end", 2, {u"24:3"_s}, Alku, u"24:00"_s},
        {"start 99:99, then emptied", 2, {u"99:99"_s, QString()}, Alku, u"03:39"_s},
        {"start 99:99, then letters", 2, {u"99:99"_s, u"ab"_s}, Alku, u"03:39"_s},
        {"duration 2", 3, {u"2"_s}, Kesto, u"PT2H"_s},
        {"duration 90", 3, {u"90"_s}, Kesto, u"PT90H"_s},
        {"duration 1.5", 3, {u"1.5"_s}, Kesto, u"PT1.5H"_s},
        {"duration 0", 3, {u"0"_s}, Kesto, u"PT1H"_s},
        {"duration 1:30", 3, {u"1:30"_s}, Kesto, u"PT1H30"_s},
        {"duration 1:3", 3, {u"1:3"_s}, Kesto, u"PT1H30"_s},
        {"duration 1:00", 3, {u"1:00"_s}, Kesto, u"PT1H"_s},
        {"duration 1:", 3, {u"1:"_s}, Kesto, u"PT1H"_s},
        {"duration 1:305", 3, {u"1:305"_s}, Kesto, u"PT1H30"_s},
        {"duration 0:45", 3, {u"0:45"_s}, Kesto, u"PT0H45"_s},
        {"duration :30", 3, {u":30"_s}, Kesto, u"PTH30"_s},
        {"duration 1:30:00, a message a keystroke", 3, {u"1:30:00"_s}, Kesto, u"PT1H30"_s, 3},
        {"duration 1:30, then emptied", 3, {u"1:30"_s, QString()}, Kesto, u"PT1H30"_s},
        {"duration 1:30, then 0", 3, {u"1:30"_s, u"0"_s}, Kesto, u"PT1H30"_s},
        {"date 6.3.2024", 0, {u"6.3.2024"_s}, Avain, u"20240306"_s},
        {"date 6.3.24", 0, {u"6.3.24"_s}, Avain, u"20240306"_s},
        {"date 6.3", 0, {u"6.3"_s}, Avain, u"20240305"_s},
        {"date 6.3. in 2000", 0, {u"6.3."_s}, Avain, u"20000306"_s},
        {"date 6.3.2 in 2002", 0, {u"6.3.2"_s}, Avain, u"20020306"_s},
        {"date with a third dot", 0, {u"6.3.2024."_s}, Avain, u"20240306"_s},
        {"date 6.3., then 7.3", 0, {u"6.3."_s, u"7.3"_s}, Avain, u"20000306"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *w = avaa();
        ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
        valitse(w, 3);
        viestit.clear();
        QPlainTextEdit *k = kentta(w, c.kentta);
        k->setFocus();
        for (const QString &kirjoitettu : c.kirjoitukset) {
            k->selectAll();
            QTest::keyClick(k, Qt::Key_Backspace);
            QTest::keyClicks(k, kirjoitettu);
            EXPECT_EQ(k->toPlainText(), kirjoitettu);
        }
        EXPECT_EQ(malli(w)->rivit()[3].solu(c.solu).toString(), c.odotettu);
        EXPECT_EQ(viestit.size(), c.viesteja);
        delete w;
    }
}

// Cells changed in the fields are asked about once before the window closes, by its close button
// or Sulje (Ctrl+W): "Tallenna" stores the rows as the store save does, without its own question,
// "Älä tallenna" closes without them and "Kumoa" keeps the window with them. A window whose cells
// are as the last save left them, or whose changed rows are gone from the list, closes at once.
TEST_F(Vertailuikkuna, CellsChangedInTheFieldsAreAskedAboutBeforeTheClose)
{
    using platform::dialogs::Button;
    const QString kokous = u"08:00†Kokous†1†0†15†PT1H†id1†muistio\\nrivi"_s;
    const QString muutettu = u"08:00†Kokous siirretty†1†0†15†PT1H†id1†muistio\\nrivi"_s;
    struct Case {
        const char *name;
        std::function<void(vertaaPaivittaisTapahtumia *)> ennen; // after the edit
        bool sulje; // Sulje, else the close button
        Button vastaus;
        bool kysytaan;
        bool suljettu;
        QString tallessa; // the meeting's entry in the store after the close
    };
    const auto eiMitaan = [](vertaaPaivittaisTapahtumia *) {};
    const Case cases[] = {
        {"Tallenna, close button", eiMitaan, false, Button::Action, true, true, muutettu},
        {"Tallenna, Sulje", eiMitaan, true, Button::Action, true, true, muutettu},
        {"Älä tallenna", eiMitaan, true, Button::Alternate, true, true, kokous},
        {"Kumoa", eiMitaan, false, Button::Cancel, true, false, kokous},
        {"saved since",
            [](vertaaPaivittaisTapahtumia *w) {
                ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
            },
            false,
            Button::Cancel,
            false,
            true,
            muutettu},
        {"the changed row weeded",
            [](vertaaPaivittaisTapahtumia *w) {
                malli(w)->setData(malli(w)->index(3, 0), Qt::Unchecked, Qt::CheckStateRole);
                ASSERT_TRUE(komento(w, u"TyokalutPoistaMerkitsemattomat"_s));
            },
            false,
            Button::Cancel,
            false,
            true,
            kokous},
        {"the list emptied",
            [](vertaaPaivittaisTapahtumia *w) {
                ASSERT_TRUE(komento(w, u"TyokalutTyhjennaLista"_s));
            },
            true,
            Button::Cancel,
            false,
            true,
            kokous},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *w = avaa();
        ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
        valitse(w, 3);
        kentta(w, 1)->setPlainText(u"Kokous siirretty"_s);
        c.ennen(w);
        viestit.clear();
        vastaus = c.vastaus;
        if (c.sulje) {
            ASSERT_TRUE(komento(w, u"FileSulje"_s));
        } else {
            w->close();
        }
        vastaus = Button::Action;
        ASSERT_EQ(viestit.size(), c.kysytaan ? 1 : 0);
        if (c.kysytaan) {
            EXPECT_EQ(viestit[0].text, u"Muutit listan rivejä kentissä. Tallennetaanko muutokset päivittäistapahtumiin ennen ikkunan sulkemista?"_s);
            EXPECT_EQ(viestit[0].actionCaption, u"Tallenna"_s);
            EXPECT_EQ(viestit[0].alternateCaption, u"Älä tallenna"_s);
            EXPECT_EQ(viestit[0].cancelCaption, u"Kumoa"_s);
            EXPECT_EQ(viestit[0].icon, platform::dialogs::Icon::Caution);
        }
        EXPECT_EQ(w->isVisible(), !c.suljettu);
        if (!c.suljettu) {
            EXPECT_EQ(malli(w)->rivit()[3].solu(vertailurivit::Teksti).toString(), u"Kokous siirretty"_s);
        }
        EXPECT_TRUE(app.tapahtumavarasto.teksti().contains(c.tallessa)) << app.tapahtumavarasto.teksti().toStdString();
        EXPECT_TRUE(QString::fromUtf8(luettu(varastotiedosto())).contains(c.tallessa));
        delete w;
    }
}

// Where nobody can answer (a signal, the display gone, a quit that asks nothing), cells changed
// in the fields go into the store as the store save puts them, the unmarked rows left out as it
// leaves them out; nothing is shown or asked, and the close goes.
TEST_F(Vertailuikkuna, WhereNobodyAnswersChangedCellsGoIntoTheStoreAsTheStoreSavePutsThem)
{
    QString tallennettu;
    for (const bool vastaamatta : {false, true}) {
        SCOPED_TRACE(vastaamatta ? "nobody answers" : "the store save");
        auto *w = avaa();
        malli(w)->setData(malli(w)->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        ASSERT_TRUE(komento(w, u"TyokalutMuokkaaKenttia"_s));
        valitse(w, 4);
        kentta(w, 4)->setPlainText(u"Aamu\nyö"_s);
        viestit.clear();
        if (vastaamatta) {
            testing_support::endUnanswered(w);
            EXPECT_TRUE(viestit.isEmpty());
            EXPECT_EQ(app.tapahtumavarasto.teksti(), tallennettu);
        } else {
            ASSERT_TRUE(komento(w, u"ArkistoTallennamerkityttapahtumatiedostoksi"_s));
            tallennettu = app.tapahtumavarasto.teksti();
            EXPECT_TRUE(tallennettu.contains(u"20240305¶Aamu\\nyö¶"_s)) << tallennettu.toStdString();
            EXPECT_FALSE(tallennettu.contains(u"Lounas"_s));
        }
        EXPECT_EQ(luettu(varastotiedosto()), tallennettu.toUtf8());
        delete w;
    }
}
