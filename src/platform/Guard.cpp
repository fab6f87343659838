/*
 * Runs a body and turns a VelmarError or standard exception escaping it into an error box and a
 * false result; other exceptions pass through.
 */
#include "platform/Guard.h"

#include "platform/PromptService.h"
#include "platform/VelmarError.h"

bool Guarded(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const VelmarError& error) {
        ShowError(error.text());
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}
