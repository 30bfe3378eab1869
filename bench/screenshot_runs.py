#!/usr/bin/env python3
"""Wall time of whole headless screenshot runs of the game binary, the way a test or a tool starts them.

    bench/screenshot_runs.py [--runs 7] [--cpus 0-7] [--scene S] [--level L] BINARY [BINARY ...]

Each binary is timed in turn, round after round, so a noisy machine weighs on all of them alike:
  cold   an empty data folder each run (the rasters and the font record are made afresh)
  warm   a data folder filled by one run beforehand (rasters read back)
  none   no data folder (nothing kept; nothing read back)
  help   --help alone: starting the process and loading its libraries
Prints the median and the fastest run of each, in milliseconds.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binaries", nargs="+")
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--cpus", default="", help="taskset CPU list, e.g. 0-7 (default: no pinning)")
    ap.add_argument("--scene", default="场景_关卡_前院白天1")
    ap.add_argument("--level", default="1-1")
    ap.add_argument("--modes", default="cold,warm,none,help")
    args = ap.parse_args()

    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))  # runs start in the repository
    out = tempfile.mkdtemp(prefix="hedgerow_shots")
    pin = ["taskset", "-c", args.cpus] if args.cpus else []

    def command(binary, data_dir):
        cmd = [binary, "--headless", "--scene", args.scene, "--seconds", "5", "--screenshot", os.path.join(out, "shot.png")]
        if args.level:
            cmd += ["--level", args.level]
        if data_dir:
            cmd += ["--data-dir", data_dir]
        return cmd

    warm = {}
    for b in args.binaries:
        warm[b] = tempfile.mkdtemp(prefix="hedgerow_warm")
        subprocess.run(command(b, warm[b]), env=env, cwd=root, check=True, capture_output=True)

    try:
        for mode in args.modes.split(","):
            times = {b: [] for b in args.binaries}
            for _ in range(args.runs):
                for b in args.binaries:
                    fresh = tempfile.mkdtemp(prefix="hedgerow_cold") if mode == "cold" else None
                    if mode == "help":
                        cmd = [b, "--help"]
                    else:
                        cmd = command(b, fresh if mode == "cold" else warm[b] if mode == "warm" else None)
                    start = time.perf_counter()
                    subprocess.run(pin + cmd, env=env, cwd=root, check=True, capture_output=True)
                    times[b].append((time.perf_counter() - start) * 1000)
                    if fresh:
                        shutil.rmtree(fresh)
            for b in args.binaries:
                print(f"{mode:5s} median {statistics.median(times[b]):7.1f} ms  fastest {min(times[b]):7.1f} ms  {b}")
    finally:
        for d in list(warm.values()) + [out]:
            shutil.rmtree(d, ignore_errors=True)


if __name__ == "__main__":
    main()
