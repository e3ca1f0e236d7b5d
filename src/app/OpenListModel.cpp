/*
 * Feeds the open list to a Qt table view. SetRows swaps in a complete new list and makes attached
 * views drop the old one; after that they pull numbers, looks and titles through data and
 * headerData. The marked row is worked out from the stored rows on each call, so it cannot lag
 * behind them.
 */
#include "OpenListModel.h"

#include "Language.h"
#include "plate/WindowTexts.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace vantrel {

namespace {

// The order here is the order of the columns on screen and of OpenListColumnTitles; ColumnCount
// has to stay last to be their number.
enum TColumn { ColumnPosition, ColumnRow, ColumnColumn, ColumnG, ColumnH, ColumnF, ColumnCount };

int ValueIn(const TOpenListRow& row, int column)
{
    switch (column) {
    // The list's places are counted from 1 at the top, as a reader counts.
    case ColumnPosition:
        return row.Position + 1;
    case ColumnRow:
        return row.Row;
    case ColumnColumn:
        return row.Column;
    case ColumnG:
        return row.G;
    case ColumnH:
        return row.H;
    default:
        return row.F;
    }
}

} // namespace

void TOpenListModel::SetRows(std::vector<TOpenListRow> rows, bool markLast)
{
    // The reset pair must enclose both assignments, and it makes earlier indexes invalid.
    beginResetModel();
    rows_ = std::move(rows);
    markLast_ = markLast;
    endResetModel();
}

int TOpenListModel::MarkedRow() const
{
    // With 3 rows the marked one is 2; the -1 otherwise equals no valid row, so data marks
    // nothing.
    return markLast_ && !rows_.empty() ? static_cast<int>(rows_.size()) - 1 : -1;
}

int TOpenListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TOpenListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TOpenListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool marked = index.row() == MarkedRow();
    switch (role) {
    case Qt::DisplayRole:
        return ValueIn(rows_[static_cast<std::size_t>(index.row())], index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return marked ? QVariant(QBrush(QColor(255, 255, 0))) : QVariant();
    case Qt::FontRole: {
        if (!marked)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return {};
    }
}

QVariant TOpenListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    static_assert(OpenListColumnTitles.size() == static_cast<std::size_t>(ColumnCount));
    return section >= 0 && section < ColumnCount ? WindowText(OpenListColumnTitles[static_cast<std::size_t>(section)])
                                                 : QVariant();
}

} // namespace vantrel
