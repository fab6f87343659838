/*
 * Holds the one installed PromptService in a function-local static and routes the free prompt
 * helpers through it. A service must be installed before any helper runs, or Prompts throws
 * std::logic_error.
 */
#include "platform/PromptService.h"

#include <stdexcept>

namespace {
std::unique_ptr<PromptService>& installed()
{
    static std::unique_ptr<PromptService> service;
    return service;
}
} // namespace

std::unique_ptr<PromptService> InstallPromptService(std::unique_ptr<PromptService> service)
{
    // The old service is moved out first so the caller takes ownership of it. Installing a null
    // pointer leaves no service.
    std::unique_ptr<PromptService> previous = std::move(installed());
    installed() = std::move(service);
    return previous;
}

PromptService& Prompts()
{
    if (!installed())
        throw std::logic_error("No prompt service installed");
    return *installed();
}

PromptAnswer AskYesNo(const QString& text, PromptAnswer defaultAnswer)
{
    return Prompts().askYesNo(text, defaultAnswer);
}

PromptAnswer AskYesNoCancel(const QString& text, PromptAnswer defaultAnswer)
{
    return Prompts().askYesNoCancel(text, defaultAnswer);
}

void ShowInfo(const QString& text)
{
    Prompts().showInfo(text);
}

void ShowMessage(const QString& text)
{
    Prompts().showMessage(text);
}

bool AskToSaveChanges(const QString& question, const std::function<bool()>& save)
{
    switch (AskYesNoCancel(question)) {
    case PromptAnswer::Yes: return save();
    case PromptAnswer::No: return true;
    // Cancel, or any other answer, keeps the caller where it is.
    default: return false;
    }
}

void ShowError(const QString& text)
{
    QString message = text;
    // "Saved" becomes "Saved."; a text ending in '!' or '?' still gets a full stop.
    if (!message.endsWith(QLatin1Char('.')))
        message += QLatin1Char('.');
    Prompts().showError(message);
}
