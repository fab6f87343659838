#pragma once

#include <QDialog>

class QLabel;

// The small window that tells which page a run is producing, or that the run waits on
// the print system. The user cannot close it: the run closes it when it ends.
class TfrmReportStatus : public QDialog {
    Q_OBJECT

public:
    // `line` holds %p where the page number goes ("Generating page %p").
    TfrmReportStatus(const QString& line, QWidget* parent = nullptr);
    void showPage(int page);
    // Shows `text` instead of the page line.
    void showLine(const QString& text);
    QString text() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QString m_line;
    QLabel* m_label;
};
