/*
 * Builds the frame shared by the warning dialogs: icon, text and buttons at fixed places. Derived
 * classes add their buttons through lisaaPainike() and answer them in painike_Action().
 */
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "varoituspohja_p.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace
{

// The system's caution icon, 32 x 32, at the canvas's origin.
class VaroitusKuva : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QIcon kuvake = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
        kuvake.paint(&p, QRect(0, 0, 32, 32));
    }
};

} // namespace

VaroitusPohja::VaroitusPohja(QWidget *parent, const QSize &koko, const QRect &tekstinPaikka, const QString &teksti)
    : QDialog(parent)
{
    // Closing deletes the dialog, so a pointer kept beyond that must be a QPointer, as in the
    // derived classes' nykyinen().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(text::t(u"globaalitTermit.Varoitus"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(64, 64);
    resize(koko);

    Canvas1 = new VaroitusKuva(this);
    Canvas1->setGeometry(20, 14, 32, 32);
    Canvas1->setFocusPolicy(Qt::NoFocus);

    StaticText1 = new QLabel(teksti, this);
    StaticText1->setFont(ikkunafontit::jarjestelma());
    StaticText1->setGeometry(tekstinPaikka);
    StaticText1->setWordWrap(true);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

VaroitusPohja::~VaroitusPohja() = default;

QPushButton *VaroitusPohja::lisaaPainike(const QString &teksti, const QRect &paikka)
{
    auto *nappi = new QPushButton(teksti, this);
    nappi->setFont(ikkunafontit::jarjestelma());
    nappi->setGeometry(paikka);
    // A button in a QDialog is auto-default unless told otherwise, and Return would press it. A
    // derived class that wants that calls setDefault() itself.
    nappi->setAutoDefault(false);
    // Taken before the append, so the first button gets 0, the second 1.
    const int index = int(painike.size());
    painike.append(nappi);
    // The index is captured by value, and the virtual call is made at the click, when the derived
    // object is complete.
    connect(nappi, &QPushButton::clicked, this, [this, index] {
        painike_Action(index);
    });
    return nappi;
}

#include "moc_varoituspohja_p.cpp"
