/*
 * Builds a window whose one label shows the date, read once when the window is made.
 */
#include "sijaisikkuna.h"

#include "almanac/viikkokalenteri.h"
#include "platform/date.h"
#include "platform/painting.h"
#include "ui/menubar12.h"

#include <QLabel>

using namespace Qt::StringLiterals;

SijaisIkkuna::SijaisIkkuna(QWidget *parent)
    : platform::Window(parent)
{
    setWindowTitle(u"Orvelia"_s);
    MenuBar12::shared().createMenuBar(this);
    paivays = new QLabel(viikkokalenteri::gPalautaPitkaPaivays(platform::Date::now(), true, true), content());
    paivays->setTextFormat(Qt::PlainText);
    paivays->setAlignment(Qt::AlignCenter);
    paivays->setFont(platform::painting::pixelFont(QString(), 18));
    setDesignSize(QSize(420, 160));
    // Leaves 10 units free on each side of the 420 by 160 design: 10 + 400 + 10 and 10 + 140 + 10.
    place(paivays, QRect(10, 10, 400, 140), platform::anchorAll);
}

SijaisIkkuna::~SijaisIkkuna() = default;

#include "moc_sijaisikkuna.cpp"
