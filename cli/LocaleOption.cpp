#include "LocaleOption.h"

#include "LocaleFormatSettings.h"
#include "UsageError.h"

void ApplyLocaleOption(const std::optional<std::string>& name) {
  if (!name) {
    LoadFormatSettings(QLocale::system());
    return;
  }
  const QLocale locale(QString::fromStdString(*name));
  // Qt falls back to the C locale for a name it does not know.
  if (locale.language() == QLocale::C && *name != "C" && *name != "POSIX")
    throw UsageError("unknown locale '" + *name + "'");
  LoadFormatSettings(locale);
}
