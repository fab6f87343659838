/*
 * Keeps the folder for PDFs handed to the mail composer under the user's generic cache location,
 * below the company and product folder names. MailAttachmentFolder makes the folder when missing,
 * then rejects a link, a non-folder or another user's folder, and removes any group or other
 * permission bits. RemoveOldMailAttachments trims week-old PDFs from the same path; FolderPath
 * computes it for both.
 */
#include "platform/MailAttachments.h"

#include "platform/AppPaths.h"
#include "platform/VelmarError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr int kKeptDays = 7;
constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString FolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/')
           + QLatin1String(kCompanyName) + QLatin1Char('/') + ProductFolderName() + QStringLiteral("/E-mail");
}

} // namespace

QString MailAttachmentFolder()
{
    const QString path = FolderPath();
    // isSymLink is checked first because exists() follows links: a dangling link reads as missing,
    // and mkpath is then not called through it. The checks below reject the link.
    if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path) && !QDir().mkpath(path))
        throw VelmarError(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(path)));
    const QFileInfo folder(path);
    // The owner is compared with the process's real user id from getuid.
    if (folder.isSymLink() || !folder.isDir() || folder.ownerId() != ::getuid())
        throw VelmarError(QStringLiteral("The folder %1 is not this user's own, so no PDF is written into it")
                              .arg(QDir::toNativeSeparators(path)));
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // setPermissions runs only when a group or other bit is set, and it leaves exactly owner read,
    // write and enter.
    if ((folder.permissions() & others) && !QFile::setPermissions(path, kOwnerOnly))
        throw VelmarError(QStringLiteral("Cannot make the folder %1 private").arg(QDir::toNativeSeparators(path)));
    return path;
}

int RemoveOldMailAttachments(const QDateTime& now)
{
    const QDir folder(FolderPath());
    if (!folder.exists())
        return 0;
    // Example: now at noon on the 10th gives a cutoff of noon on the 3rd. A PDF last written
    // before that is removed.
    const QDateTime cutoff = now.addDays(-kKeptDays);
    int removed = 0;
    const QFileInfoList pdfs =
        folder.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& pdf : pdfs) {
        if (pdf.lastModified() < cutoff && QFile::remove(pdf.absoluteFilePath()))
            ++removed;
    }
    return removed;
}
