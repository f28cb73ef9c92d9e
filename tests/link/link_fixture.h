// Test helper for the link steps: a small source goes through every stage of a pipeline's cycle
// (the stage fixture's file, structure and program stages, then the checks for unreferenced
// labels and programs), the machine is reset as the driver resets it, and the pipeline's link
// step lays the memory image. The image is then read word by word.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "comet2/tcomet2.h"
#include "link/link_step.h"
#include "link/link_step_n.h"
#include "shell/driver_stages.h"
#include "shell/driver_steps.h"
#include "shell/game.h"
#include "source/stage_fixture.h"

namespace link_test {

using stage_test::Pipe;

// Where the cycle ended before the link: the stage fixture's stop codes, and these.
enum Stop : int {
  kStopChecks = -200,  // the checks after the stage loop left errors
  kStopBases = -201,   // the char-array programs do not fit (SetPrgBaseAdrN, in the checks)
};

// The five pipelines of the link step: the four record pipelines and the char-array one.
enum class Link { WP, NW, AP, NA, N };

inline Pipe PipeOf(Link l) {
  switch (l) {
    case Link::NW: return Pipe::NW;
    case Link::AP: return Pipe::AP;
    case Link::NA: return Pipe::NA;
    default: return Pipe::WP;
  }
}
inline const char* NameOf(Link l) {
  static const char* const kNames[] = {"WP", "NW", "AP", "NA", "N"};
  return kNames[static_cast<int>(l)];
}

// What a cycle gave: where it stopped before the link (0: it reached the link), the link's
// result and what the link step printed (UTF-8).
struct Outcome {
  int stop = 0;
  int link = 0;
  std::string linkText;
};

class LinkFixture : public stage_test::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    Restart(stage_test::kEnglish);
  }

  // The state objects and the game anew, all in one language.
  void Restart(int lang) {
    Reset(lang);
    game_ = TGame();
    game_.SetLangIndex(static_cast<uint32_t>(lang));
    pComet2->LangIndex = lang;
  }

  // Source (UTF-8) -> every stage up to the link -> the link step of the pipeline. After the stage
  // loop it goes on as the drivers' chain does: the error sum, the reference checks, the machine
  // reset, the link.
  Outcome Assemble(const std::string& utf8, Link l) {
    Outcome o;
    o.stop = l == Link::N ? PrepareN(utf8, stage_test::kRowNLoad)
                          : Prepare(utf8, stage_test::kRowSecondPass, PipeOf(l));
    if (o.stop == 0 && SumAllErrorCounters(game_) > 0) o.stop = kStopChecks;
    if (o.stop != 0) return o;
    const stages::Stop checks = stages::RunRows(ReferenceRowsOf(l), game_);
    if (checks.row != nullptr) {
      o.stop = checks.byResult ? kStopBases : kStopChecks;
      return o;
    }
    cycle::ResetMachine();
    o.link = Held(o.linkText, [this, l] { return LinkStepOf(l)(game_); });
    return o;
  }

  // The word at an address, as the machine reads it.
  static uint32_t WordAt(int32_t adr) { return Word16(pComet2->Memory[adr]); }
  // The words from address 0 up to, not including, `end`.
  static std::vector<uint32_t> Image(int32_t end) {
    std::vector<uint32_t> words;
    for (int32_t a = 0; a < end; ++a) words.push_back(WordAt(a));
    return words;
  }

  TGame game_;

 private:
  // Runs a link step, keeps what it printed in `text` and passes that on to the console.
  template <class Step>
  static int Held(std::string& text, Step step) {
    int r;
    {
      console::Mute mute;
      r = step();
      text = mute.Held();
    }
    console::wout << Utf16(text);
    return r;
  }

  static stages::Table ReferenceRowsOf(Link l) {
    switch (l) {
      case Link::N: return stages::ReferenceRowsN();
      case Link::AP:
      case Link::NA: return stages::ReferenceRowsA();
      default: return stages::ReferenceRowsW();
    }
  }
  static int (*LinkStepOf(Link l))(TGameCore&) {
    static int (*const kSteps[])(TGameCore&) = {Link31NWPGM, Link31NWGM, Link31APGM, Link31NAGM, Link2};
    return kSteps[static_cast<int>(l)];
  }
};

}  // namespace link_test
