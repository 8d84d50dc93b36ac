/*
 * Builds a small dialog whose three check boxes start from fields of App and are copied back to
 * them when it closes. nayta brings up the window that avoin tracks or creates one, and done runs
 * kirjaa, so the OK button, Escape and the close box all end in the same copy. kirjaaAvoin makes
 * that copy while the window stays open.
 */
#include "lisasaatoikkuna.h"

#include "state/app.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

QPointer<LisaSaatoIkkuna> &avoin()
{
    // Qt clears a QPointer when its object is destroyed. Once WA_DeleteOnClose has deleted the
    // window, nayta therefore finds null here and builds a new one instead of using a dead
    // pointer.
    static QPointer<LisaSaatoIkkuna> ikkuna;
    return ikkuna;
}

} // namespace

LisaSaatoIkkuna *LisaSaatoIkkuna::nayta(App &app, QWidget *suunnittelija)
{
    if (!avoin()) {
        avoin() = new LisaSaatoIkkuna(app, suunnittelija);
    }
    avoin()->show();
    avoin()->raise();
    return avoin();
}

LisaSaatoIkkuna::LisaSaatoIkkuna(App &app, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
{
    setObjectName(u"LisaSaatoIkkuna"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(64, 64);
    resize(406, 172);
    QFont fontti = ikkunafontit::pieniJarjestelma();
    fontti.setBold(true);
    // The boxes run to the window's right margin, wide enough for their bold captions.
    const auto ruutu = [&](const QString &nimi, const char16_t *avain, const QRect &paikka, bool arvo) {
        auto *r = new QCheckBox(text::t(avain), this);
        r->setObjectName(nimi);
        r->setFont(fontti);
        r->setGeometry(paikka);
        r->setChecked(arvo);
        return r;
    };
    CheckBoxPPA5KKharmaa = ruutu(u"CheckBoxPPA5KKharmaa"_s, u"LisaSaatoIkkuna.Perusväriharmaa", QRect(28, 27, 350, 20), m_app.PPA5KKharmaa);
    CheckBoxKuukausiJaVuosiMolemmilleSivuille = ruutu(u"CheckBoxKuukausiJaVuosiMolemmilleSivuille"_s,
        u"LisaSaatoIkkuna.Naytakkjavuosimolemmillasivuilla",
        QRect(28, 59, 350, 20),
        m_app.PPA5KKvuosiJaKuukausiMolemmille);
    CheckBoxNaytaViikkonumerotMolemmillaSivuilla = ruutu(u"CheckBoxNaytaViikkonumerotMolemmillaSivuilla"_s,
        u"LisaSaatoIkkuna.Naytaviikkonumerotmolemmillasivuilla",
        QRect(28, 91, 350, 20),
        m_app.PPA5KKviikkonumerotMolemmille);
    PushButtonOk = new QPushButton(u"OK"_s, this);
    PushButtonOk->setObjectName(u"PushButtonOk"_s);
    // Otherwise the dialog could treat this button as its default, and Enter pressed in a check
    // box would close the window.
    PushButtonOk->setAutoDefault(false);
    PushButtonOk->setGeometry(289, 132, 80, 20);
    connect(PushButtonOk, &QPushButton::clicked, this, &QDialog::accept);
}

LisaSaatoIkkuna::~LisaSaatoIkkuna() = default;

// Does nothing when no window is open, so a caller need not check first.
void LisaSaatoIkkuna::kirjaaAvoin()
{
    if (avoin()) {
        avoin()->kirjaa();
    }
}

void LisaSaatoIkkuna::kirjaa()
{
    m_app.PPA5KKharmaa = CheckBoxPPA5KKharmaa->isChecked();
    m_app.PPA5KKvuosiJaKuukausiMolemmille = CheckBoxKuukausiJaVuosiMolemmilleSivuille->isChecked();
    m_app.PPA5KKviikkonumerotMolemmille = CheckBoxNaytaViikkonumerotMolemmillaSivuilla->isChecked();
}

// There is no cancel: whatever the boxes show when the window closes becomes the setting.
void LisaSaatoIkkuna::done(int tulos)
{
    // The boxes are read before the base call, since closing sets the window's deletion going.
    kirjaa();
    QDialog::done(tulos);
}
