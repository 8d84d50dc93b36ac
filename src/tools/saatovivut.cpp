/*
 * Builds one amount row from a number field and a unit list, filters the field's keys and signals
 * when the addition is wanted. A unit change, Return or Enter, and the field losing focus lead to
 * annaLaskentaLupa, which stays silent once poistetaan has marked the row. The signal carries no
 * values; they are read through maaraLaskettuna and laatu.
 */
#include "saatovivut.h"

#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

saatoVivut::saatoVivut(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(342, 34);
    setFocusPolicy(Qt::NoFocus);

    TextField1 = new QLineEdit(this);
    TextField1->setObjectName(u"TextField1"_s);
    TextField1->setGeometry(24, 6, 80, 22);
    TextField1->setAlignment(Qt::AlignRight);
    TextField1->setFont(ikkunafontit::jarjestelma());
    TextField1->installEventFilter(this);

    PopupMenu1 = new QComboBox(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    PopupMenu1->setGeometry(116, 6, 206, 20);
    PopupMenu1->setFont(ikkunafontit::jarjestelma());
    PopupMenu1->addItems(text::list(u"globaalitTermit.paivaa_viikkoa_kuukautta"));
    setTabOrder(TextField1, PopupMenu1);

    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &saatoVivut::PopupMenu1_Change);
    // A new row counts in days.
    PopupMenu1->setCurrentIndex(-1);
    // Filling the empty box already made index 0 current, before the connection existed. Coming
    // from -1, this call is a real change, so PopupMenu1_Change runs and fills m_laatu.
    PopupMenu1->setCurrentIndex(0);
}

saatoVivut::~saatoVivut() = default;

std::optional<qint64> saatoVivut::maaraLaskettuna() const
{
    if (m_poistetaan) {
        return 0;
    }
    return paivalaskuri::rivinMaara(TextField1->text(), PopupMenu1->currentIndex());
}

std::optional<paivalaskuri::Laatu> saatoVivut::laatu() const
{
    return m_laatu;
}

void saatoVivut::poistetaan()
{
    m_poistetaan = true;
}

void saatoVivut::annaLaskentaLupa()
{
    if (!m_poistetaan) {
        Q_EMIT laskentaPyydetty();
    }
}

void saatoVivut::PopupMenu1_Change(int indeksi)
{
    // The box reports -1 when nothing is selected; m_laatu then keeps its earlier value.
    if (indeksi < 0 || indeksi > 3) {
        return;
    }
    m_laatu = paivalaskuri::yksikonLaatu(indeksi);
    if (!TextField1->text().isEmpty()) {
        annaLaskentaLupa();
    }
}

bool saatoVivut::TextField1_KeyDown(const QKeyEvent &nappain)
{
    switch (nappain.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!TextField1->text().isEmpty()) {
            annaLaskentaLupa();
        }
        // False makes eventFilter consume the key, so Return goes no further than this row.
        return false;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Minus:
        return true;
    default:
        break;
    }
    // Shortcuts (copy, paste, undo) stay with the field; pasted text is read by its number.
    if (nappain.modifiers() & Qt::ControlModifier) {
        return true;
    }
    const QString teksti = nappain.text();
    // isDigit also accepts digits of other scripts; the limit of 128 leaves 0 to 9. Keys without
    // text are refused here.
    return teksti.size() == 1 && (teksti[0].isDigit() && teksti[0].unicode() < 128);
}

bool saatoVivut::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TextField1) {
        if (event->type() == QEvent::KeyPress && !TextField1_KeyDown(static_cast<const QKeyEvent &>(*event))) {
            return true;
        }
        if (event->type() == QEvent::FocusOut && !TextField1->text().isEmpty()) {
            annaLaskentaLupa();
        }
    }
    return QWidget::eventFilter(watched, event);
}
