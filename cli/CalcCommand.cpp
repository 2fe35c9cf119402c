/*
 * Answers calc by feeding each key sequence, key by key, into a new engine. Its display, memory,
 * last error and tape lines become the report's fields.
 */
#include "CalcCommand.h"

#include "CalcKeys.h"
#include "CommandInputs.h"
#include "UsageError.h"

namespace {

void AnswerKeys(std::string_view name, std::string_view keys, CliContext& context) {
  // Declared outside the callback because the report fields hold views into these strings, and the
  // writer formats the report only after the callback returns.
  std::string display, memory, lastError;
  context.Writer.Answer(name, keys, [&](Report& report) {
    const auto engine = NewCalcEngine();
    for (const char key : keys)
      InputCalcKey(*engine, key);
    display = engine->GetDisplayStr();
    memory = engine->GetMemoryContents();
    lastError = engine->GetLastError();
    std::vector<std::string> history;
    for (int i = 0; i < engine->GetHistoryLength(); ++i)
      history.push_back(engine->GetHistoryEntry(i));
    report.Fields = {{"Display", "Display:", std::string_view(display)},
                     {"Memory", "Memory:", std::string_view(memory)},
                     {"LastError", "Last Error:", std::string_view(lastError)},
                     {"History", "History:", std::move(history)}};
  });
}

} // namespace

void RunCalcCommand(std::string_view name, const std::vector<std::string>& args,
                    CliContext& context) {
  if (args.empty())
    throw UsageError("calc needs the keys to type");
  // Only a lone "-" reads standard input. Otherwise the arguments are joined with blanks, so "2+3"
  // and "=" become the keys "2+3 =".
  if (args.size() == 1 && args[0] == "-") {
    ForEachSingleInput(args, context.In,
                       [&](const CommandInput& input) { AnswerKeys(name, input.Text, context); });
    return;
  }
  std::string keys;
  for (std::size_t i = 0; i < args.size(); ++i)
    keys.append(i > 0 ? " " : "").append(args[i]);
  AnswerKeys(name, keys, context);
}
