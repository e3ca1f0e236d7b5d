#pragma once

#include "ScreenGeometry.h"

#include <chrono>
#include <string>
#include <vector>

namespace vantrel::e2e {

enum class TButton {
    Left = 1,
    Middle = 2,
    Right = 3,
};

// A sequence of real input events for one xdotool run: pointer moves, button
// and key presses and releases, and pauses between them.
class TPointerScript {
public:
    TPointerScript& MoveTo(TScreenPoint point);
    TPointerScript& Press(TButton button);
    TPointerScript& Release(TButton button);
    TPointerScript& Click(TButton button);
    TPointerScript& KeyDown(const std::string& key);
    TPointerScript& KeyUp(const std::string& key);
    TPointerScript& Pause(std::chrono::milliseconds duration);

    const std::vector<std::string>& Arguments() const { return arguments_; }
    std::chrono::milliseconds TotalPause() const { return totalPause_; }

private:
    TPointerScript& Add(std::initializer_list<std::string> words);

    std::vector<std::string> arguments_;
    std::chrono::milliseconds totalPause_{0};
};

} // namespace vantrel::e2e
