// The files that the Windows program writes are CP932 with CR LF; the runner reads them back as
// UTF-8 with LF, so that the same expected files serve both systems.
#pragma once
#include <string>

namespace e2e {

// bytes as UTF-8 with LF; false, with the reason, when a line does not end in CR LF (a CR
// anywhere else counts as well) or the bytes are no CP932 text.
bool FromCp932CrLf(const std::string& bytes, std::string& text, std::string& why);

}  // namespace e2e
