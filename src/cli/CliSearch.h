#pragma once

#include <cstdio>
#include <memory>

namespace vantrel {

class TBoard;
class TGridBoard;
class TTerminalProgress;
struct TCliOptions;
struct TMovingAiMap;
struct TOutputRecord;
struct TScenario;

// The search the tool runs, chosen once from the options: the program's
// own or one of the comparison searches. Each adds what it found to the
// record both output formats write.
class TCliSearch {
public:
    virtual ~TCliSearch() = default;
    // Searches from the board's start to its goal and leaves the path lime
    // on the board, for its text and its picture.
    virtual void SearchBoard(TBoard& board, TTerminalProgress& progress, TOutputRecord& record) = 0;
    // Whether the search reads nothing of a board but its walls: then a
    // single map needs no board, and SearchGridBoard stands in for
    // SearchBoard.
    virtual bool ReadsWallsOnly() const = 0;
    // Searches from the board's start to its goal and marks the path on it.
    virtual void SearchGridBoard(TGridBoard& board, TOutputRecord& record) = 0;
    // Searches from the scenario's start to its goal on its map.
    virtual void SearchScenario(const TMovingAiMap& map, const TScenario& scenario, TOutputRecord& record) = 0;
    // After the last scenario, or the board's output: the exit status, with
    // whatever it has to say on standard error.
    virtual int Finish(std::FILE* err) const = 0;
    // The same search with scenario state of its own, for another thread;
    // what its scenarios give --check reaches this one's Finish.
    virtual std::unique_ptr<TCliSearch> Twin() const = 0;
};

std::unique_ptr<TCliSearch> CliSearchFor(const TCliOptions& options);

} // namespace vantrel
