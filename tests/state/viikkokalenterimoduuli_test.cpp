#include "state/viikkokalenterimoduuli.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
// A colour scheme string of n distinct colours, field k being (k, 2k, 3k).
QString kaava(int n)
{
    QStringList fields;
    for (int k = 1; k <= n; ++k) {
        fields.append(QColor(k, 2 * k, 3 * k).name().replace(u'#', u"&h"_s).toUpper().replace(u"&H"_s, u"&h"_s));
    }
    return fields.join(u'\t');
}
} // namespace

TEST(ColourScheme, DefaultsGive33FieldsAndNoTrailingTab)
{
    const prefs::ViikkokalenteriModuuli moduuli;
    const QString scheme = prefs::g_asetavarit(moduuli);
    EXPECT_EQ(scheme.count(u'\t'), 32);
    EXPECT_FALSE(scheme.endsWith(u'\t'));
    EXPECT_TRUE(scheme.startsWith(u"&hC666DC\t&hFFFF32\t"_s)) << scheme.toStdString();
    // Field 13 is the Saturday date text, field 31 the thin lines: the stored order.
    const QStringList fields = scheme.split(u'\t');
    EXPECT_EQ(fields[12], u"&h1E0FFA"_s);
    EXPECT_EQ(fields[13], u"&h000000"_s);
    EXPECT_EQ(fields[30], u"&hBCBCBC"_s);
    EXPECT_EQ(fields[31], u"&h000000"_s);
}

TEST(ColourScheme, SettingFromABuiltStringAndBuildingAgainGivesTheSameString)
{
    prefs::ViikkokalenteriModuuli moduuli;
    prefs::g_asetavarit(moduuli, kaava(33));
    EXPECT_EQ(prefs::g_asetavarit(moduuli), kaava(33));
    EXPECT_EQ(moduuli.gvari_erapaiva, QColor(1, 2, 3));
    EXPECT_EQ(moduuli.gvari_teksti_lauantaiP, QColor(13, 26, 39));
    EXPECT_EQ(moduuli.gvari_Vuosikale_Pohjavari, QColor(33, 66, 99));
}

TEST(ColourScheme, FieldCountDecidesWhatIsSet)
{
    struct Case {
        const char *name;
        QString scheme;
        QColor erapaiva;
        QColor vuosikale;
    };
    const prefs::ViikkokalenteriModuuli oletus;
    const Case cases[] = {
        {"30 fields leave 31 to 33", kaava(30), QColor(1, 2, 3), oletus.gvari_Vuosikale_Pohjavari},
        {"40 fields set all 33", kaava(40), QColor(1, 2, 3), QColor(33, 66, 99)},
        {"empty string sets nothing", u""_s, oletus.gvari_erapaiva, oletus.gvari_Vuosikale_Pohjavari},
        {"a field that is no colour keeps its colour", u"sininen\t&h000001"_s, oletus.gvari_erapaiva, oletus.gvari_Vuosikale_Pohjavari},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prefs::ViikkokalenteriModuuli moduuli;
        prefs::g_asetavarit(moduuli, c.scheme);
        EXPECT_EQ(moduuli.gvari_erapaiva, c.erapaiva);
        EXPECT_EQ(moduuli.gvari_Vuosikale_Pohjavari, c.vuosikale);
    }
}

TEST(ColourScheme, SwappedFieldsSwapTheColours)
{
    prefs::ViikkokalenteriModuuli moduuli;
    QStringList fields = prefs::g_asetavarit(moduuli).split(u'\t');
    fields.swapItemsAt(0, 1);
    prefs::g_asetavarit(moduuli, fields.join(u'\t'));
    EXPECT_EQ(moduuli.gvari_erapaiva, QColor(255, 255, 50));
    EXPECT_EQ(moduuli.gvari_kestopaivat, QColor(198, 102, 220));
}

TEST(StartupTables, FillsTheListsAndTheDefaultColours)
{
    prefs::ViikkokalenteriModuuli moduuli;
    moduuli.gvari_tamanvari = Qt::red;
    const bool kaikki = prefs::laita_oletusvariasetukset(moduuli, [](QStringView name) {
        // Wider than the button picture on one side, smaller on the other.
        QImage image(name == u"PaivaEteen2x" ? QSize(80, 10) : QSize(42, 42), QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    });
    EXPECT_TRUE(kaikki);
    EXPECT_EQ(moduuli.gvari_tamanvari, QColor(150, 205, 180));
    EXPECT_EQ(moduuli.asetus_toolbar_ohjeet.size(), 8);
    EXPECT_EQ(moduuli.asetus_toolbar_ohjeet[0], u"Yleistä"_s);
    EXPECT_EQ(moduuli.asetus_toolbar_ohjeet[6], u"Siirto Kalenteri-ohjelmaan"_s);
    ASSERT_EQ(moduuli.paivittaiset_toolbar_ohjeet.size(), 6);
    EXPECT_EQ(moduuli.paivittaiset_toolbar_ohjeet[1], u"Aikataulumerkinnät"_s);
    EXPECT_EQ(moduuli.paivittaiset_toolbar_ohjeet[5], u"Siirry seuraavaan päivään"_s);
    ASSERT_EQ(moduuli.g_kuukaudennimet.size(), 13);
    EXPECT_EQ(moduuli.g_kuukaudennimet[0], u"Kuukaudet"_s);
    EXPECT_EQ(moduuli.g_kuukaudennimet[1], u"Tammikuu"_s);
    EXPECT_EQ(moduuli.g_kuukaudennimet[12], u"Joulukuu"_s);

    const QImage &small = moduuli.paivittaiset_toolbar_ikonit[0];
    EXPECT_EQ(small.size(), QSize(64, 64));
    EXPECT_EQ(small.pixelColor(41, 41), QColor(Qt::blue));
    EXPECT_EQ(small.pixelColor(50, 50).alpha(), 0);
    const QImage &wide = moduuli.paivittaiset_toolbar_ikonit[5];
    EXPECT_EQ(wide.size(), QSize(64, 64));
    EXPECT_EQ(wide.pixelColor(63, 5), QColor(Qt::blue));
}

TEST(StartupTables, MonthNamesByNumber)
{
    struct Case {
        const char *name;
        int kuukausi;
        QString expected;
    };
    const Case cases[] = {
        {"the heading", 0, u"Kuukaudet"_s},
        {"January", 1, u"Tammikuu"_s},
        {"June", 6, u"Kesäkuu"_s},
        {"December", 12, u"Joulukuu"_s},
        {"below", -1, QString()},
        {"above", 13, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prefs::kuukaudenNimi(c.kuukausi), c.expected);
    }
}

TEST(StartupTables, AMissingPictureLeavesOnlyItsButtonEmpty)
{
    prefs::ViikkokalenteriModuuli moduuli;
    const bool kaikki = prefs::laita_oletusvariasetukset(moduuli, [](QStringView name) {
        if (name == u"poistapaivanmerkinnat42x") {
            return QImage();
        }
        QImage image(42, 42, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    });
    EXPECT_FALSE(kaikki);
    EXPECT_TRUE(moduuli.paivittaiset_toolbar_ikonit[2].isNull());
    EXPECT_FALSE(moduuli.paivittaiset_toolbar_ikonit[3].isNull());
    EXPECT_EQ(moduuli.paivittaiset_toolbar_ohjeet.size(), 6);
    EXPECT_EQ(moduuli.g_kuukaudennimet.size(), 13);
}

TEST(StartupTables, WithoutAPictureSourceThePicturesWaitForTheirOwnStep)
{
    prefs::ViikkokalenteriModuuli moduuli;
    EXPECT_TRUE(prefs::laita_oletusvariasetukset(moduuli, {}));
    EXPECT_EQ(moduuli.paivittaiset_toolbar_ohjeet.size(), 6);
    EXPECT_TRUE(moduuli.paivittaiset_toolbar_ikonit[0].isNull());
    EXPECT_TRUE(prefs::laita_paivittaistenKuvat(moduuli, [](QStringView) {
        QImage image(42, 42, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    }));
    EXPECT_EQ(moduuli.paivittaiset_toolbar_ikonit[0].size(), QSize(64, 64));
    // Filled once: the texts are not added again.
    EXPECT_EQ(moduuli.paivittaiset_toolbar_ohjeet.size(), 6);
}
