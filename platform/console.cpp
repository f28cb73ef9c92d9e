#include "platform/console.h"

#include "platform/codec.h"
#include "platform/console_io.h"

namespace console {

Stream<char> out;
Stream<wchar_t> wout;

namespace {

struct Sink {
  std::string buffer;          // UTF-8 waiting for the next flush
  std::string pendingLead;     // a CP932 lead byte whose second byte has not come yet
  std::wstring pendingHigh;    // a high surrogate whose low half has not come yet
  std::string* capture = nullptr;

  ~Sink() {
    DropPending();
    Drain();
  }

  void DropPending() {
    if (!pendingLead.empty() || !pendingHigh.empty()) buffer.push_back('?');
    pendingLead.clear();
    pendingHigh.clear();
  }

  // Writes out what is complete; half a character waits for its other half.
  void Drain() {
    if (buffer.empty()) return;
    if (capture) {
      capture->append(buffer);
    } else {
      io::WriteOut(buffer);
    }
    buffer.clear();
  }
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

struct Input {
  std::string script;
  size_t pos = 0;
  bool scripted = false;
  bool lostLetters = false;  // of the last line read
};

Input& TheInput() {
  static Input input;
  return input;
}

// Length of the complete CP932 text at the front of s; a trailing lead byte is left over.
size_t CompleteCp932(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    if (codec::IsCp932Lead(static_cast<unsigned char>(s[i]))) {
      if (i + 1 >= s.size()) return i;
      i += 2;
    } else {
      ++i;
    }
  }
  return i;
}

}  // namespace

void WriteNarrow(std::string_view cp932) {
  Sink& sink = TheSink();
  if (!sink.pendingHigh.empty()) sink.DropPending();
  std::string text = sink.pendingLead;
  text.append(cp932);
  sink.pendingLead.clear();
  size_t whole = CompleteCp932(text);
  sink.buffer += codec::Cp932ToUtf8Lossy(std::string_view(text).substr(0, whole));
  sink.pendingLead = text.substr(whole);
  if (sink.buffer.size() > 8192) sink.Drain();
}

void WriteWide(std::wstring_view utf16) {
  Sink& sink = TheSink();
  if (!sink.pendingLead.empty()) sink.DropPending();
  std::wstring text = sink.pendingHigh;
  text.append(utf16);
  sink.pendingHigh.clear();
  if (!text.empty()) {
    auto last = static_cast<uint16_t>(text.back());
    if (last >= 0xD800 && last <= 0xDBFF) {
      sink.pendingHigh.assign(1, text.back());
      text.pop_back();
    }
  }
  sink.buffer += codec::Utf16ToUtf8Lossy(text);
  if (sink.buffer.size() > 8192) sink.Drain();
}

void Flush() { TheSink().Drain(); }

bool ReadLineUtf8(std::string& line) {
  Flush();
  line.clear();
  Input& in = TheInput();
  in.lostLetters = false;
  bool any = false;
  if (in.scripted) {
    if (in.pos >= in.script.size()) return false;
    size_t end = in.script.find('\n', in.pos);
    if (end == std::string::npos) end = in.script.size();
    line = in.script.substr(in.pos, end - in.pos);
    in.pos = end + 1;
    any = true;
  } else {
    any = io::ReadLineIn(line);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

namespace {

// A line of the input as UTF-16: a well-formed UTF-8 line (ASCII too) is UTF-8; any other is
// CP932, what the Windows command processor writes into a pipe or a file. Typed lines on a
// Windows console reach here as UTF-8 already. Bytes that are neither become '?'.
std::wstring LineAsUtf16(const std::string& bytes) {
  std::wstring utf16;
  if (codec::Utf8ToUtf16(bytes, utf16) || codec::Cp932ToUtf16(bytes, utf16)) return utf16;
  TheInput().lostLetters = true;
  return codec::Cp932ToUtf16Lossy(bytes);
}

}  // namespace

bool ReadLine(std::string& cp932) {
  std::string bytes;
  bool ok = ReadLineUtf8(bytes);
  // Bytes that are no CP932 character are '?' by now, so no broken pair goes further.
  const std::wstring utf16 = LineAsUtf16(bytes);
  if (!codec::Utf16ToCp932(utf16, cp932)) {
    cp932 = codec::Utf16ToCp932Lossy(utf16);
    TheInput().lostLetters = true;
  }
  return ok;
}

bool ReadLine(std::wstring& utf16) {
  std::string bytes;
  bool ok = ReadLineUtf8(bytes);
  utf16 = LineAsUtf16(bytes);
  return ok;
}

bool LastLineLostLetters() { return TheInput().lostLetters; }

void ClearInputError() {
  if (!TheInput().scripted) io::ClearInputEnd();
}

namespace {
std::string& CaptureText() {
  static std::string text;
  return text;
}
}  // namespace

Capture::Capture() {
  TheSink().DropPending();
  Flush();
  CaptureText().clear();
  TheSink().capture = &CaptureText();
}

Capture::~Capture() {
  TheSink().DropPending();
  Flush();
  TheSink().capture = nullptr;
}

std::string Capture::Text() {
  Flush();
  return CaptureText();
}

void Capture::Clear() {
  Flush();
  CaptureText().clear();
}

Mute::Mute() : saved_(TheSink().capture) {
  Flush();
  TheSink().capture = &dropped_;
}

std::string Mute::Held() {
  Flush();
  return dropped_;
}

Mute::~Mute() {
  TheSink().DropPending();
  Flush();
  TheSink().capture = saved_;
}

ScriptedInput::ScriptedInput(std::string utf8) {
  Input& in = TheInput();
  in.script = std::move(utf8);
  in.pos = 0;
  in.scripted = true;
}

ScriptedInput::~ScriptedInput() {
  Input& in = TheInput();
  in.script.clear();
  in.pos = 0;
  in.scripted = false;
}

}  // namespace console
