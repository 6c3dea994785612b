#!/usr/bin/env python3
"""Prints the benchmark table from the rows file and hyperfine's JSON exports.

Usage: report.py RESULTS_DIR
RESULTS_DIR/rows.tsv has one line per command: job, name, status, peak KiB, command.
RESULTS_DIR/<job>.json is hyperfine's --export-json output for that job.
"""
import json
import os
import sys

# (job, peer, factor): nvk must take at most peer's median / factor.
GOALS = [("find", "find", 1.2), ("find", "fdfind", 2.0), ("text", "grep", 2.0),
         ("text", "rg", 1 / 1.1), ("same", "jdupes", 2.0), ("double", "pipeline", 2.0)]


def load_rows(results):
    rows = []
    with open(os.path.join(results, "rows.tsv")) as f:
        for line in f:
            job, name, status, peak, command = line.rstrip("\n").split("\t", 4)
            rows.append({"job": job, "name": name, "status": status, "peak": peak,
                         "command": command, "median": None, "cpu": None})
    return rows


def add_medians(results, rows):
    for job in dict.fromkeys(r["job"] for r in rows):
        path = os.path.join(results, f"{job}.json")
        if not os.path.exists(path):
            continue
        with open(path) as f:
            timed = {r["command"]: r for r in json.load(f)["results"]}
        for r in rows:
            if r["job"] == job and r["name"] in timed:
                r["median"] = timed[r["name"]]["median"]
                r["cpu"] = timed[r["name"]]["user"] + timed[r["name"]]["system"]


def reference(rows, job):
    timed = [r for r in rows if r["job"] == job and r["median"]]
    nvk = [r for r in timed if r["name"] == "nvk"]
    return (nvk or timed or [None])[0]


def print_table(rows):
    head = ("job", "command", "median s", "ratio", "cpu s", "peak MiB", "status")
    table = [head]
    for r in rows:
        ref = reference(rows, r["job"])
        median = f"{r['median']:.3f}" if r["median"] else "-"
        ratio = f"{r['median'] / ref['median']:.2f}" if r["median"] and ref else "-"
        cpu = f"{r['cpu']:.3f}" if r["cpu"] is not None else "-"
        peak = f"{int(r['peak']) / 1024:.1f}" if r["peak"].isdigit() else "-"
        table.append((r["job"], r["name"], median, ratio, cpu, peak, r["status"]))
    widths = [max(len(row[i]) for row in table) for i in range(len(head))]
    for row in table:
        print("  ".join(c.ljust(w) if i in (0, 1, 6) else c.rjust(w)
                        for i, (c, w) in enumerate(zip(row, widths))).rstrip())
    print("\nratio: median / median of nvk (or of the job's first command when nvk was not timed)")
    print("cpu: mean user + system time; far below the median means the core was shared")
    print("\ncommands:")
    for r in rows:
        print(f"  {r['job']:6}  {r['name']:8}  {r['command']}")


def print_goals(rows):
    by = {(r["job"], r["name"]): r["median"] for r in rows}
    lines = []
    for job, peer, factor in GOALS:
        nvk, other = by.get((job, "nvk")), by.get((job, peer))
        if not nvk or not other:
            continue
        speedup = other / nvk
        want = f"at least {factor:.1f}x {peer}" if factor >= 1 else f"within {1 / factor:.1f}x {peer}"
        met = "met" if speedup >= factor else "NOT met"
        lines.append(f"  {job:6}  {want:24}  nvk is {speedup:.2f}x as fast  {met}")
    if lines:
        print("\ngoals:")
        print("\n".join(lines))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    rows = load_rows(sys.argv[1])
    add_medians(sys.argv[1], rows)
    print_table(rows)
    print_goals(rows)


if __name__ == "__main__":
    main()
