// Test helper for the checks of program names, labels and the START operand: a whole assembly of
// a small source through the stage fixture, followed by the drivers' reference checks (labels
// never referenced, programs never called), which run only after a clean stage loop.
#pragma once
#include <string>

#include "link/second_pass.h"
#include "shell/driver_stages.h"
#include "source/stage_fixture.h"

namespace names_test {

using stage_test::Pipe;

// The three pipelines the tests compare: the default, one narrow and the char-array one.
enum class Line { WP, NA, N };

class NamesFixture : public stage_test::StageFixture {
 protected:
  // Where the run stopped: 0 after the reference checks, else the stage or row that ended it.
  static int Assemble(const std::string& utf8, Line line) {
    const int r = line == Line::N ? PrepareN(utf8, stage_test::kRowNLoad)
                                  : Prepare(utf8, stage_test::kRowSecondPass, line == Line::WP ? Pipe::WP : Pipe::NA);
    if (r != 0 || ErrorSum() > 0) return r;
    stages::RunRows(line == Line::N    ? stages::ReferenceRowsN()
                    : line == Line::WP ? stages::ReferenceRowsW()
                                       : stages::ReferenceRowsA(),
                    Game());
    return 0;
  }

  // The console text (UTF-8) of an assembly in a language.
  static std::string ConsoleOfAssembly(int lang, const std::string& utf8, Line line) {
    Reset(lang);
    console::Capture cap;
    Assemble(utf8, line);
    return cap.Text();
  }

  // The second pass of every wide program once more, as the link step runs it: names on later
  // lines and of later programs take the addresses of the first run.
  static void SecondRunW() {
    for (int k = 0; k < static_cast<int>(pBasicData->vecPrgW.size()); ++k) AdrCk53NWPCS(*pCorrectScode, k);
  }

  static const char* NameOf(Line line) { return line == Line::WP ? "WP" : line == Line::NA ? "NA" : "N"; }
};

}  // namespace names_test
