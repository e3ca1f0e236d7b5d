#pragma once

#include "plate/PlateModel.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

// What changed since the page last looked: it repaints the canvas, the
// texts and the address, and switches its timers, only as these say.
enum TPageChange : int {
    PictureChanged = 1,
    SearchTextChanged = 2,
    BoardChanged = 4,
    TimersChanged = 8,
};

// The window's model behind the web page: the page passes its events on and
// shows the pixels, kept here as RGBA bytes for the canvas.
class TWebPlate : public TPlateHost {
public:
    static constexpr int ImageWidth = LaidOutImageWidth;
    static constexpr int ImageHeight = LaidOutImageHeight;

    TWebPlate();
    TWebPlate(const TWebPlate&) = delete;
    TWebPlate& operator=(const TWebPlate&) = delete;
    virtual ~TWebPlate() = default;

    TPlateModel& Model() { return model_; }
    const TPlateModel& Model() const { return model_; }

    // The canvas's bytes, four to a pixel (red, green, blue, alpha), row by row.
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
    // The changes since the last call, as TPageChange bits.
    int TakeChanges();
    // The part of the canvas repainted since the last TakeChanges: the
    // smallest rectangle around every block copied.
    const TRect& Repainted() const { return repainted_; }
    bool PlayTimerEnabled() const { return playTimerEnabled_; }
    int PlayTimerIntervalMs() const { return playIntervalMs_; }

    // Shows a board text as after "find Path"; gives the German reason it
    // cannot be shown, and changes nothing then.
    std::string OpenBoardText(const std::string& text);

    void ShowBitmap(const TBitmap& bitmap) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowBitmapParts(const TBitmap& bitmap, const std::vector<TRect>& parts) override;
    void SetPlayTimerEnabled(bool enabled, int intervalMs) override;
    void SearchChanged() override;
    void BoardEdited() override;
    void Perform(THostAction action) override;
    // The name of the front end's action asked for since the last call, or
    // empty: the page's script carries it out.
    std::string TakeHostAction() { return std::exchange(hostAction_, {}); }

private:
    void CopyPixels(const TBitmap& bitmap, int left, int top, int width, int height);

    std::vector<std::uint8_t> rgba_;
    int changes_ = PictureChanged | SearchTextChanged;
    TRect repainted_;
    TRect repainting_;
    bool playTimerEnabled_ = false;
    int playIntervalMs_ = 0;
    std::string hostAction_;
    TPlateModel model_;
};

} // namespace vantrel
