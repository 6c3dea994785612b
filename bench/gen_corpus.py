#!/usr/bin/env python3
"""Builds a deterministic file tree for timing nvk against find, grep, rg, fd and the duplicate finders.

At scale 1: about 200,000 files in 40,000 folders, a few folders of 10,000 entries, chains down to
depth 30, duplicate groups, near-duplicates that are not duplicates, a planted needle string,
hidden files, symbolic links (to files, to folders, dangling) and names with spaces and UTF-8.
A summary goes to stdout and, as JSON, to the manifest beside the tree (never inside it).
"""
import argparse
import bisect
import json
import math
import os
import random
import shutil
import sys
import time
from collections import Counter

import corpus_text as ct

NEEDLE = b"NvkNeedle4711"
HEADER_LEN = 9  # "f%07x " makes every generated content unique
POOL_SIZE = 4 << 20
MIN_SIZE, MAX_SIZE = 16, 1 << 20
DEPTH_SHARE = [0.0006, 0.004, 0.02, 0.06, 0.12, 0.17, 0.18, 0.16, 0.12, 0.08, 0.05, 0.0354]
MTIME_BASE = 1577836800  # 2020-01-01 UTC
MTIME_SPAN = 4 * 365 * 86400


class Plan:
    """Everything to be written, decided before the first byte is written."""

    def __init__(self, rng, scale):
        self.rng, self.scale = rng, scale
        self.dirs = [("", 0)]  # (relative path, depth); index 0 is the root
        self.dir_names = [set()]  # lower-cased names used in each folder
        self.files = []  # (dir, name, kind, data); kind u=unique, c=copy, v=variant
        self.links = []  # (dir, name, target)
        self.serial = 0
        self.groups = []
        self.near = 0
        self.same_name_groups = 0

    # folders -------------------------------------------------------------------------------
    def add_dir(self, parent, name=None):
        name = self.unique_name(parent, name or ct.folder_name(self.rng))
        path = os.path.join(self.dirs[parent][0], name)
        self.dirs.append((path, self.dirs[parent][1] + 1))
        self.dir_names.append(set())
        return len(self.dirs) - 1

    def unique_name(self, d, name):
        used, base, n = self.dir_names[d], name, 2
        while name.lower() in used:
            root, ext = os.path.splitext(base)
            name = f"{root}_{n}{ext}" if root else f"{base}_{n}"
            n += 1
        used.add(name.lower())
        return name

    def build_tree(self, n_dirs, n_chains):
        rng, by_depth = self.rng, {0: [0]}
        for d in range(1, 13):  # one chain first, so every depth has a parent
            by_depth[d] = [self.add_dir(by_depth[d - 1][-1])]
        counts = [max(3 if d == 0 else 1, round(n_dirs * s)) for d, s in enumerate(DEPTH_SHARE)]
        order = [d + 1 for d, c in enumerate(counts) for _ in range(c - 1)]
        order.sort()  # parents exist before their children
        for depth in order:
            by_depth[depth].append(self.add_dir(rng.choice(by_depth[depth - 1])))
        self.chain_ends = []
        for _ in range(n_chains):
            d = rng.choice(by_depth[5])
            for _ in range(rng.randint(18, 25)):
                d = self.add_dir(d)
            self.chain_ends.append(d)
        self.by_depth = by_depth

    # files ---------------------------------------------------------------------------------
    def new_content(self, size=None, needle=False):
        self.serial += 1
        if size is None:
            size = int(self.rng.lognormvariate(math.log(2048), 1.1))
            size = min(MAX_SIZE, max(MIN_SIZE, size))
        fracs = (self.rng.random(),) if needle and size >= 64 else ()
        return (self.serial, self.rng.randrange(len(POOL_STARTS)), size, fracs)

    def add_file(self, d, kind, data, name=None):
        name = self.unique_name(d, name or ct.file_name(self.rng))
        self.files.append((d, name, kind, data))
        return len(self.files) - 1

    def needle_now(self):
        return self.rng.random() < 0.001

    def build_files(self, n_files):
        rng, s = self.rng, self.scale
        weights = [rng.lognormvariate(0, 1.2) for _ in self.dirs]
        cum = [0.0] * len(weights)
        acc = 0.0
        for i, w in enumerate(weights):
            acc += w
            cum[i] = acc
        pick = lambda: bisect.bisect_left(cum, rng.random() * acc)

        big_dirs = rng.sample(self.by_depth[3], min(len(self.by_depth[3]), max(1, round(3 * s))))
        big_entries = max(20, round(10000 * min(s, 1.0)))
        n_mb = max(2, round(16 * s))
        n_variants = max(4, round(0.006 * n_files))
        n_same_name = max(4, round(0.005 * n_files))
        n_dup_files = round(0.15 * n_files)

        for d in self.chain_ends:
            self.add_file(d, "u", self.new_content(needle=True), "deep note.txt")
        mb_files = []
        for i in range(n_mb):
            size = int(math.exp(rng.uniform(math.log(1 << 20), math.log(8 << 20))))
            plan = self.new_content(size, needle=(i == 0))
            mb_files.append(self.add_file(pick(), "u", plan, f"big{i}.log"))
        for d in big_dirs:
            prefix = rng.choice(ct.WORDS)
            for j in range(big_entries):
                self.add_file(d, "u", self.new_content(needle=self.needle_now()),
                              f"{prefix}_{j:05d}.log")
        sizes = []
        while sum(sizes) < n_dup_files:
            sizes.append(rng.choices([2, 3, 4, 5, 6], weights=[5, 3, 2, 1, 1])[0])
        n_copies = sum(sizes) - len(sizes)
        n_plain = n_files - len(self.files) - n_copies - n_variants - n_same_name
        first_plain = len(self.files)
        for _ in range(max(0, n_plain)):
            name = ct.file_name(rng)
            needle = self.needle_now() or (name.startswith(".") and rng.random() < 0.01)
            self.add_file(pick(), "u", self.new_content(needle=needle), name)
        plain = list(range(first_plain, len(self.files)))

        originals = rng.sample(plain, len(sizes) - 1) + mb_files[1:2]  # one MB file too
        for size, orig in zip(sizes, originals):
            self.add_group(orig, size, pick)
        big_bases = [i for i in plain if self.files[i][3][2] >= 8192]
        bases = {"last": rng.sample(plain, n_variants // 2),  # one variant per base and kind
                 "after4k": rng.sample(big_bases, n_variants - n_variants // 2)}
        for mode, base in [(m, b) for m, bs in bases.items() for b in bs]:
            name = self.files[base][1] if rng.random() < 0.5 else None
            self.add_file(self.other_dir(pick, [self.files[base][0]]), "v",
                          (base, mode, rng.random()), name)
            self.near += 1
        while n_same_name > 0:
            k = min(n_same_name, rng.randint(2, 4))
            name = ct.stem(rng) + " same.txt"
            used = []
            for _ in range(k):
                used.append(self.other_dir(pick, used))
                self.add_file(used[-1], "u", self.new_content(), name)
            n_same_name -= k
            self.same_name_groups += 1
        self.plan_links(pick)

    def other_dir(self, pick, used):
        for _ in range(50):
            d = pick()
            if d not in used:
                return d
        return next(d for d in range(len(self.dirs)) if d not in used)

    def add_group(self, orig, size, pick):
        used = [self.files[orig][0]]
        members = [orig]
        for _ in range(size - 1):
            d = self.other_dir(pick, used)
            used.append(d)
            same = self.rng.random() < 0.5
            members.append(self.add_file(d, "c", orig, self.files[orig][1] if same else None))
        self.groups.append(members)

    def plan_links(self, pick):
        # Folder links point at leaf folders that hold no folder link themselves, so a tool that
        # follows links still finds no loop.
        rng, n = self.rng, max(6, round(0.005 * len(self.files)))
        parents = {os.path.dirname(p) for p, _ in self.dirs[1:]}
        leaves = [i for i, (p, _) in enumerate(self.dirs) if i and p not in parents]
        targets, holders = set(), set()
        for i in range(n):
            d = pick()
            here = self.dirs[d][0]
            if i % 10 == 0:
                target = f"missing_{i}/gone.txt"
            elif i % 10 < 4:
                t = rng.choice(leaves)
                if t == d or d in targets or t in holders:
                    continue
                targets.add(t)
                holders.add(d)
                target = os.path.relpath(self.dirs[t][0], here or ".")
            else:
                f = self.files[rng.randrange(len(self.files))]
                target = os.path.relpath(os.path.join(self.dirs[f[0]][0], f[1]), here or ".")
            self.links.append((d, self.unique_name(d, ct.file_name(rng, 0.0)), target))


# content ---------------------------------------------------------------------------------
def unique_bytes(plan):
    serial, line, size, fracs = plan
    start = POOL_STARTS[line]
    data = bytearray(POOL[start : start + size])
    while len(data) < size:
        data += POOL[: size - len(data)]
    data[:HEADER_LEN] = (b"f%07x " % (serial & 0xFFFFFFF))[: min(HEADER_LEN, size)]
    for f in fracs:
        plant_needle(data, f)
    return data


def plant_needle(data, frac):
    size = len(data)
    p = 10 + int(frac * (size - 10 - len(NEEDLE) - 2))
    line = data.rfind(b"\n", 0, p) + 1
    if line < HEADER_LEN:
        line = HEADER_LEN
    for q in (line + int(frac * 1000) % 20, line):
        end = q + len(NEEDLE)
        if end <= size - 1 and b"\n" not in data[q:end]:
            data[q:end] = NEEDLE
            return


def content(plan, i):
    _, _, kind, data = plan.files[i]
    if kind == "u":
        return unique_bytes(data)
    if kind == "c":
        return unique_bytes(plan.files[data][3])
    base, mode, frac = data
    out = unique_bytes(plan.files[base][3])
    size = len(out)
    pos = size - 1 if mode == "last" else 4096 + int(frac * (size - 1 - 4096))
    hit = out.find(NEEDLE, max(0, pos - len(NEEDLE) + 1), pos + len(NEEDLE))
    if hit >= 0:  # keep the needle whole, so the variant is found by text searches too
        pos = hit + len(NEEDLE) if hit + len(NEEDLE) < size - 1 else hit - 1
    out[pos] = ord("#") if out[pos] != ord("#") else ord("%")
    return out


def write_tree(plan, out):
    rng = random.Random(plan.rng.random())
    for path, _ in plan.dirs[1:]:
        os.mkdir(os.path.join(out, path))
    stats = Counter()
    names = Counter()
    order = sorted(range(len(plan.files)), key=lambda i: plan.files[i][0])
    for i in order:
        d, name, _, _ = plan.files[i]
        data = content(plan, i)
        fd = os.open(os.path.join(out, plan.dirs[d][0], name), os.O_WRONLY | os.O_CREAT | os.O_EXCL,
                     0o644)
        view = memoryview(data)
        while view:
            view = view[os.write(fd, view) :]
        t = MTIME_BASE + rng.randrange(MTIME_SPAN)
        os.utime(fd, (t, t))
        os.close(fd)
        stats["bytes"] += len(data)
        stats["needle_files"] += NEEDLE in data
        stats["over_100"] += len(data) > 100
        stats["hidden"] += name.startswith(".")
        names[name] += 1
    for d, name, target in plan.links:
        link = os.path.join(out, plan.dirs[d][0], name)
        os.symlink(target, link)
        t = MTIME_BASE + rng.randrange(MTIME_SPAN)
        os.utime(link, (t, t), follow_symlinks=False)
    for path, _ in plan.dirs:  # last, as every entry made above touched its folder's time
        t = MTIME_BASE + rng.randrange(MTIME_SPAN)
        os.utime(os.path.join(out, path), (t, t))
    stats["repeated_names"] = sum(1 for c in names.values() if c > 1)
    return stats


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="folder to create")
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--seed", type=int, default=4711)
    ap.add_argument("--manifest", help="summary JSON (default: OUT.json beside the folder)")
    ap.add_argument("--force", action="store_true", help="replace OUT if it exists")
    args = ap.parse_args()
    if args.scale <= 0:
        sys.exit("gen_corpus: --scale must be positive")
    out = os.path.abspath(args.out)
    if os.path.lexists(out):
        if not args.force:
            sys.exit(f"gen_corpus: {out} exists (use --force to replace it)")
        shutil.rmtree(out)
    began = time.monotonic()
    rng = random.Random(args.seed)
    global POOL, POOL_STARTS
    POOL, POOL_STARTS = ct.line_pool(rng, POOL_SIZE)
    assert NEEDLE not in POOL
    plan = Plan(rng, args.scale)
    plan.build_tree(max(20, round(40000 * args.scale)), max(1, round(3 * args.scale)))
    plan.build_files(max(100, round(200000 * args.scale)))
    os.makedirs(out)
    stats = write_tree(plan, out)
    link_kinds = Counter("dangling" if t.startswith("missing_") else "other" for _, _, t in plan.links)
    summary = {
        "seed": args.seed,
        "scale": args.scale,
        "files": len(plan.files),
        "folders": len(plan.dirs) - 1,
        "symlinks": len(plan.links),
        "dangling_symlinks": link_kinds["dangling"],
        "bytes": stats["bytes"],
        "hidden_files": stats["hidden"],
        "max_depth": max(d for _, d in plan.dirs),
        "largest_folder": max(Counter(f[0] for f in plan.files).values()),
        "duplicate_groups": len(plan.groups),
        "duplicate_files": sum(len(g) for g in plan.groups),
        "near_duplicates": plan.near,
        "same_name_groups": plan.same_name_groups,
        "repeated_names": stats["repeated_names"],
        "files_over_100_bytes": stats["over_100"],
        "needle": NEEDLE.decode(),
        "needle_files": stats["needle_files"],
        "seconds": round(time.monotonic() - began, 1),
    }
    with open(args.manifest or out.rstrip("/") + ".json", "w") as f:
        json.dump(summary, f, indent=1)
    width = max(len(k) for k in summary)
    for k, v in summary.items():
        print(f"{k.replace('_', ' '):<{width}}  {v}")


if __name__ == "__main__":
    main()
