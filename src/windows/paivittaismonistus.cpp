#include "paivittaismonistus.h"

#include "almanac/viikkokalenteri.h"
#include "platform/columnshares.h"
#include "platform/dialogs.h"
#include "platform/numberfield.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/keskitaikkuna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;
using platform::Date;

namespace
{

constexpr int leveys = 544;
constexpr int sivuja = 5;
// Where the pages lie in the window.
constexpr QRect sivualue(9, 66, 526, 182);
// The controls' font size unless a control has its own.
constexpr int fonttikoko = 10;

QPointer<paivittaisMonistus> &nykyinen()
{
    static QPointer<paivittaisMonistus> ikkuna;
    return ikkuna;
}

QLabel *teksti(QWidget *vanhempi, const QString &nimi, const QString &sisalto, const QFont &fontti)
{
    auto *l = new QLabel(sisalto, vanhempi);
    l->setObjectName(nimi);
    l->setFont(fontti);
    return l;
}

QFont lihavoitu(int koko)
{
    QFont f = ikkunafontit::jarjestelma(koko);
    f.setBold(true);
    return f;
}

QLineEdit *numerokentta(QWidget *vanhempi, const QString &nimi, int numeroita, const QString &alussa)
{
    auto *k = new QLineEdit(alussa, vanhempi);
    k->setObjectName(nimi);
    k->setFont(ikkunafontit::jarjestelma(fonttikoko));
    k->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(numeroita)), k));
    platform::numberfield::take(k, numeroita);
    return k;
}

QComboBox *valikko(QWidget *vanhempi, const QString &nimi, QStringView avain)
{
    auto *v = new QComboBox(vanhempi);
    v->setObjectName(nimi);
    v->setFont(ikkunafontit::jarjestelma(fonttikoko));
    v->addItems(text::list(avain));
    return v;
}

QPushButton *vaihtopainike(QWidget *vanhempi, const QString &nimi, const QString &otsikko)
{
    auto *p = new QPushButton(otsikko, vanhempi);
    p->setObjectName(nimi);
    p->setFont(ikkunafontit::jarjestelma(fonttikoko));
    p->setCheckable(true);
    p->setFocusPolicy(Qt::NoFocus);
    p->setAutoDefault(false);
    return p;
}

// The weekday toggles run Monday to Sunday from the left; their numbers are 1 Sunday … 7 Saturday.
int viikonpaivanPaikka(int viikonpaiva)
{
    return (viikonpaiva + 5) % 7;
}

constexpr std::array<QStringView, 8> viikonpaivaAvaimet = {u"",
    u"globaalitTermit.Su",
    u"globaalitTermit.Ma",
    u"globaalitTermit.Ti",
    u"globaalitTermit.Ke",
    u"globaalitTermit.To_",
    u"globaalitTermit.Pe",
    u"globaalitTermit.La"};

} // namespace

paivittaisMonistus *paivittaisMonistus::avoin()
{
    return nykyinen();
}

paivittaisMonistus *paivittaisMonistus::avaa(App &app, bool *uusi)
{
    QPointer<paivittaisMonistus> &olemassa = nykyinen();
    if (uusi) {
        *uusi = !olemassa;
    }
    if (!olemassa) {
        olemassa = new paivittaisMonistus(app);
    }
    return olemassa;
}

paivittaisMonistus::paivittaisMonistus(App &app)
    : m_app(app)
{
    setObjectName(u"paivittaisMonistus"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(text::t(u"globaalitTermit.Monista_paivittaismerkin"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(leveys, 450);

    rakennaAlaosa();
    rakennaYlaosa();
    rakennaSivut();
    rakennaKonfliktialue();
    for (QWidget *w : {static_cast<QWidget *>(Painike[0]), static_cast<QWidget *>(Painike[1]), static_cast<QWidget *>(CBtarkistaKonfliktit)}) {
        // They move up over the empty lower part of the pages.
        w->raise();
    }
    asetaJarjestys();

    saadaIkkunanKorkeus(0, false);
    const Date tanaan = Date::now();
    for (int p = 0; p < sivuja; ++p) {
        kenttaPV[p]->setText(QString::number(tanaan.day()));
        kenttaKK[p]->setText(QString::number(tanaan.month()));
        kenttaVVVV[p]->setText(QString::number(tanaan.year() + 1));
    }
    keskitaIkkuna(this);
}

paivittaisMonistus::~paivittaisMonistus() = default;

// The window's controls in their order, each page's between the pattern menu and the conflict
// check; the window opens with the pattern to choose.
void paivittaisMonistus::asetaJarjestys()
{
    QList<QWidget *> jarjestys = {Painike[0], Painike[1], PopupMenu1};
    for (int p = 0; p < sivuja; ++p) {
        jarjestys << kenttaPV[p] << kenttaKK[p] << kenttaVVVV[p] << PopSaakkaKertaa[p] << kenttaKERTAA[p] << PopSkippaus[p];
    }
    jarjestys << PopKuukaudenpaiva << CBtarkistaKonfliktit << konfliktilista;
    for (QPushButton *p : KonfliktinRatkaisupainike) {
        jarjestys << p;
    }
    for (qsizetype i = 1; i < jarjestys.size(); ++i) {
        setTabOrder(jarjestys[i - 1], jarjestys[i]);
    }
    PopupMenu1->setFocus(Qt::OtherFocusReason);
}

void paivittaisMonistus::sijoita(QWidget *ohjain, const QRect &ikkunassa)
{
    const QPoint vanhempi = ohjain->parentWidget() == this ? QPoint() : ohjain->parentWidget()->mapTo(this, QPoint());
    ohjain->setGeometry(ikkunassa.translated(-vanhempi));
}

void paivittaisMonistus::rakennaAlaosa()
{
    Painike[0] = new QPushButton(text::t(u"globaalitTermit.Monista"), this);
    Painike[1] = new QPushButton(text::t(u"globaalitTermit.Kumoa"), this);
    const std::array<QRect, 2> paikat = {QRect(430, 255, 100, 20), QRect(266, 255, 100, 20)};
    for (size_t i = 0; i < Painike.size(); ++i) {
        Painike[i]->setObjectName(u"Painike%1"_s.arg(i));
        Painike[i]->setFont(ikkunafontit::jarjestelma(13));
        Painike[i]->setAutoDefault(false);
        Painike[i]->setGeometry(paikat[i]);
        connect(Painike[i], &QPushButton::clicked, this, [this, i] {
            Painike_Action(int(i));
        });
    }
    Painike[0]->setEnabled(false);
    CBtarkistaKonfliktit = new QCheckBox(text::t(u"globaalitTermit.Tarkista_konfliktit"), this);
    CBtarkistaKonfliktit->setObjectName(u"CBtarkistaKonfliktit"_s);
    CBtarkistaKonfliktit->setFont(ikkunafontit::jarjestelma(fonttikoko));
    CBtarkistaKonfliktit->setGeometry(101, 255, 125, 24);
    CBtarkistaKonfliktit->setChecked(true);
}

void paivittaisMonistus::rakennaYlaosa()
{
    PopupMenu1 = valikko(this, u"PopupMenu1"_s, u"globaalitTermit.Valitse_Viikoittain_Vali");
    PopupMenu1->setGeometry(222, 7, 200, 18);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &paivittaisMonistus::PopupMenu1_Change);
    for (size_t i = 0; i < moniteksti.size(); ++i) {
        moniteksti[i] = teksti(this, u"moniteksti%1"_s.arg(i), QString(), lihavoitu(12));
    }
    moniteksti[0]->setGeometry(20, 34, 79, 20);
    moniteksti[1]->setGeometry(111, 34, 400, 20);
    StaticText1 = teksti(this, u"StaticText1"_s, text::t(u"globaalitTermit.Monistettava_tapahtuma"), lihavoitu(fonttikoko));
    StaticText1->setGeometry(20, 7, 200, 20);
}

void paivittaisMonistus::rakennaSivut()
{
    PagePanel1 = new QStackedWidget(this);
    PagePanel1->setObjectName(u"PagePanel1"_s);
    PagePanel1->setGeometry(sivualue);
    for (int p = 0; p < sivuja; ++p) {
        sivut[p] = new QWidget(PagePanel1);
        sivut[p]->setObjectName(u"sivu%1"_s.arg(p));
        PagePanel1->addWidget(sivut[p]);
    }
    constexpr std::array<QPoint, sivuja> ryhmat = {QPoint(111, 127), QPoint(222, 77), QPoint(222, 77), QPoint(247, 77), QPoint(247, 77)};
    for (int p = 0; p < sivuja; ++p) {
        rakennaPaivaryhma(p, ryhmat[p], p == 0 ? QSize(136, 44) : QSize(126, 44));
        rakennaLoppuvalinnat(p);
    }
    constexpr std::array<QPoint, sivuja> saannollisesti = {QPoint(), QPoint(20, 86), QPoint(20, 111), QPoint(20, 86), QPoint(20, 86)};
    for (int p = 1; p < sivuja; ++p) {
        QLabel *l = teksti(sivut[p], u"StaticText%1"_s.arg(p + 1), text::t(u"globaalitTermit.Saannollisesti"), ikkunafontit::jarjestelma(fonttikoko));
        sijoita(l, QRect(saannollisesti[p], QSize(100, 20)));
        l->setVisible(p != 2);
    }
    rakennaViikonpaivat();
    rakennaKuukausisivu();
    for (QWidget *w : sivut[0]->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        w->hide();
    }
}

void paivittaisMonistus::rakennaPaivaryhma(int p, QPoint paikka, QSize koko)
{
    paivakangas[p] = new QWidget(sivut[p]);
    paivakangas[p]->setObjectName(u"paivakangas%1"_s.arg(p));
    sijoita(paivakangas[p], QRect(paikka, koko));
    const int L = paikka.x();
    const int T = paikka.y();
    kenttaPV[p] = numerokentta(paivakangas[p], u"kenttaPV%1"_s.arg(p), 2, u"22"_s);
    sijoita(kenttaPV[p], QRect(L + 7, T + 10, 25, 18));
    sijoita(teksti(paivakangas[p], u"piste%1"_s.arg(2 * p), u"."_s, lihavoitu(fonttikoko)), QRect(L + 35, T + 11, 8, 20));
    kenttaKK[p] = numerokentta(paivakangas[p], u"kenttaKK%1"_s.arg(p), 2, u"12"_s);
    sijoita(kenttaKK[p], QRect(L + 43, T + 10, 25, 18));
    sijoita(teksti(paivakangas[p], u"piste%1"_s.arg(2 * p + 1), u"."_s, lihavoitu(fonttikoko)), QRect(L + 72, T + 11, 8, 20));
    kenttaVVVV[p] = numerokentta(paivakangas[p], u"kenttaVVVV%1"_s.arg(p), 4, u"2005"_s);
    sijoita(kenttaVVVV[p], QRect(L + 81, T + 10, 40, 18));
}

// The interval, the until/count choice, the count and its label of page p.
void paivittaisMonistus::rakennaLoppuvalinnat(int p)
{
    const bool kuukausi = p >= 3;
    PopSkippaus[p]
        = valikko(sivut[p], u"PopSkippaus%1"_s.arg(p), kuukausi ? u"globaalitTermit.joka_kuukausi_joka_toine" : u"globaalitTermit.joka_viikko_joka_toinen");
    constexpr std::array<QRect, sivuja> skippaus
        = {QRect(266, 83, 120, 20), QRect(93, 87, 125, 18), QRect(93, 87, 125, 18), QRect(93, 87, 150, 18), QRect(93, 87, 150, 18)};
    sijoita(PopSkippaus[p], skippaus[p]);
    if (p == 2) {
        PopSkippaus[p]->hide();
        PopSkippaus[p]->setEnabled(false);
    }
    constexpr std::array<QPoint, sivuja> ohje = {QPoint(111, 90), QPoint(114, 87), QPoint(114, 87), QPoint(139, 87), QPoint(139, 87)};
    Ohjeteksti[p] = teksti(
        sivut[p], u"Ohjeteksti%1"_s.arg(p), p == 0 ? text::t(u"globaalitTermit.Saannollisesti_joka_viik") : QString(), ikkunafontit::jarjestelma(fonttikoko));
    Ohjeteksti[p]->setAlignment(p == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    sijoita(Ohjeteksti[p], QRect(ohje[p], QSize(200, 20)));
    Ohjeteksti[p]->hide();
    // The label lies beneath the interval menu, which covers its left part.
    PopSkippaus[p]->raise();

    constexpr std::array<QPoint, sivuja> kertaa = {QPoint(31, 84), QPoint(323, 87), QPoint(323, 87), QPoint(348, 87), QPoint(348, 87)};
    kenttaKERTAA[p] = numerokentta(sivut[p], u"kenttaKERTAA%1"_s.arg(p), 3, u"2"_s);
    sijoita(kenttaKERTAA[p], QRect(kertaa[p], QSize(30, 18)));
    kenttaKERTAA[p]->hide();

    PopSaakkaKertaa[p] = valikko(sivut[p], u"PopSaakkaKertaa%1"_s.arg(p), u"globaalitTermit.paivaan_saakka_kertaa");
    constexpr std::array<QRect, sivuja> saakka
        = {QRect(273, 138, 120, 20), QRect(365, 88, 120, 18), QRect(365, 88, 120, 18), QRect(390, 88, 120, 18), QRect(390, 88, 120, 18)};
    sijoita(PopSaakkaKertaa[p], saakka[p]);
    connect(PopSaakkaKertaa[p], &QComboBox::currentIndexChanged, this, [this, p] {
        PopSaakkaKertaa_Change(p);
    });
}

void paivittaisMonistus::rakennaViikonpaivat()
{
    QWidget *sivu = sivut[2];
    sijoita(
        teksti(sivu, u"StaticText7"_s, text::t(u"globaalitTermit.Saannollisesti_viikottai"), ikkunafontit::jarjestelma(fonttikoko)), QRect(20, 86, 180, 20));
    auto *kangas = new QWidget(sivu);
    kangas->setObjectName(u"Viikonpaivakangas"_s);
    sijoita(kangas, QRect(226, 122, 188, 31));
    for (int i = 1; i <= 7; ++i) {
        ViikonpaivaTogle[i] = vaihtopainike(kangas, u"ViikonpaivaTogle%1"_s.arg(i), text::t(viikonpaivaAvaimet[i]));
        sijoita(ViikonpaivaTogle[i], QRect(228 + 26 * viikonpaivanPaikka(i), 124, 25, 22));
    }
    sijoita(
        teksti(sivu, u"StaticText6"_s, text::t(u"globaalitTermit.Valittuina_viikonpaivina"), ikkunafontit::jarjestelma(fonttikoko)), QRect(95, 126, 130, 20));
}

void paivittaisMonistus::rakennaKuukausisivu()
{
    QWidget *sivu = sivut[4];
    KuukaudenpaivaKangas = new QWidget(sivu);
    KuukaudenpaivaKangas->setObjectName(u"KuukaudenpaivaKangas"_s);
    sijoita(KuukaudenpaivaKangas, QRect(245, 114, 193, 124));
    for (int k = 1; k <= 31; ++k) {
        KuukaudenpaivaTogle[k] = vaihtopainike(KuukaudenpaivaKangas, u"KuukaudenpaivaTogle%1"_s.arg(k), QString::number(k));
        sijoita(KuukaudenpaivaTogle[k], QRect(247 + 26 * ((k - 1) % 7), 119 + 23 * ((k - 1) / 7), 25, 22));
    }
    PopKuukaudenpaiva = valikko(sivu, u"PopKuukaudenpaiva"_s, u"globaalitTermit.valittuina_kuukauden_pai");
    sijoita(PopKuukaudenpaiva, QRect(40, 122, 180, 18));
    connect(PopKuukaudenpaiva, &QComboBox::currentIndexChanged, this, &paivittaisMonistus::PopKuukaudenpaiva_Change);
    kuukaudenViikkoKangas = new QWidget(sivu);
    kuukaudenViikkoKangas->setObjectName(u"kuukaudenViikkoKangas"_s);
    sijoita(kuukaudenViikkoKangas, QRect(245, 118, 228, 31));
    for (int i = 1; i <= 7; ++i) {
        KuuViikonpaivaTogle[i] = vaihtopainike(kuukaudenViikkoKangas, u"KuuViikonpaivaTogle%1"_s.arg(i), text::t(viikonpaivaAvaimet[i]));
        sijoita(KuuViikonpaivaTogle[i], QRect(247 + 26 * viikonpaivanPaikka(i), 120, 25, 22));
    }
    kuukaudenViikkoKangas->hide();
}

void paivittaisMonistus::rakennaKonfliktialue()
{
    konfliktilista = new QTreeWidget(this);
    konfliktilista->setObjectName(u"konfliktilista"_s);
    konfliktilista->setFont(ikkunafontit::jarjestelma(fonttikoko));
    konfliktilista->setGeometry(20, 311, 510, 90);
    konfliktilista->setColumnCount(6);
    konfliktilista->setRootIsDecorated(false);
    konfliktilista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    konfliktilista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    konfliktilista->setSortingEnabled(false);
    konfliktilista->setHeaderLabels({QString(),
        text::t(u"globaalitTermit.Paiva_12"),
        text::t(u"globaalitTermit.Klo_2"),
        text::t(u"globaalitTermit.Tapahtuma_1"),
        text::t(u"globaalitTermit.Klo_2"),
        text::t(u"globaalitTermit.Tapahtuma_2")});
    QHeaderView *otsakkeet = konfliktilista->header();
    otsakkeet->setSortIndicatorShown(false);
    otsakkeet->setSectionsClickable(false);
    otsakkeet->setSectionsMovable(false);
    // The copy's number is hidden; the rest share the inner width the scroll bar leaves, and a
    // column the user resizes keeps its width.
    new platform::ColumnShares(konfliktilista, u"0,3*,2*,7*,2*,7*"_s);
    connect(konfliktilista, &QTreeWidget::itemSelectionChanged, this, [this] {
        KonfliktinRatkaisupainike[1]->setEnabled(!konfliktilista->selectedItems().isEmpty());
    });

    konfliktiOtsikkoTeksti = teksti(this, u"konfliktiOtsikkoTeksti"_s, text::t(u"globaalitTermit.Aikakonflikti_tapahtumie"), lihavoitu(fonttikoko));
    konfliktiOtsikkoTeksti->setAlignment(Qt::AlignCenter);
    konfliktiOtsikkoTeksti->setGeometry(20, 288, 491, 20);

    constexpr std::array<QStringView, 3> avaimet
        = {u"globaalitTermit.Tallenna_konflikteista_h", u"globaalitTermit.Tallenna_muut_paitsi_val", u"globaalitTermit.Ala_tallenna_mitaan"};
    constexpr std::array<QRect, 3> paikat = {QRect(340, 415, 190, 20), QRect(164, 415, 160, 20), QRect(20, 415, 126, 20)};
    for (size_t i = 0; i < KonfliktinRatkaisupainike.size(); ++i) {
        KonfliktinRatkaisupainike[i] = new QPushButton(text::t(avaimet[i]), this);
        KonfliktinRatkaisupainike[i]->setObjectName(u"KonfliktinRatkaisupainike%1"_s.arg(i));
        KonfliktinRatkaisupainike[i]->setFont(ikkunafontit::jarjestelma(fonttikoko));
        KonfliktinRatkaisupainike[i]->setAutoDefault(false);
        KonfliktinRatkaisupainike[i]->setGeometry(paikat[i]);
        connect(KonfliktinRatkaisupainike[i], &QPushButton::clicked, this, [this, i] {
            KonfliktinRatkaisupainike_Action(int(i));
        });
    }
}

void paivittaisMonistus::maaritaAlkupaiva(const QString &teksti)
{
    Date paiva;
    if (viikkokalenteri::gOmaParsiPaiva(teksti, paiva)) {
        alkupaiva = paiva;
    }
    naytaTapahtuma();
}

void paivittaisMonistus::asetaMonistettavaMerkinta(const QString &merkinta)
{
    monistettavamerkinta = merkinta;
    naytaTapahtuma();
}

void paivittaisMonistus::naytaTapahtuma()
{
    moniteksti[0]->setText(alkupaiva ? viikkokalenteri::g_pitkaVuosiShortDate(*alkupaiva) : QString());
    const QList<QStringView> kentat = QStringView(monistettavamerkinta).split(u'\u2020');
    moniteksti[1]->setText(kentat.value(0).toString() + u"   "_s + kentat.value(1).toString());
}

void paivittaisMonistus::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        naytaTapahtuma();
    }
    QDialog::changeEvent(event);
}

void paivittaisMonistus::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Painike[1]->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void paivittaisMonistus::saadaIkkunanKorkeus(int laji, bool naytaKonfliktit)
{
    int b = 0;
    switch (laji) {
    case 0:
        b = 110;
        break;
    case 1:
    case 3:
        b = 165;
        break;
    case 2:
        b = 205;
        break;
    case 4:
        b = PagePanel1->currentIndex() == 4 && PopKuukaudenpaiva->currentIndex() != 0 ? 205 : 290;
        break;
    default:
        break;
    }
    konfliktiOtsikkoTeksti->setVisible(naytaKonfliktit);
    // Below the window while the area is off, where they would still take the focus.
    konfliktilista->setVisible(naytaKonfliktit);
    for (QPushButton *p : KonfliktinRatkaisupainike) {
        p->setVisible(naytaKonfliktit);
    }
    setFixedSize(leveys, naytaKonfliktit ? b + 160 : b);
    Painike[0]->setEnabled(!naytaKonfliktit && PagePanel1->currentIndex() != 0);
    for (QPushButton *p : KonfliktinRatkaisupainike) {
        p->move(p->x(), b + 125);
    }
    konfliktiOtsikkoTeksti->move(konfliktiOtsikkoTeksti->x(), b + 1);
    konfliktilista->move(konfliktilista->x(), b + 21);
    for (QWidget *w : {static_cast<QWidget *>(Painike[0]), static_cast<QWidget *>(Painike[1]), static_cast<QWidget *>(CBtarkistaKonfliktit)}) {
        w->move(w->x(), b - 35);
    }
}

void paivittaisMonistus::PopupMenu1_Change(int sivu)
{
    PagePanel1->setCurrentIndex(sivu);
    saadaIkkunanKorkeus(sivu, false);
}

void paivittaisMonistus::PopSaakkaKertaa_Change(int p)
{
    const bool kertaa = PopSaakkaKertaa[p]->currentIndex() == monistus::Kertaa;
    paivakangas[p]->setVisible(!kertaa);
    kenttaKERTAA[p]->setVisible(kertaa);
    Ohjeteksti[p]->setText(kertaa ? text::t(u"globaalitTermit.yhteensa") : QString());
    Ohjeteksti[p]->setVisible(kertaa);
}

void paivittaisMonistus::PopKuukaudenpaiva_Change(int saanto)
{
    KuukaudenpaivaKangas->setVisible(saanto == monistus::ValitutPaivat);
    kuukaudenViikkoKangas->setVisible(saanto >= monistus::EnsimmainenViikonpaiva && saanto <= monistus::ViimeinenViikonpaiva);
    saadaIkkunanKorkeus(saanto == monistus::ValitutPaivat ? 4 : 2, false);
}

monistus::Sarja paivittaisMonistus::sarjaSivulta(int p) const
{
    monistus::Sarja s;
    s.kuvio = p;
    s.askel = p == monistus::Viikkoaikataulu ? 1 : PopSkippaus[p]->currentIndex() + 1;
    s.paivasaanto = PopKuukaudenpaiva->currentIndex();
    s.loppu = PopSaakkaKertaa[p]->currentIndex();
    if (s.loppu == monistus::PaivaanSaakka) {
        s.loppuTeksti = kenttaPV[p]->text() + u'.' + kenttaKK[p]->text() + u'.' + kenttaVVVV[p]->text();
    } else if (s.loppu == monistus::Kertaa) {
        s.loppuTeksti = kenttaKERTAA[p]->text();
    }
    const auto valitut = [&s](const auto &painikkeet) {
        for (size_t i = 1; i < painikkeet.size(); ++i) {
            if (painikkeet[i]->isChecked()) {
                s.valitut.append(int(i));
            }
        }
    };
    if (p == monistus::Viikkoaikataulu) {
        valitut(ViikonpaivaTogle);
    } else if (p == monistus::Kuukausiaikataulu && s.paivasaanto == monistus::ValitutPaivat) {
        valitut(KuukaudenpaivaTogle);
    } else if (p == monistus::Kuukausiaikataulu) {
        valitut(KuuViikonpaivaTogle);
    }
    return s;
}

void paivittaisMonistus::Painike_Action(int index)
{
    if (index == 1) {
        close();
        Q_EMIT kalenteritPaivitettava();
        return;
    }
    if (index != 0) {
        return;
    }
    tyhjennaKonfliktit();
    m_kopiot.clear();
    const int p = PagePanel1->currentIndex();
    const monistus::SarjanPaivat sarja = monistus::sarjanPaivat(alkupaiva, Date::now(), sarjaSivulta(p));
    if (sarja.virhe == monistus::SarjanVirhe::EiAlkupaivaa) {
        platform::dialogs::tell({.title = u"globaalitTermit.Monistettavan_paiva_puuttuu", .icon = platform::dialogs::Icon::Caution}, this);
    } else if (sarja.virhe == monistus::SarjanVirhe::LoppupaivaEiKelpaa) {
        platform::dialogs::tell({.title = u"globaalitTermit.Kirjoittamasi_paivamaara", .icon = platform::dialogs::Icon::Caution}, this);
    } else if (valmisteleKopiot(sarja.paivat)) {
        tallennaTaiNaytaKonfliktit();
    }
    Q_EMIT kalenteritPaivitettava();
}

bool paivittaisMonistus::valmisteleKopiot(const QList<Date> &paivat)
{
    if (!monistus::kopionMerkinta(monistettavamerkinta)) {
        platform::dialogs::tell({.title = u"globaalitTermit.Virhe_pm_ttuk_oob", .icon = platform::dialogs::Icon::Stop}, this);
        return false;
    }
    bool virheKerrottu = false;
    for (const Date &paiva : paivat) {
        const auto kopio = monistus::tallennaTapahtumaUuteenKohtaan(
            m_app.tapahtumavarasto, *monistus::kopionMerkinta(monistettavamerkinta), paiva, CBtarkistaKonfliktit->isChecked());
        if (!kopio) {
            // A date beyond the store's years: said once, the other dates go on.
            if (!virheKerrottu) {
                platform::dialogs::tell({.title = u"globaalitTermit.Virhe_pm_ttuk_muu", .icon = platform::dialogs::Icon::Stop}, this);
                virheKerrottu = true;
            }
            continue;
        }
        m_kopiot.append(*kopio);
        for (const monistus::Konfliktirivi &r : monistus::konfliktirivit(*kopio, m_kopiot.size() - 1)) {
            konfliktilista->addTopLevelItem(new QTreeWidgetItem({QString::number(r.kopio), r.paiva, r.klo1, r.tapahtuma1, r.klo2, r.tapahtuma2}));
        }
    }
    return true;
}

void paivittaisMonistus::tallennaTaiNaytaKonfliktit()
{
    const bool konflikteja = std::ranges::any_of(m_kopiot, &monistus::paivatapahtumaluokka::sisaltaaKonfliktin);
    if (!konflikteja) {
        kirjoitaJaSulje();
        return;
    }
    const bool paivasaanto = PagePanel1->currentIndex() == 4 && PopKuukaudenpaiva->currentIndex() != 0;
    saadaIkkunanKorkeus(paivasaanto ? 2 : PopupMenu1->currentIndex(), true);
    for (int i = 0; i < konfliktilista->topLevelItemCount(); ++i) {
        for (int c : {1, 2, 4}) {
            konfliktilista->topLevelItem(i)->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void paivittaisMonistus::kirjoitaJaSulje()
{
    // A failed write is reported by the program from the store's own signal.
    monistus::tallennaTapahtumatArraysta(m_app.tapahtumavarasto, m_kopiot);
    saadaIkkunanKorkeus(PopupMenu1->currentIndex(), false);
    tyhjennaKonfliktit();
    close();
}

void paivittaisMonistus::tyhjennaKonfliktit()
{
    konfliktilista->clear();
}

void paivittaisMonistus::KonfliktinRatkaisupainike_Action(int index)
{
    if (index == 2) {
        m_kopiot.clear();
        tyhjennaKonfliktit();
        saadaIkkunanKorkeus(PopupMenu1->currentIndex(), false);
        return;
    }
    if (index == 1) {
        QList<qsizetype> pois;
        for (const QTreeWidgetItem *rivi : konfliktilista->selectedItems()) {
            pois.append(rivi->text(0).toLongLong());
        }
        std::ranges::sort(pois, std::greater<>());
        pois.erase(std::unique(pois.begin(), pois.end()), pois.end());
        for (const qsizetype i : std::as_const(pois)) {
            if (i >= 0 && i < m_kopiot.size()) {
                m_kopiot.removeAt(i);
            }
        }
    }
    if (index == 0 || index == 1) {
        kirjoitaJaSulje();
        Q_EMIT kalenteritPaivitettava();
    }
}
