/*
 * Signs HTTP requests by reducing each one to a single canonical string and running a keyed hash
 * over it. signedProtocolParams drives the work: it gathers the query, request and protocol
 * parameters, signatureBase normalises them, and hmacSha1 makes the signature that
 * authorizationHeader can then write out. Parameters travel decoded between these steps and are
 * encoded only where a string is built.
 */
#include "engine/platform/oauth1.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cctype>

#include "engine/http/query.hpp"

namespace tovik::engine::oauth1 {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A '%' counts as an escape only when two hex digits follow; otherwise it is copied as it stands.
// "%2b" becomes 2 * 16 + 11 = 43, a plus sign, while "50%" and "%2G" stay unchanged.
std::string formDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

std::string encode(std::string_view text) { return percentEncode(text); }

Params decodeForm(std::string_view text) {
  Params out;
  while (!text.empty()) {
    auto amp = text.find('&');
    std::string_view pair = text.substr(0, amp);
    if (!pair.empty()) {
      auto eq = pair.find('=');
      // Splitting comes before decoding, so an escaped '&' or '=' stays inside its value. Only the
      // first '=' splits: "a=b=c" gives {a, "b=c"}, and "a" alone gives an empty value.
      out.emplace_back(formDecode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : formDecode(pair.substr(eq + 1)));
    }
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return out;
}

std::string baseUri(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::string(url);
  std::string scheme = lower(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  auto slash = rest.find('/');
  std::string authority = lower(rest.substr(0, slash));
  std::string path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  auto colon = authority.rfind(':');
  if (colon != std::string::npos) {
    std::string port = authority.substr(colon + 1);
    // A port is dropped only when it is the default of its own scheme: https keeps ":80".
    if ((scheme == "http" && port == "80") || (scheme == "https" && port == "443")) authority.resize(colon);
  }
  return scheme + "://" + authority + path;
}

Params queryOf(std::string_view url) {
  auto q = url.find('?');
  if (q == std::string_view::npos) return {};
  std::string_view query = url.substr(q + 1);
  return decodeForm(query.substr(0, query.find('#')));
}

std::string signatureBase(std::string_view method, std::string_view url, const Params& params) {
  std::vector<std::pair<std::string, std::string>> encoded;
  encoded.reserve(params.size());
  for (auto& [name, value] : params) encoded.emplace_back(encode(name), encode(value));
  // Signer and server must reach the same order, so the pairs are sorted by encoded name, then by
  // encoded value: {b,2}, {a,2}, {a,1} gives "a=1&a=2&b=2".
  std::sort(encoded.begin(), encoded.end());
  std::string normal;
  for (auto& [name, value] : encoded) {
    if (!normal.empty()) normal += '&';
    normal += name + "=" + value;
  }
  std::string upper(method);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  // The joined parameters are encoded once more as a whole: their '=' and '&' become %3D and %26,
  // which keeps them apart from the separators added here.
  return upper + "&" + encode(baseUri(url)) + "&" + encode(normal);
}

std::string hmacSha1(std::string_view consumerSecret, std::string_view tokenSecret, std::string_view base) {
  // The '&' stays even when the token secret is empty, as it is before the sign-in.
  std::string key = encode(consumerSecret) + "&" + encode(tokenSecret);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha1(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(base.data()), base.size(),
       digest, &length);
  // Base64 turns 3 bytes into 4 characters, rounded up: the 20 digest bytes need 4 * ((20 + 2) /
  // 3) = 28. EVP_EncodeBlock also writes a closing zero, which falls on the string's own
  // terminator and is not counted in its result.
  std::string out(4 * ((length + 2) / 3), '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), digest, int(length));
  out.resize(std::size_t(written));
  return out;
}

Params signedProtocolParams(std::string_view method, std::string_view url, const Params& params,
                            const Credentials& credentials, std::string_view nonce, std::string_view timestamp,
                            const Params& extra) {
  Params protocol = {{"oauth_consumer_key", credentials.consumerKey},
                     {"oauth_nonce", std::string(nonce)},
                     {"oauth_signature_method", "HMAC-SHA1"},
                     {"oauth_timestamp", std::string(timestamp)}};
  if (!credentials.token.empty()) protocol.emplace_back("oauth_token", credentials.token);
  protocol.insert(protocol.end(), extra.begin(), extra.end());
  Params all = queryOf(url);
  all.insert(all.end(), params.begin(), params.end());
  all.insert(all.end(), protocol.begin(), protocol.end());
  // `all` was filled before this entry is added, so the signature does not cover itself.
  protocol.emplace_back("oauth_signature",
                        hmacSha1(credentials.consumerSecret, credentials.tokenSecret, signatureBase(method, url, all)));
  return protocol;
}

std::string authorizationHeader(const Params& protocolParams) {
  std::string out = "OAuth ";
  for (std::size_t i = 0; i < protocolParams.size(); ++i) {
    if (i) out += ", ";
    out += encode(protocolParams[i].first) + "=\"" + encode(protocolParams[i].second) + "\"";
  }
  return out;
}

}  // namespace tovik::engine::oauth1
