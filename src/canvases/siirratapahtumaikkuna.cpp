#include "siirratapahtumaikkuna.h"

#include "almanac/viikkokalenteri.h"
#include "almanac/viikkokalenteri_ui.h"
#include "platform/dialogs.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "state/viikkokalenterimoduuli.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/littlearrows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// The whole part of the number a field begins with (leading blanks skipped); 0 for none.
qint64 kentanLuku(const QLineEdit *kentta)
{
    const double arvo = platform::numericValue(kentta->text());
    if (!std::isfinite(arvo)) {
        return 0;
    }
    return qint64(std::trunc(std::clamp(arvo, -1e9, 1e9)));
}

QString kaksiNumeroa(int luku)
{
    return QString::number(luku).rightJustified(2, u'0');
}

QString kaksiValilyontia(int luku)
{
    return luku < 10 ? u"  "_s + QString::number(luku) : QString::number(luku);
}

} // namespace

SiirraTapahtumaIkkuna::SiirraTapahtumaIkkuna(QWidget *parent, const QStringList &kuukaudenNimet)
    : QDialog(parent)
    , saatupaiva(platform::Date::now())
{
    setFixedSize(358, 145);
    // Shown as a dialog of its own here, so it carries a title of its own rather than none.
    setWindowTitle(text::t(u"globaalitTermit.Siirra_tapahtuma"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    StaticText1 = new QLabel(text::t(u"globaalitTermit.Siirra_valittu_tapahtuma"), this);
    StaticText1->setObjectName(u"StaticText1"_s);
    StaticText1->setFont(ikkunafontit::jarjestelma());
    StaticText1->setGeometry(20, 14, 318, 20);

    rakennaKentat();
    rakennaValinnat(kuukaudenNimet);
    rakennaPainikkeet();
    asetaSarkainjarjestys();
}

// The five headings and the fields under them.
void SiirraTapahtumaIkkuna::rakennaKentat()
{
    constexpr std::array<QStringView, 5> otsikot
        = {u"globaalitTermit.tunti", u"globaalitTermit.minuutti", u"globaalitTermit.paiva", u"globaalitTermit.kuu", u"globaalitTermit.vuosi"};
    constexpr std::array<QRect, 5> otsikkoPaikat
        = {QRect(20, 39, 39, 18), QRect(80, 39, 54, 18), QRect(150, 39, 39, 18), QRect(210, 39, 54, 18), QRect(270, 39, 39, 18)};
    for (size_t i = 0; i < otsikot.size(); ++i) {
        otsikkoKentalle[i] = new QLabel(text::t(otsikot[i]), this);
        otsikkoKentalle[i]->setFont(ikkunafontit::pieniJarjestelma());
        otsikkoKentalle[i]->setObjectName(u"otsikkoKentalle%1"_s.arg(i));
        otsikkoKentalle[i]->setGeometry(otsikkoPaikat[i]);
    }

    constexpr std::array<QRect, 5> kenttaPaikat
        = {QRect(20, 58, 30, 22), QRect(80, 58, 30, 22), QRect(150, 58, 30, 22), QRect(210, 58, 30, 22), QRect(270, 58, 50, 22)};
    for (size_t i = 0; i < kentta.size(); ++i) {
        kentta[i] = new QLineEdit(this);
        kentta[i]->setObjectName(u"kentta%1"_s.arg(i));
        kentta[i]->setFont(ikkunafontit::jarjestelma());
        kentta[i]->setGeometry(kenttaPaikat[i]);
        const bool vuosi = i == 4;
        kentta[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(vuosi ? u"\\d{0,4}"_s : u"\\d{0,2}"_s), kentta[i]));
        platform::numberfield::take(kentta[i], vuosi ? 4 : 2);
        if (!vuosi) {
            kentta[i]->setAlignment(Qt::AlignRight);
        }
    }
}

// The pick lists beside the hour, minute, day and month fields.
void SiirraTapahtumaIkkuna::rakennaValinnat(const QStringList &kuukaudenNimet)
{
    constexpr std::array<QRect, 4> valintaPaikat = {QRect(53, 59, 21, 18), QRect(113, 59, 21, 18), QRect(183, 59, 21, 18), QRect(243, 59, 21, 18)};
    for (size_t i = 0; i < valintaPopUp.size(); ++i) {
        auto *valinta = new QComboBox(this);
        valinta->setObjectName(u"valintaPopUp%1"_s.arg(i));
        valinta->setFont(ikkunafontit::pieniJarjestelma());
        valinta->setGeometry(valintaPaikat[i]);
        valinta->setMaxVisibleItems(16);
        valintaPopUp[i] = valinta;
    }
    for (int h = 0; h < 24; ++h) {
        valintaPopUp[0]->addItem(kaksiNumeroa(h));
    }
    for (int m = 0; m < 60; ++m) {
        valintaPopUp[1]->addItem(kaksiNumeroa(m));
    }
    for (int d = 1; d <= 31; ++d) {
        valintaPopUp[2]->addItem(kaksiValilyontia(d));
    }
    for (int k = 1; k <= 12; ++k) {
        const QString nimi = kuukaudenNimet.size() > k ? kuukaudenNimet.at(k) : prefs::kuukaudenNimi(k);
        valintaPopUp[3]->addItem(kaksiValilyontia(k) + u"     "_s + nimi);
    }
    for (size_t i = 0; i < valintaPopUp.size(); ++i) {
        QComboBox *valinta = valintaPopUp[i];
        // The narrow control shows only its arrow; the list opens wide enough for its rows.
        valinta->setCurrentIndex(-1);
        valinta->view()->setMinimumWidth(valinta->view()->sizeHintForColumn(0) + 24);
        connect(valinta, &QComboBox::activated, this, [this, i](int rivi) {
            valintaPopUp_Change(int(i), rivi);
        });
    }
}

// The year arrows and the cancel and move buttons.
void SiirraTapahtumaIkkuna::rakennaPainikkeet()
{
    LittleArrows1 = new LittleArrows(this);
    LittleArrows1->setObjectName(u"LittleArrows1"_s);
    LittleArrows1->setGeometry(325, 57, 13, 23);
    connect(LittleArrows1, &LittleArrows::Up, this, &SiirraTapahtumaIkkuna::LittleArrows1_Up);
    connect(LittleArrows1, &LittleArrows::Down, this, &SiirraTapahtumaIkkuna::LittleArrows1_Down);

    Painike[1] = new QPushButton(text::t(u"globaalitTermit.Kumoa"), this);
    Painike[1]->setGeometry(150, 105, 80, 20);
    Painike[0] = new QPushButton(text::t(u"globaalitTermit.Siirra"), this);
    Painike[0]->setGeometry(258, 105, 80, 20);
    for (size_t i = 0; i < Painike.size(); ++i) {
        Painike[i]->setObjectName(u"Painike%1"_s.arg(i));
        Painike[i]->setFont(ikkunafontit::jarjestelma());
        Painike[i]->setAutoDefault(false);
        Painike[i]->setDefault(false);
        connect(Painike[i], &QPushButton::clicked, this, [this, i] {
            Painike_Action(int(i));
        });
    }
}

void SiirraTapahtumaIkkuna::asetaSarkainjarjestys()
{
    for (size_t i = 0; i < kentta.size(); ++i) {
        setTabOrder(i == 0 ? static_cast<QWidget *>(kentta[0]) : kentta[i - 1], kentta[i]);
    }
    setTabOrder(kentta[4], valintaPopUp[0]);
    for (size_t i = 1; i < valintaPopUp.size(); ++i) {
        setTabOrder(valintaPopUp[i - 1], valintaPopUp[i]);
    }
    setTabOrder(valintaPopUp[3], Painike[0]);
    setTabOrder(Painike[0], Painike[1]);
}

SiirraTapahtumaIkkuna::~SiirraTapahtumaIkkuna() = default;

void SiirraTapahtumaIkkuna::asetaKentat(const QString &tunti, const QString &minuutti, const QString &paiva, const QString &kuu, const QString &vuosi)
{
    kentta[0]->setText(tunti);
    kentta[1]->setText(minuutti);
    kentta[2]->setText(paiva);
    kentta[3]->setText(kuu);
    kentta[4]->setText(vuosi);
}

void SiirraTapahtumaIkkuna::asetaSiirtoTeksti(const QString &teksti)
{
    Painike[0]->setText(teksti);
}

void SiirraTapahtumaIkkuna::Painike_Action(int index)
{
    if (index == 1) {
        done(QDialog::Rejected);
        return;
    }
    if (index != 0) {
        return;
    }
    const qint64 tunti = kentanLuku(kentta[0]);
    const qint64 minuutti = kentanLuku(kentta[1]);
    const qint64 paiva = kentanLuku(kentta[2]);
    const qint64 kuu = kentanLuku(kentta[3]);
    const qint64 vuosi = kentanLuku(kentta[4]);
    if (vuosi < viikkokalenteri::vuosiraja) {
        viikkokalenteri::VaroitusVuotta1754EdeltavastaAjasta(this);
        return;
    }
    const bool aikaKelpaa = tunti >= 0 && tunti <= 23 && minuutti >= 0 && minuutti <= 59;
    if (!aikaKelpaa || vuosi > 9999 || !QDate::isValid(int(vuosi), int(kuu), int(paiva))) {
        platform::dialogs::tell({.title = u"globaalitTermit.Kirjoittamasi_paivamaara", .icon = platform::dialogs::Icon::Caution}, this);
        return;
    }
    saatupaiva.set(int(vuosi), int(kuu), int(paiva), int(tunti), int(minuutti), 0);
    siirretaan = true;
    done(QDialog::Accepted);
}

void SiirraTapahtumaIkkuna::valintaPopUp_Change(int index, int rivi)
{
    if (index < 0 || index >= int(valintaPopUp.size()) || rivi < 0) {
        return;
    }
    if (index == 3) {
        kentta[3]->setText(QString::number(rivi + 1));
    } else {
        kentta[size_t(index)]->setText(valintaPopUp[size_t(index)]->itemText(rivi));
    }
}

void SiirraTapahtumaIkkuna::askelVuosi(int askel)
{
    QLineEdit *vuosi = kentta[4];
    if (vuosi->text().isEmpty()) {
        vuosi->setText(QString::number(platform::Date::now().year()));
        return;
    }
    const qint64 uusi = kentanLuku(vuosi) + askel;
    vuosi->setText(QString::number(uusi));
    vuosi->repaint();
    if (askel < 0 && uusi < viikkokalenteri::vuosiraja) {
        vuosi->setText(QString::number(viikkokalenteri::vuosiraja));
        viikkokalenteri::VaroitusVuotta1754EdeltavastaAjasta(this);
    }
}

namespace
{
int vuosiAskel(Qt::KeyboardModifiers nappaimet)
{
    const bool shift = nappaimet.testFlag(Qt::ShiftModifier);
    const bool ctrl = nappaimet.testFlag(Qt::ControlModifier);
    if (shift && ctrl) {
        return 50;
    }
    if (ctrl) {
        return 10;
    }
    return shift ? 5 : 1;
}
} // namespace

void SiirraTapahtumaIkkuna::LittleArrows1_Up(Qt::KeyboardModifiers nappaimet)
{
    askelVuosi(vuosiAskel(nappaimet));
}

void SiirraTapahtumaIkkuna::LittleArrows1_Down(Qt::KeyboardModifiers nappaimet)
{
    askelVuosi(-vuosiAskel(nappaimet));
}

void SiirraTapahtumaIkkuna::keyPressEvent(QKeyEvent *event)
{
    // Neither button answers Return or Escape.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

#include "moc_siirratapahtumaikkuna.cpp"
