// Finding and replacing in the diary's shown day, with the memo's find engine.

#include "app/app.h"
#include "notes/muistiohaku.h"
#include "notes/paivakirjaikkuna.h"

#include <QTextCursor>
#include <QTextEdit>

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
    return tekstikentta->textCursor().selectionEnd();
}

int PaivakirjaIkkuna::valinnanPituus() const
{
    const QTextCursor kursori = tekstikentta->textCursor();
    return kursori.selectionEnd() - kursori.selectionStart();
}

void PaivakirjaIkkuna::tekstiaKorvattu()
{
    tekstikenttaaMuutettu = true;
    if (!tekstikentallaFocus) {
        tallennaTietue();
    }
}

bool PaivakirjaIkkuna::_FindFindAgain_Action()
{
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
    QTextCursor kursori = tekstikentta->textCursor();
    kursori.setPosition(int(kohta));
    kursori.setPosition(int(kohta + haettava.size()), QTextCursor::KeepAnchor);
    if (korvaa) {
        kursori.insertText(korvaava);
        tekstikenttaaMuutettu = true;
    }
    // The keys go on in the text at the hit.
    tekstikentta->setFocus();
    tekstikentta->setTextCursor(kursori);
    tekstikentta->ensureCursorVisible();
}

bool PaivakirjaIkkuna::Find(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa)
{
    m_app.etsiTata = haettava;
    m_app.korvaaTahan = korvaava;
    if (kaikista) {
        FindKaikistaTietueista(haettava);
        return !haetutTekstit.isEmpty();
    }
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
    if (kaikista) {
        FindKaikistaTietueista(haettava);
        return !haetutTekstit.isEmpty();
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
    tekstikentta->setFocus();
    if (!korvaa) {
        return false;
    }
    const bool seuraava = muistiohaku::korvaaJaEtsiSeuraava(kursori, haettava, korvaava);
    tekstikentta->setTextCursor(kursori);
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
    if (korvaa && muistiohaku::korvaaKaikki(*tekstikentta->document(), haettava, korvaava) > 0) {
        tekstikentta->setFocus();
        tekstikenttaaMuutettu = true;
        return true;
    }
    return false;
}
