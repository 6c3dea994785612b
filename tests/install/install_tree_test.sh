#!/usr/bin/env bash
# Installs the build into a staging folder and compares every file written with the list.
# usage: install_tree_test.sh BUILD_DIR EXPECTED_LIST GUI(0|1)
set -euo pipefail
build=$1 expected=$2 gui=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/norvalek-test
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null

# Anything outside the prefix would show up beside it in the staging folder.
outside=$(find "$stage" -mindepth 1 \( -path "$stage$prefix" -prune -o -path "$stage/opt" -o -print \))
if [ -n "$outside" ]; then
  echo "written outside the prefix:"; echo "$outside"; exit 1
fi
actual=$(cd "$stage$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(grep -v '^#' "$expected" | { if [ "$gui" = 1 ]; then sed 's/^gui //'; else grep -v '^gui '; fi; } | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  echo "install tree differs from $expected (- expected, + installed):"
  diff <(echo "$wanted") <(echo "$actual") || true
  exit 1
fi
# The programs are executable and nvk answers.
for program in $(echo "$actual" | grep '^bin/'); do
  [ -x "$stage$prefix/$program" ] || { echo "$program is not executable"; exit 1; }
done
"$stage$prefix/bin/nvk" --help | grep -q '^usage: nvk COMMAND'
echo "install tree: $(echo "$actual" | wc -l) files as expected"
