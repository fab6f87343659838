/*
 * Records every prompt in shown with its kind and text. Questions, file choosers and the color
 * chooser are answered from the front of their own queues, so queued answers are used in the order
 * the prompts appear. ScopedPrompts installs one for its lifetime and then puts back the service
 * that was in place before.
 */
#include "support/ScriptedPrompts.h"

QStringList ScriptedPrompts::texts(const QString& kind) const
{
    QStringList result;
    // An empty kind matches every entry.
    for (const Shown& item : shown)
        if (kind.isEmpty() || item.kind == kind)
            result << item.text;
    return result;
}

PromptAnswer ScriptedPrompts::nextAnswer(PromptAnswer defaultAnswer)
{
    // An empty queue answers Cancel, or the question's own default when pressEnter is set.
    if (answers.empty())
        return pressEnter ? defaultAnswer : PromptAnswer::Cancel;
    const PromptAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompts::nextFile()
{
    // The open, save and folder choosers share the one files queue. A test that opens and then
    // saves queues the open path first.
    if (files.empty())
        return QString();
    const QString file = files.front();
    files.pop_front();
    return file;
}

PromptAnswer ScriptedPrompts::lastDefault() const
{
    // Searches from the newest entry and skips info, message, error, chooser and color entries; Ok
    // when no question was ever asked.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->kind == QLatin1String("yesno") || it->kind == QLatin1String("yesnocancel"))
            return it->defaultAnswer;
    return PromptAnswer::Ok;
}

PromptAnswer ScriptedPrompts::askYesNo(const QString& text, PromptAnswer defaultAnswer)
{
    shown.push_back({QStringLiteral("yesno"), text, defaultAnswer});
    return nextAnswer(defaultAnswer);
}

PromptAnswer ScriptedPrompts::askYesNoCancel(const QString& text, PromptAnswer defaultAnswer)
{
    shown.push_back({QStringLiteral("yesnocancel"), text, defaultAnswer});
    return nextAnswer(defaultAnswer);
}

void ScriptedPrompts::showInfo(const QString& text)
{
    shown.push_back({QStringLiteral("info"), text});
}

void ScriptedPrompts::showMessage(const QString& text)
{
    shown.push_back({QStringLiteral("message"), text});
}

void ScriptedPrompts::showError(const QString& text)
{
    shown.push_back({QStringLiteral("error"), text});
}

QString ScriptedPrompts::chooseOpenFile(const QString& caption, const QString&, const QString&,
                                        bool newFolder)
{
    shown.push_back({QStringLiteral("open"), caption});
    openOffersNewFolder.push_back(newFolder);
    return nextFile();
}

QString ScriptedPrompts::chooseSaveFile(const QString& caption, const QString&, const QString&, const QString&)
{
    shown.push_back({QStringLiteral("save"), caption});
    return nextFile();
}

QString ScriptedPrompts::chooseFolder(const QString& caption, const QString&)
{
    shown.push_back({QStringLiteral("folder"), caption});
    return nextFile();
}

std::optional<QColor> ScriptedPrompts::chooseColor(const QColor& initial)
{
    // The initial color's name is recorded as the text; an empty colors queue returns no color.
    shown.push_back({QStringLiteral("color"), initial.name()});
    if (colors.empty())
        return std::nullopt;
    const auto color = colors.front();
    colors.pop_front();
    return color;
}

ScopedPrompts::ScopedPrompts() : m_prompts(new ScriptedPrompts)
{
    // The installed service owns the object, while m_prompts keeps a non-owning pointer for the
    // test to use.
    m_previous = InstallPromptService(std::unique_ptr<PromptService>(m_prompts));
}

ScopedPrompts::~ScopedPrompts()
{
    // Reinstalls the service that was current before construction.
    InstallPromptService(std::move(m_previous));
}
