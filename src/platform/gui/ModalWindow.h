#pragma once

#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/gui/FirstShow.h"

#include <memory>
#include <type_traits>
#include <utility>

class QWidget;

namespace Dispatcher {

// The common body of every routine that opens a window: sets the mode values its
// window needs, creates the window, shows it modally and destroys it when it has
// closed. An error while the window is created or shown ends its showing: the window
// is destroyed and the error shown in the general error box. Returns false when an
// error was shown. `setModes` may be null.
template <class Window, class State, class... Args>
bool OpenModal(State& state, std::type_identity_t<void (*)(State&)> setModes, QWidget* parent,
               Args&&... args)
{
    QString failure;
    const bool opened = Guarded([&] {
        if (setModes)
            setModes(state);
        const std::unique_ptr<Window> window =
            std::make_unique<Window>(state, parent, std::forward<Args>(args)...);
        failure = ExecDispatched(*window);
    });
    // The window is gone by now: its first-show error appears on its own.
    if (!failure.isEmpty()) {
        ShowError(failure);
        return false;
    }
    return opened;
}

} // namespace Dispatcher
