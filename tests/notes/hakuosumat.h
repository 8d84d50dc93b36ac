#pragma once

#include "notes/muistiohaku.h"
#include "state/asciiheittomerkinmuunnos.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariantList>

// Searches a memo or diary file over all records for words of every kind, and expects the hits
// that the rows kept of the same statement (`lause`, the search text as stored between %s) give,
// one for one, as the search made them of such rows: the same records in the same order, the ID,
// the text as stored, the day where the rows have one (their third column), and the search text.
template<class Kanta>
void odotaRivienOsumat(const Kanta &kanta, const QString &lause)
{
    using namespace Qt::StringLiterals;
    for (const QString &haettava : {QString(), u"kissa"_s, u"KISSA"_s, u"äiti, öljy ja ålanti"_s, u"ä"_s, u"it's"_s, u"12"_s, u"_"_s, u"𝄞"_s}) {
        SCOPED_TRACE(haettava.toStdString());
        const auto rivit = kanta.kysy(lause, {QString(u'%' + ASCIIheittomerkinMuunnos::muunnaASCIIheittomerkki(haettava) + u'%')});
        ASSERT_TRUE(rivit);
        const auto osumat = kanta.haeKaikista(haettava);
        ASSERT_TRUE(osumat);
        ASSERT_EQ(osumat->size(), rivit->rivit.size());
        EXPECT_FALSE(osumat->isEmpty());
        for (qsizetype i = 0; i < osumat->size(); ++i) {
            const HakuTietoLuokka &osuma = osumat->at(i);
            const QVariantList &rivi = rivit->rivit.at(i);
            SCOPED_TRACE(osuma.ID);
            EXPECT_EQ(osuma.ID, rivi.value(0).toLongLong());
            EXPECT_EQ(osuma.tekstivarasto, rivi.value(1).toString());
            EXPECT_EQ(osuma.tekstivarasto.isNull(), rivi.value(1).toString().isNull());
            EXPECT_EQ(osuma.SQLpaiva, rivi.value(2).toString());
            EXPECT_EQ(osuma.hakutermi, haettava);
            EXPECT_TRUE(osuma.osumaKohdat.isEmpty());
        }
    }
}
