#include "vuosikale.h"

#include "app/app.h"
#include "canvases/vuosikangas.h"
#include "text/catalog.h"
#include "ui/menubar12.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

constexpr platform::Anchors vasenYla = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top;

} // namespace

vuosikale::vuosikale(App &app)
    : m_app(app)
{
    setWindowTitle(text::t(u"globaalitTermit.Vuosikalenteri"));
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).addCommands(this,
        {
            {u"FileMemoMenuPrint", &vuosikale::tulosta},
            {u"FilekMemoMenuPrintSetUp", &vuosikale::sivunAsetukset},
            {u"SiirryEdellinenvuosi", &vuosikale::edellinenVuosi},
            {u"SiirrySeuraavavuosi", &vuosikale::seuraavaVuosi},
        });
    setDesignSize(QSize(715, 557));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    rakennaOtsikko();
    Canvas1 = new vuosikangas(app, content());
    Canvas1->setObjectName(u"Canvas1"_s);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    place(Canvas1, QRect(0, 61, 698, 480), vasenYla | platform::Anchor::Right | platform::Anchor::Bottom);

    vuosisivu::Sivu &sivu = Canvas1->sivu();
    sivu.fontti = app.vuosikaleFontti;
    sivu.lauBold = app.vuosikaleLauBold;
    sivu.varillisetpyhapaivat = app.vuosikaleVari;
    // The border choice nests: grey columns need the box, the grey weekday row the grey column.
    const int rivi = !app.vuosikaleReunalinjat ? 0 : !app.vuosikaleViikkoPohja ? 1 : !app.vuosikalePaivaPohja ? 2 : 3;
    PopupMenu4->setCurrentIndex(rivi);
    reunatValittu(rivi);
    connect(PopupMenu4, &QComboBox::activated, this, [this](int valittu) {
        reunatValittu(valittu);
        m_app.vuosikaleReunalinjat = valittu >= 1;
        m_app.vuosikaleViikkoPohja = valittu >= 2;
        m_app.vuosikalePaivaPohja = valittu >= 3;
        piirraUudelleen();
    });
    setWindowTitle(text::t(u"globaalitTermit.Vuosikalenteri") + u' ' + QString::number(sivu.kysyttyvuosi));
}

vuosikale::~vuosikale() = default;

void vuosikale::rakennaOtsikko()
{
    Canvas2 = new QWidget(content());
    Canvas2->setObjectName(u"Canvas2"_s);
    Canvas2->setFocusPolicy(Qt::NoFocus);
    place(Canvas2, QRect(1, 1, 714, 58), vasenYla | platform::Anchor::Right);
    const auto nuoli = [this](const QString &nimi, Qt::ArrowType suunta, const QRect &paikka, platform::Anchors ankkurit, int askel) {
        auto *painike = new QToolButton(Canvas2);
        painike->setObjectName(nimi);
        painike->setArrowType(suunta);
        painike->setAutoRaise(true);
        painike->setFocusPolicy(Qt::NoFocus);
        place(painike, paikka, ankkurit);
        connect(painike, &QToolButton::clicked, this, [this, askel] {
            asetaVuosi(Canvas1->sivu().kysyttyvuosi + askel * vuosiaskel(QGuiApplication::queryKeyboardModifiers()));
        });
    };
    nuoli(u"PopupArrow2"_s, Qt::LeftArrow, QRect(12, 21, 10, 10), vasenYla, -1);
    nuoli(u"PopupArrow1"_s, Qt::RightArrow, QRect(688, 21, 10, 10), platform::Anchors(platform::Anchor::Right) | platform::Anchor::Top, 1);
    PopupMenu4 = new QComboBox(Canvas2);
    PopupMenu4->setObjectName(u"PopupMenu4"_s);
    PopupMenu4->addItems(text::t(u"globaalitTermit.Ei_reunalinjoja_Kuukausi").split(u'\r'));
    place(PopupMenu4, QRect(237, 16, 276, 20), vasenYla);
    Separator1 = new QFrame(content());
    Separator1->setObjectName(u"Separator1"_s);
    Separator1->setFrameShape(QFrame::HLine);
    place(Separator1, QRect(20, 51, 675, 4), vasenYla | platform::Anchor::Right);
}

void vuosikale::reunatValittu(int rivi)
{
    vuosisivu::Sivu &sivu = Canvas1->sivu();
    sivu.piirraLaatikko = rivi >= 1;
    sivu.piirraHarmaaTausta = rivi >= 2;
    sivu.piirraHarmaaTaustaB = rivi >= 3;
}

QRect vuosikale::kuvanAlue() const
{
    const int yla = Separator1->y() + Separator1->height();
    return QRect(0, yla, content()->width(), content()->height() - yla);
}

int vuosikale::vuosiaskel(Qt::KeyboardModifiers napit)
{
    return napit.testFlag(Qt::ShiftModifier) ? 4 : napit.testFlag(Qt::AltModifier) ? 10 : 1;
}

bool vuosikale::tulosta()
{
    Canvas1->tulostakalenteri();
    return true;
}

bool vuosikale::sivunAsetukset()
{
    Canvas1->pagesetuppi();
    return true;
}

bool vuosikale::edellinenVuosi()
{
    asetaVuosi(Canvas1->sivu().kysyttyvuosi - vuosiaskel(QGuiApplication::queryKeyboardModifiers()));
    return true;
}

bool vuosikale::seuraavaVuosi()
{
    asetaVuosi(Canvas1->sivu().kysyttyvuosi + vuosiaskel(QGuiApplication::queryKeyboardModifiers()));
    return true;
}

void vuosikale::asetaVuosi(qint64 vuosi)
{
    Canvas1->sivu().kysyttyvuosi = vuosi;
    Canvas1->nollaaarkipyhapaivat();
    Canvas1->merkitsearkipyhapaivat();
    setWindowTitle(text::t(u"globaalitTermit.Vuosikalenteri") + u' ' + QString::number(vuosi));
    piirraUudelleen();
}

void vuosikale::piirraUudelleen()
{
    Canvas1->update();
}

void vuosikale::opened()
{
    Event_Activate();
}

void vuosikale::activated()
{
    Event_Activate();
}

void vuosikale::Event_Activate()
{
    m_avattukokonaan = true;
    Canvas1->sivu().fontinkoko = int(m_app.vuosikaleFonttiKoko);
    piirraUudelleen();
}
