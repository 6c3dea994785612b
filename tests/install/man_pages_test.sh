#!/usr/bin/env bash
# Renders the manual pages with man -l, which must give no warning, and checks that nvk's
# page names every command, every option of `nvk COMMAND --help`, each exit status and
# each environment variable.
# usage: man_pages_test.sh DOCS_DIR NVK
set -euo pipefail
docs=$1 nvk=$2
command -v man >/dev/null || { echo "man is not installed: skipped"; exit 77; }
export MANWIDTH=80 LC_ALL=C.UTF-8
fail=0
for page in "$docs"/*.1; do
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: $warnings"; fail=1
  fi
done
text=$(man -l "$docs/nvk.1" 2>/dev/null | sed 's/\xe2\x80\x90/-/g')
want() {
  grep -qF -- "$1" <<<"$text" || { echo "nvk.1 does not name $1"; fail=1; }
}
commands=(find text same double sync load drives)
for command in "${commands[@]}"; do
  want "nvk $command"
  for option in $("$nvk" "$command" --help | grep -oE '(^|[ ,(])--?[a-z0-9][a-z0-9-]*' |
                  sed 's/^[ ,(]//' | sort -u); do
    want "$option"
  done
done
for item in "EXIT STATUS" "NVK_DRIVES" "NVK_DATA_DIR" "XDG_CONFIG_HOME" "TMPDIR"; do
  want "$item"
done
for status in 0 1 2; do
  grep -qE "^ {7}$status\b" <<<"$text" || { echo "nvk.1 does not list exit status $status"; fail=1; }
done
[ "$fail" = 0 ] && echo "manual pages render and cover nvk's commands and options"
exit "$fail"
