/*
 * Implements a PrintQueue for tests. It saves each accepted job's PDF to a file named by a
 * callback and numbers jobs from 1. Tests can script each job's outcome and run code on the window
 * thread while a job is taken.
 */
#include "support/FilePrintQueue.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>

FilePrintQueue::FilePrintQueue(std::function<QString(int job)> path) : m_path(std::move(path))
{
    printer.name = QStringLiteral("File");
}

std::shared_ptr<FilePrintQueue> FilePrintQueue::make(std::function<QString(int job)> path)
{
    return std::make_shared<FilePrintQueue>(std::move(path));
}

PrinterStatus FilePrintQueue::defaultPrinter(const QSizeF&)
{
    return printer;
}

JobOutcome FilePrintQueue::print(const PrinterStatus&, const PrintJob& job)
{
    // BlockingQueuedConnection makes the printing thread wait until whileTaking has finished on
    // the application's thread.
    if (whileTaking)
        QMetaObject::invokeMethod(QCoreApplication::instance(), whileTaking, Qt::BlockingQueuedConnection);
    // The counter rises even for jobs that will not print, so job n has the same number in answer
    // and in the file path.
    const int number = ++m_jobs;
    JobOutcome outcome = answer ? answer(number) : JobOutcome();
    if (outcome.state != JobOutcome::State::Printed)
        return outcome;
    QFile file(m_path(number));
    if (!file.open(QIODevice::WriteOnly) || file.write(job.pdf) != job.pdf.size()) {
        outcome.state = JobOutcome::State::Failed;
        outcome.reason = file.errorString();
    }
    return outcome;
}
