/*
 * Ties a file descriptor's lifetime to one object: moving hands the number over and leaves -1
 * behind, so two objects never close the same one through a move.
 */
#pragma once

#include <unistd.h>

namespace vantrel::e2e {

// Owns one open file descriptor and closes it when it goes.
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
        // Release empties the source before Reset runs, so moving an object onto itself closes
        // nothing and keeps its descriptor.
        Reset(other.Release());
        return *this;
    }
    ~TFileDescriptor() { Reset(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }

    int Release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

    void Reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

} // namespace vantrel::e2e
