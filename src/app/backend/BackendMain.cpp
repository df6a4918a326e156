/*
 * Parses the arguments and runs the command they name; bad arguments print the usage and exit with
 * 2.
 */
#include <cstdlib>
#include <iostream>

#include "app/backend/BackendCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const backend::ParsedBackendOptions parsed = backend::ParseBackendOptions(args);
    if (!parsed.options) {
        std::cerr << "anvilworks-backend: " << parsed.error << "\n" << backend::BackendUsage();
        return 2;
    }
    const char* database = std::getenv(backend::kDatabaseVariable);
    // An unset variable becomes an empty string, since std::string cannot be built from null.
    return backend::RunBackendCommand(*parsed.options, database ? database : "", std::cout, std::cerr);
}
