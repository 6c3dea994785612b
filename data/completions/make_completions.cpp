// Writes nvk's completion scripts for bash, zsh and fish from the one option table.
// usage: make_completions OUTPUT_FOLDER   (writes nvk.bash, _nvk and nvk.fish there)

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli_options.h"

namespace nvk {
namespace {

constexpr const char* kGenerated = "generated from nvk's option table; do not edit";

std::string Name(Command command) {
  return std::string(CommandName(command));
}

std::string OptionsOf(Command command) {
  std::string words;
  for (const CliOptionInfo& option : CliOptions())
    if (TakesOption(option, command))
      words += (words.empty() ? "" : " ") + std::string(option.Name);
  return words;
}

// Options whose next word is a value, as a case pattern ("--a|--b").
std::string ValuePattern(ValueKind kind) {
  std::string pattern;
  for (const CliOptionInfo& option : CliOptions())
    if (!option.Value.empty() && option.Kind == kind)
      pattern += (pattern.empty() ? "" : "|") + std::string(option.Name);
  return pattern;
}

// compgen's flag for a word that is not an option, empty when nothing can be offered.
std::string BashWords(ValueKind kind) {
  switch (kind) {
    case ValueKind::Folder:
      return "-d";
    case ValueKind::File:
      return "-f";
    case ValueKind::None:
    case ValueKind::Text:
      break;
  }
  return "";
}

std::string Bash() {
  std::ostringstream out;
  out << "# bash completion for nvk; " << kGenerated << ".\n"
      << "_nvk() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      << "  if ((COMP_CWORD == 1)); then\n"
      << "    mapfile -t COMPREPLY < <(compgen -W '";
  for (const CliCommandInfo& info : CliCommands()) out << Name(info.Cmd) << " ";
  out << "--help -h' -- \"$cur\")\n"
      << "    return\n"
      << "  fi\n"
      << "  case $prev in\n"
      << "    " << ValuePattern(ValueKind::File)
      << ") mapfile -t COMPREPLY < <(compgen -f -- \"$cur\"); return ;;\n"
      << "    " << ValuePattern(ValueKind::Text) << ") COMPREPLY=(); return ;;\n"
      << "  esac\n"
      << "  local options args\n"
      << "  case ${COMP_WORDS[1]} in\n";
  for (const CliCommandInfo& info : CliCommands()) {
    // The last positional decides what a word that is not an option may be.
    ValueKind last =
        info.Positionals[1] != ValueKind::None ? info.Positionals[1] : info.Positionals[0];
    out << "    " << Name(info.Cmd) << ") options='" << OptionsOf(info.Cmd) << "' args='"
        << BashWords(last) << "' ;;\n";
  }
  out << "    *) return ;;\n"
      << "  esac\n"
      << "  mapfile -t COMPREPLY < <(compgen -W \"$options\" -- \"$cur\")\n"
      << "  if [[ $cur != -* && -n $args ]]; then\n"
      << "    local more\n"
      << "    mapfile -t more < <(compgen \"$args\" -- \"$cur\")\n"
      << "    COMPREPLY+=(\"${more[@]}\")\n"
      << "  fi\n"
      << "}\n"
      << "complete -o filenames -F _nvk nvk\n";
  return out.str();
}

// Quotes a text for zsh's _arguments: inside single quotes, with [ ] : \ escaped.
std::string ZshEscaped(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\'')
      out += "'\\''";
    else if (ch == '[' || ch == ']' || ch == ':' || ch == '\\')
      out += std::string("\\") + ch;
    else
      out += ch;
  }
  return out;
}

std::string ZshAction(ValueKind kind) {
  switch (kind) {
    case ValueKind::Folder:
      return "_files -/";
    case ValueKind::File:
      return "_files";
    case ValueKind::None:
    case ValueKind::Text:
      break;
  }
  return " ";
}

std::string ZshPositionalName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Folder:
      return "folder";
    case ValueKind::File:
      return "file";
    case ValueKind::Text:
      return "text";
    case ValueKind::None:
      break;
  }
  return "";
}

std::string Zsh() {
  std::ostringstream out;
  out << "#compdef nvk\n"
      << "# zsh completion for nvk; " << kGenerated << ".\n"
      << "_nvk() {\n"
      << "  local -a commands\n"
      << "  commands=(\n";
  for (const CliCommandInfo& info : CliCommands())
    out << "    '" << Name(info.Cmd) << ":" << ZshEscaped(info.Summary) << "'\n";
  out << "  )\n"
      << "  if ((CURRENT == 2)); then\n"
      << "    _describe -t commands 'nvk command' commands\n"
      << "    return\n"
      << "  fi\n"
      << "  local command=$words[2]\n"
      << "  shift words\n"
      << "  ((CURRENT--))\n"
      << "  case $command in\n";
  for (const CliCommandInfo& info : CliCommands()) {
    out << "    " << Name(info.Cmd) << ")\n      _arguments -S";
    for (const CliOptionInfo& option : CliOptions()) {
      if (!TakesOption(option, info.Cmd)) continue;
      out << " \\\n        '" << (option.Repeatable ? "*" : "") << option.Name << "["
          << ZshEscaped(option.Summary) << "]";
      if (!option.Value.empty())
        out << ":" << ZshEscaped(option.Value) << ":" << ZshAction(option.Kind);
      out << "'";
    }
    for (std::size_t i = 0; i < info.Positionals.size(); ++i) {
      if (info.Positionals[i] == ValueKind::None) continue;
      out << " \\\n        '" << i + 1 << ":" << ZshPositionalName(info.Positionals[i]) << ":"
          << ZshAction(info.Positionals[i]) << "'";
    }
    out << "\n      ;;\n";
  }
  out << "  esac\n"
      << "}\n"
      << "if [[ $zsh_eval_context[-1] == loadautofunc ]]; then\n"
      << "  _nvk \"$@\"\n"
      << "else\n"
      << "  compdef _nvk nvk\n"
      << "fi\n";
  return out.str();
}

std::string FishQuoted(std::string_view text) {
  std::string out = "'";
  for (char ch : text) {
    if (ch == '\'' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "'";
}

std::string Fish() {
  std::ostringstream out;
  std::string all;
  for (const CliCommandInfo& info : CliCommands()) all += " " + Name(info.Cmd);
  out << "# fish completion for nvk; " << kGenerated << ".\n"
      << "complete -c nvk -f\n";
  for (const CliCommandInfo& info : CliCommands())
    out << "complete -c nvk -n 'not __fish_seen_subcommand_from" << all << "' -a " << Name(info.Cmd)
        << " -d " << FishQuoted(info.Summary) << "\n";
  for (const CliCommandInfo& info : CliCommands()) {
    const std::string when = " -n '__fish_seen_subcommand_from " + Name(info.Cmd) + "'";
    for (const CliOptionInfo& option : CliOptions()) {
      if (!TakesOption(option, info.Cmd)) continue;
      std::string_view name = option.Name;
      out << "complete -c nvk" << when
          << (name.starts_with("--") ? " -l " + std::string(name.substr(2))
                                     : " -s " + std::string(name.substr(1)));
      if (!option.Value.empty()) out << (option.Kind == ValueKind::File ? " -r -F" : " -x");
      out << " -d " << FishQuoted(option.Summary) << "\n";
    }
    for (ValueKind kind : info.Positionals) {
      if (kind == ValueKind::Folder)
        out << "complete -c nvk" << when << " -a '(__fish_complete_directories)'\n";
      if (kind == ValueKind::File) out << "complete -c nvk" << when << " -F\n";
    }
  }
  return out.str();
}

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace
}  // namespace nvk

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_completions OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const bool written = nvk::Write(folder + "nvk.bash", nvk::Bash()) &&
                       nvk::Write(folder + "_nvk", nvk::Zsh()) &&
                       nvk::Write(folder + "nvk.fish", nvk::Fish());
  if (!written) std::fprintf(stderr, "make_completions: cannot write into %s\n", argv[1]);
  return written ? 0 : 1;
}
