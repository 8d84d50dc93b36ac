/*
 * Runs a password generator window whose controls write straight through to the shared engine
 * options and to the settings in App. The constructor builds the controls without touching either;
 * opened() then loads the settings by driving each option control and its handler. The button asks
 * the engine for one password at a time and appends the results to the text area. As the engine
 * options are shared, a change in one generator window also governs the next passwords made in
 * another.
 */
#include "ssgikkuna.h"

#include "platform/fieldfocus.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/salasanatehdas.h"
#include "ui/ikkunafontit_p.h"
#include "ui/menubar12.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// The leading whole number of a field's text; 0 without one.
qint64 luku(const QLineEdit *kentta)
{
    // The finiteness test comes before the cast because turning an infinite or not-a-number double
    // into an integer is undefined in C++.
    const double arvo = platform::numericValue(kentta->text());
    return std::isfinite(arvo) ? qint64(arvo) : 0;
}

constexpr platform::Anchors vasenYlaOikea = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right;

} // namespace

// The order of the build steps matters: rakennaKentat() chains the tab order through the boxes and
// the length field that rakennaValinnat() creates, and the loop at the end needs GroupBox1.
SSGikkuna::SSGikkuna(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    // The window deletes itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"SSGikkuna.kSSGSalasanageneraattori"));
    // The flags are listed one by one so that the title bar has minimise and close buttons but no
    // maximise button.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12::shared().createMenuBar(this);
    setDesignSize(QSize(442, 316));
    content()->setMinimumSize(442, 316);
    setMaximumSize(32000, 32000);
    rakennaValinnat();
    rakennaKentat();
    liitaValikot();
    // The length and the count are corrected as the focus leaves them, also for a click about the
    // window.
    for (QWidget *sivu : {content(), static_cast<QWidget *>(GroupBox1)}) {
        platform::clickTakesFocus(sivu);
    }
}

SSGikkuna::~SSGikkuna() = default;

void SSGikkuna::rakennaValinnat()
{
    GroupBox1 = new QGroupBox(text::t(u"SSGikkuna.kSSGSalasanankoostumus"), content());
    GroupBox1->setObjectName(u"GroupBox1"_s);
    GroupBox1->setFont(ikkunafontit::pieniJarjestelma());
    place(GroupBox1, QRect(20, 14, 402, 136), vasenYlaOikea);
    // The rectangles below are measured from the window's content area, while children of the
    // group box are placed from its own corner. Subtracting this corner converts them: (29, 42)
    // becomes (9, 28).
    const QPoint kulma(20, 14);

    struct Valinta {
        QStringView avain;
        QRect paikka;
        QStringView vihje;
    };
    static constexpr std::array<Valinta, 2> laatikot = {{
        {u"SSGikkuna.kSSGPienetASCIIkirjaimet", {29, 42, 152, 20}, u"a b c d e f g h i j k l m n o p q r s t u v w x y z"},
        {u"SSGikkuna.kSSGIsotASCIIkirjaimet", {29, 74, 152, 20}, u"A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"},
    }};
    for (int i = 0; i < 2; ++i) {
        const Valinta &v = laatikot[std::size_t(i)];
        auto *laatikko = new QCheckBox(text::t(v.avain), GroupBox1);
        laatikko->setObjectName(u"CBmerkit%1"_s.arg(i));
        laatikko->setToolTip(v.vihje.toString());
        // Ticked before the connection below is made, so CBmerkit_Action() does not run and the
        // stored setting is left alone.
        laatikko->setChecked(true);
        laatikko->setGeometry(v.paikka.translated(-kulma));
        connect(laatikko, &QCheckBox::toggled, this, [this, i] {
            CBmerkit_Action(i);
        });
        CBmerkit[std::size_t(i)] = laatikko;
    }

    static constexpr std::array<Valinta, 3> napit = {{
        {u"SSGikkuna.kSSGErikoismerkitjanumerot", {193, 42, 221, 18}, u"! # $ % & ( ) * + , - . / : ; < = > ? _ 0 1 2 3 4 5 6 7 8 9"},
        {u"SSGikkuna.kSSGNumerot", {193, 65, 174, 18}, u"0 1 2 3 4 5 6 7 8 9"},
        {u"SSGikkuna.kSSGErikoismerkit", {193, 88, 174, 18}, u"! # $ % & ( ) * + , - . / : ; < = > ? _"},
    }};
    // The group keeps the three choices exclusive, with the loop index as the button's id.
    auto *ryhma = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const Valinta &v = napit[std::size_t(i)];
        auto *nappi = new QRadioButton(text::t(v.avain), GroupBox1);
        nappi->setObjectName(u"RBerikoismerkit%1"_s.arg(i));
        nappi->setToolTip(v.vihje.toString());
        nappi->setGeometry(v.paikka.translated(-kulma));
        ryhma->addButton(nappi, i);
        RBerikoismerkit[std::size_t(i)] = nappi;
    }
    // As laid out, before the handlers: building the window changes no stored option.
    RBerikoismerkit[1]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        connect(RBerikoismerkit[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool valittu) {
            // A change of choice emits toggled twice, once for the button that goes off and once
            // for the one that comes on. Acting on the second alone stores the new index once.
            if (valittu) {
                RBerikoismerkit_Action(i);
            }
        });
    }

    auto *pituus = new QLabel(text::t(u"SSGikkuna.kSSGSalasananmerkkimaara"), GroupBox1);
    pituus->setObjectName(u"Label1"_s);
    pituus->setGeometry(QRect(29, 118, 144, 20).translated(-kulma));
    merkkimaara = new QLineEdit(GroupBox1);
    merkkimaara->setObjectName(u"merkkimaara"_s);
    // The mask takes up to two digits, neither of them required, so the field can be empty while
    // it is edited and 99 is the longest length.
    merkkimaara->setInputMask(u"99"_s);
    platform::numberfield::take(merkkimaara, 2);
    merkkimaara->setGeometry(QRect(193, 116, 49, 22).translated(-kulma));
    merkkimaara->installEventFilter(this);
    // textChanged also comes when the program sets the text, so a correction made in eventFilter()
    // reaches the engine as typing does.
    connect(merkkimaara, &QLineEdit::textChanged, this, &SSGikkuna::merkkimaara_TextChange);
}

void SSGikkuna::rakennaKentat()
{
    TextArea1 = new QPlainTextEdit(content());
    TextArea1->setObjectName(u"TextArea1"_s);
    QFont tasavali(u"DejaVu Sans Mono"_s);
    tasavali.setPixelSize(15);
    tasavali.setStyleHint(QFont::Monospace);
    TextArea1->setFont(tasavali);
    platform::tabMovesFocus(TextArea1);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Passwords are no words: every one would be underlined as misspelt, and a suggestion taken
    // from the check would change it. Nor does an input method predict or remember them.
    TextArea1->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    place(TextArea1, QRect(20, 203, 402, 100), platform::anchorAll);

    PushButton1 = new QPushButton(text::t(u"SSGikkuna.kSSGLuosalasanat"), content());
    PushButton1->setObjectName(u"PushButton1"_s);
    PushButton1->setFont(ikkunafontit::pieniJarjestelma());
    PushButton1->setAutoDefault(false);
    place(PushButton1, QRect(285, 167, 137, 24), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right);
    connect(PushButton1, &QPushButton::clicked, this, &SSGikkuna::PushButton1_Action);

    auto *maara = new QLabel(text::t(u"SSGikkuna.kSSGSalasanojenyhteismaara"), content());
    maara->setObjectName(u"Label2"_s);
    maara->setFont(ikkunafontit::pieniJarjestelma());
    place(maara, QRect(29, 169, 144, 20));
    sanojenaMaara = new QLineEdit(u"1"_s, content());
    sanojenaMaara->setObjectName(u"sanojenaMaara"_s);
    sanojenaMaara->setFont(ikkunafontit::pieniJarjestelma());
    sanojenaMaara->setInputMask(u"99999"_s);
    platform::numberfield::take(sanojenaMaara, 5);
    // Set again after the mask and the number handling are in place, so the field starts at 1
    // whatever they did to the earlier text.
    sanojenaMaara->setText(u"1"_s);
    sanojenaMaara->installEventFilter(this);
    place(sanojenaMaara, QRect(193, 169, 49, 22));

    // Each call puts its second control right after its first, so the chain has to be written in
    // the order in which Tab is to travel.
    setTabOrder(TextArea1, PushButton1);
    setTabOrder(PushButton1, CBmerkit[0]);
    setTabOrder(CBmerkit[0], CBmerkit[1]);
    setTabOrder(CBmerkit[1], RBerikoismerkit[0]);
    setTabOrder(RBerikoismerkit[0], RBerikoismerkit[1]);
    setTabOrder(RBerikoismerkit[1], RBerikoismerkit[2]);
    setTabOrder(RBerikoismerkit[2], merkkimaara);
    setTabOrder(merkkimaara, sanojenaMaara);
}

void SSGikkuna::liitaValikot()
{
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().liitaIkkuna(this, [this] {
        EnableMenuItems();
    });
    // New just emits a signal here; creating the further window is up to whoever is connected to
    // it.
    kasittelijat.add(u"ArkistoUusi"_s, [this] {
        Q_EMIT uusiIkkunaPyydetty();
        return true;
    });
}

// The menu bar is shared between windows, so this window's caption and visible items have to be
// set afresh rather than once in the constructor.
void SSGikkuna::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi") + u' ' + text::t(u"SSGikkuna.kSSGSalasanageneraattori"));
    // Its own New, which the search windows hide for themselves.
    valikot.setVisible({u"ArkistoUusi"_s}, true);
    valikot.setVisible({u"ShowWeekCalendarTextField"_s}, false);
}

// Places the window, then fills in defaults if no length was stored, and last applies the stored
// options to the controls and the engine.
void SSGikkuna::opened()
{
    // Centred, each further window 20 lower and further right; on from there where one stands
    // there already or the steps leave the screen.
    const int n = int(openWindowsOf<SSGikkuna>().size());
    const QList<QRect> alueet = platform::screenAreas();
    // Without a screen area the position is left as it is, since first() must not be called on an
    // empty list.
    if (!alueet.isEmpty()) {
        const QRect &alue = alueet.first();
        moveAmongItsKind(
            QPoint(int(alue.left() + alue.width() / 2.0 - width() / 2.0 + 20 * n), int(alue.top() + alue.height() / 2.0 - height() / 2.0 + 20 * n)), 20);
    }
    // Every control applies its value to the engine and the settings as a user's change does,
    // also when the control already shows it.
    const auto laatikko = [this](int i, bool arvo) {
        // setChecked() emits nothing when the box already has the value, hence the direct call
        // after it. When the value does change, the handler runs twice with the same result.
        CBmerkit[std::size_t(i)]->setChecked(arvo);
        CBmerkit_Action(i);
    };
    const auto nappi = [this](int i) {
        RBerikoismerkit[std::size_t(i)]->setChecked(true);
        RBerikoismerkit_Action(i);
    };
    const auto pituus = [this](qint64 arvo) {
        merkkimaara->setText(QString::number(arvo));
        merkkimaara_TextChange();
    };
    // A length of 0 means that no options were stored yet, because merkkimaara_TextChange() stores
    // nothing below 3. The defaults are both letter cases, special characters with digits, and 16
    // characters; the handlers write them to App, where the lines below read them.
    if (m_app.SSG_merkkimaara == 0) {
        laatikko(0, true);
        laatikko(1, true);
        nappi(0);
        pituus(16);
    }
    // Called before the stored options are applied, so that those options, not anything set here,
    // are what the engine ends up with.
    salasanatehdas::ssg_init();
    // The stored number becomes an array index, so it is forced into 0 to 2: a stored 7 picks
    // button 2, and the handler then stores 2 in its place.
    nappi(int(std::clamp<qint64>(m_app.SSG_RBerikoismerkit, 0, 2)));
    pituus(m_app.SSG_merkkimaara);
    const bool pienet = m_app.SSG_CBmerkit0;
    const bool isot = m_app.SSG_CBmerkit1;
    laatikko(0, pienet);
    laatikko(1, isot);
}

// The value is read from the box rather than passed in, so the toggled signal and the direct call
// from opened() can share this method. Engine and App are written together and must stay equal.
void SSGikkuna::CBmerkit_Action(int indeksi)
{
    salasanatehdas::Asetukset &a = salasanatehdas::asetukset();
    const bool arvo = CBmerkit[std::size_t(indeksi)]->isChecked();
    if (indeksi == 0) {
        a.ssg_kaytetaanAsciiPienia = arvo;
        m_app.SSG_CBmerkit0 = arvo;
    } else {
        a.ssg_kaytetaanAsciiIsoja = arvo;
        m_app.SSG_CBmerkit1 = arvo;
    }
}

void SSGikkuna::RBerikoismerkit_Action(int indeksi)
{
    salasanatehdas::Asetukset &a = salasanatehdas::asetukset();
    // Exactly one of the three flags is true for an index from 0 to 2, as the comparisons exclude
    // each other. Index 1, for instance, leaves digits alone switched on.
    a.ssg_kaytetaanErikoismerkitTaiNumerot = indeksi == 0;
    a.ssg_kaytetaanNumero = indeksi == 1;
    a.ssg_kaytetaanErikoismerkit = indeksi == 2;
    m_app.SSG_RBerikoismerkit = indeksi;
}

void SSGikkuna::merkkimaara_TextChange()
{
    // A length below 3 counts as 3 at once; the field shows it when left.
    const qint64 pituus = std::max<qint64>(3, luku(merkkimaara));
    salasanatehdas::asetukset().ssg_SalasananPituus = pituus;
    m_app.SSG_merkkimaara = pituus;
}

bool SSGikkuna::eventFilter(QObject *watched, QEvent *event)
{
    // The corrections wait until the focus goes. Setting the length field runs
    // merkkimaara_TextChange() again; the count is stored nowhere and is read when the button is
    // pressed.
    if (event->type() == QEvent::FocusOut) {
        if (watched == merkkimaara && luku(merkkimaara) < 3) {
            merkkimaara->setText(u"3"_s);
        } else if (watched == sanojenaMaara && luku(sanojenaMaara) < 1) {
            sanojenaMaara->setText(u"1"_s);
        }
    }
    // The event is passed on after the correction, so the field still handles its own loss of
    // focus.
    return platform::Window::eventFilter(watched, event);
}

void SSGikkuna::PushButton1_Action()
{
    // A field still being edited is corrected first, and no field takes the focus back.
    holdFocusInWindow();
    // An empty count or 0 still gives one password; the field's five digits cap it at 99999.
    const qint64 n = std::max<qint64>(1, luku(sanojenaMaara));
    QString lisays;
    for (qint64 i = 0; i < n; ++i) {
        const std::optional<QString> salasana = salasanatehdas::gss_luoSalasana();
        // The system's source gave nothing (logged there): no password rather than a weak one.
        if (!salasana) {
            // Stops at the first failure but keeps the passwords already made in this run, which
            // are still appended below.
            break;
        }
        lisays += *salasana;
        // Every password ends its own line, so the next press of the button starts on a new one.
        lisays += u'\n';
    }
    // A separate cursor appends at the end wherever the user's own cursor stands, and one
    // insertion for the whole batch makes it a single undo step.
    QTextCursor kohta(TextArea1->document());
    kohta.movePosition(QTextCursor::End);
    kohta.insertText(lisays);
}
