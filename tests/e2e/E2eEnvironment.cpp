/*
 * Builds the shared test resources in order of dependence and publishes the environment through a
 * file-wide pointer set by the constructor. A failure during set-up becomes a test failure.
 */
#include "E2eEnvironment.h"

namespace vantrel::e2e {

namespace {

TE2eEnvironment* instance = nullptr;

} // namespace

// Requires a constructed environment, as the pointer is dereferenced without a check.
TE2eEnvironment& TE2eEnvironment::Instance()
{
    return *instance;
}

bool TE2eEnvironment::IsReady()
{
    // The grabber is created last, so its presence shows that the earlier steps succeeded too.
    return instance != nullptr && instance->grabber_ != nullptr;
}

TE2eEnvironment::TE2eEnvironment()
    : outputDir_(VANTREL_E2E_OUTPUT_DIR)
{
    instance = this;
}

void TE2eEnvironment::SetUp()
{
    try {
        std::filesystem::remove_all(outputDir_);
        std::filesystem::create_directories(outputDir_);
        measurements_ = std::make_unique<TMeasurementLog>(VANTREL_E2E_MEASUREMENTS);
        tools_ = std::make_unique<TTools>(FindTools());
        session_ = std::make_unique<TXSession>(*tools_, outputDir_);
        grabber_ = std::make_unique<TScreenGrabber>(session_->DisplayName());
    } catch (const std::exception& error) {
        GTEST_FAIL() << "cannot set up the X session: " << error.what();
    }
}

void TE2eEnvironment::TearDown()
{
    // The screen reader's connection must close before its server goes.
    grabber_.reset();
    session_.reset();
}

} // namespace vantrel::e2e
