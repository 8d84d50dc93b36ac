/*
 * Builds the strip of controls and carries their changes into the sheet reached through
 * IsantaIkkuna. Choosing a family only refills the face menu; the font is written by vaihdaFontti
 * once a face is chosen, from the family, face and size menus together. Text and colour have
 * handlers of their own. Each of these writers fetches the sheet anew, tests JarjestysNumero
 * against its list of text boxes and then has the canvas repainted. Removal runs through the host
 * window first, and the editor then deletes itself.
 */
#include "ccsaatoikkuna.h"

#include "platform/fieldcolours.h"
#include "platform/fieldfocus.h"
#include "platform/painting.h"
#include "platform/spelling.h"
#include "skaalausjarajauskangas.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "windowetusivunkuva.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// The colour swatch: filled with the editor's colour; a click opens the colour picker.
class Vari : public QWidget
{
public:
    explicit Vari(CCSaatoIkkuna *editori)
        : QWidget(editori)
        , m_editori(editori)
    {
        // A click on the swatch leaves the keyboard focus where it was, so typing can go on in the
        // text field.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), m_editori->MikaVari());
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        const QColor vari = QColorDialog::getColor(m_editori->MikaVari(), this, text::t(u"globaalitTermit.Valitse_vari"));
        // A cancelled picker returns an invalid colour; the present one is then written again,
        // which changes nothing but repaints.
        m_editori->asetaVari(vari.isValid() ? vari : m_editori->MikaVari());
    }

private:
    CCSaatoIkkuna *m_editori;
};

// A face's font: the family in the face's style, at a size in points (pixels on the sheet).
std::optional<QFont> kasvonFontti(const QString &perhe, const QString &tyyli, int koko)
{
    // For a style the family lacks, QFontDatabase::font would quietly hand back some other font,
    // so the style is looked up first.
    if (!QFontDatabase::styles(perhe).contains(tyyli)) {
        return std::nullopt;
    }
    QFont fontti = QFontDatabase::font(perhe, tyyli, 12);
    // Replaces the 12 points asked for above; a pixel size does not vary with the screen's
    // resolution.
    fontti.setPixelSize(koko);
    return fontti;
}

} // namespace

const QList<int> &CCSaatoIkkuna::koot()
{
    static const QList<int> lista = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 28, 30, 34, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72};
    return lista;
}

// The handlers use isanta without a null test, so it must be given and must outlive the editor.
CCSaatoIkkuna::CCSaatoIkkuna(WindowEtusivunKuva *isanta, int jarjestysNumero, QWidget *parent)
    : QWidget(parent)
    , IsantaIkkuna(isanta)
    , JarjestysNumero(jarjestysNumero)
{
    setObjectName(u"CCSaatoIkkuna"_s);
    resize(kuvaarkki::editorinLeveys, kuvaarkki::editorinKorkeus);
    rakenna();
    TaytaFonttiPerheValikko();
}

CCSaatoIkkuna::~CCSaatoIkkuna() = default;

void CCSaatoIkkuna::rakenna()
{
    TextArea1 = new QPlainTextEdit(this);
    TextArea1->setObjectName(u"TextArea1"_s);
    TextArea1->setFont(ikkunafontit::pieniJarjestelma());
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setGeometry(7, 3, 166, 44);
    // Black on white in both appearances, as the paper sheet it writes on.
    platform::setFieldColours(TextArea1, Qt::white, Qt::black);
    platform::spelling::enable(TextArea1);
    platform::tabMovesFocus(TextArea1);
    // A new text box is typed into at once.
    setFocusProxy(TextArea1);
    const auto valikko = [this](const QString &nimi, const QRect &paikka) {
        auto *v = new QComboBox(this);
        v->setObjectName(nimi);
        v->setFont(ikkunafontit::pieniJarjestelma());
        v->setGeometry(paikka);
        return v;
    };
    PopupMenuFonttiPerhe = valikko(u"PopupMenuFonttiPerhe"_s, QRect(185, 3, 213, 20));
    // The filter lets PopupMenuFonttiPerhe_Change tell a choice by mouse from one by keyboard.
    PopupMenuFonttiPerhe->installEventFilter(this);
    PopupMenuFonttiJasen = valikko(u"PopupMenuFonttiJasen"_s, QRect(185, 27, 119, 20));
    PopupMenuFontinKoko = valikko(u"PopupMenuFontinKoko"_s, QRect(312, 27, 49, 20));
    for (const int koko : koot()) {
        PopupMenuFontinKoko->addItem(QString::number(koko));
    }
    // The list starts at 9 and rises by one here, so index 9 is size 18.
    PopupMenuFontinKoko->setCurrentIndex(9);
    BevelButton1 = new QPushButton(u"–"_s, this);
    BevelButton1->setObjectName(u"BevelButton1"_s);
    BevelButton1->setFont(ikkunafontit::jarjestelma());
    BevelButton1->setGeometry(401, 10, 37, 22);
    Canvas1 = new Vari(this);
    Canvas1->setObjectName(u"Canvas1"_s);
    Canvas1->setGeometry(368, 27, 30, 20);

    // Connected after the menus got their first values, so building the editor writes nothing into
    // the text box.
    connect(TextArea1, &QPlainTextEdit::textChanged, this, &CCSaatoIkkuna::TextArea1_TextChange);
    connect(PopupMenuFonttiPerhe, &QComboBox::currentIndexChanged, this, &CCSaatoIkkuna::PopupMenuFonttiPerhe_Change);
    connect(PopupMenuFonttiJasen, &QComboBox::currentIndexChanged, this, &CCSaatoIkkuna::PopupMenuFonttiJasen_Change);
    connect(PopupMenuFontinKoko, &QComboBox::currentIndexChanged, this, &CCSaatoIkkuna::vaihdaFontti);
    connect(BevelButton1, &QPushButton::clicked, this, &CCSaatoIkkuna::BevelButton1_Action);
}

bool CCSaatoIkkuna::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PopupMenuFonttiPerhe && event->type() == QEvent::MouseButtonPress) {
        // Only noted here; the press goes on to the menu, which opens as usual. The mark stays
        // until a family change that finds a usable face uses it up.
        PerheMouseDown = true;
    }
    return QWidget::eventFilter(watched, event);
}

void CCSaatoIkkuna::TaytaFonttiPerheValikko()
{
    // Without the blocker, filling the menu would count as choosing its first family. Index -1
    // leaves none chosen, so picking the first entry later is still a change.
    const QSignalBlocker esto(PopupMenuFonttiPerhe);
    PopupMenuFonttiPerhe->clear();
    PopupMenuFonttiPerhe->addItems(platform::painting::fontFamilies());
    PopupMenuFonttiPerhe->setCurrentIndex(-1);
}

void CCSaatoIkkuna::PopupMenuFonttiPerhe_Change()
{
    const QString perhe = PopupMenuFonttiPerhe->currentText();
    {
        const QSignalBlocker esto(PopupMenuFonttiJasen);
        PopupMenuFonttiJasen->clear();
        const QStringList tyylit = platform::painting::fontFaces(perhe);
        for (const QString &tyyli : tyylit) {
            // Only faces that can be made into a font are offered; the 12 is just a size to try
            // with.
            if (kasvonFontti(perhe, tyyli, 12)) {
                PopupMenuFonttiJasen->addItem(tyyli, tyyli);
            }
        }
        PopupMenuFonttiJasen->setCurrentIndex(-1);
    }
    // A family chosen with the mouse applies its first face at once.
    if (PerheMouseDown && PopupMenuFonttiJasen->count() > 0) {
        PerheMouseDown = false;
        // This must stay outside the blocker's scope: the step from -1 to 0 sends the signal that
        // makes vaihdaFontti write the font.
        PopupMenuFonttiJasen->setCurrentIndex(0);
    }
    paivitaKangas();
}

void CCSaatoIkkuna::PopupMenuFonttiJasen_Change()
{
    vaihdaFontti();
}

void CCSaatoIkkuna::vaihdaFontti()
{
    // Without a face there is no font to write, so a new size alone leaves the text box as it is.
    if (PopupMenuFonttiJasen->currentIndex() < 0) {
        return;
    }
    const int koko = PopupMenuFontinKoko->currentText().toInt();
    const auto fontti = kasvonFontti(PopupMenuFonttiPerhe->currentText(), PopupMenuFonttiJasen->currentData().toString(), koko);
    Kuvaarkki &arkki = IsantaIkkuna->kangas()->arkki();
    if (fontti && JarjestysNumero >= 0 && JarjestysNumero < arkki.Tekstilaatikot.size()) {
        arkki.Tekstilaatikot[JarjestysNumero].Fontti = *fontti;
    }
    paivitaKangas();
}

void CCSaatoIkkuna::TextArea1_TextChange()
{
    Kuvaarkki &arkki = IsantaIkkuna->kangas()->arkki();
    if (JarjestysNumero >= 0 && JarjestysNumero < arkki.Tekstilaatikot.size()) {
        arkki.Tekstilaatikot[JarjestysNumero].Teksti = TextArea1->toPlainText();
    }
    paivitaKangas();
}

void CCSaatoIkkuna::asetaVari(const QColor &vari)
{
    // Kept even when no text box has this number, as the swatch paints from it.
    m_vari = vari;
    Kuvaarkki &arkki = IsantaIkkuna->kangas()->arkki();
    if (JarjestysNumero >= 0 && JarjestysNumero < arkki.Tekstilaatikot.size()) {
        arkki.Tekstilaatikot[JarjestysNumero].Vari = m_vari;
    }
    paivitaKangas();
    Canvas1->update();
}

void CCSaatoIkkuna::BevelButton1_Action()
{
    IsantaIkkuna->PoistaSaatoIkkuna(JarjestysNumero);
    hide();
    // The button's own click signal is still running, so the editor may not be deleted at once.
    deleteLater();
}

void CCSaatoIkkuna::paivitaKangas()
{
    IsantaIkkuna->kangas()->update();
}
