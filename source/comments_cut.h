// Comments: a comment starts at a semicolon outside character constants. Inside a constant
// (between apostrophes) a doubled apostrophe stands for one apostrophe and a semicolon is text.
// Each cut below has its own rule, as the stage that runs it needs.
#pragma once
#include <string>

class TCorrectScode;

// Per program k, after the START/END pairing: every line before END loses its comment from the
// first semicolon outside constants; the comment is dropped. Result 0.
int CutCommentPrgW(int k);
int CutCommentPrgA(int k);

// Per program k, in the stage loop: a line whose first semicolon precedes every apostrophe, or
// whose only semicolon follows the last apostrophe, is split there into WorkStr and CommentStr.
// Result 0.
int CutCommentPrgW2(int k);
// The narrow split: where the last semicolon follows the last apostrophe it splits there, also
// when the line holds more semicolons. Result 0.
int ApostCommentPrgA(int k);

// A text without its comment: cut before the first semicolon that precedes every apostrophe,
// else before the first semicolon after the last apostrophe; semicolons between apostrophes stay.
std::wstring CutCommentStrW(std::wstring text);
std::string CutCommentA(std::string text);

// In place on a NUL-terminated buffer: ends the text at its first semicolon outside constants.
// Result: that position + 1, or the length of the text when there is no such semicolon (also
// when a constant is not closed); 0 for an empty or absent buffer.
int CutCommentW(wchar_t* buf);
int CutCommentLenA(char* buf);

// Char-array pipeline, rows of program k in SrcLineChH: a code row (before the program's first
// DC or DS line) ends at a semicolon met before its first apostrophe or '='; a DC/DS row (up to
// END) at a semicolon met before its first apostrophe. Result 0.
int CutCommentChH(TCorrectScode& cs, int k);
