/*
 * Drives the company information window through QtTest against a freshly prepared database. It
 * checks what the window shows on opening, the captions, hints and limits of its controls, and
 * what saving writes both to the tables and to the in-memory company settings. Each slot builds
 * its own TfrmCompanyInfo over m_state after init has reset the state, so slots start from the
 * same seeded values. Dialogs go through ScopedPrompts: answers, colours and file names queued
 * before an action are used in the order the window asks, and the prompt texts it records are
 * compared afterwards. Static helpers find children by object name, list the payment terms and
 * read stored columns straight from the database.
 */
#include "platform/AppPaths.h"
#include "documents/AppState.h"
#include "catalogs/CompanyInfoStore.h"
#include "catalogs/gui/ColorSwatch.h"
#include "catalogs/gui/TfrmCompanyInfo.h"
#include "data/Database.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "CatalogTestHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QGroupBox>
#include <QTemporaryDir>

// The company information window: what it shows, its editors and what saving writes.
class TestCompanyInfo : public QObject {
    Q_OBJECT

    AppState m_state;
    // Holds the pictures generated for the logo tests. QTemporaryDir deletes the directory and its
    // files when the test object is destroyed.
    QTemporaryDir m_pictures;

    // Looks up a push button by object name. The helper takes a QString, so the Latin-1 name is
    // converted here.
    static QPushButton* button(QWidget& window, const char* name) { return child<QPushButton>(window, QString::fromLatin1(name)); }
    // Label5 is the line under the payment term list that tells how many more terms may be added.
    // With four terms it reads "You may add 6 more Payment Terms", and with ten it reads "Payment
    // Terms are full".
    static QString countLine(QWidget& window) { return child<QLabel>(window, QStringLiteral("Label5"))->text(); }
    // Reads the payment terms top to bottom as the list view's model holds them, taking the
    // display text of column 0 of each row.
    static QStringList terms(QWidget& window)
    {
        QStringList list;
        QAbstractItemModel* model = child<QListView>(window, QStringLiteral("lstPmtTerms"))->model();
        for (int row = 0; row < model->rowCount(); ++row)
            list << model->index(row, 0).data().toString();
        return list;
    }
    // Types the term into the entry field and clicks Add. It only adds a term while the button is
    // in add mode and the list is not full, as tenTermsMakeTheListFull shows.
    static void addTerm(QWidget& window, const QString& term)
    {
        QTest::keyClicks(child(window, QStringLiteral("txtPmtTerm")), term);
        button(window, "btnAddPmtTerms")->click();
    }
    // Reads a column straight from the database, bypassing the window and the settings, so a test
    // can tell what saving actually wrote. A new connection is opened on each call and the value
    // comes from column 0 of the statement's current row. SQL NULL gives an invalid QVariant,
    // which converts to an empty string or 0.0.
    static QVariant stored(const QString& column, const QString& table = QStringLiteral("tblCompanyInvData"))
    {
        Connection db = OpenDatabase();
        Statement& row = db.exec(QStringLiteral("SELECT %1 FROM %2;").arg(column, table));
        return row.columnIsNull(0) ? QVariant() : QVariant(row.columnText(0));
    }
    // Writes a 60 by 30 filled picture in the given format into the temporary directory and
    // returns its path. aBitmapLogoIsWrittenAsJpeg later checks that the saved logo keeps this 60
    // by 30 size.
    QString writePicture(const char* name, const char* format)
    {
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        const QString path = m_pictures.filePath(QString::fromLatin1(name));
        // A failed save aborts the whole run with qFatal instead of failing a single slot.
        if (!picture.save(path, format))
            qFatal("cannot write %s", name);
        return path;
    }
    // Returns the first three bytes of a file, or an empty array if it cannot be opened. A missing
    // file then makes the comparison fail instead of breaking the test.
    static QByteArray fileStart(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.read(3);
    }

private slots:
    // QtTest calls init before every test slot. The state is replaced and the environment prepares
    // the database for it, so each slot starts from the seeded values checked below, such as "My
    // Company Name" and four payment terms.
    void init()
    {
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
    }

    // Checks the window as it opens on the seeded data. The Company page is shown, Save is
    // disabled because nothing has changed yet, focus is in the company name, and each page's
    // controls are filled from the stored settings.
    void opensWithTheStoredValues()
    {
        TfrmCompanyInfo window(m_state);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Company Information"));
        QCOMPARE(window.currentPage(), int(TfrmCompanyInfo::CompanyPage));
        QVERIFY(!action(window, "actSave")->isEnabled());
        QCOMPARE(window.focusWidget(), child(window, "txtCompName"));
        QCOMPARE(child<QLineEdit>(window, "txtCompName")->text(), QStringLiteral("My Company Name"));
        QCOMPARE(child<QLineEdit>(window, "txtTaxName1")->text(), QStringLiteral("Local Tax"));
        // Tax rates are shown with four decimals. The seeded 0.0123 appears as "0.0123" and an
        // unset third rate as "0.0000".
        QCOMPARE(child<QLineEdit>(window, "txtTax1")->text(), QStringLiteral("0.0123"));
        QCOMPARE(child<QLineEdit>(window, "txtTaxName2")->text(), QStringLiteral("State Tax"));
        QCOMPARE(child<QLineEdit>(window, "txtTax2")->text(), QStringLiteral("0.0500"));
        QCOMPARE(child<QLineEdit>(window, "txtTaxName3")->text(), QString());
        QCOMPARE(child<QLineEdit>(window, "txtTax3")->text(), QStringLiteral("0.0000"));
        QVERIFY(child<QRadioButton>(window, "RadioGroupTaxOnItem0")->isChecked());
        QCOMPARE(child<QRadioButton>(window, "RadioGroupTaxOnItem0")->text(), QStringLiteral("Labor and Material"));
        QCOMPARE(terms(window).size(), 4);
        // Four seeded terms out of a maximum of ten leave six to add.
        QCOMPARE(countLine(window), QStringLiteral("You may add 6 more Payment Terms"));
        QCOMPARE(child<QSpinBox>(window, "spinEditDepPercent")->value(), 25);
        QCOMPARE(child<QSpinBox>(window, "spinEditNumEstDays")->value(), 30);
        // With no logo loaded the label reads No Logo and Remove Logo stays disabled.
        QCOMPARE(child<QLabel>(window, "lblLogo")->text(), QStringLiteral("No Logo"));
        QVERIFY(!button(window, "btnRemoveLogo")->isEnabled());
        QVERIFY(child<QRadioButton>(window, "rbtnLargeLogo")->isChecked());
        QVERIFY(!child<QCheckBox>(window, "ckbxShowTotalonWOVelmar")->isChecked());
        QVERIFY(child<QCheckBox>(window, "ckbxShowWorkSheetSQFT")->isChecked());
        QVERIFY(child<QRadioButton>(window, "rbtn30Day")->isChecked());
        QVERIFY(child<QRadioButton>(window, "rbtnDayPlanner")->isChecked());
        QCOMPARE(child<QLineEdit>(window, "txtCompZipCode")->maxLength(), 15);
        QCOMPARE(child<QLineEdit>(window, "txtCompLicenseNumber2")->maxLength(), 24);
        QCOMPARE(child(window, "txtCompExtraPhone1Name")->toolTip(),
                 QStringLiteral("Enter your Extra Phone Name - Cell, Fax ..."));
        // The weekend swatch shows the stored planner weekend colour.
        // savingWritesEveryPageAndRefreshesTheSettings checks that the same 215, 228, 242 survives
        // a save untouched.
        QCOMPARE(child<ColorSwatch>(window, "shpWeekendColor")->color(), QColor(215, 228, 242));

        // Switching pages is not an edit, so Save is still disabled afterwards.
        action(window, "actTaxPage")->trigger();
        QCOMPARE(window.currentPage(), int(TfrmCompanyInfo::TaxPage));
        QVERIFY(!action(window, "actSave")->isEnabled());
    }

    // Checks both tool bars: the order of the command bar including its separators, and that each
    // page button's caption matches and selects the page at its own index.
    void commandsAndPages()
    {
        TfrmCompanyInfo window(m_state);
        window.show();
        // ToolBarCommands gives the action object names in order, with "|" standing for each
        // separator.
        QCOMPARE(ToolBarCommands(window, QStringLiteral("ToolBarCompany")),
                 (QStringList{"actClose", "|", "actSave", "|", "actHelp"}));
        const std::pair<const char*, const char*> commands[] = {
            {"actClose", "Close"}, {"actSave", "Save changes to company information"}, {"actHelp", "Open Help"}};
        for (const auto& [name, hint] : commands)
            COMPARE_HINT(action(window, name), QString::fromLatin1(hint));
        QCOMPARE(action(window, "actClose")->text(), QStringLiteral("Close"));
        QCOMPARE(action(window, "actSave")->text(), QStringLiteral("Save"));
        QCOMPARE(action(window, "actHelp")->text(), QStringLiteral("Help"));

        QCOMPARE(ToolBarCommands(window, QStringLiteral("ToolBarPages")),
                 (QStringList{"actCompanyPage", "actTaxPage", "actInvoicePage", "actInvoiceColorPage",
                              "actInvoiceDescriptionPage", "actGeneralInformationPage", "actPlannerPage"}));
        const QStringList captions{"Company", "Tax", "Invoice", "Invoice Color", "Invoice Description",
                                   "General Information", "Planner Page"};
        const QList<QAction*> pages = child<QToolBar>(window, QStringLiteral("ToolBarPages"))->actions();
        // Page buttons are expected in page order, so the loop index is both the position on the
        // tool bar and the page number currentPage reports.
        for (int page = 0; page < TfrmCompanyInfo::PageCount; ++page) {
            QCOMPARE(pages.at(page)->text(), captions.at(page));
            pages.at(page)->trigger();
            QCOMPARE(window.currentPage(), page);
        }
    }

    // Each row gives a group box title and the page that must hold exactly one group with that
    // title. Titles are compared exactly, including the spaced dots in "Tax On . . ." and the
    // double space in "Default  Planner".
    void groupsOnTheirPages_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("page");
        QTest::newRow("company name") << "Company Name" << int(TfrmCompanyInfo::CompanyPage);
        QTest::newRow("logo") << "Company Logo" << int(TfrmCompanyInfo::CompanyPage);
        QTest::newRow("tax on") << "Tax On . . ." << int(TfrmCompanyInfo::TaxPage);
        QTest::newRow("tax 1") << "Tax Option 1" << int(TfrmCompanyInfo::TaxPage);
        QTest::newRow("tax 2") << "Tax Option 2" << int(TfrmCompanyInfo::TaxPage);
        QTest::newRow("tax 3") << "Tax Option 3" << int(TfrmCompanyInfo::TaxPage);
        QTest::newRow("terms") << "Payment Terms" << int(TfrmCompanyInfo::InvoicePage);
        QTest::newRow("foot notes") << "Invoice Foot Notes" << int(TfrmCompanyInfo::InvoicePage);
        QTest::newRow("days") << "Deposit percent, Number of Estimate/Change Order Days" << int(TfrmCompanyInfo::InvoicePage);
        QTest::newRow("colours") << "Select Colors" << int(TfrmCompanyInfo::InvoiceColorPage);
        QTest::newRow("all colours") << "All Invoice Types This Color" << int(TfrmCompanyInfo::InvoiceColorPage);
        QTest::newRow("description") << "Invoice Description" << int(TfrmCompanyInfo::InvoiceDescriptionPage);
        QTest::newRow("licences") << "Company License Information" << int(TfrmCompanyInfo::GeneralInformationPage);
        QTest::newRow("web") << "Email and Web Address" << int(TfrmCompanyInfo::GeneralInformationPage);
        QTest::newRow("signature") << "Signature line Information" << int(TfrmCompanyInfo::GeneralInformationPage);
        QTest::newRow("remove") << "Automatically remove activities older than" << int(TfrmCompanyInfo::PlannerPage);
        QTest::newRow("default view") << "Default  Planner" << int(TfrmCompanyInfo::PlannerPage);
        QTest::newRow("planner colours") << "Planner Color" << int(TfrmCompanyInfo::PlannerPage);
    }

    void groupsOnTheirPages()
    {
        QFETCH(QString, title);
        QFETCH(int, page);
        TfrmCompanyInfo window(m_state);
        // The widget at index page of the pgctrlCompanyInfo stack is that page. findChildren
        // searches all descendants, so nested groups are counted too.
        QWidget* pageWidget = child<QStackedWidget>(window, QStringLiteral("pgctrlCompanyInfo"))->widget(page);
        int found = 0;
        // Each bool match adds 1. A duplicate title on the page makes found larger than 1, and a
        // group on the wrong page leaves it at 0.
        for (const QGroupBox* box : pageWidget->findChildren<QGroupBox*>())
            found += box->title() == title;
        QCOMPARE(found, 1);
    }

    // Each row gives a control's object name, its page, caption, tool tip and a limit. The limit
    // is -1 when nothing is checked; otherwise it is a QLineEdit's maxLength, a spin box's maximum
    // or a plain text editor's character cap.
    void controlsCaptionsHintsAndLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("limit");
        const int company = TfrmCompanyInfo::CompanyPage;
        const int tax = TfrmCompanyInfo::TaxPage;
        const int invoice = TfrmCompanyInfo::InvoicePage;
        const int colour = TfrmCompanyInfo::InvoiceColorPage;
        const int description = TfrmCompanyInfo::InvoiceDescriptionPage;
        const int general = TfrmCompanyInfo::GeneralInformationPage;
        const int planner = TfrmCompanyInfo::PlannerPage;
        // 32767 is QLineEdit's default maxLength, so rows using it check that the extra phone
        // fields carry no smaller limit.
        const int none = 32767;
        const QString phoneName = QStringLiteral("Enter your Extra Phone Name - Cell, Fax ...");
        const QString phone = QStringLiteral("Enter your Extra Phone Number");
        QTest::newRow("name") << "txtCompName" << company << "Company Name" << "Enter your Company Name" << 45;
        QTest::newRow("address") << "txtCompAddress" << company << "Address" << "Enter your Address" << 45;
        QTest::newRow("city") << "txtCompCity" << company << "City" << "Enter your City" << 25;
        QTest::newRow("state") << "txtCompState" << company << "State" << "Enter your State" << 25;
        QTest::newRow("zip") << "txtCompZipCode" << company << "Zip Code" << "Enter your Zip Code" << 15;
        QTest::newRow("phone") << "txtCompPhoneNumber" << company << "Main Phone Number" << "Enter your Phone Number" << 25;
        QTest::newRow("phone 1 name") << "txtCompExtraPhone1Name" << company << "Extra Phone Name" << phoneName << none;
        QTest::newRow("phone 1") << "txtCompExtraPhone1" << company << "Extra Phone Number" << phone << none;
        QTest::newRow("phone 2 name") << "txtCompExtraPhone2Name" << company << "Extra Phone Name" << phoneName << none;
        QTest::newRow("phone 2") << "txtCompExtraPhone2" << company << "Extra Phone Number" << phone << none;
        // Buttons and radio buttons get -1, so only their text and tip are checked.
        QTest::newRow("small logo") << "rbtnSmallLogo" << company << "Small Logo" << "Use small company logo" << -1;
        QTest::newRow("large logo") << "rbtnLargeLogo" << company << "Large Logo" << "Use Large company logo" << -1;
        QTest::newRow("browse") << "btnBrowseForLogo" << company << "Browse" << "Browse for a new Company Logo" << -1;
        QTest::newRow("remove logo") << "btnRemoveLogo" << company << "Remove Logo" << "Remove Company Logo" << -1;

        QTest::newRow("tax on") << "RadioGroupTaxOn" << tax << "Tax On . . ." << "Set Tax on Labor, Material or both, when tax is used" << -1;
        // The name, page and tip repeat for each tax option, so these rows are generated. addRow
        // formats the row name printf-style.
        for (int i = 1; i <= 3; ++i) {
            QTest::addRow("tax name %d", i) << QStringLiteral("txtTaxName%1").arg(i) << tax << "Tax Name"
                                            << "Enter a name for this tax option" << 25;
            QTest::addRow("tax amount %d", i) << QStringLiteral("txtTax%1").arg(i) << tax << "Tax Amount"
                                              << "Enter a tax amount for this tax option" << -1;
        }

        // The term entry and the term list are checked with an empty caption.
        QTest::newRow("term") << "txtPmtTerm" << invoice << "" << "Enter or edit a Payment Term here" << 25;
        QTest::newRow("terms") << "lstPmtTerms" << invoice << "" << "Select a Payment Term to edit" << -1;
        QTest::newRow("add term") << "btnAddPmtTerms" << invoice << "Add" << "Add this Payment Term to the list" << -1;
        QTest::newRow("remove term") << "btnRemovePmtTerms" << invoice << "Remove" << "Remove this Payment Term from the list" << -1;
        QTest::newRow("cancel term") << "btnCancelPmtTerms" << invoice << "Cancel" << "Cancel changes to this Payment Term" << -1;
        // Foot notes get -1 because their limit is a line count, which footNotesHoldFiveLines
        // checks, not a character cap.
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("foot note %d", i) << QStringLiteral("txtFtNote%1").arg(i) << invoice
                                             << QStringLiteral("Foot Note %1").arg(i) << "Enter a Invoice Foot Note" << -1;
        // For spin boxes the limit is the maximum, and the minimum is checked to be 0.
        QTest::newRow("days") << "spinEditNumEstDays" << invoice << "Number of days an Estimate/Change Order is Valid for:"
                              << "Number of days a Estimate is good for" << 180;
        QTest::newRow("deposit") << "spinEditDepPercent" << invoice << "If you require a deposit, enter the percent:"
                                 << "Enter a Deposit Percent" << 100;

        QTest::newRow("estimate") << "btnEstColor" << colour << "Estimate Color" << "Select a color for Estimates" << -1;
        QTest::newRow("work order") << "btnWrkOrderColor" << colour << "Work Order Color" << "Select a color for Work Orders" << -1;
        QTest::newRow("change order") << "btnChangeOrderColor" << colour << "Change Order Color" << "Select a color for Change Orders" << -1;
        QTest::newRow("invoice") << "btnInvColor" << colour << "Invoice Color" << "Select a color for Invoices" << -1;
        QTest::newRow("credit") << "btnCrdtColor" << colour << "Credit Color" << "Select a color for Credits" << -1;
        QTest::newRow("past due") << "btnPstDueColor" << colour << "Past Due Color" << "Select a color for Past Due Notices" << -1;
        QTest::newRow("all") << "btnAllInvTypColor" << colour << "All This Color" << "Select a color for all Invoice types" << -1;

        // These check boxes carry no tool tip, so the expected hint is empty.
        QTest::newRow("sqft") << "ckbxShowWorkSheetSQFT" << description << "Show Work Sheet SQFT" << "" << -1;
        QTest::newRow("total") << "ckbxShowWorkSheetTotal" << description << "Show Work Sheet Total" << "" << -1;
        QTest::newRow("info") << "ckbxShowWorkSheetInfo" << description << "Show Work Sheet Information" << "" << -1;
        QTest::newRow("prep") << "ckbxShowSurfacePrep" << description << "Show Surface Prep" << "" << -1;
        QTest::newRow("add-ons") << "ckbxShowWorkSheetAddons" << description << "Show Work Sheet Add-ons" << "" << -1;
        QTest::newRow("wallpaper") << "ckbxShowWallpaper" << description << "Show Wallpaper Work" << "" << -1;
        QTest::newRow("extras") << "ckbxShowExtraCharges" << description << "Show Extra Charges" << "" << -1;
        QTest::newRow("total on work order") << "ckbxShowTotalonWOVelmar" << description << "Show Total on Work Order" << "" << -1;

        for (int i = 1; i <= 3; ++i) {
            QTest::addRow("licence name %d", i) << QStringLiteral("txtCompLicenseName%1").arg(i) << general
                                                << QStringLiteral("Company License Name %1").arg(i)
                                                << "Enter your Company License Name" << 30;
            QTest::addRow("licence number %d", i) << QStringLiteral("txtCompLicenseNumber%1").arg(i) << general
                                                  << QStringLiteral("Company License Number %1").arg(i)
                                                  << "Enter your Company License Number" << 24;
        }
        QTest::newRow("email") << "txtCompEmailAddress" << general << "Email Address" << "Enter your Email Address" << 45;
        QTest::newRow("web") << "txtCompWebAddress" << general << "Web Site Address" << "Enter your Web Address" << 45;
        // The acceptance text is a plain text editor capped at 250 stored characters.
        // acceptanceCountsItsLineBreaksAsStored shows how line breaks count toward that cap.
        QTest::newRow("acceptance") << "txtAcceptanceInfo" << general << "Acceptance Information" << "Enter Acceptance Information" << 250;
        QTest::newRow("acceptance colour") << "btnAcceptanceColor" << general << "Acceptance Area Color"
                                           << "Select Acceptance Information area color" << -1;

        QTest::newRow("1 day") << "rbtn1Day" << planner << "1 Day" << "Remove Activities older than 1 day" << -1;
        QTest::newRow("30 day") << "rbtn30Day" << planner << "30 Day" << "Remove Activities older than 30 days" << -1;
        QTest::newRow("1 year") << "rbtn1Year" << planner << "1 Year" << "Remove Activities older than 1 Year" << -1;
        QTest::newRow("keep") << "rbtnDontRemove" << planner << "Do not Remove" << "Do not remove older Activities" << -1;
        QTest::newRow("day") << "rbtnDayPlanner" << planner << "Day Planner" << "Set Default as Day Planner" << -1;
        QTest::newRow("week") << "rbtnWeekPlanner" << planner << "Week Planner" << "Set Default as Week Planner" << -1;
        QTest::newRow("month") << "rbtnMonthPlanner" << planner << "Month Planner" << "Set Default as Month Planner" << -1;
        QTest::newRow("weekend") << "btnWeekendColor" << planner << "Weekend Color" << "Select a color for Weekends" << -1;
        QTest::newRow("activity") << "btnActivityColor" << planner << "Activity Color" << "Select a color for Activities" << -1;
        QTest::newRow("priority") << "btnPriorityColor" << planner << "Priority Color" << "Select a color for Priority Activities" << -1;
    }

    // Finds the control by name and checks that it sits on the expected page. It then compares the
    // caption from the source that fits the control's type, checks the tip, and applies the limit
    // check suited to the control's class.
    void controlsCaptionsHintsAndLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, limit);
        TfrmCompanyInfo window(m_state);
        window.show();
        QWidget* control = child(window, name);
        // isAncestorOf walks up the parents, so a control inside a group box on the page still
        // passes.
        QVERIFY(child<QStackedWidget>(window, QStringLiteral("pgctrlCompanyInfo"))->widget(page)->isAncestorOf(control));
        // qobject_cast yields null for other types, so the chain takes the first kind that
        // matches. QAbstractButton covers push, radio and check buttons alike.
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            QCOMPARE(box->title(), caption);
        else
            QCOMPARE(LabelOf(window, control), caption);
        COMPARE_HINT(control, hint);
        if (limit < 0)
            return;
        // For a line edit the limit is its own maxLength.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(edit->maxLength(), limit);
        } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), limit);
            // Changed by its arrows only.
            const int before = spin->value();
            spin->setFocus();
            // Typing 7 must leave the value unchanged, and one Up step must add exactly 1. The
            // second check relies on the seeded values, 25 and 30, being below the maxima of 100
            // and 180.
            QTest::keyClicks(spin, QStringLiteral("7"));
            QCOMPARE(spin->value(), before);
            QTest::keyClick(spin, Qt::Key_Up);
            QCOMPARE(spin->value(), before + 1);
        } else {
            auto* memo = qobject_cast<QPlainTextEdit*>(control);
            QVERIFY(memo);
            // The memo's page is shown first so that the editor can take focus and receive the key
            // clicks.
            window.showPage(page);
            memo->setPlainText(QString());
            memo->setFocus();
            // After clearing, one character more than the cap is typed and the text must stop at
            // the cap. For example, 251 x's typed leave 250.
            QTest::keyClicks(memo, QString(limit + 1, QLatin1Char('x')));
            QCOMPARE(memo->toPlainText().size(), limit);
        }
    }

    // Checks the preview labels on the colour page, the signature block and the logo frames. Each
    // sample reads its document kind followed by 500, the same number the stored intInvNumber
    // holds in savingWritesEveryPageAndRefreshesTheSettings.
    void samplesShowHowDocumentsPrint()
    {
        TfrmCompanyInfo window(m_state);
        window.show();
        const std::pair<const char*, const char*> samples[] = {
            {"lblEstSample", "Estimate 500"}, {"lblWrkOrderSample", "Work Order 500"},
            {"lblChangeOrderSample", "Change Order 500"}, {"lblInvSample", "Invoice 500"},
            {"lblCrdtSample", "Credit 500"}, {"lblPstDueSample", "Past Due 500"}};
        for (const auto& [name, text] : samples) {
            auto* sample = child<QLabel>(window, QString::fromLatin1(name));
            QCOMPARE(sample->text(), QString::fromLatin1(text));
            QVERIFY(sample->font().bold());
            QCOMPARE(sample->font().pixelSize(), 19);
        }
        QStringList signature;
        // The labels are sorted before comparing so their order among the children does not
        // matter. Both identical Signature lines must be present.
        for (const QLabel* line : child(window, QStringLiteral("ShapeAcceptance"))->findChildren<QLabel*>())
            signature << line->text();
        signature.sort();
        QCOMPARE(signature, (QStringList{"Acceptance Information", "Authorized Signature____________________",
                                         "Date         _____________________________",
                                         "Signature _____________________________",
                                         "Signature _____________________________"}));
        // The large and small logo frames have fixed sizes, 247 by 140 and 120 by 70.
        QCOMPARE(child(window, QStringLiteral("imgLogo"))->size(), QSize(247, 140));
        QCOMPARE(child(window, QStringLiteral("imgLogoSmall"))->size(), QSize(120, 70));
        // Masking with AlignHCenter ignores the vertical part of the alignment.
        QCOMPARE(child<QLabel>(window, QStringLiteral("lblLogo"))->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }

    // Rows give the page, a line edit on it and the number of payment terms expected after typing
    // Net 45 and pressing Return. The four seeded terms stay four, except in the term field, where
    // Return adds one and makes five.
    void enterInAFieldPressesNoButton_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("termsAfter");
        QTest::newRow("company name") << int(TfrmCompanyInfo::CompanyPage) << "txtCompName" << 4;
        // Enter in the term field adds the term, and presses no button.
        QTest::newRow("payment term") << int(TfrmCompanyInfo::InvoicePage) << "txtPmtTerm" << 5;
        QTest::newRow("email") << int(TfrmCompanyInfo::GeneralInformationPage) << "txtCompEmailAddress" << 4;
    }

    void enterInAFieldPressesNoButton()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(int, termsAfter);
        // One colour is queued for the chooser that the General Information row opens through the
        // acceptance colour button.
        ScopedPrompts prompts;
        prompts->colors.push_back(QColor(1, 2, 3));
        TfrmCompanyInfo window(m_state);
        window.show();
        // Key clicks need an active window, so the test waits for activation before typing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.showPage(page);
        // A button clicked before makes no difference to Enter in a field afterwards.
        if (page == TfrmCompanyInfo::GeneralInformationPage) {
            button(window, "btnAcceptanceColor")->setFocus();
            // Space on the focused button clicks it and uses up the queued colour. This is why the
            // color prompt count is 1 on this page and 0 on the others.
            QTest::keyClick(button(window, "btnAcceptanceColor"), Qt::Key_Space);
        }
        auto* edit = child<QLineEdit>(window, field);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Net 45"));
        // Return must not trigger a default button. The window stays open, no file prompt is
        // opened, and no colour chooser opens beyond the one clicked first.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(prompts->texts("open"), QStringList{});
        QCOMPARE(prompts->texts("color").size(), page == TfrmCompanyInfo::GeneralInformationPage ? 1 : 0);
        QCOMPARE(terms(window).size(), termsAfter);
    }

    // Checks the save rule that a non-zero tax amount needs a tax name. The save is refused with a
    // message and nothing is written, and the close prompt then leads back to the Tax page.
    void aTaxAmountWithoutNameIsRefused()
    {
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer::Yes);
        TfrmCompanyInfo window(m_state);
        window.show();
        child<QLineEdit>(window, "txtCompName")->setText(QStringLiteral("Changed Name"));
        auto* amount = child<QLineEdit>(window, "txtTax3");
        amount->setFocus();
        // Typing at position 3 replaces the digit there instead of inserting one, turning 0.0000
        // into 0.0200, a rate of 0.02.
        amount->setCursorPosition(3);
        QTest::keyClicks(amount, QStringLiteral("2"));
        QCOMPARE(amount->text(), QStringLiteral("0.0200"));

        // The company name was changed as well, yet the refused save writes nothing. The stored
        // rate stays 0, and both the stored and the in-memory name keep the seeded value.
        action(window, "actSave")->trigger();
        QCOMPARE(prompts->texts("info"), QStringList{"Please enter a Tax Name for Tax Option 3."});
        QCOMPARE(window.currentPage(), int(TfrmCompanyInfo::TaxPage));
        QCOMPARE(window.focusWidget(), child(window, "txtTaxName3"));
        QCOMPARE(stored(QStringLiteral("dbTaxRate3")).toDouble(), 0.0);
        QCOMPARE(stored(QStringLiteral("strCompName"), QStringLiteral("tblCompanyInfo")).toString(),
                 QStringLiteral("My Company Name"));
        QCOMPARE(m_state.companySettings.CompanyData.CompName, QStringLiteral("My Company Name"));

        // Closing and answering Yes keeps the window open on the Tax page.
        window.showPage(TfrmCompanyInfo::CompanyPage);
        // The queued Yes answers the save prompt. The same tax check fails again, so the window
        // stays open and moves to the Tax page even though the Company page was showing.
        action(window, "actClose")->trigger();
        QVERIFY(window.isVisible());
        QCOMPARE(window.currentPage(), int(TfrmCompanyInfo::TaxPage));
        QCOMPARE(prompts->texts("yesnocancel"), QStringList{"Do you want to save changes to Company Information?"});

        // With a name given, the save goes through. The rate is written as 0.02 and the third tax
        // option, at index 2 of the zero-based arrays, is refreshed in the settings.
        QTest::keyClicks(child(window, "txtTaxName3"), QStringLiteral("City Tax"));
        action(window, "actSave")->trigger();
        QCOMPARE(stored(QStringLiteral("dbTaxRate3")).toDouble(), 0.02);
        QCOMPARE(m_state.companySettings.InvData.TaxNames[2], QStringLiteral("City Tax"));
        QCOMPARE(m_state.companySettings.InvData.TaxRates[2], 0.02);
    }

    // Editing keys must never leave a gap in the amount; the erased digit becomes 0 in place.
    // "0.0500" with Backspace after the 5 gives "0.0000", and "0.1234" with Delete before the 4
    // gives "0.1230".
    void aTaxAmountStaysComplete_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("erased decimal") << "0.0500" << 4 << int(Qt::Key_Backspace) << "0.0000";
        QTest::newRow("deleted first digit") << "5.0000" << 0 << int(Qt::Key_Delete) << "0.0000";
        QTest::newRow("deleted last digit") << "0.1234" << 5 << int(Qt::Key_Delete) << "0.1230";
    }

    void aTaxAmountStaysComplete()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(QString, expected);
        TfrmCompanyInfo window(m_state);
        window.show();
        auto* amount = child<QLineEdit>(window, "txtTax1");
        amount->setText(start);
        amount->setFocus();
        amount->setCursorPosition(cursor);
        QTest::keyClick(amount, Qt::Key(key));
        // displayText is what the field actually shows. The change also counts as an edit, so Save
        // becomes enabled.
        QCOMPARE(amount->displayText(), expected);
        QVERIFY(action(window, "actSave")->isEnabled());
    }

    // CompleteTaxAmount fills blanks with zeros and pads to one digit, a point and four decimals.
    // " .0500" becomes "0.0500", "5.  1 " becomes "5.0010", "1" becomes "1.0000" and an empty text
    // gives "0.0000".
    void completeTaxAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank first") << " .0500" << "0.0500";
        QTest::newRow("blank point") << "0 0500" << "0.0500";
        QTest::newRow("blank decimals") << "5.  1 " << "5.0010";
        QTest::newRow("short text") << "1" << "1.0000";
        QTest::newRow("empty") << "" << "0.0000";
    }

    // Calls the free function directly, without a window.
    void completeTaxAmount()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CompleteTaxAmount(text), expected);
    }

    // Checks that a foot note keeps at most five lines: Return on the fifth line is ignored, while
    // typing on that line still works. The undo history stays empty either way, and Ctrl+Z leaves
    // the text as it is.
    void footNotesHoldFiveLines()
    {
        TfrmCompanyInfo window(m_state);
        window.show();
        auto* note = child<QPlainTextEdit>(window, "txtFtNote2");
        note->setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
        note->setFocus();
        note->moveCursor(QTextCursor::End);
        // This Return would start a sixth line, so the text must stay unchanged.
        QTest::keyClick(note, Qt::Key_Return);
        QCOMPARE(note->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour\nfive"));
        QVERIFY(!note->document()->isUndoAvailable());
        QTest::keyClicks(note, QStringLiteral("!"));
        QCOMPARE(note->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour\nfive!"));
        // A kept change cannot be undone either.
        QVERIFY(!note->document()->isUndoAvailable());
        QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(note->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour\nfive!"));

        // The acceptance text stops at 250 characters, so with 250 already there, typing b changes
        // nothing. A Backspace afterwards still leaves no undo step, and Save is enabled by then.
        auto* acceptance = child<QPlainTextEdit>(window, "txtAcceptanceInfo");
        acceptance->setPlainText(QString(250, QLatin1Char('a')));
        acceptance->setFocus();
        acceptance->moveCursor(QTextCursor::End);
        QTest::keyClicks(acceptance, QStringLiteral("b"));
        QCOMPARE(acceptance->toPlainText().size(), 250);
        QTest::keyClick(acceptance, Qt::Key_Backspace);
        QVERIFY(!acceptance->document()->isUndoAvailable());
        QVERIFY(action(window, "actSave")->isEnabled());
    }

    // Three texts are put straight into the table: two with CR LF and one with a bare LF. The
    // editors show plain line breaks, a newly typed text is written with CR LF, and texts the user
    // did not touch keep their stored bytes.
    void footNotesAndAcceptanceAreStoredWithCrLf()
    {
        {
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblCompanyInvData SET strInvFootNote1 = ?, strInvFootNote2 = ?, "
                                   "strAcceptanceInfo = ? WHERE intCompInvDataID = 1;"),
                    {QStringLiteral("Thank you\r\nfor your business"), QStringLiteral("Written\nelsewhere"),
                     QStringLiteral("I accept\r\nthe work")});
        }
        // The window reads from m_state's settings, so they are reloaded after the direct update.
        LoadCompanySettings(m_state.companySettings);
        ScopedPrompts prompts;
        TfrmCompanyInfo window(m_state);
        window.show();
        QCOMPARE(child<QPlainTextEdit>(window, "txtFtNote1")->toPlainText(), QStringLiteral("Thank you\nfor your business"));
        QCOMPARE(child<QPlainTextEdit>(window, "txtAcceptanceInfo")->toPlainText(), QStringLiteral("I accept\nthe work"));
        auto* note = child<QPlainTextEdit>(window, "txtFtNote3");
        note->setFocus();
        note->selectAll(); // typing replaces the seeded foot note
        QTest::keyClicks(note, QStringLiteral("Net 30"));
        // Return in the editor inserts a line break, which the check on strInvFootNote3 shows is
        // stored as CR LF.
        QTest::keyClick(note, Qt::Key_Return);
        QTest::keyClicks(note, QStringLiteral("No returns"));
        action(window, "actSave")->trigger();

        QCOMPARE(stored(QStringLiteral("strInvFootNote3")).toString(), QStringLiteral("Net 30\r\nNo returns"));
        // Untouched texts go back byte for byte, whatever their line breaks.
        QCOMPARE(stored(QStringLiteral("strInvFootNote1")).toString(), QStringLiteral("Thank you\r\nfor your business"));
        QCOMPARE(stored(QStringLiteral("strInvFootNote2")).toString(), QStringLiteral("Written\nelsewhere"));
        QCOMPARE(stored(QStringLiteral("strAcceptanceInfo")).toString(), QStringLiteral("I accept\r\nthe work"));
        // FootNotes[3] holds the third foot note, in its stored CR LF form.
        QCOMPARE(m_state.companySettings.InvData.FootNotes[3], QStringLiteral("Net 30\r\nNo returns"));
    }

    // Checks that the 250-character cap on the acceptance text counts each line break as two
    // characters, the CR LF it is stored with. The editor itself holds only one character for it.
    void acceptanceCountsItsLineBreaksAsStored()
    {
        TfrmCompanyInfo window(m_state);
        window.show();
        auto* acceptance = child<QPlainTextEdit>(window, "txtAcceptanceInfo");
        acceptance->clear();
        acceptance->setFocus();
        // 124 + CR LF + 124 = 250 stored characters: full.
        QTest::keyClicks(acceptance, QString(124, QLatin1Char('a')));
        QTest::keyClick(acceptance, Qt::Key_Return);
        QTest::keyClicks(acceptance, QString(124, QLatin1Char('b')));
        // The editor holds 124 + 1 + 124 = 249 characters, one fewer than what is stored.
        QCOMPARE(acceptance->toPlainText().size(), 249);
        QTest::keyClicks(acceptance, QStringLiteral("c"));
        // One more character would make 251 stored characters, so it is refused and the size stays
        // 249.
        QCOMPARE(acceptance->toPlainText().size(), 249);
    }

    // Walks the payment term list from four seeded terms up to the maximum of ten and back. It
    // covers add mode, change mode after a row is picked, removal with confirmation, and how the
    // remaining nine terms are written to the ten term columns.
    void tenTermsMakeTheListFull()
    {
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer::Yes);
        TfrmCompanyInfo window(m_state);
        window.show();
        window.showPage(TfrmCompanyInfo::InvoicePage);
        auto* field = child<QLineEdit>(window, "txtPmtTerm");
        auto* list = child<QListView>(window, "lstPmtTerms");
        QTest::keyClicks(field, QStringLiteral("Net 5"));
        // While the entry holds text not yet added, Add is enabled and the list is disabled, so a
        // row cannot be picked in the middle of an edit.
        QVERIFY(button(window, "btnAddPmtTerms")->isEnabled());
        QVERIFY(!list->isEnabled());
        button(window, "btnAddPmtTerms")->click();
        // Adding a term is an edit of the window, so Save turns on, and five terms leave room for
        // five more.
        QVERIFY(action(window, "actSave")->isEnabled());
        QCOMPARE(countLine(window), QStringLiteral("You may add 5 more Payment Terms"));
        for (int i = 6; i <= 10; ++i)
            addTerm(window, QStringLiteral("Net %1").arg(i));
        QCOMPARE(terms(window).size(), 10);
        QCOMPARE(countLine(window), QStringLiteral("Payment Terms are full"));
        QTest::keyClicks(field, QStringLiteral("Net 11"));
        // At ten terms Add stays disabled whatever is typed, and Cancel clears the entry.
        QVERIFY(!button(window, "btnAddPmtTerms")->isEnabled());
        button(window, "btnCancelPmtTerms")->click();
        QCOMPARE(field->text(), QString());

        // A term can still be chosen, changed and removed.
        ClickListRow(list, 4);
        // Row 4 is the fifth term, Net 5, added first above. Picking it loads it into the entry,
        // disables the list, enables Remove and turns Add into a Change button with its own tip.
        QCOMPARE(field->text(), QStringLiteral("Net 5"));
        QVERIFY(!list->isEnabled());
        QVERIFY(button(window, "btnRemovePmtTerms")->isEnabled());
        QCOMPARE(button(window, "btnAddPmtTerms")->text(), QStringLiteral("Change"));
        QCOMPARE(button(window, "btnAddPmtTerms")->toolTip(), QStringLiteral("Change this Payment Term on the list"));
        // Typing 0 after Net 5 and clicking Change replaces that row in place with Net 50. The
        // button then returns to Add and the list is enabled again.
        QTest::keyClicks(field, QStringLiteral("0"));
        button(window, "btnAddPmtTerms")->click();
        QCOMPARE(terms(window).at(4), QStringLiteral("Net 50"));
        QCOMPARE(button(window, "btnAddPmtTerms")->text(), QStringLiteral("Add"));
        QVERIFY(list->isEnabled());

        // Row 0 is the first seeded term. The queued Yes confirms its removal, leaving nine terms
        // and room for one more.
        ClickListRow(list, 0);
        button(window, "btnRemovePmtTerms")->click();
        QCOMPARE(prompts->texts("yesnocancel"), QStringList{"Remove \"Due on day of completion\" from list?"});
        QCOMPARE(terms(window).size(), 9);
        QCOMPARE(countLine(window), QStringLiteral("You may add 1 more Payment Terms"));

        // Terms are written in list order to the one-based columns strInvTerms1 to strInvTerms10.
        // After the first row is removed, the old second term lands in column 1, Net 50 in column
        // 4 and Net 10 in column 9, and column 10 is emptied. The settings array is zero-based, so
        // PaymentTerms[3] is Net 50 and PaymentTerms[9] is empty.
        action(window, "actSave")->trigger();
        QCOMPARE(stored(QStringLiteral("strInvTerms1")).toString(), QStringLiteral("Due on the 10th"));
        QCOMPARE(stored(QStringLiteral("strInvTerms4")).toString(), QStringLiteral("Net 50"));
        QCOMPARE(stored(QStringLiteral("strInvTerms9")).toString(), QStringLiteral("Net 10"));
        QCOMPARE(stored(QStringLiteral("strInvTerms10")).toString(), QString());
        QCOMPARE(m_state.companySettings.InvData.PaymentTerms[9], QString());
        QCOMPARE(m_state.companySettings.InvData.PaymentTerms[3], QStringLiteral("Net 50"));
    }

    // Picks a BMP file through the queued file prompt and checks that it is only previewed until
    // saved. Saving then writes it as CmpLogo.jpg in JPEG form, keeping the picture's 60 by 30
    // size.
    void aBitmapLogoIsWrittenAsJpeg()
    {
        ScopedPrompts prompts;
        prompts->files.push_back(writePicture("logo.bmp", "BMP"));
        {
            // The window lives in its own scope so it is gone before the file is inspected.
            TfrmCompanyInfo window(m_state);
            window.show();
            button(window, "btnBrowseForLogo")->click();
            QCOMPARE(child<QLabel>(window, "lblLogo")->text(), QStringLiteral("Current Logo"));
            QVERIFY(button(window, "btnRemoveLogo")->isEnabled());
            QVERIFY(!child<QLabel>(window, "imgLogo")->pixmap().isNull());
            // Nothing is written when the picture is browsed; the logo file appears only on save.
            QVERIFY(!QFile::exists(LogoPath()));
            action(window, "actSave")->trigger();
        }
        QVERIFY(LogoPath().endsWith(QLatin1String("CmpLogo.jpg")));
        // These are the three bytes a JPEG file starts with, so the BMP was converted rather than
        // copied.
        QCOMPARE(fileStart(LogoPath()), QByteArray("\xFF\xD8\xFF"));
        QCOMPARE(QImage(LogoPath()).size(), QSize(60, 30));
    }

    // Rows decide the answer to the save prompt on close. The logo file is deleted only when the
    // removal is saved.
    void removingTheLogo_data()
    {
        QTest::addColumn<bool>("saveOnClose");
        QTest::addColumn<bool>("fileKept");
        QTest::newRow("saved: the file goes") << true << false;
        QTest::newRow("closed with No: the file stays") << false << true;
    }

    void removingTheLogo()
    {
        QFETCH(bool, saveOnClose);
        QFETCH(bool, fileKept);
        // A logo file is placed before the window opens, so the window loads it and shows Current
        // Logo.
        QVERIFY(QFile::copy(writePicture("start.jpg", "JPEG"), LogoPath()));
        ScopedPrompts prompts;
        // The first Yes confirms removing the logo; the second answer goes to the save prompt on
        // close.
        prompts->answers = {PromptAnswer::Yes, saveOnClose ? PromptAnswer::Yes : PromptAnswer::No};
        TfrmCompanyInfo window(m_state);
        window.show();
        QCOMPARE(child<QLabel>(window, "lblLogo")->text(), QStringLiteral("Current Logo"));
        // Removing clears the preview and disables the small and large choice, but the file stays
        // on disk until a save.
        button(window, "btnRemoveLogo")->click();
        QCOMPARE(child<QLabel>(window, "lblLogo")->text(), QStringLiteral("No Logo"));
        QVERIFY(!child<QRadioButton>(window, "rbtnSmallLogo")->isEnabled());
        QVERIFY(window.logoPicture().isNull());
        QVERIFY(QFile::exists(LogoPath()));
        action(window, "actClose")->trigger();
        QVERIFY(!window.isVisible());
        QCOMPARE(prompts->texts("yesnocancel"),
                 (QStringList{"Do you want to remove the current logo?",
                              "Do you want to save changes to Company Information?"}));
        QCOMPARE(QFile::exists(LogoPath()), fileKept);
    }

    // A save that does not touch the logo must not rewrite the logo file. Its arbitrary bytes must
    // survive a save triggered by editing the city.
    void savingWithoutLogoChangesLeavesTheFile()
    {
        QFile::remove(LogoPath());
        const QByteArray marker("not really a picture");
        {
            QFile file(LogoPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(marker);
        }
        TfrmCompanyInfo window(m_state);
        window.show();
        QTest::keyClicks(child(window, "txtCompCity"), QStringLiteral("X"));
        action(window, "actSave")->trigger();
        QFile file(LogoPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), marker);
    }

    // A file named as a BMP but with unreadable content is offered through the file prompt. The
    // window reports one error naming the file, keeps No Logo and leaves Save disabled.
    void anUnreadablePictureIsReported()
    {
        const QString path = m_pictures.filePath(QStringLiteral("broken.bmp"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("BM broken");
        }
        ScopedPrompts prompts;
        prompts->files.push_back(path);
        TfrmCompanyInfo window(m_state);
        window.show();
        button(window, "btnBrowseForLogo")->click();
        QCOMPARE(prompts->texts("error").size(), 1);
        QVERIFY(prompts->texts("error").at(0).contains(QLatin1String("broken.bmp")));
        QCOMPARE(child<QLabel>(window, "lblLogo")->text(), QStringLiteral("No Logo"));
        QVERIFY(!action(window, "actSave")->isEnabled());
    }

    // All This Color applies one chosen colour to every document kind, both sample text and bar
    // swatch. A second chooser, cancelled through the queued nullopt, leaves the invoice bar as it
    // was.
    void allThisColorColoursEveryKind()
    {
        ScopedPrompts prompts;
        prompts->colors.push_back(QColor(10, 20, 30));
        prompts->colors.push_back(std::nullopt);
        TfrmCompanyInfo window(m_state);
        window.show();
        button(window, "btnAllInvTypColor")->click();
        QCOMPARE(child<QLabel>(window, "lblPstDueSample")->palette().color(QPalette::WindowText), QColor(10, 20, 30));
        QCOMPARE(child<ColorSwatch>(window, "shpEstBar")->color(), QColor(10, 20, 30));
        // A cancelled chooser changes nothing.
        button(window, "btnInvColor")->click();
        QCOMPARE(child<ColorSwatch>(window, "shpInvBar")->color(), QColor(10, 20, 30));
        action(window, "actSave")->trigger();

        Connection db = OpenDatabase();
        Statement& row = db.exec(QStringLiteral("SELECT * FROM tblCompColorData WHERE intColorID = 1;"));
        // Each document kind has three integer columns starting at column 1, so kind k uses
        // columns 1 + 3k, 2 + 3k and 3 + 3k, and the six kinds span columns 1 to 18.
        for (int kind = 0; kind < 6; ++kind) {
            QCOMPARE(row.columnInt(1 + kind * 3), 10);
            QCOMPARE(row.columnInt(2 + kind * 3), 20);
            QCOMPARE(row.columnInt(3 + kind * 3), 30);
            // DocumentColors holds the same colour, combined by CombineColor, for each of the six
            // kinds.
            QCOMPARE(m_state.companySettings.DocumentColors[std::size_t(kind)], CombineColor(10, 20, 30));
        }
    }

    // Edits something on every page and saves. It then checks, value by value, that a fresh load
    // from the database and the window's own m_state settings agree, so the save both writes the
    // tables and refreshes the live settings.
    void savingWritesEveryPageAndRefreshesTheSettings()
    {
        ScopedPrompts prompts;
        prompts->colors = {QColor(1, 2, 3), QColor(4, 5, 6)};
        TfrmCompanyInfo window(m_state);
        window.show();
        // Quotes and an ampersand in the name check that such text comes back from storage
        // unchanged.
        child<QLineEdit>(window, "txtCompName")->setText(QStringLiteral("Brush \"Best\" & Sons"));
        child<QLineEdit>(window, "txtCompLicenseName3")->setText(QStringLiteral("County"));
        child<QLineEdit>(window, "txtCompWebAddress")->setText(QStringLiteral("www.brush.example"));
        child<QRadioButton>(window, "RadioGroupTaxOnItem2")->click();
        // The small logo radio is disabled while no logo is loaded, so it is enabled by hand to
        // test that the size choice is saved.
        child<QRadioButton>(window, "rbtnSmallLogo")->setEnabled(true);
        child<QRadioButton>(window, "rbtnSmallLogo")->click();
        child<QPlainTextEdit>(window, "txtFtNote3")->setPlainText(QStringLiteral("Paid is paid"));
        auto* days = child<QSpinBox>(window, "spinEditNumEstDays");
        days->setFocus();
        // One Down step turns the seeded 30 days into 29.
        QTest::keyClick(days, Qt::Key_Down);
        child<QCheckBox>(window, "ckbxShowWorkSheetSQFT")->click();
        child<QCheckBox>(window, "ckbxShowTotalonWOVelmar")->click();
        child<QCheckBox>(window, "ckbxShowWallpaper")->click();
        child<QRadioButton>(window, "rbtn1Year")->click();
        child<QRadioButton>(window, "rbtnMonthPlanner")->click();
        // The two queued colours go in order, first to the acceptance area and then to the planner
        // priority.
        button(window, "btnAcceptanceColor")->click();
        button(window, "btnPriorityColor")->click();
        QVERIFY(action(window, "actSave")->isEnabled());
        action(window, "actSave")->trigger();
        // A successful save clears the changed state, so Save is disabled again.
        QVERIFY(!action(window, "actSave")->isEnabled());

        CompanySettings reloaded;
        LoadCompanySettings(reloaded);
        for (const CompanySettings* s : {&reloaded, &m_state.companySettings}) {
            QCOMPARE(s->CompanyData.CompName, QStringLiteral("Brush \"Best\" & Sons"));
            QCOMPARE(s->CompanyData.CompLicName3, QStringLiteral("County"));
            QCOMPARE(s->CompanyData.CompWebSite, QStringLiteral("www.brush.example"));
            // Fields left alone, such as the zip code, keep their stored values.
            QCOMPARE(s->CompanyData.CompZip, QStringLiteral("Zip 123456"));
            // Radio choices are stored as numbers: the third tax option gives TaxOn 2, 1 Year
            // gives PlannerRemoveActivity 3 and Month Planner gives PlannerDefaultView 2.
            QCOMPARE(s->InvData.TaxOn, 2);
            QVERIFY(!s->InvData.LargeLogo);
            QCOMPARE(s->InvData.FootNotes[3], QStringLiteral("Paid is paid"));
            QCOMPARE(s->InvData.EstimateValidDays, 29);
            QCOMPARE(s->InvData.DepositPercent, 25);
            // Clicking SQFT off clears ShowQuantity and clicking the wallpaper box clears
            // ShowWallpaper. ShowPriceEach was not touched and stays set.
            QVERIFY(!s->InvData.ShowQuantity);
            QVERIFY(s->InvData.ShowTotalOnWorkOrder);
            QVERIFY(!s->InvData.ShowWallpaper);
            QVERIFY(s->InvData.ShowPriceEach);
            QCOMPARE(s->InvData.TaxRates[1], 0.05);
            QCOMPARE(s->InvData.AcceptanceColor, CombineColor(1, 2, 3));
            QCOMPARE(s->PlannerPriorityColor, CombineColor(4, 5, 6));
            QCOMPARE(s->PlannerWeekendColor, CombineColor(215, 228, 242));
            QCOMPARE(s->PlannerRemoveActivity, 3);
            QCOMPARE(s->PlannerDefaultView, 2);
            QCOMPARE(s->InvData.PaymentTerms[0], QStringLiteral("Due on day of completion"));
        }
        // PlannerHeaderColor is checked only in the live settings, where it holds
        // kSystemButtonFace.
        QCOMPARE(m_state.companySettings.PlannerHeaderColor, kSystemButtonFace);
        // Boolean columns are stored as text, "0" for off and "-1" for on, and the invoice number
        // 500 is left untouched by the save.
        QCOMPARE(stored(QStringLiteral("strShowQuantity")).toString(), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("strShowTotalonWO")).toString(), QStringLiteral("-1"));
        QCOMPARE(stored(QStringLiteral("intInvNumber")).toString(), QStringLiteral("500"));
    }

    // Rows give the answer to the save prompt, whether the window closes, and the city then
    // stored. Only Yes writes the typed X, giving My CityX.
    void closingWithUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("storedCity");
        QTest::newRow("Cancel keeps the window") << int(PromptAnswer::Cancel) << false << "My City";
        QTest::newRow("No closes unsaved") << int(PromptAnswer::No) << true << "My City";
        QTest::newRow("Yes saves and closes") << int(PromptAnswer::Yes) << true << "My CityX";
    }

    void closingWithUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QString, storedCity);
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer(answer));
        TfrmCompanyInfo window(m_state);
        window.show();
        QTest::keyClicks(child(window, "txtCompCity"), QStringLiteral("X"));
        action(window, "actClose")->trigger();
        QCOMPARE(window.isVisible(), !closes);
        // The stored and in-memory city must agree in every case, so No and Cancel leave both at
        // My City.
        QCOMPARE(stored(QStringLiteral("strCompCity"), QStringLiteral("tblCompanyInfo")).toString(), storedCity);
        QCOMPARE(m_state.companySettings.CompanyData.CompCity, storedCity);
    }
};

VELMAR_TEST_MAIN(TestCompanyInfo)
#include "tst_companyInfo.moc"
