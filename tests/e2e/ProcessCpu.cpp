#include "ProcessCpu.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace vantrel::e2e {

std::chrono::microseconds CpuTimeOf(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        throw std::runtime_error("cannot read /proc/" + std::to_string(pid) + "/stat");
    // The command name may hold spaces; the fields after it are plain. From
    // the state (field 3), utime and stime are fields 14 and 15.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    long long userTicks = 0;
    long long systemTicks = 0;
    fields >> userTicks >> systemTicks;
    const long long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    return std::chrono::microseconds((userTicks + systemTicks) * 1'000'000 / ticksPerSecond);
}

} // namespace vantrel::e2e
