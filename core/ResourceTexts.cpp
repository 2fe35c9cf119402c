/*
 * Holds the built-in English texts in one table indexed by ResText, so ResourceText and
 * SetResourceText are plain array accesses. A text replaced by SetResourceText stays in force for
 * every later lookup.
 */
#include "ResourceTexts.h"

#include <array>

namespace {

// The order of these texts must follow the enum exactly, because the id is the index. The table is
// sized by Count, so one text too many fails to compile, while one too few leaves an empty string
// at the end.
std::array<std::string, static_cast<size_t>(ResText::Count)> texts = {
    "Invalid Date",
    "Invalid Month",
    "Invalid Day of the Week",
    "Invalid Date/Time",
    "Invalid Time",
    "Invalid argument to date encode",
    "Invalid argument to time encode",
    "Division by Zero",
    "Value must be > 0",
    "Value must be <= 1",
    "Cannot Raise 0 to a Negative Power",
    "Not Defined for that Value",
    "Angle Magnitude Too Large",
    "Kronvel Pro v1.1.3",
    "\u00A9 2026 Norhollow Works. All rights reserved.",
    "Invalid Equation",
    "Square Root of Negative",
    "Floating point overflow",
    "Invalid floating point operation",
    "v1.1.3",
    "30 May 2012",
    // The key of the stored proxy password: eleven characters, the same for reading and
    // writing; never translate it.
    "Kv7#qAv!Tz2",
    "Your entered Value is not acceptable!",
    "Your entered Value is below the acceptable limit of ",
    "Your entered Value is above the acceptable limit of ",
    "Invalid Time Zone",
    "years",
    "months",
    "days",
    "hours",
    "mins",
    // %1 the file name, %2 the system's reason.
    "Cannot create file \"%1\". %2",
    "The printer could not be started.",
};

} // namespace

// The returned reference stays valid after SetResourceText, but it then reads the new text. Count
// is only the table size and has no text of its own.
const std::string& ResourceText(ResText id) { return texts[static_cast<size_t>(id)]; }

void SetResourceText(ResText id, std::string text) {
  texts[static_cast<size_t>(id)] = std::move(text);
}
