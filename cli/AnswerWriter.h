#pragma once

#include "Report.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Writes the answers of one run in the chosen form and counts the inputs that failed. Output
// is gathered in a buffer and written in large blocks, so that a batch of many inputs costs
// few system calls.
class AnswerWriter {
public:
  AnswerWriter(bool json, std::FILE* out, std::FILE* err);
  ~AnswerWriter();
  AnswerWriter(const AnswerWriter&) = delete;
  AnswerWriter& operator=(const AnswerWriter&) = delete;

  // Runs `answer` for one input and writes its report, or, when it raises, the error: as a
  // JSON error object, or in plain form the message on the error stream.
  void Answer(std::string_view command, std::string_view input,
              const std::function<void(Report& report)>& answer);

  int FailedCount() const { return failed_; }
  void Flush();

private:
  void Fail(std::string_view command, std::string_view input, std::string_view message);

  bool json_;
  std::FILE* out_;
  std::FILE* err_;
  std::string buffer_;
  int failed_ = 0;
};
