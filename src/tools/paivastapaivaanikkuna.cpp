#include "paivastapaivaanikkuna.h"

#include "platform/fieldfocus.h"
#include "platform/readableink.h"
#include "saatovivut.h"
#include "text/catalog.h"
#include "tools/paivalaskuri.h"
#include "ui/ikkunafontit_p.h"
#include "ui/menubar12.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using platform::Date;

namespace
{

constexpr int leveys = 458;
constexpr int perusKorkeus = 425;
constexpr int rivinKorkeus = 35;
// The results box's corner in window coordinates: its controls are laid out in those.
constexpr QPoint ryhmanKulma(20, 104);

QToolButton *bevelPainike(const QString &nimi, const QString &teksti, QWidget *vanhempi)
{
    auto *painike = new QToolButton(vanhempi);
    painike->setObjectName(nimi);
    painike->setText(teksti);
    painike->setFont(ikkunafontit::jarjestelma());
    painike->setFocusPolicy(Qt::NoFocus);
    painike->hide();
    return painike;
}

} // namespace

PaivastaPaivaanIkkuna::PaivastaPaivaanIkkuna(QWidget *parent)
    : platform::Window(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"globaalitTermit.Paivasta_paivaan"));
    stepOffItsKind();
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12::shared().createMenuBar(this);
    // Only the amount rows change the height; the user changes nothing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    asetaKorkeus(perusKorkeus);
    rakennaPaivat();
    rakennaRivinohjaimet();
    rakennaTulokset();
    liitaValikot();
    // A date is computed as the focus leaves its field, also for a click about the window.
    for (QWidget *sivu : {content(), static_cast<QWidget *>(GroupBox1)}) {
        platform::clickTakesFocus(sivu);
    }
    // The second date starts from today; the first waits for the opener.
    paiva[1]->setText(Date::now().shortDate());
}

PaivastaPaivaanIkkuna::~PaivastaPaivaanIkkuna()
{
    // A row whose field loses the focus while the window goes asks this window for nothing.
    for (saatoVivut *rivi : std::as_const(saatoVipuIkkuna)) {
        rivi->poistetaan();
    }
}

void PaivastaPaivaanIkkuna::asetaEnsimmainenPaiva(const QString &paivaTeksti)
{
    paiva[0]->setText(paivaTeksti);
}

// Building --------------------------------------------------------------------------------------

void PaivastaPaivaanIkkuna::rakennaPaivat()
{
    for (int i = 0; i < 2; ++i) {
        QLineEdit *kentta = new QLineEdit(content());
        kentta->setObjectName(u"paiva%1"_s.arg(i));
        kentta->setFont(ikkunafontit::jarjestelma());
        kentta->installEventFilter(this);
        place(kentta, QRect(i == 0 ? 20 : 182, 46, 150, 22));
        connect(kentta, &QLineEdit::textChanged, this, [this, i] {
            paiva_TextChange(i);
        });
        paiva[std::size_t(i)] = kentta;
    }
    setTabOrder(paiva[0], paiva[1]);
    const auto selite = [this](const QString &nimi, QStringView avain, const QRect &paikka, const QFont &fontti) {
        auto *label = new QLabel(text::t(avain), content());
        label->setObjectName(nimi);
        label->setFont(fontti);
        place(label, paikka);
    };
    selite(u"StaticText1"_s, u"globaalitTermit.Paivasta", QRect(20, 14, 100, 20), ikkunafontit::jarjestelma());
    selite(u"StaticText2"_s, u"globaalitTermit.Paivaan", QRect(182, 14, 100, 20), ikkunafontit::jarjestelma());
}

void PaivastaPaivaanIkkuna::rakennaRivinohjaimet()
{
    DisclosureTriangle1 = new QToolButton(content());
    DisclosureTriangle1->setObjectName(u"DisclosureTriangle1"_s);
    DisclosureTriangle1->setCheckable(true);
    DisclosureTriangle1->setArrowType(Qt::RightArrow);
    DisclosureTriangle1->setAutoRaise(true);
    DisclosureTriangle1->setFocusPolicy(Qt::NoFocus);
    place(DisclosureTriangle1, QRect(20, 76, 18, 18));
    connect(DisclosureTriangle1, &QToolButton::toggled, this, &PaivastaPaivaanIkkuna::DisclosureTriangle1_Action);

    auto *selite = new QLabel(text::t(u"globaalitTermit.Lisaa_ensimmaiseen_raja"), content());
    selite->setObjectName(u"StaticText3"_s);
    selite->setFont(ikkunafontit::pieniJarjestelma());
    place(selite, QRect(40, 74, 292, 20));

    BBpoista = bevelPainike(u"BBpoista"_s, u"—"_s, content());
    place(BBpoista, QRect(415, 72, 24, 26));
    connect(BBpoista, &QToolButton::clicked, this, &PaivastaPaivaanIkkuna::BBpoista_Action);
    BBlisaa = bevelPainike(u"BBlisaa"_s, u"+"_s, content());
    place(BBlisaa, QRect(388, 72, 24, 26));
    connect(BBlisaa, &QToolButton::clicked, this, &PaivastaPaivaanIkkuna::BBlisaa_Action);
}

QLineEdit *PaivastaPaivaanIkkuna::tulosKentta(const QString &nimi, const QRect &paikka, Qt::Alignment tasaus, bool pieni)
{
    auto *kentta = new QLineEdit(GroupBox1);
    kentta->setObjectName(nimi);
    kentta->setReadOnly(true);
    kentta->setAlignment(tasaus);
    kentta->setFont(pieni ? ikkunafontit::pieniJarjestelma() : ikkunafontit::jarjestelma());
    kentta->setGeometry(paikka.translated(-ryhmanKulma));
    return kentta;
}

QLabel *PaivastaPaivaanIkkuna::otsikko(int indeksi, const QString &avain, const QRect &paikka, Qt::Alignment tasaus, bool monirivinen)
{
    auto *label = new QLabel(avain.isEmpty() ? QString() : text::t(avain), GroupBox1);
    label->setObjectName(u"Otsi%1"_s.arg(indeksi));
    label->setFont(ikkunafontit::pieniJarjestelma());
    label->setAlignment(tasaus | Qt::AlignVCenter);
    label->setWordWrap(monirivinen);
    label->setGeometry(paikka.translated(-ryhmanKulma));
    Otsi[std::size_t(indeksi)] = label;
    return label;
}

void PaivastaPaivaanIkkuna::rakennaTulokset()
{
    GroupBox1 = new QGroupBox(content());
    GroupBox1->setObjectName(u"GroupBox1"_s);
    GroupBox1->setFont(ikkunafontit::jarjestelma());
    place(GroupBox1, QRect(ryhmanKulma, QSize(418, 301)));

    const auto oikea = Qt::AlignRight;
    const auto keski = Qt::AlignHCenter;
    struct Kentta {
        int indeksi;
        QRect paikka;
        bool pieni;
    };
    static constexpr std::array<Kentta, 7> kentat = {{
        {0, {103, 113, 146, 22}, false},
        {1, {103, 138, 146, 22}, false},
        {2, {322, 113, 90, 22}, false},
        {3, {322, 138, 90, 22}, false},
        {4, {149, 229, 263, 22}, true},
        {5, {149, 260, 263, 22}, true},
        {6, {149, 291, 263, 22}, true},
    }};
    for (const Kentta &k : kentat) {
        Vastauskentta[std::size_t(k.indeksi)] = tulosKentta(u"Vastauskentta%1"_s.arg(k.indeksi), k.paikka, oikea, k.pieni);
    }
    Vastauskentta[7] = tulosKentta(u"Vastauskentta7"_s, QRect(40, 372, 371, 22), keski, true);
    VastauskenttaToinenSarja[0] = tulosKentta(u"VastauskenttaToinenSarja0"_s, QRect(196, 179, 70, 22), oikea, false);
    VastauskenttaToinenSarja[1] = tulosKentta(u"VastauskenttaToinenSarja1"_s, QRect(344, 179, 70, 22), oikea, false);

    otsikko(0, u"globaalitTermit.Sekunteja"_s, QRect(27, 117, 64, 20), oikea);
    otsikko(1, u"globaalitTermit.Minuutteja"_s, QRect(27, 140, 64, 20), oikea);
    otsikko(2, u"globaalitTermit.Tunteja"_s, QRect(257, 115, 60, 20), oikea);
    otsikko(3, u"globaalitTermit.Paivia"_s, QRect(257, 140, 60, 20), oikea);
    otsikko(4, u"globaalitTermit.Viikkoja_ja_paivia"_s, QRect(27, 231, 110, 20), oikea);
    otsikko(5, u"globaalitTermit.Kuukausia_viikkoja_ja_p"_s, QRect(27, 257, 110, 30), oikea, true);
    otsikko(6, u"globaalitTermit.Vuosia_kuukausia_viikk"_s, QRect(27, 288, 110, 30), oikea, true);
    otsikko(7, QString(), QRect(40, 353, 371, 18), keski);
    otsikko(8, u"globaalitTermit.Vuosi_on_365_paivaa_ja"_s, QRect(33, 319, 378, 22), keski);
    otsikko(9, u"globaalitTermit.Paivia"_s, QRect(130, 181, 59, 20), oikea);
    otsikko(10, u"globaalitTermit.Arkipaivia"_s, QRect(278, 181, 60, 20), oikea);
    otsikko(11, u"globaalitTermit.Rajapaivat_mukaan_lukien"_s, QRect(40, 177, 85, 31), Qt::AlignLeft, true);

    for (const QRect &viiva : {QRect(41, 168, 371, 4), QRect(41, 213, 371, 4), QRect(40, 344, 371, 4)}) {
        auto *erotin = new QFrame(GroupBox1);
        erotin->setFrameShape(QFrame::HLine);
        erotin->setFrameShadow(QFrame::Sunken);
        erotin->setGeometry(viiva.translated(-ryhmanKulma));
    }

    setTabOrder(paiva[1], Vastauskentta[0]);
    for (std::size_t i = 1; i < Vastauskentta.size(); ++i) {
        setTabOrder(Vastauskentta[i - 1], Vastauskentta[i]);
    }
    setTabOrder(Vastauskentta[7], VastauskenttaToinenSarja[0]);
    setTabOrder(VastauskenttaToinenSarja[0], VastauskenttaToinenSarja[1]);

    paivaysOhje = new QLabel(text::t(u"globaalitTermit.Kayta_paivaksessa_muotoa"), content());
    paivaysOhje->setObjectName(u"paivaysOhje"_s);
    QFont lihava = ikkunafontit::pieniJarjestelma();
    lihava.setBold(true);
    paivaysOhje->setFont(lihava);
    paivaysOhje->setAlignment(Qt::AlignCenter);
    platform::keepReadableInk(paivaysOhje, QColor(201, 0, 0));
    place(paivaysOhje, QRect(20, 405, 417, 16));
    paivaysOhje->hide();
}

void PaivastaPaivaanIkkuna::liitaValikot()
{
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().liitaIkkuna(this, [this] {
        EnableMenuItems();
    });
    kasittelijat.add(u"ArkistoUusi"_s, [this] {
        Q_EMIT uusiIkkunaPyydetty();
        return true;
    });
}

void PaivastaPaivaanIkkuna::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
}

void PaivastaPaivaanIkkuna::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    // What the daily-event search hides, but for its own New and Revert items.
    valikot.setVisible(MenuBar12::tapahtumahaunPiilotettavat(), false);
    valikot.setVisible({u"ArkistoUusi"_s}, true);
    valikot.setText(u"ArkistoUusi"_s, text::t(u"PaivastaPaivaanIkkuna.ppUusiPaivastaPaivaanIkkuna"));
    valikot.setVisible({u"ArkistoPalaaTallennettuun"_s}, true);
}

// Date fields -----------------------------------------------------------------------------------

std::optional<std::pair<Date, Date>> PaivastaPaivaanIkkuna::luePaivat() const
{
    const auto ensimmainen = platform::parseDate(paiva[0]->text());
    if (!ensimmainen) {
        return std::nullopt;
    }
    const auto toinen = platform::parseDate(paiva[1]->text());
    if (!toinen) {
        return std::nullopt;
    }
    return std::pair {*ensimmainen, *toinen};
}

void PaivastaPaivaanIkkuna::naytaOhje()
{
    paivaysOhje->setText(text::t(u"globaalitTermit.Kayta_paivaksessa_muotoa") + u' ' + Date::now().shortDate() + u'!');
    paivaysOhje->show();
}

void PaivastaPaivaanIkkuna::piilotaOhje()
{
    paivaysOhje->hide();
}

void PaivastaPaivaanIkkuna::paiva_LostFocus(int indeksi)
{
    paivaKentallaFocus[std::size_t(indeksi)] = false;
    const auto paivat = luePaivat();
    if (!paivat) {
        naytaOhje();
        return;
    }
    const QString lyhyt = (indeksi == 0 ? paivat->first : paivat->second).shortDate();
    if (paiva[std::size_t(indeksi)]->text() != lyhyt) {
        paiva[std::size_t(indeksi)]->setText(lyhyt);
    }
    if (DisclosureTriangle1->isChecked()) {
        laskeLisaAika();
    } else {
        paivastaPaivaan(paivat->first, paivat->second);
    }
}

void PaivastaPaivaanIkkuna::paiva_KeyDown(int indeksi)
{
    Q_UNUSED(indeksi);
    // The dates as typed, also while the rows are open; the texts stay.
    if (const auto paivat = luePaivat()) {
        paivastaPaivaan(paivat->first, paivat->second);
    } else {
        naytaOhje();
    }
}

void PaivastaPaivaanIkkuna::paiva_TextChange(int indeksi)
{
    // Typing computes nothing; a text the program set does.
    if (!paivaKentallaFocus[std::size_t(indeksi)]) {
        if (const auto paivat = luePaivat()) {
            paivastaPaivaan(paivat->first, paivat->second);
        }
    }
    piilotaOhje();
}

bool PaivastaPaivaanIkkuna::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != paiva[std::size_t(i)]) {
            continue;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            paivaKentallaFocus[std::size_t(i)] = true;
            break;
        case QEvent::FocusOut:
            paiva_LostFocus(i);
            break;
        case QEvent::KeyPress: {
            const int nappain = static_cast<QKeyEvent *>(event)->key();
            if (nappain == Qt::Key_Return || nappain == Qt::Key_Enter) {
                paiva_KeyDown(i);
            }
            break;
        }
        default:
            break;
        }
    }
    return platform::Window::eventFilter(watched, event);
}

// Computing -------------------------------------------------------------------------------------

void PaivastaPaivaanIkkuna::laskeLisaAika()
{
    if (paiva[0]->text().isEmpty()) {
        return;
    }
    const auto alku = platform::parseDate(paiva[0]->text());
    if (!alku) {
        naytaOhje();
        return;
    }
    QList<paivalaskuri::Lisays> lisaykset;
    for (const saatoVivut *rivi : std::as_const(saatoVipuIkkuna)) {
        const auto laatu = rivi->laatu();
        const auto maara = rivi->maaraLaskettuna();
        if (!maara) {
            naytaOhje();
            return;
        }
        if (laatu) {
            lisaykset.append({*laatu, *maara});
        }
    }
    // A sum beyond the dates the fields hold changes nothing.
    const auto summa = paivalaskuri::lisaa(*alku, lisaykset);
    if (!summa) {
        naytaOhje();
        return;
    }
    paiva[1]->setText(summa->shortDate());
    if (const auto ensimmainen = platform::parseDate(paiva[0]->text())) {
        paivastaPaivaan(*ensimmainen, *summa);
    }
}

void PaivastaPaivaanIkkuna::paivastaPaivaan(const Date &ensimmainen, const Date &toinen)
{
    const paivalaskuri::Vali v = paivalaskuri::vali(ensimmainen, toinen);
    const std::array<const QString *, 7> tekstit = {&v.sekunnit, &v.minuutit, &v.tunnit, &v.paivat, &v.viikot, &v.kuukaudet, &v.vuodet};
    for (std::size_t i = 0; i < tekstit.size(); ++i) {
        Vastauskentta[i]->setText(*tekstit[i]);
    }
    Otsi[7]->setText(v.ikaOtsikko);
    Vastauskentta[7]->setText(v.ika);
    if (v.paivatMukaanLukien && v.arkipaivat) {
        VastauskenttaToinenSarja[0]->setText(*v.paivatMukaanLukien);
        VastauskenttaToinenSarja[1]->setText(*v.arkipaivat);
    }
}

// Amount rows -----------------------------------------------------------------------------------

void PaivastaPaivaanIkkuna::lisaaRivi(int ylaReuna)
{
    pidennaIkkunaa();
    auto *rivi = new saatoVivut(content());
    rivi->setObjectName(u"saatoVivut%1"_s.arg(saatoVipuIkkuna.size()));
    place(rivi, QRect(QPoint(20, ylaReuna), rivi->size()));
    rivi->show();
    // The row's own window adds, whichever calculator is in front.
    connect(rivi, &saatoVivut::laskentaPyydetty, this, &PaivastaPaivaanIkkuna::laskeLisaAika);
    saatoVipuIkkuna.append(rivi);
}

void PaivastaPaivaanIkkuna::poistaViimeinenRivi()
{
    saatoVivut *rivi = saatoVipuIkkuna.takeLast();
    rivi->poistetaan();
    rivi->hide();
    rivi->deleteLater();
    lyhennaIkkunaa();
}

void PaivastaPaivaanIkkuna::DisclosureTriangle1_Action(bool auki)
{
    DisclosureTriangle1->setArrowType(auki ? Qt::DownArrow : Qt::RightArrow);
    if (auki) {
        lisaaRivi(100);
        seuraavaKohta = 135;
        BBlisaa->show();
        BBpoista->show();
        return;
    }
    while (!saatoVipuIkkuna.isEmpty()) {
        poistaViimeinenRivi();
    }
    BBlisaa->hide();
    BBpoista->hide();
}

void PaivastaPaivaanIkkuna::BBlisaa_Action()
{
    lisaaRivi(seuraavaKohta);
    seuraavaKohta += rivinKorkeus;
}

void PaivastaPaivaanIkkuna::BBpoista_Action()
{
    if (saatoVipuIkkuna.size() >= 2) {
        poistaViimeinenRivi();
        seuraavaKohta -= rivinKorkeus;
    } else if (saatoVipuIkkuna.size() == 1) {
        DisclosureTriangle1->setChecked(false);
    }
}

void PaivastaPaivaanIkkuna::pidennaIkkunaa()
{
    asetaKorkeus(m_korkeus + rivinKorkeus);
    m_ryhmanYla += rivinKorkeus;
    replace(GroupBox1, QRect(QPoint(ryhmanKulma.x(), m_ryhmanYla), GroupBox1->size()));
    replace(BBlisaa, QRect(388, m_ryhmanYla - 34, 24, 26));
    replace(BBpoista, QRect(415, m_ryhmanYla - 34, 24, 26));
}

void PaivastaPaivaanIkkuna::lyhennaIkkunaa()
{
    asetaKorkeus(m_korkeus - rivinKorkeus);
    m_ryhmanYla -= rivinKorkeus;
    replace(GroupBox1, QRect(QPoint(ryhmanKulma.x(), m_ryhmanYla), GroupBox1->size()));
    replace(BBlisaa, QRect(388, m_ryhmanYla - 34, 24, 26));
    replace(BBpoista, QRect(415, m_ryhmanYla - 34, 24, 26));
}

void PaivastaPaivaanIkkuna::asetaKorkeus(int korkeus)
{
    m_korkeus = korkeus;
    content()->setFixedSize(leveys, korkeus);
    // The design area grows with the rows, so that no row is parked outside it.
    setDesignSize(QSize(leveys, korkeus));
}
