/*
 * Turns JSON values into text and text back into values, reporting failure as an empty optional.
 * Encoding walks the value recursively, appending to one shared string, and a failure at any depth
 * stops the whole walk. Strings and object keys take the same path: decoded from UTF-8 to code
 * points, then written plain or escaped. Decoding first scans the raw text for its nesting depth,
 * and only then hands it to the parser.
 */
#include "engine/portable/json.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tovik::json {
namespace {

// The unit must be at most 0xFFFF: its six characters and the closing null then fit the buffer.
void appendEscape(std::string& out, std::uint32_t unit) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(unit));
  out += buffer;
}

// Reads one UTF-8 sequence at text[i]; false on a malformed, overlong or surrogate sequence.
bool nextCodePoint(const std::string& text, std::size_t& i, std::uint32_t& cp) {
  auto byte = [&](std::size_t k) { return std::uint8_t(text[k]); };
  std::uint8_t lead = byte(i);
  int extra;
  std::uint32_t minimum;
  if (lead < 0x80) {
    cp = lead;
    ++i;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return false;
  }
  // i + extra is the sequence's last byte, so a two-byte lead at index 2 of a three-byte text is
  // refused here, before reading past the end.
  if (i + std::size_t(extra) >= text.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    std::uint8_t cont = byte(i + k);
    if ((cont & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (cont & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  // The index moves only on success, past the lead and its continuation bytes.
  i += std::size_t(extra) + 1;
  return true;
}

bool encodeString(const std::string& text, std::string& out) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t cp;
    if (!nextCodePoint(text, i, cp)) return false;
    if (cp == '"' || cp == '\\') {
      out += '\\';
      out += char(cp);
    } else if (cp >= 32 && cp <= 126) {
      out += char(cp);
    } else if (cp < 0x10000) {
      appendEscape(out, cp);
    } else {
      std::uint32_t v = cp - 0x10000;
      appendEscape(out, 0xD800 + (v >> 10));
      appendEscape(out, 0xDC00 + (v & 0x3FF));
    }
  }
  out += '"';
  return true;
}

// Deeper values than any table of the game are refused rather than risking the stack:
// copying or comparing a value recurses once a level. Both directions count the
// arrays and objects a value sits in, itself included, so whatever encodes decodes.
constexpr int kMaxDepth = kMaxNesting;

bool encodeInto(const Value& value, std::string& out, int depth = 0) {
  // Depth counts the containers around this one: level 256 arrives with depth 255 and passes,
  // level 257 with 256 and fails. Scalars inside level 256 still pass.
  if (value.is_structured() && depth >= kMaxDepth) return false;
  switch (value.type()) {
    case Value::value_t::null:
      out += "null";
      return true;
    case Value::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return true;
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned:
      out += value.dump();
      return true;
    case Value::value_t::number_float:
      // dump() would write null for NaN or infinity, silently changing the value.
      if (!std::isfinite(value.get<double>())) return false;
      out += value.dump();
      return true;
    case Value::value_t::string:
      return encodeString(value.get_ref<const std::string&>(), out);
    case Value::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& item : value) {
        if (!first) out += ',';
        first = false;
        if (!encodeInto(item, out, depth + 1)) return false;
      }
      out += ']';
      return true;
    }
    case Value::value_t::object: {
      out += '{';
      bool first = true;
      // Keys come in the object's sorted order, so insertion order does not affect the text.
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ',';
        first = false;
        if (!encodeString(key, out)) return false;
        out += ':';
        if (!encodeInto(item, out, depth + 1)) return false;
      }
      out += '}';
      return true;
    }
    case Value::value_t::binary:
    case Value::value_t::discarded:
      return false;
  }
  return false;
}

// The deepest nesting of arrays and objects in the text, counted without parsing
// (brackets inside strings do not count); stops early once past the limit.
bool nestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so an escaped quote does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      // Stray closers can take the depth below zero; the parser then refuses the text.
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> encode(const Value& value) {
  std::string out;
  // A failed walk leaves partial text in out, which is dropped here.
  if (!encodeInto(value, out)) return std::nullopt;
  return out;
}

std::optional<Value> decode(std::string_view text) {
  if (nestsTooDeep(text)) return std::nullopt;
  try {
    // With exceptions off, a syntax error yields a discarded value; the catch covers other throws,
    // such as failed allocation.
    Value value = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace tovik::json
