/*
 * Builds query strings and hides secret values in them for logging. Query stores each value
 * already encoded, so text() only joins the pairs in order of insertion, while maskQueryText works
 * on finished text and needs no Query. Keys are written exactly as given.
 */
#include "engine/http/query.hpp"

#include <array>
#include <cstdio>

namespace tovik::engine {
namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The OAuth 1.0a values travel in the query too (the Twitter client signs there).
constexpr std::array<std::string_view, 10> secretKeys = {
    "password", "clave", "contrasena", "access_token", "client_secret", "code", "email",
    "oauth_token", "oauth_verifier", "oauth_signature"};

}  // namespace

std::string percentEncode(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Bytes above 127 may be negative as plain char, and the shift below would then index outside
    // hex. The UTF-8 bytes C3 A9 become "%C3%A9".
    auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool isSecretQueryKey(std::string_view key) {
  for (auto secret : secretKeys) {
    if (key == secret) return true;
  }
  return false;
}

std::string maskQueryText(std::string_view query) {
  std::string out;
  while (true) {
    std::size_t end = query.find('&');
    std::string_view pair = query.substr(0, end);
    std::size_t equals = pair.find('=');
    // A piece without '=' has no value to hide and is copied unchanged.
    if (equals != std::string_view::npos && isSecretQueryKey(pair.substr(0, equals))) {
      out += pair.substr(0, equals);
      out += "=***";
    } else {
      out += pair;
    }
    // npos marks the last piece, which substr has already taken whole. An empty query passes
    // through once and gives empty text.
    if (end == std::string_view::npos) break;
    out += '&';
    query.remove_prefix(end + 1);
  }
  return out;
}

Query& Query::add(std::string_view key, std::string_view value) { return addEncoded(key, percentEncode(value)); }

Query& Query::add(std::string_view key, double value) {
  char text[32];
  // 3.0 becomes "3" and 0.1 stays "0.1"; 1e20 becomes "1e+20", whose plus sign add() then encodes
  // as %2B.
  std::snprintf(text, sizeof text, "%.14g", value);
  return add(key, std::string_view(text));
}

Query& Query::addEncoded(std::string_view key, std::string_view encodedValue) {
  pairs_.push_back({std::string(key), std::string(encodedValue)});
  return *this;
}

std::string Query::text() const {
  std::string out;
  for (const auto& pair : pairs_) {
    // Each pair writes at least its '=', so out is empty only before the first one.
    if (!out.empty()) out += '&';
    out += pair.key;
    out += '=';
    out += pair.encodedValue;
  }
  return out;
}

}  // namespace tovik::engine
