/*
 * Starts an HTTPS server on loopback with a self-signed certificate and fetches the same page
 * twice through one client. The first request names the certificate as its CA file and must
 * succeed; the second names none and must fail. The CA file belongs to the request, so accepting
 * it once must not carry over to the next. The test is skipped where openssl cannot make the
 * certificate.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <thread>

#include "engine/http/http_client.hpp"
#include "files_scratch_folder.hpp"
#include "support/test_app.hpp"

namespace {

using namespace tovik::engine;
using tovik::testing::ScratchFolder;

// HTTPS against a loopback server with a certificate made for the test: trusted when
// its certificate is given, refused otherwise (so verification is really on).
TEST(HttpTls, VerifiesTheServerCertificate) {
  ScratchFolder scratch;
  // The client connects by address, so the certificate needs an IP entry to match. The key is left
  // without a passphrase so the server can load it unattended.
  std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1"
                        " -addext subjectAltName=IP:127.0.0.1 -keyout '" + (scratch / "key.pem").string() +
                        "' -out '" + (scratch / "cert.pem").string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";

  httplib::SSLServer server((scratch / "cert.pem").c_str(), (scratch / "key.pem").c_str());
  ASSERT_TRUE(server.is_valid());
  server.Get("/tovik/fecha.php", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"fecha\":1700000000}", "application/json");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });

  tovik::testing::LogCapture quiet;
  EventQueue events;
  {
    // The inner scope ends the client before the server stops and before the event queue goes
    // away.
    HttpClient client(events);
    auto fetch = [&](const std::string& caFile) {
      HttpRequest request;
      request.url = "https://127.0.0.1:" + std::to_string(port) + "/tovik/fecha.php";
      request.caFile = caFile;
      std::optional<HttpReply> reply;
      client.request(request, [&](const HttpReply& r) { reply = r; });
      tovik::testing::deliverUntil(events, [&] { return reply.has_value(); });
      return reply.value_or(HttpReply{});
    };
    HttpReply trusted = fetch((scratch / "cert.pem").string());
    EXPECT_FALSE(trusted.isError) << trusted.errorMessage;
    EXPECT_EQ(trusted.status, 200);
    EXPECT_EQ(trusted.body, "{\"fecha\":1700000000}");
    HttpReply untrusted = fetch("");
    EXPECT_TRUE(untrusted.isError);
    // The handshake fails before any HTTP response, so there is no status to report.
    EXPECT_EQ(untrusted.status, 0);
  }
  server.stop();
  thread.join();
}

}  // namespace
