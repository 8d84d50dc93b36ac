#include "viikkotekstit.h"

#include "platform/rtf.h"
#include "state/tarvolakyselyt.h"
#include "store/yhdistys.h"

#include <QHash>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace viikkotekstit
{

std::optional<QByteArray> hae(App &app, const QString &avain)
{
    const auto rivit = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT teksti FROM tekstit WHERE paiva = ? ORDER BY ID"_s, {avain});
    if (!rivit) {
        return std::nullopt;
    }
    if (rivit->rivit.isEmpty() || rivit->rivit.first().isEmpty()) {
        return QByteArray();
    }
    const QVariant &teksti = rivit->rivit.first().first();
    const QByteArray base64 = teksti.typeId() == QMetaType::QByteArray ? teksti.toByteArray() : teksti.toString().toLatin1();
    return QByteArray::fromBase64(base64);
}

bool tallenna(App &app, const QByteArray &rtf, const QString &avain, bool tyhja)
{
    const auto rivit = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT ID FROM tekstit WHERE paiva = ? ORDER BY ID"_s, {avain});
    if (!rivit) {
        return false;
    }
    qint64 id = 0;
    if (!rivit->rivit.isEmpty() && !rivit->rivit.first().isEmpty()) {
        id = rivit->rivit.first().first().toLongLong();
    }
    const QString base64 = QString::fromLatin1(rtf.toBase64());
    if (id <= 0) {
        // A week without a note gets one only when there is text to keep.
        return tyhja || tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"INSERT INTO tekstit (teksti, paiva) VALUES (?, ?)"_s, {base64, avain});
    }
    if (tyhja) {
        // Every row of the week goes, so that no older copy shows up in its place.
        return tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"DELETE FROM tekstit WHERE paiva = ?"_s, {avain});
    }
    return tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"UPDATE tekstit SET teksti = ? WHERE ID = ?"_s, {base64, id});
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

QStringList toisenLisaamat(const QString &pohja, const QString &oma, const QString &nyt)
{
    const QString yhdistetty = store::yhdistaTeksti(pohja, oma, nyt);
    QHash<QString, int> omat;
    if (!oma.isEmpty()) {
        for (const QString &rivi : oma.split(u'\n')) {
            ++omat[rivi];
        }
    }
    QStringList lisatyt;
    if (yhdistetty.isEmpty()) {
        return lisatyt;
    }
    for (const QString &rivi : yhdistetty.split(u'\n')) {
        if (omat.value(rivi) > 0) {
            --omat[rivi];
        } else {
            lisatyt.append(rivi);
        }
    }
    return lisatyt;
}

} // namespace viikkotekstit
