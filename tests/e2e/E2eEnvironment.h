#pragma once

#include "MeasurementLog.h"
#include "ScreenGrabber.h"
#include "Tools.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vantrel::e2e {

// What all tests of the program share: one X session with its window
// manager, a screen reader on it and the measurement file. Set up once
// before the first test and torn down after the last.
class TE2eEnvironment : public ::testing::Environment {
public:
    static TE2eEnvironment& Instance();
    static bool IsReady();

    TE2eEnvironment();

    void SetUp() override;
    void TearDown() override;

    const TTools& Tools() const { return *tools_; }
    const TXSession& Session() const { return *session_; }
    const TScreenGrabber& Grabber() const { return *grabber_; }
    const TMeasurementLog& Measurements() const { return *measurements_; }
    // Where logs and the pictures of failed comparisons go.
    const std::filesystem::path& OutputDir() const { return outputDir_; }

private:
    std::filesystem::path outputDir_;
    std::unique_ptr<TMeasurementLog> measurements_;
    std::unique_ptr<TTools> tools_;
    std::unique_ptr<TXSession> session_;
    std::unique_ptr<TScreenGrabber> grabber_;
};

} // namespace vantrel::e2e
