#include "tekstikomennot.h"

#include "notes/tekstimuunnokset.h"
#include "platform/invisiblecharacters.h"
#include "platform/menus.h"
#include "platform/textcommands.h"
#include "text/catalog.h"

#include <QAbstractTextDocumentLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

Tekstikomennot::Tekstikomennot(QTextEdit *tekstikentta, const QColor &nakymattomienVari, platform::MenuHandlers &kasittelijat, QWidget *ikkuna)
    : QObject(tekstikentta)
    , m_tekstikentta(tekstikentta)
    , m_ikkuna(ikkuna)
    , m_nakymattomat(new platform::InvisibleCharacters(tekstikentta, nakymattomienVari))
{
    platform::textcommands::addTo(kasittelijat, ikkuna);
    const QPointer<Tekstikomennot> tama(this);
    const auto komento = [&kasittelijat, tama](const QString &nimi, void (*toiminto)(QTextEdit *)) {
        kasittelijat.add(nimi, [tama, toiminto] {
            if (tama) {
                toiminto(tama->m_tekstikentta);
            }
            return bool(tama);
        });
    };
    komento(u"KopioiIlmanTyylia"_s, [](QTextEdit *teksti) {
        tekstimuunnokset::kopioiIlmanTyylia(teksti->textCursor());
    });
    // The edits leave a text area that takes no typing as it is.
    komento(u"SijoitaIlmanTyylia"_s, [](QTextEdit *teksti) {
        if (teksti->isReadOnly()) {
            return;
        }
        QTextCursor kursori = teksti->textCursor();
        tekstimuunnokset::sijoitaIlmanTyylia(kursori);
        teksti->setTextCursor(kursori);
    });
    komento(u"MenuEditTransformations_muunna_versaalinumeroksi"_s, [](QTextEdit *teksti) {
        if (teksti->isReadOnly()) {
            return;
        }
        QTextCursor kursori = teksti->textCursor();
        tekstimuunnokset::muunnaNumerot(kursori);
        teksti->setTextCursor(kursori);
    });
    kasittelijat.add(u"MenuFormatNaytaNakymattomatMerkit"_s, [tama] {
        if (tama) {
            tama->NaytaNakymattomatMerkit();
        }
        return bool(tama);
    });
}

void Tekstikomennot::paivitaValikot(platform::MenuBar &valikot, bool tekstikentallaFocus) const
{
    platform::textcommands::enableItems(valikot, m_ikkuna);
    valikot.setEnabled({u"KopioiIlmanTyylia"_s}, m_tekstikentta->textCursor().hasSelection());
    valikot.setEnabled({u"SijoitaIlmanTyylia"_s}, tekstikentallaFocus && !m_tekstikentta->isReadOnly() && tekstimuunnokset::leikepoydallaTekstia());
    valikot.setText(u"MenuFormatNaytaNakymattomatMerkit"_s,
        text::t(nakymattomatNakyvat() ? u"MemoPainikeModule.g_naytaNakymattomatMerkitPois" : u"MemoPainikeModule.g_naytaNakymattomatMerkit"));
}

bool Tekstikomennot::nakymattomatNakyvat() const
{
    return m_nakymattomat->isShown();
}

void Tekstikomennot::asetaNakymattomienVari(const QColor &vari)
{
    m_nakymattomat->setColor(vari);
    m_tekstikentta->viewport()->update();
}

void Tekstikomennot::NaytaNakymattomatMerkit()
{
    m_nakymattomat->setShown(!m_nakymattomat->isShown());
    m_tekstikentta->viewport()->update();
}

void Tekstikomennot::tyhjennaTeksti(QTextEdit &kentta)
{
    kentta.clear();
    // An emptied document keeps the last character's format at its caret.
    QTextCursor kursori = kentta.textCursor();
    kursori.setBlockFormat(QTextBlockFormat());
    kursori.setBlockCharFormat(QTextCharFormat());
    kentta.setTextCursor(kursori);
    kentta.setCurrentCharFormat(QTextCharFormat());
}

void Tekstikomennot::taytaPaikallaan(QTextEdit &kentta, const std::function<void(QTextDocument &)> &tayta)
{
    QTextDocument *dokumentti = kentta.document();
    const int kohta = kentta.textCursor().position();
    const int vieritys = kentta.verticalScrollBar()->value();
    const int naytetty = kentta.cursorForPosition(kentta.viewport()->rect().bottomRight()).position();
    // A scroll bar shown stays while the text is emptied and filled again: hidden and shown, it
    // would resize the page twice and lay out the new text once more for each.
    const Qt::ScrollBarPolicy palkki = kentta.verticalScrollBarPolicy();
    if (palkki == Qt::ScrollBarAsNeeded && kentta.verticalScrollBar()->isVisible()) {
        kentta.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    {
        // The caret goes back before the new text is whole: Qt lays out a text filled at once only
        // as far as it is shown, and the caret put back later would have it laid out up to it.
        QTextCursor kokonaan(dokumentti);
        kokonaan.beginEditBlock();
        tayta(*dokumentti);
        QTextCursor kursori(dokumentti);
        kursori.setPosition(std::min(kohta, dokumentti->characterCount() - 1));
        kentta.setTextCursor(kursori);
        kokonaan.endEditBlock();
    }
    kentta.setVerticalScrollBarPolicy(palkki);
    // What was shown is laid out before the text is scrolled back to it.
    (void)dokumentti->documentLayout()->blockBoundingRect(dokumentti->findBlock(std::min(naytetty, dokumentti->characterCount() - 1)));
    kentta.verticalScrollBar()->setValue(vieritys);
}

void Tekstikomennot::taytaAlusta(QTextEdit &kentta, const std::function<void(QTextDocument &)> &tayta)
{
    {
        // The caret is at the start before the new text is whole, as in taytaPaikallaan: set
        // after it, it would repaint where the fill left it, at the end, laying out all the text.
        QTextCursor kokonaan(kentta.document());
        kokonaan.beginEditBlock();
        tayta(*kentta.document());
        kentta.setTextCursor(QTextCursor(kentta.document()));
        kokonaan.endEditBlock();
    }
    kentta.verticalScrollBar()->setValue(0);
    kentta.horizontalScrollBar()->setValue(0);
}
