#pragma once

#include <utility>

#include <unistd.h>

namespace vantrel {

// An open file descriptor, closed when it goes; -1 holds none.
class TFileDescriptor {
public:
    TFileDescriptor() = default;
    explicit TFileDescriptor(int fd)
        : fd_(fd)
    {
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    TFileDescriptor(TFileDescriptor&& other) noexcept
        : fd_(other.Release())
    {
    }
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }
    ~TFileDescriptor() { Reset(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Gives the descriptor up without closing it.
    int Release() { return std::exchange(fd_, -1); }
    // Closes the one held, then holds this one.
    void Reset(int fd = -1)
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = fd;
    }
    // Closes now. Gives false with errno set when the last writes failed.
    bool Close() { return close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_ = -1;
};

} // namespace vantrel
