/*
 * Shows the goal sheet of one month under a row of controls and passes their changes on to it. The
 * sheet in TavoiteSeuranta1 keeps the shown date, which the month buttons read, shift and set
 * again. The colour list sets the sheet's band colour and tints a read-only field as a sample. The
 * sheet is created before the controls, and their first values are set last, because the colour
 * handler uses both the sheet and the sample field.
 */
#include "windowtavoiteseuranta.h"

#include "canvases/tavoiteseuranta.h"
#include "platform/date.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/menubar12.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

// One choice in the colour list, named either by a catalog key or by a fixed text.
struct Vari {
    QStringView avain; // empty: the fixed text
    QStringView teksti;
    QRgb rgb;
};
// The position here is the row in the list: PopupMenuVarivalinta_Change looks the colour up by it,
// and the constructor picks white as row 3. Reordering means changing that 3 too.
constexpr std::array<Vari, 4> varit = {{
    {u"WindowTavoiteSeuranta.kSyaani", {}, 0x99CCFF},
    {{}, u"Magenta", 0xFFCCFF},
    {u"WindowTavoiteSeuranta.kKeltainen", {}, 0xFFFFCC},
    {u"WindowTavoiteSeuranta.kValkoinen", {}, 0xFFFFFF},
}};

QPushButton *nuoli(const QString &nimi, const QString &teksti, QWidget *vanhempi)
{
    auto *painike = new QPushButton(teksti, vanhempi);
    painike->setObjectName(nimi);
    QFont fontti = ikkunafontit::jarjestelma(15);
    fontti.setBold(true);
    painike->setFont(fontti);
    painike->setFocusPolicy(Qt::ClickFocus);
    painike->setAutoDefault(false);
    return painike;
}

} // namespace

WindowTavoiteSeuranta::WindowTavoiteSeuranta(App &app, QWidget *parent)
    : platform::Window(parent)
{
    // Closing destroys the window, so a pointer kept to it elsewhere goes stale.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"WindowTavoiteSeuranta.kTavoiteSeuranta"));
    stepOffItsKind();
    MenuBar12::shared().createMenuBar(this);
    setDesignSize(QSize(656, 930));
    content()->setFixedSize(656, 930);
    // Taller than many screens.
    scrollContentWhenCut();
    TavoiteSeuranta1 = new TavoiteSeuranta(app, content());
    TavoiteSeuranta1->setObjectName(u"TavoiteSeuranta1"_s);
    // The sheet fills what the control row leaves: 30 + 900 = 930. The arrow buttons are 31 high
    // and reach one pixel into it, and being created later they lie on top.
    place(TavoiteSeuranta1, QRect(0, 30, 656, 900), platform::anchorAll);
    rakennaOhjaimet();
    liitaValikot();
    // White bands and the current month as the window opens.
    PopupMenuVarivalinta->setCurrentIndex(3);
    TextFieldPohjavari->setText(text::t(u"WindowTavoiteSeuranta.kTekstienTaustavari"));
    TavoiteSeuranta1->asetaPaivays(platform::Date::now());
}

WindowTavoiteSeuranta::~WindowTavoiteSeuranta() = default;

void WindowTavoiteSeuranta::rakennaOhjaimet()
{
    PushButtonTaakse = nuoli(u"PushButtonTaakse"_s, u"<<"_s, content());
    place(PushButtonTaakse, QRect(20, 0, 50, 31));
    connect(PushButtonTaakse, &QPushButton::clicked, this, [this] {
        siirraKuukausi(-1);
    });
    PushButtonEteen = nuoli(u"PushButtonEteen"_s, u">>"_s, content());
    place(PushButtonEteen, QRect(586, 0, 50, 31));
    connect(PushButtonEteen, &QPushButton::clicked, this, [this] {
        siirraKuukausi(1);
    });

    PopupMenuVarivalinta = new QComboBox(content());
    PopupMenuVarivalinta->setObjectName(u"PopupMenuVarivalinta"_s);
    PopupMenuVarivalinta->setFont(ikkunafontit::pieniJarjestelma());
    PopupMenuVarivalinta->setFocusPolicy(Qt::ClickFocus);
    for (const Vari &v : varit) {
        PopupMenuVarivalinta->addItem(v.avain.isEmpty() ? v.teksti.toString() : text::t(v.avain));
    }
    place(PopupMenuVarivalinta, QRect(333, 4, 111, 20));
    // Connected after the list is filled: the first item added makes row 0 current and emits the
    // signal, and the handler would then use TextFieldPohjavari before it exists.
    connect(PopupMenuVarivalinta, &QComboBox::currentIndexChanged, this, &WindowTavoiteSeuranta::PopupMenuVarivalinta_Change);

    // Laid out above the content area, so never seen.
    Label1 = new QLabel(u"Valitse palkkien väri"_s, content());
    Label1->setObjectName(u"Label1"_s);
    Label1->setFont(ikkunafontit::pieniJarjestelma());
    place(Label1, QRect(131, -64, 119, 20));

    TextFieldPohjavari = new QLineEdit(content());
    TextFieldPohjavari->setObjectName(u"TextFieldPohjavari"_s);
    TextFieldPohjavari->setReadOnly(true);
    TextFieldPohjavari->setFrame(false);
    TextFieldPohjavari->setAlignment(Qt::AlignCenter);
    TextFieldPohjavari->setFont(ikkunafontit::pieniJarjestelma());
    place(TextFieldPohjavari, QRect(158, 6, 163, 16));
}

void WindowTavoiteSeuranta::liitaValikot()
{
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().handlers(this);
    kasittelijat.add(u"FileMemoMenuPrint"_s, [this] {
        TavoiteSeuranta1->Tulosta();
        return true;
    });
    kasittelijat.add(u"FileSulje"_s, [this] {
        // The deletion that follows a close is deferred to the event loop, so the handler can
        // still return.
        close();
        return true;
    });
}

void WindowTavoiteSeuranta::PopupMenuVarivalinta_Change(int rivi)
{
    // A combo box reports row -1 when nothing is selected; the colours then stay as they are.
    if (rivi >= 0 && rivi < int(varit.size())) {
        // The table's values carry no alpha, and fromRgb ignores it and gives an opaque colour.
        // name() below writes it as #99ccff for the style sheet.
        const QColor vari = QColor::fromRgb(varit[std::size_t(rivi)].rgb);
        TavoiteSeuranta1->asetaPohjavari(vari);
        TextFieldPohjavari->setStyleSheet(u"QLineEdit { color: black; background-color: %1; }"_s.arg(vari.name()));
    }
    TavoiteSeuranta1->update();
}

void WindowTavoiteSeuranta::siirraKuukausi(int kuukausia)
{
    // From the first of the month, so that the 31st never skips a shorter month.
    const platform::Date nyt = TavoiteSeuranta1->paivays();
    // The month may come out as 0 or 13: a step back from January or on from December relies on
    // platform::Date to carry it into the neighbouring year. The time of day is kept, while the
    // day stays at 1 after the first step.
    platform::Date uusi(nyt.year(), nyt.month() + kuukausia, 1, nyt.hour(), nyt.minute(), nyt.second());
    TavoiteSeuranta1->asetaPaivays(uusi);
}
