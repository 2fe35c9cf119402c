/*
 * Builds the invalid-date and invalid-time messages from a resource text, a blank and the typed
 * text.
 */
#include "ConvertMessages.h"

#include "ResourceTexts.h"

std::string InvalidDateMessage(std::string_view typed) {
  return ResourceText(ResText::InvalidDate) + " " + std::string(typed);
}

std::string InvalidTimeMessage(std::string_view typed) {
  return ResourceText(ResText::InvalidTime) + " " + std::string(typed);
}
