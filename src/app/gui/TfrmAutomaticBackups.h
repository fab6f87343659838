#pragma once

#include <QDialog>

struct AppState;
class AutomaticBackupList;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Switches the copy made on closing on or off, chooses its folder and shows the copies
// that folder holds. OK saves the settings into the database file; Cancel drops them.
class TfrmAutomaticBackups : public QDialog {
    Q_OBJECT
public:
    TfrmAutomaticBackups(AppState& state, QWidget* parent = nullptr);

private:
    void pShowFormInformation();
    // Shows the chosen folder, whether it shares the database's disk, and its copies.
    void pShowFolder();
    void btnChooseFolderClick();
    void btnDefaultFolderClick();
    void tlbtnOKClick();

    // Empty for the default folder.
    QString m_folder;

    QAction* tlbtnOK;
    QAction* tlbtnCancel;
    QCheckBox* chkBackupsOn;
    QLineEdit* txtBackupFolder;
    QPushButton* btnChooseFolder;
    QPushButton* btnDefaultFolder;
    QLabel* lblSameDisk;
    QLabel* lblKeeping;
    QLabel* lblNoCopies;
    AutomaticBackupList* lstvwBackupCopies;
};
