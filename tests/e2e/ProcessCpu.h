#pragma once

#include <chrono>
#include <sys/types.h>

namespace vantrel::e2e {

// User plus system CPU time that a running process has used so far, from
// /proc/PID/stat (clock-tick resolution).
std::chrono::microseconds CpuTimeOf(pid_t pid);

} // namespace vantrel::e2e
