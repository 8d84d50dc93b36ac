#include "platform/digest.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

// Small values and large ones (digested by OpenSSL's module) give SHA-256 alike, at the edge of
// the two too.
TEST(Digest, EveryLengthGivesTheSha256OfItsBytes)
{
    EXPECT_EQ(platform::digest::sha256("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(platform::digest::sha256(QByteArray(100000, 'a')).toHex(), QCryptographicHash::hash(QByteArray(100000, 'a'), QCryptographicHash::Sha256).toHex());
    QRandomGenerator satunnainen(11);
    for (const qsizetype pituus : {0, 1, 55, 64 * 1024 - 1, 64 * 1024, 64 * 1024 + 1, 3 * 1024 * 1024 + 7}) {
        SCOPED_TRACE(pituus);
        QByteArray tavut(pituus, Qt::Uninitialized);
        for (char &tavu : tavut) {
            tavu = char(satunnainen.bounded(256));
        }
        EXPECT_EQ(platform::digest::sha256(tavut), QCryptographicHash::hash(tavut, QCryptographicHash::Sha256));
    }
}
