#pragma once

#include <csignal>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <string>

#include <signal.h>

namespace vantrel {

// The signals that remove a temporary file before they end the process.
inline constexpr int TemporaryFileSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A file written beside its final name under a name of its own, to be
// renamed over the final name once it is whole. It is created exclusively
// and readable by its owner only. Unless moved into place it is removed
// when the object goes, and also when one of TemporaryFileSignals ends the
// process meanwhile (a signal the process ignores or handles itself is
// left to it). One temporary file exists at a time in the process; a
// second waits for the first to go.
class TTemporaryFile {
public:
    // folder: a descriptor of the folder (O_PATH is enough), kept open by
    // the caller while the object lives.
    TTemporaryFile(int folder, std::string finalName);
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile();

    // Creates the file. Gives a descriptor open for writing, which the
    // caller closes, or -1 with errno set.
    int Create();
    // Renames the file over the final name. Gives false with errno set.
    bool MoveIntoPlace();

private:
    class TInterruptCleanup {
    public:
        TInterruptCleanup();
        TInterruptCleanup(const TInterruptCleanup&) = delete;
        TInterruptCleanup& operator=(const TInterruptCleanup&) = delete;
        ~TInterruptCleanup();

    private:
        static constexpr std::size_t SignalCount = std::size(TemporaryFileSignals);
        struct sigaction previous_[SignalCount] = {};
        bool installed_[SignalCount] = {};
    };

    std::lock_guard<std::mutex> oneAtATime_;
    TInterruptCleanup cleanup_;
    int folder_;
    std::string finalName_;
    std::string name_; // empty until created, and again once moved or removed
};

} // namespace vantrel
