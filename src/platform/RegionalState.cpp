/*
 * Keeps one shared record of the formats in use. Formats set by SetFileFormats win. Otherwise
 * Active builds the machine's formats from the default QLocale and caches them, rebuilding the
 * cache when that locale changes.
 */
#include "platform/RegionalState.h"

namespace Regional {

namespace {

struct State {
    std::optional<ActiveFormats> file;
    std::optional<ActiveFormats> machine;
    QLocale machineLocale;
};

State& state()
{
    static State instance;
    return instance;
}

ActiveFormats activeOf(const Formats& formats)
{
    const QLocale locale(formats.region);
    return {formats, locale, DateTimeText::Reader(locale, formats.shortDate, formats.longTime)};
}

} // namespace

const ActiveFormats& Active()
{
    State& current = state();
    if (current.file)
        return *current.file;
    const QLocale machine;
    // A changed default locale (QLocale::setDefault) is detected here by comparing it with the
    // locale the cache was built from.
    if (!current.machine || current.machineLocale != machine) {
        current.machineLocale = machine;
        current.machine.emplace(activeOf(FormatsOf(machine)));
    }
    return *current.machine;
}

void SetFileFormats(const std::optional<Formats>& formats)
{
    if (formats)
        state().file.emplace(activeOf(*formats));
    else
        state().file.reset();
}

bool HasFileFormats()
{
    return state().file.has_value();
}

} // namespace Regional
