#!/usr/bin/env python3
"""Makes the game's generated content: templates, armatures, art, cards, almanac, waves, scenes, sounds.

    python3 tools/content/build.py             writes into the repository's assets/
    python3 tools/content/build.py --out DIR   writes into DIR instead
    python3 tools/content/build.py --check     makes everything in a temporary folder and lists every
                                               committed file that differs (exit code 1 if any)

Standard library only; the output is the same on every run. Each table of kinds lives in its own
module (see docs/adding-a-kind.md); the order below is the order they run in, so a later stage can
read what an earlier one made.
"""

import argparse
import importlib
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # leave no caches beside the tables
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from writer import ContentError, Output  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")

STAGES = [
    "zombies.walking", "zombies.armoured", "zombies.special",
    "plants.shooters", "plants.lobbers", "plants.mushrooms", "plants.close_range", "plants.producers",
    "projectiles", "pvp", "waves", "field", "subtitles", "sounds.interface",
    "scenes.levels", "scenes.menus",
]


def make(mark):
    out = Output(mark=mark)
    for stage in STAGES:
        importlib.import_module(stage).build(out)
    out.finish()
    return out


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--out", help="folder to write into (default: the repository's assets/)")
    p.add_argument("--check", action="store_true", help="compare with the committed assets instead of writing")
    p.add_argument("--no-marks", action="store_true", help=argparse.SUPPRESS)
    a = p.parse_args(argv)
    try:
        out = make(not a.no_marks)
    except ContentError as e:
        print("content: %s" % e, file=sys.stderr)
        return 2
    if a.check:
        with tempfile.TemporaryDirectory(prefix="hedgerow-content-") as tmp:
            out.write(tmp)
            faults = out.differences(tmp, ASSETS)
            for path, fault in faults:
                print("assets/%s: %s" % (path, fault))
            if faults:
                print("content: %d of the committed files are not what the tables make; run "
                      "python3 tools/content/build.py and commit" % len(faults), file=sys.stderr)
                return 1
        print("content: all %d generated files match" % len(out.files))
        return 0
    target = a.out or ASSETS
    # Files this pipeline made before that no table makes now (a kind renamed or removed) go.
    for path in out.stale(target):
        os.remove(os.path.join(target, *path.split("/")))
        print("content: removed %s, which nothing makes any more" % path)
    out.write(target)
    print("content: wrote %d files into %s" % (len(out.files), target))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
