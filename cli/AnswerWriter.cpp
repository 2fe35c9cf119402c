/*
 * Runs each input's answer callback and formats its report as JSON or plain text into one buffer.
 * The buffer is written once it reaches FlushSize, before a plain-form error message, and at
 * destruction.
 */
#include "AnswerWriter.h"

#include <exception>

namespace {

constexpr std::size_t FlushSize = 1 << 16;

} // namespace

AnswerWriter::AnswerWriter(bool json, std::FILE* out, std::FILE* err)
    : json_(json), out_(out), err_(err) {
  // Twice the threshold, since the buffer is written only after a report has already pushed it
  // past FlushSize.
  buffer_.reserve(2 * FlushSize);
}

AnswerWriter::~AnswerWriter() { Flush(); }

void AnswerWriter::Answer(std::string_view command, std::string_view input,
                          const std::function<void(Report& report)>& answer) {
  Report report;
  report.Command = command;
  report.Input = input;
  try {
    answer(report);
  } catch (const std::exception& error) {
    Fail(command, input, error.what());
    return;
  }
  if (json_)
    AppendJsonReport(buffer_, report);
  else
    AppendPlainReport(buffer_, report);
  if (buffer_.size() >= FlushSize)
    Flush();
}

void AnswerWriter::Fail(std::string_view command, std::string_view input,
                        std::string_view message) {
  ++failed_;
  if (json_) {
    // In JSON form the error goes into the same buffer, so it keeps its place among the answers on
    // the output stream.
    AppendJsonError(buffer_, command, input, message);
    return;
  }
  // Plain answers and messages stay in input order when both streams go to one terminal.
  Flush();
  std::fwrite(message.data(), 1, message.size(), err_);
  std::fputc('\n', err_);
  std::fflush(err_);
}

void AnswerWriter::Flush() {
  if (buffer_.empty())
    return;
  std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
  std::fflush(out_);
  buffer_.clear();
}
