#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The maker's Ed25519 public key that installers are checked against: the base64 text of
// its SubjectPublicKeyInfo, the one line `openssl pkey -pubout` prints between its BEGIN
// and END lines. Set when the program is built (VELMAR_UPDATE_PUBLIC_KEY); empty in a
// build without one, which then accepts no installer at all.
QByteArray BuiltInUpdateKey();

// The signature file the server keeps beside the installer: 64 bytes, the raw Ed25519
// signature of the whole installer.
inline constexpr qsizetype kUpdateSignatureSize = 64;

// True only when `signature` is the Ed25519 signature of exactly `data` by `publicKey`
// (in the form of BuiltInUpdateKey). An empty, malformed or non-Ed25519 key verifies
// nothing.
bool IsGenuine(QByteArrayView data, QByteArrayView signature, const QByteArray& publicKey);

// The same for the file at `path`, read whole; a file that cannot be read is not genuine.
bool IsGenuineFile(const QString& path, QByteArrayView signature, const QByteArray& publicKey);
