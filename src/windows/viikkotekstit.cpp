#include "viikkotekstit.h"

#include "platform/dialogs.h"
#include "platform/rtf.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "state/tarvolakyselyt.h"

#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace viikkotekstit
{

namespace
{

// The RTF of a stored note, held as Base64 text (or bytes).
QByteArray rtfArvosta(const QVariant &teksti)
{
    const QByteArray base64 = teksti.typeId() == QMetaType::QByteArray ? teksti.toByteArray() : teksti.toString().toLatin1();
    return QByteArray::fromBase64(base64);
}

} // namespace

std::optional<QByteArray> hae(App &app, const QString &avain)
{
    const auto rivit = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT teksti FROM tekstit WHERE paiva = ? ORDER BY ID"_s, {avain});
    if (!rivit) {
        return std::nullopt;
    }
    if (rivit->rivit.isEmpty() || rivit->rivit.first().isEmpty()) {
        return QByteArray();
    }
    return rtfArvosta(rivit->rivit.first().first());
}

QString tiedosto(const App &app)
{
    return app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty() ? paivaKuvaTietokanta() : app.PaivaTapahtumaKuvaTietokantaTiedosto;
}

bool tallenna(App &app, const QByteArray &rtf, const QString &avain, bool tyhja)
{
    return tallennaYhdistaen(app, avain, [&rtf, tyhja](const QByteArray &) {
        return std::optional(Tallennettava {.rtf = rtf, .tyhja = tyhja});
    });
}

bool tallennaYhdistaen(App &app, const QString &avain, const std::function<std::optional<Tallennettava>(const QByteArray &nyt)> &yhdista)
{
    for (int kerta = 0; kerta < platform::textfile::replaceTries; ++kerta) {
        const auto rivit = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT ID, teksti FROM tekstit WHERE paiva = ? ORDER BY ID"_s, {avain});
        if (!rivit) {
            return false;
        }
        // The week's first row, whatever its ID (another program may give one 0 or below).
        std::optional<qint64> id;
        // The stored value as SQLite gave it, so that the change compares it as it stands.
        QVariant luettu;
        if (!rivit->rivit.isEmpty() && rivit->rivit.first().size() >= 2) {
            id = rivit->rivit.first().first().toLongLong();
            luettu = rivit->rivit.first().at(1);
        }
        const std::optional<Tallennettava> tallennettava = yhdista(id ? rtfArvosta(luettu) : QByteArray());
        if (!tallennettava) {
            return true;
        }
        const QString base64 = QString::fromLatin1(tallennettava->rtf.toBase64());
        int muutettuja = 0;
        bool tehty = false;
        if (!id) {
            // A week without a note gets one only when there is text to keep, and only while no
            // other program gave it one.
            if (tallennettava->tyhja) {
                return true;
            }
            tehty = tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app,
                u"INSERT INTO tekstit (teksti, paiva) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM tekstit WHERE paiva = ?)"_s,
                {base64, avain, avain},
                nullptr,
                &muutettuja);
        } else if (tallennettava->tyhja) {
            // Every row of the week goes, so that no older copy shows up in its place; each change
            // only while the row read is still the week's first, which the week is read from.
            tehty = tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app,
                u"DELETE FROM tekstit WHERE paiva = ? AND EXISTS (SELECT 1 FROM tekstit WHERE ID = ? AND teksti IS ?) "
                u"AND NOT EXISTS (SELECT 1 FROM tekstit WHERE paiva = ? AND ID < ?)"_s,
                {avain, *id, luettu, avain, *id},
                nullptr,
                &muutettuja);
        } else {
            tehty = tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app,
                u"UPDATE tekstit SET teksti = ? WHERE ID = ? AND teksti IS ? AND NOT EXISTS (SELECT 1 FROM tekstit WHERE paiva = ? AND ID < ?)"_s,
                {base64, *id, luettu, avain, *id},
                nullptr,
                &muutettuja);
        }
        if (!tehty) {
            return false;
        }
        if (muutettuja > 0) {
            return true;
        }
    }
    // Another program kept changing the note: the window keeps it, still to be stored.
    platform::dialogs::tell({.title = u"tarvolaKyselyt.kMuutostaEiTallennettu", .icon = platform::dialogs::Icon::Caution});
    return false;
}

QString tekstina(const QByteArray &rtf)
{
    if (rtf.isEmpty()) {
        return QString();
    }
    QTextDocument dokumentti;
    platform::rtf::read(rtf, dokumentti);
    return dokumentti.toPlainText();
}

} // namespace viikkotekstit
