#pragma once

#include "Colors.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vantrel {

class TCanvas;
class TCell;

inline constexpr std::int32_t StateFree = 0;
inline constexpr std::int32_t StateEndpoint = 1;
inline constexpr std::int32_t StateWall = 999;

// Every field and property of a cell. Properties read their field and write
// through a setter that only stores: no checks, no notification, no repaint.
class TBaseCell {
public:
    virtual ~TBaseCell() = default;

    // Search fields, read and written directly by the search.
    std::int32_t F = 0;
    std::int32_t G = 0;
    std::int32_t H = 0;
    TCell* Parent = nullptr;
    bool Closed = false;

    virtual void Draw(TCanvas& canvas) const;

    std::int32_t PositionX() const { return positionX_; }
    void SetPositionX(std::int32_t value) { positionX_ = value; }
    std::int32_t PositionY() const { return positionY_; }
    void SetPositionY(std::int32_t value) { positionY_ = value; }
    std::int32_t ReihPosY() const { return reihPosY_; }
    void SetReihPosY(std::int32_t value) { reihPosY_ = value; }
    std::int32_t SpaltPosX() const { return spaltPosX_; }
    void SetSpaltPosX(std::int32_t value) { spaltPosX_ = value; }
    double StepX() const { return stepX_; }
    void SetStepX(double value) { stepX_ = value; }
    double StepY() const { return stepY_; }
    void SetStepY(double value) { stepY_ = value; }
    std::int32_t Size() const { return size_; }
    void SetSize(std::int32_t value) { size_ = value; }
    TColor FillColor() const { return fillColor_; }
    void SetFillColor(TColor value) { fillColor_ = value; }
    std::int32_t State() const { return state_; }
    void SetState(std::int32_t value) { state_ = value; }
    std::int32_t Passed() const { return passed_; }
    void SetPassed(std::int32_t value) { passed_ = value; }
    std::int32_t Distance() const { return distance_; }
    void SetDistance(std::int32_t value) { distance_ = value; }
    std::int32_t MaxRente() const { return maxRente_; }
    void SetMaxRente(std::int32_t value) { maxRente_ = value; }

    // Declared by the cell's design but never used by the program.
    const std::array<std::vector<std::int32_t>, 5>& SpareArrays() const { return spareArrays_; }

private:
    std::int32_t positionX_ = 0;
    std::int32_t positionY_ = 0;
    std::int32_t reihPosY_ = 0;
    std::int32_t spaltPosX_ = 0;
    std::int32_t size_ = 0;
    double stepX_ = 0.0;
    double stepY_ = 0.0;
    TColor fillColor_ = clBlack;
    std::int32_t state_ = StateFree;
    std::int32_t passed_ = 0;
    std::int32_t distance_ = 0;
    std::int32_t maxRente_ = 0;
    std::array<std::vector<std::int32_t>, 5> spareArrays_;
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
    void Draw(TCanvas& canvas) const override;
};

// Sets the state and the colour of the kind together.
void SetCellKind(TCell& cell, TCellKind kind);
bool HasCellKind(const TCell& cell, TCellKind kind);

} // namespace vantrel
