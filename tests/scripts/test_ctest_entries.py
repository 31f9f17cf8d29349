"""Every ctest entry of the build it runs in starts its program through scripts/test-env, so that
`ctest` started by hand, as the README writes it, gives each test program the suite's own home and
caches and fails a run that wrote into the account's home, as ./test does."""
import json
import os
import subprocess
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEST_ENV = os.path.join(ROOT, "scripts", "test-env")


class CtestEntries(unittest.TestCase):
    def test_every_entry_runs_through_test_env(self):
        # ctest runs this from the build folder whose entries it lists.
        build = os.getcwd()
        self.assertTrue(os.path.exists(os.path.join(build, "CTestTestfile.cmake")), build + " is no build folder")
        done = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        tests = json.loads(done.stdout)["tests"]
        self.assertGreater(len(tests), 1)
        outside = [t["name"] for t in tests if not t.get("command") or t["command"][0] != TEST_ENV]
        self.assertEqual(outside, [], "entries that run their program without scripts/test-env")


if __name__ == "__main__":
    unittest.main()
