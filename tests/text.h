// Test helpers for texts: UTF-8 encoded to GBK by glibc's iconv,
// independently of the program's own compile-time encoder; literal bytes; the
// lines of CR LF output.
#pragma once

#include <iconv.h>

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

inline std::string Gbk(std::string_view utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  // iconv_open's failure value is (iconv_t)-1.
  if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    throw std::runtime_error("iconv_open failed");
  }
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error("not encodable in GBK");
  out.resize(out.size() - dst_left);
  return out;
}

// The GBK text back as UTF-8, for readable failure messages.
inline std::string Utf8(std::string_view gbk) {
  iconv_t cd = iconv_open("UTF-8", "GBK");
  std::string out(gbk.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(gbk.data());
  std::size_t in_left = gbk.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return "<not GBK: " + std::string(gbk) + ">";
  out.resize(out.size() - dst_left);
  return out;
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
