#pragma once

#include "paivittaishaku.h"

#include <QAbstractTableModel>

// A daily-event search's hit list as a table model over its rows, so that a view lists 10⁵ hits
// without an item per row: the date, the content and the hidden date key, as the list's three
// columns, with the header texts given.
class Osumamalli : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit Osumamalli(QStringList otsikot, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Stable on the column's text in the locale's order, as a tree widget sorts its items; a
    // selection and the current row move with their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    [[nodiscard]] const QList<paivittaishaku::Osuma> &rivit() const
    {
        return m_rivit;
    }
    // The list takes the rows in their order, the earlier ones gone.
    void aseta(QList<paivittaishaku::Osuma> rivit);
    void tyhjenna();

private:
    QStringList m_otsikot;
    QList<paivittaishaku::Osuma> m_rivit;
};
