/*
 * Tells the user that a new version is available and offers to open its page. The constructor
 * builds the whole window and finally raises KajuIkkunaOnAuki in the shared App. Closing and
 * destruction both lower it through suljettu, so the flag follows the window whichever way it
 * goes.
 */
#include "paivitysikkuna.h"

#include "platform/launch.h"
#include "platform/painting.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/keskitaikkuna.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

paivitysikkuna::paivitysikkuna(App &app, const QString &versio, const QUrl &sivu, const QString &kuvausTeksti, QWidget *parent)
    : platform::Window(parent)
    , m_app(&app)
{
    setWindowTitle(text::t(u"paivitysikkuna.kOtsikko"));
    otsikko = new QLabel(u"Orveliasta on saatavilla uusi versio %1."_s.arg(versio), content());
    otsikko->setTextFormat(Qt::PlainText);
    otsikko->setFont(platform::painting::pixelFont(QString(), 14, true));
    // The description comes from the network: shown as plain text only.
    kuvaus = new QLabel(kuvausTeksti, content());
    kuvaus->setTextFormat(Qt::PlainText);
    kuvaus->setWordWrap(true);
    kuvaus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kuvaus->setFont(platform::painting::pixelFont(QString(), 12));
    avaaSivu = new QPushButton(u"Avaa sivu"_s, content());
    avaaSivu->setToolTip(sivu.toDisplayString());
    sulje = new QPushButton(u"Sulje"_s, content());
    sulje->setDefault(true);

    setDesignSize(QSize(420, 180));
    place(otsikko, QRect(20, 16, 380, 22));
    // Anchored to all sides, so the description takes up the extra room when the window grows,
    // while the buttons keep to the lower right corner.
    place(kuvaus, QRect(20, 46, 380, 84), platform::anchorAll);
    place(avaaSivu, QRect(200, 142, 100, 24), platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom);
    place(sulje, QRect(310, 142, 90, 24), platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom);
    // The address is captured by value, because the constructor's reference may be gone when the
    // button is clicked.
    connect(avaaSivu, &QPushButton::clicked, this, [sivu] {
        platform::launch::openUrl(sivu);
    });
    connect(sulje, &QPushButton::clicked, this, &QWidget::close);
    keskitaIkkuna(this);
    app.KajuIkkunaOnAuki = true;
}

paivitysikkuna::~paivitysikkuna()
{
    suljettu();
}

void paivitysikkuna::closed()
{
    suljettu();
}

void paivitysikkuna::suljettu()
{
    // Can run twice for one window, from closed() and then from the destructor.
    if (m_app) {
        m_app->KajuIkkunaOnAuki = false;
    }
}

#include "moc_paivitysikkuna.cpp"
