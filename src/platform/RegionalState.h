#pragma once

#include "platform/DateTimeText.h"
#include "platform/Regional.h"

#include <optional>

// The formats in use, for the Regional functions only.
namespace Regional {

struct ActiveFormats {
    Formats formats;
    QLocale locale;
    DateTimeText::Reader reader;
};

// The file's formats once set; before, the machine's, following the default locale.
const ActiveFormats& Active();
// The file's formats, or none to follow the machine again.
void SetFileFormats(const std::optional<Formats>& formats);
bool HasFileFormats();

} // namespace Regional
