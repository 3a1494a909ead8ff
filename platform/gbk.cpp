#include "platform/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace nongli::gbk {

std::string FromCodeset(const std::string& text, const std::string& codeset) {
  const bool ascii = std::none_of(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0x80U) != 0;
  });
  if (ascii) return text;
  iconv_t cd = iconv_open("GBK//TRANSLIT", codeset.c_str());
  // iconv_open's failure value is (iconv_t)-1.
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;  // NOLINT(performance-no-int-to-ptr)
  std::string out;
  std::array<char, 256> chunk{};
  char* in = const_cast<char*>(text.data());
  std::size_t in_left = text.size();
  while (in_left > 0) {
    char* dst = chunk.data();
    std::size_t dst_left = chunk.size();
    const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
    out.append(chunk.data(), chunk.size() - dst_left);
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // An invalid or unconvertible byte: mark it and go on after it.
      out.push_back('?');
      ++in;
      --in_left;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace nongli::gbk
