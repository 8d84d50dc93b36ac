/*
 * Checks the table of controls behind the settings window: unique names, parents listed before
 * children, nested rectangles, page sizes and index counts. kaikki() flattens the blocks into one
 * list in table order, and the first two tests fill a hash as they walk it, so a parent is found
 * only if it stands earlier.
 */
#include "settings/asetusasettelu.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;
using asetusasettelu::Laji;
using asetusasettelu::Ohjain;

namespace
{

// Names repeat with different indices, so the pair is the key: varikangas with index 3 gives
// varikangas#3.
QString avain(QStringView nimi, int indeksi)
{
    return nimi.toString() + u'#' + QString::number(indeksi);
}

// The pointers outlive the loop's lohko, so a block has to be a view of entries stored elsewhere,
// not a container owning them.
QList<const Ohjain *> kaikki()
{
    QList<const Ohjain *> tulos;
    for (const auto lohko : asetusasettelu::lohkot()) {
        for (const Ohjain &o : lohko) {
            tulos.append(&o);
        }
    }
    return tulos;
}

const QRect ikkuna(0, 0, 508, 801);

} // namespace

TEST(Asetusasettelu, NoNameAndIndexTwiceAndEveryParentComesFirst)
{
    QHash<QString, const Ohjain *> nahdyt;
    for (const Ohjain *o : kaikki()) {
        SCOPED_TRACE(avain(o->nimi, o->indeksi).toStdString());
        EXPECT_FALSE(nahdyt.contains(avain(o->nimi, o->indeksi)));
        if (!o->vanhempi.isEmpty() && o->vanhempi != u"PagePanel1") {
            const Ohjain *isa = nahdyt.value(avain(o->vanhempi, o->vanhemmanIndeksi));
            // Ends the test on a missing parent, since the next line dereferences it.
            ASSERT_TRUE(isa);
            EXPECT_EQ(isa->sivu, o->sivu);
        }
        nahdyt.insert(avain(o->nimi, o->indeksi), o);
    }
    EXPECT_EQ(nahdyt.size(), 249);
}

TEST(Asetusasettelu, EveryControlLiesInsideItsParentAndParkedOnesOutsideEveryPage)
{
    QHash<QString, QRect> paikat;
    for (const Ohjain *o : kaikki()) {
        SCOPED_TRACE(avain(o->nimi, o->indeksi).toStdString());
        paikat.insert(avain(o->nimi, o->indeksi), o->paikka);
        if (o->vanhempi == u"PagePanel1") {
            EXPECT_TRUE(asetusasettelu::sivupaneeli.contains(o->paikka));
            // A page's controls show within the window's size for that page.
            const QSize koko = asetusasettelu::sivunKoko(o->sivu - 1);
            // Pages count from 1 in the table but from 0 in sivunKoko. On the first page, 703
            // high, the underline's top is at 704, so it cannot meet the containment rule.
            if (o->nimi != u"alaviiva") {
                EXPECT_TRUE(QRect(QPoint(0, 0), koko).contains(o->paikka));
            } else {
                EXPECT_EQ(o->paikka.top() - 1, koko.height());
            }
        } else if (!o->vanhempi.isEmpty()) {
            // A parent not yet seen gives a null rectangle, which contains nothing, so a wrong
            // order fails here too.
            const QRect isa = paikat.value(avain(o->vanhempi, o->vanhemmanIndeksi));
            EXPECT_TRUE(isa.contains(o->paikka)) << isa.x() << "," << isa.y();
        } else if (o->nimi != u"PainikeKangas" && o->nimi != u"Separator2") {
            // The frame holds only the page buttons and its line; the rest is parked.
            for (int sivu = 0; sivu < asetusasettelu::sivujenMaara; ++sivu) {
                EXPECT_FALSE(QRect(QPoint(0, 0), asetusasettelu::sivunKoko(sivu)).intersects(o->paikka));
            }
        }
    }
}

TEST(Asetusasettelu, EachPageIsSizedByItsUnderline)
{
    struct Case {
        const char *name;
        int sivu;
        // Empty braces in the table make a default QSize, -1 by -1, not 0 by 0.
        QSize koko;
    };
    const Case cases[] = {
        {"general", 0, {415, 703}},
        {"daily events", 1, {415, 496}},
        {"colours, the only wide page", 2, {508, 620}},
        {"stopwatch", 3, {415, 347}},
        {"to-do", 4, {415, 548}},
        {"memo", 5, {415, 482}},
        {"transfer", 6, {415, 471}},
        {"desktop picture", 7, {415, 440}},
        {"below the pages", -1, {}},
        {"past the pages", 8, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asetusasettelu::sivunKoko(c.sivu), c.koko);
    }
}

TEST(Asetusasettelu, ThirtySwatchesAndEightPageButtons)
{
    // Sets collapse repeated indices, so the sizes count distinct ones.
    QSet<int> varit;
    QSet<int> painikkeet;
    for (const Ohjain *o : kaikki()) {
        if (o->nimi == u"varikangas") {
            EXPECT_EQ(o->laji, Laji::Varikangas);
            varit.insert(o->indeksi);
        }
        if (o->nimi == u"PainikeKangas") {
            EXPECT_EQ(o->sivu, 0);
            painikkeet.insert(o->indeksi);
        }
    }
    EXPECT_EQ(varit.size(), 30);
    EXPECT_EQ(painikkeet.size(), 8);
}
