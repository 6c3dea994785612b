#!/usr/bin/env python3
"""Checks that the peer tools agree on what they find in the corpus before they are timed.

Usage: check_peers.py CORPUS MANIFEST
Prints one line per job and exits 1 when peers that should agree do not.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def run(cmd, cwd=None):
    env = dict(os.environ, LC_ALL="C")
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, cwd=cwd)
    return done.stdout


def lines(out):
    return [x for x in out.split(b"\n") if x]


def groups(out):
    """Groups of the fdupes output format: paths, one per line, groups split by blank lines."""
    result, current = [], []
    for x in out.split(b"\n"):
        if x:
            current.append(x)
        elif current:
            result.append(current)
            current = []
    if current:
        result.append(current)
    return result


def have(tool):
    return shutil.which(tool) is not None


def verdict(ok):
    return "agree" if ok else "DISAGREE"


def check_walk(corpus, m):
    found = set(lines(run(["find", corpus, "-type", "f", "-size", "+100c", "-printf", "%p\n"])))
    text = f"find: find {len(found)} files over 100 bytes, generator {m['files_over_100_bytes']}"
    ok = len(found) == m["files_over_100_bytes"]
    if have("fdfind"):
        fd = set(lines(run(["fdfind", "-j1", "-HI", "-t", "f", "-S", "+100b", ".", corpus])))
        extra, missing = fd - found, found - fd
        # fd's "+100b" means "at least 100 bytes", find's "+100c" means "more than 100".
        edge = sum(1 for p in extra if os.path.getsize(p) == 100)
        text += f", fdfind {len(fd)} (of which {edge} of exactly 100 bytes)"
        ok = ok and not missing and len(extra) == edge
    return ok, text


def check_text(corpus, m):
    needle = m["needle"]
    g = set(lines(run(["grep", "-rlaF", needle, corpus])))
    text = f"text: grep {len(g)} files with {needle}, generator {m['needle_files']}"
    ok = len(g) == m["needle_files"]
    if have("rg"):
        r = set(lines(run(["rg", "-j1", "-uuu", "-a", "--no-config", "-lF", needle, corpus])))
        text += f", rg {len(r)} ({'same set' if r == g else 'different sets'})"
        ok = ok and r == g
    return ok, text


def check_same(corpus, m):
    counts, ok = [], True
    want = (m["duplicate_files"], m["duplicate_groups"])
    with tempfile.TemporaryDirectory() as cwd:  # rmlint may leave files in its folder
        for tool, cmd in [("jdupes", ["jdupes", "-r", "-q", corpus]),
                          ("fdupes", ["fdupes", "-r", "-q", corpus]),
                          ("rmlint", ["rmlint", "-T", "df", "-r", "-F", "-o", "fdupes", corpus])]:
            if not have(tool):
                continue
            g = groups(run(cmd, cwd))
            got = (sum(len(x) for x in g), len(g))
            counts.append(f"{tool} {got[0]} files in {got[1]} groups")
            ok = ok and got == want
    text = f"same: generator {want[0]} files in {want[1]} groups, " + ", ".join(counts)
    return ok, text


def check_double(corpus, m):
    names = lines(run(["find", corpus, "-type", "f", "-printf", "%f\n"]))
    counts = {}
    for n in names:
        counts[n] = counts.get(n, 0) + 1
    repeated = sum(1 for c in counts.values() if c > 1)
    text = f"double: {repeated} names used by more than one file, generator {m['repeated_names']}"
    return repeated == m["repeated_names"], text


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    corpus, manifest = sys.argv[1], sys.argv[2]
    with open(manifest) as f:
        m = json.load(f)
    all_ok = True
    for check in (check_walk, check_text, check_same, check_double):
        ok, text = check(corpus, m)
        print(f"  {verdict(ok):8}  {text}")
        all_ok = all_ok and ok
    sys.exit(0 if all_ok else 1)


if __name__ == "__main__":
    main()
