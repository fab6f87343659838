#pragma once

#include <QString>
#include <QUrl>

class QNetworkRequest;

// The maker's update server, reached over HTTPS only. Tests point the update window at
// their own server.
inline constexpr const char* kUpdateServerAddress = "https://updates.morvane-software.example";

// "/docs/velmar7.txt": the newest version as four digits, major first.
QString VersionFileServerPath();
// "/docs/velmarKessa7.exe".
QString InstallerServerPath();
// "/docs/velmarKessa7.exe.sig": the installer's signature.
QString SignatureServerPath();
// The downloaded installer's name, "velmar7.exe". It is saved in a new private folder
// of this user (see TfrmUpdate), never under a fixed name in the shared temporary folder.
QString InstallerFileName();
// The pattern of that private folder: in the temporary folder, "velmar7-update-XXXXXX".
QString InstallerFolderTemplate();

enum class UpdateAnswer { Newer, NotNewer, Unreadable };

// Compares the version file's text with 7.0.0.0 digit by digit, stopping at the first
// digit greater than the local part. A smaller digit does not end the comparison, so
// "6100" is newer. Missing digits count as 0; a character that is not a digit, reached
// before the answer is known, makes the text unreadable.
UpdateAnswer CompareWithLocalVersion(const QString& versionText);

// The most each file may bring. The version file is four digits; a server that sends
// more is not the maker's. The signature is 64 bytes.
inline constexpr qint64 kVersionFileLimit = 16;
inline constexpr qint64 kInstallerLimit = 200 * 1024 * 1024;
inline constexpr qint64 kSignatureFileLimit = 256;

// A GET of `path` on the server over HTTPS, whatever scheme `serverAddress` names, with
// the headers the server expects. The certificate is checked as the network module does
// by default; a redirect must stay on the same scheme, host and port.
QNetworkRequest UpdateRequest(const QUrl& serverAddress, const QString& path);
