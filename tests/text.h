// Test helpers for texts: UTF-8 encoded to GBK by glibc's iconv,
// independently of the program's own compile-time encoder; literal bytes; the
// lines of CR LF output.
#pragma once

#include <iconv.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nongli::test {

// A string literal's bytes, NUL bytes included, without its terminating NUL.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return {literal, N - 1};
}

// The text converted between character sets by iconv; nothing when it has a
// character the target lacks or bytes the source does not allow.
inline std::optional<std::string> Convert(std::string_view text, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  // iconv_open's failure value is (iconv_t)-1.
  if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    throw std::runtime_error("iconv_open failed");
  }
  std::string out(text.size() * 2 + 4, '\0');  // room for UTF-8's three bytes for GBK's two
  char* in = const_cast<char*>(text.data());
  std::size_t in_left = text.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - dst_left);
  return out;
}

inline std::string Gbk(std::string_view utf8) {
  std::optional<std::string> gbk = Convert(utf8, "UTF-8", "GBK");
  if (!gbk) throw std::runtime_error("not encodable in GBK");
  return *gbk;
}

// The GBK text back as UTF-8, for readable failure messages.
inline std::string Utf8(std::string_view gbk) {
  return Convert(gbk, "GBK", "UTF-8").value_or("<not GBK: " + std::string(gbk) + ">");
}

// The lines of `text` that end in CR LF, then what follows the last of them.
inline std::vector<std::string> SplitCrLf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
       end = text.find("\r\n")) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace nongli::test
