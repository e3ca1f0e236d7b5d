#pragma once

#include "files/FileDescriptor.h"

#include <csignal>
#include <cstddef>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>

#include <signal.h>
#include <sys/types.h>

namespace vantrel {

// The signals that end a process by default without a core dump or with
// one, short of those the process causes itself (SIGSEGV, SIGBUS, ...):
// each removes a temporary file before it ends the process.
inline constexpr int TemporaryFileSignals[]
    = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF};

// A file written beside its final name, to be moved over the final name
// once it is whole. Where the file system allows, it has no name until
// then (O_TMPFILE), so nothing is left behind whatever ends the process;
// elsewhere, or when asked, it has a short hidden name of its own
// (".vantrel-PID-N"), created exclusively and readable by its owner only.
// Unless moved into place it is removed when the object goes, and also
// when one of TemporaryFileSignals ends the process meanwhile (a signal the
// process ignores or handles itself is left to it). One temporary file
// exists at a time in the process; a second waits for the first to go.
class TTemporaryFile {
public:
    enum class TNaming {
        UnnamedWherePossible,
        Hidden,
    };

    // folder: a descriptor of the folder (O_PATH is enough), kept open by
    // the caller while the object lives.
    TTemporaryFile(int folder, std::string finalName, TNaming naming = TNaming::UnnamedWherePossible);
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile();

    // Creates the file. An unnamed one gets the mode as a new file would
    // (less the umask, or as the folder's default access control list
    // says); a hidden one gets 0600. Gives a descriptor open for reading
    // and writing, which the caller closes before MoveIntoPlace, or -1 with
    // errno set.
    int Create(mode_t mode);
    // Whether the file has had no name, so that its mode is already the
    // one asked for.
    bool Unnamed() const { return unnamed_; }
    // Moves the file over the final name. Gives false with errno set.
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

    int CreateUnnamed(mode_t mode);
    int CreateHidden();
    // Gives the file a free hidden name in the folder, made by make (which
    // sets errno, EEXIST for a name taken), and announces it to the signal
    // handler. Gives false with errno set.
    bool TakeHiddenName(const std::function<bool(const char* name)>& make);
    // Gives the unnamed file a hidden name.
    bool Link();
    std::string Candidate(int attempt) const;

    std::lock_guard<std::mutex> oneAtATime_;
    TInterruptCleanup cleanup_;
    int folder_;
    std::string finalName_;
    TNaming naming_;
    TFileDescriptor unnamedFile_; // a second descriptor of the unnamed file
    bool unnamed_ = false;
    std::string name_; // the hidden name while it exists
};

} // namespace vantrel
