// versionfile: the content version file "version.json" of a set of update units (see
// VersionFile.h).
//
//   versionfile HEAD.json UNITS.txt OUT.json
//
// HEAD.json gives the members before the unit list ("newVer", and for the update server "flag",
// "mustUpData", "UpDataUrl"); UNITS.txt names the units, one a line: the unit's path below the
// content root, a tab and the file that holds it. Exit status 1 with a message naming the file or
// unit at fault; 2 for a usage error.
#include "VersionFile.h"

#include "tools/common/ToolFiles.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    return tools::runTool("versionfile", [&] {
        if (argc != 4 || argv[1][0] == '-') {
            std::fprintf(stderr, "usage: versionfile HEAD.json UNITS.txt OUT.json\n");
            return 2;
        }
        const std::string head = argv[1];
        tools::ToolFiles::write(
            argv[3], versionfile::VersionFile::build(head, tools::ToolFiles::read(head, std::size_t(1) << 20),
                                                     versionfile::VersionFile::readUnits(argv[2])));
        return 0;
    });
}
