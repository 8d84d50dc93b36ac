/*
 * Builds the tray menu and carries out its items, with a number, the tag, as the link between the
 * two. Each build first stores today's date in two forms, and both the titles and the later copies
 * are made from these stored strings. Choosing an item passes its tag to Event_Action, which runs
 * a window command, quits, or puts text on the clipboard.
 */
#include "myapplicationdelegate.h"

#include "almanac/viikkokalenteri.h"
#include "platform/date.h"
#include "platform/menus.h"
#include "text/catalog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace
{
QString kopioi(const QString &teksti)
{
    return text::completedQuote(u"globaalitTermit.Kopioi_”", teksti);
}
} // namespace

MyApplicationDelegate::MyApplicationDelegate(QObject *parent)
    : QObject(parent)
{
}

MyApplicationDelegate::~MyApplicationDelegate() = default;

void MyApplicationDelegate::Event_applicationDockMenu(QMenu &m)
{
    const platform::Date tanaan = platform::Date::now();
    // The date is stored before any item is made. A menu opened before midnight and used after it
    // therefore still copies the day its titles show.
    m_paivamaara.kontekstiSQLpaivadtm = tanaan.sqlDate();
    m_paivamaara.kontekstipaivadtm = viikkokalenteri::g_pitkaVuosiShortDate(tanaan);
    m.clear();

    // `nimi` names the item's command, which gives it its underlined letter.
    const auto lisaa = [this, &m](const QString &nimi, const QString &otsikko, int tag, bool kaytossa) {
        QAction *kohta = platform::addCommand(m, nimi, otsikko);
        kohta->setData(tag);
        kohta->setEnabled(kaytossa);
        // The tag is captured by value, since this connection outlives the call that made it.
        connect(kohta, &QAction::triggered, this, [this, tag] {
            Event_Action(tag);
        });
    };
    // Whether an item is enabled is settled here, so a command assigned later shows only at the
    // next build.
    lisaa(u"AvaaPaivyri"_s, text::t(u"globaalitTermit.Avaa_Paivyri"), 1, bool(ikkunat[0]));
    lisaa(u"IkkunatViikko"_s, text::t(u"globaalitTermit.Avaa_Viikkokalenteri"), 2, bool(ikkunat[1]));
    lisaa(u"IkkunaTehtavalista"_s, text::t(u"globaalitTermit.Avaa_Tehtavalista"), 3, bool(ikkunat[2]));
    lisaa(u"IkkunaKello"_s, text::t(u"globaalitTermit.Avaa_Zidoziv"), 4, bool(ikkunat[3]));
    m.addSeparator();
    lisaa(u"KopioiPaivays"_s, kopioi(m_paivamaara.kontekstipaivadtm), 5, true);
    lisaa(u"KopioiSqlPaivays"_s, kopioi(m_paivamaara.kontekstiSQLpaivadtm), 6, true);
    // Shift is read once per build and kept in the tags: held gives 7 and 9, not held 8 and 10.
    // Releasing the key before the click thus changes nothing.
    const bool iso = vaihtoPohjassa ? vaihtoPohjassa() : QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    lisaa(u"KopioiKuukausiEnsin"_s, kopioi(viikkokalenteri::gPalautaPitkaPaivaysTekstista(m_paivamaara.kontekstipaivadtm, false, iso)), iso ? 7 : 8, true);
    lisaa(u"KopioiPaivaEnsin"_s, kopioi(viikkokalenteri::gPalautaPitkaPaivaysTekstista(m_paivamaara.kontekstipaivadtm, true, iso)), iso ? 9 : 10, true);
    m.addSeparator();
    lisaa(u"FileQuit"_s, text::t(u"globaalitTermit.Lopeta"), 11, bool(lopeta));
}

void MyApplicationDelegate::Event_Action(int tag)
{
    if (tag >= 1 && tag <= 4) {
        // Tags start at 1 and the array at 0, so tag 4 runs ikkunat[3]. An empty command does
        // nothing.
        if (const auto &ikkuna = ikkunat[std::size_t(tag - 1)]) {
            ikkuna();
        }
        return;
    }
    if (tag == 11) {
        if (lopeta) {
            lopeta();
        }
        return;
    }
    QString teksti;
    switch (tag) {
    case 5:
        teksti = m_paivamaara.kontekstipaivadtm;
        break;
    case 6:
        teksti = m_paivamaara.kontekstiSQLpaivadtm;
        break;
    case 7:
    case 8:
        // Tag 7 passes true and 8 false, the same value the title was made with.
        teksti = viikkokalenteri::gPalautaPitkaPaivaysTekstista(m_paivamaara.kontekstipaivadtm, false, tag == 7);
        break;
    case 9:
    case 10:
        teksti = viikkokalenteri::gPalautaPitkaPaivaysTekstista(m_paivamaara.kontekstipaivadtm, true, tag == 9);
        break;
    default:
        // An unknown tag leaves the clipboard as it was.
        return;
    }
    QGuiApplication::clipboard()->setText(teksti);
}

#include "moc_myapplicationdelegate.cpp"
