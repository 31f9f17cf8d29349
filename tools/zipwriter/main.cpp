// zipwriter: a zip archive of a folder, the same bytes every time (see ZipWriter.h).
//
//   zipwriter FOLDER OUT.zip [INSIDE]
//   zipwriter --list LIST.txt OUT.zip
//
// Every file below FOLDER becomes an entry named by its path below it, or INSIDE/path when a
// folder inside the archive is given. With --list, the entries are those the list names, one a
// line: the entry's name, a tab and the file that holds its bytes. Exit status 1 with a message naming the entry or file at
// fault; 2 for a usage error.
#include "ZipWriter.h"

#include "tools/common/ToolFiles.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    return tools::runTool("zipwriter", [&] {
        if (argc == 4 && std::string(argv[1]) == "--list") {
            tools::ToolFiles::write(argv[3], zipwriter::ZipWriter::write(zipwriter::ZipWriter::collectList(argv[2])));
            return 0;
        }
        if ((argc != 3 && argc != 4) || argv[1][0] == '-') {
            std::fprintf(stderr, "usage: zipwriter FOLDER OUT.zip [INSIDE] | zipwriter --list LIST.txt OUT.zip\n");
            return 2;
        }
        const std::string inside = argc == 4 ? argv[3] : "";
        tools::ToolFiles::write(argv[2], zipwriter::ZipWriter::write(zipwriter::ZipWriter::collect(argv[1], inside)));
        return 0;
    });
}
