/*
 * Presents a reminder in one of two forms, a desktop notification or a small window of its own.
 * Create only fills in the notification from the alarm; sending it is left to the caller. The
 * window starts with filler texts, so whoever makes it sets the start time, the event's text and
 * annaAani before showing it, as Ohjelma::TeeHalytys does. From then on the window acts through
 * its overrides opened and activated, and through the button that closes it.
 */
#include "muistutus.h"

#include "platform/painting.h"
#include "platform/sound.h"
#include "store/kalenterialarmluokka.h"
#include "text/catalog.h"
#include "ui/keskitaikkuna.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

platform::Notification Create(const KalenteriAlarmLuokka &halytys)
{
    platform::Notification ilmoitus;
    ilmoitus.title = halytys.summarySyote;
    ilmoitus.subtitle = halytys.kuvausSyote;
    ilmoitus.text = halytys.Aloitusaika;
    ilmoitus.actions = {{u"ok"_s, u"Ok"_s}, {u"kumoa"_s, text::t(u"globaalitTermit.Kumoa")}};
    return ilmoitus;
}

namespace
{
QLabel *nimio(QWidget *vanhempi, const QString &teksti, bool monirivinen)
{
    auto *label = new QLabel(teksti, vanhempi);
    // The event's text is the user's own: shown as it is, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(monirivinen);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(platform::painting::pixelFont(QString(), 12));
    return label;
}
} // namespace

muistutus::muistutus(QWidget *parent)
    : platform::Window(parent)
{
    setWindowTitle(text::t(u"globaalitTermit.Muistutus"));
    // Above the windows of every program, with close and minimise buttons only.
    setWindowFlags(
        Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    kloaika = nimio(content(), u"Label:"_s, true);
    tapahtuma = nimio(content(), u"Label:"_s, true);
    StaticText3 = nimio(content(), u"Muistutus!"_s, false);
    PushButton1 = new QPushButton(u"Sulje"_s, content());
    PushButton1->setFont(platform::painting::pixelFont(QString(), 13));
    PushButton1->setAutoDefault(false);
    muistutustapa = nimio(content(), u"Label:"_s, false);
    muistutustapa->setVisible(false);

    setDesignSize(QSize(334, 124));
    place(kloaika, QRect(20, 39, 55, 20));
    place(tapahtuma, QRect(97, 39, 218, 69));
    place(StaticText3, QRect(97, 14, 100, 20));
    place(PushButton1, QRect(133, 92, 69, 20));
    place(muistutustapa, QRect(215, 7, 100, 20));
    // The size is fixed once the layout is done, so a long event text cannot widen the window: it
    // wraps within the 218 pixels of its label.
    setFixedSize(size());
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
}

muistutus::~muistutus() = default;

void muistutus::opened()
{
    keskitaIkkuna(this);
}

void muistutus::activated()
{
    // The flag is read at each activation, so it has to be set before the window is shown for the
    // first one to sound.
    if (annaAani) {
        platform::sound::beep();
    }
}

#include "moc_muistutus.cpp"
