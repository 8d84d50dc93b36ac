/*
 * Converts memo text between a QTextDocument and its stored forms: RTF as base64 lines, plain text
 * with CR line ends, and a binary chain of style runs. In the byte forms apostrophes are stored as
 * vertical tabs, so writing ends with muunnaTavut before any base64, and reading applies
 * palautaTavut after decoding. The functions that fill a document from stored data fall back on
 * the plain text when the styled form is empty or cannot be used, and their Lahde result tells
 * which one was taken. The remaining functions tidy text, count words and make titles.
 */
#include "muistiomuodot.h"

#include "platform/rtf.h"
#include "platform/textchanges.h"
#include "state/asciiheittomerkinmuunnos.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QtEndian>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace muistiomuodot
{

namespace
{
constexpr char heittomerkki = 39;
constexpr char pystysarkain = 11;

// One byte replaces one byte, so the length and all offsets within the data stay the same.
QByteArray muunnaTavut(QByteArray tavut)
{
    return tavut.replace(heittomerkki, pystysarkain);
}

QByteArray palautaTavut(QByteArray tavut)
{
    return tavut.replace(pystysarkain, heittomerkki);
}

// CR LF has to go first: replacing LF alone would turn "a\r\nb" into "a\r\rb", an extra empty
// line. rivinvaihdotLf keeps the same order for the same reason.
QString rivinvaihdotCr(QString teksti)
{
    teksti.replace(u"\r\n"_s, u"\r"_s);
    teksti.replace(u'\n', u'\r');
    teksti.replace(QChar::LineSeparator, u'\r');
    teksti.replace(QChar::ParagraphSeparator, u'\r');
    return teksti;
}

// The plain text's CRs, LFs and CR LFs as the document's paragraphs.
QString rivinvaihdotLf(QString teksti)
{
    teksti.replace(u"\r\n"_s, u"\n"_s);
    teksti.replace(u'\r', u'\n');
    return teksti;
}

// A pixel size wins over a point size, which is cut to a whole number, 10.5 becoming 10. The
// default font counts only when neither is positive.
int fontinKoko(const QTextCharFormat &muoto, const QFont &oletus)
{
    const QFont fontti = muoto.font();
    if (fontti.pixelSize() > 0) {
        return fontti.pixelSize();
    }
    if (fontti.pointSizeF() > 0) {
        return int(fontti.pointSizeF());
    }
    return oletus.pixelSize() > 0 ? oletus.pixelSize() : int(oletus.pointSizeF());
}

// A run keeps less than the format does: the first font family only, and weight as a yes or no,
// where anything lighter than Bold is no. Text without a foreground brush is recorded as black.
Tyyliajo ajoMuodosta(const QString &teksti, const QTextCharFormat &muoto, const QFont &oletus)
{
    Tyyliajo ajo;
    ajo.teksti = teksti;
    const QStringList perheet = muoto.fontFamilies().toStringList();
    ajo.fontti = perheet.isEmpty() ? oletus.family() : perheet.first();
    ajo.koko = fontinKoko(muoto, oletus);
    ajo.lihavoitu = muoto.fontWeight() >= QFont::Bold;
    ajo.kursivoitu = muoto.fontItalic();
    ajo.alleviivattu = muoto.fontUnderline();
    ajo.vari = muoto.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : muoto.foreground().color();
    return ajo;
}

// The byte order is fixed whatever the machine, to match qFromLittleEndian in luetutTyyliajot. T
// decides how many bytes are written, so callers name it explicitly.
template<typename T>
void lisaaLuku(QByteArray &tavut, T luku)
{
    char puskuri[sizeof(T)];
    qToLittleEndian(luku, puskuri);
    tavut.append(puskuri, sizeof(T));
}
} // namespace

QByteArray rtfHeittomerkitMuunnettuina(const QTextDocument &dokumentti)
{
    return muunnaTavut(platform::rtf::write(dokumentti));
}

QString base64Riveina(QByteArrayView tavut)
{
    const QByteArray koodattu = QByteArray::fromRawData(tavut.data(), tavut.size()).toBase64();
    QByteArray riveina;
    riveina.reserve(koodattu.size() + koodattu.size() / base64Rivinpituus + 1);
    // The break is put before every line but the first, so none trails at the end. With a line
    // length of 5, 12 characters would become lines of 5, 5 and 2.
    for (qsizetype alku = 0; alku < koodattu.size(); alku += base64Rivinpituus) {
        if (alku > 0) {
            riveina += '\n';
        }
        riveina += QByteArrayView(koodattu).sliced(alku, std::min<qsizetype>(base64Rivinpituus, koodattu.size() - alku));
    }
    return QString::fromLatin1(riveina);
}

// White space is dropped before decoding because the strict option rejects the line breaks
// base64Riveina adds. Each character yields at most one byte, so a buffer of teksti.size() is
// enough. Any other foreign character makes the result empty, which sends taytaKirjoitetusta to
// the plain text.
QByteArray puraBase64(QStringView teksti)
{
    // Written in place: a byte appended at a time took longer than the decoding.
    QByteArray tavut(teksti.size(), Qt::Uninitialized);
    char *kohde = tavut.data();
    for (const QChar merkki : teksti) {
        const char16_t koodi = merkki.unicode();
        const bool vali = koodi < 0x80 ? koodi == u' ' || (koodi >= u'\t' && koodi <= u'\r') : merkki.isSpace();
        if (!vali) {
            *kohde++ = merkki.toLatin1();
        }
    }
    tavut.truncate(kohde - tavut.constData());
    auto purettu = QByteArray::fromBase64Encoding(tavut, QByteArray::AbortOnBase64DecodingErrors);
    return purettu ? *purettu : QByteArray();
}

QString tallennettavaTeksti(const QTextDocument &dokumentti)
{
    return base64Riveina(rtfHeittomerkitMuunnettuina(dokumentti));
}

QString tallennettavaTeksti(const QByteArray &rtf)
{
    return base64Riveina(muunnaTavut(rtf));
}

QString tallennettavaPelkkaTeksti(const QTextDocument &dokumentti)
{
    QString teksti = rivinvaihdotCr(dokumentti.toPlainText());
    // Done before the apostrophe conversion, so that it cannot touch anything the conversion
    // writes.
    teksti.replace(QChar(u'\x0b'), u'\r');
    return ASCIIheittomerkinMuunnos::muunnaASCIIheittomerkki(teksti);
}

Lahde taytaKirjoitetusta(QByteArrayView rtf, const QString &pelkkateksti, QTextDocument &dokumentti)
{
    // Both ways empty the document first, each as part of one change with its new text.
    const QString pelkka = rivinvaihdotLf(ASCIIheittomerkinMuunnos::palautaASCIIheittomerkki(pelkkateksti));
    if (rtf.isEmpty()) {
        dokumentti.setPlainText(pelkka);
        return Lahde::PelkkaTeksti;
    }
    return platform::rtf::readStored(rtf, pelkka, dokumentti) == platform::rtf::Source::Rtf ? Lahde::Rtf : Lahde::PelkkaTeksti;
}

// Undoes tallennettavaTeksti step by step: base64 is decoded first, and only then are the
// apostrophes restored in the bytes.
Lahde taytaDokumentti(QStringView tekstisisalto, const QString &pelkkateksti, QTextDocument &dokumentti)
{
    return taytaKirjoitetusta(palautaTavut(puraBase64(tekstisisalto)), pelkkateksti, dokumentti);
}

// When tyylitLuetut is true the styled content is withheld, which forces the plain text branch.
Lahde taytaMuuttuneesta(QStringView tekstisisalto, const QString &pelkkateksti, bool tyylitLuetut, QTextDocument &dokumentti)
{
    return taytaDokumentti(tyylitLuetut ? QStringView() : tekstisisalto, pelkkateksti, dokumentti);
}

// Joined together, the runs give the document's text with a CR between paragraphs and none after
// the last. Paragraphs "ab", "" and "c" in a single style give the runs "ab\r", "\r" and "c". An
// empty document gives no runs.
QList<Tyyliajo> tyyliajot(const QTextDocument &dokumentti)
{
    QList<Tyyliajo> ajot;
    const QFont oletus = dokumentti.defaultFont();
    for (QTextBlock lohko = dokumentti.begin(); lohko.isValid(); lohko = lohko.next()) {
        const bool viimeinen = !lohko.next().isValid();
        const qsizetype ennen = ajot.size();
        for (auto it = lohko.begin(); !it.atEnd(); ++it) {
            const QTextFragment osa = it.fragment();
            if (osa.isValid()) {
                ajot << ajoMuodosta(rivinvaihdotCr(osa.text()), osa.charFormat(), oletus);
            }
        }
        if (viimeinen) {
            break;
        }
        // A paragraph without fragments has no run of its own to carry the CR, so it gets one in
        // the block's character format.
        if (ajot.size() == ennen) {
            ajot << ajoMuodosta(u"\r"_s, lohko.charFormat(), oletus);
        } else {
            ajot.last().teksti += u'\r';
        }
    }
    return ajot;
}

// Each record is three flag bytes, a 2-byte size, a 4-byte colour, a 4-byte name length, the name,
// a zero, the text and a zero. Font "Arial" with text "ab" takes 13 + 5 + 1 + 2 + 1 = 22 bytes.
// The name length counts UTF-8 bytes, not characters. The text has no length field, so it must not
// contain a zero character.
QByteArray tyyliajoketju(const QList<Tyyliajo> &ajot)
{
    QByteArray ketju;
    for (const Tyyliajo &ajo : ajot) {
        const QByteArray fontti = ajo.fontti.toUtf8();
        ketju += char(ajo.lihavoitu ? 1 : 0);
        ketju += char(ajo.kursivoitu ? 1 : 0);
        ketju += char(ajo.alleviivattu ? 1 : 0);
        lisaaLuku<qint16>(ketju, qint16(ajo.koko));
        lisaaLuku<quint32>(ketju, ajo.vari.rgba());
        lisaaLuku<qint32>(ketju, qint32(fontti.size()));
        ketju += fontti;
        ketju += '\0';
        ketju += ajo.teksti.toUtf8();
        ketju += '\0';
    }
    return muunnaTavut(ketju);
}

// One broken record discards the whole chain, so a caller never gets part of a memo. An empty
// chain is valid here and gives an empty list.
std::optional<QList<Tyyliajo>> luetutTyyliajot(QByteArrayView ketju)
{
    // Numbers are read as stored and only the texts get their apostrophes back: a number byte 11
    // (an 11-point size, an 11-byte font name) is far more common than one of 39.
    const QByteArray tavut = ketju.toByteArray();
    const qsizetype pituus = tavut.size();
    QList<Tyyliajo> ajot;
    qsizetype kohta = 0;
    // The flags, size, colour and name length: 3 + 2 + 4 + 4 bytes, in step with tyyliajoketju.
    constexpr qsizetype kiinteat = 13;
    while (kohta < pituus) {
        if (pituus - kohta < kiinteat) {
            return std::nullopt;
        }
        const char *tietue = tavut.constData() + kohta;
        Tyyliajo ajo;
        ajo.lihavoitu = tietue[0] != 0;
        ajo.kursivoitu = tietue[1] != 0;
        ajo.alleviivattu = tietue[2] != 0;
        ajo.koko = qFromLittleEndian<qint16>(tietue + 3);
        ajo.vari = QColor::fromRgba(qFromLittleEndian<quint32>(tietue + 5));
        // Signed, so damaged data can give a negative length; it is checked before n is used as a
        // size or an offset.
        const qint32 n = qFromLittleEndian<qint32>(tietue + 9);
        // The font name and its zero byte, then at least the text's zero byte.
        if (n < 0 || pituus - kohta - kiinteat < qsizetype(n) + 2) {
            return std::nullopt;
        }
        ajo.fontti = QString::fromUtf8(palautaTavut(QByteArray(tietue + kiinteat, n)));
        // For a first record with a 5-byte name the text starts at 19; if it is "ab", its zero is
        // at 21 and the next record starts at 22.
        const qsizetype tekstinAlku = kohta + kiinteat + n + 1;
        const qsizetype loppu = tavut.indexOf('\0', tekstinAlku);
        if (loppu < 0) {
            return std::nullopt;
        }
        ajo.teksti = QString::fromUtf8(palautaTavut(tavut.mid(tekstinAlku, loppu - tekstinAlku)));
        ajot << ajo;
        kohta = loppu + 1;
    }
    return ajot;
}

// An empty chain is treated like an unreadable one and gives the plain text. Success is reported
// as Lahde::Rtf, although no RTF is involved.
Lahde taytaTyyliajoista(QByteArrayView ketju, const QString &pelkkateksti, QTextDocument &dokumentti)
{
    const std::optional<QList<Tyyliajo>> ajot = ketju.isEmpty() ? std::nullopt : luetutTyyliajot(ketju);
    dokumentti.clear();
    if (!ajot) {
        dokumentti.setPlainText(rivinvaihdotLf(ASCIIheittomerkinMuunnos::palautaASCIIheittomerkki(pelkkateksti)));
        return Lahde::PelkkaTeksti;
    }
    QTextCursor kursori(&dokumentti);
    for (const Tyyliajo &ajo : *ajot) {
        QTextCharFormat muoto;
        muoto.setFontFamilies({ajo.fontti});
        QFont fontti = muoto.font();
        // QFont does not accept a pixel size of zero or less, and a stored size may be either.
        fontti.setPixelSize(std::max(1, ajo.koko));
        muoto.setFont(fontti, QTextCharFormat::FontPropertiesSpecifiedOnly);
        muoto.setFontWeight(ajo.lihavoitu ? QFont::Bold : QFont::Normal);
        muoto.setFontItalic(ajo.kursivoitu);
        muoto.setFontUnderline(ajo.alleviivattu);
        muoto.setForeground(ajo.vari);
        // A run ending in CR splits into its text and an empty last piece: "ab\r" gives "ab" and
        // "". The second opens the paragraph in which the next run continues.
        const QStringList kappaleet = rivinvaihdotLf(ajo.teksti).split(u'\n');
        for (qsizetype i = 0; i < kappaleet.size(); ++i) {
            if (i > 0) {
                kursori.insertBlock(QTextBlockFormat(), muoto);
            }
            kursori.insertText(kappaleet.at(i), muoto);
        }
    }
    return Lahde::Rtf;
}

QString poistaTabitJaVaaratRivivaihdot(QString teksti)
{
    teksti.replace(u'\t', u' ');
    return teksti.replace(QChar(u'\x0b'), u'\r');
}

// Only text that starts with the RTF mark at its very first character is read as RTF; with a space
// in front it goes in as plain text.
void korvaaPudotetulla(QTextDocument &dokumentti, const QString &teksti)
{
    platform::replaceAll(dokumentti, [&teksti](QTextDocument &uusi) {
        if (teksti.startsWith(u"{\\rtf")) {
            platform::rtf::read(teksti.toUtf8(), uusi);
        } else {
            uusi.setPlainText(poistaTabitJaVaaratRivivaihdot(teksti));
        }
    });
}

QString pystysarkaimetRivinvaihdoiksi(QString teksti)
{
    return teksti.replace(QChar(u'\x0b'), u'\n');
}

QString pystysarkaimetValilyonneiksi(QString teksti)
{
    return teksti.replace(QChar(u'\x0b'), u' ');
}

// Counts one plus each group of separators, so "a  b\rc" gives 3 and "a " gives 2. Only space and
// CR separate words, so the text is expected with CR line ends.
int kuinkaMontaSanaa(QStringView teksti)
{
    if (teksti.isEmpty()) {
        return 0;
    }
    int sanat = 1;
    bool edellinenVali = false;
    for (const QChar merkki : teksti) {
        const bool vali = merkki == u' ' || merkki == u'\r';
        if (vali && !edellinenVali) {
            ++sanat;
        }
        edellinenVali = vali;
    }
    return sanat;
}

// Cutting comes first, so the title never exceeds 40 characters. "a\r\n\tb" becomes "a  b" and
// then "a b"; the last step is a single pass, so four spaces in a row still leave two.
QString luoKoneellisestiOtsikko(QStringView teksti)
{
    QString otsikko = teksti.left(40).toString();
    otsikko.replace(u"\r\n"_s, u" "_s);
    otsikko.replace(u'\r', u' ');
    otsikko.replace(u'\n', u' ');
    otsikko.replace(u'\t', u' ');
    return otsikko.replace(u"  "_s, u" "_s);
}

} // namespace muistiomuodot
