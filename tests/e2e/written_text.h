// The files that the Windows program writes are CP932 with CR LF; the runner reads them back as
// UTF-8 with LF, so that the same expected files serve both systems.
#pragma once
#include <string>

namespace e2e {

// bytes as UTF-8 with LF; false, with the reason, when a line does not end in CR LF (a CR
// anywhere else counts as well) or the bytes are no CP932 text.
bool FromCp932CrLf(const std::string& bytes, std::string& text, std::string& why);

// A file that the case placed keeps the line ends it had when the program writes it back (the
// settings file does): bytes with every line end turned into ownEnd, the line end of the files
// this system writes; false, with the reason, when a line does not end as the placed file's first
// line does. A placed file without a line end asks for nothing and leaves bytes as they are.
bool PlacedLineEnds(const std::string& placed, const std::string& bytes, const std::string& ownEnd,
                    std::string& out, std::string& why);

}  // namespace e2e
