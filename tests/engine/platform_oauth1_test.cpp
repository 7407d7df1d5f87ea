// Request signing against the published examples (RFC 5849 and Twitter's own).
#include <gtest/gtest.h>

#include "engine/platform/oauth1.hpp"

namespace tovik::engine::oauth1 {
namespace {

// Checks request signing from the inside out: parsing parameters, building the text to be signed,
// the signature itself, and the header that carries it. Nonce and timestamp are given as inputs,
// which is what lets a signature be compared with a fixed string. This first case joins query,
// body and protocol parameters by hand, since signatureBase takes the full list from its caller.
TEST(PlatformOAuth1, SignatureBaseOfTheRfcRequest) {
  // RFC 5849 section 3.4.1: query and form body both count; "+" in the body is a space.
  std::string url = "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b";
  // A name without "=" counts as one with an empty value, so c2 appears as "c2%3D" in the result.
  Params params = decodeForm("c2&a3=2+q");
  // Values are decoded here and encoded afresh later: b5 arrives as "%3D%253D", becomes "=%3D", is
  // encoded to "%3D%253D" again, and ends as "%253D%25253D" once the whole list is encoded.
  Params all = queryOf(url);
  // The order of joining doesn't matter, because the base string is sorted by name and then by
  // value: a3 with "2 q" comes before a3 with "a", though the query's "a" was added first.
  all.insert(all.end(), params.begin(), params.end());
  for (auto p : Params{{"oauth_consumer_key", "9djdj82h48djs9d2"},
                       {"oauth_token", "kkg2d1bg8f75shh5"},
                       {"oauth_signature_method", "HMAC-SHA1"},
                       {"oauth_timestamp", "137131201"},
                       {"oauth_nonce", "7d8f3e4a"}})
    all.push_back(p);
  EXPECT_EQ(signatureBase("POST", url, all),
            "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2540"
            "%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_method%3DHMAC-"
            "SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

struct SignedCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* method;
  const char* url;
  // Body parameters only. Those in the URL's query are signed too without being listed here, as in
  // rfc_photos, where this is empty.
  Params params;
  // Consumer key and secret, then token and its secret; the last two are empty while no token has
  // been granted.
  Credentials credentials;
  const char* nonce;
  const char* timestamp;
  Params extra;
  const char* signature;
};

class PlatformOAuth1Signed : public ::testing::TestWithParam<SignedCase> {};

TEST_P(PlatformOAuth1Signed, MatchesThePublishedSignature) {
  const auto& c = GetParam();
  Params protocol = signedProtocolParams(c.method, c.url, c.params, c.credentials, c.nonce, c.timestamp, c.extra);
  // Stops here on an empty list, since calling back() on one is undefined.
  ASSERT_FALSE(protocol.empty());
  EXPECT_EQ(protocol.back().first, "oauth_signature");
  EXPECT_EQ(protocol.back().second, c.signature);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PlatformOAuth1Signed,
    ::testing::Values(
        // RFC 5849 section 1.2: the photo request with the token credentials.
        SignedCase{"rfc_photos",
                   "GET",
                   "http://photos.example.net/photos?file=vacation.jpg&size=original",
                   {},
                   {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"},
                   "chapoH",
                   "137131202",
                   {},
                   "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
        // RFC 5849 section 1.2: the temporary credentials request, with a callback, no token.
        SignedCase{"rfc_initiate",
                   "POST",
                   "https://photos.example.net/initiate",
                   {},
                   {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "", ""},
                   "wIjqoS",
                   "137131200",
                   {{"oauth_callback", "http://printer.example.com/ready"}},
                   "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
        // Twitter's documented status update, with oauth_version and a reserved-character body.
        SignedCase{"twitter_update",
                   "POST",
                   "https://api.twitter.com/1.1/statuses/update.json?include_entities=true",
                   {{"status", "Hello Ladies + Gentlemen, a signed OAuth request!"}},
                   {"xvz1evFS4wEEPTGEFPHBog", "kAcSOqF21Fu85e7zjz7ZN2U4ZRhfV3WpwPAoE3Z7kBw",
                    "370773112-GmHxMAgYyLbNEtIKZeRNFsMKPR9EyMZeS9weJAEb", "LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE"},
                   "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg",
                   "1318622958",
                   {{"oauth_version", "1.0"}},
                   "hCtSmYh+iHYCEqBWrE7C7hYmtUk="}),
    [](const auto& info) { return std::string(info.param.name); });

// Scheme and host go to lower case while the path keeps its case and its "%20". Port 80 is dropped
// for http and 443 for https, but 8080 stays. Query and fragment are cut off, and an empty path
// becomes "/".
TEST(PlatformOAuth1, BaseUriNormalisesSchemeHostAndDefaultPorts) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"HTTP://Example.COM:80/r%20v/X?id=123", "http://example.com/r%20v/X"},
      {"https://www.example.net:8080/?q=1", "https://www.example.net:8080/"},
      {"https://api.example.com:443/a#frag", "https://api.example.com/a"},
      {"http://example.com", "http://example.com/"},
  };
  for (auto& c : cases) EXPECT_EQ(baseUri(c.in), c.out) << c.in;
}

TEST(PlatformOAuth1, AuthorizationHeaderEncodesValues) {
  // Values are encoded once, inside their quotes: "x/y=" becomes "x%2Fy%3D", so the "=" and quotes
  // that belong to the header can't be confused with those of a value.
  EXPECT_EQ(authorizationHeader({{"oauth_consumer_key", "a b"}, {"oauth_signature", "x/y="}}),
            "OAuth oauth_consumer_key=\"a%20b\", oauth_signature=\"x%2Fy%3D\"");
}

}  // namespace
}  // namespace tovik::engine::oauth1
