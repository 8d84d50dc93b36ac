/*
 * Lays out one read-only text field that fills the window and grows with it, and joins the window
 * to the shared menu bar so that the close command works. The constructor leaves the field empty;
 * the lines come through naytaRivit.
 */
#include "debugloki.h"

#include "platform/fieldcolours.h"
#include "platform/fieldfocus.h"
#include "platform/spelling.h"
#include "platform/textarea.h"
#include "platform/unfocusedselection.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/menubar12.h"

#include <QTextEdit>

using namespace Qt::StringLiterals;

Debugloki::Debugloki(QWidget *parent)
    : platform::Window(parent)
{
    setWindowTitle(text::t(u"Debugloki.kOtsikko"));
    stepOffItsKind();
    // The buttons of the title bar are named one by one; maximizing is left out.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    content()->setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setDesignSize(QSize(600, 400));

    TextArea1 = new platform::TextArea(content());
    platform::spelling::enable(TextArea1);
    TextArea1->setObjectName(u"TextArea1"_s);
    // A copy of the log taken at the opening; nothing reads it back, so it takes no typing.
    TextArea1->setReadOnly(true);
    TextArea1->setAcceptRichText(true);
    TextArea1->setFont(ikkunafontit::jarjestelma());
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::tabMovesFocus(TextArea1);
    platform::hideSelectionWhileUnfocused(TextArea1);
    platform::setFieldColours(TextArea1, Qt::white, Qt::black);
    // The rectangle equals the design size, so with every side anchored no margin appears on
    // resizing.
    place(TextArea1, QRect(0, 0, 600, 400), platform::anchorAll);
}

Debugloki::~Debugloki() = default;

void Debugloki::naytaRivit(const QStringList &rivit)
{
    // Set as plain text, so angle brackets in an entry show as written instead of being read as
    // markup.
    TextArea1->setPlainText(rivit.join(u'\n'));
}

#include "moc_debugloki.cpp"
