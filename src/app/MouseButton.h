#pragma once

#include "plate/PlateModel.h"

#include <Qt>

#include <optional>

namespace vantrel {

// The board's button for a Qt button; none for the buttons the board ignores.
std::optional<TMouseButton> MouseButtonFrom(Qt::MouseButton button);

} // namespace vantrel
