// The client's entry point: reads the options and runs the client.
#include "app/ClientOptions.h"
#include "app/ClientRun.h"
#include "base/Error.h"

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
    return ClientRun::run(options, std::cout, std::cerr);
}
