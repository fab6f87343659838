/*
 * Each routine opens one catalog window modally through OpenModal with the shared state and
 * parent. The company window passes no mode setter; the other two pass theirs.
 */
#include "catalogs/gui/CatalogWindows.h"

#include "catalogs/gui/TfrmCompanyInfo.h"
#include "catalogs/gui/TfrmCustomer.h"
#include "catalogs/gui/TfrmPriceVelmar.h"
#include "documents/DispatchModes.h"
#include "platform/gui/ModalWindow.h"

namespace Dispatcher {

void ShowCompanyInfo(AppState& state, QWidget* parent)
{
    OpenModal<TfrmCompanyInfo>(state, nullptr, parent);
}

void ShowCustomers(AppState& state, QWidget* parent)
{
    OpenModal<TfrmCustomer>(state, &SetCustomerWindowModes, parent);
}

void ShowPriceSheet(AppState& state, QWidget* parent)
{
    OpenModal<TfrmPriceVelmar>(state, &SetPriceSheetModes, parent);
}

} // namespace Dispatcher
