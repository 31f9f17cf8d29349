// zipwriter: a zip archive of a folder, the same bytes every time (see ZipWriter.h).
//
//   zipwriter FOLDER OUT.zip [INSIDE]
//
// Every file below FOLDER becomes an entry named by its path below it, or INSIDE/path when a
// folder inside the archive is given. Exit status 1 with a message naming the entry or file at
// fault; 2 for a usage error.
#include "ZipWriter.h"

#include "tools/common/ToolFiles.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    return tools::runTool("zipwriter", [&] {
        if ((argc != 3 && argc != 4) || argv[1][0] == '-') {
            std::fprintf(stderr, "usage: zipwriter FOLDER OUT.zip [INSIDE]\n");
            return 2;
        }
        const std::string inside = argc == 4 ? argv[3] : "";
        tools::ToolFiles::write(argv[2], zipwriter::ZipWriter::write(zipwriter::ZipWriter::collect(argv[1], inside)));
        return 0;
    });
}
