/*
 * Lets the user switch the daily copy on or off and pick the folder that holds the copies, and
 * lists the copies already in that folder. The chosen folder lives only in m_folder, where empty
 * means the default folder, until OK saves it with the check box state. Every change to m_folder
 * goes through pShowFolder, which rebuilds the path field, the same-disk warning, the list and its
 * empty-list message from that one value.
 */
#include "app/gui/TfrmAutomaticBackups.h"

#include "app/AutomaticBackupSettings.h"
#include "app/gui/AutomaticBackupList.h"
#include "catalogs/gui/CommandIcons.h"
#include "documents/gui/DialogCommands.h"
#include "platform/AppPaths.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/gui/WidgetLook.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QToolBar>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

// Whether a folder lies on the file system that holds the database, where a failing disk
// takes the copies with the database.
bool onTheDatabaseDisk(const QString& folder)
{
    const QStorageInfo copies(folder);
    const QStorageInfo database(DataFolder());
    // An invalid storage entry, such as one for a folder that does not exist yet, gives false, so
    // a missing chosen folder never shows the warning.
    return copies.isValid() && database.isValid() && copies.device() == database.device();
}

bool writableFolder(const QString& folder)
{
    // A new file in a folder needs both write and search permission on it. A folder that does not
    // exist also fails here.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

} // namespace

TfrmAutomaticBackups::TfrmAutomaticBackups(AppState& /*state*/, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAutomaticBackups"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const DialogCommands commands = MakeDialogCommands(this, QStringLiteral("Save the automatic backup settings"),
                                                       QStringLiteral("Close without saving"));
    tlbtnOK = commands.ok;
    tlbtnCancel = commands.cancel;
    connect(tlbtnOK, &QAction::triggered, this, [this] { Guarded([this] { tlbtnOKClick(); }); });

    chkBackupsOn = new QCheckBox(QStringLiteral("&Make a backup copy each day when %1 closes")
                                     .arg(ProductName()),
                                 this);
    chkBackupsOn->setObjectName(QStringLiteral("chkBackupsOn"));

    auto* folderCaption = new QLabel(QStringLiteral("&Folder:"), this);
    folderCaption->setObjectName(QStringLiteral("lblBackupFolder"));
    txtBackupFolder = new QLineEdit(this);
    txtBackupFolder->setObjectName(QStringLiteral("txtBackupFolder"));
    // The folder only changes through the two buttons below, so m_folder stays the one source for
    // what the field shows.
    txtBackupFolder->setReadOnly(true);
    ShowReadOnly(txtBackupFolder);
    // The buddy lets the caption's mnemonic move focus to the field.
    folderCaption->setBuddy(txtBackupFolder);
    btnChooseFolder = new QPushButton(QStringLiteral("&Choose Folder…"), this);
    btnChooseFolder->setObjectName(QStringLiteral("btnChooseFolder"));
    btnChooseFolder->setIcon(CommandIcons::icon(CommandIcons::Kind::Open));
    connect(btnChooseFolder, &QPushButton::clicked, this, [this] { Guarded([this] { btnChooseFolderClick(); }); });
    btnDefaultFolder = new QPushButton(QStringLiteral("&Default Folder"), this);
    btnDefaultFolder->setObjectName(QStringLiteral("btnDefaultFolder"));
    connect(btnDefaultFolder, &QPushButton::clicked, this, [this] { Guarded([this] { btnDefaultFolderClick(); }); });

    lblSameDisk = new QLabel(this);
    lblSameDisk->setObjectName(QStringLiteral("lblSameDisk"));
    lblSameDisk->setWordWrap(true);
    lblKeeping = new QLabel(this);
    lblKeeping->setObjectName(QStringLiteral("lblKeeping"));
    lblKeeping->setWordWrap(true);
    lstvwBackupCopies = new AutomaticBackupList(this);
    lblNoCopies = new QLabel(this);
    lblNoCopies->setObjectName(QStringLiteral("lblNoCopies"));

    // A folder path can be long: its field has the window's whole width.
    auto* folderButtons = new QHBoxLayout;
    folderButtons->addStretch(1);
    folderButtons->addWidget(btnChooseFolder);
    folderButtons->addWidget(btnDefaultFolder);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(commands.bar);
    layout->addWidget(chkBackupsOn);
    layout->addSpacing(6);
    layout->addWidget(folderCaption);
    layout->addWidget(txtBackupFolder);
    layout->addLayout(folderButtons);
    layout->addWidget(lblSameDisk);
    layout->addSpacing(6);
    layout->addWidget(lblKeeping);
    layout->addWidget(lstvwBackupCopies, 1);
    layout->addWidget(lblNoCopies);

    const AutomaticBackupSettings settings = LoadAutomaticBackupSettings();
    chkBackupsOn->setChecked(settings.enabled);
    // The stored folder is kept as it is, empty for the default, so saving unchanged settings
    // keeps the default following the data folder.
    m_folder = settings.folder;
    pShowFormInformation();
    pShowFolder();
    resize(680, 460);
}

void TfrmAutomaticBackups::pShowFormInformation()
{
    setWindowTitle(QStringLiteral("Automatic Backups"));
    SetHint(chkBackupsOn, QStringLiteral("Copy the company database into the folder below the first time "
                                         "the program closes each day"));
    txtBackupFolder->setStatusTip(QStringLiteral("The folder that holds the copies"));
    SetHint(btnChooseFolder, QStringLiteral("Keep the copies in another folder: a USB stick, or a folder a "
                                            "cloud service keeps in sync"));
    SetHint(btnDefaultFolder, QStringLiteral("Keep the copies in \"%1\"").arg(DefaultBackupFolder()));
    lblKeeping->setText(QStringLiteral("Kept: the copies of the last 10 days and the newest copy of each of the "
                                       "last 12 months."));
}

void TfrmAutomaticBackups::pShowFolder()
{
    // The check box is not consulted, so the folder shows whether or not copies are switched on.
    const QString folder = BackupFolderOf({true, m_folder});
    txtBackupFolder->setText(folder);
    // A long path shows its start, and the tool tip holds all of it.
    txtBackupFolder->setCursorPosition(0);
    txtBackupFolder->setToolTip(folder);
    // The button has nothing to do when the default folder is already in use.
    btnDefaultFolder->setEnabled(!m_folder.isEmpty());
    lblSameDisk->setText(QStringLiteral("This folder is on the same disk as the company database: a failing disk "
                                        "would take the copies with it. A USB stick or a folder a cloud service "
                                        "keeps in sync is safer."));
    // The default folder may not exist before the first copy; it lies beside the database.
    lblSameDisk->setVisible(m_folder.isEmpty() || onTheDatabaseDisk(folder));
    lstvwBackupCopies->showFolder(folder);
    lblNoCopies->setText(QFileInfo(folder).isDir() ? QStringLiteral("There are no copies in this folder yet.")
                                                    : QStringLiteral("This folder does not exist yet."));
    // The message shows only beside an empty list. For example, an unplugged stick fails the
    // folder test and reads "does not exist yet", while an existing folder without copies reads
    // "no copies".
    lblNoCopies->setVisible(lstvwBackupCopies->topLevelItemCount() == 0);
}

void TfrmAutomaticBackups::btnChooseFolderClick()
{
    const QString chosen = Prompts().chooseFolder(QStringLiteral("Automatic Backups Folder"),
                                                  BackupFolderOf({true, m_folder}));
    // An empty answer means the user closed the chooser, and the current folder stays.
    if (chosen.isEmpty())
        return;
    if (!writableFolder(chosen)) {
        // The previous folder stays when the chosen one is refused.
        ShowInfo(QStringLiteral("The folder \"%1\" cannot be written to, so it cannot hold the copies.").arg(chosen));
        return;
    }
    // Choosing the default folder keeps it following the data folder.
    m_folder = QFileInfo(chosen).absoluteFilePath() == QFileInfo(DefaultBackupFolder()).absoluteFilePath()
                   ? QString()
                   : QFileInfo(chosen).absoluteFilePath();
    pShowFolder();
}

void TfrmAutomaticBackups::btnDefaultFolderClick()
{
    // Clearing the value, rather than storing the default path, keeps the copies following the
    // data folder if it moves.
    m_folder.clear();
    pShowFolder();
}

void TfrmAutomaticBackups::tlbtnOKClick()
{
    // Nothing is written before this point, so closing any other way leaves the saved settings as
    // they were.
    SaveAutomaticBackupSettings({chkBackupsOn->isChecked(), m_folder});
    accept();
}
