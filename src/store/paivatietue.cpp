#include "paivatietue.h"

#include "platform/date.h"
#include "platform/textfile.h"
#include "store_p.h"

#include <algorithm>

namespace store
{

namespace
{

const QString encodedLineBreak = QStringLiteral("\\n");
const QString messageJoint = QStringLiteral("\\n ");

bool isSeparator(QChar c)
{
    return c == osaErotin || c == merkintaErotin || c == kenttaErotin;
}

// Whether a field's character is written other than as itself: a separator or a line break.
bool isSpecial(QChar c)
{
    // Nearly every character is below the first separator and above the line breaks.
    if (c.unicode() > u'\r' && c.unicode() < osaErotin.unicode()) {
        return false;
    }
    return isSeparator(c) || c == u'\r' || c == u'\n';
}

// A field: separators become spaces and each line break (CR LF, CR or LF) becomes `lineBreak`.
// Runs without any of them go over whole.
void appendField(QString &out, QStringView text, QStringView lineBreak)
{
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isSpecial(c)) {
            continue;
        }
        out.append(text.sliced(run, i - run));
        if (c == u'\r' || c == u'\n') {
            out.append(lineBreak);
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            out.append(u' ');
        }
        run = i + 1;
    }
    out.append(text.sliced(run));
}

// A one-line field: line breaks become spaces (a CR LF pair one space).
void appendLine(QString &out, QStringView text)
{
    appendField(out, text, u" ");
}

// A multi-line field: line breaks become encoded line breaks.
void appendText(QString &out, QStringView text)
{
    appendField(out, text, encodedLineBreak);
}

// An entry's fields appended to a record's line as it is being built, without a text of their own.
void appendEntry(QString &out, const TapahtumaMerkinta &m)
{
    for (const QString *field : {&m.alkuaika, &m.teksti, &m.muistutus, &m.aani, &m.etukateen, &m.kesto, &m.tunniste}) {
        appendLine(out, *field);
        out.append(kenttaErotin);
    }
    appendText(out, m.kuvaus);
}

qsizetype entrySize(const TapahtumaMerkinta &m)
{
    // Line breaks are rare: the room of one character each.
    return m.alkuaika.size() + m.teksti.size() + m.muistutus.size() + m.aani.size() + m.etukateen.size() + m.kesto.size() + m.tunniste.size() + m.kuvaus.size()
        + 7;
}

} // namespace

namespace
{

// The eight digits of a day of the years 1000–9999, written without Qt's number formatting: an
// import writes tens of thousands of them.
std::optional<QString> kahdeksanNumeroa(int vuosi, int kuukausi, int paiva)
{
    if (vuosi < 1000 || vuosi > 9999 || kuukausi < 1 || kuukausi > 12 || paiva < 1 || paiva > 31) {
        return std::nullopt;
    }
    const char16_t numerot[8] = {char16_t(u'0' + vuosi / 1000),
        char16_t(u'0' + vuosi / 100 % 10),
        char16_t(u'0' + vuosi / 10 % 10),
        char16_t(u'0' + vuosi % 10),
        char16_t(u'0' + kuukausi / 10),
        char16_t(u'0' + kuukausi % 10),
        char16_t(u'0' + paiva / 10),
        char16_t(u'0' + paiva % 10)};
    return QString(reinterpret_cast<const QChar *>(numerot), 8);
}

} // namespace

QString paivaAvain(const platform::Date &paiva)
{
    if (std::optional<QString> avain = kahdeksanNumeroa(paiva.year(), paiva.month(), paiva.day())) {
        return *std::move(avain);
    }
    return QString::number(paiva.year()) + QStringLiteral("%1%2").arg(paiva.month(), 2, 10, QChar(u'0')).arg(paiva.day(), 2, 10, QChar(u'0'));
}

QString paivaAvain(const QDate &paiva)
{
    int vuosi = 0;
    int kuukausi = 0;
    int paivaKuussa = 0;
    paiva.getDate(&vuosi, &kuukausi, &paivaKuussa);
    if (std::optional<QString> avain = paiva.isValid() ? kahdeksanNumeroa(vuosi, kuukausi, paivaKuussa) : std::nullopt) {
        return *std::move(avain);
    }
    return paiva.toString(QStringLiteral("yyyyMMdd"));
}

std::optional<quint32> avainLukuna(QStringView avain)
{
    if (avain.size() != 8) {
        return std::nullopt;
    }
    quint32 value = 0;
    for (const QChar c : avain) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<quint32> avainLukuna(const platform::Date &paiva)
{
    if (paiva.year() < 1000 || paiva.year() > 9999) {
        return std::nullopt;
    }
    return quint32(paiva.year()) * 10000 + quint32(paiva.month()) * 100 + quint32(paiva.day());
}

std::optional<quint32> rivinAvain(QStringView rivi)
{
    if (rivi.size() <= 8 || rivi[8] != osaErotin) {
        return std::nullopt;
    }
    return avainLukuna(rivi.left(8));
}

QString TapahtumaMerkinta::koodattu() const
{
    QString line;
    line.reserve(entrySize(*this));
    appendEntry(line, *this);
    return line;
}

TapahtumaMerkinta TapahtumaMerkinta::purettu(QStringView merkinta)
{
    const QList<QStringView> fields = merkinta.split(kenttaErotin);
    TapahtumaMerkinta m;
    m.alkuaika = fields.value(0).toString();
    m.teksti = fields.value(1).toString();
    m.muistutus = fields.value(2).toString();
    m.aani = fields.value(3).toString();
    m.etukateen = fields.value(4).toString();
    m.kesto = fields.value(5).toString();
    m.tunniste = fields.value(6).toString();
    QString description = fields.value(7).toString();
    // A "†" typed into an old description split it; keep the rest rather than lose it.
    for (qsizetype i = 8; i < fields.size(); ++i) {
        description += u' ' + fields.at(i);
    }
    m.kuvaus = description.replace(encodedLineBreak, QStringLiteral("\n"));
    return m;
}

bool onTapahtuma(QStringView alkuaika, QStringView teksti, QStringView muistutus)
{
    return !alkuaika.isEmpty() || !teksti.isEmpty() || !muistutus.isEmpty();
}

bool TapahtumaMerkinta::muistutusPaalla() const
{
    // Any value above zero is on, "0.5" too: the flag is not counted.
    return platform::numericValue(muistutus) > 0;
}

bool TapahtumaMerkinta::aaniPaalla() const
{
    return platform::numericValue(aani) > 0;
}

QString TapahtumaMerkinta::vari() const
{
    return variTunnisteesta(tunniste).toString();
}

QStringView TapahtumaMerkinta::variTunnisteesta(QStringView tunniste)
{
    const qsizetype erotin = platform::textfile::indexOf(tunniste, variErotin);
    if (erotin < 0) {
        return tunniste.size() == 8 ? tunniste : QStringView();
    }
    if (platform::textfile::indexOf(tunniste, variErotin, erotin + 1) >= 0) {
        return {};
    }
    return tunniste.sliced(erotin + 1);
}

bool PaivaTietue::onTyhja() const
{
    return viesti.isEmpty() && tapahtumat.isEmpty();
}

QString PaivaTietue::koodattu() const
{
    QString line;
    lisaaKoodattu(line);
    return line;
}

void PaivaTietue::lisaaKoodattu(QString &kohde) const
{
    if (onTyhja()) {
        return;
    }
    qsizetype size = avain.size() + viesti.size() + 2 + tapahtumat.size();
    for (const TapahtumaMerkinta &m : tapahtumat) {
        size += entrySize(m);
    }
    if (kohde.capacity() - kohde.size() < size) {
        // Appended line by line, the text grows by half again, not by each line.
        kohde.reserve(std::max(kohde.size() + size, kohde.size() + kohde.size() / 2));
    }
    appendLine(kohde, avain);
    kohde.append(osaErotin);
    appendText(kohde, viesti);
    kohde.append(osaErotin);
    for (qsizetype i = 0; i < tapahtumat.size(); ++i) {
        if (i > 0) {
            kohde.append(merkintaErotin);
        }
        appendEntry(kohde, tapahtumat.at(i));
    }
}

PaivaTietue PaivaTietue::purettu(QStringView rivi)
{
    const QList<QStringView> parts = rivi.split(osaErotin);
    PaivaTietue t;
    t.avain = parts.value(0).toString();
    t.viesti = erikoismerkitReturneiksi(parts.value(1));
    if (parts.size() > 2) {
        const QList<QStringView> entries = parts.at(2).split(merkintaErotin, Qt::SkipEmptyParts);
        t.tapahtumat.reserve(entries.size());
        for (const QStringView e : entries) {
            t.tapahtumat.append(TapahtumaMerkinta::purettu(e));
        }
    }
    return t;
}

QString rivinvaihdotKoodatuiksi(QStringView teksti)
{
    QString out = teksti.toString();
    out.replace(QStringLiteral("\r\n"), encodedLineBreak);
    out.replace(QStringLiteral("\r"), encodedLineBreak);
    out.replace(QStringLiteral("\n"), encodedLineBreak);
    return out;
}

QString erikoismerkitReturneiksi(QStringView teksti)
{
    QString out = teksti.toString();
    // Both marks open with a backslash: a text without one, as a quick look tells, has none.
    if (!teksti.contains(u'\\')) {
        return out;
    }
    out.replace(messageJoint, QStringLiteral("\n"));
    out.replace(encodedLineBreak, QStringLiteral("\n"));
    return out;
}

QString erikoismerkitReturneiksi(const QString &teksti)
{
    if (teksti.isEmpty() || teksti.contains(u'\\')) {
        return erikoismerkitReturneiksi(QStringView(teksti));
    }
    return teksti;
}

QString erikoismerkitNormaaleiksi(QStringView tietue)
{
    QString out = tietue.toString();
    out.replace(osaErotin, u'\n');
    out.replace(merkintaErotin, u'\n');
    out.replace(messageJoint, QStringLiteral("\n"));
    out.replace(encodedLineBreak, QStringLiteral("\n"));
    out.replace(kenttaErotin, QStringLiteral("    "));
    if (out.size() < 8) {
        return out;
    }
    return out.mid(6, 2) + u'.' + out.mid(4, 2) + u'.' + out.left(4) + out.mid(8);
}

} // namespace store
