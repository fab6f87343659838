#include "catalogs/gui/CatalogListDialog.h"

#include "platform/Guard.h"
#include "platform/gui/FirstShow.h"
#include "platform/gui/TfrmSaving.h"

#include <QCloseEvent>
#include <QTimer>

void CatalogListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // A window whose list cannot be read is not left open half filled.
    RunFirstShow(this, [this] { fillOnFirstShow(); });
}

void CatalogListDialog::closeEvent(QCloseEvent* event)
{
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void CatalogListDialog::hideEvent(QHideEvent* event)
{
    HideProgress();
    QDialog::hideEvent(event);
}

void CatalogListDialog::reject()
{
    // Escape closes through the same check as the Close command.
    close();
}
