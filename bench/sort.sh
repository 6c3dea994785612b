#!/usr/bin/env bash
# Sorts N (default 1,000,000) records of 657 bytes with TFixRecSort and with
# TVLM::SortMerge, beside the time of two cp copies of the same file (the I/O floor).
# Usage: bench/sort.sh [sort_bench program]   (build with -DNVK_BUILD_BENCH=ON)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bench/sort_bench}
n=${N:-1000000}
work=$(mktemp -d /tmp/nvk-sortbench-XXXXXX)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

# Runs a command and prints its wall time in seconds. Each timing starts with the
# page cache written back and ends when the command's own writes reached the disk,
# so that one step's write-back is not charged to the next.
seconds() {
  local start end
  sync
  start=$(date +%s.%N)
  "$@" >&2
  sync
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

"$bin" gen "$work/in.dat" "$n"
echo "input: $n records, $(stat -c %s "$work/in.dat") bytes"

copy=$(seconds sh -c "cp '$work/in.dat' '$work/c1' && cp '$work/c1' '$work/c2'")
rm -f "$work/c1" "$work/c2"
echo "two cp copies: $copy s (four copies: $(echo "4 * $copy" | bc) s)"

fix=$(seconds "$bin" fix "$work/in.dat" "$work/out.dat")
"$bin" check "$work/out.dat" "$n"
rm -f "$work/out.dat"
echo "TFixRecSort total: $fix s"

vlm=$(seconds "$bin" vlm "$work/in.dat")
echo "TVLM add + SortMerge + read back total: $vlm s"
echo "left in $work: $(ls "$work" | grep -v '^in.dat$' | wc -l) files besides the input"
