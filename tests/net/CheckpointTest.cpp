/*
 * Runs a Checkpoint from the opening of a support link to the upload that a local HTTPS server
 * receives. The fixture writes a small save folder, starts the server on a freshly made
 * certificate, and makes the shared transport trust that certificate before the checkpoint is
 * initialised. Each test then opens a link, lets time pass, and reads the outcome from the
 * server's recorded requests or the reported failures. The tests cover the link's conditions, the
 * certificate check, the contents of the archive, and unreadable or absent save data.
 */
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/hashing/CrcCalculator.h"
#include "engine/assets/Zip.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "net/checkpoint/Checkpoint.h"
#include "net/transport/HttpTransport.h"
#include "net/transport/Url.h"
#include "platform/app/IQuilAppController.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"
#include "support/core/FileFault.h"
#include "support/net/BackendFixture.h"

namespace veltrix::net {
namespace {

using core::File;
using testing::IsEmpty;

/// Writes a self-signed certificate for "localhost", with its key, to one file.
std::string MakeCertificate(const std::string& path) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The first -1 lets OpenSSL measure the null-terminated text; the last two arguments append
    // the entry as a new part of the name.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1, -1, 0);
    // An issuer equal to the subject, together with the signature by its own key, makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so it already holds when the test starts.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, dates and public key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The file is closed when this goes out of scope, after the path is returned but before the
    // caller can use it.
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    // Without a cipher the key is written unencrypted, so the server can load it with no
    // passphrase.
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return path;
}

// Members are built in the order of their declaration, before the constructor's body: the
// certificate must exist before the server that presents it, and the server before the address
// that holds its port.
class CheckpointTest : public test::BackendFixture {
protected:
    CheckpointTest() {
        core::Directory::Create(saves + "/ops");
        File::WriteAllText(saves + "/profile", "level 12");
        File::WriteAllText(saves + "/ops/event", "stage 3");
        HttpTransport::Shared().TrustOnly(File::ReadAllText(certificate));
        checkpoint.Initialize();
    }

    // Returns only after four seconds of running, so a test can check the outcome on its next
    // line.
    void OpenLink(const std::string& link) {
        Desktop().OpenLink(link);
        RunFor(4);
    }

    // Builds a link that meets every condition: the scheme, the mode, the player's own kaid and
    // the address. Slashes are replaced after EncodePath, so that the address travels as one query
    // value.
    std::string Link(const std::string& url) const {
        return "veltrix://support?mode=upload&kaid=" + Service<platform::IQuilAppController>().Kaid() +
               "&url=" + ReplaceAll(Url::EncodePath(url), "/", "%2F");
    }

    const std::string saves = core::ApplicationUtils::SaveDirectory();
    const std::string certificate = MakeCertificate(DataFolder() / "localhost.pem");
    // One PEM file serves as both certificate and key, since MakeCertificate writes the two into
    // it.
    server::LocalServer desk{{.dataFolder = DataFolder() / "desk",
                              .certificateFile = certificate,
                              .privateKeyFile = certificate,
                              .recordRequests = true}};
    // The host has to be the name "localhost": it is both the certificate's common name and the
    // one host that the checkpoint is given.
    const std::string address = fmt::format("https://localhost:{}/checkpoint", desk.Port());
    Checkpoint checkpoint{{Service<platform::IQuilAppController>(),
                           Service<platform::IQuilDeeplinkProvider>(),
                           Network(),
                           {{"veltrix"}, {"localhost"}}}};
};

TEST_F(CheckpointTest, AnAllowedLinkUploadsOneZipWithItsCrc) {
    OpenLink(Link(address));
    // Losing and regaining the focus after the upload must not send it again, hence exactly one
    // request below.
    Application::SetFocused(false);
    Application::SetFocused(true);
    RunFor(1);

    ASSERT_EQ(desk.Requests().size(), 1u);
    const server::Request upload = desk.Requests()[0];
    const MultipartFormSection& file = upload.form.at("file");
    // The form carries the CRC of the finished zip as decimal text; it is worked out here from the
    // received bytes.
    const std::string crc = std::to_string(core::CrcCalculator::GetCrc(file.data));
    EXPECT_EQ(AsText(upload.form.at("crc").data), crc);
    EXPECT_EQ(AsText(upload.form.at("appVersion").data), Application::Version());
    EXPECT_EQ(file.fileName, saves + ".zip");
    EXPECT_EQ(file.contentType, "zip");
    EXPECT_EQ(ZipReader(file.data).Read("ops/event", 100), ToBytes("stage 3"));
    // The server files the archive under its CRC, so this also shows that the stored bytes are the
    // sent ones.
    EXPECT_EQ(File::ReadAllBytes(DataFolder() / "desk/checkpoints" / (crc + ".zip")), file.data);
}

TEST_F(CheckpointTest, AnyOtherLinkUploadsNothingAndIsLeftToTheRouter) {
    const std::string good = Link(address);
    for (const std::string& link : {
             Link(fmt::format("http://localhost:{}/checkpoint", Server().Port())),
             Link(desk.BaseUrl() + "/checkpoint"),
             Link(fmt::format("https://localhost@127.0.0.1:{}/checkpoint", desk.Port())),
             Link(ReplaceAll(address, "localhost", "evil.localhost")),
             ReplaceAll(good, "veltrix://", "other://"),
             ReplaceAll(good, "kaid=", "kaid=x"),
             ReplaceAll(good, "upload", "view"),
         }) {
        OpenLink(link);
        // A link that the checkpoint does not take must stay with the provider, unchanged, for
        // others to read.
        EXPECT_EQ(Service<platform::IQuilDeeplinkProvider>().GetDeeplinkString(), link);
    }
    EXPECT_THAT(desk.Requests(), IsEmpty());
    // The first link points at the ordinary backend, so that server has to be checked as well.
    EXPECT_THAT(Server().Requests(), IsEmpty());
}

TEST_F(CheckpointTest, APeerWithAnUntrustedCertificateGetsNothing) {
    // Same name, different key: the server still presents its first certificate, which the
    // transport no longer trusts.
    HttpTransport::Shared().TrustOnly(File::ReadAllText(MakeCertificate(DataFolder() / "other.pem")));
    OpenLink(Link(address));
    EXPECT_THAT(desk.Requests(), IsEmpty());

    HttpTransport::Shared().TrustOnly(File::ReadAllText(certificate));
    // 61 seconds are enough to pass a first retry delay of one minute, and by then the right
    // certificate is trusted again.
    FastForward(61);
    EXPECT_EQ(desk.Requests().size(), 1u) << "the upload was only waiting for its retry";
}

TEST_F(CheckpointTest, AnUnreadableFileIsNamedInTheArchive) {
    // Holds for the whole test and strikes only paths with "save/profile", so the other save file
    // stays readable.
    const test::FileFault fault({.kind = test::FileFault::Kind::FailAlways, .pathContains = "save/profile"});
    OpenLink(Link(address));
    ASSERT_EQ(desk.Requests().size(), 1u);
    const Bytes archive = desk.Requests()[0].form.at("file").data;
    // Failed files are listed by their path within the save folder, one to a line, and do not stop
    // the upload.
    EXPECT_EQ(ZipReader(archive).Read("FailedFiles.txt", 100), ToBytes("profile\n"));
    EXPECT_EQ(ZipReader(archive).Read("ops/event", 100), ToBytes("stage 3"));
}

TEST_F(CheckpointTest, WithoutASaveFolderThreeTriesAreReported) {
    core::Directory::Delete(saves);
    OpenLink(Link(address));
    EXPECT_THAT(desk.Requests(), IsEmpty());
    // All three reports arrive within the four seconds of OpenLink, and nothing is sent without an
    // archive.
    ASSERT_EQ(HandledFailures().size(), 3u);
    EXPECT_EQ(HandledFailures()[0].Param("module"), "checkpoint");
}

}  // namespace
}  // namespace veltrix::net
