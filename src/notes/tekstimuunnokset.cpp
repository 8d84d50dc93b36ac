#include "tekstimuunnokset.h"

#include "platform/textchanges.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace tekstimuunnokset
{

namespace
{
// The two ranges of old-style figures and what each loses to become a digit.
constexpr char16_t ensimmainenAlku = 0xF643;
constexpr char16_t ensimmainenLoppu = 0xF64C;
constexpr char16_t toinenAlku = 0xF730;
constexpr char16_t toinenLoppu = 0xF739;

bool onVanhaNumero(QChar merkki)
{
    const char16_t koodi = merkki.unicode();
    return (koodi >= ensimmainenAlku && koodi <= ensimmainenLoppu) || (koodi >= toinenAlku && koodi <= toinenLoppu);
}
} // namespace

QString NumeroGemenaTavalliseksi(QString teksti)
{
    for (QChar &merkki : teksti) {
        const char16_t koodi = merkki.unicode();
        if (koodi >= ensimmainenAlku && koodi <= ensimmainenLoppu) {
            merkki = QChar(u'0' + (koodi - ensimmainenAlku));
        } else if (koodi >= toinenAlku && koodi <= toinenLoppu) {
            merkki = QChar(u'0' + (koodi - toinenAlku));
        }
    }
    return teksti;
}

void muunnaNumerot(QTextCursor &kursori)
{
    QTextDocument *dokumentti = kursori.document();
    if (!dokumentti) {
        return;
    }
    const bool valinta = kursori.hasSelection();
    const int alku = valinta ? kursori.selectionStart() : 0;
    const int loppu = valinta ? kursori.selectionEnd() : dokumentti->characterCount() - 1;
    // Positions count UTF-16 units as the document does; the figures are single units, and each
    // takes its own style as a digit.
    const QString teksti = dokumentti->toRawText();
    QList<platform::TextChange> muutokset;
    for (int kohta = alku; kohta < loppu; ++kohta) {
        if (onVanhaNumero(teksti.at(kohta))) {
            muutokset.append({kohta, kohta + 1, {{NumeroGemenaTavalliseksi(QString(teksti.at(kohta))), kohta}}});
        }
    }
    if (muutokset.isEmpty()) {
        return;
    }
    const int ankkuri = kursori.anchor();
    const int paikka = kursori.position();
    platform::changeTexts(*dokumentti, muutokset);
    // The text keeps its length: the caret or the selection stays where it was.
    kursori.setPosition(ankkuri);
    kursori.setPosition(paikka, QTextCursor::KeepAnchor);
}

void kopioiIlmanTyylia(const QTextCursor &kursori)
{
    const QString teksti = kursori.selection().toPlainText();
    if (!teksti.isEmpty()) {
        QGuiApplication::clipboard()->setText(teksti);
    }
}

bool leikepoydallaTekstia()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void sijoitaIlmanTyylia(QTextCursor &kursori)
{
    if (leikepoydallaTekstia()) {
        kursori.insertText(QGuiApplication::clipboard()->text());
    }
}

} // namespace tekstimuunnokset
