#pragma once

#include <QTreeWidget>

// The automatic backup copies of one folder, newest first, with their date, size and
// the number of documents each holds.
class AutomaticBackupList : public QTreeWidget {
    Q_OBJECT
public:
    explicit AutomaticBackupList(QWidget* parent = nullptr);

    // Lists the copies in `folder`; the newest is selected.
    void showFolder(const QString& folder);
    // The path of the selected copy; empty when none is.
    QString selectedPath() const;
};
