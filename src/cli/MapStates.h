#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <utility>

namespace vantrel {

struct TMovingAiMap;

// A search's state for each of the few maps searched last, so that lines
// that switch between maps do not make a map's state again each time. The
// least recently used state goes first when a map beyond them comes.
template <typename TState>
class TMapStates {
public:
    // Enough for lines that alternate between a few maps, while a state of
    // the largest map can weigh tens of megabytes.
    static constexpr std::size_t Capacity = 3;

    // The map's state, made by make when the map has none; made tells which.
    TState& Of(const TMovingAiMap& map, const std::function<std::unique_ptr<TState>()>& make, bool& made)
    {
        made = false;
        for (auto state = states_.begin(); state != states_.end(); ++state) {
            if (state->first == &map) {
                states_.splice(states_.begin(), states_, state);
                return *states_.front().second;
            }
        }
        // The oldest goes before the new one is made, so that no more than
        // Capacity states are ever held.
        if (states_.size() == Capacity)
            states_.pop_back();
        states_.emplace_front(&map, make());
        made = true;
        return *states_.front().second;
    }

private:
    std::list<std::pair<const TMovingAiMap*, std::unique_ptr<TState>>> states_; // the last used first
};

} // namespace vantrel
