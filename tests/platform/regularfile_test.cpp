#include "platform/regularfile.h"

#include "common/fifo.h"
#include "common/testhome.h"
#include "platform/pdf.h"
#include "platform/textfile.h"
#include "text/catalog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

using namespace Qt::StringLiterals;
using namespace platform;

// Every reader of a file that another program can replace: a store's text, a store read piece by
// piece, a picture, a PDF document and a file handed to a reader as its device. Something other
// than a file at the path gives nothing, and nothing waits for it (a FIFO without a writer would
// hold a plain open for good); a file of its kind is read.
TEST(RegularFile, NothingButAFileIsReadAndNoReadWaits)
{
    struct Lukija {
        const char *nimi;
        QString tiedosto;
        std::function<void(const QString &)> kirjoita; // a file of its kind at the path
        std::function<bool(const QString &)> lue;
    };
    const Lukija lukijat[] = {
        {"a store's text",
            u"varasto.txt"_s,
            [](const QString &polku) {
                ASSERT_TRUE(textfile::writeBytes(polku, "rivi\n"));
            },
            [](const QString &polku) {
                return textfile::readBytes(polku) == QByteArray("rivi\n");
            }},
        {"a store read piece by piece",
            u"varasto.txt"_s,
            [](const QString &polku) {
                ASSERT_TRUE(textfile::writeBytes(polku, "rivi\n"));
            },
            [](const QString &polku) {
                textfile::FileReader lukija(polku);
                QByteArray tavut;
                return lukija.isOpen() && lukija.read(0, 5, tavut) && tavut == "rivi\n";
            }},
        {"a picture",
            u"kuva.jpg"_s,
            [](const QString &polku) {
                QImage kuva(3, 2, QImage::Format_RGB32);
                kuva.fill(Qt::red);
                ASSERT_TRUE(kuva.save(polku, "PNG"));
            },
            [](const QString &polku) {
                return regularfile::readImage(polku).size() == QSize(3, 2);
            }},
        {"a picture whose first bytes do not tell its format",
            u"kuva.tga"_s,
            [](const QString &polku) {
                // Three by two pixels of 24 bits, with the footer of the format's second version.
                QByteArray tga(18, 0);
                tga[2] = 2;
                tga[12] = 3;
                tga[14] = 2;
                tga[16] = 24;
                tga += QByteArray(18, char(0x40)) + QByteArray(8, 0) + QByteArray("TRUEVISION-XFILE.", 18);
                ASSERT_TRUE(textfile::writeBytes(polku, tga));
            },
            [](const QString &polku) {
                return regularfile::readImage(polku).size() == QSize(3, 2);
            }},
        {"a PDF document",
            u"asiakirja.pdf"_s,
            [](const QString &polku) {
                QPdfWriter kirjoittaja(polku);
                kirjoittaja.setPageSize(QPageSize(QSizeF(20, 10), QPageSize::Point));
                kirjoittaja.setPageMargins(QMarginsF());
                QPainter(&kirjoittaja).fillRect(QRect(0, 0, 10, 10), Qt::black);
            },
            [](const QString &polku) {
                return pdf::firstPage(polku, 1).picture.size() == QSize(20, 10);
            }},
        {"a reader's device",
            u"aani.wav"_s,
            [](const QString &polku) {
                ASSERT_TRUE(textfile::writeBytes(polku, "ääni"));
            },
            [](const QString &polku) {
                const std::unique_ptr<QFile> tiedosto = regularfile::openForReading(polku);
                return tiedosto && tiedosto->readAll() == "ääni";
            }},
    };
    for (const Lukija &l : lukijat) {
        const QString polku = testing_support::home() + u'/' + l.tiedosto;
        for (const NotAFileKind &muu : notAFileKinds) {
            SCOPED_TRACE(std::string(l.nimi) + ": " + muu.name);
            NotAFile paikalla(polku, muu.kind);
            ASSERT_TRUE(paikalla.made());
            EXPECT_FALSE(l.lue(polku));
            EXPECT_FALSE(paikalla.waited()) << "the read waited on the FIFO";
        }
        SCOPED_TRACE(l.nimi);
        l.kirjoita(polku);
        EXPECT_TRUE(l.lue(polku));
        ASSERT_TRUE(QFile::remove(polku));
    }
}

// What stands in a file's place is named as the lock's place names it: a link is followed where a
// file is read through it, and named where the path itself is looked at. A message says what
// stands there by its kind and name, or that nothing does.
TEST(RegularFile, WhatStandsInAFilesPlaceIsNamedByItsKind)
{
    struct Tapaus {
        const char *nimi;
        NotAFile::Kind laji;
        QString seurattu; // with the link followed
    };
    const Tapaus tapaukset[] = {
        {"a FIFO", NotAFile::Kind::Fifo, u"nimetty putki (FIFO)"_s},
        {"a socket", NotAFile::Kind::Socket, u"pistoke"_s},
        {"a link to a device", NotAFile::Kind::Device, u"laitetiedosto"_s},
        {"a folder", NotAFile::Kind::Folder, u"kansio"_s},
    };
    const QString polku = testing_support::home() + u"/paikka"_s;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        NotAFile paikalla(polku, t.laji);
        ASSERT_TRUE(paikalla.made());
        EXPECT_EQ(text::t(regularfile::kindName(regularfile::kindOf(polku))), t.seurattu);
        EXPECT_EQ(text::t(regularfile::kindName(regularfile::kindAt(polku))),
            t.laji == NotAFile::Kind::Device ? u"symbolinen linkki"_s : t.seurattu);
        EXPECT_EQ(regularfile::notRegular(polku, u"paikka"_s), u"”paikka” on "_s + t.seurattu + u" eikä tavallinen tiedosto."_s);
    }
    EXPECT_EQ(regularfile::kindOf(polku), regularfile::Kind::None);
    EXPECT_EQ(regularfile::notRegular(polku, u"paikka"_s), u"Tiedostoa ”paikka” ei ole."_s);
    ASSERT_TRUE(textfile::writeBytes(polku, "x"));
    EXPECT_EQ(regularfile::kindOf(polku), regularfile::Kind::File);
    EXPECT_EQ(regularfile::notRegular(polku, u"paikka"_s), QString());
}
