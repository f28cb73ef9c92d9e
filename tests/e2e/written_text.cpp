/*
 * Reads back the files the Windows program writes: FromCp932CrLf demands CR LF on every line,
 * drops the CRs and decodes CP932 through UTF-16 into UTF-8, while PlacedLineEnds checks a
 * rewritten file against the line end of the placed file's first line and turns each end into
 * ownEnd.
 */
#include "written_text.h"

#include "platform/codec.h"

namespace e2e {

bool FromCp932CrLf(const std::string& bytes, std::string& text, std::string& why) {
  std::string lf;
  lf.reserve(bytes.size());
  int line = 1;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const bool crlf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    if ((c == '\r' && !crlf) || (c == '\n' && (i == 0 || bytes[i - 1] != '\r'))) {
      why = "line " + std::to_string(line) + " does not end in CR LF";
      return false;
    }
    if (c == '\n') ++line;
    if (c != '\r') lf.push_back(c);
  }
  std::wstring wide;
  if (!codec::Cp932ToUtf16(lf, wide) || !codec::Utf16ToUtf8(wide, text)) {
    why = "not CP932 text";
    return false;
  }
  return true;
}

bool PlacedLineEnds(const std::string& placed, const std::string& bytes, const std::string& ownEnd,
                    std::string& out, std::string& why) {
  out = bytes;
  const size_t first = placed.find('\n');
  if (first == std::string::npos) return true;
  const bool crlf = first > 0 && placed[first - 1] == '\r';
  out.clear();
  int line = 1;
  for (size_t start = 0; start < bytes.size(); ++line) {
    const size_t lf = bytes.find('\n', start);
    // A last line without LF is copied as it is, so with ownEnd CR LF the bytes "a\nb" become
    // "a\r\nb".
    if (lf == std::string::npos) {
      out += bytes.substr(start);
      break;
    }
    std::string text = bytes.substr(start, lf - start);
    const bool cr = !text.empty() && text.back() == '\r';
    if (cr != crlf) {
      why = "line " + std::to_string(line) + " does not end in " + (crlf ? "CR LF" : "LF alone") +
            " as the placed file's lines do";
      return false;
    }
    if (cr) text.pop_back();
    out += text + ownEnd;
    start = lf + 1;
  }
  return true;
}

}  // namespace e2e
