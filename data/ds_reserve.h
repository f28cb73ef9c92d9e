// The words of DS lines: the word count of one line, run by the encoder dispatch right after the
// operand check (data/ds_oprnd.h), and the reservation of every DS line of a program, run by the
// stage loop once the program's lines are clean. Both read operand 1 as the C library reads a
// decimal number with a 32-bit long (saturated), so a count out of range stays out of range.
#pragma once

class TCorrectScode;

// Word count of line `line`: word_kazu := the count, first word := 0 (AP, WP: operand count := 1).
// Above 65535 words: the 16-bit error, result -1; above 65035: the stack-area error, result -2;
// both counted on the checker, English in both languages, and no word is made. Otherwise one zero
// word tagged "DS" per reserved word is appended to vecWord (none for a count of 0 or less),
// result 0. Characters after the number draw an internal report (not counted); the count read so
// far is used. A line that is not DS gets an internal report without a line end and result 0.
int SetWordKazuAtDS_APCS(TCorrectScode& cs, int line);
int SetWordKazuAtDS_NACS(TCorrectScode& cs, int line);
int SetWordKazuAtDS_NWCS(TCorrectScode& cs, int line);
int SetWordKazuAtDS_NWPCS(TCorrectScode& cs, int line);

// Reservation of program k: every DS line from START up to END gets word_kazu := the count, first
// word := 0 and vecWord := that many zero words tagged "DS" (AP, WP: operand count := 1; WP also
// copies operand 1 into its operand-1 text). Characters after the number, and a count that cannot
// be reserved (below 0 or above 65035, which the word count has already refused), draw internal
// reports and count nothing: narrow console, but WP's on the wide console and filed as TMsgRecW
// (kind 100). Result 0.
int SetMryInAtDS_APCS(int k);
int SetMryInAtDS_NWPCS(int k);
int SetMryInAtDS_NACS(TCorrectScode& cs, int k);
int SetMryInAtDS_NWCS(TCorrectScode& cs, int k);
