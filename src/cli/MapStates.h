#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace vantrel {

struct TMovingAiMap;

// What the search states of a scenario run may weigh together, whatever
// the number of jobs: three boards of the largest maps for the program's
// own search, as one job kept before, ten states of them for a comparison
// search.
inline constexpr std::size_t MapStateBytes = std::size_t{192} << 20;

// A search's state for each of the maps searched last, shared by the jobs
// of a run: a search borrows its map's state and gives it back after, so
// that lines that switch between maps do not make a map's state again each
// time. The states held, lent or not, weigh at most the capacity together:
// to make a new one, the least recently given back of other maps go first,
// and a job waits while the states in use leave no room, or for its map's
// state in use when there is no room for another. A state that alone weighs
// more than the capacity is made once no other is in use.
template <typename TState>
class TMapStates {
public:
    // A state lent to one search, given back when the loan goes.
    class TLoan {
    public:
        TLoan(TMapStates& states, const TMovingAiMap& map, std::unique_ptr<TState> state, std::size_t bytes, bool made)
            : states_(&states)
            , map_(&map)
            , state_(std::move(state))
            , bytes_(bytes)
            , made_(made)
        {
        }
        TLoan(TLoan&& other) noexcept
            : states_(std::exchange(other.states_, nullptr))
            , map_(other.map_)
            , state_(std::move(other.state_))
            , bytes_(other.bytes_)
            , made_(other.made_)
        {
        }
        TLoan& operator=(TLoan&&) = delete;
        ~TLoan()
        {
            if (states_ != nullptr)
                states_->GiveBack(*map_, std::move(state_), bytes_);
        }

        TState& operator*() const { return *state_; }
        TState* operator->() const { return state_.get(); }
        // Whether the state was made for this loan, rather than left by an
        // earlier search on the map.
        bool Made() const { return made_; }

    private:
        TMapStates* states_;
        const TMovingAiMap* map_;
        std::unique_ptr<TState> state_;
        std::size_t bytes_;
        bool made_;
    };

    explicit TMapStates(std::size_t capacityBytes)
        : capacityBytes_(capacityBytes)
    {
    }

    // The map's state, made by make when none of the map's is free; bytes
    // is what a state of the map weighs.
    TLoan Borrow(const TMovingAiMap& map, std::size_t bytes, const std::function<std::unique_ptr<TState>()>& make)
    {
        std::unique_lock lock(mutex_);
        while (true) {
            for (auto free = free_.begin(); free != free_.end(); ++free) {
                if (free->Map == &map) {
                    std::unique_ptr<TState> state = std::move(free->State);
                    free_.erase(free);
                    lent_.insert(&map);
                    return TLoan(*this, map, std::move(state), bytes, false);
                }
            }
            if (HasRoomFor(bytes, map))
                break;
            givenBack_.wait(lock);
        }
        heldBytes_ += bytes;
        lent_.insert(&map);
        lock.unlock();
        try {
            return TLoan(*this, map, make(), bytes, true);
        } catch (...) {
            Forget(map, bytes);
            throw;
        }
    }

private:
    struct TFreeState {
        const TMovingAiMap* Map;
        std::unique_ptr<TState> State;
        std::size_t Bytes;
    };

    // Whether a new state of the map, of that weight, may be made now. While
    // one of the map's is in use, the search waits for it rather than drop
    // the states of other maps, which their lines would make again. Else the
    // free states go, the least recently used first, until the new one fits.
    bool HasRoomFor(std::size_t bytes, const TMovingAiMap& map)
    {
        if (heldBytes_ + bytes <= capacityBytes_)
            return true;
        if (lent_.contains(&map))
            return false;
        while (heldBytes_ + bytes > capacityBytes_ && !free_.empty()) {
            heldBytes_ -= free_.back().Bytes;
            free_.pop_back();
        }
        return heldBytes_ + bytes <= capacityBytes_ || lent_.empty();
    }

    void GiveBack(const TMovingAiMap& map, std::unique_ptr<TState> state, std::size_t bytes)
    {
        {
            const std::lock_guard lock(mutex_);
            free_.push_front({&map, std::move(state), bytes});
            lent_.erase(lent_.find(&map));
        }
        givenBack_.notify_all();
    }

    // A state that could not be made.
    void Forget(const TMovingAiMap& map, std::size_t bytes)
    {
        {
            const std::lock_guard lock(mutex_);
            heldBytes_ -= bytes;
            lent_.erase(lent_.find(&map));
        }
        givenBack_.notify_all();
    }

    const std::size_t capacityBytes_;
    std::mutex mutex_;
    std::condition_variable givenBack_;
    std::list<TFreeState> free_; // the last given back first
    std::size_t heldBytes_ = 0; // free and lent
    std::multiset<const TMovingAiMap*> lent_; // the map of each state in use
};

} // namespace vantrel
