#!/usr/bin/env python3
"""Simulated seconds per wall second of the game binary running a full lawn through its script runner.

    bench/runner_lawn.py [--rounds 5] [--cpu 3] [--seconds 60] BINARY [BINARY ...]

The script plants 45 pea shooters on the test lawn and spawns 200 plain zombies in the first two
seconds, as a player's full lawn looks; the run then goes on to --seconds at 0.02 s a frame, with
the interface view installed as every scripted run has it. Each binary runs the long run and a short
one (--short seconds) in turn, round after round, pinned to one CPU, so a noisy machine weighs on
all of them alike. Steady play is the difference of the two: start-up, the first loads and the
spawns fall into both and cancel.

Prints, per binary, the medians: whole run (ms and simulated/wall), and steady play (us a frame and
simulated/wall), in wall time and in the process's CPU time (what a quiet machine's wall time
would be: on a shared one the wall counts the other programs too); and, with two binaries, the
ratio of each figure of the first to the second per round, and its median.
"""
import argparse
import os
import resource
import statistics
import subprocess
import tempfile
import time

ROW_Y = [2.0, 0.4, -1.2, -2.8, -4.4]


def write_script(path):
    lines = []
    for row, y in enumerate(ROW_Y):
        for col in range(9):
            x = -5.5 + 1.6 * col
            lines.append(f'{{"t":0,"spawn":"Obj_豌豆射手","at":[{x:.2f},{y}],"camp":1,"facing":1}}')
    for i in range(200):
        y = ROW_Y[i % 5]
        x = 8.5 + 4.5 * (i // 5) / 40
        t = 0.02 * (i // 5)  # five a frame, all out by 0.8 s
        lines.append(f'{{"t":{t:.2f},"spawn":"Obj_普通僵尸","at":[{x:.3f},{y}],"camp":2,"facing":-1}}')
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binaries", nargs="+")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--cpu", default="", help="taskset CPU list (default: no pinning)")
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--short", type=float, default=10)
    ap.add_argument("--scene", default="场景_测试_草坪")
    args = ap.parse_args()

    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    work = tempfile.mkdtemp(prefix="hedgerow_lawn")
    script = os.path.join(work, "lawn.jsonl")
    write_script(script)
    pin = ["taskset", "-c", args.cpu] if args.cpu else []

    def timed(binary, seconds):
        cmd = pin + [binary, "--headless", "--scene", args.scene, "--seconds", str(seconds), "--dt", "0.02",
                     "--seed", "7", "--script", script]
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run(cmd, env=env, cwd=root, check=True, capture_output=True)
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        return wall, cpu

    frames = (args.seconds - args.short) / 0.02
    figures = {b: {"whole": [], "steady": [], "whole_cpu": [], "steady_cpu": []} for b in args.binaries}
    for _ in range(args.rounds):
        for b in args.binaries:
            long_wall, long_cpu = timed(b, args.seconds)
            short_wall, short_cpu = timed(b, args.short)
            f = figures[b]
            f["whole"].append(long_wall)
            f["steady"].append((long_wall - short_wall) / frames)
            f["whole_cpu"].append(long_cpu)
            f["steady_cpu"].append((long_cpu - short_cpu) / frames)
    for b in args.binaries:
        f = {k: statistics.median(v) for k, v in figures[b].items()}
        print(f"wall: whole {f['whole'] * 1000:7.1f} ms ({args.seconds / f['whole']:6.1f}x)  "
              f"steady {f['steady'] * 1e6:6.1f} us/frame ({0.02 / f['steady']:6.1f}x)   "
              f"cpu: whole {f['whole_cpu'] * 1000:7.1f} ms ({args.seconds / f['whole_cpu']:6.1f}x)  "
              f"steady {f['steady_cpu'] * 1e6:6.1f} us/frame ({0.02 / f['steady_cpu']:6.1f}x)   {b}")
    if len(args.binaries) == 2:
        a, b = args.binaries
        for key in ("whole", "steady", "whole_cpu", "steady_cpu"):
            r = [x / y for x, y in zip(figures[a][key], figures[b][key])]
            print(f"ratio first/second, {key:10s}: " + " ".join(f"{v:.2f}" for v in r) +
                  f"  median {statistics.median(r):.2f}")

if __name__ == "__main__":
    main()
