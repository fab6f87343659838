/*
 * Checks an installer against an Ed25519 signature with OpenSSL. The key text is decoded from
 * base64 DER into an EVP_PKEY, and the signature is then verified in one call over the whole data.
 * The unique_ptr deleters free each OpenSSL object on every return path.
 */
#include "app/UpdateSignature.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

std::unique_ptr<EVP_PKEY, PkeyFree> Ed25519Key(const QByteArray& text)
{
    // A base64 error gives an empty array, and so does an empty text, so an unset built-in key
    // yields no key.
    const QByteArray der = QByteArray::fromBase64(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (der.isEmpty())
        return nullptr;
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    // d2i_PUBKEY moves the cursor past the bytes it read; the check below compares that position
    // with the end of the data.
    std::unique_ptr<EVP_PKEY, PkeyFree> key(d2i_PUBKEY(nullptr, &cursor, long(der.size())));
    // Trailing bytes after the key mean the text is something else.
    if (!key || cursor != reinterpret_cast<const unsigned char*>(der.constData()) + der.size()
        || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return key;
}

} // namespace

QByteArray BuiltInUpdateKey()
{
#ifdef VELMAR_UPDATE_PUBLIC_KEY
    return QByteArrayLiteral(VELMAR_UPDATE_PUBLIC_KEY);
#else
    return {};
#endif
}

bool IsGenuine(QByteArrayView data, QByteArrayView signature, const QByteArray& publicKey)
{
    // Checked before the key is parsed: any length other than 64 fails at once.
    if (signature.size() != kUpdateSignatureSize)
        return false;
    const auto key = Ed25519Key(publicKey);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    // Ed25519 signs the message itself, not a digest of it: no digest is named.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char*>(data.data()),
                            size_t(data.size()))
           == 1;
}

bool IsGenuineFile(const QString& path, QByteArrayView signature, const QByteArray& publicKey)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // An empty file is verified as empty data, without being mapped.
    if (size == 0)
        return IsGenuine(QByteArrayView(), signature, publicKey);
    // Ed25519 verifies the whole message in one call; mapping spares a copy of a large file.
    const uchar* mapped = file.map(0, size);
    if (!mapped)
        return false;
    const bool genuine = IsGenuine(QByteArrayView(mapped, size), signature, publicKey);
    // The view into the mapping is used only before this unmap.
    file.unmap(const_cast<uchar*>(mapped));
    return genuine;
}
