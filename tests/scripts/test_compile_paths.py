"""No compilation of the build it runs in defines a macro that holds a path of the clone: the
compiler cache keys a file by its command line, where it makes the include paths relative to the
source tree but cannot touch a definition, so such a file would miss the cache in every other clone
(cmake/BuildPaths.h names those paths instead)."""
import json
import os
import shlex
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def definitions(command):
    args = shlex.split(command)
    for i, a in enumerate(args):
        if a == "-D" and i + 1 < len(args):
            yield args[i + 1]
        elif a.startswith("-D"):
            yield a[2:]


class CompilePaths(unittest.TestCase):
    def test_no_definition_holds_a_path_of_the_clone(self):
        # ctest runs this from the build folder whose compilations it reads.
        build = os.getcwd()
        db = os.path.join(build, "compile_commands.json")
        self.assertTrue(os.path.exists(db), db)
        with open(db) as fh:
            entries = json.load(fh)
        self.assertGreater(len(entries), 1)
        found = sorted({f"{os.path.relpath(e['file'], build)}: -D{d}"
                        for e in entries for d in definitions(e["command"]) if ROOT in d or build in d})
        self.assertEqual(found, [], "definitions that hold a path of this clone:\n" + "\n".join(found))


if __name__ == "__main__":
    unittest.main()
