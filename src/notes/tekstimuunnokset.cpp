#include "tekstimuunnokset.h"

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
    const int caret = kursori.selectionStart();
    // Positions count UTF-16 units as the document does; the figures are single units.
    for (int kohta = alku; kohta < loppu; ++kohta) {
        const QChar merkki = dokumentti->characterAt(kohta);
        if (!onVanhaNumero(merkki)) {
            continue;
        }
        kursori.setPosition(kohta);
        kursori.setPosition(kohta + 1, QTextCursor::KeepAnchor);
        kursori.insertText(NumeroGemenaTavalliseksi(QString(merkki)));
    }
    if (!valinta && caret > 0) {
        kursori.setPosition(caret);
    }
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
