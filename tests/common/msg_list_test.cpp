/*
 * Checks the shared message store pMsgList. CollectMsgW fills a wide record from a kind code, a
 * line, a language flag, a token and up to nine text lines. DspMsgList prints the wide list and
 * leaves it in place, and ClearMsgLists empties both the narrow and the wide list. Severity words
 * come from per-language tables indexed by kind. The fixture clears the store before and after
 * each test because it is shared.
 */
#include "common/msg_list.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/console.h"

namespace {

class MsgList : public ::testing::Test {
 protected:
  void SetUp() override { pMsgList->ClearMsgLists(); }
  void TearDown() override { pMsgList->ClearMsgLists(); }
  // Appends a default wide record and returns it so that a test can fill in its fields.
  TMsgRecW& Add() {
    pMsgList->MsgListW.emplace_back();
    return pMsgList->MsgListW.back();
  }
  // Prints the wide list, checks that DspMsgList returns 0, and returns what reached the console.
  std::string Shown() {
    console::Capture cap;
    EXPECT_EQ(DspMsgList(), 0);
    return cap.Text();
  }
};

TEST_F(MsgList, SeverityWords) {
  // Each language has seven words indexed by kind, and the last one is empty. A narrow record
  // holds eight words, the four Japanese ones followed by the four English ones.
  const wchar_t* jpn[7] = {L"エラー： ", L"警告： ", L"仕様 ", L"注意： ", L"メモ； ", L"_DEBUG: ", L""};
  const wchar_t* enu[7] = {L"Error: ", L"Warning: ", L"Spec. ", L"Note: ", L"Memo: ", L"_DEBUG: ", L""};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(pMsgList->SevWordJpn[k], jpn[k]);
    EXPECT_EQ(pMsgList->SevWordEnu[k], enu[k]);
  }
  EXPECT_EQ(pMsgList->Lang, 0);
  TMsgRec narrow;
  const char* words[8] = {"エラー： ", "警告： ", "注意： ", "メモ； ", "Error: ", "Warning: ", "Note: ", "Memo: "};
  for (int k = 0; k < 8; ++k) EXPECT_STREQ(narrow.SevWords[k], words[k]);
  EXPECT_EQ(narrow.KindCode + narrow.LineIndex + narrow.ExtraNum0, 0);
}

TEST_F(MsgList, EmptyStorePrintsNothing) { EXPECT_EQ(Shown(), ""); }

// A record prints its lines up to the first empty one, at most nine, then a blank line, or its
// Location instead of the blank line. A record whose first line is empty prints only its Trailer
// and a newline, so an empty Trailer yields a bare blank line.
TEST_F(MsgList, EachRecordShowsItsLinesAndAnEmptyLine) {
  TMsgRecW& a = Add();
  a.TextLine[0] = L"エラー： 5 行目： 一行目";
  a.TextLine[1] = L"second";
  a.TextLine[3] = L"after a gap: not shown";
  Add();  // first line empty: only the empty line
  TMsgRecW& c = Add();
  for (int k = 0; k < 9; ++k) c.TextLine[k] = L"L" + std::to_wstring(k);
  TMsgRecW& d = Add();
  d.TextLine[0] = L"located";
  d.Location = "here.cpp line=3 ";
  d.Trailer = L"not shown";
  TMsgRecW& e = Add();
  e.Trailer = L"trailer";
  EXPECT_EQ(Shown(), u8"エラー： 5 行目： 一行目\nsecond\n\n"
                     "\n"
                     "L0\nL1\nL2\nL3\nL4\nL5\nL6\nL7\nL8\n\n"
                     "located\nhere.cpp line=3 \n"
                     "trailer\n");
  EXPECT_EQ(pMsgList->MsgListW.size(), 5u);  // printing does not empty the store
}

TEST_F(MsgList, CollectingFillsARecordFromTheCheck) {
  // The third argument picks the language, 0 for Japanese and 1 for English. Kind error is stored
  // as code 100 and the line is stored as given, not plus one. An internal kind gets the empty
  // word, and lines beyond the ninth are dropped.
  CollectMsgW(kKindError, 4, 0, L" \"LAB\" ", {L"one", L"two"});
  CollectMsgW(kKindMemo, 2147483647, 0, L"", {});
  CollectMsgW(kKindWarning, 1, 1, L"", {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"});
  CollectMsgW(kKindInternal, 0, 1, L"", {L"x"});
  CollectMsgW(kKindNote, 0, 1, L"", {L"n"});
  ASSERT_EQ(pMsgList->MsgListW.size(), 5u);
  auto it = pMsgList->MsgListW.begin();
  EXPECT_EQ(it->KindCode, 100);
  EXPECT_EQ(it->LineIndex, 4);
  EXPECT_EQ(it->SevWord, L"エラー： ");
  EXPECT_EQ(it->Token, L" \"LAB\" ");
  EXPECT_EQ(it->TextLine[1], L"two");
  EXPECT_TRUE(it->TextLine[2].empty());
  EXPECT_TRUE(it->Location.empty());
  ++it;
  EXPECT_EQ(it->SevWord, L"メモ； ");
  EXPECT_EQ(it->LineIndex, 2147483647);
  ++it;
  EXPECT_EQ(it->SevWord, L"Warning: ");
  EXPECT_EQ(it->TextLine[8], L"9");  // at most nine lines
  ++it;
  EXPECT_EQ(it->SevWord, L"");
  ++it;
  EXPECT_EQ(it->SevWord, L"Note: ");
}

TEST_F(MsgList, ClearingEmptiesBothLists) {
  pMsgList->ClearMsgLists();
  EXPECT_TRUE(pMsgList->MsgList.empty() && pMsgList->MsgListW.empty());
  TMsgRec rec;
  rec.TextLine[0] = "empty source";
  pMsgList->MsgList.push_back(rec);
  Add().TextLine[0] = L"x";
  // The narrow record is kept but never printed, so only the wide one appears.
  EXPECT_EQ(Shown(), "x\n\n");  // the narrow list is never printed
  console::Capture cap;
  pMsgList->ClearMsgLists();
  EXPECT_TRUE(pMsgList->MsgList.empty() && pMsgList->MsgListW.empty());
  // Clearing prints nothing.
  EXPECT_EQ(cap.Text(), "");
}

}  // namespace
