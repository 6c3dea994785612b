# Prints the words that zsh's completion offers for a command line, one a line: an
# interactive zsh in a pseudo-terminal loads the completion from its folder, and a
# wrapper of compadd prints each word that completion adds.
# usage: zsh -f zsh_complete.zsh COMPLETIONS_DIR LINE
dir=$1 line=$2
zmodload zsh/zpty || exit 1
TERM=dumb zpty shell zsh -f -i
zpty -w shell "PS1='' PROMPT_EOL_MARK=''; unset zle_bracketed_paste"
zpty -w shell "fpath=(${(q)dir} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w shell "zstyle ':completion:*' list-prompt ''; zstyle ':completion:*' menu no"
zpty -w shell 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a hits; local mark=HI; mark+=T:
  builtin compadd -O hits "$@"
  print -rl -- ${hits/#/$mark} >/dev/tty
  builtin compadd "$@"
}'
zpty -w shell 'print READY'
# Reads what the shell writes until it has been quiet for a while (or for 5 s at most).
out=''
drain() {
  local chunk quiet=0
  for i in {1..100}; do
    if zpty -r -t shell chunk; then
      out+=$chunk
      quiet=0
    else
      ((++quiet >= 6)) && [[ $out == *READY* ]] && return
      sleep 0.05
    fi
  done
}
drain
zpty -w -n shell "$line"$'\t'
drain
zpty -d shell
print -r -- "$out" | tr -d '\r' | sed -n 's/.*HIT:\(.*\)$/\1/p'
