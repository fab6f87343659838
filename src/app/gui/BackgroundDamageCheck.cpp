#include "app/gui/BackgroundDamageCheck.h"

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

namespace {

// How often a check that stepped aside looks again for the modal windows to have closed.
constexpr int kRetryMilliseconds = 250;

} // namespace

BackgroundDamageCheck::BackgroundDamageCheck(const QString& path, std::function<void(const QString&)> found,
                                             QObject* parent)
    : QObject(parent), m_path(path), m_found(std::move(found))
{
    m_retry.setInterval(kRetryMilliseconds);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &BackgroundDamageCheck::nextStep);
    qApp->installEventFilter(this);
    start();
}

BackgroundDamageCheck::~BackgroundDamageCheck()
{
    stopRunning();
}

void BackgroundDamageCheck::holdOff()
{
    if (m_thread && m_thread->isRunning()) {
        stopRunning();
        m_retry.start();
    }
}

bool BackgroundDamageCheck::isPending() const
{
    return !m_done;
}

bool BackgroundDamageCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal())
            holdOff();
    }
    return QObject::eventFilter(watched, event);
}

void BackgroundDamageCheck::start()
{
    m_damage.clear();
    // A stop belongs to one run; the check opens its own connection, which lives and
    // ends in its thread.
    m_stop = std::make_unique<DamageCheckStop>();
    DamageCheckStop* stop = m_stop.get();
    m_thread = QThread::create([this, stop] { m_damage = DatabaseDamage(m_path, stop); });
    connect(m_thread, &QThread::finished, this, &BackgroundDamageCheck::finished);
    m_thread->start(QThread::LowPriority);
}

void BackgroundDamageCheck::stopRunning()
{
    if (!m_thread)
        return;
    m_stop->stop();
    m_thread->wait();
    // Its finished signal, queued or not, no longer counts.
    disconnect(m_thread, nullptr, this, nullptr);
    delete m_thread;
    m_thread = nullptr;
}

void BackgroundDamageCheck::finished()
{
    // Not a run that was stopped, whose signal may still have been on its way.
    if (!m_thread || sender() != m_thread)
        return;
    m_thread->deleteLater();
    m_thread = nullptr;
    if (m_damage.isEmpty()) {
        m_done = true;
        qApp->removeEventFilter(this);
        return;
    }
    nextStep();
}

void BackgroundDamageCheck::nextStep()
{
    if (m_done || (m_thread && m_thread->isRunning()))
        return;
    if (QApplication::activeModalWidget()) {
        m_retry.start();
        return;
    }
    if (m_damage.isEmpty()) {
        start();
        return;
    }
    m_done = true;
    qApp->removeEventFilter(this);
    const QString damage = m_damage;
    m_found(damage);
}
