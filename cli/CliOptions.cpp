/*
 * Parses the global options in front of the command. IsOption matches each "--" option,
 * OptionValue takes its value from the same or the next argument, and the value is checked before
 * it is stored in CliOptions. The first argument that does not start with "--" ends the options
 * and names the command.
 */
#include "CliOptions.h"

#include "UsageError.h"

#include <charconv>
#include <string_view>

namespace {

// The value of an option given as "--name value" or "--name=value"; advances past it.
std::string OptionValue(const std::vector<std::string>& argv, std::size_t& i,
                        std::string_view name) {
  const std::string& arg = argv[i];
  // "--decimals=3" yields "3" and leaves i alone. "--decimals 3" moves i on to the value, so the
  // caller's loop skips it.
  if (arg.size() > name.size() && arg[name.size()] == '=')
    return arg.substr(name.size() + 1);
  if (i + 1 >= argv.size())
    throw UsageError("option " + std::string(name) + " needs a value");
  return argv[++i];
}

bool IsOption(std::string_view arg, std::string_view name) {
  // The '=' check keeps a longer name with the same start, such as "--nowhere", from matching
  // "--now".
  return arg == name ||
         (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=');
}

int DecimalsOf(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse as an int: "3x" stops short of the end, and "-1" parses but is below
  // 0.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 18)
    throw UsageError("--decimals takes a whole number from 0 to 18, not '" + text + "'");
  return value;
}

void SetSeparators(NumberPreferences& numbers, const std::string& style) {
  if (style == "none") {
    numbers.ThousandsSeparators = false;
    numbers.LakhFormatting = false;
  } else if (style == "thousands") {
    numbers.ThousandsSeparators = true;
    numbers.LakhFormatting = false;
  } else if (style == "lakh") {
    // Lakh grouping also needs ThousandsSeparators set.
    numbers.ThousandsSeparators = true;
    numbers.LakhFormatting = true;
  } else {
    throw UsageError("--separators takes none, thousands or lakh, not '" + style + "'");
  }
}

} // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& argv) {
  CliOptions options;
  std::size_t i = 0;
  for (; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    // Returns at once, before later options are checked or a command is required.
    if (arg == "--help" || arg == "-h") {
      options.Help = true;
      return options;
    }
    if (arg == "--json")
      options.Json = true;
    else if (arg == "--trim-zeroes")
      options.Numbers.TrimTrailingZeroes = true;
    else if (IsOption(arg, "--locale"))
      options.Locale = OptionValue(argv, i, "--locale");
    else if (IsOption(arg, "--today"))
      options.Today = OptionValue(argv, i, "--today");
    else if (IsOption(arg, "--now"))
      options.Now = OptionValue(argv, i, "--now");
    else if (IsOption(arg, "--decimals"))
      options.Numbers.DecimalPlaces = DecimalsOf(OptionValue(argv, i, "--decimals"));
    else if (IsOption(arg, "--separators"))
      SetSeparators(options.Numbers, OptionValue(argv, i, "--separators"));
    else if (arg.starts_with("--"))
      throw UsageError("unknown option '" + arg + "'");
    else
      break;
  }
  if (i == argv.size())
    throw UsageError("no command given");
  options.Command = argv[i];
  // Everything after the command, "--" arguments included, goes to the command.
  options.Args.assign(argv.begin() + static_cast<std::ptrdiff_t>(i) + 1, argv.end());
  return options;
}
