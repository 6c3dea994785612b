// nvk text: the text search.
#include "cli/cli_params.h"
#include "cli/cli_run.h"
#include "searches/text_search.h"
#include "services/messages.h"

namespace nvk {

namespace {

// The text dialog's controls, as the user would set them.
TextDialogInput TextInput(TextDialogInput in, const CliArgs& a) {
  in.SText = a.Text;
  in.TextMode = !a.Hex;
  in.MatchCase = a.MatchCase;
  in.WholeWords = a.Words;
  in.OnlyOnePerFile = a.One;
  in.ShowLines = a.Lines;
  in.ShowLineNumbers = a.LineNumbers;
  // Each count is switched on only when its option is given; otherwise the loaded default value
  // stays in place.
  in.LinesBeforeOn = a.Before.has_value();
  in.LinesBefore = a.Before.value_or(in.LinesBefore);
  in.LinesAfterOn = a.After.has_value();
  in.LinesAfter = a.After.value_or(in.LinesAfter);
  return in;
}

}  // namespace

int RunText(const CliArgs& args) {
  TText text;
  NoConfigStore store;
  return RunSearch(text, args, [&]() -> std::string {
    // The loaded text parameters are the defaults that the options override. TakeTextDialog checks
    // them as the dialog would, and a refusal becomes the message that RunSearch shows.
    ParamDecision d = text.TakeTextDialog(TextInput(text.LoadTextParameters(store), args), store);
    if (d.Ok) return {};
    return d.Message >= 0 ? GetMsg(d.Message) : d.Text;
  });
}

}  // namespace nvk
