/*
 * Keeps at most one busy window through a file-level guarded pointer. ShowProgress creates and
 * shows it unless one exists, a 1 ms timer advances its bar, and a close is refused until the
 * counter reaches 70. The window deletes itself on close, and the destructor and an accepted close
 * both clear the pointer, so ShowProgress, HideProgress and instance() find null once it is gone.
 */
#include "platform/gui/TfrmSaving.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<TfrmSaving>& current()
{
    static QPointer<TfrmSaving> window;
    return window;
}
} // namespace

TfrmSaving::TfrmSaving(const QString& caption)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSaving"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(244, 47);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setGeometry(13, 15, 218, 17);

    m_timer = new QTimer(this);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &TfrmSaving::tick);
    m_timer->start();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmSaving::~TfrmSaving()
{
    if (current() == this)
        current() = nullptr;
}

TfrmSaving* TfrmSaving::instance()
{
    return current();
}

void TfrmSaving::showEvent(QShowEvent* event)
{
    m_counter = 0;
    m_bar->setValue(0);
    QDialog::showEvent(event);
}

void TfrmSaving::tick()
{
    ++m_counter;
    // Each tick adds one; at 100 the timer stops and the window closes itself, which closeEvent
    // accepts since 100 is past 70.
    if (m_counter < 100) {
        m_bar->setValue(m_counter);
        return;
    }
    m_counter = 100;
    m_timer->stop();
    m_bar->setValue(100);
    close();
}

void TfrmSaving::closeEvent(QCloseEvent* event)
{
    if (m_counter >= 70) {
        event->accept();
        current() = nullptr;
    } else {
        event->ignore();
    }
}

void TfrmSaving::reject()
{
    // Escape must not bypass the 70 rule.
    close();
}

void ShowProgress(const QString& caption)
{
    if (current())
        return;
    auto* window = new TfrmSaving(caption);
    current() = window;
    window->show();
    // repaint draws the window at once, before the caller's work holds up the event loop.
    window->repaint();
}

void HideProgress()
{
    if (current())
        current()->close();
}
