// The console notes of the dump files: "---> name " before each, and after it what became of
// it. The texts are data, a row each, in both languages.
#include "comet2/dump.h"
#include "common/globals.h"
#include "common/system_reason.h"
#include "common/text_model.h"
#include "platform/console.h"

namespace {

// A kind of dump: what its memory is called in Japanese, and how many of its files were saved.
struct DumpKind {
  const char* jaWhat;
  int saved = 0;
};

DumpKind assembled{"アセンブルされた"};
DumpKind resultant{"実行後の"};

// After the kind of memory, in Japanese only.
const char kSaved[] = "メモリの全容が保存してあります。";
// A dump that was not saved: the file name, the first piece, in Japanese the kind of memory,
// the second piece; then the reason's heading and the system's reason.
const TextRow<2> kNotOpened = {{DUAL(" を書き込み用に開けないため、"), DUAL("メモリの全容は保存されていません。")},
                               {DUAL(" does not open."), DUAL("")}};
const TextRow<2> kNotWritten = {{DUAL(" に書き込めなかったため、"), DUAL("メモリの全容は保存されていません。")},
                                {DUAL(" was not written whole."), DUAL("")}};

bool Japanese() { return LangOf(*pComet2) == 0; }

template <int N>
const char* In(const TextRow<N>& row, int piece) {
  return (Japanese() ? row.jpn : row.enu)[piece].narrow;
}

void PrintNote(const char* fileName) {
  console::out << "---> " << (fileName ? fileName : "") << " ";
  if (!Japanese()) console::out << console::endl;
}

// A Japanese line begins with its line end and leaves its line open (the next text begins with
// a line end); an English one ends with it.
void PrintOutcome(const char* fileName, const DumpResult& result, DumpKind& kind) {
  const bool ja = Japanese();
  const char* const begin = ja ? "\n" : "";
  const char* const end = ja ? "" : "\n";
  if (result.saved) {
    if (kind.saved++ == 0 && ja) console::out << begin << kind.jaWhat << kSaved;
  } else {
    const TextRow<2>& row = result.opened ? kNotWritten : kNotOpened;
    console::out << begin << (fileName ? fileName : "") << In(row, 0) << (ja ? kind.jaWhat : "") << In(row, 1) << end;
    console::out << begin << In(kSystemReason, 0) << result.reason.In(ja) << end;
  }
  console::out << console::flush;
}

}  // namespace

void PrintAssembledMrySavedNote(const char* fileName) { PrintNote(fileName); }
void PrintResultantMrySavedNote(const char* fileName) { PrintNote(fileName); }

void PrintAssembledMryOutcome(const char* fileName, const DumpResult& result) { PrintOutcome(fileName, result, assembled); }
void PrintResultantMryOutcome(const char* fileName, const DumpResult& result) { PrintOutcome(fileName, result, resultant); }
