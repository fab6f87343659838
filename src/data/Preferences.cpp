/*
 * Loads and saves the thirteen window flags kept in row 1 of tblAppPreferences. Both build their
 * SQL from kSelectOrder and columnName, so the column list and the order of the values always
 * agree.
 */
#include "data/Preferences.h"

#include "platform/AppPaths.h"
#include "data/Database.h"

#include <QStringList>

namespace {

// The select lists the company-information flag last although it sits at position 5.
constexpr PreferenceIndex kSelectOrder[] = {
    PrefFrmMainMaximized,           PrefFrmInvoiceMaximized,
    PrefPlannerShow,                PrefFrmPrintPreviewMaximized,
    PrefFrmMainRibbonMinimized,     PrefFrmCustomerRibbonMinimized,
    PrefFrmPriceRibbonMinimized,    PrefFrmInvoiceRibbonMinimized,
    PrefFrmInvMaintRibbonMinimized, PrefFrmReportRibbonMinimized,
    PrefFrmTextWriterRibbonMinimized, PrefFrmPrntPreviewRibbonMinimized,
    PrefFrmCompanyInfoRibbonMinimized,
};

// Looks the column up by the index's value, so the names must follow the PreferenceIndex order,
// with the company-information flag at position 5.
const char* columnName(PreferenceIndex index)
{
    static const char* const names[PreferenceCount] = {
        "strFrmMainMaximized",          "strFrmInvoiceMaximized",
        "strPlannerShow",               "strFrmPrintPreviewMaximized",
        "strFrmMainRibbonMinimized",    "strFrmCompanyInfoRibbonMinimized",
        "strFrmCustomerRibbonMinimized", "strFrmPriceRibbonMinimized",
        "strFrmInvoiceRibbonMinimized", "strFrmInvMaintRibbonMinimized",
        "strFrmReportRibbonMinimized",  "strFrmTextWriterRibbonMinimized",
        "strFrmPrntPreviewRibbonMinimized",
    };
    return names[index];
}

} // namespace

void LoadPreferences(Preferences& preferences)
{
    LoadPreferences(preferences, DatabasePath());
}

void LoadPreferences(Preferences& preferences, const QString& databasePath)
{
    QStringList columns;
    for (PreferenceIndex index : kSelectOrder)
        columns << QLatin1String(columnName(index));
    Connection db = OpenDatabase(databasePath);
    // Columns come in kSelectOrder order, so result column i belongs to kSelectOrder[i], which is
    // how the loop below reads them back.
    Statement& row = db.prepare(QStringLiteral("SELECT %1 FROM tblAppPreferences WHERE "
                                               "intAppPreferencesIdNumber = 1;")
                                    .arg(columns.join(QLatin1Char(','))));
    row.step();
    int column = 0;
    // Each flag is read with columnFlag into the preference slot it belongs to, whatever its
    // position in the select.
    for (PreferenceIndex index : kSelectOrder)
        preferences[index] = row.columnFlag(column++);
}

void SavePreferences(const Preferences& preferences)
{
    QStringList assignments;
    std::vector<QVariant> values;
    for (PreferenceIndex index : kSelectOrder) {
        assignments << QStringLiteral("%1 = ?").arg(QLatin1String(columnName(index)));
        // Values follow the same order as the assignments, so the i-th ? binds the FlagText of the
        // i-th flag.
        values.emplace_back(FlagText(preferences[index]));
    }
    // Writes to the default database, unlike the load overload that takes a path.
    Connection db = OpenDatabase();
    db.exec(QStringLiteral("UPDATE tblAppPreferences SET %1 WHERE intAppPreferencesIdNumber = 1;")
                .arg(assignments.join(QLatin1Char(','))),
            values);
}
