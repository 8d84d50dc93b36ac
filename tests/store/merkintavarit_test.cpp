#include "store/merkintavarit.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace Qt::StringLiterals;

namespace
{

merkintaVaritLuokka entry(const QVariant &colour, const QString &name)
{
    merkintaVaritLuokka e;
    e.AsetaVariJaNimi(colour, name);
    return e;
}

} // namespace

TEST(Merkintavarit, EmptyList)
{
    QList<merkintaVaritLuokka> list;
    const QVariant none = store::AnnaMerkintaVariNimella(list, u"Työ"_s);
    EXPECT_EQ(none.metaType().id(), QMetaType::QString);
    EXPECT_TRUE(none.toString().isEmpty());
    EXPECT_TRUE(store::AnnaMerkintaVarinNimi(list, QVariant(u"&hFF0000"_s)).isEmpty());
    store::AsetaMerkintaVarilleUusiNimi(list, QVariant(u"&hFF0000"_s), u"x"_s);
    store::PoistaMerkintaVari(list, QVariant(u"&hFF0000"_s), u"x"_s);
    EXPECT_TRUE(list.isEmpty());
}

TEST(Merkintavarit, Lookups)
{
    const QList<merkintaVaritLuokka> list = {
        entry(u"&hFF0000"_s, u"Työ"_s),
        entry(QColor(0, 0, 255), u"Koti"_s),
        entry(u"&hFF0000"_s, u"Kiire"_s),
        entry(u"&h00FF00"_s, u"Työ"_s),
        entry(u"&h123456"_s, QString()),
    };
    EXPECT_EQ(store::AnnaMerkintaVariNimella(list, u"työ"_s), QVariant(u"&hFF0000"_s));
    EXPECT_EQ(store::AnnaMerkintaVariNimella(list, u"Koti"_s), QVariant(QColor(0, 0, 255)));
    EXPECT_EQ(store::AnnaMerkintaVarinNimi(list, QVariant(u"&hff0000"_s)), u"Työ"_s);
    EXPECT_EQ(store::AnnaMerkintaVarinNimi(list, QVariant(QColor(255, 0, 0))), u"Työ"_s);
    EXPECT_EQ(store::AnnaMerkintaVarinNimi(list, QVariant(u"&h0000FF"_s)), u"Koti"_s);
    EXPECT_TRUE(store::AnnaMerkintaVarinNimi(list, QVariant(u"&h123456"_s)).isEmpty());
}

TEST(Merkintavarit, AddRenameRemove)
{
    QList<merkintaVaritLuokka> list = {entry(u"&hFF0000"_s, u"Työ"_s), entry(QColor(255, 0, 0), u"Työ"_s)};
    store::AsetaMerkintaVariJaNimi(list, u"&hFF0000"_s, u"Työ"_s);
    EXPECT_EQ(list.size(), 3);

    store::AsetaMerkintaVarilleUusiNimi(list, QVariant(u"&hFF0000"_s), u"Kiire"_s);
    for (const merkintaVaritLuokka &e : list) {
        EXPECT_EQ(e.AnnaVarinNimi(), u"Kiire"_s);
    }

    store::PoistaMerkintaVari(list, QVariant(QColor(255, 0, 0)), u"Muu"_s);
    store::PoistaMerkintaVari(list, QVariant(u"&h00FF00"_s), u"Kiire"_s);
    EXPECT_EQ(list.size(), 3);
    store::PoistaMerkintaVari(list, QVariant(QColor(255, 0, 0)), u"KIIRE"_s);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).AnnaVari(), QVariant(QColor(255, 0, 0)));
    store::PoistaMerkintaVari(list, QVariant(u"&hFF0000"_s), u"kiire"_s);
    EXPECT_EQ(list.size(), 1);
}
