// The client's entry point: reads the options and runs the client.
#include "app/ClientOptions.h"
#include "app/ClientRun.h"
#include "base/Error.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ClientOptions options;
    try {
        options = ClientOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const base::Error& e) {
        std::cerr << "qzclient: " << e.message() << "\n" << ClientOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << ClientOptions::usage();
        return 0;
    }
    // Without --settings, the settings file the build puts beside the program.
    if (options.settings.empty()) {
        std::error_code ec;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
        options.settings = (ec ? std::filesystem::path(argv[0]) : program).parent_path() / "settings.json";
    }
    return ClientRun::run(options, std::cout, std::cerr);
}
