#pragma once

#include "vertailurivit.h"

#include <QAbstractTableModel>

// The compare window's list as a table model over plain rows, so that a view shows 10⁵ rows
// without an item per cell: column 0 is the check box, columns 1 to 10 the cells; a duplicate
// row is drawn #7E0000 and its shown cells italic.
class Vertailumalli : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit Vertailumalli(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    [[nodiscard]] const QList<vertailurivit::Rivi> &rivit() const
    {
        return m_rivit;
    }
    // One flag per row position: the row repeats the next one.
    [[nodiscard]] const QList<bool> &liput() const
    {
        return m_liput;
    }

    // Appends rows, then sorts the whole list and marks its duplicates.
    void lisaa(QList<vertailurivit::Rivi> rivit);
    void lajittele();
    void merkitseDuplikaatit();
    void merkitseKaikki(bool merkitty);
    void poistaMerkitsemattomat();
    void tyhjenna();
    // Rewrites one cell (1 to 10) of a row; the list is neither sorted nor marked again. A text
    // other than the cell's is the user's change of the row.
    void asetaSolu(int rivi, vertailurivit::Solu solu, const QString &teksti);
    // Whether a row left in the list holds a cell changed since the rows were last saved.
    [[nodiscard]] bool muokattuja() const;
    // The rows were saved: the changes so far are no longer the window's alone.
    void tallennettu();

private:
    QList<vertailurivit::Rivi> m_rivit;
    QList<bool> m_liput;
    // The changes of cells so far, and how many of them the last save took.
    quint32 m_muokkauksia = 0;
    quint32 m_tallennettu = 0;
};
