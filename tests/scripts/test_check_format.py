"""scripts/check-format in small git repositories: which files it checks, and what it reports."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "check-format")

GOOD = "int f()\n{\n    return 1;\n}\n"
BAD = "int f() { return 1; }\n"


class Repo:
    def __init__(self, path):
        self.path = path

    def git(self, *args):
        env = dict(os.environ, GIT_AUTHOR_NAME="t", GIT_AUTHOR_EMAIL="t@t", GIT_COMMITTER_NAME="t",
                   GIT_COMMITTER_EMAIL="t@t")
        env.pop("QZ_FORMAT_BASE", None)
        subprocess.run(["git", *args], cwd=self.path, check=True, capture_output=True, env=env)

    def write(self, rel, text):
        full = os.path.join(self.path, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as fh:
            fh.write(text)

    def commit(self, files, message="change"):
        for rel, text in files.items():
            self.write(rel, text)
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)

    def check(self, *args):
        env = dict(os.environ)
        env.pop("QZ_FORMAT_BASE", None)
        done = subprocess.run([sys.executable, SCRIPT, *args], cwd=self.path, capture_output=True, text=True, env=env)
        return done.returncode, done.stdout


@unittest.skipUnless(shutil.which("clang-format") and shutil.which("git"), "needs clang-format and git")
class CheckFormat(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.repo = Repo(os.path.join(self.tmp.name, "repo"))
        os.makedirs(self.repo.path)
        self.repo.git("init", "-q", "-b", "main")
        with open(os.path.join(ROOT, ".clang-format")) as fh:
            style = fh.read()
        # The tree as it stands: one file in the house layout, one not, and a file that is not C++.
        self.repo.commit({".clang-format": style, "src/old/Laid.cpp": GOOD, "src/old/Loose.cpp": BAD,
                          "docs/notes.md": "x\n"}, "start")
        self.repo.commit({"src/old/Later.cpp": GOOD}, "a later commit")

    def tearDown(self):
        self.tmp.cleanup()

    def test_a_branch_checks_what_it_changed_since_main_and_nothing_else(self):
        repo = self.repo
        repo.git("checkout", "-q", "-b", "work")
        repo.commit({"src/new/Fresh.cpp": BAD, "src/old/Laid.cpp": GOOD + "int g() { return 2; }\n"})
        repo.write("tests/Untracked.cpp", BAD)
        repo.write("src/old/Later.cpp", GOOD + "\n\n\n")  # changed and not committed: checked too
        repo.write("docs/notes.md", "y\n")
        status, out = repo.check()
        self.assertEqual(status, 1, out)
        self.assertIn("changed since main", out)
        for path in ("src/new/Fresh.cpp", "src/old/Laid.cpp", "tests/Untracked.cpp", "src/old/Later.cpp"):
            self.assertIn(path, out)
        self.assertNotIn("Loose.cpp", out, "a file the change does not touch is never checked")
        self.assertNotIn("notes.md", out)

        status, out = repo.check("--fix")
        self.assertEqual(status, 0, out)
        status, out = repo.check()
        self.assertEqual(status, 0, out)
        self.assertIn("ok, 3 file(s)", out, "formatted, Later.cpp is again as committed")

    def test_without_a_branch_of_its_own_the_last_commit_is_checked(self):
        repo = self.repo
        status, out = repo.check()
        self.assertEqual(status, 0, out)
        self.assertIn("ok, 1 file(s) (the last commit", out)
        repo.commit({"src/old/Later.cpp": BAD})
        status, out = repo.check()
        self.assertEqual(status, 1, out)
        self.assertIn("src/old/Later.cpp", out)
        self.assertNotIn("Loose.cpp", out)

    def test_a_clone_checks_its_last_commit_or_nothing(self):
        self.repo.commit({"src/old/Later.cpp": BAD})
        for depth, expected in ((None, 1), ("1", 0)):
            with self.subTest(depth=depth):
                clone = Repo(os.path.join(self.tmp.name, f"clone{depth}"))
                args = ["clone", "-q"] + (["--depth", depth] if depth else [])
                subprocess.run(["git", *args, "file://" + self.repo.path, clone.path], check=True, capture_output=True)
                clone.git("checkout", "-q", "--detach")
                status, out = clone.check()
                self.assertEqual(status, expected, out)
                if depth:
                    self.assertIn("ok, 0 file(s)", out, "a shallow clone's one commit has no parent to compare with")

    def test_named_files_and_a_named_base(self):
        repo = self.repo
        status, out = repo.check("src/old/Loose.cpp", "src/old/Laid.cpp", "docs/notes.md")
        self.assertEqual(status, 1, out)
        self.assertIn("1 of 2 file(s)", out)
        status, out = repo.check("--base", "HEAD~1")
        self.assertEqual(status, 0, out)
        self.assertIn("ok, 1 file(s) (changed since HEAD~1)", out)
        status, out = repo.check("--base", "no-such-branch")
        self.assertEqual(status, 2, out)


if __name__ == "__main__":
    unittest.main()
