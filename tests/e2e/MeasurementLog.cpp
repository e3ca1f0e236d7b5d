/*
 * Empties the log file on construction, then prints and appends each record, reopening the file so
 * every line is flushed at once.
 */
#include "MeasurementLog.h"

#include <fstream>
#include <iostream>

namespace vantrel::e2e {

TMeasurementLog::TMeasurementLog(std::filesystem::path file)
    : file_(std::move(file))
{
    std::ofstream(file_, std::ios::trunc);
}

void TMeasurementLog::Record(const std::string& line) const
{
    std::cout << "[ MEASURED ] " << line << std::endl;
    std::ofstream(file_, std::ios::app) << line << '\n';
}

} // namespace vantrel::e2e
