/*
 * Renders a Report in two forms, each appended to the caller's string. The first is one JSON
 * object per line, built by hand with AppendJsonString. The second is a plain table with aligned
 * captions. Each field's variant value is written by a visitor, JsonValue or PlainValue, with one
 * overload for each of its four alternatives.
 */
#include "Report.h"

#include "JsonText.h"

#include <algorithm>

namespace {

// JSON visitor: texts become strings, check boxes true or false, numbers bare digits, and line
// lists arrays of strings.
struct JsonValue {
  std::string& out;
  void operator()(std::string_view text) const { AppendJsonString(out, text); }
  void operator()(bool checked) const { out += checked ? "true" : "false"; }
  void operator()(long long number) const { out += std::to_string(number); }
  void operator()(const std::vector<std::string>& lines) const {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0)
        out += ',';
      AppendJsonString(out, lines[i]);
    }
    out += ']';
  }
};

void AppendKey(std::string& out, std::string_view key) {
  AppendJsonString(out, key);
  out += ':';
}

void AppendEnvelopeStart(std::string& out, std::string_view command, std::string_view input) {
  out += '{';
  AppendKey(out, "command");
  AppendJsonString(out, command);
  out += ',';
  AppendKey(out, "input");
  AppendJsonString(out, input);
}

// Plain visitor: check boxes read yes or no, and each list line after the first starts a new line
// indented to the value column.
struct PlainValue {
  std::string& out;
  std::size_t indent;
  void operator()(std::string_view text) const { out += text; }
  void operator()(bool checked) const { out += checked ? "yes" : "no"; }
  void operator()(long long number) const { out += std::to_string(number); }
  void operator()(const std::vector<std::string>& lines) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0)
        out.append("\n").append(indent, ' ');
      out += lines[i];
    }
  }
};

// Returns an empty view when the text is empty or all blanks.
std::string_view TrimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

} // namespace

void AppendJsonReport(std::string& out, const Report& report) {
  AppendEnvelopeStart(out, report.Command, report.Input);
  // Keys come in a fixed order: command, input, subject when present, fields, then log and log_all
  // when present.
  if (report.Subject) {
    out += ',';
    AppendKey(out, "subject");
    AppendJsonString(out, *report.Subject);
  }
  out += ',';
  AppendKey(out, "fields");
  out += '{';
  for (std::size_t i = 0; i < report.Fields.size(); ++i) {
    if (i > 0)
      out += ',';
    AppendKey(out, report.Fields[i].Name);
    std::visit(JsonValue{out}, report.Fields[i].Value);
  }
  out += '}';
  if (report.Log) {
    out += ',';
    AppendKey(out, "log");
    AppendJsonString(out, *report.Log);
  }
  if (report.LogAll) {
    out += ',';
    AppendKey(out, "log_all");
    AppendJsonString(out, *report.LogAll);
  }
  out += "}\n";
}

void AppendJsonError(std::string& out, std::string_view command, std::string_view input,
                     std::string_view message) {
  AppendEnvelopeStart(out, command, input);
  out += ',';
  AppendKey(out, "error");
  AppendJsonString(out, message);
  out += "}\n";
}

void AppendPlainReport(std::string& out, const Report& report) {
  if (report.Subject)
    out.append(*report.Subject).append("\n");
  // Only Line fields set the caption width; JoinPrevious fields continue an open line and Omit
  // fields are skipped.
  std::size_t width = 0;
  for (const ReportField& field : report.Fields)
    if (field.Plain == PlainRow::Line)
      width = std::max(width, field.Caption.size());
  // Values start after two leading blanks, the widest caption and two more blanks. With captions
  // "Day:" and "Total:" the width is 6 and values begin at column 10.
  const std::size_t indent = 2 + width + 2;
  bool lineOpen = false;
  const auto endLine = [&] {
    // Trailing blanks of the finished line are cut, such as the padding before an empty value.
    out.resize(TrimRight(out).size());
    out += '\n';
  };
  for (const ReportField& field : report.Fields) {
    if (field.Plain == PlainRow::Omit)
      continue;
    // A JoinPrevious field continues the open line after two blanks; with no open line it starts
    // its own, captioned like a Line field.
    if (field.Plain == PlainRow::JoinPrevious && lineOpen) {
      out += "  ";
    } else {
      if (lineOpen)
        endLine();
      out.append("  ").append(field.Caption).append(indent - 2 - field.Caption.size(), ' ');
    }
    std::visit(PlainValue{out, indent}, field.Value);
    lineOpen = true;
  }
  if (lineOpen)
    endLine();
  // The closing empty line is written even for a report with no rows.
  out += '\n';
}
