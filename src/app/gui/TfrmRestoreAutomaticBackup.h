#pragma once

#include <QDialog>

struct AppState;
class AutomaticBackupList;
class QAction;
class QLabel;

// Lists the automatic backup copies, newest first, and restores the one chosen through
// the Restore command's own restore: the copy checked, the replaced database kept and named.
class TfrmRestoreAutomaticBackup : public QDialog {
    Q_OBJECT
public:
    TfrmRestoreAutomaticBackup(AppState& state, QWidget* parent = nullptr);

private:
    void pShowFormInformation();
    void pEnableRestore();
    void tlbtnRestoreClick();

    AppState& m_state;
    QString m_folder;

    QAction* tlbtnRestore;
    QAction* tlbtnCancel;
    QLabel* lblCopiesFolder;
    AutomaticBackupList* lstvwBackupCopies;
};
