/*
 * For each line of program k that has a word, looks up the word's group in the opword table and
 * presets counts that later stages read. Jump, CALL, PUSH and SVC lines get two words; POP and DS
 * get one operand and one word; the words without operands get none and one word; START clears its
 * counts. DC lines go to the checker passed in. The first word outside the table is reported and
 * counted on the global TCorrectScode, and the stage ends with -1, leaving the later lines
 * untouched.
 */
#include "source/opword_lookup.h"

#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "source/edit_common.h"
#include "source/opword_table.h"

namespace {

// The internal report of a word outside the table. Japanese: prefix, "line=", n, ": ", Q, ": ",
// the text; English: prefix, "line= ", n, ": ", then the text around the word (or Q).
struct UnknownWordRow {
  DualText prefix;
  DualText jpnText;
  DualText enuBefore;
  // When true, the English text shows the word quoted; when false, it shows the word bare.
  bool enuQuoted;
  DualText enuAfter;
};

// NWPCS, NWCS and AP_CS.
const UnknownWordRow kUnknownWord = {DUAL("Prg Error: "), DUAL("該当する OP code が存在しない。"),
                                     DUAL("There does not exist an op code of "), false, DUAL(" in casl2.")};
// The NA wording puts the quoted word first and uses a prefix of its own.
const UnknownWordRow kUnknownWordNA10 = {DUAL("Prg. Error: "), DUAL("該当する OP code が存在しない。"), DUAL(""), true,
                                         DUAL(" is not an op code defined in casl2. ")};

const DualText kLineEq[2] = {DUAL("line="), DUAL("line= ")};  // Japanese, English
const DualText kColon = DUAL(": ");

// What sets one member of the lookup apart.
struct LookupMember {
  // Refers to a namespace-scope row, which lives for the whole run.
  const UnknownWordRow& unknownWord;
  bool collect;  // files a TMsgRecW for a word outside the table
};

const LookupMember kLookupNWP = {kUnknownWord, true};
const LookupMember kLookupNW = {kUnknownWord, false};
const LookupMember kLookupAP = {kUnknownWord, false};
const LookupMember kLookupNA10 = {kUnknownWordNA10, false};

template <class Model>
int OprndComToComment(int i) {
  auto& lines = Model::Lines();
  // An index outside the line table is ignored, and the result is still 0.
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return 0;
  auto& line = lines[static_cast<size_t>(i)];
  // An existing comment is never overwritten, and an empty text gives nothing to move.
  if (line.OprndComStr.empty() || !line.CommentStr.empty()) return 0;
  if constexpr (Model::kWide) line.CommentStr = TrimZenSpaceW(line.OprndComStr);
  else line.CommentStr = TrimZenSpaceA(line.OprndComStr);
  return 0;
}

template <class Model>
void ReportUnknownWord(const LookupMember& member, size_t i, const typename Model::Text& word) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  const UnknownWordRow& row = member.unknownWord;
  const bool japanese = pBasicData->IsJapanese();
  const Text quoted = QuoteStr(word);
  const Text colon = kColon.Get<Char>();
  // What follows "line=" n ": ", as console text and as the lines of the collected record.
  std::vector<Text> after;
  if (japanese) {
    // Japanese gives two pieces, the quoted word with its colon and then the fixed text; English
    // gives a single piece.
    after = {quoted + colon, row.jpnText.Get<Char>()};
  } else {
    after = {Text(row.enuBefore.Get<Char>()) + (row.enuQuoted ? quoted : word) + row.enuAfter.Get<Char>()};
  }
  auto& out = Model::Out();
  // i is printed as given, as the 0-based index of the line.
  out << row.prefix.Get<Char>() << kLineEq[japanese ? 0 : 1].Get<Char>() << i << colon;
  for (const Text& piece : after) out << piece;
  out << console::endl;
  if constexpr (Model::kWide) {
    if (member.collect) {
      // The collected record gets the same pieces as the console, with the quoted word as a
      // separate argument.
      CollectMsgW(kKindInternal, static_cast<int32_t>(i), LangOf(*pBasicData), quoted, after);
    }
  }
}

template <class Model>
int ExtractAllOprnds(int k, const LookupMember& member, DcLineCheck dcCheck) {
  auto& lines = Model::Lines();
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  for (size_t i = range.first; i < range.end; ++i) {
    auto& line = lines[i];
    if (line.OpStr.empty()) continue;
    const int index = static_cast<int>(i);
    switch (OpKindOf(line.OpStr)) {
      // Register-address and IN/OUT lines need nothing preset here.
      case OpKind::GrAdr:
      case OpKind::InOut:
        break;
      case OpKind::Jump:
      case OpKind::CallPushSvc:
        line.word_kazu = 2;
        break;
      case OpKind::Dc:
        // Without a checker, as for the NA entry, DC lines are passed over.
        if (dcCheck != nullptr) dcCheck(*pCorrectScode, index);
        break;
      case OpKind::PopDs:
        // POP and DS: one operand and one word, with second_word cleared. The operand-and-comment
        // text also becomes the comment when the line has none.
        OprndComToComment<Model>(index);
        line.OprndKazu = 1;
        line.word_kazu = 1;
        line.second_word = 0;
        break;
      case OpKind::NoOprnd:
        OprndComToComment<Model>(index);
        line.OprndKazu = 0;
        line.word_kazu = 1;
        break;
      case OpKind::Start:
        line.OprndKazu = 0;
        line.word_kazu = 1;
        line.first_word = 0;
        line.second_word = 0;
        break;
      case OpKind::Unknown:
        // The stage stops at the first unknown word, so lines after it are not preset.
        ReportUnknownWord<Model>(member, i, line.OpStr);
        pCorrectScode->Count(Severity::Error);
        return -1;
    }
  }
  return 0;
}

}  // namespace

int ExtractAllOprndsNWPCS(TCorrectScode&, int k, DcLineCheck dcCheck) {
  return ExtractAllOprnds<ModelWP>(k, kLookupNWP, dcCheck);
}
int ExtractAllOprndsNWCS(int k, DcLineCheck dcCheck) { return ExtractAllOprnds<ModelNW>(k, kLookupNW, dcCheck); }
int ExtractAllOprndsAP_CS(int k, DcLineCheck dcCheck) { return ExtractAllOprnds<ModelAP>(k, kLookupAP, dcCheck); }
// The NA encoder dispatch checks the DC lines itself.
int ExtractAllOprndsNA10CS(int k) { return ExtractAllOprnds<ModelNA>(k, kLookupNA10, nullptr); }
int OprndComToCommentW(int i) { return OprndComToComment<ModelNW>(i); }
int OprndComToCommentA(int i) { return OprndComToComment<ModelNA>(i); }
