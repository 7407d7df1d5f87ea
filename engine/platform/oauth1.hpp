#pragma once
// OAuth 1.0a request signing with HMAC-SHA1 (RFC 5849). The signature covers the
// method, the base address and every parameter of the query and of a form body, plus
// the protocol's own oauth_* parameters; a multipart body is not part of it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovik::engine::oauth1 {

// Decoded name/value pairs, in the order given.
using Params = std::vector<std::pair<std::string, std::string>>;

struct Credentials {
  std::string consumerKey, consumerSecret;
  std::string token, tokenSecret;  // empty before the sign-in
};

// RFC 3986 percent-encoding, the only encoding OAuth signs.
std::string encode(std::string_view text);
// "a=1&b=x+y%21" -> {a,1},{b,"x y!"}; also for the query part of an address.
Params decodeForm(std::string_view text);
// Scheme and host in lower case, default ports dropped, no query or fragment.
std::string baseUri(std::string_view url);
// The query of an address, decoded (nothing when it has none).
Params queryOf(std::string_view url);

// METHOD&encoded-base-uri&encoded-normalised-parameters. `params` holds every
// parameter to sign, the oauth_* ones included (but not oauth_signature).
std::string signatureBase(std::string_view method, std::string_view url, const Params& params);
// Base64 of HMAC-SHA1 keyed "consumerSecret&tokenSecret".
std::string hmacSha1(std::string_view consumerSecret, std::string_view tokenSecret, std::string_view base);

// The protocol parameters for one request, oauth_signature last. `extra` adds
// oauth_callback, oauth_verifier or oauth_version (optional, left out unless given); `params` are the request's own (query and form body).
Params signedProtocolParams(std::string_view method, std::string_view url, const Params& params,
                            const Credentials& credentials, std::string_view nonce, std::string_view timestamp,
                            const Params& extra = {});
// `OAuth k="v", ...` from the protocol parameters.
std::string authorizationHeader(const Params& protocolParams);

}  // namespace tovik::engine::oauth1
