// Finding and replacing in the diary's shown day, with the memo's find engine.

#include "notes/muistiohaku.h"
#include "notes/paivakirjaikkuna.h"
#include "state/app.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextEdit>

// The window only emits the request; false opens the find page and true, in _FindReplace_Action,
// the replace page.
bool PaivakirjaIkkuna::_FindFind_Action()
{
    Q_EMIT etsintaIkkunaPyydetty(false);
    return true;
}

bool PaivakirjaIkkuna::_FindReplace_Action()
{
    Q_EMIT etsintaIkkunaPyydetty(true);
    return true;
}

int PaivakirjaIkkuna::valinnanLoppu() const
{
    // Without a selection this is the cursor's own position, so a search started from it goes on
    // where the cursor stands.
    return tekstikentta->textCursor().selectionEnd();
}

int PaivakirjaIkkuna::valinnanPituus() const
{
    const QTextCursor kursori = tekstikentta->textCursor();
    // Measured from the lower end to the higher, so the length is never negative whichever way the
    // text was selected, and 0 without a selection.
    return kursori.selectionEnd() - kursori.selectionStart();
}

void PaivakirjaIkkuna::tekstiaKorvattu()
{
    tekstikenttaaMuutettu = true;
    // With the focus in the text area, losing it stores the change; without it no such loss would
    // follow, so the store happens here.
    if (!tekstikentallaFocus) {
        tallennaTietue();
    }
}

bool PaivakirjaIkkuna::_FindFindAgain_Action()
{
    // Starting at the selection's end keeps the present hit from being found again: with 4 to 7
    // selected the search begins at 7.
    FindNext(m_app.etsiTata, m_app.korvaaTahan, false, tekstikentta->textCursor().selectionEnd(), false);
    return true;
}

bool PaivakirjaIkkuna::_FindReplaceAndFind_Action()
{
    Find_korvaajaEtsiUusi(m_app.etsiTata, m_app.korvaaTahan, false, true);
    return true;
}

void PaivakirjaIkkuna::naytaOsuma(qsizetype kohta, const QString &haettava, const QString &korvaava, bool korvaa)
{
    // The keys go on in the text at the hit, whose line comes to the top.
    tekstikentta->setFocus();
    // textCursor() gives a copy, so each change to it needs setTextCursor to show. The first
    // setPosition moves the anchor too, the second only the position: a hit at 10 for a
    // three-letter text selects 10 to 13.
    QTextCursor kursori = tekstikentta->textCursor();
    kursori.setPosition(int(kohta));
    kursori.setPosition(int(kohta + haettava.size()), QTextCursor::KeepAnchor);
    tekstikentta->setTextCursor(kursori);
    vieritaRiviYlos(int(kohta));
    // Read-only stops typing, not edits made through a cursor, so it has to be asked before
    // inserting.
    if (korvaa && !tekstikentta->isReadOnly()) {
        // Inserting replaces the selection and leaves the cursor behind the new text: five letters
        // put over 10 to 13 leave it at 15, and Find Next then starts past the replacement.
        kursori.insertText(korvaava);
        tekstikentta->setTextCursor(kursori);
        tekstikenttaaMuutettu = true;
    }
}

void PaivakirjaIkkuna::vieritaRiviYlos(int kohta)
{
    const QTextDocument *dokumentti = tekstikentta->document();
    // Find_korvaajaEtsiUusi passes -1 when the selection begins at the start of the text; it
    // counts as 0.
    const QTextBlock kappale = dokumentti->findBlock(std::max(0, kohta));
    if (!kappale.isValid()) {
        return;
    }
    qreal yla = dokumentti->documentLayout()->blockBoundingRect(kappale).top();
    if (const QTextLayout *asettelu = kappale.layout(); asettelu && asettelu->lineCount() > 0) {
        // Both the position and the line's y are relative to the paragraph: position 57 in a
        // paragraph starting at 50 is its character 7, and a line at y 32 in a paragraph whose top
        // is 100 gives 132.
        yla += asettelu->lineForTextPosition(std::max(0, kohta - kappale.position())).y();
    }
    // The scroll bar holds the value within its range, so a line near the end of the entry may
    // stay below the top.
    tekstikentta->verticalScrollBar()->setValue(int(yla));
}

bool PaivakirjaIkkuna::Find(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa)
{
    // Kept even when nothing is found, since Find Again and Replace and Find take their texts from
    // here.
    m_app.etsiTata = haettava;
    m_app.korvaaTahan = korvaava;
    if (kaikista) {
        FindKaikistaTietueista(haettava);
        return !haetutTekstit.isEmpty();
    }
    // The plain text has one character for each position in the document, paragraph ends included,
    // so the offset found serves as a cursor position unchanged.
    if (const auto kohta = muistiohaku::etsi(tekstikentta->toPlainText(), haettava, 0)) {
        naytaOsuma(*kohta, haettava, korvaava, korvaa);
        return true;
    }
    return false;
}

bool PaivakirjaIkkuna::FindNext(const QString &haettava, const QString &korvaava, bool kaikista, int alku, bool korvaa)
{
    m_app.etsiTata = haettava;
    m_app.korvaaTahan = korvaava;
    // The days are searched by Find alone: a next hit over all days changes nothing shown.
    if (kaikista) {
        return false;
    }
    if (const auto kohta = muistiohaku::etsi(tekstikentta->toPlainText(), haettava, alku)) {
        naytaOsuma(*kohta, haettava, korvaava, korvaa);
        return true;
    }
    return false;
}

bool PaivakirjaIkkuna::Find_korvaajaEtsiUusi(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa)
{
    m_app.etsiTata = haettava;
    m_app.korvaaTahan = korvaava;
    if (kaikista) {
        FindKaikistaTietueista(haettava);
        return !haetutTekstit.isEmpty();
    }
    QTextCursor kursori = tekstikentta->textCursor();
    if (!kursori.hasSelection()) {
        return false;
    }
    // The line of the character before the selection comes to the top, and the next hit is looked
    // for from that character on.
    tekstikentta->setFocus();
    vieritaRiviYlos(kursori.selectionStart() - 1);
    if (!korvaa || tekstikentta->isReadOnly()) {
        return false;
    }
    const bool seuraava = muistiohaku::korvaaJaEtsiSeuraava(kursori, haettava, korvaava, 1);
    // The replacement worked on the local copy of the cursor; this brings its position and
    // selection into the text area.
    tekstikentta->setTextCursor(kursori);
    // Set whatever seuraava says: the selection has been replaced even when no further hit
    // follows.
    tekstikenttaaMuutettu = true;
    return seuraava;
}

bool PaivakirjaIkkuna::Find_korvaaKaikki(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa)
{
    m_app.etsiTata = haettava;
    m_app.korvaaTahan = korvaava;
    if (kaikista) {
        FindKaikistaTietueista(haettava);
        return !haetutTekstit.isEmpty();
    }
    // A read-only entry (no day open, or one that could not be read) is no entry to change.
    if (korvaa && !tekstikentta->isReadOnly() && muistiohaku::korvaaKaikki(*tekstikentta->document(), haettava, korvaava) > 0) {
        // Reached only after at least one replacement, so a search without hits neither takes the
        // focus nor marks the entry changed.
        tekstikentta->setFocus();
        tekstikenttaaMuutettu = true;
        return true;
    }
    return false;
}
