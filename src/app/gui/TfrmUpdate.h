#pragma once

#include <QDialog>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

struct AppState;
class QFile;
class QLabel;
class QTemporaryDir;
class QTimer;
class QNetworkAccessManager;

class QProgressBar;
class QPushButton;

// Asks the update server whether a newer version exists and, on request, downloads
// the installer, starts it and ends the program.
class TfrmUpdate : public QDialog {
    Q_OBJECT
public:
    TfrmUpdate(AppState& state, QWidget* parent = nullptr);
    ~TfrmUpdate() override;

    // Tests use their own server on the loopback address. The requests go over HTTPS
    // whatever scheme the address names.
    void setServerAddress(const QUrl& address) { m_serverAddress = address; }
    // The key installers must be signed with; the build's own by default. Tests sign
    // with a pair of their own.
    void setPublicKey(const QByteArray& key) { m_publicKey = key; }
    // The largest installer accepted (tests lower it).
    void setInstallerLimit(qint64 bytes) { m_installerLimit = bytes; }
    // What ends the program once the installer has started; by default the
    // application's event loops are left, so no closing steps of the main window run.
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }

    // A transfer that brings fewer than `minimumBytes` in `intervalMs` has stalled and is
    // given up (tests shorten the interval).
    void setStallLimit(int intervalMs, qint64 minimumBytes);
    // Where the last download was saved; empty before one finished.
    QString installerPath() const { return m_installerPath; }

    bool closeAllowed() const { return m_closeAllowed; }
    // A request to the server is under way.
    bool busy() const { return m_reply != nullptr; }

    // Asks the server for the newest version; runs when the window opens and each time
    // it becomes the active window again.
    void pCheckForUpdate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void pShowFormInformation();
    void btnDownloadUpdateClick();
    void btnCloseClick();

    // Starts a GET of `path`. A body that is, or says it will be, longer than `limit`
    // bytes is cut off as a failed transfer. `showsProgress`: the bar follows it.
    QNetworkReply* startTransfer(const QString& path, qint64 limit, bool showsProgress);
    void transferBegin(bool showsProgress);
    void transferProgress(qint64 received, qint64 total);
    void transferEnd();
    // The reply whose transfer has just ended: no longer the one under way, deleted later.
    QNetworkReply* takeFinishedReply();
    void versionReceived();
    void installerReceived();
    void signatureReceived();
    void refuseInstaller();
    void showConnectionFailure();
    void installerDataArrived();
    void checkForStall();
    void discardDownload();

    QLabel* lblUpdateInfo;
    QProgressBar* ProgressBarUpdate;
    QPushButton* btnDownloadUpdate;
    QPushButton* btnClose;

    QNetworkAccessManager* m_network;
    QTimer* m_stallTimer;
    qint64 m_stallMinimumBytes = 1024;
    qint64 m_receivedAtLastCheck = 0;
    qint64 m_received = 0;
    qint64 m_installerLimit;
    QByteArray m_publicKey;
    std::unique_ptr<QTemporaryDir> m_downloadFolder;
    std::unique_ptr<QFile> m_download;
    QString m_installerPath;
    QPointer<QNetworkReply> m_reply;
    QUrl m_serverAddress;
    std::function<void()> m_endProgram;
    bool m_closeAllowed = true;
    bool m_waitCursor = false;
    bool m_wasDeactivated = false;
};
