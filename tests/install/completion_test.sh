#!/usr/bin/env bash
# Loads nvk's completion script in its shell and completes as a person would: after
# "nvk COMMAND -" exactly the options of `nvk COMMAND --help` are offered,
# after "nvk find " also the folders, and after "nvk " the commands.
# usage: completion_test.sh bash|zsh|fish COMPLETIONS_DIR NVK
set -euo pipefail
shell=$1 dir=$(cd "$2" && pwd) nvk=$(realpath "$3")
command -v "$shell" >/dev/null || { echo "$shell is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/subfolder"
cd "$work"

# The words offered for the command line LINE (the cursor at its end), one a line, sorted.
offered() {
  case $shell in
    bash)
      bash --norc --noprofile -c '
        source "$1"
        line=$2
        read -ra COMP_WORDS <<<"$line"
        [[ $line == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$line COMP_POINT=${#line}
        _nvk nvk "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$dir/nvk.bash" "$1" ;;
    fish)
      fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$dir/nvk.fish" "$1" | cut -f1 ;;
    zsh)
      zsh -f "$here/zsh_complete.zsh" "$dir" "$1" ;;
  esac | sed 's|/$||' | LC_ALL=C sort -u
}

# The options that `nvk COMMAND --help` names, with -h and --help.
help_options() {
  { "$nvk" "$1" --help | grep -oE '(^|[ ,(])--?[a-z0-9][a-z0-9-]*' | sed 's/^[ ,(]//'
    printf '%s\n' --help -h; } | LC_ALL=C sort -u
}

fail=0
check() {  # DESCRIPTION EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "$shell: $1"; diff <(echo "$2") <(echo "$3") || true; fail=1
  fi
}
contains() {  # LINE WORD
  grep -qx -- "$2" <<<"$(offered "$1")" || { echo "$shell: '$1' does not offer $2"; fail=1; }
}

contains "nvk find -" --drives
contains "nvk find --dr" --drives
contains "nvk " find
contains "nvk " drives
contains "nvk find " subfolder
contains "nvk load --null " subfolder
for command in find text same double sync load drives; do
  check "nvk $command - offers other options than nvk $command --help names" \
    "$(help_options "$command")" "$(offered "nvk $command -" | grep '^-')"
done
[ "$fail" = 0 ] && echo "$shell completes nvk's commands, options and folders"
exit "$fail"
