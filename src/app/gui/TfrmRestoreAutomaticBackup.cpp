/*
 * Lists the automatic backup copies in the folder the saved settings name, newest first, and
 * replaces the company database with the one the user picks. The folder is resolved once when the
 * window opens. Restore is enabled only while a copy is selected. Both the Restore command and
 * activating a row ask for confirmation first. The window closes only when the restore succeeds.
 */
#include "app/gui/TfrmRestoreAutomaticBackup.h"

#include "app/AutomaticBackupSettings.h"
#include "app/BackupRestore.h"
#include "app/gui/AutomaticBackupList.h"
#include "app/gui/CopyProgressHooks.h"
#include "catalogs/gui/CommandIcons.h"
#include "documents/AppState.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

TfrmRestoreAutomaticBackup::TfrmRestoreAutomaticBackup(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmRestoreAutomaticBackup"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    QToolBar* bar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarDialog"));
    tlbtnRestore = CommandIcons::makeAction(this, QStringLiteral("tlbtnRestore"), QStringLiteral("Restore"),
                                            QStringLiteral("Replace the company database with the chosen copy"),
                                            CommandIcons::Kind::Restore);
    tlbtnCancel = CommandIcons::makeAction(this, QStringLiteral("tlbtnCancel"), QStringLiteral("Cancel"),
                                           QStringLiteral("Close without restoring"), CommandIcons::Kind::Cancel);
    bar->addActions({tlbtnRestore, tlbtnCancel});
    connect(tlbtnRestore, &QAction::triggered, this, [this] { Guarded([this] { tlbtnRestoreClick(); }); });
    connect(tlbtnCancel, &QAction::triggered, this, &QDialog::reject);

    lblCopiesFolder = new QLabel(this);
    lblCopiesFolder->setObjectName(QStringLiteral("lblCopiesFolder"));
    lblCopiesFolder->setWordWrap(true);
    lblCopiesFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lstvwBackupCopies = new AutomaticBackupList(this);
    // Each change of selection re-checks whether Restore has a copy to act on.
    connect(lstvwBackupCopies, &QTreeWidget::itemSelectionChanged, this, &TfrmRestoreAutomaticBackup::pEnableRestore);
    // A double click or Enter on a copy asks, as the Restore command does.
    connect(lstvwBackupCopies, &QTreeWidget::itemActivated, this,
            [this] { Guarded([this] { tlbtnRestoreClick(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(lblCopiesFolder);
    layout->addWidget(lstvwBackupCopies, 1);

    m_folder = BackupFolderOf(LoadAutomaticBackupSettings());
    // The list must be filled before pShowFormInformation, which picks its message from the number
    // of rows.
    lstvwBackupCopies->showFolder(m_folder);
    pShowFormInformation();
    // This sets Restore from whatever selection the list starts with.
    pEnableRestore();
    // Focus on the list lets the keyboard choose a copy and press Enter at once.
    lstvwBackupCopies->setFocus();
    setMinimumWidth(460);
    resize(560, 400);
}

void TfrmRestoreAutomaticBackup::pShowFormInformation()
{
    setWindowTitle(QStringLiteral("Restore from Automatic Backup"));
    // There are three cases: copies found; an existing folder without copies; a path that is not a
    // folder, such as a drive that is not connected.
    if (lstvwBackupCopies->topLevelItemCount() > 0)
        lblCopiesFolder->setText(QStringLiteral("The copies in \"%1\", newest first:").arg(m_folder));
    else if (QFileInfo(m_folder).isDir())
        lblCopiesFolder->setText(QStringLiteral("There are no automatic backup copies in \"%1\".").arg(m_folder));
    else
        lblCopiesFolder->setText(QStringLiteral("The folder \"%1\" does not exist, or its drive is not connected.")
                                     .arg(m_folder));
}

void TfrmRestoreAutomaticBackup::pEnableRestore()
{
    tlbtnRestore->setEnabled(!lstvwBackupCopies->selectedPath().isEmpty());
}

void TfrmRestoreAutomaticBackup::tlbtnRestoreClick()
{
    const QString chosen = lstvwBackupCopies->selectedPath();
    // Activation reaches this method without the enabled check, so a missing selection is turned
    // away here.
    if (chosen.isEmpty())
        return;
    // The first column's text names the copy in the question.
    const QString date = lstvwBackupCopies->selectedItems().front()->text(0);
    if (AskYesNo(QStringLiteral("Replace the company database with the copy of %1?\n"
                                "The database it replaces is kept beside it.")
                     .arg(date))
        != PromptAnswer::Yes)
        return;
    // On failure the window stays open, so another copy can be chosen.
    if (RestoreDatabaseFrom(chosen, m_state.companySettings, WindowCopyHooks()))
        accept();
}
