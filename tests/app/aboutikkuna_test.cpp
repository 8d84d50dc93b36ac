/*
 * Checks two labels of the About window. The contrast test hides the version label, grabs the
 * pixels beneath it and compares their mean luminance with the label's text colour, for a light, a
 * missing and a dark picture. The hint test builds one window before and one after a failed date
 * parse and compares their texts, which depend on the flag kept by viikkonumerointi.
 */
#include "app/aboutikkuna.h"

#include "almanac/viikkonumerointi.h"
#include "state/app.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminanssi(const QColor &c)
{
    // Turns one gamma-coded sRGB channel from 0 to 1 into linear light. The weights below sum to
    // 1, so black gives 0 and white gives 1.
    const auto kanava = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanava(c.redF()) + 0.7152 * kanava(c.greenF()) + 0.0722 * kanava(c.blueF());
}

double kontrasti(double a, double b)
{
    // The order of the arguments does not matter. The added 0.05 keeps black from dividing by
    // zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The mean luminance of what the window draws under the label, the label left out.
double taustanLuminanssi(aboutikkuna &w)
{
    QLabel *versio = w.findChild<QLabel *>(u"StaticText1"_s);
    const QRect alue = versio->geometry();
    // Left visible, the label's own glyphs would count towards the mean of its background.
    versio->hide();
    const QImage kuva = w.content()->grab(alue).toImage();
    versio->show();
    double summa = 0;
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            summa += luminanssi(kuva.pixelColor(x, y));
        }
    }
    return summa / (double(kuva.width()) * kuva.height());
}

} // namespace

TEST(AboutIkkuna, TheVersionTextStandsOutFromThePictureUnderIt)
{
    App app;
    QImage tumma(310, 374, QImage::Format_ARGB32_Premultiplied);
    tumma.fill(QColor(20, 30, 60));
    struct Case {
        const char *name;
        QImage kuva;
    };
    const Case cases[] = {
        {"the About picture, pale blue at the top", pictures::named(u"AboutKuva").toImage()},
        {"no picture: the dark backdrop", QImage()},
        {"a dark picture", tumma},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        aboutikkuna w(app, c.kuva);
        // The window lives on the stack, so closing it must not delete it.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        const double teksti = luminanssi(w.findChild<QLabel *>(u"StaticText1"_s)->palette().color(QPalette::WindowText));
        // 4.5 is the guidelines' minimum for text of normal size.
        EXPECT_GE(kontrasti(teksti, taustanLuminanssi(w)), 4.5);
    }
}

TEST(AboutIkkuna, HintsAtTheDateFormatOnceADateTextCouldNotBeRead)
{
    App app;
    viikkonumerointi::gOmaParsiPaivaEpaonnistui(false);
    {
        aboutikkuna w(app, pictures::named(u"AboutKuva").toImage());
        EXPECT_EQ(w.findChild<QLabel *>(u"StaticText2"_s)->text(), QString());
    }
    (void)viikkonumerointi::mikaViikkoNumero(u"abc");
    aboutikkuna w(app, pictures::named(u"AboutKuva").toImage());
    EXPECT_EQ(w.findChild<QLabel *>(u"StaticText2"_s)->text(), u"Aseta työpöydän asetuksista Alue ja kieli > Muodot -kohdasta suomalainen, suomenkielinen päiväys!"_s);
    // The flag outlives both windows and would reach later tests.
    viikkonumerointi::gOmaParsiPaivaEpaonnistui(false);
}
