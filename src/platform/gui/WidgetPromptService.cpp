/*
 * Implements the prompt service with Qt message boxes, file choosers and the colour dialog, each
 * run modally with the active modal widget, or else the active window, as parent. Message boxes go
 * through box(), which maps the service's answers to standard buttons and back. Each chooser
 * splits its caption with titleAndNote() and then runs in runFileDialog(), which adds the note as
 * a label and returns an empty string on cancel.
 */
#include "platform/gui/WidgetPromptService.h"

#include "platform/AppPaths.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

namespace {

QWidget* parentWindow()
{
    // An open modal dialog is preferred, so a new box is parented to the window that currently
    // takes input; with neither, the parent is null.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

PromptAnswer toAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Ok: return PromptAnswer::Ok;
    // Any other result counts as Cancel.
    default: return PromptAnswer::Cancel;
    }
}

QMessageBox::StandardButton toButton(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Yes: return QMessageBox::Yes;
    case PromptAnswer::No: return QMessageBox::No;
    case PromptAnswer::Ok: return QMessageBox::Ok;
    default: return QMessageBox::Cancel;
    }
}

int box(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        PromptAnswer defaultAnswer = PromptAnswer::Ok)
{
    QMessageBox message(icon, ApplicationTitle(), text, buttons, parentWindow());
    message.setDefaultButton(toButton(defaultAnswer));
    // Escape gives Cancel where there is one, otherwise No: never Yes.
    if (buttons & QMessageBox::Cancel)
        message.setEscapeButton(QMessageBox::Cancel);
    else if (buttons & QMessageBox::No)
        message.setEscapeButton(QMessageBox::No);
    // exec returns the pressed standard button, which the callers pass to toAnswer to get a
    // PromptAnswer back.
    return message.exec();
}

// The first line of a caption, and the rest.
std::pair<QString, QString> titleAndNote(const QString& caption)
{
    const qsizetype lineBreak = caption.indexOf(QLatin1Char('\n'));
    if (lineBreak < 0)
        return {caption, QString()};
    // Example: "Open list\nPick a file" gives the title "Open list" and the note "Pick a file";
    // without a newline the note is empty and runFileDialog adds nothing.
    return {caption.left(lineBreak), caption.mid(lineBreak + 1)};
}

QString runFileDialog(QFileDialog& dialog, const QString& note)
{
    if (!note.isEmpty()) {
        // The note needs the toolkit's own chooser: a desktop chooser takes no extra text.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            auto* label = new QLabel(note, &dialog);
            label->setObjectName(QStringLiteral("lblChooserNote"));
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            // The note spans every column on a new row below the chooser's grid; if the layout is
            // not a grid, no note appears, but the toolkit's chooser is still used.
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    // Cancel or an empty selection yields an empty string; otherwise the first selected path is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

PromptAnswer WidgetPromptService::askYesNo(const QString& text, PromptAnswer defaultAnswer)
{
    return toAnswer(box(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, defaultAnswer));
}

PromptAnswer WidgetPromptService::askYesNoCancel(const QString& text, PromptAnswer defaultAnswer)
{
    return toAnswer(box(QMessageBox::Question, text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, defaultAnswer));
}

void WidgetPromptService::showInfo(const QString& text)
{
    box(QMessageBox::Information, text, QMessageBox::Ok);
}

void WidgetPromptService::showMessage(const QString& text)
{
    box(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void WidgetPromptService::showError(const QString& text)
{
    box(QMessageBox::Critical, text, QMessageBox::Ok);
}

QString WidgetPromptService::chooseOpenFile(const QString& caption, const QString& folder,
                                            const QString& filter, bool newFolder)
{
    const auto [title, note] = titleAndNote(caption);
    QFileDialog dialog(parentWindow(), title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Read-only also takes away renaming and deleting files in the chooser.
    if (!newFolder)
        dialog.setOption(QFileDialog::ReadOnly);
    return runFileDialog(dialog, note);
}

QString WidgetPromptService::chooseSaveFile(const QString& caption, const QString& suggestedPath,
                                            const QString& filter, const QString& defaultSuffix)
{
    const auto [title, note] = titleAndNote(caption);
    QFileDialog dialog(parentWindow(), title, suggestedPath, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added when the typed name has none: "report" with the suffix "xlsx" becomes
    // "report.xlsx".
    dialog.setDefaultSuffix(defaultSuffix);
    return runFileDialog(dialog, note);
}

QString WidgetPromptService::chooseFolder(const QString& caption, const QString& folder)
{
    const auto [title, note] = titleAndNote(caption);
    QFileDialog dialog(parentWindow(), title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return runFileDialog(dialog, note);
}

std::optional<QColor> WidgetPromptService::chooseColor(const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parentWindow());
    // An invalid colour is what the dialog returns when it is cancelled, and it is reported as no
    // value.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
