#include "osumamalli.h"

#include <algorithm>
#include <numeric>

namespace
{

const QString &solu(const paivittaishaku::Osuma &osuma, int sarake)
{
    return sarake == 0 ? osuma.paivays : sarake == 1 ? osuma.sisalto : osuma.avain;
}

} // namespace

Osumamalli::Osumamalli(QStringList otsikot, QObject *parent)
    : QAbstractTableModel(parent)
    , m_otsikot(std::move(otsikot))
{
}

int Osumamalli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rivit.size());
}

int Osumamalli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant Osumamalli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rivit.size() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return solu(m_rivit[index.row()], index.column());
}

Qt::ItemFlags Osumamalli::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QVariant Osumamalli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_otsikot.size()) {
        return {};
    }
    return m_otsikot[section];
}

void Osumamalli::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= 3 || m_rivit.size() < 2) {
        return;
    }
    QList<int> jarjestys(m_rivit.size());
    std::iota(jarjestys.begin(), jarjestys.end(), 0);
    std::ranges::stable_sort(jarjestys, [&](int a, int b) {
        const QString &x = solu(m_rivit[a], column);
        const QString &y = solu(m_rivit[b], column);
        return order == Qt::AscendingOrder ? x.localeAwareCompare(y) < 0 : y.localeAwareCompare(x) < 0;
    });
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<paivittaishaku::Osuma> lajiteltu;
    lajiteltu.reserve(m_rivit.size());
    // Where each old row went, for the selection and the current row.
    QList<int> uusiPaikka(m_rivit.size());
    for (int i = 0; i < jarjestys.size(); ++i) {
        lajiteltu.append(std::move(m_rivit[jarjestys[i]]));
        uusiPaikka[jarjestys[i]] = i;
    }
    m_rivit = std::move(lajiteltu);
    const QModelIndexList vanhat = persistentIndexList();
    QModelIndexList uudet;
    uudet.reserve(vanhat.size());
    for (const QModelIndex &vanha : vanhat) {
        uudet.append(index(uusiPaikka[vanha.row()], vanha.column()));
    }
    changePersistentIndexList(vanhat, uudet);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void Osumamalli::aseta(QList<paivittaishaku::Osuma> rivit)
{
    beginResetModel();
    m_rivit = std::move(rivit);
    endResetModel();
}

void Osumamalli::tyhjenna()
{
    aseta({});
}

#include "moc_osumamalli.cpp"
