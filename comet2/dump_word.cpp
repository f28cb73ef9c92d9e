// The pieces of the dump files that do not depend on the text model: one word's columns and
// the creation time.
#include <string>

#include "comet2/dump.h"
#include "comet2/hex_text.h"
#include "common/globals.h"
#include "platform/console.h"

namespace {

// Pads on the left with blanks up to width; a string already as long or longer comes back whole,
// never cut.
std::string RightAligned(const std::string& s, size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Indexed by tm_wday, where 0 is Sunday, and by tm_mon, where 0 is January.
const char* const kWeekDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Zero-pads only the values 0 to 9, so 7 gives "07" while 12 or -3 stay as they are.
std::string Two(int v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

void DspMryWord(std::string& out, int32_t word) {
  const uint32_t w = Word16(word);
  out += ' ';
  // The quote itself (39) is shown as three quotes, other printable ASCII 32..126 between quotes,
  // and every other value as three blanks, so the column keeps a width of three.
  if (w == 39) out += "'''";
  else if (w >= 32 && w <= 126) out += std::string{'\'', static_cast<char>(w), '\''};
  else out += "   ";
  out += ":#" + Hex4(w, true) + ":";
  out += RightAligned(std::to_string(w), 5) + ":";
  // Reads the same 16 bits as a signed value; non-negative values get a "+", so 0 shows as "+0"
  // and #FFFF as "-1".
  const int32_t s = static_cast<int16_t>(static_cast<uint16_t>(w));
  out += RightAligned((s >= 0 ? "+" : "") + std::to_string(s), 6) + ":";
  for (int bit = 15; bit >= 0; --bit) {
    // A blank goes before bits 15, 11, 7 and 3, so the sixteen bits print as four groups of four,
    // each led by a blank.
    if (bit % 4 == 3) out += ' ';
    out += ((w >> bit) & 1u) ? '1' : '0';
  }
  out += ':';
}

// t arrives by value, so moving hour 0 to 12 leaves the caller's time alone; hours 13 to 23 are
// kept as they are.
std::string CreatedTimeText(int lang, std::tm t) {
  if (t.tm_hour == 0) t.tm_hour = 12;
  if (lang == 0) {
    return "作成日時：" + std::to_string(t.tm_year + 1900) + "年" + std::to_string(t.tm_mon + 1) + "月" +
           std::to_string(t.tm_mday) + "日 " + std::to_string(t.tm_hour) + "時" + std::to_string(t.tm_min) + "分" +
           std::to_string(t.tm_sec) + "秒";
  }
  // The C library's asctime form: "Www Mmm dd hh:mm:ss yyyy\n".
  const char* day = (t.tm_wday >= 0 && t.tm_wday < 7) ? kWeekDays[t.tm_wday] : "???";
  const char* month = (t.tm_mon >= 0 && t.tm_mon < 12) ? kMonths[t.tm_mon] : "???";
  return std::string(day) + " " + month + RightAligned(std::to_string(t.tm_mday), 3) + " " + Two(t.tm_hour) + ":" +
         Two(t.tm_min) + ":" + Two(t.tm_sec) + " " + std::to_string(t.tm_year + 1900) + "\n";
}

void MakeCreatedTimeStr(const Tcomet2& m, char* buf) {
  buf[0] = '\0';
  std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (local == nullptr) {
    console::out << "Invalid argument to _localtime64_s." << console::flush;
    return;
  }
  std::string text = CreatedTimeText(LangOf(m), *local);
  // Cut to kCreatedTimeSize - 1 bytes so that the terminator still fits in buf.
  if (text.size() >= kCreatedTimeSize) text.resize(kCreatedTimeSize - 1);
  text.copy(buf, text.size());
  buf[text.size()] = '\0';
}
