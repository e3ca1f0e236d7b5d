#pragma once

#include "bitmap/Bitmap.h"
#include "compare/Comparison.h"
#include "generate/PatternTable.h"
#include "picture/BoardPainting.h"
#include "picture/SearchShading.h"
#include "plate/BoardCursor.h"
#include "plate/BoardHistory.h"
#include "plate/Overlays.h"
#include "plate/Playback.h"
#include "plate/RepaintCache.h"
#include "plate/SearchTexts.h"
#include "plate/WindowKeys.h"
#include "search/Board.h"
#include "search/PathSearch.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The board's image as the window lays it out: 54 × 33 cells of 14 pixels
// with the margins around them. The page shows the same.
inline constexpr int LaidOutImageWidth = 758;
inline constexpr int LaidOutImageHeight = 458;

enum class TMouseButton {
    mbLeft,
    mbRight,
    mbMiddle,
};

// What the model needs from the front end around it (the window, the page):
// showing the bitmap, switching its timers, hearing of changes, and the
// actions that only it can carry out. Each does nothing unless overridden.
class TPlateHost {
public:
    // Invalidates the image and copies the bitmap into it.
    virtual void ShowBitmap(const TBitmap& bitmap);
    // Switching on a running timer must not restart its period.
    virtual void SetTimerEnabled(bool enabled);
    // Copies only these blocks of the bitmap into the image and repaints them.
    virtual void ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>& parts);
    // The play timer, ticking every intervalMs milliseconds while enabled.
    virtual void SetPlayTimerEnabled(bool enabled, int intervalMs);
    // The search, the status text, the speed, whether the search is shown or
    // which overlays are switched on changed.
    virtual void SearchChanged();
    // A release or a tick may have moved the start or goal or changed a wall.
    virtual void BoardEdited();
    // The keyboard cursor moved, showed or hid.
    virtual void CursorChanged();
    // A key's action that belongs to the front end: files, the clipboard,
    // its zoom, its help and its open-list window.
    virtual void Perform(THostAction action);

protected:
    ~TPlateHost() = default;
};

// The keyboard cursor's steps.
enum class TCursorStep {
    Left,
    Right,
    Up,
    Down,
};

enum class TSearchPhase {
    NotYet,
    Stepping, // a stepped search has begun and not ended
    Ended,
};

// The whole program apart from the window: the board, the search, the board
// bitmap and the mouse and timer rules that edit the board; and the search
// that can be shown, stepped through and played.
class TPlateModel {
public:
    static constexpr int MinPlaySpeed = TPlayback::MinSpeed;
    static constexpr int MaxPlaySpeed = TPlayback::MaxSpeed;

    // Builds and paints the default board for an image of this size.
    TPlateModel(int imageWidth, int imageHeight, TPlateHost* host = nullptr);

    TBoard Board;
    TPathSearch Search{Board};
    TBitmap BoardBitmap;

    int MouseX = 0;
    int MouseY = 0;
    bool WallDrawing = false;
    bool WallErasing = false;
    bool TimerEnabled() const { return timerEnabled_; }

    void FindPath();
    void Redraw();
    // The picture as Redraw paints it, with the cells `pitch` pixels apart
    // on a bitmap of BitmapWidthFor / BitmapHeightFor at that pitch.
    void PaintAtPitch(TBitmap& bitmap, int pitch) const;

    // Adds the search's colours to the picture, or takes them away.
    bool ShowSearch() const { return showSearch_; }
    void SetShowSearch(bool show);
    TSearchPhase Phase() const { return phase_; }
    // One expansion; the first of a stepped search resets the search and
    // expands the start. Shows the search. With a comparison chosen, the
    // steps, playing and their end are the comparison's, its cells shown.
    void StepSearch();
    // Back one step, to the state that stepping from the start to there
    // gives; from an ended search or one not stepped, to its last step but
    // one. The first step stays. Stops playing and shows the search.
    void StepBack();
    // Runs the rest of a stepped search at once.
    void FinishSearch();
    bool Playing() const { return playback_.Playing(); }
    // Starting to play steps once at once, then at every tick as the speed says.
    void SetPlaying(bool playing);
    // Expansions per second, kept within MinPlaySpeed..MaxPlaySpeed.
    int PlaySpeed() const { return playback_.Speed(); }
    void SetPlaySpeed(int expansionsPerSecond);
    // The speed on the scale of PlaySpeedNotches, as a slider shows it.
    int PlaySpeedNotch() const { return playNotch_; }
    void SetPlaySpeedNotch(int notch);
    int PlayIntervalMs() const { return playback_.IntervalMs(); }
    // Steps as many times as the speed asks for the time since the last tick.
    void PlayTick(std::chrono::microseconds elapsed);

    // The words about the last search or step; with a comparison chosen, a
    // line on the board's own search and one on the comparison, which says
    // so while the picture shows its cells.
    std::string StatusText() const;
    // The words about the cell under an image pixel, as the search whose
    // cells the picture shows saw it; empty off the board.
    std::string CellTextAt(int x, int y) const;
    // The cell expanded last while stepping the board's own search, or null.
    const TCell* CurrentCell() const;
    // The open list of the search being stepped, the cell it takes out next
    // last; else the board's own search's.
    std::vector<TOpenListRow> ShownOpenList() const;

    // The search shown beside the board's own, searched again after each of
    // its searches; its path is drawn over the picture.
    const TComparison& Comparison() const { return comparison_; }
    // None, A*, Dijkstra, breadth-first, greedy, depth-first, IDA*, none
    // again; searches at once.
    void ChooseNextComparison();
    // While the search is shown: the comparison's expanded and open cells
    // in place of the board's own search's; switching it on shows the search.
    bool ShadeComparison() const { return shadeComparison_; }
    void SetShadeComparison(bool shade);
    // The picture shows the comparison's cells now.
    bool ComparisonCellsShown() const;

    // A left press with Ctrl acts as a middle press, and so does its release.
    void MouseDown(TMouseButton button, bool shift, bool ctrl = false);
    void MouseMove(int x, int y);
    void MouseUp(TMouseButton button, int x, int y);
    void TimerTick();

    // Takes the walls, the start and the goal of a board of the same size and
    // shows them as after "find Path", belonging to the file given. One step
    // to undo.
    void LoadBoard(const TBoard& source, TBoardFileState file = {});
    // The board the program starts with, as LoadBoard shows it, of no file.
    void LoadDefaultBoard();

    // The file the board belongs to, which undo and redo carry with the board.
    const TBoardFileState& BoardFile() const { return file_; }
    // The board was saved to this file; no step to undo.
    void BoardSaved(TBoardFileState file);

    // The keyboard cursor, shown by its keys until a mouse press on the
    // board; it starts on the start.
    bool CursorShown() const { return cursor_.Shown(); }
    TCellPlace CursorPlace() const { return cursor_.Place(); }
    void MoveCursor(TCursorStep step);
    void CursorToStart();
    // The frame around the cursor's cell in image pixels, drawn over the
    // picture, never into it; nothing while the cursor is hidden.
    std::optional<TRect> CursorFrame() const;
    // At the cursor's cell, as a release of the left or the right button
    // there, or a stroke over that cell alone that draws or erases a wall,
    // followed by a release. Nothing while the cursor is hidden or a
    // button is held.
    void MoveStartToCursor();
    void MoveGoalToCursor();
    void ToggleWallAtCursor();

    // Whole releases, key edits and loaded boards go back and forth, each
    // searched as after a release; nothing while a button is held.
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    void Undo();
    void Redo();

    // A new board of the pattern, with the next seed, as LoadBoard shows it
    // (one step to undo); the status line names the pattern, the seed and
    // the tool's command that makes the same board. Nothing while a button
    // is held.
    void GenerateBoard();
    // The table's next pattern, and a board of it.
    void NextPattern();
    const TPatternRow& Pattern() const { return *pattern_; }

    // The overlays their keys switch on, of the search whose cells the
    // picture shows (as the cell line tells of it); the estimate is of the
    // cursor's cell while the cursor shows, else of the cell given, the one
    // under the pointer.
    TOverlaySwitches OverlaysShown() const { return overlays_; }
    void ToggleOverlay(TOverlay overlay);
    TOverlays Overlays(const TCell* pointed) const;

    // Carries out a key's action: the model's own here, the front end's
    // through its host.
    void Perform(TWindowAction action);

private:
    void PerformOwn(TPlateAction action);
    void ApplyPlaySpeed(int expansionsPerSecond);
    void ChangePlaySpeedNotch(int notches);
    void SetTimerEnabled(bool enabled);
    void StepOnce();
    // Searches the comparison again up to this step and shows its cells;
    // a step at or past its end ends the stepping.
    void StepComparisonTo(std::int64_t steps);
    // The expansions of the search that steps: those made while stepping,
    // else all of a whole search.
    std::int64_t StepsMade();
    // Ends a stepped search, running the rest of the board's own.
    void EndStepping();
    void EndSearch();
    void StopPlaying();
    // Repaints only the cells whose shown colour differs from the picture and
    // shows only those; nothing when no cell changed.
    void RedrawChanged();
    // The comparison's line as PaintPath draws it, clipped to the bitmap.
    std::vector<TLineBlock> ComparisonLineBlocks() const;
    void ShowParts(const std::vector<TRect>& parts);
    void NotifyBoardEdited();
    // Tells the host, searches again and records the board for undo.
    void EndEdit();
    void ShowHistoryBoard();
    TBoardSnapshot Snapshot() const { return SnapshotOf(Board, file_); }
    // The cell the keys act on, or null while they wait.
    TCell* KeyTarget() const;
    void NotifyCursorChanged();
    TSearchShading Shading() const;
    void NotifySearchChanged();

    // Never null: a model without a front end has a host that does nothing.
    TPlateHost* host_;
    bool timerEnabled_ = false;
    // The left button was pressed with Ctrl and draws walls until released.
    bool leftDrawsWalls_ = false;
    bool showSearch_ = false;
    TSearchPhase phase_ = TSearchPhase::NotYet;
    TPlayback playback_;
    int playNotch_ = NotchForPlaySpeed(TPlayback::DefaultSpeed);
    std::string statusText_;
    TComparison comparison_;
    // The comparison's steps shown while it is stepped.
    std::int64_t comparisonSteps_ = 0;
    bool shadeComparison_ = false;
    TRepaintCache repaint_;
    TBoardCursor cursor_;
    TBoardHistory history_;
    const TPatternRow* pattern_ = PatternNamed("maze");
    std::uint64_t lastSeed_ = 0;
    // What the status line says of a generated board until the board changes.
    std::string generatedNote_;
    TBoardFileState file_;
    TOverlaySwitches overlays_;
};

} // namespace vantrel
