#pragma once

#include "BoardPlaces.h"
#include "E2eEnvironment.h"
#include "Picture.h"
#include "PlateModel.h"
#include "PointerScript.h"
#include "VantrelProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vantrel::e2e {

// The picture expected on the screen, computed from what is shown (for
// outcomes that depend on timing, such as the cells a stroke reached).
using TExpectation = std::function<TPicture(const TPicture& shown)>;

// Starts a fresh vantrel for each test, waits until it shows the default
// board, and ends it afterwards: every test begins from the start-up state.
class VantrelWindowTest : public ::testing::Test {
protected:
    // The board image's top-left corner inside the client area: Panel1 at
    // (6, 6) and the image at (2, 2) inside it.
    static constexpr int ImageLeft = 8;
    static constexpr int ImageTop = 8;

    void SetUp() override;
    void TearDown() override;

    const TVantrelProgram& Program() const { return *program_; }
    const TScreenRect& Client() const { return client_; }

    TScreenPoint OnScreen(TImagePoint point) const;
    TScreenPoint OnClient(int x, int y) const;
    TImagePoint OnImage(TScreenPoint point) const;
    // Points 40 pixels beside the window's frame, level with an image row.
    TScreenPoint LeftOfWindow(int imageY) const;
    TScreenPoint RightOfWindow(int imageY) const;

    // Sends the events; throws when xdotool fails.
    void Run(const TPointerScript& script) const;
    TPicture ImageShot() const;
    std::optional<TPicture> Shot(const TScreenRect& rect) const;

    // Polls the screen until the image shows the expected picture; after
    // five seconds fails, saying where and how it differs, and keeps both
    // pictures in the output folder.
    ::testing::AssertionResult Shows(const TPicture& expected, const std::string& step);
    ::testing::AssertionResult Shows(const TExpectation& expectedFor, const std::string& step);

private:
    ::testing::AssertionResult WaitForPicture(const TExpectation& expectedFor, const std::string& step,
        bool followWindow);
    std::string TestName() const;
    void ReleaseEverything() const;

    std::unique_ptr<TVantrelProgram> program_;
    TScreenRect client_;
    std::filesystem::path logFile_;
    int failedSteps_ = 0;
};

// Expects the searched board with whatever walls the screen shows (for
// strokes, whose reach depends on timing) and keeps those walls in the set.
TExpectation SearchedWithShownWalls(TPlaceSet& walls);

TMouseButton ModelButton(TButton button);

// Every place of the first set that the second lacks.
TPlaceSet Without(const TPlaceSet& places, const TPlaceSet& removed);
bool IsSubset(const TPlaceSet& places, const TPlaceSet& of);
std::string Listed(const TPlaceSet& places);

} // namespace vantrel::e2e
