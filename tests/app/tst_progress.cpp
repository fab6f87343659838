/*
 * Tests the busy window driven by ShowProgress and HideProgress, reached through
 * TfrmSaving::instance(). Showing creates one visible, non-modal, stay-on-top window titled with
 * the caption, and its counter advances by timer. A hide before the counter reaches 70 is refused:
 * the window runs on and destroys itself, after which instance() is null. From 70 on, a hide
 * clears instance() at once. A second show while a window exists keeps the first window and
 * caption.
 */
#include "platform/gui/TfrmSaving.h"
#include "support/TestEnvironment.h"

#include <QProgressBar>

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Leave no window behind for the next case.
        if (TfrmSaving* window = TfrmSaving::instance())
            delete window;
    }

    void hideRightAfterShowIsRefusedAndTheWindowFinishesByItself()
    {
        ShowProgress(QStringLiteral("Building DataBase..."));
        QPointer<TfrmSaving> window = TfrmSaving::instance();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Building DataBase..."));
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!window->isModal());
        // Refused because the counter is still below 70. The window stays visible, then destroys
        // itself within ten seconds and clears instance().
        HideProgress();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->counter() < 70);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
        QVERIFY(!TfrmSaving::instance());
    }

    void closeIsGrantedFromSeventy()
    {
        ShowProgress(QStringLiteral("Saving Company Data ..."));
        QPointer<TfrmSaving> window = TfrmSaving::instance();
        // Waits up to ten seconds for the counter to reach 70.
        QTRY_VERIFY_WITH_TIMEOUT(window && window->counter() >= 70, 10000);
        // At 100 the window may already be finishing on its own, so a granted hide could no longer
        // be told apart from that.
        if (window->counter() >= 100)
            QSKIP("the timer ran to the end before the test could ask");
        QVERIFY(window->progressBar()->value() >= 70);
        HideProgress();
        // From 70 the hide takes effect at once: instance() is cleared immediately and the window
        // is destroyed shortly after.
        QVERIFY(!TfrmSaving::instance());
        QTRY_VERIFY(window.isNull());
    }

    void theFirstCaptionWins()
    {
        ShowProgress(QStringLiteral("Building DataBase..."));
        TfrmSaving* first = TfrmSaving::instance();
        // Showing again while a window is up reuses it: the first caption stays and only one such
        // window is visible.
        ShowProgress(QStringLiteral("Cleaning Database..."));
        QCOMPARE(TfrmSaving::instance(), first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Building DataBase..."));
        const auto windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return qobject_cast<TfrmSaving*>(w) && w->isVisible(); }),
                 1);
    }

    void hideWithoutAWindowDoesNothing()
    {
        QVERIFY(!TfrmSaving::instance());
        HideProgress();
        QVERIFY(!TfrmSaving::instance());
    }

    void aNewWindowAfterTheOldOneClosed()
    {
        ShowProgress(QStringLiteral("First"));
        QPointer<TfrmSaving> first = TfrmSaving::instance();
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
        ShowProgress(QStringLiteral("Second"));
        QVERIFY(TfrmSaving::instance());
        QCOMPARE(TfrmSaving::instance()->windowTitle(), QStringLiteral("Second"));
        // A window created after the first one closed takes the new caption and the fixed size of
        // 244 by 47.
        QCOMPARE(TfrmSaving::instance()->size(), QSize(244, 47));
    }
};

VELMAR_TEST_MAIN(TestProgress)
#include "tst_progress.moc"
