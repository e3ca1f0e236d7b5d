#pragma once

#include "Colors.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vantrel {

class TCanvas;
class TCell;

inline constexpr std::int32_t StateFree = 0;
inline constexpr std::int32_t StateEndpoint = 1;
inline constexpr std::int32_t StateWall = 999;

// Every field and property of a cell. Properties read their field and write
// through a setter that only stores: no checks, no notification, no repaint.
// The fields nothing in the program uses live apart, made on their first
// write: a board holds a million cells, and until then they read as zero
// and empty.
class TBaseCell {
public:
    // Search fields, read and written directly by the search.
    std::int32_t F = 0;
    std::int32_t G = 0;
    std::int32_t H = 0;
    TCell* Parent = nullptr;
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
    double StepX() const { return spare_ ? spare_->StepX : 0.0; }
    void SetStepX(double value) { Spare().StepX = value; }
    double StepY() const { return spare_ ? spare_->StepY : 0.0; }
    void SetStepY(double value) { Spare().StepY = value; }
    std::int32_t Size() const { return size_; }
    void SetSize(std::int32_t value) { size_ = value; }
    TColor FillColor() const { return fillColor_; }
    void SetFillColor(TColor value) { fillColor_ = value; }
    std::int32_t State() const { return state_; }
    void SetState(std::int32_t value) { state_ = value; }
    std::int32_t Passed() const { return spare_ ? spare_->Passed : 0; }
    void SetPassed(std::int32_t value) { Spare().Passed = value; }
    std::int32_t Distance() const { return spare_ ? spare_->Distance : 0; }
    void SetDistance(std::int32_t value) { Spare().Distance = value; }
    std::int32_t MaxRente() const { return spare_ ? spare_->MaxRente : 0; }
    void SetMaxRente(std::int32_t value) { Spare().MaxRente = value; }

    // Declared by the cell's design but never used by the program.
    const std::array<std::vector<std::int32_t>, 5>& SpareArrays() const;

private:
    struct TSpareFields {
        double StepX = 0.0;
        double StepY = 0.0;
        std::int32_t Passed = 0;
        std::int32_t Distance = 0;
        std::int32_t MaxRente = 0;
        std::array<std::vector<std::int32_t>, 5> Arrays;
    };

    TSpareFields& Spare();

    std::int32_t positionX_ = 0;
    std::int32_t positionY_ = 0;
    std::int32_t reihPosY_ = 0;
    std::int32_t spaltPosX_ = 0;
    std::int32_t size_ = 0;
    TColor fillColor_ = clBlack;
    std::int32_t state_ = StateFree;
    std::unique_ptr<TSpareFields> spare_;
};

// The only kind of cell ever made: a filled square with a black outline.
// What a cell is on the board: each kind is a state with its colour.
enum class TCellKind {
    Free, // StateFree, black
    Wall, // StateWall, blue
    Start, // StateEndpoint, green
    Goal, // StateEndpoint, red
};

class TCell : public TBaseCell {
public:
    void Draw(TCanvas& canvas) const;
};

// Sets the state and the colour of the kind together.
void SetCellKind(TCell& cell, TCellKind kind);
bool HasCellKind(const TCell& cell, TCellKind kind);

} // namespace vantrel
