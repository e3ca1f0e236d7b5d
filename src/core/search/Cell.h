#pragma once

#include "bitmap/Colors.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vantrel {

class TCanvas;
class TCell;

// A reference to another cell of the same board, held as its distance in
// bytes from the reference itself: half a pointer, where a board has a
// million of them. Null is distance 0, which no cell can be from a reference
// inside another.
class TCellLink {
public:
    TCellLink() = default;
    TCellLink(const TCellLink&) = delete;
    TCellLink& operator=(const TCellLink&) = delete;

    // Throws std::length_error for a cell too far away to be of one board.
    TCellLink& operator=(TCell* cell);
    operator TCell*() const
    {
        if (distance_ == 0)
            return nullptr;
        return reinterpret_cast<TCell*>(reinterpret_cast<std::intptr_t>(this) + distance_);
    }
    TCell* operator->() const { return *this; }

private:
    std::int32_t distance_ = 0;
};

inline constexpr std::int32_t StateFree = 0;
inline constexpr std::int32_t StateEndpoint = 1;
inline constexpr std::int32_t StateWall = 999;

// Every field and property of a cell, in 48 bytes. Properties read their
// field and write through a setter that only stores: no checks, no
// notification, no repaint. The fields nothing in the program uses live
// apart, made on their first write: a board holds a million cells, and
// until then they read as zero and empty.
class TBaseCell {
public:
    // Search fields, read and written directly by the search.
    std::int32_t F = 0;
    std::int32_t G = 0;
    std::int32_t H = 0;
    TCellLink Parent;
    bool Closed = false;

    void Draw(TCanvas& canvas) const;

    std::int32_t PositionX() const { return positionX_; }
    void SetPositionX(std::int32_t value) { positionX_ = value; }
    std::int32_t PositionY() const { return positionY_; }
    void SetPositionY(std::int32_t value) { positionY_ = value; }
    std::int32_t ReihPosY() const { return reihPosY_; }
    void SetReihPosY(std::int32_t value) { reihPosY_ = value; }
    std::int32_t SpaltPosX() const { return spaltPosX_; }
    void SetSpaltPosX(std::int32_t value) { spaltPosX_ = value; }
    double StepX() const { return spare_.Read().StepX; }
    void SetStepX(double value) { spare_.Write().StepX = value; }
    double StepY() const { return spare_.Read().StepY; }
    void SetStepY(double value) { spare_.Write().StepY = value; }
    std::int32_t Size() const { return size_; }
    void SetSize(std::int32_t value) { size_ = value; }
    TColor FillColor() const { return fillColor_; }
    void SetFillColor(TColor value) { fillColor_ = value; }
    std::int32_t State() const { return state_; }
    void SetState(std::int32_t value) { state_ = value; }
    std::int32_t Passed() const { return spare_.Read().Passed; }
    void SetPassed(std::int32_t value) { spare_.Write().Passed = value; }
    std::int32_t Distance() const { return spare_.Read().Distance; }
    void SetDistance(std::int32_t value) { spare_.Write().Distance = value; }
    std::int32_t MaxRente() const { return spare_.Read().MaxRente; }
    void SetMaxRente(std::int32_t value) { spare_.Write().MaxRente = value; }

    // Declared by the cell's design but never used by the program.
    const std::array<std::vector<std::int32_t>, 5>& SpareArrays() const { return spare_.Read().Arrays; }

private:
    struct TSpareFields {
        double StepX = 0.0;
        double StepY = 0.0;
        std::int32_t Passed = 0;
        std::int32_t Distance = 0;
        std::int32_t MaxRente = 0;
        std::array<std::vector<std::int32_t>, 5> Arrays;
    };

    // A cell's spare fields, kept in one table of all cells by the slot's
    // address once written; a shared empty instance until then. One byte in
    // the cell.
    class TSpareSlot {
    public:
        TSpareSlot() = default;
        TSpareSlot(const TSpareSlot&) = delete;
        TSpareSlot& operator=(const TSpareSlot&) = delete;
        ~TSpareSlot();

        const TSpareFields& Read() const;
        TSpareFields& Write();

    private:
        struct TTable;
        static TTable& Table();

        bool made_ = false;
    };

    TSpareSlot spare_;
    std::int32_t positionX_ = 0;
    std::int32_t positionY_ = 0;
    std::int32_t reihPosY_ = 0;
    std::int32_t spaltPosX_ = 0;
    std::int32_t size_ = 0;
    TColor fillColor_ = clBlack;
    std::int32_t state_ = StateFree;
};

// What a cell is on the board: each kind is a state with its colour.
enum class TCellKind {
    Free, // StateFree, black
    Wall, // StateWall, blue
    Start, // StateEndpoint, green
    Goal, // StateEndpoint, red
};

// The only class of cell ever made: a filled square with a black outline.
class TCell : public TBaseCell {
public:
    void Draw(TCanvas& canvas) const;
};

// Sets the state and the colour of the kind together.
void SetCellKind(TCell& cell, TCellKind kind);
bool HasCellKind(const TCell& cell, TCellKind kind);

} // namespace vantrel
