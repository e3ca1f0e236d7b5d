#pragma once

#include "plate/SearchTexts.h"

#include <QAbstractTableModel>

#include <vector>

namespace vantrel {

// The open list as a table: one row per item in list order, the columns
// place in the list, row, column, G, H and F. The row of the item to be
// expanded next is marked.
class TOpenListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<TOpenListRow> rows, bool markLast);
    // The marked row, or -1.
    int MarkedRow() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<TOpenListRow> rows_;
    bool markLast_ = false;
};

} // namespace vantrel
