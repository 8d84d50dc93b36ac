/*
 * Drives the info text editor through its widgets and reads the result back from the App settings,
 * the week windows' banners and their scroll timers. A shared environment holds one App, two real
 * week windows and one window of another kind, and makes editors on request. The tests hand the
 * editor only the App, so it has to find the open week windows by itself. Control runs from a
 * widget's change signal into the settings and on to the banners, and the tests check both ends.
 * The editor reads the settings while it is built, so a test must store them before it makes one.
 */
#include "canvases/syotauusiinfo.h"

#include "canvases/infotekstinisanta.h"
#include "canvases/tekstikangas.h"
#include "canvases/varikangas.h"
#include "common/appearance.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/painting.h"
#include "state/app.h"
#include "ui/paper.h"
#include "windows/isokalenteriikkuna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// An open week window, seen through its banner and the banner's timer.
class ViikkoIkkuna
{
public:
    explicit ViikkoIkkuna(App &app)
        : ikkuna(new IsoKalenteriIkkuna(app))
    {
        // The unique_ptr owns the window. With the attribute on, closing would delete the window a
        // first time and the pointer would delete it again.
        ikkuna->setAttribute(Qt::WA_DeleteOnClose, false);
        ikkuna->show();
        // Both children are looked up by object name, so renaming them in the window makes these
        // null. EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor does not allow; a failed lookup is reported here and the test runs on.
        banneri = ikkuna->findChild<tekstikangas *>(u"infotekstikentta"_s);
        ajastin = ikkuna->findChild<QTimer *>(u"InfoTekstiTimer"_s);
        EXPECT_NE(banneri, nullptr);
        EXPECT_NE(ajastin, nullptr);
    }
    // The strip is shown in the window, not moved out of sight above it.
    [[nodiscard]] bool naytaInfoKentta() const
    {
        // The position is relative to the parent widget: a top of 0 or more counts as shown, a
        // negative one as tucked away above the edge.
        return banneri->geometry().top() >= 0;
    }

    std::unique_ptr<IsoKalenteriIkkuna> ikkuna;
    // Both pointers are borrowed from the window's children and are valid only as long as ikkuna
    // lives.
    tekstikangas *banneri = nullptr;
    QTimer *ajastin = nullptr;
};

// A stand-in week window for the desktop picture made when the editor closes.
class KuvaIkkuna
    : public platform::Window
    , public InfotekstinIsanta
{
public:
    KuvaIkkuna()
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TeeKalenteriIkkunastaTyopoytakuva(bool kaikki) override
    {
        // Making no picture, it keeps the argument of each call, so a test can check both how many
        // pictures were asked for and with which flag.
        kuvat.append(kaikki);
    }

    QList<bool> kuvat;
};

// A window of another kind, which the editor leaves alone.
class MuuIkkuna : public platform::Window
{
public:
    MuuIkkuna()
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
};

// Member order matters: app is built first and destroyed last, so it outlives the windows that
// were built with a reference to it.
struct Ymparisto {
    App app;
    std::unique_ptr<ViikkoIkkuna> eka = std::make_unique<ViikkoIkkuna>(app);
    std::unique_ptr<ViikkoIkkuna> toka = std::make_unique<ViikkoIkkuna>(app);
    std::unique_ptr<MuuIkkuna> muu = std::make_unique<MuuIkkuna>();

    // An editor that does not delete itself on closing, so that a test can look at it after.
    std::unique_ptr<syotaUusiInfo> editori()
    {
        // Each call builds a new editor from the settings as they are at that moment. The caller
        // owns it and should declare it after the environment, so that it goes before the App
        // does.
        auto e = std::make_unique<syotaUusiInfo>(app);
        e->setAttribute(Qt::WA_DeleteOnClose, false);
        return e;
    }
    QList<ViikkoIkkuna *> viikot() const
    {
        // The pointers are borrowed, and the window of the other kind is left out.
        return {eka.get(), toka.get()};
    }
};

// Drops text on a swatch as a drag from another program would: entering first, then dropping.
void pudota(QWidget *kohde, const QMimeData &tiedot)
{
    // The point (10, 10) is the middle of a 20 by 20 swatch. The events borrow the mime data,
    // which must live through both calls.
    QDragEnterEvent tulo(QPoint(10, 10), Qt::CopyAction, &tiedot, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the caller can check the effect as soon as this helper
    // returns. It also leaves ownership with the sender, which is why the events may stand on the
    // stack.
    QCoreApplication::sendEvent(kohde, &tulo);
    QDropEvent pudotus(QPointF(10, 10), Qt::CopyAction, &tiedot, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(kohde, &pudotus);
}

} // namespace

TEST(SyotaUusiInfo, LayoutAndCaptions)
{
    Ymparisto y;
    auto e = y.editori();
    e->show();
    EXPECT_EQ(e->windowTitle(), u"Infoteksti"_s);
    EXPECT_EQ(e->content()->size(), QSize(366, 436));
    EXPECT_EQ(e->EditField1->geometry(), QRect(20, 46, 326, 100));
    // The swatch ends at 326 + 20 = 346, in line with the right edge of the text field at 20 + 326
    // = 346.
    EXPECT_EQ(e->varikangas[1]->geometry(), QRect(326, 218, 20, 20));
    EXPECT_EQ(e->Checkbox1->text(), u"Tekstin rullaus"_s);
    EXPECT_EQ(e->Checkbox2->text(), u"Keskitä teksti"_s);
    EXPECT_EQ(e->StaticText5->text(), u"Rullauksen nopeus:"_s);
    EXPECT_EQ(e->StaticText8->text(), u"Pohjan väri:"_s);
    EXPECT_EQ(e->Painike[0]->text(), u"Sulje"_s);
    EXPECT_EQ(e->Painike[1]->text(), u"Kumoa"_s);
    // isHidden is true only for a widget hidden itself, so this shows that the button is hidden
    // although its window is open.
    EXPECT_TRUE(e->Painike[1]->isHidden());
    // The rows run from 9 to 30 without gaps, so a size stands on row size - 9, and 30 on row 21.
    EXPECT_EQ(e->PopupMenu1->count(), 22);
    EXPECT_EQ(e->PopupMenu1->itemText(0), u"9"_s);
    EXPECT_EQ(e->PopupMenu1->itemText(21), u"30"_s);
    EXPECT_EQ(e->Slider1->minimum(), 1);
    EXPECT_EQ(e->Slider1->maximum(), 50);
    // Without tracking, a drag reports its value only on release, so the timers are not reset at
    // every step of it. A setValue call from code still signals at once.
    EXPECT_FALSE(e->Slider1->hasTracking());
}

TEST(SyotaUusiInfo, OpensWithTheStoredSettings)
{
    Ymparisto y;
    // Nothing here calls show(): the checks below hold because the constructor itself loads the
    // settings.
    y.app.infoteksti(u"Kokous\nklo 9"_s);
    y.app.viikkokalenteri.gvari_teksti_infoteksti = QColor(0, 0, 200);
    y.app.infotekstinrullausnopeus = 20;
    y.app.infotekstinkeskitys = true;
    auto e = y.editori();
    EXPECT_EQ(e->EditField1->toPlainText(), u"Kokous\nklo 9"_s);
    EXPECT_EQ(e->EditField1->palette().color(QPalette::Text), QColor(0, 0, 200));
    // The field takes the stored text colour but not the banner's ground, so its own background
    // stays white.
    EXPECT_EQ(e->EditField1->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(e->Slider1->value(), 20);
    EXPECT_TRUE(e->Checkbox2->isChecked());
    EXPECT_TRUE(e->Checkbox2->isEnabled());
    EXPECT_FALSE(e->Checkbox1->isChecked());

    // With scrolling on, the centring box opens clear and disabled; the setting is left as it is.
    y.app.infotekstinrullaus = true;
    // 130 is above the slider's maximum of 50, so the slider limits it to 50. That adjustment must
    // not be written back, or merely opening the editor would change the speed from 130 to 50.
    y.app.infotekstinrullausnopeus = 130;
    auto toinen = y.editori();
    EXPECT_TRUE(toinen->Checkbox1->isChecked());
    EXPECT_FALSE(toinen->Checkbox2->isChecked());
    EXPECT_FALSE(toinen->Checkbox2->isEnabled());
    EXPECT_TRUE(y.app.infotekstinkeskitys);
    // The default period lies beyond the slider: it shows the slow end and stays stored.
    EXPECT_EQ(toinen->Slider1->value(), 50);
    EXPECT_EQ(y.app.infotekstinrullausnopeus, 130);
}

TEST(SyotaUusiInfo, StoredSizeSelectsItsRow)
{
    struct Case {
        const char *name;
        qint64 koko;
        int rivi;
    };
    // The row is the size less 9, so 14 gives row 5. Sizes on either side of the list, 8 and 31,
    // must leave the box without a selection instead of going to the nearest row.
    const Case cases[] = {
        {"9 is the first row", 9, 0},
        {"30 the last", 30, 21},
        {"14", 14, 5},
        {"0: none", 0, -1},
        {"8: none", 8, -1},
        {"31: none", 31, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ymparisto y;
        y.app.infotekstinkoko = c.koko;
        // The temporary editor lives to the end of the whole statement, so the index is read
        // before it is deleted.
        EXPECT_EQ(y.editori()->PopupMenu1->currentIndex(), c.rivi);
    }
}

TEST(SyotaUusiInfo, StoredFontSelectsItsRow)
{
    const QStringList perheet = platform::painting::fontFamilies();
    // Stops the test here on an empty list, because last() below needs at least one family.
    ASSERT_FALSE(perheet.isEmpty());
    Ymparisto y;
    y.app.infotekstinfontti = u"Ei tällaista kirjasinta"_s;
    auto e = y.editori();
    EXPECT_EQ(e->PopupMenu2->count(), perheet.size());
    // An unknown font falls back to the first row, unlike an unknown size, which selects none.
    EXPECT_EQ(e->PopupMenu2->currentIndex(), 0);
    // Opening changes no setting.
    EXPECT_EQ(y.app.infotekstinfontti, u"Ei tällaista kirjasinta"_s);

    y.app.infotekstinfontti = perheet.last();
    EXPECT_EQ(y.editori()->PopupMenu2->currentText(), perheet.last());
    // A name stored with its foundry chooses its family.
    y.app.infotekstinfontti = u"Nimbus Sans [urw]"_s;
    // The bracketed part is left out of the match. The check needs Nimbus Sans among the families
    // on the machine that runs it.
    EXPECT_EQ(y.editori()->PopupMenu2->currentText(), u"Nimbus Sans"_s);
}

TEST(SyotaUusiInfo, TypingGoesToEveryBannerAndShowsOrHidesTheStrips)
{
    Ymparisto y;
    auto e = y.editori();
    // setPlainText emits the same textChanged signal as typing, so this goes the way of real
    // input.
    e->EditField1->setPlainText(u"Hei"_s);
    EXPECT_EQ(y.app.infoteksti(), u"Hei"_s);
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_EQ(v->banneri->teksti(), u"Hei"_s);
        EXPECT_TRUE(v->naytaInfoKentta());
    }
    // No size chosen: the field previews at 8.
    EXPECT_EQ(e->EditField1->font().pixelSize(), 8);

    e->EditField1->setPlainText(u"rivi\ntoinen"_s);
    EXPECT_EQ(y.app.infoteksti(), u"rivi\ntoinen"_s);
    EXPECT_EQ(y.eka->banneri->teksti(), u"rivi\ntoinen"_s);

    // An empty text hides the strip as well as clearing the banner, in both windows.
    e->EditField1->clear();
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_FALSE(v->naytaInfoKentta());
        EXPECT_EQ(v->banneri->teksti(), QString());
    }
}

TEST(SyotaUusiInfo, ScrollingAndCentringExcludeEachOther)
{
    Ymparisto y;
    y.app.infoteksti(u"Tallennettu"_s);
    y.app.infotekstinkeskitys = true;
    auto e = y.editori();
    for (ViikkoIkkuna *v : y.viikot()) {
        // The windows were opened before the settings changed, so the banners are put into the
        // wanted state by hand. The longer text lets the check below tell a reset to the stored
        // text from a banner left untouched.
        v->banneri->Text(u"Tallennettu  |  Projekti  0:42"_s);
        v->banneri->Keskitys(true);
    }

    // This one change has to clear and disable the other box, store both settings, and switch both
    // banners over and start their timers.
    e->Checkbox1->setChecked(true);
    EXPECT_FALSE(e->Checkbox2->isChecked());
    EXPECT_FALSE(e->Checkbox2->isEnabled());
    EXPECT_FALSE(y.app.infotekstinkeskitys);
    EXPECT_TRUE(y.app.infotekstinrullaus);
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_FALSE(v->banneri->Keskitys());
        EXPECT_TRUE(v->banneri->Rullaus());
        EXPECT_TRUE(v->ajastin->isActive());
        // The stored text alone until the next tick adds the tracking texts.
        EXPECT_EQ(v->banneri->teksti(), u"Tallennettu"_s);
    }

    e->Checkbox1->setChecked(false);
    EXPECT_TRUE(e->Checkbox2->isEnabled());
    // Turning scrolling off gives the centring box back but does not restore its tick, although
    // centring was on before scrolling began.
    EXPECT_FALSE(e->Checkbox2->isChecked());
    EXPECT_FALSE(y.app.infotekstinrullaus);
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_FALSE(v->banneri->Rullaus());
        EXPECT_FALSE(v->ajastin->isActive());
    }

    // The timer is started by hand, since it is already still after the step above; only so can
    // the last check show that centring stops it.
    y.eka->ajastin->start();
    e->Checkbox2->setChecked(true);
    EXPECT_TRUE(y.app.infotekstinkeskitys);
    EXPECT_TRUE(y.eka->banneri->Keskitys());
    EXPECT_FALSE(y.eka->ajastin->isActive());
}

TEST(SyotaUusiInfo, SpeedSetsEveryTimersPeriod)
{
    Ymparisto y;
    y.app.infoteksti(u"Tiedote"_s);
    y.app.infotekstinrullaus = true;
    auto e = y.editori();
    // A slider signals only when its value changes, so the test moves between the two ends, first
    // to 1 and later to 50.
    e->Slider1->setValue(1);
    EXPECT_EQ(y.app.infotekstinrullausnopeus, 1);
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_EQ(v->ajastin->interval(), 1);
        EXPECT_TRUE(v->ajastin->isActive());
    }

    // Without scrolling the period is set and the timers stay still.
    y.app.infotekstinrullaus = false;
    // The timers still run from the step above and only the flag was cleared, so it is the
    // slider's handler that must stop them.
    e->Slider1->setValue(50);
    EXPECT_EQ(y.app.infotekstinrullausnopeus, 50);
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_EQ(v->ajastin->interval(), 50);
        EXPECT_FALSE(v->ajastin->isActive());
    }
}

TEST(SyotaUusiInfo, SizeAndFont)
{
    Ymparisto y;
    auto e = y.editori();
    // The second editor is open before the change, to show that a choice goes to the settings and
    // banners but not to other editors.
    auto toinen = y.editori();
    e->PopupMenu1->setCurrentIndex(e->PopupMenu1->findText(u"14"_s));
    EXPECT_EQ(y.app.infotekstinkoko, 14);
    EXPECT_EQ(e->EditField1->font().pixelSize(), 14);
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_EQ(v->banneri->koko(), 14);
    }
    // The other editor keeps showing what it showed.
    EXPECT_EQ(toinen->PopupMenu1->currentIndex(), -1);

    const int rivi = e->PopupMenu2->count() - 1;
    e->PopupMenu2->setCurrentIndex(rivi);
    const QString nimi = e->PopupMenu2->itemText(rivi);
    EXPECT_EQ(y.app.infotekstinfontti, nimi);
    // The box's text is used unchanged as the stored name, the field's family and the banner's
    // font, so all three must agree to the letter.
    EXPECT_EQ(e->EditField1->font().family(), nimi);
    EXPECT_EQ(y.toka->banneri->fontti(), nimi);
}

TEST(SyotaUusiInfo, ColourText)
{
    struct Case {
        const char *name;
        QString teksti;
        QColor expected;
    };
    // In the last row 1e3 is read as an exponent, giving 1000, which is cut to 255; reading only
    // the leading digits would give 1. In the third, 12.9 becomes 12, 300 becomes 255 and x
    // becomes 0.
    const Case cases[] = {
        {"three components", u"255,0,0"_s, QColor(255, 0, 0)},
        {"one component", u"128"_s, QColor(128, 0, 0)},
        {"fractions cut, out of range brought in, no number is 0", u"12.9,300,x"_s, QColor(12, 255, 0)},
        {"leading numeric part", u"10px,20,30;"_s, QColor(10, 20, 30)},
        {"no numbers: black", u"punainen"_s, QColor(0, 0, 0)},
        {"negative", u"-5,1e3,7"_s, QColor(0, 255, 7)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(varikangas::variTekstista(c.teksti), c.expected);
    }
    // The text form has commas and no spaces, which variTekstista can read back.
    EXPECT_EQ(varikangas::variTekstina(QColor(229, 229, 229)), u"229,229,229"_s);
    EXPECT_EQ(varikangas::variTekstina(QColor(0, 7, 255)), u"0,7,255"_s);
}

TEST(SyotaUusiInfo, DroppedColourText)
{
    Ymparisto y;
    auto e = y.editori();
    // Kept for comparison: a new ground colour must not touch the field's text colour.
    const QColor kentanVari = e->EditField1->palette().color(QPalette::Text);
    QMimeData tiedot;
    tiedot.setText(u"255,0,0"_s);
    // Swatch 1 sets the ground colour and swatch 0 the text colour, in the settings and in the
    // banners.
    pudota(e->varikangas[1], tiedot);
    EXPECT_EQ(y.app.viikkokalenteri.gvari_pohja_infoteksti, QColor(255, 0, 0));
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_EQ(v->banneri->taustavari(), QColor(255, 0, 0));
        EXPECT_EQ(v->banneri->tekstinVari(), QColor(0, 0, 0));
    }
    EXPECT_EQ(e->EditField1->palette().color(QPalette::Text), kentanVari);
    EXPECT_EQ(e->varikangas[1]->grab().toImage().pixelColor(10, 10), QColor(255, 0, 0));

    tiedot.setText(u"0,0,200"_s);
    pudota(e->varikangas[0], tiedot);
    EXPECT_EQ(y.eka->banneri->tekstinVari(), QColor(0, 0, 200));
    EXPECT_EQ(e->EditField1->palette().color(QPalette::Text), QColor(0, 0, 200));

    // An item without text changes nothing.
    QMimeData kuva;
    kuva.setImageData(QImage(2, 2, QImage::Format_RGB32));
    pudota(e->varikangas[0], kuva);
    EXPECT_EQ(y.app.viikkokalenteri.gvari_teksti_infoteksti, QColor(0, 0, 200));
}

TEST(SyotaUusiInfo, ClickOpensThePickerInsideTheFrameOnly)
{
    Ymparisto y;
    auto e = y.editori();
    e->show();
    QList<std::pair<QColor, QString>> kysytyt;
    QColor vastaus = QColor(10, 20, 30);
    // Replaces the picker so that no dialog opens and waits. The lambda holds references, so a
    // later change to vastaus changes the next answer, and each question is recorded with its
    // starting colour and prompt.
    e->variValitsin = [&](const QColor &alku, const QString &kehote) {
        kysytyt.append({alku, kehote});
        return vastaus;
    };
    varikangas *tausta = e->varikangas[1];
    // x = 0 and y = 0 lie on the left and top frame lines, where a click must not open the picker.
    QTest::mouseClick(tausta, Qt::LeftButton, Qt::NoModifier, QPoint(0, 10));
    QTest::mouseClick(tausta, Qt::LeftButton, Qt::NoModifier, QPoint(10, 0));
    EXPECT_TRUE(kysytyt.isEmpty());

    QTest::mouseClick(tausta, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(kysytyt.size(), 1);
    // The starting colour is the ground in use, here the default, since this test has stored none.
    EXPECT_EQ(kysytyt[0].first, QColor(229, 229, 229));
    EXPECT_EQ(kysytyt[0].second, u"Valitse väri"_s);
    EXPECT_EQ(y.app.viikkokalenteri.gvari_pohja_infoteksti, QColor(10, 20, 30));
    EXPECT_EQ(y.eka->banneri->taustavari(), QColor(10, 20, 30));

    // A cancelled picker gives back the starting colour: nothing changes, the banners are redrawn.
    vastaus = QColor(10, 20, 30);
    // (19, 19) is the last pixel of a 20 by 20 swatch and still opens the picker, so only the left
    // and top lines are shut out.
    QTest::mouseClick(e->varikangas[0], Qt::LeftButton, Qt::NoModifier, QPoint(19, 19));
    EXPECT_EQ(kysytyt.size(), 2);
    EXPECT_EQ(y.app.viikkokalenteri.gvari_teksti_infoteksti, QColor(10, 20, 30));
    e->close();
}

TEST(SyotaUusiInfo, ButtonsCloseAndKeepEverything)
{
    Ymparisto y;
    auto e = y.editori();
    e->show();
    e->EditField1->setPlainText(u"Pysyy"_s);
    // Scrolling switched on elsewhere (a week window's banner menu), one timer left behind.
    y.app.infotekstinrullaus = true;
    // Setting the flag directly tells no window, and stopping both timers makes the windows
    // disagree with the setting. The button has to put that right.
    y.eka->ajastin->stop();
    y.toka->ajastin->stop();
    e->Painike[0]->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(y.app.infoteksti(), u"Pysyy"_s);
    for (ViikkoIkkuna *v : y.viikot()) {
        EXPECT_TRUE(v->ajastin->isActive());
        EXPECT_TRUE(v->banneri->Rullaus());
    }

    auto kumoa = y.editori();
    kumoa->show();
    kumoa->EditField1->setPlainText(u"Myös tämä pysyy"_s);
    // Stopped after the text was set, so that only the button below could start it again.
    y.toka->ajastin->stop();
    // click() works on a hidden button too, as long as it is enabled. This button closes the
    // editor, keeps the new text and leaves the timer stopped.
    kumoa->Painike[1]->click();
    EXPECT_FALSE(kumoa->isVisible());
    EXPECT_EQ(y.app.infoteksti(), u"Myös tämä pysyy"_s);
    EXPECT_EQ(y.toka->banneri->teksti(), u"Myös tämä pysyy"_s);
    EXPECT_FALSE(y.toka->ajastin->isActive()); // only "Sulje" brings the timers into line
}

TEST(SyotaUusiInfo, WithoutWeekWindowsOnlyTheSettingsChange)
{
    App app;
    syotaUusiInfo e(app);
    // The editor stands on the stack, so it must not delete itself on closing.
    e.setAttribute(Qt::WA_DeleteOnClose, false);
    e.EditField1->setPlainText(u"Yksin"_s);
    e.Checkbox1->setChecked(true);
    // Row 0 is size 9. It counts as a change because the box opens with no row selected.
    e.PopupMenu1->setCurrentIndex(0);
    QMimeData tiedot;
    tiedot.setText(u"1,2,3"_s);
    pudota(e.varikangas[0], tiedot);
    EXPECT_EQ(app.infoteksti(), u"Yksin"_s);
    EXPECT_TRUE(app.infotekstinrullaus);
    EXPECT_EQ(app.infotekstinkoko, 9);
    EXPECT_EQ(app.viikkokalenteri.gvari_teksti_infoteksti, QColor(1, 2, 3));
    EXPECT_EQ(e.EditField1->font().pixelSize(), 9);
    EXPECT_EQ(e.EditField1->palette().color(QPalette::Text), QColor(1, 2, 3));
}

TEST(SyotaUusiInfo, ClosingRenewsTheDesktopPictureWhenAsked)
{
    struct Case {
        const char *name;
        bool viikkoIkkuna;
        bool automaattinen;
        bool taustakuva;
        qint64 kalenteri;
        int kuvia;
        int tarkistuksia;
    };
    // The picture needs only the first flag and a week window. The check needs the first flag, the
    // second flag and calendar 2, but no window: the second row lacks the flag and the fourth has
    // calendar 3, so both make a picture without a check.
    const Case cases[] = {
        {"off: nothing", true, false, true, 2, 0, 0},
        {"on: the first week window makes the picture", true, true, false, 2, 1, 0},
        {"on with the week calendar by week", true, true, true, 2, 1, 1},
        {"another calendar kind", true, true, true, 3, 1, 0},
        {"no week window: no picture, still the check", false, true, true, 2, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = c.automaattinen;
        app.TeeTyopoydanTaustakuvaAutomaattisesti = c.taustakuva;
        app.TyopoydanTaustaKalenteri = c.kalenteri;
        std::unique_ptr<KuvaIkkuna> ikkuna;
        if (c.viikkoIkkuna) {
            // This window is neither given the App nor shown, so the editor has to find it among
            // the program's windows by what it implements.
            ikkuna = std::make_unique<KuvaIkkuna>();
        }
        QList<bool> tarkistukset;
        syotaUusiInfo e(app);
        // Set after construction and before close(), because closing is what calls it. The list it
        // refers to is declared before the editor and so outlives it.
        e.palvelut.tarkistaAutomaattinenTyopoytaKalenteri = [&](bool heti) {
            tarkistukset.append(heti);
        };
        e.setAttribute(Qt::WA_DeleteOnClose, false);
        e.show();
        e.close();
        EXPECT_EQ(ikkuna ? ikkuna->kuvat.size() : 0, c.kuvia);
        if (ikkuna && c.kuvia > 0) {
            // The two calls take opposite flags: the picture is asked for with false, the check
            // with true.
            EXPECT_FALSE(ikkuna->kuvat.first());
        }
        EXPECT_EQ(tarkistukset.size(), c.tarkistuksia);
        if (!tarkistukset.isEmpty()) {
            EXPECT_TRUE(tarkistukset.first());
        }
    }
}

TEST(SyotaUusiInfo, TheSharedEditorIsOne)
{
    App app;
    syotaUusiInfo *eka = syotaUusiInfo::naytaJaettu(app);
    syotaUusiInfo *toka = syotaUusiInfo::naytaJaettu(app);
    EXPECT_EQ(eka, toka);
    EXPECT_EQ(eka->windowModality(), Qt::ApplicationModal);
    eka->close();
    // The closed editor is only marked for deletion. Deferred deletes wait for an event loop,
    // which a test does not run, so they are delivered here before a new editor is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    syotaUusiInfo *uusi = syotaUusiInfo::naytaJaettu(app);
    // The new pointer is not compared with the old one, since the allocator may hand out the same
    // address again.
    ASSERT_NE(uusi, nullptr);
    uusi->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SyotaUusiInfo, Renders)
{
    Ymparisto y;
    y.app.infoteksti(u"Viikkopalaveri torstaina klo 9.30\nMuista palauttaa kirjaston kirjat"_s);
    y.app.infotekstinkoko = 14;
    y.app.infotekstinfontti = u"PT Sans"_s;
    y.app.infotekstinkeskitys = true;
    y.app.viikkokalenteri.gvari_teksti_infoteksti = QColor(0x20, 0x30, 0x60);
    auto e = y.editori();
    e->show();
    // Writes the stored text once more so that it passes through the typing handler and reaches
    // the banners, which were open before it was stored.
    e->EditField1->setPlainText(y.app.infoteksti());
    // Only the saving is checked, not the look: the picture is there for a person to view, and the
    // output directory must be writable.
    EXPECT_TRUE(e->grab().save(testing_support::outputDir() + u"/syotauusiinfo.png"_s));
    e->close();
}

// The tick scale under the speed slider is black: on a dark desktop it stands on paper, in the
// light appearance on the group's own ground, also when the desktop turns while it is open.
TEST(SyotaUusiInfo, TheTickScaleShowsInBothAppearances)
{
    using testing_support::Appearance;
    // Declared before the environment, so that it is in force while the widgets are built and
    // still there when they are destroyed.
    Appearance ulkoasu(Appearance::Light);
    Ymparisto y;
    auto e = y.editori();
    e->show();
    const QRect asteikko = e->Canvas1->geometry();
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        // The parent is grabbed, not the canvas, because asteikko is in the parent's coordinates
        // and the ground around the scale is needed too.
        const QImage kuva = e->Canvas1->parentWidget()->grab().toImage();
        // The ticks stand 16 or 17 pixels apart: each of the nine shows.
        for (const int x : {1, 17, 33, 50, 66, 83, 99, 116, 132}) {
            SCOPED_TRACE(x);
            // Seven pixels centred on the tick: for x = 50 they run from 47 to 53. That allows for
            // a small shift, while the neighbours at 33 and 66 stay outside.
            const QRect tikki(asteikko.left() + x - 3, asteikko.top(), 7, asteikko.height());
            EXPECT_GE(testing_support::inkContrast(kuva, tikki), 4.5);
        }
        // A strip of the same size, moved to 2 pixels below the scale, samples the group's own
        // ground for comparison.
        const QColor ryhma = testing_support::ground(kuva, asteikko.translated(0, asteikko.height() + 2));
        EXPECT_EQ(testing_support::ground(kuva, asteikko), vaihe == Appearance::Dark ? paper::colour : ryhma);
    }
    e->close();
}

// An editor opened as a sheet of a week window stands over that window, not at a corner of the
// screen away from it.
TEST(SyotaUusiInfo, ASheetStandsOverItsWeekWindow)
{
    Ymparisto y;
    // Moves the window away from the screen's corner, so that a sheet left there would fail the
    // check below.
    y.eka->ikkuna->move(400, 300);
    syotaUusiInfo *arkki = syotaUusiInfo::naytaArkkina(y.app, y.eka->ikkuna.get());
    ASSERT_NE(arkki, nullptr);
    const QRect viikko = y.eka->ikkuna->frameGeometry();
    // Only the centre has to lie inside, so a sheet larger than its window would still pass.
    EXPECT_TRUE(viikko.contains(arkki->frameGeometry().center()));
    EXPECT_EQ(arkki->windowModality(), Qt::WindowModal);
    arkki->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The banner's own menu opens the one editor the week windows share, modal to the program; the
// Edit menu's item opens a sheet of its own window each time.
TEST(SyotaUusiInfo, TheBannersMenuOpensTheSharedEditor)
{
    Ymparisto y;
    // Looks the editors up afresh at each call, because pointers from an earlier call may belong
    // to editors since closed. Those closed but not yet deleted are passed over as not visible.
    const auto editorit = [] {
        QList<syotaUusiInfo *> auki;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *e = qobject_cast<syotaUusiInfo *>(w); e && e->isVisible()) {
                auki.append(e);
            }
        }
        return auki;
    };
    // The menu handler is told its item by this text, so the string has to match the menu's
    // caption exactly.
    const QString kohta = u"Muokkaa infotekstiä..."_s;
    y.eka->ikkuna->infotekstikentta_ContextualMenuAction(kohta);
    y.toka->ikkuna->infotekstikentta_ContextualMenuAction(kohta);
    // Two windows asked and one editor is open, so the second call reused the first one's. ASSERT
    // also guards first() below against an empty list.
    ASSERT_EQ(editorit().size(), 1);
    syotaUusiInfo *jaettu = editorit().first();
    EXPECT_EQ(jaettu->windowModality(), Qt::ApplicationModal);
    // Having no parent, the shared editor belongs to neither window.
    EXPECT_EQ(jaettu->parentWidget(), nullptr);

    y.eka->ikkuna->_Muokkausinfoteksti_Action();
    // The shared editor is still open, and the Edit menu has added a sheet beside it.
    ASSERT_EQ(editorit().size(), 2);
    // The loop runs over a list made once at its start, so closing editors does not disturb it.
    for (syotaUusiInfo *e : editorit()) {
        e->close();
    }
    // Delivers the deletions while the windows and the App still exist, and leaves no editor
    // behind for a later test to count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
