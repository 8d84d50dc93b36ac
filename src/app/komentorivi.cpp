#include "komentorivi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace komentorivi
{

namespace
{

QByteArray nykyinenKansio()
{
    std::vector<char> puskuri(4096);
    while (::getcwd(puskuri.data(), puskuri.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        puskuri.resize(puskuri.size() * 2);
    }
    return QByteArray(puskuri.data());
}

QByteArray linkinKohde(const QByteArray &linkki)
{
    std::vector<char> puskuri(4096);
    for (;;) {
        const ssize_t pituus = ::readlink(linkki.constData(), puskuri.data(), puskuri.size());
        if (pituus < 0) {
            return {};
        }
        if (size_t(pituus) < puskuri.size()) {
            return QByteArray(puskuri.data(), pituus);
        }
        puskuri.resize(puskuri.size() * 2);
    }
}

// A name that QFile can open for a file whose name's bytes the decoded text does not give back:
// a link to it in a folder of its own, with the name that the text shows. Links stay for the
// session (the runtime folder is emptied at logout): a running program given the document by a
// second start may read it after the second start has ended.
QString avattavaNimi(const QByteArray &tavut)
{
    const QString teksti = QFile::decodeName(tavut);
    if (QFile::encodeName(teksti) == tavut) {
        return teksti;
    }
    QByteArray polku = tavut;
    if (!polku.startsWith('/')) {
        // Without the current folder the name would be taken from the root.
        const QByteArray kansio = nykyinenKansio();
        if (kansio.isEmpty()) {
            return teksti;
        }
        polku = kansio + '/' + tavut;
    }
    const QString ajonaikainen = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (::access(polku.constData(), F_OK) != 0 || ajonaikainen.isEmpty()) {
        return teksti;
    }
    const QString kansio = ajonaikainen + u"/orvelia-tiedostot/"_s
        + QString::fromLatin1(QCryptographicHash::hash(polku, QCryptographicHash::Sha256).toHex().left(16));
    if (!QDir().mkpath(kansio)) {
        return teksti;
    }
    const QString nimi = QFileInfo(teksti).fileName();
    const QString linkki = kansio + u'/' + (nimi.isEmpty() ? u"tiedosto"_s : nimi);
    const QByteArray linkinTavut = QFile::encodeName(linkki);
    if (linkinKohde(linkinTavut) != polku) {
        ::unlink(linkinTavut.constData());
        if (::symlink(polku.constData(), linkinTavut.constData()) != 0) {
            return teksti;
        }
    }
    return linkki;
}

} // namespace

Luettu lue(const QByteArrayList &argumentit)
{
    Luettu luettu;
    bool vainTiedostoja = false;
    for (const QByteArray &argumentti : argumentit) {
        if (!vainTiedostoja && argumentti == "--") {
            vainTiedostoja = true;
        } else if (!vainTiedostoja && argumentti.startsWith('-') && argumentti != "-") {
            luettu.tuntemattomat << QString::fromLocal8Bit(argumentti);
        } else {
            luettu.tiedostot << avattavaNimi(argumentti);
        }
    }
    return luettu;
}

QString tuntemattomistaKerrottava(const QStringList &tuntemattomat)
{
    QString teksti;
    for (const QString &valitsin : tuntemattomat) {
        teksti += u"orvelia: tuntematon valitsin ”%1”\n"_s.arg(valitsin);
    }
    if (!teksti.isEmpty()) {
        teksti += u"Tiedoston, jonka nimi alkaa viivalla, voi antaa ”--” jälkeen: orvelia -- %1\n"
                  u"Valitsimet kertoo ”orvelia --help”.\n"_s.arg(tuntemattomat.constFirst());
    }
    return teksti;
}

} // namespace komentorivi
