#include "compare/BucketQueue.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace vantrel {

void TBucketQueue::Clear()
{
    level_.clear();
    for (TQueue& queue : queues_) {
        queue.Entries.clear();
        queue.Head = 0;
    }
    filledQueues_ = 0;
}

void TBucketQueue::Start(TOpenEntry entry)
{
    levelKey_ = KeyBits(entry);
    PutLevel(entry);
}

void TBucketQueue::PutLevel(TOpenEntry entry)
{
    level_.push_back(entry);
    // Largest first; only the entries just put in by the same cell may be
    // smaller.
    for (std::size_t slot = level_.size() - 1; slot > 0 && level_[slot - 1] < entry; --slot)
        std::swap(level_[slot - 1], level_[slot]);
}

// Largest first. Mostly a handful: sorted by insertion, without a call.
void TBucketQueue::SortLevel()
{
    if (level_.size() > 8) {
        std::sort(level_.begin(), level_.end(), std::greater<>());
        return;
    }
    for (std::size_t sorted = 1; sorted < level_.size(); ++sorted) {
        const TOpenEntry entry = level_[sorted];
        std::size_t slot = sorted;
        for (; slot > 0 && level_[slot - 1] < entry; --slot)
            level_[slot] = level_[slot - 1];
        level_[slot] = entry;
    }
}

// Frees the space of the entries taken, done once they are many and most of
// the queue: a queue that never runs empty in a long search stays about as
// large as its entries waiting.
void TBucketQueue::TQueue::DropTaken()
{
    Entries.erase(Entries.begin(), Entries.begin() + static_cast<std::ptrdiff_t>(Head));
    Head = 0;
}

} // namespace vantrel
