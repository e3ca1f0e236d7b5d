#pragma once

#include <utility>

#include <unistd.h>

namespace vantrel {

// An open file descriptor, closed when it goes.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd)
        : fd_(fd)
    {
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    ~TFileDescriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now. Gives false with errno set when the last writes failed.
    bool Close() { return close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

} // namespace vantrel
