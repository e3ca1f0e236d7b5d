#pragma once

#include <filesystem>
#include <string>

namespace vantrel::e2e {

// Figures that are reported, not asserted: printed and kept in a file.
class TMeasurementLog {
public:
    // Starts the file afresh.
    explicit TMeasurementLog(std::filesystem::path file);

    void Record(const std::string& line) const;

private:
    std::filesystem::path file_;
};

} // namespace vantrel::e2e
