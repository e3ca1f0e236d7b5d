/*
 * Builds the argument list for one xdotool run by appending each action's words in call order.
 * Every step goes through Add, which returns the script itself so that calls can be chained;
 * nothing is sent to the screen here.
 */
#include "PointerScript.h"

namespace vantrel::e2e {

namespace {

std::string NumberOf(TButton button)
{
    // The enumerators' values are the X button numbers, so Right gives "3".
    return std::to_string(static_cast<int>(button));
}

} // namespace

TPointerScript& TPointerScript::MoveTo(TScreenPoint point)
{
    return Add({"mousemove", std::to_string(point.X), std::to_string(point.Y)});
}

TPointerScript& TPointerScript::Press(TButton button)
{
    return Add({"mousedown", NumberOf(button)});
}

TPointerScript& TPointerScript::Release(TButton button)
{
    return Add({"mouseup", NumberOf(button)});
}

TPointerScript& TPointerScript::Click(TButton button)
{
    return Add({"click", NumberOf(button)});
}

TPointerScript& TPointerScript::KeyDown(const std::string& key)
{
    return Add({"keydown", key});
}

TPointerScript& TPointerScript::KeyUp(const std::string& key)
{
    return Add({"keyup", key});
}

TPointerScript& TPointerScript::Pause(std::chrono::milliseconds duration)
{
    // Summed beside the arguments so a caller can tell how long the script sleeps; xdotool takes
    // seconds, so 30 ms becomes "0.030000".
    totalPause_ += duration;
    return Add({"sleep", std::to_string(static_cast<double>(duration.count()) / 1000.0)});
}

TPointerScript& TPointerScript::Add(std::initializer_list<std::string> words)
{
    arguments_.insert(arguments_.end(), words);
    return *this;
}

} // namespace vantrel::e2e
