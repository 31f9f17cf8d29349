"""scripts/check-layers on small source trees: what it refuses and what it lets through."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "check-layers")


def run(tree):
    """Writes `tree` ({path under src/: included headers}) and runs the check on it."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "src")
        for path, includes in tree.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as fh:
                for inc in includes:
                    fh.write(f"#include {inc}\n" if inc.startswith("<") else f'#include "{inc}"\n')
        done = subprocess.run([sys.executable, SCRIPT, src], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayers(unittest.TestCase):
    def test_the_repository_passes(self):
        done = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)

    def test_includes_down_or_across_pass(self):
        tree = {
            "kit/A.h": ["engine/B.h", "platform/C.h", "base/D.h", "<vector>"],
            "platform/W.cpp": ["<SDL.h>", "<SDL_mixer.h>", "<EGL/egl.h>", "<GLES3/gl3.h>", "<curl/curl.h>",
                               "<pango/pangocairo.h>", "<cairo.h>", "<fontconfig/fontconfig.h>"],
            "qz/net/client/QzClient.h": ["qz/common/Debug.h", "qz/net/client/packet/PacketFrame.h",
                                         "qz/idea/fb/FBProcessor.h", "qz/idea/fb/protocol/FBData.h",
                                         "qz/ui/displays/family/familyFight/FFFightReport.h"],
            "qz/ui/displays/family/familyFight/FFFightReport.h": ["qz/net/data/Record.h"],
            # The guild challenge's screens beside its replay records are interface files.
            "qz/ui/displays/family/familyFight/FamilyFightPage.h": [
                "qz/ui/GameUI.h", "qz/ui/displays/family/familyFight/FFFightReport.h"],
            "qz/game/GameClient.h": ["qz/net/client/QzClient.h", "qz/idea/fb/ModFB.h",
                                     "qz/idea/fb/FBSweepManager.h", "qz/ui/data/UIListRankData.h"],
            "qz/ui/GameUI.h": ["qz/game/GameHandle.h", "tarvix/ConvertedMovieClip.h", "qz/idea/fb/FBPage.h",
                               "qz/skills/battle/Battle.h", "kit/core/KitControl.h"],
            "qz/welcome/Welcome.h": ["qz/ui/GameUI.h", "qz/AppConfig.h"],
            "qz/Game.h": ["qz/welcome/Welcome.h", "qz/ui/GameUI.h"],
            "qz/idea/fb/FBPage.h": ["qz/idea/fb/FBSweepManager.h", "qz/ui/QZKitControl.h"],
            # The dungeon's data manager, header and source, is interface by its exception.
            "qz/idea/fb/FBDataManager.h": ["qz/ui/data/KeptPopUp.h", "qz/game/dataCenter/managers/IFBDataManager.h"],
            "qz/idea/fb/FBDataManager.cpp": ["qz/idea/fb/FBDataManager.h", "qz/ui/data/ManagerSupport.h"],
            "qz/ui/data/DataManagers.cpp": ["qz/idea/fb/FBDataManager.h"],
            "qz/skills/battle/Battle.h": ["tarvix/ConvertedMovieClip.h", "qz/ui/QZKitControl.h"],
            "tarvix/ConvertedMovieClip.h": ["qz/common/QZUtil.h"],
            "app/ClientRun.cpp": ["qz/Game.h", "platform/Loop.h"],
        }
        status, out = run(tree)
        self.assertEqual(status, 0, out)

    def test_upward_includes_and_system_libraries_are_refused(self):
        # Each case: the including file, what it includes, and the words the refusal must hold.
        cases = [
            ("engine/A.h", "kit/B.h", "from a higher layer"),
            ("qz/common/A.h", "app/ClientRun.h", "from a higher layer"),
            ("qz/common/A.h", "qz/net/client/QzClient.h", "(network) from common"),
            ("qz/common/A.h", "tarvix/Clip.h", "(interface) from common"),
            ("qz/net/client/A.h", "qz/game/GameClient.h", "(game) from network"),
            ("qz/game/A.h", "qz/ui/GameUI.h", "(interface) from game"),
            ("qz/game/A.h", "qz/ui/data/OtherData.h", "(interface) from game"),
            ("qz/ui/A.h", "qz/welcome/Welcome.h", "(shell) from interface"),
            ("qz/ui/A.h", "qz/AppConfig.h", "(shell) from interface"),
            ("qz/idea/fb/FBProcessor.h", "qz/idea/fb/FBPage.h", "(interface) from network"),
            ("qz/ui/displays/family/familyFight/FFFightReport.h", "qz/ui/GameUI.h", "(interface) from network"),
            ("qz/net/client/A.h", "qz/ui/displays/family/FamilyPage.h", "(interface) from network"),
            ("qz/net/client/B.h", "qz/ui/displays/family/familyFight/FamilyFightPage.h", "(interface) from network"),
            ("qz/idea/fb/protocol/FBData.h", "qz/idea/fb/ModFB.h", "(game) from network"),
            ("qz/idea/fb/ModFB.h", "qz/ui/GameUI.h", "(interface) from game"),
            ("qz/idea/fb/FBSweepManager.h", "qz/idea/fb/FBPage.h", "(interface) from game"),
            ("qz/idea/fb/ModFB.h", "qz/idea/fb/FBDataManager.h", "(interface) from game"),
            ("kit/A.cpp", "<SDL.h>", "system library header SDL.h outside platform/"),
            ("engine/A.cpp", "<cairo.h>", "system library"),
            ("qz/common/A.cpp", "<curl/curl.h>", "system library"),
            ("qz/common/B.cpp", "<SDL_mixer.h>", "system library"),
            ("app/A.cpp", "<EGL/egl.h>", "system library"),
            ("kit/B.cpp", "<pango/pango.h>", "system library"),
            ("base/A.cpp", "<fontconfig/fontconfig.h>", "system library"),
            ("engine/B.cpp", "<GLES3/gl3.h>", "system library"),
        ]
        for path, include, words in cases:
            with self.subTest(path=path, include=include):
                status, out = run({path: [include]})
                self.assertEqual(status, 1, out)
                self.assertIn(path + ":1:", out)
                self.assertIn(words, out)

    def test_files_outside_the_known_folders_are_refused(self):
        for path in ("misc/A.h", "qz/other/A.h"):
            with self.subTest(path=path):
                status, out = run({path: []})
                self.assertEqual(status, 1, out)
                self.assertIn(path + ": folder is not a known", out)


if __name__ == "__main__":
    unittest.main()
