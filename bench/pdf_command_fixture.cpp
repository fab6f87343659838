// Builds the database that bench/time_pdf_command.sh times `velmar --pdf` against, in
// $XDG_DATA_HOME: a fresh database, or with an argument a copy of the work history of
// that many documents, and in it one invoice with the most work sheets a document can
// hold, every description line kind shown. Prints the invoice's number.
#include "platform/AppPaths.h"
#include "documents/AppState.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "support/WorkHistory.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    // Set before the application object exists, so Qt starts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    NameApplication();
    try {
        // Clearing the company folder lets PrepareApplicationData make a fresh database, unless a
        // history copied in next provides one.
        QDir(CompanyFolder()).removeRecursively();
        // toInt gives 0 for text that is not a number, and any count that is not a kept size makes
        // WorkHistory throw; that error is caught below and reported.
        if (argc > 1)
            WorkHistory::Use(QByteArray(argv[1]).toInt());
        AppState state;
        PrepareApplicationData(state);
        {
            Connection db = OpenDatabase();
            // One bound value, reused through ?1, sets all five show flags.
            db.exec(QStringLiteral("UPDATE tblCompanyInvData SET strShowWorkSheetInfo = ?1, strShowSurfacePrep = ?1, "
                                   "strShowWorkSheetAddons = ?1, strShowWallpaper = ?1, strShowExtraCharges = ?1 "
                                   "WHERE intCompInvDataID = 1;"),
                    {FlagText(true)});
        }
        // Reloaded after the update, so the in-memory settings show every description line kind.
        LoadCompanySettings(state.companySettings);
        QImage logo(300, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        // A solid image at the logo path, so the printed invoice has a logo to place.
        logo.save(LogoPath(), "JPG");

        CurrentDocument& document = state.currentDocument;
        // IsNew is set before LoadDocument, which receives the header with it.
        document.Header.IsNew = true;
        LoadDocument(document, state.companySettings);
        TrecInvHeader& h = document.Header;
        h.InvName = QStringLiteral("Invoice");
        h.InvDate = QStringLiteral("3/1/2011");
        h.CustCmpnyName = QStringLiteral("Lakeside Dental");
        h.CustFullName = QStringLiteral("Ann Carter");
        h.InvFootNotes = 1;
        for (int i = 1; i <= MaxWorkSheets; ++i) {
            WorkSheet sheet = NewWorkSheet(i);
            sheet.AreaLength = 12 + i % 5;
            sheet.AreaWidth = 10;
            sheet.AreaHeight = 8;
            sheet.PaintsCoats = 2;
            sheet.TrimCoats = 1;
            sheet.Wash = sheet.Sand = FlagSet;
            sheet.NumOfDoors = 2;
            sheet.AraNotes = QStringLiteral("Patch the cracks near the window and repaint the trim with a semi-gloss "
                                            "finish that matches the doors in the hallway and on the stairs.");
            document.WorkSheets.push_back(sheet);
        }
        // The number goes to stdout only after the save has returned. Any error goes to stderr
        // with exit status 1.
        SaveDocument(document);
        std::printf("%d\n", document.Header.InvNumber);
    } catch (const VelmarError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.text()));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
