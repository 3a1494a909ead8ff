#include "dialogue/runtime/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/text/iconv_text.h"

namespace dialogue::gbk {

std::string FromCodeset(const std::string& text, const std::string& codeset) {
  const bool ascii = std::none_of(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0x80U) != 0;
  });
  if (ascii) return text;
  iconv_t cd = iconv_open("GBK//TRANSLIT", codeset.c_str());
  if (nongli::iconv_text::Failed(cd)) return text;
  // An invalid or unconvertible byte: mark it and go on after it.
  std::string out =
      nongli::iconv_text::ConvertAll(cd, text, [](std::string& to, std::string_view, std::size_t) {
        to.push_back('?');
        return std::size_t{1};
      });
  iconv_close(cd);
  return out;
}

}  // namespace dialogue::gbk
