#pragma once

#include "search/Cell.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>

namespace vantrel {

// Every cell of a board in one block, row after row: Cells[row][column].
// Walking it gives the rows in order, walking a row its cells.
class TCellBlock {
public:
    class TRowIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::span<TCell>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::span<TCell>;

        TRowIterator() = default;
        TRowIterator(TCell* row, std::size_t columns)
            : row_(row)
            , columns_(columns)
        {
        }

        std::span<TCell> operator*() const { return {row_, columns_}; }
        TRowIterator& operator++()
        {
            row_ += columns_;
            return *this;
        }
        TRowIterator operator++(int)
        {
            TRowIterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const TRowIterator&) const = default;

    private:
        TCell* row_ = nullptr;
        std::size_t columns_ = 0;
    };

    // New cells, every field zero, in place of the old ones.
    void Make(std::size_t rows, std::size_t columns)
    {
        Free();
        if (rows == 0 || columns == 0)
            return;
        cells_ = std::make_unique<TCell[]>(rows * columns);
        rows_ = rows;
        columns_ = columns;
    }

    // Frees every cell, the last made first.
    void Free()
    {
        cells_.reset();
        rows_ = 0;
        columns_ = 0;
    }

    bool empty() const { return rows_ == 0; }
    // The number of rows.
    std::size_t size() const { return rows_; }
    std::span<TCell> operator[](std::size_t row) const { return {cells_.get() + row * columns_, columns_}; }
    TRowIterator begin() const { return {cells_.get(), columns_}; }
    TRowIterator end() const { return {cells_.get() + rows_ * columns_, columns_}; }
    // The first cell; the others follow it row after row.
    TCell* Data() const { return cells_.get(); }

private:
    std::unique_ptr<TCell[]> cells_;
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
};

} // namespace vantrel
