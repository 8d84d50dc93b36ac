/*
 * Checks the calculations behind the picture calendar: print resolution from a scale, the colour
 * that grades it, the window title, and which month each dropped picture gets. The first two tests
 * compare plain values. The drop tests build real files in temporary folders, because pudotetut
 * looks at the disk to expand a folder and to leave out missing files. Months are handed out one
 * after another from a starting month and year, so expected results depend on the order of the
 * pictures as well as on which are kept.
 */
#include "windows/seinakuvakalenteri.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// The resolution is 72 divided by the scale, rounded to the nearest whole number: 72 / 0.48 = 150,
// and 380.0 / 3000 gives 568.4, so 568. The boundary rows pin the last value of one colour and the
// first of the next, so moving a limit by one fails here.
TEST(Seinakuvakalenteri, TheResolutionOfAScaleAndItsColour)
{
    struct Tapaus {
        const char *nimi;
        double kerroin;
        int resoluutio;
        QColor vari;
    };
    const Tapaus tapaukset[] = {
        {"300 dpi, the opening scale", 0.24, 300, {0, 97, 8}},
        {"a 4000 x 3000 photo fitted", 380.0 / 3000, 568, {0, 148, 65}},
        {"a 6000 x 4000 photo fitted", 0.09, 800, {0, 148, 65}},
        {"600.4 rounds down", 72 / 600.4, 600, {0, 148, 65}},
        {"600.6 rounds up", 72 / 600.6, 601, {0, 148, 65}},
        {"150 is too coarse", 0.48, 150, {198, 0, 0}},
        {"169 last red", 72.0 / 169, 169, {198, 0, 0}},
        {"170 first orange", 72.0 / 170, 170, {255, 77, 28}},
        {"249 last orange", 72.0 / 249, 249, {255, 77, 28}},
        {"309 last green", 72.0 / 309, 309, {0, 97, 8}},
        {"310 first blue-green", 72.0 / 310, 310, {0, 141, 121}},
        {"369 last blue-green", 72.0 / 369, 369, {0, 141, 121}},
        {"370 first light green", 72.0 / 370, 370, {0, 148, 65}},
        {"72 dpi at scale 1", 1.0, 72, {198, 0, 0}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const int r = seinakuvakalenteri::resoluutio(t.kerroin);
        EXPECT_EQ(r, t.resoluutio);
        // The colour is looked up from the computed r, not the expected number, so a rounding
        // error near a limit can fail both checks.
        EXPECT_EQ(seinakuvakalenteri::resoluutionVari(r), t.vari);
    }
}

TEST(Seinakuvakalenteri, TheTitleNamesTheMonthAndYear)
{
    // Months count from 1, so 5 is May.
    EXPECT_EQ(seinakuvakalenteri::otsikko(5, 2025), u"Kuvallinen kuukausikalenteri Toukokuu 2025"_s);
}

TEST(Seinakuvakalenteri, DroppedPicturesTakeTheMonthsFromTheShownOneOn)
{
    using KK = seinakuvakalenteri::KuvaKuukausi;
    QTemporaryDir juuri;
    // The folders must exist before tee runs, since opening a QFile for writing does not create
    // its parent folders.
    QDir(juuri.path()).mkpath(u"kolme"_s);
    QDir(juuri.path()).mkpath(u"sekalaiset/alakansio"_s);
    // Creates an empty file and returns its full path, the form pudotetut reports. Empty files are
    // enough: pictures are picked by name and existence, not by content.
    const auto tee = [&juuri](const QString &nimi) {
        QFile f(juuri.filePath(nimi));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    };
    const QStringList kolme {tee(u"kolme/a.jpg"_s), tee(u"kolme/b.jpg"_s), tee(u"kolme/c.jpg"_s)};
    // The upper-case suffix checks that EPS is recognised whatever its case.
    const QString eps = tee(u"sekalaiset/kuva.EPS"_s);
    const QString piilo = tee(u"sekalaiset/.piilo.jpg"_s);
    const QString kuva = tee(u"sekalaiset/kuva.png"_s);
    const QString alakansio = juuri.filePath(u"sekalaiset/alakansio"_s);

    // Three plain names: the folder gives them in the order of their names.
    const QList<KK> kansiosta = seinakuvakalenteri::pudotetut({juuri.filePath(u"kolme"_s)}, 11, 2025);
    // Stops the test here on a wrong count, as at() below must not go past the end.
    ASSERT_EQ(kansiosta.size(), 3);
    EXPECT_EQ(kansiosta.at(0).kuukausi, 11);
    EXPECT_EQ(kansiosta.at(0).vuosi, 2025);
    EXPECT_EQ(kansiosta.at(1).kuukausi, 12);
    EXPECT_EQ(kansiosta.at(1).vuosi, 2025);
    EXPECT_EQ(kansiosta.at(2).kuukausi, 1);
    EXPECT_EQ(kansiosta.at(2).vuosi, 2026);
    QStringList tiedostot;
    for (const KK &k : kansiosta) {
        tiedostot << k.tiedosto;
    }
    EXPECT_EQ(tiedostot, kolme);

    struct Tapaus {
        const char *nimi;
        QStringList pudotus;
        QList<KK> odotettu;
    };
    // Each case starts in December 2025, so a second accepted picture lands in January 2026. A
    // skipped item uses up no month: kuva.png comes third in its drop but still gets December.
    const Tapaus tapaukset[] = {
        {"files one month each", {kolme.at(0), kolme.at(1)}, {{kolme.at(0), 12, 2025}, {kolme.at(1), 1, 2026}}},
        {"EPS and hidden files use no month", {eps, piilo, kuva}, {{kuva, 12, 2025}}},
        {"only skipped items", {eps, piilo}, {}},
        {"a folder not first is taken as a file", {kuva, alakansio}, {{kuva, 12, 2025}, {alakansio, 1, 2026}}},
        {"a missing file", {juuri.filePath(u"ei.jpg"_s)}, {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(seinakuvakalenteri::pudotetut(t.pudotus, 12, 2025), t.odotettu);
    }
    // Inside a folder, the EPS and hidden files are left out; the subfolder gets a month.
    EXPECT_EQ(seinakuvakalenteri::pudotetut({juuri.filePath(u"sekalaiset"_s)}, 1, 2025).size(), 2);
}

// Digits compare as numbers and case is ignored, so kuva2 comes before Kuva3 and kuva10; kuva01
// goes ahead of kuva1, its equal in value. Seven pictures from September 2025 run on to March
// 2026.
TEST(Seinakuvakalenteri, AFoldersPicturesTakeTheMonthsInTheOrderAFileManagerShows)
{
    // Made in an order that neither the file system's listing nor a plain sort of the names gives.
    QTemporaryDir juuri;
    for (const QString &nimi : {u"kuva10.jpg"_s, u"Kuva3.jpg"_s, u"kuva1.jpg"_s, u"kuva12.jpg"_s, u"kuva01.jpg"_s, u"kuva2.jpg"_s, u"kuva11.jpg"_s}) {
        QFile f(juuri.filePath(nimi));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList kuukausille;
    for (const seinakuvakalenteri::KuvaKuukausi &k : seinakuvakalenteri::pudotetut({juuri.path()}, 9, 2025)) {
        // Name, month and year are joined into one string so that a failure shows which picture
        // got which month.
        kuukausille << QFileInfo(k.tiedosto).fileName() + u' ' + QString::number(k.kuukausi) + u'.' + QString::number(k.vuosi);
    }
    EXPECT_EQ(kuukausille,
              (QStringList {u"kuva01.jpg 9.2025"_s,
                            u"kuva1.jpg 10.2025"_s,
                            u"kuva2.jpg 11.2025"_s,
                            u"Kuva3.jpg 12.2025"_s,
                            u"kuva10.jpg 1.2026"_s,
                            u"kuva11.jpg 2.2026"_s,
                            u"kuva12.jpg 3.2026"_s}));
}
