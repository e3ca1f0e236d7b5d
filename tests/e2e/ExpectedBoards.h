#pragma once

#include "BoardPlaces.h"
#include "Picture.h"
#include "PlateModel.h"

#include <memory>

namespace vantrel::e2e {

inline constexpr int ImageWidth = 758;
inline constexpr int ImageHeight = 458;

// The program's model in its start-up state: the default board, painted.
std::unique_ptr<TPlateModel> DefaultModel();

// Replays a press at one point and a release at another on the model, as the
// window does for a press, moves and a release of that button.
void PressAndRelease(TPlateModel& model, TMouseButton button, TImagePoint press, TImagePoint release);

// The default board's start and goal with exactly these walls, not searched.
std::unique_ptr<TPlateModel> ModelWithWalls(const TPlaceSet& walls);

// The default board's start and goal with exactly these walls, searched:
// what the window shows after the release that ends a stroke.
TPicture SearchedWithWalls(const TPlaceSet& walls);

} // namespace vantrel::e2e
