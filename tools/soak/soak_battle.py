#!/usr/bin/env python3
"""A long headless soak of the battle from a fresh save (not part of CI).

Plays WAVES waves without a window, reading the game's progress line for each wave it
reaches, and watches the process: it must not crash, no wave may go on for ever (no new
wave within --wave-limit game seconds, or no line at all within --stall wall seconds),
and its resident memory must stay flat after the first hundred waves.

    tools/soak/soak_battle.py build/src/quillbarrow --waves 2000

Prints one line per hundred waves and a summary; exits 1 when a check fails.
"""
import argparse
import os
import re
import selectors
import subprocess
import sys
import tempfile
import time

PROGRESS = re.compile(r"^wave (\d+), gold ([\d,]+), frames (\d+), game time (\d+):(\d\d):(\d\d), ([\d,]+) game s per wall s")


def resident_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary", help="the built game binary (build/src/quillbarrow)")
    ap.add_argument("--waves", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=24)
    ap.add_argument("--wave-limit", type=float, default=1800, help="game seconds a wave may take at most")
    ap.add_argument("--stall", type=float, default=300, help="wall seconds without a progress line at most")
    ap.add_argument("--growth", type=float, default=0.10, help="resident memory growth allowed after wave 100")
    args = ap.parse_args()

    with tempfile.TemporaryDirectory(prefix="qb_soak_") as root:
        conf = os.path.join(root, "quillbarrow.conf")
        with open(conf, "w") as f:
            f.write("ntp.servers = 127.0.0.1\nntp.deadline_seconds = 0.2\n")
        command = [args.binary, "--headless", "--data-dir", os.path.join(root, "data"), "--config", conf,
                   "--until-wave", str(args.waves + 1), "--seed", str(args.seed), "--no-sync"]
        started = time.monotonic()
        proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        sel = selectors.DefaultSelector()
        sel.register(proc.stderr, selectors.EVENT_READ)
        failures = []
        last_wave, last_game, last_line_at = 0, 0.0, time.monotonic()
        rss_at_100 = None
        rss_max_after_100 = 0
        slowest = (0, 0.0)  # wave, game seconds
        while True:
            if not sel.select(timeout=5):
                if proc.poll() is not None:
                    break
                if time.monotonic() - last_line_at > args.stall:
                    failures.append(f"no progress for {args.stall:.0f} wall seconds after wave {last_wave}")
                    proc.kill()
                    break
                continue
            line = proc.stderr.readline()
            if not line:
                break
            m = PROGRESS.match(line)
            if not m:
                continue
            wave = int(m.group(1))
            game = int(m.group(4)) * 3600 + int(m.group(5)) * 60 + int(m.group(6))
            last_line_at = time.monotonic()
            took = game - last_game
            if wave > last_wave and last_wave > 0 and took > slowest[1]:
                slowest = (last_wave, took)
            if took > args.wave_limit:
                failures.append(f"wave {last_wave} took {took} game seconds")
            last_game = game
            rss = resident_kib(proc.pid)
            if wave >= 100 and rss is not None:
                if rss_at_100 is None:
                    rss_at_100 = rss
                rss_max_after_100 = max(rss_max_after_100, rss)
            if wave > last_wave and wave % 100 == 0:
                print(f"wave {wave}: {m.group(3)} frames, game time {m.group(4)}:{m.group(5)}:{m.group(6)}, "
                      f"{m.group(7)} game s per wall s, resident {rss} KiB", flush=True)
            last_wave = max(last_wave, wave)
        out = proc.stdout.read()
        code = proc.wait()
        wall = time.monotonic() - started
        if code != 0:
            failures.append(f"exit code {code}")
        if last_wave < args.waves + 1 and not failures:
            failures.append(f"stopped at wave {last_wave}")
        if rss_at_100 and rss_max_after_100 > rss_at_100 * (1 + args.growth):
            failures.append(f"resident memory grew from {rss_at_100} KiB at wave 100 to {rss_max_after_100} KiB")
        print(f"exit line: {out.strip().splitlines()[-1] if out.strip() else '(none)'}")
        print(f"wall time {wall:.0f} s; slowest wave {slowest[0]} ({slowest[1]:.0f} game s); "
              f"resident at wave 100 {rss_at_100} KiB, most after it {rss_max_after_100} KiB")
        for f in failures:
            print("FAILED: " + f)
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
