/*
 * Opens one TLS connection to a Unix socket and records what the handshake settled. ProbeTls
 * builds a context first (trust, optional client certificate, ALPN offer), then connects the
 * socket, then creates the SSL object, which takes its settings from the context at that moment,
 * so context changes must come before it. The first step that fails ends the probe with an error.
 * SIGPIPE stays ignored for the whole process after the first call.
 */
#include "tests/support/host/tls_probe.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "sdk/plugin/openssl_util.h"

namespace testhost {
namespace {

template <auto Free>
using Deleter = sdk::plugin::OpenSslFree<Free>;

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string SslError(const std::string& what) { return sdk::plugin::OpenSslErrorText(what); }

// The BIOs read the PEM text in place, and a length of -1 makes OpenSSL find the end by its
// terminating NUL. The context takes its own references to certificate and key, so the local
// owners can free theirs on return.
sdk::Status UseClientCertificate(SSL_CTX* ctx, const sdk::plugin::Certificate& client) {
  std::unique_ptr<BIO, Deleter<BIO_free>> cert_bio(BIO_new_mem_buf(client.cert_pem.data(), -1));
  std::unique_ptr<BIO, Deleter<BIO_free>> key_bio(BIO_new_mem_buf(client.key_pem.data(), -1));
  std::unique_ptr<X509, Deleter<X509_free>> cert(
      PEM_read_bio_X509(cert_bio.get(), nullptr, nullptr, nullptr));
  std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>> key(
      PEM_read_bio_PrivateKey(key_bio.get(), nullptr, nullptr, nullptr));
  // The certificate goes in before the key because OpenSSL then checks that the key belongs to it;
  // a mismatched pair fails here and not during the handshake.
  if (!cert || !key || SSL_CTX_use_certificate(ctx, cert.get()) != 1 ||
      SSL_CTX_use_PrivateKey(ctx, key.get()) != 1) {
    return sdk::Fail(SslError("load client certificate"));
  }
  return {};
}

// Reads the first certificate in `pem` and adds it to the context's store. No default CA locations
// are loaded, so system roots do not count.
sdk::Status TrustOnly(SSL_CTX* ctx, const std::string& pem) {
  std::unique_ptr<BIO, Deleter<BIO_free>> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  std::unique_ptr<X509, Deleter<X509_free>> cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
  if (!cert || X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx), cert.get()) != 1) {
    return sdk::Fail(SslError("load server certificate"));
  }
  return {};
}

}  // namespace

sdk::Result<TlsSession> ProbeTls(const std::string& socket_path, const std::string& server_cert_pem,
                                 const sdk::plugin::Certificate* client, const TlsProbeOptions& options) {
  // A server that drops the connection must fail the probe, not end the test process.
  ::signal(SIGPIPE, SIG_IGN);
  std::unique_ptr<SSL_CTX, Deleter<SSL_CTX_free>> ctx(SSL_CTX_new(TLS_client_method()));
  if (!ctx) return sdk::Fail(SslError("create TLS context"));
  SSL_CTX_set_min_proto_version(ctx.get(), TLS1_2_VERSION);
  SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);
  if (auto ok = TrustOnly(ctx.get(), server_cert_pem); !ok) return sdk::Fail(ok.error());
  if (client != nullptr) {
    if (auto ok = UseClientCertificate(ctx.get(), *client); !ok) return sdk::Fail(ok.error());
  }
  std::string wire;  // ALPN list: each name preceded by its length
  // The default offer "h2" becomes three bytes: 2, 'h', '2'. The length has to fit in one byte, so
  // a name may have 1 to 255 bytes.
  for (const auto& p : options.alpn) wire += static_cast<char>(p.size()) + p;
  // Unlike most OpenSSL setters, this one returns 0 on success.
  if (SSL_CTX_set_alpn_protos(ctx.get(), reinterpret_cast<const unsigned char*>(wire.data()),
                              static_cast<unsigned>(wire.size())) != 0) {
    return sdk::Fail(SslError("set ALPN"));
  }

  Fd sock{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Equal length is refused too, since the copy below includes the terminating NUL: with the 108
  // bytes Linux gives sun_path, 107 characters is the longest path.
  if (socket_path.size() >= sizeof addr.sun_path) return sdk::Fail("socket path too long: " + socket_path);
  std::memcpy(addr.sun_path, socket_path.c_str(), socket_path.size() + 1);
  // A failed socket() also ends up here: connect is skipped and errno still holds the socket
  // error.
  if (sock.fd < 0 || ::connect(sock.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    return sdk::Fail("connect " + socket_path + ": " + std::strerror(errno));
  }
  // A server that stops answering fails the probe instead of hanging it.
  timeval timeout{.tv_sec = 10, .tv_usec = 0};
  ::setsockopt(sock.fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(sock.fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);

  // Declared after `sock`, so it is freed before the descriptor is closed. SSL_set_fd does not
  // take over the descriptor; `sock` stays its owner.
  std::unique_ptr<SSL, Deleter<SSL_free>> ssl(SSL_new(ctx.get()));
  SSL_set_fd(ssl.get(), sock.fd);
  SSL_set_tlsext_host_name(ssl.get(), "localhost");
  // Makes the name part of certificate verification; the line before only sends it to the server
  // as SNI.
  SSL_set1_host(ssl.get(), "localhost");
  if (SSL_connect(ssl.get()) != 1) return sdk::Fail(SslError("TLS handshake"));

  TlsSession session;
  const unsigned char* selected = nullptr;
  unsigned selected_len = 0;
  SSL_get0_alpn_selected(ssl.get(), &selected, &selected_len);
  session.alpn.assign(reinterpret_cast<const char*>(selected), selected_len);
  session.version = SSL_get_version(ssl.get());
  std::unique_ptr<X509, Deleter<X509_free>> peer(SSL_get1_peer_certificate(ssl.get()));
  if (peer) {
    // The first i2d_X509 call only measures. The second writes and moves its pointer forward,
    // which is why it gets the copy `p`.
    int n = i2d_X509(peer.get(), nullptr);
    session.peer_cert_der.resize(static_cast<size_t>(n > 0 ? n : 0));
    auto* p = reinterpret_cast<unsigned char*>(session.peer_cert_der.data());
    i2d_X509(peer.get(), &p);
  }
  SSL_shutdown(ssl.get());
  return session;
}

}  // namespace testhost
