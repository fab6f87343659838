#pragma once

#include "printing/PrintQueue.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

// A print system for tests: one default printer, "File", that writes each job's PDF to
// the file `path` names for the job's number (1, 2, ...). Set `printer` to make the
// look-up answer otherwise (no default printer, a refusing printer) and `answer` to make
// jobs fail.
class FilePrintQueue : public PrintQueue {
public:
    explicit FilePrintQueue(std::function<QString(int job)> path);
    static std::shared_ptr<FilePrintQueue> make(std::function<QString(int job)> path);

    PrinterStatus defaultPrinter(const QSizeF& pageSize) override;
    JobOutcome print(const PrinterStatus& printer, const PrintJob& job) override;

    // The jobs offered so far, printed or not.
    int jobs() const { return m_jobs; }

    PrinterStatus printer;
    // What becomes of job n; a job that is not printed writes no file.
    std::function<JobOutcome(int job)> answer;
    // Runs on the window thread while a job is taken, as it can while a real print
    // system takes its time; the job waits for it.
    std::function<void()> whileTaking;

private:
    std::function<QString(int)> m_path;
    std::atomic<int> m_jobs{0};
};
