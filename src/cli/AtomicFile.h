#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace vantrel {

// A file that appears under its name whole or not at all: it is written to
// a temporary file in the same directory and renamed over the name by
// Commit. Until then the temporary is removed on destruction.
class TAtomicFile {
public:
    explicit TAtomicFile(std::string path);
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;
    ~TAtomicFile();

    // Creates the temporary file. Gives the message on error.
    std::optional<std::string> Open();
    // The temporary file, open for writing between Open and Commit.
    std::FILE* Stream() const { return stream_.get(); }
    // Flushes the temporary to the disk and renames it to the path.
    std::optional<std::string> Commit();

private:
    struct TCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    std::string path_;
    std::string temporaryPath_;
    std::unique_ptr<std::FILE, TCloser> stream_;
};

} // namespace vantrel
