/*
 * Passes the arguments to RunCli and turns standard exceptions into a message on stderr and a
 * failure status.
 */
#include "CliDiagnostic.h"
#include "CliProgram.h"
#include "ExitStatus.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    try {
        // Skips the program name; with argc 0, adding 1 would start the range past its end.
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        return vantrel::RunCli(args, stdout, stderr);
    } catch (const std::bad_alloc&) {
        // Said without making a string: there may be no memory for one.
        std::fputs("vantrel-cli: out of memory\n", stderr);
        return vantrel::ExitFailure;
    } catch (const std::exception& error) {
        std::fputs(vantrel::Diagnostic(error.what()).c_str(), stderr);
        return vantrel::ExitFailure;
    }
}
