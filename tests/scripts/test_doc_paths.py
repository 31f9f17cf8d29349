"""The paths docs/architecture.md and README.md name exist, so the map leads where it says."""
import os
import re
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DOCS = ("docs/architecture.md", "README.md")
# Paths from the repository's root, and paths under src/ as the docs write them (qz/ui/GameUI).
TOP = ("src", "tests", "tools", "content", "bench", "scripts", "cmake", "fuzz", "docs")
LAYERS = ("app", "qz", "tarvix", "ziparchive", "crypto", "kit", "engine", "platform", "base")
PATH = re.compile(r"(?<![\w./$-])((?:%s)/[\w./-]*\w)" % "|".join(TOP + LAYERS))
# Words that stand for a name the reader fills in (bench/NAME.cpp, build/PRESET/...).
PLACEHOLDER = re.compile(r"\b(NAME|FILE|PRESET|DIR|LAYER|FOLDER|SECONDS)\b")


def named_paths(text):
    for m in PATH.finditer(text):
        path = m.group(1)
        if PLACEHOLDER.search(path) or text[m.end():m.end() + 1] in "<*":
            continue
        yield path


def exists(path):
    candidates = [path] if path.split("/")[0] in TOP else [os.path.join("src", path), path]
    for c in candidates:
        full = os.path.join(ROOT, c)
        # A class is often named without its extension (base/Value, engine/core/Engine).
        if any(os.path.exists(full + ext) for ext in ("", ".h", ".cpp", ".py")):
            return True
    return False


class DocPaths(unittest.TestCase):
    def test_every_named_path_exists(self):
        missing = []
        for doc in DOCS:
            with open(os.path.join(ROOT, doc), encoding="utf-8") as fh:
                for n, line in enumerate(fh, 1):
                    missing += [f"{doc}:{n}: {p}" for p in named_paths(line) if not exists(p)]
        self.assertEqual(missing, [], "paths the docs name that do not exist:\n" + "\n".join(missing))

    def test_a_missing_path_is_found(self):
        found = list(named_paths("see src/qz/NoSuchFolder/README.md and qz/ui/GameUI, not build/ci/x"))
        self.assertEqual(found, ["src/qz/NoSuchFolder/README.md", "qz/ui/GameUI"])
        self.assertFalse(exists(found[0]))
        self.assertTrue(exists(found[1]))


if __name__ == "__main__":
    unittest.main()
