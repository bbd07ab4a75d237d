// First, and without the names that it shares with OpenSSL.
#include <windows.h>
#include <wincrypt.h>
#undef X509_NAME
#undef X509_EXTENSIONS
#undef PKCS7_ISSUER_AND_SERIAL
#undef PKCS7_SIGNER_INFO
#undef OCSP_REQUEST
#undef OCSP_RESPONSE

#include "base/WindowsRoots.h"

#include "base/Owned.h"

#include <string_view>
#include <vector>

namespace base {
namespace {

using Certificate = Owned<X509, X509_free>;

// As Windows' own checks of a server's chain would have it: a root that names its uses must name this one.
bool ServesServers(const CERT_CONTEXT* context) {
    DWORD size = 0;
    if (!CertGetEnhancedKeyUsage(context, 0, nullptr, &size))
        return false;
    std::vector<BYTE> buffer(size);
    auto* const usage = reinterpret_cast<CERT_ENHKEY_USAGE*>(buffer.data());
    if (!CertGetEnhancedKeyUsage(context, 0, usage, &size))
        return false;
    if (usage->cUsageIdentifier == 0)
        return GetLastError() == static_cast<DWORD>(CRYPT_E_NOT_FOUND); // otherwise good for no use at all
    for (DWORD index = 0; index < usage->cUsageIdentifier; ++index) {
        if (std::string_view(usage->rgpszUsageIdentifier[index]) == szOID_PKIX_KP_SERVER_AUTH)
            return true;
    }
    return false;
}

// Read once for the whole process; the list is never freed, since transfers may run while statics go.
const std::vector<Certificate>& Roots() {
    static std::vector<Certificate>* const roots = [] {
        auto* const read = new std::vector<Certificate>();
        const HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
        if (!store)
            return read;
        for (const CERT_CONTEXT* context = nullptr; (context = CertEnumCertificatesInStore(store, context));) {
            if (context->dwCertEncodingType != X509_ASN_ENCODING || !ServesServers(context))
                continue;
            const unsigned char* bytes = context->pbCertEncoded;
            if (Certificate certificate{d2i_X509(nullptr, &bytes, static_cast<long>(context->cbCertEncoded))})
                read->push_back(std::move(certificate));
        }
        CertCloseStore(store, 0);
        return read;
    }();
    return *roots;
}

// Hands over every root of that name: the store keeps what it is given, as its other lookups do, since some of
// OpenSSL's searches look only at what the store holds.
int FindBySubject(X509_LOOKUP* lookup, X509_LOOKUP_TYPE type, const X509_NAME* name, X509_OBJECT* found) {
    if (type != X509_LU_X509)
        return 0;
    X509_STORE* const store = X509_LOOKUP_get_store(lookup);
    X509* first = nullptr;
    for (const Certificate& root : Roots()) {
        if (X509_NAME_cmp(X509_get_subject_name(root.get()), name) != 0)
            continue;
        X509_STORE_add_cert(store, root.get()); // fails harmlessly for one that it holds already
        if (!first)
            first = root.get();
    }
    return first && X509_OBJECT_set1_X509(found, first) == 1 ? 1 : 0;
}

X509_LOOKUP_METHOD* Method() {
    static X509_LOOKUP_METHOD* const method = [] {
        X509_LOOKUP_METHOD* const made = X509_LOOKUP_meth_new("Windows' trusted roots");
        if (made && X509_LOOKUP_meth_set_get_by_subject(made, FindBySubject) != 1) {
            X509_LOOKUP_meth_free(made);
            return static_cast<X509_LOOKUP_METHOD*>(nullptr);
        }
        return made;
    }();
    return method;
}

} // namespace

bool AddWindowsRoots(X509_STORE* store) {
    X509_LOOKUP_METHOD* const method = Method();
    return method && X509_STORE_add_lookup(store, method) != nullptr;
}

} // namespace base
