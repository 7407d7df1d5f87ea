#pragma once
// The query string of a request, keys in the order they were added. Game-server
// scripts take every value here, also for POST, so the order is part of the API.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovik::engine {

// Percent-encodes the bytes of a UTF-8 text: RFC 3986 unreserved characters stay,
// everything else (a space too) becomes %XX.
std::string percentEncode(std::string_view text);

// Keys whose values no log line may show.
bool isSecretQueryKey(std::string_view key);
// "a=1&password=x" -> "a=1&password=***"; works on any query text.
std::string maskQueryText(std::string_view query);

class Query {
 public:
  // The value is encoded here; keys stand as given (like "am[0]").
  Query& add(std::string_view key, std::string_view value);
  // Numbers as Lua's tostring writes them: whole numbers without a fraction.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Query& add(std::string_view key, T value) {
    return addEncoded(key, std::to_string(value));
  }
  Query& add(std::string_view key, double value);
  // A value the caller has already encoded.
  Query& addEncoded(std::string_view key, std::string_view encodedValue);

  bool empty() const { return pairs_.empty(); }
  std::string text() const;
  std::string masked() const { return maskQueryText(text()); }

 private:
  struct Pair {
    std::string key;
    std::string encodedValue;
  };
  std::vector<Pair> pairs_;
};

}  // namespace tovik::engine
