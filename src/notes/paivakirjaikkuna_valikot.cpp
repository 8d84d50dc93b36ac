// The diary window's look in the shared menu bar and its heading's light and dark colours.

#include "notes/paivakirjaikkuna.h"
#include "notes/tekstikomennot.h"
#include "platform/fieldcolours.h"
#include "text/catalog.h"
#include "ui/ikkunatila.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QLineEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

void PaivakirjaIkkuna::EnableMenuItems()
{
    MenuBar12 &v = MenuBar12::shared();
    v.setVisible(MenuBar12::tekstiIkkunoidenPiilotettavat(), false);
    v.setVisible(MenuBar12::tekstiIkkunoidenNaytettavat(), true);
    // The text commands, copying and pasting unstyled and the invisible characters' caption.
    m_tekstikomennot->paivitaValikot(v, tekstikentallaFocus);
    v.setText(u"SisaltoKokonaytto"_s, text::t(isFullScreen() ? u"globaalitTermit.Koko_naytto_pois" : u"globaalitTermit.Koko_naytto"));
}

void PaivakirjaIkkuna::ModePaivitys()
{
    const bool tumma = pictures::isDarkMode();
    platform::setFieldColours(otsikko, tumma ? QColor(46, 45, 45) : QColor(255, 255, 255), tumma ? QColor(255, 255, 255) : QColor(0, 0, 0));
    otsikko->update();
}

bool PaivakirjaIkkuna::_FileSulje_Action()
{
    close();
    return true;
}

bool PaivakirjaIkkuna::_SisaltoKokonaytto_Action()
{
    WindowManager::ToggleFullScreen(this);
    return true;
}
